// The row's pricing on the rows window's form, without the window: which zone discount of the header a price
// takes, and a quote without a store year, whose stock is not read.
#include "PrezziNeiCampi.h"

#include <QLabel>
#include <gtest/gtest.h>

#include "ControlliRigheDiProva.h"
#include "ControlliRighe.h"
#include "Globali.h"

using namespace quote_rows;

namespace {

TEST(PrezziNeiCampi, LoScontoZonaDellaMonetaDelPreventivo) {
    struct Caso {
        const char* nome;
        const char* moneta;
        bool conTestata;
        double atteso;
    } const casi[] = {
        {"preventivo in euro", "EUR", true, 5},
        {"preventivo in lire: lo sconto in lire", "L.", true, 9000},
        {"nessuna testata: nessuno sconto", "L.", false, 0},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        ControlliRigheDiProva f;
        f.testata.sconto = 5;
        f.testata.scontoLire = 9000;
        f.conTestata = k.conTestata;
        f.contesto.osMoneta = QString::fromLatin1(k.moneta);
        EXPECT_DOUBLE_EQ(f.prezzi.ScontoZona(), k.atteso);
    }
}

// Without a store year nothing is read: the figures of the row shown before go, and so does its negative mark.
TEST(PrezziNeiCampi, SenzaAnnoDiMagazzinoLaGiacenzaSiSvuota) {
    ControlliRigheDiProva f;
    f.annoMag = 0;
    f.ui.Testo(Campo::Articolo)->setText(QStringLiteral("SED-ERG"));
    f.ui.lab.value(Dato::Disponibilita)->setText(QStringLiteral("40"));
    f.ui.lab.value(Dato::Giacenza)->setText(QStringLiteral("-3"));
    f.ui.label1.value(Etichetta::GiacenzaNegativa)->show();
    f.prezzi.MostraDispGiac();
    EXPECT_EQ(f.ui.lab.value(Dato::Disponibilita)->text(), QString());
    EXPECT_EQ(f.ui.lab.value(Dato::Giacenza)->text(), QString());
    EXPECT_TRUE(f.ui.label1.value(Etichetta::GiacenzaNegativa)->isHidden());
}

} // namespace
