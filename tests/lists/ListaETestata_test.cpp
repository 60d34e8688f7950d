// The road of a user who looks for a quote: "Lista" in the header window opens the quote list, "Ricerca" fills
// it, "Seleziona" on a row shows that quote in the header window.
#include <algorithm>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <gtest/gtest.h>

#include "DialoghiScriptati.h"
#include "GestElenco.h"
#include "GestPaginaScheda.h"
#include "ListaSchedaTestata.h"
#include "PaginaSchedaTestata.h"
#include "PilotaFinestra.h"
#include "ProgrammaDiProva.h"
#include "RegistroFinestre.h"
#include "UtilGenerali.h"
#include "frmPrvTest.h"
#include "frmPrvTestLis.h"

namespace {

namespace CriterioLista = lists::CriterioLista;
namespace CampoTestata = quote_header::CampoTestata;

class ListaETestata : public ProvaDittaDemo {
protected:
    void SetUp() override {
        ProvaDittaDemo::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        primo.menu.ImpostaParametro("Fat.DocPrev", "PRE");
        shell::finestre().ImpostaFabbrica(QStringLiteral("frmPrvTest"), [] { return new quote_header::frmPrvTest; });
        shell::finestre().ImpostaFabbrica(QStringLiteral("frmPrvTestLis"), [] { return new lists::frmPrvTestLis; });
    }
    void TearDown() override {
        pilota.reset();
        ProvaDittaDemo::TearDown();
    }
    // "Lista" on the header window: the quote list, loaded and shown at a desktop's size.
    lists::frmPrvTestLis* Lista() {
        pilota = std::make_unique<PilotaFinestra>();
        if (!pilota->Apri(QStringLiteral("frmPrvTest")))
            return nullptr;
        pilota->Premi(QStringLiteral("Lista"));
        PilotaFinestra::Attendi();
        auto* lista = qobject_cast<lists::frmPrvTestLis*>(quote_header::finestreTestata().frmPrvTestLis.data());
        if (lista) {
            lista->show();
            lista->resize(1440, 900);
            PilotaFinestra::AttendiTimer(lista, 1);
        }
        return lista;
    }
    // A toolbar word of the list, clicked.
    static void Premi(lists::frmPrvTestLis& lista, const char* parola) {
        QAction* a = lista.tolCtrlEle()->findChild<QAction*>(QString::fromLatin1(parola));
        ASSERT_NE(a, nullptr) << parola;
        a->trigger();
        PilotaFinestra::Attendi();
    }
    // Types `testo` over the box's text, the focus on it, as a user does.
    static void Digita(lists::frmPrvTestLis& lista, int indice, const QString& testo) {
        QLineEdit* casella = lista.txt(indice);
        lista.activateWindow();
        casella->setFocus();
        casella->selectAll();
        QTest::keyClick(casella, Qt::Key_Delete);
        QTest::keyClicks(casella, testo);
    }
    // Every state of every year: the demo's seven quotes listed.
    static void TuttiIPreventivi(lists::frmPrvTestLis& lista) {
        QComboBox* stato = lista.Cob150();
        stato->setCurrentIndex(stato->findText(QStringLiteral("Tutti")));
        emit stato->activated(stato->currentIndex());
        Digita(lista, CriterioLista::AnnoDa, QString());
        Digita(lista, CriterioLista::AnnoA, QString());
        Premi(lista, "Ricerca");
    }
    // The quotes of the list, "year/number", in order.
    static QStringList Trovati(lists::frmPrvTestLis& lista) {
        QStringList trovati;
        const QAbstractItemModel* griglia = lista.dbgRiga()->model();
        for (int r = 0; r < griglia->rowCount(); ++r)
            trovati << QStringLiteral("%1/%2")
                           .arg(griglia->index(r, 0).data(Qt::EditRole).toInt())
                           .arg(griglia->index(r, 1).data(Qt::EditRole).toInt());
        return trovati;
    }
    // The grid column of that caption, -1 when none.
    static int ColonnaDi(lists::frmPrvTestLis& lista, const QString& titolo) {
        const QAbstractItemModel* griglia = lista.dbgRiga()->model();
        for (int c = 0; c < griglia->columnCount(); ++c)
            if (griglia->headerData(c, Qt::Horizontal).toString() == titolo)
                return c;
        return -1;
    }
    std::unique_ptr<PilotaFinestra> pilota;
};

TEST_P(ListaETestata, IlPreventivoSceltoNellaListaSiApreNellaTestata) {
    pilota = std::make_unique<PilotaFinestra>();
    auto* testata = static_cast<quote_header::frmPrvTest*>(pilota->Apri(QStringLiteral("frmPrvTest")));
    ASSERT_NE(testata, nullptr);
    pilota->Premi(QStringLiteral("Lista"));
    PilotaFinestra::Attendi();
    auto* lista = qobject_cast<lists::frmPrvTestLis*>(quote_header::finestreTestata().frmPrvTestLis.data());
    ASSERT_NE(lista, nullptr);
    lista->ButtonComando("Ricerca");
    ASSERT_EQ(lista->ogCtrlEle()->RecordsetElenco()->ContaRecord(), 6);
    lista->ogCtrlEle()->VaiARiga(4); // the quotes of 2024 by date: the fifth is number 5
    lista->ButtonComando("Seleziona");
    PilotaFinestra::Attendi();
    EXPECT_EQ(testata->Scheda()->StatoPagina(), StatoScheda::Memorizzato);
    EXPECT_EQ(testata->txt(CampoTestata::Anno)->text() + QLatin1Char('/') + testata->txt(CampoTestata::NumRif)->text(),
              QStringLiteral("2024/5"));
    EXPECT_EQ(testata->txt(CampoTestata::Descrizione)->text(), QStringLiteral("Monitor e postazioni operative"));
}

// The year boxes of the list show the whole working year, at every window size.
TEST_P(ListaETestata, LeCaselleDellAnnoMostranoLAnnoIntero) {
    // the font of a desktop that uses a larger one than the test platform's
    const QFont prima = QApplication::font();
    QFont grande = prima;
    grande.setPointSize(14);
    QApplication::setFont(grande);
    struct Ripristina {
        QFont font;
        ~Ripristina() { QApplication::setFont(font); }
    } ripristina{prima};
    pilota = std::make_unique<PilotaFinestra>();
    ASSERT_NE(pilota->Apri(QStringLiteral("frmPrvTest")), nullptr);
    pilota->Premi(QStringLiteral("Lista"));
    PilotaFinestra::Attendi();
    auto* lista = qobject_cast<lists::frmPrvTestLis*>(quote_header::finestreTestata().frmPrvTestLis.data());
    ASSERT_NE(lista, nullptr);
    lista->show();
    for (const QSize& misura : {lista->size(), QSize(1600, 1000), QSize(1280, 800)}) {
        lista->resize(misura);
        PilotaFinestra::AttendiTimer(lista, 1); // the columns stretched by the resize's timer
        for (int indice : {CriterioLista::AnnoDa, CriterioLista::AnnoA}) {
            QLineEdit* anno = lista->txt(indice);
            EXPECT_EQ(anno->text(), QStringLiteral("2024"));
            // the room the text needs inside the box's frame and margins
            QStyleOptionFrame opzioni;
            opzioni.initFrom(anno);
            opzioni.lineWidth = anno->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opzioni, anno);
            const QSize serve =
                anno->style()->sizeFromContents(QStyle::CT_LineEdit, &opzioni,
                                                QSize(anno->fontMetrics().horizontalAdvance(anno->text()) + 4 +
                                                          anno->textMargins().left() + anno->textMargins().right(),
                                                      anno->fontMetrics().height()),
                                                anno);
            EXPECT_GE(anno->width(), serve.width()) << indice << " a " << misura.width() << "x" << misura.height();
        }
        const QString nome = QStringLiteral("frmPrvTestLis_anni_%1x%2_%3")
                                 .arg(misura.width())
                                 .arg(misura.height())
                                 .arg(NomeMotore(GetParam()));
        EXPECT_TRUE(lista->grab().save(QDir(CartellaSchermate()).filePath(nome + QStringLiteral(".png"))));
    }
}

// A click on the caption of the customer's name or of the quote's state sorts the list by what the column shows,
// the other way round on a second click, quotes that tie in their order of year and number; the quote chosen on
// the sorted list is the one the header shows. The state reads the header table alone: a page of the sorted list
// is cut there before the customers' names are joined.
TEST_P(ListaETestata, IlNomeDelClienteELoStatoOrdinanoLaLista) {
    struct Caso {
        const char* titolo;
        QStringList crescente, decrescente;
        bool soloTestata;
    };
    const Caso casi[] = {
        // Bianchi, Ferramenta Esposito, Rossi (1 and 6), Studio Legale Marini (no customer code), Verdi
        {"Rag.Soc.Cliente",
         {"2024/2", "2024/3", "2024/1", "2024/6", "2024/4", "2024/5"},
         {"2024/5", "2024/4", "2024/1", "2024/6", "2024/3", "2024/2"},
         false},
        // blank (open), "Evaso", "Parz.Evaso"
        {"Stato Prev.",
         {"2024/1", "2024/4", "2024/5", "2024/6", "2024/3", "2024/2"},
         {"2024/2", "2024/3", "2024/1", "2024/4", "2024/5", "2024/6"},
         true},
    };
    lists::frmPrvTestLis* lista = Lista();
    ASSERT_NE(lista, nullptr);
    Premi(*lista, "Ricerca");
    ASSERT_EQ(Trovati(*lista).size(), 6);
    QHeaderView* intestazione = lista->dbgRiga()->horizontalHeader();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.titolo);
        const int colonna = ColonnaDi(*lista, QString::fromUtf8(c.titolo));
        ASSERT_GE(colonna, 0);
        emit intestazione->sectionClicked(colonna);
        EXPECT_EQ(Trovati(*lista), c.crescente);
        EXPECT_EQ(lista->txtRiga()->text(), QStringLiteral("1 / 6"));
        EXPECT_EQ(lista->ogCtrlEle()->RecordsetElenco()->SqlPagina(0).contains(QStringLiteral("OFFSET 0) QuotixTest")),
                  c.soloTestata);
        emit intestazione->sectionClicked(colonna);
        EXPECT_EQ(Trovati(*lista), c.decrescente);
    }
    EXPECT_TRUE(pilota->Dialoghi().testi().isEmpty()) << pilota->Dialoghi().testi().join('|').toStdString();
    PilotaFinestra::AttendiTimer(lista, 1);
    EXPECT_TRUE(lista->grab().save(
        QDir(CartellaSchermate())
            .filePath(QStringLiteral("frmPrvTestLis_ordinata_per_stato_%1.png").arg(NomeMotore(GetParam())))));
    // the first quote of the list sorted by state, the other way round, is the partly processed one
    lista->ogCtrlEle()->VaiARiga(0);
    Premi(*lista, "Seleziona");
    auto* testata = static_cast<quote_header::frmPrvTest*>(pilota->finestra());
    EXPECT_EQ(testata->txt(CampoTestata::Anno)->text() + QLatin1Char('/') + testata->txt(CampoTestata::NumRif)->text(),
              QStringLiteral("2024/2"));
}

// A search whose criterion holds a value not of its kind (a date that does not exist, a number with letters) finds
// nothing: the quotes of the search before go, the counter reads "0 / 0", the box is red and the status bar names
// it. The value mended, the search finds the quotes again and the message goes.
TEST_P(ListaETestata, UnCriterioNonValidoSvuotaLaListaELoNomina) {
    struct Caso {
        int casella;
        const char* testo;
        const char* messaggio;
        const char* annoDa; // the lower year bound typed too
    };
    const Caso casi[] = {
        {CriterioLista::DataRifDa, "31/02/2026", "Data non valida in \"Data Inserimento da\": 31/02/2026", ""},
        {CriterioLista::DataRifA, "32/12/2024", "Data non valida in \"Data Inserimento a\": 32/12/2024", ""},
        {CriterioLista::NumRifDa, "1x", "Numero non valido in \"Numero Riferimento da\": 1x", ""},
        // an upper bound that is no number is no range below its lower bound
        {CriterioLista::AnnoA, "20x4", "Numero non valido in \"Anno a\": 20x4", "2023"},
    };
    lists::frmPrvTestLis* lista = Lista();
    ASSERT_NE(lista, nullptr);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        TuttiIPreventivi(*lista);
        ASSERT_EQ(Trovati(*lista).size(), 7);
        EXPECT_EQ(lista->txtRiga()->text(), QStringLiteral("1 / 7"));
        Digita(*lista, CriterioLista::AnnoDa, QString::fromUtf8(c.annoDa));
        Digita(*lista, c.casella, QString::fromUtf8(c.testo));
        Premi(*lista, "Ricerca");
        EXPECT_TRUE(Trovati(*lista).isEmpty());
        EXPECT_EQ(lista->txtRiga()->text(), QStringLiteral("0 / 0"));
        EXPECT_EQ(UtilGenerali::ColoreSfondo(lista->txt(c.casella)), 255);
        EXPECT_TRUE(lista->Messaggio()->text().startsWith(QString::fromUtf8(c.messaggio)))
            << lista->Messaggio()->text().toStdString();
        EXPECT_TRUE(lista->Messaggio()->isVisible());
        if (c.casella == CriterioLista::DataRifDa) {
            PilotaFinestra::AttendiTimer(lista, 1);
            EXPECT_TRUE(lista->grab().save(
                QDir(CartellaSchermate())
                    .filePath(QStringLiteral("frmPrvTestLis_criterio_non_valido_%1.png").arg(NomeMotore(GetParam())))));
        }
        // nothing to choose or print in an empty list
        Premi(*lista, "Seleziona");
        EXPECT_EQ(lista->txtRiga()->text(), QStringLiteral("0 / 0"));
        Digita(*lista, CriterioLista::AnnoDa, QString());
        Digita(*lista, c.casella, QString());
        Premi(*lista, "Ricerca");
        EXPECT_EQ(Trovati(*lista).size(), 7);
        EXPECT_TRUE(lista->Messaggio()->text().isEmpty()) << lista->Messaggio()->text().toStdString();
    }
    EXPECT_TRUE(pilota->Dialoghi().testi().isEmpty()) << pilota->Dialoghi().testi().join('|').toStdString();
}

// A range typed the wrong way round finds nothing: the list empties, its two bounds turn red and the message names
// the range. Once the criteria are mended, the search that runs clears the red, of a range as of a wrong criterion.
TEST_P(ListaETestata, UnIntervalloRovesciatoSvuotaLaListaELoNomina) {
    struct Caso {
        int da, a;
        const char *testoDa, *testoA; // as typed
        const char* messaggio;
        std::vector<int> rosse; // the boxes the search refuses
        const char *correttoDa, *correttoA;
    };
    const Caso casi[] = {
        {CriterioLista::AnnoDa,
         CriterioLista::AnnoA,
         "2027",
         "2026",
         "Intervallo non valido: \"Anno da\" (2027) è oltre \"Anno a\" (2026)",
         {CriterioLista::AnnoDa, CriterioLista::AnnoA},
         "2023",
         "2024"},
        {CriterioLista::NumRifDa,
         CriterioLista::NumRifA,
         "9",
         "2",
         "Intervallo non valido: \"Numero Riferimento da\" (9) è oltre \"Numero Riferimento a\" (2)",
         {CriterioLista::NumRifDa, CriterioLista::NumRifA},
         "2",
         "9"},
        {CriterioLista::DataRifDa,
         CriterioLista::DataRifA,
         "02/05/2024",
         "01/02/2024",
         "Intervallo non valido: \"Data Inserimento da\" (02/05/2024) è oltre \"Data Inserimento a\" (01/02/2024)",
         {CriterioLista::DataRifDa, CriterioLista::DataRifA},
         "01/02/2024",
         "02/05/2024"},
        // a wrong criterion mended: its box does not stay red
        {CriterioLista::AnnoDa,
         CriterioLista::AnnoA,
         "2023",
         "20x4",
         "Numero non valido in \"Anno a\": 20x4",
         {CriterioLista::AnnoA},
         "2023",
         "2024"},
    };
    lists::frmPrvTestLis* lista = Lista();
    ASSERT_NE(lista, nullptr);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.messaggio);
        TuttiIPreventivi(*lista);
        ASSERT_EQ(Trovati(*lista).size(), 7);
        Digita(*lista, c.da, QString::fromUtf8(c.testoDa));
        Digita(*lista, c.a, QString::fromUtf8(c.testoA));
        Premi(*lista, "Ricerca");
        EXPECT_TRUE(Trovati(*lista).isEmpty());
        EXPECT_EQ(lista->txtRiga()->text(), QStringLiteral("0 / 0"));
        for (int casella : {c.da, c.a}) {
            EXPECT_EQ(UtilGenerali::ColoreSfondo(lista->txt(casella)) == 255,
                      std::find(c.rosse.begin(), c.rosse.end(), casella) != c.rosse.end())
                << casella;
        }
        EXPECT_TRUE(lista->Messaggio()->text().startsWith(QString::fromUtf8(c.messaggio)))
            << lista->Messaggio()->text().toStdString();
        if (c.da == CriterioLista::AnnoDa && c.rosse.size() == 2)
            FotografaAlleMisure(*lista, QStringLiteral("frmPrvTestLis_intervallo_rovesciato"), NomeMotore(GetParam()),
                                {QSize(1280, 800), QSize(1600, 1000)});
        Digita(*lista, c.da, QString::fromUtf8(c.correttoDa));
        Digita(*lista, c.a, QString::fromUtf8(c.correttoA));
        Premi(*lista, "Ricerca");
        EXPECT_FALSE(Trovati(*lista).isEmpty());
        EXPECT_TRUE(lista->Messaggio()->text().isEmpty()) << lista->Messaggio()->text().toStdString();
        for (int casella : {c.da, c.a})
            EXPECT_NE(UtilGenerali::ColoreSfondo(lista->txt(casella)), 255) << casella;
        Digita(*lista, c.da, QString());
        Digita(*lista, c.a, QString());
    }
    EXPECT_TRUE(pilota->Dialoghi().testi().isEmpty()) << pilota->Dialoghi().testi().join('|').toStdString();
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(ListaETestata);

} // namespace
