// The frame "Dichiarazione d'intenti" shown from the declaration's code and the customer's documents.
#include "DichiarazioneNellaFinestra.h"

#include <QLabel>
#include <QLineEdit>

#include "AspettoTestata.h"
#include "CaricamentoCliente.h"
#include "ClienteTestata.h"
#include "ControlliCampo.h"
#include "ControlliTestata.h"
#include "Decodifica.h"
#include "DichiarazioneIntenti.h"
#include "Globali.h"
#include "ImpostazioniTestata.h"
#include "MessaggiServizio.h"
#include "UtilGenerali.h"

namespace quote_header {

namespace {

// Blue sits in the highest of the three bytes, red in the lowest.
constexpr long kBlu = 0xFF0000; // BGR
constexpr long kRosso = 255;

// A label index with no entry gives a null pointer, which is skipped here.
void Scrivi(QLabel* etichetta, const QString& testo) {
    if (etichetta)
        etichetta->setText(testo);
}

void ColoreTesto(QLabel* etichetta, long bgr) {
    if (!etichetta)
        return;
    QPalette p = etichetta->palette();
    // The lowest byte is red, the next green, the third blue: 255 gives (255, 0, 0) and 0xFF0000
    // gives (0, 0, 255).
    p.setColor(QPalette::WindowText, QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF));
    etichetta->setPalette(p);
}

// Every amount of the frame with the Euro's decimals, whatever the quote's currency ("11.000,00"); none shows
// nothing.
QString ImportoEuro(double valore) {
    return ggUtil().MascheraNumero(valore, shell::globali().giNumDecEuro, QStringLiteral("0"), false,
                                   QStringLiteral("#,###"), 0, QString(), QStringLiteral("0"));
}

// The quote's own amount counted against the declaration: none.
constexpr double kImportoProprio = 0;

} // namespace

// Gathers the request from the boxes, lets DichiarazioneIntenti work out the figures and hands
// them to MostraQuadro. The frame is redrawn even without a customer or a code, so the figures of
// an earlier declaration do not linger.
void DichiarazioneNellaFinestra::MostraPdcDicIntenti(bool pbModif, bool pbFaiHelp) {
    (void)pbModif;
    QLineEdit* codice = m_ui.txt(CampoTestata::PdcDicIntenti);
    RichiestaDicIntenti richiesta;
    richiesta.senzaCliente = SenzaConto(*m_ui.txt(CampoTestata::Intestatario));
    richiesta.senzaCodice = ggUtil().EVuoto(codice);
    // Both a customer and a code are needed to decode. Otherwise the number keeps its default, and
    // the two flags tell the calculation what is lacking.
    if (!richiesta.senzaCliente && !richiesta.senzaCodice) {
        // the decoding may open the lookup, and the code chosen there is the one read
        const QString cliente =
            ggUtil().FormattaControllo(m_ui.txt(CampoTestata::Intestatario), QStringLiteral("conto"));
        int aperta = 0;
        QVariant colonne;
        util::DecodCodiceForm(QStringLiteral("PdcDicIntenti"), codice, m_ui.lab.value(EtichettaTestata::DescDicIntenti),
                              cliente, 0, 0, QString(), &colonne, QString(), QString(), 0, QVariant(), -1,
                              pbFaiHelp ? -1 : 0, QString(), aperta, 0, nullptr, 0);
        richiesta.numero = static_cast<int>(ggUtil().ValoreDouble(codice, true));
    }
    // The holder goes in as it stands in the box, unlike the account formatted for the decoder
    // above.
    richiesta.intestatario = m_ui.txt(CampoTestata::Intestatario)->text();
    richiesta.dicIntentiCli = m_cliente.msDicIntentiCli;
    richiesta.calcoloResiduo = m_imp.msDicIntentiCalcRes;
    richiesta.proprio = kImportoProprio;
    // The calculation only collects its messages; they are shown here, before the frame changes.
    util::MessaggiServizio messaggi;
    const QuadroDicIntenti quadro = DichiarazioneIntenti::Calcola(richiesta, messaggi);
    util::MostraMessaggi(messaggi);
    MostraQuadro(quadro);
}

void DichiarazioneNellaFinestra::MostraQuadro(const QuadroDicIntenti& quadro) {
    const auto& g = shell::globali();
    auto lab = [this](int indice) { return m_ui.lab.value(indice); };
    // Without usage figures the description is blanked along with the four amounts. With them it
    // is left as the decoder wrote it. The exemption text and the declared amount are written in
    // both cases.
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
    Scrivi(lab(EtichettaTestata::DicIntentiImporto), quadro.dichiarazione ? ImportoEuro(quadro.dichiarato) : QString());
    // The colour is set in both directions, even on blank labels, so red left by a passed
    // declaration goes away with the next one.
    for (QLabel* l : {lab(EtichettaTestata::DicIntentiFatture), lab(EtichettaTestata::DicIntentiDdt),
                      lab(EtichettaTestata::DicIntentiOrdini), lab(EtichettaTestata::DicIntentiResiduo)})
        ColoreTesto(l, quadro.superata ? kRosso : kBlu);
    // The designed colour is 0 until RicordaColore has taken it, so that call has to come before
    // the first frame is shown.
    UtilGenerali::ImpostaColoreSfondo(m_ui.label1.value(DidascaliaTestata::PdcDicIntenti),
                                      quadro.superata ? g.glColoreErrore : m_coloreDidascalia);
}

// To be called while the caption still has its designed look: after a passed declaration it would
// store the error colour as the one to go back to.
void DichiarazioneNellaFinestra::RicordaColore() {
    m_coloreDidascalia = UtilGenerali::ColoreSfondo(m_ui.label1.value(DidascaliaTestata::PdcDicIntenti));
}

// Only the caption's background is put back; the amounts and their text colour stay until
// MostraQuadro runs again.
void DichiarazioneNellaFinestra::RipristinaColore() {
    if (QLabel* didascalia = m_ui.label1.value(DidascaliaTestata::PdcDicIntenti))
        UtilGenerali::ImpostaColoreSfondo(didascalia, m_coloreDidascalia);
}

} // namespace quote_header
