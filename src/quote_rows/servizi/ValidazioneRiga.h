#pragma once

#include <QString>

#include "RigaPreventivo.h"

namespace quote_rows {

// The checks of a row's field that need nothing but the values: what leaving the field tests before it works
// anything out.

// A text typed into a numeric field that is no number; a blank one is valid (it stands for 0).
bool NumeroNonValido(const QString& testo);

// A stored row's quantity at or under what was processed of it; a row with nothing processed may hold any
// quantity, 0 included.
bool QuantitaSottoEvasa(double quantita, double evasa);

// The units of an article and the conversion factor of each, as the article gives them.
struct UnitaArticolo {
    QString generale;
    QString acquisti, fattoreAcquisti;
    QString vendite, fattoreVendite;
};

// The conversion factor of the unit typed into the row (letter case aside): the sales unit's, the purchase
// unit's, 1 for the article's general unit, blank for any other unit.
QString FattorePerUnita(const QString& unita, const UnitaArticolo& articolo);

// What leaving a field records in the row's validity; the window shows it as colour and its reason as the hint.

// The hint of a figure that is no number.
QString MessaggioCampoNumerico();

// A figure typed: a text that is no number puts the field in error; a number or a blank leaves its validity as
// it was. True when the text is a number or blank.
bool ControllaNumero(ValiditaRiga& validita, CampoRigaPreventivo campo, const QString& testo);

// The verdict of a figure's display format: in error as a text that is no number, or valid.
void RegistraFormato(ValiditaRiga& validita, CampoRigaPreventivo campo, bool valido);

// A stored row's quantity at or under what was processed puts the quantity in error with `motivo`; any other
// quantity leaves its validity as it was. True when the quantity is refused.
bool RifiutaQuantitaEvasa(RigaPreventivo& riga, const QString& motivo);

// A decoded code of the row (levels, unit, VAT, revenue account, cost centre, used goods) that does not exist:
// it is not blank and its description says so.
bool CodiceInesistente(const RigaPreventivo& riga, CampoRigaPreventivo campo, const QString& descrizione);

// A decoded code: in error when it does not exist, with `motivo` (blank: no hint), valid otherwise.
void ControllaCodice(RigaPreventivo& riga, CampoRigaPreventivo campo, const QString& descrizione,
                     const QString& motivo = QString());

// A dash typed into the revenue account stays in error, whatever the decoding found. True when there is one.
bool ControllaTrattinoConto(ValiditaRiga& validita, const QString& testoDigitato);

} // namespace quote_rows
