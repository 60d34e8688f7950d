// The rows window's "Date competenza": the accrual dialog opens on the current row, the rows window waits
// disabled, and only a confirmed dialog changes the row's kind and dates, which the row's save then stores.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTest>

#include "ControlliDialoghiRighe.h"
#include "FinestraRigheDiProva.h"
#include "FrmCompetenza.h"
#include "frmPrvDett.h"

using quote_rows::frmPrvDett;

namespace {

class CompetenzaDellaRiga : public ProvaFinestraRighe {
protected:
    // Clicks the row panel's "Date competenza" and answers the dialog it opened.
    quote_rows::FrmCompetenza* ApriQuadro(frmPrvDett* f) {
        auto* bottone = f->findChild<QPushButton*>(QStringLiteral("com_117"));
        if (!bottone)
            return nullptr;
        bottone->click();
        PilotaFinestra::Attendi();
        return f->DialogoCompetenza();
    }
    // The stored accrual of the quote's working row at `rigDet`: "kind|from|to".
    QString Memorizzata(int rigDet) {
        QSqlQuery q(Db());
        q.prepare(QStringLiteral("SELECT CompGiornMens, DataCompDa, DataCompA FROM QuotixDettApp WHERE Anno = 2024 "
                                 "AND NumRif = 1 AND RigDet = ?"));
        q.addBindValue(rigDet);
        if (!q.exec() || !q.next())
            return QStringLiteral("?");
        return QStringLiteral("%1|%2|%3")
            .arg(q.value(0).toString().trimmed(), q.value(1).toString(), q.value(2).toString());
    }
};

TEST_P(CompetenzaDellaRiga, IlQuadroSiApreSullaRigaCorrenteEAttendeConLaFinestraDisabilitata) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    quote_rows::FrmCompetenza* d = ApriQuadro(f);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(f->isEnabled());
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->osArticolo, f->txt(Campo::Articolo)->text());
    EXPECT_EQ(d->osImporto, f->txt(Campo::TotaleRiga)->text());
    EXPECT_EQ(d->osNumRif, QStringLiteral("1"));
    EXPECT_EQ(d->oiAnno, 2024);
    // Annulla asks first; "Sì" leaves the row as it was and gives the window back.
    pilota->Dialoghi().Rispondi(1);
    d->ComAnnulla_Click();
    PilotaFinestra::Attendi();
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(f->DialogoCompetenza(), nullptr);
    EXPECT_TRUE(f->txt(Campo::CompGiornMens)->text().trimmed().isEmpty());
}

TEST_P(CompetenzaDellaRiga, OkScriveTipoEDateNellaRigaCheIlSalvataggioConserva) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    Completa();
    const int rigDet = f->txt(Campo::RigDet)->text().toInt();
    quote_rows::FrmCompetenza* d = ApriQuadro(f);
    ASSERT_NE(d, nullptr);
    d->Opt.value(quote_rows::TipoCompetenza::Mensile)->click();
    d->txt.value(quote_rows::CampoCompetenza::DataDa)->setText(QStringLiteral("01/06/2024"));
    d->txt_LostFocus(Campo::RigDet);
    d->txt.value(quote_rows::CampoCompetenza::DataA)->setText(QStringLiteral("31/05/2025"));
    d->txt_LostFocus(Campo::Articolo);
    d->comOk->click();
    PilotaFinestra::Attendi();
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(f->txt(Campo::CompGiornMens)->text(), QStringLiteral("M"));
    EXPECT_EQ(f->txt(Campo::DataCompDa)->text(), QStringLiteral("01/06/2024"));
    EXPECT_EQ(f->txt(Campo::DataCompA)->text(), QStringLiteral("31/05/2025"));
    Comando("Salva");
    EXPECT_TRUE(Memorizzata(rigDet).startsWith(QStringLiteral("M|"))) << Memorizzata(rigDet).toStdString();
}

// A processed quote opens read-only: its page keeps "Date competenza" disabled, and the button's handler itself
// refuses before the dialog opens (the dialog would disable the window), whatever enabled the button.
TEST_P(CompetenzaDellaRiga, SuUnPreventivoEvasoIlQuadroNonSiApre) {
    frmPrvDett* f = Apri(3);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->oiAbilRW(), 0);
    EXPECT_FALSE(f->findChild<QPushButton*>(QStringLiteral("com_117"))->isEnabled());
    pilota->Dialoghi().Azzera();
    f->com_Click(117);
    PilotaFinestra::Attendi();
    EXPECT_EQ(f->DialogoCompetenza(), nullptr);
    EXPECT_EQ(pilota->Dialoghi().testi(),
              QStringList{QStringLiteral("Documento in sola lettura: Impossibile modificare le date di competenza")});
    EXPECT_TRUE(f->isEnabled());
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(CompetenzaDellaRiga);

} // namespace
