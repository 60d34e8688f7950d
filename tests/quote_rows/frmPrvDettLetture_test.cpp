// What the rows window reads again after a save or a delete: at most the row written, never the rows the
// renumbering moved (the grid moves them itself), and the grid then shows exactly what a full reading of the
// working rows shows.
#include "Dialoghi.h"
#include "RigheParticolariDiProva.h"

namespace {

constexpr int kRighe = 40;

enum class Azione { NuovaInFondo, InserisciPrima, Cancella };

struct Caso {
    const char* nome;
    Azione azione;
    std::vector<int> righe; // the rows chosen (1-based)
    int massimoLette;       // rows the grid may read again
};

class LettureDelleRighe : public ProvaRigheParticolari {
protected:
    // The grid against a fresh reading of its own query: the same rows, every cell the same value and type.
    void ComeUnaLetturaNuova() {
        ModelloRighe nuovo;
        nuovo.Carica(Db(), Ctrl().SqlRighe());
        const ModelloRighe& griglia = *Ctrl().Modello();
        ASSERT_EQ(griglia.Righe(), nuovo.Righe());
        ASSERT_EQ(griglia.columnCount(), nuovo.columnCount());
        for (int r = 0; r < nuovo.Righe(); ++r)
            for (int c = 0; c < nuovo.columnCount(); ++c) {
                const QVariant a = griglia.Valore(griglia.RigaGriglia(r), c);
                const QVariant b = nuovo.Valore(r, c);
                ASSERT_TRUE(a == b && a.metaType() == b.metaType() && a.isNull() == b.isNull())
                    << "riga " << r + 1 << ", colonna " << nuovo.NomeColonna(c).toStdString() << ": "
                    << a.toString().toStdString() << " al posto di " << b.toString().toStdString();
            }
    }
    void NuovaRiga() {
        Scrivi(Campo::Articolo, QStringLiteral("MON-27"));
        Scrivi(Campo::Descrizione, QStringLiteral("Riga scritta"));
        Scrivi(Campo::Quantita, QStringLiteral("2"));
        Completa();
        ASSERT_EQ(Comando("Salva").toString(), QString());
        // the next new row the window starts is dropped
        pilota->Dialoghi().Rispondi(Msg::Si);
        Comando("Annulla");
    }
};

// Each case on a quote of 40 rows just written: only the row written is read again, the positions stay 1..n and
// the grid agrees with the table.
TEST_P(LettureDelleRighe, UnaScritturaRileggeAlPiuLaRigaScritta) {
    const Caso casi[] = {
        {"nuova dopo l'ultima", Azione::NuovaInFondo, {kRighe}, 1},
        {"inserita prima della decima", Azione::InserisciPrima, {10}, 1},
        {"inserita prima della prima", Azione::InserisciPrima, {1}, 1},
        {"cancellata l'ultima", Azione::Cancella, {kRighe}, 0},
        {"cancellata la quinta", Azione::Cancella, {5}, 0},
        {"cancellata la prima", Azione::Cancella, {1}, 0},
        {"cancellate la terza e la trentesima", Azione::Cancella, {3, 30}, 0},
    };
    ASSERT_NE(Apri(1), nullptr);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        std::vector<RigaDiLavoro> righe;
        for (int i = 1; i <= kRighe; ++i)
            righe.push_back({i, i, i % 2 ? "SCR-160" : "SED-ERG", double(i), 10});
        Prepara(righe);
        pilota->Dialoghi().Azzera();
        if (c.righe.size() == 1)
            Vai(c.righe.front());
        else
            Seleziona(c.righe);
        const long long prima = Ctrl().Modello()->RigheLette();
        int attese = kRighe;
        switch (c.azione) {
        case Azione::NuovaInFondo:
            Comando("Nuovo");
            NuovaRiga();
            ++attese;
            break;
        case Azione::InserisciPrima:
            Comando("Inserisci");
            NuovaRiga();
            ++attese;
            break;
        case Azione::Cancella:
            pilota->Dialoghi().Rispondi(Msg::Si);
            ASSERT_EQ(Comando("Cancella").toString(), QString());
            attese -= int(c.righe.size());
            break;
        }
        EXPECT_LE(Ctrl().Modello()->RigheLette() - prima, c.massimoLette);
        const QStringList posizioni = Posizioni();
        ASSERT_EQ(posizioni.size(), attese);
        for (int i = 0; i < attese; ++i)
            EXPECT_TRUE(posizioni.at(i).startsWith(QString::number(i + 1) + QLatin1Char(':')))
                << posizioni.at(i).toStdString();
        ComeUnaLetturaNuova();
        if (HasFailure())
            break;
    }
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(LettureDelleRighe);

} // namespace
