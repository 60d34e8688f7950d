#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

class QWidget;

// Window zoom: enlarges or reduces a window and its controls by one factor when the window loads.
//
// Window contract (ContrattiFinestre.h): FinestraLanciabile::osKeySec, the launch key used in the default INI
// key; FinestraZoom::osRisVidKey, the window's own key in INI section "Risoluzione Video", and odRisVidVal,
// written by the zoom: 1 on entry, then the factor applied. A window without them is still zoomed; without
// FinestraZoom the factor is not recorded on it.
//
// Control arrays: a control of an array (txt[3]) has the object name "txt_3": the array's name, "_" and its
// index. Any other object name is a control outside an array.
namespace shell {

// Flags of a control left out of the zoom; they add up.
namespace EscludiZoom {
constexpr int Posizione = 1;  // keeps top and left
constexpr int Dimensioni = 2; // keeps width and height
constexpr int Carattere = 4;  // keeps font size and inner measures (grid header, status-bar panel widths)
} // namespace EscludiZoom

// One entry of the list of controls left out: name (any case), index (-1 every control of that name), flags.
struct EsclusioneZoom {
    QString nome;
    int indice = -1;
    int flag = 0;
};

// The zoom settings a call works with. Passed by value: a call can never change what later windows get.
struct ImpostazioniZoom {
    double generale = 0; // gdRisVidGenerale: -1 off, -2 per window, 0 automatic, else the factor for all
    double base = 0;     // gdRisVidBase: the factor of a window without an entry of its own
    QString nomePrg;     // gsNomePrg: with "-" and osKeySec, the default INI key of a window
    // Reads key `chiave` of INI section "Risoluzione Video"; answers "-2" when absent. Unset: every key absent.
    std::function<QString(const QString& chiave)> voceRisoluzione;
};

// The program's zoom settings (shell::globali() and the program INI).
ImpostazioniZoom ImpostazioniZoomCorrenti();

// Chooses the zoom factor of `finestra` and, unless `soloCalcolo` is non-zero, fits it to the screen and scales
// the window. Whatever the settings (zoom off and factor 1 included), a window that would not fit the screen's
// work area with its title bar and borders is scaled down until it does, and moved into the area; never below the
// smallest legible zoom (kZoomMinimo, unless a smaller factor is asked for): a window still too large then
// scrolls (RendiScorrevole).
// `fattore`: -2 for the settings (per-window INI entry when "Generale" is -2), -1 off, 0 automatic, >0 the given
// factor. Answers 1 (int) when the zoom is off and the window fits, otherwise the factor applied (double), and
// records it in the window's "odRisVidVal". The factor is taken by value: the caller's variable never changes.
// Never throws: a step that fails is skipped.
QVariant AdattaRisoluzione(QWidget& finestra, int soloCalcolo, double fattore,
                           const QList<EsclusioneZoom>& esclusi = {},
                           const ImpostazioniZoom& impostazioni = ImpostazioniZoomCorrenti());

// Scales the window's size and font and each control's position, size and font by `fattore`, always from
// the measures the window had when it was first zoomed (so zooming again does not compound).
// A factor of 1, 0 or less puts back the designed measures of a window zoomed before, else does nothing.
void RidimensionaControlli(QWidget& finestra, double fattore, const QList<EsclusioneZoom>& esclusi = {});

// Marks a control of a class of its own that holds other controls at designed places (a panel laid over the
// window): the zoom scales what it holds as it scales what a plain frame holds.
void ZoomAncheNelContenuto(QWidget& contenitore);

// The factor the window's controls were last scaled by (1 for a window never zoomed): a window that lays out
// its own controls when resized turns its designed measures into pixels with it.
double FattoreApplicato(const QWidget& finestra);

} // namespace shell
