// The row model's validity on the rows window's boxes: each field shown on its own box, and read back from the
// window's record of the boxes in error.
#include "ValiditaRigaSuiCampi.h"

#include <QLineEdit>
#include <QMap>
#include <QWidget>
#include <gtest/gtest.h>

#include "ControlliRighe.h"
#include "ErroreEsecuzione.h"
#include "ValiditaCampi.h"

using namespace quote_rows;

namespace {

const CampoRigaPreventivo kCampi[] = {
    CampoRigaPreventivo::Articolo,      CampoRigaPreventivo::Livello1,       CampoRigaPreventivo::Livello2,
    CampoRigaPreventivo::Quantita,      CampoRigaPreventivo::Colli,          CampoRigaPreventivo::PrezzoUnitario,
    CampoRigaPreventivo::ScontoCliente, CampoRigaPreventivo::ScontoArticolo, CampoRigaPreventivo::ScontoQuantita,
    CampoRigaPreventivo::ScontoTabella, CampoRigaPreventivo::ScontoTotale,   CampoRigaPreventivo::Importo,
    CampoRigaPreventivo::CodiceIva,     CampoRigaPreventivo::UnitaMisura,    CampoRigaPreventivo::FattoreConv,
    CampoRigaPreventivo::ContoRicavi,   CampoRigaPreventivo::CentroDiCosto,  CampoRigaPreventivo::Provvigione1,
    CampoRigaPreventivo::Provvigione2,  CampoRigaPreventivo::BeneUsato,      CampoRigaPreventivo::DataConsegna,
};

// A window with a box for every design index the rows window gives a field of the model, and one more.
struct Finestra : QWidget {
    Finestra() {
        for (CampoRigaPreventivo campo : kCampi)
            Aggiungi(ValiditaRigaSuiCampi::BoxDelCampo(campo));
        Aggiungi(Campo::Descrizione);
    }
    void Aggiungi(int indice) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("txt_%1").arg(indice));
        box->setProperty("indice", indice);
        boxes.insert(indice, box);
    }
    ValiditaRigaSuiCampi Validita() {
        return ValiditaRigaSuiCampi([this](int indice) { return boxes.value(indice); });
    }
    QMap<int, QLineEdit*> boxes;
};

TEST(ValiditaRigaSuiCampi, OgniCampoSiMostraSulSuoBoxESiRileggeDaSolo) {
    Finestra f;
    const ValiditaRigaSuiCampi validita = f.Validita();
    for (CampoRigaPreventivo campo : kCampi) {
        SCOPED_TRACE(static_cast<int>(campo));
        const int indice = ValiditaRigaSuiCampi::BoxDelCampo(campo);
        ASSERT_GE(indice, 0);
        EXPECT_EQ(ValiditaRigaSuiCampi::CampoDelBox(indice), campo);
        ValiditaRiga errore;
        errore.Segna(campo, QStringLiteral("motivo"));
        validita.Mostra(errore, campo);
        EXPECT_TRUE(ValiditaCampi::InErrore(f.boxes.value(indice)));
        // only that box is in error, and it is read back as that field
        EXPECT_EQ(ValiditaCampi::PrimoInErrore(&f), f.boxes.value(indice));
        const ValiditaRiga letta = validita.Leggi();
        EXPECT_TRUE(letta.InErrore(campo));
        for (CampoRigaPreventivo altro : kCampi)
            EXPECT_EQ(letta.InErrore(altro), altro == campo) << static_cast<int>(altro);
        validita.Mostra(ValiditaRiga(), campo);
        EXPECT_FALSE(ValiditaCampi::InErrore(f.boxes.value(indice)));
        EXPECT_TRUE(validita.Leggi().Valida());
    }
}

TEST(ValiditaRigaSuiCampi, UnBoxSenzaCampoDelModelloNonHaValidita) {
    EXPECT_THROW(ValiditaRigaSuiCampi::CampoDelBox(Campo::Descrizione), ErroreEsecuzione);
    // a box the window does not have shows nothing and is read as valid
    const ValiditaRigaSuiCampi senzaBox([](int) { return nullptr; });
    ValiditaRiga errore;
    errore.Segna(CampoRigaPreventivo::Quantita, QString());
    senzaBox.Mostra(errore, CampoRigaPreventivo::Quantita);
    EXPECT_TRUE(senzaBox.Leggi().Valida());
}

} // namespace
