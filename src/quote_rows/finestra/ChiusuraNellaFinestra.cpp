// What the closing of the rows window reads and asks on the window.
#include "ChiusuraNellaFinestra.h"

#include <QApplication>

#include "ContrattiFinestre.h"
#include "ControllerSuRichiesta.h"
#include "Dialoghi.h"
#include "FrameworkFinestre.h"
#include "GeometriaFinestre.h"
#include "GestPaginaRighe.h"
#include "LetturaFileNellaFinestra.h"
#include "MessaggiServizio.h"
#include "PreventivoDelleRighe.h"
#include "frmMsgCom.h"

namespace quote_rows {

bool ChiusuraNellaFinestra::InChiusura() const {
    return m_ctrl.InChiusura();
}

// The mark lives in the controller's holder, not in this class; ComandiRighe tests it after a
// command and then skips its follow-up steps.
void ChiusuraNellaFinestra::SegnaInChiusura() {
    m_ctrl.SegnaInChiusura();
}

qint16 ChiusuraNellaFinestra::Anno() const {
    return AnnoPreventivo(m_c);
}

qint32 ChiusuraNellaFinestra::NumRif() const {
    return NumRifPreventivo(m_c);
}

// Asks Fatto() rather than Controller(), which makes the controller on first use: a mere question
// must not create one during closing.
bool ChiusuraNellaFinestra::ConController() const {
    return m_ctrl.Fatto() != nullptr;
}

// Any nonzero mode counts as writable; zero is the value on which ComandiRighe refuses new
// articles with levels.
bool ChiusuraNellaFinestra::DocumentoScrivibile() const {
    return m_modo.oiAbilRW() != 0;
}

FinestraTestataRighe* ChiusuraNellaFinestra::TestataRighe() const {
    return TestataDelleRighe();
}

int ChiusuraNellaFinestra::CampoConFuoco() const {
    return util::IndiceTxt(QApplication::focusWidget());
}

// Writes through a reference to the window's own mark, so false also erases whatever control name
// stood there.
void ChiusuraNellaFinestra::RegistraCampoTestoAttivo(bool campoTesto) {
    m_marche.controlloAttivo = campoTesto ? QStringLiteral("txt") : QString();
}

bool ChiusuraNellaFinestra::CampoTestoAttivo() const {
    return m_marche.controlloAttivo == QLatin1String("txt");
}

// Needs ConController() to be true first: the pointer is used without a check, here and in
// StatoModificaRighe.
bool ChiusuraNellaFinestra::ControllerLasciaChiudere() {
    return m_ctrl.Fatto()->PuoChiudereRighe();
}

int ChiusuraNellaFinestra::StatoModificaRighe() const {
    return m_ctrl.Fatto()->StatoModifica();
}

bool ChiusuraNellaFinestra::LetturaDaFileInCorso() const {
    return m_lettura.InCorso();
}

void ChiusuraNellaFinestra::FermaLetturaFile() {
    m_lettura.Ferma();
}

// Only answer 1, the first button, is a yes; every other result counts as no.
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
    // The order is width, height, left, top, as the load passes them to ImpostaDimForm; swapping
    // them would mix size with position.
    shell::LeggiDimForm(&m_widget, d.larghezza, d.altezza, d.sinistra, d.alto);
    return d;
}

} // namespace quote_rows
