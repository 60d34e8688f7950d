/*
 * Picks the value to save for a named field, provided its box still agrees with the row under
 * edit. A fixed table ties each field name to its box and to the part of the row that holds it,
 * either a text or a figure. The lookup finds the entry, reads the box through the caller's
 * function and compares by the entry's kind: plain text, figure saved as text, or exact figure. A
 * mismatch gives no value rather than an error.
 */
#include "RigaDaScrivere.h"

#include "ControlliRighe.h"
#include "TestoVuoto.h"
#include "UtilGenerali.h"

namespace quote_rows {

namespace {

// A field of the row under edit by its registered name: its box, and its text or, for a figure, its number. A
// figure kept as text is stored as its box writes it.
struct CampoDellaRiga {
    const char* nome;
    int casella;
    QString (*testo)(const RigaPreventivo&);
    // Null for a text field. ValoreDaScrivere tests this pointer alone and calls testo when it is
    // null, so an entry must set exactly one of the two.
    std::optional<double> RigaPreventivo::*cifra;
    CampoRigaPreventivo campo = CampoRigaPreventivo::Articolo; // a figure's field
    bool cifraComeTesto = false;
};

const CampoDellaRiga kCampi[] = {
    {"Articolo", Campo::Articolo, [](const RigaPreventivo& r) { return r.articolo; }, nullptr},
    {"Qta", Campo::Quantita, nullptr, &RigaPreventivo::quantita, CampoRigaPreventivo::Quantita},
    {"Colli", Campo::Colli, nullptr, &RigaPreventivo::colli, CampoRigaPreventivo::Colli, true},
    {"ValUnitario", Campo::PrezzoUnitario, nullptr, &RigaPreventivo::prezzoUnitario,
     CampoRigaPreventivo::PrezzoUnitario},
    {"ValTotale", Campo::TotaleRiga, nullptr, &RigaPreventivo::importo, CampoRigaPreventivo::Importo},
    {"ScontoTot", Campo::ScontoTot, [](const RigaPreventivo& r) { return r.sconti.totale; }, nullptr},
    {"ScontoTab", Campo::ScontoTab, [](const RigaPreventivo& r) { return r.sconti.tabella; }, nullptr},
    {"ScontoCli", Campo::ScontoCli, [](const RigaPreventivo& r) { return r.sconti.cliente; }, nullptr},
    {"ScontoArt", Campo::ScontoArt, [](const RigaPreventivo& r) { return r.sconti.articolo; }, nullptr},
    {"ScontoQuant", Campo::ScontoQuant, [](const RigaPreventivo& r) { return r.sconti.quantita; }, nullptr},
    {"Iva", Campo::Iva, [](const RigaPreventivo& r) { return r.codiceIva; }, nullptr},
    {"UM", Campo::Um, [](const RigaPreventivo& r) { return r.unitaMisura; }, nullptr},
    {"FatCon", Campo::FatCon, nullptr, &RigaPreventivo::fattoreConv, CampoRigaPreventivo::FattoreConv, true},
    {"CentroDiCosto", Campo::CentroDiCosto, [](const RigaPreventivo& r) { return r.centroDiCosto; }, nullptr},
    {"PercProvv1", Campo::PercProvv1, nullptr, &RigaPreventivo::provvigione1, CampoRigaPreventivo::Provvigione1, true},
    {"PercProvv2", Campo::PercProvv2, nullptr, &RigaPreventivo::provvigione2, CampoRigaPreventivo::Provvigione2, true},
};

} // namespace

std::optional<QVariant> ValoreDaScrivere(const RigaPreventivo& riga, const QString& nomeCampo,
                                         const std::function<QString(int indice)>& testoCasella,
                                         const std::function<QString(CampoRigaPreventivo, double)>& testoCifra) {
    for (const CampoDellaRiga& c : kCampi) {
        if (nomeCampo.compare(QLatin1String(c.nome), Qt::CaseInsensitive) != 0)
            continue;
        const QString mostrato = testoCasella(c.casella);
        if (!c.cifra) {
            const QString testo = c.testo(riga);
            // Text must match character for character, case and spaces included.
            return mostrato == testo ? std::optional<QVariant>(QVariant(testo)) : std::nullopt;
        }
        // a figure: the box may show it in another form (its mask, fewer decimals), not another figure; a blank is
        // the box's
        const std::optional<double> nelBox = UtilGenerali::LeggiNumero(mostrato);
        const std::optional<double>& nellaRiga = riga.*c.cifra;
        if (c.cifraComeTesto) {
            // A blank box agrees only with a figure that holds no number, and the blank is then
            // the value returned; a box that is neither blank nor a number agrees with nothing.
            const bool stessa = TestoVuoto(mostrato) ? !nellaRiga : (nelBox && nellaRiga && *nelBox == *nellaRiga);
            return stessa ? std::optional<QVariant>(QVariant(mostrato)) : std::nullopt;
        }
        // The box is compared with the figure as displayed: if testoCifra writes 1.23456 with two
        // decimals, a box reading 1.23 agrees and the exact 1.23456 is returned below. Comparing
        // it with the row's number directly would reject it.
        if (TestoVuoto(mostrato) || !nelBox || !nellaRiga ||
            *nelBox != UtilGenerali::LeggiNumero(testoCifra(c.campo, *nellaRiga)).value_or(0.0))
            return std::nullopt;
        return QVariant(*nellaRiga);
    }
    return std::nullopt;
}

} // namespace quote_rows
