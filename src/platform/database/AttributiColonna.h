#pragma once

#include <QString>
#include <QVariant>
#include <functional>

struct CampoSchema;

// What a grid's column is in the schema: the field it shows (nullptr when the schema does not know it), the name
// its "name" attribute answers, and whether it can be written.
struct ColonnaSchema {
    const CampoSchema* campo = nullptr;
    QString nome;
    bool aggiornabile = false;
};

// What a grid column's attribute ("type", "name", "sourcefield", "sourcetable", "dataupdatable", "size",
// "fieldsize"; lower case) answers when the column cannot be read; invalid for any other attribute.
QVariant AttributoColonnaPredefinito(const QString& attributo);

// Attribute `attributo` ("name", "type", "sourcefield", "sourcetable", "dataupdatable", "size", "fieldsize"; case
// and blanks ignored) of the grid's column `colonna`, a "table." prefix dropped, as `trova` places it in the
// schema. Never raises: a column not named, not found or that cannot be read answers the attribute's default
// (AttributoColonnaPredefinito), an unknown attribute an invalid variant.
QVariant AttributoColonnaSchema(const QString& colonna, const QVariant& attributo,
                                const std::function<ColonnaSchema(const QString& nome)>& trova);
