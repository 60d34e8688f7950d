// A control keeps the width its text needs as a zoom changes its font: a box shows its sample whole at every
// size, a designed width grows and shrinks with the font, and each mode acts on the width it names.
#include "LarghezzaTesti.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

QFont DiPunti(const QFont& base, double punti) {
    QFont f = base;
    f.setPointSizeF(punti);
    return f;
}

// The box shows the sample whole: its text fits inside frame, margins and cursor.
bool Intero(const QLineEdit& box, const QString& campione) {
    return box.width() >= LarghezzaTesti::Casella(box, campione) &&
           LarghezzaTesti::Casella(box, campione) > box.fontMetrics().horizontalAdvance(campione);
}

TEST(LarghezzaTesti, UnaCasellaFissaTieneIlCampioneAOgniCarattere) {
    QLineEdit box;
    box.setFont(DiPunti(box.font(), 8));
    LarghezzaTesti::Mantieni(&box, 20, LarghezzaTesti::Modo::Fissa, LarghezzaTesti::kContatore);
    EXPECT_TRUE(Intero(box, LarghezzaTesti::kContatore));
    const int piccola = box.width();
    for (double punti : {12.0, 16.0, 6.0, 8.0}) {
        SCOPED_TRACE(punti);
        box.setFont(DiPunti(box.font(), punti));
        EXPECT_TRUE(Intero(box, LarghezzaTesti::kContatore));
        EXPECT_EQ(box.minimumWidth(), box.maximumWidth());
    }
    EXPECT_EQ(box.width(), piccola); // back to the first font, back to the first width
}

TEST(LarghezzaTesti, LaLarghezzaProgettataSegueIlCarattere) {
    QLineEdit box;
    box.setFont(DiPunti(box.font(), 8));
    LarghezzaTesti::Mantieni(&box, 200, LarghezzaTesti::Modo::Minima);
    EXPECT_EQ(box.minimumWidth(), 200);
    box.setFont(DiPunti(box.font(), 12));
    EXPECT_EQ(box.minimumWidth(), 300);
    box.setFont(DiPunti(box.font(), 6));
    EXPECT_EQ(box.minimumWidth(), 150);
    EXPECT_EQ(box.maximumWidth(), QWIDGETSIZE_MAX); // no fixed width in this mode
}

// A control placed by hand is widened when its new font needs more room, and keeps a width placed by hand
// otherwise: no minimum holds it wider when the font shrinks again.
TEST(LarghezzaTesti, UnControlloPostoAManoSiAllargaSoloSeServe) {
    QLineEdit box;
    box.setFont(DiPunti(box.font(), 8));
    box.setGeometry(0, 0, 400, 20);
    LarghezzaTesti::Mantieni(&box, 0, LarghezzaTesti::Modo::Almeno, LarghezzaTesti::kContatore);
    EXPECT_EQ(box.width(), 400);
    box.setGeometry(0, 0, 10, 20);
    box.setFont(DiPunti(box.font(), 14));
    EXPECT_TRUE(Intero(box, LarghezzaTesti::kContatore));
    box.setGeometry(0, 0, 10, 20);
    EXPECT_EQ(box.width(), 10);
    EXPECT_EQ(box.minimumWidth(), 0);
}

} // namespace
