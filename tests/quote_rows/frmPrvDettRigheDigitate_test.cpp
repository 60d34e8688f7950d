// Header changes reach the rows the user typed in the rows window, as they reach the stored ones: a row is typed
// on quote 6 (customer discount, payment discount, commissions, VAT and exchange rate as the case needs), the
// window closed, the header changed and saved with its rows updated; the typed row is re-priced and the stored
// footer is the sum of the stored rows.
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <cmath>

#include "CodiciTasti.h"
#include "Dialoghi.h"
#include "ModelloRighe.h"
#include "Schermate.h"
#include "ValiditaCampi.h"
#include "FinestraRigheDiProva.h"
#include "frmGestLivelli.h"
#include "frmPrvDeLiv.h"
#include "frmPrvDett.h"
#include "frmPrvTest.h"

using quote_rows::frmPrvDett;

namespace {

// What the typed row holds after the header's save (a column, its value as text or "<null>").
struct Colonna {
    const char* nome;
    const char* valore;
};

// One header change: the stored header before the rows are typed, the header box typed afterwards (none: the
// check box of the payment discount on the rows is ticked too) and the answer to the question it asks.
struct Cambio {
    const char* nome;
    const char* testataPrima; // SQL assignments of the stored quote 6 before it is shown
    int casella;              // header box typed after the rows window has closed
    const char* testo;        // what is typed into it
    bool spuntaPagamento;     // "Sconto pag. su dett." ticked with it
    int risposta;             // the button that answers the header's question (0: none is asked)
    std::vector<Colonna> attese;
};

class CambiTestataSulleRigheDigitate : public ProvaFinestraRighe {
protected:
    QVariant Valore(const QString& sql) {
        QSqlQuery q(Db());
        if (!q.exec(sql) || !q.next()) {
            ADD_FAILURE() << sql.toStdString() << " " << q.lastError().text().toStdString();
            return QVariant();
        }
        return q.value(0);
    }
    static QString Testo(const QVariant& v) {
        if (v.isNull())
            return QStringLiteral("<null>");
        if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
            return QString::number(v.toDouble(), 'f', 2);
        return v.toString();
    }
    // The rows window of the quote shown on the header (quote 6 of 2024 unless told), opened with "Dettaglio"
    // from a header that shows it as stored now.
    frmPrvDett* ApriRighe(int numero = 6) {
        if (!testata)
            return Apri(numero);
        testata->txt(CampoTestata::Anno)->setText(QStringLiteral("2024"));
        testata->txt(CampoTestata::NumRif)->setText(QString::number(numero));
        pilota->Premi(QStringLiteral("Ricerca"));
        PilotaFinestra::Attendi();
        return Dettaglio();
    }
    // A new row typed with its article and quantity and saved: its RigDet in the working copy.
    int DigitaRiga(const char* articolo, const char* qta, int numero = 6) {
        Comando("Nuovo");
        Batti(Campo::Articolo, QString::fromLatin1(articolo));
        Batti(Campo::Quantita, QString::fromLatin1(qta));
        EXPECT_EQ(Comando("Salva").toString(), QString());
        Scatta(righe);
        return Valore(QStringLiteral("SELECT MAX(RigDet) FROM QuotixDettApp WHERE Anno = 2024 AND NumRif = %1")
                          .arg(numero))
            .toInt();
    }
    // The new row the last save left ready goes without a question, then "Chiudi" takes the rows back.
    void ChiudiRighe() {
        pilota->Dialoghi().Rispondi(Msg::No);
        Comando("Annulla");
        pilota->Dialoghi().Azzera();
        Comando("Chiudi");
        PilotaFinestra::Attendi();
        EXPECT_TRUE(righe.isNull() || !righe->isVisible());
        EXPECT_TRUE(pilota->Dialoghi().testi().isEmpty()) << pilota->Dialoghi().testi().join('|').toStdString();
    }
    // Quote 6 shown, F10, the article typed with its quantity and saved, the window closed: the row's RigDet.
    int DigitaEChiudi(const char* articolo, const char* qta) {
        if (!ApriRighe())
            return -1;
        const int rigDet = DigitaRiga(articolo, qta);
        ChiudiRighe();
        return rigDet;
    }
    // The header's page that holds the box, chosen on its tab as the user does.
    void MostraPaginaDi(const QWidget* box) {
        QTabBar* schede = testata->TasPagine();
        for (int i = 0; i < schede->count() && !box->isVisible(); ++i) {
            schede->setCurrentIndex(i);
            PilotaFinestra::Attendi();
        }
        EXPECT_TRUE(box->isVisible());
    }
    // The header's customer discount typed, and saved with "Sì" to the rows' update.
    void ScontoClienteConRighe(const QString& sconto) {
        MostraPaginaDi(testata->txt(quote_header::CampoTestata::ScontoCli));
        pilota->Scrivi(QStringLiteral("txt_240"), sconto);
        pilota->Dialoghi().Azzera();
        pilota->Dialoghi().Rispondi(1);
        pilota->Premi(QStringLiteral("Salva"));
        PilotaFinestra::Attendi();
    }
    QString Colonna(const char* nome, int rigDet) {
        return Testo(Valore(QStringLiteral("SELECT %1 FROM QuotixDett WHERE Anno = 2024 AND NumRif = 6 AND RigDet = %2")
                                .arg(QString::fromLatin1(nome))
                                .arg(rigDet)));
    }
    // Price list 03, in dollars: the demo screen SCR-160 at 90,00.
    void ListinoInDollari() {
        Esegui("INSERT INTO Listini (Listino, Descrizione, Moneta, Ivato, ScoSomSost, Sconto) VALUES ('03', "
               "'Listino in dollari', 'USD', 'N', 'S', '')");
        Esegui("INSERT INTO ArtListini (Articolo, Listino, Livello1, Livello2, DataInizio, Prezzo, PrezzoLire, "
               "ScoSomSost, Sconto) SELECT Articolo, '03', Livello1, Livello2, DataInizio, 90, 0, ScoSomSost, Sconto "
               "FROM ArtListini WHERE Listino = '01' AND Articolo = 'SCR-160'");
    }
    // The stored footer against the stored rows: the goods are the rows' totals.
    void PiedeUgualeAlleRighe() {
        EXPECT_NEAR(Valore("SELECT TotMerce FROM QuotixTest WHERE Anno = 2024 AND NumRif = 6").toDouble(),
                    Valore("SELECT SUM(ValTotale) FROM QuotixDett WHERE Anno = 2024 AND NumRif = 6 AND "
                           "(TipoRiga = 'A' OR TipoRiga = 'M')")
                        .toDouble(),
                    0.005);
    }
};

TEST_P(CambiTestataSulleRigheDigitate, OgniCambioDellaTestataRaggiungeLaRigaDigitata) {
    // The demo screen costs 289,00 in list 01: two of them are 578,00 gross.
    const std::vector<Cambio> casi = {
        {"sconto cliente da 5 a 10",
         "ScontoCli = '5'",
         CampoTestata::ScontoCli,
         "10",
         false,
         1, // "&Si"
         {{"ScontoCli", "10"}, {"ScontoTot", "10"}, {"ValTotale", "520.20"}, {"ValEuro", "520.20"}}},
        {"sconto cliente da vuoto a 10",
         "ScontoCli = NULL",
         CampoTestata::ScontoCli,
         "10",
         false,
         1, // "&Si"
         {{"ScontoCli", "10"}, {"ScontoTot", "10"}, {"ValTotale", "520.20"}}},
        {"sconto pagamento sulle righe",
         "ScontoCli = '5'",
         CampoTestata::ScontoPag,
         "2",
         true,
         1, // "&Si"
         {{"ScontoCli", "5"}, {"ScontoTot", "5+2"}, {"ValTotale", "538.12"}}},
        {"provvigione da vuota a 6, uguali",
         "TipoProvv = 'C', Agente1 = 'A01', PercProvv1 = NULL",
         CampoTestata::PercProvv1,
         "6",
         false,
         2, // "&Uguali"
         {{"PercProvv1", "6.00"}}},
        {"provvigione da vuota a 6, tutte",
         "TipoProvv = 'C', Agente1 = 'A01', PercProvv1 = NULL",
         CampoTestata::PercProvv1,
         "6",
         false,
         1, // "&Tutte"
         {{"PercProvv1", "6.00"}}},
        {"codice iva da 22 a 10",
         "Iva = '22'",
         CampoTestata::Iva,
         "10",
         false,
         1, // "&Si"
         {{"Iva", "10"}}},
        // list 03 prices the screen at 90,00 dollars: 180,00 are 195,30 Euro at 1,085 and 216,00 at 1,2
        {"cambio del dollaro da 1,085 a 1,2",
         "Listino = '03', Moneta = 'USD', Cambio = 1.085",
         CampoTestata::Cambio,
         "1,2",
         false,
         0, // no question: every row follows the rate
         {{"ValTotale", "180.00"}, {"ValEuro", "216.00"}}},
    };
    ListinoInDollari();
    for (const Cambio& c : casi) {
        SCOPED_TRACE(c.nome);
        Esegui("UPDATE QuotixTest SET Listino = '01', ScontoCli = NULL, ScontoPag = NULL, ScoPagSuDett = NULL, "
               "TipoProvv = NULL, PercProvv1 = NULL, Moneta = 'Euro', Cambio = NULL WHERE Anno = 2024 AND NumRif = 6");
        Esegui(QStringLiteral("UPDATE QuotixTest SET %1 WHERE Anno = 2024 AND NumRif = 6")
                   .arg(QString::fromLatin1(c.testataPrima))
                   .toUtf8()
                   .constData());
        const int rigDet = DigitaEChiudi("SCR-160", "2");
        ASSERT_GT(rigDet, 0);
        if (c.spuntaPagamento)
            pilota->Clicca(QStringLiteral("che_235"));
        MostraPaginaDi(testata->txt(c.casella));
        pilota->Scrivi(QStringLiteral("txt_%1").arg(c.casella), QString::fromLatin1(c.testo));
        pilota->Dialoghi().Azzera();
        if (c.risposta)
            pilota->Dialoghi().Rispondi(c.risposta);
        pilota->Premi(QStringLiteral("Salva"));
        PilotaFinestra::Attendi();
        EXPECT_EQ(pilota->Dialoghi().testi().size(), c.risposta ? 1 : 0)
            << pilota->Dialoghi().testi().join('|').toStdString();
        for (const auto& [nome, valore] : c.attese)
            EXPECT_EQ(Colonna(nome, rigDet), QString::fromLatin1(valore)) << nome;
        PiedeUgualeAlleRighe();
    }
}

// A price list in another currency than the quote's only turns the currency box red: the user saves such a header,
// and its rows window, opened on it after a quote in Euro, still works in the quote's currency, with its decimals
// and its exchange operator (a dollar is worth the rate in Euro).
TEST_P(CambiTestataSulleRigheDigitate, UnListinoInAltraMonetaLasciaLeRigheNellaMonetaDelPreventivo) {
    ListinoInDollari();
    Esegui("UPDATE QuotixTest SET Listino = '03', PrezziIvati = 'N', Moneta = 'USD', Cambio = 1.085 WHERE Anno = 2024 "
           "AND NumRif = 6");
    ASSERT_NE(Testata(6), nullptr);
    MostraPaginaDi(testata->txt(CampoTestata::Listino));
    pilota->Scrivi(QStringLiteral("txt_200"), QStringLiteral("01"));
    EXPECT_TRUE(ValiditaCampi::InErrore(testata->txt(CampoTestata::Moneta)));
    pilota->Dialoghi().Azzera();
    pilota->Premi(QStringLiteral("Salva"));
    PilotaFinestra::Attendi();
    ASSERT_EQ(Valore("SELECT Listino || ' ' || Moneta FROM QuotixTest WHERE Anno = 2024 AND NumRif = 6").toString(),
              "01 USD")
        << pilota->Dialoghi().testi().join('|').toStdString();

    Cerca(1); // a quote in Euro shown in between
    Cerca(6);
    ASSERT_NE(Dettaglio(), nullptr);
    const int rigDet = DigitaRiga("SCR-160", "2");
    QSqlQuery q(Db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT ValTotale, ValEuro FROM QuotixDettApp WHERE Anno = 2024 AND NumRif = 6 "
                                      "AND RigDet = %1")
                           .arg(rigDet)) &&
                q.next());
    const double totale = q.value(0).toDouble(), euro = q.value(1).toDouble();
    EXPECT_GT(totale, 0);
    EXPECT_NEAR(totale * 100, std::round(totale * 100), 1e-6) << totale; // cents, the dollar's decimals
    EXPECT_NEAR(euro, std::round(totale * 1.085 * 100) / 100, 0.001) << totale << " " << euro;
    const QString motore = NomeMotore(GetParam());
    EXPECT_TRUE(SalvaSchermata(*righe, QStringLiteral("frmPrvDett_dollari_listino_euro_") + motore));
    for (const QSize dimensione : {QSize(1600, 1000), QSize(1280, 800)}) {
        righe->resize(dimensione);
        PilotaFinestra::Attendi();
        EXPECT_TRUE(SalvaSchermata(*righe, QStringLiteral("frmPrvDett_dollari_listino_euro_%1x%2_%3")
                                               .arg(dimensione.width())
                                               .arg(dimensione.height())
                                               .arg(motore)));
    }
    ChiudiRighe();
}

// The zone discount of the quote's customer comes off a typed row's unit price in the quote's currency: the Euro
// amount for a quote in Euro, the Lire amount for one in Lire.
TEST_P(CambiTestataSulleRigheDigitate, LoScontoDellaZonaNellaMonetaDelPreventivo) {
    Esegui("UPDATE Zona SET Sconto = 10, ScontoLire = 20000 WHERE Zona = 'NE'");
    shell::globali().gsScoZona = QStringLiteral("S");
    struct Caso {
        const char* moneta;
        const char* cambio;
        double unitario;
    };
    // the screen's list price, 289,00 Euro, is 559.582,03 Lire at the fixed rate
    const Caso casi[] = {{"L.", "1936.27", 539582.0}, {"Euro", "1", 279.0}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.moneta);
        Esegui(QStringLiteral("UPDATE QuotixTest SET Listino = '01', DescPers1 = 'NE', Moneta = '%1', Cambio = %2 "
                              "WHERE Anno = 2024 AND NumRif = 6")
                   .arg(QString::fromLatin1(c.moneta), QString::fromLatin1(c.cambio))
                   .toUtf8()
                   .constData());
        ASSERT_NE(ApriRighe(), nullptr);
        const int rigDet = DigitaRiga("SCR-160", "1");
        EXPECT_NEAR(Valore(QStringLiteral("SELECT ValUnitario FROM QuotixDettApp WHERE Anno = 2024 AND NumRif = 6 "
                                          "AND RigDet = %1")
                               .arg(rigDet))
                        .toDouble(),
                    c.unitario, 0.5);
        ChiudiRighe();
    }
}

// Blank boxes are stored as Null whatever the column: a description row has no quantity, price, total, state
// or origin, and the grid shows them blank; a typed article row leaves its unused columns Null too.
TEST_P(CambiTestataSulleRigheDigitate, UnaCasellaVuotaSiMemorizzaNull) {
    ASSERT_NE(ApriRighe(), nullptr);
    const int articolo = DigitaRiga("SCR-160", "2");
    Comando("Nuovo");
    Tasto(CodiciTasti::F8);
    auto* testo = qobject_cast<QPlainTextEdit*>(righe->CampoTxt(Campo::DescrizioneRigaDes));
    ASSERT_NE(testo, nullptr);
    testo->setFocus();
    PilotaFinestra::Attendi();
    QTest::keyClicks(testo, QStringLiteral("Consegna entro fine mese"));
    righe->dbgRiga()->setFocus();
    PilotaFinestra::Attendi();
    EXPECT_EQ(Comando("Salva").toString(), QString());
    Scatta(righe);
    const int descrizione = Valore("SELECT MAX(RigDet) FROM QuotixDettApp WHERE Anno = 2024 AND NumRif = 6").toInt();
    ASSERT_GT(descrizione, articolo);
    auto colonna = [this](const char* nome, int rigDet) {
        return Testo(Valore(QStringLiteral("SELECT %1 FROM QuotixDettApp WHERE Anno = 2024 AND NumRif = 6 AND "
                                           "RigDet = %2")
                                .arg(QString::fromLatin1(nome))
                                .arg(rigDet)));
    };
    EXPECT_EQ(colonna("TipoRiga", descrizione), QStringLiteral("D"));
    EXPECT_EQ(colonna("NotaSopra", descrizione), QStringLiteral("Consegna entro fine mese"));
    for (const char* nome : {"Qta", "QtaEvasa", "ValUnitario", "ValTotale", "ScontoCli", "StatoRiga", "AnnoRifProv",
                             "NumRifProv", "GruppoVen", "Articolo"})
        EXPECT_EQ(colonna(nome, descrizione), QStringLiteral("<null>")) << nome;
    for (const char* nome : {"StatoRiga", "AnnoRifProv", "NumRifProv", "QtaEvasa", "FattDocumentoProv"})
        EXPECT_EQ(colonna(nome, articolo), QStringLiteral("<null>")) << nome;
    // the grid's row of the description: its figures blank, not 0
    const ModelloRighe* modello = Ctrl().Modello();
    int riga = -1;
    for (int r = 0; r < modello->rowCount() && riga < 0; ++r)
        for (int k = 0; k < modello->columnCount(); ++k)
            if (modello->index(r, k).data().toString() == QStringLiteral("Consegna entro fine mese"))
                riga = r;
    ASSERT_GE(riga, 0);
    QStringList cifre;
    for (int k = 0; k < modello->columnCount(); ++k) {
        const QString nome = modello->NomeColonna(k);
        if (QStringList{"Qta", "QtaEvasa", "ValUnitario", "ValTotale"}.contains(nome, Qt::CaseInsensitive)) {
            cifre << nome;
            EXPECT_TRUE(modello->index(riga, k).data().toString().isEmpty()) << nome.toStdString();
        }
    }
    EXPECT_EQ(cifre.size(), 4) << cifre.join(',').toStdString();
    ChiudiRighe();
}

// "Duplica" copies the typed rows as they are stored, and the copy's rows follow its own header's changes.
TEST_P(CambiTestataSulleRigheDigitate, LaCopiaDiUnaRigaDigitataSegueLaSuaTestata) {
    Esegui("UPDATE QuotixTest SET Listino = '01', ScontoCli = '5' WHERE Anno = 2024 AND NumRif = 6");
    const int rigDet = DigitaEChiudi("SCR-160", "2");
    ASSERT_GT(rigDet, 0);
    const int numero = Valore("SELECT MAX(NumRif) FROM QuotixTest WHERE Anno = 2024").toInt() + 1;
    pilota->Dialoghi().Rispondi(1);
    pilota->Premi(QStringLiteral("Duplica"));
    PilotaFinestra::AttendiTimer(testata);
    ASSERT_EQ(testata->txt(CampoTestata::NumRif)->text(), QString::number(numero));
    righe = qobject_cast<frmPrvDett*>(testata->FinestraDettaglio());
    ASSERT_NE(righe, nullptr);
    Scatta(righe);
    pilota->Dialoghi().Azzera();
    ChiudiRighe();
    const QString colonne = QStringLiteral("TipoRiga, Articolo, Qta, ValUnitario, ValTotale, ValEuro, ScontoCli, "
                                           "ScontoTot, Iva, UM, GruppoVen, MastroVen, ContoVen, StatoRiga, "
                                           "PercProvv1, QtaEvasa");
    auto riga = [&](int numeroRif) {
        QSqlQuery q(Db());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT %1 FROM QuotixDett WHERE Anno = 2024 AND NumRif = %2 AND "
                                          "RigDet = %3")
                               .arg(colonne)
                               .arg(numeroRif)
                               .arg(rigDet)));
        QStringList valori;
        if (q.next())
            for (int i = 0; i < q.record().count(); ++i)
                valori << Testo(q.value(i)).trimmed();
        return valori;
    };
    QStringList originale = riga(6);
    ASSERT_FALSE(originale.isEmpty());
    originale.last() = QStringLiteral("0.00"); // a copy starts with nothing processed
    EXPECT_EQ(riga(numero), originale);

    ScontoClienteConRighe(QStringLiteral("10"));
    EXPECT_NEAR(Valore(QStringLiteral("SELECT ValTotale FROM QuotixDett WHERE Anno = 2024 AND NumRif = %1 AND "
                                      "RigDet = %2")
                           .arg(numero)
                           .arg(rigDet))
                    .toDouble(),
                520.20, 0.005);
}

// A size/colour article typed in the rows window gets its level rows in the level matrix; a header discount change
// re-prices those level rows too, and the row's total is theirs.
TEST_P(CambiTestataSulleRigheDigitate, LeRigheDiLivelloDigitateSeguonoLoScontoDellaTestata) {
    shell::finestre().ImpostaFabbrica(QStringLiteral("frmPrvDeLiv"), [] { return new levels::frmPrvDeLiv; });
    shell::finestre().ImpostaFabbrica(QStringLiteral("frmGestLivelli"), [] { return new levels::frmGestLivelli; });
    shell::globali().gsGesTaglie = QStringLiteral("S");
    primo.menu.ImpostaParametro(QStringLiteral("Mag.GesTaglie"), QStringLiteral("S"));
    Esegui("UPDATE QuotixTest SET Listino = '01', ScontoCli = '5' WHERE Anno = 2024 AND NumRif = 6");
    ASSERT_NE(ApriRighe(), nullptr);
    Comando("Nuovo");
    Batti(Campo::Articolo, QStringLiteral("MAG-POLO"));
    EXPECT_EQ(Comando("Salva").toString(), QString());
    Scatta(righe);
    const int rigDet = Valore("SELECT MAX(RigDet) FROM QuotixDettApp WHERE Anno = 2024 AND NumRif = 6").toInt();
    const int rigLiv =
        Valore(QStringLiteral("SELECT RigLiv FROM QuotixDettApp WHERE Anno = 2024 AND NumRif = 6 AND RigDet = %1")
                   .arg(rigDet))
            .toInt();
    auto* matrice = qobject_cast<levels::frmGestLivelli*>(righe->FinestraLivelliAperta());
    ASSERT_NE(matrice, nullptr);
    for (int cella : {1, 2}) {
        auto* box = qobject_cast<QLineEdit*>(matrice->txtLiv(cella));
        ASSERT_NE(box, nullptr);
        box->setFocus();
        PilotaFinestra::Attendi();
        box->selectAll();
        QTest::keyClicks(box, QString::number(cella * 2));
        QTest::keyClick(box, Qt::Key_Tab);
        PilotaFinestra::Attendi();
    }
    auto* ok = matrice->findChild<QPushButton*>(QStringLiteral("comOk"));
    ASSERT_NE(ok, nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);
    PilotaFinestra::Attendi();
    Scatta(righe);
    ASSERT_EQ(Valore(QStringLiteral("SELECT COUNT(*) FROM QuotixLivApp WHERE Anno = 2024 AND NumRif = 6 AND "
                                    "RigLiv = %1 AND Qta > 0")
                         .arg(rigLiv))
                  .toInt(),
              2);
    ChiudiRighe();

    ScontoClienteConRighe(QStringLiteral("10"));
    QSqlQuery q(Db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT Qta, ValUnitario, ValTotale, ScontoTot FROM QuotixLiv WHERE Anno = 2024 "
                                      "AND NumRif = 6 AND RigLiv = %1 AND Qta > 0")
                           .arg(rigLiv)));
    double somma = 0;
    int livelli = 0;
    while (q.next()) {
        ++livelli;
        EXPECT_EQ(q.value(3).toString(), QStringLiteral("10"));
        EXPECT_NEAR(q.value(2).toDouble(), q.value(0).toDouble() * q.value(1).toDouble() * 0.9, 0.005);
        somma += q.value(2).toDouble();
    }
    EXPECT_EQ(livelli, 2);
    EXPECT_NEAR(Colonna("ValTotale", rigDet).toDouble(), somma, 0.005);
    PiedeUgualeAlleRighe();
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(CambiTestataSulleRigheDigitate);

} // namespace
