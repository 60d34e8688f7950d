/*
 * Checks how a typed code is turned into its description, its record or a column value, and when a
 * missing code opens the search window. Calls go through free functions that find the lookup
 * component and the menu in the shared globals, so a test sets those first and they are reset
 * afterwards. Search windows are answered by callbacks queued before the call under test. Other
 * tests cover personal parameters, the filter on inactive articles, the parsing of account codes
 * and types, the replaceable value decoder and exchange rates by date. A decoding returns -1 when
 * the code is found and 0 when it is not.
 */
#include "Decodifica.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <memory>

#include "AiutiDecodifiche.h"
#include "DittaDemoDiProva.h"
#include "DialoghiScriptati.h"
#include "ErroriProva.h"
#include "FinestraRicerca.h"
#include "Globali.h"
#include "ListeRicerca.h"
#include "MenuClientDiProva.h"
#include "Schema.h"

namespace {

// The demo company, with the lookup component and a menu double as the start-up wires them.
class DecodificaTest : public ProvaDittaDemo {
protected:
    void SetUp() override {
        ProvaDittaDemo::SetUp();
        // A skip or a failure in the base SetUp only ends that method, so it is checked again here
        // before dbProva is used.
        if (IsSkipped() || HasFailure())
            return;
        aiuto.ImpostaDatabase(dbProva->db());
        auto& g = shell::globali();
        // The globals keep bare pointers to members of this fixture; TearDown has to null them
        // before the fixture is destroyed, or the next test would reach dead objects.
        g.ggAiutoDecod = &aiuto;
        g.ggMenuClient = &menu;
    }
    void TearDown() override {
        auto& g = shell::globali();
        g.ggAiutoDecod = nullptr;
        g.ggMenuClient = nullptr;
        g.gsDecodHelpAbil = "N";
        g.gbDecodHelpPersKey = false;
        // The tests empty this together with a change of NoDecInattivi, so that the parameter is
        // read again; emptying it here keeps one test's answer out of the next.
        g.gsNoDecInattivi.clear();
        ProvaSuDatabase::TearDown();
    }
    // The next lookup: records the key (F3 searches by description) and the search text, then picks `riga`
    // (-1 cancels).
    void Risposta(int riga) {
        // The callback runs later, when the window opens, so `riga` is captured by value. The cast
        // is unchecked: the dialog that takes this answer must be a FinestraRicerca. Text and
        // title are recorded before the choice, so a cancelled search leaves its trace too.
        dialoghi->RispondiCon([this, riga](QDialog& d) {
            auto& f = static_cast<FinestraRicerca&>(d);
            cercati << f.txtCerca()->text();
            titoli << f.windowTitle();
            if (riga < 0)
                return 0;
            // The row has to be selected before the button is clicked, since the click confirms
            // the current selection.
            f.dbgRicerca()->selectRow(riga);
            f.findChild<QPushButton*>("cmdScegli")->click();
            return 1;
        });
    }

    AiutiDecodifiche aiuto;
    MenuClientDiProva menu;
    DialoghiDiProva dialoghi;
    QLineEdit casella;
    QLabel etichetta;
    // One entry is added per answered search, in order, so comparing the whole list also checks
    // how many searches there were.
    QStringList cercati, titoli;
};

} // namespace

// The search is enabled here, yet neither code may open it: a blank one has nothing to decode and
// gives 0, and "22" exists and gives -1.
TEST_P(DecodificaTest, CodiceBiancoOEsistenteNonApreLaRicerca) {
    shell::globali().gsDecodHelpAbil = "C";
    for (const char* codice : {"", "22"}) {
        casella.setText(codice);
        const int atteso = QString(codice).isEmpty() ? 0 : -1;
        EXPECT_EQ(util::DecodCodice("Iva", &casella, &etichetta).toInt(), atteso) << codice;
    }
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
}

// Same kind of missing code as in the next tests, but without "C" in gsDecodHelpAbil: the result
// is 0, the label carries the marker text and no window appears.
TEST_P(DecodificaTest, CodiceInesistenteSenzaOpzioneRestaInesistente) {
    casella.setText("99");
    EXPECT_EQ(util::DecodCodice("Iva", &casella, &etichetta).toInt(), 0);
    EXPECT_EQ(etichetta.text(), "** INESISTENTE **");
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
}

TEST_P(DecodificaTest, CodiceInesistenteApreLaRicercaEDecodificaLaScelta) {
    shell::globali().gsDecodHelpAbil = "C";
    casella.setText("ROSSI");
    Risposta(0);
    // Goes in as a list of column names and comes back as the values read from the chosen record:
    // "Localita" becomes "Milano". It must therefore be a variable and not a temporary.
    QVariant colonne = QStringList{"Localita"};
    int aperta = 0;
    casella.setText("0601");
    // The box holds "0601" while the separate search text is "06-01"; the recorded search shows
    // that the latter is what the window looks for.
    const QVariant esito = util::DecodCodiceForm("Conto", &casella, &etichetta, "3", 0, 0, "", &colonne, "", "", 0,
                                                 QVariant(), -1, -1, "06-01", aperta, 0, nullptr, 0);
    EXPECT_EQ(esito.toInt(), -1);
    EXPECT_EQ(aperta, -1);
    EXPECT_EQ(cercati, QStringList{"06-01"}); // the text to search stood in the box during the lookup
    EXPECT_EQ(casella.text(), "06-01-0001");  // an account is shown with dashes after the choice
    EXPECT_EQ(etichetta.text(), "Rossi Arredamenti S.r.l.");
    EXPECT_EQ(colonne.toList().value(0).toString(), "Milano");
}

TEST_P(DecodificaTest, RicercaAnnullataRimetteIlTestoEPoiProvaL_altroTasto) {
    shell::globali().gsDecodHelpAbil = "C";
    // Two cancellations are queued, one for each kind of search; the empty queue at the end proves
    // that both were used.
    Risposta(-1);
    Risposta(-1);
    int aperta = 0;
    casella.setText("9");
    QVariant colonne;
    const QVariant esito = util::DecodCodiceForm("Iva", &casella, &etichetta, QVariant(), 0, 0, "", &colonne, "", "", 0,
                                                 QVariant(), -1, -1, "xyz", aperta, 0, nullptr, 0);
    // The result is 0 because nothing was chosen, while `aperta` is -1 because a search was
    // opened: the two must be read separately. The box gets back its own "9" and not the search
    // text "xyz".
    EXPECT_EQ(esito.toInt(), 0);
    EXPECT_EQ(aperta, -1);
    EXPECT_EQ(casella.text(), "9");
    EXPECT_EQ(dialoghi->mostrati().size(), 2); // F2 then F3, never a third
    EXPECT_TRUE(dialoghi->codaVuota());
}

TEST_P(DecodificaTest, TastoPersonaleDelCampo) {
    auto& g = shell::globali();
    g.gsDecodHelpAbil = "C";
    g.gbDecodHelpPersKey = true;
    menu.ImpostaParPersonale("Tutti", "HlpIva", "3"); // F3: by description, so the typed text finds "Iva 10%"
    // Only one answer is queued, so the first window opened must already be the one that finds the
    // typed text; its first row puts "10" in the box.
    Risposta(0);
    casella.setText("aliquota ridotta");
    EXPECT_EQ(util::DecodCodice("Iva", &casella, &etichetta).toInt(), -1);
    EXPECT_EQ(casella.text(), "10");
}

TEST_P(DecodificaTest, DecodificaDiValoriERecord) {
    QVariant valore;
    // Naming a column makes the call return that column, here the discount, in place of the
    // description. The 0 and 8 before it are the defaults, written out only to reach the column
    // argument.
    EXPECT_EQ(util::DecodCodiceValore("Listino", "02", valore, QVariant(), 0, 8, "Sconto").toInt(), -1);
    EXPECT_EQ(valore.toString(), "10");
    casella.setText("BB");
    EXPECT_EQ(util::DecodCodiceRecord("PagTipi", "PagTipo", &casella, &etichetta).toInt(), -1);
    EXPECT_EQ(etichetta.text(), "Bonifico bancario");
}

TEST_P(DecodificaTest, TastiCheNonApronoLaRicerca) {
    int scelto = 0;
    for (int tasto : {112, 13, 124, 0}) {
        // An invalid QVariant says that the key started no search. It must not be confused with 0,
        // which the grid search returns after a choice.
        EXPECT_FALSE(util::PreparaHelpRicerca("Iva", &casella, &etichetta, tasto, QVariant(), scelto).isValid());
        QVariant valore;
        QString testo;
        EXPECT_FALSE(util::HelpRicercaGriglia("Iva", "Iva", valore, testo, tasto, "", 0, 0, QVariant()).isValid());
    }
    QVariant valore;
    QString testo;
    EXPECT_FALSE(util::HelpRicercaGriglia("Iva", "Iva", valore, testo, -2, "", 0, 0, QVariant()).isValid());
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
}

// The same extra field gives two columns with "No" in the list and three without it: "No" takes a
// column away and is not shown as one.
TEST_P(DecodificaTest, ListaCampiPersonaleENo) {
    menu.ImpostaParPersonale("Help", "IvaCampi", ",No,Aliquota");
    int colonne = -1;
    // The columns are counted while the window is open, then 0 closes it without a choice.
    // Capturing by reference works because the lookup ends before this test does; -1 would remain
    // if no window had opened.
    dialoghi->RispondiCon([&](QDialog& d) {
        colonne = static_cast<FinestraRicerca&>(d).dbgRicerca()->model()->columnCount();
        return 0;
    });
    int scelto = 0;
    // The result is 1 even though the window was cancelled: it reports that the key was handled,
    // and not that a code was chosen.
    EXPECT_EQ(util::PreparaHelpRicerca("Iva", &casella, &etichetta, 113, QVariant(), scelto).toInt(), 1);
    EXPECT_EQ(colonne, 2);
    // Nothing is cleared between the two lookups, so the new field list must be picked up by the
    // very next search.
    menu.ImpostaParPersonale("Help", "IvaCampi", "Aliquota");
    dialoghi->RispondiCon([&](QDialog& d) {
        colonne = static_cast<FinestraRicerca&>(d).dbgRicerca()->model()->columnCount();
        return 0;
    });
    util::PreparaHelpRicerca("Iva", &casella, &etichetta, 113, QVariant(), scelto);
    EXPECT_EQ(colonne, 3);
}

TEST_P(DecodificaTest, RicercaPerGrigliaRiportaValoreETesto) {
    Risposta(0);
    // The value is both input and output: "CAF" is the text to start from and the chosen code
    // "CAF-1KG" replaces it, with the description in `testo`. A choice gives 0 here, unlike the -1
    // of the decoding functions.
    QVariant valore = "CAF";
    QString testo;
    EXPECT_EQ(util::HelpRicercaGriglia("Articolo", "Articolo", valore, testo, 113, "", -1, -1, QVariant()).toInt(), 0);
    EXPECT_EQ(valore.toString(), "CAF-1KG");
    EXPECT_EQ(testo, "Caffè in grani miscela bar 1 kg");
}

// Parameterised tests run only once the suite is instantiated; this also covers the DecodificaTest
// cases defined further down.
QUOTIX_SU_ENTRAMBI_I_MOTORI(DecodificaTest);

// No fixture here, so the test installs its own menu. The pointer must be cleared at the end
// because `menu` is a local object.
TEST(Decodifica, FiltroInattivi) {
    MenuClientDiProva menu;
    shell::globali().ggMenuClient = &menu;
    menu.ImpostaParPersonale("Articoli", "NoDecInattivi", "S");
    shell::globali().gsNoDecInattivi.clear();
    EXPECT_EQ(util::FiltroInattivi("Articolo", "", false), " (ucase(Inattivo)<>'S') ");
    // An existing condition is kept and joined with And; an empty one gives the clause alone,
    // without a dangling And.
    EXPECT_EQ(util::FiltroInattivi("Articolo", "A = 1", false), "A = 1 And  (ucase(Inattivo)<>'S') ");
    // "ArticoloCod" gets the clause only when the last argument is true, whereas "Articolo" gets
    // it even with false. "Iva" keeps its filter as it is in either case.
    EXPECT_EQ(util::FiltroInattivi("ArticoloCod", "A = 1", false), "A = 1");
    EXPECT_EQ(util::FiltroInattivi("ArticoloCod", "", true), " (ucase(Inattivo)<>'S') ");
    EXPECT_EQ(util::FiltroInattivi("Iva", "B", true), "B");
    shell::globali().gsNoDecInattivi.clear();
    shell::globali().ggMenuClient = nullptr;
}

// The same account is split with or without dashes into two, two and four digits.
TEST(Decodifica, DividiConto) {
    for (const char* codice : {"06010001", "06-01-0001"}) {
        QString g, m, c;
        util::DividiConto(codice, g, m, c);
        EXPECT_EQ(QStringList({g, m, c}), QStringList({"06", "01", "0001"})) << codice;
    }
}

TEST(ListeRicerca, InterpretaTipoConto) {
    // With key 114 a leading letter in the typed text picks the type and is removed: "f01" with
    // "-3" gives type 2 and "01", "g01" with "cz" gives type 1. Without a letter the type is 0.
    // With 113 the text stays whole, so "c01" keeps its c and the type comes from the request
    // alone. Only the request starting with x sets flagX to 0.
    const struct {
        const char* tipo;
        const char* digitato;
        int tasto;
        const char* atteso;
        const char* digitatoDopo;
        int flagX;
        const char* resto;
    } casi[] = {
        {"3", "0601", 113, "3", "0601", -1, ""}, {"0", "0601", 113, "0", "0601", -1, ""},
        {"-4", "c01", 113, "0", "c01", -1, ""},  {"-3", "c01", 113, "3", "c01", -1, ""},
        {"-3", "f01", 114, "2", "01", -1, ""},   {"-3", "01", 114, "0", "01", -1, ""},
        {"xc", "g01", 113, "0", "g01", 0, ""},   {"c3", "01", 113, "3", "01", -1, ""},
        {"cz", "g01", 114, "1", "01", -1, ""},   {"zz", "01", 114, "0", "01", -1, ""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.tipo) + " / " + c.digitato + " / " + std::to_string(c.tasto));
        QString digitato = c.digitato, resto;
        QVariant tipo;
        // Starts at a value no case expects, so a flag left unwritten would fail.
        int flagX = 5;
        util::InterpretaTipoConto(c.tipo, digitato, c.tasto, tipo, flagX, resto);
        EXPECT_EQ(tipo.toString(), c.atteso);
        EXPECT_EQ(digitato, c.digitatoDopo);
        EXPECT_EQ(flagX, c.flagX);
        EXPECT_EQ(resto, c.resto);
    }
}

TEST_P(DecodificaTest, UnArticoloInattivoNonSiDecodificaQuandoLUtenteLoChiede) {
    // The flag is stored in lower case on purpose: the filter compares ucase(Inattivo) with 'S',
    // so 's' must count as inactive too.
    dbProva->Esegui("UPDATE Articoli SET Inattivo = 's' WHERE Articolo = 'SED-ERG'");
    menu.ImpostaParPersonale("Articoli", "NoDecInattivi", "S");
    casella.setText("SED-ERG");
    EXPECT_EQ(util::DecodCodice("Articolo", &casella, &etichetta).toInt(), 0);
    EXPECT_EQ(etichetta.text(), "** INESISTENTE **");
    casella.setText("MON-27"); // active: written without the flag, it takes "N"
    EXPECT_EQ(util::DecodCodice("Articolo", &casella, &etichetta).toInt(), -1);

    casella.setText("SED-ERG");
    // Without this the earlier answer "S" could still be in use, and the same article would stay
    // undecodable after the parameter changes to "N".
    shell::globali().gsNoDecInattivi.clear();
    menu.ImpostaParPersonale("Articoli", "NoDecInattivi", "N");
    EXPECT_EQ(util::DecodCodice("Articolo", &casella, &etichetta).toInt(), -1);
    EXPECT_NE(etichetta.text(), "** INESISTENTE **");
}

// A value decoded by a library that shows nothing goes through the seam to the program's lookup component,
// which leaves the inactive articles out when the user asks it.
TEST_P(DecodificaTest, UnValoreDiArticoloInattivoNonSiDecodificaDalPassaggio) {
    dbProva->Esegui("UPDATE Articoli SET Inattivo = 's' WHERE Articolo = 'SED-ERG'");
    menu.ImpostaParPersonale("Articoli", "NoDecInattivi", "S");
    // Starts filled, to show that a failed decoding empties the value and does not leave the
    // previous description standing.
    QVariant descrizione = "prima";
    EXPECT_EQ(util::DecodCodiceValore("Articolo", "SED-ERG", descrizione).toInt(), 0);
    EXPECT_FALSE(descrizione.isValid());

    shell::globali().gsNoDecInattivi.clear();
    menu.ImpostaParPersonale("Articoli", "NoDecInattivi", "N");
    EXPECT_EQ(util::DecodCodiceValore("Articolo", "SED-ERG", descrizione).toInt(), -1);
    EXPECT_FALSE(descrizione.toString().isEmpty());

    shell::globali().ggAiutoDecod = nullptr; // a program without its lookup component
    EXPECT_EQ(numeroDi([&] { util::DecodCodiceValore("Articolo", "SED-ERG", descrizione); }), 91);
}

// What a library that shows nothing asks reaches the decoder behind the seam as it was asked; with none behind it
// the decoding raises the error of a program without its lookup component.
TEST(DecodificaValori, IlPassaggioConsegnaLaRichiestaComeFatta) {
    class DecodificatoreFinto : public util::DecodificatoreValori {
    public:
        // Copies the arguments into one list in their order, so a single comparison checks them
        // all. It has to do so before writing `colonne`, which carries the caller's request in and
        // the result out.
        QVariant DecodificaValore(const QString& campo, const QVariant& codice, QVariant& valore,
                                  const QVariant& contesto, int intero5, int intero6, const QString& colonna,
                                  int intero8, QVariant& colonne, const QString& filtro) override {
            chiesto = {campo,
                       codice.toString(),
                       contesto.toString(),
                       QString::number(intero5),
                       QString::number(intero6),
                       colonna,
                       QString::number(intero8),
                       colonne.toString(),
                       filtro};
            valore = QStringLiteral("trovato");
            colonne = QStringLiteral("colonna letta");
            return -1;
        }
        QStringList chiesto;
    };
    auto finto = std::make_unique<DecodificatoreFinto>();
    // The seam takes ownership on the next line, so this reference is the only way left to inspect
    // the fake. It is valid until the decoder is replaced further down.
    DecodificatoreFinto& decodificatore = *finto;
    // Returns the decoder installed before, which must be kept and put back at the end for the
    // tests that follow.
    std::unique_ptr<util::DecodificatoreValori> programma = util::ImpostaDecodificatoreValori(std::move(finto));

    QVariant valore;
    QVariant colonne = QStringLiteral("Sconto");
    // The numbers 1, 2 and 4 and the texts all differ, so two swapped arguments would show up in
    // the comparison.
    EXPECT_EQ(util::DecodCodiceValore("Listino", "02", valore, "3", 1, 2, "Ivato", 4, &colonne, "Tipo = 'X'").toInt(),
              -1);
    EXPECT_EQ(decodificatore.chiesto,
              (QStringList{"Listino", "02", "3", "1", "2", "Ivato", "4", "Sconto", "Tipo = 'X'"}));
    EXPECT_EQ(valore.toString(), "trovato");
    EXPECT_EQ(colonne.toString(), "colonna letta");
    // no columns asked: the decoder gets a blank name to fill, not the caller's
    EXPECT_EQ(util::DecodCodiceValore("Iva", "22", valore).toInt(), -1);
    // The omitted arguments arrive as their defaults: 0, 8, an empty column, 0 and an empty
    // filter.
    EXPECT_EQ(decodificatore.chiesto, (QStringList{"Iva", "22", "", "0", "8", "", "0", "", ""}));

    // The returned pointer is dropped, which destroys the fake: `decodificatore` must not be used
    // from here on.
    util::ImpostaDecodificatoreValori(nullptr);
    EXPECT_EQ(numeroDi([&] { util::DecodCodiceValore("Iva", "22", valore); }), 91);
    util::ImpostaDecodificatoreValori(std::move(programma));
}

// The rate used is the latest one dated on or before the requested day. A day before them all
// gives 0, leaves the box alone and sets the date to 1 January 100.
TEST_P(DecodificaTest, CambioDellaMonetaComeLoChiedeLaTestata) {
    const struct {
        QDate data;
        int esito;
        const char* cambio;
        QDate dataCambio;
    } casi[] = {
        {QDate(2024, 3, 15), -1, "1,105", QDate(2024, 1, 2)}, // between the two stored rates: the earlier
        {QDate(2024, 7, 1), -1, "1,0712", QDate(2024, 7, 1)},
        {QDate(2023, 6, 1), 0, "1,2", QDate(100, 1, 1)}, // before any rate: the box is the window's
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.data.toString(Qt::ISODate).toStdString());
        // Refilled on each round, because the previous case wrote its rate into the box and the
        // last case expects to find "1,2" untouched.
        casella.setText("1,2");
        QVariant dataCambio;
        EXPECT_EQ(util::DecodDescrizione("USD", c.data, &casella, dataCambio, "#,###.^^^^^^", -1, 0).toInt(), c.esito);
        EXPECT_EQ(casella.text(), c.cambio);
        EXPECT_EQ(dataCambio.toDate(), c.dataCambio);
    }
}
