// The PDF and e-mail parameters panel of the print choice window: its controls and their places.
#include "PannelloPdfEmail.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ControlliSceltaStam.h"
#include "Twips.h"

namespace printing {

namespace {

QLabel* Didascalia(const QString& testo, QWidget* padre, const QRect& posizione) {
    auto* l = new QLabel(testo, padre);
    l->setGeometry(posizione);
    return l;
}

} // namespace

PannelloPdfEmail::PannelloPdfEmail(FinestraPdfEmail& finestra, QWidget* padre) : QFrame(padre), m_finestra(finestra) {
    setObjectName(QStringLiteral("PicPdfEmail"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
    setGeometry(Twips::Rettangolo(0, 0, 11400, 7200));

    auto* titolo =
        Didascalia(QStringLiteral("Parametri per stampe pdf ed email"), this, Twips::Rettangolo(120, 60, 11160, 300));
    QFont grassetto = titolo->font();
    grassetto.setBold(true);
    titolo->setFont(grassetto);

    CostruisciParametriPdfEmail();
    CostruisciDoveSalvare();
    for (int c = 1; c <= 3; ++c)
        CostruisciConfigurazioneEmail(c);
    CostruisciComandiPannelloEmail();

    hide();
}

void PannelloPdfEmail::SalvaParametroEmail(int n, QWidget* padre, int sinistra, int alto) {
    auto* c = new QCheckBox(padre);
    c->setObjectName(QStringLiteral("ChePdfEmailSalva_%1").arg(n));
    c->setToolTip(QStringLiteral("Salva o cancella questo parametro nel file ini"));
    c->setGeometry(Twips::Rettangolo(sinistra, alto, 300, 315));
    ChePdfEmailSalva.insert(n, c);
}

void PannelloPdfEmail::CasellaParametroEmail(int n, const QString& testo, QWidget* padre, const QRect& posizione) {
    auto* c = new QCheckBox(testo, padre);
    c->setObjectName(QStringLiteral("ChePdfEmailVal_%1").arg(n));
    c->setGeometry(posizione);
    ChePdfEmailVal.insert(n, c);
}

QLineEdit* PannelloPdfEmail::CampoParametroEmail(int n, QWidget* padre, const QRect& posizione) {
    auto* t = new QLineEdit(padre);
    t->setObjectName(QStringLiteral("txt_%1").arg(n));
    t->setGeometry(posizione);
    t->installEventFilter(this);
    txt.insert(n, t);
    return t;
}

void PannelloPdfEmail::CercaParametroEmail(int n, QWidget* padre, const QRect& posizione) {
    auto* b = new QPushButton(QStringLiteral("Cerca"), padre);
    b->setObjectName(QStringLiteral("ComCerca_%1").arg(n));
    b->setGeometry(posizione);
    connect(b, &QPushButton::clicked, this, [this, n] { ComCerca_Click(n); });
    ComCerca.insert(n, b);
}

void PannelloPdfEmail::CostruisciParametriPdfEmail() {
    QFrame* p = this;
    SalvaParametroEmail(SalvaEmail::UsaPdfCreator, p, 120, 420);
    CasellaParametroEmail(CasellaEmail::UsaPdfCreator, QStringLiteral("Usa PdfCreator"), p,
                          Twips::Rettangolo(420, 420, 2220, 315));
    SalvaParametroEmail(SalvaEmail::UsaPdf995, p, 2760, 420);
    CasellaParametroEmail(CasellaEmail::UsaPdf995, QStringLiteral("Usa Pdf995"), p,
                          Twips::Rettangolo(3060, 420, 2220, 315));
    SalvaParametroEmail(SalvaEmail::PdfNomeFile, p, 120, 810);
    Didascalia(QStringLiteral("Percorso file per pdf"), p, Twips::Rettangolo(420, 825, 4800, 285));
    CampoParametroEmail(CampoSceltaStam::PdfNomeFile, p, Twips::Rettangolo(420, 1140, 4140, 345));
    CercaParametroEmail(CampoSceltaStam::PdfNomeFile, p, Twips::Rettangolo(4620, 1110, 900, 405));
    SalvaParametroEmail(SalvaEmail::CreatorAutosaveStart, p, 120, 1590);
    CasellaParametroEmail(CasellaEmail::CreatorAutosaveStart,
                          QStringLiteral("Apertura automatica file pdf dopo la stampa"), p,
                          Twips::Rettangolo(420, 1590, 5100, 315));
    SalvaParametroEmail(SalvaEmail::EmailTo, p, 120, 1980);
    Didascalia(QStringLiteral("Indir. Email a cui si invia"), p, Twips::Rettangolo(420, 1995, 3480, 285));
    CboEmailToNum = new QComboBox(p);
    CboEmailToNum->setObjectName(QStringLiteral("CboEmailToNum"));
    CboEmailToNum->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    CboEmailToNum->setGeometry(Twips::Rettangolo(3960, 1950, 900, 345));
    connect(CboEmailToNum, &QComboBox::activated, this, &PannelloPdfEmail::CboEmailToNum_Click);
    // The three recipients share one place: the combo shows one at a time.
    for (int n : {CampoSceltaStam::EmailTo1, CampoSceltaStam::EmailTo2, CampoSceltaStam::EmailTo3})
        CampoParametroEmail(n, p, Twips::Rettangolo(420, 2340, 5100, 345));
    SalvaParametroEmail(SalvaEmail::FileLog, p, 120, 2790);
    Didascalia(QStringLiteral("File di log email"), p, Twips::Rettangolo(420, 2805, 4800, 285));
    CampoParametroEmail(CampoSceltaStam::FileLog, p, Twips::Rettangolo(420, 3120, 4140, 345));
    CercaParametroEmail(CampoSceltaStam::FileLog, p, Twips::Rettangolo(4620, 3090, 900, 405));
    SalvaParametroEmail(SalvaEmail::FlagNotifica, p, 120, 3570);
    CasellaParametroEmail(CasellaEmail::FlagNotifica, QStringLiteral("Richiedere notifica email ricevuta "), p,
                          Twips::Rettangolo(420, 3570, 5100, 315));
    SalvaParametroEmail(SalvaEmail::StampeEmail, p, 120, 3930);
    CasellaParametroEmail(CasellaEmail::StampeEmail, QStringLiteral("Abilitare opzione richiesta invio email"), p,
                          Twips::Rettangolo(420, 3930, 5100, 315));
    CostruisciMittenteEDestinatario();
}

void PannelloPdfEmail::CostruisciMittenteEDestinatario() {
    QFrame* p = this;
    SalvaParametroEmail(SalvaEmail::EmailTipoNum, p, 120, 4320);
    Didascalia(QStringLiteral("Configurazione di invio email Attiva"), p, Twips::Rettangolo(420, 4335, 3480, 285));
    CboEmailTipoNum = new QComboBox(p);
    CboEmailTipoNum->setObjectName(QStringLiteral("CboEmailTipoNum"));
    CboEmailTipoNum->addItems({QStringLiteral("Scelta 1"), QStringLiteral("Scelta 2"), QStringLiteral("Scelta 3")});
    CboEmailTipoNum->setGeometry(Twips::Rettangolo(3960, 4290, 1560, 345));
    connect(CboEmailTipoNum, &QComboBox::activated, this, &PannelloPdfEmail::CboEmailTipoNum_Click);
    Didascalia(QStringLiteral("Indir. temporaneo"), p, Twips::Rettangolo(120, 4755, 1800, 285));
    CampoParametroEmail(CampoSceltaStam::EmailToTemp, p, Twips::Rettangolo(1920, 4710, 3060, 345));
    ComHlp = new QPushButton(QStringLiteral("..."), p);
    ComHlp->setObjectName(QStringLiteral("ComHlp_1520"));
    ComHlp->setGeometry(Twips::Rettangolo(5040, 4680, 480, 405));
    connect(ComHlp, &QPushButton::clicked, this, &PannelloPdfEmail::ComHlp_Click);
    auto* decod = Didascalia(QStringLiteral("DecodEmail"), p, Twips::Rettangolo(1920, 5070, 3060, 285));
    decod->setObjectName(QStringLiteral("Lab_1520"));
    decod->hide();
    lab.insert(CampoSceltaStam::EmailToTemp, decod);
}

void PannelloPdfEmail::CostruisciDoveSalvare() {
    auto* dove = new QGroupBox(QStringLiteral("Dove salvare"), this);
    dove->setObjectName(QStringLiteral("FraPEDove"));
    dove->setGeometry(Twips::Rettangolo(120, 5160, 5400, 900));
    const QStringList voci = {QStringLiteral("Parametri di questo terminale"),
                              QStringLiteral("Parametri comuni a tutti i terminali")};
    for (int i = 0; i < 2; ++i) {
        auto* o = new QRadioButton(voci.at(i), dove);
        o->setObjectName(QStringLiteral("OptPEDove_%1").arg(i));
        o->setGeometry(Twips::Rettangolo(120, 250 + i * 300, 5100, 285));
        OptPEDove << o;
    }
    OptPEDove[0]->setChecked(true);
}

void PannelloPdfEmail::CostruisciComandiPannelloEmail() {
    const QList<std::pair<QString, QString>> bottoni = {
        {QStringLiteral("&Ok"), QStringLiteral("ComPEOk")},
        {QStringLiteral("&Annulla"), QStringLiteral("ComPEAnnulla")},
        {QStringLiteral("&Salva su file Ini"), QStringLiteral("ComPESalva")},
        {QStringLiteral("&Cancella su file Ini"), QStringLiteral("ComPECanc")},
        {QStringLiteral("&Rileggi da file Ini"), QStringLiteral("ComPERileggi")},
        {QStringLiteral("Ri&leggi dati correnti"), QStringLiteral("ComPeDatiCor")},
        {QStringLiteral("S&eleziona tutto"), QStringLiteral("ComPESel")},
        {QStringLiteral("&Deseleziona tutto"), QStringLiteral("ComPEDesel")}};
    QList<QPushButton*> creati;
    for (int i = 0; i < bottoni.size(); ++i) {
        auto* b = new QPushButton(bottoni.at(i).first, this);
        b->setObjectName(bottoni.at(i).second);
        b->setGeometry(Twips::Rettangolo(120 + (i % 4) * 2790, 6180 + (i / 4) * 480, 2700, 420));
        creati << b;
    }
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
}

void PannelloPdfEmail::CostruisciConfigurazioneEmail(int configurazione) {
    const int o = 100 * (configurazione - 1);
    auto* box = new QFrame(this);
    box->setObjectName(QStringLiteral("PicEmailAttiva_%1").arg(configurazione - 1));
    box->setFrameStyle(QFrame::Box | QFrame::Sunken);
    box->setGeometry(Twips::Rettangolo(5700, 420, 5580, 5640));
    PicEmailAttiva << box;

    SalvaParametroEmail(SalvaEmail::EmailTipoInvio + o, box, 60, 120);
    Didascalia(QStringLiteral("Tipo Invio"), box, Twips::Rettangolo(360, 135, 2400, 285));
    const QStringList metodi = {QStringLiteral("Sendmail"), QStringLiteral("CDO"), QStringLiteral("Outlook"),
                                QStringLiteral("See"), QStringLiteral("Non usato")};
    const QList<std::pair<int, int>> posti = {{300, 1200}, {1500, 840}, {2340, 1080}, {3420, 780}, {4200, 1320}};
    const int primo = TipoInvioEmail::PerMittente * (configurazione - 1);
    auto* gruppo = new QWidget(box);
    gruppo->setGeometry(Twips::Rettangolo(0, 420, 5580, 330));
    for (int i = TipoInvioEmail::Sendmail; i <= TipoInvioEmail::NonUsato; ++i) {
        if (i == TipoInvioEmail::NonUsato && configurazione == 1) {
            OptPETipoInvio << nullptr; // the first configuration is always in use
            continue;
        }
        auto* r = new QRadioButton(metodi.at(i), gruppo);
        r->setObjectName(QStringLiteral("OptPETipoInvio_%1").arg(primo + i));
        r->setGeometry(Twips::Rettangolo(posti.at(i).first, 0, posti.at(i).second, 315));
        OptPETipoInvio << r;
    }
    OptPETipoInvio[primo + TipoInvioEmail::Sendmail]->setChecked(true);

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
    int alto = 840;
    for (const Riga& r : righe) {
        SalvaParametroEmail(r.n - 1000 + o, box, 60, alto);
        Didascalia(QString::fromUtf8(r.testo), box, Twips::Rettangolo(360, alto + 15, 2940, 285));
        CampoParametroEmail(r.n + o, box, Twips::Rettangolo(3330, alto - 15, 2150, 345));
        alto += 390;
    }
    txt[CampoSceltaStam::EmailPwd + o]->setEchoMode(QLineEdit::Password);
    txt[CampoSceltaStam::EmailNumTesto + o]->setAlignment(Qt::AlignRight);
    txt[CampoSceltaStam::EmailNumPorta + o]->setAlignment(Qt::AlignRight);
    SalvaParametroEmail(SalvaEmail::UsaSsl + o, box, 60, alto);
    CasellaParametroEmail(CasellaEmail::UsaSsl + o, QStringLiteral("Usa SSL per l'invio dell'email"), box,
                          Twips::Rettangolo(360, alto, 5100, 315));
    alto += 390;
    SalvaParametroEmail(SalvaEmail::EmailDirStunnel + o, box, 60, alto);
    Didascalia(QStringLiteral("Directory stunnel"), box, Twips::Rettangolo(360, alto + 15, 2940, 285));
    CampoParametroEmail(CampoSceltaStam::EmailDirStunnel + o, box, Twips::Rettangolo(3330, alto - 15, 1290, 345));
    CercaParametroEmail(CampoSceltaStam::EmailDirStunnel + o, box, Twips::Rettangolo(4620, alto - 45, 860, 405));
}

} // namespace printing
