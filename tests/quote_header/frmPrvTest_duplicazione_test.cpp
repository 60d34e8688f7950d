#include <QDate>
#include <QTimer>

#include "DatabaseDiProva.h"
#include "Dialoghi.h"
#include "TestataDiProva.h"
#include "Varianti.h"

namespace CampoTestata = quote_header::CampoTestata;

using quote_header::frmPrvTest;

namespace {

// Quote 2024/1 (three rows and three expense rows in the demo) gets a printed number, a partly fulfilled row that
// came from another document and a level row of it; its working copy is being edited on another workstation.
class DuplicazionePreventivo : public TestataDiProva {
protected:
    void SetUp() override {
        TestataDiProva::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        QSqlQuery q(dbProva->db());
        ASSERT_TRUE(q.exec("UPDATE QuotixTest SET Stato = 'P', NumDoc = 12, DataDoc = '2024-02-01', "
                           "Provenienza = 'O' WHERE Anno = 2024 AND NumRif = 1"));
        ASSERT_TRUE(
            q.exec("UPDATE QuotixDett SET QtaEvasa = 5, StatoRiga = 'P', FattDocumentoProv = 'ORD', TipoProv = 'O', "
                   "AnnoRifProv = 2024, NumRifProv = 9, RigaRifProv = 2, ValUnitario = 112 "
                   "WHERE Anno = 2024 AND NumRif = 1 AND RigDet = 2"));
        Inserisci(QStringLiteral("QuotixLiv"), {{"Anno", 2024},
                                                {"NumRif", 1},
                                                {"RigLiv", 2},
                                                {"Livello1", "M"},
                                                {"Livello2", "NERO"},
                                                {"Qta", 6.0},
                                                {"QtaEvasa", 3.0},
                                                {"StatoRiga", "P"}});
        Inserisci(QStringLiteral("QuotixDettApp"), {{"Anno", 2024},
                                                    {"NumRif", 1},
                                                    {"RigDet", 1},
                                                    {"RigLiv", 0},
                                                    {"Articolo", "SCR-160"},
                                                    {"TipoRiga", "A"},
                                                    {"Descrizione", "In modifica da Bianchi"},
                                                    {"Qta", 7.0}});
    }

    // "Duplica" on quote 2024/1, confirmed; the timer's second phase runs before this answers.
    frmPrvTest* Duplica() {
        frmPrvTest* f = Apri();
        if (!f)
            return nullptr;
        Mostra(*f, 1);
        pilota->Dialoghi().Rispondi(1);
        pilota->Premi(QStringLiteral("Duplica"));
        PilotaFinestra::AttendiTimer(f);
        return f;
    }
    void SorgenteIntatta() {
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM QuotixDett WHERE Anno = 2024 AND NumRif = 1"), 3);
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM QuotixLiv WHERE Anno = 2024 AND NumRif = 1"), 1);
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM QuotixSpese WHERE Anno = 2024 AND NumRif = 1"), 3);
        EXPECT_EQ(Valore("SELECT QtaEvasa FROM QuotixDett WHERE Anno = 2024 AND NumRif = 1 AND RigDet = 2").toDouble(),
                  5.0);
        // the other workstation's working copy of the source quote is untouched
        EXPECT_EQ(Valore("SELECT Descrizione FROM QuotixDettApp WHERE Anno = 2024 AND NumRif = 1").toString(),
                  QStringLiteral("In modifica da Bianchi"));
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM QuotixDettApp WHERE Anno = 2024 AND NumRif = 1"), 1);
    }
    void TogliGuasto(const QString& tabella) {
        const QString nome = QStringLiteral("guasto_") + tabella + QStringLiteral("_INSERT");
        dbProva->Esegui(dbProva->motore() == Motore::SQLite
                            ? QStringLiteral("DROP TRIGGER ") + nome
                            : QStringLiteral("DROP TRIGGER ") + nome + QStringLiteral(" ON ") + tabella);
    }
    // The state of the new quote's lock row; empty when there is none.
    QString StatoBlocco(int numero) {
        QSqlQuery q(dbProva->db());
        const QString sql =
            QStringLiteral("SELECT Stato FROM LockGest WHERE Tipo = 'P' AND Anno = 2024 AND NumReg = %1");
        return q.exec(sql.arg(numero)) && q.next() ? q.value(0).toString() : QString();
    }
};

TEST_P(DuplicazionePreventivo, LaCopiaHaNuovoNumeroDataRigheLivelliESpese) {
    frmPrvTest* f = Duplica();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(pilota->Dialoghi().testi().value(0), QStringLiteral("Confermi duplicazione del Preventivo"));
    EXPECT_EQ(pilota->Dialoghi().testi().size(), 1); // the second "Duplica" asks nothing
    EXPECT_EQ(f->Duplicazione().miDuplAnno, 2024);
    EXPECT_EQ(f->Duplicazione().mlDuplNumRif, 1);
    EXPECT_EQ(f->Duplicazione().miDuplFase, 1);
    // the page shows the new quote, stored
    EXPECT_EQ(f->Scheda()->StatoPagina(), StatoScheda::Memorizzato);
    EXPECT_EQ(f->txt(CampoTestata::NumRif)->text(), QStringLiteral("7"));
    EXPECT_EQ(f->txt(CampoTestata::DataRif)->text(), QStringLiteral("20/05/2024"));
    QSqlQuery q(dbProva->db());
    ASSERT_TRUE(q.exec("SELECT DataRif, Stato, NumDoc, DataDoc, Provenienza, Descrizione FROM QuotixTest "
                       "WHERE Anno = 2024 AND NumRif = 7"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toDate(), QDate(2024, 5, 20));
    for (int i : {1, 2, 3, 4})
        EXPECT_TRUE(q.value(i).isNull() || q.value(i).toString().isEmpty()) << i;
    EXPECT_EQ(q.value(5).toString(), QStringLiteral("Arredo uffici sede di Milano"));

    // the rows wait in the working tables for the rows window, with no state, fulfilment or origin
    ASSERT_TRUE(q.exec("SELECT RigDet, Articolo, Descrizione, Qta, QtaEvasa, StatoRiga, FattDocumentoProv, "
                       "AnnoRifProv, NumRifProv, RigaRifProv, RigLiv, ValUnitario, TipoProv FROM QuotixDettApp "
                       "WHERE Anno = 2024 AND NumRif = 7 ORDER BY RigDet"));
    int righe = 0;
    while (q.next()) {
        ++righe;
        EXPECT_DOUBLE_EQ(q.value(4).toDouble(), 0.0);
        EXPECT_TRUE(q.value(5).toString().isEmpty());
        EXPECT_TRUE(q.value(6).toString().isEmpty());
        EXPECT_TRUE(q.value(12).toString().isEmpty());
        for (int i : {7, 8, 9})
            EXPECT_TRUE(q.value(i).isNull()) << i;
        if (q.value(0).toInt() == 2) {
            EXPECT_EQ(q.value(1).toString(), QStringLiteral("SED-ERG"));
            EXPECT_EQ(q.value(2).toString(), QStringLiteral("Sedia ergonomica con braccioli"));
            EXPECT_DOUBLE_EQ(q.value(3).toDouble(), 6.0);
            EXPECT_EQ(q.value(10).toInt(), 2);
            EXPECT_DOUBLE_EQ(q.value(11).toDouble(), 112.0);
        }
    }
    EXPECT_EQ(righe, 3);
    ASSERT_TRUE(q.exec("SELECT Livello1, Livello2, Qta, QtaEvasa, StatoRiga FROM QuotixLivApp "
                       "WHERE Anno = 2024 AND NumRif = 7"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString() + q.value(1).toString(), QStringLiteral("MNERO"));
    EXPECT_DOUBLE_EQ(q.value(2).toDouble(), 6.0);
    EXPECT_DOUBLE_EQ(q.value(3).toDouble(), 0.0);
    EXPECT_TRUE(q.value(4).toString().isEmpty());
    EXPECT_FALSE(q.next());
    // stored with the header at once: the rows, the level rows and the expenses
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM QuotixDett WHERE Anno = 2024 AND NumRif = 7"), 3);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM QuotixLiv WHERE Anno = 2024 AND NumRif = 7"), 1);
    EXPECT_DOUBLE_EQ(
        Valore("SELECT QtaEvasa FROM QuotixDett WHERE Anno = 2024 AND NumRif = 7 AND RigDet = 2").toDouble(), 0.0);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM QuotixSpese WHERE Anno = 2024 AND NumRif = 7"), 3);
    EXPECT_DOUBLE_EQ(Valore("SELECT Importo FROM QuotixSpese WHERE Anno = 2024 AND NumRif = 7 AND Riga = 3").toDouble(),
                     2.5);
    // the new quote stays locked for the rows window, its copies done
    EXPECT_EQ(StatoBlocco(7), QStringLiteral("P"));
    SorgenteIntatta();
}

// "&Annulla" at the question: no copy, the page keeps the source quote, the kept key is the earlier one.
TEST_P(DuplicazionePreventivo, AnnullaNonCambiaNulla) {
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Mostra(*f, 1);
    pilota->Dialoghi().Rispondi(2);
    pilota->Premi(QStringLiteral("Duplica"));
    PilotaFinestra::AttendiTimer(f);
    EXPECT_EQ(f->Scheda()->StatoPagina(), StatoScheda::Memorizzato);
    EXPECT_EQ(f->txt(CampoTestata::NumRif)->text(), QStringLiteral("1"));
    EXPECT_EQ(f->Duplicazione().mlDuplNumRif, 0);
    EXPECT_EQ(f->Duplicazione().miDuplFase, 0);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM QuotixTest WHERE Anno = 2024 AND NumRif = 7"), 0);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM LockGest"), 0);
    SorgenteIntatta();
}

// A quote without rows, level rows or expenses: each copy copies nothing, the lock ends in "P".
TEST_P(DuplicazionePreventivo, UnPreventivoVuotoSiCopiaSenzaRighe) {
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Mostra(*f, 4);
    pilota->Dialoghi().Rispondi(1);
    pilota->Premi(QStringLiteral("Duplica"));
    PilotaFinestra::AttendiTimer(f);
    EXPECT_EQ(f->txt(CampoTestata::NumRif)->text(), QStringLiteral("7"));
    EXPECT_EQ(pilota->Dialoghi().testi().size(), 1);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM QuotixDettApp WHERE Anno = 2024 AND NumRif = 7"), 0);
    EXPECT_EQ(StatoBlocco(7), QStringLiteral("P"));
}

// Working rows left under the new number by an earlier failure are replaced; those of other quotes stay.
TEST_P(DuplicazionePreventivo, LeRigheDiLavoroRimasteSulNuovoNumeroSonoSostituite) {
    Inserisci(QStringLiteral("QuotixDettApp"),
              {{"Anno", 2024}, {"NumRif", 7}, {"RigDet", 9}, {"Articolo", "CAR-A4"}, {"TipoRiga", "A"}, {"Qta", 1.0}});
    Inserisci(QStringLiteral("QuotixLivApp"),
              {{"Anno", 2024}, {"NumRif", 7}, {"RigLiv", 4}, {"Livello1", "XL"}, {"Livello2", "BLU"}});
    ASSERT_NE(Duplica(), nullptr);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM QuotixDettApp WHERE Anno = 2024 AND NumRif = 7"), 3);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM QuotixDettApp WHERE Anno = 2024 AND NumRif = 7 AND RigDet = 9"), 0);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM QuotixLivApp WHERE Anno = 2024 AND NumRif = 7"), 1);
    SorgenteIntatta();
}

// Failures: the lock refused, the copy of rows, level rows or expenses refused by the database: the duplication is
// reported and nothing of it stays (no header, rows or expenses under the new number, the lock released); the
// page shows the source quote again.
TEST_P(DuplicazionePreventivo, UnErroreSiRiferisceENonLasciaMezzeCopie) {
    struct Caso {
        const char* nome;
        const char* tabella; // refuses its inserts; nullptr: the new number is locked by another user
        const char* messaggio;
        const char* blocco; // the new quote's lock state afterwards; empty: no lock row
    };
    const Caso casi[] = {
        {"blocco", nullptr, "in uso", "U"},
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
            Inserisci(QStringLiteral("LockGest"), {{"Tipo", "P"},
                                                   {"Anno", 2024},
                                                   {"NumReg", 7},
                                                   {"Utente", "bianchi"},
                                                   {"Stato", "U"},
                                                   {"Gestione", "P"}});
        frmPrvTest* f = Duplica();
        ASSERT_NE(f, nullptr);
        bool riferito = false;
        for (const QString& testo : pilota->Dialoghi().testi())
            riferito = riferito || testo.contains(QString::fromUtf8(c.messaggio), Qt::CaseInsensitive);
        EXPECT_TRUE(riferito) << pilota->Dialoghi().testi().join(QLatin1Char('|')).toStdString();
        for (const char* tabella :
             {"QuotixTest", "QuotixDett", "QuotixLiv", "QuotixDettApp", "QuotixLivApp", "QuotixSpese"})
            EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Anno = 2024 AND NumRif = 7").arg(tabella)), 0)
                << tabella;
        EXPECT_EQ(StatoBlocco(7), QString::fromLatin1(c.blocco))
            << pilota->Dialoghi().testi().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(f->txt(CampoTestata::NumRif)->text(), QStringLiteral("1"));
        EXPECT_EQ(f->Scheda()->StatoPagina(), StatoScheda::Memorizzato);
        EXPECT_TRUE(f->Scheda()->TransInterna());
        SorgenteIntatta();
        if (HasFailure())
            return;
        // the next case starts again from the source quote alone
        if (c.tabella)
            TogliGuasto(QString::fromLatin1(c.tabella));
        for (const char* sql : {"DELETE FROM LockGest", "DELETE FROM QuotixDettApp WHERE NumRif = 7",
                                "DELETE FROM QuotixLivApp WHERE NumRif = 7", "DELETE FROM QuotixSpese WHERE NumRif = 7",
                                "DELETE FROM QuotixTest WHERE Anno = 2024 AND NumRif = 7"})
            dbProva->Esegui(QString::fromLatin1(sql));
    }
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(DuplicazionePreventivo);

} // namespace
