// The save of a stored quote carries its header changes into the stored rows, level rows and expense rows; a
// failure anywhere leaves everything as stored. Quote 6 of the demo company is the fixture, its rows rewritten by
// each test.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>
#include <vector>

#include "Dialoghi.h"
#include "DialoghiScriptati.h"
#include "TestataDiProva.h"

namespace CampoTestata = quote_header::CampoTestata;
namespace CasellaTestata = quote_header::CasellaTestata;

using quote_header::frmPrvTest;

namespace {

const QString kAggiorno = QStringLiteral("\r\nAggiorno righe di dettaglio corrispondenti");

// One stored row of quote 6; an empty text is stored as Null.
struct Riga {
    int rigDet;
    const char* tipo;
    const char* iva = "";
    const char* scontoCli = "";
    const char* scontoArt = "";
    const char* flPag = "";
    double qta = 0;
    double unitario = 0;
    double totale = 0;
    const char* stato = "";
    const char* articolo = "";
    int rigLiv = 0;
    QVariant provv1 = QVariant();
};

class PropagazioneTestata : public TestataDiProva {
protected:
    QString Lit(const char* testo) { return *testo ? QStringLiteral("'%1'").arg(QString::fromUtf8(testo)) : "NULL"; }
    QString Num(const QVariant& v) { return v.isValid() ? QString::number(v.toDouble(), 'f', 6) : "NULL"; }

    // The stored rows of quote 6 replaced by these; its expenses and level rows emptied.
    void Righe(const std::vector<Riga>& righe) {
        for (const char* t : {"QuotixDett", "QuotixLiv", "QuotixSpese"})
            dbProva->Esegui(QStringLiteral("DELETE FROM %1 WHERE Anno = 2024 AND NumRif = 6").arg(t));
        for (const Riga& r : righe)
            dbProva->Esegui(
                QStringLiteral("INSERT INTO QuotixDett (Anno, NumRif, RigDet, RigLiv, TipoRiga, Iva, ScontoCli, "
                               "ScontoArt, FlScontoPag, Qta, ValUnitario, ValTotale, ValLire, ValEuro, StatoRiga, "
                               "Articolo, PercProvv1) VALUES (2024, 6, %1, %2, '%3', %4, %5, %6, %7, %8, %9, %10, "
                               "-1, -1, %11, %12, %13)")
                    .arg(r.rigDet)
                    .arg(r.rigLiv)
                    .arg(QString::fromUtf8(r.tipo), Lit(r.iva), Lit(r.scontoCli), Lit(r.scontoArt), Lit(r.flPag),
                         Num(r.qta), Num(r.unitario), Num(r.totale), Lit(r.stato))
                    .arg(Lit(r.articolo), Num(r.provv1)));
    }
    void Spesa(int riga, const char* spesa, const char* iva) {
        dbProva->Esegui(QStringLiteral("INSERT INTO QuotixSpese (Anno, NumRif, Riga, Spesa, Iva, Importo) VALUES "
                                       "(2024, 6, %1, '%2', %3, 10)")
                            .arg(riga)
                            .arg(QString::fromUtf8(spesa), Lit(iva)));
    }
    void Livello(int rigLiv, const char* livello, double qta, double unitario, double totale, const char* stato) {
        dbProva->Esegui(QStringLiteral("INSERT INTO QuotixLiv (Anno, NumRif, RigLiv, Livello1, Livello2, Qta, "
                                       "ValUnitario, ValTotale, ScontoTot, ValLire, ValEuro, StatoRiga) VALUES (2024, "
                                       "6, %1, '%2', '', %3, %4, %5, '10', -1, -1, %6)")
                            .arg(rigLiv)
                            .arg(QString::fromUtf8(livello), Num(qta), Num(unitario), Num(totale), Lit(stato)));
    }
    void Testata(const QString& assegnazioni) {
        dbProva->Esegui("UPDATE QuotixTest SET " + assegnazioni + " WHERE Anno = 2024 AND NumRif = 6");
    }
    // Quote 6 shown with the values the currency's and the document type's decoders would have kept.
    frmPrvTest* Apri6(const QString& moneta = QStringLiteral("Euro")) {
        frmPrvTest* f = Apri();
        if (!f)
            return nullptr;
        Mostra(*f, 6);
        shell::globali().giNumDecLire = 0; // as the company's Lira is kept
        const bool lire = moneta == QLatin1String("L.");
        f->Moneta().Decodificata().numDec = lire ? 0 : 2;
        f->Moneta().Decodificata().numDecGes = lire ? 2 : 4;
        f->Moneta().Decodificata().operatore =
            moneta == QLatin1String("USD") ? QStringLiteral("*") : QStringLiteral("/");
        f->msSegno = QStringLiteral("+");
        f->SalDatiBase(false); // the snapshot with the document's sign as decoded
        return f;
    }
    // A new quote of 2024 (number 0 searched) for the customer "Albergo Sole".
    void NuovoPerAlbergoSole(frmPrvTest& f) {
        f.txt(CampoTestata::Anno)->setText(QStringLiteral("2024"));
        f.txt(CampoTestata::NumRif)->setText(QStringLiteral("0"));
        pilota->Premi(QStringLiteral("Ricerca"));
        PilotaFinestra::Attendi();
        pilota->Scrivi(QStringLiteral("txt_70"), QStringLiteral("Albergo Sole"));
    }
    bool Salva(frmPrvTest& f) {
        const bool esito = f.Scheda()->EseguiComandoPagina(QStringLiteral("Salva"));
        PilotaFinestra::Attendi();
        return esito;
    }
    QVariant Campo(const char* colonna, int rigDet, const char* tabella = "QuotixDett") {
        return Valore(QStringLiteral("SELECT %1 FROM %2 WHERE Anno = 2024 AND NumRif = 6 AND RigDet = %3")
                          .arg(QString::fromLatin1(colonna), QString::fromLatin1(tabella))
                          .arg(rigDet));
    }
    QVariant CampoSpesa(const char* colonna, int riga) {
        return Valore(QStringLiteral("SELECT %1 FROM QuotixSpese WHERE Anno = 2024 AND NumRif = 6 AND Riga = %2")
                          .arg(QString::fromLatin1(colonna))
                          .arg(riga));
    }
    QVariant CampoLiv(const char* colonna, int rigLiv, const char* livello) {
        return Valore(QStringLiteral("SELECT %1 FROM QuotixLiv WHERE Anno = 2024 AND NumRif = 6 AND RigLiv = %2 AND "
                                     "Livello1 = '%3'")
                          .arg(QString::fromLatin1(colonna))
                          .arg(rigLiv)
                          .arg(QString::fromLatin1(livello)));
    }
    // The header values the steps' failures must leave as stored.
    QString TestataSalvata() {
        QSqlQuery q(dbProva->db());
        if (!q.exec("SELECT Iva, ScontoCli, PercProvv1, Cambio, Descrizione FROM QuotixTest WHERE Anno = 2024 AND "
                    "NumRif = 6") ||
            !q.next())
            return QStringLiteral("<nessuna>");
        QStringList valori;
        for (int i = 0; i < 5; ++i)
            valori << Testo(q.value(i));
        return valori.join(QLatin1Char('|'));
    }
    static QString Testo(const QVariant& v) { return v.isNull() ? QStringLiteral("<null>") : v.toString(); }
};

// The VAT code of the rows follows the header's: only the A and M rows and the expenses that had the old code,
// every one of them when the old code was blank; description rows never.
TEST_P(PropagazioneTestata, IlCodiceIvaPassaAlleRigheEAlleSpese) {
    struct Caso {
        const char* nome;
        const char* vecchia;
        QStringList righe; // iva of rows 1 to 5 afterwards
        QStringList spese; // iva of expenses 1 and 2 afterwards
    };
    const std::vector<Caso> casi = {
        {"da 22 a 10", "'22'", {"10", "4", "22", "<null>", "E15"}, {"10", "E15"}},
        {"da vuoto a 10", "NULL", {"10", "10", "22", "10", "10"}, {"10", "10"}},
        {"vecchio codice scritto in minuscolo", "'e15'", {"22", "4", "22", "<null>", "10"}, {"22", "10"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Righe({{1, "A", "22"}, {2, "M", "4"}, {3, "D", "22"}, {4, "A", ""}, {5, "A", "E15"}});
        Spesa(1, "TRA", "22");
        Spesa(2, "INC", "E15");
        Testata(QStringLiteral("Iva = ") + c.vecchia);
        frmPrvTest* f = Apri6();
        ASSERT_NE(f, nullptr);
        f->txt(CampoTestata::Iva)->setText(QStringLiteral("10"));
        pilota->Dialoghi().Rispondi(1); // "&Si"
        EXPECT_TRUE(Salva(*f));
        EXPECT_EQ(pilota->Dialoghi().testi(), QStringList{"Modificato codice Iva" + kAggiorno});
        QStringList righe, spese;
        for (int r = 1; r <= 5; ++r)
            righe << Testo(Campo("Iva", r));
        for (int r = 1; r <= 2; ++r)
            spese << Testo(CampoSpesa("Iva", r));
        EXPECT_EQ(righe, c.righe);
        EXPECT_EQ(spese, c.spese);
        EXPECT_EQ(f->DatiBase().iva, QStringLiteral("10"));
    }
}

// A changed customer discount re-prices the A and M rows without a state that had the old one: new chain, new
// total at the same unit price rounded to the currency's decimals, Lire and Euro values from it.
TEST_P(PropagazioneTestata, LoScontoClienteRicalcolaLeRigheAlCentesimo) {
    struct Attesa {
        int riga;
        const char *scontoCli, *scontoTot;
        double totale, lire, euro;
    };
    struct Caso {
        const char* nome;
        const char* moneta;
        const char* vecchio;
        const char* nuovo;
        std::vector<Riga> righe;
        std::vector<Attesa> attese;
    };
    const std::vector<Caso> casi = {
        {"euro, da 10 a 10+5",
         "Euro",
         "10",
         "10+5",
         {{1, "A", "", "10", "", "", 6, 289.00, 1734},
          {2, "A", "", "20", "", "", 1, 100, 80},
          {3, "A", "", "10", "", "", 1, 100, 90, "E"},
          {4, "M", "", "10", "", "", 0, 100, 50},
          {5, "D", "", "10"},
          {6, "A", "", "10", "5", "", 2, 199.90, 341.83}},
         {{1, "10+5", "10+5", 1482.57, 2870656, 1482.57},
          {2, "20", "<null>", 80, -1, -1},
          {3, "10", "<null>", 90, -1, -1},
          {4, "10+5", "10+5", 50, 96814, 50},
          {5, "10", "<null>", 0, -1, -1},
          {6, "10+5", "5+10+5", 324.74, 628784, 324.74}}},
        {"lire, da 10 a 10+5",
         "L.",
         "10",
         "10+5",
         {{1, "A", "", "10", "", "", 1, 33333, 30000}},
         {{1, "10+5", "10+5", 28500, 28500, 14.72}}},
        {"da vuoto a 5",
         "Euro",
         "",
         "5",
         {{1, "A", "", "", "", "", 2, 10, 20}, {2, "A", "", "10", "", "", 2, 10, 18}},
         {{1, "5", "5", 19, 36789, 19}, {2, "10", "<null>", 18, -1, -1}}},
        {"da 10 a vuoto",
         "Euro",
         "10",
         "",
         {{1, "A", "", "10", "", "", 2, 10, 18}},
         {{1, "<null>", "<null>", 20, 38725, 20}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Righe(c.righe);
        Testata(QStringLiteral("Moneta = '%1', ScontoCli = %2").arg(QString::fromUtf8(c.moneta), Lit(c.vecchio)));
        frmPrvTest* f = Apri6(QString::fromUtf8(c.moneta));
        ASSERT_NE(f, nullptr);
        f->txt(CampoTestata::ScontoCli)->setText(QString::fromUtf8(c.nuovo));
        pilota->Dialoghi().Rispondi(1);
        EXPECT_TRUE(Salva(*f));
        EXPECT_EQ(pilota->Dialoghi().testi(), QStringList{"Modificato Sconto Cliente" + kAggiorno});
        for (const Attesa& a : c.attese) {
            SCOPED_TRACE(a.riga);
            EXPECT_EQ(Testo(Campo("ScontoCli", a.riga)), QString::fromUtf8(a.scontoCli));
            EXPECT_EQ(Testo(Campo("ScontoTot", a.riga)), QString::fromUtf8(a.scontoTot));
            EXPECT_NEAR(Campo("ValTotale", a.riga).toDouble(), a.totale, 1e-9);
            EXPECT_NEAR(Campo("ValLire", a.riga).toDouble(), a.lire, 1e-9);
            EXPECT_NEAR(Campo("ValEuro", a.riga).toDouble(), a.euro, 1e-9);
            EXPECT_NEAR(Campo("ValUnitario", a.riga).toDouble(), c.righe[static_cast<size_t>(a.riga - 1)].unitario,
                        1e-9);
        }
    }
}

// Rows stored by earlier versions kept a blank state, customer discount or flag as an empty text and a blank
// commission as 0: a change of the header still finds them, as it finds the rows that hold Null.
TEST_P(PropagazioneTestata, LeRigheConIVuotiDelleVersioniPrecedentiSonoAggiornate) {
    Righe({{1, "A", "22", "", "", "S", 2, 100, 200}, {2, "A", "22", "", "", "S", 1, 50, 50}});
    dbProva->Esegui("UPDATE QuotixDett SET Omaggio = 'N' WHERE Anno = 2024 AND NumRif = 6");
    dbProva->Esegui("UPDATE QuotixDett SET StatoRiga = '', ScontoCli = '', PercProvv1 = 0 WHERE Anno = 2024 AND "
                    "NumRif = 6 AND RigDet = 1");
    Testata(QStringLiteral("ScontoCli = NULL, TipoProvv = 'P', PercProvv1 = NULL"));
    frmPrvTest* f = Apri6();
    ASSERT_NE(f, nullptr);
    f->txt(CampoTestata::ScontoCli)->setText(QStringLiteral("10"));
    f->txt(CampoTestata::PercProvv1)->setText(QStringLiteral("6"));
    pilota->Dialoghi().Rispondi(1); // the discount: "&Si"
    pilota->Dialoghi().Rispondi(2); // the commission: "&Uguali"
    EXPECT_TRUE(Salva(*f));
    ASSERT_EQ(pilota->Dialoghi().testi().size(), 2) << pilota->Dialoghi().testi().join('|').toStdString();
    for (int r : {1, 2}) {
        SCOPED_TRACE(r);
        EXPECT_EQ(Testo(Campo("ScontoCli", r)), QStringLiteral("10"));
        EXPECT_NEAR(Campo("ValTotale", r).toDouble(), r == 1 ? 180 : 45, 1e-9);
        EXPECT_NEAR(Campo("PercProvv1", r).toDouble(), 6, 1e-9);
    }
    EXPECT_NEAR(Valore("SELECT TotMerce FROM QuotixTest WHERE Anno = 2024 AND NumRif = 6").toDouble(), 225, 0.005);
}

// The payment discount enters the chain of the rows subject to it while "Sconto pag. su dett.:" is checked, and
// leaves it when the box is unchecked; their own customer discount stays.
TEST_P(PropagazioneTestata, LoScontoPagamentoEntraEEsceDalleRighe) {
    struct Caso {
        const char* nome;
        const char* testata; // stored header before the change
        const char* flag;    // the box afterwards
        const char* pagamento;
        const char* domanda;
        const char* scontoTot; // of the subject row
    };
    const std::vector<Caso> casi = {
        {"sconto pagamento cambiato col flag acceso", "ScoPagSuDett = 'S', ScontoPag = '2'", "S", "3",
         "Modificato Sconto Cliente o Sconto pagamento", "10+3"},
        {"flag spento", "ScoPagSuDett = 'S', ScontoPag = '2'", "N", "2",
         "Modificato Sconto Cliente o Flag Sconto pagamento", "10"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Righe({{1, "A", "", "10", "", "S", 1, 100, 88.2}, {2, "A", "", "7", "", "N", 1, 100, 93}});
        Testata(QStringLiteral("ScontoCli = '10', ") + c.testata);
        frmPrvTest* f = Apri6();
        ASSERT_NE(f, nullptr);
        f->txt(CampoTestata::ScoPagSuDett)->setText(QString::fromUtf8(c.flag));
        f->che(CasellaTestata::ScoPagSuDett)->setCheckState(*c.flag == 'S' ? Qt::Checked : Qt::Unchecked);
        f->txt(CampoTestata::ScontoPag)->setText(QString::fromUtf8(c.pagamento));
        pilota->Dialoghi().Rispondi(1);
        EXPECT_TRUE(Salva(*f));
        EXPECT_EQ(pilota->Dialoghi().testi(), QStringList{QString::fromUtf8(c.domanda) + kAggiorno});
        EXPECT_EQ(Testo(Campo("ScontoTot", 1)), QString::fromUtf8(c.scontoTot));
        EXPECT_EQ(Testo(Campo("ScontoCli", 1)), QStringLiteral("10"));
        EXPECT_NEAR(Campo("ValTotale", 1).toDouble(), *c.flag == 'S' ? 87.3 : 90, 1e-9);
        EXPECT_NEAR(Campo("ValTotale", 2).toDouble(), 93, 1e-9); // not subject: untouched
        EXPECT_NEAR(Campo("ValEuro", 2).toDouble(), -1, 1e-9);
    }
}

// A row of an article with levels takes the sum of its level rows once those without a state were re-priced; one
// whose level rows are all gone is worth 0.
TEST_P(PropagazioneTestata, UnaRigaALivelliPrendeLaSommaDeiSuoiLivelli) {
    dbProva->Esegui("UPDATE Articoli SET LivGruppo1 = 'TAG' WHERE Articolo IN ('SCR-160', 'SED-ERG')");
    for (bool taglie : {true, false}) {
        SCOPED_TRACE(taglie);
        Righe({{1, "A", "", "10", "", "", 3, 100, 270, "", "SCR-160", 1},
               {2, "A", "", "10", "", "", 1, 100, 90, "", "SED-ERG", 2}});
        Livello(1, "S", 2, 100, 180, "");
        Livello(1, "M", 1, 100, 90, "E");
        Testata(QStringLiteral("ScontoCli = '10'"));
        frmPrvTest* f = Apri6();
        ASSERT_NE(f, nullptr);
        shell::globali().gsGesTaglie = taglie ? QStringLiteral("S") : QStringLiteral("N");
        f->txt(CampoTestata::ScontoCli)->setText(QStringLiteral("10+5"));
        pilota->Dialoghi().Rispondi(1);
        EXPECT_TRUE(Salva(*f));
        if (taglie) {
            EXPECT_NEAR(CampoLiv("ValTotale", 1, "S").toDouble(), 171, 1e-9);
            EXPECT_EQ(CampoLiv("ScontoTot", 1, "S").toString(), QStringLiteral("10+5"));
            EXPECT_NEAR(CampoLiv("ValTotale", 1, "M").toDouble(), 90, 1e-9); // processed: kept, but counted
            EXPECT_EQ(CampoLiv("ScontoTot", 1, "M").toString(), QStringLiteral("10"));
            EXPECT_NEAR(Campo("ValTotale", 1).toDouble(), 261, 1e-9);
            EXPECT_NEAR(Campo("ValLire", 1).toDouble(), 505366, 1e-9);
            EXPECT_NEAR(Campo("ValTotale", 2).toDouble(), 0, 1e-9);
            EXPECT_NEAR(Campo("ValEuro", 2).toDouble(), 0, 1e-9);
        } else {
            // levels not managed: plain rows, their level rows left alone
            EXPECT_NEAR(CampoLiv("ValTotale", 1, "S").toDouble(), 180, 1e-9);
            EXPECT_EQ(CampoLiv("ScontoTot", 1, "S").toString(), QStringLiteral("10"));
            EXPECT_NEAR(Campo("ValTotale", 1).toDouble(), 256.5, 1e-9);
            EXPECT_NEAR(Campo("ValTotale", 2).toDouble(), 85.5, 1e-9);
        }
    }
}

// The commission of agent 1 reaches every row of the quote ("&Tutte"), or only the rows with the old one
// ("&Uguali"); a blank commission is matched and stored as Null.
TEST_P(PropagazioneTestata, LaProvvigioneTutteOUguali) {
    struct Caso {
        const char* nome;
        const char* vecchia;
        const char* nuova;
        int risposta;
        QStringList attese; // rows 1 to 4 afterwards
    };
    const std::vector<Caso> casi = {
        {"tutte", "5", "6", 1, {"6", "6", "6", "6"}},
        {"uguali", "5", "6", 2, {"6", "6", "3", "<null>"}},
        {"uguali, vecchia vuota", "", "6", 2, {"5", "5", "3", "6"}},
        {"tutte, nuova vuota", "5", "", 1, {"<null>", "<null>", "<null>", "<null>"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Righe({{1, "A", "", "", "", "", 0, 0, 0, "", "", 0, 5.0},
               {2, "D", "", "", "", "", 0, 0, 0, "", "", 0, 5.0},
               {3, "A", "", "", "", "", 0, 0, 0, "E", "", 0, 3.0},
               {4, "M"}});
        Testata(QStringLiteral("TipoProvv = 'P', PercProvv1 = %1").arg(*c.vecchia ? c.vecchia : "NULL"));
        frmPrvTest* f = Apri6();
        ASSERT_NE(f, nullptr);
        f->txt(CampoTestata::PercProvv1)->setText(QString::fromUtf8(c.nuova));
        pilota->Dialoghi().Rispondi(c.risposta);
        EXPECT_TRUE(Salva(*f));
        ASSERT_EQ(pilota->Dialoghi().testi().size(), 1);
        EXPECT_TRUE(pilota->Dialoghi().testi().first().startsWith(QStringLiteral("Modificato Provvigione")));
        QStringList righe;
        for (int r = 1; r <= 4; ++r) {
            const QVariant v = Campo("PercProvv1", r);
            righe << (v.isNull() ? QStringLiteral("<null>") : QString::number(v.toDouble()));
        }
        EXPECT_EQ(righe, c.attese);
    }
}

// A new customer's charge expense replaces the old one when the charge is automatic; the pension-fund expense
// follows the customer; a document type with sign "-" gets neither, and without the automatic charge nothing moves.
TEST_P(PropagazioneTestata, LaSpesaDelClienteSegueIlCliente) {
    dbProva->Esegui("INSERT INTO Spese (Spesa, Descrizione, Iva, Percentuale, Importo, Moneta, Standard, CassaPrev) "
                    "VALUES ('CAS', 'Cassa previdenza', '22', 4, 0, 'Euro', 'N', 'S')");
    struct Caso {
        const char* nome;
        bool automatica;
        const char* segno;
        bool cassaPrev;
        QStringList spese; // codes afterwards, by row
    };
    const std::vector<Caso> casi = {
        {"automatica", true, "+", false, {"INC"}},
        {"automatica con cassa", true, "+", true, {"CAS", "INC"}},
        {"non automatica", false, "+", false, {"TRA"}},
        {"segno meno", true, "-", true, {"TRA"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        primo.menu.ImpostaParPersonale("Fatture", "SpesaClieAutom", c.automatica ? "S" : "N");
        primo.menu.ImpostaParametro("CauCon.SpesaCassaPrev", "CAS");
        Righe({{1, "A"}});
        Spesa(1, "TRA", "22");
        frmPrvTest* f = Apri6();
        ASSERT_NE(f, nullptr);
        // the customer's decoder: the old customer had TRA, the new one has INC
        f->Cliente().msSpesa = QStringLiteral("TRA");
        f->msSegno = QString::fromUtf8(c.segno);
        f->SalDatiBase(false);
        f->Cliente().msSpesa = QStringLiteral("INC");
        f->Cliente().mbCassaPrevCli = c.cassaPrev;
        f->txt(CampoTestata::Descrizione)->setText(QStringLiteral("Armadi archivio, rev. 2"));
        EXPECT_TRUE(Salva(*f));
        QStringList spese;
        QSqlQuery q(dbProva->db());
        ASSERT_TRUE(q.exec("SELECT Spesa FROM QuotixSpese WHERE Anno = 2024 AND NumRif = 6 ORDER BY Spesa"));
        while (q.next())
            spese << q.value(0).toString();
        EXPECT_EQ(spese, c.spese);
        EXPECT_EQ(f->DatiBase().spesa, QStringLiteral("INC")); // renewed once the save is committed
    }
}

// A new exchange rate recomputes the Lire and Euro values of every A and M row, processed ones too, and of the
// level rows when they are managed, behind a progress window that holds the input; the totals stay.
TEST_P(PropagazioneTestata, IlCambioRicalcolaLireEdEuro) {
    for (bool taglie : {true, false}) {
        SCOPED_TRACE(taglie);
        Righe({{1, "A", "", "", "", "", 1, 100, 100}, {2, "M", "", "", "", "", 1, 50, 50, "E"}, {3, "D"}});
        Livello(1, "S", 1, 100, 100, "");
        Testata(QStringLiteral("Moneta = 'USD', Cambio = 1.085"));
        frmPrvTest* f = Apri6(QStringLiteral("USD"));
        ASSERT_NE(f, nullptr);
        shell::globali().gsGesTaglie = taglie ? QStringLiteral("S") : QStringLiteral("N");
        f->txt(CampoTestata::Cambio)->setText(QStringLiteral("1,25"));
        QStringList titoli;
        bool bloccata = false;
        // what the user sees while the rows are rewritten
        QTimer sonda;
        QObject::connect(&sonda, &QTimer::timeout, [&] {
            QWidget* modale = QApplication::activeModalWidget();
            if (!modale || modale->objectName() != QLatin1String("frmInElab") || !modale->isVisible())
                return;
            bloccata = true;
            const QString titolo = modale->windowTitle();
            if (!titoli.contains(titolo)) {
                titoli << titolo;
                if (titoli.size() == 1)
                    modale->grab().save(QDir(CartellaSchermate()).filePath(QStringLiteral("frmInElab_cambio.png")),
                                        "PNG");
            }
        });
        sonda.start(0);
        EXPECT_TRUE(Salva(*f));
        sonda.stop();
        EXPECT_TRUE(bloccata);
        EXPECT_EQ(titoli.value(0), QStringLiteral("Calcolo cambio dettagli"));
        if (taglie) {
            EXPECT_EQ(titoli.value(1), QStringLiteral("Calcolo cambio dettagli-livelli"));
        }
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_NEAR(Campo("ValTotale", 1).toDouble(), 100, 1e-9);
        EXPECT_NEAR(Campo("ValEuro", 1).toDouble(), 125, 1e-9);
        EXPECT_NEAR(Campo("ValLire", 1).toDouble(), 242034, 1e-9);
        EXPECT_NEAR(Campo("ValEuro", 2).toDouble(), 62.5, 1e-9);
        EXPECT_NEAR(Campo("ValEuro", 3).toDouble(), -1, 1e-9);
        EXPECT_NEAR(CampoLiv("ValEuro", 1, "S").toDouble(), taglie ? 125 : -1, 1e-9);
        EXPECT_EQ(f->DatiBase().cambio, f->txt(CampoTestata::Cambio)->text());
    }
}

// Only the currency code changed, or the same rate written otherwise: nothing recomputed, no progress window.
TEST_P(PropagazioneTestata, UnCambioUgualeNonRicalcola) {
    Righe({{1, "A", "", "", "", "", 1, 100, 100}});
    Testata(QStringLiteral("Moneta = 'USD', Cambio = 1.25"));
    frmPrvTest* f = Apri6(QStringLiteral("USD"));
    ASSERT_NE(f, nullptr);
    f->txt(CampoTestata::Cambio)->setText(QStringLiteral("1,250000"));
    f->txt(CampoTestata::Moneta)->setText(QStringLiteral("Euro"));
    EXPECT_TRUE(Salva(*f));
    EXPECT_NEAR(Campo("ValEuro", 1).toDouble(), -1, 1e-9);
    EXPECT_FALSE(shell::finestre().FormCaricata(QStringLiteral("frmInElab")));
}

// A write refused by the database in any step takes back the whole save: header, rows, level rows and expenses
// stay as stored, the error is shown, and the next save asks the same question again.
TEST_P(PropagazioneTestata, UnGuastoInOgniPassoRiportaTuttoComEra) {
    struct Caso {
        const char* nome;
        const char* tabella;
        const char* evento;
        int campo;
        const char* valore;
        int risposte; // questions answered "&Si" (the first answer chooses "&Tutte" for commissions)
    };
    const std::vector<Caso> casi = {
        {"iva", "QuotixSpese", "UPDATE", 270, "10", 1},
        {"sconto cliente", "QuotixLiv", "UPDATE", 240, "10+5", 1},
        {"provvigioni", "QuotixDett", "UPDATE", 490, "6", 1},
        {"spesa cliente", "QuotixSpese", "INSERT", 95, "Armadi, rev. 3", 0},
        {"cambio", "QuotixLiv", "UPDATE", 410, "1,25", 0},
    };
    primo.menu.ImpostaParPersonale("Fatture", "SpesaClieAutom", "S");
    dbProva->Esegui("UPDATE Articoli SET LivGruppo1 = 'TAG' WHERE Articolo = 'SCR-160'");
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Righe({{1, "A", "22", "10", "", "", 3, 100, 270, "", "SCR-160", 1, 5.0},
               {2, "A", "22", "10", "", "", 1, 100, 90}});
        Livello(1, "S", 3, 100, 270, "");
        Spesa(1, "TRA", "22");
        Testata("Iva = '22', ScontoCli = '10', TipoProvv = 'P', PercProvv1 = 5, Moneta = 'USD', Cambio = 1.085, "
                "Descrizione = 'Armadi'");
        const QString prima = TestataSalvata();
        IniettaGuasto(*dbProva, QString::fromUtf8(c.tabella), QString::fromUtf8(c.evento));
        frmPrvTest* f = Apri6(QStringLiteral("USD"));
        ASSERT_NE(f, nullptr);
        shell::globali().gsGesTaglie = QStringLiteral("S");
        f->Cliente().msSpesa = QStringLiteral("TRA");
        f->SalDatiBase(false);
        f->Cliente().msSpesa = QStringLiteral("INC");
        f->txt(c.campo)->setText(QString::fromUtf8(c.valore));
        for (int i = 0; i < c.risposte; ++i)
            pilota->Dialoghi().Rispondi(1);
        pilota->Dialoghi().Rispondi(1); // the error report
        EXPECT_FALSE(Salva(*f));
        const QStringList testi = pilota->Dialoghi().testi();
        ASSERT_EQ(testi.size(), c.risposte + 1);
        EXPECT_TRUE(testi.last().startsWith(QStringLiteral("Errore("))) << testi.last().toStdString();
        EXPECT_EQ(TestataSalvata(), prima);
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM QuotixDett WHERE Anno = 2024 AND NumRif = 6 AND Iva = '22' AND "
                        "ScontoCli = '10' AND ValEuro = -1 AND ScontoTot IS NULL"),
                  2);
        EXPECT_NEAR(Campo("PercProvv1", 1).toDouble(), 5, 1e-9);
        EXPECT_NEAR(CampoLiv("ValEuro", 1, "S").toDouble(), -1, 1e-9);
        EXPECT_EQ(CampoLiv("ScontoTot", 1, "S").toString(), QStringLiteral("10"));
        EXPECT_EQ(Testo(CampoSpesa("Spesa", 1)) + Testo(CampoSpesa("Iva", 1)), QStringLiteral("TRA22"));
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM QuotixSpese WHERE Anno = 2024 AND NumRif = 6"), 1);
        EXPECT_EQ(f->DatiBase().spesa, QStringLiteral("TRA"));
        EXPECT_TRUE(f->Scheda()->TransInterna());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr); // the progress window gave the input back
        // the same save again, the fault gone: asked again, and through
        dbProva->Esegui(QStringLiteral("DROP TRIGGER IF EXISTS guasto_%1_%2%3")
                            .arg(QString::fromUtf8(c.tabella), QString::fromUtf8(c.evento),
                                 GetParam() == Motore::PostgreSQL ? " ON " + QString::fromUtf8(c.tabella) : ""));
        pilota->Dialoghi().Azzera();
        for (int i = 0; i < c.risposte; ++i)
            pilota->Dialoghi().Rispondi(1);
        EXPECT_TRUE(Salva(*f));
        EXPECT_EQ(pilota->Dialoghi().testi().size(), c.risposte);
        EXPECT_NE(TestataSalvata(), prima);
    }
}

// The first save of a new quote adds the standard expenses, the pension fund of a customer subject to it and the
// customer's charge expense; none for a document type with sign "-".
TEST_P(PropagazioneTestata, IlPrimoSalvataggioAggiungeLeSpeseStandard) {
    dbProva->Esegui("INSERT INTO Spese (Spesa, Descrizione, Iva, Percentuale, Importo, Moneta, Standard, CassaPrev) "
                    "VALUES ('CAS', 'Cassa previdenza', '22', 4, 0, 'Euro', 'N', 'S')");
    primo.menu.ImpostaParPersonale("Fatture", "SpesaClieAutom", "S");
    primo.menu.ImpostaParametro("CauCon.SpesaCassaPrev", "CAS");
    for (const char* segno : {"+", "-"}) {
        SCOPED_TRACE(segno);
        frmPrvTest* f = Apri();
        ASSERT_NE(f, nullptr);
        NuovoPerAlbergoSole(*f);
        f->txt(CampoTestata::Descrizione)->setText(QStringLiteral("Nuovo preventivo"));
        f->msSegno = QString::fromUtf8(segno);
        f->Cliente().msSpesa = QStringLiteral("TRA");
        f->Cliente().mbCassaPrevCli = true;
        EXPECT_TRUE(Salva(*f));
        const QString numero = f->txt(CampoTestata::NumRif)->text();
        QStringList spese;
        QSqlQuery q(dbProva->db());
        ASSERT_TRUE(
            q.exec("SELECT Spesa FROM QuotixSpese WHERE Anno = 2024 AND NumRif = " + numero + " ORDER BY Spesa"));
        while (q.next())
            spese << q.value(0).toString();
        EXPECT_EQ(spese, *segno == '+' ? QStringList({"CAS", "IMB", "TRA"}) : QStringList());
        // the footer the expenses change is stored by the same save: nothing is left due for later
        EXPECT_FALSE(f->mbAggPiede);
        EXPECT_EQ(Valore("SELECT TotSpese FROM QuotixTest WHERE Anno = 2024 AND NumRif = " + numero).toDouble() > 0,
                  *segno == '+');
    }
}

// The footer of a first save refused by the database: nothing of the new quote stays (header, expenses), the user
// is told, the page keeps the new quote to be saved again, and the next save stores it whole.
TEST_P(PropagazioneTestata, UnPiedeRifiutatoAlPrimoSalvataggioNonLasciaNulla) {
    const int prima = Valore("SELECT COUNT(*) FROM QuotixTest").toInt();
    const int spesePrima = Valore("SELECT COUNT(*) FROM QuotixSpese").toInt();
    IniettaGuasto(*dbProva, QStringLiteral("QuotixTest"), QStringLiteral("UPDATE"),
                  GetParam() == Motore::PostgreSQL ? QStringLiteral("NEW.TotSpese IS DISTINCT FROM OLD.TotSpese")
                                                   : QStringLiteral("NEW.TotSpese IS NOT OLD.TotSpese"));
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    NuovoPerAlbergoSole(*f);
    f->txt(CampoTestata::Descrizione)->setText(QStringLiteral("Nuovo preventivo"));
    f->msSegno = QStringLiteral("+");
    pilota->Dialoghi().Rispondi(1); // the error report
    EXPECT_FALSE(Salva(*f));
    ASSERT_EQ(pilota->Dialoghi().testi().size(), 1);
    EXPECT_TRUE(pilota->Dialoghi().testi().first().startsWith(QStringLiteral("Errore n")))
        << pilota->Dialoghi().testi().first().toStdString();
    EXPECT_EQ(Valore("SELECT COUNT(*) FROM QuotixTest").toInt(), prima);
    EXPECT_EQ(Valore("SELECT COUNT(*) FROM QuotixSpese").toInt(), spesePrima);
    EXPECT_EQ(f->Scheda()->StatoPagina(), StatoScheda::Inserimento);
    EXPECT_EQ(f->txt(CampoTestata::Descrizione)->text(), QStringLiteral("Nuovo preventivo"));

    dbProva->Esegui("DROP TRIGGER guasto_QuotixTest_UPDATE" +
                    QString(GetParam() == Motore::PostgreSQL ? " ON QuotixTest" : ""));
    pilota->Dialoghi().Azzera();
    EXPECT_TRUE(Salva(*f));
    EXPECT_TRUE(pilota->Dialoghi().testi().isEmpty()) << pilota->Dialoghi().testi().join('|').toStdString();
    const QString numero = f->txt(CampoTestata::NumRif)->text();
    EXPECT_EQ(Valore("SELECT COUNT(*) FROM QuotixTest").toInt(), prima + 1);
    EXPECT_GT(Valore("SELECT TotSpese FROM QuotixTest WHERE Anno = 2024 AND NumRif = " + numero).toDouble(), 0);
    EXPECT_EQ(f->Scheda()->StatoPagina(), StatoScheda::Memorizzato);
}

// A standard expense the database refuses is reported with its number and text; the pension-fund and the customer's
// expenses are still added.
TEST_P(PropagazioneTestata, UnaSpesaStandardRifiutataNonFermaLeAltre) {
    dbProva->Esegui("INSERT INTO Spese (Spesa, Descrizione, Iva, Percentuale, Importo, Moneta, Standard, CassaPrev) "
                    "VALUES ('CAS', 'Cassa previdenza', '22', 4, 0, 'Euro', 'N', 'S')");
    primo.menu.ImpostaParPersonale("Fatture", "SpesaClieAutom", "S");
    primo.menu.ImpostaParametro("CauCon.SpesaCassaPrev", "CAS");
    IniettaGuasto(*dbProva, QStringLiteral("QuotixSpese"), QStringLiteral("INSERT"),
                  QStringLiteral("NEW.Spesa = 'IMB'"));
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    NuovoPerAlbergoSole(*f);
    f->msSegno = QStringLiteral("+");
    f->Cliente().msSpesa = QStringLiteral("TRA");
    f->Cliente().mbCassaPrevCli = true;
    pilota->Dialoghi().Rispondi(1); // the error report
    EXPECT_TRUE(Salva(*f));         // the quote itself is stored
    ASSERT_EQ(pilota->Dialoghi().testi().size(), 1);
    EXPECT_TRUE(pilota->Dialoghi().testi().first().startsWith(QStringLiteral("Errore(")))
        << pilota->Dialoghi().testi().first().toStdString();
    QStringList spese;
    QSqlQuery q(dbProva->db());
    ASSERT_TRUE(q.exec("SELECT Spesa FROM QuotixSpese WHERE Anno = 2024 AND NumRif = " +
                       f->txt(CampoTestata::NumRif)->text() + " ORDER BY Spesa"));
    while (q.next())
        spese << q.value(0).toString();
    EXPECT_EQ(spese, QStringList({"CAS", "TRA"}));
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(PropagazioneTestata);

} // namespace
