#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// One printer of the workstation: its queue name, its driver and its port. On Linux the port of a CUPS queue
// is "cups:" followed by the queue name.
struct StampanteSistema {
    QString DeviceName;
    QString Port;
    QString Driver;
    bool Vuota() const { return DeviceName.isEmpty(); }
};

// What a printer's driver reports of its paper: the bins and the paper sizes by the driver's numbers (the
// Windows codes: bin 1 upper, 7 automatic...; size 9 A4, 8 A3...) and their names, and the size it is set to now
// (-1 unknown). A list the driver cannot give is absent; numbers and names can differ in count (a faulty driver).
struct CartaStampante {
    std::optional<QList<int>> cassetti;
    std::optional<QStringList> nomiCassetti;
    std::optional<QList<int>> formati;
    std::optional<QStringList> nomiFormati;
    int formatoAttuale = -1;
};

// The workstation's printers as the operating system knows them now (CUPS through QPrinterInfo). Tests
// install a scripted one.
class SistemaStampanti {
public:
    virtual ~SistemaStampanti() = default;
    // The printers installed now, in the system's order.
    virtual QList<StampanteSistema> Elenco() const = 0;
    // The system's default printer; blank when there is none.
    virtual QString Predefinita() const = 0;
    // The paper the printer of that name offers (names without regard to case); nothing for an unknown printer.
    virtual CartaStampante Carta(const QString& nome) const = 0;
};

// The system in use (CUPS unless a test installed another); installing answers the one before.
SistemaStampanti& sistemaStampanti();
std::unique_ptr<SistemaStampanti> ImpostaSistemaStampanti(std::unique_ptr<SistemaStampanti> nuovo);

// The printers as the program's prints see them:
// - `Printers`, the printers installed when the program first asked (later installations are not in it);
// - the program's default printer, read as "name,driver,port" (",,," when none): the system's default until the
//   program chooses one of its own with ScriviDevice. The system's own setting is never rewritten;
// - the current printer `Printer`, where prints on a printer go: it follows the program's default printer until
//   the program assigns it, and stays on what it is assigned afterwards.
// Names compare without regard to case.
class StampantiProgramma {
public:
    const QList<StampanteSistema>& Printers();

    // The default printer as "name,driver,port"; ",,," when there is none.
    QString LeggiDevice() const;
    // Makes the printer the program's default printer (for this run only).
    void ScriviDevice(const QString& nome, const QString& driver, const QString& porta);
    // The program's own default as ScriviDevice wrote it (empty: the system's default is in use), and the
    // way to put such a state back.
    QString DevicePropria() const { return m_predefinitaPropria; }
    void ImpostaDevicePropria(const QString& device) { m_predefinitaPropria = device; }
    // "driver,port,15,45" of an installed printer (installed now, not only at start); empty when it is not installed.
    QString LeggiPrinterPorts(const QString& nome) const;
    // The names of the printers installed now.
    QStringList NomiPrinterPorts() const;

    // The current printer: the one assigned, else the default printer as installed now; empty when none.
    StampanteSistema Printer() const;
    void ImpostaPrinter(const StampanteSistema& stampante);
    bool PrinterAssegnata() const { return m_assegnata; }

    // Forgets the list taken at start, the assignment and the program's default (tests, a new run).
    void Azzera();

private:
    QString NomePredefinita() const;
    StampanteSistema Cerca(const QString& nome) const;

    QList<StampanteSistema> m_printers;
    bool m_letti = false;
    StampanteSistema m_printer;
    bool m_assegnata = false;
    QString m_predefinitaPropria; // "name,driver,port" written by the program; empty: the system's
};

// The program's one instance.
StampantiProgramma& stampantiProgramma();
