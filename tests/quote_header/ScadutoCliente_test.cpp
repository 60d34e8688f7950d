// The unpaid instalments due on or before a quote's date, without a window: which instalments count, the days
// from the earliest one and the balance for a customer and for a supplier.
#include "ScadutoCliente.h"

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

QUOTIX_SU_ENTRAMBI_I_MOTORI(ScadutoDelCliente);

} // namespace
