#pragma once

#include <QDate>
#include <QMap>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <utility>

class QLineEdit;
class QWidget;

namespace quote_header {

struct AspettoTestata;
struct GemelliNascosti;
class MessaggioTestata;
class PaginaSuRichiesta;
class PiedeTestata;

// The header's collaborators that entering and leaving a box reach besides the controls.
struct CollaboratoriUscitaTestata {
    PaginaSuRichiesta& pagina;      // the page controller: its state, its forms of a box, the quote typed looked up
    const GemelliNascosti& gemelli; // the hidden twin a visible copy writes
    PiedeTestata& piede;            // the withholding tax and the totals in currency a value sets off
    MessaggioTestata& messaggio;    // the status bar's message about a box
};

// The window's own work a box sets off: a command word run as the user's, and the decoding of a code box (the
// decoders' table, else the window's own decoders of the customer, the currency and the rest).
struct RichiamiUscitaTestata {
    std::function<void(const QString& chiave)> comando;
    std::function<void(int indice, bool cambiato)> decodificaCodice;
};

// The lookup list a code box opens: the field it looks up, where the choice's description goes (a label or a box,
// by index), and the option, field-list prefix and filter of the list.
struct RicercaCampoTestata {
    QString campo;
    bool suEtichetta = true;
    int indiceDescrizione = 0;
    QVariant opzione;
    QString prefisso;
    QString filtro;
};

// A box's hint as the status bar's single line shows it: its lines joined by " - ", blank lines and the blanks
// around each line break dropped.
QString SuggerimentoSuUnaRiga(const QString& suggerimento);

// Entering and leaving a header box: the text it had on entry, against which a change is found; the check of the
// value left (dates and their stock year, the customer's account, discounts, the quote's number) on the header
// model read from the boxes and written back through the binding (LegameTestata.h), with its message; and what the
// value sets off. A value in error keeps its text; the focus is never held back.
class UscitaCampoTestata {
public:
    // `finestra` is the window the controls of `ui` stand on.
    UscitaCampoTestata(AspettoTestata& ui, QWidget& finestra, const CollaboratoriUscitaTestata& con,
                       RichiamiUscitaTestata richiami)
        : m_ui(ui), m_finestra(finestra), m_con(con), m_richiami(std::move(richiami)) {}

    // The box `indice` entered; while a command moves the focus (`inComando`) only the number and the date are.
    void Entra(int indice, bool inComando);
    // The box `indice` left, while the command `comando` runs (empty when none).
    void Lascia(int indice, const QString& comando);
    // A code box's decoding, told whether the code changed since the box was entered.
    void VerificaCambiati(int indice);
    // The lookup list of a code box, nothing for a box without one.
    std::optional<RicercaCampoTestata> Ricerca(int indice) const;

private:
    QLineEdit* txt(int indice) const;
    QString Testo(int indice) const;
    bool InErrore(int indice) const;
    // The customer's account as typed, without its dashes.
    QString ContoSenzaTrattini() const;

    // The box's hint on the status bar: its tooltip, else the caption the page controller registered for it.
    void MostraSuggerimento(int indice);
    // The customer's account without its dashes; another box in the page controller's editing form.
    void FormaDiModifica(int indice);
    // A box back in the page controller's display form.
    void FormaDiVisualizzazione(int indice);

    // A date checked; a changed quote date moves a new quote to its stock year and marks one in another year.
    // False when the date is not valid (its message shown): nothing else follows.
    bool LasciaData(int indice);
    void LasciaDataPreventivo();
    void LasciaIntestatario();
    void LasciaSconto(int indice);
    void LasciaNumero(const QString& comando);
    void VerificaChiave();
    // A quote still without its stock year (a search or a new quote) takes the year of its date.
    bool AnnoLibero();
    // The quote date as the shown quote was stored.
    QDate DataMemorizzata();

    AspettoTestata& m_ui;
    QWidget& m_finestra;
    CollaboratoriUscitaTestata m_con;
    RichiamiUscitaTestata m_richiami;
    QMap<int, QString> m_testoIngresso; // text of each box when it last got the focus
};

} // namespace quote_header
