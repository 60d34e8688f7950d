/*
 * Locks documents through rows of the table LockGest, keyed by type, year and number. Taking a
 * lock looks the key up: an empty result gets a new row, a filled one tells who is on the
 * document. Each row added here is remembered under its lower-case handle, and a release deletes
 * only what that memory holds, so rows of other stations stay untouched. The handle lives in the
 * caller's alias or, for "Standard", in the shared gsHandleLock, and one GestRecordset serves them
 * all.
 */
#include "BloccoDocumenti.h"

#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <QSqlError>
#include <QSqlQuery>
#include <memory>

#include "ContestoProgramma.h"
#include "Dialetto.h"
#include "DialettoSql.h"
#include "Dialoghi.h"
#include "ErroreCorrente.h"
#include "ErroreEsecuzione.h"
#include "ErroriDatabase.h"
#include "frmMsgCom.h"
#include "GestConnessioni.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "IstruzioneLegata.h"
#include "MenuClient.h"
#include "TitolariBlocchi.h"
#include "UtilGenerali.h"
#include "Varianti.h"

namespace shell {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// A lock row this program added, as it wrote it: the only row its handle may release.
struct BloccoPreso {
    // Becomes null by itself when the connection manager is destroyed; eliminaRigaPresa then does
    // nothing.
    QPointer<GestConnessioni> gestore;
    QString connessione;
    QString tipo;
    int anno = 0;
    qint32 numReg = 0;
    QString utente;
    // Part of the DELETE condition, so it must equal the stored Ora exactly.
    QDateTime ora;
};

struct StatoModulo {
    std::unique_ptr<GestRecordset> recordset = std::make_unique<GestRecordset>();
    QHash<QString, BloccoPreso> presi; // lower-case handle -> the lock it took
    // Runs after a lookup found no row and before the row is added; when empty, nothing runs.
    std::function<void()> primaDellInserimento;
};

StatoModulo& stato() {
    return StatoProgramma<StatoModulo>();
}

// The alias "Standard", in any case, means the shared handle in gsHandleLock instead of the
// caller's own variable.
bool eStandard(const QString& alias) {
    return alias.compare(QStringLiteral("Standard"), Qt::CaseInsensitive) == 0;
}

// The name of the interrupted operation that a row's Gestione letter stands for.
QString nomeGestione(const QString& lettera) {
    static const QHash<QString, QString> nomi = {
        {QStringLiteral("M"), QStringLiteral("Movimenti Interrotti")},
        {QStringLiteral("D"), QStringLiteral("DDT Interrotti")},
        {QStringLiteral("F"), QStringLiteral("Fatture Interrotte")},
        {QStringLiteral("O"), QStringLiteral("Ordini Vendita Interrotti")},
        {QStringLiteral("A"), QStringLiteral("Ordini Acquisto Interrotti")},
        {QStringLiteral("P"), QStringLiteral("Preventivi Interrotti")},
        {QStringLiteral("E"), QStringLiteral("Evasione Ddt in fattura: Interrotta")},
        {QStringLiteral("0"), QStringLiteral("Evasione Ddt in fattura: Interrotta")},
        {QStringLiteral("1"), QStringLiteral("Ripristino Ddt da stampa: Interrotto")},
        {QStringLiteral("C"), QStringLiteral("Prima Nota Interrotti")},
    };
    // Blanks and case do not matter: " m " gives "Movimenti Interrotti". An unknown letter gives
    // an empty text, and the message then ends after "Gestione ".
    return nomi.value(lettera.trimmed().toUpper());
}

// With "Ordine", 2024 and 15 the first line reads "Ordine (anno: 2024 - Num.: 15) è in uso da:",
// followed by the user on a line of its own.
QString messaggioInUso(const QString& descrizione, int anno, qint32 numReg, const QString& utente,
                       const QString& gestione) {
    return descrizione + QStringLiteral(" (anno: ") + QString::number(anno) + QStringLiteral(" - Num.: ") +
           QString::number(numReg) + QStringLiteral(") è in uso da:") + kCrLf + utente + kCrLf +
           QStringLiteral("Impossibile effettuare variazioni") + kCrLf +
           QStringLiteral("Se nessuno lo sta usando sbloccare con l'utility: ") + kCrLf + QStringLiteral("Gestione ") +
           nomeGestione(gestione);
}

// Adds the lock row on the open (empty) lookup and makes it the handle's current record.
BloccoPreso aggiungiRiga(GestRecordset& rs, const QString& handle, const QString& psStato, const QString& psTipo,
                         int piAnno, qint32 plNumReg, const QString& psGestione, const QString& psVarie,
                         const QString& psPadreTipo, int piPadreAnno, qint32 plPadreNumReg) {
    auto& g = globali();
    BloccoPreso preso;
    // Manager and connection name are kept with the lock, so the release goes to the database that
    // holds the row even if the globals have changed since.
    preso.gestore = g.ggGestConn;
    preso.connessione = g.gsConnPrimaria;
    preso.tipo = psTipo;
    preso.anno = piAnno;
    preso.numReg = plNumReg;
    preso.utente = g.ggMenuClient ? g.ggMenuClient->NomeUtente() : QString();
    // Whole seconds: the time is stored alike on every engine and identifies this taking on release.
    const QDateTime adesso = QDateTime::currentDateTime();
    // 10:15:30.250 plus -250 ms gives 10:15:30.000.
    preso.ora = adesso.addMSecs(-adesso.time().msec());

    rs.NuovoRecord(handle);
    rs.ImpostaCampo(handle, QStringLiteral("Tipo"), psTipo);
    rs.ImpostaCampo(handle, QStringLiteral("Anno"), piAnno);
    rs.ImpostaCampo(handle, QStringLiteral("NumReg"), plNumReg);
    rs.ImpostaCampo(handle, QStringLiteral("Utente"), preso.utente);
    rs.ImpostaCampo(handle, QStringLiteral("Stato"), psStato);
    rs.ImpostaCampo(handle, QStringLiteral("Ora"), preso.ora);
    rs.ImpostaCampo(handle, QStringLiteral("Gestione"), psGestione);
    rs.ImpostaCampo(handle, QStringLiteral("Varie"), psVarie);
    rs.ImpostaCampo(handle, QStringLiteral("PadreTipo"), psPadreTipo);
    rs.ImpostaCampo(handle, QStringLiteral("PadreAnno"), piPadreAnno);
    rs.ImpostaCampo(handle, QStringLiteral("PadreNumReg"), plPadreNumReg);
    // A refusal thrown here leaves before `preso` is returned, so a row that was not written is
    // never remembered as held.
    rs.AggiornaRecord(handle);
    // A later BloccaDocumento with piBlocca false changes Stato on the handle's current record,
    // which therefore has to be this row.
    rs.PosizionaSuAggiunto(handle);
    return preso;
}

// Deletes the row only if it is still the one this program added: key, user and time of taking.
void eliminaRigaPresa(const BloccoPreso& p) {
    if (!p.gestore)
        return;
    // Example: a lock taken at 10:15:30 is removed with the utility and the same user takes the
    // document again at 10:20:00. Ora differs, so releasing the first lock matches no row and the
    // second one survives.
    EseguiLegata(p.gestore->DatabaseConnessione(p.connessione),
                 QStringLiteral("DELETE FROM LockGest WHERE Tipo = ? AND Anno = ? AND NumReg = ? AND Utente = ? "
                                "AND Ora = ?"),
                 {QVariant(p.tipo), QVariant(p.anno), QVariant(p.numReg), QVariant(p.utente), QVariant(p.ora)},
                 QStringLiteral("SbloccaDocumento"));
    // Counterpart of RegistraTitolare in BloccaDocumento, with the same key and time; skipped when
    // the DELETE throws.
    CancellaTitolare(*p.gestore, p.connessione, p.tipo, p.anno, p.numReg, p.ora);
}

} // namespace

// Works in three ways. With piBlocca false it only rewrites Stato on the handle's current record;
// with pbSoloControllo it looks the key up and changes nothing in the table; otherwise it looks
// the key up and adds the row if there is none. psGestione goes both ways: it is stored in a new
// row, or overwritten with the value of the row found. An ErroreEsecuzione or std::exception
// raised while working becomes an outcome, so callers must test the returned value.
int BloccaDocumento(const QString& psStato, const QString& psTipo, int piAnno, qint32 plNumReg, bool piBlocca,
                    bool piMessaggio, QString& psAlias, const QString& psDescrizione, QString& psUtente,
                    QString& psGestione, QString& psVarie, bool pbSoloControllo, const QString& psPadreTipo,
                    int piPadreAnno, qint32 plPadreNumReg, int piStessoUtente, QString& psStatoTrovato) {
    auto& g = globali();
    auto& modulo = stato();
    GestRecordset& rs = *modulo.recordset;
    const bool soloControllo = pbSoloControllo;
    // A check needs the lookup; with piBlocca left false it would fall into the branch that
    // rewrites Stato.
    if (soloControllo)
        piBlocca = true;
    // Cleared first so that no outcome leaves values of an earlier call behind. psGestione is left
    // alone because a new row still needs it.
    psUtente.clear();
    psVarie.clear();
    psStatoTrovato.clear();

    const bool standard = eStandard(psAlias);
    QString handle = standard ? g.gsHandleLock : psAlias;
    // Stands for the paths that set nothing else: the Stato update and a successful insert.
    int risultato = EsitoBlocco::Ottenuto;
    try {
        if (!piBlocca) {
            // No key is compared here: an earlier call must have left the handle on the right row.
            rs.ModificaRecord(handle);
            rs.ImpostaCampo(handle, QStringLiteral("Stato"), psStato);
            rs.AggiornaRecord(handle);
        } else {
            const UtilGenerali& u = ggUtil();
            const QString sql = QStringLiteral("SELECT * FROM LockGest WHERE Tipo = ") +
                                u.LetteraleSql(psTipo, TipoLetterale::Testo) + QStringLiteral(" AND Anno = ") +
                                u.LetteraleSql(piAnno, TipoLetterale::Intero) + QStringLiteral(" AND NumReg = ") +
                                u.LetteraleSql(plNumReg, TipoLetterale::Lungo);
            // Noted before ApriRecordset, which may return a different handle, because the
            // remembered lock is filed under the old one.
            const QString precedente = handle.toLower();
            handle = rs.ApriRecordset(g.ggGestConn, g.gsConnPrimaria, handle, sql, false, 2);
            // The handle now addresses this lookup; a lock it held before is released by its own key only
            // while the lookup still shows that very row.
            const BloccoPreso tenuto = modulo.presi.take(precedente);
            // Free only at this moment: another station can still add the same key before the
            // insert below, and the catch block deals with that.
            if (rs.RecordsetVuoto(handle)) {
                if (soloControllo) {
                    risultato = EsitoBlocco::Libero;
                } else {
                    // A copy: the action may replace itself while it runs.
                    if (const auto azione = modulo.primaDellInserimento)
                        azione();
                    const BloccoPreso preso = aggiungiRiga(rs, handle, psStato, psTipo, piAnno, plNumReg, psGestione,
                                                           psVarie, psPadreTipo, piPadreAnno, plPadreNumReg);
                    // Filed under the handle returned by the lookup, and before RegistraTitolare:
                    // if that call throws, the row is already remembered and SbloccaDocumento can
                    // still delete it.
                    modulo.presi.insert(handle.toLower(), preso);
                    if (preso.gestore)
                        RegistraTitolare(*preso.gestore, preso.connessione, psTipo, piAnno, plNumReg, preso.ora);
                }
            } else {
                psUtente = rs.ValoreCampo(handle, QStringLiteral("Utente"), 8).toString();
                psVarie = rs.ValoreCampo(handle, QStringLiteral("Varie"), 8).toString();
                psStatoTrovato = rs.ValoreCampo(handle, QStringLiteral("Stato"), 8).toString();
                psGestione = rs.ValoreCampo(handle, QStringLiteral("Gestione"), 8).toString();
                // The same document looked up again on the same handle keeps its lock releasable.
                // Ora is not compared here; the DELETE does that.
                if (tenuto.gestore && tenuto.tipo.compare(psTipo, Qt::CaseInsensitive) == 0 && tenuto.anno == piAnno &&
                    tenuto.numReg == plNumReg && tenuto.utente.compare(psUtente, Qt::CaseInsensitive) == 0)
                    modulo.presi.insert(handle.toLower(), tenuto);
                const QString utenteCorrente = g.ggMenuClient ? g.ggMenuClient->NomeUtente() : QString();
                // The user's own row counts as StessoUtente only if the caller asked for it: with
                // user "ANNA", a row of "anna" and piStessoUtente 0 the outcome is InUso.
                if (psUtente.compare(utenteCorrente, Qt::CaseInsensitive) == 0 && piStessoUtente > 0 &&
                    !soloControllo) {
                    risultato = EsitoBlocco::StessoUtente;
                } else if (soloControllo) {
                    // For a check this means that a row exists, against Libero for none; psUtente
                    // tells whose it is.
                    risultato = EsitoBlocco::Ottenuto;
                } else {
                    risultato = EsitoBlocco::InUso;
                    if (piMessaggio)
                        frmMsgCom::msgCom(messaggioInUso(psDescrizione, piAnno, plNumReg, psUtente, psGestione),
                                          QStringLiteral("&Ok"));
                }
            }
        }
    } catch (const ErroreEsecuzione& e) {
        // A refused insert or update must not stay pending on the handle.
        try {
            rs.AnnullaModifica(handle);
        } catch (const ErroreEsecuzione&) {
            // The error being handled is the refusal above; dropping the pending record only tidies up.
        }
        // The engine's number is translated to the suite's before comparing. A duplicate key means
        // the row appeared after the empty lookup, so the document is in use and this is no fault.
        // That row was never read and psUtente is empty, which is why the message names no user.
        const long numero = ggUtil().NumeroErroreSuite(e.numero());
        if (numero == NumeriErrore::ChiaveDuplicata || numero == NumeriErrore::ChiaveDuplicataOdbc) {
            risultato = EsitoBlocco::RifiutatoDb;
            if (piMessaggio)
                dialoghi().MsgBox(psDescrizione + QStringLiteral(" è in uso") + kCrLf +
                                      QStringLiteral("Impossibile effettuare variazioni"),
                                  Msg::OkSolo | Msg::Critico, TitoloApplicazione());
        } else {
            risultato = EsitoBlocco::Errore;
            if (piMessaggio)
                MostraErrore(e.descrizione(), QVariant(qlonglong(numero)));
        }
    } catch (const std::exception& e) {
        risultato = EsitoBlocco::Errore;
        if (piMessaggio)
            MostraErrore(QString::fromUtf8(e.what()), 0);
    }
    // Written back after failures too, since the lookup may have changed the handle and the next
    // call or release must use the new one.
    if (standard)
        g.gsHandleLock = handle;
    else
        psAlias = handle;
    return risultato;
}

// Releases the lock taken on this handle; a null pointer or "Standard" means the shared one. A
// handle that only found somebody else's row has no entry in the map, so nothing is deleted. With
// piChiudi false the lookup stays open, but a second call finds no entry any more.
void SbloccaDocumento(QString* pvAlias, bool piChiudi) {
    auto& modulo = stato();
    // A reference, so that the clear at the end empties the caller's variable or the global
    // itself.
    QString& variabile = (pvAlias == nullptr || eStandard(*pvAlias)) ? globali().gsHandleLock : *pvAlias;
    const QString handle = variabile;
    if (!handle.isEmpty()) {
        const auto it = modulo.presi.find(handle.toLower());
        if (it != modulo.presi.end()) {
            try {
                eliminaRigaPresa(it.value());
            } catch (const ErroreEsecuzione&) {
                // A release never fails its caller (often an error path): the row left is only a stale lock.
            }
            // Forgotten even when the DELETE failed: the release is not tried again.
            modulo.presi.erase(it);
        }
    }
    if (piChiudi) {
        try {
            modulo.recordset->ChiudiRecordset(handle);
        } catch (const ErroreEsecuzione&) {
            // Closing a handle cannot fail in a way the caller could act on; the alias is emptied anyway.
        }
        variabile.clear();
    }
}

// The reference is valid only until ChiudiRecordsetBlocchi, which destroys this object and creates
// another.
GestRecordset& RecordsetBlocchi() {
    return *stato().recordset;
}

// Forgets the locks without deleting their rows: whatever is still held must go through
// SbloccaDocumento first, or it stays in LockGest. The action set for inserts is kept.
void ChiudiRecordsetBlocchi() {
    auto& modulo = stato();
    modulo.presi.clear();
    modulo.recordset = std::make_unique<GestRecordset>();
    globali().gsHandleLock.clear();
}

// Replaces the action set before; an empty function switches it off.
void ImpostaPrimaDellInserimento(std::function<void()> azione) {
    stato().primaDellInserimento = std::move(azione);
}

QVariant StornaNoMov(int, qint32, GestRecordset*, const QString&, const QString&, int, const QString&, int,
                     const QString&, qint32) {
    return {};
}

QVariant AggiornaNoMov(int, qint32, GestRecordset*, const QString&, int, const QString&, const QString&, int,
                       const QString&, qint32, int) {
    return {};
}

} // namespace shell
