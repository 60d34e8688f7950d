/*
 * Shows the expense rows of one document, picked by year and number, in an editable grid and
 * passes the user's actions on to a list engine. TabellaStd composes the SELECT, then Carica hands
 * the engine the window, grid, counter and model and opens the rows. Toolbar words and Alt keys
 * meet in ButtonComando, while cell and row updates come back through PrimaAggiornaColonna and
 * PrimaAggiornaRiga, which may refuse them. The two sides share m_mbComandoOk: a refused cell
 * lowers it, and the command or row save that depended on that cell does not go ahead. The year
 * and number must be set before TabellaStd runs, because it writes them into the statement.
 */
#include "frmSpeseDoc.h"

#include <QAction>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QToolBar>

#include "BarraComandi.h"
#include "Chiusura.h"
#include "CodiciTasti.h"
#include "Confronti.h"
#include "Dialoghi.h"
#include "ErroreEsecuzione.h"
#include "GestConnessioni.h"
#include "Globali.h"
#include "MenuComandi.h"
#include "ParametriMenu.h"
#include "RegistroFinestre.h"
#include "SpeseDocumento.h"
#include "Twips.h"
#include "UtilFinestre.h"
#include "UtilGenerali.h"
#include "Varianti.h"

namespace lists {

namespace {

// The toolbar words, in order: key, caption, tooltip; an empty key is a separator.
const VoceBarra kParole[] = {
    VoceBarra::Testo("Nuovo", "Nuovo", "(N) Nuovo"),
    VoceBarra::Testo("Salva", "Salva", "(S) Salva"),
    VoceBarra::Testo("Cancella", "Cancella", "(C) Cancella"),
    VoceBarra::Testo("Annulla", "Annulla", "(A) Annulla"),
    VoceBarra::Separatore(),
    VoceBarra::Testo("Punta", "Punta", "(B) Puntatore"),
    VoceBarra::Testo("VaiA", "Vai a", "(K) Vai a"),
    VoceBarra::Separatore(),
    VoceBarra::Testo("Inizio", "Inizio", "(I) Inizio Archivio"),
    VoceBarra::Testo("Posiz", "Posiz.", ""),
    VoceBarra::Testo("Fine", "Fine", "(F) Fine Archivio"),
    VoceBarra::Separatore(),
    VoceBarra::Testo("Aggiorna", "Aggiorna", "(G) Aggiorna"),
    VoceBarra::Testo("Trova", "Trova", "(T) Trova"),
    VoceBarra::Testo("Stampa", "Stampa", "(P) Stampa"),
    VoceBarra::Separatore(),
    VoceBarra::Testo("Chiudi", "Chiudi", "(H) Chiudi"),
    VoceBarra::Testo("Menu", "Menu", "(M) Menu"),
    VoceBarra::Separatore(),
    VoceBarra::Testo("SpeseClie", "Spese cliente", "(E) spEse Cliente"),
};

} // namespace

frmSpeseDoc::frmSpeseDoc(QWidget* parent) : QWidget(parent), FinestraElencoStandard(this) {
    setObjectName(QStringLiteral("frmSpeseDoc"));
    setWindowTitle(QStringLiteral("Spese"));
    costruisci();
}

frmSpeseDoc::~frmSpeseDoc() {
    // DatRiga is a member, so it is destroyed before the QWidget base deletes the child widgets.
    // The grid would outlive its model, hence it is detached first.
    if (m_griglia)
        m_griglia->setModel(nullptr);
    // m_elenco is declared before DatRiga and would by default be destroyed after it, though the
    // engine was given a pointer to that model. Resetting it here reverses the order. After a
    // normal close the pointer is already null and this does nothing.
    m_elenco.reset();
}

// Creates the engine on demand, so the result is never null. Code that may run before the load or
// after the close tests m_elenco instead, since calling this would bring a new engine, with no
// controls attached, into being.
ElencoLista* frmSpeseDoc::ogCtrlEle() {
    if (!m_elenco)
        m_elenco = std::make_unique<ElencoLista>();
    return m_elenco.get();
}

void frmSpeseDoc::costruisci() {
    // resizeEvent uses m_barra and m_timResize unchecked, and neither exists yet. This works
    // because Qt holds back the resize event of a hidden widget until it is shown, so the window
    // must not be made visible before this method ends.
    resize(Twips::InPixel(11400), Twips::InPixel(4800));
    m_barra = CostruisciBarraComandi(this, QStringLiteral("tolCtrlEle"), kParole,
                                     [this](const QString& chiave) { ButtonComando(chiave); });
    // Actions are found by object name, which is the key in kParole, and the result is used
    // unchecked: a key renamed in the table must be renamed here too. Disabling the action also
    // stops its Alt key, because Form_KeyDown tests isEnabled.
    m_barra->findChild<QAction*>(QStringLiteral("VaiA"))->setEnabled(false);
    // Every word of the toolbar stays in sight.
    resize(qMax(width(), m_barra->sizeHint().width() + Twips::InPixel(120)), height());

    m_griglia = new QTableView(this);
    m_griglia->setObjectName(QStringLiteral("dbgRiga"));
    m_griglia->setAlternatingRowColors(true);
    QFont carattere = m_griglia->font();
    carattere.setPointSize(8);
    m_griglia->setFont(carattere);
    m_griglia->horizontalHeader()->setFont(carattere);
    m_griglia->horizontalHeader()->setSectionsClickable(true);
    connect(m_griglia->horizontalHeader(), &QHeaderView::sectionClicked, this, &frmSpeseDoc::dbgRiga_HeadClick);

    m_contatore = new QLineEdit(QStringLiteral("99999 / 99999"), this);
    m_contatore->setObjectName(QStringLiteral("txtRiga"));
    m_contatore->setAlignment(Qt::AlignCenter);
    m_contatore->setReadOnly(true);
    m_contatore->setFocusPolicy(Qt::NoFocus);

    // Both timers are single shots of 1 ms, used to put work off until the running event handler
    // has returned. Starting one that is already waiting restarts it, so a burst of resize events
    // leads to one layout pass.
    m_timVarie = new QTimer(this);
    m_timVarie->setObjectName(QStringLiteral("timVarie"));
    m_timVarie->setSingleShot(true);
    m_timVarie->setInterval(1);
    connect(m_timVarie, &QTimer::timeout, this, &frmSpeseDoc::timVarie_Timer);
    m_timResize = new QTimer(this);
    m_timResize->setObjectName(QStringLiteral("timResize"));
    m_timResize->setSingleShot(true);
    m_timResize->setInterval(1);
    connect(m_timResize, &QTimer::timeout, this, &frmSpeseDoc::timResize_Timer);
}

// ---- opening -------------------------------------------------------------------------------------------

void frmSpeseDoc::TabellaStd(const QString& psNomeLin, const QString& psTabella, int piNumKey, bool pbAbilita,
                             bool pbSql) {
    (void)psTabella;
    (void)piNumKey;
    (void)pbSql;
    const UtilGenerali& u = ggUtil();
    const QString& t = psNomeLin;
    m_tabella = t;
    // The three key fields come first so that they take columns 0, 1 and 2, which Carica hides by
    // position. The inner join lists only rows whose Spesa exists in the Spese table. Year and
    // number are fixed in the text here, whereas MettiRiga and PrimaAggiornaRiga read osAnnoRif
    // and osNumRif again at each save, so the values must stay the same while the window is open.
    m_osSql = QStringLiteral("SELECT Anno,NumRif,Riga, ") + t + QStringLiteral(".Spesa, Spese.Descrizione, ") +
              QStringLiteral("Spese.TipoAddebito, ") + t + QStringLiteral(".Iva, ") + t + QStringLiteral(".Importo, ") +
              t + QStringLiteral(".Percentuale, ") + t + QStringLiteral(".ImportoMin, ") + t +
              QStringLiteral(".ImportoMax, ") + t + QStringLiteral(".SoggRitAcc FROM Spese INNER JOIN ") + t +
              QStringLiteral(" ON Spese.Spesa = ") + t + QStringLiteral(".Spesa WHERE anno = ") +
              u.LetteraleSql(u.ValoreInteger(osAnnoRif), TipoLetterale::Intero) + QStringLiteral(" and NumRif = ") +
              u.LetteraleSql(u.ValoreDouble(osNumRif), TipoLetterale::Lungo);
    m_oiNumKey = 3;
    // Without pbAbilita only the statement and the key count are prepared: nothing is loaded or
    // shown.
    if (pbAbilita) {
        Carica();
        ggFinestre().MostraFinestra(this, Disposizione::ComeProgettata, false);
    }
}

// Loads the list. A std::exception is reported and goes no further, so a caller learns of the
// failure from oiLoadOk: -1 while loading or after an error, 1 once every step has succeeded, 0
// after closeEvent has shut the list down.
void frmSpeseDoc::Carica() {
    auto& g = shell::globali();
    try {
        // Help, title, and a load not yet done.
        setProperty("HelpContextID", 31330);
        m_msCaptionForm = QStringLiteral("Spese") + osCaption;
        setWindowTitle(m_msCaptionForm);
        m_oiLoadOk = -1;
        util::ImpostaFormCarica(*this, 0, VERO, 0, 0, 0, 0, VERO, 0, VERO);
        // Whether the pension fund stays outside the taxable; no expense decoded yet.
        m_mbCassaPrevNoImpon =
            shell::LeggiParPers(QStringLiteral("Tutti"), QStringLiteral("CassaPrevNoImpon"), QString())
                .toString()
                .toUpper() == QLatin1String("S");
        m_msCassaPrev.clear();
        DatRiga.Chiudi();
        m_mbInRicerca = false;
        m_mbComandoOk = true;
        // The list engine takes the window, its controls, the database and the table.
        ElencoLista* e = ogCtrlEle();
        e->ImpostaFinestraElenco(this);
        e->ImpostaBarraElenco(m_barra);
        e->ImpostaContatoreElenco(m_contatore);
        e->ImpostaGrigliaElenco(m_griglia);
        e->ImpostaDatiElenco(&DatRiga);
        e->ImpostaDatabase(g.ggGestConn ? g.ggGestConn->DatabaseConnessione(g.gsConnPrimaria) : g.ggDbDao);
        e->ImpostaFormatoDataElenco(g.gsFormatoData);
        e->ImpostaOpzioneElenco(0);
        ImpostaIdentitaStampa(QStringLiteral("SpesePreventivo"), m_msCaptionForm);
        for (int c = 0; c < m_oiNumKey; ++c)
            e->NascondiColonnaChiave(c);
        e->ImpostaTabellaElenco(m_tabella);
        // The unique connection lets Carica run again on the same window without hooking the slot
        // twice, which would handle each data error twice.
        connect(&DatRiga, &ModelloElenco::erroreDati, this, &frmSpeseDoc::DatRiga_Error, Qt::UniqueConnection);
        abilitaSpeseClie();
        // The rows, read-only or not as the window was opened.
        e->ModoElenco(m_oiAbilRW);
        e->ApriElenco(m_osSql);
        // A view has no selection model until it has been given a model, so this connection waits
        // until the list is open. On a first load, moves made during the opening therefore do not
        // reach dbgRiga_RowColChange, and the counter is filled by hand below.
        connect(m_griglia->selectionModel(), &QItemSelectionModel::currentChanged, this,
                &frmSpeseDoc::dbgRiga_RowColChange, Qt::UniqueConnection);
        for (int c = 0; c < m_oiNumKey; ++c)
            e->VisibilitaColonna(c, 0, 0);
        QString corrente, totale;
        e->TestiContatore(corrente, totale);
        m_contatore->setText(corrente + QStringLiteral(" / ") + totale);
        util::CompletaFormCarica(*this, 0, VERO, 0, 0, 0, 0, 0, VERO);
        // The layout pass is put off to the event loop, so it measures the window after the
        // opening steps have run.
        m_timResize->start();
        m_oiLoadOk = 1;
    } catch (const std::exception&) {
        shell::ErroreAlMenu(QVariant(), QVariant(), m_msCaptionForm + QStringLiteral("\r\n"), QString());
        g.gbChiusuraDaMenu = true;
        m_oiLoadOk = -1;
    }
}

void frmSpeseDoc::oiAbilRW(int valore) {
    m_oiAbilRW = valore;
    try {
        // This may run before Carica, in which case the engine is created here. Carica passes the
        // mode again before it opens the rows.
        ogCtrlEle()->ModoElenco(m_oiAbilRW);
    } catch (const std::exception&) {
        // The engine keeps its mode: the window's own mode still guards the expense button.
    }
    abilitaSpeseClie();
}

// The customer's expense is offered only with a code to add and a list that may be written.
void frmSpeseDoc::abilitaSpeseClie() {
    QAction* a = m_barra->findChild<QAction*>(QStringLiteral("SpeseClie"));
    a->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    const bool codice = !ggUtil().EVuoto(osSpesa);
    // With no code the word disappears, and with a code but m_oiAbilRW at 0 it stays visible and
    // greyed. This is worked out only when Carica or oiAbilRW calls it, so a later change of
    // osSpesa shows at the next of those calls.
    a->setVisible(codice);
    a->setEnabled(codice && m_oiAbilRW != 0);
}

void frmSpeseDoc::ColonnaCorrente(int colonna) {
    ogCtrlEle()->ImpostaColonnaCorrente(colonna);
}

int frmSpeseDoc::IndiceColonna(const QString& nome) const {
    return m_elenco ? m_elenco->Colonna(nome) : -1;
}

// ---- layout ------------------------------------------------------------------------------------------------

void frmSpeseDoc::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    m_barra->setGeometry(0, 0, width(), m_barra->sizeHint().height());
    m_timResize->start();
}

void frmSpeseDoc::timResize_Timer() {
    m_timResize->stop();
    // The timer can fire before the load or after closeEvent has let the engine go. The top offset
    // keeps the grid below the toolbar, which resizeEvent places by hand.
    if (m_elenco)
        m_elenco->RidimensionaElenco(false, 0, m_barra->y() + m_barra->sizeHint().height());
}

// ---- grid list engine call-backs ------------------------------------------------------------------------

void frmSpeseDoc::PersColonne() {
    GestElenco* e = ogCtrlEle();
    // Each column is captioned with its field's name as the program spells it: an engine may read names back in
    // lower case.
    for (const char* nome : {"Spesa", "Descrizione", "TipoAddebito", "Iva", "Importo", "Percentuale", "ImportoMin",
                             "ImportoMax", "SoggRitAcc"})
        e->TitoloColonna(QString::fromLatin1(nome), QString::fromLatin1(nome));
    e->LarghezzaColonna(QStringLiteral("Spesa"), 700);
    e->LarghezzaColonna(QStringLiteral("Descrizione"), 2500);
    e->LarghezzaColonna(QStringLiteral("TipoAddebito"), 300);
    e->LarghezzaColonna(QStringLiteral("Iva"), 1200);
    e->FormatoColonna(QStringLiteral("Importo"), 1400, osNumDecMon);
    e->FormatoColonna(QStringLiteral("Percentuale"), 1000, QStringLiteral("###.##"));
    e->FormatoColonna(QStringLiteral("ImportoMin"), 1400, osNumDecMon);
    e->FormatoColonna(QStringLiteral("ImportoMax"), 1400, osNumDecMon);
    e->LarghezzaColonna(QStringLiteral("SoggRitAcc"), 700);
    // the description takes the room the grid has left
    e->ColonnaElastica(QStringLiteral("Descrizione"));
    // Descrizione and TipoAddebito are read from Spese through the join and do not belong to the
    // document's row, so they are locked. Iva is locked only when osIvaTest holds a value.
    e->BloccaColonna(QStringLiteral("Descrizione"), true);
    e->BloccaColonna(QStringLiteral("TipoAddebito"), true);
    e->BloccaColonna(QStringLiteral("Iva"), !ggUtil().EVuoto(osIvaTest));
    e->PulsanteColonna(QStringLiteral("Spesa"), true);
    e->PulsanteColonna(QStringLiteral("Iva"), true);
    for (const char* chiave : {"Anno", "NumRif", "Riga"})
        e->VisibilitaColonna(QString::fromLatin1(chiave), 0, 0);
}

QVariant frmSpeseDoc::ColToSourceField(int piColIndex) {
    return ovField(piColIndex, QStringLiteral("Name"));
}

// ---- commands ------------------------------------------------------------------------------------------------

void frmSpeseDoc::ButtonComando(const QString& psKey) {
    m_msComandoCorr = psKey;
    // Raised before the pending edit is ended, because PrimaAggiornaColonna lowers it when it
    // refuses the cell. Setting it any later would wipe out that refusal and let the command run
    // on a bad value.
    m_mbComandoOk = true;
    m_esitoComando = 0;
    ElencoLista* e = ogCtrlEle();
    // A pending cell edit ends by moving the current column away and back (its check runs).
    if (e->EditorCella()) {
        const int c = e->ColonnaCorrente();
        const int l = e->ColonnaSinistra();
        const int n = e->NumeroColonne();
        // The step goes to a neighbour that needs no scrolling where possible. With 12 columns,
        // current 5 and leftmost 3, it goes to 4 and back. With current and leftmost both 3 it
        // goes right to 4, as column 2 lies out of view. From the last column, 11, it goes to 10.
        // The leftmost column is put back afterwards in case the moves scrolled the grid.
        e->ImpostaColonnaCorrente(c >= n - 1 || l < c ? qMax(c - 1, 0) : qMin(c + 1, n - 1));
        e->ImpostaColonnaCorrente(c);
        e->ImpostaColonnaSinistra(l);
    }
    // The command runs only when the pending edit's check let it.
    if (m_mbComandoOk) {
        if (util::StessoNome(psKey, "SpeseClie"))
            AggSpesaClie();
        else if (util::StessoNome(psKey, "Nuovo"))
            m_esitoComando = e->EseguiComandoElenco(psKey, IndiceColonna(QStringLiteral("Spesa")), false);
        else
            m_esitoComando = e->EseguiComandoElenco(psKey, QVariant(), false);
    } else {
        m_esitoComando = -1;
    }
    m_msComandoCorr.clear();
}

void frmSpeseDoc::Form_KeyDown(int& KeyCode, int& Shift) {
    // The order matters: the general form keys come first, then the Alt words, then the grid's own
    // keys. Shift must equal the Alt state exactly, so Alt with another modifier is no toolbar
    // word. A disabled or hidden word does not take the key, which then falls through to the grid.
    if (util::GestisciTastiForm(KeyCode, Shift, *this) > 0)
        return;
    if (Shift == CodiciTasti::StatoAlt) {
        const QString chiave = ogCtrlEle()->ComandoDaTasto(KeyCode);
        QAction* a = chiave.isEmpty() ? nullptr : m_barra->findChild<QAction*>(chiave);
        if (a && a->isEnabled() && a->isVisible()) {
            KeyCode = 0;
            ButtonComando(chiave);
            return;
        }
    }
    QWidget* fuoco = focusWidget();
    // The cell editor is a descendant of the grid, so keys typed during an edit also come this
    // way.
    if (fuoco && (fuoco == m_griglia || m_griglia->isAncestorOf(fuoco)))
        dbgRiga_KeyDown(KeyCode, Shift);
}

void frmSpeseDoc::Form_KeyPress(int& KeyAscii) {
    KeyAscii = util::FiltraTasto(KeyAscii);
}

QString frmSpeseDoc::testoCella(int colonna) const {
    // The column being edited answers with the text typed so far, other columns with the stored
    // value of the current row. With no current cell the result is empty.
    QLineEdit* editor = m_elenco ? m_elenco->EditorCella() : nullptr;
    if (editor && m_elenco->ColonnaCorrente() == colonna)
        return editor->text();
    const QModelIndex i = m_griglia->currentIndex();
    return i.isValid() ? DatRiga.index(i.row(), colonna).data(Qt::EditRole).toString() : QString();
}

void frmSpeseDoc::dbgRiga_KeyDown(int& KeyCode, int Shift) {
    (void)Shift;
    m_mbComandoOk = true;
    ElencoLista* e = ogCtrlEle();
    const int colonna = e->ColonnaCorrente();
    QLineEdit* editor = e->EditorCella();
    const QString testo = testoCella(colonna);
    // Outside an edit the whole text of the cell counts as selected.
    const QString selezionato = editor ? editor->selectedText() : testo;
    const bool spesaOIva = colonna >= 0 && (colonna == IndiceColonna(QStringLiteral("Spesa")) ||
                                            colonna == IndiceColonna(QStringLiteral("Iva")));
    switch (KeyCode) {
    case CodiciTasti::Invio:
        if (editor) {
            e->ChiudiEditorCella();
            KeyCode = 0;
        }
        break;
    case CodiciTasti::Canc:
        // Runs Cancella when no editor is open or when all of its text is selected. With "TR01" in
        // the editor and only "R0" selected, the key is left to the editor, which deletes those
        // characters. An empty editor also counts as fully selected.
        if (selezionato == testo) {
            KeyCode = 0;
            ButtonComando(QStringLiteral("Cancella"));
        }
        break;
    case CodiciTasti::Esc:
        if (spesaOIva && (e->CellaCambiata(colonna) || (editor && editor->isModified()))) {
            if (editor)
                e->ChiudiEditorCella();
            else
                DatiValidi(colonna, false, true);
        }
        break;
    case CodiciTasti::F2:
    case CodiciTasti::F3:
        // F3 opens the lookup in any case, F2 only on a blank cell or a partly selected text. On a
        // cell holding "22" with no editor open, the selection equals the text, so F2 is not
        // swallowed while F3 opens the list.
        if (KeyCode == CodiciTasti::F3 || testo.trimmed().isEmpty() || selezionato != testo) {
            const int tasto = KeyCode;
            KeyCode = 0;
            // While this is up PrimaAggiornaColonna accepts a cell at once, so half-typed text is
            // not refused as the lookup takes over. It has to come down again afterwards, or later
            // edits would go unchecked.
            m_mbInRicerca = true;
            DecodHelp(colonna, tasto);
            m_mbInRicerca = false;
        }
        break;
    default:
        break;
    }
}

void frmSpeseDoc::PulsanteCella(int piColIndex) {
    if (piColIndex != IndiceColonna(QStringLiteral("Spesa")) && piColIndex != IndiceColonna(QStringLiteral("Iva")))
        return;
    m_mbInRicerca = true;
    DecodHelp(piColIndex, CodiciTasti::F2);
    // Focus returns to the grid while m_mbInRicerca is still up, so a cell update set off by that
    // move is not checked either.
    m_griglia->setFocus();
    m_mbInRicerca = false;
}

// ---- grid events --------------------------------------------------------------------------------------------

bool frmSpeseDoc::PrimaAggiornaColonna(int piColIndex, const QVariant& vecchio) {
    if (m_mbInRicerca)
        return true;
    bool annulla = false;
    // The engine judges the cell first, and DatiValidi runs only if the engine did not refuse. Its
    // last argument lets an accepted expense code fill the rest of the row.
    ogCtrlEle()->PrimaAggiornaColonna(piColIndex, vecchio, annulla);
    if (!annulla && !DatiValidi(piColIndex, false, true))
        annulla = true;
    if (annulla) {
        // The refusal has to last until the command or row save that ended this edit has seen it,
        // yet must not block the next one. Action 4 therefore raises m_mbComandoOk again from the
        // timer, after the current event is over.
        m_miAzioneTimer = 4;
        m_timVarie->start();
        m_mbComandoOk = false;
    }
    return !annulla;
}

bool frmSpeseDoc::PrimaAggiornaRiga() {
    if (!m_mbComandoOk)
        return false;
    // The row check runs before the engine is asked, and its result is passed along, so the engine
    // has the last word. The row number and the key cells are written only after acceptance, so a
    // refused new row is given no number.
    const bool valida = VerifUpdate();
    if (!ogCtrlEle()->VerificaAggiornamento(true, valida))
        return false;
    MettiRiga(true);
    ogCtrlEle()->ImpostaCella(QStringLiteral("Anno"), ggUtil().ValoreInteger(osAnnoRif));
    ogCtrlEle()->ImpostaCella(QStringLiteral("NumRif"), qint32(ggUtil().ValoreDouble(osNumRif)));
    return true;
}

void frmSpeseDoc::DopoCancellaRiga() {
    // The engine's follow-up work waits for the timer, so it does not run inside the deletion that
    // is still in progress.
    m_miAzioneTimer = 1;
    m_timVarie->start();
}

void frmSpeseDoc::dbgRiga_RowColChange(const QModelIndex& attuale, const QModelIndex& precedente) {
    (void)attuale;
    QString corrente, totale;
    ogCtrlEle()->CambioRigaColonna(precedente.row(), precedente.column(), m_miFlagRigaCol, corrente, totale);
    // The expense is decoded again for the cell now current, with filling switched off, so that
    // merely moving through the list does not rewrite rows. It is skipped while the window is
    // closing.
    if (m_mbCassaPrevNoImpon && !m_inScarico)
        DatiValidi(IndiceColonna(QStringLiteral("Spesa")), false, false);
    m_contatore->setText(corrente + QStringLiteral(" / ") + totale);
    m_miFlagRigaCol = 0;
}

void frmSpeseDoc::dbgRiga_HeadClick(int colonna) {
    int esito = 1;
    try {
        // A result of 1 means the column cannot be sorted. A statement that fails is given the
        // same result, so both cases end in the one message, and other results pass silently.
        esito = ogCtrlEle()->OrdinaPerColonna(colonna, m_osSql);
    } catch (const ErroreEsecuzione&) {
        esito = 1; // the sorted statement failed: the list stays as it was
    }
    if (esito == 1)
        dialoghi().MsgBox(QStringLiteral("Impossibile ordinare su questo campo"), Msg::OkSolo);
}

void frmSpeseDoc::DatRiga_Error(int numero) {
    int risposta = 1;
    ogCtrlEle()->ErroreDati(numero, risposta, nullptr);
}

void frmSpeseDoc::timVarie_Timer() {
    m_timVarie->stop();
    // m_miAzioneTimer holds a single pending action: 1 runs the engine's deferred work, 4 allows
    // commands again. It goes back to 0, which does nothing.
    if (m_miAzioneTimer == 1 && m_elenco)
        m_elenco->EseguiDifferito();
    else if (m_miAzioneTimer == 4)
        m_mbComandoOk = true;
    m_miAzioneTimer = 0;
}

qint32 frmSpeseDoc::MettiRiga(bool pbRigaSuGrid) {
    ElencoLista* e = ogCtrlEle();
    if (!ggUtil().EVuoto(e->ValoreCella(QStringLiteral("Riga"))))
        return 0;
    // The number comes from the stored rows: if the highest Riga is 4, the new row gets 5. Until
    // that row is saved, a second call gives 5 again, unless the first one wrote the cell, in
    // which case the answer is 0.
    const qint32 riga = documents::UltimaRigaSpese(m_tabella, ggUtil().ValoreInteger(osAnnoRif),
                                                   qint32(ggUtil().ValoreDouble(osNumRif))) +
                        1;
    if (pbRigaSuGrid)
        e->ImpostaCella(QStringLiteral("Riga"), riga);
    return riga;
}

// ---- closing --------------------------------------------------------------------------------------------------

void frmSpeseDoc::closeEvent(QCloseEvent* evento) {
    // Any value but 1 means the load did not succeed or the shutdown below has already run. The
    // window then closes without asking, and a second close event neither releases the engine nor
    // calls ofrmTest back again.
    if (m_oiLoadOk != 1) {
        evento->accept();
        return;
    }
    // The engine may veto the close. Nothing has been changed by then, so the window carries on as
    // before.
    if (m_elenco && !m_elenco->PuoChiudereElenco()) {
        evento->ignore();
        return;
    }
    // Set before the engine is let go, so that row changes during the teardown no longer start an
    // expense check.
    m_inScarico = true;
    m_oiLoadOk = 0;
    if (m_elenco) // it may be running the word that closes the window: it goes once that has returned
        m_elenco.release()->deleteLater();
    evento->accept();
    shell::ChiudiProgrammaPrg(shell::ModoChiusura::DalTimer);
    if (ofrmTest)
        ofrmTest->DopoGestSpese();
}

} // namespace lists
