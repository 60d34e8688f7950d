// The header window's keys, page-state captions and pages' first boxes, as data.
#include "ComandiTestata.h"

#include <gtest/gtest.h>

#include "ControlliTestata.h"

namespace {

using namespace quote_header;

// Alt+E and F10 open the rows (F10 then goes no further), Alt+X the expenses; the same letters without Alt, or
// with another modifier, name no command.
TEST(ComandiTestata, ITastiDeiComandi) {
    const struct {
        int codice, shift;
        const char* parola;
        bool consuma;
    } casi[] = {{'E', 4, "Dettaglio", false}, {'X', 4, "Spese", false}, {121, 0, "Dettaglio", true},
                {'E', 0, "", false},          {'X', 2, "", false},      {121, 1, "", false},
                {120, 0, "", false}};
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.codice) + "/" + std::to_string(c.shift));
        const ComandoTasto comando = ComandoDelTasto(c.codice, c.shift);
        EXPECT_EQ(comando.parola, QString::fromLatin1(c.parola));
        EXPECT_EQ(comando.consuma, c.consuma);
    }
}

TEST(ComandiTestata, LaDescrizioneDelloStato) {
    const std::pair<int, const char*> casi[] = {{0, "Ricerca"},      {1, "Variazione"}, {2, "Inserimento"},
                                                {3, "Duplicazione"}, {4, "Ricerca"},    {-1, "Ricerca"}};
    for (const auto& [stato, testo] : casi)
        EXPECT_EQ(DescrizioneStatoPagina(stato), QString::fromLatin1(testo)) << stato;
}

// The first page goes to the price list, or to the payment while the list is locked; the documents' page and any
// other have no box of their own.
TEST(ComandiTestata, IlPrimoCampoDiOgniPagina) {
    const struct {
        int pagina;
        bool listino;
        int campo;
    } casi[] = {{0, true, CampoTestata::Listino},
                {0, false, CampoTestata::Pagamento},
                {1, true, CampoTestata::Moneta},
                {2, false, CampoTestata::StampoNota},
                {3, true, CampoTestata::IndSped},
                {4, true, CampoTestata::NotaClientePrima},
                {5, true, -1},
                {-1, true, -1}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.pagina);
        EXPECT_EQ(PrimoCampoDellaPagina(c.pagina, c.listino), c.campo);
    }
}

} // namespace
