#pragma once

#include "FrameworkFinestre.h"
#include "GestPaginaScheda.h"

// The header window's page controller as the window framework and the window keys reach it
// (util::ControllerFinestra), so that the window answers ogCtrlSch with the controller itself.
namespace quote_header {

class PaginaSchedaTestata : public GestPaginaScheda, public util::ControllerFinestra {
public:
    void ovScriviPar(const QString& nome, const QVariant& valore) override {
        GestPaginaScheda::ovScriviPar(nome, valore);
    }
    void ImpostaAbilRW(int abilRW) override { GestPaginaScheda::ImpostaAbilRW(abilRW); }
    QString TastoPremuto(int codiceTasto) override { return GestPaginaScheda::TastoPremuto(codiceTasto); }
};

} // namespace quote_header
