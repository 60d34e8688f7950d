// The row's unit price: the quote's price list (then the base list), the customer's zone discount, the discount
// that comes with the price and the promotion flag it sets.
#include <QCheckBox>
#include <QLineEdit>

#include "Confronti.h"
#include "ErroreEsecuzione.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "MessaggiServizio.h"
#include "PrezzoRiga.h"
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

void frmPrvDett::CercaPrezzo() {
    if (!RigaPrezzabile())
        return;
    const auto& g = shell::globali();
    const UtilGenerali& u = ggUtil();
    const bool livelli = util::UgualeA(g.gsGesTaglie, QStringLiteral("S")) &&
                         (!u.EVuoto(QVariant(osLivGruppo1)) || !u.EVuoto(QVariant(osLivGruppo2)));
    const int schema = livelli ? u.ValoreInteger(QVariant(osFlagLivLis), false, true) : -1;
    const auto cerca = [&](const QString& listino, const QString& ivato) {
        documents::RichiestaPrezzoRiga r;
        r.tipoImporto = m_c.osQualeImporto;
        r.tipoConto = m_c.osIntTipo;
        r.conto = txt(Campo::Intest)->text();
        r.annoMag = static_cast<qint16>(m_miAnnoMag);
        r.articolo = txt(Campo::Articolo)->text();
        r.listino = listino;
        r.listinoIvato = ivato;
        r.documentoIvato = m_c.osPrzIvato;
        r.dataRif = m_c.osDataRif;
        r.moneta = m_c.osMoneta;
        r.decimali = static_cast<qint16>(m_c.oiNumDecMonGes);
        r.fattoreConv = u.ValoreDouble(txt(Campo::FatCon));
        r.um = txt(Campo::Um)->text();
        r.aliquotaIva = odPercIva;
        r.schemaLivelli = schema;
        r.livello1 = txt(Campo::Livello1)->text();
        r.livello2 = txt(Campo::Livello2)->text();
        const documents::EsitoPrezzoRiga esito = documents::CercaPrezzoRiga(r);
        util::MostraMessaggi(esito.messaggi);
        // a failed search (reported) leaves the list discount as it was and no price
        if (esito.riuscita) {
            osArtLisSconto = esito.scontoListino;
            osArtLisModSconto = esito.modoSconto;
        }
        msPrezzoTrovato = esito.riuscita ? TestoNumero(esito.prezzo) : QString();
    };
    cerca(m_c.osListino, m_c.osListIvato);
    if (u.ValoreDouble(QVariant(msPrezzoTrovato)) == 0 && m_c.obCercaListBase)
        cerca(m_c.osListBase, m_c.osListBaseIvato);
    if (!util::UgualeA(msArtSettore, QStringLiteral("N")) && !msPrezzoTrovato.isEmpty())
        msPrezzoTrovato = TestoNumero(PrezzoMenoZona(u.ValoreDouble(QVariant(msPrezzoTrovato))));
    const bool promozione =
        util::UgualeA(osArtLisModSconto, QStringLiteral("P")) || util::UgualeA(osArtLisModSconto, QStringLiteral("Q"));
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
    const auto& g = shell::globali();
    const UtilGenerali& u = ggUtil();
    const QString sql =
        QStringLiteral("SELECT Articolo FROM ArtLisPromozioni WHERE Articolo = ") +
        u.LetteraleSql(QVariant(txt(Campo::Articolo)->text()), TipoLetterale::Testo) +
        QStringLiteral(" AND Listino = ") +
        u.LetteraleSql(QVariant(txt(Campo::Listino)->text()), TipoLetterale::Testo) +
        QStringLiteral(" AND DataInizioProm <= ") + u.LetteraleSql(QVariant(m_c.osDataRif), TipoLetterale::Data) +
        QStringLiteral(" AND DataFineProm >= ") + u.LetteraleSql(QVariant(m_c.osDataRif), TipoLetterale::Data);
    GestRecordset rs;
    const QString handle = rs.ApriRecordset(g.ggGestConn, g.gsConnPrimaria, QString(), sql, false, 4);
    const bool vuoto = rs.RecordsetVuoto(handle);
    rs.ChiudiRecordset(handle);
    if (vuoto)
        return;
    const int risposta = shell::frmMsgCom::msgCom(
        QStringLiteral("Ci sono livelli con prezzo in promozione\nConsidero questo dettaglio in promozione?"),
        QStringLiteral("Si"), QStringLiteral("No"), QVariant(), QVariant(), 80, false, 600, QVariant(), 1);
    if (risposta != 1)
        return;
    che(Campo::Promozione)->setChecked(true);
    txt(Campo::Promozione)->setText(QStringLiteral("S"));
    txt(Campo::ScontoCli)->clear();
}

} // namespace quote_rows
