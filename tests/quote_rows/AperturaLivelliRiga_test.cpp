// The hand-over of a quote row to the level windows, without the rows window: which level window opens and with
// which values, the rows locked before the load and given back after a failed one, what the closing level
// window writes into the row and saves, and the command it interrupted taken up again.
#include "AperturaLivelliRiga.h"

#include <QPointer>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

#include "Dialoghi.h"
#include "DialoghiScriptati.h"
#include "ErroreEsecuzione.h"
#include "Globali.h"
#include "RegistroFinestre.h"
#include "StatoProgramma.h"
#include "ValoriTestata.h"

namespace {

using quote_rows::AperturaLivelliRiga;
using quote_rows::ArticoloPerLivelli;
using quote_rows::RigaPerLivelli;
using quote_rows::RitornoLivelli;
using quote_rows::SeguitoLivelli;

// A level window that records its opening and, when told, fails its load.
class LivelliDiProva : public QWidget, public FinestraLivelli {
public:
    // The step list is taken by reference and belongs to the rows double, so what the window does
    // and what the rows are asked to do land in one list and their relative order can be checked.
    // The list must outlive the window.
    LivelliDiProva(bool abilRwPrima, bool guasta, QStringList& passi)
        : m_abilRwPrima(abilRwPrima), m_guasta(guasta), m_passi(passi) {}
    // The hand-over works on these members through the reference, so a test can read what an
    // opening put there, or preset what a closing window hands back, through the public field.
    MembriLivelli& Membri() override { return membri; }
    // The pointer is kept without ownership, only so that a test can check that the window was
    // given the rows double itself.
    void ofrmMain(FinestraRigheLivelli* righe) override {
        this->righe = righe;
        m_passi << QStringLiteral("ofrmMain");
    }
    // Decides the order the hand-over follows: true asks for AbilRw before Carica, false for
    // Carica first. The fixture passes true for frmGestLivelli, which gives "AbilRw 1|Carica"
    // there and "Carica|AbilRw 1" for frmPrvDeLiv.
    bool AbilRwPrimaDelCaricamento() const override { return m_abilRwPrima; }
    // The step is written before the throw, so a failing load still appears in the list and the
    // clean-up steps can be placed after it.
    void Carica() override {
        m_passi << QStringLiteral("Carica");
        if (m_guasta)
            throw ErroreEsecuzione(3021, QStringLiteral("Nessun record corrente"));
    }
    void AbilRw(int valore) override { m_passi << QStringLiteral("AbilRw %1").arg(valore); }
    void Mostra() override { m_passi << QStringLiteral("Mostra"); }

    MembriLivelli membri;
    FinestraRigheLivelli* righe = nullptr;

private:
    bool m_abilRwPrima, m_guasta;
    QStringList& m_passi;
};

// The rows window as the hand-over sees it: a row of a level article (quote 2024/7, RigLiv 90), each step asked of
// it written down in order.
class RigheDiProva : public quote_rows::FinestraLivelliRiga,
                     public quote_rows::VistaLivelliRiga,
                     public quote_rows::FinestraAperturaLivelli,
                     public FinestraRigheLivelli {
public:
    // FinestraLivelliRiga, VistaLivelliRiga
    bool ArticoloInErrore() const override { return false; }
    // This answer and RigaDaSalvare come from fields because they are the two conditions the tests
    // vary to have an opening refused; the neighbouring answers stay fixed.
    bool ArticoloConLivelli() const override { return conLivelli; }
    bool ArticoloMemorizzato() const override { return false; }
    bool RigaDaSalvare() const override { return daSalvare; }
    bool ConPannelloLivelli() const override { return false; }
    quote_rows::ChiaveLivelliRiga ChiaveLivelli() const override { return {2024, 7, 90}; }
    quote_rows::DatiLivelloUnico DatiLivello() const override { return {}; }
    void MostraLivelli(const quote_rows::LivelloRiga&) override {}
    bool MostraGruppiLivelli() override { return true; }
    void MostraSecondoLivello(bool) override {}
    void RicordaLivelliMostrati() override {}
    void DimenticaLivelliMostrati() override {}
    // Messages are passed on rather than listed as a step, so passi can stay empty when an opening
    // is refused with a message.
    void MostraMessaggi(const util::MessaggiServizio& messaggi) override { util::MostraMessaggi(messaggi); }
    void MostraPannelloLivelli() override {}
    void NascondiPicLiv() override {}
    void MostraSegnoLivelli(bool visibile) override { passi << QStringLiteral("segno %1").arg(visibile); }
    // Both flags are written as digits side by side: "campi 01" means abilita false and fuoco
    // true.
    void DisCampiLiv(bool abilita, bool fuoco) override {
        passi << QStringLiteral("campi %1%2").arg(abilita).arg(fuoco);
    }
    bool CampiLivelliAbilitati() const override { return true; }
    void FuocoSuQuantita() override {}
    // FinestraAperturaLivelli
    const ContestoDettaglio& Contesto() const override { return c; }
    // The same object plays the rows for the level window, so the window's calls come back to this
    // double, which passes them to the hand-over.
    FinestraRigheLivelli& RigheLivelli() override { return *this; }
    ArticoloPerLivelli ArticoloLivelli() const override { return articolo; }
    RigaPerLivelli RigaLivelli() const override { return riga; }
    QString StatoRiga() const override { return statoRiga; }
    // The value is stored as well as listed, because ArticoloLivelli() returns the same field: a
    // kind of work set just before an opening has to be the one the opening then reads.
    void ImpostaLivelliCrea(int valore) override {
        articolo.livelliCrea = valore;
        passi << QStringLiteral("crea %1").arg(valore);
    }
    int DopoLivelli() const override { return dopo; }
    // Stored for the same reason: DopoLivelli() gives it back, and that number decides which
    // interrupted command is taken up.
    void ImpostaDopoLivelli(int valore) override {
        dopo = valore;
        passi << QStringLiteral("dopo %1").arg(valore);
    }
    void BloccaRighe() override { passi << QStringLiteral("blocca"); }
    void SbloccaRighe() override { passi << QStringLiteral("sblocca"); }
    void SalvataggioDaLivelli(bool inCorso) override { passi << QStringLiteral("da livelli %1").arg(inCorso); }
    void RigheScritteFuoriController() override { passi << QStringLiteral("righe scritte"); }
    // A copy is kept so that the values can be examined after AggQtaPrzLivelli has returned.
    void ScriviRitornoLivelli(const RitornoLivelli& r) override {
        ritorno = r;
        passi << QStringLiteral("scrivi");
    }
    // The step is listed before the failure is raised, so a failed save is still seen to have been
    // tried. The fixed answer "esito" lets a test follow the result of the save back to the level
    // window's call.
    QVariant SalvaRigaDaLivelli() override {
        passi << QStringLiteral("salva");
        if (salvataggioGuasto)
            throw std::runtime_error("salvataggio guasto");
        return QStringLiteral("esito");
    }
    void AbilitaPulsanteCreaLivelli() override { passi << QStringLiteral("crea livelli"); }
    bool InInserimento() const override { return inserimento; }
    void TornaAllaRigaSalvata() override { passi << QStringLiteral("torna"); }
    // A fixed word makes the next-row command recognisable in the list, and the prefix tells which
    // way it went: "righe Inserisci" through ComandoRighe, "comando Inserisci" through Comando.
    QString ParolaRigaSeguente() override { return QStringLiteral("Inserisci"); }
    // The returned flag matters for the next-row command: after true the hand-over goes on to
    // RiprendiPassi, after false it does not.
    bool ComandoRighe(const QString& parola) override {
        passi << QStringLiteral("righe ") + parola;
        return conController;
    }
    void Comando(const QString& chiave) override { passi << QStringLiteral("comando ") + chiave; }
    void RiprendiPassi() override { passi << QStringLiteral("riprendi"); }
    void FermaPassi() override { passi << QStringLiteral("ferma"); }
    void ProseguiDopoLivelli() override { passi << QStringLiteral("prosegui"); }
    // FinestraRigheLivelli, answered by the hand-over as the rows window does
    const ValoriRigheLivelli& ValoriLivelli() const override { return apertura.ValoriLivelli(); }
    // Closes the circle: the level window calls its rows, the rows pass the call to the hand-over,
    // and the hand-over calls this object again for the writing and the saving.
    QVariant AggQtaPrzLivelli(double qta, double importo, FinestraLivelli& f) override {
        return apertura.AggQtaPrzLivelli(qta, importo, f);
    }
    void DopoGestLivelli() override { apertura.DopoGestLivelli(); }

    ContestoDettaglio c;
    ArticoloPerLivelli articolo;
    RigaPerLivelli riga;
    QString statoRiga;
    RitornoLivelli ritorno;
    // The defaults describe a row that may open its levels: it has them and has nothing left to
    // save. A test changes only the flag it is about.
    bool conLivelli = true, daSalvare = false, inserimento = false, conController = true;
    bool salvataggioGuasto = false;
    int dopo = 0;
    QStringList passi;
    // The declaration order counts here. Members are built from top to bottom, and apertura is
    // given livelli, so livelli has to stand before it; both receive this object while it is still
    // being built, with the data fields above already in place. LivelliRiga takes the object
    // twice, once for each of the two interfaces it works through.
    quote_rows::LivelliRiga livelli{*this, *this};
    AperturaLivelliRiga apertura{*this, livelli};
};

// Each test gets its own rows double and hand-over, with both window names registered to the
// recording window. Several tests loop over cases on the same fixture, so they clear the step
// list, and where needed the window or the messages, between one case and the next.
class AperturaLivelli : public ::testing::Test {
protected:
    void SetUp() override {
        // The scripted dialogs go in before a test can raise a message. The call returns the
        // dialogs that were installed, which are kept so that TearDown can put them back.
        m_dialoghiPrima = ImpostaDialoghi(std::make_unique<DialoghiScriptati>());
        // The name is captured as a plain pointer, which is valid for as long as the registry
        // keeps the lambda because it points to a string literal. The captured fixture is a
        // different matter, so each test registers its own factories.
        for (const char* nome : {"frmPrvDeLiv", "frmGestLivelli"})
            shell::finestre().ImpostaFabbrica(QString::fromLatin1(nome), [this, nome] {
                // guasta is read when the window is made, not when the factory is registered, so a
                // test can still set it after SetUp and before the opening. Keeping the window in
                // aperta gives the test a way to reach what the hand-over opened.
                aperta = new LivelliDiProva(QLatin1String(nome) == "frmGestLivelli", guasta, righe.passi);
                aperta->setObjectName(QString::fromLatin1(nome));
                return aperta.data();
            });
        righe.c.osAnno = QStringLiteral("2024");
        righe.c.osNumRif = QStringLiteral("7");
        righe.c.oiNumDecMon = 2;
        // Mode 1 is what the level window receives as "AbilRw 1" when no state of the quote or of
        // the row lowers it to 0.
        righe.articolo.abilRW = 1;
        righe.articolo.livGruppo1 = QStringLiteral("PRTAG");
        righe.riga.rigLiv = QStringLiteral("90");
        righe.riga.articolo = QStringLiteral("PROVA-LIV");
    }
    void TearDown() override {
        // The window goes first, while the list it refers to still exists. When no window was
        // opened, or a test has already deleted it, the QPointer gives null and the delete does
        // nothing.
        delete aperta.data();
        ImpostaDialoghi(std::move(m_dialoghiPrima));
        AzzeraStatoProgramma();
    }
    // The cast holds only between SetUp and TearDown, while the scripted dialogs are the installed
    // ones.
    QStringList Messaggi() { return static_cast<DialoghiScriptati&>(dialoghi()).testi(); }

    RigheDiProva righe;
    // A QPointer turns null by itself when the widget is destroyed, whoever destroys it, so
    // testing it tells whether a window exists at that moment.
    QPointer<LivelliDiProva> aperta;
    bool guasta = false;

private:
    std::unique_ptr<::Dialoghi> m_dialoghiPrima;
};

// The matrix only for a creating call of a quote that edits its levels in the matrix; the read-write mode is the
// rows window's, except for a processed quote or a row with a state; the rows are locked before the load, in the
// order each window loads.
TEST_F(AperturaLivelli, LaFinestraGiustaSiApreConLaSuaModalitaEIValoriDellaRiga) {
    // The first four fields are the situation, the last three what must come of it. aperta is the
    // number the hand-over gives for the open window: 1 for frmPrvDeLiv, 2 for frmGestLivelli.
    struct Caso {
        bool matriceGestita;
        int livelliCrea;
        const char* statoPreventivo;
        const char* statoRiga;
        const char* finestra;
        int aperta;
        const char* passi;
    };
    // With the matrix in use, livelliCrea 0 and -1 still open frmPrvDeLiv and only 1 opens
    // frmGestLivelli. The quote state " e " gives AbilRw 0, so spaces and case do not count. In
    // the last case the row's own state E does the same. In all of them "blocca" comes before
    // "Carica".
    const Caso casi[] = {
        {false, 1, "", "", "frmPrvDeLiv", 1, "ofrmMain|blocca|Carica|AbilRw 1|Mostra"},
        {true, 0, "", "", "frmPrvDeLiv", 1, "ofrmMain|blocca|Carica|AbilRw 1|Mostra"},
        {true, -1, "", "", "frmPrvDeLiv", 1, "ofrmMain|blocca|Carica|AbilRw 1|Mostra"},
        {true, 1, "", "", "frmGestLivelli", 2, "ofrmMain|blocca|AbilRw 1|Carica|Mostra"},
        {true, 1, " e ", "", "frmGestLivelli", 2, "ofrmMain|blocca|AbilRw 0|Carica|Mostra"},
        {false, 0, "", "E", "frmPrvDeLiv", 1, "ofrmMain|blocca|Carica|AbilRw 0|Mostra"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.finestra + std::to_string(k.livelliCrea));
        righe.c.obLivGestTab = k.matriceGestita;
        righe.c.osStato = QString::fromLatin1(k.statoPreventivo);
        righe.articolo.livelliCrea = k.livelliCrea;
        righe.statoRiga = QString::fromLatin1(k.statoRiga);
        righe.passi.clear();
        // The choice of the window is a static function, so it is checked apart from the opening:
        // a wrong name here points to the rule, a wrong objectName below to the opening.
        EXPECT_EQ(AperturaLivelliRiga::NomeFinestra(righe.c, k.livelliCrea), QString::fromLatin1(k.finestra));
        // These two are ASSERT because the lines below dereference the window.
        ASSERT_TRUE(righe.apertura.Apri(true));
        ASSERT_TRUE(aperta);
        EXPECT_EQ(aperta->objectName(), QString::fromLatin1(k.finestra));
        EXPECT_EQ(righe.apertura.FinestraAperta(), aperta.data());
        EXPECT_EQ(righe.apertura.Aperta(), k.aperta);
        // The cast is needed to compare like with like: the double has several bases, and its
        // address as FinestraRigheLivelli can differ from its address as a whole.
        EXPECT_EQ(aperta->righe, static_cast<FinestraRigheLivelli*>(&righe));
        EXPECT_EQ(righe.passi.join(QLatin1Char('|')), QString::fromLatin1(k.passi));
        EXPECT_EQ(aperta->membri.osRigLiv, QStringLiteral("90"));
        EXPECT_EQ(righe.ValoriLivelli().osNumRif, QStringLiteral("7"));
        EXPECT_EQ(righe.ValoriLivelli().oiLivelliCrea, k.livelliCrea);
        // Without this the window would stay open into the next case, and the checks on aperta
        // could not tell a new window from the old one.
        delete aperta.data();
    }
    // Messages were allowed in each opening, so an empty list shows that a successful one has
    // nothing to say.
    EXPECT_TRUE(Messaggi().isEmpty()) << Messaggi().join(" | ").toStdString();
}

// A row that cannot have its level window says why only when asked to, and nothing opens.
TEST_F(AperturaLivelli, UnaRigaSenzaLivelliOUnaRigaDaSalvareNonApreNulla) {
    // messaggi is the argument given to Apri, and messaggio the text expected from it. A null
    // messaggio means that no message at all may appear.
    struct Caso {
        bool conLivelli, daSalvare, messaggi;
        const char* messaggio;
    };
    const Caso casi[] = {
        {false, false, true, "Articolo senza gestione livelli"},
        {true, true, true, "Salvare i dati prima di andare nella gestione livelli"},
        {false, false, false, nullptr},
        {true, true, false, nullptr},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(std::to_string(k.conLivelli) + std::to_string(k.daSalvare) + std::to_string(k.messaggi));
        // The dialogs collect texts across the loop, so they are emptied to leave each case with
        // its own message only.
        static_cast<DialoghiScriptati&>(dialoghi()).Azzera();
        righe.conLivelli = k.conLivelli;
        righe.daSalvare = k.daSalvare;
        righe.passi.clear();
        EXPECT_FALSE(righe.apertura.Apri(k.messaggi));
        EXPECT_FALSE(aperta);
        EXPECT_EQ(righe.apertura.Aperta(), 0);
        // No step at all means that the refusal comes before the rows are locked, so there is
        // nothing to give back.
        EXPECT_TRUE(righe.passi.isEmpty()) << righe.passi.join(" | ").toStdString();
        EXPECT_EQ(Messaggi(), k.messaggio ? QStringList{QString::fromUtf8(k.messaggio)} : QStringList());
    }
}

// The factory is replaced by one that makes a plain QWidget, which is not a FinestraLivelli. The
// hand-over has to notice this before it connects the window or locks the rows: the opening
// returns false, one message is shown and the step list stays empty.
TEST_F(AperturaLivelli, SenzaFinestraDeiLivelliUnMessaggioChiaroELeRigheRestanoLibere) {
    shell::finestre().ImpostaFabbrica(QStringLiteral("frmPrvDeLiv"), [] { return new QWidget; });
    EXPECT_FALSE(righe.apertura.Apri(true));
    EXPECT_EQ(Messaggi(), QStringList{QStringLiteral("Gestione dei livelli non disponibile")});
    EXPECT_EQ(righe.apertura.Aperta(), 0);
    EXPECT_TRUE(righe.passi.isEmpty()) << righe.passi.join(" | ").toStdString();
}

// A load that fails reaches the caller with the rows given back, as after a closing level window.
TEST_F(AperturaLivelli, UnCaricamentoFallitoRestituisceLeRighe) {
    guasta = true;
    righe.dopo = 0;
    // The exception type is checked because the caller must receive the load's own error, not
    // another one raised during the clean-up.
    EXPECT_THROW(righe.apertura.Apri(true), ErroreEsecuzione);
    EXPECT_EQ(righe.apertura.Aperta(), 0);
    EXPECT_EQ(righe.apertura.FinestraAperta(), nullptr);
    // Only the start and the end of the list are checked here. "sblocca" straight after "Carica"
    // shows that the lock is released as soon as the load fails; what lies between it and
    // "prosegui" is left to the test of DopoGestLivelli.
    EXPECT_EQ(righe.passi.mid(0, 4).join(QLatin1Char('|')), QStringLiteral("ofrmMain|blocca|Carica|sblocca"));
    EXPECT_EQ(righe.passi.last(), QStringLiteral("prosegui"));
}

// The opening from a deferred step: a row saved with no level rows (-2) takes up nothing afterwards; the creation
// when levels are entered at insertion; a failure is shown, not raised.
TEST_F(AperturaLivelli, DaUnPassoDifferitoIlTipoDiLavoroSegueChiLoHaChiesto) {
    // crea is the kind of work passed to the opening, dopo the number that later selects the
    // command to take up.
    struct Caso {
        int livelliCrea;
        bool insGest;
        int crea, dopo;
    };
    // With insGest, -2 and 0 both become a creation (1), while -1 becomes 0; without it, -2 and 0
    // become 0 and an explicit 1 stays 1. dopo depends on the request alone: 0 for -2, otherwise
    // 4, the number that DopoGestLivelli continues with Comando.
    for (const Caso& k : {Caso{-2, true, 1, 0}, Caso{-2, false, 0, 0}, Caso{-1, true, 0, 4}, Caso{0, true, 1, 4},
                          Caso{0, false, 0, 4}, Caso{1, false, 1, 4}}) {
        SCOPED_TRACE(std::to_string(k.livelliCrea) + std::to_string(k.insGest));
        const auto d = AperturaLivelliRiga::PerPassoDifferito(k.livelliCrea, k.insGest);
        EXPECT_EQ(d.livelliCrea, k.crea);
        EXPECT_EQ(d.dopoLivelli, k.dopo);
    }
    // The same rule is now followed through the real opening, with a failing load: -2 with
    // obLivelliInsGest gives crea 1 and dopo 0. Both values are set before the window is opened,
    // so the clean-up after the failure already finds 0.
    guasta = true;
    righe.c.obLivelliInsGest = true;
    righe.articolo.livelliCrea = -2;
    EXPECT_NO_THROW(righe.apertura.ApriDifferita());
    EXPECT_EQ(righe.passi.mid(0, 2).join(QLatin1Char('|')), QStringLiteral("dopo 0|crea 1"));
    // The failure has to become exactly one message, because a deferred step has no caller here
    // that would catch it.
    EXPECT_EQ(Messaggi().size(), 1);
    EXPECT_EQ(righe.apertura.Aperta(), 0);
}

// Needs no fixture, since the rule is a static function of three texts.
TEST(AperturaLivelliDopoArticolo, SoloConTaglieGestiteEUnGruppoDiLivelli) {
    struct Caso {
        const char *gesTaglie, *gruppo1, *gruppo2;
        bool apre;
    };
    // The size flag is read without regard to spaces and case, so " s " counts as S. With N
    // nothing opens even when both groups are given, and a group made of a single space does not
    // count as a group.
    for (const Caso& k : {Caso{"S", "PRTAG", "", true}, Caso{" s ", "", "PRCOL", true}, Caso{"S", "", " ", false},
                          Caso{"N", "PRTAG", "PRCOL", false}, Caso{"", "PRTAG", "", false}}) {
        SCOPED_TRACE(std::string(k.gesTaglie) + k.gruppo1 + k.gruppo2);
        EXPECT_EQ(AperturaLivelliRiga::ApreDopoArticolo(QString::fromLatin1(k.gesTaglie),
                                                        QString::fromLatin1(k.gruppo1), QString::fromLatin1(k.gruppo2)),
                  k.apre);
    }
}

// The members a level window gets: the row's values as shown, a row without a conversion factor as 1, the working
// table of levels, the workstation's price locks and the matrix's orientation.
TEST_F(AperturaLivelli, IMembriVengonoDallaRigaEDalleRegoleDelPreventivo) {
    // The row is built here and passed in directly, so the fixture's own row plays no part. The
    // values differ from one another so that two swapped members would show.
    RigaPerLivelli r;
    r.annoMag = 2024;
    r.rigLiv = QStringLiteral("90");
    r.articolo = QStringLiteral("PROVA-LIV");
    r.descrizione = QStringLiteral("Maglia");
    r.um = QStringLiteral("PZ");
    r.descUm = QStringLiteral("Pezzi");
    r.scontoCli = QStringLiteral("5");
    r.scontoTab = QStringLiteral("2");
    r.scontoArt = QStringLiteral("10");
    r.scontoQta = QStringLiteral("3");
    r.scontoTot = QStringLiteral("10+5+3+2");
    r.promozione = QStringLiteral("S");
    r.percIva = 22;
    r.percRidProvv = 1.5;
    r.percRidProvvQta = -2;
    righe.c.osLiv1VertOriz = QStringLiteral("V");
    righe.articolo.keySec = QStringLiteral("K");
    righe.articolo.param = QStringLiteral("RO");
    // Only this one of the two price locks is raised, so the checks below also show that the other
    // does not follow it.
    quote_header::valoriTestata().gbDisabTermPrz = true;
    // A factor of 0 reaches the window as 1, while 12 passes unchanged.
    for (const auto& [fatCon, atteso] : {std::pair{0.0, 1.0}, std::pair{12.0, 12.0}}) {
        for (const auto& [tabella, attesa] : {std::pair{"", "QuotixLivApp"}, std::pair{"AltraLivApp", "AltraLivApp"}}) {
            r.fatCon = fatCon;
            shell::globali().gsTabLivApp = QString::fromLatin1(tabella);
            const MembriLivelli m = AperturaLivelliRiga::Membri(r, righe.c, righe.articolo);
            EXPECT_EQ(m.odFatCon, atteso);
            EXPECT_EQ(m.osFileDocLiv, QString::fromLatin1(attesa));
            EXPECT_EQ(QStringList({m.osKeySec, m.osParam.toString(), m.osRigLiv, m.osArticolo, m.osDescArt, m.osUm,
                                   m.osDescUm, m.osLiv1VertOriz}),
                      QStringList({"K", "RO", "90", "PROVA-LIV", "Maglia", "PZ", "Pezzi", "V"}));
            EXPECT_EQ(QStringList({m.osDetScontoClie, m.osDetScontoTab, m.osDetScontoArt, m.osDetScontoQta,
                                   m.osDetScontoTot, m.osPromozione}),
                      QStringList({"5", "2", "10", "3", "10+5+3+2", "S"}));
            EXPECT_EQ(m.oiAnnoMag, 2024);
            EXPECT_EQ(m.odPercIva, 22);
            EXPECT_EQ(m.odPercRidProvv, 1.5);
            EXPECT_EQ(m.odPercRidProvvQta, -2);
            EXPECT_EQ(m.oiTipoGest, 0);
            EXPECT_TRUE(m.obDisabTermPrz);
            EXPECT_FALSE(m.obDisabTermVisPrz);
        }
    }
}

// The closing level window's totals go into the row in its formats with the discounts it kept, and the row is
// saved with the flag up; the flag comes down also when the save fails.
TEST_F(AperturaLivelli, IlRitornoScriveLaRigaELaSalvaConLaBandieraAlzata) {
    // Both numbers of decimals matter for the texts below: 1234.5 becomes "1.234,5", without a
    // padding zero, and 98765.432 is rounded to two decimals as "98.765,43".
    shell::globali().giNumDecQta = 2;
    righe.c.oiNumDecMon = 2;
    // The window is made directly, without an opening, because the return needs only its members.
    // It writes to the same step list, which would show an unexpected call to it.
    LivelliDiProva livelli(false, false, righe.passi);
    livelli.membri.osDetScontoArt = QStringLiteral("10");
    livelli.membri.osDetScontoClie = QStringLiteral("5");
    livelli.membri.osDetScontoQta = QStringLiteral("3");
    livelli.membri.osDetScontoTab = QStringLiteral("2");
    livelli.membri.osDetScontoTot = QStringLiteral("10+5+3+2");
    livelli.membri.odPercRidProvv = 0.5;
    livelli.membri.odPercRidProvvQta = 0.25;
    EXPECT_EQ(righe.AggQtaPrzLivelli(1234.5, 98765.432, livelli).toString(), QStringLiteral("esito"));
    // The flag must already be up when the row is written and saved, and come down only after the
    // save, so that the whole return runs under it.
    EXPECT_EQ(righe.passi.join(QLatin1Char('|')),
              QStringLiteral("da livelli 1|righe scritte|scrivi|salva|da livelli 0"));
    const RitornoLivelli& r = righe.ritorno;
    EXPECT_EQ(QStringList({r.quantita, r.totale}), QStringList({"1.234,5", "98.765,43"}));
    EXPECT_EQ(QStringList({r.scontoArt, r.scontoCli, r.scontoQta, r.scontoTab, r.scontoTot}),
              QStringList({"10", "5", "3", "2", "10+5+3+2"}));
    EXPECT_EQ(r.percRidProvv, 0.5);
    EXPECT_EQ(r.percRidProvvQta, 0.25);

    righe.passi.clear();
    righe.salvataggioGuasto = true;
    // The save's own exception passes through to the caller, and lowering the flag is still the
    // last step. If it stayed up, later saves would look as if they came from the level window.
    EXPECT_THROW(righe.AggQtaPrzLivelli(1, 1, livelli), std::runtime_error);
    EXPECT_EQ(righe.passi.last(), QStringLiteral("da livelli 0"));
}

// After the level window: the rows usable again, no level work pending, the level display and locks as the row
// now stands, back to the row saved; then the interrupted command, and last the steps that waited.
TEST_F(AperturaLivelli, DopoLaFinestraDeiLivelliRiprendeIlComandoInterrotto) {
    // dopo is the stored number, seguito its meaning and ripresa the steps expected between the
    // common beginning and the final "prosegui". conController is what ComandoRighe answers.
    struct Caso {
        int dopo;
        bool conController;
        SeguitoLivelli seguito;
        const char* ripresa;
    };
    // The answer of ComandoRighe counts for number 1 only: with false "riprendi" is missing there,
    // while number 3 continues with "riprendi" in spite of the same false. Number 4 goes through
    // Comando instead and then resets the number to 0, so the command is not taken up twice. An
    // unknown number such as 7 takes up nothing, yet the waiting steps still go on.
    const Caso casi[] = {
        {0, true, SeguitoLivelli::Nessuno, "ferma"},
        {1, true, SeguitoLivelli::NuovaRiga, "righe Inserisci|riprendi"},
        {1, false, SeguitoLivelli::NuovaRiga, "righe Inserisci"},
        {4, true, SeguitoLivelli::NuovaRigaComando, "comando Inserisci|dopo 0"},
        {2, true, SeguitoLivelli::CreaLivelli, "righe LivelliCrea|riprendi"},
        {3, false, SeguitoLivelli::Livelli, "righe Livelli|riprendi"},
        {7, true, SeguitoLivelli::Ignoto, ""},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.dopo);
        EXPECT_EQ(AperturaLivelliRiga::SeguitoDopoLivelli(k.dopo), k.seguito);
        righe.dopo = k.dopo;
        righe.conController = k.conController;
        righe.passi.clear();
        righe.apertura.DopoGestLivelli();
        // This beginning is the same for each number. The rows are unlocked first, because the
        // steps after it work on the row; "crea 0" clears the kind of work so that the next
        // opening does not inherit it.
        QString attesi = QStringLiteral("sblocca|crea 0|crea livelli|campi 01|segno 1|torna|");
        // The separator is added only together with a step, otherwise a case without one would
        // expect two in a row.
        if (*k.ripresa)
            attesi += QString::fromLatin1(k.ripresa) + QLatin1Char('|');
        EXPECT_EQ(righe.passi.join(QLatin1Char('|')), attesi + QStringLiteral("prosegui"));
    }
}

// "Crea livelli" is enabled only where the row allows it, and never disabled.
TEST_F(AperturaLivelli, CreaLivelliSiAbilitaSoloDoveLaRigaLoConsente) {
    struct Caso {
        bool matrice;
        const char* statoRiga;
        bool inserimento;
        const char* statoPreventivo;
        bool abilita;
    };
    // With the matrix the button is enabled even though row and quote both have state E. Without
    // it, a row in state E blocks it even during insertion, while a quote in state E blocks it for
    // a row already there but not for one being inserted.
    for (const Caso& k :
         {Caso{true, "E", false, "E", true}, Caso{false, "", true, "E", true}, Caso{false, "", false, "", true},
          Caso{false, "", false, "E", false}, Caso{false, "E", true, "", false}}) {
        SCOPED_TRACE(std::string(k.statoRiga) + k.statoPreventivo + std::to_string(k.inserimento));
        righe.c.obLivGestTab = k.matrice;
        righe.c.osStato = QString::fromLatin1(k.statoPreventivo);
        righe.statoRiga = QString::fromLatin1(k.statoRiga);
        righe.inserimento = k.inserimento;
        righe.passi.clear();
        righe.apertura.AbilitaCreaLivelli();
        // A refusal is seen as an empty list: the hand-over asks nothing of the rows, so a button
        // enabled earlier stays as it was.
        EXPECT_EQ(righe.passi, k.abilita ? QStringList{QStringLiteral("crea livelli")} : QStringList());
    }
}

} // namespace
