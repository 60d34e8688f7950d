// Step "Lettura Dettagli Normali": the document's rows (and level rows) added into the VAT summary.
#include "scCalcPiedeFat.h"

#include "Confronti.h"
#include "RegoleIva.h"

#include "AritmeticaImporti.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "SqlPiedeFat.h"
#include "UtilGenerali.h"

#include <QDate>

namespace totals {

namespace {

const QStringList kColonneRiga = {
    QStringLiteral("TipoRiga"),      QStringLiteral("SoggRitAcc"),    QStringLiteral("Omaggio"),
    QStringLiteral("CentroDiCosto"), QStringLiteral("CompGiornMens"), QStringLiteral("DataCompDa"),
    QStringLiteral("DataCompA"),     QStringLiteral("Iva"),           QStringLiteral("BeneUsato"),
    QStringLiteral("ValTotale"),     QStringLiteral("FlScontoPag"),   QStringLiteral("ValUnitario"),
    QStringLiteral("ScontoTot"),     QStringLiteral("Qta"),           QStringLiteral("RigDet"),
};
const QStringList kColonneLivello = {QStringLiteral("Livello1"), QStringLiteral("ValTotale"),
                                     QStringLiteral("ValUnitario"), QStringLiteral("ScontoTot"), QStringLiteral("Qta")};
const QStringList kColonneIva = {QStringLiteral("Aliquota"),         QStringLiteral("TipoIva"),
                                 QStringLiteral("DescrizioneBreve"), QStringLiteral("Descrizione"),
                                 QStringLiteral("DescrMemo"),        QStringLiteral("ApplBolloEse")};

} // namespace

void scCalcPiedeFat::SqlDettagli(QString& testoSql, bool gestVuotiCauz) const {
    const QString& d = osTabDett;
    const QString& l = osTabLiv;
    const bool livelli = mbGesTaglie && !l.trimmed().isEmpty();
    const QString conto =
        sql::ContoUnito(d, QStringLiteral("GruppoVen"), QStringLiteral("MastroVen"), QStringLiteral("ContoVen"));
    testoSql = QStringLiteral("SELECT ") + sql::Colonne(d, kColonneRiga) + QStringLiteral(", ") + conto +
               QStringLiteral(" AS Conto");
    if (livelli)
        testoSql += QStringLiteral(", ") + sql::Colonne(l, kColonneLivello);
    testoSql += QStringLiteral(", ") + sql::Colonne(QStringLiteral("TabIva"), kColonneIva);
    testoSql +=
        gestVuotiCauz ? QStringLiteral(", Articoli.Cauzione AS ArtCauzione") : QStringLiteral(", 'N' AS ArtCauzione");
    testoSql += QStringLiteral(" FROM ") + d + QStringLiteral(" LEFT JOIN TabIva ON ") + d +
                QStringLiteral(".Iva = TabIva.Iva");
    if (livelli)
        testoSql += QStringLiteral(" LEFT JOIN ") + l + QStringLiteral(" ON ") + d + QStringLiteral(".RigLiv = ") + l +
                    QStringLiteral(".RigLiv AND ") + d + QStringLiteral(".NumRif = ") + l +
                    QStringLiteral(".NumRif AND ") + d + QStringLiteral(".Anno = ") + l + QStringLiteral(".Anno");
    if (gestVuotiCauz)
        testoSql += QStringLiteral(" LEFT JOIN Articoli ON ") + d + QStringLiteral(".Articolo = Articoli.Articolo");
    testoSql += QStringLiteral(" WHERE ") + d + QStringLiteral(".NumRif = ") +
                ggUtil().LetteraleSql(qint64(mlNumRif), 3) + QStringLiteral(" AND ") + d + QStringLiteral(".Anno = ") +
                ggUtil().LetteraleSql(miAnno, 2);
    if (livelli)
        testoSql += QStringLiteral(" AND (") + d + QStringLiteral(".TipoRiga = ") +
                    ggUtil().LetteraleSql(QStringLiteral("M"), 8) + QStringLiteral(" OR ") + d +
                    QStringLiteral(".TipoRiga = ") + ggUtil().LetteraleSql(QStringLiteral("A"), 8) + QLatin1Char(')');
    testoSql += QStringLiteral(" ORDER BY ") + d + QStringLiteral(".Iva, ") + conto + QStringLiteral(", ") + d +
                QStringLiteral(".RigDet");
    if (livelli)
        testoSql += QStringLiteral(", ") + l + QStringLiteral(".Livello1, ") + l + QStringLiteral(".Livello2");
}

bool scCalcPiedeFat::LetturaDettagli() {
    msPasso = QStringLiteral("Lettura Dettagli Normali");
    const auto& g = shell::globali();
    const QString& d = osTabDett;
    const QString& l = osTabLiv;
    SqlDettagli(m_stato.TestoSql, m_stato.GestVuotiCauz);
    msRsDettagli = mgRecordset->ApriRecordset(g.ggGestConn, g.gsConnPrimaria, QString(), m_stato.TestoSql, false, 4);
    const QString& rs = msRsDettagli;
    if (mgRecordset->RecordsetVuoto(rs)) {
        if (obErrNoDett)
            AggErrore(0, QStringLiteral("Documento senza dettagli: ") + QString::number(mlNumRif) + QLatin1Char(' ') +
                             QString::number(miAnno));
        return false;
    }

    const bool livelli = mbGesTaglie && !l.trimmed().isEmpty();
    const bool margine = util::UgualeA(msRegimeMargine, QStringLiteral("S"));
    const auto campo = [&](const QString& c, int tipo = -1) { return mgRecordset->ValoreCampo(rs, c, tipo); };
    const auto testo = [&](const QString& c) { return campo(c, 8).toString(); };

    oiNumSconti = 0;
    for (; !mgRecordset->FineRecordset(rs); mgRecordset->RecordSuccessivo(rs)) {
        const QString tipoRiga = testo(d + QStringLiteral(".TipoRiga"));
        const bool articolo = util::UgualeA(tipoRiga, QStringLiteral("A")) || util::UgualeA(tipoRiga, QStringLiteral("M"));
        if (!articolo || (m_stato.CalcRitAcc && !util::UgualeA(campo(d + QStringLiteral(".SoggRitAcc")), QStringLiteral("S"))))
            continue;

        const QString omaggio = testo(d + QStringLiteral(".Omaggio")).trimmed();
        if (util::UgualeA(omaggio, QStringLiteral("I")))
            obOmaSIvaPres = true;
        if (util::UgualeA(omaggio, QStringLiteral("S")))
            obOmaTotPres = true;

        QString conto = testo(QStringLiteral("Conto"));
        if (conto.isEmpty())
            conto = m_stato.ContoVendite;
        const QString centro = testo(d + QStringLiteral(".CentroDiCosto"));

        // Accrual key: kind, then the two dates, only when the kind and the start date are given.
        QString competenza;
        const QString tipoComp = testo(d + QStringLiteral(".CompGiornMens"));
        const QDate dataDa = ggUtil().ValoreData(campo(d + QStringLiteral(".DataCompDa"), 7));
        if (!tipoComp.trimmed().isEmpty() && dataDa.isValid()) {
            const QDate dataA = ggUtil().ValoreData(campo(d + QStringLiteral(".DataCompA"), 7));
            competenza = tipoComp + dataDa.toString(QStringLiteral("dd/MM/yyyy")) +
                         (dataA.isValid() ? dataA.toString(QStringLiteral("dd/MM/yyyy")) : QString());
        }

        QString chiaveIva = testo(d + QStringLiteral(".Iva"));
        const QString beneUsato = testo(d + QStringLiteral(".BeneUsato"));
        if (!beneUsato.trimmed().isEmpty() && margine)
            chiaveIva += QStringLiteral("~§") + beneUsato;

        const Importo aliquota = Importo::daDouble(campo(QStringLiteral("TabIva.Aliquota"), 5).toDouble());
        const QString tipoIva = testo(QStringLiteral("TabIva.TipoIva"));

        // A record that carries a level row counts with the level row's own values.
        const bool rigaLivello = livelli && !testo(l + QStringLiteral(".Livello1")).trimmed().isEmpty();
        const QString origine = rigaLivello ? l : d;
        const Importo importo = arrotondato(campo(origine + QStringLiteral(".ValTotale"), 5).toDouble());

        if (!ogIve)
            ogIve = std::make_shared<scIve>();
        if (!ogIve->obEsiste(chiaveIva)) {
            scIva& nuova = ogIve->AddIva(chiaveIva);
            nuova.osDescrizione = testo(QStringLiteral("TabIva.DescrizioneBreve"));
            nuova.osDescrLunga = testo(QStringLiteral("TabIva.Descrizione"));
            nuova.osDescrMemo = testo(QStringLiteral("TabIva.DescrMemo"));
            nuova.osTipoIva = tipoIva;
            nuova.odAliquota = aliquota;
            nuova.obIvaEsente = TipoIvaEsente(tipoIva);
            nuova.osApplBolloEse = testo(QStringLiteral("TabIva.ApplBolloEse"));
        }
        scIva& riga = ogIve->ogIva(chiaveIva);
        assicuraConto(riga, conto, centro, competenza);

        const bool scontoPag = !odScontoPag.eZero() &&
                               util::UgualeA(campo(d + QStringLiteral(".FlScontoPag")), QStringLiteral("S")) &&
                               !mbScoPagSuDett;
        ImportiRiepilogo::Membro membro = nullptr;
        if (util::UgualeA(omaggio, QStringLiteral("I")))
            membro = scontoPag ? &ImportiRiepilogo::odSValOmaggioPerSco : &ImportiRiepilogo::odSValOmaggio;
        else if (util::UgualeA(omaggio, QStringLiteral("S")))
            membro = &ImportiRiepilogo::odSValOmaggioT;
        else
            membro = scontoPag ? &ImportiRiepilogo::odSValPerSco : &ImportiRiepilogo::odSVal;
        prenota(riga, membro, conto, centro, competenza, importo);

        const bool cauzione =
            m_stato.GestVuotiCauz && util::UgualeA(campo(QStringLiteral("ArtCauzione")), QStringLiteral("S"));
        if (util::UgualeA(omaggio, QStringLiteral("N")) && !cauzione) {
            prenota(riga, &ImportiRiepilogo::odMerce, conto, centro, competenza, importo);
            const double unitario =
                Importo::daDouble(campo(origine + QStringLiteral(".ValUnitario"), 5).toDouble()).inDouble();
            const double quantita = campo(origine + QStringLiteral(".Qta"), 5).toDouble();
            livelliSconto(riga, unitario, quantita, testo(origine + QStringLiteral(".ScontoTot")));
        }
    }
    calcolaTotMerceImpon();
    return true;
}

void scCalcPiedeFat::livelliSconto(scIva& riga, double unitario, double quantita, const QString& sconto) {
    const int dec = m_stato.NumDecMoneta;
    const bool arrUnit = shell::globali().gbArrUnitIntermedio;
    const auto aggiungi = [&](int livello, double valore) {
        riga.odMerceSco(livello, riga.odMerceSco(livello) + valore);
    };
    const auto arrotonda = [&](double v) { return ggUtil().Arrotonda(v, QStringLiteral("A"), 1, -dec); };

    const QString scontoPulito = sconto.trimmed();
    if (!scontoPulito.isEmpty() && scontoPulito != QLatin1String("0")) {
        QStringList termini;
        const int k = ggUtil().DividiTesto(scontoPulito, QStringLiteral("+"), termini);
        riga.PrepMerceSco(k + 1);
        QString parziale;
        for (int i = 2; i <= riga.oiNumSconti(); ++i) {
            if (i <= k + 1)
                parziale += termini.value(i - 1);
            const double perc = util::ScontoEquivalente(parziale, 0, 6);
            double valore = util::ImportoNettoRiga(unitario, quantita, perc, arrUnit, dec);
            if (!arrUnit)
                valore = arrotonda(valore);
            aggiungi(i, valore);
            if (i <= k + 1)
                parziale += QLatin1Char('+');
        }
    } else {
        if (riga.oiNumSconti() == 0)
            riga.PrepMerceSco(1);
        for (int i = 2; i <= riga.oiNumSconti(); ++i)
            aggiungi(i, arrotonda(util::ImportoNettoRiga(unitario, quantita, 0, false, dec)));
    }
    aggiungi(1, util::ImportoNettoRiga(unitario, quantita, 0, false, dec));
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
