/*
 * Copies the rows of one document to a new year and number, record by record through two
 * record-sets, one on the old key and one on the new. CopiaDocumentoSenzaMessaggi does the work
 * and describes a failure in its answer; CopiaDocumento calls it and adds the message. Neither
 * opens a transaction, so a caller that needs all rows or none must hold one.
 */
#include "CopiaDocumento.h"

#include "ErroreEsecuzione.h"
#include "GestConnessioni.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "TabelleDocumento.h"
#include "UtilGenerali.h"

namespace documents {

EsitoTrasferimento CopiaDocumentoSenzaMessaggi(qint16 annoOrigine, qint32 numeroOrigine, qint16 annoNuovo,
                                               qint32 numeroNuovo, const QVariant& tabellaOrigine,
                                               const QVariant& tabellaDestinazione, const QVariantList& campi) {
    const UtilGenerali& u = ggUtil();
    EsitoTrasferimento esito;
    // Declared outside the try block, like hOrig and destinazione, because the catch block still
    // reads the source row from it.
    GestRecordset rs; // its record-sets close with it
    QString destinazione, hOrig;
    try {
        const QString origine = TabellaAmmessa(tabellaOrigine);
        destinazione = TabellaAmmessa(tabellaDestinazione);
        GestConnessioni& gc = Gestore();
        const QString conn = shell::globali().gsConnPrimaria;
        // Both tables are filtered on Anno and NumRif, so a table numbered by another column
        // cannot be copied this way.
        auto filtro = [&u](qint16 anno, qint32 numero) {
            return QStringLiteral(" Where Anno = ") + u.LetteraleSql(anno, TipoLetterale::Intero) +
                   QStringLiteral(" AND NumRif = ") + u.LetteraleSql(numero, TipoLetterale::Lungo);
        };
        hOrig =
            rs.ApriRecordset(gc, conn, QString(),
                             QStringLiteral("Select * from ") + origine + filtro(annoOrigine, numeroOrigine), false, 4);
        // With no source row the destination is not even opened, and the copy counts as done.
        if (!rs.RecordsetVuoto(hOrig)) {
            const QString hDest = rs.ApriRecordset(
                gc, conn, QString(), QStringLiteral("Select * from ") + destinazione + filtro(annoNuovo, numeroNuovo),
                false, 2);
            for (rs.PrimoRecord(hOrig); !rs.FineRecordset(hOrig); rs.RecordSuccessivo(hOrig)) {
                if (const long copia = rs.CopiaRecordCorrente(hOrig, hDest, true, false, true); copia != 0) {
                    esito.erroreCopia = true;
                    // Shifts the component's answer into a number of its own: an answer of 3
                    // becomes -103. `risultato` is not set to 0 on this path, which marks the
                    // failure.
                    esito.numero = -copia - 100;
                    return esito;
                }
                // The copied record still carries the old key, so the new one is written over it
                // before the record is stored. The pairs of `campi` come last and therefore win
                // over copied values.
                rs.ImpostaCampo(hDest, QStringLiteral("Anno"), annoNuovo);
                rs.ImpostaCampo(hDest, QStringLiteral("NumRif"), numeroNuovo);
                // Steps by field name and value. A last name without a value is ignored: with 5
                // entries only the pairs at 0 and 2 are used.
                for (qsizetype i = 0; i + 1 < campi.size(); i += 2)
                    rs.ImpostaCampo(hDest, campi.at(i).toString(), campi.at(i + 1));
                // The source moves on only after this call, so if storing fails it still stands on
                // the row concerned, which the catch block relies on.
                rs.AggiornaRecord(hDest);
            }
        }
        esito.risultato = 0;
    } catch (...) {
        const ErroreCatturato e = CatturaErrore();
        esito.numero = e.numero;
        esito.descrizione = e.descrizione;
        // the source row being copied names the row the new key already has
        QVariant riga;
        try {
            // The expense table numbers its rows in Riga, the others in RigDet. With no source
            // open, or past its end, `riga` stays empty.
            if (!hOrig.isEmpty() && !rs.FineRecordset(hOrig))
                riga = rs.ValoreCampo(hOrig, destinazione.compare(shell::globali().gsTabSpese, Qt::CaseInsensitive) == 0
                                                 ? QStringLiteral("Riga")
                                                 : QStringLiteral("RigDet"));
        } catch (const ErroreEsecuzione&) {
            // a table without that column: the record is named without its row
        }
        esito.doppione = DoppioneDocumento(e.numero, destinazione, annoNuovo, numeroNuovo, riga);
    }
    return esito;
}

int CopiaDocumento(qint16 annoOrigine, qint32 numeroOrigine, qint16 annoNuovo, qint32 numeroNuovo,
                   const QVariant& tabellaOrigine, const QVariant& tabellaDestinazione,
                   util::MessaggiServizio& messaggi, const QVariantList& campi) {
    // A failure with erroreCopia set leaves `messaggi` as it was, so callers must test the answer
    // and not look for a new message.
    const EsitoTrasferimento esito = CopiaDocumentoSenzaMessaggi(annoOrigine, numeroOrigine, annoNuovo, numeroNuovo,
                                                                 tabellaOrigine, tabellaDestinazione, campi);
    // a failed record copy is the caller's to report; any other error gets the error box
    if (esito.risultato != 0 && !esito.erroreCopia)
        messaggi += MessaggiTrasferimento(esito, QString());
    return esito.risultato;
}

} // namespace documents
