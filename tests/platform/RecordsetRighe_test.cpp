/*
 * Runs a record-set of detail rows, and the key helper of its grid, against a real table. The
 * fixture creates the table, registers a text box per column as a field and loads the grid model;
 * tests then take a row's key from the model, place the record-set on it and write the boxes back.
 * Fields, model and the soloRigaCorrente flag are shared, so changing them in a test changes how
 * both objects behave. An existing row needs Apri, then Posiziona, before ScriviCampi.
 */
#include "RecordsetRighe.h"

#include <QLineEdit>
#include <QSqlQuery>

#include "CampoRiga.h"
#include "ChiaviGrigliaRighe.h"
#include "DatabaseDiProva.h"
#include "GestConnessioni.h"
#include "GestRecordset.h"
#include "ModelloRighe.h"
#include "Varianti.h"

// The test library finds this through the argument's type, so it stays at global scope beside
// QString; failed checks then print readable text.
inline void PrintTo(const QString& testo, std::ostream* os) {
    *os << testo.toStdString();
}

namespace {

// Quote 2024/7 with rows 10, 20, 30 of a working table, and a row of quote 2024/8 the window never shows.
class RecordsetRigheProva : public ProvaSuDatabase {
protected:
    void SetUp() override {
        ProvaSuDatabase::SetUp();
        // A skip or failure in the base only ends the base method, so it is tested here before the
        // database is used.
        if (IsSkipped() || HasFailure())
            return;
        dbProva->Esegui("CREATE TABLE RigheLavoro (Anno INTEGER NOT NULL, NumRif INTEGER NOT NULL, RigDet INTEGER NOT "
                        "NULL, Articolo VARCHAR(20), Qta DOUBLE PRECISION, Nota VARCHAR(40), "
                        "PRIMARY KEY (Anno, NumRif, RigDet))");
        dbProva->Esegui("INSERT INTO RigheLavoro VALUES (2024, 7, 10, 'A10', 1.5, 'prima'), (2024, 7, 20, 'A20', 2, "
                        "'seconda'), (2024, 7, 30, 'A30', 3, 'terza'), (2024, 8, 10, 'ALTRO', 9, '')");
        conn = gc.ApriConnessione(dbProva->testoConnessione());
        // Anno and NumRif are keys with iPadre 2 and a fixed text: they carry the quote that the
        // window's rows share. RigDet is a key with iPadre 0, the part that tells those rows
        // apart.
        registra("Anno", 1, 2, "2024");
        registra("NumRif", 1, 2, "7");
        registra("RigDet", 1, 0, "");
        registra("Articolo", 0, 0, "");
        registra("Qta", 0, 0, "")->iTipo = CampoRiga::TipoDecimale;
        registra("Nota", 0, 0, "");
        dati = std::make_unique<RecordsetRighe>(campi, soloRigaCorrente);
        dati->ImpostaGestConnessioni(&gc);
        dati->ImpostaConnessione(conn);
        dati->ImpostaTabella("RigheLavoro");
        modello.Carica(gc.DatabaseConnessione(conn), "SELECT Anno, NumRif, RigDet, Articolo, Qta, Nota FROM "
                                                     "RigheLavoro WHERE Anno = 2024 AND NumRif = 7 ORDER BY RigDet");
    }

    void TearDown() override {
        // Dropped first, while the connection and the test database still exist.
        dati.reset();
        ProvaSuDatabase::TearDown();
    }

    CampoRiga* registra(const QString& nome, int chiave, int padre, const QString& testo) {
        // The field is given a bare pointer to its box; owned through unique_ptr, the box stays
        // put when the vector grows.
        caselle.push_back(std::make_unique<QLineEdit>(testo));
        campi.push_back(std::make_unique<CampoRiga>(nome, caselle.back().get()));
        campi.back()->iChiave = chiave;
        campi.back()->iPadre = padre;
        return campi.back().get();
    }
    CampoRiga& campo(const QString& nome) {
        for (auto& c : campi)
            if (c->Nome() == nome)
                return *c;
        throw std::runtime_error("campo");
    }
    // The fields' texts as the controller keeps them to tell an untouched field.
    QStringList fotografia() const {
        QStringList testi;
        for (const auto& c : campi)
            testi.append(c->Testo());
        return testi;
    }
    // Reads the table with a query of its own, not through the record-set, so it shows what was
    // really stored.
    QString valoreInTabella(const QString& colonna, int rigDet) {
        QSqlQuery q(gc.DatabaseConnessione(conn));
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT %1 FROM RigheLavoro WHERE Anno = 2024 AND NumRif = 7 AND RigDet = %2")
                               .arg(colonna)
                               .arg(rigDet)) &&
                    q.next());
        return q.value(0).toString();
    }
    int righeNelRecordset() { return dati->Recordset()->NumeroRecord(dati->Handle()); }

    GestConnessioni gc;
    QString conn;
    std::vector<std::unique_ptr<QLineEdit>> caselle;
    RecordsetRighe::CampiRighe campi;
    bool soloRigaCorrente = false;
    ModelloRighe modello;
    std::unique_ptr<RecordsetRighe> dati;
    // Built while campi and modello are still empty, before SetUp fills them, so it must refer to
    // them and not copy them; they have to be declared above it.
    ChiaviGrigliaRighe chiavi{campi, modello, soloRigaCorrente};
};

TEST_P(RecordsetRigheProva, OgniRigaDellaFinestraInOrdineDiChiaveEPosizionataSullaRigaDellaGriglia) {
    dati->Apri();
    EXPECT_EQ(righeNelRecordset(), 3) << "the shared key keeps quote 2024/8 out";
    const auto [colonne, attesi] = chiavi.ChiaveMostrata(1);
    EXPECT_EQ(colonne, QStringList({"Anno", "NumRif", "RigDet"}));
    ASSERT_TRUE(dati->Posiziona(1, colonne, attesi));
    EXPECT_EQ(dati->Valore("Articolo").toString(), "A20");
    // a key the record-set does not hold is not found, wherever it is looked for
    EXPECT_FALSE(dati->Posiziona(1, colonne, {2024, 7, 99}));
    EXPECT_FALSE(dati->PosizionaSuChiave(colonne, {2024, 7, 99}));
    EXPECT_TRUE(dati->PosizionaSuChiave(colonne, {2024, 7, 30}));
    EXPECT_EQ(dati->Valore("Nota").toString(), "terza");
}

TEST_P(RecordsetRigheProva, LaSolaRigaCorrenteSiLeggeDallaTabellaQuandoCambia) {
    soloRigaCorrente = true;
    dati->Apri();
    EXPECT_EQ(righeNelRecordset(), 0) << "the record-set a new row is written through";
    const auto [colonne, attesi] = chiavi.ChiaveMostrata(0);
    ASSERT_TRUE(dati->Posiziona(0, colonne, attesi));
    EXPECT_EQ(righeNelRecordset(), 1);
    EXPECT_EQ(dati->Valore("Articolo").toString(), "A10");
    // another program changes the row: the record-set holding it answers as read; once it holds another row,
    // the row is read again
    dbProva->Esegui("UPDATE RigheLavoro SET Articolo = 'NUOVO' WHERE RigDet = 10");
    ASSERT_TRUE(dati->Posiziona(0, colonne, attesi));
    EXPECT_EQ(dati->Valore("Articolo").toString(), "A10");
    const auto [colonne2, attesi2] = chiavi.ChiaveMostrata(2);
    ASSERT_TRUE(dati->Posiziona(2, colonne2, attesi2));
    EXPECT_EQ(dati->Valore("Articolo").toString(), "A30");
    ASSERT_TRUE(dati->Posiziona(0, colonne, attesi));
    EXPECT_EQ(dati->Valore("Articolo").toString(), "NUOVO");
    // a row deleted meanwhile is not found; a Null key value is looked for as Null
    dbProva->Esegui("DELETE FROM RigheLavoro WHERE RigDet = 20");
    const auto [colonne1, attesi1] = chiavi.ChiaveMostrata(1);
    EXPECT_FALSE(dati->Posiziona(1, colonne1, attesi1));
    // The notes of this quote are filled and the empty one of 2024/8 is not Null, so nothing
    // matches.
    dati->Apri({"Nota"}, {ValoreNull()});
    EXPECT_EQ(righeNelRecordset(), 0);
    dati->Scarta();
    EXPECT_TRUE(dati->Handle().isEmpty());
}

TEST_P(RecordsetRigheProva, ScriveSoloICampiToccatiDiUnaRigaEsistente) {
    dati->Apri();
    const auto [colonne, attesi] = chiavi.ChiaveMostrata(1);
    ASSERT_TRUE(dati->Posiziona(1, colonne, attesi));
    campo("RigDet").ImpostaTesto("20");
    campo("Articolo").ImpostaTesto("A20");
    campo("Qta").ImpostaTesto("2");
    campo("Nota").ImpostaTesto("seconda");
    const QStringList letti = fotografia();
    // the stored note is changed by someone else; only the quantity is typed here
    dbProva->Esegui("UPDATE RigheLavoro SET Nota = 'cambiata' WHERE RigDet = 20");
    // The reopened record-set holds 'cambiata' while the box still says 'seconda'. Comparing boxes
    // with the record would take the note for an edit and overwrite it; comparing them with letti
    // leaves only Qta, 2 against 4,25, to be written.
    dati->Apri();
    ASSERT_TRUE(dati->Posiziona(1, colonne, attesi));
    campo("Qta").ImpostaTesto("4,25");
    dati->ScriviCampi(false, letti);
    EXPECT_DOUBLE_EQ(valoreInTabella("Qta", 20).toDouble(), 4.25);
    EXPECT_EQ(valoreInTabella("Nota", 20), "cambiata");
}

TEST_P(RecordsetRigheProva, UnaRigaNuovaSiScriveERiapreSuDiSe) {
    for (const bool solo : {false, true}) {
        SCOPED_TRACE(solo ? "current row alone" : "every row");
        soloRigaCorrente = solo;
        // The first pass leaves its row in the table, so the second needs another number or the
        // primary key would refuse it.
        const int rigDet = solo ? 50 : 40;
        campo("RigDet").ImpostaTesto(QString::number(rigDet));
        campo("Articolo").ImpostaTesto("NUOVA");
        campo("Qta").ImpostaTesto("");
        campo("Nota").ImpostaTesto("");
        // No record-set is open when the write starts. Anno and NumRif are not typed here: the
        // shared fields supply 2024 and 7.
        dati->Scarta();
        dati->ScriviCampi(true, {});
        EXPECT_EQ(valoreInTabella("Articolo", rigDet), "NUOVA");
        const QStringList colonne = chiavi.ColonneChiave();
        // The grid model is not reloaded and still ends at row 30, so the new row has no grid
        // position and is named by its whole key.
        dati->RiapriSullaRigaNuova(colonne, {2024, 7, rigDet});
        EXPECT_EQ(dati->Valore("RigDet").toInt(), rigDet);
    }
}

TEST(ChiaviUguali, NumeriComeNumeriTestiSenzaMaiuscoleNullSoloConNull) {
    // Texts are compared trimmed and without case. A number matches a text that reads as the same
    // number, spaces aside, but '10,0' with its comma does not match 10. Null equals only Null,
    // neither 0 nor an empty text.
    const struct {
        QVariant a, b;
        bool uguali;
    } casi[] = {
        {7, QString("7"), true},
        {7.0, QString(" 7 "), true},
        {QString("a1"), QString("A1 "), true},
        {QString("a1"), QString("a2"), false},
        {QVariant(), ValoreNull(), true},
        {QVariant(), 0, false},
        {QString(""), QVariant(), false},
        {10, QString("10,0"), false},
    };
    for (const auto& caso : casi)
        EXPECT_EQ(ChiaviUguali(caso.a, caso.b), caso.uguali)
            << caso.a.toString().toStdString() << " / " << caso.b.toString().toStdString();
}

TEST_P(RecordsetRigheProva, LaGrigliaInOrdineDiChiaveTrovaLaRigaEIlPuntoDaRileggere) {
    EXPECT_EQ(chiavi.ColonnaOrdine(), -1) << "every row held: no order looked at";
    soloRigaCorrente = true;
    // With a single row held, the grid's order matters: its column is the one key the quote does
    // not share, here RigDet.
    const int colonnaRigDet = modello.Colonna("RigDet");
    EXPECT_EQ(chiavi.ColonnaOrdine(), colonnaRigDet);
    EXPECT_EQ(chiavi.ChiaveRiga(2), QVariantList({2024, 7, 30}));
    EXPECT_EQ(chiavi.TrovaRiga({2024, 7, 20}), 1);
    EXPECT_EQ(chiavi.TrovaRiga({2024, 7, 25}), -1);
    EXPECT_EQ(chiavi.TrovaRiga({2024, 7}), -1) << "a key of another length";
    EXPECT_EQ(chiavi.ValoreOrdine({2024, 7, 20}).toInt(), 20);
    EXPECT_EQ(chiavi.ValoreOrdineRiga(2).toInt(), 30);
    EXPECT_EQ(ChiaviGrigliaRighe::MinimoOrdine(30, 20).toInt(), 20);
    // An unknown value on one side makes the minimum unknown; 30 is not returned in its place.
    EXPECT_FALSE(ChiaviGrigliaRighe::MinimoOrdine(30, QVariant()).isValid());
    // a key of two columns besides the shared ones has no single order
    registra("Articolo", 1, 0, "");
    // The helper looks at campi again on this call, so the field just added already counts.
    EXPECT_EQ(chiavi.ColonnaOrdine(), -1);
}

// Gives the TEST_P cases their engines; the ChiaviUguali test uses no database and stays outside.
QUOTIX_SU_ENTRAMBI_I_MOTORI(RecordsetRigheProva);

} // namespace
