#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <memory>

#include "Schermo.h"

// A screen of the given size as the windows of a test see it: what a common window manager draws around a window,
// and a taskbar of 40 pixels at the bottom. shell::ImpostaSchermo(nullptr) gives the real screen back.
inline const QMargins kCorniceDiProva(4, 30, 4, 4);

inline void ImpostaSchermoDiProva(QSize dimensioni) {
    constexpr int barraApplicazioni = 40;
    shell::StatoBarraApplicazioni barra;
    barra.bordo = 3;
    barra.rettangolo = QRect(0, dimensioni.height() - barraApplicazioni, dimensioni.width(), barraApplicazioni);
    shell::ImpostaSchermo(std::make_unique<shell::SchermoFinto>(dimensioni, 96.0, barra, kCorniceDiProva));
}
