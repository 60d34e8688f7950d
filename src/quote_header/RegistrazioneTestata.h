#pragma once

#include <QString>
#include <QVector>

class GestPaginaScheda;
class QWidget;

// The registration of the quote header's columns with the header window's page controller, run once in the
// middle of the window's load.
namespace quote_header {

// What the registration reads of the window and sets in it.
struct DatiRegistrazione {
    bool mbPdcDicIntenti = false;  // the table has the column PdcDicIntenti
    QString msCodIvaDef;           // default VAT code of a new quote
    int miAnnoMag = 0;             // set: the stock year of the working date, default year of a new quote
    QVector<qint16> miTxtNascosto; // set: for each visible text box (0 to 1690) its hidden registered twin, else 0
};

// Registers every header field on `ogCtrlSch`, binding the controls of `finestra` named "txt_N", "lab_N"
// (labels whose caption holds the column) and "label1_N" (captions of the free fields), shows or hides the
// free fields by their captions and fills the table of visible/hidden twins. A control that does not exist
// throws ErroreEsecuzione 340, like any failure of the controller or of a parameter read: the load fails.
void RegistraCampiTestata(GestPaginaScheda& ogCtrlSch, QWidget& finestra, DatiRegistrazione& dati);

// The hidden registered twin of each visible text box, as the load registered them; none before the load.
struct GemelliNascosti {
    QVector<qint16> perCasella; // for each visible text box its hidden twin, else 0
    // The hidden registered twin of visible box `indice`, 0 when it has none.
    int Di(int indice) const { return indice >= 0 && indice < perCasella.size() ? perCasella[indice] : 0; }
};

} // namespace quote_header
