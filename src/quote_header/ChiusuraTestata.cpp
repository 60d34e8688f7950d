#include "ChiusuraTestata.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "AperturaFinestre.h"
#include "ApriRigheSpese.h"
#include "CaricamentoTestata.h"
#include "ComandiNeiControlli.h"
#include "ContrattiFinestre.h"
#include "PaginaSuRichiesta.h"
#include "Globali.h"
#include "MenuClient.h"
#include "PaginaSchedaTestata.h"
#include "RegistroFinestre.h"
#include "frmMsgCom.h"

namespace quote_header {

void ChiusuraTestata::Scarica(bool& annulla) {
    try {
        // An open rows window closes first, as by its "Chiudi": the rows written back and the footer stored;
        // when it stays open (the user's answer, a failed write-back) so does this one.
        if (QWidget* righe = m_c.righe.FinestraRighe()) {
            righe->close();
            annulla = m_c.righe.FinestraRighe() != nullptr;
        }
        if (m_c.caricamento.Esito() == 1 && !annulla) {
            if (m_miChiudiDaCtrl == 0)
                m_c.comandi.LasciaPerChiudere();
            annulla = m_c.pagina.Fatta() && !m_c.pagina.Fatta()->PuoChiudere();
        }
        // The window goes with the windows it made; a refused close gives the focus back to its box.
        if (!annulla) {
            auto& registro = shell::finestre();
            if (const int i = registro.IndiceForm(QStringLiteral("frmInElab")); i >= 0)
                registro.Scarica(registro.Finestra(i));
            m_c.caricamento.ScaricaLista();
            // The controller may be running the command that closes the window: it goes once that returned.
            if (std::unique_ptr<PaginaSchedaTestata> ctrl = m_c.pagina.Rilascia())
                QTimer::singleShot(0, QCoreApplication::instance(),
                                   [ctrl = std::shared_ptr<PaginaSchedaTestata>(std::move(ctrl))] {});
            if (m_c.caricamento.Esito() == 1) {
                QWidget* finestra = &m_finestra;
                shell::UscitaMaschera(finestra, 1);
            }
        } else {
            m_c.comandi.RiprendiDopoChiusura();
        }
    } catch (const std::exception&) {
        shell::frmMsgCom::MsgErrfrm();
    }
    m_miChiudiDaCtrl = 0;
}

void ChiusuraTestata::ChiudiFrm() {
    m_miChiudiDaCtrl = 1;
    if (shell::finestre().Finestre().contains(&m_finestra))
        shell::finestre().Scarica(&m_finestra);
    else
        m_finestra.close();
    m_miChiudiDaCtrl = 0;
}

void ChiusuraTestata::PassaA() const {
    if (auto* menu = shell::globali().ggMenuClient)
        menu->InviaComandoMenu(
            QStringLiteral("AttivaFinestra"), QStringLiteral("Tutti"),
            QStringList{QStringLiteral("Gestione Preventivi"), QStringLiteral("frmPrVTest"), m_lancio.osKeySec});
}

void ChiusuraTestata::Azzera() {
    m_miChiudiDaCtrl = 0;
    m_c.pagina.Riapri();
}

bool ChiusuraTestata::InChiusura() const {
    return m_c.pagina.Rilasciata();
}

} // namespace quote_header
