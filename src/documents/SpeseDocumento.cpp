/*
 * Inserts, finds and removes the expense rows of one document, copying code and amounts from the
 * Spese master. AggiungiSpeseStandard and CambiaSpesaCliente open a transaction and turn errors
 * into out values; the functions they call throw, so a failure leaves the transaction before
 * Conferma. For one row the path is a lookup by SpesaPresenteDoc, then AggiungiSpesaDoc, which
 * numbers the row through UltimaRigaSpese and fills the amounts through ImpostaImportiSpesa.
 */
#include "SpeseDocumento.h"

#include "AreaLavoro.h"
#include "Confronti.h"
#include "GuardiaTransazione.h"
#include "ErroreCorrente.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "RoutineArticolo.h"
#include "TabelleDocumento.h"
#include "UtilGenerali.h"
#include "Varianti.h"

namespace documents {

namespace {

// kSnapshot opens record-sets that are only read, kAggiornabile those through which rows are
// inserted or deleted.
const int kSnapshot = 4;
const int kAggiornabile = 2;

QString Apri(GestRecordset& rs, const QString& sql, int tipo) {
    return rs.ApriRecordset(Gestore(), shell::globali().gsConnPrimaria, QString(), sql, false, tipo);
}

// " where anno = <year> AND NumRif = <number>" on the named table.
QString Documento(const QString& prefisso, qint16 anno, qint32 numero) {
    const UtilGenerali& u = ggUtil();
    // The text starts with WHERE, so a caller can append only further AND conditions. The prefix,
    // a table name with its dot, keeps the columns unambiguous when the statement joins Spese; the
    // other callers pass an empty one.
    return QStringLiteral(" WHERE ") + prefisso + QStringLiteral("Anno = ") +
           u.LetteraleSql(int(anno), TipoLetterale::Intero) + QStringLiteral(" AND ") + prefisso +
           QStringLiteral("NumRif = ") + u.LetteraleSql(numero, TipoLetterale::Lungo);
}

// A document sign under which the program adds expenses: neither blank nor "-".
bool SegnoConSpese(const QString& segno) {
    // Trimming makes " - " count as "-"; any other text, such as "+", lets expenses through.
    const QString s = segno.trimmed();
    return !s.isEmpty() && s != QStringLiteral("-");
}

// The caught error into the out values; answers its number.
long RiportaErrore(long& numErrore, QString& testoErrore) {
    // Reads the exception being handled, so this may be called only from a catch block.
    const shell::DatiErrore e = shell::ErroreCorrente();
    numErrore = e.numero;
    testoErrore = e.messaggio;
    return e.numero;
}

} // namespace

qint32 UltimaRigaSpese(const QString& tabella, qint16 anno, qint32 numero) {
    const QString t = TabellaAmmessa(tabella);
    GestRecordset rs;
    const QString h = Apri(rs,
                           QStringLiteral("SELECT * FROM ") + t + Documento(QString(), anno, numero) +
                               QStringLiteral(" ORDER BY Riga DESC LIMIT 1"),
                           kSnapshot);
    // The descending order puts the highest number in the single record read: rows 1, 2 and 5 give
    // 5, and AggiungiSpesaDoc then writes 6.
    return rs.RecordsetVuoto(h) ? 0 : rs.ValoreCampo(h, QStringLiteral("Riga"), TipoValore::Lungo).toInt();
}

// Works on a record already started: NuovoRecord must come before this call and AggiornaRecord
// after it, as in AggiungiSpesaDoc.
void ImpostaImportiSpesa(GestRecordset& recordset, const QString& handleDest, const QString& handleSpesa,
                         qint16 moltiplicatore, const QString& moneta, const QString& ivaDoc) {
    const bool lire = util::StessoCodice(moneta, shell::globali().gsCodLira);
    // The raw value is read so that a null in the master stays recognisable; the amount test below
    // depends on it.
    auto master = [&](const QString& colonna) {
        return recordset.ValoreCampoGrezzo(handleSpesa, QStringLiteral("Spese.") + colonna);
    };
    recordset.ImpostaCampo(handleDest, QStringLiteral("Iva"),
                           ivaDoc.trimmed().isEmpty() ? master(QStringLiteral("Iva")) : QVariant(ivaDoc));
    recordset.ImpostaCampo(handleDest, QStringLiteral("Percentuale"), master(QStringLiteral("Percentuale")));
    // The suffix applies to the master's columns only: a Lira document reads ImportoLire but still
    // stores it in Importo.
    const QString suffisso = lire ? QStringLiteral("Lire") : QString();
    const QVariant importo = master(QStringLiteral("Importo") + suffisso);
    recordset.ImpostaCampo(handleDest, QStringLiteral("Importo"),
                           EUnNull(importo) ? importo : QVariant(moltiplicatore * importo.toDouble()));
    recordset.ImpostaCampo(handleDest, QStringLiteral("ImportoMax"), master(QStringLiteral("ImportoMax") + suffisso));
    recordset.ImpostaCampo(handleDest, QStringLiteral("ImportoMin"), master(QStringLiteral("ImportoMin") + suffisso));
}

void AggiungiSpesaDoc(GestRecordset& recordset, QString& handleDest, const QString& tabella, qint16 anno, qint32 numero,
                      const QString& handleSpesa, qint16 moltiplicatore, const QString& moneta, const QString& ivaDoc) {
    const QString t = TabellaAmmessa(tabella);
    // The condition matches no row, because this record-set serves only to insert. The handle goes
    // back to the caller, so a loop opens it once.
    if (handleDest.trimmed().isEmpty())
        handleDest =
            Apri(recordset, QStringLiteral("SELECT * FROM ") + t + QStringLiteral(" WHERE 1 = 0"), kAggiornabile);
    // Queried again on each call, so that a series of insertions counts the rows already saved:
    // with a last row of 3, two calls write 4 and 5.
    const qint32 ultima = UltimaRigaSpese(t, anno, numero);
    recordset.NuovoRecord(handleDest);
    recordset.ImpostaCampo(handleDest, QStringLiteral("Anno"), int(anno));
    recordset.ImpostaCampo(handleDest, QStringLiteral("NumRif"), numero);
    recordset.ImpostaCampo(handleDest, QStringLiteral("Riga"), ultima + 1);
    recordset.ImpostaCampo(handleDest, QStringLiteral("Spesa"),
                           recordset.ValoreCampoGrezzo(handleSpesa, QStringLiteral("Spese.Spesa")));
    recordset.ImpostaCampo(handleDest, QStringLiteral("SoggRitAcc"),
                           recordset.ValoreCampoGrezzo(handleSpesa, QStringLiteral("Spese.SoggRitAcc")));
    ImpostaImportiSpesa(recordset, handleDest, handleSpesa, moltiplicatore, moneta, ivaDoc);
    recordset.AggiornaRecord(handleDest);
}

QString SpesaPresenteDoc(GestRecordset& recordset, const QString& tabella, qint16 anno, qint32 numero,
                         const QString& handleSpesa, const QString& codice) {
    const QString t = TabellaAmmessa(tabella);
    // The master handle is read only when no code is given, which is why CambiaSpesaCliente can
    // pass an empty handle along with a code.
    const QString spesa =
        codice.trimmed().isEmpty()
            ? recordset.ValoreCampo(handleSpesa, QStringLiteral("Spese.Spesa"), TipoValore::Testo).toString()
            : codice;
    // Updatable because CambiaSpesaCliente deletes the row through this handle. A handle is
    // answered even when no row matches, so the caller has to test it with RecordsetVuoto.
    return Apri(recordset,
                QStringLiteral("SELECT * FROM ") + t + Documento(QString(), anno, numero) +
                    QStringLiteral(" AND Spesa = ") + ggUtil().LetteraleSql(spesa, TipoLetterale::Testo) +
                    QStringLiteral(" LIMIT 1"),
                kAggiornabile);
}

bool CassaPrevPresente(const QString& tabella, qint16 anno, qint32 numero) {
    const QString t = TabellaAmmessa(tabella);
    GestRecordset rs;
    // Rows whose expense is not in the master survive the LEFT JOIN with a null CassaPrev; the
    // comparison with 'S' then drops them, so they do not count.
    const QString h =
        Apri(rs,
             QStringLiteral("SELECT ") + t + QStringLiteral(".Riga FROM ") + t +
                 QStringLiteral(" LEFT JOIN Spese ON Spese.Spesa = ") + t + QStringLiteral(".Spesa") +
                 Documento(t + QLatin1Char('.'), anno, numero) + QStringLiteral(" AND Spese.CassaPrev = 'S' LIMIT 1"),
             kSnapshot);
    return !rs.RecordsetVuoto(h);
}

long AggiungiSpeseStandard(const QString& tabella, qint16 anno, qint32 numero, const QString& segno,
                           const QString& moneta, const QString& ivaDoc, bool& aggiunte, long& numErrore,
                           QString& testoErrore, const QString& codiceSpesa) {
    // The error values are reset before anything can return, while aggiunte is never set to false
    // here: a caller can pass the same flag through several calls.
    numErrore = 0;
    testoErrore.clear();
    if (!SegnoConSpese(segno))
        return 0;
    try {
        const auto& g = shell::globali();
        const UtilGenerali& u = ggUtil();
        // Covers the whole loop: an error on the third expense must also undo the first two, so
        // Conferma is reached only after the last one.
        GuardiaTransazione transazione;
        bool aggiunta = false;
        {
            // The inner block destroys this object before Conferma runs.
            GestRecordset rs;
            // A given code replaces the Standard condition, so an expense not marked as standard
            // can be added by naming it.
            const QString filtro =
                codiceSpesa.trimmed().isEmpty()
                    ? QStringLiteral(" WHERE Standard = 'S'")
                    : QStringLiteral(" WHERE Spesa = ") + u.LetteraleSql(codiceSpesa.trimmed(), TipoLetterale::Testo);
            // The order by code also decides the Riga numbers, since rows are appended as they are
            // read.
            const QString spese =
                Apri(rs, QStringLiteral("SELECT * FROM Spese") + filtro + QStringLiteral(" ORDER BY Spesa"), kSnapshot);
            // Lira and Euro are interchangeable because the master holds amounts for both;
            // ImpostaImportiSpesa picks the columns by the document's currency.
            auto liraOEuro = [&g](const QString& m) {
                return util::StessoCodice(m, g.gsCodLira) || util::StessoCodice(m, g.gsCodEuro);
            };
            // Empty until the first insertion fills it, then shared by the later ones.
            QString dest;
            for (rs.PrimoRecord(spese); !rs.FineRecordset(spese); rs.RecordSuccessivo(spese)) {
                const QString monetaSpesa =
                    rs.ValoreCampo(spese, QStringLiteral("Spese.Moneta"), TipoValore::Testo).toString();
                // A Euro expense passes on a Lira document, but a document in any third currency
                // takes only expenses in that same currency.
                if (!util::StessoCodice(monetaSpesa, moneta) && !(liraOEuro(moneta) && liraOEuro(monetaSpesa)))
                    continue;
                // An expense the document already holds would be charged twice.
                const QString presente = SpesaPresenteDoc(rs, tabella, anno, numero, spese, QString());
                // The answer is kept before closing the record-set, which is done on each pass so
                // that the loop does not pile up one open handle per expense.
                const bool giaPresente = !rs.RecordsetVuoto(presente);
                rs.ChiudiRecordset(presente);
                if (giaPresente)
                    continue;
                AggiungiSpesaDoc(rs, dest, tabella, anno, numero, spese, 1, moneta, ivaDoc);
                aggiunta = true;
            }
        }
        transazione.Conferma();
        // Set only after Conferma, so a failed confirmation does not report rows as added.
        if (aggiunta)
            aggiunte = true;
        return 0;
    } catch (...) {
        return RiportaErrore(numErrore, testoErrore);
    }
}

long CambiaSpesaCliente(const QString& tabella, qint16 anno, qint32 numero, const QString& vecchio,
                        const QString& nuovo, const QString& segnoVecchio, const QString& segnoNuovo,
                        const QString& moneta, const QString& ivaDoc, long& numErrore, QString& testoErrore) {
    numErrore = 0;
    testoErrore.clear();
    try {
        GuardiaTransazione transazione;
        long risultato = 0;
        {
            GestRecordset rs;
            QString vecchia;
            // Stays false when the old code is blank or its sign excludes expenses, so such a
            // change has no row to remove.
            bool vecchiaPresente = false;
            if (!vecchio.trimmed().isEmpty() && SegnoConSpese(segnoVecchio)) {
                vecchia = SpesaPresenteDoc(rs, tabella, anno, numero, QString(), vecchio);
                vecchiaPresente = !rs.RecordsetVuoto(vecchia);
            }
            QString master;
            if (!nuovo.trimmed().isEmpty() && SegnoConSpese(segnoNuovo)) {
                master = Apri(rs,
                              QStringLiteral("SELECT Spese.* FROM Spese WHERE Spesa = ") +
                                  ggUtil().LetteraleSql(nuovo.trimmed(), TipoLetterale::Testo),
                              kSnapshot);
                // A new code unknown to the master is treated like a blank one: the cleared handle
                // leads to the branch that only removes the old row.
                if (rs.RecordsetVuoto(master)) {
                    rs.ChiudiRecordset(master);
                    master.clear();
                }
            }
            QString dest;
            if (master.isEmpty()) {
                if (vecchiaPresente) {
                    rs.EliminaRecord(vecchia);
                    risultato = -1;
                }
            } else if (vecchiaPresente) {
                // With equal codes the existing row stays untouched, amounts included, and the
                // result is 0.
                if (!util::StessoCodice(vecchio, nuovo)) {
                    // The old row goes first so that it no longer counts for the new number: if it
                    // was the last one, row 4, the new row takes 4 again.
                    rs.EliminaRecord(vecchia);
                    AggiungiSpesaDoc(rs, dest, tabella, anno, numero, master, 1, moneta, ivaDoc);
                    risultato = -1;
                }
            } else {
                // Reached also when an old code was given but the document holds no row of it.
                AggiungiSpesaDoc(rs, dest, tabella, anno, numero, master, 1, moneta, ivaDoc);
                risultato = -1;
            }
        }
        transazione.Conferma();
        return risultato;
    } catch (...) {
        // The number shares the return value with -1 and 0; numErrore, left at 0 on success, tells
        // the cases apart.
        return RiportaErrore(numErrore, testoErrore);
    }
}

} // namespace documents
