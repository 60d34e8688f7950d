#pragma once

#include "RigheRaee.h"

namespace util {
class ControllerSuRichiesta;
} // namespace util

namespace quote_rows {

// The rows window's controller as the RAEE companion rows reach it (PaginaRigheRaee): its model's stored rows, its
// position, selection and parameters. Answers nothing of a controller not made yet.
class PaginaRigheRaeeSulController final : public PaginaRigheRaee {
public:
    explicit PaginaRigheRaeeSulController(util::ControllerSuRichiesta& ctrl) : m_ctrl(ctrl) {}

    // This page when the window has its controller, nullptr once it released it (the controller made on first use).
    PaginaRigheRaee* SeDisponibile();

    int Righe() const override;
    int RigaCorrente() const override;
    void Riposiziona(bool flag, long riga) override;
    QVariant ovLeggiPar(const QString& nome) const override;
    void ovScriviPar(const QString& nome, const QVariant& valore) override;
    QList<int> RigheSelezionate() const override;
    QVariant Valore(int riga, const QString& colonna) const override;

private:
    util::ControllerSuRichiesta& m_ctrl;
};

} // namespace quote_rows
