/*
 * Judges single fields of a quote row from the values passed in and records the verdict in the
 * row's validity. The plain tests change nothing; the functions that mark a field are built on
 * them or on a verdict given by the caller. Some only add an error and others also clear one, so
 * the order in which a caller runs them on the same field decides which mark remains.
 */
#include "ValidazioneRiga.h"

#include "TestoInesistente.h"
#include "UtilGenerali.h"

namespace quote_rows {

bool NumeroNonValido(const QString& testo) {
    return !testo.trimmed().isEmpty() && !UtilGenerali::LeggiNumero(testo);
}

bool QuantitaSottoEvasa(double quantita, double evasa) {
    // With 5 processed, a quantity of 5 is refused and 6 passes; with 0 processed even 0 passes.
    return evasa > 0 && quantita <= evasa;
}

QString FattorePerUnita(const QString& unita, const UnitaArticolo& articolo) {
    const QString u = unita.toUpper();
    // The order decides when units coincide: one that is both sales and purchase unit takes the
    // sales factor. A blank unit matches the first blank unit of the article and takes its factor.
    if (u == articolo.vendite.toUpper())
        return articolo.fattoreVendite;
    if (u == articolo.acquisti.toUpper())
        return articolo.fattoreAcquisti;
    if (u == articolo.generale.toUpper())
        return QStringLiteral("1");
    return QString();
}

QString MessaggioCampoNumerico() {
    return QStringLiteral("Campo numerico: valore non valido");
}

bool ControllaNumero(ValiditaRiga& validita, CampoRigaPreventivo campo, const QString& testo) {
    if (!NumeroNonValido(testo))
        return true;
    validita.Segna(campo, MessaggioCampoNumerico());
    return false;
}

// Unlike ControllaNumero, a valid figure clears the mark here, even one set for another reason.
void RegistraFormato(ValiditaRiga& validita, CampoRigaPreventivo campo, bool valido) {
    if (valido)
        validita.Pulisci(campo);
    else
        validita.Segna(campo, MessaggioCampoNumerico());
}

bool RifiutaQuantitaEvasa(RigaPreventivo& riga, const QString& motivo) {
    if (!QuantitaSottoEvasa(ValoreCifra(riga.quantita), riga.quantitaEvasa))
        return false;
    riga.validita.Segna(CampoRigaPreventivo::Quantita, motivo);
    return true;
}

namespace {

QString CodiceDellaRiga(const RigaPreventivo& riga, CampoRigaPreventivo campo) {
    switch (campo) {
    case CampoRigaPreventivo::Livello1:
        return riga.livello1;
    case CampoRigaPreventivo::Livello2:
        return riga.livello2;
    case CampoRigaPreventivo::UnitaMisura:
        return riga.unitaMisura;
    case CampoRigaPreventivo::CodiceIva:
        return riga.codiceIva;
    case CampoRigaPreventivo::ContoRicavi:
        return riga.contoRicavi;
    case CampoRigaPreventivo::CentroDiCosto:
        return riga.centroDiCosto;
    case CampoRigaPreventivo::BeneUsato:
        return riga.beneUsato;
    // Other fields give a blank code, so CodiceInesistente is false for them and ControllaCodice
    // clears their mark.
    default:
        return QString();
    }
}

} // namespace

bool CodiceInesistente(const RigaPreventivo& riga, CampoRigaPreventivo campo, const QString& descrizione) {
    return !CodiceDellaRiga(riga, campo).trimmed().isEmpty() && descrizione == TestoInesistente();
}

void ControllaCodice(RigaPreventivo& riga, CampoRigaPreventivo campo, const QString& descrizione,
                     const QString& motivo) {
    if (CodiceInesistente(riga, campo, descrizione))
        riga.validita.Segna(campo, motivo);
    else
        riga.validita.Pulisci(campo);
}

bool ControllaTrattinoConto(ValiditaRiga& validita, const QString& testoDigitato) {
    if (!testoDigitato.contains(QLatin1Char('-')))
        return false;
    // Must run after ControllaCodice on this field, which would clear the mark when the account
    // exists.
    validita.Segna(CampoRigaPreventivo::ContoRicavi, QStringLiteral("Non usare - nel campo conto"));
    return true;
}

} // namespace quote_rows
