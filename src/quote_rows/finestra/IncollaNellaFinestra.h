#pragma once

#include <QMap>
#include <QString>

#include "IncollaRighe.h"

namespace util {
class ControllerSuRichiesta;
} // namespace util

namespace quote_rows {

class ChiusuraNellaFinestra;
class EventiGrigliaRighe;
class GrigliaRighe;
class NumerazioneRighe;
struct AspettoRighe;

// The rows window's collaborators the cut, copy and paste reach.
struct CollaboratoriIncolla {
    NumerazioneRighe& numerazione;
    GrigliaRighe& griglia;
    EventiGrigliaRighe& eventiGriglia; // the row counter, held while rows are pasted
    ChiusuraNellaFinestra& chiusura;   // rows written outside the controller's own save are written back
};

// The cut, copy and paste of rows (IncollaRighe) on the rows window's controls: the position shown, the toolbar's
// "Incolla", the grid's selection and its scrolling, the hourglass, and the dialogs of what the paste tells and asks.
class IncollaNellaFinestra final : public FinestraIncolla {
public:
    // `ctrl` is the window's rows controller, made on first use; `contesto` the quote the header handed over;
    // `nomiCampi` the field name registered for each control index.
    IncollaNellaFinestra(util::ControllerSuRichiesta& ctrl, const ContestoDettaglio& contesto, AspettoRighe& ui,
                         const QMap<int, QString>& nomiCampi, const CollaboratoriIncolla& collaboratori)
        : m_ctrl(ctrl), m_c(contesto), m_ui(ui), m_nomiCampi(nomiCampi), m_numerazione(collaboratori.numerazione),
          m_griglia(collaboratori.griglia), m_eventiGriglia(collaboratori.eventiGriglia),
          m_chiusura(collaboratori.chiusura) {}

    qint16 Anno() const override;
    qint32 NumRif() const override;
    const ContestoDettaglio& Contesto() const override { return m_c; }
    bool ConRighe() override;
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
    void SospendiContatore(bool sospeso) override;
    void RigheScritteFuoriController() override;
    int LineaVisibile() const override;
    void MostraInAlto(int linea) override;
    void Clessidra(bool acceso) override;
    void MostraMessaggi(const util::MessaggiServizio& messaggi) override { util::MostraMessaggi(messaggi); }
    int Chiedi(const util::DomandaServizio& domanda) override { return m_domande.Chiedi(domanda); }

private:
    util::ControllerSuRichiesta& m_ctrl;
    const ContestoDettaglio& m_c;
    AspettoRighe& m_ui;
    const QMap<int, QString>& m_nomiCampi;
    NumerazioneRighe& m_numerazione;
    GrigliaRighe& m_griglia;
    EventiGrigliaRighe& m_eventiGriglia;
    ChiusuraNellaFinestra& m_chiusura;
    util::DomandeConDialoghi m_domande;
};

} // namespace quote_rows
