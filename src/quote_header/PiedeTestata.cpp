// The footer of the header window: the totals engine's figures in the total fields, which the next save of the
// header stores.
#include "PiedeTestata.h"

#include <QLabel>
#include <QLineEdit>
#include <optional>

#include "AspettoTestata.h"
#include "ControlliTestata.h"
#include "Globali.h"
#include "LegameTestata.h"
#include "MonetaNellaFinestra.h"
#include "PaginaSchedaTestata.h"
#include "PaginaSuRichiesta.h"
#include "PiedePreventivo.h"
#include "UtilGenerali.h"
#include "frmMsgCom.h"

namespace quote_header {

namespace {

// The taxable amount's box shares its index with the withholding tax's label: its figure is kept apart.
constexpr int kImponRitAcc = -CampoTestata::ImponRitAcc;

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

} // namespace

void PiedeTestata::Collega(const AspettoTestata& ui) {
    m_c = {ui.lab.value(EtichettaTestata::TotDocum),
           ui.lab.value(EtichettaTestata::TotImpon),
           ui.lab.value(EtichettaTestata::TotIva),
           ui.lab.value(EtichettaTestata::TotMerce),
           ui.lab.value(EtichettaTestata::TotSpese),
           ui.lab.value(EtichettaTestata::RitAcc),
           ui.txt(CampoTestata::ImponRitAcc),
           ui.lab.value(EtichettaTestata::TotMonetaDitta),
           ui.label1.value(DidascaliaTestata::TotMonetaDitta)};
}

// The five totals in the order the footer writes them.
QList<QPair<int, QWidget*>> PiedeTestata::totali() const {
    return {{EtichettaTestata::TotDocum, m_c.totDocum},
            {EtichettaTestata::TotImpon, m_c.totImpon},
            {EtichettaTestata::TotIva, m_c.totIva},
            {EtichettaTestata::TotMerce, m_c.totMerce},
            {EtichettaTestata::TotSpese, m_c.totSpese}};
}

// Until the currency decoding has run, the decimals are those the engine read for the quote's currency.
int PiedeTestata::decimali() const {
    const MonetaTestata& moneta = m_con.moneta.Decodificata();
    return moneta.numDecTesto.isEmpty() ? m_miDecPiede : moneta.numDec;
}

bool PiedeTestata::AggPiede(bool pbSoloImpRitAcc) {
    try {
        const TestataPreventivo testata = LeggiTestata(m_con.finestra);
        const double percRitAcc = pbSoloImpRitAcc ? testata.percRitAcc : -1;
        const PiedePreventivo piede = CalcolaPiede(testata.anno, testata.numero, percRitAcc);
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
            const double cifre[] = {piede.totDocum, piede.totImpon, piede.totIva, piede.totMerce, piede.totSpese};
            int i = 0;
            for (const auto& [indice, controllo] : totali())
                scrivi(indice, controllo, cifre[i++]);
        }
        scrivi(kImponRitAcc, m_c.imponRitAcc, piede.imponRitAcc);
        scrivi(EtichettaTestata::RitAcc, m_c.ritAcc, piede.ritAcc);
    } catch (const std::exception&) {
        shell::frmMsgCom::MsgErrfrm(QVariant(), QVariant(), QString(), QString());
        return false;
    }
    AggTotali(pbSoloImpRitAcc);
    return true;
}

bool PiedeTestata::Memorizza() {
    PaginaSchedaTestata* ctrl = m_con.pagina.Scheda();
    if (!ctrl)
        return false;
    if (ctrl->ScriviDiNuovo())
        return true;
    long errore = ctrl->UltimoErrore(0);
    if (errore < 0)
        ctrl->GestisciErrore(errore, 0);
    return false;
}

// A caption still showing a figure of the engine is formatted from that figure; any other (a stored quote just
// shown) is read as a number.
void PiedeTestata::AggTotali(bool pbSoloImpRitAcc) {
    const int decimali = this->decimali();
    // A total of a quote shown shows its zero ("0,00"), stored blank or not; the withholding tax and its taxable
    // amount show nothing for none, and a page that holds no quote shows no figures.
    const PaginaSchedaTestata* scheda = m_con.pagina.Scheda();
    const bool preventivo = scheda && scheda->StatoPagina() != StatoScheda::Ricerca;
    auto formatta = [this, decimali, preventivo](int indice, QWidget* controllo, bool totale) {
        const QString mostrato = TestoDi(controllo);
        const auto tenuto = m_importiPiede.constFind(indice);
        const bool dalMotore = tenuto != m_importiPiede.constEnd() && tenuto->second == mostrato;
        const double valore = dalMotore ? tenuto->first : ggUtil().ValoreDouble(mostrato, true);
        const bool vuoto = mostrato.trimmed().isEmpty() && !dalMotore && !(totale && preventivo);
        const QString testo = vuoto    ? QString()
                              : totale ? ImportoTotale(valore, decimali)
                                       : ImportoPiede(valore, decimali);
        ScriviTesto(controllo, testo);
        if (dalMotore) {
            m_importiPiede[indice].second = testo;
            // the save stores the engine's figure, not the number read back from the rounded caption
            if (PaginaSchedaTestata* ctrl = m_con.pagina.Scheda())
                ctrl->ImpostaValoreEsatto(controllo, valore, testo);
        }
    };
    if (!pbSoloImpRitAcc) {
        for (const auto& [indice, controllo] : totali())
            formatta(indice, controllo, true);
        MostraTotMon();
    }
    formatta(kImponRitAcc, m_c.imponRitAcc, false);
    formatta(EtichettaTestata::RitAcc, m_c.ritAcc, false);
}

// The document total in the company currency, shown only for a quote in another currency.
void PiedeTestata::MostraTotMon() {
    const auto tenuto = m_importiPiede.constFind(EtichettaTestata::TotDocum);
    const double totale = tenuto != m_importiPiede.constEnd() && tenuto->second == m_c.totDocum->text()
                              ? tenuto->first
                              : ggUtil().ValoreDouble(m_c.totDocum->text(), true);
    const std::optional<double> inDitta =
        TotaleInMonetaDitta(LeggiTestata(m_con.finestra), totale, m_con.moneta.Decodificata().operatore);
    if (!inDitta) {
        m_c.didascaliaMonetaDitta->hide();
        m_c.totMonetaDitta->hide();
        return;
    }
    m_c.totMonetaDitta->setText(ImportoTotale(*inDitta, shell::globali().giNumDecMonDitta));
    m_c.didascaliaMonetaDitta->show();
    m_c.totMonetaDitta->show();
}

// The withholding tax shown while its code is edited: from the stored taxable amount and the code on the screen.
void PiedeTestata::MostraRitAcc() {
    const int decimali = this->decimali();
    const std::optional<double> ritenuta = RitenutaMostrata(ggUtil().ValoreDouble(m_c.imponRitAcc, false),
                                                            LeggiTestata(m_con.finestra).percRitAcc, decimali);
    if (!ritenuta) {
        m_c.ritAcc->clear();
        return;
    }
    // shown as the other footer amounts: every decimal of the currency
    m_c.ritAcc->setText(ImportoPiede(*ritenuta, decimali));
}

void PiedeTestata::SetLabBackColor(long colore) {
    for (const auto& [indice, controllo] : totali())
        UtilGenerali::ImpostaColoreSfondo(controllo, colore);
}

} // namespace quote_header
