#pragma once

#include <QString>
#include <utility>

#include "ContestoRighe.h"
#include "ContrattiFinestre.h"
#include "DuplicazionePreventivo.h"

namespace quote_header {

class CaricamentoCliente;
struct AspettoTestata;

// What the rows window and the hand-over to it read of the header's form, and what the header keeps for the rows
// window between two openings: the row chosen in the grid and the window's size and place.
class TestataPerRighe {
public:
    TestataPerRighe(AspettoTestata& ui, CaricamentoCliente& cliente) : m_ui(ui), m_cliente(cliente) {}

    // The quote shown, its key read as the working copy reads it.
    ChiavePreventivo ChiaveMostrata() const;
    // The same key as the save's steps read it: a value out of range throws the conversion's error.
    std::pair<qint16, qint32> ChiaveControllata() const;
    // A box's text; empty for a box the form lacks.
    QString Testo(int campo) const;
    // What the header shows of the quote beyond its model, as its boxes show it.
    TestiTestataRighe TestiPerRighe() const;

    // The customer's zone and its discount, read by the rows' price search.
    void ImpostaScontoZona(const QString& zona, double sconto, double scontoLire);
    double ScontoZona(bool lire) const;

    long olPosDett = -1; // row the rows window selects when it opens; -1 none
    // The rows window's size and place (INI "PreDettLarg", "PreDettAlt"); zeros: its own.
    DimensioniFinestra dimensioni;

private:
    AspettoTestata& m_ui;
    CaricamentoCliente& m_cliente;
};

} // namespace quote_header
