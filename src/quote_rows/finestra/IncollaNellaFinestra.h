#pragma once

#include "IncollaRighe.h"

class GestPaginaRighe;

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
// "Incolla", the grid's selection and its scrolling, the hourglass, and the dialogs of what the paste tells and asks.
class IncollaNellaFinestra final : public FinestraIncolla {
public:
    IncollaNellaFinestra(FinestraConIncolla& finestra, AspettoRighe& ui, NumerazioneRighe& numerazione,
                         GrigliaRighe& griglia)
        : m_f(finestra), m_ui(ui), m_numerazione(numerazione), m_griglia(griglia) {}

    qint16 Anno() const override { return m_f.Anno(); }
    qint32 NumRif() const override { return m_f.NumRif(); }
    const ContestoDettaglio& Contesto() const override { return m_f.Contesto(); }
    bool ConRighe() override { return m_f.Controller() != nullptr; }
    bool ModificheNonSalvate() override;
    QList<qint32> PosizioniScelte() const override;
    int NumeroRighe() const override;
    int RigaCorrente() const override;
    void Riposiziona(long riga) override;
    void RileggiRighe() override;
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
    void Clessidra(bool acceso) override;
    void MostraMessaggi(const util::MessaggiServizio& messaggi) override { util::MostraMessaggi(messaggi); }
    int Chiedi(const util::DomandaServizio& domanda) override { return m_domande.Chiedi(domanda); }

private:
    FinestraConIncolla& m_f;
    AspettoRighe& m_ui;
    NumerazioneRighe& m_numerazione;
    GrigliaRighe& m_griglia;
    util::DomandeConDialoghi m_domande;
};

} // namespace quote_rows
