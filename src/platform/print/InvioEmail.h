#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

// One e-mail with one attached file, sent through an SMTP server (libcurl: plain, STARTTLS or SMTPS) or handed
// to the local mail transport (`sendmail -t`, run directly, never through a shell). Addresses, names and the
// subject lose every line break and control character before they reach the headers, so nothing typed in a
// field can add a header of its own. The password is only handed to the SMTP client: it is never part of a
// message text, an error text or a log line.
struct MessaggioEmail {
    QString mittente;        // sender address, or "Name" <address>
    QString nomeMittente;    // the sender's display name (used when `mittente` has none)
    QStringList destinatari; // one or more addresses (a text may hold several, split on ",", ";")
    QString rispondiA;       // Reply-To, blank for none
    QString oggetto;
    QString testo; // plain text, UTF-8
    bool richiediNotifica = false;
    QString allegato; // path of the attached file, blank for none
};

struct ServerSmtp {
    QString host;
    int porta = 0;    // 0: 465 with SSL, else 25
    bool ssl = false; // true: TLS required (SMTPS on 465, else STARTTLS); false: STARTTLS when offered
    // With a login TLS is always required: a server that offers none is refused before the login is sent.
    QString login;
    QString password;
    int attesaSecondi = 60;
};

class InvioEmail {
public:
    enum class Esito { Inviata, LoginRifiutato, Errore };

    // Sends through the SMTP server. `errore` receives an Italian description on failure.
    static Esito InviaSmtp(const ServerSmtp& server, const MessaggioEmail& messaggio, QString& errore);
    // Hands the message to the local mail transport.
    static Esito InviaSendmail(const MessaggioEmail& messaggio, QString& errore);
    // Runs `invio` (one of the two above) on a thread of its own, where its socket or process lives, while the
    // calling thread goes on handling its events (the windows repaint, the progress window stays alive); answers
    // on the calling thread once the sending has ended, with what `invio` answered.
    static Esito InviaSenzaBloccare(const std::function<Esito(QString& errore)>& invio, QString& errore);
    // The program run as the local mail transport (default /usr/sbin/sendmail); tests point it elsewhere.
    static void ImpostaProgrammaSendmail(const QString& percorso);
    // The certificates trusted for the server's TLS (a PEM file); blank, the system's own. Tests name theirs.
    static void ImpostaCertificatiFidati(const QString& percorso);

    // The whole message (headers, text, attachment) as it goes on the wire; false with `errore` when the
    // attachment cannot be read or no recipient is left.
    static bool ComponiMessaggio(const MessaggioEmail& messaggio, QByteArray& risultato, QString& errore,
                                 const QDateTime& quando = QDateTime::currentDateTime());

    // A header text with line breaks and other control characters removed (each run becomes one blank).
    static QString TestoPerIntestazione(const QString& testo);
    // The bare address of "Name <address>" or of an address alone, cleaned for a header.
    static QString IndirizzoNudo(const QString& testo);
    // The addresses of a recipient text ("a@x.it; b@y.it"), each bare and cleaned; blanks dropped.
    static QStringList Indirizzi(const QString& testo);
};
