/*
 * Converts amounts among Euro, Lire and a document's currency, and rounds them by decimals or by
 * tables read from the database. ConvertiValuta is the full conversion: it builds the three values
 * of an amount from ConvertiInEuro and ConvertiInLire, which pick the rate, apply it and then
 * round. Rates, currency codes and default decimals come from the program's globals. The rounding
 * tables are read at first use, kept in the program's state and shared by later calls until
 * AzzeraTabArrot empties them.
 */
#include "Valute.h"

#include "Confronti.h"
#include "ContestoProgramma.h"
#include "LetturaNumeri.h"

#include "ErroreEsecuzione.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "UtilGenerali.h"
#include "Varianti.h"

#include <QList>

#include <functional>
#include <optional>

namespace util {

namespace {

const QString ModoVicino = QStringLiteral("A");
const QString Nessuno = QStringLiteral("Nessuno");

QString testo(const QVariant& v) {
    return v.toString();
}

// One row of a rounding table: amounts up to and including finoA are rounded with this passo and
// modo.
struct BandaArrot {
    double finoA = 0;
    double passo = 0;
    QString modo;
};

// A rounding table as read: the bands in FinoA order; empty when the table has no row or its first band says
// "Nessuno" (no table).
struct TabellaArrot {
    bool caricata = false;
    QList<BandaArrot> bande;
};

struct TabelleArrot {
    TabellaArrot lire;
    TabellaArrot euro;
};

// Answers a reference into the program's state, so what carica writes through it is still there at
// the next call.
TabellaArrot& tabella(bool lire) {
    TabelleArrot& t = StatoProgramma<TabelleArrot>();
    return lire ? t.lire : t.euro;
}

void carica(TabellaArrot& t, bool lire) {
    const QString sql = QStringLiteral("SELECT FinoA, ValArrot, TipoArrot FROM ") +
                        (lire ? QStringLiteral("ArrotLire") : QStringLiteral("ArrotEuro")) +
                        QStringLiteral(" ORDER BY FinoA");
    GestRecordset rs;
    const auto& g = shell::globali();
    const QString h = rs.ApriRecordset(g.ggGestConn, g.gsConnPrimaria, QString(), sql, false, 4);
    QList<BandaArrot> bande;
    for (; !rs.FineRecordset(h); rs.RecordSuccessivo(h))
        bande.append({rs.ValoreCampo(h, QStringLiteral("FinoA"), TipoValore::Doppio).toDouble(),
                      rs.ValoreCampo(h, QStringLiteral("ValArrot"), TipoValore::Doppio).toDouble(),
                      rs.ValoreCampo(h, QStringLiteral("TipoArrot"), TipoValore::Testo).toString()});
    rs.ChiudiRecordset(h);
    // Only the first band is looked at; "Nessuno" there discards the later ones too, and
    // ArrotondaValuta then rounds by plain decimals.
    if (!bande.isEmpty() && StessoNome(bande.first().modo.trimmed(), Nessuno))
        bande.clear();
    // Marked loaded only now: a failed read is tried again at the next use.
    t.bande = bande;
    t.caricata = true;
}

// Empty and Null both mean the default; 0 is a real choice and gives whole numbers.
int decimaliOPredefiniti(const QVariant& decimali, int predefiniti) {
    return decimali.isValid() && !EUnNull(decimali) ? ggUtil().ValoreInteger(decimali) : predefiniti;
}

// The rate as the conversion needs it, refusing to divide by a zero rate (which would pass the amount off as
// converted).
double applica(double v, double cambio, bool dividi, const QString& moneta, const char* origine) {
    // Multiplying by a zero rate raises nothing and gives 0; only the division is refused.
    if (!dividi)
        return v * cambio;
    if (cambio == 0)
        throw ErroreEsecuzione(NumeriErrore::DivisionePerZero,
                               QStringLiteral("Cambio nullo per la valuta %1: conversione impossibile").arg(moneta),
                               QString::fromLatin1(origine));
    return v / cambio;
}

// The table wins over the flag: with daTabella set, both the flag and the decimals are ignored.
// With neither, the value stays unrounded.
double arrotonda(double v, bool daTabella, bool arrotonda, const QVariant& decimali, bool lire) {
    const auto& g = shell::globali();
    if (daTabella)
        return ArrotondaValuta(v, lire ? QStringLiteral("L") : QStringLiteral("E"));
    if (arrotonda)
        return ArrotondaDecimali(v, ModoVicino, decimaliOPredefiniti(decimali, lire ? g.giNumDecLire : g.giNumDecEuro));
    return v;
}

double cambioLiraEuro() {
    return NumeroDa(shell::globali().gsCambioLiraEuro, "gsCambioLiraEuro");
}

// Only Empty stands for the company's currency; a blank text is kept as a currency of its own and
// matches no other code.
QString monetaOPredefinita(const QVariant& moneta) {
    return moneta.isValid() ? testo(moneta) : shell::globali().gsMonetaDitta;
}

// A currency's rate to the Euro and its operator ("/" when the amount is divided by the rate to make Euro).
struct CambioMoneta {
    double cambio = 1;
    QString operatore;
};

// The Lira converts at the company's fixed rate and the Euro at 1, whatever the document says; any other currency
// at the rate the caller reads only then (`dato`), so a Lira or Euro amount never trips on a rate it does not use.
CambioMoneta cambioDi(const QString& moneta, const std::function<CambioMoneta()>& dato) {
    const auto& g = shell::globali();
    // The Lira is tested first and its operator comes from the globals along with its rate: the
    // two belong together, since the operator says whether the rate multiplies or divides.
    if (StessoNome(moneta, g.gsCodLira))
        return {cambioLiraEuro(), g.gsOperCambio};
    if (StessoNome(moneta, g.gsCodEuro))
        return {1, QStringLiteral("*")};
    return dato();
}

} // namespace

double ConvertiInEuro(const QVariant& importo, const QVariant& cambio, const QVariant& operatore,
                      const QVariant& moneta, bool arrotondaFlag, const QVariant& decimali, bool daTabella) {
    const QString m = monetaOPredefinita(moneta);
    const CambioMoneta c = cambioDi(m, [&] {
        // An Empty rate reads as 0 here: "/" then raises the zero-rate error and "*" gives 0. An
        // Empty operator falls back on the company's.
        return CambioMoneta{NumeroDa(cambio, "ConvertiInEuro"),
                            operatore.isValid() ? testo(operatore) : shell::globali().gsOperCambio};
    });
    // Only "/" divides, any other operator multiplies: 200 at rate 2 gives 100 with "/" and 400
    // with "*".
    const double v =
        applica(NumeroDa(importo, "ConvertiInEuro"), c.cambio, c.operatore == QLatin1String("/"), m, "ConvertiInEuro");
    return arrotonda(v, daTabella, arrotondaFlag, decimali, false);
}

// Goes from Euro to the currency `moneta`, which need not be the Lira: ConvertiValuta also uses it
// to get the document's value. Only the default decimals and the rounding table are tied to the
// Lira.
double ConvertiInLire(const QVariant& importo, const QVariant& cambio, const QVariant& operatore,
                      const QVariant& moneta, bool arrotondaFlag, const QVariant& decimali, bool daTabella) {
    const QString m = monetaOPredefinita(moneta);
    const CambioMoneta c = cambioDi(m, [&] {
        // Unlike ConvertiInEuro, a blank rate counts as 1, and an Empty operator is not replaced:
        // it becomes a blank text, which multiplies.
        return CambioMoneta{ggUtil().EVuoto(cambio) ? 1 : NumeroDa(cambio, "ConvertiInLire"), testo(operatore)};
    });
    // the inverse of ConvertiInEuro: "*" divides
    const double v =
        applica(NumeroDa(importo, "ConvertiInLire"), c.cambio, c.operatore == QLatin1String("*"), m, "ConvertiInLire");
    return arrotonda(v, daTabella, arrotondaFlag, decimali, true);
}

// With `tipo` "M" the amount is in Lire or Euro, as `base` says, and the document's value is
// worked out and returned. With any other `tipo` the amount is in the document's currency and the
// result is the value in the company's currency. `valori` receives all three values either way.
// `catena` derives one value from the other already rounded one, so that the two agree with each
// other.
double ConvertiValuta(const QVariant& importo, const QVariant& cambio, const QString& operatore, const QVariant& moneta,
                      ValoriValuta& valori, bool arrotondaLire, bool arrotondaEuro, bool arrotondaDocumento,
                      const QVariant& decimaliLire, const QVariant& decimaliEuro, const QVariant& decimaliDocumento,
                      bool lireDaTabella, bool euroDaTabella, const QString& tipo, const QString& base, bool catena) {
    const auto& g = shell::globali();
    const QString m = monetaOPredefinita(moneta);
    const QVariant decLire = decimaliLire.isValid() ? decimaliLire : QVariant(g.giNumDecLire);
    const QVariant decEuro = decimaliEuro.isValid() ? decimaliEuro : QVariant(g.giNumDecEuro);
    // The document's own decimals default to those of the Euro, even for a document in Lire.
    const QVariant decDoc = decimaliDocumento.isValid() ? decimaliDocumento : QVariant(g.giNumDecEuro);
    const QVariant lira(g.gsCodLira);
    const QVariant opLira(g.gsOperCambio);
    // Read before anything is written: an amount that is Null or not a number raises here with
    // `valori` untouched.
    const double amount = NumeroDa(importo, "ConvertiValuta");

    // Lire from a Euro value, and Euro from a Lire value, with this call's settings.
    const auto lireDa = [&](double euro) {
        // The rate 1 is only a filler: for the Lira, cambioDi takes the company's rate instead.
        return ConvertiInLire(euro, 1, opLira, lira, arrotondaLire, decLire, lireDaTabella);
    };
    const auto euroDaLire = [&](double lire) {
        return ConvertiInEuro(lire, 1, opLira, lira, arrotondaEuro, decEuro, euroDaTabella);
    };
    // False gives the bare Euro value, an intermediate step towards Lire that must not be rounded
    // on the way.
    const auto euroDalDocumento = [&](bool conArrotondamento) {
        return conArrotondamento ? ConvertiInEuro(importo, cambio, operatore, m, arrotondaEuro, decEuro, euroDaTabella)
                                 : ConvertiInEuro(importo, cambio, operatore, m, false, QVariant(), false);
    };

    if (StessoNome(tipo, QStringLiteral("M"))) {
        if (StessoNome(base, QStringLiteral("L"))) {
            valori.euro = ConvertiInEuro(importo, 1, opLira, lira, false, QVariant(), false);
            valori.lire = amount;
        } else {
            valori.euro = amount;
            valori.lire = lireDa(amount);
        }
        // Starts from the Euro value whichever base was given, and never uses a rounding table.
        valori.documento = ConvertiInLire(valori.euro, cambio, operatore, m, arrotondaDocumento, decDoc, false);
        return valori.documento;
    }

    if (StessoNome(m, g.gsCodEuro)) {
        valori.lire = lireDa(amount);
        // With `catena` the Euro value comes back from the rounded Lire, so it, and the document's
        // value with it, can differ slightly from the amount given.
        valori.euro = catena ? euroDaLire(valori.lire) : amount;
        valori.documento = valori.euro;
    } else if (StessoNome(m, g.gsCodLira)) {
        // The mirror of the Euro case: Euro is worked out first, and `catena` remakes the Lire
        // from it.
        valori.euro = euroDaLire(amount);
        valori.lire = catena ? lireDa(valori.euro) : amount;
        valori.documento = valori.lire;
    } else if (StessoNome(tipo, QStringLiteral("E"))) {
        // Here the Euro leads the chain. For 100 at rate 3 with "/", and 2000 Lire to the Euro,
        // rounding to 2 decimals gives 33.33 and then 66660 Lire; without `catena` the Lire come
        // from 33.3333..., 66666.67 before their own rounding.
        if (catena) {
            valori.euro = euroDalDocumento(true);
            valori.lire = lireDa(valori.euro);
        } else {
            valori.lire = lireDa(euroDalDocumento(false));
            valori.euro = euroDalDocumento(true);
        }
        valori.documento = amount;
    } else {
        // Here the Lire lead the chain. Without `catena` the result is the same as for `tipo` "E".
        valori.lire = lireDa(euroDalDocumento(false));
        valori.euro = catena ? euroDaLire(valori.lire) : euroDalDocumento(true);
        valori.documento = amount;
    }
    return StessoNome(g.gsMonetaDitta, g.gsCodLira) ? valori.lire : valori.euro;
}

double ImportoInEuro(const QVariant& importo, bool daTabella, bool arrotondaFlag, const QVariant& decimali) {
    const auto& g = shell::globali();
    ValoriValuta v;
    // Passing the Lira as the document's currency leads to the Lira branch, where `tipo` and
    // `base` have no effect. The Lire value made along the way is dropped.
    ConvertiValuta(importo, 1, g.gsOperCambio, g.gsCodLira, v, true, arrotondaFlag, true, QVariant(), decimali,
                   QVariant(), false, daTabella, QStringLiteral("E"), QStringLiteral("E"), false);
    return v.euro;
}

double ImportoInLire(const QVariant& importo, bool daTabella, bool arrotondaFlag, const QVariant& decimali) {
    const auto& g = shell::globali();
    ValoriValuta v;
    // The same with the Euro as the document's currency; the flag, decimals and table choice go in
    // the Lire arguments.
    ConvertiValuta(importo, 1, g.gsOperCambio, g.gsCodEuro, v, arrotondaFlag, true, true, decimali, QVariant(),
                   QVariant(), daTabella, false, QStringLiteral("E"), QStringLiteral("E"), false);
    return v.lire;
}

double ArrotondaValuta(const QVariant& importo, const QString& tipo) {
    const bool lire = StessoNome(tipo, QStringLiteral("L"));
    TabellaArrot& t = tabella(lire);
    // Read even before the amount is checked, and only once per table, also when the table turns
    // out to have no bands.
    if (!t.caricata)
        carica(t, lire);
    const double v = NumeroDa(importo, "ArrotondaValuta");
    if (t.bande.isEmpty()) {
        const auto& g = shell::globali();
        return ArrotondaDecimali(v, ModoVicino, lire ? g.giNumDecLire : g.giNumDecEuro);
    }
    // The last band serves amounts above every limit. With bands up to 100 and 1000, 100 takes the
    // first, 101 the second, and 5000 the second as well. A negative amount takes the first band
    // whose limit is not below it. The scan relies on the FinoA order of the query.
    const BandaArrot* banda = &t.bande.last();
    for (const BandaArrot& b : t.bande)
        if (b.finoA >= v) {
            banda = &b;
            break;
        }
    return ggUtil().Arrotonda(v, banda->modo, banda->passo);
}

// Clears the loaded marks along with the bands, so the next ArrotondaValuta reads the database
// again; needed for changed rounding tables to take effect.
void AzzeraTabArrot() {
    tabella(true) = TabellaArrot();
    tabella(false) = TabellaArrot();
}

} // namespace util
