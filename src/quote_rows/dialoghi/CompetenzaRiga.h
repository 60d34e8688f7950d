#pragma once

#include <QPointer>
#include <QString>

#include "FinestraDialoghiRighe.h"
#include "FrmCompetenza.h"

class QWidget;

namespace quote_rows {

// What the accrual dialog shows of the current row, as the rows window holds it.
struct DatiCompetenza {
    QString keySec;                                         // the window's osKeySec
    QString anno;                                           // Campo::Anno, the quote's year
    QString numRif, dataRif, intest, intRagSoc, intRagSoc2; // set by the header window
    QString articolo;                                       // Campo::Articolo
    QString labArticolo;                                    // Campo::Descrizione, the description shown
    QString importo;                                        // Campo::TotaleRiga, the row's total
    QString tipoComp;                                       // Campo::CompGiornMens
    QString tipoCompConto; // msTipoCompConto: the revenue account's kind, proposed when the row has none
    QString dataDa;        // Campo::DataCompDa
    QString dataA;         // Campo::DataCompA
};

// The rows window as the accrual dialog's opener: its row's data, where the answer goes, and the call-back.
class FinestraRigaCompetenza : public FinestraCompetenza {
public:
    virtual QWidget& WidgetRighe() = 0;
    virtual DatiCompetenza DatiCompetenzaRiga() const = 0;
    // Writes the confirmed kind and dates into the boxes CompGiornMens, DataCompDa and DataCompA.
    virtual void ScriviCompetenza(const QString& tipo, const QString& dataDa, const QString& dataA) = 0;
};

// The rows window's side of the accrual dialog (its button "Date competenza"). The window owns one and, in its
// DopoCompetenza, calls this object's DopoCompetenza.
class CompetenzaRiga {
public:
    CompetenzaRiga() = default;
    // Closes a dialog still open, without the call-back.
    ~CompetenzaRiga();
    CompetenzaRiga(const CompetenzaRiga&) = delete;
    CompetenzaRiga& operator=(const CompetenzaRiga&) = delete;

    // Opens the dialog on the current row (one per window, made on first use), disables the window and shows the
    // dialog modeless. Answers the dialog.
    FrmCompetenza* MostraCompetenza(FinestraRigaCompetenza& finestra);
    // The call-back's work: a confirmed dialog's kind and dates go into the row; the window is enabled and shown
    // again and the dialog let go.
    void DopoCompetenza(FinestraRigaCompetenza& finestra);

    FrmCompetenza* Dialogo() const { return mfrmCompetenza.data(); }

private:
    QPointer<FrmCompetenza> mfrmCompetenza;
};

} // namespace quote_rows
