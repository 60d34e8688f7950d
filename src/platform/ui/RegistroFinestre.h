#pragma once

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <functional>

// The program's loaded windows in load order (position 0 is the main window), looked up by object name without
// regard to case, and the makers of the windows opened by name: the shell's and the print windows.
class RegistroFinestre {
public:
    using Fabbrica = std::function<QWidget*()>;

    // Adds a window as the last loaded one; a window destroyed later leaves by itself.
    void Registra(QWidget* finestra);
    // Unloads a window: closes it (its close handler may refuse: answers false, nothing changes), takes it out
    // and deletes it once control is back in the event loop. A window not registered is only closed.
    bool Scarica(QWidget* finestra);

    // Number of loaded windows.
    int Conta() const;
    // The window at a position, nullptr out of range.
    QWidget* Finestra(int posizione) const;
    // Every loaded window, first loaded first.
    QList<QWidget*> Finestre() const;
    // Position of the first window with this name (and, when given, a caption containing `pvTitolo`), -1 when none.
    int IndiceForm(const QString& nome, const QVariant& pvTitolo = QVariant()) const;
    // True when a window of this name is loaded.
    bool FormCaricata(const QString& nome) const;

    // The maker of the window `nome` (any case); a maker answers a new, not yet loaded window.
    void ImpostaFabbrica(const QString& nome, Fabbrica fabbrica);
    // A new window of that name, nullptr when no maker is known.
    QWidget* Crea(const QString& nome) const;
    // True when a maker is known for the window `nome` (any case).
    bool EsisteFabbrica(const QString& nome) const;

    // Forgets every window and maker (tests).
    void Azzera();

private:
    void Pulisci() const;

    mutable QList<QPointer<QWidget>> m_finestre;
    QMap<QString, Fabbrica> m_fabbriche; // by lower-case name
};

// The program's registry.
RegistroFinestre& finestre();

// The shell opens and closes the windows: its code names the registry as its own.
namespace shell {
using ::finestre;
using ::RegistroFinestre;
} // namespace shell
