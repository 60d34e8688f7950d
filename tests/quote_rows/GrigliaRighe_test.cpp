// The rows grid without the rows window, on both engines: its query run on a small quote (only the quote's rows,
// in row order; the user's columns first; the computed columns; the used-goods column only under the margin
// scheme), a standard column that one of the user's columns holds left out, and the totals strip (gifts and
// descriptive rows left out, in Euro or in Lire).
#include "GrigliaRighe.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QLineEdit>
#include <QSqlRecord>
#include <QWidget>
#include <gtest/gtest.h>

#include "AspettoRighe.h"
#include "ControlliRighe.h"
#include "ControllerSuRichiesta.h"
#include "Globali.h"
#include "NumerazioneRighe.h"
#include "OrdineRighe.h"
#include "ProgrammaDiProva.h"

namespace {

using quote_rows::GrigliaRighe;
using quote_rows::TotaliRighe;

// The rows window as the numbering sees it.
class FinestraGrigliaDiProva : public quote_rows::FinestraNumerazione {
public:
    // FinestraNumerazione
    qint16 Anno() const override { return 2024; }
    qint32 NumRif() const override { return 1; }
    QString RigDetMostrato() const override { return QString(); }
    QString RigLivMostrato() const override { return QString(); }
    void MostraNumeri(const QString&, const QString&) override {}
    QString ControllaRiga() override { return QString(); }
    int PosizioneInserimento() const override { return 0; }

    ContestoDettaglio c;
};

class GrigliaDelleRighe : public ProvaProgramma {
protected:
    void SetUp() override {
        ProvaProgramma::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        // quote 2024/1 shown; a closing window's controller, none made
        ui.Costruisci(widget, filtro);
        ui.Testo(quote_rows::Campo::Anno)->setText(QStringLiteral("2024"));
        ui.Testo(quote_rows::Campo::NumRif)->setText(QStringLiteral("1"));
        ctrl.SegnaInChiusura();
        finestra.c.oiNumDecMon = 2;
        finestra.c.osCambio = QStringLiteral("1936,27");
        finestra.c.osMoneta = QStringLiteral("Euro");
        finestra.c.osMonOper = QStringLiteral("Euro");
        for (int numRif : {1, 2})
            Inserisci(QStringLiteral("QuotixTest"), {{"Anno", 2024}, {"NumRif", numRif}});
        Inserisci(QStringLiteral("Articoli"), {{"Articolo", "ART1"}, {"Descrizione", "Articolo uno"}});
        // position, type, article, description, note, command, quantity, total, gift
        Riga(1, 3, "A", "ART1", "", "", "", 2, 20, "N");
        Riga(1, 1, "D", "", "", "Solo testo", "", 0, 0, "");
        Riga(1, 2, "C", "", "", "titolo", "TD", 0, 0, "");
        Riga(1, 4, "M", "", "Manuale", "", "", 1.5, 7.25, nullptr);
        Riga(1, 5, "A", "ART1", "Omaggio", "", "", 1, 3, "S");
        Riga(2, 1, "A", "ART1", "", "", "", 9, 900, "N");
    }
    void Riga(int numRif, int rigDet, const char* tipo, const char* articolo, const char* descrizione, const char* nota,
              const char* comando, double qta, double totale, const char* omaggio) {
        Inserisci(QStringLiteral("QuotixDettApp"), {{"Anno", 2024},
                                                    {"NumRif", numRif},
                                                    {"RigDet", rigDet},
                                                    {"RigLiv", 10 * rigDet},
                                                    {"TipoRiga", tipo},
                                                    {"Articolo", articolo},
                                                    {"Descrizione", descrizione},
                                                    {"NotaSopra", nota},
                                                    {"Comando", comando},
                                                    {"Qta", qta},
                                                    {"ValTotale", totale},
                                                    {"ValEuro", totale},
                                                    {"ValLire", totale * 1936.27},
                                                    {"GruppoVen", "40"},
                                                    {"MastroVen", "01"},
                                                    {"ContoVen", "0001"},
                                                    {"Omaggio", omaggio ? QVariant(omaggio) : QVariant()}});
    }
    // The grid's query run: its column names, and each row as "RigDet _Descrizione ContoRicavo Val_Mon_Corr".
    QStringList Righe(const QString& sql, QStringList& colonne) {
        QSqlQuery q(dbProva->db());
        EXPECT_TRUE(q.exec(sql)) << q.lastError().text().toStdString() << "\n" << sql.toStdString();
        colonne.clear();
        for (int i = 0; i < q.record().count(); ++i)
            colonne << q.record().fieldName(i).toLower();
        QStringList righe;
        while (q.next())
            righe << QStringLiteral("%1 %2 %3 %4")
                         .arg(q.value(colonne.indexOf("rigdet")).toInt())
                         .arg(q.value(colonne.indexOf("_descrizione")).toString(),
                              q.value(colonne.indexOf("contoricavo")).toString())
                         .arg(q.value(colonne.indexOf("val_mon_corr")).toDouble());
        return righe;
    }

    QWidget widget;
    QObject filtro;
    quote_rows::AspettoRighe ui;
    util::ControllerSuRichiesta ctrl;
    FinestraGrigliaDiProva finestra;
    QString moneta = QStringLiteral("Euro");
    QStringList totali; // the totals strip each time it is written
    quote_rows::OrdineRighe ordine;
    quote_rows::NumerazioneRighe numerazione{finestra};
    GrigliaRighe griglia{ctrl,
                         ui,
                         finestra.c,
                         moneta,
                         [this](const TotaliRighe& t) { totali << t.merce + " | " + t.valuta + " | " + t.quantita; },
                         ordine,
                         numerazione};
};

// The query runs on both engines; the descriptive row shows its note, the command row its command and note, a
// blank description the article's; the user's columns come first, each standard column once; the used goods
// only under the margin scheme; the company currency picks the Lire or Euro value.
TEST_P(GrigliaDelleRighe, LaQueryMostraSoloLeRigheDelPreventivoConLeColonneGiuste) {
    struct Caso {
        const char* colonneUtente;
        const char* regimeMargine;
        bool ditteInLire;
        const char* prime; // the first columns, lower case
        bool beneUsato;
    };
    const Caso casi[] = {
        {"", "", false, "anno|numrif|rigdet", false},
        {"", "S", false, "anno|numrif|rigdet", true},
        {"Qta§900^Quantita,_Descrizione,ValTotale", "", false, "quantita|_descrizione|valtotale|anno", false},
        {"", "", true, "anno|numrif|rigdet", false},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(std::string(k.colonneUtente) + "|" + k.regimeMargine + "|" + std::to_string(k.ditteInLire));
        ordine.Leggi(QString(), QString(), QString::fromUtf8(k.colonneUtente), {});
        finestra.c.osRegimeMargine = QString::fromLatin1(k.regimeMargine);
        shell::globali().gsMonetaDitta = k.ditteInLire ? shell::globali().gsCodLira : QStringLiteral("Euro");
        QStringList colonne;
        const QStringList righe = Righe(griglia.PrepSql(), colonne);
        const double lire = 1936.27;
        EXPECT_EQ(righe,
                  QStringList({"1 Solo testo 40-01-0001 0", "2 TD titolo 40-01-0001 0",
                               QStringLiteral("3 Articolo uno 40-01-0001 %1").arg(k.ditteInLire ? 20 * lire : 20),
                               QStringLiteral("4 Manuale 40-01-0001 %1").arg(k.ditteInLire ? 7.25 * lire : 7.25),
                               QStringLiteral("5 Omaggio 40-01-0001 %1").arg(k.ditteInLire ? 3 * lire : 3)}));
        const QStringList prime = QString::fromLatin1(k.prime).split(QLatin1Char('|'));
        EXPECT_EQ(colonne.mid(0, prime.size()), prime);
        for (const char* nome : {"_descrizione", "valtotale", "qta"})
            EXPECT_LE(colonne.count(QString::fromLatin1(nome)), 1) << nome;
        EXPECT_EQ(colonne.contains("beneusato"), k.beneUsato);
        // the totals come with the reading of the rows, not with the query
        EXPECT_TRUE(totali.isEmpty());
    }
}

// A standard column that one of the user's columns holds is not listed again; a computed one gives its
// expression.
TEST_P(GrigliaDelleRighe, UnaColonnaStandardGiaSceltaDallUtenteNonSiRipete) {
    ordine.Leggi(QString(), QString(), QStringLiteral("Qta,ContoRicavo"), {});
    EXPECT_EQ(griglia.AggCampoNonPers(QStringLiteral("QuotixDettApp.Qta"), QString()), QString());
    EXPECT_EQ(griglia.AggCampoNonPers(QStringLiteral("contoricavo"), QString()), QString());
    EXPECT_EQ(griglia.AggCampoNonPers(QStringLiteral("QuotixDettApp.UM"), QStringLiteral("Unita")),
              QStringLiteral(", QuotixDettApp.UM as Unita"));
    EXPECT_TRUE(griglia.AggCampoNonPers(QStringLiteral("_Descrizione"), QString())
                    .endsWith(QStringLiteral(" as _Descrizione")));
    EXPECT_EQ(GrigliaRighe::NomeColEspr(QStringLiteral("Qta")), QString());
}

// Only article and manual rows that are no gift count: a Null or blank gift flag is no gift; another quote's
// rows never count.
TEST_P(GrigliaDelleRighe, ITotaliContanoSoloLaMerceAddebitataDelPreventivo) {
    shell::globali().giNumDecEuro = 2;
    shell::globali().giNumDecQtaBis = 2;
    griglia.CalcTotDocum();
    EXPECT_EQ(totali, QStringList{"27,25 | 27,25 | 3,5"});
    EXPECT_GE(numerazione.UltimoRigLiv(), 50);
}

// The strip in Euro for a Euro quote, in Lire when the rows keep Lire: converted from the total as displayed; a
// quote without charged goods (a Null sum) leaves the strip blank.
TEST_P(GrigliaDelleRighe, ITotaliInEuroOInLireDalTotaleMostrato) {
    const ContestoDettaglio& c = finestra.c;
    auto& g = shell::globali();
    g.giNumDecEuro = 2;
    g.giNumDecLire = 0;
    g.giNumDecQtaBis = 2;
    struct Caso {
        QVariant merce, qta;
        bool lire;
        const char *attesoMerce, *attesoValuta, *attesoQta;
    };
    for (const Caso& k :
         {Caso{1234.567, 3, false, "1.234,57", "1.234,57", "3"}, Caso{10, 2.5, true, "10,00", "19.363", "2,5"},
          Caso{QVariant(), QVariant(), false, "", "", ""}}) {
        SCOPED_TRACE(k.attesoMerce);
        const TotaliRighe t = GrigliaRighe::Totali(k.merce, k.qta, c, k.lire ? g.gsCodLira : QStringLiteral("Euro"));
        EXPECT_EQ(QStringList({t.merce, t.valuta, t.quantita}),
                  QStringList({k.attesoMerce, k.attesoValuta, k.attesoQta}));
    }
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(GrigliaDelleRighe);

} // namespace
