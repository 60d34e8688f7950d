// The frame "Dichiarazione d'intenti": the declaration chosen for the quote, its exemption text, the declared
// amount, what the customer's invoices, delivery notes and open orders already used and the residual.
#include <QLabel>
#include <QLineEdit>

#include "ControlliCampo.h"
#include "Decodifica.h"
#include "DichiarazioneIntenti.h"
#include "Globali.h"
#include "MessaggiServizio.h"
#include "UtilGenerali.h"
#include "PaginaSchedaTestata.h"
#include "frmPrvTest.h"

namespace quote_header {

namespace {

// Colours are packed with blue in the high byte and red in the low one, so 0xFF0000 is pure blue
// and 255 pure red; QColor wants the components the other way round, and ColoreTesto unpacks them.
constexpr long kBlu = 0xFF0000; // BGR
constexpr long kRosso = 255;

// A null label is skipped, so callers can pass the result of lab() straight in.
void Scrivi(QLabel* etichetta, const QString& testo) {
    if (etichetta)
        etichetta->setText(testo);
}

void ColoreTesto(QLabel* etichetta, long bgr) {
    if (!etichetta)
        return;
    QPalette p = etichetta->palette();
    // The low byte goes to red, the middle to green and the high to blue: 255 gives (255, 0, 0),
    // 0xFF0000 gives (0, 0, 255). Only the text role changes in the copied palette.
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

// Collects customer, code and settings into a request, lets DichiarazioneIntenti::Calcola work out
// the figures and hands them to mostraQuadroDicIntenti. It runs to the end even without a customer
// or a code, so that the frame is redrawn for that case too. pbModif has no effect here; pbFaiHelp
// is passed on to the decoding.
void frmPrvTest::MostraPdcDicIntenti(bool pbModif, bool pbFaiHelp) {
    (void)pbModif;
    RichiestaDicIntenti richiesta;
    richiesta.senzaCliente = ClienteVuoto();
    richiesta.senzaCodice = ggUtil().EVuoto(txt(CampoTestata::PdcDicIntenti));
    // The code is decoded for one customer's account, so both must be present; otherwise the
    // number keeps its initial value.
    if (!richiesta.senzaCliente && !richiesta.senzaCodice) {
        // the decoding may open the lookup, and the code chosen there is the one read
        const QString cliente = ggUtil().FormattaControllo(txt(CampoTestata::Intestatario), QStringLiteral("conto"));
        int aperta = 0;
        QVariant colonne;
        util::DecodCodiceForm(QStringLiteral("PdcDicIntenti"), txt(CampoTestata::PdcDicIntenti),
                              lab(EtichettaTestata::DescDicIntenti), cliente, 0, 0, QString(), &colonne, QString(),
                              QString(), 0, QVariant(), -1, pbFaiHelp ? -1 : 0, QString(), aperta, 0, nullptr, 0);
        richiesta.numero = static_cast<int>(ggUtil().ValoreDouble(txt(CampoTestata::PdcDicIntenti), true));
    }
    richiesta.intestatario = txt(CampoTestata::Intestatario)->text();
    richiesta.dicIntentiCli = Cliente().msDicIntentiCli;
    richiesta.calcoloResiduo = m_imp.msDicIntentiCalcRes;
    richiesta.proprio = ImpCambiatoCodDic(0);
    // Messages raised during the calculation are gathered and shown once it has returned, before
    // the labels are rewritten.
    util::MessaggiServizio messaggi;
    const QuadroDicIntenti quadro = DichiarazioneIntenti::Calcola(richiesta, messaggi);
    util::MostraMessaggi(messaggi);
    mostraQuadroDicIntenti(quadro);
}

void frmPrvTest::mostraQuadroDicIntenti(const QuadroDicIntenti& quadro) {
    const auto& g = shell::globali();
    // Without usage figures the description is blanked too, even if the decoding has just filled
    // it; with them it stays as decoded.
    if (!quadro.utilizzi) {
        for (int i :
             {EtichettaTestata::DescDicIntenti, EtichettaTestata::DicIntentiFatture, EtichettaTestata::DicIntentiDdt,
              EtichettaTestata::DicIntentiOrdini, EtichettaTestata::DicIntentiResiduo})
            Scrivi(lab(i), QString());
    } else {
        Scrivi(lab(EtichettaTestata::DicIntentiFatture), ImportoEuro(quadro.fatture));
        Scrivi(lab(EtichettaTestata::DicIntentiDdt), ImportoEuro(quadro.ddt));
        Scrivi(lab(EtichettaTestata::DicIntentiOrdini), ImportoEuro(quadro.ordini));
        Scrivi(lab(EtichettaTestata::DicIntentiResiduo), ImportoEuro(quadro.residuo));
    }
    Scrivi(lab(EtichettaTestata::DicIntentiEsenzione), quadro.testo);
    // The declared amount depends on the declaration alone, so it can show while the usage labels
    // are blank.
    Scrivi(lab(EtichettaTestata::DicIntentiImporto), quadro.dichiarazione ? ImportoEuro(quadro.dichiarato) : QString());
    // The colour is set on every pass, blank labels included, so the red of an exceeded
    // declaration does not linger on the next one.
    for (QLabel* l : {lab(EtichettaTestata::DicIntentiFatture), lab(EtichettaTestata::DicIntentiDdt),
                      lab(EtichettaTestata::DicIntentiOrdini), lab(EtichettaTestata::DicIntentiResiduo)})
        ColoreTesto(l, quadro.superata ? kRosso : kBlu);
    // The caption's background follows the same flag, returning to its kept colour when the
    // declaration is not exceeded.
    UtilGenerali::ImpostaColoreSfondo(label1(DidascaliaTestata::PdcDicIntenti),
                                      quadro.superata ? g.glColoreErrore : m_mlColoreDicIntenti);
}

} // namespace quote_header
