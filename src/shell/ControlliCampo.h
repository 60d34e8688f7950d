#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <optional>

#include "ContrattiFinestre.h"
#include "ValoriCampo.h"

class QComboBox;
class QWidget;

// Small shared routines every window calls for its fields and controls.
namespace shell {

// Answers of a field check for an invalid field.
constexpr long CampoNonValido = -657434;
constexpr long CampoNonValidoBreve = -2;

// Modes of ControllaCampo: they add up.
namespace ModoControllo {
constexpr int Colore = 1;
constexpr int Fuoco = 2;
constexpr int Entrambi = 3;
} // namespace ModoControllo

// Checks a field with the utility component's check of `tipo` (-2 the date kind) and, for a valid non-blank
// field, against the smallest accepted date gsDataMinima ("Data troppo piccola"). An invalid field gets the
// background glColoreErrore (modes 1 and 3) and the focus back (modes 2 and 3); a valid one `coloreOk`
// (default glColoreSfondo; Windows colour numbers). With `mostraMessaggio` the reason is shown in a message box;
// `messaggio`, when given, receives it. Answers -657434 or -2 when invalid, else the utility check's answer.
// Never throws.
long ControllaCampo(QWidget& controllo, int tipo, int modo, std::optional<long> coloreOk = std::nullopt,
                    QString* messaggio = nullptr, bool mostraMessaggio = false);

// Shows `testo` in the status-bar panel "Messaggio" of the window (a QLabel of that object name); a window
// without that panel is left as it is.
void MostraMessaggioStato(QWidget& finestra, const QString& testo);

// Moves the focus `passo` tab positions in the active window, wrapping at both ends and passing over controls
// that cannot take it. With `direzione` the step's size is kept and 1 means backwards. Answers true when a
// control got the focus. Throws ErroreEsecuzione when there is no active window or it has no active control.
bool SpostaFocus(int passo, std::optional<int> direzione = std::nullopt);

// Selects the whole text of the focused control; anything else is left alone.
void SelezionaTesto();

// Position among the loaded top-level windows of the first one named `nome` (object name, or class name
// when it has none; any case) whose caption holds `parteTitolo` when given; -1 when none.
int IndiceForm(const QString& nome, const std::optional<QString>& parteTitolo = std::nullopt);
// True when a window of that name is loaded.
bool FormCaricata(const QString& nome);

// Hides, from the last loaded window to the first, every visible one whose property "oiNoHelp" is above 0,
// setting it to 2. Never throws.
void NascondiAiuti();

// The element of `valori` at the combo's current index; a blank text with no selection.
// Throws ErroreEsecuzione 9 when the array has no such element.
QVariant ValoreDaCombo(const QComboBox& combo, const QVariantList& valori);
// Position of the first element of `valori` equal to `valore` (numbers as numbers, texts in any case), -1 when
// none. With `imposta` the combo's index is set to it when found, or (only with `forza`) cleared.
long PosizionaCombo(QComboBox& combo, const QVariant& valore, const QVariantList& valori, bool imposta, bool forza);

using ::FinestraConCampi;

// Puts the focus on txt[indice] (txtAppo when `usaAppo`), lets pending events run, then calls the
// window's key-up handler with (indice, codiceTasto, 0). The lookup buttons pass 113 (F2).
void RichiamaKeyUp(FinestraConCampi& finestra, int indice, int codiceTasto, bool usaAppo = false);

} // namespace shell
