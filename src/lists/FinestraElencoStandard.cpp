/*
 * Answers the list engine's call-backs by passing them to the window's own engine and toolbar, the
 * window registry or the print state, keeping only the bookmark itself.
 */
#include "FinestraElencoStandard.h"

#include <QAction>
#include <QToolBar>
#include <QWidget>

#include "FinestreStampa.h"
#include "MenuComandi.h"
#include "RegistroFinestre.h"

namespace lists {

QVariant FinestraElencoStandard::ovField(int piColIndex, const QString& psProprieta) {
    return ogCtrlEle()->CampoColonna(piColIndex, psProprieta);
}

// The toolbar must already hold the VaiA action, which an empty bookmark disables.
void FinestraElencoStandard::ovfrmBookmark(const QString& psBookmark) {
    m_segnalibro = psBookmark;
    tolCtrlEle()->findChild<QAction*>(QStringLiteral("VaiA"))->setEnabled(!psBookmark.isEmpty());
}

// PersColonne runs after the engine's reformat, so its captions and widths are applied last.
void FinestraElencoStandard::DatRefresh() {
    ogCtrlEle()->AggiornaFormatoElenco(true, QStringLiteral("M"), 0, QStringLiteral("dd/mm/yyyy"));
    PersColonne();
}

// A window the registry does not list is closed directly.
void FinestraElencoStandard::ChiudiFrm() {
    if (shell::finestre().Finestre().contains(m_finestraElenco))
        shell::finestre().Scarica(m_finestraElenco);
    else
        m_finestraElenco->close();
}

void FinestraElencoStandard::MenuFrm() {
    shell::TornaAlMenuPrg();
}

int FinestraElencoStandard::oiStaAtt() const {
    return giStampaAttiva();
}

// Assigns through giStampaAttiva(), so the value is not kept per window.
void FinestraElencoStandard::oiStaAtt(int piStaAtt) {
    giStampaAttiva() = piStaAtt;
}

void FinestraElencoStandard::ImpostaIdentitaStampa(const QString& codice, const QString& titolo) {
    ogCtrlEle()->ImpostaIdentitaStampa(codice, QStringLiteral("Gestione Preventivi"), titolo);
}

} // namespace lists
