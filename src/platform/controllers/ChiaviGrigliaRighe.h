#pragma once

#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

class CampoRiga;
class ModelloRighe;

// Key values compare as numbers when both read as numbers, else as texts without regard to case.
bool ChiaviUguali(const QVariant& a, const QVariant& b);

// The rows' keys as the grid holds them: the registered key fields (the shared ones aside, where said), the
// key of a stored row, the row of a key, and the one key column the grid may be in order of.
class ChiaviGrigliaRighe {
public:
    using CampiRighe = std::vector<std::unique_ptr<CampoRiga>>;
    // `soloRigaCorrente` is the controller's switch of a record-set that holds the current row alone.
    ChiaviGrigliaRighe(const CampiRighe& campi, const ModelloRighe& modello, const bool& soloRigaCorrente)
        : m_campi(campi), m_modello(modello), m_soloRigaCorrente(soloRigaCorrente) {}

    // The first column of every simple key field, shared ones included, in registration order.
    QStringList ColonneChiave() const;
    // The key of stored row `rigaDati` (0-based, data order), in the order of ColonneChiave.
    QVariantList ChiaveRiga(int rigaDati) const;
    // The key columns the grid shows and their values in stored row `rigaDati`.
    std::pair<QStringList, QVariantList> ChiaveMostrata(int rigaDati) const;
    // The stored row of `chiave` (as ChiaveRiga gives it); -1 when none.
    int TrovaRiga(const QVariantList& chiave) const;

    // With a record-set of the current row alone: the grid column of the one key column besides the shared
    // ones, when the grid shows in its order; -1 otherwise.
    int ColonnaOrdine() const;
    // That column's value in a key as ColonneChiave orders it, or in a stored row; invalid without such column.
    QVariant ValoreOrdine(const QVariantList& chiave) const;
    QVariant ValoreOrdineRiga(int rigaDati) const;
    // The lower of two such values; invalid (every row is read) when either is no number.
    static QVariant MinimoOrdine(const QVariant& a, const QVariant& b);

private:
    const CampiRighe& m_campi;
    const ModelloRighe& m_modello;
    const bool& m_soloRigaCorrente;
};
