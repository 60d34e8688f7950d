// Windows and controls: showing and placing windows, closing holds, focus and coded lists.
#include "UtilFinestre.h"

#include "Dialoghi.h"
#include "ErroreEsecuzione.h"
#include "ContestoProgramma.h"
#include "UtilGenerali.h"
#include "ValiditaCampi.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>

UtilFinestre& ggFinestre() {
    return StatoProgramma<UtilFinestre>();
}

namespace {

struct SchermoPerFinestre {
    std::function<QRect()> areaDiLavoro;
    std::function<QMargins()> cornice;
};

SchermoPerFinestre& schermoPerFinestre() {
    static SchermoPerFinestre s;
    return s;
}

QRect areaSchermo(const QWidget* finestra) {
    if (schermoPerFinestre().areaDiLavoro)
        return schermoPerFinestre().areaDiLavoro();
    QScreen* schermo = finestra->screen() ? finestra->screen() : QGuiApplication::primaryScreen();
    return schermo ? schermo->availableGeometry() : QRect(0, 0, 1024, 768);
}

// What the window system draws around a window: its own frame once it has been shown, else the one the program's
// screen names, else the frame of `modello` (a window shown with the same decorations), else none.
QMargins cornice(const QWidget* finestra, const QWidget* modello) {
    const auto margini = [](const QWidget* w) {
        const QRect f = w->frameGeometry();
        const QRect g = w->geometry();
        return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
    };
    const QMargins propria = margini(finestra);
    if (!propria.isNull())
        return propria;
    if (schermoPerFinestre().cornice)
        return schermoPerFinestre().cornice();
    return modello ? margini(modello) : propria;
}

// The window with its frame centred over `sopra` and then moved, where it would stick out, back inside `lavoro`
// (its top-left corner first when it is larger): the same place at every opening, whether its frame is known
// yet or not, and never out of reach.
void centraSu(QWidget* finestra, const QRect& sopra, const QRect& lavoro, const QMargins& margini) {
    QRect r(QPoint(0, 0), finestra->size().grownBy(margini));
    r.moveCenter(sopra.center());
    if (r.right() > lavoro.right())
        r.moveRight(lavoro.right());
    if (r.bottom() > lavoro.bottom())
        r.moveBottom(lavoro.bottom());
    if (r.left() < lavoro.left())
        r.moveLeft(lavoro.left());
    if (r.top() < lavoro.top())
        r.moveTop(lavoro.top());
    finestra->move(r.topLeft());
}

} // namespace

namespace {

void disponi(QWidget* finestra, int disposizione) {
    const QRect area = areaSchermo(finestra);
    switch (disposizione) {
    case Disposizione::CentroSchermo:
        centraSu(finestra, area, area, cornice(finestra, QApplication::activeWindow()));
        break;
    case Disposizione::CentroAttiva: {
        // Between a window's close and the next activation there may be no active window, or still the one just
        // closed (this very one): a window placed before then stays where the user last saw it, one never placed
        // goes to the screen's centre.
        QWidget* attivaOra = QApplication::activeWindow();
        if (attivaOra == finestra || (attivaOra && !attivaOra->isVisible()))
            attivaOra = nullptr;
        if (!attivaOra && finestra->testAttribute(Qt::WA_Moved))
            break;
        centraSu(finestra, attivaOra ? attivaOra->frameGeometry() : area, area, cornice(finestra, attivaOra));
        break;
    }
    case Disposizione::AltoSinistra:
        finestra->move(area.topLeft());
        break;
    default:
        break;
    }
}

} // namespace

void ImpostaSchermoPerFinestre(std::function<QRect()> areaDiLavoro, std::function<QMargins()> cornice) {
    schermoPerFinestre() = {std::move(areaDiLavoro), std::move(cornice)};
}

long UtilFinestre::MostraFinestra(QWidget* finestra, int disposizione, bool modale, bool attiva) const {
    if (!finestra)
        return BaseErroriComponenti + NumeriErrore::OggettoNonImpostato;
    if (modale) {
        if (auto* dialogo = qobject_cast<QDialog*>(finestra)) {
            disponi(finestra, disposizione);
            dialoghi().EseguiModale(*dialogo, dialogo->windowTitle());
            return 0;
        }
        finestra->setWindowModality(Qt::ApplicationModal);
    }
    if (disposizione == Disposizione::Ingrandita) {
        finestra->showMaximized();
    } else {
        // Placed once shown, when the window's frame is known.
        finestra->show();
        disponi(finestra, disposizione);
    }
    if (attiva) {
        finestra->raise();
        finestra->activateWindow();
    }
    return 0;
}

bool UtilFinestre::FinestraOccupata(const QList<QWidget*>& finestre) const {
    for (const QWidget* finestra : finestre) {
        if (!finestra)
            continue;
        if (auto* t = dynamic_cast<const TrattieneProgramma*>(finestra)) {
            if (t->TrattieneIlProgramma())
                return true;
        } else if (finestra->isVisible()) {
            return true;
        }
    }
    return false;
}

bool UtilFinestre::FinestraOccupata() const {
    QList<QWidget*> finestre;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog)
            finestre << w;
    return FinestraOccupata(finestre);
}

bool UtilFinestre::MettiFuoco(QWidget* controllo, bool soloSeAbilitato) const {
    if (!controllo)
        return false;
    const bool puo = controllo->isEnabled() && controllo->isVisibleTo(controllo->window()) &&
                     controllo->focusPolicy() != Qt::NoFocus;
    if (soloSeAbilitato && !puo)
        return false;
    controllo->setFocus(Qt::OtherFocusReason);
    return puo;
}

QString UtilFinestre::CodiceComboUno(const QComboBox* combo) const {
    if (!combo || combo->currentIndex() < 0)
        return QString();
    return combo->currentText().section(QLatin1Char('-'), 0, 0).trimmed();
}

QString UtilFinestre::CodiceComboDue(const QComboBox* combo) const {
    if (!combo || combo->currentIndex() < 0)
        return QString();
    return combo->currentData().toString();
}

int UtilFinestre::SelezionaComboDaCodice(QComboBox* combo, const QString& codice) const {
    if (!combo)
        return -1;
    const QString c = codice.trimmed();
    int trovato = -1;
    for (int i = 0; i < combo->count() && trovato < 0; ++i)
        if (!c.isEmpty() &&
            combo->itemText(i).section(QLatin1Char('-'), 0, 0).trimmed().compare(c, Qt::CaseInsensitive) == 0)
            trovato = i;
    combo->setCurrentIndex(trovato);
    return trovato;
}

int UtilFinestre::SelezionaComboDaTesto(QComboBox* combo, const QWidget* controllo, bool flag1, bool flag2) const {
    return SelezionaComboDaTesto(combo, UtilGenerali::TestoControllo(controllo), flag1, flag2);
}

int UtilFinestre::SelezionaComboDaTesto(QComboBox* combo, const QString& testo, bool, bool) const {
    if (!combo)
        return -1;
    const QString t = testo.trimmed();
    const auto numero = UtilGenerali::LeggiNumero(t);
    int trovato = -1;
    for (int i = 0; i < combo->count() && trovato < 0 && !t.isEmpty(); ++i) {
        const QVariant dato = combo->itemData(i);
        if (!dato.isValid())
            continue;
        const auto numeroDato = UtilGenerali::LeggiNumero(dato.toString());
        const bool uguale = numero && numeroDato ? *numero == *numeroDato
                                                 : dato.toString().trimmed().compare(t, Qt::CaseInsensitive) == 0;
        if (uguale)
            trovato = i;
    }
    combo->setCurrentIndex(trovato);
    return trovato;
}

bool UtilFinestre::CercaCampoErrato(const QWidget* finestra, long colore, QString& nome, int& indice) const {
    nome.clear();
    indice = -1;
    if (!finestra)
        return false;
    for (const QWidget* c : finestra->findChildren<QWidget*>()) {
        if (!c->testAttribute(Qt::WA_SetPalette) || UtilGenerali::ColoreSfondo(c) != colore)
            continue;
        ValiditaCampi::NomeEIndice(c, nome, indice);
        return true;
    }
    return false;
}

std::optional<QFont> UtilFinestre::FontDaDialogo(const QFont& iniziale) const {
    return dialoghi().ScegliFont(iniziale);
}
