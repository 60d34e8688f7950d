/*
 * Turns a movement word, a searched text or a saved key into the stored row to go to; the move
 * itself is left to the caller. Each search gives -1 when it has no row to offer. Rows are counted
 * in data order and changed into grid lines only to read their cells.
 */
#include "DestinazioniRighe.h"

#include <QTableView>

#include "ChiaviGrigliaRighe.h"
#include "GrigliaControllerRighe.h"
#include "ModelloRighe.h"

namespace {

bool parola(const QString& a, const char* b) {
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

} // namespace

bool DestinazioniRighe::ParolaDiSpostamento(const QString& p) {
    return parola(p, "Inizio") || parola(p, "Fine") || parola(p, "Precedente") || parola(p, "Successiva") ||
           parola(p, "PageUp") || parola(p, "PageDown");
}

int DestinazioniRighe::pagina() const {
    if (const QTableView* griglia = m_griglia.Griglia();
        griglia && griglia->isVisible() && griglia->rowHeight(0) > 0) // a page: the lines the grid shows
        return qMax(1, griglia->viewport()->height() / griglia->rowHeight(0) - 1);
    return 10;
}

int DestinazioniRighe::DiParola(const QString& p, int da) const {
    const int righe = m_modello.Righe();
    if (righe == 0)
        return -1;
    int a = da;
    if (parola(p, "Inizio"))
        a = 0;
    else if (parola(p, "Fine"))
        a = righe - 1;
    else if (parola(p, "Precedente"))
        a = da - 1;
    else if (parola(p, "Successiva"))
        a = da + 1;
    else if (parola(p, "PageUp"))
        a = da - pagina();
    else if (parola(p, "PageDown"))
        a = da + pagina();
    // Successiva on the last row stays there. A word that matches none of these keeps `da`,
    // brought within the rows.
    return qBound(0, a, righe - 1);
}

int DestinazioniRighe::ConTesto(const QString& cercato, int inizio) const {
    const int righe = m_modello.Righe();
    const QTableView* griglia = m_griglia.Griglia();
    for (int k = 0; k < righe; ++k) {
        // Begins at `inizio` itself and wraps round: with 5 rows and `inizio` 3 the order is 3, 4,
        // 0, 1, 2.
        const int r = (inizio + k) % righe;
        const int linea = m_modello.RigaGriglia(r);
        for (int c = 0; c < m_modello.columnCount(); ++c) {
            if (griglia && griglia->isColumnHidden(c))
                continue;
            if (m_modello.data(m_modello.index(linea, c)).toString().contains(cercato, Qt::CaseInsensitive))
                return r;
        }
    }
    return -1;
}

QString DestinazioniRighe::Segno(int rigaDati) const {
    QStringList parti;
    for (const QVariant& v : m_chiavi.ChiaveRiga(rigaDati))
        parti.append(v.toString());
    return parti.join(QLatin1Char('|'));
}

int DestinazioniRighe::DiSegno(const QString& segno) const {
    QVariantList chiave;
    for (const QString& p : segno.split(QLatin1Char('|')))
        chiave.append(p);
    // The parts are texts by now, yet a numeric cell 12 still matches "12", because ChiaviUguali
    // compares them as numbers.
    return m_chiavi.TrovaRiga(chiave);
}
