/*
 * Creates a VAT line that carries its own code and files it under that code.
 */
#include "scIve.h"

namespace totals {

scIva& scIve::AddIva(const QString& psIva) {
    auto riga = std::make_unique<scIva>();
    riga->osIva = psIva;
    return ocCollIva.Aggiungi(psIva, std::move(riga));
}

} // namespace totals
