/*
 * Recovers a document still held by a lock whose holder is gone or cannot be told to be running,
 * in two steps with the user's answer between them. The first step reads the holder, counts the
 * working rows and builds the question with its buttons. The second takes that same result with
 * the button number, then removes the lock row, puts the working rows in place of the stored ones
 * if asked, and empties the working tables, all in one transaction. Both steps ask
 * DefinizioneCorrente for the tables, so the current document type must not change between them.
 */
#include "BlocchiAbbandonati.h"

#include <QSqlQuery>

#include "GestConnessioni.h"
#include "Globali.h"
#include "GuardiaTransazione.h"
#include "StatiBlocco.h"
#include "TabelleDocumento.h"
#include "TitolariBlocchi.h"
#include "TrasferimentoInBlocco.h"
#include "TrasferimentoRighe.h"
#include "UtilGenerali.h"

namespace documents {

namespace {

// The states in which the holder's working copy was complete: opened and filled, or being written back.
bool CopiaCompleta(const QString& stato) {
    // The opening states are left out on purpose: ApriCopiaLavoro writes CopiaPronta or
    // CopiaProntaConversione only after its last table is copied, so a lock still in an opening
    // state may have only part of the rows.
    for (const QString& s : {StatoBlocco::CopiaPronta, StatoBlocco::CopiaProntaConversione, StatoBlocco::Riscrittura,
                             StatoBlocco::Storno, StatoBlocco::RigheRiscritte, QStringLiteral("P")})
        if (stato.trimmed().compare(s, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Counts the detail rows only. Level rows do not enter the number shown to the user or the choice
// of buttons.
int RigheDiLavoro(const DefinizioneDocumento& d, qint16 anno, qint32 numero) {
    const UtilGenerali& u = ggUtil();
    QSqlQuery q(Gestore().DatabaseConnessione(shell::globali().gsConnPrimaria));
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM ") + d.tabDettApp + QStringLiteral(" WHERE Anno = ") +
                        u.LetteraleSql(anno, TipoLetterale::Intero) + QStringLiteral(" AND NumRif = ") +
                        u.LetteraleSql(numero, TipoLetterale::Lungo);
    return q.exec(sql) && q.next() ? q.value(0).toInt() : 0;
}

// Builds only the statement of who holds the document; the caller adds the question itself. Year
// and number come from the holder's record, for example "Il Preventivo (anno: 2024 - Num.: 15)".
QString Domanda(const QString& descrizione, const shell::TitolareBlocco& t, bool incerto) {
    const QString documento = descrizione + QStringLiteral(" (anno: ") + QString::number(t.anno) +
                              QStringLiteral(" - Num.: ") + QString::number(t.numReg) + QStringLiteral(")");
    // Tested before `incerto`, so a lock left by this very program never gets the warning about a
    // holder that may still be running.
    if (t.questoProgramma)
        return documento + QStringLiteral(" è rimasto bloccato da questo programma dal ") +
               t.ora.toString(QStringLiteral("dd/MM/yyyy HH:mm")) +
               QStringLiteral(", dopo un'operazione che non si è potuta completare:\r\nnessun altro lo sta usando.");
    const QString chi = documento + QStringLiteral(" è ") +
                        (incerto ? QStringLiteral("bloccato") : QStringLiteral("rimasto bloccato")) +
                        QStringLiteral(" da: ") + t.utente + QStringLiteral("\r\nsulla postazione ") + t.postazione +
                        QStringLiteral(" dal ") + t.ora.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    if (incerto)
        return chi + QStringLiteral(
                         ",\r\ne non è possibile sapere se il programma che lo blocca è ancora in esecuzione: se lo "
                         "è, il documento è ancora in uso e chi lo sta modificando perderà le sue modifiche.");
    return chi + QStringLiteral(",\r\nma il programma che lo bloccava non è più in esecuzione.");
}

} // namespace

BloccoAbbandonato EsaminaBloccoAbbandonato(const QString& descrizione, qint16 anno, qint32 numero) {
    BloccoAbbandonato b;
    b.descrizione = descrizione;
    b.anno = anno;
    b.numero = numero;
    const DefinizioneDocumento d = DefinizioneCorrente();
    int righe = 0;
    shell::VitaTitolare vita = shell::VitaTitolare::Vivo;
    try {
        // Fills b.titolare, which the question, the completeness test and later the removal of the
        // lock row all rely on.
        vita = shell::StatoTitolare(d.tipo, anno, numero, b.titolare);
        if (vita == shell::VitaTitolare::Vivo)
            return b;
        righe = RigheDiLavoro(d, anno, numero);
    } catch (const std::exception&) {
        return b; // the lock then refuses as it always did
    }
    // Set only once both reads have succeeded. The returns above leave it false, and
    // RecuperaBloccoAbbandonato then answers Nessuno without touching anything.
    b.trovato = true;
    b.incerto = vita == shell::VitaTitolare::Incerto;
    b.domanda = Domanda(descrizione, b.titolare, b.incerto);
    // Both conditions are needed: 12 rows under CopiaPronta can be taken back, 12 rows under
    // AperturaCreata can only be dropped, and a complete state with 0 rows leaves nothing to take
    // back.
    b.copiaCompleta = righe > 0 && CopiaCompleta(b.titolare.stato);
    if (b.copiaCompleta) {
        b.domanda += QStringLiteral("\r\nLe righe che stava modificando (") + QString::number(righe) +
                     QStringLiteral(") sono rimaste in sospeso:\r\nriportarle nel documento o scartarle?");
        // The order is a contract with RecuperaBloccoAbbandonato, which receives the position
        // counted from 1.
        b.pulsanti = {QStringLiteral("&Riporta"), QStringLiteral("&Scarta"), QStringLiteral("&Annulla")};
        return b;
    }
    // Rows found here belong to an incomplete copy, since the complete case has already returned.
    if (righe > 0)
        b.domanda += QStringLiteral("\r\nLe righe rimaste in sospeso sono incomplete e verranno scartate: il "
                                    "documento resta com'era.");
    b.domanda += QStringLiteral("\r\nSbloccarlo?");
    b.pulsanti = {QStringLiteral("&Sblocca"), QStringLiteral("&Annulla")};
    return b;
}

EsitoRecupero RecuperaBloccoAbbandonato(const BloccoAbbandonato& blocco, int scelta, util::MessaggiServizio& messaggi) {
    if (!blocco.trovato)
        return EsitoRecupero::Nessuno;
    // Button 2 means Scarta with three buttons but Annulla with two, so it counts only when
    // copiaCompleta is true. Any other number, such as 0 or 3, cancels.
    if (scelta != 1 && (scelta != 2 || !blocco.copiaCompleta))
        return EsitoRecupero::Annullato;
    const bool riporta = blocco.copiaCompleta && scelta == 1;
    const DefinizioneDocumento d = DefinizioneCorrente();
    const qint16 anno = blocco.anno;
    const qint32 numero = blocco.numero;
    EsitoTrasferimento fallito;
    // Starts as a success because no copy runs when the rows are dropped, and the check after the
    // copies must then pass.
    fallito.risultato = 0;
    try {
        GuardiaTransazione transazione;
        shell::PresaBloccoAbbandonato presa(blocco.titolare);
        // The lock row goes first, inside the transaction: if it can no longer be taken, no row
        // has been touched yet, and if a later step fails the rollback brings it back.
        if (!presa.Rimuovi()) {
            transazione.Annulla();
            messaggi.append({util::MessaggioServizio::Tipo::Comunicazione,
                             blocco.descrizione + QStringLiteral(" è stato ripreso da un'altra postazione nel "
                                                                 "frattempo: nulla è stato cambiato."),
                             0});
            return EsitoRecupero::Annullato;
        }
        if (riporta) {
            // Here the call gets the stored tables, not the working ones: the old rows must go
            // before the working rows are copied under the same key.
            SvuotaAppoggio(anno, numero, d.tabDett, d.tabLiv, QVariant(), false, messaggi);
            for (const auto& [da, a] : {std::pair{d.tabDettApp, d.tabDett}, std::pair{d.tabLivApp, d.tabLiv}}) {
                // Stops at the first failure so that `fallito` still describes it when the message
                // is built.
                fallito = TrasferisciInBlocco(anno, numero, da, a, true);
                if (fallito.risultato != 0)
                    break;
            }
        }
        // Rolls back before wording the message. The working rows have not been emptied yet, so
        // the recovery can be repeated.
        if (fallito.risultato != 0) {
            transazione.Annulla();
            messaggi += MessaggiTrasferimento(
                fallito, blocco.descrizione + QStringLiteral(" resta bloccato con le righe in sospeso: correggere il "
                                                             "problema (ad esempio lo spazio su disco) e riaprirlo "
                                                             "per ripetere il recupero"));
            return EsitoRecupero::Annullato;
        }
        // Runs for both answers, and after the copy, which reads these tables. Returning without
        // Conferma leaves the guard to undo everything, the lock removal included.
        if (!SvuotaAppoggio(anno, numero, d.tabDettApp, d.tabLivApp, QVariant(), true, messaggi))
            return EsitoRecupero::Annullato;
        transazione.Conferma();
    } catch (const std::exception&) {
        messaggi.append(MessaggioErrore(CatturaErrore()));
        return EsitoRecupero::Annullato;
    }
    return riporta ? EsitoRecupero::Riportate : EsitoRecupero::Scartate;
}

} // namespace documents
