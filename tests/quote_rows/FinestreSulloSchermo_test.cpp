// Every window fits the screen it opens on. On screens of 1600 x 1000, 1280 x 800 and smaller, with a taskbar at
// the bottom and the window manager's title bar and borders, each window opened as a user opens it from the header
// window lies whole inside the work area, every control lies whole inside what holds it, and no control covers
// another; every caption and every value in a box shows whole in its font; a window that scrolls (still too large
// at the smallest zoom) brings each control into sight. Each window's picture is saved as
// schermo_<size>_<window>.png.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolBar>

#include "EtichettaElisa.h"
#include "FinestraRigheDiProva.h"
#include "FinestreStampaProgramma.h"
#include "FrmCtrlEleStampa.h"
#include "FrmSceltaStam.h"
#include "FrmVStampa.h"
#include "ListaSchedaTestata.h"
#include "OpzioniStampa.h"
#include "Schermo.h"
#include "Scorrimento.h"
#include "SchermoDiProva.h"
#include "StampantiDiProva.h"
#include "TestiInteri.h"
#include "frmGestLivelli.h"
#include "PannelloPdfEmail.h"
#include "frmPrvDeLiv.h"
#include "frmPrvTestLis.h"
#include "frmSpeseDoc.h"

namespace {

// A panel opened over the whole of what holds it, laid out or painted over what lies beneath, which waits hidden
// until it closes.
bool Copre(const QWidget* w) {
    return w->parentWidget() && (w->layout() || w->autoFillBackground()) && w->geometry() == w->parentWidget()->rect();
}

// The controls a window lays out itself: what the window, its panels, frames and pages hold. The inner parts
// of a grid, a combo or a toolbar are theirs to lay out.
bool Contenitore(const QWidget* w) {
    if (qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QComboBox*>(w) ||
        qobject_cast<const QToolBar*>(w))
        return false;
    return qobject_cast<const QGroupBox*>(w) || qobject_cast<const QStackedWidget*>(w) || Copre(w) ||
           w->metaObject() == &QWidget::staticMetaObject || w->metaObject() == &QFrame::staticMetaObject ||
           w->isWindow();
}

// An empty frame or panel draws a border or a marker: the controls it frames may lie on it.
bool Cornice(const QWidget* w) {
    if (w->metaObject() != &QWidget::staticMetaObject && w->metaObject() != &QFrame::staticMetaObject)
        return false;
    for (const QObject* o : w->children())
        if (const auto* figlio = qobject_cast<const QWidget*>(o); figlio && figlio->isVisible())
            return false;
    return true;
}

// Two controls that may share place: a border or marker and anything; a panel over the whole window and what it
// covers; a tab strip and the frame of its pages, whose top edge it covers.
bool Ammessi(const QWidget* a, const QWidget* b) {
    if (Cornice(a) || Cornice(b) || Copre(a) || Copre(b))
        return true;
    auto schedeSuCornice = [](const QWidget* x, const QWidget* y) {
        return qobject_cast<const QTabBar*>(x) && y->metaObject() == &QFrame::staticMetaObject;
    };
    return schedeSuCornice(a, b) || schedeSuCornice(b, a);
}

// Measures scaled by a zoom factor are rounded one by one: two neighbours may share a pixel or two.
constexpr int kArrotondamento = 2;

bool Sovrapposti(const QRect& a, const QRect& b) {
    const QRect comune = a.intersected(b);
    return comune.width() > kArrotondamento && comune.height() > kArrotondamento;
}

// The controls cut by the edge of what holds them, and the pairs of controls laid one over the other, as
// "window/panel: control" texts.
void Controlla(QWidget* contenitore, QStringList& tagliati, QStringList& sovrapposti) {
    const QList<QWidget*> figli = FigliVisibili(contenitore);
    const QRect spazio =
        contenitore->rect().adjusted(-kArrotondamento, -kArrotondamento, kArrotondamento, kArrotondamento);
    for (int i = 0; i < figli.size(); ++i) {
        QWidget* w = figli[i];
        // a control wholly outside is no control the user sees (the focus traps above a page); a picture larger
        // than its frame is a page the window's own bars scroll
        const auto* figura = qobject_cast<const QLabel*>(w);
        if (!spazio.contains(w->geometry()) && contenitore->rect().intersects(w->geometry()) &&
            !(figura && !figura->pixmap().isNull()))
            tagliati << NomeControllo(contenitore) + QStringLiteral(": ") + NomeControllo(w);
        for (int j = i + 1; j < figli.size(); ++j)
            if (!Ammessi(w, figli[j]) && Sovrapposti(w->geometry(), figli[j]->geometry()))
                sovrapposti << NomeControllo(contenitore) + QStringLiteral(": ") + NomeControllo(w) +
                                   QStringLiteral(" / ") + NomeControllo(figli[j]);
        if (Contenitore(w))
            Controlla(w, tagliati, sovrapposti);
    }
}

class FinestreSulloSchermo : public ProvaFinestraRighe {
protected:
    void SetUp() override {
        ProvaFinestraRighe::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        auto& registro = shell::finestre();
        registro.ImpostaFabbrica(QStringLiteral("frmPrvTestLis"), [] { return new lists::frmPrvTestLis; });
        registro.ImpostaFabbrica(QStringLiteral("frmSpeseDoc"), [] { return new lists::frmSpeseDoc; });
        registro.ImpostaFabbrica(QStringLiteral("frmPrvDeLiv"), [] { return new levels::frmPrvDeLiv; });
        registro.ImpostaFabbrica(QStringLiteral("frmGestLivelli"), [] { return new levels::frmGestLivelli; });
        printing::RegistraFinestreStampaProgramma();
        printing::RegistraSceltaStampa();
        // the demo company keeps sizes and colours: its polo shirt has level rows
        primo.menu.ImpostaParametro(QStringLiteral("Mag.GesTaglie"), QStringLiteral("S"));
        shell::globali().gsGesTaglie = QStringLiteral("S");
        stampanti.Aggiungi(QStringLiteral("Ufficio"));
        stampanti.Predefinita(QStringLiteral("Ufficio"));
    }
    void TearDown() override {
        // a print window takes the windows it owns along when it goes
        QList<QPointer<QWidget>> stampa;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<printing::FrmCtrlEleStampa*>(w) || qobject_cast<printing::FrmSceltaStam*>(w))
                stampa << w;
        for (const QPointer<QWidget>& w : stampa)
            delete w.data();
        printing::FrmCtrlEleStampa::ImpostaSceltaStampa(nullptr);
        ProvaFinestraRighe::TearDown();
        shell::ImpostaSchermo(nullptr);
    }

    // The window whole in the work area with its frame, its controls whole and apart; its picture saved.
    void Verifica(QWidget* finestra, const QString& nome) {
        ASSERT_NE(finestra, nullptr) << nome.toStdString();
        PilotaFinestra::Attendi();
        const QRect area = shell::schermo().AreaDiLavoro();
        const QRect occupata(finestra->pos(), finestra->size().grownBy(kCorniceDiProva));
        EXPECT_LE(occupata.width(), area.width()) << nome.toStdString();
        EXPECT_LE(occupata.height(), area.height()) << nome.toStdString();
        if (finestra->testAttribute(Qt::WA_Moved)) {
            EXPECT_TRUE(area.contains(occupata)) << nome.toStdString();
        }
        QStringList tagliati, sovrapposti;
        Controlla(finestra, tagliati, sovrapposti);
        if (QScrollArea* area = shell::AreaScorrimento(*finestra)) {
            EXPECT_EQ(area->geometry(), finestra->rect()) << nome.toStdString();
            Controlla(area->widget(), tagliati, sovrapposti);
            QStringList irraggiungibili;
            for (QWidget* w : FigliVisibili(area->widget())) {
                const QPoint centro = w->geometry().center();
                area->ensureVisible(centro.x(), centro.y(), w->width() / 2 + 1, w->height() / 2 + 1);
                const QRect vista = area->viewport()->rect();
                const QRect posto(w->mapTo(area->viewport(), QPoint(0, 0)), w->size());
                if (!vista.contains(posto) && !(posto.width() > vista.width() || posto.height() > vista.height()))
                    irraggiungibili << NomeControllo(w);
            }
            EXPECT_TRUE(irraggiungibili.isEmpty())
                << nome.toStdString() << " irraggiungibili: " << irraggiungibili.join(", ").toStdString();
            area->ensureVisible(0, 0);
            scorrevoli << nome;
        }
        QStringList testiTagliati;
        TestiInteri(finestra, testiTagliati);
        if (QScrollArea* area = shell::AreaScorrimento(*finestra))
            TestiInteri(area->widget(), testiTagliati);
        EXPECT_TRUE(testiTagliati.isEmpty())
            << nome.toStdString() << " testi tagliati: " << testiTagliati.join(", ").toStdString();
        EXPECT_TRUE(tagliati.isEmpty()) << nome.toStdString() << " tagliati: " << tagliati.join(", ").toStdString();
        EXPECT_TRUE(sovrapposti.isEmpty())
            << nome.toStdString() << " sovrapposti: " << sovrapposti.join(", ").toStdString();
        const QSize s = shell::schermo().Dimensioni();
        const QString file =
            CartellaSchermate() +
            QStringLiteral("/schermo_%1x%2_%3_%4.png").arg(s.width()).arg(s.height()).arg(nome, NomeMotore(GetParam()));
        EXPECT_TRUE(finestra->grab().save(file)) << file.toStdString();
    }

    // Every window a user reaches from the header window, checked on a screen of that size.
    void Percorso(QSize dimensioni);

    StampantiDiProva stampanti;
    QStringList scorrevoli; // the windows that scroll
};

void FinestreSulloSchermo::Percorso(QSize dimensioni) {
    ImpostaSchermoDiProva(dimensioni);
    // the header, and the quote list its "Lista" opens
    ASSERT_NE(Testata(6), nullptr);
    Verifica(testata, QStringLiteral("frmPrvTest"));
    pilota->Premi(QStringLiteral("Lista"));
    PilotaFinestra::Attendi();
    auto* lista = qobject_cast<lists::frmPrvTestLis*>(quote_header::finestreTestata().frmPrvTestLis.data());
    ASSERT_NE(lista, nullptr);
    lista->ButtonComando("Ricerca");
    // the widest values of the year and date criteria, a wrong date among them, and the counter at its largest
    const std::pair<int, const char*> criteri[] = {{lists::CriterioLista::AnnoDa, "2026"},
                                                   {lists::CriterioLista::AnnoA, "2026"},
                                                   {lists::CriterioLista::DataRifDa, "31/12/2026"},
                                                   {lists::CriterioLista::DataRifA, "31/02/2026"}};
    for (const auto& [indice, valore] : criteri) {
        QLineEdit* box = lista->txt(indice);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(valore));
    }
    lista->dbgRiga()->setFocus();
    PilotaFinestra::Attendi();
    lista->txtRiga()->setText(QStringLiteral("99999 / 99999"));
    Verifica(lista, QStringLiteral("frmPrvTestLis"));

    // the list's print dialog, and the print choice its "Seleziona Stampante" shows
    lista->ButtonComando("Stampa");
    printing::FrmCtrlEleStampa* stampa = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<printing::FrmCtrlEleStampa*>(w); d && d->isVisible())
            stampa = d;
    ASSERT_NE(stampa, nullptr);
    Verifica(stampa, QStringLiteral("FrmCtrlEleStampa"));
    pilota->Dialoghi().RispondiCon([&](QDialog& d) {
        auto& scelta = dynamic_cast<printing::FrmSceltaStam&>(d);
        scelta.show(); // as its modal run shows it
        Verifica(&scelta, QStringLiteral("FrmSceltaStam"));
        // each destination's options
        for (int destino = OpzioniStampa::Stampante; destino <= OpzioniStampa::Fissa; ++destino) {
            if (!scelta.OptStampaSu[destino]->isEnabled())
                continue;
            scelta.OptStampaSu[destino]->click();
            Verifica(&scelta, QStringLiteral("FrmSceltaStam_destinazione%1").arg(destino));
        }
        // a print to a file of a long path, and its saved options over the whole window
        scelta.OptStampaSu[OpzioniStampa::File]->click();
        pilota->Dialoghi().RispondiFile(
            QStringLiteral("/home/ufficio/Documenti/Preventivi del 2026/lista dei preventivi aperti.txt"), 2);
        scelta.ComOpz[2]->click();
        scelta.ComSalOpz->click();
        PilotaFinestra::Attendi();
        EXPECT_TRUE(scelta.PicSalPar->isVisible());
        EXPECT_EQ(scelta.PicSalPar->geometry(), scelta.PicSalPar->parentWidget()->rect());
        Verifica(&scelta, QStringLiteral("FrmSceltaStam_SalvaOpzioni"));
        scelta.PicSalPar->ComAnnulla->click();
        // the PDF and e-mail parameters over the whole window, from the printer's options
        scelta.OptStampaSu[OpzioniStampa::Stampante]->click();
        scelta.ComParIniPE->click();
        PilotaFinestra::Attendi();
        EXPECT_TRUE(scelta.PicPdfEmail->isVisible());
        EXPECT_EQ(scelta.PicPdfEmail->geometry(), scelta.PicPdfEmail->parentWidget()->rect());
        Verifica(&scelta, QStringLiteral("FrmSceltaStam_PdfEmail"));
        // to the screen, and the zoom of the preview its "Cambia" sets
        scelta.OptStampaSu[OpzioniStampa::Video]->click();
        pilota->Dialoghi().RispondiCon([&](QDialog& zoom) {
            zoom.show();
            Verifica(&zoom, QStringLiteral("frmVStaPar"));
            zoom.hide();
            return 0;
        });
        scelta.ComOpz[1]->click();
        scelta.hide();
        return 0;
    });
    stampa->comSceStam->click();
    EXPECT_TRUE(pilota->Dialoghi().codaVuota());
    // "&STAMPA": the list on the screen's preview, left with its "Esci"
    QTimer attesa;
    bool anteprima = false;
    QObject::connect(&attesa, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* a = qobject_cast<printing::FrmVStampa*>(w); a && a->isVisible() && !anteprima) {
                anteprima = true;
                attesa.stop();
                Verifica(a, QStringLiteral("FrmVStampa"));
                a->ComEsci->click();
            }
    });
    attesa.start(10);
    stampa->CmdStampa->click();
    attesa.stop();
    EXPECT_TRUE(anteprima);
    delete stampa;
    lista->ButtonComando("Esci");
    PilotaFinestra::Attendi();

    // the rows window on each of its pages, and the level rows of the polo shirt's row
    pilota->Premi(QStringLiteral("Dettaglio"));
    PilotaFinestra::Attendi();
    righe = qobject_cast<quote_rows::frmPrvDett*>(testata->FinestraDettaglio());
    ASSERT_NE(righe, nullptr);
    Scatta(righe);
    for (int p = 1; p <= 3; ++p) {
        righe->TasPagine()->setCurrentIndex(p);
        righe->txtRiga()->setText(QStringLiteral("99999 / 99999"));
        Verifica(righe, QStringLiteral("frmPrvDett_pagina%1").arg(p));
    }
    righe->TasPagine()->setCurrentIndex(1);
    Comando("Successiva");
    Scatta(righe);
    ASSERT_EQ(righe->txt(Campo::Articolo)->text(), QStringLiteral("MAG-POLO"));
    Comando("Livelli");
    const int livelli = shell::finestre().IndiceForm(QStringLiteral("frmPrvDeLiv"));
    ASSERT_GE(livelli, 0) << pilota->Dialoghi().testi().join(QLatin1Char('|')).toStdString();
    Verifica(shell::finestre().Finestra(livelli), QStringLiteral("frmPrvDeLiv"));
    shell::finestre().Finestra(livelli)->close();
    PilotaFinestra::Attendi();
    ASSERT_TRUE(righe->isEnabled());
    Comando("Chiudi");
    PilotaFinestra::Attendi();
    ASSERT_TRUE(testata->isEnabled());

    // the expenses of the quote
    pilota->Premi(QStringLiteral("Spese"));
    PilotaFinestra::Attendi();
    const int spese = shell::finestre().IndiceForm(QStringLiteral("frmSpeseDoc"));
    ASSERT_GE(spese, 0);
    auto* finestraSpese = qobject_cast<lists::frmSpeseDoc*>(shell::finestre().Finestra(spese));
    ASSERT_NE(finestraSpese, nullptr);
    finestraSpese->txtRiga()->setText(QStringLiteral("99999 / 99999"));
    Verifica(finestraSpese, QStringLiteral("frmSpeseDoc"));
}

TEST_P(FinestreSulloSchermo, A1600x1000OgniFinestraStaNelloSchermoConTuttiIControlli) {
    Percorso(QSize(1600, 1000));
}

TEST_P(FinestreSulloSchermo, A1366x768OgniFinestraStaNelloSchermoConTuttiIControlli) {
    Percorso(QSize(1366, 768));
}

TEST_P(FinestreSulloSchermo, A1280x800OgniFinestraStaNelloSchermoConTuttiIControlli) {
    Percorso(QSize(1280, 800));
    EXPECT_TRUE(scorrevoli.isEmpty()) << scorrevoli.join(", ").toStdString();
}

// A netbook's screen: the windows are shrunk, none below the smallest zoom, and none needs to scroll.
TEST_P(FinestreSulloSchermo, A1024x600OgniFinestraStaNelloSchermoConTuttiIControlli) {
    Percorso(QSize(1024, 600));
    EXPECT_TRUE(scorrevoli.isEmpty()) << scorrevoli.join(", ").toStdString();
}

// A screen too small for the largest windows at the smallest zoom: they scroll, and each control can be reached
// and shows whole.
TEST_P(FinestreSulloSchermo, A800x480LeFinestreTroppoGrandiScorrono) {
    Percorso(QSize(800, 480));
    EXPECT_TRUE(scorrevoli.contains(QStringLiteral("frmPrvTest"))) << scorrevoli.join(", ").toStdString();
    EXPECT_TRUE(scorrevoli.contains(QStringLiteral("frmPrvDett_pagina1"))) << scorrevoli.join(", ").toStdString();
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(FinestreSulloSchermo);

} // namespace
