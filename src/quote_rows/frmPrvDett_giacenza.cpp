// Availability and stock of the row's article in the quote's store and in the whole company.
#include <QFont>
#include <QLabel>
#include <QLineEdit>

#include "Confronti.h"
#include "ErroreEsecuzione.h"
#include "GiacenzaRiga.h"
#include "Globali.h"
#include "UtilGenerali.h"
#include "frmMsgCom.h"
#include "frmPrvDett.h"

namespace quote_rows {

namespace {

// The figure's text in its label, a long one in the narrower font.
void MostraCoppia(QLabel* etichetta, double magazzino, double ditta) {
    // Both figures share one text, built with the company's number of quantity decimals; the
    // builder also tells whether that text needs the narrower font.
    const TestoGiacenza t = TestoCoppiaGiacenza(magazzino, ditta, shell::globali().giNumDecQtaBis);
    QFont font = etichetta->font();
    // The family is set in both cases, so a label narrowed for one row gets its normal font back
    // on the next. Starting from the label's own font keeps its size and weight.
    font.setFamily(t.stretto ? QStringLiteral("MS Serif") : QStringLiteral("MS Sans Serif"));
    etichetta->setFont(font);
    etichetta->setText(t.testo);
}

} // namespace

void frmPrvDett::MostraDispGiac() {
    const auto& g = shell::globali();
    const UtilGenerali& u = ggUtil();
    QVariant livello1, livello2;
    // The levels count only as a pair: with just one of them filled both stay null, and the
    // figures are read without levels.
    if (util::UgualeA(g.gsGesTaglie, QStringLiteral("S")) && !u.EVuoto(txt(Campo::Livello1)) &&
        !u.EVuoto(txt(Campo::Livello2))) {
        livello1 = txt(Campo::Livello1)->text();
        livello2 = txt(Campo::Livello2)->text();
    }
    // Without a stock year nothing can be read; the labels and the warning are reset so that the
    // previous row's figures do not stay beside this one.
    if (m_miAnnoMag < 1) {
        lab(Dato::Disponibilita)->clear();
        lab(Dato::Giacenza)->clear();
        label1(Etichetta::GiacenzaNegativa)->hide();
        return;
    }
    try {
        const GiacenzaRiga figure = LeggiGiacenzaRiga(txt(Campo::Articolo)->text(), m_miAnnoMag, m_c.osMagazzino,
                                                      m_c.osMagaNoGiac, livello1, livello2);
        MostraCoppia(lab(Dato::Disponibilita), figure.disponibilita, figure.disponibilitaDitta);
        MostraCoppia(lab(Dato::Giacenza), figure.giacenza, figure.giacenzaDitta);
        // The warning looks at the store's stock, not at the company's, and is set either way, so
        // it also disappears when the next row needs none.
        label1(Etichetta::GiacenzaNegativa)
            ->setVisible(AvvisaGiacenzaNegativa(figure.giacenza, m_ricordato.segnalazione));
    } catch (...) {
        shell::frmMsgCom::MsgErrfrm();
        // Both labels are overwritten, even if the first had already been filled, so no figure of
        // this or an earlier row can be taken for a current one.
        lab(Dato::Disponibilita)->setText(QStringLiteral("Errore"));
        lab(Dato::Giacenza)->setText(QStringLiteral("Errore"));
    }
}

} // namespace quote_rows
