#pragma once

#include <QDate>
#include <QMap>
#include <QString>
#include <QVariant>
#include <optional>

#include "TestataPreventivo.h"

namespace quote_header {

// What entering and leaving a header box needs of the header window: its boxes by design index (CampoTestata),
// the header model they show, the status bar, the focus look, the page controller's state and formats, and the
// work a changed value sets off (the decoding of a code, the withholding tax, the totals in currency).
class FinestraUscitaCampoTestata {
public:
    virtual ~FinestraUscitaCampoTestata() = default;

    // The boxes: whether one exists, its text, its new text, whether it is enabled or in error, whether it is
    // empty as the window reads an empty box; the hidden box a visible copy writes (0 when it is no copy).
    virtual bool HaCampo(int indice) const = 0;
    virtual QString TestoCampo(int indice) const = 0;
    virtual void ScriviCampo(int indice, const QString& testo) = 0;
    virtual bool CampoAbilitato(int indice) const = 0;
    virtual bool CampoInErrore(int indice) const = 0;
    virtual bool CampoVuoto(int indice) const = 0;
    virtual int GemelloNascosto(int indice) const = 0;
    // The header read from the boxes, the boxes written from it, a field's validity shown.
    virtual TestataPreventivo TestataDaiCampi() const = 0;
    virtual void CampiDaTestata(const TestataPreventivo& testata, const TestataPreventivo& prima) = 0;
    virtual void MostraValidita(const ValiditaTestata& validita, CampoTestataPreventivo campo) = 0;

    // The status bar: a message about a box, the message a box left supersedes, a box's hint; a message box.
    virtual void MessaggioCampo(const QString& testo, int indice) = 0;
    virtual void MessaggioSuperato(int indice) = 0;
    virtual void MostraSuggerimento(int indice) = 0;
    virtual void Avviso(const QString& testo) = 0;
    // The focus look: a box entered is selected and, when `evidenzia`, highlighted; a box left loses it.
    virtual void SelezionaCampo(int indice, bool evidenzia) = 0;
    virtual void TogliEvidenza(int indice) = 0;

    // The page controller: its state (-1 without one), the quote date as stored; a box put in its editing
    // form on entry and in its display form on leaving; a date box's check (false with the hint in `messaggio`);
    // the customer's account without dashes; the quote typed in the number box looked up.
    virtual int StatoPagina() = 0;
    virtual QDate DataMemorizzata() = 0;
    virtual void FormaDiModifica(int indice) = 0;
    virtual void FormaDiVisualizzazione(int indice) = 0;
    virtual bool DataValida(int indice, QString& messaggio) = 0;
    virtual QString ContoSenzaTrattini(int indice) const = 0;
    virtual void CercaNumeroDigitato() = 0;
    virtual void Comando(const QString& chiave) = 0;

    // What a value left sets off: a code box's decoding (`cambiato` takes the code's defaults again), the
    // withholding tax, the totals in the quote's currency.
    virtual void DecodificaCodice(int indice, bool cambiato) = 0;
    virtual void MostraRitAcc() = 0;
    virtual void MostraTotMon() = 0;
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
// model, with its message; and what the value sets off. A value in error keeps its text; the focus is never
// held back.
class UscitaCampoTestata {
public:
    explicit UscitaCampoTestata(FinestraUscitaCampoTestata& finestra) : m_f(finestra) {}

    // The box `indice` entered; while a command moves the focus (`inComando`) only the number and the date are.
    void Entra(int indice, bool inComando);
    // The box `indice` left, while the command `comando` runs (empty when none).
    void Lascia(int indice, const QString& comando);
    // A code box's decoding, told whether the code changed since the box was entered.
    void VerificaCambiati(int indice);
    // The text the box had when it last got the focus (empty when it never had).
    QString TestoIngresso(int indice) const { return m_testoIngresso.value(indice); }
    // The lookup list of a code box, nothing for a box without one.
    std::optional<RicercaCampoTestata> Ricerca(int indice) const;

private:
    // A date checked; a changed quote date moves a new quote to its stock year and marks one in another year.
    // False when the date is not valid (its message shown): nothing else follows.
    bool LasciaData(int indice);
    void LasciaIntestatario();
    void LasciaSconto(int indice);
    void LasciaNumero(const QString& comando);
    // A quote still without its stock year (a search or a new quote) takes the year of its date.
    bool AnnoLibero();
    void RifiutaData(const QString& messaggio);

    FinestraUscitaCampoTestata& m_f;
    QMap<int, QString> m_testoIngresso; // text of each box when it last got the focus
};

} // namespace quote_header
