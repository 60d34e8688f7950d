#pragma once

#include <QPointer>
#include <QString>
#include <QVariant>

#include <QLineEdit>

// One criterion of a search list: a field (or expression) of the list's SQL, the box whose text is its value,
// the operator (">=", "<=", "=", "like*", or "pers" for a condition the window builds), the value kind
// (3 16-bit integer, 4 32-bit integer, 8 date, anything else text) and the name suffix of a range's upper bound.
class CampoLista {
public:
    CampoLista(const QString& nome, QLineEdit* casella, const QString& operatore, int tipo, const QString& suffisso);

    // The field name or expression, as registered.
    const QString& NomeCampoLista() const { return m_nome; }
    // The name the engine knows the criterion by: the field name followed by the suffix.
    QString NomeCriterio() const { return m_nome + m_suffisso; }
    QLineEdit* Casella() const { return m_casella; }
    const QString& Operatore() const { return m_operatore; }
    int Tipo() const { return m_tipo; }
    // The text of the box, trimmed; empty when there is no box.
    QString Valore() const;
    // True when the box holds a value.
    bool Impostato() const { return !Valore().isEmpty(); }

    // The value the box gets at the start and when the criteria are cleared.
    const QString& Predefinito() const { return m_predefinito; }
    void ImpostaPredefinito(const QString& valore) { m_predefinito = valore; }

private:
    QString m_nome;
    QPointer<QLineEdit> m_casella;
    QString m_operatore;
    int m_tipo;
    QString m_suffisso;
    QString m_predefinito;
};
