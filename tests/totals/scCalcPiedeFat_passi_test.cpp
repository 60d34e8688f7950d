// The totals engine's later steps on small quotes: apportionment of expense VAT, VAT reconciliation, withholding tax
// and pension fund, prices with VAT, and the nested withholding run's errors.
#include "AmbienteTotali.h"

#include "DialoghiScriptati.h"
#include "SqlPiedeFat.h"

#include <QSqlQuery>

using totals::scCalcPiedeFat;
using totals::scIva;

namespace {

struct Articolo {
    const char* iva;
    const char* beneUsato;
    double importo;
};

class PassiPiedeFat : public ProvaTotali {
protected:
    // A quote of 2024 without payment discount or down payment, with one row per article.
    void Preventivo(long n, const QList<Articolo>& righe, const QList<QPair<QString, QVariant>>& testata = {}) {
        QList<QPair<QString, QVariant>> t = {{"ScontoPag", ""}, {"Acconto", 0.0}};
        t += testata;
        Testata(n, "Euro", t);
        int r = 0;
        for (const Articolo& a : righe) {
            ++r;
            Riga(n, r,
                 {{"Iva", a.iva},
                  {"BeneUsato", a.beneUsato},
                  {"Qta", 1.0},
                  {"ValUnitario", a.importo},
                  {"ValTotale", a.importo}});
        }
    }

    void Esegui(scCalcPiedeFat& motore, long n, double percRitAcc = -1) {
        TabellePreventivo(motore);
        motore.CalcPiedeFat(2024, n, false, percRitAcc);
    }
};

// ---- order of the VAT lines ----

// The rows are taken by VAT code without regard to letter case, on both engines: a code written in two ways
// makes one line, named after the first row (by row number) that uses it.
TEST_P(PassiPiedeFat, RigheIvaNellOrdineDeiCodiciSenzaRiguardoAlleMaiuscole) {
    Preventivo(1, {{"e15", "", 5}, {"22", "", 100}, {"10", "", 50}, {"E15", "", 7}});
    scCalcPiedeFat m;
    Esegui(m, 1);
    ASSERT_EQ(m.oiNumErrori, 0) << m.osErrori.toStdString();
    QStringList codici;
    for (const scIva& riga : m.ogIve->ocCollIva)
        codici << riga.osIva;
    EXPECT_EQ(codici, QStringList({"10", "22", "e15"}));
    EXPECT_EQ(m.ogIve->ogIva("E15").odMerce, I(12));
    EXPECT_TRUE(m.ogIve->ogIva("e15").obIvaEsente);
}

// The summary's lines, and each line's accounts, come in the order the database sorts the rows by VAT code, account
// and row number (its letter case rules, its place for a Null code), whatever order the rows were numbered in:
// with few distinct codes and accounts, and with more than are handed to the database to sort on their own.
TEST_P(PassiPiedeFat, RigheEContiNellOrdineDelDatabase) {
    const QVariant codici[] = {"22", QVariant(), "e15", "10", "E15", "Z9", "", "b1", "B1"};
    const char* conti[] = {"001", "A01", "a01", "b", "B2", "_x", " 9", "Ab", "aB"};
    QSqlDatabase db = dbProva->db();
    for (int numRighe : {14, 600}) {
        SCOPED_TRACE(numRighe);
        const long n = 1000 + numRighe;
        Testata(n, "Euro", {{"ScontoPag", ""}});
        ASSERT_TRUE(db.transaction());
        for (int r = 1; r <= numRighe; ++r) {
            const QString conto = numRighe < 100 ? QString(conti[(r * 4) % 9])
                                                 : QStringLiteral("%1%2").arg(r % 2 ? "a" : "A").arg((r * 7919) % 1009);
            Riga(n, r,
                 {{"Iva", codici[(r * 5) % 9]},
                  {"ContoVen", conto},
                  {"Qta", 1.0},
                  {"ValUnitario", 1.0},
                  {"ValTotale", 1.0}});
        }
        ASSERT_TRUE(db.commit());

        // The order the database gives the rows, first sightings kept (keys match without regard to case).
        const QString contoUnito = totals::sql::ContoUnito("QuotixDett", "GruppoVen", "MastroVen", "ContoVen");
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("SELECT QuotixDett.Iva, " + contoUnito +
                           " FROM QuotixDett WHERE NumRif = " + QString::number(n) + " AND Anno = 2024 ORDER BY " +
                           totals::sql::ChiaveCodice("QuotixDett", "Iva") + ", " + contoUnito + ", RigDet"));
        QStringList linee;
        QHash<QString, QStringList> contiDi;
        while (q.next()) {
            const QString iva = q.value(0).toString();
            QString linea = iva;
            const auto gia = std::find_if(linee.cbegin(), linee.cend(),
                                          [&](const QString& l) { return l.compare(iva, Qt::CaseInsensitive) == 0; });
            if (gia != linee.cend())
                linea = *gia;
            else
                linee << iva;
            QStringList& c = contiDi[linea];
            if (!c.contains(q.value(1).toString(), Qt::CaseInsensitive))
                c << q.value(1).toString();
        }

        scCalcPiedeFat m;
        Esegui(m, n);
        ASSERT_EQ(m.oiNumErrori, 0) << m.osErrori.toStdString();
        QStringList lineeMotore;
        for (const scIva& riga : m.ogIve->ocCollIva) {
            lineeMotore << riga.osIva;
            QStringList contiMotore;
            for (const auto& cp : riga.ocCollControPte)
                contiMotore << cp.osConto;
            EXPECT_EQ(contiMotore, contiDi.value(riga.osIva)) << riga.osIva.toStdString();
        }
        EXPECT_EQ(lineeMotore, linee);
        EXPECT_EQ(m.odTotMerce, I(numRighe));
    }
}

// ---- apportionment of the expenses whose VAT follows the goods ----

struct CasoRipartizione {
    const char* nome;
    QList<Articolo> righe;
    QList<double> quote; // the expense's share of each line, in the lines' order
};

// Lines in the summary's order, which is the order of their VAT codes.
const CasoRipartizione kCasiRipartizione[] = {
    {"SettantaTrenta", {{"10", "", 700}, {"22", "", 300}}, {7, 3}},
    // 33.333 % each would give 3.33 three times: the last line takes the cent left over.
    {"TreUguali", {{"10", "", 100}, {"22", "", 100}, {"22", "A1", 100}}, {3.33, 3.33, 3.34}},
    // Six incidences of 16.667 add up to 100.002: the shares still add up to the expense.
    {"SeiUguali",
     {{"10", "", 100}, {"22", "", 100}, {"22", "A1", 100}, {"22", "A2", 100}, {"22", "A3", 100}, {"22", "A4", 100}},
     {1.67, 1.67, 1.67, 1.67, 1.67, 1.65}},
    // An exempt line takes no share; its part of the taxable total goes to the last taxable line.
    {"EsenteEscluso", {{"10", "", 500}, {"22", "", 200}, {"E15", "", 300}}, {5, 5, 0}},
};

TEST_P(PassiPiedeFat, RipartizioneLeQuoteSommanoAllaSpesaEIlPiedeTorna) {
    long n = 100;
    for (const CasoRipartizione& c : kCasiRipartizione) {
        SCOPED_TRACE(c.nome);
        Preventivo(++n, c.righe);
        Spesa(n, 1, "RIPART", {{"Importo", 10.0}});
        scCalcPiedeFat m;
        Esegui(m, n);
        ASSERT_EQ(m.oiNumErrori, 0) << m.osErrori.toStdString();
        ASSERT_FALSE(m.ogIve->obEsiste("~§~Ç"));
        Importo merce, somma;
        for (qsizetype i = 0; i < c.righe.size(); ++i) {
            const scIva& riga = m.ogIve->ocCollIva[std::size_t(i)];
            EXPECT_EQ(riga.odSValSpese, I(c.quote[i])) << riga.osIva.toStdString();
            EXPECT_EQ(riga.odSpeseRipart, I(c.quote[i])) << riga.osIva.toStdString();
            if (c.quote[i] != 0) {
                EXPECT_EQ(riga.odCPSValSpese("5001030", true, "", ""), I(c.quote[i]));
                EXPECT_EQ(riga.odCPSValSpese("5001030", false, "", ""), I(c.quote[i]));
            }
            somma += riga.odSpeseRipart;
            merce += I(c.righe[i].importo);
        }
        EXPECT_EQ(somma, I(10));
        EXPECT_EQ(m.odTotImponibile + m.odTotEsente, merce + I(10));
        EXPECT_EQ(m.odTotSpese, I(10));
    }
}

TEST_P(PassiPiedeFat, RipartizioneConImponibileZeroNonDivide) {
    Preventivo(2, {{"22", "", 100}, {"10", "", -100}});
    Spesa(2, 1, "RIPART", {{"Importo", 10.0}});
    scCalcPiedeFat m;
    Esegui(m, 2);
    ASSERT_EQ(m.oiNumErrori, 0) << m.osErrori.toStdString();
    // No incidence can be worked out: the last taxable line (in VAT code order) takes the whole expense.
    EXPECT_EQ(m.ogIve->ogIva("10").odIncid, I(0));
    EXPECT_EQ(m.ogIve->ogIva("22").odIncid, I(100));
    EXPECT_EQ(m.ogIve->ogIva("22").odSpeseRipart, I(10));
    EXPECT_EQ(m.odTotImponibile, I(10));
}

TEST_P(PassiPiedeFat, RipartizioneSuDocumentoEsenteVaTuttaAllaPrimaRiga) {
    Preventivo(3, {{"E15", "", 50}});
    Spesa(3, 1, "RIPART", {{"Importo", 10.0}});
    scCalcPiedeFat m;
    Esegui(m, 3);
    ASSERT_EQ(m.oiNumErrori, 0) << m.osErrori.toStdString();
    EXPECT_TRUE(m.obFattEsente);
    const scIva& esente = m.ogIve->ogIva("E15");
    EXPECT_EQ(esente.odIncid, I(0));
    EXPECT_EQ(esente.odSpeseRipart, I(10));
    EXPECT_EQ(m.odTotEsente, I(60));
    EXPECT_EQ(m.odTotIva, I(0));
}

TEST_P(PassiPiedeFat, RipartizioneSenzaRigheIvaDaUnErroreChiaro) {
    Testata(4, "Euro");
    Riga(4, 1, {{"TipoRiga", "D"}, {"Iva", ""}});
    Spesa(4, 1, "RIPART", {{"Importo", 10.0}});
    scCalcPiedeFat m;
    Esegui(m, 4);
    EXPECT_EQ(m.oiNumErrori, 1);
    EXPECT_EQ(m.osErrori, "Errore n°5 : Non ci sono righe IVA su cui ripartire le spese in fase "
                          "\"Ripartizione IVA spese\" del calcolo dei totali\r\n");
}

// ---- VAT ----

TEST_P(PassiPiedeFat, IvaDeiContiRiconciliataConLaRiga) {
    Preventivo(5, {{"22", "", 10.03}, {"22", "", 10.03}});
    QSqlQuery q(dbProva->db());
    ASSERT_TRUE(q.exec("UPDATE QuotixDett SET GruppoVen = '41' WHERE RigDet = 2 AND NumRif = 5"));
    scCalcPiedeFat m;
    Esegui(m, 5);
    ASSERT_EQ(m.oiNumErrori, 0) << m.osErrori.toStdString();
    const scIva& riga = m.ogIve->ogIva("22");
    EXPECT_EQ(riga.odImpon, I(20.06));
    EXPECT_EQ(riga.odImpos, I(4.41));
    EXPECT_EQ(riga.odCPImpos("4001001", true, "", ""), I(2.21));
    EXPECT_EQ(riga.odCPImpos("4101001", true, "", ""), I(2.20));
    EXPECT_EQ(riga.odCPImpos("4101001", false, "", ""), I(2.20));
    EXPECT_EQ(riga.odCPImpon("4101001", true, "", ""), I(10.03));
    EXPECT_EQ(m.odTotIva, I(4.41));
    EXPECT_EQ(m.odTotFattura, I(24.47));
}

TEST_P(PassiPiedeFat, PrezziIvatiScorporanoIvaESconto) {
    Preventivo(6, {{"22", "", 10.01}}, {{"PrezziIvati", "S"}, {"ScontoPag", "10"}});
    QSqlQuery q(dbProva->db());
    ASSERT_TRUE(q.exec("UPDATE QuotixDett SET FlScontoPag = 'S' WHERE NumRif = 6"));
    Spesa(6, 1, "TRASP", {{"Importo", 10.0}});
    scCalcPiedeFat m;
    Esegui(m, 6);
    ASSERT_EQ(m.oiNumErrori, 0) << m.osErrori.toStdString();
    const scIva& riga = m.ogIve->ogIva("22");
    // The expense's discount is worked on its VAT-inclusive value: 10 % of 12.20.
    EXPECT_EQ(riga.odSValIvSpesePerSco, I(12.20));
    EXPECT_EQ(riga.odScoPagamSpese, I(1.22));
    EXPECT_EQ(riga.odScoPagam, I(1.00));
    // Gross 10.01 - 1.00 + 12.20 - 1.22 = 19.99: 16.39 and its VAT would exceed it, so the taxable part is
    // truncated to 16.38 and the VAT is the rest, 3.61 (the rate gives 3.60 on 16.38).
    EXPECT_EQ(riga.odTotImpoImpos, I(19.99));
    EXPECT_EQ(riga.odImpon, I(16.38));
    EXPECT_EQ(riga.odImpos, I(3.61));
    EXPECT_TRUE(riga.obForzato);
    EXPECT_EQ(m.odTotMerce, I(8.20));
}

// With VAT-inclusive prices the pension-fund step works the expenses' VAT-inclusive values out again from their
// VAT-excluded ones; an apportioned expense must survive it.
TEST_P(PassiPiedeFat, SpesaRipartitaConPrezziIvatiRestaDopoLaCassaPrevidenza) {
    Preventivo(7, {{"22", "", 122}, {"10", "", 110}}, {{"PrezziIvati", "S"}});
    Spesa(7, 1, "RIPART", {{"Importo", 10.0}});
    Spesa(7, 2, "CASSA", {{"Percentuale", 4.0}});
    scCalcPiedeFat m;
    Esegui(m, 7);
    ASSERT_EQ(m.oiNumErrori, 0) << m.osErrori.toStdString();
    EXPECT_EQ(m.ogIve->ogIva("22").odSValIvSpese, I(6.10));
    EXPECT_EQ(m.ogIve->ogIva("10").odSValIvSpese, I(5.50));
    EXPECT_EQ(m.ogIve->ogIva("22").odImpon, I(105));
    EXPECT_EQ(m.ogIve->ogIva("10").odImpon, I(105));
    EXPECT_EQ(m.odTotImponibile, I(210));
    EXPECT_EQ(m.odTotFattura, I(243.60));
}

// ---- withholding tax and pension fund ----

struct CasoRitenuta {
    double codice; // pdPercRitAcc; negative reads the header's 20
    double baseEff, ritenuta;
};

TEST_P(PassiPiedeFat, RitenutaPerCodice) {
    const CasoRitenuta casi[] = {{-1, 1000, 200}, {20, 1000, 200},       {2000.5, 500, 100},
                                 {100, 1000, 10}, {99.99, 1000, 999.90}, {0, 0, 0}};
    Preventivo(8, {{"22", "", 1000}, {"10", "", 500}}, {{"PercRitAcc", 20.0}});
    QSqlQuery q(dbProva->db());
    ASSERT_TRUE(q.exec("UPDATE QuotixDett SET SoggRitAcc = 'S' WHERE RigDet = 1 AND NumRif = 8"));
    for (const CasoRitenuta& c : casi) {
        SCOPED_TRACE(c.codice);
        scCalcPiedeFat m;
        Esegui(m, 8, c.codice);
        ASSERT_EQ(m.oiNumErrori, 0) << m.osErrori.toStdString();
        EXPECT_EQ(m.odTotImpRitAcc, I(c.baseEff == 0 ? 0 : 1000));
        EXPECT_EQ(m.odTotImpRitAccEff, I(c.baseEff));
        EXPECT_EQ(m.odRitAcc, I(c.ritenuta));
        EXPECT_EQ(m.odTotFattura, I(1770));
        EXPECT_EQ(m.odTotPagare, I(1770) - I(c.ritenuta));
    }
}

TEST_P(PassiPiedeFat, CassaPrevidenzaNonImponibile) {
    menu.ImpostaParPersonale("Tutti", "CassaPrevNoImpon", "S");
    Preventivo(9, {{"22", "", 1000}});
    QSqlQuery q(dbProva->db());
    ASSERT_TRUE(q.exec("UPDATE QuotixDett SET SoggRitAcc = 'S' WHERE NumRif = 9"));
    Spesa(9, 1, "CASSA", {{"Percentuale", 4.0}, {"ImportoMax", 50.0}, {"ImportoMin", 45.0}});
    scCalcPiedeFat m;
    Esegui(m, 9, 0);
    ASSERT_EQ(m.oiNumErrori, 0) << m.osErrori.toStdString();
    EXPECT_TRUE(m.obCassaPrevNoImpon);
    // 4 % of 1000 is raised to the minimum; the contribution stays out of the expenses and the VAT.
    EXPECT_EQ(m.ouTotCassaPrev, I(45));
    EXPECT_EQ(m.odTotImpRitAcc, I(1000));
    EXPECT_EQ(m.odRitAcc, I(0));
    EXPECT_EQ(m.odTotSpese, I(0));
    EXPECT_EQ(m.ogSpesePerc->ImportoChiave("1"), I(0));
    EXPECT_EQ(m.odTotFattura, I(1220));
    EXPECT_EQ(m.odTotPagare, I(1220 - 45));
}

// Rows whose sum overflows only when the rows not subject to withholding are left out: the nested run fails
// while the outer one could go on.
TEST_P(PassiPiedeFat, ErroreDellaCorsaAnnidataArrivaAllElencoSenzaDialoghi) {
    DialoghiDiProva dialoghi;
    Preventivo(10, {{"22", "", 6e14}, {"22", "", -6e14}, {"22", "", 6e14}}, {{"PercRitAcc", 20.0}});
    QSqlQuery q(dbProva->db());
    ASSERT_TRUE(q.exec("UPDATE QuotixDett SET SoggRitAcc = 'S' WHERE RigDet IN (1, 3) AND NumRif = 10"));
    scCalcPiedeFat m;
    Esegui(m, 10);
    EXPECT_EQ(m.oiNumErrori, 2);
    const QStringList righe = m.osErrori.split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(righe.size(), 2) << m.osErrori.toStdString();
    EXPECT_TRUE(righe[0].startsWith("Errore n°6 : ")) << righe[0].toStdString();
    EXPECT_TRUE(righe[0].endsWith(" in fase \"Lettura Dettagli Normali\" del calcolo dei totali"));
    EXPECT_EQ(righe[1], "Errore n°0 : Totali ritenuta d'acconto non aggiornati in fase \"Calcola ritenuta "
                        "d'acconto\" del calcolo dei totali");
    // The run does not pass off a withholding of 0 as a result: it stops with nothing to pay worked out.
    EXPECT_EQ(m.odRitAcc, I(0));
    EXPECT_EQ(m.odTotPagare, I(0));
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
}

TEST_P(PassiPiedeFat, ErroreDellaCorsaAnnidataPerCassaPrevidenzaSenzaRitenuta) {
    DialoghiDiProva dialoghi;
    Preventivo(11, {{"22", "", 6e14}, {"22", "", -6e14}, {"22", "", 6e14}});
    QSqlQuery q(dbProva->db());
    ASSERT_TRUE(q.exec("UPDATE QuotixDett SET SoggRitAcc = 'S' WHERE RigDet IN (1, 3) AND NumRif = 11"));
    Spesa(11, 1, "CASSA", {{"Percentuale", 4.0}});
    scCalcPiedeFat m;
    Esegui(m, 11, 0);
    EXPECT_EQ(m.oiNumErrori, 2);
    EXPECT_TRUE(m.osErrori.contains("Totali ritenuta d'acconto non aggiornati"));
    EXPECT_EQ(m.ouTotCassaPrev, I(0));
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
}

} // namespace

QUOTIX_SU_ENTRAMBI_I_MOTORI(PassiPiedeFat);
