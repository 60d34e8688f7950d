// The tests' one reset puts every kind of program-wide state back as a fresh start finds it: each case below
// changes one kind, the reset runs, and the kind must read as at the start.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

#include "Chiusura.h"
#include "CorvaneUtilStampe.h"
#include "DichIntentiUtilizzo.h"
#include "FinestreStampa.h"
#include "FinestreStampaProgramma.h"
#include "FrmVStampa.h"
#include "Globali.h"
#include "RegistroFinestre.h"
#include "Scadenze.h"
#include "SistemaStampanti.h"
#include "StatoProgramma.h"
#include "TastiFinestra.h"
#include "UtilGenerali.h"
#include "ValoriTestata.h"

namespace {

// The two functions look the state up each time they are called, so a case keeps no reference to
// an object that the reset may replace.
struct Caso {
    const char* nome;
    std::function<void()> cambia;
    std::function<bool()> comeAllInizio;
};

// GoogleTest finds this overload through the namespace of Caso, so the two must stay together. It
// makes a failure show the readable name, since the names of the tests are only "caso0", "caso1"
// and so on.
void PrintTo(const Caso& caso, std::ostream* os) {
    *os << caso.nome;
}

class AzzeraStato : public ::testing::TestWithParam<Caso> {
protected:
    // Runs also when an ASSERT ends the body between the change and the reset, so a failed case
    // does not spoil the next one.
    void TearDown() override { AzzeraStatoProgramma(); }
};

// The first two checks give the last one its meaning: a comeAllInizio that always answered true
// would otherwise pass without testing the reset.
TEST_P(AzzeraStato, LoStatoTornaComeAllAvvio) {
    const Caso& caso = GetParam();
    ASSERT_TRUE(caso.comeAllInizio()) << "già cambiato prima della prova";
    caso.cambia();
    ASSERT_FALSE(caso.comeAllInizio()) << "il cambio non si vede";
    AzzeraStatoProgramma();
    EXPECT_TRUE(caso.comeAllInizio());
}

// A new kind of program-wide state needs a case here as well as its part in the reset. Not every
// starting value is empty or zero: gsTabTesta starts as "QuotixTest" and the error colour as 255,
// so the reset has to restore defaults and not just clear.
INSTANTIATE_TEST_SUITE_P(
    OgniGenere, AzzeraStato,
    ::testing::Values(
        Caso{"globali della shell",
             [] {
                 shell::globali().gsTabTesta = QStringLiteral("Altro");
                 shell::globali().gsDescDitta = QStringLiteral("Ditta");
             },
             [] {
                 return shell::globali().gsTabTesta == QStringLiteral("QuotixTest") &&
                        shell::globali().gsDescDitta.isEmpty();
             }},
        Caso{"finestre caricate", [] { finestre().Registra(new QWidget); }, [] { return finestre().Conta() == 0; }},
        Caso{"fabbriche delle finestre",
             [] { finestre().ImpostaFabbrica(QStringLiteral("Prova"), [] { return new QWidget; }); },
             [] { return !finestre().EsisteFabbrica(QStringLiteral("Prova")); }},
        Caso{"fabbriche delle finestre di stampa", [] { printing::RegistraFinestreStampaProgramma(); },
             [] { return !FabbricaFinestraAnteprima() && !FabbricaFinestraAvanzamento(); }},
        Caso{"stampa di un elenco in corso", [] { giStampaAttiva() = 1; }, [] { return giStampaAttiva() == 0; }},
        Caso{"tasti delle finestre", [] { util::statoTasti().gsTestoCercato = QStringLiteral("cerca"); },
             [] { return util::statoTasti().gsTestoCercato.isEmpty(); }},
        Caso{"valori della testata", [] { quote_header::valoriTestata().gsQtaDef = QStringLiteral("5"); },
             [] { return quote_header::valoriTestata().gsQtaDef.isEmpty(); }},
        Caso{"componente di utilità", [] { ggUtil().ImpostaColoreErrore(65280); },
             [] { return ggUtil().ColoreErrore() == 255; }},
        Caso{"esito dell'uscita", [] { shell::ImpostaEsitoUscita(3); }, [] { return shell::EsitoUscita() == 0; }},
        Caso{"sessione di stampa",
             [] {
                 printing::giStampanteCambiata() = 1;
                 printing::gsModelloStampSessione() = QStringLiteral("Modello");
                 printing::glSessione() = 7;
             },
             [] {
                 // The three values are joined, so a reset that forgets any one of them fails the
                 // case. A session with only one value changed would already count as changed.
                 return printing::giStampanteCambiata() == 0 && printing::gsModelloStampSessione().isEmpty() &&
                        printing::glSessione() == 0;
             }},
        Caso{"anteprima aperta", [] { printing::gbAnteprimaAperta() = true; },
             [] { return !printing::gbAnteprimaAperta(); }},
        Caso{"stampanti del programma", [] { stampantiProgramma().ImpostaDevicePropria(QStringLiteral("Ufficio,,")); },
             [] { return stampantiProgramma().DevicePropria().isEmpty(); }},
        Caso{"dichiarazioni d'intento", [] { totals::cacheDichIntenti().numero = 12; },
             [] { return totals::cacheDichIntenti().numero == 0; }},
        Caso{"scadenze", [] { totals::statoScadenze().miNumErrori = 2; },
             [] { return totals::statoScadenze().miNumErrori == 0; }}),
    [](const ::testing::TestParamInfo<Caso>& info) { return "caso" + std::to_string(info.index); });

// A window loaded when the reset runs is deleted with it, not left on the screen.
TEST(AzzeraStatoProgramma, CancellaLeFinestreCaricate) {
    // A QPointer turns null when its widget is destroyed, which a plain pointer could not show.
    // The reset deletes the widget, so the test must not delete it too.
    QPointer<QWidget> finestra = new QWidget;
    finestre().Registra(finestra);
    AzzeraStatoProgramma();
    EXPECT_TRUE(finestra.isNull());
}

} // namespace
