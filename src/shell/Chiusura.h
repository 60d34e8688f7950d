#pragma once

#include <QString>
#include <QVariant>
#include <functional>

// The closing sequence: close requests through the main window's timer, the closing step, the unloading of every
// window (last loaded first, help windows after the others), the release of the program-wide objects.
namespace shell {

class frmPrincipale;

// Loads the main window hidden as the first loaded window and keeps it in ggFormPrincipale.
frmPrincipale* CaricaPrincipale();

// How a close request runs.
namespace ModoChiusura {
enum : int {
    Immediata = -1, // an immediate attempt
    DalTimer = 0,   // through the closing timer
};
} // namespace ModoChiusura

// A close request (ModoChiusura).
void ChiudiProgrammaPrg(int piModo);
// The same. DalTimer arms the timer (the first step runs when the event loop is free, then every 100 ms while a
// window holds the program); an unreachable main window shows "Non riesco a chiudere il programma".
void RichiestaChiusura(int piModo);
// The next tick of the closing timer closes without asking. Answers true.
bool AvviaChiusura();
// One closing step: answers true when the closing routine ran (whatever its outcome), false when an open window
// still holds the program. `piChiedi` 0 closes without asking; it is 0 on return.
bool PassoChiusura(int& piChiedi);
// Closes every window, releases the objects and unloads the main window; true when all that was done.
// A displayed modal window refuses with gsMotivoNoChiusura = "Maschera Modal".
bool ChiudiMascheraPrg();
bool ChiudiMascheraPrincipale();
// Unloads every window except those captioned `pvTitoloDaTenere` (any case), last loaded first, then the help
// windows ("Aiuto") through ChiudiAiuto. True when none refused; the refusing window is shown again.
// `piInChiusura` is 1 while it works.
bool ChiudiTutteLeForm(int& piInChiusura, const QVariant& pvTitoloDaTenere = QString());
// Releases the program-wide objects and the menu link; ignores every error.
void RilasciaOggettiPrg();
void RilasciaOggetti();
// Releases the objects when `piRilascia`, ignoring errors. Answers Empty.
QVariant FineProgramma(bool piRilascia);
void RilasciaSeRichiesto(bool piRilascia);
// A system message box (buttons: a message-box style; OK alone when not given) shown over the third loaded window
// or the main window, then a close request when `piChiudi`.
void MessaggioFatale(const QString& psMessaggio, const QVariant& pvPulsanti = QVariant(), bool piChiudi = false);

// An object released by RilasciaOggetti (the database objects of the start-up): released once, errors ignored.
void AggiungiRilascio(std::function<void()> rilascio);
// What ends the application once every window is gone (QCoreApplication::quit unless a test installs another);
// nullptr goes back to the default.
void ImpostaFineApplicazione(std::function<void()> fine);
// The program's exit status when the application ends: 0 unless a failure (a start-up that could not finish)
// set another.
void ImpostaEsitoUscita(int esito);
int EsitoUscita();

} // namespace shell
