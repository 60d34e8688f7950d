// The road of a user who looks for a quote: "Lista" in the header window opens the quote list, "Ricerca" fills
// it, "Seleziona" on a row shows that quote in the header window.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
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

QUOTIX_SU_ENTRAMBI_I_MOTORI(ListaETestata);

} // namespace
