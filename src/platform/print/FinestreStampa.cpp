#include "FinestreStampa.h"

#include <QPointer>
#include <QWidget>

#include "ContestoProgramma.h"
#include "RegistroFinestre.h"

namespace {

// The print windows' names in the window registry.
const QString kDialogoStampaLista = QStringLiteral("FrmCtrlEleStampa");
const QString kAnteprima = QStringLiteral("FrmVStampa");
const QString kAvanzamento = QStringLiteral("frmStampaInCorso");

// The program's one list-print dialog, and its window to know when it is gone.
struct DialogoStampaListaAperto {
    DialogoStampaLista* istanza = nullptr;
    QPointer<QWidget> finestra;
};

struct StampaAttiva {
    int valore = 0;
};

// A maker of a print window as the registry keeps it: the window, seen as a widget.
template <class Interfaccia> RegistroFinestre::Fabbrica ComeFinestra(std::function<Interfaccia*()> fabbrica) {
    if (!fabbrica)
        return {};
    return [fabbrica = std::move(fabbrica)]() -> QWidget* {
        Interfaccia* nuova = fabbrica();
        return nuova ? nuova->Finestra() : nullptr;
    };
}

// A registry's maker seen through the print window's interface; empty when none is registered.
template <class Interfaccia> std::function<Interfaccia*()> FabbricaRegistrata(const QString& nome) {
    if (!finestre().EsisteFabbrica(nome))
        return {};
    return [nome]() -> Interfaccia* { return dynamic_cast<Interfaccia*>(finestre().Crea(nome)); };
}

} // namespace

void RegistraFinestreStampa(FabbricaDialogoStampaLista dialogo, FabbricaAnteprima anteprima,
                            FabbricaAvanzamento avanzamento) {
    finestre().ImpostaFabbrica(kDialogoStampaLista, ComeFinestra(std::move(dialogo)));
    finestre().ImpostaFabbrica(kAnteprima, ComeFinestra(std::move(anteprima)));
    finestre().ImpostaFabbrica(kAvanzamento, ComeFinestra(std::move(avanzamento)));
}

FabbricaAnteprima FabbricaFinestraAnteprima() {
    return FabbricaRegistrata<FinestraAnteprimaStampa>(kAnteprima);
}

FabbricaAvanzamento FabbricaFinestraAvanzamento() {
    return FabbricaRegistrata<FinestraAvanzamentoStampa>(kAvanzamento);
}

DialogoStampaLista* DialogoStampaListaProgramma() {
    DialogoStampaListaAperto& d = StatoProgramma<DialogoStampaListaAperto>();
    // The dialog deletes itself when unloaded: the next use makes a new one.
    if (d.istanza && !d.finestra)
        d.istanza = nullptr;
    if (!d.istanza && finestre().EsisteFabbrica(kDialogoStampaLista)) {
        d.istanza = dynamic_cast<DialogoStampaLista*>(finestre().Crea(kDialogoStampaLista));
        d.finestra = d.istanza ? d.istanza->Finestra() : nullptr;
    }
    return d.istanza;
}

int& giStampaAttiva() {
    return StatoProgramma<StampaAttiva>().valore;
}
