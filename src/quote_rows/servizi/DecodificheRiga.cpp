/*
 * Turns the codes typed on a quote row into the labels and record values the row keeps. Each row
 * method goes through Decodifica, which picks the lookup for the field, decodes the code and, when
 * a non-blank code is not found, asks the lookup list for another and decodes that. The code is
 * passed by reference to the row's own field, so a choice from the list is already on the row when
 * the method goes on to use it. ContoRicavi can also fill the cost centre and then runs its
 * decoding.
 */
#include "DecodificheRiga.h"

#include "Confronti.h"
#include "DecodificaValori.h"
#include "ErroreEsecuzione.h"
#include "TestoInesistente.h"
#include "UtilGenerali.h"

namespace quote_rows {

namespace {

bool Vuoto(const QVariant& valore) {
    return ggUtil().EVuoto(valore);
}

} // namespace

LookupCodiceRiga LookupDelCodice(CampoRigaPreventivo campo) {
    switch (campo) {
    case CampoRigaPreventivo::CodiceIva:
        return {QStringLiteral("Iva"), QVariant()};
    case CampoRigaPreventivo::UnitaMisura:
        return {QStringLiteral("ArtUm"), QVariant()};
    case CampoRigaPreventivo::ContoRicavi:
        return {QStringLiteral("Conto"), 1}; // revenue accounts
    case CampoRigaPreventivo::CentroDiCosto:
        return {QStringLiteral("CentroDiCosto"), QVariant()};
    default:
        throw ErroreEsecuzione(NumeriErrore::ChiamataNonValida, QStringLiteral("Campo della riga senza decodifica"),
                               QStringLiteral("LookupDelCodice"));
    }
}

CodiceDecodificato DecodificaCodiceRiga(const QString& chiave, const QString& codice, const QStringList& colonne,
                                        const QVariant& contesto) {
    CodiceDecodificato esito;
    // Goes in as the column names and comes back as their values, through the pointer passed
    // below; with no columns asked a null pointer is passed instead.
    QVariant valori = colonne;
    QVariant descrizione;
    // The lookup answers -1 for a code it finds; any other number counts as not found.
    esito.trovato = util::DecodCodiceValore(chiave, QVariant(codice), descrizione, contesto, 0, 8, QString(), 0,
                                            colonne.isEmpty() ? nullptr : &valori)
                        .toInt() == -1;
    if (esito.trovato)
        esito.etichetta = descrizione.toString();
    else if (!codice.trimmed().isEmpty())
        esito.etichetta = TestoInesistente();
    if (!colonne.isEmpty())
        esito.colonne = valori.toList();
    // Pads with empty values up to the number of columns asked, so callers can use at(0) to at(2)
    // unchecked even when the code was not found.
    while (esito.colonne.size() < colonne.size())
        esito.colonne << QVariant();
    return esito;
}

// Only two of the four combinations warn: margin scheme with no percentage, and a percentage
// outside the scheme. For example, false with 10 gives the second text, false with Null gives an
// empty string.
QString AvvisoIvaMargine(bool regimeMargine, const QVariant& percMargine) {
    // a missing margin percentage comes back Null (typed on some engines) or as an empty text
    const bool senzaMargine = percMargine.isNull() || percMargine.toString().trimmed().isEmpty() ||
                              ggUtil().EVuoto(percMargine, TipoValore::Doppio);
    if (regimeMargine && senzaMargine)
        return QStringLiteral("Codice iva senza percentuale Iva margine");
    if (!regimeMargine && !senzaMargine)
        return QStringLiteral("Codice iva solo per gestione Iva margine");
    return QString();
}

CodiceDecodificato DecodificheRiga::Decodifica(CampoRigaPreventivo campo, QString& codice,
                                               const QStringList& colonne) const {
    const LookupCodiceRiga lookup = LookupDelCodice(campo);
    CodiceDecodificato esito = DecodificaCodiceRiga(lookup.chiave, codice, colonne, lookup.contesto);
    if (esito.trovato || codice.trimmed().isEmpty())
        return esito;
    const std::optional<QString> scelto = m_ricerca.CodiceScelto(campo, codice);
    // Without a choice the typed code stays on the row, with the not-found label.
    if (!scelto)
        return esito;
    codice = *scelto;
    // Decoded once more only: if the chosen code is not found either, the list does not open
    // again.
    return DecodificaCodiceRiga(lookup.chiave, codice, colonne, lookup.contesto);
}

void DecodificheRiga::Iva(RigaPreventivo& riga, util::MessaggiServizio& messaggi, RicalcolatiRiga& ricalcolati) const {
    const CodiceDecodificato iva = Decodifica(CampoRigaPreventivo::CodiceIva, riga.codiceIva,
                                              {QStringLiteral("Aliquota"), QStringLiteral("IvaMargine")});
    riga.descrizioni.iva = iva.etichetta;
    riga.aliquotaIva = ggUtil().ValoreDouble(iva.colonne.at(0));
    // Tested after label and rate are written, so blanking the code also replaces those of the
    // previous one.
    if (Vuoto(riga.codiceIva))
        return;
    const QString avviso = AvvisoIvaMargine(m_regimeMargine, iva.colonne.at(1));
    if (avviso.isEmpty())
        return;
    messaggi << util::MessaggioServizio{util::MessaggioServizio::Tipo::Comunicazione, avviso};
    riga.validita.Segna(CampoRigaPreventivo::CodiceIva, avviso);
    ricalcolati.iva = true;
}

void DecodificheRiga::Um(RigaPreventivo& riga) const {
    riga.descrizioni.um = Decodifica(CampoRigaPreventivo::UnitaMisura, riga.unitaMisura, {}).etichetta;
    if (!Vuoto(riga.articolo))
        return;
    // Read after Decodifica, so a unit chosen from the list is the one remembered.
    riga.ricordato.um = riga.unitaMisura;
    riga.ricordato.umAcquisti = riga.unitaMisura;
    riga.ricordato.umVendite = riga.unitaMisura;
}

void DecodificheRiga::ContoRicavi(RigaPreventivo& riga, bool proponiCentro) const {
    const CodiceDecodificato conto =
        Decodifica(CampoRigaPreventivo::ContoRicavi, riga.contoRicavi,
                   {QStringLiteral("CompGiornMens"), QStringLiteral("CdcObblig"), QStringLiteral("CDC")});
    riga.descrizioni.contoRicavi = conto.etichetta;
    riga.contoLetto = ContoRicaviLetto{conto.colonne.at(0).toString(), conto.colonne.at(1).toString()};
    if (!proponiCentro || !util::UgualeA(riga.contoLetto->cdcObbligatorio, QStringLiteral("S")))
        return;
    // Replaces whatever cost centre the row had, even when the account's column is empty.
    riga.centroDiCosto = conto.colonne.at(2).toString();
    CentroDiCosto(riga);
}

void DecodificheRiga::CentroDiCosto(RigaPreventivo& riga) const {
    riga.descrizioni.centroDiCosto = Decodifica(CampoRigaPreventivo::CentroDiCosto, riga.centroDiCosto, {}).etichetta;
}

} // namespace quote_rows
