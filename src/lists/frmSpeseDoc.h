#pragma once

#include <QString>
#include <QVariant>
#include <QWidget>
#include <memory>

#include "ContrattiFinestre.h"
#include "ControllerLista.h"
#include "FinestraElencoModifica.h"
#include "FinestraSpese.h"
#include "FinestraElencoStandard.h"
#include "InterfacceElenco.h"
#include "InterfacceFinestre.h"
#include "ModelloElenco.h"
#include "TastiFinestra.h"

class QLineEdit;
class QTableView;
class QTimer;
class QToolBar;

namespace lists {

// "Spese": the expense rows of one quote (the expense table's rows of its year and number) in an editable grid.
// Opened only by the quote header window (GestSpese), which stays disabled meanwhile and is called back
// (DopoGestSpese) when this window unloads. The grid list engine (ogCtrlEle) writes the rows; the window checks
// every cell and row against the expense master.
class frmSpeseDoc : public QWidget,
                    public FinestraZoomSemplice,
                    public FinestraElencoStandard,
                    public FinestraElencoModifica,
                    public FinestraSpese,
                    public FinestraLetturaScrittura,
                    public shell::FinestraLanciabile,
                    public shell::FinestraComandi,
                    public shell::FinestraPassaA,
                    public util::FinestraControllata,
                    public util::FinestraConTasti {
    Q_OBJECT
public:
    explicit frmSpeseDoc(QWidget* parent = nullptr);
    ~frmSpeseDoc() override;

    // ---- opening contract ---------------------------------------------------------------------------
    QWidget* Finestra() override { return this; }
    void TabellaStd(const QString& psNomeLin, const QString& psTabella, int piNumKey, bool pbAbilita,
                    bool pbSql) override;
    void ColonnaCorrente(int colonna) override;
    GestElenco* ElencoSpese() override { return ogCtrlEle(); }
    void Carica() override;
    int oiLoadOk() const override { return m_oiLoadOk; }
    int oiAbilRW() const override { return m_oiAbilRW; }
    void oiAbilRW(int valore) override;
    int oiNumKey() const { return m_oiNumKey; }
    void oiNumKey(int valore) { m_oiNumKey = valore; }
    void osSql(const QString& sql) { m_osSql = sql; }
    void PassaA() override {}

    // The engine, created on first use.
    ElencoLista* ogCtrlEle() override;

    // ---- grid list engine call-backs ----------------------------------------------------------------
    QString osSql() const override { return m_osSql; }
    void PersColonne() override;
    QVariant ColToSourceField(int piColIndex) override;
    void ButtonComando(const QString& psKey) override;

    // ---- grid events ---------------------------------------------------------------------------------
    bool PrimaAggiornaColonna(int piColIndex, const QVariant& vecchio) override;
    bool PrimaAggiornaRiga() override;
    void DopoCancellaRiga() override;
    // A key pressed in the grid or in its cell editor (from the window's key preview); 0 swallows it.
    void dbgRiga_KeyDown(int& KeyCode, int Shift);
    void PulsanteCella(int piColIndex) override;
    void Form_KeyDown(int& KeyCode, int& Shift) override;
    void Form_KeyPress(int& KeyAscii) override;

    // The number of a new row: 0 when the row has one; else the quote's highest stored Riga + 1, written into
    // the row's Riga cell with `pbRigaSuGrid`.
    qint32 MettiRiga(bool pbRigaSuGrid);

    // ---- expense row rules (frmSpeseDoc_righe.cpp) --------------------------------------------------------
    // Checks column `piColIndex` of the current row; `pbAggDati` lets a decoded expense fill the row;
    // `pbSoloDecod` answers true even after a refusal (the message is still shown).
    bool DatiValidi(int piColIndex, bool pbSoloDecod, bool pbAggDati);
    // The lookup list of the Spesa or Iva cell.
    void DecodHelp(int piColIndex, int piKeyCode);
    // The whole row before it is written.
    bool VerifUpdate();
    // "SpeseClie": a new row with the customer's expense.
    void AggSpesaClie();

    // ---- controls --------------------------------------------------------------------------------------
    QTableView* dbgRiga() const { return m_griglia; }
    QToolBar* tolCtrlEle() const override { return m_barra; }
    QLineEdit* txtRiga() const { return m_contatore; }
    // The column of that field name, -1 when none.
    int IndiceColonna(const QString& nome) const;
    QString msCassaPrevCorrente() const { return m_msCassaPrev; }

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void costruisci();
    void dbgRiga_RowColChange(const QModelIndex& attuale, const QModelIndex& precedente);
    void dbgRiga_HeadClick(int colonna);
    void DatRiga_Error(int numero);
    void timVarie_Timer();
    void timResize_Timer();
    void abilitaSpeseClie();
    QString testoCella(int colonna) const;
    void messaggio(const QString& testo);
    bool rifiuta(const QString& testo, const char* colonna);
    // The checks of DatiValidi, by the column's field; a refusal is shown.
    bool controllaCella(int colonna, bool aggDati);
    // The expense code, decoded from the master (which fills the row when `aggDati`).
    bool controllaSpesa(int colonna, bool aggDati);
    // The master's values, as DecodificaSpesa gave them, into the current row.
    void riempiDaSpesa(const QVariantList& spesa, const QString& descrizione, bool aggDati);
    bool controllaIva(int colonna);
    // An amount in the quote's currency as the row keeps it: rounded to the currency's decimals (the grid shows no
    // more), a blank left blank.
    QVariant importoDellaMoneta(const QVariant& valore) const;

    std::unique_ptr<ElencoLista> m_elenco;
    ModelloElenco DatRiga;
    QToolBar* m_barra = nullptr;
    QTableView* m_griglia = nullptr;
    QLineEdit* m_contatore = nullptr;
    QTimer* m_timVarie = nullptr;
    QTimer* m_timResize = nullptr;

    QString m_osSql;
    QString m_tabella;
    QString m_msCaptionForm;
    int m_oiLoadOk = 0;
    int m_oiAbilRW = 1;
    int m_oiNumKey = 3;
    bool m_mbComandoOk = true;
    QString m_msComandoCorr;
    int m_esitoComando = 0;
    bool m_mbInRicerca = false;
    int m_miAzioneTimer = 0;
    QString m_msCassaPrev;
    bool m_mbCassaPrevNoImpon = false;
    int m_miFlagRigaCol = 0;
    int m_miInControllo = 0;
    bool m_inScarico = false;
};

} // namespace lists
