/*
 * Provides fake windows that count the calls made on them and can be told to refuse a close or to
 * fail a load. An accepted close appends the window's object name to one list, so a test can read
 * the unload order from it. That list outlives the windows and the single test, so it has to be
 * cleared before each use.
 */
#pragma once

#include <QCloseEvent>
#include <QStringList>
#include <QWidget>

#include "InterfacceFinestre.h"
#include "RegistroFinestre.h"

// Small windows implementing the shell's window interfaces, with a shared log of the windows unloaded.
namespace prova {

inline QStringList& scaricate() {
    static QStringList elenco;
    return elenco;
}

class Finestra : public QWidget,
                 public shell::FinestraLanciabile,
                 public shell::FinestraTestata,
                 public shell::FinestraLivelliAperti,
                 public shell::FinestraPassaA {
public:
    explicit Finestra(const QString& nome, const QString& titolo = QString()) {
        setObjectName(nome);
        setWindowTitle(titolo.isEmpty() ? nome : titolo);
    }
    void Carica() override {
        ++caricamenti;
        // The flag is read here, so it must be set before Carica runs; -1 means failed or not
        // loaded yet.
        m_loadOk = caricamentoRiesce ? 1 : -1;
    }
    int oiLoadOk() const override { return m_loadOk; }
    bool AttivatoDaAltri() override {
        ++attivazioni;
        return true;
    }
    int oiInDett() const override { return inDett; }
    int oiInDeLiv() const override { return inDeLiv; }
    void PassaA() override { ++passaA; }

    bool rifiuta = false;
    bool caricamentoRiesce = true;
    int inDett = -1;
    int inDeLiv = -1;
    int caricamenti = 0;
    int attivazioni = 0;
    int passaA = 0;

protected:
    void closeEvent(QCloseEvent* e) override {
        // A refused close returns before the log is touched, so the list holds accepted closes
        // only.
        if (rifiuta) {
            e->ignore();
            return;
        }
        scaricate() << objectName();
        e->accept();
    }

private:
    int m_loadOk = -1;
};

// A help window: captioned "Aiuto", closed only through ChiudiAiuto.
class Aiuto : public QWidget, public shell::FinestraAiuto {
public:
    explicit Aiuto(const QString& nome) {
        setObjectName(nome);
        setWindowTitle(QStringLiteral("Aiuto"));
    }
    void ChiudiAiuto() override {
        if (!resta)
            shell::finestre().Scarica(this);
    }
    bool resta = false;

protected:
    void closeEvent(QCloseEvent* e) override {
        scaricate() << objectName();
        e->accept();
    }
};

} // namespace prova
