// Quotes of many rows in the rows window: deleting, inserting, pasting and renumbering keep the positions
// 1..n without gaps or duplicates, in the order the user asked for, past 10,000 and past 32,767 rows.
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTableView>
#include <algorithm>

#include "Dialoghi.h"
#include "RigheParticolariDiProva.h"
#include "Schermate.h"

using quote_rows::frmPrvDett;

namespace {

// RigLiv of a row written by the test (an inserted row, a copy): above every number generated.
constexpr int kNuova = -1;

// What the user does on the generated quote.
enum class Azione { Cancella, Inserisci, Taglia, Copia };

struct Passo {
    Azione azione;
    std::vector<int> righe; // the rows chosen (1-based positions)
    int bersaglio = 0;      // the row the paste goes before
};

// A step on a quote of `righe` rows just generated.
struct CasoDiConfine {
    int righe;
    Passo passo;
};

class RigheDiUnPreventivoGrande : public ProvaRigheParticolari {
protected:
    // Quote 1 gets `n` working rows, position i with RigLiv i, built by one statement; the window reads them.
    void Genera(int n) {
        QSqlQuery q(Db());
        ASSERT_TRUE(q.exec(QStringLiteral("DELETE FROM QuotixDettApp WHERE Anno = 2024 AND NumRif = 1")));
        ASSERT_TRUE(q.exec(QStringLiteral("DELETE FROM QuotixLivApp WHERE Anno = 2024 AND NumRif = 1")));
        ASSERT_TRUE(q.exec(
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                           "INSERT INTO QuotixDettApp (Anno, NumRif, RigDet, RigLiv, Articolo, Descrizione, TipoRiga, "
                           "Omaggio, Qta, ValUnitario, ValTotale, ValEuro, RigLivRAEE, Iva, UM, FatCon) "
                           "SELECT 2024, 1, i, i, 'SCR-160', 'Riga generata', 'A', 'N', 1, 10, 10, 10, 0, '22', 'PZ', "
                           "1 FROM n")
                .arg(n)))
            << q.lastError().text().toStdString();
        atteso.resize(std::size_t(n));
        for (int i = 0; i < n; ++i)
            atteso[std::size_t(i)] = i + 1;
        generate = n;
        Ctrl().Riposiziona(false, 1);
        PilotaFinestra::Attendi();
    }
    // The RigLiv of the working rows in position order (kNuova for the rows the test wrote), once the
    // positions are checked to be 1..n; empty at the first position out of place.
    std::vector<int> Ordine() {
        QSqlQuery q(Db());
        q.setForwardOnly(true);
        EXPECT_TRUE(q.exec(QStringLiteral(
            "SELECT RigDet, RigLiv FROM QuotixDettApp WHERE Anno = 2024 AND NumRif = 1 ORDER BY RigDet")));
        std::vector<int> r;
        while (q.next()) {
            const int posizione = q.value(0).toInt();
            if (posizione != int(r.size()) + 1) {
                ADD_FAILURE() << "posizione " << posizione << " al posto di " << r.size() + 1;
                return {};
            }
            const int rigLiv = q.value(1).toInt();
            r.push_back(rigLiv > generate ? kNuova : rigLiv);
        }
        return r;
    }
    // Runs a step on the window and on the expected order alike.
    void Esegui(const Passo& p) {
        pilota->Dialoghi().Azzera();
        switch (p.azione) {
        case Azione::Cancella: {
            if (p.righe.size() == 1)
                Vai(p.righe.front());
            else
                Seleziona(p.righe);
            pilota->Dialoghi().Rispondi(Msg::Si);
            ASSERT_EQ(Comando("Cancella").toString(), QString());
            for (auto it = p.righe.rbegin(); it != p.righe.rend(); ++it)
                atteso.erase(atteso.begin() + (*it - 1));
            break;
        }
        case Azione::Inserisci:
            Vai(p.righe.front());
            Comando("Inserisci");
            ASSERT_EQ(Ctrl().StatoRighe(), GestPaginaRighe::Inserimento);
            Scrivi(Campo::Articolo, QStringLiteral("MON-27"));
            Scrivi(Campo::Descrizione, QStringLiteral("Riga inserita"));
            Scrivi(Campo::Quantita, QStringLiteral("1"));
            Completa();
            ASSERT_EQ(Comando("Salva").toString(), QString());
            // the next new row the window starts is dropped
            pilota->Dialoghi().Rispondi(Msg::Si);
            Comando("Annulla");
            ASSERT_EQ(Ctrl().StatoRighe(), GestPaginaRighe::Consultazione);
            atteso.insert(atteso.begin() + (p.righe.front() - 1), kNuova);
            break;
        case Azione::Taglia:
        case Azione::Copia: {
            const bool taglia = p.azione == Azione::Taglia;
            Seleziona(p.righe);
            Comando(taglia ? "Taglia" : "Copia");
            Vai(p.bersaglio);
            pilota->Dialoghi().Rispondi(1); // "Sopra" when the target is the last row
            Comando("Incolla");
            EXPECT_FALSE(Mostrato(QStringLiteral("Errore"))) << Testi().join(QLatin1Char('|')).toStdString();
            if (taglia) {
                // the cut rows, in their order, before the target row
                std::vector<int> spostate;
                for (int r : p.righe)
                    spostate.push_back(atteso[std::size_t(r - 1)]);
                const int davanti = atteso[std::size_t(p.bersaglio - 1)];
                for (auto it = p.righe.rbegin(); it != p.righe.rend(); ++it)
                    atteso.erase(atteso.begin() + (*it - 1));
                atteso.insert(std::find(atteso.begin(), atteso.end(), davanti), spostate.begin(), spostate.end());
            } else {
                // a copy of each row before the target row; a row copied from below the target goes there
                // itself, its copy taking its old place
                std::vector<int> nuovo;
                std::vector<int> dopo;
                for (int i = 1; i <= int(atteso.size()); ++i) {
                    const bool marcata = std::find(p.righe.begin(), p.righe.end(), i) != p.righe.end();
                    const int rigLiv = atteso[std::size_t(i - 1)];
                    if (i == p.bersaglio) {
                        for (int r : p.righe)
                            if (r >= p.bersaglio)
                                nuovo.push_back(atteso[std::size_t(r - 1)]);
                        for (int r : p.righe)
                            if (r < p.bersaglio)
                                nuovo.push_back(kNuova);
                    }
                    if (marcata && i >= p.bersaglio)
                        dopo.push_back(kNuova);
                    else if (i >= p.bersaglio)
                        dopo.push_back(rigLiv);
                    else
                        nuovo.push_back(rigLiv);
                }
                nuovo.insert(nuovo.end(), dopo.begin(), dopo.end());
                atteso = nuovo;
            }
            break;
        }
        }
    }
    void Verifica() {
        EXPECT_EQ(Ordine(), atteso);
        EXPECT_EQ(Ctrl().Modello()->Righe(), int(atteso.size()));
        EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM QuotixDettApp WHERE CopiaTaglia <> 0")), 0);
    }

    void Confini(std::initializer_list<CasoDiConfine> casi);

    std::vector<int> atteso; // RigLiv in position order
    int generate = 0;
};

// One quote of 20,001 rows through every way of moving rows, each step checked against the order the user
// asked for: a delete past 10,000, a delete that shifts more than 10,000 rows, an insert, a cut and a copy
// pasted across the 10,000 line, a delete of several rows (numbered 1..n again).
TEST_P(RigheDiUnPreventivoGrande, VentimilaRigheRestanoInOrdine) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    Genera(20001);
    const Passo passi[] = {
        {Azione::Cancella, {10002}},           {Azione::Cancella, {5002}},  {Azione::Inserisci, {10001}},
        {Azione::Taglia, {3, 4}, 15000},       {Azione::Copia, {12000}, 2}, {Azione::Taglia, {19990}, 9000},
        {Azione::Cancella, {1, 10000, 19999}},
    };
    for (const Passo& p : passi) {
        SCOPED_TRACE(testing::Message() << "azione " << int(p.azione) << " sulla riga " << p.righe.front());
        Esegui(p);
        Verifica();
        if (HasFailure())
            break;
    }
    // the last row shown with its number, the window at its sizes
    Vai(int(atteso.size()));
    EXPECT_EQ(f->txt(Campo::RigDet)->text(), QString::number(atteso.size()));
    SalvaSchermata(*f, QStringLiteral("frmPrvDett_ventimila_righe"));
    for (const QSize dimensione : {QSize(1600, 1000), QSize(1280, 800)}) {
        f->resize(dimensione);
        PilotaFinestra::Attendi();
        SalvaSchermata(
            *f, QStringLiteral("frmPrvDett_ventimila_righe_%1x%2").arg(dimensione.width()).arg(dimensione.height()));
    }
}

// The positions either side of a limit: each step on a quote just generated.
void RigheDiUnPreventivoGrande::Confini(std::initializer_list<CasoDiConfine> casi) {
    ASSERT_NE(Apri(1), nullptr);
    for (const CasoDiConfine& c : casi) {
        SCOPED_TRACE(testing::Message() << c.righe << " righe, azione " << int(c.passo.azione) << " sulla riga "
                                        << c.passo.righe.front());
        Genera(c.righe);
        Esegui(c.passo);
        Verifica();
    }
}

TEST_P(RigheDiUnPreventivoGrande, IConfiniDelleDiecimilaRighe) {
    Confini({
        {10001, {Azione::Cancella, {9999}}},
        {10001, {Azione::Cancella, {10000}}},
        {10001, {Azione::Cancella, {10001}}},
        {10001, {Azione::Inserisci, {10001}}},
        {10001, {Azione::Copia, {1}, 10001}},
    });
}

// Past the 16-bit limit 32,767.
TEST_P(RigheDiUnPreventivoGrande, IConfiniDelleTrentaduemilaRighe) {
    Confini({
        {32768, {Azione::Cancella, {32767}}},
        {32768, {Azione::Cancella, {32768}}},
        {32768, {Azione::Inserisci, {32768}}},
        {32768, {Azione::Taglia, {32768}, 1}},
        {32770, {Azione::Cancella, {1, 2}}},
    });
}

// "Fine" on a quote of 20,000 rows, the window opened with F10 from the header: the grid scrolls to the last
// row and highlights it, and the fields show it; "Inizio" brings the first row back the same way.
TEST_P(RigheDiUnPreventivoGrande, FineMostraEdEvidenziaLUltimaRiga) {
    frmPrvDett* f = ApriConF10(1);
    ASSERT_NE(f, nullptr);
    Genera(20000);
    QTableView* g = f->dbgRiga();
    const auto inVistaEScelta = [g](int linea) {
        int colonna = 0;
        while (g->isColumnHidden(colonna))
            ++colonna;
        const QModelIndex indice = g->model()->index(linea, colonna);
        const QRect vista = g->viewport()->rect();
        const QRect cella = g->visualRect(indice);
        return g->currentIndex().row() == linea && g->selectionModel()->isRowSelected(linea, QModelIndex()) &&
               cella.isValid() && vista.contains(cella.topLeft()) && cella.bottom() <= vista.bottom();
    };
    for (const QSize dimensione : {QSize(1600, 1000), QSize(1280, 800)}) {
        SCOPED_TRACE(testing::Message() << dimensione.width() << "x" << dimensione.height());
        f->resize(dimensione);
        PilotaFinestra::Attendi();
        Premi("Inizio");
        EXPECT_EQ(f->txt(Campo::RigDet)->text(), QStringLiteral("1"));
        EXPECT_TRUE(inVistaEScelta(0));
        Premi("Fine");
        EXPECT_EQ(f->txt(Campo::RigDet)->text(), QStringLiteral("20000"));
        EXPECT_TRUE(inVistaEScelta(19999)) << "in cima la riga " << g->rowAt(0) + 1;
        SalvaSchermata(*f, QStringLiteral("frmPrvDett_fine_ventimila_%1x%2_%3")
                               .arg(dimensione.width())
                               .arg(dimensione.height())
                               .arg(NomeMotore(GetParam())));
    }
    // "Nuovo" from the first row: the new row's line, after the last row, comes into sight chosen
    Premi("Inizio");
    Premi("Nuovo");
    EXPECT_EQ(Ctrl().StatoRighe(), GestPaginaRighe::Inserimento);
    EXPECT_TRUE(inVistaEScelta(20000)) << "in cima la riga " << g->rowAt(0) + 1;
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(RigheDiUnPreventivoGrande);

} // namespace
