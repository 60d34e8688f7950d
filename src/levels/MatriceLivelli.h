#pragma once

#include <QList>
#include <QString>
#include <QVector>
#include <optional>
#include <utility>

#include "PrezziLivelliMatrice.h"
#include "RigaLivello.h"

namespace levels {

// The moves of the matrix keys (PgUp / PgDn along the rows, Up / Down along the columns, Home / End, and with
// Ctrl the ends of the current row or column).
enum class MossaCella {
    Precedente,    // PgUp
    Successiva,    // PgDn
    Su,            // Up
    Giu,           // Down
    Prima,         // Home
    Ultima,        // End
    InizioRiga,    // Ctrl+PgUp
    FineRiga,      // Ctrl+PgDn
    InizioColonna, // Ctrl+Up
    FineColonna,   // Ctrl+Down
};

// The cell a key move reaches from (c, c2) in a matrix of `colonne` x `righe` cells, wrapping at the ends;
// nothing when the key is not the matrix's (the vertical moves while axis 2 has no levels).
std::optional<std::pair<int, int>> MuoviCella(MossaCella mossa, int c, int c2, int colonne, int righe,
                                              bool asse2ConLivelli);

// The model of the level matrix window: the article's levels on the two axes, the cell vectors with the stored
// level rows of the quote row, the cell numbering and the save. The quantities live in the window's quantity
// cells (ControlliLivelli::txtLiv), everything else here, so the whole model runs without the window.
class MatriceLivelli : public PrezziLivelliMatrice {
public:
    // Control arrays are 16-bit: a matrix of more cells cannot be shown.
    static constexpr int MassimoCelle = 32767;

    MatriceLivelli(FinestraRigheLivelli& righe, MembriLivelli& membri, ControlliLivelli& controlli);

    // ---- vectors besides the pricing's ----------------------------------------------------------------------
    QVector<QStringList> msDescLivello; // (axis, position): level descriptions
    QVector<QStringList> msQta;         // (c, c2): stored quantity, formatted
    QVector<QVector<qint32>> mlRigLivOrig;
    QVector<QStringList> msFlagStato;
    QVector<QStringList> msStatoRiga;
    QVector<QStringList> msQtaProv;
    QVector<QStringList> msQtaEvasa;
    // Stored level rows of the quote row that no cell shows (their levels left the group, or a second row of the
    // same cell): never dropped, a save writes them back as they are.
    QList<RigaLivello> mRigheEscluse;

    int miAbilRw = 1;
    bool mbDatiSalvati = false;
    // Loading failed or the matrix is too big: the window shows what it could read and refuses to save.
    bool mbCaricamentoFallito = false;
    // The totals of the level rows as the last successful save stored them.
    double mdQtaSalvata = 0;
    double mdImportoSalvato = 0;

    // Key of the quote row (year, number, RigLiv), as the window's header boxes hold it.
    void ImpostaChiave(const QString& anno, const QString& numRif, const QString& rigLiv);

    // Reads the levels of group `psLivello` into axis `piNumLiv` (ascending code).
    void SqlEleLiv(const QString& psLivello, int piNumLiv);
    // Lays out the axes, sizes every vector and loads the stored level rows of the quote row. A failure is shown
    // and leaves the vectors as far as they got, with saving refused. Answers false on a failure.
    bool PrepVetLiv();

    int NumColonne() const { return NumTotLiv(1, true); }
    int NumRighe() const { return NumTotLiv(2, true); }
    // The cell (c, c2) of cell number `piIndex`: `piCosa` 1 answers c, any other value c2.
    int EleDaInd(int piIndex, int piCosa) const;
    // The level codes of a cell in the orientation of the window (Livello2 "~ç~" for a one-group article).
    std::pair<QString, QString> CodiciCella(int c, int c2) const;

    // Total quantity and total amount of the cells as the window shows them.
    std::pair<double, double> TotaliCelle();

    // Checks the matrix, then replaces the level rows of the quote row with one row per cell of positive quantity
    // (and the kept rows) in one transaction. Shows its own messages; true only after the commit.
    bool SalvaDati();
    // True when the working table holds no level row of the quote row; false after a failure (shown).
    bool NoDatiMem();

protected:
    // A control of the window shows the error colour: the window says so and moves the focus to it. Answers
    // true when it found one.
    virtual bool CampoErrato() { return false; }
    // The cell (c, c2) holds an invalid price or amount: the window moves the focus there.
    virtual void MostraCellaErrata(int c, int c2) {
        (void)c;
        (void)c2;
    }
    // Run after the delete statement inside the save's transaction (the tests fail a save there).
    virtual void DopoCancellazione() {}

private:
    // The article's levels on the two axes (group 1 across when osLiv1VertOriz is "O") and the pricing's cell
    // vectors; a matrix over MassimoCelle cells is refused, said and marked as a failed load.
    void PreparaAssi();
    // The cell vectors of the stored level rows sized on the axes, empty.
    void DimensionaVettori();
    // A stored level row into the cell of its levels; one whose levels have no cell, or whose cell is taken, is
    // kept aside (mRigheEscluse). `regola` is the article's price-sharing rule.
    void CollocaRiga(const RigaLivello& riga, int regola, QVector<QVector<bool>>& occupata);
    // The checks before a save: false, said and the focus on the fault, when the matrix cannot be saved.
    bool MatriceSalvabile();
    // One level row for each cell with a positive quantity.
    QList<RigaLivello> RigheDelleCelle();
    QString Tabella() const;
    QString Filtro() const;
    double QtaCella(int c, int c2);
    bool Processata(int c, int c2);
    void Messaggio(const QString& testo) const;
    QString Inserimento(const RigaLivello& riga) const;

    QString m_anno, m_numRif, m_rigLiv;
};

} // namespace levels
