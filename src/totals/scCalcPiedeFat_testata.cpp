// Steps "Lettura testata" and "Lettura bolli": the document header and the stamp-duty table.
#include "scCalcPiedeFat.h"

#include "Confronti.h"

#include "AritmeticaImporti.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "SqlPiedeFat.h"
#include "Transazioni.h"
#include "UtilGenerali.h"
#include "Varianti.h"

namespace totals {

namespace {

// The largest bracket limit: a blank limit counts as this.
const Importo kLimiteMassimo = Importo::daIntero(99'999'999'999'999LL);

} // namespace

void scCalcPiedeFat::SqlTestata(QString& testoSql) {
    const QString& t = osTabTesta;
    const bool fattura = t.compare(QStringLiteral("FatTest"), Qt::CaseInsensitive) == 0;
    const bool ddt = t.compare(QStringLiteral("DdtTest"), Qt::CaseInsensitive) == 0;
    const bool ordineAcquisto = t.compare(QStringLiteral("OrdAcqTes"), Qt::CaseInsensitive) == 0;

    QStringList colonne{QStringLiteral("Acconto")};
    // A nested run on the same header table takes its main run's answer.
    const scCalcPiedeFat* principale = m_principale;
    m_scoPagSuDett = principale && principale->osTabTesta == t
                         ? principale->m_scoPagSuDett
                         : shell::EsisteCampo(t, QStringLiteral("ScoPagSuDett"), QString());
    if (m_scoPagSuDett)
        colonne << QStringLiteral("ScoPagSuDett");
    if (fattura)
        colonne << QStringLiteral("Abbuono") << QStringLiteral("Bolli");
    colonne << QStringLiteral("DataRif");
    if (ordineAcquisto)
        colonne << QStringLiteral("GruppoFor") << QStringLiteral("MastroFor") << QStringLiteral("ContoFor");
    else
        colonne << QStringLiteral("GruppoCli") << QStringLiteral("MastroCli") << QStringLiteral("ContoCli")
                << QStringLiteral("PercRitAcc");
    if (fattura || ddt)
        colonne << QStringLiteral("Peso");
    colonne << QStringLiteral("Moneta") << QStringLiteral("Pagamento") << QStringLiteral("PrezziIvati")
            << QStringLiteral("ScontoPag");

    const QList<std::pair<QString, QStringList>> unite = {
        {QStringLiteral("FattDocumenti"),
         {QStringLiteral("RegimeMargine"), QStringLiteral("Segno"), QStringLiteral("FattDocumento")}},
        {QStringLiteral("Monete"), {QStringLiteral("NumDec")}},
        {QStringLiteral("PagTipi"), {QStringLiteral("TipoEffetto"), QStringLiteral("AddBolli")}},
        {QStringLiteral("Pagamenti"), {QStringLiteral("NumScad")}},
        {QStringLiteral("TabIva"), {QStringLiteral("TipoIva")}},
        {QStringLiteral("Stati"), {QStringLiteral("Cee"), QStringLiteral("Iso")}},
    };
    QString lista = sql::Colonne(t, colonne);
    m_colonneTestata.clear();
    for (const QString& c : colonne)
        m_colonneTestata.insert((t + QLatin1Char('.') + c).toCaseFolded());
    for (const auto& [tabella, cols] : unite) {
        lista += QStringLiteral(", ") + sql::Colonne(tabella, cols);
        for (const QString& c : cols)
            m_colonneTestata.insert((tabella + QLatin1Char('.') + c).toCaseFolded());
    }

    const QString soggetto = osTipoGest.compare(QStringLiteral("A"), Qt::CaseInsensitive) == 0 ? QStringLiteral("For")
                                                                                               : QStringLiteral("Cli");
    testoSql =
        QStringLiteral("SELECT ") + lista + QStringLiteral(" FROM ") + t + QStringLiteral(" LEFT JOIN Monete ON ") + t +
        QStringLiteral(".Moneta = Monete.Moneta") + QStringLiteral(" LEFT JOIN FattDocumenti ON ") + t +
        QStringLiteral(".FattDocumento = FattDocumenti.FattDocumento") + QStringLiteral(" LEFT JOIN Pagamenti ON ") +
        t + QStringLiteral(".Pagamento = Pagamenti.Pagamento") +
        QStringLiteral(" LEFT JOIN PagTipi ON Pagamenti.PagTipo = PagTipi.PagTipo") +
        QStringLiteral(" LEFT JOIN TabIva ON ") + t + QStringLiteral(".Iva = TabIva.Iva") +
        QStringLiteral(" LEFT JOIN PianoConti ON ") + t + QStringLiteral(".Gruppo") + soggetto +
        QStringLiteral(" = PianoConti.Gruppo AND ") + t + QStringLiteral(".Mastro") + soggetto +
        QStringLiteral(" = PianoConti.Mastro AND ") + t + QStringLiteral(".Conto") + soggetto +
        QStringLiteral(" = PianoConti.Conto") + QStringLiteral(" LEFT JOIN Stati ON PianoConti.Stato = Stati.Stato") +
        QStringLiteral(" WHERE ") + t + QStringLiteral(".NumRif = ") +
        ggUtil().LetteraleSql(qint64(mlNumRif), TipoLetterale::Lungo) + QStringLiteral(" AND ") + t +
        QStringLiteral(".Anno = ") + ggUtil().LetteraleSql(miAnno, TipoLetterale::Intero);
}

bool scCalcPiedeFat::LetturaTestata() {
    const QString& t = osTabTesta;
    SqlTestata(m_stato.TestoSql);
    const scCalcPiedeFat* principale = m_principale;
    if (principale && principale->m_gestTestata && principale->m_sqlTestata == m_stato.TestoSql) {
        m_gestTestata = principale->m_gestTestata;
        msRsTestata = principale->msRsTestata;
    } else {
        m_gestTestata = mgRecordset.get();
        msRsTestata = mgRecordset->ApriRecordset(shell::globali().ggGestConn, shell::globali().gsConnPrimaria,
                                                 QString(), m_stato.TestoSql, false, 4);
    }
    m_sqlTestata = m_stato.TestoSql;
    if (m_gestTestata->RecordsetVuoto(msRsTestata)) {
        AggErrore(0, QStringLiteral("Non è stata trovata la testata del doc. ") + QString::number(mlNumRif) +
                         QLatin1Char(' ') + QString::number(miAnno));
        return false;
    }
    mbScoPagSuDett = util::UgualeA(campoTestata(t + QStringLiteral(".ScoPagSuDett")), QStringLiteral("S"));
    msRegimeMargine = campoTestata(QStringLiteral("FattDocumenti.RegimeMargine"), 8).toString();
    m_stato.PrezziIvati = campoTestata(t + QStringLiteral(".PrezziIvati"), 8).toString();
    if (!util::UgualeA(m_stato.PrezziIvati, QStringLiteral("S")))
        m_stato.PrezziIvati = QStringLiteral("N");
    m_stato.NumDecMoneta = campoTestata(QStringLiteral("Monete.NumDec"), 2).toInt();
    m_stato.MonetaDoc = campoTestata(t + QStringLiteral(".Moneta"), 8).toString();
    m_stato.TipoEffetto = campoTestata(QStringLiteral("PagTipi.TipoEffetto"), 8).toString();
    odAbbuono = Importo::daDouble(campoTestata(t + QStringLiteral(".Abbuono"), 5).toDouble());
    odAcconto = Importo::daDouble(campoTestata(t + QStringLiteral(".Acconto"), 5).toDouble());
    osScontoPag = campoTestata(t + QStringLiteral(".ScontoPag"), 8).toString().trimmed();
    odScontoPag = osScontoPag.isEmpty() ? Importo() : Importo::daDouble(util::ScontoEquivalente(osScontoPag, 0, 6));
    m_stato.BolliLetti = false;
    return true;
}

void scCalcPiedeFat::LetturaBolli() {
    msPasso = QStringLiteral("Lettura bolli");
    const auto& g = shell::globali();
    const bool lire = m_stato.MonetaDoc.compare(g.gsCodLira, Qt::CaseInsensitive) == 0;
    const bool euro = m_stato.MonetaDoc.compare(g.gsCodEuro, Qt::CaseInsensitive) == 0;
    if (!lire && !euro)
        return;

    QStringList colonne{
        QStringLiteral("CodEseBollo"),     QStringLiteral("GruppoBol"),       QStringLiteral("MastroBol"),
        QStringLiteral("ContoBol"),        QStringLiteral("PercBolloTratte"), QStringLiteral("MaxNoBollo"),
        QStringLiteral("BolloEsente"),     QStringLiteral("Arrotond"),        QStringLiteral("MaxNoBolloLire"),
        QStringLiteral("BolloEsenteLire"), QStringLiteral("ArrotondLire")};
    for (int i = 1; i <= 5; ++i)
        colonne << QStringLiteral("Sca%1BolRB").arg(i) << QStringLiteral("Bollo%1RB").arg(i)
                << QStringLiteral("Sca%1BolRBLire").arg(i) << QStringLiteral("Bollo%1RBLire").arg(i);
    m_stato.TestoSql = QStringLiteral("SELECT ") + sql::Colonne(QStringLiteral("TaBolli"), colonne) +
                       QStringLiteral(", ") +
                       sql::Colonne(QStringLiteral("TabIva"),
                                    {QStringLiteral("Iva"), QStringLiteral("TipoIva"), QStringLiteral("Aliquota"),
                                     QStringLiteral("DescrizioneBreve"), QStringLiteral("Descrizione"),
                                     QStringLiteral("DescrMemo"), QStringLiteral("ApplBolloEse")}) +
                       QStringLiteral(" FROM TaBolli LEFT JOIN TabIva ON TaBolli.CodEseBollo = TabIva.Iva"
                                      " ORDER BY TaBolli.Codice LIMIT 1");
    const scCalcPiedeFat* principale = m_principale;
    if (principale && principale->m_gestBolli && principale->m_sqlBolli == m_stato.TestoSql) {
        m_gestBolli = principale->m_gestBolli;
        m_stato.RsBolli = principale->m_stato.RsBolli;
    } else {
        m_gestBolli = mgRecordset.get();
        m_stato.RsBolli =
            mgRecordset->ApriRecordset(g.ggGestConn, g.gsConnPrimaria, QString(), m_stato.TestoSql, false, 4);
    }
    m_sqlBolli = m_stato.TestoSql;
    GestRecordset& gest = *m_gestBolli;
    const QString& rs = m_stato.RsBolli;
    if (gest.RecordsetVuoto(rs))
        return;

    m_stato.BolliLetti = true;
    const auto testo = [&](const QString& c) { return gest.ValoreCampo(rs, c, 8).toString(); };
    const auto importo = [&](const QString& c) { return Importo::daDouble(gest.ValoreCampo(rs, c, 5).toDouble()); };
    m_stato.IvaEseBollo = testo(QStringLiteral("TaBolli.CodEseBollo"));
    osGruppoBol = testo(QStringLiteral("TaBolli.GruppoBol"));
    osMastroBol = testo(QStringLiteral("TaBolli.MastroBol"));
    osContoBol = testo(QStringLiteral("TaBolli.ContoBol"));
    m_stato.ContoBolli = osGruppoBol + osMastroBol + osContoBol;
    m_stato.PercBolloTratte = importo(QStringLiteral("TaBolli.PercBolloTratte"));
    const QString suffisso = lire ? QStringLiteral("Lire") : QString();
    m_stato.MaxNoBollo = importo(QStringLiteral("TaBolli.MaxNoBollo") + suffisso);
    m_stato.BolloEsente = importo(QStringLiteral("TaBolli.BolloEsente") + suffisso);
    m_stato.ArrotondBollo = importo(QStringLiteral("TaBolli.Arrotond") + suffisso);
    for (int i = 1; i <= 5; ++i) {
        // A blank limit is passed over by MinimoValori, so it counts as the largest one.
        const QString colonna = QStringLiteral("TaBolli.Sca%1BolRB").arg(i) + suffisso;
        const QVariant letto = EUnNull(gest.ValoreCampoGrezzo(rs, colonna))
                                   ? QVariant()
                                   : QVariant(gest.ValoreCampo(rs, colonna, 5).toDouble());
        const QVariant minimo = ggUtil().MinimoValori({letto, kLimiteMassimo.inDouble()});
        m_stato.LimiteScaglione[i] = Importo::daDouble(minimo.toDouble());
        m_stato.BolloScaglione[i] = importo(QStringLiteral("TaBolli.Bollo%1RB").arg(i) + suffisso);
    }
}

} // namespace totals
