// The pricing of level rows on the demo company, on both engines: price-list prices by the article's
// price-sharing rule, prices shared with sibling level rows and carried to them, promotion notices, the base
// price list and the availability panel.
#include <QDate>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

#include "DialoghiScriptati.h"
#include "Globali.h"
#include "LivelliDiProva.h"
#include "PrezziLivelliElenco.h"
#include "PrezziLivelliMatrice.h"
#include "ProgrammaDiProva.h"

namespace {

namespace CampoLivelli = levels::CampoLivelli;
namespace DatoLivelli = levels::DatoLivelli;
namespace DidascaliaLivelli = levels::DidascaliaLivelli;

using levels::Cella;
using levels::PrezzoMancante;

// The code that fills a level column when there is no level. A price valid for the whole article
// has it in both columns, a price by size in the second only.
const QString Nessuno = QString::fromUtf8("~ç~");

// The demo company with a garment in sizes (group TAG: S, M, L, XL) and colours (group COL: BLU, ROS), priced in
// list "01" without levels (10), by size (S 11, M 12) and by size and colour (S-BLU 13, S-ROS 14, M-BLU 15);
// quote 2024/99, row 1, edited in the level windows.
class PrezziLivelliDb : public ProvaDittaDemo {
protected:
    // The base SetUp may skip the test or fail, and that ends only the base function, hence the
    // check before the first insert.
    void SetUp() override {
        ProvaDittaDemo::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        primo.menu.ImpostaParametro("Mag.GesTaglie", "S");
        Inserisci("LivGruppi", {{"LivGruppo", "COL"}, {"Descrizione", "Colori"}});
        int ordine = 0;
        for (const char* colore : {"BLU", "ROS"}) {
            Inserisci("Livelli", {{"Livello", colore}, {"Descrizione", colore}});
            Inserisci("LivComp", {{"LivGruppo", "COL"}, {"Livello", colore}, {"Ordine", ++ordine}});
        }
        // The six prices are all different, so a result tells which row answered. The gaps matter
        // as well: L has no price here, and M / ROS has none of its own.
        Prezzo("01", Nessuno, Nessuno, 10);
        Prezzo("01", "S", Nessuno, 11);
        Prezzo("01", "M", Nessuno, 12);
        Prezzo("01", "S", "BLU", 13);
        Prezzo("01", "S", "ROS", 14);
        Prezzo("01", "M", "BLU", 15);

        ValoriPreventivo(righe.valori);
        righe.valori.osLivGruppo1 = "TAG";
        righe.valori.osLivGruppo2 = "COL";
        righe.valori.osIntest = "01-02-000001";
        membri.oiAnnoMag = 2024;
        membri.osArticolo = "MAG-T";
        membri.osUm = "PZ";
        membri.odPercIva = 22;
        // The boxes hold the same key, 2024/99/1, under which RigaLivello stores the rows, so that
        // the edited row and its siblings belong together.
        ctl.T(CampoLivelli::Articolo, "MAG-T");
        ctl.T(CampoLivelli::Anno, "2024");
        ctl.T(CampoLivelli::NumRif, "99");
        ctl.T(CampoLivelli::RigLiv, "1");
        ctl.T(CampoLivelli::Intest, "01-02-000001");
        ctl.T(CampoLivelli::Um, "PZ");
        ctl.T(CampoLivelli::FatCon, "1");
    }

    // Adds a price valid from the start of 2024. The lire price is a plain 2000 times the other,
    // 20000 for 10, so the two cannot be confused in an expected value.
    void Prezzo(const QString& listino, const QString& l1, const QString& l2, double prezzo) {
        Inserisci("ArtListini", {{"Articolo", "MAG-T"},
                                 {"Listino", listino},
                                 {"Livello1", l1},
                                 {"Livello2", l2},
                                 {"DataInizio", QDate(2024, 1, 1)},
                                 {"Prezzo", prezzo},
                                 {"PrezzoLire", prezzo * 2000},
                                 {"ScoSomSost", "0"},
                                 {"Sconto", ""}});
    }
    // Stores a sibling row straight in the table, with no discount and a total of quantity by
    // price. An invalid stato leaves the column out of the insert.
    void RigaLivello(const QString& l1, const QString& l2, double qta, double prezzo, const QVariant& stato = {}) {
        schema::ValoriRiga v{
            {"Anno", 2024},   {"NumRif", 99}, {"RigLiv", 1}, {"Livello1", l1},        {"Livello2", l2},
            {"UM", "PZ"},     {"FatCon", 1},  {"Qta", qta},  {"ValUnitario", prezzo}, {"ValTotale", qta * prezzo},
            {"ScontoTot", ""}};
        if (stato.isValid())
            v.append({"StatoRiga", stato});
        Inserisci("QuotixLivApp", v);
    }
    // Livello1-Livello2|ValUnitario|ScontoTot|ValTotale of the quote row's level rows, in key order.
    QStringList Righe() const {
        // Reads the table and not the model, so the tests compare what was really written. A row
        // of 2 pieces at 12 less 10% reads "S-BLU|12|10|21.6".
        QSqlQuery q(dbProva->db());
        EXPECT_TRUE(q.exec("SELECT Livello1, Livello2, ValUnitario, ScontoTot, ValTotale FROM QuotixLivApp"
                           " WHERE Anno = 2024 AND NumRif = 99 AND RigLiv = 1 ORDER BY Livello1, Livello2"));
        QStringList righe;
        while (q.next())
            righe << q.value(0).toString() + "-" + q.value(1).toString() + "|" + q.value(2).toString() + "|" +
                         q.value(3).toString() + "|" + q.value(4).toString();
        return righe;
    }
    // Fills the two level boxes of the edited row, from which the list's search takes its levels.
    void Livelli(const QString& l1, const QString& l2) {
        ctl.T(CampoLivelli::Livello1, l1);
        ctl.T(CampoLivelli::Livello2, l2);
    }

    DialoghiDiProva dialoghi;
    RigheDiProva righe;
    MembriLivelli membri;
    ControlliDiProva ctl;
    // Plays the part of the list's rows: a test sets the state of the edited row and its stored
    // quantity, and counts how often the list was repositioned.
    ElencoDiProva elenco;
};

// Only list prices are at work here, since no level row is stored. Rule 0 takes the price without
// levels, rule 1 the one of the first level, rule 2 the one of both.
TEST_P(PrezziLivelliDb, IlListinoDaIlPrezzoSecondoLaRegolaDellArticolo) {
    struct Caso {
        const char* regola;
        const char* l1;
        const char* l2;
        const char* atteso;
    };
    // There is no falling back to a more general price: L under rule 1 and M / ROS under rule 2
    // give "0,00" although the article has a price of 10. Codes match in any case. With a level
    // still empty the result is an empty string, not a zero price.
    const Caso casi[] = {
        {"0", "S", "BLU", "10,00"}, {"0", "M", "ROS", "10,00"}, {"1", "S", "BLU", "11,00"},
        {"1", "M", "ROS", "12,00"}, {"1", "L", "BLU", "0,00"},  {"2", "S", "ROS", "14,00"},
        {"2", "m", "blu", "15,00"}, {"2", "M", "ROS", "0,00"},  {"2", "S", "", ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.regola) + " " + c.l1 + "-" + c.l2);
        righe.valori.osFlagLivLis = c.regola;
        // A new object for every case, because a price remembered under rule 0 would answer in the
        // next one.
        levels::PrezziLivelliElenco lista(righe, membri, ctl, elenco);
        Livelli(c.l1, c.l2);
        EXPECT_EQ(lista.CercaListino().toString(), c.atteso);
        EXPECT_EQ(ctl.T(CampoLivelli::PrezzoUnitario), c.atteso);
        EXPECT_EQ(lista.miPrezzoDaAltri, 0);
        // Only under rule 0 is one price good for the whole quote row, so only there is it worth
        // remembering.
        const bool ricordato = QString(c.regola) == "0";
        EXPECT_EQ(lista.mvPrezzoUnico.has_value(), ricordato);
    }
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
}

// Where the rule lets rows share a price, one already given to a sibling comes before the price
// list: 20 from a sibling wins over 10 from the list. miPrezzoDaAltri tells which of the two
// sources was used.
TEST_P(PrezziLivelliDb, UnPrezzoCondivisoVieneDaUnaRigaSorella) {
    struct Caso {
        const char* nome;
        const char* regola;
        int stato; // of the rows controller: 1 a stored row, 2 a new one
        QList<std::tuple<const char*, const char*, double>> sorelle;
        const char* l1;
        const char* l2;
        const char* atteso;
        int daAltri;
    };
    // Rule 0 accepts any sibling with a price other than 0; rule 1 wants the same first level, so
    // M / ROS takes 30 from M / BLU and ignores the 20 of S / BLU. A stored row is itself in the
    // table and must be left out: S / BLU alone falls back to the list's 11, but takes 25 once S /
    // ROS exists. Rule 2 goes to the list even with a sibling at 20.
    const Caso casi[] = {
        {"regola 0: una sorella qualsiasi", "0", 2, {{"S", "BLU", 20}, {"M", "BLU", 20}}, "M", "ROS", "20,00", 1},
        {"regola 0: un prezzo 0 non conta", "0", 2, {{"S", "BLU", 0}}, "M", "ROS", "10,00", 0},
        {"regola 0: nessuna riga di livello", "0", 2, {}, "S", "BLU", "10,00", 0},
        {"regola 1: la sorella dello stesso livello 1",
         "1",
         2,
         {{"S", "BLU", 20}, {"M", "BLU", 30}},
         "M",
         "ROS",
         "30,00",
         1},
        {"regola 1: nessuna sorella di quel livello 1", "1", 2, {{"S", "BLU", 20}}, "M", "ROS", "12,00", 0},
        {"regola 1: la riga modificata non e' sorella di se stessa",
         "1",
         1,
         {{"S", "BLU", 20}},
         "S",
         "BLU",
         "11,00",
         0},
        {"regola 1: riga memorizzata, sorella di altro livello 2",
         "1",
         1,
         {{"S", "BLU", 20}, {"S", "ROS", 25}},
         "S",
         "BLU",
         "25,00",
         1},
        {"regola 2: mai dalle sorelle", "2", 2, {{"S", "BLU", 20}}, "S", "ROS", "14,00", 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        dbProva->Esegui("DELETE FROM QuotixLivApp");
        for (const auto& [l1, l2, prezzo] : c.sorelle)
            RigaLivello(l1, l2, 1, prezzo);
        righe.valori.osFlagLivLis = c.regola;
        // State 1 makes the search leave out the row with the edited levels; with 2 the edited row
        // is not in the table yet.
        elenco.stato = c.stato;
        levels::PrezziLivelliElenco lista(righe, membri, ctl, elenco);
        Livelli(c.l1, c.l2);
        EXPECT_EQ(lista.CercaListino().toString(), c.atteso);
        EXPECT_EQ(ctl.T(CampoLivelli::PrezzoUnitario), c.atteso);
        EXPECT_EQ(lista.miPrezzoDaAltri, c.daAltri);
    }
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
}

TEST_P(PrezziLivelliDb, IlPrezzoUnicoRicordatoNonRileggeIlDatabase) {
    righe.valori.osFlagLivLis = "0";
    levels::PrezziLivelliElenco lista(righe, membri, ctl, elenco);
    Livelli("S", "BLU");
    lista.CercaListino();
    ASSERT_TRUE(lista.mvPrezzoUnico.has_value());
    EXPECT_DOUBLE_EQ(*lista.mvPrezzoUnico, 10);
    // Even a price list gone meanwhile does not matter: the remembered price answers.
    dbProva->Esegui("DELETE FROM ArtListini");
    Livelli("M", "ROS");
    EXPECT_EQ(lista.CercaListino().toString(), "10,00");
    // The remembered price counts as coming from the other rows, even though no level row is
    // stored in this test.
    EXPECT_EQ(lista.miPrezzoDaAltri, 1);
    // A remembered 0 is a price as well.
    lista.mvPrezzoUnico = 0.0;
    // What counts is that the optional has a value, not that the value differs from zero;
    // otherwise a price of 0 would send the search back to the emptied list.
    EXPECT_EQ(lista.CercaListino().toString(), "0,00");
    EXPECT_EQ(lista.miPrezzoDaAltri, 1);
}

// The edited row is an S brought to price 12, with a total discount of 10. AggPrezziAltri carries
// them to the siblings the rule allows and works out their totals again.
TEST_P(PrezziLivelliDb, ModificarePrezzoOScontoLiPortaAlleRigheSorelle) {
    struct Caso {
        const char* nome;
        const char* regola;
        bool scontoVariato;
        QStringList attese;
    };
    // Under rule 0 the change reaches both sizes: M / BLU becomes 1 x 12 less 10% = 10.8. Under
    // rule 1 the price goes to the S rows only, and M / BLU keeps 20 and takes just the discount,
    // if that changed: 20 less 10% = 18. Rule 2 does nothing for a price change alone. M / ROS, in
    // state "E", is left as it was in every case.
    const Caso casi[] = {
        {"regola 0", "0", false, {"M-BLU|12|10|10.8", "M-ROS|20||60", "S-BLU|12|10|21.6", "S-ROS|12|10|0"}},
        {"regola 1, solo il prezzo", "1", false, {"M-BLU|20||20", "M-ROS|20||60", "S-BLU|12|10|21.6", "S-ROS|12|10|0"}},
        {"regola 1, anche lo sconto",
         "1",
         true,
         {"M-BLU|20|10|18", "M-ROS|20||60", "S-BLU|12|10|21.6", "S-ROS|12|10|0"}},
        {"regola 2, solo il prezzo: nulla",
         "2",
         false,
         {"M-BLU|20||20", "M-ROS|20||60", "S-BLU|10||20", "S-ROS|10||0"}},
        {"regola 2, anche lo sconto",
         "2",
         true,
         {"M-BLU|20|10|18", "M-ROS|20||60", "S-BLU|12|10|21.6", "S-ROS|12|10|0"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        dbProva->Esegui("DELETE FROM QuotixLivApp");
        RigaLivello("S", "BLU", 2, 10);
        RigaLivello("S", "ROS", 0, 10);
        RigaLivello("M", "BLU", 1, 20);
        RigaLivello("M", "ROS", 3, 20, "E");
        righe.valori.osFlagLivLis = c.regola;
        // The members outlive a case, so the discount written by the previous one has to go before
        // it is checked again.
        membri.osDetScontoTot.clear();
        elenco.riposizionamenti = 0;
        levels::PrezziLivelliElenco lista(righe, membri, ctl, elenco);
        ctl.T(CampoLivelli::ScontoTot, "10");
        lista.MostraScontoTot(false);
        // Without this flag AggPrezziAltri leaves the siblings alone, as the loading test below
        // shows.
        lista.mbFormCaricata = true;
        // The new price, the first level it was given to and the two flags saying what changed are
        // the input of the update; in normal use the editing of the row provides them.
        lista.mdPrezzoAgg = 12;
        lista.msLivello1Agg = "S";
        lista.mbPrezzoVariato = true;
        lista.mbScontoVariato = c.scontoVariato;
        lista.AggPrezziAltri();
        EXPECT_EQ(Righe(), c.attese);
        // Whether an update is due at all. If it is, the discount is copied to the quote row's
        // members and the list is repositioned exactly once; if not, neither happens.
        const bool fatto = QString(c.regola) != "2" || c.scontoVariato;
        EXPECT_EQ(membri.osDetScontoTot, fatto ? "10" : "");
        EXPECT_EQ(elenco.riposizionamenti, fatto ? 1 : 0);
        EXPECT_EQ(lista.mvPrezzoUnico.has_value(), QString(c.regola) == "0");
        EXPECT_TRUE(lista.mbOperAbil);
    }
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
}

// The same call with mbFormCaricata left at its initial value: a price that changes while the form
// is being filled is not an edit, so it must neither touch the stored rows nor be remembered.
TEST_P(PrezziLivelliDb, DuranteIlCaricamentoLeRigheSorelleNonCambiano) {
    RigaLivello("S", "BLU", 2, 10);
    righe.valori.osFlagLivLis = "0";
    levels::PrezziLivelliElenco lista(righe, membri, ctl, elenco);
    lista.mdPrezzoAgg = 12;
    lista.mbPrezzoVariato = true;
    lista.AggPrezziAltri();
    EXPECT_EQ(Righe(), QStringList{"S-BLU|10||20"});
    EXPECT_FALSE(lista.mvPrezzoUnico.has_value());
}

// A failure in the middle of the update rolls every sibling back, and the single price the update remembered
// inside the transaction is forgotten with it.
TEST_P(PrezziLivelliDb, UnGuastoNelRiportoAnnullaTuttoEDimenticaIlPrezzoUnico) {
    // The fault hits only the ROS row. S / BLU is accepted by the database, so finding it still at
    // 10 afterwards proves the rollback and not just a refused statement.
    RigaLivello("S", "BLU", 2, 10);
    RigaLivello("S", "ROS", 1, 10);
    IniettaGuasto(*dbProva, "QuotixLivApp", "UPDATE", "NEW.Livello2 = 'ROS'");
    righe.valori.osFlagLivLis = "0";
    // A value other than the 10 typed below, so that a discount copied in spite of the failure
    // would be noticed.
    membri.osDetScontoTot = "5";
    levels::PrezziLivelliElenco lista(righe, membri, ctl, elenco);
    // The price from before the edit. Had the 12 tried in the update stayed remembered, later rows
    // would be given a price that no stored row has.
    lista.mvPrezzoUnico = 10.0;
    lista.mbFormCaricata = true;
    lista.mdPrezzoAgg = 12;
    lista.mbPrezzoVariato = true;
    ctl.T(CampoLivelli::ScontoTot, "10");
    lista.MostraScontoTot(false);
    lista.AggPrezziAltri();
    EXPECT_EQ(Righe(), QStringList({"S-BLU|10||20", "S-ROS|10||10"}));
    ASSERT_TRUE(lista.mvPrezzoUnico.has_value());
    EXPECT_DOUBLE_EQ(*lista.mvPrezzoUnico, 10);
    EXPECT_EQ(membri.osDetScontoTot, "5");
    // Operations must be enabled again after a failure too, otherwise the window would remain
    // blocked.
    EXPECT_TRUE(lista.mbOperAbil);
    EXPECT_EQ(elenco.riposizionamenti, 0);
    ASSERT_EQ(dialoghi->mostrati().size(), 1);
    EXPECT_TRUE(dialoghi->mostrati()[0].testo.startsWith("Errore(")) << dialoghi->mostrati()[0].testo.toStdString();
    // The connection is usable again: a later update goes through.
    dbProva->Esegui(dbProva->motore() == Motore::SQLite ? "DROP TRIGGER guasto_QuotixLivApp_UPDATE"
                                                        : "DROP TRIGGER guasto_QuotixLivApp_UPDATE ON QuotixLivApp");
    // Called again on the same object with nothing set anew: the failed attempt kept the new price
    // and its flag, so the retry does the whole update. S / ROS, 1 piece at 12 less 10%, comes to
    // 10.8.
    lista.AggPrezziAltri();
    EXPECT_EQ(Righe(), QStringList({"S-BLU|12|10|21.6", "S-ROS|12|10|10.8"}));
}

TEST_P(PrezziLivelliDb, AvvisiDiPrezzoInPromozione) {
    // Only S / BLU is in promotion, at 9 instead of its list price of 13; M / BLU stays at 15 and
    // serves as the counter-example.
    Inserisci("ArtLisPromozioni", {{"Articolo", "MAG-T"},
                                   {"Listino", "01"},
                                   {"Livello1", "S"},
                                   {"Livello2", "BLU"},
                                   {"DataInizioProm", QDate(2024, 5, 1)},
                                   {"DataFineProm", QDate(2024, 5, 31)},
                                   {"ScontoClie", "N"},
                                   {"PrezzoProm", 9},
                                   {"PrezzoLireProm", 18000},
                                   {"MessProm", "N"},
                                   {"Descrizione", "Maggio"}});
    righe.valori.osFlagLivLis = "2";
    struct Caso {
        const char* l1;
        const char* l2;
        const char* modoRiga; // the row's price-list discount mode ("P": a promotion row)
        const char* prezzo;
        const char* avviso;
    };
    // A notice appears when price and row disagree: a promotional price on an ordinary row, or an
    // ordinary price on a promotion row. When they agree nothing is shown, and a lower-case "p"
    // marks a promotion row as well. The price found does not depend on the mode.
    const Caso casi[] = {
        {"S", "BLU", "0", "9,00", "Attenzione: articolo con prezzo IN PROMOZIONE"},
        {"S", "BLU", "p", "9,00", ""},
        {"M", "BLU", "P", "15,00", "Attenzione: articolo con prezzo NON in promozione"},
        {"M", "BLU", "0", "15,00", ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.l1) + "-" + c.l2 + " " + c.modoRiga);
        dialoghi->Azzera();
        levels::PrezziLivelliElenco lista(righe, membri, ctl, elenco);
        lista.memoria.osArtLisModSconto = c.modoRiga;
        Livelli(c.l1, c.l2);
        EXPECT_EQ(lista.CercaListino().toString(), c.prezzo);
        // Joining the texts turns no message into an empty string and would also show up a second
        // message.
        EXPECT_EQ(dialoghi->testi().join("|"), c.avviso);
    }
    // The matrix tells nothing.
    dialoghi->Azzera();
    // Cell (1,1) is S / BLU, the promotional price again, so the silence is not for want of
    // something to report.
    membri.osLiv1VertOriz = "O";
    levels::PrezziLivelliMatrice matrice(righe, membri, ctl);
    matrice.PreparaCelle({"S", "M"}, {"BLU", "ROS"});
    EXPECT_DOUBLE_EQ(matrice.CercaListino(1, 1).toDouble(), 9);
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
}

TEST_P(PrezziLivelliDb, IlListinoBaseSoloQuandoIlListinoDelPreventivoDaZero) {
    // List "02" has no price for the article, so the search in the quote's own list gives 0, the
    // condition for turning to the base list.
    righe.valori.osListino = "02";
    righe.valori.osListBase = "01";
    righe.valori.osListBaseIvato = "N";
    righe.valori.osFlagLivLis = "2";
    for (bool base : {false, true}) {
        SCOPED_TRACE(base);
        righe.valori.obCercaListBase = base;
        levels::PrezziLivelliElenco lista(righe, membri, ctl, elenco);
        Livelli("S", "ROS");
        EXPECT_EQ(lista.CercaListino().toString(), base ? "14,00" : "0,00");
    }
    // The base list with VAT-inclusive prices in a quote without VAT: the VAT comes off.
    Inserisci("Listini", {{"Listino", "IVA"}, {"Descrizione", "Ivato"}, {"Moneta", "Euro"}, {"Ivato", "S"}});
    // 12.20 with 22% VAT included is 12.20 / 1.22 = 10.00 without it.
    Prezzo("IVA", "S", "ROS", 12.2);
    righe.valori.osListBase = "IVA";
    righe.valori.osListBaseIvato = "S";
    // The last turn of the loop left obCercaListBase true and S / ROS in the level boxes; this
    // search depends on both.
    levels::PrezziLivelliElenco lista(righe, membri, ctl, elenco);
    EXPECT_EQ(lista.CercaListino().toString(), "10,00");
}

// The matrix keeps a shared price where its rule can find it: in msPrezzoUnico for the whole
// matrix under rule 0, in row 0 of the size's column under rule 1, nowhere under rule 2.
TEST_P(PrezziLivelliDb, LaMatricePrendeEDivideIPrezziPerCella) {
    membri.osLiv1VertOriz = "O"; // sizes across, colours down
    struct Caso {
        const char* regola;
        Cella cella;
        bool noPrz;
        double atteso;
        const char* prezzoCella;
        const char* unico;
        const char* slot; // msPrezzo(c, 0) of the cell's column
    };
    levels::PrezziLivelliMatrice matrice(righe, membri, ctl);
    // Cell (1,2) is S / ROS, 14 under rule 2. L in column 3 has no price under either rule: the
    // search returns 0, the cell is left blank and nothing is shared. Under rule 0 the single
    // price is kept as plain "10", while the cell shows "10,00".
    const Caso casi[] = {
        {"2", {1, 2}, false, 14, "14,00", "", ""},      {"2", {3, 1}, false, 0, "", "", ""},
        {"1", {1, 1}, false, 11, "11,00", "", "11,00"}, {"1", {3, 1}, false, 0, "", "", ""},
        {"0", {2, 2}, false, 10, "10,00", "10", ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.regola) + " " + std::to_string(c.cella.c) + "," + std::to_string(c.cella.c2));
        righe.valori.osFlagLivLis = c.regola;
        // One matrix serves all the cases, so the cells are prepared again after each change of
        // rule; shared prices left by the case before would spoil the checks.
        matrice.PreparaCelle({"S", "M", "L"}, {"BLU", "ROS"});
        EXPECT_DOUBLE_EQ(matrice.CercaListino(c.cella.c, c.cella.c2, c.noPrz).toDouble(), c.atteso);
        EXPECT_EQ(matrice.msPrezzo[c.cella.c][c.cella.c2], c.prezzoCella);
        EXPECT_EQ(matrice.msPrezzoUnico, *c.unico ? QString(c.unico) : PrezzoMancante);
        EXPECT_EQ(matrice.msPrezzo[c.cella.c][0], *c.slot ? QString(c.slot) : PrezzoMancante);
    }
    // Rule 1: the second cell of a size takes the size's price without a search, unless asked afresh.
    righe.valori.osFlagLivLis = "1";
    matrice.PreparaCelle({"S", "M", "L"}, {"BLU", "ROS"});
    matrice.CercaListino(1, 1);
    // 8,00 is in no price list, so getting 8 proves that the column's shared price answered. With
    // the third argument true the search goes back to the list and finds 11.
    matrice.msPrezzo[1][0] = "8,00";
    EXPECT_DOUBLE_EQ(matrice.CercaListino(1, 2).toDouble(), 8);
    EXPECT_DOUBLE_EQ(matrice.CercaListino(1, 2, true).toDouble(), 11);
    // -1 prices the current cell, whatever the second argument.
    matrice.miC = 2;
    matrice.miC2 = 2;
    EXPECT_DOUBLE_EQ(matrice.CercaListino(-1, 77, true).toDouble(), 12);
    EXPECT_EQ(matrice.msPrezzo[2][2], "12,00");
    // A one-group article searches with the second level "~ç~".
    righe.valori.osFlagLivLis = "2";
    // With no second group the search must use the placeholder as second level, or the price of 16
    // stored that way for L would not be found.
    righe.valori.osLivGruppo2.clear();
    Prezzo("01", "L", Nessuno, 16);
    matrice.PreparaCelle({"S", "M", "L"}, {});
    EXPECT_DOUBLE_EQ(matrice.CercaListino(3, 1).toDouble(), 16);
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
}

// Stock is the initial quantity plus receipts less issues; availability adds what is ordered from
// suppliers and takes off what is committed to customers.
TEST_P(PrezziLivelliDb, DisponibilitaEGiacenzaDeiLivelli) {
    const auto progressivo = [&](const QString& mag, const QString& l1, const QString& l2, double ini, double car,
                                 double sca, double ord, double imp) {
        Inserisci("ArticoliProg", {{"Anno", 2024},
                                   {"Articolo", "MAG-T"},
                                   {"Magazzino", mag},
                                   {"Livello1", l1},
                                   {"Livello2", l2},
                                   {"QtaIniziale", ini},
                                   {"QtaCarico", car},
                                   {"QtaSCarico", sca},
                                   {"QtaOrdFor", ord},
                                   {"QtaImpCli", imp}});
    };
    // SEDE alone has 2 + 5 - 10 = -3 in stock and -3 + 4 - 1 = 0 available. DEP adds 1 to both, so
    // over the two warehouses the figures are -2 and 1.
    progressivo("SEDE", "S", "BLU", 2, 5, 10, 4, 1);
    progressivo("DEP", "S", "BLU", 1, 0, 0, 0, 0);
    progressivo("SEDE", "M", Nessuno, 7, 0, 0, 0, 0);
    struct Caso {
        const char* nome;
        qint16 anno;
        const char* magazzino;
        const char* segnala;
        const char* l1;
        QString l2;
        const char* disponibilita;
        const char* giacenza;
        bool avviso;
    };
    // The warning looks at stock, not availability: SEDE has 0 available and still warns for its
    // -3. It appears for "S", in either case, and for "B". Levels without movements show "0",
    // whereas a missing year or level leaves both figures blank, since there is nothing to look
    // up.
    const Caso casi[] = {
        {"tutti i magazzini", 2024, "", "S", "S", "BLU", "1", "-2", true},
        {"un magazzino, avviso in minuscolo", 2024, "SEDE", "s", "S", "BLU", "0", "-3", true},
        {"nessun avviso chiesto", 2024, "SEDE", "", "S", "BLU", "0", "-3", false},
        {"avviso B", 2024, "SEDE", "B", "S", "BLU", "0", "-3", true},
        {"un solo gruppo", 2024, "", "S", "M", Nessuno, "7", "7", false},
        {"nessun movimento", 2024, "", "S", "L", "ROS", "0", "0", false},
        {"senza anno", 0, "", "S", "S", "BLU", "", "", false},
        {"un livello vuoto", 2024, "", "S", "S", "", "", "", false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        membri.oiAnnoMag = c.anno;
        righe.valori.osMagazzino = c.magazzino;
        righe.valori.osSegnalGiac = c.segnala;
        levels::PrezziLivelliElenco lista(righe, membri, ctl, elenco);
        Livelli(c.l1, c.l2);
        ctl.label1(DidascaliaLivelli::GiacenzaNegativa)->setHidden(c.avviso); // the opposite of what is expected
        lista.MostraDispGiac();
        EXPECT_EQ(ctl.L(DatoLivelli::Disponibilita), c.disponibilita);
        EXPECT_EQ(ctl.L(DatoLivelli::Giacenza), c.giacenza);
        // isHidden reports what was asked of the label itself; isVisible would also depend on the
        // parent window being shown.
        EXPECT_EQ(!ctl.label1(DidascaliaLivelli::GiacenzaNegativa)->isHidden(), c.avviso);
    }
    // The matrix asks only for the stock year: its level boxes always hold a code.
    membri.oiAnnoMag = 2024;
    // An empty warehouse means the sum over them all, hence -2 and not the -3 of SEDE.
    righe.valori.osMagazzino.clear();
    levels::PrezziLivelliMatrice matrice(righe, membri, ctl);
    Livelli("S", "BLU");
    matrice.MostraDispGiac();
    EXPECT_EQ(ctl.L(DatoLivelli::Giacenza), "-2");
}

// The quantity discount of a level row is the one of the whole quote row: sought on the total quantity of its
// level rows, with the edited one counted at its typed quantity.
TEST_P(PrezziLivelliDb, LoScontoQuantitaSiCercaSullaQuantitaTotaleDellaRiga) {
    // A 5% discount for the article from 10 pieces on. Apart from Articolo the key columns hold
    // placeholders, and the row is still found for the quote's customer. The 20 is the commission
    // reduction that goes with the discount.
    Inserisci("ScoQua", {{"Articolo", "MAG-T"},
                         {"Gruppo", QString::fromUtf8("~ç")},
                         {"Mastro", QString::fromUtf8("~ç")},
                         {"Conto", Nessuno},
                         {"Tipo", "~"},
                         {"Categoria", Nessuno},
                         {"ArtGruppo", Nessuno},
                         {"ArtsottoGru", Nessuno},
                         {"DaQuantita", 10.0},
                         {"Sconto", "5"},
                         {"Prezzo", 0.0},
                         {"PrezzoLire", 0.0},
                         {"ScoTabSost", "N"},
                         {"ScoCliSost", "N"},
                         {"PercRidProvv", 20.0}});
    membri.osDetScontoArt = "2";
    membri.osDetScontoClie = "3";
    struct Caso {
        const char* nome;
        const char* promozione;
        // The stored 4 is taken out of the row's total of 10 before the typed quantity is added,
        // so the edited row is not counted twice.
        const char* digitata; // the edited stored row had 4 of the quote row's 10
        const char* qtaSconto;
        const char* totale;
        const char* importo;
        double ridProvvQta;
    };
    // Typing 6 gives 10 - 4 + 6 = 12, which reaches the threshold: the 5 takes the place of the
    // article's 2 after the customer's 3, and 600 x 0.97 x 0.95 = 552.90. Typing 2 gives 8, so the
    // article's discount stays: 200 x 0.98 x 0.97 = 190.12. A promotion row gets no discount at
    // all.
    const Caso casi[] = {
        {"totale 12: lo sconto quantita' sostituisce quello dell'articolo", "", "6", "5", "3+5", "552,90", 20},
        {"totale 8: nessuno sconto quantita'", "", "2", "", "2+3", "190,12", 0},
        {"riga in promozione: nessuno sconto", "S", "6", "", "", "600,00", 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        membri.osPromozione = c.promozione;
        // The quantity discount and its commission reduction are written to the members, so both
        // are cleared lest a case pass on what the one before left.
        membri.osDetScontoQta.clear();
        membri.odPercRidProvvQta = 0;
        elenco.stato = 1;
        elenco.qtaMemorizzata = 4.0;
        levels::PrezziLivelliElenco lista(righe, membri, ctl, elenco);
        lista.AzzMemSconti(false);
        lista.miQtaTotAbil = 1;
        ctl.L(DatoLivelli::QtaTotale, "10");
        ctl.T(CampoLivelli::Quantita, c.digitata);
        ctl.T(CampoLivelli::PrezzoUnitario, "100");
        lista.ElaboraSconti(true, true);
        EXPECT_EQ(ctl.T(CampoLivelli::ScontoQta), c.qtaSconto);
        EXPECT_EQ(membri.osDetScontoQta, c.qtaSconto);
        EXPECT_EQ(ctl.T(CampoLivelli::ScontoTot), c.totale);
        EXPECT_EQ(ctl.T(CampoLivelli::Importo), c.importo);
        EXPECT_DOUBLE_EQ(membri.odPercRidProvvQta, c.ridProvvQta);
    }
    // The matrix counts every cell.
    membri.osPromozione.clear();
    membri.osLiv1VertOriz = "O";
    levels::PrezziLivelliMatrice matrice(righe, membri, ctl);
    matrice.PreparaCelle({"S", "M"}, {"BLU"});
    matrice.AzzMemSconti(false);
    matrice.miQtaTotAbil = 1;
    // 4 + 8 = 12 passes the threshold, though neither cell does so by itself. The matrix has every
    // quantity in its cells, so there is no stored one to take off.
    ctl.Q(1, "4");
    ctl.Q(2, "8");
    matrice.ElaboraSconti(false, true);
    EXPECT_EQ(ctl.T(CampoLivelli::ScontoTot), "3+5");
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
}

// Instantiates the fixture for the two engines; without it the TEST_P cases above would not be
// run.
QUOTIX_SU_ENTRAMBI_I_MOTORI(PrezziLivelliDb);

} // namespace
