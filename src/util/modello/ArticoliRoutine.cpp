/*
 * Builds the SQL text for an article's levels, stock and captions, and shows the promotion notice.
 * The two queries run on the primary connection through a local GestRecordset: open, read through
 * the handle, close, so values are copied out before the close. Arguments enter the SQL through
 * LetteraleSql, after valoreArgomento has replaced a text box by its text where one is accepted.
 * Nothing is cached between calls.
 */
#include "ArticoliRoutine.h"

#include <QStringList>

#include "Confronti.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "ParametriMenu.h"
#include "UtilGenerali.h"
#include "Varianti.h"
#include "MessaggiComuni.h"

namespace util {

namespace {

// Levels are in use: read anew on each call, since the menu may change the parameter at any time.
bool taglieInUso() {
    return StessoNome(shell::LeggiParMenu(QStringLiteral("Mag.GesTaglie")).toString(), QStringLiteral("S"));
}

// A text box passed in place of a value stands for its text.
QVariant valoreArgomento(const QVariant& valore) {
    // Only a live widget is replaced by its text; a null pointer or an object of another kind goes
    // on as it came.
    if (valore.isValid() && !EUnNull(valore) && valore.canConvert<QObject*>()) {
        if (const QObject* controllo = valore.value<QObject*>(); controllo && controllo->isWidgetType())
            return UtilGenerali::TestoOggetto(controllo);
    }
    return valore;
}

// "Table.Col AS "Table.Col"": a joined column under the qualified name the record-set component is asked for.
QString colonna(const QString& tabella, const QString& nome) {
    // The alias keeps the two joins of LivGruppi apart, since both bring a LivGruppo and a
    // Descrizione. The names later given to ValoreCampo must match these aliases.
    const QString qualificato = tabella + QLatin1Char('.') + nome;
    return qualificato + QStringLiteral(" AS \"") + qualificato + QLatin1Char('"');
}

} // namespace

QString SegnapostoLivello() {
    return QStringLiteral("~ç~");
}

// The text starts with " And", so it must follow a condition already present in the caller's Where
// clause. Both levels are always named, used or not.
QString FiltroLivelli(int numLivelli, const QVariant& livello1, const QVariant& livello2, bool segnaposto,
                      bool livelliForzati) {
    const auto& u = ggUtil();
    const auto condizione = [&](int livello, const QVariant& valore) {
        // `livelliForzati` replaces only the group count: with levels not in use, or with
        // `segnaposto`, the placeholder is still written. With `numLivelli` 1 and both levels
        // given, the first is compared with its value and the second with the placeholder. Only
        // Empty counts as not given here; Null does not.
        const bool usato =
            taglieInUso() && valore.isValid() && !segnaposto && (numLivelli >= livello || livelliForzati);
        return QStringLiteral(" And Livello%1 = ").arg(livello) +
               u.LetteraleSql(usato ? valoreArgomento(valore) : QVariant(SegnapostoLivello()), TipoLetterale::Testo);
    };
    const QString primo = condizione(1, livello1);
    return primo + condizione(2, livello2);
}

QVariant TagliaDestra(const QVariant& valore) {
    // Null must leave before the conversion below, which would turn it into a text.
    if (EUnNull(valore))
        return valore;
    QString testo = valore.toString();
    // Only plain spaces at the end are cut; tabs, line breaks and leading blanks stay.
    qsizetype fine = testo.size();
    while (fine > 0 && testo.at(fine - 1) == QLatin1Char(' '))
        --fine;
    testo.truncate(fine);
    return testo;
}

double ProgressiviArticolo(const QString& articolo, int anno, const QVariant& magazzino, const QVariant& livello1,
                           const QVariant& livello2, double* disponibilita, double* giacenza, double* ordinato,
                           const QVariant& tipo) {
    const auto& u = ggUtil();
    // Sums without a Group By answer one row even when nothing matches, so the reading below needs
    // no test for an empty record set.
    QString sql = QStringLiteral("Select sum(QtaIniziale) As SumQtaIniziale, sum(QtaCarico) As SumQtaCarico"
                                 ", sum(QtaSCarico) As SumQtaSCarico, sum(QtaOrdFor) As SumQtaOrdFor"
                                 ", sum(QtaImpCli) As SumQtaImpCli from ArticoliProg Where Anno = ") +
                  u.LetteraleSql(anno, TipoLetterale::Intero) + QStringLiteral(" and Articolo = ") +
                  u.LetteraleSql(articolo, TipoLetterale::Testo);
    const QVariant mag = valoreArgomento(magazzino);
    if (!u.EVuoto(mag))
        sql += QStringLiteral(" and Magazzino = ") + u.LetteraleSql(mag, TipoLetterale::Testo);
    // A level never given (Empty) asks for no particular level, as Null does.
    const QVariant liv1 = valoreArgomento(livello1);
    // An empty text is still a condition here, unlike the warehouse, where a blank one lifts the
    // limit.
    if (liv1.isValid() && !EUnNull(liv1))
        sql += QStringLiteral(" and Livello1 = ") + u.LetteraleSql(liv1, TipoLetterale::Testo);
    const QVariant liv2 = valoreArgomento(livello2);
    if (liv2.isValid() && !EUnNull(liv2))
        sql += QStringLiteral(" and Livello2 = ") + u.LetteraleSql(liv2, TipoLetterale::Testo);

    const auto& g = shell::globali();
    GestRecordset rs;
    const QString h = rs.ApriRecordset(g.ggGestConn, g.gsConnPrimaria, QString(), sql, false, 4);
    // Sums over no row are Null: they read as 0.
    const auto somma = [&](const char* campo) {
        return rs.ValoreCampo(h, QLatin1String(campo), TipoValore::Doppio).toDouble();
    };
    const double iniziale = somma("SumQtaIniziale");
    const double carico = somma("SumQtaCarico");
    const double scarico = somma("SumQtaScarico");
    const double ordFor = somma("SumQtaOrdFor");
    const double impCli = somma("SumQtaImpCli");
    rs.ChiudiRecordset(h);

    // The ordered quantity is rounded to the quantity decimals too: a whole-unit figure would not add up with
    // the availability it is part of.
    const auto arrotonda = [&](double v) { return u.Arrotonda(v, QStringLiteral("A"), 1, -g.giNumDecQtaBis); };
    // Both figures are rounded from the raw sums, not one from the other. Opening 10, received 5,
    // issued 3, ordered 4 and committed 6 give a stock of 12 and an availability of 10.
    const double disp = arrotonda(iniziale + carico - scarico + ordFor - impCli);
    const double giac = arrotonda(iniziale + carico - scarico);
    if (disponibilita)
        *disponibilita = disp;
    if (giacenza)
        *giacenza = giac;
    if (ordinato)
        *ordinato = arrotonda(ordFor);

    // An explicit `tipo` wins over the default, and a value other than "D" answers the stock. The
    // choice affects only the returned figure: the out values are already filled.
    const QString genere = tipo.isValid() && !EUnNull(tipo)
                               ? tipo.toString()
                               : QString(disponibilita ? QStringLiteral("D") : QStringLiteral("G"));
    return StessoNome(genere, QStringLiteral("D")) ? disp : giac;
}

void DidascalieLivelliArticolo(QString& articolo, QString& didascalia1, QString& didascalia2, int& numLivelli) {
    // The defaults are set before the early exits, so the captions are filled even when no article
    // is read.
    didascalia1 = QStringLiteral("Livello 1:");
    didascalia2 = QStringLiteral("Livello 2:");
    if (!taglieInUso())
        return;
    articolo = TagliaDestra(articolo).toString();
    if (articolo.isEmpty())
        return;

    const auto& u = ggUtil();
    const QStringList colonne{colonna(QStringLiteral("Articoli"), QStringLiteral("Articolo")),
                              colonna(QStringLiteral("Articoli"), QStringLiteral("LivGruppo1")),
                              colonna(QStringLiteral("Articoli"), QStringLiteral("LivGruppo2")),
                              colonna(QStringLiteral("LivGruppi_1"), QStringLiteral("LivGruppo")),
                              colonna(QStringLiteral("LivGruppi_1"), QStringLiteral("Descrizione")),
                              colonna(QStringLiteral("LivGruppi_2"), QStringLiteral("LivGruppo")),
                              colonna(QStringLiteral("LivGruppi_2"), QStringLiteral("Descrizione"))};
    const QString sql =
        QStringLiteral("SELECT ") + colonne.join(QStringLiteral(", ")) +
        QStringLiteral(" FROM (Articoli LEFT JOIN LivGruppi AS LivGruppi_1"
                       " ON Articoli.LivGruppo1 = LivGruppi_1.LivGruppo)"
                       " LEFT JOIN LivGruppi AS LivGruppi_2 ON Articoli.LivGruppo2 = LivGruppi_2.LivGruppo"
                       " WHERE Articoli.Articolo = ") +
        u.LetteraleSql(articolo, TipoLetterale::Testo);

    const auto& g = shell::globali();
    GestRecordset rs;
    const QString h = rs.ApriRecordset(g.ggGestConn, g.gsConnPrimaria, QString(), sql, false, 4);
    if (!rs.RecordsetVuoto(h)) {
        const auto pieno = [&](const char* campo) { return !u.EVuoto(rs.ValoreCampo(h, QLatin1String(campo))); };
        // The second group is tested first, so an article with only LivGruppo2 filled counts as 2.
        // The count rests on the article's own columns, not on the joined ones: a group code with
        // no row in LivGruppi still counts, and its caption keeps the default.
        numLivelli = pieno("Articoli.LivGruppo2") ? 2 : pieno("Articoli.LivGruppo1") ? 1 : 0;
        const auto didascalia = [&](const char* campo, QString& testo) {
            const QVariant descrizione = rs.ValoreCampo(h, QLatin1String(campo));
            if (!u.EVuoto(descrizione))
                testo = descrizione.toString() + QLatin1Char(':');
        };
        didascalia("LivGruppi_1.Descrizione", didascalia1);
        didascalia("LivGruppi_2.Descrizione", didascalia2);
    }
    rs.ChiudiRecordset(h);
}

// The record set belongs to the caller: the current record is read where it stands, and the handle
// is neither moved nor closed here. The description is read only when the notice is due.
void AvvisoPromozione(GestRecordset& gestore, const QString& handle) {
    if (StessoNome(gestore.ValoreCampo(handle, QStringLiteral("MessProm"), TipoValore::Testo).toString(),
                   QStringLiteral("S")))
        MsgPromozione(gestore.ValoreCampo(handle, QStringLiteral("Descrizione"), TipoValore::Testo).toString());
}

void MsgPromozione(const QString& descrizione) {
    shell::MsgCom(QStringLiteral("Articolo con prezzo in promozione: \r\n") + descrizione, QStringLiteral("&Ok"),
                  QVariant(), QVariant(), QVariant(), 80, false, 600, QVariant(), 1, QVariant(), false);
}

} // namespace util
