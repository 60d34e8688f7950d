// The rules of the header's code boxes that need nothing but the values: a decoded column as a box shows it, the
// agent's commission and what a coded address writes.
#include "RegoleDecodificheTestata.h"

#include <gtest/gtest.h>
#include <vector>

#include "ControlliTestata.h"

namespace {

using quote_header::IndirizzoCodificato;
using quote_header::TestoLibero;
namespace CampoTestata = quote_header::CampoTestata;

using Scritture = QList<std::pair<int, QString>>;

// A decoded column as a box shows it: numbers with the decimal comma, an empty column blank whatever its type.
TEST(TestoColonnaTestata, UnaColonnaComeLaMostraUnaCasella) {
    const std::pair<QVariant, const char*> casi[] = {
        {QVariant(12.5), "12,5"},
        {QVariant(3.0), "3"},
        {QVariant(0.1f), "0,100000001490116"},
        {QVariant(7), "7"},
        {QVariant("1.5"), "1.5"},
        {QVariant(QStringLiteral("BB30")), "BB30"},
        {QVariant(), ""},
        // an empty column as a driver types it: blank, as an untyped one
        {QVariant(QMetaType::fromType<double>()), ""},
        {QVariant(QMetaType::fromType<int>()), ""},
        {QVariant(QMetaType::fromType<QString>()), ""},
        {QVariant(1234567.25), "1234567,25"},
    };
    for (const auto& [valore, testo] : casi)
        EXPECT_EQ(quote_header::TestoColonnaTestata(valore), QString::fromUtf8(testo)) << testo;
}

// The agent's commission by where the agent's commissions come from; a blank agent takes none.
TEST(DecodificheTestata, LaProvvigioneDellAgenteSecondoLaSuaFonte) {
    struct Caso {
        const char *tipo, *agente, *provvigione;
    } const casi[] = {
        {"C", "A01", "3,5"}, {"c ", "A01", "3,5"}, {"G", "A01", "5"}, {" g", "A01", "5"},
        {"N", "A01", ""},    {"", "A01", ""},      {"C", "  ", ""},   {"G", "", ""},
    };
    for (const Caso& k : casi)
        EXPECT_EQ(quote_header::ProvvigioneAgente(QString::fromUtf8(k.tipo), QString::fromUtf8(k.agente),
                                                  QStringLiteral("3,5"), QStringLiteral("5")),
                  QString::fromUtf8(k.provvigione))
            << k.tipo << " / " << k.agente;
}

// What a coded address writes, by whether its code is blank and whether it was changed.
TEST(TestoLibero, LeScrittureDiUnIndirizzoCodificato) {
    const IndirizzoCodificato& vettore = *quote_header::IndirizzoDelCampo(CampoTestata::Vettore);
    const IndirizzoCodificato& resa = *quote_header::IndirizzoDelCampo(CampoTestata::Resa);
    const QStringList liberi{"Corriere", "Via Roma 1", "20100", "Milano", "MI"};
    const QVariantList colonne{"Via dell'Industria 4", "20099", "Sesto", "MI"};
    struct Caso {
        const char* nome;
        const IndirizzoCodificato& indirizzo;
        bool vuoto, modifica;
        QStringList memorizzati;
        QVariantList colonne;
        Scritture attese;
        bool aperto;
    };
    const std::vector<Caso> casi = {
        {"codice tolto: il testo libero torna visibile",
         vettore,
         true,
         true,
         liberi,
         {},
         {{CampoTestata::RagSocVettVista, "Corriere"},
          {CampoTestata::IndirizzoVettVista, "Via Roma 1"},
          {CampoTestata::CAPVettVista, "20100"},
          {CampoTestata::LocalitaVettVista, "Milano"},
          {CampoTestata::PrVettVista, "MI"}},
         true},
        {"senza codice, solo mostrato: nulla si scrive", vettore, true, false, liberi, {}, {}, true},
        {"codice cambiato: colonne in coda, testo libero cancellato",
         vettore,
         false,
         true,
         liberi,
         colonne,
         {{CampoTestata::IndirizzoVettVista, "Via dell'Industria 4"},
          {CampoTestata::CAPVettVista, "20099"},
          {CampoTestata::LocalitaVettVista, "Sesto"},
          {CampoTestata::PrVettVista, "MI"},
          {CampoTestata::RagSocVett, ""},
          {CampoTestata::IndirizzoVett, ""},
          {CampoTestata::CAPVett, ""},
          {CampoTestata::LocalitaVett, ""},
          {CampoTestata::PrVett, ""}},
         false},
        {"codice solo mostrato: il testo libero resta",
         vettore,
         false,
         false,
         liberi,
         colonne,
         {{CampoTestata::IndirizzoVettVista, "Via dell'Industria 4"},
          {CampoTestata::CAPVettVista, "20099"},
          {CampoTestata::LocalitaVettVista, "Sesto"},
          {CampoTestata::PrVettVista, "MI"}},
         false},
        {"codice senza colonne: la descrizione resta al decodificatore",
         resa,
         false,
         true,
         {"A cura del cliente"},
         {},
         {{CampoTestata::DescResa, ""}},
         false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const quote_header::ScrittureIndirizzo s =
            TestoLibero(c.indirizzo, c.vuoto, c.modifica, c.memorizzati, c.colonne);
        EXPECT_EQ(s.testi, c.attese);
        EXPECT_EQ(s.aperto, c.aperto);
    }
    // a number read shows the decimal comma
    const quote_header::ScrittureIndirizzo numeri =
        TestoLibero(vettore, false, false, {}, {QVariant(), QVariant(2.5), QVariant(), QVariant()});
    EXPECT_EQ(numeri.testi.value(1).second, QStringLiteral("2,5"));
}

} // namespace
