/*
 * Keeps each field's error mark and its reason in step, so that no reason outlives the mark it
 * explains, and derives from code texts whether a customer is named and which payment applies.
 */
#include "TestataPreventivo.h"

#include "Confronti.h"

namespace quote_header {

void ValiditaTestata::Segna(CampoTestataPreventivo campo, const QString& motivo) {
    m_mappa.SegnaErrore(campo);
    // Marking a field again without a reason drops the earlier one, so an outdated message is not
    // shown.
    if (motivo.isEmpty())
        m_motivi.remove(campo);
    else
        m_motivi.insert(campo, motivo);
}

void ValiditaTestata::Pulisci(CampoTestataPreventivo campo) {
    m_mappa.TogliErrore(campo);
    m_motivi.remove(campo);
}

void ValiditaTestata::Imposta(CampoTestataPreventivo campo, bool errore) {
    if (errore)
        m_mappa.SegnaErrore(campo);
    else
        Pulisci(campo);
}

bool TestataPreventivo::SenzaCliente() const {
    // An account of dashes and blanks only, such as "- -", strips to nothing and counts as no
    // customer.
    return QString(intestatario).remove(QLatin1Char('-')).trimmed().isEmpty();
}

QString PagamentoPerRegola(const QString& regolaDocumento, const QString& primoCliente, const QString& secondoCliente) {
    QString pagamento;
    if (regolaDocumento.trimmed().isEmpty() || util::StessoCodice(regolaDocumento, QStringLiteral("$1")))
        pagamento = primoCliente;
    else if (util::StessoCodice(regolaDocumento, QStringLiteral("$2")))
        pagamento = secondoCliente.trimmed().isEmpty() ? primoCliente : secondoCliente;
    else
        pagamento = regolaDocumento;
    return pagamento.trimmed();
}

} // namespace quote_header
