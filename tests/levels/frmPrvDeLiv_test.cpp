// The level-row list window driven through its controls on the demo company, on both engines, opened over a
// stand-in of the rows window on a quote row of the level article PROVA-LIV3x4 (3 colours by 4 sizes).
#include <algorithm>
#include <iterator>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include "DialoghiScriptati.h"
#include "Didascalie.h"
#include "FinestraRicerca.h"
#include "GestPaginaRighe.h"
#include "Globali.h"
#include "LivelliDiProva.h"
#include "ModelloRighe.h"
#include "PilotaFinestra.h"
#include "ProgrammaDiProva.h"
#include "ValoriTestata.h"
#include "frmPrvDeLiv.h"

namespace {

namespace CampoLivelli = levels::CampoLivelli;
namespace DatoLivelli = levels::DatoLivelli;
namespace DidascaliaLivelli = levels::DidascaliaLivelli;

// The boxes of the prices and discounts, locked or hidden on a workstation that may not change prices.
const int kPrezzi[] = {CampoLivelli::PrezzoUnitario, CampoLivelli::Importo,   CampoLivelli::ScontoTot,
                       CampoLivelli::ScontoArt,      CampoLivelli::ScontoQta, CampoLivelli::ScontoTab,
                       CampoLivelli::ScontoCli};

using levels::frmPrvDeLiv;

// Quote 2024/99, row 1, of PROVA-LIV3x4: colours (COL: BLU, ROS, VER) by sizes (the demo's TAG: S, M, L, XL),
// one price of 10 for every level row.
class FinestraPrvDeLiv : public ProvaDittaDemo {
protected:
    void SetUp() override {
        ProvaDittaDemo::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        primo.menu.ImpostaParametro("Mag.GesTaglie", "S");
        Inserisci("LivGruppi", {{"LivGruppo", "COL"}, {"Descrizione", "Colori"}});
        int ordine = 0;
        for (const char* colore : {"BLU", "ROS", "VER"}) {
            Inserisci("Livelli", {{"Livello", colore}, {"Descrizione", QString("Colore ") + colore}});
            Inserisci("LivComp", {{"LivGruppo", "COL"}, {"Livello", colore}, {"Ordine", ++ordine}});
        }
        Inserisci("Articoli", {{"Articolo", "PROVA-LIV3x4"},
                               {"Descrizione", "Felpa a livelli"},
                               {"ArtUM", "PZ"},
                               {"LivGruppo1", "COL"},
                               {"LivGruppo2", "TAG"},
                               {"FlagLivLis", 0}});
        Inserisci("ArtListini", {{"Articolo", "PROVA-LIV3x4"},
                                 {"Listino", "01"},
                                 {"Livello1", QString::fromUtf8("~ç~")},
                                 {"Livello2", QString::fromUtf8("~ç~")},
                                 {"DataInizio", QDate(2024, 1, 1)},
                                 {"Prezzo", 10.0},
                                 {"PrezzoLire", 20000.0},
                                 {"ScoSomSost", "0"},
                                 {"Sconto", ""}});
        ValoriPreventivo(righe.valori);
        righe.valori.osNumRif = "99";
        righe.valori.osNumDecMonGes = "#,##0.00";
        righe.valori.osNumDecMonGesPers = "#,##0.00";
        righe.valori.osNumDecMon = "#,##0.00";
        righe.valori.osNumDecMonPers = "#,##0.00";
        righe.valori.osIntRagSoc = "Rossi Abbigliamento S.r.l.";
        righe.valori.osLivGruppo1 = "COL";
        righe.valori.osLivGruppo2 = "TAG";
        righe.valori.osFlagLivLis = "0";
        righe.valori.oiLivelliCrea = -1;
        membri.oiAnnoMag = 2024;
        membri.osRigLiv = "1";
        membri.osArticolo = "PROVA-LIV3x4";
        membri.osDescArt = "Felpa a livelli";
        membri.osUm = "PZ";
        membri.osDescUm = "Pezzi";
        membri.odFatCon = 1;
    }
    void TearDown() override {
        finestra.reset();
        quote_header::valoriTestata() = {};
        ProvaDittaDemo::TearDown();
    }

    void RigaMemorizzata(const char* l1, const char* l2, double qta, double prezzo) {
        Inserisci("QuotixLivApp", {{"Anno", 2024},
                                   {"NumRif", 99},
                                   {"RigLiv", 1},
                                   {"Livello1", l1},
                                   {"Livello2", l2},
                                   {"UM", "PZ"},
                                   {"FatCon", 1},
                                   {"Qta", qta},
                                   {"ValUnitario", prezzo},
                                   {"ValTotale", qta * prezzo},
                                   {"ScontoTot", ""}});
    }

    frmPrvDeLiv& Apri(int abilRw = 1) {
        finestra = std::make_unique<frmPrvDeLiv>();
        ApriFinestraLivelli(*finestra, righe, membri, abilRw, [this] { righe.chiamate << "disabilita"; });
        QApplication::setActiveWindow(finestra.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(finestra.get()));
        PilotaFinestra::AttendiTimer(finestra.get());
        return *finestra;
    }
    QLineEdit* T(int i) { return finestra->Casella(i); }
    QString Lab(int i) { return qobject_cast<QLabel*>(finestra->lab(i))->text(); }
    QString Messaggio() { return finestra->findChild<QLabel*>("Messaggio")->text(); }
    // Types into a field and leaves it for the grid, so that its leave step runs and its message stays.
    void Scrivi(int i, const QString& testo) {
        QLineEdit* box = T(i);
        box->setFocus();
        QApplication::processEvents();
        box->selectAll();
        QTest::keyClicks(box, testo);
        finestra->findChild<QTableView*>("dbgRiga")->setFocus();
        QApplication::processEvents();
    }
    void Tasto(Qt::Key tasto) {
        QTest::keyClick(QApplication::focusWidget(), tasto);
        PilotaFinestra::AttendiTimer(finestra.get());
    }
    void Premi(const char* parola) {
        QAction* a = finestra->Pulsante(parola);
        ASSERT_TRUE(a && a->isEnabled() && a->isVisible()) << parola;
        a->trigger();
        PilotaFinestra::AttendiTimer(finestra.get());
    }
    int RigheGriglia() { return finestra->Controller()->Modello()->Righe(); }
    // "Livello1-Livello2 Qta ValUnitario ValTotale UM" of each level row; an empty quantity (Null) shows empty.
    QStringList Memorizzate() const {
        QSqlQuery q(dbProva->db());
        EXPECT_TRUE(q.exec("SELECT Livello1, Livello2, Qta, ValUnitario, ValTotale, UM FROM QuotixLivApp"
                           " WHERE Anno = 2024 AND NumRif = 99 AND RigLiv = 1 ORDER BY Livello1, Livello2"));
        QStringList r;
        while (q.next())
            r << QString("%1-%2 %3 %4 %5 %6")
                     .arg(q.value(0).toString(), q.value(1).toString(), q.isNull(2) ? QString() : q.value(2).toString(),
                          q.value(3).toString(), q.isNull(4) ? QString() : q.value(4).toString(),
                          q.value(5).toString());
        return r;
    }

    DialoghiDiProva dialoghi;
    RigheDiProva righe;
    MembriLivelli membri;
    std::unique_ptr<frmPrvDeLiv> finestra;
};

TEST_P(FinestraPrvDeLiv, LivelliCreaCreaLeDodiciCombinazioniUnaVoltaSola) {
    righe.valori.oiLivelliCrea = 1;
    frmPrvDeLiv& f = Apri();
    const QStringList create = Memorizzate();
    ASSERT_EQ(create.size(), 12) << create.join("\n").toStdString();
    for (const QString& riga : create)
        // created without a quantity or a total: both empty (Null), not 0
        EXPECT_TRUE(riga.endsWith("  10  PZ")) << riga.toStdString();
    EXPECT_EQ(create.first().left(6), "BLU-L ");
    EXPECT_EQ(RigheGriglia(), 12);
    EXPECT_FALSE(f.mbCreaInCorso());
    EXPECT_TRUE(dialoghi->mostrati().isEmpty()) << dialoghi->testi().join("\n").toStdString();
    // With level rows the focus waits on the quantity of the row shown, whose levels are decoded.
    EXPECT_EQ(QApplication::focusWidget(), T(CampoLivelli::Quantita));
    EXPECT_FALSE(T(CampoLivelli::Livello1)->text().isEmpty());
    EXPECT_EQ(Lab(DatoLivelli::DescLivello1), "Colore " + T(CampoLivelli::Livello1)->text());
    EXPECT_EQ(Lab(DatoLivelli::DescLivello2), "Taglia " + T(CampoLivelli::Livello2)->text());
    EXPECT_EQ(qobject_cast<QLabel*>(f.label1(CampoLivelli::Livello1))->text(), "Colori:");
    f.grab().save(CartellaSchermate() + QStringLiteral("/frmPrvDeLiv_%1.png").arg(NomeMotore(GetParam())));

    // Opened again on the same quote row: every combination is there, nothing is written.
    finestra.reset();
    frmPrvDeLiv& g = Apri();
    EXPECT_EQ(Memorizzate(), create);
    EXPECT_EQ(g.Controller()->StatoModifica(), 0);
    EXPECT_EQ(RigheGriglia(), 12);

    // A quantity for one level row; closing deletes the eleven left empty and hands back what the table holds.
    const QString mostrata = T(CampoLivelli::Livello1)->text() + "-" + T(CampoLivelli::Livello2)->text();
    Scrivi(CampoLivelli::Quantita, "2");
    T(CampoLivelli::Quantita)->setFocus();
    // F10 on a stored row whose price did not change: no price goes to its siblings.
    Tasto(Qt::Key_F10);
    EXPECT_EQ(Lab(DatoLivelli::QtaTotale), "2");
    EXPECT_EQ(Lab(DatoLivelli::TotaleArticolo), "20,00");
    g.close();
    EXPECT_FALSE(g.isVisible());
    EXPECT_EQ(Memorizzate(), QStringList{mostrata + " 2 10 20 PZ"});
    EXPECT_EQ(righe.chiamate, (QStringList{"disabilita", "disabilita", "AggQtaPrzLivelli 2 20 ", "DopoGestLivelli"}));
}

TEST_P(FinestraPrvDeLiv, SenzaSecondoGruppoLeRigheCreateHannoIlSegnaposto) {
    righe.valori.osLivGruppo2.clear();
    righe.valori.oiLivelliCrea = 1;
    frmPrvDeLiv& f = Apri();
    const QString nessuno = QString::fromUtf8("~ç~");
    EXPECT_EQ(Memorizzate(), (QStringList{"BLU-" + nessuno + "  10  PZ", "ROS-" + nessuno + "  10  PZ",
                                          "VER-" + nessuno + "  10  PZ"}));
    EXPECT_FALSE(T(CampoLivelli::Livello2)->isVisible());
    EXPECT_FALSE(f.label1(CampoLivelli::Livello2)->isVisible());
}

TEST_P(FinestraPrvDeLiv, InSolaLetturaONelComandoLivelliNonSiCreaNulla) {
    struct Caso {
        const char* nome;
        int livelliCrea;
        QString parametro;
    };
    for (const Caso& k : {Caso{"Livelli", -1, {}}, Caso{"sola lettura", 1, "/RO"}}) {
        SCOPED_TRACE(k.nome);
        righe.valori.oiLivelliCrea = k.livelliCrea;
        membri.osParam = k.parametro;
        frmPrvDeLiv& f = Apri(k.parametro.isEmpty() ? 1 : 0);
        EXPECT_TRUE(Memorizzate().isEmpty());
        EXPECT_EQ(f.label1(DidascaliaLivelli::NonModificabile)->isVisible(), !k.parametro.isEmpty());
        f.close();
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(righe.chiamate.last(), "DopoGestLivelli");
        righe.chiamate.clear();
    }
}

TEST_P(FinestraPrvDeLiv, QuantitaEPrezziAggiornanoITotaliCheTornanoAllaRigaDelPreventivo) {
    frmPrvDeLiv& f = Apri();
    // No level row: a new one waits on the first level.
    EXPECT_EQ(QApplication::focusWidget(), T(CampoLivelli::Livello1));
    EXPECT_TRUE(Lab(DatoLivelli::QtaTotale).isEmpty());
    Scrivi(CampoLivelli::Livello1, "BLU");
    Scrivi(CampoLivelli::Livello2, "M");
    EXPECT_EQ(T(CampoLivelli::PrezzoUnitario)->text(), "10,00");
    EXPECT_EQ(Lab(DatoLivelli::DescLivello2), "Taglia M");
    Scrivi(CampoLivelli::Quantita, "3");
    EXPECT_EQ(T(CampoLivelli::Importo)->text(), "30,00");
    T(CampoLivelli::Quantita)->setFocus();
    Tasto(Qt::Key_F10);
    EXPECT_EQ(Lab(DatoLivelli::QtaTotale), "3");
    EXPECT_EQ(Lab(DatoLivelli::TotaleArticolo), "30,00");
    // F10 started the next level row.
    EXPECT_EQ(f.Controller()->StatoRighe(), GestPaginaRighe::Inserimento);
    EXPECT_TRUE(T(CampoLivelli::Livello1)->text().isEmpty());

    Scrivi(CampoLivelli::Livello1, "ROS");
    Scrivi(CampoLivelli::Livello2, "S");
    Scrivi(CampoLivelli::Quantita, "2");
    Scrivi(CampoLivelli::PrezzoUnitario, "12");
    EXPECT_EQ(T(CampoLivelli::Importo)->text(), "24,00");
    // The amount typed gives the unit price back.
    Scrivi(CampoLivelli::Importo, "25");
    EXPECT_EQ(T(CampoLivelli::PrezzoUnitario)->text(), "12,50");
    Premi("Salva");
    // The new price of the second row went to the first one too (one price for the whole article), and the
    // totals are recounted from the table.
    EXPECT_EQ(Lab(DatoLivelli::QtaTotale), "5");
    EXPECT_EQ(Lab(DatoLivelli::TotaleArticolo), "62,50");
    EXPECT_TRUE(dialoghi->mostrati().isEmpty()) << dialoghi->testi().join("\n").toStdString();
    EXPECT_EQ(Memorizzate(), (QStringList{"BLU-M 3 12.5 37.5 PZ", "ROS-S 2 12.5 25 PZ"}));
    f.grab().save(CartellaSchermate() + QStringLiteral("/frmPrvDeLiv_righe_%1.png").arg(NomeMotore(GetParam())));

    Premi("Chiudi");
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(righe.chiamate, (QStringList{"disabilita", "AggQtaPrzLivelli 5 62.5 ", "DopoGestLivelli"}));
}

// A stored level row whose quantity changes counts once in the running total, and that total picks the
// quantity discount's bracket: 4 made 8 is 8 in all, and a new row of 1 stays below a bracket from 10.
TEST_P(FinestraPrvDeLiv, LaQuantitaCambiataContaUnaVoltaNelTotaleDelloScontoQuantita) {
    Inserisci("ScoQua", ScaglioneScontoQuantita("PROVA-LIV3x4", 10, "5"));
    RigaMemorizzata("BLU", "M", 4, 10);
    frmPrvDeLiv& f = Apri();
    EXPECT_EQ(Lab(DatoLivelli::QtaTotale), "4");
    Scrivi(CampoLivelli::Quantita, "8");
    Premi("Salva");
    EXPECT_EQ(Lab(DatoLivelli::QtaTotale), "8");
    if (f.Controller()->StatoRighe() != GestPaginaRighe::Inserimento)
        Premi("Nuovo");
    Scrivi(CampoLivelli::Livello1, "ROS");
    Scrivi(CampoLivelli::Livello2, "S");
    Scrivi(CampoLivelli::Quantita, "1");
    EXPECT_EQ(T(CampoLivelli::ScontoQta)->text(), "");
    // two more make 11: now the bracket applies
    Scrivi(CampoLivelli::Quantita, "3");
    EXPECT_EQ(T(CampoLivelli::ScontoQta)->text(), "5");
}

TEST_P(FinestraPrvDeLiv, UnaScritturaFallitaNonFalsaITotaliRestituiti) {
    RigaMemorizzata("BLU", "M", 3, 10);
    frmPrvDeLiv& f = Apri();
    EXPECT_EQ(Lab(DatoLivelli::QtaTotale), "3");
    Scrivi(CampoLivelli::Quantita, "7");
    IniettaGuasto(*dbProva, "QuotixLivApp", "UPDATE", "NEW.Qta = 7");
    dialoghi->Rispondi(1);
    Premi("Salva");
    ASSERT_FALSE(dialoghi->mostrati().isEmpty());
    EXPECT_TRUE(dialoghi->testi().join("\n").contains("guasto iniettato"))
        << dialoghi->testi().join("\n").toStdString();
    // Nothing was written: the totals are still the table's.
    EXPECT_EQ(Lab(DatoLivelli::QtaTotale), "3");
    EXPECT_EQ(Lab(DatoLivelli::TotaleArticolo), "30,00");
    // A level row that is written does count; the refused change is dropped.
    dialoghi->Rispondi(Msg::No); // "La riga è stata modificata. Salvare le modifiche?"
    Premi("Nuovo");
    Scrivi(CampoLivelli::Livello1, "VER");
    Scrivi(CampoLivelli::Livello2, "XL");
    Scrivi(CampoLivelli::Quantita, "1");
    Premi("Salva");
    EXPECT_EQ(Lab(DatoLivelli::QtaTotale), "4");
    // The abandoned change of the first row is dropped on closing; the quote row gets the table's totals.
    dialoghi->Azzera();
    f.close();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(righe.chiamate, (QStringList{"disabilita", "AggQtaPrzLivelli 4 40 ", "DopoGestLivelli"}));
}

TEST_P(FinestraPrvDeLiv, CancellateTutteLeRigheLaChiusuraERifiutata) {
    RigaMemorizzata("BLU", "M", 3, 10);
    frmPrvDeLiv& f = Apri();
    dialoghi->Rispondi(Msg::Si); // "Confermi la cancellazione della riga?"
    Premi("Cancella");
    EXPECT_TRUE(Memorizzate().isEmpty());
    EXPECT_TRUE(Lab(DatoLivelli::QtaTotale).isEmpty());
    dialoghi->Azzera();
    Premi("Chiudi");
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(dialoghi->testi(), QStringList{"Nessuna riga contiene Quantità o Importo diverso da 0"});
    EXPECT_EQ(righe.chiamate, QStringList{"disabilita"});
    // Still driven by its controller: a row typed now lets it close.
    Scrivi(CampoLivelli::Livello1, "VER");
    Scrivi(CampoLivelli::Livello2, "S");
    Scrivi(CampoLivelli::Quantita, "1");
    Premi("Salva");
    dialoghi->Azzera();
    Premi("Chiudi");
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(dialoghi->mostrati().isEmpty()) << dialoghi->testi().join("\n").toStdString();
    EXPECT_EQ(righe.chiamate, (QStringList{"disabilita", "AggQtaPrzLivelli 1 10 ", "DopoGestLivelli"}));
}

// The copy of a price to the sibling rows only ever carries a price that was taken: F10 on an untouched price, or
// the row shown after a removal, must not spread a price left from nothing.
TEST_P(FinestraPrvDeLiv, IPrezziDelleRigheSorelleNonSiPerdono) {
    RigaMemorizzata("BLU", "M", 3, 10);
    RigaMemorizzata("ROS", "S", 2, 10);
    RigaMemorizzata("VER", "L", 1, 10);
    frmPrvDeLiv& f = Apri();
    ASSERT_EQ(T(CampoLivelli::Livello1)->text(), "BLU");
    Scrivi(CampoLivelli::Quantita, "4");
    T(CampoLivelli::Quantita)->setFocus();
    Tasto(Qt::Key_F10);
    EXPECT_EQ(Memorizzate(), (QStringList{"BLU-M 4 10 40 PZ", "ROS-S 2 10 20 PZ", "VER-L 1 10 10 PZ"}));
    // Back on a stored row, then removed: the row shown next keeps its siblings' price.
    Premi("Annulla");
    Premi("Inizio");
    ASSERT_EQ(f.Controller()->StatoRighe(), GestPaginaRighe::Consultazione);
    dialoghi->Rispondi(Msg::Si); // "Confermi la cancellazione della riga?"
    Premi("Cancella");
    EXPECT_EQ(Memorizzate(), (QStringList{"ROS-S 2 10 20 PZ", "VER-L 1 10 10 PZ"}));
    EXPECT_EQ(Lab(DatoLivelli::QtaTotale), "3");
    EXPECT_EQ(Lab(DatoLivelli::TotaleArticolo), "30,00");
}

TEST_P(FinestraPrvDeLiv, ChiusaSenzaModificheRestituisceSoloIlControllo) {
    RigaMemorizzata("BLU", "M", 3, 10);
    frmPrvDeLiv& f = Apri();
    f.close();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(righe.chiamate, (QStringList{"disabilita", "DopoGestLivelli"}));
}

TEST_P(FinestraPrvDeLiv, UnErroreInChiusuraRestituisceComunqueIlControllo) {
    RigaMemorizzata("BLU", "M", 3, 10);
    frmPrvDeLiv& f = Apri();
    Scrivi(CampoLivelli::Quantita, "4");
    Premi("Salva");
    righe.guastoAgg = [] { throw ErroreEsecuzione(3197, "Riga del preventivo occupata"); };
    f.close();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(righe.chiamate, (QStringList{"disabilita", "AggQtaPrzLivelli 4 40 ", "DopoGestLivelli"}));
    ASSERT_EQ(dialoghi->mostrati().size(), 1);
    EXPECT_TRUE(dialoghi->testi().first().contains("Riga del preventivo occupata"));
}

TEST_P(FinestraPrvDeLiv, CodiciDiLivelloENumeriNonValidiHannoIlLoroMessaggio) {
    frmPrvDeLiv& f = Apri();
    const long errore = shell::globali().glColoreErrore;
    struct Caso {
        int campo;
        const char* testo;
        const char* messaggio;
    };
    const Caso casi[] = {
        {CampoLivelli::Livello1, "XX", "Codice Livello non valido"},
        {CampoLivelli::Livello1, "M", "Codice Livello non valido"}, // a size is no colour
        {CampoLivelli::Livello2, "BLU", "Codice Livello non valido"},
        {CampoLivelli::Quantita, "abc", "Campo numerico: valore non valido"},
        {CampoLivelli::PrezzoUnitario, "1,2,3", "Campo numerico: valore non valido"},
        {CampoLivelli::Importo, "dieci", "Campo numerico: valore non valido"},
    };
    const int numeriche[] = {CampoLivelli::Quantita, CampoLivelli::PrezzoUnitario, CampoLivelli::Importo};
    for (const Caso& k : casi) {
        SCOPED_TRACE(std::string(k.testo));
        const auto numeri = [&] {
            QStringList testi;
            for (int campo : numeriche)
                testi << T(campo)->text();
            return testi;
        };
        const QStringList prima = numeri();
        Scrivi(k.campo, k.testo);
        // A wrong number reprices nothing.
        if (const auto* numerica = std::find(std::begin(numeriche), std::end(numeriche), k.campo);
            numerica != std::end(numeriche)) {
            QStringList attesi = prima;
            attesi[int(numerica - std::begin(numeriche))] = k.testo;
            EXPECT_EQ(numeri(), attesi);
        }
        EXPECT_EQ(Messaggio(), k.messaggio);
        EXPECT_EQ(UtilGenerali::ColoreSfondo(T(k.campo)), errore);
        Scrivi(k.campo, k.campo == CampoLivelli::Livello1 ? "ROS" : k.campo == CampoLivelli::Livello2 ? "L" : "1");
        EXPECT_NE(UtilGenerali::ColoreSfondo(T(k.campo)), errore);
    }
    // A level code that does not exist is never written.
    Scrivi(CampoLivelli::Livello2, "QQ");
    dialoghi->Azzera();
    Premi("Salva");
    EXPECT_EQ(dialoghi->testi(), QStringList{"Codice Livello non valido"});
    EXPECT_TRUE(Memorizzate().isEmpty());
    EXPECT_TRUE(f.isVisible());
}

TEST_P(FinestraPrvDeLiv, UnGuastoNellaCreazioneAutomaticaLasciaLeRigheMemorizzate) {
    RigaMemorizzata("BLU", "M", 3, 10);
    IniettaGuasto(*dbProva, "QuotixLivApp", "INSERT", "NEW.Livello1 = 'ROS' AND NEW.Livello2 = 'S'");
    righe.valori.oiLivelliCrea = 1;
    frmPrvDeLiv& f = Apri();
    EXPECT_FALSE(f.mbCreaInCorso());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(Memorizzate(), QStringList{"BLU-M 3 10 30 PZ"});
    EXPECT_EQ(RigheGriglia(), 1);
    EXPECT_EQ(f.Controller()->StatoRighe(), GestPaginaRighe::Consultazione);
    EXPECT_EQ(T(CampoLivelli::Livello2)->text(), "M");
    EXPECT_EQ(Lab(DatoLivelli::QtaTotale), "3");
    ASSERT_FALSE(dialoghi->mostrati().isEmpty());
    EXPECT_TRUE(dialoghi->testi().join("\n").contains("guasto iniettato"))
        << dialoghi->testi().join("\n").toStdString();
    // The connection is usable again.
    Scrivi(CampoLivelli::Quantita, "5");
    Premi("Salva");
    EXPECT_EQ(Memorizzate(), QStringList{"BLU-M 5 10 50 PZ"});
}

TEST_P(FinestraPrvDeLiv, EscAnnullaSenzaDomandaSoloUnaRigaNuovaSenzaLivelli) {
    frmPrvDeLiv& f = Apri();
    ASSERT_EQ(f.Controller()->StatoRighe(), GestPaginaRighe::Inserimento);
    T(CampoLivelli::Livello1)->setFocus();
    Tasto(Qt::Key_Escape);
    EXPECT_EQ(f.Controller()->StatoRighe(), GestPaginaRighe::NessunaRiga);
    // With a level typed the new row stays as it is.
    Premi("Nuovo");
    Scrivi(CampoLivelli::Livello1, "BLU");
    T(CampoLivelli::Livello2)->setFocus();
    Tasto(Qt::Key_Escape);
    EXPECT_EQ(f.Controller()->StatoRighe(), GestPaginaRighe::Inserimento);
    EXPECT_EQ(T(CampoLivelli::Livello1)->text(), "BLU");
    EXPECT_TRUE(dialoghi->mostrati().isEmpty()) << dialoghi->testi().join("\n").toStdString();
}

TEST_P(FinestraPrvDeLiv, F7TogliePoiAncoraLIvaDalPrezzoMostrato) {
    membri.odPercIva = 22;
    Apri();
    Scrivi(CampoLivelli::Livello1, "BLU");
    Scrivi(CampoLivelli::Livello2, "M");
    Scrivi(CampoLivelli::Quantita, "2");
    T(CampoLivelli::PrezzoUnitario)->setFocus();
    QApplication::processEvents();
    QTest::keyClick(T(CampoLivelli::PrezzoUnitario), Qt::Key_F7);
    EXPECT_EQ(T(CampoLivelli::PrezzoUnitario)->text(), "8,20");
    EXPECT_EQ(T(CampoLivelli::Importo)->text(), "16,40");
    QTest::keyClick(T(CampoLivelli::PrezzoUnitario), Qt::Key_F7);
    EXPECT_EQ(T(CampoLivelli::PrezzoUnitario)->text(), "6,72");
    // With Shift the key is not the price key.
    QTest::keyClick(T(CampoLivelli::PrezzoUnitario), Qt::Key_F7, Qt::ShiftModifier);
    EXPECT_EQ(T(CampoLivelli::PrezzoUnitario)->text(), "6,72");
}

// F3 on the price: the user picks a row of the article's price lists for the levels shown; a list with VAT
// comes into a quote without VAT net of it, and the amount follows.
TEST_P(FinestraPrvDeLiv, F3SceglieIlPrezzoTraIListiniDeiLivelli) {
    Inserisci("Listini",
              {{"Listino", "03"}, {"Descrizione", "Listino al pubblico"}, {"Moneta", "Euro"}, {"Ivato", "S"}});
    Inserisci("ArtListini", {{"Articolo", "PROVA-LIV3x4"},
                             {"Listino", "03"},
                             {"Livello1", "BLU"},
                             {"Livello2", "M"},
                             {"DataInizio", QDate(2024, 1, 1)},
                             {"Prezzo", 12.2},
                             {"PrezzoLire", 24400.0},
                             {"ScoSomSost", "0"},
                             {"Sconto", ""}});
    membri.odPercIva = 22;
    righe.valori.osPrzIvato = "N";
    Apri();
    Scrivi(CampoLivelli::Livello1, "BLU");
    Scrivi(CampoLivelli::Livello2, "M");
    Scrivi(CampoLivelli::Quantita, "2");
    const auto scegli = [&](const QString& listino) {
        dialoghi->RispondiCon([=](QDialog& d) {
            auto& ricerca = static_cast<FinestraRicerca&>(d);
            QAbstractItemModel* m = ricerca.dbgRicerca()->model();
            for (int i = 0; i < m->rowCount(); ++i)
                if (m->index(i, 0).data().toString() == listino) {
                    ricerca.dbgRicerca()->selectRow(i);
                    ricerca.findChild<QPushButton*>("cmdScegli")->click();
                    return 1;
                }
            ricerca.findChild<QPushButton*>("cmdAnnulla")->click();
            return 0;
        });
        T(CampoLivelli::PrezzoUnitario)->setFocus();
        QApplication::processEvents();
        QTest::keyClick(T(CampoLivelli::PrezzoUnitario), Qt::Key_F3);
        QApplication::processEvents();
    };
    scegli("03");
    EXPECT_EQ(T(CampoLivelli::PrezzoUnitario)->text(), "10,00");
    EXPECT_EQ(T(CampoLivelli::Importo)->text(), "20,00");
    // Left without a choice: nothing changes.
    scegli("99");
    EXPECT_EQ(T(CampoLivelli::PrezzoUnitario)->text(), "10,00");
    EXPECT_EQ(T(CampoLivelli::Importo)->text(), "20,00");
}

TEST_P(FinestraPrvDeLiv, PrezziBloccatiONascostiSullaPostazione) {
    RigaMemorizzata("BLU", "M", 3, 10);
    {
        SCOPED_TRACE("prezzi bloccati");
        quote_header::valoriTestata().gbDisabTermPrz = true;
        frmPrvDeLiv& f = Apri();
        EXPECT_TRUE(T(CampoLivelli::Quantita)->isEnabled());
        for (int i : kPrezzi)
            EXPECT_FALSE(T(i)->isEnabled()) << i;
        EXPECT_FALSE(f.findChild<QWidget*>(QStringLiteral("ComHlp_%1").arg(CampoLivelli::PrezzoUnitario))->isEnabled());
        EXPECT_TRUE(T(CampoLivelli::Livello1)->isEnabled());
        finestra.reset();
        quote_header::valoriTestata() = {};
    }
    {
        SCOPED_TRACE("prezzi nascosti");
        quote_header::valoriTestata().gbDisabTermVisPrz = true;
        frmPrvDeLiv& f = Apri();
        for (int i : kPrezzi)
            EXPECT_FALSE(T(i)->isVisible()) << i;
        EXPECT_FALSE(f.findChild<QWidget*>("picTotPrz")->isVisible());
        auto* griglia = f.findChild<QTableView*>("dbgRiga");
        ModelloRighe* modello = f.Controller()->Modello();
        for (const char* colonna : {"ValUnitario", "ValTotale", "ScontoTot", "ValAggMag"})
            EXPECT_TRUE(griglia->isColumnHidden(modello->Colonna(QString(colonna)))) << colonna;
        EXPECT_FALSE(griglia->isColumnHidden(modello->Colonna(QString("Qta"))));
        EXPECT_TRUE(T(CampoLivelli::Quantita)->isVisible());
    }
}

TEST_P(FinestraPrvDeLiv, LeColonneDellaGrigliaEIlLoroCampo) {
    RigaMemorizzata("BLU", "M", 3, 10);
    frmPrvDeLiv& f = Apri();
    ModelloRighe* modello = f.Controller()->Modello();
    const int qta = modello->Colonna(QString("Qta"));
    const int descrizione = modello->Colonna(QString("Descr_Colori:"));
    ASSERT_GE(qta, 0);
    ASSERT_GE(descrizione, 0);
    EXPECT_EQ(f.ovField(qta, "TYPE"), f.ovField(qta, "type"));
    EXPECT_EQ(f.ovField(qta, "name").toString(), "Qta");
    EXPECT_EQ(f.ovField(qta, "sourcetable").toString(), "QuotixLivApp");
    EXPECT_TRUE(f.ovField(qta, "dataupdatable").toBool());
    EXPECT_EQ(f.ovField(descrizione, "sourcetable").toString(), "Livelli");
    EXPECT_FALSE(f.ovField(descrizione, "dataupdatable").toBool());
    EXPECT_FALSE(f.ovField(qta, "colore").isValid());
    EXPECT_EQ(f.ovField(modello->Colonna(QString("Livello1")), "fieldsize").toInt(), 20); // on PostgreSQL too
    EXPECT_EQ(f.ovField(qta, "fieldsize").toInt(), 0);
    EXPECT_EQ(f.ovField(999, "size").toInt(), 0);
    // The bookmark of "Punta" is the row shown; "VaiA" follows it.
    Premi("Punta");
    EXPECT_FALSE(f.ovfrmBookmark().isEmpty());
    EXPECT_TRUE(f.Pulsante("VaiA")->isEnabled());
    EXPECT_TRUE(f.VerBookmark(f.ovfrmBookmark()));
    EXPECT_FALSE(f.VerBookmark("2024|99|1|ROS|S"));
}

// A level row saved without its first level code, or without its quantity: the message names the box by the caption
// the user reads beside it (the level group's own), never by its column; nothing is stored.
TEST_P(FinestraPrvDeLiv, UnCampoMancanteSiChiamaComeLaSuaCasella) {
    frmPrvDeLiv& f = Apri();
    const QString gruppo = DidascaliaEtichetta(f.label1(CampoLivelli::Livello1));
    ASSERT_FALSE(gruppo.isEmpty());
    EXPECT_NE(gruppo, QStringLiteral("Livello1"));
    Scrivi(CampoLivelli::Livello1, "ROS");
    Scrivi(CampoLivelli::Livello2, "L");
    Scrivi(CampoLivelli::Quantita, "2");
    const struct {
        int campo;
        QString atteso;
        const char* giusto;
    } casi[] = {
        {CampoLivelli::Livello1, QStringLiteral("Il campo %1 è obbligatorio").arg(gruppo), "ROS"},
        {CampoLivelli::Quantita, QStringLiteral("Il campo Quantità è obbligatorio"), "2"},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.atteso.toStdString());
        QLineEdit* box = T(k.campo);
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        finestra->findChild<QTableView*>("dbgRiga")->setFocus();
        QApplication::processEvents();
        dialoghi->Azzera();
        dialoghi->Rispondi(Msg::Ok);
        Premi("Salva");
        ASSERT_FALSE(dialoghi->testi().isEmpty());
        EXPECT_EQ(dialoghi->testi().last(), k.atteso);
        EXPECT_TRUE(Memorizzate().isEmpty());
        Scrivi(k.campo, k.giusto);
    }
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(FinestraPrvDeLiv);

} // namespace
