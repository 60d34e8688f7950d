/*
 * Deletes a document's rows by year and number, either from all its tables under a lock or from
 * one table for a caller that looks after the rest. The small helpers build the statements and let
 * errors out as exceptions; the public functions turn those into a suite error number and an error
 * box in `messaggi`. In the full deletion the lock comes first and the deletes share one
 * transaction, so a failure undoes them together. The single-table functions open no transaction
 * of their own.
 */
#include "CancellazioneDocumento.h"

#include "BloccoDocumenti.h"
#include "ErroreEsecuzione.h"
#include "GestConnessioni.h"
#include "Globali.h"
#include "GuardiaTransazione.h"
#include "StatiBlocco.h"
#include "TabelleDocumento.h"
#include "UtilGenerali.h"

namespace documents {

namespace {

// Runs the text exactly as given, so names must be checked and values turned into literals before
// they get here.
void eseguiCancellazione(const QString& sql) {
    Gestore().EseguiSql(shell::globali().gsConnPrimaria, sql);
}

// Throws on a bad key column instead of reporting it, so that inside CancellaDocumento the
// exception stops the remaining deletes and prevents the commit.
void eliminaRighe(const QVariant& tabella, qint16 anno, qint32 numero, const QString& colonnaChiave) {
    const QString nome = TabellaAmmessa(tabella);
    QString colonna;
    // The name put into the statement is the one from this list, not the caller's text: " numreg "
    // becomes NumReg, while anything else leaves `colonna` empty and is refused before a statement
    // is built.
    for (const char* ammessa : {"NumRif", "NumReg"})
        if (colonnaChiave.trimmed().compare(QLatin1String(ammessa), Qt::CaseInsensitive) == 0)
            colonna = QString::fromLatin1(ammessa);
    if (colonna.isEmpty())
        throw ErroreEsecuzione(NumeriErrore::OggettoNonTrovato,
                               QStringLiteral("Colonna chiave non prevista: ") + colonnaChiave,
                               QStringLiteral("documents"));
    const UtilGenerali& u = ggUtil();
    eseguiCancellazione(QStringLiteral("Delete from ") + nome + QStringLiteral(" Where anno = ") +
                        u.LetteraleSql(anno, TipoLetterale::Intero) + QStringLiteral(" And ") + colonna +
                        QStringLiteral(" = ") + u.LetteraleSql(numero, TipoLetterale::Lungo));
}

// Kept apart from eliminaRighe because this table has key columns of its own, FatAnno and
// FatNumRif, which that function cannot address.
void eliminaFatAccum(qint16 anno, qint32 numero) {
    const UtilGenerali& u = ggUtil();
    eseguiCancellazione(QStringLiteral("Delete from FatAccum") + QStringLiteral(" Where FatAnno = ") +
                        u.LetteraleSql(anno, TipoLetterale::Intero) + QStringLiteral(" And FatNumRif = ") +
                        u.LetteraleSql(numero, TipoLetterale::Lungo));
}

// The error being handled added to `messaggi` as the error box; answers its suite number.
long erroreCatturato(util::MessaggiServizio& messaggi) {
    // Takes the error from the exception being handled, so this function may be called only from
    // within a catch block.
    const ErroreCatturato e = CatturaErrore();
    messaggi.append(MessaggioErrore(e));
    return ggUtil().NumeroErroreSuite(e.numero);
}

// Runs `azione`; answers 0, or the suite number of its error with the error box added to `messaggi`.
template <typename F> long conErrore(util::MessaggiServizio& messaggi, F azione) {
    try {
        azione();
        return 0;
    } catch (...) {
        return erroreCatturato(messaggi);
    }
}

} // namespace

long CancellaRigheTabella(const QVariant& tabella, qint16 anno, qint32 numero, const QString& colonnaChiave,
                          util::MessaggiServizio& messaggi) {
    return conErrore(messaggi, [&] { eliminaRighe(tabella, anno, numero, colonnaChiave); });
}

long CancellaFatAccum(qint16 anno, qint32 numero, util::MessaggiServizio& messaggi) {
    return conErrore(messaggi, [&] { eliminaFatAccum(anno, numero); });
}

long CancellaDocumento(const QString& tipo, qint16 anno, qint32 numero, QString& alias,
                       util::MessaggiServizio& messaggi, const QVariant& gestione, bool nuovoBlocco, bool soloVerifica,
                       bool movimenti) {
    // Only a missing or null `gestione` falls back to the kind; an empty text that is not null
    // stays empty.
    QString sezione = (gestione.isValid() && !gestione.isNull() ? gestione.toString() : tipo).trimmed();
    QString utente, varie, statoTrovato;
    // Stands before the try block and the transaction, so the rollback of the deletes does not
    // take the lock state back. Only an answer above 0 counts as a refusal.
    if (shell::BloccaDocumento(StatoBlocco::Cancellazione, tipo, anno, numero, nuovoBlocco, true, alias,
                               QStringLiteral("Il movimento"), utente, sezione, varie, soloVerifica, QString(), 0, 0, 0,
                               statoTrovato) > 0)
        return 1;

    try {
        if (movimenti)
            for (const char* parte : {"L", "D"})
                shell::StornaNoMov(anno, numero, nullptr, QString(), QString::fromLatin1(parte), -1, QString(), -1,
                                   QStringLiteral("I"), 0);
        const DefinizioneDocumento d = DefinizioneCorrente();
        // The optional tables bring their own number column, since some may be keyed by NumReg;
        // the others are addressed by NumRif.
        const QList<std::pair<QString, QString>> tabelle = {
            {d.tabDett, QStringLiteral("NumRif")},
            {d.tabLiv, QStringLiteral("NumRif")},
            {d.opzionali[0].archivio, d.opzionali[0].colonnaNumero},
            {d.opzionali[1].archivio, d.opzionali[1].colonnaNumero},
            {d.opzionali[2].archivio, d.opzionali[2].colonnaNumero},
            {d.tabAgg4, QStringLiteral("NumRif")},
            {d.tabSpese, QStringLiteral("NumRif")},
        };
        // All or nothing: a quote is never left with part of its rows.
        GuardiaTransazione transazione;
        // A blank name means the current document type has no such table, so it is skipped rather
        // than passed on to be checked.
        for (const auto& [tabella, colonna] : tabelle)
            if (!tabella.trimmed().isEmpty())
                eliminaRighe(tabella, anno, numero, colonna);
        // Must stay before Conferma, so that these rows and the document's own rows go together or
        // not at all.
        if (tipo.trimmed().compare(QStringLiteral("F"), Qt::CaseInsensitive) == 0)
            eliminaFatAccum(anno, numero);
        transazione.Conferma();
        return 0;
    } catch (...) {
        // Whatever failed (the guard has rolled back by now) is told and answered as its suite number.
        return erroreCatturato(messaggi);
    }
}

} // namespace documents
