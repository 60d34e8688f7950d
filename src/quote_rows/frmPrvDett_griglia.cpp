// The rows grid's query and columns, the totals strip above it, and the row the grid opens on.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <algorithm>

#include "CampiSchema.h"
#include "Confronti.h"
#include "ErroriDatabase.h"
#include "GestConnessioni.h"
#include "GestPaginaRighe.h"
#include "Globali.h"
#include "ModelloRighe.h"
#include "UtilGenerali.h"
#include "Valute.h"
#include "ValoriTestata.h"
#include "frmPrvDett.h"

namespace quote_rows {

namespace {

// Tells the columns that are built by an expression from those read by name. The list must match
// the branches of NomeColEspr: a name found here but unknown there would leave an empty item
// between two commas of the select list.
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

// The connection is looked up by name at each call, so no copy of it is held between reads.
QSqlDatabase Db() {
    const auto& g = shell::globali();
    return g.ggGestConn->DatabaseConnessione(g.gsConnPrimaria);
}

// Runs a read of the totals; a failure is raised to the caller.
QSqlQuery Leggi(const QString& sql) {
    QSqlQuery q(Db());
    // Has to be set before exec to take effect; the totals are read once and never scrolled back.
    q.setForwardOnly(true);
    if (!q.exec(sql))
        ErroriDatabase::Solleva(q.lastError(), QStringLiteral("CalcTotDocum"));
    // Moves to the first record so that the caller can read the values at once; with no record the
    // query is left invalid, which the caller checks.
    q.next();
    return q;
}

} // namespace

// Gives the select expression, alias included, of a calculated column, and an empty string for any
// other name. The expressions name the working table and Articoli, so they work only inside a
// query that joins both, as PrepSql does.
QString frmPrvDett::NomeColEspr(const QString& psNomeCampo) const {
    const auto& g = shell::globali();
    const QString t = g.gsTabDettApp;
    auto testo = [](const QString& valore) { return ggUtil().LetteraleSql(QVariant(valore), TipoLetterale::Testo); };
    // Rows of type D show their note, and rows of type C the command, a space and the note:
    // command "SS" with note "Totale" gives "SS Totale". Other rows show their own description;
    // NULLIF turns an empty one into Null so that COALESCE falls through to the article's.
    if (util::StessoCodice(psNomeCampo, QStringLiteral("_Descrizione")))
        return QStringLiteral("CASE WHEN %1.TipoRiga = %2 THEN %1.NotaSopra WHEN %1.TipoRiga = %3 THEN "
                              "COALESCE(%1.Comando, '') || ' ' || COALESCE(%1.NotaSopra, '') ELSE "
                              "COALESCE(NULLIF(%1.Descrizione, ''), Articoli.Descrizione) END as _Descrizione")
            .arg(t, testo(QStringLiteral("D")), testo(QStringLiteral("C")));
    // In SQL a Null joined to a text gives Null, so each part is replaced by an empty text first:
    // group 10, no ledger and account 500 give "10--500" instead of nothing.
    if (util::StessoCodice(psNomeCampo, QStringLiteral("ContoRicavo")))
        return QStringLiteral("(COALESCE(%1.GruppoVen, '') || '-' || COALESCE(%1.MastroVen, '') || '-' || "
                              "COALESCE(%1.ContoVen, '')) as ContoRicavo")
            .arg(t);
    if (util::StessoCodice(psNomeCampo, QStringLiteral("Val_Mon_Corr")))
        // the condition compares two company constants: it is decided here, the same for every row
        return t +
               (util::StessoCodice(g.gsMonetaDitta, g.gsCodLira) ? QStringLiteral(".ValLire")
                                                                 : QStringLiteral(".ValEuro")) +
               QStringLiteral(" as Val_Mon_Corr");
    return QString();
}

// Returns the piece of the select list with its leading comma, or an empty string when the user's
// own columns already hold that name. PrepSql passes stored columns qualified by the table and
// calculated ones bare, and the comparison is made on the names in that form.
QVariant frmPrvDett::AggCampoNonPers(const QString& psNomeCampo, const QString& psCampoAs) {
    if (mbOrdCol())
        for (const QString& scelta : masColCampo())
            if (util::StessoCodice(scelta, psNomeCampo))
                return QString();
    if (Calcolata(psNomeCampo))
        return QStringLiteral(", ") + NomeColEspr(psNomeCampo);
    QString pezzo = QStringLiteral(", ") + psNomeCampo;
    if (!ggUtil().EVuoto(QVariant(psCampoAs), 8, 1, false))
        pezzo += QStringLiteral(" as ") + psCampoAs;
    return pezzo;
}

// The user's columns first, then every standard column not among them; only the rows of this quote, in
// row order, while its header exists. A standard column the working table does not hold is left out.
QString frmPrvDett::PrepSql() {
    // Besides building the text, this refreshes the totals strip, so it is not a plain getter: it
    // runs reads on the database and can raise.
    const auto& g = shell::globali();
    const QString t = g.gsTabDettApp;
    QString lista;
    if (mbOrdCol())
        for (int i = 0; i < masColCampo().size(); ++i) {
            const QString& nome = masColCampo().at(i);
            // The alias is appended as it stands, with no "as" put in between, so an entry of
            // masColAlias must bring its own separator. A list of aliases shorter than the columns
            // yields an empty one.
            lista += QStringLiteral(", ") + (Calcolata(nome) ? NomeColEspr(nome) : nome + masColAlias().value(i));
        }
    for (const char* campo : kStandard) {
        const QString nome = QString::fromLatin1(campo);
        if (nome == QLatin1String("BeneUsato") && !util::StessoCodice(m_c.osRegimeMargine, QStringLiteral("S")))
            continue;
        // Calculated columns are handled before the schema check, which looks for stored columns
        // of the working table and is not meant for expressions.
        if (Calcolata(nome)) {
            lista += AggCampoNonPers(nome, QString()).toString();
            continue;
        }
        if (!CampiSchema::Trova(t, nome))
            continue;
        lista += AggCampoNonPers(t + QLatin1Char('.') + nome, QString()).toString();
    }
    const QString& h = g.gsTabTesta;
    // Each piece starts with a comma and a space, and mid(2) drops the first pair: ", d.Anno,
    // d.NumRif" becomes "d.Anno, d.NumRif". The left join keeps rows without a matching article,
    // such as descriptions and commands; the inner join drops all rows when the header is missing.
    const QString sql = QStringLiteral("Select ") + lista.mid(2) + QStringLiteral(" FROM (") + t +
                        QStringLiteral(" LEFT JOIN Articoli ON Articoli.Articolo = ") + t +
                        QStringLiteral(".Articolo)") + QStringLiteral(" INNER JOIN ") + h + QStringLiteral(" ON (") +
                        t + QStringLiteral(".Anno = ") + h + QStringLiteral(".Anno)") + QStringLiteral(" AND (") + t +
                        QStringLiteral(".NumRif = ") + h + QStringLiteral(".NumRif)") + QStringLiteral(" where ") + t +
                        QStringLiteral(".Anno = ") + ggUtil().LetteraleSql(txt(Campo::Anno), TipoLetterale::Intero) +
                        QStringLiteral(" AND ") + t + QStringLiteral(".NumRif = ") +
                        ggUtil().LetteraleSql(txt(Campo::NumRif), TipoLetterale::Lungo) + QStringLiteral(" Order BY ") +
                        t + QStringLiteral(".RigDet");
    // Done here so that the totals follow every new query of the grid; if the read fails the error
    // leaves this method and no query is returned.
    CalcTotDocum();
    return sql;
}

// Applied again after every reading of the rows; a column the grid does not hold is skipped.
void frmPrvDett::PersColonne() {
    GestPaginaRighe* ctrl = Controller();
    if (!ctrl || !ctrl->Modello())
        return;
    // Each column is set in a call of its own, so a failure skips that column and the remaining
    // ones are still applied.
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
    // The default widths go first and by name, so that the user's widths set next prevail on the
    // same column.
    for (const auto& [nome, larghezza] : larghezze)
        passo([&] { ctrl->LarghezzaColonnaRighe(QString::fromLatin1(nome), larghezza); });
    // The user's widths go by position, which works because PrepSql puts the user's columns first
    // and in the same order. A width below 1 means none chosen: with 0 and 1200, column 0 keeps
    // what it had and column 1 becomes 1200.
    if (mbOrdCol())
        for (int i = 0; i < maiColLargh().size(); ++i)
            if (maiColLargh().at(i) >= 1)
                passo([&] { ctrl->LarghezzaColonnaRighe(i, maiColLargh().at(i)); });
    const auto& g = shell::globali();
    const std::pair<const char*, QString> personali[] = {{"DescPers1", g.gsDescPersDet1},
                                                         {"DescPers2", g.gsDescPersDet2},
                                                         {"DescPers3", g.gsDescPersDet3},
                                                         {"DescPers4", g.gsDescPersDet4}};
    for (const auto& [nome, titolo] : personali)
        passo([&] {
            // A personal description without a configured title has no meaning to the user, so its
            // column is hidden; otherwise the title replaces the field name.
            if (ggUtil().EVuoto(QVariant(titolo), 8, 1, false))
                ctrl->MostraColonna(QString::fromLatin1(nome), 0, 0);
            else
                ctrl->ImpostaTitoloColonna(QString::fromLatin1(nome), titolo);
        });
    // Prices are hidden after the widths have been set, so that a width chosen by the user for one
    // of these columns does not have the last word.
    if (quote_header::valoriTestata().gbDisabTermVisPrz)
        for (const char* nome : {"ValUnitario", "ValTotale", "ScontoTot", "ScontoArt", "ScontoCli", "ScontoQuant",
                                 "ScontoTab", "Val_Mon_Corr"})
            passo([&] { ctrl->MostraColonna(QString::fromLatin1(nome), 0, 0); });
    passo([&] { ctrl->ImpostaTitoloColonna(QStringLiteral("CompGiornMens"), QStringLiteral("TipoCompetenza")); });
    // The three parts of the account are already shown joined in ContoRicavo. These columns are
    // hidden and not removed from the query, so their values remain in the rows read.
    for (const char* nome : {"GruppoVen", "MastroVen", "ContoVen", "CopiaTaglia"})
        passo([&] { ctrl->MostraColonna(QString::fromLatin1(nome), 0, 0); });
    ctrl->TitoliInteri();
}

// The charged goods of the quote (article and manual rows that are no gift: a Null or blank gift flag is
// no gift), after the highest permanent row number in use is taken into account.
void frmPrvDett::CalcTotDocum() {
    const auto& g = shell::globali();
    const QString dove =
        QStringLiteral(" where anno = ") + ggUtil().LetteraleSql(txt(Campo::Anno), TipoLetterale::Intero) +
        QStringLiteral(" AND NumRif = ") + ggUtil().LetteraleSql(txt(Campo::NumRif), TipoLetterale::Lungo);
    m_numerazione.RicordaNumeriInUso();
    // The parentheses around the two OR groups are needed because AND binds more tightly; without
    // them rows of other quotes would be summed. With an article row of 100, a manual row of 50
    // marked as gift 'S' and a description row, the total is 100.
    QSqlQuery q = Leggi(
        QStringLiteral("Select Sum(ValTotale) as TotDocum, Sum(Qta) as TotQta from ") + g.gsTabDettApp + dove +
        QStringLiteral(" AND (Omaggio IS NULL OR Omaggio = 'N' OR Omaggio = '')") +
        QStringLiteral(" AND (TipoRiga = ") +
        ggUtil().LetteraleSql(QVariant(QStringLiteral("A")), TipoLetterale::Testo) + QStringLiteral(" OR TipoRiga = ") +
        ggUtil().LetteraleSql(QVariant(QStringLiteral("M")), TipoLetterale::Testo) + QStringLiteral(")"));
    // A sum over no rows still gives one record, holding Null; the validity check covers the case
    // of no record, and both reach MostraTotali as empty values.
    MostraTotali(q.isValid() ? q.value(0) : QVariant(), q.isValid() ? q.value(1) : QVariant());
}

// The goods total in the document currency, the same total in Lire or Euro (converted from the total as
// displayed) and the quantity total.
void frmPrvDett::MostraTotali(const QVariant& totaleMerce, const QVariant& totaleQta) {
    const auto& g = shell::globali();
    lab(Dato::TotaleMerce)
        ->setText(ggUtil().MascheraNumero(totaleMerce, m_c.oiNumDecMon, QString(), false, QStringLiteral("#,##^"), 0,
                                          QString(), QStringLiteral("0")));
    // Read back from the label, which must therefore be filled first: a total shown as 10.00 is
    // converted as 10.00, whatever further decimals the sum had, so the two figures on screen
    // agree.
    const double merce = ggUtil().ValoreDouble(lab(Dato::TotaleMerce), true);
    const double cambio = ggUtil().ValoreDouble(QVariant(m_c.osCambio), true);
    util::ValoriValuta valori;
    util::ConvertiValuta(merce, cambio, m_c.osMonOper, m_c.osMoneta, valori, true, true, true, QVariant(), QVariant(),
                         QVariant(), false, false, QStringLiteral("E"), QStringLiteral("E"), false);
    // The same label serves both currencies: it holds Lire with the Lire decimals when the current
    // currency is the Lira, and Euro otherwise.
    if (util::StessoCodice(m_msMonetaCorr, g.gsCodLira))
        lab(Dato::TotaleEuro)
            ->setText(ggUtil().MascheraNumero(valori.lire, g.giNumDecLire, QString(), false, QStringLiteral("#,###"), 0,
                                              QString(), QStringLiteral("^")));
    else
        lab(Dato::TotaleEuro)
            ->setText(ggUtil().MascheraNumero(valori.euro, g.giNumDecEuro, QString(), false, QStringLiteral("#,##^"), 0,
                                              QString(), QStringLiteral("0")));
    lab(Dato::TotaleQta)
        ->setText(ggUtil().MascheraNumero(totaleQta, g.giNumDecQtaBis, QString(), false, QStringLiteral("#,###"), 0,
                                          QString(), QStringLiteral("^")));
}

// The row double-clicked in the header's grid (0-based; past the end: the last row). Never raises.
void frmPrvDett::PosDoppioClick() {
    const FinestraTestataRighe* t = testata();
    // Without a header window, or with no row chosen there, the value is -1 and the grid stays
    // where it is.
    const long scelta = t ? t->RigaScelta() : -1;
    if (scelta < 0)
        return;
    try {
        GestPaginaRighe* ctrl = Controller();
        if (!ctrl || !ctrl->Modello())
            return;
        const int righe = ctrl->Modello()->Righe();
        if (righe == 0)
            return;
        // The choice counts from 0 and the controller from 1: with 5 rows, choice 0 goes to 1,
        // choice 4 to 5, and choice 7 is held at 5.
        ctrl->Riposiziona(false, scelta > righe - 1 ? righe : scelta + 1);
    } catch (const std::exception&) {
        // the grid stays where the controller left it
    }
}

// Rereads the rows and puts the wanted one on the same visible line the current row had, so the
// grid does not seem to jump. plRipoRiga counts from 1; -1 stands for the row shown, whose RigDet
// is used as its position.
void frmPrvDett::AggVisRighe(qint32 plRipoRiga) {
    GestPaginaRighe* ctrl = Controller();
    if (!ctrl)
        return;
    const qint32 posizione = plRipoRiga == -1 ? ggUtil().ValoreLong(txt(Campo::RigDet), false, true) : plRipoRiga;
    // Measured before the controller moves and rereads the rows, since both can change the current
    // row and the scrolling.
    const int lineaVisibile = LineaVisibile();
    // An empty or zero row number would give position 0, so it is raised to 1, the first row.
    ctrl->Riposiziona(false, std::max<qint32>(posizione, 1));
    QApplication::processEvents();
    ctrl->RileggiRighe();
    // Position 12 on the fourth visible line, whose offset is 3, gives 12 - 1 - 3 = 8: with index
    // 8 at the top, index 11, the twelfth row, is again on the fourth line.
    MostraInAlto(posizione - 1 - lineaVisibile);
}

int frmPrvDett::LineaVisibile() const {
    const QModelIndex corrente = m_dbgRiga->currentIndex();
    // The distance of the current row from the one at the top edge, 0 when there is no current
    // row. It is negative when the current row has been scrolled above the edge: row 2 with row 8
    // at the top gives -6.
    return corrente.isValid() ? corrente.row() - m_dbgRiga->rowAt(0) : 0;
}

void frmPrvDett::MostraInAlto(int linea) {
    const QAbstractItemModel* modello = m_dbgRiga->model();
    // The line is held between the first and last row, so -2 becomes 0 and a line past the end
    // becomes the last. An empty model is skipped, having no index to scroll to. Near the end the
    // view stops at its last page, and the row then stands lower than the top.
    if (modello && modello->rowCount() > 0)
        m_dbgRiga->scrollTo(modello->index(std::min(std::max(linea, 0), modello->rowCount() - 1), 0),
                            QAbstractItemView::PositionAtTop);
}

} // namespace quote_rows
