#pragma once

#include <QString>
#include <QVariant>

// Where a long run shows how far it has gone, as the services that show nothing report it: the window's progress
// component (GestAvanzamento) answers behind it. This one shows nothing.
class Avanzamento {
public:
    virtual ~Avanzamento() = default;

    // Starts a run of `plMassimo` steps from `plMinimo`; the message is `psTesto`, or `psTitolo` when that is blank.
    virtual void AvviaAvanzamento(long plMassimo, const QString& psTitolo, long plMinimo = 0, bool pbContatori = true,
                                  bool pbBarra = true, int piDimCarattere = 24, const QString& psTesto = QString(),
                                  int piAllineamento = 2, bool pbProcessaEventi = true) {}
    // Step `plFatti` done; `pvMassimo`, when given, is the new number of steps.
    virtual void AvanzaAvanzamento(long plFatti, const QVariant& pvMassimo = QVariant(), bool pbProcessaEventi = true) {
    }
    // Ends the run.
    virtual void ChiudiAvanzamento(bool pbNascondi = true) {}
};
