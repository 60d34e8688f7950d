#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace util {

// A message a widget-free service hands back instead of showing it: the window that called the service raises
// it with MostraMessaggi, so the service stays usable where no window is (rows read from a file, tests).
struct MessaggioServizio {
    enum class Tipo {
        Errore,           // the error box (exclamation, OK only): "Errore(<suite number>): <testo>"
        AvvisoPromozione, // the promotion notice of an article price, `testo` the promotion's description
        RiquadroErrore,   // the program's error box (button "&Ok"): "Errore(<suite number>): <testo>"
        Comunicazione,    // the program's message box with `testo` and the button "&Ok"
        Avviso,           // the system message box under the application title: exclamation, OK only
        Nota,             // the system message box under the application title: no icon, OK only
    };
    Tipo tipo = Tipo::Errore;
    QString testo;
    long numero = 0; // the run-time error number, for Errore and RiquadroErrore
};
using MessaggiServizio = QList<MessaggioServizio>;

// `testo` in the program's message box with the button "&Ok".
inline MessaggioServizio Comunicazione(const QString& testo) {
    return {MessaggioServizio::Tipo::Comunicazione, testo, 0};
}

// The error being handled (inside a catch block) as the error box: its message, then " - " and its origin when
// there is one.
MessaggioServizio RiquadroErroreCorrente();

// Shows each message in order with the dialog the program uses for its kind.
void MostraMessaggi(const MessaggiServizio& messaggi);

// A question a widget-free service puts to the user: the text, the buttons' captions in order (one to three)
// and the title (blank: the dialog's own).
struct DomandaServizio {
    QString testo;
    QStringList pulsanti;
    QString titolo;
};

// Where a widget-free service asks its questions: the window answers with its dialogs (DomandeConDialoghi), a test
// directly.
class DomandeServizio {
public:
    virtual ~DomandeServizio() = default;
    // The number of the button chosen (1 the first); 0 when no answer could be had (another message dialog open).
    virtual int Chiedi(const DomandaServizio& domanda) = 0;
};

// The window's answers: each question in the program's message dialog.
class DomandeConDialoghi final : public DomandeServizio {
public:
    int Chiedi(const DomandaServizio& domanda) override;
};

} // namespace util
