#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>

namespace quote_header {

class ApriRigheSpese;
class CaricamentoTestata;
class ComandiNeiControlli;
class PaginaSuRichiesta;
struct AspettoTestata;

// What the duplication reaches besides its controls.
struct CollaboratoriDuplicazione {
    PaginaSuRichiesta& pagina;             // the page controller; none once the window let it go
    const CaricamentoTestata& caricamento; // the stock year a new quote is numbered in
    ComandiNeiControlli& comandi;          // the second phase's command, run as the user's
    ApriRigheSpese& righe;                 // the rows window, opened on the copy
};

// Duplication of a quote from the header window: the page controller copies the header in two phases joined by
// the one-shot timer TimDupl; the second phase copies the rows, level rows and expenses under the new key.
class DuplicazioneNellaFinestra {
public:
    // `aggNonText` shows the check boxes and lists again from their hidden boxes.
    DuplicazioneNellaFinestra(AspettoTestata& ui, std::function<void()> aggNonText,
                              const CollaboratoriDuplicazione& collaboratori)
        : m_ui(ui), m_aggNonText(std::move(aggNonText)), m_c(collaboratori) {}

    // "Confermi duplicazione del Preventivo": on "&Si" keeps the source key (miDuplAnno, mlDuplNumRif).
    bool ConfermaDupl();
    // The page controller's duplication is done (pvArray[1] 1: first phase, 2: second); nothing when it failed.
    void DopoDuplicazione(const QVariant& pvRit, const QVariantList& pvArray);
    // Before the controller writes the copy (second phase): the window's transaction, ended by DuplRigheDett.
    void IniziaSecondaFase();
    // Locks the new quote and copies the source quote's rows and level rows into the stored and working tables
    // and its expenses under the new key, in the transaction of the copied header, then opens the rows window;
    // false when a step failed (nothing of the copy stays).
    bool DuplRigheDett();
    // TimDupl's tick: the second phase, once a first phase has numbered the copy.
    void TimDupl_Timer();
    // Runs just before a duplication is committed; tests use it to stop the program there. Empty in the program.
    void ImpostaPrimaDiConfermareDuplicazione(std::function<void()> azione) { m_primaDiConfermare = std::move(azione); }

    int miDuplAnno = 0;    // year of the quote being duplicated
    long mlDuplNumRif = 0; // its number
    int miDuplFase = 0;    // 1 once a first phase has numbered the copy; the timer then issues the second

private:
    void primaFase();

    AspettoTestata& m_ui;
    std::function<void()> m_aggNonText;
    CollaboratoriDuplicazione m_c;
    std::function<void()> m_primaDiConfermare;
};

} // namespace quote_header
