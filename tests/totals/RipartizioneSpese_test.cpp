// The expenses whose VAT follows the goods, shared out over a VAT summary built by hand.
#include "RipartizioneSpese.h"

#include "scIve.h"

#include "ErroriProva.h"

#include <gtest/gtest.h>

#include "ImportiProva.h"

using totals::IvaDaRipartire;
using totals::RipartisciSpese;
using totals::scIva;
using totals::scIve;
using totals::SoloLineeEsenti;

namespace {

const QString kConto = QStringLiteral("4102001");

scIva& Linea(scIve& ive, const QString& codice, double aliquota, double imponibile, bool esente = false) {
    scIva& l = ive.AddIva(codice);
    l.odAliquota = I(aliquota);
    l.odImpon = I(imponibile);
    l.obIvaEsente = esente;
    return l;
}

// The line to apportion, with an expense of 10.00 on the revenue account (the same VAT included: the line has
// no rate of its own).
void DaRipartire(scIve& ive, double spesa = 10) {
    scIva& l = ive.AddIva(IvaDaRipartire());
    l.AddControP(kConto, QString(), QString());
    for (totals::ImportiRiepilogo* v :
         {static_cast<totals::ImportiRiepilogo*>(&l), static_cast<totals::ImportiRiepilogo*>(&l.ogControp(kConto)),
          static_cast<totals::ImportiRiepilogo*>(&l.ogCdcComp(kConto, "", ""))}) {
        v->odSValSpese = I(spesa);
        v->odSValIvSpese = I(spesa);
    }
}

TEST(RipartizioneSpese, PerIncidenzaSulleLineeImponibiliLUltimaPrendeIlResto) {
    for (const bool ivati : {false, true}) {
        SCOPED_TRACE(ivati ? "prezzi ivati" : "prezzi netti");
        scIve ive;
        Linea(ive, "22", 22, 100);
        Linea(ive, "10", 10, 300);
        Linea(ive, "E15", 0, 50, true);
        DaRipartire(ive);
        ASSERT_FALSE(SoloLineeEsenti(ive));
        RipartisciSpese(ive, false, 2, ivati);

        EXPECT_FALSE(ive.obEsiste(IvaDaRipartire()));
        const scIva& l22 = ive.ogIva("22");
        const scIva& l10 = ive.ogIva("10");
        // 22.222 % of the taxable total; the last taxable line takes 100 less the others, exempt share included.
        EXPECT_EQ(l22.odIncid, I(22.222));
        EXPECT_EQ(l10.odIncid, I(77.778));
        EXPECT_EQ(l22.odSValSpese, I(2.22));
        EXPECT_EQ(l10.odSValSpese, I(7.78));
        EXPECT_EQ(l22.odSpeseRipart, I(2.22));
        EXPECT_EQ(ive.ogIva("E15").odSValSpese, I(0));
        // The account follows its line, item included.
        EXPECT_EQ(l22.ogControp(kConto).odSValSpese, I(2.22));
        EXPECT_EQ(l10.ogCdcComp(kConto, QString(), QString()).odSValSpese, I(7.78));
        EXPECT_EQ(l22.odSValIvSpese, ivati ? I(2.71) : I(0));
        EXPECT_EQ(l10.odSValIvSpese, ivati ? I(8.56) : I(0));
    }
}

TEST(RipartizioneSpese, UnDocumentoTuttoEsenteLaDaAllaPrimaLinea) {
    scIve ive;
    Linea(ive, "E15", 0, 50, true);
    Linea(ive, "E8", 0, 70, true);
    DaRipartire(ive);
    ASSERT_TRUE(SoloLineeEsenti(ive));
    RipartisciSpese(ive, true, 2, false);
    EXPECT_EQ(ive.ogIva("E15").odSValSpese, I(10));
    EXPECT_EQ(ive.ogIva("E8").odSValSpese, I(0));
    EXPECT_FALSE(ive.obEsiste(IvaDaRipartire()));
}

TEST(RipartizioneSpese, SenzaLineeRealiSiRifiuta) {
    scIve ive;
    DaRipartire(ive);
    EXPECT_TRUE(SoloLineeEsenti(ive));
    EXPECT_NE(numeroDi([&] { RipartisciSpese(ive, true, 2, false); }), 0);
    EXPECT_TRUE(ive.obEsiste(IvaDaRipartire())) << "nothing moved";
}

} // namespace
