// The article a code typed into the row names: a barcode, an article's code, the code chosen in the lookup list,
// or a composite barcode carrying the article's level codes.
#include "CrvCodBar.h"
#include "DecodificaValori.h"
#include "RigaInModifica.h"

namespace quote_rows {

namespace {

// The article of `codice` by lookup `chiave`, its barcode first in the barcode search mode `contesto`.
std::optional<ArticoloDelCodice> Decodifica(const ArticoloRiga& articolo, const QString& chiave, const QString& codice,
                                            int contesto) {
    QVariant colonne = articolo.Colonne();
    QVariant descrizione;
    // the inactive articles are left out as the article box's own decoding leaves them out
    if (util::DecodCodiceValore(chiave, QVariant(codice), descrizione, QVariant(contesto), 0, 8, QString(), 0, &colonne,
                                util::FiltroInattivi(chiave, QString(), true))
            .toInt() != -1)
        return std::nullopt;
    return ArticoloDelCodice{articolo.DaColonne(colonne), descrizione.toString(), std::nullopt};
}

} // namespace

std::optional<ArticoloDelCodice> TrovaArticolo(const ArticoloRiga& articolo, const QString& codice,
                                               const RicercaArticolo& ricerca, RicercaCodiciRiga& domande) {
    const QString perCodice = QStringLiteral("Articolo");
    if (std::optional<ArticoloDelCodice> trovato =
            Decodifica(articolo, QStringLiteral("ArticoloCod"), codice, ricerca.codiceBarre))
        return trovato;
    if (const std::optional<QString> scelto = domande.CodiceScelto(CampoRigaPreventivo::Articolo, codice))
        if (std::optional<ArticoloDelCodice> trovato = Decodifica(articolo, perCodice, *scelto, 0))
            return trovato;
    if (!ricerca.codiceBarreLivelli)
        return std::nullopt;
    QString codiceArticolo = codice;
    QString descrizione;
    LivelliCodiceBarre livelli;
    if (!DecodCodBarLiv(ricerca.lunghezzaArticolo, codiceArticolo, descrizione, livelli.livello1, livelli.descrizione1,
                        livelli.livello2, livelli.descrizione2))
        return std::nullopt;
    std::optional<ArticoloDelCodice> trovato = Decodifica(articolo, perCodice, codiceArticolo, 0);
    if (trovato)
        trovato->livelli = livelli;
    return trovato;
}

} // namespace quote_rows
