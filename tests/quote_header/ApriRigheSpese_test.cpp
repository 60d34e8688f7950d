// The hand-over of quote 2024/1 of the demo company to the rows window and to the expenses window, without the
// header window: a header that records what it is asked, stand-in child windows made through the registry, the
// real locks and working copy on both engines.
#include "ApriRigheSpese.h"

#include <QSqlQuery>
#include <QWidget>

#include "BloccoDocumenti.h"
#include "ControlliTestata.h"
#include "DialoghiScriptati.h"
#include "FinestraDettaglioPreventivo.h"
#include "GestPaginaScheda.h"
#include "ProgrammaDiProva.h"
#include "RegistroFinestre.h"

namespace {

using quote_header::ApriRigheSpese;
namespace CampoTestata = quote_header::CampoTestata;
using quote_header::ChiavePreventivo;
using quote_header::DecodificheTestataRighe;
using quote_header::ImpostazioniTestata;
using quote_header::TestataPreventivo;
using quote_header::TestiTestataRighe;

// The header as the hand-over reaches it: its answers set by the test, each call recorded in order.
class TestataFinta : public quote_header::FinestraTestataDettaglio, public FinestraLanciabile {
public:
    bool InVar() override { return inVar; }
    int StatoPagina() override { return stato; }
    // A save reports nothing back, so its outcome shows only in InVar(): an accepted "Salva"
    // leaves the header clean, and a refused one leaves it with changes pending. The caller has to
    // ask InVar() again after the command.
    void ButtonComando(const QString& psKey) override {
        eventi << psKey;
        if (psKey == QLatin1String("Salva"))
            inVar = !salvaRiesce;
    }
    // Recorded as "Aggiorna", not under the method's own name, so a reread of the page stands in
    // the expected lists beside the real command "Salva".
    void RileggiPagina() override { eventi << QStringLiteral("Aggiorna"); }
    bool PaginaScrivibile() override { return scrivibile; }
    int AbilitazioneTestata() const override { return 1; }
    // One object plays both the header and its launchable window, and oiLoadOk() answers 1, so the
    // hand-over finds a header that has finished loading.
    const FinestraLanciabile& Lancio() const override { return *this; }
    void Carica() override {}
    int oiLoadOk() const override { return 1; }

    ChiavePreventivo ChiaveMostrata() const override { return {2024, 1}; }
    QString Testo(int campo) const override { return testi.value(campo); }
    TestataPreventivo TestataDaiCampi() const override { return testata; }
    TestiTestataRighe TestiPerRighe() const override {
        TestiTestataRighe t;
        t.anno = QStringLiteral("2024");
        t.numRif = QStringLiteral("1");
        return t;
    }
    // These values travel through the hand-over into the expenses window, where the test looks for
    // "TRA" in osSpesa and for one of the two masks in osNumDecMon.
    DecodificheTestataRighe DecodifichePerRighe() const override {
        DecodificheTestataRighe d;
        d.spesa = QStringLiteral("TRA");
        d.numDecMon = 2;
        // the currency's two masks: decimals shown when needed, and always shown
        d.numDecMonTesto = QStringLiteral("#,##0.^^");
        d.numDecMonPers = QStringLiteral("#,##0.00");
        return d;
    }
    const ImpostazioniTestata& impostazioni() const override { return imp; }

    int oiInDett() const override { return figlio; }
    // The number tells which child is open: 1 for the rows, 2 for the expenses, -1 for none. It is
    // both kept and logged, so a test can check the final state as well as the moment it changed.
    void FiglioAperto(int quale) override {
        figlio = quale;
        eventi << QStringLiteral("figlio %1").arg(quale);
    }
    void DimenticaRigaScelta() override { eventi << QStringLiteral("riga -1"); }
    // Leaves no entry in eventi, so the expected lists do not show it; the test reads zona and
    // sconto instead. The third argument is dropped.
    void ImpostaScontoZona(const QString& z, double s, double) override {
        zona = z;
        sconto = s;
    }
    bool PiedeDovuto() const override { return piedeDovuto; }
    void PiedeDovuto(bool dovuto) override { piedeDovuto = dovuto; }
    void AbilitaTestata(bool abilitata) override {
        abilitato = abilitata;
        eventi << (abilitata ? QStringLiteral("abilitata") : QStringLiteral("disabilitata"));
    }
    // The flag separates the two returns: "davanti" is expected after the rows window and "vista"
    // after the expenses window.
    void InPrimoPiano(bool attiva) override {
        eventi << (attiva ? QStringLiteral("davanti") : QStringLiteral("vista"));
    }
    // Not recorded, so the expected lists say nothing about whether or when it is called.
    void TogliCursore() override {}
    void RiprendiComandi() override { eventi << QStringLiteral("comandi"); }
    void MostraDett() override { eventi << QStringLiteral("griglia"); }
    // Logged before the answer is given, so a refused footer still shows "piede"; what tells it
    // from an accepted one is that no "Salva" follows.
    bool AggPiede(bool) override {
        eventi << QStringLiteral("piede");
        return piedeRiesce;
    }
    void MostraPdcDicIntenti(bool, bool) override { eventi << QStringLiteral("dichiarazione"); }

    // The defaults describe a stored, unchanged, writable quote with no child open. A test changes
    // just the answers its case is about.
    bool inVar = false, salvaRiesce = true, scrivibile = true, piedeDovuto = false, piedeRiesce = true;
    bool abilitato = true;
    int stato = StatoScheda::Memorizzato;
    int figlio = -1;
    QMap<int, QString> testi;
    TestataPreventivo testata;
    ImpostazioniTestata imp;
    QString zona;
    double sconto = 0;
    QStringList eventi;
};

// The stand-in child windows: they load as the test says and keep what they were handed.
class Figlia : public QWidget, public FinestraLanciabile, public FinestraLetturaScrittura {
public:
    int oiLoadOk() const override { return caricata; }
    int oiAbilRW() const override { return abilRW; }
    void oiAbilRW(int valore) override { abilRW = valore; }
    // Starts as a failed load, so a window whose loading step is skipped is not mistaken for a
    // loaded one.
    int caricata = -1;
    // Neither of the two values the tests expect, 0 for reading and 1 for writing, so a mode that
    // was not handed over shows up.
    int abilRW = -1;
};

class RigheFinte : public Figlia, public FinestraDettaglioPreventivo {
public:
    explicit RigheFinte(int esito) : m_esito(esito) {}
    // For the rows window the load outcome is settled here: 1 is a good load, -1 a failed one.
    void Carica() override { caricata = m_esito; }
    ContestoDettaglio& Contesto() override { return contesto; }
    void ImpostaNoRaeeAutom(bool valore) override { noRaee = valore; }
    ContestoDettaglio contesto;
    // Starts true, so that finding it false later proves the hand-over wrote it.
    bool noRaee = true;

private:
    int m_esito;
};

class SpeseFinte : public Figlia, public FinestraSpese {
public:
    explicit SpeseFinte(int esito) : m_esito(esito) {}
    void Carica() override {}
    QWidget* Finestra() override { return this; }
    // The expenses window gets its load outcome here and not in Carica(), which does nothing. Its
    // oiLoadOk() therefore stays at -1 until the table has been set up.
    void TabellaStd(const QString&, const QString&, int, bool, bool) override { caricata = m_esito; }
    void ColonnaCorrente(int) override {}
    GestElenco* ElencoSpese() override { return nullptr; }

private:
    int m_esito;
};

class ApriRigheSpeseProva : public ProvaDittaDemo {
protected:
    void SetUp() override {
        ProvaDittaDemo::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function alone, so without
        // this check the lines below would run on a fixture that is not ready.
        if (IsSkipped() || HasFailure())
            return;
        ImpostaParametriPreventivi();
        // The key 2024/1 is given as text here, as numbers in testata.testata and again in
        // ChiaveMostrata(). The three must agree, because the lock and row counts below look for
        // that quote alone.
        testata.testi[CampoTestata::Anno] = QStringLiteral("2024");
        testata.testi[CampoTestata::NumRif] = QStringLiteral("1");
        testata.testi[CampoTestata::Iva] = QStringLiteral("22");
        testata.testi[CampoTestata::Moneta] = QStringLiteral("EUR");
        testata.testi[CampoTestata::DescPers1] = QStringLiteral("NE");
        testata.testata.anno = 2024;
        testata.testata.numero = 1;
        testata.osKeySec = QStringLiteral("chiave");
        // esitoCarica is read when the window is built, not when the factory is registered, so a
        // case can choose the outcome just before it calls the hand-over. The factory also keeps
        // the pointer through which the test inspects the window.
        shell::finestre().ImpostaFabbrica(QStringLiteral("frmPrvDett"), [this]() -> QWidget* {
            ++create;
            righe = new RigheFinte(esitoCarica);
            return righe;
        });
        shell::finestre().ImpostaFabbrica(QStringLiteral("frmSpeseDoc"), [this]() -> QWidget* {
            ++create;
            spese = new SpeseFinte(esitoCarica);
            return spese;
        });
    }
    // A test that stops halfway can leave a lock or a window behind. Both are cleared here, before
    // the base class takes down its own part.
    void TearDown() override {
        shell::SbloccaDocumento(nullptr, true);
        for (QWidget* w : shell::finestre().Finestre())
            shell::finestre().Scarica(w);
        ProvaDittaDemo::TearDown();
    }
    // Gives -1 when the query fails or yields no row, so a broken statement cannot pass for a
    // count of zero.
    int Conta(const QString& sql) const {
        QSqlQuery q(dbProva->db());
        return q.exec(sql) && q.next() ? q.value(0).toInt() : -1;
    }
    // Counts the locks on the quote whoever holds them, so another user's lock counts as 1 too.
    int Blocchi() const { return Conta("SELECT COUNT(*) FROM LockGest WHERE Anno = 2024 AND NumReg = 1"); }
    void BloccoDiAltri() {
        Inserisci(
            "LockGest",
            {{"Tipo", "P"}, {"Anno", 2024}, {"NumReg", 1}, {"Utente", "bianchi"}, {"Stato", "U"}, {"Gestione", "P"}});
    }

    TestataFinta testata;
    // Built from testata, so it must stay declared after it: members are constructed in
    // declaration order and destroyed in reverse.
    ApriRigheSpese apertura{testata};
    DialoghiDiProva dialoghi;
    int esitoCarica = 1;
    int create = 0;
    // A QPointer turns null by itself when its window is deleted, so the tests can check it
    // without touching a dead object.
    QPointer<RigheFinte> righe;
    QPointer<SpeseFinte> spese;
};

// The quote locked and copied: the rows window gets the header's values and mode, the header waits disabled.
TEST_P(ApriRigheSpeseProva, IlDettaglioApreLeRigheSottoIlBlocco) {
    // The discount has to be stored and gsScoZona set before the call. The path checked is "NE" in
    // the DescPers1 box, its Zona row with 3.5, then ImpostaScontoZona, which leaves "NE" and 3.5
    // in the header.
    dbProva->Esegui("UPDATE Zona SET Sconto = 3.5 WHERE Zona = 'NE'");
    shell::globali().gsScoZona = QStringLiteral("S");
    apertura.GestDettaglio(false, ModoDettaglio::Duplicazione);
    ASSERT_TRUE(righe);
    EXPECT_EQ(apertura.FinestraRighe(), righe.data());
    EXPECT_EQ(righe->caricata, 1);
    EXPECT_EQ(righe->contesto.osAnno, QStringLiteral("2024"));
    EXPECT_EQ(righe->contesto.osNumRif, QStringLiteral("1"));
    EXPECT_EQ(righe->contesto.oiGestDupl, ModoDettaglio::Duplicazione);
    EXPECT_EQ(righe->osKeySec, QStringLiteral("chiave"));
    EXPECT_EQ(righe->abilRW, 1);
    EXPECT_FALSE(righe->noRaee);
    EXPECT_EQ(testata.zona, QStringLiteral("NE"));
    EXPECT_DOUBLE_EQ(testata.sconto, 3.5);
    // No "Salva" comes first because the header had no changes. The child is registered before the
    // header is disabled.
    EXPECT_EQ(testata.eventi, (QStringList{"figlio 1", "disabilitata"}));
    EXPECT_EQ(Blocchi(), 1);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM QuotixDettApp WHERE Anno = 2024 AND NumRif = 1"),
              Conta("SELECT COUNT(*) FROM QuotixDett WHERE Anno = 2024 AND NumRif = 1"));
}

// A processed quote, or a page that only reads, opens its rows read-only.
TEST_P(ApriRigheSpeseProva, LeRigheInSolaLetturaPerIlPreventivoEvasoOLaPaginaInLettura) {
    // Either reason is enough alone: state "E" on a writable page gives 0, and so does a page that
    // cannot be written without that state.
    const struct {
        const char* stato;
        bool scrivibile;
        int abilRW;
    } casi[] = {{"", true, 1}, {"E", true, 0}, {"", false, 0}};
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.stato) + (c.scrivibile ? " scrivibile" : " in lettura"));
        testata.testi[CampoTestata::Stato] = QString::fromLatin1(c.stato);
        testata.scrivibile = c.scrivibile;
        testata.figlio = -1;
        apertura.GestDettaglio(false, ModoDettaglio::Normale);
        ASSERT_TRUE(righe);
        EXPECT_EQ(righe->abilRW, c.abilRW);
        // Closes with unchanged rows and a good outcome, which releases the lock before the next
        // case asks for it again.
        apertura.DopoGestDettaglio(false, true);
    }
}

// Each way a "Dettaglio" stops before a window shows: the header gets its commands back, and no lock is left.
TEST_P(ApriRigheSpeseProva, UnDettaglioCheNonApreNonLasciaBlocchi) {
    // The first three cases expect neither "riga -1" nor "comandi"; the three that stop at the
    // lock or later expect both. A new quote stops even though its save succeeds. In the failed
    // load "figlio 1" is taken back by "figlio -1", and "disabilitata" is absent because the
    // header was not yet disabled.
    const struct {
        const char* caso;
        bool inVar, salvaRiesce, bloccoDiAltri, fabbrica;
        int figlio, stato, esitoCarica;
        QStringList eventi;
        const char* messaggio;
    } casi[] = {
        {"salvataggio rifiutato", true, false, false, true, -1, StatoScheda::Memorizzato, 1, {"Salva"}, ""},
        {"nuovo preventivo", true, true, false, true, -1, StatoScheda::Inserimento, 1, {"Salva"}, ""},
        {"spese aperte", false, true, false, true, 2, StatoScheda::Memorizzato, 1, {}, ""},
        {"bloccato da altri",
         false,
         true,
         true,
         true,
         -1,
         StatoScheda::Memorizzato,
         1,
         {"riga -1", "comandi"},
         "bianchi"},
        {"caricamento fallito",
         false,
         true,
         false,
         true,
         -1,
         StatoScheda::Memorizzato,
         -1,
         {"figlio 1", "figlio -1", "riga -1", "comandi"},
         ""},
        {"finestra mancante",
         false,
         true,
         false,
         false,
         -1,
         StatoScheda::Memorizzato,
         1,
         {"riga -1", "comandi"},
         "Finestra dei dettagli non disponibile"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        // Removes the lock that an earlier case gave to the other user, which the hand-over leaves
        // in place.
        dbProva->Esegui("DELETE FROM LockGest");
        dialoghi->Azzera();
        testata.eventi.clear();
        testata.inVar = c.inVar;
        testata.salvaRiesce = c.salvaRiesce;
        testata.figlio = c.figlio;
        testata.stato = c.stato;
        esitoCarica = c.esitoCarica;
        create = 0;
        if (c.bloccoDiAltri)
            BloccoDiAltri();
        // A plain QWidget lacks the rows window's interface, so the hand-over cannot use it. The
        // replaced factory stays registered for the rest of the test, so this case has to remain
        // last in the table.
        if (!c.fabbrica)
            shell::finestre().ImpostaFabbrica(QStringLiteral("frmPrvDett"), [] { return new QWidget; });
        apertura.GestDettaglio(false, ModoDettaglio::Normale);
        EXPECT_EQ(testata.eventi, c.eventi);
        EXPECT_EQ(apertura.FinestraRighe(), nullptr);
        EXPECT_TRUE(testata.abilitato);
        // The one lock left in the contended case is the other user's, which a refused opening
        // must not remove.
        EXPECT_EQ(Blocchi(), c.bloccoDiAltri ? 1 : 0);
        EXPECT_TRUE(dialoghi->testi().join('|').contains(QString::fromLatin1(c.messaggio)))
            << dialoghi->testi().join('|').toStdString();
    }
}

// After the rows window: a close that went through stores the footer when the rows changed (or a recovered lock
// made it due), releases the lock and shows the grid; a close that did not keeps the lock.
TEST_P(ApriRigheSpeseProva, DopoLeRigheIlPiedeSoloSeCambiate) {
    // The footer is stored if agg or piedeDovuto is set, provided the close went through. A
    // refused footer drops just the "Salva": the grid still returns and the lock still goes. With
    // ok false, dopo is empty and the lock count stays 1, even though agg and piedeDovuto are both
    // set.
    const struct {
        const char* caso;
        bool agg, ok, piedeDovuto, piedeRiesce;
        QStringList dopo;
        int blocchi;
    } casi[] = {
        {"righe cambiate", true, true, false, true, {"Aggiorna", "piede", "Salva", "griglia", "dichiarazione"}, 0},
        {"righe invariate", false, true, false, true, {"griglia", "dichiarazione"}, 0},
        {"piede dovuto", false, true, true, true, {"Aggiorna", "piede", "Salva", "griglia", "dichiarazione"}, 0},
        {"piede rifiutato", true, true, false, false, {"Aggiorna", "piede", "griglia", "dichiarazione"}, 0},
        {"chiusura non riuscita", true, false, true, true, {}, 1},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        testata.figlio = -1;
        apertura.GestDettaglio(false, ModoDettaglio::Normale);
        ASSERT_TRUE(righe);
        ASSERT_EQ(Blocchi(), 1);
        // Drops what the opening recorded, "figlio 1" and "disabilitata", so the comparison covers
        // the close alone.
        testata.eventi.clear();
        testata.piedeDovuto = c.piedeDovuto;
        testata.piedeRiesce = c.piedeRiesce;
        apertura.DopoGestDettaglio(c.agg, c.ok);
        // Every close shares this frame, with the case's own steps in the middle. For unchanged
        // rows the whole list is abilitata, davanti, riga -1, griglia, dichiarazione, comandi,
        // figlio -1.
        const QStringList attesi =
            QStringList{"abilitata", "davanti", "riga -1"} + c.dopo + QStringList{"comandi", "figlio -1"};
        EXPECT_EQ(testata.eventi, attesi);
        EXPECT_EQ(apertura.FinestraRighe(), nullptr);
        // Expected in the failed close as well, where the flag was set and no footer was stored:
        // the request does not outlive the call.
        EXPECT_FALSE(testata.piedeDovuto);
        EXPECT_EQ(Blocchi(), c.blocchi);
        // The failed close keeps its lock on purpose, so it is released here by hand, and the
        // window is unloaded so that no case inherits one.
        shell::SbloccaDocumento(nullptr, true);
        shell::finestre().Scarica(righe);
    }
}

// "Spese" on a saved quote: locked for its expenses, the window gets the quote's values and calls this hand-over
// back; afterwards the footer follows the expenses unless the quote is processed, and the lock goes.
TEST_P(ApriRigheSpeseProva, LeSpeseSottoIlBloccoEIlPiedeDopo) {
    // A percRitAcc of 4 is what should reach the expenses window as "S" in osSoggRitAcc.
    testata.testata.percRitAcc = 4;
    for (const char* stato : {"", "E"}) {
        SCOPED_TRACE(stato);
        testata.testi[CampoTestata::Stato] = QString::fromLatin1(stato);
        testata.eventi.clear();
        apertura.GestSpese();
        ASSERT_TRUE(spese);
        EXPECT_EQ(spese->ofrmTest, &apertura);
        EXPECT_EQ(spese->osAnnoRif, QStringLiteral("2024"));
        EXPECT_EQ(spese->osNumRif, QStringLiteral("1"));
        EXPECT_EQ(spese->osIvaTest, QStringLiteral("22"));
        EXPECT_EQ(spese->osMoneta, QStringLiteral("EUR"));
        EXPECT_EQ(spese->osSpesa, QStringLiteral("TRA"));
        // Of the two masks the header offers, the expenses window gets the one that always shows
        // decimals, not "#,##0.^^".
        EXPECT_EQ(spese->osNumDecMon, QStringLiteral("#,##0.00"));
        EXPECT_EQ(spese->osSoggRitAcc, QStringLiteral("S"));
        EXPECT_EQ(spese->abilRW, *stato ? 0 : 1);
        EXPECT_EQ(testata.figlio, 2);
        EXPECT_FALSE(testata.abilitato);
        // The lock is expected in both passes, so a processed quote is locked for its expenses
        // even though the window opens read-only.
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM LockGest WHERE Anno = 2024 AND NumReg = 1 AND Stato = 'S'"), 1);

        testata.eventi.clear();
        // Called through the pointer the window was given, which is the way back a real expenses
        // window has.
        spese->ofrmTest->DopoGestSpese();
        // Unlike the return from the rows, no "Aggiorna", "griglia" or "dichiarazione" is expected
        // here. State "E" also drops "piede" and "Salva", leaving abilitata, vista, riga -1,
        // comandi, figlio -1.
        const QStringList piede = *stato ? QStringList() : QStringList{"piede", "Salva"};
        const QStringList attesi =
            QStringList({"abilitata", "vista", "riga -1"}) + piede + QStringList({"comandi", "figlio -1"});
        EXPECT_EQ(testata.eventi, attesi);
        EXPECT_EQ(Blocchi(), 0);
        shell::finestre().Scarica(spese);
    }
}

// A "Spese" that opens no window: unsaved changes (told, nothing saved), another user's lock, a window that failed
// to load. The header takes input and commands again, and no lock of this user is left.
TEST_P(ApriRigheSpeseProva, LeSpeseCheNonApronoRestituisconoLaTestata) {
    // Where "Dettaglio" saves pending changes itself, "Spese" refuses them, so no "Salva" appears.
    // In the failed load the header is disabled before the outcome is known, unlike with the rows,
    // so "abilitata" must follow "disabilitata".
    const struct {
        const char* caso;
        bool inVar, bloccoDiAltri;
        int esitoCarica;
        QStringList eventi;
        const char* messaggio;
    } casi[] = {
        {"modifiche da salvare",
         true,
         false,
         1,
         {"comandi"},
         "Salvare la testata prima di passare alla gestione Spese"},
        {"bloccato da altri", false, true, 1, {"comandi"}, "bianchi"},
        {"caricamento fallito",
         false,
         false,
         -1,
         {"figlio 2", "disabilitata", "abilitata", "figlio -1", "comandi"},
         ""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        dbProva->Esegui("DELETE FROM LockGest");
        dialoghi->Azzera();
        testata.eventi.clear();
        testata.inVar = c.inVar;
        esitoCarica = c.esitoCarica;
        if (c.bloccoDiAltri)
            BloccoDiAltri();
        apertura.GestSpese();
        EXPECT_EQ(testata.eventi, c.eventi);
        EXPECT_TRUE(testata.abilitato);
        // The loop does not reset figlio between cases, so the hand-over itself has to bring it
        // back to -1 after the failed load.
        EXPECT_EQ(testata.figlio, -1);
        EXPECT_EQ(Blocchi(), c.bloccoDiAltri ? 1 : 0);
        EXPECT_TRUE(dialoghi->testi().join('|').contains(QString::fromLatin1(c.messaggio), Qt::CaseInsensitive))
            << dialoghi->testi().join('|').toStdString();
    }
}

// TEST_P bodies run only once the suite is instantiated with parameters, so the tests above depend
// on this line.
QUOTIX_SU_ENTRAMBI_I_MOTORI(ApriRigheSpeseProva);

} // namespace
