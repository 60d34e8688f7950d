// The e-mail of an automatic PDF print: the engine sends the file it has just written.
#include "MotoreStampa.h"

#include <QDateTime>
#include <QFile>

#include "Dialoghi.h"
#include "ErroreEsecuzione.h"
#include "InvioEmail.h"

namespace {

MotoreStampa::PreparazioneEmail& preparazione() {
    static MotoreStampa::PreparazioneEmail p;
    return p;
}

QString Par(const OpzioniStampa& o, const char* nome) {
    return o.ovLeggiPar(QString::fromLatin1(nome)).toString().trimmed();
}

bool DatiPresenti(const OpzioniStampa& o) {
    return !Par(o, "EmailLogin").isEmpty() && !o.ovLeggiPar(QStringLiteral("EmailPwd")).toString().isEmpty() &&
           !Par(o, "EmailServerSMTP").isEmpty() && !Par(o, "EmailTo").isEmpty();
}

// One line per message in the log file the user named: when, to whom, which file and how it went.
void ScriviLog(const OpzioniStampa& o, const QString& file, const QString& esito) {
    const QString percorso = Par(o, "EmailFileLog");
    if (percorso.isEmpty())
        return;
    QFile log(percorso);
    if (!log.open(QIODevice::Append | QIODevice::Text))
        return; // the log never stops a print that has been made
    const QString riga = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) +
                         QStringLiteral(" - a: ") + InvioEmail::TestoPerIntestazione(Par(o, "EmailTo")) +
                         QStringLiteral(" - file: ") + file + QStringLiteral(" - ") +
                         InvioEmail::TestoPerIntestazione(esito) + QLatin1Char('\n');
    log.write(riga.toUtf8());
}

} // namespace

void MotoreStampa::ImpostaPreparazioneEmail(PreparazioneEmail p) {
    preparazione() = std::move(p);
}

void MotoreStampa::InviaPdfPerEmail(const QString& file) {
    if (!m_opzioni->ParVero(QStringLiteral("EmailInvia")))
        return;
    try {
        InviaPdfPerEmailDati(file);
    } catch (const ErroreEsecuzione& e) {
        // The PDF is made: a fault while preparing its mail is told and the file stays where it is.
        m_esitoEmail = QStringLiteral("Email non inviata: ") + e.descrizione();
        dialoghi().MsgBox(m_esitoEmail + QStringLiteral("\r\nIl file Pdf è stato salvato in ") + file,
                          Msg::OkSolo | Msg::Esclamativo, QStringLiteral("Stampa"));
    }
}

void MotoreStampa::InviaPdfPerEmailDati(const QString& file) {
    bool pronti = preparazione() ? preparazione()(*this) : DatiPresenti(*m_opzioni);
    // A refused login asks the user again; three refusals in a row end the attempt.
    for (int tentativo = 0;; ++tentativo) {
        if (!pronti) {
            pronti = m_avanzamento && m_avanzamento->ChiediEmailLogPwd();
            if (!pronti) {
                m_esitoEmail = QStringLiteral("Email non inviata: mancano i dati per l'invio");
                ScriviLog(*m_opzioni, file, m_esitoEmail);
                dialoghi().MsgBox(m_esitoEmail + QStringLiteral(".\r\nIl file Pdf è stato salvato in ") + file,
                                  Msg::OkSolo | Msg::Esclamativo, QStringLiteral("Stampa"));
                return;
            }
        }
        const OpzioniStampa& o = *m_opzioni;
        MessaggioEmail messaggio;
        messaggio.mittente = Par(o, "EmailInd");
        messaggio.nomeMittente = Par(o, "EmailCentro");
        messaggio.destinatari = {Par(o, "EmailTo")};
        messaggio.rispondiA = Par(o, "EmailReplay");
        messaggio.oggetto = o.ovLeggiPar(QStringLiteral("EmailOggetto")).toString();
        messaggio.testo = o.ovLeggiPar(QStringLiteral("EmailTesto")).toString();
        messaggio.richiediNotifica = o.ParVero(QStringLiteral("EmailFlagNotifica"));
        messaggio.allegato = file;
        QString errore;
        InvioEmail::Esito esito;
        // "O" hands the message to the workstation's own mail transport; every other type talks to the server.
        if (Par(o, "EmailTipoInvio").compare(QLatin1String("O"), Qt::CaseInsensitive) == 0) {
            esito = InvioEmail::InviaSenzaBloccare(
                [&messaggio](QString& e) { return InvioEmail::InviaSendmail(messaggio, e); }, errore);
        } else {
            ServerSmtp server;
            server.host = Par(o, "EmailServerSMTP");
            server.porta = o.ParIntero(QStringLiteral("EmailNumPorta"));
            server.ssl = Par(o, "EmailUsaSSL").compare(QLatin1String("S"), Qt::CaseInsensitive) == 0;
            server.login = Par(o, "EmailLogin");
            server.password = o.ovLeggiPar(QStringLiteral("EmailPwd")).toString();
            esito = InvioEmail::InviaSenzaBloccare(
                [&server, &messaggio](QString& e) { return InvioEmail::InviaSmtp(server, messaggio, e); }, errore);
        }
        if (esito == InvioEmail::Esito::Inviata) {
            m_esitoEmail = QStringLiteral("Inviata");
            ScriviLog(o, file, m_esitoEmail);
            return;
        }
        if (esito == InvioEmail::Esito::LoginRifiutato && tentativo < 2) {
            pronti = false;
            continue;
        }
        m_esitoEmail = errore;
        ScriviLog(o, file, errore);
        dialoghi().MsgBox(errore + QStringLiteral("\r\nIl file Pdf è stato salvato in ") + file,
                          Msg::OkSolo | Msg::Esclamativo, QStringLiteral("Stampa"));
        return;
    }
}
