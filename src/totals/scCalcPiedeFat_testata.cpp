// Steps "Lettura testata" and "Lettura bolli": the document header and the stamp-duty table.
#include "scCalcPiedeFat.h"

#include "Confronti.h"

#include "AritmeticaImporti.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "TestataBolliPiede.h"
#include "Transazioni.h"

namespace totals {

void scCalcPiedeFat::SqlTestata(QString& testoSql) {
    RichiestaTestataPiede richiesta;
    richiesta.tabella = osTabTesta;
    richiesta.acquisto = osTipoGest.compare(QStringLiteral("A"), Qt::CaseInsensitive) == 0;
    // A nested run on the same header table takes its main run's answer.
    const scCalcPiedeFat* principale = m_principale;
    m_scoPagSuDett = principale && principale->osTabTesta == osTabTesta
                         ? principale->m_scoPagSuDett
                         : shell::EsisteCampo(osTabTesta, QStringLiteral("ScoPagSuDett"), QString());
    richiesta.conScoPagSuDett = m_scoPagSuDett;
    richiesta.anno = miAnno;
    richiesta.numRif = mlNumRif;
    StatementTestataPiede statement = SqlTestataPiede(richiesta);
    testoSql = statement.testo;
    m_colonneTestata = std::move(statement.colonne);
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

    m_stato.TestoSql = SqlTabellaBolli();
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
    const TabellaBolli bolli = LeggiTabellaBolli(gest, rs, lire);
    m_stato.IvaEseBollo = bolli.ivaEsente;
    osGruppoBol = bolli.gruppo;
    osMastroBol = bolli.mastro;
    osContoBol = bolli.conto;
    m_stato.ContoBolli = osGruppoBol + osMastroBol + osContoBol;
    m_stato.PercBolloTratte = bolli.percTratte;
    m_stato.MaxNoBollo = bolli.maxNoBollo;
    m_stato.BolloEsente = bolli.bolloEsente;
    m_stato.ArrotondBollo = bolli.arrotonda;
    m_stato.LimiteScaglione = bolli.limiteScaglione;
    m_stato.BolloScaglione = bolli.bolloScaglione;
}

} // namespace totals
