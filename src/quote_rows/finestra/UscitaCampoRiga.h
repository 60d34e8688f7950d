#pragma once

#include <QMap>
#include <QString>
#include <functional>
#include <utility>

#include "AspettoRighe.h"
#include "ControllerSuRichiesta.h"
#include "FinestraDettaglioPreventivo.h"
#include "ImpostazioniRighe.h"
#include "LegameRigaCampi.h"
#include "RigaInModifica.h"
#include "RigaPreventivo.h"

class QWidget;

namespace quote_rows {

class ArticoloNellaFinestra;
class IngressoCampoRiga;
class LivelliRiga;
class PannelloLivelliRiga;
class PrezziNeiCampi;

// What leaving a field reads and writes beside the controls: the field names the controller registered, each box's
// text on entry, the settings the load read (where a note prints by default), and the mark of the one save of a row
// read by a barcode.
struct ValoriUscitaCampo {
    const QMap<int, QString>& nomiCampi;
    QMap<int, QString>& valoriPrecedenti;
    const ImpostazioniRighe& impostazioni;
    bool& codiceABarreSalvato;
};

// The row's collaborators that a changed value sets to work: the rows controller as it stands, the binding of the
// row under edit to the controls, the article's display, the pricing, the level display and panel, and entering a
// field (whose article lookup may be open).
struct CollaboratoriUscita {
    const util::ControllerSuRichiesta& ctrl;
    LegameRigaCampi& legame;
    ArticoloNellaFinestra& articolo;
    PrezziNeiCampi& prezzi;
    LivelliRiga& livelli;
    PannelloLivelliRiga& pannelloLivelli;
    const IngressoCampoRiga& ingresso;
};

// What leaving a field asks of the window itself: the status-bar panel "Messaggio" (its text, a new one) and a
// command run as the toolbar runs it ("Salva").
struct RichiamiUscita {
    std::function<QString()> messaggio;
    std::function<void(const QString&)> mostraMessaggio;
    std::function<void(const QString&)> comando;
};

// Leaving a row field: the check of its value and what a change brings along (the article, prices, discounts,
// packs, decoded codes), worked on the row under edit, which takes the window's row as the leave begins. An invalid
// value keeps its text, is recorded in error in the row's validity with its reason, and the reason shows as the
// hint; the focus is never held back.
class UscitaCampoRiga {
public:
    // `finestra` is the rows window (whether it is enabled), `ui` its controls by design index (Campo, Dato),
    // `contesto` the quote (whether a barcode read saves its row).
    UscitaCampoRiga(const QWidget& finestra, const AspettoRighe& ui, const ContestoDettaglio& contesto,
                    ValoriUscitaCampo valori, CollaboratoriUscita con, RichiamiUscita richiami)
        : m_finestra(finestra), m_ui(ui), m_c(contesto), m_valori(valori), m_con(con), m_richiami(std::move(richiami)) {
    }

    // The box of design index `indice` left: its check and follow-up.
    void Lascia(int indice);
    // True when the row must store the description typed for it.
    bool DescrizioneDaSalvare() const;
    // The used goods' code decoded, recorded in the row's validity and shown.
    void MostraBeneUsato();

private:
    RigaInModifica& Riga() const { return m_con.legame.Riga(); }
    QString TestoCampo(int indice) const;
    void ScriviCampo(int indice, const QString& testo);
    bool InInserimento() const;
    bool ArticoloInErrore() const { return Riga().Validita().InErrore(CampoRigaPreventivo::Articolo); }

    void LasciaCampo(int indice, const QString& testo, const QString& prec, bool cambiato);
    // A stored row's quantity at or under what was processed: flagged with `messaggio`; true when it was.
    bool QuantitaRifiutata(const QString& messaggio);
    // The field written again in its mask, as the rows controller does at its exit, its verdict recorded and
    // shown. True when the field is in error afterwards.
    bool RiformattaCampo(int indice);
    // Shows the reason of a field in error in the panel "Messaggio"; a valid field, or one without a reason,
    // leaves the panel as it is.
    void MostraMotivo(const ValiditaRiga& validita, CampoRigaPreventivo campo);
    // The code of box `indice` decoded into its label (UscitaCampoRiga_decodifiche.cpp), its verdict recorded in
    // the row's validity and shown, with its hint when in error.
    void DecodificaEMostra(int indice, int descrizione, const QString& motivo = QString());
    void DecodificaCampo(int indice);
    // A field left unchanged: only its figure or account written again in its form.
    void RiformattaInvariato(int indice);
    void LasciaArticolo(const QString& testo, const QString& prec, bool cambiato);
    void LasciaLivello(int indice, bool cambiato);
    // A changed level: stock, list price, discounts and level quantity found again, the row repriced.
    void RiprezzaPerLivello();
    void LasciaDescrizione();
    // A text typed into box `indice` (`prec` its text on entry) worked on the row under edit and shown with the
    // fields it refused; the article's code loads the article and shows it beside the row.
    EsitoPasso DigitaNellaRiga(int indice, const QString& testo, const QString& prec);
    // As DigitaNellaRiga, and the reason of the field refused shows as the hint, but a VAT code, revenue account or
    // cost centre that does not exist shows its lookup list instead.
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
    void MostraSegnoDescrizione(bool visibile);

    const QWidget& m_finestra;
    const AspettoRighe& m_ui;
    const ContestoDettaglio& m_c;
    ValoriUscitaCampo m_valori;
    CollaboratoriUscita m_con;
    RichiamiUscita m_richiami;
};

} // namespace quote_rows
