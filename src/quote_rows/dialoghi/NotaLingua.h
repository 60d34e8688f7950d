#pragma once

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

#include "frmNotaLingua.h"

class GestRecordset;
class QWidget;

namespace quote_rows {

class FinestraNotaLingua;

// The language note chosen for a row: the text, which note receives it and the print choice it gets.
struct NotaLinguaScelta {
    QString nota;      // the chosen long description
    QString stampa;    // print-choice code for the note's print field
    bool sotto = true; // true: the note below the row (NotaSotto), false: above (NotaSopra)
};

// The rows window's side of the language notes (F11 on an article row): the setting, the query of the
// article's descriptions in other languages, the hand-over to frmNotaLingua and the call-back's work. The rows
// window owns one, implements FinestraNotaLingua and, in its DopoChiediNotaLingua, calls this object's
// DopoChiediNotaLingua with a routine that writes the note into its fields.
class NotaLinguaRiga {
public:
    NotaLinguaRiga();
    // Closes the dialog still open, without the call-back.
    ~NotaLinguaRiga();
    NotaLinguaRiga(const NotaLinguaRiga&) = delete;
    NotaLinguaRiga& operator=(const NotaLinguaRiga&) = delete;

    // The setting "Vendite"/"NotaLinguaDove" as read by the window's load (a value of 2 or more characters:
    // its first character is the print choice and a last "S" puts the note above; a shorter value is the print
    // choice itself, the note going below). LeggiImpostazione reads the personal parameter; errors of the menu
    // link reach the caller.
    void ImpostaDove(const QString& valore);
    void LeggiImpostazione();
    const QString& msNotaLinguaStampa() const { return m_stampa; }
    bool NotaSotto() const { return m_sotto; }

    // True when F11 applies to a row of type `tipoRiga`: an article row ("A", any case) with the feature on.
    bool Attiva(const QString& tipoRiga) const;

    // F11: opens the article's descriptions in other languages on the primary connection. None: the message
    // "Non ci sono note in lingua disponibili per questo articolo" and nothing else. Otherwise loads
    // frmNotaLingua, hands it the article, `keySec` and `richiamo`, binds its grid, disables `finestraRighe`
    // and shows the dialog modeless. Any fault is shown with MsgErrfrm, then the record-set is closed and the
    // dialog unloaded (its call-back enables the window again). Answers the dialog shown, nullptr otherwise.
    frmNotaLingua* ChiediNotaLingua(QWidget& finestraRighe, FinestraNotaLingua& richiamo, const QString& articolo,
                                    const QString& desArticolo, const QString& keySec);

    // The call-back's work, each step run even when an earlier one fails: closes the record-set; when the dialog
    // was confirmed hands `scrivi` the note; enables `finestraRighe` and brings it forward. A fault is shown with
    // MsgErrfrm once every step has run.
    void DopoChiediNotaLingua(QWidget& finestraRighe, const std::function<void(const NotaLinguaScelta&)>& scrivi);

    // The dialog open for the window, nullptr when none.
    frmNotaLingua* Dialogo() const { return m_dialogo.data(); }

private:
    QString m_stampa;    // msNotaLinguaStampa: blank when the feature is off
    bool m_sotto = true; // msNotaLinguaSotto
    std::unique_ptr<GestRecordset> mgRecDatNota;
    QString msRecDatNota;
    QPointer<frmNotaLingua> m_dialogo;
};

} // namespace quote_rows
