/*
 * Fixes the widths first, then the grid's height from what is left, and takes from the grid's new
 * bottom edge one vertical shift for the parts below it, so the grid has to be resized before they
 * are moved.
 */
#include "DisposizioneRighe.h"

#include <QTabBar>
#include <QTableView>
#include <QToolBar>

#include "AspettoRighe.h"
#include "Twips.h"
#include "Zoom.h"

namespace quote_rows::DisposizioneRighe {

bool Disponi(QWidget& finestra, const AspettoRighe& ui) {
    if (!ui.areaPagine || !ui.tasPagine)
        return false;
    // designed measures at the window's zoom, as its controls were scaled
    const double zoom = shell::FattoreApplicato(finestra);
    auto pixel = [zoom](double twips) { return Twips::InPixel(twips * zoom); };
    const int larghezza = finestra.width() - pixel(120);
    ui.barra->resize(finestra.width(), ui.barra->height());
    ui.picFisso->resize(larghezza, ui.picFisso->height());
    // the grid takes what the fixed parts leave over
    const int sotto = finestra.height() - pixel(9135 - 2730);
    ui.dbgRiga->resize(larghezza, qMax(pixel(600), sotto));
    // bottom() is the last pixel row inside the grid, so + 1 gives its lower edge. How far that
    // edge lies from the designed 3840 is added to each part below: an edge 100 pixels past
    // pixel(3840) puts the tab strip at pixel(4620) + 100.
    const int spostamento = ui.dbgRiga->geometry().bottom() + 1 - pixel(3840);
    auto sposta = [&](QWidget* w, int yDisegno) { w->move(w->x(), pixel(yDisegno) + spostamento); };
    if (QWidget* riga = finestra.findChild<QWidget*>(QStringLiteral("PicDati_0"), Qt::FindDirectChildrenOnly))
        sposta(riga, 3870);
    sposta(ui.tasPagine, 4620);
    sposta(ui.areaPagine, 4950);
    if (ui.picTotPrz)
        sposta(ui.picTotPrz, 8355);
    if (auto* stato = finestra.findChild<QWidget*>(QStringLiteral("staMessaggi"), Qt::FindDirectChildrenOnly))
        stato->setGeometry(0, finestra.height() - stato->height(), finestra.width(), stato->height());
    for (int i = 1; i < ui.tasPagine->count(); ++i)
        if (QWidget* pagina = ui.picDati.value(i))
            pagina->setGeometry(ui.areaPagine->contentsRect());
    return true;
}

} // namespace quote_rows::DisposizioneRighe
