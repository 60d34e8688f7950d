// The document type's window side on the header's form, without the window: what a stored quote's decoded header
// leaves in the values the header keeps, the price list's box opened only for a quote priced from the lists and
// without a state, the price list and payment chosen from the kept values.
#include "DocumentoNellaFinestra.h"

#include <QLineEdit>
#include <QToolButton>
#include <gtest/gtest.h>

#include "ClienteDiProva.h"
#include "ControlliTestata.h"
#include "TestataDecodificata.h"

namespace {

using namespace quote_header;

class DocumentoSulModulo : public ::testing::Test, protected ClienteDiProva {
protected:
    bool listinoAperto() const {
        return ui.txt(CampoTestata::Listino)->isEnabled() && ui.comHlp.value(CampoTestata::Listino)->isEnabled();
    }
};

// A stored quote's decoded header: how its stock causal prices and its state.
struct CasoDecodificata {
    const char* qualeImporto;
    const char* stato;
    bool listinoAperto;       // the price list's box and lookup open to typing
    const char* monetaTenuta; // the price list's currency the header keeps
};

class DecodificataSulModulo : public DocumentoSulModulo, public ::testing::WithParamInterface<CasoDecodificata> {};

// Each attribute lands in its own value; a quote not priced from the lists keeps no list currency, whatever its
// decoding read, and only a quote priced from the lists and without a state may change its list.
TEST_P(DecodificataSulModulo, LasciaIValoriEApreIlListinoSoloSeLoUsa) {
    const CasoDecodificata& c = GetParam();
    ui.txt(CampoTestata::Stato)->setText(QString::fromLatin1(c.stato));
    v.ggScadCli = 30; // not part of a stored quote's decoding: stays as the document type left it
    TestataDecodificata d;
    d.magCausale = QStringLiteral("VEN");
    d.prezzoDDT = QStringLiteral("U");
    d.tabSconti = QStringLiteral("T1");
    d.segno = QStringLiteral("+");
    d.listinoDocumento = QStringLiteral("LD");
    d.doveStampoDesLung = QStringLiteral("R");
    d.regimeMargine = QStringLiteral("M");
    d.listinoIvato = QStringLiteral("S");
    d.monetaListino = QStringLiteral("USD");
    d.listinoSconto = QStringLiteral("10+5");
    d.listinoModSconto = QStringLiteral("A");
    d.qualeImporto = QString::fromLatin1(c.qualeImporto);
    d.pagamentoDocumento = QStringLiteral("$2");

    documento.RicordaDecodificata(d);

    EXPECT_EQ(v.magCausale, QStringLiteral("VEN"));
    EXPECT_EQ(v.prezzoDDT, QStringLiteral("U"));
    EXPECT_EQ(v.tabSconti, QStringLiteral("T1"));
    EXPECT_EQ(v.segno, QStringLiteral("+"));
    EXPECT_EQ(v.listinoDoc, QStringLiteral("LD"));
    EXPECT_EQ(v.doveStampoDesLung, QStringLiteral("R"));
    EXPECT_EQ(v.regimeMargine, QStringLiteral("M"));
    EXPECT_EQ(v.listIvato, QStringLiteral("S"));
    EXPECT_EQ(v.listSconto, QStringLiteral("10+5"));
    EXPECT_EQ(v.listModSconto, QStringLiteral("A"));
    EXPECT_EQ(qualeImporto, QString::fromLatin1(c.qualeImporto));
    EXPECT_EQ(v.pagamentoDoc, QStringLiteral("$2"));
    EXPECT_EQ(v.ggScadCli, 30);
    EXPECT_EQ(monetaListino, QString::fromLatin1(c.monetaTenuta));
    EXPECT_EQ(listinoAperto(), c.listinoAperto);
}

INSTANTIATE_TEST_SUITE_P(Casi, DecodificataSulModulo,
                         ::testing::Values(CasoDecodificata{"L", "", true, "USD"},
                                           CasoDecodificata{"l", "", true, "USD"}, // the causal's case does not count
                                           CasoDecodificata{"L", "E", false, "USD"},
                                           CasoDecodificata{"C", "", false, ""},
                                           CasoDecodificata{"C", "E", false, ""}));

// The price list that applies, from the values kept: the document type's, else the customer's; none for a quote
// whose causal does not price from the lists.
TEST_F(DocumentoSulModulo, IlListinoDalDocumentoPoiDalCliente) {
    struct Caso {
        const char* qualeImporto;
        const char* documento;
        const char* cliente;
        const char* atteso;
    };
    for (const Caso& c : {Caso{"L", "LD", "LC", "LD"}, Caso{"L", "", "LC", "LC"}, Caso{"C", "LD", "LC", ""}}) {
        qualeImporto = QString::fromLatin1(c.qualeImporto);
        v.listinoDoc = QString::fromLatin1(c.documento);
        caricamento.Ricordato().msListinoCli = QString::fromLatin1(c.cliente);
        EXPECT_EQ(documento.QualeListino(), QString::fromLatin1(c.atteso))
            << c.qualeImporto << " " << c.documento << " " << c.cliente;
    }
}

// Without a customer the document type's payment rule writes nothing.
TEST_F(DocumentoSulModulo, SenzaClienteNessunPagamento) {
    v.pagamentoDoc = QStringLiteral("PAG1");
    ui.txt(CampoTestata::Pagamento)->setText(QStringLiteral("BB30"));
    documento.QualePagam();
    EXPECT_EQ(ui.txt(CampoTestata::Pagamento)->text(), QStringLiteral("BB30"));
}

} // namespace
