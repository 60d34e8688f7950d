// The customer's overdue instalments on their own labels, without the header window: the customer of demo quote
// 2024/3, whose instalment of 732 euro is 45 days due on 20 May 2024.
#include "ScadenzeTestata.h"

#include <QLabel>
#include <QSqlQuery>

#include "DialoghiScriptati.h"
#include "GestPaginaScheda.h"
#include "ProgrammaDiProva.h"

namespace {

using quote_header::CampoTestataPreventivo;
using quote_header::ScadenzeTestata;

class TestataFinta : public quote_header::FinestraScadenze {
public:
    int StatoPagina() override { return stato; }
    quote_header::TestataPreventivo TestataDaiCampi() const override { return testata; }
    long GiorniScadutoCliente() const override { return 30; }

    int stato = StatoScheda::Memorizzato;
    quote_header::TestataPreventivo testata;
};

class ScadenzeSenzaFinestra : public ProvaDittaDemo {
protected:
    void SetUp() override {
        ProvaDittaDemo::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        ImpostaParametriPreventivi();
        QSqlQuery q(dbProva->db());
        ASSERT_TRUE(q.exec("SELECT GruppoCli, MastroCli, ContoCli, FattDocumento FROM QuotixTest WHERE Anno = 2024 "
                           "AND NumRif = 3"));
        ASSERT_TRUE(q.next());
        // the account as the header shows it ("06-01-0001")
        cliente = QStringLiteral("%1-%2-%3").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
        documento = q.value(3).toString();
        scadenze.Collega({&avviso, &giorni, &numero, &lire, &euro});
    }
    // The quote as the case sets it: its customer, account kind, date, and a box in error.
    void Testata(const char* tipo, bool conCliente, std::optional<CampoTestataPreventivo> errato) {
        quote_header::TestataPreventivo t;
        t.intestatario = conCliente ? cliente : QString();
        t.fattDocumento = documento;
        t.tipoConto = QString::fromLatin1(tipo);
        t.data = QDate(2024, 5, 20);
        if (errato)
            t.validita.Segna(*errato);
        finestra.testata = t;
    }

    QWidget pagina;
    QLabel avviso{&pagina}, giorni{&pagina}, numero{&pagina}, lire{&pagina}, euro{&pagina};
    TestataFinta finestra;
    ScadenzeTestata scadenze{finestra};
    DialoghiDiProva dialoghi;
    QString cliente, documento;
};

// The figures of a customer's account with an instalment due, and the warning only for a new quote past the
// threshold; no customer, another account kind or a box in error reads nothing and leaves the labels blank.
TEST_P(ScadenzeSenzaFinestra, LeScadenzeDelCliente) {
    using Campo = CampoTestataPreventivo;
    const struct {
        const char* caso;
        const char* tipo;
        bool conCliente;
        std::optional<Campo> errato;
        int stato;
        bool mostraScad;
        const char *giorni, *euro;
        bool avviso;
    } casi[] = {
        {"memorizzato", "3", true, std::nullopt, StatoScheda::Memorizzato, false, "45", "732,00", false},
        {"nuovo", " 3 ", true, std::nullopt, StatoScheda::Inserimento, true, "45", "732,00", true},
        {"altro conto", "1", true, std::nullopt, StatoScheda::Memorizzato, false, "", "", false},
        {"data errata", "3", true, Campo::DataRif, StatoScheda::Memorizzato, false, "", "", false},
        {"documento errato", "3", true, Campo::FattDocumento, StatoScheda::Memorizzato, false, "", "", false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        for (QLabel* l : {&giorni, &numero, &lire, &euro})
            l->setText(QStringLiteral("prima"));
        avviso.hide();
        Testata(c.tipo, c.conCliente, c.errato);
        finestra.stato = c.stato;
        scadenze.MostraScad(c.mostraScad);
        EXPECT_EQ(giorni.text(), QString::fromLatin1(c.giorni));
        EXPECT_EQ(numero.text(), *c.giorni ? QStringLiteral("1") : QString());
        EXPECT_EQ(euro.text(), QString::fromLatin1(c.euro));
        EXPECT_EQ(!avviso.isHidden(), c.avviso);
        if (c.avviso) {
            EXPECT_EQ(avviso.text(), QStringLiteral("Pagamenti scaduti da +30 giorni"));
        }
    }
    EXPECT_TRUE(dialoghi->testi().isEmpty()) << dialoghi->testi().join('|').toStdString();
}

// A quote without a customer, or a stored quote asked for the warning, hides it and touches no figure.
TEST_P(ScadenzeSenzaFinestra, SenzaClienteOMemorizzatoNessunAvviso) {
    for (const bool conCliente : {false, true}) {
        SCOPED_TRACE(conCliente);
        giorni.setText(QStringLiteral("prima"));
        avviso.show();
        Testata("3", conCliente, std::nullopt);
        scadenze.MostraScad(true);
        EXPECT_TRUE(avviso.isHidden());
        EXPECT_EQ(giorni.text(), QStringLiteral("prima"));
    }
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(ScadenzeSenzaFinestra);

} // namespace
