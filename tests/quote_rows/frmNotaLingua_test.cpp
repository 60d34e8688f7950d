/*
 * Exercises the choice of an article's description in another language as the note of a quote row,
 * from the setting string to the text landing in the row's fields. A fake rows window passes F11
 * to NotaLinguaRiga, which opens the frmNotaLingua list. Confirming, cancelling or closing the
 * list runs the window's call-back, and NotaLinguaRiga hands a chosen note to a lambda that writes
 * the fields. The setting has to be in place before F11, otherwise nothing opens. The window cases
 * work on the demo company's database, and their fixture resets the program globals it shares with
 * other tests.
 */
#include "frmNotaLingua.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include "ControlliDialoghiRighe.h"
#include "DialoghiScriptati.h"
#include "ErroreEsecuzione.h"
#include "FinestraDialoghiRighe.h"
#include "Globali.h"
#include "NotaLingua.h"
#include "ProgrammaDiProva.h"
#include "Schema.h"
#include "Schermate.h"
#include "Twips.h"

using quote_rows::frmNotaLingua;
using quote_rows::NotaLinguaRiga;
using quote_rows::NotaLinguaScelta;

namespace {

// Stands in for the rows window: F11 on its current row and the call-back writing the note fields.
class FintaFinestraRighe : public QWidget, public quote_rows::FinestraNotaLingua {
public:
    // Both notes start with a text and both print fields empty, so a test can tell a field left
    // alone from one that was written or cleared.
    FintaFinestraRighe() {
        for (QLineEdit** campo : {&NotaSopra, &NotaSopraStamp, &NotaSotto, &NotaSottoStamp})
            *campo = new QLineEdit(this);
        NotaSopra->setText(QStringLiteral("nota sopra"));
        NotaSotto->setText(QStringLiteral("nota sotto"));
    }

    // The key handler's F11 on a row of type `tipoRiga` of article `articolo`.
    void PremiF11(const QString& tipoRiga, const QString& articolo, const QString& descrizione) {
        // A refused row leaves dialogo as it was, so a null pointer after F11 means that no list
        // was opened. The window is passed twice because it is both a widget and the receiver of
        // the call-back.
        if (nota.Attiva(tipoRiga))
            dialogo = nota.ChiediNotaLingua(*this, *this, articolo, descrizione, QStringLiteral("2024-15"));
    }

    // The call is counted before anything can throw, so richiami also covers cancelled and failing
    // call-backs. The lambda runs only when a note was chosen.
    void DopoChiediNotaLingua() override {
        ++richiami;
        nota.DopoChiediNotaLingua(*this, [this](const NotaLinguaScelta& scelta) {
            // Thrown before either field is set, so the failing case never leaves a note without
            // its print choice.
            if (scritturaFallisce)
                throw ErroreEsecuzione(13, QStringLiteral("Tipo non corrispondente"));
            (scelta.sotto ? NotaSotto : NotaSopra)->setText(scelta.nota);
            (scelta.sotto ? NotaSottoStamp : NotaSopraStamp)->setText(scelta.stampa);
        });
    }

    NotaLinguaRiga nota;
    // Turns null by itself when the dialog is deleted, which lets the tests tell a dialog merely
    // closed from one already destroyed.
    QPointer<frmNotaLingua> dialogo;
    QLineEdit* NotaSopra = nullptr;
    QLineEdit* NotaSopraStamp = nullptr;
    QLineEdit* NotaSotto = nullptr;
    QLineEdit* NotaSottoStamp = nullptr;
    bool scritturaFallisce = false;
    int richiami = 0;
};

// One setting string with the print choice and the place expected from it; sotto true means the
// note goes below the row.
struct CasoImpostazione {
    const char* valore;
    const char* stampa;
    bool sotto;
};

class ImpostazioneNotaLingua : public ::testing::TestWithParam<CasoImpostazione> {};

// The first letter is the print choice and keeps its case. A second letter S, in either case, puts
// the note above; anything else, or no second letter, puts it below.
TEST_P(ImpostazioneNotaLingua, GivesThePrintChoiceAndThePlace) {
    NotaLinguaRiga nota;
    nota.ImpostaDove(QString::fromUtf8(GetParam().valore));
    EXPECT_EQ(nota.msNotaLinguaStampa(), QString::fromUtf8(GetParam().stampa));
    EXPECT_EQ(nota.NotaSotto(), GetParam().sotto);
}

// For example "ES" gives print choice E and the place above, while "NT" gives N and stays below
// because T is not S. The empty setting gives no print choice and the default place below.
INSTANTIATE_TEST_SUITE_P(Valori, ImpostazioneNotaLingua,
                         ::testing::Values(CasoImpostazione{"", "", true}, CasoImpostazione{"A", "A", true},
                                           CasoImpostazione{"AS", "A", false}, CasoImpostazione{"ES", "E", false},
                                           CasoImpostazione{"NT", "N", true}, CasoImpostazione{"as", "a", false}));

// A fresh object has no setting, so even an article row is refused at first. The row type is
// matched in either case, and an empty type is not an article.
TEST(ImpostazioneNotaLingua, F11AppliesOnlyToArticleRowsWithTheFeatureOn) {
    NotaLinguaRiga nota;
    EXPECT_FALSE(nota.Attiva(QStringLiteral("A")));
    nota.ImpostaDove(QStringLiteral("A"));
    EXPECT_TRUE(nota.Attiva(QStringLiteral("A")));
    EXPECT_TRUE(nota.Attiva(QStringLiteral("a")));
    for (const char* tipo : {"D", "C", "M", ""})
        EXPECT_FALSE(nota.Attiva(QString::fromLatin1(tipo))) << tipo;
}

// The demo company (its monitor has descriptions in English and Italian) and a rows window standing by.
class NotaInLingua : public ProvaProgramma {
protected:
    void SetUp() override {
        ProvaProgramma::SetUp();
        // When the base fixture skipped or failed there may be no database to fill, so nothing
        // below may run.
        if (IsSkipped() || HasFailure())
            return;
        QSqlDatabase db = dbProva->db();
        schema::CreaDittaDemo(db);
        // The company name ends up in the dialog's title, which the first window test compares in
        // full.
        shell::globali().gsDescDitta = QStringLiteral("Arredi Rossi S.r.l.");
    }
    void TearDown() override {
        // A test may end with its list still open, so it is closed here while the rows window and
        // the database still exist.
        if (righe.dialogo)
            righe.dialogo->close();
        // Closed dialogs are deleted through a deferred event, and no event loop is running here
        // to deliver it. Without this call they would outlive the test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto& g = shell::globali();
        // These globals belong to the whole process; a zoom factor left behind would change the
        // column widths seen by later tests.
        g.gdRisVidGenerale = 0;
        g.gsDescDitta.clear();
        ProvaProgramma::TearDown();
    }

    // F11 on the demo monitor with setting `dove`; fails the test unless the dialog opened.
    void ApriSulMonitor(const char* dove) {
        righe.nota.ImpostaDove(QString::fromLatin1(dove));
        righe.PremiF11(QStringLiteral("A"), QStringLiteral("MON-27"), QStringLiteral("Monitor 27 pollici IPS"));
        ASSERT_TRUE(righe.dialogo);
    }
    // The long description of a grid row.
    QString DesLunga(int riga) const {
        // The column is found by its header, in any case, so the result does not depend on column
        // order or on how a database engine spells the name. The text is empty if there is no such
        // column.
        const QAbstractItemModel* m = righe.dialogo->GriNote->model();
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString().compare(QLatin1String("DesLunga"), Qt::CaseInsensitive) ==
                0)
                return m->index(riga, c).data().toString();
        return QString();
    }
    // The point is in viewport coordinates, so the mouse events have to be sent to the grid's
    // viewport and not to the grid itself.
    QPoint CentroRiga(int riga) const {
        QTableView* g = righe.dialogo->GriNote;
        return g->visualRect(g->model()->index(riga, 1)).center();
    }

    // Declared before the window and therefore destroyed after it, so message boxes stay scripted
    // while the window goes away.
    DialoghiDiProva dialoghi;
    FintaFinestraRighe righe;
};

// With "AS" the chosen note goes above with print choice A, and the lower note must keep its text.
TEST_P(NotaInLingua, ListsTheArticlesLanguagesAndADoubleClickPutsTheChosenOneAbove) {
    ApriSulMonitor("AS");
    frmNotaLingua& d = *righe.dialogo;
    // The rows window is disabled for as long as the list is open, and the call-back enables it
    // again.
    EXPECT_FALSE(righe.isEnabled());
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.GriNote->model()->rowCount(), 2);
    EXPECT_EQ(d.txt.value(quote_rows::NotaLinguaControllo::Articolo)->text(), QStringLiteral("MON-27"));
    EXPECT_EQ(d.lab.value(quote_rows::NotaLinguaControllo::DescArticolo)->text(),
              QStringLiteral("Monitor 27 pollici IPS"));
    EXPECT_EQ(d.label1.value(quote_rows::DidascaliaNotaLingua::Titolo)->text(),
              QStringLiteral("Descrizione da inserire in nota"));
    EXPECT_EQ(d.label1.value(quote_rows::DidascaliaNotaLingua::Articolo)->text(), QStringLiteral("Articolo"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Descrizione da inserire in nota - Arredi Rossi S.r.l."));
    EXPECT_EQ(d.osKeySec, QStringLiteral("2024-15"));
    // The picture is taken on one engine only, since both runs would save it under the same name.
    if (dbProva->motore() == Motore::SQLite) {
        EXPECT_TRUE(SalvaSchermata(d, QStringLiteral("frmNotaLingua")));
    }

    // Read before the double click, because the call-back closes the record-set and the grid has
    // no rows afterwards.
    const QString seconda = DesLunga(1);
    QTest::mouseClick(d.GriNote->viewport(), Qt::LeftButton, {}, CentroRiga(1));
    QTest::mouseDClick(d.GriNote->viewport(), Qt::LeftButton, {}, CentroRiga(1));
    // Exactly one call-back: confirming by double click also closes the list, and that must not
    // count as a second answer.
    EXPECT_EQ(righe.richiami, 1);
    EXPECT_EQ(righe.NotaSopra->text(), seconda);
    EXPECT_EQ(righe.NotaSopraStamp->text(), QStringLiteral("A"));
    EXPECT_EQ(righe.NotaSotto->text(), QStringLiteral("nota sotto"));
    EXPECT_TRUE(righe.isEnabled());
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
}

// The list opens with its first row current, so OK works without touching the grid. "A" has no
// second letter, which sends the note below.
TEST_P(NotaInLingua, OkWithoutMovingPutsTheFirstRowBelow) {
    ApriSulMonitor("A");
    const QString prima = DesLunga(0);
    QTest::mouseClick(righe.dialogo->comOk, Qt::LeftButton);
    EXPECT_EQ(righe.NotaSotto->text(), prima);
    EXPECT_EQ(righe.NotaSottoStamp->text(), QStringLiteral("A"));
    EXPECT_EQ(righe.NotaSopra->text(), QStringLiteral("nota sopra"));
    EXPECT_TRUE(righe.isEnabled());
}

// The button and the window's close have to end the same way: a call-back without a choice, the
// notes unchanged and the rows window enabled.
TEST_P(NotaInLingua, AnnullaAndClosingLeaveTheNotesAndCloseTheList) {
    for (const bool conAnnulla : {true, false}) {
        ApriSulMonitor("A");
        // A second guarded pointer follows this dialog through its deletion, whatever the fake
        // window's own pointer does.
        QPointer<frmNotaLingua> d = righe.dialogo;
        if (conAnnulla)
            QTest::mouseClick(d->ComAnnulla, Qt::LeftButton);
        else
            d->close();
        // The object still exists here because its deletion is deferred, so its state can be
        // inspected after closing.
        ASSERT_TRUE(d);
        EXPECT_FALSE(d->obOk);
        const QAbstractItemModel* elenco = d->GriNote->model();
        EXPECT_TRUE(!elenco || elenco->rowCount() == 0) << "the call-back closed the record-set";
        EXPECT_EQ(righe.NotaSotto->text(), QStringLiteral("nota sotto"));
        EXPECT_EQ(righe.NotaSottoStamp->text(), QString());
        EXPECT_TRUE(righe.isEnabled());
        // Carries out the deletion now, which proves that closing really frees the dialog and lets
        // the next pass start with a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(d.isNull());
    }
    // One call for each way of leaving the list, so neither is missed or reported twice.
    EXPECT_EQ(righe.richiami, 2);
}

TEST_P(NotaInLingua, OkWithNoCurrentRowActsAsAnnulla) {
    ApriSulMonitor("A");
    righe.dialogo->GriNote->setCurrentIndex(QModelIndex());
    // An old note is planted in the dialog to prove that OK without a current row does not hand
    // over what was there before.
    righe.dialogo->osNota = QStringLiteral("nota precedente");
    QTest::mouseClick(righe.dialogo->comOk, Qt::LeftButton);
    EXPECT_EQ(righe.richiami, 1);
    EXPECT_EQ(righe.NotaSotto->text(), QStringLiteral("nota sotto"));
    EXPECT_TRUE(righe.isEnabled());
}

TEST_P(NotaInLingua, AnArticleWithoutLanguagesOnlyGetsTheMessage) {
    righe.nota.ImpostaDove(QStringLiteral("A"));
    // The answer has to be queued first, because the message appears inside PremiF11.
    dialoghi->Rispondi(1);
    righe.PremiF11(QStringLiteral("A"), QStringLiteral("CAR-A4"), QStringLiteral("Carta per fotocopie A4"));
    EXPECT_FALSE(righe.dialogo);
    EXPECT_EQ(dialoghi->testi(), QStringList{"Non ci sono note in lingua disponibili per questo articolo"});
    EXPECT_TRUE(righe.isEnabled());
}

// "ES" stored as a personal parameter is read back and split into print choice E and the place
// above.
TEST_P(NotaInLingua, TheSettingIsTheUsersPersonalParameter) {
    primo.menu.ImpostaParPersonale(QStringLiteral("Vendite"), QStringLiteral("NotaLinguaDove"), QStringLiteral("ES"));
    righe.nota.LeggiImpostazione();
    EXPECT_EQ(righe.nota.msNotaLinguaStampa(), QStringLiteral("E"));
    EXPECT_FALSE(righe.nota.NotaSotto());
}

// The inner block destroys a rows window while its list is open. The dialog must hide at once and
// then be deleted, since the window it would answer to no longer exists.
TEST_P(NotaInLingua, AWindowGoingAwayClosesTheDialogWithoutACallBack) {
    QPointer<frmNotaLingua> d;
    {
        FintaFinestraRighe altra;
        altra.nota.ImpostaDove(QStringLiteral("A"));
        altra.PremiF11(QStringLiteral("A"), QStringLiteral("MON-27"), QString());
        d = altra.dialogo;
        ASSERT_TRUE(d);
    }
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(d.isNull());
}

TEST_P(NotaInLingua, OtherRowsOrNoSettingDoNothing) {
    // Runs before any setting is given, so even an article that has languages opens nothing.
    righe.PremiF11(QStringLiteral("A"), QStringLiteral("MON-27"), QString());
    righe.nota.ImpostaDove(QStringLiteral("A"));
    for (const char* tipo : {"D", "C", "M"})
        righe.PremiF11(QString::fromLatin1(tipo), QStringLiteral("MON-27"), QString());
    EXPECT_FALSE(righe.dialogo);
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
}

TEST_P(NotaInLingua, AFailingQueryIsShownAndLeavesTheWindowEnabled) {
    // Without the table the language query fails on both engines, which drives the error path.
    dbProva->Esegui(QStringLiteral("DROP TABLE ArtLingue"));
    righe.nota.ImpostaDove(QStringLiteral("A"));
    dialoghi->Rispondi(1);
    righe.PremiF11(QStringLiteral("A"), QStringLiteral("MON-27"), QString());
    EXPECT_FALSE(righe.dialogo);
    ASSERT_EQ(dialoghi->mostrati().size(), 1);
    // Only the prefix is compared, because the rest of the message depends on the database engine.
    EXPECT_TRUE(dialoghi->mostrati().first().testo.startsWith(QStringLiteral("Errore(")));
    EXPECT_TRUE(righe.isEnabled());
}

TEST_P(NotaInLingua, AFailingCallBackIsReportedAndStillEnablesTheWindow) {
    ApriSulMonitor("A");
    righe.scritturaFallisce = true;
    dialoghi->Rispondi(1);
    QTest::mouseClick(righe.dialogo->comOk, Qt::LeftButton);
    // The thrown number and text appear together as "Errore(number): text", in a single message.
    EXPECT_EQ(dialoghi->testi(), QStringList{"Errore(13): Tipo non corrispondente"});
    EXPECT_TRUE(righe.isEnabled());
}

TEST_P(NotaInLingua, ColumnsFollowTheZoomFactor) {
    // Set before the list opens, because the columns are sized with the factor in force at that
    // time.
    shell::globali().gdRisVidGenerale = 1.2;
    ApriSulMonitor("A");
    frmNotaLingua& d = *righe.dialogo;
    ASSERT_DOUBLE_EQ(d.odRisVidVal(), 1.2);
    // At 1.2 the widths of 2400 and 7800 twips correspond to 2000 and 6500 unscaled.
    EXPECT_EQ(d.GriNote->columnWidth(0), Twips::InPixel(2400));
    EXPECT_EQ(d.GriNote->columnWidth(1), Twips::InPixel(7800));
}

TEST_P(NotaInLingua, TheGridFillsTheWidthAndKeepsAtLeast100Twips) {
    ApriSulMonitor("A");
    frmNotaLingua& d = *righe.dialogo;
    d.resize(d.width() + 60, d.height());
    EXPECT_EQ(d.GriNote->x(), 0);
    EXPECT_EQ(d.GriNote->width(), d.width());
    // The grid ends 50 twips above the OK button. The tolerance of 15 twips is one pixel at 96
    // dots per inch, which absorbs the rounding to whole pixels.
    EXPECT_NEAR(Twips::DaPixel(d.GriNote->y() + d.GriNote->height()), Twips::DaPixel(d.comOk->y()) - 50, 15);

    // The button is put 140 twips below the grid's top; less the gap of 50 that leaves 90, under
    // the minimum, so the height must stop at 100. The resize that follows makes the dialog lay
    // itself out again.
    d.comOk->move(d.comOk->x(), d.GriNote->y() + Twips::InPixel(140));
    d.resize(d.width() - 60, d.height() - 20);
    EXPECT_EQ(d.GriNote->height(), Twips::InPixel(100));
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(NotaInLingua);

} // namespace
