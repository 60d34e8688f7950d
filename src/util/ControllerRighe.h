#pragma once

#include "FrameworkFinestre.h"
#include "GestPaginaRighe.h"

namespace util {

// The rows controller as the window framework and the window keys reach it: a rows window answers
// ogCtrlRig() with one of these over its GestPaginaRighe.
class ControllerRighe : public ControllerFinestra {
public:
    explicit ControllerRighe(GestPaginaRighe& controller) : m_controller(controller) {}

    void ovScriviPar(const QString& nome, const QVariant& valore) override { m_controller.ovScriviPar(nome, valore); }
    void ImpostaAbilRW(int abilRW) override { m_controller.ModoRighe(abilRW); }
    void RecCorrSuTot(QString& corrente, QString& totale) override { m_controller.RecCorrSuTot(corrente, totale); }
    QString TastoPremuto(int codiceTasto) override { return m_controller.TastoPremuto(codiceTasto); }

private:
    GestPaginaRighe& m_controller;
};

} // namespace util
