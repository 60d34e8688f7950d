/*
 * Measures the screen and turns the result into pixels, twips, a zoom factor and the area windows
 * may use. Questions go through schermo(), which answers the installed screen or, when none is
 * installed, one that asks Qt afresh at each call. The taskbar is inferred by comparing the screen
 * with its work area; AreaDiLavoro, StatoTaskbar and AltezzaUtileSchermo then build on that band.
 * The terminal-session functions at the end are independent of the screen and read two environment
 * variables.
 */
#include "Schermo.h"

#include "UtilFinestre.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace shell {

namespace {

// The primary screen as Qt reports it; the taskbar is the band between its geometry and its work area.
class SchermoReale : public Schermo {
public:
    QSize Dimensioni() const override {
        const QScreen* s = QGuiApplication::primaryScreen();
        // With no primary screen the design size stands in, so FattoreRisoluzione answers 1.
        return s ? s->geometry().size() : QSize(800, 600);
    }
    double Dpi() const override {
        const QScreen* s = QGuiApplication::primaryScreen();
        const double dpi = s ? s->logicalDotsPerInch() : 96.0;
        return dpi > 0 ? dpi : 96.0;
    }
    StatoBarraApplicazioni Barra() const override {
        StatoBarraApplicazioni barra;
        const QScreen* s = QGuiApplication::primaryScreen();
        if (!s)
            return barra;
        // Relative to the screen's own corner, as the rest of the program measures.
        const QRect tutto = s->geometry().translated(-s->geometry().topLeft());
        // Both rectangles are shifted by the same corner, so a primary screen that does not start
        // at 0,0 still gives a band measured from its own top left.
        const QRect lavoro = s->availableGeometry().translated(-s->geometry().topLeft());
        if (lavoro == tutto || lavoro.isEmpty())
            return barra;
        // QRect::bottom() is the last row inside. On a 1920 x 1080 screen with a work area 1040
        // high, 1039 < 1079 gives edge 3 and a band over rows 1040 to 1079. When several sides are
        // reduced, the first test that holds decides: bottom, top, left, then right.
        if (lavoro.bottom() < tutto.bottom()) {
            barra.bordo = 3;
            barra.rettangolo = QRect(QPoint(tutto.left(), lavoro.bottom() + 1), tutto.bottomRight());
        } else if (lavoro.top() > tutto.top()) {
            barra.bordo = 1;
            barra.rettangolo = QRect(tutto.topLeft(), QPoint(tutto.right(), lavoro.top() - 1));
        } else if (lavoro.left() > tutto.left()) {
            barra.bordo = 0;
            barra.rettangolo = QRect(tutto.topLeft(), QPoint(lavoro.left() - 1, tutto.bottom()));
        } else {
            barra.bordo = 2;
            barra.rettangolo = QRect(QPoint(lavoro.right() + 1, tutto.top()), tutto.bottomRight());
        }
        return barra;
    }
    QMargins Cornice() const override {
        // A window already on screen shows what this window manager adds around a window.
        for (const QWidget* w : QApplication::topLevelWidgets()) {
            // Hidden, minimised and frameless windows are passed over because their geometry does
            // not show the normal frame.
            if (!w->isVisible() || w->isMinimized() || w->windowFlags().testFlag(Qt::FramelessWindowHint))
                continue;
            // Equal rectangles mean no frame is known for this window, so the search goes on to
            // the next one.
            const QRect fuori = w->frameGeometry();
            const QRect dentro = w->geometry();
            if (fuori != dentro)
                return QMargins(dentro.left() - fuori.left(), dentro.top() - fuori.top(),
                                fuori.right() - dentro.right(), fuori.bottom() - dentro.bottom());
        }
        // None yet: a title bar and thin borders, as window managers commonly draw them.
        const int titolo = qApp ? QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight) : 0;
        constexpr int bordo = 4;
        return QMargins(bordo, qMax(titolo, 24) + bordo, bordo, bordo);
    }
};

// An empty pointer means that the real screen is in use; schermo() tests for this.
std::unique_ptr<Schermo>& schermoInstallato() {
    static std::unique_ptr<Schermo> s;
    return s;
}

} // namespace

double Schermo::TwipsPerPixel() const {
    const double dpi = Dpi();
    // Dpi() is virtual and a SchermoFinto answers whatever it was given, so the divisor is checked
    // again here. At 144 dpi a pixel is 1440 / 144 = 10 twips.
    return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

QRect Schermo::AreaDiLavoro() const {
    QRect area(QPoint(0, 0), Dimensioni());
    const StatoBarraApplicazioni barra = Barra();
    if (barra.nascondeAutomaticamente || barra.bordo < 0 || barra.rettangolo.isEmpty())
        return area;
    // The edge facing the work area moves to the pixel just beyond the band: a bottom band
    // starting at row 1040 sets the bottom to 1039, leaving 1040 rows.
    const QRect b = barra.rettangolo;
    switch (barra.bordo) {
    case 0:
        area.setLeft(b.right() + 1);
        break;
    case 1:
        area.setTop(b.bottom() + 1);
        break;
    case 2:
        area.setRight(b.left() - 1);
        break;
    case 3:
        area.setBottom(b.top() - 1);
        break;
    default:
        break;
    }
    // A band that covers the whole screen would leave nothing to place windows in; the full screen
    // is answered instead.
    return area.isEmpty() ? QRect(QPoint(0, 0), Dimensioni()) : area;
}

// The reference to an installed screen lasts until the next ImpostaSchermo, which destroys that
// object; fetch it again rather than keep it.
Schermo& schermo() {
    if (!schermoInstallato()) {
        static SchermoReale reale;
        return reale;
    }
    return *schermoInstallato();
}

void ImpostaSchermo(std::unique_ptr<Schermo> nuovo) {
    // Noted before the move, which leaves `nuovo` null.
    const bool installato = nuovo != nullptr;
    schermoInstallato() = std::move(nuovo);
    // The windows MostraFinestra places go on this screen too.
    if (installato)
        ImpostaSchermoPerFinestre([] { return schermo().AreaDiLavoro(); }, [] { return schermo().Cornice(); });
    else
        ImpostaSchermoPerFinestre(nullptr, nullptr);
}

double FattoreRisoluzione(int& larghezza, int& altezza) {
    const QSize d = schermo().Dimensioni();
    larghezza = d.width();
    altezza = d.height();
    // Single precision, as the design size ratios always were; then two decimals, halves away from zero.
    const float rapportoL = static_cast<float>(larghezza) / 800.0f;
    const float rapportoA = static_cast<float>(altezza) / 600.0f;
    const double minimo = std::min(rapportoL, rapportoA);
    // For 1366 x 768 the ratios are 1.7075 and 1.28, so the factor is 1.28. It rounds to 0 when
    // the smaller ratio is under 0.005, and 1 then replaces it so that no size is multiplied by
    // zero.
    const double fattore = std::round(minimo * 100.0) / 100.0;
    return fattore == 0 ? 1.0 : fattore;
}

double FattoreRisoluzione() {
    int l = 0;
    int a = 0;
    return FattoreRisoluzione(l, a);
}

bool StatoTaskbar(int& bordo, int& sempreSopra, long& alto, long& sinistra, long& destra, long& basso) {
    const StatoBarraApplicazioni barra = schermo().Barra();
    sempreSopra = barra.sempreInPrimoPiano ? -1 : 0;
    bordo = barra.bordo;
    if (barra.bordo >= 0) {
        alto = barra.rettangolo.top();
        sinistra = barra.rettangolo.left();
        // QRect keeps the last pixel inside, while these values are the first one outside: a band
        // over rows 1040 to 1079 gives alto 1040 and basso 1080.
        destra = barra.rettangolo.right() + 1;
        basso = barra.rettangolo.bottom() + 1;
    }
    return barra.nascondeAutomaticamente;
}

long AltezzaUtileSchermo() {
    const Schermo& s = schermo();
    long altezza = std::lround(s.Dimensioni().height() * s.TwipsPerPixel());
    int bordo = -1;
    int sempreSopra = 0;
    long alto = 0, sinistra = 0, destra = 0, basso = 0;
    const bool nascosta = StatoTaskbar(bordo, sempreSopra, alto, sinistra, destra, basso);
    // At 96 dpi a 1080 pixel screen is 16200 twips high; a bottom taskbar starting at row 1040
    // lowers that to 15600. Other edges leave the full height.
    if (!nascosta && bordo == 3)
        altezza = std::lround(alto * s.TwipsPerPixel());
    return altezza;
}

bool ElencoSessioni() {
    bool ok = false;
    const long numero = qEnvironmentVariable("QUOTIX_SESSIONE_TERMINALE").trimmed().toLong(&ok);
    // A blank or non-numeric variable fails the conversion and counts as no session, as do 0 and
    // negative numbers.
    return ok && numero > 0;
}

QString IndirizzoClient(long& sessione) {
    // Filled before the address is examined, so the caller gets the session number even when the
    // address is unknown; text that is not a number gives 0.
    sessione = qEnvironmentVariable("QUOTIX_SESSIONE_TERMINALE").trimmed().toLong();
    // Only IPv4 addresses are decoded; anything else reads as no address.
    const QStringList parti = qEnvironmentVariable("QUOTIX_INDIRIZZO_CLIENT").trimmed().split(QLatin1Char('.'));
    if (parti.size() != 4)
        return QStringLiteral("0.0.0.0");
    QStringList numeri;
    for (const QString& parte : parti) {
        bool ok = false;
        const int n = parte.toInt(&ok);
        if (!ok || n < 0 || n > 255)
            return QStringLiteral("0.0.0.0");
        numeri << QString::number(n);
    }
    return numeri.join(QLatin1Char('.'));
}

long SessioneTerminale(QString& indirizzo) {
    if (!ElencoSessioni()) {
        indirizzo.clear();
        return 0;
    }
    long sessione = 0;
    indirizzo = IndirizzoClient(sessione);
    return sessione;
}

} // namespace shell
