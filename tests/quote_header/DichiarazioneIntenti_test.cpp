// The frame of the declaration of intent worked out without a window: the demo customer 06-01-0001 with its
// declaration 1 of 10,000.00 and the invoices made under it.
#include "DichiarazioneIntenti.h"

#include <QDate>

#include "DichIntentiUtilizzo.h"
#include "MessaggiDiProva.h"
#include "DittaDemoServizi.h"

namespace {

using quote_header::DichiarazioneIntenti;
using quote_header::QuadroDicIntenti;
using quote_header::RichiestaDicIntenti;

// The residual by the company's rule: invoices always, delivery notes unless "F", orders unless "F" or "D".
TEST(ResiduoDicIntenti, IDocumentiContatiSecondoLaRegola) {
    const struct {
        const char* regola;
        double residuo;
    } casi[] = {{"", 400}, {"F", 900}, {" d ", 700}, {"f", 900}, {"O", 400}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.regola);
        EXPECT_DOUBLE_EQ(DichiarazioneIntenti::Residuo(1000, 100, 200, 300, QString::fromLatin1(c.regola)), c.residuo);
    }
}

class QuadroDichiarazione : public ProvaDittaDemoServizi {
protected:
    void SetUp() override {
        ProvaDittaDemoServizi::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        Inserisci("FattDocumenti", {{"FattDocumento", "FAT"}, {"Descrizione", "Fattura"}, {"Segno", "+"}});
        Inserisci("PdcDicIntenti", {{"Gruppo", "06"},
                                    {"Mastro", "01"},
                                    {"Conto", "0001"},
                                    {"PdcDicIntenti", 1},
                                    {"Attivo", "S"},
                                    {"Descrizione", "Dichiarazione 2024"},
                                    {"NrDichIntenti", 12},
                                    {"DataDichIntenti", QDate(2024, 1, 10)},
                                    {"ImportoDichIntenti", 10000.0}});
        Fattura(1, 4000);
    }
    void TearDown() override {
        totals::cacheDichIntenti() = totals::CacheDichIntenti();
        ProvaDittaDemoServizi::TearDown();
    }
    void Fattura(int numero, double totale) {
        Inserisci("FatTest", {{"Anno", 2024},
                              {"NumRif", numero},
                              {"DataRif", QDate(2024, 3, 1)},
                              {"GruppoCli", "06"},
                              {"MastroCli", "01"},
                              {"ContoCli", "0001"},
                              {"PdcDicIntenti", 1},
                              {"FattDocumento", "FAT"},
                              {"Moneta", "Euro"},
                              {"PrezziIvati", "N"},
                              {"ScoPagSuDett", "N"},
                              {"TotDocum", totale},
                              {"TotMerce", totale},
                              {"TotIva", 0.0},
                              {"TotImpon", totale}});
    }
    static RichiestaDicIntenti Richiesta(bool cliente, bool codice) {
        RichiestaDicIntenti r;
        r.senzaCliente = !cliente;
        r.senzaCodice = !codice;
        r.intestatario = cliente ? QStringLiteral("06-01-0001") : QString();
        r.numero = codice ? 1 : 0;
        return r;
    }

    util::MessaggiServizio messaggi;
    MessaggiDiProva dialoghi;
};

// Without a customer nothing; with the customer alone its active declaration; with the declaration chosen what
// the invoices used and the residual, red once they pass the declared amount; the quote's own amount counts
// with the orders.
TEST_P(QuadroDichiarazione, IlQuadroSecondoClienteEDichiarazione) {
    QuadroDicIntenti q = DichiarazioneIntenti::Calcola(Richiesta(false, true), messaggi);
    EXPECT_FALSE(q.utilizzi || q.dichiarazione || q.superata);
    EXPECT_TRUE(q.testo.isEmpty());
    EXPECT_DOUBLE_EQ(q.dichiarato, 0);

    q = DichiarazioneIntenti::Calcola(Richiesta(true, false), messaggi);
    EXPECT_TRUE(q.dichiarazione);
    EXPECT_FALSE(q.utilizzi || q.superata);
    EXPECT_DOUBLE_EQ(q.dichiarato, 10000);
    EXPECT_DOUBLE_EQ(q.fatture, 0);
    EXPECT_FALSE(q.testo.isEmpty());

    q = DichiarazioneIntenti::Calcola(Richiesta(true, true), messaggi);
    EXPECT_TRUE(q.dichiarazione && q.utilizzi);
    EXPECT_DOUBLE_EQ(q.fatture, 4000);
    EXPECT_DOUBLE_EQ(q.dichiarato, 10000);
    EXPECT_DOUBLE_EQ(q.residuo, 6000);
    EXPECT_FALSE(q.superata);
    EXPECT_FALSE(q.testo.isEmpty());

    RichiestaDicIntenti conProprio = Richiesta(true, true);
    conProprio.proprio = 500;
    conProprio.calcoloResiduo = QStringLiteral("D");
    q = DichiarazioneIntenti::Calcola(conProprio, messaggi);
    EXPECT_DOUBLE_EQ(q.ordini, 500);
    EXPECT_DOUBLE_EQ(q.residuo, 6000); // the rule "D" leaves the orders out of the residual

    Fattura(2, 7000.55);
    q = DichiarazioneIntenti::Calcola(Richiesta(true, true), messaggi);
    EXPECT_DOUBLE_EQ(q.fatture, 11000.55);
    EXPECT_NEAR(q.residuo, -1000.55, 1e-9);
    EXPECT_TRUE(q.superata);
    EXPECT_TRUE(messaggi.isEmpty());
    EXPECT_TRUE(dialoghi.testi().isEmpty());
}

// A service that fails hands its error back as a message; nothing is shown.
TEST_P(QuadroDichiarazione, UnErroreTornaComeMessaggio) {
    dbProva->Esegui("DROP TABLE FatTest");
    const QuadroDicIntenti q = DichiarazioneIntenti::Calcola(Richiesta(true, true), messaggi);
    EXPECT_FALSE(messaggi.isEmpty());
    EXPECT_DOUBLE_EQ(q.fatture, 0);
    EXPECT_TRUE(dialoghi.testi().isEmpty()) << dialoghi.testi().join('|').toStdString();
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(QuadroDichiarazione);

} // namespace
