// A new quote after "Annulla" starts as in a window just opened: nothing the decoders kept of the quote shown
// before (its document type, customer, price list) is left behind.
#include <QLineEdit>
#include <functional>
#include <map>
#include <set>

#include "TestataDiProva.h"
#include "frmPrvDett.h"

namespace CampoTestata = quote_header::CampoTestata;

using quote_header::frmPrvTest;

namespace {

// A value the window keeps from the codes it decoded, read as a text.
struct ValoreRicordato {
    const char* nome;
    std::function<QString(const frmPrvTest&)> leggi;
};

ValoreRicordato Testo(const char* nome, QString frmPrvTest::*membro) {
    return {nome, [membro](const frmPrvTest& f) { return f.*membro; }};
}

ValoreRicordato TestoCliente(const char* nome, QString quote_header::ClienteRicordato::*membro) {
    return {nome, [membro](const frmPrvTest& f) { return f.Cliente().*membro; }};
}

const ValoreRicordato kRicordati[] = {
    Testo("msMagCausale", &frmPrvTest::msMagCausale),
    Testo("msTabSconti", &frmPrvTest::msTabSconti),
    Testo("msSegno", &frmPrvTest::msSegno),
    Testo("msListinoDoc", &frmPrvTest::msListinoDoc),
    Testo("msPrezzoDDT", &frmPrvTest::msPrezzoDDT),
    Testo("msPagamentoDoc", &frmPrvTest::msPagamentoDoc),
    {"mlGgScadCli", [](const frmPrvTest& f) { return QString::number(f.mlGgScadCli); }},
    TestoCliente("msSpesa", &quote_header::ClienteRicordato::msSpesa),
    TestoCliente("msListinoCli", &quote_header::ClienteRicordato::msListinoCli),
    TestoCliente("msRagOrd", &quote_header::ClienteRicordato::msRagOrd),
    TestoCliente("msProvv1Cli", &quote_header::ClienteRicordato::msProvv1Cli),
    TestoCliente("msProvv2Cli", &quote_header::ClienteRicordato::msProvv2Cli),
    TestoCliente("msPagamentoCli", &quote_header::ClienteRicordato::msPagamentoCli),
    TestoCliente("msPagamento2Cli", &quote_header::ClienteRicordato::msPagamento2Cli),
    TestoCliente("msConaseSocio", &quote_header::ClienteRicordato::msConaseSocio),
    TestoCliente("msCategoria", &quote_header::ClienteRicordato::msCategoria),
    TestoCliente("msDicIntentiCli", &quote_header::ClienteRicordato::msDicIntentiCli),
    {"msGruppoMer",
     [](const frmPrvTest& f) { return f.Cliente().msGruppoMer + f.Cliente().msMastroMer + f.Cliente().msContoMer; }},
    {"mbCassaPrevCli",
     [](const frmPrvTest& f) { return f.Cliente().mbCassaPrevCli ? QStringLiteral("S") : QString(); }},
    Testo("msMonetaListino", &frmPrvTest::msMonetaListino),
    Testo("msQualeImporto", &frmPrvTest::msQualeImporto),
};

using Valori = std::map<QString, QString>;

// Quote 2024/30 of Bianchi & Figli under the document type "PRS" (its own list, payment rule, causal, print
// price and days), quote 2024/31 of the same customer under "PRC", whose causal prices at cost. The customer has
// every attribute the window keeps: order grouping, commissions, second payment, charge expense, pension fund,
// class attribute, category, declaration of intent and counter-account. "PRN" is a document type without list or
// payment, the main list is "01".
class PuliziaTestata : public TestataDiProva {
protected:
    void SetUp() override {
        TestataDiProva::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        Esegui(QStringLiteral("ALTER TABLE PianoConti ADD PdcClasseAttr1 VARCHAR(10)"));
        primo.menu.ImpostaParPersonale("Conferim", "ClasseRegConf", "1");
        primo.menu.ImpostaParametro("Mag.ListinoPrincipale", "01");
        Esegui(
            QStringLiteral("UPDATE PianoConti SET RagOrd = 'S', Provv1 = 5, Provv2 = 3, Pagamento2 = 'RD', "
                           "Spesa = 'INC', CassaPrev = 'S', PdcClasseAttr1 = 'S', Categoria = 'DIR', DicIntenti = 'S', "
                           "GruppoContr = '40', MastroContr = '01', ContoContr = '0001' "
                           "WHERE Gruppo = '06' AND Mastro = '01' AND Conto = '0002'"));
        Inserisci("MagCausali", {{"MagCausale", "VEC"}, {"Descrizione", "Vendita a costo"}, {"QualeImporto", "C"}});
        TipoDocumento("PRN", "+", "", "", "", "VEN", "N", 15);
        TipoDocumento("PRS", "+", "2", "02", "$2", "VEN", "S", 45);
        TipoDocumento("PRC", "+", "2", "", "$2", "VEC", "S", 45);
        Preventivo(30, "PRS", "02");
        Preventivo(31, "PRC", "");
    }
    void TipoDocumento(const char* codice, const char* segno, const char* tabSconti, const char* listino,
                       const char* pagamento, const char* causale, const char* prezzoDdt, int giorni) {
        Inserisci("FattDocumenti", {{"FattDocumento", codice},
                                    {"Descrizione", QStringLiteral("Preventivo ") + codice},
                                    {"Segno", segno},
                                    {"RegimeMargine", "N"},
                                    {"TabSconti", tabSconti},
                                    {"Listino", listino},
                                    {"Pagamento", pagamento},
                                    {"MagCausale", causale},
                                    {"PrezzoDDT", prezzoDdt},
                                    {"GgScadCli", giorni},
                                    {"DoveStampoDesLung", 0},
                                    {"AFornitore", "3"},
                                    {"Interno", "N"},
                                    {"Tipo", "P"}});
    }
    void Preventivo(int numero, const char* tipo, const char* listino) {
        Inserisci("QuotixTest", {{"Anno", 2024},
                                 {"NumRif", numero},
                                 {"DataRif", QDate(2024, 5, 10)},
                                 {"FattDocumento", tipo},
                                 {"GruppoCli", "06"},
                                 {"MastroCli", "01"},
                                 {"ContoCli", "0002"},
                                 {"Tipo", "3"},
                                 {"Descrizione", "Sedute sala riunioni"},
                                 {"Listino", listino},
                                 {"Pagamento", "RD"},
                                 {"Moneta", "Euro"},
                                 {"Cambio", 1.0},
                                 {"PrezziIvati", "N"},
                                 {"Iva", "22"}});
    }
    static Valori Ricordati(const frmPrvTest& f) {
        Valori v;
        for (const ValoreRicordato& r : kRicordati)
            v[QString::fromLatin1(r.nome)] = r.leggi(f);
        return v;
    }
    // Every text box of the window by name: what the user sees (and the hidden twins the save writes).
    static Valori Caselle(const frmPrvTest& f) {
        Valori v;
        for (const QLineEdit* box : f.findChildren<QLineEdit*>())
            if (box->objectName().startsWith(QLatin1String("txt_")))
                v[box->objectName()] = box->text();
        return v;
    }
    static void Uguali(const Valori& atteso, const Valori& trovato) {
        for (const auto& [nome, valore] : atteso)
            EXPECT_EQ(trovato.at(nome), valore) << nome.toStdString();
    }
    // "Salva" on the header, with the box being typed left first as the toolbar does.
    void Salva(frmPrvTest& f) {
        f.ButtonComando(QStringLiteral("Salva"));
        PilotaFinestra::AttendiTimer(&f, 10);
    }
    // The rows window that the first save of a new quote opens goes: it hands back to the header as it closes.
    static void ChiudiRighe(frmPrvTest& f) {
        ASSERT_NE(f.FinestraDettaglio(), nullptr);
        delete f.FinestraDettaglio();
        PilotaFinestra::Attendi();
    }
};

struct Scenario {
    const char* nome;
    const char* tipoPredefinito; // "Fat.DocPrev"
    int mostrato;
};

// For each remembered value and each text box: a new quote after "Annulla" on a quote shown equals a new quote
// in a window just opened. Each value is changed by one of the quotes shown, so every reset is proved.
TEST_P(PuliziaTestata, DopoAnnullaUnNuovoPreventivoEComeInUnaFinestraAppenaAperta) {
    const Scenario scenari[] = {
        {"tipo predefinito senza listino", "PRN", 30},
        {"nessun tipo predefinito", "", 30},
        {"causale a prezzo di costo", "", 31},
    };
    std::set<QString> cambiati;
    for (const Scenario& s : scenari) {
        SCOPED_TRACE(s.nome);
        primo.menu.ImpostaParametro("Fat.DocPrev", s.tipoPredefinito);
        frmPrvTest* f = Apri();
        ASSERT_NE(f, nullptr);
        Nuovo(*f);
        ASSERT_EQ(Stato(*f), StatoScheda::Inserimento);
        const Valori nuovo = Ricordati(*f), caselle = Caselle(*f);

        Mostra(*f, s.mostrato);
        ASSERT_EQ(Stato(*f), StatoScheda::Memorizzato);
        ASSERT_EQ(f->txt(CampoTestata::RagSocCliVista)->text(), QStringLiteral("Bianchi & Figli S.n.c."));
        for (const auto& [nome, valore] : Ricordati(*f))
            if (valore != nuovo.at(nome))
                cambiati.insert(nome);

        Nuovo(*f); // "Annulla", then number 0
        ASSERT_EQ(Stato(*f), StatoScheda::Inserimento);
        Uguali(nuovo, Ricordati(*f));
        Uguali(caselle, Caselle(*f));
        if (QLatin1String(s.tipoPredefinito) == QLatin1String("PRN")) {
            EXPECT_EQ(f->txt(CampoTestata::Listino)->text(),
                      QStringLiteral("01")); // the main list, not the customer's "02"
        }
    }
    // showing a quote leaves the document type's days as they were: a new quote's come from its own type
    cambiati.insert(QStringLiteral("mlGgScadCli"));
    for (const ValoreRicordato& r : kRicordati)
        EXPECT_EQ(cambiati.count(QString::fromLatin1(r.nome)), 1u) << r.nome << " non cambia con nessun preventivo";
}

// A customer subject to the pension fund gets its expense with the first save of a new quote; a new quote typed
// after one of that customer's quotes, with a name and no customer code, gets none.
TEST_P(PuliziaTestata, LaCassaPrevidenzaNonPassaAlPreventivoSuccessivo) {
    primo.menu.ImpostaParametro("CauCon.SpesaCassaPrev", "CAS");
    Esegui(QStringLiteral("INSERT INTO Spese (Spesa, Descrizione, Iva, Percentuale, Importo, Moneta, Standard, "
                          "CassaPrev) VALUES ('CAS', 'Cassa previdenza', '22', 4, 0, 'Euro', 'N', 'S')"));
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    auto cassa = [this](const frmPrvTest& f) {
        return Conta(QStringLiteral("SELECT COUNT(*) FROM QuotixSpese WHERE Anno = 2024 AND NumRif = %1 AND "
                                    "Spesa = 'CAS'")
                         .arg(f.txt(CampoTestata::NumRif)->text()));
    };

    Nuovo(*f);
    pilota->Scrivi(QStringLiteral("txt_69"), QStringLiteral("06-01-0002"));
    Salva(*f);
    ASSERT_EQ(Stato(*f), StatoScheda::Memorizzato);
    EXPECT_EQ(cassa(*f), 1);
    ChiudiRighe(*f);

    Mostra(*f, 30);
    ASSERT_TRUE(f->Cliente().mbCassaPrevCli);
    Nuovo(*f);
    pilota->Scrivi(QStringLiteral("txt_70"), QStringLiteral("Albergo Sole"));
    Salva(*f);
    ASSERT_EQ(Stato(*f), StatoScheda::Memorizzato);
    EXPECT_EQ(f->txt(CampoTestata::Intestatario)->text().remove(QLatin1Char('-')).trimmed(), QString());
    EXPECT_EQ(cassa(*f), 0);
    EXPECT_FALSE(f->Cliente().mbCassaPrevCli);
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(PuliziaTestata);

} // namespace
