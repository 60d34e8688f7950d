/*
 * Ends the program in steps that can be refused. A request either tries to close at once or starts
 * the main window's timer; the attempt checks for busy windows and open modal ones, unloads the
 * other windows, releases the shared objects, unloads the main window and only then ends the
 * application. A window that refuses stops the sequence and leaves the program running. Fatal
 * messages lead into the same sequence.
 */
#include "Chiusura.h"

#include <QApplication>
#include <QCoreApplication>
#include <QList>
#include <QTimer>
#include <QWidget>

#include "ContestoProgramma.h"
#include "ContestoSuite.h"
#include "Dialoghi.h"
#include "ErroreCorrente.h"
#include "ErroreEsecuzione.h"
#include "Globali.h"
#include "OggettiShell.h"
#include "InterfacceFinestre.h"
#include "MenuClient.h"
#include "MenuComandi.h"
#include "RegistroFinestre.h"
#include "UtilFinestre.h"
#include "UtilGenerali.h"
#include "frmMsgCom.h"
#include "frmPrincipale.h"

namespace shell {

namespace {

constexpr long ErroreMascheraModale = 401;
const QString TitoloAiuto = QStringLiteral("Aiuto");

// What the closing sequence runs and ends with, set during the program's run.
struct StatoChiusura {
    // Run in the order they were added, then forgotten.
    QList<std::function<void()>> rilasci;
    std::function<void()> fine;
    // Used only when `fine` is empty; a function set there has to ask EsitoUscita itself.
    int esito = 0;
};

QList<std::function<void()>>& rilasci() {
    return StatoProgramma<StatoChiusura>().rilasci;
}

std::function<void()>& fineApplicazione() {
    return StatoProgramma<StatoChiusura>().fine;
}

int& esitoUscita() {
    return StatoProgramma<StatoChiusura>().esito;
}

// QCoreApplication::exit only tells the event loop to stop and then returns, so the callers still
// run to their end.
void TerminaApplicazione() {
    if (fineApplicazione())
        fineApplicazione()();
    else
        QCoreApplication::exit(esitoUscita());
}

bool ModaleInCorso() {
    return QApplication::activeModalWidget() != nullptr || frmMsgCom::Aperta();
}

// The loaded windows other than the main window.
QList<QWidget*> FinestreDelProgramma() {
    // The main window is left out so that it never counts as busy in PassoChiusura.
    QList<QWidget*> elenco = finestre().Finestre();
    elenco.removeAll(static_cast<QWidget*>(globali().ggFormPrincipale));
    return elenco;
}

void MostraDavanti(QWidget* f) {
    if (!f)
        return;
    f->show();
    f->raise();
    f->activateWindow();
}

} // namespace

// Registered like any other window, so ChiudiTutteLeForm would unload it too if it were not given
// its title to keep.
frmPrincipale* CaricaPrincipale() {
    auto* principale = new frmPrincipale;
    finestre().Registra(principale);
    globali().ggFormPrincipale = principale;
    return principale;
}

void ChiudiProgrammaPrg(int piModo) {
    RichiestaChiusura(piModo);
}

// Only Immediata attempts the closing before returning, and a busy window then ends that request.
// The other modes just start the timer, so the program is still whole when the caller goes on.
void RichiestaChiusura(int piModo) {
    if (piModo == ModoChiusura::Immediata) {
        int chiedi = 1;
        PassoChiusura(chiedi);
        return;
    }
    frmPrincipale* principale = globali().ggFormPrincipale;
    if (!principale) {
        dialoghi().MsgBox(QStringLiteral("Non riesco a chiudere il programma"), Msg::OkSolo, TitoloApplicazione());
        return;
    }
    // Set before the timer starts, so its first tick already finds them. AvviaChiusura starts the
    // same timer with oiChiudi 0.
    principale->oiChiudi = 1;
    principale->oiTmpAttesa = 100;
    frmPrincipale::AvviaSubito(principale->timChiudi);
}

// True means that closing has begun: with a main window only the timer has been started by then.
bool AvviaChiusura() {
    frmPrincipale* principale = globali().ggFormPrincipale;
    if (!principale) {
        // Nothing to wait for without a main window: close at once.
        RilasciaOggettiPrg();
        TerminaApplicazione();
        return true;
    }
    principale->oiChiudi = 0;
    frmPrincipale::AvviaSubito(principale->timChiudi);
    return true;
}

// piChiedi is both input and output. Called with 1 while a window is busy, it sets piChiedi to 0
// and returns false; called again with that 0, it closes without checking. True says that closing
// was attempted, not that it succeeded, because the answer of ChiudiMascheraPrg is not passed on.
bool PassoChiusura(int& piChiedi) {
    if (piChiedi == 0) {
        ChiudiMascheraPrg();
        return true;
    }
    bool occupata = true;
    try {
        occupata = ggFinestre().FinestraOccupata(FinestreDelProgramma());
    } catch (...) {
        // A check that fails counts as not busy, so an error in it cannot keep the program open.
        occupata = false;
    }
    piChiedi = 0;
    if (occupata)
        return false;
    ChiudiMascheraPrg();
    return true;
}

bool ChiudiMascheraPrg() {
    return ChiudiMascheraPrincipale();
}

bool ChiudiMascheraPrincipale() {
    auto& g = globali();
    // Lets events already queued run first, so a modal window about to close is not taken for an
    // open one.
    QCoreApplication::processEvents();
    if (ModaleInCorso()) {
        g.gsMotivoNoChiusura = QStringLiteral("Maschera Modal");
        return false;
    }
    frmPrincipale* principale = g.ggFormPrincipale;
    if (principale)
        principale->show();
    // Other windows go first, while the shared objects they may use still exist; a refusal here
    // leaves those objects untouched.
    if (!ChiudiTutteLeForm(g.giInChiusura, principale ? principale->windowTitle() : QString()))
        return false;
    try {
        RilasciaOggettiPrg();
        if (principale) {
            // The global is cleared right after unloading, so later code does not reach a window
            // that is gone.
            principale->Scarica();
            g.ggFormPrincipale = nullptr;
        }
    } catch (...) {
        // The closing answers false and the program stays: the menu hears the refusal and may ask again.
        MostraErrore();
        return false;
    }
    TerminaApplicazione();
    return true;
}

// Unloads windows from the last loaded to the first, keeping those with the given title and
// leaving help windows to a second pass. piInChiusura is 1 while this runs.
bool ChiudiTutteLeForm(int& piInChiusura, const QVariant& pvTitoloDaTenere) {
    auto& registro = finestre();
    bool risposta = true;
    piInChiusura = 1;
    const QString daTenere = pvTitoloDaTenere.toString();
    try {
        int passate = 0;
        bool aiutoIncontrato = false;
        QWidget* rifiutata = nullptr;
        while (registro.Conta() > passate) {
            // `passate` counts the kept windows at the end of the list. With main, A and Aiuto:
            // index 2 is Aiuto, kept; index 3-1-1=1 is A, unloaded; index 2-1-1=0 is main, kept; 2
            // > 2 is false and the loop ends.
            QWidget* f = registro.Finestra(registro.Conta() - 1 - passate);
            if (f->windowTitle().compare(daTenere, Qt::CaseInsensitive) == 0) {
                ++passate;
            } else if (f->windowTitle().compare(TitoloAiuto, Qt::CaseInsensitive) == 0) {
                aiutoIncontrato = true;
                ++passate;
            } else {
                const int prima = registro.Conta();
                registro.Scarica(f);
                // A count that did not drop means the window refused. Without the break the loop
                // would pick the same window for ever.
                if (registro.Conta() >= prima) {
                    rifiutata = f;
                    break;
                }
            }
        }
        if (rifiutata) {
            // The refusing window itself comes forward, even when a kept window was loaded after it.
            MostraDavanti(rifiutata);
            piInChiusura = 0;
            return false;
        }
        if (aiutoIncontrato) {
            for (QWidget* f : registro.Finestre()) {
                if (f->windowTitle().compare(TitoloAiuto, Qt::CaseInsensitive) != 0)
                    continue;
                auto* aiuto = dynamic_cast<FinestraAiuto*>(f);
                if (!aiuto)
                    break; // a help window that cannot be asked ends the routine, as an error would
                const int prima = registro.Conta();
                aiuto->ChiudiAiuto();
                if (registro.Conta() >= prima) {
                    MostraDavanti(f);
                    piInChiusura = 0;
                    return false;
                }
            }
        }
    } catch (const ErroreEsecuzione&) {
        // Closing goes on whatever a help window does: the program must be able to end.
    }
    // Reached after a caught error as well, with `risposta` still true, so the caller goes on
    // closing.
    piInChiusura = 0;
    return risposta;
}

void RilasciaOggettiPrg() {
    RilasciaOggetti();
}

void RilasciaOggetti() {
    auto& g = globali();
    // Copied and emptied before running: an action may add another without disturbing the loop,
    // and a second call does not repeat the old ones. They run while the connection and the menu
    // are still available.
    const auto elenco = rilasci();
    rilasci().clear();
    for (const auto& rilascio : elenco) {
        try {
            rilascio();
        } catch (const ErroreEsecuzione&) {
            // Every object is released even when one of them fails: the program is ending.
        }
    }
    g.ggGestConn = nullptr;
    try {
        if (g.ggMenuClient)
            g.ggMenuClient->Disconnetti();
    } catch (const ErroreEsecuzione&) {
        // A menu already gone needs no disconnection.
    }
    // Each global is cleared before its owner destroys the object, so nothing finds a dangling
    // pointer meanwhile.
    g.ggComandiMenu = nullptr;
    oggettiShell().comandiMenu.reset();
    g.ggContesto = nullptr;
    oggettiShell().contesto.reset();
}

QVariant FineProgramma(bool piRilascia) {
    RilasciaSeRichiesto(piRilascia);
    return QVariant();
}

void RilasciaSeRichiesto(bool piRilascia) {
    if (!piRilascia)
        return;
    try {
        RilasciaOggettiPrg();
    } catch (const ErroreEsecuzione&) {
        // Releasing happens on the way out: nothing is left to report a failure to.
    }
}

// Shows the message over a program window and, with piChiudi, starts the closing timer. If showing
// it fails, the text goes to the menu instead and the program closes even with piChiudi false.
void MessaggioFatale(const QString& psMessaggio, const QVariant& pvPulsanti, bool piChiudi) {
    auto& registro = finestre();
    const int conn = registro.IndiceForm(QStringLiteral("frmConn"));
    if (conn >= 0)
        registro.Scarica(registro.Finestra(conn));
    try {
        frmPrincipale* principale = globali().ggFormPrincipale;
        // Index 2 is the third loaded window, so at least three are needed; with fewer the main
        // window is shown.
        if (registro.Conta() > 2)
            MostraDavanti(registro.Finestra(2));
        else if (principale)
            principale->show();
        dialoghi().MsgBox(psMessaggio, pvPulsanti.isValid() ? pvPulsanti.toInt() : Msg::OkSolo, TitoloApplicazione());
        if (principale)
            principale->hide();
        if (piChiudi)
            ChiudiProgrammaPrg(ModoChiusura::DalTimer);
    } catch (...) {
        ErroreAlMenu(psMessaggio, static_cast<qlonglong>(ggUtil().NumeroErroreSuite(ErroreCorrente().numero)));
        ChiudiProgrammaPrg(ModoChiusura::DalTimer);
    }
}

// Called once, at the next RilasciaOggetti. An ErroreEsecuzione from it is swallowed; another
// exception type would stop the releases after it.
void AggiungiRilascio(std::function<void()> rilascio) {
    rilasci().append(std::move(rilascio));
}

// Has an effect only if set before TerminaApplicazione runs.
void ImpostaEsitoUscita(int esito) {
    esitoUscita() = esito;
}

int EsitoUscita() {
    return esitoUscita();
}

// Takes the place of QCoreApplication::exit; an empty function brings that back.
void ImpostaFineApplicazione(std::function<void()> fine) {
    fineApplicazione() = std::move(fine);
}

} // namespace shell
