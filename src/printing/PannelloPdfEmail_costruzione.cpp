// The PDF and e-mail parameters panel of the print choice window: its controls, laid out so that every caption
// shows whole in the font the window's zoom gives them.
#include "PannelloPdfEmail.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "ControlliSceltaStam.h"
#include "Twips.h"

namespace printing {

namespace {

// The spaces between the panel's controls, as designed.
constexpr int kSpazio = 60;
// Both spacings are in twips and go through Twips::InPixel wherever a layout takes them. A new
// spacing needs the same conversion, because Qt layouts count in pixels.
constexpr int kMargine = 120;

QLabel* Didascalia(const QString& testo, QWidget* padre) {
    return new QLabel(testo, padre);
}

// Controls side by side in one cell of a grid, the last ones pushed to the left when `spinta`.
QHBoxLayout* InFila(std::initializer_list<QWidget*> controlli, bool spinta = true) {
    // The row is created without a parent, so the caller has to hand it to a grid with addLayout,
    // which then owns it.
    auto* fila = new QHBoxLayout;
    fila->setSpacing(Twips::InPixel(kSpazio));
    for (QWidget* c : controlli)
        fila->addWidget(c);
    // The trailing stretch takes the spare width and keeps check boxes and combos packed at the
    // left. Rows holding a text box pass false, so that the box itself widens instead.
    if (spinta)
        fila->addStretch();
    return fila;
}

// With a widget given, the grid becomes that widget's own layout. Without one it belongs to nobody
// until the caller adds it to another layout.
QGridLayout* Griglia(QWidget* padre = nullptr) {
    auto* g = new QGridLayout(padre);
    g->setHorizontalSpacing(Twips::InPixel(kSpazio));
    g->setVerticalSpacing(Twips::InPixel(kSpazio));
    return g;
}

} // namespace

// Builds every control once and leaves the panel hidden. The helpers called here also fill the
// public maps, lists and pointers that the handlers work with, so no handler can run usefully
// before the constructor has finished.
PannelloPdfEmail::PannelloPdfEmail(FinestraPdfEmail& finestra, QWidget* padre) : QFrame(padre), m_finestra(finestra) {
    setObjectName(QStringLiteral("PicPdfEmail"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);

    auto* pannello = new QVBoxLayout(this);
    pannello->setContentsMargins(Twips::InPixel(kMargine), Twips::InPixel(kSpazio), Twips::InPixel(kMargine),
                                 Twips::InPixel(kSpazio));
    pannello->setSpacing(Twips::InPixel(kSpazio));
    auto* titolo = Didascalia(QStringLiteral("Parametri per stampe pdf ed email"), this);
    QFont grassetto = titolo->font();
    grassetto.setBold(true);
    titolo->setFont(grassetto);
    pannello->addWidget(titolo);

    auto* corpo = new QHBoxLayout;
    corpo->setSpacing(Twips::InPixel(kMargine));
    auto* sinistra = new QVBoxLayout;
    auto* parametri = Griglia();
    parametri->setColumnStretch(1, 1);
    // The row counter is passed by reference through both builders of the left side, so the second
    // one goes on from the row where the first stopped.
    int riga = 0;
    CostruisciParametriPdfEmail(parametri, riga);
    sinistra->addLayout(parametri);
    sinistra->addWidget(CostruisciDoveSalvare());
    sinistra->addStretch();
    corpo->addLayout(sinistra, 1);
    // The three sender configurations share one place, the hidden ones too: one is shown at a time.
    auto* configurazioni = new QStackedLayout;
    // StackAll keeps the layout from hiding the pages that are not current, so which configuration
    // is seen depends on the visibility of the boxes in PicEmailAttiva. Each page keeps the same
    // place and size whichever one is shown.
    configurazioni->setStackingMode(QStackedLayout::StackAll);
    for (int c = 1; c <= 3; ++c)
        configurazioni->addWidget(CostruisciConfigurazioneEmail(c));
    corpo->addLayout(configurazioni, 1);
    pannello->addLayout(corpo, 1);
    pannello->addLayout(CostruisciComandiPannelloEmail());

    // Without an explicit hide, a child widget built before its window is shown would appear
    // together with the window.
    hide();
}

// The flag is stored under its own number, which is also part of its object name. A number must be
// used once only: a second insert would replace the map entry and leave the first check box on
// screen but out of reach of the code that goes through the map.
QCheckBox* PannelloPdfEmail::SalvaParametroEmail(int n, QWidget* padre) {
    auto* c = new QCheckBox(padre);
    c->setObjectName(QStringLiteral("ChePdfEmailSalva_%1").arg(n));
    c->setToolTip(QStringLiteral("Salva o cancella questo parametro nel file ini"));
    ChePdfEmailSalva.insert(n, c);
    return c;
}

// These check boxes carry the value of a yes/no parameter, while those of SalvaParametroEmail only
// say whether a parameter is to be saved or cleared. The two maps have separate numberings, so the
// same number may stand in both.
QCheckBox* PannelloPdfEmail::CasellaParametroEmail(int n, const QString& testo, QWidget* padre) {
    auto* c = new QCheckBox(testo, padre);
    c->setObjectName(QStringLiteral("ChePdfEmailVal_%1").arg(n));
    ChePdfEmailVal.insert(n, c);
    return c;
}

QLineEdit* PannelloPdfEmail::CampoParametroEmail(int n, QWidget* padre) {
    auto* t = new QLineEdit(padre);
    t->setObjectName(QStringLiteral("txt_%1").arg(n));
    // Every text box made here sends its events through the panel's eventFilter first, so one
    // created by other means would miss that handling.
    t->installEventFilter(this);
    txt.insert(n, t);
    return t;
}

QPushButton* PannelloPdfEmail::CercaParametroEmail(int n, QWidget* padre) {
    auto* b = new QPushButton(QStringLiteral("Cerca"), padre);
    b->setObjectName(QStringLiteral("ComCerca_%1").arg(n));
    // The number is captured by value because the click comes long after this method has returned.
    // Passing the panel as context drops the connection when the panel is destroyed.
    connect(b, &QPushButton::clicked, this, [this, n] { ComCerca_Click(n); });
    ComCerca.insert(n, b);
    return b;
}

// In each pair the save flag is placed at riga and the control beside it at riga++, so the row
// advances only once both are in. For example, the PDF path has its flag and caption on row 1,
// then its text box and button on row 2. Swapping the two calls would put the flag one row too
// low.
void PannelloPdfEmail::CostruisciParametriPdfEmail(QGridLayout* g, int& riga) {
    QFrame* p = this;
    g->addWidget(SalvaParametroEmail(SalvaEmail::UsaPdfCreator, p), riga, 0);
    // The two PDF programs share one row, so the save flag of the second sits inside the row
    // rather than in the flags' column.
    g->addLayout(InFila({CasellaParametroEmail(CasellaEmail::UsaPdfCreator, QStringLiteral("Usa PdfCreator"), p),
                         SalvaParametroEmail(SalvaEmail::UsaPdf995, p),
                         CasellaParametroEmail(CasellaEmail::UsaPdf995, QStringLiteral("Usa Pdf995"), p)}),
                 riga++, 1);
    g->addWidget(SalvaParametroEmail(SalvaEmail::PdfNomeFile, p), riga, 0);
    g->addWidget(Didascalia(QStringLiteral("Percorso file per pdf"), p), riga++, 1);
    g->addLayout(InFila({CampoParametroEmail(CampoSceltaStam::PdfNomeFile, p),
                         CercaParametroEmail(CampoSceltaStam::PdfNomeFile, p)},
                        false),
                 riga++, 1);
    g->addWidget(SalvaParametroEmail(SalvaEmail::CreatorAutosaveStart, p), riga, 0);
    g->addWidget(CasellaParametroEmail(CasellaEmail::CreatorAutosaveStart,
                                       QStringLiteral("Apertura automatica file pdf dopo la stampa"), p),
                 riga++, 1);
    g->addWidget(SalvaParametroEmail(SalvaEmail::EmailTo, p), riga, 0);
    CboEmailToNum = new QComboBox(p);
    CboEmailToNum->setObjectName(QStringLiteral("CboEmailToNum"));
    CboEmailToNum->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    // The activated signal comes only from a choice made by the user. Setting the combo's index
    // from code does not call the handler, so such code has to update the visible recipient
    // itself.
    connect(CboEmailToNum, &QComboBox::activated, this, &PannelloPdfEmail::CboEmailToNum_Click);
    g->addLayout(InFila({Didascalia(QStringLiteral("Indir. Email a cui si invia"), p), CboEmailToNum}), riga++, 1);
    // The three recipients share one place: the combo shows one at a time.
    for (int n : {CampoSceltaStam::EmailTo1, CampoSceltaStam::EmailTo2, CampoSceltaStam::EmailTo3})
        g->addWidget(CampoParametroEmail(n, p), riga, 1);
    // The loop left riga unchanged to stack the three boxes in one cell, so the row is advanced
    // here, once for all of them.
    ++riga;
    g->addWidget(SalvaParametroEmail(SalvaEmail::FileLog, p), riga, 0);
    g->addWidget(Didascalia(QStringLiteral("File di log email"), p), riga++, 1);
    g->addLayout(
        InFila({CampoParametroEmail(CampoSceltaStam::FileLog, p), CercaParametroEmail(CampoSceltaStam::FileLog, p)},
               false),
        riga++, 1);
    g->addWidget(SalvaParametroEmail(SalvaEmail::FlagNotifica, p), riga, 0);
    g->addWidget(
        CasellaParametroEmail(CasellaEmail::FlagNotifica, QStringLiteral("Richiedere notifica email ricevuta "), p),
        riga++, 1);
    g->addWidget(SalvaParametroEmail(SalvaEmail::StampeEmail, p), riga, 0);
    g->addWidget(
        CasellaParametroEmail(CasellaEmail::StampeEmail, QStringLiteral("Abilitare opzione richiesta invio email"), p),
        riga++, 1);
    CostruisciMittenteEDestinatario(g, riga);
}

// Continues the left column from the row it receives, and leaves riga on the first free row.
void PannelloPdfEmail::CostruisciMittenteEDestinatario(QGridLayout* g, int& riga) {
    QFrame* p = this;
    g->addWidget(SalvaParametroEmail(SalvaEmail::EmailTipoNum, p), riga, 0);
    CboEmailTipoNum = new QComboBox(p);
    CboEmailTipoNum->setObjectName(QStringLiteral("CboEmailTipoNum"));
    CboEmailTipoNum->addItems({QStringLiteral("Scelta 1"), QStringLiteral("Scelta 2"), QStringLiteral("Scelta 3")});
    connect(CboEmailTipoNum, &QComboBox::activated, this, &PannelloPdfEmail::CboEmailTipoNum_Click);
    g->addLayout(InFila({Didascalia(QStringLiteral("Configurazione di invio email Attiva"), p), CboEmailTipoNum}),
                 riga++, 1);
    ComHlp = new QPushButton(QStringLiteral("..."), p);
    ComHlp->setObjectName(QStringLiteral("ComHlp_1520"));
    connect(ComHlp, &QPushButton::clicked, this, &PannelloPdfEmail::ComHlp_Click);
    // the temporary recipient has no save flag: its caption starts at the flags' column
    g->addLayout(InFila({Didascalia(QStringLiteral("Indir. temporaneo"), p),
                         CampoParametroEmail(CampoSceltaStam::EmailToTemp, p), ComHlp},
                        false),
                 riga++, 0, 1, 2);
    auto* decod = Didascalia(QStringLiteral("DecodEmail"), p);
    decod->setObjectName(QStringLiteral("Lab_1520"));
    // A hidden label takes no space in the grid, yet it keeps its row and stays reachable through
    // lab.
    decod->hide();
    g->addWidget(decod, riga++, 1);
    lab.insert(CampoSceltaStam::EmailToTemp, decod);
}

QGroupBox* PannelloPdfEmail::CostruisciDoveSalvare() {
    auto* dove = new QGroupBox(QStringLiteral("Dove salvare"), this);
    dove->setObjectName(QStringLiteral("FraPEDove"));
    auto* voci = new QVBoxLayout(dove);
    const QStringList testi = {QStringLiteral("Parametri di questo terminale"),
                               QStringLiteral("Parametri comuni a tutti i terminali")};
    for (int i = 0; i < 2; ++i) {
        auto* o = new QRadioButton(testi.at(i), dove);
        o->setObjectName(QStringLiteral("OptPEDove_%1").arg(i));
        voci->addWidget(o);
        // The position in the list is the meaning of the choice, so the order of the captions
        // above must not change by itself.
        OptPEDove << o;
    }
    // The two buttons exclude each other because they share the group box as parent. Checking the
    // first guarantees that one choice is set from the start.
    OptPEDove[0]->setChecked(true);
    return dove;
}

QGridLayout* PannelloPdfEmail::CostruisciComandiPannelloEmail() {
    // The letter after each ampersand is the Alt shortcut, and the eight letters all differ: O, A,
    // S, C, R, L, E and D. The order of this table also fixes the grid position and the index used
    // below to assign each member.
    const QList<std::pair<QString, QString>> bottoni = {
        {QStringLiteral("&Ok"), QStringLiteral("ComPEOk")},
        {QStringLiteral("&Annulla"), QStringLiteral("ComPEAnnulla")},
        {QStringLiteral("&Salva su file Ini"), QStringLiteral("ComPESalva")},
        {QStringLiteral("&Cancella su file Ini"), QStringLiteral("ComPECanc")},
        {QStringLiteral("&Rileggi da file Ini"), QStringLiteral("ComPERileggi")},
        {QStringLiteral("Ri&leggi dati correnti"), QStringLiteral("ComPeDatiCor")},
        {QStringLiteral("S&eleziona tutto"), QStringLiteral("ComPESel")},
        {QStringLiteral("&Deseleziona tutto"), QStringLiteral("ComPEDesel")}};
    auto* griglia = Griglia();
    QList<QPushButton*> creati;
    for (int i = 0; i < bottoni.size(); ++i) {
        auto* b = new QPushButton(bottoni.at(i).first, this);
        b->setObjectName(bottoni.at(i).second);
        // Four buttons to a row: the sixth, with i = 5, goes to row 1, column 1.
        griglia->addWidget(b, i / 4, i % 4);
        creati << b;
    }
    // These indexes follow the table above, so a button inserted in the middle of it shifts all
    // those after it and needs the assignments renumbered.
    ComPEOk = creati[0];
    ComPEAnnulla = creati[1];
    ComPESalva = creati[2];
    ComPECanc = creati[3];
    ComPERileggi = creati[4];
    ComPeDatiCor = creati[5];
    ComPESel = creati[6];
    ComPEDesel = creati[7];
    connect(ComPEOk, &QPushButton::clicked, this, &PannelloPdfEmail::ComPEOk_Click);
    connect(ComPEAnnulla, &QPushButton::clicked, this, &PannelloPdfEmail::ComPEAnnulla_Click);
    connect(ComPESalva, &QPushButton::clicked, this, &PannelloPdfEmail::ComPESalva_Click);
    connect(ComPECanc, &QPushButton::clicked, this, &PannelloPdfEmail::ComPECanc_Click);
    connect(ComPERileggi, &QPushButton::clicked, this, &PannelloPdfEmail::ComPERileggi_Click);
    connect(ComPeDatiCor, &QPushButton::clicked, this, &PannelloPdfEmail::ComPeDatiCor_Click);
    connect(ComPESel, &QPushButton::clicked, this, &PannelloPdfEmail::ComPESel_Click);
    connect(ComPEDesel, &QPushButton::clicked, this, &PannelloPdfEmail::ComPEDesel_Click);
    return griglia;
}

// Builds the box of one sender, numbered from 1, while its object name and its position in
// PicEmailAttiva count from 0. Calls must come in the order 1, 2, 3, because the box and the
// sending methods are appended to their lists and later found by position.
QFrame* PannelloPdfEmail::CostruisciConfigurazioneEmail(int configurazione) {
    // The offset added to every field, flag and check box number: 0, 100 and 200 for the three
    // configurations. The stunnel directory, 1021 in the first, is therefore 1221 in the third.
    const int o = 100 * (configurazione - 1);
    auto* box = new QFrame(this);
    box->setObjectName(QStringLiteral("PicEmailAttiva_%1").arg(configurazione - 1));
    box->setFrameStyle(QFrame::Box | QFrame::Sunken);
    PicEmailAttiva << box;
    auto* g = Griglia(box);
    g->setColumnStretch(2, 1);

    int riga = 0;
    g->addWidget(SalvaParametroEmail(SalvaEmail::EmailTipoInvio + o, box), riga, 0);
    g->addWidget(Didascalia(QStringLiteral("Tipo Invio"), box), riga++, 1, 1, 2);
    const QStringList metodi = {QStringLiteral("Sendmail"), QStringLiteral("CDO"), QStringLiteral("Outlook"),
                                QStringLiteral("See"), QStringLiteral("Non usato")};
    // Position in OptPETipoInvio of this configuration's first method: with five entries each, the
    // second configuration starts at 5 and the third at 10.
    const int primo = TipoInvioEmail::PerMittente * (configurazione - 1);
    // the sending methods of one configuration exclude each other: they share a parent of their own
    auto* gruppo = new QWidget(box);
    auto* fila = new QHBoxLayout(gruppo);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(Twips::InPixel(kMargine));
    for (int i = TipoInvioEmail::Sendmail; i <= TipoInvioEmail::NonUsato; ++i) {
        // The null entry keeps five positions for the first configuration too, so the second still
        // starts at 5. Code that walks the list has to expect a null at that place.
        if (i == TipoInvioEmail::NonUsato && configurazione == 1) {
            OptPETipoInvio << nullptr; // the first configuration is always in use
            continue;
        }
        auto* r = new QRadioButton(metodi.at(i), gruppo);
        r->setObjectName(QStringLiteral("OptPETipoInvio_%1").arg(primo + i));
        fila->addWidget(r);
        OptPETipoInvio << r;
    }
    fila->addStretch();
    // One method is checked at once, so a configuration has a choice even before its parameters
    // are loaded.
    OptPETipoInvio[primo + TipoInvioEmail::Sendmail]->setChecked(true);
    g->addWidget(gruppo, riga++, 0, 1, 3);

    // One row of the table below: the text box number as in the first configuration, and its
    // caption as UTF-8 text.
    struct Riga {
        int n;
        const char* testo;
    };
    const Riga righe[] = {{CampoSceltaStam::EmailInd, "Indirizzo email di chi invia"},
                          {CampoSceltaStam::EmailCentro, "Descriz. email di invio(centro)"},
                          {CampoSceltaStam::EmailSmtpTipo, "Tipo server (Solo per CDO)"},
                          {CampoSceltaStam::EmailServerSmtp, "Server SMTP"},
                          {CampoSceltaStam::EmailNumPorta, "Numero porta SMTP"},
                          {CampoSceltaStam::EmailReplay, "Indirizzo di replay"},
                          {CampoSceltaStam::EmailLogin, "Login Email"},
                          {CampoSceltaStam::EmailPwd, "Pwd Email"},
                          {CampoSceltaStam::EmailNumTesto, "Numero testo da usare"},
                          {CampoSceltaStam::EmailPersOggetto, "Descriz. per l'oggetto email"}};
    for (const Riga& r : righe) {
        // The save flag's number is derived from the field's by taking away 1000: a field 1012 in
        // the second configuration gets flag 112 and text box 1112. A field added to the table
        // must respect this distance, or its flag would stand for another parameter.
        g->addWidget(SalvaParametroEmail(r.n - 1000 + o, box), riga, 0);
        g->addWidget(Didascalia(QString::fromUtf8(r.testo), box), riga, 1);
        g->addWidget(CampoParametroEmail(r.n + o, box), riga++, 2);
    }
    // These lookups must follow the loop that creates the boxes, since operator[] on a missing key
    // would insert a null pointer and the call would fail on it. The password mode masks only what
    // is displayed; text() still returns the real characters.
    txt[CampoSceltaStam::EmailPwd + o]->setEchoMode(QLineEdit::Password);
    txt[CampoSceltaStam::EmailNumTesto + o]->setAlignment(Qt::AlignRight);
    txt[CampoSceltaStam::EmailNumPorta + o]->setAlignment(Qt::AlignRight);
    g->addWidget(SalvaParametroEmail(SalvaEmail::UsaSsl + o, box), riga, 0);
    g->addWidget(CasellaParametroEmail(CasellaEmail::UsaSsl + o, QStringLiteral("Usa SSL per l'invio dell'email"), box),
                 riga++, 1, 1, 2);
    g->addWidget(SalvaParametroEmail(SalvaEmail::EmailDirStunnel + o, box), riga, 0);
    g->addWidget(Didascalia(QStringLiteral("Directory stunnel"), box), riga, 1);
    g->addLayout(InFila({CampoParametroEmail(CampoSceltaStam::EmailDirStunnel + o, box),
                         CercaParametroEmail(CampoSceltaStam::EmailDirStunnel + o, box)},
                        false),
                 riga++, 2);
    // The empty row after the last one takes the spare height, so the fields stay together at the
    // top of the box.
    g->setRowStretch(riga, 1);
    return box;
}

} // namespace printing
