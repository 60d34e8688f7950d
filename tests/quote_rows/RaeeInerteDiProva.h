#pragma once

#include "RigheRaee.h"

namespace quote_rows {

// The RAEE side of a rows window stand-in that never makes a companion row: quote 2024/1, nothing shown, typed or
// priced, and no rows controller. The stand-in gives its own context.
class RaeeInerteDiProva : public FinestraRaee {
public:
    qint16 Anno() const override { return 2024; }
    qint32 NumRif() const override { return 1; }
    RigaMostrataRaee RigaMostrata() const override { return {}; }
    void DigitaCampo(int, const QString&, bool) override {}
    void TogliScontiEProvvigioni() override {}
    RigaPrezzoRaee PrezzoDaCercare() const override { return {}; }
    void ScontoListinoTrovato(const QString&, const QString&) override {}
    void RicalcolaImporti() override {}
    void Comando(const QString&) override {}
    void SospendiContatore(bool) override {}
    void MostraRighe(qint32) override {}
    void ScollegaRigaMostrata() override {}
    void SelezionaRiga(int) override {}
    PaginaRigheRaee* RigheDelController() override { return nullptr; }
};

} // namespace quote_rows
