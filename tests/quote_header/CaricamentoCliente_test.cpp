// The header's customer loaded without the header window, on the demo company on both engines: what is kept of
// each customer and what the quote takes from it, in the window's order; a code not found, a closed account, a
// quote left without a customer and a customer only shown.
#include "CaricamentoCliente.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QStringList>

#include "CodiciInesistenti.h"
#include "ControlliTestata.h"
#include "ImpostazioniTestata.h"
#include "ProgrammaDiProva.h"
#include "TestataPreventivo.h"

namespace {

using quote_header::CaricamentoCliente;
using quote_header::ClienteRicordato;
using quote_header::DecodificheTestata;
using quote_header::GruppoTestata;
using quote_header::TestataPreventivo;
namespace CampoTestata = quote_header::CampoTestata;
namespace CasellaTestata = quote_header::CasellaTestata;
namespace EtichettaTestata = quote_header::EtichettaTestata;

// The header window's controls as the loading reaches them, each made on first use, and the window's own steps
// written down in the order they are asked for.
class FinestraFinta : public quote_header::FinestraCliente {
public:
    QLineEdit* CasellaDecodifica(int indice) const override { return Fatto(m_caselle, indice); }
    QLabel* EtichettaDecodifica(int indice) const override { return Fatto(m_etichette, indice); }
    QCheckBox* CasellaSpunta(int indice) const override { return Fatto(m_spunte, indice); }
    QLabel* AvvisoNoteCliente() const override { return &m_avviso; }
    util::CodiciInesistenti& Inesistenti() override { return codici; }
    void ApriGruppo(GruppoTestata, bool) override {}
    void FuocoSu(int) override {}
    QString ProvvigioneCliente(bool secondo) const override {
        return secondo ? caricamento.Ricordato().msProvv2Cli : caricamento.Ricordato().msProvv1Cli;
    }
    bool InRicerca() override { return ricerca; }
    void AbilCliente(bool pbAbil) override { passi << QStringLiteral("AbilCliente %1").arg(pbAbil); }
    TestataPreventivo TestataDaiCampi() const override { return testata; }
    void CampiDaTestata(const TestataPreventivo& nuova, const TestataPreventivo&) override {
        testata = nuova;
        passi << QStringLiteral("CampiDaTestata");
    }
    DecodificheTestata& Decodifiche() override { return decodifiche; }
    const quote_header::ImpostazioniTestata& impostazioni() const override { return imp; }
    QString PagamentoDocumento() const override { return QString(); }
    QString QualeListino() const override { return caricamento.Ricordato().msListinoCli; }
    void MostraListino(bool) override { passi << QStringLiteral("MostraListino"); }
    void AggNonText() override { passi << QStringLiteral("AggNonText"); }
    void MostraScad(bool) override { passi << QStringLiteral("MostraScad"); }
    void MostraPdcDicIntenti(bool, bool) override { passi << QStringLiteral("MostraPdcDicIntenti"); }

    QString Testo(int indice) const { return CasellaDecodifica(indice)->text(); }
    void Scrivi(int indice, const QString& testo) { CasellaDecodifica(indice)->setText(testo); }
    bool Visibile(const QWidget* w) const { return !w->isHidden(); }

    util::CodiciInesistenti codici;
    quote_header::ImpostazioniTestata imp;
    TestataPreventivo testata;
    bool ricerca = false;
    QStringList passi;
    DecodificheTestata decodifiche{*this};
    CaricamentoCliente caricamento{*this};

private:
    template <typename T> T* Fatto(QMap<int, T*>& mappa, int indice) const {
        T*& controllo = mappa[indice];
        if (!controllo)
            controllo = new T(&m_radice);
        return controllo;
    }
    mutable QWidget m_radice;
    mutable QLabel m_avviso{&m_radice};
    mutable QMap<int, QLineEdit*> m_caselle;
    mutable QMap<int, QLabel*> m_etichette;
    mutable QMap<int, QCheckBox*> m_spunte;
};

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
    }
    // The customer's code typed (or cleared) and the box left.
    void Cliente(const QString& codice, bool modifica = true) {
        finestra.passi.clear();
        finestra.Scrivi(CampoTestata::Intestatario, codice);
        finestra.caricamento.MostraCliente(modifica, false);
    }
    const ClienteRicordato& Ricordato() const { return finestra.caricamento.Ricordato(); }

    FinestraFinta finestra;
};

// The steps of the window a typed customer sets off: the customer's boxes closed, the payment, the other codes
// and the rest written in turn, the price list shown when it changed, then the flags and the declaration.
const QStringList kPassiCliente{"AbilCliente 0", "CampiDaTestata", "CampiDaTestata",     "CampiDaTestata",
                                "MostraListino", "AggNonText",     "MostraPdcDicIntenti"};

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
        EXPECT_EQ(finestra.Testo(CampoTestata::RagSocCliVista), QString::fromUtf8(c.nome));
        EXPECT_EQ(Ricordato().msListinoCli, c.listino);
        EXPECT_EQ(Ricordato().msPagamentoCli, c.pagamento);
        EXPECT_EQ(Ricordato().msPagamento2Cli, c.pagamento2);
        EXPECT_EQ(Ricordato().msCategoria, c.categoria);
        EXPECT_EQ(Ricordato().msRagOrd, c.ragOrd);
        EXPECT_EQ(Ricordato().msProvv2Cli, c.provv2);
        EXPECT_EQ(Ricordato().msSpesa, c.spesa);
        EXPECT_EQ(Ricordato().msGruppoMer + Ricordato().msMastroMer + Ricordato().msContoMer, c.conto1);
        EXPECT_EQ(Ricordato().mbCassaPrevCli, c.cassa);
        // the quote takes the customer's payment (the document type has no rule) and its order grouping
        EXPECT_EQ(finestra.testata.pagamento, c.pagamento);
        EXPECT_EQ(finestra.Testo(CampoTestata::RagOrd), c.ragOrd);
        EXPECT_EQ(finestra.EtichettaDecodifica(EtichettaTestata::Fido)->text(), "20.000,00");
        EXPECT_EQ(finestra.CasellaSpunta(CasellaTestata::AddebitoBolli)->checkState(), Qt::Checked);
        EXPECT_FALSE(finestra.Visibile(finestra.EtichettaDecodifica(EtichettaTestata::ContoChiuso)));
        EXPECT_FALSE(finestra.codici.Ricordato(CampoTestata::Intestatario));
        EXPECT_EQ(finestra.passi, kPassiCliente);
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
    QLabel* chiuso = finestra.EtichettaDecodifica(EtichettaTestata::ContoChiuso);
    EXPECT_TRUE(finestra.Visibile(chiuso));
    EXPECT_EQ(Ricordato().msPagamentoCli, "BB30");
    const TestataPreventivo scritta = finestra.testata;

    Cliente(QStringLiteral("06-01-0099"));
    EXPECT_EQ(finestra.Testo(CampoTestata::RagSocCliVista), "** INESISTENTE **");
    EXPECT_TRUE(finestra.codici.Ricordato(CampoTestata::Intestatario));
    EXPECT_EQ(Ricordato().msPagamentoCli, "BB30");
    EXPECT_EQ(Ricordato().msListinoCli, "01");
    EXPECT_EQ(finestra.testata.pagamento, scritta.pagamento);
    EXPECT_EQ(finestra.passi, QStringList{"AbilCliente 0"});
    EXPECT_TRUE(finestra.Visibile(chiuso));

    Cliente(QStringLiteral("06-01-0001"));
    EXPECT_FALSE(finestra.codici.Ricordato(CampoTestata::Intestatario));
    EXPECT_FALSE(finestra.Visibile(chiuso));
}

// A quote left without a customer: the typed name shows again and nothing of the last customer stays but the
// main price list; while searching, only the typed name shows.
TEST_P(CaricamentoClienteDemo, SenzaClienteNonRestaNulla) {
    Cliente(QStringLiteral("06-01-0002"));
    finestra.Scrivi(CampoTestata::RagSocCli, QStringLiteral("Cliente occasionale"));
    Cliente(QString());
    EXPECT_EQ(finestra.Testo(CampoTestata::RagSocCliVista), "Cliente occasionale");
    EXPECT_EQ(Ricordato().msListinoCli, "02");
    EXPECT_EQ(Ricordato().msRagOrd, "N");
    for (const QString& valore :
         {Ricordato().msPagamentoCli, Ricordato().msPagamento2Cli, Ricordato().msSpesa, Ricordato().msProvv1Cli,
          Ricordato().msProvv2Cli, Ricordato().msGruppoMer, Ricordato().msCategoria, Ricordato().msDicIntentiCli})
        EXPECT_TRUE(valore.isEmpty()) << valore.toStdString();
    EXPECT_FALSE(Ricordato().mbCassaPrevCli);
    EXPECT_TRUE(finestra.EtichettaDecodifica(EtichettaTestata::Fido)->text().isEmpty());
    EXPECT_TRUE(finestra.testata.pagamento.isEmpty());
    EXPECT_EQ(finestra.Testo(CampoTestata::RagOrd), "N");
    EXPECT_EQ(finestra.passi,
              (QStringList{"AbilCliente 1", "CampiDaTestata", "CampiDaTestata", "AggNonText", "MostraPdcDicIntenti"}));

    Cliente(QStringLiteral("06-01-0002"));
    finestra.ricerca = true;
    finestra.Scrivi(CampoTestata::RagSocCli, QStringLiteral("Ricerca per nome"));
    Cliente(QString());
    EXPECT_EQ(finestra.Testo(CampoTestata::RagSocCliVista), "Ricerca per nome");
    EXPECT_EQ(Ricordato().msSpesa, "INC");
    EXPECT_EQ(finestra.passi, QStringList{"AbilCliente 1"});
}

// A customer's code left unchanged shows its identity and its payments and counter-account, but takes nothing
// into the quote and keeps the rest of what was remembered.
TEST_P(CaricamentoClienteDemo, UnClienteSoloMostrato) {
    Cliente(QStringLiteral("06-01-0002"));
    Cliente(QStringLiteral("06-01-0001"), false);
    EXPECT_EQ(finestra.Testo(CampoTestata::RagSocCliVista), "Rossi Arredamenti S.r.l.");
    EXPECT_EQ(Ricordato().msPagamentoCli, "RB3060");
    EXPECT_EQ(Ricordato().msPagamento2Cli, "");
    EXPECT_EQ(Ricordato().msGruppoMer, "");
    EXPECT_EQ(Ricordato().msSpesa, "INC");
    EXPECT_EQ(Ricordato().msListinoCli, "02");
    EXPECT_EQ(finestra.testata.pagamento, "BB30");
    EXPECT_EQ(finestra.passi, QStringList{"AbilCliente 0"});
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(CaricamentoClienteDemo);

} // namespace
