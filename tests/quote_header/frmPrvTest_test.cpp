#include "frmPrvTest.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabBar>
#include <QTest>
#include <QToolBar>

#include "AiutiDecodifiche.h"
#include "AperturaFinestre.h"
#include "Dialoghi.h"
#include "GestPaginaLista.h"
#include "InterfacceElenco.h"
#include "GestPaginaScheda.h"
#include "Globali.h"
#include "PaginaSchedaTestata.h"
#include "PilotaFinestra.h"
#include "ProgrammaDiProva.h"
#include "RegistroFinestre.h"
#include "Schema.h"
#include "UtilGenerali.h"
#include "ListaSchedaTestata.h"
#include "ValoriTestata.h"

namespace CampoTestata = quote_header::CampoTestata;
namespace CasellaTestata = quote_header::CasellaTestata;
namespace EtichettaTestata = quote_header::EtichettaTestata;
namespace SceltaTestata = quote_header::SceltaTestata;

using quote_header::frmPrvTest;

namespace {

// The quote list window as the header window reaches it: a window with a search-list engine, which records
// its load and hands keys to whatever page it was given.
class ListaFinta : public QWidget,
                   public shell::FinestraLanciabile,
                   public util::FinestraControllata,
                   public FinestraOrdineLista {
public:
    class Pagina : public GestPaginaLista, public util::ControllerFinestra {
    public:
        void ovScriviPar(const QString&, const QVariant&) override {}
    };
    ListaFinta() { setObjectName(QStringLiteral("frmPrvTestLis")); }
    void Carica() override { ++caricamenti; }
    int oiLoadOk() const override { return 1; }
    util::ControllerFinestra* ogLisPag() override { return &pagina; }
    Pagina pagina;
    void ImpostaOrdineLista(const QString& ordine) override { ordineLista = ordine; }
    int caricamenti = 0;
    QString ordineLista;
};

// The header window opened on the demo company of 20 May 2024 (six quotes of 2024, one of 2023).
class FinestraTestata : public ProvaDittaDemo {
protected:
    void SetUp() override {
        ProvaDittaDemo::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        ImpostaParametriPreventivi();
        shell::finestre().ImpostaFabbrica(QStringLiteral("frmPrvTest"), [] { return new frmPrvTest; });
    }
    void TearDown() override {
        pilota.reset();
        ProvaDittaDemo::TearDown();
    }
    frmPrvTest* Apri() {
        pilota = std::make_unique<PilotaFinestra>();
        return static_cast<frmPrvTest*>(pilota->Apri(QStringLiteral("frmPrvTest")));
    }
    // Shows the stored quote of 2024 with that number.
    void Mostra(frmPrvTest& f, int numero) {
        if (Stato(f) == StatoScheda::Memorizzato)
            pilota->Premi(QStringLiteral("Annulla"));
        f.txt(CampoTestata::Anno)->setText(QStringLiteral("2024"));
        f.txt(CampoTestata::NumRif)->setText(QString::number(numero));
        pilota->Premi(QStringLiteral("Ricerca"));
        PilotaFinestra::Attendi();
    }
    int Stato(frmPrvTest& f) { return f.Scheda()->StatoPagina(); }
    // The captions a page shows cut: a label or check box whose text is wider (a wrapped label: taller) than it.
    static QStringList TestiTagliati(const QWidget* pagina) {
        QStringList tagliati;
        for (const QLabel* l : pagina->findChildren<QLabel*>())
            if (l->isVisibleTo(pagina) && !l->text().isEmpty() &&
                (l->wordWrap() ? l->heightForWidth(l->width()) > l->height() : l->sizeHint().width() > l->width()))
                tagliati << l->objectName() + QStringLiteral(": ") + l->text();
        for (const QCheckBox* c : pagina->findChildren<QCheckBox*>())
            if (c->isVisibleTo(pagina) && c->sizeHint().width() > c->width())
                tagliati << c->objectName() + QStringLiteral(": ") + c->text();
        return tagliati;
    }
    QString Testo(QWidget* w) {
        if (auto* e = qobject_cast<QLineEdit*>(w))
            return e->text();
        if (auto* l = qobject_cast<QLabel*>(w))
            return l->text();
        if (auto* p = qobject_cast<QPlainTextEdit*>(w))
            return p->toPlainText();
        return QStringLiteral("<controllo sconosciuto>");
    }

    std::unique_ptr<PilotaFinestra> pilota;
};

TEST_P(FinestraTestata, SiApreInRicercaConLePaginePronteEFotografate) {
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->oiLoadOk(), 1);
    EXPECT_EQ(f->windowTitle().left(19), QStringLiteral("Gestione Preventivi"));
    EXPECT_EQ(f->lblTipOpe()->text(), QStringLiteral("Ricerca"));
    EXPECT_EQ(Stato(*f), StatoScheda::Ricerca);
    EXPECT_EQ(f->PaginaCorrente(), 0);
    EXPECT_NE(f->Pannello(QStringLiteral("Messaggio")), nullptr);
    EXPECT_EQ(f->TasPagine()->count(), 6);
    // every toolbar word is there with its tooltip
    for (const char* parola :
         {"Ricerca", "Salva", "Cancella", "Annulla", "Duplica", "VarKey", "Lista", "ListaInd", "ListaAvanti", "Inizio",
          "Precedente", "Successivo", "Fine", "Chiudi", "Menu", "Spese", "Dettaglio", "Stampa"})
        EXPECT_NE(f->tolCtrlSch()->findChild<QAction*>(QString::fromLatin1(parola)), nullptr) << parola;
    EXPECT_EQ(f->tolCtrlSch()->findChild<QAction*>("Dettaglio")->toolTip(),
              QStringLiteral("(E - F10) Gestione dettaglio"));
    // the window fits the screen as designed: no control of a page runs over its page, no caption is cut, even
    // with a customer's credit limit and risk in the millions
    QSqlQuery(dbProva->db())
        .exec(QStringLiteral("UPDATE PianoConti SET Fido = 99999999.99, Rischio = 1234567.5, DataChiu = '2024-03-31' "
                             "WHERE Conto = '0001'"));
    Mostra(*f, 1);
    ASSERT_EQ(Stato(*f), StatoScheda::Memorizzato);
    EXPECT_EQ(f->lab(EtichettaTestata::Fido)->text(), QStringLiteral("99.999.999,99"));
    EXPECT_EQ(f->lab(EtichettaTestata::ClienteARischio)->text(), QStringLiteral("1.234.567,50"));
    for (int p = 0; p < 6; ++p) {
        f->TasPagine()->setCurrentIndex(p);
        PilotaFinestra::Attendi();
        QWidget* pagina = f->PicPagine(p);
        for (QWidget* figlio : pagina->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (figlio->isVisibleTo(pagina)) {
                EXPECT_TRUE(pagina->rect().contains(figlio->geometry()))
                    << figlio->objectName().toStdString() << " esce dalla pagina " << p;
                for (QWidget* altro : pagina->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                    if (altro != figlio && altro->isVisibleTo(pagina) && qobject_cast<QLabel*>(altro) &&
                        qobject_cast<QLabel*>(figlio) && !qobject_cast<QLabel*>(altro)->text().isEmpty() &&
                        !qobject_cast<QLabel*>(figlio)->text().isEmpty()) {
                        EXPECT_FALSE(figlio->geometry().intersects(altro->geometry()))
                            << figlio->objectName().toStdString() << " copre " << altro->objectName().toStdString();
                    }
            }
        EXPECT_EQ(TestiTagliati(pagina), QStringList()) << "pagina " << p + 1;
        pilota->Fotografa(QStringLiteral("frmPrvTest_pagina%1_%2").arg(p + 1).arg(NomeMotore(GetParam())));
    }
    // a customer without a declaration of intent: its frame shows no text; the built-in text of a declaration
    // (three lines) fits its box, inside the frame
    QLabel* dichiarazione = f->lab(EtichettaTestata::DicIntentiEsenzione);
    EXPECT_EQ(dichiarazione->text(), QString());
    dichiarazione->setText(QStringLiteral("Oper. non imponib.ai sensi ART.8/C DPR 633/72 e succ.mod.\r\nVostra dich. "
                                          "nr.12345 del  28/02/2024 - Nostra Reg. 12345 del 05/03/2024"));
    EXPECT_LE(dichiarazione->heightForWidth(dichiarazione->width()), dichiarazione->height());
    const QWidget* cornice = dichiarazione->parentWidget();
    EXPECT_TRUE(cornice->rect().adjusted(0, 0, 0, -2).contains(dichiarazione->geometry()));
    f->TasPagine()->setCurrentIndex(0);
    PilotaFinestra::Attendi();
    // the key's two-line hint on the status bar's one line, whole
    pilota->Clicca(QStringLiteral("txt_10"));
    const QLabel* suggerimento = f->Pannello(QStringLiteral("DescrCampo"));
    EXPECT_EQ(suggerimento->text(),
              QStringLiteral("Numero Riferimento - Impostare a 0 il numero riferimento per inserire"));
    for (const QSize dimensione : {QSize(1600, 1000), QSize(1280, 800)}) {
        f->resize(dimensione);
        PilotaFinestra::Attendi();
        for (int p = 0; p < 6; ++p) {
            f->TasPagine()->setCurrentIndex(p);
            PilotaFinestra::Attendi();
            EXPECT_EQ(TestiTagliati(f->PicPagine(p)), QStringList()) << "pagina " << p + 1;
            pilota->Fotografa(QStringLiteral("frmPrvTest_pagina%1_%2x%3_%4")
                                  .arg(p + 1)
                                  .arg(dimensione.width())
                                  .arg(dimensione.height())
                                  .arg(NomeMotore(GetParam())));
        }
        f->TasPagine()->setCurrentIndex(0);
        PilotaFinestra::Attendi();
    }
}

// "Duplica" asks first: "&Annulla" leaves the stored quote shown, "&Si" keeps its key for the copy.
TEST_P(FinestraTestata, LaDuplicazioneChiedeConfermaETieneLaChiaveDellOrigine) {
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Mostra(*f, 2);
    ASSERT_EQ(Stato(*f), StatoScheda::Memorizzato);
    pilota->Dialoghi().Rispondi(2);
    EXPECT_FALSE(f->ConfermaDupl());
    EXPECT_EQ(pilota->Dialoghi().testi().last(), QStringLiteral("Confermi duplicazione del Preventivo"));
    EXPECT_EQ(f->Duplicazione().mlDuplNumRif, 0);
    pilota->Dialoghi().Rispondi(1);
    EXPECT_TRUE(f->ConfermaDupl());
    EXPECT_EQ(f->Duplicazione().miDuplAnno, 2024);
    EXPECT_EQ(f->Duplicazione().mlDuplNumRif, 2);
}

// "Cancella" deletes a quote without state with its rows, after the question, and leaves no lock behind; a quote
// with a state is refused and keeps everything.
TEST_P(FinestraTestata, LaCancellazioneTogliePreventivoERigheSoloSenzaStato) {
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    auto conta = [this](const QString& sql) {
        QSqlQuery q(dbProva->db());
        return q.exec(sql) && q.next() ? q.value(0).toInt() : -1;
    };
    Mostra(*f, 2);
    pilota->Dialoghi().Rispondi(1);
    pilota->Premi(QStringLiteral("Cancella"));
    EXPECT_TRUE(
        pilota->Dialoghi().testi().last().startsWith(QStringLiteral("Impossibile Cancellare Preventivo con stato ")));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM QuotixTest WHERE Anno = 2024 AND NumRif = 2"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM QuotixDett WHERE Anno = 2024 AND NumRif = 3"), 1);

    Mostra(*f, 5);
    pilota->Dialoghi().Rispondi(2);
    pilota->Premi(QStringLiteral("Cancella"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM QuotixTest WHERE Anno = 2024 AND NumRif = 5"), 1);

    pilota->Dialoghi().Rispondi(1);
    pilota->Premi(QStringLiteral("Cancella"));
    EXPECT_TRUE(
        pilota->Dialoghi().testi().last().startsWith(QStringLiteral("Confermi cancellazione di questo preventivo")));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM QuotixTest WHERE Anno = 2024 AND NumRif = 5"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM QuotixDett WHERE Anno = 2024 AND NumRif = 5"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM LockGest"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM QuotixDett WHERE Anno = 2024 AND NumRif = 1"), 3);

    // the header row refused by the database: its rows come back, and the quote is not left locked
    IniettaGuasto(*dbProva, QStringLiteral("QuotixTest"), QStringLiteral("DELETE"));
    Mostra(*f, 6);
    pilota->Dialoghi().Rispondi(1);
    pilota->Dialoghi().Rispondi(1);
    pilota->Premi(QStringLiteral("Cancella"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM QuotixTest WHERE Anno = 2024 AND NumRif = 6"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM QuotixDett WHERE Anno = 2024 AND NumRif = 6"), 2);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM LockGest"), 0);
}

// Every registered field shows its column of the stored quote: texts as stored, numbers by value, dates as
// dd/mm/yyyy, the customer account as its three parts joined by "-".
TEST_P(FinestraTestata, UnPreventivoMemorizzatoMostraOgniColonnaNelSuoCampo) {
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    for (int numero : {1, 2, 4}) {
        Mostra(*f, numero);
        ASSERT_EQ(Stato(*f), StatoScheda::Memorizzato) << numero;
        QSqlQuery q(dbProva->db());
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT * FROM QuotixTest WHERE Anno = 2024 AND NumRif = %1").arg(numero)));
        ASSERT_TRUE(q.next());
        int controllati = 0;
        for (CampoScheda* c : f->Scheda()->CampiPagina()) {
            const QString testo = Testo(c->controllo).trimmed();
            if (c->composto()) {
                QStringList parti;
                for (const QString& colonna : c->colonne)
                    parti << q.value(colonna).toString().trimmed();
                const QString atteso = parti.join(QLatin1Char('-'));
                EXPECT_EQ(testo, atteso) << c->nome.toStdString();
                continue;
            }
            const QVariant valore = q.value(c->colonne.value(0));
            ++controllati;
            if (valore.isNull() || valore.toString().isEmpty()) {
                EXPECT_TRUE(testo.isEmpty() || ggUtil().ValoreDouble(testo) == 0) << c->nome.toStdString();
            } else if (c->nome == QLatin1String("DataRif") || c->nome == QLatin1String("DataDoc") ||
                       c->nome == QLatin1String("DataCons")) {
                EXPECT_EQ(testo, valore.toDate().toString(QStringLiteral("dd/MM/yyyy"))) << c->nome.toStdString();
            } else if (valore.typeId() == QMetaType::QString) {
                EXPECT_EQ(testo, valore.toString().trimmed()) << c->nome.toStdString();
            } else {
                EXPECT_DOUBLE_EQ(ggUtil().ValoreDouble(testo), valore.toDouble()) << c->nome.toStdString();
            }
        }
        EXPECT_GE(controllati, 86);
    }
    // the state label and the check boxes follow their stored twins
    Mostra(*f, 2);
    EXPECT_EQ(f->lab(EtichettaTestata::Stato)->text(), QStringLiteral("Parz. Evaso"));
    EXPECT_EQ(f->txt(CampoTestata::Intestatario)->text(), QStringLiteral("06-01-0002"));
    EXPECT_EQ(f->txt(CampoTestata::Descrizione)->text(), QStringLiteral("Sedute sala riunioni"));
}

TEST_P(FinestraTestata, UnNuovoPreventivoParteDaiPredefinitiEPrendeIlNumeroSuccessivo) {
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    f->txt(CampoTestata::Anno)->setText(QStringLiteral("2024"));
    f->txt(CampoTestata::NumRif)->setText(QStringLiteral("0"));
    pilota->Premi(QStringLiteral("Ricerca"));
    ASSERT_EQ(Stato(*f), StatoScheda::Inserimento);
    EXPECT_EQ(f->lblTipOpe()->text(), QStringLiteral("Inserimento"));
    const std::pair<int, const char*> predefiniti[] = {
        {20, "2024"}, {30, "20/05/2024"}, {190, "N"}, {40, "PRE"}, {86, "3"},  {210, "N"}, {400, "Euro"},
        {100, "N"},   {1150, "MIT"},      {600, "N"}, {620, "N"},  {120, "N"}, {69, ""},   {95, ""}};
    for (const auto& [indice, atteso] : predefiniti)
        EXPECT_EQ(f->txt(indice)->text(), QString::fromUtf8(atteso)) << indice;
    EXPECT_EQ(f->che(CasellaTestata::PrevAperto)->checkState(), Qt::Unchecked);
    EXPECT_EQ(f->cob(SceltaTestata::EvasioneNota)->currentIndex(), 0);

    pilota->Scrivi(QStringLiteral("txt_95"), QStringLiteral("Arredo reception"));
    pilota->Scrivi(QStringLiteral("txt_70"), QStringLiteral("Hotel Bellavista"));
    pilota->Premi(QStringLiteral("Salva"));
    PilotaFinestra::Attendi();
    EXPECT_EQ(Stato(*f), StatoScheda::Memorizzato);
    EXPECT_EQ(f->txt(CampoTestata::NumRif)->text(), QStringLiteral("7"));
    QSqlQuery q(dbProva->db());
    ASSERT_TRUE(q.exec("SELECT Descrizione, RagSocCli, PrevAperto FROM QuotixTest WHERE Anno = 2024 AND NumRif = 7"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("Arredo reception"));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("Hotel Bellavista")); // typed in the visible twin
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("N"));
}

TEST_P(FinestraTestata, UnCaricamentoFallitoLoRiferisceAlMenuEChiudeIlProgramma) {
    // a personal field order naming a box the window does not have
    primo.menu.ImpostaParPersonale("Preventivi", "GestOrdIns", "200,5");
    auto* f = new frmPrvTest;
    f->Carica();
    EXPECT_EQ(f->oiLoadOk(), -1);
    EXPECT_TRUE(shell::globali().gbChiusuraDaMenu);
    bool riferito = false;
    for (const auto& c : primo.menu.chiamate())
        for (const QVariant& a : c.argomenti)
            riferito = riferito || a.toString().contains(QStringLiteral("Gestione Preventivi\n"));
    EXPECT_TRUE(riferito);
    delete f;
    shell::globali().gbChiusuraDaMenu = false;
}

TEST_P(FinestraTestata, IlCaricamentoLeggeLeImpostazioni) {
    primo.menu.ImpostaParPersonale("Livelli", "PosPicLiv", "7");
    primo.menu.ImpostaParPersonale("Livelli", "CodBarLunArt", "0");
    primo.menu.ImpostaParPersonale("Livelli", "Liv1VertOriz", "X");
    primo.menu.ImpostaParPersonale("Tutti", "MagaNoGiac", "01,02");
    primo.menu.ImpostaParPersonale("Preventivi", "DettOrdCol", "Articolo,Descrizione");
    primo.menu.ImpostaParPersonale("Preventivi", "DisabTermVisPrz", "altro;terminale");
    primo.menu.ImpostaParPersonale("Preventivi", "GestOrdIns", "200,30");
    frmPrvTest* f = Apri();
    if (!f)
        for (const auto& c : primo.menu.chiamate())
            if (c.membro != QLatin1String("LeggiParametro") && c.membro != QLatin1String("NomeTerminale"))
                ADD_FAILURE() << c.membro.toStdString() << " " << c.argomenti.value(2).toString().toStdString();
    ASSERT_NE(f, nullptr);
    const auto& s = f->impostazioni();
    EXPECT_EQ(s.miPosPicLiv, 4);
    EXPECT_EQ(s.miCodBarLunArt, 7);
    EXPECT_EQ(s.msLiv1VertOriz, QStringLiteral("O"));
    EXPECT_EQ(s.msMagaNoGiac, QStringLiteral("01,02,"));
    EXPECT_EQ(s.msDettOrdColTest, QStringLiteral("Articolo,Descrizione"));
    EXPECT_TRUE(quote_header::valoriTestata().gbDisabTermVisPrz);
    EXPECT_FALSE(quote_header::valoriTestata().gbDisabTermPrz);
    EXPECT_FALSE(f->findChild<QWidget*>("picTotPrz")->isVisibleTo(f));
    EXPECT_TRUE(s.mbOrdIns);
    EXPECT_EQ(s.miOrdInsTxt, (QList<int>{200, 30}));
    EXPECT_EQ(s.msColStdAs.value(1), QStringLiteral("Quantità"));
}

// Toolbar words and keys reach the page controller: each moves the page as its word says.
TEST_P(FinestraTestata, ParoleETastiArrivanoAlController) {
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Mostra(*f, 3);
    ASSERT_EQ(Stato(*f), StatoScheda::Memorizzato);
    struct Caso {
        const char* parola; // toolbar word, or empty for the key
        int tasto;
        Qt::KeyboardModifiers modificatori;
        const char* atteso; // NumRif shown afterwards
    };
    const Caso casi[] = {
        {"Successivo", 0, Qt::NoModifier, "2024/4"},
        {"Precedente", 0, Qt::NoModifier, "2024/3"},
        {"Fine", 0, Qt::NoModifier, "2024/6"},
        {"Inizio", 0, Qt::NoModifier, "2023/1"},
        {"", Qt::Key_PageDown, Qt::AltModifier, "2024/1"},
        {"", Qt::Key_End, Qt::AltModifier, "2024/6"},
        {"", Qt::Key_PageUp, Qt::AltModifier, "2024/5"},
        {"", Qt::Key_Home, Qt::AltModifier, "2023/1"},
        {"", Qt::Key_U, Qt::AltModifier, "2024/1"},
        {"", Qt::Key_P, Qt::AltModifier, "2023/1"},
    };
    for (const Caso& c : casi) {
        f->setFocus();
        if (*c.parola)
            pilota->Premi(QString::fromLatin1(c.parola));
        else
            pilota->Tasto(c.tasto, c.modificatori);
        PilotaFinestra::Attendi();
        EXPECT_EQ(f->txt(CampoTestata::Anno)->text() + QLatin1Char('/') + f->txt(CampoTestata::NumRif)->text(),
                  QString::fromLatin1(c.atteso))
            << c.parola << " " << c.tasto;
    }
    // Alt+A, with nothing changed, goes back to an empty search page
    pilota->Tasto(Qt::Key_A, Qt::AltModifier);
    PilotaFinestra::Attendi();
    EXPECT_EQ(Stato(*f), StatoScheda::Ricerca);
    EXPECT_EQ(f->lblTipOpe()->text(), QStringLiteral("Ricerca"));
    // F10 and Alt+E ask for the rows, Alt+X for the expenses: the command ends without a stuck flag
    Mostra(*f, 1);
    for (auto [tasto, mod] : {std::pair{Qt::Key_F10, Qt::NoModifier}, std::pair{Qt::Key_E, Qt::AltModifier},
                              std::pair{Qt::Key_X, Qt::AltModifier}}) {
        f->setFocus();
        pilota->Tasto(tasto, mod);
        PilotaFinestra::AttendiTimer(f);
        EXPECT_FALSE(f->InComando());
        EXPECT_EQ(f->txt(CampoTestata::NumRif)->text(), QStringLiteral("1"));
    }
    // "Chiudi" closes the window through the controller
    QPointer<frmPrvTest> finestra(f);
    pilota->Premi(QStringLiteral("Chiudi"));
    EXPECT_TRUE(QTest::qWaitFor([&finestra] { return finestra.isNull() || !finestra->isVisible(); }, 5000));
}

TEST_P(FinestraTestata, UnComandoControllaPrimaIlCampoInScritturaERidaIlFuocoDopo) {
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Mostra(*f, 4);
    f->TasPagine()->setCurrentIndex(3);
    // a delivery name typed and not yet left: the command copies it into its stored twin first
    pilota->Scrivi(QStringLiteral("txt_810"), QStringLiteral("Magazzino Nord"), false);
    pilota->Premi(QStringLiteral("Salva"));
    PilotaFinestra::AttendiTimer(f);
    EXPECT_FALSE(f->InComando());
    QSqlQuery q(dbProva->db());
    ASSERT_TRUE(q.exec("SELECT RagSoc FROM QuotixTest WHERE Anno = 2024 AND NumRif = 4"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("Magazzino Nord"));
}

TEST_P(FinestraTestata, LePagineCambianoConLeLinguetteEConAltCifra) {
    primo.menu.ImpostaParametro("Fat.DescLibTest1", "Commessa"); // the first free field is shown
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    const int primi[] = {200, 400, -1, 800, 1660, -1};
    for (int p : {3, 1, 4, 0}) {
        f->TasPagine()->setCurrentIndex(p);
        PilotaFinestra::Attendi();
        EXPECT_EQ(f->PaginaCorrente(), p);
        for (int altra = 0; altra < 6; ++altra)
            EXPECT_EQ(f->PicPagine(altra)->isEnabled(), altra == p) << p << " " << altra;
        if (primi[p] > 0) {
            EXPECT_EQ(QApplication::focusWidget(), f->txt(primi[p])) << p;
        }
        const QRect linguetta = f->TasPagine()->tabRect(p).translated(f->TasPagine()->pos());
        EXPECT_EQ(f->findChild<QWidget*>("PicEvid_0")->geometry().left(), linguetta.left());
    }
    // Alt+digit while the key strip takes input
    f->txt(CampoTestata::NumRif)->setFocus();
    pilota->Tasto(Qt::Key_6, Qt::AltModifier);
    PilotaFinestra::Attendi();
    EXPECT_EQ(f->PaginaCorrente(), 5);
    pilota->Tasto(Qt::Key_2, Qt::AltModifier);
    PilotaFinestra::Attendi();
    EXPECT_EQ(f->PaginaCorrente(), 1);
    // the key strip locked (a stored quote shown): Alt+digit changes nothing
    Mostra(*f, 1);
    if (!f->findChild<QWidget*>("picTest")->isEnabled()) {
        pilota->Tasto(Qt::Key_4, Qt::AltModifier);
        PilotaFinestra::Attendi();
        EXPECT_EQ(f->PaginaCorrente(), 1);
    }
}

TEST_P(FinestraTestata, CaselleDiSceltaEPulsantiDellAnno) {
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    // in a search a right click leaves the box grey: no condition on it
    pilota->Clicca(QStringLiteral("che_190"));
    EXPECT_EQ(f->txt(CampoTestata::PrevAperto)->text(), QStringLiteral("S"));
    EXPECT_EQ(f->che(CasellaTestata::PrevAperto)->checkState(), Qt::Checked);
    pilota->Clicca(QStringLiteral("che_190"));
    EXPECT_EQ(f->txt(CampoTestata::PrevAperto)->text(), QStringLiteral("N"));
    QMouseEvent destro(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::RightButton, Qt::RightButton,
                       Qt::NoModifier);
    QApplication::sendEvent(f->che(CasellaTestata::PrevAperto), &destro);
    EXPECT_EQ(f->che(CasellaTestata::PrevAperto)->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(f->txt(CampoTestata::PrevAperto)->text(), QString());

    // the year buttons with a blank year only move the focus
    f->txt(CampoTestata::Anno)->clear();
    pilota->Clicca(QStringLiteral("ComAnno_1"));
    EXPECT_EQ(Stato(*f), StatoScheda::Ricerca);
    EXPECT_EQ(QApplication::focusWidget(), f->txt(CampoTestata::Anno));
    // with the year: last and first quote of that year, the year kept
    f->txt(CampoTestata::Anno)->setText(QStringLiteral("2024"));
    pilota->Clicca(QStringLiteral("ComAnno_1"));
    PilotaFinestra::Attendi();
    EXPECT_EQ(f->txt(CampoTestata::NumRif)->text(), QStringLiteral("6"));
    pilota->Clicca(QStringLiteral("ComAnno_0"));
    PilotaFinestra::Attendi();
    EXPECT_EQ(f->txt(CampoTestata::NumRif)->text(), QStringLiteral("1"));
    EXPECT_EQ(f->txt(CampoTestata::Anno)->text(), QStringLiteral("2024"));
    EXPECT_EQ(f->Scheda()->CampiPagina(QStringLiteral("Anno")).oiKeyFisso, 0);
    // outside a search a right click changes nothing
    pilota->Clicca(QStringLiteral("che_190"));
    ASSERT_EQ(f->txt(CampoTestata::PrevAperto)->text(), QStringLiteral("S"));
    QApplication::sendEvent(f->che(CasellaTestata::PrevAperto), &destro);
    EXPECT_EQ(f->che(CasellaTestata::PrevAperto)->checkState(), Qt::Checked);
    EXPECT_EQ(f->txt(CampoTestata::PrevAperto)->text(), QStringLiteral("S"));
}

// "Lista" loads and shows the quote list window once; the quote picked there is shown by the header window.
TEST_P(FinestraTestata, LaListaMostraIlPreventivoScelto) {
    QPointer<ListaFinta> lista;
    shell::finestre().ImpostaFabbrica(QStringLiteral("frmPrvTestLis"), [&lista] {
        lista = new ListaFinta;
        return lista.data();
    });
    primo.menu.ImpostaParPersonale("Preventivi", "ListaOrdin", "DataRif DESC");
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    ASSERT_FALSE(lista.isNull());
    EXPECT_EQ(quote_header::finestreTestata().frmPrvTestLis, lista.data());
    EXPECT_EQ(lista->ordineLista, QStringLiteral("DataRif DESC"));
    EXPECT_EQ(lista->caricamenti, 0); // made at load, loaded on the first "Lista"
    pilota->Premi(QStringLiteral("Lista"));
    EXPECT_EQ(lista->caricamenti, 1);
    EXPECT_TRUE(lista->isVisible());
    ASSERT_NE(lista->pagina.PaginaScheda(), nullptr);
    lista->pagina.PaginaScheda()->ApriChiaveDaLista({2024, 5});
    PilotaFinestra::Attendi();
    EXPECT_EQ(f->txt(CampoTestata::NumRif)->text(), QStringLiteral("5"));
    EXPECT_EQ(f->txt(CampoTestata::Descrizione)->text(), QStringLiteral("Monitor e postazioni operative"));
    pilota->Premi(QStringLiteral("Lista"));
    EXPECT_EQ(lista->caricamenti, 1);
}

// Closing the window checks the value being typed first; the controller may keep the window open.
TEST_P(FinestraTestata, LaChiusuraControllaIlCampoInScritturaEPuoEssereRifiutata) {
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Mostra(*f, 4);
    f->TasPagine()->setCurrentIndex(3);
    pilota->Scrivi(QStringLiteral("txt_810"), QStringLiteral("Magazzino Sud"), false);
    pilota->Dialoghi().Rispondi(Msg::No); // "Uscire senza salvare?"
    f->close();
    PilotaFinestra::Attendi();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->txt(CampoTestata::RagSocSped)->text(),
              QStringLiteral("Magazzino Sud")); // copied as if the user had left the box
    EXPECT_NE(f->Scheda(), nullptr);
    EXPECT_EQ(f->oiLoadOk(), 1);
    pilota->Dialoghi().Rispondi(Msg::Si);
    pilota->Dialoghi().Rispondi(1); // the shell cannot close the program without its hidden main window
    QPointer<frmPrvTest> finestra(f);
    f->close();
    PilotaFinestra::Attendi();
    EXPECT_TRUE(finestra.isNull() || !finestra->isVisible());
    // nothing was written
    QSqlQuery q(dbProva->db());
    ASSERT_TRUE(q.exec("SELECT RagSoc FROM QuotixTest WHERE Anno = 2024 AND NumRif = 4"));
    ASSERT_TRUE(q.next());
    EXPECT_TRUE(q.value(0).toString().isEmpty());
}

// The menu's window name "frmprvtest" opens the header window through the window registry's maker.
TEST_P(FinestraTestata, LaShellApreLaFinestraRichiestaDalMenu) {
    pilota = std::make_unique<PilotaFinestra>();
    shell::ApriFormRichiesta(QStringLiteral(" frmprvtest "), 0, QString(), QString(), QString(), QString());
    const int posizione = shell::finestre().IndiceForm(QStringLiteral("frmPrvTest"));
    ASSERT_GE(posizione, 0);
    auto* f = qobject_cast<frmPrvTest*>(shell::finestre().Finestra(posizione));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->oiLoadOk(), 1);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->Scheda()->StatoPagina(), StatoScheda::Ricerca);
    // closing hands control back: without the hidden main window the program says it cannot close
    pilota->Dialoghi().Rispondi(1);
    shell::finestre().Scarica(f);
    PilotaFinestra::Attendi();
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(FinestraTestata);

} // namespace
