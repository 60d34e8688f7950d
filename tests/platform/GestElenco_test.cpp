/*
 * Runs the grid list engine on a table of 250 rows, from a small window that records what the
 * engine calls back. A case usually opens a query through Apri, drives the engine by command words
 * or direct calls, then checks the model's values, the current row, the counter text or the
 * window's tallies. The window holds both the engine and the model and hands itself to the engine,
 * so control passes both ways between them. Table and window are built anew for each case, and a
 * case may therefore delete rows or drop the table.
 */
#include "GestElenco.h"

#include <QAction>
#include <QDate>
#include <QLineEdit>
#include <QMap>
#include <QSet>
#include <QSqlQuery>
#include <QTableView>
#include <QToolBar>
#include <QWidget>

#include "DatabaseDiProva.h"
#include "DialoghiScriptati.h"
#include "ErroreEsecuzione.h"
#include "InterfacceElenco.h"
#include "ModelloElenco.h"

namespace {

// A list window reduced to what the engine calls back.
class FinestraFinta : public QWidget, public FinestraElenco {
public:
    FinestraFinta() {
        barra = new QToolBar(this);
        for (const char* parola : {"Inizio", "VaiA", "Stampa"}) {
            QAction* a = barra->addAction(parola);
            // Text and object name both carry the command word, the same word TastoPremuto is
            // expected to give back for a key.
            a->setObjectName(parola);
        }
        // The letter in parentheses is the one the Alt key case looks up: 'I' leads to "Inizio",
        // 'V' to "VaiA". "Stampa" gets no such hint.
        barra->actions().at(0)->setToolTip("(I) Inizio Archivio");
        barra->actions().at(1)->setToolTip("(V) Vai a");
        contatore = new QLineEdit(this);
        griglia = new QTableView(this);
        resize(600, 400);
        elenco.ImpostaFinestraElenco(this);
        elenco.ImpostaBarraElenco(barra);
        elenco.ImpostaContatoreElenco(contatore);
        elenco.ImpostaGrigliaElenco(griglia);
        elenco.ImpostaDatiElenco(&dati);
        // Hiding the key column affects only the grid: the cases still read Id through column 0 of
        // the model.
        elenco.NascondiColonnaChiave(0);
    }
    // Members are destroyed before the QWidget base deletes its children, so the model would go
    // while the grid still exists. Detaching it first keeps the view from holding a model that is
    // being destroyed.
    ~FinestraFinta() override { griglia->setModel(nullptr); }

    QVariant ovField(int c, const QString& p) override { return elenco.CampoColonna(c, p); }
    // "Punta" leaves its mark here and "VaiA" reads it back; the window stores the text without
    // interpreting it.
    QString ovfrmBookmark() const override { return segnalibro; }
    void ovfrmBookmark(const QString& s) override { segnalibro = s; }
    void DatRefresh() override { ++aggiornamenti; }
    void ChiudiFrm() override { ++chiusure; }
    void MenuFrm() override { ++menu; }
    int oiStaAtt() const override { return 0; }
    void oiStaAtt(int) override {}
    QString osSql() const override { return sql; }
    void PersColonne() override { ++layout; }
    // An entry in chiaviSort replaces the field name as sort key. An empty entry still counts as
    // present, which lets a case offer an empty key instead of falling back to the name.
    QVariant ColToSourceField(int c) override { return chiaviSort.value(c, ovField(c, "name").toString()); }
    void ButtonComando(const QString& p) override { elenco.EseguiComandoElenco(p); }

    QToolBar* barra;
    QLineEdit* contatore;
    QTableView* griglia;
    ModelloElenco dati;
    GestElenco elenco;
    QString segnalibro, sql;
    QMap<int, QString> chiaviSort;
    int aggiornamenti = 0, chiusure = 0, menu = 0, layout = 0;
};

class GestElencoTest : public ProvaSuDatabase {
protected:
    // Several expectations are worked out from 250, such as last row 249, "Voce 250" and the count
    // of 167, so they must change together with it.
    static constexpr int kRighe = 250;

    void SetUp() override {
        ProvaSuDatabase::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function; without
        // this test the code below would go on regardless.
        if (IsSkipped() || HasFailure())
            return;
        dbProva->Esegui("CREATE TABLE Voci (Id INTEGER NOT NULL PRIMARY KEY, Nome VARCHAR(40), Gruppo INTEGER, "
                        "Data DATE)");
        QSqlDatabase db = dbProva->db();
        db.transaction();
        QSqlQuery q(db);
        q.prepare("INSERT INTO Voci (Id, Nome, Gruppo, Data) VALUES (?, ?, ?, ?)");
        for (int i = 1; i <= kRighe; ++i) {
            q.addBindValue(i);
            // Padding to three digits makes text order match number order: "Voce 002" sorts before
            // "Voce 010", and the descending sort starts at "Voce 250".
            q.addBindValue(QStringLiteral("Voce %1").arg(i, 3, 10, QLatin1Char('0')));
            // Gives 83 rows in group 0 (3, 6 ... 249), hence 250 - 83 = 167 rows for the filter on
            // Gruppo <> 0, and long runs of ties when sorting by group.
            q.addBindValue(i % 3);
            q.addBindValue(QDate(2024, 1, 1).addDays(i).toString(Qt::ISODate));
            ASSERT_TRUE(q.exec());
        }
        db.commit();
        f = std::make_unique<FinestraFinta>();
        f->elenco.ImpostaDatabase(db);
    }
    void TearDown() override {
        // The window goes first, because its engine was given the connection that the base class
        // then tears down.
        f.reset();
        ProvaSuDatabase::TearDown();
    }
    // The values are set before opening because the statement's placeholders need them; the empty
    // default replaces those of an earlier call. f->sql takes the new text even when the opening
    // throws.
    void Apri(const QString& sql, const QVariantList& valori = {}) {
        f->sql = sql;
        f->elenco.ImpostaValoriSql(valori);
        f->elenco.ApriElenco(sql);
    }
    QStringList Nomi(int quanti) {
        QStringList nomi;
        for (int r = 0; r < quanti; ++r)
            nomi << f->dati.Valore(r, 1).toString();
        return nomi;
    }

    std::unique_ptr<FinestraFinta> f;
    DialoghiDiProva dialoghi;
};

TEST_P(GestElencoTest, ApreContaELeggeUnaPaginaAllaVolta) {
    Apri("SELECT Id, Nome, Gruppo, Data FROM Voci WHERE Gruppo <> ? ORDER BY Id", {0});
    EXPECT_EQ(f->dati.ContaRecord(), 167);
    EXPECT_EQ(f->contatore->text(), "1 / 167");
    EXPECT_EQ(f->layout, 1);
    // A row far beyond the first page is read when asked for, and dates read as dates on both engines.
    EXPECT_EQ(f->dati.Valore(160, 0).toInt(), 241);
    // Row 160 holds Id 241: the filter keeps two Ids out of every three, so an even row r holds r
    // / 2 * 3 + 1.
    EXPECT_EQ(f->dati.Valore(160, 3).toDate(), QDate(2024, 1, 1).addDays(241));
    EXPECT_EQ(f->dati.data(f->dati.index(160, 3)).toString(), QDate(2024, 1, 1).addDays(241).toString("dd/MM/yyyy"));
    // Rows run from 0 to 166, so 167 is the first one past the end and yields an invalid value,
    // not an error.
    EXPECT_FALSE(f->dati.Valore(167, 0).isValid());
}

TEST_P(GestElencoTest, LeParoleMuovonoLaRigaEIlContatore) {
    Apri("SELECT Id, Nome FROM Voci ORDER BY Id");
    struct {
        // Each step starts from the row the previous one left. "Precedente" on row 0 stays there
        // and still returns 0.
        const char* parola;
        int riga;
    } const passi[] = {{"Fine", 249}, {"Precedente", 248}, {"Inizio", 0}, {"Precedente", 0}, {"Successiva", 1}};
    for (const auto& p : passi) {
        EXPECT_EQ(f->elenco.EseguiComandoElenco(p.parola), 0) << p.parola;
        EXPECT_EQ(f->elenco.RigaCorrente(), p.riga) << p.parola;
    }
    EXPECT_EQ(f->contatore->text(), "2 / 250");
    // Words are matched whatever their case.
    EXPECT_EQ(f->elenco.EseguiComandoElenco("chiudi"), 0);
    EXPECT_EQ(f->elenco.EseguiComandoElenco("MENU"), 0);
    EXPECT_EQ(f->chiusure, 1);
    EXPECT_EQ(f->menu, 1);
    EXPECT_EQ(f->elenco.EseguiComandoElenco("Ricerca"), 1); // not a word of the grid engine
}

TEST_P(GestElencoTest, PuntaEVaiATornanoAllaRigaSegnata) {
    Apri("SELECT Id, Nome FROM Voci ORDER BY Id");
    f->elenco.VaiARiga(120);
    f->elenco.EseguiComandoElenco("Punta");
    EXPECT_FALSE(f->segnalibro.isEmpty());
    f->elenco.EseguiComandoElenco("Inizio");
    f->elenco.EseguiComandoElenco("VaiA");
    EXPECT_EQ(f->elenco.RigaCorrente(), 120);
    // After the rows moved, the marked row is found again by its key.
    Apri("SELECT Id, Nome FROM Voci ORDER BY Id DESC");
    f->elenco.EseguiComandoElenco("VaiA");
    // Id 121 was at row 120 and in descending order sits at row 250 - 121 = 129, so a mark holding
    // just the row number would fail here.
    EXPECT_EQ(f->dati.Valore(f->elenco.RigaCorrente(), 0).toInt(), 121);
}

TEST_P(GestElencoTest, OrdinaPerColonnaEInverteAlSecondoClic) {
    Apri("SELECT Id, Nome, Gruppo FROM Voci ORDER BY Id");
    // OrdinaPerColonna rewrites the statement passed to it, and the next call reads the direction
    // from that same text; a working copy leaves f->sql as opened.
    QString sql = f->sql;
    ASSERT_EQ(f->elenco.OrdinaPerColonna(1, sql), 0);
    EXPECT_TRUE(sql.endsWith("Order by Nome", Qt::CaseInsensitive)) << sql.toStdString();
    EXPECT_EQ(f->dati.Valore(0, 1).toString(), "Voce 001");
    ASSERT_EQ(f->elenco.OrdinaPerColonna(1, sql), 0);
    EXPECT_TRUE(sql.endsWith("Order by Nome DESC", Qt::CaseInsensitive)) << sql.toStdString();
    EXPECT_EQ(f->dati.Valore(0, 1).toString(), "Voce 250");
    // Rows tied on the sort key keep one order from page to page: every row shows exactly once.
    ASSERT_EQ(f->elenco.OrdinaPerColonna(2, sql), 0);
    QSet<int> visti;
    for (int r = 0; r < kRighe; ++r)
        visti.insert(f->dati.Valore(r, 0).toInt());
    // A row repeated on two pages would leave another one out, and the set would hold fewer than
    // 250 Ids.
    EXPECT_EQ(visti.size(), kRighe);
}

TEST_P(GestElencoTest, UnaColonnaSenzaNomeNonSiOrdinaEUnOrdineCheFallisceLasciaLElenco) {
    Apri("SELECT Id, Nome FROM Voci ORDER BY Id");
    QString sql = f->sql;
    // None of these is a plain column name, so each is refused with 1 before the statement is
    // altered.
    for (const char* chiave : {"Nome; DELETE FROM Voci", "length(Nome)", ""}) {
        f->chiaviSort[1] = chiave;
        EXPECT_EQ(f->elenco.OrdinaPerColonna(1, sql), 1) << chiave;
        EXPECT_EQ(sql, f->sql);
    }
    // Well formed but unknown to the table: it gets past the name check and fails in the database,
    // hence an exception instead of 1.
    f->chiaviSort[1] = "Inesistente";
    EXPECT_THROW(f->elenco.OrdinaPerColonna(1, sql), ErroreEsecuzione);
    EXPECT_EQ(sql, f->sql);
    EXPECT_EQ(f->dati.ContaRecord(), kRighe);
    EXPECT_EQ(f->dati.Valore(0, 0).toInt(), 1);
}

TEST_P(GestElencoTest, UnaRicercaCheFallisceLasciaLElencoDiPrima) {
    Apri("SELECT Id, Nome FROM Voci WHERE Id <= ? ORDER BY Id", {10});
    EXPECT_THROW(Apri("SELECT Id, Nome FROM Manca ORDER BY Id"), ErroreEsecuzione);
    EXPECT_EQ(f->dati.ContaRecord(), 10);
    EXPECT_EQ(f->dati.Valore(9, 0).toInt(), 10);
}

TEST_P(GestElencoTest, AttributiDelCampoSottoLaColonna) {
    // Never opened: the failure answers.
    EXPECT_EQ(f->ovField(0, "type").toInt(), 10);
    EXPECT_EQ(f->ovField(0, "name").toString(), "");
    EXPECT_EQ(f->ovField(0, "dataupdatable").toBool(), false);
    Apri("SELECT Id, Nome, Data FROM Voci ORDER BY Id");
    // Databases may report unquoted names in a different case, so names are compared in lower
    // case.
    EXPECT_EQ(f->ovField(1, "NAME").toString().toLower(), "nome");
    EXPECT_EQ(f->ovField(1, "SourceTable").toString().toLower(), "voci");
    EXPECT_EQ(f->ovField(1, "Type").toInt(), 10);
    EXPECT_EQ(f->ovField(0, "type").toInt(), 4);
    EXPECT_EQ(f->ovField(2, "type").toInt(), 8);
    // An unknown attribute gives an invalid value, while a known one asked of a column that
    // doesn't exist gives its fallback, here an empty name.
    EXPECT_FALSE(f->ovField(1, "colore").isValid());
    EXPECT_EQ(f->ovField(7, "name").toString(), "");
}

TEST_P(GestElencoTest, StampaSenzaMotoreEModificheSonoRifiutate) {
    Apri("SELECT Id, Nome FROM Voci ORDER BY Id");
    // -1 marks a known word that is refused, as opposed to 1 for a word the engine doesn't know.
    // Edit mode is not switched on here.
    for (const char* parola : {"Stampa", "Nuovo", "Salva", "Cancella", "Annulla"})
        EXPECT_EQ(f->elenco.EseguiComandoElenco(parola), -1) << parola;
    EXPECT_EQ(f->dati.ContaRecord(), kRighe);
}

TEST_P(GestElencoTest, AggiornaRileggeERichiamaLaFinestra) {
    Apri("SELECT Id, Nome FROM Voci ORDER BY Id");
    f->elenco.VaiARiga(5);
    dbProva->Esegui("DELETE FROM Voci WHERE Id > 100");
    EXPECT_EQ(f->elenco.EseguiComandoElenco("Aggiorna"), 0);
    EXPECT_EQ(f->dati.ContaRecord(), 100);
    EXPECT_EQ(f->aggiornamenti, 1);
    // Id 6, at row 5, survives the deletion, so the refresh can keep the position; the counter is
    // one-based and shows 6.
    EXPECT_EQ(f->elenco.RigaCorrente(), 5);
    EXPECT_EQ(f->contatore->text(), "6 / 100");
}

TEST_P(GestElencoTest, IlTastoAltTrovaLaParolaDallaLetteraDelSuggerimento) {
    EXPECT_EQ(f->elenco.TastoPremuto('I'), "Inizio");
    EXPECT_EQ(f->elenco.TastoPremuto('V'), "VaiA");
    EXPECT_EQ(f->elenco.TastoPremuto('Q'), "");
}

TEST_P(GestElencoTest, PosizVaAllaRigaChiesta) {
    Apri("SELECT Id, Nome FROM Voci ORDER BY Id");
    // The answer is queued before the command, which asks for it while running. The user counts
    // from 1, so 120 means row 119; text that is no number leaves the row alone.
    dialoghi->RispondiTesto("120");
    EXPECT_EQ(f->elenco.EseguiComandoElenco("Posiz"), 0);
    EXPECT_EQ(f->elenco.RigaCorrente(), 119);
    EXPECT_EQ(dialoghi->testi(), QStringList{"Vai alla riga numero:"});
    dialoghi->RispondiTesto("abc");
    f->elenco.EseguiComandoElenco("Posiz");
    EXPECT_EQ(f->elenco.RigaCorrente(), 119);
}

TEST_P(GestElencoTest, UnaPaginaIlleggibileVaAlMotoreComeErroreDati) {
    Apri("SELECT Id, Nome FROM Voci ORDER BY Id");
    int errori = 0;
    QObject::connect(&f->dati, &ModelloElenco::erroreDati, [&](int numero) {
        // Starts at 1 so that the 0 checked below can only have been set by ErroreDati.
        int risposta = 1;
        f->elenco.ErroreDati(numero, risposta, &f->dati);
        EXPECT_EQ(risposta, 0);
        ++errori;
    });
    // Row 200 has not been read yet, so asking for it needs a query on the dropped table. The
    // failure arrives as a signal and an invalid value, not as an exception.
    dbProva->Esegui("DROP TABLE Voci");
    EXPECT_FALSE(f->dati.Valore(200, 0).isValid());
    EXPECT_EQ(errori, 1);
    // The first page, read at the opening, is still shown.
    EXPECT_EQ(f->dati.Valore(0, 0).toInt(), 1);
}

// TEST_P cases run only once their suite is instantiated, which is left to this macro.
QUOTIX_SU_ENTRAMBI_I_MOTORI(GestElencoTest);

} // namespace
