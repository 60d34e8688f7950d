#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include "ContrattiFinestre.h"

class QWidget;

// The window framework: the shared steps of every data window's load (background colour, loading notice,
// caption, key preview, read-only mode, zoom handed to the controllers), the focus colours of text fields and
// the order of the fields by tab position.
//
// Window contract (ContrattiFinestre.h): the launch parameter is FinestraLanciabile::osParam, the read-write
// mode FinestraLetturaScrittura, the zoom's members FinestraZoom, the controllers FinestraControllata. The data
// fields are the text boxes named "txt_N" (the control array txt); the record counter is the child "txtRiga";
// a field's tab position is its property "TabIndex" when set, else its place in the window's focus chain. A
// member asked for by a flag and missing raises ErroreEsecuzione 438 (91 for a controller).
namespace util {

using ::ControllerFinestra;
using ::FinestraControllata;

// Early step of a window's load. The flags say which controllers the window has: page (ogCtrlSch), grid (ogCtrlEle),
// rows (ogCtrlRig), list (ogLisPag and ogCtrlEle); `letturaScrittura` sets oiAbilRW from switch "RO" of osParam (0
// read-only); `senzaAvviso` false shows the connection window as a loading notice; `zoom` non-zero hands the zoom
// factor to the controllers ("RisVid"). `esclusi`: control names, each followed by a comma, whose colour is kept.
QVariant ImpostaFormCarica(QWidget& finestra, bool pagina, bool griglia, bool righe, int riservato5, bool lista,
                           int riservato7, bool letturaScrittura, bool senzaAvviso, int zoom,
                           const QString& esclusi = QString());

// Closing step of a window's load: window state from gsStatoFinestra, read-write mode and record counter to
// the controllers, the loading notice removed (unless `tieniAvviso`), the window scaled and the controllers
// told ("RisVidFatta"). `esclusiZoom`: one control name left out of the zoom.
QVariant CompletaFormCarica(QWidget& finestra, bool pagina, bool griglia, bool righe, int riservato5, bool lista,
                            int riservato7, bool tieniAvviso, int zoom, const QVariant& esclusiZoom = QVariant());

// The title, " - ", then the suffix when given, else the company description.
QString TitoloConDitta(const QString& titolo, const QVariant& suffisso = QVariant());

// Got-focus colour of a text box: the other "txt" fields of the active window lose the focus colour; the
// control gets it unless it shows the error colour (`forza` paints it anyway).
void EvidenziaCampo(QWidget* controllo, bool forza = false);
// Lost-focus colour: the normal colour, unless the control shows the error colour (`forza`: anyway).
void TogliEvidenzaCampo(QWidget* controllo, bool forza = false);

// The position in `indici` of the txt element with the highest tab position below `limite` (any, when
// `limite` is below 0); ties keep the earlier position; 0 when none qualifies. Throws ErroreEsecuzione 9 for
// an index that names no txt element.
int OrdinaTestiTab(int limite, QWidget& finestra, const QList<int>& indici);

// True when the control's name is "txt" or an element of the array txt ("txt_3"), any case.
bool ECampoTxt(const QWidget* controllo);
// The index of an element of the array txt ("txt_3" gives 3); -1 for any other control.
int IndiceTxt(const QWidget* controllo);
// The tab position of a control of the window (see the contract above).
int PosizioneTab(const QWidget& finestra, const QWidget* controllo);

} // namespace util
