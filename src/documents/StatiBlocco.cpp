/*
 * Reads the state letter of a document's LockGest row and tells from it whether a write-back
 * stopped halfway. RiscritturaInterrotta interprets what StatoBloccoDocumento reads, and
 * AvvisoRiscritturaInterrotta words the notice for that case. The notice is only built and
 * returned: showing it is up to the caller.
 */
#include "StatiBlocco.h"

#include "GestRecordset.h"
#include "Globali.h"
#include "TabelleDocumento.h"
#include "UtilGenerali.h"

namespace documents {

QString StatoBloccoDocumento(qint16 anno, qint32 numero, const QString& tipo) {
    const UtilGenerali& u = ggUtil();
    // Trimming serves only the blank test; a given kind enters the query as passed.
    const QString tipoDoc = tipo.trimmed().isEmpty() ? shell::globali().gsTipoDoc : tipo;
    const QString sql = QStringLiteral("Select Stato from LockGest Where Tipo = ") +
                        u.LetteraleSql(tipoDoc, TipoLetterale::Testo) + QStringLiteral(" AND Anno = ") +
                        u.LetteraleSql(anno, TipoLetterale::Intero) + QStringLiteral(" AND NumReg = ") +
                        u.LetteraleSql(numero, TipoLetterale::Lungo);
    GestRecordset rs;
    const QString h = rs.ApriRecordset(Gestore(), shell::globali().gsConnPrimaria, QString(), sql, false, 4);
    // The empty text matches neither letter in RiscritturaInterrotta, so a document without a lock
    // row counts as not interrupted.
    if (rs.RecordsetVuoto(h))
        return QString();
    return rs.ValoreCampo(h, QStringLiteral("Stato"), TipoValore::Testo).toString();
}

bool RiscritturaInterrotta(qint16 anno, qint32 numero, const QString& tipo) {
    const QString stato = StatoBloccoDocumento(anno, numero, tipo).trimmed();
    // "B" and "I" mark a write-back that has started, and "8" takes their place once the stored
    // rows are replaced. Finding either letter therefore means that step was not reached.
    return stato.compare(StatoBlocco::Riscrittura, Qt::CaseInsensitive) == 0 ||
           stato.compare(StatoBlocco::Storno, Qt::CaseInsensitive) == 0;
}

util::MessaggioServizio AvvisoRiscritturaInterrotta(qint16 anno, qint32 numero) {
    util::MessaggioServizio m;
    m.tipo = util::MessaggioServizio::Tipo::Avviso;
    m.testo = QStringLiteral("Il salvataggio dei dettagli del documento (anno: ") + QString::number(anno) +
              QStringLiteral(" - Num.: ") + QString::number(numero) +
              QStringLiteral(") si è interrotto: l'archivio di appoggio ne contiene l'unica copia "
                             "completa e non viene svuotato.\r\n"
                             "Ripetere il salvataggio con \"Chiudi\" nella finestra dei dettagli; se il "
                             "programma è stato chiuso, riaprendo il documento si potranno riportare le "
                             "righe nel documento o scartarle.");
    return m;
}

} // namespace documents
