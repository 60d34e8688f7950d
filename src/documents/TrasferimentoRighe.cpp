/*
 * Moves or deletes the rows of one document, selected by year and number, in tables of the
 * document-type definition. A silent transfer empties the destination, copies the source rows and
 * records any failure in an EsitoTrasferimento; a separate step turns that answer into user
 * messages, and TrasferisciRighe simply chains the two. Emptying several tables is an independent
 * path that sends Delete statements directly. Table names pass through TabellaAmmessa, and numbers
 * through LetteraleSql, before they are joined into SQL. No transaction is opened here, so one
 * that must span several steps belongs to the caller.
 */
#include "TrasferimentoRighe.h"

#include "ErroreEsecuzione.h"
#include "GestConnessioni.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "StatiBlocco.h"
#include "TabelleDocumento.h"
#include "UtilGenerali.h"

namespace documents {

namespace {

// The clause starts with a blank so it can be appended straight after a table name. colonnaNumero
// is inserted as it stands, so pass only a fixed column name, as the callers here do with NumRif
// and NumReg.
QString filtroDocumento(qint16 anno, qint32 numero, const QString& colonnaNumero) {
    const UtilGenerali& u = ggUtil();
    return QStringLiteral(" Where Anno = ") + u.LetteraleSql(anno, TipoLetterale::Intero) + QStringLiteral(" AND ") +
           colonnaNumero + QStringLiteral(" = ") + u.LetteraleSql(numero, TipoLetterale::Lungo);
}

// Deletes every record of an updatable record-set, the ones added by this call included.
void svuotaRecordset(GestRecordset& rs, const QString& handle) {
    // A failed copy can leave a record half edited, so the pending edit is dropped before the
    // record-set is moved.
    rs.AnnullaModifica(handle);
    rs.PrimoRecord(handle);
    while (!rs.FineRecordset(handle)) {
        rs.EliminaRecord(handle);
        // The current record has just been deleted, so the loop returns to the first one left and
        // ends when none remains.
        rs.PrimoRecord(handle);
    }
}

bool given(const QVariant& v) {
    return v.isValid() && !v.isNull();
}

} // namespace

// The filter uses the key passed in, not the one `campi` may write. Copying document 7 with NumRif
// overridden to 9 therefore deletes the destination's rows of 7 and leaves those already under 9.
EsitoTrasferimento TrasferisciSenzaMessaggi(qint16 anno, qint32 numero, const QVariant& tabellaOrigine,
                                            const QVariant& tabellaDestinazione, bool svuotaSeErrore, bool chiaveNumRif,
                                            const QVariantList& campi) {
    EsitoTrasferimento esito;
    GestRecordset rs; // its record-sets close with it
    // Stays empty until the destination has been opened; the clean-up at the end relies on this to
    // know whether there is anything to empty.
    QString hDest;
    try {
        const QString origine = TabellaAmmessa(tabellaOrigine);
        const QString destinazione = TabellaAmmessa(tabellaDestinazione);
        const QString colonna = chiaveNumRif ? QStringLiteral("NumRif") : QStringLiteral("NumReg");
        const QString filtro = filtroDocumento(anno, numero, colonna);
        GestConnessioni& gc = Gestore();
        const QString conn = shell::globali().gsConnPrimaria;

        const QString hOrig =
            rs.ApriRecordset(gc, conn, QString(), QStringLiteral("Select * from ") + origine + filtro, false, 4);
        // This test comes before the destination is opened, so an empty source counts as success
        // and leaves the destination's rows in place.
        if (rs.RecordsetVuoto(hOrig)) {
            esito.risultato = 0;
            return esito;
        }
        hDest =
            rs.ApriRecordset(gc, conn, QString(), QStringLiteral("Select * from ") + destinazione + filtro, false, 2);
        while (!rs.FineRecordset(hDest)) {
            rs.EliminaRecord(hDest);
            rs.PrimoRecord(hDest);
        }

        long copia = 0;
        // The whole-set copy serves only when no field has to be changed and the key is NumRif;
        // otherwise each row is copied, adjusted and stored on its own.
        if (campi.isEmpty() && chiaveNumRif) {
            copia = rs.CopiaTuttiRecord(hOrig, hDest, true, true, false);
        } else {
            for (rs.PrimoRecord(hOrig); copia == 0 && !rs.FineRecordset(hOrig); rs.RecordSuccessivo(hOrig)) {
                copia = rs.CopiaRecordCorrente(hOrig, hDest, true, false, false);
                if (copia != 0)
                    break;
                // NumRif is carried over explicitly before `campi` is applied, so a NumRif pair in
                // `campi` has the last word.
                if (chiaveNumRif)
                    rs.ImpostaCampo(hDest, QStringLiteral("NumRif"), rs.ValoreCampo(hOrig, QStringLiteral("NumRif")));
                // Steps through name and value pairs. With three elements only the pair 0 and 1 is
                // applied, because i = 2 fails 2 + 1 < 3; a trailing name without a value is
                // ignored.
                for (qsizetype i = 0; i + 1 < campi.size(); i += 2)
                    rs.ImpostaCampo(hDest, campi.at(i).toString(), campi.at(i + 1));
                rs.AggiornaRecord(hDest);
            }
        }
        if (copia == 0) {
            esito.risultato = 0;
            return esito;
        }
        esito.erroreCopia = true;
        // Turns the copy's non-zero answer into the run-time number: -105 gives 105 - 100 = 5.
        esito.numero = -copia - 100;
    } catch (...) {
        // erroreCopia stays false on this path, which makes MessaggiTrasferimento show this number
        // and description instead of the transfer message.
        const ErroreCatturato e = CatturaErrore();
        esito.numero = e.numero;
        esito.descrizione = e.descrizione;
    }
    if (svuotaSeErrore && !hDest.isEmpty()) {
        try {
            svuotaRecordset(rs, hDest);
        } catch (const ErroreEsecuzione&) {
            // The clean-up is best effort: the failure has already been recorded.
        }
    }
    return esito;
}

// The row number appears only for the detail and expense tables; level tables get the generic
// level wording even when `riga` is given. In the expenses table, row 3 of document 12 of 2023
// gives "La spesa alla riga 3 del preventivo 12/2023". Table names are compared without regard to
// case.
QString NomeRecordDocumento(const QString& tabella, qint16 anno, qint32 numero, const QVariant& riga) {
    const auto& g = shell::globali();
    const QString documento = QStringLiteral("del preventivo %1/%2").arg(numero).arg(anno);
    const bool conRiga = riga.isValid() && !riga.isNull();
    const auto stessa = [&tabella](const QString& nome) { return tabella.compare(nome, Qt::CaseInsensitive) == 0; };
    if (conRiga && (stessa(g.gsTabDett) || stessa(g.gsTabDettApp)))
        return QStringLiteral("La riga %1 ").arg(riga.toLongLong()) + documento;
    if (conRiga && stessa(g.gsTabSpese))
        return QStringLiteral("La spesa alla riga %1 ").arg(riga.toLongLong()) + documento;
    if (stessa(g.gsTabLiv) || stessa(g.gsTabLivApp))
        return QStringLiteral("Una riga di livello ") + documento;
    return QStringLiteral("Una riga ") + documento;
}

// An empty answer means "not a duplicate key", and MessaggiTrasferimento tests `doppione` for
// exactly that.
QString DoppioneDocumento(long errore, const QString& tabella, qint16 anno, qint32 numero, const QVariant& riga) {
    if (errore != NumeriErrore::ChiaveDuplicata && errore != NumeriErrore::ChiaveDuplicataOdbc)
        return QString();
    return NomeRecordDocumento(tabella, anno, numero, riga);
}

// The order of the tests matters: a duplicate wins over both other kinds of failure and brings its
// own advice, so `seguito` is not used for it.
util::MessaggiServizio MessaggiTrasferimento(const EsitoTrasferimento& esito, const QString& seguito) {
    if (esito.risultato == 0)
        return {};
    // a record already there is no matter of disk space: the user is told which one, and what to do about it
    if (!esito.doppione.isEmpty())
        return {MessaggioErrore(
            ErroreCatturato{esito.numero,
                            esito.doppione + QStringLiteral(" esiste già, rimasta da un altro preventivo: nessun dato "
                                                            "è stato cambiato")},
            QStringLiteral("Le righe rimaste sotto quel numero vanno tolte, o il preventivo numerato diversamente, "
                           "prima di ripetere l'operazione"))};
    if (!esito.erroreCopia)
        return {MessaggioErrore(ErroreCatturato{esito.numero, esito.descrizione}, seguito)};
    util::MessaggioServizio m;
    m.tipo = util::MessaggioServizio::Tipo::Comunicazione;
    m.testo = QStringLiteral("Errore ") + QString::number(ggUtil().NumeroErroreSuite(esito.numero)) +
              QStringLiteral(" nel trasferimento dati dall'archivio di appoggio\r\n") + seguito;
    return {m};
}

// Messages are appended, so those already in the caller's list survive.
int TrasferisciRighe(qint16 anno, qint32 numero, const QVariant& tabellaOrigine, const QVariant& tabellaDestinazione,
                     bool svuotaSeErrore, bool chiaveNumRif, util::MessaggiServizio& messaggi,
                     const QVariantList& campi) {
    const EsitoTrasferimento esito = TrasferisciSenzaMessaggi(anno, numero, tabellaOrigine, tabellaDestinazione,
                                                              svuotaSeErrore, chiaveNumRif, campi);
    messaggi += MessaggiTrasferimento(esito);
    return esito.risultato;
}

bool SvuotaAppoggio(qint16 anno, qint32 numero, const QVariant& tabellaA, const QVariant& tabellaB,
                    const QVariant& rigaId, bool soloAppoggio, util::MessaggiServizio& messaggi,
                    const QVariant& tabellaC, const QVariant& tabellaD, const QVariant& tabellaE) {
    const UtilGenerali& u = ggUtil();
    auto esegui = [&](const QString& tabella, const QString& colonna, bool perRiga) {
        QString sql = QStringLiteral("Delete from ") + tabella + filtroDocumento(anno, numero, colonna);
        // Without a row id, or with a Null one, the delete covers the whole document.
        if (perRiga && given(rigaId))
            sql += QStringLiteral(" AND RigLiv = ") + u.LetteraleSql(rigaId, TipoLetterale::Lungo);
        Gestore().EseguiSql(shell::globali().gsConnPrimaria, sql);
    };
    auto rifiuta = [&messaggi] {
        messaggi.append({util::MessaggioServizio::Tipo::Nota, QStringLiteral("Nome File non valido"), 0});
        return false;
    };

    // Every name is checked against the definition before anything is deleted.
    struct Passo {
        const QVariant& nome;
        QString colonna;
        bool perRiga;
        bool opzionale; // C, D, E: a blank name ends the work, and only working tables are accepted
        QString tabella;
    };
    // The array order is the order of deletion. D is the only table keyed by NumReg, and A and E
    // ignore the row id.
    Passo passi[] = {{tabellaB, QStringLiteral("NumRif"), true, false, {}},
                     {tabellaA, QStringLiteral("NumRif"), false, false, {}},
                     {tabellaC, QStringLiteral("NumRif"), true, true, {}},
                     {tabellaD, QStringLiteral("NumReg"), true, true, {}},
                     {tabellaE, QStringLiteral("NumRif"), false, true, {}}};
    bool appoggio = false;
    // This pass only resolves names. Blank ones keep an empty `tabella`, which the deleting pass
    // uses to recognise them.
    for (Passo& p : passi) {
        if (!p.nome.isValid() || u.EVuoto(p.nome))
            continue;
        p.tabella = TabellaAmmessa(p.nome);
        appoggio = appoggio || ETabellaAppoggio(p.tabella);
    }
    // The interrupted write-back matters only when at least one working table is named; one such
    // table is enough to block the deletion of all the others too.
    if (appoggio && RiscritturaInterrotta(anno, numero)) {
        messaggi.append(AvvisoRiscritturaInterrotta(anno, numero));
        return false;
    }

    for (const Passo& p : passi) {
        if (!p.nome.isValid())
            continue;
        if (p.tabella.isEmpty()) {
            // With B given, C blank and D given, B is emptied and the answer is true without D
            // being touched. A blank A or B is merely skipped.
            if (p.opzionale)
                return true; // a blank optional table ends the work
            continue;
        }
        // Checked table by table during deletion: with `soloAppoggio`, a working table B is
        // already emptied when an A that is not one is refused.
        if ((p.opzionale || soloAppoggio) && !ETabellaAppoggio(p.tabella))
            return rifiuta();
        esegui(p.tabella, p.colonna, p.perRiga);
    }
    return true;
}

} // namespace documents
