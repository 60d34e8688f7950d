#include "FrameworkFinestre.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include "ColoriWindows.h"
#include "ErroreEsecuzione.h"
#include "Globali.h"
#include "ParametriDitta.h"
#include "PrecedenteInTab.h"
#include "TastiFinestra.h"
#include "UtilGenerali.h"
#include "ValiditaCampi.h"
#include "Varianti.h"
#include "Zoom.h"
#include "frmConn.h"

namespace util {
namespace {

constexpr long FacciaPulsante = static_cast<long>(0x8000000FL); // the system button-face colour
const QString origine = QStringLiteral("FrameworkFinestre");

// A colour number as the control's background reads back (system colours resolved).
long Risolto(long colore) {
    return UtilGenerali::BgrDaColore(UtilGenerali::ColoreDaBgr(colore));
}

ControllerFinestra* Richiesto(ControllerFinestra* controller, const char* nome) {
    if (!controller)
        throw ErroreEsecuzione(NumeriErrore::OggettoNonImpostato,
                               QStringLiteral("Oggetto ") + QLatin1String(nome) + QStringLiteral(" inesistente"),
                               origine);
    return controller;
}

FinestraControllata* Controllata(QWidget& finestra) {
    return dynamic_cast<FinestraControllata*>(&finestra);
}

// The controllers to tell about the zoom, in order: page, rows, search list then grid list, grid.
QList<ControllerFinestra*> ControllerZoom(QWidget& finestra, bool pagina, bool griglia, bool righe, bool lista) {
    QList<ControllerFinestra*> elenco;
    FinestraControllata* f = Controllata(finestra);
    if (!f)
        return elenco;
    if (pagina)
        elenco << f->ogCtrlSch();
    if (righe)
        elenco << f->ogCtrlRig();
    if (lista)
        elenco << f->ogLisPag() << f->ogCtrlEle();
    if (griglia)
        elenco << f->ogCtrlEle();
    elenco.removeAll(nullptr);
    return elenco;
}

void Informa(const QList<ControllerFinestra*>& controller, const QString& nome, const QVariant& valore) {
    for (ControllerFinestra* c : controller) {
        try {
            c->ovScriviPar(nome, valore);
        } catch (const ErroreEsecuzione&) {
            // A controller that cannot take the parameter keeps its own; the others are still told.
        }
    }
}

QString ParametroLancio(QWidget& finestra) {
    auto* l = dynamic_cast<FinestraLanciabile*>(&finestra);
    if (!l)
        throw ErroreEsecuzione(NumeriErrore::ProprietaNonSupportata, QStringLiteral("Proprietà osParam non supportata"),
                               origine);
    return l->osParam.toString();
}

FinestraLetturaScrittura& LetturaScrittura(QWidget& finestra) {
    auto* rw = dynamic_cast<FinestraLetturaScrittura*>(&finestra);
    if (!rw)
        throw ErroreEsecuzione(NumeriErrore::ProprietaNonSupportata,
                               QStringLiteral("Proprietà oiAbilRW non supportata"), origine);
    return *rw;
}

int AbilRW(QWidget& finestra) {
    return LetturaScrittura(finestra).oiAbilRW();
}

void ColoraSfondo(QWidget& finestra, const QString& esclusi) {
    const long colore = shell::globali().glColoreForm;
    if (colore == 0)
        return;
    const long faccia = Risolto(FacciaPulsante);
    // Only the controls still in the designed button face take the window colour.
    QList<QWidget*> daColorare;
    for (QWidget* c : finestra.findChildren<QWidget*>()) {
        if (esclusi.contains(c->objectName() + QLatin1Char(','), Qt::CaseInsensitive))
            continue;
        if (UtilGenerali::ColoreSfondo(c) == faccia)
            daColorare << c;
    }
    UtilGenerali::ImpostaColoreSfondo(&finestra, colore);
    for (QWidget* c : daColorare)
        UtilGenerali::ImpostaColoreSfondo(c, colore);
}

void MostraAvviso(QWidget& finestra) {
    try {
        shell::frmConn* avviso = shell::frmConn::Carica();
        try {
            shell::MostraVersione(true, false);
        } catch (const ErroreEsecuzione&) {
            // The version line is only shown on the notice: without it the notice still appears.
        }
        const QString titolo = QStringLiteral("Caricamento maschera");
        avviso->MostraConTitolo(titolo);
        if (avviso->txtNomeDb)
            avviso->txtNomeDb->setText(titolo + QLatin1Char(' ') + finestra.windowTitle());
        avviso->repaint();
    } catch (const ErroreEsecuzione&) {
        // The loading notice is a courtesy: a window loads without it.
    }
}

// The background of a field without the focus: the error colour while it is in error, else the no-focus one.
void MostraSenzaFuoco(QWidget* campo) {
    const auto& g = shell::globali();
    ValiditaCampi::MostraColore(campo, ValiditaCampi::InErrore(campo) ? g.glColoreErrore : g.glColoreNoFocus);
}

} // namespace

bool ECampoTxt(const QWidget* controllo) {
    static const QRegularExpression txt(QStringLiteral("^txt(_\\d+)?$"), QRegularExpression::CaseInsensitiveOption);
    return controllo && txt.match(controllo->objectName()).hasMatch();
}

int IndiceTxt(const QWidget* controllo) {
    if (!ECampoTxt(controllo))
        return -1;
    const QString nome = controllo->objectName();
    bool ok = false;
    const int indice = nome.mid(nome.indexOf(QLatin1Char('_')) + 1).toInt(&ok);
    return nome.contains(QLatin1Char('_')) && ok ? indice : -1;
}

int PosizioneTab(const QWidget& finestra, const QWidget* controllo) {
    const QVariant indice = controllo->property("TabIndex");
    if (indice.isValid())
        return indice.toInt();
    int posizione = 0;
    for (const QWidget* w = finestra.nextInFocusChain(); w && w != &finestra; w = w->nextInFocusChain(), ++posizione)
        if (w == controllo)
            return posizione;
    return -1;
}

QString TitoloConDitta(const QString& titolo, const QVariant& suffisso) {
    return titolo + QStringLiteral(" - ") + (suffisso.isValid() ? suffisso.toString() : shell::globali().gsDescDitta);
}

QVariant ImpostaFormCarica(QWidget& finestra, bool pagina, bool griglia, bool righe, int, bool lista, int,
                           bool letturaScrittura, bool senzaAvviso, int zoom, const QString& esclusi) {
    try {
        ColoraSfondo(finestra, esclusi);
    } catch (const ErroreEsecuzione&) {
        // A background that cannot be painted leaves the designed one; the load goes on.
    }
    if (!senzaAvviso)
        MostraAvviso(finestra);
    // "&" in a caption is shown as it is.
    for (QLabel* etichetta : finestra.findChildren<QLabel*>())
        etichetta->setBuddy(nullptr);
    finestra.setWindowTitle(TitoloConDitta(finestra.windowTitle()));
    finestra.setProperty("KeyPreview", true);
    InstallaAnteprimaTasti(finestra);
    if (letturaScrittura) {
        const QString ro = ggUtil().ParametroRiga(ParametroLancio(finestra), QStringLiteral("RO"));
        LetturaScrittura(finestra).oiAbilRW(ro.compare(QLatin1String("/RO"), Qt::CaseInsensitive) == 0 ? 0 : 1);
    }
    if (zoom != 0) {
        try {
            const double fattore = shell::AdattaRisoluzione(finestra, 1, -2).toDouble();
            if (fattore > 0)
                Informa(ControllerZoom(finestra, pagina, griglia, righe, lista), QStringLiteral("RisVid"), fattore);
        } catch (const ErroreEsecuzione&) {
            // Without a zoom factor the window keeps its designed size.
        }
    }
    return QVariant();
}

QVariant CompletaFormCarica(QWidget& finestra, bool pagina, bool griglia, bool righe, int, bool lista, int,
                            bool tieniAvviso, int zoom, const QVariant& esclusiZoom) {
    const QString stato = shell::globali().gsStatoFinestra.trimmed();
    bool numerico = false;
    const int codiceStato = stato.toInt(&numerico);
    if (numerico)
        finestra.setWindowState(codiceStato == 2   ? Qt::WindowMaximized
                                : codiceStato == 1 ? Qt::WindowMinimized
                                                   : Qt::WindowNoState);
    FinestraControllata* f = Controllata(finestra);
    if (pagina)
        Richiesto(f ? f->ogCtrlSch() : nullptr, "ogCtrlSch")->ImpostaAbilRW(AbilRW(finestra));
    if (righe) {
        ControllerFinestra* rig = Richiesto(f ? f->ogCtrlRig() : nullptr, "ogCtrlRig");
        rig->ImpostaAbilRW(AbilRW(finestra));
        QString corrente, totale;
        rig->RecCorrSuTot(corrente, totale);
        auto* contatore = finestra.findChild<QWidget*>(QStringLiteral("txtRiga"));
        if (!contatore)
            throw ErroreEsecuzione(NumeriErrore::ProprietaNonSupportata,
                                   QStringLiteral("Controllo txtRiga inesistente"), origine);
        UtilGenerali::ImpostaTestoControllo(contatore, corrente + QStringLiteral(" / ") + totale);
    }
    if (!tieniAvviso) {
        try {
            shell::frmConn::Scarica();
        } catch (const ErroreEsecuzione&) {
            // A notice that cannot be removed must not undo a completed load.
        }
    }
    if (zoom != 0) {
        try {
            QList<shell::EsclusioneZoom> esclusi;
            if (esclusiZoom.isValid())
                esclusi << shell::EsclusioneZoom{esclusiZoom.toString(), -1, 0};
            const double fattore = shell::AdattaRisoluzione(finestra, 0, -2, esclusi).toDouble();
            if (fattore > 0)
                Informa(ControllerZoom(finestra, pagina, griglia, righe, lista), QStringLiteral("RisVidFatta"), true);
        } catch (const ErroreEsecuzione&) {
            // An unscaled window is still usable: the load completes.
        }
    }
    return QVariant();
}

void EvidenziaCampo(QWidget* controllo, bool forza) {
    const auto& g = shell::globali();
    if (g.glColoreFocus != g.glColoreNoFocus) {
        // The program may move the focus while the user works in another application: then no window of
        // ours is active, and the one to clear is the control's own.
        QWidget* attiva = QApplication::activeWindow();
        if (!attiva)
            attiva = controllo->window();
        const long focus = Risolto(g.glColoreFocus);
        for (QWidget* c : attiva->findChildren<QWidget*>())
            if (ECampoTxt(c) && UtilGenerali::ColoreSfondo(c) == focus)
                MostraSenzaFuoco(c);
    }
    // The highlight is only shown: a field in error stays in error under it.
    if (forza || !ValiditaCampi::InErrore(controllo))
        ValiditaCampi::MostraColore(controllo, g.glColoreFocus);
}

void TogliEvidenzaCampo(QWidget* controllo, bool forza) {
    const auto& g = shell::globali();
    if (forza)
        ValiditaCampi::TogliErrore(controllo, g.glColoreNoFocus);
    else
        MostraSenzaFuoco(controllo);
}

int OrdinaTestiTab(int limite, QWidget& finestra, const QList<int>& indici) {
    QList<int> posizioni;
    for (const int indice : indici) {
        const auto* campo = finestra.findChild<QWidget*>(QStringLiteral("txt_%1").arg(indice));
        if (!campo)
            throw ErroreEsecuzione(NumeriErrore::IndiceFuoriIntervallo,
                                   QStringLiteral("Indice non compreso nell'intervallo"), origine);
        posizioni.append(PosizioneTab(finestra, campo));
    }
    return PrecedenteInTab(limite, posizioni);
}

} // namespace util
