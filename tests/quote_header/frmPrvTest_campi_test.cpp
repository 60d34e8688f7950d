#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>

#include "Dialoghi.h"
#include "FinestraRicerca.h"
#include "LimiteCaratteri.h"
#include "TestataDiProva.h"
#include "TestiSenzaControlli.h"

namespace CampoTestata = quote_header::CampoTestata;
namespace EtichettaTestata = quote_header::EtichettaTestata;
namespace SceltaTestata = quote_header::SceltaTestata;

using quote_header::frmPrvTest;

namespace {

class CampiTestata : public TestataDiProva {
protected:
    void Pagina(frmPrvTest& f, int pagina) {
        f.TasPagine()->setCurrentIndex(pagina);
        PilotaFinestra::Attendi();
    }
    QString Messaggio(frmPrvTest& f) { return f.Pannello(QStringLiteral("Messaggio"))->text(); }
};

struct CasoSconto {
    int indice;
    const char* testo;
    bool valido;
};

// A chained discount is checked on leaving its box: a bad one says "Sconto non valido" and turns red, a good one
// gets the normal colour back.
TEST_P(CampiTestata, SontiCompostiControllatiAllUscita) {
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Nuovo(*f);
    ASSERT_EQ(Stato(*f), StatoScheda::Inserimento);
    Pagina(*f, 0);
    const CasoSconto casi[] = {{240, "10++5", false}, {240, "10+5", true}, {230, "10++5", false},
                               {230, "", true},       {240, "1O", false},  {230, "12,5-2", true}};
    for (const CasoSconto& c : casi) {
        SCOPED_TRACE(std::to_string(c.indice) + " " + c.testo);
        f->Pannello(QStringLiteral("Messaggio"))->clear();
        pilota->Scrivi(QStringLiteral("txt_%1").arg(c.indice), QString::fromUtf8(c.testo));
        EXPECT_EQ(InErrore(f->txt(c.indice)), !c.valido);
        EXPECT_EQ(Messaggio(*f), c.valido ? QString() : QStringLiteral("Sconto non valido"));
    }
    pilota->Fotografa(QStringLiteral("frmPrvTest_sconto_errato_%1").arg(NomeMotore(GetParam())));
}

// A payment typed proposes its own discount, which is checked as one typed: a wrong discount left in the box
// before loses its error colour when the payment's discount is good, and a wrong one the payment brings is shown.
TEST_P(CampiTestata, LoScontoPropostoDalPagamentoEControllato) {
    Esegui(QStringLiteral("INSERT INTO Pagamenti (Pagamento, Descrizione, PagTipo, Sconto, NumScad) "
                          "VALUES ('RD2', 'Rimessa diretta sconto 2%', 'RD', '2+1', 1)"));
    Esegui(QStringLiteral("INSERT INTO Pagamenti (Pagamento, Descrizione, PagTipo, Sconto, NumScad) "
                          "VALUES ('RDX', 'Rimessa diretta sconto errato', 'RD', '3++1', 1)"));
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Nuovo(*f);
    ASSERT_EQ(Stato(*f), StatoScheda::Inserimento);
    Pagina(*f, 0);
    const struct {
        const char* prima;     // the discount typed before
        bool primaErrato;      //
        const char* pagamento; // the payment typed after it
        const char* dopo;      // the discount the payment proposes
        bool errato;
    } casi[] = {
        {"10++5", true, "RD2", "2+1", false},
        {"1O", true, "RD", "", false},
        {"5", false, "RDX", "3++1", true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.pagamento);
        pilota->Scrivi(QStringLiteral("txt_230"), QString::fromLatin1(c.prima));
        ASSERT_EQ(InErrore(f->txt(CampoTestata::ScontoPag)), c.primaErrato);
        pilota->Scrivi(QStringLiteral("txt_220"), QString::fromLatin1(c.pagamento));
        EXPECT_EQ(f->txt(CampoTestata::ScontoPag)->text(), QString::fromLatin1(c.dopo));
        EXPECT_EQ(InErrore(f->txt(CampoTestata::ScontoPag)), c.errato);
    }
    pilota->Fotografa(QStringLiteral("frmPrvTest_sconto_proposto_%1").arg(NomeMotore(GetParam())));
    pilota->Dialoghi().Rispondi(Msg::Si); // the question on the unsaved changes
    pilota->Premi(QStringLiteral("Annulla"));
    pilota->Dialoghi().Azzera();
}

// A description pasted from another program with a NUL in it: the box refuses the paste and says why, so the quote
// saved keeps its description whole, on both engines.
TEST_P(CampiTestata, UnCarattereDiControlloIncollatoNonArrivaAlDatabase) {
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Mostra(*f, 1);
    Pagina(*f, 0);
    pilota->Scrivi(QStringLiteral("txt_95"), QStringLiteral("Arredo "), false);
    QApplication::clipboard()->setText(QStringLiteral("hall") + QChar(u'\0') + QStringLiteral(" sud"));
    pilota->Dialoghi().Rispondi(Msg::Ok);
    pilota->Tasto(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(pilota->Dialoghi().testi(), QStringList{TestiSenzaControlli::Messaggio()});
    EXPECT_EQ(f->txt(CampoTestata::Descrizione)->text(), QStringLiteral("Arredo "));
    pilota->Tasto(Qt::Key_Tab);
    pilota->Dialoghi().Rispondi(1);
    pilota->Premi(QStringLiteral("Salva"));
    EXPECT_EQ(Valore("SELECT Descrizione FROM QuotixTest WHERE Anno = 2024 AND NumRif = 1").toString(),
              QStringLiteral("Arredo "));
}

// A paste into "Descrizione" (100 characters) that the box cuts says so and how much it kept, whether it goes after
// a typed text or over a selected one; a paste that fits says nothing. The quote saved holds what the box shows.
TEST_P(CampiTestata, UnIncollaTagliatoAlLimiteLoDice) {
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Mostra(*f, 1);
    const QString lungo = QString(150, QLatin1Char('x'));
    const struct {
        const char* nome;
        const char* digitato; // typed first, the paste follows it; nullptr: the whole text selected and pasted over
        QString incollato;
        QStringList messaggi;
        int lunghezza; // of the box's text after the paste
    } casi[] = {
        {"dopo un testo", "Arredo ", lungo, {MessaggioIncollaTagliato(100, 93, 150)}, 100},
        {"sulla selezione", nullptr, lungo, {MessaggioIncollaTagliato(100, 100, 150)}, 100},
        {"che ci sta", "Arredo ", QStringLiteral("hall sud"), {}, 15},
    };
    QLineEdit* box = f->txt(CampoTestata::Descrizione);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        if (c.digitato) {
            pilota->Scrivi(QStringLiteral("txt_95"), QString::fromUtf8(c.digitato), false);
        } else {
            pilota->Fuoco(QStringLiteral("txt_95"));
            box->selectAll();
        }
        QApplication::clipboard()->setText(c.incollato);
        pilota->Dialoghi().Azzera();
        pilota->Tasto(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(pilota->Dialoghi().testi(), c.messaggi);
        EXPECT_EQ(box->text().size(), c.lunghezza);
    }
    pilota->Tasto(Qt::Key_Tab);
    pilota->Dialoghi().Rispondi(1);
    pilota->Premi(QStringLiteral("Salva"));
    EXPECT_EQ(Valore("SELECT Descrizione FROM QuotixTest WHERE Anno = 2024 AND NumRif = 1").toString(),
              QStringLiteral("Arredo hall sud"));
}

// The panel "Messaggio" never shows a message that no longer applies: a wrong discount's message stays while
// another box is left and the discount is still wrong, and goes once it is mended; a refused save's message goes
// when the box it sent the user to is left mended; a message goes when the page shows another quote.
TEST_P(CampiTestata, IlPannelloMessaggioNonRestaDopoLaCorrezione) {
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Nuovo(*f);
    ASSERT_EQ(Stato(*f), StatoScheda::Inserimento);
    Pagina(*f, 0);
    const QString sconto = QStringLiteral("Sconto non valido");
    pilota->Scrivi(QStringLiteral("txt_240"), QStringLiteral("10++5"));
    EXPECT_EQ(Messaggio(*f), sconto);
    pilota->Scrivi(QStringLiteral("txt_95"), QStringLiteral("Arredo hall"));
    EXPECT_EQ(Messaggio(*f), sconto); // still true of the discount box, red
    pilota->Scrivi(QStringLiteral("txt_240"), QStringLiteral("10+5"));
    EXPECT_EQ(Messaggio(*f), QString());

    pilota->Dialoghi().Rispondi(1);
    pilota->Premi(QStringLiteral("Salva"));
    EXPECT_EQ(Messaggio(*f), QStringLiteral("Inserire un riferimento ad un cliente"));
    pilota->Scrivi(QStringLiteral("txt_69"), QStringLiteral("06010001"));
    EXPECT_EQ(Messaggio(*f), QString());

    pilota->Scrivi(QStringLiteral("txt_240"), QStringLiteral("10++5"));
    EXPECT_EQ(Messaggio(*f), sconto);
    pilota->Dialoghi().Rispondi(Msg::Si); // the question on the unsaved changes
    pilota->Premi(QStringLiteral("Annulla"));
    EXPECT_EQ(Messaggio(*f), QString());
    Mostra(*f, 5);
    pilota->Scrivi(QStringLiteral("txt_230"), QStringLiteral("1O"));
    EXPECT_EQ(Messaggio(*f), sconto);
    pilota->Dialoghi().Rispondi(Msg::Si);
    Mostra(*f, 6);
    EXPECT_EQ(Messaggio(*f), QString());
    pilota->Dialoghi().Azzera();
}

struct CasoTasto {
    int codice;
    int stato;
    bool apre;
};

// Only F2 to F5 without shift, and F11 or F12 with any, open the lookup of a code box.
TEST_P(CampiTestata, ITastiCheApronoLaRicerca) {
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Nuovo(*f);
    const CasoTasto casi[] = {{112, 0, false}, {113, 0, true},  {116, 0, true},  {117, 0, false}, {121, 0, false},
                              {113, 1, false}, {114, 2, false}, {115, 4, false}, {122, 1, true},  {123, 2, true}};
    for (const CasoTasto& c : casi) {
        SCOPED_TRACE(std::to_string(c.codice) + "/" + std::to_string(c.stato));
        const auto prima = pilota->Dialoghi().mostrati().size();
        if (c.apre)
            pilota->Dialoghi().RispondiCon([](QDialog&) { return 0; });
        int codice = c.codice;
        f->txt_KeyUp(CampoTestata::Iva, codice, c.stato);
        EXPECT_EQ(pilota->Dialoghi().mostrati().size(), prima + (c.apre ? 1 : 0));
    }
    // a box without a lookup opens nothing
    int f2 = 113;
    f->txt_KeyUp(CampoTestata::Descrizione, f2, 0);
    EXPECT_TRUE(pilota->Dialoghi().codaVuota());
}

// The lookup of a code puts the chosen code and its description in the window.
TEST_P(CampiTestata, LaRicercaScriveCodiceEDescrizione) {
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Nuovo(*f);
    Pagina(*f, 0);
    pilota->Dialoghi().RispondiCon([](QDialog& d) {
        auto& r = static_cast<FinestraRicerca&>(d);
        r.dbgRicerca()->selectRow(0);
        r.findChild<QPushButton*>("cmdScegli")->click();
        return 1;
    });
    f->findChild<QToolButton*>(QStringLiteral("ComHlp_250"))->click();
    PilotaFinestra::Attendi();
    EXPECT_EQ(f->txt(CampoTestata::Banca)->text(), "BI01");
    EXPECT_EQ(f->lab(EtichettaTestata::DescBanca)->text(), "Banca Intesa - Filiale di Milano Centro");
    // the same from the keyboard: F2 in the box
    pilota->Dialoghi().RispondiCon([](QDialog& d) {
        auto& r = static_cast<FinestraRicerca&>(d);
        r.dbgRicerca()->selectRow(1);
        r.findChild<QPushButton*>("cmdScegli")->click();
        return 1;
    });
    f->txt(CampoTestata::Banca)->clear(); // the list starts from the box's text
    pilota->Fuoco(QStringLiteral("txt_250"));
    pilota->Tasto(Qt::Key_F2);
    PilotaFinestra::Attendi();
    EXPECT_TRUE(pilota->Dialoghi().codaVuota());
    EXPECT_EQ(f->txt(CampoTestata::Banca)->text(), "UC02");
}

// F2 on every code box opens the lookup of its field; a choice puts the code in the box and its description
// beside it.
TEST_P(CampiTestata, OgniCodiceHaLaSuaRicerca) {
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Nuovo(*f);
    f->txt(CampoTestata::Intestatario)->setText(QStringLiteral("06-01-0001"));
    const std::tuple<int, const char*, const char*> scelte[] = {
        {220, "BB30", "lab_220"},  {290, "01", "lab_290"},           {400, "Euro", "lab_400"},
        {480, "A01", "lab_480"},   {530, "GAR", "lab_530"},          {560, "EN", "lab_560"},
        {800, "D01", "txt_810"},   {950, "V01", "txt_960"},          {1120, "FD", "txt_1130"},
        {1150, "DES", "txt_1160"}, {1400, "CQ-2024-01", "lab_1400"}, {69, "06-01-0001", "txt_70"}};
    for (const auto& [indice, codice, descrizione] : scelte) {
        SCOPED_TRACE(indice);
        QString titolo;
        pilota->Dialoghi().RispondiCon([&titolo, codice](QDialog& d) {
            auto& r = static_cast<FinestraRicerca&>(d);
            titolo = r.windowTitle();
            // the row of the wanted code
            auto* modello = r.dbgRicerca()->model();
            for (int riga = 0; riga < modello->rowCount(); ++riga)
                if (modello->index(riga, 0).data().toString().trimmed() == QString::fromUtf8(codice))
                    r.dbgRicerca()->selectRow(riga);
            r.findChild<QPushButton*>("cmdScegli")->click();
            return 1;
        });
        f->txt(indice)->clear();
        int f2 = 113;
        f->txt_KeyUp(indice, f2, 0);
        PilotaFinestra::Attendi();
        EXPECT_TRUE(pilota->Dialoghi().codaVuota());
        // an account comes in its editing form, shown with dashes once the box is left
        const QString atteso = indice == 69 ? QStringLiteral("06010001") : QString::fromUtf8(codice);
        EXPECT_EQ(f->txt(indice)->text().trimmed(), atteso) << titolo.toStdString();
        EXPECT_FALSE(pilota->Controllo(QString::fromUtf8(descrizione))->property("text").toString().isEmpty());
    }
    // the document type and the declaration of intent open their lists too
    for (int indice : {CampoTestata::PdcDicIntenti, CampoTestata::Banca, CampoTestata::Iva, CampoTestata::Listino}) {
        pilota->Dialoghi().RispondiCon([](QDialog&) { return 0; });
        int f2 = 113;
        f->txt_KeyUp(indice, f2, 0);
        EXPECT_TRUE(pilota->Dialoghi().codaVuota()) << indice;
    }
}

// A customer code typed with dashes is refused at once: red box, no name.
TEST_P(CampiTestata, CodiceClienteConTrattino) {
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Nuovo(*f);
    f->txt(CampoTestata::RagSocCliVista)->setText(QStringLiteral("Nome"));
    pilota->Scrivi(QStringLiteral("txt_69"), QStringLiteral("06-01"));
    EXPECT_TRUE(InErrore(f->txt(CampoTestata::Intestatario)));
    EXPECT_EQ(f->txt(CampoTestata::RagSocCliVista)->text(),
              "** INESISTENTE **"); // the name box is the code's description
    EXPECT_TRUE(f->txt(CampoTestata::MagazzDest)->text().isEmpty());
    // a plain code takes its display form and goes into the hidden warehouse account
    pilota->Scrivi(QStringLiteral("txt_69"), QStringLiteral("06010001"));
    EXPECT_EQ(f->txt(CampoTestata::Intestatario)->text(), "06-01-0001");
    EXPECT_EQ(f->txt(CampoTestata::MagazzDest)->text(), "06010001");
}

// Number 0 left outside insert state asks for a new quote; getting the focus back empties it.
TEST_P(CampiTestata, NumeroZeroChiedeUnNuovoPreventivo) {
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Stato(*f), StatoScheda::Ricerca);
    f->txt(CampoTestata::Anno)->setText(QStringLiteral("2024"));
    pilota->Scrivi(QStringLiteral("txt_10"), QStringLiteral("0"));
    PilotaFinestra::Attendi();
    EXPECT_EQ(Stato(*f), StatoScheda::Inserimento);
    // in insert state the same leaves things as they are
    f->txt(CampoTestata::NumRif)->setText(QStringLiteral("0"));
    f->txt_LostFocus(CampoTestata::NumRif);
    EXPECT_EQ(Stato(*f), StatoScheda::Inserimento);
    f->txt_GotFocus(CampoTestata::NumRif);
    EXPECT_TRUE(f->txt(CampoTestata::NumRif)->text().isEmpty());
}

struct CasoData {
    const char* data;
    int stato;          // the page state it is typed in
    bool errore;        // the date box turns red
    const char* anno;   // the year box afterwards
    const char* inizio; // the message shown begins so; empty: none
};

// The quote date against the stock periods of 2024: a date more than a year outside is refused, and a stored
// quote keeps the stock year of its stored date.
TEST_P(CampiTestata, DataDelPreventivoEAnnoDiMagazzino) {
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    const CasoData casi[] = {
        {"10/06/2024", StatoScheda::Inserimento, false, "2024", ""},
        {"10/06/2026", StatoScheda::Inserimento, true, "0", "La data ordine è oltre un anno successivo"},
        {"10/06/2022", StatoScheda::Inserimento, true, "0", "La data ordine è oltre un anno precedente"},
        {"10/06/2024", StatoScheda::Memorizzato, false, "2024", ""},
        {"10/02/2025", StatoScheda::Memorizzato, true, "2024",
         "La data ordine non è nell'esercizio per il magazzino indicato dalla data precedentemente memorizzata"},
    };
    for (const CasoData& c : casi) {
        SCOPED_TRACE(std::string(c.data) + " " + std::to_string(c.stato));
        if (c.stato == StatoScheda::Inserimento)
            Nuovo(*f);
        else
            Mostra(*f, 5); // a quote without state: its date can change
        ASSERT_EQ(Stato(*f), c.stato);
        f->Pannello(QStringLiteral("Messaggio"))->clear();
        const QString inizio = QString::fromUtf8(c.inizio);
        if (!inizio.isEmpty())
            pilota->Dialoghi().Rispondi(1);
        pilota->Scrivi(QStringLiteral("txt_30"), QString::fromUtf8(c.data));
        EXPECT_EQ(InErrore(f->txt(CampoTestata::DataRif)), c.errore);
        EXPECT_EQ(f->txt(CampoTestata::Anno)->text(), QString::fromUtf8(c.anno));
        if (inizio.isEmpty()) {
            EXPECT_TRUE(Messaggio(*f).isEmpty()) << Messaggio(*f).toStdString();
        } else {
            EXPECT_TRUE(Messaggio(*f).startsWith(inizio)) << Messaggio(*f).toStdString();
            // the period messages end with the blank that stood before the warehouse's name
            EXPECT_TRUE(c.stato == StatoScheda::Memorizzato ||
                        Messaggio(*f).endsWith(QStringLiteral("per il magazzino ")));
        }
        if (!inizio.isEmpty()) {
            EXPECT_EQ(pilota->Dialoghi().testi().last(), Messaggio(*f));
        }
        pilota->Dialoghi().Rispondi(Msg::Si); // the question on the unsaved changes
        pilota->Premi(QStringLiteral("Annulla"));
        pilota->Dialoghi().Azzera();
    }
}

// A visible copy goes into its stored twin only while it is open to typing.
TEST_P(CampiTestata, LaCopiaVisibileScriveNelGemelloSoloSeAperta) {
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Nuovo(*f);
    Pagina(*f, 0);
    pilota->Scrivi(QStringLiteral("txt_72"), QStringLiteral("Via Roma 1"));
    EXPECT_EQ(f->txt(CampoTestata::Indirizzo)->text(), "Via Roma 1");
    Pagina(*f, 3);
    f->txt(CampoTestata::RagSocVettVista)->setText(QStringLiteral("Corriere"));
    f->AbilVettore(false);
    f->txt_LostFocus(CampoTestata::RagSocVettVista);
    EXPECT_TRUE(f->txt(CampoTestata::RagSocVett)->text().isEmpty());
}

struct CasoStato {
    const char* nome;
    const char* stato; // txt(CampoTestata::Stato)
    int pagina;        // selected tab
    bool cliente, altri, indirizzo, iva;
};

// Field groups follow the quote's state: open, partly evaded, evaded.
TEST_P(CampiTestata, GruppiDiCampiSecondoLoStatoDelPreventivo) {
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Mostra(*f, 1);
    const CasoStato casi[] = {
        {"aperto", "", 0, true, false, true, true},         {"aperto, altri dati", "", 1, false, true, true, true},
        {"parz. evaso", "P", 0, true, false, false, false}, {"parz. evaso, altri", "P", 1, false, false, false, false},
        {"evaso", "E", 0, false, false, false, false},      {"evaso, altri", "E", 1, false, false, false, false},
    };
    for (const CasoStato& c : casi) {
        SCOPED_TRACE(c.nome);
        f->txt(CampoTestata::Stato)->setText(QString::fromUtf8(c.stato));
        f->TasPagine()->setCurrentIndex(c.pagina);
        PilotaFinestra::Attendi();
        const bool vuoto = QString::fromUtf8(c.stato).isEmpty();
        f->AbilDisabVariaz(vuoto, !vuoto);
        EXPECT_EQ(f->PicPagine(0)->isEnabled(), c.cliente);
        EXPECT_EQ(f->PicPagine(1)->isEnabled(), c.altri);
        EXPECT_EQ(f->findChild<QWidget*>("PicMain")->isEnabled(), vuoto);
        if (QString::fromUtf8(c.stato) != "E") {
            // the boxes' own state: a page not selected locks them all as well
            EXPECT_EQ(f->txt(CampoTestata::IndirizzoVista)->isEnabledTo(f->PicPagine(0)), c.indirizzo);
            EXPECT_EQ(f->txt(CampoTestata::Iva)->isEnabledTo(f->PicPagine(0)), c.iva);
            EXPECT_EQ(f->txt(CampoTestata::MagazzProv)->isEnabledTo(f->PicPagine(0)), c.iva);
        }
    }
    // a cleared page is open again
    f->AbilDisabVariaz(true, true);
    EXPECT_TRUE(f->findChild<QWidget*>("PicMain")->isEnabled());
}

// In search, insert and stored state the boxes take typing; a read-only window keeps a stored quote's fields
// locked.
TEST_P(CampiTestata, SolaLetturaBloccaICampiDelPreventivo) {
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->txt(CampoTestata::Pagamento)->isReadOnly()); // search
    Nuovo(*f);
    EXPECT_FALSE(f->txt(CampoTestata::Pagamento)->isReadOnly());
    Mostra(*f, 1);
    EXPECT_FALSE(f->txt(CampoTestata::Pagamento)->isReadOnly());
    f->Scheda()->ImpostaAbilRW(0);
    EXPECT_TRUE(f->txt(CampoTestata::Pagamento)->isReadOnly());
    EXPECT_TRUE(f->txt(CampoTestata::ScontoCli)->isReadOnly());
}

// The price list opens only for a document type whose amounts come from the price lists.
TEST_P(CampiTestata, IlListinoSegueLaFonteDegliImporti) {
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Nuovo(*f);
    f->msQualeImporto = QStringLiteral("L");
    f->AbilListino(false, true);
    EXPECT_TRUE(f->txt(CampoTestata::Listino)->isEnabled());
    f->txt(CampoTestata::Listino)->setText(QStringLiteral("01"));
    f->lab(EtichettaTestata::DescListino)->setText(QStringLiteral("Listino base"));
    f->msMonetaListino = QStringLiteral("Euro");
    f->msQualeImporto = QStringLiteral("U");
    f->AbilListino(false, true);
    EXPECT_FALSE(f->txt(CampoTestata::Listino)->isEnabled());
    EXPECT_EQ(f->txt(CampoTestata::Listino)->text(), "01");
    EXPECT_TRUE(f->msMonetaListino.isEmpty());
    f->AbilListino(true, true);
    EXPECT_TRUE(f->txt(CampoTestata::Listino)->text().isEmpty());
    EXPECT_TRUE(f->lab(EtichettaTestata::DescListino)->text().isEmpty());
}

struct CasoCombo {
    int indice;
    const char* codice;
    int voce; // entry selected, -1 none
};

// Check boxes and combo boxes shown from their hidden columns, and a choice written back.
TEST_P(CampiTestata, CaselleECombinateDalleColonneNascoste) {
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Nuovo(*f);
    const CasoCombo combo[] = {{450, "O", 2}, {450, "c", 3}, {450, "X", -1}, {450, "", -1}, {440, "3", 3},
                               {470, "G", 3}, {515, "a", 1}, {470, "", -1},  {620, "E", 2}, {620, "Z", -1}};
    for (const CasoCombo& c : combo) {
        f->txt(c.indice)->setText(QString::fromUtf8(c.codice));
        f->AggNonText();
        EXPECT_EQ(f->cob(c.indice)->currentIndex(), c.voce) << c.indice << " " << c.codice;
    }
    // on a quote a flag is yes or no: blank or any other value reads as "N"
    const std::pair<const char*, Qt::CheckState> caselle[] = {
        {"S", Qt::Checked}, {"n", Qt::Unchecked}, {"", Qt::Unchecked}, {"X", Qt::Unchecked}};
    for (int i : {CampoTestata::ConsTotale, CampoTestata::PrevAperto, CampoTestata::PrezziIvati,
                  CampoTestata::ScoPagSuDett, CampoTestata::IvaSosp, CampoTestata::StampoNota})
        for (const auto& [valore, atteso] : caselle) {
            f->txt(i)->setText(QString::fromUtf8(valore));
            f->AggNonText();
            EXPECT_EQ(f->che(i)->checkState(), atteso) << i << " " << valore;
        }
    for (const auto& [stato, testo] : {std::pair{"E", "Evaso"}, std::pair{"p", "Parz. Evaso"}, std::pair{"", ""}}) {
        f->txt(CampoTestata::Stato)->setText(QString::fromUtf8(stato));
        f->AggNonText();
        EXPECT_EQ(f->lab(EtichettaTestata::Stato)->text(), QString::fromUtf8(testo));
    }

    // choices: "A parità di ordine" stores "O", "A parità di contratto" "C"; Delete clears the choice
    const std::tuple<int, int, const char*> scelte[] = {
        {450, 2, "O"}, {450, 3, "C"}, {440, 5, "5"}, {620, 1, "S"}, {515, 2, "C"}};
    for (const auto& [indice, voce, codice] : scelte) {
        f->cob(indice)->setCurrentIndex(voce);
        f->Cob_Click(indice);
        EXPECT_EQ(f->txt(indice)->text(), QString::fromUtf8(codice)) << indice;
    }
    int canc = 46;
    f->cob_KeyDown(SceltaTestata::RagOrd, canc, 0);
    EXPECT_EQ(f->cob(SceltaTestata::RagOrd)->currentIndex(), -1);
    EXPECT_TRUE(f->txt(CampoTestata::RagOrd)->text().isEmpty());
    // with no choice the raggruppamento and the note's evasion keep their code
    f->txt(CampoTestata::EvasioneNota)->setText(QStringLiteral("N"));
    f->cob(SceltaTestata::EvasioneNota)->setCurrentIndex(-1);
    f->Cob_Click(620);
    EXPECT_EQ(f->txt(CampoTestata::EvasioneNota)->text(), "N");
    // the same key from the keyboard
    Pagina(*f, 1);
    f->cob(SceltaTestata::PrezzoOrd)->setFocus();
    PilotaFinestra::Attendi();
    pilota->Tasto(Qt::Key_Delete);
    EXPECT_EQ(f->cob(SceltaTestata::PrezzoOrd)->currentIndex(), -1);
    EXPECT_TRUE(f->txt(CampoTestata::PrezzoOrd)->text().isEmpty());
}

// Pending changes: a new quote always has them, a stored one only after the user typed; filling boxes from code
// (decoding, showing) marks none.
TEST_P(CampiTestata, ModifichePendentiSoloDallUtente) {
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Nuovo(*f);
    EXPECT_TRUE(f->InVar());
    pilota->Dialoghi().Rispondi(Msg::Si); // leaving the new quote
    Mostra(*f, 1);
    ASSERT_EQ(Stato(*f), StatoScheda::Memorizzato);
    EXPECT_FALSE(f->InVar());
    for (int i : {CampoTestata::Pagamento, CampoTestata::Banca, CampoTestata::Iva, CampoTestata::MagazzProv,
                  CampoTestata::Agente1, CampoTestata::Agente2, CampoTestata::Lingua, CampoTestata::IndSped,
                  CampoTestata::Vettore, CampoTestata::Resa, CampoTestata::Trasporto, CampoTestata::Contratto}) {
        f->txt_GotFocus(i);
        f->VerificaCambiati(i);
    }
    f->AggNonText();
    EXPECT_FALSE(f->InVar()) << f->Scheda()->TestoModifiche().toStdString();
    Pagina(*f, 0);
    pilota->Scrivi(QStringLiteral("txt_240"), QStringLiteral("5"));
    EXPECT_TRUE(f->InVar());
}

// The header model read from the window: the boxes' values typed, each field's validity as its box shows it; the
// model written back changes only the boxes of the values it changed, so what the user typed meanwhile stays.
TEST_P(CampiTestata, IlModelloDellaTestataLettoERiscrittoDaiControlli) {
    using quote_header::CampoTestataPreventivo;
    using quote_header::TestataPreventivo;
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Mostra(*f, 5);
    ASSERT_EQ(Stato(*f), StatoScheda::Memorizzato);
    Pagina(*f, 0);
    pilota->Scrivi(QStringLiteral("txt_240"), QStringLiteral("10++5"));
    const TestataPreventivo t = f->TestataDaiCampi();
    EXPECT_EQ(t.anno, 2024);
    EXPECT_EQ(t.numero, 5);
    EXPECT_EQ(t.data, ggUtil().ValoreData(f->txt(CampoTestata::DataRif)));
    EXPECT_TRUE(t.data.isValid());
    const std::pair<QString, int> testi[] = {
        {t.intestatario, CampoTestata::Intestatario},
        {t.pagamento, CampoTestata::Pagamento},
        {t.iva, CampoTestata::Iva},
        {t.moneta, CampoTestata::Moneta},
        {t.scontoCli, CampoTestata::ScontoCli},
        {t.indSped, CampoTestata::IndSped},
        {t.righeCliente[0], CampoTestata::RagSocCli},
        {t.righeCliente[5], CampoTestata::Telefono},
    };
    for (const auto& [valore, indice] : testi)
        EXPECT_EQ(valore, f->txt(indice)->text()) << indice;
    EXPECT_FALSE(t.SenzaCliente());
    EXPECT_EQ(t.validita.Errati(), std::vector<CampoTestataPreventivo>{CampoTestataPreventivo::ScontoCli});

    // the user types into the bank's box after the model was read: writing the model back leaves it
    pilota->Scrivi(QStringLiteral("txt_250"), QStringLiteral("UC02"));
    TestataPreventivo cambiata = t;
    cambiata.pagamento = QStringLiteral("RD60");
    cambiata.anno = 2023;
    quote_header::ScriviTestata(*f, cambiata, t);
    EXPECT_EQ(f->txt(CampoTestata::Pagamento)->text(), "RD60");
    EXPECT_EQ(f->txt(CampoTestata::Anno)->text(), "2023");
    EXPECT_EQ(f->txt(CampoTestata::Banca)->text(), "UC02");
    EXPECT_EQ(f->txt(CampoTestata::ScontoCli)->text(), "10++5");

    // the validity shown as colour, either way
    cambiata.validita.Pulisci(CampoTestataPreventivo::ScontoCli);
    cambiata.validita.Segna(CampoTestataPreventivo::Cambio);
    quote_header::MostraValiditaTestata(*f, cambiata.validita, CampoTestataPreventivo::ScontoCli);
    quote_header::MostraValiditaTestata(*f, cambiata.validita, CampoTestataPreventivo::Cambio);
    EXPECT_FALSE(InErrore(f->txt(CampoTestata::ScontoCli)));
    EXPECT_TRUE(InErrore(f->txt(CampoTestata::Cambio)));
    EXPECT_TRUE(f->TestataDaiCampi().validita.InErrore(CampoTestataPreventivo::Cambio));
    pilota->Dialoghi().Rispondi(Msg::Si); // the question on the unsaved changes
    pilota->Premi(QStringLiteral("Annulla"));
    pilota->Dialoghi().Azzera();
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(CampiTestata);

} // namespace
