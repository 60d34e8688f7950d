// Cut, copy and paste of the quote's rows in the rows window: the marks, the order the paste gives, the
// level rows of the copies, the refusals and a paste that fails half-way.
#include <QAction>
#include <QLineEdit>

#include "Dialoghi.h"
#include "RigheParticolariDiProva.h"
#include "Schermate.h"

using quote_rows::frmPrvDett;

namespace {

std::vector<RigaDiLavoro> Cinque() {
    return {{1, 1, "SCR-160"}, {2, 2, "SED-ERG"}, {3, 3, "LAM-LED"}, {4, 4, "MON-27"}, {5, 5, "ARM-200"}};
}

class IncollaRighe : public ProvaRigheParticolari {
protected:
    // The marks of the quote's rows, in position order.
    QStringList Marche() {
        return Leggi(QStringLiteral(
            "SELECT RigDet, CopiaTaglia FROM QuotixDettApp WHERE Anno = 2024 AND NumRif = 1 ORDER BY RigDet"));
    }
    bool IncollaAbilitato() { return righe->Pulsante(QStringLiteral("Incolla"))->isEnabled(); }
    // Posizioni with "N" for the numbers given to copies (above every number the rows had).
    QStringList PosizioniCopie(int massimo = 5) {
        QStringList r = Posizioni();
        for (QString& riga : r) {
            QStringList campi = riga.split(QLatin1Char(':'));
            if (campi.value(1).toInt() > massimo)
                campi[1] = QStringLiteral("N");
            riga = campi.join(QLatin1Char(':'));
        }
        return r;
    }
};

// Copy row 2 (with its level rows) and paste it on row 4: the copy stands before row 4 under a new RigLiv.
TEST_P(IncollaRighe, CopiaDellaRiga2IncollataSullaRiga4) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    Prepara(Cinque());
    Livelli(2, {QStringLiteral("M"), QStringLiteral("L")});
    Vai(2);
    Comando("Copia");
    EXPECT_EQ(f->miCopiaTaglia(), 1);
    EXPECT_TRUE(IncollaAbilitato());
    EXPECT_EQ(Marche(), (QStringList{"1:0", "2:1", "3:0", "4:0", "5:0"}));
    Vai(4);
    Comando("Incolla");
    EXPECT_EQ(Posizioni(),
              (QStringList{"1:1:SCR-160", "2:2:SED-ERG", "3:3:LAM-LED", "4:6:SED-ERG", "5:4:MON-27", "6:5:ARM-200"}));
    EXPECT_EQ(RigheLivello(), (QStringList{"2:L", "2:M", "6:L", "6:M"}));
    // the copy carries the source's other values
    EXPECT_EQ(Leggi(QStringLiteral("SELECT Descrizione, Qta FROM QuotixDettApp WHERE Anno = 2024 AND NumRif = 1 "
                                   "AND RigLiv = 6")),
              QStringList{QStringLiteral("Riga SED-ERG:1")});
    // every mark is gone: a second paste needs a new copy
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM QuotixDettApp WHERE CopiaTaglia <> 0")), 0);
    EXPECT_EQ(f->miCopiaTaglia(), 0);
    EXPECT_FALSE(IncollaAbilitato());
    // the grid shows the row before which the copy went in, less one: the copy
    EXPECT_EQ(f->txt(Campo::RigDet)->text(), QStringLiteral("4"));
    EXPECT_EQ(Ctrl().Modello()->Righe(), 6);
    // the next new row takes the number after the copy's
    Comando("Nuovo");
    Scrivi(Campo::Articolo, QStringLiteral("CAS-3C"));
    Scrivi(Campo::Descrizione, QStringLiteral("Cassettiera"));
    Scrivi(Campo::Quantita, QStringLiteral("1"));
    Completa();
    ASSERT_EQ(Comando("Salva").toString(), QString());
    Comando("Annulla");
    EXPECT_EQ(Posizioni().last(), QStringLiteral("7:7:CAS-3C"));
    SalvaSchermata(*f, QStringLiteral("frmPrvDett_incolla"));
}

// The order of the rows after a paste, for marked rows above, below, around and inside the target.
struct CasoIncolla {
    const char* nome;
    int marca; // 1 copy, 2 cut
    std::vector<int> marcate;
    int bersaglio;
    QStringList atteso; // RigDet:RigLiv:Articolo
    int rigaMostrata;   // position shown after the paste
};

TEST_P(IncollaRighe, OrdineDopoLIncolla) {
    const CasoIncolla casi[] = {
        {"due righe tagliate e incollate sotto",
         2,
         {2, 3},
         5,
         {"1:1:SCR-160", "2:4:MON-27", "3:2:SED-ERG", "4:3:LAM-LED", "5:5:ARM-200"},
         3},
        {"due righe tagliate e incollate sopra",
         2,
         {4, 5},
         2,
         {"1:1:SCR-160", "2:4:MON-27", "3:5:ARM-200", "4:2:SED-ERG", "5:3:LAM-LED"},
         2},
        {"righe tagliate sopra e sotto il punto",
         2,
         {2, 5},
         4,
         {"1:1:SCR-160", "2:3:LAM-LED", "3:2:SED-ERG", "4:5:ARM-200", "5:4:MON-27"},
         3},
        {"righe tagliate incollate nel loro blocco",
         2,
         {2, 3},
         3,
         {"1:1:SCR-160", "2:2:SED-ERG", "3:3:LAM-LED", "4:4:MON-27", "5:5:ARM-200"},
         2},
        {"due righe copiate sopra il punto",
         1,
         {1, 2},
         4,
         {"1:1:SCR-160", "2:2:SED-ERG", "3:3:LAM-LED", "4:N:SCR-160", "5:N:SED-ERG", "6:4:MON-27", "7:5:ARM-200"},
         4},
        {"riga copiata sotto il punto",
         1,
         {4},
         2,
         {"1:1:SCR-160", "2:4:MON-27", "3:2:SED-ERG", "4:3:LAM-LED", "5:N:MON-27", "6:5:ARM-200"},
         2},
    };
    ASSERT_NE(Apri(1), nullptr);
    for (const CasoIncolla& c : casi) {
        SCOPED_TRACE(c.nome);
        Prepara(Cinque());
        Seleziona(c.marcate);
        Comando(c.marca == 1 ? "Copia" : "Taglia");
        Vai(c.bersaglio);
        Comando("Incolla");
        EXPECT_EQ(PosizioniCopie(), c.atteso);
        EXPECT_EQ(righe->txt(Campo::RigDet)->text(), QString::number(c.rigaMostrata));
        EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM QuotixDettApp WHERE CopiaTaglia <> 0")), 0);
    }
}

// On the last row the user chooses: "Sopra" (or a dialog already open, answering 0) pastes before it,
// "Sotto" after it.
TEST_P(IncollaRighe, SullUltimaRigaSiChiedeSopraOSotto) {
    struct {
        int risposta;
        QStringList atteso;
    } const casi[] = {
        {1, {"1:1:SCR-160", "2:2:SED-ERG", "3:N:SCR-160", "4:5:LAM-LED"}},
        {2, {"1:1:SCR-160", "2:2:SED-ERG", "3:5:LAM-LED", "4:N:SCR-160"}},
        {0, {"1:1:SCR-160", "2:2:SED-ERG", "3:N:SCR-160", "4:5:LAM-LED"}},
    };
    ASSERT_NE(Apri(1), nullptr);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.risposta);
        Prepara({{1, 1, "SCR-160"}, {2, 2, "SED-ERG"}, {3, 5, "LAM-LED"}});
        Vai(1);
        Comando("Copia");
        Vai(3);
        pilota->Dialoghi().Azzera();
        pilota->Dialoghi().Rispondi(c.risposta);
        Comando("Incolla");
        ASSERT_FALSE(pilota->Dialoghi().mostrati().isEmpty());
        const auto& domanda = pilota->Dialoghi().mostrati().first();
        EXPECT_EQ(domanda.testo,
                  QStringLiteral("Ultima riga dei movimenti\r\nVuoi incollare sopra o sotto questa riga"));
        EXPECT_EQ(domanda.titolo, QStringLiteral("Incollare sopra o sotto"));
        EXPECT_EQ(PosizioniCopie(), c.atteso);
    }
}

// On any row but the last the paste asks nothing.
TEST_P(IncollaRighe, SenzaDomandaSuUnaRigaIntermedia) {
    ASSERT_NE(Apri(1), nullptr);
    Prepara(Cinque());
    Vai(5);
    Comando("Taglia");
    Vai(1);
    pilota->Dialoghi().Azzera();
    Comando("Incolla");
    EXPECT_TRUE(pilota->Dialoghi().mostrati().isEmpty());
    EXPECT_EQ(Posizioni().first(), QStringLiteral("1:5:ARM-200"));
}

// Copy and cut mark the selected rows, or the current one; a new choice clears every earlier mark.
TEST_P(IncollaRighe, LeMarcheSeguonoLaSceltaESiAzzerano) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    Prepara(Cinque());
    Seleziona({1, 3});
    Comando("Taglia");
    EXPECT_EQ(Marche(), (QStringList{"1:2", "2:0", "3:2", "4:0", "5:0"}));
    EXPECT_EQ(f->miCopiaTaglia(), 2);
    // the grid's selection is emptied once marked: the current row alone stays selected
    EXPECT_LE(f->dbgRiga()->selectionModel()->selectedRows().size(), 1);
    Vai(4);
    Comando("Copia");
    EXPECT_EQ(Marche(), (QStringList{"1:0", "2:0", "3:0", "4:1", "5:0"}));
    EXPECT_EQ(f->miCopiaTaglia(), 1);
}

// A row gone from the table since the grid was read cannot be marked: after a few tries the error is shown
// and no row stays marked.
TEST_P(IncollaRighe, UnConflittoPersistenteFermaLaMarcatura) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    Prepara(Cinque());
    Seleziona({2, 3});
    QSqlQuery q(Db());
    ASSERT_TRUE(q.exec(QStringLiteral("DELETE FROM QuotixDettApp WHERE Anno = 2024 AND NumRif = 1 AND RigDet = 3")));
    pilota->Dialoghi().Azzera();
    Comando("Taglia");
    EXPECT_EQ(pilota->Dialoghi().testi().size(), 1);
    EXPECT_TRUE(Mostrato(QStringLiteral("Errore(3197)"))) << Testi().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM QuotixDettApp WHERE CopiaTaglia <> 0")), 0);
    EXPECT_EQ(f->miCopiaTaglia(), 0);
    EXPECT_FALSE(IncollaAbilitato());
}

// A printed quote refuses copy and cut; nothing is marked.
TEST_P(IncollaRighe, UnPreventivoStampatoRifiutaCopiaETaglia) {
    Esegui("UPDATE QuotixTest SET Stato = 'S' WHERE Anno = 2024 AND NumRif = 1");
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    Prepara(Cinque());
    Vai(2);
    for (const char* parola : {"Copia", "Taglia"}) {
        SCOPED_TRACE(parola);
        pilota->Dialoghi().Azzera();
        Comando(parola);
        EXPECT_EQ(pilota->Dialoghi().testi(),
                  QStringList{QStringLiteral("Preventivo stampato: Impossibile copiare/spostare")});
        EXPECT_EQ(f->miCopiaTaglia(), 0);
        EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM QuotixDettApp WHERE CopiaTaglia <> 0")), 0);
    }
}

// A quote found printed with a copy waiting, and a row with unsaved changes, refuse the paste; nothing is moved.
TEST_P(IncollaRighe, RifiutiSenzaModifiche) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    Prepara(Cinque());
    Vai(2);
    Comando("Copia");
    // the window takes the quote's state from the header once: nothing the user does prints it meanwhile
    f->Contesto().osStato = QStringLiteral("S");
    pilota->Dialoghi().Azzera();
    Comando("Incolla");
    EXPECT_TRUE(Mostrato(QStringLiteral("Preventivo stampato: Impossibile copiare/spostare")));
    EXPECT_EQ(Posizioni().size(), 5);
    f->Contesto().osStato.clear();

    // unsaved changes the user will not save
    Scrivi(Campo::Quantita, QStringLiteral("9"));
    pilota->Dialoghi().Azzera();
    pilota->Dialoghi().Rispondi(Msg::Annulla);
    Comando("Incolla");
    EXPECT_TRUE(Mostrato(QStringLiteral("Salvare i dati prima di incollare")));
    EXPECT_EQ(Posizioni(), (QStringList{"1:1:SCR-160", "2:2:SED-ERG", "3:3:LAM-LED", "4:4:MON-27", "5:5:ARM-200"}));
}

// A statement failing in the middle of the paste leaves the rows, their positions and the level rows as
// they were, on both engines; the marks are cleared and the next number is not used up.
TEST_P(IncollaRighe, UnGuastoAMetaLasciaLeRigheComeErano) {
    struct {
        const char* evento;
        const char* condizione;
        const char* marca;
    } const guasti[] = {
        {"INSERT", "NEW.RigLiv = 7", "Copia"},                                   // the second copy
        {"UPDATE", "NEW.RigDet < OLD.RigDet", "Copia"},                          // the renumbering
        {"UPDATE", "NEW.RigDet > OLD.RigDet AND OLD.CopiaTaglia = 2", "Taglia"}, // the cut rows' move
    };
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    const QStringList prima{"1:1:SCR-160", "2:2:SED-ERG", "3:3:LAM-LED", "4:4:MON-27", "5:5:ARM-200"};
    for (const auto& g : guasti) {
        SCOPED_TRACE(g.condizione);
        Prepara(Cinque());
        Livelli(2, {QStringLiteral("S")});
        Seleziona({1, 2});
        Comando(g.marca);
        Vai(4);
        Guasto(g.evento, g.condizione);
        pilota->Dialoghi().Azzera();
        Comando("Incolla");
        SenzaGuasto();
        EXPECT_TRUE(Mostrato(QStringLiteral("Errore("))) << Testi().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(Posizioni(), prima);
        EXPECT_EQ(RigheLivello(), QStringList{QStringLiteral("2:S")});
        EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM QuotixDettApp WHERE CopiaTaglia <> 0")), 0);
        EXPECT_EQ(f->miCopiaTaglia(), 0);
        EXPECT_EQ(f->mlUltRigLiv(), 5);
        EXPECT_EQ(Ctrl().Modello()->Righe(), 5);
    }
}

// Marks left in the rows when the window closed without a paste mean nothing when it opens again.
TEST_P(IncollaRighe, LaRiaperturaNonHaMarche) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    Vai(1);
    Comando("Taglia");
    ASSERT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM QuotixDettApp WHERE CopiaTaglia = 2")), 1);
    Comando("Chiudi");
    PilotaFinestra::Attendi();
    ASSERT_EQ(testata->FinestraDettaglio(), nullptr);
    pilota->Premi(QStringLiteral("Dettaglio"));
    PilotaFinestra::Attendi();
    righe = f = qobject_cast<frmPrvDett*>(testata->FinestraDettaglio());
    ASSERT_NE(f, nullptr);
    Scatta(f);
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM QuotixDettApp WHERE CopiaTaglia <> 0")), 0);
    EXPECT_EQ(f->miCopiaTaglia(), 0);
    EXPECT_FALSE(IncollaAbilitato());
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(IncollaRighe);

} // namespace
