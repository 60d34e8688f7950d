// What the rows controller writes of the row typed in the rows window: the row under edit's own figures, and what a
// box shows when something other than the row's work wrote it.
#include <QLineEdit>

#include "FinestraRigheDiProva.h"
#include "RigaDaScrivere.h"
#include "Schermate.h"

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
