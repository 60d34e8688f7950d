/*
 * Checks the thin layer between the program and its menu link: LeggiParPers for personal
 * parameters, LeggiParMenu and ScriviParMenu for company ones. The fixture installs a test double
 * in shell::globali(), which answers from the values set by the test and records the calls it
 * receives. The tests therefore look at both sides, the value handed back to the caller and the
 * exact arguments that reached the link.
 */
#include "ParametriMenu.h"

#include "ErroreEsecuzione.h"
#include "Globali.h"
#include "MenuClientDiProva.h"

#include <gtest/gtest.h>

namespace {

// The test double installed as the program's menu link for one test.
class ParametriMenuProva : public ::testing::Test {
protected:
    void SetUp() override { shell::globali().ggMenuClient = &m_menu; }
    // Runs before m_menu is destroyed, so the globals do not keep a pointer to a dead object.
    void TearDown() override { shell::globali().ggMenuClient = nullptr; }

    MenuClientDiProva m_menu;
};

struct CasoPersonale {
    // Becomes the suffix of the test's name, so it must be unique and hold only characters that
    // gtest accepts there.
    const char* nome;
    std::optional<QVariant> impostato; // nothing: not set
    QVariant atteso;
};

class LeggiParPersCasi : public ParametriMenuProva, public ::testing::WithParamInterface<CasoPersonale> {};

TEST_P(LeggiParPersCasi, TheDefaultStandsOnlyForTheNotSetMarker) {
    const CasoPersonale& c = GetParam();
    if (c.impostato)
        m_menu.ImpostaParPersonale(QStringLiteral("Preventivi"), QStringLiteral("ScoZona"), *c.impostato);
    EXPECT_EQ(shell::LeggiParPers(QStringLiteral("Preventivi"), QStringLiteral("ScoZona"), QStringLiteral("N")),
              c.atteso);
}

// An empty string that was set comes back as it is, and a number keeps its type. The marker is
// recognised in other letter case too, and then the default "N" is returned.
INSTANTIATE_TEST_SUITE_P(Casi, LeggiParPersCasi,
                         ::testing::Values(CasoPersonale{"Set", QVariant(QStringLiteral("S")), QStringLiteral("S")},
                                           CasoPersonale{"SetEmpty", QVariant(QString()), QString()},
                                           CasoPersonale{"NotSet", std::nullopt, QStringLiteral("N")},
                                           CasoPersonale{"MarkerInOtherCase", QVariant(QStringLiteral("§Ç~$!^")),
                                                         QStringLiteral("N")},
                                           CasoPersonale{"Number", QVariant(5), QVariant(5)}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ParametriMenuProva, PersonalNamesKeepSectionAndKeyExactlyAsPassed) {
    // The name is built as "Personal." + section + ".§" + key. The blank before Tutti and the one
    // after DataMinima stay in it, so the trimmed request further down asks for a different name
    // and gets its default.
    m_menu.ImpostaParametro(QStringLiteral("Personal. Tutti.§DataMinima "), QStringLiteral("01/01/2000"));
    EXPECT_EQ(shell::LeggiParPers(QStringLiteral(" Tutti"), QStringLiteral("DataMinima "), QString()),
              QVariant(QStringLiteral("01/01/2000")));
    EXPECT_EQ(shell::LeggiParPers(QStringLiteral("Tutti"), QStringLiteral("DataMinima"), QStringLiteral("d")),
              QVariant(QStringLiteral("d")));
    const auto letture = m_menu.chiamateDi(QStringLiteral("LeggiParametro"));
    // Stops the test here if a read is missing, since the lines below index both entries.
    ASSERT_EQ(letture.size(), 2);
    EXPECT_EQ(letture[0].argomenti, (QVariantList{QStringLiteral("Personal. Tutti.§DataMinima "), QString()}));
    EXPECT_EQ(letture[1].argomenti[0], QVariant(QStringLiteral("Personal.Tutti.§DataMinima")));
}

TEST_F(ParametriMenuProva, CompanyParametersAreReadWithTheEmptyDefaultAndWrittenWithAnEmptySecondArgument) {
    m_menu.ImpostaParametro(QStringLiteral("PwdDbCorv"), QStringLiteral("segreta"));
    EXPECT_EQ(shell::LeggiParMenu(QStringLiteral("PwdDbCorv")), QVariant(QStringLiteral("segreta")));
    EXPECT_EQ(shell::LeggiParMenu(QStringLiteral("AccMenuPwd")), QVariant(QString()));

    shell::ScriviParMenu(QStringLiteral("Pdf.Stampante"), QStringLiteral("PDF"));
    const auto scritture = m_menu.chiamateDi(QStringLiteral("ScriviParametro"));
    ASSERT_EQ(scritture.size(), 1);
    EXPECT_EQ(scritture[0].argomenti,
              (QVariantList{QStringLiteral("Pdf.Stampante"), QString(), QStringLiteral("PDF")}));
    // The value is found again although the name differs in case from the one written.
    EXPECT_EQ(shell::LeggiParMenu(QStringLiteral("pdf.stampante")), QVariant(QStringLiteral("PDF")));
}

TEST_F(ParametriMenuProva, ErrorsOfTheMenuLinkReachTheCaller) {
    m_menu.menuAssente = true;
    EXPECT_THROW(shell::LeggiParPers(QStringLiteral("Tutti"), QStringLiteral("X"), QString()), ErroreEsecuzione);
    EXPECT_THROW(shell::ScriviParMenu(QStringLiteral("X"), 1), ErroreEsecuzione);
    // With no link installed the call must still raise the program's own error rather than go
    // through a null pointer.
    shell::globali().ggMenuClient = nullptr;
    EXPECT_THROW(shell::LeggiParMenu(QStringLiteral("X")), ErroreEsecuzione);
}

} // namespace
