#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>
#include <functional>
#include <memory>

#include "ApriRigheSpese.h"
#include "CambiNellaFinestra.h"
#include "CaricamentoCliente.h"
#include "CaricamentoTestata.h"
#include "ChiusuraTestata.h"
#include "ComandiNeiControlli.h"
#include "FinestraScheda.h"
#include "FrameworkFinestre.h"
#include "InterfacceFinestre.h"
#include "OperazioniPaginaTestata.h"
#include "OperazioniTestataSuiControlli.h"
#include "PaginaSuRichiesta.h"
#include "AbilitazioniSuiControlli.h"
#include "AbilitazioniTestata.h"
#include "AspettoTestata.h"
#include "DecodificheSuiControlli.h"
#include "LegameTestata.h"
#include "MessaggioTestata.h"
#include "CodiciInesistenti.h"
#include "ColonneRigheTestata.h"
#include "ControlliCampo.h"
#include "ControlliTestata.h"
#include "DichiarazioneNellaFinestra.h"
#include "DocumentoNellaFinestra.h"
#include "DuplicazioneNellaFinestra.h"
#include "DecodificheTestata.h"
#include "GrigliaRigheTestata.h"
#include "ImpostazioniTestata.h"
#include "MonetaNellaFinestra.h"
#include "PiedeTestata.h"
#include "PropagazioneCambi.h"
#include "SalvataggioNellaFinestra.h"
#include "ScadenzeTestata.h"
#include "ScelteSuiControlli.h"
#include "ScelteTestata.h"
#include "TastiFinestra.h"
#include "TestataPerRighe.h"
#include "TestataPreventivo.h"
#include "UscitaCampoTestata.h"
#include "VistaTestataDecodificata.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSqlQueryModel;
class QTabBar;
class QTableView;
class QToolBar;

struct ContestoDettaglio;
class FinestraSpese;
class GestRecordset;

namespace quote_header {

class PaginaSchedaTestata;
struct ClienteTestata;
struct TestataDecodificata;
struct DecodificheTestataRighe;
struct TestiTestataRighe;

// "Gestione Preventivi": the quote header window. It shows one row of the quote header table on its page
// controller (ogCtrlSch), which calls it back before and after each operation; every command word reaches the
// controller through ButtonComando. The load, the closing, the commands and keys, the document type, the hooks'
// work on the controls and the child windows are the work of classes on its form; they take the controls, the page
// controller and each other directly, and reach the window only through a few call-backs for its own steps (a
// command word, a code's decoding, the price list, the check boxes shown again, the grid's formats). The window
// forwards to them what Qt, its bases and its callers ask of it.
class frmPrvTest : public QWidget,
                   public FinestraScheda,
                   public shell::FinestraLanciabile,
                   public FinestraLetturaScritturaSemplice,
                   public shell::FinestraPassaA,
                   public shell::FinestraComandi,
                   public shell::FinestraTestata,
                   public shell::FinestraConCampi,
                   public util::FinestraControllata,
                   public util::FinestraConTasti,
                   public FinestraTestataRighe,
                   public FinestraTestataDettaglio {
    Q_OBJECT
public:
    explicit frmPrvTest(QWidget* parent = nullptr);
    ~frmPrvTest() override;

    // ---- public members ---------------------------------------------------------------------------
    int miInDett = FiglioTestata::Nessuno; // the child window open

    // The page controller, created on first use; nullptr once the unload has released it.
    util::ControllerFinestra* ogCtrlSch() override;
    PaginaSchedaTestata* Scheda();

    // Form_Load and its outcome.
    void Carica() override { m_caricamento.Carica(); }
    int oiLoadOk() const override { return m_caricamento.Esito(); }
    int oiInDett() const override { return miInDett; }
    void PassaA() override { m_chiusura.PassaA(); }

    // ---- page controller call-backs -----------------------------------------------------------------
    QVariant PersPagPri(int piOper, QVariant& pvRit, QVariantList& pvArray) override {
        return m_operazioni.PersPagPri(piOper, pvRit, pvArray);
    }
    QVariant PersPagDop(int piOper, QVariant& pvRit, QVariantList& pvArray) override {
        return m_operazioni.PersPagDop(piOper, pvRit, pvArray);
    }
    void ChiudiFrm() override { m_chiusura.ChiudiFrm(); }
    void MenuFrm() override;

    // ---- commands, pages, keys (ComandiNeiControlli) ---------------------------------------------------
    void ButtonComando(const QString& psKey) override { m_comandi.ButtonComando(psKey); }
    void Form_KeyDown(int& KeyCode, int& Shift) override { m_comandi.Form_KeyDown(KeyCode, Shift); }
    void Form_KeyPress(int& KeyAscii) override;
    int PaginaCorrente() const { return m_comandi.PaginaCorrente(); }
    bool InComando() const { return m_comandi.InComando(); }

    // ---- controls ------------------------------------------------------------------------------------
    QWidget* CampoTxt(int indice, bool appo) override;
    void txt_KeyUp(int indice, int& codiceTasto, int stato) override;
    QLineEdit* txt(int indice) const;
    QLabel* lab(int indice) const;
    QLabel* label1(int indice) const;
    QCheckBox* che(int indice) const { return m_ui.che.value(indice); }
    QComboBox* cob(int indice) const { return m_ui.cob.value(indice); }
    QWidget* PicPagine(int indice) const { return m_ui.pagine.value(indice); }
    QTabBar* TasPagine() const { return m_ui.tasPagine; }
    QToolBar* tolCtrlSch() const { return m_ui.barra; }
    QTableView* dbgDett() const { return m_ui.dbgDett; }
    QLabel* lblTipOpe() const { return m_ui.lblTipOpe; }
    // The status bar's panel of that key ("DescrCampo", "Messaggio", "Time", "Date").
    QLabel* Pannello(const QString& chiave) const;
    // Shows `testo` in the panel "Messaggio". `causa` is the box it is about (nullptr: the quote as a whole): the
    // message goes when that box is left again (its check shows it anew if it still applies), when a box is left
    // while a message about the quote or about a box no longer in error is shown, and when another quote is shown.
    void MessaggioStato(const QString& testo, QWidget* causa = nullptr) { m_messaggio.MessaggioStato(testo, causa); }
    void TogliMessaggioStato() { m_messaggio.TogliMessaggioStato(); }

    // ---- fields, field states, footer (frmPrvTest_campi.cpp) ------------------------------------------
    void txt_GotFocus(int indice) { m_comandi.txt_GotFocus(indice); }
    void txt_LostFocus(int indice) { m_comandi.txt_LostFocus(indice); }
    // A list's choice into its hidden box; none while a command holds a box's leave step.
    void Cob_Click(int indice) { m_comandi.Cob_Click(indice); }
    void AggNonText();
    void MostraScad(bool pbMostraScad) { m_scadenze.MostraScad(pbMostraScad); }
    void MostraDocDestin();
    void AbilDisabVariaz(bool pbStatoEmpty, bool pbStatoNonVuoto) {
        m_operazioniSuiControlli.AbilDisabVariaz(pbStatoEmpty, pbStatoNonVuoto);
    }
    bool InVar() override;
    // A box's text changed by the user (never by code: a decoded or shown value marks no change).
    void txt_Change(int indice);
    // The decoder of a changed code box; other boxes are left to the page controller.
    void VerificaCambiati(int piIndex);
    // The header's values from the controls, each field's validity as its box records it.
    TestataPreventivo TestataDaiCampi() const override { return LeggiTestata(*this); }
    void cob_KeyDown(int indice, int& KeyCode, int Shift) { m_scelteSuiControlli.TastoGiu(indice, KeyCode, Shift); }
    // The groups of boxes the user may change (AbilitazioniSuiControlli).
    void AbilListino(bool pbModifica, bool pbStatoVuoto) { m_abilitazioni.Listino(pbModifica, pbStatoVuoto); }
    void AbilDestin(bool pbAbil) { m_abilitazioni.Gruppo(GruppoTestata::Destinazione, pbAbil); }
    void AbilVettore(bool pbAbil) { m_abilitazioni.Gruppo(GruppoTestata::Vettore, pbAbil); }
    void AbilResi(bool pbAbil) { m_abilitazioni.Gruppo(GruppoTestata::Resa, pbAbil); }
    void AbilTrasporto(bool pbAbil) { m_abilitazioni.Gruppo(GruppoTestata::Trasporto, pbAbil); }
    // False (after telling the user and focusing the box) while a typed code does not exist: "Salva" waits
    // until it is mended or cleared.
    bool CodiciValidi();

    // Values kept by the decoders and read by the hooks and hand-overs (blank until decoded).
    QString msSegno, msTabSconti, msDoveStampoDesLung, msRegimeMargine;
    QString msQualeImporto = QStringLiteral("L"); // amounts from the price lists, as on a cleared page
    QString msListIvato, msListSconto, msListModSconto;
    QString msMonetaListino; // currency of the header's price list
    // msListModSconto is the price list's discount mode ("ScoSomSost").
    QString msMagCausale, msListinoDoc, msPrezzoDDT, msPagamentoDoc; // of the document type
    long mlGgScadCli = 0; // days after which unpaid instalments are signalled; 0 never

    // ---- customer (CaricamentoCliente) -------------------------------------------------------------------------
    // What the header keeps of its customer (the rows, the expenses, the hooks and the checks read it).
    ClienteRicordato& Cliente() { return m_cliente.Ricordato(); }
    const ClienteRicordato& Cliente() const { return m_cliente.Ricordato(); }

    // ---- overdue instalments (ScadenzeTestata) ---------------------------------------------------------------
    void ScadenzeVis(bool pbVis) { m_scadenze.ScadenzeVis(pbVis); }

    // ---- currency (MonetaNellaFinestra) -------------------------------------------------------------------
    // The decoded currency and its exchange rate, and their check before a save.
    MonetaNellaFinestra& Moneta() { return m_moneta; }
    bool CambioEListinoValidi() { return m_moneta.CambioEListinoValidi(); }

    // ---- footer (PiedeTestata) and single-code decoders (frmPrvTest_decodifiche.cpp) ---------------------
    bool AggPiede(bool pbSoloImpRitAcc) override { return m_piede.AggPiede(pbSoloImpRitAcc); }
    void AggTotali(bool pbSoloImpRitAcc) { m_piede.AggTotali(pbSoloImpRitAcc); }
    void MostraRitAcc() { m_piede.MostraRitAcc(); }
    void MostraTotMon() { m_piede.MostraTotMon(); }
    void SetLabBackColor() { m_piede.SetLabBackColor(m_caricamento.ColoreStato()); }
    void DecodDefault();
    // The decoders of the code boxes.
    DecodificheTestata& Decodifiche() { return m_decodifiche; }

    // ---- customer, document type, currency, whole header ---------------------------------------------------
    void MostraCliente(bool pbModif, bool pbCalcScad) { m_cliente.MostraCliente(pbModif, pbCalcScad); }
    void MostraMoneta(bool pbModif, bool pbMostraCambio, bool pbDataOggi) {
        m_moneta.MostraMoneta(pbModif, pbMostraCambio, pbDataOggi);
    }
    void MostraCambioMoneta(bool pbDataOggi) { m_moneta.MostraCambioMoneta(pbDataOggi); }
    // The document type (DocumentoNellaFinestra).
    void MostraFattDoc(bool pbModif) { m_documento.MostraFattDoc(pbModif); }
    void MostraListino(bool pbModif);
    void MostraPdcDicIntenti(bool pbModif, bool pbFaiHelp) override {
        m_dichiarazione.MostraPdcDicIntenti(pbModif, pbFaiHelp);
    }

    // ---- work before and after each operation (frmPrvTest_operazioni.cpp) -----------------------------
    // The change snapshot and the saves around the controller's write (SalvataggioTestata).
    void SalDatiBase(bool pbDopoIns) { m_salvataggio.SalDatiBase(pbDopoIns); }
    const FotografiaTestata& DatiBase() const { return m_salvataggio.Base(); }
    int TentativiInserimento() const { return m_salvataggio.Tentativi(); }
    bool mbAggPiede = false; // the first save of a new quote added standard expenses: the footer is due

    // ---- propagation of header changes to the stored rows (CambiNellaFinestra) ---------------------------
    // The questions and the steps that carry a save's header changes into the rows and expenses.
    PropagazioneCambi& Propagazione() { return m_cambi.Propagazione(); }
    using PassoPropagazione = SalvataggioTestata::Passo;
    using SostitutoPasso = SalvataggioTestata::Sostituto;
    void SostituisciPasso(PassoPropagazione passo, SostitutoPasso sostituto) {
        m_salvataggio.SostituisciPasso(passo, std::move(sostituto));
    }

    // ---- duplication (DuplicazioneNellaFinestra) ----------------------------------------------------------
    DuplicazioneNellaFinestra& Duplicazione() { return m_duplicazione; }
    bool ConfermaDupl() { return m_duplicazione.ConfermaDupl(); }

    // ---- print request (ApriRigheSpese) ---------------------------------------------------------------------
    void StampaDoc() { m_apriRigheSpese.StampaDoc(); }

    // ---- rows grid (frmPrvTest_dettaglio.cpp) -------------------------------------------------------------
    // Re-queries and re-formats dbgDett for the quote whose key stands in Anno and NumRif.
    void MostraDett() override;
    // Widths, number formats and hidden price columns of the grid.
    void FormatColDett();
    // After a page clear: the grid shows no rows and no formatting.
    void SvuotaDett();
    // True when a personal column list orders the grid.
    bool OrdineColonnePersonale() const { return m_grigliaRighe.Personali(); }

    // ---- rows and expenses windows hand-over (ApriRigheSpese; the window's side in frmPrvTest_righe.cpp) ------
    void GestDettaglio(bool pbDupl, int piModo) { m_apriRigheSpese.GestDettaglio(pbDupl, piModo); }
    void DopoGestDettaglio(bool pbAgg, bool pbOk) override { m_apriRigheSpese.DopoGestDettaglio(pbAgg, pbOk); }
    // What the rows window reads of this window while it is open (TestataPerRighe); the rows window finds it
    // through the window registry, so the window answers for it.
    TestataPerRighe& PerRighe() { return m_perRighe; }
    long RigaScelta() const override { return m_perRighe.olPosDett; }
    double ScontoZona(bool lire) const override { return m_perRighe.ScontoZona(lire); }
    DimensioniFinestra DimensioniRighe() const override { return m_perRighe.dimensioni; }
    void ConservaDimensioniRighe(const DimensioniFinestra& dimensioni) override { m_perRighe.dimensioni = dimensioni; }
    bool RecuperaBlocco() { return m_apriRigheSpese.RecuperaBlocco(); }
    // The rows window open over this one, nullptr when none.
    QWidget* FinestraDettaglio() const { return m_apriRigheSpese.FinestraRighe(); }
    int StatoPagina() override;
    void RileggiPagina() override;
    bool PaginaScrivibile() override;
    int AbilitazioneTestata() const override { return oiAbilRW(); }
    const FinestraLanciabile& Lancio() const override { return *this; }
    ChiavePreventivo ChiaveMostrata() const override { return m_perRighe.ChiaveMostrata(); }
    QString Testo(int campo) const override { return m_perRighe.Testo(campo); }
    TestiTestataRighe TestiPerRighe() const override { return m_perRighe.TestiPerRighe(); }
    DecodificheTestataRighe DecodifichePerRighe() const override;
    void FiglioAperto(int quale) override { miInDett = quale; }
    void DimenticaRigaScelta() override { m_perRighe.olPosDett = -1; }
    void ImpostaScontoZona(const QString& zona, double sconto, double scontoLire) override {
        m_perRighe.ImpostaScontoZona(zona, sconto, scontoLire);
    }
    bool PiedeDovuto() const override { return mbAggPiede; }
    void PiedeDovuto(bool dovuto) override { mbAggPiede = dovuto; }
    void AbilitaTestata(bool abilitata) override { setEnabled(abilitata); }
    void InPrimoPiano(bool attiva) override;
    void TogliCursore() override { unsetCursor(); }
    void RiprendiComandi() override { m_comandi.Riprendi(); }

    // The settings read at load (the rows window and the hooks read them).
    using Impostazioni = ImpostazioniTestata;
    const Impostazioni& impostazioni() const override { return m_imp; }

protected:
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    // The window's steps that the customer's loading and the document type set off.
    DecisioniCliente decisioniCliente() {
        return {.mostraListino = [this](bool pbModif) { MostraListino(pbModif); },
                .aggNonText = [this] { AggNonText(); }};
    }
    // the customer's loading
    CaricamentoCliente m_cliente{m_ui,
                                 decisioniCliente(),
                                 {m_pagina, *this, m_codiciInesistenti, m_decodifiche, m_abilitazioni, m_documento,
                                  m_scadenze, m_dichiarazione, m_imp, msPagamentoDoc}};

    // The controls, laid out by their form (AspettoTestata); the window connects their events to its handlers.
    AspettoTestata m_ui;
    void collegaControlli();

    // load and unload (CaricamentoTestata, ChiusuraTestata)
    CaricamentoTestata m_caricamento{
        m_ui,
        *this,
        *this,
        *this,
        {m_imp, m_grigliaRighe, m_perRighe, m_dichiarazione, m_comandi, m_operazioni, m_chiusura, m_pagina, miInDett},
    };
    ChiusuraTestata m_chiusura{*this, *this, {m_apriRigheSpese, m_caricamento, m_comandi, m_pagina}};

    // ---- private: fields (the window's side in frmPrvTest_campi.cpp) ----
    // The decoders' needs on the controls, the status bar's message; entering and leaving a box.
    DecodificheSuiControlli m_suiControlli{m_ui, {m_abilitazioni, m_codiciInesistenti, m_cliente.Ricordato()}};
    MessaggioTestata m_messaggio{m_ui, *this};
    UscitaCampoTestata m_uscitaCampo{
        m_ui,
        *this,
        {m_pagina, m_caricamento.Gemelli(), m_piede, m_messaggio},
        {.comando = [this](const QString& chiave) { m_comandi.ButtonComando(chiave); },
         .decodificaCodice = [this](int indice, bool cambiato) { DecodificaCodice(indice, cambiato); }}};
    // The decoder of a code box: the decoders' table, else the window's own decoders.
    void DecodificaCodice(int indice, bool cambiato);
    // One code decoded through the shared decoder; a code not found is remembered until mended or cleared.
    bool decodifica(int indice, const QString& campo, QWidget* descrizione, const QVariant& contesto = QVariant(),
                    QVariant* colonne = nullptr, const QString& filtro = QString()) {
        return m_decodifiche.DecodificaCampo(indice, campo, descrizione, contesto, colonne, filtro);
    }
    void impostaTesto(int indice, const QString& testo) { m_ui.ScriviTesto(indice, testo); }
    bool inErrore(int indice) const { return m_ui.InErrore(indice); }
    AbilitazioniSuiControlli m_abilitazioni{m_ui, msQualeImporto, msMonetaListino};
    util::CodiciInesistenti m_codiciInesistenti; // the codes that did not decode, until mended or cleared
    DecodificheTestata m_decodifiche{m_suiControlli};
    PiedeTestata m_piede{{m_pagina, *this, m_moneta}};
    ScadenzeTestata m_scadenze{{m_pagina, *this, mlGgScadCli}};

    // ---- private: check boxes and lists over their hidden boxes (ScelteSuiControlli) ----
    ScelteSuiControlli m_scelteSuiControlli{m_ui, m_decodifiche};
    ScelteTestata m_scelte{m_scelteSuiControlli};

    // ---- private: operations (OperazioniPaginaTestata, on the controls through OperazioniSuiControlli; the
    // window's own work in frmPrvTest_operazioni*.cpp) ----
    // the save, on the window's side of it and on the carrying of its changes
    SalvataggioNellaFinestra m_finestraSalvataggio{m_ui, {*this, m_pagina, m_piede, m_cambi, m_messaggio}};
    CambiNellaFinestra m_cambi{m_finestraSalvataggio, {m_perRighe, m_cliente, m_salvataggio, m_imp}};
    SalvataggioTestata m_salvataggio{m_finestraSalvataggio, m_cambi.Propagazione()};
    OperazioniSuiControlli m_operazioniSuiControlli{m_ui,
                                                    *this,
                                                    {.aggNonText = [this] { AggNonText(); },
                                                     .mostraRighe = [this](bool documenti) { MostraRighe(documenti); },
                                                     .svuotaValori = [this] { SvuotaValori(); },
                                                     .decodDefault = [this] { DecodDefault(); }},
                                                    {m_messaggio, m_abilitazioni, m_decodifiche, m_piede, m_scadenze,
                                                     m_apriRigheSpese, m_imp, m_duplicazione, m_vista, m_comandi,
                                                     m_caricamento, m_pagina, *this}};
    OperazioniPaginaTestata m_operazioni{m_operazioniSuiControlli, m_salvataggio};
    void MostraRighe(bool documenti);
    void SvuotaValori();

    // ---- private: the window sides of the currency, the declaration of intent, the decoded header, the rows
    // window's reads and the duplication ----
    MonetaNellaFinestra m_moneta{
        m_ui, [this] { FormatColDett(); }, {m_pagina, *this, m_messaggio, m_decodifiche, m_piede, msMonetaListino}};
    DichiarazioneNellaFinestra m_dichiarazione{m_ui, m_cliente.Ricordato(), m_imp};
    VistaTestataDecodificata m_vista{
        m_ui,
        *this,
        m_suiControlli,
        {m_cliente, m_codiciInesistenti, m_moneta, m_piede, m_dichiarazione, m_imp, m_documento}};
    TestataPerRighe m_perRighe{m_ui, m_cliente};
    DuplicazioneNellaFinestra m_duplicazione{
        m_ui, [this] { AggNonText(); }, {m_pagina, m_caricamento, m_comandi, m_apriRigheSpese}};
    DocumentoNellaFinestra m_documento{
        m_ui,
        decisioniCliente(),
        {.magCausale = msMagCausale,
         .prezzoDDT = msPrezzoDDT,
         .tabSconti = msTabSconti,
         .ggScadCli = mlGgScadCli,
         .segno = msSegno,
         .qualeImporto = msQualeImporto,
         .pagamentoDoc = msPagamentoDoc,
         .doveStampoDesLung = msDoveStampoDesLung,
         .regimeMargine = msRegimeMargine,
         .listinoDoc = msListinoDoc,
         .listIvato = msListIvato,
         .monetaListino = msMonetaListino,
         .listSconto = msListSconto,
         .listModSconto = msListModSconto},
        {m_decodifiche, m_cliente, m_codiciInesistenti, m_abilitazioni, m_scadenze, m_pagina}};

    // ---- private: rows grid (frmPrvTest_dettaglio.cpp) ----
    FormatoGrigliaRighe formatoGrigliaRighe();
    GrigliaRigheTestata m_grigliaRighe;

    // ---- private: rows and expenses hand-over ----
    ApriRigheSpese m_apriRigheSpese{*this};

    // ---- private: commands, pages and keys ----
    ComandiNeiControlli m_comandi{
        m_ui,
        *this,
        *this,
        {.codiciValidi = [this] { return CodiciValidi(); }, .mostraDocDestin = [this] { MostraDocDestin(); }},
        {m_uscitaCampo, m_duplicazione, m_apriRigheSpese, m_operazioniSuiControlli, m_scelte, m_scelteSuiControlli,
         m_scadenze, m_perRighe, m_pagina, m_chiusura}};

    // The page controller, made on first use; declared last so that it goes before the collaborators above,
    // which reach it by reference.
    PaginaSuRichiesta m_pagina;
    Impostazioni m_imp;

    QSqlQueryModel* m_modelloDestin = nullptr; // the documents made from the quote (page 6)
    bool m_mbDocDestinFatto = false;
};

} // namespace quote_header
