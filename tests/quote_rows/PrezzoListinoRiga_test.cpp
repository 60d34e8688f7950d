// The price and discounts of a quote row on the row model, without a window, on the demo company: the quote's
// list and the base list, the zone discount, the promotion price and its notice, a failed search, and the
// discount step that needs the price search first.
#include "PrezzoListinoRiga.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include "PrezziScontiRiga.h"
#include "DittaDemoServizi.h"

namespace {

using quote_rows::CercaPrezzoListino;
using quote_rows::EsitoPrezzoListino;
using quote_rows::RigaPreventivo;
using quote_rows::TestataPrezzoRiga;

class PrezzoListinoModello : public ProvaDittaDemoServizi {
protected:
    void Esegui(const QString& sql) {
        QSqlQuery q(dbProva->db());
        ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
    }

    // The quote's list 01 at the day the demo promotion of SED-ERG starts, net prices, no base list.
    TestataPrezzoRiga Testata() {
        TestataPrezzoRiga t;
        t.tipoImporto = QStringLiteral("V");
        t.tipoConto = QStringLiteral("3");
        t.annoMag = 2024;
        t.listino = QStringLiteral("01");
        t.listinoIvato = QStringLiteral("N");
        t.documentoIvato = QStringLiteral("N");
        t.moneta = QStringLiteral("Euro");
        t.decimali = 2;
        t.schemaLivelli = -1;
        QSqlQuery q(dbProva->db());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT DataInizioProm FROM ArtLisPromozioni WHERE Articolo = 'SED-ERG'")));
        EXPECT_TRUE(q.next());
        t.dataRif = q.value(0).toDate().toString(QStringLiteral("dd/MM/yyyy"));
        return t;
    }

    static RigaPreventivo Riga(const char* articolo) {
        RigaPreventivo riga;
        riga.articolo = QString::fromLatin1(articolo);
        riga.unitaMisura = QStringLiteral("PZ");
        riga.fattoreConv = 1.0;
        riga.aliquotaIva = 22;
        return riga;
    }
};

TEST_P(PrezzoListinoModello, IlListinoDelPreventivoPoiIlListinoBasePoiLoScontoZona) {
    Esegui(QStringLiteral("UPDATE ArtListini SET Prezzo = -5 WHERE Articolo = 'RAC-100' AND Listino = '01'"));
    struct Caso {
        const char* nome;
        const char* articolo;
        const char* listino;
        bool base;
        std::optional<double> zona;
        double prezzo;
    } const casi[] = {
        {"listino del preventivo", "MON-27", "01", false, std::nullopt, 239},
        {"listino rivenditori", "MON-27", "02", false, std::nullopt, 203.15},
        {"listino senza prezzo", "MON-27", "99", false, std::nullopt, 0},
        {"listino base", "MON-27", "99", true, std::nullopt, 239},
        {"prezzo ridotto dalla zona", "MON-27", "01", false, 39, 200},
        {"la zona mai sotto zero", "CAR-A4", "01", false, 12, 0},
        {"un prezzo negativo resta", "RAC-100", "01", false, 2, -7},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        TestataPrezzoRiga t = Testata();
        t.listino = QString::fromLatin1(k.listino);
        t.cercaListinoBase = k.base;
        t.listinoBase = QStringLiteral("01");
        t.listinoBaseIvato = QStringLiteral("N");
        t.scontoZona = k.zona;
        const EsitoPrezzoListino esito = CercaPrezzoListino(Riga(k.articolo), t);
        EXPECT_TRUE(esito.riuscita);
        EXPECT_DOUBLE_EQ(esito.prezzo, k.prezzo);
        EXPECT_FALSE(esito.Promozione());
        EXPECT_TRUE(esito.messaggi.isEmpty());
    }
}

TEST_P(PrezzoListinoModello, UnPrezzoInPromozioneSoloSulListinoCheLaFa) {
    TestataPrezzoRiga t = Testata();
    EsitoPrezzoListino esito = CercaPrezzoListino(Riga("SED-ERG"), t);
    EXPECT_DOUBLE_EQ(esito.prezzo, 169);
    EXPECT_TRUE(esito.conSconto);
    EXPECT_EQ(esito.modoSconto, QStringLiteral("P"));
    EXPECT_TRUE(esito.Promozione());
    t.listino = QStringLiteral("02");
    esito = CercaPrezzoListino(Riga("SED-ERG"), t);
    EXPECT_FALSE(esito.Promozione());
    // the levels of SED-ERG in promotion on the row's list at the quote's date
    EXPECT_TRUE(quote_rows::LivelliInPromozione(QStringLiteral("SED-ERG"), QStringLiteral("01"), Testata().dataRif));
    EXPECT_FALSE(quote_rows::LivelliInPromozione(QStringLiteral("SED-ERG"), QStringLiteral("02"), Testata().dataRif));
    EXPECT_FALSE(quote_rows::LivelliInPromozione(QStringLiteral("MON-27"), QStringLiteral("01"), Testata().dataRif));
}

// A failed search leaves no price and no list discount, and hands its error back; the base list is then searched
// as for a list without a price, and its failure is reported once more.
TEST_P(PrezzoListinoModello, UnaRicercaFallitaNonDaPrezzoNeScontoEDiceLErrore) {
    Esegui(QStringLiteral("DROP TABLE ArtListini"));
    for (const bool base : {false, true}) {
        SCOPED_TRACE(base ? "con il listino base" : "solo il listino del preventivo");
        TestataPrezzoRiga t = Testata();
        t.cercaListinoBase = base;
        t.listinoBase = QStringLiteral("02");
        t.scontoZona = 10;
        const EsitoPrezzoListino esito = CercaPrezzoListino(Riga("MON-27"), t);
        EXPECT_FALSE(esito.riuscita);
        EXPECT_DOUBLE_EQ(esito.prezzo, 0);
        EXPECT_FALSE(esito.conSconto);
        ASSERT_EQ(esito.messaggi.size(), base ? 2 : 1);
        for (const util::MessaggioServizio& m : esito.messaggi)
            EXPECT_EQ(m.tipo, util::MessaggioServizio::Tipo::Errore);
    }
}

TEST(PrezzoListinoRiga, LAvvisoDellaPromozioneQuandoPrezzoERigaNonConcordano) {
    struct Caso {
        bool prezzo, riga;
        const char* avviso;
    } const casi[] = {
        {true, false, "Attenzione: articolo con prezzo IN PROMOZIONE"},
        {false, true, "Attenzione: articolo con prezzo NON in promozione"},
        {true, true, ""},
        {false, false, ""},
    };
    for (const Caso& k : casi)
        EXPECT_EQ(quote_rows::AvvisoPromozioneRiga(k.prezzo, k.riga), QString::fromUtf8(k.avviso))
            << k.prezzo << k.riga;
    for (const char* modo : {"P", "q"})
        EXPECT_TRUE(quote_rows::ModoPromozione(QString::fromLatin1(modo))) << modo;
    for (const char* modo : {"", "M", "S", "N"})
        EXPECT_FALSE(quote_rows::ModoPromozione(QString::fromLatin1(modo))) << modo;
}

// The discount step of a row whose list discount has not been searched yet: the price search runs first and its
// mode decides the discounts (a promotion "Q" keeps the customer discount, but not for a level article); a row
// that cannot be priced is asked again without it.
TEST_P(PrezzoListinoModello, LoStepDegliScontiCercaPrimaIlPrezzo) {
    struct Caso {
        const char* nome;
        const char* scontoClieProm; // the promotion keeps the customer discount ("S": mode "Q")
        bool prezzabile;
        bool livelli;
        const char* modo;
        const char *cliente, *articolo;
    } const casi[] = {
        {"promozione P", "N", true, false, "P", "", ""},
        {"promozione Q", "S", true, false, "Q", "5", ""},
        {"promozione Q di un articolo a livelli", "S", true, true, "Q", "", ""},
        {"riga non prezzabile", "S", false, false, "N", "5", "10"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        Esegui(QStringLiteral("UPDATE ArtLisPromozioni SET ScontoClie = '%1' WHERE Articolo = 'SED-ERG'")
                   .arg(QString::fromLatin1(k.scontoClieProm)));
        quote_rows::RegolePrezziRiga regole;
        regole.moneta = QStringLiteral("Euro");
        regole.scontoCliente = QStringLiteral("5");
        regole.promozioneSenzaScontoCliente = k.livelli;
        const quote_rows::PrezziScontiRiga prezzi(regole);
        RigaPreventivo riga = Riga("SED-ERG");
        riga.quantita = 1;
        riga.memoriaSconti.modoQta = riga.memoriaSconti.modoTab = QStringLiteral("T");
        const documents::RichiestaScontiRiga richiesta =
            prezzi.RichiestaSconti(riga, QStringLiteral("10"), QString(), QString(), true);
        const TestataPrezzoRiga testata = Testata();
        const quote_rows::EsitoScontiPrezzo esito =
            prezzi.ElaboraSconti(richiesta, riga, k.prezzabile ? &testata : nullptr);
        ASSERT_EQ(esito.prezzo.has_value(), k.prezzabile);
        if (k.prezzabile) {
            EXPECT_DOUBLE_EQ(esito.prezzo->prezzo, 169);
        }
        EXPECT_FALSE(esito.sconti.servePrezzo);
        EXPECT_EQ(esito.sconti.memoria.modoListino, QString::fromLatin1(k.modo));
        EXPECT_EQ(esito.sconti.campi.cliente, QString::fromLatin1(k.cliente));
        EXPECT_EQ(esito.sconti.campi.articolo, QString::fromLatin1(k.articolo));
    }
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(PrezzoListinoModello);

} // namespace
