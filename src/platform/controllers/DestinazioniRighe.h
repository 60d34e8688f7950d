#pragma once

#include <QString>

class ChiaviGrigliaRighe;
class GrigliaControllerRighe;
class ModelloRighe;

// Where the rows page's movement commands lead, as stored rows (0-based, in the grid's order): a movement word
// from a row, the next row that shows a text, the row a bookmark marks. Nothing is shown or moved here.
class DestinazioniRighe {
public:
    DestinazioniRighe(const ModelloRighe& modello, const GrigliaControllerRighe& griglia,
                      const ChiaviGrigliaRighe& chiavi)
        : m_modello(modello), m_griglia(griglia), m_chiavi(chiavi) {}

    // "Inizio", "Fine", "Precedente", "Successiva", "PageUp", "PageDown", in any letter case.
    static bool ParolaDiSpostamento(const QString& parola);
    // The row movement word `parola` leads to from row `da`, kept within the rows (a page is the lines the grid
    // shows but one, 10 while it is hidden); -1 without rows.
    int DiParola(const QString& parola, int da) const;
    // The first row from `inizio` on, round to the top, whose visible column shows `cercato` (any letter case);
    // -1 when none does.
    int ConTesto(const QString& cercato, int inizio) const;
    // A row's bookmark: its key values joined by "|"; and back, the row holding that key, -1 when none does.
    QString Segno(int rigaDati) const;
    int DiSegno(const QString& segno) const;

private:
    int pagina() const;

    const ModelloRighe& m_modello;
    const GrigliaControllerRighe& m_griglia;
    const ChiaviGrigliaRighe& m_chiavi;
};
