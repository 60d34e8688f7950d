/*
 * Holds the fixed tables that tie each code box of the header to what its decoding fills, and the
 * small functions that turn decoded values into box text. The lookups search those tables by box
 * index and hand back an entry, which tells the caller which field to decode and where the results
 * go. For a coded address, that entry then goes into TestoLibero with the decoded columns, and the
 * result is a list of writes for the caller to apply. Nothing here touches a window or a database,
 * and the tables are the only shared data, all constant.
 */
#include "RegoleDecodificheTestata.h"

#include "Confronti.h"
#include "ControlliTestata.h"

namespace quote_header {

namespace {

// Columns and destination boxes pair up by position, so both lists of an entry must keep the same
// length and order.
const DecodificaSemplice kSemplici[] = {
    {CampoTestata::Pagamento,
     QStringLiteral("Pagamento"),
     EtichettaTestata::DescPagamento,
     {QStringLiteral("Sconto")},
     {CampoTestata::ScontoPag}},
    {CampoTestata::Banca, QStringLiteral("Banca"), EtichettaTestata::DescBanca, {}, {}},
    {CampoTestata::Iva, QStringLiteral("Iva"), EtichettaTestata::DescIva, {}, {}},
    {CampoTestata::MagazzProv, QStringLiteral("Magazzino"), EtichettaTestata::DescMagazzProv, {}, {}},
    {CampoTestata::Lingua, QStringLiteral("Lingua"), EtichettaTestata::DescLingua, {}, {}},
    {CampoTestata::Contratto,
     QStringLiteral("Contratti"),
     EtichettaTestata::DescContratto,
     {QStringLiteral("CIG"), QStringLiteral("CUP")},
     {CampoTestata::CIG, CampoTestata::CUP},
     true},
};

const DecodificaAgente kAgenti[] = {
    {CampoTestata::Agente1, EtichettaTestata::ProvvAgente1, CampoTestata::PercProvv1, CampoTestata::TipoProvv, false},
    {CampoTestata::Agente2, EtichettaTestata::ProvvAgente2, CampoTestata::PercProvv2, CampoTestata::TipoProvv2, true},
};

// Visible boxes and their hidden twins match by position. The visible list may be longer than the
// columns, never shorter, because TestoLibero subtracts the two sizes to find its first box.
const IndirizzoCodificato kIndirizzi[] = {
    {CampoTestata::IndSped,
     QStringLiteral("IndSped"),
     {QStringLiteral("Ragsoc"), QStringLiteral("RagSoc2"), QStringLiteral("Indirizzo"), QStringLiteral("CAP"),
      QStringLiteral("Localita"), QStringLiteral("Pr"), QStringLiteral("Stato")},
     {CampoTestata::RagSocSpedVista, CampoTestata::RagSoc2SpedVista, CampoTestata::IndirizzoSpedVista,
      CampoTestata::CAPSpedVista, CampoTestata::LocalitaSpedVista, CampoTestata::PrSpedVista,
      CampoTestata::StatoSpedVista},
     {CampoTestata::RagSocSped, CampoTestata::RagSoc2Sped, CampoTestata::IndirizzoSped, CampoTestata::CAPSped,
      CampoTestata::LocalitaSped, CampoTestata::PrSped, CampoTestata::StatoSped},
     GruppoTestata::Destinazione,
     true},
    // the carrier's name is its description; its address comes in the columns
    {CampoTestata::Vettore,
     QStringLiteral("Vettore"),
     {QStringLiteral("Indirizzo"), QStringLiteral("CAP"), QStringLiteral("Localita"), QStringLiteral("Pr")},
     {CampoTestata::RagSocVettVista, CampoTestata::IndirizzoVettVista, CampoTestata::CAPVettVista,
      CampoTestata::LocalitaVettVista, CampoTestata::PrVettVista},
     {CampoTestata::RagSocVett, CampoTestata::IndirizzoVett, CampoTestata::CAPVett, CampoTestata::LocalitaVett,
      CampoTestata::PrVett},
     GruppoTestata::Vettore},
    {CampoTestata::Resa,
     QStringLiteral("Resa"),
     {},
     {CampoTestata::DescResaVista},
     {CampoTestata::DescResa},
     GruppoTestata::Resa},
    {CampoTestata::Trasporto,
     QStringLiteral("Trasporto"),
     {},
     {CampoTestata::DescTrasportoVista},
     {CampoTestata::DescTrasporto},
     GruppoTestata::Trasporto},
};

// The pointer returned refers to the static table itself, so it stays valid and must not be
// deleted.
template <typename T, size_t N> const T* Cerca(const T (&tabella)[N], int indice) {
    for (const T& voce : tabella)
        if (voce.indice == indice)
            return &voce;
    return nullptr;
}

} // namespace

QString TestoColonnaTestata(const QVariant& valore) {
    // An empty column is blank whatever type the engine's driver gives it: PostgreSQL types an empty number.
    if (valore.isNull())
        return QString();
    switch (valore.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // Fifteen significant digits hide binary rounding noise and drop trailing zeros: 12.50
        // becomes "12,5".
        return QString::number(valore.toDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
    default:
        return valore.toString();
    }
}

QString ProvvigioneAgente(const QString& tipo, const QString& agente, const QString& provvCliente,
                          const QString& provvAgente) {
    // Tested before the type, so a type left over from a removed agent yields no commission.
    if (agente.trimmed().isEmpty())
        return QString();
    if (util::StessoCodice(tipo, QStringLiteral("C")))
        return provvCliente;
    if (util::StessoCodice(tipo, QStringLiteral("G")))
        return provvAgente;
    return QString();
}

QVariant ContestoIndirizzo(const QString& tipo, const QString& conto) {
    // The result has two shapes, a plain account or a list of kind and account, and whoever reads
    // it must handle both.
    return tipo.trimmed().isEmpty() ? QVariant(conto) : QVariant(QVariantList{tipo, conto});
}

const DecodificaSemplice* DecodificaDelCampo(int indice) {
    return Cerca(kSemplici, indice);
}

const DecodificaAgente* AgenteDelCampo(int indice) {
    return Cerca(kAgenti, indice);
}

const IndirizzoCodificato* IndirizzoDelCampo(int indice) {
    return Cerca(kIndirizzi, indice);
}

ScrittureIndirizzo TestoLibero(const IndirizzoCodificato& indirizzo, bool codiceVuoto, bool modifica,
                               const QStringList& memorizzati, const QVariantList& colonne) {
    ScrittureIndirizzo s;
    if (codiceVuoto) {
        s.aperto = true;
        // When the quote is merely shown, the group opens but no text is written. A stored list
        // that is too short gives blank texts.
        if (modifica)
            for (int i = 0; i < indirizzo.visibili.size(); ++i)
                s.testi.append({indirizzo.visibili[i], memorizzati.value(i)});
        return s;
    }
    // the columns fill the last visible boxes: the first one may hold the description
    const int primo = static_cast<int>(indirizzo.visibili.size() - indirizzo.colonne.size());
    // With the carrier's five boxes and four columns, primo is 1, so box 0 is left alone. The
    // delivery address has seven of each and starts at 0. A column missing from the values blanks
    // its box.
    for (int i = 0; i < indirizzo.colonne.size(); ++i)
        s.testi.append({indirizzo.visibili[primo + i], TestoColonnaTestata(colonne.value(i))});
    // These writes go to the hidden twins, not to the visible boxes just filled.
    if (modifica)
        for (int i : indirizzo.memorizzati)
            s.testi.append({i, QString()});
    return s;
}

} // namespace quote_header
