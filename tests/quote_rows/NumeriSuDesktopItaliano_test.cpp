// The figures of a quote on an Italian desktop, whose C library reads "," for decimals (the test sets that locale
// itself, as Qt does at start-up under LANG=it_IT.UTF-8): a row typed with decimals is stored with them, and a
// footer with cents is shown and kept with its cents when F10 opens and "Chiudi" closes its rows.
#include <QLabel>

#include "FinestraRigheDiProva.h"
#include "LocaleItaliano.h"

namespace {

class NumeriSuDesktopItaliano : public ProvaFinestraRighe {
protected:
    void SetUp() override {
        ProvaFinestraRighe::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        QUOTIX_RICHIEDE_LOCALE_ITALIANO(italiano);
        // a company that keeps quantities with two decimals
        primo.menu.ImpostaParametro(QStringLiteral("Mag.NumDecQta"), QStringLiteral("2"));
        shell::globali().giNumDecQta = 2;
    }

    // Columns of quote 2024/`numero` of the header table, as stored.
    QList<double> Totali(int numero, const QStringList& colonne) {
        QSqlQuery q(Db());
        q.exec(QStringLiteral("SELECT %1 FROM QuotixTest WHERE Anno = 2024 AND NumRif = %2")
                   .arg(colonne.join(QStringLiteral(", ")))
                   .arg(numero));
        QList<double> valori;
        if (q.next())
            for (int i = 0; i < colonne.size(); ++i)
                valori << q.value(i).toDouble();
        return valori;
    }
    QLabel* Piede(int indice) const { return testata->findChild<QLabel*>(QStringLiteral("lab_%1").arg(indice)); }

    LocaleItaliano italiano;
};

TEST_P(NumeriSuDesktopItaliano, UnaRigaDigitataConIDecimaliSiSalvaConIDecimali) {
    ASSERT_NE(ApriConF10(6), nullptr);
    ASSERT_EQ(righe->txt(Campo::Articolo)->text(), QStringLiteral("ARM-200"));
    const int rigDet = righe->txt(Campo::RigDet)->text().toInt();
    Digita(Campo::Quantita, QStringLiteral("2,6"));
    Digita(Campo::PrezzoUnitario, QStringLiteral("289,55"));
    EXPECT_EQ(righe->txt(Campo::Quantita)->text(), QStringLiteral("2,6"));
    EXPECT_EQ(righe->txt(Campo::TotaleRiga)->text(), QStringLiteral("752,83"));
    EXPECT_EQ(Comando("Salva").toString(), QString()) << pilota->Dialoghi().testi().join('|').toStdString();
    ChiudiRighe();
    QSqlQuery q(Db());
    q.exec(QStringLiteral("SELECT Qta, ValUnitario, ValTotale FROM QuotixDett WHERE Anno = 2024 AND NumRif = 6 "
                          "AND RigDet = %1")
               .arg(rigDet));
    ASSERT_TRUE(q.next()) << q.lastError().text().toStdString();
    EXPECT_DOUBLE_EQ(q.value(0).toDouble(), 2.6);
    EXPECT_DOUBLE_EQ(q.value(1).toDouble(), 289.55);
    EXPECT_DOUBLE_EQ(q.value(2).toDouble(), 752.83);
    EXPECT_TRUE(pilota->Dialoghi().testi().isEmpty()) << pilota->Dialoghi().testi().join('|').toStdString();
}

TEST_P(NumeriSuDesktopItaliano, IlPiedeMostraEConservaICentesimiDopoF10) {
    const QStringList colonne{"TotMerce", "TotImpon", "TotIva", "TotDocum"};
    const QList<double> prima = Totali(1, colonne);
    ASSERT_EQ(prima.size(), colonne.size());
    // the demo quote's total has cents: a reader that stops at the point would drop them
    ASSERT_NE(prima.last(), std::floor(prima.last()));
    ASSERT_NE(Testata(1), nullptr);
    EXPECT_EQ(Piede(EtichettaTestata::TotDocum)->text(), QLocale(QLocale::Italian).toString(prima.last(), 'f', 2));
    EXPECT_EQ(Piede(EtichettaTestata::TotMerce)->text(), QLocale(QLocale::Italian).toString(prima.first(), 'f', 2));
    ASSERT_NE(RigheConF10(), nullptr);
    ChiudiRighe();
    EXPECT_EQ(Totali(1, colonne), prima);
    EXPECT_EQ(Piede(EtichettaTestata::TotDocum)->text(), QLocale(QLocale::Italian).toString(prima.last(), 'f', 2));
    EXPECT_TRUE(pilota->Dialoghi().testi().isEmpty()) << pilota->Dialoghi().testi().join('|').toStdString();
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(NumeriSuDesktopItaliano);

} // namespace
