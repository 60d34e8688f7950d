#include "frmPrvTestLis.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QToolBar>

#include "BarraComandi.h"
#include "CodiciTasti.h"
#include "Confronti.h"
#include "Dialoghi.h"
#include "ErroreEsecuzione.h"
#include "FinestreStampa.h"
#include "GestConnessioni.h"
#include "Globali.h"
#include "MenuComandi.h"
#include "ParametriMenu.h"
#include "RegistroFinestre.h"
#include "Twips.h"
#include "Varianti.h"

namespace lists {

namespace {

// The toolbar words, in order: key, caption, tooltip.
const VoceBarra kParole[] = {
    VoceBarra::Testo("Ricerca", "Ricerca", "(R) Ricerca Dati"),
    VoceBarra::Testo("AzzSel", "Azzera", "(Z) Azzera Selezioni"),
    VoceBarra::Testo("Torna", "Torna", "(O) Torna alla maschera chiamante"),
    VoceBarra::Testo("Seleziona", "Seleziona", "(E) Seleziona il dato cercato"),
    VoceBarra::Testo("Punta", "Punta", "(P) Puntatore"),
    VoceBarra::Testo("VaiA", "Vai a", "(V) Vai a"),
    VoceBarra::Testo("Inizio", "Inizio", "(I) Inizio Archivio"),
    VoceBarra::Testo("Posiz", "Posiz.", ""),
    VoceBarra::Testo("Fine", "Fine", "(F) Fine Archivio"),
    VoceBarra::Testo("Aggiorna", "Aggiorna", "(G) Aggiorna"),
    VoceBarra::Testo("Trova", "Trova", "(T) Trova"),
    VoceBarra::Testo("Stampa", "Stampa", "(S) Stampa"),
    VoceBarra::Testo("Chiudi", "Chiudi", "(H) Chiudi"),
    VoceBarra::Testo("Menu", "Menu", "(M) Menu"),
};

} // namespace

frmPrvTestLis::frmPrvTestLis(QWidget* parent) : QWidget(parent), FinestraElencoStandard(this) {
    setObjectName(QStringLiteral("frmPrvTestLis"));
    setWindowTitle(QStringLiteral("Lista Testate Preventivi"));
    costruisci();
}

frmPrvTestLis::~frmPrvTestLis() {
    // The grid lets go of the rows before they go.
    if (m_griglia)
        m_griglia->setModel(nullptr);
    m_elenco.reset();
    m_lista.reset();
}

ElencoLista* frmPrvTestLis::ogCtrlEle() {
    if (!m_elenco)
        m_elenco = std::make_unique<ElencoLista>();
    return m_elenco.get();
}

PaginaListaLista* frmPrvTestLis::ogLisPag() {
    if (!m_lista)
        m_lista = std::make_unique<PaginaListaLista>();
    return m_lista.get();
}

void frmPrvTestLis::impOggBase(PaginaSchedaLista* pgCtrlSch) {
    ogLisPag()->ImpostaPaginaScheda(pgCtrlSch);
}

void frmPrvTestLis::costruisci() {
    resize(Twips::InPixel(13500), Twips::InPixel(8400));
    m_barra = CostruisciBarraComandi(this, QStringLiteral("tolCtrlEle"), kParole,
                                     [this](const QString& chiave) { ButtonComando(chiave); });
    // "Stampa" is shown by the load.
    m_barra->findChild<QAction*>(QStringLiteral("Stampa"))->setVisible(false);
    m_barra->findChild<QAction*>(QStringLiteral("VaiA"))->setEnabled(false);

    m_criteri = new QWidget(this);
    m_criteri->setObjectName(QStringLiteral("fraCriteri"));
    costruisciCriteri(m_criteri);
    costruisciRicerca();

    m_griglia = new QTableView(this);
    m_griglia->setObjectName(QStringLiteral("dbgRiga"));
    m_griglia->setAlternatingRowColors(true);
    // The column widths are designed for the 8-point sans-serif of the grid.
    QFont carattere = m_griglia->font();
    carattere.setPointSize(8);
    m_griglia->setFont(carattere);
    m_griglia->horizontalHeader()->setFont(carattere);
    m_griglia->horizontalHeader()->setSectionsClickable(true);
    m_griglia->horizontalHeader()->setHighlightSections(false);
    m_griglia->installEventFilter(this);
    m_griglia->viewport()->installEventFilter(this);
    m_griglia->viewport()->setMouseTracking(true);
    connect(m_griglia, &QTableView::clicked, this, &frmPrvTestLis::dbgRiga_Click);
    connect(m_griglia, &QTableView::doubleClicked, this, &frmPrvTestLis::dbgRiga_DblClick);
    connect(m_griglia->horizontalHeader(), &QHeaderView::sectionClicked, this, &frmPrvTestLis::dbgRiga_HeadClick);
    connect(m_griglia->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this] { m_bloccoSelezione = m_bloccoSelezione || !m_impaginando; });

    m_contatore = new QLineEdit(QStringLiteral("99999 / 99999"), this);
    m_contatore->setObjectName(QStringLiteral("txtRiga"));
    m_contatore->setAlignment(Qt::AlignCenter);
    m_contatore->setReadOnly(true);
    m_contatore->setFocusPolicy(Qt::NoFocus);
    // The status bar runs beside the counter, under the grid.
    m_staMessaggi = new QStatusBar(this);
    m_staMessaggi->setObjectName(QStringLiteral("staMessaggi"));
    m_staMessaggi->setSizeGripEnabled(false);
    m_messaggio = new QLabel(m_staMessaggi);
    m_messaggio->setObjectName(QStringLiteral("Messaggio"));
    m_staMessaggi->addWidget(m_messaggio, 1);

    m_timVarie = new QTimer(this);
    m_timVarie->setObjectName(QStringLiteral("timVarie"));
    m_timVarie->setSingleShot(true);
    m_timVarie->setInterval(1);
    connect(m_timVarie, &QTimer::timeout, this, &frmPrvTestLis::timVarie_Timer);
    m_timResize = new QTimer(this);
    m_timResize->setObjectName(QStringLiteral("timResize"));
    m_timResize->setSingleShot(true);
    m_timResize->setInterval(1);
    connect(m_timResize, &QTimer::timeout, this, &frmPrvTestLis::timResize_Timer);
}

void frmPrvTestLis::costruisciRicerca() {
    m_fraCerca = new QWidget(this);
    m_fraCerca->setObjectName(QStringLiteral("FraCerca"));
    auto* riga = new QHBoxLayout(m_fraCerca);
    riga->setContentsMargins(0, 0, 0, 0);
    m_txtCerca = new QLineEdit(m_fraCerca);
    m_txtCerca->setObjectName(QStringLiteral("txtCerca"));
    m_txtCerca->installEventFilter(this);
    auto* cerca = new QPushButton(QStringLiteral("Cerca in:"), m_fraCerca);
    cerca->setObjectName(QStringLiteral("ComCerca"));
    connect(cerca, &QPushButton::clicked, this, [this] { ButtonComando(QStringLiteral("Cerca")); });
    auto* colonne = new QComboBox(m_fraCerca);
    colonne->setObjectName(QStringLiteral("CobCerca"));
    colonne->setMinimumWidth(Twips::InPixel(2000));
    riga->addWidget(m_txtCerca, 2);
    riga->addWidget(cerca);
    riga->addWidget(colonne, 1);
    riga->addSpacing(Twips::InPixel(200));
    riga->addWidget(new QLabel(QStringLiteral("Direzione ricerca:"), m_fraCerca));
    const char* direzioni[] = {"Primo", "Successivo", "Precedente", "Ultimo"};
    for (int d = 0; d < 4; ++d) {
        auto* opzione = new QRadioButton(QString::fromUtf8(direzioni[d]), m_fraCerca);
        opzione->setObjectName(QStringLiteral("optDirez_%1").arg(d));
        opzione->setChecked(d == 0);
        riga->addWidget(opzione);
    }
    riga->addStretch();
    m_fraCerca->hide();
}

void frmPrvTestLis::Carica() {
    auto& g = shell::globali();
    // Timer action, key mark and focused box.
    m_azioneTimer = 0;
    m_segnoTasto = 0;
    m_indiceFuoco = -1;
    m_nomeFuoco.clear();
    m_inScarico = false;
    util::ImpostaFormCarica(*this, 0, 0, 0, 0, VERO, 0, 0, 0, VERO);
    // The user's extra and hidden columns.
    m_aggiunte = LeggiColonneAggiunte(
        shell::LeggiParPers(QStringLiteral("Preventivi"), QStringLiteral("ListaAggEle"), QString()).toString(),
        g.gsTabTesta);
    m_nascoste = LeggiColonneNascoste(
        shell::LeggiParPers(QStringLiteral("Preventivi"), QStringLiteral("ListaHideCol"), QString()).toString());
    // The rows start empty; a page joins the customers' names for its own rows only.
    DatRiga.Chiudi();
    DatRiga.ImpostaLettura(
        {[this](const QString& sql, const QString& ordine, int righe, qint64 salto) {
             return SqlPaginaRicerca(shell::globali().gsTabTesta, m_aggiunte, sql, ordine, righe, salto);
         },
         [this](const QString& sql) { return SqlContaRicerca(shell::globali().gsTabTesta, m_aggiunte, sql); }});
    // The page controller takes the toolbar, the list engine and the window.
    ogLisPag()->ImpostaBarraLista(m_barra);
    ogLisPag()->ImpostaElenco(ogCtrlEle());
    m_barra->findChild<QAction*>(QStringLiteral("Stampa"))->setVisible(true);
    GestElenco* elenco = ogLisPag()->ElencoDellaLista();
    elenco->ofrmCtrlEleSTampa = nullptr; // the list-print dialog and the progress window come with the print engine
    elenco->ofrmStampaInCorso = nullptr;
    ogLisPag()->ImpostaFinestraPaginaLista(this);
    registraCriteri();
    // The list engine takes the window, its controls and the database.
    ogCtrlEle()->ImpostaFinestraElenco(this);
    ogCtrlEle()->ImpostaBarraElenco(m_barra);
    ogCtrlEle()->ImpostaContatoreElenco(m_contatore);
    ogCtrlEle()->ImpostaGrigliaElenco(m_griglia);
    ogCtrlEle()->ImpostaDatiElenco(&DatRiga);
    ogCtrlEle()->ImpostaDatabase(g.ggGestConn ? g.ggGestConn->DatabaseConnessione(g.gsConnPrimaria) : g.ggDbDao);
    ImpostaIdentitaStampa(QStringLiteral("ListaPreventivi"), QStringLiteral("Lista Testate Preventivi"));
    connect(m_griglia->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &frmPrvTestLis::dbgRiga_RowColChange);
    connect(&DatRiga, &ModelloElenco::erroreDati, this, &frmPrvTestLis::DatRiga_Error, Qt::UniqueConnection);
    ogLisPag()->ImpostaColoreErroreLista(g.glColoreErrore);
    ogLisPag()->ImpostaColoreSfondoLista(g.glColoreSfondo);
    // The key columns (year and number) are hidden.
    ogCtrlEle()->NascondiColonnaChiave(0);
    ogCtrlEle()->NascondiColonnaChiave(1);
    ogCtrlEle()->ImpostaOpzioneElenco(0);
    // The toolbar's pictures; the toolbar is enabled and the list starts empty.
    ogLisPag()->ImpostaImmaginiLista(g.gsDimIcone, QVariant(), QVariant());
    m_bloccoSelezione = false;
    ogLisPag()->AvviaLista();
    m_contatore->setText(QStringLiteral("0 / 0"));
    m_caricata = true;
    util::CompletaFormCarica(*this, 0, 0, 0, 0, VERO, 0, 0, VERO);
    disponi();
}

void frmPrvTestLis::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    disponi();
    m_timResize->start();
}

void frmPrvTestLis::disponi() {
    // The controls fill what holds them: the window, or the contents of its scroll area when it scrolls.
    const int larghezza = m_barra->parentWidget()->width();
    const int margine = Twips::InPixel(60);
    const int alto = m_barra->sizeHint().height();
    m_barra->setGeometry(0, 0, larghezza, alto);
    const int altoCriteri = m_criteri->sizeHint().height();
    m_criteri->setGeometry(margine, alto + margine, larghezza - 2 * margine, altoCriteri);
    m_fraCerca->setGeometry(margine, alto + altoCriteri + 2 * margine, larghezza - 2 * margine,
                            m_fraCerca->sizeHint().height());
}

void frmPrvTestLis::timResize_Timer() {
    m_timResize->stop();
    disponi();
    ogCtrlEle()->RidimensionaElenco(false, 0, ogLisPag()->InfoRidimensiona());
    disponiMessaggio();
}

void frmPrvTestLis::disponiMessaggio() {
    // On the counter's line, from the counter to the right edge of what holds them.
    QWidget* area = m_contatore->parentWidget();
    if (m_staMessaggi->parentWidget() != area) {
        m_staMessaggi->setParent(area);
        m_staMessaggi->show();
    }
    const int margine = Twips::InPixel(60);
    const QRect contatore = m_contatore->geometry();
    const int x = contatore.right() + 1 + margine;
    m_staMessaggi->setGeometry(x, contatore.y(), qMax(0, area->width() - x - margine), contatore.height());
}

void frmPrvTestLis::closeEvent(QCloseEvent* evento) {
    m_inScarico = true;
    try {
        if (m_lista && m_lista->PaginaScheda())
            m_lista->PaginaScheda()->AvvisoChiusuraLista(0);
    } catch (const std::exception&) {
        // The unload is never refused: a failing controller does not keep the list open.
    }
    // The engines may be running the word that closes the window: they go once it has returned, and the window
    // no longer owns them (its own deletion may come before or after theirs).
    if (m_elenco)
        m_elenco.release()->deleteLater();
    if (m_lista)
        m_lista.release()->deleteLater();
    m_caricata = false;
    evento->accept();
}

// ---- grid list engine call-backs ------------------------------------------------------------------------

void frmPrvTestLis::PersColonne() {
    GestElenco* e = ogCtrlEle();
    // Widths set here are no column resize of the user's.
    m_impaginando = true;
    const QList<VoceColonna> ordine = OrdineColonne(m_aggiunte);
    // Captions and widths: the user's own for an extra column, the standard ones for the others.
    for (int p = 0; p < ordine.size(); ++p) {
        const VoceColonna& v = ordine[p];
        if (v.aggiunta) {
            if (!m_aggiunte[v.numero].titolo.trimmed().isEmpty())
                e->TitoloColonna(p, m_aggiunte[v.numero].titolo);
            if (m_aggiunte[v.numero].larghezza > 0)
                e->LarghezzaColonna(p, m_aggiunte[v.numero].larghezza);
        } else {
            e->TitoloColonna(p, TitoloStandard(v.numero));
            if (LarghezzaStandard(v.numero) > 0)
                e->LarghezzaColonna(p, LarghezzaStandard(v.numero));
        }
        e->VisibilitaColonna(p, 1, 1);
    }
    // The columns the user hid, then the year and the selection state, which are never shown.
    for (int p = 1; p <= ordine.size(); ++p)
        if (m_nascoste.contains(p))
            e->VisibilitaColonna(p - 1, 0, 0);
    for (int p = 0; p < ordine.size(); ++p)
        if (!ordine[p].aggiunta && (ordine[p].numero == 1 || ordine[p].numero == 13))
            e->VisibilitaColonna(p, 0, 0);
    m_impaginando = false;
}

QVariant frmPrvTestLis::ColToSourceField(int piColIndex) {
    // The customer's name and the quote's state are expressions that the engines name each their own way: they
    // sort by their place in the select list, which the grid's columns follow.
    const QList<VoceColonna> ordine = OrdineColonne(m_aggiunte);
    if (piColIndex >= 0 && piColIndex < ordine.size() && !ordine[piColIndex].aggiunta &&
        (ordine[piColIndex].numero == 8 || ordine[piColIndex].numero == 9))
        return QString::number(piColIndex + 1);
    // A plain standard column sorts by its own column, named so that the joined statement finds it unambiguous.
    if (piColIndex >= 0 && piColIndex < ordine.size() && !ordine[piColIndex].aggiunta) {
        const QString chiave = ChiaveOrdinamentoStandard(ordine[piColIndex].numero, shell::globali().gsTabTesta);
        if (!chiave.isEmpty())
            return chiave;
    }
    const QString nome = ovField(piColIndex, QStringLiteral("Name")).toString();
    // The customer column sorts by the three parts of the customer code.
    if (nome.compare(QLatin1String("Cliente"), Qt::CaseInsensitive) == 0) {
        const QString& t = shell::globali().gsTabTesta;
        return t + QStringLiteral(".GruppoCli, ") + t + QStringLiteral(".MastroCli, ") + t +
               QStringLiteral(".ContoCli");
    }
    return nome;
}

void frmPrvTestLis::ButtonComando(const QString& psKey) {
    // A new search, or criteria cleared: the message about the search before goes.
    if (util::StessoNome(psKey, "Ricerca") || util::StessoNome(psKey, "AzzSel"))
        m_messaggio->clear();
    // The criterion box being typed in is checked and decoded first.
    QWidget* fuoco = focusWidget();
    const int indice = indiceTxt(fuoco);
    m_nomeFuoco = fuoco ? fuoco->objectName() : QString();
    m_indiceFuoco = indice;
    if (indice >= 0)
        txt_LostFocus(indice);
    // An empty list has nothing to print.
    if (util::StessoNome(psKey, "Stampa") && DatRiga.ContaRecord() == 0)
        return;
    // The engines ignore words that are not theirs; a failing word leaves the window as it was.
    try {
        ogCtrlEle()->EseguiComandoElenco(psKey, QVariant(), false);
        // "Chiudi" may have unloaded the window: its engines are gone.
        if (!m_inScarico)
            ogLisPag()->EseguiComandoLista(psKey);
    } catch (const ErroreEsecuzione&) {
        // A word the database refuses changes nothing on the window.
    }
    // Clearing the criteria brings the state back to "Normale".
    if (util::StessoNome(psKey, "AzzSel"))
        AzzAltro();
    // The focus goes back to the criterion box it was on, once the command's events are over.
    if (!m_inScarico && m_timVarie) {
        m_azioneTimer = 2;
        m_timVarie->start();
    }
}

// ---- selection, timers, grid events ---------------------------------------------------------------------

void frmPrvTestLis::dbgRiga_Click() {
    if (shell::globali().gbLisClickNoSel)
        return;
    m_azioneTimer = 1;
    m_timVarie->start();
}

void frmPrvTestLis::dbgRiga_DblClick() {
    m_azioneTimer = 1;
    m_timVarie->start();
}

void frmPrvTestLis::dbgRiga_HeadClick(int colonna) {
    m_bloccoSelezione = true;
    int esito = 1;
    try {
        esito = ogCtrlEle()->OrdinaPerColonna(colonna, m_sql);
    } catch (const ErroreEsecuzione&) {
        esito = 1; // the sorted statement failed: the list stays as it was
    }
    if (esito == 1)
        dialoghi().MsgBox(QStringLiteral("Impossibile ordinare su questo campo"), Msg::OkSolo);
}

void frmPrvTestLis::dbgRiga_RowColChange() {
    int flag = 0;
    QString corrente, totale;
    ogCtrlEle()->CambioRigaColonna(-1, -1, flag, corrente, totale);
    m_contatore->setText(corrente + QStringLiteral(" / ") + totale);
}

void frmPrvTestLis::DatRiga_Error(int numero) {
    int risposta = 1;
    ogCtrlEle()->ErroreDati(numero, risposta, &DatRiga);
}

void frmPrvTestLis::dbgRiga_MouseMove(int y) {
    if (m_segnoTasto) {
        m_segnoTasto = 0;
        return;
    }
    if (!shell::globali().gbLisSpostaCurs)
        return;
    const int riga = m_griglia->rowAt(y);
    if (riga >= 0 && riga != ogCtrlEle()->RigaCorrente())
        ogCtrlEle()->VaiARiga(riga);
}

void frmPrvTestLis::timVarie_Timer() {
    m_timVarie->stop();
    const int azione = m_azioneTimer;
    if (azione == 1) {
        const bool bloccata = m_bloccoSelezione;
        m_bloccoSelezione = false;
        if (!bloccata)
            ButtonComando(QStringLiteral("Seleziona"));
    } else if (azione == 2) {
        QWidget* fuoco = focusWidget();
        if (m_indiceFuoco >= 0 && fuoco && indiceTxt(fuoco) == m_indiceFuoco)
            txt_GotFocus(m_indiceFuoco);
        m_indiceFuoco = -1;
        m_nomeFuoco.clear();
    }
    // A request made by the command run above is dropped.
    m_azioneTimer = 0;
    m_timVarie->stop();
}

bool frmPrvTestLis::eventFilter(QObject* oggetto, QEvent* evento) {
    if (m_griglia && oggetto == m_griglia && evento->type() == QEvent::KeyPress) {
        m_segnoTasto = 1;
        const auto* tasto = static_cast<QKeyEvent*>(evento);
        if (tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter) {
            dbgRiga_Click();
            return true;
        }
    } else if (m_griglia && oggetto == m_griglia->viewport() && evento->type() == QEvent::MouseMove) {
        dbgRiga_MouseMove(static_cast<QMouseEvent*>(evento)->position().toPoint().y());
    } else if (oggetto == m_txtCerca && evento->type() == QEvent::FocusIn) {
        shell::SelezionaTesto();
        util::EvidenziaCampo(m_txtCerca, 0);
    } else if (oggetto == m_txtCerca && evento->type() == QEvent::FocusOut) {
        util::TogliEvidenzaCampo(m_txtCerca, 0);
    } else if (oggetto == m_cobStato && evento->type() == QEvent::KeyPress) {
        const auto* tasto = static_cast<QKeyEvent*>(evento);
        if (tasto->key() == Qt::Key_Delete && tasto->modifiers() == Qt::NoModifier) {
            m_cobStato->setCurrentIndex(-1);
            m_txt.value(CriterioLista::StatoSel)->clear();
            return true;
        }
    } else if (const int indice = indiceTxt(oggetto); indice >= 0) {
        if (evento->type() == QEvent::FocusIn)
            txt_GotFocus(indice);
        else if (evento->type() == QEvent::FocusOut)
            txt_LostFocus(indice);
        else if (evento->type() == QEvent::KeyRelease) {
            const auto* tasto = static_cast<QKeyEvent*>(evento);
            int codice = CodiciTasti::CodiceWindows(*tasto);
            txt_KeyUp(indice, codice, CodiciTasti::StatoTasti(*tasto));
        }
    }
    return QWidget::eventFilter(oggetto, evento);
}

// ---- keys -------------------------------------------------------------------------------------------------

void frmPrvTestLis::Form_KeyDown(int& KeyCode, int& Shift) {
    m_segnoTasto = 1;
    if (util::GestisciTastiForm(KeyCode, Shift, *this) > 0)
        return;
    // In the grid, Up and Down are the grid's own moves.
    const bool nellaGriglia = focusWidget() == m_griglia;
    if (nellaGriglia && (KeyCode == CodiciTasti::Su || KeyCode == CodiciTasti::Giu))
        return;
    QString parola, tasto;
    util::TastiNavigazione(KeyCode, Shift, *this, 0, 0, 0, VERO, parola, tasto);
    if ((KeyCode == CodiciTasti::Su || KeyCode == CodiciTasti::Giu) && Shift == 0)
        KeyCode = 0;
}

void frmPrvTestLis::Form_KeyPress(int& KeyAscii) {
    KeyAscii = util::FiltraTasto(KeyAscii);
}

int frmPrvTestLis::indiceTxt(const QObject* oggetto) const {
    for (auto it = m_txt.cbegin(); it != m_txt.cend(); ++it)
        if (it.value() == oggetto)
            return it.key();
    return -1;
}

QWidget* frmPrvTestLis::CampoTxt(int indice, bool appo) {
    return appo ? nullptr : m_txt.value(indice);
}

} // namespace lists
