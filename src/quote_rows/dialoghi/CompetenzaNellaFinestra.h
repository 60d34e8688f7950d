#pragma once

#include <QString>

#include "CompetenzaRiga.h"

class FinestraLetturaScrittura;
class QWidget;
struct ContestoDettaglio;

namespace util {
class ControllerSuRichiesta;
} // namespace util

namespace quote_rows {

struct AspettoRighe;

// The rows window's button "Date competenza": the accrual dialog (CompetenzaRiga) opened on the row shown, and its
// answer written into the row's three hidden boxes, which the row's normal save then stores.
class CompetenzaNellaFinestra final : public FinestraRigaCompetenza {
public:
    // `modo` is the window's read-write mode; `ctrl` its rows controller (none before its first use); `keySec` the
    // window's own key at the menu; `tipoCompConto` the revenue account's accrual kind, proposed when the row has
    // none.
    CompetenzaNellaFinestra(const FinestraLetturaScrittura& modo, const util::ControllerSuRichiesta& ctrl,
                            QWidget& widget, const AspettoRighe& ui, const ContestoDettaglio& contesto,
                            const QString& keySec, const QString& tipoCompConto)
        : m_modo(modo), m_ctrl(ctrl), m_widget(widget), m_ui(ui), m_c(contesto), m_keySec(keySec),
          m_tipoCompConto(tipoCompConto) {}

    // Opens the dialog on the row shown: a read-only window is told it cannot, and without a row nothing opens.
    void Mostra();
    FrmCompetenza* Dialogo() const { return m_competenza.Dialogo(); }

    // FinestraRigaCompetenza
    void DopoCompetenza() override { m_competenza.DopoCompetenza(*this); }
    QWidget& WidgetRighe() override { return m_widget; }
    DatiCompetenza DatiCompetenzaRiga() const override;
    void ScriviCompetenza(const QString& tipo, const QString& dataDa, const QString& dataA) override;

private:
    const FinestraLetturaScrittura& m_modo;
    const util::ControllerSuRichiesta& m_ctrl;
    QWidget& m_widget;
    const AspettoRighe& m_ui;
    const ContestoDettaglio& m_c;
    const QString& m_keySec;
    const QString& m_tipoCompConto;
    CompetenzaRiga m_competenza;
};

} // namespace quote_rows
