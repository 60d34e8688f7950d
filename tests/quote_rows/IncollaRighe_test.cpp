// Cut, copy and paste of a quote's rows without a window, on both engines: the refusals told as data, the
// question on the last row answered by the caller, the rows pasted in the working tables, and a paste that fails
// half-way told and undone. The service shows no dialog itself: every text reaches the window it was handed.
#include "IncollaRighe.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>
#include <memory>

#include "ProvaProgramma.h"
#include "UtilGenerali.h"

namespace {

using util::MessaggioServizio;

// The rows window of quote 2024/1 as the paste sees it: the row shown is position `mostrata` of the rows read
// from the working table; every step asked of it is written down.
class FinestraIncollaDiProva : public quote_rows::FinestraIncolla {
public:
    qint16 Anno() const override { return 2024; }
    qint32 NumRif() const override { return 1; }
    const ContestoDettaglio& Contesto() const override { return contesto; }
    bool ConRighe() override { return true; }
    bool ModificheNonSalvate() override { return nonSalvate; }
    QList<qint32> PosizioniScelte() const override { return scelte.isEmpty() ? QList<qint32>{mostrata} : scelte; }
    int NumeroRighe() const override {
        QSqlQuery q(QSqlDatabase::database(shell::globali().gsConnPrimaria));
        q.exec(QStringLiteral("SELECT COUNT(*) FROM QuotixDettApp WHERE Anno = 2024 AND NumRif = 1"));
        return q.next() ? q.value(0).toInt() : 0;
    }
    int RigaCorrente() const override { return mostrata - 1; }
    qint32 PosizioneMostrata() const override { return mostrata; }
    long UltimoRigLiv() const override { return ultimoRigLiv; }
    void ImpostaUltimoRigLiv(long valore) override { ultimoRigLiv = valore; }
    QString CampoRigLiv() const override { return QStringLiteral("RigLiv"); }
    void AbilitaIncolla(bool abilitato) override { incolla = abilitato; }
    void SvuotaSceltaGriglia() override { scelte.clear(); }
    void SospendiContatore(bool sospeso) override { contatoreSospeso = sospeso; }
    void RigheScritteFuoriController() override { scritteFuori = true; }
    int LineaVisibile() const override { return 0; }
    void MostraInAlto(int) override {}
    void Riposiziona(long riga) override { mostrata = qint32(riga); }
    void RileggiRighe() override { ++riletture; }
    void Clessidra(bool acceso) override { clessidra = acceso; }
    void MostraMessaggi(const util::MessaggiServizio& m) override { messaggi += m; }
    int Chiedi(const util::DomandaServizio& d) override {
        domande << d;
        return risposta;
    }

    ContestoDettaglio contesto;
    bool nonSalvate = false;
    QList<qint32> scelte;
    qint32 mostrata = 1;
    long ultimoRigLiv = 5;
    bool incolla = false, contatoreSospeso = false, scritteFuori = false, clessidra = false;
    int riletture = 0;
    int risposta = 1;
    util::MessaggiServizio messaggi;
    QList<util::DomandaServizio> domande;
};

class IncollaSenzaFinestra : public ProvaProgramma {
protected:
    void SetUp() override {
        ProvaProgramma::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        // five rows, RigDet = RigLiv; row 2 has two level rows
        CinqueRighe();
        for (const char* taglia : {"M", "L"})
            Inserisci(QStringLiteral("QuotixLivApp"),
                      {{"Anno", 2024}, {"NumRif", 1}, {"RigLiv", 2}, {"Livello1", taglia}, {"Livello2", "~ç~"}});
    }
    // Rows 1 to 5 of quote 2024/1, RigDet = RigLiv, articles ART-1 to ART-5.
    void CinqueRighe() {
        for (int r = 1; r <= 5; ++r)
            Inserisci(QStringLiteral("QuotixDettApp"), {{"Anno", 2024},
                                                        {"NumRif", 1},
                                                        {"RigDet", r},
                                                        {"RigLiv", r},
                                                        {"Articolo", QStringLiteral("ART-%1").arg(r)},
                                                        {"TipoRiga", "A"},
                                                        {"Qta", 1.0}});
    }
    QStringList Leggi(const QString& sql) {
        QSqlQuery q(dbProva->db());
        QStringList r;
        EXPECT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
        while (q.next()) {
            QStringList campi;
            for (int i = 0; i < q.record().count(); ++i)
                campi << q.value(i).toString();
            r << campi.join(QLatin1Char(':'));
        }
        return r;
    }
    // "RigDet:RigLiv:Articolo" in position order.
    QStringList Posizioni() {
        return Leggi(QStringLiteral(
            "SELECT RigDet, RigLiv, Articolo FROM QuotixDettApp WHERE Anno = 2024 AND NumRif = 1 ORDER BY RigDet"));
    }
    QStringList RigheLivello() {
        return Leggi(QStringLiteral(
            "SELECT RigLiv, Livello1 FROM QuotixLivApp WHERE Anno = 2024 AND NumRif = 1 ORDER BY RigLiv, Livello1"));
    }
    QStringList Marcate() {
        return Leggi(QStringLiteral("SELECT RigDet FROM QuotixDettApp WHERE Anno = 2024 AND NumRif = 1 AND "
                                    "CopiaTaglia <> 0 ORDER BY RigDet"));
    }
    void Esegui(const QString& sql) {
        QSqlQuery q(dbProva->db());
        ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
    }
    // A trigger that refuses every new row of the working table.
    void GuastaInserimento() {
        if (GetParam() == Motore::SQLite) {
            Esegui(QStringLiteral("CREATE TRIGGER guasto BEFORE INSERT ON QuotixDettApp BEGIN SELECT RAISE(ABORT, "
                                  "'guasto di prova'); END"));
        } else {
            Esegui(QStringLiteral("CREATE OR REPLACE FUNCTION guasto() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                                  "RAISE EXCEPTION 'guasto di prova'; END $$"));
            Esegui(QStringLiteral("CREATE TRIGGER guasto BEFORE INSERT ON QuotixDettApp FOR EACH ROW EXECUTE "
                                  "FUNCTION guasto()"));
        }
    }

    const QStringList prima{"1:1:ART-1", "2:2:ART-2", "3:3:ART-3", "4:4:ART-4", "5:5:ART-5"};
    FinestraIncollaDiProva finestra;
    quote_rows::IncollaRighe incolla{finestra};

private:
};

// A printed quote refuses copy, cut and paste before unsaved changes do; each refusal is one message in the
// program's message dialog, and nothing is marked, moved or asked.
TEST_P(IncollaSenzaFinestra, IRifiutiTornanoComeMessaggi) {
    struct Caso {
        const char* nome;
        const char* stato;
        bool nonSalvate;
        int comando; // 1 copy, 2 cut, 3 paste
        const char* messaggio;
    } const casi[] = {
        {"copia, stampato", "S", false, 1, "Preventivo stampato: Impossibile copiare/spostare"},
        {"taglia, stampato e non salvato", "S", true, 2, "Preventivo stampato: Impossibile copiare/spostare"},
        {"incolla, stampato", "S", false, 3, "Preventivo stampato: Impossibile copiare/spostare"},
        {"copia, non salvato", "", true, 1, "Salvare i dati prima di incollare/tagliare"},
        {"taglia, non salvato", "", true, 2, "Salvare i dati prima di incollare/tagliare"},
        {"incolla, non salvato", "", true, 3, "Salvare i dati prima di incollare"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        // a paste needs rows waiting for it: row 2 copied beforehand
        finestra.contesto.osStato.clear();
        finestra.nonSalvate = false;
        finestra.mostrata = 2;
        incolla.CopiaTaglia(1);
        ASSERT_EQ(Marcate(), QStringList{"2"});
        finestra.messaggi.clear();
        finestra.mostrata = 4;
        finestra.contesto.osStato = QString::fromLatin1(k.stato);
        finestra.nonSalvate = k.nonSalvate;
        if (k.comando == 3)
            incolla.Incolla();
        else
            incolla.CopiaTaglia(k.comando);
        ASSERT_EQ(finestra.messaggi.size(), 1);
        EXPECT_EQ(finestra.messaggi.first().tipo, MessaggioServizio::Tipo::Comunicazione);
        EXPECT_EQ(finestra.messaggi.first().testo, QString::fromLatin1(k.messaggio));
        EXPECT_EQ(Marcate(), QStringList{"2"}) << "the earlier copy stands";
        EXPECT_EQ(incolla.Marca(), 1);
        EXPECT_EQ(Posizioni(), prima);
        EXPECT_TRUE(finestra.domande.isEmpty());
        EXPECT_FALSE(finestra.clessidra);
    }
}

// Copy row 2 and paste it on row 4: the copy stands before row 4 with the next RigLiv and the source's level
// rows; the marks end, the grid goes to the copy, and the user is told nothing.
TEST_P(IncollaSenzaFinestra, UnaCopiaIncollataSullaRiga4) {
    finestra.mostrata = 2;
    incolla.CopiaTaglia(1);
    EXPECT_EQ(Marcate(), QStringList{"2"});
    EXPECT_TRUE(finestra.incolla);
    finestra.mostrata = 4;
    incolla.Incolla();
    EXPECT_EQ(Posizioni(), (QStringList{"1:1:ART-1", "2:2:ART-2", "3:3:ART-3", "4:6:ART-2", "5:4:ART-4", "6:5:ART-5"}));
    EXPECT_EQ(RigheLivello(), (QStringList{"2:L", "2:M", "6:L", "6:M"}));
    EXPECT_TRUE(Marcate().isEmpty());
    EXPECT_EQ(incolla.Marca(), 0);
    EXPECT_FALSE(finestra.incolla);
    EXPECT_EQ(finestra.ultimoRigLiv, 6);
    EXPECT_EQ(finestra.mostrata, 4);
    EXPECT_TRUE(finestra.scritteFuori);
    EXPECT_FALSE(finestra.contatoreSospeso);
    EXPECT_FALSE(finestra.clessidra);
    EXPECT_TRUE(finestra.domande.isEmpty());
    EXPECT_TRUE(finestra.messaggi.isEmpty());
}

// On the last row the caller is asked where the rows go: "Sotto" after it, "Sopra" (or no answer) before it.
TEST_P(IncollaSenzaFinestra, SullUltimaRigaSiChiedeAlChiamante) {
    struct Caso {
        int risposta;
        QStringList atteso;
    } const casi[] = {
        {2, {"1:2:ART-2", "2:3:ART-3", "3:4:ART-4", "4:5:ART-5", "5:1:ART-1"}},
        {1, {"1:2:ART-2", "2:3:ART-3", "3:4:ART-4", "4:1:ART-1", "5:5:ART-5"}},
        {0, {"1:2:ART-2", "2:3:ART-3", "3:4:ART-4", "4:1:ART-1", "5:5:ART-5"}},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.risposta);
        // row 1 back on top before each cut
        Esegui(QStringLiteral("DELETE FROM QuotixDettApp"));
        CinqueRighe();
        finestra.domande.clear();
        finestra.mostrata = 1;
        incolla.CopiaTaglia(2);
        finestra.mostrata = 5;
        finestra.risposta = k.risposta;
        incolla.Incolla();
        ASSERT_EQ(finestra.domande.size(), 1);
        const util::DomandaServizio& d = finestra.domande.first();
        EXPECT_EQ(d.testo, QStringLiteral("Ultima riga dei movimenti\r\nVuoi incollare sopra o sotto questa riga"));
        EXPECT_EQ(d.pulsanti, (QStringList{"Sopra", "Sotto"}));
        EXPECT_EQ(d.titolo, QStringLiteral("Incollare sopra o sotto"));
        EXPECT_EQ(Posizioni(), k.atteso);
        EXPECT_TRUE(finestra.messaggi.isEmpty());
    }
}

// A copy the database refuses half-way: the fault comes back as the system message box's text, the rows and
// their level rows stand as before, the marks are gone and no RigLiv is used up.
TEST_P(IncollaSenzaFinestra, UnGuastoAMetaTornaComeMessaggioELeRigheRestano) {
    finestra.scelte = {1, 2};
    incolla.CopiaTaglia(1);
    ASSERT_EQ(Marcate(), (QStringList{"1", "2"}));
    GuastaInserimento();
    finestra.mostrata = 4;
    incolla.Incolla();
    ASSERT_EQ(finestra.messaggi.size(), 1);
    EXPECT_EQ(finestra.messaggi.first().tipo, MessaggioServizio::Tipo::Errore);
    EXPECT_TRUE(finestra.messaggi.first().testo.contains(QStringLiteral("guasto di prova")))
        << finestra.messaggi.first().testo.toStdString();
    EXPECT_EQ(Posizioni(), prima);
    EXPECT_EQ(RigheLivello(), (QStringList{"2:L", "2:M"}));
    EXPECT_TRUE(Marcate().isEmpty());
    EXPECT_EQ(incolla.Marca(), 0);
    EXPECT_EQ(finestra.ultimoRigLiv, 5);
    EXPECT_FALSE(finestra.clessidra);
    EXPECT_FALSE(finestra.contatoreSospeso);
}

// A chosen row gone from the table cannot be marked: after the retries the conflict comes back as the program's
// error box, no row stays marked and the paste stays disabled.
TEST_P(IncollaSenzaFinestra, UnConflittoDiMarcaturaTornaComeRiquadroDiErrore) {
    Esegui(QStringLiteral("DELETE FROM QuotixDettApp WHERE RigDet = 3"));
    finestra.scelte = {2, 3};
    incolla.CopiaTaglia(2);
    ASSERT_EQ(finestra.messaggi.size(), 1);
    EXPECT_EQ(finestra.messaggi.first().tipo, MessaggioServizio::Tipo::RiquadroErrore);
    EXPECT_EQ(ggUtil().NumeroErroreSuite(finestra.messaggi.first().numero), 3197);
    EXPECT_TRUE(Marcate().isEmpty());
    EXPECT_EQ(incolla.Marca(), 0);
    EXPECT_FALSE(finestra.incolla);
    EXPECT_FALSE(finestra.clessidra);
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(IncollaSenzaFinestra);

} // namespace
