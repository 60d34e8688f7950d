/*
 * Writes the two SELECT statements that the footer needs for the document's header and for the
 * stamp table, and turns the stamp record into a TabellaBolli. The header statement varies with
 * the document table, so it travels with the set of the column names it really selects. Both
 * statements name their columns through sql::Colonne, and LeggiTabellaBolli reads its values back
 * by those same "Table.Col" aliases: a column added to or dropped from one side must be changed on
 * the other.
 */
#include "TestataBolliPiede.h"

#include "GestRecordset.h"
#include "SqlPiedeFat.h"
#include "UtilGenerali.h"
#include "Varianti.h"

#include <QList>
#include <QStringList>

#include <utility>

namespace totals {

namespace {

// The largest bracket limit: a blank limit counts as this.
const Importo kLimiteMassimo = Importo::daIntero(99'999'999'999'999LL);

bool stessaTabella(const QString& a, const char* b) {
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// Lists the header table's own columns. FatTest gets Abbuono, Bolli and Peso, DdtTest only Peso,
// and the remaining tables none of the three.
QStringList colonneTestata(const RichiestaTestataPiede& r) {
    const bool fattura = stessaTabella(r.tabella, "FatTest");
    const bool ddt = stessaTabella(r.tabella, "DdtTest");
    QStringList colonne{QStringLiteral("Acconto")};
    // Asked for only when the caller says the table has it: selecting a column that does not exist
    // would make the whole statement fail.
    if (r.conScoPagSuDett)
        colonne << QStringLiteral("ScoPagSuDett");
    if (fattura)
        colonne << QStringLiteral("Abbuono") << QStringLiteral("Bolli");
    colonne << QStringLiteral("DataRif");
    // The choice here follows the table name, while joinTestata follows the acquisto flag. A
    // request must keep the two in step, so OrdAcqTes goes with acquisto set.
    if (stessaTabella(r.tabella, "OrdAcqTes"))
        colonne << QStringLiteral("GruppoFor") << QStringLiteral("MastroFor") << QStringLiteral("ContoFor");
    else
        colonne << QStringLiteral("GruppoCli") << QStringLiteral("MastroCli") << QStringLiteral("ContoCli")
                << QStringLiteral("PercRitAcc");
    if (fattura || ddt)
        colonne << QStringLiteral("Peso");
    colonne << QStringLiteral("Moneta") << QStringLiteral("Pagamento") << QStringLiteral("PrezziIvati")
            << QStringLiteral("ScontoPag");
    return colonne;
}

// Left joins keep the header row when a code is blank or unknown; the joined columns are then
// Null. The order matters: PagTipi is reached through Pagamenti and Stati through PianoConti, so
// those must be joined first.
QString joinTestata(const QString& t, bool acquisto) {
    const QString soggetto = acquisto ? QStringLiteral("For") : QStringLiteral("Cli");
    return QStringLiteral(" FROM ") + t + QStringLiteral(" LEFT JOIN Monete ON ") + t +
           QStringLiteral(".Moneta = Monete.Moneta") + QStringLiteral(" LEFT JOIN FattDocumenti ON ") + t +
           QStringLiteral(".FattDocumento = FattDocumenti.FattDocumento") + QStringLiteral(" LEFT JOIN Pagamenti ON ") +
           t + QStringLiteral(".Pagamento = Pagamenti.Pagamento") +
           QStringLiteral(" LEFT JOIN PagTipi ON Pagamenti.PagTipo = PagTipi.PagTipo") +
           QStringLiteral(" LEFT JOIN TabIva ON ") + t + QStringLiteral(".Iva = TabIva.Iva") +
           QStringLiteral(" LEFT JOIN PianoConti ON ") + t + QStringLiteral(".Gruppo") + soggetto +
           QStringLiteral(" = PianoConti.Gruppo AND ") + t + QStringLiteral(".Mastro") + soggetto +
           QStringLiteral(" = PianoConti.Mastro AND ") + t + QStringLiteral(".Conto") + soggetto +
           QStringLiteral(" = PianoConti.Conto") + QStringLiteral(" LEFT JOIN Stati ON PianoConti.Stato = Stati.Stato");
}

} // namespace

StatementTestataPiede SqlTestataPiede(const RichiestaTestataPiede& r) {
    const QString& t = r.tabella;
    const QStringList colonne = colonneTestata(r);
    // Each table named here must also be joined in joinTestata.
    const QList<std::pair<QString, QStringList>> unite = {
        {QStringLiteral("FattDocumenti"),
         {QStringLiteral("RegimeMargine"), QStringLiteral("Segno"), QStringLiteral("FattDocumento")}},
        {QStringLiteral("Monete"), {QStringLiteral("NumDec")}},
        {QStringLiteral("PagTipi"), {QStringLiteral("TipoEffetto"), QStringLiteral("AddBolli")}},
        {QStringLiteral("Pagamenti"), {QStringLiteral("NumScad")}},
        {QStringLiteral("TabIva"), {QStringLiteral("TipoIva")}},
        {QStringLiteral("Stati"), {QStringLiteral("Cee"), QStringLiteral("Iso")}},
    };
    StatementTestataPiede risultato;
    QString lista = sql::Colonne(t, colonne);
    // Names are stored case-folded, "FatTest.Peso" as "fattest.peso", so whoever looks one up must
    // fold it as well.
    for (const QString& c : colonne)
        risultato.colonne.insert((t + QLatin1Char('.') + c).toCaseFolded());
    for (const auto& [tabella, cols] : unite) {
        lista += QStringLiteral(", ") + sql::Colonne(tabella, cols);
        for (const QString& c : cols)
            risultato.colonne.insert((tabella + QLatin1Char('.') + c).toCaseFolded());
    }
    // Reference number and year together select the document.
    risultato.testo = QStringLiteral("SELECT ") + lista + joinTestata(t, r.acquisto) + QStringLiteral(" WHERE ") + t +
                      QStringLiteral(".NumRif = ") + ggUtil().LetteraleSql(qint64(r.numRif), TipoLetterale::Lungo) +
                      QStringLiteral(" AND ") + t + QStringLiteral(".Anno = ") +
                      ggUtil().LetteraleSql(r.anno, TipoLetterale::Intero);
    return risultato;
}

// With the order on Codice, LIMIT 1 picks the same record at every run, the one with the lowest
// code. The left join keeps that record even if its exempt code is not in TabIva.
QString SqlTabellaBolli() {
    QStringList colonne{
        QStringLiteral("CodEseBollo"),     QStringLiteral("GruppoBol"),       QStringLiteral("MastroBol"),
        QStringLiteral("ContoBol"),        QStringLiteral("PercBolloTratte"), QStringLiteral("MaxNoBollo"),
        QStringLiteral("BolloEsente"),     QStringLiteral("Arrotond"),        QStringLiteral("MaxNoBolloLire"),
        QStringLiteral("BolloEsenteLire"), QStringLiteral("ArrotondLire")};
    // Four columns for each bracket: for i = 1, Sca1BolRB, Bollo1RB, Sca1BolRBLire and
    // Bollo1RBLire. Both currencies are selected, and the reader chooses between them.
    for (int i = 1; i <= 5; ++i)
        colonne << QStringLiteral("Sca%1BolRB").arg(i) << QStringLiteral("Bollo%1RB").arg(i)
                << QStringLiteral("Sca%1BolRBLire").arg(i) << QStringLiteral("Bollo%1RBLire").arg(i);
    return QStringLiteral("SELECT ") + sql::Colonne(QStringLiteral("TaBolli"), colonne) + QStringLiteral(", ") +
           sql::Colonne(QStringLiteral("TabIva"),
                        {QStringLiteral("Iva"), QStringLiteral("TipoIva"), QStringLiteral("Aliquota"),
                         QStringLiteral("DescrizioneBreve"), QStringLiteral("Descrizione"), QStringLiteral("DescrMemo"),
                         QStringLiteral("ApplBolloEse")}) +
           QStringLiteral(" FROM TaBolli LEFT JOIN TabIva ON TaBolli.CodEseBollo = TabIva.Iva"
                          " ORDER BY TaBolli.Codice LIMIT 1");
}

// Expects rs to be open on the statement of SqlTabellaBolli. Exempt code, account and
// PercBolloTratte have a single column whatever the currency; the amounts and brackets take the
// suffix chosen below.
TabellaBolli LeggiTabellaBolli(GestRecordset& gest, const QString& rs, bool lire) {
    const auto testo = [&](const QString& c) { return gest.ValoreCampo(rs, c, TipoValore::Testo).toString(); };
    const auto importo = [&](const QString& c) {
        return Importo::daDouble(gest.ValoreCampo(rs, c, TipoValore::Doppio).toDouble());
    };
    TabellaBolli bolli;
    bolli.ivaEsente = testo(QStringLiteral("TaBolli.CodEseBollo"));
    bolli.gruppo = testo(QStringLiteral("TaBolli.GruppoBol"));
    bolli.mastro = testo(QStringLiteral("TaBolli.MastroBol"));
    bolli.conto = testo(QStringLiteral("TaBolli.ContoBol"));
    bolli.percTratte = importo(QStringLiteral("TaBolli.PercBolloTratte"));
    const QString suffisso = lire ? QStringLiteral("Lire") : QString();
    bolli.maxNoBollo = importo(QStringLiteral("TaBolli.MaxNoBollo") + suffisso);
    bolli.bolloEsente = importo(QStringLiteral("TaBolli.BolloEsente") + suffisso);
    bolli.arrotonda = importo(QStringLiteral("TaBolli.Arrotond") + suffisso);
    for (int i = 1; i <= 5; ++i) {
        // A blank limit is passed over by MinimoValori, so it counts as the largest one.
        const QString colonna = QStringLiteral("TaBolli.Sca%1BolRB").arg(i) + suffisso;
        // The raw value is tested for Null before the typed reading, so a blank limit is kept
        // apart from a stored 0, which stays a limit of 0.
        const QVariant letto = EUnNull(gest.ValoreCampoGrezzo(rs, colonna))
                                   ? QVariant()
                                   : QVariant(gest.ValoreCampo(rs, colonna, TipoValore::Doppio).toDouble());
        // A limit of 500 stays 500, a blank one becomes kLimiteMassimo, and one above that is
        // brought down to it.
        const QVariant minimo = ggUtil().MinimoValori({letto, kLimiteMassimo.inDouble()});
        bolli.limiteScaglione[i] = Importo::daDouble(minimo.toDouble());
        bolli.bolloScaglione[i] = importo(QStringLiteral("TaBolli.Bollo%1RB").arg(i) + suffisso);
    }
    return bolli;
}

} // namespace totals
