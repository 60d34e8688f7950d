/*
 * Keeps the factories of the print windows in one process-wide record, together with the single
 * list dialog made from them. Until RegistraFinestreStampa has supplied a dialog factory,
 * DialogoStampaListaProgramma answers null.
 */
#include "FinestreStampa.h"

#include <QPointer>
#include <QWidget>

namespace {

struct Fabbriche {
    FabbricaDialogoStampaLista dialogo;
    FabbricaAnteprima anteprima;
    FabbricaAvanzamento avanzamento;
    DialogoStampaLista* istanza = nullptr;
    // Becomes null by itself when the window is destroyed, which the plain pointer above cannot
    // show.
    QPointer<QWidget> finestraIstanza;
};

Fabbriche& fabbriche() {
    static Fabbriche f;
    return f;
}

} // namespace

void RegistraFinestreStampa(FabbricaDialogoStampaLista dialogo, FabbricaAnteprima anteprima,
                            FabbricaAvanzamento avanzamento) {
    Fabbriche& f = fabbriche();
    f.dialogo = std::move(dialogo);
    f.anteprima = std::move(anteprima);
    f.avanzamento = std::move(avanzamento);
}

FabbricaAnteprima FabbricaFinestraAnteprima() {
    return fabbriche().anteprima;
}

FabbricaAvanzamento FabbricaFinestraAvanzamento() {
    return fabbriche().avanzamento;
}

DialogoStampaLista* DialogoStampaListaProgramma() {
    Fabbriche& f = fabbriche();
    // The dialog deletes itself when unloaded: the next use makes a new one.
    if (f.istanza && !f.finestraIstanza)
        f.istanza = nullptr;
    if (!f.istanza && f.dialogo) {
        f.istanza = f.dialogo();
        // A dialog without a window leaves this null, so the next call drops it and asks the
        // factory again.
        f.finestraIstanza = f.istanza ? f.istanza->Finestra() : nullptr;
    }
    return f.istanza;
}

// Callers share one value and can change it through the reference.
int& giStampaAttiva() {
    static int valore = 0;
    return valore;
}
