/*
 * Records which controls of each top-level window are in error, apart from the colour they show.
 * The record is a child object of the window, created at the first error and looked up again at
 * each call, so a window without one has no errors. SegnaErrore and TogliErrore paint and record
 * together; Registra and MostraColore each do one half.
 */
#include "ValiditaCampi.h"

#include "MappaValidita.h"
#include "UtilGenerali.h"

#include <QApplication>
#include <QObject>
#include <QPalette>
#include <QRegularExpression>
#include <QVariant>
#include <QWidget>
#include <set>

namespace ValiditaCampi {

namespace {

const QString kNomeMappa = QStringLiteral("quotixMappaValidita");

// A window's map, kept as a child of the window so that it lives and dies with it.
class MappaFinestra : public QObject {
public:
    explicit MappaFinestra(QWidget* finestra) : QObject(finestra) { setObjectName(kNomeMappa); }

    void Segna(QWidget* campo) {
        mappa.SegnaErrore(campo);
        // Connected once per control, however often it is marked. When the signal comes the
        // control is already being torn down, so its address serves only as a key. Forgetting it
        // lets a new control at the same address be followed afresh.
        if (m_seguiti.insert(campo).second)
            connect(campo, &QObject::destroyed, this, [this](QObject* distrutto) {
                mappa.TogliErrore(distrutto);
                m_seguiti.erase(distrutto);
            });
    }

    MappaValidita<const void*> mappa;

private:
    std::set<const void*> m_seguiti;
};

MappaFinestra* mappaDi(const QWidget* finestra) {
    // MappaFinestra has no Q_OBJECT, so the search cannot tell it from other QObjects by type: no
    // other direct child of a window may bear this name.
    return finestra ? finestra->findChild<MappaFinestra*>(kNomeMappa, Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace

void Registra(QWidget* campo, bool errore) {
    if (!campo)
        return;
    QWidget* finestra = campo->window();
    MappaFinestra* m = mappaDi(finestra);
    if (errore) {
        if (!m)
            m = new MappaFinestra(finestra);
        m->Segna(campo);
    } else if (m) {
        m->mappa.TogliErrore(campo);
    }
}

void MostraColore(QWidget* campo, long colore) {
    if (!campo)
        return;
    QPalette p = campo->palette();
    const QPalette::ColorRole ruolo = campo->backgroundRole();
    // -1 gives the control its default background back; system colours come from the application's palette.
    p.setColor(ruolo, colore == -1 ? QApplication::palette(campo).color(ruolo) : UtilGenerali::ColoreDaBgr(colore));
    campo->setPalette(p);
    // Without this, a control that does not fill its own background, such as a label, would not
    // show the colour.
    campo->setAutoFillBackground(true);
}

void SegnaErrore(QWidget* campo) {
    MostraColore(campo, ggUtil().ColoreErrore());
    Registra(campo, true);
}

void TogliErrore(QWidget* campo, long colore) {
    MostraColore(campo, colore);
    Registra(campo, false);
}

bool InErrore(const QWidget* campo) {
    const MappaFinestra* m = campo ? mappaDi(campo->window()) : nullptr;
    return m && m->mappa.InErrore(campo);
}

QWidget* PrimoInErrore(const QWidget* finestra) {
    const MappaFinestra* m = mappaDi(finestra);
    if (!m || m->mappa.Valida())
        return nullptr;
    for (QWidget* c : finestra->findChildren<QWidget*>())
        if (m->mappa.InErrore(c))
            return c;
    return nullptr;
}

void Svuota(const QWidget* finestra) {
    // The followed controls stay connected, so marking one again adds no second connection.
    if (MappaFinestra* m = mappaDi(finestra))
        m->mappa.Svuota();
}

bool CercaCampoInErrore(const QWidget* finestra, QString& nome, int& indice) {
    nome.clear();
    indice = -1;
    const QWidget* c = PrimoInErrore(finestra);
    if (!c)
        return false;
    NomeEIndice(c, nome, indice);
    return true;
}

void NomeEIndice(const QWidget* campo, QString& nome, int& indice) {
    // The number must end the name: "txt_70" gives "txt" and 70, "a_1_2" gives "a_1" and 2.
    static const QRegularExpression conIndice(QStringLiteral("^(.*?)(?:_(\\d+)|\\((\\d+)\\)|\\[(\\d+)\\])$"));
    nome = campo->objectName();
    indice = -1;
    // The property wins over the name, which then stays whole: "txt_70" with "indice" 3 gives
    // "txt_70" and 3.
    if (const QVariant i = campo->property("indice"); i.isValid()) {
        indice = i.toInt();
    } else if (const auto m = conIndice.match(nome); m.hasMatch()) {
        // Only one of the three forms can match, so the other captures are empty and joining them
        // yields its digits.
        indice = (m.captured(2) + m.captured(3) + m.captured(4)).toInt();
        nome = m.captured(1);
    }
}

} // namespace ValiditaCampi
