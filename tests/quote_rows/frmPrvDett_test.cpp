#include "frmPrvDett.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QToolBar>

#include "CampiRegistratiRighe.h"
#include "Chiusura.h"
#include "Dialoghi.h"
#include "GestConnessioni.h"
#include "GestPaginaRighe.h"
#include "Globali.h"
#include "ModelloRighe.h"
#include "PaginaSchedaTestata.h"
#include "PilotaFinestra.h"
#include "ProgrammaDiProva.h"
#include "RegistroFinestre.h"
#include "Twips.h"
#include "frmPrincipale.h"
#include "ValoriTestata.h"
#include "FinestraRigheDiProva.h"
#include "scCalcPiedeFat.h"
#include "frmNotaLingua.h"
#include "frmPrvTest.h"

using quote_header::frmPrvTest;
using quote_rows::frmPrvDett;

namespace {

using FinestraRighe = ProvaFinestraRighe;

const QStringList kStoriche{QStringLiteral("1:SCR-160:6"), QStringLiteral("2:SED-ERG:6"),
                            QStringLiteral("3:SED-ERG:2")};

TEST_P(FinestraRighe, DettaglioApreLeRigheDelPreventivoSullaCopiaDiLavoro) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->oiLoadOk(), 1);
    EXPECT_EQ(f->windowTitle().left(19), QStringLiteral("Dettagli Preventivi"));
    EXPECT_EQ(Righe(QStringLiteral("QuotixDettApp")), kStoriche);
    EXPECT_EQ(Ctrl().Modello()->Righe(), 3);
    EXPECT_EQ(Ctrl().StatoRighe(), GestPaginaRighe::Consultazione);
    EXPECT_EQ(f->txt(Campo::Articolo)->text(), QStringLiteral("SCR-160"));
    EXPECT_EQ(f->txt(Campo::Descrizione)->text(), QStringLiteral("Scrivania operativa 160x80 rovere"));
    EXPECT_EQ(f->txtRiga()->text(), QStringLiteral("1 / 3"));
    EXPECT_FALSE(testata->isEnabled());
    EXPECT_EQ(testata->oiInDett(), FiglioTestata::Righe);
    EXPECT_EQ(Blocchi(), 1);
    EXPECT_EQ(f->oiAbilRW(), 1);
    // the header's values reach the fixed strip
    EXPECT_EQ(f->txt(Campo::Anno)->text(), QStringLiteral("2024"));
    EXPECT_EQ(f->txt(Campo::NumRif)->text(), QStringLiteral("1"));
    EXPECT_EQ(f->txt(Campo::Moneta)->text(), QStringLiteral("Euro"));
    EXPECT_EQ(f->label1(Etichetta::TotaleEuro)->text(), QStringLiteral("Totale in Lire:"));
    EXPECT_EQ(f->lab(Dato::TotaleQta)->text(), QStringLiteral("14"));
    // the header's VAT code locks the row's one after the first tick
    EXPECT_EQ(f->miStatoTimer, quote_rows::StatoDifferito::Nessuno);
    EXPECT_FALSE(f->txt(Campo::Iva)->isEnabled());
    EXPECT_FALSE(f->Pulsante(QStringLiteral("Duplica"))->isVisible());
    // read-write on an open quote: rows may be inserted before the current one
    EXPECT_TRUE(f->Pulsante(QStringLiteral("Inserisci"))->isVisible());
    EXPECT_TRUE(f->Pulsante(QStringLiteral("EsciNoSalva"))->isEnabled());
    for (int p = 1; p <= 3; ++p) {
        f->TasPagine()->setCurrentIndex(p);
        PilotaFinestra::Attendi();
        EXPECT_EQ(f->miPagina(), p);
        EXPECT_TRUE(f->PicDati(p)->isVisible());
        f->grab().save(CartellaSchermate() +
                       QStringLiteral("/frmPrvDett_pagina%1_%2.png").arg(p).arg(NomeMotore(GetParam())));
    }
}

// A rows window that counts how often it shows the strip's totals.
class RigheContate : public frmPrvDett {
public:
    void MostraTotaliRighe(const quote_rows::TotaliRighe& totali) override {
        ++volte;
        frmPrvDett::MostraTotaliRighe(totali);
    }
    int volte = 0;
};

// F10 computes the totals under the grid once, with the rows it reads.
TEST_P(FinestraRighe, DettaglioCalcolaITotaliUnaVolta) {
    shell::finestre().ImpostaFabbrica(QStringLiteral("frmPrvDett"), [] { return new RigheContate; });
    auto* f = dynamic_cast<RigheContate*>(Apri(1));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->volte, 1);
    EXPECT_EQ(f->lab(Dato::TotaleQta)->text(), QStringLiteral("14"));
}

// The 51 fields of the row record, each under its control's index; the used-goods code only under the margin
// scheme.
TEST_P(FinestraRighe, RegistraICampiDellaRigaPerIndiceDiControllo) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Ctrl().CampiRighe().Conta(), 50);
    EXPECT_EQ(f->CampiRegistrati(), 50);
    EXPECT_TRUE(f->masNomeCampo(Campo::BeneUsato).isEmpty());
    EXPECT_FALSE(f->PicBeneUsato()->isVisible());
    const std::pair<int, const char*> attesi[] = {
        {10, "RigDet"},     {15, "RigLiv"}, {20, "Articolo"}, {30, "Qta"}, {160, "|-|GruppoVen|MastroVen|ContoVen"},
        {240, "StatoRiga"}, {600, "Anno"},  {900, "Comando"}};
    for (const auto& [indice, nome] : attesi)
        EXPECT_EQ(f->masNomeCampo(indice), QString::fromLatin1(nome)) << indice;
    CampoRiga* anno = Ctrl().Campo(QStringLiteral("Anno"));
    ASSERT_NE(anno, nullptr);
    EXPECT_EQ(anno->iChiave, 1);
    EXPECT_EQ(anno->iPadre, 2);
    EXPECT_EQ(anno->iNascosto, -1);
    EXPECT_TRUE(Ctrl().Campo(QStringLiteral("Qta"))->oiObblig);
    EXPECT_EQ(Ctrl().Campo(QStringLiteral("QtaEvasa"))->iStato, 2);
    EXPECT_DOUBLE_EQ(Ctrl().Campo(QStringLiteral("FatCon"))->dDimensione, 10.3);
    EXPECT_EQ(Ctrl().Campo(QStringLiteral("TipoRiga"))->osAzzCampo, QStringLiteral("A"));
    // the compound revenue account reads its three columns as one code
    EXPECT_EQ(Ctrl().Campo(QStringLiteral("|-|GruppoVen|MastroVen|ContoVen"))->Colonne(),
              (QStringList{"GruppoVen", "MastroVen", "ContoVen"}));
}

// The table of the row's fields is what the window registers: each field on its control, with every value the
// controller keeps (the quote's masks and formats, the new row's values, the key and the grid's columns).
TEST_P(FinestraRighe, IlControllerRegistraICampiDellaTabella) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    const QList<quote_rows::CampoRigaRegistrato> tabella =
        quote_rows::CampiRegistratiRighe::DelPreventivo(f->Contesto());
    EXPECT_EQ(f->CampiRegistrati(), tabella.size());
    for (const quote_rows::CampoRigaRegistrato& t : tabella) {
        SCOPED_TRACE(t.nome.toStdString());
        EXPECT_EQ(f->masNomeCampo(t.indice), t.nome);
        const CampoRiga* c = Ctrl().Campo(t.nome);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->Controllo(), t.etichetta ? static_cast<QWidget*>(f->lab(t.indice)) : f->CampoTxt(t.indice));
        EXPECT_EQ(c->vTitolo, t.titolo);
        EXPECT_EQ(c->vColonna, t.colonna);
        EXPECT_EQ(c->vDescrizione, t.descrizione);
        EXPECT_EQ(c->iChiave, t.chiave);
        EXPECT_EQ(c->iTipo, t.tipo);
        EXPECT_EQ(c->iPadre, t.padre);
        EXPECT_EQ(c->iStato, t.stato);
        EXPECT_EQ(c->osAzzCampo, t.predefinito);
        EXPECT_DOUBLE_EQ(c->dDimensione, t.dimensione);
        EXPECT_EQ(c->osMaschera, t.maschera);
        EXPECT_EQ(c->vFormato, t.formato);
        EXPECT_EQ(c->iNascosto, t.nascosto);
    }
    // the demo quote's own values, as the window always registered them
    EXPECT_EQ(Ctrl().Campo(QStringLiteral("ValUnitario"))->osMaschera, f->Contesto().osNumDecMonGesPers);
    EXPECT_FALSE(f->Contesto().osNumDecMonGesPers.isEmpty());
    EXPECT_EQ(Ctrl().Campo(QStringLiteral("Qta"))->osMaschera, shell::globali().gsMascQta);
    EXPECT_EQ(Ctrl().Campo(QStringLiteral("FatCon"))->osMaschera, QStringLiteral("#,###.^^^"));
}

TEST_P(FinestraRighe, UnaRigaSiAggiungeCambiaCancellaEChiudiLaRiporta) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    // changed
    Scrivi(Campo::Quantita, QStringLiteral("10"));
    Completa();
    EXPECT_EQ(Comando("Salva").toString(), QString());
    // added after the last row: "Salva" of a new row saves it and starts the next
    Comando("Nuovo");
    ASSERT_EQ(Ctrl().StatoRighe(), GestPaginaRighe::Inserimento);
    Scrivi(Campo::Articolo, QStringLiteral("LAM-LED"));
    Scrivi(Campo::Descrizione, QStringLiteral("Lampada LED"));
    Scrivi(Campo::Quantita, QStringLiteral("4"));
    Scrivi(Campo::TotaleRiga, QStringLiteral("120"));
    Completa();
    EXPECT_EQ(Comando("Salva").toString(), QString());
    EXPECT_EQ(Ctrl().StatoRighe(), GestPaginaRighe::Inserimento);
    EXPECT_EQ(Righe(QStringLiteral("QuotixDettApp")),
              (QStringList{"1:SCR-160:10", "2:SED-ERG:6", "3:SED-ERG:2", "4:LAM-LED:4"}));
    // the demo's three rows (1.734,00 + 1.199,40 + 399,80) and the new one, priced from its article (4 x 319,00)
    EXPECT_EQ(f->lab(Dato::TotaleMerce)->text(), QStringLiteral("4.609,20"));
    // the next new row already holds the defaults of a manual row: cancelling it asks first
    pilota->Dialoghi().Rispondi(Msg::Si);
    Comando("Annulla");
    // deleted: the second row
    Ctrl().Riposiziona(false, 2);
    PilotaFinestra::Attendi();
    ASSERT_EQ(f->txt(Campo::RigDet)->text(), QStringLiteral("2"));
    pilota->Dialoghi().Rispondi(Msg::Si);
    EXPECT_EQ(Comando("Cancella").toString(), QString());
    // the rows after the deleted one close the gap
    EXPECT_EQ(Righe(QStringLiteral("QuotixDettApp")), (QStringList{"1:SCR-160:10", "2:SED-ERG:2", "3:LAM-LED:4"}));
    EXPECT_EQ(Righe(QStringLiteral("QuotixDett")), kStoriche);
    // "Chiudi": the rows go back to the quote and the header takes over again
    Comando("Chiudi");
    PilotaFinestra::Attendi();
    EXPECT_TRUE(righe.isNull() || !righe->isVisible());
    EXPECT_EQ(Righe(QStringLiteral("QuotixDett")), (QStringList{"1:SCR-160:10", "2:SED-ERG:2", "3:LAM-LED:4"}));
    EXPECT_TRUE(Righe(QStringLiteral("QuotixDettApp")).isEmpty());
    EXPECT_TRUE(testata->isEnabled());
    EXPECT_EQ(testata->oiInDett(), FiglioTestata::Nessuno);
    EXPECT_EQ(testata->PerRighe().olPosDett, -1);
    EXPECT_EQ(Blocchi(), 0);
    EXPECT_EQ(testata->FinestraDettaglio(), nullptr);
    // the header's footer and its stored totals follow the rows written back
    totals::scCalcPiedeFat m;
    m.osTabTesta = "QuotixTest";
    m.osTabDett = "QuotixDett";
    m.osTabLiv = "QuotixLiv";
    m.osTabSpese = "QuotixSpese";
    m.obErrNoDett = false;
    m.CalcPiedeFat(2024, 1, false, -1);
    ASSERT_EQ(m.oiNumErrori, 0) << m.osErrori.toStdString();
    EXPECT_EQ(testata->lab(EtichettaTestata::TotMerce)->text(), m.odTotMerce.testo(2, true));
    EXPECT_EQ(testata->lab(EtichettaTestata::TotDocum)->text(), m.odTotFattura.testo(2, true));
    QSqlQuery q(Db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT TotMerce FROM QuotixTest WHERE Anno = 2024 AND NumRif = 1")) && q.next());
    EXPECT_NEAR(q.value(0).toDouble(), m.odTotMerce.inDouble(), 0.0001);
}

// "EsciNoSalva" after a change asks first: OK drops the working copy, Cancel keeps the window and a later
// "Chiudi" writes the rows back.
// The first row deleted while the rows after it cannot close the gap (the database refuses their update): the
// deletion is undone with it, every row stays where it was, and the user reads why.
TEST_P(FinestraRighe, UnaRinumerazioneFallitaAnnullaLaCancellazione) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    IniettaGuasto(*dbProva, QStringLiteral("QuotixDettApp"), QStringLiteral("UPDATE"));
    ASSERT_EQ(f->txt(Campo::RigDet)->text(), QStringLiteral("1"));
    pilota->Dialoghi().Rispondi(Msg::Si); // the question
    pilota->Dialoghi().Rispondi(Msg::Ok); // the refusal
    const QString esito = Comando("Cancella").toString();
    EXPECT_TRUE(esito.startsWith(QStringLiteral("Impossibile cancellare le righe"))) << esito.toStdString();
    EXPECT_TRUE(esito.contains(QStringLiteral("rinumerare"))) << esito.toStdString();
    EXPECT_FALSE(esito.contains(QStringLiteral("Errore(0)"))) << esito.toStdString();
    EXPECT_EQ(Righe(QStringLiteral("QuotixDettApp")), kStoriche);
    EXPECT_EQ(Ctrl().Modello()->Righe(), 3);
    EXPECT_EQ(f->lab(Dato::TotaleQta)->text(), QStringLiteral("14"));
}

TEST_P(FinestraRighe, EsciNoSalvaChiedeConfermaELasciaLeRigheMemorizzate) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    Scrivi(Campo::Quantita, QStringLiteral("9"));
    Completa();
    Comando("Salva");
    pilota->Dialoghi().Rispondi(Msg::Annulla);
    Comando("EsciNoSalva");
    ASSERT_FALSE(righe.isNull());
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->mbRiportaRighe());
    EXPECT_TRUE(pilota->Dialoghi().testi().last().contains(QStringLiteral("Confermi Uscita SENZA SALVATAGGIO")));
    pilota->Dialoghi().Rispondi(Msg::Ok);
    Comando("EsciNoSalva");
    EXPECT_EQ(Righe(QStringLiteral("QuotixDett")), kStoriche);
    EXPECT_TRUE(Righe(QStringLiteral("QuotixDettApp")).isEmpty());
    EXPECT_TRUE(testata->isEnabled());
    EXPECT_EQ(Blocchi(), 0);
}

TEST_P(FinestraRighe, EsciNoSalvaDopoAnnullaEChiudiRiportaLeRighe) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    Scrivi(Campo::Quantita, QStringLiteral("9"));
    Completa();
    Comando("Salva");
    pilota->Dialoghi().Rispondi(Msg::Annulla);
    Comando("EsciNoSalva");
    Comando("Chiudi");
    EXPECT_EQ(Righe(QStringLiteral("QuotixDett")).first(), QStringLiteral("1:SCR-160:9"));
    EXPECT_TRUE(testata->isEnabled());
}

// Closing without any change neither writes back nor asks.
TEST_P(FinestraRighe, SenzaModificheLaChiusuraNonChiedeNulla) {
    ASSERT_NE(Apri(1), nullptr);
    const int prima = pilota->Dialoghi().testi().size();
    Comando("EsciNoSalva");
    EXPECT_EQ(pilota->Dialoghi().testi().size(), prima)
        << pilota->Dialoghi().testi().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(testata->isEnabled());
    EXPECT_EQ(Righe(QStringLiteral("QuotixDett")), kStoriche);
}

// An evaded quote opens read-only: every change is refused and the close writes nothing back.
TEST_P(FinestraRighe, UnPreventivoEvasoSiApreInSolaLettura) {
    frmPrvDett* f = Apri(3);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->oiAbilRW(), 0);
    EXPECT_EQ(Ctrl().ModoRighe(), 0);
    for (const char* parola : {"Nuovo", "Cancella"}) {
        pilota->Dialoghi().Rispondi(Msg::Ok);
        EXPECT_FALSE(Comando(parola).toString().isEmpty()) << parola;
    }
    EXPECT_TRUE(f->txt(Campo::Quantita)->isReadOnly());
    f->txt(Campo::Quantita)->setText(QStringLiteral("99"));
    pilota->Dialoghi().Rispondi(Msg::Ok);
    EXPECT_FALSE(Comando("Salva").toString().isEmpty());
    Comando("Chiudi");
    EXPECT_EQ(Righe(QStringLiteral("QuotixDett"), 3), QStringList{QStringLiteral("1:LAM-LED:12")});
    EXPECT_TRUE(testata->isEnabled());
}

// A rows window that goes away without its unload still gives the header back.
TEST_P(FinestraRighe, LaTestataNonRestaMaiDisabilitata) {
    ASSERT_NE(Apri(1), nullptr);
    ASSERT_FALSE(testata->isEnabled());
    delete righe.data();
    EXPECT_TRUE(testata->isEnabled());
    EXPECT_EQ(testata->oiInDett(), FiglioTestata::Nessuno);
}

TEST_P(FinestraRighe, IlTimerEsegueSoloLUltimaRichiesta) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    // a double click on a row whose article is not loaded waits for it
    f->miRigaArticolo = -1;
    f->dbgRiga_DblClick();
    EXPECT_EQ(f->miStatoTimer, quote_rows::StatoDifferito::AttendeArticolo);
    EXPECT_FALSE(f->timCtrlRig()->isActive());
    Scatta(f);
    EXPECT_EQ(f->miStatoTimer, quote_rows::StatoDifferito::AttendeArticolo);
    f->MostraArticolo(false, false, true);
    EXPECT_EQ(f->miStatoTimer, quote_rows::StatoDifferito::LivelliDopoArticolo);
    EXPECT_TRUE(f->timCtrlRig()->isActive());
    Scatta(f);
    EXPECT_EQ(f->miStatoTimer, quote_rows::StatoDifferito::Nessuno);
    // on the loaded row it goes at once; a later request before the tick replaces it
    f->dbgRiga_DblClick();
    EXPECT_EQ(f->miStatoTimer, quote_rows::StatoDifferito::LivelliDopoArticolo);
    f->AvviaTimer(quote_rows::StatoDifferito::EntraNelCampo);
    Scatta(f);
    EXPECT_EQ(f->miStatoTimer, quote_rows::StatoDifferito::Nessuno);
    // an unknown state does nothing and ends as 0
    constexpr int kStatoIgnoto = 77;
    f->AvviaTimer(kStatoIgnoto);
    Scatta(f);
    EXPECT_EQ(f->miStatoTimer, quote_rows::StatoDifferito::Nessuno);
}

// F8 and F6 switch the row type; a row with a state refuses it.
TEST_P(FinestraRighe, F8EF6CambianoIlTipoRiga) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    struct Caso {
        int tasto;
        const char *prima, *dopo;
        int pannello;
    } const casi[] = {{119, "A", "D", 1}, {119, "D", "A", 0}, {117, "A", "C", 2}, {117, "C", "D", 1}};
    for (const Caso& c : casi) {
        f->txt(Campo::TipoRiga)->setText(QString::fromLatin1(c.prima));
        Tasto(c.tasto);
        EXPECT_EQ(f->txt(Campo::TipoRiga)->text(), QString::fromLatin1(c.dopo)) << c.tasto << c.prima;
        EXPECT_FALSE(f->PicDett(c.pannello)->isHidden()) << c.tasto << c.prima;
    }
    f->txt(Campo::TipoRiga)->setText(QStringLiteral("A"));
    f->txt(Campo::StatoRiga)->setText(QStringLiteral("E"));
    f->AggNonText();
    pilota->Dialoghi().Rispondi(1);
    Tasto(119);
    EXPECT_EQ(f->txt(Campo::TipoRiga)->text(), QStringLiteral("A"));
    // the row is named by its permanent number, 1 for the demo's first row
    EXPECT_EQ(pilota->Dialoghi().testi().last(), QStringLiteral("Riga 1\r\nImpossibile cambiare il tipo riga"));
}

TEST_P(FinestraRighe, ITastiDellaFinestra) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    // Ctrl+Alt+S twice gives the setting and the caption colour back
    const QColor colore = f->label1(Etichetta::Articolo)->palette().color(QPalette::WindowText);
    const bool salva = f->Contesto().obCodBarLostFocusSalva;
    shell::globali().giRicCodBar = 1;
    Tasto('S', 6);
    EXPECT_NE(f->Contesto().obCodBarLostFocusSalva, salva);
    EXPECT_EQ(f->label1(Etichetta::Articolo)->palette().color(QPalette::WindowText), QColor(Qt::red));
    Tasto('S', 6);
    EXPECT_EQ(f->Contesto().obCodBarLostFocusSalva, salva);
    EXPECT_EQ(f->label1(Etichetta::Articolo)->palette().color(QPalette::WindowText), colore);
    shell::globali().giRicCodBar = 0;
    // Ctrl+Home / End / PgUp / PgDn move the level panel
    const QPoint casa = f->picLivelli()->pos();
    Tasto(36, 2);
    EXPECT_EQ(f->picLivelli()->x(), Twips::InPixel(60));
    Tasto(35, 2);
    EXPECT_EQ(f->picLivelli()->x(), casa.x());
    Tasto(33, 2);
    EXPECT_EQ(f->picLivelli()->y(), f->dbgRiga()->y() + Twips::InPixel(100));
    Tasto(34, 2);
    EXPECT_EQ(f->picLivelli()->pos(), casa);
    // Alt+2 shows the second page; the page shown again does nothing
    Tasto('2', 4);
    EXPECT_EQ(f->miPagina(), 2);
    f->TasPagine_Click(2);
    EXPECT_EQ(f->miPagina(), 2);
    // F9 switches the article search
    const QString ricerca = f->ComTipoRic()->text();
    Tasto(120);
    EXPECT_NE(f->ComTipoRic()->text(), ricerca);
    Tasto(120);
    EXPECT_EQ(f->ComTipoRic()->text(), ricerca);
}

// F10 on an empty new article row drops it and closes the window.
TEST_P(FinestraRighe, F10SuUnaRigaNuovaVuotaChiudeLaFinestra) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    Comando("Nuovo");
    ASSERT_EQ(Ctrl().StatoRighe(), GestPaginaRighe::Inserimento);
    Tasto(121);
    PilotaFinestra::Attendi();
    EXPECT_TRUE(testata->isEnabled());
    EXPECT_EQ(Righe(QStringLiteral("QuotixDett")), kStoriche);
}

// Alt+E runs "EsciNoSalva" only while its button may be pressed: not for a duplicated quote.
TEST_P(FinestraRighe, AltESoloConIlPulsanteAttivo) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    f->Pulsante(QStringLiteral("EsciNoSalva"))->setEnabled(false);
    Tasto('E', 4);
    EXPECT_FALSE(righe.isNull());
    EXPECT_FALSE(testata->isEnabled());
    f->Pulsante(QStringLiteral("EsciNoSalva"))->setEnabled(true);
    Tasto('E', 4);
    EXPECT_TRUE(testata->isEnabled());
}

TEST_P(FinestraRighe, OvFieldEOvfrmBookmark) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    const int qta = Ctrl().Modello()->Colonna(QStringLiteral("Qta"));
    const int descrizione = Ctrl().Modello()->Colonna(QStringLiteral("Descrizione"));
    ASSERT_GE(qta, 0);
    ASSERT_GE(descrizione, 0);
    struct Caso {
        int colonna;
        const char* attributo;
        QVariant atteso;
    } const casi[] = {
        {qta, "Type", 7},
        {qta, "NAME", QStringLiteral("Qta")},
        {qta, "sourcetable", QStringLiteral("QuotixDettApp")},
        {qta, "dataupdatable", true},
        {999, "type", 10},
        {999, "fieldsize", 0},
        {descrizione, "FieldSize", 200}, // the characters of a text column, on PostgreSQL too
        {qta, "fieldsize", 0},
        {qta, "altro", QVariant()},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(f->ovField(c.colonna, QString::fromLatin1(c.attributo)), c.atteso) << c.attributo;
    f->ovfrmBookmark(QStringLiteral("2024|1|2"));
    EXPECT_TRUE(f->Pulsante(QStringLiteral("VaiA"))->isEnabled());
    f->ovfrmBookmark(QString());
    EXPECT_FALSE(f->Pulsante(QStringLiteral("VaiA"))->isEnabled());
}

// The window's size goes back to the header when it closes, and the next opening takes it again.
TEST_P(FinestraRighe, LeDimensioniTornanoAllaTestataEAllaProssimaApertura) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    // smaller than it opened: a larger one would not fit the test's screen, and the window is kept inside it
    f->resize(f->width() - 40, f->height() - 30);
    const QSize dimensione = f->size();
    Comando("Chiudi");
    EXPECT_GT(testata->PerRighe().dimensioni.larghezza, 0);
    EXPECT_GT(testata->PerRighe().dimensioni.altezza, 0);
    pilota->Premi(QStringLiteral("Dettaglio"));
    PilotaFinestra::Attendi();
    righe = qobject_cast<frmPrvDett*>(testata->FinestraDettaglio());
    ASSERT_FALSE(righe.isNull());
    EXPECT_EQ(righe->size(), dimensione);
    // the grid takes the room: the totals stay at the bottom, above the status bar
    EXPECT_EQ(righe->picTotPrz()->geometry().bottom(), dimensione.height() - Twips::InPixel(360) - 1);
    const QWidget* stato = righe->findChild<QWidget*>(QStringLiteral("staMessaggi"));
    ASSERT_NE(stato, nullptr);
    EXPECT_EQ(stato->geometry().bottom(), dimensione.height() - 1);
    EXPECT_GT(stato->y(), righe->picTotPrz()->geometry().bottom());
}

// A close that did not go through hands the header back without releasing the quote.
TEST_P(FinestraRighe, UnaChiusuraFallitaLasciaIlBlocco) {
    ASSERT_NE(Apri(1), nullptr);
    testata->DopoGestDettaglio(true, false);
    EXPECT_TRUE(testata->isEnabled());
    EXPECT_EQ(testata->oiInDett(), FiglioTestata::Nessuno);
    EXPECT_EQ(testata->PerRighe().olPosDett, -1);
    EXPECT_EQ(Blocchi(), 1);
}

// Tabbing into a focus trap moves to the previous or next row; Up and Down inside a note stay in the note.
TEST_P(FinestraRighe, TrappoleDelFuocoENote) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    f->TextSpost_GotFocus(1);
    PilotaFinestra::Attendi();
    EXPECT_EQ(f->txt(Campo::RigDet)->text(), QStringLiteral("2"));
    f->TextSpost_GotFocus(0);
    PilotaFinestra::Attendi();
    EXPECT_EQ(f->txt(Campo::RigDet)->text(), QStringLiteral("1"));
    f->TasPagine()->setCurrentIndex(2);
    PilotaFinestra::Attendi();
    f->CampoTxt(Campo::NotaSopra)->setFocus();
    Tasto(40);
    EXPECT_EQ(f->txt(Campo::RigDet)->text(), QStringLiteral("1"));
    f->txt(Campo::Articolo)->setFocus();
    Tasto(40);
    EXPECT_EQ(f->txt(Campo::RigDet)->text(), QStringLiteral("2"));
}

// The row asked for by the header (a double click on its rows grid) is the one shown after the first tick.
TEST_P(FinestraRighe, SiApreSullaRigaChiestaDallaTestata) {
    ASSERT_NE(Testata(1), nullptr);
    testata->PerRighe().olPosDett = 3;
    pilota->Premi(QStringLiteral("Dettaglio"));
    PilotaFinestra::AttendiTimer(testata);
    righe = qobject_cast<frmPrvDett*>(testata->FinestraDettaglio());
    ASSERT_FALSE(righe.isNull());
    Scatta(righe);
    EXPECT_EQ(righe->txt(Campo::RigDet)->text(), QStringLiteral("3"));
    EXPECT_EQ(righe->txtRiga()->text(), QStringLiteral("3 / 3"));
}

// F11 on an article row offers the article's texts in other languages; the text chosen goes into the note
// the setting names, with its print choice.
TEST_P(FinestraRighe, F11PortaLaNotaInLinguaNellaRiga) {
    primo.menu.ImpostaParPersonale("Vendite", "NotaLinguaDove", "AS");
    frmPrvDett* f = Apri(5);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->txt(Campo::Articolo)->text(), QStringLiteral("MON-27"));
    EXPECT_EQ(f->msNotaLinguaStampa(), QStringLiteral("A"));
    EXPECT_FALSE(f->mbNotaLinguaSotto());
    Tasto(122);
    quote_rows::frmNotaLingua* nota = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<quote_rows::frmNotaLingua*>(w); d && d->isVisible())
            nota = d;
    ASSERT_NE(nota, nullptr);
    EXPECT_FALSE(f->isEnabled());
    nota->GriNote->setCurrentIndex(nota->GriNote->model()->index(0, 0));
    nota->comOk_Click();
    PilotaFinestra::Attendi();
    EXPECT_TRUE(f->isEnabled());
    EXPECT_FALSE(qobject_cast<QPlainTextEdit*>(f->CampoTxt(Campo::NotaSopra))->toPlainText().isEmpty());
    EXPECT_EQ(f->txt(Campo::NotaSopraStamp)->text(), QStringLiteral("A"));
    EXPECT_EQ(f->cob(Campo::NotaSopraStamp)->currentIndex(), 1);
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(FinestraRighe);

// "Inserisci" on a browsed row puts the new row in its place; the rows from there move down by one, and the
// next new row keeps going before the row shown.
TEST_P(FinestraRighe, InserisciMetteLaRigaPrimaDiQuellaCorrente) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    Ctrl().Riposiziona(false, 2);
    PilotaFinestra::Attendi();
    ASSERT_EQ(f->txt(Campo::RigDet)->text(), QStringLiteral("2"));
    EXPECT_EQ(Comando("Inserisci").toString(), QString());
    ASSERT_EQ(Ctrl().StatoRighe(), GestPaginaRighe::Inserimento);
    EXPECT_TRUE(f->Comandi().InsPrima());
    EXPECT_EQ(f->Comandi().RigaIns(), 2);
    Scrivi(Campo::Articolo, QStringLiteral("LAM-LED"));
    Scrivi(Campo::Quantita, QStringLiteral("1"));
    Completa();
    EXPECT_EQ(Comando("Salva").toString(), QString());
    EXPECT_EQ(Righe(QStringLiteral("QuotixDettApp")),
              (QStringList{"1:SCR-160:6", "2:LAM-LED:1", "3:SED-ERG:6", "4:SED-ERG:2"}));
    EXPECT_EQ(Ctrl().StatoRighe(), GestPaginaRighe::Inserimento);
    EXPECT_TRUE(f->Comandi().InsPrima());
    // "Nuovo" ends the insert-before mode: the next row goes after the last (the new row started after the save
    // holds only a manual row's defaults: it is not kept)
    pilota->Dialoghi().Rispondi(Msg::No);
    Comando("Nuovo");
    EXPECT_FALSE(f->Comandi().InsPrima());
    Scrivi(Campo::Articolo, QStringLiteral("MON-27"));
    Scrivi(Campo::Quantita, QStringLiteral("3"));
    Completa();
    const QVariant esito = Comando("Salva");
    EXPECT_EQ(Righe(QStringLiteral("QuotixDettApp")).last(), QStringLiteral("5:MON-27:3"))
        << esito.toString().toStdString();
}

// "Livelli" on an article without level groups says so and gives nothing to the controller.
TEST_P(FinestraRighe, LivelliSenzaGestioneLivelliSiRifiuta) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    pilota->Dialoghi().Rispondi(1);
    EXPECT_EQ(Comando("Livelli").toString(), QString());
    EXPECT_EQ(pilota->Dialoghi().testi().last(), QStringLiteral("Articolo senza gestione livelli"));
    EXPECT_EQ(Ctrl().StatoRighe(), GestPaginaRighe::Consultazione);
}

// A child window already open over the header: "Dettaglio" does nothing and takes no lock.
TEST_P(FinestraRighe, DettaglioConLeSpeseAperteNonFaNulla) {
    frmPrvTest* t = Testata(1);
    ASSERT_NE(t, nullptr);
    t->miInDett = FiglioTestata::Spese;
    t->GestDettaglio(false, ModoDettaglio::Normale);
    PilotaFinestra::Attendi();
    EXPECT_EQ(t->FinestraDettaglio(), nullptr);
    EXPECT_EQ(Blocchi(), 0);
    EXPECT_TRUE(Righe(QStringLiteral("QuotixDettApp")).isEmpty());
    t->miInDett = FiglioTestata::Nessuno;
}

// The user's column list keeps only real columns and the computed names: a malformed or foreign item is
// skipped and the window opens on the quote's rows all the same.
TEST_P(FinestraRighe, UnaListaDiColonneMalformataNonImpedisceLApertura) {
    primo.menu.ImpostaParPersonale("Preventivi", "DettOrdCol",
                                   "Qta§900^Quantita,;DROP TABLE QuotixDett,Nessuna,Articoli.Descrizione^Descr x");
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->mbOrdCol());
    EXPECT_EQ(f->masColCampo(), (QStringList{"QuotixDettApp.Qta", "Articoli.Descrizione"}));
    EXPECT_EQ(f->masColAlias(), (QStringList{" as Quantita", QString()}));
    EXPECT_EQ(Ctrl().Modello()->Righe(), 3);
    EXPECT_EQ(Ctrl().Modello()->Colonna(QStringLiteral("Quantita")), 0);
    EXPECT_EQ(Righe(QStringLiteral("QuotixDett")), kStoriche);
}

// The window opened on its own with the values a header hands over.
class ImpostazioniRighe : public ProvaDittaDemo {
protected:
    void TearDown() override {
        delete finestra;
        ProvaDittaDemo::TearDown();
    }
    frmPrvDett* Carica(const std::function<void(ContestoDettaglio&)>& valori) {
        finestra = new frmPrvDett;
        ContestoDettaglio& c = finestra->Contesto();
        c.osAnno = QStringLiteral("2024");
        c.osNumRif = QStringLiteral("1");
        c.osDataRif = QStringLiteral("15/01/2024");
        c.osMoneta = QStringLiteral("Euro");
        valori(c);
        finestra->Carica();
        PilotaFinestra::AttendiTimer(finestra);
        return finestra;
    }
    QPointer<frmPrvDett> finestra;
};

TEST_P(ImpostazioniRighe, LaValutaDiConfrontoDelTotale) {
    struct Caso {
        const char *moneta, *ditta, *etichetta, *corrente;
    } const casi[] = {{"Euro", "Euro", "Totale in Lire:", "L."},
                      {"L.", "Euro", "Totale in Euro:", "Euro"},
                      {"USD", "L.", "Totale in Lire:", "L."},
                      {"USD", "Euro", "Totale in Euro:", "Euro"}};
    for (const Caso& k : casi) {
        shell::globali().gsMonetaDitta = QString::fromLatin1(k.ditta);
        frmPrvDett* f = Carica([&](ContestoDettaglio& c) { c.osMoneta = QString::fromLatin1(k.moneta); });
        ASSERT_EQ(f->oiLoadOk(), 1);
        EXPECT_EQ(f->label1(Etichetta::TotaleEuro)->text(), QString::fromLatin1(k.etichetta)) << k.moneta << k.ditta;
        EXPECT_EQ(f->msMonetaCorr(), QString::fromLatin1(k.corrente)) << k.moneta << k.ditta;
        delete finestra;
    }
}

TEST_P(ImpostazioniRighe, LaBarraSegueDuplicazioneEStato) {
    struct Caso {
        int aggTest, dupl;
        const char* stato;
        bool esci, copia;
    } const casi[] = {
        {0, 0, "", true, true}, {0, 1, "", false, true}, {2, 0, "", false, true}, {1, 0, "P", true, false}};
    for (const Caso& k : casi) {
        frmPrvDett* f = Carica([&](ContestoDettaglio& c) {
            c.oiAggTest = k.aggTest;
            c.oiGestDupl = k.dupl;
            c.osStato = QString::fromLatin1(k.stato);
        });
        ASSERT_EQ(f->oiLoadOk(), 1);
        QAction* esci = f->Pulsante(QStringLiteral("EsciNoSalva"));
        EXPECT_EQ(esci->isEnabled(), k.esci) << k.aggTest << k.dupl;
        EXPECT_EQ(esci->isVisible(), k.esci) << k.aggTest << k.dupl;
        for (const char* chiave : {"Copia", "Taglia", "Incolla"})
            EXPECT_EQ(f->Pulsante(QString::fromLatin1(chiave))->isVisible(), k.copia) << chiave << k.stato;
        delete finestra;
    }
}

// "s" shows the VAT-inclusive label; the margin scheme registers the used-goods code; a workstation that may not
// see prices keeps the price fields registered, out of sight.
TEST_P(ImpostazioniRighe, PrezziIvatiMargineEPrezziNascosti) {
    quote_header::valoriTestata().gbDisabTermVisPrz = true;
    frmPrvDett* f = Carica([](ContestoDettaglio& c) {
        c.osPrzIvato = QStringLiteral("s");
        c.osRegimeMargine = QStringLiteral("S");
    });
    quote_header::valoriTestata().gbDisabTermVisPrz = false;
    ASSERT_EQ(f->oiLoadOk(), 1);
    EXPECT_FALSE(f->label1(Etichetta::PrezziIvati)->isHidden());
    EXPECT_EQ(f->CampiRegistrati(), 51);
    EXPECT_EQ(f->masNomeCampo(Campo::BeneUsato), QStringLiteral("BeneUsato"));
    EXPECT_FALSE(f->PicBeneUsato()->isHidden());
    EXPECT_TRUE(f->txt(Campo::PrezzoUnitario)->isHidden());
    EXPECT_TRUE(f->picTotPrz()->isHidden());
    EXPECT_NE(f->Controller()->Campo(QStringLiteral("ValUnitario")), nullptr);
}

// Rows from a reader file only when the user's setting allows it.
TEST_P(ImpostazioniRighe, LetturaDaFileSoloSeAmmessa) {
    frmPrvDett* f = Carica([](ContestoDettaglio&) {});
    ASSERT_EQ(f->oiLoadOk(), 1);
    EXPECT_FALSE(f->mbLettArtDaFile());
    EXPECT_FALSE(f->Pulsante(QStringLiteral("LetturaDaFile"))->isVisible());
}

TEST_P(ImpostazioniRighe, OrdineDiInserimento) {
    struct Caso {
        const char *ordIns, *ordInsTab;
        QList<int> atteso;
    } const casi[] = {
        {"20,30,70", "4,7", {20, 30, 70}}, {"20,x,,9999,30", "", {20, 30}}, {"", "4,7", {30, 70}}, {"", "", {}}};
    for (const Caso& k : casi) {
        frmPrvDett* f = new frmPrvDett;
        finestra = f;
        // unique tab positions, two of them asked for by the user
        for (int i : {Campo::RigDet, Campo::Articolo, Campo::Descrizione, Campo::Quantita, Campo::Colli,
                      Campo::PrezzoUnitario, Campo::TotaleRiga, Campo::ScontoTot, Campo::Iva, Campo::Um, Campo::FatCon})
            f->CampoTxt(i)->setProperty("TabIndex", 100 + i);
        f->txt(Campo::Quantita)->setProperty("TabIndex", 4);
        f->txt(Campo::TotaleRiga)->setProperty("TabIndex", 7);
        f->Contesto().osAnno = QStringLiteral("2024");
        f->Contesto().osNumRif = QStringLiteral("1");
        f->Contesto().osDettOrdIns = QString::fromLatin1(k.ordIns);
        f->Contesto().osDettOrdInsTab = QString::fromLatin1(k.ordInsTab);
        f->Carica();
        EXPECT_EQ(f->masOrdIns(), k.atteso) << k.ordIns << "|" << k.ordInsTab;
        EXPECT_EQ(f->mbOrdIns(), !k.atteso.isEmpty()) << k.ordIns << "|" << k.ordInsTab;
        delete finestra;
    }
}

// The fields before each listed field by tab position: for tab positions 5, 3, 9 the order is 2, 0, 1.
TEST_P(ImpostazioniRighe, CampiPrecedentiPerPosizione) {
    frmPrvDett* f = new frmPrvDett;
    finestra = f;
    f->txt(Campo::Articolo)->setProperty("TabIndex", 5);
    f->txt(Campo::Quantita)->setProperty("TabIndex", 3);
    f->txt(Campo::TotaleRiga)->setProperty("TabIndex", 9);
    f->Contesto().osDettOrdIns = QStringLiteral("20,30,70");
    f->DettOrdIns();
    f->DettOrdInsRip();
    EXPECT_EQ(f->maiTabOrdIns(), (QList<int>{5, 3, 9}));
    EXPECT_EQ(f->maiPrecOrdIns(), (QList<int>{2, 0, 1}));
}

TEST_P(ImpostazioniRighe, ColonneDellUtente) {
    struct Caso {
        const char* voce;
        const char *colonna, *alias;
        int larghezza;
    } const casi[] = {
        {"QuotixDett.Qta§1200^Quantita", "QuotixDettApp.Qta", " as Quantita", 1200},
        {"Qta", "QuotixDettApp.Qta", "", 0},
        {"Articoli.Descrizione^Descr", "Articoli.Descrizione", " as Descr", 0},
        {"_Descrizione§3000", "_Descrizione", "", 3000},
        {"val_mon_corr", "val_mon_corr", "", 0},
        {"Qta^Quantita§1200", "QuotixDettApp.Qta", "", 0}, // a caption that is no plain name is dropped
        {"Inesistente", nullptr, nullptr, 0},
        {"Clienti.Password", nullptr, nullptr, 0},
        {"Qta) UNION SELECT 1", nullptr, nullptr, 0},
        {" , ", nullptr, nullptr, 0},
    };
    frmPrvDett f;
    for (const Caso& k : casi) {
        f.Contesto().osDettOrdCol = QString::fromUtf8(k.voce);
        f.DettOrdCol();
        EXPECT_TRUE(f.mbOrdCol());
        if (!k.colonna) {
            EXPECT_TRUE(f.masColCampo().isEmpty()) << k.voce;
            continue;
        }
        EXPECT_EQ(f.masColCampo(), QStringList{QString::fromLatin1(k.colonna)}) << k.voce;
        EXPECT_EQ(f.masColAlias(), QStringList{QString::fromLatin1(k.alias)}) << k.voce;
        EXPECT_EQ(f.maiColLargh(), QList<int>{k.larghezza}) << k.voce;
    }
    // the items keep their order
    f.Contesto().osDettOrdCol = QStringLiteral("ValTotale,Qta");
    f.DettOrdCol();
    EXPECT_EQ(f.masColCampo(), (QStringList{"QuotixDettApp.ValTotale", "QuotixDettApp.Qta"}));
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(ImpostazioniRighe);

} // namespace
