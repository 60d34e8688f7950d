/*
 * Builds a fixed-size status window and manages it as one shared instance, whose pointer sits in
 * the program state and is reached through istanza(). Carica creates, centres and registers the
 * window, MostraConTitolo shows and paints it, and Scarica lets it go. The logo and the three text
 * labels start hidden, so they stay out of sight until a caller shows them; the name box and the
 * drive icon appear with the window.
 */
#include "frmConn.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QStyle>

#include "ContestoProgramma.h"
#include "RegistroFinestre.h"
#include "Schermo.h"
#include "Twips.h"

namespace shell {

namespace {

struct IstanzaConnessione {
    // A QPointer turns null when the window is destroyed by other means, so Carica then loads a
    // new one instead of handing out a dangling pointer.
    QPointer<frmConn> finestra;
};

QPointer<frmConn>& istanza() {
    return StatoProgramma<IstanzaConnessione>().finestra;
}

const QColor Grigio(192, 192, 192); // &H00C0C0C0

QLabel* Etichetta(QWidget* padre, const char* nome, const QString& testo, double punti, bool grassetto,
                  const QRect& r) {
    auto* l = new QLabel(testo, padre);
    l->setObjectName(QLatin1String(nome));
    QFont f = l->font();
    f.setPointSizeF(punti);
    f.setBold(grassetto);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setGeometry(r);
    l->hide();
    return l;
}

} // namespace

frmConn::frmConn(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmConn"));
    setWindowTitle(QStringLiteral("Connessione al database"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Grigio);
    setPalette(p);
    setFixedSize(Twips::InPixel(6930), Twips::InPixel(3300));

    txtNomeDb = new QLineEdit(this);
    txtNomeDb->setObjectName(QStringLiteral("txtNomeDb"));
    // Fills the bottom strip of the window: 2880 + 420 reaches its designed height of 3300 twips.
    txtNomeDb->setGeometry(Twips::Rettangolo(0, 2880, 6915, 420));
    txtNomeDb->setReadOnly(true);
    txtNomeDb->setFrame(false);
    QFont f = txtNomeDb->font();
    f.setPointSize(12);
    f.setBold(true);
    txtNomeDb->setFont(f);
    QPalette pt = txtNomeDb->palette();
    // A line edit paints its field with the Base role; grey there, with the frame off, blends it
    // into the window.
    pt.setColor(QPalette::Base, Grigio);
    txtNomeDb->setPalette(pt);

    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setGeometry(Twips::Rettangolo(600, 60, 3000, 2430));
    imgLogo->setPixmap(QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(64, 64));
    // The picture keeps to the left of its designed area, clear of the centred title and version texts.
    imgLogo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    imgLogo->hide();

    labTitolo =
        Etichetta(this, "labTitolo", QStringLiteral("Quotix"), 20.25, true, Twips::Rettangolo(600, 600, 5730, 600));
    labVersione = Etichetta(this, "labVersione", QStringLiteral("Versione 9.99"), 14.25, true,
                            Twips::Rettangolo(600, 1380, 5730, 420));
    LabDataVer = Etichetta(this, "LabDataVer", QStringLiteral("del 06/11/1998"), 14.25, false,
                           Twips::Rettangolo(600, 1920, 5730, 420));

    imgAccess = new QLabel(this);
    imgAccess->setObjectName(QStringLiteral("imgAccess"));
    imgAccess->setGeometry(Twips::Rettangolo(120, 120, 480, 480));
    imgAccess->setPixmap(QApplication::style()->standardIcon(QStyle::SP_DriveHDIcon).pixmap(32, 32));
    imgAccess->setAlignment(Qt::AlignCenter);
}

frmConn* frmConn::Carica() {
    if (!istanza()) {
        auto* f = new frmConn;
        // Closing then hides the window without destroying it, so the shared pointer stays valid
        // until Scarica.
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        f->Centra();
        finestre().Registra(f);
        istanza() = f;
    }
    return istanza();
}

frmConn* frmConn::Istanza() {
    return istanza();
}

void frmConn::Scarica() {
    frmConn* f = istanza();
    if (!f)
        return;
    // Emptied before the unloading, so code running during it that asks for the instance gets
    // nullptr, not a window on its way out.
    istanza() = nullptr;
    finestre().Scarica(f);
    // Also a window the registry no longer held goes (a second deleteLater is harmless).
    f->deleteLater();
}

void frmConn::MostraConTitolo(const QString& caption) {
    setWindowTitle(caption);
    show();
    repaint();
    // Handles pending window events so the window appears while the caller is busy; user input
    // stays queued for a later event loop.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void frmConn::Centra() {
    const QSize schermoPx = schermo().Dimensioni();
    move((schermoPx.width() - width()) / 2, (schermoPx.height() - height()) / 2);
}

} // namespace shell
