// Availability and stock of the row's article in the quote's store and in the whole company.
#include <QFont>
#include <QLabel>
#include <QLineEdit>

#include "Confronti.h"
#include "ControlliRighe.h"
#include "ErroreEsecuzione.h"
#include "frmMsgCom.h"
#include "GiacenzaRiga.h"
#include "Globali.h"
#include "PrezziNeiCampi.h"
#include "UtilGenerali.h"

namespace quote_rows {

namespace {

// The figure's text in its label, a long one in the narrower font.
void MostraCoppia(QLabel* etichetta, double magazzino, double ditta) {
    // The two figures become one text, with the quantity decimals taken from the global settings.
    // The result also says whether that text needs the narrower font.
    const TestoGiacenza t = TestoCoppiaGiacenza(magazzino, ditta, shell::globali().giNumDecQtaBis);
    QFont font = etichetta->font();
    // The family is set in both cases because the label keeps its font between calls. Without the
    // second choice, a label narrowed once would stay narrow for short figures.
    font.setFamily(t.stretto ? QStringLiteral("MS Serif") : QStringLiteral("MS Sans Serif"));
    etichetta->setFont(font);
    etichetta->setText(t.testo);
}

} // namespace

void PrezziNeiCampi::MostraDispGiac() {
    const auto& g = shell::globali();
    const UtilGenerali& u = ggUtil();
    const int annoMag = m_annoMagazzino;
    QVariant livello1, livello2;
    // The size levels count as a pair. If sizes are not managed, or one of the two boxes is empty,
    // both variants stay null and the reading gets no level.
    if (util::UgualeA(g.gsGesTaglie, QStringLiteral("S")) && !u.EVuoto(m_ui.Testo(Campo::Livello1)) &&
        !u.EVuoto(m_ui.Testo(Campo::Livello2))) {
        livello1 = m_ui.Testo(Campo::Livello1)->text();
        livello2 = m_ui.Testo(Campo::Livello2)->text();
    }
    // Without a warehouse year (below 1) nothing is read. The figures and the warning of the
    // previous article are removed, so they cannot pass for this one's.
    if (annoMag < 1) {
        m_ui.lab.value(Dato::Disponibilita)->clear();
        m_ui.lab.value(Dato::Giacenza)->clear();
        m_ui.label1.value(Etichetta::GiacenzaNegativa)->hide();
        return;
    }
    try {
        const GiacenzaRiga figure = LeggiGiacenzaRiga(m_ui.Testo(Campo::Articolo)->text(), annoMag, m_c.osMagazzino,
                                                      m_c.osMagaNoGiac, livello1, livello2);
        MostraCoppia(m_ui.lab.value(Dato::Disponibilita), figure.disponibilita, figure.disponibilitaDitta);
        MostraCoppia(m_ui.lab.value(Dato::Giacenza), figure.giacenza, figure.giacenzaDitta);
        // The warning looks at the store's own stock, not the company's, and is handed the
        // reminder kept for the row.
        m_ui.label1.value(Etichetta::GiacenzaNegativa)
            ->setVisible(AvvisaGiacenzaNegativa(figure.giacenza, m_ricordato.segnalazione));
    } catch (...) {
        shell::frmMsgCom::MsgErrfrm();
        // Both labels are overwritten, since the failure may come after the first was filled, and
        // a figure beside an error would mislead.
        m_ui.lab.value(Dato::Disponibilita)->setText(QStringLiteral("Errore"));
        m_ui.lab.value(Dato::Giacenza)->setText(QStringLiteral("Errore"));
    }
}

} // namespace quote_rows
