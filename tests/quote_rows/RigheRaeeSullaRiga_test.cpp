// A RAEE companion row entered on the row under edit, without a window, on the demo company and both engines: what
// the row holds when the rows controller is asked to write it (its article, the article row's quantity, the base
// list's price whatever the quote's list and the customer give, no discounts and no commissions).
#include <QDate>
#include <gtest/gtest.h>
#include <memory>

#include "ControlliRighe.h"
#include "Globali.h"
#include "LavoroRigaDiProva.h"
#include "DittaDemoServizi.h"
#include "RigaInModifica.h"
#include "RigheRaee.h"
#include "RigheRaeeSullaRiga.h"

namespace {

using quote_rows::CampoRigaPreventivo;
using quote_rows::LavoroRiga;
using quote_rows::RigaInModifica;
using quote_rows::RigaPreventivo;

class DomandeDiProva : public quote_rows::DomandeRiga {
public:
    bool AccettaPromozione(const QString&) override { return false; }
    std::optional<QString> CodiceScelto(CampoRigaPreventivo, const QString&) override { return std::nullopt; }
};

// The companion row's owner stood in for: the quote 2024/1 on list 02 (base list 01) for a customer with a 5 %
// discount, every text typed straight into the row under edit; "Salva" keeps the row as it stands.
class RaeeDiProva : public quote_rows::RaeeSullaRiga {
public:
    explicit RaeeDiProva(RigaInModifica& riga) : RaeeSullaRiga(riga) {
        contesto.osListBase = QStringLiteral("01");
        contesto.osListBaseIvato = QStringLiteral("N");
        contesto.osPrzIvato = QStringLiteral("N");
        contesto.osIntTipo = QStringLiteral("3");
        contesto.osDataRif = QStringLiteral("20/05/2024");
        contesto.osMoneta = QStringLiteral("Euro");
        contesto.osCambio = QStringLiteral("1");
        contesto.osMonOper = QStringLiteral("*");
        contesto.oiNumDecMon = 2;
        contesto.oiNumDecMonGes = 2;
    }
    qint16 Anno() const override { return 2024; }
    qint32 NumRif() const override { return 1; }
    const ContestoDettaglio& Contesto() const override { return contesto; }
    quote_rows::RigaMostrataRaee RigaMostrata() const override { return {}; }
    void Comando(const QString& chiave) override {
        if (chiave == QLatin1String("Salva"))
            salvata = m_riga.Riga();
    }
    quote_rows::PaginaRigheRaee* RigheDelController() override { return nullptr; }
    void SospendiContatore(bool) override {}
    void MostraRighe(qint32) override {}
    void ScollegaRigaMostrata() override {}
    void SelezionaRiga(int) override {}

    ContestoDettaglio contesto;
    std::optional<RigaPreventivo> salvata;

protected:
    LavoroRiga Lavoro() const override {
        return LavoroRigaDiProva({QStringLiteral("02"), QStringLiteral("06-01-0001")});
    }
    void DigitaNellaRiga(CampoRigaPreventivo campo, const QString& testo) override {
        m_riga.Digita(campo, testo, Lavoro(), domande);
    }

private:
    mutable DomandeDiProva domande;
};

class RaeeSullaRigaInModifica : public ProvaDittaDemoServizi {
protected:
    void SetUp() override {
        ProvaDittaDemoServizi::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        // each RAEE article has a price on the quote's list 02 too, and the second one a discount on the base list
        const struct {
            const char* codice;
            double base, delPreventivo;
            const char* sconto;
        } articoli[] = {{"PROVA-ECO", 2.5, 9.0, ""}, {"PROVA-ECO2", 4.0, 7.0, "10"}};
        for (const auto& a : articoli) {
            Inserisci(QStringLiteral("Articoli"), {{"Articolo", a.codice},
                                                   {"Descrizione", a.codice},
                                                   {"ArtUM", "PZ"},
                                                   {"ArtUMVen", "PZ"},
                                                   {"FatConVen", 1.0},
                                                   {"IvaVendite", "22"},
                                                   {"Provvigione", 4.0},
                                                   {"ArtRAEE", ""}});
            for (const auto& [listino, prezzo, sconto] :
                 {std::tuple{"01", a.base, a.sconto}, std::tuple{"02", a.delPreventivo, ""}})
                Inserisci(QStringLiteral("ArtListini"), {{"Articolo", a.codice},
                                                         {"Listino", listino},
                                                         {"Livello1", "~ç~"},
                                                         {"Livello2", "~ç~"},
                                                         {"DataInizio", QDate(2024, 1, 1)},
                                                         {"Prezzo", prezzo},
                                                         {"ScoSomSost", "S"},
                                                         {"Sconto", sconto}});
        }
        // the article row's quantity is typed with the company's quantity decimals
        shell::globali().giNumDecQta = 2;
    }

    RigaInModifica riga;
    RaeeDiProva finestra{riga};
    quote_rows::RigheRaee raee{finestra};
};

// After the article row's save the companion row is typed into the row under edit and handed to the save: the RAEE
// article, the article row's quantity, the base list's price and its total; the customer's and the list's
// discounts and the article's commission are gone from the row.
TEST_P(RaeeSullaRigaInModifica, LaRigaRaeeTieneArticoloQuantitaEPrezzoDiBase) {
    const struct {
        const char* raee;
        double qta;
        double prezzo, totale;
        const char* scontoListino; // what the base list's price came with, remembered for the row's work
    } casi[] = {
        {"PROVA-ECO", 5, 2.5, 12.5, ""},
        {"PROVA-ECO", 1.5, 2.5, 3.75, ""},
        {"PROVA-ECO2", 3, 4.0, 12.0, "10"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.raee) + " x " + std::to_string(c.qta));
        finestra.salvata.reset();
        raee.PrimaDelSalvataggio(false, c.qta);
        raee.RigaNuova(QString::fromLatin1(c.raee), QStringLiteral("PROVA-RAEE"), c.qta, 4);
        raee.CreaRiga();
        ASSERT_TRUE(finestra.salvata);
        const RigaPreventivo& r = *finestra.salvata;
        EXPECT_EQ(r.articolo, QString::fromLatin1(c.raee));
        EXPECT_EQ(r.quantita, c.qta);
        EXPECT_EQ(r.prezzoUnitario, c.prezzo);
        EXPECT_EQ(r.importo, c.totale);
        EXPECT_EQ(r.unitaMisura, QStringLiteral("PZ"));
        for (const QString& sconto :
             {r.sconti.cliente, r.sconti.articolo, r.sconti.quantita, r.sconti.tabella, r.sconti.totale})
            EXPECT_EQ(sconto, QString());
        EXPECT_FALSE(r.provvigione1);
        EXPECT_FALSE(r.provvigione2);
        EXPECT_EQ(r.sconti.percentuale, 0);
        EXPECT_FALSE(r.sconti.conScontoPagamento);
        EXPECT_TRUE(r.validita.Campi().isEmpty());
        EXPECT_EQ(riga.MemoriaSconti().scontoListino, QString::fromLatin1(c.scontoListino));
    }
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(RaeeSullaRigaInModifica);

} // namespace
