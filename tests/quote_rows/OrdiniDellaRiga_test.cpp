// The sales orders made from a quote row, without a window, on both engines: found by the quote and the row's
// permanent number, only those made from a quote, in order of order and row; their dates the Italian way.
#include "OrdiniDellaRiga.h"

#include <QDate>
#include <QSqlRecord>
#include <gtest/gtest.h>

#include "ErroreEsecuzione.h"
#include "FormatoDateGriglia.h"
#include "OrdiniDiProva.h"
#include "ProgrammaDiProva.h"

namespace {

using quote_rows::OrdiniDellaRiga;

class OrdiniFattiDallaRiga : public ConOrdiniDiProva<ProvaProgramma> {
protected:
    // "NumRif:PrefDoc:NumDoc:DataDoc:Qta" of the orders of row `rigLiv` of quote 2024/1, checking the columns.
    QStringList Ordini(qint32 rigLiv) {
        QSqlQuery q = OrdiniDellaRiga::Leggi(2024, 1, rigLiv);
        const QSqlRecord campi = q.record();
        QStringList colonne;
        for (int i = 0; i < campi.count(); ++i)
            colonne << campi.fieldName(i).toLower();
        EXPECT_EQ(colonne, (QStringList{"anno", "numrif", "prefdoc", "numdoc", "datadoc", "qta"}));
        QStringList r;
        while (q.next())
            r << QStringLiteral("%1:%2:%3:%4:%5")
                     .arg(q.value(1).toInt())
                     .arg(q.value(2).toString())
                     .arg(q.value(3).toInt())
                     .arg(*TestoDataItaliana(q.value(4)))
                     .arg(q.value(5).toDouble());
        return r;
    }
};

TEST_P(OrdiniFattiDallaRiga, SoloGliOrdiniFattiDaQuestaRigaDelPreventivo) {
    RigaOrdine(51, 1, 2, 4);
    RigaOrdine(50, 2, 2, 1);
    RigaOrdine(50, 1, 2, 3);
    RigaOrdine(50, 3, 3, 9);
    RigaOrdine(51, 2, 2, 5, "O");    // made from an order, not from the quote
    RigaOrdine(51, 3, 2, 2, "P", 2); // made from another quote's row
    EXPECT_EQ(Ordini(2), (QStringList{"50:OV:12:03/06/2024:3", "50:OV:12:03/06/2024:1", "51:OV:13:10/06/2024:4"}));
    EXPECT_EQ(Ordini(3), QStringList{"50:OV:12:03/06/2024:9"});
    EXPECT_TRUE(Ordini(4).isEmpty());
}

TEST_P(OrdiniFattiDallaRiga, UnaLetturaFallitaSiSolleva) {
    dbProva->Esegui(QStringLiteral("DROP TABLE OrdVenDett"));
    EXPECT_THROW(OrdiniDellaRiga::Leggi(2024, 1, 2), ErroreEsecuzione);
}

// Dates as the engines give them (a date, an ISO text with or without its time) the Italian way, Null blank;
// anything else is shown as it comes.
TEST(OrdiniDellaRigaSenzaDatabase, LeDateAllItaliana) {
    struct Caso {
        QVariant valore;
        std::optional<QString> atteso;
    } const casi[] = {
        {QVariant(QDate(2024, 6, 3)), QStringLiteral("03/06/2024")},
        {QVariant(QStringLiteral("2024-06-03")), QStringLiteral("03/06/2024")},
        {QVariant(QStringLiteral("2024-06-03 00:00:00")), QStringLiteral("03/06/2024")},
        {QVariant(), QString()},
        {QVariant(QMetaType(QMetaType::QDate)), QString()},
        {QVariant(QStringLiteral("OV")), std::nullopt},
        {QVariant(12), std::nullopt},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.valore.toString().toStdString());
        EXPECT_EQ(TestoDataItaliana(k.valore), k.atteso);
    }
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(OrdiniFattiDallaRiga);

} // namespace
