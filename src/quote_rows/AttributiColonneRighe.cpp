/*
 * Answers questions about a column of the rows grid in two layers: GestPaginaRighe gives a
 * predefined answer, and the schema refines it when the column is named. The predefined answer
 * comes first because it also decides whether the attribute is known at all. An exception during
 * the schema lookup falls back to it.
 */
#include "AttributiColonneRighe.h"

#include <exception>

#include "CampiSchema.h"
#include "GestPaginaRighe.h"
#include "Globali.h"

namespace quote_rows {

namespace {

// The order settles a name that several tables share: a column of the working rows table hides the
// one of the same name in Articoli, so type and size are those of the row.
const CampoSchema* CampoDellaGriglia(const QString& colonna) {
    const auto& g = shell::globali();
    for (const QString& tabella : {g.gsTabDettApp, QStringLiteral("Articoli"), g.gsTabTesta})
        if (const CampoSchema* c = CampiSchema::Trova(tabella, colonna))
            return c;
    return nullptr;
}

} // namespace

QVariant AttributiColonneRighe::Attributo(const QString& colonna, const QVariant& attributo) {
    const QString a = attributo.toString().trimmed().toLower();
    const QVariant risposta = GestPaginaRighe::AttributoColonnaPredefinito(a);
    if (!risposta.isValid() || colonna.isEmpty())
        return risposta;
    try {
        // A qualified name loses its prefix: "Articoli.Codice" is looked up as "Codice". Without a
        // dot, lastIndexOf gives -1 and mid(0) keeps the whole name.
        const QString nome = colonna.mid(colonna.lastIndexOf(QLatin1Char('.')) + 1);
        const CampoSchema* campo = CampoDellaGriglia(nome);
        if (a == QLatin1String("name")) // the schema's spelling: PostgreSQL folds result names
            return campo ? campo->colonna : nome;
        if (!campo)
            return risposta;
        if (a == QLatin1String("type"))
            return campo->TipoDao();
        if (a == QLatin1String("sourcefield"))
            return campo->colonna;
        if (a == QLatin1String("sourcetable"))
            return campo->tabella;
        // A column found in one of the other two tables answers false here, even if its own schema
        // entry is updatable.
        if (a == QLatin1String("dataupdatable"))
            return campo->tabella.compare(shell::globali().gsTabDettApp, Qt::CaseInsensitive) == 0 &&
                   campo->Aggiornabile();
        if (a == QLatin1String("size"))
            return campo->Dimensione();
        // "fieldsize": the column's characters as the schema declares them, the same on every engine
        return campo->Caratteri();
    } catch (const std::exception&) {
        return risposta; // the attribute's default, as documented
    }
}

} // namespace quote_rows
