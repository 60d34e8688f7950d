/*
 * Opens the menu's common database from the INI settings and reads or writes its scratch records.
 * ApriDbComune collects name, drive and connect text once, then loops over the open so that a
 * repaired file can be tried again; a failure it does not repair ends in RilasciaComune. The
 * result lives in the globals gsConnComune and ggDbComune. GestAppoggio opens no connection of its
 * own but works on gsConnComune as it finds it, so ApriDbComune has to come first.
 */
#include "DatabaseComune.h"

#include <QDir>

#include "ApriDatabase.h"
#include "Chiusura.h"
#include "Dialoghi.h"
#include "ErroreCorrente.h"
#include "ErroreEsecuzione.h"
#include "ErroriDatabase.h"
#include "GestConnessioni.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "Ini.h"
#include "ParametriMenu.h"
#include "UtilGenerali.h"
#include "frmConn.h"
#include "frmMsgCom.h"

namespace shell {

namespace {

constexpr long ErroreDatabaseNonRiconosciuto = 3343;
constexpr long ErroreNessunOggetto = 91;
const QString CRLF = QStringLiteral("\r\n");

// Releases what this routine opened, and nothing of the program's: the company database and the menu link
// stay. A text that names no open connection ("Err: ...", blank) stays, so that it is not tried again.
void RilasciaComune() {
    auto& g = globali();
    // Qt complains of a connection still in use when it is removed while a QSqlDatabase copy
    // refers to it, so the global copy goes before the connection is closed.
    g.ggDbComune = QSqlDatabase();
    if (g.ggGestConn && !g.gsConnComune.trimmed().isEmpty() && g.ggGestConn->EsisteConnessione(g.gsConnComune)) {
        g.ggGestConn->ChiudiConnessione(g.gsConnComune);
        g.gsConnComune.clear();
    }
    frmConn::Scarica();
}

int Risposta(const QString& testo, const QString& prima, const QString& seconda) {
    return frmMsgCom::msgCom(testo, prima, seconda, QVariant(), QVariant(), 80, false, 600, QVariant(), 1);
}

} // namespace

// Trims only for the test. "dati/comune.db" takes a drive; "C:/comune.db", a network path and
// "pg;..." do not. A blank name does, so the drive alone would then become the name.
bool VuoleDrive(const QString& psNomeDb) {
    const QString nome = psNomeDb.trimmed();
    if (nome.mid(1, 1) == QLatin1String(":") || nome.startsWith(QLatin1String("\\\\")) || QDir::isAbsolutePath(nome))
        return false;
    for (const char* prefisso : {"PG;", "SQLITE;", "ODBC;"})
        if (nome.startsWith(QLatin1String(prefisso), Qt::CaseInsensitive))
            return false;
    return true;
}

// No separator is added: "D:/" and "comune.db" give "D:/comune.db", so the drive text must bring
// its own slash.
QString NomeDbComune(const QString& psNomeDb, const QString& psDrive) {
    return VuoleDrive(psNomeDb) ? psDrive + psNomeDb : psNomeDb;
}

int ApriDbComune() {
    auto& g = globali();
    QString nome;
    // Only this read is tested for "0"; DriveDB and Connect go on with whatever text they gave.
    // Nothing is open yet, so this exit has nothing to release.
    if (LeggiIni(QStringLiteral("Menu"), QStringLiteral("NomeDB"), QString(), nome) == QLatin1String("0")) {
        dialoghi().MsgBox(QStringLiteral("File di inizializzazioni: \n") + g.gsIniTerminale +
                              QStringLiteral("\n non trovato  o con informazioni non corrette.\n"
                                             "Correggere e rieseguire il programma."),
                          Msg::Critico, TitoloApplicazione());
        return -1;
    }
    if (VuoleDrive(nome)) {
        QString drive;
        LeggiIni(QStringLiteral("Menu"), QStringLiteral("DriveDB"), QString(), drive);
        nome = drive + nome;
    }
    QString connect;
    LeggiIni(QStringLiteral("Menu"), QStringLiteral("Connect"), QString(), connect);

    for (;;) {
        try {
            if (!g.ggGestConn)
                throw ErroreEsecuzione(ErroreNessunOggetto, QStringLiteral("Variabile oggetto non impostata"),
                                       QStringLiteral("ApriDbComune"));
            frmConn::Carica()->MostraConTitolo(QStringLiteral("Connessione database Comune"));
            // The common database's password goes straight to the manager.
            g.gsConnComune =
                ApriConnessioneDb(*g.ggGestConn, nome, LeggiParMenu(QStringLiteral("AccMenuPwd")).toString(), connect);
            g.ggDbComune = ApriDatabaseDao(*g.ggGestConn, g.gsConnComune);
            frmConn::Scarica();
            return 0;
        } catch (const ErroreEsecuzione& e) {
            // The choice rests on the converted number, not on e.numero() itself; only 3343 offers
            // a repair.
            const long numero = ggUtil().NumeroErroreSuite(e.numero());
            if (numero == ErroreDatabaseNonRiconosciuto) {
                // A connect text can carry a password, so the name is masked before it is shown.
                const int r = dialoghi().MsgBox(QStringLiteral("Errore nell'apertura del database ") +
                                                    ErroriDatabase::MascheraPassword(nome) + CRLF +
                                                    QStringLiteral("Vuoi tentare di recuperarlo"),
                                                Msg::OkAnnulla | Msg::Domanda, TitoloApplicazione());
                if (r == Msg::Ok) {
                    // The only way round the loop: a repair answering 0 leads to a fresh open with
                    // the same settings. Cancel or a failed repair drops to the release below.
                    if (ggUtil().RiparaDatabase(nome) == 0)
                        continue;
                    dialoghi().MsgBox(TestoRecuperoFallito(nome), Msg::Critico, TitoloApplicazione());
                }
            } else {
                dialoghi().MsgBox(QStringLiteral("Errore  ") + QString::number(numero) +
                                      QStringLiteral(" nell'apertura del database.\nCorreggere e riprovare. (") +
                                      e.descrizione() + QStringLiteral(") "),
                                  Msg::Critico, TitoloApplicazione());
            }
            RilasciaComune();
            return -1;
        }
    }
}

bool GestAppoggio(const QString& psCodice, int piNumero, QString& psMemo, int piScrivi, int piMsgNonTrovato,
                  QString& psDescr, int piScriviDescr) {
    // Out of range, both texts are blanked even for a write, and no question or message appears.
    if (piNumero < 1 || piNumero > 5) {
        psMemo.clear();
        psDescr.clear();
        return false;
    }
    auto& g = globali();
    // `piNumero` 3 works on Memo3 and Descr3 and leaves the record's other pairs alone.
    const QString memo = QStringLiteral("Memo") + QString::number(piNumero);
    const QString descr = QStringLiteral("Descr") + QString::number(piNumero);
    bool risposta = false;
    GestRecordset rs;
    try {
        const QString h = rs.ApriRecordset(g.ggGestConn, g.gsConnComune, QString(),
                                           QStringLiteral("Select * from Appoggio Where Codice = ") +
                                               ggUtil().LetteraleSql(psCodice, TipoLetterale::Testo),
                                           false, 2);
        if (piScrivi != 0) {
            if (rs.RecordsetVuoto(h)) {
                rs.NuovoRecord(h);
                // The search is by Codice, so a new record without it would not be found again.
                rs.ImpostaCampo(h, QStringLiteral("Codice"), psCodice);
            } else {
                // Only the memo is looked at: a filled description beside a blank memo raises no
                // question. Any answer but 1 leaves the record as it was.
                if (!ggUtil().EVuoto(rs.ValoreCampo(h, memo, TipoValore::Testo)) &&
                    Risposta(QStringLiteral("Dati già esistenti: confermi sovrascrittura"), QStringLiteral("&Sì"),
                             QStringLiteral("&No")) != 1) {
                    rs.ChiudiRecordset(h);
                    return false;
                }
                rs.ModificaRecord(h);
            }
            rs.ImpostaCampo(h, memo, psMemo);
            if (piScriviDescr != 0)
                rs.ImpostaCampo(h, descr, psDescr);
            rs.AggiornaRecord(h);
            // Set before the recordset is closed, so an error while closing is shown but the
            // stored record still counts as true.
            risposta = true;
        } else if (rs.RecordsetVuoto(h)) {
            if (piMsgNonTrovato != 0)
                frmMsgCom::msgCom(QStringLiteral("Dati non trovati"), QStringLiteral("&Ok"), QVariant(), QVariant(),
                                  QVariant(), 80, false, 600, QVariant(), 1);
            psMemo.clear();
            psDescr.clear();
        } else {
            psDescr = rs.ValoreCampo(h, descr, TipoValore::Testo).toString();
            psMemo = rs.ValoreCampo(h, memo, TipoValore::Testo).toString();
            risposta = true;
        }
        rs.ChiudiRecordset(h);
    } catch (...) {
        frmMsgCom::MsgErrfrm();
    }
    return risposta;
}

} // namespace shell
