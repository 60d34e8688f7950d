/*
 * Holds the one decoder in use and passes value decodings on to it, raising an error while none is
 * installed. The inactive-article condition is not added on that road: a decoder that wants it
 * calls FiltroInattivi itself.
 */
#include "DecodificaValori.h"

#include "Confronti.h"
#include "ErroreEsecuzione.h"
#include "Globali.h"
#include "ParametriMenu.h"

namespace util {
namespace {

// The seam outlives the program's state: the tests put that back between cases, the wiring stays.
std::unique_ptr<DecodificatoreValori>& installato() {
    // Built at the first call, so it can be used whatever order the static objects start in.
    static std::unique_ptr<DecodificatoreValori> decodificatore;
    return decodificatore;
}

} // namespace

std::unique_ptr<DecodificatoreValori>
ImpostaDecodificatoreValori(std::unique_ptr<DecodificatoreValori> decodificatore) {
    // The move leaves the holder empty, and the caller becomes the owner of the earlier decoder.
    std::unique_ptr<DecodificatoreValori> prima = std::move(installato());
    installato() = std::move(decodificatore);
    return prima;
}

QString FiltroInattivi(const QString& campo, const QString& filtro, bool ancheCod) {
    if (!UgualeA(campo, "Articolo") && !(ancheCod && UgualeA(campo, "ArticoloCod")))
        return filtro;
    auto& g = shell::globali();
    // A blank global means not read yet; the answer is kept there for the next calls.
    if (g.gsNoDecInattivi.trimmed().isEmpty())
        g.gsNoDecInattivi = shell::LeggiParPers("Articoli", "NoDecInattivi", "N").toString();
    if (!UgualeA(g.gsNoDecInattivi, "S"))
        return filtro;
    const QString condizione = QStringLiteral(" (ucase(Inattivo)<>'S') ");
    return filtro.trimmed().isEmpty() ? condizione : filtro + QStringLiteral(" And ") + condizione;
}

QVariant DecodCodiceValore(const QString& campo, const QVariant& codice, QVariant& valore, const QVariant& contesto,
                           int intero5, int intero6, const QString& colonna, int intero8, QVariant* colonne,
                           const QString& filtro) {
    if (!installato())
        throw ErroreEsecuzione(NumeriErrore::OggettoNonImpostato,
                               QStringLiteral("Componente di ricerca non disponibile"), QStringLiteral("util"));
    // Takes the columns when the caller wants none, as the decoder needs a variable to refer to.
    QVariant nessuna = QString();
    return installato()->DecodificaValore(campo, codice, valore, contesto, intero5, intero6, colonna, intero8,
                                          colonne ? *colonne : nessuna, filtro);
}

} // namespace util
