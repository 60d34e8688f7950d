#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>

namespace quote_header {

class PaginaSchedaTestata;
struct AspettoTestata;

// What the duplication needs of the header window beyond its controls.
class FinestraDuplicazione {
public:
    virtual ~FinestraDuplicazione() = default;
    // The page controller; nullptr once the window has released it.
    virtual PaginaSchedaTestata* Scheda() = 0;
    // The stock year a new quote is numbered in.
    virtual int AnnoMag() const = 0;
    // The check boxes and lists shown again from their hidden boxes.
    virtual void AggNonText() = 0;
    // A command word run as the user's.
    virtual void ButtonComando(const QString& psKey) = 0;
    // The rows window opened on the copy (`pbDupl`: its working copy exists already).
    virtual void GestDettaglio(bool pbDupl, int piModo) = 0;
};

// Duplication of a quote from the header window: the page controller copies the header in two phases joined by
// the one-shot timer TimDupl; the second phase copies the rows, level rows and expenses under the new key.
class DuplicazioneNellaFinestra {
public:
    DuplicazioneNellaFinestra(AspettoTestata& ui, FinestraDuplicazione& finestra) : m_ui(ui), m_finestra(finestra) {}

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
    FinestraDuplicazione& m_finestra;
    std::function<void()> m_primaDiConfermare;
};

} // namespace quote_header
