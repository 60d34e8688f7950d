#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <utility>

#include "ControllerSuRichiesta.h"
#include "FinestraDettaglioPreventivo.h"
#include "RigaInModifica.h"
#include "RigaPreventivo.h"
#include "ValidazioneRiga.h"

namespace quote_rows {

// What leaving a row field needs of the rows window's controls and collaborators: the texts of its boxes by design
// index (Campo, Dato), the row's validity, the focus, and the row's work that a changed value sets off: a text typed
// into the row under edit, and what the window still does itself (the article, the levels, the lookups).
class FinestraUscitaCampo {
public:
    virtual ~FinestraUscitaCampo() = default;

    // The row's boxes: a box's text, its new text, whether it is enabled; a data label's text ("" when none).
    virtual bool HaCampo(int indice) const = 0;
    virtual QString TestoCampo(int indice) const = 0;
    virtual void ScriviCampo(int indice, const QString& testo) = 0;
    virtual bool CampoAbilitato(int indice) const = 0;
    virtual QString TestoDato(int indice) const = 0;
    // A box's text when it got the focus, and its replacement.
    virtual QString ValorePrecedente(int indice) const = 0;
    virtual void ImpostaValorePrecedente(int indice, const QString& testo) = 0;
    // The focus frame of the box left goes.
    virtual void TogliEvidenza(int indice) = 0;

    // The rows controller: whether it inserts a row, and a field written in its mask with its display format's
    // verdict (nothing when the controller gives none).
    virtual bool InInserimento() const = 0;
    virtual std::optional<bool> FormattaCampo(int indice) = 0;

    // The row and its validity, as the window shows them.
    virtual RigaPreventivo RigaDaiCampi() const = 0;
    virtual ValiditaRiga ValiditaDaiCampi() const = 0;
    virtual void MostraValidita(const ValiditaRiga& validita, CampoRigaPreventivo campo) = 0;
    virtual void RegistraValidita(CampoRigaPreventivo campo, bool valido, const QString& motivo = QString()) = 0;
    virtual bool ArticoloInErrore() const = 0;

    // The article: whether the window is enabled, whether the row's article was shown; only its level display
    // (the code typed is worked by DigitaNellaRiga); its decoded description.
    virtual bool FinestraAbilitata() const = 0;
    virtual bool ArticoloGiaMostrato() const = 0;
    virtual void MostraLivelliArticolo() = 0;
    virtual QString DescrizioneDecodificata() const = 0;
    // The description box: locked to the article's, and the mark of a description changed by hand.
    virtual void BloccaDescrizioneArticolo() = 0;
    virtual void MostraSegnoDescrizione(bool visibile) = 0;

    // The focus: on which box it is, where it goes, whether the level panel shows.
    virtual bool FuocoSuCampo(int indice) const = 0;
    virtual void PortaFuoco(int indice) = 0;
    virtual bool PannelloLivelliVisibile() const = 0;

    // The row's work: stock, list price, discounts and level quantity of a changed level; a text typed into box
    // `indice` of the row under edit (`prima` its text when it got the focus), worked on it and shown with the
    // fields it refused (the article's code loads the article and shows it beside the row).
    virtual void RipreziaPerLivello() = 0;
    virtual EsitoPasso DigitaNellaRiga(int indice, const QString& testo, const QString& prima) = 0;
    // A level's or used goods' code decoded into its label; the lookup list may open.
    virtual void DecodificaCampo(int indice) = 0;
    // A date box's check: false when it is no date, with the hint in `messaggio`.
    virtual bool DataValida(int indice, QString& messaggio) = 0;
    // Where a note prints by the company's default, and the choice made in its box.
    virtual QString DoveStampoPredefinito(int nota) const = 0;
    virtual void ScegliDoveStampo(int stampa, const QString& codice) = 0;
};

// What leaving a field asks of the window itself: the status-bar panel "Messaggio" (its text, a new one) and a
// command run as the toolbar runs it ("Salva").
struct RichiamiUscita {
    std::function<QString()> messaggio;
    std::function<void(const QString&)> mostraMessaggio;
    std::function<void(const QString&)> comando;
};

// Leaving a row field: the check of its value and what a change brings along (the article, prices, discounts,
// packs, decoded codes). An invalid value keeps its text, is recorded in error in the row's validity with its
// reason, and the reason shows as the hint; the focus is never held back.
class UscitaCampoRiga {
public:
    // `ctrl` is the rows controller as it stands, `contesto` the quote (whether a barcode read saves its row), and
    // `codiceABarreSalvato` the mark of the one save of a row read by a barcode.
    UscitaCampoRiga(FinestraUscitaCampo& finestra, const util::ControllerSuRichiesta& ctrl,
                    const ContestoDettaglio& contesto, bool& codiceABarreSalvato, RichiamiUscita richiami)
        : m_f(finestra), m_ctrl(ctrl), m_c(contesto), m_codiceABarreSalvato(codiceABarreSalvato),
          m_richiami(std::move(richiami)) {}

    // The box of design index `indice` left: its check and follow-up.
    void Lascia(int indice);
    // True when the row must store the description typed for it.
    bool DescrizioneDaSalvare() const;
    // The used goods' code decoded, recorded in the row's validity and shown.
    void MostraBeneUsato();

private:
    void LasciaCampo(int indice, const QString& testo, const QString& prec, bool cambiato);
    // A stored row's quantity at or under what was processed: flagged with `messaggio`; true when it was.
    bool QuantitaRifiutata(const QString& messaggio);
    // The field written again in its mask, as the rows controller does at its exit, its verdict recorded and
    // shown. True when the field is in error afterwards.
    bool RiformattaCampo(int indice);
    // Shows the reason of a field in error in the panel "Messaggio"; a valid field, or one without a reason,
    // leaves the panel as it is.
    void MostraMotivo(const ValiditaRiga& validita, CampoRigaPreventivo campo);
    // A decoded code's description recorded in the row's validity and shown, with its hint when in error.
    void MostraDecodifica(CampoRigaPreventivo campo, int descrizione, const QString& motivo = QString());
    // A field left unchanged: only its figure or account written again in its form.
    void RiformattaInvariato(int indice);
    void LasciaArticolo(const QString& testo, const QString& prec, bool cambiato);
    void LasciaLivello(int indice, bool cambiato);
    void LasciaDescrizione();
    // A text typed into box `indice` worked on the row under edit; the reason of the field refused shows as the
    // hint, but a VAT code, revenue account or cost centre that does not exist shows its lookup list instead.
    EsitoPasso Digita(int indice, const QString& testo, const QString& prec);
    // A stored article or manual row's quantity at or under what was processed: flagged at once.
    bool QuantitaSubitoRifiutata();
    // Quantity, unit price or total: a text that is no number is only refused; a changed figure, written in its
    // box's form first, reprices.
    void LasciaCifra(int indice, const QString& testo, const QString& prec, bool cambiato);
    // Packs typed: the quantity they moved is written in its box's form.
    void LasciaColli(const QString& testo, const QString& prec);
    void LasciaIva(const QString& testo, const QString& prec, bool cambiato);
    // A changed unit's factor counts as changed from the one its box had.
    void LasciaUnitaMisura(const QString& testo, const QString& prec);
    void LasciaProvvigione(int indice, const QString& testo);
    void LasciaDataConsegna();
    void LasciaNota(int indice);
    void DecodificaEMostra(int indice, int descrizione, const QString& motivo = QString());

    FinestraUscitaCampo& m_f;
    const util::ControllerSuRichiesta& m_ctrl;
    const ContestoDettaglio& m_c;
    bool& m_codiceABarreSalvato;
    RichiamiUscita m_richiami;
};

} // namespace quote_rows
