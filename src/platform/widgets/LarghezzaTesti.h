#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

// The widths controls need to show their texts whole in the font they have now, kept as a zoom changes the font.
namespace LarghezzaTesti {

// The widest record counter a list shows: 99,999 records.
inline const QString kContatore = QStringLiteral("99999 / 99999");

// The widest figure of `intere` integer digits and `decimali` decimals as a box or a total shows it, sign and
// thousands points included: "-9.999.999.999.999,99".
QString CifraPiuLarga(int intere, int decimali);

// The width of `box`, frame, margins and cursor included, that shows `campione` whole in the box's own font.
int Casella(const QLineEdit& box, const QString& campione);

// The width of `etichetta`, frame and margins included, that shows `campione` whole in the label's own font.
int Etichetta(const QLabel& etichetta, const QString& campione);

// How a control keeps its width: fixed, as a minimum for the layout that places it, widened when narrower (a
// control placed by hand, which a zoom places before it changes the font), or, for a box, as designed and wider
// while the figure it holds needs more (never showing only the figure's end), laid over its neighbours then.
enum class Modo { Fissa, Minima, Almeno, Testo };

// Keeps `controllo` as wide as designed (`progettata` pixels at the font it has now, growing and shrinking with
// its font) and, for a box or a label, never narrower than `campione` needs. Applied at once and again at each change
// of the control's font.
void Mantieni(QWidget* controllo, int progettata, Modo modo, const QString& campione = QString());

// Keeps `pulsante` at the right end of `controllo`, level with it, however the control moves or changes width.
void Accompagna(QWidget* controllo, QWidget* pulsante);

} // namespace LarghezzaTesti
