/*
 * Runs the table access of a record page against a test database: finding keys, opening a record,
 * writing and deleting it. The fixture creates the rows, registers three line edits as the page's
 * fields, and gives TabellaScheda its connection and table name. Apri loads a record, and a later
 * ScriviRiga on that row is judged against what was loaded, so the tests open first and write
 * afterwards. Between the two steps dbProva changes the same table directly, playing the part of
 * another user.
 */
#include "TabellaScheda.h"

#include <QSqlQuery>
#include <QLineEdit>

#include "DatabaseDiProva.h"
#include "ErroreEsecuzione.h"
#include "GestConnessioni.h"
#include "CampiScheda.h"

// GoogleTest finds this by argument-dependent lookup, so it stands in the global namespace with
// QString and not in the unnamed one below. Failed comparisons then print readable text.
inline void PrintTo(const QString& testo, std::ostream* os) {
    *os << testo.toStdString();
}

namespace {

// A page over three agents, keyed by code, showing the name and the commission.
class TabellaSchedaProva : public ProvaSuDatabase {
protected:
    void SetUp() override {
        ProvaSuDatabase::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone; without this
        // check the code below would go on with no prepared database.
        if (IsSkipped() || HasFailure())
            return;
        dbProva->Esegui("CREATE TABLE AgentiProva (Codice VARCHAR(6) NOT NULL PRIMARY KEY, Nome VARCHAR(40), "
                        "Provvigione DOUBLE PRECISION, Inizio DATE)");
        dbProva->Esegui(
            "INSERT INTO AgentiProva VALUES ('A1', 'Rossi', 5, '2024-01-01'), ('B2', 'Bianchi', 4.5, NULL), "
            "('C3', 'Verdi', 3, NULL)");
        conn = gc.ApriConnessione(dbProva->testoConnessione());
        // The 1 makes Codice the key column, and 0 leaves the others as plain fields. Inizio is
        // left unregistered on purpose for the checks on a column the page does not show.
        campo("Codice", "Codice agente", 1);
        campo("Nome", "Nome", 0);
        campo("Provvigione", "Provvigione", 0);
        tabella = std::make_unique<TabellaScheda>(campi);
        tabella->ImpostaConnessione(&gc, conn);
        tabella->ImpostaTabella("AgentiProva");
    }

    void TearDown() override {
        // Released before the base class takes down the database it works on.
        tabella.reset();
        ProvaSuDatabase::TearDown();
    }

    // Registers a box by raw pointer while caselle keeps the ownership. Growing the vector moves
    // the smart pointers, not the boxes, so registered addresses stay valid. Members are destroyed
    // in reverse order, so campi goes before the boxes it points to.
    void campo(const QString& colonna, const QString& didascalia, int chiave) {
        OpzioniCampo opzioni;
        opzioni.didascalia = didascalia;
        opzioni.chiave = chiave;
        caselle.push_back(std::make_unique<QLineEdit>());
        campi.Registra(colonna, caselle.back().get(), opzioni);
    }
    // Queries the table itself, so a check sees what is stored and not what the page remembers.
    // The marker text tells a missing row from an empty or NULL column.
    QString valore(const QString& colonna, const QString& codice) {
        QSqlQuery q(gc.DatabaseConnessione(conn));
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT %1 FROM AgentiProva WHERE Codice = '%2'").arg(colonna, codice)));
        return q.next() ? q.value(0).toString() : QStringLiteral("<nessuna riga>");
    }
    // The number and text of the error a write raises; 0 when it goes through.
    std::pair<long, QString> errore(const std::function<void()>& scrittura) {
        try {
            scrittura();
        } catch (const ErroreEsecuzione& e) {
            return {e.numero(), e.descrizione()};
        }
        return {0, QString()};
    }

    GestConnessioni gc;
    QString conn;
    std::vector<std::unique_ptr<QLineEdit>> caselle;
    CampiScheda campi;
    std::unique_ptr<TabellaScheda> tabella;
};

TEST_P(TabellaSchedaProva, ColonneChiaviTrovateERecordMostrato) {
    // The map is looked up with lower-case names, and it covers Inizio although the page has no
    // field for it.
    const QHash<QString, QMetaType> tipi = tabella->TipiColonne();
    EXPECT_EQ(tipi.value("codice").id(), QMetaType::QString);
    EXPECT_EQ(tipi.value("provvigione").id(), QMetaType::Double);
    EXPECT_EQ(tipi.value("inizio").id(), QMetaType::QDate);
    EXPECT_EQ(tabella->ColonneChiave(), QStringList({"Codice"}));
    // the typed value is bound, never part of the statement
    const auto trovate = tabella->CercaChiavi("Nome >= ?", {"Bianchi' OR 1=1 --"}, "Codice DESC", 0);
    // As plain text the value sorts just after Bianchi, so Rossi and Verdi match; read as SQL, its
    // OR 1=1 would let all three rows through.
    ASSERT_EQ(trovate.size(), 2);
    EXPECT_EQ(trovate.first().first().toString(), "C3");
    // The last argument caps the number of keys: 1 returns one of the three, while the 0 above set
    // no cap.
    EXPECT_EQ(tabella->CercaChiavi(QString(), {}, "Codice", 1).size(), 1);
    EXPECT_TRUE(tabella->ChiaveMostrata().isEmpty());
    ASSERT_TRUE(tabella->Apri({"B2"}));
    EXPECT_EQ(tabella->ChiaveMostrata(), QVariantList({"B2"}));
    EXPECT_EQ(tabella->Valore("Nome").toString(), "Bianchi");
    EXPECT_FALSE(tabella->Apri({"ZZ"}));
    EXPECT_TRUE(tabella->Handle().isEmpty()) << "no record shown after a key not found";
}

TEST_P(TabellaSchedaProva, UnaTabellaSconosciutaOSenzaNomeValidoSiRifiuta) {
    const struct {
        const char* tabella;
        long numero;
    } casi[] = {{"AgentiProva; DROP TABLE AgentiProva", 5}, {"NessunaTabella", NumeriErrore::OggettoNonTrovato}};
    for (const auto& caso : casi) {
        tabella->ImpostaTabella(caso.tabella);
        // ImpostaTabella is called outside errore(), so it must accept either name; the error is
        // due at the first use of the table.
        EXPECT_EQ(errore([&] { tabella->TipiColonne(); }).first, caso.numero) << caso.tabella;
    }
    EXPECT_EQ(valore("Nome", "A1"), "Rossi");
}

TEST_P(TabellaSchedaProva, SiScriveSoloCioCheLaPaginaHaCambiato) {
    ASSERT_TRUE(tabella->Apri({"A1"}));
    // another workstation changes a column the page does not show: kept
    dbProva->Esegui("UPDATE AgentiProva SET Inizio = '2025-06-30' WHERE Codice = 'A1'");
    // Provvigione is sent with the 5 that was loaded, so Nome is the one change to write. The
    // false marks an existing row, found by the key in the last argument; the new row further down
    // passes true and an empty key.
    EXPECT_EQ(errore([&] {
                  tabella->ScriviRiga({"Codice", "Nome", "Provvigione"}, {"A1", "Rossi Mario", 5.0}, false, {"A1"});
              }).first,
              0);
    EXPECT_EQ(valore("Nome", "A1"), "Rossi Mario");
    EXPECT_TRUE(valore("Inizio", "A1").startsWith("2025-06-30"));
    // a new row goes in whole
    tabella->ScriviRiga({"Codice", "Nome", "Provvigione"}, {"D4", "Neri", 2.0}, true, {});
    EXPECT_EQ(valore("Nome", "D4"), "Neri");
}

TEST_P(TabellaSchedaProva, UnaRigaCambiataOCancellataDaAltriNonSiSovrascrive) {
    const struct {
        const char* caso;
        const char* altrove;
        const char* testo;
    } casi[] = {
        {"changed", "UPDATE AgentiProva SET Provvigione = 9 WHERE Codice = 'B2'", "(campo Provvigione)"},
        {"deleted", "DELETE FROM AgentiProva WHERE Codice = 'B2'", "cancellato da un altro utente"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.caso);
        // Each round builds B2 afresh, so the change or deletion made by one case does not reach
        // the next.
        dbProva->Esegui("DELETE FROM AgentiProva WHERE Codice = 'B2'");
        dbProva->Esegui("INSERT INTO AgentiProva VALUES ('B2', 'Bianchi', 4.5, NULL)");
        ASSERT_TRUE(tabella->Apri({"B2"}));
        dbProva->Esegui(caso.altrove);
        // The page sends Provvigione as loaded, 4.5, while in the first case the table now holds
        // 9. The write is refused although the page changed Nome alone, and the message names the
        // column that differs.
        const auto [numero, testo] = errore([&] {
            tabella->ScriviRiga({"Codice", "Nome", "Provvigione"}, {"B2", "Bianchi Anna", 4.5}, false, {"B2"});
        });
        EXPECT_EQ(numero, NumeriErrore::ConflittoScrittura);
        EXPECT_TRUE(testo.contains(caso.testo)) << testo.toStdString();
        EXPECT_NE(valore("Nome", "B2"), "Bianchi Anna");
    }
    // B2 is gone after the second case, so deleting it raises. C3 was not opened in this test:
    // CancellaRiga works from the key it is given.
    EXPECT_EQ(errore([&] { tabella->CancellaRiga({"B2"}); }).first, NumeriErrore::NessunRecordCorrente);
    EXPECT_EQ(errore([&] { tabella->CancellaRiga({"C3"}); }).first, 0);
    EXPECT_EQ(valore("Nome", "C3"), "<nessuna riga>");
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(TabellaSchedaProva);

} // namespace
