#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Taking apart the lines of a barcode reader's download: the text decoding, the lines and the fields of the
// three layouts (fixed columns, separated fields, fields in double quotes).
namespace quote_rows {

// The bytes of a Windows-1252 text as Unicode: 0x80-0x9F give their Windows letters ("€" for 0x80), the five
// bytes Windows leaves undefined give the control character of the same number, the rest is Latin-1.
QString DecodificaWindows1252(const QByteArray& byte);

// The lines of a text: a line ends at CR LF, at CR or at LF; an end-of-line at the very end adds no line.
QStringList DividiRighe(const QString& testo);

// Layout F: the text of `lunghezza` characters from column `inizio` (first column 1), trimmed of spaces.
// A column below 1 or a length below 1 is no field: "".
QString LeggiColonne(const QString& psRiga, int inizio, int lunghezza);

// Layout S: field `piNumCampo` (first 1) of a line divided by `separatore`, found without regard to case.
// A separator inside a field in double quotes belongs to the field, and a doubled double quote there stands
// for one; the enclosing quotes are dropped. The field is trimmed of spaces. A field number below 1, a field
// beyond the last separator or an empty separator with a number above 1 gives "".
QString LeggiCampoSeparato(const QString& psRiga, const QString& separatore, int piNumCampo);

// Layout A: field `piNumCampo` (first 1) of a line whose fields are each enclosed in double quotes, whatever
// lies between them (commas, spaces) being ignored. A doubled double quote inside a field stands for one; a
// field left open at the end of the line runs to its end. The field is trimmed of spaces; a missing field or a
// number below 1 gives "".
QString LeggiCampoApici(const QString& psRiga, int piNumCampo);

} // namespace quote_rows
