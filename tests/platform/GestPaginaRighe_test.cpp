/*
 * Drives the rows controller by its command words ("Nuovo", "Salva", "Cancella" and so on) against
 * a real table, and compares what ends up in the window's controls, the grid's model, the
 * record-set and the database. SetUp creates and fills the table, opens a connection through gc,
 * ties controller and window together and opens the rows, so a test starts in consultation on the
 * first of three rows. The window logs the calls it receives in win->chiamate; win->rifiuti makes
 * a hook refuse and win->azione runs code inside one. Answers to message boxes are queued on
 * dialoghi before the command that asks. Each test is parameterised by database engine.
 */
#include "GestPaginaRighe.h"

#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTableView>

#include "AreaLavoro.h"
#include "DatabaseDiProva.h"
#include "DialoghiScriptati.h"
#include "ErroreEsecuzione.h"
#include "FinestraRigheDiProva.h"
#include "GestConnessioni.h"
#include "GestRecordset.h"
#include "ModelloRighe.h"
#include "UtilGenerali.h"

// Found by GoogleTest through argument-dependent lookup, so it has to stand in QString's own
// namespace, outside the unnamed one below. Without it a failed comparison would list the string's
// elements instead of readable text.
inline void PrintTo(const QString& testo, std::ostream* os) {
    *os << testo.toStdString();
}

namespace {

// The three account columns are selected joined, for showing, and on their own, for writing. With
// || one Null part makes the whole ContoRicavo Null. ORDER BY RigDet fixes the positions: at the
// start model row 0 holds RigDet 1, row 2 holds RigDet 3.
const QString kSql = QStringLiteral(
    "SELECT Anno, NumRif, RigDet, Articolo, Qta, GruppoVen || '-' || MastroVen || '-' || ContoVen AS ContoRicavo, "
    "GruppoVen, MastroVen, ContoVen, Nota, DataCons FROM RigheProva WHERE Anno = 2024 AND NumRif = 7 ORDER BY RigDet");
// Compared whole with what each writing command returns in read-only mode, so a change of wording
// in the controller has to be made here too.
const QString kNegata = QStringLiteral("Righe in sola lettura: modifica non consentita");

// The rows controller driving a small rows window over RigheProva, quote 2024/7 with rows 1-3.
class GestPaginaRigheProva : public ProvaSuDatabase {
protected:
    void SetUp() override {
        ProvaSuDatabase::SetUp();
        // A skip or a fatal failure inside the base SetUp ends only that function, so it has to be
        // tested here before dbProva is used. On this path ctrl and win stay null, which the
        // resets in TearDown accept.
        if (IsSkipped() || HasFailure())
            return;
        const bool pg = GetParam() == Motore::PostgreSQL;
        // Articolo compares without regard to case on both engines, by type on PostgreSQL and by
        // collation otherwise. The conditions given to conta on that column therefore ignore case
        // too.
        const QString codice = pg ? QStringLiteral("citext") : QStringLiteral("VARCHAR(20) COLLATE NOCASE");
        dbProva->Esegui(QStringLiteral("CREATE TABLE RigheProva (Anno INTEGER NOT NULL, NumRif INTEGER NOT NULL, "
                                       "RigDet INTEGER NOT NULL, Articolo %1, Qta DOUBLE PRECISION, "
                                       "GruppoVen VARCHAR(2), MastroVen VARCHAR(2), ContoVen VARCHAR(6), "
                                       "Nota VARCHAR(40), DataCons DATE, PRIMARY KEY (Anno, NumRif, RigDet))")
                            .arg(codice));
        // The number replaces every %1: r = 2 gives 'ART2', 2.5, group '02', account '000002',
        // 'nota 2' and 2024-03-12. It works for one digit only, since '0%1' has to fit VARCHAR(2)
        // and the day is built as 1 followed by r.
        for (int r = 1; r <= 3; ++r)
            dbProva->Esegui(QStringLiteral("INSERT INTO RigheProva VALUES (2024, 7, %1, 'ART%1', %1.5, '0%1', '02', "
                                           "'00000%1', 'nota %1', '2024-03-1%1')")
                                .arg(r));
        // A row of another NumRif, outside kSql. It lets the delete test show that rows beyond the
        // ones opened are left alone.
        dbProva->Esegui("INSERT INTO RigheProva VALUES (2024, 8, 1, 'ALTRO', 1, '01', '01', '000001', '', NULL)");
        conn = gc.ApriConnessione(dbProva->testoConnessione());
        // Ties work area 0 to the connection the controller writes on. The transaction test later
        // starts and rolls back its own transaction through this same number.
        AreaLavoro::Imposta(0, gc, conn);
        // The controller comes first because the window is built on it. The set-up follows, since
        // it needs the window's controls, and the rows are opened last, when fields, formats and
        // hooks are in place.
        ctrl = std::make_unique<GestPaginaRighe>();
        win = std::make_unique<FinestraRigheDiProva>(*ctrl);
        imposta();
        ctrl->ApriRighe(kSql);
    }

    void TearDown() override {
        // Reverse order of creation: the window, built on the controller, goes first, and both are
        // gone before the base class tears the database down. gc is a member and outlives them
        // all.
        win.reset();
        ctrl.reset();
        ProvaSuDatabase::TearDown();
    }

    // The set-up the rows windows make, in their order.
    void imposta() {
        ctrl->ImpostaGestConnessioni(&gc);
        ctrl->ImpostaConnessione(conn);
        ctrl->ImpostaContatore(win->txtRiga);
        ctrl->ImpostaGriglia(win->dbgRiga);
        ctrl->ImpostaDatiRighe(nullptr);
        ctrl->ImpostaTabellaRighe("RigheProva");
        ctrl->ImpostaFormatoData("dd/mm/yyyy");
        // The number after the three optional texts is 1 for just the columns of the primary key:
        // Anno, NumRif and RigDet. The last argument is -1 for the fields whose columns are
        // expected hidden, such as RigDet and Nota, and 0 for those shown, such as Articolo.
        ctrl->RegistraCampoRiga("Anno", win->txtAnno, {}, {}, {}, 1, -1, 2, -1, 0, "", 0, {}, "", {}, 2, -1);
        ctrl->RegistraCampoRiga("NumRif", win->txtNumRif, {}, {}, {}, 1, -1, 2, -1, 0, "", 0, {}, "", {}, 2, -1);
        ctrl->RegistraCampoRiga("RigDet", win->txtRigDet, {}, {}, {}, 1, 3, 0, -1, 0, "", 0, true, "", {}, 2, -1);
        ctrl->RegistraCampoRiga("Articolo", win->txtArticolo, {}, {}, {}, 0, -1, 0, -1, 0, "", -1, true, "", {}, 2, 0);
        // "Quantità" is both the column's heading and the name used in error messages, and "1" is
        // the value a new row starts with. The first format serves the box and the second the
        // grid: 1.5 reads "1,5" in the box and "1,500" in the cell.
        ctrl->RegistraCampoRiga("Qta", win->txtQta, "Quantità", {}, {}, 0, 7, 0, -1, 0, "1", 10.3, true, "#,###.^^^",
                                "#,###.000", 2, 0);
        // One control for three columns: the text between the first two bars is the separator, the
        // rest are the columns in order. The box is filled from ContoRicavo, while a save splits
        // its text, so "04-05-000006" goes to '04', '05' and '000006'.
        ctrl->RegistraCampoRiga("|-|GruppoVen|MastroVen|ContoVen", win->txtConto, "ContoRicavo", "ContoRicavo",
                                "Conto Ricavo", 0, -1, 0, -1, 0, "", 0, {}, "", {}, 2, 0);
        ctrl->RegistraCampoRiga("Nota", win->txtNota, {}, {}, {}, 0, -1, 0, -1, 0, "", 0, {}, "", {}, 2, -1);
        ctrl->RegistraCampoRiga("DataCons", win->txtDataCons, {}, {}, "Data Consegna", 0, -1, 0, -1, 0, "", 0, {}, "",
                                {}, 2, 0);
        ctrl->ImpostaContestoRighe(nullptr);
        ctrl->ImpostaPrimoCampo(win->txtArticolo);
        ctrl->ImpostaCampoQuantita(win->txtQta);
        ctrl->ImpostaColoreTestoRighe(0);
        ctrl->ImpostaColoreDisabilitatoRighe(0x808080);
        // The mask test looks for this same 255 as the background of a box whose text is not a
        // number.
        ctrl->ImpostaColoreErroreRighe(255);
        ctrl->ImpostaColoreSfondoRighe(0xFFFFFF);
        // The codes are the OperRighe values that key win->rifiuti and reach win->azione. Every
        // code the tests refuse or act on is in this list.
        for (int codice :
             {OperRighe::RigaMostrata, OperRighe::NuovaRigaPronta, OperRighe::InserimentoRiga, OperRighe::Salvataggio,
              OperRighe::CambioStato, OperRighe::Cancellazione, OperRighe::NuovaRiga, OperRighe::SenzaUso,
              OperRighe::CancellazioneRiga, OperRighe::ControlloRiga, OperRighe::ControlloLivelli, OperRighe::Comando})
            ctrl->AbilitaPulsante(codice, true);
        ctrl->ImpostaOpzioneRighe(0);
        ctrl->ImpostaBarraImmagini("16");
    }

    // Reads through the controller's own connection, so it also sees rows written in a transaction
    // still open there. If the query fails the test is marked failed but goes on, and the count
    // comes back as 0, so an expected 0 alone does not prove the condition was valid.
    int conta(const QString& condizione) {
        QSqlQuery q(gc.DatabaseConnessione(conn));
        EXPECT_TRUE(q.exec("SELECT COUNT(*) FROM RigheProva WHERE " + condizione) && q.next())
            << condizione.toStdString();
        return q.value(0).toInt();
    }
    // Changes the table without telling the controller. A test that expects to see the change on
    // screen asks for a reading afterwards, with RileggiRighe, AggiornaRighe, Riposiziona or
    // ApriRighe.
    void esegui(const QString& sql) { dbProva->Esegui(sql); }
    // Takes the model's display text, so the result carries the column's format ("1,500",
    // "13/03/2024") and not the stored value. The row counts from 0, while the counter in txtRiga
    // counts from 1.
    QString cella(int riga, const QString& colonna) {
        ModelloRighe* m = ctrl->Modello();
        return m->data(m->index(riga, m->Colonna(colonna))).toString();
    }
    // Reads the record the record-set currently stands on, not the controls. Comparing it with
    // txtArticolo shows that the two have moved together.
    QString rigaSulRecordset(const QString& campo) {
        return ctrl->AccessoDatiRighe()->ValoreCampo(ctrl->HandleRighe(), campo, TipoValore::Testo).toString();
    }
    // Leaves the row typed but not saved. ASSERT_EQ needs a function returning void, and when it
    // fails it leaves this helper only: the calling test carries on.
    void nuovaRiga(const QString& articolo, const QString& rigDet) {
        ASSERT_EQ(ctrl->EseguiComandoRighe("Nuovo"), "");
        win->txtArticolo->setText(articolo);
        win->txtRigDet->setText(rigDet);
    }

    // Declared before ctrl and win, and so destroyed after them: the controller is handed a
    // pointer to gc, and the window is built on the controller.
    GestConnessioni gc;
    QString conn;
    std::unique_ptr<GestPaginaRighe> ctrl;
    std::unique_ptr<FinestraRigheDiProva> win;
    // Answers are queued in the order the boxes will appear, so a command that asks and then
    // reports an error needs two. The texts shown stay readable through testi().
    DialoghiDiProva dialoghi;
};

TEST_P(GestPaginaRigheProva, ApreLeRigheDellaFinestraEMostraLaPrima) {
    EXPECT_EQ(ctrl->Modello()->Righe(), 3);
    EXPECT_EQ(ctrl->StatoRighe(), GestPaginaRighe::Consultazione);
    EXPECT_EQ(win->txtRiga->text(), "1 / 3");
    EXPECT_EQ(win->txtArticolo->text(), "ART1");
    EXPECT_EQ(win->txtQta->text(), "1,5");
    EXPECT_EQ(win->txtConto->text(), "01-02-000001");
    EXPECT_EQ(win->txtDataCons->text(), "11/03/2024");
    // The state number in brackets is 1 with Consultazione and, in the tests below, 2 with
    // Inserimento. The data are refreshed first, then the state changes, and the row is announced
    // last.
    EXPECT_EQ(win->chiamate, QStringList({"DatRefresh", "Dop CambioStato [1]", "Dop RigaMostrata"}));
    // columns: registered captions and formats, fields without a column hidden
    ModelloRighe* m = ctrl->Modello();
    EXPECT_EQ(m->headerData(m->Colonna("Qta"), Qt::Horizontal).toString(), "Quantità");
    EXPECT_EQ(cella(0, "Qta"), "1,500");
    EXPECT_EQ(cella(2, "DataCons"), "13/03/2024");
    EXPECT_TRUE(win->dbgRiga->isColumnHidden(m->Colonna("Nota")));
    EXPECT_TRUE(win->dbgRiga->isColumnHidden(m->Colonna("RigDet")));
    EXPECT_FALSE(win->dbgRiga->isColumnHidden(m->Colonna("Articolo")));
    // the record-set of the rows stands on the row shown
    EXPECT_EQ(rigaSulRecordset("Articolo"), "ART1");
    EXPECT_EQ(ctrl->AccessoDatiRighe()->NumeroRecord(ctrl->HandleRighe()), 3);

    // Widths are given in units of which 15 make a pixel: 1500 becomes 100 pixels and 1200 becomes
    // 80.
    ctrl->LarghezzaColonnaRighe("Articolo", 1500);
    ctrl->ImpostaTitoloColonna("ContoRicavo", "Conto");
    ctrl->LarghezzaColonnaRighe("Conto", 1200); // a column is named by its new caption from then on
    EXPECT_EQ(win->dbgRiga->columnWidth(m->Colonna("Articolo")), 100);
    EXPECT_EQ(win->dbgRiga->columnWidth(m->Colonna("ContoRicavo")), 80);
    ctrl->MostraColonna("GruppoVen", 0, 0);
    EXPECT_TRUE(win->dbgRiga->isColumnHidden(m->Colonna("GruppoVen")));

    win->show();
    const QString cartella = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../../schermate");
    // Saving a picture does not create folders, so the path is made first. The file name does not
    // carry the engine, so a run on a second engine overwrites the picture of the first.
    QDir().mkpath(cartella);
    EXPECT_TRUE(win->grab().save(cartella + "/GestPaginaRighe_finestraDiProva.png"));
}

TEST_P(GestPaginaRigheProva, ChiamaGliHookNellOrdineDiOgniOperazione) {
    win->chiamate.clear();
    ASSERT_EQ(ctrl->EseguiComandoRighe("Nuovo"), "");
    // hook() gives only the "Pri" and "Dop" entries, the calls before and after an operation.
    // Other calls to the window, such as DatRefresh, appear in chiamate alone.
    EXPECT_EQ(win->hook(), QStringList({"Pri Comando", "Pri NuovaRiga", "Dop NuovaRiga", "Dop CambioStato [2]",
                                        "Dop NuovaRigaPronta"}));
    EXPECT_EQ(ctrl->StatoRighe(), GestPaginaRighe::Inserimento);
    EXPECT_EQ(win->txtArticolo->text(), "");
    EXPECT_EQ(win->txtQta->text(), "1"); // the new-row value
    EXPECT_EQ(win->txtAnno->text(), "2024");
    // The unsaved row is already counted: three stored rows and the new one make "4 / 4".
    EXPECT_EQ(win->txtRiga->text(), "4 / 4");

    win->txtArticolo->setText("NUOVO");
    win->txtRigDet->setText("4");
    win->chiamate.clear();
    ASSERT_EQ(ctrl->EseguiComandoRighe("Salva"), "");
    EXPECT_EQ(win->hook(),
              QStringList({"Pri Comando", "Pri ControlloRiga", "Pri InserimentoRiga", "Pri Salvataggio",
                           "Dop InserimentoRiga", "Dop Salvataggio", "Dop CambioStato [1]", "Dop RigaMostrata"}));
    // hook() leaves DatRefresh out, so its place is checked apart. The reading comes straight
    // after the write, before the state changes and the row is shown, so those later hooks find
    // the data already read again.
    EXPECT_EQ(win->chiamate.indexOf("DatRefresh"), win->chiamate.indexOf("Dop Salvataggio") + 1);
    EXPECT_EQ(conta("NumRif = 7 AND RigDet = 4 AND Articolo = 'NUOVO' AND Qta = 1"), 1);
    EXPECT_EQ(ctrl->StatoRighe(), GestPaginaRighe::Consultazione);
    EXPECT_EQ(ctrl->Modello()->Righe(), 4);
    EXPECT_EQ(win->txtRiga->text(), "4 / 4");
    EXPECT_EQ(rigaSulRecordset("Articolo"), "NUOVO");

    // an update: the stored values are on the record-set while the hook before the write runs
    QString memorizzata;
    // primaOp is true for the call before an operation and false for the one after it. The
    // function stays in place for later commands until it is replaced or set to null.
    win->azione = [&](int op, bool primaOp) {
        if (op == OperRighe::Salvataggio && primaOp)
            memorizzata = rigaSulRecordset("Articolo");
    };
    win->txtArticolo->setText("CAMBIATO");
    win->chiamate.clear();
    ASSERT_EQ(ctrl->EseguiComandoRighe("Salva"), "");
    // Unlike an insert, an update has no "Pri InserimentoRiga", so a window that numbers rows
    // there does not renumber an existing one, yet "Dop InserimentoRiga" still comes. There is no
    // state change either, as the page was already in consultation.
    EXPECT_EQ(win->hook(), QStringList({"Pri Comando", "Pri ControlloRiga", "Pri Salvataggio", "Dop InserimentoRiga",
                                        "Dop Salvataggio", "Dop RigaMostrata"}));
    EXPECT_TRUE(win->chiamate.contains("DatRefresh"));
    EXPECT_EQ(memorizzata, "NUOVO");
    EXPECT_EQ(conta("RigDet = 4 AND NumRif = 7 AND Articolo = 'CAMBIATO'"), 1);
    EXPECT_EQ(cella(3, "Articolo"), "CAMBIATO");

    // a save without changes writes nothing and calls nobody
    win->chiamate.clear();
    EXPECT_EQ(ctrl->EseguiComandoRighe("Salva"), "");
    EXPECT_TRUE(win->chiamate.isEmpty());
}

TEST_P(GestPaginaRigheProva, UnRifiutoFermaLOperazioneEIndicaIlCampo) {
    // op is the hook that refuses and comando the word that sets it off. rit goes with the
    // refusal: for the row check and the write it names the field to focus, and when blank there
    // is no focus to check.
    struct Caso {
        const char* nome;
        int op;
        QVariant rit;
        const char* comando;
    };
    const Caso casi[] = {
        {"controllo della riga", OperRighe::ControlloRiga, "Qta", "Salva"},
        {"prima della scrittura", OperRighe::Salvataggio, "Articolo", "Salva"},
        {"via libera", OperRighe::Comando, "", "Salva"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // Puts every case back on row 1, which the last check of the loop expects as "ART1".
        ctrl->EseguiComandoRighe("Inizio");
        win->txtArticolo->setText("RIFIUTATO");
        win->rifiuti.clear();
        win->rifiuti.insert(caso.op, {1, caso.rit});
        EXPECT_FALSE(ctrl->EseguiComandoRighe(caso.comando).isEmpty());
        EXPECT_EQ(conta("Articolo = 'RIFIUTATO'"), 0);
        EXPECT_EQ(win->txtArticolo->text(), "RIFIUTATO"); // the row stays as typed
        if (!caso.rit.toString().isEmpty()) {
            EXPECT_EQ(ctrl->ControlloFuoco(), ctrl->Campo(caso.rit.toString())->Controllo());
        }
        // Removed before "Annulla" so that the refusal under test cannot reach the clean-up
        // command too. The yes answers the question about dropping the typed change.
        win->rifiuti.clear();
        dialoghi->Rispondi(Msg::Si);
        EXPECT_EQ(ctrl->EseguiComandoRighe("Annulla"), "");
        EXPECT_EQ(win->txtArticolo->text(), "ART1");
    }

    // a refusal before moving keeps the row shown
    win->rifiuti.insert(OperRighe::Comando, {1, ""});
    EXPECT_FALSE(ctrl->EseguiComandoRighe("Successiva").isEmpty());
    EXPECT_EQ(win->txtArticolo->text(), "ART1");
    EXPECT_EQ(win->txtRiga->text(), "1 / 3");
    // the text of the numbering's refusal comes back as the message
    win->rifiuti.clear();
    nuovaRiga("X", "4");
    // For this hook the second value is a message, not a field name, and the command returns it
    // unchanged. The row is not written and stays open for correction.
    win->rifiuti.insert(OperRighe::InserimentoRiga, {1, "Riga non numerata"});
    EXPECT_EQ(ctrl->EseguiComandoRighe("Salva"), "Riga non numerata");
    EXPECT_EQ(conta("Articolo = 'X'"), 0);
    EXPECT_EQ(ctrl->StatoRighe(), GestPaginaRighe::Inserimento);
}

TEST_P(GestPaginaRigheProva, CampiObbligatoriEValoriDellaRigaNuova) {
    nuovaRiga("", "4");
    // The refusal is also shown in a box, so an Ok has to be waiting. The same text is then
    // returned by the command.
    dialoghi->Rispondi(Msg::Ok);
    EXPECT_EQ(ctrl->EseguiComandoRighe("Salva"), "Il campo Articolo è obbligatorio");
    EXPECT_EQ(dialoghi->testi(), QStringList({"Il campo Articolo è obbligatorio"}));
    EXPECT_EQ(ctrl->ControlloFuoco(), win->txtArticolo);
    EXPECT_EQ(conta("NumRif = 7"), 3);
    EXPECT_EQ(ctrl->StatoRighe(), GestPaginaRighe::Inserimento);

    // the required flag can be written by the window
    ctrl->CampiRighe()("Articolo").oiObblig = false;
    // The refused save kept the typed RigDet 4, so the row goes in now with a blank Articolo and
    // nothing else typed again.
    EXPECT_EQ(ctrl->EseguiComandoRighe("Salva"), "");
    EXPECT_EQ(conta("NumRif = 7 AND RigDet = 4"), 1);

    // so can the value of a new row
    ctrl->CampiRighe()("qta").osAzzCampo = "3";
    ASSERT_EQ(ctrl->EseguiComandoRighe("Nuovo"), "");
    EXPECT_EQ(win->txtQta->text(), "3");
    EXPECT_EQ(win->txtRigDet->text(), "");
    EXPECT_THROW(ctrl->CampiRighe()("NonRegistrato"), ErroreEsecuzione);
}

TEST_P(GestPaginaRigheProva, MaschereEColoreDiErrore) {
    EXPECT_EQ(ctrl->MascheraCampo("Qta"), "#,###.^^^");
    win->txtQta->setText("1234,5");
    // Leaving the box applies the mask, "1234,5" to "1.234,5", and entering it again takes the
    // thousands separator away, so the user edits the plain number.
    EXPECT_TRUE(ctrl->CampoPersoFuoco("Qta", ctrl->MascheraCampo("Qta")));
    EXPECT_EQ(win->txtQta->text(), "1.234,5");
    ctrl->CampoPresoFuoco("Qta");
    EXPECT_EQ(win->txtQta->text(), "1234,5");

    win->txtQta->setText("12x");
    // Text that is no number is left as typed, with the error colour, so the user can correct it.
    EXPECT_FALSE(ctrl->CampoPersoFuoco("Qta", ctrl->MascheraCampo("Qta")));
    EXPECT_EQ(UtilGenerali::ColoreSfondo(win->txtQta), 255);
    EXPECT_EQ(win->txtQta->text(), "12x");
    dialoghi->Rispondi(Msg::Ok);
    // Saving checks the number itself, and the message uses the registered caption "Quantità"
    // instead of the column's name. The stored 1.5 is untouched.
    EXPECT_EQ(ctrl->EseguiComandoRighe("Salva"), "Il campo Quantità non contiene un numero valido");
    EXPECT_EQ(conta("RigDet = 1 AND NumRif = 7 AND Qta = 1.5"), 1);

    win->txtQta->setText("7,25");
    // Called without a mask this time. A valid number clears the error colour left by the earlier
    // text.
    EXPECT_TRUE(ctrl->CampoPersoFuoco("Qta"));
    EXPECT_NE(UtilGenerali::ColoreSfondo(win->txtQta), 255);
    EXPECT_EQ(ctrl->EseguiComandoRighe("Salva"), "");
    EXPECT_EQ(conta("RigDet = 1 AND NumRif = 7 AND Qta = 7.25"), 1);
    EXPECT_EQ(cella(0, "Qta"), "7,250");
}

TEST_P(GestPaginaRigheProva, IlCampoCompostoSiUnisceESiDivide) {
    win->txtConto->setText("04-05-000006");
    win->txtDataCons->setText("01/02/2025");
    ASSERT_EQ(ctrl->EseguiComandoRighe("Salva"), "");
    // The typed date is read day first, so 01/02/2025 is 1 February and is stored as 2025-02-01.
    EXPECT_EQ(conta("RigDet = 1 AND NumRif = 7 AND GruppoVen = '04' AND MastroVen = '05' AND ContoVen = '000006' "
                    "AND DataCons = '2025-02-01'"),
              1);
    EXPECT_EQ(win->txtConto->text(), "04-05-000006");
    EXPECT_EQ(cella(0, "ContoRicavo"), "04-05-000006");

    // a blank is Null in every column, as the readers of the rows test it
    win->txtConto->setText("");
    // Two spaces count as blank just as the empty text does, so Nota becomes Null as well.
    win->txtNota->setText("  ");
    ASSERT_EQ(ctrl->EseguiComandoRighe("Salva"), "");
    EXPECT_EQ(conta("RigDet = 1 AND NumRif = 7 AND GruppoVen IS NULL AND MastroVen IS NULL AND ContoVen IS NULL "
                    "AND Nota IS NULL"),
              1);
    EXPECT_EQ(win->txtConto->text(), "");

    // Joining and splitting need no control, hence the null. Missing parts come back as blanks, so
    // "01-02" still gives three values, one for each column.
    CampoRiga campo("|-|GruppoVen|MastroVen|ContoVen", nullptr);
    EXPECT_EQ(campo.Colonne(), QStringList({"GruppoVen", "MastroVen", "ContoVen"}));
    EXPECT_EQ(campo.Parti("01-02"), QStringList({"01", "02", ""}));
    EXPECT_EQ(campo.Unisci({"01", "02", "000003"}), "01-02-000003");
}

TEST_P(GestPaginaRigheProva, InserisceLaRigaNuovaPrimaDiUnaRiga) {
    // The position counts from 1 and the model from 0: position 2 puts the new row at model row 1,
    // and the counter reads "2 / 4".
    ctrl->ImpostaPosizioneInserimento(2);
    ASSERT_EQ(ctrl->EseguiComandoRighe("Nuovo"), "");
    EXPECT_EQ(ctrl->Modello()->RigaNuova(), 1);
    EXPECT_EQ(ctrl->Modello()->headerData(1, Qt::Vertical).toString(), "*");
    EXPECT_EQ(win->txtRiga->text(), "2 / 4");
    win->txtArticolo->setText("PRIMA");
    // the window numbers the row before it is written, moving the rows after it by SQL
    win->azione = [&](int op, bool primaOp) {
        if (op == OperRighe::InserimentoRiga && primaOp) {
            // Two steps, because both engines check the primary key row by row: adding 1 directly
            // could move row 2 onto row 3 while that is still there. Here 2 goes to 10002 and then
            // 3, while 3 goes to 10003 and then 4, which frees number 2.
            gc.EseguiSql(conn, "UPDATE RigheProva SET RigDet = RigDet + 10000 WHERE Anno = 2024 AND NumRif = 7 "
                               "AND RigDet >= 2");
            gc.EseguiSql(conn, "UPDATE RigheProva SET RigDet = RigDet - 10000 + 1 WHERE Anno = 2024 AND NumRif = 7 "
                               "AND RigDet >= 10000");
            // The write that follows takes the number from this control, so setting it in the hook
            // before the insert is early enough.
            win->txtRigDet->setText("2");
        }
    };
    ASSERT_EQ(ctrl->EseguiComandoRighe("Salva"), "");
    QStringList articoli;
    for (int r = 0; r < ctrl->Modello()->Righe(); ++r)
        articoli << cella(r, "Articolo");
    EXPECT_EQ(articoli, QStringList({"ART1", "PRIMA", "ART2", "ART3"}));
    // the row it went before is shown again, so that a further row typed goes after the saved one
    EXPECT_EQ(win->txtArticolo->text(), "ART2");
    EXPECT_EQ(win->txtRiga->text(), "3 / 4");
    EXPECT_EQ(rigaSulRecordset("Articolo"), "ART2");
    // the refused insert leaves the moved rows where they were: the numbering and the write are one unit
    ctrl->ImpostaPosizioneInserimento(1);
    nuovaRiga("", "");
    win->azione = [&](int op, bool primaOp) {
        if (op == OperRighe::InserimentoRiga && primaOp) {
            // A shift of 100 takes rows 1 to 4 to 101 to 104, past every number in use. If it
            // outlived the refused save, the count of rows with RigDet up to 4 would be 0 instead
            // of 4.
            gc.EseguiSql(conn, "UPDATE RigheProva SET RigDet = RigDet + 100 WHERE Anno = 2024 AND NumRif = 7");
            win->txtRigDet->setText("1");
        }
    };
    dialoghi->Rispondi(Msg::Ok);
    EXPECT_EQ(ctrl->EseguiComandoRighe("Salva"), "Il campo Articolo è obbligatorio");
    EXPECT_EQ(conta("NumRif = 7 AND RigDet <= 4"), 4);
}

TEST_P(GestPaginaRigheProva, CancellaLeRigheSelezionateInUnaSolaTransazione) {
    QItemSelectionModel* sel = win->dbgRiga->selectionModel();
    // Selects ART2 and ART3 without changing the current row. It is run again before each delete,
    // so that neither depends on the selection left by the steps before.
    auto seleziona = [&] {
        sel->clearSelection();
        for (int r : {1, 2})
            sel->select(ctrl->Modello()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };
    // rows picked in the grid as the user does (a click, then Ctrl+click): both stay selected
    sel->setCurrentIndex(ctrl->Modello()->index(1, 3), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    sel->setCurrentIndex(ctrl->Modello()->index(2, 3), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(win->txtArticolo->text(), "ART3");
    EXPECT_EQ(ctrl->RigheSelezionate(), QList<int>({1, 2}));

    // a failure on the second row brings the first one back
    seleziona();
    int cancellazioniRiga = 0;
    win->azione = [&](int op, bool primaOp) {
        // The counter moves only on the call before each row's delete, because && stops at the
        // first false part. The error therefore comes once the first row has had its turn, and
        // three rows left in the table show that its delete was undone.
        if (op == OperRighe::CancellazioneRiga && primaOp && ++cancellazioniRiga == 2)
            throw ErroreEsecuzione(3000, "guasto durante la cancellazione");
    };
    // Yes to the confirmation, then Ok to the box that reports the failure.
    dialoghi->Rispondi(Msg::Si);
    dialoghi->Rispondi(Msg::Ok);
    win->chiamate.clear();
    EXPECT_NE(ctrl->EseguiComandoRighe("Cancella"), "");
    EXPECT_EQ(conta("NumRif = 7"), 3);
    EXPECT_EQ(ctrl->Modello()->Righe(), 3);
    // The "!" marks the closing call of an operation that failed, so the window is told the
    // outcome even when nothing was deleted.
    EXPECT_TRUE(win->hook().contains("Dop Cancellazione !"));

    // the two rows go, each shown to the hook on the record-set
    seleziona();
    QStringList viste;
    win->azione = [&](int op, bool primaOp) {
        if (op == OperRighe::CancellazioneRiga && primaOp)
            viste << rigaSulRecordset("Articolo");
    };
    dialoghi->Rispondi(Msg::Si);
    win->chiamate.clear();
    EXPECT_EQ(ctrl->EseguiComandoRighe("Cancella"), "");
    EXPECT_EQ(win->hook(), QStringList({"Pri Comando", "Pri Cancellazione", "Pri CancellazioneRiga",
                                        "Pri CancellazioneRiga", "Dop Cancellazione", "Dop RigaMostrata"}));
    EXPECT_EQ(dialoghi->testi().last(), "Confermi la cancellazione delle 2 righe selezionate?");
    // Sorted first, so the test does not depend on which of the two rows is deleted first.
    std::sort(viste.begin(), viste.end());
    EXPECT_EQ(viste, QStringList({"ART2", "ART3"}));
    EXPECT_EQ(conta("NumRif = 7"), 1);
    EXPECT_EQ(conta("NumRif = 8"), 1);
    EXPECT_EQ(ctrl->Modello()->Righe(), 1);
    EXPECT_EQ(win->txtArticolo->text(), "ART1");
    int modificate = 0;
    // The answer comes back through the argument: 1 after a delete that went through.
    ctrl->StatoModifica(modificate);
    EXPECT_EQ(modificate, 1);

    // rows the window adds to the selection before the delete go with it
    esegui("INSERT INTO RigheProva (Anno, NumRif, RigDet, Articolo) VALUES (2024, 7, 2, 'COMPAGNA')");
    ctrl->RileggiRighe();
    win->azione = [&](int op, bool primaOp) {
        // The confirmation below still speaks of one row although two are deleted: the question
        // counts the selection before this hook adds to it, and the delete takes the selection as
        // the hook leaves it.
        if (op == OperRighe::Cancellazione && primaOp)
            sel->select(ctrl->Modello()->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };
    dialoghi->Rispondi(Msg::Si);
    EXPECT_EQ(ctrl->EseguiComandoRighe("Cancella"), "");
    EXPECT_EQ(dialoghi->testi().last(), "Confermi la cancellazione della riga?");
    EXPECT_EQ(conta("NumRif = 7"), 0);
    // Removed so that the selecting hook does not run in the deletes further down, which work on a
    // single row.
    win->azione = nullptr;
    EXPECT_EQ(ctrl->StatoRighe(), GestPaginaRighe::Inserimento); // no row left: a new one starts
    ASSERT_EQ(ctrl->EseguiComandoRighe("Annulla"), "");
    esegui("INSERT INTO RigheProva (Anno, NumRif, RigDet, Articolo) VALUES (2024, 7, 1, 'ART1')");
    ctrl->RileggiRighe();

    // the delete refused before it starts, and the question answered no
    win->rifiuti.insert(OperRighe::Cancellazione, {"1", "1"});
    dialoghi->Rispondi(Msg::Si);
    EXPECT_NE(ctrl->EseguiComandoRighe("Cancella"), "");
    win->rifiuti.clear();
    dialoghi->Rispondi(Msg::No);
    // Answering no also returns a text, so a caller can tell a delete that was not done from one
    // that was, for which the text is empty.
    EXPECT_NE(ctrl->EseguiComandoRighe("Cancella"), "");
    EXPECT_EQ(conta("NumRif = 7"), 1);
}

TEST_P(GestPaginaRigheProva, InSolaLetturaNessunaScrittura) {
    ctrl->ModoRighe(0);
    EXPECT_TRUE(win->txtArticolo->isReadOnly());
    // A read-only line edit stops typing but not setText, so this change does reach the control
    // and the controller itself has to refuse the write.
    win->txtArticolo->setText("SCRITTO"); // whatever reaches the control
    for (const char* comando : {"Salva", "Nuovo", "Duplica", "Cancella", "VarKey"}) {
        SCOPED_TRACE(comando);
        dialoghi->Rispondi(Msg::Ok);
        EXPECT_EQ(ctrl->EseguiComandoRighe(comando), kNegata);
    }
    EXPECT_EQ(conta("Articolo = 'SCRITTO'"), 0);
    EXPECT_EQ(conta("NumRif = 7"), 3);
    // The answer "-2" tells that the change was dropped. No reply is queued, as no question is
    // expected even though asking is allowed.
    EXPECT_EQ(ctrl->ModifichePendenti(true), "-2"); // dropped without a question
    EXPECT_EQ(win->txtArticolo->text(), "ART1");
    EXPECT_EQ(ctrl->EseguiComandoRighe("Fine"), ""); // moving is allowed
    EXPECT_EQ(win->txtArticolo->text(), "ART3");

    ctrl->ModoRighe(1);
    EXPECT_FALSE(win->txtArticolo->isReadOnly());
    EXPECT_EQ(ctrl->EseguiComandoRighe("Nuovo"), "");
    ctrl->ModoRighe(0); // a new row does not survive the switch
    EXPECT_EQ(ctrl->StatoRighe(), GestPaginaRighe::Consultazione);
    // rowCount includes an unsaved new row, so 3 shows that it was removed from the model and not
    // just from the controls.
    EXPECT_EQ(ctrl->Modello()->rowCount(), 3);
}

TEST_P(GestPaginaRigheProva, RiposizionaRileggeLeRigheCambiateDaSql) {
    ASSERT_EQ(ctrl->EseguiComandoRighe("Successiva"), "");
    EXPECT_EQ(win->txtArticolo->text(), "ART2");
    esegui("UPDATE RigheProva SET Articolo = 'DA SQL' WHERE NumRif = 7 AND RigDet = 2");
    esegui("INSERT INTO RigheProva (Anno, NumRif, RigDet, Articolo, Qta) VALUES (2024, 7, 9, 'AGGIUNTA', 1)");
    win->chiamate.clear();
    // With -1 as the row the page reads the table again and stays at its position, here "2 / 4".
    // The added row has RigDet 9 and so sorts last.
    ctrl->Riposiziona(false, -1, 0, -1, -1);
    EXPECT_TRUE(win->chiamate.contains("DatRefresh"));
    EXPECT_EQ(ctrl->Modello()->Righe(), 4);
    EXPECT_EQ(win->txtArticolo->text(), "DA SQL");
    EXPECT_EQ(win->txtRiga->text(), "2 / 4");
    EXPECT_EQ(cella(3, "Articolo"), "AGGIUNTA");
    EXPECT_EQ(ctrl->AccessoDatiRighe()->NumeroRecord(ctrl->HandleRighe()), 4);
    // A positive number is a row counted from 1: 4 is the row added by SQL.
    ctrl->Riposiziona(false, 4);
    EXPECT_EQ(win->txtArticolo->text(), "AGGIUNTA");
}

TEST_P(GestPaginaRigheProva, ScriveNellaTransazioneDellaFinestra) {
    // Opens the window's own transaction on the area set in SetUp. The saves below then work
    // inside it and must not commit it, or the rollback at the end would leave their rows behind.
    AreaLavoro::Avvia(0);
    win->txtArticolo->setText("IN TRANSAZIONE");
    ASSERT_EQ(ctrl->EseguiComandoRighe("Salva"), "");
    // a duplicate key inside the window's transaction: refused, and the transaction goes on
    nuovaRiga("DOPPIA", "2");
    dialoghi->Rispondi(Msg::Ok);
    win->chiamate.clear();
    // RigDet 2 is taken, so the key refuses the row. On PostgreSQL a failed statement blocks a
    // transaction until a rollback, at least to a savepoint. The save that follows with number 5
    // shows that only the refused write was undone.
    EXPECT_TRUE(ctrl->EseguiComandoRighe("Salva").startsWith("Impossibile salvare la riga"));
    EXPECT_EQ(win->hook().mid(win->hook().size() - 2), QStringList({"Dop InserimentoRiga !", "Dop Salvataggio !"}));
    EXPECT_EQ(ctrl->StatoRighe(), GestPaginaRighe::Inserimento);
    EXPECT_EQ(win->txtArticolo->text(), "DOPPIA");
    win->txtRigDet->setText("5");
    ASSERT_EQ(ctrl->EseguiComandoRighe("Salva"), "");
    EXPECT_EQ(conta("NumRif = 7 AND RigDet = 5"), 1);
    // Rolls back the changed row 1 and the added row 5 together, which leaves the three starting
    // rows.
    AreaLavoro::Annulla(0);
    EXPECT_EQ(conta("Articolo = 'IN TRANSAZIONE'"), 0);
    EXPECT_EQ(conta("NumRif = 7"), 3);
}

TEST_P(GestPaginaRigheProva, AnnullaChiudiEMenu) {
    win->txtArticolo->setText("DA BUTTARE");
    dialoghi->Rispondi(Msg::No);
    // Answering no keeps the typed text, and the command reports that nothing was dropped.
    EXPECT_EQ(ctrl->EseguiComandoRighe("Annulla"), "Operazione annullata");
    EXPECT_EQ(win->txtArticolo->text(), "DA BUTTARE");
    // With "MsgAnn" set to "N" the command drops the change without asking, so no reply is queued
    // for the next call.
    ctrl->ovScriviPar("MsgAnn", "N");
    EXPECT_EQ(ctrl->ovLeggiPar("MsgAnn").toString(), "N");
    EXPECT_EQ(ctrl->EseguiComandoRighe("Annulla"), ""); // without a question
    EXPECT_EQ(win->txtArticolo->text(), "ART1");

    ASSERT_EQ(ctrl->EseguiComandoRighe("Nuovo"), "");
    EXPECT_EQ(ctrl->EseguiComandoRighe("Annulla"), "");
    EXPECT_EQ(ctrl->StatoRighe(), GestPaginaRighe::Consultazione);
    EXPECT_EQ(ctrl->Modello()->rowCount(), 3);

    ctrl->EseguiComandoRighe("Menu");
    EXPECT_TRUE(win->chiamate.contains("MenuFrm"));

    // closing with a changed row: the user keeps the window open, then drops the change
    win->txtArticolo->setText("MODIFICA");
    // The question on closing has three ways out: yes saves, no drops the change and closes, and
    // this one stops the closing, so ChiudiFrm is not called.
    dialoghi->Rispondi(Msg::Annulla);
    EXPECT_NE(ctrl->EseguiComandoRighe("Chiudi"), "");
    EXPECT_FALSE(win->chiamate.contains("ChiudiFrm"));
    dialoghi->Rispondi(Msg::No);
    EXPECT_EQ(ctrl->EseguiComandoRighe("Chiudi"), "");
    EXPECT_EQ(win->chiamate.count("ChiudiFrm"), 1);
    win->chiamate.clear();
    // After the closing a command does nothing at all: not even "Pri Comando" reaches the window.
    ctrl->EseguiComandoRighe("Successiva");
    EXPECT_TRUE(win->chiamate.isEmpty()); // the window is gone
    EXPECT_EQ(conta("Articolo = 'MODIFICA'"), 0);
}

TEST_P(GestPaginaRigheProva, SegnalibroRicercaETastiDellaBarra) {
    ctrl->EseguiComandoRighe("Fine");
    // "Punta" leaves the bookmark in win->segno, and "VaiA" goes back to it after the page has
    // moved away.
    ctrl->EseguiComandoRighe("Punta");
    EXPECT_FALSE(win->segno.isEmpty());
    ctrl->EseguiComandoRighe("Inizio");
    EXPECT_EQ(ctrl->EseguiComandoRighe("VaiA"), "");
    EXPECT_EQ(win->txtArticolo->text(), "ART3");

    // The search ignores case: "art2" finds ART2. A text that is not found returns a message,
    // which is also shown in a box, hence the Ok queued below.
    dialoghi->RispondiTesto("art2");
    EXPECT_EQ(ctrl->EseguiComandoRighe("Trova"), "");
    EXPECT_EQ(win->txtArticolo->text(), "ART2");
    dialoghi->RispondiTesto("inesistente");
    dialoghi->Rispondi(Msg::Ok);
    EXPECT_EQ(ctrl->EseguiComandoRighe("Trova"), "Nessuna riga contiene il testo cercato");

    // The typed position counts from 1, like the counter.
    dialoghi->RispondiTesto("1");
    EXPECT_EQ(ctrl->EseguiComandoRighe("Posiz"), "");
    EXPECT_EQ(win->txtArticolo->text(), "ART1");

    // A letter is turned into its command word, and one without a command gives an empty word.
    EXPECT_EQ(ctrl->TastoPremuto('N'), "Nuovo");
    EXPECT_EQ(ctrl->TastoPremuto('R'), "VarKey");
    EXPECT_EQ(ctrl->TastoPremuto('Z'), "");

    // a row chosen in the grid is shown, with its hooks
    win->chiamate.clear();
    // Choosing a row in the grid goes through "Pri Comando" like a typed command, so the window
    // can refuse that move as well.
    win->dbgRiga->setCurrentIndex(ctrl->Modello()->index(2, 3));
    EXPECT_EQ(win->txtArticolo->text(), "ART3");
    EXPECT_EQ(win->hook(), QStringList({"Pri Comando", "Dop RigaMostrata"}));
    EXPECT_EQ(win->txtRiga->text(), "3 / 3");

    // the key changed through "VarKey"
    ASSERT_EQ(ctrl->EseguiComandoRighe("VarKey"), "");
    EXPECT_FALSE(win->txtRigDet->isReadOnly());
    win->txtRigDet->setText("30");
    ASSERT_EQ(ctrl->EseguiComandoRighe("Salva"), "");
    EXPECT_EQ(conta("NumRif = 7 AND RigDet = 30 AND Articolo = 'ART3'"), 1);
    EXPECT_TRUE(win->txtRigDet->isReadOnly());
}

TEST_P(GestPaginaRigheProva, LeParoleDiSpostamento) {
    const struct {
        const char* parola;
        const char* articolo;
    } passi[] = {{"Fine", "ART3"},       {"Successiva", "ART3"}, {"Precedente", "ART2"}, {"PageUp", "ART1"},
                 {"Precedente", "ART1"}, {"PageDown", "ART3"},   {"Inizio", "ART1"},     {"Successiva", "ART2"}};
    for (const auto& passo : passi) {
        SCOPED_TRACE(passo.parola);
        EXPECT_EQ(ctrl->EseguiComandoRighe(passo.parola), "");
        EXPECT_EQ(win->txtArticolo->text(), passo.articolo);
        EXPECT_EQ(rigaSulRecordset("Articolo"), passo.articolo);
    }
}

TEST_P(GestPaginaRigheProva, UnaRigaModificataSiSalvaOSiLasciaPrimaDiProseguire) {
    // moving on: the user saves the change first
    win->txtArticolo->setText("SALVATA");
    // Saying yes runs a full save, with the row check, before the new row starts. Had the save
    // been refused, the command would have had to stop there.
    dialoghi->Rispondi(Msg::Si);
    win->chiamate.clear();
    EXPECT_EQ(ctrl->EseguiComandoRighe("Nuovo"), "");
    EXPECT_EQ(dialoghi->testi().last(), "La riga è stata modificata.\nSalvare le modifiche?");
    EXPECT_EQ(conta("RigDet = 1 AND NumRif = 7 AND Articolo = 'SALVATA'"), 1);
    EXPECT_TRUE(win->hook().contains("Pri ControlloRiga"));
    EXPECT_EQ(ctrl->StatoRighe(), GestPaginaRighe::Inserimento);

    // the new row typed and left for another row: the user drops it
    win->txtArticolo->setText("LASCIATA");
    dialoghi->Rispondi(Msg::No);
    EXPECT_EQ(ctrl->EseguiComandoRighe("Inizio"), "");
    EXPECT_EQ(win->txtArticolo->text(), "SALVATA");
    EXPECT_EQ(ctrl->Modello()->rowCount(), 3);
    EXPECT_EQ(conta("Articolo = 'LASCIATA'"), 0);

    // an untouched new row goes without a question; without asking the change is only reported
    ASSERT_EQ(ctrl->EseguiComandoRighe("Nuovo"), "");
    EXPECT_EQ(ctrl->EseguiComandoRighe("Fine"), "");
    EXPECT_EQ(win->txtArticolo->text(), "ART3");
    win->txtQta->setText("9");
    // Without permission to ask, the pending change is answered with "1" and no box appears. The
    // box keeps its text.
    EXPECT_EQ(ctrl->ModifichePendenti(false), "1");
    EXPECT_FALSE(ctrl->TestoComando().isEmpty());
}

TEST_P(GestPaginaRigheProva, SenzaRigheSiApreUnaRigaNuova) {
    esegui("DELETE FROM RigheProva WHERE NumRif = 7");
    win->chiamate.clear();
    ctrl->ApriRighe(kSql);
    EXPECT_EQ(ctrl->StatoRighe(), GestPaginaRighe::Inserimento);
    // Opening an empty set goes through the same hooks as the "Nuovo" command, so the window
    // prepares that row in the same way.
    EXPECT_EQ(win->hook(), QStringList({"Pri Comando", "Pri NuovaRiga", "Dop NuovaRiga", "Dop CambioStato [2]",
                                        "Dop NuovaRigaPronta"}));
    EXPECT_EQ(win->txtRiga->text(), "1 / 1");

    // rows the window writes itself right after the opening are shown by the next reading
    esegui("INSERT INTO RigheProva (Anno, NumRif, RigDet, Articolo) VALUES (2024, 7, 1, 'CREATA')");
    // The row the page opened by itself gives way to stored rows, whereas one asked for with
    // "Nuovo" stays, as the next step shows. The controller therefore has to keep the two apart,
    // though both are in state Inserimento.
    ctrl->AggiornaRighe();
    EXPECT_EQ(ctrl->StatoRighe(), GestPaginaRighe::Consultazione);
    EXPECT_EQ(win->txtArticolo->text(), "CREATA");
    EXPECT_EQ(ctrl->Modello()->rowCount(), 1);

    // a new row the user asked for stays through a reading
    ASSERT_EQ(ctrl->EseguiComandoRighe("Nuovo"), "");
    ctrl->AggiornaRighe();
    EXPECT_EQ(ctrl->StatoRighe(), GestPaginaRighe::Inserimento);
    EXPECT_EQ(ctrl->Modello()->rowCount(), 2);

    // read-only and no rows: no new row, no row
    esegui("DELETE FROM RigheProva WHERE NumRif = 7");
    ctrl->ModoRighe(0);
    ctrl->AggiornaRighe();
    EXPECT_EQ(ctrl->StatoRighe(), GestPaginaRighe::NessunaRiga);
    EXPECT_EQ(win->txtArticolo->text(), "");
}

// The row to write: what the window's model holds for a field is written in place of its control's text; a field the
// window answers nothing for, and every field of a window without values of its own, is written from its control.
TEST_P(GestPaginaRigheProva, SiScrivonoIValoriDellaRigaCheLaFinestraTiene) {
    const QHash<QString, QVariant> modello{{"Qta", 2.34567}, // more decimals than the box shows
                                           {"Articolo", QStringLiteral("DAL MODELLO")}, // a text, read as a typed one
                                           {"|-|GruppoVen|MastroVen|ContoVen", QVariantList{"07", "08", "000009"}},
                                           {"DataCons", QVariant()}}; // a null is a blank
    // An empty optional and a null value mean different things: the first leaves the field to its
    // control, the second writes Null. The contains test is needed because value() gives a null
    // for a missing name too, and Nota would then lose the text typed in its box.
    const auto daScrivere = [&modello](const QString& nome) -> std::optional<QVariant> {
        if (!modello.contains(nome))
            return std::nullopt;
        return modello.value(nome);
    };
    struct Caso {
        const char* nome;
        bool conValori;
        QString condizione; // of the new row, RigDet 4
    };
    const Caso casi[] = {
        {"con i valori della finestra", true,
         "Qta = 2.34567 AND Articolo = 'DAL MODELLO' AND GruppoVen = '07' AND MastroVen = '08' AND "
         "ContoVen = '000009' AND DataCons IS NULL AND Nota = 'dal box'"},
        {"senza valori propri", false,
         "Qta = 2.346 AND Articolo = 'NEL BOX' AND GruppoVen = '01' AND MastroVen = '01' AND ContoVen = '000001' "
         "AND DataCons = '2025-02-01' AND Nota = 'dal box'"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Both cases insert under RigDet 4, so the row of the case before has to go or the key
        // would refuse the second one.
        esegui("DELETE FROM RigheProva WHERE RigDet = 4");
        // The wrapping gives the conditional a type that nullptr converts to; a bare lambda and
        // nullptr have none in common.
        win->daScrivere = c.conValori ? std::function(daScrivere) : nullptr;
        win->chiestiDaScrivere.clear();
        nuovaRiga("NEL BOX", "4");
        // The box holds three decimals, 2.346, while the window's value is 2.34567. The number
        // that reaches the table therefore tells which of the two was written.
        win->txtQta->setText("2,346");
        win->txtConto->setText("01-01-000001");
        win->txtNota->setText("dal box");
        win->txtDataCons->setText("01/02/2025");
        ASSERT_EQ(ctrl->EseguiComandoRighe("Salva"), "");
        EXPECT_EQ(conta("NumRif = 7 AND RigDet = 4 AND " + c.condizione), 1);
        // asked by the field's name, as registered
        EXPECT_TRUE(win->chiestiDaScrivere.contains("|-|GruppoVen|MastroVen|ContoVen"));
        EXPECT_TRUE(win->chiestiDaScrivere.contains("Qta"));
    }

    // a stored row: a field whose text is as shown keeps its stored value whatever the window holds; a changed
    // one takes the window's value
    win->daScrivere = daScrivere;
    ASSERT_EQ(ctrl->EseguiComandoRighe("Inizio"), "");
    // The text in the box only tells that the field changed: 7 is typed, but 2.34567 is stored
    // because the window holds a value for Qta. Articolo was not touched, so ART1 stays although
    // the window holds 'DAL MODELLO'.
    win->txtQta->setText("7");
    ASSERT_EQ(ctrl->EseguiComandoRighe("Salva"), "");
    EXPECT_EQ(conta("NumRif = 7 AND RigDet = 1 AND Qta = 2.34567 AND Articolo = 'ART1' AND GruppoVen = '01' AND "
                    "DataCons = '2024-03-11'"),
              1);
}

// A TEST_P body runs only once its fixture is instantiated with parameters, so without this line
// none of the tests above would run. The parameter is the engine SetUp reads with GetParam.
QUOTIX_SU_ENTRAMBI_I_MOTORI(GestPaginaRigheProva);

} // namespace
