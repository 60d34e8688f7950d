// A workstation that takes quote 1 of the demo company and is then killed by a test. It opens the header window on
// the company database named by its first argument, as the user "bianchi", and by its second argument either
// opens the quote's rows ("righe": the lock held, the working copy ready, a quantity changed in it; "righe-viva": the
// same, and the program goes on running its event loop as a user's would) or duplicates the quote ("duplica": it
// stops just before the copy is committed). It writes "pronto" once there and waits.
#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <cstdio>
#include <unistd.h>

#include "AiutiDecodifiche.h"
#include "AreaLavoro.h"
#include "Descrizione.h"
#include "GestConnessioni.h"
#include "Globali.h"
#include "ListeRicerca.h"
#include "MenuClientDiProva.h"
#include "PilotaFinestra.h"
#include "RegistroFinestre.h"
#include "frmPrvDett.h"
#include "frmPrvTest.h"
#include "LocaleFisso.h"

namespace {

namespace CampoTestata = quote_header::CampoTestata;

[[noreturn]] void Pronto() {
    std::fputs("pronto\n", stdout);
    std::fflush(stdout);
    for (;;)
        pause();
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FissaLocaleQt();
    if (argc < 3)
        return 2;
    const QString azione = QString::fromLocal8Bit(argv[2]);
    schema::RegistraCampi();
    GestConnessioni gc;
    const QString connessione = gc.ApriConnessione(QString::fromLocal8Bit(argv[1]));
    MenuClientDiProva menu;
    menu.nomeUtente = QStringLiteral("bianchi");
    for (const auto& [nome, valore] :
         {std::pair{"Mag.DataInizio", "01/01/2024"}, std::pair{"Mag.DataFine", "31/12/2024"},
          std::pair{"Fat.DocPrev", "PRE"}, std::pair{"Fat.Trasporto", "MIT"}, std::pair{"Mag.AnnoCorr", "2024"}})
        menu.ImpostaParametro(QString::fromLatin1(nome), QString::fromLatin1(valore));
    auto& g = shell::globali();
    g.ggGestConn = &gc;
    g.ggMenuClient = &menu;
    g.gsConnPrimaria = connessione;
    AreaLavoro::Imposta(0, gc, connessione);
    AiutiDecodifiche aiuto;
    aiuto.ImpostaDatabase(gc.DatabaseConnessione(connessione));
    g.ggAiutoDecod = &aiuto;
    util::UsaComponenteRicerca(); // the models decode values through the component, as at start-up
    g.gdDataLavoro = QDate(2024, 5, 20);
    shell::finestre().ImpostaFabbrica(QStringLiteral("frmPrvTest"), [] { return new quote_header::frmPrvTest; });
    shell::finestre().ImpostaFabbrica(QStringLiteral("frmPrvDett"), [] { return new quote_rows::frmPrvDett; });

    PilotaFinestra pilota;
    auto* testata = static_cast<quote_header::frmPrvTest*>(pilota.Apri(QStringLiteral("frmPrvTest")));
    if (!testata)
        return 3;
    testata->txt(CampoTestata::Anno)->setText(QStringLiteral("2024"));
    testata->txt(CampoTestata::NumRif)->setText(QStringLiteral("1"));
    pilota.Premi(QStringLiteral("Ricerca"));
    PilotaFinestra::AttendiTimer(testata);
    if (azione == QLatin1String("righe") || azione == QLatin1String("righe-viva")) {
        pilota.Premi(QStringLiteral("Dettaglio"));
        PilotaFinestra::Attendi();
        if (!testata->FinestraDettaglio())
            return 4;
        gc.EseguiSql(connessione, QStringLiteral("UPDATE QuotixDettApp SET Qta = 99 WHERE Anno = 2024 AND NumRif = 1 "
                                                 "AND RigDet = 1"));
        if (azione == QLatin1String("righe"))
            Pronto();
        std::fputs("pronto\n", stdout);
        std::fflush(stdout);
        return app.exec();
    }
    if (azione == QLatin1String("duplica")) {
        testata->Duplicazione().ImpostaPrimaDiConfermareDuplicazione([] { Pronto(); });
        pilota.Dialoghi().Rispondi(1);
        pilota.Premi(QStringLiteral("Duplica"));
        PilotaFinestra::AttendiTimer(testata);
        return 5; // the copy was committed or failed before the stop
    }
    return 2;
}
