// Which header controls a quote's state leaves to the user, as data, without a window.
#include "AbilitazioniTestata.h"

#include <gtest/gtest.h>

#include <optional>

#include "ControlliTestata.h"

namespace {

namespace CampoTestata = quote_header::CampoTestata;
namespace CasellaTestata = quote_header::CasellaTestata;
using quote_header::Abilitazione;
using quote_header::AbilitazioniTestata;
using quote_header::GruppoTestata;
using quote_header::StatoAbilitazioni;
using T = quote_header::TipoControlloTestata;

// What the rules say of one control; nothing when they leave it alone.
std::optional<bool> Abilitato(const std::vector<Abilitazione>& a, T tipo, int indice = 0) {
    std::optional<bool> esito;
    for (const Abilitazione& x : a)
        if (x.tipo == tipo && x.indice == indice)
            esito = x.abilitato;
    return esito;
}

// A quote with a state keeps the user off its header strip, its list and notes pages, its customer's address, VAT
// code, warehouse, delivery and price list; a processed one has its customer page locked whole and nothing else of
// it touched; only the page shown is enabled; the list needs a document type that prices from the lists.
TEST(AbilitazioniTestata, IControlliSecondoLoStatoDelPreventivo) {
    struct Caso {
        const char* nome;
        StatoAbilitazioni stato;
        bool striscia, pagina0, pagina1, pagina4;
        std::optional<bool> indirizzo, iva, listino, consegna;
    } const casi[] = {
        {"senza stato, pagina 0", {true, false, 0, true}, true, true, false, false, true, true, true, true},
        {"senza stato, pagina 1", {true, false, 1, true}, true, false, true, false, true, true, true, true},
        {"senza stato, pagina 4", {true, false, 4, true}, true, false, false, true, true, true, true, true},
        {"senza stato, importi non da listino",
         {true, false, 0, false},
         true,
         true,
         false,
         false,
         true,
         true,
         false,
         true},
        {"con stato, pagina 0", {false, false, 0, true}, false, true, false, false, false, false, false, false},
        {"con stato, pagina 1", {false, false, 1, true}, false, false, false, false, false, false, false, false},
        {"evaso, pagina 0", {false, true, 0, true}, false, false, false, false, {}, {}, {}, {}},
        {"evaso, pagina 4", {false, true, 4, true}, false, false, false, false, {}, {}, {}, {}},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        const auto a = AbilitazioniTestata::PerStato(k.stato);
        EXPECT_EQ(Abilitato(a, T::Striscia), k.striscia);
        EXPECT_EQ(Abilitato(a, T::Pagina, 0), k.pagina0);
        EXPECT_EQ(Abilitato(a, T::Pagina, 1), k.pagina1);
        EXPECT_EQ(Abilitato(a, T::Pagina, 4), k.pagina4);
        for (int i : {CampoTestata::IndirizzoVista, CampoTestata::LocalitaVista, CampoTestata::PartIvaVista,
                      CampoTestata::TelefonoVista})
            EXPECT_EQ(Abilitato(a, T::Casella, i), k.indirizzo) << i;
        EXPECT_EQ(Abilitato(a, T::Casella, CampoTestata::Iva), k.iva);
        EXPECT_EQ(Abilitato(a, T::Aiuto, CampoTestata::Iva), k.iva);
        EXPECT_EQ(Abilitato(a, T::Casella, CampoTestata::MagazzProv), k.iva);
        EXPECT_EQ(Abilitato(a, T::Casella, CampoTestata::Listino), k.listino);
        EXPECT_EQ(Abilitato(a, T::Aiuto, CampoTestata::Listino), k.listino);
        EXPECT_EQ(Abilitato(a, T::Spunta, CasellaTestata::ConsTotale), k.consegna);
        EXPECT_EQ(Abilitato(a, T::Casella, CampoTestata::DataCons), k.consegna);
        // the customer's name stays as its decoding left it: a state does not touch it
        EXPECT_FALSE(Abilitato(a, T::Casella, CampoTestata::RagSocCliVista));
    }
}

TEST(AbilitazioniTestata, IlListinoSiSceglieSoloSeIPrezziVengonoDaiListini) {
    for (bool daListino : {true, false})
        for (bool vuoto : {true, false}) {
            const auto a = AbilitazioniTestata::Listino(daListino, vuoto);
            EXPECT_EQ(Abilitato(a, T::Casella, CampoTestata::Listino), daListino && vuoto);
            EXPECT_EQ(Abilitato(a, T::Aiuto, CampoTestata::Listino), daListino && vuoto);
            EXPECT_EQ(a.size(), 2u);
        }
}

// Each coded address group names the visible boxes it fills, none shared with another group.
TEST(AbilitazioniTestata, IGruppiDiUnIndirizzoCodificato) {
    EXPECT_TRUE(AbilitazioniTestata::Gruppo(GruppoTestata::Cliente).contains(CampoTestata::RagSocCliVista));
    EXPECT_TRUE(AbilitazioniTestata::Gruppo(GruppoTestata::Destinazione).contains(CampoTestata::StatoSpedVista));
    EXPECT_TRUE(AbilitazioniTestata::Gruppo(GruppoTestata::Vettore).contains(CampoTestata::PrVettVista));
    EXPECT_EQ(AbilitazioniTestata::Gruppo(GruppoTestata::Resa), QList<int>{CampoTestata::DescResaVista});
    EXPECT_EQ(AbilitazioniTestata::Gruppo(GruppoTestata::Trasporto), QList<int>{CampoTestata::DescTrasportoVista});
    QList<int> tutti;
    for (GruppoTestata g : {GruppoTestata::Cliente, GruppoTestata::Destinazione, GruppoTestata::Vettore,
                            GruppoTestata::Resa, GruppoTestata::Trasporto})
        for (int i : AbilitazioniTestata::Gruppo(g)) {
            EXPECT_FALSE(tutti.contains(i)) << i;
            tutti << i;
        }
}

} // namespace
