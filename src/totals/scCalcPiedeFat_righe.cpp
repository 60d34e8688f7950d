// Step "Lettura Dettagli Normali": the document's rows (and level rows) added into the VAT summary.
#include "scCalcPiedeFat.h"

#include "SommaRighePiede.h"

#include "AritmeticaImporti.h"
#include "Confronti.h"
#include "GestConnessioni.h"
#include "Globali.h"

namespace totals {

ImpostazioniRighePiede scCalcPiedeFat::impostazioniRighe() const {
    ImpostazioniRighePiede imp;
    imp.tabDett = osTabDett;
    imp.tabLiv = osTabLiv;
    imp.gesTaglie = mbGesTaglie;
    imp.margine = util::UgualeA(msRegimeMargine, QStringLiteral("S"));
    imp.gestVuotiCauz = m_stato.GestVuotiCauz;
    imp.calcRitAcc = m_stato.CalcRitAcc;
    imp.numDecMoneta = m_stato.NumDecMoneta;
    imp.contoVendite = m_stato.ContoVendite;
    imp.anno = miAnno;
    imp.numRif = mlNumRif;
    return imp;
}

bool scCalcPiedeFat::LetturaDettagli() {
    msPasso = QStringLiteral("Lettura Dettagli Normali");
    const auto& g = shell::globali();
    const QSqlDatabase db = g.ggGestConn->DatabaseConnessione(g.gsConnPrimaria);
    // On either engine the rows come unsorted and only their few distinct keys are sorted by the database: sorting
    // thousands of rows by code texts costs more than reading them.
    constexpr bool ordinato = false;
    const LetturaRighePiede lettura(impostazioniRighe());
    m_stato.TestoSql = lettura.Sql(ordinato);
    // A nested withholding run walks the rows its main run has just read with the same statement and settings.
    const QString firma = m_stato.TestoSql + QLatin1Char('|') + QString::number(m_stato.NumDecMoneta) +
                          QLatin1Char('|') + m_stato.ContoVendite;
    const scCalcPiedeFat* principale = m_principale;
    const bool condivise = principale && !principale->m_firmaRighe.isEmpty() && principale->m_firmaRighe == firma &&
                           !principale->m_stato.CalcRitAcc;
    oiNumSconti = 0;
    if (!ogIve)
        ogIve = std::make_shared<scIve>();
    SommaRighePiede somma(*ogIve, m_codiciIva, db,
                          {m_stato.NumDecMoneta, g.gbArrUnitIntermedio, !odScontoPag.eZero() && !mbScoPagSuDett});
    bool lette = false;
    if (condivise) {
        lette = principale->m_righeLette;
        for (const RigaPiede& r : principale->m_righe)
            somma.Aggiungi(r);
    } else {
        m_righe.clear();
        lette = lettura.Leggi(db, m_stato.TestoSql, ordinato, [&](RigaPiede& r) {
            somma.Aggiungi(r);
            // The nested withholding-tax run walks these again.
            if (r.soggRitAcc && !m_stato.CalcRitAcc)
                m_righe.push_back(std::move(r));
        });
        m_righeLette = lette;
        m_firmaRighe = firma;
    }
    obOmaSIvaPres = obOmaSIvaPres || somma.OmaggiSenzaIva();
    obOmaTotPres = obOmaTotPres || somma.OmaggiTotali();
    if (!lette) {
        if (obErrNoDett) {
            AggErrore(0, QStringLiteral("Documento senza dettagli: ") + QString::number(mlNumRif) + QLatin1Char(' ') +
                             QString::number(miAnno));
            return false;
        }
        // Where a document without rows is no error, its expenses still make its footer: the run goes on with
        // no goods, as for a document of description rows only.
    }
    calcolaTotMerceImpon();
    return true;
}

void scCalcPiedeFat::calcolaTotMerceImpon() {
    if (!ogIve)
        ogIve = std::make_shared<scIve>();
    const bool ivati = m_stato.PrezziIvati.compare(QStringLiteral("S"), Qt::CaseInsensitive) == 0;
    Importo totale;
    for (const scIva& riga : ogIve->ocCollIva)
        totale += ivati ? Importo::daDouble(util::ScorporaIva(riga.odMerce.inDouble(), riga.odAliquota.inDouble(),
                                                              m_stato.NumDecMoneta))
                        : riga.odMerce;
    m_stato.TotMerceImpon = totale;
}

} // namespace totals
