#pragma once

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <cstdint>

// Colours given as numbers are Windows colour numbers: 0x00BBGGRR (255 is red, 0xFFFF80 is RGB 128,255,255),
// or a system colour 0x800000nn (nn: the system's colour index, e.g. 5 the window background).
namespace ColoriWindows {

// The system background of a text field (the number of the "window" system colour).
constexpr long SfondoFinestra = static_cast<long>(0x80000005L);

// The QColor of a Windows colour number; system colours come from the application's palette.
inline QColor ColoreDaWindows(long numero) {
    const auto n = static_cast<std::uint32_t>(numero);
    if (n & 0x80000000u) {
        QPalette::ColorRole ruolo = QPalette::Base;
        switch (n & 0xFFu) {
        case 5:
            ruolo = QPalette::Base;
            break; // window background
        case 8:
            ruolo = QPalette::Text;
            break; // window text
        case 13:
            ruolo = QPalette::Highlight;
            break;
        case 14:
            ruolo = QPalette::HighlightedText;
            break;
        case 15:
            ruolo = QPalette::Button;
            break; // button face
        case 18:
            ruolo = QPalette::ButtonText;
            break;
        default:
            break;
        }
        return QApplication::palette().color(QPalette::Active, ruolo);
    }
    return QColor(static_cast<int>(n & 0xFFu), static_cast<int>((n >> 8) & 0xFFu), static_cast<int>((n >> 16) & 0xFFu));
}

// The Windows colour number of a QColor (never a system colour).
inline long NumeroWindows(const QColor& colore) {
    return static_cast<long>(colore.red()) | (static_cast<long>(colore.green()) << 8) |
           (static_cast<long>(colore.blue()) << 16);
}

} // namespace ColoriWindows
