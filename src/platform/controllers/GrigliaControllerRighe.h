#pragma once

#include <QList>
#include <QPointer>
#include <QVariant>
#include <memory>
#include <vector>

class CampoRiga;
class ModelloRighe;
class QTableView;

// The rows controller's grid: its columns' captions, widths, formats and visibility, the current line and
// the rows selected. Without a grid (a window that shows none) every call does nothing.
class GrigliaControllerRighe {
public:
    using CampiRighe = std::vector<std::unique_ptr<CampoRiga>>;
    explicit GrigliaControllerRighe(ModelloRighe& modello) : m_modello(modello) {}
    GrigliaControllerRighe(const GrigliaControllerRighe&) = delete;
    GrigliaControllerRighe& operator=(const GrigliaControllerRighe&) = delete;

    // The grid shows the controller's model, whole rows selected, never edited in place, its numbers whole.
    void Imposta(QTableView* griglia);
    QTableView* Griglia() const;
    // The grid no longer shows the model (the controller is going).
    void Scollega();

    // A width of 0 or less hides the column; a width too narrow for the caption would cut it.
    void LarghezzaColonna(const QVariant& colonna, double twips);
    // Widens every shown column whose caption would show cut.
    void TitoliInteri();
    void ImpostaTitoloColonna(const QVariant& colonna, const QString& titolo);
    void MostraColonna(const QVariant& colonna, bool visibile);
    // The registered fields' captions, formats and hidden columns.
    void ApplicaColonneRegistrate(const CampiRighe& campi);
    // Makes grid line `linea` current, in column `colonnaFuoco` (-1: the current column). A line already
    // current stays as the user chose it, with the rows selected with it.
    void SelezionaLinea(int linea, int colonnaFuoco);
    // Marks line `linea` alone again, current and selected, whatever the grid marks now (a move that failed after
    // the mouse had marked another line).
    void RimettiLinea(int linea, int colonnaFuoco);
    // The stored rows selected (0-based, in order).
    QList<int> RigheSelezionate() const;
    void Ridimensiona();

private:
    ModelloRighe& m_modello;
    QPointer<QTableView> m_griglia;
};
