// The unpaid instalments due on or before a quote's date, without a window: which instalments count, the days
// from the earliest one and the balance for a customer and for a supplier.
#include "ScadutoCliente.h"

#include <functional>

#include "DittaDemoServizi.h"

namespace {

using quote_header::LeggiScadutoCliente;
using quote_header::ScadutoCliente;

class ScadutoDelCliente : public ProvaDittaDemoServizi {
protected:
    void SetUp() override {
        ProvaDittaDemoServizi::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dbProva->Esegui("DELETE FROM Scadenze");
    }
    void Rata(const char* conto, const char* tipo, const QDate& scadenza, const char* entrataUscita, double euro,
              const QVariant& numRegPag = QVariant(), const QVariant& dataRegPag = QVariant()) {
        Inserisci(QStringLiteral("Scadenze"), {{"GruppoScad", "06"},
                                               {"MastroScad", "01"},
                                               {"ContoScad", conto},
                                               {"Tipo", tipo},
                                               {"DataScad", scadenza},
                                               {"NumRegPag", numRegPag},
                                               {"DataRegPag", dataRegPag},
                                               {"EntrataUscita", entrataUscita},
                                               {"ImportoScadLire", euro * 1936.27},
                                               {"ImportoScadEuro", euro}});
    }
    const QDate data{2024, 5, 20};
};

// Only the instalments of that account and kind, due by the date and neither paid nor registered as paid; the
// days run from the earliest of them.
TEST_P(ScadutoDelCliente, SoloLeRateNonPagateGiaScadute) {
    Rata("0001", "3", QDate(2024, 4, 20), "E", 100);
    Rata("0001", "3", QDate(2024, 5, 10), "E", 50);
    Rata("0001", "3", QDate(2024, 5, 10), "U", 30);
    Rata("0001", "3", QDate(2024, 5, 20), "E", 7);                          // due on the date itself
    Rata("0001", "3", QDate(2024, 5, 21), "E", 1000);                       // not yet due
    Rata("0001", "3", QDate(2024, 1, 10), "E", 1000, 12);                   // paid
    Rata("0001", "3", QDate(2024, 1, 10), "E", 1000, 0, QDate(2024, 2, 1)); // payment date registered
    Rata("0001", "2", QDate(2024, 1, 10), "E", 1000);                       // the account as a supplier
    Rata("0002", "3", QDate(2024, 1, 10), "E", 1000);                       // another customer
    const ScadutoCliente s = LeggiScadutoCliente(QStringLiteral(" 06-01-0001 "), QStringLiteral("3"), data);
    EXPECT_EQ(s.quante, 4);
    EXPECT_EQ(s.giorni, 30);
    EXPECT_DOUBLE_EQ(s.euro, 127);
    EXPECT_NEAR(s.lire, 127 * 1936.27, 0.01);
}

// A customer owes what came in less what went out; to a supplier it is the other way round. Nothing due: nothing.
TEST_P(ScadutoDelCliente, SaldoPerClienteEFornitore) {
    for (const char* tipo : {"3", "2"}) {
        Rata("0001", tipo, QDate(2024, 5, 1), "E", 80);
        Rata("0001", tipo, QDate(2024, 5, 2), "U", 200);
    }
    EXPECT_DOUBLE_EQ(LeggiScadutoCliente(QStringLiteral("06-01-0001"), QStringLiteral("3"), data).euro, -120);
    EXPECT_DOUBLE_EQ(LeggiScadutoCliente(QStringLiteral("06-01-0001"), QStringLiteral("2"), data).euro, 120);
    const ScadutoCliente nessuna = LeggiScadutoCliente(QStringLiteral("06-01-0003"), QStringLiteral("3"), data);
    EXPECT_EQ(nessuna.quante, 0);
    EXPECT_EQ(nessuna.giorni, 0);
    EXPECT_DOUBLE_EQ(nessuna.euro, 0);
}

// A quote of customer 06-01-0001 with a document type, dated `data`, as its header holds it.
quote_header::TestataPreventivo Preventivo(const QDate& data) {
    quote_header::TestataPreventivo t;
    t.intestatario = QStringLiteral("06-01-0001");
    t.tipoConto = QStringLiteral("3");
    t.fattDocumento = QStringLiteral("PRV");
    t.data = data;
    return t;
}

// The header looks at the instalments again only for a quote with a customer, and a new one when only new quotes
// show them.
TEST(ScadutoDaCercare, SoloConUnClienteESeRichiestoSoloDaNuovo) {
    const quote_header::TestataPreventivo conCliente = Preventivo(QDate(2024, 5, 20));
    quote_header::TestataPreventivo senzaCliente = conCliente;
    senzaCliente.intestatario = QStringLiteral("--");
    const struct {
        const quote_header::TestataPreventivo& testata;
        bool soloNuovo, nuovo, cerca;
    } casi[] = {
        {conCliente, false, false, true},    {conCliente, true, true, true},    {conCliente, true, false, false},
        {senzaCliente, false, false, false}, {senzaCliente, true, true, false},
    };
    for (const auto& c : casi)
        EXPECT_EQ(quote_header::ScadutoDaCercare(c.testata, c.soloNuovo, c.nuovo), c.cerca)
            << c.testata.intestatario.toStdString() << " " << c.soloNuovo << c.nuovo;
}

// The figures show from one day overdue; the warning only for a new quote, past the document type's threshold.
TEST_P(ScadutoDelCliente, CioCheLaTestataMostra) {
    Rata("0001", "3", QDate(2024, 4, 20), "E", 1234.5);
    const struct {
        bool soloNuovo;
        long soglia;
        bool avviso;
    } casi[] = {{true, 10, true}, {true, 29, true}, {true, 30, false}, {true, 0, false}, {false, 10, false}};
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.soglia) + (c.soloNuovo ? " solo nuovo" : ""));
        const quote_header::ScadutoDaMostrare s =
            quote_header::ScadutoDellaTestata(Preventivo(data), c.soloNuovo, c.soglia);
        EXPECT_EQ(s.avviso, c.avviso);
        EXPECT_EQ(s.giorni, "30");
        EXPECT_EQ(s.numero, "1");
        EXPECT_EQ(s.euro, "1.234,50");
        EXPECT_EQ(s.lire, "2.390.325,32");
    }
}

// Nothing shows of a quote that is not a customer's or supplier's, lacks its document type or date, has one of them
// in error, or whose instalments are due on its date itself.
TEST_P(ScadutoDelCliente, NienteDaMostrare) {
    Rata("0001", "3", QDate(2024, 4, 20), "E", 100);
    const auto nessuno = [](const quote_header::TestataPreventivo& t) {
        const quote_header::ScadutoDaMostrare s = quote_header::ScadutoDellaTestata(t, true, 1);
        return !s.avviso && s.giorni.isEmpty() && s.numero.isEmpty() && s.lire.isEmpty() && s.euro.isEmpty();
    };
    using Campo = quote_header::CampoTestataPreventivo;
    const std::function<void(quote_header::TestataPreventivo&)> cambi[] = {
        [](auto& t) { t.tipoConto = QStringLiteral("1"); },
        [](auto& t) { t.fattDocumento.clear(); },
        [](auto& t) { t.data = QDate(); },
        [](auto& t) { t.validita.Segna(Campo::DataRif); },
        [](auto& t) { t.validita.Segna(Campo::Intestatario); },
        [](auto& t) { t.validita.Segna(Campo::FattDocumento); },
        [](auto& t) { t.data = QDate(2024, 4, 20); },
    };
    ASSERT_FALSE(nessuno(Preventivo(data)));
    int i = 0;
    for (const auto& cambia : cambi) {
        SCOPED_TRACE(i++);
        quote_header::TestataPreventivo t = Preventivo(data);
        cambia(t);
        EXPECT_TRUE(nessuno(t));
    }
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(ScadutoDelCliente);

} // namespace
