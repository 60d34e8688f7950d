// Entering and leaving a box of the header window as the user does, on the demo company: a text typed and Tab.
// The quote date and its stock year, the customer's account, the quote's number, a code's change against its
// text on entry, the hint and highlight of a box entered, what a value left sets off, the status bar's message and
// the lookup lists of the code boxes.
#include <QAbstractItemModel>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTabBar>
#include <QTableView>

#include "Dialoghi.h"
#include "FinestraRicerca.h"
#include "TestataDiProva.h"
#include "UscitaCampoTestata.h"

namespace EtichettaTestata = quote_header::EtichettaTestata;

using quote_header::frmPrvTest;

namespace {

class UscitaCampoTestata : public TestataDiProva {
protected:
    QString Messaggio(frmPrvTest& f) { return f.Pannello(QStringLiteral("Messaggio"))->text(); }
    QString Suggerimento(frmPrvTest& f) { return f.Pannello(QStringLiteral("DescrCampo"))->text(); }
    static QString Testo(frmPrvTest& f, int indice) { return f.txt(indice)->text(); }
    static bool Evidenziata(frmPrvTest& f, int indice) {
        return UtilGenerali::ColoreSfondo(f.txt(indice)) == shell::globali().glColoreFocus;
    }
    // The page that shows box `indice`, chosen on its tab as the user does.
    void MostraPaginaDi(frmPrvTest& f, int indice) {
        QTabBar* schede = f.TasPagine();
        for (int i = 0; i < schede->count() && !f.txt(indice)->isVisible(); ++i) {
            schede->setCurrentIndex(i);
            PilotaFinestra::Attendi();
        }
        ASSERT_TRUE(f.txt(indice)->isVisible()) << indice;
    }
    // `testo` typed into box `indice` on its page, then Tab.
    void Digita(frmPrvTest& f, int indice, const QString& testo) {
        MostraPaginaDi(f, indice);
        pilota->Scrivi(QStringLiteral("txt_%1").arg(indice), testo);
        PilotaFinestra::Attendi();
    }
    // Box `indice` entered and left with Tab, nothing typed.
    void EntraEdEsci(frmPrvTest& f, int indice) {
        MostraPaginaDi(f, indice);
        pilota->Fuoco(QStringLiteral("txt_%1").arg(indice));
        PilotaFinestra::Attendi();
        pilota->Tasto(Qt::Key_Tab);
        PilotaFinestra::Attendi();
    }
    // The changes dropped, back to the search.
    void Abbandona(frmPrvTest& f) {
        if (Stato(f) != StatoScheda::Ricerca) {
            pilota->Dialoghi().Rispondi(Msg::Si); // the question on the unsaved changes, when asked
            pilota->Premi(QStringLiteral("Annulla"));
        }
        pilota->Dialoghi().Azzera();
    }
    void Fotografa(const QString& nome) { pilota->Fotografa(nome + QLatin1Char('_') + NomeMotore(GetParam())); }
};

// A changed quote date: a new quote, or the search, takes the stock year of its date; a stored quote keeps the
// stock year of the date it was stored with, and a date out of it, or out of the periods, is refused once in a
// box and on the status bar about the date's box, which turns red.
TEST_P(UscitaCampoTestata, LaDataCambiataEIlSuoAnno) {
    const QString fuori = QString::fromUtf8("La data ordine non è nell'esercizio per il magazzino indicato dalla data "
                                            "precedentemente memorizzata");
    struct Caso {
        const char* nome;
        int preventivo; // 0 a new quote, -1 the search, else the stored quote of 2024 with that number
        const char* data;
        const char* anno; // the year box afterwards
        QString rifiuto;  // the message's beginning; empty when accepted
    } const casi[] = {
        {"nuovo nello stesso anno", 0, "10/06/2024", "2024", {}},
        {"nuovo in un altro anno", 0, "10/06/2025", "2025", {}},
        {"ricerca", -1, "10/06/2023", "2023", {}},
        {"nuovo oltre i periodi", 0, "10/06/2026", "0", QString::fromUtf8("La data ordine è oltre un anno successivo")},
        {"memorizzato nel suo anno", 5, "20/12/2024", "2024", {}},
        {"memorizzato in un altro anno", 5, "10/02/2025", "2024", fuori},
    };
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        Abbandona(*f);
        if (k.preventivo == 0)
            Nuovo(*f);
        else if (k.preventivo > 0)
            Mostra(*f, k.preventivo);
        f->TogliMessaggioStato();
        const bool rifiutata = !k.rifiuto.isEmpty();
        if (rifiutata)
            pilota->Dialoghi().Rispondi(Msg::Ok);
        Digita(*f, CampoTestata::DataRif, QString::fromLatin1(k.data));
        EXPECT_EQ(Testo(*f, CampoTestata::Anno), QString::fromLatin1(k.anno));
        EXPECT_EQ(InErrore(f->txt(CampoTestata::DataRif)), rifiutata);
        EXPECT_TRUE(pilota->Dialoghi().codaVuota());
        if (!rifiutata) {
            EXPECT_EQ(Messaggio(*f), QString());
            EXPECT_TRUE(pilota->Dialoghi().testi().isEmpty());
            continue;
        }
        ASSERT_EQ(pilota->Dialoghi().testi().size(), 1);
        EXPECT_TRUE(Messaggio(*f).startsWith(k.rifiuto)) << Messaggio(*f).toStdString();
        EXPECT_EQ(pilota->Dialoghi().testi().first(), Messaggio(*f));
        // the message is about the date's box: leaving another box while the date is red keeps it
        Digita(*f, CampoTestata::Descrizione, QStringLiteral("Arredo"));
        EXPECT_TRUE(Messaggio(*f).startsWith(k.rifiuto));
        if (k.preventivo > 0)
            Fotografa(QStringLiteral("frmPrvTest_uscita_data_rifiutata"));
    }
    Abbandona(*f);
}

// Only a date changed since the box was entered is checked against the stock year: a stored quote whose date
// lies in another stock year than its year (as written by another program) is left alone until its date is
// changed, and then marked.
TEST_P(UscitaCampoTestata, UnaDataNonCambiataNonSiRicontrolla) {
    Esegui(QStringLiteral("UPDATE QuotixTest SET DataRif = %1 WHERE Anno = 2024 AND NumRif = 5")
               .arg(ggUtil().LetteraleSql(QVariant(QDate(2025, 2, 10)), TipoLetterale::Data)));
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Mostra(*f, 5);
    ASSERT_EQ(Stato(*f), StatoScheda::Memorizzato);
    ASSERT_EQ(Testo(*f, CampoTestata::Anno), QStringLiteral("2024"));
    EntraEdEsci(*f, CampoTestata::DataRif);
    EXPECT_FALSE(InErrore(f->txt(CampoTestata::DataRif)));
    Digita(*f, CampoTestata::DataRif, QStringLiteral("11/02/2025"));
    EXPECT_TRUE(InErrore(f->txt(CampoTestata::DataRif)));
    EXPECT_EQ(Testo(*f, CampoTestata::Anno), QStringLiteral("2024"));
    EXPECT_TRUE(pilota->Dialoghi().testi().isEmpty());
    Abbandona(*f);
}

// A date box whose text is no date says so on the status bar about itself, and keeps its text.
TEST_P(UscitaCampoTestata, UnaDataCheNonSiLegge) {
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Nuovo(*f);
    Digita(*f, CampoTestata::DataDoc, QStringLiteral("31/02/2024"));
    const QString messaggio = Messaggio(*f);
    EXPECT_FALSE(messaggio.isEmpty());
    EXPECT_TRUE(InErrore(f->txt(CampoTestata::DataDoc)));
    EXPECT_EQ(Testo(*f, CampoTestata::DataDoc), QStringLiteral("31/02/2024"));
    Digita(*f, CampoTestata::Descrizione, QStringLiteral("Arredo"));
    EXPECT_EQ(Messaggio(*f), messaggio);
    Digita(*f, CampoTestata::DataDoc, QStringLiteral("28/02/2024"));
    EXPECT_EQ(Messaggio(*f), QString());
    EXPECT_FALSE(InErrore(f->txt(CampoTestata::DataDoc)));
    Abbandona(*f);
}

// The customer's account typed without dashes shows with them and is the receiving warehouse; one typed with its
// dashes is red and leaves the warehouse as it was; a blank account leaves no warehouse.
TEST_P(UscitaCampoTestata, IlContoDelCliente) {
    struct Caso {
        const char* digitato;
        const char* mostrato;
        bool errato;
        const char* magazzino;
    } const casi[] = {
        {"06010001", "06-01-0001", false, "06010001"},
        {"06-01-0099", "06-01-0099", true, "06010001"},
        {"06010002", "06-01-0002", false, "06010002"},
        {"", "", false, ""},
    };
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Nuovo(*f);
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.digitato);
        Digita(*f, CampoTestata::Intestatario, QString::fromLatin1(k.digitato));
        EXPECT_EQ(Testo(*f, CampoTestata::Intestatario), QString::fromLatin1(k.mostrato));
        EXPECT_EQ(InErrore(f->txt(CampoTestata::Intestatario)), k.errato);
        EXPECT_EQ(Testo(*f, CampoTestata::MagazzDest), QString::fromLatin1(k.magazzino));
        if (k.errato)
            Fotografa(QStringLiteral("frmPrvTest_uscita_conto_con_trattini"));
    }
    // entered again, an account shows without its dashes, to be typed
    pilota->Dialoghi().Azzera();
    Digita(*f, CampoTestata::Intestatario, QStringLiteral("06010001"));
    pilota->Fuoco(QStringLiteral("txt_69"));
    EXPECT_EQ(Testo(*f, CampoTestata::Intestatario), QStringLiteral("06010001"));
    Abbandona(*f);
}

// The quote's number left: blank on a new quote is "0" again; another number on a shown quote takes the page back
// to the search with that number; "0" on a shown quote looks it up and starts a new quote.
TEST_P(UscitaCampoTestata, IlNumeroLasciato) {
    struct Caso {
        int preventivo; // 0 a new quote, else the stored quote of 2024 with that number
        const char* testo;
        const char* dopo;
        int stato; // the page's afterwards
    } const casi[] = {
        {0, " ", "0", StatoScheda::Inserimento},
        {0, "0", "0", StatoScheda::Inserimento},
        {5, " 12", "12", StatoScheda::Ricerca}, // another quote: looked for, quote 5 never renamed
        {5, " 0 ", "", StatoScheda::Inserimento},
    };
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    for (const Caso& k : casi) {
        SCOPED_TRACE(std::to_string(k.preventivo) + " '" + k.testo + "'");
        Abbandona(*f);
        if (k.preventivo == 0)
            Nuovo(*f);
        else
            Mostra(*f, k.preventivo);
        pilota->Scrivi(QStringLiteral("txt_10"), QString::fromLatin1(k.testo));
        PilotaFinestra::AttendiTimer(f);
        EXPECT_EQ(Stato(*f), k.stato);
        EXPECT_EQ(Testo(*f, CampoTestata::NumRif), QString::fromLatin1(k.dopo));
        if (k.stato == StatoScheda::Ricerca) {
            // the search page keeps the key typed; the quote left is still stored under its own
            EXPECT_EQ(Testo(*f, CampoTestata::Anno), QStringLiteral("2024"));
            EXPECT_TRUE(Testo(*f, CampoTestata::Descrizione).isEmpty());
            EXPECT_EQ(Conta("SELECT COUNT(*) FROM QuotixTest WHERE Anno = 2024 AND NumRif = 5"), 1);
        }
        EXPECT_TRUE(pilota->Dialoghi().codaVuota());
    }
    Abbandona(*f);
}

// A code box counts as changed against its text on entry, letter case aside, and always when it was entered in
// error: a changed payment proposes its discount again, an unchanged one leaves the discount the user typed.
TEST_P(UscitaCampoTestata, UnCodiceCambiatoSecondoIlTestoDIngresso) {
    Esegui(QStringLiteral("INSERT INTO Pagamenti (Pagamento, Descrizione, PagTipo, Sconto, NumScad) "
                          "VALUES ('RD2', 'Rimessa diretta sconto 2%', 'RD', '2+1', 1)"));
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Nuovo(*f);
    Digita(*f, CampoTestata::Intestatario, QStringLiteral("06010001"));
    struct Caso {
        const char* pagamento; // typed; nullptr: entered and left as it is
        const char* sconto;    // the payment discount typed before, nullptr: none typed
        const char* dopo;      // the payment discount afterwards
        bool errato;
    } const casi[] = {
        {"RD2", nullptr, "2+1", false}, // changed: its discount
        {"rd2", "5", "5", false},       // the same code: the discount typed stays
        {nullptr, "6", "6", false},     // not even touched
        {"ZZ", nullptr, "", true},      // a code that does not exist
        {nullptr, "7", "3", false},     // entered in error, now existing: changed, its discount
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.pagamento ? k.pagamento : "(invariato)");
        if (k.sconto)
            Digita(*f, CampoTestata::ScontoPag, QString::fromLatin1(k.sconto));
        if (k.errato) {
            // the code comes into being after it was typed, as another user may make it
            Digita(*f, CampoTestata::Pagamento, QString::fromLatin1(k.pagamento));
            Esegui(QStringLiteral("INSERT INTO Pagamenti (Pagamento, Descrizione, PagTipo, Sconto, NumScad) "
                                  "VALUES ('ZZ', 'Rimessa diretta sconto 3%', 'RD', '3', 1)"));
        } else if (k.pagamento) {
            Digita(*f, CampoTestata::Pagamento, QString::fromLatin1(k.pagamento));
        } else {
            EntraEdEsci(*f, CampoTestata::Pagamento);
        }
        EXPECT_EQ(Testo(*f, CampoTestata::ScontoPag), QString::fromLatin1(k.dopo));
        EXPECT_EQ(InErrore(f->txt(CampoTestata::Pagamento)), k.errato);
    }
    Abbandona(*f);
}

// The customer's box shows its account without dashes and out of error when entered: an account entered in error
// still counts as changed when left as it is, so one that came into being meanwhile brings the customer's
// defaults; a valid account left as it is leaves the values the user typed.
TEST_P(UscitaCampoTestata, UnClienteEntratoInErroreContaComeCambiato) {
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Nuovo(*f);
    Digita(*f, CampoTestata::Intestatario, QStringLiteral("06010001"));
    ASSERT_EQ(Testo(*f, CampoTestata::Lingua), QStringLiteral("IT"));
    Digita(*f, CampoTestata::Lingua, QStringLiteral("EN"));
    EntraEdEsci(*f, CampoTestata::Intestatario);
    EXPECT_EQ(Testo(*f, CampoTestata::Lingua), QStringLiteral("EN"));

    Digita(*f, CampoTestata::Intestatario, QStringLiteral("06010099"));
    ASSERT_TRUE(InErrore(f->txt(CampoTestata::Intestatario)));
    ASSERT_EQ(Testo(*f, CampoTestata::Lingua), QStringLiteral("EN"));
    // the account comes into being after it was typed, as another user may make it
    Esegui(QStringLiteral("INSERT INTO PianoConti (Gruppo, Mastro, Conto, Tipo, Descrizione, RagSoc, Lingua) "
                          "VALUES ('06', '01', '0099', '3', 'Ottica Ferri', 'Ottica Ferri', 'IT')"));
    EntraEdEsci(*f, CampoTestata::Intestatario);
    EXPECT_FALSE(InErrore(f->txt(CampoTestata::Intestatario)));
    EXPECT_EQ(Testo(*f, CampoTestata::RagSocCliVista), QStringLiteral("Ottica Ferri"));
    EXPECT_EQ(Testo(*f, CampoTestata::Lingua), QStringLiteral("IT"));
    Abbandona(*f);
}

// A box entered shows its hint on the status bar, on one line, and is selected; it is highlighted unless the quote
// is processed; the year of a quote still to be numbered is not highlighted.
TEST_P(UscitaCampoTestata, EntrandoInUnaCasella) {
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Mostra(*f, 5);
    pilota->Fuoco(QStringLiteral("txt_95"));
    EXPECT_EQ(Suggerimento(*f), QStringLiteral("Descrizione"));
    EXPECT_EQ(f->txt(CampoTestata::Descrizione)->selectedText(), Testo(*f, CampoTestata::Descrizione));
    EXPECT_TRUE(Evidenziata(*f, CampoTestata::Descrizione));
    const QString anno = QStringLiteral("Anno Riferimento - Impostare a 0 il numero riferimento per inserire");
    pilota->Fuoco(QStringLiteral("txt_20"));
    EXPECT_EQ(Suggerimento(*f), anno);
    EXPECT_TRUE(Evidenziata(*f, CampoTestata::Anno));
    EXPECT_FALSE(Evidenziata(*f, CampoTestata::Descrizione));
    Fotografa(QStringLiteral("frmPrvTest_uscita_casella_evidenziata"));

    Mostra(*f, 3); // processed
    ASSERT_EQ(Testo(*f, CampoTestata::Stato), QStringLiteral("E"));
    pilota->Fuoco(QStringLiteral("txt_20"));
    EXPECT_EQ(f->txt(CampoTestata::Anno)->selectedText(), QStringLiteral("2024"));
    EXPECT_FALSE(Evidenziata(*f, CampoTestata::Anno));

    Nuovo(*f);
    ASSERT_EQ(Stato(*f), StatoScheda::Inserimento);
    pilota->Tasto(Qt::Key_Tab); // the number left blank is "0" again
    pilota->Fuoco(QStringLiteral("txt_20"));
    EXPECT_EQ(Suggerimento(*f), anno);
    EXPECT_FALSE(Evidenziata(*f, CampoTestata::Anno));
    Abbandona(*f);
}

// Leaving a box: a changed withholding code shows its tax, one left as it was does not compute it again; a box
// with a mask is written in its display form; a rate left shows the total in the company's currency again.
TEST_P(UscitaCampoTestata, LasciandoUnaCasella) {
    // quote 6 was made in dollars, without a price list
    Esegui(QStringLiteral("UPDATE QuotixTest SET Moneta = 'USD', Cambio = 1.105, Listino = NULL "
                          "WHERE Anno = 2024 AND NumRif = 6"));
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Mostra(*f, 5);
    // the taxable amount is the footer's, shown in a hidden box: set here so that the tax shows whether it was
    // computed again
    f->txt(CampoTestata::ImponRitAcc)->setText(QStringLiteral("500"));
    Digita(*f, CampoTestata::PercRitAcc, QStringLiteral("10"));
    EXPECT_EQ(f->lab(EtichettaTestata::RitAcc)->text(), QStringLiteral("50,00"));
    f->txt(CampoTestata::ImponRitAcc)->setText(QStringLiteral("1000"));
    EntraEdEsci(*f, CampoTestata::PercRitAcc);
    EXPECT_EQ(f->lab(EtichettaTestata::RitAcc)->text(), QStringLiteral("50,00"));
    Digita(*f, CampoTestata::PercRitAcc, QStringLiteral("20"));
    EXPECT_EQ(f->lab(EtichettaTestata::RitAcc)->text(), QStringLiteral("200,00"));

    Digita(*f, CampoTestata::NumDoc, QStringLiteral("1234"));
    EXPECT_EQ(Testo(*f, CampoTestata::NumDoc), QStringLiteral("1.234"));

    // a rate left shows the document total in the company's currency again
    Abbandona(*f);
    Mostra(*f, 6);
    ASSERT_EQ(Testo(*f, CampoTestata::Moneta), QStringLiteral("USD"));
    const QString totale = f->lab(EtichettaTestata::TotMonetaDitta)->text();
    Digita(*f, CampoTestata::Cambio, QStringLiteral("2,21"));
    EXPECT_NE(f->lab(EtichettaTestata::TotMonetaDitta)->text(), totale);
    Digita(*f, CampoTestata::Cambio, QStringLiteral("1,105"));
    EXPECT_EQ(f->lab(EtichettaTestata::TotMonetaDitta)->text(), totale);
    Fotografa(QStringLiteral("frmPrvTest_uscita_cambio"));
    Fotografa(QStringLiteral("frmPrvTest_uscita_ritenuta"));
    Abbandona(*f);
}

// A message about the quote as a whole (a refused save) goes with any box left, whichever box it sent the user to.
TEST_P(UscitaCampoTestata, IlMessaggioSulPreventivoVaConLaPrimaCasellaLasciata) {
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Nuovo(*f);
    pilota->Dialoghi().Rispondi(1);
    pilota->Premi(QStringLiteral("Salva"));
    ASSERT_EQ(Messaggio(*f), QStringLiteral("Inserire un riferimento ad un cliente"));
    Digita(*f, CampoTestata::Descrizione, QStringLiteral("Arredo"));
    EXPECT_EQ(Messaggio(*f), QString());
    Abbandona(*f);
}

// The lookup list of a code box, opened with F2 on the box emptied, shows only what the box may take: the
// document types of quotes that are not internal, the shipping addresses of the quote's customer, the customers'
// accounts (not the revenue accounts).
TEST_P(UscitaCampoTestata, LeListeDiRicercaSecondoIlCampo) {
    Esegui(QStringLiteral("INSERT INTO FattDocumenti (FattDocumento, Descrizione, Interno, Tipo) "
                          "VALUES ('ORD', 'Ordine cliente', 'N', 'O')"));
    Esegui(QStringLiteral("INSERT INTO FattDocumenti (FattDocumento, Descrizione, Interno, Tipo) "
                          "VALUES ('PRI', 'Preventivo interno', 'S', 'P')"));
    Esegui(QStringLiteral("INSERT INTO IndSped (Gruppo, Mastro, Conto, IndSped, RagSoc) "
                          "VALUES ('06', '01', '0002', 'D02', 'Verdi Costruzioni S.p.A. - Cantiere')"));
    struct Caso {
        int casella;
        QSet<QString> codici; // the first column of the list's rows
    } const casi[] = {
        {CampoTestata::FattDocumento, {QStringLiteral("PRE")}},
        {CampoTestata::IndSped, {QStringLiteral("D01")}},
        {CampoTestata::Intestatario,
         {QStringLiteral("06010001"), QStringLiteral("06010002"), QStringLiteral("06010003"),
          QStringLiteral("06010004"), QStringLiteral("06010005")}},
    };
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Nuovo(*f);
    Digita(*f, CampoTestata::Intestatario, QStringLiteral("06010001"));
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.casella);
        QSet<QString> codici;
        pilota->Dialoghi().RispondiCon([&codici](QDialog& d) {
            const QAbstractItemModel* modello = static_cast<FinestraRicerca&>(d).dbgRicerca()->model();
            for (int riga = 0; riga < modello->rowCount(); ++riga)
                codici.insert(modello->index(riga, 0).data().toString().trimmed());
            return 0;
        });
        MostraPaginaDi(*f, k.casella);
        pilota->Scrivi(QStringLiteral("txt_%1").arg(k.casella), QString(), false);
        pilota->Tasto(Qt::Key_F2);
        PilotaFinestra::Attendi();
        EXPECT_TRUE(pilota->Dialoghi().codaVuota());
        EXPECT_EQ(codici, k.codici);
    }
    Abbandona(*f);
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(UscitaCampoTestata);

// A hint of several lines goes on the status bar's one line.
TEST(SuggerimentoSuUnaRiga, LeRigheUniteDaUnTrattino) {
    const std::pair<const char*, const char*> casi[] = {
        {"Anno del preventivo", "Anno del preventivo"},
        {"Numero\r\nF3 primo  \n  F4 ultimo", "Numero - F3 primo - F4 ultimo"},
        {"\r\n\r\nSolo questa\r\n", "Solo questa"},
        {"", ""},
    };
    for (const auto& [suggerimento, atteso] : casi)
        EXPECT_EQ(quote_header::SuggerimentoSuUnaRiga(QString::fromLatin1(suggerimento)), QString::fromLatin1(atteso))
            << suggerimento;
}

} // namespace
