/*
 * Gives windows their field checks, focus moves, text selection, combo lookups and searches among
 * the loaded windows. Nothing is kept between calls: colours and the date bound come from
 * globali(), checks and conversions from ggUtil(), the window list from finestre(). ControllaCampo
 * turns a verdict into paint and focus, with segnalaNonValido applying the caller's mode to a
 * refused field. SpostaFocus collects the tab positions afresh at each call, then tries them in a
 * ring until one really holds the focus. ValoreDaCombo and PosizionaCombo need a value array that
 * runs parallel to the combo's rows, index by index.
 */
#include "ControlliCampo.h"

#include "ContestoProgramma.h"
#include "RegistroFinestre.h"

#include "ColoriWindows.h"
#include "Dialoghi.h"
#include "ErroreEsecuzione.h"
#include "Globali.h"
#include "UtilGenerali.h"
#include "Varianti.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

namespace shell {

namespace {

const QString kDataTroppoPiccola = QStringLiteral("Data troppo piccola");

// Paints a background given as a Windows colour number; system colours are taken from the palette first.
void coloraSfondo(QWidget& controllo, long colore) {
    UtilGenerali::ImpostaColoreSfondo(&controllo, ColoriWindows::NumeroWindows(ColoriWindows::ColoreDaWindows(colore)));
}

void segnalaNonValido(QWidget& controllo, int modo) {
    if (modo == ModoControllo::Colore || modo == ModoControllo::Entrambi)
        coloraSfondo(controllo, globali().glColoreErrore);
    if (modo == ModoControllo::Fuoco || modo == ModoControllo::Entrambi)
        controllo.setFocus(Qt::OtherFocusReason);
}

// Compares as numbers only when both sides read as numbers; a number against a word falls back to
// text, where "abc" equals "ABC". A null value equals a blank text.
bool valoriUguali(const QVariant& a, const QVariant& b) {
    const auto na = UtilGenerali::LeggiNumero(a.toString());
    const auto nb = UtilGenerali::LeggiNumero(b.toString());
    if (na && nb)
        return *na == *nb;
    return a.toString().compare(b.toString(), Qt::CaseInsensitive) == 0;
}

// The tab positions of a window: its controls that take the focus with Tab, in tab order. Inner parts of a
// control (a spin box's editor) are not positions of their own.
QList<QWidget*> posizioniTab(QWidget& finestra) {
    QList<QWidget*> posizioni;
    for (QWidget* w = finestra.nextInFocusChain(); w && w != &finestra; w = w->nextInFocusChain()) {
        // A control with a focus proxy passes its focus on, so prendeFuoco would never find the
        // focus on it and it cannot be a position.
        if (w->window() != &finestra || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy())
            continue;
        const QWidget* padre = w->parentWidget();
        if (padre && padre != &finestra && padre->focusPolicy() != Qt::NoFocus)
            continue;
        if (!posizioni.contains(w))
            posizioni << w;
    }
    return posizioni;
}

bool prendeFuoco(QWidget& w) {
    if (!w.isEnabled() || !w.isVisible())
        return false;
    w.setFocus(Qt::TabFocusReason);
    // setFocus may be refused, or a focus handler may send the focus elsewhere, so success is
    // judged by where the focus ended up.
    return w.window()->focusWidget() == &w;
}

} // namespace

long ControllaCampo(QWidget& controllo, int tipo, int modo, std::optional<long> coloreOk, QString* messaggio,
                    bool mostraMessaggio) {
    const long ok = coloreOk.value_or(globali().glColoreSfondo);
    long risposta = 0;
    try {
        risposta = ggUtil().VerificaCampo(&controllo, tipo, mostraMessaggio, messaggio);
    } catch (const ErroreEsecuzione&) {
        // A check that cannot run judges nothing: the field is taken as it is.
    }
    if (risposta == CampoNonValido || risposta == CampoNonValidoBreve) {
        segnalaNonValido(controllo, modo);
        return risposta;
    }
    try {
        const QString minima = globali().gsDataMinima;
        if (ggUtil().EVuoto(&controllo) || ggUtil().EVuoto(QVariant(minima))) {
            coloraSfondo(controllo, ok);
            return risposta;
        }
        const QDate data = ggUtil().ValoreData(&controllo);
        const QDate limite = ggUtil().ValoreData(QVariant(minima));
        // The bound itself is accepted: with 01/01/1900 as gsDataMinima, 01/01/1900 passes and
        // 31/12/1899 is refused. Content that gives no valid date passes too, whatever `tipo` is.
        if (!data.isValid() || !limite.isValid() || data >= limite) {
            coloraSfondo(controllo, ok);
            return risposta;
        }
        if (mostraMessaggio)
            dialoghi().MsgBox(kDataTroppoPiccola, Msg::OkSolo);
        if (messaggio)
            *messaggio = kDataTroppoPiccola;
        segnalaNonValido(controllo, modo);
        return CampoNonValido;
    } catch (const ErroreEsecuzione&) {
        // The date bound cannot be read: the answer of the field's own check stands.
    }
    return risposta;
}

void MostraMessaggioStato(QWidget& finestra, const QString& testo) {
    // findChild compares object names in exact case, so the labels are walked by hand; the first
    // match wins.
    for (QLabel* l : finestra.findChildren<QLabel*>()) {
        if (l->objectName().compare(QStringLiteral("Messaggio"), Qt::CaseInsensitive) == 0) {
            l->setText(testo);
            return;
        }
    }
}

bool SpostaFocus(int passo, std::optional<int> direzione) {
    if (direzione) {
        // The sign of `passo` is dropped first: -3 with direzione 0 goes 3 forward, with direzione
        // 1 it goes 3 back.
        passo = std::abs(passo);
        if (*direzione == 1)
            passo = -passo;
    }
    QWidget* finestra = QApplication::activeWindow();
    QWidget* attivo = finestra ? finestra->focusWidget() : nullptr;
    if (!attivo)
        throw ErroreEsecuzione(NumeriErrore::OggettoNonImpostato, QStringLiteral("Nessun controllo attivo"),
                               QStringLiteral("SpostaFocus"));
    const QList<QWidget*> posizioni = posizioniTab(*finestra);
    const int massima = static_cast<int>(posizioni.size()) - 1;
    if (massima < 0)
        return false;
    // A focused inner part (a spin box's editor) stands for its control.
    int partenza = static_cast<int>(posizioni.indexOf(attivo));
    for (QWidget* p = attivo->parentWidget(); partenza < 0 && p && p != finestra; p = p->parentWidget())
        partenza = static_cast<int>(posizioni.indexOf(p));
    if (partenza < 0)
        partenza = 0;
    int obiettivo = partenza + passo;
    // Wraps once: with 5 positions (massima 4), a step of 2 from 3 gives 5, then 0; a step of -1
    // from 0 gives 4. A longer step can still be outside, 3 + 9 = 12 becoming 7, and the clamp
    // below takes it to 4.
    if (obiettivo > massima)
        obiettivo = obiettivo - massima - 1;
    if (obiettivo < 0)
        obiettivo = massima + obiettivo + 1;
    obiettivo = std::clamp(obiettivo, 0, massima);
    // Goes on one position at a time in the step's direction and stops on coming back to the
    // start, which is not tried itself. A step that lands on the start, such as 0, answers false
    // at once.
    while (obiettivo != partenza) {
        if (prendeFuoco(*posizioni.at(obiettivo)))
            return true;
        if (passo < 1)
            obiettivo = obiettivo == 0 ? massima : obiettivo - 1;
        else
            obiettivo = obiettivo == massima ? 0 : obiettivo + 1;
    }
    return false;
}

void SelezionaTesto() {
    QWidget* w = QApplication::focusWidget();
    if (auto* riga = qobject_cast<QLineEdit*>(w))
        riga->selectAll();
    else if (auto* testo = qobject_cast<QTextEdit*>(w))
        testo->selectAll();
    else if (auto* semplice = qobject_cast<QPlainTextEdit*>(w))
        semplice->selectAll();
    else if (auto* numero = qobject_cast<QAbstractSpinBox*>(w))
        numero->selectAll();
    else if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
}

int IndiceForm(const QString& nome, const std::optional<QString>& parteTitolo) {
    return finestre().IndiceForm(nome, parteTitolo ? QVariant(*parteTitolo) : QVariant());
}

bool FormCaricata(const QString& nome) {
    return IndiceForm(nome) >= 0;
}

void NascondiAiuti() {
    const QList<QWidget*> caricate = finestre().Finestre();
    for (auto it = caricate.crbegin(); it != caricate.crend(); ++it) {
        QWidget* w = *it;
        const QVariant noHelp = w->property("oiNoHelp");
        if (!noHelp.isValid() || !w->isVisible() || noHelp.toInt() <= 0)
            continue;
        // Set before hide(), because the hide event is delivered during that call and its handler
        // then already finds 2.
        w->setProperty("oiNoHelp", 2);
        w->hide();
    }
}

QVariant ValoreDaCombo(const QComboBox& combo, const QVariantList& valori) {
    const int indice = combo.currentIndex();
    if (indice < 0)
        return QString();
    if (indice >= valori.size())
        throw ErroreEsecuzione(NumeriErrore::IndiceFuoriIntervallo,
                               QStringLiteral("Indice non compreso nell'intervallo"), QStringLiteral("ValoreDaCombo"));
    return valori.at(indice);
}

long PosizionaCombo(QComboBox& combo, const QVariant& valore, const QVariantList& valori, bool imposta, bool forza) {
    long posizione = -1;
    for (int i = 0; i < valori.size(); ++i) {
        if (valoriUguali(valori.at(i), valore)) {
            posizione = i;
            break;
        }
    }
    // With values 10, 20, 30 a search for 20 answers 1 and selects that row; 99 answers -1 and
    // leaves the selection alone unless `forza` is set, when index -1 clears it.
    if (imposta && (forza || posizione >= 0))
        combo.setCurrentIndex(static_cast<int>(posizione));
    return posizione;
}

void RichiamaKeyUp(FinestraConCampi& finestra, int indice, int codiceTasto, bool usaAppo) {
    if (QWidget* campo = finestra.CampoTxt(indice, usaAppo))
        campo->setFocus(Qt::OtherFocusReason);
    // Pending handlers run in here and `finestra` is used right after, so it must outlive this
    // call. A missing field skips only the focus: the key handler is still called.
    QCoreApplication::processEvents();
    if (usaAppo)
        finestra.txtAppo_KeyUp(indice, codiceTasto, 0);
    else
        finestra.txt_KeyUp(indice, codiceTasto, 0);
}

} // namespace shell
