// The footer of the header window: the totals engine's figures in the total fields, which the next save of the
// header stores.
#include <QLabel>
#include <QLineEdit>

#include "ControlliCampo.h"
#include "Globali.h"
#include "PaginaSchedaTestata.h"
#include "RitenuteProvvigioni.h"
#include "UtilGenerali.h"
#include "Valute.h"
#include "frmMsgCom.h"
#include "frmPrvTest.h"
#include "scCalcPiedeFat.h"

namespace quote_header {

namespace {

// The five totals in the order the footer writes them.
const int kTotali[] = {170, 150, 160, 140, 130};

QString TestoDi(const QWidget* w) {
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    return QString();
}

void ScriviTesto(QWidget* w, const QString& testo) {
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(testo);
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(testo);
}

// Grouped, with exactly that many decimals.
QString Importo(double valore, int decimali) {
    return ggUtil().MascheraNumero(valore, decimali, QString(), false, QStringLiteral("#,##^"), 0, QString(),
                                   QStringLiteral("0"));
}

} // namespace

bool frmPrvTest::AggPiede(bool pbSoloImpRitAcc) {
    try {
        const auto& g = shell::globali();
        totals::scCalcPiedeFat motore;
        motore.osTabTesta = g.gsTabTesta;
        motore.osTabDett = g.gsTabDett;
        motore.osTabLiv = g.gsTabLiv;
        motore.osTabSpese = g.gsTabSpese;
        motore.obErrNoDett = false; // a quote without rows is no error
        const int anno = ggUtil().ValoreInteger(txt(20), true, true);
        const long numero = static_cast<long>(ggUtil().ValoreDouble(txt(10), true));
        const double percRitAcc = pbSoloImpRitAcc ? ggUtil().ValoreDouble(txt(275), true) : -1;
        motore.CalcPiedeFat(anno, numero, false, percRitAcc);
        if (motore.oiNumErrori > 0) {
            // the engine's lines end with their own line break
            QString testo = motore.osErrori;
            if (!testo.endsWith(QLatin1String("\r\n")))
                testo += QStringLiteral("\r\n");
            shell::frmMsgCom::msgCom(testo + QStringLiteral("Totali non aggiornati"), QStringLiteral("&Ok"), QVariant(),
                                     QVariant(), QVariant(), 80, false, 600, QVariant(), 1);
            return false;
        }
        m_miDecPiede = motore.statoCalcolo().NumDecMoneta;
        // The figures go on as numbers: the captions are only their display.
        auto scrivi = [this](int indice, QWidget* controllo, const ::Importo& importo) {
            const double valore = importo.inDouble();
            ScriviTesto(controllo, QString::number(valore, 'f', 4));
            m_importiPiede.insert(indice, {valore, TestoDi(controllo)});
        };
        if (!pbSoloImpRitAcc) {
            scrivi(170, lab(170), motore.odTotFattura);
            scrivi(150, lab(150), motore.odTotImponibile);
            scrivi(160, lab(160), motore.odTotIva);
            scrivi(140, lab(140), motore.odTotMerce);
            scrivi(130, lab(130), motore.odTotSpese);
        }
        scrivi(-278, txt(278), motore.odTotImpRitAcc);
        scrivi(278, lab(278), motore.odRitAcc);
    } catch (const std::exception&) {
        shell::frmMsgCom::MsgErrfrm(QVariant(), QVariant(), QString(), QString());
        return false;
    }
    AggTotali(pbSoloImpRitAcc);
    return true;
}

// The footer's amounts as display text in the quote currency's decimals. A caption still showing a figure of
// the engine is formatted from that figure; any other (a stored quote just shown) is read as a number.
void frmPrvTest::AggTotali(bool pbSoloImpRitAcc) {
    // Until the currency decoding has run, the decimals are those the engine read for the quote's currency.
    const int decimali = msNumDecMon.isEmpty() ? m_miDecPiede : miNumDecMon;
    auto formatta = [this, decimali](int indice, QWidget* controllo) {
        const QString mostrato = TestoDi(controllo);
        const auto tenuto = m_importiPiede.constFind(indice);
        const bool dalMotore = tenuto != m_importiPiede.constEnd() && tenuto->second == mostrato;
        const double valore = dalMotore ? tenuto->first : ggUtil().ValoreDouble(mostrato, true);
        const QString testo = mostrato.trimmed().isEmpty() && !dalMotore ? QString() : Importo(valore, decimali);
        ScriviTesto(controllo, testo);
        if (dalMotore) {
            m_importiPiede[indice].second = testo;
            // the save stores the engine's figure, not the number read back from the rounded caption
            if (PaginaSchedaTestata* ctrl = Scheda())
                ctrl->ImpostaValoreEsatto(controllo, valore, testo);
        }
    };
    if (!pbSoloImpRitAcc) {
        for (int i : kTotali)
            formatta(i, lab(i));
        MostraTotMon();
    }
    formatta(-278, txt(278));
    formatta(278, lab(278));
}

// The document total in the company currency, shown only for a quote in another currency.
void frmPrvTest::MostraTotMon() {
    const auto& g = shell::globali();
    const bool propria = txt(400)->text().trimmed().compare(g.gsMonetaDitta.trimmed(), Qt::CaseInsensitive) == 0;
    if (propria) {
        label1(180)->hide();
        lab(180)->hide();
        return;
    }
    const auto tenuto = m_importiPiede.constFind(170);
    const double totale = tenuto != m_importiPiede.constEnd() && tenuto->second == lab(170)->text()
                              ? tenuto->first
                              : ggUtil().ValoreDouble(lab(170)->text(), true);
    util::ValoriValuta valori;
    const double inDitta = util::ConvertiValuta(totale, ggUtil().ValoreDouble(txt(410), true), msMonOper,
                                                txt(400)->text(), valori, true, true, true, QVariant(), QVariant(),
                                                QVariant(), false, false, QStringLiteral("E"), QStringLiteral("E"));
    lab(180)->setText(ImportoDitta(inDitta));
    label1(180)->show();
    lab(180)->show();
}

// The withholding tax shown while its code is edited: from the stored taxable amount and the code on the screen.
void frmPrvTest::MostraRitAcc() {
    const double codice = ggUtil().ValoreDouble(txt(275), false);
    if (shell::ConfrontaValori(codice, 0.0, -8) == 0) {
        lab(278)->clear();
        return;
    }
    ::Importo imponibile = ::Importo::daDouble(ggUtil().ValoreDouble(txt(278), false));
    const int decimali = msNumDecMon.isEmpty() ? m_miDecPiede : miNumDecMon;
    double ritenuta = util::CalcolaRitenuta(imponibile, codice, decimali);
    ritenuta = ggUtil().Arrotonda(ritenuta, QStringLiteral("A"), 1, -decimali);
    if (shell::ConfrontaValori(ritenuta, 0.0, -8) == 0) {
        lab(278)->clear();
        return;
    }
    const QString maschera = msNumDecMon.isEmpty()
                                 ? ggUtil().MascheraNumero(0, decimali, QString(), true, QStringLiteral("#,##0"))
                                 : msNumDecMon;
    lab(278)->setText(ggUtil().FormattaValore(ritenuta, maschera));
}

QString frmPrvTest::ImportoDitta(const QVariant& valore) {
    // a number, or a text as the database gives it (decimal point, no thousands)
    bool numero = false;
    const double d = valore.isNull() ? 0 : valore.toDouble(&numero);
    return numero ? Importo(d, shell::globali().giNumDecMonDitta) : QString();
}

void frmPrvTest::SetLabBackColor() {
    for (int i : kTotali)
        UtilGenerali::ImpostaColoreSfondo(lab(i), m_mlColoreStato);
}

} // namespace quote_header
