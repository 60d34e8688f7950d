/*
 * Shows a modal message with one to three buttons and answers the number of the one pressed.
 * msgCom builds a dialog, has Impagina lay it out, then runs it. The layout works in twips and its
 * order matters: buttons are created first because their row can decide the width, the text then
 * sets the width, the height follows from the wrapped text, and the buttons are spread last. A
 * click travels back through txtComRit, which msgCom reads once the display has ended. An adapter
 * at the end offers the same call to libraries that know just the FinestraMessaggi interface.
 */
#include "frmMsgCom.h"

#include "MessaggiComuni.h"

#include <QGuiApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <cmath>

#include "ContestoProgramma.h"
#include "Aiuto.h"
#include "Dialoghi.h"
#include "ErroreCorrente.h"
#include "Globali.h"
#include "Schermo.h"
#include "Segnale.h"
#include "Twips.h"
#include "UtilGenerali.h"
#include "Zoom.h"

namespace shell {

namespace {

// A word wider than the label (a long path) cannot wrap at its blanks: it may then break after any character.
QString SpezzabileOvunque(const QString& testo, const QFontMetrics& metrica, int larghezza) {
    static const QRegularExpression parola(QStringLiteral("\\S+"));
    QString risultato;
    qsizetype ultimo = 0;
    for (auto it = parola.globalMatch(testo); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        risultato += testo.mid(ultimo, m.capturedStart() - ultimo);
        QString p = m.captured();
        if (metrica.horizontalAdvance(p) > larghezza) {
            QString spezzata;
            for (const QChar c : p) {
                spezzata += c;
                // U+200B is a zero-width space: it draws nothing but lets the label wrap there.
                // Words that fit, and the blanks between words, are copied unchanged.
                spezzata += QChar(0x200B);
            }
            p = spezzata;
        }
        risultato += p;
        ultimo = m.capturedEnd();
    }
    return risultato + testo.mid(ultimo);
}

// Fixed gaps of the layout, in twips.
constexpr double SpazioBottoni = 400;
constexpr double SpazioSopraBottoni = 290;
constexpr double MargineSotto = 150;

double Tw(int pixel) {
    return Twips::DaPixel(pixel);
}
int Px(double twips) {
    return Twips::InPixel(twips);
}
double Giu(double valore) {
    return std::floor(valore);
}

// Keeps the dialog marked open and the mouse pointer at the default for the time of the display.
class DisplayInCorso {
public:
    DisplayInCorso() {
        ImpostaMessaggioAperto(true);
        const QCursor* cursore = QGuiApplication::overrideCursor();
        if (cursore && cursore->shape() != Qt::ArrowCursor) {
            // Pushes onto the application's stack of override cursors; the flag makes the
            // destructor pop just what was pushed here, so a wait cursor set by the caller comes
            // back afterwards.
            QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
            m_cursoreCambiato = true;
        }
    }
    ~DisplayInCorso() {
        if (m_cursoreCambiato)
            QGuiApplication::restoreOverrideCursor();
        ImpostaMessaggioAperto(false);
    }
    // A copy would clear the open mark and restore the cursor a second time.
    DisplayInCorso(const DisplayInCorso&) = delete;
    DisplayInCorso& operator=(const DisplayInCorso&) = delete;

private:
    bool m_cursoreCambiato = false;
};

} // namespace

// The arguments of msgCom as Impagina needs them. An invalid QVariant means "not given". largForm
// is a percentage of the screen width, latiForm the twips added to the text's width as side
// margin, and comDefault counts buttons from 1.
struct frmMsgCom::Opzioni {
    QString com1;
    QVariant com2;
    QVariant com3;
    QVariant titolo;
    int largForm = 80;
    int latiForm = 600;
    QVariant fontSize;
    int comDefault = 1;
    QVariant widthCom;
    bool sempreTxt = false;
};

frmMsgCom::frmMsgCom(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmMsgCom"));
    setWindowTitle(QStringLiteral("Richiesta Comando"));
    resize(Px(5445), Px(1350));

    LabMessaggio = new QLabel(QStringLiteral("Label"), this);
    LabMessaggio->setObjectName(QStringLiteral("LabMessaggio"));
    LabMessaggio->setTextFormat(Qt::PlainText);
    LabMessaggio->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LabMessaggio->setWordWrap(true);
    LabMessaggio->setGeometry(Twips::Rettangolo(2505, 180, 390, 255));

    txtMessaggio = new QTextEdit(this);
    txtMessaggio->setObjectName(QStringLiteral("txtMessaggio"));
    txtMessaggio->setReadOnly(true);
    txtMessaggio->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtMessaggio->setGeometry(Twips::Rettangolo(2460, 120, 495, 195));
    txtMessaggio->hide();

    txtComRit = new QLineEdit(this);
    txtComRit->setObjectName(QStringLiteral("txtComRit"));
    txtComRit->hide();

    auto* primo = new QPushButton(QStringLiteral("OK"), this);
    primo->setObjectName(QStringLiteral("ComEsegui"));
    primo->setProperty("Index", 0);
    primo->setGeometry(Twips::Rettangolo(1920, 660, 1515, 435));
    connect(primo, &QPushButton::clicked, this, [this] { ComEsegui_Click(0); });
    ComEsegui << primo;

    // Keys are seen before the controls: F1 opens the help for the dialog.
    InstallaTastoHelp(*this);
    // The factor is handed over by value: one fitted message never shrinks the dialogs after it.
    AdattaRisoluzione(*this, 0, globali().gdRisVidMsgCom);
}

bool frmMsgCom::Aperta() {
    return MessaggioAperto();
}

void frmMsgCom::ComEsegui_Click(int Index) {
    // Numbers start at 1 so that 0 is left to mean that no button was pressed.
    txtComRit->setText(QString::number(Index + 1));
    done(Index + 1);
}

// QDialog brings both Esc and a request to close the window here. The base version is not called,
// so without a cancel button the dialog stays open; with one, the click gives that button's number
// as the answer.
void frmMsgCom::reject() {
    if (m_annulla >= 0 && m_annulla < ComEsegui.size())
        ComEsegui[m_annulla]->click();
}

void frmMsgCom::Impagina(const QString& testo, const Opzioni& o) {
    setWindowTitle(o.titolo.isValid() ? o.titolo.toString() : TitoloApplicazione());
    // A requested width goes on the first button before AggiungiBottoni runs, since the copies and
    // the row's width are taken from it.
    QPushButton* primo = ComEsegui[0];
    if (o.widthCom.isValid())
        primo->resize(Px(o.widthCom.toDouble()), primo->height());

    const double larghezzaSchermo = schermo().Dimensioni().width() * schermo().TwipsPerPixel();
    const double larghezza = larghezzaSchermo * o.largForm / 100.0;
    resize(Px(larghezza), height());
    const double bordo = Tw(frameGeometry().width()) - Tw(width());

    const double riga = AggiungiBottoni(o);
    // The font must be set before ImpaginaTesto, which measures the label with it.
    if (o.fontSize.isValid()) {
        QFont f = LabMessaggio->font();
        f.setPointSizeF(o.fontSize.toDouble());
        LabMessaggio->setFont(f);
        txtMessaggio->setFont(f);
    }
    QString righe = testo;
    righe.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const bool decidonoBottoni = ImpaginaTesto(righe, larghezza, bordo, riga, o.latiForm);
    // Read again here because ImpaginaTesto has just changed the window's width.
    const double interna = Tw(width());
    DisponiInAltezza(righe, interna, o.sempreTxt);
    DistribuisciBottoni(interna, decidonoBottoni);

    const int n = static_cast<int>(ComEsegui.size());
    // A number outside 1 to n leaves focus and tab order as they are.
    if (o.comDefault >= 1 && o.comDefault <= n) {
        QPushButton* scelto = ComEsegui[o.comDefault - 1];
        for (QPushButton* b : ComEsegui)
            if (b != scelto)
                QWidget::setTabOrder(scelto, b);
        scelto->setFocus();
    }
    // Fixes the size once the layout is complete; the resize calls above need it still free.
    setFixedSize(size());
}

double frmMsgCom::AggiungiBottoni(const Opzioni& o) {
    QPushButton* primo = ComEsegui[0];
    primo->setText(o.com1);
    const double largBottone = Tw(primo->width());
    // Each button counts with one gap. With the designed width of 1515 twips, three buttons need 3
    // * (1515 + 400) = 5745.
    double riga = largBottone + SpazioBottoni;
    QList<QVariant> altri;
    if (o.com2.isValid()) {
        altri << o.com2;
        if (o.com3.isValid())
            altri << o.com3;
    }
    for (const QVariant& didascalia : altri) {
        auto* copia = new QPushButton(didascalia.toString(), this);
        const int indice = static_cast<int>(ComEsegui.size());
        copia->setObjectName(QStringLiteral("ComEsegui"));
        copia->setProperty("Index", indice);
        copia->setFont(primo->font());
        // The first button has already been zoomed, so its copies take on the zoomed size and
        // font. They stay hidden until DisponiInAltezza has placed them.
        copia->setGeometry(primo->geometry());
        copia->hide();
        connect(copia, &QPushButton::clicked, this, [this, indice] { ComEsegui_Click(indice); });
        ComEsegui << copia;
        riga += largBottone + SpazioBottoni;
    }
    // With three captions no default or cancel button is chosen here, so Esc does nothing. With
    // two, the second is the cancel button.
    if (!o.com3.isValid()) {
        primo->setDefault(true);
        if (ComEsegui.size() == 2)
            m_annulla = 1;
    }
    return riga;
}

// Measures the text unwrapped, then picks the width. Say the limit is 23040 twips, lati 600 and
// the frame 0. A text of 4000 needs 4600: three buttons needing 5745 win and the window becomes
// 5745 wide, while one button needing 1915 loses and it becomes 4600. A text of 25000 exceeds the
// limit and wraps at 23040.
bool frmMsgCom::ImpaginaTesto(const QString& righe, double larghezza, double bordo, double riga, double lati) {
    LabMessaggio->setWordWrap(false);
    LabMessaggio->setText(righe);
    LabMessaggio->adjustSize();
    const double larghezzaTesto = Tw(LabMessaggio->width()) + lati;

    const double interna = larghezza - bordo;
    const bool decidonoBottoni = riga > larghezzaTesto;
    if (decidonoBottoni) {
        larghezza = riga + bordo;
    } else if (larghezzaTesto <= interna) {
        larghezza = larghezzaTesto + bordo;
    } else {
        LabMessaggio->clear();
        LabMessaggio->setWordWrap(true);
        LabMessaggio->setText(SpezzabileOvunque(righe, LabMessaggio->fontMetrics(), Px(interna)));
        LabMessaggio->resize(Px(interna), LabMessaggio->heightForWidth(Px(interna)));
    }
    resize(Px(larghezza), height());
    return decidonoBottoni;
}

// Adds up frame, label, gaps and buttons and compares the sum with the usable screen height. In
// the tall case the window takes that whole height and the text box fills the space above the
// buttons: with 15000 usable, no frame and a 435 button, the buttons sit at 15000 - 435 - 290 =
// 14275, and a box starting at 120 is 14275 - 120 - 290 = 13865 high.
void frmMsgCom::DisponiInAltezza(const QString& righe, double interna, bool sempreTxt) {
    const double nonClient = Tw(frameGeometry().height()) - Tw(height());
    const double altoEtichetta = Tw(LabMessaggio->y());
    const double altezzaEtichetta = Tw(LabMessaggio->height());
    const double altezzaBottone = Tw(ComEsegui[0]->height());
    const double voluta =
        nonClient + altoEtichetta + altezzaEtichetta + SpazioSopraBottoni + altezzaBottone + MargineSotto;
    const double utile = static_cast<double>(AltezzaUtileSchermo());
    resize(width(), Px(voluta));

    if (voluta > utile || sempreTxt) {
        resize(width(), Px(utile));
        const double internaAlta = utile - nonClient;
        LabMessaggio->hide();
        txtMessaggio->show();
        const double alto = internaAlta - altezzaBottone - SpazioSopraBottoni;
        for (QPushButton* b : ComEsegui) {
            b->move(b->x(), Px(alto));
            b->show();
        }
        const double altoTesto = Tw(txtMessaggio->y());
        txtMessaggio->setGeometry(0, Px(altoTesto), Px(interna), Px(alto - altoTesto - SpazioSopraBottoni));
        txtMessaggio->setPlainText(righe);
        // Alignment applies to the selected paragraphs, so the whole text is selected first;
        // moving the cursor to the start then drops the selection and shows the first line.
        txtMessaggio->selectAll();
        txtMessaggio->setAlignment(Qt::AlignHCenter);
        txtMessaggio->moveCursor(QTextCursor::Start);
    } else {
        const double alto = altoEtichetta + altezzaEtichetta + SpazioSopraBottoni;
        for (QPushButton* b : ComEsegui) {
            b->move(b->x(), Px(alto));
            b->show();
        }
        resize(width(), Px(nonClient + alto + altezzaBottone + MargineSotto));
        LabMessaggio->move(Px(Giu((interna - Tw(LabMessaggio->width())) / 2)), LabMessaggio->y());
    }
}

// Leaves half a gap before the first button and about as much after the last. With 9000 twips and
// two buttons of 1515 the gap is (9000 - 3030) / 2 = 2985, so they start at 1492 and 5992. When
// the buttons decided the width the gap is 400, and three start at 200, 2115 and 4030.
void frmMsgCom::DistribuisciBottoni(double interna, bool decidonoBottoni) {
    const int n = static_cast<int>(ComEsegui.size());
    const double largBottone = Tw(ComEsegui[0]->width());
    const double spazio = decidonoBottoni ? SpazioBottoni : Giu((interna - n * largBottone) / n);
    double sinistra = Giu(spazio / 2);
    for (QPushButton* b : ComEsegui) {
        b->move(Px(sinistra), b->y());
        sinistra += largBottone + spazio;
    }
}

int frmMsgCom::msgCom(const QString& psLabel, const QString& psCom1, const QVariant& pvCom2, const QVariant& pvCom3,
                      const QVariant& pvTitolo, int piLargForm, bool pbSuona, int piLatiForm,
                      const QVariant& pvFontSize, int piComDefault, const QVariant& pvWidthCom, bool pbSempreTxt) {
    if (MessaggioAperto())
        return 0;
    frmMsgCom dialogo;
    Opzioni o;
    o.com1 = psCom1;
    o.com2 = pvCom2;
    o.com3 = pvCom3;
    o.titolo = pvTitolo;
    o.largForm = piLargForm;
    o.latiForm = piLatiForm;
    o.fontSize = pvFontSize;
    o.comDefault = piComDefault;
    o.widthCom = pvWidthCom;
    o.sempreTxt = pbSempreTxt;
    dialogo.Impagina(psLabel, o);
    if (pbSuona)
        Segnale();

    int risposta = 0;
    {
        // Lives just as long as the display; its destructor also runs if the display throws, so
        // the open mark cannot stay set and block later messages.
        DisplayInCorso inCorso;
        risposta = dialoghi().EseguiModale(dialogo, psLabel);
    }
    // A button writes its number; a dialog ended otherwise answers what the display gave back.
    if (!dialogo.txtComRit->text().isEmpty())
        risposta = ggUtil().ValoreInteger(dialogo.txtComRit->text(), true, true);
    return risposta;
}

// With its single button the answer is 1 when pressed, or 0 when another message is already open.
int frmMsgCom::MsgErrfrm(const QVariant& pvError, const QVariant& pverr, const QString& psMsgAggPri,
                         const QString& psMsgAggDop, const QVariant& pvTitolo) {
    return msgCom(TestoErrore(pvError, pverr, psMsgAggPri, psMsgAggDop), QStringLiteral("&Ok"), QVariant(), QVariant(),
                  pvTitolo);
}

namespace {

// Holds no state and forwards each argument unchanged, so calls through the interface meet the
// same one-dialog-at-a-time check.
class FinestraMessaggiProgramma final : public FinestraMessaggi {
public:
    int msgCom(const QString& psLabel, const QString& psCom1, const QVariant& pvCom2, const QVariant& pvCom3,
               const QVariant& pvTitolo, int piLargForm, bool pbSuona, int piLatiForm, const QVariant& pvFontSize,
               int piComDefault, const QVariant& pvWidthCom, bool pbSempreTxt) override {
        return frmMsgCom::msgCom(psLabel, psCom1, pvCom2, pvCom3, pvTitolo, piLargForm, pbSuona, piLatiForm, pvFontSize,
                                 piComDefault, pvWidthCom, pbSempreTxt);
    }
};

} // namespace

void frmMsgCom::UsaFinestraMessaggi() {
    ImpostaFinestraMessaggi(std::make_unique<FinestraMessaggiProgramma>());
}

} // namespace shell
