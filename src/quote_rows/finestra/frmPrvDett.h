#pragma once

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "CompetenzaNellaFinestra.h"
#include "ContrattiFinestre.h"
#include "ControlliRighe.h"
#include "ControllerRighe.h"
#include "ControllerSuRichiesta.h"
#include "TimerPassi.h"
#include "FinestraDettaglioPreventivo.h"
#include "FinestraDialoghiRighe.h"
#include "FinestraLetturaFile.h"
#include "LetturaDaFile.h"
#include "LetturaFileNellaFinestra.h"
#include "FinestraLivelli.h"
#include "FinestraRighe.h"
#include "FrameworkFinestre.h"
#include "GrigliaRighe.h"
#include "ArticoloRiga.h"
#include "AspettoRighe.h"
#include "CaricamentoRighe.h"
#include "CaricamentoArticolo.h"
#include "AperturaLivelliRiga.h"
#include "PrezziScontiRiga.h"
#include "IncollaRighe.h"
#include "IncollaNellaFinestra.h"
#include "NotaLingua.h"
#include "NotaLinguaNellaFinestra.h"
#include "OrdiniNellaFinestra.h"
#include "LivelliRiga.h"
#include "LivelliNellaFinestra.h"
#include "PannelloLivelliRiga.h"
#include "NumerazioneRighe.h"
#include "OperazioniRiga.h"
#include "OperazioniPaginaRighe.h"
#include "OperazioniSuiControlli.h"
#include "ComandiRighe.h"
#include "ChiusuraRighe.h"
#include "ChiusuraNellaFinestra.h"
#include "PagineRighe.h"
#include "PassiDifferitiRighe.h"
#include "BlocchiRiga.h"
#include "BlocchiNeiControlli.h"
#include "OrdineRighe.h"
#include "RigheRaee.h"
#include "RaeeNellaFinestra.h"
#include "UscitaCampoRiga.h"
#include "ArticoloNellaFinestra.h"
#include "PrezziNeiCampi.h"
#include "PreventivoDelleRighe.h"
#include "IngressoCampoRiga.h"
#include "IngressoCampoSuiControlli.h"
#include "LegameRigaCampi.h"
#include "TipiRiga.h"
#include "TastiRighe.h"
#include "TastiNeiControlli.h"
#include "EventiNeiControlli.h"
#include "EventiGrigliaRighe.h"
#include "TastiFinestra.h"

class GestPaginaRighe;
class GestRecordset;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class QSqlQueryModel;
class QTableView;
class QTimer;
class QToolBar;
class QToolButton;

namespace quote_rows {

// "Dettagli Preventivi": the rows of one quote, edited in the working table QuotixDettApp through the rows
// controller ogCtrlRig, which calls the window back before and after each operation. The header window fills
// the working copy, hands over its values (Contesto) and opens the window; closing writes the working copy back
// or drops it and hands control back to the header (DopoGestDettaglio).
// The classes on its form take the controls (AspettoRighe), the rows controller (ControllerSuRichiesta), the
// deferred step (TimerPassi), the context and each other directly, and reach the window through callbacks only for
// its own steps; the window forwards to them what Qt, its bases and its callers ask of it.
class frmPrvDett : public QWidget,
                   public FinestraRighe,
                   public FinestraDettaglioPreventivo,
                   public ::FinestraLanciabile,
                   public ::FinestraComandi,
                   public FinestraLetturaScritturaSemplice,
                   public FinestraLivelliAperti,
                   public util::FinestraControllata,
                   public util::FinestraConTasti,
                   public FinestraRigheLivelli,
                   public ::FinestraConCampi {
    Q_OBJECT
public:
    explicit frmPrvDett(QWidget* parent = nullptr);
    ~frmPrvDett() override;

    // ---- input contract ------------------------------------------------------------------------------
    ContestoDettaglio& Contesto() override { return m_c; }
    const ContestoDettaglio& Contesto() const { return m_c; }
    void ImpostaNoRaeeAutom(bool valore) override { obNoRaeeAutom = valore; }
    bool obNoRaeeAutom = true;
    int oiNoHelp = 0;
    QString osPreDoc;
    // Row values the row editing and the level windows read by name.
    QString osIva;
    double odPercIva = 0;
    // What the row's work reads of the article last loaded (ArticoloRiga::Ricorda), and what the discount
    // searches found for the row so far.
    ArticoloRicordato& Ricordato() { return m_rigaInModifica.Ricordato(); }
    const ArticoloRicordato& Ricordato() const { return m_rigaInModifica.Ricordato(); }
    documents::MemoriaScontiRiga& MemoriaSconti() { return m_rigaInModifica.MemoriaSconti(); }
    // The revenue account's cost-centre requirement ("S") and accrual kind, set by MostraCRicavi.
    QString msCdcObblig;
    QString msTipoCompConto() const { return m_msTipoCompConto; }

    // ---- the row's price, amounts, discounts and stock on the controls (PrezziNeiCampi) ---------------------
    void CercaListino() { m_prezzi.CercaListino(); }
    void CercaPrezzo() { m_prezzi.CercaPrezzo(); }
    void CalcPrezzo(util::BaseCalcolo piBaseCalc) { m_prezzi.CalcPrezzo(piBaseCalc); }
    void ElaboraSconti(bool pbAzzSconti, bool pbAggPrezzi, bool pbRicalcSconti, bool pbRicalcLivQta) {
        m_prezzi.ElaboraSconti(pbAzzSconti, pbAggPrezzi, pbRicalcSconti, pbRicalcLivQta);
    }
    void CalcScontoTot(bool pbAggPrezzo) { m_prezzi.CalcScontoTot(pbAggPrezzo); }
    void MostraScontoTot(bool pbAggPrezzo, bool pbAggProvvAge) { m_prezzi.MostraScontoTot(pbAggPrezzo, pbAggProvvAge); }
    void AzzMemSconti() { m_prezzi.AzzMemSconti(); }
    void AzzRicSconto() { m_prezzi.AzzRicSconto(); }
    double mdPercRidProvv() const { return m_rigaInModifica.MemoriaSconti().ridProvvTab; }
    double mdPercRidProvvQta() const { return m_rigaInModifica.MemoriaSconti().ridProvvQta; }
    void MostraDispGiac() { m_prezzi.MostraDispGiac(); }
    // The question whether the row's level article takes the promotion its levels run on the quote's list.
    void VerificaPromozione() { m_articolo.VerificaPromozione(); }

    // ---- the row model on the controls (LegameRigaCampi) ---------------------------------------------------
    ValiditaRiga ValiditaDaiCampi() const { return m_legame.Validita(); }
    const LegameRigaCampi& Legame() const { return m_legame; }

    // A level window is open over the rows (1).
    int oiInDeLiv() const override { return m_aperturaLivelli.Aperta(); }

    // ---- load (frmPrvDett_carica.cpp) -----------------------------------------------------------------
    void Carica() override;
    int oiLoadOk() const override { return m_caricamento.Esito(); }
    // The read-write mode (1 read-write, 0 read-only) also goes to the rows controller.
    using FinestraLetturaScritturaSemplice::oiAbilRW;
    void oiAbilRW(int valore) override {
        FinestraLetturaScritturaSemplice::oiAbilRW(valore);
        m_blocchi.Modo(valore);
    }
    // The rows controller, created on first use; nullptr once the close released it.
    GestPaginaRighe* Controller() { return m_ctrl.Controller(); }
    util::ControllerFinestra* ogCtrlRig() override { return m_ctrl.Finestra(); }

    // ---- entry order and grid columns (OrdineRighe; frmPrvDett_ordine.cpp) ------------------------------
    void DettOrdIns();
    void DettOrdInsTab();
    void DettOrdInsRip();
    void DettOrdCol();
    bool mbOrdIns() const { return m_ordine.ConOrdineInserimento(); }
    bool mbOrdCol() const { return m_ordine.ConColonne(); }
    const QList<int>& masOrdIns() const { return m_ordine.Campi(); }
    const QList<int>& maiTabOrdIns() const { return m_ordine.TabProgetto(); }
    const QList<int>& maiPrecOrdIns() const { return m_ordine.Precedenti(); }
    const QStringList& masColCampo() const { return m_ordine.ColonneScelte().campi; }
    const QStringList& masColAlias() const { return m_ordine.ColonneScelte().alias; }
    const QList<int>& maiColLargh() const { return m_ordine.ColonneScelte().larghezze; }

    // ---- command dispatcher (ComandiRighe; frmPrvDett_comandi.cpp) -------------------------------------
    // The command entry of the toolbar, the keys and the menu; the answer is dropped.
    void ButtonComando(const QString& psKey) override { m_comandi.Esegui(psKey); }
    // ButtonComando with its answer (ComandiRighe::Esegui).
    QVariant EseguiButtonComando(const QString& psKey) { return m_comandi.Esegui(psKey); }
    // The dispatcher, and where a new row goes.
    const ComandiRighe& Comandi() const { return m_comandi; }

    // ---- controller call-backs (frmPrvDett_richiami.cpp) ----------------------------------------------
    // The hooks before and after each row operation (OperazioniPaginaRighe).
    QVariant PersLPaPri(int piOper, QVariant& pvRit, QVariantList& pvArray) override {
        return m_operazioniPagina.PersLPaPri(piOper, pvRit, pvArray);
    }
    QVariant PersLPaDop(int piOper, QVariant& pvRit, QVariantList& pvArray) override {
        m_operazioniPagina.PersLPaDop(piOper, pvRit, pvArray);
        return 0;
    }
    void ChiudiFrm() override;
    void DatRefresh() override;
    void MenuFrm() override;
    QVariant ovField(int piColIndex, const QVariant& psProprieta) override;
    void ovfrmBookmark(const QString& psBookmark) override;
    QString ovfrmBookmark() const override { return m_msBookmark; }
    void PersColonne() override { m_griglia.PersColonne(); }
    QVariant AggCampoNonPers(const QString& psNomeCampo, const QString& psCampoAs) override {
        return m_griglia.AggCampoNonPers(psNomeCampo, psCampoAs);
    }
    QVariant RicUltNum() override { return m_operazioni.RicUltNum(); }

    // ---- checks before and work after a row operation (OperazioniPaginaRighe) ----------------------------------
    const OperazioniPaginaRighe& OperazioniPagina() const { return m_operazioniPagina; }
    OperazioniPaginaRighe& OperazioniPagina() { return m_operazioniPagina; }

    // ---- numbering and renumbering (NumerazioneRighe; frmPrvDett_sposta.cpp) ---------------------------
    // (RicUltNum above.) The highest RigLiv given out; it never goes down while the window is open.
    long mlUltRigLiv() const { return m_numerazione.UltimoRigLiv(); }
    // The rows' moves on the quote's working rows (SpostamentoRighe), frmPrvDett_sposta.cpp.
    QVariant SpostaRighe(const QString& psCampo, const QString& psFile, qint32 piNumRecIni, qint32 piNumMuovi,
                         qint32 plSpostatmp, const QVariant& pvCopiaTaglia = QVariant());

    // ---- grid query, columns, totals, positioning (GrigliaRighe; frmPrvDett_griglia.cpp) -----------------
    QString PrepSql() { return m_griglia.PrepSql(); }
    void CalcTotDocum() { m_griglia.CalcTotDocum(); }
    void PosDoppioClick() { m_griglia.PosDoppioClick(); }
    // Writes the totals strip from the goods total (document currency) and the quantity total.
    void MostraTotali(const QVariant& totaleMerce, const QVariant& totaleQta) {
        m_griglia.MostraTotali(totaleMerce, totaleQta);
    }
    // The totals strip the grid writes.
    virtual void MostraTotaliRighe(const TotaliRighe& totali);

    // ---- row types and print-command rows (frmPrvDett_tipiriga.cpp) ------------------------------------
    // The panel, required fields, change of type and command parameter of the row shown (TipiRiga).
    void VisualDettDescr(bool pbFocus) { m_tipi.MostraTipo(pbFocus); }
    void NoObblManuale(bool pbObbl) { m_tipi.ObbligatoriConArticolo(pbObbl); }
    void ComTipoRiga_Click(int Index) { m_tipi.CambiaTipo(Index); }
    void ImpParamCom(bool pbAgg) { m_tipi.ImpostaParametro(pbAgg); }
    QPushButton* ComTipoRiga(int indice) const { return m_ui.comTipoRiga.value(indice); }

    // ---- combo boxes and flags (TipiRiga) ---------------------------------------------------------------
    void Cob_Click(int Index) { m_tipi.SceltaLista(Index); }
    // Up, Down, Page Up and Page Down move between rows, not among a combo's entries.
    void cob_KeyDown(int, int& KeyCode, int Shift) { EventiNeiControlli::TastoInLista(KeyCode, Shift); }
    void AggNonText() { m_tipi.MostraCodificati(); }

    // ---- read-write mode and field locking (BlocchiNeiControlli) -----------------------------------------
    void AbilDisabVariaz(bool pbStatoEmpty, bool pbSetFocus) { m_blocchi.AbilDisabVariaz(pbStatoEmpty, pbSetFocus); }
    void DisabCampiTerminale() { m_blocchi.DisabCampiTerminale(); }
    void AnnullaIns() { m_comandi.AnnullaInserimento(); }
    bool InVar() { return m_blocchi.InVar(); }

    // ---- row editing, special rows and dialogs (LetturaFileNellaFinestra, NotaLinguaNellaFinestra) ---------
    // The bar-code reader, the language note and what the row's fields show beside them.
    void LeggiDaFileBarCode() { m_lettura->LeggiDaFileBarCode(); }
    void ChiediNotaLingua() { m_notaFinestra.Chiedi(); }
    // The decodings of the row's codes (ArticoloNellaFinestra).
    void MostraIva() { m_articolo.MostraIva(); }
    void MostraUM() { m_articolo.MostraUM(); }
    void MostraCRicavi(bool pbModif) { m_articolo.MostraCRicavi(pbModif); }
    void MostraCentroDiCosto() { m_articolo.MostraCentroDiCosto(); }

    // The quote the rows belong to, as the row moves read it (frmPrvDett.cpp).
    qint16 Anno() const;
    qint32 NumRif() const;

    // ---- accrual period of the row (CompetenzaNellaFinestra) ---------------------------------------------
    void MostraCompetenza() { m_competenza.Mostra(); }
    FrmCompetenza* DialogoCompetenza() const { return m_competenza.Dialogo(); }

    // ---- the row's article (ArticoloNellaFinestra) -----------------------------------------------------------
    void MostraArticolo(bool pbRicArt, bool pbHelp, bool pbMostraLiv) {
        m_articolo.MostraArticolo(pbRicArt, pbHelp, pbMostraLiv);
    }
    void AbilDescArt(bool pbAbil) { m_articolo.AbilDescArt(pbAbil); }

public:
    // ---- cut, copy and paste of rows; RAEE companion rows; orders made from a row --------------------------
    // (IncollaNellaFinestra, RaeeNellaFinestra, OrdiniNellaFinestra)
    // "Copia" (1), "Taglia" (2) and "Incolla" (IncollaRighe).
    void CopiaTagliaDett(int piCopiaTaglia) { m_incolla.CopiaTaglia(piCopiaTaglia); }
    void IncollaDett() { m_incolla.Incolla(); }
    int miCopiaTaglia() const { return m_incolla.Marca(); }

    // Reads the rows again and shows position plRipoRiga (-1 the current row's) (GrigliaRighe).
    void AggVisRighe(qint32 plRipoRiga) { m_griglia.AggVisRighe(plRipoRiga); }
    // Whether a companion row is still to be made; the step of a stored row's companion row.
    bool mbRAEEDaCreare() const { return m_raee.DaCreare(); }
    int miPassoRAEE() const { return m_raee.StatoPasso(); }

    // Page 3: the sales orders made from the row shown, matched by its permanent RigLiv; once per row.
    void MostraDocDestProv() { m_ordini.Mostra(); }
    QTableView* dbgDestin() const { return m_ui.dbgDestin; }

    // ---- level link of a row and single-level rows (LivelliNellaFinestra; frmPrvDett_livelli.cpp) ------------
    // Opens the level window of the current row (AperturaLivelliRiga); false when refused or when no level
    // window can be made.
    bool GestLivelli(bool pbMessaggi) { return m_aperturaLivelli.Apri(pbMessaggi); }
    // FinestraRigheLivelli: what a level window reads and the two call-backs of its closing.
    const ValoriRigheLivelli& ValoriLivelli() const override { return m_aperturaLivelli.ValoriLivelli(); }
    QVariant AggQtaPrzLivelli(double pdQta, double pdPrezzo, FinestraLivelli& pfrm) override {
        return m_aperturaLivelli.AggQtaPrzLivelli(pdQta, pdPrezzo, pfrm);
    }
    void DopoGestLivelli() override { m_aperturaLivelli.DopoGestLivelli(); }
    // The window's side of the level link: the kind of level work asked for, the level codes of the row as shown.
    LivelliNellaFinestra& Livelli() { return m_livelliFinestra; }
    // The level display of the current row and the locks of the fields its level rows drive.
    void DisabSeLivelli(bool pbFocus, bool pbModArt) { m_livelli.MostraLivelliRiga(pbFocus, pbModArt); }
    void AbilLivelliCrea() { m_aperturaLivelli.AbilitaCreaLivelli(); }
    // A row with at most one level row writes its level codes in the row itself (LivelliRiga).
    bool SalDatiLiv() { return m_livelli.SalvaLivelloUnico(); }
    void NascondiPicLiv() { m_pannelloLivelli.NascondiPicLiv(); }
    // The level panel and the locks of the fields its level rows drive (PannelloLivelliRiga).
    PannelloLivelliRiga& PannelloLivelli() { return m_pannelloLivelli; }
    // The level codes in the panel differ from those of the row as shown.
    bool ModificheFuoriCampi() const override { return m_livelliFinestra.ModificheFuoriCampi(); }
    // The rows controller writes the row under edit's values of the fields it owns (frmPrvDett_richiami.cpp).
    std::optional<QVariant> ValoreDaScrivere(const QString& psNomeCampo) override;
    // The level window open over the rows (nullptr when none).
    QWidget* FinestraLivelliAperta() const { return m_aperturaLivelli.FinestraAperta(); }

private:
    // what the level link asks of the window's other concerns (frmPrvDett_livelli.cpp)
    void PrezzoDalTotale();
    void ProseguiDopoLivelli();

public:
    // ---- field focus, lookup keys and field checks (IngressoCampoSuiControlli, UscitaCampoRiga) ----
    // Entering a field and its keys F2 to F7 (IngressoCampoRiga); a ".." button as its field's F2.
    void txt_GotFocus(int Index) { m_ingresso.Entra(Index); }
    void txt_KeyUp(int Index, int& KeyCode, int Shift) override { m_ingresso.Tasto(Index, KeyCode, Shift); }
    QWidget* CampoTxt(int indice, bool appo) override { return appo ? nullptr : CampoTxt(indice); }
    void ComHlp_Click(int Index) { m_ingresso.PulsanteAiuto(Index); }
    // True while a lookup opened from the article field runs.
    bool AiutoArticoloAperto() const { return m_ingresso.AiutoArticoloAperto(); }
    void txtRiga_GotFocus() { m_ingressoFinestra.ContatoreConFuoco(); }
    // The entry or exit step of whichever text box holds the focus; every error is ignored.
    void GotTxtActive() { m_ingressoFinestra.EntraNelCampoAttivo(); }
    void LostTxtActive() { m_ingressoFinestra.LasciaCampoAttivo(); }
    // Leaving a field: its check and follow-up (UscitaCampoRiga); an invalid value keeps its text, turns red and
    // gets a hint. The rows a reader file enters were typed into no box: no box is left on them.
    void txt_LostFocus(int Index) {
        if (!m_ctrl.InChiusura() && !mbLetturaFile())
            m_uscitaCampo.Lascia(Index);
    }
    void MostraBeneUsato() { m_uscitaCampo.MostraBeneUsato(); }
    // True when the row must store the description typed for it.
    bool ArtDescrToApp() const { return m_uscitaCampo.DescrizioneDaSalvare(); }

private:
    // The deferred step and its timer.
    TimerPassi m_timer{m_ui, miStatoTimer};
    // The row being edited, which the controls show.
    RigaInModifica m_rigaInModifica;
    // The load once the form is built, and what it read for the rest of the window's life.
    CaricamentoRighe m_caricamento{{.azzeraMarche = [this] { AzzeraMarche(); },
                                    .leggiImpostazioneNota = [this] { m_nota->LeggiImpostazione(); },
                                    .preparaLetturaDaFile = [this] { PreparaLetturaDaFile(); },
                                    .collegaGriglia = [this] { CollegaGriglia(); }},
                                   *this,
                                   *this,
                                   m_ui,
                                   m_c,
                                   {m_ctrl, m_timer, m_articolo, m_pagine, m_incolla, m_comandi, m_livelliFinestra,
                                    m_pannelloLivelli, m_operazioniPagina, m_raee, m_chiusura, m_ordine, m_griglia,
                                    m_tastiControlli}};
    PrezziNeiCampi m_prezzi{
        m_ui, m_c, m_legame, m_rigaInModifica.Ricordato(), m_caricamento.Fissa().annoMag, &TestataDelleRighe};
    ArticoloNellaFinestra m_articolo{
        m_ui,
        m_c,
        m_caricamento.NomiCampi(),
        m_legame,
        m_rigaInModifica.Ricordato(),
        {m_ctrl, m_timer, m_prezzi, m_livelli},
        {osIva, odPercIva, msCdcObblig, m_msTipoCompConto, miRigaArticolo, msValPrec,
         m_caricamento.Impostazioni().divPezziConf},
        {.abilitaCreaLivelli = [this] { AbilLivelliCrea(); },
         .obbligatoriConArticolo = [this](bool obbligatori) { NoObblManuale(obbligatori); }}};
    UscitaCampoRiga m_uscitaCampo{*this,
                                  m_ui,
                                  m_c,
                                  {m_caricamento.NomiCampi(), msValPrec, m_caricamento.Impostazioni(), m_mbSalvaCodBar},
                                  {m_ctrl, m_legame, m_articolo, m_prezzi, m_livelli, m_pannelloLivelli, m_ingresso},
                                  {.messaggio = [this] { return Messaggio(); },
                                   .mostraMessaggio = [this](const QString& testo) { Messaggio(testo); },
                                   .comando = [this](const QString& chiave) { ButtonComando(chiave); }}};
    // The closing mark, as the commands and the file reader read it.
    bool InChiusura() const { return m_ctrl.InChiusura(); }
    // Entering a field and its keys (IngressoCampoRiga) on the controls, and the focus steps of the active box.
    IngressoCampoSuiControlli m_ingressoFinestra{
        {.mostraMessaggio = [this](const QString& testo) { Messaggio(testo); },
         .lasciaCampo = [this](int indice) { txt_LostFocus(indice); },
         .registraCampoTestoAttivo =
             [this](bool campoTesto) { m_chiusuraFinestra.RegistraCampoTestoAttivo(campoTesto); }},
        *this,
        m_ui,
        m_c,
        m_rigaInModifica.Ricordato(),
        {m_caricamento.NomiCampi(), msValPrec, odPercIva},
        {m_ctrl, m_legame, m_prezzi, m_ingresso, *this}};
    IngressoCampoRiga m_ingresso{m_ingressoFinestra};
    TipiRiga m_tipi{m_ctrl, m_ui, m_caricamento, m_articolo, m_legame, m_miInAggNonText};
    // What the keys, the controls' and the grid's events and the locks need of the window beyond its form.
    TastiNeiControlli m_tastiControlli{m_ctrl,
                                       {.annullaIns = [this] { AnnullaIns(); },
                                        .notaLinguaStampa = [this] { return msNotaLinguaStampa(); },
                                        .chiediNotaLingua = [this] { ChiediNotaLingua(); }},
                                       *this,
                                       m_ui,
                                       m_c,
                                       m_pagine};
    TastiRighe m_tasti{m_tastiControlli, m_tipi};
    // the controls' events run the window's handlers
    EventiNeiControlli m_eventi{
        {.entraNelCampo = [this](int indice) { txt_GotFocus(indice); },
         .lasciaCampo = [this](int indice) { txt_LostFocus(indice); },
         .tastoRilasciato = [this](int indice, int& tasto, int stato) { txt_KeyUp(indice, tasto, stato); },
         .tastoPremuto = [this](int& tasto, int& stato) { Form_KeyDown(tasto, stato); },
         .entraNelContatore = [this] { txtRiga_GotFocus(); },
         .rilascioSullaBarra =
             [this](int pulsante, int stato, const QPoint& punto) {
                 m_letturaFile.RilascioSullaBarra(osKeySec, pulsante, stato, punto);
             }},
        *this,
        m_ui};
    EventiGrigliaRighe m_eventiGriglia{m_ctrl, m_timer, [this] { LostTxtActive(); }, m_ui, miRigaArticolo};
    BlocchiNeiControlli m_blocchi{m_ctrl,
                                  {.copiaTaglia = [this] { return m_incolla.Marca(); },
                                   .impostaParametroComando = [this](bool pbAgg) { m_tipi.ImpostaParametro(pbAgg); }},
                                  *this,
                                  m_ui,
                                  m_c,
                                  m_rigaInModifica.Ricordato()};
    // The pages: page 3's orders, read once per row; the row's locks.
    PagineRighe m_pagine{{.paginaOrdiniInVista =
                              [this] {
                                  if (!m_ordini.Letti())
                                      MostraDocDestProv();
                              },
                          .abilDisabVariaz =
                              [this](bool vuoto, bool fuoco) {
                                  // a page shown keeps the level locks of a level article's row
                                  m_blocchi.AbilDisabVariaz(vuoto, fuoco);
                                  m_pannelloLivelli.BloccaDiNuovo();
                              },
                          .rigaDiLivelli = [this] { return !m_pannelloLivelli.CampiLivelliAbilitati(); }},
                         *this,
                         m_ui};

public:
    // The quote customer's zone discount in the quote's currency (the Lira one for a Lira quote).
    double ScontoZona() const { return m_prezzi.ScontoZona(); }
    // The status-bar panel "Messaggio".
    QString Messaggio() const;
    void Messaggio(const QString& testo);
    QToolButton* ComHlp(int indice) const { return m_ui.comHlp.value(indice); }
    // Each box's text when it got the focus; kValPrecErrore when it then showed the error colour, so that
    // leaving it always counts as a change.
    static inline const QString& kValPrecErrore = IngressoCampoRiga::kValPrecErrore;
    QMap<int, QString> msValPrec;

    // ---- keys, pages, grid events (TastiNeiControlli, EventiNeiControlli, EventiGrigliaRighe) -----------
    // The window's keys as data (TastiRighe).
    void Form_KeyDown(int& KeyCode, int& Shift) override { m_tasti.Premuto(KeyCode, Shift); }
    void Form_KeyPress(int& KeyAscii) override { KeyAscii = util::FiltraTasto(KeyAscii); }
    void ColBackAutoSalva() { m_tastiControlli.ColBackAutoSalva(); }
    void ComTipoRic_Click() { m_tastiControlli.ComTipoRic_Click(); }
    // The three article pages (PagineRighe).
    void TasPagine_Click(int indice) { m_pagine.Scelta(indice); }
    void dbgRiga_DblClick() { m_eventiGriglia.dbgRiga_DblClick(); }
    void dbgRiga_RowColChange(const QVariant& LastRow, const QVariant& LastCol) {
        m_eventiGriglia.dbgRiga_RowColChange(LastRow, LastCol);
    }
    void dbgRiga_SelChange(int& Cancel) { m_eventiGriglia.dbgRiga_SelChange(Cancel); }
    void TextSpost_GotFocus(int Index) { m_eventi.TextSpost_GotFocus(Index); }
    void com_Click(int Index) {
        if (Index == Campo::DataCompDa)
            MostraCompetenza();
    }

    // ---- deferred actions (PassiDifferitiRighe; frmPrvDett_timer.cpp) ----------------------------------
    void timCtrlRig_Timer();
    // Sets the state and starts the one-shot timer (a later request before the tick replaces the state).
    void AvviaTimer(int stato) { m_timer.Avvia(stato); }
    int miStatoTimer = 0;

    // ---- closing (ChiusuraRighe; frmPrvDett_chiusura.cpp) ----------------------------------------------
    // The unload: false when the window stays open.
    bool Form_Unload() { return m_chiusura.Chiudi(); }
    void Form_Resize();

    // ---- controls ------------------------------------------------------------------------------------
    QLineEdit* txt(int indice) const;
    QWidget* CampoTxt(int indice) const { return m_ui.txt.value(indice); }
    QLabel* lab(int indice) const { return m_ui.lab.value(indice); }
    QLabel* label1(int indice) const { return m_ui.label1.value(indice); }
    QCheckBox* che(int indice) const { return m_ui.che.value(indice); }
    QComboBox* cob(int indice) const { return m_ui.cob.value(indice); }
    QWidget* PicDati(int indice) const { return m_ui.picDati.value(indice); }
    QWidget* PicDett(int indice) const { return m_ui.picDett.value(indice); }
    QWidget* picLivelli() const { return m_ui.picLivelli; }
    QWidget* picTotPrz() const { return m_ui.picTotPrz; }
    QWidget* PicBeneUsato() const { return m_ui.picBeneUsato; }
    QTabBar* TasPagine() const { return m_ui.tasPagine; }
    QAction* Pulsante(const QString& chiave) const;
    QTableView* dbgRiga() const { return m_ui.dbgRiga; }
    QLineEdit* txtRiga() const { return m_ui.txtRiga; }
    QPushButton* ComTipoRic() const { return m_ui.comTipoRic; }
    QTimer* timCtrlRig() const { return m_ui.timCtrlRig; }
    // The field name registered for a control index ("" when none).
    QString masNomeCampo(int indice) const { return m_caricamento.NomiCampi().value(indice); }
    int CampiRegistrati() const { return m_caricamento.NomiCampi().size(); }

    // ---- window state read by the tests and the row work -----------------------------------------------
    bool mbRiportaRighe() const { return m_mbRiportaRighe; }
    int miPagina() const { return m_pagine.Corrente(); }
    int miAnnoMag() const { return m_caricamento.Fissa().annoMag; }
    QString msMonetaCorr() const { return m_caricamento.Fissa().monetaAltroTotale; }
    QString msNotaLinguaStampa() const { return m_nota->msNotaLinguaStampa(); }
    bool mbNotaLinguaSotto() const { return m_nota->NotaSotto(); }
    bool mbLettArtDaFile() const { return m_lettura->mbLetFileAbil; }
    bool mbLetturaFile() const { return m_lettura->mbLetFileInCorso(); }
    double mdDivPezziConf() const { return m_caricamento.Impostazioni().divPezziConf; }
    int miRigaArticolo = -1;
    const QStringList& masCodStampa() const { return m_caricamento.CodiciStampa(); }

protected:
    void closeEvent(QCloseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    // The focus and keys of the text boxes, the lists and the focus traps (EventiNeiControlli).
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        return m_eventi.Filtra(oggetto, evento) || QWidget::eventFilter(oggetto, evento);
    }

private:
    // The controls' signals to the window's handlers (frmPrvDett.cpp).
    void collegaControlli();

    // command dispatcher (frmPrvDett_comandi.cpp): the window's steps it asks
    std::optional<int> ControlloAttivoAlComando();
    // the grid's focus and position, as the commands ask them
    void FuocoSullaGriglia();
    void PosizioneNellaGriglia(long& posizione, long& linea) const;

    // load (frmPrvDett_carica.cpp): the window's own steps
    void AzzeraMarche();
    void PreparaLetturaDaFile();
    void CollegaGriglia();

    // deferred steps (frmPrvDett_timer.cpp)
    void MostraRigheCaricate();

    // closing (ChiusuraNellaFinestra; frmPrvDett_chiusura.cpp): the timer stops and the controller goes
    void RilasciaController();
    void tolCtrlRig_ButtonClick(QAction* azione);

    ContestoDettaglio m_c;
    // The rows controller, made on first use and let go by the closing.
    util::ControllerSuRichiesta m_ctrl;
    // The loading from a reader file, built with its window side (m_letturaFile) and holding it.
    std::unique_ptr<LetturaDaFile> m_lettura{std::make_unique<LetturaDaFile>(m_letturaFile)};
    std::unique_ptr<NotaLinguaRiga> m_nota{std::make_unique<NotaLinguaRiga>()};
    CompetenzaNellaFinestra m_competenza{*this, m_ctrl, *this, m_ui, m_c, osKeySec, m_msTipoCompConto};

    // The window's controls.
    AspettoRighe m_ui;

    QString m_msBookmark;
    QString m_msCtrlAttivo;
    bool m_mbRiportaRighe = true;
    OrdineRighe m_ordine;
    RaeeNellaFinestra m_raeeFinestra{
        m_ctrl,           m_c,       m_ui,
        m_rigaInModifica, msValPrec, {m_comandi, m_griglia, m_legame, m_articolo, m_prezzi, m_eventiGriglia}};
    RigheRaee m_raee{m_raeeFinestra};
    IncollaNellaFinestra m_incollaFinestra{
        m_ctrl, m_c, m_ui, m_caricamento.NomiCampi(), {m_numerazione, m_griglia, m_eventiGriglia, m_chiusuraFinestra}};
    IncollaRighe m_incolla{m_incollaFinestra};
    NumerazioneRighe m_numerazione{m_operazioni};
    OperazioniPaginaRighe m_operazioniPagina{m_operazioni, m_raee, m_numerazione, m_ordine};
    QString m_msTipoCompConto;
    int m_miInAggNonText = 0;
    LegameRigaCampi m_legame{
        m_ui,
        m_rigaInModifica,
        {m_caricamento.CodiciStampa(), m_c, odPercIva, m_miInAggNonText},
        {.descrizioniDaRiga = [this](const RigaPreventivo& riga) { m_articolo.DescrizioniDaRiga(riga); },
         .mostraMessaggio = [this](const QString& testo) { Messaggio(testo); },
         .ricalcolaScontoTotale = [this] { CalcScontoTot(true); }}};
    bool m_mbSalvaCodBar = false;
    OrdiniNellaFinestra m_ordini{m_ctrl, *this, m_ui};
    // the row's lists follow the note written (TipiRiga)
    NotaLinguaNellaFinestra m_notaFinestra{
        [this](int indice, const QString& testo) { m_legame.ScriviTesto(indice, testo); },
        [this] { AggNonText(); },
        *this,
        m_ui,
        *m_nota,
        osKeySec};
    LivelliNellaFinestra m_livelliFinestra{m_ctrl,
                                           {.prezzoDalTotale = [this] { PrezzoDalTotale(); },
                                            .righeScritte = [this] { m_chiusuraFinestra.SegnaRigheScritte(); },
                                            .proseguiDopoLivelli = [this] { ProseguiDopoLivelli(); }},
                                           *this,
                                           *this,
                                           m_ui,
                                           m_c,
                                           m_rigaInModifica.Ricordato(),
                                           {osKeySec, osParam, *this, osIva, odPercIva, m_caricamento.Fissa().annoMag},
                                           {m_comandi, m_legame, m_blocchi, m_timer}};
    PannelloLivelliRiga m_pannelloLivelli{m_livelliFinestra};
    LivelliRiga m_livelli{m_livelliFinestra, m_pannelloLivelli};
    AperturaLivelliRiga m_aperturaLivelli{m_livelliFinestra, m_livelli};
    // after the level link, whose marks it shares
    ComandiRighe m_comandi{
        m_ctrl,
        {.rigaNeiCampi = [this] { return m_operazioni.RigaNeiCampi(); },
         .controlloAttivo = [this] { return ControlloAttivoAlComando(); },
         .lasciaCampo = [this](int indice) { txt_LostFocus(indice); },
         .fuocoSullaGriglia = [this] { FuocoSullaGriglia(); },
         .copiaTaglia = [this](int copiaTaglia) { CopiaTagliaDett(copiaTaglia); },
         .incolla = [this] { IncollaDett(); },
         .letturaDaFileInCorso = [this] { return mbLetturaFile(); },
         .leggiRigheDaFile = [this] { LeggiDaFileBarCode(); },
         .apriLivelli = [this] { return GestLivelli(true); },
         .posizioneNellaGriglia = [this](long& posizione, long& linea) { PosizioneNellaGriglia(posizione, linea); }},
        *this,
        m_rigaInModifica.Ricordato(),
        {m_livelliFinestra.oiLivelliCrea, m_livelliFinestra.miDopoLivelli, m_mbRiportaRighe},
        m_raee,
        m_timer};
    GrigliaRighe m_griglia{m_ctrl,
                           m_ui,
                           m_c,
                           m_caricamento.Fissa().monetaAltroTotale,
                           [this](const TotaliRighe& totali) { MostraTotaliRighe(totali); },
                           m_ordine,
                           m_numerazione};
    OperazioniSuiControlli m_operazioni{
        *this,
        m_ui,
        m_c,
        m_caricamento.NomiCampi(),
        {msValPrec, m_msTipoCompConto, msCdcObblig, m_mbSalvaCodBar},
        CollaboratoriOperazioni{m_ctrl, m_timer, m_blocchi, m_eventiGriglia, m_articolo, m_uscitaCampo, m_prezzi,
                                m_ordini, m_comandi, m_griglia, m_tipi, m_incolla, m_numerazione, m_legame,
                                m_livelliFinestra, m_livelli, m_aperturaLivelli, m_pannelloLivelli}};
    // rows read from a file, and the closing, which stops a file being read
    LetturaFileNellaFinestra m_letturaFile{{.documentoScrivibile = [this] { return oiAbilRW() != 0; },
                                            .articoloConLivelli = [this] { return ArticoloConLivelli(Ricordato()); },
                                            .righeScritte = [this] { m_chiusuraFinestra.SegnaRigheScritte(); }},
                                           *this,
                                           m_ui,
                                           m_c,
                                           CollaboratoriLetturaFile{*m_lettura, m_ctrl, m_timer, m_comandi, m_raee,
                                                                    m_livelliFinestra, m_aperturaLivelli, m_legame,
                                                                    m_articolo, m_prezzi}};
    ChiusuraNellaFinestra m_chiusuraFinestra{m_ctrl,
                                             *this,
                                             *this,
                                             m_c,
                                             {m_msCtrlAttivo, m_mbRiportaRighe},
                                             m_letturaFile,
                                             {.lasciaCampo = [this](int indice) { txt_LostFocus(indice); },
                                              .entraNelCampo = [this](int indice) { txt_GotFocus(indice); },
                                              .rilasciaController = [this] { RilasciaController(); }}};
    ChiusuraRighe m_chiusura{m_chiusuraFinestra};
    PassiDifferitiRighe m_passi{m_timer,
                                m_ctrl,
                                m_rigaInModifica.Ricordato(),
                                {.apriLivelli = [this] { m_aperturaLivelli.ApriDifferita(); },
                                 .comando = [this](const QString& chiave) { ButtonComando(chiave); },
                                 .mostraRigheCaricate = [this] { MostraRigheCaricate(); },
                                 .leggiRigheDaFile = [this] { LeggiDaFileBarCode(); },
                                 .letturaDaFileInCorso = [this] { return mbLetturaFile(); },
                                 .creaRigaRaee = [this] { m_raee.CreaRiga(); },
                                 .entraNelCampoAttivo = [this] { GotTxtActive(); }}};
};

} // namespace quote_rows
