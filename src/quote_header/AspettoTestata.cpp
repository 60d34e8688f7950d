// The header window's controls, laid out as designed (twips).
#include "AspettoTestata.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <tuple>

#include "BarraComandi.h"
#include "ControlliTestata.h"
#include "EtichettaElisa.h"
#include "Twips.h"
#include "ValiditaCampi.h"

namespace quote_header {

using Twips::Posiziona;

namespace {

// The toolbar words in order: key (the command word), tooltip, image.
const VoceBarra kParole[] = {
    {"Ricerca", "(R) Ricerca", QStyle::SP_FileDialogContentsView},
    {"Salva", "(S) Salva", QStyle::SP_DialogSaveButton},
    {"Cancella", "(C) Cancella", QStyle::SP_TrashIcon},
    {"Annulla", "(A) Annulla", QStyle::SP_DialogCancelButton},
    {"Duplica", "(D) Duplica", QStyle::SP_FileDialogNewFolder},
    {"VarKey", "(V) Varia campi chiave", QStyle::SP_FileDialogDetailedView},
    {"Lista", "(L) Lista", QStyle::SP_FileDialogListView},
    {"ListaInd", "(-) Precedente nella lista", QStyle::SP_ArrowUp},
    {"ListaAvanti", "(+) Successivo nella lista", QStyle::SP_ArrowDown},
    {"Inizio", "(I) Inizio Archivio", QStyle::SP_MediaSkipBackward},
    {"Precedente", "(P) Precedente", QStyle::SP_ArrowLeft},
    {"Successivo", "(U) Successivo", QStyle::SP_ArrowRight},
    {"Fine", "(F) Fine Archivio", QStyle::SP_MediaSkipForward},
    {"Chiudi", "(H) Chiudi", QStyle::SP_DialogCloseButton},
    {"Menu", "(M) Menu", QStyle::SP_ComputerIcon},
    {"Spese", "(X) Spese", QStyle::SP_FileDialogInfoView},
    {"Dettaglio", "(E - F10) Gestione dettaglio", QStyle::SP_FileDialogToParent},
    {"Stampa", "(T) sTampa", QStyle::SP_DriveFDIcon},
};

// One tab of the page selector: didascalia is the text drawn on the tab, chiave the word stored as
// the tab's data, and suggerimento its tooltip. The three point to string literals, so nothing has
// to be freed.
struct Linguetta {
    const char* didascalia;
    // Stored with setTabData, so code that reacts to a tab can go by this word instead of the
    // caption or the position. It is read as Latin-1, while the caption and tooltip are read as
    // UTF-8; keep it plain ASCII.
    const char* chiave;
    const char* suggerimento;
};

// The order here is the order of the pages: row i becomes tab i and belongs to pagine[i], which
// costruisciPagine builds in a separate loop of six. A row added, removed or moved here needs the
// same change in that loop and in the calls that fill the pages, or tabs and pages no longer pair
// up.
const Linguetta kSchede[] = {
    {"(1) Cliente", "Cliente", "1 - Cliente"},
    {"(2) Altri Dati", "Altri", "2 - Altri Dati"},
    {"(3) Note Testata", "NoteTestata", "3 - Note Testata"},
    {"(4) Dati Accompagnamento", "Accomp", "4 - Dati Accompagnamento"},
    {"(5) Nota Cliente", "NotaCliente", "5 - Nota Cliente"},
    {"(6) Doc. di Evasione", "DocOrig", "6 - Doc. di Evasione"},
};

// Rows of the pages: a field every 360 twips.
constexpr double kRiga = 360;
// The detail panel under the header's key fields holds the pages, the totals strip (two lines of a caption over its
// figure) and the rows grid; the status bar lies under the panel.
constexpr double kAltoDettaglio = 840;
// Measured from the top of the detail panel, not of the window. On the window the strip therefore
// starts at 840 + 5220 = 6060 twips.
constexpr double kAltoTotali = 5220;
constexpr double kRigaTotali = 540;
// Two lines of 540 and a margin of 30 give 1110 twips. The 2 has to agree with the number of lines
// that costruisciTotali fills: seven totals at four to a line.
constexpr double kAltezzaTotali = 2 * kRigaTotali + 30;
// Top of the rows grid inside the panel: 5220 + 1110 + 45 = 6375. It follows from the strip's
// height, so a taller strip pushes the grid, the status bar and the window's bottom edge down
// together.
constexpr double kSottoTotali = kAltoTotali + kAltezzaTotali + 45;
constexpr double kAltezzaGriglia = 1335;
// Works out to 6375 + 1335 + 120 = 7830 twips. The status bar and the window's height are computed
// from it as well, so a change to the grid or the strip needs no second edit there.
constexpr double kAltezzaDettaglio = kSottoTotali + kAltezzaGriglia + 120;
// Top of row number riga on a page, counted from 0: Y(0) is 60, Y(7) is 2580 and Y(9) is 3300.
// Labels placed by hand beside a box use Y(riga) + 15, the same drop that campo gives its
// captions, so their text lines up with the box.
double Y(int riga) {
    return 60 + kRiga * riga;
}

} // namespace

// Builds the window's controls and files them in maps by index, so later code reaches a box,
// label, check box, combo or help button by number. The two pointers come first because the
// builders use the window as parent and install the filter on input controls. Qt's parent-child
// tree owns what is made, so the stored pointers are valid no longer than the window. Call it once
// per object: comAnno and pagine are appended to, and a second call would add duplicates.
void AspettoTestata::Costruisci(QWidget& finestra, QObject& filtroEventi) {
    m_finestra = &finestra;
    m_filtro = &filtroEventi;
    // The height is the sum of the stacked parts: 840 above the panel, 7830 for the panel and 345
    // for the status bar, 9015 twips in all. The parts are placed at fixed positions without a
    // layout, so resizing the window later does not move them.
    finestra.resize(Twips::InPixel(11745), Twips::InPixel(kAltoDettaglio + kAltezzaDettaglio + 345));
    costruisciBarra();
    costruisciTestata();
    costruisciDettaglio();
    costruisciBarraStato();
    costruisciTimer();
}

// Gives null in two cases: no box was filed under the index, or the box is not a QLineEdit. The
// second applies to CampoTestata::Nota, which costruisciNote files as a QPlainTextEdit; it has to
// be fetched from caselle directly.
QLineEdit* AspettoTestata::txt(int indice) const {
    return qobject_cast<QLineEdit*>(caselle.value(indice));
}

// An index without a line edit reads as an empty string, the same as a blank box, so the result
// can't tell the two apart. The header note gives an empty string here whatever it contains,
// because txt doesn't return it.
QString AspettoTestata::Testo(int indice) const {
    const QLineEdit* box = txt(indice);
    return box ? box->text() : QString();
}

// Does nothing when txt finds no line edit, so a wrong index passes silently and the header note
// is not written through here. setText emits textChanged but not textEdited, which lets a listener
// tell this write from the user's typing.
void AspettoTestata::ScriviTesto(int indice, const QString& testo) const {
    if (QLineEdit* box = txt(indice))
        box->setText(testo);
}

// False for a missing box as well as for a disabled one. isEnabled also takes the parents into
// account: a box on a disabled page or panel counts as disabled even if nobody disabled the box
// itself.
bool AspettoTestata::Abilitato(int indice) const {
    const QLineEdit* box = txt(indice);
    return box && box->isEnabled();
}

// The error state is not kept in this class; it is asked of ValiditaCampi for the box found by
// txt. The index should be one that has a line edit, since txt gives null for others.
bool AspettoTestata::InErrore(int indice) const {
    return ValiditaCampi::InErrore(txt(indice));
}

// Creates the panel first because what follows are its children, with coordinates counted from its
// corner. The order also decides stacking, as Qt draws later siblings over earlier ones: the strip
// and the grid come after the pages and so lie above them where they touch.
void AspettoTestata::costruisciDettaglio() {
    picDett = new QWidget(m_finestra);
    picDett->setObjectName(QStringLiteral("PicDett"));
    Posiziona(picDett, 0, kAltoDettaglio, 11715, kAltezzaDettaglio);
    costruisciPrincipale(picDett);
    costruisciPagine(picDett);
    costruisciTotali(picDett);
    dbgDett = new QTableView(picDett);
    dbgDett->setObjectName(QStringLiteral("dbgDett"));
    // Cells can't be edited in place and a click selects the whole row. The model is not set here,
    // so the grid is empty until one is given to it.
    dbgDett->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgDett->setSelectionBehavior(QAbstractItemView::SelectRows);
    Posiziona(dbgDett, 60, kSottoTotali, 11535, kAltezzaGriglia);
}

void AspettoTestata::costruisciBarraStato() {
    staMessaggi = new QStatusBar(m_finestra);
    staMessaggi->setObjectName(QStringLiteral("staMessaggi"));
    staMessaggi->setSizeGripEnabled(false);
    Posiziona(staMessaggi, 0, kAltoDettaglio + kAltezzaDettaglio, 11745, 345);
    // Each panel's key is paired with its stretch factor. DescrCampo and Messaggio share the spare
    // width 3 to 4, while Time and Date have 0 and take no share of it. The order is the order
    // from left to right.
    const std::pair<const char*, int> chiavi[] = {{"DescrCampo", 3}, {"Messaggio", 4}, {"Time", 0}, {"Date", 0}};
    for (const auto& [chiave, stiramento] : chiavi) {
        // one line each, as high as the bar: a text longer than its panel shows cut with "…", whole in its tooltip
        auto* p = new EtichettaElisa(staMessaggi);
        p->setObjectName(QString::fromLatin1(chiave));
        p->setFrameShape(QFrame::Panel);
        p->setFrameShadow(QFrame::Sunken);
        // A panel without stretch gets a floor of 1000 twips, so that the two long texts can't
        // squeeze the clock and the date.
        if (stiramento == 0)
            p->setMinimumWidth(Twips::InPixel(1000));
        staMessaggi->addWidget(p, stiramento);
        pannelli.insert(QString::fromLatin1(chiave), p);
    }
    // Must come after the loop that fills pannelli; before it, value() would give null and the
    // setText calls below would fail. The lambda captures the two pointers, not the map.
    QLabel* ora = pannelli.value(QStringLiteral("Time"));
    QLabel* data = pannelli.value(QStringLiteral("Date"));
    auto* orologio = new QTimer(m_finestra);
    // The window is the context object of the connection, so Qt drops the connection when the
    // window is destroyed. The timer and the labels belong to the same window and go with it.
    QObject::connect(orologio, &QTimer::timeout, m_finestra, [ora, data] {
        ora->setText(QTime::currentTime().toString(QStringLiteral("HH:mm")));
        data->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    });
    orologio->start(1000);
    // The first timeout comes a full second after start, so the panels are filled once by hand;
    // otherwise they would open blank.
    ora->setText(QTime::currentTime().toString(QStringLiteral("HH:mm")));
    data->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
}

// The single-shot timers that run the deferred command step and the duplication's second phase.
void AspettoTestata::costruisciTimer() {
    timCtrlSch = new QTimer(m_finestra);
    timCtrlSch->setObjectName(QStringLiteral("timCtrlSch"));
    timCtrlSch->setSingleShot(true);
    // A timer of one millisecond fires after control is back in the event loop, so the handler
    // that starts it finishes before the step runs. As the timer is single-shot, each start gives
    // one run, and a start while it is still pending restarts the wait. Neither timer is started
    // or connected here.
    timCtrlSch->setInterval(1);
    timDupl = new QTimer(m_finestra);
    timDupl->setObjectName(QStringLiteral("TimDupl"));
    timDupl->setSingleShot(true);
    timDupl->setInterval(1);
}

// The buttons come from kParole in the order listed there, through a builder shared outside this
// class. Icons of 300 twips leave room inside the bar's height of 420; raising one calls for a
// look at the other, and at the controls below, which start at 420.
void AspettoTestata::costruisciBarra() {
    barra = CostruisciBarraComandi(m_finestra, QStringLiteral("tolCtrlSch"), kParole);
    barra->setIconSize(QSize(Twips::InPixel(300), Twips::InPixel(300)));
    Posiziona(barra, 0, 0, 11745, 420);
}

// Fills the band between the toolbar and the detail panel, from 420 to 840 twips, with the
// operation label, the key fields, the two year buttons and the customer note mark. These controls
// are children of the window or of picTest, not of picDett, so they stay in place whichever page
// is shown.
void AspettoTestata::costruisciTestata() {
    lblTipOpe = new QLabel(QStringLiteral("Ricerca"), m_finestra);
    lblTipOpe->setObjectName(QStringLiteral("lblTipOpe"));
    lblTipOpe->setAlignment(Qt::AlignCenter);
    // A QLabel doesn't paint its own background by default. Without this the black set in the
    // palette below would not show, and the green text would stand on the window's colour.
    lblTipOpe->setAutoFillBackground(true);
    QPalette tavolozza = lblTipOpe->palette();
    tavolozza.setColor(QPalette::Window, Qt::black);
    tavolozza.setColor(QPalette::WindowText, QColor(0, 255, 0));
    lblTipOpe->setPalette(tavolozza);
    QFont grassetto = lblTipOpe->font();
    grassetto.setBold(true);
    lblTipOpe->setFont(grassetto);
    Posiziona(lblTipOpe, 60, 460, 1275, 255);

    picTest = new QWidget(m_finestra);
    picTest->setObjectName(QStringLiteral("picTest"));
    Posiziona(picTest, 1680, 420, 4455, 375);
    nuovaEtichetta(picTest, QStringLiteral("label1_10"), QStringLiteral("Numero Riferimento:"), 0, 45, 1800);
    nuovoTxt(picTest, CampoTestata::NumRif, 1800, 30, 900);
    nuovaEtichetta(picTest, QStringLiteral("label1_20"), QStringLiteral("Anno:"), 2760, 45, 480);
    nuovoTxt(picTest, CampoTestata::Anno, 3300, 30, 700);

    // Position 0 in comAnno is the start of the year and position 1 the end; code that uses the
    // list depends on this order. The buttons leave exactly the label's room between them: the
    // first ends at 6240 + 315 = 6555, where the label starts, and the label ends at 6555 + 1245 =
    // 7800, where the second begins.
    for (int i = 0; i < 2; ++i) {
        auto* b = new QToolButton(m_finestra);
        b->setObjectName(QStringLiteral("ComAnno_%1").arg(i));
        b->setIcon(
            m_finestra->style()->standardIcon(i == 0 ? QStyle::SP_MediaSkipBackward : QStyle::SP_MediaSkipForward));
        b->setToolTip(i == 0 ? QStringLiteral("Inizio Anno") : QStringLiteral("Fine Anno"));
        Posiziona(b, i == 0 ? 6240 : 7800, 480, 315, 315);
        comAnno << b;
    }
    auto* anno =
        nuovaEtichetta(m_finestra, QStringLiteral("labAnno"), QStringLiteral("Inizio/Fine Anno"), 6555, 510, 1245);
    anno->setAlignment(Qt::AlignCenter);
    QFont piccolo = anno->font();
    piccolo.setPointSize(7); // the caption fits between the two buttons as designed
    anno->setFont(piccolo);

    // The name has no "lab_" prefix, so nuovaEtichetta makes a plain QLabel and files it in no
    // map; the member is the way to reach it. It starts hidden and shares the bold font made for
    // lblTipOpe.
    labNoteCliente = nuovaEtichetta(m_finestra, QStringLiteral("labNoteCliente"), QStringLiteral("Note Cliente"), 8580,
                                    480, 1155, 315);
    QPalette rosso = labNoteCliente->palette();
    rosso.setColor(QPalette::WindowText, Qt::red);
    labNoteCliente->setPalette(rosso);
    labNoteCliente->setFont(grassetto);
    labNoteCliente->hide();
}

// The strip shown on every page: date, document, customer, description.
void AspettoTestata::costruisciPrincipale(QWidget* area) {
    picMain = new QWidget(area);
    picMain->setObjectName(QStringLiteral("PicMain"));
    Posiziona(picMain, 0, 0, 11595, 1095);
    QWidget* p = picMain;
    // The last four numbers of campo are the x and y of the caption, the width of the caption's
    // column and the width of the box. For Intestatario below, the box starts at 60 + 1100 = 1160
    // and ends at 2460, which is why its help button stands at 2480. Widening a box means moving
    // what follows it on the line.
    campo(p, CampoTestata::DataRif, QStringLiteral("Data Rif.:"), 60, 30, 1100, 1100);
    campo(p, CampoTestata::FattDocumento, QStringLiteral("Tipo Doc.:"), 2360, 30, 900, 700);
    aiuto(p, CampoTestata::FattDocumento, 3980, 30);
    nuovaEtichetta(p, QStringLiteral("lab_40"), QString(), 4330, 45, 1500);
    campo(p, CampoTestata::NumDoc, QStringLiteral("Num. Doc.:"), 5880, 30, 1140, 900);
    campo(p, CampoTestata::DataDoc, QStringLiteral("Data Doc.:"), 7960, 30, 980, 1100);
    casella(p, CasellaTestata::PrevAperto, QStringLiteral("Aperto:"), 10200, 30, 1300);
    campo(p, CampoTestata::Intestatario, QStringLiteral("Intestatario:"), 60, 390, 1100, 1300);
    aiuto(p, CampoTestata::Intestatario, 2480, 390);
    nuovoTxt(p, CampoTestata::RagSocCliVista, 2840, 390, 4160);
    nuovoTxt(p, CampoTestata::RagSocCli2Vista, 7060, 390, 3040);
    // Filed in lab under 110. It paints its own background, so a colour set in its palette fills
    // the whole label and not just the text.
    auto* stato = nuovaEtichetta(p, QStringLiteral("lab_110"), QString(), 10200, 405, 1300);
    stato->setAutoFillBackground(true);
    campo(p, CampoTestata::Descrizione, QStringLiteral("Descrizione:"), 60, 750, 1100, 5920);
    campo(p, CampoTestata::RifCli, QStringLiteral("Rif. Cliente:"), 7180, 750, 1100, 3220);
    // These boxes hold values that have no visible text box under the same index. Some have a
    // visible counterpart, such as RagSocCliVista for RagSocCli or the check box for PrevAperto;
    // nothing in this class copies one to the other, so whoever changes a value has to keep the
    // pair in step.
    for (int i : {CampoTestata::Stato, CampoTestata::Tipo, CampoTestata::MagazzDest, CampoTestata::Provenienza,
                  CampoTestata::PrevAperto, CampoTestata::RagSocCli, CampoTestata::RagSocCli2})
        nascosto(p, i);
}

// Frame, tabs and pages are siblings on the panel, so their order of creation is also their
// stacking order: the frame comes first to stay behind the rest. The six pages lie on the same
// spot and none is hidden or raised here; the tab bar isn't connected to them either, so the
// switching is left to the code that uses this class.
void AspettoTestata::costruisciPagine(QWidget* area) {
    cornicePagine = new QFrame(area);
    cornicePagine->setObjectName(QStringLiteral("fraPagine"));
    cornicePagine->setFrameShape(QFrame::StyledPanel);
    Posiziona(cornicePagine, 0, 1080, 11535, 4155);
    tasPagine = new QTabBar(area);
    tasPagine->setObjectName(QStringLiteral("TasPagine"));
    tasPagine->setExpanding(false);
    tasPagine->setDrawBase(false);
    for (const Linguetta& s : kSchede) {
        const int i = tasPagine->addTab(QString::fromUtf8(s.didascalia));
        tasPagine->setTabData(i, QString::fromLatin1(s.chiave));
        tasPagine->setTabToolTip(i, QString::fromUtf8(s.suggerimento));
    }
    tasPagine->move(Twips::InPixel(0), Twips::InPixel(1080));
    // Has to follow the loop, because the size hint grows with the tabs. Taken before, the bar
    // would be sized without them and could not show the captions.
    tasPagine->resize(tasPagine->sizeHint().width(), tasPagine->sizeHint().height());

    for (int i = 0; i < 6; ++i) {
        auto* pagina = new QWidget(area);
        pagina->setObjectName(QStringLiteral("PicPagine_%1").arg(i));
        // Help numbers run with the page index, from 35101 for the first page to 35106 for the
        // sixth.
        pagina->setProperty("HelpContextID", 35101 + i);
        // The first page is taller because it uses row 9, whose controls end at 3300 + 300 = 3600
        // twips, beyond the 3375 of the others. Its bottom edge, 1440 + 3795 = 5235, falls on that
        // of the frame, 1080 + 4155. On the other pages row 8, ending at 3240, is the last that
        // fits.
        Posiziona(pagina, 60, 1440, 11415, i == 0 ? 3795 : 3375);
        pagine << pagina;
    }
    costruisciCliente(pagine[0]);
    costruisciAltri(pagine[1]);
    // Needs the agents' name labels, which costruisciAltri has just filed in lab. Called earlier
    // it would find none and leave without adding anything.
    costruisciEtichetteProvv();
    costruisciNote(pagine[2]);
    costruisciAccomp(pagine[3]);
    costruisciNotaCliente(pagine[4]);
    costruisciDocOrig(pagine[5]);

    // A plain red block at the top right of the pages' frame: it ends at 11535, like the frame,
    // and at 1275 in height, above the pages, which start at 1440. Created after them and hidden
    // until something calls for it.
    picEvid = new QFrame(area);
    picEvid->setObjectName(QStringLiteral("PicEvid_0"));
    picEvid->setAutoFillBackground(true);
    QPalette rosso = picEvid->palette();
    rosso.setColor(QPalette::Window, Qt::red);
    picEvid->setPalette(rosso);
    Posiziona(picEvid, 11100, 1080, 435, 195);
    picEvid->hide();
}

void AspettoTestata::costruisciCliente(QWidget* p) {
    // E is the width of the left captions' column and C the x where their boxes start, 60 + 1500 =
    // 1560. The right half works with E2 as its left edge and C2 as the x of its boxes, so its
    // captions are C2 - E2 = 2100 wide. Change E and C together.
    constexpr double E = 1500, C = 1560, E2 = 5760, C2 = 7860;
    campo(p, CampoTestata::IndirizzoVista, QStringLiteral("Indirizzo:"), 60, Y(0), E, 3900);
    campo(p, CampoTestata::LocalitaVista, QStringLiteral("Località:"), 60, Y(1), E, 3900);
    campo(p, CampoTestata::PartIvaVista, QStringLiteral("Partita Iva:"), 60, Y(2), E, 1800);
    campo(p, CampoTestata::TelefonoVista, QStringLiteral("Telefono:"), 60, Y(3), E, 1800);
    // One index serves three controls of the row: the text box, the help button and the
    // description label lab_n, each in its own map. They take rows 4, 5 and 6. From C, the box
    // covers 700, the button starts at 720 and ends at 1050, and the description follows at 1080.
    const std::pair<int, const char*> codici[] = {{200, "Listino:"}, {220, "Pagamento:"}, {250, "Banca:"}};
    int riga = 4;
    for (const auto& [indice, testo] : codici) {
        campo(p, indice, QString::fromUtf8(testo), 60, Y(riga), E, 700);
        aiuto(p, indice, C + 720, Y(riga));
        nuovaEtichetta(p, QStringLiteral("lab_%1").arg(indice), QString(), C + 1080, Y(riga) + 15, 2800);
        ++riga;
    }
    campo(p, CampoTestata::ScontoCli, QStringLiteral("Sconto Cliente:"), 60, Y(7), E, 1200);
    // the customer's overdue instalments and whether its account is closed
    QFont grassetto = m_finestra->font();
    grassetto.setBold(true);
    QPalette rosso = m_finestra->palette();
    rosso.setColor(QPalette::WindowText, Qt::red);
    // credit limit over risk, the amounts (up to tens of millions with their decimals) right-aligned in one column
    constexpr double Fido = 3700, ImportoFido = 4400, LarghezzaFido = 1300;
    nuovaEtichetta(p, QStringLiteral("label1_91"), QStringLiteral("Fido:"), Fido, Y(7) + 15, 660);
    nuovaEtichetta(p, QStringLiteral("lab_91"), QString(), ImportoFido, Y(7) + 15, LarghezzaFido)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    nuovaEtichetta(p, QStringLiteral("label1_92"), QStringLiteral("Rischio:"), Fido, Y(8) + 15, 660);
    nuovaEtichetta(p, QStringLiteral("lab_92"), QString(), ImportoFido, Y(8) + 15, LarghezzaFido)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    campo(p, CampoTestata::ValOfferta, QStringLiteral("Validità Offerta:"), 60, Y(8), E, 2100);
    auto* chiuso = nuovaEtichetta(p, QStringLiteral("lab_89"), QStringLiteral("Chiuso"), 2800, Y(7) + 15, 850);
    chiuso->setPalette(rosso);
    chiuso->setFont(grassetto);
    chiuso->hide();
    casella(p, CasellaTestata::PrezziIvati, QStringLiteral("Prezzi Ivati:"), 60, Y(9), 1800);
    // the customer's overdue instalments
    auto* scadute = nuovaEtichetta(p, QStringLiteral("lab_87"), QStringLiteral("Pagamenti Scaduti da 999 giorni"), 1900,
                                   Y(9) + 15, 3560);
    scadute->setPalette(rosso);
    scadute->setFont(grassetto);
    scadute->hide();

    // a short caption, so that the VAT code's description has the row's room
    constexpr double Iva = E2 + 1100;
    campo(p, CampoTestata::Iva, QStringLiteral("Codice Iva:"), E2, Y(0), Iva - E2, 700);
    aiuto(p, CampoTestata::Iva, Iva + 720, Y(0));
    nuovaEtichetta(p, QStringLiteral("lab_270"), QString(), Iva + 1080, Y(0) + 15, 3400);
    casella(p, CasellaTestata::IvaSosp, QStringLiteral("Iva Sospesa:"), E2, Y(1), 1800);
    casella(p, CasellaTestata::ScoPagSuDett, QStringLiteral("Sconto pag. su dett.:"), E2 + 2000, Y(1), 2600);
    campo(p, CampoTestata::ScontoPag, QStringLiteral("Sconto Pagamento:"), E2, Y(2), C2 - E2, 1200);
    campo(p, CampoTestata::MagazzProv, QStringLiteral("Magazzino:"), E2, Y(3), C2 - E2, 700);
    aiuto(p, CampoTestata::MagazzProv, C2 + 720, Y(3));
    nuovaEtichetta(p, QStringLiteral("lab_290"), QString(), C2 + 1080, Y(3) + 15, 2400);
    campo(p, CampoTestata::PercRitAcc, QStringLiteral("% Ritenuta d'acconto:"), E2, Y(4), C2 - E2, 900);

    costruisciDicIntenti(p, E2);

    for (int i : {CampoTestata::Indirizzo, CampoTestata::Localita, CampoTestata::PartIva, CampoTestata::Telefono,
                  CampoTestata::DataCons, CampoTestata::Interno, CampoTestata::Acconto, CampoTestata::ScoPagSuDett,
                  CampoTestata::IvaSosp, CampoTestata::PrezziIvati, CampoTestata::ConsTotale})
        nascosto(p, i);
    // Filed in che but hidden at once. At row 9 of the right half, from 3300 to 3600, it lies over
    // the foot of the declaration's frame, so showing it would call for another place.
    casella(p, CasellaTestata::ConsTotale, QStringLiteral("Consegna totale:"), E2, Y(9), 2000)->hide();
}

// The declaration of intent's frame: its account and description, what invoices, delivery notes and orders used,
// the declared amount, the residual and the exemption text.
void AspettoTestata::costruisciDicIntenti(QWidget* p, double sinistra) {
    auto* fra = new QGroupBox(QStringLiteral("Dichiarazione d'intenti"), p);
    fra->setObjectName(QStringLiteral("fraDicIntenti"));
    // Counted from the page, the frame covers 1800 to 3600 twips: it starts where row 4 ends and
    // closes at the level of row 9 on the left. Controls inside it use coordinates relative to the
    // frame.
    Posiziona(fra, sinistra, Y(5) - 60, 5580, 1800);
    auto* etichetta = campo(fra, CampoTestata::PdcDicIntenti, QStringLiteral("Dic. Intenti:"), 120, 240, 1100, 900);
    (void)etichetta;
    // campo returns the text box, despite the local name, so the caption has to be taken from
    // label1, where nuovaEtichetta filed it. It paints its background, which makes a palette
    // colour on it visible. The lookup must stay after the campo call, as value() gives null for
    // an index not yet filed.
    label1.value(DidascaliaTestata::PdcDicIntenti)->setAutoFillBackground(true);
    aiuto(fra, CampoTestata::PdcDicIntenti, 2140, 240);
    nuovaEtichetta(fra, QStringLiteral("lab_310"), QString(), 2520, 255, 2940);
    // what invoices, delivery notes and orders used, three in a row with their cents up to hundreds of thousands;
    // the declared amount under the invoices and the residual under the orders; the exemption text below them,
    // across the frame
    constexpr double Larga = 740, Stretta = 400, Importo = 1150, Spazio = 15;
    // Each column starts where the caption and amount before it end, plus the gap: Col2 is 120 +
    // 740 + 1150 + 15 = 2025 and Col3 is 2025 + 400 + 1150 + 15 = 3590. The last amount then ends
    // at 3590 + 740 + 1150 = 5480, inside the frame's 5580.
    constexpr double Col2 = 120 + Larga + Importo + Spazio, Col3 = Col2 + Stretta + Importo + Spazio;
    // In the first three rows the caption's number differs from the amount's: label1_79 goes with
    // lab_312, label1_81 with lab_314, label1_82 with lab_316. Code that hides or colours a pair
    // can't use one index for both maps there.
    const std::tuple<const char*, const char*, const char*, double, double, double> importi[] = {
        {"label1_79", "lab_312", "Fatture:", 120, 540, Larga},
        {"label1_81", "lab_314", "Ddt:", Col2, 540, Stretta},
        {"label1_82", "lab_316", "Ordini:", Col3, 540, Larga},
        {"label1_318", "lab_318", "Importo:", 120, 840, Larga},
        {"label1_319", "lab_319", "Residuo:", Col3, 840, Larga}};
    for (const auto& [titolo, valore, testo, x, y, larghezza] : importi) {
        nuovaEtichetta(fra, QString::fromLatin1(titolo), QString::fromUtf8(testo), x, y + 15, larghezza);
        auto* importo = nuovaEtichetta(fra, QString::fromLatin1(valore), QString(), x + larghezza, y + 15, Importo);
        importo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        importo->setFrameShape(QFrame::Box);
    }
    // Wraps over several lines from the top left, unlike the one-line amounts. It ends at 1140 +
    // 600 = 1740, within the frame's height of 1800.
    auto* testo = nuovaEtichetta(fra, QStringLiteral("lab_520"), QString(), 120, 1140, 5340, 600);
    testo->setWordWrap(true);
    testo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// Builds the page with currency, print choices, agents, language, fixed notes and contract. The
// combos have hidden text boxes named after the same values, created at the end; no link between
// combo and box is made here.
void AspettoTestata::costruisciAltri(QWidget* p) {
    constexpr double E = 1500, C = 1560, E2 = 5760, C2 = 7260;
    campo(p, CampoTestata::Moneta, QStringLiteral("Moneta:"), 60, Y(0), E, 700);
    aiuto(p, CampoTestata::Moneta, C + 720, Y(0));
    nuovaEtichetta(p, QStringLiteral("lab_400"), QString(), C + 1080, Y(0) + 15, 2800);
    campo(p, CampoTestata::Cambio, QStringLiteral("Cambio:"), 60, Y(1), E, 1800);
    aiuto(p, CampoTestata::Cambio, C + 1820, Y(1));
    nuovaEtichetta(p, QStringLiteral("lab_410"), QString(), C + 2200, Y(1) + 15, 1400); // date of the rate
    nuovaEtichetta(p, QStringLiteral("label1_440"), QStringLiteral("Prezzi in Stampa:"), 60, Y(2) + 15, E);
    // combo gives each entry its position as data, so the order of this list is the stored meaning
    // of a choice: inserting an entry in the middle would shift the numbers of those after it. The
    // digits in the text happen to be the same as the positions and must be kept so.
    combo(p, SceltaTestata::PrezzoOrd,
          {QStringLiteral("0 No"), QStringLiteral("1 Prezzi, Sconti e Tot.di riga "), QStringLiteral("2 Prezzi"),
           QStringLiteral("3 Prezzi Netti e Tot.di riga"), QStringLiteral("4 Prezzi,Sc.,Tot.+Iva"),
           QStringLiteral("5 Prezzi Netti+iva,Sc.,Tot.Ivato"), QStringLiteral("6 Prezzi Ivati,Sconti,Tot.Ivato")},
          C, Y(2), 3000);
    nuovaEtichetta(p, QStringLiteral("label1_450"), QStringLiteral("Raggr. Ordini:"), 60, Y(3) + 15, E);
    combo(p, SceltaTestata::RagOrd,
          {QStringLiteral("Si"), QStringLiteral("No"), QStringLiteral("A parità di ordine"),
           QStringLiteral("A parità di contratto")},
          C, Y(3), 3000);
    const QStringList estrazioni{QStringLiteral("N No"), QStringLiteral("A Articolo"), QStringLiteral("C Cliente"),
                                 QStringLiteral("G Agente")};
    // Each agent takes two rows, the code with its name and then the percentage with the
    // extraction type: rows 4 and 5 for the first, 6 and 7 for the second. The language that
    // follows is therefore fixed on row 8.
    const std::tuple<int, int, int, const char*> agenti[] = {
        {CampoTestata::Agente1, CampoTestata::PercProvv1, SceltaTestata::TipoProvv, "Agente:"},
        {CampoTestata::Agente2, CampoTestata::PercProvv2, SceltaTestata::TipoProvv2, "Secondo Agente:"}};
    int riga = 4;
    for (const auto& [agente, percentuale, tipo, testo] : agenti) {
        campo(p, agente, QString::fromUtf8(testo), 60, Y(riga), E, 700);
        aiuto(p, agente, C + 720, Y(riga));
        nuovaEtichetta(p, QStringLiteral("lab_%1").arg(agente), QString(), C + 1080, Y(riga) + 15, 2800);
        campo(p, percentuale, QStringLiteral("% Provvigione:"), 60, Y(riga + 1), E, 900);
        nuovaEtichetta(p, QStringLiteral("label1_%1").arg(tipo), QStringLiteral("Estraz.Provv.:"), C + 960,
                       Y(riga + 1) + 15, 1300);
        combo(p, tipo, estrazioni, C + 2280, Y(riga + 1), 1700);
        riga += 2;
    }
    campo(p, CampoTestata::Lingua, QStringLiteral("Lingua:"), 60, Y(8), E, 700);
    aiuto(p, CampoTestata::Lingua, C + 720, Y(8));
    nuovaEtichetta(p, QStringLiteral("lab_560"), QString(), C + 1080, Y(8) + 15, 2800);

    const std::pair<int, const char*> destra[] = {{CampoTestata::NumNota1, "Nota Fissa 1:"},
                                                  {CampoTestata::NumNota2, "Nota Fissa 2:"},
                                                  {CampoTestata::NumNota3, "Nota Fissa 3:"},
                                                  {CampoTestata::Contratto, "Contratto:"}};
    riga = 0;
    for (const auto& [indice, testo] : destra) {
        campo(p, indice, QString::fromUtf8(testo), E2, Y(riga), C2 - E2, 900);
        aiuto(p, indice, C2 + 920, Y(riga));
        nuovaEtichetta(p, QStringLiteral("lab_%1").arg(indice), QString(), C2 + 1280, Y(riga) + 15, 2800);
        ++riga;
    }
    campo(p, CampoTestata::CIG, QStringLiteral("CIG:"), E2, Y(4), C2 - E2, 2400);
    campo(p, CampoTestata::CUP, QStringLiteral("CUP:"), E2, Y(5), C2 - E2, 2400);
    // The three descriptions have indexes 10 apart, starting from DescPers1, and go on rows 6 to
    // 8. They are built without caption text and with caption and box hidden, so code that brings
    // one into use has to set the caption and show both. The lookups can't be null, since campo
    // has just filed both.
    for (int i = 0; i < 3; ++i) {
        const int indice = CampoTestata::DescPers1 + 10 * i;
        campo(p, indice, QString(), E2, Y(6 + i), C2 - E2, 4000);
        label1.value(indice)->hide();
        caselle.value(indice)->hide();
    }
    for (int i : {CampoTestata::PrezzoOrd, CampoTestata::RagOrd, CampoTestata::TipoProvv, CampoTestata::TipoProvv2})
        nascosto(p, i);
}

// The labels of the agents' own commissions, at the end of the agent's name.
void AspettoTestata::costruisciEtichetteProvv() {
    for (int agente : {CampoTestata::Agente1, CampoTestata::Agente2}) {
        QLabel* nome = lab.value(agente);
        if (!nome)
            continue;
        // From here the sums are in pixels, because the label has already been placed; that is why
        // the new label isn't made with nuovaEtichetta, which takes twips, and has to be named and
        // filed by hand.
        const QRect r = nome->geometry();
        const int larghezza = Twips::InPixel(700);
        nome->setGeometry(r.x(), r.y(), r.width() - larghezza, r.height());
        auto* provv = new QLabel(nome->parentWidget());
        provv->setObjectName(QStringLiteral("lab_%1").arg(agente + 1));
        provv->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        provv->setToolTip(QStringLiteral("Provvigione dell'agente"));
        // QRect::right() is the last pixel inside the rectangle, hence the + 1. With x 100, width
        // 200 and 50 to cut, right() is 299 and the new label starts at 250, exactly where the
        // shortened name ends.
        provv->setGeometry(r.right() + 1 - larghezza, r.y(), larghezza, r.height());
        lab.insert(agente + 1, provv);
    }
}

void AspettoTestata::costruisciNote(QWidget* p) {
    nuovaEtichetta(p, QStringLiteral("label1_610"), QStringLiteral("Nota di Testata:"), 60, Y(0) + 15, 1500);
    // A multi-line editor, so nuovoTxt can't make it and the steps it does are repeated here:
    // name, event filter and entry in caselle. Since it is no QLineEdit, txt, Testo and
    // ScriviTesto don't reach it. Mouse events of such an editor go to its viewport, so the filter
    // installed on the editor itself sees keys and focus but not clicks in the text.
    auto* nota = new QPlainTextEdit(p);
    nota->setObjectName(QStringLiteral("txt_610"));
    nota->installEventFilter(m_filtro);
    caselle.insert(CampoTestata::Nota, nota);
    Posiziona(nota, 60, Y(1), 11280, 2280);
    casella(p, CasellaTestata::StampoNota, QStringLiteral("Stampa Note sul documento:"), 60, Y(7) + 300, 3000);
    nuovaEtichetta(p, QStringLiteral("label1_620"), QStringLiteral("Tipo evasione nota:"), 3300, Y(7) + 315, 1800);
    combo(p, SceltaTestata::EvasioneNota,
          {QStringLiteral("Non evade"), QStringLiteral("Evasione con Stampa Note nella destinazione"),
           QStringLiteral("Evasione senza Stampa Note nella destinazione")},
          5150, Y(7) + 300, 4500);
    nascosto(p, CampoTestata::StampoNota);
    nascosto(p, CampoTestata::EvasioneNota);
}

// Destination on the left, carrier and terms on the right. The visible address boxes use the
// indexes ending in Vista, while a second set without that ending is created hidden at the end;
// the two sets are separate boxes and a write to one doesn't change the other.
void AspettoTestata::costruisciAccomp(QWidget* p) {
    constexpr double E = 1500, C = 1560, E2 = 5760, C2 = 7260;
    campo(p, CampoTestata::IndSped, QStringLiteral("Destinazione:"), 60, Y(0), E, 900);
    aiuto(p, CampoTestata::IndSped, C + 920, Y(0));
    const std::tuple<int, const char*, double> destinazione[] = {
        {CampoTestata::RagSocSpedVista, "Rag. Sociale:", 3900},
        {CampoTestata::RagSoc2SpedVista, "Rag. Sociale 2:", 3900},
        {CampoTestata::IndirizzoSpedVista, "Indirizzo:", 3900},
        {CampoTestata::CAPSpedVista, "CAP:", 900},
        {CampoTestata::LocalitaSpedVista, "Località:", 3900},
        {CampoTestata::PrSpedVista, "Provincia:", 600},
        {CampoTestata::StatoSpedVista, "Stato:", 2400}};
    // Row 0 holds the code, so the details start at 1; riga++ hands Y the current row and then
    // moves on. Seven entries fill rows 1 to 7. On the right the carrier's five fill rows 1 to 5,
    // leaving 6 and 7 to delivery terms and transport.
    int riga = 1;
    for (const auto& [indice, testo, larghezza] : destinazione)
        campo(p, indice, QString::fromUtf8(testo), 60, Y(riga++), E, larghezza);

    campo(p, CampoTestata::Vettore, QStringLiteral("Vettore:"), E2, Y(0), C2 - E2, 900);
    aiuto(p, CampoTestata::Vettore, C2 + 920, Y(0));
    const std::tuple<int, const char*, double> vettore[] = {{CampoTestata::RagSocVettVista, "Rag. Sociale:", 3900},
                                                            {CampoTestata::IndirizzoVettVista, "Indirizzo:", 3900},
                                                            {CampoTestata::CAPVettVista, "CAP:", 900},
                                                            {CampoTestata::LocalitaVettVista, "Località:", 3900},
                                                            {CampoTestata::PrVettVista, "Provincia:", 600}};
    riga = 1;
    for (const auto& [indice, testo, larghezza] : vettore)
        campo(p, indice, QString::fromUtf8(testo), E2, Y(riga++), C2 - E2, larghezza);
    campo(p, CampoTestata::Resa, QStringLiteral("Resa:"), E2, Y(6), C2 - E2, 600);
    aiuto(p, CampoTestata::Resa, C2 + 620, Y(6));
    // Starts after the help button, which ends at C2 + 950, and is 2940 wide so that it ends at C2
    // + 3900, level with the long boxes above.
    nuovoTxt(p, CampoTestata::DescResaVista, C2 + 960, Y(6), 2940);
    campo(p, CampoTestata::Trasporto, QStringLiteral("Trasporto:"), E2, Y(7), C2 - E2, 600);
    aiuto(p, CampoTestata::Trasporto, C2 + 620, Y(7));
    nuovoTxt(p, CampoTestata::DescTrasportoVista, C2 + 960, Y(7), 2940);
    for (int i :
         {CampoTestata::RagSocSped, CampoTestata::RagSoc2Sped, CampoTestata::IndirizzoSped, CampoTestata::CAPSped,
          CampoTestata::LocalitaSped, CampoTestata::PrSped, CampoTestata::StatoSped, CampoTestata::RagSocVett,
          CampoTestata::IndirizzoVett, CampoTestata::CAPVett, CampoTestata::LocalitaVett, CampoTestata::PrVett,
          CampoTestata::DescResa, CampoTestata::DescTrasporto})
        nascosto(p, i);
}

void AspettoTestata::costruisciNotaCliente(QWidget* p) {
    // Four boxes at indexes 1660, 1670, 1680 and 1690, whose captions are built as a bare colon.
    // Their wording can be set later through label1 with the same index.
    for (int n = 0; n < 4; ++n)
        campo(p, 1660 + 10 * n, QStringLiteral(":"), 60, Y(n), 2500, 5000);
    // Built by hand because aiuto makes small "..." buttons that take no focus; this one carries a
    // caption, is 2500 twips wide and can be reached with the Tab key. It is filed in comHlp all
    // the same, so it is found like the other help buttons.
    auto* scadute = new QToolButton(p);
    scadute->setObjectName(QStringLiteral("ComHlp_1610"));
    scadute->setText(QStringLiteral("Scadenze non pagate..."));
    scadute->setToolButtonStyle(Qt::ToolButtonTextOnly);
    Posiziona(scadute, 60, Y(5), 2500, 330);
    comHlp.insert(EtichettaTestata::GiorniScaduti, scadute);
    // the customer's unpaid instalments due, its indicators and its note
    nuovaEtichetta(p, QStringLiteral("label1_1610"), QStringLiteral("Pagamenti Scaduti: da"), 2700, Y(5) + 15, 2200);
    nuovaEtichetta(p, QStringLiteral("lab_1610"), QString(), 4920, Y(5) + 15, 700)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    nuovaEtichetta(p, QStringLiteral("label1_1611"), QStringLiteral("giorni"), 5680, Y(5) + 15, 700);
    // The third number is the page row, so the figures stand on rows 6 to 8 under the button and
    // the days on row 5. Caption and figure share an index, one in label1 and the other in lab.
    const std::tuple<int, const char*, int> righe[] = {
        {1620, "Numero scadenze:", 6}, {1630, "Importo in Lire:", 7}, {1640, "Importo in Euro:", 8}};
    for (const auto& [indice, testo, riga] : righe) {
        nuovaEtichetta(p, QStringLiteral("label1_%1").arg(indice), QString::fromUtf8(testo), 60, Y(riga) + 15, 2500);
        nuovaEtichetta(p, QStringLiteral("lab_%1").arg(indice), QString(), 2700, Y(riga) + 15, 1800)
            ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // This local array hides the member map of the same name for the rest of the method. Filing
    // still works, because casella and nuovoTxt do it in their own scope, but a direct lookup in
    // the map below this point would need this->caselle.
    const std::pair<int, const char*> caselle[] = {
        {260, "Raggr. Ricevute:"}, {430, "Addebito Bolli:"}, {460, "Addebito Spese:"}};
    int riga = 0;
    for (const auto& [indice, testo] : caselle) {
        QCheckBox* c = casella(p, indice, QString::fromUtf8(testo), 7800, Y(riga++), 3400);
        c->setEnabled(false); // they show the customer's account
    }
    nuovaEtichetta(p, QStringLiteral("label1_1650"), QStringLiteral("Cliente a Rischio:"), 7800, Y(3) + 15, 1700);
    nuovaEtichetta(p, QStringLiteral("lab_1650"), QString(), 9520, Y(3) + 15, 1600)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    nuovaEtichetta(p, QStringLiteral("label1_1655"), QStringLiteral("Fido:"), 7800, Y(4) + 15, 1700);
    nuovaEtichetta(p, QStringLiteral("lab_1655"), QString(), 9520, Y(4) + 15, 1600)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* nota = nuovoTxt(p, CampoTestata::NotaCliente, 5000, Y(6), 6300, 1020);
    // Read-only rather than disabled: the user can still put the cursor in it, scroll through the
    // text and copy it.
    nota->setReadOnly(true);
}

void AspettoTestata::costruisciDocOrig(QWidget* p) {
    dbgDestin = new QTableView(p);
    dbgDestin->setObjectName(QStringLiteral("dbgDestin"));
    dbgDestin->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Posiziona(dbgDestin, 60, 60, 11280, 3000);
    // Kept in a member, since a name without the "lab_" prefix isn't filed in lab. It lies just
    // under the grid, which ends at 60 + 3000 = 3060, so both can be visible at once; this method
    // doesn't tie the message to the grid's contents.
    labDest = nuovaEtichetta(p, QStringLiteral("labDest"), QStringLiteral("Non ci sono documenti di destinazione"), 60,
                             3100, 11280);
    labDest->setAlignment(Qt::AlignCenter);
}

void AspettoTestata::costruisciTotali(QWidget* area) {
    picTotPrz = new QFrame(area);
    picTotPrz->setObjectName(QStringLiteral("picTotPrz"));
    // The cast holds because the object was created as a QFrame three lines above; the frame shape
    // is not a property of a plain widget.
    static_cast<QFrame*>(picTotPrz)->setFrameShape(QFrame::StyledPanel);
    Posiziona(picTotPrz, 60, kAltoTotali, 11535, kAltezzaTotali);
    // seven pairs, four to a line, the last the reference-currency total, hidden as designed and shown only for a
    // quote in another currency: a quarter of the strip holds the largest total a quote stores (fourteen integer
    // digits, the sign and the currency's decimals) whole, which a seventh would cut
    const std::pair<int, const char*> totali[] = {
        {130, "Totale Spese"}, {140, "Totale Merce"},     {278, "Ritenuta d'Acconto"}, {150, "Totale Imponibile"},
        {160, "Totale Iva"},   {170, "Totale Documento"}, {180, "Totale Mon. Rif."}};
    constexpr int perRiga = 4;
    // The width left by a margin of 60 on either side, divided by four: 11415 / 4 = 2853.75 twips.
    // The division is done in double so that the fraction isn't lost before the positions are
    // computed.
    constexpr double larghezza = (11535 - 120) / double(perRiga);
    int posto = 0;
    for (const auto& [indice, testo] : totali) {
        // The remainder gives the column and the integer quotient the line. Total number 5, the
        // document's, has 5 % 4 = 1 and 5 / 4 = 1, so it goes to x 60 + 2853.75 = 2913.75 and y 15
        // + 540 = 555, second place on the second line.
        const double x = 60 + larghezza * (posto % perRiga);
        const double y = 15 + kRigaTotali * (posto / perRiga);
        ++posto;
        auto* didascalia = nuovaEtichetta(picTotPrz, QStringLiteral("label1_%1").arg(indice), QString::fromUtf8(testo),
                                          x, y, larghezza, 240);
        didascalia->setAlignment(Qt::AlignCenter);
        // The figure sits right under its caption of 240 and is 270 high, so a pair takes 510 of
        // the line's 540. Being 60 narrower than its share keeps the sunken frames of neighbours
        // apart.
        auto* valore =
            nuovaEtichetta(picTotPrz, QStringLiteral("lab_%1").arg(indice), QString(), x, y + 240, larghezza - 60, 270);
        valore->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        valore->setFrameShape(QFrame::Panel);
        valore->setFrameShadow(QFrame::Sunken);
        valore->setAutoFillBackground(true);
        // Caption and figure are hidden together and have to be shown together. As this total is
        // last in the list, hiding it leaves no gap between the others.
        if (indice == EtichettaTestata::TotMonetaDitta) {
            didascalia->hide();
            valore->hide();
        }
    }
    nascosto(picTotPrz, CampoTestata::ImponRitAcc);
}

// ---- control makers ------------------------------------------------------------------------------------

QLineEdit* AspettoTestata::nuovoTxt(QWidget* padre, int indice, double x, double y, double larghezza, double altezza) {
    auto* t = new QLineEdit(padre);
    t->setObjectName(QStringLiteral("txt_%1").arg(indice));
    Posiziona(t, x, y, larghezza, altezza);
    t->installEventFilter(m_filtro);
    caselle.insert(indice, t);
    return t;
}

QLabel* AspettoTestata::nuovaEtichetta(QWidget* padre, const QString& nome, const QString& testo, double x, double y,
                                       double larghezza, double altezza) {
    // the window's own labels (lab_n: decoded descriptions and figures) show a text longer than they are cut with
    // "…", whole in their tooltip; captions are laid out to fit
    const bool valore = nome.startsWith(QLatin1String("lab_"));
    QLabel* l = valore ? new EtichettaElisa(testo, padre) : new QLabel(testo, padre);
    l->setObjectName(nome);
    Posiziona(l, x, y, larghezza, altezza);
    // lab_n and label1_n are found again by their index n
    if (valore)
        lab.insert(nome.mid(4).toInt(), l);
    else if (nome.startsWith(QLatin1String("label1_")))
        label1.insert(nome.mid(7).toInt(), l);
    // The number after the prefix is the key: lab_270 is filed in lab under 270 and label1_20 in
    // label1 under 20. A suffix that isn't a number would give key 0, as toInt does on failure.
    // Names with neither prefix, such as labAnno, are filed nowhere, and the caller keeps the
    // pointer if it needs it.
    return l;
}

// A caption label1(n) and its text box txt(n) beside it.
QLineEdit* AspettoTestata::campo(QWidget* padre, int indice, const QString& testo, double x, double y,
                                 double larghezzaEtichetta, double larghezza) {
    // The caption is 60 narrower than its column, to keep it off the box, and 15 lower, to align
    // the text. The reference date, with x 60, y 30 and a column of 1100, gets a caption at 60, 45
    // that is 1040 wide and a box at 1160, 30.
    nuovaEtichetta(padre, QStringLiteral("label1_%1").arg(indice), testo, x, y + 15, larghezzaEtichetta - 60, 270);
    return nuovoTxt(padre, indice, x + larghezzaEtichetta, y, larghezza);
}

// Makes an ordinary box, filed and filtered like the visible ones, so Testo and ScriviTesto work
// on it as usual. The explicit hide() matters: a child hidden this way stays hidden when its page
// is shown. Position and width have no effect while it is hidden.
void AspettoTestata::nascosto(QWidget* padre, int indice) {
    nuovoTxt(padre, indice, 0, 0, 300)->hide();
}

void AspettoTestata::aiuto(QWidget* padre, int indice, double x, double y) {
    auto* b = new QToolButton(padre);
    b->setObjectName(QStringLiteral("ComHlp_%1").arg(indice));
    b->setText(QStringLiteral("..."));
    // A click on the button leaves the focus in the field being edited, so that field doesn't get
    // a focus-out just because help was opened. The button has the same index as its field, which
    // is how a handler can find the one from the other.
    b->setFocusPolicy(Qt::NoFocus);
    Posiziona(b, x, y, 330, 300);
    comHlp.insert(indice, b);
}

QCheckBox* AspettoTestata::casella(QWidget* padre, int indice, const QString& testo, double x, double y,
                                   double larghezza) {
    auto* c = new QCheckBox(testo, padre);
    c->setObjectName(QStringLiteral("che_%1").arg(indice));
    c->setLayoutDirection(Qt::RightToLeft); // the caption stands before the box, as in the other fields
    // Adds a third, partially checked state to on and off, and the user's clicks pass through it
    // too. isChecked() is true in that state as well, so code that must tell the three apart
    // should read checkState(). A new box starts unchecked.
    c->setTristate(true);
    Posiziona(c, x, y, larghezza, 300);
    c->installEventFilter(m_filtro);
    che.insert(indice, c);
    return c;
}

QComboBox* AspettoTestata::combo(QWidget* padre, int indice, const QStringList& voci, double x, double y,
                                 double larghezza) {
    auto* c = new QComboBox(padre);
    c->setObjectName(QStringLiteral("cob_%1").arg(indice));
    // Stores the position as the entry's data, so currentData() gives a number that doesn't depend
    // on the wording.
    for (int i = 0; i < voci.size(); ++i)
        c->addItem(voci[i], i);
    // Qt selects the first entry when it is added to an empty combo. Going back to -1 leaves the
    // combo blank, so "nothing chosen yet" can be told from the first entry; currentData() is then
    // invalid.
    c->setCurrentIndex(-1);
    Posiziona(c, x, y, larghezza, 300);
    c->installEventFilter(m_filtro);
    cob.insert(indice, c);
    return c;
}

} // namespace quote_header
