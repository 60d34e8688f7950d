#pragma once

#include <QMap>
#include <QString>

#include "RigheRaee.h"
#include "RigheRaeeSullaRiga.h"

namespace quote_rows {

class ArticoloNellaFinestra;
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
    // The row's total and its Lire and Euro values worked out again from its unit price.
    virtual void RicalcolaImporti() = 0;
    virtual void SospendiContatore(bool sospeso) = 0;
};

// The RAEE companion rows (RigheRaee) on the rows window: the row shown read from its controls, and a companion row
// entered on the row under edit (article, quantity, price typed into the model, no discounts or commissions there)
// and shown by the binding of the model to the controls; the rows controller writes it. Nothing on this road moves
// the focus or waits for the event loop.
class RaeeNellaFinestra final : public RaeeSullaRiga {
public:
    RaeeNellaFinestra(FinestraConRaee& finestra, AspettoRighe& ui, ComandiRighe& comandi, GrigliaRighe& griglia,
                      LegameRigaCampi& legame, RigaInModifica& riga, ArticoloNellaFinestra& articolo,
                      QMap<int, QString>& valoriPrecedenti);

    qint16 Anno() const override { return m_f.Anno(); }
    qint32 NumRif() const override { return m_f.NumRif(); }
    const ContestoDettaglio& Contesto() const override { return m_f.Contesto(); }
    RigaMostrataRaee RigaMostrata() const override;
    void TogliScontiEProvvigioni() override;
    // The total follows the price as the window works it out, its Lire and Euro values with it.
    void RicalcolaImporti() override { m_f.RicalcolaImporti(); }
    void Comando(const QString& chiave) override;
    GestPaginaRighe* Controller() override { return m_f.Controller(); }
    void SospendiContatore(bool sospeso) override { m_f.SospendiContatore(sospeso); }
    void MostraRighe(qint32 posizione) override;
    void ScollegaRigaMostrata() override;
    void SelezionaRiga(int riga) override;

protected:
    LavoroRiga Lavoro() const override;
    void DigitaNellaRiga(CampoRigaPreventivo campo, const QString& testo) override;
    RigaPreventivo RigaPrima() override;
    void RigaCambiata(const RigaPreventivo& prima) override;

private:
    FinestraConRaee& m_f;
    AspettoRighe& m_ui;
    ComandiRighe& m_comandi;
    GrigliaRighe& m_griglia;
    LegameRigaCampi& m_legame;
    ArticoloNellaFinestra& m_articolo;
    QMap<int, QString>& m_valoriPrecedenti; // each box's text when it took the focus
};

} // namespace quote_rows
