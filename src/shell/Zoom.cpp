#include "Zoom.h"

#include "ContrattiFinestre.h"
#include "ErroreEsecuzione.h"
#include "GeometriaFinestre.h"
#include "Globali.h"
#include "Ini.h"
#include "Schermo.h"
#include "Scorrimento.h"
#include "UtilGenerali.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollArea>
#include <QSizeGrip>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QWidget>

#include <algorithm>

namespace shell {

namespace {

// The measures a widget had when it was first zoomed, kept on the widget itself.
constexpr char kRettangolo[] = "quotixZoomRettangolo";
constexpr char kCarattere[] = "quotixZoomCarattere";
constexpr char kCarattereTestata[] = "quotixZoomCarattereTestata";
constexpr char kLarghezzaMinima[] = "quotixZoomLarghezzaMinima";
constexpr char kFattore[] = "quotixZoomFattore";
constexpr char kContenitore[] = "quotixZoomContenitore";

void registraFattore(QWidget& finestra, double fattore) {
    if (auto* z = dynamic_cast<FinestraZoom*>(&finestra))
        z->odRisVidVal(fattore);
}

// The designed value kept under `chiave`, recorded from `attuale` the first time.
template <typename T> T disegno(QWidget& w, const char* chiave, const T& attuale) {
    const QVariant v = w.property(chiave);
    if (v.isValid())
        return v.value<T>();
    w.setProperty(chiave, QVariant::fromValue(attuale));
    return attuale;
}

QRect rettangoloDisegno(QWidget& w) {
    return disegno(w, kRettangolo, w.geometry());
}

QFont scalaCarattere(QFont f, double fattore) {
    if (f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() * fattore);
    else if (f.pixelSize() > 0)
        f.setPixelSize(qMax(1, qRound(f.pixelSize() * fattore)));
    return f;
}

int scala(int v, double fattore) {
    return qRound(v * fattore);
}

// A picture whose stretching is off: the zoom leaves it as it is.
bool immagineNonStirata(const QWidget& w) {
    const auto* l = qobject_cast<const QLabel*>(&w);
    return l && !l->pixmap().isNull() && !l->hasScaledContents();
}

// Controls whose text size follows the zoom; pictures, progress bars, scroll bars, toolbars and plain
// containers keep theirs.
bool caratterePerZoom(const QWidget& w) {
    if (qobject_cast<const QProgressBar*>(&w) || qobject_cast<const QAbstractSlider*>(&w) ||
        qobject_cast<const QToolBar*>(&w))
        return false;
    if (const auto* l = qobject_cast<const QLabel*>(&w))
        return l->pixmap().isNull();
    return qobject_cast<const QAbstractButton*>(&w) || qobject_cast<const QLineEdit*>(&w) ||
           qobject_cast<const QAbstractSpinBox*>(&w) || qobject_cast<const QFrame*>(&w) ||
           qobject_cast<const QGroupBox*>(&w) || qobject_cast<const QComboBox*>(&w) ||
           qobject_cast<const QTabWidget*>(&w) || qobject_cast<const QTabBar*>(&w) ||
           qobject_cast<const QStatusBar*>(&w);
}

void raccogli(QWidget& contenitore, QList<QWidget*>& controlli);

// The controls inside a control that holds others: frames, plain panels, tab pages, scroll areas.
void raccogliDentro(QWidget& w, QList<QWidget*>& controlli) {
    if (auto* schede = qobject_cast<QTabWidget*>(&w)) {
        for (int i = 0; i < schede->count(); ++i)
            raccogli(*schede->widget(i), controlli);
    } else if (auto* pila = qobject_cast<QStackedWidget*>(&w)) {
        for (int i = 0; i < pila->count(); ++i)
            raccogli(*pila->widget(i), controlli);
    } else if (auto* area = qobject_cast<QScrollArea*>(&w)) {
        if (area->widget())
            raccogli(*area->widget(), controlli);
    } else if (qobject_cast<QGroupBox*>(&w) || w.metaObject() == &QWidget::staticMetaObject ||
               w.metaObject() == &QFrame::staticMetaObject || w.property(kContenitore).toBool()) {
        raccogli(w, controlli);
    }
}

// Every control of a window, in creation order, containers before what they hold; the inner parts of a
// control (a grid's headers, a combo's list) are not controls.
void raccogli(QWidget& contenitore, QList<QWidget*>& controlli) {
    for (QObject* figlio : contenitore.children()) {
        auto* w = qobject_cast<QWidget*>(figlio);
        if (!w || w->isWindow())
            continue;
        if (w == AreaScorrimento(contenitore)) {
            // not a control: what it scrolls are the window's controls
            if (QWidget* contenuto = AreaScorrimento(contenitore)->widget())
                raccogli(*contenuto, controlli);
            continue;
        }
        controlli << w;
        raccogliDentro(*w, controlli);
    }
}

// The array name and index of a control named "name_N"; -1 for a control outside an array.
int indiceMatrice(const QString& nomeOggetto, QString& nomeMatrice) {
    const int trattino = nomeOggetto.lastIndexOf(QLatin1Char('_'));
    if (trattino > 0) {
        bool ok = false;
        const int indice = nomeOggetto.mid(trattino + 1).toInt(&ok);
        if (ok && indice >= 0) {
            nomeMatrice = nomeOggetto.left(trattino);
            return indice;
        }
    }
    nomeMatrice = nomeOggetto;
    return -1;
}

int flagDi(const QWidget& w, const QList<EsclusioneZoom>& esclusi) {
    if (esclusi.isEmpty())
        return 0;
    QString nomeMatrice;
    const int indice = indiceMatrice(w.objectName(), nomeMatrice);
    for (const EsclusioneZoom& e : esclusi) {
        if (e.nome.isEmpty())
            continue;
        if (w.objectName().compare(e.nome, Qt::CaseInsensitive) == 0)
            return e.flag;
        if (indice >= 0 && nomeMatrice.compare(e.nome, Qt::CaseInsensitive) == 0 &&
            (e.indice == -1 || e.indice == indice))
            return e.flag;
    }
    return 0;
}

void scalaControllo(QWidget& w, double fattore, int flag) {
    if (immagineNonStirata(w))
        return;
    const QRect r = rettangoloDisegno(w);
    const QFont carattere = disegno(w, kCarattere, w.font());
    const QPoint posizione =
        (flag & EscludiZoom::Posizione) ? r.topLeft() : QPoint(scala(r.x(), fattore), scala(r.y(), fattore));
    const QSize dimensioni =
        (flag & EscludiZoom::Dimensioni) ? r.size() : QSize(scala(r.width(), fattore), scala(r.height(), fattore));
    w.setGeometry(QRect(posizione, dimensioni));

    const bool scalaTesto = !(flag & EscludiZoom::Carattere) && caratterePerZoom(w);
    const double fattoreTesto = scalaTesto ? fattore : 1.0;
    if (auto* griglia = qobject_cast<QTableView*>(&w)) {
        QHeaderView* testata = griglia->horizontalHeader();
        const QFont f = disegno(*testata, kCarattereTestata, testata->font());
        testata->setFont(scalaCarattere(f, fattoreTesto));
    } else if (auto* barra = qobject_cast<QStatusBar*>(&w)) {
        for (QObject* figlio : barra->children()) {
            auto* pannello = qobject_cast<QWidget*>(figlio);
            if (!pannello || qobject_cast<QSizeGrip*>(pannello))
                continue;
            const int minimo = disegno(*pannello, kLarghezzaMinima, pannello->minimumWidth());
            if (minimo > 0)
                pannello->setMinimumWidth(scala(minimo, fattoreTesto));
        }
    }
    // Explicit even when kept: the window's own font changes, and a control must not inherit it.
    w.setFont(scalaCarattere(carattere, fattoreTesto));
}

// Records a control's designed measures, inner ones included, unless recorded by an earlier zoom.
void registraDisegno(QWidget& w) {
    rettangoloDisegno(w);
    disegno(w, kCarattere, w.font());
    if (auto* griglia = qobject_cast<QTableView*>(&w)) {
        QHeaderView* testata = griglia->horizontalHeader();
        disegno(*testata, kCarattereTestata, testata->font());
    } else if (auto* barra = qobject_cast<QStatusBar*>(&w)) {
        for (QObject* figlio : barra->children()) {
            if (auto* pannello = qobject_cast<QWidget*>(figlio))
                disegno(*pannello, kLarghezzaMinima, pannello->minimumWidth());
        }
    }
}

double leggiFattoreFinestra(const QWidget& finestra, const ImpostazioniZoom& imp) {
    const auto* z = dynamic_cast<const FinestraZoom*>(&finestra);
    const auto* l = dynamic_cast<const FinestraLanciabile*>(&finestra);
    QString chiave = z ? z->osRisVidKey() : QString();
    if (chiave.trimmed().isEmpty())
        chiave = imp.nomePrg + QLatin1Char('-') + (l ? l->osKeySec : QString());
    if (chiave.trimmed().isEmpty())
        return imp.base;
    const QString testo = imp.voceRisoluzione ? imp.voceRisoluzione(chiave) : QStringLiteral("-2");
    const double valore = ggUtil().ValoreDouble(QVariant(testo));
    return valore == -2 ? imp.base : valore;
}

// The factor fitted to the screen: to the height above a bottom taskbar for any factor, and to the whole
// screen for the automatic one. Measures in pixels: the ratios are the same as in twips.
double adattaAlloSchermo(QWidget& finestra, double fattore, int livello) {
    const Schermo& s = schermo();
    const QSize schermoPx = s.Dimensioni();
    double altezzaUtile = schermoPx.height();
    int bordo = -1;
    int sempreSopra = 0;
    long alto = 0, sinistra = 0, destra = 0, basso = 0;
    if (!StatoTaskbar(bordo, sempreSopra, alto, sinistra, destra, basso) && bordo == 3) {
        altezzaUtile = alto;
        ++livello;
    }
    const QRect r = rettangoloDisegno(finestra);
    const double fondo = finestra.y() + r.height();
    const double destraFinestra = finestra.x() + r.width();
    if (livello >= 1 && fondo > 0 && fondo * fattore > altezzaUtile)
        fattore = altezzaUtile / fondo;
    if (livello >= 2 && destraFinestra > 0 && destraFinestra * fattore > schermoPx.width())
        fattore = schermoPx.width() / destraFinestra;
    return fattore;
}

// The factor reduced, when needed, so that the window with its title bar and borders fits the screen's work
// area in both directions: whatever the settings, no part of a window is ever out of reach.
double entroLoSchermo(const QWidget& finestra, double fattore) {
    const QVariant registrato = finestra.property(kRettangolo);
    const QSize disegno = registrato.isValid() ? registrato.toRect().size() : finestra.size();
    if (disegno.isEmpty())
        return fattore;
    const QSize spazio = SpazioPerFinestra();
    const double massimo = std::min(static_cast<double>(spazio.width()) / disegno.width(),
                                    static_cast<double>(spazio.height()) / disegno.height());
    return std::min(fattore, massimo);
}

} // namespace

ImpostazioniZoom ImpostazioniZoomCorrenti() {
    ImpostazioniZoom imp;
    imp.generale = globali().gdRisVidGenerale;
    imp.base = globali().gdRisVidBase;
    imp.nomePrg = globali().gsNomePrg;
    imp.voceRisoluzione = [](const QString& chiave) {
        QString valore;
        LeggiIni(QStringLiteral("Risoluzione Video"), chiave, QStringLiteral("-2"), valore);
        return valore;
    };
    return imp;
}

QVariant AdattaRisoluzione(QWidget& finestra, int soloCalcolo, double fattore, const QList<EsclusioneZoom>& esclusi,
                           const ImpostazioniZoom& impostazioni) {
    // No step may stop the window from loading: a step that fails leaves its part undone.
    auto passo = [](auto&& azione) {
        try {
            azione();
        } catch (const ErroreEsecuzione&) {
            // See above: the step's part stays undone.
        }
    };
    passo([&] { registraFattore(finestra, 1.0); });
    // Shrunk for the screen no further than the smallest legible zoom (nor than the factor asked for): a window
    // still larger then scrolls. A window placed by a layout manager cannot scroll: it shrinks until it fits.
    bool scorre = false;
    auto entro = [&](double richiesto) {
        const double adattato = entroLoSchermo(finestra, richiesto);
        const double minimo = std::min(richiesto, kZoomMinimo);
        scorre = adattato < minimo && (!finestra.layout() || AreaScorrimento(finestra));
        return scorre ? minimo : adattato;
    };
    auto sistema = [&](double applicato) {
        passo([&] { RidimensionaControlli(finestra, applicato, esclusi); });
        if (scorre)
            passo([&] { RendiScorrevole(finestra, SpazioPerFinestra()); });
        passo([&] { TieniNelloSchermo(&finestra); });
    };
    // With the zoom off a window keeps its measures, unless it would not fit the screen.
    auto spento = [&]() -> QVariant {
        double ridotto = 1;
        if (soloCalcolo == 0)
            passo([&] { ridotto = entro(1.0); });
        if (ridotto >= 1)
            return 1;
        passo([&] { registraFattore(finestra, ridotto); });
        sistema(ridotto);
        return ridotto;
    };
    if (fattore == -2) {
        if (impostazioni.generale == -1)
            return spento();
        if (impostazioni.generale == -2)
            passo([&] { fattore = leggiFattoreFinestra(finestra, impostazioni); });
        else
            fattore = impostazioni.generale;
    }
    if (fattore == -1)
        return spento();
    if (fattore == -2)
        fattore = 0;
    int livello = 0;
    if (fattore == 0) {
        passo([&] { fattore = FattoreRisoluzione(); });
        livello = 2;
    }
    if (fattore <= 0)
        fattore = 1;
    if (soloCalcolo == 0 && fattore != 1)
        passo([&] { fattore = adattaAlloSchermo(finestra, fattore, livello); });
    if (soloCalcolo == 0)
        passo([&] { fattore = entro(fattore); });
    passo([&] { registraFattore(finestra, fattore); });
    if (soloCalcolo == 0)
        sistema(fattore);
    return fattore;
}

void RidimensionaControlli(QWidget& finestra, double fattore, const QList<EsclusioneZoom>& esclusi) {
    if (fattore == 1 || fattore <= 0) {
        // A window never zoomed is as designed; one zoomed before goes back to its designed measures.
        if (!finestra.property(kRettangolo).isValid())
            return;
        fattore = 1;
    }
    const QRect r = rettangoloDisegno(finestra);
    const QFont carattere = disegno(finestra, kCarattere, finestra.font());
    // Set first: resizing the window below runs its own layout, which reads it.
    finestra.setProperty(kFattore, fattore);
    QList<QWidget*> controlli;
    raccogli(finestra, controlli);
    // Designed measures first, before the window's new font or size can reach anything.
    for (QWidget* w : controlli)
        registraDisegno(*w);
    const QSize dimensioni(scala(r.width(), fattore), scala(r.height(), fattore));
    if (finestra.minimumSize() == finestra.maximumSize())
        finestra.setFixedSize(dimensioni);
    else
        finestra.resize(dimensioni);
    if (QScrollArea* area = AreaScorrimento(finestra))
        area->widget()->resize(dimensioni); // a window that scrolls: its contents take the zoomed size

    finestra.setFont(scalaCarattere(carattere, fattore));
    for (QWidget* w : controlli)
        scalaControllo(*w, fattore, flagDi(*w, esclusi));
}

void ZoomAncheNelContenuto(QWidget& contenitore) {
    contenitore.setProperty(kContenitore, true);
}

double FattoreApplicato(const QWidget& finestra) {
    const double fattore = finestra.property(kFattore).toDouble();
    return fattore > 0 ? fattore : 1.0;
}

} // namespace shell
