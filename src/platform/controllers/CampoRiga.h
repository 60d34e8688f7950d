#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

// One field registered with the rows controller: the control that shows it, the column (or the columns of
// a compound field) of the working table behind it, and how it is typed, checked and shown.
// `oiObblig` (required) and `osAzzCampo` (value of a new row) may be changed while the window works.
class CampoRiga {
public:
    // Kinds of value (registration position 7).
    static constexpr int TipoDecimale = 7;
    static constexpr int TipoIntero = 3;

    CampoRiga(const QString& nome, QWidget* controllo);

    // The registered name: a column, or "|sep|Col1|Col2|..." for a field made of several columns.
    const QString& Nome() const { return m_nome; }
    QWidget* Controllo() const { return m_controllo; }
    // The table columns behind the field (one, or the parts of a compound field).
    const QStringList& Colonne() const { return m_colonne; }
    bool Composto() const { return m_colonne.size() > 1 || !m_separatore.isEmpty(); }
    const QString& Separatore() const { return m_separatore; }
    bool Numerico() const { return iTipo == TipoDecimale || iTipo == TipoIntero; }
    // What messages call the field: its description, else the caption of the label beside its box, else its grid
    // caption, else its name.
    QString Descrizione() const;
    // The label that captions the field's box in the window (its text may change while the window works).
    void ImpostaEtichetta(QWidget* etichetta) { m_etichetta = etichetta; }

    // The control's text, and writing it.
    QString Testo() const;
    void ImpostaTesto(const QString& testo);
    // The compound field's text as one value per column ("01-02-000123" -> "01", "02", "000123");
    // a single field gives its text as the one element.
    QStringList Parti(const QString& testo) const;
    // The shown text of a compound field's column values.
    QString Unisci(const QStringList& valori) const;

    // Registration values (positions 3 to 17), kept as passed.
    QVariant vTitolo;      // grid caption
    QVariant vColonna;     // grid column of a compound field
    QVariant vDescrizione; // description
    int iChiave = 0;       // 1: part of the row key
    int iTipo = -1;        // 7 decimal, 3 whole number, -1 not given
    int iPadre = 0;        // 2: key part that every row of the window shares
    int iStato = -1;       // 2: processing-state field, never typed
    int iRiservato = 0;
    double dDimensione = 0; // digits.decimals of a number, length of a text; 0 not given
    QString osMaschera;     // display mask of the field box
    QVariant vFormato;      // display format of the grid column
    int iRiservato2 = 2;
    int iNascosto = 0; // -1: no grid column

    int iCaratteri = 0; // characters a text field's column takes (from the registration or the schema); 0 no limit

    bool oiObblig = false; // required
    QString osAzzCampo;    // value of a new row

private:
    QString m_nome;
    QPointer<QWidget> m_controllo;
    QPointer<QWidget> m_etichetta;
    QStringList m_colonne;
    QString m_separatore;
};
