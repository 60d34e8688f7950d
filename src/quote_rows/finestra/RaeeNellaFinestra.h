#pragma once

#include <QMap>
#include <QString>

#include "PaginaRigheRaeeSulController.h"
#include "RigheRaee.h"
#include "RigheRaeeSullaRiga.h"

namespace util {
class ControllerSuRichiesta;
} // namespace util

namespace quote_rows {

class ArticoloNellaFinestra;
class ComandiRighe;
class EventiGrigliaRighe;
class GrigliaRighe;
class LegameRigaCampi;
class PrezziNeiCampi;
struct AspettoRighe;

// The rows window's collaborators the RAEE companion rows reach.
struct CollaboratoriRaee {
    ComandiRighe& comandi;
    GrigliaRighe& griglia;
    LegameRigaCampi& legame;
    ArticoloNellaFinestra& articolo;
    PrezziNeiCampi& prezzi;            // the row's total worked out again from its unit price
    EventiGrigliaRighe& eventiGriglia; // the row counter, held while companion rows are made
};

// The RAEE companion rows (RigheRaee) on the rows window: the row shown read from its controls, and a companion row
// entered on the row under edit (article, quantity, price typed into the model, no discounts or commissions there)
// and shown by the binding of the model to the controls; the rows controller writes it. Nothing on this road moves
// the focus or waits for the event loop.
class RaeeNellaFinestra final : public RaeeSullaRiga {
public:
    // `ctrl` is the window's rows controller, made on first use; `contesto` the quote the header handed over.
    RaeeNellaFinestra(util::ControllerSuRichiesta& ctrl, const ContestoDettaglio& contesto, AspettoRighe& ui,
                      RigaInModifica& riga, QMap<int, QString>& valoriPrecedenti,
                      const CollaboratoriRaee& collaboratori);

    qint16 Anno() const override;
    qint32 NumRif() const override;
    const ContestoDettaglio& Contesto() const override { return m_c; }
    RigaMostrataRaee RigaMostrata() const override;
    void TogliScontiEProvvigioni() override;
    // The total follows the price as the window works it out, its Lire and Euro values with it.
    void RicalcolaImporti() override;
    void Comando(const QString& chiave) override;
    PaginaRigheRaee* RigheDelController() override;
    void SospendiContatore(bool sospeso) override;
    void MostraRighe(qint32 posizione) override;
    void ScollegaRigaMostrata() override;
    void SelezionaRiga(int riga) override;

protected:
    LavoroRiga Lavoro() const override;
    void DigitaNellaRiga(CampoRigaPreventivo campo, const QString& testo) override;
    void RigaCambiata(const RigaPreventivo& prima, const RicalcolatiRiga& ricalcolati) override;

private:
    util::ControllerSuRichiesta& m_ctrl;
    PaginaRigheRaeeSulController m_pagina{m_ctrl};
    const ContestoDettaglio& m_c;
    AspettoRighe& m_ui;
    ComandiRighe& m_comandi;
    GrigliaRighe& m_griglia;
    LegameRigaCampi& m_legame;
    ArticoloNellaFinestra& m_articolo;
    PrezziNeiCampi& m_prezzi;
    EventiGrigliaRighe& m_eventiGriglia;
    QMap<int, QString>& m_valoriPrecedenti; // each box's text when it took the focus
};

} // namespace quote_rows
