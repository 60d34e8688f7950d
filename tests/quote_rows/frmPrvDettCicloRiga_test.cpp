// The rows window over a row's life as a user walks it from the header: rows typed in insert-before mode, a
// new row that starts clean, the reasons of a refused row in the status panel, promotion prices, and the
// rows that go back to the quote when the window closes.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSqlError>
#include <QTableView>

#include "CampoRiga.h"
#include "Dialoghi.h"
#include "RigheParticolariDiProva.h"
#include "UtilGenerali.h"
#include "ValoriTestata.h"

using quote_rows::frmPrvDett;

namespace {

class CicloRiga : public ProvaRigheParticolari {
protected:
    void Esegui(const QString& sql) {
        QSqlQuery q(Db());
        ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString() << " " << sql.toStdString();
    }
    // Types an article row into the new row shown and saves it; the answer of "Salva" ("" when saved).
    QString Battere(const char* articolo, const char* qta = "1") {
        Scrivi(Campo::Articolo, QString::fromLatin1(articolo));
        Scrivi(Campo::Quantita, QString::fromLatin1(qta));
        return Comando("Salva").toString();
    }
    QString Messaggio() { return righe->Messaggio(); }
    // The new row dropped, its question answered.
    void Scarta() {
        pilota->Dialoghi().Rispondi(Msg::Si);
        Comando("Annulla");
        ASSERT_NE(Ctrl().StatoRighe(), GestPaginaRighe::Inserimento);
        pilota->Dialoghi().Azzera();
    }
};

// ---- insert-before mode -----------------------------------------------------------------------------------

// "Inserisci" on the second row, then three rows typed one after the other: they keep the order they were typed
// in, all before the row the user stood on; "Nuovo" then ends the mode.
TEST_P(CicloRiga, LeRigheInseriteDavantiTengonoLOrdineBattuto) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    Prepara({{1, 1, "SCR-160"}, {2, 2, "SED-ERG"}, {3, 3, "LAM-LED"}});
    Vai(2);
    Comando("Inserisci");
    ASSERT_EQ(Ctrl().StatoRighe(), GestPaginaRighe::Inserimento);
    for (const char* articolo : {"MON-27", "ARM-200", "MAN-SIC"}) {
        ASSERT_EQ(Battere(articolo), QString()) << articolo;
        ASSERT_EQ(Ctrl().StatoRighe(), GestPaginaRighe::Inserimento) << articolo;
    }
    Scarta();
    EXPECT_EQ(Posizioni(),
              (QStringList{"1:1:SCR-160", "2:4:MON-27", "3:5:ARM-200", "4:6:MAN-SIC", "5:2:SED-ERG", "6:3:LAM-LED"}));
    // the row the user stood on is the one shown again
    EXPECT_EQ(f->txt(Campo::RigDet)->text(), QStringLiteral("5")) << f->txt(Campo::Articolo)->text().toStdString();
    Comando("Nuovo");
    ASSERT_EQ(Battere("POS-OP"), QString());
    Scarta();
    EXPECT_EQ(Posizioni().last(), QStringLiteral("7:7:POS-OP"));
}

// ---- a new row starts clean ---------------------------------------------------------------------------------

// After a row of an article with a long description, a revenue account that wants a cost centre and agents paid
// by article, the next row knows nothing of them: F7 in its note puts nothing in, a manual row gets no
// commission, no cost centre is asked for.
TEST_P(CicloRiga, UnaRigaNuovaDimenticaLArticoloPrecedente) {
    Esegui(QStringLiteral("UPDATE Articoli SET DesLunga = 'Monitor IPS da 27 pollici, supporto regolabile', "
                          "Provvigione = 7 WHERE Articolo = 'MON-27'"));
    Esegui(QStringLiteral("UPDATE PianoConti SET CdcObblig = 'S', CDC = 'LOG'"));
    Esegui(QStringLiteral("UPDATE QuotixTest SET TipoProvv = 'A', TipoProvv2 = 'A' WHERE Anno = 2024 AND NumRif = 1"));
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->Contesto().osEstrProv, QStringLiteral("A"));
    Comando("Nuovo");
    Scrivi(Campo::Articolo, QStringLiteral("MON-27"));
    ASSERT_EQ(f->Ricordato().desLunga.toString(), QStringLiteral("Monitor IPS da 27 pollici, supporto regolabile"));
    ASSERT_EQ(f->msCdcObblig, QStringLiteral("S"));
    ASSERT_EQ(f->txt(Campo::PercProvv1)->text(), QStringLiteral("7"));
    Scrivi(Campo::Quantita, QStringLiteral("1"));
    ASSERT_EQ(Comando("Salva").toString(), QString());
    // the next new row, opened by the save
    ASSERT_EQ(Ctrl().StatoRighe(), GestPaginaRighe::Inserimento);
    EXPECT_EQ(f->Ricordato().desLunga.toString(), QString());
    EXPECT_EQ(f->msCdcObblig, QString());
    EXPECT_FALSE(Ctrl().Campo(QStringLiteral("CentroDiCosto"))->oiObblig);
    EXPECT_EQ(f->Ricordato().provvBase1, QString());
    EXPECT_EQ(f->Ricordato().provvBase2, QString());
    f->TasPagine()->setCurrentIndex(2);
    QWidget* nota = f->CampoTxt(Campo::NotaSopra);
    nota->setFocus();
    int f7 = 118; // F7
    f->txt_KeyUp(Campo::NotaSopra, f7, 0);
    EXPECT_EQ(UtilGenerali::TestoControllo(nota), QString());
    f->TasPagine()->setCurrentIndex(1);
    // a manual row: its description only
    Scrivi(Campo::Descrizione, QStringLiteral("Montaggio a cura del cliente"));
    EXPECT_EQ(f->txt(Campo::TipoRiga)->text(), QStringLiteral("M"));
    for (int i : {Campo::PercProvv1, Campo::PercProvv2})
        EXPECT_TRUE(f->txt(i)->text().isEmpty() || f->txt(i)->text() == QStringLiteral("0"))
            << i << " " << f->txt(i)->text().toStdString();
}

// ---- refusals before a row is written -------------------------------------------------------------------------

// Each refusal of a command row is shown in a box and stays written in the status panel "Messaggio".
TEST_P(CicloRiga, OgniRifiutoDellaRigaRestaNelPannelloMessaggio) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    struct Caso {
        int comando; // entry of the command list, -1 none
        const char* parametro;
        const char* messaggio;
    } const casi[] = {
        {-1, "", "Non è stato scelto il tipo di comando"},
        {2, "", "Inserire il numero di righe da saltare"},
        {2, "abc", "Il parametro per questo comando deve essere un numero"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.messaggio);
        Comando("Nuovo");
        ASSERT_EQ(Ctrl().StatoRighe(), GestPaginaRighe::Inserimento);
        Tasto(117); // F6: a command row
        ASSERT_EQ(f->txt(Campo::TipoRiga)->text(), QStringLiteral("C"));
        if (k.comando >= 0) {
            f->cob(Campo::Comando)->setCurrentIndex(k.comando);
            Scrivi(Campo::ParametroComando, QString::fromLatin1(k.parametro));
        }
        righe->Messaggio(QString());
        pilota->Dialoghi().Rispondi(1);
        EXPECT_FALSE(Comando("Salva").toString().isEmpty());
        EXPECT_EQ(pilota->Dialoghi().testi().last(), QString::fromUtf8(k.messaggio));
        EXPECT_EQ(Messaggio(), QString::fromUtf8(k.messaggio));
        Scarta();
    }
    // a row that goes through leaves the panel as it was
    Comando("Nuovo");
    Tasto(117);
    f->cob(Campo::Comando)->setCurrentIndex(2);
    Scrivi(Campo::ParametroComando, QStringLiteral("3"));
    righe->Messaggio(QString());
    EXPECT_EQ(Comando("Salva").toString(), QString());
    EXPECT_EQ(Messaggio(), QString());
}

// ---- promotions ---------------------------------------------------------------------------------------------

// Quote 1 dated in the demo promotion of SED-ERG (169,00 on list 01, "ScontoClie" "N") for a customer with 5 %.
class PromozioneRiga : public CicloRiga {
protected:
    void SetUp() override {
        CicloRiga::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        Esegui(QStringLiteral("UPDATE QuotixTest SET ScontoCli = '5', DataRif = '2024-05-20', Listino = '01' "
                              "WHERE Anno = 2024 AND NumRif = 1"));
    }
};

// The promotion leaves the customer discount out: 3 pieces are 507,00, not 481,65.
TEST_P(PromozioneRiga, UnPrezzoInPromozioneNonPrendeLoScontoCliente) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->Contesto().osScontoClie, QStringLiteral("5"));
    Comando("Nuovo");
    Scrivi(Campo::Articolo, QStringLiteral("SED-ERG"));
    Scrivi(Campo::Quantita, QStringLiteral("3"));
    EXPECT_EQ(ggUtil().ValoreDouble(f->txt(Campo::PrezzoUnitario)), 169.0)
        << f->txt(Campo::PrezzoUnitario)->text().toStdString();
    EXPECT_TRUE(f->che(Campo::Promozione)->isChecked());
    EXPECT_EQ(f->txt(Campo::ScontoCli)->text(), QString());
    EXPECT_EQ(f->txt(Campo::ScontoTot)->text(), QString());
    EXPECT_EQ(f->txt(Campo::TotaleRiga)->text(), QStringLiteral("507,00")) << f->Contesto().oiNumDecMonGes;
    ASSERT_EQ(Comando("Salva").toString(), QString());
    EXPECT_EQ(Leggi(QStringLiteral("SELECT ScontoCli, ValTotale, Promozione FROM QuotixDettApp WHERE Anno = 2024 "
                                   "AND NumRif = 1 AND Articolo = 'SED-ERG' AND Qta = 3")),
              QStringList{QStringLiteral(":507:S")});
    // an article without promotion on the next row takes the customer discount again
    Scrivi(Campo::Articolo, QStringLiteral("SCR-160"));
    Scrivi(Campo::Quantita, QStringLiteral("1"));
    EXPECT_FALSE(f->che(Campo::Promozione)->isChecked());
    EXPECT_EQ(f->txt(Campo::ScontoCli)->text(), QStringLiteral("5"));
}

// A level article with a promotion on its levels, put in promotion by the user, has no customer discount either.
TEST_P(PromozioneRiga, UnArticoloALivelliMessoInPromozioneNonPrendeLoScontoCliente) {
    primo.menu.ImpostaParametro(QStringLiteral("Mag.GesTaglie"), QStringLiteral("S"));
    shell::globali().gsGesTaglie = QStringLiteral("S");
    Esegui(QStringLiteral("UPDATE ArtLisPromozioni SET Articolo = 'MAG-POLO' WHERE Articolo = 'SED-ERG'"));
    struct Caso {
        int risposta;
        const char* cliente;
    } const casi[] = {{1, ""}, {2, "5"}};
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.risposta);
        Comando("Nuovo");
        pilota->Dialoghi().Azzera();
        pilota->Dialoghi().Rispondi(k.risposta);
        Scrivi(Campo::Articolo, QStringLiteral("MAG-POLO"));
        ASSERT_FALSE(pilota->Dialoghi().testi().isEmpty());
        EXPECT_TRUE(pilota->Dialoghi().testi().first().contains(QStringLiteral("Considero questo dettaglio")));
        EXPECT_EQ(f->che(Campo::Promozione)->isChecked(), k.risposta == 1);
        EXPECT_EQ(f->txt(Campo::ScontoCli)->text(), QString::fromLatin1(k.cliente));
        Scrivi(Campo::Quantita, QStringLiteral("2"));
        EXPECT_EQ(f->txt(Campo::ScontoCli)->text(), QString::fromLatin1(k.cliente));
        Scarta();
    }
}

// ---- closing ----------------------------------------------------------------------------------------------

// "EsciNoSalva" refused at the question on the row being changed leaves the window as it was: a later "Chiudi"
// writes the saved rows back to the quote and asks nothing about leaving without saving.
TEST_P(CicloRiga, UnaUscitaSenzaSalvareRifiutataNonPerdeLeRighe) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    Vai(1);
    Scrivi(Campo::Quantita, QStringLiteral("8"));
    Completa();
    ASSERT_EQ(Comando("Salva").toString(), QString());
    Scrivi(Campo::Quantita, QStringLiteral("9")); // a change still on screen
    pilota->Dialoghi().Rispondi(Msg::Annulla);
    EXPECT_FALSE(Comando("EsciNoSalva").toString().isEmpty());
    ASSERT_FALSE(righe.isNull());
    EXPECT_EQ(pilota->Dialoghi().testi().last(), QStringLiteral("La riga è stata modificata.\nSalvare le modifiche?"));
    // the change on screen is given up, the window closed
    pilota->Dialoghi().Rispondi(Msg::No);
    Comando("Chiudi");
    PilotaFinestra::Attendi();
    EXPECT_TRUE(righe.isNull() || !righe->isVisible());
    for (const QString& t : pilota->Dialoghi().testi())
        EXPECT_FALSE(t.contains(QStringLiteral("SENZA SALVATAGGIO"))) << t.toStdString();
    EXPECT_EQ(Righe(QStringLiteral("QuotixDett")).value(0), QStringLiteral("1:SCR-160:8"));
}

// The rows of a duplicated quote go back to it even after "EsciNoSalva": the copy has no other rows.
TEST_P(CicloRiga, LeRigheDiUnPreventivoDuplicatoTornanoSempre) {
    ASSERT_NE(Testata(1), nullptr);
    pilota->Dialoghi().Rispondi(1);
    pilota->Premi(QStringLiteral("Duplica"));
    PilotaFinestra::AttendiTimer(testata);
    righe = qobject_cast<quote_rows::frmPrvDett*>(testata->FinestraDettaglio());
    ASSERT_NE(righe, nullptr);
    Scatta(righe);
    const int nuovo = righe->Contesto().osNumRif.toInt();
    ASSERT_NE(nuovo, 1);
    EXPECT_EQ(righe->Contesto().oiGestDupl, ModoDettaglio::Duplicazione);
    Vai(1);
    Scrivi(Campo::Quantita, QStringLiteral("8"));
    Completa();
    ASSERT_EQ(Comando("Salva").toString(), QString());
    const int mostrati = pilota->Dialoghi().testi().size();
    Comando("EsciNoSalva");
    PilotaFinestra::Attendi();
    EXPECT_EQ(pilota->Dialoghi().testi().size(), mostrati); // nothing asked
    EXPECT_EQ(Righe(QStringLiteral("QuotixDett"), nuovo), (QStringList{"1:SCR-160:8", "2:SED-ERG:6", "3:SED-ERG:2"}));
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM QuotixDettApp WHERE Anno = 2024 AND NumRif = %1").arg(nuovo)),
              0);
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(CicloRiga);
QUOTIX_SU_ENTRAMBI_I_MOTORI(PromozioneRiga);

} // namespace
