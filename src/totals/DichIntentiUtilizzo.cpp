/*
 * Works out how much of a declaration of intent is already taken up by the customer's invoices,
 * delivery notes and orders. UtilizzoDichIntenti compares the request with a cache shared across
 * the program and, when it differs, stores the new customer and number and asks
 * TotaleDocDichIntenti for each kind of document. The SQL builders take the customer and
 * declaration from that cache and not from arguments, so it must be filled before they are called.
 * Most totals come from a single SUM query; the goods total also recalculates the documents that
 * carry a payment discount.
 */
#include "DichIntentiUtilizzo.h"

#include "ContestoProgramma.h"
#include "Confronti.h"

#include "GestRecordset.h"
#include "Globali.h"
#include "Importo.h"
#include "ParametriMenu.h"
#include "UtilGenerali.h"
#include "scCalcPiedeFat.h"
#include "scIva.h"

namespace totals {

namespace {

// The four tables of a document kind and the state its header must be in to count.
struct TabelleTipo {
    // The header table is used in the queries as well; the other three are just handed to the
    // calculation engine.
    QString testa, dett, liv, spese;
    QString condizioneStato; // appended to the WHERE clause, bracketed
};

TabelleTipo tabelleDi(const QString& tipoDoc) {
    if (tipoDoc.compare(QLatin1String("D"), Qt::CaseInsensitive) == 0)
        // Bracketed: the OR must not loosen the customer and declaration conditions before it.
        return {QStringLiteral("DdtTest"), QStringLiteral("DdtDett"), QStringLiteral("DdtLiv"),
                QStringLiteral("DdtSpese"), QStringLiteral(" AND (DdtTest.Stato = 'S' OR DdtTest.Stato IS NULL)")};
    if (tipoDoc.compare(QLatin1String("O"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("OrdVenTest"), QStringLiteral("OrdVenDett"), QStringLiteral("OrdVenLiv"),
                QStringLiteral("OrdVenSpese"), QStringLiteral(" AND OrdVenTest.Stato IS NULL")};
    // A kind other than "D" and "O" lands here, and no condition on the state is added.
    return {QStringLiteral("FatTest"), QStringLiteral("FatDett"), QStringLiteral("FatLiv"), QStringLiteral("FatSpese"),
            QString()};
}

// The cached customer and declaration as conditions on the header table.
QString condizioneCliente(const QString& testa) {
    const auto& u = ggUtil();
    const CacheDichIntenti& c = cacheDichIntenti();
    // One arg call fills all the places together, so a "%" followed by a digit inside a customer
    // code is not expanded again.
    return QStringLiteral("%1.GruppoCli = %2 AND %1.MastroCli = %3 AND %1.ContoCli = %4 AND %1.PdcDicIntenti = %5")
        .arg(testa, u.LetteraleSql(c.gruppo, TipoLetterale::Testo), u.LetteraleSql(c.mastro, TipoLetterale::Testo),
             u.LetteraleSql(c.conto, TipoLetterale::Testo), u.LetteraleSql(c.numero, TipoLetterale::Intero));
}

QString joinDocumenti(const QString& testa) {
    // The left join keeps a header whose document type is not found; its sign is then null.
    return QStringLiteral(" LEFT JOIN FattDocumenti ON %1.FattDocumento = FattDocumenti.FattDocumento").arg(testa);
}

// The goods amount running in the engine's fixed-point form: each step converts, operates and converts back.
double somma(double corrente, const Importo& importo, int segno) {
    // Working in ten-thousandths keeps binary residue from building up over many documents: 0.1
    // plus 0.2 gives 0.3.
    const Importo c = Importo::daDouble(corrente);
    return (segno < 0 ? c - importo : c + importo).inDouble();
}

double arrotondaEuro(double valore) {
    return ggUtil().Arrotonda(valore, QStringLiteral("A"), 1, -shell::globali().giNumDecEuro);
}

} // namespace

CacheDichIntenti& cacheDichIntenti() {
    // The answer is a reference to the shared state, so what UtilizzoDichIntenti writes is what
    // condizioneCliente reads.
    return StatoProgramma<CacheDichIntenti>();
}

QString SommaTotaliDoc(const QString& psTabTesta, const QString& psTipoDoc, const QString& psQualeTot) {
    const bool fatture = util::UgualeA(psTipoDoc, "F");
    // A null or unknown sign falls under ELSE and counts as positive.
    const QString segno =
        fatture ? QStringLiteral(" * CASE WHEN FattDocumenti.Segno = '-' THEN -1 ELSE 1 END") : QString();
    // For invoices the first column reads SUM(FatTest.TotDocum * CASE ... END) AS Totale, so
    // documents with sign "-" lower the sum. Inside this function the name hides the helper that
    // adds amounts.
    const auto somma = [&](const char* colonna, const char* alias) {
        return QStringLiteral("SUM(%1.%2%3) AS %4")
            .arg(psTabTesta, QLatin1String(colonna), segno, QLatin1String(alias));
    };
    QString sql = QStringLiteral("SELECT ") + somma("TotDocum", "Totale") + QStringLiteral(", ") +
                  somma("TotMerce", "MerceTot") + QStringLiteral(", ") + somma("TotIva", "IvaTot") +
                  QStringLiteral(", ") + somma("TotImpon", "ImponTot") + QStringLiteral(" FROM ") + psTabTesta;
    if (fatture)
        sql += joinDocumenti(psTabTesta);
    // The WHERE clause must stay last, because the caller appends the state condition to the
    // returned text.
    sql += QStringLiteral(" WHERE ") + condizioneCliente(psTabTesta);
    // Documents with a payment discount are left out here and picked up by ElencoDocScontoPag,
    // whose condition is the opposite, so none is counted in both.
    if (util::UgualeA(psQualeTot, "M"))
        sql += QStringLiteral(" AND (%1.ScontoPag IS NULL OR %1.ScontoPag = '0')").arg(psTabTesta);
    return sql;
}

QString ElencoDocScontoPag(const QString& psTabTesta) {
    // The document type's sign comes with each document, so a credit note can be counted negatively.
    return QStringLiteral("SELECT %1.Anno AS Anno, %1.NumRif AS NumRif, FattDocumenti.Segno AS Segno FROM %1")
               .arg(psTabTesta) +
           joinDocumenti(psTabTesta) + QStringLiteral(" WHERE ") + condizioneCliente(psTabTesta) +
           QStringLiteral(" AND %1.ScontoPag IS NOT NULL AND %1.ScontoPag <> '0'").arg(psTabTesta);
}

double TotaleDocDichIntenti(const QString& psTipoDoc, const QString& psQualeTot, util::MessaggiServizio& messaggi) {
    const TabelleTipo tabelle = tabelleDi(psTipoDoc);
    const bool fatture = util::UgualeA(psTipoDoc, "F");
    GestRecordset rs; // closes whatever is still open when the routine ends
    try {
        // The engine needs its four table names before CalcPiedeFat runs.
        scCalcPiedeFat motore;
        motore.osTabTesta = tabelle.testa;
        motore.osTabDett = tabelle.dett;
        motore.osTabLiv = tabelle.liv;
        motore.osTabSpese = tabelle.spese;

        auto& g = shell::globali();
        const QString somme = rs.ApriRecordset(
            g.ggGestConn, g.gsConnPrimaria, QString(),
            SommaTotaliDoc(motore.osTabTesta, psTipoDoc, psQualeTot) + tabelle.condizioneStato, false, 4);
        const auto valore = [&](const char* colonna) {
            return rs.ValoreCampo(somme, QLatin1String(colonna), TipoValore::Doppio).toDouble();
        };
        // With a total of 1300, IvaTot 220 and ImponTot 80 the answer is 1000.
        if (util::UgualeA(psQualeTot, "E"))
            return arrotondaEuro(valore("Totale") - valore("IvaTot") - valore("ImponTot"));
        if (!util::UgualeA(psQualeTot, "M"))
            return arrotondaEuro(valore("Totale"));

        // The sum is read before its record-set closes, then serves as the starting point for the
        // discounted documents.
        double risultato = valore("MerceTot");
        rs.ChiudiRecordset(somme);
        const QString elenco =
            rs.ApriRecordset(g.ggGestConn, g.gsConnPrimaria, QString(),
                             ElencoDocScontoPag(motore.osTabTesta) + tabelle.condizioneStato, false, 4);
        while (!rs.FineRecordset(elenco)) {
            // The footer is recalculated for one document at a time; the amounts read below belong
            // to the document just calculated.
            motore.CalcPiedeFat(rs.ValoreCampo(elenco, QStringLiteral("Anno"), TipoValore::Intero).toInt(),
                                rs.ValoreCampo(elenco, QStringLiteral("NumRif"), TipoValore::Lungo).toInt(), false, -1);
            const int segno =
                fatture && rs.ValoreCampo(elenco, QStringLiteral("Segno"), TipoValore::Testo).toString().trimmed() ==
                               QLatin1String("-")
                    ? -1
                    : 1;
            // The discount takes the opposite sign of the goods: goods 100 with discount 2 add 98
            // for an invoice and take off 98 for a document with sign "-".
            risultato = somma(risultato, motore.odTotMerce, segno);
            if (motore.ogIve)
                for (const scIva& iva : motore.ogIve->ocCollIva)
                    risultato = somma(risultato, iva.odScoPagam, -segno);
            rs.RecordSuccessivo(elenco);
        }
        return risultato;
    } catch (...) {
        messaggi.append(util::RiquadroErroreCorrente());
        return 0;
    }
}

void UtilizzoDichIntenti(int piNumDich, const QString& psGruppo, const QString& psMastro, const QString& psConto,
                         double& pdFatture, double& pdDdt, double& pdOrdini, bool pbForza,
                         util::MessaggiServizio& messaggi) {
    CacheDichIntenti& c = cacheDichIntenti();
    // Customer codes that differ in letter case alone count as the same customer and reuse the
    // stored totals; pbForza skips that shortcut.
    const bool cambiata = pbForza || piNumDich != c.numero || c.gruppo.compare(psGruppo, Qt::CaseInsensitive) != 0 ||
                          c.mastro.compare(psMastro, Qt::CaseInsensitive) != 0 ||
                          c.conto.compare(psConto, Qt::CaseInsensitive) != 0;
    if (!cambiata) {
        pdFatture = c.fatture;
        pdDdt = c.ddt;
        pdOrdini = c.ordini;
        return;
    }
    // The key is stored before the totals are computed, since their queries read it from the
    // cache.
    c.numero = piNumDich;
    c.gruppo = psGruppo;
    c.mastro = psMastro;
    c.conto = psConto;
    if (piNumDich == 0) {
        c.fatture = c.ddt = c.ordini = 0;
        return;
    }
    // The parameter is read while qualeTot is blank and then kept, so even pbForza does not read
    // it again. A value other than "E" or "M" becomes "D", the full document total.
    if (ggUtil().EVuoto(c.qualeTot)) {
        const QString letto =
            shell::LeggiParPers(QStringLiteral("Tutti"), QStringLiteral("DichIntentiQualeTot"), QStringLiteral("D"))
                .toString()
                .trimmed()
                .toUpper();
        c.qualeTot = letto == QLatin1String("E") || letto == QLatin1String("M") ? letto : QStringLiteral("D");
    }
    c.fatture = pdFatture = TotaleDocDichIntenti(QStringLiteral("F"), c.qualeTot, messaggi);
    c.ddt = pdDdt = TotaleDocDichIntenti(QStringLiteral("D"), c.qualeTot, messaggi);
    c.ordini = pdOrdini = TotaleDocDichIntenti(QStringLiteral("O"), c.qualeTot, messaggi);
}

} // namespace totals
