#pragma once

#include <QString>

class QWidget;
struct ContestoDettaglio;

namespace quote_rows {

struct AspettoRighe;

// What the rows window's load shows on its controls of the quote it was given and of the program's settings:
// each step works on the form alone, so the load's order stays the window's.
namespace PreparazioneRighe {

// The help topics of the window, its three pages and the descriptive and command rows' panels.
void AiutiContestuali(QWidget& finestra, const AspettoRighe& ui);

// What the fixed strip leaves to the window: the stock year of the quote's date, and the currency the other
// total is shown in.
struct TestataFissa {
    int annoMag = 0;
    QString monetaAltroTotale;
};
// The header's values in the fixed strip, and the caption of the other total.
TestataFissa MostraTestataFissa(const AspettoRighe& ui, const ContestoDettaglio& contesto);

// The four custom descriptions the user gave a caption are shown.
void MostraDescrizioniPersonali(const AspettoRighe& ui);

// A terminal that must not see prices: the price and discount boxes, their buttons and the totals strip go. The
// fields stay registered and computed.
void NascondiPrezzi(const AspettoRighe& ui);

// The toolbar's words as the quote allows them: leaving without saving only where the header may be left as it
// is, cut and paste only on a quote without a state, the level words only where sizes and colours are kept.
void ImpostaBarra(const AspettoRighe& ui, const ContestoDettaglio& contesto);

} // namespace PreparazioneRighe
} // namespace quote_rows
