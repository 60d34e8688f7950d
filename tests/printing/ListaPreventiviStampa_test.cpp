// The quote list printed as a user prints it: "Stampa" in the list window opens the list-print dialog on the
// list's own engine, and "&STAMPA" there writes the rows found to a PDF file.
#include <QApplication>
#include <QDate>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "ChiusuraStampe.h"
#include "Chiusura.h"
#include "DialoghiScriptati.h"
#include "FinestreStampa.h"
#include "FinestreStampaProgramma.h"
#include "FrmCtrlEleStampa.h"
#include "GestElenco.h"
#include "Globali.h"
#include "LetturaPdf.h"
#include "OpzioniStampa.h"
#include "ProgrammaDiProva.h"
#include "RegistroFinestre.h"
#include "Schermo.h"
#include "StampantiDiProva.h"
#include "frmPrincipale.h"
#include "frmPrvTestLis.h"

namespace {

class SchedaFinta : public PaginaSchedaLista {
public:
    void ApriChiaveDaLista(const QVariantList&) override {}
};

class StampaListaPreventivi : public ProvaDittaDemo {
protected:
    void SetUp() override {
        ProvaDittaDemo::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        // the list window at its designed size, on a screen it fits: the print cuts each cell to its column
        shell::ImpostaSchermo(std::make_unique<shell::SchermoFinto>(QSize(1280, 1024)));
        shell::globali().gdRisVidGenerale = -1;
        printing::RegistraFinestreStampaProgramma();
        principale = shell::CaricaPrincipale();
        shell::ImpostaFineApplicazione([] {});
        stampanti.Aggiungi(QStringLiteral("Ufficio"));
        stampanti.Predefinita(QStringLiteral("Ufficio"));
        ASSERT_TRUE(cartella.isValid());
    }
    void TearDown() override {
        shell::ImpostaSchermo(nullptr);
        lista.reset();
        ChiudiFinestreEStampe();
        ProvaDittaDemo::TearDown();
    }
    static printing::FrmCtrlEleStampa* DialogoAperto() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<printing::FrmCtrlEleStampa*>(w); d && d->isVisible())
                return d;
        return nullptr;
    }

    DialoghiDiProva dialoghi;
    StampantiDiProva stampanti;
    QTemporaryDir cartella;
    SchedaFinta scheda;
    shell::frmPrincipale* principale = nullptr;
    std::unique_ptr<lists::frmPrvTestLis> lista;
};

TEST_P(StampaListaPreventivi, LeRigheTrovateVannoInUnPdf) {
    lista = std::make_unique<lists::frmPrvTestLis>();
    lista->impOggBase(&scheda);
    lista->Carica();
    lista->show();
    lista->ButtonComando("Ricerca");
    lista->ButtonComando("Stampa");
    printing::FrmCtrlEleStampa* dialogo = DialogoAperto();
    ASSERT_NE(dialogo, nullptr);
    EXPECT_EQ(dialogo->ogCtrlEle(), lista->ogCtrlEle());
    const QString file = cartella.filePath(QStringLiteral("preventivi.pdf"));
    dialogo->Opzioni()->ovScriviPar(QStringLiteral("PdfNomeFile"), file);
    dialogo->Opzioni()->ovScriviPar(QStringLiteral("PdfAutomImpPar"), QVariantList{});
    dialogo->CmdStampa->click();
    const LetturaPdf pdf(file);
    ASSERT_TRUE(pdf.Valida()) << dialoghi->testi().join(QLatin1Char('|')).toStdString();
    EXPECT_GE(pdf.Pagine(), 1);
    // each cell is cut to its column as the grid shows it
    EXPECT_TRUE(pdf.Contiene(QStringLiteral("Rossi Arred"))) << pdf.Testi().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(pdf.Contiene(QStringLiteral("Studio Leg")));
    EXPECT_TRUE(pdf.Contiene(QStringLiteral("Consegna al piano te")));
    EXPECT_EQ(giStampaAttiva(), 0);
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(StampaListaPreventivi);

} // namespace
