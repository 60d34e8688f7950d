// What the header decides before it opens a quote's rows or expenses, without a window: the mode of the child
// window, the customer's zone discount, and the locks and working copy of quote 2024/1 of the demo company.
#include "AperturaDettaglio.h"

#include <QSqlQuery>

#include "BloccoDocumenti.h"
#include "MessaggiDiProva.h"
#include "DittaDemoServizi.h"

namespace {

using quote_header::AperturaDettaglio;
using quote_header::DomandaApertura;

// A processed quote, or a page that may not write, opens its rows and expenses read-only; otherwise they take the
// header's own mode.
TEST(AbilitazioneFigli, SolaLetturaPerIlPreventivoEvasoOLaPaginaInLettura) {
    const struct {
        const char* stato;
        bool paginaScrivibile;
        int attesa;
    } casi[] = {{"", true, 3}, {"P", true, 3}, {"E", true, 0}, {" e ", true, 0}, {"", false, 0}, {"EV", true, 3}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.stato);
        EXPECT_EQ(AperturaDettaglio::Abilitazione(QString::fromLatin1(c.stato), c.paginaScrivibile, 3), c.attesa);
    }
}

class AperturaDelPreventivo : public ProvaDittaDemoServizi {
protected:
    void TearDown() override {
        shell::SbloccaDocumento(nullptr, true);
        ProvaDittaDemoServizi::TearDown();
    }
    AperturaDettaglio Apertura() {
        return AperturaDettaglio({2024, 1}, [this](const DomandaApertura& d) {
            domande << d.testo;
            return 1;
        });
    }
    int Conta(const QString& sql) const {
        QSqlQuery q(dbProva->db());
        return q.exec(sql) && q.next() ? q.value(0).toInt() : -1;
    }

    QStringList domande;
    util::MessaggiServizio messaggi;
    MessaggiDiProva dialoghi;
};

// The zone's discount only when the company discounts by zone and the customer has a zone that exists.
TEST_P(AperturaDelPreventivo, LoScontoDellaZonaSoloSeLaDittaLoUsa) {
    dbProva->Esegui("UPDATE Zona SET Sconto = 3.5, ScontoLire = 12 WHERE Zona = 'NE'");
    const struct {
        const char* scoZona;
        const char* zona;
        double sconto, scontoLire;
    } casi[] = {{"S", "NE", 3.5, 12}, {"s", " NE ", 3.5, 12}, {"N", "NE", 0, 0},
                {"S", "", 0, 0},      {"S", "XX", 0, 0},      {"S", "NO", 0, 0}};
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.scoZona) + "/" + c.zona);
        shell::globali().gsScoZona = QString::fromLatin1(c.scoZona);
        const auto [sconto, scontoLire] = AperturaDettaglio::ScontoZona(QString::fromLatin1(c.zona));
        EXPECT_DOUBLE_EQ(sconto, c.sconto);
        EXPECT_DOUBLE_EQ(scontoLire, c.scontoLire);
    }
}

// With no lock left behind nothing is asked; the working copy holds the quote's rows under its lock; the
// expenses' lock is refused while the quote is held by another user, who is told.
TEST_P(AperturaDelPreventivo, CopiaDiLavoroEBloccoDelleSpese) {
    EXPECT_EQ(Apertura().RecuperaBlocco(messaggi), AperturaDettaglio::Recupero::Nessuno);
    EXPECT_TRUE(domande.isEmpty());
    ASSERT_TRUE(Apertura().ApriCopiaDiLavoro(messaggi));
    EXPECT_TRUE(messaggi.isEmpty());
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM QuotixDettApp WHERE Anno = 2024 AND NumRif = 1"),
              Conta("SELECT COUNT(*) FROM QuotixDett WHERE Anno = 2024 AND NumRif = 1"));
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM LockGest WHERE Anno = 2024 AND NumReg = 1"), 1);
    shell::SbloccaDocumento(nullptr, true);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM LockGest"), 0);

    ASSERT_TRUE(Apertura().BloccaPerSpese());
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM LockGest WHERE Anno = 2024 AND NumReg = 1 AND Stato = 'S'"), 1);
    shell::SbloccaDocumento(nullptr, true);

    Inserisci("LockGest",
              {{"Tipo", "P"}, {"Anno", 2024}, {"NumReg", 1}, {"Utente", "bianchi"}, {"Stato", "U"}, {"Gestione", "P"}});
    EXPECT_FALSE(Apertura().BloccaPerSpese());
    EXPECT_TRUE(dialoghi.testi().join('|').contains(QStringLiteral("in uso")))
        << dialoghi.testi().join('|').toStdString();
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM LockGest"), 1);
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(AperturaDelPreventivo);

} // namespace
