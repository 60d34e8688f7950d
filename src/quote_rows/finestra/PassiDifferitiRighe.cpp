#include "PassiDifferitiRighe.h"

#include <utility>

#include "AperturaLivelliRiga.h"
#include "Globali.h"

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

void PassiDifferitiRighe::Esegui() {
    if (m_f.InChiusura() || !m_f.ConController())
        return;
    // A save made by the step may have asked for the next line or the companion row.
    if (esegui(Passo(m_f.StatoTimer())))
        m_f.ImpostaStatoTimer(StatoDopoIlPasso(m_f.StatoTimer()));
}

bool PassiDifferitiRighe::esegui(PassoDifferito passo) {
    switch (passo) {
    case PassoDifferito::ApriLivelli:
        m_f.ApriLivelliDifferiti();
        break;
    case PassoDifferito::LivelliDopoArticolo: {
        const ArticoloRicordato& r = m_f.Ricordato();
        if (AperturaLivelliRiga::ApreDopoArticolo(shell::globali().gsGesTaglie, r.livGruppo1, r.livGruppo2))
            m_f.Comando(QStringLiteral("Livelli"));
        break;
    }
    case PassoDifferito::MostraRigheCaricate:
        m_f.MostraRigheCaricate();
        break;
    case PassoDifferito::AttendeArticolo:
        return false;
    case PassoDifferito::RigaDaFile:
        m_f.LeggiRigheDaFile();
        break;
    case PassoDifferito::RigaRaee:
        m_f.CreaRigaRaee();
        // the reader file's next row follows the companion row
        m_f.ImpostaStatoTimer(m_f.LetturaDaFileInCorso() ? StatoDifferito::RigaDaFile : StatoDifferito::Nessuno);
        break;
    case PassoDifferito::EntraNelCampo:
        m_f.EntraNelCampoAttivo();
        break;
    case PassoDifferito::Nessuno:
        break;
    }
    return true;
}

} // namespace quote_rows
