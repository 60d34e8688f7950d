// The customer's overdue instalments: on the header's own controls laid out on a bare widget (no page controller,
// so never a new quote), and on the header window for a new quote; the customer of demo quote 2024/3, whose
// instalment of 732 euro is 45 days due on 20 May 2024.
#include "ScadenzeTestata.h"

#include <QLabel>
#include <QSqlQuery>
#include <optional>

#include "CampiDiProva.h"
#include "ControlliTestata.h"
#include "DialoghiScriptati.h"
#include "TestataDiProva.h"
#include "ValiditaCampi.h"

namespace {

namespace EtichettaTestata = quote_header::EtichettaTestata;
using quote_header::ScadenzeTestata;

// The account of quote 2024/3's customer as the header shows it ("06-01-0001"), and its document type.
std::pair<QString, QString> ClienteEDocumento(QSqlDatabase db) {
    QSqlQuery q(db);
    EXPECT_TRUE(q.exec("SELECT GruppoCli, MastroCli, ContoCli, FattDocumento FROM QuotixTest WHERE Anno = 2024 "
                       "AND NumRif = 3"));
    if (!q.next())
        return {};
    return {QStringLiteral("%1-%2-%3").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString()),
            q.value(3).toString()};
}

class ScadenzeSenzaFinestra : public ProvaDittaDemo, protected CampiDiProva {
protected:
    void SetUp() override {
        ProvaDittaDemo::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        ImpostaParametriPreventivi();
        std::tie(cliente, documento) = ClienteEDocumento(dbProva->db());
        ASSERT_FALSE(cliente.isEmpty());
        scadenze.Collega(ui);
    }
    // The quote as the case types it in the boxes: its customer, account kind, document type and date, and a box
    // in error.
    void Testata(const char* tipo, bool conCliente, std::optional<int> errato) {
        ValiditaCampi::Svuota(&finestra);
        ui.txt(quote_header::CampoTestata::Intestatario)->setText(conCliente ? cliente : QString());
        ui.txt(quote_header::CampoTestata::FattDocumento)->setText(documento);
        ui.txt(quote_header::CampoTestata::Tipo)->setText(QString::fromLatin1(tipo));
        ui.txt(quote_header::CampoTestata::DataRif)->setText(QStringLiteral("20/05/2024"));
        if (errato)
            ValiditaCampi::SegnaErrore(ui.txt(*errato));
    }
    QLabel* Lab(int indice) const { return ui.lab.value(indice); }

    long giorni = 30;
    ScadenzeTestata scadenze{{pagina, finestra, giorni}};
    DialoghiDiProva dialoghi;
    QString cliente, documento;
};

// The figures of a customer's account with an instalment due (the account kind read without its spaces); no
// warning on a quote that is not new; another account kind or a box in error reads nothing and leaves the labels
// blank.
TEST_P(ScadenzeSenzaFinestra, LeScadenzeDelCliente) {
    namespace Campo = quote_header::CampoTestata;
    const struct {
        const char* caso;
        const char* tipo;
        std::optional<int> errato;
        const char *giorni, *euro;
    } casi[] = {
        {"memorizzato", "3", std::nullopt, "45", "732,00"},
        {"tipo con spazi", " 3 ", std::nullopt, "45", "732,00"},
        {"altro conto", "1", std::nullopt, "", ""},
        {"data errata", "3", Campo::DataRif, "", ""},
        {"documento errato", "3", Campo::FattDocumento, "", ""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        for (int i : {EtichettaTestata::GiorniScaduti, EtichettaTestata::NumeroScadenze, EtichettaTestata::ScadutoLire,
                      EtichettaTestata::ScadutoEuro})
            Lab(i)->setText(QStringLiteral("prima"));
        Lab(EtichettaTestata::PagamentiScaduti)->hide();
        Testata(c.tipo, true, c.errato);
        scadenze.MostraScad(false);
        EXPECT_EQ(Lab(EtichettaTestata::GiorniScaduti)->text(), QString::fromLatin1(c.giorni));
        EXPECT_EQ(Lab(EtichettaTestata::NumeroScadenze)->text(), *c.giorni ? QStringLiteral("1") : QString());
        EXPECT_EQ(Lab(EtichettaTestata::ScadutoEuro)->text(), QString::fromLatin1(c.euro));
        EXPECT_TRUE(Lab(EtichettaTestata::PagamentiScaduti)->isHidden());
    }
    EXPECT_TRUE(dialoghi->testi().isEmpty()) << dialoghi->testi().join('|').toStdString();
}

// A quote without a customer, or a quote that is not new asked for the warning, hides it and touches no figure.
TEST_P(ScadenzeSenzaFinestra, SenzaClienteOMemorizzatoNessunAvviso) {
    for (const bool conCliente : {false, true}) {
        SCOPED_TRACE(conCliente);
        Lab(EtichettaTestata::GiorniScaduti)->setText(QStringLiteral("prima"));
        Lab(EtichettaTestata::PagamentiScaduti)->show();
        Testata("3", conCliente, std::nullopt);
        scadenze.MostraScad(true);
        EXPECT_TRUE(Lab(EtichettaTestata::PagamentiScaduti)->isHidden());
        EXPECT_EQ(Lab(EtichettaTestata::GiorniScaduti)->text(), QStringLiteral("prima"));
    }
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(ScadenzeSenzaFinestra);

// A new quote on the header window: the customer typed shows the figures and, past the document type's 30 days,
// the warning with that threshold.
class ScadenzeNellaFinestra : public TestataDiProva {};

TEST_P(ScadenzeNellaFinestra, UnPreventivoNuovoMostraLAvviso) {
    const auto [cliente, documento] = ClienteEDocumento(dbProva->db());
    ASSERT_FALSE(cliente.isEmpty());
    quote_header::frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Nuovo(*f);
    ASSERT_EQ(Stato(*f), StatoScheda::Inserimento);
    f->txt(CampoTestata::DataRif)->setText(QStringLiteral("20/05/2024"));
    pilota->Scrivi(QStringLiteral("txt_69"), cliente);
    PilotaFinestra::Attendi();
    ASSERT_EQ(f->txt(CampoTestata::FattDocumento)->text(), documento);
    EXPECT_EQ(f->lab(EtichettaTestata::GiorniScaduti)->text(), QStringLiteral("45"));
    EXPECT_EQ(f->lab(EtichettaTestata::NumeroScadenze)->text(), QStringLiteral("1"));
    EXPECT_EQ(f->lab(EtichettaTestata::ScadutoEuro)->text(), QStringLiteral("732,00"));
    EXPECT_FALSE(f->lab(EtichettaTestata::PagamentiScaduti)->isHidden());
    EXPECT_EQ(f->lab(EtichettaTestata::PagamentiScaduti)->text(), QStringLiteral("Pagamenti scaduti da +30 giorni"));
    pilota->Fotografa(QStringLiteral("frmPrvTest_scadenze_nuovo_%1").arg(NomeMotore(GetParam())));
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(ScadenzeNellaFinestra);

} // namespace
