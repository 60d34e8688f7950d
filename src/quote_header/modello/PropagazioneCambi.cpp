#include "PropagazioneCambi.h"

#include <QSqlError>
#include <QSqlQuery>

#include "AritmeticaImporti.h"
#include "Avanzamento.h"
#include "Confronti.h"
#include "ErroreCorrente.h"
#include "ErroreEsecuzione.h"
#include "ErroriDatabase.h"
#include "GestConnessioni.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "IstruzioneLegata.h"
#include "MenuClient.h"
#include "ParametriMenu.h"
#include "RicalcoloLivelli.h"
#include "SpeseDocumento.h"
#include "UtilGenerali.h"
#include "ValutaRighe.h"
#include "Varianti.h"
#include "TestoVuoto.h"

namespace quote_header {

namespace {

const QString kDett = QStringLiteral("QuotixDett");
const QString kLiv = QStringLiteral("QuotixLiv");
const QString kSpese = QStringLiteral("QuotixSpese");
const QString kAggiorno = QStringLiteral("\r\nAggiorno righe di dettaglio corrispondenti");

bool Uguali(const QString& a, const QString& b) {
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// The answers' own comparison: the texts as typed, case aside.
bool Diversi(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) != 0;
}

// A commission kind that takes part in the commission of the rows (neither "A" nor "N").
bool ProvvigioneSuRighe(const QString& tipo) {
    const QString t = tipo.trimmed();
    return t.compare(QLatin1String("A"), Qt::CaseInsensitive) != 0 &&
           t.compare(QLatin1String("N"), Qt::CaseInsensitive) != 0;
}

// A blank text is stored as Null, never as an empty text or a zero.
QVariant TestoONull(const QString& testo) {
    return TestoVuoto(testo) ? ValoreNull() : QVariant(testo.trimmed());
}

QSqlDatabase DatabasePrimario() {
    const shell::Globali& g = shell::globali();
    if (!g.ggGestConn)
        ErroriDatabase::Solleva(NumeriErrore::OggettoNonImpostato, QStringLiteral("Connessione non aperta"),
                                QStringLiteral("frmPrvTest"));
    return g.ggGestConn->DatabaseConnessione(g.gsConnPrimaria);
}

// An action statement on the primary connection (inside the save's transaction) with its values bound.
void Esegui(const QString& sql, const QVariantList& valori, const QString& origine) {
    EseguiLegata(DatabasePrimario(), sql, valori, origine);
}

// The first column of the first row of a bound query; an invalid value when it gives no row.
QVariant Leggi(const QString& sql, const QVariantList& valori, const QString& origine) {
    QSqlQuery q = EseguiLegata(DatabasePrimario(), sql, valori, origine);
    return q.next() ? q.value(0) : QVariant();
}

// A failure of an expense service: its own number and text in the program's error box.
util::MessaggioServizio ErroreSpese(long numero, const QString& testo) {
    util::MessaggioServizio m;
    m.tipo = util::MessaggioServizio::Tipo::Comunicazione;
    m.testo = shell::TestoErrore(testo, static_cast<qlonglong>(numero), QString(), QString());
    return m;
}

// The level articles among the quote's rows, by lower-case article code.
QSet<QString> ArticoliConLivelli(qint16 anno, qint32 numero) {
    QSet<QString> articoli;
    QSqlQuery q(DatabasePrimario());
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT DISTINCT d.Articolo, a.LivGruppo1 FROM ") + kDett +
                   QStringLiteral(" d INNER JOIN Articoli a ON d.Articolo = a.Articolo"
                                  " WHERE d.Anno = ? AND d.NumRif = ?")))
        ErroriDatabase::Solleva(q.lastError(), QStringLiteral("VerAggCambioScoCli"));
    q.addBindValue(anno);
    q.addBindValue(numero);
    if (!q.exec())
        ErroriDatabase::Solleva(q.lastError(), QStringLiteral("VerAggCambioScoCli"));
    while (q.next())
        if (!TestoVuoto(q.value(1).toString()))
            articoli.insert(q.value(0).toString().trimmed().toLower());
    return articoli;
}

// One pass over the rows of `sql`: each gets the Lire and Euro values of its ValTotale at the new rate.
void RicalcolaValute(Avanzamento& avanzamento, const QString& sql, const QString& titolo, const ValoriCambiTestata& v) {
    const shell::Globali& g = shell::globali();
    GestRecordset rs;
    const QString h = rs.ApriRecordset(g.ggGestConn, g.gsConnPrimaria, QString(), sql, false, 2);
    avanzamento.AvviaAvanzamento(rs.NumeroRecord(h), titolo, 0, true, true, 24, titolo, 2, true);
    for (; !rs.FineRecordset(h); rs.RecordSuccessivo(h)) {
        avanzamento.AvanzaAvanzamento(rs.PosizioneRecord(h) + 1, QVariant(), true);
        rs.ModificaRecord(h);
        const util::ValoriValuta valori =
            LireEdEuroRiga(rs.ValoreCampo(h, QStringLiteral("ValTotale"), TipoValore::Doppio).toDouble(), v.cambio,
                           v.monOper, v.moneta);
        rs.ImpostaCampo(h, QStringLiteral("ValLire"), valori.lire);
        rs.ImpostaCampo(h, QStringLiteral("ValEuro"), valori.euro);
        rs.AggiornaRecord(h);
    }
    rs.ChiudiRecordset(h);
    avanzamento.ChiudiAvanzamento(true);
}

} // namespace

ValoriCambiTestata PropagazioneCambi::valoriConChiave() const {
    ValoriCambiTestata v = m_testata.ValoriCambi();
    std::tie(v.anno, v.numero) = m_testata.ChiaveCambi();
    return v;
}

void PropagazioneCambi::ChiediAggiornamenti(const Chiedi& chiedi) {
    const ValoriCambiTestata v = m_testata.ValoriCambi();
    risposte = RisposteCambi();
    if (!v.ivaVuota && Diversi(v.iva, v.ivaBase))
        risposte.iva = chiedi({QStringLiteral("Modificato codice Iva") + kAggiorno, QStringLiteral("&Si"),
                               QStringLiteral("&No")}) == 1;

    bool pagamento = false;
    QString suffisso;
    if (!util::StessoFlag(v.scoPagSuDett, v.scoPagSuDettBase)) {
        pagamento = true;
        suffisso = QStringLiteral(" o Flag Sconto pagamento");
    } else if (v.scontoPagSuRighe) {
        pagamento = Diversi(v.scontoPag, v.scontoPagBase);
        suffisso = QStringLiteral(" o Sconto pagamento");
    }
    const bool cliente = Diversi(v.scontoCli, v.scontoCliBase);
    if ((cliente || pagamento) && chiedi({QStringLiteral("Modificato Sconto Cliente") + suffisso + kAggiorno,
                                          QStringLiteral("&Si"), QStringLiteral("&No")}) == 1) {
        risposte.scontoCli = cliente;
        risposte.scontoPag = pagamento;
    }

    if (!ProvvigioneSuRighe(v.tipoProvv1) && !ProvvigioneSuRighe(v.tipoProvv2))
        return;
    const DomandaCambi provvigione{
        QStringLiteral("Modificato Provvigione\r\nAggiorno tutte le righe di dettaglio, o solo quelle con "
                       "provvigione uguale"),
        QStringLiteral("&Tutte"), QStringLiteral("&Uguali")};
    auto numero = [](const QString& testo) { return ggUtil().ValoreDouble(QVariant(testo), true); };
    if (ProvvigioneSuRighe(v.tipoProvv1) && numero(v.percProvv1) != numero(v.percProvv1Base))
        risposte.provv1 = chiedi(provvigione);
    if (ProvvigioneSuRighe(v.tipoProvv2) && numero(v.percProvv2) != numero(v.percProvv2Base))
        risposte.provv2 = risposte.provv1 < 1 ? chiedi(provvigione) : risposte.provv1;
}

// The rows of type A and M and every expense row that carried the old VAT code get the new one; every one of them
// when the old code was blank.
bool PropagazioneCambi::AggiornaIva(bool& pbModifDett, bool& pbAggPiede, util::MessaggiServizio& messaggi) const {
    if (!risposte.iva)
        return true;
    try {
        const ValoriCambiTestata v = valoriConChiave();
        QString condizione;
        QVariantList valori{v.iva.trimmed(), v.anno, v.numero};
        if (!TestoVuoto(v.ivaBase)) {
            condizione = QStringLiteral(" AND iva = ?");
            valori << v.ivaBase.trimmed();
        }
        Esegui(QStringLiteral("UPDATE ") + kDett +
                   QStringLiteral(" SET iva = ? WHERE Anno = ? AND NumRif = ? AND (TipoRiga = 'A' OR TipoRiga = 'M')") +
                   condizione,
               valori, QStringLiteral("VerAggCambioIva"));
        Esegui(QStringLiteral("UPDATE ") + kSpese + QStringLiteral(" SET iva = ? WHERE Anno = ? AND NumRif = ?") +
                   condizione,
               valori, QStringLiteral("VerAggCambioIva"));
    } catch (const ErroreEsecuzione&) {
        messaggi << util::RiquadroErroreCorrente();
        return false;
    }
    pbModifDett = true;
    pbAggPiede = true;
    return true;
}

// Re-prices the A and M rows without a state that carried the old customer discount or take the payment discount:
// new discount chain, new row total at the unchanged unit price, new Lire and Euro values.
bool PropagazioneCambi::AggiornaScontoCliente(bool& pbModifDett, bool& pbAggPiede,
                                              util::MessaggiServizio& messaggi) const {
    if (!risposte.scontoCli && !risposte.scontoPag)
        return true;
    GestRecordset rs;
    try {
        const UtilGenerali& u = ggUtil();
        const shell::Globali& g = shell::globali();
        const ValoriCambiTestata v = valoriConChiave();
        const QSet<QString> articoliConLivelli =
            Uguali(g.gsGesTaglie, QStringLiteral("S")) ? ArticoliConLivelli(v.anno, v.numero) : QSet<QString>();
        // The rows of the quote that may be re-priced; which of them are is decided here, row by row, with the
        // same comparison that decides their new customer discount. Rows of earlier versions kept a blank state
        // as an empty text.
        const QString sql =
            QStringLiteral("SELECT * FROM ") + kDett + QStringLiteral(" WHERE Anno = ") +
            u.LetteraleSql(v.anno, TipoLetterale::Intero) + QStringLiteral(" AND NumRif = ") +
            u.LetteraleSql(v.numero, TipoLetterale::Lungo) +
            QStringLiteral(" AND (TipoRiga = 'A' OR TipoRiga = 'M') AND (StatoRiga IS NULL OR StatoRiga = '')"
                           " ORDER BY RigDet");
        const QString h = rs.ApriRecordset(g.ggGestConn, g.gsConnPrimaria, QString(), sql, false, 2);
        for (; !rs.FineRecordset(h); rs.RecordSuccessivo(h)) {
            const bool clienteUguale =
                risposte.scontoCli &&
                Uguali(rs.ValoreCampo(h, QStringLiteral("ScontoCli"), TipoValore::Testo).toString(), v.scontoCliBase);
            const bool soggettaPagamento =
                util::FlagSi(rs.ValoreCampo(h, QStringLiteral("FlScontoPag"), TipoValore::Testo));
            if (clienteUguale || (risposte.scontoPag && soggettaPagamento))
                ricalcolaRiga(rs, h, v, clienteUguale, soggettaPagamento, articoliConLivelli);
        }
        rs.ChiudiRecordset(h);
    } catch (const ErroreEsecuzione&) {
        messaggi << util::RiquadroErroreCorrente();
        return false;
    }
    pbModifDett = true;
    pbAggPiede = true;
    return true;
}

// One row's new discount chain and amounts; a row of a level article takes its total from its level rows,
// re-priced with the new chain.
void PropagazioneCambi::ricalcolaRiga(GestRecordset& rs, const QString& h, const ValoriCambiTestata& v,
                                      bool clienteUguale, bool soggettaPagamento,
                                      const QSet<QString>& articoliConLivelli) const {
    const UtilGenerali& u = ggUtil();
    rs.ModificaRecord(h);
    if (clienteUguale)
        rs.ImpostaCampo(h, QStringLiteral("ScontoCli"), TestoONull(v.scontoCli.trimmed()));
    QVariantList termini{rs.ValoreCampo(h, QStringLiteral("ScontoArt"), TipoValore::Testo),
                         rs.ValoreCampo(h, QStringLiteral("ScontoCli"), TipoValore::Testo),
                         rs.ValoreCampo(h, QStringLiteral("ScontoQuant"), TipoValore::Testo),
                         rs.ValoreCampo(h, QStringLiteral("ScontoTab"), TipoValore::Testo)};
    if (v.scontoPagSuRighe && soggettaPagamento)
        termini << v.scontoPag.trimmed();
    const QString scontoTot = util::UnisciSconti(termini);
    rs.ImpostaCampo(h, QStringLiteral("ScontoTot"), TestoONull(scontoTot));
    const double percentuale = util::ScontoEquivalente(scontoTot, 0, 6);

    double totale = rs.ValoreCampo(h, QStringLiteral("ValTotale"), TipoValore::Doppio).toDouble();
    const QString articolo =
        rs.ValoreCampo(h, QStringLiteral("Articolo"), TipoValore::Testo).toString().trimmed().toLower();
    if (articoliConLivelli.contains(articolo)) {
        const qint32 rigLiv = rs.ValoreCampo(h, QStringLiteral("RigLiv"), TipoValore::Lungo).toInt();
        documents::RicalcolaLivelli(kLiv, v.anno, v.numero, rigLiv, QStringLiteral("2"), true, QString(), 0, scontoTot,
                                    percentuale, v.numDecMon, v.cambio, v.monOper, v.moneta, true);
        // a row whose level rows are all gone is worth nothing
        const QVariant somma = Leggi(QStringLiteral("SELECT SUM(ValTotale) FROM ") + kLiv +
                                         QStringLiteral(" WHERE Anno = ? AND NumRif = ? AND RigLiv = ?"),
                                     {v.anno, v.numero, rigLiv}, QStringLiteral("VerAggCambioScoCli"));
        totale = EUnNull(somma) || !somma.isValid() ? 0 : somma.toDouble();
    } else {
        const double qta = rs.ValoreCampo(h, QStringLiteral("Qta"), TipoValore::Doppio).toDouble();
        const double unitario = rs.ValoreCampo(h, QStringLiteral("ValUnitario"), TipoValore::Doppio).toDouble();
        if (qta != 0 && unitario != 0)
            totale = u.Arrotonda(util::ImportoNettoRiga(unitario, qta, percentuale,
                                                        shell::globali().gbArrUnitIntermedio, v.numDecMonGes),
                                 QStringLiteral("A"), 1, -v.numDecMon);
    }
    rs.ImpostaCampo(h, QStringLiteral("ValTotale"), totale);
    const util::ValoriValuta valori = LireEdEuroRiga(totale, v.cambio, v.monOper, v.moneta);
    rs.ImpostaCampo(h, QStringLiteral("ValLire"), valori.lire);
    rs.ImpostaCampo(h, QStringLiteral("ValEuro"), valori.euro);
    rs.AggiornaRecord(h);
}

// The agents' commissions of the rows follow the header's, for each agent whose change the user confirmed.
bool PropagazioneCambi::AggiornaProvvigioni(bool& pbModifDett, util::MessaggiServizio& messaggi) const {
    try {
        const ValoriCambiTestata v = valoriConChiave();
        if (risposte.provv1 > 0) {
            aggiornaProvvigione(v, false, risposte.provv1);
            pbModifDett = true;
        }
        if (risposte.provv2 > 0) {
            aggiornaProvvigione(v, true, risposte.provv2);
            pbModifDett = true;
        }
    } catch (const ErroreEsecuzione&) {
        messaggi << util::RiquadroErroreCorrente();
        return false;
    }
    return true;
}

// Every row of the quote ("&Tutte", 1) or only those with the old commission gets the new one; a blank commission
// is stored as Null and matched as no commission. Throws the database's error.
void PropagazioneCambi::aggiornaProvvigione(const ValoriCambiTestata& v, bool secondo, int quali) const {
    const UtilGenerali& u = ggUtil();
    // only the two agents' columns exist: the column name never comes from anything else
    const QString colonna = secondo ? QStringLiteral("PercProvv2") : QStringLiteral("PercProvv1");
    const QString& vecchia = secondo ? v.percProvv2Base : v.percProvv1Base;
    const QString& nuova = secondo ? v.percProvv2 : v.percProvv1;
    auto numero = [&u](const QString& testo) {
        return TestoVuoto(testo) ? ValoreNull() : QVariant(u.ValoreDouble(testo));
    };
    QVariantList valori{numero(nuova), v.anno, v.numero};
    QString sql = QStringLiteral("UPDATE ") + kDett + QStringLiteral(" SET ") + colonna +
                  QStringLiteral(" = ? WHERE Anno = ? AND NumRif = ?");
    if (quali != 1) {
        if (TestoVuoto(vecchia) || u.ValoreDouble(vecchia) == 0) {
            // no commission: Null, or the 0 that earlier versions stored for a blank box
            sql +=
                QStringLiteral(" AND (") + colonna + QStringLiteral(" IS NULL OR ") + colonna + QStringLiteral(" = 0)");
        } else {
            sql += QStringLiteral(" AND ") + colonna + QStringLiteral(" = ?");
            valori << u.ValoreDouble(vecchia);
        }
    }
    Esegui(sql, valori, QStringLiteral("AggCambioProvv"));
}

bool PropagazioneCambi::CambioCambiato() const {
    const ValoriCambiTestata v = m_testata.ValoriCambi();
    return ggUtil().ValoreDouble(v.cambio) != ggUtil().ValoreDouble(v.cambioBase);
}

bool PropagazioneCambi::AggiornaCambio(bool& pbModifDett, Avanzamento& avanzamento,
                                       util::MessaggiServizio& messaggi) const {
    try {
        const UtilGenerali& u = ggUtil();
        const ValoriCambiTestata v = valoriConChiave();
        const QString chiave = QStringLiteral(" WHERE Anno = ") + u.LetteraleSql(v.anno, TipoLetterale::Intero) +
                               QStringLiteral(" AND NumRif = ") + u.LetteraleSql(v.numero, TipoLetterale::Lungo);
        RicalcolaValute(avanzamento,
                        QStringLiteral("SELECT * FROM ") + kDett + chiave +
                            QStringLiteral(" AND (TipoRiga = 'A' OR TipoRiga = 'M')"),
                        QStringLiteral("Calcolo cambio dettagli"), v);
        if (Uguali(shell::globali().gsGesTaglie, QStringLiteral("S")))
            RicalcolaValute(avanzamento, QStringLiteral("SELECT * FROM ") + kLiv + chiave,
                            QStringLiteral("Calcolo cambio dettagli-livelli"), v);
    } catch (const ErroreEsecuzione&) {
        messaggi << util::RiquadroErroreCorrente();
        return false;
    }
    pbModifDett = true;
    return true;
}

// The payment's expenses are not carried into the rows: the step is kept in the chain and changes nothing.
bool PropagazioneCambi::AggiornaSpesePagamento(bool& pbModifDett, bool& pbAggPiede) const {
    (void)pbModifDett;
    (void)pbAggPiede;
    return true;
}

// The customer's charge expense and the pension-fund expense of a stored quote follow its customer and document
// type. The base of the charge expense is renewed by the caller only once the save is committed, so a rolled-back
// save compares against the old expense again.
bool PropagazioneCambi::AggiornaSpesaCliente(bool& pbModifDett, bool& pbAggPiede,
                                             util::MessaggiServizio& messaggi) const {
    bool cambiate = false;
    try {
        const ValoriCambiTestata v = valoriConChiave();
        long numErrore = 0;
        QString testoErrore;
        if (!Uguali(v.spesa, v.spesaBase) && v.spesaClienteAutom) {
            const long esito =
                documents::CambiaSpesaCliente(kSpese, v.anno, v.numero, v.spesaBase, v.spesa, v.segnoBase, v.segno,
                                              v.moneta, v.iva, numErrore, testoErrore);
            if (esito > 0) {
                messaggi << ErroreSpese(numErrore, testoErrore);
                return false;
            }
            cambiate = esito < 0;
        }
        if (!documents::CassaPrevPresente(kSpese, v.anno, v.numero)) {
            const QString cassa = shell::LeggiParMenuSeAttivo(QStringLiteral("CauCon.SpesaCassaPrev")).trimmed();
            if (!cassa.isEmpty()) {
                const long esito = documents::CambiaSpesaCliente(kSpese, v.anno, v.numero, cassa,
                                                                 v.cassaPrevCliente ? cassa : QString(), v.segnoBase,
                                                                 v.segno, v.moneta, v.iva, numErrore, testoErrore);
                if (esito > 0) {
                    messaggi << ErroreSpese(numErrore, testoErrore);
                    return false;
                }
                cambiate = cambiate || esito < 0;
            }
        }
    } catch (const ErroreEsecuzione&) {
        messaggi << util::RiquadroErroreCorrente();
        return false;
    }
    if (cambiate) {
        pbModifDett = true;
        pbAggPiede = true;
    }
    return true;
}

// After the first save of a new quote: its standard expenses, the pension-fund expense of a customer subject to it
// and the customer's charge expense. A failed call is reported and the others still run.
bool PropagazioneCambi::AggiungiSpeseStandard(bool& pbAggPiede, util::MessaggiServizio& messaggi) const {
    bool riuscito = true;
    try {
        const ValoriCambiTestata v = valoriConChiave();
        auto aggiungi = [&](const QString& codice) {
            long numErrore = 0;
            QString testoErrore;
            bool aggiunte = false;
            if (documents::AggiungiSpeseStandard(kSpese, v.anno, v.numero, v.segno, v.moneta, v.iva, aggiunte,
                                                 numErrore, testoErrore, codice) != 0) {
                messaggi << ErroreSpese(numErrore, testoErrore);
                riuscito = false;
            }
            if (aggiunte)
                pbAggPiede = true;
        };
        aggiungi(QString());
        const QString cassa = shell::LeggiParMenuSeAttivo(QStringLiteral("CauCon.SpesaCassaPrev")).trimmed();
        if (!cassa.isEmpty() && v.cassaPrevCliente)
            aggiungi(cassa);
        if (v.spesaClienteAutom && !TestoVuoto(v.spesa))
            aggiungi(v.spesa.trimmed());
    } catch (const ErroreEsecuzione&) {
        messaggi << util::RiquadroErroreCorrente();
        return false;
    }
    return riuscito;
}

} // namespace quote_header
