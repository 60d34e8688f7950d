// A quote's customer on the header model, without a window: the defaults a customer gives a quote, a quote left
// without one, the price list that applies, the lines shown; and, on the demo company, the customer read through
// the decoder's columns, the country's ISO code, the declarations of intent and a stored header decoded whole.
#include "ClienteTestata.h"

#include <QDate>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <optional>

#include "DecodificaValori.h"
#include "ErroreEsecuzione.h"
#include "ImpostazioniTestata.h"
#include "DittaDemoServizi.h"
#include "TestataDecodificata.h"

namespace {

using quote_header::ClienteTestata;
using quote_header::RegolePredefinitiCliente;
using quote_header::TestataDecodificata;
using quote_header::TestataPreventivo;

// A customer with every default set, its second agent named.
ClienteTestata ClienteCompleto() {
    ClienteTestata c;
    c.pagamento = QStringLiteral("RB3060");
    c.pagamento2 = QStringLiteral("BB30");
    c.sconto = QStringLiteral("5+2");
    c.banca = QStringLiteral("BI01");
    c.iva = QStringLiteral("22");
    c.ivaSosp = QStringLiteral("s");
    c.lingua = QStringLiteral("EN");
    c.tipoProvv = QStringLiteral("C");
    c.agente1 = QStringLiteral("A01");
    c.tipoProvv2 = QStringLiteral("G");
    c.agente2 = QStringLiteral("A02");
    c.indSped = QStringLiteral("D01");
    c.vettore = QStringLiteral("V01");
    c.resa = QStringLiteral("FF");
    c.zona = QStringLiteral("NO");
    c.percRitAcc = 20.5;
    return c;
}

// The payment follows the document type's rule; the VAT code falls back on the company's; a second agent not
// named takes no commission kind; the zone fills the first free field only when discounts go by zone.
TEST(ClienteTestata, IPredefinitiCheUnClienteDaAlPreventivo) {
    struct Caso {
        const char* nome;
        RegolePredefinitiCliente regole;
        void (*cambia)(ClienteTestata&);
        const char *pagamento, *iva, *tipoProvv2, *descPers1;
    } const casi[] = {
        {"regola vuota", {"", "04", false}, [](ClienteTestata&) {}, "RB3060", "22", "G", ""},
        {"primo pagamento", {"$1", "04", true}, [](ClienteTestata&) {}, "RB3060", "22", "G", "NO"},
        {"secondo pagamento", {"$2", "04", false}, [](ClienteTestata&) {}, "BB30", "22", "G", ""},
        {"secondo mancante",
         {"$2", "04", false},
         [](ClienteTestata& c) { c.pagamento2.clear(); },
         "RB3060",
         "22",
         "G",
         ""},
        {"codice fisso", {"RD", "04", false}, [](ClienteTestata&) {}, "RD", "22", "G", ""},
        {"senza iva", {"", "04", false}, [](ClienteTestata& c) { c.iva.clear(); }, "RB3060", "04", "G", ""},
        {"senza secondo agente",
         {"", "04", false},
         [](ClienteTestata& c) { c.agente2.clear(); },
         "RB3060",
         "22",
         "N",
         ""},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        ClienteTestata cliente = ClienteCompleto();
        k.cambia(cliente);
        TestataPreventivo t;
        t.listino = QStringLiteral("02");
        t.moneta = QStringLiteral("Euro");
        quote_header::PrendiPredefinitiCliente(t, cliente, k.regole);
        EXPECT_EQ(t.pagamento, QString::fromUtf8(k.pagamento));
        EXPECT_EQ(t.iva, QString::fromUtf8(k.iva));
        EXPECT_EQ(t.tipoProvv2, QString::fromUtf8(k.tipoProvv2));
        EXPECT_EQ(t.descPers1, QString::fromUtf8(k.descPers1));
        EXPECT_EQ(t.scontoCli, "5+2");
        EXPECT_EQ(t.banca, "BI01");
        EXPECT_TRUE(t.ivaSospesa);
        EXPECT_EQ(t.lingua, "EN");
        EXPECT_EQ(t.tipoProvv1, "C");
        EXPECT_EQ(t.agente1, "A01");
        EXPECT_EQ(t.agente2, cliente.agente2);
        EXPECT_EQ(t.indSped, "D01");
        EXPECT_EQ(t.vettore, "V01");
        EXPECT_EQ(t.resa, "FF");
        EXPECT_DOUBLE_EQ(t.percRitAcc, 20.5);
        // what a customer does not give stays
        EXPECT_EQ(t.listino, "02");
        EXPECT_EQ(t.moneta, "Euro");
    }
}

// The shipping address changes only when the customer's is another one: the same code in other case stays as
// typed, so that its free text is not decoded again.
TEST(ClienteTestata, LIndirizzoDiSpedizioneCambiaSoloSeEAltro) {
    const std::tuple<const char*, const char*, const char*> casi[] = {
        {"d01", "D01", "d01"}, {"D02", "D01", "D01"}, {"", "D01", "D01"}, {"D02", "", ""}};
    for (const auto& [prima, cliente, dopo] : casi) {
        TestataPreventivo t;
        t.indSped = QString::fromUtf8(prima);
        ClienteTestata c;
        c.indSped = QString::fromUtf8(cliente);
        quote_header::PrendiPredefinitiCliente(t, c, {});
        EXPECT_EQ(t.indSped, QString::fromUtf8(dopo)) << prima << " / " << cliente;
    }
}

// A quote left without a customer keeps nothing a customer gave: codes blank, commission kinds "N".
TEST(ClienteTestata, SenzaClienteIPredefinitiTornanoVuoti) {
    TestataPreventivo t;
    t.listino = QStringLiteral("02");
    quote_header::PrendiPredefinitiCliente(t, ClienteCompleto(), {"", "22", true});
    quote_header::SvuotaPredefinitiCliente(t);
    for (const QString* codice : {&t.pagamento, &t.scontoCli, &t.banca, &t.iva, &t.lingua, &t.agente1, &t.agente2,
                                  &t.indSped, &t.vettore, &t.resa, &t.descPers1})
        EXPECT_TRUE(codice->isEmpty()) << codice->toStdString();
    EXPECT_EQ(t.tipoProvv1, "N");
    EXPECT_EQ(t.tipoProvv2, "N");
    EXPECT_FALSE(t.ivaSospesa);
    EXPECT_EQ(t.percRitAcc, 0);
    EXPECT_EQ(t.listino, "02");
}

// The document type's list wins, then the customer's, then the main one; none unless the stock causal prices at
// list.
TEST(ClienteTestata, IlListinoDelPreventivo) {
    const std::tuple<const char*, const char*, const char*, const char*, const char*> casi[] = {
        {"L", "01", "02", "03", "01"}, {"l", " ", "02", "03", "02"}, {"L", "", "", " 03 ", "03"},
        {"L", "", "", "", ""},         {"C", "01", "02", "03", ""},  {"", "01", "02", "03", ""},
    };
    for (const auto& [quale, documento, cliente, principale, listino] : casi)
        EXPECT_EQ(quote_header::ListinoTestata(QString::fromUtf8(quale), QString::fromUtf8(documento),
                                               QString::fromUtf8(cliente), QString::fromUtf8(principale)),
                  QString::fromUtf8(listino))
            << quale << " " << documento << " " << cliente << " " << principale;
}

// The name falls back on the account's description, the VAT number on the tax code; the ISO code goes in front
// of the number when there is one.
// The red note shows by the company's opening text, letter case aside; "Tutti" for any note; without the setting
// the note keeps its state.
TEST(ClienteTestata, LAvvisoDellaNotaDelCliente) {
    const struct {
        const char* nota;
        const char* inizio;
        std::optional<bool> avviso;
    } casi[] = {
        {"ATTENZIONE: paga in ritardo", "attenzione", true},
        {"Paga puntuale", "Attenzione", false},
        {"Paga puntuale", "Tutti", true},
        {"  ", "Tutti", false},
        {"Attenzione", "  ", std::nullopt},
        {"Att", "Attenzione", false},
    };
    for (const auto& c : casi)
        EXPECT_EQ(quote_header::AvvisoCliente(QString::fromLatin1(c.nota), QString::fromLatin1(c.inizio)), c.avviso)
            << c.nota << " / " << c.inizio;
}

// A closing date read from the account closes it; a blank one does not.
TEST(ClienteTestata, UnContoChiuso) {
    ClienteTestata c;
    EXPECT_FALSE(c.ContoChiuso());
    c.dataChiu = QDate(2023, 12, 31);
    EXPECT_TRUE(c.ContoChiuso());
    c.dataChiu = QStringLiteral("2023-12-31");
    EXPECT_TRUE(c.ContoChiuso());
}

TEST(ClienteTestata, LeRigheCheLaTestataMostra) {
    ClienteTestata c;
    c.descrizione = QStringLiteral("Cliente generico");
    c.codFisc = QStringLiteral("RSSMRA80A01F205X");
    c.cap = QStringLiteral("20121");
    c.localita = QStringLiteral("Milano");
    c.stato = QStringLiteral("IT");
    EXPECT_EQ(c.RagioneSocialeVista(), "Cliente generico");
    EXPECT_EQ(c.PartitaIvaVista(), "RSSMRA80A01F205X");
    EXPECT_EQ(c.LocalitaVista(), "20121 Milano  IT");
    c.ragSoc = QStringLiteral("Rossi S.r.l.");
    c.partIva = QStringLiteral("03912450165");
    EXPECT_EQ(c.RagioneSocialeVista(), "Rossi S.r.l.");
    EXPECT_EQ(c.PartitaIvaVista(), "03912450165");
    const std::tuple<const char*, const char*, const char*> iso[] = {
        {"IT", "03912450165", "IT 03912450165"}, {"", "03912450165", "03912450165"}, {"FR", "", "FR"}, {"", "", ""}};
    for (const auto& [codice, numero, vista] : iso)
        EXPECT_EQ(quote_header::PartitaIvaConIso(QString::fromUtf8(codice), QString::fromUtf8(numero)),
                  QString::fromUtf8(vista));
    const ClienteTestata nessuno = ClienteTestata::Nessuno(QStringLiteral("02"));
    EXPECT_EQ(nessuno.listino, "02");
    EXPECT_EQ(nessuno.ragOrd, "N");
    EXPECT_FALSE(nessuno.AddebitaBolli() || nessuno.RaggruppaRicevute() || nessuno.AddebitaSpese() ||
                 nessuno.CassaPrevidenza());
}

class ClienteDemo : public ProvaDittaDemoServizi {
protected:
    void SetUp() override {
        ProvaDittaDemoServizi::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        ImpostaParametriPreventivi();
    }
    // The customer as the header's decoder reads it: the account's columns by position.
    static ClienteTestata DalDecodificatore(const QString& conto, const QString& classe = QString()) {
        QVariant colonne = quote_header::ColonneCliente(classe);
        QVariant descrizione;
        util::DecodCodiceValore(QStringLiteral("Conto"), conto, descrizione, QStringLiteral("3"), 0, 8, QString(), 0,
                                &colonne);
        return quote_header::ClienteDaColonne(colonne.toList());
    }
};

// Every column the decoder asks for exists on the engine, and lands in its own field.
TEST_P(ClienteDemo, IlClienteDalleColonneDelDecodificatore) {
    dbProva->Esegui("UPDATE PianoConti SET Pagamento2 = 'BB30', Agente2 = 'A02', Provv2 = 2.5, TipoProvv = 'C', "
                    "TipoProvv2 = 'G', RagOrd = 'S', Spesa = 'INC', CassaPrev = 'S', RagRb = 'S', SpeseBan = 'N', "
                    "Rischio = 1500.5, NoteCF = ' Nota ', PercRitAcc = 20.5, GruppoContr = '40', MastroContr = '01', "
                    "ContoContr = '0001', IndSped = 'D01' WHERE Gruppo = '06' AND Mastro = '01' AND Conto = '0001'");
    const ClienteTestata c = DalDecodificatore(QStringLiteral("06-01-0001"));
    EXPECT_EQ(c.RagioneSocialeVista(), "Rossi Arredamenti S.r.l.");
    EXPECT_EQ(c.LocalitaVista(), "20121 Milano MI IT");
    EXPECT_EQ(c.PartitaIvaVista(), "03912450165");
    EXPECT_EQ(c.telefono, "02 8051234");
    EXPECT_EQ(c.tipo, "3");
    EXPECT_EQ(c.listino, "01");
    EXPECT_EQ(c.pagamento, "RB3060");
    EXPECT_EQ(c.pagamento2, "BB30");
    EXPECT_EQ(c.sconto, "5");
    EXPECT_EQ(c.banca, "BI01");
    EXPECT_EQ(c.iva, "22");
    EXPECT_EQ(c.lingua, "IT");
    EXPECT_EQ(c.agente1, "A01");
    EXPECT_EQ(c.agente2, "A02");
    EXPECT_EQ(c.provv2, "2,5");
    EXPECT_EQ(c.tipoProvv, "C");
    EXPECT_EQ(c.tipoProvv2, "G");
    EXPECT_EQ(c.indSped, "D01");
    EXPECT_EQ(c.vettore, "V01");
    EXPECT_EQ(c.resa, "FD");
    EXPECT_EQ(c.zona, "NO");
    EXPECT_EQ(c.categoria, "DIR");
    EXPECT_EQ(c.spesa, "INC");
    EXPECT_EQ(c.ragOrd, "S");
    EXPECT_EQ(c.nota, " Nota ");
    EXPECT_EQ(c.gruppoContr + c.mastroContr + c.contoContr, "40010001");
    EXPECT_TRUE(c.AddebitaBolli() && c.RaggruppaRicevute() && c.CassaPrevidenza());
    EXPECT_FALSE(c.AddebitaSpese());
    EXPECT_DOUBLE_EQ(c.rischio.toDouble(), 1500.5);
    EXPECT_DOUBLE_EQ(c.fido.toDouble(), 20000.0);
    EXPECT_DOUBLE_EQ(c.percRitAcc.toDouble(), 20.5);
    // a class the chart of accounts has no column for reads empty and spoils nothing else
    const ClienteTestata classe = DalDecodificatore(QStringLiteral("06-01-0001"), QStringLiteral("ZZ"));
    EXPECT_TRUE(classe.classeAttr.isEmpty());
    EXPECT_EQ(classe.listino, "01");
}

// An account without commissions or discount reads them blank on every engine, never as 0.
TEST_P(ClienteDemo, UnaCifraSenzaValoreSiLeggeVuota) {
    dbProva->Esegui("UPDATE PianoConti SET Provv1 = NULL, Provv2 = NULL, Sconto = NULL, Agente2 = 'A02', "
                    "TipoProvv2 = 'C' WHERE Gruppo = '06' AND Mastro = '01' AND Conto = '0001'");
    const ClienteTestata c = DalDecodificatore(QStringLiteral("06-01-0001"));
    EXPECT_EQ(c.provv1, "");
    EXPECT_EQ(c.provv2, "");
    EXPECT_EQ(c.sconto, "");
    EXPECT_EQ(c.agente2, "A02");
}

// The country's ISO code comes from the states' table; a blank or unknown country has none.
TEST_P(ClienteDemo, IlCodiceIsoDelloStato) {
    Inserisci(QStringLiteral("Stati"), {{"Stato", "GER"}, {"Descrizione", "Germania"}, {"Cee", "S"}, {"Iso", "DE"}});
    const std::pair<const char*, const char*> casi[] = {{"IT", "IT"}, {"GER", "DE"}, {"XX", ""}, {"", ""}};
    for (const auto& [stato, iso] : casi)
        EXPECT_EQ(quote_header::CodiceIsoStato(QString::fromUtf8(stato)), QString::fromUtf8(iso)) << stato;
}

// Only the customer's own declarations count, its account written with or without dashes.
TEST_P(ClienteDemo, LeDichiarazioniDIntentiDelCliente) {
    Inserisci(QStringLiteral("PdcDicIntenti"),
              {{"Gruppo", "06"}, {"Mastro", "01"}, {"Conto", "0002"}, {"PdcDicIntenti", 1}, {"Attivo", "S"}});
    EXPECT_TRUE(quote_header::HaDichiarazioniIntenti(QStringLiteral("06-01-0002")));
    EXPECT_TRUE(quote_header::HaDichiarazioniIntenti(QStringLiteral("06010002")));
    EXPECT_FALSE(quote_header::HaDichiarazioniIntenti(QStringLiteral("06-01-0001")));
    EXPECT_FALSE(quote_header::HaDichiarazioniIntenti(QString()));
    shell::globali().ggGestConn = nullptr;
    EXPECT_FALSE(quote_header::HaDichiarazioniIntenti(QStringLiteral("06-01-0002")));
}

// The customer's declarations are offered only when the company keeps them on quotes and proposes one, and the
// holder is an account that has some.
TEST_P(ClienteDemo, LeDichiarazioniDaProporre) {
    Inserisci(QStringLiteral("PdcDicIntenti"),
              {{"Gruppo", "06"}, {"Mastro", "01"}, {"Conto", "0002"}, {"PdcDicIntenti", 1}, {"Attivo", "S"}});
    const struct {
        bool gestite, predefinita;
        const char* intestatario;
        bool proposte;
    } casi[] = {
        {true, true, "06-01-0002", true},  {false, true, "06-01-0002", false}, {true, false, "06-01-0002", false},
        {true, true, "06-01-0001", false}, {true, true, "--", false},
    };
    for (const auto& c : casi) {
        quote_header::ImpostazioniTestata imp;
        imp.mbPdcDicIntenti = c.gestite;
        imp.mbDicIntentiValDef = c.predefinita;
        EXPECT_EQ(quote_header::DichiarazioniDaProporre(imp, QString::fromLatin1(c.intestatario)), c.proposte)
            << c.intestatario << " " << c.gestite << c.predefinita;
    }
}

// A stored header decoded whole: descriptions, the document type's and the price list's attributes, the
// customer, the shipping address and carrier.
TEST_P(ClienteDemo, UnaTestataMemorizzataDecodificata) {
    dbProva->Esegui("UPDATE QuotixTest SET Pagamento = 'RB3060', Banca = 'BI01', Agente1 = 'A01', Listino = '02', "
                    "Lingua = 'EN', Vettore = 'V01', Resa = 'FF', Trasporto = 'VET', IndSped = 'D01', "
                    "Contratto = 'CQ-2024-01', MagazzProv = '01' WHERE Anno = 2024 AND NumRif = 1");
    dbProva->Esegui("UPDATE PianoConti SET Spesa = 'INC', CassaPrev = 'S', RagOrd = 'S', NoteCF = 'Nota ' "
                    "WHERE Conto = '0001'");
    const TestataDecodificata d = quote_header::LeggiTestataDecodificata(2024, 1, QString());
    ASSERT_TRUE(d.trovata);
    EXPECT_EQ(d.descDocumento, "Preventivo");
    EXPECT_EQ(d.segno, "+");
    EXPECT_EQ(d.listinoDocumento, "01");
    EXPECT_EQ(d.qualeImporto, "L");
    EXPECT_EQ(d.descListino, "Listino rivenditori");
    EXPECT_EQ(d.listinoSconto, "10");
    EXPECT_EQ(d.descPagamento, "Ricevuta bancaria 30/60 gg f.m.");
    EXPECT_EQ(d.descBanca, "Banca Intesa - Filiale di Milano Centro");
    EXPECT_EQ(d.descIva, "Imponibile con aliquota ordinaria 22%");
    EXPECT_EQ(d.descMagazzProv, "Magazzino centrale di Milano");
    EXPECT_EQ(d.descMoneta, "Euro");
    EXPECT_EQ(d.descAgente1, "Marco Galli");
    EXPECT_EQ(d.provvAgente1, "5");
    EXPECT_TRUE(d.descAgente2.isEmpty());
    EXPECT_EQ(d.descLingua, "Inglese");
    EXPECT_EQ(d.descContratto, "Convenzione arredi uffici comunali");
    EXPECT_EQ(d.indSped[0], "Rossi Arredamenti S.r.l. - Deposito");
    EXPECT_EQ(d.vettore[0], "Trasporti Lombardi S.r.l.");
    EXPECT_EQ(d.descResa, "Franco fabbrica");
    EXPECT_EQ(d.descTrasporto, "A mezzo vettore");
    EXPECT_EQ(d.cliente.RagioneSocialeVista(), "Rossi Arredamenti S.r.l.");
    EXPECT_EQ(d.cliente.LocalitaVista(), "20121 Milano MI IT");
    EXPECT_EQ(d.cliente.nota, "Nota ");
    EXPECT_EQ(d.cliente.spesa, "INC");
    EXPECT_EQ(d.cliente.ragOrd, "S");
    EXPECT_TRUE(d.cliente.CassaPrevidenza());
    EXPECT_TRUE(d.cliente.AddebitaBolli());
    EXPECT_DOUBLE_EQ(d.cliente.fido.toDouble(), 20000.0);
    EXPECT_FALSE(d.cliente.rischio.isValid());
}

// A code whose master row is gone reads as an empty description; a quote not found reads empty, its amounts from
// the price lists; the class attribute is read only from a column the chart of accounts has, and a setting that
// is no column name never reaches the query.
TEST_P(ClienteDemo, CodiciSenzaAnagraficaEClasseDelCliente) {
    dbProva->Esegui("UPDATE QuotixTest SET Banca = 'ZZ99' WHERE Anno = 2024 AND NumRif = 6");
    const TestataDecodificata orfano = quote_header::LeggiTestataDecodificata(2024, 6, QString());
    ASSERT_TRUE(orfano.trovata);
    EXPECT_TRUE(orfano.descBanca.isEmpty());
    EXPECT_EQ(orfano.descDocumento, "Preventivo");
    const TestataDecodificata assente = quote_header::LeggiTestataDecodificata(2024, 999, QString());
    EXPECT_FALSE(assente.trovata);
    EXPECT_EQ(assente.qualeImporto, "L");
    EXPECT_TRUE(assente.descDocumento.isEmpty() && assente.cliente.RagioneSocialeVista().isEmpty());
    dbProva->Esegui("ALTER TABLE PianoConti ADD COLUMN PdcClasseAttrSoci VARCHAR(10)");
    dbProva->Esegui("UPDATE PianoConti SET PdcClasseAttrSoci = 'ORO' WHERE Conto = '0001'");
    EXPECT_EQ(quote_header::LeggiTestataDecodificata(2024, 1, QStringLiteral("Soci")).cliente.classeAttr, "ORO");
    EXPECT_TRUE(quote_header::LeggiTestataDecodificata(2024, 1, QString()).cliente.classeAttr.isEmpty());
    EXPECT_TRUE(quote_header::LeggiTestataDecodificata(2024, 1, QStringLiteral("Altra")).cliente.classeAttr.isEmpty());
    const TestataDecodificata iniettata =
        quote_header::LeggiTestataDecodificata(2024, 1, QStringLiteral("X; DROP TABLE PianoConti"));
    EXPECT_TRUE(iniettata.trovata);
    EXPECT_TRUE(iniettata.cliente.classeAttr.isEmpty());
    QSqlQuery conti(dbProva->db());
    ASSERT_TRUE(conti.exec(QStringLiteral("SELECT COUNT(*) FROM PianoConti")) && conti.next());
    EXPECT_EQ(conti.value(0).toInt(), 7);
}

// A read that cannot be made throws the error the window reports.
TEST_P(ClienteDemo, UnaLetturaImpossibileSollevaLErrore) {
    shell::globali().ggGestConn = nullptr;
    EXPECT_THROW(quote_header::LeggiTestataDecodificata(2024, 1, QString()), ErroreEsecuzione);
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(ClienteDemo);

} // namespace
