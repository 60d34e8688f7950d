// The road of a user who looks for a quote: "Lista" in the header window opens the quote list, "Ricerca" fills
// it, "Seleziona" on a row shows that quote in the header window.
#include <QLineEdit>
#include <gtest/gtest.h>

#include "DialoghiScriptati.h"
#include "GestElenco.h"
#include "GestPaginaScheda.h"
#include "PaginaSchedaTestata.h"
#include "PilotaFinestra.h"
#include "ProgrammaDiProva.h"
#include "RegistroFinestre.h"
#include "ValoriTestata.h"
#include "frmPrvTest.h"
#include "frmPrvTestLis.h"

namespace {

class ListaETestata : public ProvaDittaDemo {
protected:
    void SetUp() override {
        ProvaDittaDemo::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        primo.menu.ImpostaParametro("Fat.DocPrev", "PRE");
        shell::finestre().ImpostaFabbrica(QStringLiteral("frmPrvTest"), [] { return new quote_header::frmPrvTest; });
        shell::finestre().ImpostaFabbrica(QStringLiteral("frmPrvTestLis"), [] { return new lists::frmPrvTestLis; });
    }
    void TearDown() override {
        pilota.reset();
        ProvaDittaDemo::TearDown();
    }
    std::unique_ptr<PilotaFinestra> pilota;
};

TEST_P(ListaETestata, IlPreventivoSceltoNellaListaSiApreNellaTestata) {
    pilota = std::make_unique<PilotaFinestra>();
    auto* testata = static_cast<quote_header::frmPrvTest*>(pilota->Apri(QStringLiteral("frmPrvTest")));
    ASSERT_NE(testata, nullptr);
    pilota->Premi(QStringLiteral("Lista"));
    PilotaFinestra::Attendi();
    auto* lista = qobject_cast<lists::frmPrvTestLis*>(quote_header::valoriTestata().frmPrvTestLis.data());
    ASSERT_NE(lista, nullptr);
    lista->ButtonComando("Ricerca");
    ASSERT_EQ(lista->ogCtrlEle()->RecordsetElenco()->ContaRecord(), 6);
    lista->ogCtrlEle()->VaiARiga(4); // the quotes of 2024 by date: the fifth is number 5
    lista->ButtonComando("Seleziona");
    PilotaFinestra::Attendi();
    EXPECT_EQ(testata->Scheda()->StatoPagina(), StatoScheda::Memorizzato);
    EXPECT_EQ(testata->txt(20)->text() + QLatin1Char('/') + testata->txt(10)->text(), QStringLiteral("2024/5"));
    EXPECT_EQ(testata->txt(95)->text(), QStringLiteral("Monitor e postazioni operative"));
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(ListaETestata);

} // namespace
