#pragma once

#include <limits>

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <gtest/gtest.h>

#include "DialoghiScriptati.h"
#include "StatoProgramma.h"

// Drives one window in a test as a user would: opens it through the window registry with its launch members,
// shows it on the offscreen screen, presses toolbar words and keys, types into fields with the focus going in
// and out, answers its dialogs from a script and saves pictures of it. A step that cannot be done (no maker,
// a failed load, a control or toolbar word missing or disabled) fails the test with a readable reason.
// When the driver goes, the window is unloaded and the program-wide state reset (AzzeraStatoProgramma).
class PilotaFinestra {
public:
    // What the launcher writes into a window before its load (shell::FinestraLanciabile's members).
    struct Lancio {
        QString osKeySec;
        QString osKeyLancia;
        QString osKeySecLancia;
        QString osParamLancia;
        QVariant osParam;
    };

    PilotaFinestra();
    ~PilotaFinestra();
    PilotaFinestra(const PilotaFinestra&) = delete;
    PilotaFinestra& operator=(const PilotaFinestra&) = delete;

    // Makes the window with the registry's maker for `nome`, writes the launch members, registers and loads
    // it, then shows and activates it. Answers the window; nullptr (test failed) when there is no maker or
    // the load does not end with oiLoadOk 1.
    QWidget* Apri(const QString& nome, const Lancio& lancio = Lancio());
    // Takes a window the test made itself (a dialog, a window without a launch contract) and shows it.
    QWidget* Usa(QWidget* finestra);
    QWidget* finestra() const { return m_finestra; }

    // The window's child of that object name (any case); nullptr (test failed) when missing.
    QWidget* Controllo(const QString& nome) const;
    template <typename T> T* Controllo(const QString& nome) const {
        auto* c = qobject_cast<T*>(Controllo(nome));
        if (!c)
            ADD_FAILURE() << "Il controllo " << nome.toStdString() << " non e' del tipo atteso";
        return c;
    }

    // Presses the toolbar button whose key is `parola` (a QAction of one of the window's toolbars, by
    // object name, any case); without such a button the word goes to the window's ButtonComando. A disabled
    // button, or neither, fails the test. Answers true when pressed.
    bool Premi(const QString& parola);
    // A key (Qt key code and modifiers) pressed on the focused control, or on the window when none has focus.
    void Tasto(int tasto, Qt::KeyboardModifiers modificatori = Qt::NoModifier);
    // Gives the control the focus (its focus-in runs), replaces its text by typing `testo` key by key and, when
    // `esci`, leaves it with Tab (its focus-out and checks run).
    void Scrivi(const QString& controllo, const QString& testo, bool esci = true);
    // Gives the control the focus.
    void Fuoco(const QString& controllo);
    // Clicks a button (or any control) with the left mouse button.
    void Clicca(const QString& controllo);

    // The scripted dialogs of this test: queue answers before the step that shows them.
    DialoghiScriptati& Dialoghi() { return *m_dialoghi; }

    // Saves the window's picture (grab()) as `nome`.png in CartellaSchermate(); answers the file's path, empty
    // (test failed) when it cannot be written.
    QString Fotografa(const QString& nome);

    // Lets the queued events run (timers at zero, deferred deletes).
    static void Attendi(int millisecondi = 0);
    // Lets the events run until the single-shot timers of that window have fired (at most two seconds): the
    // deferred end of a command, however busy the machine.
    // With intervalloMassimo, only the timers of that interval or shorter are waited for.
    static void AttendiTimer(const QObject* finestra, int intervalloMassimo = std::numeric_limits<int>::max());

private:
    void mostra();

    QPointer<QWidget> m_finestra;
    DialoghiDiProva m_dialoghi;
};

// Where the pictures go: the build folder's "schermate" (QUOTIX_SCHERMATE in the environment overrides it);
// made when missing.
QString CartellaSchermate();

// Saves the pictures of `finestra` resized to each of `misure`, as <nome>_<width>x<height>_<motore>.png in
// CartellaSchermate() (a failed save fails the test), and gives the window back its size.
void FotografaAlleMisure(QWidget& finestra, const QString& nome, const QString& motore, const QList<QSize>& misure);
