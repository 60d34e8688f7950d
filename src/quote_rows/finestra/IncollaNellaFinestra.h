#pragma once

#include "IncollaRighe.h"

namespace quote_rows {

class GrigliaRighe;
class NumerazioneRighe;
struct AspettoRighe;

// What the cut, copy and paste's window side needs of the rows window beyond its controls and collaborators.
class FinestraConIncolla {
public:
    virtual ~FinestraConIncolla() = default;
    virtual qint16 Anno() const = 0;
    virtual qint32 NumRif() const = 0;
    virtual const ContestoDettaglio& Contesto() const = 0;
    // The rows controller, created on first use; nullptr once the closing released it.
    virtual GestPaginaRighe* Controller() = 0;
    // The field name registered for a control index ("" when none).
    virtual QString NomeCampoRegistrato(int indice) const = 0;
    virtual void SospendiContatore(bool sospeso) = 0;
    virtual void RigheScritteFuoriController() = 0;
};

// The cut, copy and paste of rows (IncollaRighe) on the rows window's controls: the position shown, the toolbar's
// "Incolla", the grid's selection and its scrolling.
class IncollaNellaFinestra final : public FinestraIncolla {
public:
    IncollaNellaFinestra(FinestraConIncolla& finestra, AspettoRighe& ui, NumerazioneRighe& numerazione,
                         GrigliaRighe& griglia)
        : m_f(finestra), m_ui(ui), m_numerazione(numerazione), m_griglia(griglia) {}

    qint16 Anno() const override { return m_f.Anno(); }
    qint32 NumRif() const override { return m_f.NumRif(); }
    const ContestoDettaglio& Contesto() const override { return m_f.Contesto(); }
    GestPaginaRighe* Controller() override { return m_f.Controller(); }
    qint32 PosizioneMostrata() const override;
    long UltimoRigLiv() const override;
    void ImpostaUltimoRigLiv(long valore) override;
    QString CampoRigLiv() const override;
    void AbilitaIncolla(bool abilitato) override;
    void SvuotaSceltaGriglia() override;
    void SospendiContatore(bool sospeso) override { m_f.SospendiContatore(sospeso); }
    void RigheScritteFuoriController() override { m_f.RigheScritteFuoriController(); }
    int LineaVisibile() const override;
    void MostraInAlto(int linea) override;

private:
    FinestraConIncolla& m_f;
    AspettoRighe& m_ui;
    NumerazioneRighe& m_numerazione;
    GrigliaRighe& m_griglia;
};

} // namespace quote_rows
