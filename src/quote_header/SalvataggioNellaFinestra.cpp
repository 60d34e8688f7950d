// The header window's side of the saves of its quote.
#include "SalvataggioNellaFinestra.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabBar>

#include "ApriRigheSpese.h"
#include "AspettoTestata.h"
#include "CambiNellaFinestra.h"
#include "ControlliTestata.h"
#include "Didascalie.h"
#include "LegameTestata.h"
#include "MessaggioTestata.h"
#include "PaginaSchedaTestata.h"
#include "PaginaSuRichiesta.h"
#include "PiedeTestata.h"
#include "UtilFinestre.h"

namespace quote_header {

int SalvataggioNellaFinestra::StatoPagina() {
    return m_c.pagina.Stato();
}

// Reads the row the page controller holds, not the boxes, so the caller sees the quote as stored
// even while the user is editing it. The result is empty when there is no page yet or its data
// handle is empty.
std::optional<TestataMemorizzata> SalvataggioNellaFinestra::Memorizzata() {
    PaginaSchedaTestata* ctrl = m_c.pagina.Scheda();
    if (!ctrl || ctrl->HandleDati().isEmpty())
        return std::nullopt;
    const QString handle = ctrl->HandleDati();
    TestataMemorizzata m;
    m.chiave = ChiavePreventivo{
        static_cast<qint16>(ctrl->AccessoDati().ValoreCampo(handle, QStringLiteral("Anno")).toInt()),
        static_cast<qint32>(ctrl->AccessoDati().ValoreCampo(handle, QStringLiteral("NumRif")).toInt())};
    // Null is tested on the raw value, and the date is converted only when there is one; otherwise
    // dataRif keeps its initial value and dataRifNulla tells why.
    m.dataRifNulla = ctrl->AccessoDati().ValoreCampoGrezzo(handle, QStringLiteral("DataRif")).isNull();
    if (!m.dataRifNulla)
        m.dataRif = ctrl->AccessoDati().ValoreCampo(handle, QStringLiteral("DataRif")).toDate();
    m.stato = ctrl->AccessoDati().ValoreCampo(handle, QStringLiteral("Stato")).toString();
    return m;
}

// Gathers the header from the boxes at the moment of the call. The values fill
// TestataInSalvataggio by position, so their order must follow its members.
TestataInSalvataggio SalvataggioNellaFinestra::Testata() const {
    const FinestraTestataDettaglio& f = m_c.finestra;
    return {f.TestataDaiCampi(), f.TestiPerRighe(), m_ui.Testo(CampoTestata::ScoPagSuDett), f.DecodifichePerRighe()};
}

bool SalvataggioNellaFinestra::AggModCambio(bool& pbModifDett) {
    return m_c.cambi.AggModCambio(pbModifDett);
}

void SalvataggioNellaFinestra::MostraNumero(long numero) {
    m_ui.ScriviTesto(CampoTestata::NumRif, QString::number(numero));
}

void SalvataggioNellaFinestra::PiedeDovuto(bool dovuto) {
    m_c.finestra.PiedeDovuto(dovuto);
}

bool SalvataggioNellaFinestra::AggPiede(bool pbSoloImpRitAcc) {
    return m_c.piede.AggPiede(pbSoloImpRitAcc);
}

// Writes the footer as it is shown, so AggPiede must have filled the totals first. False means the
// write failed and the user has already been told.
bool SalvataggioNellaFinestra::ScriviPiede() {
    return m_c.piede.Memorizza();
}

void SalvataggioNellaFinestra::MostraRitAcc() {
    m_c.piede.MostraRitAcc();
}

void SalvataggioNellaFinestra::MostraDett() {
    m_c.finestra.MostraDett();
}

// "MsgAnn" at "N" makes "Annulla" drop the changes without a question of its own.
void SalvataggioNellaFinestra::AnnullaSenzaDomanda() {
    PaginaSchedaTestata* ctrl = m_c.pagina.Scheda();
    // The current setting is kept so that it can be put back after the command.
    const QVariant msgAnn = ctrl->ovLeggiPar(QStringLiteral("MsgAnn"));
    ctrl->ovScriviPar(QStringLiteral("MsgAnn"), QStringLiteral("N"));
    m_c.finestra.ButtonComando(QStringLiteral("Annulla"));
    // Restored once "Annulla" has returned, so that later cancellations behave as they did before.
    ctrl->ovScriviPar(QStringLiteral("MsgAnn"), msgAnn);
}

// Only a negative code counts as an error: 0 or more gives an empty result. For a negative one the
// controller handles the error, and its answer is returned to the save.
std::optional<QVariant> SalvataggioNellaFinestra::ErroreDiScrittura() {
    PaginaSchedaTestata* ctrl = m_c.pagina.Scheda();
    long errore = ctrl->UltimoErrore(0);
    if (errore >= 0)
        return std::nullopt;
    return ctrl->GestisciErrore(errore, 0);
}

QString SalvataggioNellaFinestra::DescrizioneStato() const {
    return m_ui.lab.value(EtichettaTestata::Stato)->text();
}

void SalvataggioNellaFinestra::MostraRifiuto(const QString& testo) {
    m_c.messaggio.MessaggioStato(testo);
}

void SalvataggioNellaFinestra::PortaSulCliente() {
    // The first tab is selected before the focus moves to the customer box.
    m_ui.tasPagine->setCurrentIndex(0);
    ggFinestre().MettiFuoco(m_ui.txt(CampoTestata::Intestatario));
}

// Goes from the field to its box index, and from there to the caption of the label with that
// index, so a message names the box as the user reads it.
QString SalvataggioNellaFinestra::NomeCasella(CampoTestataPreventivo campo) const {
    return DidascaliaEtichetta(m_ui.label1.value(IndiceCampoTestata(campo)));
}

void SalvataggioNellaFinestra::MostraMessaggi(const util::MessaggiServizio& messaggi) {
    util::MostraMessaggi(messaggi);
}

int SalvataggioNellaFinestra::Chiedi(const util::DomandaServizio& domanda) {
    return util::DomandeConDialoghi().Chiedi(domanda);
}

} // namespace quote_header
