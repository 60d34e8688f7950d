// The locks on the rows window's real controls, without the window: which controls the locks read and what of
// them, a processed row that locks its pages and leaves its fields as they were, the header's VAT code, and a
// workstation that may not change prices.
#include "BlocchiNeiControlli.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>

#include "AspettoRighe.h"
#include "ControlliRighe.h"
#include "ControllerSuRichiesta.h"
#include "FinestraDettaglioPreventivo.h"
#include "RigaPreventivo.h"

namespace {

using namespace quote_rows;

// A window without a rows controller that counts the command parameter's refreshes.
// A window with no rows marked for a paste, counting the command parameter set again; its controller is closing.
struct FinestraRegistra {
    FinestraRegistra() { ctrl.SegnaInChiusura(); }
    PassiBlocchi Passi() {
        return {.copiaTaglia = [] { return 0; },
                .impostaParametroComando =
                    [this](bool pbAgg) {
                        EXPECT_FALSE(pbAgg);
                        ++parametri;
                    }};
    }
    util::ControllerSuRichiesta ctrl;
    int parametri = 0;
};

class BlocchiSenzaFinestra : public ::testing::Test {
protected:
    void SetUp() override { ui.Costruisci(finestra, filtro); }

    // A control's own lock, whatever its page's.
    static bool aperto(const QWidget* controllo) { return controllo->isEnabledTo(controllo->parentWidget()); }
    // What the locks read of a control; nullopt when they leave it out.
    std::optional<ControlloDaBloccare> letto(QWidget* controllo, bool conPromozione) const {
        for (const auto& [w, c] : blocchi.controlliDaBloccare(conPromozione))
            if (w == controllo)
                return c;
        return std::nullopt;
    }

    QWidget finestra;
    QObject filtro;
    AspettoRighe ui;
    ContestoDettaglio contesto;
    ArticoloRicordato ricordato;
    FinestraRegistra registra;
    BlocchiNeiControlli blocchi{registra.ctrl, registra.Passi(), finestra, ui, contesto, ricordato};
};

TEST_F(BlocchiSenzaFinestra, ICampiCheIBlocchiLeggono) {
    const struct {
        const char* nome;
        QWidget* controllo;
        int pagina, campo;
        bool iva;
    } casi[] = {{"quantita", ui.txt.value(Campo::Quantita), 1, Campo::Quantita, false},
                {"codice iva", ui.txt.value(Campo::Iva), 1, Campo::Iva, true},
                {"ricerca iva", ui.comHlp.value(Campo::Iva), 1, -1, true},
                {"ricerca prezzo", ui.comHlp.value(Campo::PrezzoUnitario), 1, -1, false},
                {"dove stampa la nota", ui.cob.value(Campo::NotaSottoStamp), 2, -1, false},
                {"nota sopra", ui.txt.value(Campo::NotaSopra), 2, Campo::NotaSopra, false},
                {"comando", ui.txt.value(Campo::ParametroComando), 6, Campo::ParametroComando, false}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_NE(c.controllo, nullptr);
        const std::optional<ControlloDaBloccare> controllo = letto(c.controllo, false);
        ASSERT_TRUE(controllo.has_value());
        EXPECT_EQ(controllo->pagina, c.pagina);
        EXPECT_EQ(controllo->campo, c.campo);
        EXPECT_EQ(controllo->iva, c.iva);
    }
    // the row counter, the focus traps and the article above the pages are never locked; the promotion flag only
    // when asked
    for (QWidget* mai : {static_cast<QWidget*>(ui.txtRiga), static_cast<QWidget*>(ui.textSpost.value(0)),
                         static_cast<QWidget*>(ui.textSpost.value(1)), ui.txt.value(Campo::Articolo)}) {
        EXPECT_FALSE(letto(mai, true).has_value()) << mai->objectName().toStdString();
    }
    QWidget* promozione = ui.che.value(Campo::Promozione);
    EXPECT_FALSE(letto(promozione, false).has_value());
    EXPECT_TRUE(letto(promozione, true).has_value());
}

// A processed row (or quote) locks every page and leaves its fields as they were; an open one opens the page of its
// tab and the two panels, and the header's VAT code keeps the row's one locked.
TEST_F(BlocchiSenzaFinestra, LePagineSeguonoLoStatoDellaRiga) {
    const struct {
        const char* nome;
        const char *statoRiga, *statoDocumento, *ivaTestata;
        bool evasa, ivaAperta;
    } casi[] = {{"aperta", "", "", "", false, true},
                {"iva dalla testata", "", "", "22", false, false},
                {"riga evasa", "E", "", "22", true, true},
                {"preventivo evaso", "", "E", "22", true, true}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        for (QWidget* pagina : ui.picDati)
            pagina->setEnabled(true);
        ui.txt.value(Campo::Iva)->setEnabled(true);
        ui.Testo(Campo::StatoRiga)->setText(QString::fromLatin1(c.statoRiga));
        contesto.osStato = QString::fromLatin1(c.statoDocumento);
        contesto.osIvaTest = QString::fromLatin1(c.ivaTestata);
        ui.tasPagine->setCurrentIndex(1);
        registra.parametri = 0;
        blocchi.AbilDisabVariaz(true, false);
        for (int p : {1, 2, 3, 4, 6}) {
            const bool aperta = !c.evasa && (p == 1 || p == 4 || p == 6);
            EXPECT_EQ(ui.picDati.value(p)->isEnabled(), aperta) << p;
        }
        EXPECT_EQ(aperto(ui.txt.value(Campo::Iva)), c.ivaAperta);
        EXPECT_EQ(registra.parametri, c.evasa ? 0 : 1);
    }
}

// A workstation that may not change prices keeps the quantity and packs, locks the rest of the row's pages, the
// promotion flag included, and leaves the counter and the traps alone.
TEST_F(BlocchiSenzaFinestra, UnaPostazioneSenzaPrezzi) {
    blocchi.DisabCampiTerminale();
    for (int campo : {Campo::Quantita, Campo::Colli})
        EXPECT_TRUE(aperto(ui.txt.value(campo))) << campo;
    for (int campo : {Campo::PrezzoUnitario, Campo::Iva, Campo::NotaSopra, Campo::ParametroComando})
        EXPECT_FALSE(aperto(ui.txt.value(campo))) << campo;
    EXPECT_FALSE(aperto(ui.che.value(Campo::Promozione)));
    EXPECT_TRUE(aperto(ui.txtRiga));
    for (QLineEdit* trappola : ui.textSpost)
        EXPECT_TRUE(aperto(trappola));
}

} // namespace
