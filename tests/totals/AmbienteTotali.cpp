/*
 * Fills the test database with the master rows the totals engine looks up and lets a test add
 * documents on top of them. SetUp writes currencies, VAT codes, payments, stamp brackets and
 * expense masters before each test. Testata, Riga and Spesa then insert a header, its rows and its
 * expenses, tied together by year 2024 and the same number. Each of the three starts from default
 * columns that the caller's list overrides, so a test states only what matters to it.
 * TabellePreventivo points an engine at the quote tables.
 */
#include "AmbienteTotali.h"

#include "Dati.h"
#include "Globali.h"
#include "Schema.h"

#include <QDate>

// The codes inserted here come back as defaults in the helpers below (payment RB30, type PRV and
// VAT 22 in Testata), so a code renamed here has to be renamed there too.
void ProvaTotali::SetUp() {
    ProvaProgramma::SetUp();
    // A skip or a fatal failure inside the base SetUp returns only from that function, so it is
    // checked again here; otherwise the inserts would run on a half-prepared environment.
    if (IsSkipped() || HasFailure())
        return;
    // This account, 41-02-999, differs in every part from the 40-01-001 that Riga writes, so a
    // result shows which of the two was used.
    menu.ImpostaParametro("CauCon.GruppoVen", "41");
    menu.ImpostaParametro("CauCon.MastroVen", "02");
    menu.ImpostaParametro("CauCon.ContoVen", "999");

    Inserisci("Monete", {{"Moneta", "Euro"}, {"NumDec", 2}});
    Inserisci("Monete", {{"Moneta", "L."}, {"NumDec", 0}});
    Inserisci("Monete", {{"Moneta", "USD"}, {"NumDec", 2}});
    Inserisci("TabIva", {{"Iva", "22"},
                         {"Aliquota", 22.0},
                         {"TipoIva", "1"},
                         {"DescrizioneBreve", "Iva 22%"},
                         {"Descrizione", "Aliquota ordinaria 22%"},
                         {"DescrMemo", "memo 22"},
                         {"ApplBolloEse", "N"}});
    Inserisci("TabIva", {{"Iva", "10"},
                         {"Aliquota", 10.0},
                         {"TipoIva", "1"},
                         {"DescrizioneBreve", "Iva 10%"},
                         {"Descrizione", "Aliquota ridotta 10%"},
                         {"ApplBolloEse", "N"}});
    // E15 is the code that CodEseBollo names in the stamp table below, and the one VAT row with
    // ApplBolloEse "S".
    Inserisci("TabIva", {{"Iva", "E15"},
                         {"Aliquota", 0.0},
                         {"TipoIva", "3"},
                         {"DescrizioneBreve", "Esente art.15"},
                         {"Descrizione", "Esente articolo 15"},
                         {"ApplBolloEse", "S"}});
    // Each payment reaches its TipoEffetto through PagTipo: RB30 leads to "1" and TR60 to "3".
    Inserisci("PagTipi", {{"PagTipo", "RB"}, {"TipoEffetto", "1"}});
    Inserisci("PagTipi", {{"PagTipo", "TR"}, {"TipoEffetto", "3"}});
    Inserisci("Pagamenti", {{"Pagamento", "RB30"}, {"PagTipo", "RB"}, {"NumScad", 1}});
    Inserisci("Pagamenti", {{"Pagamento", "TR60"}, {"PagTipo", "TR"}, {"NumScad", 2}});
    Inserisci("FattDocumenti", {{"FattDocumento", "PRV"}, {"RegimeMargine", "S"}});
    // MaxNoBollo, BolloEsente and Arrotond each have a twin ending in Lire with a figure of
    // another size, such as 77.47 against 150000, so taking the wrong one shows in the totals.
    QList<QPair<QString, QVariant>> bolli = {
        {"Codice", "1"},     {"CodEseBollo", "E15"},    {"GruppoBol", "60"},   {"MastroBol", "10"},
        {"ContoBol", "005"}, {"PercBolloTratte", 1.2},  {"MaxNoBollo", 77.47}, {"MaxNoBolloLire", 150000},
        {"BolloEsente", 2},  {"BolloEsenteLire", 2000}, {"Arrotond", 0.1},     {"ArrotondLire", 100}};
    // Column names are built from the bracket number: i = 2 gives Sca2BolRB 200, Bollo2RB 1,
    // Sca2BolRBLire 400000 and Bollo2RBLire 2000.
    for (int i = 1; i <= 3; ++i)
        bolli += {{QStringLiteral("Sca%1BolRB").arg(i), 100.0 * i},
                  {QStringLiteral("Bollo%1RB").arg(i), 0.5 * i},
                  {QStringLiteral("Sca%1BolRBLire").arg(i), 200000.0 * i},
                  {QStringLiteral("Bollo%1RBLire").arg(i), 1000.0 * i}};
    bolli += {{"Bollo4RB", 9.0}, {"Bollo4RBLire", 9000.0}}; // brackets 4 and 5 without a limit
    Inserisci("TaBolli", bolli);

    // Inserts one expense master from common defaults; `altri` replaces a default of the same name
    // or adds a column. For TRASP the default SoggScontoPagam "N" becomes "S", while ImportoLire
    // of BOLLOT matches no default and is appended. Names are compared with regard to case, unlike
    // in unisci, so a name in another case would be added as a second column.
    const auto master = [&](const QString& spesa, const QString& tipo, const QString& conto, int rif,
                            const QList<QPair<QString, QVariant>>& altri) {
        QList<QPair<QString, QVariant>> v = {{"Spesa", spesa},   {"TipoAddebito", tipo},   {"Gruppo", "50"},
                                             {"Mastro", "01"},   {"Conto", conto},         {"RifStampa", rif},
                                             {"CassaPrev", "N"}, {"SoggScontoPagam", "N"}, {"AddebitoIva", ""}};
        for (const auto& a : altri) {
            bool sostituito = false;
            for (auto& c : v)
                if (c.first == a.first) {
                    c.second = a.second;
                    sostituito = true;
                }
            if (!sostituito)
                v += a;
        }
        Inserisci("Spese", v);
    };
    master("TRASP", "F", "010", 1, {{"SoggScontoPagam", "S"}});
    master("INCASSO", "P", "020", 2, {});
    master("PESO", "S", "025", 2, {});
    master("RIPART", "F", "030", 1, {{"AddebitoIva", "R"}});
    master("CASSA", "F", "040", 3, {{"CassaPrev", "S"}});
    // The two stamp masters differ in the discount flag, a lower-case "n" here and "S" in the
    // next, and only this one has a minimum and a maximum.
    master("BOLLOT", "T", "050", 4,
           {{"ImportoLire", 0.5}, {"ImportoMin", 1.0}, {"ImportoMax", 20.0}, {"SoggScontoPagam", "n"}});
    master("BOLLOT2", "T", "060", 4, {{"ImportoLire", 1.0}, {"SoggScontoPagam", "S"}});
}

void ProvaTotali::TearDown() {
    // The flag lives outside the fixture, so a test that turned it on would otherwise change the
    // rounding setting for the tests after it.
    shell::globali().gbArrUnitIntermedio = false;
    ProvaProgramma::TearDown();
}

namespace {
// Returns the defaults with the caller's columns laid over them. `base` is taken by value, so the
// caller's list stays as it was. Names match without regard to case: "iva" replaces the default
// "Iva" instead of naming the column twice in the insert.
QList<QPair<QString, QVariant>> unisci(QList<QPair<QString, QVariant>> base,
                                       const QList<QPair<QString, QVariant>>& altri) {
    for (const auto& a : altri) {
        bool sostituito = false;
        for (auto& c : base)
            if (c.first.compare(a.first, Qt::CaseInsensitive) == 0) {
                c.second = a.second;
                sostituito = true;
            }
        if (!sostituito)
            base += a;
    }
    return base;
}
} // namespace

void ProvaTotali::Testata(long numero, const QString& moneta, const QList<QPair<QString, QVariant>>& altri) {
    // The cast is needed because QVariant has no constructor for long. ScontoPag is stored with a
    // blank on either side, so a header left at its defaults also feeds the engine untrimmed text.
    Inserisci("QuotixTest", unisci({{"Anno", 2024},
                                    {"NumRif", qint64(numero)},
                                    {"DataRif", QDate(2024, 3, 1)},
                                    {"Moneta", moneta},
                                    {"Pagamento", "RB30"},
                                    {"FattDocumento", "PRV"},
                                    {"PrezziIvati", "N"},
                                    {"ScontoPag", " 2+1 "},
                                    {"ScoPagSuDett", "N"},
                                    {"Acconto", 50.0},
                                    {"Iva", "22"}},
                                   altri));
}

// RigLiv follows rigDet unless the caller sets it. No quantity or price is among the defaults, so
// a test that needs amounts must pass them.
void ProvaTotali::Riga(long numero, int rigDet, const QList<QPair<QString, QVariant>>& valori) {
    Inserisci("QuotixDett", unisci({{"Anno", 2024},
                                    {"NumRif", qint64(numero)},
                                    {"RigDet", rigDet},
                                    {"RigLiv", rigDet},
                                    {"TipoRiga", "A"},
                                    {"Omaggio", "N"},
                                    {"FlScontoPag", "N"},
                                    {"SoggRitAcc", "N"},
                                    {"Iva", "22"},
                                    {"GruppoVen", "40"},
                                    {"MastroVen", "01"},
                                    {"ContoVen", "001"}},
                                   valori));
}

// The expense code should be one of the masters inserted by SetUp if the engine is to find its
// kind and account; amounts come from `valori`.
void ProvaTotali::Spesa(long numero, int riga, const QString& spesa, const QList<QPair<QString, QVariant>>& valori) {
    Inserisci("QuotixSpese", unisci({{"Anno", 2024},
                                     {"NumRif", qint64(numero)},
                                     {"Riga", riga},
                                     {"Spesa", spesa},
                                     {"Iva", "22"},
                                     {"SoggRitAcc", "N"}},
                                    valori));
}

// Has to run before the engine reads a document. The helpers above fill the header, detail and
// expense tables; rows of QuotixLiv are left to the test.
void ProvaTotali::TabellePreventivo(totals::scCalcPiedeFat& motore) {
    motore.osTabTesta = "QuotixTest";
    motore.osTabDett = "QuotixDett";
    motore.osTabLiv = "QuotixLiv";
    motore.osTabSpese = "QuotixSpese";
}
