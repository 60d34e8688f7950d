// Code values decoded on the company database with no lookup component, as the libraries that show nothing
// decode them in their tests: the same answers and errors as the component, the inactive articles left out when
// the user asks it, and the decoder on the program's connection that the tests' main puts behind the seam.
#include "DecodificaSulDatabase.h"

#include <QSqlRecord>

#include "DittaDemoServizi.h"
#include "ErroriDatabase.h"
#include "ErroriProva.h"
#include "Globali.h"
#include "Schema.h"

namespace {

class DecodificaSulDatabaseTest : public ProvaDittaDemoServizi {
protected:
    void TearDown() override {
        shell::globali().gsNoDecInattivi.clear();
        ProvaDittaDemoServizi::TearDown();
    }
};

// A code decoded answers -1 with the column asked (the description when none) and the columns named; a code that
// does not exist, or a blank one, answers 0 with nothing and the columns emptied (a list keeps its length).
TEST_P(DecodificaSulDatabaseTest, CodiciNotiInesistentiEVuoti) {
    const struct {
        const char *nome, *campo, *codice, *colonna;
        QVariant contesto;
        int esito;
        QVariant valore;
    } casi[] = {
        {"descrizione", "Iva", "22", "", QVariant(), -1, QStringLiteral("Imponibile con aliquota ordinaria 22%")},
        {"colonna", "Iva", "10", "Aliquota", QVariant(), -1, 10.0},
        {"colonna inesistente", "Iva", "10", "Nessuna", QVariant(), -1, QVariant()},
        {"conto del cliente", "Conto", "06-01-0001", "", QStringLiteral("3"), -1,
         QStringLiteral("Rossi Arredamenti S.r.l.")},
        {"conto non cliente", "Conto", "40010001", "", QStringLiteral("3"), 0, QVariant()},
        {"inesistente", "Iva", "99", "", QVariant(), 0, QVariant()},
        {"vuoto", "Articolo", "  ", "", QVariant(), 0, QVariant()},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        QVariant valore = QStringLiteral("prima");
        QVariant colonne = QStringList{QStringLiteral("Aliquota"), QStringLiteral("Nessuna")};
        EXPECT_EQ(util::DecodCodiceValore(c.campo, c.codice, valore, c.contesto, 0, 8, c.colonna, 0, &colonne).toInt(),
                  c.esito);
        if (c.valore.typeId() == QMetaType::Double)
            EXPECT_DOUBLE_EQ(valore.toDouble(), c.valore.toDouble());
        else
            EXPECT_EQ(valore, c.valore);
        const QVariantList letti = colonne.toList();
        ASSERT_EQ(letti.size(), 2);
        EXPECT_FALSE(letti.at(1).isValid());
        EXPECT_EQ(letti.at(0).isValid(), c.esito == -1 && QLatin1String(c.campo) == QLatin1String("Iva"));
    }
}

// In the barcode search mode an article code is a barcode first, its own code next.
TEST_P(DecodificaSulDatabaseTest, UnCodiceArticoloCercatoPrimaTraICodiciABarre) {
    Inserisci(QStringLiteral("Articoli"),
              {{"Articolo", "PROVA-BARRE"}, {"Descrizione", "Per barre"}, {"BarCode", "8001"}});
    QVariant descrizione;
    EXPECT_EQ(util::DecodCodiceValore("ArticoloCod", "8001", descrizione, 1).toInt(), -1);
    EXPECT_EQ(descrizione.toString(), QStringLiteral("Per barre"));
    EXPECT_EQ(util::DecodCodiceValore("ArticoloCod", "MON-27", descrizione, 1).toInt(), -1);
    EXPECT_EQ(descrizione.toString(), QStringLiteral("Monitor 27 pollici IPS"));
    // out of that mode a barcode is no article code
    EXPECT_EQ(util::DecodCodiceValore("ArticoloCod", "8001", descrizione, 0).toInt(), 0);
}

TEST_P(DecodificaSulDatabaseTest, UnArticoloInattivoNonSiDecodificaQuandoLUtenteLoChiede) {
    dbProva->Esegui("UPDATE Articoli SET Inattivo = 's' WHERE Articolo = 'SED-ERG'");
    primo.menu.ImpostaParPersonale("Articoli", "NoDecInattivi", "S");
    QVariant descrizione = "prima";
    EXPECT_EQ(util::DecodCodiceValore("Articolo", "SED-ERG", descrizione).toInt(), 0);
    EXPECT_FALSE(descrizione.isValid());
    EXPECT_EQ(util::DecodCodiceValore("Articolo", "MON-27", descrizione).toInt(), -1);

    shell::globali().gsNoDecInattivi.clear();
    primo.menu.ImpostaParPersonale("Articoli", "NoDecInattivi", "N");
    EXPECT_EQ(util::DecodCodiceValore("Articolo", "SED-ERG", descrizione).toInt(), -1);
    EXPECT_FALSE(descrizione.toString().isEmpty());
}

// An unknown lookup name is an invalid call; a failing query takes the database layer's error, its text masked.
TEST_P(DecodificaSulDatabaseTest, LookupSconosciutoEQueryCheFallisce) {
    QVariant valore;
    EXPECT_EQ(numeroDi([&] { util::DecodCodiceValore("Inesistente", "1", valore); }), NumeriErrore::ChiamataNonValida);
    try {
        util::DecodCodiceValore("Iva", "22", valore, QVariant(), 0, 8, QString(), 0, nullptr,
                                QStringLiteral("ColonnaCheNonEsiste = 'PWD=segreta'"));
        ADD_FAILURE() << "nessun errore";
    } catch (const ErroreEsecuzione& e) {
        EXPECT_EQ(e.numero(), NumeriErroreDb::ErroreDatabase);
        EXPECT_FALSE(e.descrizione().contains(QStringLiteral("segreta")));
    }
    // the program's filter is written in the suite's dialect
    EXPECT_EQ(util::DecodCodiceValore("Iva", "22", valore, QVariant(), 0, 8, QString(), 0, nullptr,
                                      QStringLiteral("ucase(TipoIva) = '3'"))
                  .toInt(),
              0);
}

// The shared decoding on its own: a decoding the program stops reads nothing, and no database is error 91.
TEST_P(DecodificaSulDatabaseTest, DecodificaFermataEDatabaseMancante) {
    DecodificaCodici codici;
    QVariant valore, colonne = QStringLiteral("Aliquota");
    EXPECT_EQ(
        numeroDi([&] { codici.DecodificaValore("Iva", "22", valore, QVariant(), QString(), colonne, QString()); }),
        NumeriErrore::OggettoNonImpostato);
    // the name is checked before the database is asked for
    EXPECT_EQ(
        numeroDi([&] { codici.DecodificaValore("Nessuna", "22", valore, QVariant(), QString(), colonne, QString()); }),
        NumeriErrore::ChiamataNonValida);
    codici.ImpostaDatabase(dbProva->db());
    QStringList chiesti;
    const auto ferma = [&chiesti](const QString& nome, const QString& codice) {
        chiesti << nome + QLatin1Char(':') + codice;
        return false;
    };
    EXPECT_EQ(codici.DecodificaValore("iva", " 22 ", valore, QVariant(), QString(), colonne, QString(), ferma).toInt(),
              0);
    EXPECT_EQ(chiesti, QStringList{QStringLiteral("Iva:22")});
    EXPECT_FALSE(colonne.isValid());
    EXPECT_EQ(codici.DecodificaValore("Iva", "22", valore, QVariant(), QString(), colonne, QString()).toInt(), -1);
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(DecodificaSulDatabaseTest);

// The tests' main decodes on the program's connection, whichever it is at that moment; with no connection
// manager the decoding raises 91, as the component without its database.
class DecodificaSullaConnessioneTest : public ProvaProgramma {};

TEST_P(DecodificaSullaConnessioneTest, IlMainDecodificaSullaConnessioneDelProgramma) {
    QSqlDatabase db = dbProva->db();
    schema::CreaDittaDemo(db);
    QVariant descrizione;
    EXPECT_EQ(util::DecodCodiceValore("Iva", "22", descrizione).toInt(), -1);
    EXPECT_EQ(descrizione.toString(), QStringLiteral("Imponibile con aliquota ordinaria 22%"));
    shell::globali().ggGestConn = nullptr;
    EXPECT_EQ(numeroDi([&] { util::DecodCodiceValore("Iva", "22", descrizione); }), NumeriErrore::OggettoNonImpostato);
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(DecodificaSullaConnessioneTest);

} // namespace
