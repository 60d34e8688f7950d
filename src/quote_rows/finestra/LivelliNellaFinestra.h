#pragma once

#include <QString>
#include <QVariant>
#include <functional>

#include "AperturaLivelliRiga.h"
#include "LivelliRiga.h"
#include "PannelloLivelliRiga.h"
#include "PassiDifferitiRighe.h"

class FinestraLetturaScrittura;
class GestPaginaRighe;

namespace util {
class ControllerSuRichiesta;
} // namespace util

namespace quote_rows {

class BlocchiNeiControlli;
class ComandiRighe;
class LegameRigaCampi;
class TimerPassi;
struct AspettoRighe;

// The rows window's values a level window reads beyond the row shown, where the window keeps them.
struct ValoriFinestraLivelli {
    const QString& keySec; // the window's launch members
    const QVariant& param;
    const FinestraLetturaScrittura& modo; // its read-write mode
    const QString& iva;                   // the row's VAT code and rate
    const double& percIva;
    const int& annoMag; // the stock year
};

// What the level link asks of the rows window's other concerns.
struct PassiLivelli {
    // The row's total discount shown and its unit price following from the total the level window wrote.
    std::function<void()> prezzoDalTotale;
    // Rows written into the working table outside the controller's own save.
    std::function<void()> righeScritte;
    // The steps waiting for the level window's closing: a RAEE companion row, rows read from a file.
    std::function<void()> proseguiDopoLivelli;
};

// The row's collaborators the level link works with.
struct CollaboratoriLivelli {
    ComandiRighe& comandi;
    LegameRigaCampi& legame;
    BlocchiNeiControlli& blocchi; // the row's locks, and the prices of a terminal that must not change them
    TimerPassi& timer;
};

// The rows window's side of the level link: what the hand-over to a level window reads of the row shown and
// writes back into it, the level codes of the row as shown, and the controls the level panel works on. The level
// windows themselves see the rows window (FinestraRigheLivelli), not this object.
class LivelliNellaFinestra final : public FinestraAperturaLivelli,
                                   public FinestraLivelliRiga,
                                   public FinestraPannelloLivelli {
public:
    // `ctrl` is the window's rows controller, which also keeps whether the window is closing; `righe` and `widget`
    // the window as a level window calls it back and as it is locked behind one.
    LivelliNellaFinestra(util::ControllerSuRichiesta& ctrl, PassiLivelli passi, FinestraRigheLivelli& righe,
                         QWidget& widget, AspettoRighe& ui, const ContestoDettaglio& contesto,
                         const ArticoloRicordato& ricordato, const ValoriFinestraLivelli& valori,
                         const CollaboratoriLivelli& con)
        : m_ctrl(ctrl), m_f(std::move(passi)), m_righe(righe), m_widget(widget), m_ui(ui), m_c(contesto),
          m_ricordato(ricordato), m_valori(valori), m_con(con) {}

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
    const ContestoDettaglio& Contesto() const override { return m_c; }
    FinestraRigheLivelli& RigheLivelli() override { return m_righe; }
    ArticoloPerLivelli ArticoloLivelli() const override;
    RigaPerLivelli RigaLivelli() const override;
    QString StatoRiga() const override;
    void ImpostaLivelliCrea(int valore) override { oiLivelliCrea = valore; }
    int DopoLivelli() const override { return miDopoLivelli; }
    void ImpostaDopoLivelli(int valore) override { miDopoLivelli = valore; }
    void BloccaRighe() override;
    void SbloccaRighe() override;
    void SalvataggioDaLivelli(bool inCorso) override { mbDaLivelli = inCorso; }
    void RigheScritteFuoriController() override { m_f.righeScritte(); }
    void ScriviRitornoLivelli(const RitornoLivelli& ritorno) override;
    QVariant SalvaRigaDaLivelli() override;
    void AbilitaPulsanteCreaLivelli() override;
    bool InInserimento() const override;
    void TornaAllaRigaSalvata() override;
    QString ParolaRigaSeguente() override;
    bool ComandoRighe(const QString& parola) override;
    void Comando(const QString& chiave) override;
    void RiprendiPassi() override;
    void FermaPassi() override;
    void ProseguiDopoLivelli() override { m_f.proseguiDopoLivelli(); }

    // FinestraLivelliRiga
    bool ArticoloInErrore() const override;
    bool ArticoloConLivelli() const override;
    bool ArticoloMemorizzato() const override;
    bool RigaDaSalvare() const override;
    bool ConPannelloLivelli() const override { return m_c.oiPosPicLiv != 0; }
    void RicordaLivelliMostrati() override;
    void DimenticaLivelliMostrati() override;
    void MostraMessaggi(const util::MessaggiServizio& messaggi) override { util::MostraMessaggi(messaggi); }

    // FinestraPannelloLivelli
    QWidget* Casella(int indice) const override;
    QLineEdit* CasellaTesto(int indice) const override;
    QLabel* EtichettaDato(int indice) const override;
    QLabel* Didascalia(int indice) const override;
    QToolButton* PulsanteAiuto(int indice) const override;
    void ScriviCasella(int indice, const QString& testo) override;
    QWidget* picLivelli() const override;
    const ArticoloRicordato& Ricordato() const override { return m_ricordato; }
    void AbilitaCampiPerStato(bool fuoco) override;
    void BloccaPrezziTerminale() override;

private:
    GestPaginaRighe* controller() const;

    util::ControllerSuRichiesta& m_ctrl;
    PassiLivelli m_f;
    FinestraRigheLivelli& m_righe;
    QWidget& m_widget;
    AspettoRighe& m_ui;
    const ContestoDettaglio& m_c;
    const ArticoloRicordato& m_ricordato;
    ValoriFinestraLivelli m_valori;
    CollaboratoriLivelli m_con;
    // the grid's row and column the save left, gone back to once the level window closed
    long m_rigaRitorno = 0;
    int m_colonnaRitorno = 0;
};

} // namespace quote_rows
