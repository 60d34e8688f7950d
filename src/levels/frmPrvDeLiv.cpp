// The level-row list window's controls, laid out as designed (twips), and their events.
#include "frmPrvDeLiv.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "BarraComandi.h"
#include "CodiciTasti.h"
#include "ControlliCampo.h"
#include "ControllerRighe.h"
#include "ErroreEsecuzione.h"
#include "GestPaginaRighe.h"
#include "Twips.h"

namespace levels {

namespace {

// The toolbar, in order; an empty key is a separator.
const VoceBarra kParole[] = {
    {"Nuovo", "(N) Nuovo", QStyle::SP_FileIcon},
    {"Salva", "(S) Salva", QStyle::SP_DialogSaveButton},
    {"Cancella", "(C) Cancella", QStyle::SP_TrashIcon},
    {"Annulla", "(A) Annulla", QStyle::SP_DialogCancelButton},
    {"Duplica", "(D) Duplica", QStyle::SP_FileDialogNewFolder},
    {"VarKey", "(R) Varia campi chiave", QStyle::SP_BrowserReload},
    {"", "", QStyle::SP_CustomBase},
    {"Punta", "(P) Puntatore", QStyle::SP_DialogApplyButton},
    {"VaiA", "(V) Vai a", QStyle::SP_ArrowRight},
    {"", "", QStyle::SP_CustomBase},
    {"Inizio", "(I) Inizio Archivio", QStyle::SP_MediaSkipBackward},
    {"Posiz", "Posiziona", QStyle::SP_FileDialogListView},
    {"Fine", "(F) Fine Archivio", QStyle::SP_MediaSkipForward},
    {"", "", QStyle::SP_CustomBase},
    {"Aggiorna", "(G) Aggiorna", QStyle::SP_BrowserReload},
    {"Trova", "(T) Trova", QStyle::SP_FileDialogContentsView},
    {"", "", QStyle::SP_CustomBase},
    {"Chiudi", "(H) Chiudi", QStyle::SP_DialogCloseButton},
    {"Menu", "(M) Menu", QStyle::SP_ComputerIcon},
};

constexpr double kRiga = 315;
double Y(int riga) {
    return 45 + kRiga * riga;
}

void Posiziona(QWidget* w, double x, double y, double larghezza, double altezza) {
    w->setGeometry(Twips::Rettangolo(x, y, larghezza, altezza));
}

void Rosso(QLabel* etichetta, bool grassetto) {
    QPalette tavolozza = etichetta->palette();
    tavolozza.setColor(QPalette::WindowText, Qt::red);
    etichetta->setPalette(tavolozza);
    if (grassetto) {
        QFont f = etichetta->font();
        f.setBold(true);
        etichetta->setFont(f);
    }
}

} // namespace

frmPrvDeLiv::frmPrvDeLiv(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmPrvDeLiv"));
    setWindowTitle(QStringLiteral("Dettagli Livelli del Preventivo"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    QFont carattere = font();
    carattere.setPointSize(8);
    setFont(carattere);
    costruisci();
}

QWidget* frmPrvDeLiv::txt(int indice) {
    return m_txt.value(indice);
}
QWidget* frmPrvDeLiv::lab(int indice) {
    return m_lab.value(indice);
}
QWidget* frmPrvDeLiv::label1(int indice) {
    return m_label1.value(indice);
}
QWidget* frmPrvDeLiv::CampoTxt(int indice, bool appo) {
    return appo ? nullptr : m_txt.value(indice);
}
void frmPrvDeLiv::MostraMessaggio(const QString& testo) {
    m_messaggio->setText(testo);
}
QAction* frmPrvDeLiv::Pulsante(const QString& chiave) const {
    for (QAction* a : m_barra->actions())
        if (a->objectName().compare(chiave, Qt::CaseInsensitive) == 0)
            return a;
    return nullptr;
}

// ---- layout ---------------------------------------------------------------------------------------------------

QLineEdit* frmPrvDeLiv::nuovoTxt(QWidget* padre, int indice, double x, double y, double larghezza) {
    auto* t = new QLineEdit(padre);
    t->setObjectName(QStringLiteral("txt_%1").arg(indice));
    Posiziona(t, x, y, larghezza, 285);
    t->installEventFilter(this);
    m_txt.insert(indice, t);
    return t;
}

QLabel* frmPrvDeLiv::nuovoLab(QWidget* padre, int indice, double x, double y, double larghezza, bool cornice) {
    auto* l = new QLabel(padre);
    l->setObjectName(QStringLiteral("lab_%1").arg(indice));
    Posiziona(l, x, y, larghezza, 285);
    if (cornice) {
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    m_lab.insert(indice, l);
    return l;
}

QLabel* frmPrvDeLiv::nuovaEtichetta(QWidget* padre, int indice, const QString& testo, double x, double y,
                                    double larghezza) {
    auto* l = new QLabel(testo, padre);
    l->setObjectName(QStringLiteral("label1_%1").arg(indice));
    Posiziona(l, x, y + 15, larghezza, 255);
    m_label1.insert(indice, l);
    return l;
}

QToolButton* frmPrvDeLiv::nuovoAiuto(QWidget* padre, int indice, double x, double y) {
    auto* b = new QToolButton(padre);
    b->setObjectName(QStringLiteral("ComHlp_%1").arg(indice));
    b->setText(QStringLiteral(".."));
    b->setFocusPolicy(Qt::NoFocus);
    Posiziona(b, x, y, 300, 285);
    // The ".." button runs the F2 lookup of the box beside it.
    connect(b, &QToolButton::clicked, this, [this, indice] { shell::RichiamaKeyUp(*this, indice, CodiciTasti::F2); });
    m_comHlp.insert(indice, b);
    return b;
}

void frmPrvDeLiv::costruisci() {
    resize(Twips::InPixel(11640), Twips::InPixel(8400));
    costruisciBarra();
    costruisciFisso();
    costruisciTotali();

    m_dbgRiga = new QTableView(this);
    m_dbgRiga->setObjectName(QStringLiteral("dbgRiga"));
    m_dbgRiga->verticalHeader()->setDefaultSectionSize(Twips::InPixel(255));
    Posiziona(m_dbgRiga, 60, 2520, 7400, 2700);
    m_txtRiga = new QLineEdit(QStringLiteral("99999 / 99999"), this);
    m_txtRiga->setObjectName(QStringLiteral("txtRiga"));
    m_txtRiga->setReadOnly(true);
    m_txtRiga->setAlignment(Qt::AlignCenter);
    m_txtRiga->installEventFilter(this);
    Posiziona(m_txtRiga, 7560, 2520, 1400, 285);

    costruisciLivelli();
    costruisciDettaglio();

    m_staMessaggi = new QStatusBar(this);
    m_staMessaggi->setObjectName(QStringLiteral("staMessaggi"));
    m_staMessaggi->setSizeGripEnabled(false);
    for (const char* pannello : {"TipOpe", "Messaggio", "Time", "Date"}) {
        auto* l = new QLabel(m_staMessaggi);
        l->setObjectName(QString::fromLatin1(pannello));
        m_staMessaggi->addWidget(l, qstrcmp(pannello, "Messaggio") == 0 ? 1 : 0);
        if (qstrcmp(pannello, "Messaggio") == 0)
            m_messaggio = l;
    }
    Posiziona(m_staMessaggi, 0, 7980, 11640, 330);

    m_timCtrlRig = new QTimer(this);
    m_timCtrlRig->setObjectName(QStringLiteral("timCtrlRig"));
    m_timCtrlRig->setSingleShot(true);
    m_timCtrlRig->setInterval(1);
    connect(m_timCtrlRig, &QTimer::timeout, this, &frmPrvDeLiv::timCtrlRig_Timer);
}

void frmPrvDeLiv::costruisciBarra() {
    m_barra = CostruisciBarraComandi(this, QStringLiteral("tolCtrlRig"), kParole);
    m_barra->setIconSize(QSize(Twips::InPixel(300), Twips::InPixel(300)));
    Posiziona(m_barra, 0, 0, 11640, 420);
    connect(m_barra, &QToolBar::actionTriggered, this, &frmPrvDeLiv::tolCtrlRig_ButtonClick);
}

// The quote and the quote row, read-only.
void frmPrvDeLiv::costruisciFisso() {
    m_picFisso = new QFrame(this);
    m_picFisso->setObjectName(QStringLiteral("picFisso"));
    static_cast<QFrame*>(m_picFisso)->setFrameStyle(QFrame::StyledPanel);
    Posiziona(m_picFisso, 60, 435, 11520, 1650);
    QWidget* p = m_picFisso;
    const auto campo = [&](int indice, const char* testo, double x, int riga, double larghezzaEtichetta,
                           double larghezza) {
        nuovaEtichetta(p, indice, QString::fromUtf8(testo), x, Y(riga), larghezzaEtichetta);
        nuovoTxt(p, indice, x + larghezzaEtichetta + 20, Y(riga), larghezza)->setReadOnly(true);
    };
    campo(CampoLivelli::NumRif, "Numero Riferimento:", 60, 0, 1750, 900);
    campo(CampoLivelli::DataRif, "Del:", 2850, 0, 400, 1050);
    campo(CampoLivelli::FattDocum, "Tipo Doc.:", 4450, 0, 850, 700);
    nuovoLab(p, DatoLivelli::DescFattDocum, 6100, Y(0), 5300);
    campo(CampoLivelli::NumDoc, "Docum.:", 60, 1, 1750, 900);
    campo(CampoLivelli::DataDoc, "Del:", 2850, 1, 400, 1050);
    campo(CampoLivelli::RiferimClie, "Riferim. Cliente:", 4450, 1, 1300, 2200);
    campo(CampoLivelli::Intest, "Cliente:", 60, 2, 1750, 1400);
    nuovoLab(p, DatoLivelli::RagSoc, 3350, Y(2), 4100);
    nuovoLab(p, DatoLivelli::RagSoc2, 7500, Y(2), 3900);
    campo(CampoLivelli::Listino, "Listino:", 60, 3, 1750, 600);
    campo(CampoLivelli::Moneta, "Moneta:", 2850, 3, 650, 800);
    campo(CampoLivelli::Cambio, "Cambio:", 4450, 3, 650, 1300);
    campo(CampoLivelli::Articolo, "Articolo:", 60, 4, 1750, 2200);
    nuovoLab(p, DatoLivelli::DescArticolo, 4150, Y(4), 3250);
    campo(CampoLivelli::UmArticolo, "UM", 7500, 4, 350, 600);
    nuovoLab(p, DatoLivelli::DescUm, 8600, Y(4), 1300);
    nuovaEtichetta(p, DatoLivelli::Iva, QStringLiteral("Cod.Iva"), 10000, Y(4), 650);
    nuovoLab(p, DatoLivelli::Iva, 10700, Y(4), 700);
    // The key of the level rows, never shown.
    for (int indice : {CampoLivelli::Anno, CampoLivelli::RigLiv}) {
        nuovoTxt(p, indice, 0, 0, 600)->hide();
    }
    m_picFisso->setEnabled(false);
}

// The read-only notice and the two totals.
void frmPrvDeLiv::costruisciTotali() {
    QLabel* nonModificabile =
        nuovaEtichetta(this, DidascaliaLivelli::NonModificabile, QStringLiteral("Non Modificabile"), 60, 2130, 2500);
    Rosso(nonModificabile, true);
    nonModificabile->hide();
    nuovaEtichetta(this, DidascaliaLivelli::QtaTotale, QStringLiteral("Quantità totale:"), 2900, 2130, 1400);
    nuovoLab(this, DatoLivelli::QtaTotale, 4320, 2130, 1600, true);
    m_picTotPrz = new QFrame(this);
    m_picTotPrz->setObjectName(QStringLiteral("picTotPrz"));
    static_cast<QFrame*>(m_picTotPrz)->setFrameStyle(QFrame::StyledPanel);
    Posiziona(m_picTotPrz, 6300, 2085, 5280, 390);
    nuovaEtichetta(m_picTotPrz, DatoLivelli::TotaleArticolo, QStringLiteral("Totale Articolo"), 60, 30, 1400);
    nuovoLab(m_picTotPrz, DatoLivelli::TotaleArticolo, 1500, 45, 2200, true);
}

// The two level codes of the current level row.
void frmPrvDeLiv::costruisciLivelli() {
    m_picTest = new QFrame(this);
    m_picTest->setObjectName(QStringLiteral("picTest_0"));
    static_cast<QFrame*>(m_picTest)->setFrameStyle(QFrame::StyledPanel);
    Posiziona(m_picTest, 60, 5280, 11520, 690);
    for (const auto& [indice, testo, riga] : {std::tuple{CampoLivelli::Livello1, "Gruppo Liv.1", 0},
                                              std::tuple{CampoLivelli::Livello2, "Gruppo Liv.2", 1}}) {
        nuovaEtichetta(m_picTest, indice, QString::fromLatin1(testo), 60, Y(riga), 2200);
        nuovoTxt(m_picTest, indice, 2300, Y(riga), 1500);
        nuovoAiuto(m_picTest, indice, 3820, Y(riga));
        nuovoLab(m_picTest, indice, 4200, Y(riga), 4500);
    }
}

// The detail fields of the current level row.
void frmPrvDeLiv::costruisciDettaglio() {
    m_picDett = new QFrame(this);
    m_picDett->setObjectName(QStringLiteral("picDett_0"));
    static_cast<QFrame*>(m_picDett)->setFrameStyle(QFrame::StyledPanel);
    Posiziona(m_picDett, 60, 6030, 11520, 1680);
    QWidget* p = m_picDett;
    const std::tuple<int, const char*, int> colonnaA[] = {{CampoLivelli::Quantita, "Quantità:", 0},
                                                          {CampoLivelli::PrezzoUnitario, "Prezzo:", 1},
                                                          {CampoLivelli::Importo, "Importo:", 2},
                                                          {CampoLivelli::ScontoTot, "Sconto Totale:", 3}};
    for (const auto& [indice, testo, riga] : colonnaA) {
        nuovaEtichetta(p, indice, QString::fromUtf8(testo), 60, Y(riga), 1200);
        nuovoTxt(p, indice, 1300, Y(riga), 1500);
    }
    nuovoAiuto(p, CampoLivelli::PrezzoUnitario, 2820, Y(1));
    nuovoAiuto(p, CampoLivelli::ScontoTot, 2820, Y(3));
    nuovoLab(p, DatoLivelli::ScontoEquivalente, 3180, Y(3), 900, true);
    const std::tuple<int, const char*, int> colonnaB[] = {{CampoLivelli::ScontoArt, "Sconto Art.:", 0},
                                                          {CampoLivelli::ScontoQta, "Sconto Qta:", 1},
                                                          {CampoLivelli::ScontoTab, "Sconto Tab:", 2},
                                                          {CampoLivelli::ScontoCli, "Sconto Cliente:", 3}};
    for (const auto& [indice, testo, riga] : colonnaB) {
        nuovaEtichetta(p, indice, QString::fromUtf8(testo), 4300, Y(riga), 1300);
        nuovoTxt(p, indice, 5650, Y(riga), 1500);
    }
    m_che175 = new QCheckBox(QStringLiteral("Promozione:"), p);
    m_che175->setObjectName(QStringLiteral("che_175"));
    m_che175->setLayoutDirection(Qt::RightToLeft);
    m_che175->setEnabled(false);
    Posiziona(m_che175, 4300, Y(4), 1650, 285);
    const std::tuple<int, int, const char*, int> colonnaC[] = {
        {DidascaliaLivelli::Disponibilita, DatoLivelli::Disponibilita, "Disponibilità:", 0},
        {DidascaliaLivelli::Giacenza, DatoLivelli::Giacenza, "Giacenza:", 1},
        {DatoLivelli::QtaEvasa, DatoLivelli::QtaEvasa, "Qta Evasa:", 3},
        {DatoLivelli::StatoRiga, DatoLivelli::StatoRiga, "Stato:", 4}};
    for (const auto& [indiceEtichetta, indice, testo, riga] : colonnaC) {
        nuovaEtichetta(p, indiceEtichetta, QString::fromUtf8(testo), 7500, Y(riga), 1300);
        nuovoLab(p, indice, 8850, Y(riga), 1500, true);
    }
    QLabel* negativa =
        nuovaEtichetta(p, DidascaliaLivelli::GiacenzaNegativa, QStringLiteral("Giacenza negativa"), 8850, Y(2), 1800);
    Rosso(negativa, true);
    negativa->hide();
    // Stored with the level row, never shown: state, unit, conversion factor, Lire and Euro amounts.
    for (int indice : {CampoLivelli::StatoRiga, CampoLivelli::Um, CampoLivelli::FatCon})
        nuovoTxt(p, indice, 0, 0, 600)->hide();
    nuovoLab(p, DatoLivelli::ValLire, 0, 0, 600)->hide();
    nuovoLab(p, DatoLivelli::ValEuro, 0, 0, 600)->hide();
}

// ---- events ---------------------------------------------------------------------------------------------------

bool frmPrvDeLiv::eventFilter(QObject* oggetto, QEvent* evento) {
    auto* w = qobject_cast<QWidget*>(oggetto);
    if (w == m_txtRiga && evento->type() == QEvent::FocusIn) {
        // The counter never keeps the focus.
        QTimer::singleShot(0, this, [] {
            try {
                shell::SpostaFocus(1);
            } catch (const ErroreEsecuzione&) {
                // no active window any more: nothing to move
            }
        });
        return false;
    }
    if (const int indice = w ? m_txt.key(qobject_cast<QLineEdit*>(w), -1) : -1; indice >= 0) {
        if (evento->type() == QEvent::FocusIn)
            txt_GotFocus(indice);
        else if (evento->type() == QEvent::FocusOut)
            txt_LostFocus(indice);
        else if (evento->type() == QEvent::KeyRelease) {
            const auto* tasto = static_cast<QKeyEvent*>(evento);
            if (!tasto->isAutoRepeat()) {
                int codice = CodiciTasti::CodiceWindows(*tasto);
                txt_KeyUp(indice, codice, CodiciTasti::StatoTasti(*tasto));
            }
        }
    }
    return QWidget::eventFilter(oggetto, evento);
}

void frmPrvDeLiv::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    if (m_ctrl)
        m_ctrl->Ridimensiona();
}

void frmPrvDeLiv::tolCtrlRig_ButtonClick(QAction* azione) {
    ButtonComando(azione->objectName());
}

void frmPrvDeLiv::dbgRiga_RowColChange(const QVariant& LastRow, const QVariant& LastCol) {
    if (!m_ctrl)
        return;
    int lavoro = 0;
    QString corrente, totale;
    m_ctrl->ContatoreRighe(LastRow, LastCol, lavoro, corrente, totale);
    m_txtRiga->setText(corrente + QStringLiteral(" / ") + totale);
}

} // namespace levels
