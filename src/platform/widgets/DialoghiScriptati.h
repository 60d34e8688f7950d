#pragma once

#include "Dialoghi.h"

#include <QList>
#include <QStringList>
#include <deque>
#include <functional>

// Dialogs answered from a script: each dialog shown takes the next answer of the queue and is recorded.
// A dialog shown with the queue empty is answered 0 / empty / cancelled and counted in senzaRisposta().
class DialoghiScriptati : public Dialoghi {
public:
    // Drives a modal window through its controls and answers its result.
    using Azione = std::function<int(QDialog&)>;

    struct Mostrato {
        QString tipo; // "MsgBox", "InputBox", "File", "Font", "Modale"
        QString testo;
        QString titolo;
        int stile = 0;
    };

    void Rispondi(int numero);
    void RispondiTesto(const QString& testo);
    // A file dialog's answer: the path and the filter entry left chosen (1 for the first).
    void RispondiFile(const QString& percorso, int filtro);
    void RispondiFont(std::optional<QFont> font);
    // A modal window's answer, or a file dialog's: the action gets the program's own file dialog, unrun, and
    // answers its result (QDialog::Accepted with the file selected in it).
    void RispondiCon(Azione azione);
    // A message box's answer, given after `mentreAperta` ran: what happens while the box is open (a real box takes
    // the focus from the window that asked, whose focused control is left).
    void RispondiDopo(int numero, std::function<void()> mentreAperta);

    const QList<Mostrato>& mostrati() const { return m_mostrati; }
    QStringList testi() const;
    int senzaRisposta() const { return m_senzaRisposta; }
    bool codaVuota() const { return m_coda.empty(); }
    void Azzera();

    int MsgBox(const QString& testo, int stile, const QString& titolo) override;
    QString InputBox(const QString& richiesta, const QString& titolo, const QString& predefinito) override;
    QString ScegliFile(const RichiestaFile& richiesta) override;
    std::optional<QFont> ScegliFont(const QFont& iniziale) override;
    int EseguiModale(QDialog& finestra, const QString& testo) override;

private:
    struct Risposta {
        int numero = 0;
        QString testo;
        std::optional<QFont> font;
        Azione azione;
        std::function<void()> mentreAperta;
    };
    bool prossima(Risposta& r);

    std::deque<Risposta> m_coda;
    QList<Mostrato> m_mostrati;
    int m_senzaRisposta = 0;
};

// Installs scripted dialogs for one test and puts back the ones it found when it ends.
class DialoghiDiProva {
public:
    DialoghiDiProva();
    ~DialoghiDiProva();
    DialoghiDiProva(const DialoghiDiProva&) = delete;
    DialoghiDiProva& operator=(const DialoghiDiProva&) = delete;

    DialoghiScriptati* operator->() { return m_dialoghi; }
    DialoghiScriptati& operator*() { return *m_dialoghi; }

private:
    DialoghiScriptati* m_dialoghi;
    std::unique_ptr<Dialoghi> m_precedenti;
};
