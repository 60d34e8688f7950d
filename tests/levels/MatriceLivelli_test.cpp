// The level matrix window's model without the window: key moves and cell numbering, the levels and stored level
// rows laid on the two axes, and the save, on both engines.
#include <QSqlQuery>
#include <gtest/gtest.h>

#include "DialoghiScriptati.h"
#include "Globali.h"
#include "LivelliDiProva.h"
#include "MatriceLivelli.h"
#include "ProgrammaDiProva.h"

namespace {

namespace CampoLivelli = levels::CampoLivelli;

using levels::MatriceLivelli;
using levels::MossaCella;
using levels::MuoviCella;

// The code kept in Livello2 when an article has one level group only: the expected rows of the
// save test end in it, as in "M-~ç~ 1|0|".
const QString Nessuno = QString::fromUtf8("~ç~");

// MuoviCella works from its arguments alone, so this table needs neither a database nor a model. A
// new kind of move can be covered by adding a row here.
TEST(MuoviCella, LeMosseDeiTastiGiranoAgliEstremi) {
    struct Caso {
        const char* nome;
        MossaCella mossa;
        // c is the column and c2 the row of the starting cell, both counted from 1 up to colonne
        // and righe.
        int c, c2, colonne, righe;
        // False only for one group laid across, where there is a single row. One group laid down
        // still passes true, with one column and the levels as rows.
        bool asse2;
        // nullopt means the matrix does not handle the key, which is different from a move that
        // ends on the cell it started from.
        std::optional<std::pair<int, int>> atteso;
    };
    using P = std::pair<int, int>;
    // On 4 columns by 3 rows PgDn and PgUp walk along the rows, so (4,2) goes on to (1,3) and
    // (1,2) goes back to (4,1). Giu and Su walk down the columns, so (2,3) goes on to (3,1). Both
    // walks wrap between the last cell (4,3) and the first (1,1).
    const Caso casi[] = {
        {"PgDn in mezzo", MossaCella::Successiva, 2, 2, 4, 3, true, P{3, 2}},
        {"PgDn a fine riga va a capo", MossaCella::Successiva, 4, 2, 4, 3, true, P{1, 3}},
        {"PgDn sull'ultima cella torna alla prima", MossaCella::Successiva, 4, 3, 4, 3, true, P{1, 1}},
        {"PgUp sulla prima cella va all'ultima", MossaCella::Precedente, 1, 1, 4, 3, true, P{4, 3}},
        {"PgUp a inizio riga torna alla riga sopra", MossaCella::Precedente, 1, 2, 4, 3, true, P{4, 1}},
        {"Giu sull'ultima cella torna alla prima", MossaCella::Giu, 4, 3, 4, 3, true, P{1, 1}},
        {"Giu a fondo colonna passa alla colonna dopo", MossaCella::Giu, 2, 3, 4, 3, true, P{3, 1}},
        {"Su sulla prima cella va all'ultima", MossaCella::Su, 1, 1, 4, 3, true, P{4, 3}},
        {"Home", MossaCella::Prima, 3, 2, 4, 3, true, P{1, 1}},
        {"End", MossaCella::Ultima, 1, 1, 4, 3, true, P{4, 3}},
        {"Ctrl+PgUp", MossaCella::InizioRiga, 3, 2, 4, 3, true, P{1, 2}},
        {"Ctrl+PgDn", MossaCella::FineRiga, 2, 2, 4, 3, true, P{4, 2}},
        {"Ctrl+Su", MossaCella::InizioColonna, 3, 3, 4, 3, true, P{3, 1}},
        {"Ctrl+Giu", MossaCella::FineColonna, 3, 1, 4, 3, true, P{3, 3}},
        // One group across: a single row; the vertical keys are not the matrix's.
        {"una riga: Su non gestito", MossaCella::Su, 2, 1, 4, 1, false, std::nullopt},
        {"una riga: Giu non gestito", MossaCella::Giu, 2, 1, 4, 1, false, std::nullopt},
        {"una riga: Ctrl+Su non gestito", MossaCella::InizioColonna, 2, 1, 4, 1, false, std::nullopt},
        {"una riga: Ctrl+Giu non gestito", MossaCella::FineColonna, 2, 1, 4, 1, false, std::nullopt},
        {"una riga: PgDn in fondo torna all'inizio", MossaCella::Successiva, 4, 1, 4, 1, false, P{1, 1}},
        {"una riga: PgUp all'inizio va in fondo", MossaCella::Precedente, 1, 1, 4, 1, false, P{4, 1}},
        // One group down: a single column walked by every key.
        {"una colonna: Giu", MossaCella::Giu, 1, 2, 1, 4, true, P{1, 3}},
        {"una colonna: PgDn", MossaCella::Successiva, 1, 2, 1, 4, true, P{1, 3}},
        {"una colonna: PgDn in fondo", MossaCella::Successiva, 1, 4, 1, 4, true, P{1, 1}},
        {"una colonna: PgUp in cima", MossaCella::Precedente, 1, 1, 1, 4, true, P{1, 4}},
        {"una colonna: Su in cima", MossaCella::Su, 1, 1, 1, 4, true, P{1, 4}},
    };
    // The trace puts the case name in a failure message; without it the failed line would be the
    // same for the whole table.
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        EXPECT_EQ(MuoviCella(k.mossa, k.c, k.c2, k.colonne, k.righe, k.asse2), k.atteso);
    }
}

// A stored level row of quote 2024/99 row 1.
struct Memorizzata {
    QString l1, l2;
    double qta;
    double prezzo;
    QString stato;
    // Left as an invalid QVariant, the processed quantity is not written at all and the column
    // stays null.
    QVariant evasa;
};

// The demo company with its sizes (group TAG: L, M, S, XL in code order) and two colours (group COL: BLU, ROS);
// the matrix edits quote 2024/99, row 1, of the garment MAG-T.
class MatriceLivelliDb : public ProvaDittaDemo {
protected:
    // A skip or a fatal failure in the base SetUp ends only that function, so this one has to look
    // at the outcome itself before it touches the database.
    void SetUp() override {
        ProvaDittaDemo::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        Inserisci("LivGruppi", {{"LivGruppo", "COL"}, {"Descrizione", "Colori"}});
        int ordine = 0;
        // ROS is inserted first and gets Ordine 1, BLU gets 2. The tests still expect BLU before
        // ROS, which shows that the axes follow the level code and not Ordine.
        for (const char* colore : {"ROS", "BLU"}) {
            Inserisci("Livelli", {{"Livello", colore}, {"Descrizione", QString("Colore ") + colore}});
            Inserisci("LivComp", {{"LivGruppo", "COL"}, {"Livello", colore}, {"Ordine", ++ordine}});
        }
        // The general quote values go in first; the groups and the price rule set below must come
        // after them so as not to be overwritten.
        ValoriPreventivo(righe.valori);
        righe.valori.osLivGruppo1 = "TAG";
        righe.valori.osLivGruppo2 = "COL";
        // Under rule "2" a price belongs to one cell, so the price of a stored row shows up in its
        // own cell and nowhere else.
        righe.valori.osFlagLivLis = "2";
        membri.oiAnnoMag = 2024;
        membri.osArticolo = "MAG-T";
        membri.osUm = "PZ";
        membri.odFatCon = 1;
        membri.osLiv1VertOriz = "O";
        ctl.T(CampoLivelli::Articolo, "MAG-T");
        ctl.T(CampoLivelli::Moneta, "Euro");
    }

    // Stores one level row directly, without the model, always under the key 2024/99/1 that Apri
    // opens. The total is quantity by price with no discount: 3 at 12.5 gives 37.5.
    void Memorizza(const Memorizzata& m) {
        schema::ValoriRiga v{{"Anno", 2024},
                             {"NumRif", 99},
                             {"RigLiv", 1},
                             {"Livello1", m.l1},
                             {"Livello2", m.l2},
                             {"UM", "PZ"},
                             {"FatCon", 1},
                             {"Qta", m.qta},
                             {"ValUnitario", m.prezzo},
                             {"ValTotale", m.qta * m.prezzo},
                             {"ScontoTot", ""},
                             {"StatoRiga", m.stato}};
        if (m.evasa.isValid())
            v.append({"QtaEvasa", m.evasa});
        Inserisci("QuotixLivApp", v);
    }

    // Takes ownership of m when one is given, which lets a test pass a derived matrix; otherwise
    // builds a plain one. The key is set before PrepVetLiv, and after it the matrix has its axes
    // and the stored rows in their cells. Changes to righe or membri must be made before the call
    // to count in the layout.
    std::unique_ptr<MatriceLivelli> Apri(MatriceLivelli* m = nullptr) {
        std::unique_ptr<MatriceLivelli> matrice(m ? m : new MatriceLivelli(righe, membri, ctl));
        matrice->ImpostaChiave("2024", "99", "1");
        matrice->PrepVetLiv();
        return matrice;
    }
    // The quantities typed into the cells, by cell number.
    void Scrivi(MatriceLivelli& m, const QMap<int, QString>& qta) {
        // Writes every cell of the matrix, not only those in the map: value() gives an empty
        // string for a missing number. A quantity loaded from a stored row is therefore cleared
        // unless the map repeats it, and several tests rely on that.
        for (int k = 1; k <= m.NumColonne() * m.NumRighe(); ++k)
            ctl.Q(k, qta.value(k));
    }
    // Livello1-Livello2 Qta|ValUnitario|StatoRiga of the quote row's level rows, in key order.
    QStringList Memorizzate() const {
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        QSqlQuery q(dbProva->db());
        // The order by key makes the list independent of the order of the inserts. A processed
        // quantity is added at the end only when it is not null: "S-ROS 2|11|E|2" against "S-ROS
        // 9|1|".
        EXPECT_TRUE(q.exec("SELECT Livello1, Livello2, Qta, ValUnitario, StatoRiga, QtaEvasa FROM QuotixLivApp"
                           " WHERE Anno = 2024 AND NumRif = 99 AND RigLiv = 1 ORDER BY Livello1, Livello2"));
        QStringList righe;
        while (q.next())
            righe << q.value(0).toString() + "-" + q.value(1).toString() + " " + q.value(2).toString() + "|" +
                         q.value(3).toString() + "|" + q.value(4).toString() +
                         (q.value(5).isNull() ? QString() : "|" + q.value(5).toString());
        return righe;
    }

    // Collects the messages the model shows, so a test can read their texts or check that there
    // were none.
    DialoghiDiProva dialoghi;
    RigheDiProva righe;
    MembriLivelli membri;
    ControlliDiProva ctl;
};

TEST_P(MatriceLivelliDb, ILivelliSiDispongonoSuiDueAssiSecondoLOrientamento) {
    struct Caso {
        const char* orientamento;
        const char* gruppo2;
        // totLiv2 counts the levels really on the second axis. With one group across it is 0,
        // although the matrix still has one row of cells.
        int colonne, righe, totLiv2;
        QStringList asse1, asse2;
    };
    // Orientation "O" puts group 1, the sizes, across and group 2 down; "V" swaps them. With a
    // single group the other axis has no levels but keeps a length of 1, giving 4 x 1 or 1 x 4.
    // The lower-case "o" must count as "O".
    const Caso casi[] = {
        {"O", "COL", 4, 2, 2, {"L", "M", "S", "XL"}, {"BLU", "ROS"}},
        {"o", "COL", 4, 2, 2, {"L", "M", "S", "XL"}, {"BLU", "ROS"}},
        {"V", "COL", 2, 4, 4, {"BLU", "ROS"}, {"L", "M", "S", "XL"}},
        {"O", "", 4, 1, 0, {"L", "M", "S", "XL"}, {}},
        {"V", "", 1, 4, 4, {}, {"L", "M", "S", "XL"}},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(std::string(k.orientamento) + " " + k.gruppo2);
        membri.osLiv1VertOriz = k.orientamento;
        righe.valori.osLivGruppo2 = k.gruppo2;
        auto m = Apri();
        EXPECT_FALSE(m->mbCaricamentoFallito);
        EXPECT_EQ(m->NumColonne(), k.colonne);
        EXPECT_EQ(m->NumRighe(), k.righe);
        EXPECT_EQ(m->NumTotLiv(2, false), k.totLiv2);
        // Levels are held from index 1, so the comparison skips element 0.
        EXPECT_EQ(m->msLivello[1].mid(1, k.asse1.size()), k.asse1);
        EXPECT_EQ(m->msLivello[2].mid(1, k.asse2.size()), k.asse2);
        const int asseTaglie = QString(k.orientamento).toUpper() == "O" ? 1 : 2;
        EXPECT_EQ(m->msDescLivello[asseTaglie][1], "Taglia L");
        // A cell without a stored row holds the missing-price marker, which keeps it apart from a
        // cell whose price is zero or was blanked.
        EXPECT_EQ(m->msPrezzo[1][1], levels::PrezzoMancante);
        EXPECT_TRUE(m->msQta[1][1].isEmpty());
    }
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
}

// The number of a cell is (c2 - 1) x columns + c: with 4 columns, column 3 of row 2 is 4 + 3 = 7.
// EleDaInd goes the other way, its second argument choosing the column (1) or the row (2).
TEST_P(MatriceLivelliDb, LaNumerazioneDelleCelleVaPerRighe) {
    auto m = Apri(); // 4 sizes across, 2 colours down
    struct Caso {
        int c, c2, k;
    };
    for (const Caso& k : {Caso{1, 1, 1}, Caso{4, 1, 4}, Caso{1, 2, 5}, Caso{4, 2, 8}, Caso{3, 2, 7}}) {
        SCOPED_TRACE(k.k);
        EXPECT_EQ(m->IndDaEle(k.c, k.c2), k.k);
        EXPECT_EQ(m->EleDaInd(k.k, 1), k.c);
        EXPECT_EQ(m->EleDaInd(k.k, 2), k.c2);
    }
}

TEST_P(MatriceLivelliDb, LeRigheMemorizzateRiempionoLeLoroCelle) {
    // Lower-case codes on purpose: the row must still land in the M / BLU cell.
    Memorizza({"m", "blu", 3, 12.5, "", {}});
    Memorizza({"S", "ROS", 2, 11, "P", 1});
    Memorizza({"XXL", "BLU", 7, 9, "", {}}); // size no longer in the group
    auto m = Apri();
    EXPECT_EQ(m->msQta[2][1], "3");        // M across, BLU down
    EXPECT_EQ(m->msPrezzo[2][1], "12,50"); // rule 2: no sharing
    EXPECT_EQ(m->msImporto[2][1], "37,50");
    EXPECT_EQ(m->msQta[3][2], "2");
    EXPECT_EQ(m->msStatoRiga[3][2], "P");
    EXPECT_EQ(m->msQtaEvasa[3][2], "1");
    EXPECT_EQ(m->msPrezzo[1][1], levels::PrezzoMancante);
    // A row that matches no cell is put aside here instead of being dropped, so that the save can
    // leave it in place.
    ASSERT_EQ(m->mRigheEscluse.size(), 1);
    EXPECT_EQ(m->mRigheEscluse[0].Livello1, "XXL");
    // 3 + 2 + 7 = 12: the saved quantity counts the excluded row too.
    EXPECT_DOUBLE_EQ(m->mdQtaSalvata, 12);
}

// With one group the second level of a stored row is not compared, so the row must find its cell
// whatever the orientation.
TEST_P(MatriceLivelliDb, UnArticoloAUnGruppoAbbinaSoloIlPrimoLivello) {
    righe.valori.osLivGruppo2.clear();
    Memorizza({"M", Nessuno, 4, 10, "", {}});
    for (const char* orientamento : {"O", "V"}) {
        SCOPED_TRACE(orientamento);
        membri.osLiv1VertOriz = orientamento;
        auto m = Apri();
        const bool o = QString(orientamento) == "O";
        // M is the second size: column 2 of the only row when laid across, row 2 of the only
        // column when laid down.
        EXPECT_EQ(o ? m->msQta[2][1] : m->msQta[1][2], "4");
        EXPECT_TRUE(m->mRigheEscluse.isEmpty());
    }
}

TEST_P(MatriceLivelliDb, IlSalvataggioScriveUnaRigaPerCellaPositivaSecondoLOrientamento) {
    struct Caso {
        const char* nome;
        const char* orientamento;
        const char* gruppo2;
        QMap<int, QString> qta;
        QStringList attese;
    };
    // With 4 columns cell 6 is column 2 of row 2, M / ROS; cells 8 and 4, at zero and below, give
    // no row. A cell without a price is saved at 0. In the last case the stored S / ROS row
    // matches by its size alone and lends its price 1 to cell 3, then gives way to a row with the
    // placeholder as second level.
    const Caso casi[] = {
        {"due gruppi, gruppo 1 orizzontale",
         "O",
         "COL",
         {{1, "2"}, {6, "3,5"}, {8, "0"}, {4, "-1"}},
         {"L-BLU 2|0|", "M-ROS 3.5|0|"}},
        // Sizes down, colours across: cell 6 is ROS / S, whose stored row gives it its price.
        {"due gruppi, gruppo 1 verticale", "V", "COL", {{1, "2"}, {6, "3"}}, {"L-BLU 2|0|", "S-ROS 3|1|"}},
        {"un gruppo orizzontale", "O", "", {{2, "1"}, {4, "5"}}, {"M-" + Nessuno + " 1|0|", "XL-" + Nessuno + " 5|0|"}},
        {"un gruppo verticale", "V", "", {{3, "7"}}, {"S-" + Nessuno + " 7|1|"}},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        // The rows saved by the previous case are still there and would be loaded into this one.
        dbProva->Esegui("DELETE FROM QuotixLivApp");
        Memorizza({"S", "ROS", 9, 1, "", {}}); // replaced by the matrix
        membri.osLiv1VertOriz = k.orientamento;
        righe.valori.osLivGruppo2 = k.gruppo2;
        auto m = Apri();
        Scrivi(*m, k.qta);
        EXPECT_TRUE(m->SalvaDati());
        EXPECT_EQ(Memorizzate(), k.attese);
        EXPECT_TRUE(m->mbDatiSalvati);
        EXPECT_FALSE(m->NoDatiMem());
    }
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
}

// Two pieces at 11,00 make 22,00, and 10% off gives 19,80. The test sets price and amount in the
// model itself and checks that the save carries them to the row as they are.
TEST_P(MatriceLivelliDb, IlSalvataggioPortaPrezzoImportoScontoEValoriInLireEdEuro) {
    auto m = Apri();
    Scrivi(*m, {{1, "2"}});
    m->msPrezzo[1][1] = "11,00";
    m->msImporto[1][1] = "19,80";
    ctl.T(CampoLivelli::ScontoTot, "10");
    ctl.T(CampoLivelli::ScontoArt, "10");
    ASSERT_TRUE(m->SalvaDati());
    QSqlQuery q(dbProva->db());
    ASSERT_TRUE(q.exec("SELECT ValUnitario, ValTotale, ValEuro, ValLire, ScontoTot, UM, FatCon, QtaEvasa, RigLivOrig"
                       " FROM QuotixLivApp WHERE Anno = 2024 AND NumRif = 99 AND RigLiv = 1"));
    ASSERT_TRUE(q.next());
    EXPECT_DOUBLE_EQ(q.value(0).toDouble(), 11);
    EXPECT_DOUBLE_EQ(q.value(1).toDouble(), 19.8);
    EXPECT_DOUBLE_EQ(q.value(2).toDouble(), 19.8);
    EXPECT_DOUBLE_EQ(q.value(3).toDouble(), 38338.15); // 19,80 x 1936,27 at the company's Lire decimals
    EXPECT_EQ(q.value(4).toString(), "10");
    EXPECT_EQ(q.value(5).toString(), "PZ");
    EXPECT_DOUBLE_EQ(q.value(6).toDouble(), 1);
    EXPECT_TRUE(q.value(7).isNull());
    EXPECT_EQ(q.value(8).toInt(), 0);
    EXPECT_FALSE(q.next());
    // The discounts reach the quote row's members as part of a successful save; the failure test
    // below checks that a failed one leaves them alone.
    EXPECT_EQ(membri.osDetScontoTot, "10");
    EXPECT_EQ(membri.osDetScontoArt, "10");
    EXPECT_DOUBLE_EQ(m->mdImportoSalvato, 19.8);
}

// The check is on the sum of the quantities, the writing on their sign. 5 and -5 add up to 0 and
// are refused, with the stored row kept. A lone -2 passes the check but has no positive cell, so
// the save succeeds, removes the old row and leaves none.
TEST_P(MatriceLivelliDb, QuantitaChiSiAnnullanoONulleNonSiSalvano) {
    struct Caso {
        const char* nome;
        QMap<int, QString> qta;
        bool salva;
        bool nessunaRiga;
    };
    const Caso casi[] = {
        {"tutte vuote", {}, false, false},
        {"tutte zero", {{1, "0"}, {2, "0"}}, false, false},
        {"5 e -5", {{1, "5"}, {2, "-5"}}, false, false},
        {"solo negative", {{1, "-2"}}, true, true},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        dbProva->Esegui("DELETE FROM QuotixLivApp");
        Memorizza({"S", "ROS", 9, 1, "", {}});
        dialoghi->Azzera();
        auto m = Apri();
        Scrivi(*m, k.qta);
        EXPECT_EQ(m->SalvaDati(), k.salva);
        if (!k.salva) {
            EXPECT_EQ(dialoghi->testi(), QStringList{"Impossibile salvare senza inserire delle quantità"});
            EXPECT_EQ(Memorizzate(), QStringList{"S-ROS 9|1|"});
        }
        // True only after a save that left the quote row without level rows; a refused save does
        // not set it.
        EXPECT_EQ(m->NoDatiMem(), k.nessunaRiga);
    }
}

TEST_P(MatriceLivelliDb, DatiNonValidiSolaLetturaEErroriDiLetturaRifiutanoIlSalvataggio) {
    Memorizza({"S", "ROS", 9, 1, "", {}});
    struct Caso {
        const char* nome;
        std::function<void(MatriceLivelli&)> prepara;
        const char* messaggio;
    };
    // A wrong entry is recognised by the error colour of its price or amount, so the cases set the
    // colour rather than type a bad value.
    const long errore = shell::globali().glColoreErrore;
    // The marked cells are not the one with a quantity: 4 goes into cell 1, the marks on cells 2
    // and 5. One invalid cell anywhere stops the save, even an empty one.
    const Caso casi[] = {
        {"prezzo non valido", [&](MatriceLivelli& m) { m.mlColPrezzo[2][1] = errore; }, "ci sono dei dati non validi"},
        {"importo non valido", [&](MatriceLivelli& m) { m.mlColImporto[1][2] = errore; },
         "ci sono dei dati non validi"},
        {"sola lettura", [](MatriceLivelli& m) { m.miAbilRw = 0; }, "Livelli non modificabili: impossibile salvare"},
        {"lettura fallita", [](MatriceLivelli& m) { m.mbCaricamentoFallito = true; },
         "I livelli non sono stati letti correttamente: impossibile salvare"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        dialoghi->Azzera();
        auto m = Apri();
        Scrivi(*m, {{1, "4"}});
        // Applied after Apri, so that the loading cannot overwrite the state the case sets up.
        k.prepara(*m);
        EXPECT_FALSE(m->SalvaDati());
        EXPECT_EQ(dialoghi->testi(), QStringList{k.messaggio});
        EXPECT_EQ(Memorizzate(), QStringList{"S-ROS 9|1|"});
        EXPECT_FALSE(m->mbDatiSalvati);
    }
}

TEST_P(MatriceLivelliDb, UnaTabellaIlleggibileBloccaIlSalvataggio) {
    // The level rows are read from the table named here, so a missing name makes the loading fail.
    // Saving must then be refused, because the matrix does not know which rows it would replace.
    membri.osFileDocLiv = "TabellaCheNonCe";
    auto m = Apri();
    EXPECT_TRUE(m->mbCaricamentoFallito);
    EXPECT_EQ(dialoghi->mostrati().size(), 1); // the error box
    Scrivi(*m, {{1, "4"}});
    EXPECT_FALSE(m->SalvaDati());
}

TEST_P(MatriceLivelliDb, LeRigheFuoriMatriceEQuelleEvaseNonSiPerdono) {
    Memorizza({"XXL", "BLU", 7, 9, "", {}});
    // State "E" with a processed quantity of 2: the row whose quantity may not be taken away.
    Memorizza({"S", "ROS", 2, 11, "E", 2});
    auto m = Apri();
    // Emptying the processed cell (S across = 3, ROS down = 2) is refused.
    Scrivi(*m, {{1, "4"}});
    EXPECT_FALSE(m->SalvaDati());
    EXPECT_EQ(dialoghi->testi(), QStringList{"Il livello S / ROS è già evaso: impossibile togliere la sua quantità"});
    EXPECT_EQ(Memorizzate(), (QStringList{"S-ROS 2|11|E|2", "XXL-BLU 7|9|"}));
    // Kept, the processed row is written back with its state; the row out of the matrix stays as it was.
    Scrivi(*m, {{1, "4"}, {7, "2"}});
    // The same matrix is used again after the refusal: it must remain editable and save once cell
    // 7, (2 - 1) x 4 + 3, has its quantity back.
    EXPECT_TRUE(m->SalvaDati());
    EXPECT_EQ(Memorizzate(), (QStringList{"L-BLU 4|0|", "S-ROS 2|11|E|2", "XXL-BLU 7|9|"}));
    // 4 typed in cell 1, 2 of the processed row and 7 of the row out of the matrix. The amount is
    // 22 + 63 = 85, since L / BLU has no price.
    EXPECT_DOUBLE_EQ(m->mdQtaSalvata, 13);
    EXPECT_DOUBLE_EQ(m->mdImportoSalvato, 2 * 11 + 7 * 9);
}

TEST_P(MatriceLivelliDb, UnaMatriceTroppoGrandeSiRifiutaConUnMessaggio) {
    for (const char* gruppo : {"G1", "G2"}) {
        Inserisci("LivGruppi", {{"LivGruppo", gruppo}, {"Descrizione", gruppo}});
        // One statement for all the levels keeps the fixture quick.
        QStringList valori;
        // The codes are padded to three digits, L000 to L181, so that code order and numeric order
        // agree.
        for (int i = 0; i < 182; ++i)
            valori << QString("('%1', 'L%2', %3)").arg(gruppo).arg(i, 3, 10, QChar('0')).arg(i);
        dbProva->Esegui("INSERT INTO LivComp (LivGruppo, Livello, Ordine) VALUES " + valori.join(", "));
    }
    righe.valori.osLivGruppo1 = "G1";
    righe.valori.osLivGruppo2 = "G2";
    auto m = Apri(); // 182 x 182 = 33124 cells
    EXPECT_TRUE(m->mbCaricamentoFallito);
    // After the refusal the matrix falls back to a single cell instead of keeping the sizes it
    // could not accept, and even with a quantity in that cell the save is refused.
    EXPECT_EQ(m->NumColonne() * m->NumRighe(), 1);
    ASSERT_EQ(dialoghi->testi().size(), 1);
    EXPECT_TRUE(dialoghi->testi()[0].contains("33124 combinazioni")) << dialoghi->testi()[0].toStdString();
    ctl.Q(1, "1");
    EXPECT_FALSE(m->SalvaDati());
}

// A matrix whose save fails right after the delete.
class MatriceGuasta : public MatriceLivelli {
public:
    using MatriceLivelli::MatriceLivelli;

protected:
    // SalvaDati calls this hook between the delete and the inserts. The exception must not leave
    // SalvaDati: it has to undo the delete and return false.
    void DopoCancellazione() override { throw ErroreEsecuzione(3146, QStringLiteral("ODBC--chiamata non riuscita")); }
};

// Two breakdowns at different points: the first when the old rows are deleted and none is written
// yet, the second at the insert of size M. In both the two stored rows must come back exactly as
// they were.
TEST_P(MatriceLivelliDb, UnGuastoAMetaSalvataggioLasciaLeRigheComeErano) {
    Memorizza({"S", "ROS", 9, 1, "", {}});
    Memorizza({"M", "BLU", 1, 2, "", {}});
    const QStringList prima = Memorizzate();
    {
        auto m = Apri(new MatriceGuasta(righe, membri, ctl));
        Scrivi(*m, {{1, "4"}});
        EXPECT_FALSE(m->SalvaDati());
        EXPECT_EQ(Memorizzate(), prima);
        EXPECT_FALSE(m->mbDatiSalvati);
    }
    // A statement refused by the database in the middle of the inserts.
    IniettaGuasto(*dbProva, "QuotixLivApp", "INSERT", "NEW.Livello1 = 'M'");
    dialoghi->Azzera();
    auto m = Apri();
    // Cells 1, 2 and 3 are L, M and S on BLU; only the M row meets the condition of the injected
    // fault.
    Scrivi(*m, {{1, "4"}, {2, "5"}, {3, "6"}});
    EXPECT_FALSE(m->SalvaDati());
    EXPECT_EQ(dialoghi->mostrati().size(), 1);
    EXPECT_EQ(Memorizzate(), prima);
    EXPECT_FALSE(m->mbDatiSalvati);
    EXPECT_EQ(membri.osDetScontoTot, QString());
    // The same matrix saves once the fault is gone.
    Scrivi(*m, {{1, "4"}, {3, "6"}});
    // Cell 2 is left out, so no inserted row has level M. The old M / BLU and S / ROS rows go, as
    // their cells are now empty.
    EXPECT_TRUE(m->SalvaDati());
    EXPECT_EQ(Memorizzate(), (QStringList{"L-BLU 4|0|", "S-BLU 6|0|"}));
}

// Tests written with TEST_P do not run until their fixture is instantiated; this line does it for
// both engines.
QUOTIX_SU_ENTRAMBI_I_MOTORI(MatriceLivelliDb);

} // namespace
