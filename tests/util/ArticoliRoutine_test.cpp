/*
 * Checks the article routines: the level filter in SQL, the trimming of codes, the stock totals,
 * the level captions and the promotion notice. The filter tests need no more than a menu stub,
 * while the parameterised ones put rows into a company database, call the routine and compare what
 * comes back. The fixtures share state through shell::globali(), where the menu link and the
 * quantity decimals live, so these are set before the routine is called. The menu parameter
 * Mag.GesTaglie decides whether levels count at all, and level arguments reach the routines as
 * text, Null, Empty or a text box.
 */
#include "ArticoliRoutine.h"
#include "LivelliArticolo.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include <optional>

#include "DocumentiDiProva.h"
#include "GestRecordset.h"
#include "Varianti.h"
#include "frmMsgCom.h"

using namespace util;

namespace {

// An optional tells just absent from text, so the third state, Null, needs a reserved text; no
// case can use this text as a real level.
const QString kNull = QStringLiteral("<null>");

// A level argument as a test case writes it: "<null>" for Null, an absent optional for Empty.
QVariant ArgLivello(const std::optional<QString>& v) {
    // The absent case goes first because reading *v on an empty optional is undefined.
    if (!v)
        return QVariant();
    // An empty text stays a text here, distinct from both Null and Empty: the cases with "" rely
    // on it.
    return *v == kNull ? ValoreNull() : QVariant(*v);
}

// FiltroLivelli needs only the menu link.
class FiltroLivelliTest : public ::testing::Test {
protected:
    void SetUp() override { shell::globali().ggMenuClient = &menu; }
    // The menu is a member and dies with the fixture, so the global pointer to it must not outlive
    // the test.
    void TearDown() override { shell::globali().ggMenuClient = nullptr; }

    MenuClientDiProva menu;
};

// The expected text is the whole SQL fragment, compared character by character. It starts with "
// And " because callers append it to a WHERE clause that already has a condition.
struct CasoFiltro {
    const char* nome;
    QString gesTaglie;
    int numLivelli;
    std::optional<QString> livello1;
    std::optional<QString> livello2;
    bool segnaposto;
    bool forzati;
    QString atteso;
};

// A level keeps its value when levels are in use and the article has enough groups, otherwise it
// becomes '~ç~'. With one group, M and Rosso give Livello1 = 'M' and Livello2 = '~ç~'. Forcing
// makes up for missing groups but not for the parameter being off, and asking for the placeholder
// beats two valid levels.
TEST_F(FiltroLivelliTest, CondizioneSuiDueLivelli) {
    const QString entrambi = " And Livello1 = 'M' And Livello2 = 'Rosso'";
    const QString nessuno = " And Livello1 = '~ç~' And Livello2 = '~ç~'";
    // In the last case each quote is doubled, even where two already stand together: a''b holds
    // two quotes and comes out with four.
    const QList<CasoFiltro> casi{
        {"due gruppi, livelli in uso", "S", 2, "M", "Rosso", false, false, entrambi},
        {"parametro in minuscolo", "s", 2, "M", "Rosso", false, false, entrambi},
        {"livelli non in uso", "N", 2, "M", "Rosso", false, false, nessuno},
        {"parametro non impostato", "", 2, "M", "Rosso", false, false, nessuno},
        {"un gruppo: il secondo e' il segnaposto", "S", 1, "M", "Rosso", false, false,
         " And Livello1 = 'M' And Livello2 = '~ç~'"},
        {"nessun gruppo", "S", 0, "M", "Rosso", false, false, nessuno},
        {"nessun gruppo, livelli forzati", "S", 0, "M", "Rosso", false, true, entrambi},
        {"livelli forzati ma non in uso", "N", 0, "M", "Rosso", false, true, nessuno},
        {"segnaposto richiesto", "S", 2, "M", "Rosso", true, false, nessuno},
        {"primo livello non dato", "S", 2, std::nullopt, "Rosso", false, false,
         " And Livello1 = '~ç~' And Livello2 = 'Rosso'"},
        {"nessun livello dato", "S", 2, std::nullopt, std::nullopt, false, false, nessuno},
        {"livello dato vuoto", "S", 2, "", "Rosso", false, false, " And Livello1 = '' And Livello2 = 'Rosso'"},
        {"apici raddoppiati", "S", 2, "O'Neil", "a''b", false, false,
         " And Livello1 = 'O''Neil' And Livello2 = 'a''''b'"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // The stub is shared by the whole loop, so every case sets the parameter again instead of
        // inheriting the previous one.
        menu.ImpostaParametro("Mag.GesTaglie", c.gesTaglie);
        EXPECT_EQ(FiltroLivelli(c.numLivelli, ArgLivello(c.livello1), ArgLivello(c.livello2), c.segnaposto, c.forzati),
                  c.atteso);
    }
}

// The same arguments give two different filters once the parameter changes, so a value cached at
// the first call would fail the second expectation.
TEST_F(FiltroLivelliTest, IlParametroSiRileggeAOgniChiamataEUnaCasellaValeIlSuoTesto) {
    QLineEdit taglia;
    taglia.setText("XL");
    // The cast matters: fromValue records the static type, and without it the variant would hold a
    // QLineEdit* instead of a QObject*.
    const QVariant casella = QVariant::fromValue(static_cast<QObject*>(&taglia));
    menu.ImpostaParametro("Mag.GesTaglie", "S");
    EXPECT_EQ(FiltroLivelli(2, casella, "Blu"), " And Livello1 = 'XL' And Livello2 = 'Blu'");
    menu.ImpostaParametro("Mag.GesTaglie", "N");
    EXPECT_EQ(FiltroLivelli(2, casella, "Blu"), " And Livello1 = '~ç~' And Livello2 = '~ç~'");
}

// A missing menu must not pass for levels not in use, which would quietly yield the placeholder
// filter.
TEST_F(FiltroLivelliTest, SenzaMenuLErroreArrivaAlChiamante) {
    shell::globali().ggMenuClient = nullptr;
    EXPECT_THROW(FiltroLivelli(2, "M", "Rosso"), ErroreEsecuzione);
}

// Null stays Null while Empty turns into an empty text; leading blanks and a final tab are kept,
// as only trailing spaces go.
TEST(TagliaDestra, TogliSoloGliSpaziInFondo) {
    EXPECT_EQ(TagliaDestra(QString("  ART 1   ")), QVariant(QString("  ART 1")));
    EXPECT_EQ(TagliaDestra(QString("   ")), QVariant(QString()));
    EXPECT_EQ(TagliaDestra(QString("A\t")), QVariant(QString("A\t")));
    EXPECT_EQ(TagliaDestra(QVariant()), QVariant(QString()));
    EXPECT_TRUE(EUnNull(TagliaDestra(ValoreNull())));
}

// The company database with the menu link; levels in use and two quantity decimals unless a test says otherwise.
class ArticoliRoutine : public ProvaDocumenti {
protected:
    // The base comes first because it prepares what this fixture uses. A skip or a failure in it
    // ends only its own function, hence the check before going on.
    void SetUp() override {
        ProvaDocumenti::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        // The decimals are global to the process and one test changes them, so the value found is
        // kept for TearDown.
        m_decimaliPrima = shell::globali().giNumDecQtaBis;
        shell::globali().giNumDecQtaBis = 2;
        primo.menu.ImpostaParametro("Mag.GesTaglie", "S");
    }
    void TearDown() override {
        shell::globali().giNumDecQtaBis = m_decimaliPrima;
        ProvaDocumenti::TearDown();
    }

    // The expected figures follow from these columns: stock is initial plus loaded minus unloaded,
    // availability adds the ordered quantity and takes off the committed one. For 10, 5, 3, 2, 1
    // the stock is 12 and the availability 13.
    void Progressivo(int anno, const QString& articolo, const QString& magazzino, const QString& livello1,
                     const QString& livello2, double iniziale, double carico, double scarico, double ordFor,
                     double impCli) {
        Inserisci("ArticoliProg", {{"Anno", anno},
                                   {"Articolo", articolo},
                                   {"Magazzino", magazzino},
                                   {"Livello1", livello1},
                                   {"Livello2", livello2},
                                   {"QtaIniziale", iniziale},
                                   {"QtaCarico", carico},
                                   {"QtaSCarico", scarico},
                                   {"QtaOrdFor", ordFor},
                                   {"QtaImpCli", impCli}});
    }

    // ART1 in 2024: two levels in MAG1, one in MAG2; rows of another year and another article around it.
    void Magazzino() {
        // Stock and availability by row are 12 and 13, 2 and 2, 100 and 104. MAG1 alone therefore
        // gives 14 and 15, all warehouses 114 and 119, with 6 ordered.
        Progressivo(2024, "ART1", "MAG1", "M", "Rosso", 10, 5, 3, 2, 1);
        Progressivo(2024, "ART1", "MAG1", "L", "Rosso", 1, 1, 0, 0, 0);
        Progressivo(2024, "ART1", "MAG2", "M", "Blu", 100, 0, 0, 4, 0);
        // The amounts of the outside rows give away a lost condition: 1000 too much means the year
        // was ignored, 7 too much the article.
        Progressivo(2023, "ART1", "MAG1", "M", "Rosso", 1000, 0, 0, 0, 0);
        Progressivo(2024, "ART2", "MAG1", "M", "Rosso", 7, 0, 0, 0, 0);
    }

    int m_decimaliPrima = 0;
};

// The warehouse is a QVariant, not an optional, so that a case can pass text, Null or Empty
// directly.
struct CasoProgressivi {
    const char* nome;
    QString articolo;
    int anno;
    QVariant magazzino;
    std::optional<QString> livello1;
    std::optional<QString> livello2;
    double giacenza;
    double disponibilita;
    double ordinato;
};

// Null and Empty levels both mean all levels here, whereas in FiltroLivelli an Empty level becomes
// the placeholder. Blank text also differs by argument: a blank warehouse takes every warehouse,
// but an empty level is a real condition, matches no row and gives 0.
TEST_P(ArticoliRoutine, ProgressiviSommatiPerMagazzinoAnnoELivelli) {
    Magazzino();
    const QList<CasoProgressivi> casi{
        {"un magazzino, una combinazione di livelli", "ART1", 2024, "MAG1", "M", "Rosso", 12, 13, 2},
        {"livelli nulli: tutti i livelli", "ART1", 2024, "MAG1", kNull, kNull, 14, 15, 2},
        {"livelli non dati: tutti i livelli", "ART1", 2024, "MAG1", std::nullopt, std::nullopt, 14, 15, 2},
        {"solo il primo livello", "ART1", 2024, "MAG1", "L", kNull, 2, 2, 0},
        {"solo il secondo livello", "ART1", 2024, QVariant(), kNull, "Rosso", 14, 15, 2},
        {"magazzino vuoto: tutti i magazzini", "ART1", 2024, "", kNull, kNull, 114, 119, 6},
        {"magazzino di soli spazi", "ART1", 2024, "   ", kNull, kNull, 114, 119, 6},
        {"magazzino non dato", "ART1", 2024, QVariant(), kNull, kNull, 114, 119, 6},
        {"magazzino nullo", "ART1", 2024, ValoreNull(), kNull, kNull, 114, 119, 6},
        {"codici senza maiuscole", "art1", 2024, "mag1", "m", "rosso", 12, 13, 2},
        {"un livello vuoto non e' nullo", "ART1", 2024, "MAG1", "", kNull, 0, 0, 0},
        {"un altro anno", "ART1", 2023, "MAG1", kNull, kNull, 1000, 1000, 0},
        {"articolo senza progressivi", "NESSUNO", 2024, QVariant(), kNull, kNull, 0, 0, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // Starting from -1 shows up an output that is never written; from 0 the cases expecting 0
        // would pass anyway.
        double disp = -1, giac = -1, ord = -1;
        const double r = ProgressiviArticolo(c.articolo, c.anno, c.magazzino, ArgLivello(c.livello1),
                                             ArgLivello(c.livello2), &disp, &giac, &ord);
        EXPECT_DOUBLE_EQ(giac, c.giacenza);
        EXPECT_DOUBLE_EQ(disp, c.disponibilita);
        EXPECT_DOUBLE_EQ(ord, c.ordinato);
        // The result is the availability because its pointer is given and no type is passed.
        EXPECT_DOUBLE_EQ(r, c.disponibilita);
    }
}

// A type that is given wins over the pointer: D in either case means availability, any other text
// means stock. Without a type, the result is the availability if its pointer was passed and the
// stock if not.
TEST_P(ArticoliRoutine, IlTipoSceglieTraDisponibilitaEGiacenza) {
    Magazzino(); // MAG1, M, Rosso: stock 12, availability 13
    struct Caso {
        const char* nome;
        bool conDisponibilita;
        QVariant tipo;
        double atteso;
    };
    const QList<Caso> casi{
        {"con disponibilita', tipo mancante", true, QVariant(), 13},
        {"senza disponibilita', tipo mancante", false, QVariant(), 12},
        {"tipo D", false, "D", 13},
        {"tipo d", false, "d", 13},
        {"tipo G con disponibilita'", true, "G", 12},
        {"tipo qualunque", true, "X", 12},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        double disp = -1;
        // The stock and ordered outputs are null here, so the routine has to do without them.
        EXPECT_DOUBLE_EQ(ProgressiviArticolo("ART1", 2024, "MAG1", "M", "Rosso", c.conDisponibilita ? &disp : nullptr,
                                             nullptr, nullptr, c.tipo),
                         c.atteso);
    }
}

TEST_P(ArticoliRoutine, QuantitaArrotondateAiDecimaliDelleQuantita) {
    // Before rounding the stock is 10.001 + 0.003 = 10.004, the ordered quantity 0.125 and the
    // availability 10.129. Two decimals give 10, 0.13 and 10.13, the half in 0.125 going up; three
    // leave the figures as they are; none gives 10, 0 and 10.
    Progressivo(2024, "ART1", "MAG1", "M", "Rosso", 10.001, 0.003, 0, 0.125, 0);
    struct Caso {
        int decimali;
        double giacenza;
        double disponibilita;
        double ordinato;
    };
    for (const Caso& c : {Caso{2, 10, 10.13, 0.13}, Caso{3, 10.004, 10.129, 0.125}, Caso{0, 10, 10, 0}}) {
        SCOPED_TRACE(c.decimali);
        // The rows stay the same between passes, so the differing results show that the setting is
        // read at each call.
        shell::globali().giNumDecQtaBis = c.decimali;
        double disp = -1, giac = -1, ord = -1;
        ProgressiviArticolo("ART1", 2024, "MAG1", ValoreNull(), ValoreNull(), &disp, &giac, &ord);
        EXPECT_DOUBLE_EQ(giac, c.giacenza);
        EXPECT_DOUBLE_EQ(disp, c.disponibilita);
        EXPECT_DOUBLE_EQ(ord, c.ordinato);
    }
}

// The ordered quantity is part of the availability: rounding it to whole units would show figures that do not
// add up (ordered 3 next to an availability counting 2.5).
TEST_P(ArticoliRoutine, OrdinatoNonArrotondatoAUnitaIntere) {
    Progressivo(2024, "ART1", "MAG1", "M", "Rosso", 10, 0, 0, 2.5, 0);
    double disp = -1, giac = -1, ord = -1;
    ProgressiviArticolo("ART1", 2024, "MAG1", ValoreNull(), ValoreNull(), &disp, &giac, &ord);
    EXPECT_DOUBLE_EQ(ord, 2.5);
    // This equality holds because the row has no committed quantity: 10 + 2.5 = 12.5.
    EXPECT_DOUBLE_EQ(disp, giac + ord);
}

TEST_P(ArticoliRoutine, CaselleDiTestoEApiciNeiCodici) {
    Progressivo(2024, "D'ANGELO", "MAG'1", "M", "Rosso", 3, 0, 0, 0, 0);
    // A second warehouse makes a lost condition visible, as the sum would be 8 instead of 3.
    Progressivo(2024, "D'ANGELO", "MAG2", "M", "Rosso", 5, 0, 0, 0, 0);
    QLineEdit magazzino, livello;
    magazzino.setText("MAG'1");
    livello.setText("M");
    EXPECT_DOUBLE_EQ(ProgressiviArticolo("D'ANGELO", 2024, QVariant::fromValue(static_cast<QObject*>(&magazzino)),
                                         QVariant::fromValue(static_cast<QObject*>(&livello)), ValoreNull()),
                     3);
    // A text box left blank for the warehouse takes every warehouse.
    magazzino.clear();
    EXPECT_DOUBLE_EQ(ProgressiviArticolo("D'ANGELO", 2024, QVariant::fromValue(static_cast<QObject*>(&magazzino)),
                                         ValoreNull(), ValoreNull()),
                     8);
}

// The error must reach the caller with the output untouched, so that a failed query can't be
// mistaken for an article with no stock.
TEST_P(ArticoliRoutine, UnaQueryFallitaArrivaAlChiamante) {
    dbProva->Esegui("DROP TABLE ArticoliProg");
    double disp = -1;
    EXPECT_THROW(ProgressiviArticolo("ART1", 2024, "MAG1", ValoreNull(), ValoreNull(), &disp), ErroreEsecuzione);
    EXPECT_DOUBLE_EQ(disp, -1);
}

TEST_P(ArticoliRoutine, IlFiltroDeiLivelliScegliLeRigheGiuste) {
    // An article with two level groups, its placeholder row, and an article without levels.
    Progressivo(2024, "ART1", "MAG1", "M", "Rosso", 1, 0, 0, 0, 0);
    // Amounts of 1, 10 and 100 make each sum name the rows it took: 11, for instance, would mean
    // the first two rows together.
    Progressivo(2024, "ART1", "MAG1", "M", "~ç~", 10, 0, 0, 0, 0);
    Progressivo(2024, "ART1", "MAG1", "~ç~", "~ç~", 100, 0, 0, 0, 0);
    const auto somma = [&](const QString& filtro) {
        QSqlQuery q(dbProva->db());
        const QString sql = "SELECT SUM(QtaIniziale) FROM ArticoliProg WHERE Articolo = 'ART1'" + filtro;
        // next() has to succeed before value(0) can be read. A filter matching nothing still
        // returns one row, with a Null sum that reads as 0.
        EXPECT_TRUE(q.exec(sql) && q.next()) << sql.toStdString();
        return q.value(0).toDouble();
    };
    EXPECT_DOUBLE_EQ(somma(FiltroLivelli(2, "M", "Rosso")), 1);
    EXPECT_DOUBLE_EQ(somma(FiltroLivelli(1, "M", "Rosso")), 10);
    EXPECT_DOUBLE_EQ(somma(FiltroLivelli(0, "M", "Rosso")), 100);
    // The same arguments that picked the first row now pick the placeholder row, since the
    // parameter outweighs the number of groups.
    primo.menu.ImpostaParametro("Mag.GesTaglie", "N");
    EXPECT_DOUBLE_EQ(somma(FiltroLivelli(2, "M", "Rosso")), 100);
}

// The code goes in by reference and may come back trimmed, hence the column with its value after
// the call.
struct CasoDescrizioni {
    const char* nome;
    QString gesTaglie;
    QString articolo;
    QString didascalia1;
    QString didascalia2;
    int numLivelli;
    QString articoloDopo;
};

// A caption is the group's description plus a colon, or the default when the description is empty
// or the group is missing. The count looks only at the codes on the article, so ORFANO still has 2
// levels. With levels not in use the default captions are written, but the code is not even
// trimmed.
TEST_P(ArticoliRoutine, DidascalieENumeroDeiGruppiDiLivelli) {
    Inserisci("LivGruppi", {{"LivGruppo", "TAGLIE"}, {"Descrizione", "Taglia"}});
    Inserisci("LivGruppi", {{"LivGruppo", "COLORI"}, {"Descrizione", "Colore"}});
    Inserisci("LivGruppi", {{"LivGruppo", "MUTO"}, {"Descrizione", ""}});
    Inserisci("Articoli", {{"Articolo", "MAGLIA"}, {"LivGruppo1", "TAGLIE"}, {"LivGruppo2", "COLORI"}});
    Inserisci("Articoli", {{"Articolo", "CALZA"}, {"LivGruppo1", "TAGLIE"}, {"LivGruppo2", ""}});
    Inserisci("Articoli", {{"Articolo", "VITE"}, {"LivGruppo1", ValoreNull()}, {"LivGruppo2", ValoreNull()}});
    Inserisci("Articoli", {{"Articolo", "ORFANO"}, {"LivGruppo1", "SPARITO"}, {"LivGruppo2", "MUTO"}});
    Inserisci("Articoli", {{"Articolo", "D'ANGELO"}, {"LivGruppo1", "COLORI"}});
    const QString l1 = "Livello 1:", l2 = "Livello 2:";
    // A number that can't be a count shows that the routine left the variable alone, which a 0
    // would not.
    const int invariato = -7;
    const QList<CasoDescrizioni> casi{
        {"due gruppi, spazi in fondo tolti", "S", "MAGLIA  ", "Taglia:", "Colore:", 2, "MAGLIA"},
        {"codice senza maiuscole", "s", "maglia", "Taglia:", "Colore:", 2, "maglia"},
        {"solo il primo gruppo", "S", "CALZA", "Taglia:", l2, 1, "CALZA"},
        {"nessun gruppo", "S", "VITE", l1, l2, 0, "VITE"},
        {"gruppi senza descrizione", "S", "ORFANO", l1, l2, 2, "ORFANO"},
        {"apice nel codice", "S", "D'ANGELO", "Colore:", l2, 1, "D'ANGELO"},
        {"articolo inesistente", "S", "NESSUNO ", l1, l2, invariato, "NESSUNO"},
        {"articolo di soli spazi", "S", "   ", l1, l2, invariato, ""},
        {"livelli non in uso", "N", "MAGLIA  ", l1, l2, invariato, "MAGLIA  "},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        primo.menu.ImpostaParametro("Mag.GesTaglie", c.gesTaglie);
        // The starting text proves that the default captions are written by the routine and not
        // simply left there.
        QLabel etichetta1("prima"), etichetta2("prima");
        QString articolo = c.articolo;
        int numLivelli = invariato;
        DescrLivelliArticolo(articolo, &etichetta1, &etichetta2, numLivelli);
        EXPECT_EQ(etichetta1.text(), c.didascalia1);
        EXPECT_EQ(etichetta2.text(), c.didascalia2);
        EXPECT_EQ(numLivelli, c.numLivelli);
        EXPECT_EQ(articolo, c.articoloDopo);
    }
}

TEST_P(ArticoliRoutine, DescrizioniConTabellaMancanteArrivanoAlChiamante) {
    dbProva->Esegui("DROP TABLE LivGruppi");
    QLabel etichetta1, etichetta2;
    QString articolo = "MAGLIA";
    int numLivelli = 0;
    EXPECT_THROW(DescrLivelliArticolo(articolo, &etichetta1, &etichetta2, numLivelli), ErroreEsecuzione);
}

// Just the single letter S, in either case, brings up the notice; SI, empty and Null do not.
TEST_P(ArticoliRoutine, AvvisoDiPromozioneSoloConMessPromS) {
    struct Caso {
        QString articolo;
        QVariant messProm;
        bool mostrato;
    };
    const QList<Caso> casi{{"A1", "S", true}, {"A2", "s", true},           {"A3", "N", false},
                           {"A4", "", false}, {"A5", ValoreNull(), false}, {"A6", "SI", false}};
    for (const auto& c : casi)
        Inserisci("ArtLisPromozioni", {{"Articolo", c.articolo},
                                       {"Listino", "L1"},
                                       {"Livello1", "~ç~"},
                                       {"Livello2", "~ç~"},
                                       {"DataInizioProm", QDate(2024, 1, 1)},
                                       {"MessProm", c.messProm},
                                       {"Descrizione", "Promo " + c.articolo}});
    for (const auto& c : casi) {
        SCOPED_TRACE(c.articolo.toStdString());
        // Without this the dialogs shown for earlier cases would still be counted below.
        dialoghi->Azzera();
        GestRecordset rs;
        const QString h = rs.ApriRecordset(primo.gc, primo.connessione, QString(),
                                           "SELECT * FROM ArtLisPromozioni WHERE Articolo = '" + c.articolo + "'");
        // The reply is lined up before the call because the notice opens inside it.
        dialoghi->Rispondi(1);
        AvvisoPromozione(rs, h);
        if (c.mostrato) {
            // ASSERT ends the test here on a wrong count, as first() on an empty list is not
            // allowed.
            ASSERT_EQ(dialoghi->mostrati().size(), 1);
            EXPECT_EQ(dialoghi->mostrati().first().testo, "Articolo con prezzo in promozione: \r\nPromo " + c.articolo);
        } else {
            EXPECT_TRUE(dialoghi->mostrati().isEmpty());
        }
    }
}

// The promotions table has no rows for this test, so the recordset opens without a current record.
// The error is caught by hand because EXPECT_THROW checks the type but not the number.
TEST_P(ArticoliRoutine, AvvisoSenzaRecordCorrenteArrivaAlChiamante) {
    GestRecordset rs;
    const QString h = rs.ApriRecordset(primo.gc, primo.connessione, QString(), "SELECT * FROM ArtLisPromozioni");
    try {
        AvvisoPromozione(rs, h);
        FAIL() << "nessun errore";
    } catch (const ErroreEsecuzione& e) {
        EXPECT_EQ(e.numero(), NumeriErrore::NessunRecordCorrente);
    }
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
}

// TEST_P only defines a pattern: this line gives the fixture its parameter values, and the tests
// above run once for each.
QUOTIX_SU_ENTRAMBI_I_MOTORI(ArticoliRoutine);

TEST(MsgPromozione, UnSoloBottoneOkConLaDescrizioneACapo) {
    DialoghiDiProva dialoghi;
    QStringList bottoni;
    QString messaggio;
    // The callback works on the real dialog: it notes the buttons and the message first, then
    // clicks, since the click ends the dialog and sets the result it returns.
    dialoghi->RispondiCon([&](QDialog& d) {
        auto& m = dynamic_cast<shell::frmMsgCom&>(d);
        // isHidden() tells a button hidden on purpose, while isVisible() would also be false if
        // the dialog itself were not on screen yet.
        for (auto* b : m.ComEsegui)
            if (!b->isHidden())
                bottoni << b->text();
        messaggio = m.LabMessaggio->text();
        m.ComEsegui.first()->click();
        return d.result();
    });
    MsgPromozione("Sconto d'estate");
    EXPECT_EQ(bottoni, QStringList{"&Ok"});
    EXPECT_TRUE(messaggio.startsWith("Articolo con prezzo in promozione: "));
    EXPECT_TRUE(messaggio.endsWith("Sconto d'estate"));
    EXPECT_EQ(messaggio.count('\n'), 1);
    EXPECT_TRUE(dialoghi->codaVuota());
}

} // namespace
