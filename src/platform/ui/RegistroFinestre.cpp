/*
 * Keeps the list of loaded windows and a map of makers that build windows by name. The list holds
 * weak pointers: a window destroyed elsewhere leaves a null entry, which the reading methods
 * remove through Pulisci before they count or index. Crea only builds a window; it enters the list
 * through Registra.
 */
#include "RegistroFinestre.h"

#include "ContestoProgramma.h"

void RegistroFinestre::Pulisci() const {
    m_finestre.removeAll(QPointer<QWidget>());
}

void RegistroFinestre::Registra(QWidget* finestra) {
    if (!finestra || m_finestre.contains(finestra))
        return;
    m_finestre.append(finestra);
}

bool RegistroFinestre::Scarica(QWidget* finestra) {
    if (!finestra)
        return true;
    // A refused close returns before the list is touched, so the window keeps its position.
    if (!finestra->close())
        return false;
    const bool registrata = m_finestre.removeAll(finestra) > 0;
    if (registrata)
        finestra->deleteLater();
    return true;
}

int RegistroFinestre::Conta() const {
    Pulisci();
    return static_cast<int>(m_finestre.size());
}

QWidget* RegistroFinestre::Finestra(int posizione) const {
    // Positions are not lasting: with three windows, once the one at 1 is destroyed, the one at 2
    // answers at 1.
    Pulisci();
    return posizione >= 0 && posizione < m_finestre.size() ? m_finestre.at(posizione).data() : nullptr;
}

QList<QWidget*> RegistroFinestre::Finestre() const {
    Pulisci();
    QList<QWidget*> elenco;
    for (const auto& f : m_finestre)
        elenco << f.data();
    return elenco;
}

int RegistroFinestre::IndiceForm(const QString& nome, const QVariant& pvTitolo) const {
    Pulisci();
    for (int i = 0; i < m_finestre.size(); ++i) {
        // Used without a null check because Pulisci has just removed the dead entries.
        const QWidget* f = m_finestre.at(i);
        if (f->objectName().compare(nome, Qt::CaseInsensitive) != 0)
            continue;
        if (pvTitolo.isValid() && !f->windowTitle().contains(pvTitolo.toString(), Qt::CaseInsensitive))
            continue;
        return i;
    }
    return -1;
}

bool RegistroFinestre::FormCaricata(const QString& nome) const {
    return IndiceForm(nome) >= 0;
}

void RegistroFinestre::ImpostaFabbrica(const QString& nome, Fabbrica fabbrica) {
    m_fabbriche.insert(nome.toLower(), std::move(fabbrica));
}

QWidget* RegistroFinestre::Crea(const QString& nome) const {
    // The check comes first because calling an empty std::function throws.
    return EsisteFabbrica(nome) ? m_fabbriche.value(nome.trimmed().toLower())() : nullptr;
}

bool RegistroFinestre::EsisteFabbrica(const QString& nome) const {
    const auto it = m_fabbriche.constFind(nome.trimmed().toLower());
    // A maker registered as an empty function counts as none.
    return it != m_fabbriche.constEnd() && *it;
}

void RegistroFinestre::Azzera() {
    // The windows are only forgotten, neither closed nor deleted.
    m_finestre.clear();
    m_fabbriche.clear();
}

RegistroFinestre& finestre() {
    return StatoProgramma<RegistroFinestre>();
}
