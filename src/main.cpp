// Main: the program's entry. The start-up runs as the event loop's first work, so that a start-up that ends in
// the closing sequence can end the loop.
#include <QTimer>

#include "ApplicazioneQuotix.h"
#include "Avvio.h"
#include "ContestoProgramma.h"
#include "DialoghiReali.h"
#include "Descrizione.h"
#include "FinestreStampaProgramma.h"
#include "FrmSceltaStam.h"
#include "ListeRicerca.h"
#include "ParametriDitta.h"
#include "RegistroFinestre.h"
#include "TestiSenzaControlli.h"
#include "TraduzioniQt.h"
#include "frmMsgCom.h"
#include "frmGestLivelli.h"
#include "frmPrvDeLiv.h"
#include "frmPrvDett.h"
#include "frmPrvTest.h"
#include "frmPrvTestLis.h"
#include "frmSpeseDoc.h"
#include "AltezzaTesti.h"
#include "LocaleFisso.h"
#include "Valute.h"

int main(int argc, char** argv) {
    // an exception a window's handler lets through is told, and the program goes on
    ApplicazioneQuotix app(argc, argv);
    // Numbers and dates read the same under any desktop locale.
    FissaLocaleQt();
    QApplication::setApplicationName(QStringLiteral("Quotix"));
    // Qt's own dialogs and buttons in Italian; without the catalogue they stay in Qt's words.
    CaricaTraduzioniQt();
    // The program's state, in one place for the whole run.
    ContestoProgramma contesto;
    // The dialogs the program shows: Qt's, behind the seam every library asks through.
    UsaDialoghiReali();
    // The program's message dialog, behind the seam the libraries that show nothing tell the user through.
    shell::frmMsgCom::UsaFinestraMessaggi();
    // The lookup component, behind the seam the libraries that show nothing decode code values through.
    util::UsaComponenteRicerca();
    // No text box takes a control character (a pasted NUL): none reaches the database.
    TestiSenzaControlli::Installa(app);
    // Labels whose font names a family show whole whatever face the desktop gives that family.
    AltezzaTesti::Installa(app);
    // Field sizes and kinds come from the schema's description: the drivers do not tell them.
    schema::RegistraCampi();
    // Rounding tables read with the old company settings are forgotten whenever the settings are read.
    shell::AggiungiDopoParametriDitta(&util::AzzeraTabArrot);
    // The quote header window, the program's first window (menu switch "F" frmprvtest).
    shell::finestre().ImpostaFabbrica(QStringLiteral("frmPrvTest"), [] { return new quote_header::frmPrvTest; });
    // The quote rows window, opened by the header window's "Dettaglio".
    shell::finestre().ImpostaFabbrica(QStringLiteral("frmPrvDett"), [] { return new quote_rows::frmPrvDett; });
    // The level matrix of a quote row, opened by the rows window through the level windows' contract.
    shell::finestre().ImpostaFabbrica(QStringLiteral("frmGestLivelli"), [] { return new levels::frmGestLivelli; });
    // The level-row list of a quote row, opened by the rows window through the level windows' contract.
    shell::finestre().ImpostaFabbrica(QStringLiteral("frmPrvDeLiv"), [] { return new levels::frmPrvDeLiv; });
    // The quote list: prepared and loaded by the header window's page controller.
    shell::finestre().ImpostaFabbrica(QStringLiteral("frmPrvTestLis"), [] { return new lists::frmPrvTestLis; });
    // The expenses window of a quote: opened by the header window's "Spese".
    shell::finestre().ImpostaFabbrica(QStringLiteral("frmSpeseDoc"), [] { return new lists::frmSpeseDoc; });
    // The print windows, which the print engine and the list engines open through their makers.
    printing::RegistraFinestreStampaProgramma();
    // The print choice window, opened by the list-print dialog's "Seleziona Stampante".
    printing::RegistraSceltaStampa();
    QTimer::singleShot(0, &app, [] { shell::Main(); });
    return app.exec();
}
