// The row's unit price: the quote's price list (then the base list), the customer's zone discount, the discount
// that comes with the price and the promotion flag it sets.
#include <QCheckBox>
#include <QLineEdit>

#include "Confronti.h"
#include "ErroreEsecuzione.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "PrezzoRiga.h"
#include "UtilGenerali.h"
#include "ValiditaCampi.h"
#include "frmMsgCom.h"
#include "frmPrvDett.h"
#include "frmPrvTest.h"

namespace quote_rows {

namespace {

QString TestoNumero(double valore) {
    return QString::number(valore, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

bool frmPrvDett::RigaPrezzabile() const {
    const auto& g = shell::globali();
    const UtilGenerali& u = ggUtil();
    if (ValiditaCampi::InErrore(txt(20)))
        return false;
    const bool livelli = util::UgualeA(g.gsGesTaglie, QStringLiteral("S")) &&
                         (!u.EVuoto(QVariant(osLivGruppo1)) || !u.EVuoto(QVariant(osLivGruppo2)));
    return !(livelli && (u.EVuoto(txt(21)) || u.EVuoto(txt(22))));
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
        const QVariant prezzo = documents::CercaPrezzoRiga(
            m_c.osQualeImporto, m_c.osIntTipo, txt(670)->text(), static_cast<qint16>(m_miAnnoMag), txt(20)->text(),
            listino, ivato, m_c.osPrzIvato, m_c.osDataRif, m_c.osMoneta, static_cast<qint16>(m_c.oiNumDecMonGes),
            u.ValoreDouble(txt(150)), txt(140)->text(), odPercIva, osArtLisSconto, osArtLisModSconto, schema,
            txt(21)->text(), txt(22)->text());
        // a failed search (already reported) answers an empty value, which reads as 0
        msPrezzoTrovato = prezzo.toString().isEmpty() ? QString() : TestoNumero(u.ValoreDouble(prezzo));
    };
    cerca(m_c.osListino, m_c.osListIvato);
    if (u.ValoreDouble(QVariant(msPrezzoTrovato)) == 0 && m_c.obCercaListBase)
        cerca(m_c.osListBase, m_c.osListBaseIvato);
    if (!util::UgualeA(msArtSettore, QStringLiteral("N")) && !msPrezzoTrovato.isEmpty())
        msPrezzoTrovato = TestoNumero(PrezzoMenoZona(u.ValoreDouble(QVariant(msPrezzoTrovato))));
    const bool promozione =
        util::UgualeA(osArtLisModSconto, QStringLiteral("P")) || util::UgualeA(osArtLisModSconto, QStringLiteral("Q"));
    che(175)->setChecked(promozione);
    txt(175)->setText(promozione ? QStringLiteral("S") : QStringLiteral("N"));
}

void frmPrvDett::CercaListino() {
    try {
        if (!RigaPrezzabile())
            return;
        CercaPrezzo();
        // A failed search leaves no price: the unit price already typed is kept rather than overwritten by 0.
        if (msPrezzoTrovato.isEmpty())
            return;
        txt(60)->setText(ggUtil().MascheraNumero(QVariant(msPrezzoTrovato), m_c.oiNumDecMonGes, QString(), false,
                                                 QStringLiteral("#,##0"), 0, QString(), QStringLiteral("0")));
    } catch (...) {
        shell::frmMsgCom::MsgErrfrm();
    }
}

void frmPrvDett::VerificaPromozione() {
    const auto& g = shell::globali();
    const UtilGenerali& u = ggUtil();
    const QString sql = QStringLiteral("SELECT Articolo FROM ArtLisPromozioni WHERE Articolo = ") +
                        u.LetteraleSql(QVariant(txt(20)->text()), 8) + QStringLiteral(" AND Listino = ") +
                        u.LetteraleSql(QVariant(txt(700)->text()), 8) + QStringLiteral(" AND DataInizioProm <= ") +
                        u.LetteraleSql(QVariant(m_c.osDataRif), 7) + QStringLiteral(" AND DataFineProm >= ") +
                        u.LetteraleSql(QVariant(m_c.osDataRif), 7);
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
    che(175)->setChecked(true);
    txt(175)->setText(QStringLiteral("S"));
    txt(100)->clear();
}

} // namespace quote_rows
