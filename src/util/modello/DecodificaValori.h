#pragma once

#include <QString>
#include <QVariant>
#include <memory>

// Code values decoded by the libraries that show nothing: a price list's VAT flag, an article's attribute class.
namespace util {

// The lookup component's decoding of values, as the libraries that show nothing reach it. The component lives
// with the lookup window, so the program's start-up and the window tests' main put it behind this seam
// (UsaComponenteRicerca); the tests that show nothing put the same decoding on a database connection there
// (DecodificatoreSulDatabase). Until then a decoding raises 91, as it does while the program has no component.
class DecodificatoreValori {
public:
    virtual ~DecodificatoreValori() = default;
    // Decodes `codice` of lookup `campo` as DecodCodiceValore does, `filtro` as the caller gave it.
    virtual QVariant DecodificaValore(const QString& campo, const QVariant& codice, QVariant& valore,
                                      const QVariant& contesto, int intero5, int intero6, const QString& colonna,
                                      int intero8, QVariant& colonne, const QString& filtro) = 0;
};

// Puts `decodificatore` behind the seam; nullptr takes it away. Answers the one there before.
std::unique_ptr<DecodificatoreValori> ImpostaDecodificatoreValori(std::unique_ptr<DecodificatoreValori> decodificatore);

// The filter with the inactive-article condition added when `campo` is "Articolo" (also "ArticoloCod" with
// `ancheCod`) and the personal "Articoli"/"NoDecInattivi" is "S" (read once per run).
QString FiltroInattivi(const QString& campo, const QString& filtro, bool ancheCod);

// Decodes a code value: `valore` receives column `colonna` (the description when blank). Answers -1 when the
// code was decoded; errors of the component reach the caller.
QVariant DecodCodiceValore(const QString& campo, const QVariant& codice, QVariant& valore,
                           const QVariant& contesto = QVariant(), int intero5 = 0, int intero6 = 8,
                           const QString& colonna = QString(), int intero8 = 0, QVariant* colonne = nullptr,
                           const QString& filtro = QString());

} // namespace util
