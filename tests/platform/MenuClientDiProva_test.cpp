/*
 * Exercises the scripted menu client in both directions. A command raised through it reaches the
 * program as a signal, and the answer comes back in the signal's last argument. Calls the program
 * makes are answered from values set beforehand and logged in order, so a test can count them and
 * look at their arguments. Two flags turn the same object into a menu that cannot be reached, to
 * check which calls then raise an error.
 */
#include "MenuClientDiProva.h"

#include "ErroreEsecuzione.h"

#include <gtest/gtest.h>

namespace {

TEST(MenuClientDiProva, RaisesEseguiComandoAndReadsBackTheProgramsAnswer) {
    MenuClientDiProva menu;
    QStringList ricevuti;
    // The slot runs directly inside the emission and writes `risposta` by reference, which is how
    // the answer is ready when SollevaComando returns. A queued delivery would come too late.
    QObject::connect(&menu, &MenuClient::EseguiComando,
                     [&](const QString& id, const QString& chiave, const QString& comando, const QVariant& param,
                         QVariant& risposta) {
                         ricevuti << id << chiave << comando << param.toString();
                         if (comando.compare(QStringLiteral("fine"), Qt::CaseInsensitive) == 0)
                             risposta = QStringLiteral("No Chiudi");
                     });

    EXPECT_EQ(menu.SollevaComando(QStringLiteral("menu1"), QStringLiteral("K1"), QStringLiteral("FINE"), 7),
              QVariant(QStringLiteral("No Chiudi")));
    // The command arrives spelled as it was sent, "FINE", so it is the program's side that has to
    // compare without regard to case. The number 7 reads as "7" through toString.
    EXPECT_EQ(ricevuti, (QStringList{QStringLiteral("menu1"), QStringLiteral("K1"), QStringLiteral("FINE"),
                                     QStringLiteral("7")}));
    // a command the program leaves unanswered comes back empty
    EXPECT_FALSE(menu.SollevaComando(QStringLiteral("menu1"), QString(), QStringLiteral("esiste")).isValid());
}

TEST(MenuClientDiProva, AnswersParametersAndCommandsFromItsScriptAndRecordsEveryCall) {
    MenuClientDiProva menu;
    menu.ImpostaParametro(QStringLiteral("Mag.NumDecQta"), 3);
    menu.ImpostaParPersonale(QStringLiteral("Tutti"), QStringLiteral("DataMinima"), QStringLiteral("01/01/2000"));
    menu.RispondiComando(QStringLiteral("TastiCtrl"), QStringLiteral("Dtesto"));

    EXPECT_EQ(menu.LeggiParametro(QStringLiteral("mag.numdecqta"), QString()), QVariant(3));
    EXPECT_EQ(menu.LeggiParametro(QStringLiteral("Ditta.Moneta"), QStringLiteral("x")), QVariant(QStringLiteral("x")));
    EXPECT_EQ(menu.LeggiParametro(NomeParPersonale(QStringLiteral("Tutti"), QStringLiteral("DataMinima"))),
              QVariant(QStringLiteral("01/01/2000")));
    // A personal parameter nobody set answers with the marker, not with an empty value, so the two
    // can be told apart.
    EXPECT_EQ(menu.LeggiParametro(NomeParPersonale(QStringLiteral("Tutti"), QStringLiteral("Altro"))),
              QVariant(MarcaParNonImpostato()));
    EXPECT_EQ(menu.InviaComandoMenu(QStringLiteral("tastictrl"), QStringLiteral("Tutti"), 65),
              QVariant(QStringLiteral("Dtesto")));

    menu.ScriviParametro(QStringLiteral("Pdf.Cartella"), QString(), QStringLiteral("/tmp"));
    EXPECT_EQ(menu.Parametro(QStringLiteral("PDF.CARTELLA")), QVariant(QStringLiteral("/tmp")));

    const auto letture = menu.chiamateDi(QStringLiteral("LeggiParametro"));
    // Every read above counts, the defaulted and the unset ones too: another LeggiParametro added
    // before this line changes the 4.
    ASSERT_EQ(letture.size(), 4);
    EXPECT_EQ(letture[1].argomenti, (QVariantList{QStringLiteral("Ditta.Moneta"), QStringLiteral("x")}));
    ASSERT_EQ(menu.chiamateDi(QStringLiteral("InviaComandoMenu")).size(), 1);
    EXPECT_EQ(menu.chiamate().last().membro, QStringLiteral("ScriviParametro"));
}

TEST(MenuClientDiProva, AnAbsentMenuRaisesMenuNotRunning) {
    MenuClientDiProva menu;
    menu.connettiFallisce = true;
    try {
        menu.Connetti(QStringLiteral("m"), QStringLiteral("Quotix"), QString());
        FAIL() << "Connetti should raise";
    } catch (const ErroreEsecuzione& e) {
        EXPECT_EQ(e.numero(), NumeriErroreMenu::MenuNonInEsecuzione);
    }
    menu.menuAssente = true;
    EXPECT_THROW(menu.RestituisciFuoco(QStringLiteral("Tutti")), ErroreEsecuzione);
    // Disconnetti has to stay quiet even with the menu gone.
    EXPECT_NO_THROW(menu.Disconnetti());
}

} // namespace
