#include "ValoriCampo.h"

#include "ContestoProgramma.h"
#include "UtilGenerali.h"
#include "Varianti.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QStringList>
#include <optional>

namespace shell {

namespace {

// The pointer saved by Clessidra: nothing means the default pointer (no override).
struct PuntatoreSalvato {
    std::optional<Qt::CursorShape> forma;
};

std::optional<Qt::CursorShape>& puntatoreSalvato() {
    return StatoProgramma<PuntatoreSalvato>().forma;
}

} // namespace

void Clessidra(bool acceso) {
    // the pointer belongs to a program with windows: without a QGuiApplication the cursor calls would work on
    // state that does not exist (the work that shows nothing may run so)
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    const QCursor* attuale = QGuiApplication::overrideCursor();
    if (acceso) {
        if (attuale && attuale->shape() == Qt::WaitCursor)
            return;
        puntatoreSalvato() = attuale ? std::optional<Qt::CursorShape>(attuale->shape()) : std::nullopt;
        if (attuale)
            QGuiApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
        else
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        return;
    }
    if (!attuale)
        return;
    if (puntatoreSalvato())
        QGuiApplication::changeOverrideCursor(QCursor(*puntatoreSalvato()));
    else
        QGuiApplication::restoreOverrideCursor();
}

int ConfrontaValori(const QVariant& primo, const QVariant& secondo, int esponente) {
    if (EUnNull(secondo)) {
        const bool vuoto = !primo.isValid() || EUnNull(primo) || primo.toString().isEmpty();
        return vuoto ? 0 : 1;
    }
    const UtilGenerali& u = ggUtil();
    const double a = u.Arrotonda(u.ValoreDouble(primo), QStringLiteral("A"), 1, esponente);
    const double b = u.Arrotonda(u.ValoreDouble(secondo), QStringLiteral("A"), 1, esponente);
    return a < b ? -1 : (a > b ? 1 : 0);
}

int VeroDaIntero(int valore) {
    return valore == VERO ? VERO : FALSO;
}

QString EstraiCampo(const QString& testo, const QString& separatore, long n) {
    if (n < 0)
        return QString();
    const QStringList campi =
        separatore.isEmpty() ? QStringList{testo} : testo.split(separatore, Qt::KeepEmptyParts, Qt::CaseInsensitive);
    return n < campi.size() ? campi.at(static_cast<int>(n)) : QString();
}

} // namespace shell
