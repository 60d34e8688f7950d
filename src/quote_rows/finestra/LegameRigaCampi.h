#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>
#include <utility>

#include "AspettoRighe.h"
#include "FinestraDettaglioPreventivo.h"
#include "RicalcolatiRiga.h"
#include "RigaInModifica.h"
#include "RigaPreventivo.h"

namespace quote_rows {

// What the binding reads beside the controls: the codes the print-position lists stand for, entry by entry; the
// quote's currency, exchange rate and payment-discount rule; the VAT rate of the row's code; and the window's mark,
// 1 while the lists and check boxes follow a row being shown (their own steps must not rewrite the row then).
struct ValoriLegame {
    const QStringList& codiciStampa;
    const ContestoDettaglio& contesto;
    const double& percIva;
    const int& inAggNonText;
};

// What showing a step asks of the window's other parts: the decoded codes' descriptions beside their boxes (and what
// the window takes from them), the status-bar panel "Messaggio", and the total discount worked out again with the
// prices following it.
struct RichiamiLegame {
    std::function<void(const RigaPreventivo&)> descrizioniDaRiga;
    std::function<void(const QString&)> mostraMessaggio;
    std::function<void()> ricalcolaScontoTotale;
};

// The row under edit on the rows window: the one place that reads the row's values from its boxes, check boxes and
// labels into the row under edit, writes back what the row's work changed, and shows the fields' validity as
// colour. What the row's work remembers between its steps lives in the row under edit.
class LegameRigaCampi {
public:
    // `ui` holds the row's controls by design index (Campo, Dato): its boxes (a note may be a text area), data
    // labels, lists and check boxes.
    LegameRigaCampi(const AspettoRighe& ui, RigaInModifica& riga, ValoriLegame valori, RichiamiLegame richiami)
        : m_ui(ui), m_riga(riga), m_valori(valori), m_richiami(std::move(richiami)) {}

    // The row as the window holds it, taken into the row under edit: texts, figures (a blank box, or one whose text
    // is no number, is a blank figure), check boxes, the fields in error (with the reasons the row under edit knows),
    // and what the row's work remembered.
    RigaPreventivo Leggi() const;
    // The row under edit put back to box `indice` as it stood before the text now in it was typed (`testoPrima`),
    // so that a step typing that text sees what it changes; the other fields stay as the row under edit holds them.
    // Answers the row as shown, the text typed in it, as a step starts from it (RigaDelPasso).
    RigaPreventivo PrimaDelDigitato(int indice, const QString& testoPrima) const;
    // The text `testo` typed into box `indice` taken into the row under edit as Leggi takes that box, with the
    // validity its colour shows; the rest of the row stays as the row under edit holds it. Nothing for a box the
    // row holds no value of.
    void Digitato(int indice, const QString& testo) const;
    // A text the window writes into box `indice` outside the row's work (a row type's defaults, a list's choice, a
    // figure in its box's form): the box shows it and the row under edit takes it as Digitato does. A box the row
    // holds no value of is only written.
    void ScriviTesto(int indice, const QString& testo) const;
    // A data label the row holds (the article's pieces per pack) written outside the row's work: the label shows
    // `testo` and the row under edit takes its figure. A label the row holds no value of is only written.
    void ScriviDato(int indice, const QString& testo) const;
    // A row shown as a whole (from the grid, a new row set up): the row under edit takes it from the controls.
    void RigaMostrata() const { Leggi(); }
    // The row under edit as a step of the row's work starts from it: what an earlier step decoded is not carried
    // into this one.
    RigaPreventivo RigaDelPasso() const;
    // Writes into the controls what `riga` changed from `prima`, the row as the controls held it: a control that a
    // step in between rewrote keeps what that step wrote. What the step worked out (`ricalcolati`: promotion, total
    // discount, VAT rule, amounts) is shown again even when unchanged; the row under edit takes `riga`.
    void Scrivi(const RigaPreventivo& riga, const RigaPreventivo& prima,
                const RicalcolatiRiga& ricalcolati = RicalcolatiRiga());
    // What a step of the row under edit left, shown over `prima`, the row as the controls held it: the controls as
    // Scrivi writes them, and in its colour each field the step refused or whose validity it changed.
    void MostraPasso(const EsitoPasso& esito, const RigaPreventivo& prima);

    // A value entered on the row from outside the row's work (a line of a reader file): box `indice` shows the
    // row's text of that field, the article's code included. False for a box the row has no text for.
    bool MostraCampo(int indice, const RigaPreventivo& riga) const;

    // What the rows controller writes for registered field `nomeCampo` of the row being saved: the row under edit's
    // value while its box shows it (ValoreDaScrivere), nothing otherwise.
    std::optional<QVariant> ValoreDaScrivere(const QString& nomeCampo) const;

    // The fields in error as the boxes show them, with the reasons the row under edit knows.
    ValiditaRiga Validita() const;
    // The one place a field's validity becomes colour: the error colour, or the valid background; the row under edit
    // records it.
    void MostraValidita(const ValiditaRiga& validita, CampoRigaPreventivo campo) const;
    // One field's verdict recorded in the row's validity (`motivo` the reason of an error) and shown.
    void RegistraValidita(CampoRigaPreventivo campo, bool valido, const QString& motivo = QString()) const;

    // A flag's check box changed by the user ("soggetto a sconto pagamento", "soggetto a ritenuta"): its hidden
    // box follows with "S" or "N", the row under edit takes the payment discount's flag, and the payment discount
    // in the row works the total discount out again.
    // Nothing while a row is being shown, nor for another check box.
    void Spuntata(int indice);
    // Where a note prints (`codice`, a print-position code) written into its hidden box `stampa` and chosen in
    // the list over it; a code the list does not have leaves the list without a choice.
    void MostraDoveStampa(int stampa, const QString& codice) const;

    // The row under edit the controls show.
    RigaInModifica& Riga() const { return m_riga; }

private:
    void ScriviTesti(const RigaPreventivo& riga, const RigaPreventivo& prima) const;
    void ScriviNote(const RigaPreventivo& riga, const RigaPreventivo& prima) const;
    void ScriviValidita(const RigaPreventivo& riga, const RigaPreventivo& prima,
                        const RicalcolatiRiga& ricalcolati) const;
    // The Lire and Euro values of the row's total `totale`.
    void MostraValoriValuta(const std::optional<double>& totale) const;

    // Whether a row is being shown into the lists and check boxes.
    bool RigaInMostra() const { return m_valori.inAggNonText == 1; }

    const AspettoRighe& m_ui;
    RigaInModifica& m_riga;
    ValoriLegame m_valori;
    RichiamiLegame m_richiami;
};

} // namespace quote_rows
