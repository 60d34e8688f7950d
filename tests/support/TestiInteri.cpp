// Whether the texts of a window show whole in their fonts.
#include "TestiInteri.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTableView>
#include <QTextDocument>
#include <QToolBar>

#include "EtichettaElisa.h"

QString NomeControllo(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// Direct children only, in the order Qt holds them; TestiInteri does the descent. In a window not
// yet shown no child is visible, so the list is empty.
QList<QWidget*> FigliVisibili(QWidget* contenitore) {
    QList<QWidget*> figli;
    for (QObject* o : contenitore->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && w->isVisible())
            figli << w;
    return figli;
}

namespace {

// A text's advance ends with the last glyph's side bearing: one pixel past the room leaves the ink whole.
constexpr int kInchiostro = 1;

// A caption without its mnemonic marks, as the control draws it.
QString Mostrato(const QString& testo) {
    QString t = testo;
    // A doubled mark is parked as a control character while the single ones are removed: "R&&S
    // &Uno" becomes "R&S Uno".
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return t;
}

// How much a plain label's text lacks of its height (its lines, word-wrapped, one over the other) or, on more
// lines, of its width (a word or a line longer than the label); the text in `testo`. 0 for whatever else shows a
// text.
QSize MancaAlleRighe(const QWidget* w, QString& testo) {
    const auto* l = qobject_cast<const QLabel*>(w);
    // Pictures and rich text are not laid out by plain font metrics, and a label that shortens its
    // text is cut on purpose.
    if (!l || l->text().isEmpty() || !l->pixmap().isNull() || Qt::mightBeRichText(l->text()) ||
        dynamic_cast<const EtichettaElisa*>(w))
        return {};
    testo = l->text();
    const QRect spazio = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    const int flag = int(l->alignment()) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0);
    // The text is laid out in the label's real width, so wrapped lines add to the height: three
    // lines of 15 pixels in a room of 30 lack 15.
    const QRect occorre = l->fontMetrics().boundingRect(spazio, flag, testo);
    // The width of a single unwrapped line is left at 0 because SpazioTesto measures it, and the
    // same cut would be listed twice. Negative results mean room to spare.
    const bool righe = l->wordWrap() || testo.contains(QLatin1Char('\n'));
    return {righe ? occorre.width() - spazio.width() : 0, occorre.height() - spazio.height()};
}

} // namespace

// The text may be filled in even when the result is -1, as for a tool button, so callers must
// check the room before they trust the text.
int SpazioTesto(const QWidget* w, QString& testo, bool ancheElise) {
    QStyle* stile = w->style();
    if (!ancheElise && dynamic_cast<const EtichettaElisa*>(w))
        return -1;
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->wordWrap() || !l->pixmap().isNull() || Qt::mightBeRichText(l->text()) ||
            l->text().contains(QLatin1Char('\n')))
            return -1; // lines measured one over the other (MancaAlleRighe)
        testo = l->text();
        // A negative indent means Qt's automatic one: half the width of an "x" when the label has
        // a frame, otherwise nothing. A frameless label with contents 100 wide and a margin of 2
        // leaves 96.
        const int rientro = l->indent() >= 0      ? l->indent()
                            : l->frameWidth() > 0 ? l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2
                                                  : 0;
        return l->contentsRect().width() - 2 * l->margin() - rientro;
    }
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
        testo = Mostrato(b->text());
        // The option is filled as the control's state stands, so that the style in use works out
        // the room, indicator and borders excluded.
        QStyleOptionButton opzioni;
        opzioni.initFrom(b);
        opzioni.text = b->text();
        if (qobject_cast<const QCheckBox*>(w))
            return stile->subElementRect(QStyle::SE_CheckBoxContents, &opzioni, w).width();
        if (qobject_cast<const QRadioButton*>(w))
            return stile->subElementRect(QStyle::SE_RadioButtonContents, &opzioni, w).width();
        if (qobject_cast<const QPushButton*>(w)) {
            // The icon and a gap of 4 pixels take their share: contents of 80 with a 16-pixel icon
            // leave 60 for the text.
            const int icona = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
            return stile->subElementRect(QStyle::SE_PushButtonContents, &opzioni, w).width() - icona;
        }
        return -1;
    }
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
        if (g->title().isEmpty())
            return -1;
        testo = Mostrato(g->title()).trimmed(); // spaces after a title are no ink
        QStyleOptionGroupBox opzioni;
        opzioni.initFrom(g);
        opzioni.text = g->title();
        opzioni.lineWidth = 1;
        opzioni.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        opzioni.textAlignment = g->alignment();
        const QRect etichetta = stile->subControlRect(QStyle::CC_GroupBox, &opzioni, QStyle::SC_GroupBoxLabel, w);
        // Clipped to the box, since a label running past its edge is not drawn there: in a box 100
        // wide, a label 150 wide starting at 10 has 90 visible.
        return g->rect().intersected(etichetta).width();
    }
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
        // Other echo modes do not show the value as it is, so its width would say nothing.
        if (e->echoMode() != QLineEdit::Normal)
            return -1;
        testo = e->text();
        QStyleOptionFrame opzioni;
        opzioni.initFrom(e);
        // Without a frame the width is 0, or the style would take away room for a border that is
        // not drawn.
        opzioni.lineWidth = e->hasFrame() ? stile->pixelMetric(QStyle::PM_DefaultFrameWidth, &opzioni, w) : 0;
        const QMargins margini = e->textMargins();
        constexpr int kMargineInterno = 2; // the box's own space either side of its text
        return stile->subElementRect(QStyle::SE_LineEditContents, &opzioni, w).width() - margini.left() -
               margini.right() - 2 * kMargineInterno;
    }
    if (const auto* c = qobject_cast<const QComboBox*>(w)) {
        testo = c->currentText();
        QStyleOptionComboBox opzioni;
        opzioni.initFrom(c);
        opzioni.editable = c->isEditable();
        opzioni.frame = c->hasFrame();
        opzioni.currentText = testo;
        // The edit field leaves out the arrow, so a value that fits the whole box can still be too
        // long.
        return stile->subControlRect(QStyle::CC_ComboBox, &opzioni, QStyle::SC_ComboBoxEditField, w).width();
    }
    return -1;
}

void TestiInteri(QWidget* contenitore, QStringList& tagliati) {
    for (QWidget* w : FigliVisibili(contenitore)) {
        QString testo;
        const int spazio = SpazioTesto(w, testo);
        // The lack is worked out before the room is known to be valid; the test on the room then
        // drops the -1 cases. A text of 103 pixels in 100 is listed with 3 px, while one of 101
        // passes.
        if (const int manca = w->fontMetrics().horizontalAdvance(testo) - spazio;
            spazio >= 0 && !testo.isEmpty() && manca > kInchiostro)
            tagliati << QStringLiteral("%1: %2 (%3 px)").arg(NomeControllo(w), testo).arg(manca);
        QString righe;
        // A one-line label goes through both checks: its width above, its height here. A dimension
        // that fits is shown as 0.
        if (const QSize manca = MancaAlleRighe(w, righe); manca.height() > kInchiostro || manca.width() > kInchiostro)
            tagliati << QStringLiteral("%1: %2 (%3 x %4 px)")
                            .arg(NomeControllo(w), righe)
                            .arg(qMax(manca.width(), 0))
                            .arg(qMax(manca.height(), 0));
        if (auto* griglia = qobject_cast<QTableView*>(w); griglia && griglia->model()) {
            QHeaderView* testa = griglia->horizontalHeader();
            QFont grassetto = testa->font();
            // Bold is wider than the header's normal face, so a title that fits normally may be
            // cut once its column is selected.
            grassetto.setBold(true);
            const int margine = testa->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, testa);
            for (int c = 0; c < griglia->model()->columnCount(); ++c) {
                const QString titolo = griglia->model()->headerData(c, Qt::Horizontal).toString();
                // The style's margin counts on both sides: a title of 60 with margins of 4 needs
                // 68, so a section of 65 lacks 3. No pixel of tolerance is given here.
                const int manca =
                    QFontMetrics(grassetto).horizontalAdvance(titolo) + 2 * margine - testa->sectionSize(c);
                if (!griglia->isColumnHidden(c) && testa->isVisible() && manca > 0)
                    tagliati << QStringLiteral("%1: %2 (%3 px)").arg(NomeControllo(griglia), titolo).arg(manca);
            }
        }
        // The descent stops at these: an editable combo box, for one, holds a line edit that would
        // list the same value again.
        if (!qobject_cast<QAbstractScrollArea*>(w) && !qobject_cast<QComboBox*>(w) && !qobject_cast<QToolBar*>(w))
            TestiInteri(w, tagliati);
    }
}

QString TestoTagliato(const QWidget* w) {
    QString testo;
    // Shortened labels are measured too, unlike in TestiInteri. Only width is checked, so a label
    // on several lines gives -1 and counts as whole.
    const int spazio = SpazioTesto(w, testo, true);
    if (const int manca = w->fontMetrics().horizontalAdvance(testo) - spazio;
        spazio >= 0 && !testo.isEmpty() && manca > kInchiostro)
        return QStringLiteral("%1: %2 (%3 px)").arg(NomeControllo(w), testo).arg(manca);
    return QString();
}
