#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// The PDF and e-mail parameters of the prints: menu parameters (the per-configuration ones once per sending
// configuration, suffix "1" to "3", when "EmailTipoNum" is 1 or more), the e-mail texts in the common
// database, and the passwords in the owner-only store (CredenzialiEmail).
namespace printing {

// The parameters stored once per sending configuration, in the order of their save-flag positions 6, 19,
// 17, 11, 10, 14, 15, 8, 12, 9, 18, 20, 21.
const QStringList& ParametriPerConfigurazione();
// True for a per-configuration name given without its number (letter case ignored).
bool ParametroPerConfigurazione(const QString& nome);

// The value of a PDF/e-mail parameter as text (names without regard to case):
// - "EmailTesto" and "EmailOggetto": body and subject of text "EmailNumTesto" (1 to 5; blank counts as 0 and
//   reads blank) in the common database's Appoggio row "PdfEmail", read afresh at every call;
// - a per-configuration name without number: the active configuration's value while "EmailTipoNum" is 1 to 3,
//   the bare parameter otherwise;
// - "EmailInd" and "EmailReplay" (bare): with a send type other than "S" and "E", "centre" <address>;
// - any other name: the menu parameter.
// Errors of the menu link reach the caller.
QVariant LeggiParPdfEmail(const QString& nome);

// The menu parameter `nome` exactly as named, passwords from their own store.
QString LeggiParametroEmail(const QString& nome);
// Writes a parameter of the panel: passwords into their own store, every other one through the menu.
void ScriviParametroEmail(const QString& nome, const QVariant& valore);

// The PDF printer the parameters choose: "PDFCreator" when "UsaPdfCreator" is "S" (any case), else "PDF995"
// when "UsaPdf995" is "S", else blank.
QString StampantePdfScelta();

} // namespace printing
