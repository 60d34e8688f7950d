#pragma once

#include "FrameworkFinestre.h"
#include "GestElenco.h"
#include "GestPaginaLista.h"

// The list engines as the window framework and the window keys reach them (util::ControllerFinestra), so that
// a list window answers ogCtrlEle and ogLisPag with the engines themselves.
namespace lists {

class ElencoLista : public GestElenco, public util::ControllerFinestra {
public:
    using GestElenco::GestElenco;
    void ovScriviPar(const QString& nome, const QVariant& valore) override { GestElenco::ovScriviPar(nome, valore); }
    QString TastoPremuto(int codiceTasto) override { return GestElenco::TastoPremuto(codiceTasto); }
};

class PaginaListaLista : public GestPaginaLista, public util::ControllerFinestra {
public:
    using GestPaginaLista::GestPaginaLista;
    void ovScriviPar(const QString& nome, const QVariant& valore) override {
        GestPaginaLista::ovScriviPar(nome, valore);
    }
    QString TastoPremuto(int codiceTasto) override { return GestPaginaLista::TastoPremuto(codiceTasto); }
};

} // namespace lists
