/*
 * Exercises the quote header form through a piloted window, checking what a typed customer code or
 * a changed document type leaves in its boxes, labels and kept customer terms. Accounts, document
 * types and settings are normally put in the database first, then a new quote is opened and the
 * code typed, because decoding the code is what brings those values in. Results are read from the
 * form's widgets, from the state behind f->Cliente() and, for saving, from the quote table.
 * Table-driven cases open a new quote on each pass, so one case's boxes don't serve the next.
 */
#include <QCheckBox>
#include <QTabBar>

#include "ParametriDitta.h"
#include "TestataDiProva.h"

namespace CampoTestata = quote_header::CampoTestata;
namespace CasellaTestata = quote_header::CasellaTestata;
namespace EtichettaTestata = quote_header::EtichettaTestata;

using quote_header::frmPrvTest;

namespace {

// Adds the customer-side steps to the shared fixture. The helpers work on the form most recently
// opened, through the inherited pilot, so a test must open the form before it types.
class ClienteTestata : public TestataDiProva {
protected:
    // Hands back null when the form doesn't open, which is why callers assert on the pointer
    // before using it.
    frmPrvTest* NuovoPreventivo() {
        frmPrvTest* f = Apri();
        // Nuovo takes a reference, so it can only be reached with a form that exists.
        if (f)
            Nuovo(*f);
        return f;
    }
    // Changes the tab and then lets the window settle, so that a screenshot or a check taken next
    // sees the new page.
    void Pagina(frmPrvTest& f, int pagina) {
        f.TasPagine()->setCurrentIndex(pagina);
        PilotaFinestra::Attendi();
    }
    // A customer typed in the holder box and the box left, as the user does.
    void Cliente(frmPrvTest& f, const QString& codice) {
        // The box is found by object name and typed into through the pilot, which also leaves it;
        // leaving is what starts the decoding. A plain setText would only change the text. The
        // form argument isn't used for the typing.
        pilota->Scrivi(QStringLiteral("txt_69"), codice);
        PilotaFinestra::Attendi();
        (void)f;
    }
    // Tests isHidden rather than isVisible because a label on a tab page that isn't current is
    // never "visible" in Qt, even when nobody hid it. A null widget counts as not shown.
    static bool Visibile(const QWidget* w) { return w && !w->isHidden(); }
};

// A customer code fills the customer's boxes and the quote's defaults from its account; the VAT number carries
// the country's ISO code.
TEST_P(ClienteTestata, UnClienteRiempieLaTestataDalSuoConto) {
    // Gives the account a distinct value for the terms checked below, so that each one can be
    // followed from its column to its box. It has to run before the code is typed, since the
    // account is read at that moment.
    Esegui("UPDATE PianoConti SET Pagamento2 = 'BB30', Banca = 'UC02', Agente2 = 'A02', Provv2 = 2.5, "
           "TipoProvv = 'C', TipoProvv2 = 'G', RagOrd = 'S', Spesa = 'INC', CassaPrev = 'S', RagRb = 'S', "
           "SpeseBan = 'N', Rischio = 1500.5, NoteCF = 'Pagamenti sempre puntuali', PercRitAcc = 20.5, "
           "GruppoContr = '40', MastroContr = '01', ContoContr = '0001', IndSped = 'D01' "
           "WHERE Gruppo = '06' AND Mastro = '01' AND Conto = '0001'");
    frmPrvTest* f = NuovoPreventivo();
    ASSERT_NE(f, nullptr);
    // The code is Gruppo, Mastro and Conto joined by hyphens, the same three keys used in the
    // UPDATE's WHERE.
    Cliente(*f, QStringLiteral("06-01-0001"));
    EXPECT_EQ(f->txt(CampoTestata::RagSocCliVista)->text(), "Rossi Arredamenti S.r.l.");
    EXPECT_EQ(f->txt(CampoTestata::IndirizzoVista)->text(), "Via Roma 12");
    EXPECT_EQ(f->txt(CampoTestata::LocalitaVista)->text(), "20121 Milano MI IT");
    EXPECT_EQ(f->txt(CampoTestata::PartIvaVista)->text(), "IT 03912450165");
    EXPECT_EQ(f->txt(CampoTestata::TelefonoVista)->text(), "02 8051234");
    // While a code is in force the name box is locked, so the account's name can't be edited by
    // hand. It opens again once the code is removed.
    EXPECT_FALSE(f->txt(CampoTestata::RagSocCliVista)->isEnabled());
    // the document type's list wins over the customer's; its payment "RD" is a fixed code
    EXPECT_EQ(f->txt(CampoTestata::Listino)->text(), "01");
    EXPECT_EQ(f->lab(EtichettaTestata::DescListino)->text(), "Listino base");
    // The quote takes "RD" although the account's own payment is "RB3060"; that one is still kept
    // in msPagamentoCli, checked below.
    EXPECT_EQ(f->txt(CampoTestata::Pagamento)->text(), "RD");
    EXPECT_EQ(f->lab(EtichettaTestata::DescPagamento)->text(), "Rimessa diretta");
    EXPECT_EQ(f->txt(CampoTestata::ScontoCli)->text(), "5");
    EXPECT_EQ(f->txt(CampoTestata::Banca)->text(), "UC02");
    EXPECT_EQ(f->txt(CampoTestata::Iva)->text(), "22");
    EXPECT_EQ(f->txt(CampoTestata::Agente1)->text(), "A01");
    EXPECT_EQ(f->txt(CampoTestata::Agente2)->text(), "A02");
    EXPECT_EQ(f->txt(CampoTestata::TipoProvv2)->text(), "G");
    EXPECT_EQ(f->txt(CampoTestata::RagOrd)->text(), "S");
    EXPECT_EQ(f->txt(CampoTestata::IndSped)->text(), "D01");
    EXPECT_EQ(f->txt(CampoTestata::RagSocSpedVista)->text(), "Rossi Arredamenti S.r.l. - Deposito");
    EXPECT_EQ(f->txt(CampoTestata::Vettore)->text(), "V01");
    EXPECT_EQ(f->txt(CampoTestata::Resa)->text(), "FD");
    // A percentage keeps just the decimals it has, with a comma: 20.5 becomes "20,5". An amount
    // such as the risk is padded and grouped instead: 1500.5 becomes "1.500,50".
    EXPECT_EQ(f->txt(CampoTestata::PercRitAcc)->text(), "20,5");
    EXPECT_EQ(f->txt(CampoTestata::NotaCliente)->text(), "Pagamenti sempre puntuali");
    EXPECT_EQ(f->Cliente().msSpesa, "INC");
    EXPECT_TRUE(f->Cliente().mbCassaPrevCli);
    // The customer's own terms are remembered even where the document type's value won in the box,
    // so the choice can be made again later.
    EXPECT_EQ(f->Cliente().msPagamentoCli, "RB3060");
    EXPECT_EQ(f->Cliente().msPagamento2Cli, "BB30");
    EXPECT_EQ(f->Cliente().msListinoCli, "01");
    EXPECT_EQ(f->Cliente().msCategoria, "DIR");
    // The three parts are kept apart and joined here only to compare them at once: "40" + "01" +
    // "0001" gives "40010001".
    EXPECT_EQ(f->Cliente().msGruppoMer + f->Cliente().msMastroMer + f->Cliente().msContoMer, "40010001");
    EXPECT_EQ(f->Cliente().msProvv2Cli, "2,5");
    EXPECT_EQ(f->che(CasellaTestata::RaggrRicevute)->checkState(), Qt::Checked);
    EXPECT_EQ(f->che(CasellaTestata::AddebitoBolli)->checkState(), Qt::Checked);
    EXPECT_EQ(f->che(CasellaTestata::AddebitoSpese)->checkState(), Qt::Unchecked);
    EXPECT_EQ(f->lab(EtichettaTestata::ClienteARischio)->text(), "1.500,50");
    EXPECT_EQ(f->lab(EtichettaTestata::Rischio)->text(), "1.500,50");
    EXPECT_EQ(f->lab(EtichettaTestata::Fido)->text(), "20.000,00");
    EXPECT_FALSE(Visibile(f->lab(EtichettaTestata::ContoChiuso)));
    pilota->Fotografa(QStringLiteral("frmPrvTest_cliente_%1").arg(NomeMotore(GetParam())));
    Pagina(*f, 4);
    pilota->Fotografa(QStringLiteral("frmPrvTest_nota_cliente_%1").arg(NomeMotore(GetParam())));

    // the customer removed: the hand-typed boxes open again and the customer's values go
    Pagina(*f, 0);
    // RagSocCli holds the hand-typed name, RagSocCliVista is the box the user sees. Filling the
    // first while a customer is coded lets the next step show that removing the code brings the
    // hand-typed name back into view.
    f->txt(CampoTestata::RagSocCli)->setText(QStringLiteral("Cliente occasionale"));
    Cliente(*f, QString());
    EXPECT_TRUE(f->txt(CampoTestata::RagSocCliVista)->isEnabled());
    EXPECT_EQ(f->txt(CampoTestata::RagSocCliVista)->text(), "Cliente occasionale");
    EXPECT_TRUE(f->txt(CampoTestata::Pagamento)->text().isEmpty());
    EXPECT_TRUE(f->Cliente().msSpesa.isEmpty());
    EXPECT_FALSE(f->Cliente().mbCassaPrevCli);
    // Flags return to "N" rather than to blank; this one was "S" on the account just removed.
    EXPECT_EQ(f->Cliente().msRagOrd, "N");
    EXPECT_EQ(f->txt(CampoTestata::IvaSosp)->text(), "N");
    EXPECT_TRUE(f->lab(EtichettaTestata::ClienteARischio)->text().isEmpty());
    EXPECT_TRUE(f->lab(EtichettaTestata::Fido)->text().isEmpty());
}

// One customer's limit and risk with the text expected for each. The two amounts are SQL
// fragments, not strings, so a case can also write NULL.
struct CasoFido {
    const char* nome;
    const char* monetaDitta; // "Ditta.Moneta"
    const char* fido;        // SQL values of the customer 06-01-0001
    const char* rischio;
    const char* testoFido;
    const char* testoRischio;
};

// The credit limit and the risk are amounts of the company currency: grouped, with that currency's decimals,
// alike on both pages and whether the customer is typed on a new quote or its stored quote is shown.
TEST_P(ClienteTestata, FidoERischioSonoImportiDellaMonetaDellaDitta) {
    // 1234567.891 is cut to the euro's two decimals as "1.234.567,89"; the lira has none, so
    // 1500.5 rounds up to "1.501". Zero and NULL both show an empty label, never "0,00".
    const CasoFido casi[] = {
        {"euro", "Euro", "20000", "1500.5", "20.000,00", "1.500,50"},
        {"milioni e centesimi arrotondati", "Euro", "1234567.891", "0.5", "1.234.567,89", "0,50"},
        {"non indicati", "Euro", "NULL", "NULL", "", ""},
        {"zero, come nessun importo del piede", "Euro", "0", "0", "", ""},
        {"ditta in lire", "L.", "20000", "1500.5", "20.000", "1.501"},
    };
    // Sets another decimals parameter to 0. The euro rows still expect two decimals, so amounts
    // formatted with this setting by mistake would fail.
    primo.menu.ImpostaParametro("Mag.NumDecQta", "0");
    for (const CasoFido& c : casi) {
        SCOPED_TRACE(c.nome);
        // The currency must be set, then read again, before the form opens; otherwise the lira
        // case would be formatted with the euro left from the case before.
        primo.menu.ImpostaParametro("Ditta.Moneta", QString::fromUtf8(c.monetaDitta));
        shell::LeggiParametriDitta(); // as the program reads them at start-up
        // The values go in without quotes, so that NULL reaches the database as a null and not as
        // text.
        Esegui(QStringLiteral("UPDATE PianoConti SET Fido = %1, Rischio = %2 WHERE Conto = '0001'")
                   .arg(QString::fromUtf8(c.fido), QString::fromUtf8(c.rischio)));
        frmPrvTest* f = NuovoPreventivo();
        ASSERT_NE(f, nullptr);
        Cliente(*f, QStringLiteral("06-01-0001"));
        // Run once for each way of reaching the customer. It checks both pairs of labels, limit
        // and risk, and the trace names the way that failed.
        auto controlla = [&](const char* strada) {
            SCOPED_TRACE(strada);
            EXPECT_EQ(f->lab(EtichettaTestata::Fido)->text(), QString::fromUtf8(c.testoFido));
            EXPECT_EQ(f->lab(EtichettaTestata::FidoCliente)->text(), QString::fromUtf8(c.testoFido));
            EXPECT_EQ(f->lab(EtichettaTestata::Rischio)->text(), QString::fromUtf8(c.testoRischio));
            EXPECT_EQ(f->lab(EtichettaTestata::ClienteARischio)->text(), QString::fromUtf8(c.testoRischio));
        };
        controlla("cliente scritto");
        Mostra(*f, 1);
        // The second round only means something if stored quote 1 belongs to the same customer
        // whose limit was just changed, so this stops the test when it doesn't.
        ASSERT_EQ(f->txt(CampoTestata::Intestatario)->text(), QStringLiteral("06-01-0001"));
        controlla("preventivo mostrato");
    }
}

// One change to the base account and the single box it should affect. The change is the text of a
// SET clause, quotes included.
struct CasoAnagrafica {
    const char* aggiornamento; // on customer 06-01-0002
    const char* campo;         // box checked
    int indice;
    const char* atteso;
};

// The fall-backs of the customer's identity and terms.
TEST_P(ClienteTestata, ValoriDiRiservaDelCliente) {
    // A country row with no ISO code, needed by the case that sets Stato to 'XX'.
    Inserisci("Stati", {{"Stato", "XX"}, {"Descrizione", "Senza codice ISO"}});
    // Without RagSoc the name comes from Descrizione. Without a VAT number the tax code takes its
    // place and still gets the country prefix, "IT BNCMRA70A01L219X". A country with no ISO code
    // adds no prefix, so the number stands alone. Without a second agent the commission kind
    // becomes "N", even though the account says 'G'.
    const CasoAnagrafica casi[] = {
        {"RagSoc = NULL, Descrizione = 'Bianchi (descrizione)'", "nome dalla descrizione", 70, "Bianchi (descrizione)"},
        {"PartIva = NULL, CodFisc = 'BNCMRA70A01L219X'", "codice fiscale", 74, "IT BNCMRA70A01L219X"},
        {"Stato = 'XX'", "stato senza ISO", 74, "07431280011"},
        {"Agente2 = NULL, TipoProvv2 = 'G'", "senza secondo agente", 515, "N"},
    };
    for (const CasoAnagrafica& c : casi) {
        SCOPED_TRACE(c.campo);
        // The account is rebuilt for every case, because the previous case's NULLs would otherwise
        // stay in the row and change the next result.
        Esegui("DELETE FROM PianoConti WHERE Conto = '0002'");
        Inserisci("PianoConti", {{"Gruppo", "06"},
                                 {"Mastro", "01"},
                                 {"Conto", "0002"},
                                 {"Tipo", "3"},
                                 {"RagSoc", "Bianchi & Figli S.n.c."},
                                 {"Stato", "IT"},
                                 {"PartIva", "07431280011"},
                                 {"Iva", "22"},
                                 {"Agente2", "A02"},
                                 {"TipoProvv2", "C"}});
        Esegui(QStringLiteral("UPDATE PianoConti SET %1 WHERE Conto = '0002'").arg(QString::fromUtf8(c.aggiornamento)));
        frmPrvTest* f = NuovoPreventivo();
        ASSERT_NE(f, nullptr);
        primo.menu.ImpostaParametro("Mag.ListinoPrincipale", "02");
        Cliente(*f, QStringLiteral("06-01-0002"));
        EXPECT_EQ(f->txt(c.indice)->text(), QString::fromUtf8(c.atteso));
    }
}

// Personal "CodIvaDef": the VAT code of a customer without one.
TEST_P(ClienteTestata, IlCodiceIvaPredefinitoDalleImpostazioni) {
    primo.menu.ImpostaParPersonale("Preventivi", "CodIvaDef", "10");
    // The account must have no VAT code of its own for the setting to be used; a customer with one
    // keeps it, as the "22" in the first test shows.
    Esegui("UPDATE PianoConti SET Iva = NULL WHERE Conto = '0003'");
    frmPrvTest* f = NuovoPreventivo();
    ASSERT_NE(f, nullptr);
    Cliente(*f, QStringLiteral("06-01-0003"));
    EXPECT_EQ(f->txt(CampoTestata::Iva)->text(), "10");
}

struct CasoPagamento {
    const char* pagamentoTipo; // the document type's Pagamento
    const char* pagamento2;    // the customer's second payment
    const char* atteso;
};

// The payment of the quote by the document type's rule.
TEST_P(ClienteTestata, IlPagamentoSegueLaRegolaDelTipoDocumento) {
    // A blank rule or "$1" takes the customer's first payment, "RB3060". "$2" takes the second,
    // "BB30", and falls back to the first when there is none. Other text is itself the payment
    // code, so "BB30" is used although the customer has no second payment.
    const CasoPagamento casi[] = {
        {"", "", "RB3060"},   {"$1", "BB30", "RB3060"}, {"$2", "BB30", "BB30"},
        {"$2", "", "RB3060"}, {"BB30", "", "BB30"},
    };
    for (const CasoPagamento& c : casi) {
        SCOPED_TRACE(std::string(c.pagamentoTipo) + "/" + c.pagamento2);
        // There is no WHERE, so the rule holds for whichever document type the new quote proposes.
        Esegui(QStringLiteral("UPDATE FattDocumenti SET Pagamento = '%1'").arg(QString::fromUtf8(c.pagamentoTipo)));
        Esegui(QStringLiteral("UPDATE PianoConti SET Pagamento2 = '%1' WHERE Conto = '0001'")
                   .arg(QString::fromUtf8(c.pagamento2)));
        frmPrvTest* f = NuovoPreventivo();
        ASSERT_NE(f, nullptr);
        Cliente(*f, QStringLiteral("06-01-0001"));
        EXPECT_EQ(f->txt(CampoTestata::Pagamento)->text(), QString::fromUtf8(c.atteso));
    }
}

struct CasoNota {
    const char* impostazione;
    const char* nota;
    bool visibile;
};

// The "Note Cliente" warning by the personal "InizioAvvisoCliente".
TEST_P(ClienteTestata, LAvvisoDelleNoteDelCliente) {
    // "Tutti" warns for a note that isn't blank. Other text must match the start of the note,
    // ignoring case: "ATT" matches "attenzione: fido" but not "Nota con ATT dentro". A blank
    // setting never warns.
    const CasoNota casi[] = {
        {"Tutti", "Qualsiasi nota", true},     {"Tutti", "", false},      {"ATT", "attenzione: fido", true},
        {"ATT", "Nota con ATT dentro", false}, {"", "ATTENZIONE", false},
    };
    for (const CasoNota& c : casi) {
        SCOPED_TRACE(std::string(c.impostazione) + "/" + c.nota);
        primo.menu.ImpostaParPersonale("Note", "InizioAvvisoCliente", QString::fromUtf8(c.impostazione));
        Esegui(
            QStringLiteral("UPDATE PianoConti SET NoteCF = '%1' WHERE Conto = '0001'").arg(QString::fromUtf8(c.nota)));
        frmPrvTest* f = NuovoPreventivo();
        ASSERT_NE(f, nullptr);
        Cliente(*f, QStringLiteral("06-01-0001"));
        // The label is looked up by object name. A failed lookup would count as not shown, so it
        // is the cases expecting true that prove the label is there.
        EXPECT_EQ(Visibile(f->findChild<QLabel*>(QStringLiteral("labNoteCliente"))), c.visibile);
    }
}

// A closed account shows "Chiuso"; a code not found keeps the previous customer's terms and blocks the save.
TEST_P(ClienteTestata, ContoChiusoEContoInesistente) {
    Esegui("UPDATE PianoConti SET DataChiu = '2024-03-31' WHERE Conto = '0004'");
    frmPrvTest* f = NuovoPreventivo();
    ASSERT_NE(f, nullptr);
    Cliente(*f, QStringLiteral("06-01-0004"));
    EXPECT_TRUE(Visibile(f->lab(EtichettaTestata::ContoChiuso)));
    EXPECT_EQ(f->txt(CampoTestata::ScontoCli)->text(), "3+2");
    // The unknown code is typed over a valid one on purpose: the "3+2" checked afterwards can only
    // be left from account 0004.
    Cliente(*f, QStringLiteral("06-01-0099"));
    EXPECT_EQ(f->txt(CampoTestata::RagSocCliVista)->text(), "** INESISTENTE **");
    EXPECT_TRUE(InErrore(f->txt(CampoTestata::Intestatario)));
    EXPECT_EQ(f->txt(CampoTestata::ScontoCli)->text(), "3+2");
    // The answer is prepared before the button is pressed, because the message opens while the
    // command is running.
    pilota->Dialoghi().Rispondi(1);
    pilota->Premi(QStringLiteral("Salva"));
    PilotaFinestra::AttendiTimer(f);
    // Guards the last() below, which must not be called on an empty list.
    ASSERT_FALSE(pilota->Dialoghi().testi().isEmpty());
    EXPECT_TRUE(pilota->Dialoghi().testi().last().startsWith(QStringLiteral("Codice 06-01-0099 inesistente")))
        << pilota->Dialoghi().testi().last().toStdString();
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM QuotixTest WHERE Anno = 2024 AND NumRif = 7"), 0);
    // Typing a valid code clears the error, and the same command then writes quote 7. That shows
    // the count of 0 above came from the block and not from a save that never works.
    Cliente(*f, QStringLiteral("06-01-0004"));
    pilota->Premi(QStringLiteral("Salva"));
    PilotaFinestra::Attendi();
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM QuotixTest WHERE Anno = 2024 AND NumRif = 7 AND ContoCli = '0004'"), 1);
}

// The document type decides the holder's kind (tooltip and re-decoding of the holder), the payment-discount
// flag by whole-item comparison of "ScontoPagInDet", the list and the fixed notes.
TEST_P(ClienteTestata, IlTipoDocumentoDecideIntestatarioScontoPagamentoEListino) {
    // The values reappear in the checks below: "2" as the holder's kind, "02" as the list and
    // "GAR" as the fixed note. Each differs from what the quote shows at the start or would be
    // missing without this type.
    Inserisci("FattDocumenti", {{"FattDocumento", "PREF"},
                                {"Descrizione", "Preventivo fornitore"},
                                {"AFornitore", "2"},
                                {"Interno", "N"},
                                {"Tipo", "P"},
                                {"MagCausale", "VEN"},
                                {"Listino", "02"},
                                {"NumNota1", "GAR"},
                                {"GgScadCli", 0}});
    Inserisci("FattDocumenti", {{"FattDocumento", "INT"}, {"Descrizione", "Interno"}, {"Interno", "S"}, {"Tipo", "P"}});
    // "PREFX" comes first, so a search that stopped at the first text match for "PREF" would land
    // inside the wrong item.
    primo.menu.ImpostaParPersonale("Preventivi", "ScontoPagInDet", "PREFX,PREF");
    frmPrvTest* f = NuovoPreventivo();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->txt(CampoTestata::Tipo)->text(), "3");
    EXPECT_EQ(f->txt(CampoTestata::Intestatario)->toolTip(), "Inserire il Cliente");
    EXPECT_EQ(f->txt(CampoTestata::ScoPagSuDett)->text(), "N");
    Cliente(*f, QStringLiteral("06-01-0001"));
    // The holder must be valid here, so that the error found after the next change of type can
    // only come from that change.
    ASSERT_FALSE(InErrore(f->txt(CampoTestata::Intestatario)));

    pilota->Scrivi(QStringLiteral("txt_40"), QStringLiteral("PREF"));
    PilotaFinestra::Attendi();
    EXPECT_EQ(f->lab(EtichettaTestata::DescFattDocumento)->text(), "Preventivo fornitore");
    EXPECT_EQ(f->txt(CampoTestata::Tipo)->text(), "2");
    EXPECT_EQ(f->txt(CampoTestata::Intestatario)->toolTip(), "Inserire il Fornitore");
    EXPECT_TRUE(InErrore(f->txt(CampoTestata::Intestatario))); // the holder is to be decoded again
    EXPECT_EQ(f->txt(CampoTestata::ScoPagSuDett)->text(), "S");
    EXPECT_EQ(f->che(CasellaTestata::ScoPagSuDett)->checkState(), Qt::Checked);
    EXPECT_EQ(f->txt(CampoTestata::Listino)->text(), "02");
    EXPECT_EQ(f->txt(CampoTestata::NumNota1)->text(), "GAR");
    // a type decoded while the holder is still marked decodes the holder at once
    f->txt(CampoTestata::FattDocumento)->setText(QStringLiteral("PRE"));
    // Called directly because setText alone doesn't run the decoding that leaving the box does.
    f->MostraFattDoc(true);
    EXPECT_FALSE(InErrore(f->txt(CampoTestata::Intestatario)));
    // Back under a customer type, the same code 06-01-0001 finds its account again without being
    // retyped.
    EXPECT_EQ(f->txt(CampoTestata::RagSocCliVista)->text(), "Rossi Arredamenti S.r.l.");
    f->txt(CampoTestata::FattDocumento)->setText(QStringLiteral("PREF"));
    f->MostraFattDoc(true);
    // This time the holder was valid when the type changed, so it is marked and left to be decoded
    // later. The mark found on entry decides between the two outcomes.
    EXPECT_TRUE(InErrore(f->txt(CampoTestata::Intestatario)));

    // "PRE" is not a whole item of the list ("PREFX", "PREF"): no discount on the rows
    pilota->Scrivi(QStringLiteral("txt_40"), QStringLiteral("PRE"));
    PilotaFinestra::Attendi();
    EXPECT_EQ(f->txt(CampoTestata::ScoPagSuDett)->text(), "N");
    EXPECT_EQ(f->che(CasellaTestata::ScoPagSuDett)->checkState(), Qt::Unchecked);
    EXPECT_EQ(f->txt(CampoTestata::Intestatario)->toolTip(), "Inserire il Cliente");

    // an internal type is not a quote type
    pilota->Scrivi(QStringLiteral("txt_40"), QStringLiteral("INT"));
    PilotaFinestra::Attendi();
    EXPECT_EQ(f->lab(EtichettaTestata::DescFattDocumento)->text(), "** INESISTENTE **");
    EXPECT_TRUE(InErrore(f->txt(CampoTestata::FattDocumento)));
}

// A causal that does not price at list leaves the quote without a list.
TEST_P(ClienteTestata, UnaCausaleSenzaListinoSvuotaIlListino) {
    Inserisci("MagCausali", {{"MagCausale", "COS"}, {"Descrizione", "A costo"}, {"QualeImporto", "C"}});
    // The type names list "01" itself, so an empty list box afterwards proves that the causal's
    // QualeImporto outweighs the type's list.
    Inserisci("FattDocumenti", {{"FattDocumento", "PRC"},
                                {"Descrizione", "Preventivo a costo"},
                                {"AFornitore", "3"},
                                {"Interno", "N"},
                                {"Tipo", "P"},
                                {"MagCausale", "COS"},
                                {"Listino", "01"}});
    frmPrvTest* f = NuovoPreventivo();
    ASSERT_NE(f, nullptr);
    // The box must start filled, or finding it empty later would prove nothing.
    EXPECT_EQ(f->txt(CampoTestata::Listino)->text(), "01");
    pilota->Scrivi(QStringLiteral("txt_40"), QStringLiteral("PRC"));
    PilotaFinestra::Attendi();
    EXPECT_EQ(f->msQualeImporto, "C");
    EXPECT_TRUE(f->txt(CampoTestata::Listino)->text().isEmpty());
    EXPECT_FALSE(f->txt(CampoTestata::Listino)->isEnabled());
}

struct CasoScadenza {
    int giorniPrima; // earliest unpaid instalment before the quote date
    bool avviso;
    const char* giorni; // page 5
};

// Unpaid instalments past the document type's 30 days show the warning with the threshold; at the limit they
// don't; the labels of page 5 count the days from the earliest one.
TEST_P(ClienteTestata, LeScadenzeScaduteOltreIlLimite) {
    Esegui("DELETE FROM Scadenze");
    // The limit is exclusive: 31 days warns, 30 doesn't. An instalment due on the quote date isn't
    // overdue yet, so its day count stays blank.
    const CasoScadenza casi[] = {{31, true, "31"}, {30, false, "30"}, {0, false, ""}};
    for (const CasoScadenza& c : casi) {
        SCOPED_TRACE(c.giorniPrima);
        Esegui("DELETE FROM Scadenze");
        // A fixed date, the same one typed into the quote below, keeps the day counts independent
        // of the day the test runs. With 31 days the due date is 19 April 2024.
        const QDate data(2024, 5, 20);
        Inserisci("Scadenze", {{"GruppoScad", "06"},
                               {"MastroScad", "01"},
                               {"ContoScad", "0003"},
                               {"Tipo", "3"},
                               {"DataScad", data.addDays(-c.giorniPrima)},
                               {"NumRegPag", 0},
                               {"EntrataUscita", "E"},
                               {"ImportoScadLire", 1936270.0},
                               {"ImportoScadEuro", 1000.0}});
        // paid instalments never count, whatever their number
        Inserisci("Scadenze", {{"GruppoScad", "06"},
                               {"MastroScad", "01"},
                               {"ContoScad", "0003"},
                               {"Tipo", "3"},
                               {"DataScad", data.addDays(-90)},
                               {"NumRegPag", 0},
                               {"DataRegPag", data.addDays(-60)},
                               {"EntrataUscita", "E"},
                               {"ImportoScadLire", 0.0},
                               {"ImportoScadEuro", 500.0}});
        // An outgoing instalment is counted but subtracted: 1000 in and 100 out give "900,00" over
        // 2 instalments.
        Inserisci("Scadenze", {{"GruppoScad", "06"},
                               {"MastroScad", "01"},
                               {"ContoScad", "0003"},
                               {"Tipo", "3"},
                               {"DataScad", data.addDays(-c.giorniPrima)},
                               {"NumRegPag", 0},
                               {"EntrataUscita", "U"},
                               {"ImportoScadLire", 193627.0},
                               {"ImportoScadEuro", 100.0}});
        frmPrvTest* f = NuovoPreventivo();
        ASSERT_NE(f, nullptr);
        // The quote's date goes in before the customer, since typing the customer starts the count
        // and the days are measured from this date.
        f->txt(CampoTestata::DataRif)->setText(QStringLiteral("20/05/2024"));
        Cliente(*f, QStringLiteral("06-01-0003"));
        EXPECT_EQ(Visibile(f->lab(EtichettaTestata::PagamentiScaduti)), c.avviso);
        if (c.avviso) {
            // The text gives the threshold, 30, and not the 31 days actually elapsed, which are
            // shown in GiorniScaduti.
            EXPECT_EQ(f->lab(EtichettaTestata::PagamentiScaduti)->text(), "Pagamenti scaduti da +30 giorni");
        }
        EXPECT_EQ(f->lab(EtichettaTestata::GiorniScaduti)->text(), QString::fromUtf8(c.giorni));
        if (c.giorniPrima > 0) {
            // Two, not three: the paid instalment is left out. Had it counted, the days would also
            // read 90, as it is the earliest.
            EXPECT_EQ(f->lab(EtichettaTestata::NumeroScadenze)->text(), "2");
            EXPECT_EQ(f->lab(EtichettaTestata::ScadutoEuro)->text(), "900,00");
        }
        if (c.avviso)
            pilota->Fotografa(QStringLiteral("frmPrvTest_scadenze_%1").arg(NomeMotore(GetParam())));
    }
}

// A stored quote never shows the warning by itself; the button of page 5 fills the labels in any state.
TEST_P(ClienteTestata, LeScadenzeSuUnPreventivoMemorizzato) {
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Mostra(*f, 3);
    EXPECT_FALSE(Visibile(f->lab(EtichettaTestata::PagamentiScaduti)));
    f->MostraScad(true);
    EXPECT_FALSE(Visibile(f->lab(EtichettaTestata::PagamentiScaduti)));
    f->MostraScad(false);
    EXPECT_FALSE(Visibile(f->lab(EtichettaTestata::PagamentiScaduti)));
    // the demo instalment of 732 euro falls after the quote's date; moved to the working date it is 45 days due
    Esegui("UPDATE QuotixTest SET DataRif = '2024-05-20', Tipo = '3' WHERE Anno = 2024 AND NumRif = 3");
    // The quote is shown again because the UPDATE changed only the stored row; the form would
    // still hold the old date.
    Mostra(*f, 3);
    f->MostraScad(false);
    EXPECT_EQ(f->lab(EtichettaTestata::GiorniScaduti)->text(), "45");
    EXPECT_EQ(f->lab(EtichettaTestata::NumeroScadenze)->text(), "1");
    EXPECT_EQ(f->lab(EtichettaTestata::ScadutoEuro)->text(), "732,00");
    // 45 days is beyond the 30 that raises the warning on a new quote, so it is the stored state
    // that keeps it hidden here.
    EXPECT_FALSE(Visibile(f->lab(EtichettaTestata::PagamentiScaduti)));
}

// Gives the TEST_P cases above the parameter that GetParam() returns; without an instantiation
// GoogleTest has no values to run them with.
QUOTIX_SU_ENTRAMBI_I_MOTORI(ClienteTestata);

} // namespace
