/*
 * Runs a grid print from start to finish on the output its options name. StampaGriglia resets the
 * state of the previous print, then either passes the model on for a text output or lays the grid
 * out in pages for SuStampante or AVideo. Both draw a page at a time and let events run between
 * pages, so the stop and page requests of the progress and preview windows arrive as plain member
 * flags that the drawing loops read again after each page. A PDF is written under a provisional
 * name, renamed once complete and only then offered for mailing.
 */
#include "MotoreStampa.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <climits>

#include "Dialoghi.h"

namespace {

const QString TitoloStampa = QStringLiteral("Stampa");

void Rifiuto(const QString& testo) {
    dialoghi().MsgBox(testo, Msg::OkSolo | Msg::Esclamativo, TitoloStampa);
}

// The paper source of a Windows bin number (1 upper ... 11 large capacity, 14 cassette, 15 form source).
bool CassettoQt(int numero, QPrinter::PaperSource& sorgente) {
    // Bins 1 to 11 are one above Qt's own values, so 1 becomes Upper (0) and 11 becomes
    // LargeCapacity (10). 14 and 15 do not follow that step and are mapped by name. Other numbers,
    // 0 included, answer false and leave `sorgente` unset, so it may be read only after a true
    // answer.
    if (numero >= 1 && numero <= 11) {
        sorgente = static_cast<QPrinter::PaperSource>(numero - 1);
        return true;
    }
    if (numero == 14) {
        sorgente = QPrinter::Cassette;
        return true;
    }
    if (numero == 15) {
        sorgente = QPrinter::FormSource;
        return true;
    }
    return false;
}

} // namespace

MotoreStampa::MotoreStampa(QObject* parent) : QObject(parent) {}

// Defined here because the header only forward-declares QTemporaryDir, and the unique_ptr holding
// it needs the complete type to delete it.
MotoreStampa::~MotoreStampa() = default;

// Empty before the first preview and after the preview owning the folder is destroyed, so callers
// have to expect a blank path.
QString MotoreStampa::CartellaTemporanea() const {
    if (!m_cartella || !m_cartella->isValid())
        return QString();
    return m_cartella->path() + QLatin1Char('/');
}

// Stops nothing by itself: the drawing loops see the flag at their next check. EsciDallAnteprima
// raises both flags, which makes AVideo answer Completata, while Interrompi alone gives
// Interrotta. StampaGriglia clears both, so a stop asked between prints does not reach the next
// one.
void MotoreStampa::FermaStampa(Fermo modo) {
    m_ferma = true;
    if (modo == Fermo::EsciDallAnteprima)
        m_richiestaUscita = true;
}

QPageLayout MotoreStampa::LayoutPagina(int orientamento) const {
    QPageSize carta(QPageSize::A4);
    // `m_opzioni` is null until a print has started, and this method can be called from outside
    // before that; the paper is then A4.
    const int numero = m_opzioni ? m_opzioni->ParIntero(QStringLiteral("NumTipoCarta")) : 0;
    if (numero > 0) {
        const QPageSize::PageSizeId id = QPageSize::id(numero);
        if (id != QPageSize::Custom)
            carta = QPageSize(id);
    }
    // Any orientation other than 2 counts as portrait, and a ForzaVerticale of -1 wins even over
    // 2.
    const bool verticale = orientamento != 2 || (m_opzioni && m_opzioni->ForzaVerticale() == -1);
    return QPageLayout(carta, verticale ? QPageLayout::Portrait : QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
}

// Needs `m_opzioni`, so it is for use during a print. A missing or negative first page becomes 1.
int MotoreStampa::PrimaPagina() const {
    return std::max(1, m_opzioni->ParIntero(QStringLiteral("PaginaDa")));
}

// With no last page given the limit is INT_MAX, and the callers' EsistePagina test is what ends
// the print.
int MotoreStampa::UltimaPaginaRichiesta() const {
    const int a = m_opzioni->ParIntero(QStringLiteral("PaginaA"));
    return a > 0 ? a : INT_MAX;
}

MotoreStampa::Esito MotoreStampa::StampaGriglia(const QAbstractItemModel& modello, const QList<ColonnaStampa>& colonne,
                                                const QFont& font, int orientamento) {
    // Events run while a print is going on, so a second call can arrive in the middle of the
    // first. It must be refused before any member is touched, or it would swap the options and
    // counters of the running print.
    if (m_inCorso) {
        Rifiuto(QStringLiteral("Si può lanciare solo una stampa alla volta"));
        return Esito::Rifiutata;
    }
    // The shared pointer keeps these options alive for the whole print, even if `ogOpzSta` is
    // replaced meanwhile.
    m_opzioni = ogOpzSta ? ogOpzSta : std::make_shared<OpzioniStampa>();
    m_inCorso = true;
    m_ferma = false;
    m_richiestaUscita = false;
    m_pagineStampate = 0;
    m_fileProdotto.clear();
    m_esitoEmail.clear();
    // Clears the running mark on every way out from here, exceptions included. Without it, one
    // early return would make all later prints refused.
    struct FineStampa {
        bool& inCorso;
        ~FineStampa() { inCorso = false; }
    } fine{m_inCorso};

    const QString titolo = m_opzioni->ovLeggiPar(QStringLiteral("StampaCaption")).toString();
    if (colonne.isEmpty()) {
        Rifiuto(QStringLiteral("Nessuna colonna da stampare"));
        return Esito::Rifiutata;
    }
    switch (m_opzioni->oiStaVid) {
    case OpzioniStampa::File:
        return SuFile(modello, colonne);
    case OpzioniStampa::Fissa:
        return SuFisso(modello, colonne);
    case OpzioniStampa::Video: {
        ImpaginazioneGriglia pagine(modello, colonne, font, LayoutPagina(orientamento), titolo);
        return AVideo(pagine);
    }
    default: {
        ImpaginazioneGriglia pagine(modello, colonne, font, LayoutPagina(orientamento), titolo);
        return SuStampante(pagine, titolo);
    }
    }
}

QString MotoreStampa::NomeFilePdf() const {
    QString nome = m_opzioni->ovLeggiPar(QStringLiteral("PdfNomeFile")).toString().trimmed();
    if (nome.isEmpty())
        return QString();
    // Three cases: an existing folder or a final "/" gets a generated name, a name without suffix
    // gets ".pdf" ("listino" becomes "listino.pdf"), and a name that already has a suffix is kept
    // as typed.
    const QFileInfo info(nome);
    if (nome.endsWith(QLatin1Char('/')) || info.isDir()) {
        // A folder: the file is named after the print and the moment.
        QString base = m_opzioni->CodiceStampa().trimmed();
        if (base.isEmpty())
            base = TitoloStampa;
        // A "/" in the print code would otherwise add a folder level to the path: "Lista A/B"
        // becomes "Lista_A_B".
        base.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("_"));
        nome = QDir(nome).filePath(base + QLatin1Char('_') +
                                   QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss")) +
                                   QStringLiteral(".pdf"));
    } else if (info.suffix().isEmpty()) {
        nome += QStringLiteral(".pdf");
    }
    return nome;
}

bool MotoreStampa::PreparaPdf(QPrinter& stampante, QString& destinazione, QString& provvisorio) const {
    destinazione = NomeFilePdf();
    if (destinazione.isEmpty()) {
        Rifiuto(QStringLiteral("Manca il nome del file Pdf"));
        return false;
    }
    if (!QFileInfo(destinazione).absoluteDir().exists()) {
        Rifiuto(QStringLiteral("La cartella del file Pdf non esiste:\r\n") + QFileInfo(destinazione).absolutePath());
        return false;
    }
    // Written beside the target and renamed at the end: a stopped or failed print leaves no half file.
    provvisorio = destinazione + QStringLiteral(".parziale");
    stampante.setOutputFormat(QPrinter::PdfFormat);
    stampante.setOutputFileName(provvisorio);
    return true;
}

bool MotoreStampa::PreparaStampante(QPrinter& stampante, QString& destinazione) const {
    QString nome = m_opzioni->osNomeStampante;
    if (nome.trimmed().isEmpty())
        nome = ogPrtStam.Vuota() ? stampantiProgramma().Printer().DeviceName : ogPrtStam.DeviceName;
    if (nome.trimmed().isEmpty()) {
        Rifiuto(QStringLiteral("Nessuna stampante disponibile.\r\nScegliere la stampa a video o su file Pdf."));
        return false;
    }
    // Looking the name up first catches a printer that is no longer installed before QPrinter is
    // given it.
    const QPrinterInfo info = QPrinterInfo::printerInfo(nome);
    if (info.isNull()) {
        Rifiuto(QStringLiteral("La stampante %1 non è disponibile.").arg(nome));
        return false;
    }
    stampante.setPrinterName(info.printerName());
    stampante.setOutputFormat(QPrinter::NativeFormat);
    QPrinter::PaperSource sorgente;
    // An unmapped bin number leaves the printer's own paper source in place.
    if (CassettoQt(m_opzioni->ParIntero(QStringLiteral("NumCassetto")), sorgente))
        stampante.setPaperSource(sorgente);
    destinazione = info.printerName();
    return true;
}

bool MotoreStampa::DisegnaPagine(ImpaginazioneGriglia& pagine, QPainter& pittore, QPrinter& stampante) {
    const int prima = PrimaPagina();
    const int ultima = UltimaPaginaRichiesta();
    for (int pagina = prima; pagina <= ultima && pagine.EsistePagina(pagina); ++pagina) {
        // A new QPrinter job already stands on its first page, so the break goes before each later
        // page; breaking after each one would add a blank sheet at the end. With pages 3 to 5
        // asked for, breaks come before 4 and 5.
        if (pagina > prima)
            stampante.newPage();
        pagine.DisegnaPagina(pittore, stampante, pagina);
        ++m_pagineStampate;
        AvanzaPagina(pagina);
        // The flag can have been raised while AvanzaPagina handled events. A stop that arrives
        // during the last page still counts as an interruption, so a finished PDF is dropped too.
        if (m_ferma)
            return false;
    }
    return true;
}

MotoreStampa::Esito MotoreStampa::SuStampante(ImpaginazioneGriglia& pagine, const QString& titolo) {
    const bool pdf = m_opzioni->ParVero(QStringLiteral("PdfAutomAbil"));
    QPrinter stampante(QPrinter::HighResolution);
    QString destinazione;
    QString provvisorio;
    if (pdf ? !PreparaPdf(stampante, destinazione, provvisorio) : !PreparaStampante(stampante, destinazione))
        return Esito::Rifiutata;
    // Name, layout and full-page mode are set before the painter begins, since the job starts
    // there.
    stampante.setDocName(titolo.isEmpty() ? TitoloStampa : titolo);
    stampante.setPageLayout(pagine.Pagina());
    stampante.setFullPage(true); // the layout's margins are kept by the page drawing itself

    QPainter pittore;
    if (!pittore.begin(&stampante)) {
        if (pdf)
            QFile::remove(provvisorio);
        Rifiuto(QStringLiteral("Impossibile avviare la stampa su %1").arg(destinazione));
        return Esito::Rifiutata;
    }
    ApriAvanzamento();
    if (!DisegnaPagine(pagine, pittore, stampante)) {
        ChiudiAvanzamento();
        if (pdf) {
            // The painter is ended first so that the provisional file is closed before it is
            // removed. On a real printer the order is reversed: abort has to come while the job is
            // still open, because ending the painter would send the pages drawn so far.
            pittore.end();
            QFile::remove(provvisorio);
        } else {
            stampante.abort();
            pittore.end();
        }
        return Esito::Interrotta;
    }
    pittore.end();
    if (pdf) {
        // QFile::rename does not overwrite, so a PDF left by an earlier print under the same name
        // has to go first.
        QFile::remove(destinazione);
        if (!QFile::rename(provvisorio, destinazione)) {
            ChiudiAvanzamento();
            QFile::remove(provvisorio);
            Rifiuto(QStringLiteral("Impossibile scrivere il file Pdf %1").arg(destinazione));
            return Esito::Rifiutata;
        }
        m_fileProdotto = destinazione;
        // The progress window stays while the mail goes: the login request comes through it.
        InviaPdfPerEmail(destinazione);
    }
    ChiudiAvanzamento();
    if (m_opzioni->ParVero(QStringLiteral("MostraNumPag")))
        dialoghi().MsgBox(QStringLiteral("Pagine stampate: %1").arg(m_pagineStampate), Msg::OkSolo | Msg::Informazione,
                          TitoloStampa);
    return Esito::Completata;
}

void MotoreStampa::ApriAvanzamento() {
    const FabbricaAvanzamento fabbrica = ofrmStampaInCorso ? ofrmStampaInCorso : FabbricaFinestraAvanzamento();
    m_avanzamento = fabbrica ? fabbrica() : nullptr;
    // The QPointer turns null if the window is destroyed during the print, whereas `m_avanzamento`
    // is a raw pointer that would not. That is why page updates and closing test the window before
    // using the interface.
    m_finestraAvanzamento = m_avanzamento ? m_avanzamento->Finestra() : nullptr;
    if (!m_finestraAvanzamento)
        return;
    m_avanzamento->ogStampa(this);
    m_finestraAvanzamento->show();
    QCoreApplication::processEvents();
}

void MotoreStampa::AvanzaPagina(int pagina) {
    if (m_finestraAvanzamento)
        m_avanzamento->MostraPaginaInStampa(pagina);
    emit PaginaProdotta(pagina);
    // The stop button and the rest of the program stay alive between pages.
    QCoreApplication::processEvents();
}

void MotoreStampa::ChiudiAvanzamento() {
    if (m_finestraAvanzamento) {
        // The window is detached from the engine before closing, so it no longer refers to this
        // print while it shuts.
        m_avanzamento->ogStampa(nullptr);
        m_finestraAvanzamento->close();
    }
    m_avanzamento = nullptr;
    m_finestraAvanzamento = nullptr;
}

MotoreStampa::Esito MotoreStampa::AVideo(ImpaginazioneGriglia& pagine) {
    const FabbricaAnteprima fabbrica = ofrmVStampa ? ofrmVStampa : FabbricaFinestraAnteprima();
    FinestraAnteprimaStampa* anteprima = fabbrica ? fabbrica() : nullptr;
    // The user can close the preview whenever events run, so the window is watched through a
    // QPointer and tested before the raw `anteprima` is used again.
    QPointer<QWidget> finestra = anteprima ? anteprima->Finestra() : nullptr;
    if (!finestra) {
        Rifiuto(QStringLiteral("La visualizzazione della stampa non è disponibile"));
        return Esito::Rifiutata;
    }
    m_cartella = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("quotix-anteprima-XXXXXX")));
    // The folder goes with the preview that uses it.
    connect(finestra, &QObject::destroyed, this, [this, cartella = m_cartella.get()] {
        if (m_cartella.get() == cartella)
            m_cartella.reset();
    });
    m_daScaricare = nullptr;
    finestra->show();
    anteprima->ogStampa(this);
    m_memorizza = m_opzioni->MemorizzaVideo() != 0 ? -1 : 0;
    const double fattore = m_opzioni->FattoreVideo() > 0 ? m_opzioni->FattoreVideo() : 1.0;
    // Screen scale: factor 1.5 gives 144 dpi, and very small factors stop at 10 dpi so the image
    // keeps a usable size.
    const int dpi = std::max(10, qRound(96 * fattore));
    const QSize dimensione = pagine.Pagina().fullRectPixels(dpi).size();

    const int prima = PrimaPagina();
    const int ultima = UltimaPaginaRichiesta();
    m_paginaCorrente = prima;
    m_produciFino = prima;
    m_ultimaProdotta = 0;
    int pagina = prima;
    bool finita = false;
    // Each round draws the pages up to `m_produciFino`, refreshes the controls and hands over to
    // the preview. The first round draws one page; later ones draw more only if the preview has
    // raised the limit through ProduciFinoAPagina.
    while (finestra && anteprima->obAttivo() && !m_richiestaUscita && !m_ferma) {
        while (!finita && pagina <= m_produciFino) {
            if (pagina > ultima || !pagine.EsistePagina(pagina)) {
                finita = true;
                break;
            }
            QImage immagine(dimensione, QImage::Format_RGB32);
            immagine.setDotsPerMeterX(qRound(dpi / 0.0254));
            immagine.setDotsPerMeterY(qRound(dpi / 0.0254));
            immagine.fill(Qt::white);
            {
                // The inner block ends the painter before the image is handed to the preview.
                QPainter pittore(&immagine);
                pittore.setRenderHint(QPainter::TextAntialiasing);
                pagine.DisegnaPagina(pittore, immagine, pagina);
            }
            m_ultimaProdotta = pagina;
            m_paginaCorrente = pagina;
            ++m_pagineStampate;
            anteprima->MostraPagina(immagine, pagina);
            ++pagina;
        }
        // Looks one page ahead, so the end message appears together with the last page instead of
        // after a further request.
        if (!finita && (pagina > ultima || !pagine.EsistePagina(pagina)))
            finita = true;
        if (finita)
            anteprima->ScriviMessaggio(QStringLiteral("Stampa Terminata"));
        anteprima->AbilitaEsci(true);
        const bool memorizza = m_memorizza == -1;
        anteprima->AbilitaFreccia(1, memorizza);
        anteprima->AbilitaFreccia(2, memorizza);
        anteprima->AbilitaFreccia(3, true);
        anteprima->AbilitaFreccia(4, memorizza);
        anteprima->SistImgFrecce();
        emit PaginaProdotta(m_ultimaProdotta);
        // The calls and signal handlers above may have closed the preview or asked to leave, so
        // this is tested again before Continua.
        if (!finestra || !anteprima->obAttivo() || m_richiestaUscita)
            break;
        anteprima->Continua();
    }
    ChiudiAnteprimaDopoStampa(finestra && anteprima->obAttivo() ? anteprima : nullptr);
    return m_ferma && !m_richiestaUscita ? Esito::Interrotta : Esito::Completata;
}

void MotoreStampa::ChiudiAnteprimaDopoStampa(FinestraAnteprimaStampa* anteprima) {
    if (!anteprima)
        return;
    // The preview refuses to close while the list print is marked running; the list engine clears the mark
    // right after the print returns, so the preview is closed from the event loop once it is clear.
    QPointer<QWidget> finestra = anteprima->Finestra();
    // Being a child of the engine, the timer goes with it if the engine is destroyed first. It
    // checks every 50 ms and also ends itself when the user has already closed the window.
    auto* timer = new QTimer(this);
    timer->setInterval(50);
    connect(timer, &QTimer::timeout, this, [timer, finestra] {
        if (!finestra) {
            timer->deleteLater();
            return;
        }
        if (giStampaAttiva() == 1)
            return;
        timer->deleteLater();
        finestra->close();
    });
    timer->start();
}
