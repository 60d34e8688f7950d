// The documents made from a quote, read without a window: every chain from the quotes of the demo company to the
// orders, delivery notes and invoices made from them, and a read that fails.
#include "DocumentiDestinazione.h"

#include <QDate>
#include <QSqlRecord>

#include "ErroreEsecuzione.h"
#include "DittaDemoServizi.h"

namespace {

using quote_header::DocumentiDestinazione;

class DocumentiDelPreventivo : public ProvaDittaDemoServizi {
protected:
    // A sales document header of the demo customer.
    void Testa(const char* tabella, int numero, const char* prefisso, int numDoc) {
        Inserisci(QString::fromLatin1(tabella), {{"Anno", 2024},
                                                 {"NumRif", numero},
                                                 {"DataRif", QDate(2024, 3, numero)},
                                                 {"PreDoc", prefisso},
                                                 {"NumDoc", numDoc},
                                                 {"DataDoc", QDate(2024, 3, numero)},
                                                 {"GruppoCli", "06"},
                                                 {"MastroCli", "01"},
                                                 {"ContoCli", "0001"},
                                                 {"FattDocumento", "FAT"},
                                                 {"Moneta", "Euro"}});
    }
    // A row made from another document: its source's kind ("P" quote, "O" order, "D" delivery note), number and
    // row (the source's RigLiv).
    void Riga(const char* tabella, int numero, int rigDet, int rigLiv, const char* tipo, int numRifProv,
              int rigaRifProv) {
        Inserisci(QString::fromLatin1(tabella), {{"Anno", 2024},
                                                 {"NumRif", numero},
                                                 {"RigDet", rigDet},
                                                 {"RigLiv", rigLiv},
                                                 {"TipoRiga", "A"},
                                                 {"TipoProv", tipo},
                                                 {"AnnoRifProv", 2024},
                                                 {"NumRifProv", numRifProv},
                                                 {"RigaRifProv", rigaRifProv}});
    }
    // The lines of a quote as "order|delivery note|invoice" (document numbers, a missing group empty), sorted.
    static QStringList Righe(int numero, int anno = 2024) {
        QSqlQuery q = DocumentiDestinazione(anno, numero).Leggi();
        QStringList righe;
        const QSqlRecord r = q.record();
        auto cella = [&q, &r](const char* nome) {
            const QVariant v = q.value(r.indexOf(QString::fromLatin1(nome)));
            return v.isNull() ? QString() : v.toString();
        };
        while (q.next())
            righe << cella("OrdNum") + '|' + cella("DdtPref") + cella("DdtNum") + '|' + cella("FatPref") +
                         cella("FatNum");
        righe.sort();
        return righe;
    }
};

// One quote for each group of chains: the order with the delivery note and invoice of one row and the other row
// still open; a delivery note not invoiced and an invoice made directly; a delivery note invoiced and an order
// delivered but not invoiced; an order invoiced without a delivery note; a quote with nothing made from it.
TEST_P(DocumentiDelPreventivo, OgniCatenaDiDocumentiInUnaRiga) {
    Testa("OrdVenTest", 1, "", 15);
    Riga("OrdVenDett", 1, 1, 7, "P", 1, 1);
    Riga("OrdVenDett", 1, 2, 8, "P", 1, 2);
    Testa("DdtTest", 1, "B", 21);
    Riga("DdtDett", 1, 1, 4, "O", 1, 7);
    Testa("FatTest", 1, "A", 31);
    Riga("FatDett", 1, 1, 1, "D", 1, 4);

    Testa("DdtTest", 2, "B", 22);
    Riga("DdtDett", 2, 1, 9, "P", 2, 1);
    Testa("FatTest", 2, "A", 32);
    Riga("FatDett", 2, 1, 1, "P", 2, 1);

    Testa("DdtTest", 3, "B", 23);
    Riga("DdtDett", 3, 1, 5, "P", 3, 1);
    Testa("FatTest", 3, "A", 33);
    Riga("FatDett", 3, 1, 2, "D", 3, 5);
    Testa("OrdVenTest", 3, "", 16);
    Riga("OrdVenDett", 3, 1, 6, "P", 3, 2);
    Testa("DdtTest", 4, "B", 24);
    Riga("DdtDett", 4, 1, 3, "O", 3, 6);

    Testa("OrdVenTest", 4, "", 17);
    Riga("OrdVenDett", 4, 1, 2, "P", 4, 1);
    Testa("FatTest", 4, "A", 34);
    Riga("FatDett", 4, 1, 1, "O", 4, 2);

    const struct {
        int numero;
        QStringList righe;
    } casi[] = {
        {1, {"15||", "15|B21|A31"}}, {2, {"|B22|", "||A32"}}, {3, {"16|B24|", "|B23|A33"}}, {4, {"17||A34"}}, {5, {}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.numero);
        QStringList attese = c.righe;
        attese.sort();
        EXPECT_EQ(Righe(c.numero), attese);
    }
    // the same number in another year is another quote
    EXPECT_TRUE(Righe(1, 2023).isEmpty());
}

// Every column named, in its order, with its Italian caption; the dates come as dates.
TEST_P(DocumentiDelPreventivo, LeColonneNelLoroOrdine) {
    Testa("FatTest", 2, "A", 32);
    Riga("FatDett", 2, 1, 1, "P", 2, 1);
    QSqlQuery q = DocumentiDestinazione(2024, 2).Leggi();
    const QSqlRecord r = q.record();
    const auto& colonne = DocumentiDestinazione::Colonne();
    ASSERT_EQ(r.count(), colonne.size());
    for (int i = 0; i < colonne.size(); ++i)
        EXPECT_EQ(r.fieldName(i).toLower(), colonne.at(i).nome.toLower()) << i;
    EXPECT_EQ(colonne.first().didascalia, QStringLiteral("Ordine\nAnno"));
    EXPECT_EQ(colonne.last().didascalia, QStringLiteral("Fattura\nData"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(QDate::fromString(q.value(r.indexOf("FatData")).toString().left(10), Qt::ISODate), QDate(2024, 3, 2));
    EXPECT_TRUE(q.value(r.indexOf("OrdData")).isNull());
}

// A read that cannot be made throws the run-time error the window reports: no connection, or a table missing.
TEST_P(DocumentiDelPreventivo, UnaLetturaImpossibileSollevaLErrore) {
    const struct {
        const char* nome;
        std::function<void()> guasta;
    } casi[] = {
        {"tabella mancante", [this] { dbProva->Esegui("ALTER TABLE FatDett RENAME TO FatDettAltrove"); }},
        {"connessione mancante", [] { shell::globali().ggGestConn = nullptr; }},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        c.guasta();
        EXPECT_THROW(DocumentiDestinazione(2024, 1).Leggi(), ErroreEsecuzione);
    }
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(DocumentiDelPreventivo);

} // namespace
