/*
 * Answers a grid's questions about a column by combining fixed defaults with what the schema
 * lookup returns. AttributoColonnaSchema takes the default first, then replaces it when `trova`
 * supplies something better. The lookup's exceptions stop here and turn into that default.
 */
#include "AttributiColonna.h"

#include <exception>

#include "CampiSchema.h"

QVariant AttributoColonnaPredefinito(const QString& attributo) {
    if (attributo == QLatin1String("type"))
        return 10;
    if (attributo == QLatin1String("name") || attributo == QLatin1String("sourcefield") ||
        attributo == QLatin1String("sourcetable"))
        return QString();
    if (attributo == QLatin1String("dataupdatable"))
        return false;
    if (attributo == QLatin1String("size") || attributo == QLatin1String("fieldsize"))
        return 0;
    return QVariant();
}

QVariant AttributoColonnaSchema(const QString& colonna, const QVariant& attributo,
                                const std::function<ColonnaSchema(const QString& nome)>& trova) {
    const QString a = attributo.toString().trimmed().toLower();
    const QVariant risposta = AttributoColonnaPredefinito(a);
    // The default also tells whether the attribute is known: an invalid one ends the call before
    // `trova` runs.
    if (!risposta.isValid() || colonna.isEmpty())
        return risposta;
    try {
        // For "clienti.nome" the last dot is at 7, so the name starts at 8. Without a dot,
        // lastIndexOf gives -1 and the whole text is kept.
        const ColonnaSchema c = trova(colonna.mid(colonna.lastIndexOf(QLatin1Char('.')) + 1));
        if (a == QLatin1String("name"))
            return c.nome;
        // The name needs no schema field, so it is answered before this test; the attributes below
        // read through the pointer.
        if (!c.campo)
            return risposta;
        if (a == QLatin1String("type"))
            return c.campo->TipoDao();
        if (a == QLatin1String("sourcefield"))
            return c.campo->colonna;
        if (a == QLatin1String("sourcetable"))
            return c.campo->tabella;
        if (a == QLatin1String("dataupdatable"))
            return c.aggiornabile;
        if (a == QLatin1String("size"))
            return c.campo->Dimensione();
        // "fieldsize": the column's characters as the schema declares them, the same on every engine
        return c.campo->Caratteri();
    } catch (const std::exception&) {
        return risposta; // the attribute's default, as documented
    }
}
