/*
 * Opens, reactivates and leaves the program's windows on behalf of the menu. ApriFormRichiesta
 * accepts a window by name and passes it to ApriMaschera, which looks it up in the register: an
 * open one is brought forward and given the new launch data, otherwise CaricaEMostra creates,
 * loads and shows it. The launch keys written into the window at opening are what UscitaMaschera
 * reads later to choose between the menu and the launching program. Globals hold the menu, the
 * main window and the lookup window that may stand in front.
 */
#include "AperturaFinestre.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include "Chiusura.h"
#include "ErroreEsecuzione.h"
#include "Globali.h"
#include "InterfacceFinestre.h"
#include "MenuClient.h"
#include "MenuComandi.h"
#include "RegistroFinestre.h"
#include "UtilFinestre.h"
#include "UtilGenerali.h"
#include "frmPrincipale.h"

namespace shell {

namespace {

// ApriMaschera answers false without a message for the first two numbers and reports and closes on
// others. ErroreFuoco is never thrown here: SetFocusSicuro returns it as a value.
constexpr long ErroreFinestraScaricata = 364;
constexpr long ErroreNessunOggetto = 91;
constexpr long ErroreMembroAssente = 438;
constexpr long ErroreFuoco = 5;

bool Uguale(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A null window fails the cast too and raises the same error, so callers get a usable reference or
// an exception.
FinestraLanciabile& Lanciabile(QWidget* finestra) {
    auto* l = dynamic_cast<FinestraLanciabile*>(finestra);
    if (!l)
        throw ErroreEsecuzione(ErroreMembroAssente, QStringLiteral("Proprietà o metodo non supportati"),
                               finestra ? finestra->objectName() : QString());
    return *l;
}

void ScriviLancio(FinestraLanciabile& l, const QString& k, const QString& kl, const QString& ksl, const QString& pl) {
    l.osKeySec = k;
    l.osKeyLancia = kl;
    l.osKeySecLancia = ksl;
    l.osParamLancia = pl;
    // osParam comes from the menu's current launch, not from the arguments, and is emptied when
    // there is no menu.
    const MenuClient* menu = globali().ggMenuClient;
    l.osParam = menu ? menu->ParametriLancio().osParam : QString();
}

// An open window activated again: with a launcher key its members are written again and AttivatoDaAltri runs.
void Riattiva(QWidget* finestra, const QString& k, const QString& kl, const QString& ksl, const QString& pl) {
    // Without a launcher key the members of the earlier launch stay, and UscitaMaschera will still
    // use them.
    if (kl.trimmed().isEmpty())
        return;
    try {
        auto* l = dynamic_cast<FinestraLanciabile*>(finestra);
        if (!l)
            return;
        ScriviLancio(*l, k, kl, ksl, pl);
        l->AttivatoDaAltri();
    } catch (const ErroreEsecuzione&) {
        // The window is already in front: a failed re-activation leaves it as it was.
    }
}

// True means the window could be asked to come forward, not that it has the focus: activateWindow
// is only a request to the window system.
bool DaiFuoco(QWidget* finestra) {
    if (!finestra || !finestra->isEnabled() || !finestra->isVisible())
        return false;
    finestra->raise();
    finestra->activateWindow();
    return true;
}

QWidget* FinestraAiutoVisibile() {
    QWidget* aiuto = globali().ggFormAiuto;
    return aiuto && aiuto->isVisible() ? aiuto : nullptr;
}

void NascondiAiuto(QWidget* aiuto) {
    if (auto* r = dynamic_cast<FinestraRicerca*>(aiuto))
        r->HideFrm();
    else
        aiuto->hide();
    // Handles the pending events of the hiding before the caller goes on; other event handlers may
    // therefore run inside this call.
    QCoreApplication::processEvents();
}

// A whole number in gsStatoFinestra wins; blank or other text falls back to the menu's osTipoForm,
// and to 0 without a menu.
int CodiceDisposizione() {
    const auto& g = globali();
    bool numerico = false;
    g.gsStatoFinestra.trimmed().toInt(&numerico);
    if (numerico)
        return ggUtil().ValoreInteger(g.gsStatoFinestra);
    const MenuClient* menu = g.ggMenuClient;
    return menu ? ggUtil().ValoreInteger(menu->ParametriLancio().osTipoForm) : 0;
}

// Steps 8 to 14 of the opening: load (unless already loaded), show and place.
bool CaricaEMostra(QWidget*& finestra, const QString& psNome, int piLayout, const QString& k, const QString& kl,
                   const QString& ksl, const QString& pl, bool piMostra, bool aiutoNascosto, bool giaCaricata) {
    auto& registro = finestre();
    if (QWidget* aiuto = FinestraAiutoVisibile()) {
        NascondiAiuto(aiuto);
        // Remembered for the end of the opening, where the main window's timer is started only if
        // a lookup window was hidden, here or by the caller.
        aiutoNascosto = true;
    }
    const int disposizione = CodiceDisposizione();
    if (!giaCaricata) {
        finestra = registro.Crea(psNome);
        if (!finestra)
            throw ErroreEsecuzione(ErroreNessunOggetto, QStringLiteral("Variabile oggetto non impostata"), psNome);
    }
    FinestraLanciabile& l = Lanciabile(finestra);
    // The launch data must be in place before Carica, so that the load can read it. A window
    // already loaded gets new data but is not registered or loaded again.
    ScriviLancio(l, k, kl, ksl, pl);
    if (!giaCaricata) {
        registro.Registra(finestra);
        l.Carica();
    }
    // A refused load closes the whole program, whereas a failure to show, further down, only
    // unloads the window. Both clear the caller's pointer, which finestra refers to.
    if (l.oiLoadOk() == -1) {
        registro.Scarica(finestra);
        finestra = nullptr;
        ChiudiProgrammaPrg(ModoChiusura::Immediata);
        return false;
    }
    if (piMostra) {
        // A layout of 0 passes -1 in place of the arrangement worked out above.
        const long esito = ggFinestre().MostraFinestra(finestra, piLayout != 0 ? disposizione : -1, false, true);
        const long numero = ggUtil().NumeroErroreSuite(esito);
        if (numero < 0) {
            // Undoes the offset of 100 in the negative number: -175 is reported as 75.
            ErroreAlMenu(QStringLiteral("Impossibile aprire il programma richiesto"),
                         static_cast<qlonglong>(-(numero + 100)));
            registro.Scarica(finestra);
            finestra = nullptr;
            return false;
        }
    }
    if (aiutoNascosto) {
        if (frmPrincipale* principale = globali().ggFormPrincipale) {
            // Flag and name are set before the timer starts, so that they are ready when it fires.
            principale->oiFlagVarie = 1;
            principale->osNomeForm = psNome;
            frmPrincipale::AvviaSubito(principale->timVarie);
        }
    }
    return true;
}

} // namespace

void ApriFormRichiesta(const QString& psNome, int piLayout, const QString& osKeySec, const QString& osKeyLancia,
                       const QString& osKeySecLancia, const QString& osParamLancia) {
    const QString nome = psNome.trimmed();
    // The header window is the only one opened by name, and only when this build can make it.
    const bool apribile = finestre().IndiceForm(nome) >= 0 || finestre().EsisteFabbrica(nome);
    // The name is compared in lower case, so "FRMPRVTEST" is accepted as well.
    if (!nome.isEmpty() && nome.toLower() == QLatin1String("frmprvtest") && apribile) {
        const int posizione = finestre().IndiceForm(nome);
        QWidget* testata = posizione >= 0 ? finestre().Finestra(posizione) : nullptr;
        ApriMaschera(testata, nome, piLayout, osKeySec, osKeyLancia, osKeySecLancia, osParamLancia, true);
        return;
    }
    // the program closes on a request it cannot serve: a failure, as its exit status says
    ImpostaEsitoUscita(1);
    MessaggioFatale(QStringLiteral("La form richiesta e' inesistente"), QVariant(), true);
}

bool ApriMaschera(QWidget*& finestra, const QString& psNome, int piLayout, const QString& osKeySec,
                  const QString& osKeyLancia, const QString& osKeySecLancia, const QString& osParamLancia,
                  bool piMostra, const QVariant& pvTitolo) {
    auto& registro = finestre();
    try {
        const int posizione = registro.IndiceForm(psNome, pvTitolo);
        // A position below 1 takes the loading path; from 1 up the window is treated as already
        // open.
        if (posizione < 1)
            return CaricaEMostra(finestra, psNome, piLayout, osKeySec, osKeyLancia, osKeySecLancia, osParamLancia,
                                 piMostra, false, false);

        QWidget* trovata = registro.Finestra(posizione);
        // The caller's pointer is brought in line with the register, even if it was null or
        // pointed elsewhere.
        finestra = trovata;
        if (!trovata->isVisible())
            trovata->show();
        QWidget* attiva = QApplication::activeWindow();
        // The title counts only when the caller gave one, and then it is enough that the window's
        // title contains it, letter case aside.
        const bool attivaERichiesta =
            attiva && Uguale(attiva->objectName(), psNome) &&
            (!pvTitolo.isValid() || attiva->windowTitle().contains(pvTitolo.toString(), Qt::CaseInsensitive));
        if (attivaERichiesta) {
            // A visible lookup window in front of the requested one takes the focus, and the
            // launch data is left untouched.
            if (QWidget* aiuto = FinestraAiutoVisibile(); aiuto && DaiFuoco(aiuto))
                return true;
            if (DaiFuoco(attiva)) {
                Riattiva(attiva, osKeySec, osKeyLancia, osKeySecLancia, osParamLancia);
                return true;
            }
        }
        if (DaiFuoco(trovata)) {
            Riattiva(trovata, osKeySec, osKeyLancia, osKeySecLancia, osParamLancia);
            return true;
        }
        // The window cannot take the focus: a lookup window serving another window goes away first.
        if (QWidget* aiuto = FinestraAiutoVisibile()) {
            const auto* ricerca = dynamic_cast<FinestraRicerca*>(aiuto);
            const QWidget* servita = ricerca ? ricerca->ofrmAttiva() : nullptr;
            // A lookup serving the requested window itself is left open. Otherwise it is hidden
            // and the window shown again, the two final true values saying that a lookup was
            // hidden and that the window is already loaded.
            if (!servita || !Uguale(servita->objectName(), psNome)) {
                NascondiAiuto(aiuto);
                return CaricaEMostra(finestra, psNome, piLayout, osKeySec, osKeyLancia, osKeySecLancia, osParamLancia,
                                     piMostra, true, true);
            }
        }
        if (attiva) {
            DaiFuoco(attiva);
            Riattiva(attiva, osKeySec, osKeyLancia, osKeySecLancia, osParamLancia);
        }
        // Still true: the requested window is open, even though it could not take the focus.
        return true;
    } catch (const ErroreEsecuzione& e) {
        if (e.numero() == ErroreFinestraScaricata || e.numero() == ErroreNessunOggetto)
            return false;
        ErroreAlMenu();
        ChiudiProgrammaPrg(ModoChiusura::DalTimer);
        return false;
    } catch (...) {
        // Together with the handler above, keeps exceptions of the opening from reaching the
        // caller.
        ErroreAlMenu();
        ChiudiProgrammaPrg(ModoChiusura::DalTimer);
        return false;
    }
}

void UscitaMaschera(QWidget*& finestra, int piRitorno) {
    auto& g = globali();
    // A null pointer or a window that is not launchable gives null here, which leads back to the
    // menu and skips the key's release.
    auto* l = dynamic_cast<FinestraLanciabile*>(finestra);
    // With piRitorno 0, or when the menu itself asked for the closing, nothing is launched and
    // only the closing follows.
    if (piRitorno != 0 && !g.gbChiusuraDaMenu) {
        if (!l || l->osKeyLancia.trimmed().isEmpty())
            TornaAlMenuPrg();
        else
            LanciaProgramma(l->osKeyLancia, l->osKeySecLancia, l->osParamLancia);
    }
    // The flag serves one exit only, and is cleared whichever way was taken above.
    g.gbChiusuraDaMenu = false;
    ChiudiProgrammaPrg(ModoChiusura::DalTimer);
    try {
        if (l && !l->osKeySec.trimmed().isEmpty() && g.ggMenuClient)
            g.ggMenuClient->RilasciaChiaveSec(l->osKeySec);
    } catch (const ErroreEsecuzione&) {
        // The program is closing: a menu that cannot be reached frees the key when the program ends.
    }
}

// Fills in only the fifth and sixth values, and only when they are invalid, so that what the
// caller set is kept. The answer is -1 in every case.
int PrepDecod(const QString&, const QString&, QVariant&, QVariant&, QVariant& pv5, QVariant& pv6, QVariant&) {
    if (!pv5.isValid())
        pv5 = static_cast<qint32>(113);
    if (!pv6.isValid())
        pv6 = static_cast<qint16>(1);
    return -1;
}

// Reports by value instead of throwing: 5 when the control is null, disabled or hidden, 0 once the
// focus was requested.
QVariant SetFocusSicuro(QWidget* controllo) {
    if (!controllo || !controllo->isEnabled() || !controllo->isVisible())
        return static_cast<qlonglong>(ErroreFuoco);
    controllo->setFocus();
    return 0;
}

} // namespace shell
