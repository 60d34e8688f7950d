/*
 * Exercises AiutiDecodifiche against the demo company's database, both turning a code into its
 * description and picking a record in the search window. A shared fixture hands the component the
 * test database and owns the code box and the label that the calls read and write; two derived
 * fixtures add customer records and price-list rows. A lookup test must register its dialog script
 * before calling ApriRicerca, because the script runs while the window is open and the results are
 * checked after it closes. The last two tests check the account-code splitter and the LIKE
 * escaping with no database.
 */
#include "AiutiDecodifiche.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <tuple>

#include "DittaDemoDiProva.h"
#include "DialoghiScriptati.h"
#include "ContestoSuite.h"
#include "ErroreEsecuzione.h"
#include "ErroriDatabase.h"
#include "FinestraRicerca.h"
#include "Twips.h"
#include "Varianti.h"
#include "Dati.h"
#include "Schema.h"

namespace {

class AiutiDecodificheTest : public ProvaDittaDemo {
protected:
    // A skip or a fatal failure in the base SetUp only leaves that function, so control comes back
    // here as usual. Without the check the next line would use dbProva after a set-up that gave
    // up. The derived fixtures repeat the check for the same reason.
    void SetUp() override {
        ProvaDittaDemo::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        aiuto.ImpostaDatabase(dbProva->db());
    }
    // Types the code in the box and decodes it with no extra filter. The columns argument is also
    // written by the call, so it must be a variable; here it asks for none and is thrown away. An
    // invalid contesto means no context.
    int Decodifica(const QString& campo, const QString& codice, const QVariant& contesto = QVariant()) {
        casella.setText(codice);
        QVariant colonne = QString();
        return aiuto.DecodificaControllo(campo, &casella, &etichetta, contesto, 0, QString(), 0, colonne, QString());
    }
    // Runs the lookup with the given key; the script types `cerca` in the search box, then chooses row `riga`
    // (-1: cancels). `righe` receives how many rows the grid showed.
    QVariant Ricerca(const QString& campo, int tasto, const QString& cerca, int riga, int& scelto, int* righe = nullptr,
                     const QString& lista = QString()) {
        // Captures by copy, so riga and cerca keep the values of this call; righe is a copied
        // pointer and still writes to the caller's variable.
        dialoghi->RispondiCon([=](QDialog& d) {
            auto& f = static_cast<FinestraRicerca&>(d);
            // The test is for null, not empty: a null string leaves in the search box what the
            // lookup put there, while an empty one would clear it.
            if (!cerca.isNull()) {
                f.txtCerca()->clear();
                QTest_Scrivi(f, cerca);
            }
            // Counted after the typing and before a button closes the window, so the number
            // reflects the filter.
            if (righe)
                *righe = f.dbgRicerca()->model()->rowCount();
            if (riga < 0) {
                f.findChild<QPushButton*>("cmdAnnulla")->click();
                return 0;
            }
            f.dbgRicerca()->selectRow(riga);
            f.findChild<QPushButton*>("cmdScegli")->click();
            return 1;
        });
        // In these tests a choice gives a return value of 0 with scelto at -1, and a cancel gives
        // 1 with scelto at 0.
        return aiuto.ApriRicerca(campo, &casella, &etichetta, tasto, nullptr, QVariant(), scelto, 0, lista, QString());
    }
    // QLineEdit::setText emits textChanged but not textEdited, which Qt keeps for changes made by
    // the user. The signal is therefore emitted by hand, so that whatever listens for typing
    // reacts.
    static void QTest_Scrivi(FinestraRicerca& f, const QString& testo) {
        f.txtCerca()->setText(testo);
        emit f.txtCerca()->textEdited(testo);
    }

    // GoogleTest builds a new fixture for each test, so options, signal connections and the last
    // record found on this object do not carry over to the next test.
    AiutiDecodifiche aiuto;
    QLineEdit casella;
    QLabel etichetta;
    DialoghiDiProva dialoghi;
};

// One decoding and what it must give: esito is -1 when the code is found and 0 when it is not, and
// descrizione is the UTF-8 text expected in the label.
struct CasoDecodifica {
    const char* campo;
    const char* codice;
    const char* contesto; // nullptr: none
    int esito;
    const char* descrizione;
};

} // namespace

// Lookup names and codes match in any case and codes are trimmed, so " e15 " finds E15. Account
// codes work with or without dashes, and context "3" limits accounts to customers. An unknown code
// writes the INESISTENTE text, while an empty one must leave the label blank.
TEST_P(AiutiDecodificheTest, DecodificaCodiciNotiEInesistenti) {
    const CasoDecodifica casi[] = {
        {"Iva", "22", nullptr, -1, "Imponibile con aliquota ordinaria 22%"},
        {"iva", " e15 ", nullptr, -1, "Escluso art. 15 D.P.R. 633/72 (N1)"},
        {"Iva", "99", nullptr, 0, "** INESISTENTE **"},
        {"Agente", "A02", nullptr, -1, "Laura Ferri"},
        {"Listino", "02", nullptr, -1, "Listino rivenditori"},
        {"Conto", "06010001", "3", -1, "Rossi Arredamenti S.r.l."},
        {"Conto", "06-01-0001", nullptr, -1, "Rossi Arredamenti S.r.l."},
        {"Conto", "40010001", nullptr, -1, "Ricavi vendita merci"}, // no company name: the description
        {"Conto", "40010001", "3", 0, "** INESISTENTE **"},         // not a customer
        {"Articolo", "MON-27", nullptr, -1, "Monitor 27 pollici IPS"},
        {"Articolo", "", nullptr, 0, ""},
    };
    // The label is shared by the rows and not reset between them. The last row, with an empty
    // code, therefore also proves that the previous description is wiped.
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.codice);
        // A null pointer is turned into an invalid QVariant, meaning no context; passing the
        // pointer on would give a QVariant holding a string instead.
        EXPECT_EQ(Decodifica(c.campo, c.codice, c.contesto ? QVariant(c.contesto) : QVariant()), c.esito);
        EXPECT_EQ(etichetta.text(), QString::fromUtf8(c.descrizione));
    }
}

TEST_P(AiutiDecodificheTest, ColonneRichiesteEValore) {
    casella.setText("01");
    // This argument works both ways: it goes in as a list of column names and comes back as a list
    // of values, with the value of "Ivato" at index 0. A name that is no column yields an invalid
    // QVariant rather than an error.
    QVariant colonne = QStringList{"Ivato", "Sconto", "Nessuna"};
    ASSERT_EQ(aiuto.DecodificaControllo("Listino", &casella, &etichetta, QVariant(), 0, "", 0, colonne, ""), -1);
    EXPECT_EQ(colonne.toList().value(0).toString(), "N");
    EXPECT_FALSE(colonne.toList().value(2).isValid());

    QVariant valore;
    QVariant nessuna = QString();
    EXPECT_EQ(aiuto.DecodificaValore("Iva", "10", valore, QVariant(), 0, 0, 8, "Aliquota", 0, nessuna, "").toInt(), -1);
    EXPECT_DOUBLE_EQ(valore.toDouble(), 10.0);
    // valore still holds 10 from the call above, so finding it invalid here proves that a failed
    // decoding clears the old result.
    EXPECT_EQ(aiuto.DecodificaValore("Iva", "XX", valore, QVariant(), 0, 0, 8, "", 0, nessuna, "").toInt(), 0);
    EXPECT_FALSE(valore.isValid());
}

// Code 22 decodes when no filter is given, so the 0 comes from the extra condition being joined to
// the search by code. A query that failed would throw instead of returning 0.
TEST_P(AiutiDecodificheTest, FiltroDelProgrammaELookupSconosciuto) {
    casella.setText("22");
    QVariant colonne = QString();
    EXPECT_EQ(
        aiuto.DecodificaControllo("Iva", &casella, &etichetta, QVariant(), 0, "", 0, colonne, "ucase(TipoIva) = '3'"),
        0);
    // An unknown lookup name is a programming error and throws, unlike an unknown code, which is
    // ordinary input and returns 0.
    EXPECT_THROW(Decodifica("Inesistente", "1"), ErroreEsecuzione);
}

// Here the caller names the table and the key column. Identifiers cannot be bound as SQL
// parameters, so a name that does not exist has to be refused with an exception before it can act
// as SQL.
TEST_P(AiutiDecodificheTest, DecodificaInRecordAccettaSoloNomiVeri) {
    casella.setText("RD");
    QVariant colonne = QString();
    EXPECT_EQ(aiuto
                  .DecodificaInRecord("PagTipi", "PagTipo", &casella, &etichetta, 0, 0, 8, "Descrizione", colonne,
                                      QVariant(), "")
                  .toInt(),
              -1);
    EXPECT_EQ(etichetta.text(), "Rimessa diretta");
    EXPECT_THROW(aiuto.DecodificaInRecord("PagTipi; DROP TABLE PagTipi", "PagTipo", &casella, &etichetta, 0, 0, 8,
                                          "Descrizione", colonne, QVariant(), ""),
                 ErroreEsecuzione);
    // The table exists this time and only the key column does not, so the column name is checked
    // as well.
    EXPECT_THROW(aiuto.DecodificaInRecord("PagTipi", "Nessuno", &casella, &etichetta, 0, 0, 8, "Descrizione", colonne,
                                          QVariant(), ""),
                 ErroreEsecuzione);
    QString descrizione;
    // This variant takes the code as an argument and writes to a string, with no widgets involved;
    // the box still holds "RD" and plays no part.
    EXPECT_EQ(aiuto.DecodificaSpesa("TabIva", "Iva", "4", descrizione, 0, 8, "", 0, colonne).toInt(), -1);
    EXPECT_EQ(descrizione, "Imponibile con aliquota minima 4%");
}

TEST_P(AiutiDecodificheTest, SceltaNellaFinestraRiportaCodiceEDescrizione) {
    int scelto = 0;
    casella.setText("ro"); // any case: the customer's code does not start so, the search goes by description
    int righe = 0;
    // 114 searches by description and 113 by code. "rossi" replaces the "ro" that came from the
    // box and leaves a single customer.
    EXPECT_EQ(Ricerca("Conto", 114, QString("rossi"), 0, scelto, &righe).toInt(), 0);
    EXPECT_EQ(righe, 1);
    EXPECT_EQ(scelto, -1);
    // The box receives the account code without dashes, whichever form was typed.
    EXPECT_EQ(casella.text(), "06010001");
    EXPECT_EQ(etichetta.text(), "Rossi Arredamenti S.r.l.");
    // The chosen record stays readable after the window has closed, and a column can be asked for
    // with its table in front.
    EXPECT_EQ(aiuto.OggettoRicerca()->RetVal("PianoConti.Localita").toString(), "Milano");

    casella.setText("MON");
    EXPECT_EQ(Ricerca("Articolo", 113, QString(), 0, scelto).toInt(), 0); // the box's text starts the search
    EXPECT_EQ(casella.text(), "MON-27");
}

// The lookup's options take effect in the window: the colour of the chosen row, the room around the list, the
// article image in the room on its side.
TEST_P(AiutiDecodificheTest, ColoreMarginiEImmaginiDellaRicerca) {
    dbProva->Esegui(QStringLiteral("ALTER TABLE Articoli ADD COLUMN Immagine VARCHAR(100)"));
    // Every article gets the same picture, so the test does not depend on which row is current
    // when the window opens.
    dbProva->Esegui(QStringLiteral("UPDATE Articoli SET Immagine = 'sedia.png'"));
    // The folder is deleted when this object goes out of scope, so it has to outlive all the
    // lookups in the loop.
    QTemporaryDir cartella;
    QImage disegno(300, 200, QImage::Format_RGB32);
    disegno.fill(Qt::darkCyan);
    ASSERT_TRUE(disegno.save(cartella.filePath(QStringLiteral("sedia.png"))));

    aiuto.ParametriRicerca()->olColBackOk = 0x80FFFF; // yellow, as Windows numbers it
    // dove is the side that shows the picture, margine the margin that makes room on that side,
    // and reali whether the picture keeps its own pixel size.
    struct Caso {
        const char* dove;
        const char* margine;
        bool reali;
    };
    for (const Caso& caso :
         {Caso{"S", "MargSin", true}, Caso{"A", "MargSopra", false}, Caso{"D", "MargDestra", false}}) {
        SCOPED_TRACE(caso.dove);
        // The search object lives through the whole loop, so the margins are zeroed first;
        // otherwise the 1500 of the previous case would still be in force.
        for (const char* m : {"MargSopra", "MargSotto", "MargSin", "MargDestra"})
            aiuto.OggettoRicerca()->ogCtrlEle.ovScriviPar(QLatin1String(m), 0);
        aiuto.OggettoRicerca()->ogCtrlEle.ovScriviPar(QLatin1String(caso.margine), 1500);
        // None of the three cases puts the picture below, so the bottom margin is 300 each time, a
        // value distinct from 1500 that is checked at the end of the loop. The condition keeps
        // 1500 for a case that would use that side.
        aiuto.OggettoRicerca()->ogCtrlEle.ovScriviPar(
            QStringLiteral("MargSotto"), QLatin1String(caso.margine) == QLatin1String("MargSotto") ? 1500 : 300);
        aiuto.ImpostaOpzioneAiuto(QStringLiteral("MostraImg"), true);
        aiuto.OggettoRicerca()->ovScriviPar(QStringLiteral("MostraImg"), true);
        aiuto.ImpostaOpzioneAiuto(QStringLiteral("DoveMostraImg"), QString::fromLatin1(caso.dove));
        aiuto.ImpostaOpzioneAiuto(QStringLiteral("NomeColImg"), QStringLiteral("Immagine"));
        aiuto.ImpostaOpzioneAiuto(QStringLiteral("DirImgArt"), cartella.path());
        aiuto.ImpostaOpzioneAiuto(QStringLiteral("ImgDimReali"), caso.reali);
        // These are filled while the window is open and checked after it has closed. The starting
        // values false and -1 make the checks fail if the script does not run.
        QColor evidenza;
        QSize stanza;
        QSize figura;
        bool visibile = false;
        int sotto = -1;
        dialoghi->RispondiCon([&](QDialog& d) {
            auto& f = static_cast<FinestraRicerca&>(d);
            // The window needs a size, a show and a round of events before its layout is settled;
            // measured earlier, the picture would not count as visible and its size would mean
            // nothing.
            f.resize(700, 500);
            f.show();
            QCoreApplication::processEvents();
            // The Active group is named explicitly because a palette may hold another highlight
            // for a window without focus.
            evidenza = f.dbgRicerca()->palette().color(QPalette::Active, QPalette::Highlight);
            visibile = f.imgArticolo()->isVisible();
            stanza = f.imgArticolo()->size();
            figura = f.imgArticolo()->pixmap().size();
            // Reaches the room around the list by position: the second item of the parent's layout
            // must itself be a layout. A change to how the window is built has to be followed
            // here, or this dereferences a null pointer.
            sotto = f.dbgRicerca()->parentWidget()->layout()->itemAt(1)->layout()->contentsMargins().bottom();
            // Keeps a picture of the window for a person to look at; nothing is asserted on it.
            // The file name varies only with the side, so later runs overwrite it.
            QDir().mkpath(QStringLiteral(QUOTIX_CARTELLA_SCHERMATE));
            f.grab().save(QStringLiteral(QUOTIX_CARTELLA_SCHERMATE "/FinestraRicerca-immagine-%1.png").arg(caso.dove));
            f.findChild<QPushButton*>("cmdAnnulla")->click();
            return 0;
        });
        int scelto = 0;
        casella.setText(QString());
        aiuto.ApriRicerca("Articolo", &casella, &etichetta, 113, nullptr, QVariant(), scelto, 0, QString(), QString());
        // Windows stores colours as blue, green, red from the high byte down, so 0x80FFFF is blue
        // 80, green FF and red FF.
        EXPECT_EQ(evidenza, QColor(0xFF, 0xFF, 0x80));
        EXPECT_TRUE(visibile);
        // A twip is 1/1440 of an inch, so 1500 twips come to 100 pixels at 96 dpi. The expected
        // size goes through Twips::InPixel so that no pixel count is fixed here.
        const int px = Twips::InPixel(1500);
        // Room above the list is measured by its height, room at the left or right by its width.
        if (QLatin1String(caso.dove) == QLatin1String("A"))
            EXPECT_EQ(stanza.height(), px);
        else
            EXPECT_EQ(stanza.width(), px);
        // At real size the pixmap stays 300 by 200 however small the room is; otherwise it must be
        // scaled to fit inside the label without becoming empty.
        if (caso.reali)
            EXPECT_EQ(figura, QSize(300, 200));
        else
            EXPECT_TRUE(figura.width() <= stanza.width() && figura.height() <= stanza.height() && !figura.isEmpty());
        EXPECT_EQ(sotto, Twips::InPixel(300)); // the margins of the other sides stay room around the list
    }
}

// A failing query goes through the layer's one error mapping (Italian description, passwords masked); the
// suite context handed over at start-up is kept and handed back.
TEST_P(AiutiDecodificheTest, ErroriDelDatabaseMappatiEContestoTenuto) {
    casella.setText(QStringLiteral("22"));
    QVariant colonne = QString();
    try {
        // The missing column makes the query fail, and the PWD text in the same condition gives
        // the error description something that has to be masked.
        aiuto.DecodificaControllo(QStringLiteral("Iva"), &casella, &etichetta, QVariant(), 0, QString(), 0, colonne,
                                  QStringLiteral("ColonnaCheNonEsiste = 'PWD=segreta'"));
        // Without this line a call that threw nothing would let the test pass.
        ADD_FAILURE() << "nessun errore";
    } catch (const ErroreEsecuzione& e) {
        EXPECT_EQ(e.numero(), NumeriErroreDb::ErroreDatabase);
        EXPECT_TRUE(e.descrizione().startsWith(QStringLiteral("Errore del database"))) << e.descrizione().toStdString();
        EXPECT_FALSE(e.descrizione().contains(QStringLiteral("segreta")));
    }

    ContestoSuite contesto;
    // The context is passed as a plain QObject pointer. Contesto must give back the same object,
    // and dato must still point to it after the call. The main window, the menu and the connection
    // manager may be null.
    QObject* dato = &contesto;
    QWidget* principale = nullptr;
    MenuClient* menu = nullptr;
    GestConnessioni* gestore = nullptr;
    QString connessione;
    QSqlDatabase db = dbProva->db();
    long sfondo = 0, errore = 255;
    QString icone, formato;
    aiuto.InizializzaAiuti(principale, menu, dato, gestore, connessione, db, sfondo, errore, icone, formato);
    EXPECT_EQ(aiuto.Contesto(), &contesto);
    EXPECT_EQ(dato, &contesto);
}

TEST_P(AiutiDecodificheTest, AnnullaNonCambiaNulla) {
    // scelto starts at 5 so that the 0 expected below proves the cancel wrote it.
    int scelto = 5;
    casella.setText("22");
    etichetta.setText("prima");
    EXPECT_EQ(Ricerca("Iva", 113, QString(), -1, scelto).toInt(), 1);
    EXPECT_EQ(scelto, 0);
    EXPECT_EQ(casella.text(), "22");
    EXPECT_EQ(etichetta.text(), "prima");
}

TEST_P(AiutiDecodificheTest, TestoOstileNellaRicercaNonCambiaLaQuery) {
    // A typed % or _ matches only itself: three VAT descriptions hold a "%", no code does.
    const struct {
        const char* testo;
        int tasto;
        int righe;
    } casi[] = {
        {"' OR '1'='1", 113, 0}, {"' OR '1'='1", 114, 0}, {"%", 113, 0},  {"%", 114, 3},
        {"_", 113, 0},           {"_", 114, 0},           {"\\", 114, 0}, {"x'); DROP TABLE TabIva; --", 114, 0},
        {"22%", 114, 1}};
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.testo) + " " + std::to_string(c.tasto));
        // righe starts at -1, which no case expects, so a script that did not run cannot pass for
        // an empty grid.
        int scelto = 0, righe = -1;
        casella.clear();
        Ricerca("Iva", c.tasto, c.testo, -1, scelto, &righe);
        EXPECT_EQ(righe, c.righe);
    }
    // The table must still exist with its four rows after every text above, the one with DROP
    // TABLE included.
    QSqlQuery q(dbProva->db());
    ASSERT_TRUE(q.exec("SELECT COUNT(*) FROM TabIva") && q.next());
    EXPECT_EQ(q.value(0).toInt(), 4);
}

TEST_P(AiutiDecodificheTest, ListaCampiPersonaleSoloColonneVere) {
    int scelto = 0;
    int colonne = 0;
    dialoghi->RispondiCon([&](QDialog& d) {
        colonne = static_cast<FinestraRicerca&>(d).dbgRicerca()->model()->columnCount();
        return 0;
    });
    casella.clear();
    // The list is split at commas and each piece must be the name of a real column. The UNION
    // piece is dropped, and so is the second "aliquota", a repeat that differs only in case. Two
    // extra columns join the code and the description.
    aiuto.ApriRicerca("Iva", &casella, &etichetta, 113, nullptr, QVariant(), scelto, 0,
                      "Aliquota, 1) UNION SELECT * FROM PianoConti --,aliquota,TipoIva", "");
    EXPECT_EQ(colonne, 4); // code, description, Aliquota, TipoIva
}

// A real column may be shown under a name of its own; anything more around "as" is dropped.
TEST_P(AiutiDecodificheTest, ColonnaConNomeProprio) {
    int scelto = 0;
    QStringList intestazioni;
    dialoghi->RispondiCon([&](QDialog& d) {
        const auto* modello = static_cast<FinestraRicerca&>(d).dbgRicerca()->model();
        for (int c = 0; c < modello->columnCount(); ++c)
            intestazioni << modello->headerData(c, Qt::Horizontal).toString().toLower();
        return 0;
    });
    casella.clear();
    // Of the five pieces only "Aliquota as Percentuale" survives. The others are empty, have an
    // alias starting with a digit, name a column that does not exist, or carry more text after the
    // alias.
    aiuto.ApriRicerca("Iva", &casella, &etichetta, 113, nullptr, QVariant(), scelto, 0,
                      ",Aliquota as Percentuale,TipoIva as 1x,Nessuna as Altra,TipoIva as T FROM PianoConti", "");
    EXPECT_EQ(intestazioni, (QStringList{"codice", "descrizione", "percentuale"}));
}

TEST_P(AiutiDecodificheTest, EventiDelComponente) {
    QVariant fermato = 0;
    // The handler answers through its last argument, a reference that the component reads once the
    // signal returns: 0 stops the decoding and -1 lets it go on. It captures fermato by reference,
    // so the assignment further down changes the answer without connecting again.
    QObject::connect(&aiuto, &AiutiDecodifiche::ClsPrepDecod, &aiuto,
                     [&](const QString&, const QString&, const QString&, QVariant&, QVariant&, QVariant&,
                         QVariant& ritorno) { ritorno = fermato; });
    EXPECT_EQ(Decodifica("Iva", "22"), 0); // the program stopped the decoding
    fermato = -1;
    EXPECT_EQ(Decodifica("Iva", "22"), -1);

    int menu = 0;
    QObject::connect(&aiuto, &AiutiDecodifiche::ClsMainMenuFrm, &aiuto, [&] { ++menu; });
    dialoghi->RispondiCon([](QDialog& d) {
        // The menu button must raise ClsMainMenuFrm exactly once, and the lookup must still end as
        // not chosen.
        d.findChild<QPushButton*>("cmdMenu")->click();
        return 0;
    });
    int scelto = 0;
    aiuto.ApriRicerca("Iva", &casella, &etichetta, 113, nullptr, QVariant(), scelto, 0, "", "");
    EXPECT_EQ(menu, 1);
    EXPECT_EQ(scelto, 0);
}

// The auxiliary tables follow the same rules as the main ones: any case, trimmed codes, and the
// INESISTENTE text for an unknown code.
TEST_P(AiutiDecodificheTest, TabelleAusiliarie) {
    const CasoDecodifica casi[] = {
        {"ArtUm", "KG", nullptr, -1, "Chilogrammi"},
        {"artum", " cf ", nullptr, -1, "Confezioni"},
        {"ArtUm", "LT", nullptr, 0, "** INESISTENTE **"},
        {"ArtClasseAttr", "LEG", nullptr, -1, "Legno massello"},
        {"ArtClasseAttr", "PLA", nullptr, 0, "** INESISTENTE **"},
        {"CentroDiCosto", "LOG", nullptr, -1, "Logistica e magazzino"},
        {"CentroDiCosto", "AMM", nullptr, 0, "** INESISTENTE **"},
        {"Contratti", "CQ-2024-01", nullptr, -1, "Convenzione arredi uffici comunali"},
        {"Contratti", "CQ-2099-01", nullptr, 0, "** INESISTENTE **"},
        {"NotaFissa", "GAR", nullptr, -1, "Garanzia"},
        {"NotaFissa", "RES", nullptr, 0, "** INESISTENTE **"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.codice);
        EXPECT_EQ(Decodifica(c.campo, c.codice), c.esito);
        EXPECT_EQ(etichetta.text(), QString::fromUtf8(c.descrizione));
    }
    casella.setText("CQ-2024-01");
    // The values come back in the order in which the columns were requested.
    QVariant colonne = QStringList{"CIG", "CUP"};
    ASSERT_EQ(aiuto.DecodificaControllo("Contratti", &casella, &etichetta, QVariant(), 0, "", 0, colonne, ""), -1);
    EXPECT_EQ(colonne.toList(), QVariantList({"Z1A3B5C7D9", "B41H22000150004"}));
}

// Delivery addresses and declarations of intent belong to a customer: the same code of another customer is
// another record, and the customer's account code (the context) picks it.
class RicercheDelClienteTest : public AiutiDecodificheTest {
protected:
    void SetUp() override {
        AiutiDecodificheTest::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        QSqlDatabase db = dbProva->db();
        // The demo data already hold a D01 for customer 0001. This second D01, for 0002, makes the
        // code ambiguous unless the customer is taken into account.
        schema::Inserisci(db, "IndSped",
                          {{"Gruppo", "06"},
                           {"Mastro", "01"},
                           {"Conto", "0002"},
                           {"IndSped", "D01"},
                           {"RagSoc", "Bianchi & Figli - Negozio"},
                           {"Localita", "Moncalieri"}});
        // Number 1 exists for both customers and number 2 only for 0002, so the tests can tell a
        // wrong customer from a missing declaration.
        for (const auto& [conto, numero, descrizione] :
             {std::tuple{"0001", 1, "Dichiarazione 2024 Rossi"}, std::tuple{"0002", 1, "Dichiarazione 2024 Bianchi"},
              std::tuple{"0002", 2, "Dichiarazione 2025 Bianchi"}})
            schema::Inserisci(db, "PdcDicIntenti",
                              {{"Gruppo", "06"},
                               {"Mastro", "01"},
                               {"Conto", conto},
                               {"PdcDicIntenti", numero},
                               {"Attivo", "S"},
                               {"Descrizione", descrizione}});
    }
};

TEST_P(RicercheDelClienteTest, IlContestoSceglieIlCliente) {
    QLineEdit contoCliente;
    contoCliente.setText("06-01-0002");
    // The customer may arrive as an account code with or without dashes, as a list of type and
    // account, or as a widget whose text is read. Account 0003 has no D01, so that row finds
    // nothing although two other customers have one.
    const struct {
        const char* campo;
        const char* codice;
        QVariant contesto;
        int esito;
        const char* descrizione;
    } casi[] = {
        {"IndSped", "D01", "06-01-0001", -1, "Rossi Arredamenti S.r.l. - Deposito"},
        {"IndSped", "D01", "06010002", -1, "Bianchi & Figli - Negozio"},
        {"IndSped", "D01", QVariantList{"C", "06-01-0002"}, -1, "Bianchi & Figli - Negozio"}, // (type, account)
        {"IndSped", "D01", "06-01-0003", 0, "** INESISTENTE **"},
        {"IndSped", "D02", "06-01-0001", 0, "** INESISTENTE **"},
        {"PdcDicIntenti", "1", "06-01-0001", -1, "Dichiarazione 2024 Rossi"},
        {"PdcDicIntenti", " 2 ", QVariant::fromValue<QWidget*>(&contoCliente), -1, "Dichiarazione 2025 Bianchi"},
        {"PdcDicIntenti", "2", "06-01-0001", 0, "** INESISTENTE **"},
        {"PdcDicIntenti", "2a", "06-01-0002", 0, "** INESISTENTE **"}, // not a number: no match, no SQL error
        {"PdcDicIntenti", "' OR 1=1 --", "06-01-0002", 0, "** INESISTENTE **"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.codice + " " + c.contesto.toString().toStdString());
        EXPECT_EQ(Decodifica(c.campo, c.codice, c.contesto), c.esito);
        EXPECT_EQ(etichetta.text(), QString::fromUtf8(c.descrizione));
    }
}

TEST_P(RicercheDelClienteTest, IndirizzoRiportaLeColonneDelDestinatario) {
    casella.setText("D01");
    // "Ragsoc" is spelled differently from the column RagSoc and still gets its value, so
    // requested names match in any case.
    QVariant colonne = QStringList{"Ragsoc", "RagSoc2", "Indirizzo", "CAP", "Localita", "Pr", "Stato"};
    ASSERT_EQ(aiuto.DecodificaControllo("IndSped", &casella, &etichetta, "06-01-0001", 0, "", 0, colonne, ""), -1);
    EXPECT_EQ(colonne.toList(), QVariantList({"Rossi Arredamenti S.r.l. - Deposito", "c/o Logistica Nord",
                                              "Via Milanese 140", "20099", "Sesto San Giovanni", "MI", "IT"}));
}

TEST_P(RicercheDelClienteTest, LaListaMostraSoloGliIndirizziDelCliente) {
    int righe = -1, scelto = 0;
    dialoghi->RispondiCon([&](QDialog& d) {
        auto& f = static_cast<FinestraRicerca&>(d);
        righe = f.dbgRicerca()->model()->rowCount();
        f.dbgRicerca()->selectRow(0);
        f.findChild<QPushButton*>("cmdScegli")->click();
        return 1;
    });
    casella.clear();
    EXPECT_EQ(aiuto.ApriRicerca("IndSped", &casella, &etichetta, 113, nullptr, "06-01-0002", scelto, 0, "", "").toInt(),
              0);
    // Only the address added in SetUp belongs to 0002; a count of 2 would mean that the other
    // customer's D01 had slipped in.
    EXPECT_EQ(righe, 1);
    EXPECT_EQ(etichetta.text(), "Bianchi & Figli - Negozio");
    // The record handed back is the chosen customer's, not the first address with that code.
    EXPECT_EQ(aiuto.OggettoRicerca()->RetVal("Localita").toString(), "Moncalieri");
}

// The price-list rows of an article: list 01 by size, list 02 for every size, a later price of S, another
// article's row.
class ListinoArticoloTest : public AiutiDecodificheTest {
protected:
    void SetUp() override {
        AiutiDecodificheTest::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        // The marker stored in a level column when the row is not tied to one value of that level;
        // such a row applies to every size.
        const QString nessuno = QString::fromUtf8("~ç~");
        // The rows are deliberately out of order: the S prices of list 01 start in January 2024,
        // June 2024 and January 2023. The order the tests expect must therefore come from the
        // lookup and not from insertion.
        const struct {
            const char* articolo;
            const char* listino;
            QString livello1;
            QDate inizio;
            double prezzo;
        } righe[] = {
            {"MAG-T", "01", "S", {2024, 1, 1}, 11},    {"MAG-T", "01", "M", {2024, 1, 1}, 12},
            {"MAG-T", "02", nessuno, {2024, 1, 1}, 9}, {"MAG-T", "01", "S", {2024, 6, 1}, 13},
            {"MAG-T", "01", "S", {2023, 1, 1}, 10.5},  {"MAG-X", "01", "S", {2024, 1, 1}, 99},
        };
        QSqlDatabase db = dbProva->db();
        // The lire price is always 2000 times the other one, so a test can check that both values
        // come from the same row.
        for (const auto& r : righe)
            schema::Inserisci(db, "ArtListini",
                              {{"Articolo", r.articolo},
                               {"Listino", r.listino},
                               {"Livello1", r.livello1},
                               {"Livello2", nessuno},
                               {"DataInizio", r.inizio},
                               {"Prezzo", r.prezzo},
                               {"PrezzoLire", r.prezzo * 2000},
                               {"ScoSomSost", "S"},
                               {"Sconto", ""}});
        // The box holds the article to look up and the label a price already shown; this lookup
        // must leave both as they are.
        casella.setText("MAG-T");
        etichetta.setText("12,00");
    }
    // The rows the lookup shows ("list level1 price"), then the choice of row `riga` (-1: cancel).
    QStringList Righe(const QVariant& contesto, int riga, int& scelto, int tasto = 113, const QString& cerca = {}) {
        QStringList viste;
        dialoghi->RispondiCon([&](QDialog& d) {
            auto& f = static_cast<FinestraRicerca&>(d);
            // The first entry is what the search box held on opening, before any typing, so the
            // expected lists start with an empty text although the code box holds the article.
            viste << f.txtCerca()->text();
            if (!cerca.isEmpty()) {
                f.txtCerca()->setText(cerca);
                emit f.txtCerca()->textEdited(cerca);
            }
            QAbstractItemModel* m = f.dbgRicerca()->model();
            // Columns are found by name because their order in the grid is not fixed here. The
            // cast requires the grid's model to be a QSqlQueryModel itself, not a proxy over one.
            const QSqlRecord r = static_cast<QSqlQueryModel*>(m)->record();
            for (int i = 0; i < m->rowCount(); ++i)
                viste << m->index(i, r.indexOf("Codice")).data().toString() + " " +
                             m->index(i, r.indexOf("Livello1")).data().toString() + " " +
                             QString::number(m->index(i, r.indexOf("Prezzo")).data().toDouble());
            if (riga < 0) {
                f.findChild<QPushButton*>("cmdAnnulla")->click();
                return 0;
            }
            f.dbgRicerca()->selectRow(riga);
            f.findChild<QPushButton*>("cmdScegli")->click();
            return 1;
        });
        aiuto.ApriRicerca("ArtListino", &casella, &etichetta, tasto, nullptr, contesto, scelto, 0, "Nessuna,Listino",
                          "");
        return viste;
    }
};

TEST_P(ListinoArticoloTest, MostraLeRigheDelleTaglieValideAllaData) {
    QLineEdit taglia;
    taglia.setText("S");
    const QString nessuno = QString::fromUtf8("~ç~");
    // The context is a list of size, second level, an unused slot and date. On 20/05/2024 size S
    // gives 11 and 10.5 but not 13, which starts in June; on 01/07/2024 the 13 comes first, newest
    // start first within a list. An empty size does not restrict the rows, and an unknown one
    // leaves only the row valid for every size.
    const struct {
        QVariant contesto;
        QStringList attese; // the search box's first text, then the rows
    } casi[] = {
        {QVariantList{"S", nessuno, QVariant(), "20/05/2024"}, {"", "01 S 11", "01 S 10.5", "02 ~ç~ 9"}},
        {QVariantList{"m", nessuno, QVariant(), "20/05/2024"}, {"", "01 M 12", "02 ~ç~ 9"}},
        {QVariantList{QVariant::fromValue<QWidget*>(&taglia), "BLU", QVariant(), QDate(2024, 7, 1)},
         {"", "01 S 13", "01 S 11", "01 S 10.5", "02 ~ç~ 9"}},
        {QVariantList{"", "", QVariant(), "15/03/2023"}, {"", "01 S 10.5"}},
        {QVariantList{"XL", "", QVariant(), "20/05/2024"}, {"", "02 ~ç~ 9"}},
        {QVariantList{"' OR 1=1 --", "", QVariant(), "20/05/2024"}, {"", "02 ~ç~ 9"}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.attese.join(" | ").toStdString());
        int scelto = 7;
        EXPECT_EQ(Righe(c.contesto, -1, scelto), c.attese);
        EXPECT_EQ(scelto, 0);
    }
    EXPECT_EQ(casella.text(), "MAG-T");
    EXPECT_EQ(etichetta.text(), "12,00");
}

TEST_P(ListinoArticoloTest, LaSceltaRiportaLaRigaELasciaLaCasella) {
    int scelto = 0;
    const QVariantList contesto{"S", QString::fromUtf8("~ç~"), QVariant(), "20/05/2024"};
    // Four entries are the search box's text and three rows. Row 1 is the second of these, the S
    // price of 10.5, whose lire value is 10.5 times 2000, or 21000.
    ASSERT_EQ(Righe(contesto, 1, scelto).size(), 4);
    EXPECT_EQ(scelto, VERO);
    // The reference stays bound to the component's result object, which the next search fills
    // again: the same r reads 9 further down. A caller has to take its values before starting
    // another lookup.
    const RisultatoRicerca& r = *aiuto.OggettoRicerca();
    // The row chosen, not the first row of its list.
    EXPECT_DOUBLE_EQ(r.RetVal("Prezzo").toDouble(), 10.5);
    EXPECT_DOUBLE_EQ(r.RetVal("PrezzoLire").toDouble(), 21000);
    EXPECT_EQ(r.RetVal("Listino.Ivato").toString(), "N");
    EXPECT_EQ(casella.text(), "MAG-T");
    EXPECT_EQ(etichetta.text(), "12,00");
    // F3 searches by the list's description.
    EXPECT_EQ(Righe(contesto, 0, scelto, 114, "rivend"), (QStringList{"", "02 ~ç~ 9"}));
    EXPECT_DOUBLE_EQ(r.RetVal("Prezzo").toDouble(), 9);
    // An article without rows shows none.
    casella.setText("NESSUNO");
    EXPECT_EQ(Righe(contesto, -1, scelto), QStringList{""});
}

// A TEST_P body runs only when its suite is instantiated, and a derived fixture does not inherit
// the instantiation of its base, so each fixture class needs its own line.
QUOTIX_SU_ENTRAMBI_I_MOTORI(ListinoArticoloTest);

TEST_P(AiutiDecodificheTest, CambioDellaMonetaAllaData) {
    // The date handed back when no rate applies; the box then keeps the text it had.
    const QDate nessuna(100, 1, 1);
    // The rate in force is the latest one starting on or before the given date. With rates from
    // 02/01/2024 and 01/07/2024, the 30th of June still gives 1,105 and the 1st of July gives
    // 1,0712. A missing date, an empty currency or an unknown one finds nothing and raises no
    // error.
    const struct {
        const char* moneta;
        QVariant data;
        int esito;
        const char* cambio; // the box's text afterwards
        QDate dataCambio;
    } casi[] = {
        {"USD", QDate(2023, 12, 31), 0, "prima", nessuna}, // before the first rate
        {"USD", QDate(2024, 1, 2), -1, "1,105", QDate(2024, 1, 2)},
        {"usd", QDate(2024, 6, 30), -1, "1,105", QDate(2024, 1, 2)},
        {"USD", QDate(2024, 7, 1), -1, "1,0712", QDate(2024, 7, 1)},
        {"USD", QDate(2030, 1, 1), -1, "1,0712", QDate(2024, 7, 1)},
        {"USD", "15/08/2024", -1, "1,0712", QDate(2024, 7, 1)}, // a typed date
        {"CHF", QDate(2024, 7, 1), 0, "prima", nessuna},        // a currency without rates
        {"", QDate(2024, 7, 1), 0, "prima", nessuna},
        {"USD", QVariant(), 0, "prima", nessuna},
        {"USD' OR '1'='1", QDate(2024, 7, 1), 0, "prima", nessuna},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.moneta) + " " + c.data.toString().toStdString());
        casella.setText("prima");
        QVariant dataCambio;
        // The rate is written to the box with a decimal comma and only the decimals it has: the
        // same format gives 1,105 and 1,0712.
        EXPECT_EQ(aiuto.DescrizioneCodice(c.moneta, c.data, &casella, dataCambio, "#,###.^^^^^^", -1, 0).toInt(),
                  c.esito);
        EXPECT_EQ(casella.text(), c.cambio);
        EXPECT_EQ(dataCambio.toDate(), c.dataCambio);
    }
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(AiutiDecodificheTest);
QUOTIX_SU_ENTRAMBI_I_MOTORI(RicercheDelClienteTest);

// Dashes are dropped, then the first two characters go to g, the next two to m and whatever is
// left to c, of any length. "06-01-123456" gives 06, 01 and 123456, while "0601" leaves the last
// part empty.
TEST(DefinizioniRicerca, DividiCodiceConto) {
    const struct {
        const char *codice, *g, *m, *c;
    } casi[] = {{"06010001", "06", "01", "0001"},
                {"06-01-0001", "06", "01", "0001"},
                {"06-01-123456", "06", "01", "123456"},
                {"0601", "06", "01", ""},
                {"", "", "", ""}};
    for (const auto& c : casi) {
        QString g, m, k;
        DefinizioniRicerca::DividiCodiceConto(c.codice, g, m, k);
        EXPECT_EQ(QStringList({g, m, k}), QStringList({c.g, c.m, c.c})) << c.codice;
    }
}

TEST(DefinizioniRicerca, EscapeLike) {
    // A backslash goes before each LIKE wildcard and before the backslash itself, which would
    // otherwise escape the character after it. The literals double every backslash for C++, so the
    // single one in the input becomes two in the result.
    EXPECT_EQ(DefinizioniRicerca::EscapeLike("a%b_c\\d"), "a\\%b\\_c\\\\d");
}
