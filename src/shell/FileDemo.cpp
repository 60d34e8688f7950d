/*
 * Builds the two INI files of a demo company as lists of lines and writes them into one folder.
 * ScriviFileDemo makes the folder, writes the program INI, then the menu file that names it, and
 * hands back the menu file's path. Both texts go through ScriviTutto, which replaces a file whole
 * or raises ErroreEsecuzione. The two writes are separate, so a failure on the menu file leaves
 * the program INI already replaced.
 */
#include "FileDemo.h"

#include "ErroreEsecuzione.h"
#include "PercorsiSistema.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

namespace shell {

namespace {

// Replaces `percorso` with `righe` at once; a new file gets `permessi` from its creation on.
void ScriviTutto(const QString& percorso, const QStringList& righe, QFileDevice::Permissions permessi) {
    bool ok = true;
    // QSaveFile writes a temporary file and renames it over the target, taking over the
    // permissions of a target that exists. The empty file is therefore created first with
    // `permessi`; a file already there keeps its own. NewOnly fails if another process creates the
    // file after the test.
    if (!QFile::exists(percorso)) {
        QFile nuovo(percorso);
        ok = nuovo.open(QIODevice::WriteOnly | QIODevice::NewOnly, permessi);
    }
    QSaveFile f(percorso);
    if (ok && f.open(QIODevice::WriteOnly)) {
        f.write((righe.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        // commit() also fails when an earlier write did, so the answer of write() needs no test;
        // on failure the target keeps its former content.
        ok = f.commit();
    } else {
        ok = false;
    }
    if (!ok)
        throw ErroreEsecuzione(NumeriErrore::AccessoPercorso,
                               QStringLiteral("Impossibile scrivere il file ") + percorso,
                               QStringLiteral("ScriviFileDemo"));
}

QStringList FileMenu(const QString& ini, const QString& database) {
    // The working year follows the clock: a run in 2025 writes DataInizio=01/01/2025 and
    // DataFine=31/12/2025. In Qt's date formats the month is MM; small mm is not.
    const int anno = QDate::currentDate().year();
    const QString a = QString::number(anno);
    return {
        QStringLiteral("; Menu parameters of the demo company (switch /M)."),
        QStringLiteral("[Menu]"),
        QStringLiteral("FileIniProgramma=") + ini,
        QStringLiteral("; blank: today"),
        QStringLiteral("DataLavoro="),
        QStringLiteral("; blank: the user logged in"),
        QStringLiteral("NomeUtente="),
        QString(),
        QStringLiteral("[Parametri]"),
        QStringLiteral("NomeDBCorv=") + database,
        QStringLiteral("ConnectDBCorv="),
        QStringLiteral("PwdDbCorv="),
        QStringLiteral("AccMenuPwd="),
        QStringLiteral("SqlLogin="),
        QStringLiteral("SqlPwd="),
        QStringLiteral("DescCorv=Azienda Dimostrativa S.r.l."),
        QStringLiteral("Versione=0.1"),
        QStringLiteral("DataVersione=") + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")),
        QStringLiteral("VersMenu=1.07"),
        QStringLiteral("Login="),
        QStringLiteral("ColBackGotFocus="),
        QStringLiteral("ColBacklostFocus="),
        QStringLiteral("OSPlatform=Linux"),
        QString(),
        QStringLiteral("[Mag]"),
        QStringLiteral("NumDecQta=2"),
        QStringLiteral("KeyRicDDT=0"),
        QStringLiteral("GesArtFor=N"),
        QStringLiteral("GesTaglie=S"),
        QStringLiteral("AnnoCorr=") + a,
        QStringLiteral("DataInizio=01/01/") + a,
        QStringLiteral("DataFine=31/12/") + a,
        QString(),
        QStringLiteral("; the document type and the transport a new quote starts with"),
        QStringLiteral("[Fat]"),
        QStringLiteral("DocPrev=PRE"),
        QStringLiteral("Trasporto=MIT"),
        QString(),
        QStringLiteral("[Ditta]"),
        QStringLiteral("Moneta=Euro"),
        QStringLiteral("CodLira=L."),
        QStringLiteral("CodEuro=Euro"),
        QStringLiteral("OperCambio=/"),
        QStringLiteral("CambioLiraEuro=1936,27"),
        QString(),
        QStringLiteral("[Personal.Tutti]"),
        QStringLiteral("DataMinima=01/01/1900"),
        QStringLiteral("ArrotIvaEuro=A"),
        QStringLiteral("ArrUnitIntermedio=N"),
        QStringLiteral("DecodHelpAbil=N"),
        QStringLiteral("DecodHelpPersKey=N"),
        QStringLiteral("ColBackForm=0"),
    };
}

// Nothing here depends on the folder, the database or the date, so each run writes the same text.
QStringList FileProgramma() {
    return {
        QStringLiteral("; Program INI of the demo workstation."),
        QStringLiteral("[Parametri Generali]"),
        QStringLiteral("NumIni=0"),
        QStringLiteral("; blank: no second INI"),
        QStringLiteral("OrdIniDBase="),
        QStringLiteral("VisParam="),
        QStringLiteral("BeepCome="),
        QString(),
        QStringLiteral("[Configurazioni]"),
        QStringLiteral("FormatData=dd/mm/yyyy"),
        QString(),
        QStringLiteral("[Config]"),
        QStringLiteral("LisSpostaCurs=N"),
        QStringLiteral("LisClickNoSel=N"),
        QString(),
        QStringLiteral("[Risoluzione Video]"),
        QStringLiteral("Generale=0"),
        QString(),
        QStringLiteral("[Base]"),
        QStringLiteral("TempoMaxCarStampa=10"),
        QString(),
        QStringLiteral("[NomiParagLettFile]"),
        QStringLiteral("Preventivi=LettArtDafile"),
    };
}

} // namespace

QString ScriviFileDemo(const QString& cartella, const QString& percorsoDatabase) {
    // Made absolute because the menu file stores the INI's path, and a relative one would depend
    // on the current directory of whoever reads it.
    const QString base = QFileInfo(cartella).absoluteFilePath();
    // mkpath also answers true for a folder that is already there.
    if (!QDir().mkpath(base))
        throw ErroreEsecuzione(NumeriErrore::AccessoPercorso, QStringLiteral("Impossibile creare la cartella ") + base,
                               QStringLiteral("ScriviFileDemo"));
    const QString ini = PercorsiSistema::Unisci(base, QStringLiteral("brenvo.ini"));
    const QString menu = PercorsiSistema::Unisci(base, QStringLiteral("menu.ini"));
    const auto tutti = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    ScriviTutto(ini, FileProgramma(), tutti);
    // The menu file has keys for passwords (PwdDbCorv, SqlPwd), blank here, so a newly created one
    // is readable by its owner alone.
    ScriviTutto(menu, FileMenu(ini, QFileInfo(percorsoDatabase).absoluteFilePath()),
                QFile::ReadOwner | QFile::WriteOwner);
    return menu;
}

} // namespace shell
