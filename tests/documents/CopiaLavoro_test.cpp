#include "CopiaLavoro.h"

#include <QDate>
#include <QSqlQuery>
#include <QSqlRecord>

#include "DocumentiDiProva.h"
#include "ServiziMostrati.h"
#include "TrasferimentoRighe.h"

namespace {

const QString kColDett = "RigDet, RigLiv, Descrizione, Qta";
const QString kColLiv = "RigLiv, Livello1, Livello2, Qta, ValUnitario, ScontoTot";

class CopiaLavoro : public ProvaDocumenti {
protected:
    // Quote 2024/1 with two rows and three level rows; quote 2024/2 with one row of each, never touched.
    void Preventivi() {
        Riga(2024, 1, 1, "Scarpa");
        Riga(2024, 1, 2, "Giacca \"lunga\" d'inverno");
        Livello(2024, 1, 1, "40", "10");
        Livello(2024, 1, 1, "41", "10+5");
        Livello(2024, 1, 2, "M", "");
        Riga(2024, 2, 1, "Altro");
        Livello(2024, 2, 1, "40", "3");
    }
    bool Apri(int modo = 0, bool giaBloccato = false) {
        return mostrati::ApriCopiaLavoro("P", "Il Preventivo", 2024, 1, "P", modo, alias, giaBloccato);
    }
    bool Chiudi() { return mostrati::ChiudiCopiaLavoro(2024, 1, false, true, alias, false); }
    QStringList Dett(const QString& t) const { return Righe(t, 2024, 1, kColDett, "RigDet"); }
    QStringList Liv(const QString& t) const { return Righe(t, 2024, 1, kColLiv, "RigLiv, Livello1"); }

    QString alias = "Standard";
};

// A large copy gives PostgreSQL's planner the working table's new rows: the rows window's statements on it are
// planned for the rows it holds, not for the empty table or another quote it held. Statistics that already count
// the quote's rows are kept; those autovacuum reset once the close emptied the table are gathered again, but only
// for the columns that pick the quote out, on a small sample: an ANALYZE of every column at every opening would
// cost more than the copy itself.
TEST_P(CopiaLavoro, UnaCopiaGrandeAggiornaLeStatisticheSoloQuandoSonoVecchie) {
    if (dbProva->motore() != Motore::PostgreSQL)
        GTEST_SKIP() << "solo PostgreSQL: le statistiche del pianificatore";
    // autovacuum's passes come only where the steps below make them, at once
    dbProva->Esegui("ALTER TABLE QuotixDettApp SET (autovacuum_enabled = false)");
    const auto righe = [this](int numero, int da, int a) {
        dbProva->Esegui(QStringLiteral("INSERT INTO QuotixDett (Anno, NumRif, RigDet, RigLiv, Descrizione, Qta) SELECT "
                                       "2024, %1, g, g, 'riga ' || g, 1 FROM generate_series(%2, %3) g")
                            .arg(numero)
                            .arg(da)
                            .arg(a)
                            .toUtf8()
                            .constData());
    };
    const auto analisi = [this] {
        QSqlQuery q(dbProva->db());
        q.exec("SELECT pg_stat_clear_snapshot()");
        EXPECT_TRUE(q.exec("SELECT analyze_count FROM pg_stat_user_tables WHERE relname = 'quotixdettapp'") &&
                    q.next());
        return q.value(0).toInt();
    };
    // The rows the planner expects the quote to have in the working table.
    const auto stimate = [this](int numero) {
        QSqlQuery q(dbProva->db());
        EXPECT_TRUE(
            q.exec(
                QStringLiteral("EXPLAIN SELECT 1 FROM QuotixDettApp WHERE Anno = 2024 AND NumRif = %1").arg(numero)) &&
            q.next());
        const QString piano = q.value(0).toString();
        const int da = piano.indexOf("rows=") + 5;
        return piano.mid(da, piano.indexOf(' ', da) - da).toInt();
    };
    // The quote opened, its working copy written back and emptied, its lock released, as the windows do; once
    // analysed, the planner expects the quote's rows the working table holds.
    const auto apriEChiudi = [&](int numero, int righeCopiate, bool analizzata) {
        EXPECT_TRUE(mostrati::ApriCopiaLavoro("P", "Il Preventivo", 2024, numero, "P", 0, alias, false));
        if (analizzata) {
            EXPECT_NEAR(stimate(numero), righeCopiate, righeCopiate / 10);
        }
        EXPECT_TRUE(mostrati::ChiudiCopiaLavoro(2024, numero, false, true, alias, false));
        EXPECT_TRUE(mostrati::SvuotaAppoggio(2024, numero, "QuotixDettApp", "QuotixLivApp", {}, true));
        shell::SbloccaDocumento(nullptr, -1);
    };
    righe(1, 1, 1500);
    righe(2, 1, 1500);
    struct Passo {
        const char* nome;
        int numero;
        int aggiunte;    // rows added to the quote before it is opened
        bool autovacuum; // autovacuum's pass over the emptied working table comes before the opening
        bool analizzata;
    };
    const Passo passi[] = {
        {"la prima apertura", 1, 0, false, true},
        {"lo stesso preventivo riaperto", 1, 0, false, false},
        {"con poche righe in più", 1, 100, false, false},
        {"un altro preventivo", 2, 0, false, true},
        {"lo stesso cresciuto di un terzo", 2, 500, false, true},
        {"di nuovo il primo", 1, 0, false, true},
        {"lo stesso dopo l'autovacuum", 1, 0, true, true},
        {"e subito riaperto", 1, 0, false, false},
        {"un altro dopo l'autovacuum", 2, 0, true, true},
    };
    int righeQuote[3] = {0, 1500, 1500};
    for (const Passo& p : passi) {
        SCOPED_TRACE(p.nome);
        if (p.aggiunte) {
            righe(p.numero, righeQuote[p.numero] + 1, righeQuote[p.numero] + p.aggiunte);
            righeQuote[p.numero] += p.aggiunte;
        }
        if (p.autovacuum)
            dbProva->Esegui("VACUUM ANALYZE QuotixDettApp");
        const int prima = analisi();
        apriEChiudi(p.numero, righeQuote[p.numero], p.analizzata);
        EXPECT_EQ(analisi() - prima, p.analizzata ? 1 : 0);
    }
    QSqlQuery q(dbProva->db());
    ASSERT_TRUE(q.exec("SELECT reltuples FROM pg_class WHERE relname = 'quotixdettapp'") && q.next());
    EXPECT_GE(q.value(0).toDouble(), 1500);
    // only the columns that pick the quote out were analysed, never the wide ones
    ASSERT_TRUE(q.exec("SELECT attname FROM pg_stats WHERE tablename = 'quotixdettapp' ORDER BY attname"));
    QStringList analizzate;
    while (q.next())
        analizzate << q.value(0).toString();
    EXPECT_EQ(analizzate, QStringList({"anno", "numrif"}));
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
}

TEST_P(CopiaLavoro, AperturaEChiusuraRiportanoRigheELivelliTaliEQuali) {
    Preventivi();
    const QStringList dett = Dett("QuotixDett"), liv = Liv("QuotixLiv");
    // Left-overs of an earlier session of the same quote are replaced, not added to.
    Riga(2024, 1, 9, "residuo", "QuotixDettApp");

    ASSERT_TRUE(Apri());
    EXPECT_EQ(StatoBlocco(2024, 1), "7");
    EXPECT_EQ(Dett("QuotixDettApp"), dett);
    EXPECT_EQ(Liv("QuotixLivApp"), liv);

    // The rows window edits the working copy: one row changed, one level row gone.
    dbProva->Esegui("UPDATE QuotixDettApp SET Descrizione = 'Scarpa rossa' WHERE NumRif = 1 AND RigDet = 1");
    dbProva->Esegui("DELETE FROM QuotixLivApp WHERE NumRif = 1 AND Livello1 = '41'");
    const QStringList dettMod = Dett("QuotixDettApp"), livMod = Liv("QuotixLivApp");

    ASSERT_TRUE(Chiudi());
    EXPECT_EQ(StatoBlocco(2024, 1), "8");
    EXPECT_EQ(Dett("QuotixDett"), dettMod);
    EXPECT_EQ(Liv("QuotixLiv"), livMod);
    EXPECT_EQ(Conta("QuotixDett", "NumRif = 2"), 1);
    EXPECT_EQ(Conta("QuotixLiv", "NumRif = 2"), 1);

    // After the write-back the rows window empties the working copy, and the header window releases the lock.
    EXPECT_TRUE(mostrati::SvuotaAppoggio(2024, 1, "QuotixDettApp", "QuotixLivApp", {}, true));
    EXPECT_EQ(Conta("QuotixDettApp"), 0);
    shell::SbloccaDocumento(nullptr, -1);
    EXPECT_EQ(StatoBlocco(2024, 1), "");
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
}

// Every column goes to the working copy and back as it was stored: dates, long texts, decimals and Null.
TEST_P(CopiaLavoro, OgniColonnaAndataERitornoTaleEQuale) {
    Inserisci("QuotixDett", {{"Anno", 2024},
                             {"NumRif", 1},
                             {"RigDet", 1},
                             {"RigLiv", 1},
                             {"Articolo", "ART-01"},
                             {"TipoRiga", "A"},
                             {"Descrizione", "Caffè \"espresso\" d'orzo"},
                             {"Qta", 2.125},
                             {"ValUnitario", 10.0 / 3},
                             {"ValTotale", 21.25},
                             {"DataCons", QDate(2024, 2, 29)},
                             {"NotaSotto", QString("riga uno\nriga due ").repeated(300)},
                             {"DataCompDa", QDate(2024, 1, 1)},
                             {"PercProvv1", 0.0},
                             {"TipoProv", "O"},
                             {"Colli", QVariant()}});
    Riga(2024, 1, 2, "senza altro");
    Livello(2024, 1, 1, "XL", "50+10,5");
    const QStringList dett = Righe("QuotixDett", 2024, 1, "*", "RigDet");
    const QStringList liv = Righe("QuotixLiv", 2024, 1, "*", "RigLiv, Livello1");

    // the working copy has the stored rows' columns, and the rows window's cut/copy mark besides
    QSqlQuery struttura(dbProva->db());
    ASSERT_TRUE(struttura.exec("SELECT * FROM QuotixDett WHERE Anno = -1"));
    QStringList colonne;
    for (int i = 0; i < struttura.record().count(); ++i)
        colonne << struttura.record().fieldName(i);
    ASSERT_TRUE(Apri());
    EXPECT_EQ(Righe("QuotixDettApp", 2024, 1, colonne.join(", "), "RigDet"), dett);
    EXPECT_EQ(Conta("QuotixDettApp", "CopiaTaglia <> 0"), 0);
    EXPECT_EQ(Righe("QuotixLivApp", 2024, 1, "*", "RigLiv, Livello1"), liv);
    ASSERT_TRUE(Chiudi());
    EXPECT_EQ(Righe("QuotixDett", 2024, 1, "*", "RigDet"), dett);
    EXPECT_EQ(Righe("QuotixLiv", 2024, 1, "*", "RigLiv, Livello1"), liv);
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
}

TEST_P(CopiaLavoro, UnPreventivoSenzaRigheSiApreVuoto) {
    ASSERT_TRUE(Apri());
    EXPECT_EQ(StatoBlocco(2024, 1), "7");
    EXPECT_EQ(Conta("QuotixDettApp"), 0);
    EXPECT_EQ(Conta("QuotixLivApp"), 0);
}

TEST_P(CopiaLavoro, UnaConversioneSegnaNoveEPoiA) {
    Preventivi();
    ASSERT_TRUE(Apri(2));
    EXPECT_EQ(StatoBlocco(2024, 1), "A");
    // The caller already holding the lock only changes its state.
    ASSERT_TRUE(Apri(3, true));
    EXPECT_EQ(StatoBlocco(2024, 1), "A");
    EXPECT_EQ(Conta("LockGest"), 1);
}

TEST_P(CopiaLavoro, UnaSecondaPostazioneERifiutataMentreLaPrimaTieneIlBlocco) {
    Preventivi();
    ASSERT_TRUE(Apri());
    dbProva->Esegui("UPDATE QuotixDettApp SET Descrizione = 'in modifica' WHERE NumRif = 1");

    Postazione secondo("bruno");
    secondo.connessione = secondo.gc.ApriConnessione(dbProva->testoConnessione());
    Usa(secondo);
    QString aliasSecondo = "Posto2";
    EXPECT_FALSE(mostrati::ApriCopiaLavoro("P", "Il Preventivo", 2024, 1, "P", 0, aliasSecondo, false));
    ASSERT_EQ(dialoghi->mostrati().size(), 1);
    EXPECT_TRUE(dialoghi->mostrati()[0].testo.contains("è in uso da:\nanna") ||
                dialoghi->mostrati()[0].testo.contains("è in uso da:\r\nanna"))
        << dialoghi->mostrati()[0].testo.toStdString();
    // The first workstation's working copy and lock are untouched.
    EXPECT_EQ(Conta("QuotixDettApp", "Descrizione = 'in modifica'"), 2);
    EXPECT_EQ(StatoBlocco(2024, 1), "7");
    Usa(primo);
}

TEST_P(CopiaLavoro, UnBloccoRimastoDaUnGuastoRifiutaLAperturaSenzaToccareNulla) {
    Preventivi();
    Inserisci("LockGest", {{"Tipo", "P"}, {"Anno", 2024}, {"NumReg", 1}, {"Utente", "anna"}, {"Stato", "8"}});
    Riga(2024, 1, 5, "copia di lavoro", "QuotixDettApp");
    EXPECT_FALSE(Apri());
    EXPECT_EQ(Righe("QuotixDettApp", 2024, 1, "Descrizione", "RigDet"), QStringList{"copia di lavoro"});
    EXPECT_EQ(StatoBlocco(2024, 1), "8");
}

TEST_P(CopiaLavoro, UnGuastoNellaCopiaDeiLivelliLasciaLeRigheEIlBloccoAZero) {
    Preventivi();
    IniettaGuasto("QuotixLivApp", "INSERT", "NEW.Livello1 = '41'");
    EXPECT_FALSE(Apri());
    EXPECT_EQ(Dett("QuotixDettApp"), Dett("QuotixDett"));
    EXPECT_EQ(Conta("QuotixLivApp"), 0);
    EXPECT_EQ(StatoBlocco(2024, 1), "0");
    ASSERT_EQ(dialoghi->mostrati().size(), 1);
    EXPECT_TRUE(dialoghi->mostrati()[0].testo.contains("nel trasferimento dati dall'archivio di appoggio"));
}

// The write-back replaces the stored rows in one transaction: a fault half-way leaves everything as it was.
TEST_P(CopiaLavoro, UnaRiscritturaInterrottaLasciaIntattiArchivioECopiaDiLavoro) {
    Preventivi();
    const QStringList dett = Dett("QuotixDett"), liv = Liv("QuotixLiv");
    ASSERT_TRUE(Apri());
    dbProva->Esegui("UPDATE QuotixDettApp SET Descrizione = 'modificata' WHERE NumRif = 1");
    dbProva->Esegui("UPDATE QuotixLivApp SET ScontoTot = '50' WHERE NumRif = 1 AND Livello1 = '41'");
    const QStringList dettMod = Dett("QuotixDettApp"), livMod = Liv("QuotixLivApp");
    // The rows go back; the second level row fails.
    IniettaGuasto("QuotixLiv", "INSERT", "NEW.ScontoTot = '50'");

    EXPECT_FALSE(Chiudi());
    EXPECT_EQ(Dett("QuotixDett"), dett);
    EXPECT_EQ(Liv("QuotixLiv"), liv);
    EXPECT_EQ(Dett("QuotixDettApp"), dettMod);
    EXPECT_EQ(Liv("QuotixLivApp"), livMod);
    EXPECT_EQ(StatoBlocco(2024, 1), "B");
    ASSERT_EQ(dialoghi->mostrati().size(), 1);
    EXPECT_TRUE(dialoghi->mostrati()[0].testo.contains("nel trasferimento dati dall'archivio di appoggio"));

    // The working copy is now the only full copy of the edited rows: it is never emptied.
    dialoghi->Azzera();
    EXPECT_FALSE(mostrati::SvuotaAppoggio(2024, 1, "QuotixDettApp", "QuotixLivApp", {}, true));
    EXPECT_EQ(Dett("QuotixDettApp"), dettMod);
    EXPECT_EQ(Liv("QuotixLivApp"), livMod);
    ASSERT_EQ(dialoghi->mostrati().size(), 1);
    EXPECT_TRUE(dialoghi->mostrati()[0].testo.contains("si è interrotto"));
    // Neither can a conversion reopening on the held lock empty it.
    EXPECT_FALSE(Apri(2, true));
    EXPECT_EQ(Dett("QuotixDettApp"), dettMod);
    EXPECT_EQ(StatoBlocco(2024, 1), "B");
}

// The fault fires on the last stored level row: the rows, and the level rows before it, are already deleted.
TEST_P(CopiaLavoro, UnGuastoNellaCancellazioneDellArchivioNonToccaNulla) {
    Preventivi();
    const QStringList dett = Dett("QuotixDett"), liv = Liv("QuotixLiv");
    ASSERT_TRUE(Apri());
    IniettaGuasto("QuotixLiv", "DELETE", "OLD.NumRif = 1 AND OLD.Livello1 = 'M'");
    EXPECT_FALSE(Chiudi());
    EXPECT_EQ(Dett("QuotixDett"), dett);
    EXPECT_EQ(Liv("QuotixLiv"), liv);
    EXPECT_EQ(Liv("QuotixLivApp"), liv);
    EXPECT_EQ(StatoBlocco(2024, 1), "B");
    ASSERT_EQ(dialoghi->mostrati().size(), 1);
    EXPECT_TRUE(dialoghi->mostrati()[0].testo.contains("Errore("));
}

TEST_P(CopiaLavoro, TolteTutteLeRigheDiLivelloLaRiscritturaLeTogliePureDallArchivio) {
    Preventivi();
    ASSERT_TRUE(Apri());
    dbProva->Esegui("DELETE FROM QuotixLivApp WHERE NumRif = 1");
    ASSERT_TRUE(Chiudi());
    EXPECT_EQ(Conta("QuotixLiv", "NumRif = 1"), 0);
    EXPECT_EQ(Conta("QuotixDett", "NumRif = 1"), 2);
    EXPECT_EQ(Conta("QuotixLiv", "NumRif = 2"), 1);
}

// Reversal mode: the lock says "I" while the stock is reversed; the edited rows then go back as in delete mode.
TEST_P(CopiaLavoro, InStornoLeRigheTornanoInArchivioEUnGuastoLasciaIlBloccoInI) {
    Preventivi();
    const QStringList dett = Dett("QuotixDett"), liv = Liv("QuotixLiv");
    ASSERT_TRUE(Apri());
    dbProva->Esegui("UPDATE QuotixDettApp SET Descrizione = 'stornata' WHERE NumRif = 1 AND RigDet = 2");
    const QStringList dettMod = Dett("QuotixDettApp");
    IniettaGuasto("QuotixLiv", "INSERT", "NEW.Livello1 = 'M'");
    EXPECT_FALSE(mostrati::ChiudiCopiaLavoro(2024, 1, true, false, alias, false));
    EXPECT_EQ(StatoBlocco(2024, 1), "I");
    EXPECT_EQ(Dett("QuotixDett"), dett);
    EXPECT_EQ(Liv("QuotixLiv"), liv);
    EXPECT_EQ(Dett("QuotixDettApp"), dettMod);

    dbProva->Esegui(dbProva->motore() == Motore::SQLite ? "DROP TRIGGER guasto_QuotixLiv_INSERT"
                                                        : "DROP TRIGGER guasto_QuotixLiv_INSERT ON QuotixLiv");
    dialoghi->Azzera();
    EXPECT_TRUE(mostrati::ChiudiCopiaLavoro(2024, 1, true, false, alias, false));
    EXPECT_EQ(StatoBlocco(2024, 1), "8");
    EXPECT_EQ(Dett("QuotixDett"), dettMod);
    EXPECT_EQ(Liv("QuotixLiv"), liv);
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
}

// Movement-update mode: the stock hooks run in place of the copy; the stored rows are left as they are.
TEST_P(CopiaLavoro, AggiornandoIMovimentiLArchivioNonCambia) {
    Preventivi();
    const QStringList dett = Dett("QuotixDett"), liv = Liv("QuotixLiv");
    ASSERT_TRUE(Apri());
    dbProva->Esegui("UPDATE QuotixDettApp SET Descrizione = 'movimentata' WHERE NumRif = 1 AND RigDet = 1");
    const QStringList dettMod = Dett("QuotixDettApp");
    EXPECT_TRUE(mostrati::ChiudiCopiaLavoro(2024, 1, false, false, alias, true));
    EXPECT_EQ(StatoBlocco(2024, 1), "8");
    EXPECT_EQ(Dett("QuotixDett"), dett);
    EXPECT_EQ(Liv("QuotixLiv"), liv);
    EXPECT_EQ(Dett("QuotixDettApp"), dettMod);
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(CopiaLavoro);

} // namespace
