/*
 * Carries out the checks and locks that precede the rows or expenses window of a stored quote. The
 * instance methods work on the quote in m_chiave and take the document type from the shell's
 * globals; the two static ones need no quote key. The methods don't call one another, so their
 * order is the caller's to keep.
 */
#include "AperturaDettaglio.h"

#include <QSqlQuery>

#include "BlocchiAbbandonati.h"
#include "BloccoDocumenti.h"
#include "Confronti.h"
#include "CopiaLavoro.h"
#include "GestConnessioni.h"
#include "Globali.h"
#include "UtilGenerali.h"

namespace quote_header {

AperturaDettaglio::Recupero AperturaDettaglio::RecuperaBlocco(util::MessaggiServizio& messaggi) const {
    const documents::BloccoAbbandonato blocco =
        documents::EsaminaBloccoAbbandonato(shell::globali().gsDescDoc, m_chiave.anno, m_chiave.numero);
    if (!blocco.trovato)
        return Recupero::Nessuno;
    // The user is asked only when an abandoned lock was found. m_chiedi must hold a callable by
    // then, since calling an empty std::function throws.
    const int scelta = m_chiedi({blocco.domanda, blocco.pulsanti});
    switch (documents::RecuperaBloccoAbbandonato(blocco, scelta, messaggi)) {
    case documents::EsitoRecupero::Riportate:
        return Recupero::Riportate;
    case documents::EsitoRecupero::Annullato:
        return Recupero::Annullato;
    default:
        return Recupero::Nessuno;
    }
}

bool AperturaDettaglio::ApriCopiaDiLavoro(util::MessaggiServizio& messaggi) const {
    const auto& g = shell::globali();
    QString alias = QStringLiteral("Standard");
    return documents::ApriCopiaLavoro(g.gsTipoDoc, g.gsDescDoc, m_chiave.anno, m_chiave.numero, g.gsTipoDoc, 0, alias,
                                      false, messaggi);
}

bool AperturaDettaglio::BloccaPerSpese() const {
    const auto& g = shell::globali();
    QString alias = QStringLiteral("Standard");
    QString utente, gestione = g.gsTipoDoc, varie, statoTrovato;
    // A result of zero or less counts as locked; a positive one makes the method return false.
    return shell::BloccaDocumento(QStringLiteral("S"), g.gsTipoDoc, m_chiave.anno, m_chiave.numero, true, true, alias,
                                  QStringLiteral("il preventivo"), utente, gestione, varie, false, QString(), 0, 0, 0,
                                  statoTrovato) <= 0;
}

std::pair<double, double> AperturaDettaglio::ScontoZona(const QString& zona) {
    const auto& g = shell::globali();
    // Without zone discounts, or with a blank zone, the database is not queried. An unknown zone
    // and a failed query end in the same pair of zeros, so the caller can't tell these cases
    // apart.
    if (!util::StessoCodice(g.gsScoZona, QStringLiteral("S")) || ggUtil().EVuoto(QVariant(zona)))
        return {0, 0};
    QSqlQuery q(g.ggGestConn->DatabaseConnessione(g.gsConnPrimaria));
    q.prepare(QStringLiteral("SELECT Sconto, ScontoLire FROM Zona WHERE Zona = ?"));
    q.addBindValue(zona.trimmed());
    if (q.exec() && q.next())
        return {ggUtil().ValoreDouble(q.value(0)), ggUtil().ValoreDouble(q.value(1))};
    return {0, 0};
}

int AperturaDettaglio::Abilitazione(const QString& stato, bool paginaScrivibile, int abilitazione) {
    // The conditional applies to the whole "or": with abilitazione 2, state "E" gives 0, a page
    // that may not write gives 0, and another state on a writable page gives 2.
    return util::StessoCodice(stato, QStringLiteral("E")) || !paginaScrivibile ? 0 : abilitazione;
}

} // namespace quote_header
