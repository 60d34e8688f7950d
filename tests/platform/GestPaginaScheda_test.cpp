/*
 * Drives a record page controller through a small window over a real database table, and checks
 * which hooks run, in what order, what state the page ends in and what another connection reads
 * afterwards. The fixture creates the table, opens the page's connection, binds it to a workspace
 * and then sets up the window. A test fills the boxes, runs a command word and compares the hook
 * log, the boxes and the stored rows. Hook behaviour is injected through two replaceable
 * functions, and replies to message boxes are queued before the command that opens them. Write
 * tests usually end by checking that the workspace has no open transaction.
 */
#include "GestPaginaScheda.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>

#include "AreaLavoro.h"
#include "DatabaseDiProva.h"
#include "DialoghiScriptati.h"
#include "ErroriDatabase.h"
#include "ErroriProva.h"
#include "FinestraListaScheda.h"
#include "FinestraScheda.h"
#include "GestConnessioni.h"
#include "Varianti.h"

namespace {

// Workspace number shared by the fixture, the hooks that open their own transaction and the final
// transaction check. The two-connection test takes kArea + 1 for its second window, so the two
// transactions stay apart.
constexpr int kArea = 5;

// A small record window over the table Prova: it records every hook call as "P<op>" (before) and
// "D<op>" (after), the state for op 1 and the flags the hooks read, and answers as the test tells it.
class FinestraProva : public QWidget, public FinestraScheda {
public:
    using Risposta = std::function<QVariant(int op, QVariant& rit, QVariantList& arr)>;

    FinestraProva() {
        setWindowTitle(QStringLiteral("Scheda di prova"));
        auto* layout = new QVBoxLayout(this);
        barra = new QToolBar(this);
        for (const char* parola : {"Ricerca", "Salva", "Cancella", "Annulla", "Duplica", "VarKey", "Lista", "ListaInd",
                                   "ListaAvanti", "Inizio", "Precedente", "Successivo", "Fine", "Chiudi", "Menu"}) {
            // The command word is also the object name, because abilitato and the toolbar test
            // find the action with findChild.
            QAction* a = barra->addAction(QString::fromLatin1(parola));
            a->setObjectName(QString::fromLatin1(parola));
        }
        layout->addWidget(barra);
        auto* campi = new QFormLayout;
        // The box pointers have no initial value, so this loop has to run before the rows below
        // use them and before Imposta registers them.
        for (QLineEdit** box : {&anno, &numero, &data, &descrizione, &cliente, &importo}) {
            *box = new QLineEdit(this);
            // The capture copies the box pointer itself. A reference to the loop variable would
            // dangle as soon as the constructor moved on, while the signal keeps firing for the
            // life of the window.
            connect(*box, &QLineEdit::textChanged, this, [this, b = *box] { ctrl.SegnalaModifica(b); });
        }
        stato = new QLabel(this);
        campi->addRow(QStringLiteral("Anno:"), anno);
        campi->addRow(QStringLiteral("Numero:"), numero);
        campi->addRow(QStringLiteral("Data:"), data);
        campi->addRow(QStringLiteral("Descrizione:"), descrizione);
        etichettaCliente = new QLabel(QStringLiteral("Intestatario:"), this);
        campi->addRow(etichettaCliente, cliente);
        campi->addRow(QStringLiteral("Importo:"), importo);
        campi->addRow(QStringLiteral("Stato:"), stato);
        layout->addLayout(campi);
        resize(960, 300);
    }

    // Window, connection, table and hooks are set first, then the fields, then the number and date
    // checks and the toolbar, with AvviaPagina last. The window has its own method for this,
    // instead of doing it in the constructor, so that a second window can be attached to another
    // connection and workspace.
    void Imposta(GestConnessioni& gc, const QString& conn, int area) {
        ctrl.ImpostaFinestra(this);
        ctrl.ImpostaConnessione(&gc, conn, area);
        ctrl.ImpostaTabella(QStringLiteral("Prova"));
        ctrl.ImpostaSuggerimentoChiave(QStringLiteral("\nImpostare a 0 il numero per inserire"));
        // These numbers are the ones seen in the log: 12 gives "P12" and "D12" around a save, 25
        // the same around the write. Number 29 is left out, so the test of a rolled back save
        // enables it by itself.
        for (int op : {16, 5, 7, 9, 4, 25, 12, 8, 1, 27, 17, 3})
            ctrl.AbilitaAggancio(op, true);
        ctrl.ImpostaErroriRipetibili(QStringLiteral("3022,3146,"));
        // The tests read several of these arguments back: 6 becomes the maximum length of the
        // number box, 01/02/2024 is the date shown by a new record, and "like*" gives a
        // description search that ignores case and accepts "*". The amount entered as 12,3456 is
        // stored as 12.346.
        ctrl.RegistraCampo("Anno", anno, "Anno", 1, 2024, 4);
        ctrl.RegistraCampo("NumRif", numero, "Numero", 1, {}, 6, 1, "0");
        ctrl.RegistraCampo("DataRif", data, "Data", 0, QStringLiteral("01/02/2024"), {}, true);
        ctrl.RegistraCampo("Descrizione", descrizione, "Descrizione", 0, {}, {}, {}, {}, "like*");
        // One box stands for three columns. Its text is split and joined with "-", so 01-02-000123
        // is GruppoCli 01, MastroCli 02 and ContoCli 000123. The whole string also serves as the
        // field's name.
        ctrl.RegistraCampo("|-|GruppoCli|MastroCli|ContoCli", cliente, etichettaCliente);
        ctrl.RegistraCampo("Importo", importo, "Importo", 0, {}, -14.3, {}, "#,###.^^^");
        ctrl.RegistraCampo("Stato", stato);
        ctrl.ImpostaControlloNumero(numero);
        ctrl.ImpostaControlloData(data);
        ctrl.ImpostaBarraComandi(QString(), barra);
        ctrl.AvviaPagina();
        // Hooks may already have run while the page started. Clearing the log lets a test compare
        // it in full from its first command.
        registro.clear();
    }

    // The entry is logged before the injected function runs, so a hook that throws still leaves
    // its trace: an error raised in the pre-save hook shows as a final "P12". Without an injected
    // function the answer is 0 and rit stays untouched, which lets the operation go on.
    QVariant PersPagPri(int op, QVariant& rit, QVariantList& arr) override {
        registro << voce(QStringLiteral("P"), op, rit, arr);
        return suPri ? suPri(op, rit, arr) : QVariant(0);
    }
    // The suffix is worked out before the injected function can alter rit or arr. The log
    // therefore shows what the page passed in, not what the test answered.
    QVariant PersPagDop(int op, QVariant& rit, QVariantList& arr) override {
        registro << voce(QStringLiteral("D"), op, rit, arr);
        return suDop ? suDop(op, rit, arr) : QVariant(0);
    }
    void ChiudiFrm() override { registro << QStringLiteral("ChiudiFrm"); }
    void MenuFrm() override { registro << QStringLiteral("MenuFrm"); }

    // An unknown word makes findChild return null, which is dereferenced here, so pass a word from
    // the constructor's list.
    bool abilitato(const QString& parola) const { return barra->findChild<QAction*>(parola)->isEnabled(); }

    GestPaginaScheda ctrl;
    QToolBar* barra;
    QLineEdit *anno, *numero, *data, *descrizione, *cliente, *importo;
    QLabel *stato, *etichettaCliente;
    QStringList registro;
    // Either may be empty, and assigning nullptr goes back to hooks that just log and return 0.
    Risposta suPri, suDop;

private:
    // Builds the log entry. Some "after" entries get a suffix from the hook's arguments: a state
    // change with arr[0] = 2 gives "D1(2)", the first phase of a duplication gives "D17(1)". A
    // save is "(ok)" when arr[0] is true and rit is empty, otherwise "(no)". A list too short for
    // the index yields an invalid variant, which reads as 0 or false instead of failing.
    QString voce(const QString& quando, int op, const QVariant& rit, const QVariantList& arr) const {
        QString v = quando + QString::number(op);
        if (op == OperScheda::CambioStato && quando == QLatin1String("D"))
            v += QStringLiteral("(%1)").arg(arr.value(0).toInt());
        if (op == OperScheda::Salvataggio && quando == QLatin1String("D"))
            v += arr.value(0).toBool() && rit.toString().isEmpty() ? QStringLiteral("(ok)") : QStringLiteral("(no)");
        if (op == OperScheda::Duplicazione && quando == QLatin1String("D"))
            v += QStringLiteral("(%1)").arg(arr.value(1).toInt());
        if (op == OperScheda::Pulizia && quando == QLatin1String("D") && arr.value(1).toBool())
            v += QStringLiteral("(nuovo)");
        return v;
    }
};

// The page works on its own connection, opened through gc, while dbProva prepares and inspects the
// table from another. That separation is what lets the tests tell committed rows from pending
// ones.
class GestPaginaSchedaTest : public ProvaSuDatabase {
protected:
    void SetUp() override {
        ProvaSuDatabase::SetUp();
        // A skip or fatal failure inside the base SetUp returns from that function alone, so this
        // one has to stop by itself before it uses the database.
        if (IsSkipped() || HasFailure())
            return;
        const QString decimale = dbProva->motore() == Motore::PostgreSQL ? "NUMERIC(17,3)" : "DECIMAL(17,3)";
        // The two-column primary key matters to several tests: it raises the duplicate key error
        // and sets the order of navigation, Anno first and then NumRif.
        dbProva->Esegui("CREATE TABLE Prova (Anno SMALLINT NOT NULL, NumRif INTEGER NOT NULL, DataRif DATE, "
                        "Descrizione VARCHAR(40), GruppoCli VARCHAR(2), MastroCli VARCHAR(2), ContoCli VARCHAR(10), "
                        "Importo " +
                        decimale + ", Stato VARCHAR(1), PRIMARY KEY (Anno, NumRif))");
        conn = gc.ApriConnessione(dbProva->testoConnessione());
        AreaLavoro::Imposta(kArea, gc, conn);
        // The function is static, hence shared by the pages of the whole process, and TearDown has
        // to clear it. It gives 40 for Descrizione, the same as its VARCHAR(40), and 0 for other
        // columns. The comparison ignores case because PostgreSQL reports unquoted column names in
        // lower case.
        GestPaginaScheda::ImpostaDimensioneColonna([](const QString&, const QString& colonna) {
            return colonna.compare("Descrizione", Qt::CaseInsensitive) == 0 ? 40 : 0;
        });
        f = std::make_unique<FinestraProva>();
        f->Imposta(gc, conn, kArea);
    }
    // The window goes first, while its connection and workspace still exist. If SetUp stopped
    // early, f is null and the reset does nothing.
    void TearDown() override {
        f.reset();
        GestPaginaScheda::ImpostaDimensioneColonna({});
        ProvaSuDatabase::TearDown();
    }

    // Adds a committed row from the test's own connection, with a fixed date and client. The
    // amount is inserted as SQL text, so the default is the SQL word NULL and a number needs a
    // decimal point.
    void inserisci(int anno, int numero, const QString& descrizione, const QString& importo = "NULL") {
        // Apostrophes are doubled because the description sits inside a quoted literal. The last
        // arg call fills %3 and %4 in one pass, so a percent sign in the description is not taken
        // for a placeholder.
        dbProva->Esegui(
            QStringLiteral("INSERT INTO Prova (Anno, NumRif, DataRif, Descrizione, GruppoCli, MastroCli, "
                           "ContoCli, Importo) VALUES (%1, %2, '2024-03-05', '%3', '01', '02', '000123', %4)")
                .arg(anno)
                .arg(numero)
                .arg(QString(descrizione).replace("'", "''"), importo));
    }
    // What another connection sees (committed data only).
    QString riga(int anno, int numero) {
        QSqlQuery q(dbProva->db());
        EXPECT_TRUE(
            q.exec(QStringLiteral("SELECT Descrizione, ContoCli, Importo FROM Prova WHERE Anno = %1 AND NumRif = %2")
                       .arg(anno)
                       .arg(numero)));
        if (!q.next())
            return QStringLiteral("<nessuna>");
        // Null columns read as empty text and as 0, so a row with no client and no amount comes
        // back as "Nuovo||0". An amount of 0 and a null one look alike here.
        return q.value(0).toString() + "|" + q.value(1).toString() + "|" + QString::number(q.value(2).toDouble());
    }
    int righe() {
        QSqlQuery q(dbProva->db());
        EXPECT_TRUE(q.exec("SELECT COUNT(*) FROM Prova") && q.next());
        return q.value(0).toInt();
    }
    bool comando(const QString& parola) { return f->ctrl.EseguiComandoPagina(parola); }
    // Brings a stored record onto the page and empties the log, so expectations start at the next
    // command. A failed assertion returns from this helper alone, and the calling test goes on.
    void mostra(int anno, int numero) {
        f->anno->setText(QString::number(anno));
        f->numero->setText(QString::number(numero));
        ASSERT_TRUE(comando("Ricerca"));
        f->registro.clear();
    }
    // No transaction is left open on the workspace.
    void nessunaTransazione() {
        // Committing with nothing open must raise the "not started" error. If a transaction were
        // open, this call would commit it and the check would fail, so read the rows before
        // calling it, not after.
        EXPECT_EQ(numeroDi([] { AreaLavoro::Conferma(kArea); }), NumeriErroreDb::TransazioneNonAvviata);
    }

    // Members are destroyed in reverse order, so the window declared below goes before the
    // connection manager it was given.
    GestConnessioni gc;
    QString conn;
    std::unique_ptr<FinestraProva> f;
    // Replies queued with Rispondi are used by the boxes that open later. A test that expects
    // senzaRisposta to be 0 also proves that no unplanned box appeared.
    DialoghiDiProva dialoghi;
};

TEST_P(GestPaginaSchedaTest, AvvioPaginaVuotaInRicercaConLaBarraDelloStato) {
    EXPECT_EQ(f->ctrl.StatoPagina(), StatoScheda::Ricerca);
    EXPECT_TRUE(f->descrizione->text().isEmpty());
    // The 40 comes from the column size function set in SetUp, while the 6 below comes from the
    // field's registration, since that function gives 0 for NumRif.
    EXPECT_EQ(f->descrizione->maxLength(), 40);
    EXPECT_EQ(f->numero->maxLength(), 6);
    EXPECT_TRUE(f->numero->toolTip().contains("Impostare a 0"));
    EXPECT_TRUE(f->abilitato("Ricerca"));
    EXPECT_FALSE(f->abilitato("Salva"));
    EXPECT_FALSE(f->abilitato("Cancella"));
    EXPECT_EQ(f->ctrl.NomeCampoControllo(f->cliente), "|-|GruppoCli|MastroCli|ContoCli");
    // Seven fields are registered: the client box counts as one despite its three columns, and the
    // state label counts too.
    EXPECT_EQ(f->ctrl.CampiPagina().size(), 7);
    EXPECT_EQ(numeroDi([&] { f->ctrl.CampiPagina("Inesistente"); }), NumeriErrore::OggettoNonTrovato);
    f->show();
    // The picture goes two levels above the executable's folder. It is a by-product for viewing:
    // the result of saving it is not checked.
    QDir().mkpath(QCoreApplication::applicationDirPath() + "/../../schermate");
    f->grab().save(QCoreApplication::applicationDirPath() + "/../../schermate/GestPaginaScheda_prova.png");
}

TEST_P(GestPaginaSchedaTest, RicercaLeggeERiempieICampiNellOrdineDegliAgganci) {
    inserisci(2024, 2, "Rossi", "1234.5");
    f->anno->setText("2024");
    f->numero->setText("2");
    ASSERT_TRUE(comando("Ricerca"));
    // Hook 3 wraps the whole search and hook 5 the reading. The state change begins inside the
    // reading, before "D5", and is completed after it with "D1(1)", the stored state.
    EXPECT_EQ(f->registro, QStringList({"P3", "P5", "P1", "D5", "D1(1)", "D3"}));
    EXPECT_EQ(f->ctrl.StatoPagina(), StatoScheda::Memorizzato);
    EXPECT_EQ(f->descrizione->text(), "Rossi");
    EXPECT_EQ(f->data->text(), "05/03/2024");
    EXPECT_EQ(f->cliente->text(), "01-02-000123");
    // The mask groups thousands with a dot, uses a decimal comma and adds no trailing zeros:
    // 1234.5 becomes 1.234,5. Filling the boxes fires their change signal, yet the page must still
    // report no changes.
    EXPECT_EQ(f->importo->text(), "1.234,5");
    EXPECT_TRUE(f->ctrl.TestoModifiche().isEmpty());
    EXPECT_EQ(f->ctrl.AccessoDati().ValoreCampo(f->ctrl.HandleDati(), "Descrizione", TipoValore::Testo).toString(),
              "Rossi");
    EXPECT_TRUE(f->abilitato("Cancella"));
    EXPECT_TRUE(f->abilitato("Salva"));
}

TEST_P(GestPaginaSchedaTest, RicercaPerCampiConOperatoriEValoriSoloLegati) {
    inserisci(2024, 1, "50% sconto");
    inserisci(2024, 2, "500 pezzi");
    inserisci(2024, 3, "ROSSI mario");
    inserisci(2024, 4, "O'Brien_x");
    inserisci(2024, 5, "Ob'rienZx");
    struct Caso {
        QString descrizione, cliente;
        int trovato; // NumRif of the first record found, 0 none
    };
    // The rows share one client, so searching by 01-02-000123 must return the lowest key, number
    // 1. Text without a star matches from the start: 500 finds "500 pezzi".
    const QList<Caso> casi = {
        {"50%", "", 1}, // "%" is a character, not a wildcard
        {"500", "", 2},
        {"rossi", "", 3},     // "like*" ignores case
        {"O'Brien_", "", 4},  // a quote and "_" reach the query as data
        {"Ob'rien*x", "", 5}, // "*" stands for any text
        {"x'; DROP TABLE Prova; --", "", 0},
        {"", "01-02-000123", 1},
        {"", "01-02-999999", 0},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.descrizione.toStdString() + " " + caso.cliente.toStdString());
        ASSERT_TRUE(comando("Annulla"));
        // The key boxes are emptied so that the search depends on the description or the client
        // alone.
        f->anno->clear();
        f->numero->clear();
        f->descrizione->setText(caso.descrizione);
        f->cliente->setText(caso.cliente);
        // The message box opens during the command, so its reply has to be queued beforehand.
        if (caso.trovato == 0)
            dialoghi->Rispondi(Msg::Ok);
        EXPECT_EQ(comando("Ricerca"), caso.trovato != 0);
        if (caso.trovato != 0)
            EXPECT_EQ(f->numero->text(), QString::number(caso.trovato));
        else
            EXPECT_EQ(dialoghi->testi().last(), "Nessun record trovato");
    }
    // The five rows are still there, so the DROP TABLE text was compared as a value and not
    // executed.
    EXPECT_EQ(righe(), 5);
    EXPECT_EQ(dialoghi->senzaRisposta(), 0);
}

TEST_P(GestPaginaSchedaTest, InserimentoESalvataggioDiUnNuovoRecord) {
    f->anno->setText("2024");
    f->numero->setText("0");
    // The number 0 asks for a new record. The pre-hook of the search switches the page to insert,
    // then the pre-hook of the save replaces 0 with 7 before the row is written.
    f->suPri = [&](int op, QVariant&, QVariantList&) {
        if (op == OperScheda::RicercaChiave && f->numero->text() == "0")
            f->ctrl.PassaAInserimento();
        if (op == OperScheda::Salvataggio && f->numero->text() == "0")
            f->numero->setText("7"); // the window numbers the new record
        return QVariant(0);
    };
    ASSERT_TRUE(comando("Ricerca"));
    // The switch happens inside the search hook, so the page clearing and the change to state 2
    // sit between "P3" and "D3", and no reading hook 5 appears.
    EXPECT_EQ(f->registro, QStringList({"P3", "P8", "P1", "D8(nuovo)", "D1(2)", "D3"}));
    EXPECT_EQ(f->ctrl.StatoPagina(), StatoScheda::Inserimento);
    EXPECT_EQ(f->numero->text(), "0");        // the typed key stays
    EXPECT_EQ(f->data->text(), "01/02/2024"); // defaults of a new record
    f->registro.clear();
    f->descrizione->setText("Nuovo");
    f->cliente->setText("05-06-000777");
    f->importo->setText("12,3456");
    EXPECT_FALSE(f->ctrl.TestoModifiche().isEmpty());
    ASSERT_TRUE(comando("Salva"));
    // A new record has no hook 27, which belongs to the update of a stored one. The change to
    // state 1 follows the successful post-save hook.
    EXPECT_EQ(f->registro, QStringList({"P4", "P7", "P12", "P25", "D25", "D12(ok)", "P1", "D1(1)"}));
    EXPECT_EQ(f->ctrl.StatoPagina(), StatoScheda::Memorizzato);
    EXPECT_EQ(riga(2024, 7), "Nuovo|000777|12.346"); // rounded to the registered 3 decimals
    EXPECT_TRUE(f->ctrl.TestoModifiche().isEmpty());
    EXPECT_EQ(f->ctrl.UltimoErrore(0), 0);
    nessunaTransazione();
}

TEST_P(GestPaginaSchedaTest, RifiutiDegliAgganciConIlNomeDelCampo) {
    // A pre-hook refuses by putting a value in rit. Text names the field that must receive the
    // focus, while 1 refuses without naming one. The expected log shows how far the save got.
    struct Caso {
        int operazione;
        QVariant risposta;
        QStringList registro;
    };
    const QList<Caso> casi = {
        {OperScheda::Controllo, "Descrizione", {"P4"}},
        {OperScheda::ControlloNumero, 1, {"P4", "P7"}},
        {OperScheda::Salvataggio, "Importo", {"P4", "P7", "P12"}},
        // after the pre-hook 27 the post-save hook comes whatever happens
        {OperScheda::PrimaDiAggiornare, 1, {"P4", "P7", "P12", "P27", "D12(no)"}},
        {OperScheda::Scrittura, 1, {"P4", "P7", "P12", "P27", "P25", "D12(no)"}},
    };
    inserisci(2024, 1, "Prima");
    f->show();
    // Qt reports a focus widget for the active window, so the window has to be shown and activated
    // first.
    QApplication::setActiveWindow(f.get());
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.operazione);
        mostra(2024, 1);
        // The focus starts on a field no case names, so finding it on the refused field proves
        // that the page moved it.
        f->anno->setFocus();
        f->descrizione->setText("Dopo");
        f->suPri = [&](int op, QVariant& rit, QVariantList&) {
            if (op == caso.operazione)
                rit = caso.risposta;
            return QVariant(0);
        };
        EXPECT_FALSE(comando("Salva"));
        f->suPri = nullptr;
        EXPECT_EQ(f->registro, caso.registro);
        EXPECT_EQ(riga(2024, 1), "Prima|000123|0");
        if (caso.risposta.metaType().id() == QMetaType::QString) {
            EXPECT_EQ(QApplication::focusWidget(), f->ctrl.CampiPagina(caso.risposta.toString()).controllo.data());
        }
        EXPECT_FALSE(f->ctrl.TestoModifiche().isEmpty());
        // The refused change is still pending, and "Annulla" would ask about it. The setting
        // silences the question so that the next case starts from the stored record, then goes
        // back to "S".
        f->ctrl.ovScriviPar("MsgAnn", QStringLiteral("N"));
        ASSERT_TRUE(comando("Annulla"));
        f->ctrl.ovScriviPar("MsgAnn", QStringLiteral("S"));
    }
    nessunaTransazione();
}

TEST_P(GestPaginaSchedaTest, MascheraNelCampoETastiDellaBarra) {
    inserisci(2024, 1, "Uno", "1234.5");
    mostra(2024, 1);
    EXPECT_EQ(f->importo->text(), "1.234,5");
    // The focus steps are called directly. The text goes from 1.234,5 to 1234,5 and back, and
    // although the box signals both rewrites, neither may count as a user change.
    f->ctrl.CampoPresoFuocoScheda("Importo");
    EXPECT_EQ(f->importo->text(), "1234,5"); // the editing form
    f->ctrl.CampoPersoFuocoScheda("Importo");
    EXPECT_EQ(f->importo->text(), "1.234,5");
    EXPECT_TRUE(f->ctrl.TestoModifiche().isEmpty());

    // The shortcut is taken from the brackets at the start of the tooltip, so "(R) Ricerca"
    // answers to R. Code 189 finds the "(-)" entry, and a key without an entry gives empty text.
    f->barra->findChild<QAction*>("Ricerca")->setToolTip("(R) Ricerca");
    f->barra->findChild<QAction*>("ListaInd")->setToolTip("(-) Precedente nella lista");
    f->barra->findChild<QAction*>("VarKey")->setToolTip("(V) Varia campi chiave");
    EXPECT_EQ(f->ctrl.TastoPremuto('R'), "Ricerca");
    EXPECT_EQ(f->ctrl.TastoPremuto('V'), "VarKey");
    EXPECT_EQ(f->ctrl.TastoPremuto(189), "ListaInd");
    EXPECT_EQ(f->ctrl.TastoPremuto('Q'), "");
}

TEST_P(GestPaginaSchedaTest, AggiornamentoDiUnRecordMemorizzato) {
    inserisci(2024, 1, "Prima", "10");
    mostra(2024, 1);
    f->descrizione->setText("Dopo");
    // The dot is a thousands separator and the comma the decimal one, so this text is stored as
    // 2000.25.
    f->importo->setText("2.000,25");
    EXPECT_EQ(f->ctrl.TestoModifiche(), "Descrizione, Importo");
    ASSERT_TRUE(comando("Salva"));
    // The record was already in state 1 and stays there, so no state hook follows the save.
    EXPECT_EQ(f->registro, QStringList({"P4", "P7", "P12", "P27", "P25", "D25", "D12(ok)"}));
    EXPECT_EQ(riga(2024, 1), "Dopo|000123|2000.25");
    EXPECT_TRUE(f->ctrl.TestoModifiche().isEmpty());
    nessunaTransazione();
}

TEST_P(GestPaginaSchedaTest, TransazioneDellaFinestraEConsiglioDiErroreDelControllore) {
    // The window writes inside its own transaction (pre 27) and ends it in the post-save hook.
    inserisci(2024, 1, "Prima");
    mostra(2024, 1);
    long errore = 0;
    // TransInterna(false) tells the page that the window manages the transaction itself. The
    // post-save hook below ends that transaction and then sets the flag back to true.
    f->suPri = [&](int op, QVariant&, QVariantList&) {
        if (op == OperScheda::PrimaDiAggiornare) {
            AreaLavoro::Avvia(kArea);
            f->ctrl.TransInterna(false);
        }
        return QVariant(0);
    };
    f->suDop = [&](int op, QVariant& rit, QVariantList&) {
        if (op == OperScheda::Salvataggio) {
            AreaLavoro::Annulla(kArea); // a propagation step failed: everything goes back
            // The write itself succeeded, so the last error is 0 even though the window has just
            // rolled everything back, and the GestisciErrore branch is not taken.
            errore = f->ctrl.UltimoErrore(0);
            f->ctrl.TransInterna(true);
            if (errore < 0)
                rit = f->ctrl.GestisciErrore(errore, 0);
        }
        return QVariant(0);
    };
    f->descrizione->setText("Dopo");
    comando("Salva");
    EXPECT_EQ(errore, 0);
    EXPECT_EQ(riga(2024, 1), "Prima|000123|0");
    // After the rollback the table holds the old description again, so the page must not treat the
    // change as saved.
    EXPECT_EQ(f->ctrl.TestoModifiche(), "Descrizione"); // the change is still to be saved
    nessunaTransazione();
}

TEST_P(GestPaginaSchedaTest, ScritturaFallitaDiUnMemorizzatoPassataAllaFinestra) {
    // Another workstation deletes the record shown; the update finds nothing to write.
    inserisci(2024, 1, "Prima");
    mostra(2024, 1);
    QVariant esitoVisto;
    long errore = 0;
    f->suDop = [&](int op, QVariant& rit, QVariantList&) {
        if (op == OperScheda::Salvataggio) {
            // On entry rit already carries the outcome of the failed write. It is kept aside
            // because GestisciErrore replaces it below.
            esitoVisto = rit;
            errore = f->ctrl.UltimoErrore(0);
            if (errore < 0)
                rit = f->ctrl.GestisciErrore(errore, 0);
        }
        return QVariant(0);
    };
    dbProva->Esegui("DELETE FROM Prova");
    f->descrizione->setText("Dopo");
    dialoghi->Rispondi(Msg::Ok);
    QVariant esito;
    EXPECT_FALSE(f->ctrl.EseguiComandoPagina("Salva", &esito));
    EXPECT_EQ(f->registro, QStringList({"P4", "P7", "P12", "P27", "P25", "D25", "D12(no)"}));
    // UltimoErrore returns database errors with a minus sign, which is why the hooks test for a
    // value below 0.
    EXPECT_EQ(errore, -NumeriErrore::ConflittoScrittura);
    EXPECT_FALSE(esitoVisto.toString().isEmpty());
    EXPECT_FALSE(esito.toString().isEmpty());
    ASSERT_EQ(dialoghi->testi().size(), 1); // shown once, by the window's call
    EXPECT_TRUE(dialoghi->testi().first().contains("cancellato da un altro utente"));
    EXPECT_EQ(righe(), 0);
    nessunaTransazione();
}

TEST_P(GestPaginaSchedaTest, ErroreInUnAgganciaNonLasciaTransazioniAperte) {
    inserisci(2024, 1, "Prima");
    // an error in the post-save hook, with the window's transaction still open
    mostra(2024, 1);
    f->suPri = [&](int op, QVariant&, QVariantList&) {
        if (op == OperScheda::PrimaDiAggiornare) {
            AreaLavoro::Avvia(kArea);
            f->ctrl.TransInterna(false);
        }
        return QVariant(0);
    };
    f->suDop = [&](int op, QVariant&, QVariantList&) -> QVariant {
        // The exception leaves the hook before it can end the transaction opened in hook 27. The
        // page has to roll it back and set TransInterna to true again, as the checks below verify.
        if (op == OperScheda::Salvataggio)
            throw ErroreEsecuzione(13, "Tipo non corrispondente", "AggModCambio");
        return 0;
    };
    f->descrizione->setText("Dopo");
    dialoghi->Rispondi(Msg::Ok);
    comando("Salva");
    EXPECT_TRUE(dialoghi->testi().last().contains("Tipo non corrispondente"));
    EXPECT_TRUE(f->ctrl.TransInterna());
    EXPECT_EQ(riga(2024, 1), "Prima|000123|0");
    nessunaTransazione();

    // an error in a pre-hook of a new record: nothing written, the error reported
    f->suDop = nullptr;
    f->suPri = [&](int op, QVariant&, QVariantList&) -> QVariant {
        if (op == OperScheda::Salvataggio)
            throw ErroreEsecuzione(6, "Overflow", "RicUltNum");
        return 0;
    };
    // The description changed above was never stored, so leaving the record would otherwise ask
    // for confirmation.
    f->ctrl.ovScriviPar("MsgAnn", QStringLiteral("N"));
    ASSERT_TRUE(comando("Ricerca")); // back to an empty search page
    f->numero->setText("5");
    ASSERT_TRUE(f->ctrl.PassaAInserimento());
    f->registro.clear();
    dialoghi->Rispondi(Msg::Ok);
    EXPECT_FALSE(comando("Salva"));
    EXPECT_EQ(f->registro, QStringList({"P4", "P7", "P12"}));
    EXPECT_TRUE(dialoghi->testi().last().startsWith("Errore n° 6 : Overflow"));
    // Error 6 thrown by the hook is reported as -6, the same sign used for errors met by the
    // write.
    EXPECT_EQ(f->ctrl.UltimoErrore(0), -6);
    EXPECT_EQ(righe(), 1);
    nessunaTransazione();
    EXPECT_EQ(dialoghi->senzaRisposta(), 0);
}

TEST_P(GestPaginaSchedaTest, ChiaveDuplicataRiscrittaColNumeroSeguenteOAbbandonata) {
    inserisci(2024, 1, "Esistente");
    inserisci(2024, 2, "Esistente");
    int risposta = 4;
    // After a write, arr[2] holds the error number, or 0 on success. Answering 4 writes again with
    // the values now in the boxes, and 2 gives up. The variable risposta is captured by reference,
    // so the second half of the test changes the answer without replacing the hook.
    f->suDop = [&](int op, QVariant& rit, QVariantList& arr) {
        if (op == OperScheda::Scrittura && arr.value(2).toLongLong() != 0) {
            EXPECT_EQ(arr.value(2).toLongLong(), NumeriErrore::ChiaveDuplicata);
            if (risposta == 4)
                f->numero->setText(QString::number(f->numero->text().toInt() + 1));
            rit = risposta;
        }
        return QVariant(0);
    };
    f->anno->setText("2024");
    f->numero->setText("1");
    ASSERT_TRUE(f->ctrl.PassaAInserimento());
    f->descrizione->setText("Nuovo");
    f->registro.clear();
    ASSERT_TRUE(comando("Salva"));
    // Numbers 1 and 2 are taken, so the writes try 1, 2 and 3. Each attempt gives a "D25", but the
    // single "P25" shows that the pre-hook is not repeated.
    EXPECT_EQ(f->registro, QStringList({"P4", "P7", "P12", "P25", "D25", "D25", "D25", "D12(ok)", "P1", "D1(1)"}));
    EXPECT_EQ(riga(2024, 3), "Nuovo||0");
    EXPECT_EQ(f->numero->text(), "3");
    nessunaTransazione();

    // the window gives up: nothing stored, the page stays in insert, no post-save hook
    risposta = 2;
    f->ctrl.ovScriviPar("MsgAnn", QStringLiteral("N"));
    ASSERT_TRUE(comando("Ricerca"));
    f->anno->setText("2024");
    f->numero->setText("1");
    ASSERT_TRUE(f->ctrl.PassaAInserimento());
    f->descrizione->setText("Rinuncia");
    f->registro.clear();
    EXPECT_FALSE(comando("Salva"));
    EXPECT_EQ(f->registro, QStringList({"P4", "P7", "P12", "P25", "D25"}));
    EXPECT_EQ(f->ctrl.StatoPagina(), StatoScheda::Inserimento);
    // Two initial rows plus the one stored as number 3: the abandoned record added nothing.
    EXPECT_EQ(righe(), 3);
    nessunaTransazione();
}

TEST_P(GestPaginaSchedaTest, DueConnessioniInCorsaSullaStessaChiave) {
    // Both windows take the same next number before either writes; the second write meets the first's key.
    GestConnessioni gc2;
    const QString conn2 = gc2.ApriConnessione(dbProva->testoConnessione());
    AreaLavoro::Imposta(kArea + 1, gc2, conn2);
    FinestraProva altra;
    altra.Imposta(gc2, conn2, kArea + 1);
    inserisci(2024, 1, "Esistente");
    // The hook captures the pointer w by value, so each window raises the number in its own box.
    for (FinestraProva* w : {f.get(), &altra}) {
        w->suDop = [w](int op, QVariant& rit, QVariantList& arr) {
            if (op == OperScheda::Scrittura && arr.value(2).toLongLong() != 0) {
                w->numero->setText(QString::number(w->numero->text().toInt() + 1));
                rit = 4;
            }
            return QVariant(0);
        };
        w->anno->setText("2024");
        w->numero->setText("2");
        ASSERT_TRUE(w->ctrl.PassaAInserimento());
        w->descrizione->setText(w == f.get() ? "Primo" : "Secondo");
    }
    // The first save takes number 2. The second meets that key, moves to 3 and writes again, hence
    // its two "D25" entries.
    ASSERT_TRUE(comando("Salva"));
    ASSERT_TRUE(altra.ctrl.EseguiComandoPagina("Salva"));
    EXPECT_EQ(riga(2024, 2), "Primo||0");
    EXPECT_EQ(riga(2024, 3), "Secondo||0");
    EXPECT_EQ(altra.registro.count("D25"), 2);
    nessunaTransazione();
    EXPECT_EQ(numeroDi([] { AreaLavoro::Conferma(kArea + 1); }), NumeriErroreDb::TransazioneNonAvviata);
}

TEST_P(GestPaginaSchedaTest, CancellazioneConfermataORifiutata) {
    inserisci(2024, 1, "Da cancellare");
    mostra(2024, 1);
    // A value left in rit by the pre-hook refuses the deletion: the log stops at "P16" and the row
    // stays.
    f->suPri = [](int op, QVariant& rit, QVariantList&) {
        if (op == OperScheda::Cancellazione)
            rit = 1;
        return QVariant(0);
    };
    EXPECT_FALSE(comando("Cancella"));
    EXPECT_EQ(f->registro, QStringList({"P16"}));
    EXPECT_EQ(righe(), 1);
    f->suPri = nullptr;
    f->registro.clear();
    ASSERT_TRUE(comando("Cancella"));
    // After the deletion the page clears itself and goes back to state 0, the search. As in a
    // reading, the state change begins before the other hook's "after" entry and ends after it.
    EXPECT_EQ(f->registro, QStringList({"P16", "D16", "P8", "P1", "D8", "D1(0)"}));
    EXPECT_EQ(righe(), 0);
    EXPECT_EQ(f->ctrl.StatoPagina(), StatoScheda::Ricerca);
    EXPECT_TRUE(f->descrizione->text().isEmpty());
    nessunaTransazione();
}

TEST_P(GestPaginaSchedaTest, DuplicazioneInDueFasi) {
    inserisci(2024, 1, "Originale", "5");
    mostra(2024, 1);
    // In the first phase arr[1] is 1 and the page is already in the duplication state. The window
    // gives the copy its own key here, since writing it with the source's key would collide.
    f->suDop = [&](int op, QVariant& rit, QVariantList& arr) {
        if (op == OperScheda::Duplicazione && rit.toString().isEmpty() && arr.value(1).toInt() == 1) {
            EXPECT_EQ(f->ctrl.StatoPagina(), StatoScheda::Duplicazione);
            f->numero->setText("9");
        }
        return QVariant(0);
    };
    ASSERT_TRUE(comando("Duplica"));
    EXPECT_EQ(f->registro, QStringList({"P17", "P1", "D17(1)", "D1(3)"}));
    EXPECT_EQ(f->ctrl.StatoPagina(), StatoScheda::Duplicazione);
    // Between the two phases the page is bound to no stored row, so there is nothing to delete and
    // "Cancella" is disabled.
    EXPECT_TRUE(f->ctrl.HandleDati().isEmpty());
    EXPECT_TRUE(f->abilitato("Duplica"));
    EXPECT_FALSE(f->abilitato("Cancella"));
    f->registro.clear();
    ASSERT_TRUE(comando("Duplica"));
    // The second "Duplica" does the writing: hook 25 runs, the phase becomes 2 and the page ends
    // in state 1 on the copy. The save hooks 4, 7 and 12 take no part.
    EXPECT_EQ(f->registro, QStringList({"P17", "P25", "D25", "P1", "D17(2)", "D1(1)"}));
    EXPECT_EQ(riga(2024, 9), "Originale|000123|5");
    EXPECT_EQ(riga(2024, 1), "Originale|000123|5");
    EXPECT_EQ(f->ctrl.StatoPagina(), StatoScheda::Memorizzato);

    // "Annulla" between the phases goes back to the source record
    ASSERT_TRUE(comando("Duplica"));
    f->ctrl.ovScriviPar("MsgAnn", QStringLiteral("N"));
    ASSERT_TRUE(comando("Annulla"));
    EXPECT_EQ(f->numero->text(), "9");
    EXPECT_EQ(f->ctrl.StatoPagina(), StatoScheda::Memorizzato);
    EXPECT_EQ(righe(), 2);
}

TEST_P(GestPaginaSchedaTest, NavigazioneInOrdineDiChiave) {
    // The rows are inserted out of order, so the sequence 2023/5, 2024/1, 2024/2 can come from the
    // key and not from the order of insertion.
    inserisci(2024, 2, "C");
    inserisci(2023, 5, "A");
    inserisci(2024, 1, "B");
    const auto numeroMostrato = [&] { return f->anno->text() + "/" + f->numero->text(); };
    ASSERT_TRUE(comando("Successivo")); // from an empty page: the first record
    EXPECT_EQ(numeroMostrato(), "2023/5");
    EXPECT_EQ(f->registro.mid(0, 4), QStringList({"P5", "P1", "D5", "D1(1)"}));
    ASSERT_TRUE(comando("Successivo"));
    EXPECT_EQ(numeroMostrato(), "2024/1");
    ASSERT_TRUE(comando("Successivo"));
    EXPECT_EQ(numeroMostrato(), "2024/2");
    // Moving past the last record shows a message, returns false and leaves the page where it was.
    dialoghi->Rispondi(Msg::Ok);
    EXPECT_FALSE(comando("Successivo"));
    EXPECT_EQ(dialoghi->testi().last(), "Raggiunta la fine dell'archivio");
    EXPECT_EQ(numeroMostrato(), "2024/2");
    ASSERT_TRUE(comando("Precedente"));
    EXPECT_EQ(numeroMostrato(), "2024/1");
    ASSERT_TRUE(comando("Inizio"));
    EXPECT_EQ(numeroMostrato(), "2023/5");
    dialoghi->Rispondi(Msg::Ok);
    EXPECT_FALSE(comando("Precedente"));
    EXPECT_EQ(dialoghi->testi().last(), "Raggiunto l'inizio dell'archivio");
    ASSERT_TRUE(comando("Fine"));
    EXPECT_EQ(numeroMostrato(), "2024/2");
    // a field kept fixed limits the first and last record to its value
    f->anno->setText("2023");
    // With the year held at 2023, "Fine" must stop at 2023/5, although 2024/2 is the last record
    // of the table.
    f->ctrl.CampiPagina("Anno").oiKeyFisso = 2;
    f->ctrl.ovScriviPar("MsgAnn", QStringLiteral("N"));
    ASSERT_TRUE(comando("Fine"));
    EXPECT_EQ(numeroMostrato(), "2023/5");
    f->ctrl.CampiPagina("Anno").oiKeyFisso = 0;
    EXPECT_EQ(dialoghi->senzaRisposta(), 0);
}

TEST_P(GestPaginaSchedaTest, ModificheInSospesoChiedonoPrimaDiPerderle) {
    inserisci(2024, 1, "A");
    inserisci(2024, 2, "B");
    mostra(2024, 1);
    f->descrizione->setText("Cambiata");
    // Answering No keeps the typed text and stays on the record, and the same answer below stops
    // the closing. With nothing pending, PuoChiudere returns true without asking.
    dialoghi->Rispondi(Msg::No);
    EXPECT_FALSE(comando("Successivo"));
    EXPECT_EQ(f->descrizione->text(), "Cambiata");
    dialoghi->Rispondi(Msg::No);
    EXPECT_FALSE(f->ctrl.PuoChiudere(0));
    dialoghi->Rispondi(Msg::Si);
    ASSERT_TRUE(comando("Annulla"));
    EXPECT_EQ(f->descrizione->text(), "A");
    EXPECT_TRUE(f->ctrl.PuoChiudere(0));
    // "MsgAnn" at "N": "Annulla" drops the changes without asking
    f->descrizione->setText("Cambiata");
    f->ctrl.ovScriviPar("MsgAnn", QStringLiteral("N"));
    ASSERT_TRUE(comando("Annulla"));
    EXPECT_EQ(f->descrizione->text(), "A");
    EXPECT_EQ(f->ctrl.ovLeggiPar("MsgAnn").toString(), "N");
    EXPECT_EQ(dialoghi->senzaRisposta(), 0);
    EXPECT_EQ(righe(), 2);
}

TEST_P(GestPaginaSchedaTest, SolaLetturaRifiutaOgniScrittura) {
    inserisci(2024, 1, "Protetto");
    mostra(2024, 1);
    f->ctrl.ModoLetturaScrittura(0);
    EXPECT_TRUE(f->descrizione->isReadOnly());
    EXPECT_FALSE(f->abilitato("Salva"));
    EXPECT_FALSE(f->abilitato("Cancella"));
    // setText works on a read-only box, so the change does reach the page. The refusal must
    // therefore come from the commands, not from the locked boxes or the disabled buttons.
    f->descrizione->setText("Cambiata"); // typed by code past the locked box
    for (const QString parola : {"Salva", "Cancella", "Duplica", "VarKey"}) {
        SCOPED_TRACE(parola.toStdString());
        dialoghi->Rispondi(Msg::Ok);
        EXPECT_FALSE(comando(parola));
        EXPECT_EQ(dialoghi->testi().last(), "Pagina in sola lettura: modifiche non consentite");
    }
    dialoghi->Rispondi(Msg::Ok);
    EXPECT_FALSE(f->ctrl.PassaAInserimento());
    EXPECT_TRUE(f->registro.isEmpty()); // no hook ran
    EXPECT_EQ(riga(2024, 1), "Protetto|000123|0");
    EXPECT_EQ(f->ctrl.StatoPagina(), StatoScheda::Memorizzato);
    // a search page stays open to typing
    f->numero->setText("99");
    // The key typed over the record sends the page back to search, where the boxes have to accept
    // text even though the page is still read only.
    f->ctrl.VerificaUscitaCampo(0, 0);
    EXPECT_EQ(f->ctrl.StatoPagina(), StatoScheda::Ricerca);
    EXPECT_FALSE(f->descrizione->isReadOnly());
    f->ctrl.ModoLetturaScrittura(1);
    EXPECT_EQ(dialoghi->senzaRisposta(), 0);
}

TEST_P(GestPaginaSchedaTest, ChiaveDigitataSuUnRecordRiportaAllaRicerca) {
    inserisci(2024, 1, "Uno");
    inserisci(2024, 2, "Due");
    mostra(2024, 1);
    f->numero->setText("2");
    f->ctrl.ovScriviPar("InMuovi", QStringLiteral("S"));
    // Runs the check made on leaving a field. Number 2 differs from the key of the record shown,
    // so the page goes back to search, empties the other fields and keeps the typed number.
    f->ctrl.VerificaUscitaCampo(0, 0);
    f->ctrl.ovScriviPar("InMuovi", QStringLiteral("N"));
    EXPECT_EQ(f->ctrl.StatoPagina(), StatoScheda::Ricerca);
    EXPECT_EQ(f->numero->text(), "2");
    EXPECT_TRUE(f->descrizione->text().isEmpty());
    ASSERT_TRUE(comando("Ricerca"));
    EXPECT_EQ(f->descrizione->text(), "Due");
    // with "VarKey" the typed key is the record's new key
    ASSERT_TRUE(comando("VarKey"));
    f->numero->setText("20");
    f->ctrl.VerificaUscitaCampo(0, 0);
    EXPECT_EQ(f->ctrl.StatoPagina(), StatoScheda::Memorizzato);
    ASSERT_TRUE(comando("Salva"));
    EXPECT_EQ(riga(2024, 20), "Due|000123|0");
    EXPECT_EQ(riga(2024, 2), "<nessuna>");
    // the saved key is the record's own: leaving the field keeps the record
    f->ctrl.VerificaUscitaCampo(0, 0);
    EXPECT_EQ(f->ctrl.StatoPagina(), StatoScheda::Memorizzato);
    EXPECT_TRUE(f->ctrl.TestoModifiche().isEmpty());
    // a change of key dropped with "Annulla", or left for another record, is over
    for (const char* parola : {"Annulla", "Precedente"}) {
        SCOPED_TRACE(parola);
        ASSERT_TRUE(comando("VarKey"));
        EXPECT_TRUE(f->ctrl.VariazioneChiave());
        f->numero->setText("30");
        // Number 30 is a pending change, so both commands ask before dropping it.
        dialoghi->Rispondi(Msg::Si);
        ASSERT_TRUE(comando(QString::fromLatin1(parola)));
        EXPECT_FALSE(f->ctrl.VariazioneChiave());
        // With the key change over, a typed key means a search again. Were the flag still set, the
        // page would stay on the record as it did with number 20.
        f->numero->setText("31");
        f->ctrl.VerificaUscitaCampo(0, 0);
        EXPECT_EQ(f->ctrl.StatoPagina(), StatoScheda::Ricerca);
        // Goes back to the same record, so that the second word starts from the same point as the
        // first.
        mostra(2024, 20);
    }
    EXPECT_EQ(riga(2024, 30), "<nessuna>");
}

// A key typed over the record shown, without "VarKey", never reaches the table: the save is refused before any
// hook runs, naming the key fields and the word that changes them.
TEST_P(GestPaginaSchedaTest, UnaChiaveCambiataSenzaVarKeyNonVieneScritta) {
    inserisci(2024, 1, "Uno");
    mostra(2024, 1);
    f->numero->setText("7"); // written into the box, its leave never run
    f->descrizione->setText("Cambiata");
    dialoghi->Rispondi(Msg::Ok);
    EXPECT_FALSE(comando("Salva"));
    EXPECT_TRUE(f->registro.isEmpty());
    ASSERT_EQ(dialoghi->testi().size(), 1);
    // The message uses the field's label, Numero, and not its column name NumRif.
    EXPECT_EQ(dialoghi->testi().first(),
              QStringLiteral("Campi chiave modificati (Numero): per cambiarli usare \"Varia campi chiave\""));
    EXPECT_EQ(riga(2024, 1), "Uno|000123|0");
    EXPECT_EQ(riga(2024, 7), "<nessuna>");
    EXPECT_EQ(f->ctrl.StatoPagina(), StatoScheda::Memorizzato);
    EXPECT_EQ(f->numero->text(), "7");
    nessunaTransazione();
}

// A save rolled back after its post-save hook worked a figure out into the page and wrote it: the figure goes back
// to the one the page showed before the save, the user's own change stays pending, and the window hears of it.
// The next save stores the user's change alone.
TEST_P(GestPaginaSchedaTest, UnSalvataggioAnnullatoRidaAiCampiITestiDiPrima) {
    inserisci(2024, 1, "Uno", "10");
    mostra(2024, 1);
    // Imposta does not enable this hook. Without this line the rollback would leave no "D29" in
    // the log.
    f->ctrl.AbilitaAggancio(OperScheda::SalvataggioAnnullato, true);
    const QString importo = f->importo->text();
    bool riscritto = false;
    // The hook puts 99 in the amount, has the record written a second time and then refuses
    // through rit. The rollback has to undo both writes, so the row keeps "Uno" and 10.
    f->suDop = [&](int op, QVariant& rit, QVariantList&) {
        if (op == OperScheda::Salvataggio) {
            f->importo->setText("99,000");
            riscritto = f->ctrl.ScriviDiNuovo();
            rit = 1; // a later step of the hook failed
        }
        return QVariant(0);
    };
    f->descrizione->setText("Due");
    EXPECT_FALSE(comando("Salva"));
    EXPECT_TRUE(riscritto);
    EXPECT_EQ(f->registro.last(), "D29");
    EXPECT_EQ(riga(2024, 1), "Uno|000123|10");
    EXPECT_EQ(f->importo->text(), importo);
    EXPECT_EQ(f->descrizione->text(), "Due");
    // The amount is not listed: its box has its former text back, and a figure worked out by the
    // hook must not remain as if the user had typed it.
    EXPECT_EQ(f->ctrl.TestoModifiche(), "Descrizione");
    nessunaTransazione();
    f->suDop = nullptr;
    ASSERT_TRUE(comando("Salva"));
    EXPECT_EQ(riga(2024, 1), "Due|000123|10");
    // A save that succeeds does not call the rollback hook.
    EXPECT_NE(f->registro.last(), "D29");
}

// A search list that hands back the key it was asked to move to.
class ListaProva : public FinestraListaScheda {
public:
    void impOggBase(GestPaginaScheda* pagina) override { m_pagina = pagina; }
    void MostraLista() override { ++mostrata; }
    void ListaAvanti() override { m_pagina->MostraChiave(avanti); }
    void ListaIndietro() override { m_pagina->MostraChiave(indietro); }
    int mostrata = 0;
    // Key values in the order of the primary key, Anno and then NumRif, as in {2024, 2}.
    QVariantList avanti, indietro;

private:
    // Null until impOggBase is called. The two scrolling methods dereference it, so the list has
    // to be handed to the page with ImpostaFinestraLista before they run.
    GestPaginaScheda* m_pagina = nullptr;
};

TEST_P(GestPaginaSchedaTest, ListaEScorrimentoNellaLista) {
    inserisci(2024, 1, "Uno");
    inserisci(2024, 2, "Due");
    ListaProva lista;
    lista.avanti = {2024, 2};
    lista.indietro = {2024, 1};
    // The list is passed through a variable of the base pointer type, and the check after the call
    // makes sure that it still points to the same list.
    FinestraListaScheda* perRiferimento = &lista;
    f->ctrl.ImpostaFinestraLista(f.get(), &gc, conn, perRiferimento);
    EXPECT_EQ(perRiferimento, &lista);
    ASSERT_TRUE(comando("Lista"));
    EXPECT_EQ(lista.mostrata, 1);
    ASSERT_TRUE(comando("ListaAvanti"));
    EXPECT_EQ(f->descrizione->text(), "Due");
    ASSERT_TRUE(comando("ListaInd"));
    EXPECT_EQ(f->descrizione->text(), "Uno");
    // The window's ChiudiFrm just logs the call and closes nothing, so "Menu" can still be run
    // afterwards.
    EXPECT_TRUE(comando("Chiudi"));
    EXPECT_TRUE(comando("Menu"));
    EXPECT_EQ(f->registro.mid(f->registro.size() - 2), QStringList({"ChiudiFrm", "MenuFrm"}));
}

// Tests written with TEST_P do not run until they are instantiated. This line does it for the
// fixture, with the database engine as the parameter.
QUOTIX_SU_ENTRAMBI_I_MOTORI(GestPaginaSchedaTest);

} // namespace
