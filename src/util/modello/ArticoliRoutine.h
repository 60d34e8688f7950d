#pragma once

#include <QString>
#include <QVariant>

class GestRecordset;

// Shared routines about articles: the SQL condition on an article's two size/colour levels, the stock sums of
// ArticoliProg, the captions of an article's level groups and the notice of a promotion price.
// Size/colour levels are in use when the company parameter "Mag.GesTaglie" is "S"; it is read anew on each call.
// Tables stored by level hold "~ç~" as the level of an article without levels (and as the second level of an
// article with one level group). None of these routines catches errors: a failed query reaches the caller.
namespace util {

// The level of an article without levels, as tables stored by level hold it.
QString SegnapostoLivello();

// The condition " And Livello1 = <literal> And Livello2 = <literal>" for queries on tables stored by level.
// Level 1 is used when levels are in use, `livello1` is given (not Empty), `segnaposto` is false and the article
// has at least one level group or `livelliForzati` is true; level 2 likewise with at least two groups. A level
// not used is the placeholder. A level may be a text box (its text is used).
QString FiltroLivelli(int numLivelli, const QVariant& livello1 = QVariant(), const QVariant& livello2 = QVariant(),
                      bool segnaposto = false, bool livelliForzati = false);

// The value without trailing blanks, as a text; Null stays Null, Empty gives the empty text.
QVariant TagliaDestra(const QVariant& valore);

// The stock sums of an article in one year, from ArticoliProg on the primary connection. A non-blank warehouse
// limits them to that warehouse; a level that is Null (or Empty) takes every level. The warehouse and the levels
// may be text boxes (their text is used). Fills the given out values: availability (opening + received - issued
// + ordered - committed), stock (opening + received - issued) and ordered, each rounded ("A") to the quantity
// decimals giNumDecQtaBis; no rows give 0. Answers the availability when `tipo` is "D" (any case), the stock
// otherwise; a missing `tipo` is "D" when `disponibilita` is given, else "G". Query errors are thrown.
double ProgressiviArticolo(const QString& articolo, int anno, const QVariant& magazzino, const QVariant& livello1,
                           const QVariant& livello2, double* disponibilita = nullptr, double* giacenza = nullptr,
                           double* ordinato = nullptr, const QVariant& tipo = QVariant());

// Sets the two level captions to "Livello 1:" and "Livello 2:"; when levels are in use, trims the article's
// trailing blanks (written back) and, when the article exists, sets `numLivelli` to its number of level groups
// (0, 1 or 2) and each caption whose group has a description to that description + ":". An article that does
// not exist, or levels not in use, leave `numLivelli` as it was. Query errors are thrown. DescrLivelliArticolo
// (LivelliArticolo.h) writes them into two labels.
void DidascalieLivelliArticolo(QString& articolo, QString& didascalia1, QString& didascalia2, int& numLivelli);

// Shows the promotion notice when the current record's "MessProm" is "S" (any case), with its "Descrizione".
// Field errors (no current record, unknown field) are thrown.
void AvvisoPromozione(GestRecordset& gestore, const QString& handle);

// Shows "Articolo con prezzo in promozione: ", a line break and the description, with the one button "&Ok".
void MsgPromozione(const QString& descrizione);

} // namespace util
