// What a quote's document type brings to its header, without the header window: its decoded columns on the demo
// company on both engines, the hint of the holder's box, the effect of a changed type on the customer, and the boxes
// it fills.
#include "DocumentoTestata.h"

#include "ControlliTestata.h"
#include "DecodificaValori.h"
#include "DittaDemoServizi.h"

namespace {

using quote_header::DocumentoTestata;
using quote_header::EffettoSulCliente;
namespace CampoTestata = quote_header::CampoTestata;

// The hint names who holds the quote by the account kind, blanks aside; an unknown kind is a recipient.
TEST(SuggerimentoIntestatario, IlSuggerimentoSegueIlTipoDiConto) {
    const std::pair<const char*, const char*> casi[] = {{"3", "Inserire il Cliente"},
                                                        {" 3 ", "Inserire il Cliente"},
                                                        {"2", "Inserire il Fornitore"},
                                                        {"1", "Inserire il Destinatario"},
                                                        {"", "Inserire il Destinatario"}};
    for (const auto& [tipo, atteso] : casi)
        EXPECT_EQ(quote_header::SuggerimentoIntestatario(QString::fromLatin1(tipo)), QString::fromLatin1(atteso))
            << tipo;
}

// A quote without a customer is left alone; the same kind of account takes the payment again; another kind
// decodes the customer again at once only when it is already in error, else marks it to be decoded.
TEST(DopoCambioDocumento, IlClienteSecondoIlTipoDiConto) {
    const struct {
        bool senzaCliente, stessoTipo, inErrore;
        EffettoSulCliente atteso;
    } casi[] = {
        {true, false, true, EffettoSulCliente::Nessuno},     {true, true, false, EffettoSulCliente::Nessuno},
        {false, true, true, EffettoSulCliente::Pagamento},   {false, true, false, EffettoSulCliente::Pagamento},
        {false, false, true, EffettoSulCliente::Decodifica}, {false, false, false, EffettoSulCliente::Segna},
    };
    for (const auto& c : casi)
        EXPECT_EQ(quote_header::DopoCambioDocumento(c.senzaCliente, c.stessoTipo, c.inErrore), c.atteso)
            << c.senzaCliente << c.stessoTipo << c.inErrore;
}

// The warehouse the type proposes, else the company's main one; the notes as the type has them, blank included.
TEST(CaselleDelDocumento, MagazzinoPropostoONotePrincipale) {
    DocumentoTestata d;
    d.note = {QStringLiteral("N1"), QString(), QStringLiteral("N3")};
    using Caselle = QList<std::pair<int, QString>>;
    EXPECT_EQ(quote_header::CaselleDelDocumento(d, QStringLiteral("01")), (Caselle{{CampoTestata::MagazzProv, "01"},
                                                                                   {CampoTestata::NumNota1, "N1"},
                                                                                   {CampoTestata::NumNota2, ""},
                                                                                   {CampoTestata::NumNota3, "N3"}}));
    d.magProposto = QStringLiteral("02");
    EXPECT_EQ(quote_header::CaselleDelDocumento(d, QStringLiteral("01")).value(0).second, QStringLiteral("02"));
}

// Numbers and blanks among the columns: texts trimmed, the days as a whole number, a Null as blank and 0.
TEST(DocumentoTestata, ColonneLette) {
    QVariantList colonne(DocumentoTestata::Colonne().size());
    colonne[0] = QStringLiteral(" VEN ");
    colonne[1] = QStringLiteral("3");
    colonne[8] = 0;
    colonne[9] = QStringLiteral("45");
    const DocumentoTestata d = DocumentoTestata::DaColonne(colonne);
    EXPECT_EQ(d.magCausale, QStringLiteral("VEN"));
    EXPECT_EQ(d.tipoConto, QStringLiteral("3"));
    EXPECT_EQ(d.doveStampoDesLung, QStringLiteral("0"));
    EXPECT_EQ(d.ggScadCli, 45);
    EXPECT_TRUE(d.pagamento.isEmpty());
    EXPECT_EQ(DocumentoTestata::DaColonne({}).ggScadCli, 0);
}

class DocumentoDemo : public ProvaDittaDemoServizi {};

// The quote document of the demo company decoded by its columns: each column lands in its own field.
TEST_P(DocumentoDemo, IlDocumentoDelPreventivo) {
    QVariant colonne = DocumentoTestata::Colonne();
    QVariant descrizione;
    util::DecodCodiceValore(QStringLiteral("FattDocumento"), QStringLiteral("PRE"), descrizione, QVariant(), 0, 8,
                            QString(), 0, &colonne);
    EXPECT_EQ(descrizione.toString(), QStringLiteral("Preventivo"));
    const DocumentoTestata d = DocumentoTestata::DaColonne(colonne.toList());
    EXPECT_EQ(d.magCausale, QStringLiteral("VEN"));
    EXPECT_EQ(d.tipoConto, QStringLiteral("3"));
    EXPECT_EQ(d.listino, QStringLiteral("01"));
    EXPECT_EQ(d.tabSconti, QStringLiteral("1"));
    EXPECT_EQ(d.ggScadCli, 30);
    EXPECT_EQ(d.prezzoDDT, QStringLiteral("N"));
    EXPECT_EQ(d.segno, QStringLiteral("+"));
    EXPECT_EQ(d.regimeMargine, QStringLiteral("N"));
    EXPECT_EQ(d.pagamento, QStringLiteral("RD"));
    EXPECT_EQ(d.doveStampoDesLung, QStringLiteral("0"));
    EXPECT_TRUE(d.magProposto.isEmpty());
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(DocumentoDemo);

} // namespace
