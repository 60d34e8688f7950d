// The edit mode of the grid list engine on a list of one table joined to another: what is written, what is not,
// and what a refusal of the window or of the database leaves behind.
#include "GestElenco.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTableView>
#include <QToolBar>
#include <QWidget>

#include "CampiSchema.h"
#include "DatabaseDiProva.h"
#include "DialoghiScriptati.h"
#include "ErroreEsecuzione.h"
#include "FinestraElencoModifica.h"
#include "InterfacceElenco.h"
#include "ModelloElenco.h"

namespace {

const char* const kSql = "SELECT Voci.Id, Voci.Nome, Gruppi.Descrizione, Voci.Importo FROM Voci INNER JOIN Gruppi "
                         "ON Gruppi.Gruppo = Voci.Gruppo";

// A list window whose checks the test decides.
class FinestraModifica : public QWidget, public FinestraElenco, public FinestraElencoModifica {
public:
    FinestraModifica() {
        barra = new QToolBar(this);
        for (const char* parola : {"Nuovo", "Salva", "Cancella", "Annulla"})
            barra->addAction(parola)->setObjectName(parola);
        griglia = new QTableView(this);
        resize(600, 300);
        elenco.ImpostaFinestraElenco(this);
        elenco.ImpostaBarraElenco(barra);
        elenco.ImpostaGrigliaElenco(griglia);
        elenco.ImpostaDatiElenco(&dati);
        elenco.NascondiColonnaChiave(0);
    }
    ~FinestraModifica() override { griglia->setModel(nullptr); }

    QVariant ovField(int c, const QString& p) override { return elenco.CampoColonna(c, p); }
    QString ovfrmBookmark() const override { return QString(); }
    void ovfrmBookmark(const QString&) override {}
    void DatRefresh() override {}
    void ChiudiFrm() override {}
    void MenuFrm() override {}
    int oiStaAtt() const override { return 0; }
    void oiStaAtt(int) override {}
    QString osSql() const override { return kSql; }
    void PersColonne() override {}
    QVariant ColToSourceField(int c) override { return ovField(c, "name"); }
    void ButtonComando(const QString& p) override { elenco.EseguiComandoElenco(p); }

    bool PrimaAggiornaColonna(int c, const QVariant&) override {
        ++controlliCella;
        return !colonneRifiutate.contains(c);
    }
    bool PrimaAggiornaRiga() override {
        ++controlliRiga;
        if (rigaRifiutata)
            return false;
        if (!idNuovo.isNull() && elenco.ValoreCella(0).isNull())
            elenco.ImpostaCella(0, idNuovo);
        return true;
    }
    void DopoCancellaRiga() override { ++cancellazioni; }

    QToolBar* barra;
    QTableView* griglia;
    ModelloElenco dati;
    GestElenco elenco;
    QSet<int> colonneRifiutate;
    bool rigaRifiutata = false;
    QVariant idNuovo;
    int controlliCella = 0, controlliRiga = 0, cancellazioni = 0;
};

class GestElencoModifica : public ProvaSuDatabase {
protected:
    void SetUp() override {
        ProvaSuDatabase::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dbProva->Esegui("CREATE TABLE Gruppi (Gruppo INTEGER NOT NULL PRIMARY KEY, Descrizione VARCHAR(40))");
        dbProva->Esegui("CREATE TABLE Voci (Id INTEGER NOT NULL PRIMARY KEY, Gruppo INTEGER, Nome VARCHAR(40), "
                        "Descrizione VARCHAR(40), Importo NUMERIC(19,4))");
        dbProva->Esegui("INSERT INTO Gruppi (Gruppo, Descrizione) VALUES (1, 'Primo gruppo')");
        for (int i = 1; i <= 3; ++i)
            dbProva->Esegui(QStringLiteral("INSERT INTO Voci (Id, Gruppo, Nome, Descrizione, Importo) VALUES "
                                           "(%1, 1, 'Voce %1', 'propria %1', %1)")
                                .arg(i));
        f = std::make_unique<FinestraModifica>();
        f->show();
        f->elenco.ImpostaDatabase(dbProva->db());
        f->elenco.ImpostaTabellaElenco("Voci");
        f->elenco.ApriElenco(kSql);
    }
    void TearDown() override {
        f.reset();
        ProvaSuDatabase::TearDown();
    }
    // The user types into a cell of the current row and leaves it.
    bool Scrivi(int riga, int colonna, const QString& testo) {
        f->griglia->setCurrentIndex(f->dati.index(riga, colonna));
        return f->dati.setData(f->dati.index(riga, colonna), testo);
    }
    QString Leggi(const QString& sql) {
        QSqlQuery q(dbProva->db());
        QStringList valori;
        if (q.exec(sql))
            while (q.next())
                valori << q.value(0).toString();
        return valori.join('|');
    }

    std::unique_ptr<FinestraModifica> f;
    DialoghiDiProva dialoghi;
};

TEST_P(GestElencoModifica, InSolaLetturaNessunaParolaDiModificaENessunaCella) {
    f->elenco.ModoElenco(0);
    for (const char* parola : {"Nuovo", "Salva", "Cancella", "Annulla"}) {
        EXPECT_EQ(f->elenco.EseguiComandoElenco(parola), -1) << parola;
        EXPECT_FALSE(f->barra->findChild<QAction*>(parola)->isEnabled()) << parola;
    }
    EXPECT_FALSE(f->dati.flags(f->dati.index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_FALSE(f->elenco.CampoColonna(1, "dataupdatable").toBool());
    f->elenco.ModoElenco(1);
    EXPECT_TRUE(f->dati.flags(f->dati.index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_TRUE(f->elenco.CampoColonna(1, "DataUpdatable").toBool());
    EXPECT_FALSE(f->elenco.CampoColonna(2, "dataupdatable").toBool()); // the joined table's column
    EXPECT_THROW(f->elenco.ImpostaTabellaElenco("Voci; DROP TABLE Voci"), ErroreEsecuzione);
}

// Only the changed cells of the list's own table are written: a value given to the joined table's column is
// shown, never written into the column of the same name of the list's table nor into the joined table.
TEST_P(GestElencoModifica, SiScrivonoSoloLeCelleCambiateDellaTabellaDellElenco) {
    f->elenco.ModoElenco(1);
    ASSERT_TRUE(Scrivi(1, 1, "Nome nuovo"));
    f->elenco.ImpostaCella(2, "Descrizione mostrata");
    ASSERT_TRUE(Scrivi(1, 3, "1.234,5"));
    EXPECT_EQ(f->dati.Valore(1, 2).toString(), "Descrizione mostrata");
    EXPECT_EQ(f->elenco.EseguiComandoElenco("Salva"), 0);
    EXPECT_EQ(Leggi("SELECT Nome FROM Voci ORDER BY Id"), "Voce 1|Nome nuovo|Voce 3");
    EXPECT_EQ(Leggi("SELECT Descrizione FROM Voci ORDER BY Id"), "propria 1|propria 2|propria 3");
    EXPECT_EQ(Leggi("SELECT Descrizione FROM Gruppi"), "Primo gruppo");
    EXPECT_EQ(Leggi("SELECT Importo FROM Voci WHERE Id = 2").toDouble(), 1234.5);
    EXPECT_EQ(f->elenco.RigaCorrente(), 1);
    EXPECT_FALSE(f->elenco.RigaInModifica());

    // a text in a number column is refused with a message and changes nothing
    dialoghi->Rispondi(1);
    EXPECT_FALSE(Scrivi(0, 3, "mille"));
    EXPECT_EQ(dialoghi->testi().last(), "Valore non numerico: mille");
    EXPECT_FALSE(f->elenco.RigaInModifica());
}

// A text longer than its column (40 characters in the schema's description) is refused before the database, by the
// caption of its grid column and its limit; the row stays pending and nothing is written. Within the limit it goes.
TEST_P(GestElencoModifica, UnTestoTroppoLungoERifiutatoColTitoloDellaColonna) {
    CampiSchema::Registra({CampoSchema{QStringLiteral("Voci"), QStringLiteral("Nome"), TipoColonna::Testo, 40}});
    f->elenco.ModoElenco(1);
    f->elenco.TitoloColonna(QStringLiteral("Nome"), QStringLiteral("Nome della voce"));
    ASSERT_TRUE(Scrivi(1, 1, QString(41, QLatin1Char('v'))));
    dialoghi->Rispondi(1);
    EXPECT_EQ(f->elenco.EseguiComandoElenco("Salva"), -1);
    EXPECT_EQ(dialoghi->testi().value(0),
              "Il campo Nome della voce accetta al massimo 40 caratteri: il testo inserito ne contiene 41");
    EXPECT_EQ(Leggi("SELECT Nome FROM Voci ORDER BY Id"), "Voce 1|Voce 2|Voce 3");
    EXPECT_TRUE(f->elenco.RigaInModifica());
    ASSERT_TRUE(Scrivi(1, 1, QString(40, QLatin1Char('v'))));
    EXPECT_EQ(f->elenco.EseguiComandoElenco("Salva"), 0);
    EXPECT_EQ(Leggi("SELECT Nome FROM Voci WHERE Id = 2"), QString(40, QLatin1Char('v')));
}

// A new row is written by one INSERT with the key the window gives it; a row the window refuses stays pending, and
// leaving it for another row keeps it current.
TEST_P(GestElencoModifica, UnaRigaRifiutataRestaInSospesoECorrente) {
    f->elenco.ModoElenco(1);
    f->idNuovo = 10;
    EXPECT_EQ(f->elenco.EseguiComandoElenco("Nuovo", 1), 0);
    EXPECT_EQ(f->dati.rowCount(), 4);
    EXPECT_EQ(f->elenco.ColonnaCorrente(), 1);
    ASSERT_TRUE(Scrivi(3, 1, "Voce nuova"));
    f->rigaRifiutata = true;
    EXPECT_EQ(f->elenco.EseguiComandoElenco("Salva"), -1);
    EXPECT_EQ(Leggi("SELECT COUNT(*) FROM Voci"), "3");
    // leaving the row: it stays the current one
    f->griglia->setCurrentIndex(f->dati.index(0, 1));
    QCoreApplication::processEvents();
    EXPECT_EQ(f->elenco.RigaCorrente(), 3);
    EXPECT_FALSE(f->elenco.PuoChiudereElenco());
    f->rigaRifiutata = false;
    f->griglia->setCurrentIndex(f->dati.index(0, 1));
    QCoreApplication::processEvents();
    EXPECT_EQ(Leggi("SELECT Nome FROM Voci WHERE Id = 10"), "Voce nuova");
    EXPECT_TRUE(f->elenco.PuoChiudereElenco());

    // a cell the window refuses keeps the value and is checked again when left unchanged
    f->colonneRifiutate = {1};
    const int prima = f->controlliCella;
    EXPECT_TRUE(Scrivi(0, 1, "Rifiutata"));
    EXPECT_TRUE(Scrivi(0, 1, "Rifiutata"));
    EXPECT_EQ(f->controlliCella, prima + 2);
    EXPECT_EQ(f->dati.Valore(0, 1).toString(), "Rifiutata");
    // neither a refresh nor a sort drops a row that cannot be written
    f->colonneRifiutate.clear();
    ASSERT_TRUE(Scrivi(0, 1, "In sospeso"));
    f->rigaRifiutata = true;
    EXPECT_EQ(f->elenco.EseguiComandoElenco("Aggiorna"), -1);
    QString sql = kSql;
    EXPECT_EQ(f->elenco.OrdinaPerColonna(1, sql), -1);
    EXPECT_EQ(f->dati.Valore(0, 1).toString(), "In sospeso");
    EXPECT_EQ(f->elenco.EseguiComandoElenco("Annulla"), 0);
    EXPECT_EQ(f->dati.Valore(0, 1).toString(), "Voce 1");
}

// "Cancella" asks first and deletes by the key; a new row is only dropped; a row that another user deleted
// meanwhile is told, and nothing else is touched.
TEST_P(GestElencoModifica, LaCancellazioneChiedeELaRigaSparitaSiDice) {
    f->elenco.ModoElenco(1);
    f->elenco.VaiARiga(1);
    dialoghi->Rispondi(Msg::No);
    EXPECT_EQ(f->elenco.EseguiComandoElenco("Cancella"), -1);
    dialoghi->Rispondi(Msg::Si);
    EXPECT_EQ(f->elenco.EseguiComandoElenco("Cancella"), 0);
    EXPECT_EQ(dialoghi->testi().last(), "Confermi la cancellazione della riga?");
    EXPECT_EQ(Leggi("SELECT Id FROM Voci ORDER BY Id"), "1|3");
    EXPECT_EQ(f->cancellazioni, 1);
    EXPECT_EQ(f->elenco.EseguiComandoElenco("Nuovo"), 0);
    EXPECT_EQ(f->elenco.EseguiComandoElenco("Cancella"), 0);
    EXPECT_EQ(f->dati.rowCount(), 2);

    dbProva->Esegui("DELETE FROM Voci WHERE Id = 3");
    ASSERT_TRUE(Scrivi(1, 1, "Sparita"));
    dialoghi->Rispondi(1);
    EXPECT_EQ(f->elenco.EseguiComandoElenco("Salva"), -1);
    EXPECT_TRUE(dialoghi->testi().last().contains("La riga non esiste più"));
    EXPECT_TRUE(f->elenco.RigaInModifica());
    EXPECT_EQ(Leggi("SELECT Nome FROM Voci"), "Voce 1");
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(GestElencoModifica);

} // namespace
