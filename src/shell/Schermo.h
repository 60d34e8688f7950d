#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>
#include <memory>

#include "AccessoTerminali.h"

namespace shell {

// The taskbar, as the screen reports it. Edges: 0 left, 1 top, 2 right, 3 bottom, -1 not available.
struct StatoBarraApplicazioni {
    bool nascondeAutomaticamente = false;
    bool sempreInPrimoPiano = false;
    int bordo = -1;
    QRect rettangolo; // in screen pixels, relative to the screen's top-left corner
};

// What the program asks of the screen it runs on. The real one reads the primary QScreen; tests install a
// fake one with ImpostaSchermo.
class Schermo {
public:
    virtual ~Schermo() = default;
    // Screen size in pixels.
    virtual QSize Dimensioni() const = 0;
    // Logical dots per inch (96 when unknown).
    virtual double Dpi() const = 0;
    // The taskbar: the band of the screen outside the work area, at one edge; none gives edge -1.
    virtual StatoBarraApplicazioni Barra() const = 0;
    // What the window manager draws around a window (title bar and borders), in pixels.
    virtual QMargins Cornice() const = 0;

    // The part of the screen windows may use: the whole screen less a taskbar that does not hide itself.
    QRect AreaDiLavoro() const;

    // Twips in one pixel at this screen's DPI (15 at 96 dpi).
    double TwipsPerPixel() const;
};

// The screen in use: the real one unless a test installed another.
Schermo& schermo();
// Installs another screen (tests); nullptr goes back to the real one.
void ImpostaSchermo(std::unique_ptr<Schermo> nuovo);

// A screen of given measures, for tests.
class SchermoFinto : public Schermo {
public:
    explicit SchermoFinto(QSize dimensioni, double dpi = 96.0, StatoBarraApplicazioni barra = {}, QMargins cornice = {})
        : m_dimensioni(dimensioni), m_dpi(dpi), m_barra(barra), m_cornice(cornice) {}
    QSize Dimensioni() const override { return m_dimensioni; }
    double Dpi() const override { return m_dpi; }
    StatoBarraApplicazioni Barra() const override { return m_barra; }
    QMargins Cornice() const override { return m_cornice; }

private:
    QSize m_dimensioni;
    double m_dpi;
    StatoBarraApplicazioni m_barra;
    QMargins m_cornice;
};

// The zoom factor the screen suggests against the design size 800 x 600: the smaller of width / 800 and
// height / 600, rounded to two decimals; 1 when that is 0. `larghezza`, `altezza`: the screen size in pixels.
double FattoreRisoluzione(int& larghezza, int& altezza);
double FattoreRisoluzione();

// The taskbar's state: answers true when it hides itself; the out values take its edge (-1 when not
// available), whether it stays on top (-1 / 0) and its rectangle (left unchanged when not available).
bool StatoTaskbar(int& bordo, int& sempreSopra, long& alto, long& sinistra, long& destra, long& basso);

// The usable screen height in twips: the whole height, or the top of a bottom taskbar that does not hide itself.
long AltezzaUtileSchermo();

// Terminal sessions. This system has no terminal services of its own: the session number and the client's
// address come from the environment when a remote-session host sets them:
//   QUOTIX_SESSIONE_TERMINALE   the session number (a whole number above 0 means a terminal session);
//   QUOTIX_INDIRIZZO_CLIENT     the client's IPv4 address (four dotted numbers); anything else reads 0.0.0.0.
// Without QUOTIX_SESSIONE_TERMINALE the machine answers as one without terminal services.

// Answers the session number (0 without terminal services) and puts the client's address in `indirizzo`
// (blank without terminal services).
long SessioneTerminale(QString& indirizzo);
// Answers the client's address as four dotted decimal numbers (0.0.0.0 when unknown) and the session number.
QString IndirizzoClient(long& sessione);
// True when the sessions of this machine can be listed (terminal services present).
bool ElencoSessioni();

} // namespace shell
