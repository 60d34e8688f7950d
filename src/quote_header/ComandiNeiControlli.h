#pragma once

#include <QString>
#include <functional>

class FinestraConCampi;
class QEvent;
class QObject;
class QWidget;

namespace quote_header {

class ApriRigheSpese;
class DuplicazioneNellaFinestra;
class OperazioniSuiControlli;
class ChiusuraTestata;
class PaginaSuRichiesta;
class ScadenzeTestata;
class ScelteSuiControlli;
class ScelteTestata;
class TestataPerRighe;
class UscitaCampoTestata;
struct AspettoTestata;

// The window's own decisions a command waits on.
struct DecisioniComandi {
    // False (after telling the user) while a typed code or the exchange rate keeps "Salva" waiting.
    std::function<bool()> codiciValidi;
    // The documents made from the quote, read when their page comes to the front.
    std::function<void()> mostraDocDestin;
};

// The collaborators the commands and keys reach besides the window.
struct CollaboratoriComandi {
    UscitaCampoTestata& uscitaCampo;
    DuplicazioneNellaFinestra& duplicazione;
    ApriRigheSpese& righe;
    OperazioniSuiControlli& operazioni;
    ScelteTestata& scelte;
    ScelteSuiControlli& scelteSuiControlli;
    ScadenzeTestata& scadenze;
    TestataPerRighe& perRighe;       // the grid's row the rows window opens on
    PaginaSuRichiesta& pagina;       // the page controller; none once the window let it go
    const ChiusuraTestata& chiusura; // a command that closed the window leaves everything else undone
};

// The header window's command entry and keys on its controls: a command word run after the box being typed in is
// checked, the focus given back to that box once the command is over, the pages under their tab strip, the
// window's keys, the clicks on the year's buttons, the lookups and the grid, and the events of the boxes, lists
// and check boxes. It keeps which box a command or the closing left, so that box's leave step runs only once.
class ComandiNeiControlli {
public:
    // `finestra` is the window the controls of `ui` stand on; `campi` its boxes as the lookup keys reach them.
    ComandiNeiControlli(AspettoTestata& ui, QWidget& finestra, FinestraConCampi& campi, DecisioniComandi decisioni,
                        const CollaboratoriComandi& collaboratori)
        : m_ui(ui), m_finestra(finestra), m_campi(campi), m_decisioni(std::move(decisioni)), m_c(collaboratori) {}

    // A command word as the user's: a duplication confirmed first, the box being typed in checked and decoded,
    // a save only once every code decodes; then the windows some commands open, else the focus timer started.
    void ButtonComando(const QString& psKey);
    // The focus timer's tick: the box the command left gets its enter-field look back.
    void Timer();
    // The command the page controller ran is over (its timer may not come).
    void Concluso() { m_mbComandoInCorso = false; }
    bool InComando() const { return m_mbComandoInCorso; }
    // The rows window gave the header back: the focus timer started unless the window is closing.
    void Riprendi();
    // Nothing running: no command, no box left by one (the load starts from here).
    void Azzera();

    // ---- pages ----
    void TasPagine_Click(int indice);
    // Page `piCorrente` brought to the front in the tab strip's area, the others disabled behind it; with
    // `pbSetFocus`, its first box takes the focus.
    void SistemaPagina(int piCorrente, bool pbSetFocus);
    int PaginaCorrente() const { return m_miPaginaCorrente; }

    // ---- keys and clicks ----
    void Form_KeyDown(int& KeyCode, int& Shift);
    void che_Click(int indice);
    // A list's choice into its hidden box; none while a command holds a box's leave step.
    void Cob_Click(int indice);
    void ComAnno_Click(int indice);
    void ComHlp_Click(int indice);
    void dbgDett_DblClick();
    // The window's event filter: focus and keys of the boxes, Delete on a list, Delete or a right click on a
    // check box.
    void Filtra(QObject* oggetto, QEvent* evento);

    // ---- a box entered and left ----
    void txt_GotFocus(int indice);
    // A command already ran the leave-field handling of its box.
    void txt_LostFocus(int indice);
    // The check boxes and lists shown from their hidden boxes with the lists' handlers and the leave step quiet.
    void MostraCodificati();

    // ---- the closing ----
    // The box being typed in is left as by a command before the window may close.
    void LasciaPerChiudere();
    // The closing was refused: the box it left gets its enter-field look back.
    void RiprendiDopoChiusura();

private:
    void che_Grigio(int indice);

    AspettoTestata& m_ui;
    QWidget& m_finestra;
    FinestraConCampi& m_campi;
    DecisioniComandi m_decisioni;
    CollaboratoriComandi m_c;

    QString m_msCtrlAttivo; // "txt" when a command or the closing left a box, else the focused control's name
    int m_miTxtAttivo = -1; // the box whose leave step a command ran; -1 none (1 while the lists are shown)
    QString m_msComandoInCorso;
    bool m_mbComandoInCorso = false;
    int m_miPaginaCorrente = 0;
};

} // namespace quote_header
