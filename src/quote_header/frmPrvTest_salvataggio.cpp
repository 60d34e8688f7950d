// The header values a save's changes are found from: as the boxes show them now, and as last saved.
#include <QCheckBox>
#include <QLineEdit>

#include "UtilGenerali.h"
#include "frmPrvTest.h"

namespace quote_header {

ValoriCambiTestata frmPrvTest::ValoriCambi() const {
    const UtilGenerali& u = ggUtil();
    auto testo = [this](int indice) { return txt(indice)->text(); };
    ValoriCambiTestata v;
    v.ivaVuota = u.EVuoto(txt(CampoTestata::Iva));
    v.iva = testo(CampoTestata::Iva);
    v.ivaBase = DatiBase().iva;
    v.scontoCli = testo(CampoTestata::ScontoCli);
    v.scontoCliBase = DatiBase().scontoCli;
    v.scontoPag = testo(CampoTestata::ScontoPag);
    v.scontoPagBase = DatiBase().scontoPag;
    v.scoPagSuDett = testo(CampoTestata::ScoPagSuDett);
    v.scoPagSuDettBase = DatiBase().scoPagSuDett;
    v.scontoPagSuRighe =
        che(CasellaTestata::ScoPagSuDett) && che(CasellaTestata::ScoPagSuDett)->checkState() == Qt::Checked;
    v.tipoProvv1 = testo(CampoTestata::TipoProvv);
    v.tipoProvv2 = testo(CampoTestata::TipoProvv2);
    v.percProvv1 = testo(CampoTestata::PercProvv1);
    v.percProvv1Base = DatiBase().percProvv1;
    v.percProvv2 = testo(CampoTestata::PercProvv2);
    v.percProvv2Base = DatiBase().percProvv2;
    v.cambio = testo(CampoTestata::Cambio);
    v.moneta = testo(CampoTestata::Moneta);
    v.monOper = msMonOper;
    v.numDecMon = miNumDecMon;
    v.numDecMonGes = miNumDecMonGes;
    v.spesa = msSpesa;
    v.spesaBase = DatiBase().spesa;
    v.segno = msSegno;
    v.segnoBase = DatiBase().segno;
    v.cassaPrevCliente = mbCassaPrevCli;
    v.spesaClienteAutom = m_imp.mbSpesaClieAutom;
    return v;
}

std::pair<qint16, qint32> frmPrvTest::ChiaveCambi() const {
    return {ggUtil().ValoreInteger(txt(CampoTestata::Anno)), ggUtil().ValoreLong(txt(CampoTestata::NumRif))};
}

} // namespace quote_header
