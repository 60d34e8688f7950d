/*
 * Checks how a press of F1 becomes a help page. The help location comes from gsFileHelp, the key
 * state and a context number choose an entry of the map beside it, and the page goes to an opener
 * object. The fixture replaces that opener with one that only records addresses in aperte, so no
 * page is really shown. Opener and gsFileHelp are global, so TearDown clears both after each test.
 */
#include "Aiuto.h"

#include "Globali.h"

#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace shell;

namespace {

// Writes into a list owned by the fixture, because the object itself is handed over to
// ImpostaApriPaginaAiuto. The list must outlive the registration.
class PagineRegistrate : public ApriPaginaAiuto {
public:
    explicit PagineRegistrate(QList<QUrl>* aperte) : m_aperte(aperte) {}
    void Apri(const QUrl& pagina) override { m_aperte->append(pagina); }

private:
    QList<QUrl>* m_aperte;
};

void scrivi(const QString& percorso, const QByteArray& testo) {
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(testo);
}

// A help folder "aiuto" with its map "aiuto.map" beside it, and a window: text box (0) in a frame (500) on 100.
class AiutoTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QList<QUrl> aperte;
    QWidget finestra;
    QGroupBox* cornice = nullptr;
    QLineEdit* campo = nullptr;

    void SetUp() override {
        ImpostaApriPaginaAiuto(std::make_unique<PagineRegistrate>(&aperte));
        QDir(dir.path()).mkdir(QStringLiteral("aiuto"));
        // The map mixes a comment line, blanks around the equals sign and an empty line, so that
        // the reader has to cope with each of them.
        scrivi(cartella() + QStringLiteral(".map"),
               "; contesti\ncontenuti = indice_generale.html\nindice=parole.html\n500 = clienti.html#sconti\n"
               "100=preventivo.html\n\n");
        // The blanks around the path are deliberate: the pages expected below have none, so they
        // must be trimmed.
        globali().gsFileHelp = QStringLiteral(" ") + cartella() + QStringLiteral(" ");
        finestra.setProperty("HelpContextID", 100);
        cornice = new QGroupBox(&finestra);
        cornice->setProperty("HelpContextID", 500);
        campo = new QLineEdit(cornice);
        campo->setProperty("HelpContextID", 0);
    }
    void TearDown() override {
        // Removes the recorder before aperte is destroyed together with the fixture.
        ImpostaApriPaginaAiuto(nullptr);
        globali().gsFileHelp.clear();
    }
    QString cartella() const { return dir.path() + QStringLiteral("/aiuto"); }
    QUrl pagina(const QString& nome, const QString& ancora = QString()) const {
        QUrl u = QUrl::fromLocalFile(cartella() + QLatin1Char('/') + nome);
        // The anchor is set apart because fromLocalFile would take a # as part of the file name.
        if (!ancora.isEmpty())
            u.setFragment(ancora);
        return u;
    }
};

TEST_F(AiutoTest, LeTreCombinazioniDiF1) {
    struct Caso {
        int stato;
        QUrl attesa;
    };
    // State 2 opens the contents and 4 the index; 0, 1 and 3 open the context page. With -1 the
    // context comes from the focused control: the box has 0, its frame has 500, hence
    // clienti.html#sconti.
    const QList<Caso> casi{{2, pagina(QStringLiteral("indice_generale.html"))},
                           {4, pagina(QStringLiteral("parole.html"))},
                           {0, pagina(QStringLiteral("clienti.html"), QStringLiteral("sconti"))},
                           {1, pagina(QStringLiteral("clienti.html"), QStringLiteral("sconti"))},
                           {3, pagina(QStringLiteral("clienti.html"), QStringLiteral("sconti"))}};
    campo->setFocus();
    for (const Caso& c : casi) {
        aperte.clear();
        // Set again in each round, since a handled key comes back as 0.
        int codice = 112;
        EXPECT_TRUE(GestisciTastoHelp(codice, c.stato, &finestra, -1)) << c.stato;
        EXPECT_EQ(codice, 0);
        EXPECT_EQ(aperte, QList<QUrl>{c.attesa}) << c.stato;
    }
}

TEST_F(AiutoTest, ContestoDelControlloPoiContenitorePoiFinestra) {
    campo->setFocus();
    EXPECT_EQ(ContestoHelpControllo(&finestra), 500);
    cornice->setProperty("HelpContextID", 0);
    EXPECT_EQ(ContestoHelpControllo(&finestra), 100);
    campo->setProperty("HelpContextID", 42);
    // A number on the control itself wins over frame and window.
    EXPECT_EQ(ContestoHelpControllo(&finestra), 42);
    QWidget vuota;
    vuota.setProperty("HelpContextID", 7);
    EXPECT_EQ(ContestoHelpControllo(&vuota), 7); // no focused control: the window's number
}

TEST_F(AiutoTest, ContestoDatoDalChiamanteESenzaPagina) {
    int codice = 112;
    ASSERT_TRUE(GestisciTastoHelp(codice, 0, &finestra, 100));
    EXPECT_EQ(aperte.last(), pagina(QStringLiteral("preventivo.html")));
    // A number without a page opens the contents.
    ASSERT_TRUE(GestisciTastoHelp(codice = 112, 0, &finestra, 999));
    EXPECT_EQ(aperte.last(), pagina(QStringLiteral("indice_generale.html")));
}

TEST_F(AiutoTest, AltriTastiOSenzaAiutoNonConsumanoIlTasto) {
    int codice = 113;
    EXPECT_FALSE(GestisciTastoHelp(codice, 0, &finestra, -1));
    EXPECT_EQ(codice, 113);
    globali().gsFileHelp = dir.path() + QStringLiteral("/manca");
    codice = 112;
    EXPECT_FALSE(GestisciTastoHelp(codice, 0, &finestra, -1));
    // An unhandled key keeps its code, so others can still act on it.
    EXPECT_EQ(codice, 112);
    EXPECT_TRUE(aperte.isEmpty());
}

TEST_F(AiutoTest, NomeConEstensioneCercaLaCartellaOmonima) {
    globali().gsFileHelp = cartella() + QStringLiteral(".chm");
    // The extension is dropped: aiuto.chm leads to the folder aiuto, while altro.chm has no such
    // folder and gives an empty name.
    EXPECT_EQ(FileHelp(), cartella());
    globali().gsFileHelp = dir.path() + QStringLiteral("/altro.chm");
    EXPECT_TRUE(FileHelp().isEmpty());
}

TEST_F(AiutoTest, FileHtmlSenzaMappaApreSeStesso) {
    const QString file = dir.path() + QStringLiteral("/guida.html");
    scrivi(file, "<html></html>");
    globali().gsFileHelp = file;
    int codice = 112;
    // State 4 would ask for the index, but without a map the file itself is the only page.
    ASSERT_TRUE(GestisciTastoHelp(codice, 4, &finestra, -1));
    EXPECT_EQ(aperte.last(), QUrl::fromLocalFile(file));
}

TEST_F(AiutoTest, F1PremutoSullaFinestra) {
    InstallaTastoHelp(finestra);
    finestra.show();
    campo->setFocus();
    // The key goes to the text box and must reach the handler installed on the window. Control
    // counts as state 2, so the contents open, and only once.
    QTest::keyClick(campo, Qt::Key_F1, Qt::ControlModifier);
    ASSERT_EQ(aperte.size(), 1);
    EXPECT_EQ(aperte.first(), pagina(QStringLiteral("indice_generale.html")));
}

} // namespace
