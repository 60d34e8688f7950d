/*
 * Runs the work that was put off to a timer tick. Each tick turns the timer's state number into a
 * step, runs it through the callbacks it was given, then reads the state again, because the step
 * may have set a new one. Only the reader file and companion row states survive that second
 * reading.
 */
#include "PassiDifferitiRighe.h"

#include <utility>

#include "AperturaLivelliRiga.h"
#include "ControllerSuRichiesta.h"
#include "Globali.h"
#include "TimerPassi.h"

namespace quote_rows {

namespace {

const std::pair<int, PassoDifferito> kPassi[] = {
    {StatoDifferito::ApriLivelli, PassoDifferito::ApriLivelli},
    {StatoDifferito::LivelliDopoArticolo, PassoDifferito::LivelliDopoArticolo},
    {StatoDifferito::MostraRigheCaricate, PassoDifferito::MostraRigheCaricate},
    {StatoDifferito::AttendeArticolo, PassoDifferito::AttendeArticolo},
    {StatoDifferito::RigaDaFile, PassoDifferito::RigaDaFile},
    {StatoDifferito::RigaRaee, PassoDifferito::RigaRaee},
    {StatoDifferito::EntraNelCampo, PassoDifferito::EntraNelCampo},
};

} // namespace

// A number not in the table, such as 6, gives Nessuno; the tick then runs nothing and resets the
// state to 0.
PassoDifferito PassiDifferitiRighe::Passo(int stato) {
    for (const auto& [voce, passo] : kPassi)
        if (voce == stato)
            return passo;
    return PassoDifferito::Nessuno;
}

int PassiDifferitiRighe::StatoDopoIlPasso(int stato) {
    // the states a step may ask again for the next tick
    if (stato == StatoDifferito::RigaDaFile || stato == StatoDifferito::RigaRaee)
        return stato;
    return StatoDifferito::Nessuno;
}

// While the window closes or its controller is not there, the state is left untouched. Otherwise,
// with state 1 the step runs and the timer goes to 0, but if that step set 9 meanwhile, 9 stays
// for the next tick.
void PassiDifferitiRighe::Esegui() {
    if (m_ctrl.InChiusura() || !m_ctrl.Fatto())
        return;
    // A save made by the step may have asked for the next line or the companion row.
    if (esegui(Passo(m_timer.Stato())))
        m_timer.Imposta(StatoDopoIlPasso(m_timer.Stato()));
}

bool PassiDifferitiRighe::esegui(PassoDifferito passo) {
    switch (passo) {
    case PassoDifferito::ApriLivelli:
        m_passi.apriLivelli();
        break;
    case PassoDifferito::LivelliDopoArticolo: {
        const ArticoloRicordato& r = m_ricordato;
        if (AperturaLivelliRiga::ApreDopoArticolo(shell::globali().gsGesTaglie, r.livGruppo1, r.livGruppo2))
            m_passi.comando(QStringLiteral("Livelli"));
        break;
    }
    case PassoDifferito::MostraRigheCaricate:
        m_passi.mostraRigheCaricate();
        break;
    case PassoDifferito::AttendeArticolo:
        // False keeps Esegui from resetting the timer, so the wait lasts until other code changes
        // the state.
        return false;
    case PassoDifferito::RigaDaFile:
        m_passi.leggiRigheDaFile();
        break;
    case PassoDifferito::RigaRaee:
        // State 9 would survive the tick, so it is replaced here: by 5 while a file is being read,
        // otherwise by 0. Without this the companion row would be made again at the next tick.
        m_passi.creaRigaRaee();
        // the reader file's next row follows the companion row
        m_timer.Imposta(m_passi.letturaDaFileInCorso() ? StatoDifferito::RigaDaFile : StatoDifferito::Nessuno);
        break;
    case PassoDifferito::EntraNelCampo:
        m_passi.entraNelCampoAttivo();
        break;
    case PassoDifferito::Nessuno:
        break;
    }
    return true;
}

} // namespace quote_rows
