// Printing as a user reaches it: "Lista" in the header window opens the quote list, "Ricerca" fills it,
// "Stampa" opens the list-print dialog and "Seleziona Stampante" the print choice window, answered through the
// test seam. The print's code, title and saved options come from the program, never from the test.
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QTreeView>
#include <QFile>
#include <QLineEdit>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTemporaryDir>
#include <QSqlQuery>
#include <functional>
#include <gtest/gtest.h>

#include "ChiusuraStampe.h"
#include "ControlliTestata.h"
#include "Dialoghi.h"
#include "Chiusura.h"
#include "FileIni.h"
#include "FinestraRicerca.h"
#include "FinestreStampa.h"
#include "FinestreStampaProgramma.h"
#include "FrmCtrlEleStampa.h"
#include "FrmSceltaStam.h"
#include "GestElenco.h"
#include "Globali.h"
#include "LetturaPdf.h"
#include "ListaSchedaTestata.h"
#include "ModelloElenco.h"
#include "OpzioniStampa.h"
#include "PilotaFinestra.h"
#include "ProgrammaDiProva.h"
#include "RegistroFinestre.h"
#include "StampantiDiProva.h"
#include "frmPrincipale.h"
#include "frmPrvTest.h"
#include "frmPrvTestLis.h"

namespace {

using printing::FrmCtrlEleStampa;
using printing::FrmSceltaStam;

class StampaDallaTestata : public ProvaDittaDemo {
protected:
    void SetUp() override {
        ProvaDittaDemo::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        ASSERT_TRUE(cartella.isValid());
        primo.menu.ImpostaParametro("Fat.DocPrev", "PRE");
        primo.menu.ImpostaParametro("PdfNomeFile", cartella.filePath(QStringLiteral("preventivi.pdf")));
        shell::finestre().ImpostaFabbrica(QStringLiteral("frmPrvTest"), [] { return new quote_header::frmPrvTest; });
        shell::finestre().ImpostaFabbrica(QStringLiteral("frmPrvTestLis"), [] { return new lists::frmPrvTestLis; });
        printing::RegistraFinestreStampaProgramma();
        printing::RegistraSceltaStampa();
        principale = shell::CaricaPrincipale();
        shell::ImpostaFineApplicazione([] {});
        auto& g = shell::globali();
        g.gsIniTerminale = cartella.filePath(QStringLiteral("quotix.ini"));
        g.gsIniComune = cartella.filePath(QStringLiteral("comune.ini"));
        stampanti.Aggiungi(QStringLiteral("Ufficio"));
        stampanti.Predefinita(QStringLiteral("Ufficio"));
        pilota = std::make_unique<PilotaFinestra>();
        ASSERT_NE(pilota->Apri(QStringLiteral("frmPrvTest")), nullptr);
    }
    void TearDown() override {
        pilota.reset();
        FrmCtrlEleStampa::ImpostaSceltaStampa(nullptr);
        ChiudiFinestreEStampe();
        ProvaDittaDemo::TearDown();
    }

    // "Lista" in the header window and "Ricerca" in the quote list.
    lists::frmPrvTestLis* ApriLista() {
        pilota->Premi(QStringLiteral("Lista"));
        PilotaFinestra::Attendi();
        auto* lista = qobject_cast<lists::frmPrvTestLis*>(quote_header::finestreTestata().frmPrvTestLis.data());
        if (!lista) {
            ADD_FAILURE() << "la lista dei preventivi non si e' aperta";
            return nullptr;
        }
        lista->ButtonComando("Ricerca");
        return lista;
    }
    // "Stampa" in the quote list: the list-print dialog it shows.
    static FrmCtrlEleStampa* ApriStampa(lists::frmPrvTestLis& lista) {
        lista.ButtonComando("Stampa");
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<FrmCtrlEleStampa*>(w); d && d->isVisible()) {
                QApplication::setActiveWindow(d); // as the window system does with a window just shown
                return d;
            }
        ADD_FAILURE() << "la finestra di stampa non si e' aperta";
        return nullptr;
    }
    // "&ESCI" in the list-print dialog: the quote list is the active window again.
    static void ChiudiStampa(FrmCtrlEleStampa& dialogo, lists::frmPrvTestLis& lista) {
        dialogo.CmdEsci->click();
        QApplication::setActiveWindow(&lista);
        PilotaFinestra::Attendi();
    }
    // "Seleziona Stampante": `azione` works in the print choice window, which then closes with "Chiudi".
    void SceltaStampa(FrmCtrlEleStampa& dialogo, const std::function<void(FrmSceltaStam&)>& azione) {
        pilota->Dialoghi().RispondiCon([azione](QDialog& d) {
            auto& f = dynamic_cast<FrmSceltaStam&>(d);
            azione(f);
            f.ComChiudi->click();
            return 0;
        });
        dialogo.comSceStam->click();
    }
    // The print choice with "Nome file Pdf autom." ticked anew: the window keeps the box as the last print left
    // it, and a tick hands these options the PDF.
    void SceltaPdf(FrmCtrlEleStampa& dialogo) {
        SceltaStampa(dialogo, [](FrmSceltaStam& f) {
            if (f.ChePdfAutom->isChecked())
                f.ChePdfAutom->click();
            f.ChePdfAutom->click();
        });
    }
    // The window's picture as it opens, then at 1600x1000 and 1280x800.
    static void Fotografie(QWidget& finestra, const QString& nome) {
        const QSize originale = finestra.size();
        const QDir cartella(CartellaSchermate());
        EXPECT_TRUE(finestra.grab().save(cartella.filePath(nome + QStringLiteral(".png"))));
        for (const QSize& schermo : {QSize(1600, 1000), QSize(1280, 800)}) {
            finestra.resize(schermo);
            PilotaFinestra::AttendiTimer(&finestra, 1); // the columns stretched by the resize's timer
            EXPECT_TRUE(finestra.grab().save(
                cartella.filePath(nome + QStringLiteral("_%1x%2.png").arg(schermo.width()).arg(schermo.height()))));
        }
        finestra.resize(originale);
        PilotaFinestra::Attendi();
    }
    // Every shown column of the grid is at least as wide as its caption.
    static void DidascalieIntere(const QTableView& griglia) {
        const QHeaderView* testata = griglia.horizontalHeader();
        const QFontMetrics fm(testata->font());
        for (int c = 0; c < testata->count(); ++c) {
            if (testata->isSectionHidden(c))
                continue;
            const QString titolo = griglia.model()->headerData(c, Qt::Horizontal).toString();
            EXPECT_GE(testata->sectionSize(c), fm.horizontalAdvance(titolo)) << titolo.toStdString();
        }
    }
    // "Seleziona Stampante", "Par ini Pdf/Email", then the recipient lookup by "..." and by F2, choosing the
    // Rossi customer by its name; the panel is then left without saving.
    struct RicercaDestinatario {
        QStringList intestazioni;
        int righeTrovate = 0;
        QString indirizzo, indirizzoDaTasto;
    };
    RicercaDestinatario Cerca(FrmCtrlEleStampa& dialogo) {
        RicercaDestinatario esito;
        SceltaStampa(dialogo, [&](FrmSceltaStam& f) {
            f.ComParIniPE->click();
            const auto scegliRossi = [&](QDialog& d) {
                auto& ricerca = static_cast<FinestraRicerca&>(d);
                const QAbstractItemModel* modello = ricerca.dbgRicerca()->model();
                esito.righeTrovate = modello->rowCount();
                esito.intestazioni.clear();
                for (int c = 0; c < modello->columnCount(); ++c)
                    esito.intestazioni << modello->headerData(c, Qt::Horizontal).toString();
                ricerca.grab().save(QDir(CartellaSchermate()).filePath(QStringLiteral("FinestraRicerca_email.png")));
                for (int r = 0; r < modello->rowCount(); ++r)
                    for (int c = 0; c < modello->columnCount(); ++c)
                        if (modello->data(modello->index(r, c)).toString().startsWith(QStringLiteral("Rossi Arred"))) {
                            ricerca.dbgRicerca()->selectRow(r);
                            ricerca.findChild<QPushButton*>(QStringLiteral("cmdScegli"))->click();
                            return 1;
                        }
                return 0;
            };
            QLineEdit* destinatario = f.PicPdfEmail->txt[printing::CampoSceltaStam::EmailToTemp];
            destinatario->clear();
            pilota->Dialoghi().RispondiCon(scegliRossi);
            f.PicPdfEmail->ComHlp->click();
            esito.indirizzo = destinatario->text();
            f.grab().save(QDir(CartellaSchermate()).filePath(QStringLiteral("FrmSceltaStam_destinatario_email.png")));
            // F2 in the field opens the same lookup.
            destinatario->clear();
            pilota->Dialoghi().RispondiCon(scegliRossi);
            QTest::keyClick(destinatario, Qt::Key_F2);
            esito.indirizzoDaTasto = destinatario->text();
            pilota->Dialoghi().Rispondi(1); // "Confermi uscita senza salvataggio"
            f.PicPdfEmail->ComPEAnnulla->click();
        });
        return esito;
    }
    QString Ini(const QString& sezione, const QString& chiave) const {
        return FileIni(cartella.filePath(QStringLiteral("quotix.ini")))
            .Leggi(sezione, chiave)
            .value_or(QStringLiteral("<assente>"));
    }

    QTemporaryDir cartella;
    StampantiDiProva stampanti;
    shell::frmPrincipale* principale = nullptr;
    std::unique_ptr<PilotaFinestra> pilota;
};

TEST_P(StampaDallaTestata, SavedOptionsComeBackAtTheNextPrint) {
    lists::frmPrvTestLis* lista = ApriLista();
    ASSERT_NE(lista, nullptr);
    FrmCtrlEleStampa* dialogo = ApriStampa(*lista);
    ASSERT_NE(dialogo, nullptr);
    const QString file = cartella.filePath(QStringLiteral("lista.txt"));
    // To a text file with TAB between fields, saved "Nei valori di default" of this terminal.
    SceltaStampa(*dialogo, [&](FrmSceltaStam& f) {
        f.OptStampaSu[OpzioniStampa::File]->click();
        pilota->Dialoghi().RispondiFile(file, 2);
        f.ComOpz[2]->click();
        f.OptSepCampi[0]->click();
        f.ComSalOpz->click();
        f.PicSalPar->OptSalInDef->click();
        f.PicSalPar->ComOk->click();
    });
    EXPECT_EQ(Ini(QStringLiteral("Opzioni Stampa"), QStringLiteral("StaVid")), QStringLiteral("2"));
    EXPECT_EQ(Ini(QStringLiteral("Opzioni Stampa"), QStringLiteral("SepCampi")), QStringLiteral("9"));
    ChiudiStampa(*dialogo, *lista);

    // The next print starts from them.
    dialogo = ApriStampa(*lista);
    ASSERT_NE(dialogo, nullptr);
    EXPECT_EQ(dialogo->Opzioni()->oiStaVid, OpzioniStampa::File);
    EXPECT_EQ(dialogo->Opzioni()->SeparatoreCampi(), QStringLiteral("\t"));
    EXPECT_EQ(dialogo->Opzioni()->CodiceStampa(), QStringLiteral("ListaPreventivi"));

    // "Solo per questa stampa", the design choice, saves under the print's own code, whose keys then win.
    SceltaStampa(*dialogo, [&](FrmSceltaStam& f) {
        f.OptSepCampi[1]->click();
        f.ComSalOpz->click();
        f.PicSalPar->OptSalInStamp->click();
        f.PicSalPar->ComOk->click();
    });
    for (const QString& testo : pilota->Dialoghi().testi())
        EXPECT_FALSE(testo.contains(QStringLiteral("codice"))) << testo.toStdString();
    EXPECT_EQ(Ini(QStringLiteral("ListaPreventivi"), QStringLiteral("SepCampi")), QStringLiteral("59"));
    ChiudiStampa(*dialogo, *lista);
    dialogo = ApriStampa(*lista);
    ASSERT_NE(dialogo, nullptr);
    EXPECT_EQ(dialogo->Opzioni()->SeparatoreCampi(), QStringLiteral(";"));
    EXPECT_EQ(dialogo->Opzioni()->oiStaVid, OpzioniStampa::File);
    dialogo->CmdStampa->click();
    QFile scritto(file);
    ASSERT_TRUE(scritto.open(QIODevice::ReadOnly)) << pilota->Dialoghi().testi().join('|').toStdString();
    EXPECT_TRUE(scritto.readLine().contains("\"Numero\";\"Data_Ins.\""));
}

TEST_P(StampaDallaTestata, TheRecipientLookupFindsACustomersAddress) {
    lists::frmPrvTestLis* lista = ApriLista();
    ASSERT_NE(lista, nullptr);
    FrmCtrlEleStampa* dialogo = ApriStampa(*lista);
    ASSERT_NE(dialogo, nullptr);
    const RicercaDestinatario r = Cerca(*dialogo);
    EXPECT_EQ(r.indirizzoDaTasto, QStringLiteral("info@rossiarredamenti.it"));
    EXPECT_EQ(r.indirizzo, QStringLiteral("info@rossiarredamenti.it"));
    EXPECT_GE(r.righeTrovate, 5); // the demo's customers, whatever their kind
    // The four addresses under the captions of the user's kinds of address, on both engines.
    for (const char* colonna : {"Principale", "Amministrativo", "Commerciale", "Spedizioni"})
        EXPECT_TRUE(r.intestazioni.contains(QString::fromLatin1(colonna))) << r.intestazioni.join(',').toStdString();
    for (const char* colonna : {"Email", "Email2", "Email3", "Email4"})
        EXPECT_FALSE(r.intestazioni.contains(QString::fromLatin1(colonna), Qt::CaseInsensitive))
            << r.intestazioni.join(',').toStdString();
}

// The user's own captions and preferred address: a record chosen by its name gives the address of the
// preferred kind when the customer has one, else the main one.
TEST_P(StampaDallaTestata, TheRecipientLookupGivesThePreferredKindOfAddress) {
    primo.menu.ImpostaParPersonale("Clienti", "DescEmailAmm", "Contabilità");
    lists::frmPrvTestLis* lista = ApriLista();
    ASSERT_NE(lista, nullptr);
    FrmCtrlEleStampa* dialogo = ApriStampa(*lista);
    ASSERT_NE(dialogo, nullptr);
    struct Caso {
        const char* predefinita;
        const char* indirizzo;
    };
    const Caso casi[] = {{"Amm", "amministrazione@rossiarredamenti.it"},
                         {"Comm", "ordini@rossiarredamenti.it"},
                         {"9", "magazzino@rossiarredamenti.it"},
                         {"Spedizioni", "info@rossiarredamenti.it"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.predefinita);
        primo.menu.ImpostaParPersonale("StAltro", "EmailPredef", c.predefinita);
        const RicercaDestinatario r = Cerca(*dialogo);
        EXPECT_EQ(r.indirizzo, QString::fromLatin1(c.indirizzo));
        EXPECT_EQ(r.indirizzoDaTasto, QString::fromLatin1(c.indirizzo));
        EXPECT_TRUE(r.intestazioni.contains(QStringLiteral("Contabilità"))) << r.intestazioni.join(',').toStdString();
    }
}

// After "&STAMPA" the dialog no longer holds the list: a second press says how to print again, and prints
// nothing; the dialog opened again from the list prints.
TEST_P(StampaDallaTestata, ASecondPressOfPrintSaysHowToPrintAgain) {
    lists::frmPrvTestLis* lista = ApriLista();
    ASSERT_NE(lista, nullptr);
    const QString pdf = cartella.filePath(QStringLiteral("preventivi.pdf"));
    FrmCtrlEleStampa* dialogo = ApriStampa(*lista);
    ASSERT_NE(dialogo, nullptr);
    SceltaPdf(*dialogo);
    dialogo->CmdStampa->click();
    ASSERT_TRUE(QFile::exists(pdf)) << pilota->Dialoghi().testi().join('|').toStdString();
    ASSERT_TRUE(QFile::remove(pdf));
    const int mostrati = int(pilota->Dialoghi().testi().size());
    pilota->Dialoghi().Rispondi(Msg::Ok);
    dialogo->CmdStampa->click();
    const QStringList testi = pilota->Dialoghi().testi().mid(mostrati);
    ASSERT_EQ(testi.size(), 1) << testi.join('|').toStdString();
    EXPECT_EQ(testi[0], QStringLiteral("La stampa di questa lista è già stata avviata.\r\nPer stamparla di nuovo "
                                       "chiudere questa finestra e scegliere \"Stampa\" nella lista."));
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(giStampaAttiva(), 0);
    ChiudiStampa(*dialogo, *lista);
    dialogo = ApriStampa(*lista);
    ASSERT_NE(dialogo, nullptr);
    SceltaPdf(*dialogo);
    dialogo->CmdStampa->click();
    EXPECT_TRUE(QFile::exists(pdf)) << pilota->Dialoghi().testi().join('|').toStdString();
    ChiudiStampa(*dialogo, *lista);
}

// A customer reference typed in the header that reads as a number ("12.500") is a text of the quote: the
// delimited file writes it as typed, between the text qualifiers, with and without "Tolgo il formato nei campi
// numerici"; the quote numbers of the same file stay numbers.
TEST_P(StampaDallaTestata, ACustomerReferenceThatReadsAsANumberIsWrittenAsText) {
    auto* testata = qobject_cast<quote_header::frmPrvTest*>(pilota->finestra());
    ASSERT_NE(testata, nullptr);
    testata->txt(quote_header::CampoTestata::Anno)->setText(QStringLiteral("2024"));
    testata->txt(quote_header::CampoTestata::NumRif)->setText(QStringLiteral("1"));
    pilota->Premi(QStringLiteral("Ricerca"));
    PilotaFinestra::AttendiTimer(testata);
    pilota->Scrivi(QStringLiteral("txt_90"), QStringLiteral("12.500"));
    pilota->Premi(QStringLiteral("Salva"));
    QSqlQuery q(dbProva->db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT RifCli FROM QuotixTest WHERE Anno = 2024 AND NumRif = 1")) && q.next());
    ASSERT_EQ(q.value(0).toString(), QStringLiteral("12.500")) << pilota->Dialoghi().testi().join('|').toStdString();

    lists::frmPrvTestLis* lista = ApriLista();
    ASSERT_NE(lista, nullptr);
    const QString file = cartella.filePath(QStringLiteral("lista.csv"));
    for (const bool senzaFormato : {true, false}) {
        SCOPED_TRACE(senzaFormato ? "Tolgo il formato" : "con il formato");
        QFile::remove(file);
        FrmCtrlEleStampa* dialogo = ApriStampa(*lista);
        ASSERT_NE(dialogo, nullptr);
        SceltaStampa(*dialogo, [&](FrmSceltaStam& f) {
            f.OptStampaSu[OpzioniStampa::File]->click();
            pilota->Dialoghi().RispondiFile(file, 2); // "Testo": its own separators
            f.ComOpz[2]->click();
            f.OptSepCampi[1]->click(); // ";"
            f.OptDelimStr[0]->click(); // the double quote
            if (f.CheNumNoForm->isChecked() != senzaFormato)
                f.CheNumNoForm->click();
        });
        dialogo->CmdStampa->click();
        QFile scritto(file);
        ASSERT_TRUE(scritto.open(QIODevice::ReadOnly)) << pilota->Dialoghi().testi().join('|').toStdString();
        const QStringList righe = QString::fromUtf8(scritto.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_GE(righe.size(), 2);
        const QStringList titoli = righe[0].split(QLatin1Char(';'));
        const int numero = int(titoli.indexOf(QStringLiteral("\"Numero\"")));
        const int riferimento = int(titoli.indexOf(QStringLiteral("\"Rif.Cliente\"")));
        ASSERT_GE(numero, 0) << righe[0].toStdString();
        ASSERT_GE(riferimento, 0) << righe[0].toStdString();
        bool trovata = false;
        for (const QString& riga : righe.mid(1)) {
            const QStringList campi = riga.split(QLatin1Char(';'));
            if (campi.value(numero) != QLatin1String("1"))
                continue;
            trovata = true;
            EXPECT_EQ(campi.value(riferimento), QStringLiteral("\"12.500\"")) << riga.toStdString();
        }
        EXPECT_TRUE(trovata) << righe.join('\n').toStdString();
        ChiudiStampa(*dialogo, *lista);
    }
}

TEST_P(StampaDallaTestata, TheListAndThePrintWindowsShowTheirCaptionsAndThePrintersPort) {
    lists::frmPrvTestLis* lista = ApriLista();
    ASSERT_NE(lista, nullptr);
    DidascalieIntere(*lista->dbgRiga());
    Fotografie(*lista, QStringLiteral("frmPrvTestLis_ricerca_") + NomeMotore(GetParam()));
    FrmCtrlEleStampa* dialogo = ApriStampa(*lista);
    ASSERT_NE(dialogo, nullptr);
    EXPECT_TRUE(dialogo->grab().save(QDir(CartellaSchermate()).filePath(QStringLiteral("FrmCtrlEleStampa.png"))));
    SceltaStampa(*dialogo, [](FrmSceltaStam& f) {
        // The port column of the printers' grid ends inside the grid's visible area.
        QTableWidget* griglia = f.GriPri;
        EXPECT_GT(griglia->columnWidth(2), 0);
        EXPECT_LE(griglia->columnViewportPosition(2) + griglia->columnWidth(2), griglia->viewport()->width());
        EXPECT_GE(griglia->columnWidth(1), QFontMetrics(griglia->font()).horizontalAdvance(QStringLiteral("Ufficio")));
        Fotografie(f, QStringLiteral("FrmSceltaStam_stampanti"));
    });
}

// "Cambia" of the file options opens the file dialog the program shows, in Italian as Qt's catalogue gives it:
// its captions, buttons and columns; the file and the kind chosen in it become the print's.
TEST_P(StampaDallaTestata, TheFileDialogOfAPrintToFileSpeaksItalian) {
    lists::frmPrvTestLis* lista = ApriLista();
    ASSERT_NE(lista, nullptr);
    FrmCtrlEleStampa* dialogo = ApriStampa(*lista);
    ASSERT_NE(dialogo, nullptr);
    const QString file = cartella.filePath(QStringLiteral("lista.txt"));
    QString titolo;
    QStringList testi, colonne;
    SceltaStampa(*dialogo, [&](FrmSceltaStam& f) {
        f.OptStampaSu[OpzioniStampa::File]->click();
        pilota->Dialoghi().RispondiCon([&](QDialog& d) {
            auto& scelta = dynamic_cast<QFileDialog&>(d);
            scelta.show();
            PilotaFinestra::Attendi();
            titolo = scelta.windowTitle();
            const auto mostrato = [](QString t) { return t.remove(QLatin1Char('&')); };
            for (const char* nome : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
                if (const auto* l = scelta.findChild<QLabel*>(QString::fromLatin1(nome)))
                    testi << mostrato(l->text());
            if (const auto* pulsanti = scelta.findChild<QDialogButtonBox*>())
                for (const QAbstractButton* b : pulsanti->buttons())
                    testi << mostrato(b->text());
            if (const auto* elenco = scelta.findChild<QTreeView*>(QStringLiteral("treeView")))
                for (int c = 0; c < elenco->model()->columnCount(); ++c)
                    colonne << elenco->model()->headerData(c, Qt::Horizontal).toString();
            EXPECT_TRUE(scelta.grab().save(QDir(CartellaSchermate()).filePath(QStringLiteral("FileDiStampa.png"))));
            scelta.selectNameFilter(QStringLiteral("Testo (*.txt)"));
            // the name typed in its box, as a user does
            auto* nome = scelta.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!nome)
                return int(QDialog::Rejected);
            nome->clear();
            QTest::keyClicks(nome, file);
            return int(QDialog::Accepted);
        });
        f.ComOpz[2]->click();
    });
    EXPECT_EQ(titolo, QStringLiteral("Nome del file di stampa"));
    for (const char* atteso : {"Cerca in:", "Nome del file:", "File di tipo:", "Salva", "Annulla"})
        EXPECT_TRUE(testi.contains(QString::fromUtf8(atteso))) << atteso << " in " << testi.join('|').toStdString();
    EXPECT_TRUE(colonne.contains(QStringLiteral("Data di modifica"))) << colonne.join('|').toStdString();
    EXPECT_EQ(dialogo->Opzioni()->NomeFile(), file);
    EXPECT_EQ(dialogo->Opzioni()->FormatoFile(), OpzioniStampa::Testo);
    ChiudiStampa(*dialogo, *lista);
}

// The print choice opens in one place, whole inside the screen's work area, however often it is opened from the
// list-print dialog, and from a dialog opened anew.
TEST_P(StampaDallaTestata, ThePrintChoiceOpensInOnePlaceInsideTheScreen) {
    lists::frmPrvTestLis* lista = ApriLista();
    ASSERT_NE(lista, nullptr);
    QList<QRect> posti;
    for (int dialoghi = 0; dialoghi < 2; ++dialoghi) {
        FrmCtrlEleStampa* dialogo = ApriStampa(*lista);
        ASSERT_NE(dialogo, nullptr);
        for (int volte = 0; volte < 3; ++volte) {
            pilota->Dialoghi().RispondiCon([&](QDialog& d) {
                d.show(); // as its modal run shows it
                PilotaFinestra::Attendi();
                posti << d.frameGeometry();
                static_cast<FrmSceltaStam&>(d).ComChiudi->click();
                PilotaFinestra::Attendi();
                return 0;
            });
            dialogo->comSceStam->click();
        }
        ChiudiStampa(*dialogo, *lista);
    }
    ASSERT_EQ(posti.size(), 6);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    for (const QRect& posto : posti) {
        EXPECT_EQ(posto.topLeft(), posti.first().topLeft());
        EXPECT_TRUE(area.contains(posto)) << posto.x() << "," << posto.y();
    }
}

// The quote list printed to a PDF as it stands: every column, the print's title on the page and in the file.
class ListaInPdf : public StampaDallaTestata {
protected:
    // A quote with a number of six figures, as a busy office has them, beside the demo's.
    void PreventivoNumeroAlto() {
        const QString tabella = shell::globali().gsTabTesta;
        dbProva->Esegui(QStringLiteral("CREATE TEMPORARY TABLE CopiaPrev AS SELECT * FROM %1 WHERE Anno = 2024 AND "
                                       "NumRif = 1")
                            .arg(tabella));
        dbProva->Esegui(QStringLiteral("UPDATE CopiaPrev SET NumRif = 123456"));
        dbProva->Esegui(QStringLiteral("INSERT INTO %1 SELECT * FROM CopiaPrev").arg(tabella));
        dbProva->Esegui(QStringLiteral("DROP TABLE CopiaPrev"));
    }
};

TEST_P(ListaInPdf, EveryQuoteNumberAndDatePrintsWholeInPortraitAndLandscape) {
    PreventivoNumeroAlto();
    lists::frmPrvTestLis* lista = ApriLista();
    ASSERT_NE(lista, nullptr);
    ModelloElenco* righe = lista->ogCtrlEle()->RecordsetElenco();
    ASSERT_GE(righe->rowCount(), 7);
    const QString pdf = cartella.filePath(QStringLiteral("preventivi.pdf"));
    for (const bool orizzontale : {false, true}) {
        SCOPED_TRACE(orizzontale ? "Orizzontale" : "Verticale");
        QFile::remove(pdf);
        FrmCtrlEleStampa* dialogo = ApriStampa(*lista);
        ASSERT_NE(dialogo, nullptr);
        SceltaPdf(*dialogo);
        dialogo->OptOrientamento[orizzontale ? 0 : 1]->click();
        dialogo->CmdStampa->click();
        const LetturaPdf letto(pdf);
        ASSERT_TRUE(letto.Valida()) << pilota->Dialoghi().testi().join('|').toStdString();
        EXPECT_EQ(letto.Titolo(), QStringLiteral("Lista Testate Preventivi"));
        EXPECT_TRUE(letto.Contiene(QStringLiteral("Lista Testate Preventivi")));
        EXPECT_EQ(letto.Formati().constFirst().width() > letto.Formati().constFirst().height(), orizzontale);
        const QString testi = letto.Testi().join('|');
        for (int r = 0; r < righe->rowCount(); ++r)
            for (int colonna : {1, 2, 5}) {
                const QString cella = righe->data(righe->index(r, colonna), Qt::DisplayRole).toString().trimmed();
                if (!cella.isEmpty()) {
                    EXPECT_TRUE(letto.Contiene(cella))
                        << "riga " << r << ": " << cella.toStdString() << " in " << testi.left(3000).toStdString();
                }
            }
        ChiudiStampa(*dialogo, *lista);
    }
}

// In the dialog's own settings (portrait, every column) the codes of the list print whole as its numbers do:
// the customer's code and the quote's state.
TEST_P(ListaInPdf, CodesPrintWholeInPortrait) {
    lists::frmPrvTestLis* lista = ApriLista();
    ASSERT_NE(lista, nullptr);
    ModelloElenco* righe = lista->ogCtrlEle()->RecordsetElenco();
    const QString pdf = cartella.filePath(QStringLiteral("preventivi.pdf"));
    FrmCtrlEleStampa* dialogo = ApriStampa(*lista);
    ASSERT_NE(dialogo, nullptr);
    ASSERT_TRUE(dialogo->OptOrientamento[1]->isChecked());
    SceltaPdf(*dialogo);
    dialogo->CmdStampa->click();
    const LetturaPdf letto(pdf);
    ASSERT_TRUE(letto.Valida()) << pilota->Dialoghi().testi().join('|').toStdString();
    const QString testi = letto.Testi().join('|');
    QStringList codici;
    for (const char* titolo : {"Cliente", "Stato Prev."}) {
        int colonna = -1;
        for (int c = 0; c < righe->columnCount(); ++c)
            if (righe->headerData(c, Qt::Horizontal).toString() == QLatin1String(titolo))
                colonna = c;
        ASSERT_GE(colonna, 0) << titolo;
        for (int r = 0; r < righe->rowCount(); ++r) {
            const QString cella = righe->data(righe->index(r, colonna), Qt::DisplayRole).toString().trimmed();
            if (cella.isEmpty())
                continue;
            codici << cella;
            EXPECT_TRUE(letto.Contiene(cella))
                << titolo << " riga " << r << ": " << cella.toStdString() << " in " << testi.left(3000).toStdString();
        }
    }
    EXPECT_TRUE(codici.contains(QStringLiteral("Parz.Evaso"))) << codici.join(',').toStdString();
    ChiudiStampa(*dialogo, *lista);
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(StampaDallaTestata);
QUOTIX_SU_ENTRAMBI_I_MOTORI(ListaInPdf);

} // namespace
