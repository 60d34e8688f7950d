#include "Zoom.h"

#include "Globali.h"
#include "ContrattiFinestre.h"
#include "Schermo.h"
#include "Scorrimento.h"

#include <QDialog>
#include <QFile>
#include <QFrame>
#include <QTemporaryDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace shell;

namespace {

// A window of the program, with the zoom members the windows declare.
class FinestraDiProva : public QDialog, public FinestraLanciabile, public FinestraZoom {
    Q_OBJECT

public:
    void Carica() override {}
    int oiLoadOk() const override { return 1; }
    QString osRisVidKey() const override { return chiaveZoom; }
    double odRisVidVal() const override { return fattore; }
    void odRisVidVal(double valore) override { fattore = valore; }

    QString chiaveZoom;
    double fattore = 0;

    QLineEdit* txt0;
    QLineEdit* txt1;
    QLabel* etichetta;
    QTableView* griglia;

    FinestraDiProva() {
        setObjectName(QStringLiteral("frmProva"));
        move(0, 0);
        resize(400, 300);
        QFont f = font();
        f.setPointSizeF(8);
        setFont(f);
        txt0 = crea<QLineEdit>(QStringLiteral("txt_0"), QRect(10, 20, 100, 20));
        txt1 = crea<QLineEdit>(QStringLiteral("txt_1"), QRect(10, 50, 100, 20));
        etichetta = crea<QLabel>(QStringLiteral("labTitolo"), QRect(120, 20, 80, 16));
        griglia = crea<QTableView>(QStringLiteral("grdRighe"), QRect(10, 100, 300, 150));
    }

    template <typename T> T* crea(const QString& nome, const QRect& r) {
        auto* c = new T(this);
        c->setObjectName(nome);
        c->setGeometry(r);
        return c;
    }
};

// A panel of a class of its own, as the print choice window lays over itself.
class PannelloDiProva : public QFrame {
    Q_OBJECT

public:
    using QFrame::QFrame;
};

struct SchermoDiProva {
    explicit SchermoDiProva(QSize d, StatoBarraApplicazioni barra = {}) {
        ImpostaSchermo(std::make_unique<SchermoFinto>(d, 96.0, barra));
    }
    ~SchermoDiProva() { ImpostaSchermo(nullptr); }
};

StatoBarraApplicazioni barraInBasso(int alto) {
    StatoBarraApplicazioni b;
    b.bordo = 3;
    b.rettangolo = QRect(0, alto, 1024, 768 - alto);
    return b;
}

ImpostazioniZoom impostazioni(double generale, double base = 0, QMap<QString, QString> voci = {}) {
    ImpostazioniZoom imp;
    imp.generale = generale;
    imp.base = base;
    imp.nomePrg = QStringLiteral("Quotix");
    imp.voceRisoluzione = [voci](const QString& chiave) {
        for (auto it = voci.cbegin(); it != voci.cend(); ++it) {
            if (it.key().compare(chiave, Qt::CaseInsensitive) == 0)
                return it.value();
        }
        return QStringLiteral("-2");
    };
    return imp;
}

TEST(Zoom, ScalaGeometriaECaratteriDiCampiEtichetteEGriglia) {
    SchermoDiProva s({1600, 1200});
    FinestraDiProva f;
    const double testata = f.griglia->horizontalHeader()->font().pointSizeF();
    const QVariant r = AdattaRisoluzione(f, 0, 1.5, {}, impostazioni(0));
    EXPECT_DOUBLE_EQ(r.toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(f.odRisVidVal(), 1.5);
    EXPECT_EQ(f.size(), QSize(600, 450));
    EXPECT_EQ(f.pos(), QPoint(0, 0));
    EXPECT_DOUBLE_EQ(f.font().pointSizeF(), 12);
    EXPECT_EQ(f.txt1->geometry(), QRect(15, 75, 150, 30));
    EXPECT_EQ(f.etichetta->geometry(), QRect(180, 30, 120, 24));
    EXPECT_EQ(f.griglia->geometry(), QRect(15, 150, 450, 225));
    EXPECT_DOUBLE_EQ(f.txt0->font().pointSizeF(), 12);
    EXPECT_DOUBLE_EQ(f.etichetta->font().pointSizeF(), 12);
    EXPECT_DOUBLE_EQ(f.griglia->font().pointSizeF(), 12);
    EXPECT_DOUBLE_EQ(f.griglia->horizontalHeader()->font().pointSizeF(), testata * 1.5);
}

// A panel of a class of its own laid over the window: the controls it holds are scaled with the window only when it
// says so, as a plain frame's are.
TEST(Zoom, IlContenutoDiUnPannelloSegnatoSegueLoZoom) {
    SchermoDiProva s({1600, 1200});
    for (const bool segnato : {true, false}) {
        SCOPED_TRACE(segnato ? "segnato" : "non segnato");
        FinestraDiProva f;
        auto* pannello = new PannelloDiProva(&f);
        pannello->setGeometry(f.rect());
        auto* didascalia = new QLabel(QStringLiteral("Righe vuote in basso per stampa fissa:"), pannello);
        didascalia->setGeometry(10, 20, 100, 28);
        if (segnato)
            ZoomAncheNelContenuto(*pannello);
        AdattaRisoluzione(f, 0, 1.5, {}, impostazioni(0));
        EXPECT_EQ(pannello->geometry(), f.rect());
        EXPECT_EQ(didascalia->geometry(), segnato ? QRect(15, 30, 150, 42) : QRect(10, 20, 100, 28));
    }
}

TEST(Zoom, DueZoomNonSiSommano) {
    SchermoDiProva s({1600, 1200});
    FinestraDiProva f;
    AdattaRisoluzione(f, 0, 1.5, {}, impostazioni(0));
    AdattaRisoluzione(f, 0, 1.5, {}, impostazioni(0));
    EXPECT_EQ(f.size(), QSize(600, 450));
    EXPECT_EQ(f.txt1->geometry(), QRect(15, 75, 150, 30));
    EXPECT_DOUBLE_EQ(f.txt1->font().pointSizeF(), 12);
    // Another factor starts again from the designed measures, and 1 puts them back.
    AdattaRisoluzione(f, 0, 2, {}, impostazioni(0));
    EXPECT_EQ(f.txt1->geometry(), QRect(20, 100, 200, 40));
    AdattaRisoluzione(f, 0, 1, {}, impostazioni(0));
    EXPECT_EQ(f.size(), QSize(400, 300));
    EXPECT_EQ(f.txt1->geometry(), QRect(10, 50, 100, 20));
    EXPECT_DOUBLE_EQ(f.txt1->font().pointSizeF(), 8);
}

TEST(Zoom, ZoomSpentoNonCambiaNullaERisponde1) {
    SchermoDiProva s({1600, 1200});
    FinestraDiProva f;
    for (const auto& [generale, fattore] : {std::pair{-1.0, -2.0}, std::pair{0.0, -1.0}}) {
        const QVariant r = AdattaRisoluzione(f, 0, fattore, {}, impostazioni(generale));
        EXPECT_EQ(r.toInt(), 1);
        EXPECT_EQ(r.typeId(), QMetaType::Int);
        EXPECT_DOUBLE_EQ(f.odRisVidVal(), 1);
        EXPECT_EQ(f.size(), QSize(400, 300));
    }
}

TEST(Zoom, FattoreDalleImpostazioni) {
    SchermoDiProva s({1024, 768});
    struct Caso {
        const char* nome;
        ImpostazioniZoom imp;
        QString chiaveFinestra;
        double atteso;
    };
    const QList<Caso> casi{
        {"un fattore per tutti", impostazioni(1.1), {}, 1.1},
        {"automatico", impostazioni(0), {}, 1.28},
        {"per finestra, voce propria", impostazioni(-2, 0.9, {{"Quotix-CHIAVE", "1,2"}}), {}, 1.2},
        {"per finestra, chiave propria", impostazioni(-2, 0.9, {{"StaVid", "1,1"}}), "StaVid", 1.1},
        {"per finestra, nessuna voce: PersBase", impostazioni(-2, 0.9), {}, 0.9},
        {"per finestra, voce -2: PersBase", impostazioni(-2, 0.9, {{"Quotix-CHIAVE", "-2"}}), {}, 0.9},
        {"per finestra, PersBase 0: automatico", impostazioni(-2, 0), {}, 1.28},
    };
    for (const Caso& c : casi) {
        FinestraDiProva f;
        f.osKeySec = QStringLiteral("chiave");
        f.chiaveZoom = c.chiaveFinestra;
        const QVariant r = AdattaRisoluzione(f, -1, -2, {}, c.imp);
        EXPECT_DOUBLE_EQ(r.toDouble(), c.atteso) << c.nome;
        EXPECT_DOUBLE_EQ(f.odRisVidVal(), c.atteso) << c.nome;
        // Compute only: nothing is scaled.
        EXPECT_EQ(f.size(), QSize(400, 300)) << c.nome;
    }
}

// The settings the program uses read the per-window entry under the program's own name at the menu.
TEST(Zoom, LaVoceDellaFinestraSiCercaColNomeDelProgramma) {
    SchermoDiProva s({1024, 768});
    QTemporaryDir cartella;
    const QString ini = cartella.filePath(QStringLiteral("brenvo.ini"));
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Risoluzione Video]\nGenerale=-2\nPersBase=0,9\nQuotix-K1=1,3\n");
    f.close();
    auto& g = globali();
    const Globali prima = g;
    g.gsIniTerminale = ini;
    g.gsNomePrg = QStringLiteral("Quotix");
    g.gdRisVidGenerale = -2;
    g.gdRisVidBase = 0.9;
    FinestraDiProva finestra;
    finestra.osKeySec = QStringLiteral("K1");
    EXPECT_DOUBLE_EQ(AdattaRisoluzione(finestra, -1, -2, {}, ImpostazioniZoomCorrenti()).toDouble(), 1.3);
    g = prima;
}

TEST(Zoom, FattoreDatoRidottoSopraLaBarraEAllaLarghezzaDelloSchermo) {
    SchermoDiProva s({1024, 768}, barraInBasso(600));
    FinestraDiProva f;
    f.resize(1000, 500);
    f.move(0, 100);
    // (100 + 500) x 1.5 = 900 > 600: the factor becomes 600 / 600 = 1, and the window moves up into the area.
    EXPECT_DOUBLE_EQ(AdattaRisoluzione(f, 0, 1.5, {}, impostazioni(0)).toDouble(), 1.0);
    EXPECT_EQ(QRect(f.pos(), f.size()), QRect(0, 100, 1000, 500));

    // 1000 x 1.5 would pass the screen's width: the factor is reduced to 1024 / 1000.
    FinestraDiProva g;
    g.resize(1000, 200);
    EXPECT_DOUBLE_EQ(AdattaRisoluzione(g, 0, 1.5, {}, impostazioni(0)).toDouble(), 1.024);
    EXPECT_EQ(g.width(), 1024);
}

TEST(Zoom, FattoreAutomaticoAdattatoAncheInLarghezza) {
    SchermoDiProva s({1024, 768});
    FinestraDiProva f;
    f.resize(1000, 300);
    // 1000 x 1.28 > 1024: the factor becomes 1024 / 1000.
    EXPECT_DOUBLE_EQ(AdattaRisoluzione(f, 0, 0, {}, impostazioni(0)).toDouble(), 1.024);
}

// Whatever the settings, a window larger than the screen is reduced until it fits: with factor 1 too, and with
// the zoom off. A window that fits is left alone.
TEST(Zoom, FinestraPiuGrandeDelloSchermoRidottaQualunqueSiaLImpostazione) {
    const double ridotto = 600.0 / 700.0;
    SchermoDiProva s({800, 600});
    struct Caso {
        const char* nome;
        double generale;
        double fattore;
    };
    const Caso casi[] = {{"automatico (1 su 800 x 600)", 0, 0},
                         {"fattore 1", 0, 1},
                         {"zoom spento", -1, -2},
                         {"finestra spenta", 0, -1}};
    for (const Caso& c : casi) {
        FinestraDiProva f;
        f.resize(900, 700);
        const double r = AdattaRisoluzione(f, 0, c.fattore, {}, impostazioni(c.generale)).toDouble();
        EXPECT_DOUBLE_EQ(r, ridotto) << c.nome;
        EXPECT_DOUBLE_EQ(f.odRisVidVal(), r) << c.nome;
        EXPECT_EQ(f.size(), QSize(771, 600)) << c.nome;
        EXPECT_EQ(f.txt1->geometry(), QRect(9, 43, 86, 17)) << c.nome;
        EXPECT_EQ(AreaScorrimento(f), nullptr) << c.nome;

        FinestraDiProva piccola;
        const QVariant invariata = AdattaRisoluzione(piccola, 0, c.fattore, {}, impostazioni(c.generale));
        EXPECT_EQ(invariata.toDouble(), 1.0) << c.nome;
        EXPECT_EQ(piccola.size(), QSize(400, 300)) << c.nome;
    }
}

// A window still larger than the screen at the smallest zoom keeps that zoom and scrolls: it fits the screen, its
// controls keep their places inside the scroll area, the last one is brought into sight, and resizing the window
// moves none of them. A window placed by a layout manager cannot scroll: it is reduced until it fits.
TEST(Zoom, FinestraTroppoGrandeAlloZoomMinimoScorre) {
    SchermoDiProva s({800, 600});
    for (const double fattore : {0.0, 1.0, -1.0}) {
        SCOPED_TRACE(fattore);
        FinestraDiProva f;
        f.resize(1000, 900);
        auto* ultimo = f.crea<QLineEdit>(QStringLiteral("txt_9"), QRect(10, 850, 100, 20));
        ultimo->hide();
        auto* fondo = f.crea<QLineEdit>(QStringLiteral("txt_8"), QRect(890, 860, 100, 20));
        const double r = AdattaRisoluzione(f, 0, fattore, {}, impostazioni(0)).toDouble();
        EXPECT_DOUBLE_EQ(r, kZoomMinimo);
        EXPECT_EQ(f.size(), QSize(800, 600));
        QScrollArea* area = AreaScorrimento(f);
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->geometry(), f.rect());
        ASSERT_EQ(area->widget(), f.txt1->parentWidget());
        EXPECT_EQ(area->widget()->size(), QSize(800, 720));
        EXPECT_EQ(f.txt1->geometry(), QRect(8, 40, 80, 16));
        EXPECT_DOUBLE_EQ(f.txt1->font().pointSizeF(), 8 * kZoomMinimo);
        EXPECT_TRUE(ultimo->isHidden()); // a hidden control stays hidden, a shown one shown
        EXPECT_FALSE(fondo->isHidden());
        f.show();
        const QPoint centro = fondo->geometry().center();
        area->ensureVisible(centro.x(), centro.y(), fondo->width() / 2 + 1, fondo->height() / 2 + 1);
        const QRect vista = area->viewport()->rect();
        EXPECT_TRUE(vista.contains(QRect(fondo->mapTo(area->viewport(), QPoint(0, 0)), fondo->size())));
        EXPECT_GT(area->verticalScrollBar()->value(), 0);
        f.resize(700, 500);
        EXPECT_EQ(area->geometry(), f.rect());
        EXPECT_EQ(f.txt1->geometry(), QRect(8, 40, 80, 16));
        // zoomed again, the contents follow the zoom inside the same area
        AdattaRisoluzione(f, 0, 1.0, {}, impostazioni(0));
        EXPECT_EQ(AreaScorrimento(f), area);
        EXPECT_EQ(f.txt1->geometry(), QRect(8, 40, 80, 16));
        EXPECT_EQ(area->widget()->size(), QSize(800, 720));
    }
    FinestraDiProva disposta;
    auto* colonna = new QVBoxLayout(&disposta);
    colonna->setContentsMargins(0, 0, 0, 0);
    disposta.resize(1000, 900);
    EXPECT_DOUBLE_EQ(AdattaRisoluzione(disposta, 0, 1.0, {}, impostazioni(0)).toDouble(), 600.0 / 900.0);
    EXPECT_EQ(AreaScorrimento(disposta), nullptr);
}

// The window fits with its title bar and borders above a taskbar: the rows window's design (783 x 588) at the
// automatic factor of 1600 x 1000 (1.67) would be 982 high, more than the 926 left by a taskbar of 40 and a frame
// of 34; the factor becomes 926 / 588. Compute-only leaves the factor as the settings give it.
TEST(Zoom, LaFinestraStaNellAreaDiLavoroConLaSuaCornice) {
    StatoBarraApplicazioni barra;
    barra.bordo = 3;
    barra.rettangolo = QRect(0, 960, 1600, 40);
    ImpostaSchermo(std::make_unique<SchermoFinto>(QSize(1600, 1000), 96.0, barra, QMargins(4, 30, 4, 4)));
    FinestraDiProva f;
    f.resize(783, 588);
    EXPECT_DOUBLE_EQ(AdattaRisoluzione(f, 1, -2, {}, impostazioni(0)).toDouble(), 1.67);
    EXPECT_DOUBLE_EQ(AdattaRisoluzione(f, 0, -2, {}, impostazioni(0)).toDouble(), 926.0 / 588.0);
    EXPECT_EQ(f.size(), QSize(qRound(783 * 926.0 / 588.0), 926));
    ImpostaSchermo(nullptr);
}

TEST(Zoom, ControlliEsclusiDallaLista) {
    SchermoDiProva s({1600, 1200});
    FinestraDiProva f;
    auto* figura = f.crea<QLabel>(QStringLiteral("PicNolt"), QRect(10, 10, 50, 40));
    auto* txt3 = f.crea<QLineEdit>(QStringLiteral("txt_3"), QRect(200, 200, 60, 20));
    AdattaRisoluzione(
        f, 0, 2,
        {{QStringLiteral("picnolt"), -1, EscludiZoom::Dimensioni},
         {QStringLiteral("TXT"), 3, EscludiZoom::Posizione | EscludiZoom::Dimensioni | EscludiZoom::Carattere}},
        impostazioni(0));
    EXPECT_EQ(figura->geometry(), QRect(20, 20, 50, 40)); // moved, same size
    EXPECT_DOUBLE_EQ(figura->font().pointSizeF(), 16);
    EXPECT_EQ(txt3->geometry(), QRect(200, 200, 60, 20));
    EXPECT_DOUBLE_EQ(txt3->font().pointSizeF(), 8);
    EXPECT_EQ(f.txt1->geometry(), QRect(20, 100, 200, 40)); // the rest of the array is scaled
}

TEST(Zoom, ImmagineNonStirataEBarreTengonoIlLoro) {
    SchermoDiProva s({1600, 1200});
    FinestraDiProva f;
    auto* immagine = f.crea<QLabel>(QStringLiteral("imgLogo"), QRect(5, 5, 32, 32));
    QPixmap p(32, 32);
    p.fill(Qt::red);
    immagine->setPixmap(p);
    auto* avanzamento = f.crea<QProgressBar>(QStringLiteral("prgAvanz"), QRect(10, 270, 100, 10));
    auto* stato = f.crea<QStatusBar>(QStringLiteral("staBarra"), QRect(0, 280, 400, 20));
    auto* pannello = new QLabel(stato);
    pannello->setObjectName(QStringLiteral("Messaggio"));
    pannello->setMinimumWidth(100);
    stato->addWidget(pannello);
    AdattaRisoluzione(f, 0, 2, {{QStringLiteral("imgLogo"), -1, 0}}, impostazioni(0));
    EXPECT_EQ(immagine->geometry(), QRect(5, 5, 32, 32));
    EXPECT_EQ(avanzamento->geometry(), QRect(20, 540, 200, 20));
    EXPECT_DOUBLE_EQ(avanzamento->font().pointSizeF(), 8); // keeps its font though the window's grew
    EXPECT_DOUBLE_EQ(stato->font().pointSizeF(), 16);
    EXPECT_EQ(pannello->minimumWidth(), 200);
}

// The message dialog hands its setting by value: a dialog fitted to a short screen must not leave the
// smaller factor behind for the next dialogs.
TEST(Zoom, LImpostazioneDelMessaggioNonVieneRistrettaDaUnMessaggioAlto) {
    SchermoDiProva s({1024, 768}, barraInBasso(728));
    double gdRisVidMsgCom = 1.5;
    FinestraDiProva alto;
    alto.resize(400, 700);
    const double primo = AdattaRisoluzione(alto, 0, gdRisVidMsgCom, {}, impostazioni(0)).toDouble();
    EXPECT_DOUBLE_EQ(primo, 728.0 / 700.0);
    EXPECT_DOUBLE_EQ(gdRisVidMsgCom, 1.5);
    FinestraDiProva basso;
    basso.resize(400, 200);
    EXPECT_DOUBLE_EQ(AdattaRisoluzione(basso, 0, gdRisVidMsgCom, {}, impostazioni(0)).toDouble(), 1.5);
    EXPECT_EQ(basso.height(), 300);
}

TEST(Zoom, FinestraSenzaMembriVieneComunqueScalata) {
    SchermoDiProva s({1600, 1200});
    QWidget w;
    w.resize(200, 100);
    EXPECT_DOUBLE_EQ(AdattaRisoluzione(w, 0, -2, {}, impostazioni(-2, 2)).toDouble(), 2.0);
    EXPECT_EQ(w.size(), QSize(400, 200));
}

} // namespace

#include "Zoom_test.moc"
