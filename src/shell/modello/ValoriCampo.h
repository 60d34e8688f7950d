#pragma once

#include <QString>
#include <QVariant>

// The shared routines on field values that need no control: amounts compared, flags, fields of a text, and the
// hourglass pointer. The routines on controls are in ControlliCampo.h.
namespace shell {

// Hourglass pointer on (the pointer in use is saved, unless it is already the hourglass) or off (the
// saved pointer comes back). Nothing in a program without windows.
void Clessidra(bool acceso);

// Compares two amounts rounded at 10^esponente (-2: two decimals): -1, 0 or 1. A Null second value gives 0
// when the first is empty, else 1.
int ConfrontaValori(const QVariant& primo, const QVariant& secondo, int esponente);

// -1 when the value is -1, else 0.
int VeroDaIntero(int valore);

// Field `n` (from 0) of a text split at `separatore` (any case); blank when the text has fewer fields.
QString EstraiCampo(const QString& testo, const QString& separatore, long n);

} // namespace shell
