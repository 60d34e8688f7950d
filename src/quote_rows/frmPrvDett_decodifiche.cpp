// The descriptions beside the row's VAT code, unit, revenue account and cost centre, and what the row takes
// from them, decoded on the row model (DecodificheRiga); the article's loading on the row model
// (CaricamentoArticolo), its questions answered with the window's dialogs.
#include <QLabel>
#include <QLineEdit>

#include "CampoRiga.h"
#include "CaricamentoArticolo.h"
#include "Confronti.h"
#include "Decodifica.h"
#include "GestPaginaRighe.h"
#include "UtilGenerali.h"
#include "ValoriTestata.h"
#include "frmMsgCom.h"
#include "frmPrvDett.h"

namespace quote_rows {

namespace {

// The box of a row's decoded code, and the label of its description.
constexpr struct {
    CampoRigaPreventivo campo;
    int box;
    int etichetta;
    // Points at the optional description this code fills in DescrizioniRiga. DescrizioniDaRiga
    // reads it through this pointer, so a new coded field needs one more entry here and no new
    // branch there.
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
    // Only a reference is kept, so the object must not outlive the window; both users below create
    // it on the stack for a single step.
    explicit DomandeDellaFinestra(frmPrvDett& finestra) : m_finestra(finestra) {}

    void MostraMessaggi(const util::MessaggiServizio& messaggi) override { util::MostraMessaggi(messaggi); }

    bool AccettaPromozione(const QString& domanda) override {
        // Only the result 1, the first button "Si", accepts the promotion; every other result
        // counts as a refusal.
        return shell::frmMsgCom::msgCom(domanda, QStringLiteral("Si"), QStringLiteral("No"), QVariant(), QVariant(), 80,
                                        false, 600, QVariant(), 1) == 1;
    }

    // The code is put in its box first, because DecodCodice works on the box and may leave another
    // code there. The result -1 means the code was resolved, and the text then in the box is the
    // answer; any other result gives no answer, although the box has already been overwritten.
    std::optional<QString> CodiceScelto(CampoRigaPreventivo campo, const QString& codice) override {
        for (const auto& c : kCodiciDecodificati) {
            if (c.campo != campo)
                continue;
            QLineEdit* box = m_finestra.txt(c.box);
            box->setText(codice);
            const LookupCodiceRiga lookup = LookupDelCodice(campo);
            if (util::DecodCodice(lookup.chiave, box, m_finestra.lab(c.etichetta), lookup.contesto).toInt() != -1)
                return std::nullopt;
            return box->text();
        }
        // A field outside the table has no box to ask on, so the question goes unanswered.
        return std::nullopt;
    }

private:
    frmPrvDett& m_finestra;
};

} // namespace

// The values are matched to the members of QuotaCaricamento by position, so a member added or
// moved there must be added or moved here too.
QuotaCaricamento frmPrvDett::QuotaArticolo() const {
    return {util::UgualeA(m_c.osRegimeMargine, QStringLiteral("S")), m_c.osScontoClie, txt(Campo::Listino)->text(),
            QVariant(m_c.osDataRif), quote_header::valoriTestata().gsQtaDef};
}

void frmPrvDett::VerificaPromozione() {
    // Runs the promotion step alone on the article of the row, without the other loading steps.
    CaricaArticolo(ArticoloDellaRiga(),
                   [](RigaPreventivo& riga, const CaricamentoArticolo& caricamento) { caricamento.Promozione(riga); });
}

void frmPrvDett::CaricaArticolo(const ArticoloRiga& articolo,
                                const std::function<void(RigaPreventivo&, const CaricamentoArticolo&)>& passo) {
    // Must stay alive until passo has returned, since the loading asks its questions through it.
    DomandeDellaFinestra domande(*this);
    const PrezziQuota prezzi = QuotaPrezzi();
    const CaricamentoArticolo caricamento(articolo, prezzi, QuotaArticolo(), domande);
    // The row is read before the step and kept unchanged beside the working copy, and Scrivi
    // receives both. What a question writes into a box meanwhile is therefore not part of prima.
    // If the step throws, Scrivi is not reached.
    const RigaPreventivo prima = RigaDaiCampi();
    RigaPreventivo riga = prima;
    passo(riga, caricamento);
    m_legame.Scrivi(riga, prima);
}

// The counterpart of CaricaArticolo for a single decoding: same copy, step and write, with the
// messages of the step gathered on the way and shown before the row goes back to the fields.
void frmPrvDett::DecodificaSullaRiga(
    const std::function<void(RigaPreventivo&, const DecodificheRiga&, util::MessaggiServizio&)>& passo) {
    DomandeDellaFinestra domande(*this);
    const DecodificheRiga decodifiche(QuotaArticolo().regimeMargine, domande);
    const RigaPreventivo prima = RigaDaiCampi();
    RigaPreventivo riga = prima;
    util::MessaggiServizio messaggi;
    passo(riga, decodifiche, messaggi);
    util::MostraMessaggi(messaggi);
    m_legame.Scrivi(riga, prima);
}

void frmPrvDett::DescrizioniDaRiga(const RigaPreventivo& riga) {
    // An unset description means the code was not decoded in this step and its label keeps its
    // text; a description that is set but empty clears the label.
    for (const auto& c : kCodiciDecodificati)
        if (const std::optional<QString>& descrizione = riga.descrizioni.*c.descrizione)
            lab(c.etichetta)->setText(*descrizione);
    // The rate and the code are taken together, and only when the VAT code was decoded, so the two
    // members cannot come from different steps.
    if (riga.descrizioni.iva) {
        odPercIva = riga.aliquotaIva;
        osIva = riga.codiceIva;
    }
    if (riga.contoLetto) {
        m_msTipoCompConto = riga.contoLetto->tipoCompetenza;
        msCdcObblig = riga.contoLetto->cdcObbligatorio;
        // The account decides whether the cost centre must be filled: "S" makes the controller's
        // field mandatory, anything else makes it optional again, which undoes the setting of an
        // earlier account.
        if (CampoRiga* centro = m_ctrl ? m_ctrl->Campo(masNomeCampo(Campo::CentroDiCosto)) : nullptr)
            centro->oiObblig = util::UgualeA(msCdcObblig, QStringLiteral("S"));
    }
}

void frmPrvDett::MostraIva() {
    DecodificaSullaRiga([](RigaPreventivo& riga, const DecodificheRiga& decodifiche, util::MessaggiServizio& messaggi) {
        decodifiche.Iva(riga, messaggi);
    });
}

void frmPrvDett::MostraUM() {
    DecodificaSullaRiga([](RigaPreventivo& riga, const DecodificheRiga& decodifiche, util::MessaggiServizio&) {
        decodifiche.Um(riga);
    });
}

// pbModif goes unchanged to the decoding of the account; it is captured by value.
void frmPrvDett::MostraCRicavi(bool pbModif) {
    DecodificaSullaRiga([pbModif](RigaPreventivo& riga, const DecodificheRiga& decodifiche, util::MessaggiServizio&) {
        decodifiche.ContoRicavi(riga, pbModif);
    });
}

void frmPrvDett::MostraCentroDiCosto() {
    DecodificaSullaRiga([](RigaPreventivo& riga, const DecodificheRiga& decodifiche, util::MessaggiServizio&) {
        decodifiche.CentroDiCosto(riga);
    });
}

} // namespace quote_rows
