#pragma once

#include <QString>
#include <QVariant>
#include <optional>

#include "MessaggiServizio.h"
#include "RigaPreventivo.h"

namespace quote_rows {

// What the price search of a row reads of its quote (or of the level window's copy of it).
struct TestataPrezzoRiga {
    QString tipoImporto; // "U" last cost, "M" weighted average cost, any other a price list
    QString tipoConto;   // "2" a supplier
    QString conto;
    qint16 annoMag = 0;
    QString listino, listinoIvato;
    QString listinoBase, listinoBaseIvato;
    bool cercaListinoBase = false; // the base list is searched when the quote's list gives no price
    QString documentoIvato;
    QVariant dataRif;
    QString moneta;
    int decimali = 2;       // the price decimals
    QVariant schemaLivelli; // missing = -1: prices do not depend on the levels
    // The customer's zone discount taken off the price found; none when the article's sector takes none.
    std::optional<double> scontoZona;
};

// The row's keys of the price search.
struct ChiaviPrezzoRiga {
    QString articolo;
    QString unitaMisura;
    double fattoreConv = 1;
    double aliquotaIva = 0;
    QString livello1, livello2;

    // The keys as the row holds them: the conversion factor's text read as a number, blank or no number 0.
    static ChiaviPrezzoRiga DellaRiga(const RigaPreventivo& riga);
};

// What the list-price search of a row found. `riuscita` and `prezzo` are the last search's (the base list's when
// it ran); the list discount and its mode are the last successful search's, none when every search failed. The
// searches' messages (a promotion's notice, an error) come in order, for the caller to raise.
struct EsitoPrezzoListino {
    bool riuscita = true;
    double prezzo = 0; // 0 after a failed search
    bool conSconto = false;
    QString scontoListino;
    QString modoSconto;
    util::MessaggiServizio messaggi;

    // The price found is a promotion price (mode "P" / "Q").
    bool Promozione() const;
};

// The row's list price: the quote's list, then the base list when that gives no price and the quote asks for it,
// less the zone discount. Reads only; never throws (a failed search comes back in the answer).
EsitoPrezzoListino CercaPrezzoListino(const ChiaviPrezzoRiga& riga, const TestataPrezzoRiga& testata);
EsitoPrezzoListino CercaPrezzoListino(const RigaPreventivo& riga, const TestataPrezzoRiga& testata);

// A price less the zone discount: never under 0 for a positive price; a credit article's negative price keeps the
// plain difference.
double MenoScontoZona(double prezzo, double zona);

// A promotion mode of the list discount ("P" customer discount dropped, "Q" kept).
bool ModoPromozione(const QString& modoSconto);

// The notice the level list window gives when the price found is, or is no longer, a promotion price while the
// level row says otherwise; empty when they agree.
QString AvvisoPromozioneRiga(bool prezzoPromozione, bool rigaInPromozione);

// The question the rows window asks for a level article when some of its levels run a promotion of the quote's list
// at the reference date, and that check.
QString DomandaLivelliInPromozione();
bool LivelliInPromozione(const QString& articolo, const QString& listino, const QVariant& dataRif);

} // namespace quote_rows
