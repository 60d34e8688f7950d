#pragma once

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>
#include <memory>

#include "FinestraScheda.h"
#include "FrameworkFinestre.h"
#include "InterfacceFinestre.h"
#include "ControlliCampo.h"
#include "TastiFinestra.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTabBar;
class QTableView;
class QTimer;
class QToolBar;
class QToolButton;

namespace quote_header {

class ListaSchedaTestata;
class PaginaSchedaTestata;

// "Gestione Preventivi": the quote header window. It shows one row of the quote header table on its page
// controller (ogCtrlSch), which calls it back before and after each operation; every command word reaches the
// controller through ButtonComando. The rows grid dbgDett, the hooks' checks, the decoding of the codes and the
// child windows are the work of their own members, one file each (frmPrvTest_<share>.cpp).
class frmPrvTest : public QWidget,
                   public FinestraScheda,
                   public shell::FinestraLanciabile,
                   public FinestraLetturaScritturaSemplice,
                   public shell::FinestraPassaA,
                   public shell::FinestraComandi,
                   public shell::FinestraTestata,
                   public shell::FinestraConCampi,
                   public util::FinestraControllata,
                   public util::FinestraConTasti {
    Q_OBJECT
public:
    explicit frmPrvTest(QWidget* parent = nullptr);
    ~frmPrvTest() override;

    // ---- public members ---------------------------------------------------------------------------
    long olPosDett = -1;         // row the rows window selects when it opens; -1 none
    int miInDett = -1;           // child window open: -1 none, 1 rows window, 2 expenses window
    QString osZona;              // customer zone of the zone discount
    double odZonaSconto = 0;     // its discount
    double odZonaScontoLire = 0; // its discount from the Lira column
    long olFormDettHeight = 0;   // the rows window's size and place (INI "PreDettLarg", "PreDettAlt")
    long olFormDettWidth = 0;
    long olFormDettTop = 0;
    long olFormDettLeft = 0;

    // The page controller, created on first use; nullptr once the unload has released it.
    util::ControllerFinestra* ogCtrlSch() override;
    PaginaSchedaTestata* Scheda();

    // Form_Load and its outcome.
    void Carica() override;
    int oiLoadOk() const override { return m_miLoadOk; }
    int oiInDett() const override { return miInDett; }
    void PassaA() override;

    // ---- page controller call-backs -----------------------------------------------------------------
    QVariant PersPagPri(int piOper, QVariant& pvRit, QVariantList& pvArray) override;
    QVariant PersPagDop(int piOper, QVariant& pvRit, QVariantList& pvArray) override;
    void ChiudiFrm() override;
    void MenuFrm() override;

    // ---- commands, pages, keys -----------------------------------------------------------------------
    void ButtonComando(const QString& psKey) override;
    void SistemaPagina(int piCorrente, bool pbSetFocus);
    void Form_KeyDown(int& KeyCode, int& Shift) override;
    void Form_KeyPress(int& KeyAscii) override;
    int PaginaCorrente() const { return m_miPaginaCorrente; }
    // The word of a command while its forced leave-field handling runs; empty otherwise.
    QString ComandoInCorso() const { return m_msComandoInCorso; }
    bool InComando() const { return m_mbComandoInCorso; }

    // ---- controls ------------------------------------------------------------------------------------
    QWidget* CampoTxt(int indice, bool appo) override;
    void txt_KeyUp(int indice, int& codiceTasto, int stato) override;
    QLineEdit* txt(int indice) const;
    QLabel* lab(int indice) const;
    QLabel* label1(int indice) const;
    QCheckBox* che(int indice) const { return m_che.value(indice); }
    QComboBox* cob(int indice) const { return m_cob.value(indice); }
    QWidget* PicPagine(int indice) const { return m_pagine.value(indice); }
    QTabBar* TasPagine() const { return m_tasPagine; }
    QToolBar* tolCtrlSch() const { return m_barra; }
    QTableView* dbgDett() const { return m_dbgDett; }
    QLabel* lblTipOpe() const { return m_lblTipOpe; }
    QStatusBar* staMessaggi() const { return m_staMessaggi; }
    // The status bar's panel of that key ("DescrCampo", "Messaggio", "Time", "Date").
    QLabel* Pannello(const QString& chiave) const;

    // ---- fields, field states, footer (frmPrvTest_campi.cpp) ------------------------------------------
    void txt_GotFocus(int indice);
    void txt_LostFocus(int indice);
    void Cob_Click(int indice);
    void AggNonText();
    void MostraScad(bool pbMostraScad);
    void MostraDocDestin();
    void AbilDisabVariaz(bool pbStatoEmpty, bool pbStatoNonVuoto);
    bool InVar();

    // Values kept by the decoders and read by the hooks and hand-overs (blank until decoded).
    QString msCategoria, msGruppoMer, msMastroMer, msContoMer, msSpesa, msConaseSocio;
    QString msSegno, msTabSconti, msDoveStampoDesLung, msRegimeMargine, msQualeImporto;
    QString msListIvato, msListSconto, msListModSconto;
    int miNumDecMon = 0;
    QString msNumDecMon, msNumDecMonPers;
    int miNumDecMonGes = 0;
    QString msNumDecMonGes, msNumDecMonGesPers, msMonOper;

    // ---- footer and single-code decoders (frmPrvTest_piede.cpp, frmPrvTest_decodifiche.cpp) ---------------
    // Runs the totals engine on the stored quote and fills the total fields; false when the engine refused.
    bool AggPiede(bool pbSoloImpRitAcc);
    void AggTotali(bool pbSoloImpRitAcc);
    void MostraRitAcc();
    void SetLabBackColor();
    void DecodDefault();
    void MostraIva(bool pbModif);

    // ---- customer, document type, currency, whole header (frmPrvTest_cliente.cpp) -----------------------
    void MostraTutto();
    void MostraCliente(bool pbModif, bool pbCalcScad);
    void MostraMoneta(bool pbModif, bool pbMostraCambio, bool pbDataOggi);
    void MostraPdcDicIntenti(bool pbModif, bool pbFaiHelp);

    // ---- work before and after each operation (frmPrvTest_operazioni.cpp) -----------------------------
    // The checks and the deletion of the dependent rows before the header row of a quote is deleted.
    bool PrimaDiCancellare();
    void DopoCancellazione(bool cancellato);

    // ---- propagation of header changes to the stored rows (frmPrvTest_propagazione.cpp) -----------------
    // Each step answers false to stop the save's chain; the flags are only ever set to true.
    bool VerAggCambioIva(bool& pbModifDett, bool& pbAggPiede);
    bool VerAggCambioScoCli(bool& pbModifDett, bool& pbAggPiede);
    bool VerAggCambioProvv(bool& pbModifDett);
    bool VerAggCambioSpesePag(bool& pbModifDett, bool& pbAggPiede);
    bool AggSpesaClie(bool& pbModifDett, bool& pbAggPiede);
    bool AggModCambio(bool& pbModifDett);
    bool AggSpeseStandard(bool& pbAggPiede);

    // ---- duplication (frmPrvTest_duplicazione.cpp) ------------------------------------------------------
    // "Confermi duplicazione del Preventivo": on "&Si" keeps the source key (miDuplAnno, mlDuplNumRif).
    bool ConfermaDupl();
    int miDuplAnno = 0;    // year of the quote being duplicated
    long mlDuplNumRif = 0; // its number

    // ---- print request (frmPrvTest_stampa.cpp) ----------------------------------------------------------
    void StampaDoc();

    // ---- expenses window hand-over (frmPrvTest_spese.cpp) -----------------------------------------------
    // "Spese": a saved quote, locked, in the expenses window (registry maker "frmSpeseDoc"); the header stays
    // disabled until the window calls DopoGestSpese.
    void GestSpese();
    // The expenses window has unloaded: footer recomputed and saved (unless the quote is in state "E"), lock
    // released, the header enabled again.
    void DopoGestSpese();

    // ---- rows window hand-over (frmPrvTest_righe.cpp) ---------------------------------------------------
    void GestDettaglio(bool pbDupl, int piModo);

    // The settings read at load (the rows window and the hooks read them).
    struct Impostazioni {
        QString msVarPrvDesc;
        int miPosPicLiv = 4;
        int miCodBarLunArt = 7;
        QString msLiv1VertOriz = QStringLiteral("O");
        QString msCodIvaDef;
        QString msInizioAvvisoCliente;
        int miRidPercAgenti = -1;
        QString msNumDecQta;
        bool mbCercaListBase = false;
        QString msListBase;
        QString msListBaseIvato;
        QString msCauzAttNoSconti;
        QString msClasseRegConf;
        int miGestFoldIns = -1;
        bool mbOrdIns = false;
        QList<int> miOrdInsTxt;
        QList<int> miOrdInsTabOrig;
        QList<int> miOrdInsSeq;
        QString msDettOrdIns;
        QString msDettOrdInsTab;
        QString msDettOrdCol;
        QString msDettOrdColTest;
        QStringList msColStdNome; // positions 1 to 6 at 0 to 5
        QStringList msColStdAs;
        QString msMagaNoGiac;
        QString msOrdineLista;
        bool mbSpesaClieAutom = false;
        bool mbLivGestTab = true;
        bool mbLivelliInsGest = true;
        bool mbCodBarLostFocusSalva = false;
        bool mbPdcDicIntenti = false;
        bool mbDicIntentiValDef = true;
        QString msDicIntentiCalcRes;
    };
    const Impostazioni& impostazioni() const { return m_imp; }
    int AnnoMag() const { return m_miAnnoMag; }
    const QVector<qint16>& TxtNascosto() const { return m_miTxtNascosto; }
    QWidget* FinestraLista() const;

protected:
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    // layout (frmPrvTest.cpp)
    void costruisci();
    void costruisciBarra();
    void costruisciTestata();
    void costruisciPrincipale(QWidget* area);
    void costruisciPagine(QWidget* area);
    void costruisciCliente(QWidget* p);
    void costruisciAltri(QWidget* p);
    void costruisciNote(QWidget* p);
    void costruisciAccomp(QWidget* p);
    void costruisciNotaCliente(QWidget* p);
    void costruisciDocOrig(QWidget* p);
    void costruisciTotali(QWidget* area);
    QLineEdit* nuovoTxt(QWidget* padre, int indice, double x, double y, double larghezza, double altezza = 300);
    QLabel* nuovaEtichetta(QWidget* padre, const QString& nome, const QString& testo, double x, double y,
                           double larghezza, double altezza = 300);
    QLineEdit* campo(QWidget* padre, int indice, const QString& testo, double x, double y, double larghezzaEtichetta,
                     double larghezza);
    void nascosto(QWidget* padre, int indice);
    void aiuto(QWidget* padre, int indice, double x, double y);
    QCheckBox* casella(QWidget* padre, int indice, const QString& testo, double x, double y, double larghezza);
    QComboBox* combo(QWidget* padre, int indice, const QStringList& voci, double x, double y, double larghezza);

    // load and unload (frmPrvTest_carica.cpp)
    void leggiImpostazioni();
    void leggiOrdineInserimento();
    void impostaScheda();
    void scarica(bool& annulla);

    // commands (frmPrvTest_comandi.cpp)
    void tolCtrlSch_ButtonClick(QAction* azione);
    void TasPagine_Click(int indice);
    void timCtrlSch_Timer();
    void che_Click(int indice);
    void che_Grigio(int indice);
    void ComAnno_Click(int indice);
    void ComHlp_Click(int indice);
    void dbgDett_DblClick();
    int indiceTxt(const QWidget* controllo) const;
    bool azioneAbilitata(const QString& parola) const;

    // ---- private: fields (frmPrvTest_campi.cpp) ----

    // ---- private: operations (frmPrvTest_operazioni.cpp) ----
    void mostraStato();

    // ---- private: duplication (frmPrvTest_duplicazione.cpp) ----

    // ---- private: print request (frmPrvTest_stampa.cpp) ----

    // ---- private: expenses hand-over (frmPrvTest_spese.cpp) ----
    QObject* m_ritornoSpese = nullptr; // what the expenses window calls back (a TestataSpese), owned by the window

    // ---- private: rows hand-over (frmPrvTest_righe.cpp) ----

    std::unique_ptr<PaginaSchedaTestata> m_ctrl;
    std::unique_ptr<ListaSchedaTestata> m_lista;
    Impostazioni m_imp;

    QToolBar* m_barra = nullptr;
    QLabel* m_lblTipOpe = nullptr;
    QWidget* m_picTest = nullptr;
    QWidget* m_picDett = nullptr;
    QWidget* m_picMain = nullptr;
    QTabBar* m_tasPagine = nullptr;
    QFrame* m_cornicePagine = nullptr;
    QFrame* m_picEvid = nullptr;
    QWidget* m_picTotPrz = nullptr;
    QTableView* m_dbgDett = nullptr;
    QTableView* m_dbgDestin = nullptr;
    QLabel* m_labNoteCliente = nullptr;
    QStatusBar* m_staMessaggi = nullptr;
    QTimer* m_timCtrlSch = nullptr;
    QTimer* m_timDupl = nullptr;
    QList<QWidget*> m_pagine;
    QMap<int, QCheckBox*> m_che;
    QMap<int, QComboBox*> m_cob;
    QMap<int, QToolButton*> m_comHlp;
    QList<QToolButton*> m_comAnno;

    QString m_msCaptionIniziale;
    int m_miLoadOk = -1;
    int m_miChiudiDaCtrl = 0;
    bool m_mbInChiusura = false;
    QString m_msCtrlAttivo;
    int m_miTxtAttivo = -1;
    QString m_msComandoInCorso;
    bool m_mbComandoInCorso = false;
    int m_miPaginaCorrente = 0;
    long m_mlColoreStato = 0;
    long m_mlColoreDicIntenti = 0;
    int m_miAnnoMag = 0;
    QVector<qint16> m_miTxtNascosto;
    bool m_mbDocDestinFatto = false;
};

} // namespace quote_header
