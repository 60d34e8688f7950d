// Step "Calcola ritenuta d'acconto": the withholding tax, through a nested run on the part of the document subject
// to it, and the pension-fund expense rows.
#include "scCalcPiedeFat.h"

#include "Confronti.h"

#include "AritmeticaImporti.h"
#include "ValoriCampo.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "RitenuteProvvigioni.h"
#include "UtilGenerali.h"

namespace totals {

namespace {

const QString kRighePuntini = QStringLiteral("..............");
constexpr int kMassimoRighe = 30;

} // namespace

bool scCalcPiedeFat::CalcolaRitenutaAcconto() {
    m_stato.PercRitenuta = m_stato.PercRitAcc >= 0
                               ? m_stato.PercRitAcc
                               : ggUtil().ValoreDouble(campoTestata(osTabTesta + QStringLiteral(".PercRitAcc"), 5));
    msPasso = QStringLiteral("Calcola ritenuta d'acconto");
    const int dec = m_stato.NumDecMoneta;
    if (shell::ConfrontaValori(m_stato.PercRitenuta, 0.0, -8) == 1) {
        const int errori = oiNumErrori;
        CalcRitAcc(m_stato.PercRitenuta, dec);
        if (oiNumErrori > errori)
            return false;
    } else {
        odRitAcc = odTotImpRitAcc = odTotImpRitAccEff = Importo();
    }
    ouPercCassaPrev = ouTotCassaPrev = Importo();
    if (ggUtil().EVuoto(osTabSpese))
        return true;

    const auto& g = shell::globali();
    SqlSpese(m_stato.TestoSql);
    msRsSpese = mgRecordset->ApriRecordset(g.ggGestConn, g.gsConnPrimaria, QString(), m_stato.TestoSql, false, 4);
    const QString rs = msRsSpese;
    m_stato.CassaPrevTrovata = false;
    for (; !mgRecordset->FineRecordset(rs); mgRecordset->RecordSuccessivo(rs)) {
        if (!util::UgualeA(mgRecordset->ValoreCampo(rs, QStringLiteral("Spese.CassaPrev"), TipoValore::Testo),
                           QStringLiteral("S")))
            continue;
        if (!rigaCassaPrevidenza())
            return false;
    }
    if (m_stato.CassaPrevTrovata) {
        // The contributions bear no payment discount: only their VAT is worked out again.
        if (prezziIvati())
            CalcIvSpese(dec);
        CalcoloIva(m_stato.PrezziIvati, dec);
    }
    mgRecordset->ChiudiRecordset(rs);
    msRsSpese.clear();
    return true;
}

bool scCalcPiedeFat::rigaCassaPrevidenza() {
    m_stato.CassaPrevTrovata = true;
    const QString& rs = msRsSpese;
    const QString& s = osTabSpese;
    const auto campo = [&](const QString& c, int tipo = -1) { return mgRecordset->ValoreCampo(rs, c, tipo); };
    const int dec = m_stato.NumDecMoneta;
    const QString conto = contoSpesa();

    // Without a withholding the nested run is still needed: the contribution is worked on its base.
    if (shell::ConfrontaValori(m_stato.PercRitenuta, 0.0, -8) != 1) {
        const int errori = oiNumErrori;
        CalcRitAcc(m_stato.PercRitenuta, dec);
        if (oiNumErrori > errori)
            return false;
    }

    Importo importo;
    if (util::UgualeA(campo(QStringLiteral("Spese.TipoAddebito")), QStringLiteral("I")) && !obCassaPrevNoImpon) {
        // A fixed amount, within the goods range of its bounds, as a fixed expense.
        importo = importoSpesa(QStringLiteral("I"));
        ouPercCassaPrev = Importo::daDouble(campo(QStringLiteral("Spese.Percentuale"), 5).toDouble());
    } else {
        const double percentuale = campo(s + QStringLiteral(".Percentuale"), 5).toDouble();
        ouPercCassaPrev = Importo::daDouble(percentuale);
        importo = arrotondato(percentuale * odTotImpRitAcc.inDouble() / 100.0);
        const Importo massimo = arrotondato(campo(s + QStringLiteral(".ImportoMax"), 5).toDouble());
        const Importo minimo = arrotondato(campo(s + QStringLiteral(".ImportoMin"), 5).toDouble());
        if (massimo > Importo() && importo > massimo)
            importo = massimo;
        if (minimo > Importo() && importo < minimo)
            importo = minimo;
        const QString chiave = QString::number(campo(s + QStringLiteral(".Riga"), 3).toInt());
        ogSpesePerc->ImpostaImportoChiave(chiave, true, obCassaPrevNoImpon ? Importo() : importo);
    }
    ouTotCassaPrev += importo;
    // The expense rows carry no account of their own: the master's answers for them.
    osCassaPrevGruppo = campo(QStringLiteral("Spese.Gruppo"), 8).toString();
    osCassaPrevMastro = campo(QStringLiteral("Spese.Mastro"), 8).toString();
    osCassaPrevConto = campo(QStringLiteral("Spese.Conto"), 8).toString();

    if (!obCassaPrevNoImpon) {
        scIva& riga = rigaIvaSpesa();
        riga.AssicuraCdcComp(conto, QString(), QString());
        prenota(riga, &ImportiRiepilogo::odSValSpese, conto, QString(), QString(), importo);
        aggiungiSpesa(importo);
    }
    return true;
}

void scCalcPiedeFat::CalcRitAcc(double pdPercRitAcc, int piNumDec) {
    scCalcPiedeFat annidato;
    annidato.osTabTesta = osTabTesta;
    annidato.osTabDett = osTabDett;
    annidato.osTabLiv = osTabLiv;
    annidato.osTabSpese = osTabSpese;
    annidato.obErrNoDett = obErrNoDett;
    annidato.m_principale = this;
    annidato.m_codiciIva.ImpostaPrincipale(&m_codiciIva);
    annidato.CalcPiedeFat(miAnno, mlNumRif, true, -1);

    if (annidato.oiNumErrori > 0) {
        // The nested run's errors become this run's, so that no caller takes a withholding of 0 for a result.
        const QStringList righe = annidato.osErrori.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        for (int i = 0; i < annidato.oiNumErrori; ++i) {
            if (oiNumErrori == kMassimoRighe)
                osErrori += kRighePuntini;
            else if (oiNumErrori < kMassimoRighe && i < righe.size() && righe[i] != kRighePuntini)
                osErrori += righe[i] + QStringLiteral("\r\n");
            ++oiNumErrori;
        }
        AggErrore(0, QStringLiteral("Totali ritenuta d'acconto non aggiornati"));
        return;
    }

    odTotImpRitAcc = annidato.odTotImponibile + annidato.odTotEsente;
    odTotImpRitAccEff = odTotImpRitAcc;
    const double ritenuta = util::CalcolaRitenuta(odTotImpRitAccEff, pdPercRitAcc, piNumDec);
    odRitAcc = Importo::daDouble(ggUtil().Arrotonda(ritenuta, QStringLiteral("A"), 1, -piNumDec));
}

} // namespace totals
