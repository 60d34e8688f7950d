// The values the header hands to the rows window: the rules that make them from the header's model, without a
// window.
#include "ContestoRighe.h"

#include <gtest/gtest.h>

namespace {

using quote_header::ContestoRighe;
using quote_header::DecodificheTestataRighe;
using quote_header::ImpostazioniTestata;
using quote_header::TestataPreventivo;
using quote_header::TestiTestataRighe;

// The base list is searched only when the company asks for it and the quote prices at another list (codes
// compared as codes).
TEST(ContestoRigheSenzaFinestra, ListinoBaseSoloPerUnAltroListino) {
    // The spaced row shows that blanks around a code don't count (" 01" equals "01 ", so no
    // search), and the "ab"/"AB" row that letter case doesn't either. A quote with no list differs
    // from "01", so the search stays on. With the setting off, even "02" against "01" gives false.
    const struct {
        bool cerca;
        const char *listino, *base;
        bool atteso;
    } casi[] = {{true, "02", "01", true}, {true, "01", "01", false},  {true, " 01", "01 ", false},
                {true, "", "01", true},   {false, "02", "01", false}, {true, "ab", "AB", false}};
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.listino) + "/" + c.base);
        TestataPreventivo t;
        t.listino = QString::fromLatin1(c.listino);
        ImpostazioniTestata s;
        s.mbCercaListBase = c.cerca;
        s.msListBase = QString::fromLatin1(c.base);
        // The empty braces hand over default texts and decodings, so the result can depend only on
        // the two lists and the setting filled above.
        const ContestoDettaglio contesto = ContestoRighe(t, {}, {}, s);
        EXPECT_EQ(contesto.obCercaListBase, c.atteso);
        // The base list is handed over whether or not it is to be searched, and exactly as set: in
        // the spaced row the context still holds "01 " with its blank, since the trimming serves
        // the comparison only.
        EXPECT_EQ(contesto.osListBase, s.msListBase);
    }
}

// Withholding tax only above 0; commissions read as Italian numbers; the flags as the rows window tests them.
TEST(ContestoRigheSenzaFinestra, RitenutaProvvigioniEFlag) {
    // The dot groups thousands and the comma marks decimals, so "1.000,5" gives 1000.5; an empty
    // or unreadable text such as "abc" gives 0 instead of an error. A rate of 0.001 already gives
    // "S", so the rate must not be rounded before the test, while -1 counts as no withholding. The
    // two flags take all four combinations across the rows, so exchanging them would fail.
    const struct {
        double ritenuta;
        const char *provv1, *provv2;
        bool ivati, scontoSuRighe;
        const char* soggetto;
        double attesa1, attesa2;
    } casi[] = {{0, "", "", false, false, "N", 0, 0},
                {4, "2,5", "10", true, true, "S", 2.5, 10},
                {-1, "1.000,5", "0", false, true, "N", 1000.5, 0},
                {0.001, "abc", "3,25", true, false, "S", 0, 3.25}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.ritenuta);
        TestataPreventivo t;
        t.percRitAcc = c.ritenuta;
        t.percProvv1 = QString::fromLatin1(c.provv1);
        t.percProvv2 = QString::fromLatin1(c.provv2);
        t.prezziIvati = c.ivati;
        t.scontoPagSuRighe = c.scontoSuRighe;
        const ContestoDettaglio contesto = ContestoRighe(t, {}, {}, {});
        EXPECT_EQ(contesto.osSoggRitAcc, QString::fromLatin1(c.soggetto));
        EXPECT_DOUBLE_EQ(contesto.odPercProvv1, c.attesa1);
        EXPECT_DOUBLE_EQ(contesto.odPercProvv2, c.attesa2);
        // The same kind of yes/no value travels in two forms: the price flag as the text "S" or
        // "N", the discount flag below as a bool.
        EXPECT_EQ(contesto.osPrzIvato, c.ivati ? QStringLiteral("S") : QStringLiteral("N"));
        EXPECT_EQ(contesto.obScontoPagInDet, c.scontoSuRighe);
        // These two stay the same in every row: no input of the table may move them from their
        // starting values.
        EXPECT_EQ(contesto.oiAggTest, 0);
        EXPECT_EQ(contesto.oiGestDupl, ModoDettaglio::Normale);
    }
}

// Each value reaches its own field of the context: no two fields swapped.
TEST(ContestoRigheSenzaFinestra, OgniValoreAlSuoCampo) {
    // An exchange of two fields shows only where their values differ, so a field added here needs
    // a value unlike those it could be confused with.
    TestataPreventivo t;
    t.fattDocumento = "PRE";
    t.numDoc = "7";
    t.intestatario = "06-01-0001";
    t.tipoConto = "C";
    t.listino = "02";
    t.moneta = "Euro";
    t.scontoCli = "5";
    t.scontoPag = "2";
    t.magazzProv = "01";
    t.stato = "P";
    t.lingua = "EN";
    t.iva = "22";
    t.tipoProvv1 = "A";
    t.tipoProvv2 = "C";
    // The braces fill the texts by position, so their order must follow the declaration of the
    // type. The three dates are a day apart to tell them apart: 10/03 is expected as the reference
    // date, 11/03 as the document's and 12/03 as the delivery's.
    TestiTestataRighe testi{"2024",         "3",    "10/03/2024", "11/03/2024", "12/03/2024", "1,5",
                            "Rossi S.p.A.", "Sede", "Rif. 1",     "Preventivo"};
    DecodificheTestataRighe d;
    d.categoria = "CAT";
    d.gruppoMer = "40";
    d.mastroMer = "01";
    d.contoMer = "0001";
    d.conaseSocio = "S";
    d.qualeImporto = "U";
    d.tabSconti = "1";
    d.listIvato = "N";
    d.listSconto = "10";
    d.listModSconto = "S";
    // Each currency precision travels as a number and two texts; the 2 and 4 are checked with the
    // other numbers at the end, the texts in the table.
    d.numDecMon = 2;
    d.numDecMonTesto = "#,##0.00";
    d.numDecMonPers = "P2";
    d.numDecMonGes = 4;
    d.numDecMonGesTesto = "#,##0.0000";
    d.numDecMonGesPers = "P4";
    d.monOper = "Euro";
    d.doveStampoDesLung = "1";
    d.regimeMargine = "N";
    ImpostazioniTestata s;
    s.miRidPercAgenti = 3;
    s.msNumDecQta = "#,##0.^^";
    s.msCauzAttNoSconti = "S";
    // The trailing comma must survive: the list is expected back as written, not split or tidied.
    s.msMagaNoGiac = "02,";
    s.msDettOrdIns = "20,30";
    s.msDettOrdInsTab = "1,2";
    s.msDettOrdCol = "Articolo";
    s.mbLivGestTab = false;
    s.mbLivelliInsGest = false;
    s.mbCodBarLostFocusSalva = true;
    s.miPosPicLiv = 2;
    s.msLiv1VertOriz = "V";
    s.miCodBarLunArt = 9;
    s.msListBaseIvato = "S";
    const ContestoDettaglio c = ContestoRighe(t, testi, d, s);
    // Only texts passed on unchanged are listed; the base list's search flag, withholding,
    // commissions and price flags are worked out by rules and belong to the tests above.
    const std::pair<QString, const char*> testiAttesi[] = {
        {c.osAnno, "2024"},
        {c.osNumRif, "3"},
        {c.osDataRif, "10/03/2024"},
        {c.osFattDocum, "PRE"},
        {c.osLabFattDocum, "Preventivo"},
        {c.osNumDoc, "7"},
        {c.osDataDoc, "11/03/2024"},
        {c.osIntest, "06-01-0001"},
        {c.osIntTipo, "C"},
        {c.osIntRagSoc, "Rossi S.p.A."},
        {c.osIntRagSoc2, "Sede"},
        {c.osRiferimClie, "Rif. 1"},
        {c.osCategoria, "CAT"},
        {c.osGruppoMer, "40"},
        {c.osMastroMer, "01"},
        {c.osContoMer, "0001"},
        {c.osQualeImporto, "U"},
        {c.osTabSconti, "1"},
        {c.osListino, "02"},
        {c.osListIvato, "N"},
        {c.osListSconto, "10"},
        {c.osListModSconto, "S"},
        {c.osListBaseIvato, "S"},
        {c.osMoneta, "Euro"},
        {c.osCambio, "1,5"},
        {c.osScontoClie, "5"},
        {c.osScontoPag, "2"},
        {c.osMagazzino, "01"},
        {c.osStato, "P"},
        {c.osDataCons, "12/03/2024"},
        {c.osLingua, "EN"},
        {c.osIvaTest, "22"},
        {c.osNumDecMon, "#,##0.00"},
        {c.osNumDecMonPers, "P2"},
        {c.osNumDecMonGes, "#,##0.0000"},
        {c.osNumDecMonGesPers, "P4"},
        {c.osMonOper, "Euro"},
        {c.osNumDecQta, "#,##0.^^"},
        {c.osEstrProv, "A"},
        {c.osEstrProv2, "C"},
        {c.osDoveStampoDesLung, "1"},
        {c.osRegimeMargine, "N"},
        {c.osCauzAttNoSconti, "S"},
        {c.osConaseSocio, "S"},
        {c.osMagaNoGiac, "02,"},
        {c.osDettOrdIns, "20,30"},
        {c.osDettOrdInsTab, "1,2"},
        {c.osDettOrdCol, "Articolo"},
        {c.osLiv1VertOriz, "V"},
    };
    // The pairs carry no field name, so the expected text is what leads from a failure back to its
    // row.
    for (const auto& [valore, atteso] : testiAttesi)
        EXPECT_EQ(valore, QString::fromUtf8(atteso));
    // Numbers and flags can't sit in the table of texts, so each has its own check; a new one must
    // be added here by hand.
    EXPECT_EQ(c.oiNumDecMon, 2);
    EXPECT_EQ(c.oiNumDecMonGes, 4);
    EXPECT_EQ(c.oiRidPercAgenti, 3);
    EXPECT_FALSE(c.obLivGestTab);
    EXPECT_FALSE(c.obLivelliInsGest);
    EXPECT_TRUE(c.obCodBarLostFocusSalva);
    EXPECT_EQ(c.oiPosPicLiv, 2);
    EXPECT_EQ(c.oiCodBarLunArt, 9);
}

} // namespace
