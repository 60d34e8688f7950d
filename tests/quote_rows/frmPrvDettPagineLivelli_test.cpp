// The pages of the rows window on a level article's row, walked as the user walks them from the header (F10 on
// quote 2024/1): a page change leaves the focus on no box that typing could change, so that keys meant for a greyed
// box change nothing.
#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include "FinestraRigheDiProva.h"
#include "frmPrvDett.h"

using quote_rows::frmPrvDett;

namespace {

// Quote 1 of the demo company with a fourth row of the level article PROVA-LIV (sizes of group PRTAG by colours of
// group PRCOL) broken down into two level rows, as stored.
class PagineLivelli : public ProvaFinestraRighe {
protected:
    void SetUp() override {
        ProvaFinestraRighe::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        primo.menu.ImpostaParametro(QStringLiteral("Mag.GesTaglie"), QStringLiteral("S"));
        shell::globali().gsGesTaglie = QStringLiteral("S");
        Esegui("INSERT INTO LivGruppi (LivGruppo, Descrizione) VALUES ('PRTAG', 'Taglie')");
        Esegui("INSERT INTO LivGruppi (LivGruppo, Descrizione) VALUES ('PRCOL', 'Colori')");
        const std::tuple<const char*, const char*, const char*, int> livelli[] = {{"PRTAG", "40", "Taglia 40", 1},
                                                                                  {"PRTAG", "42", "Taglia 42", 2},
                                                                                  {"PRCOL", "BIA", "Bianco", 1},
                                                                                  {"PRCOL", "NER", "Nero", 2}};
        for (const auto& [gruppo, livello, descrizione, ordine] : livelli) {
            Inserisci(QStringLiteral("Livelli"), {{"Livello", livello}, {"Descrizione", descrizione}});
            Inserisci(QStringLiteral("LivComp"), {{"LivGruppo", gruppo}, {"Livello", livello}, {"Ordine", ordine}});
        }
        Inserisci(QStringLiteral("Articoli"), {{"Articolo", "PROVA-LIV"},
                                               {"Descrizione", "Maglia di prova"},
                                               {"ArtUM", "PZ"},
                                               {"ArtUMAcq", "PZ"},
                                               {"FatConAcq", 1.0},
                                               {"ArtUMVen", "PZ"},
                                               {"FatConVen", 1.0},
                                               {"LivGruppo1", "PRTAG"},
                                               {"LivGruppo2", "PRCOL"},
                                               {"IvaVendite", "22"},
                                               {"IvaAcquisti", "22"},
                                               {"FlagLivLis", 0},
                                               {"Provvigione", 0.0},
                                               {"PezziPerConf", 1.0},
                                               {"GruppoMerVen", "40"},
                                               {"MastroMerVen", "01"},
                                               {"ContoMerVen", "0001"}});
        Esegui("INSERT INTO QuotixDett (Anno, NumRif, RigDet, RigLiv, Articolo, TipoRiga, Descrizione, Omaggio, Qta, "
               "ValUnitario, ValTotale, Iva, UM, FatCon) VALUES (2024, 1, 4, 90, 'PROVA-LIV', 'A', 'Maglia di prova', "
               "'N', 8, 10, 80, '22', 'PZ', 1)");
        for (const char* livelli2 : {"'40', 'NER'", "'42', 'BIA'"})
            Esegui(QStringLiteral("INSERT INTO QuotixLiv (Anno, NumRif, RigLiv, Livello1, Livello2, UM, FatCon, Qta, "
                                  "ValUnitario, ValTotale) VALUES (2024, 1, 90, %1, 'PZ', 1, 4, 10, 40)")
                       .arg(QLatin1String(livelli2)));
    }
    // The tab of page `chiave` ("Principale", "Descrizione") clicked.
    void Pagina(const char* chiave) {
        QTabBar* schede = righe->TasPagine();
        for (int i = 0; i < schede->count(); ++i)
            if (schede->tabData(i).toString() == QLatin1String(chiave)) {
                QTest::mouseClick(schede, Qt::LeftButton, Qt::NoModifier, schede->tabRect(i).center());
                PilotaFinestra::Attendi();
                Scatta(righe);
                return;
            }
        ADD_FAILURE() << "pagina " << chiave << " assente";
    }
};

// Page "(2) Descrizione" and back to "(1) Principale" on the level row, a click on the greyed "Quantità" and digits
// typed: neither the article, nor its description, nor the quantity change, and no locked box holds the focus.
TEST_P(PagineLivelli, DopoIlCambioDiPaginaLaDigitazioneNonCambiaLaRigaDiLivelli) {
    frmPrvDett* f = ApriConF10(1);
    ASSERT_NE(f, nullptr);
    ClickRiga(4);
    ASSERT_EQ(f->txt(Campo::Articolo)->text(), QStringLiteral("PROVA-LIV"));
    ASSERT_FALSE(f->txt(Campo::Quantita)->isEnabled()); // the level rows give it
    const QString quantita = f->txt(Campo::Quantita)->text();
    // twice: the second round starts from a page change that already kept the focus off the fields
    for (int giro = 1; giro <= 2; ++giro) {
        SCOPED_TRACE(giro);
        Pagina("Descrizione");
        Pagina("Principale");
        QWidget* fuoco = QApplication::focusWidget();
        EXPECT_NE(fuoco, f->txt(Campo::Articolo));
        EXPECT_TRUE(fuoco == nullptr || fuoco->isEnabled());
        QTest::mouseClick(f->txt(Campo::Quantita), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        PilotaFinestra::Attendi();
        pilota->Tasto(Qt::Key_7);
        pilota->Tasto(Qt::Key_Tab);
        Scatta(righe);
        EXPECT_EQ(f->txt(Campo::Articolo)->text(), QStringLiteral("PROVA-LIV"));
        EXPECT_EQ(f->txt(Campo::Descrizione)->text(), QStringLiteral("Maglia di prova"));
        EXPECT_EQ(f->txt(Campo::Quantita)->text(), quantita);
    }
    FotografaAlleMisure(*f, QStringLiteral("frmPrvDett_pagina_riga_livelli"), NomeMotore(GetParam()),
                        {QSize(1280, 800), QSize(1600, 1000)});
    ChiudiRighe();
    EXPECT_EQ(Righe(QStringLiteral("QuotixDett")).filter(QStringLiteral("PROVA-LIV")),
              QStringList{QStringLiteral("4:PROVA-LIV:8")});
}

// On an ordinary row a page change still puts the user on the article, where the row's typing starts.
TEST_P(PagineLivelli, SuUnaRigaSenzaLivelliIlCambioDiPaginaPortaSullArticolo) {
    frmPrvDett* f = ApriConF10(1);
    ASSERT_NE(f, nullptr);
    ClickRiga(1);
    ASSERT_TRUE(f->txt(Campo::Quantita)->isEnabled());
    Pagina("Descrizione");
    Pagina("Principale");
    EXPECT_EQ(QApplication::focusWidget(), f->txt(Campo::Articolo));
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(PagineLivelli);

} // namespace
