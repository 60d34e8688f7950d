// The matrix of the level window: headers and quantity cells, the focus moving between them and the detail
// boxes of the current cell.
#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QStyle>
#include <algorithm>

#include "AritmeticaImporti.h"
#include "CodiciTasti.h"
#include "Confronti.h"
#include "FrameworkFinestre.h"
#include "Globali.h"
#include "LarghezzaTesti.h"
#include "Twips.h"
#include "UtilGenerali.h"
#include "ValiditaCampi.h"
#include "VerificheRigaLivello.h"
#include "frmGestLivelli.h"
#include "frmMsgCom.h"
#include "TipiCampo.h"

namespace levels {

// The headers are built before the cells because CreaCelle ends in AdattaLarghezzaCelle, which
// also resizes the labels already placed in the column strip. Cell (1,1) becomes current by
// setting miC and miC2 directly, without a focus event. When the focus later enters that cell,
// txtLiv_GotFocus sees no change of cell and writes nothing back.
void frmGestLivelli::PrepMask() {
    MatriceLivelli& m = *m_matrice;
    const MisureCelle misure = Misure();
    CreaIntestazioni(misure);
    CreaCelle(misure);
    m.miC = 1;
    m.miC2 = 1;
    // PrezzoMancante marks a cell that has no price yet. The detail boxes are then left alone, and
    // txtLiv_GotFocus has the cell priced when it is entered.
    if (m.msPrezzo[1][1] != PrezzoMancante) {
        m_txt[CampoLivelli::PrezzoUnitario]->setText(m.msPrezzo[1][1]);
        m_txt[CampoLivelli::Importo]->setText(m.msImporto[1][1]);
    }
}

// Takes every measure once, so that headers and cells are laid out with the same numbers. A zoom
// of zero or less counts as 1.0, which keeps the sizes from collapsing. At zoom 1.5 the cell width
// is converted from 1192.5 twips and the gap from 90.
frmGestLivelli::MisureCelle frmGestLivelli::Misure() const {
    // The matrix is built after the zoom: its cells take the zoomed font and the zoomed width.
    const double zoom = odRisVidVal() > 0 ? odRisVidVal() : 1.0;
    MisureCelle misure;
    // The designed cell (795 x 300 twips) and gap (60 twips): a column steps 855 twips, a row 360.
    misure.larghezza = Twips::InPixel(795 * zoom);
    misure.altezza = Twips::InPixel(300 * zoom);
    misure.passo = Twips::InPixel(60 * zoom);
    // Unlike the cell sizes, the 90 here is already in pixels: at zoom 1.5 the row headers are at
    // least 135 pixels wide, and wider if the caption in m_labLiv1 needs more.
    misure.larghezzaTesta = std::max(qRound(90 * zoom), m_labLiv1->sizeHint().width());
    // Room for the cells' scroll bar, so the header strips can follow the cells to their far end.
    misure.barra = m_area->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + misure.passo;
    return misure;
}

// A level's code over its column or beside its row, its description as the tip.
QLabel* frmGestLivelli::IntestazioneLivello(QWidget* striscia, int asse, int p, const QString& nome, int larghezza,
                                            int altezza) {
    // Axis 1 is the columns and axis 2 the rows. Reading with value(p) gives an empty text when
    // there is no element p, so the label stays blank instead of the read going out of range. The
    // label belongs to the strip and is deleted with it.
    const MatriceLivelli& m = *m_matrice;
    auto* l = new QLabel(m.msLivello[asse].value(p), striscia);
    l->setObjectName(QStringLiteral("%1_%2").arg(nome).arg(p));
    l->setToolTip(m.msDescLivello.value(asse).value(p));
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Box);
    l->setStyleSheet(QStringLiteral("color: blue"));
    // The size is fixed so that the layout cannot stretch a header: with the same size and gap as
    // the cells, each one stays in line with its column or row.
    l->setFixedSize(larghezza, altezza);
    return l;
}

// The column headers, bottom-aligned with the corner, and the row headers; an axis without levels shows none.
void frmGestLivelli::CreaIntestazioni(const MisureCelle& misure) {
    const MatriceLivelli& m = *m_matrice;
    auto* oriz = new QWidget;
    oriz->setObjectName(QStringLiteral("PicOriz"));
    auto* hOriz = new QHBoxLayout(oriz);
    hOriz->setContentsMargins(0, 0, misure.barra, 0);
    hOriz->setSpacing(misure.passo);
    // The number of levels on the axis decides whether labels are made, not NumColonne: CreaCelle
    // loops over NumColonne and NumRighe even for an axis that shows no headers.
    if (m.NumTotLiv(1, false) > 0)
        for (int c = 1; c <= m.NumColonne(); ++c)
            hOriz->addWidget(
                IntestazioneLivello(oriz, 1, c, QStringLiteral("labLivOriz"), misure.larghezza, misure.altezza), 0,
                Qt::AlignBottom);
    // The strip is two cells high and its labels one: with cells of 20 pixels it is 40 high, and
    // the labels take the lower 20, next to the matrix.
    oriz->setFixedHeight(2 * misure.altezza);
    oriz->adjustSize();
    m_areaOriz->setWidget(oriz);
    m_areaOriz->setFixedHeight(2 * misure.altezza);
    m_areaOriz->setVisible(m.NumTotLiv(1, false) > 0);

    auto* vert = new QWidget;
    vert->setObjectName(QStringLiteral("PicVert"));
    auto* vVert = new QVBoxLayout(vert);
    vVert->setContentsMargins(0, 0, 0, misure.barra);
    vVert->setSpacing(misure.passo);
    if (m.NumTotLiv(2, false) > 0)
        for (int c2 = 1; c2 <= m.NumRighe(); ++c2)
            vVert->addWidget(
                IntestazioneLivello(vert, 2, c2, QStringLiteral("labLivVert"), misure.larghezzaTesta, misure.altezza));
    vert->adjustSize();
    m_areaVert->setWidget(vert);
    m_areaVert->setFixedWidth(misure.larghezzaTesta);
    m_areaVert->setVisible(m.NumTotLiv(2, false) > 0);
}

// The quantity cells, row by row in the tab order; setting the new sheet deletes the old one with its cells.
void frmGestLivelli::CreaCelle(const MisureCelle& misure) {
    const MatriceLivelli& m = *m_matrice;
    const int colonne = m.NumColonne();
    const int righe = m.NumRighe();
    auto* foglio = new QWidget;
    foglio->setObjectName(QStringLiteral("PicLivelli"));
    auto* griglia = new QGridLayout(foglio);
    griglia->setContentsMargins(0, 0, 0, 0);
    griglia->setSpacing(misure.passo);
    // One element more than there are cells, so that the number from IndDaEle is used directly as
    // the index: 3 columns by 2 rows give 7 elements. IndDaEle must stay within 1 to colonne *
    // righe, as the writes below are not range checked. m_qtaPrec follows the same numbering.
    m_celle = QVector<QLineEdit*>(colonne * righe + 1, nullptr);
    m_qtaPrec = QVector<QString>(colonne * righe + 1);
    QWidget* precedente = nullptr;
    for (int c2 = 1; c2 <= righe; ++c2)
        for (int c = 1; c <= colonne; ++c) {
            const int k = m.IndDaEle(c, c2);
            auto* cella = new QLineEdit(foglio);
            cella->setObjectName(QStringLiteral("txtLiv_%1").arg(k));
            cella->setAlignment(Qt::AlignRight);
            cella->setFixedSize(misure.larghezza, misure.altezza);
            cella->setText(m.msQta[c][c2]);
            // A read-only cell still takes the focus, so its price, state and stock can be looked
            // at in the detail panel.
            cella->setReadOnly(m_abilRw == 0);
            // The filter is what connects the cell to txtLiv_GotFocus and txtLiv_LostFocus;
            // without it, entering a cell would not make it current.
            cella->installEventFilter(this);
            // The matrix counts from 1 and the grid from 0, row first: cell (3,1) goes to grid row
            // 0, column 2.
            griglia->addWidget(cella, c2 - 1, c - 1);
            if (precedente)
                setTabOrder(precedente, cella);
            precedente = cella;
            m_celle[k] = cella;
        }
    foglio->adjustSize();
    m_area->setWidget(foglio);
    // This must be set before AdattaLarghezzaCelle, which uses it as the smallest width.
    m_larghezzaCella = misure.larghezza;
    AdattaLarghezzaCelle();
}

// Every column takes the one width: the cells stay under their headers and the steps across stay even.
void frmGestLivelli::AdattaLarghezzaCelle() {
    // Starting from the designed width, not the present one, lets the columns shrink again when a
    // long quantity is removed. With a designed width of 53, a text needing 70 widens all of them
    // to 70; once the longest needs 40 they return to 53.
    int larghezza = m_larghezzaCella;
    for (const QLineEdit* cella : std::as_const(m_celle))
        if (cella)
            larghezza = std::max(larghezza, LarghezzaTesti::Casella(*cella, cella->text()));
    // All cells share one width, so cell 1 stands for the rest. When it already has the right
    // width nothing is laid out again, which matters because this runs each time a cell is left.
    if (m_celle.size() < 2 || !m_celle[1] || m_celle[1]->width() == larghezza)
        return;
    for (QLineEdit* cella : std::as_const(m_celle))
        if (cella)
            cella->setFixedWidth(larghezza);
    if (QWidget* strisciaOriz = m_areaOriz->widget()) {
        for (QLabel* testa : strisciaOriz->findChildren<QLabel*>())
            testa->setFixedWidth(larghezza);
        strisciaOriz->adjustSize();
    }
    // The sheet is sized again from its layout, so that it matches the new width of the cells.
    m_area->widget()->adjustSize();
}

// Compares addresses only. The search starts at 1 because element 0 is null and would match a null
// object.
int frmGestLivelli::IndiceCella(const QObject* oggetto) const {
    for (int k = 1; k < m_celle.size(); ++k)
        if (m_celle[k] == oggetto)
            return k;
    return -1;
}

// Only keys from PrezzoUnitario to ScontoCli count. Other boxes kept in m_txt give -1, so
// eventFilter runs no handler for them.
int frmGestLivelli::IndiceTxt(const QObject* oggetto) const {
    for (auto i = m_txt.cbegin(); i != m_txt.cend(); ++i)
        if (i.value() == oggetto && i.key() >= CampoLivelli::PrezzoUnitario && i.key() <= CampoLivelli::ScontoCli)
            return i.key();
    return -1;
}

// Runs the window's handlers before the box itself deals with the event, then passes the event on,
// so normal editing and focus drawing still take place.
bool frmGestLivelli::eventFilter(QObject* oggetto, QEvent* evento) {
    // The handlers dereference m_matrice, so events that arrive while there is no matrix must not
    // reach them.
    if (!m_matrice)
        return QWidget::eventFilter(oggetto, evento);
    if (evento->type() == QEvent::KeyRelease) {
        auto* tasto = static_cast<QKeyEvent*>(evento);
        // Releases produced by auto-repeat are skipped: holding F2 down reads the price once, when
        // the key is let go.
        if (const int i = IndiceTxt(oggetto); i >= 0 && !tasto->isAutoRepeat())
            txt_KeyUp(i, tasto->key(), tasto->modifiers());
    } else if (evento->type() == QEvent::FocusIn) {
        if (const int k = IndiceCella(oggetto); k > 0)
            txtLiv_GotFocus(k);
        else if (const int i = IndiceTxt(oggetto); i >= 0)
            txt_GotFocus(i);
    } else if (evento->type() == QEvent::FocusOut) {
        if (const int k = IndiceCella(oggetto); k > 0)
            txtLiv_LostFocus(k);
        else if (const int i = IndiceTxt(oggetto); i >= 0)
            txt_LostFocus(i);
    }
    return QWidget::eventFilter(oggetto, evento);
}

void frmGestLivelli::FocusLiv(int c, int c2) {
    // The detail box must be noted before the cell takes the focus, since afterwards focusWidget()
    // no longer tells where the user was.
    const int dettaglio = IndiceTxt(QApplication::focusWidget());
    // A cell number outside the matrix gives null, and the focus then stays where it is.
    QLineEdit* cella = m_celle.value(m_matrice->IndDaEle(c, c2));
    if (!cella)
        return;
    cella->setFocus();
    // Focus events arrive only to an active window: run the handler here when they do not.
    if (QApplication::focusWidget() != cella)
        txtLiv_GotFocus(m_matrice->IndDaEle(c, c2));
    m_area->ensureWidgetVisible(cella);
    // With prices hidden the focus stays on the cell. Otherwise the cell has had its turn as the
    // focused one, which made it current and filled the panel, and the user continues in the same
    // detail box for the new cell.
    if (dettaglio >= 0 && !PrezziNascosti()) {
        QApplication::processEvents();
        m_txt[dettaglio]->setFocus();
    }
}

// Makes a cell current, in a fixed order: the detail boxes are saved to the cell being left while
// miC and miC2 still name it, then the indices move, then the panel is filled for the new cell.
// Moving the indices first would store the old price under the new cell.
void frmGestLivelli::txtLiv_GotFocus(int indice) {
    MatriceLivelli& m = *m_matrice;
    const auto& g = shell::globali();
    const UtilGenerali& u = ggUtil();
    QLineEdit* cella = m_celle[indice];
    const int c = m.EleDaInd(indice, 1);
    const int c2 = m.EleDaInd(indice, 2);
    m_lab[DatoLivelli::QtaCella]->setText(cella->text());
    // Coming back to the same cell, for instance from a detail box, skips the write-back. Going
    // from (1,1) to (2,1), the boxes still show the price of (1,1), which goes to msPrezzo[1][1].
    if (c != m.miC || c2 != m.miC2) {
        // The cell that was current keeps the price and amount the detail panel shows for it.
        if (QLineEdit* vecchia = m_celle.value(m.IndDaEle(m.miC, m.miC2)))
            if (!ValiditaCampi::InErrore(vecchia))
                UtilGenerali::ImpostaColoreSfondo(vecchia, g.glColoreNoFocus);
        m.msPrezzo[m.miC][m.miC2] = m_txt[CampoLivelli::PrezzoUnitario]->text();
        m.mlColPrezzo[m.miC][m.miC2] = UtilGenerali::ColoreSfondo(m_txt[CampoLivelli::PrezzoUnitario]);
        m.msImporto[m.miC][m.miC2] = m_txt[CampoLivelli::Importo]->text();
        m.mlColImporto[m.miC][m.miC2] = UtilGenerali::ColoreSfondo(m_txt[CampoLivelli::Importo]);
    }
    m_area->ensureWidgetVisible(cella);
    u.MostraValore(cella, TipiCampo::Doppio, m_righe->ValoriLivelli().osNumDecQta);
    // Remembered after MostraValore, so that its rewriting of the text is not taken for typing. A
    // cell in error stores MarcaErrore instead, so a corrected quantity is compared with the
    // marker and not with the invalid text.
    m_qtaPrec[indice] = ValiditaCampi::InErrore(cella) ? MarcaErrore : cella->text();
    cella->selectAll();
    util::EvidenziaCampo(cella);
    m.miC = c;
    m.miC2 = c2;
    if (m.msPrezzo[c][c2] != PrezzoMancante) {
        m_txt[CampoLivelli::PrezzoUnitario]->setText(m.msPrezzo[c][c2]);
        m_txt[CampoLivelli::Importo]->setText(m.msImporto[c][c2]);
    } else {
        m.PrezzaCella(c, c2);
    }
    UtilGenerali::ImpostaColoreSfondo(m_txt[CampoLivelli::PrezzoUnitario], m.mlColPrezzo[c][c2]);
    UtilGenerali::ImpostaColoreSfondo(m_txt[CampoLivelli::Importo], m.mlColImporto[c][c2]);
    const auto [livello1, livello2] = m.CodiciCella(c, c2);
    m_txt[CampoLivelli::Livello1]->setText(livello1);
    // miIndLiv1 tells which axis carries the first level, and so whether the column or the row
    // picks the description. With miIndLiv1 at 2, cell (3,5) reads description 5 of axis 2.
    m_lab[DatoLivelli::DescLivello1]->setText(m.msDescLivello.value(m.miIndLiv1).value(m.miIndLiv1 == 1 ? c : c2));
    m_txt[CampoLivelli::Livello2]->setText(livello2);
    if (m.NumTotLiv(m.miIndLiv2, false) > 0)
        m_lab[DatoLivelli::DescLivello2]->setText(m.msDescLivello.value(m.miIndLiv2).value(m.miIndLiv2 == 1 ? c : c2));
    m_lab[DatoLivelli::StatoRiga]->setText(VerificheRigaLivello::DescrizioneStato(m.msStatoRiga[c][c2]));
    m_lab[DatoLivelli::QtaEvasa]->setText(m.msQtaEvasa[c][c2]);
    try {
        m.MostraDispGiac();
        // A successful reading clears the memory of the failure, so a later one on the same cell
        // is reported again.
        m_cellaErroreGiac = 0;
    } catch (...) {
        // No stock of another cell may stay on show as this one's.
        for (int i : {DatoLivelli::Disponibilita, DatoLivelli::Giacenza})
            m_lab[i]->clear();
        m_label1[DidascaliaLivelli::GiacenzaNegativa]->hide();
        // The error box takes the focus and gives it back to this cell: the same failure is told once.
        if (m_cellaErroreGiac != indice) {
            // Set before the box opens: the returning focus runs this handler again, and it must
            // already find the cell marked or the message would keep coming back.
            m_cellaErroreGiac = indice;
            shell::frmMsgCom::MsgErrfrm();
        }
    }
}

void frmGestLivelli::txtLiv_LostFocus(int indice) {
    MatriceLivelli& m = *m_matrice;
    const UtilGenerali& u = ggUtil();
    QLineEdit* cella = m_celle[indice];
    util::TogliEvidenzaCampo(cella);
    // Compared before FormattaTestoControllo rewrites the text, so formatting alone does not cause
    // new totals at the end.
    const bool cambiata = cella->text() != m_qtaPrec.value(indice);
    MostraMessaggio(QString());
    u.FormattaTestoControllo(cella, TipiCampo::Doppio, m_righe->ValoriLivelli().osNumDecQta);
    AdattaLarghezzaCelle();
    const bool errore = ValiditaCampi::InErrore(cella);
    m_lab[DatoLivelli::QtaCella]->setText(errore ? QString() : cella->text());
    try {
        if (cella->text() != m_qtaPrec.value(indice)) {
            // The quantity discount follows the matrix total, and with it the row's discounts.
            if (!u.EVuoto(m_txt[CampoLivelli::Articolo]) && !util::UgualeA(m_membri.osPromozione, QStringLiteral("S")))
                m.RiprendiScontoQuantita(!u.EVuoto(cella), false);
            // An emptied cell loses its amount but keeps its unit price in the box; a filled one
            // has them worked out by CalcPrezzo.
            if (!u.EVuoto(cella))
                m.CalcPrezzo(util::BaseCalcolo::PrezzoSeDato);
            else
                m_txt[CampoLivelli::Importo]->clear();
        }
        // Stores the boxes in the current cell even if the quantity did not change. If a
        // calculation above throws, this is skipped and the cell keeps what it held before.
        m.msPrezzo[m.miC][m.miC2] = m_txt[CampoLivelli::PrezzoUnitario]->text();
        m.AggPrzUnici(UtilGenerali::ColoreSfondo(m_txt[CampoLivelli::PrezzoUnitario]));
        m.mlColPrezzo[m.miC][m.miC2] = UtilGenerali::ColoreSfondo(m_txt[CampoLivelli::PrezzoUnitario]);
        m.msImporto[m.miC][m.miC2] = m_txt[CampoLivelli::Importo]->text();
        m.mlColImporto[m.miC][m.miC2] = UtilGenerali::ColoreSfondo(m_txt[CampoLivelli::Importo]);
    } catch (...) {
        shell::frmMsgCom::MsgErrfrm();
    }
    // Totals come last, once the cell's new amount is stored, and also after a failed calculation.
    if (cambiata)
        CalcTotDocum();
}

void frmGestLivelli::txt_GotFocus(int indice) {
    const auto& g = shell::globali();
    const UtilGenerali& u = ggUtil();
    QLineEdit* box = m_txt[indice];
    if (indice == CampoLivelli::PrezzoUnitario) {
        u.MostraValore(box, TipiCampo::Doppio, m_righe->ValoriLivelli().osNumDecMonGesPers);
        MostraMessaggio(QStringLiteral("F2=rileggi prezzo; F3=cerca listini; F7=Scorpora/iva prezzo unitario"));
    } else if (indice == CampoLivelli::Importo) {
        u.MostraValore(box, TipiCampo::Doppio, m_righe->ValoriLivelli().osNumDecMonPers);
    }
    // Taken after MostraValore, so txt_LostFocus compares like with like. The marker for a box in
    // error works as it does for the cells.
    m_txtPrec[indice] = ValiditaCampi::InErrore(box) ? MarcaErrore : box->text();
    box->selectAll();
    util::EvidenziaCampo(box);
    // The current cell keeps the focus colour while a detail box is being edited, showing which
    // cell the box belongs to. A cell in error keeps its error colour.
    if (QLineEdit* cella = m_celle.value(m_matrice->IndDaEle(m_matrice->miC, m_matrice->miC2)))
        if (!ValiditaCampi::InErrore(cella))
            UtilGenerali::ImpostaColoreSfondo(cella, g.glColoreFocus);
}

void frmGestLivelli::txt_LostFocus(int indice) {
    MatriceLivelli& m = *m_matrice;
    const UtilGenerali& u = ggUtil();
    QLineEdit* box = m_txt[indice];
    util::TogliEvidenzaCampo(box);
    // Decided before the box is reformatted; a difference in upper or lower case alone is not a
    // change.
    const bool cambiato = box->text().compare(m_txtPrec.value(indice), Qt::CaseInsensitive) != 0;
    MostraMessaggio(QString());
    try {
        if (indice == CampoLivelli::PrezzoUnitario || indice == CampoLivelli::Importo) {
            // The edited box is the base of the calculation: a typed unit price is passed as
            // PrezzoUnitario, a typed amount as Totale.
            if (cambiato)
                m.CalcPrezzo(indice == CampoLivelli::PrezzoUnitario ? util::BaseCalcolo::PrezzoUnitario
                                                                    : util::BaseCalcolo::Totale);
            // the price with the decimals of prices, the amount with the currency's, every one shown
            const ValoriRigheLivelli& v = m_righe->ValoriLivelli();
            u.FormattaTestoControllo(box, TipiCampo::Doppio,
                                     indice == CampoLivelli::PrezzoUnitario ? v.osNumDecMonGesPers : v.osNumDecMonPers);
            if (ValiditaCampi::InErrore(box))
                MostraMessaggio(QStringLiteral("Campo numerico: valore non valido"));
            // Only a price the user changed is handed to AggPrzUnici; merely passing through the
            // box does not do so. The cell's own price is stored first.
            if (indice == CampoLivelli::PrezzoUnitario && cambiato) {
                m.msPrezzo[m.miC][m.miC2] = box->text();
                m.AggPrzUnici(UtilGenerali::ColoreSfondo(box));
            }
        } else if (indice == CampoLivelli::ScontoTot && cambiato) {
            m.MostraScontoTot(true);
        } else if (indice >= CampoLivelli::ScontoArt && indice <= CampoLivelli::ScontoCli && cambiato) {
            m.CalcScontoTot(true);
        }
    } catch (...) {
        shell::frmMsgCom::MsgErrfrm();
    }
    // The current cell holds what the detail boxes show for it at once, not only when another cell is entered:
    // the totals and a save that follows (F10, the buttons) see its new price and amount.
    m.msPrezzo[m.miC][m.miC2] = m_txt[CampoLivelli::PrezzoUnitario]->text();
    // These assignments stand after the catch, so the cell and the boxes agree even when a
    // calculation has failed.
    m.mlColPrezzo[m.miC][m.miC2] = UtilGenerali::ColoreSfondo(m_txt[CampoLivelli::PrezzoUnitario]);
    m.msImporto[m.miC][m.miC2] = m_txt[CampoLivelli::Importo]->text();
    m.mlColImporto[m.miC][m.miC2] = UtilGenerali::ColoreSfondo(m_txt[CampoLivelli::Importo]);
    if (cambiato)
        CalcTotDocum();
}

// The keypad flag is ignored, but any other modifier stops the key: Shift+F2 does nothing here.
// m_txtPrec is not renewed, so a price replaced by a key still counts as a change when the box is
// left, and CalcPrezzo runs then.
void frmGestLivelli::txt_KeyUp(int indice, int tasto, Qt::KeyboardModifiers modificatori) {
    // Read only, the boxes keep what they show: no key may put a new price or discount in them.
    if ((modificatori & ~Qt::KeypadModifier) != Qt::NoModifier || m_abilRw == 0)
        return;
    MatriceLivelli& m = *m_matrice;
    try {
        if (indice == CampoLivelli::PrezzoUnitario && tasto == Qt::Key_F2) {
            m.CercaListino(-1, -1, true);
            // The price is taken from the current cell's element of msPrezzo after CercaListino,
            // then shown, and only then spread, because the colour passed along is read from the
            // box.
            const QString prezzo = m.msPrezzo[m.miC][m.miC2];
            m_txt[CampoLivelli::PrezzoUnitario]->setText(prezzo);
            m.DistribuisciPrezzo(prezzo, UtilGenerali::ColoreSfondo(m_txt[CampoLivelli::PrezzoUnitario]));
            CalcTotDocum();
        } else if (indice == CampoLivelli::PrezzoUnitario && tasto == Qt::Key_F3) {
            m.ScegliPrezzoListino(CodiciTasti::F3);
        } else if (indice == CampoLivelli::PrezzoUnitario && tasto == Qt::Key_F7) {
            m.IvaPrezzo();
        } else if (indice == CampoLivelli::ScontoTot && tasto == Qt::Key_F2) {
            m.ScontiDaCapo();
            CalcTotDocum();
        }
    } catch (...) {
        shell::frmMsgCom::MsgErrfrm();
    }
}

} // namespace levels
