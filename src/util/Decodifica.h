#pragma once

#include <QString>
#include <QVariant>

#include "DecodificaValori.h"
#include "DivisioneConto.h"

class QWidget;

// Code decoding: the typed code of a field decoded into its description (and further columns) through the
// lookup component, inactive articles left out on request, and the lookup list opened pre-filled when the
// code does not exist. Answers -1 when the code was decoded; a code that does not exist is not an error (the
// label shows "** INESISTENTE **"). Errors of the component reach the caller.
namespace util {

// Decodes the code of a text box (see DecodCodiceForm): a blank box, or a direct flag -1, only decodes.
QVariant DecodCodice(const QString& campo, QWidget* casella, QWidget* etichetta, const QVariant& contesto = QVariant(),
                     int diretto = 0, int interoPassante = 0, const QString& testoPassante = QString(),
                     QVariant* colonne = nullptr, const QString& filtro = QString(), int diretto2 = 0, int eventi = 0);

// Decodes the code of a text box and, when it does not exist and the options allow it, opens the lookup list
// (pre-filled with `testoCercare` when not empty) and decodes the code chosen there. `aperta` becomes -1 once
// the lookup opened. Answers the decoder's answer, or 0 when the user chose nothing.
QVariant DecodCodiceForm(const QString& campo, QWidget* casella, QWidget* etichetta, const QVariant& contesto,
                         int diretto, int interoPassante, const QString& testoPassante, QVariant* colonne,
                         const QString& filtro, const QString& prefissoCampi, int interoRicerca,
                         const QVariant& filtroLista, int tasto, int ricercaAmmessa, const QString& testoCercare,
                         int& aperta, int eventiPrima, const QObject* riservato, int eventiPreparazione);

// Decodes the account code typed in a list filter (shown as an account code during the lookup).
QVariant DecodContoLista(QWidget* casella, QWidget* etichetta, int diretto, int tipoConto, QVariant* colonne = nullptr,
                         int ricercaAmmessa = -1, const QString& riservato = QString());

// Decodes the box's code by field `campo` of table `tabella`, the description from `colonnaDescrizione`.
QVariant DecodCodiceRecord(const QString& tabella, const QString& campo, QWidget* casella, QWidget* etichetta,
                           int intero5 = 0, int intero6 = 0, int intero7 = 8,
                           const QString& colonnaDescrizione = QStringLiteral("Descrizione"),
                           QVariant* colonne = nullptr, const QVariant& riservato = QVariant(),
                           const QString& filtro = QString());

// The exchange rate of a currency at a date into a text box: the seven arguments go unchanged to the lookup
// component's DescrizioneCodice (currency, date, box, out date of the rate, mask, flag, number). Answers 0
// when no rate is found.
QVariant DecodDescrizione(const QString& codice, const QVariant& data, QWidget* casella, QVariant& dataCambio,
                          const QString& maschera, int flag, int numero);

} // namespace util
