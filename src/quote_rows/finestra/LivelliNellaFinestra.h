#pragma once

#include <QString>
#include <QVariant>

#include "AperturaLivelliRiga.h"
#include "LivelliRiga.h"
#include "PannelloLivelliRiga.h"
#include "PassiDifferitiRighe.h"

class GestPaginaRighe;

namespace quote_rows {

class ComandiRighe;
class LegameRigaCampi;
struct AspettoRighe;

// What the level link needs of the rows window beyond its controls and the row's collaborators.
class FinestraConLivelli {
public:
    virtual ~FinestraConLivelli() = default;
    virtual const ContestoDettaglio& Contesto() const = 0;
    // The rows controller as it stands: nullptr before its first use and once the closing released it.
    virtual GestPaginaRighe* ControllerRighe() const = 0;
    virtual const ArticoloRicordato& Ricordato() const = 0;
    // The rows window as a level window reads it and calls it back.
    virtual FinestraRigheLivelli& RigheLivelli() = 0;
    // The window as a whole, locked behind a level window.
    virtual QWidget& WidgetRighe() = 0;
    // The window's launch members, read-write mode and VAT code, as a level window reads them.
    virtual ArticoloPerLivelli LancioPerLivelli() const = 0;
    virtual int AnnoMagazzino() const = 0;
    virtual double PercentualeIvaRiga() const = 0;
    virtual bool ArticoloConLivelli() const = 0;
    // Whether the window is closing.
    virtual bool InChiusura() const = 0;
    // The row's locks (its fields open when `pbStatoEmpty`), and the prices locked on a terminal that must not
    // change them.
    virtual void AbilDisabVariaz(bool pbStatoEmpty, bool pbSetFocus) = 0;
    virtual void BloccaPrezziTerminale() = 0;
    // The row's total discount shown and its unit price following from the total the level window wrote.
    virtual void PrezzoDalTotale() = 0;
    // Rows written into the working table outside the controller's own save; the deferred step to run.
    virtual void RigheScritteFuoriController() = 0;
    virtual void ImpostaStatoTimer(int stato) = 0;
    // The steps waiting for the level window's closing: a RAEE companion row, rows read from a file.
    virtual void ProseguiDopoLivelli() = 0;
};

// The rows window's side of the level link: what the hand-over to a level window reads of the row shown and
// writes back into it, the level codes of the row as shown, and the controls the level panel works on. The level
// windows themselves see the rows window (FinestraRigheLivelli), not this object.
class LivelliNellaFinestra final : public FinestraAperturaLivelli,
                                   public FinestraLivelliRiga,
                                   public FinestraPannelloLivelli {
public:
    LivelliNellaFinestra(FinestraConLivelli& finestra, AspettoRighe& ui, ComandiRighe& comandi, LegameRigaCampi& legame)
        : m_f(finestra), m_ui(ui), m_comandi(comandi), m_legame(legame) {}

    // The kind of level work asked for (AperturaLivelliRiga), the command the level window interrupted, and
    // whether the row is being saved from the level window.
    int oiLivelliCrea = LavoroLivelli::Nessuno;
    int miDopoLivelli = CodiceSeguito::Nessuno;
    bool mbDaLivelli = false;
    // The level codes of the row as it was shown (ControlloRiga compares the boxes with them).
    QString msLivello1Riga, msLivello2Riga;

    // A new load: no level work asked for and no row to go back to.
    void Azzera();
    // The level codes in the panel differ from those of the row as shown.
    bool ModificheFuoriCampi() const;
    // The grid's row and column to go back to once the level window closes.
    void RicordaRitorno(long riga, int colonna);

    // FinestraAperturaLivelli
    const ContestoDettaglio& Contesto() const override { return m_f.Contesto(); }
    FinestraRigheLivelli& RigheLivelli() override { return m_f.RigheLivelli(); }
    ArticoloPerLivelli ArticoloLivelli() const override;
    RigaPerLivelli RigaLivelli() const override;
    QString StatoRiga() const override;
    void ImpostaLivelliCrea(int valore) override { oiLivelliCrea = valore; }
    int DopoLivelli() const override { return miDopoLivelli; }
    void ImpostaDopoLivelli(int valore) override { miDopoLivelli = valore; }
    void BloccaRighe() override;
    void SbloccaRighe() override;
    void SalvataggioDaLivelli(bool inCorso) override { mbDaLivelli = inCorso; }
    void RigheScritteFuoriController() override { m_f.RigheScritteFuoriController(); }
    void ScriviRitornoLivelli(const RitornoLivelli& ritorno) override;
    QVariant SalvaRigaDaLivelli() override;
    void AbilitaPulsanteCreaLivelli() override;
    bool InInserimento() const override;
    void TornaAllaRigaSalvata() override;
    QString ParolaRigaSeguente() override;
    bool ComandoRighe(const QString& parola) override;
    void Comando(const QString& chiave) override;
    void RiprendiPassi() override;
    void FermaPassi() override { m_f.ImpostaStatoTimer(StatoDifferito::Nessuno); }
    void ProseguiDopoLivelli() override { m_f.ProseguiDopoLivelli(); }

    // FinestraLivelliRiga
    bool ArticoloInErrore() const override;
    bool ArticoloConLivelli() const override { return m_f.ArticoloConLivelli(); }
    bool ArticoloMemorizzato() const override;
    bool RigaDaSalvare() const override;
    bool ConPannelloLivelli() const override { return m_f.Contesto().oiPosPicLiv != 0; }
    void RicordaLivelliMostrati() override;
    void DimenticaLivelliMostrati() override;
    void MostraMessaggi(const util::MessaggiServizio& messaggi) override { util::MostraMessaggi(messaggi); }

    // FinestraPannelloLivelli
    QWidget* Casella(int indice) const override;
    QLineEdit* CasellaTesto(int indice) const override;
    QLabel* EtichettaDato(int indice) const override;
    QLabel* Didascalia(int indice) const override;
    QToolButton* PulsanteAiuto(int indice) const override;
    QWidget* picLivelli() const override;
    const ArticoloRicordato& Ricordato() const override { return m_f.Ricordato(); }
    void AbilitaCampiPerStato(bool fuoco) override;
    void BloccaPrezziTerminale() override { m_f.BloccaPrezziTerminale(); }

private:
    FinestraConLivelli& m_f;
    AspettoRighe& m_ui;
    ComandiRighe& m_comandi;
    LegameRigaCampi& m_legame;
    // the grid's row and column the save left, gone back to once the level window closed
    long m_rigaRitorno = 0;
    int m_colonnaRitorno = 0;
};

} // namespace quote_rows
