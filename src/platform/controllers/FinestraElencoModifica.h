#pragma once

#include <QVariant>

// The grid events of a list window whose grid list engine (GestElenco) is in its edit mode. The engine calls them
// while the user edits the grid; a window whose list is only read does not implement them.
class FinestraElencoModifica {
public:
    virtual ~FinestraElencoModifica() = default;
    // A cell of column `piColIndex` received a new value (the grid already shows it; `vecchio` is the value before).
    // False refuses it: the cell keeps the typed value and stays in edit.
    virtual bool PrimaAggiornaColonna(int piColIndex, const QVariant& vecchio) = 0;
    // The cell's new value was taken.
    virtual void DopoAggiornaColonna(int piColIndex) { (void)piColIndex; }
    // The pending row is about to be written: the window completes it (keys, numbers). False keeps it unwritten.
    virtual bool PrimaAggiornaRiga() = 0;
    // The current row was deleted.
    virtual void DopoCancellaRiga() {}
    // The button of a cell of column `piColIndex` was clicked.
    virtual void PulsanteCella(int piColIndex) { (void)piColIndex; }
};
