// The grid of the level-row list window decided without a window: the fields its rows controller registers, the
// steps that lay out its columns, and what each column says of its source field.
#include "ColonneLivelli.h"

#include <QSet>
#include <gtest/gtest.h>

#include "ControlliLivelli.h"
#include "FinestraLivelli.h"
#include "Globali.h"
#include "LivelliDiProva.h"
#include "ProgrammaDiProva.h"
#include "RigaLivello.h"

namespace {

namespace CampoLivelli = levels::CampoLivelli;
namespace DatoLivelli = levels::DatoLivelli;

using levels::CampoLivello;
using levels::ColonneLivelli;
using levels::PassoColonna;

// Each test starts from the same quote and level members, filled once the base fixture has
// prepared the program; a test that needs other values changes them and asks ColonneLivelli again.
class ColonneLivelliProva : public ProvaProgramma {
protected:
    void SetUp() override {
        ProvaProgramma::SetUp();
        // A skip or failure in the base SetUp only leaves that call, so it has to be checked here
        // before primo and the global settings are touched.
        if (IsSkipped() || HasFailure())
            return;
        primo.menu.ImpostaParametro("Mag.NumDecQta", 2);
        ValoriPreventivo(valori);
        // Set after ValoriPreventivo, which puts 2 here: with 4 decimals for prices against 2 for
        // amounts, ValUnitario (11.4) and ValTotale (13.2) show which setting each of them
        // follows.
        valori.oiNumDecMonGes = 4;
        membri.osDetScontoTot = "10+5";
        membri.osUm = "PZ";
        membri.odFatCon = 2.5;
        // The mask that the format step of ValAggMag is expected to carry; it is read from the
        // globals, not from valori or membri.
        shell::globali().gsMascMonDittaIns = "#,##0.00";
    }

    // Finds a field by name and returns a reference into campi itself, so the list must live as
    // long as the result is used.
    const CampoLivello& Campo(const QList<CampoLivello>& campi, const QString& nome) {
        const auto trovato =
            std::find_if(campi.begin(), campi.end(), [&](const CampoLivello& c) { return c.nome == nome; });
        EXPECT_NE(trovato, campi.end()) << nome.toStdString();
        return *trovato;
    }
    // Keeps the order of campi, so comparing the result with a QStringList also fixes the order in
    // which the fields are registered.
    static QStringList Nomi(const QList<CampoLivello>& campi, const std::function<bool(const CampoLivello&)>& scelto) {
        QStringList nomi;
        for (const CampoLivello& c : campi)
            if (scelto(c))
                nomi << c.nome;
        return nomi;
    }

    ValoriRigheLivelli valori;
    MembriLivelli membri;
};

TEST_P(ColonneLivelliProva, ICampiRegistratiEIlLoroComportamento) {
    // The number of groups may change only two of the answers below: whether Livello2 has a
    // column, and its default value.
    for (const bool dueGruppi : {true, false}) {
        SCOPED_TRACE(dueGruppi ? "due gruppi" : "un gruppo");
        const QList<CampoLivello> campi = ColonneLivelli(valori, membri, dueGruppi, false).Campi();
        EXPECT_EQ(Nomi(campi, [](const CampoLivello&) { return true; }),
                  (QStringList{"Anno", "NumRif", "RigLiv", "Livello1", "Livello2", "Qta", "ValUnitario", "ValTotale",
                               "ValLire", "ValEuro", "ScontoTot", "UM", "FatCon", "QtaEvasa", "StatoRiga"}));
        // the key of a level row: the quote row's, shared by every level row, then its two levels
        EXPECT_EQ(Nomi(campi, [](const CampoLivello& c) { return c.chiave == 1; }),
                  (QStringList{"Anno", "NumRif", "RigLiv", "Livello1", "Livello2"}));
        // padre is 2 just for the three key fields a level row shares with its quote row, which
        // leaves Livello1 and Livello2 to tell the level rows of one quote row apart.
        EXPECT_EQ(Nomi(campi, [](const CampoLivello& c) { return c.padre == 2; }),
                  (QStringList{"Anno", "NumRif", "RigLiv"}));
        EXPECT_EQ(Nomi(campi, [](const CampoLivello& c) { return c.obbligatorio; }),
                  (QStringList{"Livello1", "Livello2", "Qta", "UM"}));
        EXPECT_EQ(Nomi(campi, [](const CampoLivello& c) { return c.stato == 2; }),
                  (QStringList{"QtaEvasa", "StatoRiga"}));
        EXPECT_EQ(Nomi(campi, [](const CampoLivello& c) { return c.tipo == 7; }),
                  (QStringList{"Qta", "ValUnitario", "ValTotale", "ValLire", "ValEuro", "FatCon", "QtaEvasa"}));
        // the amounts in Lire and Euro and the quantity processed are shown in labels, never typed
        EXPECT_EQ(Nomi(campi, [](const CampoLivello& c) { return c.suEtichetta; }),
                  (QStringList{"ValLire", "ValEuro", "QtaEvasa"}));
        QStringList senzaColonna{"Anno", "NumRif", "RigLiv", "ValLire", "ValEuro", "UM", "FatCon"};
        // Position 3 puts Livello2 right after RigLiv, its place in the field order, because the
        // two lists are compared in order.
        if (!dueGruppi)
            senzaColonna.insert(3, "Livello2");
        EXPECT_EQ(Nomi(campi, [](const CampoLivello& c) { return c.nascosto == -1; }), senzaColonna);
        // With one group Livello2 is still a required key field but has no column to type in, so
        // its default has to supply the SenzaLivello2() code.
        EXPECT_EQ(Campo(campi, "Livello2").predefinito, dueGruppi ? QString() : levels::SenzaLivello2());
        // The index is taken from a different set by kind of field: CampoLivelli for Livello2,
        // which is typed, and DatoLivelli for ValEuro, which is shown in a label.
        EXPECT_EQ(Campo(campi, "Livello2").indice, CampoLivelli::Livello2);
        EXPECT_EQ(Campo(campi, "ValEuro").indice, DatoLivelli::ValEuro);
    }
}

TEST_P(ColonneLivelliProva, ValoriDiUnaRigaNuovaEDecimali) {
    const QList<CampoLivello> campi = ColonneLivelli(valori, membri, true, false).Campi();
    struct Caso {
        const char* nome;
        QString predefinito;
        double dimensione;
        QVariant titolo;
    };
    // For the two amounts the integer and decimal digits add up to 15: 11 + 4 and 13 + 2. An empty
    // titolo is an invalid QVariant, for a field that registers no caption.
    const Caso casi[] = {
        {"Qta", {}, 10.2, QStringLiteral("Quantità")}, // the menu's quantity decimals
        // the currency's price decimals, and the integer digits kept exact beside them
        {"ValUnitario", {}, -11.4, QStringLiteral("Val_Unitario")},
        {"ValTotale", {}, -13.2, QStringLiteral("Val_Totale")},
        {"ScontoTot", "10+5", 0, {}}, // the quote row's discount
        {"UM", "PZ", 0, {}},          // ... and its unit
        {"FatCon", "2,5", 10.3, {}},  // ... and its conversion factor
        {"QtaEvasa", {}, 10.0, QStringLiteral("Qta_Evasa")},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const CampoLivello& campo = Campo(campi, c.nome);
        EXPECT_EQ(campo.predefinito, c.predefinito);
        EXPECT_DOUBLE_EQ(campo.dimensione, c.dimensione);
        EXPECT_EQ(campo.titolo, c.titolo);
    }
    // a conversion factor of 0 is none: a new level row gets 1
    membri.odFatCon = 0;
    // Asked of a new ColonneLivelli, because campi already holds the default made from 2.5,
    // written "2,5" with a decimal comma.
    EXPECT_EQ(Campo(ColonneLivelli(valori, membri, true, false).Campi(), "FatCon").predefinito, "1");
}

TEST_P(ColonneLivelliProva, IPassiDelleColonne) {
    struct Caso {
        bool dueGruppi;
        bool prezziNascosti;
        QStringList nascoste;
    };
    // The hidden columns are listed in the order of their steps, and a level column by its
    // caption: with one group the steps hide "Taglie:", not Livello2.
    const Caso casi[] = {
        {true, false, {}},
        {false, false, {"Taglie:", "Descr_Taglie:"}},
        {true, true, {"ValUnitario", "ValTotale", "ScontoTot", "ValAggMag"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(QString("%1 %2").arg(c.dueGruppi).arg(c.prezziNascosti).toStdString());
        const QList<PassoColonna> passi =
            ColonneLivelli(valori, membri, c.dueGruppi, c.prezziNascosti).Passi("Colori:", "Taglie:");
        QStringList nascoste, titoli;
        QMap<QString, double> larghezze;
        // The columns that can be named from the start, by field name. Each title step adds its
        // caption to the set, so at any step the set holds the names that would be found in the
        // grid at that moment.
        QSet<QString> conTitolo{"Qta", "QtaEvasa", "StatoRiga", "ValUnitario", "ValTotale", "ScontoTot", "ValAggMag"};
        for (const PassoColonna& p : passi) {
            switch (p.tipo) {
            case PassoColonna::Titolo:
                titoli << p.colonna + "=" + p.testo;
                conTitolo << p.testo;
                break;
            case PassoColonna::Larghezza:
                // A later width for the same column replaces an earlier one, so the checks after
                // the loop see the width the column ends up with.
                larghezze[p.colonna] = p.larghezza;
                break;
            case PassoColonna::Nascondi:
                nascoste << p.colonna;
                break;
            case PassoColonna::Formato:
                EXPECT_EQ(p.colonna, "ValAggMag");
                EXPECT_EQ(p.testo, "#,##0.00");
                break;
            }
            // a column named by its caption is only found once the caption is set
            if (p.tipo != PassoColonna::Titolo && p.tipo != PassoColonna::Formato) {
                // For example, a step that sizes or hides "Taglie:" passes only after the step
                // "Livello2=Taglie:"; moved before it, the column would not be found under that
                // name.
                EXPECT_TRUE(conTitolo.contains(p.colonna)) << p.colonna.toStdString();
            }
        }
        // The same four titles are expected in all three cases: even with one group the second
        // level gets its caption, since the step that hides it uses that caption.
        EXPECT_EQ(
            titoli,
            (QStringList{"Livello1=Colori:", "Descr_1=Descr_Colori:", "Livello2=Taglie:", "Descr_2=Descr_Taglie:"}));
        EXPECT_EQ(nascoste, c.nascoste);
        EXPECT_EQ(larghezze.value("Colori:"), 900);
        EXPECT_EQ(larghezze.value("Descr_Colori:"), 1900);
        // value() answers 0 for a column with no entry, so with one group both a width of 0 and no
        // width step at all satisfy this.
        EXPECT_EQ(larghezze.value("Taglie:"), c.dueGruppi ? 900 : 0);
        EXPECT_EQ(larghezze.value("Qta"), 1100);
        // Expected with hidden prices too: the column is hidden by a step of its own, and its
        // width is still set.
        EXPECT_EQ(larghezze.value("ValUnitario"), 1200);
    }
}

// Attributo is static and gets only a column name and an attribute name, so these answers depend
// on neither the quote nor a grid.
TEST_P(ColonneLivelliProva, CiascunaColonnaDiceIlSuoCampo) {
    struct Caso {
        const char* colonna;
        const char* attributo;
        QVariant atteso;
    };
    const Caso casi[] = {
        {"Qta", "name", "Qta"},
        {"QuotixLivApp.Qta", "NAME", "Qta"}, // a qualified column, an attribute in capitals
        {"Qta", "sourcetable", "QuotixLivApp"},
        {"Qta", "sourcefield", "Qta"},
        {"Qta", "dataupdatable", true},
        {"Qta", "fieldsize", 0},
        {"Livello1", "fieldsize", 20},
        {"Descr_Colori:", "name", "Descr_Colori:"}, // a level description keeps its caption
        {"Descr_Colori:", "sourcetable", "Livelli"},
        {"Descr_Colori:", "sourcefield", "Descrizione"},
        {"Descr_Colori:", "dataupdatable", false},
        {"NonEsiste", "name", "NonEsiste"},
        {"NonEsiste", "type", 10}, // what the schema does not say answers the default
        {"NonEsiste", "dataupdatable", false},
        {"", "name", ""}, // no such column in the grid
        {"", "size", 0},
        {"Qta", "colore", QVariant()}, // an attribute not known
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.colonna) + " " + c.attributo);
        EXPECT_EQ(ColonneLivelli::Attributo(c.colonna, QString::fromLatin1(c.attributo)), c.atteso);
    }
    // The attribute name is matched trimmed and in any case.
    EXPECT_EQ(ColonneLivelli::Attributo("Qta", "type"), ColonneLivelli::Attributo("Qta", " Type "));
    // 10 is the answer for a column the schema does not know. Without this check the comparison
    // above would also hold if both calls fell back to that default.
    EXPECT_NE(ColonneLivelli::Attributo("Qta", "type"), QVariant(10));
}

} // namespace

// gtest runs the TEST_P bodies above only through an instantiation of the fixture.
QUOTIX_SU_ENTRAMBI_I_MOTORI(ColonneLivelliProva);
