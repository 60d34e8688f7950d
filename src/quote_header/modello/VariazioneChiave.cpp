/*
 * Decides whether a stored quote can take another year and number, and moves its rows to the new
 * key. The refusal functions return the text to show, or an empty one when nothing stands in the
 * way. RifiutoNuovaChiave runs its checks in turn and stops at the first refusal.
 * SpostaRighePreventivo repeats only the lock check before it rewrites the three row tables; it
 * leaves the header table alone, so the caller has to move that one. Queries go through the
 * primary connection.
 */
#include "VariazioneChiave.h"

#include <QSqlQuery>
#include <QStringList>

#include "ErroreEsecuzione.h"
#include "ErroriDatabase.h"
#include "GestConnessioni.h"
#include "Globali.h"
#include "IstruzioneLegata.h"

namespace quote_header {

namespace {

const QString kOrigine = QStringLiteral("VariazioneChiave");

QSqlDatabase DatabasePrimario() {
    const shell::Globali& g = shell::globali();
    if (!g.ggGestConn)
        ErroriDatabase::Solleva(NumeriErrore::OggettoNonImpostato, QStringLiteral("Connessione non aperta"), kOrigine);
    return g.ggGestConn->DatabaseConnessione(g.gsConnPrimaria);
}

QString Testo(ChiavePreventivo chiave) {
    // The number comes before the year, the reverse of the key's order in the queries: number 12
    // of 2024 reads "12/2024".
    return QStringLiteral("%1/%2").arg(chiave.numero).arg(chiave.anno);
}

// Whether `tabella` has a row of that quote.
bool HaRighe(const QString& tabella, ChiavePreventivo chiave) {
    // A table name cannot be bound as a parameter, so it is put into the text and must come from
    // the program's own settings; the key values are bound.
    QSqlQuery q = EseguiLegata(DatabasePrimario(),
                               QStringLiteral("SELECT 1 FROM %1 WHERE Anno = ? AND NumRif = ? LIMIT 1").arg(tabella),
                               {chiave.anno, chiave.numero}, kOrigine);
    return q.next();
}

// Who holds the quote's lock row; empty when nobody does.
QString Titolare(ChiavePreventivo chiave, bool& inUso) {
    QSqlQuery q = EseguiLegata(DatabasePrimario(),
                               QStringLiteral("SELECT Utente FROM LockGest WHERE Tipo = ? AND Anno = ? AND NumReg = ?"),
                               {shell::globali().gsTipoDoc, chiave.anno, chiave.numero}, kOrigine);
    // The flag is needed beside the returned text because a lock row with a blank user also gives
    // an empty name, yet the quote is in use.
    inUso = q.next();
    return inUso ? q.value(0).toString().trimmed() : QString();
}

// The kinds of the other programs' documents with rows made from that quote ("ordini", "DDT", "fatture"); their
// rows name it by year and number, and would be left naming a key a later quote may take.
QStringList DocumentiDalPreventivo(ChiavePreventivo chiave) {
    static const struct {
        const char* tabella;
        const char* nome;
    } kDocumenti[] = {{"OrdVenDett", "ordini"}, {"DdtDett", "DDT"}, {"FatDett", "fatture"}};
    QStringList trovati;
    for (const auto& d : kDocumenti) {
        // The document type is matched along with year and number, so rows made from another type
        // of document under the same key do not count. One row per table is enough.
        QSqlQuery q = EseguiLegata(DatabasePrimario(),
                                   QStringLiteral("SELECT 1 FROM %1 WHERE TipoProv = ? AND AnnoRifProv = ? AND "
                                                  "NumRifProv = ? LIMIT 1")
                                       .arg(QString::fromLatin1(d.tabella)),
                                   {shell::globali().gsTipoDoc, chiave.anno, chiave.numero}, kOrigine);
        if (q.next())
            trovati << QString::fromLatin1(d.nome);
    }
    return trovati;
}

QString RifiutoInUso(ChiavePreventivo chiave) {
    bool inUso = false;
    const QString utente = Titolare(chiave, inUso);
    if (!inUso)
        return QString();
    // Both texts go in with a single arg call, so a "%" sequence inside the user's name is not
    // taken for a placeholder.
    return QStringLiteral("Il preventivo %1 è in uso%2: anno e numero non si possono cambiare ora")
        .arg(Testo(chiave), utente.isEmpty() ? QString() : QStringLiteral(" da ") + utente);
}

} // namespace

// Rows found under a key would mix with those of the quote that takes it, so one row in any of the
// three tables refuses the number.
QString RifiutoRigheRimaste(ChiavePreventivo chiave) {
    const shell::Globali& g = shell::globali();
    for (const QString& tabella : {g.gsTabDett, g.gsTabLiv, g.gsTabSpese})
        if (HaRighe(tabella, chiave))
            return QStringLiteral("Sotto il numero %1 restano righe di un altro preventivo: scegliere un altro numero")
                .arg(Testo(chiave));
    return QString();
}

QString RifiutoAnnoDellaData(int anno, const QDate& data, int annoMagazzino) {
    if (anno == annoMagazzino)
        return QString();
    const QString giorno = data.toString(QStringLiteral("dd/MM/yyyy"));
    // Year 0 stands for a date outside the stock periods and needs its own text, since there is no
    // year to name. Otherwise asking for 2025 with a date in stock year 2024 gives the message
    // below.
    if (annoMagazzino == 0)
        return QStringLiteral("La data del preventivo (%1) non cade in un esercizio di magazzino: l'anno non si può "
                              "cambiare in %2")
            .arg(giorno)
            .arg(anno);
    return QStringLiteral("L'anno %1 non è l'esercizio di magazzino della data del preventivo (%2, esercizio %3): "
                          "l'anno resta quello della data")
        .arg(anno)
        .arg(giorno)
        .arg(annoMagazzino);
}

QString RifiutoNuovaChiave(ChiavePreventivo da, ChiavePreventivo a) {
    const shell::Globali& g = shell::globali();
    // The new key is tested for being free, in the header table and then in the row tables; the
    // old key is tested for documents that refer to it and for a lock.
    if (HaRighe(g.gsTabTesta, a))
        return QStringLiteral("Il preventivo %1 esiste già: scegliere un altro numero").arg(Testo(a));
    if (const QString rimaste = RifiutoRigheRimaste(a); !rimaste.isEmpty())
        return rimaste;
    if (const QStringList documenti = DocumentiDalPreventivo(da); !documenti.isEmpty())
        return QStringLiteral("Dal preventivo %1 sono stati fatti %2 che lo richiamano per anno e numero: anno e "
                              "numero non si possono cambiare")
            .arg(Testo(da), documenti.join(QStringLiteral(", ")));
    return RifiutoInUso(da);
}

bool SpostaRighePreventivo(ChiavePreventivo da, ChiavePreventivo a, util::MessaggiServizio& messaggi) {
    const shell::Globali& g = shell::globali();
    // The lock query is inside the try as well, so a failed read ends as a message and false, like
    // a failed update.
    try {
        // a workstation that opened the rows meanwhile would write them back under the old key
        if (const QString inUso = RifiutoInUso(da); !inUso.isEmpty()) {
            messaggi << util::Comunicazione(inUso);
            return false;
        }
        // Values bind by position, the new key first and the old one last; swapping them would
        // look for rows under the new key. A table without rows for the quote is no error. No
        // transaction is opened here, so undoing tables already moved when a later update fails
        // rests with the caller.
        for (const QString& tabella : {g.gsTabDett, g.gsTabLiv, g.gsTabSpese})
            EseguiLegata(
                DatabasePrimario(),
                QStringLiteral("UPDATE %1 SET Anno = ?, NumRif = ? WHERE Anno = ? AND NumRif = ?").arg(tabella),
                {a.anno, a.numero, da.anno, da.numero}, kOrigine);
    } catch (const ErroreEsecuzione&) {
        messaggi << util::RiquadroErroreCorrente();
        return false;
    }
    return true;
}

} // namespace quote_header
