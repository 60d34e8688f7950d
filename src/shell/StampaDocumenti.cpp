/*
 * Launches a document print program through the menu and then checks that it has started.
 * LanciaStampaDoc waits for a running copy to be closed, optionally queues the job in DocDaElab,
 * and sends the parameters as shared values. AttendiStampaDoc is meant to follow it: it takes the
 * program's tag from the global gsKeyPrgPrim set by the launch and polls the menu until an answer
 * or the time limit. Both show an ErroreEsecuzione to the user and answer -1 instead of letting it
 * out.
 */
#include "StampaDocumenti.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <optional>

#include "ErroreEsecuzione.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "Ini.h"
#include "MenuClient.h"
#include "UtilGenerali.h"
#include "Varianti.h"
#include "frmMsgCom.h"

namespace shell {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
constexpr int kIntervalloSondaMs = 100; // between two "Partito" polls
constexpr int kAttesaPartito = 1;       // "Partito": not reported yet
constexpr int kPartitoFallito = 2;      // "Partito": the print program failed

// Looks the client up at each call, so a missing menu becomes an error that the two public
// functions report, rather than a null dereference.
MenuClient& menu() {
    MenuClient* m = globali().ggMenuClient;
    if (!m)
        throw ErroreEsecuzione(NumeriErroreMenu::MenuNonInEsecuzione, QStringLiteral("Menu non in esecuzione"),
                               QStringLiteral("StampaDocumenti"));
    return *m;
}

// The menu's answer to the running check: a boolean, a number or a text standing for true.
bool vero(const QVariant& v) {
    if (!v.isValid() || EUnNull(v))
        return false;
    if (v.metaType().id() == QMetaType::QString) {
        const QString t = v.toString().trimmed();
        if (t.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0 ||
            t.compare(QStringLiteral("vero"), Qt::CaseInsensitive) == 0)
            return true;
        // Numeric text counts by its value: "-1" is true, "0" is false, and text that is no number
        // is false.
        const std::optional<double> n = UtilGenerali::LeggiNumero(t);
        return n && *n != 0;
    }
    if (v.metaType().id() == QMetaType::Bool)
        return v.toBool();
    return v.toDouble() != 0;
}

void avviso(const QString& testo) {
    frmMsgCom::msgCom(testo, QStringLiteral("&Ok"));
}

// Removes the unfinished jobs of the lookup; another workstation deleting the same rows (3197) ends it early.
void eliminaLavoriAperti(GestRecordset& rs, const QString& handle) {
    try {
        // Returns to the first record after each deletion and tests again, until the lookup is
        // empty.
        while (!rs.RecordsetVuoto(handle)) {
            rs.EliminaRecord(handle);
            rs.PrimoRecord(handle);
        }
    } catch (const ErroreEsecuzione& e) {
        // The error number is normalised before the comparison. After a write conflict the caller
        // carries on and queues its new job; other errors go up and stop the launch.
        if (ggUtil().NumeroErroreSuite(e.numero()) != NumeriErrore::ConflittoScrittura)
            throw;
    }
}

// Adds the job through the recordset opened for the lookup. `programma` must be the same joined
// text the lookup filters on, or a later launch would not find this row as unfinished. The fields
// are set between NuovoRecord and AggiornaRecord, which closes the insertion.
void accodaLavoro(GestRecordset& rs, const QString& handle, const QString& utente, const QString& programma, int anno,
                  qint32 numReg) {
    rs.NuovoRecord(handle);
    rs.ImpostaCampo(handle, QStringLiteral("Utente"), utente);
    rs.ImpostaCampo(handle, QStringLiteral("Programma"), programma);
    rs.ImpostaCampo(handle, QStringLiteral("Anno"), anno);
    rs.ImpostaCampo(handle, QStringLiteral("NumReg"), numReg);
    rs.ImpostaCampo(handle, QStringLiteral("DataOraEvas"), QDateTime::currentDateTime());
    rs.ImpostaCampo(handle, QStringLiteral("Comando"), QStringLiteral("S"));
    rs.AggiornaRecord(handle);
}

// One "Partito" poll of the program `tag`: its answer as a 16-bit number.
int statoPartenza(const QString& tag) {
    return ggUtil().ValoreInteger(menu().InviaComandoMenu(QStringLiteral("Partito"), QStringLiteral("Tutti"), tag));
}

// Polls until the answer is no longer "not reported yet" or `limiteMs` has passed, with the event loop running
// between polls. A monotonic clock, so a wait across midnight or a clock change still ends on time.
int attendiPartenza(const QString& tag, qint64 limiteMs) {
    QElapsedTimer orologio;
    orologio.start();
    // The first poll is immediate, so a program that has already answered costs no timer and no
    // event loop.
    int stato = statoPartenza(tag);
    if (stato != kAttesaPartito)
        return stato;

    QEventLoop ciclo;
    // An exception must not pass through Qt's event loop, so the slot stores it here and it is
    // thrown again once the loop has ended.
    std::optional<ErroreEsecuzione> errore;
    QTimer sonda;
    sonda.setInterval(kIntervalloSondaMs);
    QTimer scadenza;
    scadenza.setSingleShot(true);
    QObject::connect(&scadenza, &QTimer::timeout, &ciclo, &QEventLoop::quit);
    QObject::connect(&sonda, &QTimer::timeout, &ciclo, [&] {
        // Repeats the deadline test of `scadenza`, so that when both timers are due after a slow
        // poll no further poll is sent.
        if (orologio.elapsed() >= limiteMs) {
            ciclo.quit();
            return;
        }
        try {
            stato = statoPartenza(tag);
        } catch (const ErroreEsecuzione& e) {
            errore = e;
        }
        // On an error `stato` still holds the old "not reported yet", which is why `errore` is
        // tested as well.
        if (stato != kAttesaPartito || errore)
            ciclo.quit();
    });
    // The first poll counts against the limit: with 10000 ms allowed and 300 ms spent, the timer
    // gets 9700. If nothing is left the loop is skipped and the waiting state is answered.
    const qint64 resto = limiteMs - orologio.elapsed();
    if (resto > 0) {
        scadenza.start(int(resto));
        sonda.start();
        ciclo.exec();
    }
    if (errore)
        throw *errore;
    return stato;
}

} // namespace

int LanciaStampaDoc(const QString& psTag, const QString& psTipoStampa, const QString& psNomePrg,
                    const QString& psParamPrg, const QStringList& psNomi, const QVariantList& pvValori, bool piAccoda,
                    int piAnno, qint32 plNumReg, const QString& psTipoEsec, bool piAttendi) {
    auto& g = globali();
    // Set before any check, so the shared keys name this program even when the launch is then
    // given up. AttendiStampaDoc depends on gsKeyPrgPrim.
    g.gsKeyPrgPrim = psTag;
    g.gsKeyPrgSec = psTipoStampa;
    int risultato = 0;
    GestRecordset rs;
    try {
        // Tag "A" with execution type "B" asks for "menuprginesec|A~B".
        const QString chiave = QStringLiteral("menuprginesec|") + g.gsKeyPrgPrim + QStringLiteral("~") + psTipoEsec;
        // The menu is asked again after each confirmation, so pressing the button without closing
        // the program brings the message back. With `piAttendi` false a single positive answer
        // ends the launch.
        while (vero(menu().ValoreMenu(chiave, TipoValore::Variante))) {
            if (!piAttendi) {
                avviso(QStringLiteral("Programma di stampa già in esecuzione") + kCrLf +
                       QStringLiteral("Chiuderlo e poi rilanciare la stampa"));
                return -1;
            }
            // A message that could not be shown (another one is open) stops, instead of polling without end.
            if (frmMsgCom::msgCom(QStringLiteral("Programma di stampa già in esecuzione") + kCrLf +
                                      QStringLiteral("Chiuderlo e poi premere continua"),
                                  QStringLiteral("&Ok")) == 0)
                return -1;
        }

        if (piAccoda) {
            const UtilGenerali& u = ggUtil();
            const QString utente = menu().NomeUtente();
            const QString programma = psNomePrg + psParamPrg;
            // NumReg is not part of the filter: the question below concerns all the jobs of this
            // user, program and year, whatever document they were for. Values go through
            // LetteraleSql to become SQL literals.
            const QString sql = QStringLiteral("SELECT * FROM DocDaElab WHERE Utente = ") +
                                u.LetteraleSql(utente, TipoLetterale::Testo) + QStringLiteral(" AND Programma = ") +
                                u.LetteraleSql(programma, TipoLetterale::Testo) + QStringLiteral(" AND Anno = ") +
                                u.LetteraleSql(piAnno, TipoLetterale::Intero);
            const QString handle = rs.ApriRecordset(g.ggGestConn, g.gsConnPrimaria, QString(), sql, false, 2);
            if (!rs.RecordsetVuoto(handle)) {
                // Only an explicit "&Si" deletes: a question that was not shown deletes nothing.
                if (frmMsgCom::msgCom(QStringLiteral("(DocDaElab) Risultano delle stampe non ancora concluse. "
                                                     "Confermi la cancellazione di queste stampe?"),
                                      QStringLiteral("&Si"), QStringLiteral("&No")) != 1)
                    return -1;
                // Reached only after the first button. Refusing has already ended the launch with
                // -1, so the new job is never queued beside the old ones.
                eliminaLavoriAperti(rs, handle);
            }
            accodaLavoro(rs, handle, utente, programma, piAnno, plNumReg);
        }

        // Checked before the first value is written, so a short list does not leave the menu with
        // part of the parameters. Surplus values are ignored.
        if (pvValori.size() < psNomi.size())
            throw ErroreEsecuzione(NumeriErrore::IndiceFuoriIntervallo,
                                   QStringLiteral("Indice non compreso nell'intervallo"),
                                   QStringLiteral("LanciaStampaDoc"));
        for (qsizetype i = 0; i < psNomi.size(); ++i)
            menu().ScriviValoreCondiviso(psNomi.at(i), TipoValore::Variante, VERO, pvValori.at(i));
        // Closes the sending, so it must come after the last shared value.
        menu().ChiudiInvioValori(QStringLiteral("Tutti"), QStringLiteral("SelezioneDaFile"));
    } catch (const ErroreEsecuzione& e) {
        avviso(QStringLiteral("(Lancio Stampa Doc) Errore n°") +
               QString::number(ggUtil().NumeroErroreSuite(e.numero())) + QStringLiteral(" :") + e.descrizione());
        // An error from the running check, the queue or the sending ends up here, so the caller
        // sees the same -1 as for a launch the user gave up.
        risultato = -1;
    }
    return risultato;
}

double LimiteAttesaStampa() {
    QString valore;
    LeggiIni(QStringLiteral("Base"), QStringLiteral("TempoMaxCarStampa"), QStringLiteral("10"), valore);
    const double secondi = ggUtil().ValoreSingle(valore);
    // Times under one second, zero and negative ones included, become one second, so the wait is
    // never empty.
    return secondi < 1 ? 1.0 : secondi;
}

int AttendiStampaDoc(int limiteMs) {
    // Copied because the event loop runs during the wait: another launch could change the global
    // key meanwhile, and the polls must keep asking about this program.
    const QString tag = globali().gsKeyPrgPrim;
    // Updated ahead of each stage and appended to the error notice, to tell where the failure
    // happened.
    QString passo = QStringLiteral("controllo se il lancio è avvenuto correttamente");
    try {
        // A non-empty "RisUltPrgLanc" is treated as a failed launch, and the function leaves
        // without polling.
        if (!ggUtil().EVuoto(menu().LeggiValoreCondiviso(QStringLiteral("RisUltPrgLanc")))) {
            avviso(QStringLiteral("Non è stato possibile lanciare in esecuzione il programma di stampa"));
            return -1;
        }
        // A positive argument wins; zero or less takes the configured seconds, so 2.5 becomes 2500
        // ms.
        const qint64 limite = limiteMs > 0 ? limiteMs : qint64(LimiteAttesaStampa() * 1000.0);

        passo = QStringLiteral("aspetto ... ");
        const int stato = attendiPartenza(tag, limite);

        passo = QStringLiteral("Dopo l'attesa");
        // Answers other than 1 and 2 count as started and lead to 0. A 1 here means the time ran
        // out without a report.
        if (stato == kPartitoFallito) {
            avviso(QStringLiteral("Il programma di stampa non è partito correttamente"));
            return -1;
        }
        if (stato == kAttesaPartito) {
            avviso(QStringLiteral("Il programma di stampa è in debug o ha dei problemi a partire"));
            return -1;
        }
    } catch (const ErroreEsecuzione& e) {
        avviso(QStringLiteral("(PostLancioStampaDoc) Errore n°") +
               QString::number(ggUtil().NumeroErroreSuite(e.numero())) + QStringLiteral(" :") + e.descrizione() +
               QStringLiteral(" in: ") + passo);
        return -1;
    }
    // Started. Bringing the print program's window to the front is the window manager's: a program cannot
    // raise another program's window here.
    return 0;
}

} // namespace shell
