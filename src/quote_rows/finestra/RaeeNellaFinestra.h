#pragma once

#include "RigheRaee.h"

namespace quote_rows {

class ComandiRighe;
class GrigliaRighe;
class LegameRigaCampi;
struct AspettoRighe;

// What the RAEE companion rows' window side needs of the rows window beyond its controls and collaborators.
class FinestraConRaee {
public:
    virtual ~FinestraConRaee() = default;
    virtual qint16 Anno() const = 0;
    virtual qint32 NumRif() const = 0;
    virtual const ContestoDettaglio& Contesto() const = 0;
    // The rows controller, created on first use; nullptr once the closing released it.
    virtual GestPaginaRighe* Controller() = 0;
    virtual const ArticoloRicordato& Ricordato() const = 0;
    virtual int AnnoMagazzino() const = 0;
    virtual double PercentualeIvaRiga() const = 0;
    // Leaving field `indice`: its check and follow-up run.
    virtual void LasciaCampo(int indice) = 0;
    virtual void RicalcolaImporti() = 0;
    virtual void SospendiContatore(bool sospeso) = 0;
};

// The RAEE companion rows (RigheRaee) on the rows window's controls: the row shown read from them, and a companion
// row entered through the fields as the user types it.
class RaeeNellaFinestra final : public FinestraRaee {
public:
    RaeeNellaFinestra(FinestraConRaee& finestra, AspettoRighe& ui, ComandiRighe& comandi, GrigliaRighe& griglia,
                      LegameRigaCampi& legame)
        : m_f(finestra), m_ui(ui), m_comandi(comandi), m_griglia(griglia), m_legame(legame) {}

    qint16 Anno() const override { return m_f.Anno(); }
    qint32 NumRif() const override { return m_f.NumRif(); }
    const ContestoDettaglio& Contesto() const override { return m_f.Contesto(); }
    RigaMostrataRaee RigaMostrata() const override;
    void DigitaCampo(int campo, const QString& testo, bool svuotaPrima) override;
    void TogliScontiEProvvigioni() override;
    RigaPrezzoRaee PrezzoDaCercare() const override;
    void ScontoListinoTrovato(const QString& sconto, const QString& modo) override;
    void RicalcolaImporti() override { m_f.RicalcolaImporti(); }
    void Comando(const QString& chiave) override;
    GestPaginaRighe* Controller() override { return m_f.Controller(); }
    void SospendiContatore(bool sospeso) override { m_f.SospendiContatore(sospeso); }
    void MostraRighe(qint32 posizione) override;
    void ScollegaRigaMostrata() override;
    void SelezionaRiga(int riga) override;

private:
    FinestraConRaee& m_f;
    AspettoRighe& m_ui;
    ComandiRighe& m_comandi;
    GrigliaRighe& m_griglia;
    LegameRigaCampi& m_legame;
};

} // namespace quote_rows
