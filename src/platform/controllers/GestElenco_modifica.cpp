// The edit mode of the grid list engine: one pending row at a time, written to the list's table by its key.
#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QToolBar>

#include "Dialoghi.h"
#include "ErroreEsecuzione.h"
#include "ErroriDatabase.h"
#include "FinestraElencoModifica.h"
#include "GestElenco.h"
#include "InterfacceElenco.h"
#include "LunghezzaColonne.h"
#include "ModelloElenco.h"
#include "Riconnessione.h"
#include "SqlElenco.h"
#include "UtilGenerali.h"

namespace {

// Carries an edit from a grid cell to the list's table. The delegate's editor hands its text to
// the model, whose check, controllaCella, converts it, stores it in the pending row and asks the
// window to accept it. Leaving that row or running a save ends in salvaRiga, which lets the window
// complete the row and has scriviRiga send one statement and read the list again. Moves of the
// current cell made by the engine itself run under m_inRitorno or m_inSalvataggio, so that they do
// not start another save. Editing needs both a read-write mode and a table name.
const QString kOrigine = QStringLiteral("GestElenco");
// These words double as the object names of the toolbar's actions: applicaModo looks each one up
// by exactly this spelling.
const char* const kParoleModifica[] = {"Nuovo", "Salva", "Cancella", "Annulla"};

// Runs one statement with its values bound by position, so `valori` must follow the order of the
// "?" marks. The executed query is returned because the UPDATE needs its count of affected rows.
QSqlQuery esegui(const QSqlDatabase& db, const QString& sql, const QVariantList& valori) {
    // a connection lost meanwhile is opened again first, as for every statement of the program
    Riconnessione::Ripristina(db);
    QSqlQuery q(db);
    if (!q.prepare(sql))
        ErroriDatabase::Solleva(q.lastError(), kOrigine);
    for (const QVariant& v : valori)
        q.addBindValue(v);
    if (!q.exec())
        ErroriDatabase::Solleva(q.lastError(), kOrigine);
    return q;
}

} // namespace

// Every cell is edited in a line edit (numbers as texts with comma decimals); a column with a button shows it
// at the editor's right.
class DelegatoElenco : public QStyledItemDelegate {
public:
    explicit DelegatoElenco(GestElenco* elenco) : QStyledItemDelegate(elenco), m_elenco(elenco) {}

    // The editor is the same for text and number columns, since the text is converted only when it
    // is committed. A button is added only if the column is marked at this moment: marking it
    // later shows from the next editor on.
    QWidget* createEditor(QWidget* padre, const QStyleOptionViewItem&, const QModelIndex& indice) const override {
        auto* editor = new QLineEdit(padre);
        editor->setObjectName(QStringLiteral("txtCella"));
        editor->setFrame(false);
        const int colonna = indice.column();
        if (m_elenco->HaPulsante(colonna)) {
            QAction* pulsante =
                editor->addAction(editor->style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
            pulsante->setObjectName(QStringLiteral("PulsanteCella"));
            GestElenco* elenco = m_elenco;
            // The engine is the context object, so the connection ends with it. The window is
            // looked up at the click, not when the editor is made, and one without the edit
            // interface ignores the button.
            QObject::connect(pulsante, &QAction::triggered, elenco, [elenco, colonna] {
                if (auto* f = dynamic_cast<FinestraElencoModifica*>(elenco->m_finestra))
                    f->PulsanteCella(colonna);
            });
        }
        // Recorded for EditorCella and annullaRiga, which have no other way to reach the open
        // editor.
        m_elenco->m_editor = editor;
        return editor;
    }
    // With the whole text selected, the first key typed replaces the old value.
    void setEditorData(QWidget* editor, const QModelIndex& indice) const override {
        auto* testo = static_cast<QLineEdit*>(editor);
        testo->setText(indice.data(Qt::EditRole).toString());
        testo->selectAll();
    }
    // Qt deletes the editor later, from the event loop, so the pointer is cleared here by hand. It
    // is cleared only if it still points to this editor: a newer one may have taken its place
    // already.
    void destroyEditor(QWidget* editor, const QModelIndex& indice) const override {
        if (m_elenco->m_editor == editor)
            m_elenco->m_editor = nullptr;
        QStyledItemDelegate::destroyEditor(editor, indice);
    }
    // Passes the raw text on; numbers are recognised in controllaCella, where a bad one can be
    // reported and the editor reopened.
    void setModelData(QWidget* editor, QAbstractItemModel* modello, const QModelIndex& indice) const override {
        modello->setData(indice, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
    }

private:
    GestElenco* m_elenco;
};

// The name goes into the statements as plain text, because an identifier cannot be bound to a "?".
// A dot is refused too, as colonnaScrivibile compares this name with the part before a column's
// first dot.
void GestElenco::ImpostaTabellaElenco(const QString& tabella) {
    if (!SqlElenco::NomeColonnaValido(tabella) || tabella.contains(QLatin1Char('.')))
        throw ErroreEsecuzione(5, QStringLiteral("Nome di tabella non valido: ") + tabella, kOrigine);
    m_tabella = tabella;
    applicaModo();
}

// Mode and table may be set in either order, since both setters call applicaModo and editing
// starts when the second of the two is there.
void GestElenco::ModoElenco(int modo) {
    m_modo = modo;
    applicaModo();
}

// Brings toolbar, model and grid in line with the mode and the table. It runs again at each change
// of either, so its steps must bear repeating.
void GestElenco::applicaModo() {
    const bool modifica = m_modo != 0 && !m_tabella.isEmpty();
    if (m_barra)
        for (const char* p : kParoleModifica)
            if (QAction* a = m_barra->findChild<QAction*>(QString::fromLatin1(p)))
                a->setEnabled(modifica);
    // The toolbar comes before this return, so its buttons follow the mode even while there is no
    // grid or model.
    if (!m_dati || !m_griglia)
        return;
    m_dati->ImpostaModificabile(modifica);
    if (modifica) {
        // ImpostaColonnaSinistra sets the scroll bar to a position in pixels, which is right only
        // in this scroll mode.
        m_griglia->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        // Tested first so that a repeated call does not pile up delegates, which would all live as
        // long as the engine, their parent.
        if (!dynamic_cast<DelegatoElenco*>(m_griglia->itemDelegate()))
            m_griglia->setItemDelegate(new DelegatoElenco(this));
        m_dati->ImpostaControlloCella(
            [this](const QModelIndex& indice, const QVariant& valore) { return controllaCella(indice, valore); });
        m_griglia->setSelectionBehavior(QAbstractItemView::SelectItems);
        m_griglia->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                   QAbstractItemView::AnyKeyPressed);
        // Without the unique connection, each further call would add another one and a row change
        // would be handled several times.
        connect(m_griglia->selectionModel(), &QItemSelectionModel::currentChanged, this,
                &GestElenco::rigaCorrenteCambiata, Qt::UniqueConnection);
    } else {
        m_dati->ImpostaControlloCella({});
        m_griglia->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_griglia->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
}

// Matches the grid column with the entry at the same position in the select list. With the table
// "Clienti", the entries "Nome" and "clienti.Nome" can be written, while "Ordini.Data" belongs to
// a joined table and cannot.
bool GestElenco::colonnaScrivibile(int colonna) const {
    if (m_tabella.isEmpty() || !m_dati)
        return false;
    const QStringList colonne = SqlElenco::ColonneSelect(m_dati->Sql());
    if (colonna < 0 || colonna >= colonne.size() || !SqlElenco::NomeColonnaValido(colonne[colonna]))
        return false;
    const QString& voce = colonne[colonna];
    const int punto = voce.indexOf(QLatin1Char('.'));
    return punto < 0 || voce.left(punto).compare(m_tabella, Qt::CaseInsensitive) == 0;
}

int GestElenco::ColonnaCorrente() const {
    return m_griglia && m_griglia->currentIndex().isValid() ? m_griglia->currentIndex().column() : -1;
}

// Keeps the current row, or takes row 0 when there is none; in an empty list row 0 is already out
// of range and nothing happens.
void GestElenco::ImpostaColonnaCorrente(int colonna) {
    if (!m_griglia || !m_dati || colonna < 0 || colonna >= m_dati->columnCount())
        return;
    const int riga = m_griglia->currentIndex().isValid() ? m_griglia->currentIndex().row() : 0;
    if (riga >= m_dati->rowCount())
        return;
    m_griglia->selectionModel()->setCurrentIndex(m_dati->index(riga, colonna), QItemSelectionModel::ClearAndSelect);
}

// Column 0 of the view's own pixels, so a column scrolled partly out at the left still counts as
// the leftmost.
int GestElenco::ColonnaSinistra() const {
    return m_griglia ? m_griglia->columnAt(0) : -1;
}

// Nothing moves when the column is already the leftmost, even if part of it is scrolled out.
void GestElenco::ImpostaColonnaSinistra(int colonna) {
    if (m_griglia && colonna >= 0 && ColonnaSinistra() != colonna)
        m_griglia->horizontalScrollBar()->setValue(m_griglia->horizontalHeader()->sectionPosition(colonna));
}

int GestElenco::NumeroColonne() const {
    return m_dati ? m_dati->columnCount() : 0;
}

// An unknown column or a grid without a current row gives an invalid QVariant.
QVariant GestElenco::ValoreCella(const QVariant& colonna) const {
    const int c = Colonna(colonna);
    const int r = m_griglia && m_griglia->currentIndex().isValid() ? m_griglia->currentIndex().row() : -1;
    return c < 0 || r < 0 ? QVariant() : m_dati->Valore(r, c);
}

// Goes straight to the model, past controllaCella, so the window's column hooks are not called. A
// window can therefore fill other cells from inside those hooks without setting them off again.
void GestElenco::ImpostaCella(const QVariant& colonna, const QVariant& valore) {
    const int c = Colonna(colonna);
    const int r = m_griglia && m_griglia->currentIndex().isValid() ? m_griglia->currentIndex().row() : -1;
    if (c >= 0 && r >= 0)
        m_dati->ImpostaValore(r, c, valore);
}

bool GestElenco::CellaCambiata(const QVariant& colonna) const {
    const int c = Colonna(colonna);
    const int r = m_griglia && m_griglia->currentIndex().isValid() ? m_griglia->currentIndex().row() : -1;
    return c >= 0 && m_dati->CellaCambiata(r, c);
}

bool GestElenco::RigaInModifica() const {
    return m_dati && m_dati->RigaInModifica() >= 0;
}

QLineEdit* GestElenco::EditorCella() const {
    return m_griglia ? m_editor.data() : nullptr;
}

void GestElenco::ChiudiEditorCella() {
    // Moving the current cell away and back makes the grid commit its editor.
    const int c = ColonnaCorrente();
    if (c < 0 || !EditorCella())
        return;
    // The neighbour is the next column, or the previous one from the last: with 5 columns, column
    // 1 goes to 2 and back, column 4 goes to 3 and back.
    ImpostaColonnaCorrente(c == NumeroColonne() - 1 ? qMax(c - 1, 0) : c + 1);
    ImpostaColonnaCorrente(c);
}

void GestElenco::PulsanteColonna(const QVariant& colonna, bool pulsante) {
    const int c = Colonna(colonna);
    if (c < 0)
        return;
    if (pulsante)
        m_pulsanti.insert(c);
    else
        m_pulsanti.remove(c);
}

// Only ever sets `annulla` to true, so a refusal already decided by the caller is kept.
void GestElenco::PrimaAggiornaColonna(int colonna, const QVariant& vecchio, bool& annulla) {
    (void)vecchio;
    if (m_modo == 0 || !m_dati || m_dati->ColonnaBloccata(colonna))
        annulla = true;
}

// Answers false when the value did not enter the row: the text is not a number or the model turned
// it down. A value refused by the window answers true, because by then it is stored in the pending
// row and only the editor has to come back.
bool GestElenco::controllaCella(const QModelIndex& indice, const QVariant& valore) {
    const int colonna = indice.column();
    const QString testo = valore.toString();
    // An editor closed without a change writes nothing, unless it holds the value refused last: that is checked
    // again, as the user has not mended it.
    const bool rifiutata = m_rifiutata.isValid() && m_rifiutata == QPersistentModelIndex(indice);
    if (testo == indice.data(Qt::EditRole).toString() && !rifiutata)
        return true;
    // The earlier refusal is dropped because the value is now checked afresh; it is noted again
    // below if the window still says no.
    m_rifiutata = QPersistentModelIndex();
    QVariant nuovo = testo;
    if (m_dati->numerico(colonna)) {
        // In a numeric column blank text is valid and becomes a null value; other text that cannot
        // be read as a number is reported and the editor reopened.
        const auto numero = UtilGenerali::LeggiNumero(testo);
        if (!testo.trimmed().isEmpty() && !numero) {
            dialoghi().MsgBox(QStringLiteral("Valore non numerico: ") + testo, Msg::OkSolo | Msg::Esclamativo);
            riapriEditor(indice);
            return false;
        }
        nuovo = numero ? QVariant(*numero) : QVariant();
    }
    // Read before the new value is stored, as the window's check receives the old one.
    const QVariant vecchio = m_dati->Valore(indice.row(), colonna);
    if (!m_dati->ImpostaValore(indice.row(), colonna, nuovo))
        return false;
    auto* finestra = dynamic_cast<FinestraElencoModifica*>(m_finestra);
    // The window is asked after the value is stored, so its check can already read it in the row,
    // together with the other cells.
    if (finestra && !finestra->PrimaAggiornaColonna(colonna, vecchio)) {
        // The refused value stays in the cell, in edit, until the user mends it.
        m_rifiutata = QPersistentModelIndex(indice);
        riapriEditor(indice);
        return true;
    }
    if (finestra)
        finestra->DopoAggiornaColonna(colonna);
    return true;
}

// Waits for the event loop because the call comes while the grid is still committing and closing
// the old editor. By then the row or the grid may be gone, hence the persistent index and the
// guarded pointer.
void GestElenco::riapriEditor(const QModelIndex& indice) {
    QPointer<QTableView> griglia = m_griglia;
    QPersistentModelIndex cella(indice);
    QTimer::singleShot(0, this, [griglia, cella] {
        if (!griglia || !cella.isValid())
            return;
        griglia->setCurrentIndex(cella);
        griglia->edit(cella);
    });
}

// Acts only when the pending row is left for another one. With row 4 pending, a move to another
// column of row 4 does nothing, while a move from row 4 to row 7 starts the save.
void GestElenco::rigaCorrenteCambiata(const QModelIndex& attuale, const QModelIndex& precedente) {
    if (m_inRitorno || m_inSalvataggio || !m_dati || !precedente.isValid())
        return;
    const int inModifica = m_dati->RigaInModifica();
    if (inModifica < 0 || attuale.row() == inModifica || precedente.row() != inModifica)
        return;
    // The row left is written first; when it cannot be, it stays current.
    if (salvaRiga() != 0)
        tornaARiga(inModifica, precedente.column());
}

// Postponed until the selection model has finished the change that it is still announcing. The row
// is checked again then, as the list may have become shorter.
void GestElenco::tornaARiga(int riga, int colonna) {
    QPointer<QTableView> griglia = m_griglia;
    QTimer::singleShot(0, this, [this, griglia, riga, colonna] {
        if (!griglia || !m_dati || riga >= m_dati->rowCount())
            return;
        // Keeps rigaCorrenteCambiata from taking this move for the user leaving a row.
        m_inRitorno = true;
        griglia->setCurrentIndex(m_dati->index(riga, colonna));
        m_inRitorno = false;
        aggiornaContatore();
    });
}

int GestElenco::nuovaRiga(const QVariant& colonna) {
    if (m_modo == 0 || m_tabella.isEmpty() || !m_dati || !m_dati->Aperto() || !m_griglia)
        return -1;
    // Only one row can be pending, so no new one is added until the old one is written.
    if (m_dati->RigaInModifica() >= 0 && salvaRiga() != 0)
        return -1;
    const int riga = m_dati->AggiungiRigaNuova();
    int c = Colonna(colonna);
    // Without a usable column the cell goes to the first visible one: with columns 0 and 1 hidden,
    // to column 2.
    if (c < 0)
        for (c = 0; c < m_dati->columnCount() && m_griglia->isColumnHidden(c); ++c) {
        }
    m_inRitorno = true;
    m_griglia->selectionModel()->setCurrentIndex(m_dati->index(riga, c), QItemSelectionModel::ClearAndSelect);
    m_inRitorno = false;
    m_griglia->scrollTo(m_dati->index(riga, c));
    aggiornaContatore();
    return 0;
}

// Answers 0 when the row was written or nothing was pending, and -1 when the row stays pending or
// editing is off. Callers rely on this to decide whether they may go on.
int GestElenco::salvaRiga() {
    if (m_modo == 0 || m_tabella.isEmpty() || !m_dati)
        return -1;
    if (m_dati->RigaInModifica() < 0)
        return 0;
    // The window's hook or a message box can lead back here while a save is running; the inner
    // call is refused instead of writing the row twice.
    if (m_inSalvataggio)
        return -1;
    // The destructor lowers the flag on every way out, the early returns included; left raised, it
    // would block all later saves.
    struct Salvataggio {
        bool& in;
        explicit Salvataggio(bool& b) : in(b) { in = true; }
        ~Salvataggio() { in = false; }
    } salvataggio(m_inSalvataggio);
    // The window works on the pending row as the current one.
    const int riga = m_dati->RigaInModifica();
    if (m_griglia && m_griglia->currentIndex().row() != riga) {
        m_inRitorno = true;
        // The column is -1 when the grid has no current cell, hence the lower bound of 0.
        m_griglia->selectionModel()->setCurrentIndex(m_dati->index(riga, qMax(0, m_griglia->currentIndex().column())),
                                                     QItemSelectionModel::ClearAndSelect);
        m_inRitorno = false;
    }
    // A refusal by the window ends the save without a message from here, and the row stays
    // pending. A window without the edit interface has nothing to complete.
    if (auto* f = dynamic_cast<FinestraElencoModifica*>(m_finestra); f && !f->PrimaAggiornaRiga())
        return -1;
    try {
        scriviRiga();
    } catch (const ErroreEsecuzione& e) {
        // closing with the server out of reach: the row cannot be written now, and the window goes all the same
        if (m_inChiusura && e.numero() == NumeriErroreDb::ConnessionePersa && Riconnessione::NonRipristinabile(m_db)) {
            // Tells PuoChiudereElenco that this -1 must not keep the window open, unlike the other
            // refusals.
            m_rigaNonSalvabile = true;
            dialoghi().MsgBox(QStringLiteral("Connessione al database interrotta: la modifica della riga non è stata "
                                             "salvata.\r\nLa finestra si chiude; le righe salvate prima restano "
                                             "come sono."),
                              Msg::OkSolo | Msg::Esclamativo);
            return -1;
        }
        // a text too long is the user's to mend, said in the user's words; anything else is a fault
        if (e.numero() == LunghezzaColonne::TestoTroppoLungo)
            dialoghi().MsgBox(e.descrizione(), Msg::OkSolo | Msg::Esclamativo);
        else
            dialoghi().MsgBox(QStringLiteral("Errore(%1): %2").arg(e.numero()).arg(e.descrizione()),
                              Msg::OkSolo | Msg::Critico);
        return -1;
    }
    return 0;
}

// Throws ErroreEsecuzione on failure. All the throws here come before the list is read again, so
// the pending row is still whole for the user to mend.
void GestElenco::scriviRiga() {
    const int riga = m_dati->RigaInModifica();
    const bool nuova = m_dati->RigaNuova();
    QStringList nomi;
    QVariantList valori;
    for (int c = 0; c < m_dati->columnCount(); ++c) {
        // A new row sends every writable column, an existing one only the cells that were changed.
        if (!colonnaScrivibile(c) || (!nuova && !m_dati->CellaCambiata(riga, c)))
            continue;
        // Drops the table prefix: "Clienti.Nome" becomes "Nome".
        nomi << SqlElenco::ColonneSelect(m_dati->Sql())[c].section(QLatin1Char('.'), -1);
        valori << m_dati->Valore(riga, c);
        // a text too long for its column is refused by the column's caption, before the database sees it
        const QString lungo =
            LunghezzaColonne::Eccedenza(m_dati->headerData(c, Qt::Horizontal).toString(), valori.last(),
                                        LunghezzaColonne::Massimo(m_tabella, nomi.last()));
        if (!lungo.isEmpty())
            throw ErroreEsecuzione(LunghezzaColonne::TestoTroppoLungo, lungo, kOrigine);
    }
    // The key as it now stands in the row, edits included: it serves to find the row again after
    // the reading, not to address the UPDATE.
    QVariantList chiave;
    QStringList condizioni;
    for (int c : m_chiavi) {
        // A key column from another table could not identify a row of the table being written.
        if (!colonnaScrivibile(c))
            throw ErroreEsecuzione(NumeriErroreDb::TabellaSenzaChiave, QStringLiteral("Chiave della lista non valida"),
                                   kOrigine);
        condizioni << SqlElenco::ColonneSelect(m_dati->Sql())[c].section(QLatin1Char('.'), -1) + QStringLiteral(" = ?");
        chiave << m_dati->Valore(riga, c);
    }
    // With the columns Codice and Nome the text is "INSERT INTO Clienti (Codice, Nome) VALUES (?,
    // ?)". An existing row without changed columns sends no statement and goes straight to the
    // reading.
    if (nuova) {
        esegui(m_db,
               QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(m_tabella, nomi.join(QStringLiteral(", ")),
                        QStringList(nomi.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
               valori);
    } else if (!nomi.isEmpty()) {
        // Without a condition the UPDATE would have no row to aim at.
        if (condizioni.isEmpty())
            throw ErroreEsecuzione(NumeriErroreDb::TabellaSenzaChiave, QStringLiteral("Lista senza chiave"), kOrigine);
        // The stored key: a key cell changed in the row must not move the update to another row.
        QVariantList chiaveLetta;
        for (int c : m_chiavi)
            chiaveLetta << m_dati->ValoreLetto(riga, c);
        QStringList assegnazioni;
        for (const QString& n : nomi)
            assegnazioni << n + QStringLiteral(" = ?");
        // The SET values come first, then the stored key, in the order of the marks. If the key
        // Codice goes from 10 to 12, the statement binds 12 and then 10, and the search below
        // looks for 12.
        const QSqlQuery q = esegui(
            m_db,
            QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                .arg(m_tabella, assegnazioni.join(QStringLiteral(", ")), condizioni.join(QStringLiteral(" AND "))),
            valori + chiaveLetta);
        // Zero means that no row has the stored key any more. Qt gives -1 when the count is
        // unknown, and that passes as written.
        if (q.numRowsAffected() == 0)
            throw ErroreEsecuzione(NumeriErroreDb::ErroreDatabase,
                                   QStringLiteral("La riga non esiste più: è stata cancellata da un altro utente"),
                                   kOrigine);
    }
    // The list is read again and the written row stays current.
    const int colonna = qMax(0, ColonnaCorrente());
    m_inRitorno = true;
    m_dati->Rileggi();
    int trovata = -1;
    // Reads the rows from the top and stops at the first with the same key.
    for (int r = 0; r < m_dati->ContaRecord() && trovata < 0; ++r)
        if (ChiaveRiga(r) == chiave)
            trovata = r;
    // A row not found, for instance because it no longer meets the list's conditions, leaves the
    // cell at the same position or on the last row: from row 8 in a list now of 6 rows, min(8, 5)
    // gives row 5.
    if (m_griglia && m_dati->rowCount() > 0)
        m_griglia->selectionModel()->setCurrentIndex(
            m_dati->index(trovata < 0 ? qMin(riga, m_dati->rowCount() - 1) : trovata, colonna),
            QItemSelectionModel::ClearAndSelect);
    m_inRitorno = false;
    aggiornaContatore();
}

int GestElenco::cancellaRiga(bool chiedi) {
    if (m_modo == 0 || m_tabella.isEmpty() || !m_dati)
        return -1;
    const int riga = RigaCorrente();
    if (riga < 0)
        return -1;
    // A new row is not in the database yet, so it is dropped without a question or a DELETE.
    if (m_dati->RigaNuova() && riga == m_dati->RigaInModifica())
        return annullaRiga();
    if (chiedi && dialoghi().MsgBox(QStringLiteral("Confermi la cancellazione della riga?"),
                                    Msg::SiNo | Msg::Domanda | Msg::SecondoPredefinito) != Msg::Si)
        return -1;
    QVariantList chiave;
    QStringList condizioni;
    for (int c : m_chiavi) {
        if (!colonnaScrivibile(c))
            return -1;
        condizioni << SqlElenco::ColonneSelect(m_dati->Sql())[c].section(QLatin1Char('.'), -1) + QStringLiteral(" = ?");
        // The key as read from the database: a key cell edited but not saved must not direct the
        // DELETE to another row.
        chiave << m_dati->ValoreLetto(riga, c);
    }
    // An empty condition must never reach the DELETE, which has to name one key.
    if (condizioni.isEmpty())
        return -1;
    try {
        esegui(m_db, QStringLiteral("DELETE FROM %1 WHERE %2").arg(m_tabella, condizioni.join(QStringLiteral(" AND "))),
               chiave);
    } catch (const ErroreEsecuzione& e) {
        dialoghi().MsgBox(QStringLiteral("Errore(%1): %2").arg(e.numero()).arg(e.descrizione()),
                          Msg::OkSolo | Msg::Critico);
        return -1;
    }
    // Taken before the reading, which can lose the current cell.
    const int colonna = qMax(0, ColonnaCorrente());
    m_inRitorno = true;
    m_dati->Rileggi();
    // The row that moved up takes the place of the deleted one. After deleting row 9, the last of
    // 10, min(9, 8) selects row 8; an emptied list gets no current cell.
    if (m_griglia && m_dati->rowCount() > 0)
        m_griglia->selectionModel()->setCurrentIndex(m_dati->index(qMin(riga, m_dati->rowCount() - 1), colonna),
                                                     QItemSelectionModel::ClearAndSelect);
    m_inRitorno = false;
    aggiornaContatore();
    // Called last, so the window finds the list and the counter already without the row.
    if (auto* f = dynamic_cast<FinestraElencoModifica*>(m_finestra))
        f->DopoCancellaRiga();
    return 0;
}

int GestElenco::annullaRiga() {
    if (!m_dati)
        return -1;
    // An open editor is left without taking its text.
    if (m_editor)
        m_editor->setText(m_griglia->currentIndex().data(Qt::EditRole).toString());
    const int colonna = qMax(0, ColonnaCorrente());
    // Otherwise controllaCella would check this cell again even with its text unchanged, for a
    // refusal that belongs to the forgotten row.
    m_rifiutata = QPersistentModelIndex();
    m_inRitorno = true;
    m_dati->AnnullaModifica();
    // Needed when the current cell went away with a dropped new row: the last remaining row takes
    // over. A current cell that is still valid is left where it is.
    if (m_griglia && m_dati->rowCount() > 0 && !m_griglia->currentIndex().isValid())
        m_griglia->selectionModel()->setCurrentIndex(m_dati->index(m_dati->rowCount() - 1, colonna),
                                                     QItemSelectionModel::ClearAndSelect);
    m_inRitorno = false;
    aggiornaContatore();
    return 0;
}

// Saves the pending row with m_inChiusura raised, which lets salvaRiga recognise a lost connection
// that cannot be restored.
bool GestElenco::PuoChiudereElenco() {
    if (!m_dati || m_dati->RigaInModifica() < 0)
        return true;
    m_inChiusura = true;
    m_rigaNonSalvabile = false;
    const bool salvata = salvaRiga() == 0;
    m_inChiusura = false;
    // A refusal by the window or an ordinary database error keeps the window open with the row
    // pending; only the unreachable server goes on to drop the row.
    if (salvata || !m_rigaNonSalvabile)
        return salvata;
    m_rigaNonSalvabile = false;
    annullaRiga(); // told already: the change could not be written
    return true;
}

void GestElenco::EseguiDifferito() {
    aggiornaContatore();
}
