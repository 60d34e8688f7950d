#include "BloccoDocumenti.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "ContestoProgramma.h"
#include "Dialetto.h"
#include "DialettoSql.h"
#include "Dialoghi.h"
#include "ErroreCorrente.h"
#include "ErroreEsecuzione.h"
#include "ErroriDatabase.h"
#include "GestConnessioni.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "IstruzioneLegata.h"
#include "MenuClient.h"
#include "MessaggiComuni.h"
#include "Riconnessione.h"
#include "TitolariBlocchi.h"
#include "UtilGenerali.h"
#include "Varianti.h"

namespace shell {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// A lock row this program added, as it wrote it: the only row its handle may release.
struct BloccoPreso {
    QPointer<GestConnessioni> gestore;
    QString connessione;
    QString tipo;
    int anno = 0;
    qint32 numReg = 0;
    QString utente;
    QDateTime ora;
    QString descrizione;       // the document's noun in the messages
    bool perso = false;        // taken by another workstation while the connection was down
    bool daRiprendere = false; // its advisory lock still held by a session this program gave up
};

constexpr int kIntervalloMinimo = 2000; // ms between two looks at the held locks' connections
constexpr int kIntervalloMassimo = 60000;

struct StatoModulo {
    std::unique_ptr<GestRecordset> recordset = std::make_unique<GestRecordset>();
    QHash<QString, BloccoPreso> presi; // lower-case handle -> the lock it took
    QList<BloccoPreso> abbandonati;    // locks given up, their rows left in LockGest
    std::function<void()> primaDellInserimento;
    std::unique_ptr<QTimer> sorvegliante; // looks for ended sessions while locks are held
    int intervallo = kIntervalloMinimo;
};

StatoModulo& stato() {
    return StatoProgramma<StatoModulo>();
}

bool eStandard(const QString& alias) {
    return alias.compare(QStringLiteral("Standard"), Qt::CaseInsensitive) == 0;
}

// The document is held by a live holder: who, and that nothing can be changed meanwhile. The row's Gestione letter
// names an unlock utility of the suite that this program does not have: a lock left by this program is offered
// back when the document is opened again, so no tool is named.
QString messaggioInUso(const QString& descrizione, int anno, qint32 numReg, const QString& utente) {
    return descrizione + QStringLiteral(" (anno: ") + QString::number(anno) + QStringLiteral(" - Num.: ") +
           QString::number(numReg) + QStringLiteral(") è in uso da:") + kCrLf + utente + kCrLf +
           QStringLiteral("Impossibile effettuare variazioni");
}

bool stessaConnessione(const BloccoPreso& p, const GestConnessioni& gestore, const QString& connessione) {
    return p.gestore == &gestore && p.connessione.compare(connessione, Qt::CaseInsensitive) == 0;
}

QString messaggioPerso(const BloccoPreso& p, const QString& utenteAttuale) {
    const QString descrizione = p.descrizione.isEmpty() ? QStringLiteral("Il documento") : p.descrizione;
    QString testo = descrizione + QStringLiteral(" (anno: ") + QString::number(p.anno) + QStringLiteral(" - Num.: ") +
                    QString::number(p.numReg) +
                    QStringLiteral(") è stato ripreso da un'altra postazione mentre la connessione al database era "
                                   "interrotta");
    if (!utenteAttuale.trimmed().isEmpty())
        testo += QStringLiteral(": ora è in uso da:") + kCrLf + utenteAttuale;
    return testo + kCrLf +
           QStringLiteral("Le modifiche fatte qui non saranno riportate: chiudere la finestra senza salvare");
}

// One lock takes its advisory lock back; one that another workstation took meanwhile is lost, its message added
// to `messaggi`. One still held by a session this program gave up is tried again at the next look.
void riprendi(BloccoPreso& p, QStringList& messaggi) {
    QString utenteAttuale;
    Ripresa esito = Ripresa::Ripresa;
    try {
        esito = RiprendiTitolare(*p.gestore, p.connessione, p.tipo, p.anno, p.numReg, p.utente, p.ora, utenteAttuale);
    } catch (const ErroreEsecuzione&) {
        return; // the connection failed again: the next reopen tries once more
    }
    p.daRiprendere = esito == Ripresa::Rimandata;
    if (esito != Ripresa::Persa)
        return;
    p.perso = true;
    messaggi << messaggioPerso(p, utenteAttuale);
}

// told after the step that reconnected, never in the middle of a read or a paint
void diDopo(const QStringList& messaggi) {
    for (const QString& testo : messaggi)
        QTimer::singleShot(0,
                           [testo] { dialoghi().MsgBox(testo, Msg::OkSolo | Msg::Esclamativo, TitoloApplicazione()); });
}

// After a connection was opened again: the locks this program holds on it take back their advisory locks.
void riprendiBlocchi(GestConnessioni& gestore, const QString& connessione) {
    QStringList messaggi;
    for (BloccoPreso& p : stato().presi)
        if (!p.perso && stessaConnessione(p, gestore, connessione))
            riprendi(p, messaggi);
    diDopo(messaggi);
}

// While locks are held, a server that ended their sessions (a restart) is noticed without waiting for the user's
// next command: the connection is opened again as soon as the server answers, and the locks taken back, so that
// another workstation never finds a live holder's lock without its advisory lock for long. A server that stays out
// of reach is tried less and less often (each failed try may wait for the connection's time limit).
void sorveglianza() {
    auto& modulo = stato();
    const bool tenuti = std::any_of(modulo.presi.cbegin(), modulo.presi.cend(),
                                    [](const BloccoPreso& p) { return !p.perso && p.gestore; });
    if (!tenuti) {
        modulo.intervallo = kIntervalloMinimo;
        return;
    }
    const bool aperte = Riconnessione::RiapriSessioniChiuse();
    QStringList messaggi;
    for (BloccoPreso& p : modulo.presi)
        if (p.daRiprendere && !p.perso && p.gestore)
            riprendi(p, messaggi);
    diDopo(messaggi);
    modulo.intervallo = aperte ? kIntervalloMinimo : std::min(modulo.intervallo * 2, kIntervalloMassimo);
    if (modulo.sorvegliante)
        modulo.sorvegliante->start(modulo.intervallo);
}

void sorveglia() {
    auto& modulo = stato();
    if (!QCoreApplication::instance())
        return;
    if (!modulo.sorvegliante) {
        modulo.sorvegliante = std::make_unique<QTimer>();
        modulo.sorvegliante->setSingleShot(true);
        QObject::connect(modulo.sorvegliante.get(), &QTimer::timeout, [] { sorveglianza(); });
    }
    if (!modulo.sorvegliante->isActive())
        modulo.sorvegliante->start(modulo.intervallo);
}

void registraRipresa() {
    static const int numero = Riconnessione::AllaRiconnessione(riprendiBlocchi);
    Q_UNUSED(numero);
}

// Adds the lock row on the open (empty) lookup and makes it the handle's current record.
BloccoPreso aggiungiRiga(GestRecordset& rs, const QString& handle, const QString& psStato, const QString& psTipo,
                         int piAnno, qint32 plNumReg, const QString& psGestione, const QString& psVarie,
                         const QString& psPadreTipo, int piPadreAnno, qint32 plPadreNumReg) {
    auto& g = globali();
    BloccoPreso preso;
    preso.gestore = g.ggGestConn;
    preso.connessione = g.gsConnPrimaria;
    preso.tipo = psTipo;
    preso.anno = piAnno;
    preso.numReg = plNumReg;
    preso.utente = g.ggMenuClient ? g.ggMenuClient->NomeUtente() : QString();
    // Whole seconds: the time is stored alike on every engine and identifies this taking on release.
    const QDateTime adesso = QDateTime::currentDateTime();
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
    rs.AggiornaRecord(handle);
    rs.PosizionaSuAggiunto(handle);
    return preso;
}

// Deletes the row only if it is still the one this program added: key, user and time of taking.
void eliminaRigaPresa(const BloccoPreso& p) {
    if (!p.gestore)
        return;
    EseguiLegata(p.gestore->DatabaseConnessione(p.connessione),
                 QStringLiteral("DELETE FROM LockGest WHERE Tipo = ? AND Anno = ? AND NumReg = ? AND Utente = ? "
                                "AND Ora = ?"),
                 {QVariant(p.tipo), QVariant(p.anno), QVariant(p.numReg), QVariant(p.utente), QVariant(p.ora)},
                 QStringLiteral("SbloccaDocumento"));
    CancellaTitolare(*p.gestore, p.connessione, p.tipo, p.anno, p.numReg, p.ora);
}

// The arguments of one BloccaDocumento call that takes a lock or checks it; the found owner's data are written
// back through the references.
struct Richiesta {
    const QString& stato;
    const QString& tipo;
    int anno;
    qint32 numReg;
    bool messaggio;
    const QString& descrizione;
    QString& utente;
    QString& gestione;
    QString& varie;
    bool soloControllo;
    const QString& padreTipo;
    int padreAnno;
    qint32 padreNumReg;
    int stessoUtente;
    QString& statoTrovato;
};

// The document is locked already: its owner's data go back to the caller, and the answer says whether the
// current user holds it (when that is allowed), it was only checked, or it is in use by someone else.
int esitoDocumentoTenuto(GestRecordset& rs, const QString& handle, const BloccoPreso& tenuto, const Richiesta& r) {
    auto& g = globali();
    r.utente = rs.ValoreCampo(handle, QStringLiteral("Utente"), TipoValore::Testo).toString();
    r.varie = rs.ValoreCampo(handle, QStringLiteral("Varie"), TipoValore::Testo).toString();
    r.statoTrovato = rs.ValoreCampo(handle, QStringLiteral("Stato"), TipoValore::Testo).toString();
    r.gestione = rs.ValoreCampo(handle, QStringLiteral("Gestione"), TipoValore::Testo).toString();
    if (tenuto.gestore && tenuto.tipo.compare(r.tipo, Qt::CaseInsensitive) == 0 && tenuto.anno == r.anno &&
        tenuto.numReg == r.numReg && tenuto.utente.compare(r.utente, Qt::CaseInsensitive) == 0)
        stato().presi.insert(handle.toLower(), tenuto);
    const QString utenteCorrente = g.ggMenuClient ? g.ggMenuClient->NomeUtente() : QString();
    if (r.utente.compare(utenteCorrente, Qt::CaseInsensitive) == 0 && r.stessoUtente > 0 && !r.soloControllo)
        return EsitoBlocco::StessoUtente;
    if (r.soloControllo)
        return EsitoBlocco::Ottenuto;
    if (r.messaggio)
        MsgCom(messaggioInUso(r.descrizione, r.anno, r.numReg, r.utente), QStringLiteral("&Ok"));
    return EsitoBlocco::InUso;
}

// Looks the document's lock row up under the handle: adds it when there is none (unless only checking), else
// tells who holds it.
int bloccaOTrovaTitolare(GestRecordset& rs, QString& handle, const Richiesta& r) {
    auto& g = globali();
    auto& modulo = stato();
    const UtilGenerali& u = ggUtil();
    const QString sql = QStringLiteral("SELECT * FROM LockGest WHERE Tipo = ") +
                        u.LetteraleSql(r.tipo, TipoLetterale::Testo) + QStringLiteral(" AND Anno = ") +
                        u.LetteraleSql(r.anno, TipoLetterale::Intero) + QStringLiteral(" AND NumReg = ") +
                        u.LetteraleSql(r.numReg, TipoLetterale::Lungo);
    const QString precedente = handle.toLower();
    handle = rs.ApriRecordset(g.ggGestConn, g.gsConnPrimaria, handle, sql, false, 2);
    // The handle now addresses this lookup; a lock it held before is released by its own key only while the
    // lookup still shows that very row.
    const BloccoPreso tenuto = modulo.presi.take(precedente);
    if (!rs.RecordsetVuoto(handle))
        return esitoDocumentoTenuto(rs, handle, tenuto, r);
    if (r.soloControllo)
        return EsitoBlocco::Libero;
    // A copy: the action may replace itself while it runs.
    if (const auto azione = modulo.primaDellInserimento)
        azione();
    BloccoPreso preso = aggiungiRiga(rs, handle, r.stato, r.tipo, r.anno, r.numReg, r.gestione, r.varie, r.padreTipo,
                                     r.padreAnno, r.padreNumReg);
    preso.descrizione = r.descrizione;
    if (preso.gestore && !RegistraTitolare(*preso.gestore, preso.connessione, r.tipo, r.anno, r.numReg, preso.ora)) {
        // another session holds the document's advisory lock: a live holder took it back, and this row goes
        eliminaRigaPresa(preso);
        if (r.messaggio)
            dialoghi().MsgBox(r.descrizione + QStringLiteral(" è in uso su un'altra postazione") + kCrLf +
                                  QStringLiteral("Impossibile effettuare variazioni"),
                              Msg::OkSolo | Msg::Esclamativo, TitoloApplicazione());
        return EsitoBlocco::InUso;
    }
    registraRipresa();
    modulo.presi.insert(handle.toLower(), preso);
    sorveglia();
    return EsitoBlocco::Ottenuto;
}

// Rewrites the state of the lock row held under the handle, only while it is still the row this program added (same
// key, user and time of taking): a row that another workstation put in its place is never touched, and the lock is
// then lost. Throws ErroreEsecuzione when no lock is held under the handle, or on a database failure.
int riscriviStato(const QString& handle, const QString& nuovoStato, bool messaggio) {
    const auto it = stato().presi.find(handle.toLower());
    if (it == stato().presi.end() || !it->gestore)
        throw ErroreEsecuzione(NumeriErrore::ChiamataNonValida,
                               QStringLiteral("Nessun blocco tenuto di cui aggiornare lo stato"),
                               QStringLiteral("BloccaDocumento"));
    BloccoPreso& p = it.value();
    const QSqlDatabase db = p.gestore->DatabaseConnessione(p.connessione);
    QSqlQuery q =
        EseguiLegata(db,
                     QStringLiteral("UPDATE LockGest SET Stato = ? WHERE Tipo = ? AND Anno = ? AND NumReg = ? "
                                    "AND Utente = ? AND Ora = ?"),
                     {QVariant(nuovoStato), QVariant(p.tipo), QVariant(p.anno), QVariant(p.numReg), QVariant(p.utente),
                      QVariant(p.ora)},
                     QStringLiteral("BloccaDocumento"));
    if (q.numRowsAffected() > 0)
        return EsitoBlocco::Ottenuto;
    p.perso = true;
    if (messaggio) {
        QSqlQuery chi =
            EseguiLegata(db,
                         QStringLiteral("SELECT Utente FROM LockGest WHERE Tipo = ? AND Anno = ? AND "
                                        "NumReg = ?"),
                         {QVariant(p.tipo), QVariant(p.anno), QVariant(p.numReg)}, QStringLiteral("BloccaDocumento"));
        const QString utenteAttuale = chi.next() ? chi.value(0).toString() : QString();
        chi.finish();
        dialoghi().MsgBox(messaggioPerso(p, utenteAttuale), Msg::OkSolo | Msg::Esclamativo, TitoloApplicazione());
    }
    return EsitoBlocco::InUso;
}

// A write the database refused: nothing stays pending on the handle; a duplicate key means another station took
// the lock first.
int esitoScritturaRifiutata(const ErroreEsecuzione& e, GestRecordset& rs, const QString& handle, bool messaggio,
                            const QString& descrizione) {
    try {
        rs.AnnullaModifica(handle);
    } catch (const ErroreEsecuzione&) {
        // The error being handled is the refusal above; dropping the pending record only tidies up.
    }
    const long numero = ggUtil().NumeroErroreSuite(e.numero());
    if (numero == NumeriErrore::ChiaveDuplicata || numero == NumeriErrore::ChiaveDuplicataOdbc) {
        if (messaggio)
            dialoghi().MsgBox(descrizione + QStringLiteral(" è in uso") + kCrLf +
                                  QStringLiteral("Impossibile effettuare variazioni"),
                              Msg::OkSolo | Msg::Critico, TitoloApplicazione());
        return EsitoBlocco::RifiutatoDb;
    }
    if (messaggio)
        // a lost connection says what was not done in general: the statement was on the lock row, not on the user's
        // rows
        MostraErrore(e.numero() == NumeriErroreDb::ConnessionePersa ? ErroriDatabase::DescrizioneConnessionePersa()
                                                                    : e.descrizione(),
                     QVariant(qlonglong(numero)));
    return EsitoBlocco::Errore;
}

} // namespace

int BloccaDocumento(const QString& psStato, const QString& psTipo, int piAnno, qint32 plNumReg, bool piBlocca,
                    bool piMessaggio, QString& psAlias, const QString& psDescrizione, QString& psUtente,
                    QString& psGestione, QString& psVarie, bool pbSoloControllo, const QString& psPadreTipo,
                    int piPadreAnno, qint32 plPadreNumReg, int piStessoUtente, QString& psStatoTrovato) {
    auto& g = globali();
    GestRecordset& rs = *stato().recordset;
    if (pbSoloControllo)
        piBlocca = true;
    psUtente.clear();
    psVarie.clear();
    psStatoTrovato.clear();

    const bool standard = eStandard(psAlias);
    QString handle = standard ? g.gsHandleLock : psAlias;
    int risultato = EsitoBlocco::Ottenuto;
    try {
        if (!piBlocca && BloccoPerso(&handle)) {
            // the row is another workstation's now: told when the lock was found lost
            risultato = EsitoBlocco::InUso;
        } else if (!piBlocca) {
            risultato = riscriviStato(handle, psStato, piMessaggio);
        } else {
            const Richiesta richiesta{psStato,       psTipo,      piAnno,        plNumReg,       piMessaggio,
                                      psDescrizione, psUtente,    psGestione,    psVarie,        pbSoloControllo,
                                      psPadreTipo,   piPadreAnno, plPadreNumReg, piStessoUtente, psStatoTrovato};
            risultato = bloccaOTrovaTitolare(rs, handle, richiesta);
        }
    } catch (const ErroreEsecuzione& e) {
        risultato = esitoScritturaRifiutata(e, rs, handle, piMessaggio, psDescrizione);
    } catch (const std::exception& e) {
        risultato = EsitoBlocco::Errore;
        if (piMessaggio)
            MostraErrore(QString::fromUtf8(e.what()), 0);
    }
    if (standard)
        g.gsHandleLock = handle;
    else
        psAlias = handle;
    return risultato;
}

void SbloccaDocumento(QString* pvAlias, bool piChiudi) {
    auto& modulo = stato();
    QString& variabile = (pvAlias == nullptr || eStandard(*pvAlias)) ? globali().gsHandleLock : *pvAlias;
    const QString handle = variabile;
    if (!handle.isEmpty()) {
        const auto it = modulo.presi.find(handle.toLower());
        if (it != modulo.presi.end()) {
            try {
                eliminaRigaPresa(it.value());
            } catch (const ErroreEsecuzione&) {
                // A release never fails its caller (often an error path): the row left is given up, so that this
                // program offers it back as any abandoned lock instead of refusing its own user.
                modulo.abbandonati.append(it.value());
            }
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

void AbbandonaBlocco(QString* pvAlias) {
    auto& modulo = stato();
    QString& variabile = (pvAlias == nullptr || eStandard(*pvAlias)) ? globali().gsHandleLock : *pvAlias;
    if (const auto it = modulo.presi.constFind(variabile.toLower()); it != modulo.presi.constEnd()) {
        modulo.abbandonati.append(it.value());
        modulo.presi.erase(it);
    }
    try {
        modulo.recordset->ChiudiRecordset(variabile);
    } catch (const ErroreEsecuzione&) {
        // the handle goes anyway
    }
    variabile.clear();
}

bool BloccoPerso(const QString* pvAlias) {
    const QString& handle = (pvAlias == nullptr || eStandard(*pvAlias)) ? globali().gsHandleLock : *pvAlias;
    const auto it = stato().presi.constFind(handle.toLower());
    return it != stato().presi.constEnd() && it->perso;
}

bool BloccoAbbandonato(const QString& tipo, int anno, qint32 numReg, const QDateTime& ora) {
    for (const BloccoPreso& p : stato().abbandonati)
        if (p.tipo.compare(tipo, Qt::CaseInsensitive) == 0 && p.anno == anno && p.numReg == numReg && p.ora == ora)
            return true;
    return false;
}

GestRecordset& RecordsetBlocchi() {
    return *stato().recordset;
}

void ChiudiRecordsetBlocchi() {
    auto& modulo = stato();
    modulo.presi.clear();
    modulo.recordset = std::make_unique<GestRecordset>();
    globali().gsHandleLock.clear();
}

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
