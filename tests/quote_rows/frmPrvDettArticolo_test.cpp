// The rows window's article loading: an article code typed (or scanned) into a row fills the row from the
// article and prices it; a stored row being shown only refreshes what the window keeps of its article.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSqlError>

#include "CampoRiga.h"
#include "Dialoghi.h"
#include "FinestraRigheDiProva.h"
// the pictures go where every window test saves them
#define QUOTIX_SCHERMATE QUOTIX_CARTELLA_SCHERMATE
#include "Schermate.h"
#include "UtilGenerali.h"
#include "frmPrvDett.h"

using quote_rows::frmPrvDett;

namespace {

// The quote rows window on quote 1 of the demo company, with test articles beside the demo ones:
// PROVA-LIV (two level groups, priced by level, composite barcode 7001234 + size + colour), PROVA-CONTI
// (different purchase and sales units, VAT codes and accounts, a members' account, 12 pieces per pack).
class ArticoloRiga : public ProvaFinestraRighe {
protected:
    // Null until Prepara runs. Each call of Prepara may replace the window, so do not keep an
    // older pointer across it.
    frmPrvDett* f = nullptr;

    // Prepares data and settings only. The window is opened later by Prepara, so a test can still
    // add settings that are read when the window loads.
    void SetUp() override {
        ProvaFinestraRighe::SetUp();
        // The inserts below need the database that a skipped or failed base fixture may not have.
        if (IsSkipped() || HasFailure())
            return;
        // The level groups come first, because PROVA-LIV below names PROVA-TG and PROVA-CL.
        GruppiDiLivelliConCodiceABarre();
        Esegui("INSERT INTO Articoli (Articolo, Descrizione, BarCode, ArtUM, ArtUMAcq, FatConAcq, ArtUMVen, "
               "FatConVen, LivGruppo1, LivGruppo2, IvaVendite, IvaAcquisti, FlagLivLis, Provvigione, PezziPerConf, "
               "GruppoMerVen, MastroMerVen, ContoMerVen) VALUES ('PROVA-LIV', 'Polo a livelli', '7001234', 'PZ', "
               "'PZ', 1, 'PZ', 1, 'PROVA-TG', 'PROVA-CL', '22', '22', 2, 0, 1, '40', '01', '0001')");
        // Only one pair of levels has a price, 50 for PROVA-M with PROVA-ROS, so finding 50,00 in
        // a row proves that both levels were recognised.
        Esegui("INSERT INTO ArtListini (Articolo, Listino, Livello1, Livello2, DataInizio, Prezzo, ScoSomSost) "
               "VALUES ('PROVA-LIV', '01', 'PROVA-M', 'PROVA-ROS', '2024-01-01', 50, 'S')");
        // The two sides of this article differ on purpose: sales have PZ, factor 1, VAT 22 and
        // account 40-01-0001; purchases have CF, factor 6, VAT 10 and account 60-05-0010. The
        // members' account is 40-01-0002. A value taken from the wrong side therefore shows up at
        // once.
        Esegui("INSERT INTO Articoli (Articolo, Descrizione, ArtUM, ArtUMAcq, FatConAcq, ArtUMVen, FatConVen, "
               "IvaVendite, IvaAcquisti, Provvigione, PezziPerConf, DesLunga, Segnalazione, Settore, TempoConsegna, "
               "ArtClasseAttr1, ArtClasseAttr2, ArtClasseAttr4, Cauzione, GruppoMerVen, MastroMerVen, ContoMerVen, "
               "GruppoMerVenSoci, MastroMerVenSoci, ContoMerVenSoci, GruppoMerAcq, MastroMerAcq, ContoMerAcq) "
               "VALUES ('PROVA-CONTI', 'Risma da confezione', 'PZ', 'CF', 6, 'PZ', 1, '22', '10', 8, 12, "
               "'Descrizione lunga propria', 'S', 'N', '10 giorni', 'LEG', 'B2', 'XYZW', 'N', '40', '01', '0001', "
               "'40', '01', '0002', '60', '05', '0010')");
        // These globals are shared by the whole process and some tests change them, so each test
        // starts from the same state: no levels in use, search by article code, two decimals for
        // quantities.
        auto& g = shell::globali();
        g.gsGesTaglie = QStringLiteral("N");
        g.giRicCodBar = 0;
        g.gsPartitaEnse.clear();
        g.giNumDecQta = 2;
        g.giNumDecQtaBis = 2;
        g.gbArrUnitIntermedio = false;
        // Turns on the members' revenue account, which the "socio" cases depend on.
        primo.menu.ImpostaParPersonale(QStringLiteral("Vendite"), QStringLiteral("RicavoSoci"), QStringLiteral("S"));
        // the default revenue accounts of a row without one, read at load
        const std::pair<const char*, const char*> conti[] = {{"CauCon.GruppoVen", "40"},  {"CauCon.MastroVen", "01"},
                                                             {"CauCon.ContoVen", "0001"}, {"CauCon.GruppoAcq", "60"},
                                                             {"CauCon.MastroAcq", "05"},  {"CauCon.ContoAcq", "0010"}};
        // They give 40-01-0001 for sales and 60-05-0010 for purchases. MON-27 has no purchase
        // account of its own, so a supplier's row with it shows the second one.
        for (const auto& [nome, valore] : conti)
            primo.menu.ImpostaParametro(QString::fromLatin1(nome), QString::fromLatin1(valore));
    }

    // Opens the window (settings read at its load are set before) and gives it a plain customer quote; opened
    // already, the window is closed and opened again on the quote as stored now.
    void Prepara() {
        // Opening again is what makes the window read changed settings and quote data, so tests
        // with several cases call this once for each case.
        f = righe ? Riapri() : Apri(1);
        ASSERT_NE(f, nullptr);
        // The context is overwritten after the load, so the results depend on the values below and
        // not on what quote 1 happens to hold.
        auto& c = f->Contesto();
        c.oiNumDecMon = 2;
        c.oiNumDecMonGes = 2;
        c.osMoneta = QStringLiteral("Euro");
        c.osQualeImporto = QStringLiteral("V");
        c.osListino = QStringLiteral("01");
        c.osListIvato = QStringLiteral("N");
        c.osPrzIvato = QStringLiteral("N");
        c.obCercaListBase = false;
        // Later than the start of the PROVA-LIV list price, 2024-01-01, so that price is in force.
        c.osDataRif = QStringLiteral("20/05/2024");
        // Type 3 is a customer and 2 a supplier, as the cases further down use them.
        c.osIntTipo = QStringLiteral("3");
        // An empty group means that the quote imposes no account of its own, and the article's
        // account is used.
        c.osGruppoMer.clear();
        c.osMastroMer.clear();
        c.osContoMer.clear();
        c.osIvaTest.clear();
        // The only discount of a plain row: with the zone discounts at 0, the total discount
        // expected in the tests is also 5.
        c.osScontoClie = QStringLiteral("5");
        c.obScontoPagInDet = false;
        c.oiRidPercAgenti = -1;
        c.osMagazzino = QStringLiteral("01");
        c.osMagaNoGiac.clear();
        c.osConaseSocio.clear();
        testata->Cliente().odZonaSconto = 0;
        testata->Cliente().odZonaScontoLire = 0;
    }
    // Size/colour levels in use, before the window loads (its level buttons follow).
    void GestioneLivelli() {
        // Both the live global and the stored parameter are set, so the window finds levels in use
        // whichever of the two it reads.
        shell::globali().gsGesTaglie = QStringLiteral("S");
        primo.menu.ImpostaParametro(QStringLiteral("Mag.GesTaglie"), QStringLiteral("S"));
    }
    // A new article row, as "Nuovo" starts it.
    void NuovaRiga() {
        Comando("Nuovo");
        // Most tests need a row under insertion; stopping here avoids misleading failures on a row
        // that is only being shown.
        ASSERT_EQ(Ctrl().StatoRighe(), GestPaginaRighe::Inserimento);
    }
    // The new row dropped (its changes confirmed lost), back to the row shown before.
    void AnnullaRiga() {
        // The confirmation is asked while the command runs, so its answer is queued before. The
        // recorded dialogs are cleared afterwards, so that a later check for "no messages" does
        // not find this one.
        pilota->Dialoghi().Rispondi(Msg::Si);
        Comando("Annulla");
        pilota->Dialoghi().Azzera();
        ASSERT_EQ(Ctrl().StatoRighe(), GestPaginaRighe::Consultazione);
    }
    // The article field left after typing `codice`, as its LostFocus loads the article.
    void Digita(const QString& codice) {
        // Setting the text alone does not load the article, so the loading is called directly. The
        // first flag means a typed code as against a row being shown; the second, false here,
        // marks a code picked in the lookup window.
        f->txt(Campo::Articolo)->setText(codice);
        f->MostraArticolo(true, false, true);
    }
    using ProvaFinestraRighe::Digita;
    // A box in error is recognised by its background, compared with the error colour of the
    // program.
    bool InErrore(int indice) { return UtilGenerali::ColoreSfondo(f->txt(indice)) == shell::globali().glColoreErrore; }
    // The notes are read through the generic control access, not through the line-edit accessor
    // used for the other boxes.
    QString Nota(int indice) { return UtilGenerali::TestoControllo(f->CampoTxt(indice)); }
    bool Obbligatorio(const char* campo) {
        // A field name the page does not know counts as not required.
        CampoRiga* c = Ctrl().Campo(QString::fromLatin1(campo));
        return c && c->oiObblig;
    }
    // The row's boxes that an article loading may write.
    QStringList Campi() {
        // Each entry is written as "index=text", so when a snapshot taken before differs from one
        // taken after, the failure names the box. The article code and its description are left
        // out, since the tests that compare snapshots check them apart.
        QStringList v;
        for (int i : {Campo::TipoRiga,
                      Campo::DescrizioneModificata,
                      Campo::Quantita,
                      Campo::Colli,
                      Campo::PrezzoUnitario,
                      Campo::TotaleRiga,
                      Campo::ScontoTot,
                      Campo::ScontoTab,
                      Campo::ScontoCli,
                      Campo::ScontoArt,
                      Campo::ScontoQuant,
                      Campo::Iva,
                      Campo::Um,
                      Campo::FatCon,
                      Campo::ContoRicavo,
                      Campo::Promozione,
                      Campo::PercProvv1,
                      Campo::PercProvv2,
                      Campo::DescPers1,
                      Campo::DescPers2})
            v << QStringLiteral("%1=%2").arg(i).arg(f->txt(i)->text());
        // The two notes need the other reading method, so they are added by hand under their own
        // labels.
        v << QStringLiteral("420=") + Nota(Campo::NotaSopra) << QStringLiteral("440=") + Nota(Campo::NotaSotto);
        return v;
    }
};

// ---- typed mode -----------------------------------------------------------------------------------------------

TEST_P(ArticoloRiga, UnCodiceDigitatoCaricaArticoloPrezzoScontiEGiacenza) {
    Prepara();
    // the monitor names its RAEE article here (the demo's articles name none)
    QSqlQuery(Db()).exec(QStringLiteral("UPDATE Articoli SET ArtRAEE = 'RAEE-R3' WHERE Articolo = 'MON-27'"));
    NuovaRiga();
    // The quantity goes in before the code, because loading the article also works out the row
    // total.
    Digita(Campo::Quantita, QStringLiteral("2"));
    Digita(QStringLiteral("MON-27"));
    EXPECT_FALSE(InErrore(Campo::Articolo));
    EXPECT_EQ(f->txt(Campo::Descrizione)->text(), QStringLiteral("Monitor 27 pollici IPS"));
    // The window remembers the article's own description separately from the one edited by hand,
    // which stays empty here.
    EXPECT_EQ(f->Ricordato().descrizione, QStringLiteral("Monitor 27 pollici IPS"));
    EXPECT_EQ(f->txt(Campo::DescrizioneModificata)->text(), QString());
    EXPECT_EQ(f->txt(Campo::TipoRiga)->text(), QStringLiteral("A"));
    EXPECT_EQ(f->txt(Campo::Um)->text(), QStringLiteral("PZ"));
    EXPECT_EQ(f->lab(Dato::DescUm)->text(), QStringLiteral("Pezzi"));
    EXPECT_EQ(f->txt(Campo::FatCon)->text(), QStringLiteral("1"));
    EXPECT_EQ(f->txt(Campo::Iva)->text(), QStringLiteral("22"));
    EXPECT_DOUBLE_EQ(f->odPercIva, 22);
    EXPECT_EQ(f->txt(Campo::ContoRicavo)->text(), QStringLiteral("40-01-0001"));
    EXPECT_EQ(f->lab(Dato::DescContoRicavo)->text(), QStringLiteral("Ricavi vendita merci"));
    EXPECT_EQ(f->txt(Campo::PrezzoUnitario)->text(), QStringLiteral("239,00"));
    EXPECT_EQ(f->txt(Campo::ScontoCli)->text(), QStringLiteral("5"));
    EXPECT_EQ(f->txt(Campo::ScontoTot)->text(), QStringLiteral("5"));
    // 239,00 for 2 pieces makes 478,00, and less the customer's 5 per cent it is 454,10.
    EXPECT_EQ(f->txt(Campo::TotaleRiga)->text(), QStringLiteral("454,10"));
    EXPECT_EQ(f->lab(Dato::Disponibilita)->text(), QStringLiteral("8"));
    EXPECT_EQ(f->lab(Dato::Giacenza)->text(), QStringLiteral("8"));
    EXPECT_EQ(f->lab(Dato::PezziConf)->text(), QStringLiteral("1"));
    EXPECT_TRUE(f->label1(Etichetta::ArticoloManuale)->isHidden());
    EXPECT_TRUE(f->label1(Etichetta::DescrizioneModificata)->isHidden());
    // An article row must have unit, factor and quantity. A manual row drops the requirement on
    // the first two, and an article with levels drops it on the quantity.
    EXPECT_TRUE(Obbligatorio("UM"));
    EXPECT_TRUE(Obbligatorio("FatCon"));
    EXPECT_TRUE(Obbligatorio("Qta"));
    // its RAEE code: the mark is shown and the companion-row work reads the code
    EXPECT_EQ(f->Ricordato().raee, QStringLiteral("RAEE-R3"));
    EXPECT_FALSE(f->label1(Etichetta::Raee)->isHidden());
    EXPECT_TRUE(pilota->Dialoghi().testi().isEmpty());
    // The panel is shown only so that the picture includes it.
    f->PicDati(1)->show();
    SalvaSchermata(*f, QStringLiteral("frmPrvDett_articolo_") + NomeMotore(GetParam()));

    // another article without RAEE code takes the mark away; a changed row behaves as a new one
    Digita(QStringLiteral("CAR-A4"));
    EXPECT_EQ(f->Ricordato().raee, QString());
    EXPECT_TRUE(f->label1(Etichetta::Raee)->isHidden());
    // The unit and the price are replaced too: nothing of the monitor may stay on a row that now
    // holds another article.
    EXPECT_EQ(f->txt(Campo::Um)->text(), QStringLiteral("RS"));
    EXPECT_EQ(f->txt(Campo::PrezzoUnitario)->text(), QStringLiteral("4,90"));
}

// Only the article box and its description show the failure. The row's other boxes, and what the
// window remembers of the previous article, have to survive a mistyped code.
TEST_P(ArticoloRiga, UnCodiceSconosciutoNonCambiaAltroDellaRiga) {
    Prepara();
    ASSERT_EQ(f->txt(Campo::Articolo)->text(), QStringLiteral("SCR-160")); // the first stored row is shown
    const QStringList prima = Campi();
    const QString umPrima = f->Ricordato().um, ivaPrima = f->osIva;
    // Both search modes are tried, because searching by barcode takes a different path before the
    // code is found to be unknown.
    for (int ricerca : {0, 1}) {
        SCOPED_TRACE(ricerca);
        shell::globali().giRicCodBar = ricerca;
        Digita(QStringLiteral("NON-ESISTE"));
        EXPECT_TRUE(InErrore(Campo::Articolo));
        EXPECT_EQ(f->txt(Campo::Descrizione)->text(), QStringLiteral("** INESISTENTE **"));
        EXPECT_EQ(Campi(), prima);
        EXPECT_EQ(f->Ricordato().um, umPrima);
        EXPECT_EQ(f->osIva, ivaPrima);
        EXPECT_TRUE(pilota->Dialoghi().testi().isEmpty());
    }
}

TEST_P(ArticoloRiga, UnCodiceABarreSiCercaSoloConLaRicercaPerBarre) {
    // Stored on SCR-160, so the same digits can be tried as a barcode and as an article code.
    Esegui("UPDATE Articoli SET BarCode = '8001234567895' WHERE Articolo = 'SCR-160'");
    // an article whose code is another article's barcode: the barcode wins while searching by barcode
    Esegui("UPDATE Articoli SET BarCode = 'CAR-A4' WHERE Articolo = 'RAC-100'");
    Prepara();
    // For each case, ricerca is the search mode, digitato the code typed, articolo what the box
    // holds afterwards, and errore whether it is marked.
    struct Caso {
        int ricerca;
        const char *digitato, *articolo, *prezzo;
        bool errore;
    } const casi[] = {
        {1, "8001234567895", "SCR-160", "289,00", false}, {0, "8001234567895", "8001234567895", "", true},
        {1, "SED-ERG", "SED-ERG", "169,00", false},       {1, "CAR-A4", "RAC-100", "3,20", false},
        {0, "CAR-A4", "CAR-A4", "4,90", false},
    };
    // With mode 1 the digits 8001234567895 become SCR-160 at 289,00; with mode 0 they stay as
    // typed and are marked in error. SED-ERG is no barcode, so in mode 1 it is still found as an
    // article code. CAR-A4 gives RAC-100 in mode 1 and itself in mode 0.
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.digitato);
        // A new row for each case, so that a price left by the case before cannot pass for a fresh
        // one.
        NuovaRiga();
        shell::globali().giRicCodBar = k.ricerca;
        Digita(QString::fromLatin1(k.digitato));
        EXPECT_EQ(f->txt(Campo::Articolo)->text(), QString::fromLatin1(k.articolo));
        EXPECT_EQ(InErrore(Campo::Articolo), k.errore);
        EXPECT_EQ(f->txt(Campo::PrezzoUnitario)->text(), QString::fromLatin1(k.prezzo));
        AnnullaRiga();
    }
    // a code chosen in the lookup window is an article code: no barcode search
    NuovaRiga();
    shell::globali().giRicCodBar = 1;
    f->txt(Campo::Articolo)->setText(QStringLiteral("8001234567895"));
    // The second flag is true, so the barcode search is skipped even though the mode asks for it.
    // The digits fail here, while a real article code still loads.
    f->MostraArticolo(true, true, true);
    EXPECT_EQ(f->txt(Campo::Articolo)->text(), QStringLiteral("8001234567895"));
    EXPECT_TRUE(InErrore(Campo::Articolo));
    f->txt(Campo::Articolo)->setText(QStringLiteral("SCR-160"));
    f->MostraArticolo(true, true, true);
    EXPECT_FALSE(InErrore(Campo::Articolo));
    EXPECT_EQ(f->txt(Campo::PrezzoUnitario)->text(), QStringLiteral("289,00"));
}

TEST_P(ArticoloRiga, UnCodiceCompostoDaiLivelliRiempieArticoloLivelliEPrezzo) {
    // Has to come before the window loads, as its level buttons depend on it.
    GestioneLivelli();
    // The article part of a composite barcode is its first 7 characters.
    primo.menu.ImpostaParPersonale(QStringLiteral("Livelli"), QStringLiteral("CodBarLunArt"), QStringLiteral("7"));
    Prepara();
    auto& g = shell::globali();
    g.giRicCodBar = 1;
    NuovaRiga();
    f->txt(Campo::Quantita)->setText(QStringLiteral("3"));
    // The first 7 characters, 7001234, are the barcode of PROVA-LIV, and the remaining 0205 select
    // size PROVA-M and colour PROVA-ROS. The code typed is then replaced by the article's own.
    Digita(QStringLiteral("70012340205"));
    EXPECT_EQ(f->txt(Campo::Articolo)->text(), QStringLiteral("PROVA-LIV"));
    EXPECT_FALSE(InErrore(Campo::Articolo));
    EXPECT_EQ(f->txt(Campo::Descrizione)->text(), QStringLiteral("Polo a livelli"));
    EXPECT_EQ(f->txt(Campo::Livello1)->text(), QStringLiteral("PROVA-M"));
    EXPECT_EQ(f->txt(Campo::Livello2)->text(), QStringLiteral("PROVA-ROS"));
    EXPECT_EQ(f->lab(Dato::DescLivello1)->text(), QStringLiteral("Media"));
    EXPECT_EQ(f->lab(Dato::DescLivello2)->text(), QStringLiteral("Rosso"));
    EXPECT_EQ(f->Ricordato().livGruppo1, QStringLiteral("PROVA-TG"));
    // the level article's quantity was emptied, and the price of the decoded levels found
    EXPECT_EQ(f->txt(Campo::PrezzoUnitario)->text(), QStringLiteral("50,00"));
    // The quantity of an article with levels belongs to its levels, so the row's own box stops
    // being required.
    EXPECT_FALSE(Obbligatorio("Qta"));
    f->picLivelli()->show();
    f->picLivelli()->raise();
    SalvaSchermata(*f, QStringLiteral("frmPrvDett_articolo_livelli_") + NomeMotore(GetParam()));
    // Hidden again because the last case below depends on it: while browsing with the panel
    // hidden, a composite code must not be decoded.
    f->picLivelli()->hide();

    // not while browsing with the level panel hidden, nor with the search by code, nor without levels in use
    struct Caso {
        // Each case removes one condition for decoding: the barcode search, the use of levels, or
        // a row under insertion.
        const char* nome;
        const char* gesTaglie;
        int ricerca;
        bool inserisce;
    } const rifiuti[] = {
        {"ricerca per codice", "S", 0, true}, {"livelli non gestiti", "N", 1, true}, {"consultazione", "S", 1, false}};
    // Leaves the insertion, so the cases start from a row that is only shown; the ones with
    // inserisce set open their own new row.
    AnnullaRiga();
    for (const Caso& k : rifiuti) {
        SCOPED_TRACE(k.nome);
        if (k.inserisce)
            NuovaRiga();
        // Changed while the window is open and expected to work at once, so the loading looks at
        // the current globals each time.
        g.gsGesTaglie = QString::fromLatin1(k.gesTaglie);
        g.giRicCodBar = k.ricerca;
        // Emptied first, so that finding it empty at the end proves that no level was written.
        f->txt(Campo::Livello1)->clear();
        Digita(QStringLiteral("70012340205"));
        EXPECT_EQ(f->txt(Campo::Articolo)->text(), QStringLiteral("70012340205"));
        EXPECT_TRUE(InErrore(Campo::Articolo));
        EXPECT_EQ(f->txt(Campo::Livello1)->text(), QString());
        if (k.inserisce)
            AnnullaRiga();
    }
}

// Without its levels chosen such an article has no single price, so the loading clears the amounts
// but still prepares the discounts.
TEST_P(ArticoloRiga, UnArticoloALivelliNonSiPrezzaERichiedeIlivelli) {
    GestioneLivelli();
    Prepara();
    NuovaRiga();
    // Filled with 7 beforehand, so an empty box afterwards can only come from the article loading.
    for (int i : {Campo::Quantita, Campo::Colli, Campo::PrezzoUnitario, Campo::TotaleRiga})
        Digita(i, QStringLiteral("7"));
    Digita(QStringLiteral("PROVA-LIV"));
    for (int i : {Campo::Quantita, Campo::Colli, Campo::PrezzoUnitario, Campo::TotaleRiga})
        EXPECT_EQ(f->txt(i)->text(), QString()) << i;
    // Mode "L" marks a price that depends on the levels; the ordinary article at the end of the
    // test brings back "S".
    EXPECT_EQ(f->MemoriaSconti().modoListino, QStringLiteral("L"));
    EXPECT_EQ(f->MemoriaSconti().scontoListino, QString());
    EXPECT_EQ(f->txt(Campo::ScontoCli)->text(), QStringLiteral("5")); // the discounts are prepared
    EXPECT_FALSE(Obbligatorio("Qta"));
    EXPECT_TRUE(f->Pulsante(QStringLiteral("Livelli"))->isEnabled());
    EXPECT_TRUE(pilota->Dialoghi().testi().isEmpty()); // no promotion on its levels

    // an article without levels requires the quantity again
    Digita(QStringLiteral("MON-27"));
    EXPECT_TRUE(Obbligatorio("Qta"));
    EXPECT_EQ(f->MemoriaSconti().modoListino, QStringLiteral("S"));
}

// Emptying the article code of a loaded row turns it into a manual row. The quantity and the
// customer's discount stay, while price, total, and the article, table and quantity discounts go.
TEST_P(ArticoloRiga, UnArticoloCancellatoDiventaManuale) {
    // The first group of values is what the quote imposes, and iva and conto are what the manual
    // row must then show.
    struct Caso {
        const char* nome;
        const char *ivaTestata, *intTipo, *gruppoMer;
        const char *iva, *conto;
    } const casi[] = {
        {"senza iva di testata", "", "3", "", "22", "40-01-0001"},
        {"iva di testata", "10", "3", "", "10", "40-01-0001"},
        {"fornitore", "", "2", "", "10", "60-05-0010"},
        {"conto di testata", "", "3", "40", "22", "40-01-0003"},
    };
    Prepara();
    // A VAT code of the quote wins: 10 replaces 22. A supplier has 10 and 60-05-0010, the purchase
    // side. With group 40 the quote's own account 40-01-0003 is taken.
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        NuovaRiga();
        auto& c = f->Contesto();
        c.osIvaTest = QString::fromLatin1(k.ivaTestata);
        c.osIntTipo = QString::fromLatin1(k.intTipo);
        c.osGruppoMer = QString::fromLatin1(k.gruppoMer);
        // Set in every case, yet used only when the group is given: with an empty group the
        // account stays the article's, which the first case proves.
        c.osMastroMer = QStringLiteral("01");
        c.osContoMer = QStringLiteral("0003");
        Digita(QStringLiteral("PROVA-CONTI"));
        ASSERT_EQ(f->txt(Campo::TipoRiga)->text(), QStringLiteral("A"));
        // Once the article is gone, this text written by hand becomes the description shown for
        // the row.
        f->txt(Campo::DescrizioneModificata)->setText(QStringLiteral("Descrizione a mano"));
        // Given values so that their clearing can be seen; the customer's discount is the one that
        // must survive.
        for (int i : {Campo::ScontoArt, Campo::ScontoTab, Campo::ScontoQuant})
            Digita(i, QStringLiteral("3"));
        Digita(Campo::Quantita, QStringLiteral("4"));
        // An empty code is the act under test, and it is no error: the type goes from A to M and
        // the box is not marked.
        Digita(QString());
        EXPECT_EQ(f->txt(Campo::TipoRiga)->text(), QStringLiteral("M"));
        EXPECT_FALSE(InErrore(Campo::Articolo));
        EXPECT_EQ(f->txt(Campo::Descrizione)->text(), QStringLiteral("Descrizione a mano"));
        EXPECT_EQ(f->txt(Campo::FatCon)->text(), QStringLiteral("1"));
        EXPECT_EQ(f->txt(Campo::Iva)->text(), QString::fromLatin1(k.iva));
        EXPECT_EQ(f->txt(Campo::ScontoCli)->text(), QStringLiteral("5"));
        for (int i : {Campo::ScontoArt, Campo::ScontoTab, Campo::ScontoQuant, Campo::PrezzoUnitario, Campo::TotaleRiga})
            EXPECT_EQ(f->txt(i)->text(), QString()) << i;
        // Only the customer's discount is left, so the total falls back to 5.
        EXPECT_EQ(f->txt(Campo::ScontoTot)->text(), QStringLiteral("5"));
        EXPECT_EQ(f->txt(Campo::Quantita)->text(), QStringLiteral("4"));
        EXPECT_FALSE(f->che(Campo::Promozione)->isChecked());
        EXPECT_EQ(f->txt(Campo::Promozione)->text(), QStringLiteral("N"));
        EXPECT_FALSE(f->label1(Etichetta::ArticoloManuale)->isHidden());
        EXPECT_EQ(f->Ricordato().descrizione, QString());
        // A manual row has no conversion, so the remembered sales factor goes back to 1 like the
        // box.
        EXPECT_EQ(f->Ricordato().fattoreVendite, QStringLiteral("1"));
        EXPECT_EQ(f->Ricordato().um, f->txt(Campo::Um)->text());
        EXPECT_EQ(f->MemoriaSconti().modoListino, QStringLiteral("0"));
        EXPECT_EQ(f->lab(Dato::PezziConf)->text(), QString());
        EXPECT_EQ(f->lab(Dato::Disponibilita)->text(), QString());
        // No longer required, because there is no article to supply them.
        EXPECT_FALSE(Obbligatorio("UM"));
        EXPECT_FALSE(Obbligatorio("FatCon"));
        EXPECT_EQ(f->txt(Campo::ContoRicavo)->text(), QString::fromLatin1(k.conto));
        AnnullaRiga();
    }
}

// Who receives the quote decides which side of the article fills the row, and values imposed by
// the quote come before the article's.
TEST_P(ArticoloRiga, UnitaIvaEContoSecondoIlDestinatario) {
    // The first strings describe the recipient, the quote and the article; um, fatCon, iva and
    // conto are what the row must show.
    struct Caso {
        const char* nome;
        const char *intTipo, *socio, *ivaTestata, *gruppoMer, *articolo;
        const char *um, *fatCon, *iva, *conto;
    } const casi[] = {
        {"cliente", "3", "", "", "", "PROVA-CONTI", "PZ", "1", "22", "40-01-0001"},
        {"fornitore", "2", "", "", "", "PROVA-CONTI", "CF", "6", "10", "60-05-0010"},
        {"altro destinatario", "", "", "", "", "PROVA-CONTI", "CF", "6", "22", "40-01-0001"},
        {"iva di testata", "3", "", "4", "", "PROVA-CONTI", "PZ", "1", "4", "40-01-0001"},
        {"socio", "3", "S", "", "", "PROVA-CONTI", "PZ", "1", "22", "40-01-0002"},
        {"socio senza conto soci", "3", "S", "", "", "MON-27", "PZ", "1", "22", "40-01-0001"},
        {"socio con conto di testata", "3", "S", "", "60", "PROVA-CONTI", "PZ", "1", "22", "60-05-0010"},
        {"fornitore senza conto acquisti", "2", "", "", "", "MON-27", "PZ", "1", "22", "60-05-0010"},
        {"senza conto nell'articolo", "3", "", "", "", "PROVA-LIV", "PZ", "1", "22", "40-01-0001"},
    };
    Prepara();
    // One new row serves all the cases, because typing a code loads the article again even when it
    // is the same code.
    NuovaRiga();
    // A supplier gets CF, factor 6, VAT 10 and the purchase account. A recipient of no type gets
    // the purchase unit and factor but the sales VAT and account. A member gets account
    // 40-01-0002, or the ordinary one if the article has no members' account. An account of the
    // quote comes before all of these.
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        auto& c = f->Contesto();
        c.osIntTipo = QString::fromLatin1(k.intTipo);
        c.osConaseSocio = QString::fromLatin1(k.socio);
        c.osIvaTest = QString::fromLatin1(k.ivaTestata);
        c.osGruppoMer = QString::fromLatin1(k.gruppoMer);
        // Together with group 60 these form 60-05-0010; in the cases without a group they have no
        // effect.
        c.osMastroMer = QStringLiteral("05");
        c.osContoMer = QStringLiteral("0010");
        Digita(QString::fromLatin1(k.articolo));
        EXPECT_EQ(f->txt(Campo::Um)->text(), QString::fromLatin1(k.um));
        EXPECT_EQ(f->txt(Campo::FatCon)->text(), QString::fromLatin1(k.fatCon));
        EXPECT_EQ(f->txt(Campo::Iva)->text(), QString::fromLatin1(k.iva));
        EXPECT_EQ(f->txt(Campo::ContoRicavo)->text(), QString::fromLatin1(k.conto));
    }
    // the article's own values stay in the window, whatever the row shows
    EXPECT_EQ(f->Ricordato().umAcquisti, QStringLiteral("PZ"));
    // The recipient is still a customer, whose row shows PZ, yet the window also remembers the
    // purchase unit CF and factor 6.
    Digita(QStringLiteral("PROVA-CONTI"));
    EXPECT_EQ(f->Ricordato().umAcquisti, QStringLiteral("CF"));
    EXPECT_EQ(f->Ricordato().fattoreAcquisti, QStringLiteral("6"));
    EXPECT_EQ(f->Ricordato().umVendite, QStringLiteral("PZ"));
    EXPECT_EQ(f->Ricordato().settore, QStringLiteral("N"));
    EXPECT_EQ(f->Ricordato().segnalazione, QStringLiteral("S"));
}

// The long description comes in the quote's language when the article has one, otherwise from the
// article itself. The document type decides whether it also goes into a note.
TEST_P(ArticoloRiga, DescrizioneLungaNellaLinguaEnelleNote) {
    // Here dove is the document type's setting: 3 stands for the upper note, 4 for the lower one,
    // and an empty value is stored as 0, for neither.
    struct Caso {
        const char* nome;
        const char *lingua, *articolo, *dove;
        const char *lunga, *sopra, *stampaSopra, *sotto, *stampaSotto;
    } const casi[] = {
        {"lingua con testo", "EN", "MON-27", "3", "27-inch IPS monitor, 2560 x 1440, height-adjustable stand",
         "27-inch IPS monitor, 2560 x 1440, height-adjustable stand", "S", "", "N"},
        {"lingua senza testo", "DE", "PROVA-CONTI", "4", "Descrizione lunga propria", "prima", "N",
         "Descrizione lunga propria", "S"},
        {"nessuna lingua", "", "PROVA-CONTI", "", "Descrizione lunga propria", "prima", "N", "", "N"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        // the quote's language, and where its document type prints a long description
        Esegui(QStringLiteral("UPDATE QuotixTest SET Lingua = %1 WHERE Anno = 2024 AND NumRif = 1")
                   .arg(*k.lingua ? QStringLiteral("'%1'").arg(QLatin1String(k.lingua)) : QStringLiteral("NULL")));
        Esegui(QStringLiteral("UPDATE FattDocumenti SET DoveStampoDesLung = %1 WHERE FattDocumento = 'PRE'")
                   .arg(*k.dove ? QLatin1String(k.dove) : QLatin1String("0")));
        // The window is opened again for each case, because the language and the document type
        // have just been changed in the database.
        Prepara();
        NuovaRiga();
        // the notes a row already has, as the row under edit takes them
        for (int i : {Campo::NotaSopra, Campo::NotaSotto})
            f->Legame().ScriviTesto(i, QStringLiteral("prima"));
        // Both print choices start at N, so an S found later was put there by the article loading.
        for (int i : {Campo::NotaSopraStamp, Campo::NotaSottoStamp})
            f->Legame().ScriviTesto(i, QStringLiteral("N"));
        Digita(QString::fromLatin1(k.articolo));
        EXPECT_EQ(f->Ricordato().desLunga.toString(), QString::fromUtf8(k.lunga));
        // The notes are not treated alike. The upper one keeps "prima" unless the setting is 3,
        // while the lower one loses it in every case and is filled only with 4.
        EXPECT_EQ(Nota(Campo::NotaSopra), QString::fromUtf8(k.sopra));
        EXPECT_EQ(f->txt(Campo::NotaSopraStamp)->text(), QString::fromLatin1(k.stampaSopra));
        EXPECT_EQ(Nota(Campo::NotaSotto), QString::fromUtf8(k.sotto));
        EXPECT_EQ(f->txt(Campo::NotaSottoStamp)->text(), QString::fromLatin1(k.stampaSotto));
        // The position of S in the list of print codes is also the position its combo must show.
        const int stampa = static_cast<int>(f->masCodStampa().indexOf(QStringLiteral("S")));
        for (int combo : {Campo::NotaSopraStamp, Campo::NotaSottoStamp}) {
            // Only a note that is to be printed has its combo checked; with N there is nothing to
            // compare here.
            if (f->txt(combo)->text() == QLatin1String("S")) {
                EXPECT_EQ(f->cob(combo)->currentIndex(), stampa) << combo;
            }
        }
    }
}

// Type A takes the article's commission of 8, type T the percentage of the quote, and N none. With
// T and A the first agent gets 3 and the second 8; with N and T only the second has one, 1,5.
TEST_P(ArticoloRiga, ProvvigioniDegliAgentiSecondoIlTipo) {
    struct Caso {
        const char *tipo1, *tipo2;
        const char *provv1, *provv2, *base1, *base2;
    } const casi[] = {
        {"A", "N", "8", "", "8", ""},
        {"N", "A", "", "8", "", "8"},
        {"T", "A", "3", "8", "3", "8"},
        {"N", "T", "", "1,5", "", "1,5"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(std::string(k.tipo1) + k.tipo2);
        // the quote's two agents' percentages and where their commissions come from
        Esegui(QStringLiteral("UPDATE QuotixTest SET PercProvv1 = 3, PercProvv2 = 1.5, TipoProvv = '%1', TipoProvv2 = "
                              "'%2' WHERE Anno = 2024 AND NumRif = 1")
                   .arg(QLatin1String(k.tipo1), QLatin1String(k.tipo2)));
        // Opens the quote again, so that the percentages and types just stored are the ones in
        // use.
        Prepara();
        NuovaRiga();
        Digita(QStringLiteral("PROVA-CONTI"));
        EXPECT_EQ(f->txt(Campo::PercProvv1)->text(), QString::fromLatin1(k.provv1));
        EXPECT_EQ(f->txt(Campo::PercProvv2)->text(), QString::fromLatin1(k.provv2));
        // The base kept by the window must match the box, including an empty base for an agent
        // without commission.
        EXPECT_EQ(f->Ricordato().provvBase1, QString::fromLatin1(k.base1));
        EXPECT_EQ(f->Ricordato().provvBase2, QString::fromLatin1(k.base2));
    }
}

TEST_P(ArticoloRiga, UnArticoloCauzioneNonSoggettoAlloScontoPagamento) {
    Esegui("UPDATE Articoli SET Cauzione = 'S' WHERE Articolo = 'PROVA-CONTI'");
    // Both this setting and the article's deposit flag are needed for the discounts to be left
    // out.
    primo.menu.ImpostaParPersonale(QStringLiteral("Articoli"), QStringLiteral("CauzAttNoSconti"), QStringLiteral("S"));
    Prepara();
    NuovaRiga();
    // Ticked beforehand, so the loading has something to take away.
    f->che(Campo::SoggScontoPag)->setChecked(true);
    Digita(QStringLiteral("PROVA-CONTI"));
    EXPECT_FALSE(f->che(Campo::SoggScontoPag)->isChecked());
    EXPECT_EQ(f->txt(Campo::ScontoTot)->text(), QString()); // a deposit has no discount
    Digita(QStringLiteral("MON-27"));
    // The next ordinary article puts the tick back, so the exclusion does not stick to the row.
    EXPECT_TRUE(f->che(Campo::SoggScontoPag)->isChecked());
    EXPECT_EQ(f->txt(Campo::ScontoTot)->text(), QStringLiteral("5"));
}

TEST_P(ArticoloRiga, ConLaPartitaEnseLaDescrizionePrendeLeClassi) {
    Prepara();
    // Set after the window has opened, so it is looked at when the article is loaded.
    shell::globali().gsPartitaEnse = QStringLiteral("S");
    NuovaRiga();
    Digita(QStringLiteral("PROVA-CONTI"));
    // The article's description is followed by the description of its class LEG, "Legno", and by
    // the first three characters of XYZW, joined with hyphens.
    EXPECT_EQ(f->txt(Campo::Descrizione)->text(), QStringLiteral("Risma da confezione-Legno-XYZ"));
    EXPECT_EQ(f->Ricordato().descrizione, f->txt(Campo::Descrizione)->text());
    // The delivery time goes into the first custom description and the second class code into the
    // next one.
    EXPECT_EQ(f->txt(Campo::DescPers1)->text(), QStringLiteral("10 giorni"));
    EXPECT_EQ(f->txt(Campo::DescPers2)->text(), QStringLiteral("B2"));
}

// ---- shown mode ------------------------------------------------------------------------------------------------

TEST_P(ArticoloRiga, UnaRigaMostrataTieneISuoiValori) {
    // the first agent's commission of 2 on the whole quote
    Esegui("UPDATE QuotixTest SET PercProvv1 = 2, TipoProvv = 'T' WHERE Anno = 2024 AND NumRif = 1");
    Prepara();
    ASSERT_EQ(f->txt(Campo::Articolo)->text(), QStringLiteral("SCR-160"));
    // None of the values typed here is the article's own, so an unwanted reload would show up in
    // the snapshot.
    f->txt(Campo::PrezzoUnitario)->setText(QStringLiteral("123,45"));
    f->txt(Campo::Iva)->setText(QStringLiteral("10"));
    f->txt(Campo::Um)->setText(QStringLiteral("KG"));
    f->txt(Campo::FatCon)->setText(QStringLiteral("2"));
    f->txt(Campo::ContoRicavo)->setText(QStringLiteral("60-05-0010"));
    f->txt(Campo::ScontoCli)->setText(QStringLiteral("9"));
    f->txt(Campo::PercProvv1)->setText(QStringLiteral("4"));
    f->txt(Campo::DescrizioneModificata)->setText(QStringLiteral("Scrivania su misura"));
    const QStringList prima = Campi();
    // With the first flag false the row is only being shown: the article is read to refresh what
    // the window remembers, and the row's boxes are left alone.
    f->MostraArticolo(false, false, true);
    EXPECT_EQ(Campi(), prima);
    EXPECT_EQ(f->txt(Campo::Descrizione)->text(), QStringLiteral("Scrivania su misura"));
    EXPECT_EQ(f->Ricordato().descrizione, QStringLiteral("Scrivania operativa 160x80 rovere"));
    EXPECT_FALSE(f->label1(Etichetta::DescrizioneModificata)->isHidden());
    // the window's article values are the article's, not the row's
    EXPECT_EQ(f->Ricordato().um, QStringLiteral("PZ"));
    EXPECT_EQ(f->osIva, QStringLiteral("22"));
    // The base is the quote's 2 per cent, although the row itself holds 4.
    EXPECT_EQ(f->Ricordato().provvBase1, QStringLiteral("2"));
    EXPECT_EQ(f->lab(Dato::Giacenza)->text(), QStringLiteral("12"));
    // without a price list nothing of a list discount mode stays
    f->MemoriaSconti().modoListino = QStringLiteral("S");
    f->Contesto().osListino.clear();
    // Without a description written by hand, the article's own is shown again and the mark
    // disappears.
    f->txt(Campo::DescrizioneModificata)->clear();
    f->MostraArticolo(false, false, true);
    EXPECT_EQ(f->MemoriaSconti().modoListino, QStringLiteral("0"));
    EXPECT_EQ(f->txt(Campo::Descrizione)->text(), QStringLiteral("Scrivania operativa 160x80 rovere"));
    EXPECT_TRUE(f->label1(Etichetta::DescrizioneModificata)->isHidden());
}

// A stored row keeps its own price and discounts when its article field is entered and left unchanged: the
// article is loaded again only when its code changes.
TEST_P(ArticoloRiga, UnArticoloLasciatoInvariatoNonRicaricaLaRigaSalvata) {
    Prepara();
    ASSERT_EQ(Ctrl().StatoRighe(), GestPaginaRighe::Consultazione);
    ASSERT_EQ(f->txt(Campo::Articolo)->text(), QStringLiteral("SCR-160"));
    f->txt(Campo::PrezzoUnitario)->setText(QStringLiteral("123,45"));
    f->txt(Campo::ScontoCli)->setText(QStringLiteral("9"));
    const QStringList prima = Campi();
    // Records the value held on entering the article field, which leaving it compares with the
    // current text. Equal values mean that nothing is loaded.
    f->msValPrec[20] = f->txt(Campo::Articolo)->text();
    f->txt_LostFocus(Campo::Articolo);
    EXPECT_EQ(Campi(), prima);
    // a code typed over it is loaded
    f->msValPrec[20] = f->txt(Campo::Articolo)->text();
    // Now the text differs from the recorded one, so leaving the field loads the article and
    // replaces the price written by hand.
    f->txt(Campo::Articolo)->setText(QStringLiteral("MON-27"));
    f->txt_LostFocus(Campo::Articolo);
    EXPECT_NE(f->txt(Campo::PrezzoUnitario)->text(), QStringLiteral("123,45"));
}

// Showing a row without an article resets its factor to 1 and shows its description; the VAT code
// and the price stay as stored.
TEST_P(ArticoloRiga, UnaRigaManualeMostrataPrendeSoloFattoreEDescrizione) {
    Prepara();
    f->txt(Campo::Articolo)->clear();
    f->txt(Campo::DescrizioneModificata)->setText(QStringLiteral("Montaggio a corpo"));
    f->txt(Campo::FatCon)->setText(QStringLiteral("3"));
    f->txt(Campo::Iva)->setText(QStringLiteral("10"));
    f->txt(Campo::PrezzoUnitario)->setText(QStringLiteral("80,00"));
    f->Legame().RigaMostrata(); // a manual row shown with these values
    f->MostraArticolo(false, false, true);
    EXPECT_EQ(f->txt(Campo::TipoRiga)->text(), QStringLiteral("A")); // shown, the stored type stays
    EXPECT_EQ(f->txt(Campo::Descrizione)->text(), QStringLiteral("Montaggio a corpo"));
    // The stored 3 is dropped, because a row without an article has no unit conversion.
    EXPECT_EQ(f->txt(Campo::FatCon)->text(), QStringLiteral("1"));
    EXPECT_EQ(f->txt(Campo::Iva)->text(), QStringLiteral("10"));
    EXPECT_EQ(f->txt(Campo::PrezzoUnitario)->text(), QStringLiteral("80,00"));
    EXPECT_FALSE(f->label1(Etichetta::ArticoloManuale)->isHidden());
}

TEST_P(ArticoloRiga, LeRigheDescrittiveEDiComandoNonSiToccano) {
    Prepara();
    // The lower-case c checks that the row type is recognised in either case.
    for (const char* tipo : {"D", "c"}) {
        SCOPED_TRACE(tipo);
        f->txt(Campo::TipoRiga)->setText(QString::fromLatin1(tipo));
        // A code that exists, so only the row type can be what stops the loading.
        f->txt(Campo::Articolo)->setText(QStringLiteral("MON-27"));
        const QStringList prima = Campi();
        const QString descrizione = f->txt(Campo::Descrizione)->text();
        // Planted to prove that the loading leaves before it resets what the window remembers of
        // an article.
        f->Ricordato().livGruppo1 = QStringLiteral("X");
        f->MostraArticolo(true, false, true);
        EXPECT_EQ(Campi(), prima);
        EXPECT_EQ(f->txt(Campo::Descrizione)->text(), descrizione);
        EXPECT_EQ(f->Ricordato().livGruppo1, QStringLiteral("X"));
    }
}

// A double click made while the article was still to be loaded is kept pending; showing the
// article moves it on, and the timer then finishes it.
TEST_P(ArticoloRiga, IlDoppioClickInAttesaApreDopoLaRigaMostrata) {
    Prepara();
    f->miStatoTimer = quote_rows::StatoDifferito::AttendeArticolo;
    // A value no row has, so the 1 found below must have been written by the loading.
    f->miRigaArticolo = -1;
    f->MostraArticolo(false, false, true);
    EXPECT_EQ(f->miStatoTimer, quote_rows::StatoDifferito::LivelliDopoArticolo);
    EXPECT_EQ(f->miRigaArticolo, 1);
    // Fires the timer by hand; the pending state has to be cleared, or the levels would be opened
    // again.
    Scatta(f);
    EXPECT_EQ(f->miStatoTimer, quote_rows::StatoDifferito::Nessuno);
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(ArticoloRiga);

// ---- pieces per pack, a setting read when the window loads --------------------------------------------------

class PezziRiga : public ArticoloRiga {
protected:
    void Verifica(const char* divisore, const char* mostrato) {
        // Stored before Prepara, since the divisor is read when the window loads.
        primo.menu.ImpostaParPersonale(QStringLiteral("Articoli"), QStringLiteral("DivPezziConf"),
                                       QString::fromLatin1(divisore));
        Prepara();
        NuovaRiga();
        Digita(QStringLiteral("PROVA-CONTI"));
        EXPECT_EQ(f->lab(Dato::PezziConf)->text(), QString::fromLatin1(mostrato));
    }
};

// With a divisor of 1 the 12 pieces of PROVA-CONTI are shown without decimals.
TEST_P(PezziRiga, PezziPerConfezioneInteri) {
    Verifica("1", "12");
}

TEST_P(PezziRiga, PezziPerConfezioneInDecine) {
    // 12 divided by 10 gives 1,2, shown with a decimal comma.
    Verifica("10", "1,2");
}

// A divisor of 0 must not turn the figure into infinity: the pieces are shown as they are.
TEST_P(PezziRiga, UnDivisoreZeroNonDivide) {
    Verifica("0", "12");
}

// Runs only the tests written for PezziRiga; those of ArticoloRiga are not repeated for a derived
// fixture.
QUOTIX_SU_ENTRAMBI_I_MOTORI(PezziRiga);

} // namespace
