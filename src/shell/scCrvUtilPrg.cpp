/*
 * Makes the lookup component at the first request, gives it a factory for its window and ties its
 * signals to this holder. The two key signals are stored in the program's globals, the menu signal
 * goes back to the menu, and the decoding signal is answered through its reference arguments.
 */
#include "scCrvUtilPrg.h"

#include "AiutiDecodifiche.h"
#include "AperturaFinestre.h"
#include "FinestraRicerca.h"
#include "Globali.h"
#include "InterfacceFinestre.h"
#include "MenuComandi.h"

namespace shell {
namespace {

// The shared lookup window as the window opener and the menu commands reach it.
class FinestraRicercaShell : public ::FinestraRicerca, public shell::FinestraRicerca, public FinestraComandi {
public:
    // The base is named in each body because an unqualified call would find this same override and
    // recurse without end.
    QWidget* ofrmAttiva() const override { return ::FinestraRicerca::ofrmAttiva(); }
    void HideFrm() override { ::FinestraRicerca::HideFrm(); }
    void ButtonComando(const QString& psKey) override { ::FinestraRicerca::ButtonComando(psKey); }
};

} // namespace

scCrvUtilPrg::scCrvUtilPrg(QObject* parent) : QObject(parent) {}

scCrvUtilPrg::~scCrvUtilPrg() {
    // The body runs while ogCrvAiuti still exists, so its pointers can be compared; a global that
    // points to another object is left alone.
    auto& g = globali();
    if (ogCrvAiuti && g.ggFormAiuto == ogCrvAiuti->FinestraRicerca())
        g.ggFormAiuto = nullptr;
    if (g.ggAiutoDecod == ogCrvAiuti.get())
        g.ggAiutoDecod = nullptr;
}

AiutiDecodifiche* scCrvUtilPrg::ogCrvAiuto() {
    if (!ogCrvAiuti) {
        ogCrvAiuti = std::make_unique<AiutiDecodifiche>();
        ogCrvAiuti->ImpostaFabbricaFinestra([] { return new FinestraRicercaShell; });
        connect(ogCrvAiuti.get(), &AiutiDecodifiche::ClsMainMenuFrm, this, &scCrvUtilPrg::mgCrvAiuto_ClsMainMenuFrm);
        connect(ogCrvAiuti.get(), &AiutiDecodifiche::ClsPrepDecod, this, &scCrvUtilPrg::mgCrvAiuto_ClsPrepDecod);
        connect(ogCrvAiuti.get(), &AiutiDecodifiche::LanciaKeyPrim, this, &scCrvUtilPrg::mgCrvAiuto_LanciaKeyPrim);
        connect(ogCrvAiuti.get(), &AiutiDecodifiche::LanciaKeySec, this, &scCrvUtilPrg::mgCrvAiuto_LanciaKeySec);
    }
    return ogCrvAiuti.get();
}

void scCrvUtilPrg::mgCrvAiuto_ClsMainMenuFrm() {
    TornaAlMenuPrg();
}

void scCrvUtilPrg::mgCrvAiuto_ClsPrepDecod(const QString&, const QString& psKeyBase, const QString& psCampo,
                                           QVariant& pvValore, QVariant& pvSoloDecod, QVariant& pvSqlNoFiltro,
                                           QVariant& pvRitorno) {
    // PrepDecod takes two more arguments than the signal carries; what it may leave in them ends
    // here, while pvRitorno takes the answer back by reference.
    QVariant sesto;
    QVariant settimo = false;
    pvRitorno = PrepDecod(psKeyBase, psCampo, pvValore, pvSoloDecod, pvSqlNoFiltro, sesto, settimo);
}

void scCrvUtilPrg::mgCrvAiuto_LanciaKeyPrim(const QString& psLanciaKeyPrim) {
    globali().gsKeyPrgPrim = psLanciaKeyPrim;
}

void scCrvUtilPrg::mgCrvAiuto_LanciaKeySec(const QString& psLanciaKeySec) {
    globali().gsKeyPrgSec = psLanciaKeySec;
}

} // namespace shell
