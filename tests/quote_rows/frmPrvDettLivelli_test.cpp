// The rows window's side of the level rows: the level window opened by name over a row of a level article,
// with the row's members, the rows window locked while it is open and given back afterwards (also when the
// level window cannot be loaded), the totals taken back into the row, and the rows whose single level row is
// typed and written in the row itself.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QTest>

#include "ConsegnaLivelli.h"
#include "ErroreEsecuzione.h"
#include "FinestraLivelli.h"
#include "FinestraRigheDiProva.h"
#include "Schermate.h"
#include "UtilGenerali.h"
#include "ValoriTestata.h"
#include "frmGestLivelli.h"
#include "frmPrvDett.h"

using quote_rows::frmPrvDett;

namespace {

// A level window as the rows window sees it: it records the calls of its opening and, when told, fails its
// load; Chiudi hands back as a closing level window does.
class LivelliDiProva : public QWidget, public FinestraLivelli {
public:
    // The object name tells the tests which of the two level windows was opened: the fixture's
    // maker passes on the name it was registered under.
    LivelliDiProva(const QString& nome, bool abilRwPrima, bool guasta) : m_abilRwPrima(abilRwPrima), m_guasta(guasta) {
        setObjectName(nome);
        resize(300, 200);
    }

    MembriLivelli& Membri() override { return membri; }
    // The rows window is kept here for Carica and Chiudi. Chiudi dereferences it without a check,
    // so a test may close this window only after the opening has called ofrmMain.
    void ofrmMain(FinestraRigheLivelli* righe) override {
        m_righe = righe;
        chiamate << QStringLiteral("ofrmMain");
    }
    // The answer is fixed at construction, and the fixture gives true only for frmGestLivelli. The
    // order of AbilRw and Carica in `chiamate` is then checked against it.
    bool AbilRwPrimaDelCaricamento() const override { return m_abilRwPrima; }
    void Carica() override {
        // FinestraRigheLivelli is an interface, not a widget, so a cross cast is needed to reach
        // isEnabled(). When the cast gives null the state is recorded as false.
        auto* finestraRighe = dynamic_cast<QWidget*>(m_righe);
        righeAbilitateAlCaricamento = finestraRighe && finestraRighe->isEnabled();
        chiamate << QStringLiteral("Carica");
        // The throw comes after the call and the lock state are recorded, so a failed load still
        // leaves its trace in `chiamate`.
        if (m_guasta)
            throw ErroreEsecuzione(3021, QStringLiteral("Nessun record corrente"));
    }
    void AbilRw(int valore) override {
        abilRw = valore;
        chiamate << QStringLiteral("AbilRw %1").arg(valore);
    }
    void Mostra() override {
        show();
        chiamate << QStringLiteral("Mostra");
    }
    // The close of a level window: the totals go back when `restituisci`, then the rows window takes over.
    void Chiudi(bool restituisci, double qta = 0, double importo = 0) {
        // The window only hides itself and leaves the rest to the handover. The tests expect
        // `aperta` to be null once the events have run, so deleting the window here would take
        // that step away from the code under test.
        hide();
        levels::ConsegnaTotaliLivelli(*m_righe, *this, restituisci, qta, importo);
    }

    MembriLivelli membri;
    QStringList chiamate;
    // -1 is neither of the modes the tests expect (0 and 1), so a comparison fails when AbilRw was
    // not called at all.
    int abilRw = -1;
    // Starts true so that an expected false can only come from Carica having run with the rows
    // window already disabled.
    bool righeAbilitateAlCaricamento = true;

private:
    FinestraRigheLivelli* m_righe = nullptr;
    bool m_abilRwPrima;
    bool m_guasta;
};

// Quote 1 of the demo company with a fourth row (position 4, RigLiv 90) of the level article PROVA-LIV: sizes
// 38, 40, 42 of group PRTAG by colours BIA, NER of group PRCOL; PROVA-LIV1 has the sizes only.
class LivelliRiga : public ProvaFinestraRighe {
protected:
    frmPrvDett* f = nullptr;
    // Becomes null by itself when the window is deleted. The tests use that as the proof of
    // unloading, and TearDown relies on it to avoid deleting twice.
    QPointer<LivelliDiProva> aperta;
    // Counts the calls of the makers registered in SetUp, so that a test can prove that no level
    // window was even built.
    int create = 0;
    // Read when the maker runs, not when it is registered: a test can set it at any time before
    // the command that opens the window.
    bool guastaCarica = false;

    // The order matters here. Settings, level groups, articles and window makers are in place
    // before Apri(1). The context values and the fourth row come after it, so the row is reached
    // only when a test moves to position 4, as RigaLivelli does.
    void SetUp() override {
        ProvaFinestraRighe::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function. Without
        // this check the code below would go on with a fixture that is not ready.
        if (IsSkipped() || HasFailure())
            return;
        // The setting is written both as a menu parameter and in the program's globals. Tests that
        // change the global put it back to S themselves.
        primo.menu.ImpostaParametro(QStringLiteral("Mag.GesTaglie"), QStringLiteral("S"));
        shell::globali().gsGesTaglie = QStringLiteral("S");
        const std::pair<const char*, std::vector<std::pair<const char*, const char*>>> gruppi[] = {
            {"PRTAG", {{"38", "Taglia 38"}, {"40", "Taglia 40"}, {"42", "Taglia 42"}}},
            {"PRCOL", {{"BIA", "Bianco"}, {"NER", "Nero"}}}};
        for (const auto& [gruppo, livelli] : gruppi) {
            Inserisci(
                QStringLiteral("LivGruppi"),
                {{"LivGruppo", gruppo}, {"Descrizione", QString::fromLatin1(gruppo) == "PRTAG" ? "Taglie" : "Colori"}});
            // Restarts for each group, and the pre-increment makes the first level 1: 38, 40, 42
            // get 1, 2, 3 and BIA, NER get 1, 2. The matrix test relies on this sequence when it
            // picks cells by number.
            int ordine = 0;
            for (const auto& [livello, descrizione] : livelli) {
                Inserisci(QStringLiteral("Livelli"), {{"Livello", livello}, {"Descrizione", descrizione}});
                Inserisci(QStringLiteral("LivComp"),
                          {{"LivGruppo", gruppo}, {"Livello", livello}, {"Ordine", ++ordine}});
            }
        }
        // The two articles differ only in code and second group. The empty LivGruppo2 of
        // PROVA-LIV1 gives the case of an article with a single level group.
        for (const auto& [articolo, gruppo2] : {std::pair{"PROVA-LIV", "PRCOL"}, std::pair{"PROVA-LIV1", ""}})
            Inserisci(QStringLiteral("Articoli"), {{"Articolo", articolo},  {"Descrizione", "Maglia di prova"},
                                                   {"ArtUM", "PZ"},         {"ArtUMAcq", "PZ"},
                                                   {"FatConAcq", 1.0},      {"ArtUMVen", "PZ"},
                                                   {"FatConVen", 1.0},      {"LivGruppo1", "PRTAG"},
                                                   {"LivGruppo2", gruppo2}, {"IvaVendite", "22"},
                                                   {"IvaAcquisti", "22"},   {"FlagLivLis", 0},
                                                   {"Sconto", ""},          {"Provvigione", 0.0},
                                                   {"PezziPerConf", 1.0},   {"ArtGruppo", ""},
                                                   {"ArtSottoGru", ""},     {"ArtRAEE", ""},
                                                   {"Cauzione", "N"},       {"GruppoMerVen", "40"},
                                                   {"MastroMerVen", "01"},  {"ContoMerVen", "0001"}});
        // Both level windows are made by the same lambda, so `aperta` holds the latest one
        // whichever name was asked for. `nome` is captured by value because the loop variable is
        // gone when the maker runs; the literal it points to is not.
        for (const char* nome : {"frmPrvDeLiv", "frmGestLivelli"})
            shell::finestre().ImpostaFabbrica(QString::fromLatin1(nome), [this, nome] {
                ++create;
                aperta = new LivelliDiProva(QString::fromLatin1(nome), QLatin1String(nome) == "frmGestLivelli",
                                            guastaCarica);
                return aperta.data();
            });
        // the level matrix for creating level rows, the first level across (settings read as the header opens)
        primo.menu.ImpostaParPersonale(QStringLiteral("Livelli"), QStringLiteral("GestTab"), QStringLiteral("S"));
        primo.menu.ImpostaParPersonale(QStringLiteral("Livelli"), QStringLiteral("Liv1VertOriz"), QStringLiteral("O"));
        f = Apri(1);
        ASSERT_NE(f, nullptr);
        auto& c = f->Contesto();
        // A position other than 0 lets the level panel appear in the row. The display test sets it
        // to 0 and expects the panel to stay hidden.
        c.oiPosPicLiv = 4;
        c.oiNumDecMon = 2;
        c.oiNumDecMonGes = 2;
        c.osMoneta = QStringLiteral("Euro");
        c.obScontoPagInDet = false;
        shell::globali().giNumDecQta = 2;
        // the four discounts joined, a promotion price
        Esegui(QStringLiteral("INSERT INTO QuotixDettApp (Anno, NumRif, RigDet, RigLiv, Articolo, TipoRiga, "
                              "Descrizione, Omaggio, Qta, ValUnitario, ValTotale, StatoRiga, Iva, UM, FatCon, "
                              "ScontoCli, ScontoTab, ScontoArt, ScontoQuant, ScontoTot, Promozione) VALUES "
                              "(2024, 1, 4, 90, 'PROVA-LIV', 'A', 'Maglia di prova', 'N', 5, 10, 50, '', '22', "
                              "'PZ', 1, '5', '2', '10', '3', '10+5+3+2', 'S')"));
    }
    void TearDown() override {
        // A test that stops at a failed assertion can leave its level window open. It is deleted
        // before the base TearDown so that it does not outlive the rows window it points to.
        if (aperta)
            delete aperta.data();
        ProvaFinestraRighe::TearDown();
    }

    void Esegui(const QString& sql) {
        QSqlQuery q(Db());
        // A fatal assertion in a helper leaves only the helper. The test is marked as failed but
        // goes on with its next statement.
        ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
    }
    int Conta(const QString& sql) {
        QSqlQuery q(Db());
        // -1 stands for a query that failed or gave no row, which keeps it apart from a real 0.
        // Only the first column of the first row is read.
        return q.exec(sql) && q.next() ? q.value(0).toInt() : -1;
    }
    // A level row of the fourth row in the working table.
    void LivelloRiga(const char* livello1, const char* livello2, double qta = 5) {
        // The amount follows from the fixed unit price of 10: the default quantity 5 gives 50. The
        // codes are pasted into the SQL text, so they must not contain quotes. The second one is
        // read as UTF-8 because it may be the sign ~ç~.
        Esegui(QStringLiteral("INSERT INTO QuotixLivApp (Anno, NumRif, RigLiv, Livello1, Livello2, UM, FatCon, Qta, "
                              "ValUnitario, ValTotale, ScontoTot) VALUES (2024, 1, 90, '%1', '%2', 'PZ', 1, %3, 10, "
                              "%4, '')")
                   .arg(QLatin1String(livello1), QString::fromUtf8(livello2))
                   .arg(qta)
                   .arg(qta * 10));
    }
    // "Livello1/Livello2 Qta" of the fourth row's level rows.
    QStringList Livelli(int rigLiv = 90) {
        // The ordering makes the list comparable with a literal one whatever order the rows were
        // written in. Quantities pass through a double, so 2 is printed as "2" whatever decimals
        // the column keeps. A failed query looks the same as no rows.
        QSqlQuery q(Db());
        q.exec(QStringLiteral("SELECT Livello1, Livello2, Qta FROM QuotixLivApp WHERE Anno = 2024 AND NumRif = 1 AND "
                              "RigLiv = %1 ORDER BY Livello1, Livello2")
                   .arg(rigLiv));
        QStringList r;
        while (q.next())
            r << q.value(0).toString() + QLatin1Char('/') + q.value(1).toString() + QLatin1Char(' ') +
                     QString::number(q.value(2).toDouble());
        return r;
    }
    // The fourth row shown, with the level groups the article loading gives it and its level display.
    void RigaLivelli(const char* gruppo2 = "PRCOL") {
        // Moving to position 4 reads the row again from the working table, so changes made there
        // by SQL must come before this call. The wait lets the deferred work of the move finish
        // before the groups are set.
        Ctrl().Riposiziona(false, 4);
        PilotaFinestra::Attendi();
        ASSERT_EQ(f->txt(Campo::Articolo)->text(), QStringLiteral("PROVA-LIV"));
        // The groups must be in place before DisabSeLivelli, which decides from them whether the
        // row has levels and which boxes to show. With a first group the panel can appear; with
        // both cleared it stays hidden.
        f->Ricordato().livGruppo1 = QStringLiteral("PRTAG");
        f->Ricordato().livGruppo2 = QString::fromLatin1(gruppo2);
        f->DisabSeLivelli(false, true);
    }
    bool InErrore(int indice) { return UtilGenerali::ColoreSfondo(f->txt(indice)) == shell::globali().glColoreErrore; }
    // The real level matrix (sizes across, colours down) opened on the fourth row; null (test failed) when it
    // does not open.
    levels::frmGestLivelli* ApriMatrice() {
        // Registering under the same name replaces the maker set in SetUp. The real matrix is
        // therefore not held by `aperta`: TearDown does not delete it, and the test that opens it
        // has to close it.
        shell::finestre().ImpostaFabbrica(QStringLiteral("frmGestLivelli"), [] { return new levels::frmGestLivelli; });
        RigaLivelli();
        EXPECT_EQ(Comando("LivelliCrea"), QVariant(QString()));
        // The index is negative when no window of that name is open. The check is not fatal
        // because this function returns a value, so the caller has to test the pointer it
        // receives.
        const int posizione = shell::finestre().IndiceForm(QStringLiteral("frmGestLivelli"));
        EXPECT_GE(posizione, 0);
        return posizione < 0 ? nullptr : qobject_cast<levels::frmGestLivelli*>(shell::finestre().Finestra(posizione));
    }
    // Types `testo` over a box of the matrix and leaves it with Tab.
    static void Batti(QWidget* w, const QString& testo) {
        auto* box = qobject_cast<QLineEdit*>(w);
        ASSERT_NE(box, nullptr);
        // The box needs the focus first, because leaving it with Tab is what makes the typed value
        // count. Selecting the whole text makes the typing replace the old content instead of
        // adding to it.
        box->setFocus();
        QApplication::processEvents();
        box->selectAll();
        QTest::keyClicks(box, testo);
        QTest::keyClick(box, Qt::Key_Tab);
        QApplication::processEvents();
    }
    QStringList Messaggi() { return pilota->Dialoghi().testi(); }
};

// ---- opening a level window ------------------------------------------------------------------------------------

TEST_P(LivelliRiga, UnArticoloSenzaLivelliOUnaRigaDaSalvareNonApronoNulla) {
    // Three reasons to refuse the opening, each tried twice: GestLivelli(true) explains itself
    // with a message, GestLivelli(false) refuses in silence. In both cases no window is built and
    // the rows are not locked.
    struct Caso {
        const char* nome;
        const char* gesTaglie;
        const char* gruppo1;
        bool modificata;
        const char* messaggio;
    } const casi[] = {
        {"livelli non gestiti", "N", "PRTAG", false, "Articolo senza gestione livelli"},
        {"articolo senza gruppi", "S", "", false, "Articolo senza gestione livelli"},
        {"modifiche non salvate", "S", "PRTAG", true, "Salvare i dati prima di andare nella gestione livelli"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        RigaLivelli();
        // The setting and the groups are changed after the row is shown, so the row is loaded in
        // the same way in the three cases and only the decision of GestLivelli differs.
        shell::globali().gsGesTaglie = QString::fromLatin1(k.gesTaglie);
        f->Ricordato().livGruppo1 = QString::fromLatin1(k.gruppo1);
        f->Ricordato().livGruppo2.clear();
        // Typing in the quantity box is enough to leave the row with unsaved changes. Annulla at
        // the end of the case drops them again.
        if (k.modificata)
            f->txt(Campo::Quantita)->setText(QStringLiteral("7"));
        pilota->Dialoghi().Azzera();
        EXPECT_FALSE(f->GestLivelli(true));
        EXPECT_EQ(Messaggi(), QStringList{QString::fromUtf8(k.messaggio)});
        pilota->Dialoghi().Azzera();
        EXPECT_FALSE(f->GestLivelli(false));
        EXPECT_TRUE(Messaggi().isEmpty());
        EXPECT_EQ(create, 0);
        EXPECT_TRUE(f->isEnabled());
        EXPECT_EQ(f->oiInDeLiv(), 0);
        if (k.modificata)
            Ctrl().EseguiComandoRighe(QStringLiteral("Annulla"));
        // The globals outlive the loop step, so the setting is put back for the cases that follow.
        shell::globali().gsGesTaglie = QStringLiteral("S");
    }
}

TEST_P(LivelliRiga, LaFinestraDeiLivelliSiApreConIMembriDellaRigaEBloccaLeRighe) {
    // Must come before RigaLivelli, so that the row is read with a factor of 0 and the 1 expected
    // below can only come from the opening itself.
    Esegui(QStringLiteral("UPDATE QuotixDettApp SET FatCon = 0 WHERE RigLiv = 90"));
    RigaLivelli();
    f->odPercIva = 22;
    f->osKeySec = QStringLiteral("Preventivi");
    // Taken before the opening, to compare the description handed to the level window with what
    // the row was showing.
    const QString descUm = f->lab(Dato::DescUm)->text();

    EXPECT_EQ(Comando("Livelli"), QVariant(QString()));
    ASSERT_TRUE(aperta);
    EXPECT_EQ(aperta->objectName(), QStringLiteral("frmPrvDeLiv"));
    EXPECT_EQ(aperta->chiamate,
              (QStringList{"ofrmMain", "Carica", "AbilRw 1", "Mostra"})); // the list gets its mode after the load
    // The lock must already be in place when the load starts, not only once the window is shown.
    // The value was recorded inside Carica, since checking it here could not tell the two apart.
    EXPECT_FALSE(aperta->righeAbilitateAlCaricamento);
    const MembriLivelli& m = aperta->membri;
    EXPECT_EQ(m.osKeySec, QStringLiteral("Preventivi"));
    EXPECT_EQ(m.oiAnnoMag, f->miAnnoMag());
    // The level rows hang on RigLiv, 90 here, and not on the row's position, which is 4.
    EXPECT_EQ(m.osRigLiv, QStringLiteral("90"));
    EXPECT_EQ(m.osArticolo, QStringLiteral("PROVA-LIV"));
    EXPECT_EQ(m.osDescArt, QStringLiteral("Maglia di prova"));
    EXPECT_EQ(m.osUm, QStringLiteral("PZ"));
    EXPECT_EQ(m.osDescUm, descUm);
    EXPECT_EQ(m.odPercIva, 22);
    EXPECT_EQ(m.odFatCon, 1); // a row without a conversion factor counts 1
    // The four parts come from different columns than their order in the total suggests: 10+5+3+2
    // is ScontoArt, ScontoCli, ScontoQuant, ScontoTab. Different figures in each make a swap of
    // two members visible.
    EXPECT_EQ(m.osDetScontoClie, QStringLiteral("5"));
    EXPECT_EQ(m.osDetScontoTab, QStringLiteral("2"));
    EXPECT_EQ(m.osDetScontoArt, QStringLiteral("10"));
    EXPECT_EQ(m.osDetScontoQta, QStringLiteral("3"));
    EXPECT_EQ(m.osDetScontoTot, QStringLiteral("10+5+3+2"));
    EXPECT_EQ(m.osPromozione, QStringLiteral("S"));
    EXPECT_EQ(m.odPercRidProvv, f->mdPercRidProvv());
    EXPECT_EQ(m.osFileDocLiv, QStringLiteral("QuotixLivApp"));
    EXPECT_EQ(m.oiTipoGest, 0);
    // what the level window reads of the rows window
    const ValoriRigheLivelli& v = f->ValoriLivelli();
    EXPECT_EQ(v.osAnno, QStringLiteral("2024"));
    EXPECT_EQ(v.osNumRif, QStringLiteral("1"));
    EXPECT_EQ(v.osLivGruppo1, QStringLiteral("PRTAG"));
    EXPECT_EQ(v.osLivGruppo2, QStringLiteral("PRCOL"));
    EXPECT_EQ(v.osMoneta, QStringLiteral("Euro"));
    // the rows stay locked while it is open, and the program's close finds it
    EXPECT_EQ(f->oiInDeLiv(), 1);
    EXPECT_FALSE(f->isEnabled());
    EXPECT_FALSE(f->PicDett(quote_rows::PannelloTipo::Articolo)->isEnabled());
    EXPECT_GE(shell::finestre().IndiceForm(QStringLiteral("frmPrvDeLiv")), 0);

    // closed without changes: no save, the rows window back as it was
    aperta->Chiudi(false);
    PilotaFinestra::Attendi();
    EXPECT_FALSE(aperta); // unloaded
    EXPECT_TRUE(f->isEnabled());
    EXPECT_TRUE(f->PicDett(quote_rows::PannelloTipo::Articolo)->isEnabled());
    EXPECT_EQ(f->oiInDeLiv(), 0);
    EXPECT_EQ(f->Livelli().oiLivelliCrea, 0);
    EXPECT_TRUE(f->Pulsante(QStringLiteral("Livelli"))->isEnabled());
    // The stored quantity is still the 5 of SetUp, which shows that closing with `restituisci`
    // false brought no totals into the row.
    EXPECT_EQ(Conta("SELECT Qta FROM QuotixDettApp WHERE Anno = 2024 AND NumRif = 1 AND RigLiv = 90"), 5);
    EXPECT_TRUE(Messaggi().isEmpty()) << Messaggi().join(" | ").toStdString();
}

// The matrix opens only when both conditions hold: the command is LivelliCrea and obLivGestTab is
// on. Livelli with the matrix on still opens the list. Three things make the level window
// read-only (AbilRw 0), one at a time: quote state "e", row state "P", and a rows window that is
// itself read-only.
TEST_P(LivelliRiga, LaMatriceSoloPerCreareQuandoPrevistaELaSolaLetturaPerRigheEPreventiviEvasi) {
    struct Caso {
        const char* comando;
        bool matrice;
        const char *statoPreventivo, *statoRiga;
        int abilRwRighe;
        const char* finestra;
        int livelliCrea;
        int abilRw;
    } const casi[] = {
        {"Livelli", false, "", "", 1, "frmPrvDeLiv", 0, 1},
        {"Livelli", true, "", "", 1, "frmPrvDeLiv", 0, 1},
        {"LivelliCrea", false, "", "", 1, "frmPrvDeLiv", 1, 1},
        {"LivelliCrea", true, "", "", 1, "frmGestLivelli", 1, 1},
        {"Livelli", false, "e", "", 1, "frmPrvDeLiv", 0, 0},
        {"Livelli", false, "", "P", 1, "frmPrvDeLiv", 0, 0},
        {"Livelli", false, "", "", 0, "frmPrvDeLiv", 0, 0},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(std::string(k.comando) + " " + k.finestra + " " + k.statoPreventivo + k.statoRiga);
        // Written before RigaLivelli, which is what brings the new state into the row's boxes.
        Esegui(QStringLiteral("UPDATE QuotixDettApp SET StatoRiga = '%1' WHERE RigLiv = 90")
                   .arg(QLatin1String(k.statoRiga)));
        f->Contesto().obLivGestTab = k.matrice;
        f->Contesto().osStato = QString::fromLatin1(k.statoPreventivo);
        f->oiAbilRW(k.abilRwRighe);
        RigaLivelli();
        Comando(k.comando);
        ASSERT_TRUE(aperta);
        EXPECT_EQ(aperta->objectName(), QString::fromLatin1(k.finestra));
        // The value tells which window holds the lock: 1 for the list, 2 for the matrix, and 0
        // again once it is closed.
        EXPECT_EQ(f->oiInDeLiv(), QLatin1String(k.finestra) == "frmGestLivelli" ? 2 : 1);
        EXPECT_EQ(f->ValoriLivelli().oiLivelliCrea, k.livelliCrea);
        EXPECT_EQ(aperta->abilRw, k.abilRw);
        // the matrix needs its mode during its set-up
        EXPECT_EQ(aperta->chiamate.indexOf(QStringLiteral("AbilRw %1").arg(k.abilRw)) <
                      aperta->chiamate.indexOf(QStringLiteral("Carica")),
                  QLatin1String(k.finestra) == "frmGestLivelli");
        aperta->Chiudi(false);
        PilotaFinestra::Attendi();
        EXPECT_TRUE(f->isEnabled());
        // Brings back write access, which the last case takes away from the rows window.
        f->oiAbilRW(1);
    }
}

// A load that throws must undo what the opening had already done: the lock on the window and its
// panel, oiInDeLiv, oiLivelliCrea and the window itself. Otherwise the user would be left with
// disabled rows and nothing to close.
TEST_P(LivelliRiga, UnaFinestraDeiLivelliCheNonSiCaricaLasciaLeRigheUtilizzabili) {
    RigaLivelli();
    guastaCarica = true;
    const QVariant esito = Comando("Livelli");
    EXPECT_EQ(esito, QVariant(QStringLiteral("Errore")));
    // One message only: the error must be reported once on its way up, and with the text of the
    // exception.
    ASSERT_EQ(Messaggi().size(), 1);
    EXPECT_TRUE(Messaggi().first().contains(QStringLiteral("Nessun record corrente")))
        << Messaggi().first().toStdString();
    // The failed window is unloaded through the event loop, so `aperta` is looked at only after
    // the events have run.
    PilotaFinestra::Attendi();
    EXPECT_FALSE(aperta); // the window that never opened is gone
    EXPECT_TRUE(f->isEnabled());
    EXPECT_TRUE(f->PicDett(quote_rows::PannelloTipo::Articolo)->isEnabled());
    EXPECT_EQ(f->oiInDeLiv(), 0);
    EXPECT_EQ(f->Livelli().oiLivelliCrea, 0);

    // the same from the opening that follows a saved row
    pilota->Dialoghi().Azzera();
    // `guastaCarica` is still true, so the opening started by the timer fails as well. There is no
    // command result on this path; the single message and the released lock are what can be
    // checked.
    f->Livelli().oiLivelliCrea = -2;
    f->AvviaTimer(quote_rows::StatoDifferito::ApriLivelli);
    Scatta(f);
    EXPECT_EQ(Messaggi().size(), 1);
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(f->oiInDeLiv(), 0);
}

TEST_P(LivelliRiga, SenzaLaFinestraDeiLivelliUnMessaggioChiaroELeRigheRestanoAttive) {
    // Only the registry is emptied: the level windows lose their makers while the company and the rest of the
    // fixture's program state stay.
    shell::finestre().Azzera();
    // Azzera also removed the maker of the rows window, which is registered again here. `f` stays
    // valid because the window was opened in SetUp.
    shell::finestre().ImpostaFabbrica(QStringLiteral("frmPrvDett"), [] { return new quote_rows::frmPrvDett; });
    RigaLivelli();
    // The command ends with an empty result and not with "Errore": a level window without a maker
    // is reported by a message, not treated as a failure.
    EXPECT_EQ(Comando("Livelli"), QVariant(QString()));
    EXPECT_EQ(Messaggi(), QStringList{QStringLiteral("Gestione dei livelli non disponibile")});
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(f->oiInDeLiv(), 0);
}

// ---- back from the level window ---------------------------------------------------------------------------------

TEST_P(LivelliRiga, ITotaliDeiLivelliEntranoNellaRigaCheVieneSalvata) {
    RigaLivelli();
    ASSERT_EQ(Comando("Livelli"), QVariant(QString()));
    ASSERT_TRUE(aperta);
    MembriLivelli& m = aperta->membri;
    // The discounts are changed in the level window's own members, since the handover reads them
    // from there. Article 10 and customer 5, with the other two empty, replace the 10+5+3+2 the
    // row had before.
    m.osDetScontoArt = QStringLiteral("10");
    m.osDetScontoClie = QStringLiteral("5");
    m.osDetScontoQta.clear();
    m.osDetScontoTab.clear();
    m.osDetScontoTot = QStringLiteral("10+5");
    m.odPercRidProvv = 0;
    m.odPercRidProvvQta = 0;
    aperta->Chiudi(true, 6, 255);
    PilotaFinestra::Attendi();

    EXPECT_EQ(f->txt(Campo::Quantita)->text(), QStringLiteral("6"));
    EXPECT_EQ(f->txt(Campo::TotaleRiga)->text(), QStringLiteral("255,00"));
    EXPECT_EQ(f->txt(Campo::ScontoTot)->text(), QStringLiteral("10+5"));
    // The discounts apply one after the other and are not added up: 0.90 x 0.95 = 0.855, so the
    // total discount is 14.5 and not 15.
    EXPECT_EQ(f->lab(Dato::ScontoTotPerc)->text(), QStringLiteral("14,5"));
    // 6 x 0.855 = 5.13 and 255 / 5.13 = 49.7076..., which is expected as 49.71 and shown with four
    // decimals. Going back from that price gives 49.71 x 5.13 = 255.01, so the row must keep the
    // amount handed over and not work it out again from the price.
    EXPECT_EQ(f->txt(Campo::PrezzoUnitario)->text(),
              QStringLiteral("49,7100")); // 255 / (6 x 0,855), to the price decimals
    // The flag must be down again once the totals are in, or later changes to the row would still
    // be treated as coming from the level window.
    EXPECT_FALSE(f->Livelli().mbDaLivelli);
    EXPECT_TRUE(f->isEnabled());
    QSqlQuery q(Db());
    // The test gives no Salva command: finding the totals in the working table proves that the
    // return from the level window saved the row by itself.
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT Qta, ValTotale, ScontoTot, ScontoArt, ScontoCli FROM QuotixDettApp "
                                      "WHERE Anno = 2024 AND NumRif = 1 AND RigLiv = 90")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toDouble(), 6);
    EXPECT_EQ(q.value(1).toDouble(), 255);
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("10+5"));
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("10"));
    EXPECT_EQ(q.value(4).toString(), QStringLiteral("5"));
    // the save from the level window writes no level row of its own and opens no level window again
    EXPECT_TRUE(Livelli().isEmpty());
    EXPECT_EQ(f->oiInDeLiv(), 0);
    EXPECT_TRUE(Messaggi().isEmpty()) << Messaggi().join(" | ").toStdString();
}

// An opening can interrupt another command, and miDopoLivelli remembers what has to follow. With 0
// the rows go back to consultation; with 4 the controller goes on to insert a new row.
TEST_P(LivelliRiga, DopoLaFinestraDeiLivelliRiprendeIlComandoInterrotto) {
    struct Caso {
        const char* nome;
        int dopo;
        int statoControllore;
    } const casi[] = {
        {"nulla in sospeso", 0, GestPaginaRighe::Consultazione},
        {"nuova riga dopo l'apertura automatica", 4, GestPaginaRighe::Inserimento},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        RigaLivelli();
        ASSERT_EQ(Comando("Livelli"), QVariant(QString()));
        ASSERT_TRUE(aperta);
        // Set while the level window is open, because the handover started by Chiudi is what reads
        // it.
        f->Livelli().miDopoLivelli = k.dopo;
        aperta->Chiudi(false);
        PilotaFinestra::Attendi();
        EXPECT_EQ(Ctrl().StatoRighe(), k.statoControllore);
        // It must be used up by the return, or the next close of a level window would start the
        // same command again.
        EXPECT_EQ(f->Livelli().miDopoLivelli, 0);
        EXPECT_TRUE(f->isEnabled());
        // The insertion is dropped so that no half-filled new row is left in the window.
        if (Ctrl().StatoRighe() == GestPaginaRighe::Inserimento)
            Ctrl().EseguiComandoRighe(QStringLiteral("Annulla"));
    }
}

TEST_P(LivelliRiga, LaMatriceVeraRiportaLeQuantitaNellaRiga) {
    levels::frmGestLivelli* matrice = ApriMatrice();
    ASSERT_NE(matrice, nullptr);
    EXPECT_EQ(f->oiInDeLiv(), 2);
    EXPECT_FALSE(f->isEnabled());
    ASSERT_EQ(matrice->Matrice().NumColonne(), 3); // sizes across
    ASSERT_EQ(matrice->Matrice().NumRighe(), 2);   // colours down
    // Cells are numbered from 1 along the rows of the matrix, with three sizes in each: 1 is
    // 38/BIA, and 5 is the second column of the second row, 40/NER. The two quantities, 2 and 4,
    // make the 6 expected in the row.
    for (const auto& [cella, qta] : {std::pair{1, "2"}, std::pair{5, "4"}})
        Batti(matrice->txtLiv(cella), QString::fromLatin1(qta));
    SalvaSchermata(*matrice, QStringLiteral("frmPrvDett_matrice_") + NomeMotore(GetParam()));
    auto* ok = matrice->findChild<QPushButton*>(QStringLiteral("comOk"));
    ASSERT_NE(ok, nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);
    PilotaFinestra::Attendi();

    EXPECT_EQ(f->oiInDeLiv(), 0);
    EXPECT_TRUE(f->isEnabled());
    // Only the cells that were filled become level rows; the four left empty write nothing.
    EXPECT_EQ(Livelli(), (QStringList{"38/BIA 2", "40/NER 4"}));
    EXPECT_EQ(Conta("SELECT Qta FROM QuotixDettApp WHERE Anno = 2024 AND NumRif = 1 AND RigLiv = 90"), 6);
    EXPECT_EQ(f->txt(Campo::Quantita)->text(), QStringLiteral("6"));
    EXPECT_TRUE(Messaggi().isEmpty()) << Messaggi().join(" | ").toStdString();
}

// A price and an amount typed in the matrix's detail boxes show every decimal once left: the price those of prices,
// the amount the currency's, as the rows window shows them.
TEST_P(LivelliRiga, LaMatriceMostraPrezzoEImportoConTuttiIDecimali) {
    levels::frmGestLivelli* matrice = ApriMatrice();
    ASSERT_NE(matrice, nullptr);
    Batti(matrice->txtLiv(1), QStringLiteral("2"));
    // Looks the box up and reads it again at each call, so it gives the text as it stands after
    // the box was left.
    const auto testo = [matrice](int indice) { return qobject_cast<QLineEdit*>(matrice->txt(indice))->text(); };
    Batti(matrice->txt(levels::CampoLivelli::PrezzoUnitario), QStringLiteral("12,5"));
    EXPECT_EQ(testo(levels::CampoLivelli::PrezzoUnitario), QStringLiteral("12,5000"));
    Batti(matrice->txt(levels::CampoLivelli::Importo), QStringLiteral("199,9"));
    EXPECT_EQ(testo(levels::CampoLivelli::Importo), QStringLiteral("199,90"));
    // A whole number is tried as well: it must gain the separator and both decimals, while 199,9
    // was short of just one.
    Batti(matrice->txt(levels::CampoLivelli::Importo), QStringLiteral("125"));
    EXPECT_EQ(testo(levels::CampoLivelli::Importo), QStringLiteral("125,00"));
    SalvaSchermata(*matrice, QStringLiteral("frmGestLivelli_decimali_") + NomeMotore(GetParam()));
    // `aperta` does not hold the real matrix, so it is closed here. The wait lets the rows window
    // take over before TearDown.
    matrice->close();
    PilotaFinestra::Attendi();
}

// ---- the level display of a row ---------------------------------------------------------------------------------

TEST_P(LivelliRiga, LaRigaConUnSoloLivelloLoMostraNellaRiga) {
    // The panel shows a level only when the row has at most one level row, the panel is in use
    // (position not 0) and the article is valid. The quantity and the price follow the panel: with
    // two level rows they are locked, because the levels decide them. The label depends only on
    // the article being valid, so it also stays on for the rows without a panel.
    struct Caso {
        const char* nome;
        const char* gruppo2;
        int posPicLiv;
        std::vector<std::pair<const char*, const char*>> livelli;
        bool articoloInErrore;
        bool pannello;
        const char *livello1, *descrizione1, *livello2;
        bool quantitaAbilitata;
        bool etichettaLivelli;
    } const casi[] = {
        {"un livello", "PRCOL", 4, {{"40", "NER"}}, false, true, "40", "Taglia 40", "NER", true, true},
        {"due livelli", "PRCOL", 4, {{"40", "NER"}, {"42", "BIA"}}, false, false, "", "", "", false, true},
        {"nessun livello ancora", "PRCOL", 4, {}, false, true, "", "", "", true, true},
        {"pannello non usato", "PRCOL", 0, {{"40", "NER"}}, false, false, "", "", "", false, true},
        {"un solo gruppo", "", 4, {{"38", "~ç~"}}, false, true, "38", "Taglia 38", "~ç~", true, true},
        {"articolo inesistente", "PRCOL", 4, {{"40", "NER"}}, true, false, "", "", "", false, false},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        // The cases share one database, so the level rows of the previous case have to go before
        // the new ones are written.
        Esegui(QStringLiteral("DELETE FROM QuotixLivApp"));
        for (const auto& [l1, l2] : k.livelli)
            LivelloRiga(l1, l2);
        f->Contesto().oiPosPicLiv = k.posPicLiv;
        Ctrl().Riposiziona(false, 4);
        PilotaFinestra::Attendi();
        f->Ricordato().livGruppo1 = QStringLiteral("PRTAG");
        f->Ricordato().livGruppo2 = QString::fromLatin1(k.gruppo2);
        // The row takes the error state of the article from the background colour of its box, so
        // painting the box is enough to simulate an unknown article. It has to be done after the
        // move and before DisabSeLivelli.
        UtilGenerali::ImpostaColoreSfondo(f->txt(Campo::Articolo), k.articoloInErrore
                                                                       ? shell::globali().glColoreErrore
                                                                       : shell::globali().glColoreSfondo);
        pilota->Dialoghi().Azzera();
        f->DisabSeLivelli(false, true);
        EXPECT_TRUE(Messaggi().isEmpty()) << Messaggi().join(" | ").toStdString();
        EXPECT_EQ(!f->picLivelli()->isHidden(), k.pannello);
        EXPECT_EQ(f->txt(Campo::Livello1)->text(), QString::fromLatin1(k.livello1));
        EXPECT_EQ(f->lab(Dato::DescLivello1)->text(), QString::fromLatin1(k.descrizione1));
        EXPECT_EQ(f->txt(Campo::Livello2)->text(), QString::fromUtf8(k.livello2));
        // The code shown is also remembered. The save needs it to find the level row again when
        // the user types another code over it.
        EXPECT_EQ(f->Livelli().msLivello1Riga, f->txt(Campo::Livello1)->text());
        EXPECT_EQ(f->txt(Campo::Quantita)->isEnabled(), k.quantitaAbilitata);
        EXPECT_EQ(f->txt(Campo::PrezzoUnitario)->isEnabled(), k.quantitaAbilitata);
        EXPECT_EQ(f->PannelloLivelli().CampiLivelliAbilitati(), k.quantitaAbilitata);
        EXPECT_TRUE(f->txt(Campo::Articolo)->isEnabled());
        EXPECT_EQ(!f->label1(Etichetta::Livelli)->isHidden(), k.etichettaLivelli);
        if (k.pannello) {
            const bool secondo = *k.gruppo2 != 0;
            // With a single group the second box is hidden, yet it still holds the sign ~ç~, as
            // the text check above expects.
            EXPECT_EQ(!f->txt(Campo::Livello2)->isHidden(), secondo);
            EXPECT_EQ(!f->label1(Etichetta::Livello2)->isHidden(), secondo);
            // The label is the description of the level group followed by a colon, so PRTAG gives
            // "Taglie:".
            EXPECT_EQ(f->label1(Etichetta::Livello1)->text(), QStringLiteral("Taglie:"));
            if (secondo) {
                EXPECT_EQ(f->label1(Etichetta::Livello2)->text(), QStringLiteral("Colori:"));
            }
        }
    }
    // an article without level groups: no panel, no red label, the fields free
    f->Ricordato().livGruppo1.clear();
    f->Ricordato().livGruppo2.clear();
    UtilGenerali::ImpostaColoreSfondo(f->txt(Campo::Articolo), shell::globali().glColoreSfondo);
    f->DisabSeLivelli(true, true);
    EXPECT_TRUE(f->picLivelli()->isHidden());
    EXPECT_TRUE(f->label1(Etichetta::Livelli)->isHidden());
    EXPECT_TRUE(f->txt(Campo::Quantita)->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(),
              f->txt(Campo::Quantita)); // the fields were locked before: the focus goes to them
}

// The two cases build on each other. The first has no level row yet and creates 42/BIA; the second
// starts from that row, shown as 42, and must change it into 38/NER. A list with both rows would
// mean that the new codes were added instead of replacing the old ones.
TEST_P(LivelliRiga, ILivelliDigitatiNellaRigaScrivonoLaSuaRigaDiLivello) {
    struct Caso {
        const char *mostrato, *livello1, *livello2, *qta;
        QStringList attese;
    } const casi[] = {
        {"", "42", "BIA", "3", {"42/BIA 3"}},
        {"42", "38", "NER", "3", {"38/NER 3"}}, // only the codes change: the same level row, codes included
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.livello1);
        RigaLivelli();
        ASSERT_FALSE(f->picLivelli()->isHidden());
        EXPECT_EQ(f->txt(Campo::Livello1)->text(), QString::fromLatin1(k.mostrato));
        if (!*k.mostrato)
            SalvaSchermata(*f, QStringLiteral("frmPrvDett_livelli_") + NomeMotore(GetParam()));
        Scrivi(Campo::Livello1, QString::fromLatin1(k.livello1));
        Scrivi(Campo::Livello2, QString::fromLatin1(k.livello2));
        Scrivi(Campo::Quantita, QString::fromLatin1(k.qta));
        ASSERT_EQ(Comando("Salva").toString(), QString()) << Messaggi().join(" | ").toStdString();
        EXPECT_EQ(Livelli(), k.attese);
    }
    QSqlQuery q(Db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT UM, FatCon, ValTotale FROM QuotixLivApp WHERE RigLiv = 90")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("PZ"));
    // The amount of the level row must equal the one shown in the row, since this level is the
    // whole row.
    EXPECT_EQ(q.value(2).toDouble(), ggUtil().ValoreDouble(f->txt(Campo::TotaleRiga), true));
    EXPECT_FALSE(f->timCtrlRig()->isActive() &&
                 f->miStatoTimer == quote_rows::StatoDifferito::ApriLivelli); // no level window opens by itself
    EXPECT_TRUE(Messaggi().isEmpty()) << Messaggi().join(" | ").toStdString();
}

TEST_P(LivelliRiga, UnaNuovaRigaDiUnArticoloAUnGruppoScriveIlSegnoDelSecondoLivello) {
    ASSERT_EQ(Comando("Nuovo"), QVariant(QString()));
    Scrivi(Campo::Articolo, QStringLiteral("PROVA-LIV1"));
    Scrivi(Campo::Descrizione, QStringLiteral("Maglia di prova"));
    // The groups are set by hand after the article is typed, and DisabSeLivelli then shows the
    // panel for a single group.
    f->Ricordato().livGruppo1 = QStringLiteral("PRTAG");
    f->Ricordato().livGruppo2.clear();
    f->DisabSeLivelli(false, true);
    ASSERT_FALSE(f->picLivelli()->isHidden());
    // The second code is filled in by the display and not by the user, who cannot see that box.
    // The save then writes it like any other code.
    EXPECT_EQ(f->txt(Campo::Livello2)->text(), QStringLiteral("~ç~"));
    Scrivi(Campo::Livello1, QStringLiteral("40"));
    Scrivi(Campo::Quantita, QStringLiteral("2"));
    Completa();
    ASSERT_EQ(Comando("Salva").toString(), QString()) << Messaggi().join(" | ").toStdString();
    // The join finds the level row through the RigLiv that the new row received when it was saved,
    // which the test cannot know in advance. The second next() proves that there is exactly one.
    QSqlQuery q(Db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT d.RigLiv, l.Livello1, l.Livello2, l.Qta FROM QuotixDettApp d JOIN "
                                      "QuotixLivApp l ON l.Anno = d.Anno AND l.NumRif = d.NumRif AND l.RigLiv = "
                                      "d.RigLiv WHERE d.Anno = 2024 AND d.NumRif = 1 AND d.Articolo = 'PROVA-LIV1'")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("40"));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("~ç~"));
    EXPECT_EQ(q.value(3).toDouble(), 2);
    EXPECT_FALSE(q.next());
}

TEST_P(LivelliRiga, UnaRigaDiLivelloNonScrittaLoDiceELaRigaRestaSalvata) {
    RigaLivelli();
    // SQLite can raise the error inside the trigger body, while PostgreSQL needs a function for
    // it. Only the trigger is dropped later, so the function is created with OR REPLACE.
    if (GetParam() == Motore::SQLite) {
        Esegui(QStringLiteral("CREATE TRIGGER guasto BEFORE INSERT ON QuotixLivApp BEGIN SELECT RAISE(ABORT, "
                              "'guasto di prova'); END"));
    } else {
        Esegui(QStringLiteral("CREATE OR REPLACE FUNCTION guasto() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                              "RAISE EXCEPTION 'guasto di prova'; END $$"));
        Esegui(QStringLiteral("CREATE TRIGGER guasto BEFORE INSERT ON QuotixLivApp FOR EACH ROW EXECUTE FUNCTION "
                              "guasto()"));
    }
    Scrivi(Campo::Livello1, QStringLiteral("42"));
    Scrivi(Campo::Livello2, QStringLiteral("BIA"));
    Scrivi(Campo::Quantita, QStringLiteral("3"));
    // The save itself counts as successful: the row is stored with quantity 3 and only its level
    // row is missing, which the message reports. A failed level row must not take the row away
    // with it.
    EXPECT_EQ(Comando("Salva").toString(), QString());
    ASSERT_EQ(Messaggi().size(), 1);
    EXPECT_TRUE(Messaggi().first().startsWith(QStringLiteral("Attenzione livello non creato correttamente")))
        << Messaggi().first().toStdString();
    EXPECT_TRUE(Livelli().isEmpty());
    EXPECT_EQ(Conta("SELECT Qta FROM QuotixDettApp WHERE Anno = 2024 AND NumRif = 1 AND RigLiv = 90"), 3);
    // the database is usable again at once
    Esegui(QStringLiteral("DROP TRIGGER guasto") +
           (GetParam() == Motore::SQLite ? QString() : QStringLiteral(" ON QuotixLivApp")));
    pilota->Dialoghi().Azzera();
    RigaLivelli();
    // With the trigger gone, SalDatiLiv is called directly and writes only the level row. Its
    // quantity of 3 comes from the row saved before, since the test does not type it again.
    f->txt(Campo::Livello1)->setText(QStringLiteral("42"));
    f->txt(Campo::Livello2)->setText(QStringLiteral("BIA"));
    EXPECT_TRUE(f->SalDatiLiv());
    EXPECT_TRUE(Messaggi().isEmpty()) << Messaggi().join(" | ").toStdString();
    EXPECT_EQ(Livelli(), QStringList{"42/BIA 3"});
}

// A quantity is proposed only when its box is empty and both levels are filled in: the default
// from gsQtaDef, or 1 when that is empty. So "" with 40/NER and default 3 gives 3, a typed 2 stays
// 2, and a missing level gives nothing even with default 5. The sign ~ç~ counts as a level that is
// filled in.
TEST_P(LivelliRiga, LaQuantitaPropostaQuandoIDueLivelliSonoNoti) {
    struct Caso {
        const char *qta, *livello1, *livello2, *predefinita, *attesa;
    } const casi[] = {
        {"", "40", "NER", "", "1"}, {"", "40", "NER", "3", "3"}, {"2", "40", "NER", "", "2"},
        {"", "", "NER", "", ""},    {"", "40", "", "5", ""},     {"", "38", "~ç~", "", "1"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(std::string(k.qta) + "|" + k.livello1 + "|" + k.livello2 + "|" + k.predefinita);
        quote_header::valoriTestata().gsQtaDef = QString::fromLatin1(k.predefinita);
        f->txt(Campo::Quantita)->setText(QString::fromLatin1(k.qta));
        f->txt(Campo::Livello1)->setText(QString::fromLatin1(k.livello1));
        f->txt(Campo::Livello2)->setText(QString::fromUtf8(k.livello2));
        f->PannelloLivelli().LivQtaDef();
        EXPECT_EQ(f->txt(Campo::Quantita)->text(), QString::fromLatin1(k.attesa));
    }
    // The default is a program global, so it is cleared for the tests that run afterwards.
    quote_header::valoriTestata().gsQtaDef.clear();
}

// ---- locks and the toolbar ----------------------------------------------------------------------------------------

TEST_P(LivelliRiga, ICampiGuidatiDaiLivelliSiBloccanoESiSbloccano) {
    RigaLivelli();
    // Box indices of the fields that the levels drive. 30 and 40 follow the lock alone, while the
    // others also stay locked when gbDisabTermPrz is on.
    const int guidati[] = {30, 40, 60, 70, 80, 90, 100, 110, 120, 140, 150};
    struct Caso {
        bool abilita, terminaleSenzaPrezzi;
        bool quantita, prezzi;
    } const casi[] = {
        {false, false, false, false},
        {true, false, true, true},
        {true, true, true, false},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(std::to_string(k.abilita) + std::to_string(k.terminaleSenzaPrezzi));
        quote_header::valoriTestata().gbDisabTermPrz = k.terminaleSenzaPrezzi;
        f->PannelloLivelli().DisCampiLiv(k.abilita, false);
        for (int i : guidati)
            EXPECT_EQ(f->txt(i)->isEnabled(), i == 30 || i == 40 ? k.quantita : k.prezzi) << i;
        EXPECT_TRUE(f->txt(Campo::Articolo)->isEnabled());
        // Reports the lock asked for and not the state of each box: it is true in the third case
        // as well, where the price boxes stay disabled.
        EXPECT_EQ(f->PannelloLivelli().CampiLivelliAbilitati(), k.abilita);
    }
    quote_header::valoriTestata().gbDisabTermPrz = false;
}

// The command is enabled when the matrix is in use, whatever the states. Without it, row state "E"
// or quote state "P" holds it back, while row state "P" does not.
TEST_P(LivelliRiga, CreaLivelliSiAbilitaDoveServeESenzaMaiDisabilitare) {
    struct Caso {
        bool matrice;
        const char *statoRiga, *statoPreventivo;
        bool attesa;
    } const casi[] = {
        {false, "", "", true},  {false, "E", "", false}, {false, "", "P", false},
        {true, "E", "P", true}, {false, "P", "", true},
    };
    RigaLivelli();
    QAction* crea = f->Pulsante(QStringLiteral("LivelliCrea"));
    ASSERT_NE(crea, nullptr);
    for (const Caso& k : casi) {
        SCOPED_TRACE(std::string(k.statoRiga) + "|" + k.statoPreventivo + "|" + std::to_string(k.matrice));
        f->Contesto().obLivGestTab = k.matrice;
        f->Contesto().osStato = QString::fromLatin1(k.statoPreventivo);
        f->txt(Campo::StatoRiga)->setText(QString::fromLatin1(k.statoRiga));
        // Each case runs from both starting states. From disabled it shows whether AbilLivelliCrea
        // enables the button; from enabled it shows that the method leaves it alone, even where it
        // would not have enabled it.
        crea->setEnabled(false);
        f->AbilLivelliCrea();
        EXPECT_EQ(crea->isEnabled(), k.attesa);
        crea->setEnabled(true);
        f->AbilLivelliCrea();
        EXPECT_TRUE(crea->isEnabled());
    }
}

// TEST_P bodies run only once the fixture is instantiated. The parameter is the database engine,
// so a new test here must hold on both and use GetParam() where their SQL differs.
QUOTIX_SU_ENTRAMBI_I_MOTORI(LivelliRiga);

} // namespace
