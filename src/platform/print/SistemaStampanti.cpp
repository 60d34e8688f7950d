/*
 * Answers which printers exist, which is the default and what paper and bins one offers, and keeps
 * the program's own choice on top. SistemaCups asks Qt and the lpoptions command; it sits behind a
 * replaceable instance reached through sistemaStampanti(). StampantiProgramma caches the list for
 * Printers(), whereas its searches by name ask the system again. Its own default, held as
 * "name,driver,port" text, wins over the system's until Azzera clears it.
 */
#include "SistemaStampanti.h"

#include <QPageSize>
#include <QProcess>
#include <QPrinterInfo>

namespace {

class SistemaCups final : public SistemaStampanti {
public:
    QList<StampanteSistema> Elenco() const override {
        QList<StampanteSistema> elenco;
        for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) {
            StampanteSistema s;
            s.DeviceName = info.printerName();
            // The prefix marks a queue name; the raw fixed-length print strips it before calling
            // lp.
            s.Port = QStringLiteral("cups:") + info.printerName();
            s.Driver = info.makeAndModel().trimmed().isEmpty() ? QStringLiteral("CUPS") : info.makeAndModel();
            elenco << s;
        }
        return elenco;
    }
    QString Predefinita() const override { return QPrinterInfo::defaultPrinterName(); }
    CartaStampante Carta(const QString& nome) const override {
        CartaStampante carta;
        const QPrinterInfo info = QPrinterInfo::printerInfo(nome);
        if (info.isNull())
            return carta;
        // The two lists run in parallel: entry n of one names entry n of the other, so a skipped
        // size must be left out of both.
        QList<int> formati;
        QStringList nomi;
        for (const QPageSize& p : info.supportedPageSizes()) {
            // Sizes without a Windows code cannot be handed to the print engine's paper number.
            if (p.windowsId() <= 0)
                continue;
            formati << p.windowsId();
            nomi << p.name();
        }
        carta.formati = formati;
        carta.nomiFormati = nomi;
        carta.formatoAttuale = info.defaultPageSize().isValid() ? info.defaultPageSize().windowsId() : -1;
        // CUPS tells the bins as the queue's "InputSlot" option; the name goes as one argument, never through a shell.
        QList<int> cassetti;
        QStringList nomiCassetti;
        QProcess lpoptions;
        lpoptions.start(QStringLiteral("lpoptions"), {QStringLiteral("-p"), info.printerName(), QStringLiteral("-l")});
        // A command that cannot start, takes over 5 seconds or fails leaves the bins unset, but
        // the paper sizes found above are still handed back.
        if (!lpoptions.waitForFinished(5000) || lpoptions.exitCode() != 0)
            return carta;
        for (const QString& riga : QString::fromLocal8Bit(lpoptions.readAllStandardOutput()).split(QLatin1Char('\n'))) {
            if (!riga.startsWith(QLatin1String("InputSlot/")))
                continue;
            int proprio = 256; // the numbers of bins without a Windows code
            // A line such as "InputSlot/Source: Auto *Tray1 Rear" yields Auto, Tray1 and Rear with
            // the numbers 7, 1 and 256; the asterisk marks the current choice and must go, or the
            // name would not match.
            for (QString voce : riga.section(QLatin1Char(':'), 1).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                voce.remove(QLatin1Char('*'));
                const int n = NumeroCassetto(voce);
                cassetti << (n > 0 ? n : proprio++);
                nomiCassetti << voce;
            }
        }
        carta.cassetti = cassetti;
        carta.nomiCassetti = nomiCassetti;
        return carta;
    }

private:
    // The Windows bin number of a CUPS input slot of a common name; 0 for the others.
    static int NumeroCassetto(const QString& slot) {
        static const QList<std::pair<const char*, int>> noti = {
            {"upper", 1},      {"tray1", 1},   {"lower", 2},          {"tray2", 2},     {"middle", 3},
            {"tray3", 3},      {"manual", 4},  {"manualfeed", 4},     {"envelope", 5},  {"auto", 7},
            {"autoselect", 7}, {"tractor", 8}, {"largecapacity", 11}, {"cassette", 14}, {"formsource", 15}};
        for (const auto& [nome, numero] : noti)
            if (slot.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0)
                return numero;
        return 0;
    }
};

// Held in a function so that it is built on first use, whatever the order in which other statics
// start.
std::unique_ptr<SistemaStampanti>& sistema() {
    static std::unique_ptr<SistemaStampanti> s = std::make_unique<SistemaCups>();
    return s;
}

bool Uguali(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

SistemaStampanti& sistemaStampanti() {
    return *sistema();
}

// Null brings the CUPS system back. The caller receives the previous one, to restore it later or
// let it go; references taken earlier from sistemaStampanti() live only as long as that object.
std::unique_ptr<SistemaStampanti> ImpostaSistemaStampanti(std::unique_ptr<SistemaStampanti> nuovo) {
    auto prima = std::move(sistema());
    sistema() = nuovo ? std::move(nuovo) : std::make_unique<SistemaCups>();
    return prima;
}

// An empty answer is cached too, since m_letti and not the list's size tells whether the system
// was asked; Azzera forces a new reading.
const QList<StampanteSistema>& StampantiProgramma::Printers() {
    if (!m_letti) {
        m_printers = sistemaStampanti().Elenco();
        m_letti = true;
    }
    return m_printers;
}

QString StampantiProgramma::NomePredefinita() const {
    if (!m_predefinitaPropria.isEmpty())
        return m_predefinitaPropria.section(QLatin1Char(','), 0, 0);
    return sistemaStampanti().Predefinita();
}

StampanteSistema StampantiProgramma::Cerca(const QString& nome) const {
    if (nome.trimmed().isEmpty())
        return {};
    for (const StampanteSistema& s : sistemaStampanti().Elenco())
        if (Uguali(s.DeviceName, nome))
            return s;
    return {};
}

// With no choice of its own the program reports the system's default, for instance
// "Ufficio,CUPS,cups:Ufficio"; with no default either, only the commas remain.
QString StampantiProgramma::LeggiDevice() const {
    if (!m_predefinitaPropria.isEmpty())
        return m_predefinitaPropria;
    const QString nome = sistemaStampanti().Predefinita();
    if (nome.trimmed().isEmpty())
        return QStringLiteral(",,,");
    const StampanteSistema s = Cerca(nome);
    return nome + QLatin1Char(',') + s.Driver + QLatin1Char(',') + s.Port;
}

void StampantiProgramma::ScriviDevice(const QString& nome, const QString& driver, const QString& porta) {
    m_predefinitaPropria = nome + QLatin1Char(',') + driver + QLatin1Char(',') + porta;
}

QString StampantiProgramma::LeggiPrinterPorts(const QString& nome) const {
    const StampanteSistema s = Cerca(nome);
    if (s.Vuota())
        return QString();
    // The profile's form: driver, port and the two timeouts the port fields are followed by.
    return s.Driver + QLatin1Char(',') + s.Port + QStringLiteral(",15,45");
}

QStringList StampantiProgramma::NomiPrinterPorts() const {
    QStringList nomi;
    for (const StampanteSistema& s : sistemaStampanti().Elenco())
        nomi << s.DeviceName;
    return nomi;
}

StampanteSistema StampantiProgramma::Printer() const {
    // An assigned printer is returned as given, without asking whether the system still lists it.
    if (m_assegnata)
        return m_printer;
    const QString nome = NomePredefinita();
    StampanteSistema s = Cerca(nome);
    // A default chosen by the program may be absent from the system's list; its parts are then
    // rebuilt from the stored text, the port being all that follows the second comma.
    if (s.Vuota() && !nome.trimmed().isEmpty() && !m_predefinitaPropria.isEmpty()) {
        s.DeviceName = nome;
        s.Driver = m_predefinitaPropria.section(QLatin1Char(','), 1, 1);
        s.Port = m_predefinitaPropria.section(QLatin1Char(','), 2);
    }
    return s;
}

void StampantiProgramma::ImpostaPrinter(const StampanteSistema& stampante) {
    m_printer = stampante;
    m_assegnata = true;
}

void StampantiProgramma::Azzera() {
    m_printers.clear();
    m_letti = false;
    m_printer = {};
    m_assegnata = false;
    m_predefinitaPropria.clear();
}

StampantiProgramma& stampantiProgramma() {
    static StampantiProgramma s;
    return s;
}
