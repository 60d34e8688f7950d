// The row's four discounts filled from their sources, joined into the total discount, its equivalent percentage
// and the agents' commissions it reduces.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "AritmeticaImporti.h"
#include "Confronti.h"
#include "ControlliCampo.h"
#include "Decodifica.h"
#include "Globali.h"
#include "RitenuteProvvigioni.h"
#include "ScontiRiga.h"
#include "ScontiTabella.h"
#include "UtilGenerali.h"
#include "frmPrvDett.h"

namespace quote_rows {

namespace {

// A commission as the row shows it: a number with the decimal comma, a text (a blank commission) as it is.
QString TestoProvvigione(const QVariant& valore) {
    if (valore.typeId() == QMetaType::Double || valore.typeId() == QMetaType::Int)
        return QString::number(valore.toDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
    return valore.toString();
}

} // namespace

void frmPrvDett::ElaboraSconti(bool pbAzzSconti, bool pbAggPrezzi, bool pbRicalcSconti, bool pbRicalcLivQta) {
    if (!RigaPrezzabile()) {
        if (!pbRicalcLivQta)
            return;
        osModScontoQta = QStringLiteral("T");
        osScontoQta.clear();
    }
    if (pbAzzSconti)
        SbiancaSconti();
    documents::ElaboraScontiRiga(
        *this, txt(100), txt(110), txt(120), txt(90), txt(60), txt(20)->text(), txt(30)->text(), m_c.osMoneta,
        odQtaPrezzo, osModScontoQta, osScontoQta, odTabPrezzo, osModScontoTab, osScontoTab, osArtSconto,
        osArtLisModSconto, osArtLisSconto, m_c.osListModSconto, m_c.osListSconto, ScontoClienteRiga(),
        static_cast<qint16>(m_c.oiNumDecMonGes), m_c.osIntest, m_c.osIntTipo, m_c.osCategoria, osArtGruppo,
        osArtSottoGru, m_c.osTabSconti, pbRicalcSconti, true, m_mdPercRidProvv, m_mdPercRidProvvQta);
    CalcScontoTot(pbAggPrezzi);
}

void frmPrvDett::SbiancaSconti() {
    for (int i : {110, 120, 90, 80})
        txt(i)->clear();
    txt(100)->setText(ScontoClienteRiga());
}

// A level article has no promotion mode of its own: the promotion the user accepted for it leaves out the
// customer discount, as a list promotion of mode "P" does.
QString frmPrvDett::ScontoClienteRiga() const {
    if (ArticoloConLivelli() && util::UgualeA(txt(175)->text(), QStringLiteral("S")))
        return QString();
    return m_c.osScontoClie;
}

void frmPrvDett::CalcScontoTot(bool pbAggPrezzo) {
    if (util::UgualeA(msArtCauzione, QStringLiteral("S")) &&
        util::UgualeA(m_c.osCauzAttNoSconti, QStringLiteral("S"))) {
        txt(80)->clear();
    } else {
        QVariantList termini{txt(110)->text(), txt(100)->text(), txt(120)->text(), txt(90)->text()};
        if (che(75)->isChecked() && m_c.obScontoPagInDet)
            termini << m_c.osScontoPag;
        txt(80)->setText(util::UnisciSconti(termini));
    }
    MostraScontoTot(pbAggPrezzo, true);
}

void frmPrvDett::MostraScontoTot(bool pbAggPrezzo, bool pbAggProvvAge) {
    const auto& g = shell::globali();
    bool errore = false;
    const double percentuale = util::ScontoEquivalente(txt(80)->text(), errore, 0, 6);
    lab(80)->setText(QString::number(percentuale, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(',')));
    if (errore) {
        shell::MostraMessaggioStato(*this, QStringLiteral("Sconto non valido"));
        UtilGenerali::ImpostaColoreSfondo(txt(80), g.glColoreErrore);
    } else {
        UtilGenerali::ImpostaColoreSfondo(txt(80), g.glColoreSfondo);
    }
    if (pbAggPrezzo)
        CalcPrezzo(0);
    if (!pbAggProvvAge)
        return;
    if (m_mdPercRidProvv == -2) {
        // looked up only for its commission reduction: the remembered table discount stays as it is
        double prezzo = odTabPrezzo;
        QString modo = osModScontoTab;
        QString sconto = osScontoTab;
        documents::CercaScontiTabella(txt(20)->text(), m_c.osMoneta, prezzo, modo, sconto, QString(), m_c.osIntest,
                                      m_c.osIntTipo, m_c.osCategoria, osArtGruppo, osArtSottoGru, m_c.osTabSconti,
                                      m_mdPercRidProvv);
    }
    const QString totale = txt(80)->text();
    txt(180)->setText(TestoProvvigione(util::RiduzioneProvvigione(
        totale, msProvvBase1, m_c.oiRidPercAgenti, m_mdPercRidProvv, m_mdPercRidProvvQta, osModScontoQta)));
    txt(190)->setText(TestoProvvigione(util::RiduzioneProvvigione(
        totale, msProvvBase2, m_c.oiRidPercAgenti, m_mdPercRidProvv, m_mdPercRidProvvQta, osModScontoQta)));
}

void frmPrvDett::AzzMemSconti() {
    osArtSconto.clear();
    osArtLisSconto.clear();
    osScontoQta.clear();
    osScontoTab.clear();
    osArtLisModSconto = QStringLiteral("N");
    osModScontoQta = QStringLiteral("N");
    osModScontoTab = QStringLiteral("N");
    m_mdPercRidProvv = -2;
    m_mdPercRidProvvQta = -2;
}

void frmPrvDett::AzzRicSconto() {
    AzzMemSconti();
    QVariant sconto;
    util::DecodCodiceValore(QStringLiteral("Articolo"), QVariant(txt(20)->text()), sconto, QVariant(), 0, 8,
                            QStringLiteral("Sconto"));
    osArtSconto = sconto.toString();
}

} // namespace quote_rows
