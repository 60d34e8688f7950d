#pragma once

#include <QMap>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <memory>

#include "AspettoElencoLivelli.h"
#include "ColonneLivelli.h"
#include "ContrattiFinestre.h"
#include "CreazioneRigheLivello.h"
#include "ControlliLivelli.h"
#include "FinestraLivelli.h"
#include "FinestraRighe.h"
#include "FrameworkFinestre.h"
#include "PrezziLivelliElenco.h"
#include "ControllerSuRichiesta.h"
#include "RigheControllerLivelli.h"
#include "RigheLivelloMemorizzate.h"
#include "VerificheRigaLivello.h"

class GestPaginaRighe;
class QAction;
class QLineEdit;
class QTimer;

namespace util {
class ControllerRighe;
}

namespace levels {

// "Dettagli Livelli del Preventivo": the level rows of one quote row, one at a time, in the working table
// QuotixLivApp through the rows controller ogCtrlRig, which calls the window back before and after each
// operation. The rows window sets the members, loads the window, sets its read-write switch and shows it; the
// window can create the missing level combinations while it loads, deletes the level rows without a quantity
// when it closes after changes, and hands the level rows' totals back to the quote row.
class frmPrvDeLiv : public QWidget,
                    public FinestraLivelli,
                    public FinestraRighe,
                    public ControlliLivelli,
                    public FinestraLanciabile,
                    public FinestraLetturaScritturaSemplice,
                    public FinestraZoomSemplice,
                    public util::FinestraControllata,
                    public FinestraConTasti,
                    public FinestraComandi,
                    public FinestraConCampi,
                    public FinestraCreazioneLivelli {
    Q_OBJECT
public:
    explicit frmPrvDeLiv(QWidget* parent = nullptr);
    ~frmPrvDeLiv() override;

    // ---- opened by the rows window (FinestraLivelli) ---------------------------------------------------
    MembriLivelli& Membri() override { return m_membri; }
    void ofrmMain(FinestraRigheLivelli* righe) override { m_righe = righe; }
    bool AbilRwPrimaDelCaricamento() const override { return false; }
    // The set-up (Form_Load); oiLoadOk tells how it went.
    void Carica() override;
    int oiLoadOk() const override { return m_loadOk; }
    // 0 read-only (the controller refuses every write and "Non Modificabile" shows), else read-write.
    void AbilRw(int valore) override;
    void Mostra() override;
    // Tells `contesto` once the window is destroyed: its closing has handed back and it is off the screen.
    void AllaChiusura(QObject& contesto, std::function<void()> chiusa) override;

    // ---- controls -----------------------------------------------------------------------------------------
    QWidget* txt(int indice) override;
    QWidget* lab(int indice) override;
    QWidget* label1(int indice) override;
    void MostraMessaggio(const QString& testo) override;
    QLineEdit* Casella(int indice) const { return m_ui.txt.value(indice); }
    QAction* Pulsante(const QString& chiave) const;

    // ---- rows controller --------------------------------------------------------------------------------
    // Created on first use; nullptr once the closing released it.
    GestPaginaRighe* Controller();
    ControllerFinestra* ogCtrlRig() override;
    PrezziLivelliElenco& Prezzi() { return *m_prezzi; }

    // ---- controller call-backs (frmPrvDeLiv_richiami.cpp) ----------------------------------------------
    QVariant PersLPaPri(int piOper, QVariant& pvRit, QVariantList& pvArray) override;
    QVariant PersLPaDop(int piOper, QVariant& pvRit, QVariantList& pvArray) override;
    void DatRefresh() override;
    void ChiudiFrm() override;
    void MenuFrm() override;
    QVariant ovField(int piColIndex, const QVariant& psProprieta) override;
    void ovfrmBookmark(const QString& psBookmark) override;
    QString ovfrmBookmark() const override { return m_msBookmark; }
    bool VerBookmark(const QVariant& pvBook) override;
    void PersColonne() override;
    // The grid query over the quote row's level rows (the totals are recounted on the way).
    QString PrepSql();
    // Both totals recounted from the stored level rows into lab(QtaTotale) (quantity) and lab(TotaleArticolo) (amount).
    void CalcTotDocum();
    // The quote row's total quantity and amount as the working table holds them now.
    std::pair<double, double> TotaliMemorizzati() const;

    // ---- commands and keys (frmPrvDeLiv_comandi.cpp) ---------------------------------------------------
    void ButtonComando(const QString& psKey) override { EseguiButtonComando(psKey); }
    // The controller's answer: "" when the command was carried out.
    QString EseguiButtonComando(const QString& psKey) override;
    // Esc on a new level row with no level typed: cancelled without a question.
    void AnnullaIns();
    // The next new level row, the field being typed left as it is.
    void ButtonNuovo();
    // Prices locked on this workstation: only the quantity can be typed in the detail panel.
    void DisabCampiTerminale();
    void Form_KeyDown(int& KeyCode, int& Shift) override;
    void Form_KeyPress(int& KeyAscii) override;

    // ---- field entry (frmPrvDeLiv_campi.cpp) -----------------------------------------------------------
    void txt_GotFocus(int Index);
    // F2 to F7 without Shift, Ctrl or Alt: the lookups and price keys.
    void txt_KeyUp(int Index, int& KeyCode, int Shift) override;
    void txt_LostFocus(int Index);
    QWidget* CampoTxt(int indice, bool appo) override;

    // ---- automatic creation and clean-up (frmPrvDeLiv_crea.cpp) ----------------------------------------
    // Adds a priced level row, without quantity, for every combination of the article's levels that has
    // none, in one transaction; a failure rolls all of them back and the grid shows the stored rows again.
    void CreaRigheLivelli();
    void DigitaLivelli(const QString& livello1, const QString& livello2, bool dueGruppi) override;
    void PrezzaRigaNuova() override;
    bool TrovaRigaLivello(const std::function<bool(const QString&, const QString&)>& trovata) override;
    void TornaARigheMemorizzate() override;
    QWidget* PadreAvanzamento() override;
    // Deletes the level rows without a quantity; false (nothing deleted, message shown) when no level row
    // carries a quantity or an amount above 0.
    bool CancRecVuoti();

    // ---- state read by the tests ------------------------------------------------------------------------
    int miStatoTimer = 0;
    bool mbCreaInCorso() const { return m_creazione.InCorso(); }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    // the controls, their events and the deferred steps' timer (frmPrvDeLiv.cpp)
    void costruisci();
    // set-up (frmPrvDeLiv_carica.cpp)
    void preparaCaricamento();
    void mostraRigaPreventivo();
    void mostraGruppiLivelli();
    void collegaController(GestPaginaRighe& ctrl);
    void registraCampi();
    ColonneLivelli colonne() const;
    void creaRigheSenzaQuantita(GestPaginaRighe& ctrl);
    void nascondiPrezzi();
    // the controller's events and the timer
    void tolCtrlRig_ButtonClick(QAction* azione);
    void dbgRiga_RowColChange(const QVariant& LastRow, const QVariant& LastCol);
    void timCtrlRig_Timer();
    void ripristinaFuoco();
    bool Form_Unload();
    // controller call-backs (frmPrvDeLiv_richiami.cpp)
    void mostraRigaLivello();
    std::optional<RigaLivelloPrima> rigaMostrataMemorizzata(GestPaginaRighe& ctrl) const;
    // The two totals under the grid: the quantity and the amount.
    void mostraTotali(double qta, double importo);
    // The stored level rows of the quote row the window shows.
    RigheLivelloMemorizzate righeMemorizzate() const;
    // field entry helpers
    void decodificaLivello(int indice);
    bool inErrore(int indice) const;
    bool livello2InUso() const;
    QString nomeCampo(int indice) const { return m_msNomeCampo.value(indice); }
    const ValoriRigheLivelli& valori() const { return m_righe->ValoriLivelli(); }
    void avviaTimer();

    MembriLivelli m_membri;
    FinestraRigheLivelli* m_righe = nullptr;
    util::ControllerSuRichiesta m_ctrl;
    std::unique_ptr<RigheControllerLivelli> m_righeControllore;
    std::unique_ptr<PrezziLivelliElenco> m_prezzi;
    int m_loadOk = -1;

    AspettoElencoLivelli m_ui;
    QTimer* m_timCtrlRig = nullptr;

    // window state
    int m_miChiusuraCtrl = 0;
    bool m_mbInChiusura = false;
    int m_miSalvaInIns = 0;
    CreazioneRigheLivello m_creazione{*this};
    QString m_msNomeCtrlAttivo;
    int m_miTxtAttivo = -1;
    QMap<int, QString> m_msNomeCampo;
    QMap<int, QString> m_msValPrec;
    QString m_msSqlRighe;
    QString m_msBookmark;
    int m_miRigaCancellata = 0;
    // A save scheduled the copy of its price to the sibling level rows (the timer runs it once).
    bool m_mbAggPrezziPendente = false;
    int m_abilRw = 1;
};

} // namespace levels
