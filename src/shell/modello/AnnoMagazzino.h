#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

// The stock year from the menu's stock period, and the strict integer conversion the menu parameters are read
// with: what the services that show nothing need of the company settings.
namespace shell {

// The stock year of a date from the menu's "Mag.AnnoCorr", "Mag.DataInizio" and "Mag.DataFine": 0 with the year
// (the current one, or the one before or after when the date is at most a year outside the period); 4 or 5 with
// year 0 and a message for a date before or after the period by more than a year; 3 with year 0 on any error.
int AnnoMagDaData(const QDate& pdData, int& piAnnoMag, QString& psMessaggio);

// A value converted to a 16-bit integer as a strict conversion does: a number (Italian text or number) rounded
// half away from zero; a blank or non-numeric text raises 13, a value out of range 6.
qint16 ConvertiIntero(const QVariant& valore, const QString& origine);

} // namespace shell
