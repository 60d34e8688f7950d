// The header's rows grid on its own, without the header window: the amount masks, and the rows of a demo quote
// shown, formatted, with prices hidden for a workstation that may not see them, and cleared.
#include "GrigliaRigheTestata.h"

#include <QAbstractItemModel>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QTableView>

#include "ImpostazioniTestata.h"
#include "ProgrammaDiProva.h"
#include "ValoriTestata.h"

namespace {

using quote_header::FormatoGrigliaRighe;
using quote_header::GrigliaRigheTestata;
using quote_header::MascheraImportoGriglia;

// At least the currency's decimals, at most the finer ones a unit price keeps; never below none.
TEST(MascheraImportoGriglia, DecimaliMinimiEMassimi) {
    const struct {
        int decimali, massimo;
        const char* attesa;
    } casi[] = {{2, 2, "#,##0.00"}, {2, 4, "#,##0.00^^"}, {0, 0, "#,##0"},
                {-1, 0, "#,##0"},   {3, 1, "#,##0.000"},  {0, 2, "#,##0.^^"}};
    for (const auto& c : casi)
        EXPECT_EQ(MascheraImportoGriglia(c.decimali, c.massimo), QString::fromLatin1(c.attesa))
            << c.decimali << "/" << c.massimo;
}

class GrigliaDelPreventivo : public ProvaDittaDemo {
protected:
    void SetUp() override {
        ProvaDittaDemo::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        righe.Collega(&griglia);
        formato.maschereQta = QStringLiteral("#,##0.^^^");
        formato.monetaNota = true;
        formato.decimaliMoneta = 2;
        formato.decimaliPrezzi = 4;
    }
    // The columns the company's settings give when the user has no personal list.
    void LeggiColonneStandard() {
        quote_header::ValoriTestata programma;
        const quote_header::ImpostazioniTestata s = quote_header::LeggiImpostazioniTestata(programma);
        righe.LeggiColonne(s.msDettOrdColTest, s.msColStdNome, s.msColStdAs);
    }
    int Colonna(const char* nome) const {
        for (int c = 0; c < griglia.model()->columnCount(); ++c)
            if (griglia.model()->headerData(c, Qt::Horizontal).toString() == QString::fromUtf8(nome))
                return c;
        return -1;
    }
    QString Mostrato(int riga, const char* nome) const {
        const QModelIndex i = griglia.model()->index(riga, Colonna(nome));
        auto* formato = qobject_cast<QStyledItemDelegate*>(griglia.itemDelegateForIndex(i));
        return formato ? formato->displayText(i.data(), QLocale()) : QString();
    }
    int RigheMemorizzate(int numero) {
        QSqlQuery q(dbProva->db());
        return q.exec(
                   QStringLiteral("SELECT COUNT(*) FROM QuotixDett WHERE Anno = 2024 AND NumRif = %1").arg(numero)) &&
                       q.next()
                   ? q.value(0).toInt()
                   : -1;
    }

    QTableView griglia;
    GrigliaRigheTestata righe;
    FormatoGrigliaRighe formato;
};

// The quote's stored rows, amounts with the currency's two decimals; hidden prices stay hidden; a clear leaves no
// row and no format.
TEST_P(GrigliaDelPreventivo, MostraFormattaNascondeESvuota) {
    LeggiColonneStandard();
    righe.Mostra(QStringLiteral("2024"), QStringLiteral("1"), formato);
    ASSERT_NE(griglia.model(), nullptr);
    ASSERT_GT(RigheMemorizzate(1), 0);
    EXPECT_EQ(griglia.model()->rowCount(), RigheMemorizzate(1));
    const QRegularExpression dueDecimali(QStringLiteral("^[0-9.]+,[0-9]{2}$"));
    for (int r = 0; r < griglia.model()->rowCount(); ++r)
        EXPECT_TRUE(dueDecimali.match(Mostrato(r, "Prz_Totale")).hasMatch()) << Mostrato(r, "Prz_Totale").toStdString();
    for (const char* nome : {"Prz_Unitario", "Prz_Totale", "Sconto"})
        EXPECT_FALSE(griglia.isColumnHidden(Colonna(nome))) << nome;

    formato.prezziNascosti = true;
    righe.Mostra(QStringLiteral("2024"), QStringLiteral("1"), formato);
    for (const char* nome : {"Prz_Unitario", "Prz_Totale", "Sconto"})
        EXPECT_TRUE(griglia.isColumnHidden(Colonna(nome))) << nome;
    EXPECT_FALSE(griglia.isColumnHidden(Colonna("Articolo")));

    righe.Svuota();
    EXPECT_EQ(griglia.model()->rowCount(), 0);
    EXPECT_EQ(griglia.itemDelegateForColumn(0), nullptr);
}

// Until the currency is decoded the amounts show as they stand, written the Italian way.
TEST_P(GrigliaDelPreventivo, SenzaMonetaINumeriComeSono) {
    dbProva->Esegui("UPDATE QuotixDett SET ValTotale = 1199.4 WHERE Anno = 2024 AND NumRif = 1 AND RigDet = 1");
    formato.monetaNota = false;
    LeggiColonneStandard();
    righe.Mostra(QStringLiteral("2024"), QStringLiteral("1"), formato);
    ASSERT_NE(griglia.model(), nullptr);
    EXPECT_EQ(Mostrato(0, "Prz_Totale"), QStringLiteral("1199,4"));
    formato.monetaNota = true;
    righe.Formatta(formato);
    EXPECT_EQ(Mostrato(0, "Prz_Totale"), QStringLiteral("1.199,40"));
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(GrigliaDelPreventivo);

} // namespace
