#pragma once

#include <QString>
#include <stdexcept>

// The one exception type of the program: a run-time fault with the error number the routines test
// (3022 duplicate key, 3021 no current record, 6 overflow, ...), its description and where it happened.
class ErroreEsecuzione : public std::runtime_error {
public:
    ErroreEsecuzione(long numero, const QString& descrizione, const QString& origine = QString());

    long numero() const { return m_numero; }
    const QString& descrizione() const { return m_descrizione; }
    const QString& origine() const { return m_origine; }

private:
    long m_numero;
    QString m_descrizione;
    QString m_origine;
};

// Run-time error numbers tested by the routines.
namespace NumeriErrore {
constexpr long ChiamataNonValida = 5; // invalid procedure call or argument
constexpr long Overflow = 6;
constexpr long IndiceFuoriIntervallo = 9; // subscript out of range
constexpr long DivisionePerZero = 11;
constexpr long TipoNonCorrispondente = 13;
constexpr long AccessoPercorso = 75;     // path or file access error
constexpr long OggettoNonImpostato = 91; // object variable not set
constexpr long UsoNonValidoDiNull = 94;
constexpr long ProprietaNonSupportata = 438; // the object does not support the property or method
constexpr long NessunRecordCorrente = 3021;
constexpr long ChiaveDuplicata = 3022;
constexpr long ChiaveDuplicataOdbc = 3146;
constexpr long ConflittoScrittura = 3197;
constexpr long AccessoNegato = 3059;
constexpr long OggettoNonTrovato = 3265;
} // namespace NumeriErrore
