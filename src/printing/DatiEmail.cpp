/*
 * Gathers what a print needs to go out by e-mail and writes it into that print's options.
 * PreparaDatiEmail reads settings through LeggiParPdfEmail, session data from the menu and print
 * data from the options themselves. It checks the required values first, then chooses the
 * recipient, has CompilaSegnaposto fill the subject and the text, and copies the remaining
 * settings.
 */
#include "DatiEmail.h"

#include <QLocale>

#include "ErroreEsecuzione.h"
#include "Globali.h"
#include "MenuClient.h"
#include "MotoreStampa.h"
#include "ParPdfEmail.h"
#include "UtilGenerali.h"

namespace printing {

namespace {

QString Par(const QString& nome) {
    return LeggiParPdfEmail(nome).toString();
}

// A missing menu raises an error instead of giving a blank, so a caller can tell an absent menu
// from an empty parameter.
QString Menu(const QString& nome) {
    MenuClient* menu = shell::globali().ggMenuClient;
    if (!menu)
        throw ErroreEsecuzione(NumeriErroreMenu::MenuNonInEsecuzione,
                               QStringLiteral("Il menu principale non è in esecuzione"),
                               QStringLiteral("PreparaDatiEmail"));
    return menu->LeggiParametro(nome, QString()).toString();
}

// Turns absent options into an error, so callers can use the reference without testing it. They
// ask again at each access and do not keep it.
OpzioniStampa& Opzioni(MotoreStampa& motore) {
    OpzioniStampa* o = motore.OpzioniDellaStampa();
    if (!o)
        throw ErroreEsecuzione(NumeriErrore::OggettoNonImpostato, QStringLiteral("Opzioni di stampa assenti"),
                               QStringLiteral("PreparaDatiEmail"));
    return *o;
}

bool Vuoto(const QVariant& v) {
    return ggUtil().EVuoto(v);
}

// Called once for the subject and once for the text, so each is filled from values read at that
// moment.
ValoriSegnaposto LeggiValori(MotoreStampa& motore) {
    ValoriSegnaposto v;
    v.persOggetto = Par(QStringLiteral("EmailPersOggetto"));
    MenuClient* menu = shell::globali().ggMenuClient;
    v.terminale = menu ? menu->NomeTerminale() : QString();
    v.login = Menu(QStringLiteral("Login"));
    v.gruppo = Menu(QStringLiteral("Gruppo"));
    v.descCorv = Menu(QStringLiteral("desccorv"));
    v.codiceCorv = Menu(QStringLiteral("codicecorv"));
    v.idCorvane = Menu(QStringLiteral("idcorvane"));
    v.descPrg = Opzioni(motore).ovLeggiPar(QStringLiteral("StampaDescPrg")).toString();
    v.titolo = Opzioni(motore).ovLeggiPar(QStringLiteral("StampaCaption")).toString();
    v.codSta = Opzioni(motore).CodiceStampa();
    return v;
}

} // namespace

// Each replacement works on the result of the one before, so the order matters. If the PersOgg
// value contains §Titolo§, that is filled later on; a §PersOgg§ inside the title stays as written,
// because its turn has passed.
QString CompilaSegnaposto(const QString& modello, const ValoriSegnaposto& valori, bool oggetto,
                          const std::function<QDateTime()>& adesso) {
    QString t = modello;
    auto sostituisci = [&t](const char* nome, const QString& valore) {
        t = ggUtil().SostituisciTesto(
            {1, t, QStringLiteral("§") + QString::fromLatin1(nome) + QStringLiteral("§"), valore, 1});
    };
    sostituisci("PersOgg", valori.persOggetto);
    sostituisci("Terminale", valori.terminale);
    sostituisci("Login", valori.login);
    sostituisci("Gruppo", valori.gruppo);
    sostituisci("DescCorv", valori.descCorv);
    sostituisci("CodiceCorv", valori.codiceCorv);
    sostituisci("IdCorvane", valori.idCorvane);
    sostituisci("DescPrg", valori.descPrg);
    sostituisci("Titolo", valori.titolo);
    sostituisci("CodSta", valori.codSta);
    // The month names are the program's language, Italian.
    const QLocale italiano(QLocale::Italian, QLocale::Italy);
    // The formats differ in how they show the month: March is "03" in Data and DataRov, "marzo" in
    // DataLong and "mar" in DataAbb. DataRov puts the year first and has no separators, so its
    // values sort by date.
    sostituisci("Data", italiano.toString(adesso().date(), QStringLiteral("dd/MM/yyyy")));
    sostituisci("DataRov", italiano.toString(adesso().date(), QStringLiteral("yyyyMMdd")));
    sostituisci("DataLong", italiano.toString(adesso().date(), QStringLiteral("dd/MMMM/yyyy")));
    sostituisci("DataAbb", italiano.toString(adesso().date(), QStringLiteral("dd/MMM/yyyy")));
    // Just one time placeholder is known per call: at half past two in the afternoon a subject
    // gets "14:30" for §Ora§ and a text gets "1430" for §OraRid§. The other name is left in the
    // template as it stands.
    if (oggetto)
        sostituisci("Ora", adesso().time().toString(QStringLiteral("HH:mm")));
    else
        sostituisci("OraRid", adesso().time().toString(QStringLiteral("HHmm")));
    return t;
}

// The order is check, recipient, templates, plain copies. The options are both a source and the
// target: EmailInvia, EmailToTemp and the print's titles are read from them, and the results go
// back into them.
void PreparaDatiEmail(MotoreStampa& motore, const QString& psDestinatario) {
    if (!Opzioni(motore).ParVero(QStringLiteral("EmailInvia")))
        return;
    const QString login = Par(QStringLiteral("EmailLogin"));
    const QString pwd = Par(QStringLiteral("EmailPwd"));
    const QString server = Par(QStringLiteral("EmailServerSMTP"));
    const QString emailTo = Par(QStringLiteral("EmailTo"));
    const QString temp = Opzioni(motore).ovLeggiPar(QStringLiteral("EmailToTemp")).toString();
    // Login, password and server are each required, but one recipient out of three is enough: the
    // argument, the temporary address or the configured one.
    const bool manca =
        Vuoto(login) || Vuoto(pwd) || Vuoto(server) || (Vuoto(psDestinatario) && Vuoto(temp) && Vuoto(emailTo));
    if (manca)
        throw ErroreEsecuzione(ErroreDatiEmailMancanti,
                               QStringLiteral("Mancano dati necessari per l'invio dell'email\r\n") +
                                   QStringLiteral(" - Login: ") + login + QStringLiteral(" - pwd compilata: ") +
                                   (Vuoto(pwd) ? QStringLiteral("No") : QStringLiteral("Sì")) +
                                   QStringLiteral(" - SMTP: ") + server + QStringLiteral(" - Emailto: ") + emailTo +
                                   QStringLiteral(" - Ind.Temp: ") + temp,
                               QStringLiteral("PreparaDatiEmail"));

    // The temporary address wins over the configured one: with "a" as temporary and "b" as
    // configured, EmailTo becomes "a". When the caller passes a recipient, EmailTo is not written
    // here.
    if (Vuoto(psDestinatario))
        Opzioni(motore).ovScriviPar(QStringLiteral("EmailTo"), Vuoto(temp) ? emailTo : temp);
    Opzioni(motore).ovScriviPar(QStringLiteral("EmailTipoInvio"), Par(QStringLiteral("EmailTipoInvio")));
    Opzioni(motore).ovScriviPar(QStringLiteral("EmailOggetto"),
                                CompilaSegnaposto(Par(QStringLiteral("EmailOggetto")), LeggiValori(motore), true));
    Opzioni(motore).ovScriviPar(QStringLiteral("EmailTesto"),
                                CompilaSegnaposto(Par(QStringLiteral("EmailTesto")), LeggiValori(motore), false));
    for (const char* nome :
         {"EmailFileLog", "EmailInd", "EmailCentro", "EmailSMTPtipo", "EmailServerSMTP", "EmailReplay"})
        Opzioni(motore).ovScriviPar(QString::fromLatin1(nome), Par(QString::fromLatin1(nome)));
    // The setting is text and is stored as a real boolean. "true" and "vero" count in any letter
    // case, as does any non-zero whole number such as "1" or "-1"; blank text, "0" and other words
    // give false, because toInt answers 0 for what it cannot read.
    const QString notifica = Par(QStringLiteral("EmailFlagNotifica")).trimmed();
    const bool vero = notifica.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
                      notifica.compare(QLatin1String("vero"), Qt::CaseInsensitive) == 0 || (notifica.toInt() != 0);
    Opzioni(motore).ovScriviPar(QStringLiteral("EmailFlagNotifica"), vero);
    for (const char* nome : {"EmailLogin", "EmailPwd", "EmailUsaSSL", "EmailDirStunnel", "EmailNumPorta"})
        Opzioni(motore).ovScriviPar(QString::fromLatin1(nome), Par(QString::fromLatin1(nome)));
    // Unlike the settings above, this one comes from the menu's parameters.
    Opzioni(motore).ovScriviPar(QStringLiteral("EmailLogSee"), Menu(QStringLiteral("EmailLogSee")));
}

} // namespace printing
