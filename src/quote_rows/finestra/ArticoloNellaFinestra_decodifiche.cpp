// The descriptions beside the row's VAT code, unit, revenue account and cost centre, and what the row takes
// from them, decoded on the row model (DecodificheRiga); the codes of the row that did not decode, held back from
// a save; the article's loading on the row model (CaricamentoArticolo), its questions answered with the window's
// dialogs.
#include <QLabel>
#include <QLineEdit>

#include "AiutiDecodifiche.h"
#include "ArticoloNellaFinestra.h"
#include "CampoRiga.h"
#include "CaricamentoArticolo.h"
#include "Confronti.h"
#include "ControlliRighe.h"
#include "ControllerSuRichiesta.h"
#include "Decodifica.h"
#include "GestPaginaRighe.h"
#include "Globali.h"
#include "frmMsgCom.h"
#include "PrezziNeiCampi.h"
#include "UtilGenerali.h"
#include "ValiditaRigaSuiCampi.h"
#include "ValoriTestata.h"

namespace quote_rows {

namespace {

// The box of a row's decoded code, and the label of its description.
constexpr struct {
    CampoRigaPreventivo campo;
    int box;
    int etichetta;
    // A pointer to member, so that one loop can read each description out of any row's
    // DescrizioniRiga; it is optional because a step may leave a code undecoded.
    std::optional<QString> DescrizioniRiga::*descrizione;
} kCodiciDecodificati[] = {
    {CampoRigaPreventivo::CodiceIva, Campo::Iva, Dato::DescIva, &DescrizioniRiga::iva},
    {CampoRigaPreventivo::UnitaMisura, Campo::Um, Dato::DescUm, &DescrizioniRiga::um},
    {CampoRigaPreventivo::ContoRicavi, Campo::ContoRicavo, Dato::DescContoRicavo, &DescrizioniRiga::contoRicavi},
    {CampoRigaPreventivo::CentroDiCosto, Campo::CentroDiCosto, Dato::DescCentroDiCosto,
     &DescrizioniRiga::centroDiCosto},
};

// The row's questions answered with the window's dialogs; a code that does not exist opens the lookup list on
// its box, as typing it there does.
class DomandeDellaFinestra final : public DomandeArticoloRiga {
public:
    explicit DomandeDellaFinestra(const AspettoRighe& ui) : m_ui(ui) {}

    void MostraMessaggi(const util::MessaggiServizio& messaggi) override { util::MostraMessaggi(messaggi); }

    // Only the answer 1 accepts the promotion; any other result of the dialog counts as a refusal.
    bool AccettaPromozione(const QString& domanda) override {
        return shell::frmMsgCom::msgCom(domanda, QStringLiteral("Si"), QStringLiteral("No"), QVariant(), QVariant(), 80,
                                        false, 600, QVariant(), 1) == 1;
    }

    // Returns the text left in the box when the lookup answers -1, and nothing for any other
    // answer. The box is overwritten with the refused code first and is not restored here when no
    // choice comes back.
    std::optional<QString> CodiceScelto(CampoRigaPreventivo campo, const QString& codice) override {
        // an article's lookup list shows its choice's description in the description box
        if (campo == CampoRigaPreventivo::Articolo) {
            QLineEdit* box = m_ui.Testo(Campo::Articolo);
            box->setText(codice);
            if (util::DecodCodice(QStringLiteral("Articolo"), box, m_ui.Testo(Campo::Descrizione)).toInt() != -1)
                return std::nullopt;
            return box->text();
        }
        for (const auto& c : kCodiciDecodificati) {
            if (c.campo != campo)
                continue;
            QLineEdit* box = m_ui.Testo(c.box);
            // DecodCodice works on the box and not on a code passed to it, so the code has to be
            // there before the call.
            box->setText(codice);
            const LookupCodiceRiga lookup = LookupDelCodice(campo);
            if (util::DecodCodice(lookup.chiave, box, m_ui.lab.value(c.etichetta), lookup.contesto).toInt() != -1)
                return std::nullopt;
            return box->text();
        }
        // A field that is neither the article nor in kCodiciDecodificati has no lookup here, which
        // reads the same as no choice made.
        return std::nullopt;
    }

private:
    // Held by reference: the object must not outlive the window's controls, and is made on the
    // stack for a single step.
    const AspettoRighe& m_ui;
};

} // namespace

// Built afresh at each call, so a step works with the price list that stands in its box at that
// moment.
QuotaCaricamento ArticoloNellaFinestra::QuotaArticolo() const {
    return {util::UgualeA(m_c.osRegimeMargine, QStringLiteral("S")), m_c.osScontoClie,
            m_ui.Testo(Campo::Listino)->text(), QVariant(m_c.osDataRif), quote_header::valoriTestata().gsQtaDef};
}

// A code coming from the help gets the default search settings. Otherwise the composite reading
// needs all three conditions: with gsGesTaglie "S" and giRicCodBar 1 it is on while a row is being
// inserted, and off with giRicCodBar 2.
RicercaArticolo ArticoloNellaFinestra::Ricerca(bool dallAiuto) const {
    if (dallAiuto)
        return {};
    const auto& g = shell::globali();
    // May be null, hence the test before its state is read; without a controller only the level
    // panel can turn inInserimento on. isHidden looks at the panel's own flag, so a panel not
    // hidden counts even if its window is not on screen.
    const GestPaginaRighe* ctrl = m_ctrl.Fatto();
    // a composite barcode is read into a new row, or a row whose level panel shows
    const bool inInserimento =
        (ctrl && ctrl->StatoRighe() == GestPaginaRighe::Inserimento) || !m_ui.picLivelli->isHidden();
    return {g.giRicCodBar, util::UgualeA(g.gsGesTaglie, "S") && g.giRicCodBar == 1 && inInserimento,
            m_c.oiCodBarLunArt};
}

LavoroRiga ArticoloNellaFinestra::Lavoro(bool memorizzata, bool dallAiuto) const {
    LavoroRiga lavoro{ArticoloDellaRiga(), m_prezzi.QuotaPrezzi(), QuotaArticolo(), m_valori.divisorePezziConfezione,
                      memorizzata};
    lavoro.ricerca = Ricerca(dallAiuto);
    return lavoro;
}

// Works on the row model alone and leaves the messages and the fields of the outcome to the
// caller, though a question may open a dialog, and write in a box, before it returns.
EsitoPasso ArticoloNellaFinestra::DigitaSullaRiga(CampoRigaPreventivo campo, const QString& testo,
                                                  const LavoroRiga& lavoro) {
    DomandeDellaFinestra domande(m_ui);
    return m_legame.Riga().Digita(campo, testo, lavoro, domande);
}

EsitoPasso ArticoloNellaFinestra::DigitaNellaRiga(int indice, const QString& testo, const QString& testoPrima,
                                                  bool memorizzata) {
    // Taken before the step runs, since MostraPasso needs the row as it was; testoPrima supplies
    // the old text of the box being typed in.
    const RigaPreventivo prima = m_legame.PrimaDelDigitato(indice, testoPrima);
    const EsitoPasso esito = DigitaSullaRiga(ValiditaRigaSuiCampi::CampoDelBox(indice), testo, Lavoro(memorizzata));
    util::MostraMessaggi(esito.messaggi);
    m_legame.MostraPasso(esito, prima);
    return esito;
}

// For a value that was not typed in its box: the text still in the box serves as the previous one,
// or an empty text if the field has no line edit.
EsitoPasso ArticoloNellaFinestra::DigitaNellaRiga(CampoRigaPreventivo campo, const QString& testo, bool memorizzata) {
    const int indice = ValiditaRigaSuiCampi::BoxDelCampo(campo);
    const QLineEdit* box = m_ui.Testo(indice);
    return DigitaNellaRiga(indice, testo, box ? box->text() : QString(), memorizzata);
}

// Runs the promotion step alone on the article the row already has, without searching for it
// again.
void ArticoloNellaFinestra::VerificaPromozione() {
    CaricaArticolo(ArticoloDellaRiga(),
                   [](RigaPreventivo& riga, const CaricamentoArticolo& caricamento, RicalcolatiRiga& ricalcolati) {
                       caricamento.Promozione(riga, ricalcolati);
                   });
}

// The step changes a copy, and nothing of it reaches the window before Scrivi, which gets the row
// before and after together with what was recalculated. The step has no message list of its own,
// unlike in DecodificaSullaRiga.
void ArticoloNellaFinestra::CaricaArticolo(
    const ArticoloRiga& articolo,
    const std::function<void(RigaPreventivo&, const CaricamentoArticolo&, RicalcolatiRiga&)>& passo) {
    DomandeDellaFinestra domande(m_ui);
    const PrezziQuota prezzi = m_prezzi.QuotaPrezzi();
    const CaricamentoArticolo caricamento(articolo, prezzi, QuotaArticolo(), domande);
    const RigaPreventivo prima = m_legame.RigaDelPasso();
    RigaPreventivo riga = prima;
    RicalcolatiRiga ricalcolati;
    passo(riga, caricamento, ricalcolati);
    m_legame.Scrivi(riga, prima, ricalcolati);
}

// Same pattern as CaricaArticolo, for decoding: the messages gathered by the step are shown once
// it ends and before the row is written.
void ArticoloNellaFinestra::DecodificaSullaRiga(
    const std::function<void(RigaPreventivo&, const DecodificheRiga&, util::MessaggiServizio&, RicalcolatiRiga&)>&
        passo) {
    DomandeDellaFinestra domande(m_ui);
    const DecodificheRiga decodifiche(QuotaArticolo().regimeMargine, domande);
    const RigaPreventivo prima = m_legame.RigaDelPasso();
    RigaPreventivo riga = prima;
    util::MessaggiServizio messaggi;
    RicalcolatiRiga ricalcolati;
    passo(riga, decodifiche, messaggi, ricalcolati);
    util::MostraMessaggi(messaggi);
    m_legame.Scrivi(riga, prima, ricalcolati);
}

// An absent description leaves its label and its remembered code as they were: a row with only um
// decoded touches the unit alone.
void ArticoloNellaFinestra::DescrizioniDaRiga(const RigaPreventivo& riga) {
    for (const auto& c : kCodiciDecodificati)
        if (const std::optional<QString>& descrizione = riga.descrizioni.*c.descrizione) {
            m_ui.lab.value(c.etichetta)->setText(*descrizione);
            // The text for a nonexistent code is displayed like any other, but marks the code as
            // not found. RicordaDecodifica reads the code from the box, so the box must already
            // hold the one just decoded.
            RicordaDecodifica(c.box, *descrizione != TestoInesistente());
        }
    // The rate and the code are taken together and only after a VAT decoding, so the two kept
    // values belong to the same code.
    if (riga.descrizioni.iva) {
        m_valori.percIva = riga.aliquotaIva;
        m_valori.iva = riga.codiceIva;
    }
    if (riga.contoLetto) {
        m_valori.tipoCompetenzaConto = riga.contoLetto->tipoCompetenza;
        m_valori.cdcObbligatorio = riga.contoLetto->cdcObbligatorio;
        // The account decides whether the cost centre is mandatory, so the field's flag follows
        // every account read, turning off again for any value but "S". Without a controller only
        // m_valori is updated.
        if (CampoRiga* centro = CampoController(Campo::CentroDiCosto))
            centro->oiObblig = util::UgualeA(m_valori.cdcObbligatorio, QStringLiteral("S"));
    }
}

// The only one of the four decodings that passes on messages and recalculated values; the others
// ignore both.
void ArticoloNellaFinestra::MostraIva() {
    DecodificaSullaRiga([](RigaPreventivo& riga, const DecodificheRiga& decodifiche, util::MessaggiServizio& messaggi,
                           RicalcolatiRiga& ricalcolati) { decodifiche.Iva(riga, messaggi, ricalcolati); });
}

void ArticoloNellaFinestra::MostraUM() {
    DecodificaSullaRiga([](RigaPreventivo& riga, const DecodificheRiga& decodifiche, util::MessaggiServizio&,
                           RicalcolatiRiga&) { decodifiche.Um(riga); });
}

void ArticoloNellaFinestra::MostraCRicavi(bool pbModif) {
    DecodificaSullaRiga([pbModif](RigaPreventivo& riga, const DecodificheRiga& decodifiche, util::MessaggiServizio&,
                                  RicalcolatiRiga&) { decodifiche.ContoRicavi(riga, pbModif); });
}

void ArticoloNellaFinestra::MostraCentroDiCosto() {
    DecodificaSullaRiga([](RigaPreventivo& riga, const DecodificheRiga& decodifiche, util::MessaggiServizio&,
                           RicalcolatiRiga&) { decodifiche.CentroDiCosto(riga); });
}

void ArticoloNellaFinestra::RicordaDecodifica(int casella, bool trovato) {
    const QString codice = m_ui.Testo(casella)->text();
    // An empty code is not an error: a box with only spaces is forgotten even when trovato is
    // false. A code that is remembered keeps its spaces as typed.
    if (trovato || codice.trimmed().isEmpty())
        m_inesistenti.Dimentica(casella);
    else
        m_inesistenti.Ricorda(casella, codice);
}

// The boxes are read at the time of the call, so a code corrected after its decoding is seen with
// its new text; a missing box reads as empty.
std::optional<util::CodiceInesistente> ArticoloNellaFinestra::CodiceDaCorreggere() {
    return m_inesistenti.DaCorreggere([this](int casella) {
        const QLineEdit* box = m_ui.Testo(casella);
        return box ? box->text() : QString();
    });
}

} // namespace quote_rows
