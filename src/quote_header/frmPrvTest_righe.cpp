// The window's side of the hand-over to the rows and expenses windows: what ApriRigheSpese reads of it.
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "AperturaDettaglio.h"
#include "ContestoRighe.h"
#include "PaginaSchedaTestata.h"
#include "UtilGenerali.h"
#include "frmPrvTest.h"

namespace quote_header {

int frmPrvTest::StatoPagina() {
    PaginaSchedaTestata* ctrl = Scheda();
    return ctrl ? ctrl->StatoPagina() : -1;
}

void frmPrvTest::RileggiPagina() {
    if (PaginaSchedaTestata* ctrl = Scheda())
        ctrl->EseguiComandoPagina(QStringLiteral("Aggiorna"));
}

bool frmPrvTest::PaginaScrivibile() {
    PaginaSchedaTestata* ctrl = Scheda();
    return ctrl && ctrl->ModoLetturaScrittura() != 0;
}

// The quote shown, its key read as the working copy reads it.
ChiavePreventivo frmPrvTest::ChiaveMostrata() const {
    return {ggUtil().ValoreInteger(txt(CampoTestata::Anno), false, true),
            ggUtil().ValoreLong(txt(CampoTestata::NumRif), false, true)};
}

// A box's text; empty for a box the window lacks.
QString frmPrvTest::Testo(int campo) const {
    return txt(campo) ? txt(campo)->text() : QString();
}

// What the header shows of the quote beyond its model, as its boxes show it.
TestiTestataRighe frmPrvTest::TestiPerRighe() const {
    TestiTestataRighe t;
    t.anno = Testo(CampoTestata::Anno);
    t.numRif = Testo(CampoTestata::NumRif);
    t.dataRif = Testo(CampoTestata::DataRif);
    t.dataDoc = Testo(CampoTestata::DataDoc);
    t.dataCons = Testo(CampoTestata::DataCons);
    t.cambio = Testo(CampoTestata::Cambio);
    t.ragSocVista = Testo(CampoTestata::RagSocCliVista);
    t.ragSoc2Vista = Testo(CampoTestata::RagSocCli2Vista);
    t.rifCli = Testo(CampoTestata::RifCli);
    const QLabel* documento = lab(EtichettaTestata::DescFattDocumento);
    t.descFattDocumento = documento ? documento->text() : QString();
    return t;
}

// What the decoders keep of the customer, the document type, the price list and the currency.
DecodificheTestataRighe frmPrvTest::DecodifichePerRighe() const {
    DecodificheTestataRighe d;
    const ClienteRicordato& cliente = Cliente();
    d.categoria = cliente.msCategoria;
    d.gruppoMer = cliente.msGruppoMer;
    d.mastroMer = cliente.msMastroMer;
    d.contoMer = cliente.msContoMer;
    d.conaseSocio = cliente.msConaseSocio;
    d.qualeImporto = msQualeImporto;
    d.tabSconti = msTabSconti;
    d.listIvato = msListIvato;
    d.listSconto = msListSconto;
    d.listModSconto = msListModSconto;
    d.numDecMon = miNumDecMon;
    d.numDecMonTesto = msNumDecMon;
    d.numDecMonPers = msNumDecMonPers;
    d.numDecMonGes = miNumDecMonGes;
    d.numDecMonGesTesto = msNumDecMonGes;
    d.numDecMonGesPers = msNumDecMonGesPers;
    d.monOper = msMonOper;
    d.doveStampoDesLung = msDoveStampoDesLung;
    d.regimeMargine = msRegimeMargine;
    d.spesa = cliente.msSpesa;
    d.segno = msSegno;
    return d;
}

void frmPrvTest::ScriviCasella(int campo, const QString& testo) {
    if (QLineEdit* box = txt(campo))
        box->setText(testo);
}

void frmPrvTest::ImpostaScontoZona(const QString& zona, double sconto, double scontoLire) {
    ClienteRicordato& cliente = Cliente();
    cliente.osZona = zona;
    cliente.odZonaSconto = sconto;
    cliente.odZonaScontoLire = scontoLire;
}

void frmPrvTest::InPrimoPiano(bool attiva) {
    show();
    if (attiva)
        activateWindow();
}

void frmPrvTest::RiprendiComandi() {
    if (!m_mbInChiusura)
        m_ui.timCtrlSch->start();
}

void frmPrvTest::ConservaDimensioniRighe(const DimensioniFinestra& dimensioni) {
    olFormDettWidth = dimensioni.larghezza;
    olFormDettHeight = dimensioni.altezza;
    olFormDettLeft = dimensioni.sinistra;
    olFormDettTop = dimensioni.alto;
}

} // namespace quote_header
