/*
 * Loads the company's settings from the menu, the personal parameters, the INI file and the Monete
 * table into globali(), and offers a few small readers of the same sources. LeggiParametriDitta is
 * the centre: it needs the menu client, the connection manager and the primary connection in
 * place, and it fills values in an order where later ones build on earlier ones. Actions
 * registered with AggiungiDopoParametriDitta run at its end, when all of that is set. A missing
 * menu or connection is raised as an ErroreEsecuzione, which leaves the values read so far in
 * place.
 */
#include "ParametriDitta.h"

#include <QLabel>
#include <QList>
#include <QRegularExpression>
#include <cmath>
#include <limits>

#include "ContestoProgramma.h"
#include "ApriDatabase.h"
#include "ContestoSuite.h"
#include "ErroreEsecuzione.h"
#include "GestConnessioni.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "OggettiShell.h"
#include "Ini.h"
#include "MenuClient.h"
#include "ParametriMenu.h"
#include "UtilGenerali.h"
#include "frmConn.h"

namespace shell {

namespace {

const QString Origine = QStringLiteral("LeggiParametriDitta");

// StatoProgramma is selected by type, so the list is wrapped in a type of its own.
struct DopoLettura {
    QList<std::function<void()>> elenco;
};

QList<std::function<void()>>& dopoLettura() {
    return StatoProgramma<DopoLettura>().elenco;
}

// Turns a missing menu into an error here, so the readers below can use the reference without a
// check.
MenuClient& Menu() {
    MenuClient* menu = globali().ggMenuClient;
    if (!menu)
        throw ErroreEsecuzione(NumeriErroreMenu::MenuNonInEsecuzione,
                               QStringLiteral("Il collegamento con il menu non è disponibile"), Origine);
    return *menu;
}

QString Parametro(const QString& nome) {
    return Menu().LeggiParametro(nome, QString()).toString();
}

QString ParametroODefault(const QString& nome, const QString& predefinito) {
    const QString v = Parametro(nome);
    return ggUtil().EVuoto(v) ? predefinito : v;
}

QString Personale(const QString& chiave, const QString& predefinito) {
    return LeggiParPers(QStringLiteral("Tutti"), chiave, predefinito).toString();
}

// Marked noreturn because callers go straight on to use the value whose check has just failed.
[[noreturn]] void TipoErrato(const QString& nome) {
    throw ErroreEsecuzione(NumeriErrore::TipoNonCorrispondente, QStringLiteral("Tipo non corrispondente: ") + nome,
                           Origine);
}

// A 32-bit colour number from a text: a number, or hexadecimal after "&H"; anything else raises 13.
long ColoreDaTesto(const QString& testo, const QString& nome) {
    const QString t = testo.trimmed();
    if (t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
        bool ok = false;
        // Parsed in 64 bits because colours such as &H80000005 exceed a signed 32-bit number. The
        // cast through quint32 to qint32 keeps the bits: 2147483653 becomes -2147483643.
        const qint64 v = t.mid(2).toLongLong(&ok, 16);
        if (!ok || v > 0xFFFFFFFFLL)
            TipoErrato(nome);
        return static_cast<long>(static_cast<qint32>(static_cast<quint32>(v)));
    }
    const std::optional<double> n = UtilGenerali::LeggiNumero(t);
    if (!n)
        TipoErrato(nome);
    return ggUtil().ValoreLong(*n);
}

// The leading number of a text, as a number reader that stops at the first character it cannot take; 0 when none.
double ValoreIniziale(const QString& testo) {
    // Anchored at the start and without a decimal comma: "12abc" gives 12, "1,5" gives 1 and "abc"
    // gives 0.
    static const QRegularExpression numero(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+))"));
    const auto m = numero.match(testo);
    return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

// `cifra` is what separates the two kinds of mask made below: "#" for the fields ending in Ins,
// blank for the others.
QString Maschera(int decimali, const QString& cifra) {
    return ggUtil().MascheraNumero(0, decimali, cifra, true, QStringLiteral("#,###"), 0, QString(),
                                   QStringLiteral("^"));
}

} // namespace

// Actions run in the order they were added, at each reading of the settings, and are not removed
// afterwards: one added twice runs twice. Whatever an action captures must live as long as the
// list.
void AggiungiDopoParametriDitta(std::function<void()> azione) {
    dopoLettura().append(std::move(azione));
}

QString StatoFinestraDaLista(const QString& psLista, const QString& psTerminale) {
    // "tutti" counts for everyone only when it stands alone, with or without a trailing comma. In
    // "tutti,PC1" it is an ordinary entry, so only whole names match there. A blank terminal name
    // matches no entry.
    QString lista = psLista.trimmed();
    if (lista.compare(QLatin1String("tutti"), Qt::CaseInsensitive) == 0 ||
        lista.compare(QLatin1String("tutti,"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("2");
    // Whole entries only: a terminal named "PC1" is not the terminal "PC10".
    if (!psTerminale.trimmed().isEmpty() && ggUtil().ValoreInLista(psTerminale.trimmed(), lista, QStringLiteral(",")))
        return QStringLiteral("2");
    return QString();
}

void LeggiParametriDitta() {
    auto& g = globali();
    MenuClient& menu = Menu();

    g.gdDataLavoro = menu.DataLavoro();
    g.gsDescDitta = Parametro(QStringLiteral("DescCorv"));
    g.giNumDecQta = ConvertiIntero(Parametro(QStringLiteral("Mag.NumDecQta")), QStringLiteral("Mag.NumDecQta"));
    g.gsMascQta = Maschera(g.giNumDecQta, QString());

    // The currency codes come before the LeggiMoneta calls, which look them up, and before the
    // comparison that picks the company's currency.
    g.gsMonetaDitta = ParametroODefault(QStringLiteral("Ditta.Moneta"), QStringLiteral("Euro"));
    g.gsCodLira = ParametroODefault(QStringLiteral("Ditta.CodLira"), QStringLiteral("L."));
    g.gsCodEuro = ParametroODefault(QStringLiteral("Ditta.CodEuro"), QStringLiteral("Euro"));
    g.gsOperCambio = ParametroODefault(QStringLiteral("Ditta.OperCambio"), QStringLiteral("/"));
    g.gsCambioLiraEuro = ParametroODefault(QStringLiteral("Ditta.CambioLiraEuro"), QStringLiteral("1936,27"));

    // Receivers for results not needed here: the exchange operator in use stays the one from the
    // menu parameter, not the one in Monete.
    int decGest = 0;
    QString operatore;
    QString cee;
    LeggiMoneta(g.gsCodLira, decGest, g.giNumDecLire, operatore, cee);
    g.gsMascLireIns = Maschera(g.giNumDecLire, QStringLiteral("#"));
    g.gsMascLire = Maschera(g.giNumDecLire, QString());
    LeggiMoneta(g.gsCodEuro, decGest, g.giNumDecEuro, operatore, cee);
    g.gsMascEuroIns = Maschera(g.giNumDecEuro, QStringLiteral("#"));
    g.gsMascEuro = Maschera(g.giNumDecEuro, QString());

    // Any company currency that is not the Lira takes the Euro's decimals and mask, a third
    // currency included.
    const bool inLire = g.gsMonetaDitta.compare(g.gsCodLira, Qt::CaseInsensitive) == 0;
    g.giNumDecMonDitta = inLire ? g.giNumDecLire : g.giNumDecEuro;
    g.gsMascMonDittaIns = inLire ? g.gsMascLireIns : g.gsMascEuroIns;

    g.giNumDecQtaBis = ConvertiIntero(Parametro(QStringLiteral("Mag.NumDecQta")), QStringLiteral("Mag.NumDecQta"));

    g.glColoreErrore = 255;
    // Set before the focus colours because a blank ColBacklostFocus falls back to it.
    g.glColoreSfondo = static_cast<long>(0x80000005L);
    g.glColoreTesto = static_cast<long>(0x80000008L);
    g.glColoreGrigio = static_cast<long>(0x80000011L);
    const QString focus = Parametro(QStringLiteral("ColBackGotFocus"));
    g.glColoreFocus = focus.isEmpty() ? 0xFFFF80L : ColoreDaTesto(focus, QStringLiteral("ColBackGotFocus"));
    const QString noFocus = Parametro(QStringLiteral("ColBacklostFocus"));
    g.glColoreNoFocus =
        noFocus.isEmpty() ? g.glColoreSfondo : ColoreDaTesto(noFocus, QStringLiteral("ColBacklostFocus"));
    // Read leniently, unlike the two colours above: a text that does not start with a number gives
    // 0 instead of a type error.
    g.glColoreForm = std::lround(ValoreIniziale(Personale(QStringLiteral("ColBackForm"), QStringLiteral("0"))));

    g.gsStatoFinestra =
        StatoFinestraDaLista(Personale(QStringLiteral("Massimizzato"), QString()), menu.NomeTerminale());

    g.gsArrotIvaEuro = Personale(QStringLiteral("ArrotIvaEuro"), QStringLiteral("A"));
    g.gsTastierinoVirgola = Personale(QStringLiteral("TastierinoVirgola"), QString());
    g.gsDecodHelpAbil = Personale(QStringLiteral("DecodHelpAbil"), QStringLiteral("N"));
    // Only "S", in either case, turns this on.
    g.gbDecodHelpPersKey =
        Personale(QStringLiteral("DecodHelpPersKey"), QStringLiteral("N")).compare("S", Qt::CaseInsensitive) == 0;

    if (!g.ggGestConn)
        throw ErroreEsecuzione(NumeriErrore::OggettoNonTrovato, QStringLiteral("Connessione inesistente"), Origine);
    g.ggDbDao = ApriDatabaseDao(*g.ggGestConn, g.gsConnPrimaria);

    QString formato;
    LeggiIni(QStringLiteral("Configurazioni"), QStringLiteral("FormatData"), QStringLiteral("dd/mm/yyyy"), formato);
    g.gsFormatoData = formato;

    // Made once: a later reading keeps the same context and just sets its mode and menu client
    // again. The owner is oggettiShell(); the global is a plain pointer, so whoever releases the
    // context must clear it too, or this test would keep a dead object.
    if (!g.ggContesto) {
        oggettiShell().contesto = std::make_unique<ContestoSuite>();
        g.ggContesto = oggettiShell().contesto.get();
    }
    g.ggContesto->ImpostaModoContesto(true);
    g.ggContesto->ImpostaMenuClient(g.ggMenuClient);

    ImpostaTabelleBarCode();
    g.gbChiusuraDaMenu = false;

    ggUtil().ImpostaColoreErrore(g.glColoreErrore);
    // Last, so the actions find every setting in place. An action must not register another one,
    // since that would change the list under this loop.
    for (const auto& azione : dopoLettura())
        azione();
}

// The decimals come back twice, as the result and in piDec. A missing connection manager raises
// before any output is written.
long LeggiMoneta(const QString& psCodice, int& piDecGest, int& piDec, QString& psOperatore, QString& psCee) {
    auto& g = globali();
    if (!g.ggGestConn)
        throw ErroreEsecuzione(NumeriErrore::OggettoNonTrovato, QStringLiteral("Connessione inesistente"),
                               QStringLiteral("LeggiMoneta"));
    GestRecordset rs;
    const QString sql =
        QStringLiteral("Select * from Monete where moneta = ") + ggUtil().LetteraleSql(psCodice, TipoLetterale::Testo);
    const QString h = rs.ApriRecordset(*g.ggGestConn, g.gsConnPrimaria, QString(), sql, false, 4);
    // These stand when the code is not in Monete: 2 decimals of both kinds, operator "/" and Cee
    // "N".
    int decimali = 2;
    int gestione = 2;
    if (rs.RecordsetVuoto(h)) {
        psOperatore = QStringLiteral("/");
        psCee = QStringLiteral("N");
    } else {
        decimali = rs.ValoreCampo(h, QStringLiteral("NumDec"), TipoValore::Lungo).toInt();
        gestione = rs.ValoreCampo(h, QStringLiteral("NumDecGest"), TipoValore::Lungo).toInt();
        psOperatore = rs.ValoreCampo(h, QStringLiteral("Operatore"), TipoValore::Testo).toString();
        psCee = rs.ValoreCampo(h, QStringLiteral("Cee"), TipoValore::Testo).toString();
    }
    // The fields have been copied into locals and outputs by now, so nothing depends on the
    // recordset once its handle is closed.
    rs.ChiudiRecordset(h);
    piDec = decimali;
    piDecGest = gestione;
    return decimali;
}

// Needs the menu link: the version and its date are menu parameters, and without a menu reading
// them raises an error after the window has been loaded.
void MostraVersione(bool pbCarica, bool pbImgAccess) {
    frmConn* f = frmConn::Carica();
    f->labTitolo->setVisible(true);
    f->labVersione->setText(QStringLiteral("Versione ") + Parametro(QStringLiteral("Versione")));
    f->labVersione->setVisible(true);
    f->LabDataVer->setText(QStringLiteral("del ") + Parametro(QStringLiteral("DataVersione")));
    f->LabDataVer->setVisible(true);
    f->imgLogo->setVisible(true);
    f->imgAccess->setVisible(pbImgAccess);
}

QVariant PiattaformaOS() {
    return Parametro(QStringLiteral("OSPlatform"));
}

bool ScontoPagInRighe(const QString& psCodPag, const QString& psSezione, const QVariant&) {
    // The list belongs to the section passed in, so each section can have its own payments. A
    // blank list or a blank code answers false; the code is trimmed before the search, so " 02 "
    // is found in "01,02".
    const QString lista = LeggiParPers(psSezione, QStringLiteral("ScontoPagInDet"), QString()).toString();
    if (ggUtil().EVuoto(lista) || ggUtil().EVuoto(psCodPag))
        return false;
    // Whole entries only: the payment "01" is not in the list "101,02".
    return ggUtil().ValoreInLista(psCodPag.trimmed(), lista, QStringLiteral(","));
}

} // namespace shell
