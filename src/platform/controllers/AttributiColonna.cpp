/*
 * Answers a query about a column's attribute, starting from a default and replacing it with what
 * the caller's schema lookup finds. An attribute without a valid default, or an empty column name,
 * returns before the lookup runs.
 */
#include "AttributiColonna.h"

#include <exception>

#include "CampiSchema.h"
#include "GestPaginaRighe.h"

QVariant AttributoColonnaSchema(const QString& colonna, const QVariant& attributo,
                                const std::function<ColonnaSchema(const QString& nome)>& trova) {
    const QString a = attributo.toString().trimmed().toLower();
    const QVariant risposta = GestPaginaRighe::AttributoColonnaPredefinito(a);
    if (!risposta.isValid() || colonna.isEmpty())
        return risposta;
    try {
        // Only the part after the last dot is looked up: "Righe.Codice" gives "Codice". Without a
        // dot lastIndexOf gives -1, so mid starts at 0 and keeps the whole name.
        const ColonnaSchema c = trova(colonna.mid(colonna.lastIndexOf(QLatin1Char('.')) + 1));
        if (a == QLatin1String("name"))
            return c.nome;
        // The name is answered before this check because it does not read campo, as most
        // attributes below do.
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
