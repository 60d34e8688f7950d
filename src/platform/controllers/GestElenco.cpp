/*
 * Runs the list of a window: a table view, the model that reads the rows, a counter box and a
 * toolbar are handed in one by one, and several calls do nothing until their part is there.
 * ApriElenco reads the statement into the model, lets the window set up its columns, then makes
 * the first row current; a new sort order goes through it again. EseguiComandoElenco turns command
 * words into moves, searches, printing and row edits, and moves go through VaiARiga, which also
 * refreshes the counter. Column widths are kept in twips, so that they can be worked out again
 * when the font changes. Rows and columns count from 0, and 1 is added only where the user sees a
 * row number.
 */
#include "GestElenco.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSqlField>
#include <QStyle>
#include <QTableView>
#include <QToolBar>

#include "Dialoghi.h"
#include "ErroreEsecuzione.h"
#include "ImpaginazioneGriglia.h"
#include "InterfacceElenco.h"
#include "LarghezzaTesti.h"
#include "MotoreStampa.h"
#include "ModelloElenco.h"
#include "SqlElenco.h"
#include "TipiCampo.h"
#include "Twips.h"
#include "UtilGenerali.h"
#include "VistaGriglia.h"

namespace {

bool parola(const QString& testo, const char* attesa) {
    return testo.compare(QLatin1String(attesa), Qt::CaseInsensitive) == 0;
}

// A control character, so that key values holding blanks, commas or bars still split back into the
// same parts.
const QString kSepChiave = QStringLiteral("\x1f");

} // namespace

GestElenco::GestElenco(QObject* parent) : QObject(parent) {}

// Defined here, where MotoreStampa is a complete type, because m_motore has to delete it.
GestElenco::~GestElenco() = default;

MotoreStampa* GestElenco::ogSta() {
    // The engine is made at the first request and stays owned by m_motore: callers must not delete
    // the pointer they get.
    if (!m_motore)
        m_motore = std::make_unique<MotoreStampa>();
    return m_motore.get();
}

void GestElenco::ImpostaIdentitaStampa(const QString& codice, const QString& descrizioneProgramma,
                                       const QString& titolo) {
    m_identita = {codice, descrizioneProgramma, titolo};
}

IdentitaStampa GestElenco::IdentitaDellaStampa() const {
    // The fallbacks go into a copy, so a blank code or title is taken from the window afresh at
    // each call and a later change of its caption is seen.
    IdentitaStampa identita = m_identita;
    // The window is known here by its list interface; the cast reaches its widget side and gives
    // null when it has none, in which case blanks stay blank.
    if (const auto* finestra = dynamic_cast<const QWidget*>(m_finestra)) {
        if (identita.codice.trimmed().isEmpty())
            identita.codice = finestra->objectName();
        if (identita.titolo.trimmed().isEmpty())
            identita.titolo = finestra->windowTitle();
    }
    return identita;
}

void GestElenco::AvviaStampa(QFont& font, int orientamento, const QString& tipo) {
    if (!m_griglia || !m_dati)
        return;
    // The word goes back to 0 whatever ends the print, so the preview never waits for a print long gone.
    struct FineStampa {
        FineStampa() { giStampaAttiva() = 1; }
        ~FineStampa() { giStampaAttiva() = 0; }
    } fine;
    ogSta()->StampaGriglia(*m_dati, ColonneDaTabella(*m_griglia, tipo == QLatin1String("V")), font, orientamento);
}

// True means that the print dialog was shown, not that anything was printed. The dialog receives
// this controller before it is shown. Without a registered dialog the answer is false, which the
// word "Stampa" turns into -1.
bool GestElenco::StampaElenco() {
    DialogoStampaLista* dialogo = DialogoStampaListaProgramma();
    if (!dialogo)
        return false;
    dialogo->ogCtrlEle(this);
    ofrmCtrlEleSTampa = dialogo->Finestra();
    ofrmCtrlEleSTampa->show();
    ofrmCtrlEleSTampa->raise();
    return true;
}

void GestElenco::ImpostaFinestraElenco(FinestraElenco* finestra) {
    m_finestra = finestra;
}

void GestElenco::ImpostaBarraElenco(QToolBar* barra) {
    m_barra = barra;
}

void GestElenco::ImpostaContatoreElenco(QLineEdit* contatore) {
    m_contatore = contatore;
    if (m_contatore)
        m_contatore->setAlignment(Qt::AlignCenter);
}

void GestElenco::ImpostaGrigliaElenco(QTableView* griglia) {
    m_griglia = griglia;
    if (!m_griglia)
        return;
    m_griglia->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_griglia->setSelectionMode(QAbstractItemView::SingleSelection);
    // The view opens no editor by itself on a click or a key; editing has to be started by code.
    m_griglia->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_griglia->verticalHeader()->setDefaultSectionSize(Twips::InPixel(285));
    vista_griglia::NumeriInteri(*m_griglia);
    // Grid and header are both watched because each has its own font; eventFilter refits the
    // columns when either changes.
    m_griglia->installEventFilter(this);
    m_griglia->horizontalHeader()->installEventFilter(this);
    // The grid and the model may be set in either order: whichever comes second joins the two.
    if (m_dati)
        m_griglia->setModel(m_dati);
}

void GestElenco::ImpostaDatiElenco(ModelloElenco* dati) {
    m_dati = dati;
    if (m_griglia && m_dati)
        m_griglia->setModel(m_dati);
}

void GestElenco::ImpostaDatabase(const QSqlDatabase& db) {
    m_db = db;
}

// Needs the model: a format given before ImpostaDatiElenco is not kept for later.
void GestElenco::ImpostaFormatoDataElenco(const QString& formato) {
    if (m_dati)
        m_dati->ImpostaFormatoData(formato);
}

// Calls must come before ApriElenco, which hands the columns to the model just before reading.
// Their order is the order of the values in ChiaveRiga and so in the bookmark; a column given
// twice counts once.
void GestElenco::NascondiColonnaChiave(int colonna) {
    if (!m_chiavi.contains(colonna))
        m_chiavi << colonna;
}

// Names are stored in lower case and looked up the same way, so letter case does not matter; a
// name never written reads back as a null value.
void GestElenco::ovScriviPar(const QString& nome, const QVariant& valore) {
    m_parametri.insert(nome.toLower(), valore);
}

QVariant GestElenco::ovLeggiPar(const QString& nome) const {
    return m_parametri.value(nome.toLower());
}

QWidget* GestElenco::finestraWidget() const {
    return dynamic_cast<QWidget*>(m_finestra);
}

// The order matters: the key columns must be known before the rows are read, PersColonne needs the
// columns that the reading creates, and the first row is chosen last because VaiARiga looks for a
// visible column.
void GestElenco::ApriElenco(const QString& sql) {
    if (!m_dati)
        throw ErroreEsecuzione(91, QStringLiteral("Elenco senza dati"), QStringLiteral("GestElenco"));
    m_dati->ImpostaColonneChiave(m_chiavi);
    m_dati->Apri(m_db, sql, m_valori);
    if (m_finestra)
        m_finestra->PersColonne();
    VaiARiga(0);
    // On an empty list VaiARiga stops before its own refresh, so the counter is brought up to date
    // here.
    aggiornaContatore();
}

void GestElenco::SvuotaElenco() {
    if (m_dati)
        m_dati->Chiudi();
    aggiornaContatore();
}

int GestElenco::RigaCorrente() const {
    if (!m_griglia || !m_dati || m_dati->rowCount() == 0)
        return -1;
    const QModelIndex i = m_griglia->currentIndex();
    return i.isValid() ? i.row() : -1;
}

// Answers false and moves nothing when the row is out of range. The limit is ContaRecord, not the
// rowCount shown by the counter, which also includes a new row not yet written.
bool GestElenco::VaiARiga(int riga) {
    if (!m_griglia || !m_dati || riga < 0 || riga >= m_dati->ContaRecord())
        return false;
    int colonna = m_griglia->currentIndex().isValid() ? m_griglia->currentIndex().column() : 0;
    // The current cell stays in a visible column.
    if (m_griglia->isColumnHidden(colonna))
        for (colonna = 0; colonna < m_dati->columnCount() && m_griglia->isColumnHidden(colonna); ++colonna) {
        }
    // If every column is hidden the search above ends at columnCount(), one past the last; qMin
    // brings it back to a column that exists.
    const QModelIndex i = m_dati->index(riga, qMin(colonna, m_dati->columnCount() - 1));
    m_griglia->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_griglia->scrollTo(i);
    aggiornaContatore();
    return true;
}

QVariantList GestElenco::ChiaveRiga(int riga) const {
    QVariantList chiave;
    if (!m_dati)
        return chiave;
    for (int c : m_chiavi)
        chiave << m_dati->Valore(riga, c);
    return chiave;
}

// The current row is shown from 1: row 0 of 25 gives "1" and "25". With no current row
// RigaCorrente is -1, which shows as "0".
void GestElenco::TestiContatore(QString& corrente, QString& totale) const {
    corrente = QString::number(RigaCorrente() + 1);
    // A new row not yet written counts.
    totale = QString::number(m_dati && m_dati->Aperto() ? m_dati->rowCount() : 0);
}

void GestElenco::aggiornaContatore() {
    if (!m_contatore)
        return;
    QString corrente, totale;
    TestiContatore(corrente, totale);
    m_contatore->setText(corrente + QStringLiteral(" / ") + totale);
}

// Without a current row any step leads to the first row. A step past either end is refused by
// VaiARiga, so the current row stays.
void GestElenco::riga(int passo) {
    const int attuale = RigaCorrente();
    VaiARiga(attuale < 0 ? 0 : attuale + passo);
}

// Answers 0 when the command was carried out, -1 when it could not be, and 1 for a word it does
// not know, so that a caller can tell the two apart. The step, bookmark, go-to-row and find-bar
// words answer 0 even when nothing moved. "Nuovo", "Salva", "Cancella" and "Annulla" pass on the
// result of their row methods.
int GestElenco::EseguiComandoElenco(const QString& p, const QVariant& colonna, bool flag) {
    if (parola(p, "Inizio"))
        return VaiARiga(0) ? 0 : -1;
    if (parola(p, "Fine"))
        return m_dati && VaiARiga(m_dati->ContaRecord() - 1) ? 0 : -1;
    if (parola(p, "Precedente"))
        return riga(-1), 0;
    if (parola(p, "Successiva"))
        return riga(1), 0;
    if (parola(p, "Punta")) {
        const int r = RigaCorrente();
        if (r < 0 || !m_finestra)
            return -1;
        // The bookmark is the row number followed by the key values: row 4 with keys 2024 and 17
        // gives the parts "4", "2024", "17". vaiASegnalibro reads them back in this order.
        QStringList testo{QString::number(r)};
        for (const QVariant& v : ChiaveRiga(r))
            testo << v.toString();
        m_finestra->ovfrmBookmark(testo.join(kSepChiave));
        return 0;
    }
    if (parola(p, "VaiA"))
        return vaiASegnalibro(), 0;
    if (parola(p, "Posiz"))
        return posiziona(), 0;
    if (parola(p, "Aggiorna")) {
        // A row being edited is written first: reading the list again would lose it.
        if (!m_dati || !m_dati->Aperto() || (m_dati->RigaInModifica() >= 0 && salvaRiga() != 0))
            return -1;
        const int r = RigaCorrente();
        m_dati->Rileggi();
        if (m_finestra)
            m_finestra->DatRefresh();
        // The old position is kept as far as the list still reaches: row 9 of a list that now has
        // 6 rows becomes row 5, and no current row becomes row 0. An empty list gives -1, which
        // VaiARiga refuses, hence the separate counter refresh.
        VaiARiga(qMin(qMax(r, 0), m_dati->ContaRecord() - 1));
        aggiornaContatore();
        return 0;
    }
    if (parola(p, "Trova"))
        return mostraRicerca(), 0;
    if (parola(p, "Cerca"))
        return cerca();
    if (parola(p, "Stampa"))
        return m_dati && m_dati->ContaRecord() > 0 && StampaElenco() ? 0 : -1;
    if (parola(p, "Chiudi")) {
        if (m_finestra)
            m_finestra->ChiudiFrm();
        return 0;
    }
    if (parola(p, "Menu")) {
        if (m_finestra)
            m_finestra->MenuFrm();
        return 0;
    }
    if (parola(p, "Nuovo"))
        return nuovaRiga(colonna);
    if (parola(p, "Salva"))
        return salvaRiga();
    if (parola(p, "Cancella"))
        return cancellaRiga(!flag);
    // There is nothing to undo while the list is in mode 0 or has no table to write to.
    if (parola(p, "Annulla"))
        return m_modo == 0 || m_tabella.isEmpty() ? -1 : annullaRiga();
    return 1;
}

void GestElenco::vaiASegnalibro() {
    if (!m_finestra || !m_dati)
        return;
    const QStringList parti = m_finestra->ovfrmBookmark().split(kSepChiave);
    if (parti.size() < 1 || parti.first().isEmpty())
        return;
    const QStringList chiave = parti.mid(1);
    // Compares keys as text, the form in which the bookmark holds them; a part missing from the
    // bookmark counts as empty. With no key columns any row matches, so the stored row number
    // decides alone while it is within the list.
    auto stessa = [&](int r) {
        const QVariantList valori = ChiaveRiga(r);
        for (int i = 0; i < valori.size(); ++i)
            if (valori[i].toString() != chiave.value(i))
                return false;
        return true;
    };
    const int r = parti.first().toInt();
    // The stored position is tried first, which avoids a scan when the list has not moved; the key
    // check keeps it from landing on another record that now stands there.
    if (r < m_dati->ContaRecord() && stessa(r)) {
        VaiARiga(r);
        return;
    }
    // The list changed since: the marked row is looked for by its key.
    for (int i = 0; i < m_dati->ContaRecord(); ++i)
        if (stessa(i)) {
            VaiARiga(i);
            return;
        }
}

void GestElenco::posiziona() {
    if (!m_dati || m_dati->ContaRecord() == 0)
        return;
    const QString testo =
        dialoghi().InputBox(QStringLiteral("Vai alla riga numero:"), QString(), QString::number(RigaCorrente() + 1));
    const auto numero = UtilGenerali::LeggiNumero(testo);
    // The number typed counts from 1 and is kept within the list: in 20 rows, 50 leads to row 19
    // and 0 to row 0. A text that is not a number moves nothing.
    if (numero)
        VaiARiga(qBound(1, int(*numero), m_dati->ContaRecord()) - 1);
}

// Shows or hides the find bar, whose controls are found in the window by object name; without
// "FraCerca" nothing happens. The column choices are rebuilt at each call, since the visible
// columns may have changed.
void GestElenco::mostraRicerca() {
    QWidget* finestra = finestraWidget();
    if (!finestra || !m_dati)
        return;
    auto* barra = finestra->findChild<QWidget*>(QStringLiteral("FraCerca"));
    auto* colonne = finestra->findChild<QComboBox*>(QStringLiteral("CobCerca"));
    auto* testo = finestra->findChild<QLineEdit*>(QStringLiteral("txtCerca"));
    if (!barra)
        return;
    if (colonne) {
        const int attuale = m_griglia ? m_griglia->currentIndex().column() : -1;
        colonne->clear();
        for (int c = 0; c < m_dati->columnCount(); ++c)
            if (!m_griglia || !m_griglia->isColumnHidden(c)) {
                // The model's column travels as the item's data because positions in the box skip
                // hidden columns: with columns 0, 2 and 5 visible, the second item stands for
                // column 2. cerca reads it back from there.
                colonne->addItem(m_dati->Titolo(c), c);
                if (c == attuale)
                    colonne->setCurrentIndex(colonne->count() - 1);
            }
    }
    barra->setVisible(!barra->isVisible());
    // The grid makes room for the find bar through the window's own re-layout.
    QCoreApplication::postEvent(finestra, new QResizeEvent(finestra->size(), finestra->size()));
    if (barra->isVisible() && testo)
        testo->setFocus();
}

// Finds the next row whose chosen column contains the text, in any letter case, and makes it
// current. It does not wrap round at the ends. A search that finds nothing beeps and answers -1; a
// missing text, column or list answers -1 silently.
int GestElenco::cerca() {
    QWidget* finestra = finestraWidget();
    if (!finestra || !m_dati || m_dati->ContaRecord() == 0)
        return -1;
    auto* colonne = finestra->findChild<QComboBox*>(QStringLiteral("CobCerca"));
    auto* casella = finestra->findChild<QLineEdit*>(QStringLiteral("txtCerca"));
    if (!colonne || !casella || casella->text().isEmpty() || colonne->currentIndex() < 0)
        return -1;
    // Direction 0, from the top down, also holds when no option button is found or checked.
    int direzione = 0;
    for (int d = 0; d < 4; ++d) {
        auto* opzione = finestra->findChild<QRadioButton*>(QStringLiteral("optDirez_%1").arg(d));
        if (opzione && opzione->isChecked())
            direzione = d;
    }
    const int colonna = colonne->currentData().toInt();
    const int totale = m_dati->ContaRecord();
    const int attuale = RigaCorrente();
    int da = 0, passo = 1;
    // With 10 rows and row 4 current, direction 1 starts at row 5 going down, 2 at row 3 going up,
    // 3 at row 9 going up. The current row is left out in 1 and 2, so that repeating the search
    // moves on.
    switch (direzione) {
    case 1:
        da = attuale + 1;
        break;
    case 2:
        da = attuale - 1;
        passo = -1;
        break;
    case 3:
        da = totale - 1;
        passo = -1;
        break;
    default:
        break;
    }
    // A start outside the list, such as direction 1 from the last row, ends the loop at once. The
    // comparison uses the text the model gives for display, so formatted dates and numbers are
    // searched as shown.
    for (int r = da; r >= 0 && r < totale; r += passo)
        if (m_dati->data(m_dati->index(r, colonna)).toString().contains(casella->text(), Qt::CaseInsensitive)) {
            VaiARiga(r);
            return 0;
        }
    QApplication::beep();
    return -1;
}

void GestElenco::AggiornaFormatoElenco(bool flag, const QString& modo, int opzione, const QString& formato) {
    (void)flag;
    (void)modo;
    (void)opzione;
    ImpostaFormatoDataElenco(formato);
}

// Answers 0 when the list was read in the new order, 1 when the column cannot be sorted on or no
// list is open, and -1 when the row being edited could not be written. `sql` is both the current
// statement and, on success, the new one.
int GestElenco::OrdinaPerColonna(int colonna, QString& sql) {
    if (!m_finestra || !m_dati || !m_dati->Aperto() || colonna < 0 || colonna >= m_dati->columnCount())
        return 1;
    // A row being edited is written before the list is read in another order; a refused one keeps the order.
    if (m_dati->RigaInModifica() >= 0 && salvaRiga() != 0)
        return -1;
    QStringList chiavi = SqlElenco::ChiaviOrdinamento(m_finestra->ColToSourceField(colonna).toString(), true);
    if (chiavi.isEmpty())
        return 1;
    // The same column clicked again reverses the order.
    const QStringList attuali = SqlElenco::ChiaviOrdinamento(SqlElenco::Ordinamento(sql), true);
    // Equal lengths are checked first because the loop reads both lists by the same index.
    if (attuali.size() == chiavi.size()) {
        bool stessa = true;
        bool ascendente = true;
        for (int i = 0; i < chiavi.size(); ++i) {
            // Only the first word is compared, so a direction after the name does not hide that it
            // is the same field.
            const QString nome = attuali[i].section(QLatin1Char(' '), 0, 0);
            stessa = stessa && nome.compare(chiavi[i].section(QLatin1Char(' '), 0, 0), Qt::CaseInsensitive) == 0;
            ascendente = ascendente && !attuali[i].endsWith(QLatin1String(" DESC"));
        }
        // The order is reversed only if it was ascending throughout: "ANNO, NUMERO" becomes "ANNO
        // DESC, NUMERO DESC", and a further click finds DESC and goes back to the ascending keys.
        if (stessa && ascendente)
            for (QString& c : chiavi)
                c = c.section(QLatin1Char(' '), 0, 0) + QStringLiteral(" DESC");
    }
    const QString nuovo = SqlElenco::ConOrdinamento(sql, chiavi.join(QStringLiteral(", ")));
    ApriElenco(nuovo);
    // Set after the reading: if ApriElenco throws, the caller keeps its previous statement.
    sql = nuovo;
    return 0;
}

void GestElenco::CambioRigaColonna(int rigaPrec, int colonnaPrec, int& flag, QString& corrente, QString& totale) {
    (void)rigaPrec;
    (void)colonnaPrec;
    (void)flag;
    TestiContatore(corrente, totale);
}

void GestElenco::ErroreDati(int numero, int& risposta, ModelloElenco* dati) {
    (void)dati;
    m_ultimoErrore = numero;
    risposta = 0;
}

// Stacks grid and counter below the first `alto` pixels of the parent. With a parent 600 high,
// `alto` 40, a margin of 4 and a counter of 24, the grid gets 600 - 40 - 24 - 8 = 528 and the
// counter starts at 572, leaving 4 below it. A parent too small gives size 0, never a negative
// one.
void GestElenco::RidimensionaElenco(bool flag, int opzione, int alto) {
    (void)flag;
    (void)opzione;
    if (!m_griglia || !m_griglia->parentWidget())
        return;
    const QWidget* area = m_griglia->parentWidget();
    const int margine = Twips::InPixel(60);
    const int altezzaContatore = m_contatore ? m_contatore->sizeHint().height() : 0;
    const int larghezza = qMax(0, area->width() - 2 * margine);
    const int altezza = qMax(0, area->height() - alto - altezzaContatore - 2 * margine);
    // A changed size sends the grid a resize event, through which eventFilter refits the elastic
    // column.
    m_griglia->setGeometry(margine, alto, larghezza, altezza);
    // room for the largest count in the counter's font, which the zoom may have changed
    if (m_contatore)
        m_contatore->setGeometry(
            margine, alto + altezza + margine,
            qMax(Twips::InPixel(1500), LarghezzaTesti::Casella(*m_contatore, LarghezzaTesti::kContatore)),
            altezzaContatore);
}

// Accepts an index or a name and answers -1 for an index outside the list. Any type other than the
// four integer ones is read as a name, so the text "3" is not column 3. Captions are tried first,
// the first match winning, and then the model's own lookup; a caption changed by TitoloColonna is
// therefore matched by its new text.
int GestElenco::Colonna(const QVariant& colonna) const {
    if (!m_dati)
        return -1;
    const int tipo = colonna.metaType().id();
    if (tipo == QMetaType::Int || tipo == QMetaType::Short || tipo == QMetaType::LongLong || tipo == QMetaType::UInt) {
        const int c = colonna.toInt();
        return c >= 0 && c < m_dati->columnCount() ? c : -1;
    }
    const QString nome = colonna.toString();
    for (int c = 0; c < m_dati->columnCount(); ++c)
        if (m_dati->Titolo(c).compare(nome, Qt::CaseInsensitive) == 0)
            return c;
    return m_dati->IndiceColonna(nome);
}

void GestElenco::TitoloColonna(const QVariant& colonna, const QString& titolo) {
    const int c = Colonna(colonna);
    if (c >= 0)
        m_dati->ImpostaTitolo(c, titolo);
}

void GestElenco::LarghezzaColonna(const QVariant& colonna, int twips) {
    const int c = Colonna(colonna);
    if (c < 0 || !m_griglia || twips <= 0)
        return;
    // The designed width is kept besides being applied, because each font change starts again from
    // it and not from the pixels on screen.
    m_larghezze.insert(c, twips);
    applicaLarghezza(c);
    adattaElastica();
}

void GestElenco::applicaLarghezza(int c) {
    const int twips = m_larghezze.value(c);
    // Widths are designed for a font that writes a date, with the cell's margins, in 950 twips: a wider font
    // widens every column alike.
    const double data = QFontMetricsF(m_griglia->font()).horizontalAdvance(QStringLiteral("00/00/0000")) + 8;
    // If 950 twips are 63 pixels and the date needs 76, a column designed for 100 pixels gets 121.
    // The factor is never below 1, so a smaller font does not narrow the columns.
    const int progettata = qRound(Twips::InPixel(twips) * qMax(1.0, data / Twips::InPixel(950)));
    // A column is never narrower than its caption, in bold as the current column shows it: a cut caption no
    // longer says what the column holds.
    const QHeaderView* testata = m_griglia->horizontalHeader();
    const QString titolo = m_dati ? m_dati->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() : QString();
    const int margine = testata->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, testata);
    QFont grassetto = testata->font();
    grassetto.setBold(true);
    const int didascalia = QFontMetrics(grassetto).horizontalAdvance(titolo) + 2 * margine + 4;
    m_griglia->setColumnWidth(c, qMax(progettata, didascalia));
}

// An unknown column gives -1, which leaves the list without an elastic column.
void GestElenco::ColonnaElastica(const QVariant& colonna) {
    m_elastica = Colonna(colonna);
    adattaElastica();
}

// Gives the elastic column the width the other visible columns leave free, but never less than its
// own. With 800 pixels inside, others taking 500 and an own width of 200, it gets 300; with 650
// inside only 150 would be left, so it stays at 200 and the grid scrolls.
void GestElenco::adattaElastica() {
    if (!m_griglia || !m_dati || m_elastica < 0 || m_elastica >= m_dati->columnCount() ||
        m_griglia->isColumnHidden(m_elastica))
        return;
    int altre = 0;
    for (int c = 0; c < m_dati->columnCount(); ++c)
        if (c != m_elastica && !m_griglia->isColumnHidden(c))
            altre += m_griglia->columnWidth(c);
    // the grid's inside, without the row header, the frame and a vertical scroll bar
    int spazio = m_griglia->width() - m_griglia->verticalHeader()->width() - 2 * m_griglia->frameWidth();
    if (m_griglia->verticalScrollBar()->isVisible())
        spazio -= m_griglia->verticalScrollBar()->width();
    // from its own width, so that a smaller window narrows it again
    if (m_larghezze.contains(m_elastica))
        applicaLarghezza(m_elastica);
    m_griglia->setColumnWidth(m_elastica, qMax(m_griglia->columnWidth(m_elastica), spazio - altre));
}

bool GestElenco::eventFilter(QObject* oggetto, QEvent* evento) {
    // A zoom changes the fonts of the grid and of its captions after the columns were laid out.
    const bool griglia = m_griglia && (oggetto == m_griglia || oggetto == m_griglia->horizontalHeader());
    if (griglia && evento->type() == QEvent::FontChange) {
        // Kept widths outlive the list they were set for, so those beyond the present columns are
        // skipped. applicaLarghezza must not change m_larghezze, which is being walked here.
        for (auto it = m_larghezze.cbegin(); it != m_larghezze.cend(); ++it)
            if (m_dati && it.key() < m_dati->columnCount())
                applicaLarghezza(it.key());
        adattaElastica();
    } else if (griglia && oggetto == m_griglia && evento->type() == QEvent::Resize) {
        adattaElastica();
    }
    // The event is only observed: the base class lets it go on to the grid or header, which still
    // has to handle it.
    return QObject::eventFilter(oggetto, evento);
}

// The width is optional: LarghezzaColonna ignores 0 or less, so the format can be set alone.
void GestElenco::FormatoColonna(const QVariant& colonna, int twips, const QString& formato) {
    LarghezzaColonna(colonna, twips);
    const int c = Colonna(colonna);
    if (c >= 0)
        m_dati->ImpostaFormato(c, formato);
}

void GestElenco::BloccaColonna(const QVariant& colonna, bool bloccata) {
    const int c = Colonna(colonna);
    if (c >= 0)
        m_dati->BloccaColonna(c, bloccata);
}

// Either flag is enough to show the column; it is hidden only when both are 0.
void GestElenco::VisibilitaColonna(const QVariant& colonna, int flag1, int flag2) {
    const int c = Colonna(colonna);
    if (c >= 0 && m_griglia)
        m_griglia->setColumnHidden(c, flag1 == 0 && flag2 == 0);
}

// The attribute name is read in any letter case and an unknown one gives a null value. A closed
// list or a column out of range gets a fixed answer for each known attribute, so callers may ask
// before the list is open.
QVariant GestElenco::CampoColonna(int colonna, const QString& attributo) const {
    const QString a = attributo.toLower();
    const bool valida = m_dati && m_dati->Aperto() && colonna >= 0 && colonna < m_dati->columnCount();
    const QSqlField campo = valida ? m_dati->Record().field(colonna) : QSqlField();
    if (a == QLatin1String("type")) {
        if (!valida)
            return 10;
        // A column the model treats as a date is reported as one whatever type the driver gives
        // its field.
        return m_dati->ColonnaData(colonna) ? TipiCampo::Data : TipiCampo::TipoDaDriver(campo.metaType().id());
    }
    if (a == QLatin1String("name") || a == QLatin1String("sourcefield"))
        return valida ? campo.name() : QString();
    if (a == QLatin1String("sourcetable"))
        return valida ? campo.tableName() : QString();
    // Writable takes three things together: an editing mode other than 0, a column that can be
    // written, and no lock set through BloccaColonna.
    if (a == QLatin1String("dataupdatable"))
        return valida && m_modo != 0 && colonnaScrivibile(colonna) && !m_dati->ColonnaBloccata(colonna);
    // The driver may report an unknown length as a negative number; it is given as 0.
    if (a == QLatin1String("size"))
        return valida ? qint32(qMax(0, campo.length())) : qint32(0);
    if (a == QLatin1String("fieldsize"))
        return valida ? qint32(ggUtil().DimensioneCampo(m_dati->Record(), campo.name())) : qint32(0);
    return QVariant();
}

// The shortcut letters live in the tooltips: code 83, the letter S, finds the first action whose
// tooltip starts with "(S" in any letter case and answers its object name. Keys other than A to Z,
// or a letter no tooltip has, give an empty text.
QString GestElenco::TastoPremuto(int codiceTasto) const {
    if (!m_barra || codiceTasto < 'A' || codiceTasto > 'Z')
        return QString();
    const QString inizio = QStringLiteral("(") + QChar(codiceTasto);
    for (QAction* a : m_barra->actions())
        if (a->toolTip().startsWith(inizio, Qt::CaseInsensitive))
            return a->objectName();
    return QString();
}
