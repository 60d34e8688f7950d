#pragma once

#include <QString>
#include <QVariant>

// Members of the program's windows that the shell calls by name. A window implements the interfaces of the
// members it has; the shell finds them with dynamic_cast. An optional member answers false when absent.
namespace shell {

// Launch contract of a window opened by ApriMaschera: the five members are written before the load, the
// load runs, and oiLoadOk tells how it went.
class FinestraLanciabile {
public:
    virtual ~FinestraLanciabile() = default;

    QString osKeySec;        // the window's own key at the menu
    QString osKeyLancia;     // key of the launching program; blank = launched by the menu
    QString osKeySecLancia;  // the launcher's secondary key
    QString osParamLancia;   // the launcher's parameter
    QVariant osParam;        // the menu's launch parameter text

    // Loads the window (its Form_Load), after the five members were written.
    virtual void Carica() = 0;
    // 1 when the load completed, -1 from its start and after a failed load.
    virtual int oiLoadOk() const = 0;
    // Run when the open window is activated again with a launcher key. Answers false when the window lacks it.
    virtual bool AttivatoDaAltri() { return false; }
};

// A help window (caption "Aiuto"), closed by the closing sequence after every other window.
class FinestraAiuto {
public:
    virtual ~FinestraAiuto() = default;
    // Closes the help window.
    virtual void ChiudiAiuto() = 0;
};

// A window asked to let the menu switch to it (menu command "preppassaa").
class FinestraPassaA {
public:
    virtual ~FinestraPassaA() = default;
    virtual void PassaA() = 0;
};

// A window with a command entry taking toolbar and page words.
class FinestraComandi {
public:
    virtual ~FinestraComandi() = default;
    virtual void ButtonComando(const QString& psKey) = 0;
};

// The quote header window as the shell sees it.
class FinestraTestata {
public:
    virtual ~FinestraTestata() = default;
    // The child window open over the header: -1 none, 1 the rows window, 2 the expenses window.
    virtual int oiInDett() const = 0;
};

// The quote rows window as the shell sees it.
class FinestraRighe {
public:
    virtual ~FinestraRighe() = default;
    // The level window open over the rows: 1 the level-row list, 2 the level matrix, other values none.
    virtual int oiInDeLiv() const = 0;
};

} // namespace shell

class QWidget;

namespace shell {

// The lookup component's shared window, as the window opener uses it.
class FinestraRicerca {
public:
    virtual ~FinestraRicerca() = default;
    // The window the lookup list is serving; nullptr when none.
    virtual QWidget* ofrmAttiva() const = 0;
    // Hides the lookup window.
    virtual void HideFrm() = 0;
};

} // namespace shell
