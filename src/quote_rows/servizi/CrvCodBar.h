#pragma once

#include <QString>

// Composite barcodes: the barcode part of an article managed by levels followed by the codes of its level-1
// and level-2 values, as scanned into the article field of a quote row.
namespace quote_rows {

// Level-2 code of an article without a second level group.
inline const QString NessunLivello2 = QStringLiteral("~ç~");

// Decodes the composite barcode `psCodice`, whose article part is its first `piLunArt` characters: the kinds
// "13" (EAN-13, when prefix + article part are 12 characters), "E8" (EAN-8, 7 characters), "12" and "39" are
// tried in this order, each with its prefix (shell::PrefissoBarCode) in front of the article part, and the
// first article with a first level group whose barcode matches and whose level segments decode wins.
// On true `psCodice` becomes the article code and the outputs hold its description and both levels (level 2
// NessunLivello2 with an empty description for an article with one group). False, with `psCodice` unchanged,
// when the code is not longer than the article part or no kind decodes; after any fault (a query, a prefix,
// the check digit) the error is shown with MsgErrfrm and the answer is false. Only reads the company database.
bool DecodCodBarLiv(int piLunArt, QString& psCodice, QString& psDescrizione, QString& psLivello1,
                    QString& psDesLivello1, QString& psLivello2, QString& psDesLivello2);

// The level segment at the start of `psResto` for the level group `psGruppo`: its length is the group's
// LunCodBarre, the level is the one of the group whose LivBarCode equals it. On true the segment is taken
// off `psResto` and the level's code and description are written; false leaves everything as it was (also for
// an empty segment, which is never looked up). Faults are thrown to the caller.
bool DecodSegmentoLiv(QString& psResto, const QString& psGruppo, QString& psLivello, QString& psDesLivello);

} // namespace quote_rows
