// What the rows controller writes of the row typed in the rows window: the row under edit's own figures, and what a
// box shows when something other than the row's work wrote it.
#include <QLineEdit>

#include "FinestraRigheDiProva.h"
#include "RigaDaScrivere.h"
#include "Schermate.h"
#include "UtilGenerali.h"

using quote_rows::frmPrvDett;
using quote_rows::RigaPreventivo;

namespace {

class ScritturaDellaRiga : public ProvaFinestraRighe {
protected:
    // The quantity of the quote's row at position `rigDet`.
    double Qta(int rigDet) {
        QSqlQuery q(Db());
        q.prepare(QStringLiteral("SELECT Qta FROM QuotixDettApp WHERE Anno = 2024 AND NumRif = 1 AND RigDet = ?"));
        q.addBindValue(rigDet);
        return q.exec() && q.next() ? q.value(0).toDouble() : -1;
    }
};

// A quantity the row under edit holds with more decimals than its box shows is stored as the row holds it; a box
// that another step wrote with another figure is stored as it shows.
TEST_P(ScritturaDellaRiga, SiMemorizzaLaQuantitaDellaRigaInModifica) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    const struct {
        const char* nome;
        double nellaRiga;
        const char* nelBox; // nullptr: the box as the row's work left it
        double memorizzata;
    } casi[] = {
        {"la riga in modifica", 2.00004, nullptr, 2.00004},
        {"il box scritto da altri", 2.00004, "3", 3},
    };
    int rigDet = 3;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Comando("Nuovo");
        Batti(Campo::Articolo, QStringLiteral("SCR-160"));
        Batti(Campo::Quantita, QStringLiteral("2"));
        RigaPreventivo riga = f->Legame().Riga().Riga();
        riga.quantita = c.nellaRiga;
        f->Legame().Riga().Aggiorna(riga);
        if (c.nelBox)
            f->txt(Campo::Quantita)->setText(QString::fromLatin1(c.nelBox));
        ASSERT_EQ(Comando("Salva").toString(), QString());
        EXPECT_DOUBLE_EQ(Qta(++rigDet), c.memorizzata);
        Comando("Annulla");
    }
    SalvaSchermata(*f, QStringLiteral("frmPrvDett_scritturaRiga"));
}

// Boxes typed and left with Tab, one after the other: each step starts from the row the boxes show, and the row
// saved is that row.
TEST_P(ScritturaDellaRiga, LaRigaSalvataELaRigaMostrata) {
    // a header without a VAT code of its own leaves the rows' VAT box open
    Esegui("UPDATE QuotixTest SET Iva = NULL WHERE Anno = 2024 AND NumRif = 1");
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    const std::pair<int, const char*> digitati[] = {
        {Campo::Quantita, "3"},   {Campo::PrezzoUnitario, "12,5"},
        {Campo::ScontoCli, "10"}, {Campo::Um, "CF"},
        {Campo::FatCon, "6"},     {Campo::Iva, "10"},
    };
    for (const auto& [indice, testo] : digitati)
        Digita(indice, QString::fromLatin1(testo));
    const auto cifra = [f](int indice) { return UtilGenerali::LeggiNumero(f->txt(indice)->text()).value_or(-1); };
    const RigaPreventivo& riga = f->Legame().Riga().Riga();
    EXPECT_EQ(riga.quantita, cifra(Campo::Quantita));
    EXPECT_EQ(riga.prezzoUnitario, cifra(Campo::PrezzoUnitario));
    EXPECT_EQ(riga.importo, cifra(Campo::TotaleRiga));
    const double quantita = cifra(Campo::Quantita), prezzo = cifra(Campo::PrezzoUnitario),
                 totale = cifra(Campo::TotaleRiga);
    EXPECT_DOUBLE_EQ(quantita, 3);
    EXPECT_DOUBLE_EQ(prezzo, 12.5);
    EXPECT_DOUBLE_EQ(totale, 33.75);
    SalvaSchermata(*f, QStringLiteral("frmPrvDett_rigaMostrata"));
    ASSERT_EQ(Comando("Salva").toString(), QString());
    QSqlQuery q(Db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT Qta, ValUnitario, ValTotale, ScontoCli, Um, Iva FROM QuotixDettApp "
                                      "WHERE Anno = 2024 AND NumRif = 1 AND RigDet = 1")));
    ASSERT_TRUE(q.next());
    EXPECT_DOUBLE_EQ(q.value(0).toDouble(), quantita);
    EXPECT_DOUBLE_EQ(q.value(1).toDouble(), prezzo);
    EXPECT_DOUBLE_EQ(q.value(2).toDouble(), totale);
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("10"));
    EXPECT_EQ(q.value(4).toString(), QStringLiteral("CF"));
    EXPECT_EQ(q.value(5).toString(), QStringLiteral("10"));
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(ScritturaDellaRiga);

// The value written for a registered field, from the row under edit and the text its box shows.
TEST(RigaDaScrivere, IlValoreDellaRigaSeIlBoxLaMostra) {
    RigaPreventivo riga;
    riga.articolo = QStringLiteral("SCR-160");
    riga.quantita = 1.23456;
    riga.prezzoUnitario = 10;
    riga.sconti.cliente = QStringLiteral("5");
    const struct {
        const char* campo;
        const char* box;
        QVariant atteso; // invalid: nothing, the box is written
    } casi[] = {
        {"Qta", "1,23", 1.23456},       // the row's exact figure behind its display form
        {"ValTotale", "", QVariant()},  // a blank figure: the box's
        {"qta", "1,230", 1.23456},      // the name and the box's form as they come
        {"Qta", "1,5", QVariant()},     // another figure in the box: the box's
        {"Qta", "", QVariant()},        // a blank box: the box's
        {"ValUnitario", "10,00", 10.0}, //
        {"ScontoCli", "5", QStringLiteral("5")},
        {"ScontoCli", "7", QVariant()}, // a text the row does not hold
        {"Articolo", "SCR-160", QStringLiteral("SCR-160")},
        {"Descrizione", "Sedia", QVariant()}, // not a field the row owns here
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.campo) + " / " + c.box);
        // the figures shown with two decimals
        const std::optional<QVariant> valore = quote_rows::ValoreDaScrivere(
            riga, QString::fromLatin1(c.campo), [&c](int) { return QString::fromLatin1(c.box); },
            [](quote_rows::CampoRigaPreventivo, double cifra) {
                return QString::number(cifra, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
            });
        ASSERT_EQ(valore.has_value(), c.atteso.isValid());
        if (valore) {
            EXPECT_EQ(*valore, c.atteso);
        }
    }
}

} // namespace
