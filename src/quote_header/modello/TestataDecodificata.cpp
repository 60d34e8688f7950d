/*
 * Reads one quote header together with everything its codes decode to, in a single query, and
 * spreads the row over a TestataDecodificata. The column table drives the SELECT, ClausolaFrom
 * adds the joins, and RigaMostraTutto finds each value again by the alias built from table and
 * column. LeggiTestataDecodificata runs the query, moves to the row and passes the reader to the
 * four Leggi functions, each filling its own part of the result. When the quote is not found they
 * still run, on a reader that answers blanks.
 */
#include "TestataDecodificata.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>

#include "Globali.h"
#include "LetturaTestata.h"

namespace quote_header {

namespace {

// "Table.Column" read as "Table_Column": the alias every engine keeps as written (quoted for PostgreSQL).
struct Colonna {
    const char* tabella;
    const char* colonna;
};

// The SELECT list is built from this table alone, apart from the class attribute. A column read
// further down but not listed here raises no error: its alias is not in the record and the field
// stays blank. AgentiBis is the second join of Agenti, not a table of its own.
const Colonna kColonne[] = {
    {"FattDocumenti", "Descrizione"},
    {"FattDocumenti", "MagCausale"},
    {"FattDocumenti", "DoveStampoDesLung"},
    {"FattDocumenti", "PrezzoDDT"},
    {"FattDocumenti", "Listino"},
    {"FattDocumenti", "TabSconti"},
    {"FattDocumenti", "Segno"},
    {"FattDocumenti", "Pagamento"},
    {"FattDocumenti", "RegimeMargine"},
    {"MagCausali", "QualeImporto"},
    {"PianoConti", "RagSoc"},
    {"PianoConti", "Pagamento"},
    {"PianoConti", "Pagamento2"},
    {"PianoConti", "RagSoc2"},
    {"PianoConti", "Descrizione"},
    {"PianoConti", "Indirizzo"},
    {"PianoConti", "CAP"},
    {"PianoConti", "Localita"},
    {"PianoConti", "Pr"},
    {"PianoConti", "Stato"},
    {"PianoConti", "Telefono"},
    {"PianoConti", "PartIva"},
    {"PianoConti", "CodFisc"},
    {"PianoConti", "Bolli"},
    {"PianoConti", "SpeseBan"},
    {"PianoConti", "Provv1"},
    {"PianoConti", "Provv2"},
    {"PianoConti", "DataChiu"},
    {"PianoConti", "Fido"},
    {"PianoConti", "Spesa"},
    {"PianoConti", "DicIntenti"},
    {"PianoConti", "RagRb"},
    {"PianoConti", "Rischio"},
    {"PianoConti", "NoteCF"},
    {"PianoConti", "RagOrd"},
    {"PianoConti", "Listino"},
    {"PianoConti", "Categoria"},
    {"PianoConti", "GruppoContr"},
    {"PianoConti", "MastroContr"},
    {"PianoConti", "ContoContr"},
    {"PianoConti", "CassaPrev"},
    {"Listini", "Moneta"},
    {"Listini", "Descrizione"},
    {"Listini", "Ivato"},
    {"Listini", "Sconto"},
    {"Listini", "ScoSomSost"},
    {"Pagamenti", "Descrizione"},
    {"Banche", "Descrizione"},
    {"TabIva", "Descrizione"},
    {"Magazzini", "Descrizione"},
    {"Monete", "Descrizione"},
    {"Agenti", "RagSoc"},
    {"Agenti", "Provv"},
    {"AgentiBis", "RagSoc"},
    {"AgentiBis", "Provv"},
    {"IndSped", "RagSoc"},
    {"IndSped", "RagSoc2"},
    {"IndSped", "Indirizzo"},
    {"IndSped", "CAP"},
    {"IndSped", "Localita"},
    {"IndSped", "Pr"},
    {"IndSped", "Stato"},
    {"Vettori", "RagSoc"},
    {"Vettori", "Indirizzo"},
    {"Vettori", "CAP"},
    {"Vettori", "Localita"},
    {"Vettori", "Pr"},
    {"Rese", "Descrizione"},
    {"Trasporti", "Descrizione"},
    {"Lingue", "Descrizione"},
    {"Contratti", "Descrizione"},
};

// Used both to name the columns in the SELECT and to find them in the record, so the two sides
// cannot drift apart: Agenti and RagSoc give Agenti_RagSoc.
QString Alias(const QString& tabella, const QString& colonna) {
    return tabella + QLatin1Char('_') + colonna;
}

// The header joined to its code tables, flat LEFT JOINs that every engine reads the same way.
QString ClausolaFrom(const QString& t) {
    // Each "T." in a condition becomes the header table's real name. The replacement is plain text
    // and case-sensitive, so a joined table whose name ended in a capital T would be altered too.
    auto unisci = [&t](const QString& tabella, const QString& condizione) {
        return QStringLiteral(" LEFT JOIN ") + tabella + QStringLiteral(" ON ") +
               QString(condizione).replace("T.", t + '.');
    };
    // Left joins keep the header row when a code is blank or unknown; its descriptions are then
    // NULL. MagCausali hangs on the document type's code, not on the header, so it must come after
    // FattDocumenti. Agenti is joined twice, the second time under an alias, to decode both agents
    // of the same quote.
    return QStringLiteral(" FROM ") + t +
           unisci(QStringLiteral("FattDocumenti"), QStringLiteral("T.FattDocumento = FattDocumenti.FattDocumento")) +
           unisci(QStringLiteral("Pagamenti"), QStringLiteral("T.Pagamento = Pagamenti.Pagamento")) +
           unisci(QStringLiteral("Listini"), QStringLiteral("T.Listino = Listini.Listino")) +
           unisci(QStringLiteral("Banche"), QStringLiteral("T.Banca = Banche.Banca")) +
           unisci(QStringLiteral("TabIva"), QStringLiteral("T.Iva = TabIva.Iva")) +
           unisci(QStringLiteral("Monete"), QStringLiteral("T.Moneta = Monete.Moneta")) +
           unisci(QStringLiteral("Vettori"), QStringLiteral("T.Vettore = Vettori.Vettore")) +
           unisci(QStringLiteral("Trasporti"), QStringLiteral("T.Trasporto = Trasporti.Trasporto")) +
           unisci(QStringLiteral("Rese"), QStringLiteral("T.Resa = Rese.Resa")) +
           unisci(QStringLiteral("MagCausali"), QStringLiteral("FattDocumenti.MagCausale = MagCausali.MagCausale")) +
           unisci(QStringLiteral("PianoConti"),
                  QStringLiteral("T.ContoCli = PianoConti.Conto AND T.MastroCli = "
                                 "PianoConti.Mastro AND T.GruppoCli = PianoConti.Gruppo")) +
           unisci(QStringLiteral("IndSped"),
                  QStringLiteral("T.IndSped = IndSped.IndSped AND T.ContoCli = IndSped.Conto AND T.MastroCli = "
                                 "IndSped.Mastro AND T.GruppoCli = IndSped.Gruppo")) +
           unisci(QStringLiteral("Agenti"), QStringLiteral("T.Agente1 = Agenti.Agente")) +
           unisci(QStringLiteral("Agenti AgentiBis"), QStringLiteral("T.Agente2 = AgentiBis.Agente")) +
           unisci(QStringLiteral("Magazzini"), QStringLiteral("T.MagazzProv = Magazzini.Magazzino")) +
           unisci(QStringLiteral("Contratti"), QStringLiteral("T.Contratto = Contratti.Contratto")) +
           unisci(QStringLiteral("Lingue"), QStringLiteral("T.Lingua = Lingue.Lingua"));
}

// One row of the header joined with what its codes decode to, read by table and column.
class RigaMostraTutto {
public:
    RigaMostraTutto(const QSqlQuery& q, bool trovata) : m_q(q), m_trovata(trovata), m_record(q.record()) {}

    // a NULL, as an unmatched join gives, reads as an empty text
    QVariant valore(const char* tabella, const char* colonna) const {
        // Without a row the query stands on no record, so its values must not be asked for.
        if (!m_trovata)
            return QVariant();
        const int i = m_record.indexOf(Alias(QString::fromLatin1(tabella), QString::fromLatin1(colonna)));
        // A NULL is turned into an invalid variant because a typed null number could otherwise
        // read as "0" instead of blank.
        return i < 0 || m_q.isNull(i) ? QVariant() : m_q.value(i);
    }

    // numbers as the boxes show them, with the decimal comma
    QString testo(const char* tabella, const char* colonna) const {
        // Fifteen significant digits hide binary rounding: 12.5 reads "12,5" and 0.1 + 0.2 reads
        // "0,3". Just floating values get the comma; a number the driver delivers as text keeps
        // its dot.
        const QVariant v = valore(tabella, colonna);
        if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
            return QString::number(v.toDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
        return v.toString().trimmed();
    }

private:
    // Held by reference: the query must outlive the reader and stay on its row while values are
    // read.
    const QSqlQuery& m_q;
    bool m_trovata;
    QSqlRecord m_record;
};

// The query's columns: each "Table.Column" under its alias, and the class attribute's when `conClasse`.
QString ColonneScelte(const QString& classe, bool conClasse) {
    QStringList colonne;
    for (const Colonna& c : kColonne) {
        const QString tabella = QString::fromLatin1(c.tabella), colonna = QString::fromLatin1(c.colonna);
        colonne << tabella + QLatin1Char('.') + colonna + QStringLiteral(" AS \"") + Alias(tabella, colonna) +
                       QLatin1Char('"');
    }
    // Here `classe` is the full column name, put into the SQL as it is because a name cannot be
    // bound, so the caller must have checked it. The alias stays the same whatever the column,
    // which lets LeggiCliente read it under one name.
    if (conClasse)
        colonne << QStringLiteral("PianoConti.") + classe + QStringLiteral(" AS \"PianoConti_ClasseAttr\"");
    return colonne.join(QStringLiteral(", "));
}

void LeggiDocumento(const RigaMostraTutto& riga, TestataDecodificata& d) {
    d.descDocumento = riga.testo("FattDocumenti", "Descrizione");
    d.magCausale = riga.testo("FattDocumenti", "MagCausale");
    d.prezzoDDT = riga.testo("FattDocumenti", "PrezzoDDT");
    d.tabSconti = riga.testo("FattDocumenti", "TabSconti");
    d.segno = riga.testo("FattDocumenti", "Segno");
    d.listinoDocumento = riga.testo("FattDocumenti", "Listino");
    d.doveStampoDesLung = riga.testo("FattDocumenti", "DoveStampoDesLung");
    d.regimeMargine = riga.testo("FattDocumenti", "RegimeMargine");
    d.pagamentoDocumento = riga.testo("FattDocumenti", "Pagamento");
    d.qualeImporto = riga.testo("MagCausali", "QualeImporto");
    // Covers a document type without a cause, a cause not in the table and a blank value alike, so
    // the field is never left empty, not even when the quote was not found.
    if (d.qualeImporto.isEmpty())
        d.qualeImporto = QStringLiteral("L");
    // These come from the price list the header itself names; listinoDocumento above is the
    // document type's own code, and the customer's is read in LeggiCliente. The three may differ.
    d.descListino = riga.testo("Listini", "Descrizione");
    d.listinoIvato = riga.testo("Listini", "Ivato");
    d.monetaListino = riga.testo("Listini", "Moneta");
    d.listinoSconto = riga.testo("Listini", "Sconto");
    d.listinoModSconto = riga.testo("Listini", "ScoSomSost");
}

ClienteTestata LeggiCliente(const RigaMostraTutto& riga, bool conClasse) {
    ClienteTestata c;
    auto t = [&riga](const char* colonna) { return riga.testo("PianoConti", colonna); };
    c.ragSoc = t("RagSoc");
    c.ragSoc2 = t("RagSoc2");
    c.descrizione = t("Descrizione");
    c.indirizzo = t("Indirizzo");
    c.cap = t("CAP");
    c.localita = t("Localita");
    c.pr = t("Pr");
    c.stato = t("Stato");
    c.partIva = t("PartIva");
    c.codFisc = t("CodFisc");
    c.telefono = t("Telefono");
    // Read without testo, so the note keeps its leading and trailing spaces and line breaks.
    c.nota = riga.valore("PianoConti", "NoteCF").toString();
    c.dicIntenti = t("DicIntenti");
    c.ragRb = t("RagRb");
    c.bolli = t("Bolli");
    c.speseBan = t("SpeseBan");
    // The risk, the credit limit and the closing date stay variants: the type the driver gave is
    // kept, and an invalid one tells a NULL from a 0.
    c.rischio = riga.valore("PianoConti", "Rischio");
    c.fido = riga.valore("PianoConti", "Fido");
    c.dataChiu = riga.valore("PianoConti", "DataChiu");
    c.ragOrd = t("RagOrd");
    c.listino = t("Listino");
    c.provv1 = t("Provv1");
    c.provv2 = t("Provv2");
    c.spesa = t("Spesa");
    c.categoria = t("Categoria");
    c.gruppoContr = t("GruppoContr");
    c.mastroContr = t("MastroContr");
    c.contoContr = t("ContoContr");
    // ClasseAttr is the tail of the fixed alias, not the column's real name, which may be
    // PdcClasseAttr2 for instance.
    c.classeAttr = conClasse ? t("ClasseAttr") : QString();
    c.pagamento = t("Pagamento");
    c.pagamento2 = t("Pagamento2");
    c.cassaPrev = t("CassaPrev");
    return c;
}

void LeggiDescrizioni(const RigaMostraTutto& riga, TestataDecodificata& d) {
    d.descPagamento = riga.testo("Pagamenti", "Descrizione");
    d.descBanca = riga.testo("Banche", "Descrizione");
    d.descIva = riga.testo("TabIva", "Descrizione");
    d.descMagazzProv = riga.testo("Magazzini", "Descrizione");
    d.descMoneta = riga.testo("Monete", "Descrizione");
    d.descAgente1 = riga.testo("Agenti", "RagSoc");
    d.provvAgente1 = riga.testo("Agenti", "Provv");
    d.descAgente2 = riga.testo("AgentiBis", "RagSoc");
    d.provvAgente2 = riga.testo("AgentiBis", "Provv");
    d.descLingua = riga.testo("Lingue", "Descrizione");
    d.descContratto = riga.testo("Contratti", "Descrizione");
}

void LeggiSpedizione(const RigaMostraTutto& riga, TestataDecodificata& d) {
    // The order here fixes what each position of d.indSped holds. The loop runs to the size of
    // d.indSped, so this list needs at least as many names; the carrier's below follows the same
    // rule with a shorter list.
    const char* indirizzo[] = {"RagSoc", "RagSoc2", "Indirizzo", "CAP", "Localita", "Pr", "Stato"};
    for (size_t i = 0; i < d.indSped.size(); ++i)
        d.indSped[i] = riga.testo("IndSped", indirizzo[i]);
    const char* vettore[] = {"RagSoc", "Indirizzo", "CAP", "Localita", "Pr"};
    for (size_t i = 0; i < d.vettore.size(); ++i)
        d.vettore[i] = riga.testo("Vettori", vettore[i]);
    d.descResa = riga.testo("Rese", "Descrizione");
    d.descTrasporto = riga.testo("Trasporti", "Descrizione");
}

} // namespace

TestataDecodificata LeggiTestataDecodificata(int anno, qlonglong numero, const QString& classe) {
    // The table name is read from the globals at each call and joined into the SQL text, while the
    // year and number are bound as parameters.
    const QString t = shell::globali().gsTabTesta;
    // the class attribute column only when the chart of accounts has it: its name comes from a setting
    const QString colonnaClasse = QStringLiteral("PdcClasseAttr") + classe.trimmed();
    // The tests run in this order so that the database is asked just about a well-formed name: "2"
    // gives PdcClasseAttr2 and is looked up, "2;x" stops at the pattern. Selecting a column that
    // does not exist would fail the whole query, not merely leave the attribute blank.
    const bool conClasse = !classe.trimmed().isEmpty() &&
                           !colonnaClasse.contains(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]"))) &&
                           ColonnaEsistente(QStringLiteral("PianoConti"), colonnaClasse);
    QSqlQuery q = Interroga(QStringLiteral("SELECT ") + ColonneScelte(colonnaClasse, conClasse) + ClausolaFrom(t) +
                                QStringLiteral(" WHERE ") + t + QStringLiteral(".Anno = ? AND ") + t +
                                QStringLiteral(".NumRif = ?"),
                            {anno, numero}, QStringLiteral("MostraTutto"));
    TestataDecodificata d;
    // The move to the first row has to come before the reader is used. The flag also goes to the
    // caller, which could not otherwise tell a missing quote from one whose codes are all blank.
    d.trovata = q.next();
    const RigaMostraTutto riga(q, d.trovata);
    LeggiDocumento(riga, d);
    d.cliente = LeggiCliente(riga, conClasse);
    LeggiDescrizioni(riga, d);
    LeggiSpedizione(riga, d);
    // Releases the cursor once the values have been copied into the result; the reader must not be
    // used after this.
    q.finish();
    return d;
}

} // namespace quote_header
