/*
 * Serves the menu's calls from an INI parameter file instead of a separate menu process. Connetti
 * checks the file and keeps it in m_file; parameter, date, user and launch calls then reach it
 * through file(), which raises while there is no link. RichiediLancio and ChiudiInvioValori both
 * start programs through avvia, which records the outcome that "Partito", ValoreMenu and
 * LeggiValoreCondiviso report later. Values given to ScriviValoreCondiviso stay in memory until
 * ChiudiInvioValori writes them to the file for the program it starts.
 */
#include "MenuClientFile.h"

#include "Dialoghi.h"
#include "ErroreEsecuzione.h"
#include "FileIni.h"
#include "MenuClientServizio.h"
#include "Varianti.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <QProcess>
#include <QSysInfo>

#include <pwd.h>
#include <signal.h>
#include <unistd.h>

namespace {

const QString kSezMenu = QStringLiteral("Menu");
const QString kSezParametri = QStringLiteral("Parametri");
const QString kSezProgrammi = QStringLiteral("Programmi");
const QString kPersonal = QStringLiteral("Personal.");
constexpr long kErroreAccessoFile = NumeriErrore::AccessoPercorso; // the file cannot be reached or written

[[noreturn]] void MenuNonInEsecuzione(const QString& motivo, const QString& membro) {
    throw ErroreEsecuzione(NumeriErroreMenu::MenuNonInEsecuzione,
                           QStringLiteral("Il menu principale non è in esecuzione (") + motivo + QLatin1Char(')'),
                           QStringLiteral("MenuClient.") + membro);
}

// A parameter file the menu wrote: UTF-8 text (no NUL byte, no broken sequence) with its menu section. Anything
// else (a file cut short, overwritten by other data) cannot be read as one.
bool FileParametriIntegro(const FileIni& file) {
    QFile f(file.percorso());
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray dati = f.readAll();
    // The decoder works lazily: the conversion runs only when a QString is built from its result,
    // so without the cast below hasError() would have nothing to report. NUL is valid UTF-8 and
    // needs its own test.
    QStringDecoder decodifica(QStringDecoder::Utf8);
    (void)QString(decodifica(dati));
    return !decodifica.hasError() && !dati.contains('\0') && file.Sezioni().contains(kSezMenu, Qt::CaseInsensitive);
}

bool ComandoE(const QString& comando, const char* nome) {
    return comando.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0;
}

bool ProcessoVivo(qint64 pid) {
    // Signal 0 delivers nothing and only tests that the process exists and may be signalled. The
    // pid > 0 test matters because callers pass 0 for a key never started, and kill(0, 0) would
    // address the caller's own process group and succeed.
    return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) == 0;
}

QString UtenteDiSistema() {
    if (const passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
}

} // namespace

MenuClientFile::MenuClientFile(const ParametriLancioMenu& lancio, QObject* parent)
    : MenuClient(parent), m_lancio(lancio) {}

MenuClientFile::~MenuClientFile() = default;

ParametriLancioMenu MenuClientFile::LancioDaArgomenti(const QStringList& argomenti) {
    ParametriLancioMenu p;
    const QList<QPair<const char*, QString*>> switch_{{"/LP", &p.osParam},
                                                      {"/LC", &p.osChiLancia},
                                                      {"/LS", &p.osKeySecLancia},
                                                      {"/LA", &p.osParamLancia},
                                                      {"/LT", &p.osTipoForm}};
    // Stopping one short of the end leaves out a final switch that has no value. The index moves
    // by one, so a value is itself compared with the switches: "/LP /LC x" gives osParam "/LC" and
    // osChiLancia "x". A repeated switch keeps its last value.
    for (qsizetype i = 0; i + 1 < argomenti.size(); ++i)
        for (const auto& [nome, destinazione] : switch_)
            if (ComandoE(argomenti[i], nome))
                *destinazione = argomenti[i + 1];
    return p;
}

QPair<QString, QString> MenuClientFile::SezioneChiave(const QString& nome) {
    if (nome.startsWith(kPersonal, Qt::CaseInsensitive)) {
        // In "Personal.Tutti.§DataMinima" the mark is found at 14: the first 14 characters are the
        // section and the key starts at 16, after the dot and the sign. A personal name without
        // the mark is split at its first dot like the others.
        const qsizetype segno = nome.indexOf(QStringLiteral(".§"), kPersonal.size());
        if (segno >= 0)
            return {nome.left(segno), nome.mid(segno + 2)};
    }
    const qsizetype punto = nome.indexOf(QLatin1Char('.'));
    if (punto < 0)
        return {kSezParametri, nome};
    // Only the first dot separates, so "A.B.C" is key "B.C" of section "A".
    return {nome.left(punto), nome.mid(punto + 1)};
}

QString MenuClientFile::FileParametri() const {
    return m_file ? m_file->percorso() : QString();
}

QString MenuClientFile::PercorsoServizioComandi() const {
    return m_servizio ? m_servizio->Percorso() : QString();
}

// The reference is good only until Disconnetti or the next successful check in Connetti replaces
// m_file. Methods that need no data call this just to raise when the link is gone.
FileIni& MenuClientFile::file() {
    if (!m_file)
        MenuNonInEsecuzione(QStringLiteral("collegamento non stabilito"), QStringLiteral("file"));
    return *m_file;
}

QString MenuClientFile::menu(const QString& chiave) {
    return file().Leggi(kSezMenu, chiave).value_or(QString());
}

QVariant MenuClientFile::Connetti(const QString& idMenu, const QString& nome, const QString& resto) {
    const QString id = idMenu.trimmed();
    if (id.isEmpty())
        MenuNonInEsecuzione(QStringLiteral("identificativo del menu mancante"), QStringLiteral("Connetti"));
    // The checks run on a local object and the members change only once they pass, so a failed
    // Connetti leaves an earlier link as it was.
    auto f = std::make_unique<FileIni>(QFileInfo(id).absoluteFilePath());
    if (!f->Leggibile())
        MenuNonInEsecuzione(QStringLiteral("file dei parametri non leggibile: ") + id, QStringLiteral("Connetti"));
    if (!FileParametriIntegro(*f))
        throw ErroreEsecuzione(kErroreAccessoFile,
                               QStringLiteral("Impossibile leggere il file dei parametri del menu ") + id,
                               QStringLiteral("MenuClient.Connetti"));
    f->ImpostaPermessiNuovoFile(QFile::ReadOwner | QFile::WriteOwner);
    m_file = std::move(f);
    m_idMenu = id;
    m_nome = nome;
    m_resto = resto;
    // The command socket is an extra: without it the program still works with the menu in the process.
    m_servizio = std::make_unique<MenuClientServizio>(*this);
    // The service derives its socket name from this text, so file, name and rest together tell one
    // link from another. The assignment above has already destroyed any earlier service, which
    // frees the name when the same link connects again.
    if (!m_servizio->Avvia(m_file->percorso() + QLatin1Char('|') + nome + QLatin1Char('|') + resto))
        m_servizio.reset();
    return QString((nome + QLatin1Char(' ') + resto).trimmed());
}

void MenuClientFile::Disconnetti() {
    // Start states, process ids and values not yet sent are kept, and a later Connetti finds them
    // again.
    m_servizio.reset();
    m_file.reset();
}

QVariant MenuClientFile::InviaComandoMenu(const QString& comando, const QString& destinatario,
                                          const QVariant& parametro) {
    file(); // every command needs the menu
    if (ComandoE(comando, "PrepProcCorr"))
        return QString(m_nome + QLatin1Char(':') + QString::number(QCoreApplication::applicationPid()));
    if (ComandoE(comando, "AddSeg")) {
        // Both 7 and the list (7, 8) answer "SEG7"; the emptiness test keeps first() from being
        // called on an empty list.
        const QVariant numero = parametro.typeId() == QMetaType::QVariantList && !parametro.toList().isEmpty()
                                    ? parametro.toList().first()
                                    : parametro;
        return QString(QStringLiteral("SEG") + numero.toString());
    }
    if (ComandoE(comando, "MsgBox")) {
        dialoghi().MsgBox(parametro.toString(), Msg::OkSolo, QCoreApplication::applicationName());
        return QVariant();
    }
    if (ComandoE(comando, "TastiCtrl"))
        return file().Leggi(QStringLiteral("TastiCtrl"), parametro.toString()).value_or(QString());
    if (ComandoE(comando, "Partito"))
        return m_statoAvvio.value(parametro.toString().toLower(), m_ultimoStato);
    return QVariant();
}

QVariant MenuClientFile::LeggiParametro(const QString& nome, const QVariant& predefinito) {
    const auto [sezione, chiave] = SezioneChiave(nome);
    if (const auto v = file().Leggi(sezione, chiave))
        return *v;
    // A missing personal parameter answers the marker whatever predefinito holds, so the caller
    // can tell "not set" from a value; the default serves the other names only.
    if (nome.startsWith(kPersonal, Qt::CaseInsensitive))
        return MarcaParNonImpostato();
    return predefinito;
}

void MenuClientFile::ScriviParametro(const QString& nome, const QString& ambito, const QVariant& valore) {
    // The place in the file comes from the name alone; `ambito` plays no part. Values are stored
    // as text, so a number 5 is read back as the string "5".
    const auto [sezione, chiave] = SezioneChiave(nome);
    // The value is not put in the message: parameters include passwords.
    if (!file().Scrivi(sezione, chiave, valore.toString()))
        throw ErroreEsecuzione(kErroreAccessoFile,
                               QStringLiteral("Impossibile scrivere il parametro ") + nome +
                                   QStringLiteral(" nel file dei parametri del menu"),
                               QStringLiteral("MenuClient.ScriviParametro"));
}

QVariant MenuClientFile::PreparaParametriLancio(const QString& chiaveFinestra) {
    const QString sezione = QStringLiteral("Lancio.") + chiaveFinestra.trimmed();
    // Without the section the current launch parameters stay untouched and the answer is 0. With
    // it all five are replaced, and an entry missing from the section becomes empty instead of
    // keeping its old value.
    if (!file().Sezioni().contains(sezione, Qt::CaseInsensitive))
        return 0;
    const auto voce = [&](const char* k) { return file().Leggi(sezione, QLatin1String(k)).value_or(QString()); };
    // The values are positional and must follow the field order of ParametriLancioMenu.
    m_lancio = {voce("osParam"), voce("osChiLancia"), voce("osKeySecLancia"), voce("osParamLancia"),
                voce("osTipoForm")};
    return VERO;
}

QString MenuClientFile::FileIniProgramma() {
    const QString ini = menu(QStringLiteral("FileIniProgramma"));
    // A blank setting goes back as it is; joined below, it would turn into the folder itself. With
    // the parameter file in /a/b, "../x.ini" becomes "/a/x.ini".
    if (ini.trimmed().isEmpty() || QDir::isAbsolutePath(ini))
        return ini;
    return QDir::cleanPath(QFileInfo(file().percorso()).absolutePath() + QLatin1Char('/') + ini);
}

QDate MenuClientFile::DataLavoro() {
    const QString testo = menu(QStringLiteral("DataLavoro")).trimmed();
    if (testo.isEmpty())
        return QDate::currentDate();
    // "2024-03-05" and "05/03/2024" both give 5 March 2024. Only a blank entry means today; other
    // unreadable text raises.
    QDate d = QDate::fromString(testo, Qt::ISODate);
    if (!d.isValid())
        d = QDate::fromString(testo, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        throw ErroreEsecuzione(NumeriErrore::TipoNonCorrispondente,
                               QStringLiteral("Data di lavoro non valida nel file dei parametri del menu: ") + testo,
                               QStringLiteral("MenuClient.DataLavoro"));
    return d;
}

QString MenuClientFile::NomeUtente() {
    const QString nome = menu(QStringLiteral("NomeUtente")).trimmed();
    return nome.isEmpty() ? UtenteDiSistema() : nome;
}

QString MenuClientFile::NomeTerminale() {
    return QSysInfo::machineHostName();
}

void MenuClientFile::RestituisciFuoco(const QString& destinatario) {
    file(); // there is no menu window to activate: only the link must still be there
}

void MenuClientFile::RilasciaChiaveSec(const QString& chiave) {
    file(); // no key is held per window by an in-process menu
}

// m_risUltPrgLanc doubles as the success flag: empty means started. State 3 says that the process
// was created, not that it is still running.
bool MenuClientFile::avvia(const QString& tag, const QStringList& argomenti) {
    const QString programma = file().Leggi(kSezProgrammi, tag).value_or(QString()).trimmed();
    qint64 pid = 0;
    if (programma.isEmpty())
        m_risUltPrgLanc = QStringLiteral("Nessun programma configurato per ") + tag;
    else if (!QProcess::startDetached(programma, argomenti, QString(), &pid))
        m_risUltPrgLanc = QStringLiteral("Impossibile avviare il programma ") + programma;
    else
        m_risUltPrgLanc.clear();
    m_ultimoStato = m_risUltPrgLanc.isEmpty() ? 3 : 2;
    m_statoAvvio.insert(tag.toLower(), m_ultimoStato);
    // A failed start leaves the pid of an earlier one in place, so a program still running under
    // this key continues to be recognised.
    if (m_risUltPrgLanc.isEmpty())
        m_pid.insert(tag.toLower(), pid);
    return m_risUltPrgLanc.isEmpty();
}

void MenuClientFile::RichiediLancio(const QString& chiave, const QString& chiaveSec, const QString& parametro) {
    // An unknown key yields pid 0, which counts as not running. When the program is alive the new
    // secondary key and parameter are not passed on, and the recorded state does not change.
    if (ProcessoVivo(m_pid.value(chiave.toLower())))
        return; // already running: a program of another process cannot be brought forward from here
    // Key "PrnDoc" with secondary key "12" gives /P "PrnDoc 12"; trimming drops the space when the
    // secondary key is empty. LancioDaArgomenti reads /LC and /LP back in a program that uses it.
    QStringList argomenti{QStringLiteral("/M"),  file().percorso(),
                          QStringLiteral("/P"),  (chiave + QLatin1Char(' ') + chiaveSec).trimmed(),
                          QStringLiteral("/LC"), m_nome};
    if (!parametro.trimmed().isEmpty())
        argomenti << QStringLiteral("/LP") << parametro;
    if (!avvia(chiave, argomenti))
        throw ErroreEsecuzione(NumeriErroreMenu::MenuNonInEsecuzione, m_risUltPrgLanc,
                               QStringLiteral("MenuClient.RichiediLancio"));
}

QVariant MenuClientFile::ValoreMenu(const QString& nome, int tipo) {
    const QString inEsecuzione = QStringLiteral("menuprginesec|");
    if (nome.startsWith(inEsecuzione, Qt::CaseInsensitive)) {
        // "menuprginesec|PrnDoc~3" asks about "PrnDoc": the text from "~" on is ignored. This
        // question is answered from m_pid and works without a link.
        const QString tag = nome.mid(inEsecuzione.size()).section(QLatin1Char('~'), 0, 0);
        return ProcessoVivo(m_pid.value(tag.toLower()));
    }
    const auto [sezione, chiave] = SezioneChiave(nome);
    const auto v = file().Leggi(sezione, chiave);
    // An absent entry answers an invalid QVariant, which differs from an empty string.
    return v ? QVariant(*v) : QVariant();
}

void MenuClientFile::ScriviValoreCondiviso(const QString& nome, int tipo, int flag, const QVariant& valore) {
    file();
    m_valoriInvio.insert(nome, valore);
}

void MenuClientFile::ChiudiInvioValori(const QString& destinatario, const QString& nomeInvio) {
    const QString sezione = QStringLiteral("Valori.") + nomeInvio.trimmed();
    FileIni& f = file();
    // The section is emptied first so that no value of an earlier transfer with the same name
    // survives. The loop stops at the first write that fails.
    bool scritto = f.CancellaSezione(sezione);
    for (auto i = m_valoriInvio.cbegin(); scritto && i != m_valoriInvio.cend(); ++i)
        scritto = f.Scrivi(sezione, i.key(), i.value().toString());
    // Cleared whether or not the writing succeeded, so the next transfer starts with no leftovers.
    m_valoriInvio.clear();
    const QString tag = SollevaComando(m_idMenu, QString(), QStringLiteral("keyprgprim")).toString().trimmed();
    const QString sec = SollevaComando(m_idMenu, QString(), QStringLiteral("keyprgsec")).toString().trimmed();
    // Starting the program on incomplete values is avoided: the failure is recorded as avvia would
    // record it, with state 2, and nothing is launched.
    if (!scritto) {
        m_risUltPrgLanc = QStringLiteral("Impossibile scrivere i valori per ") + tag;
        m_ultimoStato = 2;
        m_statoAvvio.insert(tag.toLower(), 2);
        return;
    }
    // Unlike RichiediLancio there is no check for a running program: each transfer starts a new
    // process, and m_pid then follows the newest.
    avvia(tag, {QStringLiteral("/M"), f.percorso(), QStringLiteral("/P"), (tag + QLatin1Char(' ') + sec).trimmed(),
                QStringLiteral("/LC"), m_nome, QStringLiteral("/LV"), nomeInvio.trimmed()});
}

QVariant MenuClientFile::LeggiValoreCondiviso(const QString& nome) {
    file();
    // This name is reserved for the outcome of the last start and hides a shared value stored
    // under it. Other values can be read only until ChiudiInvioValori clears them.
    if (nome.compare(QStringLiteral("RisUltPrgLanc"), Qt::CaseInsensitive) == 0)
        return m_risUltPrgLanc;
    return m_valoriInvio.value(nome);
}
