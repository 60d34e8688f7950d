/*
 * Runs the program's start-up, from the command line to the first window. AvvioProgramma reads the
 * switches, creates and connects the menu link, opens the company database, fills the globals,
 * starts the shared lookup component, registers with the menu and opens the requested window. The
 * order matters: menu parameters need a connected link, and the lookup component needs the
 * connection and the zoom factors. The stages pass their results through globali(), while the
 * connection manager and the lookup holder are kept alive by closures given to AggiungiRilascio. A
 * failure along the way shows a message chosen by stage, sets a failure status and starts the
 * closing sequence.
 */
#include "Avvio.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QVariantList>
#include <new>
#include <optional>

#include "ContestoProgramma.h"
#include "AiutiDecodifiche.h"
#include "AperturaFinestre.h"
#include "ApriDatabase.h"
#include "AreaLavoro.h"
#include "Chiusura.h"
#include "ContestoSuite.h"
#include "Dialoghi.h"
#include "ErroreCorrente.h"
#include "ErroreEsecuzione.h"
#include "GestConnessioni.h"
#include "Globali.h"
#include "OggettiShell.h"
#include "Ini.h"
#include "MenuClient.h"
#include "MenuClientFile.h"
#include "MenuComandi.h"
#include "ParametriDitta.h"
#include "ParametriMenu.h"
#include "PercorsiSistema.h"
#include "Schermo.h"
#include "UtilGenerali.h"
#include "FinestraRicerca.h"
#include "frmMsgCom.h"
#include "frmPrincipale.h"
#include "scCrvUtilPrg.h"

namespace shell {

namespace {

// The number given to a std::bad_alloc caught in AvvioProgramma, so that MessaggioRegione3 can
// recognise it among the other errors.
constexpr long ErroreMemoriaEsaurita = 7;
const QString CRLF = QStringLiteral("\r\n");
const QString SezZoom = QStringLiteral("Risoluzione Video");

// Empty until ImpostaFabbricaMenuClient is called; CreaMenuClient then falls back on
// MenuClientFile.
FabbricaMenuClient& fabbricaMenu() {
    static FabbricaMenuClient f;
    return f;
}

// The optional separates "never set" from "set to an empty list": an empty list means a start with
// no arguments and does not fall back on those of the process.
struct ArgomentiImpostati {
    std::optional<QStringList> argomenti;
};

std::optional<QStringList>& argomentiImpostati() {
    return StatoProgramma<ArgomentiImpostati>().argomenti;
}

// A list set by ImpostaRigaComando is returned whole, while the process's own list loses its first
// entry, the program's path. A list that is set must therefore not begin with that path.
QStringList Argomenti() {
    if (argomentiImpostati())
        return *argomentiImpostati();
    QStringList a = QCoreApplication::arguments();
    if (!a.isEmpty())
        a.removeFirst();
    return a;
}

MenuClient* CreaMenuClient() {
    if (fabbricaMenu())
        return fabbricaMenu()();
    // The application object owns the real link, so it outlives every window and the closing sequence.
    return new MenuClientFile(MenuClientFile::LancioDaArgomenti(Argomenti()), QCoreApplication::instance());
}

QString Ini(const QString& sezione, const QString& chiave, const QString& predefinito) {
    QString valore;
    LeggiIni(sezione, chiave, predefinito, valore);
    return valore;
}

// Dereferences ggMenuClient unchecked, so it may be called only once AvvioProgramma has stored the
// link.
QString ParametroMenu(const QString& nome) {
    return globali().ggMenuClient->LeggiParametro(nome, QString()).toString();
}

QString Personale(const QString& sezione, const QString& chiave, const QString& predefinito) {
    return LeggiParPers(sezione, chiave, predefinito).toString();
}

// Only "S" counts as yes, in either case and with blanks around it; an empty or any other text is
// no.
bool SiNo(const QString& valore) {
    return valore.trimmed().compare(QLatin1String("S"), Qt::CaseInsensitive) == 0;
}

// A version number as the menu writes it: "1.07" or "1,07"; the leading number only.
double NumeroVersione(const QString& testo) {
    // Each part of the pattern is optional, so it matches even a text with no number; the capture
    // is then empty and converts to 0. "1,07 b" gives 1.07, and "1.07.3" stops at the second point
    // and also gives 1.07.
    static const QRegularExpression numero(QStringLiteral("^\\s*([+-]?\\d*(\\.\\d*)?)"));
    QString t = testo;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    const auto m = numero.match(t);
    return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

// A zoom factor of its own key: -2 takes the general factor (or the base one when that too is -2); what is still
// -2, or 0, comes from the screen.
double FattoreZoom(const QString& chiave, double generale, double base) {
    double v = ggUtil().ValoreDouble(Ini(SezZoom, chiave, QStringLiteral("-2")));
    // With the key absent and a general factor of 1.25 the result is 1.25. With general -2 and
    // base 0, v becomes 0 and the next test takes the screen's factor. A 0 written under the key
    // itself skips the general factor and goes straight to the screen.
    if (v == -2)
        v = generale != -2 ? generale : base;
    if (v == -2 || v == 0)
        v = FattoreRisoluzione();
    return v;
}

} // namespace

// Cuts at the first blank only: "abc 1 2" gives "abc" and "1 2". Without a blank the rest is
// cleared, so nothing from an earlier value survives in it.
void DividiSwitchP(const QString& valore, QString& nome, QString& resto) {
    const qsizetype blank = valore.indexOf(QLatin1Char(' '));
    if (blank >= 0) {
        nome = valore.left(blank);
        resto = valore.mid(blank + 1);
    } else {
        nome = valore;
        resto.clear();
    }
}

// Must run before PreparaComponenteRicerca, which hands gdRisVidHelp to the lookup window.
// "PersBase" is read only when "Generale" is -2. A general factor of 0 stays 0 in its own global,
// while the three factors derived from it receive the screen's.
void CalcolaFattoriZoom() {
    auto& g = globali();
    g.gdRisVidGenerale = ggUtil().ValoreDouble(Ini(SezZoom, QStringLiteral("Generale"), QStringLiteral("0")));
    g.gdRisVidBase = g.gdRisVidGenerale == -2
                         ? ggUtil().ValoreDouble(Ini(SezZoom, QStringLiteral("PersBase"), QStringLiteral("0")))
                         : g.gdRisVidGenerale;
    g.gdRisVidStampa = FattoreZoom(QStringLiteral("StaVid"), g.gdRisVidGenerale, g.gdRisVidBase);
    g.gdRisVidHelp = FattoreZoom(QStringLiteral("Help"), g.gdRisVidGenerale, g.gdRisVidBase);
    g.gdRisVidMsgCom = FattoreZoom(QStringLiteral("MsgCom"), g.gdRisVidGenerale, g.gdRisVidBase);
}

namespace {

// The shared lookup component: its holder, its window's zoom factor, its start with the program-wide objects, and
// the cursor option "Help"/"HlpSpost" of its window.
void PreparaComponenteRicerca() {
    auto& g = globali();
    // Owned by its release, which the closing sequence runs.
    auto holder = std::make_shared<scCrvUtilPrg>();
    g.ggCrvUtilPrg = holder.get();
    // The closure holds its own share of the holder, which keeps the component alive after this
    // function returns. The global is cleared only if it still points to this holder, so a holder
    // stored there later is left alone.
    AggiungiRilascio([holder]() mutable {
        auto& gl = globali();
        if (gl.ggCrvUtilPrg == holder.get())
            gl.ggCrvUtilPrg = nullptr;
        holder.reset();
    });
    g.ggAiutoDecod = holder->ogCrvAiuto();
    try {
        if (::FinestraRicerca* ricerca = g.ggAiutoDecod->FinestraRicerca())
            ricerca->odRisVid = g.gdRisVidHelp;
    } catch (const ErroreEsecuzione&) {
        // The window's zoom is a nicety: start-up goes on without it.
    }
    // Locals of the base types, because two of them are read back after the call: the main window
    // is stored again only if it is still a frmPrincipale, whereas the context is stored even when
    // the cast gives null.
    QWidget* principale = g.ggFormPrincipale;
    MenuClient* menu = g.ggMenuClient;
    QObject* contesto = g.ggContesto;
    GestConnessioni* gestore = g.ggGestConn;
    g.ggAiutoDecod->InizializzaAiuti(principale, menu, contesto, gestore, g.gsConnPrimaria, g.ggDbDao, g.glColoreSfondo,
                                     g.glColoreErrore, g.gsDimIcone, g.gsFormatoData);
    if (auto* p = qobject_cast<frmPrincipale*>(principale))
        g.ggFormPrincipale = p;
    g.ggContesto = qobject_cast<ContestoSuite*>(contesto);
    ::FinestraRicerca* ricerca = g.ggAiutoDecod->FinestraRicerca();
    g.ggFormAiuto = ricerca;
    const QString sposta = Personale(QStringLiteral("Help"), QStringLiteral("HlpSpost"), QString());
    // A blank option leaves both cursor members of the window as they were; the lock is set only
    // together with a value.
    if (ricerca && !ggUtil().EVuoto(sposta)) {
        ricerca->obLockSpostaCurs = true;
        ricerca->oiSpostaCurs = ggUtil().ValoreInteger(sposta);
    }
}

// The registration with the menu: with a menu of version 1.07 or later "AddSeg" carries the program number and the
// previous answer, and its answer is kept.
void RegistraAlMenu(long plNumPrg) {
    auto& g = globali();
    const double versione = NumeroVersione(ParametroMenu(QStringLiteral("VersMenu")));
    // The text "1.07" and the literal convert to the same double, so version 1.07 itself passes. A
    // version text with no number counts as 0 and takes the older form.
    if (versione >= 1.07) {
        // The previous answer is the one "PrepProcCorr" gave in AvvioProgramma. In the older form
        // below nothing overwrites it.
        const QVariantList p{QVariant::fromValue(static_cast<qlonglong>(plNumPrg)), g.gsRispostaMenu};
        g.gsRispostaMenu =
            g.ggMenuClient->InviaComandoMenu(QStringLiteral("AddSeg"), QStringLiteral("Tutti"), p).toString();
    } else {
        g.ggMenuClient->InviaComandoMenu(QStringLiteral("AddSeg"), QStringLiteral("Tutti"),
                                         QVariant::fromValue(static_cast<qlonglong>(plNumPrg)));
    }
}

// Assigning default QSqlDatabase objects drops the global handles; Qt warns that a connection is
// still in use if it is removed while copies exist. The global pointer is cleared before the share
// is given up, so it does not outlast the manager.
void RilasciaConnessioni(std::shared_ptr<GestConnessioni>& gestore) {
    auto& g = globali();
    // The database objects go before their connections.
    g.ggDbDao = QSqlDatabase();
    g.ggDbComune = QSqlDatabase();
    if (g.ggGestConn == gestore.get())
        g.ggGestConn = nullptr;
    gestore.reset();
}

void MessaggioMenu(const QString& prima, const QString& seconda) {
    frmMsgCom::msgCom(prima + CRLF + seconda, QStringLiteral("&Ok"), QVariant(), QVariant(), QVariant(), 80, false, 600,
                      QVariant(), 1, QVariant(), false);
}

void MessaggioRegione3(const DatiErrore& e) {
    // The suite's number serves only for the text shown; the two known cases are recognised by the
    // number as raised.
    const long numero = ggUtil().NumeroErroreSuite(e.numero);
    if (e.numero == NumeriErroreMenu::MenuNonInEsecuzione)
        dialoghi().MsgBox(QStringLiteral("Il menu principale non è in esecuzione") + CRLF +
                              QStringLiteral("Questo programma non può essere eseguito autonomamente"),
                          Msg::Critico, TitoloApplicazione());
    else if (e.numero == ErroreMemoriaEsaurita)
        dialoghi().MsgBox(QStringLiteral("Memoria esaurita") + CRLF +
                              QStringLiteral("Chiudere qualche programma e riprovare"),
                          Msg::Critico, TitoloApplicazione());
    else
        dialoghi().MsgBox(QStringLiteral("Errore (") + QString::number(numero) + QStringLiteral("): ") + e.messaggio +
                              CRLF + QStringLiteral("Probabilmente il menù non è stato avviato correttamente"),
                          Msg::OkSolo, TitoloApplicazione());
}

// A start-up that cannot finish: the program closes and ends with a failure status.
void FallisceAvvio() {
    // The status is set first, so it is already in place when the closing sequence runs.
    ImpostaEsitoUscita(1);
    AvviaChiusura();
}

// The message of the error region the failure happened in.
void MostraErroreAvvio(int regione, const DatiErrore& e) {
    // Region 1 shows the error's own text only for a path access error and otherwise blames the
    // menu; region 2 has a single text. The error number therefore chooses the message only in
    // regions 1 and 3, and exhausted memory has its own text only in region 3.
    try {
        if (regione == 1 && e.numero == NumeriErrore::AccessoPercorso)
            MessaggioMenu(e.messaggio, QStringLiteral("Sistemare e rieseguire"));
        else if (regione == 1)
            MessaggioMenu(QStringLiteral("Il menu principale non è in esecuzione"),
                          QStringLiteral("Questo programma non può essere eseguito autonomamente"));
        else if (regione == 2)
            MessaggioMenu(QStringLiteral("Problemi col collegamento col menù"),
                          QStringLiteral("Forse questo programma non è stato lanciato correttamente"));
        else
            MessaggioRegione3(e);
    } catch (const ErroreEsecuzione&) {
        // A message that cannot be shown must not keep the program from closing.
    }
}

} // namespace

// Has to be called before AvvioProgramma, which creates the menu link once. An empty function
// brings back the real link.
void ImpostaFabbricaMenuClient(FabbricaMenuClient fabbrica) {
    fabbricaMenu() = std::move(fabbrica);
}

void ImpostaRigaComando(const QStringList& argomenti) {
    argomentiImpostati() = argomenti;
}

// Switches stay bare and everything else is quoted: the arguments /P and abc 12 become /P "abc
// 12".
QString ComponiRigaComando(const QStringList& argomenti) {
    static const QRegularExpression switch_(QStringLiteral("^/[A-Za-z]+$"));
    QStringList parti;
    for (const QString& a : argomenti)
        parti << (switch_.match(a).hasMatch() ? a : QLatin1Char('"') + a + QLatin1Char('"'));
    return parti.join(QLatin1Char(' '));
}

QString RigaComando() {
    return ComponiRigaComando(Argomenti());
}

// The first matching switch decides, even when no value follows it. The arguments up to the next
// switch are joined by one blank: /P, abc, 12, /M with name "P" gives "abc 12". Only a slash
// followed by letters alone is a switch, so /etc/brenvo.ini is a value. A missing switch and one
// without a value both answer an empty text.
QString ValoreSwitch(const QStringList& argomenti, const QString& nome) {
    static const QRegularExpression switch_(QStringLiteral("^/[A-Za-z]+$"));
    for (qsizetype i = 0; i < argomenti.size(); ++i) {
        if (!switch_.match(argomenti[i]).hasMatch() || argomenti[i].mid(1).compare(nome, Qt::CaseInsensitive) != 0)
            continue;
        QStringList valore;
        for (qsizetype j = i + 1; j < argomenti.size() && !switch_.match(argomenti[j]).hasMatch(); ++j)
            valore << argomenti[j];
        return valore.join(QLatin1Char(' ')).trimmed();
    }
    return QString();
}

QString SwitchComando(const QString& nome) {
    return ValoreSwitch(Argomenti(), nome);
}

void AvvioProgramma(long plNumPrg) {
    auto& g = globali();
    g.gsDimIcone = QStringLiteral("p");
    g.gsMotivoNoChiusura.clear();
    // The switches come from the argument list itself: a value holding a double quote (a path) stays whole.
    g.gsSwitchM = SwitchComando(QStringLiteral("M"));
    DividiSwitchP(SwitchComando(QStringLiteral("P")), g.gsNomePrg, g.gsParamPrg);
    CaricaPrincipale();

    // Tells the handlers below which stage failed: 1 is creating and connecting the link, 2
    // reading the launch parameters, 3 everything after. It must be raised before the first call
    // of each stage, or a failure there gets the previous stage's message.
    int regione = 1;
    try {
        // oggettiShell() owns the command object; the two globals set next only borrow from it.
        oggettiShell().comandiMenu = std::make_unique<scMenuComandiClie>(CreaMenuClient());
        g.ggComandiMenu = oggettiShell().comandiMenu.get();
        g.ggMenuClient = g.ggComandiMenu->ogMenuClient();
        if (!g.ggMenuClient)
            throw ErroreEsecuzione(NumeriErroreMenu::MenuNonInEsecuzione,
                                   QStringLiteral("Il menu principale non è in esecuzione"), QStringLiteral("Avvio"));
        g.ggMenuClient->Connetti(g.gsSwitchM, g.gsNomePrg, g.gsParamPrg);
        g.gsRispostaMenu =
            g.ggMenuClient->InviaComandoMenu(QStringLiteral("PrepProcCorr"), QStringLiteral("Tutti")).toString();

        regione = 2;
        // Switch "H" comes from the launch parameters held by the menu link, not from this
        // program's own arguments.
        g.gsFileHelp = ggUtil().ParametroRiga(g.ggMenuClient->ParametriLancio().osParam, QStringLiteral("H")).trimmed();

        regione = 3;
        // When this is blank, ApriDatabase searches for "brenvo.ini" itself; when filled, that
        // search is skipped.
        g.gsIniTerminale = g.ggMenuClient->FileIniProgramma();
        MostraVersione(true, true);
        // Both must be set before ApriDatabase, which opens the database from these globals and
        // refuses to go on when both are blank.
        g.gsNomeDb = ParametroMenu(QStringLiteral("NomeDBCorv"));
        g.gsConnectDb = ParametroMenu(QStringLiteral("ConnectDBCorv"));

        // Owned by its release, which the closing sequence runs.
        auto gestore = std::make_shared<GestConnessioni>();
        g.ggGestConn = gestore.get();
        // Registered before the open, so the manager has its release even when the open fails.
        AggiungiRilascio([gestore]() mutable { RilasciaConnessioni(gestore); });
        if (ApriDatabase(QStringLiteral("brenvo.ini"), *gestore, g.gsConnPrimaria,
                         PercorsiSistema::FileInstallazione()) != 0) {
            // ApriDatabase has already reported its failure, so no message is added here.
            FallisceAvvio();
            return;
        }
        // An answer of 0 does not mean the database is open: the name is blank when the user gave
        // up and "Err: " plus a number when the open failed.
        if (ggUtil().EVuoto(g.gsConnPrimaria) ||
            g.gsConnPrimaria.left(4).compare(QLatin1String("Err:"), Qt::CaseInsensitive) == 0) {
            FallisceAvvio();
            return;
        }
        AreaLavoro::Imposta(0, *gestore, g.gsConnPrimaria);

        InizializzaProgramma();
        CalcolaFattoriZoom();
        PreparaComponenteRicerca();

        const QString primaFinestra = SwitchComando(QStringLiteral("F"));
        RegistraAlMenu(plNumPrg);
        g.gsBeepCome = Ini(QStringLiteral("Parametri Generali"), QStringLiteral("BeepCome"), QString());
        g.gbLisSpostaCurs = SiNo(Ini(QStringLiteral("Config"), QStringLiteral("LisSpostaCurs"), QStringLiteral("N")));
        g.gbLisClickNoSel = SiNo(Ini(QStringLiteral("Config"), QStringLiteral("LisClickNoSel"), QStringLiteral("N")));
        g.gsDataMinima = Personale(QStringLiteral("Tutti"), QStringLiteral("DataMinima"), QStringLiteral("01/01/1900"));

        // The rest of switch "P" becomes the window's key, and the launcher's key and parameters
        // come from the menu link. Without a switch "F" the name is empty, which ApriFormRichiesta
        // treats as an unknown window.
        const ParametriLancioMenu lancio = g.ggMenuClient->ParametriLancio();
        ApriFormRichiesta(primaFinestra, -1, g.gsParamPrg, lancio.osChiLancia, lancio.osKeySecLancia,
                          lancio.osParamLancia);
    } catch (const std::bad_alloc&) {
        MostraErroreAvvio(regione, DatiErrore{ErroreMemoriaEsaurita, QStringLiteral("Memoria esaurita"), QString()});
        FallisceAvvio();
    } catch (...) {
        MostraErroreAvvio(regione, ErroreCorrente());
        FallisceAvvio();
    }
}

// Needs a connected menu link, because ParametroMenu reads from it. It sets the table names, type
// and description that make this program work on quotes.
void InizializzaProgramma() {
    auto& g = globali();
    LeggiParametriDitta();

    g.gsTabTesta = QStringLiteral("QuotixTest");
    g.gsTabDett = QStringLiteral("QuotixDett");
    g.gsTabLiv = QStringLiteral("QuotixLiv");
    g.gsTabSpese = QStringLiteral("QuotixSpese");
    g.gsTabDettApp = QStringLiteral("QuotixDettApp");
    g.gsTabLivApp = QStringLiteral("QuotixLivApp");
    g.gsTabNumer = QStringLiteral("NumerPrev");
    g.gsTipoDoc = QStringLiteral("P");
    g.gsDescDoc = QStringLiteral("Il Preventivo");

    g.giRicCodBar = ConvertiIntero(ParametroMenu(QStringLiteral("Mag.KeyRicDDT")), QStringLiteral("Mag.KeyRicDDT"));
    g.gsGesArtFor = ParametroMenu(QStringLiteral("Mag.GesArtFor"));
    g.gsGesTaglie = ParametroMenu(QStringLiteral("Mag.GesTaglie"));
    const QString prev = QStringLiteral("Preventivi");
    g.gsPartitaEnse = Personale(prev, QStringLiteral("PartitaEnse"), QString());
    g.gsDescPersTest1 = Personale(prev, QStringLiteral("DescPersTest1"), QString());
    g.gsDescPersTest2 = Personale(prev, QStringLiteral("DescPersTest2"), QString());
    g.gsDescPersTest3 = Personale(prev, QStringLiteral("DescPersTest3"), QString());
    g.gsDescPersDet1 = Personale(prev, QStringLiteral("DescPersDet1"), QString());
    g.gsDescPersDet2 = Personale(prev, QStringLiteral("DescPersDet2"), QString());
    g.gsDescPersDet3 = Personale(prev, QStringLiteral("DescPersDet3"), QString());
    g.gsDescPersDet4 = Personale(prev, QStringLiteral("DescPersDet4"), QString());
    g.gsScoZona = Personale(prev, QStringLiteral("ScoZona"), QString());
    // Blanks are not trimmed here, unlike in SiNo: "s" is yes, but "S" with a blank beside it is
    // no.
    g.gbArrUnitIntermedio =
        Personale(QStringLiteral("Tutti"), QStringLiteral("ArrUnitIntermedio"), QStringLiteral("N")).toUpper() == "S";
    g.gsSezLettFile = Ini(QStringLiteral("NomiParagLettFile"), prev, QStringLiteral("LettArtDafile"));
    g.gsLogin = ParametroMenu(QStringLiteral("Login"));
}

void Main() {
    AvvioProgramma(NumeroProgramma);
}

} // namespace shell
