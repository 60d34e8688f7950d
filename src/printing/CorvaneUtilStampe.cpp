/*
 * Finds, switches and checks the printer a print goes to, on top of stampantiProgramma(). Two
 * lists drive it: Printers(), whose entries can be assigned directly, and the PrinterPorts
 * entries, whose driver and port let a printer absent from the first list be made the default
 * instead. giStampanteCambiata links the calls: ImpostaStampante sets it to 1 on a direct
 * assignment, which closes the default-printer route to itself and to VerificaStampante and lets
 * RipristinaStampantePredef act. Other functions list printers, adapt names to terminal sessions
 * and move the options to a PDF printer and back.
 */
#include "CorvaneUtilStampe.h"

#include "ContestoProgramma.h"
#include "ControlliCampo.h"
#include "ErroreEsecuzione.h"
#include "Ini.h"
#include "OpzioniStampa.h"
#include "ParametriDitta.h"
#include "Schermo.h"
#include "frmMsgCom.h"

namespace printing {

namespace {

bool Uguali(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

void Messaggio(const QString& testo) {
    shell::frmMsgCom::msgCom(testo, QStringLiteral("&Ok"), QVariant(), QVariant(), QVariant(), 80, false, 600,
                             QVariant(), 1);
}

void AvvisoImpossibile(const QString& inUso, const QString& voluta) {
    Messaggio(QStringLiteral("Impossibile impostare la stampante predefinita\r\nLa stampa verrà fatta su ") + inUso +
              QStringLiteral("\r\nper stampare su ") + voluta + QStringLiteral(" uscire dal programma e rientrare"));
}

// The copy returned carries the list's own spelling of the name, whatever letter case was asked
// for.
std::optional<StampanteSistema> TraQuelleDiAvvio(const QString& nome) {
    for (const StampanteSistema& s : stampantiProgramma().Printers())
        if (Uguali(s.DeviceName, nome))
            return s;
    return std::nullopt;
}

} // namespace

namespace {

// The print session's words, kept for the program's run.
struct SessioneStampe {
    int stampanteCambiata = 0;
    QString modello;
    long sessione = 0;
};

} // namespace

// Gives a reference so that callers can assign through it, as ImpostaStampante does; the two
// accessors below work the same way.
int& giStampanteCambiata() {
    return StatoProgramma<SessioneStampe>().stampanteCambiata;
}

QString& gsModelloStampSessione() {
    return StatoProgramma<SessioneStampe>().modello;
}

long& glSessione() {
    return StatoProgramma<SessioneStampe>().sessione;
}

// The device text has the form name,driver,port: "Laser,winspool,Ne00:" gives the name "Laser" and
// the port "Ne00:", and fewer than two commas give a blank port. The port is filled even when the
// printer is not found, and ImpostaStampantePdfAutom uses it together with the missing name.
std::optional<StampanteSistema> StampantePredefinita(QString& nome, QString& nomeMancante, QString& porta) {
    nomeMancante.clear();
    QString device = stampantiProgramma().LeggiDevice();
    // Whatever follows a null character is cut before the split, or it would end up in the name or
    // the port.
    const int nul = device.indexOf(QChar(0));
    if (nul >= 0)
        device.truncate(nul);
    nome = device.section(QLatin1Char(','), 0, 0);
    porta = device.count(QLatin1Char(',')) >= 2 ? device.section(QLatin1Char(','), 2) : QString();
    // Three bare commas mean no default printer; without this case the port would come out as a
    // comma.
    if (device == QLatin1String(",,,")) {
        nome.clear();
        porta.clear();
    }
    // A blank name counts as not found, even if the list held a printer with a blank name.
    if (auto s = TraQuelleDiAvvio(nome); s && !nome.isEmpty())
        return s;
    nomeMancante = nome;
    nome.clear();
    return std::nullopt;
}

// An early return leaves the three texts as the caller passed them; a default outside the list
// leaves the current printer alone.
void RipristinaStampantePredef(QString& nome, QString& nomeMancante, QString& porta) {
    if (giStampanteCambiata() != 1)
        return;
    if (auto s = StampantePredefinita(nome, nomeMancante, porta))
        stampantiProgramma().ImpostaPrinter(*s);
}

// Tries a direct assignment first, then the default-printer route. Once a direct assignment has
// set the flag to 1, a later request for a printer outside Printers() changes nothing and returns
// false.
bool ImpostaStampante(OpzioniStampa& opzioni, int avviso) {
    const QString nome = opzioni.osNomeStampante;
    if (nome.isEmpty())
        return true;
    bool riuscita = false;
    if (auto s = TraQuelleDiAvvio(nome)) {
        stampantiProgramma().ImpostaPrinter(*s);
        giStampanteCambiata() = 1;
        riuscita = true;
    } else if (giStampanteCambiata() != 1) {
        // The name in use is noted before the switch, because afterwards Printer() may already
        // answer with the new default. A refused switch blanks the note again.
        opzioni.ovScriviPar(QStringLiteral("StampanteDefOri"), stampantiProgramma().Printer().DeviceName);
        // True here only means that the default was written, so the current printer's name is
        // compared to learn whether it really followed.
        if (ImpostaPredefWindows(nome))
            riuscita = Uguali(stampantiProgramma().Printer().DeviceName, nome);
        else
            opzioni.ovScriviPar(QStringLiteral("StampanteDefOri"), QString());
    }
    if (avviso != 0 && !riuscita)
        AvvisoImpossibile(stampantiProgramma().Printer().DeviceName, nome);
    return riuscita;
}

// A blank or directly assignable name passes without touching the default. The hourglass of a
// non-zero `avviso` is taken down before any message appears. An ErroreEsecuzione is shown to the
// user even when `avviso` is 0, and the answer is then false.
bool VerificaStampante(const QString& nome, int avviso, const QString& nomeCorrente) {
    if (avviso != 0)
        shell::Clessidra(true);
    bool riuscita = false;
    try {
        if (nome.isEmpty() || TraQuelleDiAvvio(nome)) {
            riuscita = true;
        } else if (giStampanteCambiata() != 1) {
            // Must be read before ImpostaPredefWindows overwrites it, as this is the value put
            // back after the trial.
            const QString prima = stampantiProgramma().DevicePropria();
            if (ImpostaPredefWindows(nome)) {
                riuscita = Uguali(stampantiProgramma().Printer().DeviceName, nome);
                // The check leaves the default printer exactly as it found it.
                stampantiProgramma().ImpostaDevicePropria(prima);
            }
        }
    } catch (const ErroreEsecuzione&) {
        if (avviso != 0)
            shell::Clessidra(false);
        shell::frmMsgCom::MsgErrfrm(QVariant(), QVariant(), QString(), QString());
        return false;
    }
    if (avviso != 0 && !riuscita) {
        const QString inUso = nomeCorrente.isEmpty() ? stampantiProgramma().Printer().DeviceName : nomeCorrente;
        shell::Clessidra(false);
        AvvisoImpossibile(inUso, nome);
        return false;
    }
    if (avviso != 0)
        shell::Clessidra(false);
    return riuscita;
}

// Nothing is written unless both parts are present: an entry such as "winspool,Ne00:" has no
// second comma, so its port is blank and the printer is refused.
bool ImpostaPredefWindows(const QString& nome) {
    if (nome.isEmpty())
        return false;
    QString driver, porta;
    SeparaDriverPorta(stampantiProgramma().LeggiPrinterPorts(nome), driver, porta);
    if (driver.trimmed().isEmpty() || porta.trimmed().isEmpty())
        return false;
    ScriviDeviceWindows(nome, driver, porta);
    return true;
}

void ScriviDeviceWindows(const QString& nome, const QString& driver, const QString& porta) {
    stampantiProgramma().ScriviDevice(nome, driver, porta);
}

QString PortaStampante(const QString& nome, QString& driver) {
    QString porta;
    SeparaDriverPorta(stampantiProgramma().LeggiPrinterPorts(nome), driver, porta);
    return porta;
}

// Both outputs are cleared first, so no earlier value survives a short text.
// "winspool,Ne00:,15,45" gives "winspool" and "Ne00:", while a text without commas leaves both
// blank.
void SeparaDriverPorta(const QString& valore, QString& driver, QString& porta) {
    driver.clear();
    porta.clear();
    const int prima = valore.indexOf(QLatin1Char(','));
    if (prima < 0)
        return;
    driver = valore.left(prima);
    const int seconda = valore.indexOf(QLatin1Char(','), prima + 1);
    if (seconda < 0)
        return;
    porta = valore.mid(prima + 1, seconda - prima - 1);
}

// Both lists grow in the same step, which keeps their indexes aligned; a printer with no readable
// port still takes its place, with a blank one.
void ElencoStampanti(QStringList& nomi, QStringList& porte) {
    nomi.clear();
    porte.clear();
    QString indirizzo;
    const long sessione = shell::SessioneTerminale(indirizzo);
    for (const QString& nome : stampantiProgramma().NomiPrinterPorts()) {
        if (nome.trimmed().isEmpty() || StampanteAltraSessione(nome, sessione))
            continue;
        QString driver;
        nomi << nome;
        porte << PortaStampante(nome, driver);
    }
}

bool StampanteDiRete(const StampanteSistema& stampante) {
    return stampante.DeviceName.startsWith(QStringLiteral("\\\\")) &&
           shell::PiattaformaOS().toString().trimmed() == QLatin1String("2");
}

void AvvisoPredefAssente(const QString& chiave, const QString& nome, const QString& codiceStampa) {
    Messaggio(QStringLiteral("Nella lista delle stampanti non è disponibile la stampante predefinita ") + nome +
              QStringLiteral("\r\nUscire dal programma e rientrare per avere impostato la stampante predefinita"));
    // Without a print code there is no section of its own to blank.
    if (!codiceStampa.trimmed().isEmpty())
        shell::ScriviIni(codiceStampa, chiave, QString(), false, true, 1);
}

// Puts each session number from 2 to 30, except the caller's own, into the pattern and looks for
// the result inside the name. With the pattern "(%§)" and session 3, "Laser (4)" belongs to
// another session and "Laser (3)" does not. Session numbers below 2 skip the test.
bool StampanteAltraSessione(const QString& nome, long sessione) {
    const QString modello = gsModelloStampSessione();
    if (nome.isEmpty() || modello.trimmed().isEmpty() || sessione < 2)
        return false;
    for (long altra = 2; altra <= 30; ++altra) {
        if (altra == sessione)
            continue;
        const QString cerca = QString(modello).replace(QStringLiteral("%§"), QString::number(altra).trimmed());
        if (nome.contains(cerca, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// Puts the pattern back where this session's number stands, so the saved name is not tied to one
// session: with "(%§)" and session 3, "Laser (3)" is saved as "Laser (%§)".
QString NomeStampanteSessione(const QString& nome) {
    const QString modello = gsModelloStampSessione();
    if (modello.trimmed().isEmpty() || glSessione() < 2)
        return nome;
    const QString propria = QString(modello).replace(QStringLiteral("%§"), QString::number(glSessione()));
    return QString(nome).replace(propria, modello, Qt::CaseInsensitive);
}

// Restoring first replaces `nome` with the saved printer, then falls through to the same search
// that switching uses. Only a blank saved name ends early, on the default printer.
bool ImpostaStampantePdfAutom(QString& nome, OpzioniStampa& opzioni, bool ripristina) {
    if (ripristina) {
        if (!Uguali(opzioni.osNomeStampante, nome))
            return false;
        shell::LeggiIni(opzioni.CodiceStampa(), QStringLiteral("NomeStampante"), QString(), nome);
        if (nome.trimmed().isEmpty()) {
            QString predefinita, mancante, porta;
            StampantePredefinita(predefinita, mancante, porta);
            // A default printer missing from the installed ones is still named.
            opzioni.osNomeStampante = predefinita.isEmpty() ? mancante : predefinita;
            opzioni.ImpostaNomePortaStampa(porta);
            return true;
        }
    }
    // The listed printer is preferred because it supplies its own spelling and port; tray and
    // paper type go back to 0, as the old numbers belonged to the previous printer.
    for (const StampanteSistema& s : stampantiProgramma().Printers()) {
        if (!Uguali(s.DeviceName, nome))
            continue;
        opzioni.osNomeStampante = s.DeviceName;
        opzioni.ImpostaNomePortaStampa(s.Port);
        opzioni.ovScriviPar(QStringLiteral("NumCassetto"), 0);
        opzioni.ovScriviPar(QStringLiteral("NumTipoCarta"), 0);
        return true;
    }
    // A printer outside the list is accepted on its port alone, and tray and paper type keep their
    // values here.
    QString driver;
    const QString porta = PortaStampante(nome, driver);
    if (porta.trimmed().isEmpty())
        return false;
    opzioni.osNomeStampante = nome;
    opzioni.ImpostaNomePortaStampa(porta);
    return true;
}

} // namespace printing
