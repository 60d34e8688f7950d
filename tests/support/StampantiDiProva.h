#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <memory>

#include "SistemaStampanti.h"

// A workstation's printers given by the test: the list and the system default can change during the test
// (a printer installed after the program started). Installed for one test; the real system comes back after.
class SistemaDiProva final : public SistemaStampanti {
public:
    QList<StampanteSistema> Elenco() const override { return stampanti; }
    QString Predefinita() const override { return predefinita; }
    CartaStampante Carta(const QString& nome) const override { return carta.value(nome.toLower()); }

    QList<StampanteSistema> stampanti;
    QString predefinita;
    QMap<QString, CartaStampante> carta; // by lower-case name
};

class StampantiDiProva {
public:
    StampantiDiProva() {
        auto s = std::make_unique<SistemaDiProva>();
        m_sistema = s.get();
        m_precedente = ImpostaSistemaStampanti(std::move(s));
        stampantiProgramma().Azzera();
    }
    ~StampantiDiProva() {
        ImpostaSistemaStampanti(std::move(m_precedente));
        stampantiProgramma().Azzera();
    }
    StampantiDiProva(const StampantiDiProva&) = delete;
    StampantiDiProva& operator=(const StampantiDiProva&) = delete;

    // A printer with a CUPS-like driver and port.
    void Aggiungi(const QString& nome, const QString& driver = QStringLiteral("Generic PCL"),
                  const QString& porta = QString()) {
        m_sistema->stampanti << StampanteSistema{nome, porta.isNull() ? QStringLiteral("cups:") + nome : porta, driver};
    }
    void Predefinita(const QString& nome) { m_sistema->predefinita = nome; }
    // The paper a printer's driver reports.
    void Carta(const QString& nome, const CartaStampante& carta) { m_sistema->carta.insert(nome.toLower(), carta); }
    SistemaDiProva& sistema() { return *m_sistema; }

private:
    SistemaDiProva* m_sistema;
    std::unique_ptr<SistemaStampanti> m_precedente;
};
