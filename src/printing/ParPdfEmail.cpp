/*
 * Reads and writes the PDF and e-mail parameters by name, choosing the store for each: names
 * recognised as passwords go to the credentials, the others to the menu parameters. Readers that
 * need a value ready for use call LeggiParPdfEmail, which turns a bare per-configuration name into
 * that of the active sender and composes the text, subject and sender address. The plain read and
 * write functions take the name exactly as given, number included.
 */
#include "ParPdfEmail.h"

#include "CredenzialiEmail.h"
#include "DatabaseComune.h"
#include "ErroreEsecuzione.h"
#include "Globali.h"
#include "ParametriMenu.h"
#include "UtilGenerali.h"

namespace printing {

namespace {

bool Uguali(const QString& a, const char* b) {
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// The active sending configuration, 0 in one-configuration mode.
int ConfigurazioneAttiva() {
    const int n = ggUtil().ValoreInteger(shell::LeggiParMenu(QStringLiteral("EmailTipoNum")), true, true);
    // A number outside 1 to 3 counts as 0, and the name is then read without a suffix.
    return n >= 1 && n <= 3 ? n : 0;
}

// A per-configuration name read bare answers the active configuration, as the sending data expect.
QString ValoreAttivo(const QString& nome) {
    // With configuration 2 active, EmailLogin is read as EmailLogin2. A name that already ends in
    // a number is not in the list, so it is read unchanged.
    const int c = ParametroPerConfigurazione(nome) ? ConfigurazioneAttiva() : 0;
    return LeggiParametroEmail(c == 0 ? nome : nome + QString::number(c));
}

} // namespace

const QStringList& ParametriPerConfigurazione() {
    static const QStringList nomi = {
        QStringLiteral("EmailTipoInvio"),  QStringLiteral("EmailNumPorta"),    QStringLiteral("EmailNumTesto"),
        QStringLiteral("EmailServerSMTP"), QStringLiteral("EmailSMTPtipo"),    QStringLiteral("EmailLogin"),
        QStringLiteral("EmailPwd"),        QStringLiteral("EmailInd"),         QStringLiteral("EmailReplay"),
        QStringLiteral("EmailCentro"),     QStringLiteral("EmailPersOggetto"), QStringLiteral("EmailUsaSSL"),
        QStringLiteral("EmailDirStunnel")};
    return nomi;
}

bool ParametroPerConfigurazione(const QString& nome) {
    return ParametriPerConfigurazione().contains(nome.trimmed(), Qt::CaseInsensitive);
}

QString LeggiParametroEmail(const QString& nome) {
    // When the credentials give no password for this name, the search goes on among the menu
    // parameters.
    if (NomePassword(nome)) {
        QString password;
        if (CredenzialiEmail::Leggi(nome, password))
            return password;
    }
    return shell::LeggiParMenu(nome).toString();
}

void ScriviParametroEmail(const QString& nome, const QVariant& valore) {
    if (NomePassword(nome)) {
        // A failed write throws before the menu parameters are touched, so a password already held
        // there is not lost.
        if (!CredenzialiEmail::Scrivi(nome, valore.toString()))
            throw ErroreEsecuzione(NumeriErrore::AccessoPercorso,
                                   QStringLiteral("Impossibile salvare la password email in ") +
                                       CredenzialiEmail::File(),
                                   QStringLiteral("ScriviParametroEmail"));
        // A password left among the menu parameters by an earlier store does not stay there in the clear.
        if (!shell::LeggiParMenu(nome).toString().isEmpty())
            shell::ScriviParMenu(nome, QString());
        return;
    }
    shell::ScriviParMenu(nome, valore);
}

QVariant LeggiParPdfEmail(const QString& nome) {
    const bool testo = Uguali(nome, "EmailTesto");
    if (testo || Uguali(nome, "EmailOggetto")) {
        // A blank text number counts as 0: no text rather than a conversion error in the middle of a print.
        const int numero = ggUtil().ValoreInteger(ValoreAttivo(QStringLiteral("EmailNumTesto")), true, true);
        if (numero < 1 || numero > 5)
            return QString();
        // The connection to the common database is opened only when a text is first needed and
        // none is set.
        if (shell::globali().gsConnComune.trimmed().isEmpty())
            shell::ApriDbComune();
        QString memo, descr;
        if (!shell::GestAppoggio(QStringLiteral("PdfEmail"), numero, memo, 0, 0, descr, 0))
            return QString();
        // One record serves both names: its memo is the message text, its description the subject.
        return testo ? memo : descr;
    }
    QString valore = ValoreAttivo(nome);
    if ((Uguali(nome, "EmailInd") || Uguali(nome, "EmailReplay")) && !ggUtil().EVuoto(valore)) {
        const QString tipo = ValoreAttivo(QStringLiteral("EmailTipoInvio")).trimmed();
        // Methods S and E get the bare address; the others get the EmailCentro description in
        // quotes, followed by the address in angle brackets.
        if (!Uguali(tipo, "S") && !Uguali(tipo, "E"))
            valore = QLatin1Char('"') + ValoreAttivo(QStringLiteral("EmailCentro")) + QStringLiteral("\" <") + valore +
                     QLatin1Char('>');
    }
    return valore;
}

QString StampantePdfScelta() {
    // PDFCreator wins when both programs are enabled; an empty result means neither is.
    if (Uguali(LeggiParPdfEmail(QStringLiteral("UsaPdfCreator")).toString().trimmed(), "S"))
        return QStringLiteral("PDFCreator");
    if (Uguali(LeggiParPdfEmail(QStringLiteral("UsaPdf995")).toString().trimmed(), "S"))
        return QStringLiteral("PDF995");
    return QString();
}

} // namespace printing
