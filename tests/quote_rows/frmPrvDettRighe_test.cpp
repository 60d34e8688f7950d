// The rows window's work on the rows: numbering, moving and renumbering, the totals strip, row types and
// print-command rows, the combos, the read-write mode and the locks of processed rows.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlError>
#include <QTableView>
#include <QToolBar>

#include "Dialoghi.h"
#include "FinestraRigheDiProva.h"
#include "ModelloRighe.h"
#include "UtilGenerali.h"
#include "ValoriTestata.h"
#include "frmPrvDett.h"

using quote_rows::frmPrvDett;

namespace {

bool Uguale(const char* a, const char* b) {
    return QString::fromUtf8(a).compare(QString::fromUtf8(b), Qt::CaseInsensitive) == 0;
}

// A working row of the quote: position, permanent number, article, type, gift flag (invalid: Null),
// quantity, total and row state; command and note for print-command and descriptive rows.
struct RigaProva {
    int rigDet;
    int rigLiv;
    const char* articolo;
    const char* tipo = "A";
    QVariant omaggio = QStringLiteral("N");
    double qta = 1;
    double totale = 10;
    const char* stato = "";
    const char* comando = "";
    const char* nota = "";
};

class RigheDelPreventivo : public ProvaFinestraRighe {
protected:
    // The quote's working rows become `righe`, read again by the window.
    void Prepara(int numero, const std::vector<RigaProva>& righe) {
        QSqlQuery q(Db());
        ASSERT_TRUE(q.exec(QStringLiteral("DELETE FROM QuotixDettApp WHERE Anno = 2024 AND NumRif = %1").arg(numero)));
        for (const RigaProva& r : righe) {
            ASSERT_TRUE(q.prepare(QStringLiteral(
                "INSERT INTO QuotixDettApp (Anno, NumRif, RigDet, RigLiv, Articolo, TipoRiga, Omaggio, Qta, "
                "ValTotale, StatoRiga, Comando, NotaSopra, Iva, UM, FatCon) VALUES (2024, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                "?, ?, '22', 'PZ', 1)")));
            for (const QVariant& v :
                 {QVariant(numero), QVariant(r.rigDet), QVariant(r.rigLiv),
                  *r.articolo ? QVariant(QString::fromLatin1(r.articolo)) : QVariant(QMetaType(QMetaType::QString)),
                  QVariant(QString::fromLatin1(r.tipo)),
                  r.omaggio.isValid() ? r.omaggio : QVariant(QMetaType(QMetaType::QString)), QVariant(r.qta),
                  QVariant(r.totale), QVariant(QString::fromLatin1(r.stato)), QVariant(QString::fromLatin1(r.comando)),
                  QVariant(QString::fromLatin1(r.nota))})
                q.addBindValue(v);
            ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        }
        Ctrl().Riposiziona(false, 1);
        PilotaFinestra::Attendi();
    }
    // "RigDet:RigLiv:Articolo" of each working row of the quote, in position order.
    QStringList Posizioni(int numero = 1) {
        QSqlQuery q(Db());
        QStringList r;
        q.exec(QStringLiteral("SELECT RigDet, RigLiv, Articolo FROM QuotixDettApp WHERE Anno = 2024 AND NumRif = "
                              "%1 ORDER BY RigDet")
                   .arg(numero));
        while (q.next())
            r << QStringLiteral("%1:%2:%3").arg(q.value(0).toInt()).arg(q.value(1).toInt()).arg(q.value(2).toString());
        return r;
    }
    int Conta(const QString& sql) {
        QSqlQuery q(Db());
        q.exec(sql);
        return q.next() ? q.value(0).toInt() : -1;
    }
    // Types an article row into the new row and saves it; "" when saved.
    QString NuovaRiga(const char* articolo) {
        Scrivi(Campo::Articolo, QString::fromLatin1(articolo));
        Scrivi(Campo::Descrizione, QStringLiteral("Riga di prova"));
        Scrivi(Campo::Quantita, QStringLiteral("1"));
        Completa();
        return Comando("Salva").toString();
    }
    // The row at grid position `riga` (1-based) shown, then deleted after the question.
    QString Cancella(int riga) {
        Ctrl().Riposiziona(false, riga);
        PilotaFinestra::Attendi();
        pilota->Dialoghi().Rispondi(Msg::Si);
        return Comando("Cancella").toString();
    }
    // A trigger that makes the statements on the working rows matching `condizione` fail (OLD and NEW rows).
    void Guasto(const char* evento, const char* condizione) {
        QSqlQuery q(Db());
        if (GetParam() == Motore::SQLite) {
            ASSERT_TRUE(q.exec(QStringLiteral("CREATE TRIGGER guasto BEFORE %1 ON QuotixDettApp WHEN %2 BEGIN "
                                              "SELECT RAISE(ABORT, 'guasto di prova'); END")
                                   .arg(QLatin1String(evento), QLatin1String(condizione))))
                << q.lastError().text().toStdString();
        } else {
            ASSERT_TRUE(
                q.exec(QStringLiteral("CREATE OR REPLACE FUNCTION guasto() RETURNS trigger LANGUAGE plpgsql AS $$ "
                                      "BEGIN IF %1 THEN RAISE EXCEPTION 'guasto di prova'; END IF; "
                                      "IF TG_OP = 'DELETE' THEN RETURN OLD; END IF; RETURN NEW; END $$")
                           .arg(QLatin1String(condizione))))
                << q.lastError().text().toStdString();
            ASSERT_TRUE(q.exec(QStringLiteral("CREATE TRIGGER guasto BEFORE %1 ON QuotixDettApp FOR EACH ROW "
                                              "EXECUTE FUNCTION guasto()")
                                   .arg(QLatin1String(evento))))
                << q.lastError().text().toStdString();
        }
    }
    void SenzaGuasto() {
        QSqlQuery q(Db());
        q.exec(QStringLiteral("DROP TRIGGER guasto") + (GetParam() == Motore::SQLite ? "" : " ON QuotixDettApp"));
    }
    // The before-hook of an operation called as the controller calls it: its answer, pvRit in `rit`.
    QVariant Prima(OperRighe::Codice op, QString* rit = nullptr) {
        QVariant r = QString();
        QVariantList dati;
        const QVariant esito = righe->PersLPaPri(op, r, dati);
        if (rit)
            *rit = r.toString();
        return esito;
    }
    QString UltimoMessaggio() { return pilota->Dialoghi().testi().value(pilota->Dialoghi().testi().size() - 1); }
};

std::vector<RigaProva> Cinque() {
    return {{1, 1, "SCR-160"}, {2, 2, "SED-ERG"}, {3, 3, "LAM-LED"}, {4, 4, "MON-27"}, {5, 5, "ARM-200"}};
}

// ---- numbering ------------------------------------------------------------------------------------------

// Positions are given after the last row (gaps stay) or before the row shown; RigLiv after the highest.
TEST_P(RigheDelPreventivo, UnaRigaNuovaPrendeLaPosizioneEIlNumeroSeguenti) {
    ASSERT_NE(Apri(1), nullptr);
    Prepara(1, {{1, 1, "SCR-160"}, {2, 7, "SED-ERG"}, {5, 3, "LAM-LED"}});
    Comando("Nuovo");
    ASSERT_EQ(NuovaRiga("MON-27"), QString());
    Comando("Annulla");
    EXPECT_EQ(Posizioni(), (QStringList{"1:1:SCR-160", "2:7:SED-ERG", "5:3:LAM-LED", "6:8:MON-27"}));
    // two rows one after the other get consecutive permanent numbers
    Comando("Nuovo");
    ASSERT_EQ(NuovaRiga("ARM-200"), QString());
    Comando("Annulla");
    EXPECT_EQ(Posizioni().last(), QStringLiteral("7:9:ARM-200"));
}

TEST_P(RigheDelPreventivo, InserireDavantiAllaPrimaRigaSpostaLeAltre) {
    ASSERT_NE(Apri(1), nullptr);
    Prepara(1, {{1, 1, "SCR-160"}, {2, 2, "SED-ERG"}, {3, 3, "LAM-LED"}});
    Ctrl().Riposiziona(false, 1);
    PilotaFinestra::Attendi();
    Comando("Inserisci");
    ASSERT_EQ(Ctrl().StatoRighe(), GestPaginaRighe::Inserimento);
    ASSERT_EQ(NuovaRiga("MON-27"), QString());
    Comando("Annulla");
    EXPECT_EQ(Posizioni(), (QStringList{"1:4:MON-27", "2:1:SCR-160", "3:2:SED-ERG", "4:3:LAM-LED"}));
}

TEST_P(RigheDelPreventivo, LaPrimaRigaDiUnPreventivoVuotoE1Su1) {
    frmPrvDett* f = Apri(4);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Ctrl().StatoRighe(), GestPaginaRighe::Inserimento);
    EXPECT_EQ(f->mlUltRigLiv(), 0);
    ASSERT_EQ(NuovaRiga("SCR-160"), QString());
    Comando("Annulla");
    EXPECT_EQ(Posizioni(4), QStringList{QStringLiteral("1:1:SCR-160")});
}

// Deleting one row closes its gap; deleting several renumbers every row from 1.
TEST_P(RigheDelPreventivo, LaCancellazioneRinumeraLeRighe) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    Prepara(1, Cinque());
    ASSERT_EQ(Cancella(3), QString());
    EXPECT_EQ(Posizioni(), (QStringList{"1:1:SCR-160", "2:2:SED-ERG", "3:4:MON-27", "4:5:ARM-200"}));
    Ctrl().Riposiziona(false, 1);
    PilotaFinestra::Attendi();
    QItemSelectionModel* sel = f->dbgRiga()->selectionModel();
    sel->clearSelection();
    for (int r : {0, 2})
        sel->select(f->dbgRiga()->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    pilota->Dialoghi().Rispondi(Msg::Si);
    ASSERT_EQ(Comando("Cancella").toString(), QString());
    EXPECT_EQ(Posizioni(), (QStringList{"1:2:SED-ERG", "2:5:ARM-200"}));
    EXPECT_EQ(f->OperazioniPagina().Regole().RigDetCancellata(), 0);
}

// The permanent number of a deleted row is never given again, so nothing still linked to it can attach to
// a new row; the deleted row's level rows go with it, and only once the delete went through.
TEST_P(RigheDelPreventivo, IlNumeroDiUnaRigaCancellataNonTorna) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    Prepara(1, {{1, 1, "SCR-160"}, {2, 2, "SED-ERG"}, {3, 3, "LAM-LED"}});
    const QString livello = QStringLiteral("INSERT INTO QuotixLivApp (Anno, NumRif, RigLiv, Livello1, Livello2, Qta) "
                                           "VALUES (2024, 1, %1, 'L', 'XL', 1)");
    QSqlQuery q(Db());
    ASSERT_TRUE(q.exec(livello.arg(3)));
    ASSERT_TRUE(q.exec(livello.arg(2)));
    const QString livelliDi =
        QStringLiteral("SELECT COUNT(*) FROM QuotixLivApp WHERE Anno = 2024 AND NumRif = 1 AND RigLiv = %1");
    // a delete that fails keeps the row and its level rows
    Guasto("DELETE", "OLD.RigLiv = 3");
    pilota->Dialoghi().Rispondi(Msg::Si);
    EXPECT_FALSE(Cancella(3).isEmpty());
    EXPECT_EQ(Conta(livelliDi.arg(3)), 1);
    EXPECT_EQ(Posizioni().size(), 3);
    EXPECT_EQ(f->lab(Dato::TotaleMerce)->text(), QStringLiteral("30,00"));
    SenzaGuasto();
    ASSERT_EQ(Cancella(3), QString());
    EXPECT_EQ(Conta(livelliDi.arg(3)), 0);
    EXPECT_EQ(Conta(livelliDi.arg(2)), 1);
    Comando("Nuovo");
    ASSERT_EQ(NuovaRiga("MON-27"), QString());
    Comando("Annulla");
    EXPECT_EQ(Posizioni(), (QStringList{"1:1:SCR-160", "2:2:SED-ERG", "3:4:MON-27"}));
}

// The level rows of a row whose article changed go once the row is written: a save that fails keeps them.
TEST_P(RigheDelPreventivo, ILivelliDiUnArticoloCambiatoVannoDopoLaScrittura) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    Prepara(1, {{1, 1, "SCR-160"}, {2, 2, "SED-ERG"}});
    QSqlQuery q(Db());
    for (int rigLiv : {1, 2})
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO QuotixLivApp (Anno, NumRif, RigLiv, Livello1, Livello2, Qta) "
                                          "VALUES (2024, 1, %1, 'ROSSO', 'XL', 1)")
                               .arg(rigLiv)));
    const QString livelliDi =
        QStringLiteral("SELECT COUNT(*) FROM QuotixLivApp WHERE Anno = 2024 AND NumRif = 1 AND RigLiv = %1");
    Ctrl().Riposiziona(false, 1);
    PilotaFinestra::Attendi();
    Guasto("UPDATE", "OLD.RigDet = 1");
    Scrivi(Campo::Articolo, QStringLiteral("MON-27"));
    EXPECT_FALSE(Comando("Salva").toString().isEmpty());
    EXPECT_EQ(Conta(livelliDi.arg(1)), 1);
    SenzaGuasto();
    ASSERT_EQ(Comando("Salva").toString(), QString());
    EXPECT_EQ(Conta(livelliDi.arg(1)), 0);
    EXPECT_EQ(Conta(livelliDi.arg(2)), 1);
    EXPECT_EQ(Posizioni().first(), QStringLiteral("1:1:MON-27"));
    // a change that keeps the article keeps its level rows
    Ctrl().Riposiziona(false, 2);
    PilotaFinestra::Attendi();
    Scrivi(Campo::Quantita, QStringLiteral("3"));
    ASSERT_EQ(Comando("Salva").toString(), QString());
    EXPECT_EQ(Conta(livelliDi.arg(2)), 1);
}

// The controller's check refuses the row: the numbers shown stay, nothing moves.
TEST_P(RigheDelPreventivo, UnaRigaRifiutataNonVieneNumerata) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    Prepara(1, {{1, 1, "SCR-160"}, {2, 2, "SED-ERG"}});
    Ctrl().Riposiziona(false, 1);
    PilotaFinestra::Attendi();
    Comando("Inserisci");
    Scrivi(Campo::Articolo, QStringLiteral("MON-27"));
    Scrivi(Campo::Descrizione, QStringLiteral("Senza quantità"));
    Completa();
    f->txt(Campo::Quantita)->clear(); // required on an article row
    pilota->Dialoghi().Rispondi(1);
    EXPECT_FALSE(f->RicUltNum().toString().isEmpty());
    EXPECT_EQ(f->txt(Campo::RigDet)->text(), QString());
    EXPECT_EQ(f->lab(Dato::RigLiv)->text(), QString());
    EXPECT_EQ(Posizioni(), (QStringList{"1:1:SCR-160", "2:2:SED-ERG"}));
    Comando("Annulla");
}

// ---- moving and renumbering under a fault ---------------------------------------------------------------

// A fault between the two statements of a shift, or in the middle of a renumbering, leaves every position
// as it was: no row is left above the temporary offset, no two rows swap.
TEST_P(RigheDelPreventivo, UnGuastoDuranteLoSpostamentoLasciaLeRigheComErano) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    Prepara(1, {{1, 1, "SCR-160"}, {2, 2, "SED-ERG"}, {3, 3, "LAM-LED"}});
    const QStringList prima = Posizioni();
    Guasto("UPDATE", "NEW.RigDet < OLD.RigDet"); // the raised rows coming down
    // directly
    EXPECT_THROW(f->SpostaRighe(QStringLiteral("RigDet"), QStringLiteral("QuotixDettApp"), 2, 1, 10000),
                 std::exception);
    EXPECT_EQ(Posizioni(), prima);
    // an insertion before the first row: the save fails, the row keeps no number
    Ctrl().Riposiziona(false, 1);
    PilotaFinestra::Attendi();
    Comando("Inserisci");
    EXPECT_FALSE(NuovaRiga("MON-27").isEmpty());
    EXPECT_EQ(Posizioni(), prima);
    EXPECT_EQ(ggUtil().ValoreInteger(f->txt(Campo::RigDet), false, true), 0);
    // once the fault is gone the same row is numbered and saved
    SenzaGuasto();
    EXPECT_EQ(Comando("Salva").toString(), QString());
    Comando("Annulla");
    EXPECT_EQ(Posizioni(), (QStringList{"1:4:MON-27", "2:1:SCR-160", "3:2:SED-ERG", "4:3:LAM-LED"}));
}

// Closing the gap fails half-way: the deletion is undone with it, so every row keeps its place and the user reads
// why; the same when all rows are numbered again after a deletion of several.
TEST_P(RigheDelPreventivo, UnGuastoDopoUnaCancellazioneLasciaLePosizioniComErano) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    Prepara(1, Cinque());
    const QStringList cinque = Posizioni();
    // closing the gap of one deleted row fails half-way, as the raised rows come down
    Guasto("UPDATE", "NEW.RigDet < OLD.RigDet");
    pilota->Dialoghi().Rispondi(Msg::Si);
    pilota->Dialoghi().Rispondi(1);
    EXPECT_TRUE(Cancella(3).startsWith(QStringLiteral("Impossibile cancellare le righe")));
    EXPECT_EQ(Posizioni(), cinque);
    EXPECT_EQ(Ctrl().Modello()->Righe(), 5);
    SenzaGuasto();
    // renumbering all rows fails as the row at position 5 moves
    Guasto("UPDATE", "OLD.RigDet = 5 AND NEW.RigDet <> 5");
    QItemSelectionModel* sel = f->dbgRiga()->selectionModel();
    sel->clearSelection();
    for (int r : {0, 1})
        sel->select(f->dbgRiga()->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    pilota->Dialoghi().Rispondi(Msg::Si);
    pilota->Dialoghi().Rispondi(1);
    EXPECT_TRUE(Comando("Cancella").toString().startsWith(QStringLiteral("Impossibile cancellare le righe")));
    EXPECT_EQ(Posizioni(), cinque);
    EXPECT_EQ(Ctrl().Modello()->Righe(), 5);
}

// ---- totals ---------------------------------------------------------------------------------------------

// Charged article and manual rows count; gifts ("S", "I"), descriptive and command rows do not; a Null gift
// flag is no gift.
TEST_P(RigheDelPreventivo, LaStrisciaDeiTotaliContaSoloLaMerceAddebitata) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    Prepara(1, {{1, 1, "SCR-160", "A", QStringLiteral("N"), 2, 100},
                {2, 2, "", "M", QVariant(), 1, 50},
                {3, 3, "SED-ERG", "A", QStringLiteral("S"), 5, 30},
                {4, 4, "SED-ERG", "A", QStringLiteral("I"), 7, 20},
                {5, 5, "", "D", QStringLiteral("N"), 9, 999, "", "", "Nota"},
                {6, 6, "", "C", QStringLiteral("N"), 3, 888, "", "PA"}});
    EXPECT_EQ(f->label1(Etichetta::TotaleQta)->text(), QStringLiteral("Totale Quantità:"));
    EXPECT_EQ(f->label1(Etichetta::TotaleMerce)->text(), QStringLiteral("Totale Merce:"));
    EXPECT_EQ(f->label1(Etichetta::TotaleEuro)->text(), QStringLiteral("Totale in Lire:"));
    EXPECT_EQ(f->lab(Dato::TotaleQta)->text(), QStringLiteral("3"));
    EXPECT_EQ(f->lab(Dato::TotaleMerce)->text(), QStringLiteral("150,00"));
    EXPECT_EQ(f->lab(Dato::TotaleEuro)->text(), QStringLiteral("290.440,5")); // 150 x 1936,27, with the Lire decimals
    f->grab().save(CartellaSchermate() + QStringLiteral("/frmPrvDett_totali_%1.png").arg(NomeMotore(GetParam())));
    // a changed row moves the totals by its difference
    Ctrl().Riposiziona(false, 1);
    PilotaFinestra::Attendi();
    // (the quantity first: a quantity typed after the total would work the total out again from the price)
    Scrivi(Campo::Quantita, QStringLiteral("4"));
    Scrivi(Campo::TotaleRiga, QStringLiteral("180"));
    ASSERT_EQ(Comando("Salva").toString(), QString());
    EXPECT_EQ(f->lab(Dato::TotaleMerce)->text(), QStringLiteral("230,00"));
    EXPECT_EQ(f->lab(Dato::TotaleQta)->text(), QStringLiteral("5"));
    // a deleted charged row leaves them; a gift row changes nothing
    ASSERT_EQ(Cancella(2), QString());
    EXPECT_EQ(f->lab(Dato::TotaleMerce)->text(), QStringLiteral("180,00"));
    ASSERT_EQ(Cancella(2), QString());
    EXPECT_EQ(f->lab(Dato::TotaleMerce)->text(), QStringLiteral("180,00"));
    EXPECT_EQ(f->lab(Dato::TotaleQta)->text(), QStringLiteral("4"));
}

// ---- the grid -------------------------------------------------------------------------------------------

TEST_P(RigheDelPreventivo, LaGrigliaMostraLeColonneCalcolate) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    Prepara(1, {{1, 1, "SCR-160"},
                {2, 2, "", "D", QStringLiteral("N"), 0, 0, "", "", "Testo libero"},
                {3, 3, "", "C", QStringLiteral("N"), 0, 0, "", "SR", "3"}});
    ModelloRighe* m = Ctrl().Modello();
    const int descrizione = m->Colonna(QStringLiteral("_Descrizione"));
    ASSERT_GE(descrizione, 0);
    EXPECT_EQ(m->Valore(0, descrizione).toString(), QStringLiteral("Scrivania operativa 160x80 rovere"));
    EXPECT_EQ(m->Valore(1, descrizione).toString(), QStringLiteral("Testo libero"));
    EXPECT_EQ(m->Valore(2, descrizione).toString(), QStringLiteral("SR 3"));
    EXPECT_GE(m->Colonna(QStringLiteral("ContoRicavo")), 0);
    EXPECT_GE(m->Colonna(QStringLiteral("Val_Mon_Corr")), 0);
    EXPECT_LT(m->Colonna(QStringLiteral("BeneUsato")), 0);
    for (const char* nascosta : {"GruppoVen", "MastroVen", "ContoVen", "DescPers1", "DescPers4"})
        EXPECT_TRUE(f->dbgRiga()->isColumnHidden(m->Colonna(QString::fromLatin1(nascosta)))) << nascosta;
    EXPECT_FALSE(f->dbgRiga()->isColumnHidden(m->Colonna(QStringLiteral("Articolo"))));
}

// The grid opens on the row double-clicked in the header (0-based); past the end, on the last row; a
// negative position leaves the grid where it is.
TEST_P(RigheDelPreventivo, LaRigaSceltaNellaTestata) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    const std::pair<long, const char*> casi[] = {{0, "1"}, {1, "2"}, {3, "3"}, {50, "3"}, {-1, "3"}};
    for (const auto& [posizione, riga] : casi) {
        testata->PerRighe().olPosDett = posizione;
        f->PosDoppioClick();
        PilotaFinestra::Attendi();
        EXPECT_EQ(f->txt(Campo::RigDet)->text(), QString::fromLatin1(riga)) << posizione;
    }
}

// ---- row types and print-command rows -------------------------------------------------------------------

TEST_P(RigheDelPreventivo, IlTipoRigaCambiaConPulsantiETasti) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    quote_header::valoriTestata().gsQtaDef = QStringLiteral("1");
    struct Caso {
        const char* prima;
        int indice;
        const char *dopo, *qta;
        int pannello;
    } const casi[] = {{"A", 0, "D", "", 1}, {"D", 1, "A", "1", 0}, {"A", 2, "C", "", 2}, {"C", 3, "D", "", 1},
                      {"D", 5, "C", "", 2}, {"C", 4, "A", "1", 0}, {"M", 1, "A", "1", 0}};
    for (const Caso& c : casi) {
        f->txt(Campo::TipoRiga)->setText(QString::fromLatin1(c.prima));
        f->txt(Campo::Quantita)->setText(QStringLiteral("7"));
        f->txt(Campo::ScontoCli)->setText(QStringLiteral("5"));
        f->ComTipoRiga_Click(c.indice);
        EXPECT_EQ(f->txt(Campo::TipoRiga)->text(), QString::fromLatin1(c.dopo)) << c.prima << c.indice;
        EXPECT_EQ(f->txt(Campo::Quantita)->text(), QString::fromLatin1(c.qta)) << c.prima << c.indice;
        EXPECT_FALSE(f->PicDett(c.pannello)->isHidden()) << c.prima << c.indice;
        if (QString::fromLatin1(c.dopo) != QLatin1String("A")) {
            EXPECT_EQ(f->txt(Campo::ScontoCli)->text(), QString()) << c.prima << c.indice;
        }
    }
    // a descriptive row prints where the user's parameter says, "A" when it is not set
    f->txt(Campo::TipoRiga)->setText(QStringLiteral("A"));
    f->ComTipoRiga_Click(0);
    EXPECT_EQ(f->txt(Campo::NotaSopraStamp)->text(), QStringLiteral("A"));
    EXPECT_EQ(f->cob(Campo::StampaRigaDes)->currentText(), QStringLiteral("Solo su doc. Attuale"));
    // the required fields follow the type: none on a command row, no unit on a manual row
    f->ComTipoRiga_Click(2);
    EXPECT_FALSE(Ctrl().Campo(QStringLiteral("Qta"))->oiObblig);
    f->ComTipoRiga_Click(1);
    EXPECT_TRUE(Ctrl().Campo(QStringLiteral("Qta"))->oiObblig);
    EXPECT_TRUE(Ctrl().Campo(QStringLiteral("UM"))->oiObblig);
    f->txt(Campo::Articolo)->clear();
    f->VisualDettDescr(false);
    EXPECT_TRUE(Ctrl().Campo(QStringLiteral("Iva"))->oiObblig);
    EXPECT_FALSE(Ctrl().Campo(QStringLiteral("UM"))->oiObblig);
    EXPECT_FALSE(Ctrl().Campo(QStringLiteral("FatCon"))->oiObblig);
    // a blank type leaves the panel of the row before
    f->txt(Campo::TipoRiga)->clear();
    f->VisualDettDescr(false);
    EXPECT_FALSE(f->PicDett(quote_rows::PannelloTipo::Articolo)->isHidden());
    f->grab().save(CartellaSchermate() + QStringLiteral("/frmPrvDett_tipi_%1.png").arg(NomeMotore(GetParam())));
}

TEST_P(RigheDelPreventivo, UnaRigaEvasaTieneIlSuoTipo) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    Prepara(1, {{1, 12, "SCR-160", "A", QStringLiteral("N"), 1, 10, "P"}});
    ASSERT_EQ(f->txt(Campo::StatoRiga)->text(), QStringLiteral("P"));
    EXPECT_EQ(f->lab(Dato::StatoRiga)->text(), QStringLiteral("Parz.Evaso"));
    pilota->Dialoghi().Rispondi(1);
    Tasto(119); // F8
    EXPECT_EQ(f->txt(Campo::TipoRiga)->text(), QStringLiteral("A"));
    EXPECT_EQ(UltimoMessaggio(), QStringLiteral("Riga 12\r\nImpossibile cambiare il tipo riga"));
    EXPECT_EQ(f->txt(Campo::Quantita)->text(), QStringLiteral("1"));
}

// The checks of a row before it is written, with the field the controller is pointed at.
TEST_P(RigheDelPreventivo, IControlliPrimaDellaScritturaDiUnaRiga) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    struct Caso {
        const char *tipo, *comando, *parametro, *livello1, *livello2, *qta, *livello1Riga;
        bool pannello;
        const char *messaggio, *campo;
    } const casi[] = {
        {"C", "", "", "", "", "", "", false, "Non è stato scelto il tipo di comando", "Comando"},
        {"C", "SR", "", "", "", "", "", false, "Inserire il numero di righe da saltare", "Comando"},
        {"C", "SR", "abc", "", "", "", "", false, "Il parametro per questo comando deve essere un numero", "Comando"},
        {"C", "SR", "3", "", "", "", "", false, "", ""},
        {"C", "PA", "", "", "", "", "", false, "", ""},
        {"D", "", "", "", "", "", "", false, "", ""},
        {"A", "", "", "", "XL", "1", "ROSSO", true, "Impossibile sbiancare il livello", "Livelli"},
        {"A", "ROSSO", "", "ROSSO", "", "1", "", true, "Campi livello compilati parzialmente", "Livelli"},
        {"A", "", "", "ROSSO", "~ç~", "1", "", true, "", ""},
        {"A", "", "", "ROSSO", "XL", "0", "", true, "Quantità obbligatoria se convilati i livelli", "Livelli"},
        {"A", "", "", "ROSSO", "XL", "0", "", false, "Quantità obbligatoria se convilati i livelli", "Livelli"},
        {"A", "", "", "", "", "0", "", false, "", ""},
    };
    for (const Caso& c : casi) {
        f->txt(Campo::TipoRiga)->setText(QString::fromUtf8(c.tipo));
        f->txt(Campo::Comando)->setText(Uguale(c.tipo, "C") ? QString::fromUtf8(c.comando) : QString());
        f->txt(Campo::ParametroComando)->setText(QString::fromUtf8(c.parametro));
        f->txt(Campo::Livello1)->setText(QString::fromUtf8(c.livello1));
        f->txt(Campo::Livello2)->setText(QString::fromUtf8(c.livello2));
        f->txt(Campo::Quantita)->setText(QString::fromUtf8(c.qta));
        f->Livelli().msLivello1Riga = QString::fromUtf8(c.livello1Riga);
        f->Livelli().msLivello2Riga.clear();
        f->picLivelli()->setVisible(c.pannello);
        const int mostrati = pilota->Dialoghi().testi().size();
        if (*c.messaggio)
            pilota->Dialoghi().Rispondi(1);
        QString rit;
        const QVariant esito = Prima(OperRighe::ControlloRiga, &rit);
        const QString messaggio = QString::fromUtf8(c.messaggio);
        EXPECT_EQ(esito.toInt(), messaggio.isEmpty() ? 0 : 1) << c.tipo << c.comando << c.parametro << c.livello1;
        EXPECT_EQ(rit, QString::fromUtf8(c.campo)) << c.tipo << c.comando << c.parametro << c.livello1;
        if (!messaggio.isEmpty())
            EXPECT_EQ(UltimoMessaggio(), messaggio);
        else
            EXPECT_EQ(pilota->Dialoghi().testi().size(), mostrati);
    }
    f->picLivelli()->hide();
    // an invalid level code
    f->txt(Campo::TipoRiga)->setText(QStringLiteral("A"));
    f->picLivelli()->show();
    UtilGenerali::ImpostaColoreSfondo(f->txt(Campo::Livello1), shell::globali().glColoreErrore);
    pilota->Dialoghi().Rispondi(1);
    EXPECT_EQ(Prima(OperRighe::ControlloRiga).toInt(), 1);
    EXPECT_EQ(UltimoMessaggio(), QStringLiteral("Codice livello non valido"));
    f->picLivelli()->hide();
    UtilGenerali::ImpostaColoreSfondo(f->txt(Campo::Livello1), shell::globali().glColoreSfondo);
    QString rit;
    // op 0 never stops the row: level codes changed in the panel are a change of the row, saved with it
    f->picLivelli()->show();
    f->txt(Campo::Livello1)->setText(QStringLiteral("rosso"));
    f->Livelli().msLivello1Riga = QStringLiteral("ROSSO");
    f->Livelli().msLivello2Riga = f->txt(Campo::Livello2)->text();
    EXPECT_EQ(Prima(OperRighe::Comando).toInt(), 0);
    EXPECT_FALSE(f->ModificheFuoriCampi());
    f->txt(Campo::Livello1)->setText(QStringLiteral("BLU"));
    EXPECT_EQ(Prima(OperRighe::Comando, &rit).toInt(), 0);
    EXPECT_TRUE(f->ModificheFuoriCampi());
    f->picLivelli()->hide();
    // used goods under the margin scheme, which the quote's document type follows
    Esegui("UPDATE FattDocumenti SET RegimeMargine = 'S' WHERE FattDocumento = 'PRE'");
    f = Riapri();
    ASSERT_NE(f, nullptr);
    f->txt(Campo::Livello1)->clear();
    f->txt(Campo::Livello2)->clear();
    f->txt(Campo::BeneUsato)->clear();
    pilota->Dialoghi().Rispondi(1);
    EXPECT_EQ(Prima(OperRighe::ControlloRiga, &rit).toInt(), 1);
    EXPECT_EQ(rit, QStringLiteral("BeneUsato"));
    EXPECT_EQ(UltimoMessaggio(), QStringLiteral("Campo Bene Usato obbligatorio"));
}

TEST_P(RigheDelPreventivo, UnaRigaSenzaArticoloNeDescrizione) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    Comando("Nuovo");
    ASSERT_EQ(Ctrl().StatoRighe(), GestPaginaRighe::Inserimento);
    f->txt(Campo::RigDet)->setText(QStringLiteral("9")); // a row with a position keeps it
    for (const char* tipo : {"A", "M", "D", "C"}) {
        f->txt(Campo::TipoRiga)->setText(QString::fromLatin1(tipo));
        const bool rifiuto = Uguale(tipo, "A") || Uguale(tipo, "M");
        if (rifiuto)
            pilota->Dialoghi().Rispondi(1);
        QString rit;
        EXPECT_EQ(Prima(OperRighe::InserimentoRiga, &rit).toInt(), rifiuto ? 1 : 0) << tipo;
        EXPECT_EQ(rit, rifiuto ? QStringLiteral("Articolo") : QString()) << tipo;
        if (rifiuto) {
            EXPECT_EQ(UltimoMessaggio(), QStringLiteral("Manca l'articolo o descrizione non compilata"));
        }
        EXPECT_EQ(f->txt(Campo::RigDet)->text(), QStringLiteral("9"));
    }
    Comando("Annulla");
}

// ---- combos ---------------------------------------------------------------------------------------------

TEST_P(RigheDelPreventivo, IlComandoELaSottosezione) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    f->txt(Campo::TipoRiga)->setText(QStringLiteral("C"));
    f->VisualDettDescr(false);
    auto nota = [f] { return UtilGenerali::TestoControllo(f->CampoTxt(Campo::NotaSopra)); };
    f->cob(Campo::Comando)->setCurrentIndex(8); // SS
    EXPECT_EQ(f->txt(Campo::Comando)->text(), QStringLiteral("SS"));
    EXPECT_TRUE(f->txt(Campo::ParametroComando)->isHidden());
    EXPECT_FALSE(f->cob(Campo::TipoSottosezione)->isHidden());
    EXPECT_EQ(f->cob(Campo::TipoSottosezione)->currentText(), QStringLiteral("Tutti"));
    EXPECT_EQ(nota(), QStringLiteral("0"));
    f->cob(Campo::TipoSottosezione)->setCurrentIndex(5);
    EXPECT_EQ(nota(), QStringLiteral("34"));
    f->grab().save(CartellaSchermate() + QStringLiteral("/frmPrvDett_comando_%1.png").arg(NomeMotore(GetParam())));
    f->cob(Campo::Comando)->setCurrentIndex(2); // SR
    EXPECT_EQ(nota(), QString());
    EXPECT_FALSE(f->txt(Campo::ParametroComando)->isHidden());
    EXPECT_TRUE(f->txt(Campo::ParametroComando)->isEnabled());
    EXPECT_TRUE(f->cob(Campo::TipoSottosezione)->isHidden());
    for (int i : {0, 1, 3, 9}) { // TD, PA, NS, AZ
        f->txt(Campo::ParametroComando)->setText(QStringLiteral("x"));
        f->cob(Campo::Comando)->setCurrentIndex(i);
        EXPECT_FALSE(f->txt(Campo::ParametroComando)->isHidden()) << i;
        EXPECT_FALSE(f->txt(Campo::ParametroComando)->isEnabled()) << i;
        EXPECT_EQ(f->txt(Campo::ParametroComando)->text(), QString()) << i;
    }
    // a sub-section chosen while the command is not "SS" writes nothing
    f->cob(Campo::TipoSottosezione)->setCurrentIndex(3);
    EXPECT_EQ(nota(), QString());
    // showing stored rows keeps their parameter
    f->txt(Campo::Comando)->setText(QStringLiteral("SR"));
    UtilGenerali::ImpostaTestoControllo(f->CampoTxt(Campo::NotaSopra), QStringLiteral("3"));
    f->AggNonText();
    EXPECT_EQ(f->txt(Campo::ParametroComando)->text(), QStringLiteral("3"));
    EXPECT_EQ(nota(), QStringLiteral("3"));
    EXPECT_EQ(f->cob(Campo::Comando)->currentText(), QStringLiteral("SR Salta n Righe"));
    f->txt(Campo::Comando)->setText(QStringLiteral("ss"));
    UtilGenerali::ImpostaTestoControllo(f->CampoTxt(Campo::NotaSopra), QStringLiteral("34"));
    f->AggNonText();
    EXPECT_EQ(f->cob(Campo::TipoSottosezione)->currentText(), QStringLiteral("Resa"));
    EXPECT_EQ(nota(), QStringLiteral("34"));
}

TEST_P(RigheDelPreventivo, ICombiEICampiNascosti) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    f->txt(Campo::Omaggio)->setText(QStringLiteral("I"));
    f->txt(Campo::NotaSopraStamp)->setText(QStringLiteral("X"));
    f->txt(Campo::NotaSottoStamp)->setText(QStringLiteral("s"));
    f->txt(Campo::StatoRiga)->setText(QStringLiteral("p"));
    f->txt(Campo::SoggScontoPag)->setText(QStringLiteral("S"));
    f->AggNonText();
    EXPECT_EQ(f->cob(Campo::Omaggio)->currentText(), QStringLiteral("I-Add.solo Iva"));
    EXPECT_EQ(f->cob(Campo::NotaSopraStamp)->currentIndex(), -1);
    EXPECT_EQ(f->cob(Campo::StampaRigaDes)->currentIndex(), -1);
    EXPECT_EQ(f->cob(Campo::NotaSottoStamp)->currentText(), QStringLiteral("Anche sul doc. di Evasione"));
    EXPECT_EQ(f->lab(Dato::StatoRiga)->text(), QStringLiteral("Parz.Evaso"));
    EXPECT_TRUE(f->che(Campo::SoggScontoPag)->isChecked());
    f->cob(Campo::Omaggio)->setCurrentIndex(1);
    EXPECT_EQ(f->txt(Campo::Omaggio)->text(), QStringLiteral("S"));
    f->cob(Campo::NotaSottoStamp)->setCurrentIndex(3);
    EXPECT_EQ(f->txt(Campo::NotaSottoStamp)->text(), QStringLiteral("E"));
    f->cob(Campo::StampaRigaDes)->setCurrentIndex(2);
    EXPECT_EQ(f->txt(Campo::NotaSopraStamp)->text(), QStringLiteral("S"));
    f->AggNonText();
    EXPECT_EQ(f->cob(Campo::NotaSopraStamp)->currentIndex(), 2);
    f->cob(Campo::DoveStampoDesLung)->setCurrentIndex(2);
    EXPECT_EQ(f->txt(Campo::DoveStampoDesLung)->text(), QStringLiteral("2"));
    f->txt(Campo::StatoRiga)->clear();
    f->AggNonText();
    // Up and Down do not move a combo's entry; with Shift they do
    f->cob(Campo::NotaSottoStamp)->setFocus();
    QKeyEvent giu(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(f->cob(Campo::NotaSottoStamp), &giu);
    EXPECT_EQ(f->cob(Campo::NotaSottoStamp)->currentIndex(), 3);
    int k = 38;
    f->cob_KeyDown(Campo::NotaSottoStamp, k, 0);
    EXPECT_EQ(k, 0);
    k = 38;
    f->cob_KeyDown(Campo::NotaSottoStamp, k, 1);
    EXPECT_EQ(k, 38);
}

// ---- read-write mode and locks --------------------------------------------------------------------------

TEST_P(RigheDelPreventivo, LaModalitaDiLetturaEScrittura) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    struct Caso {
        const char* stato;
        int modo;
        bool copia, inserisci, solo;
    } const casi[] = {{"", 1, true, true, false},
                      {"", 0, false, false, true},
                      {"P", 1, false, true, false},
                      {"E", 0, false, false, true},
                      {"E", 1, false, true, true}};
    for (const Caso& c : casi) {
        // the quote stored in that state, the rows opened on it again
        const QString stato = QString::fromLatin1(c.stato);
        if (testata->txt(CampoTestata::Stato)->text() != stato)
            f = RiapriCon(stato.isEmpty() ? QStringLiteral("Stato = NULL") : QStringLiteral("Stato = '%1'").arg(stato));
        ASSERT_NE(f, nullptr);
        f->oiAbilRW(c.modo);
        for (const char* chiave : {"Copia", "Taglia", "Incolla"})
            EXPECT_EQ(f->Pulsante(QString::fromLatin1(chiave))->isVisible(), c.copia) << c.stato << c.modo << chiave;
        EXPECT_EQ(f->Pulsante(QStringLiteral("Inserisci"))->isVisible(), c.inserisci) << c.stato << c.modo;
        EXPECT_EQ(f->label1(Etichetta::SoloVisualizzazione)->isVisible(), c.solo) << c.stato << c.modo;
        EXPECT_EQ(Ctrl().ModoRighe(), c.modo);
        EXPECT_EQ(f->txtRiga()->text(), QStringLiteral("1 / 3"));
    }
}

// A processed quote arrives read-only from the header and locks every page of every row.
TEST_P(RigheDelPreventivo, UnPreventivoEvasoBloccaTutteLePagine) {
    frmPrvDett* f = Apri(3);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->oiAbilRW(), 0);
    EXPECT_TRUE(f->label1(Etichetta::SoloVisualizzazione)->isVisible());
    EXPECT_FALSE(f->Pulsante(QStringLiteral("Inserisci"))->isVisible());
    for (int p = 1; p <= 3; ++p)
        EXPECT_FALSE(f->PicDati(p)->isEnabled()) << p;
    f->grab().save(CartellaSchermate() + QStringLiteral("/frmPrvDett_sola_lettura_%1.png").arg(NomeMotore(GetParam())));
}

// A partly evaded row keeps its article, quantity and notes editable.
TEST_P(RigheDelPreventivo, LeRigheEvaseSonoBloccate) {
    Esegui("UPDATE QuotixTest SET Stato = 'P' WHERE Anno = 2024 AND NumRif = 1"); // a partly evaded quote
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    Prepara(1, {{1, 1, "SCR-160", "A", QStringLiteral("N"), 1, 10, "P"},
                {2, 2, "SED-ERG"},
                {3, 3, "LAM-LED", "A", QStringLiteral("N"), 1, 10, "E"}});
    ASSERT_EQ(f->txt(Campo::StatoRiga)->text(), QStringLiteral("P"));
    EXPECT_TRUE(f->PicDati(1)->isEnabled());
    EXPECT_FALSE(f->txt(Campo::PrezzoUnitario)->isEnabled());
    EXPECT_FALSE(f->ComTipoRiga(0)->isEnabled());
    EXPECT_TRUE(f->txt(Campo::Quantita)->isEnabled());
    EXPECT_TRUE(f->txt(Campo::Articolo)->isEnabled());
    EXPECT_TRUE(f->cob(Campo::NotaSopraStamp)->isEnabledTo(f->PicDati(2))); // the notes page, once it is chosen
    EXPECT_FALSE(f->PicDati(2)->isEnabled());
    EXPECT_FALSE(f->che(Campo::Promozione)->isEnabled());
    f->grab().save(CartellaSchermate() + QStringLiteral("/frmPrvDett_riga_evasa_%1.png").arg(NomeMotore(GetParam())));
    // a free row frees the panel again
    Ctrl().Riposiziona(false, 2);
    PilotaFinestra::Attendi();
    EXPECT_TRUE(f->txt(Campo::PrezzoUnitario)->isEnabled());
    // a processed row cannot be deleted, alone or among others
    Ctrl().Riposiziona(false, 3);
    PilotaFinestra::Attendi();
    pilota->Dialoghi().Rispondi(Msg::Si);
    pilota->Dialoghi().Rispondi(1);
    EXPECT_FALSE(Comando("Cancella").toString().isEmpty());
    EXPECT_EQ(UltimoMessaggio(), QStringLiteral("Impossibile cancellare righe di articoli evasi"));
    QItemSelectionModel* sel = f->dbgRiga()->selectionModel();
    sel->clearSelection();
    for (int r : {0, 1})
        sel->select(f->dbgRiga()->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    pilota->Dialoghi().Rispondi(Msg::Si);
    pilota->Dialoghi().Rispondi(1);
    EXPECT_FALSE(Comando("Cancella").toString().isEmpty());
    EXPECT_EQ(Posizioni().size(), 3);
    // in a quote nothing processed the same row may go
    f->Contesto().osStato.clear();
    ASSERT_EQ(Cancella(3), QString());
    EXPECT_EQ(Posizioni().size(), 2);
}

// On a workstation that may not change prices only article, description, quantity and packs are typed.
TEST_P(RigheDelPreventivo, UnaPostazioneSenzaPrezzi) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    f->DisabCampiTerminale();
    for (int i : {Campo::Articolo, Campo::Descrizione, Campo::Quantita, Campo::Colli})
        EXPECT_TRUE(f->txt(i)->isEnabled()) << i;
    for (int i : {Campo::PrezzoUnitario, Campo::TotaleRiga, Campo::ScontoTot, Campo::Iva})
        EXPECT_FALSE(f->txt(i)->isEnabled()) << i;
    EXPECT_FALSE(f->cob(Campo::Omaggio)->isEnabled());
    EXPECT_FALSE(f->ComTipoRiga(0)->isEnabled());
}

TEST_P(RigheDelPreventivo, AnnullaSoloUnaRigaNuovaVuota) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    Comando("Nuovo");
    EXPECT_TRUE(f->InVar());
    Scrivi(Campo::Articolo, QStringLiteral("MON-27"));
    f->AnnullaIns();
    EXPECT_EQ(Ctrl().StatoRighe(), GestPaginaRighe::Inserimento);
    f->txt(Campo::Articolo)->clear();
    Scrivi(Campo::Quantita, QStringLiteral("3"));
    const int mostrati = pilota->Dialoghi().testi().size();
    f->AnnullaIns();
    EXPECT_EQ(Ctrl().StatoRighe(), GestPaginaRighe::Consultazione);
    EXPECT_EQ(pilota->Dialoghi().testi().size(), mostrati);
    EXPECT_FALSE(f->InVar());
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(RigheDelPreventivo);

} // namespace
