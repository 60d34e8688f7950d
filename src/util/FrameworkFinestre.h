#pragma once

#include <QList>
#include <QString>
#include <QVariant>

class QWidget;

// The window framework: the shared steps of every data window's load (background colour, loading notice,
// caption, key preview, read-only mode, zoom handed to the controllers), the focus colours of text fields and
// the order of the fields by tab position.
//
// Window contract. Members reached by Qt property name: "osParam" (or the launch member of
// shell::FinestraLanciabile), "oiAbilRW" (int; may be a property with a WRITE function), "odRisVidVal",
// "osRisVidKey", "osKeySec" (the zoom's). The data fields are the text boxes named "txt_N" (the control array
// txt); the record counter is the child "txtRiga"; a field's tab position is its property "TabIndex" when set,
// else its place in the window's focus chain. Controllers through FinestraControllata. A member asked for by a
// flag and missing raises ErroreEsecuzione 438 (91 for a controller).
namespace util {

// The members of the suite's controllers (page, rows, search-list and grid list engines) the framework and
// the window keys call.
class ControllerFinestra {
public:
    virtual ~ControllerFinestra() = default;
    // A named parameter: "RisVid" (the window's zoom factor), "RisVidFatta" (true once scaled).
    virtual void ovLeggiPar(const QString& nome, const QVariant& valore) = 0;
    // The window's read-write mode: 1 read-write, 0 read-only.
    virtual void ImpostaAbilRW(int abilRW) { (void)abilRW; }
    // The texts of the record counter.
    virtual void RecCorrSuTot(QString& corrente, QString& totale) {
        corrente.clear();
        totale.clear();
    }
    // The toolbar key bound to an Alt key code; empty when none.
    virtual QString TastoPremuto(int codiceTasto) {
        (void)codiceTasto;
        return QString();
    }
};

// A window with controllers: each member answers nullptr when the window has none of that kind.
class FinestraControllata {
public:
    virtual ~FinestraControllata() = default;
    virtual ControllerFinestra* ogCtrlSch() { return nullptr; }
    virtual ControllerFinestra* ogCtrlRig() { return nullptr; }
    virtual ControllerFinestra* ogLisPag() { return nullptr; }
    virtual ControllerFinestra* ogCtrlEle() { return nullptr; }
};

// Early step of a window's load. Flags are -1 for true: page (ogCtrlSch), grid (ogCtrlEle), rows (ogCtrlRig),
// list (ogLisPag and ogCtrlEle); `letturaScrittura` -1 sets oiAbilRW from switch "RO" of osParam (0 read-only);
// `senzaAvviso` false shows the connection window as a loading notice; `zoom` non-zero hands the zoom factor
// to the controllers ("RisVid"). `esclusi`: control names, each followed by a comma, whose colour is kept.
QVariant ImpostaFormCarica(QWidget& finestra, int pagina, int griglia, int righe, int riservato5, int lista,
                           int riservato7, int letturaScrittura, int senzaAvviso, int zoom,
                           const QString& esclusi = QString());

// Closing step of a window's load: window state from gsStatoFinestra, read-write mode and record counter to
// the controllers, the loading notice removed (unless `tieniAvviso`), the window scaled and the controllers
// told ("RisVidFatta"). `esclusiZoom`: one control name left out of the zoom.
QVariant CompletaFormCarica(QWidget& finestra, int pagina, int griglia, int righe, int riservato5, int lista,
                            int riservato7, int tieniAvviso, int zoom, const QVariant& esclusiZoom = QVariant());

// The title, " - ", then the suffix when given, else the company description.
QString TitoloConDitta(const QString& titolo, const QVariant& suffisso = QVariant());

// Got-focus colour of a text box: the other "txt" fields of the active window lose the focus colour; the
// control gets it unless it shows the error colour (`forza` -1 paints it anyway).
void EvidenziaCampo(QWidget* controllo, int forza = 0);
// Lost-focus colour: the normal colour, unless the control shows the error colour (`forza` -1 anyway).
void TogliEvidenzaCampo(QWidget* controllo, int forza = 0);

// The position in `indici` of the txt element with the highest tab position below `limite` (any, when
// `limite` is below 0); ties keep the earlier position; 0 when none qualifies. Throws ErroreEsecuzione 9 for
// an index that names no txt element.
int OrdinaTestiTab(int limite, QWidget& finestra, const QList<int>& indici);

// True when the control's name is "txt" or an element of the array txt ("txt_3"), any case.
bool ECampoTxt(const QWidget* controllo);
// The tab position of a control of the window (see the contract above).
int PosizioneTab(const QWidget& finestra, const QWidget* controllo);

} // namespace util
