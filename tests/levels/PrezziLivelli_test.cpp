// The pricing of level rows without the database: discounts, the arithmetic between quantity, unit price and
// amount, the total quantity and the shared prices of the matrix.
#include <gtest/gtest.h>

#include "ErroriProva.h"
#include "Globali.h"
#include "LivelliDiProva.h"
#include "PrezziLivelliElenco.h"
#include "PrezziLivelliMatrice.h"

namespace {

namespace CampoLivelli = levels::CampoLivelli;
namespace DatoLivelli = levels::DatoLivelli;

using levels::Cella;
using levels::PrezzoMancante;
using util::BaseCalcolo;

// Checks the price arithmetic of level rows by writing text into fake input boxes, calling one
// pricing method and reading the boxes back. Two calculators are driven this way, one for a list
// of rows and one for a grid of cells, over the same fake row values, members and controls. The
// list tests come first and fix the basic rules for discounts and for deriving quantity, price and
// amount. The matrix fixture builds on the list fixture and adds cell layout, shared price slots
// and index checks. A discount has to be taken in before a price is worked out, and the cells laid
// out before they are used.
class PrezziSenzaDatabase : public ::testing::Test {
protected:
    // The two quantity decimals set here are why a quantity worked out by the list reads "3,00" in
    // the tests below, while a typed "3" keeps its own form.
    void SetUp() override {
        ValoriPreventivo(righe.valori);
        shell::globali().giNumDecQta = 2;
    }
    // These settings are global and outlive the fixture object. Without the reset, the rounding
    // switched on by one test would change the amounts expected by the tests that run after it.
    void TearDown() override {
        shell::globali().gbArrUnitIntermedio = false;
        shell::globali().giNumDecQta = 0;
    }
    // The four discount boxes: article, customer, quantity, table.
    void Sconti(const QString& art, const QString& cli, const QString& qta, const QString& tab) {
        ctl.T(CampoLivelli::ScontoArt, art);
        ctl.T(CampoLivelli::ScontoCli, cli);
        ctl.T(CampoLivelli::ScontoQta, qta);
        ctl.T(CampoLivelli::ScontoTab, tab);
    }

    RigheDiProva righe;
    MembriLivelli membri;
    ControlliDiProva ctl;
    ElencoDiProva elenco;
    // Declared last because members are built in declaration order and this one is handed the four
    // before it. It sees later changes to them, so a test can alter a box or a row value and call
    // it again straight away.
    levels::PrezziLivelliElenco lista{righe, membri, ctl, elenco};
};

// The discounts apply one after the other and are not added: "10+5" leaves 0.90 * 0.95 = 0.855 of
// the price, so the equivalent is 14,5 and not 15. A negative discount is a surcharge, so "10-2"
// leaves 0.90 * 1.02 = 0.918, which is 8,2. Empty and zero boxes drop out of the joined text, and
// with nothing left the text is empty but the equivalent is "0".
TEST_F(PrezziSenzaDatabase, LoScontoTotaleUnisceIQuattroScontiENeMostraIlPercentualeEquivalente) {
    struct Caso {
        const char* art;
        const char* cli;
        const char* qta;
        const char* tab;
        const char* totale;
        const char* equivalente;
    };
    const Caso casi[] = {
        {"10", "5", "", "0", "10+5", "14,5"},      {"", "", "", "", "", "0"},
        {"10", "", "-2", "", "10-2", "8,2"},       {"50", "50", "", "", "50+50", "75"},
        {"12,5", "", "", "3", "12,5+3", "15,125"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.totale);
        Sconti(c.art, c.cli, c.qta, c.tab);
        lista.CalcScontoTot(false);
        EXPECT_EQ(ctl.T(CampoLivelli::ScontoTot), c.totale);
        EXPECT_EQ(ctl.L(DatoLivelli::ScontoEquivalente), c.equivalente);
    }
    EXPECT_TRUE(ctl.messaggi.isEmpty());
}

TEST_F(PrezziSenzaDatabase, UnoScontoNonValidoLoSegnalaEPrezzaSenzaSconto) {
    ctl.T(CampoLivelli::Quantita, "3");
    ctl.T(CampoLivelli::PrezzoUnitario, "100");
    for (const char* sconto : {"10++5", "10+-5", "10%", "dieci"}) {
        SCOPED_TRACE(sconto);
        // The message list lives as long as the fixture, so it is emptied for each text; otherwise
        // the exact comparison with a single message would fail from the second text on.
        ctl.messaggi.clear();
        ctl.T(CampoLivelli::ScontoTot, sconto);
        // With true the amount is worked out again as well. The refused discount counts as 0, so 3
        // * 100 gives 300,00.
        lista.MostraScontoTot(true);
        EXPECT_EQ(ctl.messaggi, QStringList{"Sconto non valido"});
        // The expected error colour goes through the same conversions as the box colour, so that
        // both sides are compared in one form.
        EXPECT_EQ(UtilGenerali::ColoreSfondo(ctl.txt(CampoLivelli::ScontoTot)),
                  UtilGenerali::BgrDaColore(UtilGenerali::ColoreDaBgr(shell::globali().glColoreErrore)));
        EXPECT_EQ(ctl.L(DatoLivelli::ScontoEquivalente), "0");
        EXPECT_EQ(ctl.T(CampoLivelli::ScontoTot), sconto) << "what was typed stays";
        EXPECT_EQ(ctl.T(CampoLivelli::Importo), "300,00");
    }
    // A valid discount after the refused ones must take the error colour away again and price
    // normally: 3 * 100 * 0.80 = 240,00.
    ctl.T(CampoLivelli::ScontoTot, "20");
    lista.MostraScontoTot(true);
    EXPECT_NE(UtilGenerali::ColoreSfondo(ctl.txt(CampoLivelli::ScontoTot)),
              UtilGenerali::BgrDaColore(UtilGenerali::ColoreDaBgr(shell::globali().glColoreErrore)));
    EXPECT_EQ(ctl.T(CampoLivelli::Importo), "240,00");
}

// Quantity txt(Quantita), unit price txt(PrezzoUnitario), amount txt(Importo) and total discount 20 %: what CalcPrezzo
// makes of them.
TEST_F(PrezziSenzaDatabase, QuantitaPrezzoEImportoSiRicavanoLUnoDagliAltri) {
    struct Caso {
        const char* nome;
        util::BaseCalcolo base;
        const char* sconto;
        const char* qta;
        const char* prezzo;
        const char* importo;
        const char* qtaAttesa;
        const char* prezzoAtteso;
        const char* importoAtteso;
    };
    // The text form tells which box was written: a typed "240" stays as it is, a computed one
    // reads "240,00". With 20 % off, 240 / 3 / 0.80 gives the price 100,00 and 240 / (100 * 0.80)
    // gives the quantity 3. At 100 % the net price is 0 and cannot be a divisor, so no quantity is
    // derived, and base Totale falls back to 240 / 3 = 80,00. In the last case the net price stays
    // unrounded: 7 * 12.99 * 0.855 = 77.745, shown as 77,75; a net price rounded to 11,11 would
    // give 77,77.
    const Caso casi[] = {
        {"dal prezzo", BaseCalcolo::PrezzoSeDato, "20", "3", "100", "", "3", "100", "240,00"},
        {"dal prezzo, base 1", BaseCalcolo::PrezzoUnitario, "20", "3", "100", "1", "3", "100", "240,00"},
        {"dall'importo", BaseCalcolo::Totale, "20", "3", "55", "240", "3", "100,00", "240"},
        {"prezzo 0: dall'importo", BaseCalcolo::PrezzoSeDato, "20", "3", "0", "240", "3", "100,00", "240"},
        {"quantita' dall'importo", BaseCalcolo::PrezzoSeDato, "20", "", "100", "240", "3,00", "100", "240"},
        {"quantita' dall'importo, base 2", BaseCalcolo::Totale, "20", "", "100", "240", "3", "100", "240"},
        {"sconto 100: prezzo netto 0", BaseCalcolo::PrezzoSeDato, "100", "3", "100", "240", "3", "100", "0,00"},
        {"sconto 100, base 2: l'importo per unita'", BaseCalcolo::Totale, "100", "3", "100", "240", "3", "80,00",
         "240"},
        {"sconto 100: nessuna quantita' dall'importo", BaseCalcolo::PrezzoSeDato, "100", "", "100", "240", "", "100",
         "240"},
        {"nulla da ricavare", BaseCalcolo::PrezzoSeDato, "", "", "0", "0", "", "0", "0"},
        {"importi con i decimali", BaseCalcolo::PrezzoSeDato, "10+5", "7", "12,99", "", "7", "12,99", "77,75"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ctl.T(CampoLivelli::ScontoTot, c.sconto);
        // The discount must be taken in before CalcPrezzo, which prices with it. The other boxes
        // still hold the previous case here, but the next three lines overwrite them.
        lista.MostraScontoTot(false);
        ctl.T(CampoLivelli::Quantita, c.qta);
        ctl.T(CampoLivelli::PrezzoUnitario, c.prezzo);
        ctl.T(CampoLivelli::Importo, c.importo);
        lista.CalcPrezzo(c.base);
        EXPECT_EQ(ctl.T(CampoLivelli::Quantita), c.qtaAttesa);
        EXPECT_EQ(ctl.T(CampoLivelli::PrezzoUnitario), c.prezzoAtteso);
        EXPECT_EQ(ctl.T(CampoLivelli::Importo), c.importoAtteso);
    }
}

// A number of the level row left changed: the field that changed decides what is worked out; a quantity left
// empty works out nothing, and a promotion row or a row without an article seeks no quantity discount (the search
// would need the database).
TEST_F(PrezziSenzaDatabase, UnNumeroCambiatoRicavaGliAltriSecondoIlCampo) {
    struct Caso {
        const char* nome;
        int campo;
        const char* articolo;
        const char* promozione;
        const char* qta;
        const char* prezzo;
        const char* importo;
        const char* prezzoAtteso;
        const char* importoAtteso;
    };
    // A changed quantity or price leads to the amount, as in 4 * 12 = 48,00. A changed amount
    // leads back to the price: 50 / 4 replaces the typed 12 with 12,50 and leaves the amount as
    // typed.
    const Caso casi[] = {
        {"quantita'", CampoLivelli::Quantita, "", "", "3", "100", "", "100", "300,00"},
        {"quantita' in promozione", CampoLivelli::Quantita, "FELPA", "S", "3", "100", "", "100", "300,00"},
        {"quantita' vuota", CampoLivelli::Quantita, "", "", "", "100", "240", "100", "240"},
        {"prezzo", CampoLivelli::PrezzoUnitario, "FELPA", "", "4", "12", "", "12", "48,00"},
        {"importo", CampoLivelli::Importo, "FELPA", "", "4", "12", "50", "12,50", "50"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ctl.T(CampoLivelli::ScontoTot, "");
        lista.MostraScontoTot(false);
        ctl.T(CampoLivelli::Articolo, c.articolo);
        // Set even when empty, because the promotion of the previous case would otherwise still be
        // in force.
        membri.osPromozione = c.promozione;
        ctl.T(CampoLivelli::Quantita, c.qta);
        ctl.T(CampoLivelli::PrezzoUnitario, c.prezzo);
        ctl.T(CampoLivelli::Importo, c.importo);
        lista.NumeroCambiato(c.campo);
        EXPECT_EQ(ctl.T(CampoLivelli::PrezzoUnitario), c.prezzoAtteso);
        EXPECT_EQ(ctl.T(CampoLivelli::Importo), c.importoAtteso);
    }
}

TEST_F(PrezziSenzaDatabase, IlPrezzoNettoSiArrotondaAiDecimaliDeiPrezziSoloSeRichiesto) {
    // 9,99 less 33 % is 6.6933, a value with more decimals than a price has, so the two settings
    // of the rounding switch give different results.
    ctl.T(CampoLivelli::PrezzoUnitario, "9,99");
    ctl.T(CampoLivelli::ScontoTot, "33");
    lista.MostraScontoTot(false);
    EXPECT_DOUBLE_EQ(lista.UnitScont(), 6.6933);
    // The switch is read at the time of the call, so the same discount and price give 6.69 without
    // being entered again.
    shell::globali().gbArrUnitIntermedio = true;
    EXPECT_DOUBLE_EQ(lista.UnitScont(), 6.69);
    // A large quantity makes the early rounding visible in the amount: 1000 * 6.69 = 6.690,00,
    // where the unrounded net price would give 6.693,30.
    ctl.T(CampoLivelli::Quantita, "1000");
    lista.CalcPrezzo(util::BaseCalcolo::PrezzoUnitario);
    EXPECT_EQ(ctl.T(CampoLivelli::Importo), "6.690,00");
    // The way back from net to gross divides by 0.67 and keeps eight decimals. It does not return
    // the 9,99 it started from, because the net price was rounded in between.
    EXPECT_DOUBLE_EQ(lista.TotScont(6.69), 9.98507463);
}

// The amount 20 is also written to the two currency labels, at the fixed rate of 1936.27 lire to
// the euro: 20 * 1936.27 = 38725,4. The labels carry the plain number, without the padded decimals
// of the amount box.
TEST_F(PrezziSenzaDatabase, OgniRicalcoloDellaListaConverteLImportoInLireEdEuro) {
    ctl.T(CampoLivelli::Quantita, "2");
    ctl.T(CampoLivelli::PrezzoUnitario, "10");
    lista.CalcPrezzo(util::BaseCalcolo::PrezzoSeDato);
    EXPECT_EQ(ctl.T(CampoLivelli::Importo), "20,00");
    EXPECT_EQ(ctl.L(DatoLivelli::ValEuro), "20");
    EXPECT_EQ(ctl.L(DatoLivelli::ValLire), "38725,4");
}

TEST_F(PrezziSenzaDatabase, QuantitaTotaleDellaLista) {
    struct Caso {
        const char* nome;
        int abilitata;
        int stato;
        QVariant memorizzata;
        bool senzaRiga;
        const char* digitata;
        double attesa;
    };
    // The total of 10 already includes the stored quantity of a stored row, so that one is taken
    // out before the typed one goes in: 10 - 4 + 6 = 12. A new row, a null stored quantity or no
    // current row leaves nothing to take out, so the result is 10 + 6 = 16. With the total
    // disabled the result is 0, whatever the boxes hold.
    const Caso casi[] = {
        {"riga memorizzata: conta la quantita' digitata", 1, 1, 4.0, false, "6", 12},
        {"riga nuova", 1, 2, 4.0, false, "6", 16},
        {"durante il caricamento", 0, 1, 4.0, false, "6", 0},
        {"quantita' memorizzata nulla", 1, 1, QVariant(), false, "6", 16},
        {"nessuna riga corrente", 1, 1, 4.0, true, "6", 16},
        {"con i decimali", 1, 1, 1.5, false, "2,25", 10.75},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Written again for each case so that every sum starts from 10.
        ctl.L(DatoLivelli::QtaTotale, "10");
        ctl.T(CampoLivelli::Quantita, c.digitata);
        lista.miQtaTotAbil = c.abilitata;
        elenco.stato = c.stato;
        elenco.qtaMemorizzata = c.memorizzata;
        elenco.senzaRigaCorrente = c.senzaRiga;
        EXPECT_DOUBLE_EQ(lista.QtaTot(), c.attesa);
    }
}

TEST_F(PrezziSenzaDatabase, UnaRigaInPromozioneNonHaScontiDaMostrare) {
    membri.osDetScontoArt = "10";
    membri.osDetScontoClie = "5";
    membri.osDetScontoQta = "3";
    membri.osDetScontoTab = "2";
    membri.osDetScontoTot = "10+5+3+2";
    righe.valori.osListModSconto = "M";
    righe.valori.osListSconto = "7";
    // The lower-case "s" counts as a promotion just like the "S" used in the test of changed
    // numbers.
    for (const char* promozione : {"", "s"}) {
        SCOPED_TRACE(promozione);
        const bool promo = *promozione != 0;
        membri.osPromozione = promozione;
        // Outside a promotion this call fills the five boxes from the members; in a promotion it
        // empties them. The members keep their discounts either way.
        lista.SbiancaSconti();
        // The five boxes are joined with bars so that one comparison covers them; four bares bars
        // mean that they are empty.
        EXPECT_EQ(ctl.T(CampoLivelli::ScontoArt) + "|" + ctl.T(CampoLivelli::ScontoCli) + "|" +
                      ctl.T(CampoLivelli::ScontoQta) + "|" + ctl.T(CampoLivelli::ScontoTab) + "|" +
                      ctl.T(CampoLivelli::ScontoTot),
                  promo ? "||||" : "10|5|3|2|10+5+3+2");
        // This one does not look at the promotion: it puts the stored total discount back in its
        // box in both cases.
        lista.MostraScontiDet();
        EXPECT_EQ(ctl.T(CampoLivelli::ScontoTot), "10+5+3+2");
        // A value other than "N" is put in first, so that the check below proves the reset.
        lista.memoria.osModScontoQta = "T";
        lista.AzzMemSconti(false);
        EXPECT_EQ(lista.memoria.osArtLisModSconto, promo ? "P" : "M");
        EXPECT_EQ(lista.memoria.osArtLisSconto, promo ? "" : "7");
        EXPECT_EQ(lista.memoria.osModScontoQta, "N");
        EXPECT_EQ(lista.memoria.osModScontoTab, "N");
    }
}

// A matrix of 3 sizes across by 2 colours down, level 1 across.
class MatriceSenzaDatabase : public PrezziSenzaDatabase {
protected:
    // The order matters: the base fills the row values, the group codes are then set on top of
    // them, and the cells are laid out last because the layout depends on both groups and on the
    // orientation.
    void SetUp() override {
        PrezziSenzaDatabase::SetUp();
        righe.valori.osLivGruppo1 = "TAG";
        righe.valori.osLivGruppo2 = "COL";
        membri.osLiv1VertOriz = "O";
        matrice.PreparaCelle({"S", "M", "L"}, {"BLU", "ROS"});
    }
    // Writes the grid as text, one matrix row after the other with " / " between them. The vectors
    // are indexed column first, then row, and both loops start at 1, so the shared slots at index
    // 0 are left out. An empty cell leaves only its separating blanks, which is why some expected
    // texts consist of spaces.
    QString Celle(const QVector<QStringList>& vettore) const {
        QStringList righe;
        for (int c2 = 1; c2 <= matrice.NumTotLiv(2, true); ++c2) {
            QStringList riga;
            for (int c = 1; c <= matrice.NumTotLiv(1, true); ++c)
                riga << vettore[c][c2];
            righe << riga.join(' ');
        }
        return righe.join(" / ");
    }
    // Works on the same row values, members and boxes as the list calculator; these belong to the
    // base class and so are built before it.
    levels::PrezziLivelliMatrice matrice{righe, membri, ctl};
};

TEST_F(MatriceSenzaDatabase, AssiECelleSecondoLOrientamento) {
    EXPECT_EQ(matrice.NumTotLiv(1, true), 3);
    EXPECT_EQ(matrice.NumTotLiv(2, true), 2);
    // Cells are numbered from 1 along each row: column 2 of row 2, in a matrix 3 wide, is (2 - 1)
    // * 3 + 2 = 5.
    EXPECT_EQ(matrice.IndDaEle(2, 2), 5);
    QString l1, l2;
    EXPECT_EQ(matrice.msPrezzo[1][0], PrezzoMancante) << "level 1 across: the shared slots are in row 0";
    EXPECT_EQ(matrice.msPrezzo[0][1], "");

    // Turning level 1 downwards swaps the axes and moves the shared slots from row 0 to column 0.
    // The cells have to be laid out again for this to take effect. The lower-case letter is
    // accepted too.
    membri.osLiv1VertOriz = "v";
    matrice.PreparaCelle({"S", "M", "L"}, {"BLU", "ROS"});
    EXPECT_EQ(matrice.NumTotLiv(1, true), 2);
    EXPECT_EQ(matrice.NumTotLiv(2, true), 3);
    EXPECT_EQ(matrice.msPrezzo[0][1], PrezzoMancante);
    EXPECT_EQ(matrice.msPrezzo[1][0], "");

    // Without a second level the column axis has no values. The count is then 0 with false, but 1
    // with true, so that loops over the cells still find one column.
    righe.valori.osLivGruppo2.clear();
    matrice.PreparaCelle({"S", "M", "L"}, {});
    EXPECT_EQ(matrice.NumTotLiv(1, false), 0);
    EXPECT_EQ(matrice.NumTotLiv(1, true), 1);
    EXPECT_EQ(matrice.NumTotLiv(2, true), 3);
}

TEST_F(MatriceSenzaDatabase, QuantitaTotaleDellaMatrice) {
    ctl.Q(1, "2");
    ctl.Q(2, "0");
    ctl.Q(4, "5");
    ctl.Q(6, "");
    // As in the list, the total is 0 while it is disabled. Once enabled it adds up the quantity
    // boxes, with an empty one counting as nothing: 2 + 0 + 5 = 7.
    matrice.miQtaTotAbil = 0;
    EXPECT_EQ(matrice.QtaTot(), 0);
    matrice.miQtaTotAbil = 1;
    for (int corrente : {1, 2, 6}) {
        // Turns the cell number back into column and row, the reverse of IndDaEle: 6 becomes
        // column 3, row 2.
        matrice.miC = (corrente - 1) % 3 + 1;
        matrice.miC2 = (corrente - 1) / 3 + 1;
        EXPECT_DOUBLE_EQ(matrice.QtaTot(), 7) << "whatever cell is current: " << corrente;
    }
    ctl.Q(6, "0,5");
    EXPECT_DOUBLE_EQ(matrice.QtaTot(), 7.5);
}

TEST_F(MatriceSenzaDatabase, UnNuovoScontoTotaleRicalcolaOgniCella) {
    // Cell (1,1) is current, shown in the boxes; (2,1) has a price and a quantity; (3,1) a price 0, a
    // quantity and an amount; (1,2) a price and no quantity.
    ctl.Q(1, "2");
    // The price of the current cell is put both in its box and in the price vector, so that the
    // two agree before the recalculation.
    ctl.T(CampoLivelli::PrezzoUnitario, "10");
    matrice.msPrezzo[1][1] = "10";
    ctl.Q(2, "4");
    matrice.msPrezzo[2][1] = "20";
    ctl.Q(3, "5");
    matrice.msPrezzo[3][1] = "0";
    matrice.msImporto[3][1] = "45";
    matrice.msPrezzo[1][2] = "30";
    ctl.T(CampoLivelli::ScontoTot, "10");
    // With 10 % off, cell (1,1) gives 2 * 10 * 0.90 = 18,00 and cell (2,1) gives 4 * 20 * 0.90 =
    // 72,00. Cell (3,1) has price 0, so its amount stays and the price follows from it: 45 / 5 /
    // 0.90 = 10,00. Cell (1,2) has no quantity and gets no amount.
    matrice.MostraScontoTot(true);
    EXPECT_EQ(ctl.T(CampoLivelli::Importo), "18,00");
    EXPECT_EQ(Celle(matrice.msImporto), "18,00 72,00 45 /   ");
    EXPECT_EQ(matrice.msPrezzo[3][1], "10,00") << "worked back from its amount";
}

TEST_F(MatriceSenzaDatabase, PrezziCondivisiDaUnaCella) {
    // Rule 1, level 1 across: 7,50 typed in cell (2, 2) goes to column 2 and its slot.
    righe.valori.osFlagLivLis = "1";
    // The quantity sits in the neighbour of the cell typed in, so its amount of 2 * 7,50 = 15,00
    // shows that spreading a price also recalculates the cells that receive it.
    ctl.Q(matrice.IndDaEle(2, 1), "2");
    matrice.miC = 2;
    matrice.miC2 = 2;
    matrice.msPrezzo[2][2] = "7,50";
    matrice.AggPrzUnici(255);
    EXPECT_EQ(matrice.msPrezzo[2][0], "7,50");
    EXPECT_EQ(Celle(matrice.msPrezzo), QString("%1 7,50 %1 / %1 7,50 %1").arg(PrezzoMancante));
    EXPECT_EQ(matrice.mlColPrezzo[2][1], 255);
    EXPECT_EQ(matrice.msImporto[2][1], "15,00");
    double prezzo = 0;
    // The price is read from the slot of the column. Column 1 has no price in its slot, so the
    // same call reports false there.
    EXPECT_TRUE(matrice.LeggiPrezzo(Cella{2, 1}, prezzo));
    EXPECT_DOUBLE_EQ(prezzo, 7.5);
    EXPECT_FALSE(matrice.LeggiPrezzo(Cella{1, 1}, prezzo));

    // Rule 0: the same price everywhere, once; the same price again spreads nothing.
    righe.valori.osFlagLivLis = "0";
    matrice.AggPrzUnici(0);
    EXPECT_EQ(matrice.msPrezzoUnico, "7,50");
    EXPECT_EQ(Celle(matrice.msPrezzo), "7,50 7,50 7,50 / 7,50 7,50 7,50");
    // Cell (1,1) is given a different price and colour by hand. The current cell still holds 7,50,
    // equal to the shared price, so the next call stops early and leaves that colour at 1.
    matrice.msPrezzo[1][1] = "9";
    matrice.mlColPrezzo[1][1] = 1;
    matrice.AggPrzUnici(0);
    EXPECT_EQ(matrice.mlColPrezzo[1][1], 1) << "nothing spread";
    EXPECT_TRUE(matrice.LeggiPrezzo(Cella{3, 1}, prezzo));
    EXPECT_DOUBLE_EQ(prezzo, 7.5);

    // Rule 2: nothing is shared.
    righe.valori.osFlagLivLis = "2";
    // The new price 1 stays in cell (3,2), and its neighbour (1,2) keeps 7,50. LeggiPrezzo then
    // finds no shared price, even though cell (1,1) has a price of its own.
    matrice.msPrezzo[3][2] = "1";
    matrice.miC = 3;
    matrice.AggPrzUnici(0);
    EXPECT_EQ(matrice.msPrezzo[1][2], "7,50");
    EXPECT_FALSE(matrice.LeggiPrezzo(Cella{1, 1}, prezzo));
}

TEST_F(MatriceSenzaDatabase, MettiPrezziScriveLeCelleDiUnLivello1ONeSoloLeCelle) {
    matrice.MettiPrezzi(3, "4");
    EXPECT_EQ(Celle(matrice.msPrezzo), QString("%1 %1 4 / %1 %1 4").arg(PrezzoMancante));
    // An index of -1 stands for all values of level 1, so the whole grid is written.
    matrice.MettiPrezzi(-1, "5");
    EXPECT_EQ(Celle(matrice.msPrezzo), "5 5 5 / 5 5 5");
    EXPECT_EQ(matrice.msPrezzo[1][0], PrezzoMancante) << "slots are not written";

    membri.osLiv1VertOriz = "V";
    matrice.PreparaCelle({"S", "M", "L"}, {"BLU", "ROS"});
    // The index follows level 1 and not the column: with level 1 running down, 2 selects the
    // second row.
    matrice.MettiPrezzi(2, "6");
    EXPECT_EQ(Celle(matrice.msPrezzo), QString("%1 %1 / 6 6 / %1 %1").arg(PrezzoMancante));
}

// F2 on the price of cell (2, 1), the current one, in a matrix with quantities 2 in (2, 1) and 3 in (2, 2) and
// (1, 2): the price found goes where the rule shares it, with its colour, and each amount follows.
TEST_F(MatriceSenzaDatabase, IlPrezzoRilettoVaDoveLaRegolaLoCondivide) {
    struct Caso {
        const char* regola;
        QString prezzi;
        QString importi;
        QString slot; // the shared price of column 2, or of every cell under rule 0
    };
    const QString n = PrezzoMancante;
    // Each price of 8 meets a quantity of 3, giving 24,00 in (1,2) and (2,2) under rule 0, but
    // only in (2,2) under rule 1, which shares within the column. The current cell (2,1) stays
    // blank in the amount vector because its amount is shown in the detail box.
    const Caso casi[] = {
        {"0", "8 8 8 / 8 8 8", "   / 24,00 24,00 ", "8"},
        {"1", QString("%1 8 %1 / %1 8 %1").arg(n), "   /  24,00 ", "8"},
        {"2", QString("%1 %1 %1 / %1 %1 %1").arg(n), "   /   ", n},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.regola);
        righe.valori.osFlagLivLis = k.regola;
        // Laying out the cells again clears the prices spread by the previous rule, which would
        // otherwise show up in this one.
        matrice.PreparaCelle({"S", "M", "L"}, {"BLU", "ROS"});
        ctl.Q(matrice.IndDaEle(2, 1), "2");
        ctl.Q(matrice.IndDaEle(2, 2), "3");
        ctl.Q(matrice.IndDaEle(1, 2), "3");
        matrice.miC = 2;
        matrice.miC2 = 1;
        // The current cell is priced from the detail boxes, so its price must be there before the
        // call: 2 * 8 = 16,00 then appears in the amount box.
        ctl.T(CampoLivelli::PrezzoUnitario, "8");
        ctl.T(CampoLivelli::Importo, "");
        // Kept from before the call because under rule 2 the colour of the neighbouring cell has
        // to stay exactly as it was.
        const long colore = matrice.mlColPrezzo[2][2];
        matrice.DistribuisciPrezzo("8", 255);
        EXPECT_EQ(Celle(matrice.msPrezzo), k.prezzi);
        EXPECT_EQ(Celle(matrice.msImporto), k.importi);
        EXPECT_EQ(k.regola == QLatin1String("0") ? matrice.msPrezzoUnico : matrice.msPrezzo[2][0], k.slot);
        // the current cell's amount is in the detail box
        EXPECT_EQ(ctl.T(CampoLivelli::Importo), k.regola == QLatin1String("2") ? "" : "16,00");
        EXPECT_EQ(matrice.mlColPrezzo[2][2], k.regola == QLatin1String("2") ? colore : 255);
    }
}

// A cell entered for the first time takes the price its level 1 shares, and the detail boxes show it with its
// amount.
TEST_F(MatriceSenzaDatabase, UnaCellaNuovaPrendeIlPrezzoCondiviso) {
    righe.valori.osFlagLivLis = "1";
    matrice.msPrezzo[3][0] = "4,50";
    ctl.Q(matrice.IndDaEle(3, 2), "2");
    matrice.miC = 3;
    matrice.miC2 = 2;
    // The slot of column 3 already holds 4,50, so the cell takes it from there, and its quantity
    // gives 2 * 4,50 = 9,00.
    matrice.PrezzaCella(3, 2);
    EXPECT_EQ(matrice.msPrezzo[3][2], "4,50");
    EXPECT_EQ(ctl.T(CampoLivelli::PrezzoUnitario), "4,50");
    EXPECT_EQ(ctl.T(CampoLivelli::Importo), "9,00");
    EXPECT_EQ(matrice.msPrezzo[3][1], PrezzoMancante) << "the other cells of the column are priced when entered";
}

TEST_F(MatriceSenzaDatabase, UnaQuantitaRicavataDallImportoUsaIlFormatoDelleQuantita) {
    ctl.T(CampoLivelli::PrezzoUnitario, "8");
    ctl.T(CampoLivelli::Importo, "20");
    ctl.Q(1, "");
    // No cell is passed, so the current one is used, which is (1,1) after the layout. 20 / 8 gives
    // "2,5" without padding, unlike the list, which writes a derived quantity with its fixed
    // decimals.
    matrice.CalcPrezzo(util::BaseCalcolo::PrezzoSeDato);
    EXPECT_EQ(ctl.Q(1), "2,5");
}

TEST_F(MatriceSenzaDatabase, UnaCellaFuoriDallaMatriceEUnErroreNonUnAccessoACaso) {
    // numeroDi runs the call and returns the number of the error it raised, or 0 if there was
    // none. Column 4 lies just past the 3 columns.
    EXPECT_EQ(numeroDi([&] {
                  matrice.CalcPrezzo(util::BaseCalcolo::PrezzoSeDato, Cella{4, 1});
              }),
              NumeriErrore::IndiceFuoriIntervallo);
    EXPECT_EQ(numeroDi([&] { matrice.MettiPrezzi(4, "1"); }), NumeriErrore::IndiceFuoriIntervallo);
    double prezzo = 0;
    righe.valori.osFlagLivLis = "1";
    // Under rule 1 the row is not used for the lookup, only the slot of the column, so row 3 of a
    // two-row matrix raises no error. Column 5 has no slot and does.
    EXPECT_EQ(numeroDi([&] { matrice.LeggiPrezzo(Cella{1, 3}, prezzo); }), 0) << "the slot of column 1 exists";
    EXPECT_EQ(numeroDi([&] { matrice.LeggiPrezzo(Cella{5, 1}, prezzo); }), NumeriErrore::IndiceFuoriIntervallo);
    // Before the cells are laid out nothing is there.
    levels::PrezziLivelliMatrice vuota(righe, membri, ctl);
    // PreparaCelle was not called on this object, so even its starting cell is out of range, and
    // the call raises an error instead of reading an empty vector.
    EXPECT_EQ(numeroDi([&] { vuota.AggPrzUnici(0); }), NumeriErrore::IndiceFuoriIntervallo);
}

} // namespace
