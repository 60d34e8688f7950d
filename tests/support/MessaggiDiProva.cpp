/*
 * Substitutes the program's message dialog and the system dialogs so that tests run without a
 * user. Both substitutes pass their message texts to Mostrato, so one queue supplies the answers
 * and one list keeps the order across the two kinds. They hold a reference to the MessaggiDiProva
 * that installed them, which therefore has to stay alive while they are in place.
 */
#include "MessaggiDiProva.h"

#include <gtest/gtest.h>
#include <utility>

#include "Dialoghi.h"

class MessaggiDiProva::Finestra final : public shell::FinestraMessaggi {
public:
    explicit Finestra(MessaggiDiProva& registro) : m_registro(registro) {}

    int msgCom(const QString& psLabel, const QString&, const QVariant&, const QVariant&, const QVariant&, int, bool,
               int, const QVariant&, int, const QVariant&, bool) override {
        return m_registro.Mostrato(psLabel);
    }

private:
    MessaggiDiProva& m_registro;
};

// The system message box takes its answer from the same script; the other dialogs have no answer here and fail
// the test that shows them.
class MessaggiDiProva::Riquadri final : public Dialoghi {
public:
    explicit Riquadri(MessaggiDiProva& registro) : m_registro(registro) {}

    int MsgBox(const QString& testo, int, const QString&) override { return m_registro.Mostrato(testo); }
    QString InputBox(const QString& richiesta, const QString&, const QString&) override {
        // The failure is not fatal, so the code under test continues with an empty reply.
        ADD_FAILURE() << "Richiesta senza risposta prevista dal test: " << richiesta.toStdString();
        return QString();
    }
    QString ScegliFile(const RichiestaFile& richiesta) override {
        ADD_FAILURE() << "Scelta di file senza risposta prevista dal test: " << richiesta.titolo.toStdString();
        return QString();
    }
    std::optional<QFont> ScegliFont(const QFont&) override {
        ADD_FAILURE() << "Scelta del carattere senza risposta prevista dal test";
        return std::nullopt;
    }
    int EseguiModale(QDialog&, const QString& testo) override {
        ADD_FAILURE() << "Finestra senza risposta prevista dal test: " << testo.toStdString();
        return 0;
    }

private:
    MessaggiDiProva& m_registro;
};

// Members are initialised in declaration order, so the queue and the text list exist before either
// substitute is installed.
MessaggiDiProva::MessaggiDiProva()
    : m_precedente(shell::ImpostaFinestraMessaggi(std::make_unique<Finestra>(*this))),
      m_dialoghiPrima(ImpostaDialoghi(std::make_unique<Riquadri>(*this))) {}

MessaggiDiProva::~MessaggiDiProva() {
    // Nested instances must end in reverse order of creation, or an older one would put back the
    // wrong dialogs.
    ImpostaDialoghi(std::move(m_dialoghiPrima));
    shell::ImpostaFinestraMessaggi(std::move(m_precedente));
}

int MessaggiDiProva::Mostrato(const QString& testo) {
    // The text is recorded even when no answer is queued. After a single Rispondi(2), the first
    // message gets 2 and the second gets 0.
    m_testi << testo;
    if (m_risposte.empty())
        return 0;
    const int risposta = m_risposte.front();
    m_risposte.pop_front();
    return risposta;
}
