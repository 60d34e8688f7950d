/*
 * Resolves a grid column name to its schema field and hands AttributoColonnaSchema a lookup giving
 * the field, its spelling and whether it can be written.
 */
#include "AttributiColonneRighe.h"

#include "AttributiColonna.h"
#include "CampiSchema.h"
#include "Globali.h"

namespace quote_rows {

namespace {

const CampoSchema* CampoDellaGriglia(const QString& colonna) {
    const auto& g = shell::globali();
    // The first table holding the name wins: a column in both the working rows and Articoli is
    // described by the working rows, so it can still be writable.
    for (const QString& tabella : {g.gsTabDettApp, QStringLiteral("Articoli"), g.gsTabTesta})
        if (const CampoSchema* c = CampiSchema::Trova(tabella, colonna))
            return c;
    return nullptr;
}

} // namespace

QVariant AttributiColonneRighe::Attributo(const QString& colonna, const QVariant& attributo) {
    return AttributoColonnaSchema(colonna, attributo, [](const QString& nome) {
        const CampoSchema* campo = CampoDellaGriglia(nome);
        // the schema's spelling: PostgreSQL folds result names
        return ColonnaSchema{campo, campo ? campo->colonna : nome,
                             campo && campo->tabella.compare(shell::globali().gsTabDettApp, Qt::CaseInsensitive) == 0 &&
                                 campo->Aggiornabile()};
    });
}

} // namespace quote_rows
