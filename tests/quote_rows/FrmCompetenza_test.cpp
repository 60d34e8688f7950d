/*
 * Checks how a row's amount is spread over time: the share before the accounting period, the share
 * inside it and the share after it. The split is first tested as a pure calculation, then with the
 * company parameters that give the period, and last through the dialog that shows it. In the
 * dialog tests a fake rows window supplies the row's fields, its accrual object opens the dialog
 * on them, and closing calls back into the same window. The fixtures publish their test menu
 * client through the global state and withdraw it afterwards, so it must be in place before a
 * period is read or a dialog opened.
 */
#include "FrmCompetenza.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "CalcoloCompetenza.h"
#include "ColoriWindows.h"
#include "CompetenzaRiga.h"
#include "ControlliDialoghiRighe.h"
#include "DialoghiScriptati.h"
#include "Globali.h"
#include "MenuClientDiProva.h"
#include "Schermate.h"
#include "UtilGenerali.h"

using quote_rows::CalcolaQuoteCompetenza;
using quote_rows::FrmCompetenza;
using quote_rows::QuoteCompetenza;

namespace {

// ---- the split -----------------------------------------------------------------------------------------------

struct CasoQuote {
    // Becomes the suffix of the generated test name, so it must be unique in the list and made of
    // letters and digits.
    const char* nome;
    // True counts days and false counts calendar months touched, with both ends included:
    // 15/11/2025 to 14/11/2026 is 365 days but 13 months.
    bool giornaliera;
    QDate da, a;
    double totale;
    QDate inizio, fine;
    // False when the dates give no units to divide by; the three shares are then not compared at
    // all.
    bool calcolate;
    // Empty means that nothing falls before the period, which is not the same as a share of zero.
    // The current share has no empty state and is 0 when the dates lie wholly outside.
    std::optional<double> precedenti;
    double corrente;
    std::optional<double> successivi;
};

class QuoteDelPeriodo : public ::testing::TestWithParam<CasoQuote> {};

TEST_P(QuoteDelPeriodo, SplitsTheAmountAcrossTheAccountingPeriod) {
    const CasoQuote& c = GetParam();
    const QuoteCompetenza q = CalcolaQuoteCompetenza(c.da, c.a, c.totale, c.giornaliera, c.inizio, c.fine, 2);
    ASSERT_EQ(q.calcolate, c.calcolate);
    // Without units there is nothing to split, so only the flag is part of the expected result.
    if (!c.calcolate)
        return;
    EXPECT_EQ(q.precedenti.has_value(), c.precedenti.has_value());
    // The line above reports a mismatch without stopping the test, so both optionals are checked
    // again before they are dereferenced.
    if (c.precedenti && q.precedenti) {
        EXPECT_DOUBLE_EQ(*q.precedenti, *c.precedenti);
    }
    // The tolerance is far below a cent, so it forgives binary rounding error but not a wrong
    // rounding.
    EXPECT_NEAR(q.corrente, c.corrente, 1e-9);
    EXPECT_EQ(q.successivi.has_value(), c.successivi.has_value());
    if (c.successivi && q.successivi) {
        EXPECT_DOUBLE_EQ(*q.successivi, *c.successivi);
    }
}

const QDate kInizio(2026, 1, 1), kFine(2026, 12, 31);

// Each set of shares adds up to the total, even when rounded. From 31/12/2025 to 01/01/2027 there
// are 367 days: one day of 100 is 0.2725, so 0.27 goes to each side and 99.46 stays in the year.
// In the case with a July start, May to August is four months of 100, two of them before the
// period. The last two cases count zero units: 1 February to 31 January by day, and March to
// February by month.
INSTANTIATE_TEST_SUITE_P(
    Casi, QuoteDelPeriodo,
    ::testing::Values(
        CasoQuote{"DailyAcrossNewYear", true, {2025, 12, 1}, {2026, 1, 31}, 620, kInizio, kFine, true, 310.0, 310, {}},
        CasoQuote{"MonthlyAcrossTwoYears",
                  false,
                  {2025, 11, 15},
                  {2026, 11, 14},
                  1300,
                  kInizio,
                  kFine,
                  true,
                  200.0,
                  1100,
                  {}},
        CasoQuote{"WhollyBefore", false, {2025, 3, 1}, {2025, 6, 30}, 800, kInizio, kFine, true, 800.0, 0, {}},
        CasoQuote{"WhollyAfter", true, {2027, 2, 1}, {2027, 3, 1}, 450, kInizio, kFine, true, {}, 0, 450.0},
        CasoQuote{"WhollyInside", true, {2026, 2, 1}, {2026, 3, 1}, 450, kInizio, kFine, true, {}, 450, {}},
        CasoQuote{
            "BeforeAndAfter", false, {2025, 12, 1}, {2027, 1, 31}, 1400, kInizio, kFine, true, 100.0, 1200, 100.0},
        CasoQuote{
            "BeforeAndAfterRounded", true, {2025, 12, 31}, {2027, 1, 1}, 100, kInizio, kFine, true, 0.27, 99.46, 0.27},
        CasoQuote{
            "DailyRoundedToTheCent", true, {2025, 12, 31}, {2026, 1, 2}, 100, kInizio, kFine, true, 33.33, 66.67, {}},
        CasoQuote{"AccountingYearAcrossTwoCalendarYears",
                  false,
                  {2026, 5, 1},
                  {2026, 8, 31},
                  400,
                  {2026, 7, 1},
                  {2027, 6, 30},
                  true,
                  200.0,
                  200,
                  {}},
        CasoQuote{"EndBeforeStartHasNoUnits", true, {2026, 2, 1}, {2026, 1, 31}, 100, kInizio, kFine, false, {}, 0, {}},
        CasoQuote{"MonthlyEndInThePreviousMonth",
                  false,
                  {2026, 3, 15},
                  {2026, 2, 20},
                  100,
                  kInizio,
                  kFine,
                  false,
                  {},
                  0,
                  {}}),
    [](const ::testing::TestParamInfo<CasoQuote>& i) { return std::string(i.param.nome); });

// ---- the accounting period -----------------------------------------------------------------------------------

class PeriodoDellaDitta : public ::testing::Test {
protected:
    void SetUp() override { shell::globali().ggMenuClient = &menu; }
    // The menu is a member of the fixture, so the global pointer is cleared before the object it
    // points to is destroyed.
    void TearDown() override { shell::globali().ggMenuClient = nullptr; }
    // The bounds are passed as day/month/year text, so a test can also give an empty or unreadable
    // one.
    void Periodo(const char* anno, const char* inizio, const char* fine) {
        menu.ImpostaParametro(QStringLiteral("CoGe.AnnoCorr"), QString::fromLatin1(anno));
        menu.ImpostaParametro(QStringLiteral("CoGe.DataInizCont"), QString::fromLatin1(inizio));
        menu.ImpostaParametro(QStringLiteral("CoGe.DataFineCont"), QString::fromLatin1(fine));
    }
    MenuClientDiProva menu;
};

// The bounds move by the quote's year less the current accounting year: 2026 against 2025 adds one
// year, and 2025 against 2025 leaves them as they are.
TEST_F(PeriodoDellaDitta, MovesThePeriodIntoTheQuotesYear) {
    QDate inizio, fine;
    Periodo("2025", "01/01/2025", "31/12/2025");
    quote_rows::PeriodoContabile(2026, inizio, fine);
    EXPECT_EQ(inizio, QDate(2026, 1, 1));
    EXPECT_EQ(fine, QDate(2026, 12, 31));
    quote_rows::PeriodoContabile(2025, inizio, fine);
    EXPECT_EQ(inizio, QDate(2025, 1, 1));
    EXPECT_EQ(fine, QDate(2025, 12, 31));
    // A period across two calendar years stays one period.
    Periodo("2025", "01/07/2025", "30/06/2026");
    // The shift is two years, 2027 less 2025, and applies to both bounds, so the end stays in the
    // calendar year after the start.
    quote_rows::PeriodoContabile(2027, inizio, fine);
    EXPECT_EQ(inizio, QDate(2027, 7, 1));
    EXPECT_EQ(fine, QDate(2028, 6, 30));
}

TEST_F(PeriodoDellaDitta, WithoutBoundsTheQuotesCalendarYear) {
    QDate inizio, fine;
    Periodo("2025", "", "non una data");
    quote_rows::PeriodoContabile(2026, inizio, fine);
    EXPECT_EQ(inizio, QDate(2026, 1, 1));
    EXPECT_EQ(fine, QDate(2026, 12, 31));
    // The bounds can be read here but there is no current year to measure a shift from, so April
    // 2025 stays although 2026 is asked for.
    Periodo("", "01/04/2025", "31/03/2026");
    quote_rows::PeriodoContabile(2026, inizio, fine);
    EXPECT_EQ(inizio, QDate(2025, 4, 1)) << "without a year the bounds are not moved";
}

// ---- the dialog ----------------------------------------------------------------------------------------------

// Stands in for the rows window: its current row's accrual fields and the call-back.
class FintaFinestraRighe : public QWidget, public quote_rows::FinestraRigaCompetenza {
public:
    // The fake is itself the widget, so a test sees the rows window being disabled and enabled
    // again on this object.
    QWidget& WidgetRighe() override { return *this; }
    quote_rows::DatiCompetenza DatiCompetenzaRiga() const override { return dati; }
    void ScriviCompetenza(const QString& tipo, const QString& da, const QString& a) override {
        dati.tipoComp = tipo;
        dati.dataDa = da;
        dati.dataA = a;
        ++scritture;
    }
    // Counts the call, then passes it to the accrual object that opened the dialog. After a close
    // the tests find this window enabled again and that object without a dialog.
    void DopoCompetenza() override {
        ++richiami;
        competenza.DopoCompetenza(*this);
    }

    // Both input and output: a test fills it before opening the dialog, and a confirmed dialog
    // overwrites the kind and the two dates.
    quote_rows::DatiCompetenza dati;
    quote_rows::CompetenzaRiga competenza;
    // Kept apart from the call-back count because cancelling also calls back: it gives one
    // call-back and no write.
    int scritture = 0;
    int richiami = 0;
};

class QuadroCompetenza : public ::testing::Test {
protected:
    void SetUp() override {
        auto& g = shell::globali();
        g.ggMenuClient = &menu;
        // The amounts are expected as text, such as "1.100,00", so the mask and the decimals are
        // set before any dialog opens.
        g.gsMascMonDittaIns = QStringLiteral("#,##0.00");
        g.giNumDecMonDitta = 2;
        menu.ImpostaParametro(QStringLiteral("CoGe.AnnoCorr"), QStringLiteral("2026"));
        menu.ImpostaParametro(QStringLiteral("CoGe.DataInizCont"), QStringLiteral("01/01/2026"));
        menu.ImpostaParametro(QStringLiteral("CoGe.DataFineCont"), QStringLiteral("31/12/2026"));
        auto& d = righe.dati;
        d.keySec = QStringLiteral("2026-15");
        d.anno = QStringLiteral("2026");
        d.numRif = QStringLiteral("15");
        d.dataRif = QStringLiteral("14/12/2026");
        d.intest = QStringLiteral("0101000001");
        d.intRagSoc = QStringLiteral("Studio Bianchi & Associati");
        d.intRagSoc2 = QStringLiteral("Via Garibaldi 12, Torino");
        d.articolo = QStringLiteral("POS-OP");
        d.labArticolo = QStringLiteral("Posa in opera e montaggio arredi (ora)");
        d.importo = QStringLiteral("1.300,00");
        // The account's kind, by month. The row's own kind is left empty, so this one decides
        // unless a test sets the other.
        d.tipoCompConto = QStringLiteral("M");
        d.dataDa = QStringLiteral("15/11/2025");
        d.dataA = QStringLiteral("14/11/2026");
    }
    void TearDown() override {
        if (dialogo) {
            // Set before closing, because a close that is not a confirmation can raise the
            // question about leaving without saving, and no answer is queued for it here.
            dialogo->obOk = true;
            dialogo->close();
        }
        // Carries out the dialog's deferred deletion now, while the menu client and the rows
        // window still exist, rather than leaving it to a later event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto& g = shell::globali();
        g.ggMenuClient = nullptr;
        g.gsMascMonDittaIns.clear();
    }
    void Apri() {
        dialogo = righe.competenza.MostraCompetenza(righe);
        ASSERT_TRUE(dialogo);
    }
    // Texts in the order before, inside, after. A share that does not exist is an empty string,
    // not "0,00".
    QStringList Quote() const {
        return {dialogo->lab.value(quote_rows::DatoCompetenza::QuotaPrecedenti)->text(),
                dialogo->lab.value(quote_rows::DatoCompetenza::QuotaCorrente)->text(),
                dialogo->lab.value(quote_rows::DatoCompetenza::QuotaSuccessivi)->text()};
    }
    // Types a date into a field as the user does: focus in, new text, focus out.
    void Scrivi(int campo, const QString& testo) {
        // The handlers are called directly, so the result does not depend on the window system
        // giving focus. The check and the new split come with leaving the field, so the text must
        // be set before that call.
        dialogo->txt_GotFocus(campo);
        dialogo->txt.value(campo)->setText(testo);
        dialogo->txt_LostFocus(campo);
    }

    MenuClientDiProva menu;
    DialoghiDiProva dialoghi;
    // Declared after the menu client and the scripted answers, so it is destroyed before them.
    FintaFinestraRighe righe;
    // Turns null by itself when the dialog is deleted, which lets the tests and the teardown ask
    // whether it still exists.
    QPointer<FrmCompetenza> dialogo;
};

TEST_F(QuadroCompetenza, OpensOnTheRowWithTheAccountsKindAndShowsTheSplit) {
    Apri();
    FrmCompetenza& d = *dialogo;
    EXPECT_TRUE(d.windowTitle().startsWith(QStringLiteral("Quadro Competenza")));
    EXPECT_FALSE(righe.isEnabled());
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.oiAnno, 2026);
    EXPECT_EQ(d.osKeySec, QStringLiteral("2026-15"));
    EXPECT_TRUE(d.Opt.value(quote_rows::TipoCompetenza::Mensile)->isChecked());
    EXPECT_EQ(d.txt.value(quote_rows::CampoCompetenza::NumRif)->text(), QStringLiteral("15"));
    EXPECT_EQ(d.txt.value(quote_rows::CampoCompetenza::DataRif)->text(), QStringLiteral("14/12/2026"));
    EXPECT_EQ(d.txt.value(quote_rows::CampoCompetenza::Articolo)->text(), QStringLiteral("POS-OP"));
    EXPECT_EQ(d.lab.value(quote_rows::DatoCompetenza::DescArticolo)->text(),
              QStringLiteral("Posa in opera e montaggio arredi (ora)"));
    EXPECT_EQ(d.label1.value(quote_rows::DidascaliaCompetenza::Intestatario)->text(), QStringLiteral("Cliente:"));
    EXPECT_EQ(d.lab.value(quote_rows::DatoCompetenza::RagSoc2)->text(), QStringLiteral("Via Garibaldi 12, Torino"));
    EXPECT_EQ(d.txt.value(quote_rows::CampoCompetenza::Imponibile)->text(), QStringLiteral("1.300,00"));
    EXPECT_FALSE(d.picFisso->isEnabled());
    EXPECT_EQ(d.txt.value(quote_rows::CampoCompetenza::DataDa)->text(), QStringLiteral("15/11/2025"));
    // Thirteen months share 1.300,00, so each takes 100: November and December 2025 give 200,
    // eleven months of 2026 give 1.100, and nothing falls later.
    EXPECT_EQ(Quote(), (QStringList{"200,00", "1.100,00", ""}));
    EXPECT_TRUE(SalvaSchermata(d, QStringLiteral("FrmCompetenza")));
}

TEST_F(QuadroCompetenza, TheRowsOwnKindWinsAndItsCaseCounts) {
    righe.dati.tipoComp = QStringLiteral("G");
    righe.dati.dataDa = QStringLiteral("01/12/2025");
    righe.dati.dataA = QStringLiteral("31/01/2026");
    righe.dati.importo = QStringLiteral("620");
    Apri();
    EXPECT_TRUE(dialogo->Opt.value(quote_rows::TipoCompetenza::Giornaliera)->isChecked());
    // December and January have 31 days each, so 620 over 62 days gives 310 on either side of the
    // new year.
    EXPECT_EQ(Quote(), (QStringList{"310,00", "310,00", ""}));
    dialogo->obOk = true;
    dialogo->close();
    // A lower-case letter matches no kind, and it does not fall back to the account's kind either:
    // the dialog opens on none, with the dates blank although the row has them.
    righe.dati.tipoComp = QStringLiteral("g");
    Apri();
    EXPECT_TRUE(dialogo->Opt.value(quote_rows::TipoCompetenza::Nessuna)->isChecked());
    EXPECT_EQ(dialogo->txt.value(quote_rows::CampoCompetenza::DataDa)->text(), QString());
}

TEST_F(QuadroCompetenza, NessunaEmptiesTheDatesAndAKindBringsThemBack) {
    Apri();
    QTest::mouseClick(dialogo->Opt.value(quote_rows::TipoCompetenza::Nessuna), Qt::LeftButton);
    EXPECT_EQ(dialogo->txt.value(quote_rows::CampoCompetenza::DataDa)->text(), QString());
    EXPECT_FALSE(dialogo->txt.value(quote_rows::CampoCompetenza::DataDa)->isEnabled());
    EXPECT_FALSE(dialogo->txt.value(quote_rows::CampoCompetenza::DataA)->isEnabled());
    EXPECT_EQ(Quote(), (QStringList{"", "", ""}));
    // The dates taken away by the previous click come back with the new kind, so choosing none
    // does not lose them while the dialog is open.
    QTest::mouseClick(dialogo->Opt.value(quote_rows::TipoCompetenza::Giornaliera), Qt::LeftButton);
    EXPECT_EQ(dialogo->txt.value(quote_rows::CampoCompetenza::DataDa)->text(), QStringLiteral("15/11/2025"));
    EXPECT_EQ(dialogo->txt.value(quote_rows::CampoCompetenza::DataA)->text(), QStringLiteral("14/11/2026"));
    EXPECT_TRUE(dialogo->txt.value(quote_rows::CampoCompetenza::DataA)->isEnabled());
    // By day: 47 of 365 days before the year.
    EXPECT_EQ(Quote(), (QStringList{"167,40", "1.132,60", ""}));
}

TEST_F(QuadroCompetenza, ANewDateRecomputesAndABadOneEmptiesTheQuotas) {
    Apri();
    Scrivi(quote_rows::CampoCompetenza::DataA, QStringLiteral("14/02/2027"));
    // 16 months: two before the year, two after it.
    EXPECT_EQ(Quote(), (QStringList{"162,50", "975,00", "162,50"}));
    // The answer is queued first because leaving the field with a date that does not exist opens a
    // message at once.
    dialoghi->Rispondi(1);
    Scrivi(quote_rows::CampoCompetenza::DataDa, QStringLiteral("31/02/2025"));
    EXPECT_EQ(dialoghi->mostrati().size(), 1) << "the field check tells what is wrong";
    EXPECT_EQ(UtilGenerali::ColoreSfondo(dialogo->txt.value(quote_rows::CampoCompetenza::DataDa)), 255);
    EXPECT_EQ(Quote(), (QStringList{"", "", ""}));
    // Drops the field's own message, so the list below holds only what the OK button reports.
    dialoghi->Azzera();
    dialogo->comOk_Click();
    EXPECT_EQ(dialoghi->testi(), QStringList{QStringLiteral("data mancante o non valida")});
    EXPECT_TRUE(dialogo);
    EXPECT_FALSE(dialogo->obOk);
}

TEST_F(QuadroCompetenza, TypingADateAndLeavingTheFieldRecomputes) {
    Apri();
    // A field has focus only inside the active window, so the dialog is activated before the focus
    // is set.
    QApplication::setActiveWindow(dialogo);
    QLineEdit* al = dialogo->txt.value(quote_rows::CampoCompetenza::DataA);
    al->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(al->hasFocus());
    // Entering the field selects its whole text, so the typed date replaces the old one instead of
    // being added to it.
    EXPECT_EQ(al->selectedText(), QStringLiteral("14/11/2026"));
    QTest::keyClicks(al, QStringLiteral("14/02/2027"));
    // Moving to the other date makes the first field lose focus, the event that starts the new
    // split.
    dialogo->txt.value(quote_rows::CampoCompetenza::DataDa)->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(Quote(), (QStringList{"162,50", "975,00", "162,50"}));
}

TEST_F(QuadroCompetenza, OkRefusesMissingDatesAndAStartAfterTheEnd) {
    Apri();
    // The field is changed without its focus handlers, so the messages collected below come from
    // the OK button's own checks.
    dialogo->txt.value(quote_rows::CampoCompetenza::DataA)->clear();
    dialogo->comOk_Click();
    dialogo->txt.value(quote_rows::CampoCompetenza::DataA)->setText(QStringLiteral("non è una data"));
    dialogo->comOk_Click();
    // A valid date this time, but earlier than the start of 15/11/2025, so the order of the two
    // dates is what fails.
    dialogo->txt.value(quote_rows::CampoCompetenza::DataA)->setText(QStringLiteral("01/01/2025"));
    dialogo->comOk_Click();
    EXPECT_EQ(dialoghi->testi(),
              (QStringList{QStringLiteral("data mancante o non valida"), QStringLiteral("data mancante o non valida"),
                           QStringLiteral("data Da maggiore della data A")}));
    EXPECT_TRUE(dialogo);
    EXPECT_EQ(righe.scritture, 0);
    EXPECT_FALSE(righe.isEnabled());
}

TEST_F(QuadroCompetenza, OkWritesTheKindAndDatesIntoTheRow) {
    Apri();
    Scrivi(quote_rows::CampoCompetenza::DataDa, QStringLiteral("01/01/2026"));
    QTest::mouseClick(dialogo->Opt.value(quote_rows::TipoCompetenza::Giornaliera), Qt::LeftButton);
    QTest::mouseClick(dialogo->comOk, Qt::LeftButton);
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
    EXPECT_EQ(righe.richiami, 1);
    EXPECT_EQ(righe.dati.tipoComp, QStringLiteral("G"));
    EXPECT_EQ(righe.dati.dataDa, QStringLiteral("01/01/2026"));
    EXPECT_EQ(righe.dati.dataA, QStringLiteral("14/11/2026"));
    EXPECT_TRUE(righe.isEnabled());
    // The accrual object forgets the dialog as soon as it closes; the dialog itself is deleted
    // only when the deferred deletion is processed below.
    EXPECT_EQ(righe.competenza.Dialogo(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialogo.isNull());
}

TEST_F(QuadroCompetenza, NessunaConfirmedEmptiesTheRowsThreeFields) {
    Apri();
    QTest::mouseClick(dialogo->Opt.value(quote_rows::TipoCompetenza::Nessuna), Qt::LeftButton);
    // With no kind chosen the blank dates do not block the confirmation, and the row's old dates
    // are emptied along with its kind.
    QTest::mouseClick(dialogo->comOk, Qt::LeftButton);
    EXPECT_EQ(righe.dati.tipoComp, QString());
    EXPECT_EQ(righe.dati.dataDa, QString());
    EXPECT_EQ(righe.dati.dataA, QString());
}

TEST_F(QuadroCompetenza, AnnullaAsksAndNoKeepsTheDialog) {
    Apri();
    Scrivi(quote_rows::CampoCompetenza::DataDa, QStringLiteral("01/03/2026"));
    // The second answer means no: the dialog stays open with the edited date, and the rows window
    // is not called back.
    dialoghi->Rispondi(2);
    QTest::mouseClick(dialogo->ComAnnulla, Qt::LeftButton);
    EXPECT_EQ(dialoghi->testi(), QStringList{QStringLiteral("Confermi uscita senza salvataggio dei dati")});
    ASSERT_TRUE(dialogo);
    EXPECT_TRUE(dialogo->isVisible());
    EXPECT_EQ(dialogo->txt.value(quote_rows::CampoCompetenza::DataDa)->text(), QStringLiteral("01/03/2026"));
    EXPECT_EQ(righe.richiami, 0);

    // The first answer means yes. Closing the window asks the same question as the button, and the
    // row keeps 15/11/2025 instead of the edited 01/03/2026.
    dialoghi->Rispondi(1);
    dialogo->close();
    EXPECT_EQ(righe.richiami, 1);
    EXPECT_EQ(righe.scritture, 0);
    EXPECT_EQ(righe.dati.dataDa, QStringLiteral("15/11/2025"));
    EXPECT_TRUE(righe.isEnabled());
}

} // namespace
