#pragma once

#include <QMap>
#include <QString>
#include <functional>
#include <optional>

namespace util {

// A code typed in a box that did not decode there, as it stands in the box now.
struct CodiceInesistente {
    int indice = -1;
    QString codice;
};

// The codes of a window that did not decode, by box (design index), each remembered until it is mended or
// cleared: the quote's header, or the row, is not saved while one still stands.
class CodiciInesistenti {
public:
    void Ricorda(int indice, const QString& codice) { m_codici.insert(indice, codice.trimmed()); }
    void Dimentica(int indice) { m_codici.remove(indice); }
    bool Ricordato(int indice) const { return m_codici.contains(indice); }
    // The first box, in index order, whose text (`testo` of its index) is still the code that did not decode,
    // letter case aside; the boxes mended or cleared since are forgotten on the way.
    std::optional<CodiceInesistente> DaCorreggere(const std::function<QString(int)>& testo);
    // What the user is told of it: the box's caption without its colon.
    static QString Messaggio(const CodiceInesistente& codice, const QString& didascalia);

private:
    QMap<int, QString> m_codici;
};

} // namespace util
