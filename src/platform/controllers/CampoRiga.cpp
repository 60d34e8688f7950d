/*
 * Ties one control of the window to the table columns behind it. The constructor reads the
 * registered name once into columns and separator, and the other methods work from those. Parti
 * cuts a shown text into one value per column, and Unisci joins such values into a text again.
 */
#include "CampoRiga.h"

#include "Didascalie.h"
#include "UtilGenerali.h"

CampoRiga::CampoRiga(const QString& nome, QWidget* controllo) : m_nome(nome), m_controllo(controllo) {
    if (nome.startsWith(QLatin1Char('|'))) {
        // "|-|GruppoVen|MastroVen|ContoVen": the separator shown, then the columns
        const QStringList pezzi = nome.split(QLatin1Char('|'));
        // The leading bar makes piece 0 empty, so the separator is piece 1 and the columns start
        // at piece 2.
        if (pezzi.size() >= 3) {
            m_separatore = pezzi.at(1);
            for (int i = 2; i < pezzi.size(); ++i)
                if (!pezzi.at(i).trimmed().isEmpty())
                    m_colonne.append(pezzi.at(i).trimmed());
        }
    } else {
        m_colonne.append(nome);
    }
}

QString CampoRiga::Descrizione() const {
    if (!vDescrizione.toString().trimmed().isEmpty())
        return vDescrizione.toString().trimmed();
    if (const QString didascalia = DidascaliaEtichetta(m_etichetta); !didascalia.isEmpty())
        return didascalia;
    for (const QVariant* v : {&vTitolo, &vColonna})
        if (!v->toString().trimmed().isEmpty())
            return v->toString().trimmed();
    return m_colonne.size() == 1 ? m_colonne.first() : m_colonne.join(QLatin1Char(' '));
}

QString CampoRiga::Testo() const {
    return UtilGenerali::TestoControllo(m_controllo);
}

void CampoRiga::ImpostaTesto(const QString& testo) {
    UtilGenerali::ImpostaTestoControllo(m_controllo, testo);
}

QStringList CampoRiga::Parti(const QString& testo) const {
    if (!Composto())
        return {testo};
    const QString t = testo.trimmed();
    QStringList parti;
    if (!t.isEmpty()) {
        parti = m_separatore.isEmpty() ? QStringList{t} : t.split(m_separatore);
        // typed without the separator: an account code in its display form has one
        if (parti.size() != m_colonne.size() && !m_separatore.isEmpty())
            parti = ggUtil().FormattaValore(QVariant(t), QStringLiteral("Conto")).split(m_separatore);
    }
    for (QString& p : parti)
        p = p.trimmed();
    // Filled up here and cut below, so the result can be indexed by column: a blank text in a
    // field of three columns gives three empty parts.
    while (parti.size() < m_colonne.size())
        parti.append(QString());
    return parti.mid(0, m_colonne.size());
}

QString CampoRiga::Unisci(const QStringList& valori) const {
    bool vuoto = true;
    for (const QString& v : valori)
        vuoto = vuoto && v.trimmed().isEmpty();
    // Blank values give an empty text rather than bare separators: three blanks joined with "-"
    // would read "--".
    return vuoto ? QString() : valori.join(m_separatore);
}
