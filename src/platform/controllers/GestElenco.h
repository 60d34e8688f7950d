#pragma once

#include <QHash>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>

#include "FinestreStampa.h"

class FinestraElenco;
class MotoreStampa;
class ModelloElenco;
class QLineEdit;
class QTableView;
class QToolBar;
class QWidget;

// The grid list engine: shows the rows of a window's SQL in a grid and runs the list's toolbar words
// (navigation, find, refresh, sort by column, bookmark, print, close, menu), keeping the record counter.
// The window owns the SQL, the column layout and its own words; the engine calls it back through
// FinestraElenco. The list is read a page at a time (ModelloElenco). Words are compared without regard to case.
class GestElenco : public QObject, public ElencoStampabile {
    Q_OBJECT
public:
    explicit GestElenco(QObject* parent = nullptr);
    ~GestElenco() override;

    // ---- set-up -------------------------------------------------------------------------------------
    // The owner window; it must also be a QWidget (the find bar and the re-layout work on it).
    void ImpostaFinestraElenco(FinestraElenco* finestra);
    // The toolbar whose buttons (QAction, object name = word) the engine enables.
    void ImpostaBarraElenco(QToolBar* barra);
    void ImpostaContatoreElenco(QLineEdit* contatore);
    void ImpostaGrigliaElenco(QTableView* griglia);
    // The rows under the grid (the window's DatRiga); bound to the grid.
    void ImpostaDatiElenco(ModelloElenco* dati);
    void ImpostaDatabase(const QSqlDatabase& db);
    const QSqlDatabase& Database() const { return m_db; }
    // Date format of the grid ("dd/mm/yyyy").
    void ImpostaFormatoDataElenco(const QString& formato);
    // A key column of the list (0-based), in column order: the bookmark and the chosen row's key read them.
    void NascondiColonnaChiave(int colonna);
    void ImpostaOpzioneElenco(int opzione) { m_opzione = opzione; }
    // The list-print dialog and the print progress window (kept for the print engine).
    void ImpostaDialogoStampaLista(QWidget* dialogo) { ofrmCtrlEleSTampa = dialogo; }
    void ImpostaFinestraAvanzamento(QWidget* finestra) { ofrmStampaInCorso = finestra; }
    QPointer<QWidget> ofrmCtrlEleSTampa;
    QPointer<QWidget> ofrmStampaInCorso;
    // The code of the list's print, the description of the program that prints it and its title. Without a code
    // the window's object name is the code, without a title the window's caption when the print starts.
    void ImpostaIdentitaStampa(const QString& codice, const QString& descrizioneProgramma, const QString& titolo);
    // Named parameters: "RisVid" (zoom factor), "RisVidFatta" (true once the window was zoomed).
    void ovScriviPar(const QString& nome, const QVariant& valore);
    QVariant ovLeggiPar(const QString& nome) const;
    // Read-write mode: 1 read-write (the edit mode, for a list with a table to write: ImpostaTabellaElenco),
    // 0 read-only: every edit word is refused and the grid is never edited.
    void ModoElenco(int modo);
    int ModoElenco() const { return m_modo; }
    // The table that the edit words write: the list's columns named plainly or with this table's name in the
    // statement's select list; the other columns (joined tables, expressions) are shown only. The key columns
    // (NascondiColonnaChiave) find a stored row.
    void ImpostaTabellaElenco(const QString& tabella);

    // ---- the list -----------------------------------------------------------------------------------
    // Values bound to the "?" of the next statements opened.
    void ImpostaValoriSql(const QVariantList& valori) { m_valori = valori; }
    // Opens the list on `sql` (with the values set above), first row current, then the window lays out its
    // columns. Throws ErroreEsecuzione when the statement fails; the list shown before stays.
    void ApriElenco(const QString& sql);
    // Empties the list (nothing found, as before any search): the counter reads "0 / 0".
    void SvuotaElenco();
    // Counter texts: current position (1-based, "0" when none) and total.
    void TestiContatore(QString& corrente, QString& totale) const;
    ModelloElenco* RecordsetElenco() const { return m_dati; }
    // 0-based current row, -1 when none.
    int RigaCorrente() const;
    // Makes the row current (and visible); false when out of the list.
    bool VaiARiga(int riga);
    // The values of the key columns in a row.
    QVariantList ChiaveRiga(int riga) const;

    // Runs a word: 0 done, -1 refused (or failed), 1 not a word of this engine.
    int EseguiComandoElenco(const QString& parola, const QVariant& colonna = QVariant(), bool flag = false);

    // ---- window events --------------------------------------------------------------------------------
    // The display format of date columns (the other arguments are kept for the callers).
    void AggiornaFormatoElenco(bool flag, const QString& modo, int opzione, const QString& formato);
    // Sorts by the key that the window gives for the column (a click on the same column again reverses it)
    // and writes the new statement into `sql`. Answers 1 (nothing changed) when the column has no sort key
    // made of column names or positions, -1 when a row being edited cannot be written first; throws ErroreEsecuzione
    // when the sorted statement fails (the list stays).
    int OrdinaPerColonna(int colonna, QString& sql);
    // After a row or column change: the counter texts.
    void CambioRigaColonna(int rigaPrec, int colonnaPrec, int& flag, QString& corrente, QString& totale);
    // A data error of the grid: recorded; `risposta` 0 means the grid shows nothing of its own.
    void ErroreDati(int numero, int& risposta, ModelloElenco* dati);
    int UltimoErroreDati() const { return m_ultimoErrore; }
    int NumeroDivisioni() const { return 1; }
    // Lays the grid out from `alto` (pixels from the window's top) to the window's bottom, the counter under it.
    void RidimensionaElenco(bool flag, int opzione, int alto);

    // ---- columns: addressed by 0-based index, caption or field name -------------------------------------
    int Colonna(const QVariant& colonna) const;
    void TitoloColonna(const QVariant& colonna, const QString& titolo);
    // The column's width as designed (twips, widened with the grid's font), never narrower than its caption; kept
    // so when the grid's fonts change (the zoom).
    void LarghezzaColonna(const QVariant& colonna, int twips);
    void FormatoColonna(const QVariant& colonna, int twips, const QString& formato = QString());
    // The column that takes the room the other visible columns leave in the grid, never below its own width.
    void ColonnaElastica(const QVariant& colonna);
    void BloccaColonna(const QVariant& colonna, bool bloccata);
    // Both flags 0 hide the column; anything else shows it.
    void VisibilitaColonna(const QVariant& colonna, int flag1, int flag2);
    // Attribute of the field under a grid column, for the windows' ovField (see FinestraElenco).
    QVariant CampoColonna(int colonna, const QString& attributo) const;

    // ---- keys ---------------------------------------------------------------------------------------
    // The toolbar word of an Alt key: the button whose tooltip begins with "(" and that letter; empty when none.
    QString TastoPremuto(int codiceTasto) const;
    QString ComandoDaTasto(int codiceTasto) const { return TastoPremuto(codiceTasto); }

    // ---- edit mode ----------------------------------------------------------------------------------
    // Words: "Nuovo" (writes the pending row first, then a new empty row, current on `colonna`), "Salva" (the
    // pending row: the window completes it, then one INSERT or UPDATE), "Cancella" (asks, then deletes the
    // current row by its key; a new row is only dropped), "Annulla" (forgets the pending row). A row left for
    // another is written first; when that is refused the row stays current. A database failure is shown and
    // leaves the row pending.
    // True when the window may close: a pending row is written first.
    bool PuoChiudereElenco();
    // Work after a deletion: the counter of the list as it now stands.
    void EseguiDifferito();
    bool VerificaAggiornamento(bool controlla, bool esito) { return !controlla || esito; }
    // The engine's part of a cell's update: refused (`annulla`) in read-only mode or on a locked column.
    void PrimaAggiornaColonna(int colonna, const QVariant& vecchio, bool& annulla);
    // The current cell (row, column 0-based; -1 when none).
    int ColonnaCorrente() const;
    void ImpostaColonnaCorrente(int colonna);
    // The leftmost visible column of the grid's view.
    int ColonnaSinistra() const;
    void ImpostaColonnaSinistra(int colonna);
    int NumeroColonne() const;
    // The value of a column (index or name) in the current row, with the pending value if any.
    QVariant ValoreCella(const QVariant& colonna) const;
    // Gives a cell of the current row a value (the row becomes pending), as the user would but unchecked.
    void ImpostaCella(const QVariant& colonna, const QVariant& valore);
    // True when the current row's cell got a value not yet written.
    bool CellaCambiata(const QVariant& colonna) const;
    bool RigaInModifica() const;
    // The cell editor of the current cell, nullptr when the grid is not editing.
    QLineEdit* EditorCella() const;
    // Ends the cell edit: the grid takes the editor's text (with its checks).
    void ChiudiEditorCella();
    // Columns whose cells carry a button (PulsanteCella of the window).
    void PulsanteColonna(const QVariant& colonna, bool pulsante);
    bool HaPulsante(int colonna) const { return m_pulsanti.contains(colonna); }

    // ---- list print (the list-print dialog calls these) ---------------------------------------------
    // The print object of the list, made on first use.
    MotoreStampa* ogSta() override;
    IdentitaStampa IdentitaDellaStampa() const override;
    // Prints the grid as it stands: `orientamento` 2 landscape, 1 portrait; `tipo` "V" the visible columns,
    // "T" all of them. The program-wide list-print word is 1 meanwhile.
    void AvviaStampa(QFont& font, int orientamento, const QString& tipo) override;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    // "Stampa": opens the program's list-print dialog on this list. Answers false when the program has no
    // such dialog (nothing happens).
    virtual bool StampaElenco();

private:
    friend class DelegatoElenco;
    QWidget* finestraWidget() const;
    int nuovaRiga(const QVariant& colonna);
    int salvaRiga();
    int cancellaRiga(bool chiedi);
    int annullaRiga();
    bool controllaCella(const QModelIndex& indice, const QVariant& valore);
    void rigaCorrenteCambiata(const QModelIndex& attuale, const QModelIndex& precedente);
    void scriviRiga();
    bool colonnaScrivibile(int colonna) const;
    void applicaModo();
    void riapriEditor(const QModelIndex& indice);
    void tornaARiga(int riga, int colonna);
    void aggiornaContatore();
    void riga(int passo);
    int cerca();
    void posiziona();
    void mostraRicerca();
    void vaiASegnalibro();
    void applicaLarghezza(int colonna);
    void adattaElastica();

    FinestraElenco* m_finestra = nullptr;
    QPointer<QToolBar> m_barra;
    QPointer<QLineEdit> m_contatore;
    QPointer<QTableView> m_griglia;
    ModelloElenco* m_dati = nullptr;
    QSqlDatabase m_db;
    QVariantList m_valori;
    QList<int> m_chiavi;
    QHash<QString, QVariant> m_parametri;
    int m_opzione = 0;
    int m_modo = 0;
    int m_ultimoErrore = 0;
    QString m_tabella;
    QSet<int> m_pulsanti;
    QHash<int, int> m_larghezze; // the designed width of each column given one, in twips
    int m_elastica = -1;
    QPointer<QLineEdit> m_editor;
    QPersistentModelIndex m_rifiutata; // the cell whose value the window refused last
    bool m_inSalvataggio = false;
    bool m_inChiusura = false;       // the pending row is being written because the window closes
    bool m_rigaNonSalvabile = false; // ... and could not be, the server out of reach (the user told)
    bool m_inRitorno = false;
    std::unique_ptr<MotoreStampa> m_motore;
    IdentitaStampa m_identita;
};
