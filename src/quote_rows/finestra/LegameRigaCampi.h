#pragma once

#include <QString>
#include <QStringList>

#include "FinestraDettaglioPreventivo.h"
#include "RigaInModifica.h"
#include "RigaPreventivo.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace quote_rows {

// What the binding of the row model to the rows window needs of the window: its controls by design index
// (Campo, Dato), the quote's values, and what the window keeps of the row beside its controls.
class FinestraLegameRiga {
public:
    virtual ~FinestraLegameRiga() = default;

    // The row's controls (nullptr when none): any box (a note may be a text area), a one-line box, a data label,
    // a list, a check box.
    virtual QWidget* Casella(int indice) const = 0;
    virtual QLineEdit* CasellaTesto(int indice) const = 0;
    virtual QLabel* EtichettaDato(int indice) const = 0;
    virtual QComboBox* Lista(int indice) const = 0;
    virtual QCheckBox* Spunta(int indice) const = 0;
    // The codes the print-position lists stand for, entry by entry.
    virtual const QStringList& CodiciStampa() const = 0;
    // The quote's currency, exchange rate and payment-discount rule.
    virtual const ContestoDettaglio& Contesto() const = 0;
    // The VAT rate of the row's code.
    virtual double PercentualeIvaRiga() const = 0;
    // The decoded codes' descriptions beside their boxes, and what the window takes from them.
    virtual void DescrizioniDaRiga(const RigaPreventivo& riga) = 0;
    // The status bar's message panel.
    virtual void Messaggio(const QString& testo) = 0;
    // Set while the lists and check boxes follow a row being shown: their own steps must not rewrite the row.
    virtual bool RigaInMostra() const = 0;
    // The total discount worked out again, the prices following it.
    virtual void RicalcolaScontoTotale() = 0;
};

// The row under edit on the rows window: the one place that reads the row's values from its boxes, check boxes and
// labels into the row under edit, writes back what the row's work changed, and shows the fields' validity as
// colour. What the row's work remembers between its steps lives in the row under edit.
class LegameRigaCampi {
public:
    LegameRigaCampi(FinestraLegameRiga& finestra, RigaInModifica& riga) : m_f(finestra), m_riga(riga) {}

    // The row as the window holds it, taken into the row under edit: texts, figures (a blank or unreadable figure is
    // 0, its text kept as typed), check boxes, the fields in error (with the reasons the row under edit knows), and
    // what the row's work remembered.
    RigaPreventivo Leggi() const;
    // As Leggi, but the row under edit takes box `indice` as it stood before the text now in it was typed
    // (`testoPrima`), so that a step typing that text sees what it changes. Answers the row as the controls hold it.
    RigaPreventivo LeggiPrimaDi(int indice, const QString& testoPrima) const;
    // Writes into the controls what `riga` changed from `prima`, the row as the controls held it: a control that a
    // step in between rewrote keeps what that step wrote. What a step worked out (promotion, total discount, VAT
    // rule, amounts) is shown again even when unchanged; the row under edit takes `riga`.
    void Scrivi(const RigaPreventivo& riga, const RigaPreventivo& prima);
    // What a step of the row under edit left, shown over `prima`, the row as the controls held it: the controls as
    // Scrivi writes them, and in its colour each field the step refused or whose validity it changed.
    void MostraPasso(const EsitoPasso& esito, const RigaPreventivo& prima);

    // A value entered on the row from outside the row's work (a line of a reader file): box `indice` shows the
    // row's text of that field, the article's code included. False for a box the row has no text for.
    bool MostraCampo(int indice, const RigaPreventivo& riga) const;

    // The fields in error as the boxes show them, with the reasons the row under edit knows.
    ValiditaRiga Validita() const;
    // The one place a field's validity becomes colour: the error colour, or the valid background; the row under edit
    // records it.
    void MostraValidita(const ValiditaRiga& validita, CampoRigaPreventivo campo) const;
    // One field's verdict recorded in the row's validity (`motivo` the reason of an error) and shown.
    void RegistraValidita(CampoRigaPreventivo campo, bool valido, const QString& motivo = QString()) const;

    // A flag's check box changed by the user ("soggetto a sconto pagamento", "soggetto a ritenuta"): its hidden
    // box follows with "S" or "N", and the payment discount in the row works the total discount out again.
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
    void ScriviValidita(const RigaPreventivo& riga, const RigaPreventivo& prima) const;
    // The Lire and Euro values of the row's total `totale`.
    void MostraValoriValuta(const QString& totale) const;

    FinestraLegameRiga& m_f;
    RigaInModifica& m_riga;
};

} // namespace quote_rows
