#include "NumerazionePreventivo.h"

#include "ErroreEsecuzione.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "Numerazione.h"
#include "UtilGenerali.h"

namespace quote_header {

qint32 RicUltNum(int anno) {
    const auto& g = shell::globali();
    // rows, level rows or expenses left under a number (of a quote gone) are never adopted by a new quote; the
    // working copy is emptied for a quote whenever it is opened, so what is left there takes nothing
    return shell::ProssimoNumero(anno, {g.gsTabTesta, g.gsTabDett, g.gsTabLiv, g.gsTabSpese}, QStringLiteral("numrif"),
                                 0);
}

EsitoNumeroDocumento NonValeNumDoc(const NumeroDocumento& numero) {
    EsitoNumeroDocumento esito;
    try {
        UtilGenerali& u = ggUtil();
        if (u.EVuoto(numero.numDoc) && numero.dataDoc.isNull())
            return esito;
        const auto& g = shell::globali();
        const int annoDoc = numero.dataDoc.year();
        GestRecordset rs; // its record-sets close with it
        const QString numeratore =
            rs.ApriRecordset(g.ggGestConn, g.gsConnPrimaria, QString(),
                             QStringLiteral("SELECT Numero, Data FROM %1 WHERE Anno = %2")
                                 .arg(g.gsTabNumer, u.LetteraleSql(annoDoc, TipoLetterale::Intero)),
                             false, 4);
        if (rs.RecordsetVuoto(numeratore)) {
            esito.messaggi << util::Comunicazione(
                QStringLiteral("Attenzione: Numeratore non ancora creato nell'anno di stampa richiesto"));
            return esito;
        }
        const qint32 ultimo = u.ValoreLong(rs.ValoreCampo(numeratore, QStringLiteral("Numero")));
        const QDate dataUltimo = u.ValoreData(rs.ValoreCampo(numeratore, QStringLiteral("Data")));
        if (u.ValoreLong(numero.numDoc) > ultimo ||
            (numero.dataDoc.isValid() && dataUltimo.isValid() && numero.dataDoc > dataUltimo)) {
            esito.messaggi << util::Comunicazione(
                QStringLiteral("Attenzione: Dati successivi a quelli contenuti nel numeratore:\r\nNumero: ") +
                QString::number(ultimo).trimmed() + QStringLiteral("\r\nData: ") +
                dataUltimo.toString(QStringLiteral("dd/MM/yyyy")));
            return esito;
        }
        // numbers and dates only reach the statement, as literals of their kind
        const QString uguali =
            rs.ApriRecordset(g.ggGestConn, g.gsConnPrimaria, QString(),
                             QStringLiteral("SELECT COUNT(*) AS DocUguale FROM %1 WHERE NumDoc = %2 AND DataDoc >= %3 "
                                            "AND DataDoc <= %4 AND (Anno <> %5 OR NumRif <> %6)")
                                 .arg(g.gsTabTesta, u.LetteraleSql(numero.numDoc, TipoLetterale::Lungo),
                                      u.LetteraleSql(QDate(annoDoc, 1, 1), TipoLetterale::Data),
                                      u.LetteraleSql(QDate(annoDoc, 12, 31), TipoLetterale::Data),
                                      u.LetteraleSql(numero.anno, TipoLetterale::Intero),
                                      u.LetteraleSql(static_cast<qlonglong>(numero.numRif), TipoLetterale::Lungo)),
                             false, 4);
        if (u.ValoreLong(rs.ValoreCampo(uguali, QStringLiteral("DocUguale"))) > 0)
            esito.domanda = util::DomandaServizio{
                QStringLiteral("Attenzione: Esiste un altro documento con stesso prefisso, numero e anno documento"),
                {QStringLiteral("Conferma"), QStringLiteral("Annulla")},
                QString()};
    } catch (const ErroreEsecuzione&) {
        // a failing check does not block the write: the error is told and the answer stands
        esito.messaggi << util::RiquadroErroreCorrente();
    }
    return esito;
}

} // namespace quote_header
