// The decoders of the header's code boxes without the header window: every decoder of the tables on the demo
// company on both engines, through a stand-in of the window's boxes and labels.
#include "DecodificheTestata.h"

#include <QLabel>
#include <QLineEdit>
#include <QMap>

#include "CodiciInesistenti.h"
#include "ControlliTestata.h"
#include "ProgrammaDiProva.h"

namespace {

using quote_header::DecodificheTestata;
using quote_header::GruppoTestata;
namespace CampoTestata = quote_header::CampoTestata;
namespace EtichettaTestata = quote_header::EtichettaTestata;

// The header window's boxes and labels as the decoders reach them, each made on first use.
class FinestraFinta : public quote_header::FinestraDecodifiche {
public:
    QLineEdit* CasellaDecodifica(int indice) const override {
        QLineEdit*& box = m_caselle[indice];
        if (!box)
            box = new QLineEdit(&m_radice);
        return box;
    }
    QLabel* EtichettaDecodifica(int indice) const override {
        QLabel*& etichetta = m_etichette[indice];
        if (!etichetta)
            etichetta = new QLabel(&m_radice);
        return etichetta;
    }
    util::CodiciInesistenti& Inesistenti() override { return codici; }
    void ApriGruppo(GruppoTestata gruppo, bool aperto) override { gruppi.append({gruppo, aperto}); }
    void FuocoSu(int indice) override { fuoco = indice; }
    QString ProvvigioneCliente(bool secondo) const override { return secondo ? provvCliente2 : provvCliente1; }

    QString Testo(int indice) const { return CasellaDecodifica(indice)->text(); }
    void Scrivi(int indice, const QString& testo) { CasellaDecodifica(indice)->setText(testo); }

    util::CodiciInesistenti codici;
    QList<std::pair<GruppoTestata, bool>> gruppi;
    int fuoco = -1;
    QString provvCliente1, provvCliente2;

private:
    mutable QWidget m_radice;
    mutable QMap<int, QLineEdit*> m_caselle;
    mutable QMap<int, QLabel*> m_etichette;
};

class DecodificheDemo : public ProvaDittaDemo {
protected:
    void SetUp() override {
        ProvaDittaDemo::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        finestra.Scrivi(CampoTestata::Intestatario, QStringLiteral("06-01-0001"));
    }
    // Where a code's description goes: a label, or the first visible box of a coded address.
    QString Descrizione(int indice, bool suEtichetta) const {
        return suEtichetta ? finestra.EtichettaDecodifica(indice)->text() : finestra.Testo(indice);
    }

    FinestraFinta finestra;
    DecodificheTestata decodifiche{finestra};
};

// Each box of the tables decodes a code of the demo company into its description, remembers a code not found
// until it is mended or cleared, and takes a blank code as valid.
TEST_P(DecodificheDemo, OgniCodiceDelleTabelle) {
    const struct {
        int indice;
        const char* codice;
        bool suEtichetta;
        int descrizione;
        const char* atteso;
        const char* inesistente;
    } casi[] = {
        {CampoTestata::Pagamento, "RD", true, EtichettaTestata::DescPagamento, "Rimessa diretta", "** INESISTENTE **"},
        {CampoTestata::Banca, "BI01", true, EtichettaTestata::DescBanca, "Banca Intesa - Filiale di Milano Centro",
         "** INESISTENTE **"},
        {CampoTestata::Iva, "10", true, EtichettaTestata::DescIva, "Imponibile con aliquota ridotta 10%",
         "** INESISTENTE **"},
        {CampoTestata::MagazzProv, "01", true, EtichettaTestata::DescMagazzProv, "Magazzino centrale di Milano",
         "** INESISTENTE **"},
        {CampoTestata::Agente1, "A01", true, EtichettaTestata::DescAgente1, "Marco Galli", "** INESISTENTE **"},
        {CampoTestata::Agente2, "A02", true, EtichettaTestata::DescAgente2, "Laura Ferri", "** INESISTENTE **"},
        {CampoTestata::Lingua, "EN", true, EtichettaTestata::DescLingua, "Inglese", "** INESISTENTE **"},
        {CampoTestata::Contratto, "CQ-2024-01", true, EtichettaTestata::DescContratto,
         "Convenzione arredi uffici comunali", "** INESISTENTE **"},
        // the name box of a delivery address ends with the address's own name column
        {CampoTestata::IndSped, "D01", false, CampoTestata::RagSocSpedVista, "Rossi Arredamenti S.r.l. - Deposito", ""},
        {CampoTestata::Vettore, "V01", false, CampoTestata::RagSocVettVista, "Trasporti Lombardi S.r.l.",
         "** INESISTENTE **"},
        {CampoTestata::Resa, "FF", false, CampoTestata::DescResaVista, "Franco fabbrica", "** INESISTENTE **"},
        {CampoTestata::Trasporto, "DES", false, CampoTestata::DescTrasportoVista, "A mezzo destinatario",
         "** INESISTENTE **"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.indice);
        finestra.Scrivi(c.indice, QString::fromUtf8(c.codice));
        EXPECT_TRUE(decodifiche.Decodifica(c.indice, false));
        EXPECT_EQ(Descrizione(c.descrizione, c.suEtichetta), QString::fromUtf8(c.atteso));
        EXPECT_FALSE(finestra.codici.Ricordato(c.indice));

        finestra.Scrivi(c.indice, QStringLiteral("ZZ9"));
        decodifiche.Decodifica(c.indice, false);
        EXPECT_EQ(Descrizione(c.descrizione, c.suEtichetta), QString::fromUtf8(c.inesistente));
        EXPECT_TRUE(finestra.codici.Ricordato(c.indice));

        finestra.Scrivi(c.indice, QString());
        decodifiche.Decodifica(c.indice, false);
        EXPECT_FALSE(finestra.codici.Ricordato(c.indice));
    }
    // the boxes whose decoding is the window's own are left to it
    for (int indice : {CampoTestata::DataRif, CampoTestata::FattDocumento, CampoTestata::Listino,
                       CampoTestata::Intestatario, CampoTestata::PdcDicIntenti, CampoTestata::Moneta}) {
        SCOPED_TRACE(indice);
        EXPECT_FALSE(decodifiche.Decodifica(indice, true));
    }
}

// A changed code takes its columns into their boxes; decoded again unchanged, it leaves them as typed.
TEST_P(DecodificheDemo, LeColonneSoloSeIlCodiceCambia) {
    Inserisci("Pagamenti", {{"Pagamento", "RD2"},
                            {"Descrizione", "Rimessa diretta sconto 2%"},
                            {"PagTipo", "RD"},
                            {"Sconto", "2+1"},
                            {"NumScad", 1}});
    finestra.Scrivi(CampoTestata::Pagamento, QStringLiteral("RD2"));
    finestra.Scrivi(CampoTestata::ScontoPag, QStringLiteral("5"));
    decodifiche.Decodifica(CampoTestata::Pagamento, false);
    EXPECT_EQ(finestra.Testo(CampoTestata::ScontoPag), "5");
    decodifiche.Decodifica(CampoTestata::Pagamento, true);
    EXPECT_EQ(finestra.Testo(CampoTestata::ScontoPag), "2+1");
    // a payment without a discount clears it
    finestra.Scrivi(CampoTestata::Pagamento, QStringLiteral("RD"));
    decodifiche.Decodifica(CampoTestata::Pagamento, true);
    EXPECT_EQ(finestra.Testo(CampoTestata::ScontoPag), "");
}

// Each agent takes the commission its own kind names: the second agent the customer's second commission.
TEST_P(DecodificheDemo, OgniAgenteLaSuaProvvigione) {
    finestra.provvCliente1 = QStringLiteral("7,5");
    finestra.provvCliente2 = QStringLiteral("6");
    const struct {
        int agente, tipo, provv, etichetta;
        const char *tipoProvv, *codice, *atteso, *propria;
    } casi[] = {
        {CampoTestata::Agente1, CampoTestata::TipoProvv, CampoTestata::PercProvv1, EtichettaTestata::ProvvAgente1, "C",
         "A01", "7,5", "5"},
        {CampoTestata::Agente2, CampoTestata::TipoProvv2, CampoTestata::PercProvv2, EtichettaTestata::ProvvAgente2, "C",
         "A01", "6", "5"},
        {CampoTestata::Agente2, CampoTestata::TipoProvv2, CampoTestata::PercProvv2, EtichettaTestata::ProvvAgente2, "G",
         "A02", "3,5", "3,5"},
        {CampoTestata::Agente2, CampoTestata::TipoProvv2, CampoTestata::PercProvv2, EtichettaTestata::ProvvAgente2, "N",
         "A02", "", "3,5"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.agente) + c.tipoProvv);
        finestra.Scrivi(c.provv, QStringLiteral("99"));
        finestra.Scrivi(c.tipo, QString::fromLatin1(c.tipoProvv));
        finestra.Scrivi(c.agente, QString::fromLatin1(c.codice));
        decodifiche.Decodifica(c.agente, true);
        EXPECT_EQ(finestra.Testo(c.provv), QString::fromLatin1(c.atteso));
        EXPECT_EQ(finestra.EtichettaDecodifica(c.etichetta)->text(), QString::fromLatin1(c.propria));
    }
}

// A coded address closes its group; a cleared one opens it with the free text and, when asked, the focus.
TEST_P(DecodificheDemo, UnIndirizzoCodificatoChiudeIlSuoGruppo) {
    finestra.Scrivi(CampoTestata::RagSocSped, QStringLiteral("Ditta libera"));
    finestra.Scrivi(CampoTestata::IndSped, QStringLiteral("D01"));
    decodifiche.Decodifica(CampoTestata::IndSped, true, true);
    EXPECT_EQ(finestra.Testo(CampoTestata::LocalitaSpedVista), "Sesto San Giovanni");
    EXPECT_EQ(finestra.Testo(CampoTestata::RagSocSped), "");
    EXPECT_EQ(finestra.fuoco, -1);

    finestra.Scrivi(CampoTestata::RagSocSped, QStringLiteral("Ditta libera"));
    finestra.Scrivi(CampoTestata::IndSped, QString());
    decodifiche.Decodifica(CampoTestata::IndSped, false, true);
    EXPECT_EQ(finestra.Testo(CampoTestata::RagSocSpedVista), "Rossi Arredamenti S.r.l. - Deposito"); // only shown
    EXPECT_EQ(finestra.fuoco, -1);
    decodifiche.Decodifica(CampoTestata::IndSped, true, true);
    EXPECT_EQ(finestra.Testo(CampoTestata::RagSocSpedVista), "Ditta libera");
    EXPECT_EQ(finestra.fuoco, CampoTestata::RagSocSpedVista);
    const QList<std::pair<GruppoTestata, bool>> gruppi{
        {GruppoTestata::Destinazione, false}, {GruppoTestata::Destinazione, true}, {GruppoTestata::Destinazione, true}};
    EXPECT_EQ(finestra.gruppi, gruppi);
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(DecodificheDemo);

} // namespace
