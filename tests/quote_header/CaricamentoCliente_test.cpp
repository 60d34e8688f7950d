// The header's customer loaded without the header window, on the demo company on both engines: what is kept of
// each customer and what the quote takes from it, in the window's order; a code not found, a closed account, a
// quote left without a customer and a customer only shown.
#include "CaricamentoCliente.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

#include "ClienteDiProva.h"
#include "ControlliTestata.h"
#include "LegameTestata.h"
#include "ProgrammaDiProva.h"
#include "TestataPreventivo.h"

namespace {

using quote_header::ClienteRicordato;
using quote_header::TestataPreventivo;
namespace CampoTestata = quote_header::CampoTestata;
namespace CasellaTestata = quote_header::CasellaTestata;
namespace EtichettaTestata = quote_header::EtichettaTestata;

class CaricamentoClienteDemo : public ProvaDittaDemo {
protected:
    void SetUp() override {
        ProvaDittaDemo::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        primo.menu.ImpostaParametro("Mag.ListinoPrincipale", "02");
        dbProva->Esegui("UPDATE PianoConti SET Provv2 = 1.5 WHERE Gruppo = '06' AND Mastro = '01'");
        // a customer with every attribute the header keeps
        dbProva->Esegui(
            "UPDATE PianoConti SET RagOrd = 'S', Provv1 = 5, Provv2 = 2.5, Pagamento2 = 'RD', Spesa = 'INC', "
            "CassaPrev = 'S', GruppoContr = '40', MastroContr = '01', ContoContr = '0001', DicIntenti = 'DI' "
            "WHERE Gruppo = '06' AND Mastro = '01' AND Conto = '0002'");
        // the quote is priced from the price lists: the customer's list applies
        f.qualeImporto = QStringLiteral("L");
    }
    // The customer's code typed (or cleared) and the box left.
    void Cliente(const QString& codice, bool modifica = true) {
        f.passi.clear();
        Scrivi(CampoTestata::Intestatario, codice);
        f.caricamento.MostraCliente(modifica, false);
    }
    QString Testo(int indice) const { return f.ui.txt(indice)->text(); }
    void Scrivi(int indice, const QString& testo) { f.ui.txt(indice)->setText(testo); }
    QLabel* Etichetta(int indice) const { return f.ui.lab.value(indice); }
    const ClienteRicordato& Ricordato() const { return f.caricamento.Ricordato(); }
    // The quote as its boxes hold it.
    TestataPreventivo Testata() const { return quote_header::LeggiTestata(f.finestra); }

    ClienteDiProva f;
};

// The window's own steps a typed customer sets off, after its boxes are closed and the payment, the other codes
// and the rest are written in turn: the price list shown when it changed, then the flags.
const QStringList kPassiCliente{"MostraListino", "AggNonText"};

// Each customer of the demo company: what the header keeps of it, what it shows and what the quote takes.
TEST_P(CaricamentoClienteDemo, CioCheSiRicordaDiOgniCliente) {
    const struct {
        const char *conto, *nome, *listino, *pagamento, *pagamento2, *categoria, *ragOrd, *provv2, *spesa, *conto1;
        bool cassa;
    } casi[] = {
        {"06-01-0001", "Rossi Arredamenti S.r.l.", "01", "RB3060", "", "DIR", "N", "1,5", "", "", false},
        {"06-01-0002", "Bianchi & Figli S.n.c.", "02", "BB30", "RD", "RIV", "S", "2,5", "INC", "40010001", true},
        {"06-01-0003", "Ferramenta Esposito di Esposito Gennaro", "01", "RD", "", "DIR", "N", "1,5", "", "", false},
        {"06-01-0005", "Verdi Costruzioni S.p.A.", "02", "RB3060", "", "RIV", "N", "1,5", "", "", false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.conto);
        Cliente(QString::fromLatin1(c.conto));
        EXPECT_EQ(Testo(CampoTestata::RagSocCliVista), QString::fromUtf8(c.nome));
        EXPECT_EQ(Ricordato().msListinoCli, c.listino);
        EXPECT_EQ(Ricordato().msPagamentoCli, c.pagamento);
        EXPECT_EQ(Ricordato().msPagamento2Cli, c.pagamento2);
        EXPECT_EQ(Ricordato().msCategoria, c.categoria);
        EXPECT_EQ(Ricordato().msRagOrd, c.ragOrd);
        EXPECT_EQ(Ricordato().msProvv2Cli, c.provv2);
        EXPECT_EQ(Ricordato().msSpesa, c.spesa);
        EXPECT_EQ(Ricordato().msGruppoMer + Ricordato().msMastroMer + Ricordato().msContoMer, c.conto1);
        EXPECT_EQ(Ricordato().mbCassaPrevCli, c.cassa);
        // the quote takes the customer's payment (the document type has no rule), its price list and its order
        // grouping
        EXPECT_EQ(Testata().pagamento, c.pagamento);
        EXPECT_EQ(Testo(CampoTestata::Listino), c.listino);
        EXPECT_EQ(Testo(CampoTestata::RagOrd), c.ragOrd);
        EXPECT_EQ(Etichetta(EtichettaTestata::Fido)->text(), "20.000,00");
        EXPECT_EQ(f.ui.che.value(CasellaTestata::AddebitoBolli)->checkState(), Qt::Checked);
        EXPECT_TRUE(Etichetta(EtichettaTestata::ContoChiuso)->isHidden());
        EXPECT_FALSE(f.inesistenti.Ricordato(CampoTestata::Intestatario));
        EXPECT_FALSE(f.ClienteAperto());
        EXPECT_EQ(f.passi, kPassiCliente);
    }
    EXPECT_EQ(Ricordato().msDicIntentiCli, "");
    Cliente(QStringLiteral("06-01-0002"));
    EXPECT_EQ(Ricordato().msDicIntentiCli, "DI");
    EXPECT_EQ(Ricordato().msProvv1Cli, "5");
}

// A code not found marks the box and keeps what was remembered of the customer before; nothing of the quote is
// written. A closed account shows "Chiuso", and the next customer hides it again.
TEST_P(CaricamentoClienteDemo, ContoInesistenteEContoChiuso) {
    dbProva->Esegui("UPDATE PianoConti SET DataChiu = '2024-03-31' WHERE Conto = '0004'");
    Cliente(QStringLiteral("06-01-0004"));
    QLabel* chiuso = Etichetta(EtichettaTestata::ContoChiuso);
    EXPECT_FALSE(chiuso->isHidden());
    EXPECT_EQ(Ricordato().msPagamentoCli, "BB30");
    const TestataPreventivo scritta = Testata();

    Cliente(QStringLiteral("06-01-0099"));
    EXPECT_EQ(Testo(CampoTestata::RagSocCliVista), "** INESISTENTE **");
    EXPECT_TRUE(f.inesistenti.Ricordato(CampoTestata::Intestatario));
    EXPECT_EQ(Ricordato().msPagamentoCli, "BB30");
    EXPECT_EQ(Ricordato().msListinoCli, "01");
    EXPECT_EQ(Testata().pagamento, scritta.pagamento);
    EXPECT_EQ(Testata().listino, scritta.listino);
    EXPECT_FALSE(f.ClienteAperto());
    EXPECT_TRUE(f.passi.isEmpty());
    EXPECT_FALSE(chiuso->isHidden());

    Cliente(QStringLiteral("06-01-0001"));
    EXPECT_FALSE(f.inesistenti.Ricordato(CampoTestata::Intestatario));
    EXPECT_TRUE(chiuso->isHidden());
}

// A quote left without a customer: the typed name shows again and nothing of the last customer stays but the
// main price list; while searching, only the typed name shows.
TEST_P(CaricamentoClienteDemo, SenzaClienteNonRestaNulla) {
    Cliente(QStringLiteral("06-01-0002"));
    Scrivi(CampoTestata::RagSocCli, QStringLiteral("Cliente occasionale"));
    Cliente(QString());
    EXPECT_EQ(Testo(CampoTestata::RagSocCliVista), "Cliente occasionale");
    EXPECT_EQ(Ricordato().msListinoCli, "02");
    EXPECT_EQ(Ricordato().msRagOrd, "N");
    for (const QString& valore :
         {Ricordato().msPagamentoCli, Ricordato().msPagamento2Cli, Ricordato().msSpesa, Ricordato().msProvv1Cli,
          Ricordato().msProvv2Cli, Ricordato().msGruppoMer, Ricordato().msCategoria, Ricordato().msDicIntentiCli})
        EXPECT_TRUE(valore.isEmpty()) << valore.toStdString();
    EXPECT_FALSE(Ricordato().mbCassaPrevCli);
    EXPECT_TRUE(Etichetta(EtichettaTestata::Fido)->text().isEmpty());
    EXPECT_TRUE(Testata().pagamento.isEmpty());
    EXPECT_EQ(Testo(CampoTestata::RagOrd), "N");
    EXPECT_TRUE(f.ClienteAperto());
    EXPECT_EQ(f.passi, QStringList{"AggNonText"});

    Cliente(QStringLiteral("06-01-0002"));
    f.pagina.Riapri(); // a new page controller starts in its search state
    ASSERT_TRUE(f.pagina.InRicerca());
    Scrivi(CampoTestata::RagSocCli, QStringLiteral("Ricerca per nome"));
    Cliente(QString());
    EXPECT_EQ(Testo(CampoTestata::RagSocCliVista), "Ricerca per nome");
    EXPECT_EQ(Ricordato().msSpesa, "INC");
    EXPECT_TRUE(f.ClienteAperto());
    EXPECT_TRUE(f.passi.isEmpty());
}

// A customer's code left unchanged shows its identity and its payments and counter-account, but takes nothing
// into the quote and keeps the rest of what was remembered.
TEST_P(CaricamentoClienteDemo, UnClienteSoloMostrato) {
    Cliente(QStringLiteral("06-01-0002"));
    Cliente(QStringLiteral("06-01-0001"), false);
    EXPECT_EQ(Testo(CampoTestata::RagSocCliVista), "Rossi Arredamenti S.r.l.");
    EXPECT_EQ(Ricordato().msPagamentoCli, "RB3060");
    EXPECT_EQ(Ricordato().msPagamento2Cli, "");
    EXPECT_EQ(Ricordato().msGruppoMer, "");
    EXPECT_EQ(Ricordato().msSpesa, "INC");
    EXPECT_EQ(Ricordato().msListinoCli, "02");
    EXPECT_EQ(Testata().pagamento, "BB30");
    EXPECT_FALSE(f.ClienteAperto());
    EXPECT_TRUE(f.passi.isEmpty());
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(CaricamentoClienteDemo);

} // namespace
