#pragma once

#include <QWidget>

#include "UtilGenerali.h"

class QLabel;
class QLineEdit;

namespace shell {

// The connection window: shown while the databases are opened and the first data window loads, with the
// program's title, version and a database symbol. One shared instance, loaded on demand and registered
// among the program's windows; unloading it releases the instance, so the next use loads a fresh one.
class frmConn : public QWidget, public TrattieneProgramma {
    Q_OBJECT

public:
    // The shared instance, loaded (hidden, centred on the screen) when there is none.
    static frmConn* Carica();
    // The shared instance, nullptr when not loaded.
    static frmConn* Istanza();
    // Unloads the shared instance, when there is one.
    static void Scarica();

    // Shows the window without waiting, with `caption` as its caption, and paints it at once.
    void MostraConTitolo(const QString& caption);

    // A status window never keeps the program from closing.
    bool TrattieneIlProgramma() const override { return false; }

    // Controls, by their design names.
    QLineEdit* txtNomeDb = nullptr;
    QLabel* imgLogo = nullptr;
    QLabel* labTitolo = nullptr;
    QLabel* labVersione = nullptr;
    QLabel* LabDataVer = nullptr;
    QLabel* imgAccess = nullptr;

private:
    explicit frmConn(QWidget* parent = nullptr);
    // Form_Load: centred on the screen.
    void Centra();
};

} // namespace shell
