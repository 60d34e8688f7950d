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
#include "frmMsgCom.h"

namespace documents {

namespace {

// The states in which the holder's working copy was complete: opened and filled, or being written back.
bool CopiaCompleta(const QString& stato) {
    for (const QString& s : {StatoBlocco::CopiaPronta, StatoBlocco::CopiaProntaConversione, StatoBlocco::Riscrittura,
                             StatoBlocco::Storno, StatoBlocco::RigheRiscritte, QStringLiteral("P")})
        if (stato.trimmed().compare(s, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

int RigheDiLavoro(const DefinizioneDocumento& d, qint16 anno, qint32 numero) {
    const UtilGenerali& u = ggUtil();
    QSqlQuery q(Gestore().DatabaseConnessione(shell::globali().gsConnPrimaria));
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM ") + d.tabDettApp + QStringLiteral(" WHERE Anno = ") +
                        u.LetteraleSql(anno, TipoLetterale::Intero) + QStringLiteral(" AND NumRif = ") +
                        u.LetteraleSql(numero, TipoLetterale::Lungo);
    return q.exec(sql) && q.next() ? q.value(0).toInt() : 0;
}

QString Domanda(const QString& descrizione, const shell::TitolareBlocco& t) {
    return descrizione + QStringLiteral(" (anno: ") + QString::number(t.anno) + QStringLiteral(" - Num.: ") +
           QString::number(t.numReg) + QStringLiteral(") è rimasto bloccato da: ") + t.utente +
           QStringLiteral("\r\nsulla postazione ") + t.postazione + QStringLiteral(" dal ") +
           t.ora.toString(QStringLiteral("dd/MM/yyyy HH:mm")) +
           QStringLiteral(",\r\nma il programma che lo bloccava non è più in esecuzione.");
}

} // namespace

EsitoRecupero RecuperaBloccoAbbandonato(const QString& descrizione, qint16 anno, qint32 numero) {
    const DefinizioneDocumento d = DefinizioneCorrente();
    shell::TitolareBlocco t;
    int righe = 0;
    try {
        if (!shell::TitolareAssente(d.tipo, anno, numero, t))
            return EsitoRecupero::Nessuno;
        righe = RigheDiLavoro(d, anno, numero);
    } catch (const std::exception&) {
        return EsitoRecupero::Nessuno; // the lock then refuses as it always did
    }
    QString testo = Domanda(descrizione, t);
    bool riporta = false;
    if (righe > 0 && CopiaCompleta(t.stato)) {
        testo += QStringLiteral("\r\nLe righe che stava modificando (") + QString::number(righe) +
                 QStringLiteral(") sono rimaste in sospeso:\r\nriportarle nel documento o scartarle?");
        const int scelta = shell::frmMsgCom::msgCom(testo, QStringLiteral("&Riporta"), QStringLiteral("&Scarta"),
                                                    QStringLiteral("&Annulla"));
        if (scelta != 1 && scelta != 2)
            return EsitoRecupero::Annullato;
        riporta = scelta == 1;
    } else {
        if (righe > 0)
            testo += QStringLiteral("\r\nLe righe rimaste in sospeso sono incomplete e verranno scartate: il "
                                    "documento resta com'era.");
        testo += QStringLiteral("\r\nSbloccarlo?");
        if (shell::frmMsgCom::msgCom(testo, QStringLiteral("&Sblocca"), QStringLiteral("&Annulla")) != 1)
            return EsitoRecupero::Annullato;
    }
    EsitoTrasferimento fallito;
    fallito.risultato = 0;
    try {
        GuardiaTransazione transazione;
        if (!shell::RimuoviBloccoAbbandonato(t)) {
            transazione.Annulla();
            shell::frmMsgCom::msgCom(descrizione + QStringLiteral(" è stato ripreso da un'altra postazione nel "
                                                                  "frattempo: nulla è stato cambiato."));
            return EsitoRecupero::Annullato;
        }
        if (riporta) {
            SvuotaAppoggio(anno, numero, d.tabDett, d.tabLiv, QVariant(), false);
            for (const auto& [da, a] : {std::pair{d.tabDettApp, d.tabDett}, std::pair{d.tabLivApp, d.tabLiv}}) {
                fallito = TrasferisciInBlocco(anno, numero, da, a, true);
                if (fallito.risultato != 0)
                    break;
            }
        }
        if (fallito.risultato != 0) {
            transazione.Annulla();
            SegnalaTrasferimento(fallito, descrizione + QStringLiteral(" resta bloccato con le righe in sospeso: "
                                                                       "correggere il problema (ad esempio lo spazio "
                                                                       "su disco) e riaprirlo per ripetere il "
                                                                       "recupero"));
            return EsitoRecupero::Annullato;
        }
        if (!SvuotaAppoggio(anno, numero, d.tabDettApp, d.tabLivApp, QVariant(), true))
            return EsitoRecupero::Annullato;
        transazione.Conferma();
    } catch (const std::exception&) {
        MostraErrore(CatturaErrore());
        return EsitoRecupero::Annullato;
    }
    return riporta ? EsitoRecupero::Riportate : EsitoRecupero::Scartate;
}

} // namespace documents
