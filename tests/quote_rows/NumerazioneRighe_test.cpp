// The two numbers of a new row, without a window, on both engines: the row checked before it is numbered, its
// position after the last row or the rows from its place moved down, a permanent number never given out twice,
// and the numbers shown before given back when the insert fails.
#include "NumerazioneRighe.h"

#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include "ProvaProgramma.h"

namespace {

using quote_rows::NumerazioneRighe;

// The rows window as the numbering sees it: the two numbers it shows and the controller's check.
class FinestraNumerazioneDiProva : public quote_rows::FinestraNumerazione {
public:
    qint16 Anno() const override { return 2024; }
    qint32 NumRif() const override { return 1; }
    QString RigDetMostrato() const override { return rigDet; }
    QString RigLivMostrato() const override { return rigLiv; }
    void MostraNumeri(const QString& det, const QString& liv) override {
        rigDet = det;
        rigLiv = liv;
        mostrati << det + QLatin1Char(':') + liv;
    }
    QString ControllaRiga() override { return rifiuto; }
    int PosizioneInserimento() const override { return inserimento; }

    QString rigDet, rigLiv, rifiuto;
    int inserimento = 0;
    QStringList mostrati;
};

class NumeriDellaRiga : public ProvaProgramma {
protected:
    void Riga(int rigDet, int rigLiv, int rigLivRAEE = 0) {
        Inserisci(QStringLiteral("QuotixDettApp"), {{"Anno", 2024},
                                                    {"NumRif", 1},
                                                    {"RigDet", rigDet},
                                                    {"RigLiv", rigLiv},
                                                    {"TipoRiga", "A"},
                                                    {"RigLivRAEE", rigLivRAEE}});
    }
    QStringList Posizioni() {
        QSqlQuery q(dbProva->db());
        EXPECT_TRUE(q.exec(QStringLiteral(
            "SELECT RigDet, RigLiv FROM QuotixDettApp WHERE Anno = 2024 AND NumRif = 1 ORDER BY RigDet")))
            << q.lastError().text().toStdString();
        QStringList r;
        while (q.next())
            r << q.value(0).toString() + QLatin1Char(':') + q.value(1).toString();
        return r;
    }

    FinestraNumerazioneDiProva finestra;
    NumerazioneRighe numerazione{finestra};
};

// After the last row, or at its place with the rows from there moved down; the permanent number is the next
// one given out, whatever the position.
TEST_P(NumeriDellaRiga, LaNuovaRigaDopoLUltimaOAlSuoPosto) {
    Riga(1, 1);
    Riga(2, 2);
    Riga(3, 5);
    numerazione.RicordaNumeriInUso();
    EXPECT_EQ(numerazione.Numera(), QString());
    EXPECT_EQ(finestra.rigDet + QLatin1Char(':') + finestra.rigLiv, QStringLiteral("4:6"));
    finestra.inserimento = 2;
    EXPECT_EQ(numerazione.Numera(), QString());
    EXPECT_EQ(finestra.rigDet + QLatin1Char(':') + finestra.rigLiv, QStringLiteral("2:7"));
    EXPECT_EQ(Posizioni(), (QStringList{"1:1", "3:2", "4:5"}));
    EXPECT_EQ(numerazione.UltimoRigLiv(), 7);
}

// The check sees "1" in both numbers; a refused row keeps the numbers it showed and takes no number. A failed
// insert gives the numbers shown before back, a successful one keeps its own.
TEST_P(NumeriDellaRiga, UnaRigaRifiutataOUnInserimentoFallitoNonTengonoINumeri) {
    Riga(1, 1);
    finestra.rigDet = QStringLiteral("");
    finestra.rigLiv = QStringLiteral("");
    finestra.rifiuto = QStringLiteral("Articolo");
    EXPECT_EQ(numerazione.Numera(), QStringLiteral("Articolo"));
    EXPECT_EQ(finestra.mostrati, (QStringList{"1:1", ":"}));
    EXPECT_EQ(numerazione.UltimoRigLiv(), 0);
    finestra.rifiuto.clear();
    for (const bool riuscita : {false, true}) {
        SCOPED_TRACE(riuscita);
        finestra.rigDet = QStringLiteral("9");
        finestra.rigLiv = QStringLiteral("9");
        ASSERT_EQ(numerazione.Numera(), QString());
        numerazione.DopoInserimento(riuscita);
        EXPECT_EQ(finestra.rigDet + QLatin1Char(':') + finestra.rigLiv,
                  riuscita ? QStringLiteral("2:2") : QStringLiteral("9:9"));
        // once done, a later failure gives nothing back
        numerazione.DopoInserimento(false);
        EXPECT_EQ(finestra.rigDet, riuscita ? QStringLiteral("2") : QStringLiteral("9"));
    }
}

// The numbers in use: the rows', the RAEE links' and the level rows'; the mark never goes down.
TEST_P(NumeriDellaRiga, INumeriInUsoNonVengonoDatiDiNuovo) {
    struct Caso {
        const char* nome;
        int rigLiv, rigLivRAEE, rigLivLivello;
        long prima, atteso;
    } const casi[] = {
        {"righe", 4, 0, 0, 0, 4},
        {"collegamento RAEE", 4, 8, 0, 0, 8},
        {"righe di livello", 4, 0, 11, 0, 11},
        {"già più alto", 4, 8, 11, 20, 20},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        dbProva->Esegui(QStringLiteral("DELETE FROM QuotixDettApp"));
        dbProva->Esegui(QStringLiteral("DELETE FROM QuotixLivApp"));
        Riga(1, c.rigLiv, c.rigLivRAEE);
        if (c.rigLivLivello)
            Inserisci(
                QStringLiteral("QuotixLivApp"),
                {{"Anno", 2024}, {"NumRif", 1}, {"RigLiv", c.rigLivLivello}, {"Livello1", "S"}, {"Livello2", "~ç~"}});
        numerazione.ImpostaUltimoRigLiv(c.prima);
        numerazione.RicordaNumeriInUso();
        EXPECT_EQ(numerazione.UltimoRigLiv(), c.atteso);
    }
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(NumeriDellaRiga);

} // namespace
