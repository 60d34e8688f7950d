#include "MessaggiDiProva.h"

#include <utility>

class MessaggiDiProva::Finestra final : public shell::FinestraMessaggi {
public:
    explicit Finestra(MessaggiDiProva& registro) : m_registro(registro) {}

    int msgCom(const QString& psLabel, const QString&, const QVariant&, const QVariant&, const QVariant&, int, bool,
               int, const QVariant&, int, const QVariant&, bool) override {
        m_registro.m_testi << psLabel;
        if (m_registro.m_risposte.empty())
            return 0;
        const int risposta = m_registro.m_risposte.front();
        m_registro.m_risposte.pop_front();
        return risposta;
    }

private:
    MessaggiDiProva& m_registro;
};

MessaggiDiProva::MessaggiDiProva() : m_precedente(shell::ImpostaFinestraMessaggi(std::make_unique<Finestra>(*this))) {}

MessaggiDiProva::~MessaggiDiProva() {
    shell::ImpostaFinestraMessaggi(std::move(m_precedente));
}
