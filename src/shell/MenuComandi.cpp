/*
 * Receives the menu's commands, turns them into actions on the program's windows, and sends
 * requests and errors back to the menu. The menu client's signal enters through scMenuComandiClie,
 * which records the command and passes it to EseguiComandoPrg; unless the user refuses a close
 * there, EseguiComandoMenu carries it out. Answers travel back through the pvRitComando reference,
 * so the whole path runs before the signal returns. Shared state sits in globali() and the window
 * register finestre(), where windows are found by name. Most of the routines that talk to the menu
 * take its client from globali() and must cope with its being null.
 */
#include "MenuComandi.h"

#include <QApplication>
#include <QLocale>
#include <QWidget>
#include <cmath>
#include <optional>

#include "AperturaFinestre.h"
#include "Chiusura.h"
#include "Dialoghi.h"
#include "ErroreCorrente.h"
#include "ErroreEsecuzione.h"
#include "FinestraRicerca.h"
#include "Globali.h"
#include "InterfacceFinestre.h"
#include "MenuClient.h"
#include "RegistroFinestre.h"
#include "UtilGenerali.h"
#include "frmMsgCom.h"

namespace shell {

namespace {

bool Uguale(const QString& a, const char* b) {
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// Never blank: a blank answer to "fine" is what the menu gets when no window is left open.
QString MotivoRifiuto() {
    const QString& motivo = globali().gsMotivoNoChiusura;
    return motivo.isEmpty() ? QStringLiteral("No Chiudi") : motivo;
}

// Answers nullptr for a window that is not loaded. Callers may pass that straight to dynamic_cast,
// which yields nullptr again.
QWidget* Caricata(const char* nome) {
    const int posizione = finestre().IndiceForm(QString::fromLatin1(nome));
    return posizione >= 0 ? finestre().Finestra(posizione) : nullptr;
}

// The child window open over the header window, nullptr when none.
QWidget* FigliaDellaTestata() {
    auto* testata = dynamic_cast<FinestraTestata*>(Caricata("frmPrvTest"));
    if (!testata || testata->oiInDett() == FiglioTestata::Nessuno)
        return nullptr;
    // Any child state other than Nessuno and Righe is taken to mean the expenses window.
    if (testata->oiInDett() != FiglioTestata::Righe)
        return Caricata("frmSpeseDoc");
    QWidget* righe = Caricata("frmPrvDett");
    const auto* conLivelli = dynamic_cast<FinestraLivelliAperti*>(righe);
    // The rows window can have a further window open over it: level 1 or 2 selects that one. With
    // -1 (not loaded, or without the interface) or any other level the rows window itself is the
    // answer, and it may be nullptr.
    const int livello = conLivelli ? conLivelli->oiInDeLiv() : -1;
    if (livello == 1)
        return Caricata("frmPrvDeLiv");
    if (livello == 2)
        return Caricata("frmGestLivelli");
    return righe;
}

// An index past the end gives an invalid QVariant and so a blank text, which keeps short reports
// usable in the messages.
QString ElementoTesto(const QVariantList& elementi, int i) {
    return elementi.value(i).toString();
}

// An element of the menu's report as a number; nullopt when it is missing or not a number, which the reports
// take as a failure (a report that cannot be read never says the invoices went).
std::optional<double> ElementoNumero(const QVariantList& elementi, int i) {
    if (i >= elementi.size())
        return std::nullopt;
    const QVariant& v = elementi[i];
    // Numeric types are taken directly; everything else, other integer types included, goes
    // through its text.
    if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Double)
        return v.toDouble();
    const QString testo = v.toString().trimmed();
    bool ok = false;
    // The plain notation with a decimal point is tried first, the Italian one only if that fails:
    // "1.5" reads 1.5, while "1.234,5" fails the first attempt and reads 1234.5.
    double numero = testo.toDouble(&ok);
    if (!ok)
        numero = QLocale(QLocale::Italian).toDouble(testo, &ok);
    return ok ? std::optional<double>(numero) : std::nullopt;
}

// The report is positional: element 2 is the outcome (0 for success), 3 the error text and 6 the
// number sent. A parameter that is not a list becomes an empty one and ends in the error message.
void FEInvio(const QVariant& pvParam) {
    const QVariantList e = pvParam.toList();
    const std::optional<double> esito = ElementoNumero(e, 2);
    const std::optional<double> inviate = ElementoNumero(e, 6);
    QString messaggio;
    if (esito && *esito == 0 && inviate) {
        QString extra;
        if (!ggUtil().EVuoto(e.value(3)))
            extra = QStringLiteral("\r\nFatture non inviate per errori") + ElementoTesto(e, 3);
        // Rounding comes before the integer cast, which would otherwise cut 2.9999 down to 2.
        messaggio = QStringLiteral("Inviate ") +
                    QLocale(QLocale::Italian).toString(static_cast<qlonglong>(std::round(*inviate))).trimmed() +
                    QStringLiteral(" fatture") + extra;
    } else {
        messaggio = QStringLiteral("Errore nell'invio delle fatture\r\nErr: ") + ElementoTesto(e, 2) +
                    QStringLiteral(" - ") + ElementoTesto(e, 3);
    }
    frmMsgCom::msgCom(messaggio);
}

// Element 3 has two roles: the number of waiting invoices when element 2 is 0, the error text
// otherwise. A successful report with nothing waiting shows no message.
void FEAttesa(const QVariant& pvParam) {
    const QVariantList e = pvParam.toList();
    const std::optional<double> esito = ElementoNumero(e, 2);
    const std::optional<double> inAttesa = ElementoNumero(e, 3);
    if (esito && *esito == 0 && inAttesa) {
        if (*inAttesa > 0)
            frmMsgCom::msgCom(QStringLiteral("Ci sono ") + ElementoTesto(e, 3) + QStringLiteral(" fatture in attesa"));
        return;
    }
    frmMsgCom::msgCom(QStringLiteral("Errore nella richiesta di fatture in attesa\r\nErr: ") + ElementoTesto(e, 2) +
                      QStringLiteral(" - ") + ElementoTesto(e, 3));
}

// A loaded window named by the parameter is brought up with blank launch data. Without a name, or
// when that window is not loaded, the visible lookup is told to refresh and the active window is
// activated again. The opening stands outside the try, so its errors do reach the caller.
void RitornoA(const QVariant& pvParam) {
    const QString nome = pvParam.toString().trimmed();
    if (!nome.isEmpty() && finestre().FormCaricata(nome)) {
        ApriFormRichiesta(nome, 0, QString(), QString(), QString(), QString());
        return;
    }
    try {
        QWidget* aiuto = globali().ggFormAiuto;
        if (aiuto && aiuto->isVisible()) {
            // The shared lookup window is the lookup component's own, which knows nothing of the shell.
            if (auto* ricerca = qobject_cast<::FinestraRicerca*>(aiuto))
                ricerca->ButtonComando(QStringLiteral("Aggiorna"));
            else if (auto* comandi = dynamic_cast<FinestraComandi*>(aiuto))
                comandi->ButtonComando(QStringLiteral("Aggiorna"));
        }
        if (QWidget* attiva = QApplication::activeWindow())
            attiva->activateWindow();
    } catch (const ErroreEsecuzione&) {
        // The menu's "Aggiorna" is a courtesy to the open lookup: it never fails the menu's command.
    }
}

// Without a menu the result is a default set of parameters, so callers need no check of their own.
ParametriLancioMenu ParametriDelMenu() {
    MenuClient* menu = globali().ggMenuClient;
    return menu ? menu->ParametriLancio() : ParametriLancioMenu();
}

} // namespace

// Goes through the setter, so that the signal is connected as well as the pointer stored.
scMenuComandiClie::scMenuComandiClie(MenuClient* pgMenuClient, QObject* parent) : QObject(parent) {
    ogMenuClient(pgMenuClient);
}

// Cuts the connection while the members still exist; QObject's own destructor would do so only
// after they are gone.
scMenuComandiClie::~scMenuComandiClie() {
    QObject::disconnect(m_connessione);
}

// The old connection goes first: setting the same client twice would otherwise run each command
// twice. The client is kept as a plain pointer, so its owner must set another one, or nullptr,
// here before destroying it.
void scMenuComandiClie::ogMenuClient(MenuClient* pgMenuClient) {
    QObject::disconnect(m_connessione);
    m_menuClient = pgMenuClient;
    // The connection has to be direct because the slot writes its answer into the emitter's
    // variable, which must be filled when the emit returns.
    if (m_menuClient)
        m_connessione = connect(m_menuClient, &MenuClient::EseguiComando, this,
                                &scMenuComandiClie::mgMenuClient_EseguiComando, Qt::DirectConnection);
}

void scMenuComandiClie::mgMenuClient_EseguiComando(const QString& psIdMenu, const QString& psKeySec,
                                                   const QString& psCom, const QVariant& pvParam,
                                                   QVariant& pvRitComando) {
    // Recorded before the dispatch, so the command can already be inspected while it runs.
    m_ultCom = psCom;
    m_ultParamVar = pvParam;
    // For a list the text kept is its second element: ("a", "b") gives "b", and a list of one
    // gives a blank. The whole parameter stays available in m_ultParamVar.
    m_ultParam = pvParam.typeId() == QMetaType::QVariantList || pvParam.typeId() == QMetaType::QStringList
                     ? pvParam.toList().value(1).toString()
                     : pvParam.toString();
    EseguiComandoPrg(psIdMenu, psKeySec, psCom, pvParam, pvRitComando);
}

void EseguiComandoPrg(const QString& psIdMenu, const QString& psKeySec, const QString& psCom, QVariant pvParam,
                      QVariant& pvRitComando) {
    if (Uguale(psCom, "fine")) {
        auto* testata = dynamic_cast<FinestraTestata*>(Caricata("frmPrvTest"));
        // The question depends on the header window's state alone; if the child window cannot be
        // found it is asked all the same.
        if (testata && testata->oiInDett() != FiglioTestata::Nessuno) {
            if (QWidget* figlia = FigliaDellaTestata()) {
                figlia->show();
                figlia->raise();
                figlia->activateWindow();
            }
            const int risposta = frmMsgCom::msgCom(QStringLiteral("Richiesta di chiusura del programma"),
                                                   QStringLiteral("Conferma"), QStringLiteral("Annulla"));
            // Only answer 1 lets the closing go on. Any other returns here, before the dispatcher
            // has touched a window or the closing flag.
            if (risposta != 1) {
                pvRitComando = MotivoRifiuto();
                return;
            }
        }
    }
    EseguiComandoMenu(psIdMenu, psKeySec, psCom, pvParam, pvRitComando);
}

void EseguiComandoMenu(const QString&, const QString& psKeySec, const QString& psCom, QVariant pvParam,
                       QVariant& pvRitComando) {
    auto& g = globali();
    // Clears what the caller left in the variable, so words that set no answer of their own reply
    // with a blank.
    pvRitComando = QString();
    if (Uguale(psCom, "fine")) {
        // The flag is up only while the windows are being closed. Success is then judged by the
        // register: a single window still loaded turns the answer into a refusal.
        g.gbChiusuraDaMenu = true;
        ChiudiMascheraPrg();
        g.gbChiusuraDaMenu = false;
        if (finestre().Conta() > 0)
            pvRitComando = MotivoRifiuto();
    } else if (Uguale(psCom, "esiste")) {
        pvRitComando = -1;
    } else if (Uguale(psCom, "ritornoa")) {
        RitornoA(pvParam);
    } else if (Uguale(psCom, "attiva")) {
        // The client prepares the launch parameters for this key first; ParametriDelMenu below
        // reads them, and the window name is their "F" entry.
        if (g.ggMenuClient)
            g.ggMenuClient->PreparaParametriLancio(psKeySec);
        const ParametriLancioMenu p = ParametriDelMenu();
        const QString nome = ggUtil().ParametroRiga(p.osParam, QStringLiteral("F")).trimmed();
        ApriFormRichiesta(nome, -1, psKeySec, p.osChiLancia, p.osKeySecLancia, p.osParamLancia);
    } else if (Uguale(psCom, "preppassaa")) {
        // Only windows that implement FinestraPassaA take part; the cast skips the others.
        for (QWidget* f : finestre().Finestre()) {
            try {
                if (auto* passa = dynamic_cast<FinestraPassaA*>(f))
                    passa->PassaA();
            } catch (const ErroreEsecuzione&) {
                // One window failing to step aside must not keep the others from doing so.
            }
        }
    } else if (Uguale(psCom, "passaa")) {
        // Unlike "attiva", the window name is the command's own parameter, and the launch
        // parameters are read as the client holds them, with no preparation.
        const ParametriLancioMenu p = ParametriDelMenu();
        ApriFormRichiesta(pvParam.toString(), 0, psKeySec, p.osChiLancia, p.osKeySecLancia, p.osParamLancia);
    } else if (Uguale(psCom, "keyprgprim")) {
        pvRitComando = g.gsKeyPrgPrim;
    } else if (Uguale(psCom, "keyprgsec")) {
        pvRitComando = g.gsKeyPrgSec;
    } else if (Uguale(psCom, "paramprgclie")) {
        pvRitComando = QStringLiteral("$Default$");
    } else if (Uguale(psCom, "comandoprgclie")) {
        pvRitComando = QString();
    } else if (Uguale(psCom, "FEInvio")) {
        FEInvio(pvParam);
    } else if (Uguale(psCom, "FEAttesa")) {
        FEAttesa(pvParam);
    }
}

void ErroreAlMenu(const QVariant& pvDescrizione, const QVariant& pvNumero, const QString& psPrima,
                  const QString& psDopo) {
    // Taken at the start, before the calls below. Only an invalid QVariant counts as missing: a
    // blank text passed in stays blank. A missing description becomes the current error's message;
    // a missing number is converted by NumeroErroreSuite, while one passed in is shown unchanged.
    // Number 13 with description "x" gives "Errore(13): x" between the two outer texts.
    const DatiErrore corrente = ErroreCorrente();
    const QString descrizione = pvDescrizione.isValid() ? pvDescrizione.toString() : corrente.messaggio;
    const QString numero =
        pvNumero.isValid() ? pvNumero.toString() : QString::number(ggUtil().NumeroErroreSuite(corrente.numero));
    const QString messaggio =
        psPrima + QStringLiteral("Errore(") + numero + QStringLiteral("): ") + descrizione + psDopo;
    // Called from error paths: a menu that cannot be reached must not raise a second error there.
    try {
        if (MenuClient* menu = globali().ggMenuClient)
            menu->InviaComandoMenu(QStringLiteral("MsgBox"), QStringLiteral("Tutti"), messaggio);
    } catch (const ErroreEsecuzione&) {
        // See above: no second error from an error path.
    }
    // The connection window is unloaded even when there was no menu to tell or the sending raised
    // an ErroreEsecuzione.
    const int conn = finestre().IndiceForm(QStringLiteral("frmConn"));
    if (conn >= 0)
        finestre().Scarica(finestre().Finestra(conn));
}

void LanciaProgramma(const QString& psKeyLancia, const QString& psKeySecLancia, const QString& psParamLancia) {
    const auto& g = globali();
    // The client hooked to the command holder wins over the global one. With neither, the request
    // is dropped silently.
    MenuClient* menu =
        g.ggComandiMenu && g.ggComandiMenu->ogMenuClient() ? g.ggComandiMenu->ogMenuClient() : g.ggMenuClient;
    if (menu)
        menu->RichiediLancio(psKeyLancia, psKeySecLancia, psParamLancia);
}

void TornaAlMenuPrg() {
    AttivaMenu();
}

void AttivaMenu() {
    MenuClient* menu = globali().ggMenuClient;
    try {
        // A missing menu is raised as an error so that it shares the message below with a menu
        // that fails to take the focus.
        if (!menu)
            throw ErroreEsecuzione(NumeriErroreMenu::MenuNonInEsecuzione, QStringLiteral("Menu assente"));
        menu->RestituisciFuoco(QStringLiteral("Tutti"));
    } catch (...) {
        dialoghi().MsgBox(QStringLiteral("Il menu non è più disponibile"), Msg::OkSolo, TitoloApplicazione());
        return;
    }
    // The menu's own window comes forward through the menu itself; its task identifier is only read.
    try {
        menu->LeggiParametro(QStringLiteral("MenuProcId"), QString());
    } catch (const ErroreEsecuzione&) {
        // Only read, never used: the menu came forward through RestituisciFuoco already.
    }
}

QString CambiaTipoRicerca() {
    // A reference, so the switch changes the global itself. Any non-zero mode goes back to 0.
    int& modo = globali().giRicCodBar;
    modo = modo == 0 ? 1 : 0;
    return DescrTipoRicerca();
}

QString DescrTipoRicerca() {
    return globali().giRicCodBar != 0 ? QStringLiteral("Ricerca per Codice a Barre (F9)")
                                      : QStringLiteral("Ricerca per Codice (F9)");
}

} // namespace shell
