/*
 * Writes the demo files into a temporary folder, connects a file-based menu client to the ini file
 * they contain, and checks the parameters a session would start from. Some are read directly from
 * the client and one through LeggiParPers, which depends on the client published in globali().
 */
#include "FileDemo.h"

#include "MenuClientFile.h"
#include "ParametriMenu.h"
#include "Globali.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(FileDemo, TheMenuLinkStartsOnTheDemoFiles) {
    QTemporaryDir dir;
    const QString cartella = dir.filePath(QStringLiteral("demo"));
    const QString menuIni = shell::ScriviFileDemo(cartella, dir.filePath(QStringLiteral("demo/ditta.sqlite")));

    const auto altri = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    // Masks out the owner's bits: group and others must have neither read nor write access to the
    // menu file.
    EXPECT_FALSE(QFile::permissions(menuIni) & altri);

    MenuClientFile menu;
    menu.Connetti(menuIni, QStringLiteral("Quotix"), QString());
    shell::globali().ggMenuClient = &menu;
    EXPECT_EQ(menu.LeggiParametro(QStringLiteral("NomeDBCorv")),
              QVariant(dir.filePath(QStringLiteral("demo/ditta.sqlite"))));
    // The entry exists with an empty value, so that value wins over the default "x".
    EXPECT_EQ(menu.LeggiParametro(QStringLiteral("ConnectDBCorv"), QStringLiteral("x")), QVariant(QString()));
    EXPECT_EQ(menu.LeggiParametro(QStringLiteral("Mag.NumDecQta")).toString().toInt(), 2);
    // a new quote starts with a document type of the demo company, which the save requires
    EXPECT_EQ(menu.LeggiParametro(QStringLiteral("Fat.DocPrev")), QVariant(QStringLiteral("PRE")));
    EXPECT_EQ(menu.LeggiParametro(QStringLiteral("Fat.Trasporto")), QVariant(QStringLiteral("MIT")));
    EXPECT_EQ(menu.LeggiParametro(QStringLiteral("Ditta.CambioLiraEuro")), QVariant(QStringLiteral("1936,27")));
    EXPECT_EQ(shell::LeggiParPers(QStringLiteral("Tutti"), QStringLiteral("DataMinima"), QString()),
              QVariant(QStringLiteral("01/01/1900")));
    EXPECT_EQ(menu.DataLavoro(), QDate::currentDate());
    EXPECT_TRUE(QFile::exists(menu.FileIniProgramma()));
    // The client is a local object, so the global pointer is cleared before it goes out of scope
    // and would dangle.
    shell::globali().ggMenuClient = nullptr;
}

} // namespace
