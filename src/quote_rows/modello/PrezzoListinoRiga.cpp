/*
 * Works out the list price of a quote row and answers the questions about promotions that go with
 * it. The row's keys and the quote's header are merged into one request for the shared price
 * search, which runs on the quote's list and, when that yields zero, perhaps on the base list.
 * Both searches write into the same outcome, so their order decides what survives: messages add
 * up, while price and success are overwritten. The zone discount comes off last, once a price is
 * settled. The promotion check on levels is separate and queries the database directly.
 */
#include "PrezzoListinoRiga.h"

#include <algorithm>

#include "Confronti.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "PrezzoRiga.h"
#include "UtilGenerali.h"

namespace quote_rows {

ChiaviPrezzoRiga ChiaviPrezzoRiga::DellaRiga(const RigaPreventivo& riga) {
    ChiaviPrezzoRiga c;
    c.articolo = riga.articolo;
    c.unitaMisura = riga.unitaMisura;
    c.fattoreConv = ValoreCifra(riga.fattoreConv);
    c.aliquotaIva = riga.aliquotaIva;
    c.livello1 = riga.livello1;
    c.livello2 = riga.livello2;
    return c;
}

bool EsitoPrezzoListino::Promozione() const {
    return ModoPromozione(modoSconto);
}

namespace {

// The list and its VAT-included counterpart are parameters, not read from the header, so that the
// same request serves both the quote's list and the base list.
documents::RichiestaPrezzoRiga Richiesta(const ChiaviPrezzoRiga& riga, const TestataPrezzoRiga& testata,
                                         const QString& listino, const QString& listinoIvato) {
    documents::RichiestaPrezzoRiga r;
    r.tipoImporto = testata.tipoImporto;
    r.tipoConto = testata.tipoConto;
    r.conto = testata.conto;
    r.annoMag = testata.annoMag;
    r.articolo = riga.articolo;
    r.listino = listino;
    r.listinoIvato = listinoIvato;
    r.documentoIvato = testata.documentoIvato;
    r.dataRif = testata.dataRif;
    r.moneta = testata.moneta;
    r.decimali = static_cast<qint16>(testata.decimali);
    r.fattoreConv = riga.fattoreConv;
    r.um = riga.unitaMisura;
    r.aliquotaIva = riga.aliquotaIva;
    r.schemaLivelli = testata.schemaLivelli;
    r.livello1 = riga.livello1;
    r.livello2 = riga.livello2;
    return r;
}

// One search into the outcome: a failed one (reported) leaves no price and the list discount as it was.
void Cerca(const ChiaviPrezzoRiga& riga, const TestataPrezzoRiga& testata, const QString& listino,
           const QString& listinoIvato, EsitoPrezzoListino& esito) {
    const documents::EsitoPrezzoRiga trovato =
        documents::CercaPrezzoRiga(Richiesta(riga, testata, listino, listinoIvato));
    // Appended, not assigned, so the first list's messages are still there after a base list
    // search.
    esito.messaggi += trovato.messaggi;
    esito.riuscita = trovato.riuscita;
    esito.prezzo = trovato.riuscita ? trovato.prezzo : 0;
    // Leaving here keeps the discount of an earlier search: if the quote's list succeeds with
    // price 0 and discount "10" and the base list then fails, the outcome is failed with price 0
    // but still carries "10".
    if (!trovato.riuscita)
        return;
    esito.conSconto = true;
    esito.scontoListino = trovato.scontoListino;
    esito.modoSconto = trovato.modoSconto;
}

} // namespace

EsitoPrezzoListino CercaPrezzoListino(const ChiaviPrezzoRiga& riga, const TestataPrezzoRiga& testata) {
    EsitoPrezzoListino esito;
    Cerca(riga, testata, testata.listino, testata.listinoIvato, esito);
    // Zero stands both for a failed search and for a list that holds no price, so either one leads
    // to the base list.
    if (esito.prezzo == 0 && testata.cercaListinoBase)
        Cerca(riga, testata, testata.listinoBase, testata.listinoBaseIvato, esito);
    // Taken off after both searches, so it never affects the choice of list above.
    if (testata.scontoZona && esito.riuscita)
        esito.prezzo = MenoScontoZona(esito.prezzo, *testata.scontoZona);
    return esito;
}

EsitoPrezzoListino CercaPrezzoListino(const RigaPreventivo& riga, const TestataPrezzoRiga& testata) {
    return CercaPrezzoListino(ChiaviPrezzoRiga::DellaRiga(riga), testata);
}

// The zone discount is an amount, not a percentage: 10 less 12 gives 0, while -10 less 2 gives
// -12.
double MenoScontoZona(double prezzo, double zona) {
    const double netto = prezzo - zona;
    return prezzo >= 0 ? std::max(0.0, netto) : netto;
}

bool ModoPromozione(const QString& modoSconto) {
    return util::UgualeA(modoSconto, QStringLiteral("P")) || util::UgualeA(modoSconto, QStringLiteral("Q"));
}

QString AvvisoPromozioneRiga(bool prezzoPromozione, bool rigaInPromozione) {
    if (prezzoPromozione && !rigaInPromozione)
        return QStringLiteral("Attenzione: articolo con prezzo IN PROMOZIONE");
    if (!prezzoPromozione && rigaInPromozione)
        return QStringLiteral("Attenzione: articolo con prezzo NON in promozione");
    return QString();
}

QString DomandaLivelliInPromozione() {
    return QStringLiteral("Ci sono livelli con prezzo in promozione\nConsidero questo dettaglio in promozione?");
}

// Both ends of the promotion period count, and one matching row is enough, whichever level it
// belongs to.
bool LivelliInPromozione(const QString& articolo, const QString& listino, const QVariant& dataRif) {
    const auto& g = shell::globali();
    const UtilGenerali& u = ggUtil();
    const QString sql = QStringLiteral("SELECT Articolo FROM ArtLisPromozioni WHERE Articolo = ") +
                        u.LetteraleSql(QVariant(articolo), TipoLetterale::Testo) + QStringLiteral(" AND Listino = ") +
                        u.LetteraleSql(QVariant(listino), TipoLetterale::Testo) +
                        QStringLiteral(" AND DataInizioProm <= ") + u.LetteraleSql(dataRif, TipoLetterale::Data) +
                        QStringLiteral(" AND DataFineProm >= ") + u.LetteraleSql(dataRif, TipoLetterale::Data);
    GestRecordset rs;
    const QString handle = rs.ApriRecordset(g.ggGestConn, g.gsConnPrimaria, QString(), sql, false, 4);
    // Must be read before the recordset is closed, since it needs the open handle.
    const bool vuoto = rs.RecordsetVuoto(handle);
    rs.ChiudiRecordset(handle);
    return !vuoto;
}

} // namespace quote_rows
