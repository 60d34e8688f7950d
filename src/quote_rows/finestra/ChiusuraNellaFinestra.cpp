// What the closing of the rows window reads and asks on the window.
#include "ChiusuraNellaFinestra.h"

#include <QApplication>

#include "Dialoghi.h"
#include "FrameworkFinestre.h"
#include "GeometriaFinestre.h"
#include "GestPaginaRighe.h"
#include "LetturaFileNellaFinestra.h"
#include "MessaggiServizio.h"
#include "frmMsgCom.h"

namespace quote_rows {

int ChiusuraNellaFinestra::CampoConFuoco() const {
    return util::IndiceTxt(QApplication::focusWidget());
}

void ChiusuraNellaFinestra::RegistraCampoTestoAttivo(bool campoTesto) {
    m_controlloAttivo = campoTesto ? QStringLiteral("txt") : QString();
}

bool ChiusuraNellaFinestra::CampoTestoAttivo() const {
    return m_controlloAttivo == QLatin1String("txt");
}

bool ChiusuraNellaFinestra::ControllerLasciaChiudere() {
    return m_f.ControllerRighe()->PuoChiudereRighe();
}

int ChiusuraNellaFinestra::StatoModificaRighe() const {
    return m_f.ControllerRighe()->StatoModifica();
}

bool ChiusuraNellaFinestra::LetturaDaFileInCorso() const {
    return m_lettura.InCorso();
}

void ChiusuraNellaFinestra::FermaLetturaFile() {
    m_lettura.Ferma();
}

bool ChiusuraNellaFinestra::ChiediSiNo(const QString& testo) {
    return shell::frmMsgCom::msgCom(testo, QStringLiteral("&Sì"), QStringLiteral("&No"), QVariant(), QVariant(), 80,
                                    false, 600) == 1;
}

bool ChiusuraNellaFinestra::ChiediOkAnnulla(const QString& testo) {
    return dialoghi().MsgBox(testo, Msg::OkAnnulla | Msg::Domanda | Msg::SecondoPredefinito) == Msg::Ok;
}

void ChiusuraNellaFinestra::MostraMessaggiServizio(const util::MessaggiServizio& messaggi) {
    util::MostraMessaggi(messaggi);
}

void ChiusuraNellaFinestra::MostraErrore() {
    shell::frmMsgCom::MsgErrfrm();
}

DimensioniFinestra ChiusuraNellaFinestra::DimensioniAttuali() const {
    DimensioniFinestra d;
    shell::LeggiDimForm(&m_widget, d.larghezza, d.altezza, d.sinistra, d.alto);
    return d;
}

} // namespace quote_rows
