#pragma once

#include <QVariant>
#include <QVariantList>

// The members of a record window that its page controller (GestPaginaScheda) calls back. The hooks run
// before (PersPagPri) and after (PersPagDop) each operation whose code the window enabled with
// AbilitaAggancio. Before an operation the window refuses it by setting pvRit (1, or the registered name of
// the field to point at) or by answering a value other than 0; after it pvRit carries the controller's
// outcome (empty when the operation went through) and the window's answer back (25: 4 write again, 2 give up).
// A hook may throw ErroreEsecuzione: the controller reports it and ends the operation.
class FinestraScheda {
public:
    virtual ~FinestraScheda() = default;

    virtual QVariant PersPagPri(int piOper, QVariant& pvRit, QVariantList& pvArray) = 0;
    virtual QVariant PersPagDop(int piOper, QVariant& pvRit, QVariantList& pvArray) = 0;
    // The controller closes the window ("Chiudi"). It runs inside the controller's command: the window is
    // closed, and the controller released, only once the command has returned (deleteLater, not delete).
    virtual void ChiudiFrm() = 0;
    // The controller brings the menu program forward ("Menu").
    virtual void MenuFrm() = 0;
};
