// The VAT summary classes on their own: keys, order, members by name, discount levels, failures.
#include "scIve.h"

#include "ErroreEsecuzione.h"
#include "ErroriProva.h"

#include <gtest/gtest.h>

using namespace totals;

namespace {

Importo imp(double v) {
    return Importo::daDouble(v);
}

} // namespace

// Keys match in any letter case but are kept as first written, so "N4A" finds the line whose osIva
// is still "N4a".
TEST(scIve, ChiaviSenzaRiguardoAlleMaiuscoleEDuplicati) {
    scIve ive;
    EXPECT_FALSE(ive.obEsiste("22"));
    // Reading an unknown key raises error 5 instead of adding a line; a second key that differs
    // only in case raises 457.
    EXPECT_EQ(numeroDi([&] { ive.ogIva("22"); }), 5);

    ive.AddIva("N4a");
    EXPECT_TRUE(ive.obEsiste("n4A"));
    EXPECT_EQ(ive.ogIva("N4A").osIva, "N4a");
    EXPECT_EQ(numeroDi([&] { ive.AddIva("n4a"); }), 457);
    EXPECT_EQ(ive.ocCollIva.Conta(), 1u);

    // Clear has to empty the key lookup along with the lines, otherwise adding the same key again
    // would be refused as a duplicate.
    ive.Clear();
    EXPECT_EQ(ive.ocCollIva.Conta(), 0u);
    ive.AddIva("N4a"); // an old key can be used again
    EXPECT_TRUE(ive.obEsiste("N4A"));
}

TEST(scIve, OrdineDiInserimentoERimozione) {
    scIve ive;
    for (const char* k : {"22", "10", "~§~Ç", "04"})
        ive.AddIva(k);
    // Here the case rule must also hold outside ASCII: the line was added with a capital Ç and is
    // removed with the small one.
    ive.ocCollIva.Rimuovi("~§~ç");
    QStringList visti;
    for (const scIva& r : ive.ocCollIva)
        visti << r.osIva;
    EXPECT_EQ(visti, QStringList({"22", "10", "04"}));
    // Removing the third of four lines moves "04" from position 3 to 2. The write by key must
    // follow it there, which the next line checks by position.
    ive.odSVal("04", imp(3)); // the index survives the removal
    EXPECT_EQ(ive.ocCollIva[2].odSVal, imp(3));
    EXPECT_EQ(numeroDi([&] { ive.ocCollIva.Rimuovi("99"); }), 5);
}

// The methods of scIve that take a key are overloads: with a value they write to that key's line,
// without one they read it. Two lines are used so that a write landing on the wrong one shows.
TEST(scIve, InoltriLeggonoEScrivonoLaRigaDellaChiave) {
    scIve ive;
    ive.AddIva("22");
    ive.AddIva("10");
    ive.osDescrizione("22", "Iva 22");
    ive.obIvaEsente("10", true);
    ive.odAliquota("22", imp(22));
    ive.odSValOmaggioPerSco("22", imp(1.5));
    ive.odSpeseRipart("10", imp(7));
    EXPECT_EQ(ive.ogIva("22").osDescrizione, "Iva 22");
    EXPECT_TRUE(ive.ogIva("10").obIvaEsente);
    EXPECT_FALSE(ive.ogIva("22").obIvaEsente);
    EXPECT_EQ(ive.odAliquota("22"), imp(22));
    EXPECT_EQ(ive.ogIva("22").odSValOmaggioPerSco, imp(1.5));
    EXPECT_EQ(ive.odSpeseRipart("10"), imp(7));
    EXPECT_EQ(numeroDi([&] { ive.odSVal("4", imp(1)); }), 5);
    EXPECT_FALSE(ive.obEsiste("4")); // nothing created on the way
}

// Adding an account also creates its first entry for the given cost centre and period, even when
// both texts are empty. The entry's key is "C", the centre, "D" and the period, so two empty texts
// give "CD".
TEST(scIva, ContoConLaPrimaVoceEVociPerCentroECompetenza) {
    scIva riga;
    riga.AddControP("A", "", "");
    ASSERT_TRUE(riga.obCPEsiste("a"));
    EXPECT_EQ(riga.ogControp("A").ocCdcCompetenza.Conta(), 1u);
    EXPECT_EQ(riga.ogCdcComp("A", "", "").osKey, "CD");

    riga.odCPSVal("A", false, "", "", imp(5));
    EXPECT_EQ(riga.odCPSVal("A", false, "", ""), imp(5));
    // The 5 written to the entry is not added to the account, whose own amount is still 0.
    EXPECT_EQ(riga.odCPSVal("A", true, "K9", "X"), imp(0)); // the account ignores the two texts

    EXPECT_EQ(numeroDi([&] { riga.odCPSVal("A", false, "K1", ""); }), 5);
    // A missing entry answers false only when its account exists; for an unknown account the same
    // question raises error 5.
    EXPECT_FALSE(riga.obCdcCompEsiste("A", "K1", ""));
    EXPECT_EQ(numeroDi([&] { riga.obCdcCompEsiste("B", "", ""); }), 5);
    EXPECT_EQ(numeroDi([&] { riga.AddCdcComp("B", "K1", ""); }), 5);

    riga.AddCdcComp("A", "K1", "M01/01/202431/12/2024");
    const scControPCDCComp& voce = riga.ogCdcComp("A", "k1", "M01/01/202431/12/2024");
    EXPECT_EQ(voce.osKey, "CK1DM01/01/202431/12/2024");
    EXPECT_EQ(voce.osCentroDiCosto, "K1");
    EXPECT_EQ(voce.osCompetenza, "M01/01/202431/12/2024");
    EXPECT_EQ(numeroDi([&] { riga.AddCdcComp("A", "K1", "M01/01/202431/12/2024"); }), 457);
    EXPECT_EQ(numeroDi([&] { riga.AddControP("a", "Z", ""); }), 457);
    // The two entries are the empty one and K1; the refused "a" with centre "Z" must not add a
    // third to the existing account.
    EXPECT_EQ(riga.ogControp("A").ocCdcCompetenza.Conta(), 2u); // the refused account left nothing behind

    riga.CPClear();
    EXPECT_FALSE(riga.obCPEsiste("A"));
}

// The flag chooses the target: true is the account itself, false the entry named by the two texts.
// Neither write changes the other, so a caller that wants both totals has to write both.
TEST(scIva, ScritturaSulContoOSullaVoceSoltanto) {
    scIva riga;
    riga.AddControP("A", "K1", "");
    riga.odCPImpon("A", true, "", "", imp(10));
    EXPECT_EQ(riga.odCPImpon("A", true, "", ""), imp(10));
    EXPECT_EQ(riga.odCPImpon("A", false, "K1", ""), imp(0));
    riga.odCPImpon("A", false, "K1", "", imp(4));
    EXPECT_EQ(riga.odCPImpon("A", true, "", ""), imp(10));
    EXPECT_EQ(riga.odCPImpon("A", false, "K1", ""), imp(4));
}

// Each property of a VAT line reaches the account member of the paired name.
TEST(scIva, ProprietaDelContoRaggiungonoIlMembroDelNome) {
    // The getter type has four parameters, which makes the compiler pick the reading overload
    // rather than the one that also takes a value.
    struct Coppia {
        Importo (scIva::*leggi)(const QString&, bool, const QString&, const QString&) const;
        const char* membro;
    };
    // The pairs are written out because the names follow no single rule: odCPSVal keeps its S in
    // odSVal, while odCPSIvaOmaggioT loses it in odIvaOmaggioT.
    const Coppia coppie[] = {
        {&scIva::odCPImpon, "odImpon"},
        {&scIva::odCPImpos, "odImpos"},
        {&scIva::odCPMerce, "odMerce"},
        {&scIva::odCPTotImpoImpos, "odTotImpoImpos"},
        {&scIva::odCPSIvaOmaggioT, "odIvaOmaggioT"},
        {&scIva::odCPSImpOmaggioT, "odImpOmaggioT"},
        {&scIva::odCPSVal, "odSVal"},
        {&scIva::odCPSValPerSco, "odSValPerSco"},
        {&scIva::odCPScoPagam, "odScoPagam"},
        {&scIva::odCPSValOmaggio, "odSValOmaggio"},
        {&scIva::odCPSValOmaggioPerSco, "odSValOmaggioPerSco"},
        {&scIva::odCPScoPagamOmaggio, "odScoPagamOmaggio"},
        {&scIva::odCPSValOmaggioT, "odSValOmaggioT"},
        {&scIva::odCPSValSpese, "odSValSpese"},
        {&scIva::odCPSValSpesePerSco, "odSValSpesePerSco"},
        {&scIva::odCPScoPagamSpese, "odScoPagamSpese"},
        {&scIva::odCPSValIvSpese, "odSValIvSpese"},
        {&scIva::odCPSValIvSpesePerSco, "odSValIvSpesePerSco"},
    };
    scIva riga;
    riga.AddControP("A", "", "");
    // Every pair gets its own number, and the entry gets half a unit more (3 and 3.5 for the third
    // pair), so a getter tied to the wrong member or the wrong level reads a different value.
    double valore = 1;
    for (const Coppia& c : coppie) {
        SCOPED_TRACE(c.membro);
        const ImportiRiepilogo::Membro m = ImportiRiepilogo::MembroDaNome(QString::fromLatin1(c.membro).toUpper());
        // Must stop the test here, since a null member pointer would be dereferenced on the next
        // line.
        ASSERT_NE(m, nullptr);
        riga.ogControp("A").*m = imp(valore);
        EXPECT_EQ((riga.*c.leggi)("A", true, "", ""), imp(valore));
        riga.odCP(c.membro, "A", false, "", "", imp(valore + 0.5));
        EXPECT_EQ(riga.ogCdcComp("A", "", "").*m, imp(valore + 0.5));
        valore += 1;
    }
    EXPECT_EQ(ImportiRiepilogo::MembroDaNome("odAliquota"), nullptr);
    EXPECT_EQ(numeroDi([&] { riga.odCP("odNonEsiste", "A", true, "", ""); }), 5);
}

// Reading and writing treat a missing level differently: a read past the last level falls back to
// odMerce, a write raises error 9, and a negative index raises it even when reading.
TEST(scIva, LivelliDiSconto) {
    scIva riga;
    EXPECT_EQ(riga.oiNumSconti(), 0);
    riga.odMerce = imp(100.5);
    EXPECT_DOUBLE_EQ(riga.odMerceSco(0), 100.5); // no level kept: the goods
    EXPECT_EQ(numeroDi([&] { riga.odMerceSco(1, 3.0); }), 9);

    riga.PrepMerceSco(3);
    // Asking for 3 levels makes indexes 0 to 3, and the first preparation fills them with zero,
    // not with the goods of 100.5.
    EXPECT_EQ(riga.oiNumSconti(), 3);
    for (int i = 0; i <= 3; ++i)
        EXPECT_DOUBLE_EQ(riga.odMerceSco(i), 0.0);
    riga.odMerceSco(2, 50.0);
    riga.odMerceSco(3, 7.0);
    // Growing from 3 to 5 keeps the levels already written, so level 2 is still 50, and gives
    // levels 4 and 5 the 7 held by level 3.
    riga.PrepMerceSco(5); // new levels copy the last one
    EXPECT_DOUBLE_EQ(riga.odMerceSco(2), 50.0);
    EXPECT_DOUBLE_EQ(riga.odMerceSco(4), 7.0);
    EXPECT_DOUBLE_EQ(riga.odMerceSco(5), 7.0);
    riga.PrepMerceSco(2); // never shrinks
    EXPECT_EQ(riga.oiNumSconti(), 5);
    EXPECT_DOUBLE_EQ(riga.odMerceSco(6), 100.5); // beyond the last: the goods
    EXPECT_EQ(numeroDi([&] { riga.odMerceSco(-1); }), 9);
    EXPECT_EQ(numeroDi([&] { riga.odMerceSco(6, 1.0); }), 9);

    scIve ive;
    ive.AddIva("22");
    ive.PrepMerceSco("22", 2);
    ive.odMerceSco("22", 2, 9.5);
    EXPECT_EQ(ive.oiNumSconti("22"), 2);
    EXPECT_DOUBLE_EQ(ive.odMerceSco("22", 2), 9.5);
}
