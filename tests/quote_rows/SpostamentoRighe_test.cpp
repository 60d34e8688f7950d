// Moving and renumbering the positions of one quote's working rows, without a window, on both engines: the
// rows of the quote move, the rows of another quote stay, and a fault half-way leaves every position as it was.
#include "SpostamentoRighe.h"

#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include "ErroreEsecuzione.h"
#include "ProvaProgramma.h"

namespace {

using quote_rows::SpostamentoRighe;

const QString kTabella = QStringLiteral("QuotixDettApp");

class PosizioniRighe : public ProvaProgramma {
protected:
    // Working rows of quote 2024/`numero`: each (RigDet, RigLiv, CopiaTaglia).
    void Righe(int numero, const std::vector<std::tuple<int, int, int>>& righe) {
        for (const auto& [rigDet, rigLiv, copiaTaglia] : righe)
            Inserisci(kTabella, {{"Anno", 2024},
                                 {"NumRif", numero},
                                 {"RigDet", rigDet},
                                 {"RigLiv", rigLiv},
                                 {"TipoRiga", "A"},
                                 {"Articolo", QStringLiteral("ART-%1").arg(rigLiv)},
                                 {"CopiaTaglia", copiaTaglia}});
    }
    // "RigDet:RigLiv" of the rows of quote 2024/`numero`, in position order.
    QStringList Posizioni(int numero = 1) {
        QSqlQuery q(dbProva->db());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT RigDet, RigLiv FROM QuotixDettApp WHERE Anno = 2024 AND NumRif = %1 "
                                          "ORDER BY RigDet")
                               .arg(numero)))
            << q.lastError().text().toStdString();
        QStringList r;
        while (q.next())
            r << q.value(0).toString() + QLatin1Char(':') + q.value(1).toString();
        return r;
    }
    // Five rows of quote 1 at positions 1..5 (RigLiv = position), and two of quote 2 that must never move.
    void Cinque() {
        Righe(1, {{1, 1, 0}, {2, 2, 0}, {3, 3, 0}, {4, 4, 0}, {5, 5, 0}});
        Righe(2, {{1, 1, 0}, {2, 2, 0}});
    }
};

TEST_P(PosizioniRighe, SpostaLeRigheDallaPosizioneInPoi) {
    struct Caso {
        const char* nome;
        qint32 da, quanto;
        QStringList attese;
    } const casi[] = {
        {"un posto libero prima della terza", 3, 1, {"1:1", "2:2", "4:3", "5:4", "6:5"}},
        {"tre posti liberi prima della prima", 1, 3, {"4:1", "5:2", "6:3", "7:4", "8:5"}},
        {"nessuna riga da spostare oltre l'ultima", 6, 1, {"1:1", "2:2", "3:3", "4:4", "5:5"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        dbProva->Esegui(QStringLiteral("DELETE FROM QuotixDettApp"));
        Cinque();
        SpostamentoRighe(2024, 1).Sposta(QStringLiteral("RigDet"), kTabella, c.da, c.quanto, 0);
        EXPECT_EQ(Posizioni(), c.attese);
        EXPECT_EQ(Posizioni(2), (QStringList{"1:1", "2:2"}));
    }
}

// A gap closed: the rows after a deleted one come down by one.
TEST_P(PosizioniRighe, UnoSpostamentoIndietroChiudeIlBuco) {
    Righe(1, {{1, 1, 0}, {2, 2, 0}, {4, 4, 0}, {5, 5, 0}});
    SpostamentoRighe(2024, 1).Sposta(QStringLiteral("RigDet"), kTabella, 3, -1, 0);
    EXPECT_EQ(Posizioni(), (QStringList{"1:1", "2:2", "3:4", "4:5"}));
}

// Only the rows of the mark given are raised, by the offset asked when it is above every position, else by one
// past the last position; the offset used is the answer.
TEST_P(PosizioniRighe, LOffsetAlzaSoloLeRigheDellaMarca) {
    Righe(1, {{1, 1, 0}, {2, 2, 2}, {3, 3, 0}});
    const SpostamentoRighe spostamento(2024, 1);
    EXPECT_EQ(spostamento.PosizioneOltreLUltima(QStringLiteral("RigDet"), kTabella), 4);
    EXPECT_EQ(spostamento.Sposta(QStringLiteral("RigDet"), kTabella, 2, 0, 100, QVariant(0)), 100);
    EXPECT_EQ(Posizioni(), (QStringList{"1:1", "2:2", "103:3"}));
    EXPECT_EQ(spostamento.Sposta(QStringLiteral("RigDet"), kTabella, 1, 0, 5, QVariant(2)), 104);
    EXPECT_EQ(Posizioni(), (QStringList{"1:1", "103:3", "106:2"}));
    EXPECT_EQ(SpostamentoRighe(2024, 9).PosizioneOltreLUltima(QStringLiteral("RigDet"), kTabella), 1);
}

TEST_P(PosizioniRighe, RinumeraUnoDueTreNellOrdineDelleRighe) {
    Righe(1, {{7, 1, 0}, {30, 2, 0}, {31, 3, 0}, {1000, 4, 0}});
    Righe(2, {{5, 1, 0}, {9, 2, 0}});
    SpostamentoRighe(2024, 1).Rinumera(QStringLiteral("RigDet"), kTabella);
    EXPECT_EQ(Posizioni(), (QStringList{"1:1", "2:2", "3:3", "4:4"}));
    EXPECT_EQ(Posizioni(2), (QStringList{"5:1", "9:2"}));
    // a quote without rows has nothing to number
    EXPECT_NO_THROW(SpostamentoRighe(2024, 9).Rinumera(QStringLiteral("RigDet"), kTabella));
}

// A fault in the second statement of a shift or of a renumbering: the first one is rolled back with it.
TEST_P(PosizioniRighe, UnGuastoAMetaLasciaLePosizioniComErano) {
    struct Caso {
        const char* nome;
        const char* condizione;
        bool rinumera;
    } const casi[] = {
        {"le righe alzate che scendono", "NEW.RigDet < OLD.RigDet", false},
        {"i numeri negativi che tornano positivi", "NEW.RigDet > 0 AND OLD.RigDet < 0", true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        dbProva->Esegui(QStringLiteral("DELETE FROM QuotixDettApp"));
        Righe(1, {{1, 1, 0}, {2, 2, 0}, {5, 3, 0}});
        const QStringList prima = Posizioni();
        IniettaGuasto(*dbProva, kTabella, QStringLiteral("UPDATE"), QString::fromLatin1(c.condizione));
        const SpostamentoRighe spostamento(2024, 1);
        if (c.rinumera)
            EXPECT_THROW(spostamento.Rinumera(QStringLiteral("RigDet"), kTabella), ErroreEsecuzione);
        else
            EXPECT_THROW(spostamento.Sposta(QStringLiteral("RigDet"), kTabella, 2, 1, 0), ErroreEsecuzione);
        EXPECT_EQ(Posizioni(), prima);
        dbProva->Esegui(dbProva->motore() == Motore::SQLite
                            ? QStringLiteral("DROP TRIGGER guasto_QuotixDettApp_UPDATE")
                            : QStringLiteral("DROP TRIGGER guasto_QuotixDettApp_UPDATE ON QuotixDettApp"));
    }
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(PosizioniRighe);

} // namespace
