/*
 * Runs the window where quantities are typed in a scrolling matrix of level combinations and
 * priced in a detail panel below it. The constructor only builds controls; Carica fills the
 * header, creates the matrix model and loads the cells, and sets m_caricata last. The model
 * reaches the controls through txt, lab, label1 and txtLiv, while keys and buttons are turned into
 * calls on the model. The access mode has to be set through AbilRw before Carica. Closing decides
 * whether the user may leave and hands the saved totals to the rows window.
 */
#include "frmGestLivelli.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "ArticoliRoutine.h"
#include "LivelliArticolo.h"
#include "CodiciTasti.h"
#include "Confronti.h"
#include "ConsegnaLivelli.h"
#include "ErroreEsecuzione.h"
#include "FrameworkFinestre.h"
#include "Globali.h"
#include "TastiFinestra.h"
#include "TestataLivelli.h"
#include "UtilGenerali.h"
#include "ValiditaCampi.h"
#include "Varianti.h"
#include "frmConn.h"
#include "frmMsgCom.h"

namespace levels {

// The matrix model with the window's answers to the save's checks.
class frmGestLivelli::Modello : public MatriceLivelli {
public:
    // Dereferences m_righe, so the window must know its rows window before CaricaDati creates the
    // model. The model keeps a reference to the window, which owns it and so outlives it.
    Modello(frmGestLivelli& finestra)
        : MatriceLivelli(*finestra.m_righe, finestra.m_membri, finestra), m_finestra(finestra) {}

protected:
    // Asks ValiditaCampi for a field in error, reports it and moves the focus there. It answers
    // true even when the focus cannot move, for instance to a price box while prices are hidden,
    // because the data are wrong all the same.
    bool CampoErrato() override {
        QString nome;
        int indice = -1;
        if (!ValiditaCampi::CercaCampoInErrore(&m_finestra, nome, indice))
            return false;
        shell::frmMsgCom::msgCom(QStringLiteral("ci sono dei dati non validi"));
        if (nome.compare(QStringLiteral("txtLiv"), Qt::CaseInsensitive) == 0) {
            if (QWidget* cella = m_finestra.txtLiv(indice))
                cella->setFocus();
        } else if (nome.compare(QStringLiteral("txt"), Qt::CaseInsensitive) == 0 && !m_finestra.PrezziNascosti()) {
            if (QWidget* box = m_finestra.txt(indice))
                box->setFocus();
        }
        return true;
    }
    void MostraCellaErrata(int c, int c2) override { m_finestra.FocusLiv(c, c2); }

private:
    frmGestLivelli& m_finestra;
};

frmGestLivelli::frmGestLivelli(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmGestLivelli"));
    setWindowTitle(QStringLiteral("Gestione livelli"));
    // Closing only hides the window; the object and its model live on until the owner deletes it.
    // A callback given to AllaChiusura therefore runs after the deletion, not at the close.
    setAttribute(Qt::WA_DeleteOnClose, false);
    CreaControlli();
    util::InstallaAnteprimaTasti(*this);
}

frmGestLivelli::~frmGestLivelli() = default;

MatriceLivelli& frmGestLivelli::Matrice() {
    // Valid only once CaricaDati has created the model; before that there is nothing to
    // dereference.
    return *m_matrice;
}

// ---- controls -------------------------------------------------------------------------------------------------

QWidget* frmGestLivelli::txt(int indice) {
    // value() answers null for an index without a control and adds no entry, which operator[]
    // would do.
    return m_txt.value(indice);
}
QWidget* frmGestLivelli::lab(int indice) {
    return m_lab.value(indice);
}
QWidget* frmGestLivelli::label1(int indice) {
    return m_label1.value(indice);
}
QWidget* frmGestLivelli::txtLiv(int indice) {
    // Cells are numbered from 1 as IndDaEle counts them, so 0 is refused like a number past the
    // end. With 3 columns, cell (2, 2) is 2 + 3 x 1 = 5.
    return indice > 0 && indice < m_celle.size() ? m_celle[indice] : nullptr;
}
void frmGestLivelli::MostraMessaggio(const QString& testo) {
    m_messaggio->setText(testo);
}

void frmGestLivelli::CreaControlli() {
    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(CreaTestata());
    // Only the matrix has a stretch factor, so it takes the extra height when the window grows.
    colonna->addWidget(CreaMatrice(), 1);
    colonna->addLayout(CreaTotali());
    colonna->addWidget(CreaDettaglio());
    colonna->addLayout(CreaPulsanti());
    m_messaggio = new QLabel(this);
    m_messaggio->setObjectName(QStringLiteral("staMessaggi"));
    m_messaggio->setFrameShape(QFrame::Panel);
    m_messaggio->setFrameShadow(QFrame::Sunken);
    colonna->addWidget(m_messaggio);
    resize(900, 640);
}

// The matrix: the corner captions, the column headers and the row headers stay in place while the cells scroll
// under them; the header strips follow the cells' scroll bars.
QWidget* frmGestLivelli::CreaMatrice() {
    auto* matrice = new QFrame(this);
    matrice->setObjectName(QStringLiteral("PicMain"));
    matrice->setFrameShape(QFrame::StyledPanel);
    auto* gm = new QGridLayout(matrice);
    gm->setSpacing(4);
    auto* angolo = new QWidget(matrice);
    auto* angoloLayout = new QVBoxLayout(angolo);
    angoloLayout->setContentsMargins(0, 0, 0, 0);
    angoloLayout->setSpacing(0);
    m_labLiv1 = new QLabel(QStringLiteral("Gruppo Liv.1"), angolo);
    m_labLiv1->setObjectName(QStringLiteral("labLiv1"));
    m_labLiv1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_labLiv2 = new QLabel(QStringLiteral("Gruppo Liv.2"), angolo);
    m_labLiv2->setObjectName(QStringLiteral("labLiv2"));
    angoloLayout->addWidget(m_labLiv1);
    angoloLayout->addWidget(m_labLiv2);
    // Makes a header strip the user cannot scroll or focus directly. Hiding a scroll bar does not
    // disable it: it keeps its range and value, which the connections below set. setValue is
    // limited to the strip's own range, so a strip's content must be as long as the cells it
    // labels or the headers drift from them.
    const auto striscia = [&](const QString& nome) {
        auto* area = new QScrollArea(matrice);
        area->setObjectName(nome);
        area->setFrameShape(QFrame::NoFrame);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setWidgetResizable(false);
        area->setFocusPolicy(Qt::NoFocus);
        return area;
    };
    m_areaOriz = striscia(QStringLiteral("PicMaOriz"));
    m_areaVert = striscia(QStringLiteral("PicMaVert"));
    m_area = new QScrollArea(matrice);
    m_area->setObjectName(QStringLiteral("PicMaLiv"));
    m_area->setFrameShape(QFrame::NoFrame);
    // The content keeps its own size, so a large matrix scrolls instead of being squeezed into the
    // view.
    m_area->setWidgetResizable(false);
    m_area->setMinimumHeight(120);
    connect(m_area->horizontalScrollBar(), &QScrollBar::valueChanged, m_areaOriz->horizontalScrollBar(),
            &QScrollBar::setValue);
    connect(m_area->verticalScrollBar(), &QScrollBar::valueChanged, m_areaVert->verticalScrollBar(),
            &QScrollBar::setValue);
    gm->addWidget(angolo, 0, 0, Qt::AlignBottom);
    gm->addWidget(m_areaOriz, 0, 1);
    gm->addWidget(m_areaVert, 1, 0);
    gm->addWidget(m_area, 1, 1);
    gm->setRowStretch(1, 1);
    gm->setColumnStretch(1, 1);
    return matrice;
}

// The total quantity and the total amount of the cells.
QLayout* frmGestLivelli::CreaTotali() {
    auto* totali = new QHBoxLayout;
    // Caption and value have separate indexes because they live in separate maps, m_label1 and
    // m_lab. The article total uses the same number in both without a clash.
    const auto totale = [&](int indiceCaption, const QString& caption, int indice) {
        auto* l = new QLabel(caption, this);
        l->setObjectName(QStringLiteral("label1_%1").arg(indiceCaption));
        m_label1[indiceCaption] = l;
        auto* v = new QLabel(this);
        v->setObjectName(QStringLiteral("lab_%1").arg(indice));
        v->setFrameShape(QFrame::Panel);
        v->setFrameShadow(QFrame::Sunken);
        v->setMinimumWidth(110);
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_lab[indice] = v;
        totali->addWidget(l);
        totali->addWidget(v);
    };
    totali->addStretch();
    totale(DidascaliaLivelli::QtaTotale, QStringLiteral("Quantità totale:"), DatoLivelli::QtaTotale);
    totale(DatoLivelli::TotaleArticolo, QStringLiteral("Totale Articolo:"), DatoLivelli::TotaleArticolo);
    return totali;
}

// The read-only notice and the three buttons.
QLayout* frmGestLivelli::CreaPulsanti() {
    auto* pulsanti = new QHBoxLayout;
    auto* nonModificabile = new QLabel(QStringLiteral("Non Modificabile"), this);
    nonModificabile->setObjectName(QStringLiteral("label1_%1").arg(DidascaliaLivelli::NonModificabile));
    nonModificabile->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    nonModificabile->hide();
    // AbilRw uses this entry without checking it, so the label has to be registered here even
    // though it starts hidden.
    m_label1[DidascaliaLivelli::NonModificabile] = nonModificabile;
    pulsanti->addWidget(nonModificabile);
    pulsanti->addStretch();
    m_comSalva = new QPushButton(QStringLiteral("&Salva"), this);
    m_comSalva->setObjectName(QStringLiteral("comSalva"));
    m_comOk = new QPushButton(QStringLiteral("Salva ed &Esci"), this);
    m_comOk->setObjectName(QStringLiteral("comOk"));
    m_comAnnulla = new QPushButton(QStringLiteral("Esci sen&za salvare"), this);
    m_comAnnulla->setObjectName(QStringLiteral("ComAnnulla"));
    for (QPushButton* p : {m_comSalva, m_comOk, m_comAnnulla}) {
        p->setAutoDefault(false);
        pulsanti->addWidget(p);
    }
    connect(m_comSalva, &QPushButton::clicked, this, [this] { comSalva_Click(); });
    connect(m_comOk, &QPushButton::clicked, this, [this] { comOk_Click(); });
    // This button just closes; the question about unsaved data is asked in closeEvent, so closing
    // by the title bar goes through it too.
    connect(m_comAnnulla, &QPushButton::clicked, this, [this] { close(); });
    return pulsanti;
}

QWidget* frmGestLivelli::CreaTestata() {
    auto* testata = new QFrame(this);
    testata->setObjectName(QStringLiteral("picFisso"));
    testata->setFrameShape(QFrame::StyledPanel);
    auto* g = new QGridLayout(testata);
    g->setVerticalSpacing(2);
    // The caption goes in column `col` and the box in `col + 1`: NumDoc at column 0 has its
    // caption in 0 and its box in 1. An empty caption makes no label and no m_label1 entry, which
    // leaves room for a separately made label, as with the customer below.
    const auto casella = [&](int indice, int riga, int col, const QString& caption, int larghezza = 90) {
        if (!caption.isEmpty()) {
            auto* l = new QLabel(caption, testata);
            l->setObjectName(QStringLiteral("label1_%1").arg(indice));
            m_label1[indice] = l;
            g->addWidget(l, riga, col);
        }
        auto* t = new QLineEdit(testata);
        t->setObjectName(QStringLiteral("txt_%1").arg(indice));
        t->setReadOnly(true);
        t->setMinimumWidth(larghezza);
        m_txt[indice] = t;
        g->addWidget(t, riga, col + 1);
        return t;
    };
    const auto etichetta = [&](int indice, int riga, int col, int span = 1) {
        auto* l = new QLabel(testata);
        l->setObjectName(QStringLiteral("lab_%1").arg(indice));
        m_lab[indice] = l;
        g->addWidget(l, riga, col, 1, span);
        return l;
    };
    casella(CampoLivelli::NumRif, 0, 0, QStringLiteral("Numero Riferimento:"));
    casella(CampoLivelli::DataRif, 0, 2, QStringLiteral("Del:"));
    // The caption stays; the document type's description goes beside its box.
    casella(CampoLivelli::FattDocum, 0, 4, QStringLiteral("Tipo Doc.:"), 50);
    etichetta(DatoLivelli::DescFattDocum, 0, 6);
    casella(CampoLivelli::NumDoc, 1, 0, QStringLiteral("Docum.:"));
    casella(CampoLivelli::DataDoc, 1, 2, QStringLiteral("Del:"));
    casella(CampoLivelli::RiferimClie, 1, 4, QStringLiteral("Riferim. Cliente:"), 140);
    auto* cliente = new QLabel(QStringLiteral("Cliente/Fornit.:"), testata);
    g->addWidget(cliente, 2, 0);
    casella(CampoLivelli::Intest, 2, 0, QString(), 110);
    etichetta(DatoLivelli::RagSoc, 2, 2, 2);
    etichetta(DatoLivelli::RagSoc2, 2, 4, 2);
    casella(CampoLivelli::Listino, 3, 0, QStringLiteral("Listino:"));
    casella(CampoLivelli::Moneta, 3, 2, QStringLiteral("Moneta:"));
    casella(CampoLivelli::Cambio, 3, 4, QStringLiteral("Cambio:"));
    casella(CampoLivelli::Articolo, 4, 0, QStringLiteral("Articolo:"), 130);
    etichetta(DatoLivelli::DescArticolo, 4, 2, 2);
    casella(CampoLivelli::UmArticolo, 4, 4, QStringLiteral("UM"), 50);
    etichetta(DatoLivelli::DescUm, 5, 5);
    auto* iva = new QLabel(QStringLiteral("Cod.Iva:"), testata);
    g->addWidget(iva, 5, 2);
    etichetta(DatoLivelli::Iva, 5, 3);
    // The key of the level rows, never shown.
    for (int indice : {CampoLivelli::Anno, CampoLivelli::RigLiv, CampoLivelli::NonPerPreventivi}) {
        auto* t = new QLineEdit(testata);
        t->setObjectName(QStringLiteral("txt_%1").arg(indice));
        t->hide();
        m_txt[indice] = t;
    }
    // Disabling the frame disables every box inside it, while the program can still set their
    // texts.
    testata->setEnabled(false);
    return testata;
}

// A caption of the detail panel at (riga, col) of its grid.
void frmGestLivelli::DidascaliaDettaglio(QGridLayout* g, int indice, const QString& testo, int riga, int col) {
    auto* l = new QLabel(testo, m_dettaglio);
    l->setObjectName(QStringLiteral("label1_%1").arg(indice));
    m_label1[indice] = l;
    g->addWidget(l, riga, col);
}

// A box of the detail panel with its caption; the price and the total discount have a lookup button beside them.
QLineEdit* frmGestLivelli::CasellaDettaglio(QGridLayout* g, int indice, const QString& testo, int riga, int col,
                                            bool modificabile) {
    DidascaliaDettaglio(g, indice, testo, riga, col);
    auto* t = new QLineEdit(m_dettaglio);
    t->setObjectName(QStringLiteral("txt_%1").arg(indice));
    t->setMinimumWidth(100);
    // A fixed box is both read-only and disabled, so it cannot take the focus. An editable one
    // gets this window as event filter, which sees the box's events before the box does.
    if (!modificabile) {
        t->setReadOnly(true);
        t->setEnabled(false);
    } else {
        t->installEventFilter(this);
    }
    m_txt[indice] = t;
    if (indice == CampoLivelli::PrezzoUnitario || indice == CampoLivelli::ScontoTot) {
        // The lookup button beside the box sends it F2.
        auto* riquadro = new QHBoxLayout;
        riquadro->setSpacing(2);
        riquadro->addWidget(t);
        auto* aiuto = new QPushButton(QStringLiteral(".."), m_dettaglio);
        aiuto->setObjectName(QStringLiteral("ComHlp_%1").arg(indice));
        aiuto->setFixedWidth(28);
        aiuto->setAutoDefault(false);
        // The button must not take the focus on a click, or the box would be left before its own
        // lookup starts.
        aiuto->setFocusPolicy(Qt::NoFocus);
        connect(aiuto, &QPushButton::clicked, this, [this, t, indice] {
            // The box gets the focus and the pending events run first, so the entry steps of the
            // box are over when the F2 handling starts.
            t->setFocus();
            QApplication::processEvents();
            txt_KeyUp(indice, Qt::Key_F2, Qt::NoModifier);
        });
        riquadro->addWidget(aiuto);
        g->addLayout(riquadro, riga, col + 1);
    } else {
        g->addWidget(t, riga, col + 1);
    }
    return t;
}

// A value of the detail panel at (riga, col) of its grid.
QLabel* frmGestLivelli::ValoreDettaglio(QGridLayout* g, int indice, int riga, int col) {
    auto* l = new QLabel(m_dettaglio);
    l->setObjectName(QStringLiteral("lab_%1").arg(indice));
    l->setMinimumWidth(90);
    m_lab[indice] = l;
    g->addWidget(l, riga, col);
    return l;
}

QWidget* frmGestLivelli::CreaDettaglio() {
    m_dettaglio = new QFrame(this);
    m_dettaglio->setObjectName(QStringLiteral("picDett_0"));
    static_cast<QFrame*>(m_dettaglio)->setFrameShape(QFrame::StyledPanel);
    auto* g = new QGridLayout(m_dettaglio);
    g->setVerticalSpacing(3);
    CasellaDettaglio(g, CampoLivelli::Livello1, QStringLiteral("Livello 1:"), 0, 0, false);
    ValoreDettaglio(g, DatoLivelli::DescLivello1, 0, 2);
    CasellaDettaglio(g, CampoLivelli::Livello2, QStringLiteral("Livello 2:"), 1, 0, false);
    ValoreDettaglio(g, DatoLivelli::DescLivello2, 1, 2);
    // The quantity is a plain label here, since it is typed in the matrix cells and this panel
    // only repeats it for the current one.
    DidascaliaDettaglio(g, DatoLivelli::QtaCella, QStringLiteral("Quantità:"), 2, 0);
    ValoreDettaglio(g, DatoLivelli::QtaCella, 2, 1);
    CasellaDettaglio(g, CampoLivelli::PrezzoUnitario, QStringLiteral("Prezzo:"), 3, 0);
    CasellaDettaglio(g, CampoLivelli::Importo, QStringLiteral("Importo:"), 4, 0);
    CasellaDettaglio(g, CampoLivelli::ScontoTot, QStringLiteral("Sconto Totale:"), 5, 0);
    ValoreDettaglio(g, DatoLivelli::ScontoEquivalente, 5, 2);
    CasellaDettaglio(g, CampoLivelli::ScontoArt, QStringLiteral("Sconto Art.:"), 0, 3);
    CasellaDettaglio(g, CampoLivelli::ScontoQta, QStringLiteral("Sconto Qta:"), 1, 3);
    CasellaDettaglio(g, CampoLivelli::ScontoTab, QStringLiteral("Sconto Tab:"), 2, 3);
    CasellaDettaglio(g, CampoLivelli::ScontoCli, QStringLiteral("Sconto Cliente:"), 3, 3);
    m_promozione = new QCheckBox(QStringLiteral("Promozione:"), m_dettaglio);
    m_promozione->setObjectName(QStringLiteral("che_175"));
    m_promozione->setLayoutDirection(Qt::RightToLeft);
    m_promozione->setEnabled(false);
    g->addWidget(m_promozione, 4, 3, 1, 2);
    DidascaliaDettaglio(g, DatoLivelli::QtaEvasa, QStringLiteral("Qta Evasa:"), 0, 5);
    ValoreDettaglio(g, DatoLivelli::QtaEvasa, 0, 6);
    DidascaliaDettaglio(g, DatoLivelli::StatoRiga, QStringLiteral("Stato:"), 1, 5);
    ValoreDettaglio(g, DatoLivelli::StatoRiga, 1, 6);
    DidascaliaDettaglio(g, DatoLivelli::Disponibilita, QStringLiteral("Disponibilità:"), 2, 5);
    ValoreDettaglio(g, DatoLivelli::Disponibilita, 2, 6);
    DidascaliaDettaglio(g, DidascaliaLivelli::GiacenzaMatrice, QStringLiteral("Giacenza:"), 3, 5);
    ValoreDettaglio(g, DatoLivelli::Giacenza, 3, 6);
    auto* negativa = new QLabel(QStringLiteral("Giacenza negativa"), m_dettaglio);
    negativa->setObjectName(QStringLiteral("label1_%1").arg(DidascaliaLivelli::GiacenzaNegativa));
    negativa->setStyleSheet(QStringLiteral("color: red"));
    // Starts hidden, as the warning applies only to some cells; it is registered in m_label1 so
    // that code working through label1() can reach it.
    negativa->hide();
    m_label1[DidascaliaLivelli::GiacenzaNegativa] = negativa;
    g->addWidget(negativa, 4, 5, 1, 2);
    return m_dettaglio;
}

// ---- load -----------------------------------------------------------------------------------------------------

void frmGestLivelli::AbilRw(int valore) {
    // Any non-zero value becomes 1, so -1 also means writable. closeEvent compares with 1 exactly
    // and relies on this.
    m_abilRw = valore == 0 ? 0 : 1;
    m_label1[DidascaliaLivelli::NonModificabile]->setVisible(m_abilRw == 0);
    m_comSalva->setEnabled(m_abilRw != 0);
    m_comOk->setEnabled(m_abilRw != 0);
    // Before the load there is no model yet; CaricaDati copies the mode into it when it creates
    // it.
    if (m_matrice)
        m_matrice->miAbilRw = m_abilRw;
}

void frmGestLivelli::CaricaTestata() {
    // The shared header comes first, then the discounts of the quote row from the launch members.
    // Every index used here must have been created by the constructor, because operator[] would
    // yield a null pointer for a missing one.
    MostraTestataLivelli(*this, m_righe->ValoriLivelli(), m_membri);
    m_txt[CampoLivelli::ScontoArt]->setText(m_membri.osDetScontoArt);
    m_txt[CampoLivelli::ScontoCli]->setText(m_membri.osDetScontoClie);
    m_txt[CampoLivelli::ScontoQta]->setText(m_membri.osDetScontoQta);
    m_txt[CampoLivelli::ScontoTab]->setText(m_membri.osDetScontoTab);
    m_txt[CampoLivelli::ScontoTot]->setText(m_membri.osDetScontoTot);
    m_promozione->setChecked(util::FlagSi(m_membri.osPromozione));
}

void frmGestLivelli::Carica() {
    setProperty("HelpContextID", 21625);
    setWindowTitle(QStringLiteral("Gestione livelli"));
    util::ImpostaFormCarica(*this, false, false, false, 0, false, 0, false, false, VERO);
    try {
        CaricaDati();
    } catch (...) {
        // The loading notice never outlives a load that stopped half-way.
        shell::frmConn::Scarica();
        throw;
    }
    util::CompletaFormCarica(*this, false, false, false, 0, false, 0, false, VERO);
    PrepMask();
    CalcTotDocum();
    // Set last on purpose: if a step above throws, it stays false and closeEvent lets the
    // half-loaded window go without questions and without handing over totals.
    m_caricata = true;
}

void frmGestLivelli::CaricaDati() {
    m_salvaEsci = false;
    // Buttons are hidden and boxes locked here only. A later AbilRw(1) enables the save buttons
    // but neither shows them again nor unlocks the boxes, so the mode must be right before the
    // load.
    if (m_abilRw == 0) {
        m_comSalva->hide();
        m_comOk->hide();
        m_comAnnulla->setText(QStringLiteral("&Esci"));
        // Nothing can be saved, so nothing can be typed either.
        for (int indice :
             {CampoLivelli::PrezzoUnitario, CampoLivelli::Importo, CampoLivelli::ScontoTot, CampoLivelli::ScontoArt,
              CampoLivelli::ScontoQta, CampoLivelli::ScontoTab, CampoLivelli::ScontoCli})
            m_txt[indice]->setReadOnly(true);
        for (QPushButton* aiuto : m_dettaglio->findChildren<QPushButton*>())
            aiuto->setEnabled(false);
    }
    // Hiding the prices comes before disabling them: when both flags are set the panel disappears
    // and the second test is not reached.
    if (m_membri.obDisabTermVisPrz)
        m_dettaglio->hide();
    else if (m_membri.obDisabTermPrz)
        m_dettaglio->setEnabled(false);
    // The header must be filled before the model gets its key, since ImpostaChiave takes year,
    // number and RigLiv from the header boxes.
    CaricaTestata();
    m_matrice = std::make_unique<Modello>(*this);
    m_matrice->miAbilRw = m_abilRw;
    m_matrice->mbDatiSalvati = false;
    m_matrice->ImpostaChiave(m_txt[CampoLivelli::Anno]->text(), m_txt[CampoLivelli::NumRif]->text(),
                             m_txt[CampoLivelli::RigLiv]->text());

    // Group captions: group 1 names the axis it lies on.
    const bool orizzontale = m_membri.osLiv1VertOriz.trimmed().compare(QStringLiteral("O"), Qt::CaseInsensitive) == 0;
    // With "O" the levels of group 1 are the columns and its name goes in m_labLiv1; otherwise
    // they are the rows and it goes in m_labLiv2. The other label gets group 2.
    QLabel* captionGruppo1 = orizzontale ? m_labLiv1 : m_labLiv2;
    QLabel* captionGruppo2 = orizzontale ? m_labLiv2 : m_labLiv1;
    int gruppi = m_righe->ValoriLivelli().osLivGruppo2.trimmed().isEmpty() ? 1 : 2;
    // A failure to read the group names is shown but does not stop the load, which goes on with
    // whatever texts the captions have.
    try {
        QString articolo = m_membri.osArticolo;
        util::DescrLivelliArticolo(articolo, captionGruppo1, captionGruppo2, gruppi);
    } catch (...) {
        shell::frmMsgCom::MsgErrfrm();
    }
    // With one group the second caption and the three level 2 controls of the detail panel are
    // hidden, not deleted, so code that writes to them still finds them.
    if (gruppi < 2) {
        captionGruppo2->hide();
        for (QWidget* w : {static_cast<QWidget*>(m_label1[CampoLivelli::Livello2]), txt(CampoLivelli::Livello2),
                           lab(DatoLivelli::DescLivello2)})
            w->hide();
    }
    // Copied only now, after the group names have been read. A hidden label still answers its
    // text, so this also works with one group.
    m_label1[CampoLivelli::Livello1]->setText(captionGruppo1->text());
    m_label1[CampoLivelli::Livello2]->setText(captionGruppo2->text());
    m_matrice->MostraScontoTot(false);

    // What could not be read cannot be written back.
    if (!m_matrice->PrepVetLiv()) {
        m_comSalva->setEnabled(false);
        m_comOk->setEnabled(false);
    }
}

void frmGestLivelli::Mostra() {
    show();
    activateWindow();
    // Cell 1 is the (1, 1) that the model starts from as current cell. It is null when no cells
    // were made, and then the focus is left alone.
    if (QWidget* prima = txtLiv(1))
        prima->setFocus();
}

// The callback is tied to `contesto`: if that object dies first, Qt drops the connection and the
// callback does not run on a dead object. It is delivered by the event loop of the thread
// `contesto` lives in.
void frmGestLivelli::AllaChiusura(QObject& contesto, std::function<void()> chiusa) {
    // queued: the call comes once the destruction is over, never from inside it
    connect(this, &QObject::destroyed, &contesto, std::move(chiusa), Qt::QueuedConnection);
}

// ---- totals ---------------------------------------------------------------------------------------------------

void frmGestLivelli::CalcTotDocum() {
    const UtilGenerali& u = ggUtil();
    // The totals come from the cells as they are now, saved or not, so they can differ from those
    // closeEvent hands back. The model must exist, which holds once CaricaDati has created it.
    const auto [qta, importo] = m_matrice->TotaliCelle();
    const ValoriRigheLivelli& v = m_righe->ValoriLivelli();
    m_lab[DatoLivelli::TotaleArticolo]->setText(u.MascheraNumero(
        importo, v.oiNumDecMon, QString(), false, QStringLiteral("#,##^"), 0, QString(), QStringLiteral("0")));
    m_lab[DatoLivelli::QtaTotale]->setText(u.FormattaValore(qta, v.osNumDecQta));
}

// ---- keys -----------------------------------------------------------------------------------------------------

// Key codes and shift states as the key preview hands them.
bool frmGestLivelli::Tasto(int tasto, int shift) {
    // Answers true when the key moved to another cell, and Form_KeyDown then cancels it. False
    // leaves the key to the rest of the key handling.
    QWidget* attivo = QApplication::focusWidget();
    if (tasto == CodiciTasti::F6 && shift == 0) {
        // F6 switches between the two halves of the window: from a detail box back to the current
        // cell, and from a cell to the unit price. The second way is closed when prices are
        // disabled or hidden, as the price box could not take the focus.
        if (IndiceTxt(attivo) >= 0) {
            if (QWidget* cella = txtLiv(m_matrice->IndDaEle(m_matrice->miC, m_matrice->miC2)))
                cella->setFocus();
        } else if (IndiceCella(attivo) > 0 && !m_membri.obDisabTermPrz && !m_membri.obDisabTermVisPrz)
            m_txt[CampoLivelli::PrezzoUnitario]->setFocus();
        return false; // F6 goes on to the framework
    }
    // Has no starting value: each path that reaches MuoviCella sets it, and the others return
    // first. A new case must do the same.
    MossaCella mossa;
    if (shift == 0) {
        switch (tasto) {
        case CodiciTasti::PaginaSu:
            mossa = MossaCella::Precedente;
            break;
        case CodiciTasti::PaginaGiu:
            mossa = MossaCella::Successiva;
            break;
        case CodiciTasti::Su:
            mossa = MossaCella::Su;
            break;
        case CodiciTasti::Giu:
            mossa = MossaCella::Giu;
            break;
        case CodiciTasti::Inizio:
            mossa = MossaCella::Prima;
            break;
        case CodiciTasti::Fine:
            mossa = MossaCella::Ultima;
            break;
        default:
            return false;
        }
    } else if (shift == CodiciTasti::StatoControllo) {
        // With Ctrl the same keys go to the edge of the row or column instead of one step: Page
        // Down moves to the next cell, Ctrl+Page Down to the end of the row.
        switch (tasto) {
        case CodiciTasti::PaginaSu:
            mossa = MossaCella::InizioRiga;
            break;
        case CodiciTasti::PaginaGiu:
            mossa = MossaCella::FineRiga;
            break;
        case CodiciTasti::Su:
            mossa = MossaCella::InizioColonna;
            break;
        case CodiciTasti::Giu:
            mossa = MossaCella::FineColonna;
            break;
        default:
            return false;
        }
    } else {
        return false;
    }
    // NumTotLiv is asked with false so that a missing second group counts as 0 levels; with true
    // it would count as 1 and this test would always hold.
    const auto dove = MuoviCella(mossa, m_matrice->miC, m_matrice->miC2, m_matrice->NumColonne(), m_matrice->NumRighe(),
                                 m_matrice->NumTotLiv(2, false) > 0);
    // No target, for example at an edge, means the key is not consumed.
    if (!dove)
        return false;
    FocusLiv(dove->first, dove->second);
    return true;
}

void frmGestLivelli::Form_KeyDown(int& KeyCode, int& Shift) {
    // Keys can arrive before the load has created the model, which the steps below use.
    if (!m_matrice)
        return;
    if (KeyCode == CodiciTasti::F10 && Shift == 0) {
        // Cancelled before saving, so F10 has no further effect once this handler returns.
        KeyCode = 0;
        // The field being typed in is finished first, as leaving it would.
        QWidget* attivo = QApplication::focusWidget();
        try {
            // F10 does not move the focus, so the box or cell being typed in has not run its
            // leaving steps yet. Without these calls the save could miss the last value typed.
            // Boxes count from 0 and cells from 1, hence the different tests.
            if (const int i = IndiceTxt(attivo); i >= 0)
                txt_LostFocus(i);
            else if (const int k = IndiceCella(attivo); k > 0)
                txtLiv_LostFocus(k);
        } catch (const ErroreEsecuzione&) {
            // F10 saves whatever the field's own steps made of it.
        }
        comOk_Click();
        return;
    }
    // A consumed key goes on as 0, so the calls below do not act on the same key a second time.
    if (Tasto(KeyCode, Shift))
        KeyCode = 0;
    // An answer above 0 means the framework has dealt with the key, and the navigation keys are
    // not tried.
    if (util::GestisciTastiForm(KeyCode, Shift, *this) > 0)
        return;
    QString parola, tasto;
    util::TastiNavigazione(KeyCode, Shift, *this, false, false, false, false, parola, tasto);
}

void frmGestLivelli::Form_KeyPress(int& KeyAscii) {
    KeyAscii = util::FiltraTasto(KeyAscii);
}

// ---- buttons and closing --------------------------------------------------------------------------------------

void frmGestLivelli::comSalva_Click() {
    // Lets events still waiting, such as those of the field just left, run before the cells are
    // saved.
    QApplication::processEvents();
    if (m_abilRw == 0)
        return;
    m_matrice->SalvaDati();
}

void frmGestLivelli::comOk_Click() {
    QApplication::processEvents();
    if (m_abilRw == 0)
        return; // read only: F10 saves nothing
    // The flag is set only after a successful save and before close(), because closeEvent reads it
    // to skip the question and to hand over the totals. When the save fails the window stays open.
    if (m_matrice->SalvaDati()) {
        m_salvaEsci = true;
        close();
    }
}

void frmGestLivelli::closeEvent(QCloseEvent* evento) {
    // Also the way out of a repeated close: m_caricata is cleared by the first accepted one, so
    // the totals are handed over once for each load.
    if (!m_caricata || !m_righe) {
        evento->accept();
        return;
    }
    // In write mode this stops any way of leaving, even without saving. It comes before the
    // question below, so the user is not asked to confirm an exit that would be refused.
    if (m_abilRw != 0 && m_matrice->NoDatiMem()) {
        shell::frmMsgCom::msgCom(QStringLiteral("Nessun livello con quantità diversa da 0: impossibile uscire"));
        evento->ignore();
        return;
    }
    // Asked only when leaving in write mode without "Salva ed Esci". Answer 2 is the second
    // button, Annulla, and keeps the window open.
    if (!m_salvaEsci && m_abilRw != 0 &&
        shell::frmMsgCom::msgCom(QStringLiteral("Confermi uscita senza salvataggio dei dati"), QStringLiteral("&Ok"),
                                 QStringLiteral("&Annulla")) == 2) {
        evento->ignore();
        return;
    }
    // What goes back to the quote row is what the table holds after the last save, not what the cells show.
    const bool restituisci = (m_salvaEsci || m_matrice->mbDatiSalvati) && m_abilRw == 1;
    // Cleared before the hand-over, so a further close during it is accepted at once and does not
    // start a second one.
    m_caricata = false;
    evento->accept();
    try {
        // After "Salva" and then a confirmed exit without saving, mbDatiSalvati is true, so the
        // totals of that save still go back and only the later typing is lost. With no save at
        // all, restituisci is false, but the call is made all the same.
        ConsegnaTotaliLivelli(*m_righe, *this, restituisci, m_matrice->mdQtaSalvata, m_matrice->mdImportoSalvato);
    } catch (...) {
        // The error is shown here because an exception must not leave a Qt event handler. The
        // close has already been accepted and goes through.
        shell::frmMsgCom::MsgErrfrm();
    }
}

} // namespace levels
