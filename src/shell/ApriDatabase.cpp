#include "ApriDatabase.h"

#include <QDir>
#include <QFileInfo>
#include <optional>
#include <QRegularExpression>

#include "Avvio.h"
#include "Chiusura.h"
#include "Dialoghi.h"
#include "ErroreCorrente.h"
#include "ErroreEsecuzione.h"
#include "ErroriDatabase.h"
#include "GestConnessioni.h"
#include "Globali.h"
#include "MenuClient.h"
#include "ParametriMenu.h"
#include "PercorsiSistema.h"
#include "UtilGenerali.h"
#include "frmConn.h"
#include "frmMsgCom.h"

namespace shell {

namespace {

const QString CRLF = QStringLiteral("\r\n");
const QString SezGenerali = QStringLiteral("Parametri Generali");
const QString SezListaIni = QStringLiteral("Lista File Ini");
const QString ChiaveOrdIni = QStringLiteral("OrdIniDBase");

bool Esiste(const QString& percorso) {
    return !percorso.trimmed().isEmpty() && ggUtil().EsisteFile(percorso) == -1;
}

// A number as the program writes it in texts: one blank in the sign position of a non-negative number.
QString ConSegno(long n) {
    return n >= 0 ? QStringLiteral(" ") + QString::number(n) : QString::number(n);
}

// The menu's SQL login handed to the manager for the following opens; the menu is asked to prompt for it first
// when it has none.
void ImpostaCredenzialiSql(GestConnessioni& gestore, bool chiediSempre) {
    if (chiediSempre || LeggiParMenuSeAttivo(QStringLiteral("SqlLogin")).trimmed().isEmpty())
        LeggiParMenuSeAttivo(QStringLiteral("ChiediPwdSql"));
    gestore.ScriviProprieta(QStringLiteral("DbSqlPubUID"), 12, LeggiParMenuSeAttivo(QStringLiteral("SqlLogin")));
    gestore.ScriviProprieta(QStringLiteral("DbSqlPubPWD"), 12, LeggiParMenuSeAttivo(QStringLiteral("SqlPwd")));
}

// A PostgreSQL connect text that carries no password of its own.
bool ServerSenzaPassword(const QString& testo) {
    static const QRegularExpression pwd(QStringLiteral("(^|;)\\s*PWD\\s*="), QRegularExpression::CaseInsensitiveOption);
    return testo.trimmed().startsWith(QLatin1String("PG;"), Qt::CaseInsensitive) && !pwd.match(testo).hasMatch();
}

// An empty file is a valid SQLite database to SQLite, but a company database never is: it is taken as damaged.
void ControllaFileVuoto(const QString& testo) {
    QString percorso = testo.trimmed();
    if (percorso.startsWith(QLatin1String("SQLITE;"), Qt::CaseInsensitive)) {
        static const QRegularExpression nome(QStringLiteral("(^|;)\\s*DATABASE\\s*=([^;]*)"),
                                             QRegularExpression::CaseInsensitiveOption);
        percorso = nome.match(percorso).captured(2);
    } else if (EConnessioneOdbc(percorso) || percorso.startsWith(QLatin1String("PG;"), Qt::CaseInsensitive)) {
        return;
    }
    const QFileInfo file(percorso);
    if (file.isFile() && file.size() == 0)
        throw ErroreEsecuzione(NumeriErroreDb::DatabaseNonRiconosciuto,
                               QStringLiteral("Database non riconosciuto o danneggiato: il file ") + percorso +
                                   QStringLiteral(" è vuoto"),
                               QStringLiteral("ApriConnessioneDb"));
}

int Domanda(const QString& testo) {
    return frmMsgCom::msgCom(testo, QStringLiteral("&Riprovare"), QStringLiteral("&Annulla"), QVariant(), QVariant(),
                             80, false, 600, QVariant(), 1);
}

// The second INI: the user's choice among "Lista File Ini" when "NumIni" is 1 or more, else (or for a choice
// that names no entry) "Parametri Generali"/"OrdIniDBase". Nothing when that key is absent.
std::optional<QString> ScegliSecondoIni(const QString& ini) {
    QString testo;
    ggUtil().LeggiValoreIni(SezGenerali, QStringLiteral("NumIni"), 0, testo, ini);
    const int numIni = InteroDaProfilo(testo);
    if (numIni >= 1) {
        const QString risposta =
            dialoghi().InputBox(TestoSceltaIni(numIni, ini), QStringLiteral("Scelta dell'INI"), QStringLiteral("0"));
        int scelta = 0;
        try {
            scelta = ggUtil().ValoreInteger(risposta, false, true);
        } catch (const ErroreEsecuzione&) {
            scelta = 0; // a number past any list counts as no choice
        }
        QString percorso;
        if (scelta >= 1 &&
            ggUtil().LeggiValoreIni(SezListaIni, ChiaveOrdIni + QString::number(scelta), QString(), percorso, ini) != 0)
            return percorso;
    }
    QString percorso;
    if (ggUtil().LeggiValoreIni(SezGenerali, ChiaveOrdIni, QString(), percorso, ini) == 0)
        return std::nullopt;
    return percorso;
}

// The parameters read, for the user's confirmation; passwords of connect texts are masked.
QString TestoConferma(const QString& secondoIni) {
    const auto& g = globali();
    return QStringLiteral("Parametri letti:") + CRLF + QStringLiteral("File dei parametri: ") + secondoIni + CRLF +
           QStringLiteral("Database: ") + ErroriDatabase::MascheraPassword(g.gsNomeDb) + CRLF +
           QStringLiteral("Tipo Connessione: ") + ErroriDatabase::MascheraPassword(g.gsConnectDb) + CRLF;
}

int Fallisce(const QString& messaggio, int stile) {
    if (!messaggio.isEmpty())
        dialoghi().MsgBox(messaggio, stile, TitoloApplicazione());
    FineProgramma(true);
    return -1;
}

// The connection step, with the repair offer for a database that is not recognised.
int ApriPrimaria(GestConnessioni& gestore, QString& psConnessione, const QString& password) {
    auto& g = globali();
    for (;;) {
        try {
            frmConn::Carica()->MostraConTitolo(QStringLiteral("Connessione primaria al database"));
            psConnessione = ApriConnessioneDb(gestore, g.gsNomeDb, password, g.gsConnectDb);
            return 0;
        } catch (const ErroreEsecuzione& e) {
            if (ggUtil().NumeroErroreSuite(e.numero()) == NumeriErroreDb::DatabaseNonRiconosciuto) {
                const int r = dialoghi().MsgBox(QStringLiteral("Errore nell'apertura del database ") +
                                                    ErroriDatabase::MascheraPassword(g.gsNomeDb) + CRLF +
                                                    QStringLiteral("Vuoi tentare di recuperarlo"),
                                                Msg::OkAnnulla | Msg::Domanda, TitoloApplicazione());
                if (r != Msg::Ok)
                    return Fallisce(QString(), 0);
                if (ggUtil().RiparaDatabase(g.gsNomeDb) == 0)
                    continue;
                return Fallisce(TestoRecuperoFallito(g.gsNomeDb), Msg::Critico);
            }
            return Fallisce(QStringLiteral("Errore ") + ConSegno(e.numero()) +
                                QStringLiteral(" nell'apertura del database.\nCorreggere e riprovare. (") +
                                e.descrizione() + QStringLiteral(") "),
                            Msg::Critico);
        }
    }
}

} // namespace

int InteroDaProfilo(const QString& psTesto) {
    static const QRegularExpression numero(QStringLiteral("^\\s*([+-]?\\d+)"));
    const auto m = numero.match(psTesto);
    if (!m.hasMatch())
        return 0;
    bool ok = false;
    const int n = m.captured(1).toInt(&ok);
    return ok ? n : 0;
}

QString TestoSceltaIni(int piNumIni, const QString& psIni) {
    QString testo = QStringLiteral("Numero di ini scelto") + CRLF + QStringLiteral("(da 0 a ") + ConSegno(piNumIni) +
                    QStringLiteral(")");
    for (int n = 1; n <= piNumIni; ++n) {
        QString voce;
        ggUtil().LeggiValoreIni(SezListaIni, ChiaveOrdIni + QString::number(n), QString(), voce, psIni);
        testo += CRLF + ConSegno(n) + QStringLiteral(" -> ") + voce;
    }
    return testo;
}

QString TrovaIniProgramma(const QString& psFileIni, const QString& psRigaComando, const QString& psIniInstallazione) {
    return TrovaIniDaSwitch(psFileIni, ggUtil().ParametroRiga(psRigaComando, QStringLiteral("I")), psIniInstallazione);
}

QString TrovaIniDaSwitch(const QString& psFileIni, const QString& psSwitchI, const QString& psIniInstallazione) {
    const QString daSwitch = psSwitchI.trimmed();
    if (Esiste(daSwitch))
        return daSwitch;
    QString principale;
    ggUtil().LeggiValoreIni(QStringLiteral("Setup"), QStringLiteral("IniPrincipale"), QString(), principale,
                            psIniInstallazione);
    if (Esiste(principale.trimmed()))
        return principale.trimmed();
    // The system folder as relocated for this installation (tests, or an installation outside /etc).
    const QStringList cartelle{PercorsiSistema::CartellaSistema(), PercorsiSistema::CartellaMain(), QDir::currentPath(),
                               PercorsiSistema::CartellaProgramma()};
    for (const QString& cartella : cartelle) {
        const QString percorso = PercorsiSistema::Unisci(cartella, psFileIni);
        if (Esiste(percorso))
            return percorso;
    }
    return QString();
}

int ApriDatabase(const QString& psFileIni, GestConnessioni& gestore, QString& psConnessione,
                 const QString& psIniInstallazione) {
    auto& g = globali();
    g.gsSepDecimali = ggUtil().SeparatoreDecimali();
    // The company database's password goes straight to the manager: it is kept nowhere else.
    const QString password = LeggiParMenu(QStringLiteral("PwdDbCorv")).toString();

    if (ggUtil().EVuoto(g.gsIniTerminale)) {
        const QString trovato = TrovaIniDaSwitch(psFileIni, SwitchComando(QStringLiteral("I")), psIniInstallazione);
        if (trovato.isEmpty())
            return Fallisce(QStringLiteral("File ini non trovato") + CRLF + QStringLiteral("Sistemare e rieseguire"),
                            Msg::Critico);
        g.gsIniTerminale = trovato;
    }

    for (;;) {
        const std::optional<QString> secondo = ScegliSecondoIni(g.gsIniTerminale);
        if (!secondo)
            return Fallisce(QStringLiteral("File di inizializzazione non trovato\no con informazioni non corrette.\n"
                                           "Correggere e rieseguire il programma."),
                            Msg::Critico);
        g.gsIniComune = *secondo;

        QString visParam;
        ggUtil().LeggiValoreIni(SezGenerali, QStringLiteral("VisParam"), QString(), visParam, g.gsIniTerminale);
        visParam = visParam.trimmed();
        if (visParam.compare(QLatin1String("TUTTO"), Qt::CaseInsensitive) == 0 ||
            visParam.compare(QLatin1String("DB1"), Qt::CaseInsensitive) == 0) {
            const int r =
                dialoghi().MsgBox(TestoConferma(*secondo), Msg::SiNoAnnulla | Msg::Domanda, TitoloApplicazione());
            if (r == Msg::No)
                continue;
            if (r != Msg::Si)
                return Fallisce(QString(), 0);
        }
        // Without a company the connection would reach for a data source with no name: the menu file is at fault.
        if (ggUtil().EVuoto(g.gsNomeDb) && ggUtil().EVuoto(g.gsConnectDb))
            return Fallisce(QStringLiteral("Il file del menu ") + g.gsSwitchM.trimmed() +
                                QStringLiteral(" non indica il database della ditta.") + CRLF +
                                QStringLiteral("Indicare la ditta nel menu e rieseguire il programma."),
                            Msg::Critico);
        return ApriPrimaria(gestore, psConnessione, password);
    }
}

QString TestoRecuperoFallito(const QString& psNomeDb) {
    return QStringLiteral("Il recupero del database ") + ErroriDatabase::MascheraPassword(psNomeDb) +
           QStringLiteral(" non è riuscito: il file non è stato modificato.") + CRLF +
           QStringLiteral("Controllare che sia il database della ditta e rieseguire il programma.");
}

bool EConnessioneOdbc(const QString& psNomeDb) {
    const QString nome = psNomeDb.trimmed();
    if (nome.startsWith(QLatin1String("PG;"), Qt::CaseInsensitive) ||
        nome.startsWith(QLatin1String("SQLITE;"), Qt::CaseInsensitive))
        return false;
    return nome.left(5).toUpper() == QLatin1String("ODBC;") || nome.right(4).toLower() == QLatin1String(".dsn") ||
           !nome.contains(QLatin1Char('.'));
}

QString ApriConnessioneDb(GestConnessioni& gestore, const QString& psNomeDb, const QString& psPassword,
                          const QString& psConnect) {
    // The kind is that of the text the manager will use: the connect text when given, else the name.
    const QString effettivo = psConnect.trimmed().isEmpty() ? psNomeDb : psConnect;
    const bool sorgenteDati = EConnessioneOdbc(effettivo) && effettivo.trimmed().left(5).toUpper() != "ODBC;";
    if (sorgenteDati) {
        if (gestore.LeggiProprieta(QStringLiteral("DbSqlPubPWD"), 12).toString().trimmed().isEmpty())
            ImpostaCredenzialiSql(gestore, false);
    } else {
        gestore.ScriviProprieta(QStringLiteral("DbAccPWD"), 12, psPassword);
        // A PostgreSQL text may leave the login out: the menu's SQL login fills it (the manager falls back on
        // the database password above when the menu has no SQL password).
        if (ServerSenzaPassword(effettivo) &&
            gestore.LeggiProprieta(QStringLiteral("DbSqlPubPWD"), 12).toString().trimmed().isEmpty())
            ImpostaCredenzialiSql(gestore, false);
    }
    const QString connect = psConnect.trimmed().isEmpty() ? QString() : psConnect;
    for (;;) {
        try {
            ControllaFileVuoto(effettivo);
            return gestore.ApriConnessione(psNomeDb, 0, false, false, connect);
        } catch (const ErroreEsecuzione& e) {
            const long numero = ggUtil().NumeroErroreSuite(e.numero());
            // A damaged database goes up to the caller, which offers to repair it.
            if (numero == NumeriErroreDb::DatabaseNonRiconosciuto)
                throw;
            if (numero == NumeriErrore::AccessoNegato && sorgenteDati) {
                if (Domanda(QStringLiteral("Utente o password non validi per SQL")) == 1) {
                    ImpostaCredenzialiSql(gestore, true);
                    continue;
                }
                return QString();
            }
            const QString risposta = QStringLiteral("Err: ") + QString::number(numero);
            if (numero == NumeriErroreDb::PasswordNonValida)
                frmMsgCom::msgCom(QStringLiteral("Password non valida per questo database"), QStringLiteral("&Ok"),
                                  QVariant(), QVariant(), QVariant(), 80, false, 600, QVariant(), 1);
            else
                frmMsgCom::MsgErrfrm();
            return risposta;
        }
    }
}

QSqlDatabase ApriDatabaseDao(GestConnessioni& gestore, const QString& psConnessione) {
    return gestore.DatabaseConnessione(psConnessione);
}

} // namespace shell
