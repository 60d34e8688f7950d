// The frame "Dichiarazione d'intenti": the declaration chosen for the quote, its exemption text, the declared
// amount, what the customer's invoices, delivery notes and open orders already used and the residual.
#include <QLabel>
#include <QLineEdit>

#include "ControlliCampo.h"
#include "Decodifica.h"
#include "DichIntentiTesto.h"
#include "DichIntentiUtilizzo.h"
#include "Globali.h"
#include "MessaggiServizio.h"
#include "UtilGenerali.h"
#include "PaginaSchedaTestata.h"
#include "frmPrvTest.h"

namespace quote_header {

namespace {

constexpr long kBlu = 0xFF0000; // BGR
constexpr long kRosso = 255;

void Scrivi(QLabel* etichetta, const QString& testo) {
    if (etichetta)
        etichetta->setText(testo);
}

// The exemption text as the frame shows it: "NO" (no declaration applies) shows nothing.
void ScriviTestoDichiarazione(QLabel* etichetta, const QString& testo) {
    Scrivi(etichetta, testo.trimmed() == QLatin1String("NO") ? QString() : testo.trimmed());
}

void ColoreTesto(QLabel* etichetta, long bgr) {
    if (!etichetta)
        return;
    QPalette p = etichetta->palette();
    p.setColor(QPalette::WindowText, QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF));
    etichetta->setPalette(p);
}

// Every amount of the frame with the Euro's decimals, whatever the quote's currency ("11.000,00"); none shows
// nothing.
QString ImportoEuro(double valore) {
    return ggUtil().MascheraNumero(valore, shell::globali().giNumDecEuro, QStringLiteral("0"), false,
                                   QStringLiteral("#,###"), 0, QString(), QStringLiteral("0"));
}

} // namespace

double frmPrvTest::ImpCambiatoCodDic(int piPasso) const {
    (void)piPasso;
    return 0;
}

void frmPrvTest::MostraPdcDicIntenti(bool pbModif, bool pbFaiHelp) {
    (void)pbModif;
    const auto& g = shell::globali();
    const bool senzaCliente = ClienteVuoto();
    const bool senzaCodice = ggUtil().EVuoto(txt(CampoTestata::PdcDicIntenti));
    QString gruppo, mastro, conto;
    double fatture = 0, ddt = 0, ordini = 0;
    if (senzaCliente || senzaCodice) {
        for (int i :
             {EtichettaTestata::DescDicIntenti, EtichettaTestata::DicIntentiFatture, EtichettaTestata::DicIntentiDdt,
              EtichettaTestata::DicIntentiOrdini, EtichettaTestata::DicIntentiResiduo})
            Scrivi(lab(i), QString());
    } else {
        const QString cliente = ggUtil().FormattaControllo(txt(CampoTestata::Intestatario), QStringLiteral("conto"));
        int aperta = 0;
        QVariant colonne;
        util::DecodCodiceForm(QStringLiteral("PdcDicIntenti"), txt(CampoTestata::PdcDicIntenti),
                              lab(EtichettaTestata::DescDicIntenti), cliente, 0, 0, QString(), &colonne, QString(),
                              QString(), 0, QVariant(), -1, pbFaiHelp ? -1 : 0, QString(), aperta, 0, nullptr, 0);
        util::DividiConto(txt(CampoTestata::Intestatario)->text().trimmed(), gruppo, mastro, conto);
        const int numero = static_cast<int>(ggUtil().ValoreDouble(txt(CampoTestata::PdcDicIntenti), true));
        util::MessaggiServizio messaggi;
        totals::UtilizzoDichIntenti(numero, gruppo, mastro, conto, fatture, ddt, ordini, true, messaggi);
        util::MostraMessaggi(messaggi);
        ordini += ImpCambiatoCodDic(0);
        Scrivi(lab(EtichettaTestata::DicIntentiFatture), ImportoEuro(fatture));
        Scrivi(lab(EtichettaTestata::DicIntentiDdt), ImportoEuro(ddt));
        Scrivi(lab(EtichettaTestata::DicIntentiOrdini), ImportoEuro(ordini));
    }

    const QList<QLabel*> importi{lab(EtichettaTestata::DicIntentiFatture), lab(EtichettaTestata::DicIntentiDdt),
                                 lab(EtichettaTestata::DicIntentiOrdini), lab(EtichettaTestata::DicIntentiResiduo)};
    double dichiarato = 0, r1 = 0, r2 = 0, r3 = 0;
    if (!senzaCliente && !senzaCodice) {
        const int numero = static_cast<int>(ggUtil().ValoreDouble(txt(CampoTestata::PdcDicIntenti), true));
        const double proprio = ImpCambiatoCodDic(0);
        util::MessaggiServizio messaggi;
        const QString testo =
            totals::TestoDichIntenti(gruppo, mastro, conto, msDicIntentiCli, QStringLiteral("DichIntentiTab"),
                                     QString(), dichiarato, false, numero, r1, r2, r3, messaggi, proprio);
        util::MostraMessaggi(messaggi);
        ScriviTestoDichiarazione(lab(EtichettaTestata::DicIntentiEsenzione), testo);
        Scrivi(lab(EtichettaTestata::DicIntentiImporto), ImportoEuro(dichiarato));
        const QString calcolo = m_imp.msDicIntentiCalcRes.trimmed().toUpper();
        double residuo = dichiarato - fatture;
        if (calcolo != QLatin1String("F"))
            residuo -= ddt;
        if (calcolo != QLatin1String("F") && calcolo != QLatin1String("D"))
            residuo -= ordini;
        Scrivi(lab(EtichettaTestata::DicIntentiResiduo), ImportoEuro(residuo));
        // exceeded: the used amounts of every kind together pass the declared one
        const bool superata = shell::ConfrontaValori(dichiarato, fatture + ddt + ordini, -8) < 0;
        for (QLabel* l : importi)
            ColoreTesto(l, superata ? kRosso : kBlu);
        UtilGenerali::ImpostaColoreSfondo(label1(DidascaliaTestata::PdcDicIntenti),
                                          superata ? g.glColoreErrore : m_mlColoreDicIntenti);
        return;
    }
    for (QLabel* l : importi)
        ColoreTesto(l, kBlu);
    UtilGenerali::ImpostaColoreSfondo(label1(DidascaliaTestata::PdcDicIntenti), m_mlColoreDicIntenti);
    if (!senzaCliente) {
        util::DividiConto(txt(CampoTestata::Intestatario)->text().trimmed(), gruppo, mastro, conto);
        const double proprio = ImpCambiatoCodDic(0);
        util::MessaggiServizio messaggi;
        const QString testo =
            totals::TestoDichIntenti(gruppo, mastro, conto, msDicIntentiCli, QStringLiteral("DichIntentiTab"),
                                     QString(), dichiarato, false, 0, r1, r2, r3, messaggi, proprio);
        util::MostraMessaggi(messaggi);
        ScriviTestoDichiarazione(lab(EtichettaTestata::DicIntentiEsenzione), testo);
        Scrivi(lab(EtichettaTestata::DicIntentiImporto), ImportoEuro(dichiarato));
    } else {
        ScriviTestoDichiarazione(lab(EtichettaTestata::DicIntentiEsenzione), QString());
        Scrivi(lab(EtichettaTestata::DicIntentiImporto), QString());
    }
}

} // namespace quote_header
