#include <QAbstractItemModel>
#include <QSet>
#include <QSqlQuery>
#include <QTabBar>
#include <QTableView>
#include <vector>
#include <cmath>

#include "TestataDiProva.h"

#include "AritmeticaImporti.h"
#include "Valute.h"
#include "scCalcPiedeFat.h"

namespace CampoTestata = quote_header::CampoTestata;
namespace DidascaliaTestata = quote_header::DidascaliaTestata;
namespace EtichettaTestata = quote_header::EtichettaTestata;

using quote_header::frmPrvTest;

namespace {

// Quote 2024/20 of Rossi Arredamenti: goods at 22 %, 10 % and exempt, a withholding-tax row, transport, collection
// and a stamp-per-bill expense on a bank receipt in two instalments, and the withholding code 20 on the header.
class PiedeTestata : public TestataDiProva {
protected:
    void SetUp() override {
        TestataDiProva::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        Inserisci("Spese", {{"Spesa", "BOL"},
                            {"Descrizione", "Bolli sulle ricevute"},
                            {"TipoAddebito", "T"},
                            {"Iva", "E15"},
                            {"Gruppo", "50"},
                            {"Mastro", "01"},
                            {"Conto", "050"},
                            {"RifStampa", 4},
                            {"ImportoLire", 0.5},
                            {"ImportoMin", 1.0},
                            {"ImportoMax", 20.0},
                            {"CassaPrev", "N"},
                            {"SoggScontoPagam", "N"},
                            {"SoggRitAcc", "N"},
                            {"Moneta", "Euro"}});
        Preventivo(20, "Euro", 20.0);
    }
    void Preventivo(int numero, const QString& moneta, double percRitAcc) {
        Inserisci("QuotixTest", {{"Anno", 2024},
                                 {"NumRif", numero},
                                 {"DataRif", QDate(2024, 5, 10)},
                                 {"FattDocumento", "PRE"},
                                 {"GruppoCli", "06"},
                                 {"MastroCli", "01"},
                                 {"ContoCli", "0001"},
                                 {"Tipo", "3"},
                                 {"Descrizione", "Arredo reception"},
                                 {"Moneta", moneta},
                                 {"Cambio", moneta == "Euro" ? 1.0 : 1.085},
                                 {"Pagamento", "RB3060"},
                                 {"PrezziIvati", "N"},
                                 {"ScoPagSuDett", "N"},
                                 {"PercRitAcc", percRitAcc},
                                 {"Iva", "22"}});
        struct {
            const char* iva;
            double qta, prezzo;
            const char* ritenuta;
        } const righe[] = {
            {"22", 3, 412.37, "S"}, {"22", 2, 1180.05, "N"}, {"10", 5, 169.1, "N"}, {"E15", 1, 120.4, "N"}};
        int riga = 0;
        for (const auto& r : righe) {
            ++riga;
            Inserisci("QuotixDett", {{"Anno", 2024},
                                     {"NumRif", numero},
                                     {"RigDet", riga},
                                     {"RigLiv", 0},
                                     {"TipoRiga", "A"},
                                     {"Omaggio", "N"},
                                     {"FlScontoPag", "N"},
                                     {"SoggRitAcc", r.ritenuta},
                                     {"Iva", r.iva},
                                     {"Qta", r.qta},
                                     {"ValUnitario", r.prezzo},
                                     {"ValTotale", r.qta * r.prezzo},
                                     {"GruppoVen", "40"},
                                     {"MastroVen", "01"},
                                     {"ContoVen", "001"}});
        }
        const std::tuple<const char*, const char*, double, double> spese[] = {
            {"TRA", "22", 0, 25}, {"INC", "E15", 0, 2.5}, {"BOL", "E15", 1, 0}};
        riga = 0;
        for (const auto& [spesa, iva, percentuale, importo] : spese)
            Inserisci("QuotixSpese", {{"Anno", 2024},
                                      {"NumRif", numero},
                                      {"Riga", ++riga},
                                      {"Spesa", spesa},
                                      {"Iva", iva},
                                      {"Percentuale", percentuale},
                                      {"Importo", importo},
                                      {"SoggRitAcc", "N"},
                                      {"SoggScontoPagam", "N"}});
    }
    // The engine run the footer must show.
    static void Motore(totals::scCalcPiedeFat& m, int numero, double percRitAcc = -1) {
        m.osTabTesta = "QuotixTest";
        m.osTabDett = "QuotixDett";
        m.osTabLiv = "QuotixLiv";
        m.osTabSpese = "QuotixSpese";
        m.obErrNoDett = false;
        m.CalcPiedeFat(2024, numero, false, percRitAcc);
    }
    static QString Euro(const Importo& i) { return i.testo(2, true); }
    // As the footer shows an amount: grouped, two decimals, nothing for zero.
    static QString Piede(const Importo& i) {
        return ggUtil().MascheraNumero(i.inDouble(), 2, QString(), false, QStringLiteral("#,##^"));
    }
    static double Numero(const QString& testo) { return ggUtil().ValoreDouble(testo); }
};

// The footer shows what the engine computes, to the cent, and a save stores exactly those figures.
TEST_P(PiedeTestata, IlPiedeEIlMotoreCoincidonoEVengonoMemorizzati) {
    totals::scCalcPiedeFat m;
    Motore(m, 20);
    ASSERT_EQ(m.oiNumErrori, 0) << m.osErrori.toStdString();
    for (const char* iva : {"22", "10", "E15"}) // several VAT codes
        ASSERT_TRUE(m.ogIve->obEsiste(iva)) << iva;
    ASSERT_GT(m.odRitAcc.inDouble(), 0);

    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Mostra(*f, 20);
    ASSERT_EQ(Stato(*f), StatoScheda::Memorizzato);
    ASSERT_TRUE(f->AggPiede(false));
    const std::pair<int, const Importo*> attesi[] = {{170, &m.odTotFattura}, {150, &m.odTotImponibile},
                                                     {160, &m.odTotIva},     {140, &m.odTotMerce},
                                                     {130, &m.odTotSpese},   {278, &m.odRitAcc}};
    for (const auto& [indice, importo] : attesi)
        EXPECT_EQ(f->lab(indice)->text(), Euro(*importo)) << indice;
    EXPECT_EQ(Numero(f->txt(CampoTestata::ImponRitAcc)->text()), m.odTotImpRitAcc.inDouble());
    EXPECT_TRUE(f->lab(EtichettaTestata::TotMonetaDitta)->isHidden());
    pilota->Fotografa(QStringLiteral("frmPrvTest_piede_%1").arg(NomeMotore(GetParam())));

    pilota->Premi(QStringLiteral("Salva"));
    PilotaFinestra::Attendi();
    const std::pair<const char*, const Importo*> memorizzati[] = {
        {"TotDocum", &m.odTotFattura}, {"TotImpon", &m.odTotImponibile}, {"TotIva", &m.odTotIva},
        {"TotMerce", &m.odTotMerce},   {"TotSpese", &m.odTotSpese},      {"ImponRitAcc", &m.odTotImpRitAcc}};
    for (const auto& [colonna, importo] : memorizzati)
        EXPECT_NEAR(Valore(QStringLiteral("SELECT %1 FROM QuotixTest WHERE Anno = 2024 AND NumRif = 20").arg(colonna))
                        .toDouble(),
                    importo->inDouble(), 0.0001)
            << colonna;
    EXPECT_FALSE(f->InVar());
}

// With the withholding code on the screen only the withholding figures change, computed with that code and not
// with the stored one.
TEST_P(PiedeTestata, SoloLaRitenutaConIlCodiceSulloSchermo) {
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Mostra(*f, 20);
    ASSERT_TRUE(f->AggPiede(false));
    const QString documento = f->lab(EtichettaTestata::TotDocum)->text();
    const QString memorizzata = f->lab(EtichettaTestata::RitAcc)->text();
    f->txt(CampoTestata::PercRitAcc)->setText(QStringLiteral("1000,5")); // 10 % on half the taxable amount
    ASSERT_TRUE(f->AggPiede(true));
    totals::scCalcPiedeFat m;
    Motore(m, 20, 1000.5);
    ASSERT_EQ(m.oiNumErrori, 0) << m.osErrori.toStdString();
    ASSERT_NE(Euro(m.odRitAcc), memorizzata); // the stored code 20 gives another tax
    EXPECT_EQ(f->lab(EtichettaTestata::RitAcc)->text(), Euro(m.odRitAcc));
    EXPECT_EQ(f->lab(EtichettaTestata::TotDocum)->text(), documento);
}

// Engine errors reach the user with "Totali non aggiornati"; the footer keeps its figures and nothing is stored.
TEST_P(PiedeTestata, GliErroriDelMotoreLascianoIlPiedeComEra) {
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Mostra(*f, 20);
    ASSERT_TRUE(f->AggPiede(false));
    const QString documento = f->lab(EtichettaTestata::TotDocum)->text();
    // the quote is gone from the database meanwhile
    Esegui(QStringLiteral("DELETE FROM QuotixTest WHERE Anno = 2024 AND NumRif = 20"));
    pilota->Dialoghi().Rispondi(1);
    EXPECT_FALSE(f->AggPiede(false));
    ASSERT_FALSE(pilota->Dialoghi().testi().isEmpty());
    EXPECT_TRUE(pilota->Dialoghi().testi().last().endsWith(QStringLiteral("\r\nTotali non aggiornati")))
        << pilota->Dialoghi().testi().last().toStdString();
    EXPECT_FALSE(pilota->Dialoghi().testi().last().contains(QStringLiteral("\r\n\r\n")));
    EXPECT_EQ(f->lab(EtichettaTestata::TotDocum)->text(), documento);
}

// A quote without rows is no error: only its expenses make the footer, and its goods show their zero with the
// currency's decimals.
TEST_P(PiedeTestata, UnPreventivoSenzaRigheHaSoloLeSpese) {
    Esegui(QStringLiteral("DELETE FROM QuotixDett WHERE Anno = 2024 AND NumRif = 20"));
    totals::scCalcPiedeFat m;
    Motore(m, 20);
    ASSERT_EQ(m.oiNumErrori, 0) << m.osErrori.toStdString();
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Mostra(*f, 20);
    f->lab(EtichettaTestata::TotMerce)->setText(QStringLiteral("999,00"));
    EXPECT_TRUE(f->AggPiede(false));
    EXPECT_EQ(f->lab(EtichettaTestata::TotMerce)->text(), "0,00");
    EXPECT_EQ(f->lab(EtichettaTestata::TotSpese)->text(), Piede(m.odTotSpese));
    EXPECT_EQ(f->lab(EtichettaTestata::TotDocum)->text(), Piede(m.odTotFattura));
}

// A currency change shows the same figures with the new decimals: they are kept as numbers, never read back from
// the rounded captions.
TEST_P(PiedeTestata, IDecimaliDellaValutaCambianoLaVistaNonIlValore) {
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Mostra(*f, 20);
    ASSERT_TRUE(f->AggPiede(false));
    const QString documento = f->lab(EtichettaTestata::TotDocum)->text();
    f->Moneta().Decodificata().numDec = 0;
    f->Moneta().Decodificata().numDecTesto = QStringLiteral("#,##0");
    f->AggTotali(false);
    EXPECT_EQ(f->lab(EtichettaTestata::TotDocum)->text(),
              ggUtil().MascheraNumero(Numero(documento), 0, QString(), false, "#,##^"));
    f->Moneta().Decodificata().numDec = 2;
    f->Moneta().Decodificata().numDecTesto = QStringLiteral("#,##0.00");
    f->AggTotali(false);
    EXPECT_EQ(f->lab(EtichettaTestata::TotDocum)->text(), documento);
}

// Shown rounded to whole units, the totals are still stored with the engine's figures.
TEST_P(PiedeTestata, IlSalvataggioMemorizzaLeCifreDelMotoreNonLeDidascalieArrotondate) {
    totals::scCalcPiedeFat m;
    Motore(m, 20);
    ASSERT_EQ(m.oiNumErrori, 0) << m.osErrori.toStdString();
    ASSERT_NE(m.odTotFattura.inDouble(), std::round(m.odTotFattura.inDouble())); // the rounding shows
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Mostra(*f, 20);
    ASSERT_TRUE(f->AggPiede(false));
    f->Moneta().Decodificata().numDec = 0;
    f->Moneta().Decodificata().numDecTesto = QStringLiteral("#,##0");
    f->AggTotali(false);
    pilota->Premi(QStringLiteral("Salva"));
    const auto memorizzato = [this](const char* colonna) {
        return Valore(QStringLiteral("SELECT %1 FROM QuotixTest WHERE Anno = 2024 AND NumRif = 20").arg(colonna))
            .toDouble();
    };
    EXPECT_NEAR(memorizzato("TotDocum"), m.odTotFattura.inDouble(), 0.0001);
    EXPECT_NEAR(memorizzato("TotImpon"), m.odTotImponibile.inDouble(), 0.0001);
    EXPECT_NEAR(memorizzato("TotIva"), m.odTotIva.inDouble(), 0.0001);
    // a total the user overwrote is read from its text again
    Mostra(*f, 20);
    ASSERT_TRUE(f->AggPiede(false));
    f->lab(EtichettaTestata::TotSpese)->setText(QStringLiteral("1,50"));
    pilota->Premi(QStringLiteral("Salva"));
    EXPECT_NEAR(memorizzato("TotSpese"), 1.5, 0.0001);
}

struct CasoMonetaRif {
    const char* moneta;
    const char* cambio;
    const char* operatore;
    bool mostrato;
};

// The total in the company currency shows only for another currency, converted at the rate on the screen.
TEST_P(PiedeTestata, TotaleInMonetaDiRiferimento) {
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Mostra(*f, 20);
    ASSERT_TRUE(f->AggPiede(false));
    const CasoMonetaRif casi[] = {
        {"Euro", "1", "/", false}, {"EURO", "1", "/", false}, {"USD", "1,085", "*", true}, {"USD", "2", "/", true}};
    for (const CasoMonetaRif& c : casi) {
        SCOPED_TRACE(std::string(c.moneta) + c.cambio);
        f->txt(CampoTestata::Moneta)->setText(QString::fromUtf8(c.moneta));
        f->txt(CampoTestata::Cambio)->setText(QString::fromUtf8(c.cambio));
        f->Moneta().Decodificata().operatore = QString::fromUtf8(c.operatore);
        f->MostraTotMon();
        EXPECT_EQ(f->lab(EtichettaTestata::TotMonetaDitta)->isVisible(), c.mostrato);
        EXPECT_EQ(f->label1(DidascaliaTestata::TotMonetaDitta)->isVisible(), c.mostrato);
        if (!c.mostrato)
            continue;
        util::ValoriValuta v;
        const double atteso = util::ConvertiValuta(
            Numero(f->lab(EtichettaTestata::TotDocum)->text()), Numero(f->txt(CampoTestata::Cambio)->text()),
            f->Moneta().Decodificata().operatore, QString::fromUtf8(c.moneta), v, true, true, true);
        EXPECT_EQ(f->lab(EtichettaTestata::TotMonetaDitta)->text(),
                  ggUtil().MascheraNumero(atteso, 2, QString(), false, "#,##^"));
    }
}

struct CasoRitenuta {
    const char* codice;
    const char* imponibile;
    const char* atteso;
};

// The withholding tax shown while its code is edited, from the stored taxable amount.
TEST_P(PiedeTestata, RitenutaMostrataMentreSiScriveIlCodice) {
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Mostra(*f, 20);
    f->Moneta().Decodificata().numDec = 2;
    f->Moneta().Decodificata().numDecTesto = QStringLiteral("#,##0.00");
    const CasoRitenuta casi[] = {
        {"0", "1000", ""},            // no code
        {"20", "1.000,00", "200,00"}, // 20 % of the whole amount
        {"2000,5", "1000", "100,00"}, // 20 % on half
        {"4", "0,10", ""},            // 0.004 rounds to nothing
        {"20", "1234,57", "246,91"},  // rounded to the cent
    };
    for (const CasoRitenuta& c : casi) {
        f->txt(CampoTestata::PercRitAcc)->setText(QString::fromUtf8(c.codice));
        f->txt(CampoTestata::ImponRitAcc)->setText(QString::fromUtf8(c.imponibile));
        f->MostraRitAcc();
        EXPECT_EQ(f->lab(EtichettaTestata::RitAcc)->text(), QString::fromUtf8(c.atteso))
            << c.codice << " " << c.imponibile;
    }
    // leaving the code box shows the new tax at once
    f->txt(CampoTestata::ImponRitAcc)->setText(QStringLiteral("500"));
    f->TasPagine()->setCurrentIndex(0);
    PilotaFinestra::Attendi();
    pilota->Scrivi(QStringLiteral("txt_275"), QStringLiteral("10"));
    EXPECT_EQ(f->lab(EtichettaTestata::RitAcc)->text(), "50,00");
}

// A withholding code typed in the box shows its tax with every decimal of the currency, as the decoded euro gives
// them, trailing zeros included.
TEST_P(PiedeTestata, LaRitenutaScrittaHaTuttiIDecimaliDellaMoneta) {
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Mostra(*f, 20);
    ASSERT_TRUE(f->AggPiede(false));
    f->txt(CampoTestata::ImponRitAcc)->setText(QStringLiteral("1780,30"));
    f->TasPagine()->setCurrentIndex(0);
    PilotaFinestra::Attendi();
    pilota->Scrivi(QStringLiteral("txt_275"), QStringLiteral("150")); // 1.5 % of 1,780.30: 26.7045
    EXPECT_EQ(f->lab(EtichettaTestata::RitAcc)->text(), QStringLiteral("26,70"));
    pilota->Scrivi(QStringLiteral("txt_275"), QStringLiteral("20"));
    EXPECT_EQ(f->lab(EtichettaTestata::RitAcc)->text(), QStringLiteral("356,06"));
}

// The totals get back the colour of the state label.
TEST_P(PiedeTestata, IColoriDeiTotaliTornanoQuelliDiPartenza) {
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    for (int i : {130, 140, 150, 160, 170})
        UtilGenerali::ImpostaColoreSfondo(f->lab(i), 255);
    f->SetLabBackColor();
    for (int i : {130, 140, 150, 160, 170})
        EXPECT_EQ(UtilGenerali::ColoreSfondo(f->lab(i)), UtilGenerali::ColoreSfondo(f->lab(EtichettaTestata::Stato)))
            << i;
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(PiedeTestata);

// The demo company's quotes as a new user finds them: priced rows, the polo shirts of quote 6 by size, expense
// rows on quotes 1 and 6, and stored totals.
class PreventiviDemo : public TestataDiProva {
protected:
    // The stored header columns and the engine's figure each must hold.
    static std::vector<std::pair<const char*, const Importo*>> Totali(const totals::scCalcPiedeFat& m) {
        return {{"TotDocum", &m.odTotFattura}, {"TotImpon", &m.odTotImponibile}, {"TotIva", &m.odTotIva},
                {"TotMerce", &m.odTotMerce},   {"TotSpese", &m.odTotSpese},      {"ImponRitAcc", &m.odTotImpRitAcc}};
    }
    static void Calcola(totals::scCalcPiedeFat& m, int numero) {
        m.osTabTesta = "QuotixTest";
        m.osTabDett = "QuotixDett";
        m.osTabLiv = "QuotixLiv";
        m.osTabSpese = "QuotixSpese";
        m.obErrNoDett = false;
        m.CalcPiedeFat(2024, numero, false, -1);
    }
};

// Each stored total of a demo quote is the engine's own figure, whether the company manages levels (the polo
// shirts count by their level rows, joined on RigLiv) or not (by their row).
TEST_P(PreventiviDemo, ITotaliMemorizzatiSonoQuelliDelMotore) {
    for (const char* livelli : {"N", "S"}) {
        primo.menu.ImpostaParametro("Mag.GesTaglie", livelli);
        for (int numero : {1, 3, 5, 6}) {
            SCOPED_TRACE(std::string("livelli ") + livelli + ", preventivo " + std::to_string(numero));
            totals::scCalcPiedeFat m;
            Calcola(m, numero);
            ASSERT_EQ(m.oiNumErrori, 0) << m.osErrori.toStdString();
            EXPECT_GT(m.odTotFattura.inDouble(), 0);
            for (const auto& [colonna, importo] : Totali(m))
                EXPECT_NEAR(Valore(QStringLiteral("SELECT %1 FROM QuotixTest WHERE Anno = 2024 AND NumRif = %2")
                                       .arg(colonna)
                                       .arg(numero))
                                .toDouble(),
                            importo->inDouble(), 1e-9)
                    << colonna;
        }
    }
    // quote 1: goods at 22 %, transport, packing at 2 % of the goods and the exempt collection expense
    totals::scCalcPiedeFat m;
    Calcola(m, 1);
    EXPECT_EQ(m.odTotMerce.testo(2, false), QStringLiteral("3333,20"));
    EXPECT_EQ(m.odTotSpese.testo(2, false), QStringLiteral("94,16"));
    EXPECT_TRUE(m.ogIve->obEsiste(QStringLiteral("E15")));
}

// Every demo row and level row holds what the rows window computes from its quantity and unit price, in the
// document currency, in Lire and in Euro; each row has its own RigLiv, and the level rows of the polo shirts add
// up to their row.
TEST_P(PreventiviDemo, LeRigheHannoGliImportiCheIlProgrammaCalcola) {
    ASSERT_NE(Apri(), nullptr); // the company's currencies, as the program reads them
    const auto controlla = [](const QSqlQuery& q, const QString& dove) {
        const double qta = q.value(QStringLiteral("Qta")).toDouble();
        const double unitario = q.value(QStringLiteral("ValUnitario")).toDouble();
        EXPECT_GT(unitario, 0) << dove.toStdString();
        EXPECT_TRUE(q.value(QStringLiteral("ScontoTot")).toString().isEmpty()) << dove.toStdString();
        const double totale = ggUtil().Arrotonda(util::ImportoNettoRiga(unitario, qta, 0, false, 4), "A", 1, -2);
        EXPECT_DOUBLE_EQ(q.value(QStringLiteral("ValTotale")).toDouble(), totale) << dove.toStdString();
        util::ValoriValuta v;
        util::ConvertiValuta(totale, 1.0, QStringLiteral("/"), QStringLiteral("Euro"), v, true, true, true, {}, {}, {},
                             false, false, QStringLiteral("E"), QStringLiteral("E"));
        EXPECT_DOUBLE_EQ(q.value(QStringLiteral("ValLire")).toDouble(), v.lire) << dove.toStdString();
        EXPECT_DOUBLE_EQ(q.value(QStringLiteral("ValEuro")).toDouble(), v.euro) << dove.toStdString();
    };
    QSqlQuery righe(dbProva->db());
    ASSERT_TRUE(righe.exec("SELECT NumRif, RigDet, RigLiv, Qta, ValUnitario, ValTotale, ValLire, ValEuro, ScontoTot, "
                           "Iva FROM QuotixDett WHERE Anno = 2024 ORDER BY NumRif, RigDet"));
    QSet<QPair<int, int>> rigLiv;
    int lette = 0;
    while (righe.next()) {
        ++lette;
        const int numero = righe.value(0).toInt();
        const QString dove = QStringLiteral("riga %1/%2").arg(numero).arg(righe.value(1).toInt());
        controlla(righe, dove);
        EXPECT_EQ(righe.value(QStringLiteral("Iva")).toString(), QStringLiteral("22")) << dove.toStdString();
        EXPECT_NE(righe.value(2).toInt(), 0) << dove.toStdString();
        EXPECT_FALSE(rigLiv.contains({numero, righe.value(2).toInt()})) << dove.toStdString();
        rigLiv.insert({numero, righe.value(2).toInt()});
    }
    EXPECT_EQ(lette, 7);

    QSqlQuery livelli(dbProva->db());
    ASSERT_TRUE(livelli.exec("SELECT Livello1, Livello2, Qta, ValUnitario, ValTotale, ValLire, ValEuro, ScontoTot "
                             "FROM QuotixLiv WHERE Anno = 2024 AND NumRif = 6 AND RigLiv = 2 ORDER BY Qta, Livello1"));
    QStringList taglie;
    double qta = 0, totale = 0;
    while (livelli.next()) {
        controlla(livelli, livelli.value(0).toString());
        EXPECT_EQ(livelli.value(1).toString(), QStringLiteral("~ç~"));
        taglie << livelli.value(0).toString() + QLatin1Char(' ') + livelli.value(2).toString();
        qta += livelli.value(2).toDouble();
        totale += livelli.value(4).toDouble();
    }
    EXPECT_EQ(taglie, (QStringList{"S 5", "XL 5", "L 10", "M 10"}));
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM QuotixLiv"), 4);
    EXPECT_DOUBLE_EQ(qta,
                     Valore("SELECT Qta FROM QuotixDett WHERE Anno = 2024 AND NumRif = 6 AND RigDet = 2").toDouble());
    EXPECT_DOUBLE_EQ(
        totale, Valore("SELECT ValTotale FROM QuotixDett WHERE Anno = 2024 AND NumRif = 6 AND RigDet = 2").toDouble());
}

// Quotes 1 and 6 open with their figures: the footer shows the stored totals, the rows grid the prices.
TEST_P(PreventiviDemo, IlPiedeELaGrigliaMostranoLeCifre) {
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    for (int numero : {1, 6}) {
        SCOPED_TRACE(numero);
        Mostra(*f, numero);
        ASSERT_EQ(Stato(*f), StatoScheda::Memorizzato);
        const double documento =
            Valore(QStringLiteral("SELECT TotDocum FROM QuotixTest WHERE Anno = 2024 AND NumRif = %1").arg(numero))
                .toDouble();
        EXPECT_EQ(f->lab(EtichettaTestata::TotDocum)->text(),
                  ggUtil().MascheraNumero(documento, 2, QString(), false, "#,##^"));
        for (int i : {130, 140, 150, 160})
            EXPECT_FALSE(f->lab(i)->text().isEmpty()) << i;
        const QAbstractItemModel* griglia = f->dbgDett()->model();
        ASSERT_NE(griglia, nullptr);
        int prezzo = -1;
        for (int c = 0; c < griglia->columnCount(); ++c)
            if (griglia->headerData(c, Qt::Horizontal).toString() == QLatin1String("Prz_Unitario"))
                prezzo = c;
        ASSERT_GE(prezzo, 0);
        ASSERT_GT(griglia->rowCount(), 0);
        for (int r = 0; r < griglia->rowCount(); ++r)
            EXPECT_GT(griglia->data(griglia->index(r, prezzo)).toDouble(), 0) << r;
        pilota->Fotografa(QStringLiteral("frmPrvTest_demo_%1_%2").arg(numero).arg(NomeMotore(GetParam())));
    }
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(PreventiviDemo);

} // namespace
