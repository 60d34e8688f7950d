#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

#include "ColonneRigheTestata.h"

class GestRecordset;
class QObject;
class QStyledItemDelegate;
class QTableView;

namespace quote_header {

// How the rows grid shows its numbers: the window's zoom, the quantities' mask, the currency's decimals and
// whether this workstation may see prices.
struct FormatoGrigliaRighe {
    double zoom = 1;         // the page's "RisVid"; 0 or 1 none
    QString maschereQta;     // the quantities' display mask
    bool monetaNota = false; // until the currency is decoded the numbers show as they stand
    int decimaliMoneta = 0;
    int decimaliPrezzi = 0; // the finer decimals a unit price may keep
    bool prezziNascosti = false;
};

// An amount mask with at least `decimali` decimals and at most `massimo`: "289,00" and "1.199,40", never "289" or
// "1.199,4".
QString MascheraImportoGriglia(int decimali, int massimo);

// The header window's read-only rows grid: the stored rows of the quote shown, in the standard layout or after
// the user's personal columns, with their widths, number formats and hidden price columns.
class GrigliaRigheTestata {
public:
    GrigliaRigheTestata();
    ~GrigliaRigheTestata();
    GrigliaRigheTestata(const GrigliaRigheTestata&) = delete;
    GrigliaRigheTestata& operator=(const GrigliaRigheTestata&) = delete;

    // The grid it fills, handed over once when the window is built.
    void Collega(QTableView* griglia) { m_griglia = griglia; }
    // Reads a personal column list (blank or "-": none).
    void LeggiColonne(const QString& lista, const QStringList& nomiStandard, const QStringList& intestazioniStandard);
    bool Personali() const { return m_colonne.Personali(); }
    // The rows of the quote whose year and number are given as SQL literals, formatted.
    void Mostra(const QString& anno, const QString& numero, const FormatoGrigliaRighe& formato);
    // No rows and no formatting, as after a page clear.
    void Svuota();
    // Widths, number formats and hidden price columns of the rows shown.
    void Formatta(const FormatoGrigliaRighe& formato);

private:
    void apri(const QString& sql);
    void larghezze(double fattore, QStyledItemDelegate* quantita, QStyledItemDelegate* unitario,
                   QStyledItemDelegate* importo);
    void nascondiPrezzi();
    QTableView* m_griglia = nullptr;
    std::shared_ptr<GestRecordset> m_recordset;
    QString m_handle;
    ColonneRigheTestata m_colonne;
    QList<QObject*> m_delegati; // the number-format delegates: quantity, unit price, amount
};

} // namespace quote_header
