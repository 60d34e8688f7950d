// Where the rows page's movement commands lead, on twelve rows of a working table read into the grid's model:
// the movement words and the page, the text search round the rows, and the bookmark of a row's key.
#include "DestinazioniRighe.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>

#include "CampoRiga.h"
#include "ChiaviGrigliaRighe.h"
#include "DatabaseDiProva.h"
#include "GestConnessioni.h"
#include "GrigliaControllerRighe.h"
#include "ModelloRighe.h"

namespace {

// More than ten, so that a ten-row page from row 0 still lands inside the rows, at 10.
constexpr int kRighe = 12;

// Quote 2024/7 with rows 1-12 (article A01...A12, row 8 noted "Consegna URGENTE", row 3's hidden note "riservato")
// and a row of quote 2024/8 the window never shows.
class DestinazioniRigheProva : public ProvaSuDatabase {
protected:
    void SetUp() override {
        ProvaSuDatabase::SetUp();
        // A skip or fatal failure in the base set-up ends only that function, so it has to be
        // tested here before dbProva is used.
        if (IsSkipped() || HasFailure())
            return;
        dbProva->Esegui("CREATE TABLE RigheLavoro (Anno INTEGER NOT NULL, NumRif INTEGER NOT NULL, RigDet INTEGER NOT "
                        "NULL, Articolo VARCHAR(20), Nota VARCHAR(40), Riservata VARCHAR(40), "
                        "PRIMARY KEY (Anno, NumRif, RigDet))");
        // The article number is padded to two digits, so "A1" is found in A10 to A12 but not in
        // A01.
        for (int r = 1; r <= kRighe; ++r)
            dbProva->Esegui(QStringLiteral("INSERT INTO RigheLavoro VALUES (2024, 7, %1, 'A%2', '%3', '%4')")
                                .arg(r)
                                .arg(r, 2, 10, QLatin1Char('0'))
                                .arg(r == 8 ? "Consegna URGENTE" : "")
                                .arg(r == 3 ? "riservato" : ""));
        // Both visible text columns carry the searched word, so a search that strayed beyond the
        // loaded quote would have something to find.
        dbProva->Esegui("INSERT INTO RigheLavoro VALUES (2024, 8, 1, 'URGENTE', 'urgente', '')");
        conn = gc.ApriConnessione(dbProva->testoConnessione());
        // The fields are added in key order, which is the order of the parts in a bookmark such as
        // "2024|7|2". Anno and NumRif, shared by all the loaded rows, get iPadre 2; RigDet, which
        // tells them apart, gets 0.
        for (const char* nome : {"Anno", "NumRif", "RigDet"}) {
            caselle.push_back(std::make_unique<QLineEdit>());
            campi.push_back(std::make_unique<CampoRiga>(nome, caselle.back().get()));
            campi.back()->iChiave = 1;
            campi.back()->iPadre = QLatin1String(nome) == QLatin1String("RigDet") ? 0 : 2;
        }
        // Sorting by RigDet makes a row's index its RigDet less one, and the figures expected in
        // the tests rest on that.
        modello.Carica(gc.DatabaseConnessione(conn), "SELECT Anno, NumRif, RigDet, Articolo, Nota, Riservata FROM "
                                                     "RigheLavoro WHERE Anno = 2024 AND NumRif = 7 ORDER BY RigDet");
        ASSERT_EQ(modello.Righe(), kRighe);
        griglia.Imposta(&vista);
        // A column can be hidden only once the view has it, so this comes after the rows are
        // loaded and the view is handed to the grid.
        vista.setColumnHidden(modello.Colonna("Riservata"), true);
    }

    // The grid shown 100 pixels high, lines of 20 pixels: five lines, a page of four.
    void mostraGrigliaDiCinqueLinee() {
        // Header, frame and scroll bar would take height from the viewport; without them the full
        // 100 pixels are left for lines.
        vista.horizontalHeader()->hide();
        vista.setFrameShape(QFrame::NoFrame);
        vista.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Lowered first, because a larger minimum from the style could keep the lines from being
        // 20 pixels high.
        vista.verticalHeader()->setMinimumSectionSize(1);
        vista.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        vista.verticalHeader()->setDefaultSectionSize(20);
        vista.resize(300, 100);
        vista.show();
        ASSERT_EQ(vista.viewport()->height(), 100);
        ASSERT_EQ(vista.rowHeight(0), 20);
    }

    GestConnessioni gc;
    QString conn;
    std::vector<std::unique_ptr<QLineEdit>> caselle;
    ChiaviGrigliaRighe::CampiRighe campi;
    bool soloRigaCorrente = false;
    // Members are built in declaration order, and the grid, the keys and the destinations are
    // given the ones above them, so this order must stay. SetUp then fills the same model and
    // field list in place.
    ModelloRighe modello;
    QTableView vista;
    GrigliaControllerRighe griglia{modello};
    ChiaviGrigliaRighe chiavi{campi, modello, soloRigaCorrente};
    DestinazioniRighe destinazioni{modello, griglia, chiavi};
};

TEST_P(DestinazioniRigheProva, LeParoleDiSpostamentoRestanoDentroLeRighe) {
    // The grid is not shown here, so a page is ten rows, cut off at the ends: 0 goes to 10, 5
    // stops at 11, and 11 goes back to 1.
    const struct {
        const char* parola;
        int da;
        int a;
    } casi[] = {
        {"Inizio", 5, 0},     {"fine", 5, kRighe - 1},     {"Precedente", 5, 4},  {"Precedente", 0, 0},
        {"SUCCESSIVA", 5, 6}, {"Successiva", 11, 11},      {"Successiva", -1, 0}, // no row shown yet
        {"PageDown", 0, 10},  {"PageDown", 5, kRighe - 1}, {"PageUp", 11, 1},     {"PageUp", 5, 0},
        {"Copia", 5, 5}, // not a movement: it stays
    };
    for (const auto& caso : casi)
        EXPECT_EQ(destinazioni.DiParola(caso.parola, caso.da), caso.a) << caso.parola << " from " << caso.da;

    for (const char* p : {"Inizio", "fine", "Precedente", "successiva", "PageUp", "PAGEDOWN"})
        EXPECT_TRUE(DestinazioniRighe::ParolaDiSpostamento(p)) << p;
    // The whole word must match: "Inizio2" is refused although it begins with a movement word.
    for (const char* p : {"Salva", "VaiA", "Posiz", "Inizio2", ""})
        EXPECT_FALSE(DestinazioniRighe::ParolaDiSpostamento(p)) << p;

    modello.Carica(gc.DatabaseConnessione(conn), "SELECT Anno, NumRif, RigDet FROM RigheLavoro WHERE Anno = 0");
    EXPECT_EQ(destinazioni.DiParola("Fine", 0), -1) << "without rows";
}

TEST_P(DestinazioniRigheProva, UnaPaginaSonoLeLineeCheLaGrigliaMostraMenoUna) {
    // 100 pixels over lines of 20 show five lines, so a page moves four: 0 to 4, and 10 back to 6.
    mostraGrigliaDiCinqueLinee();
    EXPECT_EQ(destinazioni.DiParola("PageDown", 0), 4);
    EXPECT_EQ(destinazioni.DiParola("PageUp", 10), 6);
    vista.hide();
    EXPECT_EQ(destinazioni.DiParola("PageDown", 0), 10) << "a hidden grid pages by ten";
}

TEST_P(DestinazioniRigheProva, LaRicercaRiparteDallInizioESaltaLeColonneNascoste) {
    // The result is a row index, and the starting row is searched too. From 8 the search runs to
    // 11 and then on from 0, reaching the note at 7.
    EXPECT_EQ(destinazioni.ConTesto("urgente", 0), 7) << "any letter case, rows of another quote aside";
    EXPECT_EQ(destinazioni.ConTesto("urgente", 7), 7) << "from the row itself";
    EXPECT_EQ(destinazioni.ConTesto("urgente", 8), 7) << "round to the top";
    EXPECT_EQ(destinazioni.ConTesto("A1", 5), 9) << "A10 is the first from row 5 on";
    EXPECT_EQ(destinazioni.ConTesto("A0", kRighe), 0) << "past the last row: from the top";
    EXPECT_EQ(destinazioni.ConTesto("riservato", 0), -1) << "a hidden column is not looked in";
    EXPECT_EQ(destinazioni.ConTesto("nessuna", 0), -1);
    // a new row shown in the grid's second line moves the lines, not the rows
    modello.MostraRigaNuova(1);
    EXPECT_EQ(destinazioni.ConTesto("urgente", 0), 7);
    // A02 now stands on the grid's third line, yet its row index is still 1.
    EXPECT_EQ(destinazioni.ConTesto("A02", 0), 1);
}

TEST_P(DestinazioniRigheProva, IlSegnalibroTornaAllaRigaDellaSuaChiave) {
    // The bookmark joins the key values with bars: index 1 is the row with RigDet 2.
    EXPECT_EQ(destinazioni.Segno(1), "2024|7|2");
    EXPECT_EQ(destinazioni.DiSegno("2024|7|2"), 1);
    EXPECT_EQ(destinazioni.DiSegno(destinazioni.Segno(kRighe - 1)), kRighe - 1);
    // Each of these must give -1 rather than a nearby row.
    const struct {
        const char* segno;
        const char* perche;
    } mancanti[] = {
        {"2024|7|99", "a row deleted since"},
        {"2024|8|1", "a row of another quote"},
        {"2024|7", "a key of another length"},
        {"", "no bookmark"},
    };
    for (const auto& caso : mancanti)
        EXPECT_EQ(destinazioni.DiSegno(caso.segno), -1) << caso.perche;
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(DestinazioniRigheProva);

} // namespace
