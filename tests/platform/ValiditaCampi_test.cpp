#include "MappaValidita.h"
#include "UtilFinestre.h"
#include "UtilGenerali.h"
#include "ValiditaCampi.h"

#include <QLineEdit>
#include <QVariant>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

enum class Campo { Numero, Data, Cliente, Banca };

// The map alone: fields marked, cleared, marked again, and a field never marked.
TEST(MappaValidita, SegnaTogliESvuota) {
    MappaValidita<Campo> m;
    EXPECT_TRUE(m.Valida());
    EXPECT_FALSE(m.InErrore(Campo::Cliente));

    m.SegnaErrore(Campo::Cliente);
    m.SegnaErrore(Campo::Data);
    m.SegnaErrore(Campo::Cliente); // twice is still once
    EXPECT_FALSE(m.Valida());
    EXPECT_TRUE(m.InErrore(Campo::Cliente));
    EXPECT_FALSE(m.InErrore(Campo::Banca));
    EXPECT_EQ(m.Errati(), (std::vector<Campo>{Campo::Data, Campo::Cliente}));

    m.TogliErrore(Campo::Cliente);
    m.TogliErrore(Campo::Numero); // a valid field cleared stays valid
    EXPECT_FALSE(m.InErrore(Campo::Cliente));
    EXPECT_TRUE(m.InErrore(Campo::Data));

    m.Imposta(Campo::Banca, true);
    m.Imposta(Campo::Data, false);
    EXPECT_EQ(m.Errati(), std::vector<Campo>{Campo::Banca});
    m.Svuota();
    EXPECT_TRUE(m.Valida());
}

// A window of three boxes named as a control array.
struct Finestra : QWidget {
    Finestra() {
        for (int i = 0; i < 3; ++i) {
            txt[i] = new QLineEdit(this);
            txt[i]->setObjectName(QStringLiteral("txt_%1").arg(10 * (i + 1)));
        }
    }
    QLineEdit* txt[3];
};

constexpr long kFuoco = 0xFFFF80;

// The colour only shows validity: a highlight painted over a field in error leaves it in error, and only
// painting it valid or clearing it makes it valid again.
TEST(ValiditaCampi, IlColoreMostraSoltanto) {
    Finestra f;
    QLineEdit* box = f.txt[1];
    EXPECT_FALSE(ValiditaCampi::InErrore(box));

    ValiditaCampi::SegnaErrore(box);
    EXPECT_TRUE(ValiditaCampi::InErrore(box));
    EXPECT_EQ(UtilGenerali::ColoreSfondo(box), ggUtil().ColoreErrore());

    ValiditaCampi::MostraColore(box, kFuoco);
    EXPECT_EQ(UtilGenerali::ColoreSfondo(box), kFuoco);
    EXPECT_TRUE(ValiditaCampi::InErrore(box));

    ValiditaCampi::TogliErrore(box, -1);
    EXPECT_FALSE(ValiditaCampi::InErrore(box));
    EXPECT_NE(UtilGenerali::ColoreSfondo(box), ggUtil().ColoreErrore());

    // the painting routine every window uses keeps the map in step with what it paints
    UtilGenerali::ImpostaColoreSfondo(box, ggUtil().ColoreErrore());
    EXPECT_TRUE(ValiditaCampi::InErrore(box));
    UtilGenerali::ImpostaColoreSfondo(box, kFuoco);
    EXPECT_FALSE(ValiditaCampi::InErrore(box));
}

// Each window keeps its own map; a field destroyed leaves it, and the first field in error is found whatever
// colour it shows.
TEST(ValiditaCampi, UnaMappaPerFinestra) {
    Finestra prima;
    Finestra seconda;
    QString nome;
    int indice = 0;
    EXPECT_EQ(ValiditaCampi::PrimoInErrore(&prima), nullptr);
    EXPECT_FALSE(ValiditaCampi::CercaCampoInErrore(&prima, nome, indice));

    ValiditaCampi::SegnaErrore(prima.txt[2]);
    ValiditaCampi::MostraColore(prima.txt[2], kFuoco);
    EXPECT_FALSE(ValiditaCampi::InErrore(seconda.txt[2]));
    EXPECT_EQ(ValiditaCampi::PrimoInErrore(&seconda), nullptr);
    ASSERT_TRUE(ValiditaCampi::CercaCampoInErrore(&prima, nome, indice));
    EXPECT_EQ(nome, QStringLiteral("txt"));
    EXPECT_EQ(indice, 30);
    EXPECT_FALSE(ggFinestre().CercaCampoErrato(&prima, ggUtil().ColoreErrore(), nome, indice)); // by colour: lost

    delete prima.txt[2];
    EXPECT_EQ(ValiditaCampi::PrimoInErrore(&prima), nullptr);
    auto* nuovo = new QLineEdit(&prima); // may take the freed address: it starts valid
    EXPECT_FALSE(ValiditaCampi::InErrore(nuovo));

    ValiditaCampi::SegnaErrore(prima.txt[0]);
    ValiditaCampi::SegnaErrore(prima.txt[1]);
    EXPECT_EQ(ValiditaCampi::PrimoInErrore(&prima), prima.txt[0]);
    ValiditaCampi::Svuota(&prima);
    EXPECT_EQ(ValiditaCampi::PrimoInErrore(&prima), nullptr);
    EXPECT_FALSE(ValiditaCampi::InErrore(nullptr));
}

// A control array's element is named by its index in any of the three notations; its "indice" property wins;
// a control of no array keeps its name with no index.
TEST(ValiditaCampi, NomeEIndiceDiUnElemento) {
    const struct {
        const char* nome;
        QVariant proprieta;
        const char* atteso;
        int indice;
    } casi[] = {
        {"txt_70", {}, "txt", 70},      {"txt(70)", {}, "txt", 70},   {"lab[3]", {}, "lab", 3},
        {"txtRiga", {}, "txtRiga", -1}, {"txt_70", 12, "txt_70", 12},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        QLineEdit campo;
        campo.setObjectName(QString::fromLatin1(c.nome));
        if (c.proprieta.isValid())
            campo.setProperty("indice", c.proprieta);
        QString nome;
        int indice = 0;
        ValiditaCampi::NomeEIndice(&campo, nome, indice);
        EXPECT_EQ(nome, QString::fromLatin1(c.atteso));
        EXPECT_EQ(indice, c.indice);
    }
}

} // namespace
