#include <QAbstractItemModel>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>

#include "Globali.h"
#include "TestataDiProva.h"
#include "Twips.h"
#include "UtilGenerali.h"
#include "ValoriTestata.h"
#include "Varianti.h"

using quote_header::frmPrvTest;

namespace {

// Quote 2024/4 (no rows in the demo) gets one row of each kind: an article row with one level row and no
// description of its own, a description row, a print-command row, a manual row whose article is not in the
// master with two level rows, and an article row whose own description is empty but not null.
class GrigliaRighe : public TestataDiProva {
protected:
    void SetUp() override {
        TestataDiProva::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        auto riga = [this](int rigDet, int rigLiv, const QVariant& articolo, const char* tipo,
                           const QVariant& descrizione, double qta, double unitario) {
            Inserisci(QStringLiteral("QuotixDett"), {{"Anno", 2024},
                                                     {"NumRif", 4},
                                                     {"RigDet", rigDet},
                                                     {"RigLiv", rigLiv},
                                                     {"Articolo", articolo},
                                                     {"TipoRiga", tipo},
                                                     {"Descrizione", descrizione},
                                                     {"Comando", rigDet == 3 ? QVariant("SALTO") : QVariant()},
                                                     {"NotaSopra", rigDet == 2   ? QVariant("Consegna entro marzo")
                                                                   : rigDet == 3 ? QVariant("pagina")
                                                                                 : QVariant()},
                                                     {"Qta", qta},
                                                     {"QtaEvasa", 0.0},
                                                     {"ValUnitario", unitario},
                                                     {"ValTotale", qta * unitario},
                                                     {"ValLire", qta * unitario * 1936.27},
                                                     {"ValEuro", qta * unitario},
                                                     {"Iva", "22"},
                                                     {"ScontoTot", "10"},
                                                     {"UM", "PZ"},
                                                     {"GruppoVen", "40"},
                                                     {"MastroVen", "01"},
                                                     {"ContoVen", "0001"},
                                                     {"Omaggio", "N"}});
        };
        riga(1, 1, "SCR-160", "A", ValoreNull(), 1234.5, 250.5);
        riga(2, 0, ValoreNull(), "D", ValoreNull(), 0, 0);
        riga(3, 0, ValoreNull(), "C", ValoreNull(), 0, 0);
        riga(4, 2, "XYZ-99", "M", "Montaggio speciale", 1, 80);
        riga(5, 0, "SED-ERG", "A", "", 2, 199.9);
        auto livello = [this](int rigLiv, const char* l1, const char* l2) {
            Inserisci(QStringLiteral("QuotixLiv"),
                      {{"Anno", 2024}, {"NumRif", 4}, {"RigLiv", rigLiv}, {"Livello1", l1}, {"Livello2", l2}});
        };
        livello(1, "M", "ROSSO");
        livello(2, "S", "BLU");
        livello(2, "L", "BLU");
    }

    // The window opened with a personal column list, showing quote 2024/4 in its grid.
    frmPrvTest* ApriSuQuattro(const QString& dettOrdColTest = QString(), const QString& dettOrdCol = QString()) {
        primo.menu.ImpostaParPersonale("Preventivi", "DettOrdColTest", dettOrdColTest);
        primo.menu.ImpostaParPersonale("Preventivi", "DettOrdCol", dettOrdCol);
        frmPrvTest* f = Apri();
        if (!f)
            return nullptr;
        Mostra(*f, 4);
        f->MostraDett();
        return f;
    }
    static QStringList Intestazioni(const frmPrvTest& f) {
        QStringList nomi;
        const QAbstractItemModel* m = f.dbgDett()->model();
        for (int c = 0; m && c < m->columnCount(); ++c)
            nomi << m->headerData(c, Qt::Horizontal).toString();
        return nomi;
    }
    static int Colonna(const frmPrvTest& f, const QString& nome) { return Intestazioni(f).indexOf(nome); }
    static QVariant Cella(const frmPrvTest& f, int riga, const QString& colonna) {
        const QAbstractItemModel* m = f.dbgDett()->model();
        return m->data(m->index(riga, Colonna(f, colonna)));
    }
    static int Larghezza(const frmPrvTest& f, const QString& colonna) {
        return f.dbgDett()->columnWidth(Colonna(f, colonna));
    }
    // The width a column is given, widened to its heading when that is wider.
    static int Attesa(const frmPrvTest& f, const QString& colonna, double twips) {
        return qMax(Twips::InPixel(twips), f.dbgDett()->horizontalHeader()->sectionSizeHint(Colonna(f, colonna)));
    }
    static QString Mostrato(const frmPrvTest& f, int riga, const QString& colonna) {
        const int c = Colonna(f, colonna);
        QAbstractItemDelegate* d = f.dbgDett()->itemDelegateForIndex(f.dbgDett()->model()->index(riga, c));
        auto* s = qobject_cast<QStyledItemDelegate*>(d);
        return s ? s->displayText(Cella(f, riga, colonna), QLocale()) : QString();
    }
};

const QStringList kStandard = {"Articolo",     "_Descrizione", "UM",      "Quantità",  "QtaEvasa",
                               "Prz_Unitario", "Prz_Totale",   "Iva",     "Sconto",    "ContoRicavo",
                               "Liv1",         "Liv2",         "Omaggio", "NotaSopra", "NotaSotto"};

TEST_P(GrigliaRighe, IlTracciatoStandardMostraOgniTipoDiRiga) {
    shell::globali().gsGesTaglie = QStringLiteral("S");
    frmPrvTest* f = ApriSuQuattro();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->OrdineColonnePersonale());
    EXPECT_EQ(Intestazioni(*f), kStandard);
    ASSERT_EQ(f->dbgDett()->model()->rowCount(), 5);
    struct Caso {
        int riga;
        const char* descrizione;
        const char* liv1;
        const char* liv2;
    };
    const Caso casi[] = {
        {0, "Scrivania operativa 160x80 rovere", "M", "ROSSO"}, // the master's description; one level row
        {1, "Consegna entro marzo", "", ""},                    // description row: its note
        {2, "SALTO pagina", "", ""},                            // command row: command, blank, note
        {3, "Montaggio speciale", "", ""},                      // article not in the master; two level rows
        {4, "Sedia ergonomica con braccioli", "", ""},          // an empty own description: the master's
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(Cella(*f, c.riga, "_Descrizione").toString(), QString::fromUtf8(c.descrizione)) << c.riga;
        EXPECT_EQ(Cella(*f, c.riga, "Liv1").toString(), QString::fromUtf8(c.liv1)) << c.riga;
        EXPECT_EQ(Cella(*f, c.riga, "Liv2").toString(), QString::fromUtf8(c.liv2)) << c.riga;
    }
    EXPECT_EQ(Cella(*f, 3, "Articolo").toString(), QStringLiteral("XYZ-99"));
    EXPECT_EQ(Cella(*f, 0, "ContoRicavo").toString(), QStringLiteral("40-01-0001"));
    EXPECT_DOUBLE_EQ(Cella(*f, 0, "Prz_Unitario").toDouble(), 250.5);
    EXPECT_EQ(Cella(*f, 0, "Sconto").toString(), QStringLiteral("10"));
    // standard widths at zoom 1 and the number formats
    EXPECT_EQ(Larghezza(*f, "Articolo"), Attesa(*f, "Articolo", 1300));
    EXPECT_EQ(Larghezza(*f, "_Descrizione"), Attesa(*f, "_Descrizione", 3200));
    EXPECT_EQ(Larghezza(*f, "Iva"), Attesa(*f, "Iva", 350));
    EXPECT_EQ(Larghezza(*f, "Liv1"), Attesa(*f, "Liv1", 1000));
    EXPECT_EQ(Mostrato(*f, 0, "Quantità"), ggUtil().FormattaValore(1234.5, f->impostazioni().msNumDecQta));
    EXPECT_TRUE(Mostrato(*f, 0, "Quantità").startsWith(QStringLiteral("1.23")))
        << Mostrato(*f, 0, "Quantità").toStdString();
    // every heading whole
    for (int c = 0; c < f->dbgDett()->model()->columnCount(); ++c)
        EXPECT_GE(f->dbgDett()->columnWidth(c), f->dbgDett()->horizontalHeader()->sectionSizeHint(c)) << c;
    pilota->Fotografa(QStringLiteral("frmPrvTest_griglia_righe_%1").arg(NomeMotore(GetParam())));

    // without levels the two level columns are not there
    shell::globali().gsGesTaglie = QStringLiteral("N");
    f->MostraDett();
    QStringList senzaLivelli = kStandard;
    senzaLivelli.removeAll(QStringLiteral("Liv1"));
    senzaLivelli.removeAll(QStringLiteral("Liv2"));
    EXPECT_EQ(Intestazioni(*f), senzaLivelli);

    // a page clear empties the grid without formatting; the next re-query brings the layout back
    f->SvuotaDett();
    EXPECT_EQ(f->dbgDett()->model()->rowCount(), 0);
    EXPECT_EQ(f->dbgDett()->itemDelegateForColumn(0), nullptr);
    f->MostraDett();
    EXPECT_EQ(f->dbgDett()->model()->rowCount(), 5);
    EXPECT_EQ(Larghezza(*f, "Articolo"), Attesa(*f, "Articolo", 1300));
}

// Once the quote's currency is decoded, amounts show always with its decimals and unit prices with at least
// those, up to its management decimals (Euro: 2 and 4).
TEST_P(GrigliaRighe, GliImportiSeguonoLaMascheraDellaMoneta) {
    frmPrvTest* f = ApriSuQuattro();
    ASSERT_NE(f, nullptr);
    Esegui(
        QStringLiteral("UPDATE QuotixDett SET ValUnitario = 12.3456 WHERE Anno = 2024 AND NumRif = 4 AND RigDet = 5"));
    f->MostraDett();
    const std::tuple<int, const char*, const char*> casi[] = {
        {0, "Prz_Totale", "309.242,25"}, {0, "Prz_Unitario", "250,50"}, {3, "Prz_Totale", "80,00"},
        {3, "Prz_Unitario", "80,00"},    {4, "Prz_Totale", "399,80"},   {4, "Prz_Unitario", "12,3456"}};
    for (const auto& [riga, colonna, atteso] : casi)
        EXPECT_EQ(Mostrato(*f, riga, QString::fromLatin1(colonna)), QString::fromUtf8(atteso)) << riga << colonna;
    // before any currency is decoded the numbers show as they stand
    f->Moneta().Decodificata().numDecTesto.clear();
    f->MostraDett();
    EXPECT_EQ(Mostrato(*f, 3, "Prz_Totale"), QStringLiteral("80"));
}

// The personal list puts its columns first; the standard ones it does not name follow, each once.
TEST_P(GrigliaRighe, LaListaPersonaleMetteLeSueColonnePrima) {
    shell::globali().gsGesTaglie = QStringLiteral("N");
    struct Caso {
        const char* test; // "DettOrdColTest"
        const char* col;  // "DettOrdCol"
        QStringList primi;
        const char* colonnaLarga; // a column with its expected width in twips
        int twips;
    };
    const Caso casi[] = {
        // "-" means the standard layout, even with the rows window's list
        {" - ", "Articolo,QtaEvasa", {"Articolo", "_Descrizione", "UM"}, "Articolo", 1300},
        // the rows window's list, written with the working table's name
        {"",
         "QuotixDettApp.Qta§700, Articolo",
         {"Quantità", "Articolo", "_Descrizione", "UM", "QtaEvasa"},
         "Quantità",
         700},
        // a standard column keeps its fixed heading
        {"Qta ^ Quanti pezzi", "", {"Quantità", "Articolo", "_Descrizione"}, "Quantità", 800},
        // a column of the article master under a heading of its own
        {"Articoli.Descrizione^Descrizione anagrafica", "", {"Descrizione anagrafica", "Articolo"}, "Articolo", 1300},
        // no personal width for 0 or a negative one
        {"Articolo§0,Articoli.BarCode§-5", "", {"Articolo", "BarCode", "_Descrizione"}, "Articolo", 1300},
        // a computed name keeps its own heading
        {"ContoRicavo§2000^Conto", "", {"ContoRicavo", "Articolo"}, "ContoRicavo", 2000},
    };
    for (const Caso& c : casi) {
        frmPrvTest* f = ApriSuQuattro(QString::fromUtf8(c.test), QString::fromUtf8(c.col));
        ASSERT_NE(f, nullptr) << c.test;
        const QStringList nomi = Intestazioni(*f);
        EXPECT_EQ(nomi.mid(0, c.primi.size()), c.primi) << c.test << c.col;
        for (const QString& nome : nomi)
            EXPECT_EQ(nomi.count(nome), 1) << c.test << " " << nome.toStdString();
        EXPECT_EQ(Larghezza(*f, QString::fromUtf8(c.colonnaLarga)),
                  Attesa(*f, QString::fromUtf8(c.colonnaLarga), c.twips))
            << c.test;
    }
    // the heading on the master's description shows the master's text
    frmPrvTest* f = ApriSuQuattro(QStringLiteral("Articoli.Descrizione^Descrizione anagrafica"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Cella(*f, 4, "Descrizione anagrafica").toString(), QStringLiteral("Sedia ergonomica con braccioli"));
    EXPECT_EQ(Mostrato(*f, 0, "Quantità"), ggUtil().FormattaValore(1234.5, f->impostazioni().msNumDecQta));
    // "Liv1" named while levels are not in use: shown, without the fixed width
    f = ApriSuQuattro(QStringLiteral("Liv1"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Intestazioni(*f).first(), QStringLiteral("Liv1"));
    EXPECT_EQ(Cella(*f, 0, "Liv1").toString(), QStringLiteral("M"));
    EXPECT_FALSE(Intestazioni(*f).contains(QStringLiteral("Liv2")));
}

// Items that name no column of the joined tables, or try to change the query, are left out: the window opens,
// the good items stay, and the tables are untouched.
TEST_P(GrigliaRighe, LeVociEstraneeDellaListaSonoScartate) {
    const QString lista = QStringLiteral("Articolo; DROP TABLE QuotixLiv,Inesistente,Clienti.RagSoc,"
                                         "(SELECT 1),QuotixDett.Qta FROM Articoli --,"
                                         "Articoli.Descrizione^Nome\" FROM Articoli --,UM§600");
    frmPrvTest* f = ApriSuQuattro(lista);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->OrdineColonnePersonale());
    const QStringList nomi = Intestazioni(*f);
    ASSERT_GE(nomi.size(), 3);
    EXPECT_EQ(nomi.at(0), QStringLiteral("Nome FROM Articoli --"));
    EXPECT_EQ(nomi.at(1), QStringLiteral("UM"));
    EXPECT_EQ(nomi.at(2), QStringLiteral("Articolo"));
    EXPECT_EQ(Larghezza(*f, "UM"), Attesa(*f, "UM", 600));
    EXPECT_EQ(f->dbgDett()->model()->rowCount(), 5);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM QuotixLiv"), 7);
}

// The zoom factor stretches every standard width but the level columns'; no factor, 0 or a negative one is 1.
TEST_P(GrigliaRighe, LeLarghezzeSeguonoLoZoom) {
    shell::globali().gsGesTaglie = QStringLiteral("S");
    frmPrvTest* f = ApriSuQuattro(QStringLiteral("QuotixDett.NotaSopra§400"));
    ASSERT_NE(f, nullptr);
    const std::pair<QVariant, double> casi[] = {{1.25, 1.25}, {0, 1}, {-2, 1}, {QVariant(), 1}};
    for (const auto& [zoom, fattore] : casi) {
        f->Scheda()->ovScriviPar(QStringLiteral("RisVid"), zoom);
        f->MostraDett();
        EXPECT_EQ(Larghezza(*f, "Articolo"), Attesa(*f, "Articolo", 1300 * fattore)) << zoom.toString().toStdString();
        EXPECT_EQ(Larghezza(*f, "NotaSopra"), Attesa(*f, "NotaSopra", 400 * fattore)) << zoom.toString().toStdString();
        EXPECT_EQ(Larghezza(*f, "Liv1"), Attesa(*f, "Liv1", 1000)) << zoom.toString().toStdString();
    }
}

// Where prices must not be seen, every price column is hidden, the Lire and Euro values and a personal width
// included; the other columns stay.
TEST_P(GrigliaRighe, IPrezziNascostiNascondonoOgniColonnaDiPrezzo) {
    primo.menu.ImpostaParPersonale("Preventivi", "DisabTermVisPrz", "terminale");
    frmPrvTest* f = ApriSuQuattro(QStringLiteral("ValLire§900^Lire,QuotixDett.ValEuro,ValUnitario§1200,"
                                                 "QuotixTest.TotDocum,Articolo"));
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(quote_header::valoriTestata().gbDisabTermVisPrz);
    for (const char* nome : {"Lire", "ValEuro", "Prz_Unitario", "TotDocum", "Prz_Totale", "Sconto"}) {
        const int c = Colonna(*f, QString::fromUtf8(nome));
        ASSERT_GE(c, 0) << nome;
        EXPECT_TRUE(f->dbgDett()->isColumnHidden(c)) << nome;
    }
    for (const char* nome : {"Articolo", "_Descrizione", "Quantità", "Iva"})
        EXPECT_FALSE(f->dbgDett()->isColumnHidden(Colonna(*f, QString::fromUtf8(nome)))) << nome;
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(GrigliaRighe);

using ContestoDelPreventivo = TestataDiProva;

// Quote 2024/1 of the demo company, shown and opened with "Dettaglio": the rows window gets its key, customer,
// document type, currency and VAT as stored, and the currency's decimals.
TEST_P(ContestoDelPreventivo, IlPreventivoMemorizzatoDaIlSuoContesto) {
    quote_header::frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Mostra(*f, 1);
    ASSERT_EQ(Stato(*f), StatoScheda::Memorizzato);
    pilota->Premi(QStringLiteral("Dettaglio"));
    PilotaFinestra::AttendiTimer(f);
    auto* righe = qobject_cast<quote_rows::frmPrvDett*>(f->FinestraDettaglio());
    ASSERT_NE(righe, nullptr);
    const ContestoDettaglio& c = righe->Contesto();
    EXPECT_EQ(c.osAnno, QStringLiteral("2024"));
    EXPECT_EQ(c.osNumRif, QStringLiteral("1"));
    EXPECT_EQ(c.osDataRif, QStringLiteral("15/01/2024"));
    EXPECT_EQ(c.osFattDocum, QStringLiteral("PRE"));
    EXPECT_EQ(c.osLabFattDocum, QStringLiteral("Preventivo"));
    EXPECT_EQ(c.osIntest, f->txt(CampoTestata::Intestatario)->text());
    EXPECT_FALSE(c.osIntest.trimmed().isEmpty());
    const QString cliente = QStringLiteral(" FROM PianoConti WHERE Gruppo = '06' AND Mastro = '01' AND Conto = '0001'");
    EXPECT_EQ(c.osIntRagSoc, Valore(QStringLiteral("SELECT RagSoc") + cliente).toString());
    EXPECT_EQ(c.osCategoria, Valore(QStringLiteral("SELECT Categoria") + cliente).toString());
    EXPECT_EQ(c.osRiferimClie, QStringLiteral("Ordine quadro"));
    EXPECT_EQ(c.osMoneta, QStringLiteral("Euro"));
    EXPECT_EQ(c.osIvaTest, QStringLiteral("22"));
    EXPECT_EQ(c.osTabSconti, QStringLiteral("1"));
    EXPECT_EQ(c.osRegimeMargine, QStringLiteral("N"));
    EXPECT_EQ(c.oiNumDecMon, 2);
    EXPECT_TRUE(c.osStato.trimmed().isEmpty());
    EXPECT_EQ(c.osSoggRitAcc, QStringLiteral("N"));
    EXPECT_EQ(c.osNumDecQta, f->impostazioni().msNumDecQta);
    EXPECT_EQ(c.oiGestDupl, ModoDettaglio::Normale);
    // the rows window shows the quote it belongs to
    EXPECT_EQ(righe->txt(quote_rows::Campo::Anno)->text(), QStringLiteral("2024"));
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(ContestoDelPreventivo);

} // namespace
