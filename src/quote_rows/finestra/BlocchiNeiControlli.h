#pragma once

#include <QList>
#include <functional>
#include <utility>

#include "BlocchiRiga.h"

struct ContestoDettaglio;
class QWidget;

namespace util {
class ControllerSuRichiesta;
} // namespace util

namespace quote_rows {

struct AspettoRighe;
struct ArticoloRicordato;

// What the locks ask of the rows window's other concerns.
struct PassiBlocchi {
    // Rows marked for a paste (1 copied, 2 cut, 0 none).
    std::function<int()> copiaTaglia;
    // The command row's parameter as the row's type and state allow (`pbAgg` also refreshes its list).
    std::function<void(bool pbAgg)> impostaParametroComando;
};

// The read-write mode and the locks on the rows window's controls: what the mode shows and hides, the row's pages
// and fields locked by its state (BlocchiRiga) or by a workstation that may not change prices, and whether the
// row shown has changes not saved.
class BlocchiNeiControlli {
public:
    // `ctrl` is the window's rows controller (the mode may be set before the load makes it).
    BlocchiNeiControlli(util::ControllerSuRichiesta& ctrl, PassiBlocchi passi, QWidget& widget, const AspettoRighe& ui,
                        const ContestoDettaglio& contesto, const ArticoloRicordato& ricordato)
        : m_ctrl(ctrl), m_f(std::move(passi)), m_widget(widget), m_ui(ui), m_c(contesto), m_ricordato(ricordato) {}

    // The controls of the read-write mode (1 read-write, 0 read-only): the toolbar's copy, cut, paste and insert
    // words, the "view only" caption, and the controller's mode with the row counter once it is made.
    void Modo(int valore);
    // The row's pages and fields as its state allows (an empty state: a row being entered); a stored article or
    // manual row then puts the focus where it is to be reviewed when `pbSetFocus`.
    void AbilDisabVariaz(bool pbStatoEmpty, bool pbSetFocus);
    // A workstation that may not change prices keeps only the article, its description, quantity and packs.
    void DisabCampiTerminale();
    // The input controls of the row's pages, as the locks (BlocchiRiga) read them.
    QList<std::pair<QWidget*, ControlloDaBloccare>> controlliDaBloccare(bool conPromozione) const;
    // Whether the row shown has changes not saved: always while inserting, never without a controller.
    bool InVar();

private:
    util::ControllerSuRichiesta& m_ctrl;
    PassiBlocchi m_f;
    QWidget& m_widget;
    const AspettoRighe& m_ui;
    const ContestoDettaglio& m_c;
    const ArticoloRicordato& m_ricordato;
};

} // namespace quote_rows
