/*
 * Builds the query behind the rows grid, sets up its columns, totals the quote and keeps the grid
 * on the right row. PrepSql puts the user's chosen columns ahead of the standard ones, and
 * PersColonne relies on that order when it applies the chosen widths by position. CalcTotDocum
 * sums the working table, Totali turns the sums into text and MostraTotali passes that text to the
 * window's handler. Positions handed to the controller count from 1, while the grid's model and
 * the header's choice count from 0, so the repositioning methods convert between them.
 */
#include "GrigliaRighe.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QLineEdit>
#include <QTableView>
#include <algorithm>

#include "AspettoRighe.h"
#include "CampiSchema.h"
#include "ColonneRigheTestata.h"
#include "Confronti.h"
#include "ContrattiFinestre.h"
#include "ControlliRighe.h"
#include "ControllerSuRichiesta.h"
#include "ErroriDatabase.h"
#include "GestConnessioni.h"
#include "GestPaginaRighe.h"
#include "Globali.h"
#include "ModelloRighe.h"
#include "NumerazioneRighe.h"
#include "OrdineRighe.h"
#include "PreventivoDelleRighe.h"
#include "UtilGenerali.h"
#include "Valute.h"
#include "ValoriTestata.h"
#include "VistaGriglia.h"

namespace quote_rows {

namespace {

// These must be the names NomeColEspr has an expression for. A name added here alone would come
// back empty from it and leave nothing between two commas of the select list.
bool Calcolata(const QString& nome) {
    for (const char* c : {"_Descrizione", "ContoRicavo", "Val_Mon_Corr"})
        if (util::StessoCodice(nome, QLatin1String(c)))
            return true;
    return false;
}

// The standard columns of the grid, in order; BeneUsato only under the margin scheme.
const char* const kStandard[] = {"Anno",
                                 "NumRif",
                                 "RigDet",
                                 "RigLiv",
                                 "TipoRiga",
                                 "Articolo",
                                 "Comando",
                                 "_Descrizione",
                                 "Descrizione",
                                 "UM",
                                 "Qta",
                                 "QtaEvasa",
                                 "ValUnitario",
                                 "ValTotale",
                                 "BeneUsato",
                                 "StatoRiga",
                                 "ScontoTot",
                                 "Iva",
                                 "ContoRicavo",
                                 "GruppoVen",
                                 "MastroVen",
                                 "ContoVen",
                                 "CentroDiCosto",
                                 "DataCons",
                                 "ScontoCli",
                                 "ScontoArt",
                                 "ScontoTab",
                                 "ScontoQuant",
                                 "FlScontoPag",
                                 "Promozione",
                                 "FatCon",
                                 "Colli",
                                 "Omaggio",
                                 "PercProvv1",
                                 "PercProvv2",
                                 "Val_Mon_Corr",
                                 "DoveStampoDesLung",
                                 "NotaSopraStamp",
                                 "NotaSopra",
                                 "NotaSottoStamp",
                                 "NotaSotto",
                                 "FattDocumentoProv",
                                 "AnnoRifProv",
                                 "NumRifProv",
                                 "RigaRifProv",
                                 "ValLire",
                                 "ValEuro",
                                 "DescPers1",
                                 "DescPers2",
                                 "DescPers3",
                                 "DescPers4",
                                 "CopiaTaglia",
                                 "CompGiornMens",
                                 "DataCompDa",
                                 "DataCompA",
                                 "SoggRitAcc",
                                 "RigLivRAEE"};

QSqlDatabase Db() {
    const auto& g = shell::globali();
    return g.ggGestConn->DatabaseConnessione(g.gsConnPrimaria);
}

// Runs a read of the totals; a failure is raised to the caller.
QSqlQuery Leggi(const QString& sql) {
    QSqlQuery q(Db());
    q.setForwardOnly(true);
    if (!q.exec(sql))
        ErroriDatabase::Solleva(q.lastError(), QStringLiteral("CalcTotDocum"));
    // Steps onto the first row for the caller. The outcome is not tested here: without a row the
    // query is still returned, and its isValid() is then false.
    q.next();
    return q;
}

} // namespace

// Gives each expression the alias by which PersColonne later finds the column. A name outside the
// three yields an empty string, so callers ask Calcolata first. With a company currency other than
// the lira, Val_Mon_Corr is the table's ValEuro column.
QString GrigliaRighe::NomeColEspr(const QString& psNomeCampo) {
    const auto& g = shell::globali();
    const QString t = g.gsTabDettApp;
    const QString espressione = quote_header::ColonneRigheTestata::EspressioneCalcolata(psNomeCampo, t);
    if (util::StessoCodice(psNomeCampo, QStringLiteral("_Descrizione")))
        return espressione + QStringLiteral(" as _Descrizione");
    if (util::StessoCodice(psNomeCampo, QStringLiteral("ContoRicavo")))
        return QLatin1Char('(') + espressione + QStringLiteral(") as ContoRicavo");
    if (util::StessoCodice(psNomeCampo, QStringLiteral("Val_Mon_Corr")))
        // the condition compares two company constants: it is decided here, the same for every row
        return t +
               (util::StessoCodice(g.gsMonetaDitta, g.gsCodLira) ? QStringLiteral(".ValLire")
                                                                 : QStringLiteral(".ValEuro")) +
               QStringLiteral(" as Val_Mon_Corr");
    return QString();
}

// Returns one column's piece of the select list, leading comma included, or an empty string when
// the user's choice already holds it, so that it does not come twice. Names are compared as
// passed: PrepSql sends plain columns with the table prefix and calculated ones bare, and a chosen
// column is recognised only in that same form.
QString GrigliaRighe::AggCampoNonPers(const QString& psNomeCampo, const QString& psCampoAs) const {
    if (m_ordine.ConColonne())
        for (const QString& scelta : m_ordine.ColonneScelte().campi)
            if (util::StessoCodice(scelta, psNomeCampo))
                return QString();
    if (Calcolata(psNomeCampo))
        return QStringLiteral(", ") + NomeColEspr(psNomeCampo);
    QString pezzo = QStringLiteral(", ") + psNomeCampo;
    if (!ggUtil().EVuoto(QVariant(psCampoAs)))
        pezzo += QStringLiteral(" as ") + psCampoAs;
    return pezzo;
}

// The user's columns first, then every standard column not among them; only the rows of this quote, in
// row order, while its header exists. A standard column the working table does not hold is left out.
QString GrigliaRighe::PrepSql() {
    const auto& g = shell::globali();
    const QString t = g.gsTabDettApp;
    QString lista;
    if (m_ordine.ConColonne()) {
        const auto& scelte = m_ordine.ColonneScelte();
        for (int i = 0; i < scelte.campi.size(); ++i) {
            const QString& nome = scelte.campi.at(i);
            // The alias goes straight after the name, so it must bring its own leading space;
            // value(i) gives an empty one when the alias list is shorter than the fields.
            lista += QStringLiteral(", ") + (Calcolata(nome) ? NomeColEspr(nome) : nome + scelte.alias.value(i));
        }
    }
    for (const char* campo : kStandard) {
        const QString nome = QString::fromLatin1(campo);
        if (nome == QLatin1String("BeneUsato") && !util::StessoCodice(m_c.osRegimeMargine, QStringLiteral("S")))
            continue;
        // Calculated columns are added ahead of the schema check, because they are expressions and
        // need not exist in the working table under that name.
        if (Calcolata(nome)) {
            lista += AggCampoNonPers(nome, QString());
            continue;
        }
        if (!CampiSchema::Trova(t, nome))
            continue;
        lista += AggCampoNonPers(t + QLatin1Char('.') + nome, QString());
    }
    const UtilGenerali& u = ggUtil();
    const QString& h = g.gsTabTesta;
    // Each piece of the list starts with a comma and a space, and mid(2) drops the first pair: ",
    // T.Anno, T.NumRif" becomes "T.Anno, T.NumRif". The left join keeps rows whose code has no
    // record in Articoli. The quote is taken from the window's Anno and NumRif boxes, so they must
    // be filled before this runs.
    const QString sql = QStringLiteral("Select ") + lista.mid(2) + QStringLiteral(" FROM (") + t +
                        QStringLiteral(" LEFT JOIN Articoli ON Articoli.Articolo = ") + t +
                        QStringLiteral(".Articolo)") + QStringLiteral(" INNER JOIN ") + h + QStringLiteral(" ON (") +
                        t + QStringLiteral(".Anno = ") + h + QStringLiteral(".Anno)") + QStringLiteral(" AND (") + t +
                        QStringLiteral(".NumRif = ") + h + QStringLiteral(".NumRif)") + QStringLiteral(" where ") + t +
                        QStringLiteral(".Anno = ") +
                        u.LetteraleSql(QVariant(m_ui.Testo(Campo::Anno)->text()), TipoLetterale::Intero) +
                        QStringLiteral(" AND ") + t + QStringLiteral(".NumRif = ") +
                        u.LetteraleSql(QVariant(m_ui.Testo(Campo::NumRif)->text()), TipoLetterale::Lungo) +
                        QStringLiteral(" Order BY ") + t + QStringLiteral(".RigDet");
    // the totals come with the rows: the reading that follows the load computes them (DatRefresh), once
    return sql;
}

// Applied again after every reading of the rows; a column the grid does not hold is skipped.
void GrigliaRighe::PersColonne() {
    GestPaginaRighe* ctrl = m_ctrl.Controller();
    if (!ctrl || !ctrl->Modello())
        return;
    // Each setting runs in its own try, so a column that raises an exception ends only its own
    // step and the remaining ones are still applied.
    auto passo = [](auto&& azione) {
        try {
            azione();
        } catch (const std::exception&) {
            // a column the grid cannot take is left as it is
        }
    };
    const std::pair<const char*, int> larghezze[] = {
        {"Articolo", 1700}, {"_Descrizione", 3700},  {"UM", 350},           {"Qta", 800},
        {"QtaEvasa", 800},  {"StatoRiga", 500},      {"ValUnitario", 1000}, {"ValTotale", 1000},
        {"ScontoTot", 500}, {"CentroDiCosto", 1300}, {"ContoRicavo", 1000}, {"FatCon", 800}};
    for (const auto& [nome, larghezza] : larghezze)
        passo([&] { ctrl->LarghezzaColonnaRighe(QString::fromLatin1(nome), larghezza); });
    if (m_ordine.ConColonne()) {
        // The chosen columns come first in the query, so entry i is meant for grid column i. This
        // follows the fixed widths and overrides them: Articolo chosen first with width 2500 is
        // given 1700 and then 2500. An entry below 1 leaves the earlier width.
        const QList<int>& scelte = m_ordine.ColonneScelte().larghezze;
        for (int i = 0; i < scelte.size(); ++i)
            if (scelte.at(i) >= 1)
                passo([&] { ctrl->LarghezzaColonnaRighe(i, scelte.at(i)); });
    }
    const auto& g = shell::globali();
    const std::pair<const char*, QString> personali[] = {{"DescPers1", g.gsDescPersDet1},
                                                         {"DescPers2", g.gsDescPersDet2},
                                                         {"DescPers3", g.gsDescPersDet3},
                                                         {"DescPers4", g.gsDescPersDet4}};
    for (const auto& [nome, titolo] : personali)
        passo([&] {
            if (ggUtil().EVuoto(QVariant(titolo)))
                ctrl->MostraColonna(QString::fromLatin1(nome), 0, 0);
            else
                ctrl->ImpostaTitoloColonna(QString::fromLatin1(nome), titolo);
        });
    // Only the grid's display changes here; PrepSql does not look at this flag, so the price
    // columns are still read with the rows.
    if (quote_header::valoriTestata().gbDisabTermVisPrz)
        for (const char* nome : {"ValUnitario", "ValTotale", "ScontoTot", "ScontoArt", "ScontoCli", "ScontoQuant",
                                 "ScontoTab", "Val_Mon_Corr"})
            passo([&] { ctrl->MostraColonna(QString::fromLatin1(nome), 0, 0); });
    passo([&] { ctrl->ImpostaTitoloColonna(QStringLiteral("CompGiornMens"), QStringLiteral("TipoCompetenza")); });
    for (const char* nome : {"GruppoVen", "MastroVen", "ContoVen", "CopiaTaglia"})
        passo([&] { ctrl->MostraColonna(QString::fromLatin1(nome), 0, 0); });
    ctrl->TitoliInteri();
}

// The charged goods of the quote (article and manual rows that are no gift: a Null or blank gift flag is
// no gift), after the highest permanent row number in use is taken into account.
void GrigliaRighe::CalcTotDocum() {
    const auto& g = shell::globali();
    const UtilGenerali& u = ggUtil();
    const QString dove = QStringLiteral(" where anno = ") +
                         u.LetteraleSql(QVariant(m_ui.Testo(Campo::Anno)->text()), TipoLetterale::Intero) +
                         QStringLiteral(" AND NumRif = ") +
                         u.LetteraleSql(QVariant(m_ui.Testo(Campo::NumRif)->text()), TipoLetterale::Lungo);
    m_numerazione.RicordaNumeriInUso();
    // The brackets around each OR group matter: AND binds tighter, so without the last pair the M
    // rows of every quote in the table would be summed too. Null is tested by itself because
    // comparing it with 'N' or '' is never true.
    QSqlQuery q =
        Leggi(QStringLiteral("Select Sum(ValTotale) as TotDocum, Sum(Qta) as TotQta from ") + g.gsTabDettApp + dove +
              QStringLiteral(" AND (Omaggio IS NULL OR Omaggio = 'N' OR Omaggio = '')") +
              QStringLiteral(" AND (TipoRiga = ") +
              u.LetteraleSql(QVariant(QStringLiteral("A")), TipoLetterale::Testo) + QStringLiteral(" OR TipoRiga = ") +
              u.LetteraleSql(QVariant(QStringLiteral("M")), TipoLetterale::Testo) + QStringLiteral(")"));
    // A sum without grouping gives one row even when nothing matches, with both values Null, so a
    // quote without charged goods reaches MostraTotali with Nulls. A result without a row is
    // passed on the same way.
    MostraTotali(q.isValid() ? q.value(0) : QVariant(), q.isValid() ? q.value(1) : QVariant());
}

void GrigliaRighe::MostraTotali(const QVariant& totaleMerce, const QVariant& totaleQta) {
    m_mostraTotali(Totali(totaleMerce, totaleQta, m_c, m_monetaCorrente));
}

TotaliRighe GrigliaRighe::Totali(const QVariant& totaleMerce, const QVariant& totaleQta, const ContestoDettaglio& c,
                                 const QString& monetaCorrente) {
    const auto& g = shell::globali();
    const UtilGenerali& u = ggUtil();
    TotaliRighe t;
    t.merce = u.MascheraNumero(totaleMerce, c.oiNumDecMon, QString(), false, QStringLiteral("#,##^"), 0, QString(),
                               QStringLiteral("0"));
    // The formatted text is read back as a number, so the conversion starts from the goods amount
    // as displayed and not from the raw sum. Changing the decimals or the mask above therefore
    // affects the converted total as well.
    const double merce = u.ValoreDouble(QVariant(t.merce), true);
    const double cambio = u.ValoreDouble(QVariant(c.osCambio), true);
    util::ValoriValuta valori;
    util::ConvertiValuta(merce, cambio, c.osMonOper, c.osMoneta, valori, true, true, true, QVariant(), QVariant(),
                         QVariant(), false, false, QStringLiteral("E"), QStringLiteral("E"), false);
    // The conversion supplies both amounts and one is shown: any current currency other than the
    // lira takes the euro amount, with the euro decimals.
    if (util::StessoCodice(monetaCorrente, g.gsCodLira))
        t.valuta = u.MascheraNumero(valori.lire, g.giNumDecLire, QString(), false, QStringLiteral("#,###"), 0,
                                    QString(), QStringLiteral("^"));
    else
        t.valuta = u.MascheraNumero(valori.euro, g.giNumDecEuro, QString(), false, QStringLiteral("#,##^"), 0,
                                    QString(), QStringLiteral("0"));
    t.quantita = u.MascheraNumero(totaleQta, g.giNumDecQtaBis, QString(), false, QStringLiteral("#,###"), 0, QString(),
                                  QStringLiteral("^"));
    return t;
}

void GrigliaRighe::PosDoppioClick() {
    // the row double-clicked in the header's grid (0-based; -1 none)
    const FinestraTestataRighe* testata = TestataDelleRighe();
    const long scelta = testata ? testata->RigaScelta() : -1;
    if (scelta < 0)
        return;
    try {
        GestPaginaRighe* ctrl = m_ctrl.Controller();
        if (!ctrl || !ctrl->Modello())
            return;
        const int righe = ctrl->Modello()->Righe();
        if (righe == 0)
            return;
        // The header's choice counts from 0, the position from 1. With 5 rows, choice 2 goes to
        // position 3, while choice 7 lies past the last index 4 and goes to position 5, the last
        // row.
        ctrl->Riposiziona(false, scelta > righe - 1 ? righe : scelta + 1);
    } catch (const std::exception&) {
        // the grid stays where the controller left it
    }
}

qint32 GrigliaRighe::PosizioneMostrata() const {
    return ggUtil().ValoreLong(m_ui.Testo(Campo::RigDet), false, true);
}

void GrigliaRighe::AggVisRighe(qint32 riga) {
    GestPaginaRighe* ctrl = m_ctrl.Controller();
    if (!ctrl)
        return;
    const qint32 posizione = riga == -1 ? PosizioneMostrata() : riga;
    // Measured before the controller repositions and reads again, since both can change the
    // current line and the scrolling it is computed from.
    const int lineaVisibile = LineaVisibile();
    ctrl->Riposiziona(false, std::max<qint32>(posizione, 1));
    ctrl->RileggiRighe();
    MostraInAlto(posizione - 1 - lineaVisibile);
}

int GrigliaRighe::LineaVisibile() const {
    const QTableView* griglia = m_ui.dbgRiga;
    const QModelIndex corrente = griglia->currentIndex();
    // Counts the lines from the row at the top edge of the view to the current one: index 11 with
    // row 8 at the top gives 3. Without a current row the answer is 0, so AggVisRighe brings the
    // wanted row itself to the top.
    return corrente.isValid() ? corrente.row() - griglia->rowAt(0) : 0;
}

void GrigliaRighe::MostraInAlto(int linea) {
    QTableView* griglia = m_ui.dbgRiga;
    const QAbstractItemModel* modello = griglia->model();
    // The row count is tested first because an empty model would make the upper limit -1.
    // Otherwise the line is held between 0 and the last index: with 5 rows, 9 becomes 4.
    if (modello && modello->rowCount() > 0)
        vista_griglia::MostraLinea(*griglia, std::min(std::max(linea, 0), modello->rowCount() - 1),
                                   QAbstractItemView::PositionAtTop);
}

} // namespace quote_rows
