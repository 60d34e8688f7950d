#pragma once

#include <QString>
#include <QVariant>
#include <optional>

#include "AritmeticaImporti.h"
#include "ArticoloRiga.h"
#include "FinestraDettaglioPreventivo.h"

class GestPaginaRighe;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

namespace quote_rows {

// What entering a row field and its lookup keys need of the rows window: its boxes and labels by design index
// (Campo, Dato), the status-bar hint, the rows controller, the text a box had on entry, and the row's work that
// a key sets off (a price or the discounts read again, the amounts worked out again).
class FinestraIngressoCampo {
public:
    virtual ~FinestraIngressoCampo() = default;

    // The row's boxes: any box (a note may be a text area), a one-line box, a data label, a field's ".." button;
    // nullptr when none.
    virtual QWidget* Casella(int indice) const = 0;
    virtual QLineEdit* CasellaTesto(int indice) const = 0;
    virtual QLabel* EtichettaDato(int indice) const = 0;
    virtual QToolButton* PulsanteAiuto(int indice) const = 0;
    // True while the window closes: no field step runs then.
    virtual bool InChiusura() const = 0;
    virtual void Messaggio(const QString& testo) = 0;
    // The rows controller (nullptr when none) and the field name it registered for a box.
    virtual GestPaginaRighe* ControllerRighe() const = 0;
    virtual QString NomeCampoRegistrato(int indice) const = 0;
    virtual void ImpostaValorePrecedente(int indice, const QString& testo) = 0;
    // The key's step again on a field, as its ".." button does (the focus goes to the field first).
    virtual void PremiTasto(int indice, int tasto) = 0;
    // A text a key writes into box `indice`: the box shows it and the row under edit takes it.
    virtual void ScriviTesto(int indice, const QString& testo) = 0;

    // What the price keys read: the quote, the article last loaded, the row's VAT rate, the zone discount.
    virtual const ContestoDettaglio& Contesto() const = 0;
    virtual const ArticoloRicordato& Ricordato() const = 0;
    virtual double PercentualeIvaRiga() const = 0;
    virtual double PrezzoMenoZona(double prezzo) const = 0;
    // The row's work: the list price searched again with the discounts, the discounts alone, the amounts from
    // a base.
    virtual void RileggiPrezzo() = 0;
    virtual void RileggiSconti() = 0;
    virtual void CalcolaImporti(util::BaseCalcolo base) = 0;
};

// What a key from F2 to F7 does on a row field.
enum class AzioneTasto {
    Nessuna,
    RicercaArticolo,        // the article's lookup (F2 to F4)
    RicercaArticoloCliente, // with Shift: the lookup with the customer and the price list
    Ricerca,                // the field's own lookup (RicercaCampoRiga)
    RileggiPrezzo,          // F2 on the unit price
    PrezzoDaListino,        // F3 on the unit price: a price chosen among the article's lists
    IvaNelPrezzo,           // F7 on the unit price: VAT put in or taken out
    RileggiSconti,          // F2 on the total discount
    DescrizioneLunga,       // F7 in a note: the article's long description at the cursor
    NotaFissa,              // F7 in the descriptive row's text: a fixed note chosen from its list
};

// The lookup of a coded field: its name in the lookup component, the label that takes the decoded description,
// the account kind it is given, the fields put before the user's list, and the component's pass-through number.
// `livello` is 1 or 2 for a level code, whose lookup is given the article and the level.
struct RicercaCampoRiga {
    QString ricerca;
    int descrizione = -1;
    QVariant contesto;
    QString prefissoCampi;
    int interoPassante = 0;
    int livello = 0;
};

// Entering a row field and its lookup keys: the controller told of the figures' fields, the hint of the field, the
// account shown without its dashes, the text on entry kept (the error mark for a field in error), the text
// selected and framed; F2 to F7 open the field's lookup or rework its price, discounts or notes.
class IngressoCampoRiga {
public:
    explicit IngressoCampoRiga(FinestraIngressoCampo& finestra) : m_f(finestra) {}

    // A field's text on entry when it then showed the error colour, so that leaving it always counts as a change.
    static inline const QString kValPrecErrore = QStringLiteral("~ç§@*+");

    // The status-bar hint of a field entered ("" none: the panel stays as it is).
    static QString Suggerimento(int campo);
    // The figures' fields whose entry the rows controller takes note of.
    static bool ControllerAvvisato(int campo);
    // What key `tasto` with `shift` does on field `campo`.
    static AzioneTasto Azione(int campo, int tasto, int shift);
    // The lookup of a coded field (nothing for a field without one).
    static std::optional<RicercaCampoRiga> Ricerca(int campo);
    // The unit price with VAT put in (a quote whose prices include it) or taken out, as the row shows it.
    static QString PrezzoIvaInvertita(double prezzo, bool documentoIvato, double percIva, int decimali);
    // A list's price as the row takes it: in the row's decimals, with VAT as the quote's prices have it.
    static QString PrezzoDelListino(double prezzo, bool listinoIvato, bool documentoIvato, double percIva,
                                    int decimali);

    // The field of design index `indice` entered.
    void Entra(int indice);
    // Key `tasto` released on field `indice` with `shift`.
    void Tasto(int indice, int tasto, int shift);
    // The ".." button of a field: its F2, then the text read again is the field's text on entry.
    void PulsanteAiuto(int indice);
    // True while a lookup opened from the article field runs.
    bool AiutoArticoloAperto() const { return m_aiutoArticolo; }

private:
    void cercaArticolo(int tasto, int shift);
    void cercaArticoloCliente(int tasto);
    void apriRicerca(int indice, int tasto);
    void ivaNelPrezzo();
    void prezzoDaListino(int tasto);
    void inserisciNotaFissa(int tasto);

    FinestraIngressoCampo& m_f;
    bool m_aiutoArticolo = false;
};

} // namespace quote_rows
