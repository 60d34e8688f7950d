#pragma once

#include <QApplication>
#include <QString>
#include <exception>

// The program's application object. Every event reaches the program's handlers through notify, so this is the one
// place where an exception a handler let through ends: the user is told in Italian that the operation stopped, and
// the window stays open with what it showed, instead of the program ending with the unsaved changes lost.
class ApplicazioneQuotix : public QApplication {
public:
    ApplicazioneQuotix(int& argc, char** argv);

    bool notify(QObject* destinatario, QEvent* evento) override;

    // What the user reads for an exception that reached the event loop.
    static QString Messaggio(const std::exception* errore);

private:
    void segnala(const std::exception* errore);

    bool m_segnalazioneInCorso = false;
};
