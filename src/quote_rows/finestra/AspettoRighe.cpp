// The rows window's controls, laid out as designed (twips).
#include "AspettoRighe.h"

#include "EtichettaElisa.h"
#include "LarghezzaTesti.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <tuple>

#include "BarraComandi.h"
#include "ControlliRighe.h"
#include "FrameworkFinestre.h"
#include "CifreEsatte.h"
#include "Twips.h"

namespace quote_rows {

using Twips::Posiziona;
using Twips::Rosso;

namespace {

// The toolbar: the rows controller's words, then the window's own.
const VoceBarra kParole[] = {
    {"Nuovo", "(N) Nuovo", QStyle::SP_FileIcon},
    {"Salva", "(S) Salva", QStyle::SP_DialogSaveButton},
    {"Cancella", "(C) Cancella", QStyle::SP_TrashIcon},
    {"Annulla", "(A) Annulla", QStyle::SP_DialogCancelButton},
    {"Duplica", "(D) Duplica", QStyle::SP_FileDialogNewFolder},
    {"VarKey", "(R) Varia campi chiave", QStyle::SP_BrowserReload},
    {"Punta", "(P) Puntatore", QStyle::SP_DialogApplyButton},
    {"VaiA", "(V) Vai a", QStyle::SP_ArrowRight},
    {"Inizio", "(I) Inizio Archivio", QStyle::SP_MediaSkipBackward},
    {"Fine", "(F) Fine Archivio", QStyle::SP_MediaSkipForward},
    {"Aggiorna", "(G) Aggiorna", QStyle::SP_BrowserReload},
    {"Trova", "(T) Trova", QStyle::SP_FileDialogContentsView},
    {"Chiudi", "(H) Chiudi", QStyle::SP_DialogCloseButton},
    {"Menu", "(M) Menu", QStyle::SP_ComputerIcon},
    {"EsciNoSalva", "(E) Esci senza salvare", QStyle::SP_DialogDiscardButton},
    {"Copia", "(O) Copia righe", QStyle::SP_DialogOpenButton},
    {"Taglia", "(X) Taglia righe", QStyle::SP_DialogResetButton},
    {"Incolla", "(W) Incolla righe", QStyle::SP_DialogYesButton},
    {"Inserisci", "(F10) Inserisci riga", QStyle::SP_ArrowDown},
    {"Livelli", "(L) Livelli", QStyle::SP_FileDialogListView},
    {"LivelliCrea", "(K) Crea livelli", QStyle::SP_FileDialogDetailedView},
    {"LetturaDaFile", "(B) Lettura da file", QStyle::SP_DriveHDIcon},
};

const QStringList kStampaNota{QStringLiteral("No Stampa"), QStringLiteral("Solo su doc. Attuale"),
                              QStringLiteral("Anche sul doc. di Evasione"),
                              QStringLiteral("Solo sul doc. di Evasione")};

constexpr double kRiga = 315;
// The most packs a row holds, as their box shows them while typed.
const QString kColliMassimi = QStringLiteral("2147483647");
// The left edges of the article page's three columns.
constexpr double kColonnaA = 60, kColonnaB = 3960, kColonnaC = 7860;
double Y(int riga) {
    return 45 + kRiga * riga;
}

} // namespace

void AspettoRighe::Costruisci(QWidget& finestra, QObject& filtroEventi) {
    m_filtro = &filtroEventi;
    finestra.resize(Twips::InPixel(11745), Twips::InPixel(9135));
    costruisciBarra(finestra);
    costruisciFisso(finestra);

    dbgRiga = new QTableView(&finestra);
    dbgRiga->setObjectName(QStringLiteral("dbgRiga"));
    dbgRiga->verticalHeader()->setDefaultSectionSize(Twips::InPixel(255));
    Posiziona(dbgRiga, 60, 1110, 11625, 2730);

    auto* riga = new QWidget(&finestra);
    riga->setObjectName(QStringLiteral("PicDati_0"));
    Posiziona(riga, 0, 3870, 11745, 720);
    costruisciRiga(riga);

    costruisciPagine(finestra);
    costruisciTotali(finestra);
    costruisciSoloVisualizzazione(finestra);
    costruisciPannelloLivelli(finestra);
    costruisciPulsantiAiuto();
    allargaCifre();
    // the notes and the descriptive row's text run their entry and exit steps like the other fields
    for (int indice : {420, 425, 440})
        txt.value(indice)->installEventFilter(m_filtro);
    txtRiga->installEventFilter(m_filtro);

    costruisciBarraStato(finestra);

    timCtrlRig = new QTimer(&finestra);
    timCtrlRig->setObjectName(QStringLiteral("timCtrlRig"));
    timCtrlRig->setSingleShot(true);
    timCtrlRig->setInterval(1);
}

QLineEdit* AspettoRighe::Testo(int indice) const {
    return qobject_cast<QLineEdit*>(txt.value(indice));
}

QAction* AspettoRighe::Pulsante(const QString& chiave) const {
    return barra ? barra->findChild<QAction*>(chiave) : nullptr;
}

QMap<int, int> AspettoRighe::PosizioniTab(const QWidget& finestra) const {
    QMap<int, int> posizioni;
    for (auto it = txt.cbegin(); it != txt.cend(); ++it)
        posizioni.insert(it.key(), util::PosizioneTab(finestra, it.value()));
    return posizioni;
}

// The tab strip of the three pages of an article row and the pages under it.
void AspettoRighe::costruisciPagine(QWidget& finestra) {
    tasPagine = new QTabBar(&finestra);
    tasPagine->setObjectName(QStringLiteral("TasPagine"));
    tasPagine->setDrawBase(false);
    tasPagine->addTab(QString()); // index 0 stands for no page: the pages are 1 to 3
    tasPagine->setTabVisible(0, false);
    const std::tuple<const char*, const char*, const char*> linguette[] = {
        {"(&1) Principale", "Principale", "(1) - Dati Principali dell'articolo"},
        {"(&2) Descrizione", "Descrizione", "(2) - Descrizione lunga"},
        {"(&3) Riferimento destinazione", "Riferimenti", "(3) - Dati dei documenti di destinazione"}};
    for (const auto& [testo, chiave, suggerimento] : linguette) {
        const int i = tasPagine->addTab(QString::fromUtf8(testo));
        tasPagine->setTabData(i, QString::fromLatin1(chiave));
        tasPagine->setTabToolTip(i, QString::fromUtf8(suggerimento));
    }
    Posiziona(tasPagine, 60, 4620, 11625, 330);
    areaPagine = new QFrame(&finestra);
    areaPagine->setObjectName(QStringLiteral("CorniceTasPagine"));
    static_cast<QFrame*>(areaPagine)->setFrameStyle(QFrame::StyledPanel);
    Posiziona(areaPagine, 60, 4950, 11625, 3345);
    for (int p = 1; p <= 3; ++p) {
        auto* pagina = new QWidget(areaPagine);
        pagina->setObjectName(QStringLiteral("PicDati_%1").arg(p));
        pagina->setGeometry(areaPagine->rect());
        picDati.insert(p, pagina);
    }
    costruisciPrincipale(finestra, picDati.value(1));
    costruisciDescrizione(picDati.value(2));
    costruisciDestinazione(picDati.value(3));
    tasPagine->setCurrentIndex(1);
}

// The red "Solo Visualizzazione" of a read-only window, at the toolbar's right end.
void AspettoRighe::costruisciSoloVisualizzazione(QWidget& finestra) {
    QLabel* solo = new QLabel(QStringLiteral("Solo Visualizzazione"), &finestra);
    solo->setObjectName(QStringLiteral("label1_28"));
    Rosso(solo, true);
    solo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Posiziona(solo, 8700, 90, 2900, 255);
    label1.insert(28, solo);
    solo->hide();
}

// The level panel: shown by the level work over the grid.
void AspettoRighe::costruisciPannelloLivelli(QWidget& finestra) {
    picLivelli = new QFrame(&finestra);
    picLivelli->setObjectName(QStringLiteral("picLivelli"));
    static_cast<QFrame*>(picLivelli)->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Posiziona(picLivelli, 6300, 1200, 5300, 1800);
    nuovaEtichetta(picLivelli, Etichetta::Livello1, QStringLiteral("Livello 1:"), 60, 60, 1000);
    nuovoTxt(picLivelli, Campo::Livello1, 1100, 60, 1500);
    nuovaEtichetta(picLivelli, Etichetta::Livello2, QStringLiteral("Livello 2:"), 60, 420, 1000);
    nuovoTxt(picLivelli, Campo::Livello2, 1100, 420, 1500);
    nuovoLab(picLivelli, Dato::DescLivello1, 2660, 60, 2550);
    nuovoLab(picLivelli, Dato::DescLivello2, 2660, 420, 2550);
    picLivelli->hide();
    picLivelli->setAutoFillBackground(true); // it lies over the grid
    // the red "Livelli" beside an article with levels, on the row's line
    QLabel* livelli = nuovaEtichetta(Testo(Campo::Articolo)->parentWidget(), Etichetta::Livelli,
                                     QStringLiteral("Livelli"), 10800, 45, 900);
    Rosso(livelli, true);
    livelli->hide();
}

// The ".." button of each coded field, at the right end of its box: it opens the field's F2 lookup.
void AspettoRighe::costruisciPulsantiAiuto() {
    for (int indice : {20, 21, 22, 60, 80, 130, 140, 160, 165, 195}) {
        QLineEdit* box = Testo(indice);
        const QRect g = box->geometry();
        const int larghezza = Twips::InPixel(255);
        box->setGeometry(g.adjusted(0, 0, -larghezza, 0));
        auto* b = new QToolButton(box->parentWidget());
        b->setObjectName(QStringLiteral("ComHlp_%1").arg(indice));
        b->setText(QStringLiteral(".."));
        b->setFocusPolicy(Qt::NoFocus);
        b->setGeometry(g.right() + 1 - larghezza, g.y(), larghezza, g.height());
        comHlp.insert(indice, b);
    }
}

// A figure box widens over its neighbours for any figure wider than itself, typed or worked out, until the save
// refuses one too large: it never shows only the figure's end, which reads smaller. The row's total has room for
// the largest amount at all times; the price's ".." button keeps to the right end of its box.
void AspettoRighe::allargaCifre() {
    for (int i : {Campo::Quantita, Campo::Colli, Campo::PrezzoUnitario, Campo::TotaleRiga}) {
        QWidget* box = txt.value(i);
        LarghezzaTesti::Mantieni(box, box->width(), LarghezzaTesti::Modo::Testo,
                                 i == Campo::TotaleRiga ? LarghezzaTesti::CifraPiuLarga(CifreEsatte::kImporti, 2)
                                                        : QString());
        if (QWidget* pulsante = comHlp.value(i))
            LarghezzaTesti::Accompagna(box, pulsante);
    }
}

// The status bar: its panel "Messaggio" shows the hints and the reason a field is in red.
void AspettoRighe::costruisciBarraStato(QWidget& finestra) {
    auto* stato = new QStatusBar(&finestra);
    stato->setObjectName(QStringLiteral("staMessaggi"));
    stato->setSizeGripEnabled(false);
    auto* messaggio = new QLabel(stato);
    messaggio->setObjectName(QStringLiteral("Messaggio"));
    stato->addWidget(messaggio, 1);
    Posiziona(stato, 0, 8805, 11745, 330);
}

void AspettoRighe::costruisciBarra(QWidget& finestra) {
    barra = CostruisciBarraComandi(&finestra, QStringLiteral("tolCtrlRig"), kParole);
    barra->setIconSize(QSize(Twips::InPixel(300), Twips::InPixel(300)));
    Posiziona(barra, 0, 0, 11745, 420);
    // a right click on a button is left by the button to the bar, where the window's filter sees it
    barra->installEventFilter(m_filtro);
}

// The quote's header values, fixed while the rows are edited.
void AspettoRighe::costruisciFisso(QWidget& finestra) {
    picFisso = new QFrame(&finestra);
    picFisso->setObjectName(QStringLiteral("picFisso"));
    static_cast<QFrame*>(picFisso)->setFrameStyle(QFrame::StyledPanel);
    Posiziona(picFisso, 60, 435, 11625, 660);
    QWidget* p = picFisso;
    campo(p, Campo::Anno, QStringLiteral("Anno:"), 60, 30, 530, 520);
    campo(p, Campo::NumRif, QStringLiteral("Numero:"), 1170, 30, 700, 900);
    campo(p, Campo::DataRif, QStringLiteral("Data:"), 2820, 30, 450, 1050);
    campo(p, Campo::FattDocum, QStringLiteral("Tipo Doc.:"), 4380, 30, 850, 700);
    nuovoLab(p, Dato::DescFattDocum, 5940, 30, 2250);
    // the document date ends inside the strip's frame
    campo(p, Campo::NumDoc, QStringLiteral("Num. Doc.:"), 8190, 30, 980, 820);
    campo(p, Campo::DataDoc, QStringLiteral("Data:"), 10020, 30, 450, 1050);
    campo(p, Campo::Intest, QStringLiteral("Cliente:"), 60, 345, 650, 1300);
    nuovoLab(p, Dato::IntRagSoc, 2040, 345, 2400);
    nuovoLab(p, Dato::IntRagSoc2, 4470, 345, 1500);
    campo(p, Campo::RiferimClie, QStringLiteral("Rif.:"), 6000, 345, 350, 1500);
    campo(p, Campo::Listino, QStringLiteral("Listino:"), 7900, 345, 650, 500);
    campo(p, Campo::Moneta, QStringLiteral("Moneta:"), 9100, 345, 720, 600);
    campo(p, Campo::Cambio, QStringLiteral("Cambio:"), 10440, 345, 0, 1110);
    for (int i : {Campo::Anno, Campo::NumRif, Campo::DataRif, Campo::FattDocum, Campo::NumDoc, Campo::DataDoc,
                  Campo::Intest, Campo::RiferimClie, Campo::Listino, Campo::Moneta, Campo::Cambio})
        Testo(i)->setReadOnly(true);
    Testo(Campo::Cambio)->setToolTip(QStringLiteral("Cambio"));
    label1.value(Etichetta::Cambio)->hide();
    picFisso->setEnabled(false);
}

// The line of the row: counter, search mode, article and description.
void AspettoRighe::costruisciRiga(QWidget* p) {
    nuovaEtichetta(p, Etichetta::Riga, QStringLiteral("Riga:"), 60, 45, 450);
    txtRiga = new QLineEdit(p);
    txtRiga->setObjectName(QStringLiteral("txtRiga"));
    txtRiga->setReadOnly(true);
    txtRiga->setAlignment(Qt::AlignCenter);
    // room for the largest counter in the font it gets, whatever the zoom
    Posiziona(txtRiga, 510, 30, 1500, 285);
    LarghezzaTesti::Mantieni(txtRiga, 0, LarghezzaTesti::Modo::Almeno, LarghezzaTesti::kContatore);
    nascosto(p, 10);
    comTipoRic = new QPushButton(p);
    comTipoRic->setObjectName(QStringLiteral("ComTipoRic"));
    comTipoRic->setAutoDefault(false);
    comTipoRic->setFocusPolicy(Qt::NoFocus);
    // wide enough for the longer of its two captions, "Ricerca per Codice a Barre (F9)"; the article's caption
    // and box make room for it, the box still ending where it did
    Posiziona(comTipoRic, 2040, 15, 2970, 315);
    QLabel* articolo = nuovaEtichetta(p, Etichetta::Articolo, QStringLiteral("Articolo:"), 5025, 45, 810);
    articolo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    nuovoTxt(p, Campo::Articolo, 5880, 30, 1890);
    nuovoLab(p, Dato::StatoRiga, 7860, 30, 1200);
    QLabel* manuale = nuovaEtichetta(p, Etichetta::ArticoloManuale, QStringLiteral("Articolo Manuale"), 9150, 45, 1600);
    QLabel* modificata =
        nuovaEtichetta(p, Etichetta::DescrizioneModificata, QStringLiteral("Descrizione Modificata"), 9150, 360, 2500);
    Rosso(manuale, false);
    Rosso(modificata, false);
    manuale->hide();
    modificata->hide();
    QLabel* raee = nuovaEtichetta(p, Etichetta::Raee, QStringLiteral("RAEE"), 10800, 45, 700);
    Rosso(raee, false);
    raee->hide();
    nuovaEtichetta(p, Etichetta::Descrizione, QStringLiteral("Descrizione:"), 60, 375, 1040);
    nuovoTxt(p, Campo::Descrizione, 1100, 360, 7950);
    for (int i : {Campo::TipoRiga, Campo::DescrizioneModificata, Campo::StatoRiga,
                  Campo::Comando}) // the hidden boxes behind the row
        nascosto(p, i);
    auto* etichetta = new QLabel(p);
    etichetta->setObjectName(QStringLiteral("lab_15"));
    etichetta->hide();
    lab.insert(15, etichetta);
}

void AspettoRighe::costruisciPrincipale(QWidget& finestra, QWidget* p) {
    auto* art = new QWidget(p);
    art->setObjectName(QStringLiteral("PicDett_0"));
    art->setGeometry(p->rect());
    picDett.insert(0, art);
    costruisciColonneArticolo(art);
    costruisciStatoArticolo(art);
    costruisciFondoArticolo(art);
    costruisciPannelloDescrittivo(finestra);
    costruisciPannelloComando(finestra);
}

// The three columns of the article page: quantities and price, discounts and VAT, accounts and commissions.
void AspettoRighe::costruisciColonneArticolo(QWidget* art) {
    const double a = kColonnaA, b = kColonnaB, c = kColonnaC;
    const std::tuple<int, const char*, double, int> colonnaA[] = {
        {30, "Quantità:", a, 0},     {40, "Colli:", a, 1},           {140, "U.M.:", a, 2},
        {150, "Fatt. Conv.:", a, 3}, {60, "Prezzo Unitario:", a, 4}, {70, "Totale Riga:", a, 5}};
    const std::tuple<int, const char*, double, int> colonnaB[] = {
        {80, "Sconto Totale:", b, 0},    {90, "Sconto Tabella:", b, 1},   {100, "Sconto Cliente:", b, 2},
        {110, "Sconto Articolo:", b, 3}, {120, "Sconto Quantità:", b, 4}, {130, "Codice Iva:", b, 5}};
    // the revenue account's description has the row under the code (1) to itself
    const std::tuple<int, const char*, double, int> colonnaC[] = {{160, "Conto Ricavo:", c, 0},
                                                                  {165, "Centro di Costo:", c, 2},
                                                                  {180, "% Prov. Agente:", c, 3},
                                                                  {190, "% Prov. 2° Agente:", c, 4},
                                                                  {230, "Data Consegna:", c, 5}};
    for (const auto* colonna : {colonnaA, colonnaB})
        for (int k = 0; k < 6; ++k) {
            const auto& [indice, testo, x, r] = colonna[k];
            campo(art, indice, QString::fromUtf8(testo), x, Y(r), 1500, 2100);
        }
    // the packs, with room for as many as their column holds, and beside them the article's pieces per pack they
    // are worked out from, which take the air up to the next column
    Posiziona(label1.value(Etichetta::Colli), a, Y(1) + 15, 550, 255);
    auto* colli = qobject_cast<QLineEdit*>(txt.value(Campo::Colli));
    const double larghezzaColli = qMax(850.0, Twips::DaPixel(LarghezzaTesti::Casella(*colli, kColliMassimi)));
    Posiziona(colli, a + 600, Y(1), larghezzaColli, 285);
    const double xPezzi = a + 600 + larghezzaColli + 30;
    QLabel* pezzi = nuovaEtichetta(art, Etichetta::PezziConf, QStringLiteral("Pezzi x Conf.:"), xPezzi, Y(1) + 15, 0);
    const double larghezzaPezzi = Twips::DaPixel(pezzi->fontMetrics().horizontalAdvance(pezzi->text()) + 2);
    Posiziona(pezzi, xPezzi, Y(1) + 15, larghezzaPezzi, 255);
    nuovoLab(art, Dato::PezziConf, xPezzi + larghezzaPezzi + 30, Y(1), 770);
    for (const auto& [indice, testo, x, r] : colonnaC)
        campo(art, indice, QString::fromUtf8(testo), x, Y(r), 1650, 1950);
    // beside its code, each decoded field shows its description; the total discount its single percentage. The
    // VAT and the revenue account, whose descriptions are long, show theirs whole on the row under the code.
    const std::tuple<int, double, int, double> descrizioni[] = {
        {140, a, 2, 800}, {80, b, 0, 1300}, {130, b, 5, 800}, {160, c, 0, 1300}, {165, c, 2, 800}};
    for (const auto& [indice, x, r, larghezzaCodice] : descrizioni) {
        const double inizio = x + (indice >= Campo::ContoRicavo ? 1650 : 1500);
        const double totale = indice >= Campo::ContoRicavo ? 1950 : 2100;
        Posiziona(txt.value(indice), inizio, Y(r), larghezzaCodice, 285);
        if (indice == Campo::Iva || indice == Campo::ContoRicavo)
            nuovoLab(art, indice, x, Y(r + 1), 3600, true);
        else
            nuovoLab(art, indice, inizio + larghezzaCodice + 30, Y(r), totale - larghezzaCodice - 30, true);
    }
}

// Stock, quantity delivered, gift, the discount, promotion and withholding flags, and the hidden boxes among them.
void AspettoRighe::costruisciStatoArticolo(QWidget* art) {
    const double a = kColonnaA, b = kColonnaB, c = kColonnaC;
    auto* negativa =
        nuovaEtichetta(art, Etichetta::GiacenzaNegativa, QStringLiteral("Giacenza negativa"), b, Y(9) + 15, 1650);
    Rosso(negativa, true);
    negativa->hide();
    // the article's availability and stock, on the row the custom descriptions share when captioned
    nuovaEtichetta(art, Etichetta::Disponibilita, QStringLiteral("Disponib.:"), a + 5760, Y(9) + 15, 900);
    nuovoLab(art, Dato::Disponibilita, a + 6690, Y(9), 1800, true);
    nuovaEtichetta(art, Etichetta::Giacenza, QStringLiteral("Giacenza:"), a + 8640, Y(9) + 15, 900);
    nuovoLab(art, Dato::Giacenza, a + 9570, Y(9), 1800, true);
    nuovaEtichetta(art, Etichetta::QtaEvasa, QStringLiteral("Qta Evasa:"), c, Y(6) + 15, 1650);
    nuovoLab(art, Dato::QtaEvasa, c + 1650, Y(6), 1950);
    nuovaEtichetta(art, Etichetta::Omaggio, QStringLiteral("Omaggio"), c, Y(7) + 15, 1650);
    combo(art, Campo::Omaggio, {QStringLiteral("N-No"), QStringLiteral("S-Omaggio"), QStringLiteral("I-Add.solo Iva")},
          c + 1650, Y(7), 1950);
    casella(art, Campo::SoggScontoPag, QStringLiteral("Sogg. Sconto Pagamento:"), a, Y(6), 3600);
    casella(art, Campo::Promozione, QStringLiteral("Promozione"), b, Y(7), 1700)
        ->setEnabled(false); // set by the price lookup
    casella(art, Campo::SoggRitAcc, QStringLiteral("Sogg. Rit. Acconto"), b + 1740, Y(7), 1980);
    for (int i : {Campo::SoggScontoPag, Campo::Omaggio, Campo::Promozione, Campo::SoggRitAcc})
        nascosto(art, i);
}

// The page's foot: used goods, accrual dates, the row-type buttons, the custom descriptions, the focus traps.
void AspettoRighe::costruisciFondoArticolo(QWidget* art) {
    const double a = kColonnaA, b = kColonnaB, c = kColonnaC;
    // used goods, shown only under the margin scheme
    picBeneUsato = new QWidget(art);
    picBeneUsato->setObjectName(QStringLiteral("PicBeneUsato"));
    Posiziona(picBeneUsato, a, Y(7), 3600, 300);
    Posiziona(picBeneUsato, a, Y(7), 3840, 300);
    campo(picBeneUsato, Campo::BeneUsato, QStringLiteral("Bene Usato:"), 0, 0, 1100, 1255);
    nuovoLab(picBeneUsato, Dato::DescBeneUsato, 2400, 0, 1440);
    picBeneUsato->hide();
    comCompetenza = new QPushButton(QStringLiteral("Date competenza"), art);
    comCompetenza->setObjectName(QStringLiteral("com_117"));
    comCompetenza->setAutoDefault(false);
    Posiziona(comCompetenza, c + 1650, Y(8), 1950, 300);
    tipoRiga(art, 0, QStringLiteral("Riga Descrittiva (F8)"), b, Y(8));
    tipoRiga(art, 2, QStringLiteral("Riga Comando (F6)"), b + 2700, Y(8));
    for (int i : {Campo::DataCompDa, Campo::DataCompA, Campo::CompGiornMens, Campo::RigLivRaee})
        nascosto(art, i);
    // the four custom descriptions, shown when the user gave them a caption
    const int pers[] = {250, 260, 265, 267};
    for (int k = 0; k < 4; ++k) {
        campo(art, pers[k], QString(), a + k * 2880, Y(9), 1000, 1800);
        label1.value(pers[k])->hide();
        txt.value(pers[k])->hide();
    }
    for (int i : {Dato::ValLire, Dato::ValEuro, Dato::AnnoRifProv, Dato::NumRifProv, Dato::RigaRifProv,
                  Dato::FattDocumentoProv}) {
        auto* l = nuovoLab(art, i, 0, 0, 10);
        l->hide();
    }
    // the focus traps above the page's visible top: tabbing into one moves to the previous or next row
    for (int k = 0; k < 2; ++k) {
        auto* trappola = new QLineEdit(art);
        trappola->setObjectName(QStringLiteral("TextSpost_%1").arg(k));
        trappola->setFrame(false);
        Posiziona(trappola, 60 + k * 90, -300, 75, 195);
        trappola->installEventFilter(m_filtro);
        textSpost.insert(k, trappola);
    }
}

// The descriptive row: like the command row's, its panel stands in the place of the tab strip and the article
// pages (SistemaPannelliTipo), which do not apply to it.
void AspettoRighe::costruisciPannelloDescrittivo(QWidget& finestra) {
    const double a = kColonnaA, b = kColonnaB;
    auto* des = new QWidget(&finestra);
    des->setObjectName(QStringLiteral("PicDett_1"));
    picDett.insert(1, des);
    picDati.insert(4, des);
    nuovaEtichetta(des, Etichetta::RigaDescrittiva, QStringLiteral("Riga Descrittiva:"), a, Y(0), 2000);
    nuovaEtichetta(des, Etichetta::StampaRigaDes, QStringLiteral("Dove viene stampata:"), b, Y(0), 1900);
    combo(des, Campo::StampaRigaDes, kStampaNota, b + 1900, Y(0), 2700);
    auto* testo = new QPlainTextEdit(des);
    testo->setObjectName(QStringLiteral("txt_425"));
    Posiziona(testo, a, Y(1), 11400, 2100);
    txt.insert(425, testo);
    tipoRiga(des, 1, QStringLiteral("Riga di Articolo (F8)"), a, Y(8));
    tipoRiga(des, 5, QStringLiteral("Riga Comando (F6)"), a + 2700, Y(8));
    des->hide();
}

// The command row's panel.
void AspettoRighe::costruisciPannelloComando(QWidget& finestra) {
    const double a = kColonnaA;
    auto* com = new QWidget(&finestra);
    com->setObjectName(QStringLiteral("PicDett_2"));
    picDett.insert(2, com);
    picDati.insert(6, com);
    nuovaEtichetta(com, Etichetta::RigaComando, QStringLiteral("Riga di Comando:"), a, Y(0), 2000);
    nuovaEtichetta(com, Etichetta::Comando, QStringLiteral("Comando:"), a, Y(1) + 15, 1200);
    combo(com, Campo::Comando,
          {QStringLiteral("TD Stampa Testata Dettaglio"), QStringLiteral("PA Salta Pagina"),
           QStringLiteral("SR Salta n Righe"), QStringLiteral("NS Non Stampa il Totale Finale"),
           QStringLiteral("TT Stampa il Totale Parziale"),
           QStringLiteral("PT Stampa il Totale Parziale e Salta Pagina"),
           QStringLiteral("TZ Stampa / Azzera il Totale Parziale"),
           QStringLiteral("PZ Stampa / Azzera il Totale Parziale e Salta Pagina"),
           QStringLiteral("SS Stampa Sottosezione"), QStringLiteral("AZ Azzera il Totale Parziale")},
          a + 1200, Y(1), 5400);
    campo(com, Campo::ParametroComando, QStringLiteral("Parametro:"), a, Y(2), 1200, 2400);
    nuovaEtichetta(com, Etichetta::TipoSottosezione, QStringLiteral("Tipo Sottosezine:"), a, Y(2) + 15, 1700);
    QComboBox* sottosezioni = combo(com, Campo::TipoSottosezione, {}, a + 1700, Y(2), 2400);
    const std::pair<const char*, int> kSottosezioni[] = {{"Tutti", 0},
                                                         {"Data Consegna", 30},
                                                         {"Modalità di pagamento", 31},
                                                         {"Data Consegna", 32},
                                                         {"Durata validità offerta", 33},
                                                         {"Resa", 34},
                                                         {"Consegna a mezzo", 35},
                                                         {"Dicitura prezzi ivati", 36}};
    for (const auto& [testo, numero] : kSottosezioni)
        sottosezioni->addItem(QString::fromUtf8(testo), numero);
    for (int k = 1; k <= 10; ++k)
        sottosezioni->addItem(QStringLiteral("Libero %1").arg(k), 39 + k);
    sottosezioni->setCurrentIndex(-1);
    label1.value(Etichetta::TipoSottosezione)->hide();
    sottosezioni->hide();
    tipoRiga(com, 4, QStringLiteral("Riga di Articolo (F8)"), a, Y(4));
    tipoRiga(com, 3, QStringLiteral("Riga Descrittiva (F6)"), a + 2700, Y(4));
    com->hide();
}

void AspettoRighe::costruisciDescrizione(QWidget* p) {
    nuovaEtichetta(p, Etichetta::DoveStampoDesLung, QStringLiteral("Dove Stampo Descrizione Lunga:"), 60, Y(0) + 15,
                   2800);
    combo(p, Campo::DoveStampoDesLung, {QStringLiteral("No"), QStringLiteral("Sopra"), QStringLiteral("Sotto")}, 2880,
          Y(0), 1500);
    nuovaEtichetta(p, Etichetta::NotaSopraStamp, QStringLiteral("Nota Sopra:"), 60, Y(1) + 15, 1200);
    combo(p, Campo::NotaSopraStamp, kStampaNota, 1320, Y(1), 3000);
    auto* sopra = new QPlainTextEdit(p);
    sopra->setObjectName(QStringLiteral("txt_420"));
    Posiziona(sopra, 60, Y(2), 11460, 900); // ends above "Nota Sotto"
    txt.insert(420, sopra);
    nuovaEtichetta(p, Etichetta::NotaSottoStamp, QStringLiteral("Nota Sotto:"), 60, Y(5) + 30, 1200);
    combo(p, Campo::NotaSottoStamp, kStampaNota, 1320, Y(5) + 15, 3000);
    auto* sotto = new QPlainTextEdit(p);
    sotto->setObjectName(QStringLiteral("txt_440"));
    Posiziona(sotto, 60, Y(6) + 15, 11460, 1300);
    txt.insert(440, sotto);
    for (int i : {Campo::DoveStampoDesLung, Campo::NotaSopraStamp, Campo::NotaSottoStamp})
        nascosto(p, i);
    p->hide();
}

void AspettoRighe::costruisciDestinazione(QWidget* p) {
    dbgDestin = new QTableView(p);
    dbgDestin->setObjectName(QStringLiteral("dbgDestin"));
    dbgDestin->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Posiziona(dbgDestin, 60, 60, 11460, 3165);
    dbgDestin->hide();
    auto* nessuno = new QLabel(QStringLiteral("Non ci sono documenti di destinazione"), p);
    nessuno->setObjectName(QStringLiteral("labDest"));
    nessuno->setAlignment(Qt::AlignCenter);
    // red bold text in a single border, as the page shows it
    Rosso(nessuno, true);
    nessuno->setFrameStyle(QFrame::Box | QFrame::Plain);
    Posiziona(nessuno, 60, 1200, 11460, 300);
    p->hide();
}

// The totals' strip under the grid. Each caption is as wide as its text and each total as wide as the widest figure
// it may show (the goods up to the integer digits kept exact, and their value in Lire, which has four digits more);
// the room left goes between them.
void AspettoRighe::costruisciTotali(QWidget& finestra) {
    picTotPrz = new QFrame(&finestra);
    picTotPrz->setObjectName(QStringLiteral("picTotPrz"));
    static_cast<QFrame*>(picTotPrz)->setFrameStyle(QFrame::StyledPanel);
    Posiziona(picTotPrz, 60, 8355, 11625, 420);
    QWidget* p = picTotPrz;
    QLabel* ivati = nuovaEtichetta(p, Etichetta::PrezziIvati, QStringLiteral("Prezzi Ivati"), 0, 75, 0);
    Rosso(ivati, false);
    ivati->hide();
    const QFontMetrics metrica(p->font());
    const auto testo = [&metrica](const QString& t) { return Twips::DaPixel(metrica.horizontalAdvance(t)); };
    // room for the frame and a little air beside each figure
    const double margine = Twips::DaPixel(metrica.averageCharWidth());
    const double merce = testo(LarghezzaTesti::CifraPiuLarga(CifreEsatte::kImporti, 2)) + margine;
    const double valuta = qMax(merce, testo(LarghezzaTesti::CifraPiuLarga(CifreEsatte::kImporti + 4, 0)) + margine);
    const double etichettaValuta =
        qMax(testo(QStringLiteral("Totale in Euro:")), testo(QStringLiteral("Totale in Lire:")));
    struct Voce {
        QWidget* controllo;
        double larghezza;
    };
    const Voce voci[] = {
        {nuovaEtichetta(p, Etichetta::TotaleQta, QStringLiteral("Totale Quantità:"), 0, 75, 0),
         testo(QStringLiteral("Totale Quantità:"))},
        {nuovoLab(p, Dato::TotaleQta, 0, 60, 0), 1500},
        {nuovaEtichetta(p, Etichetta::TotaleMerce, QStringLiteral("Totale Merce:"), 0, 75, 0),
         testo(QStringLiteral("Totale Merce:"))},
        {nuovoLab(p, Dato::TotaleMerce, 0, 60, 0), merce},
        {nuovaEtichetta(p, Etichetta::TotaleEuro, QStringLiteral("Totale in Euro:"), 0, 75, 0), etichettaValuta},
        {nuovoLab(p, Dato::TotaleEuro, 0, 60, 0), valuta},
        {ivati, testo(ivati->text())},
    };
    // a caption stands close to its figure; the room left parts the three pairs and the notice
    constexpr double kDopoDidascalia = 60;
    double libero = 11625 - 2 * 60 - 3 * kDopoDidascalia;
    for (const Voce& v : voci)
        libero -= v.larghezza;
    const double traCoppie = qMax(0.0, libero / 3);
    double x = 60;
    for (const Voce& v : voci) {
        const bool figura = dynamic_cast<EtichettaElisa*>(v.controllo) != nullptr;
        Posiziona(v.controllo, x, figura ? 60 : 75, v.larghezza, figura ? 285 : 255);
        x += v.larghezza + (figura ? traCoppie : kDopoDidascalia);
    }
    for (int i : {Dato::TotaleQta, Dato::TotaleMerce, Dato::TotaleEuro})
        lab.value(i)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

QLineEdit* AspettoRighe::nuovoTxt(QWidget* padre, int indice, double x, double y, double larghezza, double altezza) {
    auto* t = new QLineEdit(padre);
    t->setObjectName(QStringLiteral("txt_%1").arg(indice));
    Posiziona(t, x, y, larghezza, altezza);
    t->installEventFilter(m_filtro);
    txt.insert(indice, t);
    return t;
}

QLabel* AspettoRighe::nuovaEtichetta(QWidget* padre, int indice, const QString& testo, double x, double y,
                                     double larghezza) {
    auto* l = new QLabel(testo, padre);
    l->setObjectName(QStringLiteral("label1_%1").arg(indice));
    Posiziona(l, x, y, larghezza, 255);
    label1.insert(indice, l);
    return l;
}

QLabel* AspettoRighe::nuovoLab(QWidget* padre, int indice, double x, double y, double larghezza, bool riquadro) {
    // a decoded description longer than its box shows cut with "…", whole in its tooltip
    auto* l = new EtichettaElisa(padre);
    l->setObjectName(QStringLiteral("lab_%1").arg(indice));
    if (riquadro)
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Posiziona(l, x, y, larghezza, 285);
    lab.insert(indice, l);
    return l;
}

QLineEdit* AspettoRighe::campo(QWidget* padre, int indice, const QString& testo, double x, double y,
                               double larghezzaEtichetta, double larghezza) {
    nuovaEtichetta(padre, indice, testo, x, y + 15, larghezzaEtichetta);
    return nuovoTxt(padre, indice, x + larghezzaEtichetta, y, larghezza);
}

void AspettoRighe::nascosto(QWidget* padre, int indice) {
    QLineEdit* t = nuovoTxt(padre, indice, 0, 0, 10);
    t->hide();
}

QComboBox* AspettoRighe::combo(QWidget* padre, int indice, const QStringList& voci, double x, double y,
                               double larghezza) {
    auto* c = new QComboBox(padre);
    c->setObjectName(QStringLiteral("cob_%1").arg(indice));
    for (int i = 0; i < voci.size(); ++i)
        c->addItem(voci.at(i), i);
    c->setCurrentIndex(-1);
    Posiziona(c, x, y, larghezza, 300);
    c->installEventFilter(m_filtro);
    cob.insert(indice, c);
    return c;
}

QPushButton* AspettoRighe::tipoRiga(QWidget* padre, int indice, const QString& testo, double x, double y) {
    auto* b = new QPushButton(testo, padre);
    b->setObjectName(QStringLiteral("ComTipoRiga_%1").arg(indice));
    b->setAutoDefault(false);
    Posiziona(b, x, y, 2600, 300);
    comTipoRiga.insert(indice, b);
    return b;
}

QCheckBox* AspettoRighe::casella(QWidget* padre, int indice, const QString& testo, double x, double y,
                                 double larghezza) {
    auto* c = new QCheckBox(testo, padre);
    c->setObjectName(QStringLiteral("che_%1").arg(indice));
    c->setLayoutDirection(Qt::RightToLeft);
    Posiziona(c, x, y, larghezza, 285);
    che.insert(indice, c);
    return c;
}

} // namespace quote_rows
