#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>
#include <memory>

#include "ContrattiFinestre.h"
#include "ControllerLista.h"
#include "FinestraElencoStandard.h"
#include "InterfacceElenco.h"
#include "InterfacceFinestre.h"
#include "ControlliCampo.h"
#include "ControlliLista.h"
#include "ModelloElenco.h"
#include "SqlListaPreventivi.h"
#include "TastiFinestra.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTableView;
class QTimer;
class QToolBar;

namespace lists {

// "Lista Testate Preventivi": the search list of the quote header window. The user types criteria, runs the
// search, sees the quotes found in the grid and picks one, which goes to the header window's page controller.
// The window builds the SQL and the column layout; the grid list engine (ogCtrlEle) and the search-list engine
// (ogLisPag) do the rest.
class frmPrvTestLis : public QWidget,
                      public FinestraZoomSemplice,
                      public FinestraElencoStandard,
                      public FinestraPaginaLista,
                      public FinestraOrdineLista,
                      public shell::FinestraLanciabile,
                      public shell::FinestraComandi,
                      public shell::FinestraConCampi,
                      public util::FinestraControllata,
                      public util::FinestraConTasti {
    Q_OBJECT
public:
    explicit frmPrvTestLis(QWidget* parent = nullptr);
    ~frmPrvTestLis() override;

    // Set by the header window before the load: the ORDER BY of the search (blank: date and number).
    QString osListaOrdin;
    void ImpostaOrdineLista(const QString& ordine) override { osListaOrdin = ordine; }

    // The engines, created on first use and kept until the unload.
    ElencoLista* ogCtrlEle() override;
    PaginaListaLista* ogLisPag() override;

    // The header window's page controller: where the chosen quote goes.
    void impOggBase(PaginaSchedaLista* pgCtrlSch);

    // Form_Load.
    void Carica() override;
    int oiLoadOk() const override { return m_caricata ? 1 : -1; }

    // ---- grid list engine call-backs ----------------------------------------------------------------
    QString osSql() const override { return m_sql; }
    void PersColonne() override;
    QVariant ColToSourceField(int piColIndex) override;
    void ButtonComando(const QString& psKey) override;

    // ---- search-list engine call-backs --------------------------------------------------------------
    bool VerSelez() override;
    QVariant PersListaVarie(int piTipoPers, const CampoLista& pgLisCampo, ParametriPers& pvParam) override;
    QString PrepSql(const QString& psWhere) override;
    QVariant SettaRecordset(const QString& psSql, const QVariant& pvFaiSql = QVariant()) override;
    QVariant ListaKey() override;
    void AzzAltro() override;
    void CriterioNonValido(const CampoLista& pgLisCampo) override;
    bool ListaAvanti();
    bool ListaIndietro();

    // ---- criterion boxes ----------------------------------------------------------------------------
    QWidget* CampoTxt(int indice, bool appo) override;
    void txt_KeyUp(int indice, int& codiceTasto, int stato) override;
    QLineEdit* txt(int indice) const { return m_txt.value(indice); }
    QLabel* Lab(int indice) const { return m_lab.value(indice); }
    QComboBox* Cob150() const { return m_cobStato; }
    QTableView* dbgRiga() const { return m_griglia; }
    QToolBar* tolCtrlEle() const override { return m_barra; }
    QLineEdit* txtRiga() const { return m_contatore; }
    // The status bar's panel "Messaggio", beside the counter.
    QLabel* Messaggio() const { return m_messaggio; }

    // ---- keys ---------------------------------------------------------------------------------------
    void Form_KeyDown(int& KeyCode, int& Shift) override;
    void Form_KeyPress(int& KeyAscii) override;

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void costruisci();
    void costruisciCriteri(QWidget* area);
    class GrigliaCriteri; // the criteria's boxes laid out and registered
    // The quote's state combo.
    QComboBox* costruisciStato(QWidget* area);
    void costruisciRicerca();
    void registraCriteri();
    void disponi();
    void disponiMessaggio();
    void txt_GotFocus(int indice);
    void txt_LostFocus(int indice);
    void cob_Click();
    void dbgRiga_Click();
    void dbgRiga_DblClick();
    void dbgRiga_HeadClick(int colonna);
    void dbgRiga_RowColChange();
    void dbgRiga_MouseMove(int y);
    void DatRiga_Error(int numero);
    void timVarie_Timer();
    void timResize_Timer();
    int indiceTxt(const QObject* oggetto) const;
    void IntervalloRovesciato(int da, int a);

    // Owned by the window; the grid lets go of their rows before they go (see the destructor).
    std::unique_ptr<ElencoLista> m_elenco;
    std::unique_ptr<PaginaListaLista> m_lista;
    ModelloElenco DatRiga;

    QToolBar* m_barra = nullptr;
    QWidget* m_criteri = nullptr;
    QMap<int, QLineEdit*> m_txt;
    QMap<int, QLabel*> m_lab;
    QMap<int, QPushButton*> m_comHlp;
    QComboBox* m_cobStato = nullptr;
    QWidget* m_fraCerca = nullptr;
    QLineEdit* m_txtCerca = nullptr;
    QTableView* m_griglia = nullptr;
    QLineEdit* m_contatore = nullptr;
    QStatusBar* m_staMessaggi = nullptr;
    QLabel* m_messaggio = nullptr;
    // The caption of each criterion box ("Data Inserimento da"), by its index.
    QMap<int, QString> m_titoliCriteri;
    QTimer* m_timVarie = nullptr;
    QTimer* m_timResize = nullptr;

    QString m_sql;
    bool m_caricata = false;
    int m_segnoTasto = 0;
    int m_azioneTimer = 0;
    bool m_bloccoSelezione = false;
    bool m_impaginando = false;
    int m_indiceFuoco = -1;
    QString m_nomeFuoco;
    bool m_inScarico = false;
    QList<ColonnaAggiunta> m_aggiunte;
    QList<int> m_nascoste;
};

} // namespace lists
