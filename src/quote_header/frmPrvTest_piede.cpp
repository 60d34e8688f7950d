// The footer of the header window: the totals engine's figures in the total fields, which the next save of the
// header stores.
#include <QLabel>
#include <QLineEdit>

#include "ControlliCampo.h"
#include "Globali.h"
#include "Importo.h"
#include "PaginaSchedaTestata.h"
#include "PiedePreventivo.h"
#include "RitenuteProvvigioni.h"
#include "UtilGenerali.h"
#include "Valute.h"
#include "frmMsgCom.h"
#include "frmPrvTest.h"

namespace quote_header {

namespace {

// The five totals in the order the footer writes them.
const int kTotali[] = {EtichettaTestata::TotDocum, EtichettaTestata::TotImpon, EtichettaTestata::TotIva,
                       EtichettaTestata::TotMerce, EtichettaTestata::TotSpese};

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
        const int anno = ggUtil().ValoreInteger(txt(CampoTestata::Anno), true, true);
        const long numero = static_cast<long>(ggUtil().ValoreDouble(txt(CampoTestata::NumRif), true));
        const double percRitAcc = pbSoloImpRitAcc ? ggUtil().ValoreDouble(txt(CampoTestata::PercRitAcc), true) : -1;
        const PiedePreventivo piede = CalcolaPiede(anno, numero, percRitAcc);
        if (!piede.calcolato) {
            shell::frmMsgCom::msgCom(piede.errori + QStringLiteral("Totali non aggiornati"), QStringLiteral("&Ok"),
                                     QVariant(), QVariant(), QVariant(), 80, false, 600, QVariant(), 1);
            return false;
        }
        m_miDecPiede = piede.decimali;
        // The figures go on as numbers: the captions are only their display.
        auto scrivi = [this](int indice, QWidget* controllo, double valore) {
            ScriviTesto(controllo, QString::number(valore, 'f', 4));
            m_importiPiede.insert(indice, {valore, TestoDi(controllo)});
        };
        if (!pbSoloImpRitAcc) {
            scrivi(EtichettaTestata::TotDocum, lab(EtichettaTestata::TotDocum), piede.totDocum);
            scrivi(EtichettaTestata::TotImpon, lab(EtichettaTestata::TotImpon), piede.totImpon);
            scrivi(EtichettaTestata::TotIva, lab(EtichettaTestata::TotIva), piede.totIva);
            scrivi(EtichettaTestata::TotMerce, lab(EtichettaTestata::TotMerce), piede.totMerce);
            scrivi(EtichettaTestata::TotSpese, lab(EtichettaTestata::TotSpese), piede.totSpese);
        }
        scrivi(-278, txt(CampoTestata::ImponRitAcc), piede.imponRitAcc);
        scrivi(EtichettaTestata::RitAcc, lab(EtichettaTestata::RitAcc), piede.ritAcc);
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
    formatta(-278, txt(CampoTestata::ImponRitAcc));
    formatta(EtichettaTestata::RitAcc, lab(EtichettaTestata::RitAcc));
}

// The document total in the company currency, shown only for a quote in another currency.
void frmPrvTest::MostraTotMon() {
    const auto& g = shell::globali();
    const bool propria =
        txt(CampoTestata::Moneta)->text().trimmed().compare(g.gsMonetaDitta.trimmed(), Qt::CaseInsensitive) == 0;
    if (propria) {
        label1(DidascaliaTestata::TotMonetaDitta)->hide();
        lab(EtichettaTestata::TotMonetaDitta)->hide();
        return;
    }
    const auto tenuto = m_importiPiede.constFind(EtichettaTestata::TotDocum);
    const double totale =
        tenuto != m_importiPiede.constEnd() && tenuto->second == lab(EtichettaTestata::TotDocum)->text()
            ? tenuto->first
            : ggUtil().ValoreDouble(lab(EtichettaTestata::TotDocum)->text(), true);
    util::ValoriValuta valori;
    const double inDitta =
        util::ConvertiValuta(totale, ggUtil().ValoreDouble(txt(CampoTestata::Cambio), true), msMonOper,
                             txt(CampoTestata::Moneta)->text(), valori, true, true, true, QVariant(), QVariant(),
                             QVariant(), false, false, QStringLiteral("E"), QStringLiteral("E"));
    lab(EtichettaTestata::TotMonetaDitta)->setText(ImportoDitta(inDitta));
    label1(DidascaliaTestata::TotMonetaDitta)->show();
    lab(EtichettaTestata::TotMonetaDitta)->show();
}

// The withholding tax shown while its code is edited: from the stored taxable amount and the code on the screen.
void frmPrvTest::MostraRitAcc() {
    const double codice = ggUtil().ValoreDouble(txt(CampoTestata::PercRitAcc), false);
    if (shell::ConfrontaValori(codice, 0.0, -8) == 0) {
        lab(EtichettaTestata::RitAcc)->clear();
        return;
    }
    ::Importo imponibile = ::Importo::daDouble(ggUtil().ValoreDouble(txt(CampoTestata::ImponRitAcc), false));
    const int decimali = msNumDecMon.isEmpty() ? m_miDecPiede : miNumDecMon;
    double ritenuta = util::CalcolaRitenuta(imponibile, codice, decimali);
    ritenuta = ggUtil().Arrotonda(ritenuta, QStringLiteral("A"), 1, -decimali);
    if (shell::ConfrontaValori(ritenuta, 0.0, -8) == 0) {
        lab(EtichettaTestata::RitAcc)->clear();
        return;
    }
    const QString maschera = msNumDecMon.isEmpty()
                                 ? ggUtil().MascheraNumero(0, decimali, QString(), true, QStringLiteral("#,##0"))
                                 : msNumDecMon;
    lab(EtichettaTestata::RitAcc)->setText(ggUtil().FormattaValore(ritenuta, maschera));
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
