/*
 * Lets the user edit one print's options in place through a window kept from one opening to the
 * next. The constructor builds the frames, hooks the event filter on all children and runs
 * Form_Load, which fills the printer grids and decides which boxes are offered. At each opening
 * RegistraSceltaStampa's function points ogOpzSta at the caller's options, VisDecodOk copies them
 * into the controls and Form_Activate sets the PDF and e-mail boxes. User actions write straight
 * back into the options, so there is no cancel; reject only checks that they are consistent before
 * closing.
 */
#include "FrmSceltaStam.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "ContestoProgramma.h"
#include "Aiuto.h"
#include "ControlliCampo.h"
#include "CorvaneUtilStampe.h"
#include "Dialoghi.h"
#include "ErroreEsecuzione.h"
#include "EtichettaElisa.h"
#include "FinestreStampa.h"
#include "FrmCtrlEleStampa.h"
#include "LoginEmail.h"
#include "OpzioniStampa.h"
#include "ParPdfEmail.h"
#include "ParametriMenu.h"
#include "Twips.h"
#include "UtilFinestre.h"
#include "UtilGenerali.h"
#include "Zoom.h"

namespace printing {

namespace {

QLabel* Etichetta(const QString& testo, QWidget* padre, const QRect& posizione) {
    auto* l = new QLabel(testo, padre);
    l->setGeometry(posizione);
    return l;
}

// A file's path in a sunken box: too long for it, it shows its start and its file name, and whole as tooltip.
QLabel* EtichettaPercorso(const QString& nome, QWidget* padre, const QRect& posizione) {
    auto* l = new EtichettaElisa(padre);
    l->ImpostaElisione(Qt::ElideMiddle);
    l->setObjectName(nome);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setGeometry(posizione);
    return l;
}

// The printers grid and the ports grid: "N.", "Nome", "Porta", a fixed header, resizable columns, widths from
// the window's font ("9999" and runs of "M").
void PreparaGriglia(QTableWidget& griglia, int emmeNome, int emmePorta) {
    griglia.setColumnCount(3);
    griglia.setHorizontalHeaderLabels({QStringLiteral("N."), QStringLiteral("Nome"), QStringLiteral("Porta")});
    griglia.verticalHeader()->hide();
    griglia.horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    griglia.setSelectionBehavior(QAbstractItemView::SelectRows);
    griglia.setSelectionMode(QAbstractItemView::SingleSelection);
    griglia.setEditTriggers(QAbstractItemView::NoEditTriggers);
    const QFontMetrics fm(griglia.font());
    griglia.setColumnWidth(0, fm.horizontalAdvance(QStringLiteral("9999")));
    griglia.setColumnWidth(1, fm.horizontalAdvance(QString(emmeNome, QLatin1Char('M'))));
    griglia.setColumnWidth(2, fm.horizontalAdvance(QString(emmePorta, QLatin1Char('M'))));
    // The name takes what the number and the port leave, so the port is always in sight.
    griglia.horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
}

// The grid owns its items, and setItem deletes the one it replaces, so the function can run again
// on a filled grid. Numbers start at 0 and equal the row index; a name without a matching port
// gets a blank cell.
void RiempiGriglia(QTableWidget& griglia, const QStringList& nomi, const QStringList& porte) {
    griglia.setRowCount(static_cast<int>(nomi.size()));
    for (int i = 0; i < nomi.size(); ++i) {
        griglia.setItem(i, 0, new QTableWidgetItem(QString::number(i)));
        griglia.setItem(i, 1, new QTableWidgetItem(nomi.at(i)));
        griglia.setItem(i, 2, new QTableWidgetItem(i < porte.size() ? porte.at(i) : QString()));
    }
}

// The PDF and e-mail parameters the window's boxes depend on ("S" or "N").
QString ParPdfEmail(const QString& nome) {
    // Trimming and upper case let the callers compare with a plain "S": a stored " s " counts as
    // yes.
    return LeggiParPdfEmail(nome).toString().trimmed().toUpper();
}

} // namespace

// Page 0 stands for no limit and is shown as an empty field; 12 becomes "12".
QString TestoPagina(int pagina) {
    return pagina == 0 ? QString() : QString::number(pagina);
}

FrmSceltaStam::FrmSceltaStam(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmSceltaStam"));
    setWindowTitle(QStringLiteral("Scelta della modalità di stampa"));
    resize(Twips::InPixel(11400), Twips::InPixel(7200));

    LabStaAttuale = new QLabel(this);
    LabStaAttuale->setObjectName(QStringLiteral("LabStaAttuale"));
    LabStaAttuale->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    LabStaAttuale->setGeometry(Twips::Rettangolo(120, 60, 11160, 375));

    // The position in FraOpz is the destination number, shared with OptStampaSu and oiStaVid. The
    // four frames occupy the same rectangle, so they are meant to be seen one at a time.
    for (int i = 0; i < 4; ++i) {
        auto* f = new QGroupBox(this);
        f->setObjectName(QStringLiteral("FraOpz_%1").arg(i));
        f->setGeometry(Twips::Rettangolo(2880, 540, 8400, 6060));
        FraOpz << f;
    }
    FraOpz[OpzioniStampa::Stampante]->setTitle(QStringLiteral("Scelta della stampante:"));
    FraOpz[OpzioniStampa::Video]->setTitle(QStringLiteral("Opzioni di Visualizzazione:"));
    FraOpz[OpzioniStampa::File]->setTitle(QStringLiteral("Opzioni del file:"));
    FraOpz[OpzioniStampa::Fissa]->setTitle(QStringLiteral("Opzioni per la stampa / file a lunghezza fissa:"));

    // The order of these calls matters: each of the last four appends one button to ComOpz, giving
    // indexes 0 to 3, and CostruisciFissa connects all four by index. Swapping two calls would
    // attach a button to another area's action.
    CostruisciSinistra();
    CostruisciStampante();
    CostruisciVideo();
    CostruisciFile();
    CostruisciFissa();
    // The two panels are made before the loops below, which reach only the children that exist by
    // then.
    PicSalPar = new PannelloOpzioniSalvate(*this, this);
    CostruisciPannelloEmail();

    // Enter moves the focus and Esc does nothing: no button may take them as the dialog's default.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    // The window sees every key first.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    // Loading comes last because it fills grids and boxes that the building methods have just
    // created.
    Form_Load();
}

void FrmSceltaStam::CostruisciSinistra() {
    Fra0 = new QGroupBox(QStringLiteral("Stampa su: "), this);
    Fra0->setObjectName(QStringLiteral("Fra_0"));
    Fra0->setGeometry(Twips::Rettangolo(120, 540, 2640, 1935));
    const QStringList voci = {QStringLiteral("&Stampante"), QStringLiteral("&Video"), QStringLiteral("&File"),
                              QStringLiteral("File/stam. a &lung. fissa")};
    for (int i = 0; i < 4; ++i) {
        auto* o = new QRadioButton(voci.at(i), Fra0);
        o->setObjectName(QStringLiteral("OptStampaSu_%1").arg(i));
        o->setGeometry(Twips::Rettangolo(90, 300 + i * 390, 2520, 315));
        // The signal is clicked, which setChecked does not raise. Selecting a destination in code
        // therefore does not run the handler, and VisDecodOk calls it explicitly.
        connect(o, &QRadioButton::clicked, this, [this, i] { OptStampaSu_Click(i); });
        OptStampaSu << o;
    }

    CheNumPag = new QCheckBox(QStringLiteral("Mess.Numero pagine"), this);
    CheNumPag->setObjectName(QStringLiteral("CheNumPag"));
    CheNumPag->setGeometry(Twips::Rettangolo(120, 2580, 2640, 315));
    // Only a user's click writes to the options, so showing the saved value with setChecked does
    // not write it back. Before the first opening there are no options and the click is dropped.
    connect(CheNumPag, &QCheckBox::clicked, this, [this](bool spuntata) {
        if (ogOpzSta)
            ogOpzSta->ovScriviPar(QStringLiteral("MostraNumPag"), spuntata);
    });

    Etichetta(QStringLiteral("Stampanti disponibili"), this, Twips::Rettangolo(120, 3000, 1980, 285));
    labTotStamp = Etichetta(QString(), this, Twips::Rettangolo(2160, 3000, 600, 285));
    labTotStamp->setObjectName(QStringLiteral("labTotStamp"));

    auto bottone = [this](const QString& testo, const QString& nome, int alto) {
        auto* b = new QPushButton(testo, this);
        b->setObjectName(nome);
        b->setGeometry(Twips::Rettangolo(120, alto, 2640, 435));
        return b;
    };
    ComChiudi = bottone(QStringLiteral("&Chiudi"), QStringLiteral("ComChiudi"), 3480);
    ComSalOpz = bottone(QStringLiteral("Salva op&zioni stampa"), QStringLiteral("ComSalOpz"), 4020);
    ComCancOpz = bottone(QStringLiteral("Canc. op&zioni stampa"), QStringLiteral("ComCancOpz"), 4560);
    ComUsaDef = bottone(QStringLiteral("Stampante predefinita"), QStringLiteral("ComUsaDef"), 5100);
    connect(ComChiudi, &QPushButton::clicked, this, &QWidget::close);
    connect(ComSalOpz, &QPushButton::clicked, this, &FrmSceltaStam::ComSalOpz_Click);
    connect(ComCancOpz, &QPushButton::clicked, this, &FrmSceltaStam::ComCancOpz_Click);
    connect(ComUsaDef, &QPushButton::clicked, this, &FrmSceltaStam::ComUsaDef_Click);
}

void FrmSceltaStam::CostruisciStampante() {
    QGroupBox* f = FraOpz[OpzioniStampa::Stampante];
    GriPri = new QTableWidget(f);
    GriPri->setObjectName(QStringLiteral("GriPri"));
    GriPri->setGeometry(Twips::Rettangolo(120, 300, 8160, 2100));
    // A click on any column counts as choosing that row's printer.
    connect(GriPri, &QTableWidget::cellClicked, this, [this] { SceltaStampante(false); });

    // bin and paper on lines of their own: a driver's names are long
    Etichetta(QStringLiteral("Cassetto:"), f, Twips::Rettangolo(120, 2550, 1020, 285));
    cboCassetti = new QComboBox(f);
    cboCassetti->setObjectName(QStringLiteral("cboCassetti"));
    cboCassetti->setGeometry(Twips::Rettangolo(1200, 2505, 7080, 345));
    // The activated signal comes only from the user's choice, so filling the list or setting its
    // current entry in code does not run the handler. The paper list below relies on the same
    // rule.
    connect(cboCassetti, &QComboBox::activated, this, &FrmSceltaStam::cboCassetti_Click);
    Etichetta(QStringLiteral("Tipo carta:"), f, Twips::Rettangolo(120, 2955, 1020, 285));
    cboTipoCarta = new QComboBox(f);
    cboTipoCarta->setObjectName(QStringLiteral("cboTipoCarta"));
    cboTipoCarta->setGeometry(Twips::Rettangolo(1200, 2910, 7080, 345));
    connect(cboTipoCarta, &QComboBox::activated, this, &FrmSceltaStam::cboTipoCarta_Click);

    Etichetta(QStringLiteral("Stampa Pagine da:"), f, Twips::Rettangolo(120, 3390, 1800, 285));
    Etichetta(QStringLiteral("a:"), f, Twips::Rettangolo(3060, 3390, 300, 285));
    CheForzaVert = new QCheckBox(
        QStringLiteral("Forza la stampa in verticale (Da utilizzarsi solo in caso di foglio più grande  dell' A4)"), f);
    CheForzaVert->setObjectName(QStringLiteral("CheForzaVert"));
    CheForzaVert->setGeometry(Twips::Rettangolo(60, 3840, 8280, 315));
    connect(CheForzaVert, &QCheckBox::clicked, this, [this](bool spuntata) {
        if (!ogOpzSta)
            return;
        // The options keep this flag as -1 for yes and 0 for no; VisDecodOk compares with -1 when
        // it shows the box, so a plain 1 would come back unchecked.
        ogOpzSta->ImpostaForzaVerticale(spuntata ? -1 : 0);
        VisStaAttuale();
    });
    ChePdfAutom = new QCheckBox(QStringLiteral("Nome file Pdf autom."), f);
    ChePdfAutom->setObjectName(QStringLiteral("ChePdfAutom"));
    ChePdfAutom->setGeometry(Twips::Rettangolo(120, 4260, 2700, 315));
    CheInviaEmail = new QCheckBox(QStringLiteral("Invia per Email"), f);
    CheInviaEmail->setObjectName(QStringLiteral("CheInviaEmail"));
    CheInviaEmail->setGeometry(Twips::Rettangolo(3000, 4260, 2400, 315));
    // Toggled, not clicked: the printer choice's "Stampante predefinita" unchecks the box in code and leaves
    // the rest to this handler; code that must not trigger it sets mbImpostaDaCodice.
    connect(ChePdfAutom, &QCheckBox::toggled, this, &FrmSceltaStam::ChePdfAutom_Click);
    connect(CheInviaEmail, &QCheckBox::toggled, this, &FrmSceltaStam::CheInviaEmail_Click);

    ComPaperSize = new QPushButton(QStringLiteral("PaperSize"), f);
    ComPaperSize->setObjectName(QStringLiteral("ComPaperSize"));
    ComPaperSize->setGeometry(Twips::Rettangolo(120, 4800, 1500, 435));
    ComPaperSize->hide();
    connect(ComPaperSize, &QPushButton::clicked, this, [this] { GetPaperList(false); });
    // Although hidden, this button has to exist: it takes index 0 in ComOpz, so that the visible
    // buttons of the other areas land on 1, 2 and 3.
    auto* opzioni = new QPushButton(QStringLiteral("Opzioni"), f);
    opzioni->setObjectName(QStringLiteral("ComOpz_0"));
    opzioni->setGeometry(Twips::Rettangolo(1740, 4800, 1500, 435));
    opzioni->hide();
    ComOpz << opzioni;
}

void FrmSceltaStam::CostruisciVideo() {
    QGroupBox* f = FraOpz[OpzioniStampa::Video];
    Etichetta(QStringLiteral("Fattore di visualizzazione:"), f, Twips::Rettangolo(120, 420, 2640, 285));
    labFatt = Etichetta(QString(), f, Twips::Rettangolo(2820, 390, 900, 315));
    labFatt->setObjectName(QStringLiteral("labFatt"));
    labFatt->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Etichetta(QStringLiteral("Memorizza pagine:"), f, Twips::Rettangolo(120, 840, 2640, 285));
    LabMemVid = Etichetta(QString(), f, Twips::Rettangolo(2820, 810, 900, 315));
    LabMemVid->setObjectName(QStringLiteral("LabMemVid"));
    LabMemVid->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* cambia = new QPushButton(QStringLiteral("Cambia"), f);
    cambia->setObjectName(QStringLiteral("ComOpz_1"));
    cambia->setGeometry(Twips::Rettangolo(3960, 570, 1320, 435));
    ComOpz << cambia;
    Etichetta(QStringLiteral("Stampa Pagine da:"), f, Twips::Rettangolo(120, 1440, 1800, 285));
    Etichetta(QStringLiteral("a:"), f, Twips::Rettangolo(3060, 1440, 300, 285));

    // The page fields of the printer area and of the screen area.
    const QList<std::pair<int, QRect>> pagine = {
        {CampoSceltaStam::PaginaDaStampante, Twips::Rettangolo(1980, 3360, 840, 345)},
        {CampoSceltaStam::PaginaAStampante, Twips::Rettangolo(3420, 3360, 840, 345)},
        {CampoSceltaStam::PaginaDaVideo, Twips::Rettangolo(1980, 1410, 840, 345)},
        {CampoSceltaStam::PaginaAVideo, Twips::Rettangolo(3420, 1410, 840, 345)}};
    for (const auto& [indice, posizione] : pagine) {
        auto* t = new QLineEdit(
            FraOpz[indice < CampoSceltaStam::PaginaDaVideo ? OpzioniStampa::Stampante : OpzioniStampa::Video]);
        t->setObjectName(QStringLiteral("txt_%1").arg(indice));
        t->setGeometry(posizione);
        t->setAlignment(Qt::AlignRight);
        // The field code is the map key; eventFilter finds the field by its widget and passes this
        // key to the focus handlers.
        txt.insert(indice, t);
    }
}

void FrmSceltaStam::CostruisciFile() {
    QGroupBox* f = FraOpz[OpzioniStampa::File];
    Etichetta(QStringLiteral("File di stampa:"), f, Twips::Rettangolo(120, 420, 1380, 285));
    LabFileName = EtichettaPercorso(QStringLiteral("LabFileName"), f, Twips::Rettangolo(1560, 390, 6720, 315));
    Etichetta(QStringLiteral("Formato:"), f, Twips::Rettangolo(120, 840, 1380, 285));
    LabFileForm = Etichetta(QString(), f, Twips::Rettangolo(1560, 810, 2880, 315));
    LabFileForm->setObjectName(QStringLiteral("LabFileForm"));
    LabFileForm->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* cambia = new QPushButton(QStringLiteral("Cambia"), f);
    cambia->setObjectName(QStringLiteral("ComOpz_2"));
    cambia->setGeometry(Twips::Rettangolo(4560, 750, 1320, 435));
    ComOpz << cambia;

    Fra1 = new QGroupBox(QStringLiteral("Separatore campi :"), f);
    Fra1->setObjectName(QStringLiteral("Fra_1"));
    Fra1->setGeometry(Twips::Rettangolo(120, 1380, 3600, 1935));
    const QStringList separatori = {QStringLiteral("Ta&bulatore"), QStringLiteral("&Punto e virgola"),
                                    QStringLiteral("&Virgola"), QStringLiteral("&Spazio")};
    // Each separator belongs to the label at the same position: button 1, "&Punto e virgola",
    // writes ";". The two lists must be changed together.
    const QStringList valoriSep = {QStringLiteral("\t"), QStringLiteral(";"), QStringLiteral(","), QStringLiteral(" ")};
    for (int i = 0; i < 4; ++i) {
        auto* o = new QRadioButton(separatori.at(i), Fra1);
        o->setObjectName(QStringLiteral("OptSepCampi_%1").arg(i));
        o->setGeometry(Twips::Rettangolo(120, 300 + i * 390, 3300, 315));
        // The separator is captured by value, because the list it comes from is gone when the
        // button is pressed.
        connect(o, &QRadioButton::clicked, this, [this, valore = valoriSep.at(i)] {
            if (!ogOpzSta)
                return;
            ogOpzSta->ImpostaSeparatoreCampi(valore);
            VisStaAttuale();
        });
        OptSepCampi << o;
    }
    Fra2 = new QGroupBox(QStringLiteral("Qualificatore testo:"), f);
    Fra2->setObjectName(QStringLiteral("Fra_2"));
    Fra2->setGeometry(Twips::Rettangolo(3900, 1380, 3600, 1545));
    const QStringList qualificatori = {QStringLiteral("\" &Doppio apice"), QStringLiteral("' S&ingolo apice"),
                                       QStringLiteral("&Nessuno")};
    // The third entry is empty, so "&Nessuno" stores no text qualifier at all.
    const QStringList valoriDelim = {QStringLiteral("\""), QStringLiteral("'"), QString()};
    for (int i = 0; i < 3; ++i) {
        auto* o = new QRadioButton(qualificatori.at(i), Fra2);
        o->setObjectName(QStringLiteral("OptDelimStr_%1").arg(i));
        o->setGeometry(Twips::Rettangolo(120, 300 + i * 390, 3300, 315));
        connect(o, &QRadioButton::clicked, this, [this, valore = valoriDelim.at(i)] {
            if (!ogOpzSta)
                return;
            ogOpzSta->ImpostaDelimitatoreTesto(valore);
            VisStaAttuale();
        });
        OptDelimStr << o;
    }
    CheNumNoForm = new QCheckBox(QStringLiteral("Tolgo il formato nei campi numerici"), f);
    CheNumNoForm->setObjectName(QStringLiteral("CheNumNoForm"));
    CheNumNoForm->setGeometry(Twips::Rettangolo(120, 3480, 6000, 315));
    connect(CheNumNoForm, &QCheckBox::clicked, this, [this](bool spuntata) {
        if (ogOpzSta)
            ogOpzSta->ImpostaNumeriNonFormattati(spuntata ? -1 : 0);
    });
}

void FrmSceltaStam::CostruisciFissa() {
    QGroupBox* f = FraOpz[OpzioniStampa::Fissa];
    GriPorte = new QTableWidget(f);
    GriPorte->setObjectName(QStringLiteral("GriPorte"));
    GriPorte->setGeometry(Twips::Rettangolo(120, 300, 8160, 1800));
    // This grid has its own handler: its rows come from the printers known at start, while
    // GriPri's come from a list read again, so a row number of one is not valid in the other.
    connect(GriPorte, &QTableWidget::cellClicked, this, &FrmSceltaStam::GriPorte_Click);
    Etichetta(QStringLiteral("File di stampa:"), f, Twips::Rettangolo(120, 2280, 1380, 285));
    LabFileStampaFis =
        EtichettaPercorso(QStringLiteral("LabFileStampaFis"), f, Twips::Rettangolo(1560, 2250, 5040, 315));
    auto* nome = new QPushButton(QStringLiteral("&Nome File"), f);
    nome->setObjectName(QStringLiteral("ComOpz_3"));
    nome->setGeometry(Twips::Rettangolo(6720, 2190, 1560, 435));
    ComOpz << nome;

    // Label and field are placed as a pair: the label is 2160 wide, the field starts 2220 to the
    // right of it and 30 higher. With sinistra 4200 and alto 2820 the label sits at 4200, 2850 and
    // the field at 6420, 2820.
    auto campo = [f](const QString& testo, const QString& nomeCampo, int sinistra, int alto, int larghezza) {
        Etichetta(testo, f, Twips::Rettangolo(sinistra, alto + 30, 2160, 285));
        auto* t = new QLineEdit(f);
        t->setObjectName(nomeCampo);
        t->setGeometry(Twips::Rettangolo(sinistra + 2220, alto, larghezza, 345));
        return t;
    };
    TxtFisColonne = campo(QStringLiteral("Colonne:"), QStringLiteral("TxtFisColonne"), 120, 2820, 840);
    TxtFisRighe = campo(QStringLiteral("Righe per pagina:"), QStringLiteral("TxtFisRighe"), 4200, 2820, 840);
    TxtFisMrAlt = campo(QStringLiteral("Righe vuote in alto:"), QStringLiteral("TxtFisMrAlt"), 120, 3300, 840);
    TxtFisMrBas = campo(QStringLiteral("Righe vuote in basso:"), QStringLiteral("TxtFisMrBas"), 4200, 3300, 840);
    TxtFisCodIniComp = campo(QStringLiteral("Inizio compresso:"), QStringLiteral("TxtFisCodIniComp"), 120, 3780, 1740);
    TxtFisCodFinComp = campo(QStringLiteral("Fine compresso:"), QStringLiteral("TxtFisCodFinComp"), 4200, 3780, 1740);
    for (QLineEdit* t : {TxtFisColonne, TxtFisRighe, TxtFisMrAlt, TxtFisMrBas})
        t->setAlignment(Qt::AlignRight);
    CheFisUtilComp = new QCheckBox(QStringLiteral("Stampo in compresso"), f);
    CheFisUtilComp->setObjectName(QStringLiteral("CheFisUtilComp"));
    CheFisUtilComp->setGeometry(Twips::Rettangolo(120, 4320, 3600, 315));
    connect(CheFisUtilComp, &QCheckBox::clicked, this, [this](bool spuntata) {
        if (!ogOpzSta)
            return;
        ogOpzSta->ImpostaFissoUsaCompresso(spuntata ? -1 : 0);
        VisStaAttuale();
    });
    // The connections wait until here because ComOpz has its four entries only after "&Nome File"
    // is appended. The lambda copies i, so each button keeps its own index.
    for (int i = 1; i < 4; ++i)
        connect(ComOpz[i], &QPushButton::clicked, this, [this, i] { ComOpz_Click(i); });
    connect(ComOpz[0], &QPushButton::clicked, this, [this] { ComOpz_Click(0); });
}

// Runs once, from the constructor, and so may use nothing that depends on ogOpzSta. What changes
// with the options is set later by VisDecodOk and Form_Activate.
void FrmSceltaStam::Form_Load() {
    mbImpostaDaCodice = false;
    setProperty("KeyPreview", true);
    setProperty("HelpContextID", 88);
    shell::InstallaTastoHelp(*this);

    try {
        msStampantiNoCassetti =
            shell::LeggiParPers(QStringLiteral("Tutti"), QStringLiteral("StampantiNoCassetti"), QString()).toString();
    } catch (const ErroreEsecuzione&) {
        // Without the menu's parameters every printer lists its bins.
        msStampantiNoCassetti.clear();
    }
    // A list of names gets a comma at both ends, so "A1,A2" becomes ",A1,A2,". A search for ",A1,"
    // then matches the whole name and not the start of "A10". Blank text and the word "tutte" are
    // not lists and stay as they are.
    if (!msStampantiNoCassetti.trimmed().isEmpty() &&
        msStampantiNoCassetti.compare(QLatin1String("tutte"), Qt::CaseInsensitive) != 0) {
        if (!msStampantiNoCassetti.startsWith(QLatin1Char(',')))
            msStampantiNoCassetti.prepend(QLatin1Char(','));
        if (!msStampantiNoCassetti.endsWith(QLatin1Char(',')))
            msStampantiNoCassetti.append(QLatin1Char(','));
    }

    // The grids must be filled before the PDF test below, which reads GriPri's row count to find
    // out whether the workstation has printers.
    RiempiGriglie();

    // The options do not exist yet at load: the page-count box is set by VisDecodOk, which has them.
    CheNumPag->setChecked(false);
    ChePdfAutom->setChecked(false);
    CheInviaEmail->setChecked(false);
    try {
        // The print engine writes PDF files itself: a workstation without printers always offers them.
        const bool pdf = ParPdfEmail(QStringLiteral("UsaPdfCreator")) == QLatin1String("S") ||
                         ParPdfEmail(QStringLiteral("UsaPdf995")) == QLatin1String("S") || GriPri->rowCount() == 0;
        ChePdfAutom->setVisible(pdf);
        // Sending by e-mail depends on the PDF box: with PDF not offered, this one stays hidden
        // even if "StampeEmail" is "S".
        CheInviaEmail->setVisible(pdf && ParPdfEmail(QStringLiteral("StampeEmail")) == QLatin1String("S"));
    } catch (const ErroreEsecuzione&) {
        // An unreadable parameter hides the boxes it governs.
        ChePdfAutom->hide();
        CheInviaEmail->hide();
    }
    ImpostaChiaveZoom(QStringLiteral("StaVid"));
    shell::AdattaRisoluzione(*this, 0, -2);
}

// GriPri shows a freshly read list and falls back on the program's own printers if reading fails.
// GriPorte is filled from the program's printers in both cases, so its row numbers equal the
// indexes in Printers().
void FrmSceltaStam::RiempiGriglie() {
    const QList<StampanteSistema>& printers = stampantiProgramma().Printers();
    QStringList nomi, porte;
    try {
        ElencoStampanti(nomi, porte);
        labTotStamp->setText(QString::number(nomi.size()));
    } catch (const ErroreEsecuzione&) {
        // The printers known since start stand in for a list that cannot be read.
        nomi.clear();
        // The failed read may have filled part of either list; without clearing both, the
        // replacement rows would be added after the leftovers and names could lose their ports.
        porte.clear();
        for (const StampanteSistema& s : printers) {
            nomi << s.DeviceName;
            porte << s.Port;
        }
        labTotStamp->setText(QString::number(printers.size()));
    }
    PreparaGriglia(*GriPri, 45, 15);
    RiempiGriglia(*GriPri, nomi, porte);
    QStringList nomiAvvio, porteAvvio;
    for (const StampanteSistema& s : printers) {
        nomiAvvio << s.DeviceName;
        porteAvvio << s.Port;
    }
    PreparaGriglia(*GriPorte, 40, 10);
    RiempiGriglia(*GriPorte, nomiAvvio, porteAvvio);
}

// Copies the options into the controls and answers whether the window may be shown. It is false
// while a print is running, since that print could be using the options, and false when no options
// were assigned; the registered function passes this refusal on to its caller.
bool FrmSceltaStam::VisDecodOk() {
    if (giStampaAttiva() == 1) {
        dialoghi().MsgBox(QStringLiteral("C'è una stampa in esecuzione. Non è possibile variare i parametri di stampa"),
                          Msg::OkSolo | Msg::Critico);
        return false;
    }
    if (!ogOpzSta)
        return false;
    ImpostaCboCassetti();
    ImpostaCboTipoCarta();
    VisStaAttuale();
    // The window is reused, so each button is set both ways: a destination forbidden for the
    // previous print becomes available again when this one allows it.
    for (int i = 0; i < 4; ++i)
        OptStampaSu[i]->setEnabled(!ogOpzSta->DestinoVietato(i));
    const int destino = ogOpzSta->oiStaVid;
    // A destination outside 0 to 3 has no button and would index past the lists; the selection is
    // then left as it was.
    if (destino >= 0 && destino < 4) {
        OptStampaSu[destino]->setChecked(true);
        // setChecked does not raise clicked, so the handler is called by hand to bring the rest of
        // the window in line with the destination.
        OptStampaSu_Click(destino);
    }
    CheForzaVert->setChecked(ogOpzSta->ForzaVerticale() == -1);
    CheNumPag->setChecked(ogOpzSta->ParVero(QStringLiteral("MostraNumPag")));
    txt[CampoSceltaStam::PaginaDaStampante]->setText(TestoPagina(ogOpzSta->ParIntero(QStringLiteral("PaginaDa"))));
    txt[CampoSceltaStam::PaginaAStampante]->setText(TestoPagina(ogOpzSta->ParIntero(QStringLiteral("PaginaA"))));
    MostraOpzVideo();
    MostraOpzFile();
    MostraOpzFissa();
    return true;
}

void FrmSceltaStam::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Runs at every showing, because the window is kept and its boxes may still reflect another
    // print's options.
    Form_Activate();
}

void FrmSceltaStam::Form_Activate() {
    if (!ogOpzSta)
        return;
    // Both boxes react to toggled, which setChecked also raises. The flag marks these changes as
    // made by code, so that showing the options is not taken for the user's choice.
    mbImpostaDaCodice = true;
    // isHidden tells whether Form_Load withheld the box. isVisible would be wrong here: it is also
    // false when the printer area is hidden behind another destination.
    if (!ChePdfAutom->isHidden() && ogOpzSta->ParVero(QStringLiteral("PdfAutomAbil"))) {
        ChePdfAutom->setChecked(true);
        CheInviaEmail->setEnabled(true);
    } else {
        ChePdfAutom->setChecked(false);
        CheInviaEmail->setEnabled(false);
    }
    if (!CheInviaEmail->isHidden() && ogOpzSta->ParVero(QStringLiteral("EmailInvia")))
        CheInviaEmail->setChecked(true);
    // Events already waiting are handled while the flag is still up; only then do changes count as
    // the user's again.
    QCoreApplication::processEvents();
    mbImpostaDaCodice = false;
}

// True lets the window close. Only the destination in force is examined, so a blank file name does
// not matter when printing to the screen or the printer.
bool FrmSceltaStam::ControlliChiusura() {
    if (!ogOpzSta)
        return true;
    const QString obbligatorio = QStringLiteral("In caso di stampa su file è obbligatorio specificare il nome file.");
    if (ogOpzSta->oiStaVid == OpzioniStampa::File && ogOpzSta->NomeFile().isEmpty()) {
        dialoghi().MsgBox(obbligatorio, Msg::OkSolo);
        return false;
    }
    if (ogOpzSta->oiStaVid == OpzioniStampa::Fissa && ogOpzSta->FissoNomeFile().isEmpty()) {
        dialoghi().MsgBox(obbligatorio, Msg::OkSolo);
        return false;
    }
    // An end page of 0 means "to the last page": only a real end before the start is refused.
    const int da = ogOpzSta->ParIntero(QStringLiteral("PaginaDa"));
    const int a = ogOpzSta->ParIntero(QStringLiteral("PaginaA"));
    // From 5 to 3 is refused, while from 5 to 0 passes.
    if (a > 0 && da > a) {
        dialoghi().MsgBox(QStringLiteral("Selezione Pagina Da maggiore di Pagina A"), Msg::OkSolo);
        return false;
    }
    return true;
}

void FrmSceltaStam::reject() {
    // The close box, "&Chiudi" and every other road out come here (the dialog's close runs reject).
    // Closed while it only asks for the e-mail login: the request is cancelled.
    if (oiRichDatiEmail == 1000)
        oiRichDatiEmail = 200;
    // Returning without the base call leaves the dialog visible, and Qt then ignores the close
    // event that led here, so the user stays in the window to correct the options.
    if (!ControlliChiusura())
        return;
    QDialog::reject();
}

// Sees the events of the child widgets before they do. Answering true swallows an event and false
// lets it through. Keys are decided first, then double clicks; focus events are only observed and
// always go on to the widget, which needs them for its own cursor and selection.
bool FrmSceltaStam::eventFilter(QObject* oggetto, QEvent* evento) {
    auto* w = qobject_cast<QWidget*>(oggetto);
    if (evento->type() == QEvent::KeyPress && w && (w == this || isAncestorOf(w))) {
        auto* tasto = static_cast<QKeyEvent*>(evento);
        // The Enter of the numeric keypad carries a keypad modifier; with that removed it behaves
        // like the main one.
        const Qt::KeyboardModifiers mod = tasto->modifiers() & ~Qt::KeypadModifier;
        const bool invio = tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter;
        if (invio && (mod == Qt::NoModifier || mod == Qt::ShiftModifier)) {
            try {
                // Enter moves to the next control and Shift+Enter to the previous one.
                shell::SpostaFocus(mod == Qt::ShiftModifier ? -1 : 1);
            } catch (const ErroreEsecuzione&) {
                // No active control to move from: the key is simply dropped.
            }
            return true;
        }
        // Left to the dialog, Esc would run reject and close the window.
        if (tasto->key() == Qt::Key_Escape)
            return true;
        if (invio && (w == GriPri || GriPri->isAncestorOf(w))) {
            SceltaStampante(false);
            return true;
        }
        return false;
    }
    if (evento->type() == QEvent::MouseButtonDblClick && oggetto == Fra0) {
        Fra_DblClick(0);
        return true;
    }
    // A double click on either of these two frames is swallowed and has no effect.
    if (evento->type() == QEvent::MouseButtonDblClick && (oggetto == Fra1 || oggetto == Fra2))
        return true;
    // The loop does not return on a match, so the field still receives its focus event through the
    // base call at the end.
    for (auto it = txt.cbegin(); it != txt.cend(); ++it) {
        if (oggetto != it.value())
            continue;
        if (evento->type() == QEvent::FocusIn)
            txt_GotFocus(it.key());
        else if (evento->type() == QEvent::FocusOut)
            txt_LostFocus(it.key());
    }
    if (evento->type() == QEvent::FocusOut && ogOpzSta) {
        // Pairs each numeric field with the option setter it feeds. Values are stored when the
        // field loses focus, not at each keystroke, so the options hold the old number while the
        // user is typing. A new numeric field needs only another row here.
        const std::pair<QLineEdit*, void (OpzioniStampa::*)(int)> numeri[] = {
            {TxtFisColonne, &OpzioniStampa::ImpostaFissoColonne},
            {TxtFisRighe, &OpzioniStampa::ImpostaFissoRighe},
            {TxtFisMrAlt, &OpzioniStampa::ImpostaFissoMargineAlto},
            {TxtFisMrBas, &OpzioniStampa::ImpostaFissoMargineBasso}};
        for (const auto& [campo, imposta] : numeri)
            if (oggetto == campo)
                (ogOpzSta->*imposta)(ggUtil().ValoreInteger(campo->text(), false, true));
        if (oggetto == TxtFisCodIniComp)
            ogOpzSta->ImpostaFissoCodiceInizioCompr(TxtFisCodIniComp->text());
        if (oggetto == TxtFisCodFinComp)
            ogOpzSta->ImpostaFissoCodiceFineCompr(TxtFisCodFinComp->text());
    }
    return QDialog::eventFilter(oggetto, evento);
}

// Index 0 is the destination frame; any other index, or a window without options, does nothing.
void FrmSceltaStam::Fra_DblClick(int indice) {
    if (indice == 0 && ogOpzSta)
        ogOpzSta->ImpostaSceltaStampaSu(-1);
}

// Saving and deleting share one panel: false opens it to save the options, true to delete saved
// ones, as ComCancOpz_Click does.
void FrmSceltaStam::ComSalOpz_Click() {
    PicSalPar->Apri(false);
}

void FrmSceltaStam::ComCancOpz_Click() {
    PicSalPar->Apri(true);
}

int FrmSceltaStam::VersioneExcel() {
    // No spreadsheet program runs on this system: the file dialog offers the delimited and text formats only.
    return -1;
}

namespace {

// One window for the program's run: its members keep their values from one opening to the next.
struct FinestraSceltaStampa {
    // The pointer turns null by itself if the window is destroyed, so the next opening builds a
    // new one instead of using a dangling address. It does not own the window.
    QPointer<FrmSceltaStam> finestra;
};

} // namespace

// Must run before the list dialog's printer button can open anything. It registers the e-mail
// sending and then the function that FrmCtrlEleStampa calls with its options.
void RegistraSceltaStampa() {
    RegistraInvioEmail();
    FrmCtrlEleStampa::ImpostaSceltaStampa([](OpzioniStampa& opzioni) {
        QPointer<FrmSceltaStam>& finestra = StatoProgramma<FinestraSceltaStampa>().finestra;
        if (!finestra)
            finestra = new FrmSceltaStam;
        // The window borrows the caller's options and edits them directly. The pointer is set
        // before VisDecodOk, which reads it, and is replaced at each opening so that a reused
        // window does not go on editing the previous print.
        finestra->ogOpzSta = &opzioni;
        // On a refusal the window is not shown and the caller receives false, with its options not
        // edited by the user.
        if (!finestra->VisDecodOk())
            return false;
        ggFinestre().MostraFinestra(finestra, Disposizione::CentroAttiva, true);
        return true;
    });
}

} // namespace printing
