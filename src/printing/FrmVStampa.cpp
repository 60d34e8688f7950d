/*
 * Shows a print on screen one page at a time, with a button bar above the page and scroll bars
 * beside it. The engine hands over each page through MostraPagina and is held in Continua by a
 * nested event loop, which ends when the user asks for a page not yet produced, exits or closes
 * the window. Before an arrow moves away from the newest page, that page is stored as a BMP file,
 * so browsing back needs no new drawing. Closing is refused while a print is active; otherwise it
 * deletes the page files and releases the engine.
 */
#include "FrmVStampa.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPolygonF>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTime>
#include <QToolButton>
#include <algorithm>

#include "ContestoProgramma.h"
#include "Aiuto.h"
#include "Chiusura.h"
#include "ControlliCampo.h"
#include "Dialoghi.h"
#include "Twips.h"
#include "UtilGenerali.h"
#include "Zoom.h"

namespace printing {

namespace {

constexpr int LimiteScorrimento = 32767; // the scroll ranges are 16-bit values
// imaMuovi_Click compares LabMsg with this text to know that no further page can be requested, so
// the message shown at the end of a print must match it, apart from case.
const QString StampaTerminata = QStringLiteral("Stampa Terminata");

// An arrow picture: direction 1 first, 2 previous, 3 next, 4 last; grey when disabled.
QPixmap Freccia(int direzione, bool abilitata) {
    const int lato = Twips::InPixel(360);
    QPixmap p(lato, lato);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(abilitata ? QColor(0, 0, 160) : QColor(160, 160, 160));
    const double m = lato * 0.2, l = lato - 2 * m;
    const bool indietro = direzione <= 2;
    const bool barra = direzione == 1 || direzione == 4;
    // With a bar, the tip stops short of the margin by a fifth of l to leave room for it. For lato
    // 100, m is 20 and l is 60: the "first" arrow has its tip at 32 and its bar from 20 to 29.
    const double xPunta = indietro ? m + (barra ? l * 0.2 : 0) : lato - m - (barra ? l * 0.2 : 0);
    const double xBase = indietro ? lato - m : m;
    g.drawPolygon(QPolygonF({QPointF(xBase, m), QPointF(xBase, lato - m), QPointF(xPunta, lato / 2.0)}));
    if (barra) {
        const double xBarra = indietro ? m : lato - m - l * 0.15;
        g.drawRect(QRectF(xBarra, m, l * 0.15, l));
    }
    return p;
}

// Pads without cutting: 7 gives "007", 1234 stays "1234".
QString TreCifre(int numero) {
    return QString::number(numero).rightJustified(3, QLatin1Char('0'));
}

// The text in dove must end with an open parenthesis, which is closed here after the number.
void ErroreGestione(const QString& descrizione, long numero, const QString& dove) {
    dialoghi().MsgBox(QStringLiteral("Errore ") + descrizione + dove + QStringLiteral(" ") + QString::number(numero) +
                          QStringLiteral(")"),
                      Msg::OkSolo | Msg::Critico);
}

} // namespace

namespace {

struct AnteprimaAperta {
    bool aperta = false;
};

} // namespace

// Returns a reference so that the window can write the flag: the constructor raises it and
// closeEvent lowers it as its last step.
bool& gbAnteprimaAperta() {
    return StatoProgramma<AnteprimaAperta>().aperta;
}

FrmVStampa::FrmVStampa(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("FrmVStampa"));
    setWindowTitle(QStringLiteral("Visualizzazione Stampa"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(Twips::InPixel(11520), Twips::InPixel(8640));
    CostruisciTasti();
    CostruisciPagina();

    // Load
    shell::InstallaTastoHelp(*this);
    m_richiestaEsci = false;
    m_attivo = true;
    for (int n = 1; n <= 4; ++n)
        imaMuovi[n]->setEnabled(false);
    SistImgFrecce();
    DisponiAnteprima();
    LabMsg->clear();
    gbAnteprimaAperta() = true;
    ImpostaChiaveZoom(QStringLiteral("StaVid"));
    shell::AdattaRisoluzione(*this, 0, -2);
}

void FrmVStampa::CostruisciTasti() {
    PicTasti = new QWidget(this);
    PicTasti->setObjectName(QStringLiteral("PicTasti"));
    PicTasti->setAutoFillBackground(true);
    QPalette grigio = PicTasti->palette();
    grigio.setColor(QPalette::Window, QColor(192, 192, 192));
    PicTasti->setPalette(grigio);
    PicTasti->setGeometry(0, 0, width(), Twips::InPixel(495));

    ComEsci = new QPushButton(QStringLiteral("&Esci"), PicTasti);
    ComEsci->setObjectName(QStringLiteral("ComEsci"));
    ComEsci->setGeometry(Twips::Rettangolo(120, 60, 1095, 375));
    ComEsci->setEnabled(false);
    connect(ComEsci, &QPushButton::clicked, this, &FrmVStampa::ComEsci_Click);

    for (int i = 0; i < 8; ++i)
        ImlFrecce << Freccia(i % 4 + 1, i < 4);
    imaMuovi << nullptr;
    // Left edges in twips, indexed by arrow number like imaMuovi, whose slot 0 is null. The gap
    // between the second and third arrow, 2340 to 4560, holds labPage.
    const int sinistre[] = {0, 1440, 1920, 4560, 5040};
    for (int n = 1; n <= 4; ++n) {
        auto* b = new QToolButton(PicTasti);
        b->setObjectName(QStringLiteral("imaMuovi_%1").arg(n));
        b->setAutoRaise(true);
        b->setGeometry(Twips::Rettangolo(sinistre[n], 45, 420, 405));
        b->setIconSize(QSize(Twips::InPixel(360), Twips::InPixel(360)));
        connect(b, &QToolButton::clicked, this, [this, n] { imaMuovi_Click(n); });
        imaMuovi << b;
    }

    labPage = new QLabel(QStringLiteral("Pag.000"), PicTasti);
    labPage->setObjectName(QStringLiteral("labPage"));
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(17.25);
    arial.setBold(true);
    labPage->setFont(arial);
    labPage->setAlignment(Qt::AlignCenter);
    labPage->setGeometry(Twips::Rettangolo(2400, 30, 2100, 435));

    LabMsg = new QLabel(PicTasti);
    LabMsg->setObjectName(QStringLiteral("LabMsg"));
    QFont sans = LabMsg->font();
    sans.setPointSizeF(18);
    sans.setBold(true);
    LabMsg->setFont(sans);
    LabMsg->setGeometry(Twips::Rettangolo(5700, 30, 5600, 435));
}

void FrmVStampa::CostruisciPagina() {
    PicPrinc = new QWidget(this);
    PicPrinc->setObjectName(QStringLiteral("PicPrinc"));
    PicPrinc->setAutoFillBackground(true);
    QPalette scuro = PicPrinc->palette();
    scuro.setColor(QPalette::Window, QColor(128, 128, 128));
    PicPrinc->setPalette(scuro);

    PicSec = new QLabel(PicPrinc);
    PicSec->setObjectName(QStringLiteral("PicSec"));
    PicSec->setAutoFillBackground(true);
    QPalette bianco = PicSec->palette();
    bianco.setColor(QPalette::Window, Qt::white);
    PicSec->setPalette(bianco);
    PicSec->setScaledContents(false);
    PicSec->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PicSec->resize(Twips::InPixel(11906 / 2), Twips::InPixel(16838 / 2));

    hscPosOri = new QScrollBar(Qt::Horizontal, this);
    hscPosOri->setObjectName(QStringLiteral("hscPosOri"));
    vscPosVert = new QScrollBar(Qt::Vertical, this);
    vscPosVert->setObjectName(QStringLiteral("vscPosVert"));
    // Both bars lead to the same slot, which reads both values, so a setValue that changes a bar
    // moves the page at once.
    connect(hscPosOri, &QScrollBar::valueChanged, this, &FrmVStampa::PosizionaPagina);
    connect(vscPosVert, &QScrollBar::valueChanged, this, &FrmVStampa::PosizionaPagina);
}

FrmVStampa::~FrmVStampa() {
    if (m_attesa)
        m_attesa->quit();
}

QString FrmVStampa::FilePagina(int pagina) const {
    return m_radice + QLatin1Char('.') + TreCifre(pagina);
}

void FrmVStampa::ogStampa(MotoreStampa* motore) {
    m_motore = motore;
    if (!motore)
        return;
    // The minutes and seconds become part of the stem: a preview opened at 10:42:07 ends it with
    // "4207", and page 7 is then stored with the suffix ".007".
    m_radice = motore->CartellaTemporanea() + motore->NomeBaseImmagini() +
               QTime::currentTime().toString(QStringLiteral("mmss"));
    motore->ImpostaUltimaPaginaSalvata(0);
    motore->ImpostaPaginaCorrente(1);
    motore->ProduciFinoAPagina(1);
    labPage->setText(QStringLiteral("Pag.") + TreCifre(motore->PaginaCorrente()));
    m_primaPagina = 0;
    if (const OpzioniStampa* opzioni = motore->OpzioniDellaStampa()) {
        try {
            m_primaPagina = ggUtil().ValoreInteger(opzioni->ovLeggiPar(QStringLiteral("PaginaDa")));
        } catch (const std::exception&) {
            m_primaPagina = 0; // a range start beyond 16 bits counts as none
        }
    }
}

// Holds the engine's call while the window stays responsive. The loop lives on this stack frame,
// so m_attesa is valid only during exec and is cleared right after. An exit requested before the
// wait began is caught by the flag, because quitting a loop that is not running has no effect. The
// flag is reset at the end, so the next call waits again.
void FrmVStampa::Continua() {
    m_richiestaPagina = false;
    if (!m_richiestaEsci) {
        QEventLoop attesa;
        m_attesa = &attesa;
        attesa.exec();
        m_attesa = nullptr;
    }
    m_richiestaEsci = false;
}

void FrmVStampa::SistImgFrecce() {
    // The first four pictures are the enabled arrows and the next four the grey ones: arrow 2
    // takes index 1 when enabled and 5 when not.
    for (int n = 1; n <= 4; ++n)
        imaMuovi[n]->setIcon(QIcon(ImlFrecce[imaMuovi[n]->isEnabled() ? n - 1 : n + 3]));
}

void FrmVStampa::MostraPagina(const QImage& immagine, int pagina) {
    // Kept besides the label's pixmap because imaMuovi_Click saves this image to disk when the
    // user leaves the page.
    m_immagine = immagine;
    PicSec->setPixmap(QPixmap::fromImage(immagine));
    PicSec->resize(immagine.size());
    labPage->setText(QStringLiteral("Pag.") + TreCifre(pagina));
    DisponiAnteprima();
}

void FrmVStampa::ScriviMessaggio(const QString& testo) {
    LabMsg->setText(testo);
}

QString FrmVStampa::Messaggio() const {
    return LabMsg->text();
}

void FrmVStampa::AbilitaEsci(bool abilita) {
    ComEsci->setEnabled(abilita);
}

void FrmVStampa::AbilitaFreccia(int freccia, bool abilita) {
    // Other numbers are ignored, which also keeps the null slot 0 out of reach. The icon does not
    // change until SistImgFrecce is called.
    if (freccia >= 1 && freccia <= 4)
        imaMuovi[freccia]->setEnabled(abilita);
}

void FrmVStampa::DisponiAnteprima() {
    // vscPosVert is the last control to be created, so this test also covers a layout request that
    // arrives during construction.
    if (isMinimized() || !vscPosVert)
        return;
    // The controls' own holder: the window, or what its scroll area scrolls on a screen too small for it.
    const QWidget* contenitore = PicTasti->parentWidget();
    const int alto = PicTasti->height();
    const int larghezza = contenitore->width();
    const int altezza = std::max(0, contenitore->height() - alto);
    PicTasti->resize(larghezza, PicTasti->height());
    const QSize pagina = PicSec->size();
    if (pagina.height() <= altezza && pagina.width() <= larghezza) {
        vscPosVert->hide();
        hscPosOri->setEnabled(false);
        hscPosOri->hide();
        hscPosOri->setValue(0);
        vscPosVert->setValue(0);
        PicPrinc->setGeometry(0, alto, larghezza, altezza);
        PicSec->move(0, 0);
        return;
    }
    const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Each bar takes room from the other direction. With an area of 800 by 600, a 16-pixel bar and
    // a page of 1000 by 700, the visible part is 784 by 584.
    int l = larghezza - (pagina.height() > altezza ? barra : 0);
    int h = altezza - (pagina.width() > larghezza ? barra : 0);
    l = std::max(0, l);
    h = std::max(0, h);
    const bool verticale = pagina.height() > h;
    const bool orizzontale = pagina.width() > l;
    if (!verticale)
        l = larghezza;
    if (!orizzontale)
        h = altezza;
    PicPrinc->setGeometry(0, alto, l, h);
    hscPosOri->setGeometry(0, alto + h, l, barra);
    vscPosVert->setGeometry(l, alto, barra, h);

    // The bars count in twips, and PosizionaPagina converts back to pixels. Ranges run from -100
    // to the excess plus 100, so the page can be moved slightly past its edges: an excess of 3000
    // gives -100 to 3100.
    const int eccessoO = qRound(Twips::DaPixel(pagina.width() - l));
    const int eccessoV = qRound(Twips::DaPixel(pagina.height() - h));
    // The horizontal range is limited silently; a page too tall is told once.
    hscPosOri->setRange(-100, std::min(LimiteScorrimento, std::max(0, eccessoO + 100)));
    int massimoV = eccessoV + 100;
    if (massimoV > LimiteScorrimento) {
        if (!m_avvisoAltezza) {
            // Set before the message opens: when the window becomes active again, changeEvent
            // calls this method, which would otherwise show the message once more.
            m_avvisoAltezza = true;
            dialoghi().MsgBox(QStringLiteral("La lunghezza del foglio può essere al massimo di 32.666 mmm. (vedi "
                                             "parametri stampante selezionata)"),
                              Msg::OkSolo, QStringLiteral("Stampa a video"));
        }
        massimoV = LimiteScorrimento;
    }
    vscPosVert->setRange(-100, massimoV);
    auto passi = [](QScrollBar* b, int eccesso) {
        // A page step is a tenth of the excess and a single step a hundredth, plus 1 so that
        // neither is 0: 3000 gives 301 and 31.
        b->setPageStep(std::abs(eccesso / 10) + 1);
        b->setSingleStep(std::abs(eccesso / 100) + 1);
    };
    hscPosOri->setEnabled(orizzontale);
    hscPosOri->setVisible(orizzontale);
    vscPosVert->setEnabled(verticale);
    vscPosVert->setVisible(verticale);
    if (orizzontale)
        passi(hscPosOri, eccessoO);
    else
        hscPosOri->setValue(0);
    if (verticale)
        passi(vscPosVert, eccessoV);
    else
        vscPosVert->setValue(0);
    // Needed even after the calls above, since bars whose value did not change send no signal.
    PosizionaPagina();
}

void FrmVStampa::PosizionaPagina() {
    PicSec->move(-Twips::InPixel(hscPosOri->value()), -Twips::InPixel(vscPosVert->value()));
}

void FrmVStampa::ScriviPagina(int pagina) {
    labPage->setText(QStringLiteral("Pag.") + TreCifre(pagina));
}

// Shows a stored page without involving the engine's drawing. The caller must have checked
// m_motore. If the file cannot be read, the previous picture stays in place.
void FrmVStampa::MostraDaFile(int pagina) {
    m_motore->ImpostaPaginaCorrente(pagina);
    ScriviPagina(pagina);
    shell::Clessidra(true);
    QImage immagine;
    const bool letta = immagine.load(FilePagina(pagina), "BMP");
    shell::Clessidra(false);
    if (!letta) {
        ErroreGestione(QStringLiteral("Impossibile leggere la pagina ") + TreCifre(pagina), 53,
                       QStringLiteral(" in gestione pagine a video ("));
        return;
    }
    m_immagine = immagine;
    PicSec->setPixmap(QPixmap::fromImage(immagine));
    PicSec->resize(immagine.size());
    DisponiAnteprima();
}

// Turns memorizing off for the rest of the preview. Browsing needs the page files, so the first,
// previous and last arrows are disabled and only "next" is left, with the engine's current page
// set to the newest one so that the next request continues from there.
void FrmVStampa::MemoriaEsaurita() {
    dialoghi().MsgBox(QStringLiteral("Non c'è abbastanza memoria per memorizzare le pagine:\r\nProvare con una "
                                     "dimensione di caratteri minore.\r\nMEMORIZZAZIONE DISABILITATA"),
                      Msg::OkSolo | Msg::Critico);
    m_motore->ImpostaMemorizzaPagine(0);
    imaMuovi[1]->setEnabled(false);
    imaMuovi[2]->setEnabled(false);
    imaMuovi[4]->setEnabled(false);
    SistImgFrecce();
    shell::Clessidra(false);
    m_motore->ImpostaPaginaCorrente(m_motore->UltimaPaginaProdotta());
    ScriviPagina(m_motore->UltimaPaginaProdotta());
}

void FrmVStampa::imaMuovi_Click(int n) {
    hscPosOri->setValue(0);
    vscPosVert->setValue(0);
    MotoreStampa* m = m_motore;
    if (!m)
        return;
    const int corrente = m->PaginaCorrente();
    // Only the newest page can be unsaved. With 5 pages produced and 4 saved, leaving page 5
    // writes its file, while leaving page 3, itself read from disk, writes nothing. Memorizing is
    // on when its value is -1.
    if (m->UltimaPaginaProdotta() == corrente && m->UltimaPaginaSalvata() < corrente && m->MemorizzaPagine() == -1) {
        shell::Clessidra(true);
        const bool salvata = m_immagine.save(FilePagina(corrente), "BMP");
        shell::Clessidra(false);
        if (!salvata) {
            // A page that cannot be stored (memory or disk full) ends the memorizing, not the preview.
            MemoriaEsaurita();
            return;
        }
        m->ImpostaUltimaPaginaSalvata(corrente);
    }
    const bool memorizza = m->MemorizzaPagine() == -1;
    switch (n) {
    case 1:
        // The first page is the start of the print range: a range from 4 goes to page 4, and no
        // range, stored as 0, goes to page 1.
        if (memorizza && corrente >= m_primaPagina)
            MostraDaFile(std::max(1, m_primaPagina));
        break;
    case 2:
        if (memorizza && corrente > std::max(1, m_primaPagina))
            MostraDaFile(corrente - 1);
        break;
    case 3: {
        const int nuova = corrente + 1;
        // A page already produced comes from its file. Otherwise the engine's target is raised
        // first and the wait in Continua is ended afterwards, so the engine resumes with the new
        // target; the picture stays empty until MostraPagina delivers the page.
        if (memorizza && nuova <= m->UltimaPaginaProdotta()) {
            MostraDaFile(nuova);
        } else if (LabMsg->text().compare(StampaTerminata, Qt::CaseInsensitive) != 0) {
            ScriviPagina(nuova);
            m->ProduciFinoAPagina(nuova);
            m_immagine = QImage();
            PicSec->clear();
            m_richiestaPagina = true;
            if (m_attesa)
                m_attesa->quit();
        }
        break;
    }
    case 4:
        // This is the newest page produced so far, which may not be the end of the print.
        if (memorizza)
            MostraDaFile(m->UltimaPaginaProdotta());
        break;
    default:
        break;
    }
}

// Tells the engine first, then lets pending events run, and only then ends the wait. The flag is
// set even when no loop is running, so a later Continua returns without waiting.
void FrmVStampa::ComEsci_Click() {
    if (m_motore)
        m_motore->RichiestaUscita(true);
    QCoreApplication::processEvents();
    m_richiestaEsci = true;
    if (m_attesa)
        m_attesa->quit();
    // Tested again because the events processed above may have closed the window and released the
    // engine.
    if (m_motore)
        m_motore->FermaStampa(MotoreStampa::Fermo::EsciDallAnteprima);
    // With a print active closeEvent would refuse and show its message, so closing is not
    // attempted then.
    if (giStampaAttiva() == 0)
        close();
}

// The engine's pointer to the window is cleared after closing it, so it is not closed twice. With
// m_motore null, the arrows only reset the scroll bars.
void FrmVStampa::Rilascia() {
    if (m_motore) {
        if (QWidget* daScaricare = m_motore->FinestraDaScaricare())
            daScaricare->close();
        m_motore->ImpostaFinestraDaScaricare(nullptr);
    }
    m_motore = nullptr;
}

void FrmVStampa::closeEvent(QCloseEvent* evento) {
    if (!m_attivo) { // already unloaded, waiting to be deleted
        evento->accept();
        return;
    }
    if (giStampaAttiva() == 1) {
        dialoghi().MsgBox(QStringLiteral("Non si puo' uscire\r\nStampa ancora attiva"), Msg::OkSolo | Msg::Critico,
                          QStringLiteral("Visualizzazione Stampe"));
        evento->ignore();
        return;
    }
    // Lowered before the rest, so that a further close request arriving during the steps below is
    // accepted at once and does not repeat them.
    m_attivo = false;
    // Page files: a missing one is fine, any other failure is told and the rest of the closing is skipped.
    bool errore = false;
    if (!m_radice.isEmpty()) {
        const QFileInfo radice(m_radice);
        QDir cartella = radice.absoluteDir();
        // Matches only names made of this preview's stem, a dot and a suffix, as FilePagina builds
        // them; other files in the folder are not touched.
        const QStringList file = cartella.entryList({radice.fileName() + QStringLiteral(".*")}, QDir::Files);
        for (const QString& nome : file) {
            QFile f(cartella.filePath(nome));
            if (!f.remove() && f.exists()) {
                ErroreGestione(f.errorString(), 75, QStringLiteral(" in chiusura stampa a video ("));
                errore = true;
                break;
            }
        }
    }
    // The engine is put back to page 1 with nothing saved before it is told to stop, and it must
    // still be known here, because Rilascia drops it.
    if (!errore && m_motore) {
        m_motore->ImpostaUltimaPaginaSalvata(0);
        m_motore->ImpostaPaginaCorrente(1);
        m_motore->ProduciFinoAPagina(1);
        m_motore->RichiestaUscita(true);
        m_motore->FermaStampa(MotoreStampa::Fermo::Interrompi);
    }
    if (!errore)
        Rilascia();
    // A wait still running ends with the window.
    m_richiestaEsci = true;
    if (m_attesa)
        m_attesa->quit();
    evento->accept();
    shell::ChiudiProgrammaPrg(shell::ModoChiusura::DalTimer);
    gbAnteprimaAperta() = false;
}

void FrmVStampa::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    DisponiAnteprima();
}

void FrmVStampa::changeEvent(QEvent* evento) {
    QWidget::changeEvent(evento);
    // The event is sent both when the window gains and when it loses activation; only the first
    // case refreshes layout and arrows.
    if (evento->type() == QEvent::ActivationChange && isActiveWindow()) {
        DisponiAnteprima();
        SistImgFrecce();
    }
}

} // namespace printing
