// The footer's rows: how they are read from the document (both orders of reading give the same rows in the same
// order) and how they are added into the VAT summary (lines, accounts, items, discount levels, gift members).
#include "AmbienteTotali.h"

#include "LetturaRighePiede.h"
#include "SommaRighePiede.h"
#include "scIve.h"

#include "Globali.h"

#include <QSqlQuery>

using totals::CodiciIvaPiede;
using totals::ImportiRiepilogo;
using totals::ImpostazioniRighePiede;
using totals::LetturaRighePiede;
using totals::RegoleSommaRighe;
using totals::RigaPiede;
using totals::scIva;
using totals::scIve;
using totals::SommaRighePiede;

namespace {

// Takes the primary connection by its name from the shell's globals. The handle is returned by
// value, but copies of a QSqlDatabase refer to the same connection, so what a test writes through
// it is seen by the reading.
QSqlDatabase Db() {
    const auto& g = shell::globali();
    return g.ggGestConn->DatabaseConnessione(g.gsConnPrimaria);
}

// Joins the row's fields in a fixed order that the expected strings must follow: VAT key, account,
// centre, period, amount, unit price, quantity, discount. The numbers are printed with at most six
// significant digits, so 30.0 appears as "30". The gift, deposit and payment discount members are
// not part of the text, and a change in them would go unnoticed here.
QString Descrivi(const RigaPiede& r) {
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
        .arg(r.chiaveIva, r.conto, r.centro, r.competenza, QString::number(r.importo.inDouble()),
             QString::number(r.unitario), QString::number(r.quantita), r.sconto);
}

class LetturaRighe : public ProvaTotali {
protected:
    // The starting settings, which single cases then change. Level rows take the place of their
    // document row only when gesTaglie is on and tabLiv is named. contoVendite is the account
    // handed on for a row that has none.
    ImpostazioniRighePiede Impostazioni(long numero) const {
        ImpostazioniRighePiede imp;
        imp.tabDett = QStringLiteral("QuotixDett");
        imp.tabLiv = QStringLiteral("QuotixLiv");
        imp.gesTaglie = true;
        imp.numDecMoneta = 2;
        imp.contoVendite = QStringLiteral("4102999");
        imp.anno = 2024;
        imp.numRif = numero;
        return imp;
    }

    // The rows handed on, read sorted by the database or sorted apart by their keys.
    static QStringList Leggi(const ImpostazioniRighePiede& imp, bool ordinato, bool* lette = nullptr) {
        // The same flag must go to Sql and to Leggi: it selects the statement and tells the
        // reading whether its records arrive already sorted or still have to be put in order.
        const LetturaRighePiede lettura(imp);
        QStringList righe;
        const bool esito =
            lettura.Leggi(Db(), lettura.Sql(ordinato), ordinato, [&](RigaPiede& r) { righe << Descrivi(r); });
        // The result of the reading is separate from the list of rows, which can be empty even
        // when a record was read.
        if (lette)
            *lette = esito;
        return righe;
    }

    void Livello(long numero, int rigLiv, const char* livello1, const char* livello2, double qta, double unitario,
                 double totale) {
        // The cast is needed because QVariant has no constructor for long, and the call would be
        // ambiguous. Livello1 orders the level rows of one document row.
        Inserisci("QuotixLiv", {{"Anno", 2024},
                                {"NumRif", qint64(numero)},
                                {"RigLiv", rigLiv},
                                {"Livello1", livello1},
                                {"Livello2", livello2},
                                {"Qta", qta},
                                {"ValUnitario", unitario},
                                {"ValTotale", totale}});
    }
};

TEST_P(LetturaRighe, NeiDueModiLeStesseRigheNellOrdineDiIvaContoRigaELivelli) {
    // Entered out of order, with codes in both letter cases, a row without account and one of level rows.
    Riga(1, 5, {{"Iva", "10"}, {"Qta", 1.0}, {"ValUnitario", 5.0}, {"ValTotale", 5.0}});
    // This code differs from that of row 1 only in case. Row 1 comes out first because of its
    // number, not because of its capital letter.
    Riga(1, 4, {{"Iva", "e15"}, {"Qta", 1.0}, {"ValUnitario", 4.0}, {"ValTotale", 4.0}});
    // The three parts are joined into the account 4001000. Quantity and price are not given and
    // are handed on as 0.
    Riga(1, 3, {{"GruppoVen", "40"}, {"MastroVen", "01"}, {"ContoVen", "000"}, {"ValTotale", 3.0}});
    // Null and empty parts both count as no account. The row is handed on under 4102999 but keeps
    // the place of a blank account, ahead of 4001000; sorting by the replaced account would put it
    // last among the rows of code 22.
    Riga(1, 2, {{"GruppoVen", QVariant()}, {"MastroVen", ""}, {"ContoVen", QVariant()}, {"ValTotale", 2.0}});
    Riga(1, 1, {{"Iva", "E15"}, {"Qta", 2.0}, {"ValUnitario", 10.0}, {"ScontoTot", "10"}, {"ValTotale", 18.0}});
    // This row's own 100 must not appear: its two level rows, 40 and 66, stand in for it. They are
    // entered as M then L and expected as L then M, so the order of insertion can't pass for the
    // sort.
    Riga(1, 6, {{"Qta", 5.0}, {"ValUnitario", 20.0}, {"ValTotale", 100.0}});
    Livello(1, 6, "M", "~ç~", 3.0, 22.0, 66.0);
    Livello(1, 6, "L", "~ç~", 2.0, 20.0, 40.0);
    // A description row: its 999 must not be handed on in either order of reading.
    Riga(1, 7, {{"TipoRiga", "D"}, {"ValTotale", 999.0}});

    // The row without an account sorts by its blank account, before the others of its code; the two codes that
    // differ only in case sort together, by their row number.
    const QStringList attese = {
        "10|4001001|||5|5|1|",   "22|4102999|||2|0|0|",      "22|4001000|||3|0|0|",  "22|4001001|||40|20|2|",
        "22|4001001|||66|22|3|", "E15|4001001|||18|10|2|10", "e15|4001001|||4|4|1|",
    };
    // One expected list serves both ways, so a change to the sort of the statement has to be
    // matched in the sort by keys, and the other way round.
    for (const bool ordinato : {true, false})
        EXPECT_EQ(Leggi(Impostazioni(1), ordinato), attese) << (ordinato ? "ordinate" : "per chiavi");
}

TEST_P(LetturaRighe, LeImpostazioniDecidonoCheCosaPassaEComeSiLegge) {
    // The one row that is both subject to the withholding and marked as used goods, so it alone
    // reacts to calcRitAcc and gets a longer key under margine.
    Riga(2, 1, {{"SoggRitAcc", "S"}, {"BeneUsato", "A1"}, {"Qta", 1.0}, {"ValUnitario", 30.0}, {"ValTotale", 30.0}});
    Riga(2, 2, {{"TipoRiga", "m"}, {"Qta", 1.0}, {"ValUnitario", 8.0}, {"ValTotale", 8.0}});
    // The period is handed on as the letter followed by the two dates with nothing between them:
    // M01/01/202430/06/2024.
    Riga(2, 3,
         {{"CompGiornMens", "M"},
          {"DataCompDa", QDate(2024, 1, 1)},
          {"DataCompA", QDate(2024, 6, 30)},
          {"CentroDiCosto", "K1"},
          {"ValTotale", 7.0}});
    // With this gift flag the amount of 9 is handed on, but the unit price and quantity come out
    // as 0 although both are entered.
    Riga(2, 4, {{"Omaggio", "x"}, {"Qta", 1.0}, {"ValUnitario", 9.0}, {"ValTotale", 9.0}});
    // Worth 6 against the 8 of its document row, so the amount shows which of the two was read.
    Livello(2, 2, "S", "~ç~", 1.0, 6.0, 6.0);

    // The settings are changed through a plain function pointer, so the lambdas in the table can't
    // capture anything.
    struct Caso {
        const char* nome;
        void (*imposta)(ImpostazioniRighePiede&);
        QStringList attese;
    };
    // Under the margin regime the key of row 1 becomes 22~§A1 while the other rows keep 22. Row 1
    // is still expected first, so rows are ordered by the code and not by the longer key. Turning
    // gesTaglie off and clearing tabLiv have the same effect: row 2 passes with its own 8 instead
    // of the 6 of its level.
    const Caso casi[] = {
        {"tutte le righe",
         [](ImpostazioniRighePiede&) {},
         {"22|4001001|||30|30|1|", "22|4001001|||6|6|1|", "22|4001001|K1|M01/01/202430/06/2024|7|0|0|",
          "22|4001001|||9|0|0|"}},
        {"solo la base della ritenuta",
         [](ImpostazioniRighePiede& i) { i.calcRitAcc = true; },
         {"22|4001001|||30|30|1|"}},
        {"regime del margine",
         [](ImpostazioniRighePiede& i) { i.margine = true; },
         {"22~§A1|4001001|||30|30|1|", "22|4001001|||6|6|1|", "22|4001001|K1|M01/01/202430/06/2024|7|0|0|",
          "22|4001001|||9|0|0|"}},
        {"senza taglie la riga conta con i suoi valori",
         [](ImpostazioniRighePiede& i) { i.gesTaglie = false; },
         {"22|4001001|||30|30|1|", "22|4001001|||8|8|1|", "22|4001001|K1|M01/01/202430/06/2024|7|0|0|",
          "22|4001001|||9|0|0|"}},
        {"senza tabella dei livelli",
         [](ImpostazioniRighePiede& i) { i.tabLiv.clear(); },
         {"22|4001001|||30|30|1|", "22|4001001|||8|8|1|", "22|4001001|K1|M01/01/202430/06/2024|7|0|0|",
          "22|4001001|||9|0|0|"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Built again for each case, so that one case's change doesn't reach the next.
        ImpostazioniRighePiede imp = Impostazioni(2);
        c.imposta(imp);
        for (const bool ordinato : {true, false})
            EXPECT_EQ(Leggi(imp, ordinato), c.attese) << (ordinato ? "ordinate" : "per chiavi");
    }
}

// No row is handed on in any case, and what differs is the answer of the reading: true when at
// least one record was selected, even if it was then passed over, and false when the statement
// gave none.
TEST_P(LetturaRighe, UnDocumentoDiSoleDescrizioniNonPassaNessunaRiga) {
    Riga(3, 1, {{"TipoRiga", "D"}, {"ValTotale", 5.0}});
    const struct {
        long numero;
        bool gesTaglie;
        bool lette;
    } casi[] = {
        {3, false, true}, // the record is read and passed over
        {3, true, false}, // with the level rows joined only article and manual rows are selected
        {4, false, false},
    };
    for (const auto& caso : casi) {
        ImpostazioniRighePiede imp = Impostazioni(caso.numero);
        imp.gesTaglie = caso.gesTaglie;
        for (const bool ordinato : {true, false}) {
            // Starts as the opposite of the expected answer, so a value that is never written
            // fails the check.
            bool lette = !caso.lette;
            EXPECT_TRUE(Leggi(imp, ordinato, &lette).isEmpty());
            EXPECT_EQ(lette, caso.lette) << caso.numero << " taglie " << caso.gesTaglie << " ordinate " << ordinato;
        }
    }
}

// Flags and kinds read the way every flag is tested (letter case aside, and a letter that folds to an ASCII one
// counts as it), and codes with accents that recur keep each its own text, also when they differ only in case.
TEST_P(LetturaRighe, FlagECodiciAccentatiSiLeggonoComeScritti) {
    const struct {
        const char* tipoRiga;
        const char* soggRitAcc;
        const char* iva;
        double totale;
    } righe[] = {
        {"a", "s", "ÀB", 1.0}, {"A", "\u017f", "àb", 2.0}, // the long s folds to s
        {"m", "S", "ÀB", 3.0}, {"A", "N", "àb", 4.0},      {"A", "", "ÀB", 5.0},
        {"d", "S", "àb", 6.0}, {"\u017f", "S", "ÀB", 7.0}, // neither an article nor a manual row
    };
    // Numbered in the order of the table. The two codes sort together, so the rows are expected in
    // this order with the spellings alternating; merging the spellings would show up at once.
    int rigDet = 0;
    for (const auto& r : righe)
        Riga(5, ++rigDet,
             {{"TipoRiga", QString::fromUtf8(r.tipoRiga)},
              {"SoggRitAcc", QString::fromUtf8(r.soggRitAcc)},
              {"Iva", QString::fromUtf8(r.iva)},
              {"ValTotale", r.totale}});

    // Rows 6 and 7 are dropped by their kind in both cases, though both are subject to the
    // withholding. With calcRitAcc rows 4 and 5 go too, since "N" and an empty flag don't count as
    // set.
    const struct {
        bool calcRitAcc;
        QStringList attese;
    } casi[] = {
        {false,
         {"ÀB|4001001|||1|0|0|", "àb|4001001|||2|0|0|", "ÀB|4001001|||3|0|0|", "àb|4001001|||4|0|0|",
          "ÀB|4001001|||5|0|0|"}},
        {true, {"ÀB|4001001|||1|0|0|", "àb|4001001|||2|0|0|", "ÀB|4001001|||3|0|0|"}},
    };
    for (const auto& caso : casi) {
        ImpostazioniRighePiede imp = Impostazioni(5);
        imp.calcRitAcc = caso.calcRitAcc;
        for (const bool ordinato : {true, false})
            EXPECT_EQ(Leggi(imp, ordinato), caso.attese)
                << (ordinato ? "ordinate" : "per chiavi") << " ritenuta " << caso.calcRitAcc;
    }
}

// Rows as the reading hands them, for the summary.
RigaPiede RigaLetta(const char* iva, const char* conto, const char* centro, double importo, char omaggio = 'N',
                    double unitario = 0, double quantita = 0, const char* sconto = "") {
    RigaPiede r;
    // Code and key are equal, as the reading gives them outside the margin regime. The payment
    // discount and deposit flags keep their defaults, and a test that needs them sets them on the
    // returned row.
    r.iva = r.chiaveIva = QString::fromUtf8(iva);
    r.conto = QString::fromUtf8(conto);
    r.centro = QString::fromUtf8(centro);
    r.importo = I(importo);
    r.omaggio = omaggio;
    r.unitario = unitario;
    r.quantita = quantita;
    r.sconto = QString::fromUtf8(sconto);
    return r;
}

class SommaRighe : public ProvaTotali {
protected:
    // The last value turns on the payment discount on the rows; the membership test below passes
    // its own in the same place.
    RegoleSommaRighe regole{2, false, true};
    // The summary is filled by SommaRighePiede and read back from here. GoogleTest builds a new
    // fixture for each test, so each starts from an empty summary.
    scIve ive;
    CodiciIvaPiede codici;
};

TEST_P(SommaRighe, OgniRigaVaAllaSuaLineaContoEVoceAncheQuandoICentriSiAlternano) {
    SommaRighePiede somma(ive, codici, Db(), regole);
    for (const RigaPiede& r :
         {RigaLetta("22", "A", "K1", 10), RigaLetta("22", "A", "K2", 20), RigaLetta("22", "A", "K1", 30),
          RigaLetta("22", "B", "", 5), RigaLetta("10", "A", "K1", 7), RigaLetta("99", "A", "", 1)})
        somma.Aggiungi(r);

    const scIva& l22 = ive.ogIva("22");
    EXPECT_EQ(l22.odSVal, I(65));
    EXPECT_EQ(l22.odMerce, I(65));
    EXPECT_EQ(l22.ogControp("A").odSVal, I(60));
    EXPECT_EQ(l22.ogCdcComp("A", "K1", "").odSVal, I(40));
    EXPECT_EQ(l22.ogCdcComp("A", "K2", "").odSVal, I(20));
    EXPECT_EQ(l22.ogCdcComp("B", "", "").odSVal, I(5));
    EXPECT_EQ(ive.ogIva("10").ogCdcComp("A", "K1", "").odSVal, I(7));
    // The line takes the code's texts and rate; a code missing from the table gives a line without them.
    EXPECT_EQ(l22.osDescrizione, "Iva 22%");
    EXPECT_EQ(l22.odAliquota, I(22));
    EXPECT_FALSE(l22.obIvaEsente);
    EXPECT_TRUE(ive.obEsiste("99"));
    EXPECT_EQ(ive.ogIva("99").odAliquota, I(0));
    EXPECT_TRUE(ive.ogIva("99").osDescrizione.isEmpty());
}

TEST_P(SommaRighe, IlivelliDiScontoSommanoIValoriDelleRigheAncheRipetute) {
    SommaRighePiede somma(ive, codici, Db(), regole);
    // The second row repeats the first's price, quantity and discount.
    somma.Aggiungi(RigaLetta("22", "A", "", 171, 'N', 100, 2, "10+5"));
    // The spaces around the discount change nothing: it has to give the same levels as the row
    // before.
    somma.Aggiungi(RigaLetta("22", "A", "", 171, 'N', 100, 2, " 10+5 "));
    somma.Aggiungi(RigaLetta("22", "A", "", 50.56, 'N', 50.555, 1));
    const scIva& l = ive.ogIva("22");
    // Level 1 is before any discount, then comes one level for each discount: 200, 180 and 171 for
    // each of the first two rows. The third row has no discount and counts 50.555 unrounded at
    // level 1, then its amount of 50.56 at the others: 450.555, 410.56 and 392.56.
    ASSERT_EQ(l.oiNumSconti(), 3);
    EXPECT_DOUBLE_EQ(l.odMerceSco(1), 450.555);
    EXPECT_DOUBLE_EQ(l.odMerceSco(2), 410.56);
    EXPECT_DOUBLE_EQ(l.odMerceSco(3), 392.56);
}

TEST_P(SommaRighe, IlMembroDellImportoSecondoOmaggioEScontoPagamento) {
    using M = ImportiRiepilogo::Membro;
    struct Caso {
        char omaggio;
        bool scontoPagRiga, scontoPagSuRighe, cauzione;
        M membro;
        bool merce;
    };
    // The member for the payment discount is used only when both the row and the rules ask for it;
    // if either is off the plain one is. Kind 'S' has a member of its own. Goods grow only for 'N'
    // rows that aren't deposits: kind 0 goes to the same member as 'N' but adds no goods.
    const Caso casi[] = {
        {'N', true, true, false, &ImportiRiepilogo::odSValPerSco, true},
        {'N', true, false, false, &ImportiRiepilogo::odSVal, true},
        {'N', false, true, false, &ImportiRiepilogo::odSVal, true},
        {'N', false, false, true, &ImportiRiepilogo::odSVal, false},
        {'I', true, true, false, &ImportiRiepilogo::odSValOmaggioPerSco, false},
        {'I', false, true, false, &ImportiRiepilogo::odSValOmaggio, false},
        {'S', true, true, false, &ImportiRiepilogo::odSValOmaggioT, false},
        {0, true, true, false, &ImportiRiepilogo::odSValPerSco, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << "omaggio " << (c.omaggio ? c.omaggio : '0') << " sconto riga "
                                        << c.scontoPagRiga << " sconto sulle righe " << c.scontoPagSuRighe
                                        << " cauzione " << c.cauzione);
        // Hides the fixture's summary on purpose: amounts accumulate, and a shared one would carry
        // each case's 12.5 into the next.
        scIve ive;
        SommaRighePiede somma(ive, codici, Db(), {2, false, c.scontoPagSuRighe});
        RigaPiede r = RigaLetta("22", "A", "", 12.5, c.omaggio, 12.5, 1);
        r.scontoPag = c.scontoPagRiga;
        r.cauzione = c.cauzione;
        somma.Aggiungi(r);
        const scIva& l = ive.ogIva("22");
        EXPECT_EQ(l.*c.membro, I(12.5));
        // The same pointer to member works on the line and on the item, and both must receive the
        // amount.
        EXPECT_EQ(l.ogCdcComp("A", "", "").*c.membro, I(12.5));
        EXPECT_EQ(l.odMerce, c.merce ? I(12.5) : I(0));
        EXPECT_EQ(somma.OmaggiSenzaIva(), c.omaggio == 'I');
        EXPECT_EQ(somma.OmaggiTotali(), c.omaggio == 'S');
    }
}

TEST_P(SommaRighe, UnaCorsaAnnidataPrendeICodiciGiaLettiDallaPrincipale) {
    CodiciIvaPiede principale;
    EXPECT_EQ(principale.Dati(Db(), "22").descrizione, "Iva 22%");
    // Removes the code after the main run has read it, so a text found from here on can only come
    // from what that run kept. The final check, with no main run set, proves that the row is
    // really gone.
    QSqlQuery(Db()).exec("DELETE FROM TabIva WHERE Iva = '22'");
    codici.ImpostaPrincipale(&principale);
    EXPECT_EQ(codici.Dati(Db(), "22").descrizione, "Iva 22%");
    // Without a main run the code is read again, and is gone.
    CodiciIvaPiede sola;
    EXPECT_TRUE(sola.Dati(Db(), "22").descrizione.isEmpty());
}

} // namespace

// TEST_P bodies run only for a fixture that is instantiated, so each fixture needs its own line
// here.
QUOTIX_SU_ENTRAMBI_I_MOTORI(LetturaRighe);
QUOTIX_SU_ENTRAMBI_I_MOTORI(SommaRighe);
