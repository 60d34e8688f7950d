// Walking through the rows of a quote as a user does: a row only shown is never taken for a changed one, an
// untouched new row goes without a question and a typed one is asked about once at closing, the locked boxes of a
// level row never trap the focus, Alt shortcuts never type their letter into a box, and the figures and texts of a
// row follow what was typed.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabBar>
#include <QTableView>
#include <QTest>

#include "Dialoghi.h"
#include "FinestraRigheDiProva.h"
#include "ModelloRighe.h"
#include "UtilGenerali.h"
#include "frmPrvDett.h"

using quote_rows::frmPrvDett;

namespace {

const QString kDomandaModifica = QStringLiteral("La riga è stata modificata.\nSalvare le modifiche?");

class ScorrimentoRighe : public ProvaFinestraRighe {
protected:
    // A key pressed on the rows window's focused box.
    void Tasto(Qt::Key tasto, Qt::KeyboardModifiers modificatori = Qt::NoModifier) {
        pilota->Tasto(tasto, modificatori);
        if (righe)
            Scatta(righe);
    }
    // Pictures of the rows window as it stands, then at 1600x1000 and 1280x800.
    void FotografaRighe(const QString& nome) {
        FotografaAlleMisure(*righe, nome, NomeMotore(GetParam()), {righe->size(), QSize(1600, 1000), QSize(1280, 800)});
    }
    int Domande() const { return int(pilota->Dialoghi().testi().count(kDomandaModifica)); }
    // The text a grid shows in column `nome` of line `linea` (0-based).
    static QString Cella(QTableView* griglia, int linea, const QString& nome) {
        const QAbstractItemModel* m = griglia->model();
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString().compare(nome, Qt::CaseInsensitive) == 0 ||
                m->headerData(c, Qt::Horizontal, Qt::UserRole).toString().compare(nome, Qt::CaseInsensitive) == 0)
                return m->data(m->index(linea, c)).toString();
        ADD_FAILURE() << "colonna " << nome.toStdString() << " assente";
        return QString();
    }
};

// ---- rows only shown -------------------------------------------------------------------------------------

// The walk of a user: a descriptive row added, then the stored rows clicked; a question, had there been one,
// answered "No" and then "Si". The stored rows stay exactly as they were.
TEST_P(ScorrimentoRighe, UnaRigaSoloMostrataNonCambiaMai) {
    const QStringList prima = Tutto(QStringLiteral("QuotixDett"), 6);
    const QStringList livelliPrima = Tutto(QStringLiteral("QuotixLiv"), 6);
    ASSERT_EQ(prima.size(), 2);
    frmPrvDett* f = ApriConF10(6);
    ASSERT_NE(f, nullptr);
    Premi("Nuovo");
    Tasto(Qt::Key_F8);
    ASSERT_EQ(f->txt(Campo::TipoRiga)->text(), QStringLiteral("D"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Nota"));
    PilotaFinestra::Attendi();
    Premi("Salva");
    pilota->Dialoghi().Rispondi(Msg::No);
    ClickRiga(1);
    EXPECT_EQ(f->txt(Campo::Articolo)->text(), QStringLiteral("ARM-200"));
    pilota->Dialoghi().Rispondi(Msg::Si);
    ClickRiga(2);
    EXPECT_EQ(f->txt(Campo::Articolo)->text(), QStringLiteral("MAG-POLO"));
    FotografaRighe(QStringLiteral("frmPrvDett_scorrimento"));
    Premi("Chiudi");
    EXPECT_EQ(Domande(), 0);
    const QStringList dopo = Tutto(QStringLiteral("QuotixDett"), 6);
    ASSERT_EQ(dopo.size(), 3);
    EXPECT_EQ(dopo.mid(0, 2), prima);
    EXPECT_TRUE(dopo.at(2).contains(QStringLiteral("notasopra=Nota"))) << dopo.at(2).toStdString();
    EXPECT_EQ(Tutto(QStringLiteral("QuotixLiv"), 6), livelliPrima);
}

// A stored row whose boxes are only entered and left is no changed row either.
TEST_P(ScorrimentoRighe, EntrareEUscireDaiCampiNonCambiaLaRiga) {
    const QStringList prima = Tutto(QStringLiteral("QuotixDett"), 6);
    frmPrvDett* f = ApriConF10(6);
    ASSERT_NE(f, nullptr);
    for (int riga : {1, 2}) {
        ClickRiga(riga);
        for (int indice : {Campo::Articolo, Campo::Descrizione, Campo::Quantita, Campo::PrezzoUnitario,
                           Campo::TotaleRiga, Campo::Iva})
            Fuoco(indice);
    }
    ClickRiga(1);
    Premi("Chiudi");
    EXPECT_EQ(Domande(), 0);
    EXPECT_EQ(Tutto(QStringLiteral("QuotixDett"), 6), prima);
}

// ---- the untouched new row -------------------------------------------------------------------------------

// A new row that was only entered and left, box after box, goes without a question whatever the user does next.
TEST_P(ScorrimentoRighe, UnaRigaNuovaIntattaNonChiedeNulla) {
    const QStringList prima = Tutto(QStringLiteral("QuotixDett"), 6);
    frmPrvDett* f = ApriConF10(6);
    ASSERT_NE(f, nullptr);
    auto rigaNuovaPercorsa = [&] {
        if (Ctrl().StatoRighe() != GestPaginaRighe::Inserimento)
            Premi("Nuovo");
        ASSERT_EQ(Ctrl().StatoRighe(), GestPaginaRighe::Inserimento);
        for (int indice : {Campo::Descrizione, Campo::Quantita, Campo::PrezzoUnitario, Campo::Articolo})
            Fuoco(indice);
    };
    rigaNuovaPercorsa();
    Premi("Nuovo");
    EXPECT_EQ(Domande(), 0) << "Nuovo";
    EXPECT_EQ(Ctrl().StatoRighe(), GestPaginaRighe::Inserimento);

    rigaNuovaPercorsa();
    // F8 twice: another kind of row and back to an article row
    const QString tipo = f->txt(Campo::TipoRiga)->text();
    Tasto(Qt::Key_F8);
    EXPECT_NE(f->txt(Campo::TipoRiga)->text(), tipo);
    Tasto(Qt::Key_F8);
    EXPECT_EQ(Domande(), 0) << "F8";

    rigaNuovaPercorsa();
    ClickRiga(1);
    EXPECT_EQ(Domande(), 0) << "griglia";
    EXPECT_EQ(Ctrl().StatoRighe(), GestPaginaRighe::Consultazione);
    EXPECT_EQ(f->txt(Campo::Articolo)->text(), QStringLiteral("ARM-200"));

    rigaNuovaPercorsa();
    Premi("Chiudi");
    EXPECT_EQ(Domande(), 0) << "Chiudi";
    EXPECT_TRUE(righe.isNull());
    EXPECT_EQ(Tutto(QStringLiteral("QuotixDett"), 6), prima);
}

// A quote without rows opens on a new row; closing at once asks nothing and stores nothing.
TEST_P(ScorrimentoRighe, UnPreventivoSenzaRigheSiChiudeSenzaDomande) {
    frmPrvDett* f = ApriConF10(2);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Ctrl().StatoRighe(), GestPaginaRighe::Inserimento);
    Fuoco(Campo::Quantita);
    Premi("Chiudi");
    EXPECT_EQ(Domande(), 0);
    EXPECT_TRUE(righe.isNull());
    EXPECT_TRUE(Tutto(QStringLiteral("QuotixDett"), 2).isEmpty());
}

// What the user typed into a new row is still a change: leaving it asks, and "No" drops it.
TEST_P(ScorrimentoRighe, UnaRigaNuovaScrittaChiedeAncora) {
    const QStringList prima = Tutto(QStringLiteral("QuotixDett"), 6);
    frmPrvDett* f = ApriConF10(6);
    ASSERT_NE(f, nullptr);
    const std::pair<int, const char*> scritti[] = {{26, "Riga a mano"}, {30, "5"}, {20, "MON-27"}};
    for (const auto& [indice, testo] : scritti) {
        SCOPED_TRACE(indice);
        Premi("Nuovo");
        Digita(indice, QString::fromLatin1(testo));
        const int domande = Domande();
        pilota->Dialoghi().Rispondi(Msg::No);
        ClickRiga(2);
        EXPECT_EQ(Domande(), domande + 1);
        EXPECT_EQ(Ctrl().StatoRighe(), GestPaginaRighe::Consultazione);
        EXPECT_EQ(f->txt(Campo::Articolo)->text(), QStringLiteral("MAG-POLO"));
    }
    Premi("Chiudi");
    EXPECT_EQ(Tutto(QStringLiteral("QuotixDett"), 6), prima);
}

// "Chiudi", or the window's close box, with a new row typed and not saved asks once whether to save it: "Sì" saves
// it numbered after the last row and the rows go back to the quote, "No" drops it and closes, "Annulla" keeps the
// window and the row as typed.
TEST_P(ScorrimentoRighe, ChiudendoConUnaRigaNuovaScrittaSiChiedeUnaVolta) {
    struct Caso {
        const char* come; // "Chiudi" on the toolbar, or the window's close box
        int risposta;
    } const casi[] = {
        {"Chiudi", Msg::Si},   {"Chiudi", Msg::No},   {"Chiudi", Msg::Annulla},
        {"chiusura", Msg::Si}, {"chiusura", Msg::No}, {"chiusura", Msg::Annulla},
    };
    ASSERT_NE(Testata(1), nullptr);
    for (const Caso& k : casi) {
        SCOPED_TRACE(std::string(k.come) + " " + std::to_string(k.risposta));
        const QStringList prima = Righe(QStringLiteral("QuotixDett"));
        frmPrvDett* f = righe ? righe.data() : RigheConF10(); // a window kept open by "Annulla" goes on
        ASSERT_NE(f, nullptr);
        Premi("Nuovo");
        Digita(Campo::Articolo, QStringLiteral("MON-27"));
        Digita(Campo::Quantita, QStringLiteral("2"), false);
        if (k.risposta == Msg::Si && QLatin1String(k.come) == QLatin1String("chiusura"))
            FotografaRighe(QStringLiteral("frmPrvDett_chiusura_riga_nuova"));
        pilota->Dialoghi().Azzera();
        pilota->Dialoghi().Rispondi(k.risposta);
        pilota->Dialoghi().Rispondi(Msg::Si); // a second question, were there one
        if (QLatin1String(k.come) == QLatin1String("Chiudi")) {
            Premi("Chiudi");
        } else {
            f->close();
            PilotaFinestra::Attendi();
        }
        EXPECT_EQ(pilota->Dialoghi().testi(), QStringList{kDomandaModifica});
        const bool resta = k.risposta == Msg::Annulla;
        EXPECT_EQ(righe.isNull(), !resta);
        QStringList attese = prima;
        if (k.risposta == Msg::Si)
            attese << QStringLiteral("%1:MON-27:2").arg(prima.size() + 1);
        EXPECT_EQ(Righe(QStringLiteral("QuotixDett")), attese);
        if (!resta)
            continue;
        ASSERT_FALSE(righe.isNull());
        EXPECT_EQ(Ctrl().StatoRighe(), GestPaginaRighe::Inserimento);
        EXPECT_EQ(f->txt(Campo::Articolo)->text(), QStringLiteral("MON-27"));
        pilota->Dialoghi().Rispondi(Msg::Si); // the row typed is given up for the next case
        Premi("Annulla");
    }
}

// ---- a level article's row --------------------------------------------------------------------------------

// What every text box of the rows window shows, by name.
QStringList TestiDelleCaselle(const frmPrvDett& f) {
    QStringList testi;
    for (const QLineEdit* box : f.findChildren<QLineEdit*>())
        testi << box->objectName() + QLatin1Char('=') + box->text();
    return testi;
}

// The boxes the level rows drive are locked as soon as the row of a level article is shown from the grid, and the
// focus stays on the grid the user clicked: a click on the greyed quantity is ignored, and what is typed next changes
// no box of the row and nothing stored. Locked while the article is left (typed again over another article), the
// quantity clicked hands the focus back to the article instead of passing it on to the account with its text
// selected.
TEST_P(ScorrimentoRighe, LaQuantitaDiUnaRigaALivelliNonIntrappolaIlFuoco) {
    shell::globali().gsGesTaglie = QStringLiteral("S"); // as the demo company's menu file has it
    frmPrvDett* f = ApriConF10(6);
    ASSERT_NE(f, nullptr);
    const QStringList copiaPrima = Tutto(QStringLiteral("QuotixDettApp"), 6);
    ClickRiga(2);
    ASSERT_EQ(f->txt(Campo::Articolo)->text(), QStringLiteral("MAG-POLO"));
    EXPECT_EQ(QApplication::focusWidget(), f->dbgRiga());
    const auto bloccati = [f](const char* quando) {
        for (int i :
             {Campo::Quantita, Campo::Colli, Campo::PrezzoUnitario, Campo::TotaleRiga, Campo::ScontoTot,
              Campo::ScontoTab, Campo::ScontoCli, Campo::ScontoArt, Campo::ScontoQuant, Campo::Um, Campo::FatCon})
            EXPECT_FALSE(f->txt(i)->isEnabled()) << i << " " << quando;
    };
    bloccati("riga mostrata");
    const QStringList mostrati = TestiDelleCaselle(*f);
    QLineEdit* box = f->txt(Campo::Quantita);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
    PilotaFinestra::Attendi();
    FotografaRighe(QStringLiteral("frmPrvDett_livelli_bloccati"));
    bloccati("finestra ridimensionata");
    EXPECT_EQ(QApplication::focusWidget(), f->dbgRiga());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
    Tasto(Qt::Key_Tab);
    PilotaFinestra::Attendi();
    EXPECT_EQ(TestiDelleCaselle(*f), mostrati);
    EXPECT_EQ(Ctrl().StatoRighe(), GestPaginaRighe::Consultazione);
    EXPECT_EQ(Ctrl().RigaCorrente(), 1);
    EXPECT_TRUE(pilota->Dialoghi().testi().isEmpty())
        << pilota->Dialoghi().testi().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Tutto(QStringLiteral("QuotixDettApp"), 6), copiaPrima);
    // the page "Descrizione" and back: the level row's boxes stay locked
    for (int pagina : {2, 1}) {
        QTabBar* schede = f->TasPagine();
        QTest::mouseClick(schede, Qt::LeftButton, Qt::NoModifier, schede->tabRect(pagina).center());
        PilotaFinestra::Attendi();
    }
    ASSERT_EQ(f->TasPagine()->currentIndex(), 1);
    bloccati("pagina mostrata di nuovo");

    // another article frees the boxes; the level article typed back locks them while the quantity is clicked
    Digita(Campo::Articolo, QStringLiteral("MON-27"));
    ASSERT_TRUE(f->txt(Campo::Quantita)->isEnabled());
    Digita(Campo::Articolo, QStringLiteral("MAG-POLO"), false);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
    PilotaFinestra::Attendi();
    EXPECT_FALSE(f->txt(Campo::Quantita)->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), f->txt(Campo::Articolo));
    EXPECT_EQ(f->txt(Campo::ContoRicavo)->selectedText(), QString());
    EXPECT_EQ(f->txt(Campo::Articolo)->text(), QStringLiteral("MAG-POLO"));
}

// ---- Alt shortcuts ---------------------------------------------------------------------------------------

// Alt with a letter, a toolbar's or nobody's, never types the letter: a manual row keeps its price, and Alt+S
// saves it as typed.
TEST_P(ScorrimentoRighe, AltConUnaLetteraNonScriveNelleCaselle) {
    frmPrvDett* f = ApriConF10(6);
    ASSERT_NE(f, nullptr);
    Premi("Nuovo");
    Digita(Campo::Descrizione, QStringLiteral("Montaggio"));
    Digita(Campo::Quantita, QStringLiteral("2"));
    Digita(Campo::PrezzoUnitario, QStringLiteral("10"), false);
    for (int indice : {Campo::PrezzoUnitario, Campo::Descrizione, Campo::Quantita}) {
        Fuoco(indice);
        const QString prima = f->txt(indice)->text();
        for (Qt::Key lettera : {Qt::Key_Q, Qt::Key_Z, Qt::Key_Y, Qt::Key_J}) {
            Tasto(lettera, Qt::AltModifier);
            EXPECT_EQ(f->txt(indice)->text(), prima) << indice << " " << QKeySequence(lettera).toString().toStdString();
        }
    }
    Fuoco(Campo::PrezzoUnitario);
    Tasto(Qt::Key_S, Qt::AltModifier);
    for (const QString& t : pilota->Dialoghi().testi())
        EXPECT_FALSE(t.contains(QStringLiteral("Errore"))) << t.toStdString();
    QSqlQuery q(Db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT TipoRiga, Qta, ValUnitario, ValTotale FROM QuotixDettApp WHERE Anno = "
                                      "2024 AND NumRif = 6 AND RigDet = 3")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("M"));
    EXPECT_DOUBLE_EQ(q.value(1).toDouble(), 2);
    EXPECT_DOUBLE_EQ(q.value(2).toDouble(), 10);
    EXPECT_DOUBLE_EQ(q.value(3).toDouble(), 20);
}

// A manual row whose total holds no number: a new price works the amounts out without a type error.
TEST_P(ScorrimentoRighe, UnTotaleNonNumericoNonDaErroreDiTipo) {
    frmPrvDett* f = ApriConF10(6);
    ASSERT_NE(f, nullptr);
    Premi("Nuovo");
    Digita(Campo::Descrizione, QStringLiteral("Montaggio"));
    Digita(Campo::TotaleRiga, QStringLiteral("12x"));
    Digita(Campo::PrezzoUnitario, QStringLiteral("10"));
    for (const auto& m : pilota->Dialoghi().mostrati())
        EXPECT_FALSE(m.testo.contains(QStringLiteral("Errore"))) << m.testo.toStdString();
    EXPECT_EQ(f->txt(Campo::TotaleRiga)->text(), QStringLiteral("12x"));
}

// The header window: Alt with a letter of no word leaves its boxes as they are.
TEST_P(ScorrimentoRighe, AltConUnaLetteraNonScriveNellaTestata) {
    quote_header::frmPrvTest* t = Testata(1);
    ASSERT_NE(t, nullptr);
    for (int indice : {CampoTestata::Descrizione, CampoTestata::Anno}) {
        QLineEdit* box = t->txt(indice);
        box->setFocus(Qt::TabFocusReason);
        PilotaFinestra::Attendi();
        const QString prima = box->text();
        for (Qt::Key lettera : {Qt::Key_Q, Qt::Key_Z, Qt::Key_J}) {
            pilota->Tasto(lettera, Qt::AltModifier);
            EXPECT_EQ(box->text(), prima) << indice;
        }
        // without Alt the letter is typed as ever
        if (indice == 95) {
            pilota->Tasto(Qt::Key_Q);
            EXPECT_NE(box->text(), prima);
        }
    }
}

// ---- figures and texts of a row --------------------------------------------------------------------------

// A quantity whose amounts do not fit is named as the box the user typed in, and nothing is stored.
TEST_P(ScorrimentoRighe, UnaQuantitaTroppoGrandeNominaLaQuantita) {
    frmPrvDett* f = ApriConF10(6);
    ASSERT_NE(f, nullptr);
    Premi("Nuovo");
    Digita(Campo::Descrizione, QStringLiteral("Montaggio"));
    Digita(Campo::PrezzoUnitario, QStringLiteral("10"));
    Digita(Campo::Quantita, QStringLiteral("99999999999999"));
    pilota->Dialoghi().Rispondi(Msg::Ok);
    Premi("Salva");
    ASSERT_FALSE(pilota->Dialoghi().testi().isEmpty());
    EXPECT_EQ(pilota->Dialoghi().testi().last(), QStringLiteral("Il valore del campo Quantità è troppo grande"));
    EXPECT_EQ(QApplication::focusWidget(), f->txt(Campo::Quantita));
    EXPECT_EQ(Ctrl().StatoRighe(), GestPaginaRighe::Inserimento);
    FotografaRighe(QStringLiteral("frmPrvDett_quantita_troppo_grande"));
    // mended, the row is saved and the panel holds no stale message
    Digita(Campo::Quantita, QStringLiteral("3"));
    EXPECT_EQ(f->Messaggio(), QString());
    Premi("Salva");
    EXPECT_EQ(Righe(QStringLiteral("QuotixDettApp"), 6).value(2), QStringLiteral("3::3"));
}

// The panel "Messaggio" speaks only of the row in sight: a row's refusal, which leaves the focus outside the
// boxes, goes when another row is shown or a new row started (the question on the changed row answered "No"),
// and a wrong price's message as well.
TEST_P(ScorrimentoRighe, IlPannelloMessaggioNonParlaDiUnaRigaLasciata) {
    frmPrvDett* f = ApriConF10(6);
    ASSERT_NE(f, nullptr);
    struct Caso {
        const char* causa;  // "comando": a command row saved without its command; "prezzo": a price of letters
        const char* uscita; // "riga": grid row 1 clicked; "Nuovo"
        const char* messaggio;
    } const casi[] = {
        {"comando", "riga", "Non è stato scelto il tipo di comando"},
        {"comando", "Nuovo", "Non è stato scelto il tipo di comando"},
        {"prezzo", "riga", "Campo numerico: valore non valido"},
        {"prezzo", "Nuovo", "Campo numerico: valore non valido"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(std::string(k.causa) + " " + k.uscita);
        Premi("Nuovo");
        if (QLatin1String(k.causa) == QLatin1String("comando")) {
            Tasto(Qt::Key_F6);
            ASSERT_EQ(f->txt(Campo::TipoRiga)->text(), QStringLiteral("C"));
            pilota->Dialoghi().Rispondi(Msg::Ok);
            Premi("Salva");
        } else {
            Digita(Campo::Descrizione, QStringLiteral("Montaggio"));
            Digita(Campo::PrezzoUnitario, QStringLiteral("abc"));
        }
        ASSERT_EQ(f->Messaggio(), QString::fromUtf8(k.messaggio));
        // leaving it, the command row is refused once more before the question on the changed row
        if (QLatin1String(k.causa) == QLatin1String("comando"))
            pilota->Dialoghi().Rispondi(Msg::Ok);
        pilota->Dialoghi().Rispondi(Msg::No); // the row typed is dropped
        if (QLatin1String(k.uscita) == QLatin1String("riga")) {
            ClickRiga(1);
            EXPECT_EQ(f->txt(Campo::Articolo)->text(), QStringLiteral("ARM-200"));
        } else {
            Premi("Nuovo");
            EXPECT_EQ(Ctrl().StatoRighe(), GestPaginaRighe::Inserimento);
        }
        EXPECT_EQ(f->Messaggio(), QString()) << f->Messaggio().toStdString();
    }
}

// "0" or "-0" as the quantity of a priced row leaves it no amount: the total, Lire and Euro follow.
TEST_P(ScorrimentoRighe, UnaQuantitaNullaAzzeraIlTotale) {
    frmPrvDett* f = ApriConF10(6);
    ASSERT_NE(f, nullptr);
    for (const char* zero : {"-0", "0", "-0,000"}) {
        SCOPED_TRACE(zero);
        ClickRiga(1);
        ASSERT_NE(ggUtil().ValoreDouble(f->txt(Campo::TotaleRiga)), 0);
        Digita(Campo::Quantita, QString::fromLatin1(zero));
        EXPECT_EQ(ggUtil().ValoreDouble(f->txt(Campo::TotaleRiga)), 0);
        EXPECT_FALSE(f->txt(Campo::Quantita)->text().startsWith(QLatin1Char('-')))
            << f->txt(Campo::Quantita)->text().toStdString();
        EXPECT_EQ(ggUtil().ValoreDouble(f->lab(Dato::ValLire)->text()), 0);
        EXPECT_EQ(ggUtil().ValoreDouble(f->lab(Dato::ValEuro)->text()), 0);
        pilota->Dialoghi().Rispondi(Msg::No);
        ClickRiga(2);
    }
}

// An article row whose own description is blank shows the article's description in both grids.
TEST_P(ScorrimentoRighe, UnaDescrizioneVuotaMostraQuellaDellArticolo) {
    frmPrvDett* f = ApriConF10(6);
    ASSERT_NE(f, nullptr);
    Premi("Nuovo");
    Digita(Campo::Articolo, QStringLiteral("MON-27"));
    Digita(Campo::Quantita, QStringLiteral("1"));
    Premi("Salva");
    QSqlQuery q(Db());
    ASSERT_TRUE(q.exec(
        QStringLiteral("SELECT Descrizione FROM QuotixDettApp WHERE Anno = 2024 AND NumRif = 6 AND RigDet = 3")));
    ASSERT_TRUE(q.next());
    ASSERT_TRUE(q.value(0).toString().isEmpty()) << "la riga deve avere la descrizione vuota";
    EXPECT_EQ(Cella(f->dbgRiga(), 2, QStringLiteral("_Descrizione")), QStringLiteral("Monitor 27 pollici IPS"));
    Premi("Annulla");
    Premi("Chiudi");
    EXPECT_EQ(Cella(testata->dbgDett(), 2, QStringLiteral("_Descrizione")), QStringLiteral("Monitor 27 pollici IPS"));
}

} // namespace

QUOTIX_SU_ENTRAMBI_I_MOTORI(ScorrimentoRighe);
