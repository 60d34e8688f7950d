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
    testoSql += QStringLiteral(" ORDER BY ") + sql::ChiaveCodice(d, QStringLiteral("Iva")) + QStringLiteral(", ") +
                conto + QStringLiteral(", ") + d + QStringLiteral(".RigDet");
    if (livelli)
        testoSql += QStringLiteral(", ") + sql::ChiaveCodice(l, QStringLiteral("Livello1")) + QStringLiteral(", ") +
                    sql::ChiaveCodice(l, QStringLiteral("Livello2"));
}

bool scCalcPiedeFat::LetturaDettagli() {
    msPasso = QStringLiteral("Lettura Dettagli Normali");
    const auto& g = shell::globali();
    const QString& d = osTabDett;
    const QString& l = osTabLiv;
    SqlDettagli(m_stato.TestoSql, m_stato.GestVuotiCauz);
    // A nested withholding run reads the rows its main run has just read with the same statement.
    const scCalcPiedeFat* principale = m_principale;
    const bool condivisi = principale && principale->mgRecordset && !principale->msRsDettagli.isEmpty() &&
                           principale->m_sqlDettagli == m_stato.TestoSql;
    GestRecordset& recordset = condivisi ? *principale->mgRecordset : *mgRecordset;
    if (condivisi) {
        msRsDettagli = principale->msRsDettagli;
        recordset.PrimoRecord(msRsDettagli);
    } else {
        msRsDettagli = recordset.ApriRecordset(g.ggGestConn, g.gsConnPrimaria, QString(), m_stato.TestoSql, false, 4);
    }
    m_sqlDettagli = m_stato.TestoSql;
    const QString& rs = msRsDettagli;
    if (recordset.RecordsetVuoto(rs)) {
        if (obErrNoDett)
            AggErrore(0, QStringLiteral("Documento senza dettagli: ") + QString::number(mlNumRif) + QLatin1Char(' ') +
                             QString::number(miAnno));
        return false;
    }

    const bool livelli = mbGesTaglie && !l.trimmed().isEmpty();
    const bool margine = util::UgualeA(msRegimeMargine, QStringLiteral("S"));
    const auto campo = [&](const QString& c, int tipo = -1) { return recordset.ValoreCampo(rs, c, tipo); };
    const auto testo = [&](const QString& c) { return campo(c, 8).toString(); };

    // The field names are built once: the record-set then finds each column without hashing its name.
    const auto di = [](const QString& tabella, const char* colonna) {
        return tabella + QLatin1Char('.') + QLatin1String(colonna);
    };
    const QString cTipoRiga = di(d, "TipoRiga"), cSoggRitAcc = di(d, "SoggRitAcc"), cOmaggio = di(d, "Omaggio"),
                  cCentro = di(d, "CentroDiCosto"), cCompGiornMens = di(d, "CompGiornMens"),
                  cDataCompDa = di(d, "DataCompDa"), cDataCompA = di(d, "DataCompA"), cIva = di(d, "Iva"),
                  cBeneUsato = di(d, "BeneUsato"), cFlScontoPag = di(d, "FlScontoPag"), cLivello1 = di(l, "Livello1"),
                  cConto = QStringLiteral("Conto"), cAliquota = QStringLiteral("TabIva.Aliquota"),
                  cTipoIva = QStringLiteral("TabIva.TipoIva"), cCauzione = QStringLiteral("ArtCauzione");
    struct ColonneValori {
        QString valTotale, valUnitario, qta, scontoTot;
    };
    const ColonneValori diRiga{di(d, "ValTotale"), di(d, "ValUnitario"), di(d, "Qta"), di(d, "ScontoTot")};
    const ColonneValori diLivello{di(l, "ValTotale"), di(l, "ValUnitario"), di(l, "Qta"), di(l, "ScontoTot")};

    // Rows come sorted by VAT code and account: the line, account and item of the row before are looked up again
    // only when a key changes (an exact match of the texts finds the same item the keyed collections would).
    struct Voce {
        QString chiaveIva, conto, centro, competenza;
        scIva* riga = nullptr;
        scControP* cp = nullptr;
        scControPCDCComp* voce = nullptr;
    } ultima;
    m_percentualiSconto.clear();

    oiNumSconti = 0;
    for (; !recordset.FineRecordset(rs); recordset.RecordSuccessivo(rs)) {
        const QString tipoRiga = testo(cTipoRiga);
        const bool articolo =
            util::UgualeA(tipoRiga, QStringLiteral("A")) || util::UgualeA(tipoRiga, QStringLiteral("M"));
        if (!articolo || (m_stato.CalcRitAcc && !util::UgualeA(campo(cSoggRitAcc), QStringLiteral("S"))))
            continue;

        const QString omaggio = testo(cOmaggio).trimmed();
        if (util::UgualeA(omaggio, QStringLiteral("I")))
            obOmaSIvaPres = true;
        if (util::UgualeA(omaggio, QStringLiteral("S")))
            obOmaTotPres = true;

        QString conto = testo(cConto);
        if (conto.isEmpty())
            conto = m_stato.ContoVendite;
        const QString centro = testo(cCentro);

        // Accrual key: kind, then the two dates, only when the kind and the start date are given.
        QString competenza;
        const QString tipoComp = testo(cCompGiornMens);
        const QDate dataDa = ggUtil().ValoreData(campo(cDataCompDa, 7));
        if (!tipoComp.trimmed().isEmpty() && dataDa.isValid()) {
            const QDate dataA = ggUtil().ValoreData(campo(cDataCompA, 7));
            competenza = tipoComp + dataDa.toString(QStringLiteral("dd/MM/yyyy")) +
                         (dataA.isValid() ? dataA.toString(QStringLiteral("dd/MM/yyyy")) : QString());
        }

        QString chiaveIva = testo(cIva);
        const QString beneUsato = testo(cBeneUsato);
        if (!beneUsato.trimmed().isEmpty() && margine)
            chiaveIva += QStringLiteral("~§") + beneUsato;

        const Importo aliquota = Importo::daDouble(campo(cAliquota, 5).toDouble());
        const QString tipoIva = testo(cTipoIva);

        // A record that carries a level row counts with the level row's own values.
        const bool rigaLivello = livelli && !testo(cLivello1).trimmed().isEmpty();
        const ColonneValori& origine = rigaLivello ? diLivello : diRiga;
        const Importo importo = arrotondato(campo(origine.valTotale, 5).toDouble());

        if (!ogIve)
            ogIve = std::make_shared<scIve>();
        if (!ultima.riga || chiaveIva != ultima.chiaveIva) {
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
            ultima = Voce{chiaveIva, {}, {}, {}, &ogIve->ogIva(chiaveIva), nullptr, nullptr};
        }
        scIva& riga = *ultima.riga;
        if (!ultima.cp || conto != ultima.conto || centro != ultima.centro || competenza != ultima.competenza) {
            assicuraConto(riga, conto, centro, competenza);
            ultima.conto = conto;
            ultima.centro = centro;
            ultima.competenza = competenza;
            ultima.cp = &riga.ogControp(conto);
            ultima.voce = &ultima.cp->ogCdcComp(centro, competenza);
        }
        // The amount goes to the line, its account and the account's item.
        const auto aggiungi = [&](ImportiRiepilogo::Membro membro) {
            riga.*membro += importo;
            (*ultima.cp).*membro += importo;
            (*ultima.voce).*membro += importo;
        };

        const bool scontoPag =
            !odScontoPag.eZero() && util::UgualeA(campo(cFlScontoPag), QStringLiteral("S")) && !mbScoPagSuDett;
        ImportiRiepilogo::Membro membro = nullptr;
        if (util::UgualeA(omaggio, QStringLiteral("I")))
            membro = scontoPag ? &ImportiRiepilogo::odSValOmaggioPerSco : &ImportiRiepilogo::odSValOmaggio;
        else if (util::UgualeA(omaggio, QStringLiteral("S")))
            membro = &ImportiRiepilogo::odSValOmaggioT;
        else
            membro = scontoPag ? &ImportiRiepilogo::odSValPerSco : &ImportiRiepilogo::odSVal;
        aggiungi(membro);

        const bool cauzione = m_stato.GestVuotiCauz && util::UgualeA(campo(cCauzione), QStringLiteral("S"));
        if (util::UgualeA(omaggio, QStringLiteral("N")) && !cauzione) {
            aggiungi(&ImportiRiepilogo::odMerce);
            const double unitario = Importo::daDouble(campo(origine.valUnitario, 5).toDouble()).inDouble();
            const double quantita = campo(origine.qta, 5).toDouble();
            livelliSconto(riga, unitario, quantita, testo(origine.scontoTot));
        }
    }
    calcolaTotMerceImpon();
    return true;
}

const std::vector<double>& scCalcPiedeFat::percentualiSconto(const QString& sconto) {
    auto it = m_percentualiSconto.find(sconto);
    if (it != m_percentualiSconto.end())
        return it.value();
    // Level i (from 2) applies the first i - 1 terms; past the last term the text keeps its trailing "+".
    QStringList termini;
    const int k = ggUtil().DividiTesto(sconto, QStringLiteral("+"), termini);
    std::vector<double> percentuali;
    QString parziale;
    for (int i = 2; i <= k + 2; ++i) {
        if (i <= k + 1)
            parziale += termini.value(i - 1);
        percentuali.push_back(util::ScontoEquivalente(parziale, 0, 6));
        if (i <= k + 1)
            parziale += QLatin1Char('+');
    }
    return m_percentualiSconto.insert(sconto, std::move(percentuali)).value();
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
        const std::vector<double>& percentuali = percentualiSconto(scontoPulito);
        const int k = int(percentuali.size()) - 1;
        riga.PrepMerceSco(k + 1);
        for (int i = 2; i <= riga.oiNumSconti(); ++i) {
            const double perc = percentuali[std::size_t(qMin(i, k + 2) - 2)];
            double valore = util::ImportoNettoRiga(unitario, quantita, perc, arrUnit, dec);
            if (!arrUnit)
                valore = arrotonda(valore);
            aggiungi(i, valore);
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
