/*
 * Builds an e-mail with an optional attachment as one block of bytes and hands it to an SMTP
 * server through libcurl or to a local sendmail program. Both ways of sending compose the message
 * first, so a missing recipient, a missing sender or an unreadable attachment ends the send before
 * any connection or process is started. Texts bound for headers are first reduced to one line, and
 * addresses to their bare form. A send blocks its thread; a wrapper runs it on a worker thread
 * while the caller's events go on. The sendmail path and the certificate file are process-wide
 * settings, to be set before sending.
 */
#include "InvioEmail.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QEventLoop>
#include <QProcess>
#include <QThread>
#include <QRegularExpression>
#include <QUuid>
#include <curl/curl.h>
#include <memory>

namespace {

// Returns a reference to the one stored path, so the setter writes through it and InviaSendmail
// reads the same string.
QString& programmaSendmail() {
    static QString percorso = QStringLiteral("/usr/sbin/sendmail");
    return percorso;
}

// Empty until set; InviaSmtp then leaves libcurl's own choice of certificates in place.
QString& certificatiFidati() {
    static QString percorso;
    return percorso;
}

// A header word: plain ASCII as it is, anything else as an RFC 2047 encoded word.
QByteArray Codificata(const QString& testo) {
    bool ascii = true;
    for (QChar c : testo)
        if (c.unicode() > 126) {
            ascii = false;
            break;
        }
    if (ascii)
        return testo.toLatin1();
    return "=?UTF-8?B?" + testo.toUtf8().toBase64() + "?=";
}

// Quotes are taken out of the name because an ASCII name is wrapped in quotes below, where one
// inside would close it early. With no name left, the address stands alone without angle brackets.
QByteArray NomeEIndirizzo(const QString& nome, const QString& indirizzo) {
    const QString n = InvioEmail::TestoPerIntestazione(nome).remove(QLatin1Char('"')).trimmed();
    if (n.isEmpty())
        return indirizzo.toLatin1();
    bool ascii = true;
    for (QChar c : n)
        ascii = ascii && c.unicode() <= 126;
    // An encoded word stays outside quotes, since mail readers don't decode it inside a quoted
    // string.
    const QByteArray parola = ascii ? "\"" + n.toLatin1() + "\"" : Codificata(n);
    return parola + " <" + indirizzo.toLatin1() + ">";
}

// The display name of "Name" <address>, blank when the text is an address alone.
QString NomeDi(const QString& testo) {
    const int apre = testo.lastIndexOf(QLatin1Char('<'));
    // Covers both no bracket (-1) and a bracket at the very start (0): neither has a name before
    // it.
    if (apre <= 0)
        return QString();
    return testo.left(apre).trimmed().remove(QLatin1Char('"')).trimmed();
}

// Mail limits the length of a line, so the base64 is cut every 76 characters. For example, 60
// bytes give 80 characters, written as lines of 76 and 4; with two line ends that makes 84 bytes,
// just what is reserved. Empty data gives no lines.
QByteArray Base64ARighe(const QByteArray& dati) {
    const QByteArray b = dati.toBase64();
    QByteArray out;
    out.reserve(b.size() + b.size() / 76 * 2 + 2);
    for (qsizetype i = 0; i < b.size(); i += 76)
        out += b.mid(i, 76) + "\r\n";
    return out;
}

// The reading position of one upload. It only points at the message, which must outlive the
// transfer.
struct Lettura {
    const QByteArray* dati;
    qsizetype posizione = 0;
};

// libcurl calls this repeatedly for the next piece of the message. Each call copies at most the
// room offered and moves the position on; returning 0 tells libcurl that the message is complete.
size_t LeggiMessaggio(char* buffer, size_t dimensione, size_t quanti, void* utente) {
    auto* l = static_cast<Lettura*>(utente);
    const qsizetype resto = l->dati->size() - l->posizione;
    const qsizetype n = std::min<qsizetype>(resto, static_cast<qsizetype>(dimensione * quanti));
    if (n <= 0)
        return 0;
    memcpy(buffer, l->dati->constData() + l->posizione, static_cast<size_t>(n));
    l->posizione += n;
    return static_cast<size_t>(n);
}

} // namespace

// A line break inside a header value would end that header and start another, so each run of
// control characters or Unicode line separators becomes one blank: "Offerta\r\nNuova" gives
// "Offerta Nuova".
QString InvioEmail::TestoPerIntestazione(const QString& testo) {
    static const QRegularExpression controlli(QStringLiteral("[\\x00-\\x1F\\x7F\\x{2028}\\x{2029}]+"));
    return QString(testo).replace(controlli, QStringLiteral(" ")).trimmed();
}

QString InvioEmail::IndirizzoNudo(const QString& testo) {
    QString t = TestoPerIntestazione(testo);
    const int apre = t.lastIndexOf(QLatin1Char('<'));
    const int chiude = t.lastIndexOf(QLatin1Char('>'));
    // Without a proper pair of brackets the whole text is taken as the address.
    if (apre >= 0 && chiude > apre)
        t = t.mid(apre + 1, chiude - apre - 1);
    // An address holds no blanks, quotes, angle brackets or separators.
    static const QRegularExpression vietati(QStringLiteral("[\\s\"<>,;()\\\\]"));
    return t.remove(vietati);
}

QStringList InvioEmail::Indirizzi(const QString& testo) {
    QStringList risultato;
    static const QRegularExpression separatori(QStringLiteral("[,;]"));
    // The split comes before IndirizzoNudo, which removes commas and semicolons and would
    // otherwise join two addresses into one. Empty pieces, as in "a;;b", are dropped.
    for (const QString& parte : TestoPerIntestazione(testo).split(separatori)) {
        const QString a = IndirizzoNudo(parte);
        if (!a.isEmpty())
            risultato << a;
    }
    return risultato;
}

// Writes `risultato` only on success; on failure it sets `errore` and returns false. All checks
// and the reading of the attachment come before the first header is written.
bool InvioEmail::ComponiMessaggio(const MessaggioEmail& m, QByteArray& risultato, QString& errore,
                                  const QDateTime& quando) {
    QStringList a;
    for (const QString& d : m.destinatari)
        a += Indirizzi(d);
    if (a.isEmpty()) {
        errore = QStringLiteral("Manca l'indirizzo del destinatario");
        return false;
    }
    const QString mittente = IndirizzoNudo(m.mittente);
    if (mittente.isEmpty()) {
        errore = QStringLiteral("Manca l'indirizzo di chi invia");
        return false;
    }
    QByteArray allegato;
    if (!m.allegato.isEmpty()) {
        QFile f(m.allegato);
        if (!f.open(QIODevice::ReadOnly)) {
            errore = QStringLiteral("Impossibile leggere il file da allegare: %1").arg(m.allegato);
            return false;
        }
        allegato = f.readAll();
    }
    // A name written within the sender's text wins over the separate `nomeMittente`.
    const QString nome = NomeDi(m.mittente).isEmpty() ? m.nomeMittente : NomeDi(m.mittente);
    // Both bodies are base64, which has no underscore, so this boundary can't turn up inside them.
    const QByteArray confine = "=_quotix_" + QUuid::createUuid().toString(QUuid::Id128).toLatin1();
    QByteArray out;
    // Offset in minutes. The sign is written apart, so hours and minutes use the absolute value:
    // -12600 seconds is -210 minutes, written "-0330". The C locale keeps day and month names in
    // English, as mail dates require.
    const int scarto = quando.offsetFromUtc() / 60;
    out += "Date: " + QLocale::c().toString(quando, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss")).toLatin1() + " " +
           (scarto < 0 ? "-" : "+") + QByteArray::number(std::abs(scarto) / 60).rightJustified(2, '0') +
           QByteArray::number(std::abs(scarto) % 60).rightJustified(2, '0') + "\r\n";
    out += "From: " + NomeEIndirizzo(nome, mittente) + "\r\n";
    out += "To: " + a.join(QStringLiteral(", ")).toLatin1() + "\r\n";
    const QString rispondi = IndirizzoNudo(m.rispondiA);
    if (!rispondi.isEmpty())
        out += "Reply-To: " + rispondi.toLatin1() + "\r\n";
    if (m.richiediNotifica)
        out += "Disposition-Notification-To: " + mittente.toLatin1() + "\r\n";
    // Control characters must go first, because Codificata lets them through as plain ASCII.
    out += "Subject: " + Codificata(TestoPerIntestazione(m.oggetto)) + "\r\n";
    out += "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + "@quotix>\r\n";
    out += "MIME-Version: 1.0\r\n";
    out += "Content-Type: multipart/mixed; boundary=\"" + confine + "\"\r\n\r\n";
    out += "--" + confine + "\r\n";
    out += "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n";
    QString testo = m.testo;
    // Going through a bare "\n" first keeps an existing "\r\n" from becoming "\r\r\n".
    testo.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    out += Base64ARighe(testo.toUtf8());
    // The test is on the path, not on the data, so an empty file is still attached.
    if (!m.allegato.isEmpty()) {
        const QString file = TestoPerIntestazione(QFileInfo(m.allegato).fileName()).remove(QLatin1Char('"'));
        const bool pdf = file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
        out += "--" + confine + "\r\n";
        out += QByteArray("Content-Type: ") + (pdf ? "application/pdf" : "application/octet-stream") + "; name=\"" +
               Codificata(file) + "\"\r\n";
        out += "Content-Transfer-Encoding: base64\r\n";
        out += "Content-Disposition: attachment; filename=\"" + Codificata(file) + "\"\r\n\r\n";
        out += Base64ARighe(allegato);
    }
    out += "--" + confine + "--\r\n";
    risultato = out;
    return true;
}

InvioEmail::Esito InvioEmail::InviaSmtp(const ServerSmtp& server, const MessaggioEmail& messaggio, QString& errore) {
    QByteArray dati;
    if (!ComponiMessaggio(messaggio, dati, errore))
        return Esito::Errore;
    const QString host = IndirizzoNudo(server.host);
    if (host.isEmpty()) {
        errore = QStringLiteral("Manca il server SMTP");
        return Esito::Errore;
    }
    // Runs once per process, even with sends on several threads, and its result is kept: after a
    // failure every later send stops here.
    static const bool pronta = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    CURL* curl = pronta ? curl_easy_init() : nullptr;
    if (!curl) {
        errore = QStringLiteral("Impossibile avviare il client SMTP");
        return Esito::Errore;
    }
    const int porta = server.porta > 0 ? server.porta : (server.ssl ? 465 : 25);
    const bool smtps = server.ssl && porta == 465;
    const QByteArray url = QStringLiteral("%1://%2:%3")
                               .arg(smtps ? QStringLiteral("smtps") : QStringLiteral("smtp"), host)
                               .arg(porta)
                               .toUtf8();
    const QByteArray login = server.login.toUtf8();
    const QByteArray password = server.password.toUtf8();
    const QByteArray da = "<" + IndirizzoNudo(messaggio.mittente).toUtf8() + ">";
    curl_slist* a = nullptr;
    // The envelope recipients come from the same splitting as the To header, so the two agree. The
    // list copies each string, so the temporaries may go.
    for (const QString& d : messaggio.destinatari)
        for (const QString& indirizzo : Indirizzi(d))
            a = curl_slist_append(a, ("<" + indirizzo.toUtf8() + ">").constData());
    Lettura lettura{&dati};
    char dettaglio[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // A login never travels in clear: with one, a server that offers no TLS is left before the login is sent.
    const bool cifrataObbligatoria = server.ssl || !login.isEmpty();
    curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(cifrataObbligatoria ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    if (!certificatiFidati().isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, QFile::encodeName(certificatiFidati()).constData());
    if (!login.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, login.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    }
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, da.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, a);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, LeggiMessaggio);
    curl_easy_setopt(curl, CURLOPT_READDATA, &lettura);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(dati.size()));
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 15L);
    // Limits the whole transfer, not just the connection. The minimum of 5 also keeps out 0, which
    // libcurl takes as no limit.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(std::max(5, server.attesaSecondi)));
    // Keeps libcurl from using signals for its timeouts, which is needed when the send runs on a
    // worker thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, dettaglio);
    const CURLcode esito = curl_easy_perform(curl);
    // libcurl doesn't copy the recipient list, so it may be freed only after the transfer.
    curl_slist_free_all(a);
    curl_easy_cleanup(curl);
    if (esito == CURLE_OK)
        return Esito::Inviata;
    if (esito == CURLE_USE_SSL_FAILED) {
        errore = QStringLiteral("Invio email non riuscito (%1:%2): il server non offre una connessione cifrata "
                                "(STARTTLS o SSL), quindi login e password non sono stati inviati")
                     .arg(host)
                     .arg(porta);
        return Esito::Errore;
    }
    // The buffer stays empty when libcurl has no detail to give; the general text of the code is
    // used then.
    const QString motivo = dettaglio[0] ? QString::fromUtf8(dettaglio) : QString::fromUtf8(curl_easy_strerror(esito));
    // libcurl's texts name the server and the step, never the password.
    errore = QStringLiteral("Invio email non riuscito (%1:%2): %3").arg(host).arg(porta).arg(motivo);
    // A refused login has its own result, so a caller can tell it from other failures.
    return esito == CURLE_LOGIN_DENIED ? Esito::LoginRifiutato : Esito::Errore;
}

// Blocks for up to 10 seconds at the start and 60 for the sending. Success means that the program
// ended normally with code 0.
InvioEmail::Esito InvioEmail::InviaSendmail(const MessaggioEmail& messaggio, QString& errore) {
    QByteArray dati;
    if (!ComponiMessaggio(messaggio, dati, errore))
        return Esito::Errore;
    QProcess processo;
    // -t takes the recipients from the headers, -oi keeps a line with a lone dot inside the text.
    processo.start(programmaSendmail(), {QStringLiteral("-t"), QStringLiteral("-oi")});
    if (!processo.waitForStarted(10000)) {
        errore = QStringLiteral("Impossibile avviare il programma di posta %1").arg(programmaSendmail());
        return Esito::Errore;
    }
    processo.write(dati);
    // Closing the input marks the end of the message; without it the program would go on waiting
    // for more.
    processo.closeWriteChannel();
    if (!processo.waitForFinished(60000)) {
        processo.kill();
        processo.waitForFinished(1000);
        errore = QStringLiteral("Il programma di posta non ha terminato l'invio");
        return Esito::Errore;
    }
    if (processo.exitStatus() != QProcess::NormalExit || processo.exitCode() != 0) {
        errore = QStringLiteral("Il programma di posta ha rifiutato il messaggio (codice %1)").arg(processo.exitCode());
        return Esito::Errore;
    }
    return Esito::Inviata;
}

// Runs `invio` on a worker thread, so it must not touch widgets. The local event loop keeps
// windows alive meanwhile, which also means that user actions can reach the caller's code before
// this returns.
InvioEmail::Esito InvioEmail::InviaSenzaBloccare(const std::function<Esito(QString& errore)>& invio, QString& errore) {
    Esito esito = Esito::Errore;
    // The worker writes to this local string; the caller's `errore` is set only after the thread
    // has ended, and becomes empty when no error was reported.
    QString erroreInvio;
    std::unique_ptr<QThread> lavoro(QThread::create([&] { esito = invio(erroreInvio); }));
    QEventLoop attesa;
    // Queued to this thread: the loop ends when it sees the end, even when the sending ends before it starts.
    QObject::connect(lavoro.get(), &QThread::finished, &attesa, &QEventLoop::quit, Qt::QueuedConnection);
    lavoro->start();
    attesa.exec();
    // The thread must be over before its results are read and before the QThread object is
    // destroyed.
    lavoro->wait();
    errore = erroreInvio;
    return esito;
}

void InvioEmail::ImpostaProgrammaSendmail(const QString& percorso) {
    programmaSendmail() = percorso;
}

void InvioEmail::ImpostaCertificatiFidati(const QString& percorso) {
    certificatiFidati() = percorso;
}
