// RAEE companion rows on the working table, without a window, on both engines: the companion row entered
// through the window's own steps and linked, the article row's quantity carried to it, a changed RAEE article
// replacing it, the links cleared and the companions of deleted rows found; never an unrelated row.
#include "RigheRaee.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>
#include <memory>

#include "ControlliRighe.h"
#include "ErroreEsecuzione.h"
#include "ProvaProgramma.h"

namespace {

using quote_rows::RigaMostrataRaee;
using quote_rows::RigheRaee;

const QString kAvvisoMancante =
    QStringLiteral("Attenzione: record corrispondente per importo RAEE non aggiornato correttamente");

// The rows window as the companion rows see it: the row it shows, and each step they ask of it written down.
class FinestraRaeeDiProva : public quote_rows::FinestraRaee {
public:
    FinestraRaeeDiProva() {
        contesto.osListBase = QStringLiteral("01");
        contesto.osDataRif = QStringLiteral("20/05/2024");
        contesto.osMoneta = QStringLiteral("Euro");
        contesto.osCambio = QStringLiteral("1");
        contesto.osMonOper = QStringLiteral("*");
        contesto.oiNumDecMon = 2;
        contesto.oiNumDecMonGes = 2;
    }
    qint16 Anno() const override { return 2024; }
    qint32 NumRif() const override { return 1; }
    const ContestoDettaglio& Contesto() const override { return contesto; }
    RigaMostrataRaee RigaMostrata() const override { return riga; }
    void DigitaCampo(int campo, const QString& testo, bool svuotaPrima) override {
        if (campo == campoRifiutato)
            throw ErroreEsecuzione(NumeriErrore::ChiamataNonValida, QStringLiteral("campo rifiutato di prova"),
                                   QStringLiteral("DigitaCampo"));
        passi << QStringLiteral("%1=%2%3").arg(campo).arg(testo, svuotaPrima ? QStringLiteral(" (svuotato)") : "");
        if (campo == quote_rows::Campo::Articolo)
            articolo = testo;
    }
    void TogliScontiEProvvigioni() override { passi << QStringLiteral("senza sconti"); }
    quote_rows::RigaPrezzoRaee PrezzoDaCercare() const override {
        quote_rows::RigaPrezzoRaee r;
        r.annoMag = 2024;
        r.chiavi.articolo = articolo;
        r.chiavi.unitaMisura = QStringLiteral("PZ");
        r.chiavi.aliquotaIva = 22;
        return r;
    }
    void ScontoListinoTrovato(const QString& sconto, const QString& modo) override {
        passi << QStringLiteral("sconto di listino '%1' %2").arg(sconto, modo);
    }
    void RicalcolaImporti() override { passi << QStringLiteral("importi"); }
    void Comando(const QString& chiave) override {
        passi << chiave;
        if (alComando)
            alComando(chiave);
    }
    quote_rows::PaginaRigheRaee* RigheDelController() override { return pagina; }
    void SospendiContatore(bool sospeso) override {
        passi << (sospeso ? QStringLiteral("contatore sospeso") : QStringLiteral("contatore ripreso"));
    }
    void MostraRighe(qint32 posizione) override { passi << QStringLiteral("righe da %1").arg(posizione); }
    void ScollegaRigaMostrata() override {
        riga.rigLivCompagna = 0;
        passi << QStringLiteral("scollegata");
    }
    void SelezionaRiga(int riga) override { passi << QStringLiteral("selezionata %1").arg(riga); }
    void MostraMessaggi(const util::MessaggiServizio& m) override { messaggi += m; }

    ContestoDettaglio contesto;
    RigaMostrataRaee riga;
    util::MessaggiServizio messaggi;
    QString articolo;
    QStringList passi;
    std::function<void(const QString&)> alComando;
    quote_rows::PaginaRigheRaee* pagina = nullptr; // the rows controller; none once the window released it
    int campoRifiutato = -1;                       // the field whose entry fails
};

// The rows controller as the companion rows reach it: its stored rows as a query reads them, by position, the row
// it shows, the grid's selection and its parameters; a change it is asked for is written down in `passi`.
class RigheLette final : public quote_rows::PaginaRigheRaee {
public:
    RigheLette(const QSqlDatabase& db, const QString& sql, QStringList& passi) : m_passi(passi) {
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
        while (q.next()) {
            QVariantMap riga;
            for (int i = 0; i < q.record().count(); ++i)
                riga.insert(q.record().fieldName(i).toLower(), q.value(i));
            m_righe << riga;
        }
    }
    int Righe() const override { return static_cast<int>(m_righe.size()); }
    int RigaCorrente() const override { return corrente; }
    void Riposiziona(bool, long riga) override { m_passi << QStringLiteral("riposiziona %1").arg(riga); }
    QVariant ovLeggiPar(const QString& nome) const override { return parametri.value(nome); }
    void ovScriviPar(const QString& nome, const QVariant& valore) override {
        parametri.insert(nome, valore);
        m_passi << QStringLiteral("%1=%2").arg(nome, valore.toString());
    }
    QList<int> RigheSelezionate() const override { return scelte; }
    QVariant Valore(int riga, const QString& colonna) const override {
        return m_righe.value(riga).value(colonna.toLower());
    }

    int corrente = -1;
    QList<int> scelte;
    QVariantMap parametri;

private:
    QList<QVariantMap> m_righe;
    QStringList& m_passi;
};

class RigheRaeeModello : public ProvaProgramma {
protected:
    void SetUp() override {
        ProvaProgramma::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        const struct {
            const char *codice, *raee;
            double prezzo;
        } articoli[] = {{"PROVA-RAEE", "PROVA-ECO", 120.0},
                        {"PROVA-RAEE2", "PROVA-ECO2", 80.0},
                        {"PROVA-ECO", "", 2.5},
                        {"PROVA-ECO2", "", 4.0}};
        for (const auto& a : articoli) {
            Inserisci(QStringLiteral("Articoli"),
                      {{"Articolo", a.codice}, {"Descrizione", a.codice}, {"ArtUM", "PZ"}, {"ArtRAEE", a.raee}});
            Inserisci(QStringLiteral("ArtListini"), {{"Articolo", a.codice},
                                                     {"Listino", "01"},
                                                     {"Livello1", "~ç~"},
                                                     {"Livello2", "~ç~"},
                                                     {"DataInizio", QDate(2024, 1, 1)},
                                                     {"Prezzo", a.prezzo},
                                                     {"ScoSomSost", "S"},
                                                     {"Sconto", ""}});
        }
    }

    // A working row of quote 2024/`numero`.
    void Riga(int rigDet, int rigLiv, const char* articolo, double qta, double unitario, int rigLivRAEE, int numero = 1,
              const char* tipo = "A") {
        Inserisci(QStringLiteral("QuotixDettApp"), {{"Anno", 2024},
                                                    {"NumRif", numero},
                                                    {"RigDet", rigDet},
                                                    {"RigLiv", rigLiv},
                                                    {"TipoRiga", tipo},
                                                    {"Articolo", articolo},
                                                    {"Qta", qta},
                                                    {"ValUnitario", unitario},
                                                    {"ValTotale", qta * unitario},
                                                    {"ValEuro", qta * unitario},
                                                    {"RigLivRAEE", rigLivRAEE}});
    }
    // "RigLiv:Articolo:Qta:ValTotale:ValEuro:RigLivRAEE" of the rows of quote 2024/`numero`, by position.
    QStringList Righe(int numero = 1) {
        QSqlQuery q(dbProva->db());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT RigLiv, Articolo, Qta, ValTotale, ValEuro, RigLivRAEE FROM "
                                          "QuotixDettApp WHERE Anno = 2024 AND NumRif = %1 ORDER BY RigDet")
                               .arg(numero)))
            << q.lastError().text().toStdString();
        QStringList r;
        while (q.next()) {
            QStringList campi;
            for (int i = 0; i < q.record().count(); ++i)
                campi << QString::number(q.value(i).toDouble());
            campi[1] = q.value(1).toString();
            r << campi.join(QLatin1Char(':'));
        }
        return r;
    }

    // The stored rows of quote 2024/1 as the rows controller holds them.
    std::unique_ptr<RigheLette> RigheDelController() {
        return std::make_unique<RigheLette>(
            dbProva->db(),
            QStringLiteral("SELECT RigDet, RigLiv, Articolo, TipoRiga, RigLivRAEE FROM QuotixDettApp WHERE Anno = 2024 "
                           "AND NumRif = 1 ORDER BY RigDet"),
            finestra.passi);
    }

    FinestraRaeeDiProva finestra;
    RigheRaee raee{finestra};
};

// After a new article row's save the companion row goes through the window's own entry: its article typed and
// left, the quantity, no discounts, the base list's price typed into an emptied field, the amounts, the save
// with the record counter suspended; then the article row names it. The companion row itself, saved meanwhile,
// makes no companion of its own, even when its RAEE article is itself.
TEST_P(RigheRaeeModello, LaRigaRaeePassaPerLaFinestraEVieneCollegata) {
    for (const char* raeeDellaCompagna : {"", "PROVA-ECO"}) {
        SCOPED_TRACE(raeeDellaCompagna);
        dbProva->Esegui(QStringLiteral("DELETE FROM QuotixDettApp"));
        finestra.passi.clear();
        Riga(1, 4, "PROVA-RAEE", 5, 120, 0);
        raee.PrimaDelSalvataggio(false, 5);
        raee.RigaNuova(QStringLiteral("PROVA-ECO"), QStringLiteral("PROVA-RAEE"), 5, 4);
        ASSERT_TRUE(raee.DaCreare());
        EXPECT_EQ(raee.Qta(), 5);
        // the window's save of the companion row, through its hooks
        finestra.alComando = [&](const QString& chiave) {
            if (chiave != QLatin1String("Salva"))
                return;
            EXPECT_TRUE(raee.Creando());
            raee.PrimaDelSalvataggio(false, 5);
            raee.RigaNuova(QString::fromLatin1(raeeDellaCompagna), finestra.articolo, 5, 5);
            Riga(2, 5, "PROVA-ECO", 5, 2.5, 0);
            raee.DopoInserimento(5);
        };
        raee.CreaRiga();
        // the article row's save cleared its link first; so did the companion row's own save
        EXPECT_EQ(finestra.passi, (QStringList{"scollegata", "20=PROVA-ECO", "30=5", "senza sconti",
                                               "sconto di listino '' S", "60=2,50 (svuotato)", "importi",
                                               "contatore sospeso", "Salva", "scollegata", "contatore ripreso"}));
        EXPECT_FALSE(raee.DaCreare());
        EXPECT_FALSE(raee.Creando());
        EXPECT_EQ(Righe(), (QStringList{"4:PROVA-RAEE:5:600:600:5", "5:PROVA-ECO:5:12.5:12.5:0"}));
    }
}

// The link is written only when the companion row exists with the RAEE article, in this quote.
TEST_P(RigheRaeeModello, IlCollegamentoSoloVersoLaRigaRaeeGiusta) {
    Riga(1, 1, "PROVA-RAEE", 1, 120, 0);
    Riga(2, 2, "PROVA-ECO", 1, 2.5, 0);
    Riga(3, 3, "PROVA-ECO2", 1, 4, 0);
    Riga(1, 7, "PROVA-ECO", 1, 2.5, 0, 2);
    struct Caso {
        qint32 compagna;
        const char* articolo;
        bool collegata;
    } const casi[] = {
        {3, "PROVA-ECO", false}, {7, "PROVA-ECO", false}, {9, "PROVA-ECO", false}, {2, "PROVA-ECO", true}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.compagna);
        EXPECT_EQ(raee.Collega(1, c.compagna, QString::fromLatin1(c.articolo)), c.collegata);
        EXPECT_EQ(Righe().value(0).section(QLatin1Char(':'), 5), c.collegata ? "2" : "0");
    }
}

// The article row's quantity goes to its companion row: total = quantity x unit price rounded to the
// currency's decimals, with its Euro value; a companion row without a price takes only the quantity; a missing
// companion only gets a warning; a failed update is reported and stops the save.
TEST_P(RigheRaeeModello, LaQuantitaPassaAllaRigaRaee) {
    struct Caso {
        const char* nome;
        double unitarioCompagna;
        const char* articoloCompagna;
        bool guasto;
        bool riuscita;
        const char* compagnaDopo;
        const char* messaggio;
    } const casi[] = {
        {"con prezzo", 2.345, "PROVA-ECO", false, true, "2:PROVA-ECO:3:7.04:7.04:0", nullptr},
        {"senza prezzo", 0, "PROVA-ECO", false, true, "2:PROVA-ECO:3:0:0:0", nullptr},
        {"riga di un altro articolo", 2.5, "PROVA-ECO2", false, true, "2:PROVA-ECO2:1:2.5:2.5:0", "Attenzione"},
        {"aggiornamento non riuscito", 2.5, "PROVA-ECO", true, false, "2:PROVA-ECO:1:2.5:2.5:0", "non aggiornata"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        dbProva->Esegui(QStringLiteral("DELETE FROM QuotixDettApp"));
        finestra.messaggi.clear();
        Riga(1, 1, "PROVA-RAEE", 1, 120, 2);
        Riga(2, 2, c.articoloCompagna, 1, c.unitarioCompagna, 0);
        finestra.riga = {1, 1, 3, 2, QStringLiteral("PROVA-ECO")};
        if (c.guasto)
            IniettaGuasto(*dbProva, QStringLiteral("QuotixDettApp"), QStringLiteral("UPDATE"));
        EXPECT_EQ(raee.AggiornaCompagna(QStringLiteral("PROVA-ECO")), c.riuscita);
        EXPECT_EQ(Righe().value(1), QString::fromLatin1(c.compagnaDopo));
        if (c.messaggio) {
            ASSERT_EQ(finestra.messaggi.size(), 1);
            EXPECT_EQ(finestra.messaggi.first().tipo, util::MessaggioServizio::Tipo::Comunicazione);
            EXPECT_TRUE(finestra.messaggi.first().testo.contains(QString::fromLatin1(c.messaggio)));
        } else {
            EXPECT_TRUE(finestra.messaggi.isEmpty());
        }
        EXPECT_EQ(raee.PrendiRigheVariate(), c.riuscita);
        if (c.guasto)
            dbProva->Esegui(dbProva->motore() == Motore::SQLite
                                ? QStringLiteral("DROP TRIGGER guasto_QuotixDettApp_UPDATE")
                                : QStringLiteral("DROP TRIGGER guasto_QuotixDettApp_UPDATE ON QuotixDettApp"));
    }
}

// A stored row's RAEE article as its save finds it: changed, the old companion row goes and the link is
// cleared, and a new companion row follows when there is a new RAEE article; kept, its quantity is carried.
TEST_P(RigheRaeeModello, UnArticoloRaeeCambiatoSostituisceLaRigaRaee) {
    struct Caso {
        const char *prima, *dopo;
        QStringList righe;
        int passo;
        bool variate;
        QStringList passi;
    } const casi[] = {
        {"PROVA-ECO", "PROVA-ECO2", {"1:PROVA-RAEE:1:120:120:2"}, RigheRaee::DaIniziare, true, {"scollegata"}},
        {"PROVA-ECO", "", {"1:PROVA-RAEE:1:120:120:2"}, RigheRaee::Nessuno, true, {"scollegata"}},
        {"",
         "PROVA-ECO",
         {"1:PROVA-RAEE:1:120:120:2", "2:PROVA-ECO:1:2.5:2.5:0"},
         RigheRaee::DaIniziare,
         false,
         {"scollegata"}},
        {"PROVA-ECO", "PROVA-ECO", {"1:PROVA-RAEE:1:120:120:2", "2:PROVA-ECO:4:10:10:0"}, RigheRaee::Nessuno, true, {}},
        {"", "", {"1:PROVA-RAEE:1:120:120:2", "2:PROVA-ECO:1:2.5:2.5:0"}, RigheRaee::Nessuno, false, {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.prima) + " -> " + c.dopo);
        dbProva->Esegui(QStringLiteral("DELETE FROM QuotixDettApp"));
        Riga(1, 1, "PROVA-RAEE", 1, 120, 2);
        Riga(2, 2, "PROVA-ECO", 1, 2.5, 0);
        Riga(1, 2, "PROVA-ECO", 1, 2.5, 0, 2); // another quote's row with the same numbers
        finestra.passi.clear();
        finestra.riga = {1, 1, 4, 2, QString::fromLatin1(c.dopo)};
        raee.Azzera();
        EXPECT_TRUE(raee.RigaMemorizzata(QString::fromLatin1(c.dopo), QString::fromLatin1(c.prima)));
        EXPECT_EQ(Righe(), c.righe);
        EXPECT_EQ(Righe(2), QStringList{"2:PROVA-ECO:1:2.5:2.5:0"});
        EXPECT_EQ(raee.StatoPasso(), c.passo);
        EXPECT_EQ(raee.PrendiRigheVariate(), c.variate);
        EXPECT_FALSE(raee.PrendiRigheVariate());
        EXPECT_EQ(finestra.passi, c.passi);
    }
}

// The rows whose companion row is deleted lose their link, in this quote only.
TEST_P(RigheRaeeModello, LeRigheDellaRigaRaeeCancellataPerdonoIlCollegamento) {
    Riga(1, 1, "PROVA-RAEE", 1, 120, 2);
    Riga(2, 2, "PROVA-ECO", 1, 2.5, 0);
    Riga(3, 3, "PROVA-RAEE2", 1, 80, 4);
    Riga(4, 4, "PROVA-ECO2", 1, 4, 0);
    Riga(1, 1, "PROVA-RAEE", 1, 120, 2, 2);
    raee.Sgancia(0);
    raee.Sgancia(2);
    EXPECT_EQ(Righe(), (QStringList{"1:PROVA-RAEE:1:120:120:0", "2:PROVA-ECO:1:2.5:2.5:0", "3:PROVA-RAEE2:1:80:80:4",
                                    "4:PROVA-ECO2:1:4:4:0"}));
    EXPECT_EQ(Righe(2), QStringList{"1:PROVA-RAEE:1:120:120:2"});
}

// The companion of each article row being deleted: found by the link and by the RAEE article of its article;
// a link to a row of another article, a manual row or a row without a link bring nothing.
TEST_P(RigheRaeeModello, LeRigheRaeeDelleRigheDaCancellare) {
    Riga(1, 1, "PROVA-RAEE", 1, 120, 2);
    Riga(2, 2, "PROVA-ECO", 1, 2.5, 0);
    Riga(3, 3, "PROVA-RAEE2", 1, 80, 4);
    Riga(4, 4, "PROVA-ECO", 1, 2.5, 0);
    Riga(5, 5, "PROVA-RAEE", 1, 120, 2, 1, "M");
    Riga(6, 6, "PROVA-RAEE2", 1, 80, 0);
    const std::unique_ptr<RigheLette> modello = RigheDelController();
    struct Caso {
        QList<int> scelte, compagne;
    } const casi[] = {{{0}, {1}}, {{2}, {}}, {{4}, {}}, {{5}, {}}, {{0, 2, 4, 5}, {1}}, {{}, {}}};
    for (const Caso& c : casi) {
        QStringList scelte;
        for (int riga : c.scelte)
            scelte << QString::number(riga);
        SCOPED_TRACE(scelte.join(QLatin1Char(',')).toStdString());
        EXPECT_EQ(raee.Compagne(*modello, c.scelte), c.compagne);
    }
}

// A stored article row that gained a RAEE article gets its companion row right after it: a new row when it is the
// last row, else one inserted before the next row; once the companion row is saved the article row names it, the
// new row the window started next is dropped without its question, and the rows are shown from the article row.
TEST_P(RigheRaeeModello, LaRigaRaeeDiUnaRigaMemorizzataLaSegueECollegata) {
    struct Caso {
        const char* nome;
        bool ultima;
        QStringList inizio;
    } const casi[] = {
        {"ultima riga", true, {"Nuovo"}},
        {"riga in mezzo", false, {"riposiziona 2", "Inserisci"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        dbProva->Esegui(QStringLiteral("DELETE FROM QuotixDettApp"));
        Riga(1, 1, "PROVA-RAEE", 3, 120, 0);
        if (!c.ultima)
            Riga(2, 2, "PROVA-ECO2", 1, 4, 0);
        const std::unique_ptr<RigheLette> controller = RigheDelController();
        controller->corrente = 0;
        controller->parametri.insert(QStringLiteral("MsgAnn"), QStringLiteral("S"));
        finestra.pagina = controller.get();
        finestra.passi.clear();
        finestra.riga = {1, 1, 3, 0, QStringLiteral("PROVA-ECO")};
        raee.Azzera();
        // the save of the article row found its RAEE article changed from none
        ASSERT_TRUE(raee.RigaMemorizzata(QStringLiteral("PROVA-ECO"), QString()));
        finestra.passi.clear();
        raee.DopoComando();
        EXPECT_EQ(finestra.passi, c.inizio);
        EXPECT_EQ(raee.StatoPasso(), RigheRaee::InCorso);
        // the window's new row is the companion row; its save writes it under RigLiv 5
        finestra.passi.clear();
        finestra.alComando = [&](const QString& chiave) {
            if (chiave != QLatin1String("Salva"))
                return;
            Riga(c.ultima ? 2 : 3, 5, "PROVA-ECO", 3, 2.5, 0);
            raee.DopoInserimento(5);
        };
        raee.CreaRiga();
        EXPECT_EQ(raee.StatoPasso(), RigheRaee::Salvata);
        finestra.passi.clear();
        raee.DopoComando();
        EXPECT_EQ(finestra.passi, (QStringList{"MsgAnn=N", "Annulla", "MsgAnn=S", "contatore ripreso", "righe da 1"}));
        EXPECT_EQ(Righe().value(0), QStringLiteral("1:PROVA-RAEE:3:360:360:5"));
        EXPECT_EQ(raee.StatoPasso(), RigheRaee::Nessuno);
        EXPECT_FALSE(raee.DaCreare());
        EXPECT_TRUE(finestra.messaggi.isEmpty());
        finestra.alComando = nullptr;
    }
}

// A companion row is not made when its entry fails: the error is handed to the window, nothing is saved and no
// link is written. A refused article row gets none either, except while a file is read (its row is still to come);
// without the rows controller a stored row starts none.
TEST_P(RigheRaeeModello, UnaRigaRaeeNonFattaLoDiceONonSiAvvia) {
    Riga(1, 4, "PROVA-RAEE", 5, 120, 0);
    finestra.campoRifiutato = quote_rows::Campo::Quantita;
    raee.PrimaDelSalvataggio(false, 5);
    raee.RigaNuova(QStringLiteral("PROVA-ECO"), QStringLiteral("PROVA-RAEE"), 5, 4);
    finestra.passi.clear();
    raee.CreaRiga();
    EXPECT_EQ(finestra.passi, QStringList{"20=PROVA-ECO"});
    ASSERT_EQ(finestra.messaggi.size(), 1);
    EXPECT_EQ(finestra.messaggi.first().tipo, util::MessaggioServizio::Tipo::Comunicazione);
    EXPECT_TRUE(finestra.messaggi.first().testo.contains(QStringLiteral("campo rifiutato di prova")))
        << finestra.messaggi.first().testo.toStdString();
    EXPECT_EQ(Righe(), QStringList{"4:PROVA-RAEE:5:600:600:0"});

    for (const bool letturaFile : {false, true}) {
        SCOPED_TRACE(letturaFile ? "lettura da file" : "comando");
        raee.PrimaDelSalvataggio(false, 5);
        raee.RigaNuova(QStringLiteral("PROVA-ECO"), QStringLiteral("PROVA-RAEE"), 5, 4);
        raee.ComandoRifiutato(letturaFile);
        EXPECT_EQ(raee.DaCreare(), letturaFile);
    }

    finestra.passi.clear();
    finestra.riga = {1, 4, 5, 0, QStringLiteral("PROVA-ECO")};
    raee.Azzera();
    ASSERT_TRUE(raee.RigaMemorizzata(QStringLiteral("PROVA-ECO"), QString()));
    finestra.passi.clear();
    EXPECT_TRUE(raee.InserisciAlPostoDellaCompagna());
    EXPECT_TRUE(finestra.passi.isEmpty());
    EXPECT_EQ(raee.StatoPasso(), RigheRaee::DaIniziare);
}

// The rows being deleted bring their companion rows into the grid's selection, the rows chosen kept chosen; rows
// without a companion, or a window without its controller, add nothing.
TEST_P(RigheRaeeModello, LeRigheRaeeSiAggiungonoAllaSceltaDaCancellare) {
    Riga(1, 1, "PROVA-RAEE", 1, 120, 2);
    Riga(2, 2, "PROVA-ECO", 1, 2.5, 0);
    Riga(3, 3, "PROVA-RAEE2", 1, 80, 0);
    const std::unique_ptr<RigheLette> controller = RigheDelController();
    struct Caso {
        QList<int> scelte;
        bool aggiunte;
        QStringList passi;
    } const casi[] = {
        {{0}, true, {"selezionata 1", "selezionata 0"}},
        {{0, 2}, true, {"selezionata 1", "selezionata 0", "selezionata 2"}},
        {{2}, false, {}},
        {{}, false, {}},
    };
    finestra.pagina = controller.get();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.scelte.size());
        controller->scelte = c.scelte;
        finestra.passi.clear();
        EXPECT_EQ(raee.AggiungiCompagneAllaScelta(), c.aggiunte);
        EXPECT_EQ(finestra.passi, c.passi);
    }
    controller->scelte = {0};
    finestra.pagina = nullptr;
    finestra.passi.clear();
    EXPECT_FALSE(raee.AggiungiCompagneAllaScelta());
    EXPECT_TRUE(finestra.passi.isEmpty());
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(RigheRaeeModello);

} // namespace
