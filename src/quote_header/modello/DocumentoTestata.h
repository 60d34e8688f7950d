#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <array>
#include <utility>

namespace quote_header {

// The quote's document type as its decoding gives it: the stock causal, the kind of account that holds the quote
// ("AFornitore"), the price list, the proposed warehouse, the three fixed notes, the discount table, where the long
// description prints, the days after which a customer's unpaid instalments are signalled, how the order prices,
// the sign, the margin scheme and the payment rule. Texts are trimmed; a blank number is 0.
struct DocumentoTestata {
    QString magCausale, tipoConto, listino, magProposto;
    std::array<QString, 3> note;
    QString tabSconti, doveStampoDesLung;
    long ggScadCli = 0;
    QString prezzoDDT, segno, regimeMargine, pagamento;

    // The columns the decoding reads, in the order DaColonne takes them.
    static QStringList Colonne();
    static DocumentoTestata DaColonne(const QVariantList& colonne);
};

// The hint on the holder's box by the kind of account the document type names: "3" a customer, "2" a supplier,
// any other a recipient.
QString SuggerimentoIntestatario(const QString& tipoConto);

// What a document type chosen on a quote with a customer does to the customer: with the same kind of account the
// payment is chosen again by the type's rule; with another kind the code is decoded again now when it is already
// in error, else marked in error (and so not saved) until it is next left and decoded.
enum class EffettoSulCliente { Nessuno, Pagamento, Decodifica, Segna };
EffettoSulCliente DopoCambioDocumento(bool senzaCliente, bool stessoTipo, bool clienteInErrore);

// The boxes the document type fills last, in order: the proposed warehouse (the company's main one, `magPrincipale`,
// when the type proposes none) and the three fixed notes.
QList<std::pair<int, QString>> CaselleDelDocumento(const DocumentoTestata& documento, const QString& magPrincipale);

} // namespace quote_header
