#pragma once

#include <QString>

// The prefixes of composite barcodes, read from the personal parameters on first use: what the composite barcode
// reader needs of the company settings, without the settings' window side.
namespace shell {

// Forgets every prefix read: the kinds are set again and each prefix is read on its next use.
void ImpostaTabelleBarCode();

// The prefix of composite barcodes of `psTipo` ("12", "39", "13", "E8", "UA", any case): the personal parameter
// "BarCode"/"CodIniLiv" + kind, read once per kind in the program's life; empty for another kind.
QString PrefissoBarCode(const QString& psTipo);

} // namespace shell
