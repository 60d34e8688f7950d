/*
 * Builds the progress window in twips: a message, a "done of total" row and a progress bar, placed
 * inside one frame that starts hidden. The constructor creates the controls first and zooms last,
 * because the zoom can scale just the controls that already exist. No progress logic runs here;
 * the public control pointers are what another component fills.
 */
#include "frmInElab.h"

#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>

#include "Twips.h"
#include "Zoom.h"

namespace shell {

namespace {

QLabel* Etichetta(QWidget* padre, const char* nome, const QString& testo, QRect posizione, double punti, bool grassetto,
                  bool bordo) {
    auto* l = new QLabel(testo, padre);
    l->setObjectName(QString::fromLatin1(nome));
    l->setAlignment(Qt::AlignCenter);
    l->setGeometry(posizione);
    QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    f.setPointSizeF(punti);
    f.setBold(grassetto);
    l->setFont(f);
    if (bordo)
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
    return l;
}

} // namespace

frmInElab::frmInElab(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmInElab"));
    setWindowTitle(QStringLiteral("In Elaborazione"));
    resize(Twips::InPixel(8715), Twips::InPixel(2910));

    PicMsgElab = new QFrame(this);
    PicMsgElab->setObjectName(QStringLiteral("PicMsgElab"));
    PicMsgElab->setGeometry(Twips::Rettangolo(0, 0, 8715, 2895));
    // Hiding the frame hides the bar and labels it holds as well, so showing it again brings them
    // back together.
    PicMsgElab->hide();

    proDaFare = new QProgressBar(PicMsgElab);
    proDaFare->setObjectName(QStringLiteral("proDaFare"));
    proDaFare->setGeometry(Twips::Rettangolo(360, 2160, 8055, 435));

    LabMsgElab = Etichetta(PicMsgElab, "LabMsgElab", QStringLiteral("in Elaborazione"),
                           Twips::Rettangolo(360, 180, 7980, 1035), 18, false, true);
    LabFatti = Etichetta(PicMsgElab, "LabFatti", QStringLiteral("1"), Twips::Rettangolo(2400, 1500, 1320, 375), 12,
                         true, true);
    LabDi = Etichetta(PicMsgElab, "LabDi", QStringLiteral("di"), Twips::Rettangolo(4200, 1560, 180, 255), 9.75, false,
                      false);
    labDaFare = Etichetta(PicMsgElab, "labDaFare", QStringLiteral("999999"), Twips::Rettangolo(4800, 1500, 1320, 375),
                          12, true, true);

    // The 0 asks for the scaling to be applied, not just calculated, and -2 takes the factor from
    // the settings. The factor comes back through odRisVidVal, whose member is already initialised
    // at this point.
    AdattaRisoluzione(*this, 0, -2);
}

} // namespace shell
