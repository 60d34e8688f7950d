#pragma once

#include <QFont>
#include <QList>
#include <QPageLayout>
#include <QString>

class QAbstractItemModel;
class QModelIndex;
class QPainter;
class QPaintDevice;
class QTableView;

// The role under which a grid's model answers, as a double, a number that it shows unformatted (as the
// database driver gives it): prints write it with the decimal comma of the formatted numbers.
constexpr int RuoloNumeroGrezzo = Qt::UserRole + 71;

// What a grid's column holds, as its model declares it: the horizontal heading answers, under
// RuoloGenereColonna, one of these as an int (the kind the statement or the schema gives the column).
enum class GenereColonna { Testo = 1, Numero = 2, Data = 3 };
constexpr int RuoloGenereColonna = Qt::UserRole + 72;

// The kind of a cell: its column's as the model declares it; without a declaration, that of the value the
// model holds (a number, a date), and a text is a text whatever it reads like.
GenereColonna GenereCella(const QAbstractItemModel& modello, const QModelIndex& indice);

// The text a print writes for a cell: what the grid shows, with unformatted numbers in the Italian decimal
// form ("1234,5"), line breaks turned into blanks.
QString TestoCellaStampa(const QAbstractItemModel& modello, const QModelIndex& indice);

// True for a cell of a number or a date column: prints never cut those.
bool ValoreNonTagliabile(const QAbstractItemModel& modello, const QModelIndex& indice);

// One column of a printed grid: the model column, its heading, its width on screen (pixels; printed widths
// keep the proportions) and its alignment.
struct ColonnaStampa {
    int colonna = 0;
    QString intestazione;
    int larghezza = 100;
    Qt::Alignment allineamento = Qt::AlignLeft | Qt::AlignVCenter;
};

// The columns of a grid as it shows them (visual order, headings, widths, alignment of the first row);
// `soloVisibili` leaves out the hidden ones.
QList<ColonnaStampa> ColonneDaTabella(const QTableView& tabella, bool soloVisibili);

// The pages of a grid: a heading (title, date, page number), the column headings and as many rows as fit.
// Rows are read from the model only as far as the pages asked for need (models that fetch in steps are asked
// for more as the pages go on), so a page can be drawn without reading the whole grid first.
class ImpaginazioneGriglia {
public:
    ImpaginazioneGriglia(const QAbstractItemModel& modello, QList<ColonnaStampa> colonne, const QFont& font,
                         const QPageLayout& pagina, const QString& titolo);

    // Rows on a page (at least 1).
    int RighePerPagina() const { return m_righePerPagina; }
    // True when page `pagina` (from 1) has rows; the first page exists even for an empty grid.
    bool EsistePagina(int pagina);
    // The number of pages; reads the whole model.
    int Pagine();
    // Draws page `pagina` on a painter working on `dispositivo` (its resolution sets the scale); the painter's
    // origin is the top-left corner of the paper.
    void DisegnaPagina(QPainter& pittore, const QPaintDevice& dispositivo, int pagina);
    const QPageLayout& Pagina() const { return m_pagina; }

private:
    // Column widths and the font: the screen's proportions fitted to the paper, the font shrinking with them
    // down to a readable size, and the columns of numbers and dates as wide as their texts at the cost of the
    // text columns.
    void AdattaColonne(double larghezzaPagina);
    int RigheCaricate(int almeno);
    QString Testo(int riga, const ColonnaStampa& colonna) const;

    const QAbstractItemModel& m_modello;
    QList<ColonnaStampa> m_colonne;
    QFont m_font;
    QPageLayout m_pagina;
    QString m_titolo;
    int m_righePerPagina = 1;
    // Measures in points (1/72 inch), from the paper's top-left corner.
    double m_altezzaRiga = 0;
    double m_inizioRighe = 0;
    QList<double> m_larghezze;
    QList<bool> m_interi; // columns of numbers, dates and codes, never cut
};
