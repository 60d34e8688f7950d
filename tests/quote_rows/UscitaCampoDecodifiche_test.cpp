// Leaving a row field on the rows window's form, without the window: which boxes decode their code on the demo
// company, into which label, and what the row takes along.
#include "UscitaCampoRiga.h"

#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "ControlliRigheDiProva.h"
#include "ControlliRighe.h"
#include "ProgrammaDiProva.h"

using namespace quote_rows;

namespace {

class DecodificheSuiControlli : public ProvaDittaDemo {
protected:
    void SetUp() override {
        ProvaDittaDemo::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dbProva->Esegui(
            QStringLiteral("UPDATE PianoConti SET CdcObblig = 'S', CDC = 'LOG' WHERE Gruppo = '40' AND Mastro = "
                           "'01' AND Conto = '0001'"));
        dbProva->Esegui(QStringLiteral(
            "INSERT INTO BeniUsati (BeneUsato, Descrizione, DescLib1) VALUES ('PROVA-BU1', 'Furgone usato', '')"));
    }
};

// Each box of a decoded code left fills its own label (the used goods' decoded by the window, the others by the row
// under edit); a revenue account typed anew brings its cost centre.
TEST_P(DecodificheSuiControlli, OgniCodiceNellaSuaEtichetta) {
    struct Caso {
        int campo, etichetta;
        const char *codice, *descrizione;
    } const casi[] = {
        {Campo::Iva, Dato::DescIva, "22", "Imponibile con aliquota ordinaria 22%"},
        {Campo::Um, Dato::DescUm, "KG", "Chilogrammi"},
        {Campo::CentroDiCosto, Dato::DescCentroDiCosto, "COMM", "Area commerciale"},
        {Campo::ContoRicavo, Dato::DescContoRicavo, "40-01-0001", "Ricavi vendita merci"},
        {Campo::BeneUsato, Dato::DescBeneUsato, "PROVA-BU1", "Furgone usato"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.codice);
        ControlliRigheDiProva f;
        f.ui.Testo(Campo::CentroDiCosto)->setText(QStringLiteral("COMM"));
        f.ui.Testo(k.campo)->setText(QString::fromLatin1(k.codice));
        f.uscitaCampo.Lascia(k.campo);
        EXPECT_EQ(f.ui.lab.value(k.etichetta)->text(), QString::fromLatin1(k.descrizione));
        if (k.campo == Campo::Iva) {
            EXPECT_DOUBLE_EQ(f.percIva, 22);
        }
        if (k.campo == Campo::ContoRicavo) {
            EXPECT_EQ(f.ui.Testo(Campo::CentroDiCosto)->text(), QStringLiteral("LOG"));
            EXPECT_EQ(f.cdcObbligatorio, QStringLiteral("S"));
        }
    }
}

// A box left with no code to decode leaves every label as it was.
TEST_P(DecodificheSuiControlli, UnaCasellaSenzaCodiceNonDecodifica) {
    ControlliRigheDiProva f;
    for (QLabel* etichetta : f.ui.lab)
        etichetta->setText(QStringLiteral("prima"));
    for (int campo : {Campo::Descrizione, Campo::DataCons, Campo::NotaSotto}) {
        f.ui.txt.value(campo)->setProperty("text", QStringLiteral("22"));
        f.uscitaCampo.Lascia(campo);
    }
    for (auto it = f.ui.lab.cbegin(); it != f.ui.lab.cend(); ++it)
        EXPECT_EQ(it.value()->text(), QStringLiteral("prima")) << it.key();
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(DecodificheSuiControlli);

} // namespace
