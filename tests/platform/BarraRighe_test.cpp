// The rows page's toolbar without a page: the icon size, the write words in each mode and the Alt + letter words.
#include "BarraRighe.h"

#include <QAction>
#include <QToolBar>
#include <gtest/gtest.h>

inline void PrintTo(const QString& testo, std::ostream* os) {
    *os << testo.toStdString();
}

namespace {

// The buttons of a rows window: some write rows, some only move or look.
class BarraRigheProva : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& [parola, suggerimento] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"Nuovo", "(N) Nuovo"},
                 {"salva", "(S) Salva"},
                 {"Cancella", "(C) Cancella"},
                 {"VarKey", "(K) Cambia chiave"},
                 {"Incolla", "(I) Incolla"},
                 {"Trova", " (T) Trova"},
                 {"Aggiorna", "(A) Aggiorna"},
                 {"Livelli", "Livelli (L)"},
             }) {
            QAction* a = toolbar.addAction(QString::fromLatin1(parola));
            a->setObjectName(QString::fromLatin1(parola));
            a->setToolTip(QString::fromLatin1(suggerimento));
        }
        barra.Imposta(&toolbar);
    }
    QAction* azione(const char* parola) { return toolbar.findChild<QAction*>(QString::fromLatin1(parola)); }

    QToolBar toolbar;
    BarraRighe barra;
};

TEST_F(BarraRigheProva, InSolaLetturaSoloLeParoleCheScrivonoSiSpengono) {
    barra.AbilitaScrittura(false);
    for (const char* parola : {"Nuovo", "salva", "Cancella", "VarKey", "Incolla"})
        EXPECT_FALSE(azione(parola)->isEnabled()) << parola;
    for (const char* parola : {"Trova", "Aggiorna", "Livelli"})
        EXPECT_TRUE(azione(parola)->isEnabled()) << parola;
    barra.AbilitaScrittura(true);
    for (QAction* a : toolbar.actions())
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
}

TEST_F(BarraRigheProva, AltEUnaLetteraDannoLaParolaDelPulsanteAttivo) {
    const struct {
        int tasto;
        const char* parola;
    } casi[] = {
        {'N', "Nuovo"}, {'S', "salva"}, {'T', "Trova"}, // a tip's leading blanks do not count
        {'L', ""},                                      // the letter must open the tip
        {'Z', ""},      {'n', ""},      {'1', ""},      // only capital letters are keys here
    };
    for (const auto& caso : casi)
        EXPECT_EQ(barra.ParolaDelTasto(caso.tasto), caso.parola) << char(caso.tasto);
    // a button switched off or hidden answers no key
    barra.AbilitaScrittura(false);
    EXPECT_EQ(barra.ParolaDelTasto('N'), "");
    azione("Trova")->setVisible(false);
    EXPECT_EQ(barra.ParolaDelTasto('T'), "");
    EXPECT_EQ(BarraRighe().ParolaDelTasto('A'), "") << "no toolbar";
}

TEST_F(BarraRigheProva, LaDimensioneDelleImmaginiSoloDaUnNumeroPositivo) {
    toolbar.setIconSize(QSize(16, 16));
    const struct {
        const char* dimensione;
        int pixel;
    } casi[] = {{"24", 24}, {" 32 ", 32}, {"0", 32}, {"-16", 32}, {"grande", 32}, {"", 32}, {"16", 16}};
    for (const auto& caso : casi) {
        barra.ImpostaImmagini(caso.dimensione);
        EXPECT_EQ(toolbar.iconSize(), QSize(caso.pixel, caso.pixel)) << caso.dimensione;
    }
    BarraRighe().ImpostaImmagini("24"); // no toolbar: nothing to do
}

} // namespace
