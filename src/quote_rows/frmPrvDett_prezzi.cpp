// The row's unit price: the quote's price list (then the base list), the customer's zone discount, the discount
// that comes with the price and the promotion flag it sets.
#include <QCheckBox>
#include <QLineEdit>

#include "Confronti.h"
#include "ErroreEsecuzione.h"
#include "Globali.h"
#include "MessaggiServizio.h"
#include "PrezzoListinoRiga.h"
#include "UtilGenerali.h"
#include "ValiditaCampi.h"
#include "frmMsgCom.h"
#include "frmPrvDett.h"

namespace quote_rows {

namespace {

QString TestoNumero(double valore) {
    return QString::number(valore, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

bool frmPrvDett::RigaPrezzabile() const {
    const auto& g = shell::globali();
    const UtilGenerali& u = ggUtil();
    if (ValiditaCampi::InErrore(txt(Campo::Articolo)))
        return false;
    const bool livelli = util::UgualeA(g.gsGesTaglie, QStringLiteral("S")) &&
                         (!u.EVuoto(QVariant(osLivGruppo1)) || !u.EVuoto(QVariant(osLivGruppo2)));
    return !(livelli && (u.EVuoto(txt(Campo::Livello1)) || u.EVuoto(txt(Campo::Livello2))));
}

TestataPrezzoRiga frmPrvDett::TestataPrezzo() const {
    TestataPrezzoRiga t;
    t.tipoImporto = m_c.osQualeImporto;
    t.tipoConto = m_c.osIntTipo;
    t.conto = txt(Campo::Intest)->text();
    t.annoMag = static_cast<qint16>(m_miAnnoMag);
    t.listino = m_c.osListino;
    t.listinoIvato = m_c.osListIvato;
    t.listinoBase = m_c.osListBase;
    t.listinoBaseIvato = m_c.osListBaseIvato;
    t.cercaListinoBase = m_c.obCercaListBase;
    t.documentoIvato = m_c.osPrzIvato;
    t.dataRif = m_c.osDataRif;
    t.moneta = m_c.osMoneta;
    t.decimali = m_c.oiNumDecMonGes;
    t.schemaLivelli = ArticoloConLivelli() ? ggUtil().ValoreInteger(QVariant(osFlagLivLis), false, true) : -1;
    if (!util::UgualeA(msArtSettore, QStringLiteral("N")))
        t.scontoZona = ScontoZona();
    return t;
}

void frmPrvDett::CercaPrezzo() {
    if (!RigaPrezzabile())
        return;
    MostraPrezzoTrovato(CercaPrezzoListino(RigaDaiCampi(), TestataPrezzo()));
}

void frmPrvDett::MostraPrezzoTrovato(const EsitoPrezzoListino& esito) {
    util::MostraMessaggi(esito.messaggi);
    // failed searches (reported) leave the list discount as it was and no price
    if (esito.conSconto) {
        osArtLisSconto = esito.scontoListino;
        osArtLisModSconto = esito.modoSconto;
    }
    msPrezzoTrovato = esito.riuscita ? TestoNumero(esito.prezzo) : QString();
    const bool promozione = ModoPromozione(osArtLisModSconto);
    che(Campo::Promozione)->setChecked(promozione);
    txt(Campo::Promozione)->setText(promozione ? QStringLiteral("S") : QStringLiteral("N"));
}

void frmPrvDett::CercaListino() {
    try {
        if (!RigaPrezzabile())
            return;
        CercaPrezzo();
        // A failed search leaves no price: the unit price already typed is kept rather than overwritten by 0.
        if (msPrezzoTrovato.isEmpty())
            return;
        txt(Campo::PrezzoUnitario)
            ->setText(ggUtil().MascheraNumero(QVariant(msPrezzoTrovato), m_c.oiNumDecMonGes, QString(), false,
                                              QStringLiteral("#,##0"), 0, QString(), QStringLiteral("0")));
    } catch (...) {
        shell::frmMsgCom::MsgErrfrm();
    }
}

void frmPrvDett::VerificaPromozione() {
    if (!LivelliInPromozione(txt(Campo::Articolo)->text(), txt(Campo::Listino)->text(), QVariant(m_c.osDataRif)))
        return;
    const int risposta =
        shell::frmMsgCom::msgCom(DomandaLivelliInPromozione(), QStringLiteral("Si"), QStringLiteral("No"), QVariant(),
                                 QVariant(), 80, false, 600, QVariant(), 1);
    if (risposta != 1)
        return;
    che(Campo::Promozione)->setChecked(true);
    txt(Campo::Promozione)->setText(QStringLiteral("S"));
    txt(Campo::ScontoCli)->clear();
}

} // namespace quote_rows
