/*
 * Turns the decoded columns of a document type into a DocumentoTestata and holds the rules that
 * follow from a type. Colonne gives the names to ask for and DaColonne reads the answer back by
 * position; the free functions then work out the holder's hint, the effect on the customer and the
 * boxes to fill.
 */
#include "DocumentoTestata.h"

#include "ControlliTestata.h"
#include "UtilGenerali.h"

namespace quote_header {

namespace {

// The decoded columns, in the order they are asked.
enum Colonna {
    // Each value is an index, from 0 for MagCausale to 13 for Pagamento, so this order and that of
    // DocumentoTestata::Colonne have to change together.
    MagCausale,
    AFornitore,
    Listino,
    MagProposto,
    NumNota1,
    NumNota2,
    NumNota3,
    TabSconti,
    DoveStampoDesLung,
    GgScadCli,
    PrezzoDDT,
    Segno,
    RegimeMargine,
    Pagamento
};

// The hints of the holder's box, by the account kind; any other kind is a recipient.
const std::pair<const char*, const char*> kSuggerimenti[] = {{"3", "Cliente"}, {"2", "Fornitore"}};

} // namespace

QStringList DocumentoTestata::Colonne() {
    return {QStringLiteral("MagCausale"),    QStringLiteral("AFornitore"), QStringLiteral("Listino"),
            QStringLiteral("MagProposto"),   QStringLiteral("NumNota1"),   QStringLiteral("NumNota2"),
            QStringLiteral("NumNota3"),      QStringLiteral("TabSconti"),  QStringLiteral("DoveStampoDesLung"),
            QStringLiteral("GgScadCli"),     QStringLiteral("PrezzoDDT"),  QStringLiteral("Segno"),
            QStringLiteral("RegimeMargine"), QStringLiteral("Pagamento")};
}

DocumentoTestata DocumentoTestata::DaColonne(const QVariantList& colonne) {
    // value() gives an invalid QVariant past the end of the list, so a short answer leaves empty
    // texts.
    auto c = [&colonne](Colonna n) { return colonne.value(n).toString().trimmed(); };
    DocumentoTestata d;
    d.magCausale = c(MagCausale);
    d.tipoConto = c(AFornitore);
    d.listino = c(Listino);
    d.magProposto = c(MagProposto);
    d.note = {c(NumNota1), c(NumNota2), c(NumNota3)};
    d.tabSconti = c(TabSconti);
    d.doveStampoDesLung = c(DoveStampoDesLung);
    d.ggScadCli = static_cast<long>(ggUtil().ValoreDouble(colonne.value(GgScadCli), true));
    d.prezzoDDT = c(PrezzoDDT);
    d.segno = c(Segno);
    d.regimeMargine = c(RegimeMargine);
    d.pagamento = c(Pagamento);
    return d;
}

QString SuggerimentoIntestatario(const QString& tipoConto) {
    QString chi = QStringLiteral("Destinatario");
    // Blanks around the kind are ignored: " 2 " gives "Inserire il Fornitore".
    for (const auto& [tipo, nome] : kSuggerimenti)
        if (tipoConto.trimmed() == QLatin1String(tipo))
            chi = QString::fromLatin1(nome);
    return QStringLiteral("Inserire il ") + chi;
}

EffettoSulCliente DopoCambioDocumento(bool senzaCliente, bool stessoTipo, bool clienteInErrore) {
    if (senzaCliente)
        return EffettoSulCliente::Nessuno;
    // Tested before the error flag: with the same account kind the result is Pagamento even when
    // the customer is in error.
    if (stessoTipo)
        return EffettoSulCliente::Pagamento;
    return clienteInErrore ? EffettoSulCliente::Decodifica : EffettoSulCliente::Segna;
}

QList<std::pair<int, QString>> CaselleDelDocumento(const DocumentoTestata& documento, const QString& magPrincipale) {
    return {{CampoTestata::MagazzProv, documento.magProposto.isEmpty() ? magPrincipale : documento.magProposto},
            {CampoTestata::NumNota1, documento.note[0]},
            {CampoTestata::NumNota2, documento.note[1]},
            {CampoTestata::NumNota3, documento.note[2]}};
}

} // namespace quote_header
