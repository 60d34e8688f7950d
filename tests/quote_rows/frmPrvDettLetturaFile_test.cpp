// Rows read from a reader file into the rows window of a demo quote: each line becomes the same row the user
// would get by typing its code, quantity and amount (price, discounts, both currencies, VAT, RAEE companion
// row, level rows); the whole file or nothing; and rows read count as changes to write back at "Chiudi".
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include "AritmeticaImporti.h"
#include "Dialoghi.h"
#include "FinestraLivelli.h"
#include "FinestraRigheDiProva.h"
#include "Ini.h"
#include "ParametriDitta.h"
// the pictures go where every window test saves them
#define QUOTIX_SCHERMATE QUOTIX_CARTELLA_SCHERMATE
#include "Schermate.h"
#include "UtilGenerali.h"
#include "frmGestLivelli.h"
#include "frmPrvDeLiv.h"
#include "frmPrvDett.h"
#include "frmSelIniCarFile.h"

using quote_rows::frmPrvDett;

namespace {

// One line of the test files: the code, the quantity and at most one amount (blank: none).
struct Linea {
    const char* codice;
    const char* qta;
    const char* unitario;
    const char* totale;
};

// The demo screen article priced by its decoding; a fixture article with its RAEE article; the composite barcode
// of a fixture level article (size M, colour red) with a unit price; the demo screen again with a row total.
const Linea kLinee[] = {{"SCR-160", "2", "", ""},
                        {"PROVA-RAEE", "3", "100", ""},
                        {"70012340205", "4", "", ""},
                        {"SCR-160", "1", "", "250"}};

// The parameter sets of the three layouts, reading the same four columns.
struct Layout {
    const char* nome;
    const char* sezione;
};
const Layout kLayout[] = {
    {"F", "FissoSep=F\nCodInizio=1\nCodLung=12\nQtaInizio=13\nQtaLung=6\nImpUniInizio=19\nImpUniLung=10\n"
          "ImpTotInizio=29\nImpTotLung=10\n"},
    {"S", "FissoSep=S\nSeparatore=59\nCodInizio=1\nQtaInizio=2\nImpUniInizio=3\nImpTotInizio=4\n"},
    {"A", "FissoSep=A\nCodInizio=1\nQtaInizio=2\nImpUniInizio=3\nImpTotInizio=4\n"},
};

QByteArray Testo(const char* layout, const QList<Linea>& linee) {
    QByteArray file;
    for (const Linea& l : linee) {
        const QString layoutS = QString::fromLatin1(layout);
        if (layoutS == QLatin1String("F"))
            file += QStringLiteral("%1%2%3%4")
                        .arg(QString::fromLatin1(l.codice), -12)
                        .arg(QString::fromLatin1(l.qta), 6)
                        .arg(QString::fromLatin1(l.unitario), 10)
                        .arg(QString::fromLatin1(l.totale), 10)
                        .toLatin1();
        else if (layoutS == QLatin1String("S"))
            file += QByteArray(l.codice) + ';' + l.qta + ';' + l.unitario + ';' + l.totale;
        else
            file += QByteArray("\"") + l.codice + "\", \"" + l.qta + "\",\"" + l.unitario + "\",\"" + l.totale + '"';
        file += "\r\n";
    }
    return file;
}

// The lines of one company's quantity decimals, each typed and then read from a file into the same quote: the
// quantity goes in unrounded, the amount as read; a level article last, as its window follows it.
struct LineeEDecimali {
    int decimaliQta;
    QList<Linea> linee;
};

const LineeEDecimali kLineeComeDigitate[] = {
    {0,
     {{"VITI-4,5X40", "1,5", "12,50", ""},
      {"SCR-160", "2,125", "", ""},
      {"VITI-4,5X40", "1000", "1,23456", ""},
      {"VITI-4,5X40", "3", "", "10,125"},
      {"PROVA-RAEE", "2,5", "100", ""},
      {"PROVA-LIV", "4", "", ""}}},
    {2,
     {{"VITI-4,5X40", "1,5", "12,50", ""},
      {"SCR-160", "2,125", "", ""},
      {"SCR-160", "0,5", "", ""},
      {"VITI-4,5X40", "1000", "1,23456", ""},
      {"VITI-4,5X40", "3", "", "10,125"},
      {"PROVA-RAEE", "1,255", "100", ""},
      {"PROVA-LIV", "4", "", ""}}},
};

// Columns of Aggiunte(): quantity, unit price, total, total discount.
constexpr int kColQta = 3, kColUnitario = 4, kColTotale = 5, kColSconto = 8;

class LetturaRigheDaFile : public ProvaFinestraRighe {
protected:
    void SetUp() override {
        ProvaFinestraRighe::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        ASSERT_TRUE(cartella.isValid());
        shell::finestre().ImpostaFabbrica(QStringLiteral("frmPrvDeLiv"), [] { return new levels::frmPrvDeLiv; });
        shell::finestre().ImpostaFabbrica(QStringLiteral("frmGestLivelli"), [] { return new levels::frmGestLivelli; });
        auto& g = shell::globali();
        g.gsIniTerminale = cartella.filePath(QStringLiteral("brenvo.ini"));
        g.gsIniComune = cartella.filePath(QStringLiteral("comune.ini"));
        g.gsSezLettFile = QStringLiteral("LettArtDafile");
        primo.menu.ImpostaParPersonale(QStringLiteral("Preventivi"), QStringLiteral("LettArtDafile"),
                                       QStringLiteral("S"));
        // size/colour levels in use and barcodes searched first, as the window finds them at its load
        g.gsGesTaglie = QStringLiteral("S");
        primo.menu.ImpostaParametro(QStringLiteral("Mag.GesTaglie"), QStringLiteral("S"));
        g.giRicCodBar = 1;
        g.gsTipiBarCode.clear();
        g.gsPrefBarCode.clear();
        // the base list prices an article the quote's list does not
        primo.menu.ImpostaParametro(QStringLiteral("Mag.ListinoPrincipale"), QStringLiteral("01"));
        primo.menu.ImpostaParPersonale(QStringLiteral("Tutti"), QStringLiteral("CercaListBase"), QStringLiteral("S"));
        // an article naming its RAEE article, both priced in the base list
        for (const auto& [codice, raee, prezzo] :
             {std::tuple{"PROVA-RAEE", "PROVA-ECO", 120.0}, std::tuple{"PROVA-ECO", "", 2.5}}) {
            Inserisci(QStringLiteral("Articoli"), {{"Articolo", codice},
                                                   {"Descrizione", QStringLiteral("Articolo %1").arg(codice)},
                                                   {"ArtUM", "PZ"},
                                                   {"ArtUMVen", "PZ"},
                                                   {"FatConVen", 1.0},
                                                   {"ArtUMAcq", "PZ"},
                                                   {"FatConAcq", 1.0},
                                                   {"IvaVendite", "22"},
                                                   {"ArtRAEE", raee}});
            Inserisci(QStringLiteral("ArtListini"), {{"Articolo", codice},
                                                     {"Listino", "01"},
                                                     {"Livello1", QString::fromUtf8("~ç~")},
                                                     {"Livello2", QString::fromUtf8("~ç~")},
                                                     {"DataInizio", QDate(2024, 1, 1)},
                                                     {"Prezzo", prezzo},
                                                     {"ScoSomSost", "S"},
                                                     {"Sconto", ""}});
        }
        // screws sold by the piece at a price the line brings
        Inserisci(QStringLiteral("Articoli"), {{"Articolo", "VITI-4,5X40"},
                                               {"Descrizione", "Viti 4,5x40"},
                                               {"ArtUM", "PZ"},
                                               {"ArtUMVen", "PZ"},
                                               {"FatConVen", 1.0},
                                               {"ArtUMAcq", "PZ"},
                                               {"FatConAcq", 1.0},
                                               {"IvaVendite", "22"}});
        // a level article with a composite barcode: 7001234, then 2 digits of size and 2 of colour
        GruppiDiLivelliConCodiceABarre();
        Esegui("INSERT INTO Articoli (Articolo, Descrizione, BarCode, ArtUM, ArtUMAcq, FatConAcq, ArtUMVen, "
               "FatConVen, LivGruppo1, LivGruppo2, IvaVendite, IvaAcquisti, FlagLivLis, Provvigione, PezziPerConf) "
               "VALUES ('PROVA-LIV', 'Polo a livelli', '7001234', 'PZ', 'PZ', 1, 'PZ', 1, 'PROVA-TG', 'PROVA-CL', "
               "'22', '22', 2, 0, 1)");
        Esegui("INSERT INTO ArtListini (Articolo, Listino, Livello1, Livello2, DataInizio, Prezzo, ScoSomSost) "
               "VALUES ('PROVA-LIV', '01', 'PROVA-M', 'PROVA-ROS', '2024-01-01', 50, 'S')");
    }
    void TearDown() override {
        auto& g = shell::globali();
        g.gsIniTerminale.clear();
        g.gsIniComune.clear();
        g.gsGesTaglie.clear();
        g.giRicCodBar = 0;
        ProvaFinestraRighe::TearDown();
    }
    // The parameter set in the workstation's INI and the file it names, written before the window loads.
    QString Prepara(const char* layout, const QList<Linea>& linee, const char* cancFile = "N") {
        const QString file = cartella.filePath(QStringLiteral("lettore.txt"));
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(Testo(layout, linee));
        f.close();
        QString sezione;
        for (const Layout& l : kLayout)
            if (qstrcmp(l.nome, layout) == 0)
                sezione = QString::fromLatin1(l.sezione);
        QFile ini(shell::globali().gsIniTerminale);
        EXPECT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write((QStringLiteral("[LettArtDafile]\nFileOrigine=") + file + QStringLiteral("\nCancFile=") +
                   QString::fromLatin1(cancFile) + QLatin1Char('\n') + sezione)
                      .toUtf8());
        return file;
    }
    // The toolbar's "LetturaDaFile", as the user presses it.
    void Leggi() {
        QAction* a = righe->Pulsante(QStringLiteral("LetturaDaFile"));
        ASSERT_TRUE(a && a->isVisible() && a->isEnabled());
        a->trigger();
        PilotaFinestra::Attendi();
        Scatta(righe);
    }
    // The rows typed one by one: code, quantity and amount, then "Salva" (the RAEE row follows by itself).
    void Digita(const QList<Linea>& linee) {
        Comando("Nuovo");
        for (const Linea& l : linee) {
            Batti(Campo::Articolo, QString::fromLatin1(l.codice));
            if (righe->txt(Campo::Quantita)->isEnabled())
                Batti(Campo::Quantita, QString::fromLatin1(l.qta));
            if (*l.totale)
                Batti(Campo::TotaleRiga, QString::fromLatin1(l.totale));
            else if (*l.unitario)
                Batti(Campo::PrezzoUnitario, QString::fromLatin1(l.unitario));
            ASSERT_EQ(Comando("Salva").toString(), QString()) << l.codice;
            Scatta(righe);
            PilotaFinestra::Attendi();
            EXPECT_TRUE(pilota->Dialoghi().testi().isEmpty())
                << l.codice << ": " << pilota->Dialoghi().testi().join(QLatin1Char('|')).toStdString();
        }
    }
    // The rows window opened again from the header's "Dettaglio".
    frmPrvDett* Riapri() { return Dettaglio(); }
    // Each row of quote 1 besides the demo's three (RigLiv 1 to 3), field by field, with the article of its RAEE
    // companion and its level rows; in row order.
    QStringList Aggiunte(const QString& tabella = QStringLiteral("QuotixDettApp"),
                         const QString& livelli = QStringLiteral("QuotixLivApp")) {
        QSqlQuery q(Db());
        EXPECT_TRUE(q.exec(
            QStringLiteral("SELECT d.Articolo, d.TipoRiga, d.Descrizione, d.Qta, d.ValUnitario, d.ValTotale, "
                           "d.ValLire, d.ValEuro, d.ScontoTot, d.ScontoTab, d.ScontoCli, d.ScontoArt, d.ScontoQuant, "
                           "d.Iva, d.UM, d.FatCon, d.GruppoVen, d.MastroVen, d.ContoVen, d.Omaggio, d.Promozione, "
                           "d.PercProvv1, d.PercProvv2, r.Articolo, d.RigLiv FROM %1 d LEFT JOIN %1 r ON r.Anno = "
                           "d.Anno AND r.NumRif = d.NumRif AND r.RigLiv = d.RigLivRAEE WHERE d.Anno = 2024 AND "
                           "d.NumRif = 1 AND d.RigLiv > 3 ORDER BY d.RigDet")
                .arg(tabella)))
            << q.lastError().text().toStdString();
        QStringList righeLette;
        while (q.next()) {
            QStringList campi;
            for (int i = 0; i < 24; ++i) {
                const QVariant v = q.value(i);
                campi << (v.isNull()                        ? QStringLiteral("<null>")
                          : v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'f', 4)
                                                            : v.toString().trimmed());
            }
            QSqlQuery l(Db());
            l.prepare(QStringLiteral("SELECT Livello1, Livello2, Qta, ValUnitario, ValTotale, ValEuro, ScontoTot "
                                     "FROM %1 WHERE Anno = 2024 AND NumRif = 1 AND RigLiv = ? ORDER BY Livello1, "
                                     "Livello2")
                          .arg(livelli));
            l.addBindValue(q.value(24));
            EXPECT_TRUE(l.exec());
            while (l.next())
                campi << QStringLiteral("liv[%1/%2 %3 %4 %5 %6 %7]")
                             .arg(l.value(0).toString(), l.value(1).toString())
                             .arg(l.value(2).toDouble())
                             .arg(l.value(3).toDouble())
                             .arg(l.value(4).toDouble())
                             .arg(l.value(5).toDouble())
                             .arg(l.value(6).toString());
            righeLette << campi.join(QLatin1Char('|'));
        }
        return righeLette;
    }
    // The quantity decimals of the company ("Mag.NumDecQta"), as the program's start-up reads them; before the
    // header opens.
    void DecimaliQuantita(int decimali) {
        primo.menu.ImpostaParametro(QStringLiteral("Mag.NumDecQta"), QString::number(decimali));
        shell::LeggiParametriDitta();
    }
    // The level window open over the rows: its kind and the level rows it found at its opening. It is then
    // answered as the user does: a quantity in the matrix's one cell and "Salva ed Esci" (a list is closed).
    QString RispondiLivelli(const QString& quantita, const QString& nome) {
        PilotaFinestra::Attendi();
        QWidget* aperta = righe->FinestraLivelliAperta();
        if (!aperta)
            return QStringLiteral("nessuna finestra dei livelli");
        auto* livelli = dynamic_cast<FinestraLivelli*>(aperta);
        QStringList visto{QString::fromLatin1(aperta->metaObject()->className())};
        QSqlQuery q(Db());
        q.prepare(QStringLiteral("SELECT Livello1, Livello2, Qta FROM QuotixLivApp WHERE Anno = 2024 AND NumRif = 1 "
                                 "AND RigLiv = ? ORDER BY Livello1, Livello2"));
        q.addBindValue(livelli ? livelli->Membri().osRigLiv.toInt() : -1);
        EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        while (q.next())
            visto << QStringLiteral("%1/%2 %3")
                         .arg(q.value(0).toString(), q.value(1).toString())
                         .arg(q.value(2).toDouble());
        SalvaSchermata(*aperta, nome + QLatin1Char('_') + NomeMotore(GetParam()));
        if (auto* matrice = qobject_cast<levels::frmGestLivelli*>(aperta))
            visto << QStringLiteral("%1x%2").arg(matrice->Matrice().NumColonne()).arg(matrice->Matrice().NumRighe());
        Chiudi(*aperta, quantita);
        PilotaFinestra::Attendi();
        Scatta(righe);
        return visto.join(QLatin1Char(' '));
    }
    // The level window answered as the user does, nothing run after its closing: a quantity in the matrix's one
    // cell and "Salva ed Esci"; a list is closed.
    static void Chiudi(QWidget& aperta, const QString& quantita) {
        auto* matrice = qobject_cast<levels::frmGestLivelli*>(&aperta);
        if (!matrice) {
            aperta.close();
            return;
        }
        if (auto* cella = qobject_cast<QLineEdit*>(matrice->txtLiv(1))) {
            cella->setFocus();
            PilotaFinestra::Attendi();
            cella->selectAll();
            QTest::keyClicks(cella, quantita);
            QTest::keyClick(cella, Qt::Key_Tab);
            PilotaFinestra::Attendi();
        }
        if (auto* ok = matrice->findChild<QPushButton*>(QStringLiteral("comOk")))
            QTest::mouseClick(ok, Qt::LeftButton);
    }
    // Drops the working copy through "EsciNoSalva" (its question confirmed).
    void EsciSenzaSalvare() {
        // an untouched new row is dropped without a question: an answer left unused must not reach the exit's
        pilota->Dialoghi().Rispondi(Msg::Si);
        Comando("Annulla");
        pilota->Dialoghi().Azzera();
        pilota->Dialoghi().Rispondi(Msg::Ok);
        Comando("EsciNoSalva");
        PilotaFinestra::Attendi();
        pilota->Dialoghi().Azzera();
    }

    // The lines of `caso` typed, then read from a file, in one rows window of quote 1 (see its tests).
    void ConfrontaConLeDigitate(const LineeEDecimali& caso);

    QTemporaryDir cartella;
};

// The same four lines typed into the window and read from a file in each layout: the stored rows are equal,
// field by field, and carry the article's price, the customer's discount, both currencies, the RAEE companion
// row and the level row of the composite barcode.
TEST_P(LetturaRigheDaFile, OgniLayoutDaLeStesseRigheDellaDigitazione) {
    const QList<Linea> linee(std::begin(kLinee), std::end(kLinee));
    Prepara("S", linee);
    ASSERT_NE(Apri(1), nullptr);
    Digita(linee);
    const QStringList digitate = Aggiunte();
    // the screen priced by its decoding, the RAEE article's companion row after its row, the level row
    ASSERT_EQ(digitate.size(), 5) << digitate.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(digitate.at(0).startsWith(QStringLiteral("SCR-160|A|"))) << digitate.at(0).toStdString();
    EXPECT_TRUE(digitate.at(0).contains(QStringLiteral("|2.0000|289.0000|"))) << digitate.at(0).toStdString();
    EXPECT_TRUE(digitate.at(1).contains(QStringLiteral("|PROVA-ECO"))) << digitate.at(1).toStdString();
    EXPECT_TRUE(digitate.at(2).startsWith(QStringLiteral("PROVA-ECO|A|"))) << digitate.at(2).toStdString();
    EXPECT_TRUE(digitate.at(3).contains(QStringLiteral("liv[PROVA-M/PROVA-ROS 4 "))) << digitate.at(3).toStdString();
    EsciSenzaSalvare();

    for (const Layout& layout : kLayout) {
        SCOPED_TRACE(layout.nome);
        Prepara(layout.nome, linee);
        ASSERT_NE(Riapri(), nullptr);
        // a new row at the end, as for the typing, then the file
        Comando("Nuovo");
        Leggi();
        EXPECT_TRUE(pilota->Dialoghi().testi().isEmpty())
            << pilota->Dialoghi().testi().join(QLatin1Char('|')).toStdString();
        const QStringList lette = Aggiunte();
        ASSERT_EQ(lette.size(), digitate.size()) << lette.join(QLatin1Char('\n')).toStdString();
        for (qsizetype i = 0; i < lette.size(); ++i)
            EXPECT_EQ(lette.at(i), digitate.at(i));
        if (qstrcmp(layout.nome, "S") == 0) {
            SalvaSchermata(*righe, QStringLiteral("frmPrvDett_letturafile"));
            for (const QSize dimensione : {QSize(1600, 1000), QSize(1280, 800)}) {
                righe->resize(dimensione);
                PilotaFinestra::Attendi();
                SalvaSchermata(
                    *righe,
                    QStringLiteral("frmPrvDett_letturafile_%1x%2").arg(dimensione.width()).arg(dimensione.height()));
            }
        }
        EsciSenzaSalvare();
    }
}

// A level article read by its code alone gets no quantity: its level window opens on its row once the file is
// written, and the level rows it saves belong to that row.
TEST_P(LetturaRigheDaFile, UnArticoloALivelliApreLaSuaFinestraDeiLivelli) {
    Prepara("S", {{"PROVA-LIV", "4", "", ""}, {"SCR-160", "1", "", ""}});
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    Comando("Nuovo");
    Leggi();
    PilotaFinestra::Attendi();
    EXPECT_TRUE(pilota->Dialoghi().testi().isEmpty())
        << pilota->Dialoghi().testi().join(QLatin1Char('|')).toStdString();
    const QStringList lette = Aggiunte();
    ASSERT_EQ(lette.size(), 2) << lette.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lette.at(0).startsWith(QStringLiteral("PROVA-LIV|A|"))) << lette.at(0).toStdString();
    EXPECT_TRUE(lette.at(1).startsWith(QStringLiteral("SCR-160|A|"))) << lette.at(1).toStdString();
    ASSERT_NE(f->FinestraLivelliAperta(), nullptr);
    EXPECT_EQ(f->txt(Campo::Articolo)->text(), QStringLiteral("PROVA-LIV"));
    EXPECT_FALSE(f->isEnabled());
}

// ---- the level windows of the rows read, one after the other -------------------------------------------------

// Two level articles and a plain one between them, read by code in one go.
const QList<Linea> kDueALivelli = {{"PROVA-LIV", "4", "", ""}, {"SCR-160", "1", "", ""}, {"PROVA-LIV", "2", "", ""}};

// The level windows on screen (closed ones still waiting for their deletion are not counted).
int FinestreLivelliVisibili() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (dynamic_cast<FinestraLivelli*>(w) && w->isVisible())
            ++n;
    return n;
}

// RigLiv of the level-article rows the file added to quote 1, in row order.
QList<int> RigheALivelli(QSqlDatabase db) {
    QSqlQuery q(db);
    EXPECT_TRUE(
        q.exec(QStringLiteral("SELECT RigLiv FROM QuotixDettApp WHERE Anno = 2024 AND NumRif = 1 AND RigLiv > 3 "
                              "AND Articolo = 'PROVA-LIV' ORDER BY RigDet")));
    QList<int> righe;
    while (q.next())
        righe << q.value(0).toInt();
    return righe;
}

// Each level article's window opens on its own row, the second only once the first is closed and gone; the rows
// window waits disabled until the last one is answered, and each row gets the level rows of its own window.
TEST_P(LetturaRigheDaFile, DueRigheALivelliApronoLeLoroFinestreUnaDopoLAltra) {
    Prepara("S", kDueALivelli);
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    Comando("Nuovo");
    Leggi();
    EXPECT_TRUE(pilota->Dialoghi().testi().isEmpty())
        << pilota->Dialoghi().testi().join(QLatin1Char('|')).toStdString();
    const QList<int> conLivelli = RigheALivelli(Db());
    ASSERT_EQ(conLivelli.size(), 2);
    for (qsizetype i = 0; i < conLivelli.size(); ++i) {
        SCOPED_TRACE(i);
        PilotaFinestra::Attendi();
        QPointer<QWidget> aperta = f->FinestraLivelliAperta();
        ASSERT_NE(aperta, nullptr);
        EXPECT_EQ(dynamic_cast<FinestraLivelli&>(*aperta).Membri().osRigLiv.toInt(), conLivelli.at(i));
        EXPECT_EQ(FinestreLivelliVisibili(), 1);
        EXPECT_FALSE(f->isEnabled());
        EXPECT_FALSE(RispondiLivelli(QStringLiteral("3"), QStringLiteral("frmPrvDett_livelli_letti_%1").arg(i + 1))
                         .startsWith(QStringLiteral("nessuna")));
        EXPECT_TRUE(aperta.isNull()) << "the closed window is gone";
    }
    PilotaFinestra::Attendi();
    EXPECT_EQ(f->FinestraLivelliAperta(), nullptr);
    EXPECT_EQ(FinestreLivelliVisibili(), 0);
    EXPECT_TRUE(f->isEnabled());
    const QStringList lette = Aggiunte();
    ASSERT_EQ(lette.size(), 3) << lette.join(QLatin1Char('\n')).toStdString();
    for (const int i : {0, 2})
        EXPECT_TRUE(lette.at(i).contains(QStringLiteral("liv[PROVA-M/PROVA-ROS 3 "))) << lette.at(i).toStdString();
    EXPECT_FALSE(lette.at(1).contains(QStringLiteral("liv["))) << lette.at(1).toStdString();
}

// A level window just closed is still there until its deletion: the next one waits for it, and only one level
// window is ever on screen; the window that follows is the next row's.
TEST_P(LetturaRigheDaFile, LaFinestraSeguenteAspettaCheLaPrecedenteSiaAndata) {
    Prepara("S", kDueALivelli);
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    Comando("Nuovo");
    Leggi();
    PilotaFinestra::Attendi();
    const QList<int> conLivelli = RigheALivelli(Db());
    ASSERT_EQ(conLivelli.size(), 2);
    QPointer<QWidget> prima = f->FinestraLivelliAperta();
    ASSERT_NE(prima, nullptr);
    Chiudi(*prima, QStringLiteral("3"));
    ASSERT_FALSE(prima.isNull());
    EXPECT_EQ(f->FinestraLivelliAperta(), nullptr);
    EXPECT_EQ(FinestreLivelliVisibili(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(f->FinestraLivelliAperta(), nullptr) << "opened before the closed window was gone";
    PilotaFinestra::Attendi();
    EXPECT_TRUE(prima.isNull());
    QWidget* seconda = f->FinestraLivelliAperta();
    ASSERT_NE(seconda, nullptr);
    EXPECT_EQ(dynamic_cast<FinestraLivelli&>(*seconda).Membri().osRigLiv.toInt(), conLivelli.at(1));
    EXPECT_EQ(FinestreLivelliVisibili(), 1);
    EXPECT_FALSE(f->isEnabled());
}

// The rows window closed between two level windows: the level window still waiting never opens, and the rows read
// reach the quote.
TEST_P(LetturaRigheDaFile, LaFinestraRigheChiusaNonApreIlivelliInAttesa) {
    Prepara("S", kDueALivelli);
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    Comando("Nuovo");
    Leggi();
    PilotaFinestra::Attendi();
    QPointer<QWidget> prima = f->FinestraLivelliAperta();
    ASSERT_NE(prima, nullptr);
    Chiudi(*prima, QStringLiteral("3"));
    const QStringList lette = Aggiunte();
    ASSERT_EQ(lette.size(), 3);
    EXPECT_TRUE(f->isEnabled());
    // closed before the first level window is gone
    Comando("Chiudi");
    PilotaFinestra::Attendi();
    EXPECT_TRUE(prima.isNull());
    EXPECT_EQ(FinestreLivelliVisibili(), 0);
    EXPECT_TRUE(righe.isNull() || !righe->isVisible());
    EXPECT_EQ(Aggiunte(QStringLiteral("QuotixDett"), QStringLiteral("QuotixLiv")), lette);
}

// The right button on the toolbar's "LetturaDaFile" opens the chooser of parameter sets over the rows window, which
// waits disabled; the set chosen there is the one the next loading reads. Ctrl+Alt with the right button anywhere
// on the toolbar saves the window's size.
TEST_P(LetturaRigheDaFile, IlTastoDestroSullaBarraSceglieIParametriESalvaLeDimensioni) {
    Prepara("S", {{"SCR-160", "2", "", ""}});
    const QString altro = cartella.filePath(QStringLiteral("altro.txt"));
    QFile file(altro);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Testo("S", {{"SCR-160", "7", "", ""}}));
    file.close();
    QFile ini(shell::globali().gsIniTerminale);
    ASSERT_TRUE(ini.open(QIODevice::Append));
    ini.write((QStringLiteral("[LettArtDafileAltro]\nDescr=Lettore del magazzino\nFileOrigine=") + altro +
               QStringLiteral("\nCancFile=N\n") + QString::fromLatin1(kLayout[1].sezione))
                  .toUtf8());
    ini.close();
    ASSERT_NE(Apri(1), nullptr);
    QToolBar* barra = righe->findChild<QToolBar*>(QStringLiteral("tolCtrlRig"));
    ASSERT_TRUE(barra);
    QWidget* bottone = barra->widgetForAction(righe->Pulsante(QStringLiteral("LetturaDaFile")));
    ASSERT_TRUE(bottone && bottone->isVisible());

    QTest::mouseClick(bottone, Qt::RightButton, Qt::NoModifier, QPoint(4, 4));
    PilotaFinestra::Attendi();
    QPointer<quote_rows::frmSelIniCarFile> scelta;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<quote_rows::frmSelIniCarFile*>(w); s && s->isVisible())
            scelta = s;
    ASSERT_TRUE(scelta);
    EXPECT_FALSE(righe->isEnabled());
    const int voce = scelta->Sezioni().indexOf(QStringLiteral("LettArtDafileAltro"));
    ASSERT_GE(voce, 0) << scelta->Sezioni().join(QLatin1Char(',')).toStdString();
    scelta->LisParamIni->setCurrentRow(voce);
    QTest::mouseClick(scelta->comOk, Qt::LeftButton);
    PilotaFinestra::Attendi();
    EXPECT_TRUE(righe->isEnabled());
    Leggi();
    const QStringList lette = Aggiunte();
    ASSERT_EQ(lette.size(), 1);
    EXPECT_EQ(lette.first().split(QLatin1Char('|')).value(3).toDouble(), 7) << lette.first().toStdString();

    pilota->Dialoghi().Azzera();
    const QPoint vuoto(barra->width() - 3, barra->height() / 2);
    ASSERT_EQ(barra->childAt(vuoto), nullptr) << "a point of the bar with no button";
    QTest::mouseClick(barra, Qt::RightButton, Qt::ControlModifier | Qt::AltModifier, vuoto);
    PilotaFinestra::Attendi();
    EXPECT_EQ(pilota->Dialoghi().testi(), QStringList{QStringLiteral("Dimensioni maschera salvate")});
    EXPECT_TRUE(righe->isEnabled()) << "no chooser off the button";
    QString larghezza;
    shell::LeggiIni(QStringLiteral("Configurazioni"), QStringLiteral("PreDettLarg"), QString(), larghezza);
    EXPECT_FALSE(larghezza.isEmpty());
    EsciSenzaSalvare();
}

// One line without an article: nothing of the file is loaded, the file stays, and the window goes on as before.
TEST_P(LetturaRigheDaFile, UnaRigaErrataNonCaricaNulla) {
    const QString file =
        Prepara("S", {{"SCR-160", "2", "", ""}, {"PROVA-RAEE", "1", "", ""}, {"NONESISTE", "1", "", ""}}, "S");
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    Leggi();
    ASSERT_FALSE(pilota->Dialoghi().testi().isEmpty());
    EXPECT_TRUE(
        pilota->Dialoghi().testi().last().startsWith(QStringLiteral("Articolo (NONESISTE) non trovato alla riga 3")))
        << pilota->Dialoghi().testi().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(Aggiunte().isEmpty()) << Aggiunte().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_FALSE(f->mbLetturaFile());
    EXPECT_EQ(Righe(QStringLiteral("QuotixDettApp")).size(), 3);
    // The window is usable: the next reading of a mended file loads it.
    pilota->Dialoghi().Azzera();
    Prepara("S", {{"SCR-160", "2", "", ""}});
    Leggi();
    EXPECT_EQ(Aggiunte().size(), 1);
}

// Rows read from a file, then "Annulla" on the empty new row and "Chiudi": the rows reach the quote.
TEST_P(LetturaRigheDaFile, LeRigheLetteArrivanoAlPreventivoConChiudi) {
    Prepara("S", {{"SCR-160", "2", "", ""}, {"PROVA-RAEE", "1", "", ""}});
    ASSERT_NE(Apri(1), nullptr);
    Leggi();
    const QStringList lette = Aggiunte();
    ASSERT_EQ(lette.size(), 3);
    pilota->Dialoghi().Rispondi(Msg::Si);
    Comando("Annulla");
    Comando("Chiudi");
    PilotaFinestra::Attendi();
    EXPECT_TRUE(righe.isNull() || !righe->isVisible());
    EXPECT_EQ(Aggiunte(QStringLiteral("QuotixDett"), QStringLiteral("QuotixLiv")), lette);
}

// ---- a line of the file enters as the same values typed -----------------------------------------------------

// The table typed into quote 1 and then read from a file in the same window: the rows the file adds equal the typed
// ones column by column in the working rows, with their level rows, and again in the quote's rows after "Chiudi";
// the level window of the level article is the same, with the same rows; each typed row's total is its kept
// quantity times its net price.
void LetturaRigheDaFile::ConfrontaConLeDigitate(const LineeEDecimali& caso) {
    DecimaliQuantita(caso.decimaliQta);
    Prepara("A", caso.linee);
    ASSERT_NE(Apri(1), nullptr);
    Digita(caso.linee);
    const QString schermata = QStringLiteral("frmPrvDett_livelli_%1dec_").arg(caso.decimaliQta);
    const QString livelliDigitati = RispondiLivelli(QStringLiteral("3"), schermata + QStringLiteral("digitati"));
    const QStringList digitate = Aggiunte();
    // the RAEE article's companion row follows it
    ASSERT_EQ(digitate.size(), caso.linee.size() + 1) << digitate.join(QLatin1Char('\n')).toStdString();
    const UtilGenerali& u = ggUtil();
    for (const QString& riga : digitate) {
        const QStringList c = riga.split(QLatin1Char('|'));
        const double netto = c.at(kColUnitario).toDouble() * (100 - util::ScontoEquivalente(c.at(kColSconto))) / 100;
        EXPECT_DOUBLE_EQ(c.at(kColTotale).toDouble(),
                         u.Arrotonda(c.at(kColQta).toDouble() * netto, QStringLiteral("A"), 1, -2))
            << riga.toStdString();
    }

    pilota->Dialoghi().Azzera();
    Leggi();
    EXPECT_TRUE(pilota->Dialoghi().testi().isEmpty())
        << pilota->Dialoghi().testi().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(RispondiLivelli(QStringLiteral("3"), schermata + QStringLiteral("letti")), livelliDigitati);
    const QStringList tutte = Aggiunte();
    ASSERT_EQ(tutte.size(), 2 * digitate.size()) << tutte.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(tutte.mid(digitate.size()), digitate);

    pilota->Dialoghi().Rispondi(Msg::Si);
    Comando("Annulla");
    Comando("Chiudi");
    PilotaFinestra::Attendi();
    EXPECT_EQ(Aggiunte(QStringLiteral("QuotixDett"), QStringLiteral("QuotixLiv")), digitate + digitate);
}

TEST_P(LetturaRigheDaFile, SenzaDecimaliDiQuantitaOgniRigaLettaEntraComeDigitata) {
    ConfrontaConLeDigitate(kLineeComeDigitate[0]);
}

TEST_P(LetturaRigheDaFile, ConDueDecimaliDiQuantitaOgniRigaLettaEntraComeDigitata) {
    ConfrontaConLeDigitate(kLineeComeDigitate[1]);
}

// Lines that the rows' save refuses, typed and read from a file: the file loads nothing and says so once, naming
// its line and the reason the typed row is refused for (a field by the caption of its box).
TEST_P(LetturaRigheDaFile, UnaRigaRifiutataLoDiceUnaVoltaConIlSuoMotivo) {
    struct Rifiuto {
        QList<Linea> linee; // the refused one last
        const char* motivo;
        const char* dati = nullptr; // the company's data, changed before the window opens
    };
    const Rifiuto casi[] = {
        // a composite barcode names both levels, which want a quantity
        {{{"70012340205", "0", "", ""}}, "Quantità obbligatoria se convilati i livelli"},
        {{{"SCR-160", "1", "", ""}, {"70012340205", "0", "", ""}}, "Quantità obbligatoria se convilati i livelli"},
        // every revenue account wants a cost centre, and none is proposed
        {{{"SCR-160", "1", "", ""}},
         "Il campo Centro di Costo è obbligatorio",
         "UPDATE PianoConti SET CdcObblig = 'S', CDC = NULL"},
    };
    for (const Rifiuto& caso : casi) {
        SCOPED_TRACE(caso.motivo);
        if (caso.dati)
            Esegui(caso.dati);
        Prepara("S", caso.linee);
        ASSERT_NE(&caso == casi ? Apri(1) : Riapri(), nullptr);
        // typed: the save refuses the row with its reason
        Comando("Nuovo");
        const Linea& rifiutata = caso.linee.last();
        Batti(Campo::Articolo, QString::fromLatin1(rifiutata.codice));
        Batti(Campo::Quantita, QString::fromLatin1(rifiutata.qta));
        pilota->Dialoghi().Azzera();
        EXPECT_NE(Comando("Salva").toString(), QString());
        EXPECT_EQ(pilota->Dialoghi().testi(), QStringList{QString::fromUtf8(caso.motivo)});
        pilota->Dialoghi().Rispondi(Msg::Si);
        Comando("Annulla");
        EXPECT_TRUE(Aggiunte().isEmpty()) << Aggiunte().join(QLatin1Char('\n')).toStdString();

        // read: one message, with the file's line and that reason; nothing loaded
        pilota->Dialoghi().Azzera();
        Leggi();
        const QStringList testi = pilota->Dialoghi().testi();
        ASSERT_EQ(testi.size(), 1) << testi.join(QLatin1Char('|')).toStdString();
        const QString testo = testi.first();
        EXPECT_TRUE(testo.contains(QStringLiteral("riga %1 del file").arg(caso.linee.size()))) << testo.toStdString();
        EXPECT_TRUE(testo.contains(QString::fromUtf8(caso.motivo))) << testo.toStdString();
        EXPECT_FALSE(testo.contains(QStringLiteral("Errore"))) << testo.toStdString();
        EXPECT_FALSE(testo.contains(QStringLiteral("CompletaRiga"))) << testo.toStdString();
        EXPECT_FALSE(testo.contains(QStringLiteral("CentroDiCosto"))) << testo.toStdString();
        EXPECT_TRUE(Aggiunte().isEmpty()) << Aggiunte().join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(righe->mbLetturaFile());
        Scatta(righe);
        EsciSenzaSalvare();
    }
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(LetturaRigheDaFile);

} // namespace
