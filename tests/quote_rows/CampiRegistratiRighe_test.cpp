// The table of the rows window's fields, without a window: what the quote's values put into it, and the
// registration of the table with the rows controller.
#include "CampiRegistratiRighe.h"

#include <gtest/gtest.h>

#include <QSet>

#include "CampoRiga.h"
#include "ControlliRighe.h"
#include "GestPaginaRighe.h"
#include "Globali.h"
#include "UtilGenerali.h"

using namespace quote_rows;

namespace {

const CampoRigaRegistrato* Cerca(const QList<CampoRigaRegistrato>& campi, const QString& nome) {
    for (const CampoRigaRegistrato& c : campi)
        if (c.nome == nome)
            return &c;
    return nullptr;
}

ContestoDettaglio PreventivoDiProva() {
    ContestoDettaglio c;
    c.osNumDecMonGesPers = QStringLiteral("#,##0.000");
    c.osNumDecMonPers = QStringLiteral("#,##0.00");
    c.oiNumDecMonGes = 3;
    c.oiNumDecMon = 2;
    c.osNumDecQta = QStringLiteral("#,##0.##");
    c.osScontoClie = QStringLiteral("10+5");
    c.osDoveStampoDesLung = QStringLiteral("S");
    return c;
}

// Each field once, each control once; the record's key first.
TEST(CampiRegistratiRighe, OgniCampoUnaVoltaSulSuoControllo) {
    const QList<CampoRigaRegistrato> campi = CampiRegistratiRighe::DelPreventivo(PreventivoDiProva());
    QSet<QString> nomi;
    QSet<int> indici;
    for (const CampoRigaRegistrato& c : campi) {
        EXPECT_FALSE(nomi.contains(c.nome)) << c.nome.toStdString();
        EXPECT_FALSE(indici.contains(c.indice)) << c.indice;
        nomi.insert(c.nome);
        indici.insert(c.indice);
    }
    ASSERT_GE(campi.size(), 3);
    EXPECT_EQ(campi[0].nome, QStringLiteral("Anno"));
    EXPECT_EQ(campi[1].nome, QStringLiteral("NumRif"));
    EXPECT_EQ(campi[2].nome, QStringLiteral("RigDet"));
    EXPECT_EQ(Cerca(campi, QStringLiteral("Articolo"))->indice, Campo::Articolo);
    EXPECT_TRUE(Cerca(campi, QStringLiteral("RigLiv"))->etichetta);
    EXPECT_FALSE(Cerca(campi, QStringLiteral("Qta"))->etichetta);
}

// The quote's currency and quantity masks reach the price, total, quantity and processed quantity; the
// customer's discount, where the long description prints and the quote's revenue account are a new row's.
TEST(CampiRegistratiRighe, IValoriDelPreventivoArrivanoAiSuoiCampi) {
    ContestoDettaglio c = PreventivoDiProva();
    c.osGruppoMer = QStringLiteral("04");
    c.osMastroMer = QStringLiteral("01");
    c.osContoMer = QStringLiteral("000123");
    const QList<CampoRigaRegistrato> campi = CampiRegistratiRighe::DelPreventivo(c);
    struct Caso {
        const char* nome;
        QString maschera;
        QVariant formato;
        double dimensione;
        int tipo; // the commissions are registered as text fields with a number's mask
    } const casi[] = {
        // a price or total holds the integer digits that stay exact with its decimals
        {"ValUnitario", c.osNumDecMonGesPers, c.osNumDecMonGesPers, -12.3, 7},
        {"ValTotale", c.osNumDecMonPers, c.osNumDecMonPers, -13.2, 7},
        {"FatCon", QStringLiteral("#,###.^^^"), QStringLiteral("#,###.000"), 10.3, 7},
        {"PercProvv1", QStringLiteral("#,###.^^^"), QStringLiteral("#,###.000"), -14.3, -1},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        const CampoRigaRegistrato* campo = Cerca(campi, QString::fromLatin1(k.nome));
        ASSERT_NE(campo, nullptr);
        EXPECT_EQ(campo->maschera, k.maschera);
        EXPECT_EQ(campo->formato, k.formato);
        EXPECT_DOUBLE_EQ(campo->dimensione, k.dimensione);
        EXPECT_EQ(campo->tipo, k.tipo);
    }
    EXPECT_EQ(Cerca(campi, QStringLiteral("Qta"))->formato, QVariant(c.osNumDecQta));
    EXPECT_EQ(Cerca(campi, QStringLiteral("QtaEvasa"))->formato, QVariant(c.osNumDecQta));
    EXPECT_EQ(Cerca(campi, QStringLiteral("QtaEvasa"))->stato, 2);
    EXPECT_EQ(Cerca(campi, QStringLiteral("ScontoCli"))->predefinito, QStringLiteral("10+5"));
    EXPECT_EQ(Cerca(campi, QStringLiteral("DoveStampoDesLung"))->predefinito, QStringLiteral("S"));
    EXPECT_EQ(Cerca(campi, QStringLiteral("|-|GruppoVen|MastroVen|ContoVen"))->predefinito,
              ggUtil().FormattaValore(QVariant(QStringLiteral("0401000123")), QStringLiteral("Conto")));
    // a quote without an account proposes none
    EXPECT_TRUE(Cerca(CampiRegistratiRighe::DelPreventivo(PreventivoDiProva()),
                      QStringLiteral("|-|GruppoVen|MastroVen|ContoVen"))
                    ->predefinito.isEmpty());
}

// Every field has the name messages give it: the caption of its box (a custom description the caption the company
// gave it), never its column.
TEST(CampiRegistratiRighe, OgniCampoSiChiamaComeLaSuaCasella) {
    auto& g = shell::globali();
    const QString primaPers = g.gsDescPersDet1;
    g.gsDescPersDet1 = QStringLiteral("Colore tessuto");
    ContestoDettaglio c = PreventivoDiProva();
    c.osRegimeMargine = QStringLiteral("S");
    const QList<CampoRigaRegistrato> campi = CampiRegistratiRighe::DelPreventivo(c);
    g.gsDescPersDet1 = primaPers;
    for (const CampoRigaRegistrato& campo : campi)
        EXPECT_FALSE(campo.descrizione.toString().trimmed().isEmpty()) << campo.nome.toStdString();
    const std::pair<const char*, const char*> attesi[] = {
        {"Iva", "Codice Iva"},
        {"UM", "U.M."},
        {"CentroDiCosto", "Centro di Costo"},
        {"ValUnitario", "Prezzo Unitario"},
        {"NotaSopra", "Nota Sopra"},
        {"|-|GruppoVen|MastroVen|ContoVen", "Conto Ricavo"},
        {"DescPers1", "Colore tessuto"},
        {"DescPers2", "Descrizione Personalizzata 2"},
        {"Qta", "Quantità"},
    };
    for (const auto& [nome, didascalia] : attesi)
        EXPECT_EQ(Cerca(campi, QString::fromLatin1(nome))->descrizione.toString(), QString::fromUtf8(didascalia))
            << nome;
}

// The used goods only for a quote under the margin scheme, in any letter case.
TEST(CampiRegistratiRighe, IBeniUsatiSoloColRegimeDelMargine) {
    for (const char* regime : {"S", "s", "N", ""}) {
        SCOPED_TRACE(regime);
        ContestoDettaglio c = PreventivoDiProva();
        c.osRegimeMargine = QString::fromLatin1(regime);
        const bool margine = *regime == 'S' || *regime == 's';
        EXPECT_EQ(CampiRegistratiRighe::ConBeniUsati(c), margine);
        const CampoRigaRegistrato* bene = Cerca(CampiRegistratiRighe::DelPreventivo(c), QStringLiteral("BeneUsato"));
        EXPECT_EQ(bene != nullptr, margine);
        if (bene) {
            EXPECT_EQ(bene->indice, Campo::BeneUsato);
        }
    }
}

// The controller gets each field of the table with its values, on the control the window gives it.
TEST(CampiRegistratiRighe, IlControllerRiceveOgniCampoConISuoiValori) {
    GestPaginaRighe controller;
    const QList<CampoRigaRegistrato> campi = CampiRegistratiRighe::DelPreventivo(PreventivoDiProva());
    QList<int> chiesti;
    CampiRegistratiRighe::Registra(controller, campi, [&](const CampoRigaRegistrato& c) {
        chiesti << c.indice;
        return nullptr;
    });
    EXPECT_EQ(chiesti.size(), campi.size());
    for (const CampoRigaRegistrato& t : campi) {
        SCOPED_TRACE(t.nome.toStdString());
        const CampoRiga* c = controller.Campo(t.nome);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->vTitolo, t.titolo);
        EXPECT_EQ(c->vDescrizione, t.descrizione);
        EXPECT_EQ(c->iChiave, t.chiave);
        EXPECT_EQ(c->iTipo, t.tipo);
        EXPECT_EQ(c->iPadre, t.padre);
        EXPECT_EQ(c->osAzzCampo, t.predefinito);
        EXPECT_EQ(c->osMaschera, t.maschera);
        EXPECT_EQ(c->vFormato, t.formato);
        EXPECT_EQ(c->iNascosto, t.nascosto);
        EXPECT_EQ(c->oiObblig, t.obbligatorio.toBool());
    }
}

} // namespace
