// The totals engine on a whole quote: the VAT summary tree and the totals of the header, rows and expenses steps.
#include "AmbienteTotali.h"

#include "Globali.h"

#include <QSqlQuery>

using totals::scCalcPiedeFat;
using totals::scIva;

namespace {

// The two tables of expected values below depend on the exact rows of this quote, so a change to
// one row or expense must be carried through both of them.
class CalcPiedeFat : public ProvaTotali {
protected:
    // Rows of several VAT codes, accounts, cost centres and accrual periods, gifts of both kinds, a description
    // row, a margin-scheme row and a row broken down into two level rows; expenses of every kind.
    void PreventivoCompleto(long n, const QString& moneta) {
        // The header is left at its defaults, which the checks below rely on: a payment discount
        // of 2+1 and an advance of 50.
        Testata(n, moneta);
        // 2 × 100 = 200, less 10 % is 180, less 5 % is 171. FlScontoPag sends the row to the sums
        // awaiting the payment discount.
        Riga(n, 1,
             {{"CentroDiCosto", "K1"},
              {"Qta", 2.0},
              {"ValUnitario", 100.0},
              {"ScontoTot", "10+5"},
              {"ValTotale", 171.0},
              {"FlScontoPag", "S"}});
        // The third decimal makes rounding visible: 50.555 becomes 50.56 in Euro and 51 in Lire.
        // Without FlScontoPag the row goes to the plain value of the line.
        Riga(n, 2,
             {{"CentroDiCosto", "K2"},
              {"CompGiornMens", "M"},
              {"DataCompDa", QDate(2024, 1, 1)},
              {"DataCompA", QDate(2024, 12, 31)},
              {"Qta", 1.0},
              {"ValUnitario", 50.555},
              {"ValTotale", 50.555}});
        // 30 less 10 %, 5 % and 2 % is 25.137, stored as 25.14. The account parts are a mix of
        // null and empty text, and the row must still end up under the default account 4102999.
        Riga(n, 3,
             {{"TipoRiga", "M"},
              {"Iva", "10"},
              {"GruppoVen", QVariant()},
              {"MastroVen", ""},
              {"ContoVen", QVariant()},
              {"Qta", 3.0},
              {"ValUnitario", 10.0},
              {"ScontoTot", "10+5+2"},
              {"ValTotale", 25.14},
              {"FlScontoPag", "S"}});
        Riga(n, 4,
             {{"Omaggio", "I"},
              {"CentroDiCosto", "K1"},
              {"Qta", 1.0},
              {"ValUnitario", 20.0},
              {"ValTotale", 20.0},
              {"FlScontoPag", "S"}});
        Riga(n, 5, {{"Omaggio", "S"}, {"Iva", "10"}, {"Qta", 1.0}, {"ValUnitario", 15.0}, {"ValTotale", 15.0}});
        // The 999 must not reach any total; if this row type were counted, the goods totals would
        // show it at once.
        Riga(n, 6, {{"TipoRiga", "D"}, {"Iva", ""}, {"ValTotale", 999.0}});
        Riga(n, 7, {{"BeneUsato", "A1"}, {"Qta", 1.0}, {"ValUnitario", 30.0}, {"ValTotale", 30.0}});
        // The row's own 100 counts only when levels are off. With levels on, the two rows below
        // replace it: 40 + 59.40 = 99.40, where 59.40 is 3 × 22 less 10 %.
        Riga(n, 8, {{"Iva", "10"}, {"Qta", 5.0}, {"ValUnitario", 20.0}, {"ValTotale", 100.0}});
        Inserisci("QuotixLiv", {{"Anno", 2024},
                                {"NumRif", qint64(n)},
                                {"RigLiv", 8},
                                {"Livello1", "S"},
                                {"Livello2", "~ç~"},
                                {"Qta", 2.0},
                                {"ValUnitario", 20.0},
                                {"ValTotale", 40.0}});
        Inserisci("QuotixLiv", {{"Anno", 2024},
                                {"NumRif", qint64(n)},
                                {"RigLiv", 8},
                                {"Livello1", "M"},
                                {"Livello2", "~ç~"},
                                {"Qta", 3.0},
                                {"ValUnitario", 22.0},
                                {"ScontoTot", "10"},
                                {"ValTotale", 59.4}});
        Spesa(n, 1, "TRASP", {{"Importo", 33.33}});
        Spesa(n, 2, "INCASSO", {{"Percentuale", 2.0}});
        Spesa(n, 3, "RIPART", {{"Importo", 10.0}});
        // The 100 is not used as the charge. This expense is a percentage of the withholding base,
        // so it yields 0 until a test sets a percentage and marks some rows.
        Spesa(n, 4, "CASSA", {{"Importo", 100.0}});
        // A lone minimum acts as an upper limit on the goods, and this quote's 376 exceeds 100, so
        // the expense is charged 0.
        Spesa(n, 5, "TRASP", {{"Iva", "E15"}, {"Importo", 7.0}, {"ImportoMin", 100.0}});
        Spesa(n, 6, "BOLLOT", {{"Iva", "E15"}, {"Percentuale", 1.0}});
    }

    // Keeps the collection's own order, so comparing the result with a list checks the order of
    // the VAT lines as well as their presence.
    static QStringList chiavi(const totals::CollezioneChiavi<scIva>& c) {
        QStringList k;
        for (const scIva& r : c)
            k << r.osIva;
        return k;
    }
};

// The values are filled in by position, so a field added or moved here must be added or moved in
// both rows of the table. The level arrays hold one value more than the longest discount chain of
// their VAT line: three for 10+5, four for 10+5+2.
struct Atteso {
    const char* moneta;
    long numero;
    double sVal22, sValPerSco22, omaggioPerSco22, merce22;
    double livelli22[3];
    double sValPerSco10, omaggioT10, sVal10, merce10;
    double livelli10[4];
    double trasporto, incasso, totSpese, rif1, rif2, merceImpon;
    double ripartita10, ripartita22, ripartitaA1; // shares of the expense to apportion (10.00)
};

// Euro amounts are rounded to cents and Lire amounts to whole units, row by row before summing.
// The first level of VAT 22 keeps the unrounded 250.555 in both currencies.
const Atteso kAttesi[] = {
    {"Euro",
     15,
     50.56,
     171,
     20,
     221.56,
     {250.555, 230.56, 221.56},
     25.14,
     15,
     99.40,
     124.54,
     {136, 126.4, 125.05, 124.54},
     33.33,
     7.52,
     50.85,
     43.33,
     7.52,
     376.10,
     3.09,
     6.25,
     0.66},
    {"L.", 16, 51,  171, 20, 222, {250.555, 231, 222}, 25, 15, 99, 124, {136, 126, 125, 124}, 33, 8, 51,
     43,   8,  376, 3,   6,  1},
};

} // namespace

TEST_P(CalcPiedeFat, RiepilogoIvaETotaliDelPreventivo) {
    // Must be set before the run: it makes the engine take the level rows of row 8 in place of the
    // row itself.
    menu.ImpostaParametro("Mag.GesTaglie", "S");
    for (const Atteso& a : kAttesi) {
        SCOPED_TRACE(a.moneta);
        PreventivoCompleto(a.numero, a.moneta);
        scCalcPiedeFat motore;
        TabellePreventivo(motore);
        motore.obErrNoDett = false;
        motore.CalcPiedeFat(2024, a.numero, false, -1);
        ASSERT_EQ(motore.oiNumErrori, 0) << motore.osErrori.toStdString();

        const auto& ive = *motore.ogIve;
        // The expenses to apportion went to the real lines and their pseudo line is gone.
        EXPECT_EQ(chiavi(ive.ocCollIva), QStringList({"10", "22", "22~§A1", "E15"}));

        // VAT 22: goods rows of two cost centres (one with an accrual period), a gift whose VAT is charged.
        const scIva& r22 = ive.ogIva("22");
        EXPECT_EQ(r22.osDescrizione, "Iva 22%");
        EXPECT_EQ(r22.osDescrLunga, "Aliquota ordinaria 22%");
        EXPECT_EQ(r22.osDescrMemo, "memo 22");
        EXPECT_EQ(r22.odAliquota, I(22));
        EXPECT_FALSE(r22.obIvaEsente);
        // Only row 2 lands here, because row 1 is subject to the payment discount. The two parts
        // together make the goods: 50.56 + 171 = 221.56.
        EXPECT_EQ(r22.odSVal, I(a.sVal22));
        EXPECT_EQ(r22.odSValPerSco, I(a.sValPerSco22));
        EXPECT_EQ(r22.odSValOmaggioPerSco, I(a.omaggioPerSco22));
        EXPECT_EQ(r22.odMerce, I(a.merce22));
        ASSERT_EQ(r22.oiNumSconti(), 3);
        // Levels are numbered from 1, the array from 0. Level 1 is the value before discounts, 200
        // + 50.555; level 2 is 180 + 50.56 = 230.56; level 3 is 171 + 50.56 = 221.56. The gift
        // takes no part in them.
        for (int l = 1; l <= 3; ++l)
            EXPECT_NEAR(r22.odMerceSco(l), a.livelli22[l - 1], 1e-9) << "livello " << l;
        // Goods, expenses, the apportioned expense's account and the pension fund's.
        ASSERT_EQ(r22.ocCollControPte.Conta(), 5u);
        EXPECT_EQ(r22.ocCollControPte.Chiave(0), "4001001");
        EXPECT_EQ(r22.ocCollControPte.Chiave(1), "5001010");
        EXPECT_EQ(r22.ocCollControPte.Chiave(2), "5001020");
        EXPECT_EQ(r22.ocCollControPte.Chiave(3), "5001030");
        EXPECT_EQ(r22.ocCollControPte.Chiave(4), "5001040");
        const auto& conto = r22.ogControp("4001001");
        ASSERT_EQ(conto.ocCdcCompetenza.Conta(), 2u);
        // The key joins C and the cost centre with D and the accrual period. A row without a
        // period ends at the D; otherwise the mode letter and both dates follow with no separator.
        EXPECT_EQ(conto.ocCdcCompetenza.Chiave(0), "CK1D");
        EXPECT_EQ(conto.ocCdcCompetenza.Chiave(1), "CK2DM01/01/202431/12/2024");
        EXPECT_EQ(conto.odMerce, I(a.merce22));
        EXPECT_EQ(r22.odCPSValPerSco("4001001", false, "K1", ""), I(171));
        EXPECT_EQ(r22.odCPSValOmaggioPerSco("4001001", false, "K1", ""), I(20));
        // Row 1 and the gift of row 4 share account and cost centre, yet the goods remain 171
        // because the gift has a sum of its own.
        EXPECT_EQ(r22.odCPMerce("4001001", false, "K1", ""), I(171));
        EXPECT_EQ(r22.odCPSVal("4001001", false, "K2", "M01/01/202431/12/2024"), I(a.sVal22));
        // With true the amount is taken over the whole account, so the cost centre and period are
        // passed empty. It equals the K2 figure above because no other row of the account has a
        // plain value.
        EXPECT_EQ(r22.odCPSVal("4001001", true, "", ""), I(a.sVal22));
        EXPECT_EQ(r22.odCPSValSpesePerSco("5001010", false, "", ""), I(a.trasporto));
        EXPECT_EQ(r22.odCPSValSpese("5001020", true, "", ""), I(a.incasso));
        EXPECT_EQ(r22.odSValSpesePerSco, I(a.trasporto));
        // The collection charge is 2 % of 376.10, which is 7.52. It is not subject to the payment
        // discount, so it is summed here together with this line's share of the apportioned
        // expense, while the transport stays in the other sum.
        EXPECT_EQ(r22.odSValSpese, I(a.incasso) + I(a.ripartita22));
        EXPECT_EQ(r22.odSpeseRipart, I(a.ripartita22));

        // VAT 10: a row under the default account, a whole gift, and level rows read one by one.
        const scIva& r10 = ive.ogIva("10");
        EXPECT_EQ(r10.odSValPerSco, I(a.sValPerSco10));
        EXPECT_EQ(r10.odSValOmaggioT, I(a.omaggioT10));
        EXPECT_EQ(r10.odSVal, I(a.sVal10));
        EXPECT_EQ(r10.odMerce, I(a.merce10));
        ASSERT_EQ(r10.ocCollControPte.Conta(), 3u);
        // The accounts are not in sorted order: 4102999 from row 3 comes before 4001001 from the
        // gift in row 5.
        EXPECT_EQ(r10.ocCollControPte.Chiave(0), "4102999");
        EXPECT_EQ(r10.ocCollControPte.Chiave(2), "5001030");
        EXPECT_EQ(r10.odSpeseRipart, I(a.ripartita10));
        EXPECT_EQ(r10.odCPSValSpese("5001030", false, "", ""), I(a.ripartita10));
        EXPECT_EQ(r10.odCPSValPerSco("4102999", false, "", ""), I(a.sValPerSco10));
        EXPECT_EQ(r10.odCPSValOmaggioT("4001001", true, "", ""), I(a.omaggioT10));
        ASSERT_EQ(r10.oiNumSconti(), 4);
        // The level rows enter with their own quantities and discounts. Level 1 is 30 + 40 + 66 =
        // 136, level 2 is 27 + 40 + 59.40 = 126.40, level 3 is 25.65 + 99.40 = 125.05, and level 4
        // is 25.14 + 99.40 = 124.54.
        for (int l = 1; l <= 4; ++l)
            EXPECT_NEAR(r10.odMerceSco(l), a.livelli10[l - 1], 1e-9) << "livello " << l;

        // Margin scheme: the used-goods row has a line of its own, described as its VAT code.
        const scIva& margine = ive.ogIva("22~§A1");
        EXPECT_EQ(margine.osDescrizione, "Iva 22%");
        EXPECT_EQ(margine.odMerce, I(30));
        // The row has no discount, so there is just the level before discounts.
        EXPECT_EQ(margine.oiNumSconti(), 1);
        EXPECT_DOUBLE_EQ(margine.odMerceSco(1), 30.0);

        // The last line that takes a share of the expense to apportion takes what the others left of it.
        EXPECT_EQ(margine.odSValSpese, I(a.ripartitaA1));
        EXPECT_EQ(margine.odSpeseRipart, I(a.ripartitaA1));
        // The shares the engine wrote add up to the expense to apportion.
        EXPECT_EQ(r10.odSpeseRipart + r22.odSpeseRipart + margine.odSpeseRipart, I(10));

        // A fixed expense outside its range still makes its line and account, with 0.
        const scIva& esente = ive.ogIva("E15");
        EXPECT_EQ(esente.osDescrizione, "Esente art.15");
        EXPECT_TRUE(esente.obIvaEsente);
        EXPECT_EQ(esente.osApplBolloEse, "S");
        EXPECT_TRUE(esente.obCdcCompEsiste("5001010", "", ""));
        EXPECT_EQ(esente.odSValSpese, I(0));

        // The goods of the three lines together: 221.56 + 124.54 + 30 = 376.10. Gifts are not
        // included.
        EXPECT_EQ(motore.statoCalcolo().TotMerceImpon, I(a.merceImpon));
        // 33.33 + 7.52 + 10 = 50.85, or 33 + 8 + 10 = 51 in Lire.
        EXPECT_EQ(motore.odTotSpese, I(a.totSpese));
        // The pension fund (a percentage of a withholding base of 0) is booked with 0 under its reference.
        EXPECT_EQ(motore.ogSpese->chiavi(), QStringList({"1", "2", "3"}));
        EXPECT_EQ(motore.ogSpese->ImportoChiave("3"), I(0));
        // This collection is keyed by the expense's reference, not by its row number, so transport
        // and the expense to apportion add up under one key: 33.33 + 10 = 43.33.
        EXPECT_EQ(motore.ogSpese->ImportoChiave("1"), I(a.rif1));
        EXPECT_EQ(motore.ogSpese->ImportoChiave("2"), I(a.rif2));
        // Here the keys are row numbers: 2 for the collection charge and 4 for the pension fund.
        EXPECT_EQ(motore.ogSpesePerc->chiavi(), QStringList({"2", "4"}));
        EXPECT_EQ(motore.ogSpesePerc->ImportoChiave("2"), I(a.incasso));

        EXPECT_TRUE(motore.obOmaSIvaPres);
        EXPECT_TRUE(motore.obOmaTotPres);
        EXPECT_EQ(motore.odAcconto, I(50));
        EXPECT_EQ(motore.odAbbuono, I(0));
        EXPECT_EQ(motore.osScontoPag, "2+1");
        // The chained 2+1 is turned into one percentage: 1 − 0.98 × 0.99 = 0.0298, so 2.98 and not
        // 3.
        EXPECT_EQ(motore.odScontoPag, I(2.98));
        // The highest number of levels among the VAT lines, which is that of VAT 10.
        EXPECT_EQ(motore.oiNumSconti, 4);
        EXPECT_FALSE(motore.statoCalcolo().BolliDaSpesa); // a stamp-per-bill expense without bills of exchange
    }
}

// The whole run on the fixture quote with a withholding of 20 % on two rows, a pension fund of 4 % on that base
// and stamp duty on a bank receipt: VAT after apportionment and payment discount, withholding, totals, stamps.
struct AttesoTotali {
    const char* moneta;
    long numero;
    double scoPag10, scoPag22, scoPagOmaggio22, scoPagSpese22;
    double impon10, impos10, impon22, impos22, imponA1, imposA1;
    double totImpRitAcc, ritAcc, cassaPrev;
    double totIva, totImponibile, totOmaggi, totOmaggiNoIva, totImpOmaggi, totSpese;
    double bolli, totEsente, totFattura, totPagare;
};

// In Lire the VAT is rounded up, unlike the other amounts: 10 % of 141 is 14.1 and gives 15, and
// 22 % of 293 is 64.46 and gives 65.
const AttesoTotali kAttesiTotali[] = {
    {"Euro", 15,    0.75,  5.10,   0.60,  0.99,  141.88, 14.19, 292.58, 64.37, 30.66,  6.75,  265.30,
     53.06,  10.61, 85.31, 465.12, 35.90, 34.40, 19.40,  61.46, 9,      9,     559.43, 420.47},
    {"L.", 16, 1, 5, 1, 1, 141, 15, 293, 65, 31, 7, 265, 53, 11, 87, 465, 36, 34, 19, 62, 1000, 1000, 1552, 1413},
};

TEST_P(CalcPiedeFat, TotaliDelPreventivoDallInizioAllaFine) {
    menu.ImpostaParametro("Mag.GesTaglie", "S");
    QSqlQuery q(dbProva->db());
    ASSERT_TRUE(q.exec("UPDATE FattDocumenti SET Segno = '+'"));
    // Lets the payment add the stamp duty that the last checks of this test expect.
    ASSERT_TRUE(q.exec("UPDATE PagTipi SET AddBolli = 'S'"));
    for (const AttesoTotali& a : kAttesiTotali) {
        SCOPED_TRACE(a.moneta);
        PreventivoCompleto(a.numero, a.moneta);
        const QString n = QString::number(a.numero);
        // These updates come after the quote is written, since they change its stored rows. The
        // filter on the number leaves the quote in the other currency untouched.
        ASSERT_TRUE(q.exec("UPDATE QuotixTest SET PercRitAcc = 20 WHERE NumRif = " + n));
        ASSERT_TRUE(q.exec("UPDATE QuotixDett SET SoggRitAcc = 'S' WHERE RigDet IN (1, 8) AND NumRif = " + n));
        ASSERT_TRUE(q.exec("UPDATE QuotixSpese SET Percentuale = 4 WHERE Spesa = 'CASSA' AND NumRif = " + n));

        scCalcPiedeFat motore;
        TabellePreventivo(motore);
        motore.obErrNoDett = false;
        motore.CalcPiedeFat(2024, a.numero, false, -1, QVariant("S"));
        ASSERT_EQ(motore.oiNumErrori, 0) << motore.osErrori.toStdString();
        const auto& ive = *motore.ogIve;

        EXPECT_TRUE(motore.obApplScontoPag);
        // 2.98 % of 25.14 is 0.749, so 0.75. The discount is computed separately for goods, gifts
        // and expenses: on VAT 22 it is 5.10 on 171, 0.60 on the gift of 20 and 0.99 on 33.33.
        EXPECT_EQ(ive.ogIva("10").odScoPagam, I(a.scoPag10));
        EXPECT_EQ(ive.ogIva("22").odScoPagam, I(a.scoPag22));
        EXPECT_EQ(ive.ogIva("22").odScoPagamOmaggio, I(a.scoPagOmaggio22));
        EXPECT_EQ(ive.ogIva("22").odScoPagamSpese, I(a.scoPagSpese22));
        EXPECT_EQ(ive.ogIva("22").ogControp("5001010").odScoPagamSpese, I(a.scoPagSpese22));

        // 124.54 goods less 0.75, plus the gift of 15 and the share of 3.09, makes 141.88.
        EXPECT_EQ(ive.ogIva("10").odImpon, I(a.impon10));
        EXPECT_EQ(ive.ogIva("10").odImpos, I(a.impos10));
        // Goods 216.46, gift 19.40, transport 32.34, the other expenses 7.52 + 6.25 and the
        // pension fund 10.61 make 292.58. The fund has to be known before this sum is closed.
        EXPECT_EQ(ive.ogIva("22").odImpon, I(a.impon22));
        EXPECT_EQ(ive.ogIva("22").odImpos, I(a.impos22));
        EXPECT_EQ(ive.ogIva("22~§A1").odImpon, I(a.imponA1));
        EXPECT_EQ(ive.ogIva("22~§A1").odImpos, I(a.imposA1));
        // Every line's accounts add up to the line after the reconciliation.
        for (const scIva& riga : ive.ocCollIva) {
            Importo impon, impos;
            for (const auto& conto : riga.ocCollControPte) {
                impon += conto.odImpon;
                impos += conto.odImpos;
            }
            EXPECT_EQ(impon, riga.odImpon) << riga.osIva.toStdString();
            EXPECT_EQ(impos, riga.odImpos) << riga.osIva.toStdString();
        }

        // Rows 1 and 8 after the payment discount: 171 − 5.10 + 99.40 = 265.30. From it come 20 %
        // withholding, 53.06, and 4 % pension fund, 10.61.
        EXPECT_EQ(motore.odTotImpRitAcc, I(a.totImpRitAcc));
        EXPECT_EQ(motore.odTotImpRitAccEff, I(a.totImpRitAcc));
        EXPECT_EQ(motore.odRitAcc, I(a.ritAcc));
        EXPECT_EQ(motore.ouPercCassaPrev, I(4));
        EXPECT_EQ(motore.ouTotCassaPrev, I(a.cassaPrev));
        EXPECT_EQ(ive.ogIva("22").odCPSValSpese("5001040", false, "", ""), I(a.cassaPrev));
        EXPECT_EQ(motore.osCassaPrevConto, "040");

        // Number 15 is the Euro quote, the other one is in Lire.
        EXPECT_EQ(motore.odTotMerce, I(a.numero == 15 ? 376.10 : 376));
        EXPECT_EQ(motore.odTotIva, I(a.totIva));
        EXPECT_EQ(motore.odTotImponibile, I(a.totImponibile));
        EXPECT_EQ(motore.odTotOmaggi, I(a.totOmaggi));
        EXPECT_EQ(motore.odTotOmaggiNoIva, I(a.totOmaggiNoIva));
        EXPECT_EQ(motore.odTotImpOmaggi, I(a.totImpOmaggi));
        // The 50.85 of the other expenses plus the pension fund's 10.61.
        EXPECT_EQ(motore.odTotSpese, I(a.totSpese));
        EXPECT_FALSE(motore.obFattEsente);

        // Stamp duty of one bank receipt, exempt, booked on the stamp's VAT code and account.
        EXPECT_TRUE(motore.obBolliEsenti);
        EXPECT_EQ(motore.odTotBolli, I(a.bolli));
        EXPECT_EQ(motore.odTotEsente, I(a.totEsente));
        // Taxable 465.12, VAT 85.31 and exempt stamp duty 9 make 559.43.
        EXPECT_EQ(motore.odTotFattura, I(a.totFattura));
        // 559.43 less the withholding 53.06, the gifts 35.90 and the advance 50 leaves 420.47.
        EXPECT_EQ(motore.odTotPagare, I(a.totPagare));
        EXPECT_EQ(motore.oiSpeseScadNum(), 0);
        const scIva& bollo = ive.ogIva("E15");
        EXPECT_TRUE(bollo.obIvaBolli);
        // The transport expense on the same VAT code was charged 0, so the whole taxable amount of
        // this line is the stamp duty.
        EXPECT_EQ(bollo.odImpon, I(a.bolli));
        EXPECT_EQ(bollo.odCPImpon("6010005", true, "", ""), I(a.bolli));
        EXPECT_EQ(bollo.odCPSVal("6010005", false, "", ""), I(a.bolli));
    }
}

// The level rows are in the database but the setting is not switched on, so row 8 counts as its
// own 100, and 25.14 + 100 makes 125.14.
TEST_P(CalcPiedeFat, SenzaLivelliLaRigaContaConIlSuoImporto) {
    PreventivoCompleto(15, "Euro");
    scCalcPiedeFat motore;
    TabellePreventivo(motore);
    motore.CalcPiedeFat(2024, 15, false, -1);
    ASSERT_EQ(motore.oiNumErrori, 0) << motore.osErrori.toStdString();
    EXPECT_EQ(motore.ogIve->ogIva("10").odSVal, I(100));
    EXPECT_EQ(motore.ogIve->ogIva("10").odMerce, I(125.14));
}

TEST_P(CalcPiedeFat, TestataMancante) {
    scCalcPiedeFat motore;
    TabellePreventivo(motore);
    motore.CalcPiedeFat(2024, 15, false, -1);
    EXPECT_EQ(motore.oiNumErrori, 1);
    EXPECT_EQ(motore.osErrori, QStringLiteral("Errore n°0 : Non è stata trovata la testata del doc. 15 2024 in fase "
                                              "\"Lettura testata\" del calcolo dei totali\r\n"));
    EXPECT_EQ(motore.ogIve->ocCollIva.Conta(), 0u);
    EXPECT_EQ(motore.odTotPagare, I(0));
    // The advance comes from the header, so without one it stays 0, whereas the quote without rows
    // below still shows 50.
    EXPECT_EQ(motore.odAcconto, I(0));
}

TEST_P(CalcPiedeFat, DocumentoSenzaDettagli) {
    Testata(20, "Euro");
    Spesa(20, 1, "TRASP", {{"Importo", 5.0}});
    // The same stored quote is run both ways, so obErrNoDett alone decides whether missing rows
    // stop the run or let it go on to the expenses.
    for (bool errore : {true, false}) {
        SCOPED_TRACE(errore);
        scCalcPiedeFat motore;
        TabellePreventivo(motore);
        motore.obErrNoDett = errore;
        motore.CalcPiedeFat(2024, 20, false, -1);
        if (errore) {
            EXPECT_EQ(motore.oiNumErrori, 1);
            EXPECT_EQ(motore.osErrori, QStringLiteral("Errore n°0 : Documento senza dettagli: 20 2024 in fase "
                                                      "\"Lettura Dettagli Normali\" del calcolo dei totali\r\n"));
            // The run ended before the expenses: nothing but the header values.
            EXPECT_EQ(motore.odTotSpese, I(0));
            EXPECT_EQ(motore.ogSpese->numeroChiavi(), 0);
            EXPECT_EQ(motore.odTotPagare, I(0));
        } else {
            // No error: the expenses alone make the footer.
            EXPECT_EQ(motore.oiNumErrori, 0);
            EXPECT_TRUE(motore.osErrori.isEmpty());
            EXPECT_EQ(motore.odTotMerce, I(0));
            EXPECT_EQ(motore.odTotSpese, I(5));
            EXPECT_EQ(motore.ogSpese->numeroChiavi(), 1);
            EXPECT_EQ(motore.odTotFattura, motore.odTotImponibile + motore.odTotIva);
            // A loose lower bound that rules out an equality above between totals of zero.
            EXPECT_GT(motore.odTotFattura, I(4));
        }
        EXPECT_EQ(motore.odAcconto, I(50));
    }
}

TEST_P(CalcPiedeFat, SoloRigheDescrittiveConLivelliFinisceComeSenzaDettagli) {
    Testata(21, "Euro");
    Riga(21, 1, {{"TipoRiga", "D"}, {"ValTotale", 5.0}});
    Riga(21, 2, {{"TipoRiga", "C"}, {"ValTotale", 5.0}});
    Spesa(21, 1, "TRASP", {{"Importo", 5.0}});

    scCalcPiedeFat semplice; // plain form: the rows come, none counts, the expenses follow
    TabellePreventivo(semplice);
    semplice.CalcPiedeFat(2024, 21, false, -1);
    EXPECT_EQ(semplice.oiNumErrori, 0);
    EXPECT_EQ(semplice.statoCalcolo().TotMerceImpon, I(0));
    EXPECT_EQ(semplice.odTotSpese, I(5));

    // With this setting the description rows are already dropped by the query, so the engine
    // receives no rows at all and reports the missing details.
    menu.ImpostaParametro("Mag.GesTaglie", "S");
    scCalcPiedeFat livelli;
    TabellePreventivo(livelli);
    livelli.CalcPiedeFat(2024, 21, false, -1);
    EXPECT_EQ(livelli.oiNumErrori, 1);
    EXPECT_TRUE(livelli.osErrori.contains("Documento senza dettagli: 21 2024"));
}

// With levels the statement itself keeps only article and manual rows: in either letter case, as without them.
TEST_P(CalcPiedeFat, ArticoliEManualiContanoInQualunqueMaiuscolaConESenzaLivelli) {
    Testata(22, "Euro");
    Riga(22, 1, {{"TipoRiga", "a"}, {"ValTotale", 10.0}});
    Riga(22, 2, {{"TipoRiga", "M"}, {"ValTotale", 5.0}});
    Riga(22, 3, {{"TipoRiga", "m"}, {"ValTotale", 2.0}});
    Riga(22, 4, {{"TipoRiga", "D"}, {"ValTotale", 99.0}});
    Riga(22, 5, {{"TipoRiga", "c"}, {"ValTotale", 7.0}});
    for (const char* gesTaglie : {"N", "S"}) {
        SCOPED_TRACE(gesTaglie);
        menu.ImpostaParametro("Mag.GesTaglie", gesTaglie);
        scCalcPiedeFat motore;
        TabellePreventivo(motore);
        motore.CalcPiedeFat(2024, 22, false, -1);
        EXPECT_EQ(motore.oiNumErrori, 0);
        // 10 + 5 + 2 = 17: the 99 and the 7 are left out whatever the letter case.
        EXPECT_EQ(motore.statoCalcolo().TotMerceImpon, I(17));
    }
}

// A VAT line whose only amount subject to the payment discount is a gift whose VAT is charged gets no discount on
// it; the discount applies to the quote only when some line has goods subject to it.
TEST_P(CalcPiedeFat, UnaRigaIvaConSoloOmaggiNonHaScontoPagamento) {
    Testata(23, "Euro");
    Riga(23, 1, {{"Omaggio", "I"}, {"FlScontoPag", "S"}, {"Iva", "22"}, {"ValTotale", 50.0}});
    Riga(23, 2, {{"FlScontoPag", "N"}, {"Iva", "10"}, {"ValTotale", 100.0}});
    // The order matters: the second pass adds row 3 to the same quote, so the pass without
    // discounted goods has to come first.
    for (const bool merceScontata : {false, true}) {
        SCOPED_TRACE(merceScontata);
        if (merceScontata)
            Riga(23, 3, {{"FlScontoPag", "S"}, {"Iva", "10"}, {"ValTotale", 40.0}});
        scCalcPiedeFat motore;
        TabellePreventivo(motore);
        motore.CalcPiedeFat(2024, 23, false, -1);
        ASSERT_EQ(motore.oiNumErrori, 0) << motore.osErrori.toStdString();
        const auto& ive = *motore.ogIve;
        EXPECT_EQ(ive.ogIva("22").odSValOmaggioPerSco, I(50));
        EXPECT_EQ(ive.ogIva("22").odScoPagamOmaggio, I(0));
        // This holds in the second pass too, when the discount applies to the quote through VAT
        // 10: the VAT line of the gift has no discounted goods of its own.
        EXPECT_EQ(ive.ogIva("22").odScoPagam, I(0));
        EXPECT_EQ(motore.obApplScontoPag, merceScontata);
        // 2+1 on 40,00: 40 - 40 * 0,98 * 0,99 = 1,19
        EXPECT_EQ(ive.ogIva("10").odScoPagam, I(merceScontata ? 1.19 : 0));
    }
}

TEST_P(CalcPiedeFat, TraboccamentoDiventaUnaRigaDiErroreELaCorsaSeguenteRiparte) {
    Testata(30, "Euro");
    // Each amount fits on its own but their sum does not, so the overflow happens while the rows
    // are being added up.
    Riga(30, 1, {{"ValTotale", 5e14}});
    Riga(30, 2, {{"ValTotale", 5e14}});
    Testata(31, "Euro");
    Riga(31, 1, {{"ValTotale", 12.0}});

    scCalcPiedeFat motore;
    TabellePreventivo(motore);
    motore.CalcPiedeFat(2024, 30, false, -1);
    EXPECT_EQ(motore.oiNumErrori, 1);
    EXPECT_TRUE(motore.osErrori.startsWith("Errore n°6 : ")) << motore.osErrori.toStdString();
    EXPECT_TRUE(motore.osErrori.endsWith(" in fase \"Lettura Dettagli Normali\" del calcolo dei totali\r\n"));

    // The same engine is used again on purpose: a run must clear the error count, the error text
    // and the VAT lines of the one before, or the goods would not be exactly 12.
    motore.CalcPiedeFat(2024, 31, false, -1);
    EXPECT_EQ(motore.oiNumErrori, 0);
    EXPECT_TRUE(motore.osErrori.isEmpty());
    EXPECT_EQ(motore.ogIve->ogIva("22").odMerce, I(12));
}

TEST_P(CalcPiedeFat, TabelleFuoriElencoRifiutateSenzaToccareIlDatabase) {
    Testata(15, "Euro");
    Riga(15, 1, {{"ValTotale", 12.0}});
    // An existing table is refused as well if it is not one the engine accepts as a source, as
    // TabIva shows.
    const QString nomi[] = {"QuotixTest; DROP TABLE TabIva", "TabIva", "PianoConti"};
    for (const QString& nome : nomi) {
        SCOPED_TRACE(nome.toStdString());
        scCalcPiedeFat motore;
        TabellePreventivo(motore);
        motore.osTabDett = nome;
        motore.CalcPiedeFat(2024, 15, false, -1);
        EXPECT_EQ(motore.oiNumErrori, 1);
        // The details table is the one with the wrong name, yet the error is reported in the
        // header phase, so the names are checked before the rows are read.
        EXPECT_EQ(motore.osErrori, "Errore n°0 : Tabella non ammessa nel calcolo dei totali: " + nome +
                                       " in fase \"Lettura testata\" del calcolo dei totali\r\n");
    }
    QSqlQuery q(dbProva->db());
    // The query succeeds only if the table still exists, which shows that the text after the
    // semicolon in the first name was not executed.
    EXPECT_TRUE(q.exec("SELECT COUNT(*) FROM TabIva"));

    scCalcPiedeFat minuscole; // a known table in other letter case is accepted
    TabellePreventivo(minuscole);
    minuscole.osTabTesta = "quotixtest";
    minuscole.osTabSpese = "";
    minuscole.CalcPiedeFat(2024, 15, false, -1);
    EXPECT_EQ(minuscole.oiNumErrori, 0) << minuscole.osErrori.toStdString();
}

TEST_P(CalcPiedeFat, ImportoDaPagareNonVieneLimitato) {
    Testata(40, "Euro", {{"Acconto", 100000.0}});
    Riga(40, 1, {{"ValTotale", 12.0}});
    scCalcPiedeFat motore;
    TabellePreventivo(motore);
    motore.CalcPiedeFat(2024, 40, false, -1);
    ASSERT_EQ(motore.oiNumErrori, 0);
    // The amount to pay is a plain difference with no floor at zero, so an advance larger than the
    // total leaves it negative.
    EXPECT_EQ(motore.odTotPagare, motore.odTotFattura - I(100000));
    EXPECT_LT(motore.odTotPagare, I(0));
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(CalcPiedeFat);

// The nested withholding run takes the rows its main run has just read instead of reading them again: its base
// must be what a run of its own on the withholding base finds in the database, level rows, discounts, gifts
// and accrual periods included, and rows not subject to the withholding left out.
TEST_P(CalcPiedeFat, RitenutaDaRigheGiaLetteComeDaUnaCorsaPropria) {
    menu.ImpostaParametro("Mag.GesTaglie", "S");
    QSqlQuery q(dbProva->db());
    for (const char* moneta : {"Euro", "L."}) {
        SCOPED_TRACE(moneta);
        const long n = QString(moneta) == "Euro" ? 31 : 32;
        PreventivoCompleto(n, moneta);
        const QString numero = QString::number(n);
        ASSERT_TRUE(q.exec("UPDATE QuotixTest SET PercRitAcc = 20 WHERE NumRif = " + numero));
        // Rows 3 and 5 stay unmarked, which gives the withholding base something to leave out.
        ASSERT_TRUE(
            q.exec("UPDATE QuotixDett SET SoggRitAcc = 'S' WHERE RigDet IN (1, 2, 4, 7, 8) AND NumRif = " + numero));

        scCalcPiedeFat principale;
        TabellePreventivo(principale);
        principale.obErrNoDett = false;
        principale.CalcPiedeFat(2024, n, false, -1);
        ASSERT_EQ(principale.oiNumErrori, 0) << principale.osErrori.toStdString();

        scCalcPiedeFat propria;
        TabellePreventivo(propria);
        propria.obErrNoDett = false;
        // Passing true makes this a run on the withholding base alone, reading its rows from the
        // database, while the run above works out the same base internally.
        propria.CalcPiedeFat(2024, n, true, -1);
        ASSERT_EQ(propria.oiNumErrori, 0) << propria.osErrori.toStdString();

        const Importo base = propria.odTotImponibile + propria.odTotEsente;
        // Together these two checks keep the comparison meaningful: a base of zero, or one that
        // took in the whole quote, would not pass.
        EXPECT_GT(base, Importo());
        EXPECT_LT(base, principale.odTotImponibile + principale.odTotEsente);
        EXPECT_EQ(principale.odTotImpRitAcc, base);
        // 20 % of the base, rounded to cents in Euro and to whole units in Lire.
        EXPECT_EQ(principale.odRitAcc, I(base.inDouble() * 0.2).arrotonda(QString(moneta) == "Euro" ? 2 : 0));
    }
}
