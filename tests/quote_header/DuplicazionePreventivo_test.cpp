// The second phase of a quote's duplication without a window: quote 2024/1 of the demo company copied as 2024/7,
// committed whole or not at all, inside the window's transaction or alone.
#include "DuplicazionePreventivo.h"

#include <QSqlQuery>

#include "BloccoDocumenti.h"
#include "MessaggiDiProva.h"
#include "DittaDemoServizi.h"
#include "Transazioni.h"

namespace {

using quote_header::ChiavePreventivo;
using quote_header::DuplicazionePreventivo;

// The page as the window hands it over: whether the header is written in the window's transaction, and how many
// times the copy handed that transaction back.
class PaginaFinta : public quote_header::PaginaDuplicazione {
public:
    bool TransazioneDellaFinestra() const override { return transazione; }
    void TransazioneChiusa() override { ++chiusure; }
    bool transazione = false;
    int chiusure = 0;
};

const ChiavePreventivo kOrigine{2024, 1};
const ChiavePreventivo kCopia{2024, 7};

// Quote 2024/1 (three rows and three expense rows in the demo) gets a partly fulfilled row that came from an
// order and a level row; its working copy is being edited on another workstation.
class CopiaDuplicazione : public ProvaDittaDemoServizi {
protected:
    void SetUp() override {
        ProvaDittaDemoServizi::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dbProva->Esegui("UPDATE QuotixDett SET QtaEvasa = 5, StatoRiga = 'P', FattDocumentoProv = 'ORD', "
                        "TipoProv = 'O', AnnoRifProv = 2024, NumRifProv = 9, RigaRifProv = 2 "
                        "WHERE Anno = 2024 AND NumRif = 1 AND RigDet = 2");
        Inserisci("QuotixLiv", {{"Anno", 2024},
                                {"NumRif", 1},
                                {"RigLiv", 2},
                                {"Livello1", "M"},
                                {"Livello2", "NERO"},
                                {"Qta", 6.0},
                                {"QtaEvasa", 3.0},
                                {"StatoRiga", "P"}});
        Inserisci("QuotixDettApp", {{"Anno", 2024},
                                    {"NumRif", 1},
                                    {"RigDet", 1},
                                    {"RigLiv", 0},
                                    {"Articolo", "SCR-160"},
                                    {"TipoRiga", "A"},
                                    {"Descrizione", "In modifica da Bianchi"},
                                    {"Qta", 7.0}});
    }
    void TearDown() override {
        shell::SbloccaDocumento(nullptr, true);
        ProvaDittaDemoServizi::TearDown();
    }

    QSqlDatabase Programma() const {
        const auto& g = shell::globali();
        return g.ggGestConn->DatabaseConnessione(g.gsConnPrimaria);
    }
    // As the window's second phase does: its transaction begun and the copied header written in it.
    void TestataScrittaDallaFinestra() {
        shell::IniziaTrans(0, true, nullptr, true, QString());
        QSqlQuery q(Programma());
        ASSERT_TRUE(q.exec("INSERT INTO QuotixTest (Anno, NumRif, Descrizione) VALUES (2024, 7, 'Copia')"));
        pagina.transazione = true;
    }
    bool Copia() {
        DuplicazionePreventivo duplicazione(pagina, kOrigine, kCopia);
        return duplicazione.Copia(messaggi);
    }
    int Conta(const QString& sql) const {
        QSqlQuery q(dbProva->db());
        return q.exec(sql) && q.next() ? q.value(0).toInt() : -1;
    }
    int ContaCopia(const char* tabella) const {
        return Conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Anno = 2024 AND NumRif = 7")
                         .arg(QString::fromLatin1(tabella)));
    }
    QString StatoBlocco() const {
        QSqlQuery q(dbProva->db());
        return q.exec("SELECT Stato FROM LockGest WHERE Tipo = 'P' AND Anno = 2024 AND NumReg = 7") && q.next()
                   ? q.value(0).toString()
                   : QString();
    }
    void SorgenteIntatta() const {
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM QuotixDett WHERE Anno = 2024 AND NumRif = 1"), 3);
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM QuotixLiv WHERE Anno = 2024 AND NumRif = 1"), 1);
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM QuotixSpese WHERE Anno = 2024 AND NumRif = 1"), 3);
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM QuotixDett WHERE Anno = 2024 AND NumRif = 1 AND QtaEvasa = 5"), 1);
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM QuotixDettApp WHERE Anno = 2024 AND NumRif = 1 "
                        "AND Descrizione = 'In modifica da Bianchi'"),
                  1);
    }

    PaginaFinta pagina;
    util::MessaggiServizio messaggi;
    MessaggiDiProva dialoghi;
};

// Alone or in the window's transaction: rows, level rows and expenses under the new key, nothing processed and no
// origin; the working rows an earlier failure left under the new key are replaced; the new quote stays locked.
TEST_P(CopiaDuplicazione, LaCopiaPortaRigheLivelliESpeseSenzaStatoNeProvenienza) {
    for (const bool nellaFinestra : {false, true}) {
        SCOPED_TRACE(nellaFinestra ? "nella transazione della finestra" : "da sola");
        Inserisci("QuotixDettApp",
                  {{"Anno", 2024}, {"NumRif", 7}, {"RigDet", 9}, {"Articolo", "CAR-A4"}, {"TipoRiga", "A"}});
        if (nellaFinestra)
            TestataScrittaDallaFinestra();
        ASSERT_TRUE(Copia());
        EXPECT_TRUE(messaggi.isEmpty());
        EXPECT_TRUE(dialoghi.testi().isEmpty()) << dialoghi.testi().join('|').toStdString();
        EXPECT_EQ(pagina.chiusure, nellaFinestra ? 1 : 0);
        EXPECT_EQ(ContaCopia("QuotixTest"), nellaFinestra ? 1 : 0); // committed with the copy
        for (const char* tabella : {"QuotixDett", "QuotixDettApp"}) {
            SCOPED_TRACE(tabella);
            EXPECT_EQ(ContaCopia(tabella), 3);
            EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Anno = 2024 AND NumRif = 7 AND "
                                           "(QtaEvasa <> 0 OR StatoRiga <> '' OR FattDocumentoProv <> '' OR "
                                           "TipoProv <> '' OR AnnoRifProv IS NOT NULL OR NumRifProv IS NOT NULL "
                                           "OR RigaRifProv IS NOT NULL)")
                                .arg(QString::fromLatin1(tabella))),
                      0);
        }
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM QuotixDettApp WHERE Anno = 2024 AND NumRif = 7 AND RigDet = 9"), 0);
        for (const char* tabella : {"QuotixLiv", "QuotixLivApp"}) {
            SCOPED_TRACE(tabella);
            EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Anno = 2024 AND NumRif = 7 AND "
                                           "Livello2 = 'NERO' AND Qta = 6 AND QtaEvasa = 0 AND "
                                           "COALESCE(StatoRiga, '') = ''")
                                .arg(QString::fromLatin1(tabella))),
                      1);
        }
        EXPECT_EQ(ContaCopia("QuotixSpese"), 3);
        EXPECT_EQ(StatoBlocco(), QStringLiteral("P"));
        SorgenteIntatta();
        if (HasFailure())
            return;
        // the next case starts again from the source quote alone
        shell::SbloccaDocumento(nullptr, true);
        for (const char* tabella :
             {"QuotixTest", "QuotixDett", "QuotixLiv", "QuotixDettApp", "QuotixLivApp", "QuotixSpese"})
            dbProva->Esegui(QStringLiteral("DELETE FROM %1 WHERE Anno = 2024 AND NumRif = 7").arg(tabella));
        pagina = PaginaFinta();
    }
}

// A failure half-way, inside the window's transaction: the lock refused, or the copy of rows, level rows or
// expenses refused by the database. Nothing of the copy stays, the copied header included, the lock is released,
// the transaction is handed back and the program's connection keeps working; why comes back as messages, and only
// the lock service shows its own refusal.
TEST_P(CopiaDuplicazione, UnGuastoAMetaNonLasciaMezzeCopie) {
    struct Caso {
        const char* nome;
        const char* tabella;   // refuses its inserts; nullptr: the new number is locked by another user
        const char* messaggio; // in the messages handed back; nullptr: none
        const char* blocco;    // the new quote's lock state afterwards; empty: no lock row
    };
    const Caso casi[] = {
        {"blocco", nullptr, nullptr, "U"},
        {"righe", "QuotixDettApp", "guasto iniettato", ""},
        {"livelli", "QuotixLivApp", "guasto iniettato", ""},
        {"spese", "QuotixSpese", "Errore nella copia delle spese", ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        if (c.tabella)
            IniettaGuasto(*dbProva, QString::fromLatin1(c.tabella), QStringLiteral("INSERT"),
                          QStringLiteral("NEW.NumRif = 7"));
        else
            Inserisci("LockGest", {{"Tipo", "P"},
                                   {"Anno", 2024},
                                   {"NumReg", 7},
                                   {"Utente", "bianchi"},
                                   {"Stato", "U"},
                                   {"Gestione", "P"}});
        TestataScrittaDallaFinestra();
        EXPECT_FALSE(Copia());
        EXPECT_EQ(pagina.chiusure, 1);
        QStringList testi;
        for (const util::MessaggioServizio& m : messaggi)
            testi << m.testo;
        if (c.messaggio) {
            EXPECT_TRUE(testi.join('|').contains(QString::fromUtf8(c.messaggio), Qt::CaseInsensitive))
                << testi.join('|').toStdString();
            EXPECT_TRUE(dialoghi.testi().isEmpty()) << dialoghi.testi().join('|').toStdString();
        } else {
            EXPECT_TRUE(messaggi.isEmpty()) << testi.join('|').toStdString();
            EXPECT_TRUE(dialoghi.testi().join('|').contains(QStringLiteral("in uso"), Qt::CaseInsensitive))
                << dialoghi.testi().join('|').toStdString();
        }
        if (QString::fromLatin1(c.nome) == QLatin1String("spese")) {
            ASSERT_FALSE(messaggi.isEmpty());
            EXPECT_EQ(messaggi.last().tipo, util::MessaggioServizio::Tipo::Comunicazione);
        }
        for (const char* tabella :
             {"QuotixTest", "QuotixDett", "QuotixLiv", "QuotixDettApp", "QuotixLivApp", "QuotixSpese"})
            EXPECT_EQ(ContaCopia(tabella), 0) << tabella;
        EXPECT_EQ(StatoBlocco(), QString::fromLatin1(c.blocco));
        {
            QSqlQuery dopo(Programma());
            EXPECT_TRUE(dopo.exec("SELECT COUNT(*) FROM QuotixTest") && dopo.next());
        }
        SorgenteIntatta();
        if (HasFailure())
            return;
        // the next case starts again from the source quote alone
        if (c.tabella) {
            const QString nome = QStringLiteral("guasto_%1_INSERT").arg(QString::fromLatin1(c.tabella));
            dbProva->Esegui(dbProva->motore() == Motore::SQLite
                                ? QStringLiteral("DROP TRIGGER ") + nome
                                : QStringLiteral("DROP TRIGGER %1 ON %2").arg(nome, QString::fromLatin1(c.tabella)));
        }
        dbProva->Esegui("DELETE FROM LockGest");
        messaggi.clear();
        dialoghi.Azzera();
        pagina = PaginaFinta();
    }
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(CopiaDuplicazione);

} // namespace
