#pragma once

#include <QString>
#include <QVariant>

#include "MessaggiServizio.h"

class GestRecordset;

namespace documents {

// Appends to `query` one SELECT of the discount table `tabella` ("ScoQua" or "Sconti") for one key combination:
// an explicit priority column "Ord" (`priorita`) and the table's columns, with every key compared to the value
// given (keys a combination does not use are passed as "~ç~"). `conto` is an account code or "~ç~"; with
// `usaTipo` the row's Tipo must equal `tipoConto` (or "~" without an account). A `quantita` that is not blank and
// is 0 or more (an Italian number text or a number) adds "DaQuantita <= quantita". Values reach the SQL only as
// literals. Throws ErroreEsecuzione 3265 for any other table.
void ComponiQuerySconti(const QString& tabella, QString& query, qint16 priorita, const QString& articolo,
                        const QString& conto, const QString& categoria, const QString& artGruppo,
                        const QString& artSottoGru, bool usaTipo, const QString& tipoConto, const QVariant& quantita);

// Opens on `recordset`, read-only, the priority query of `tabella` and answers its handle (also in `handle`):
// up to nine key combinations in one UNION ALL ordered by priority (and by DaQuantita, largest first, when a
// quantity of 0 or more is given); the first record is the discount that applies. `tabSconti` "1" puts the
// category's article discounts before the account's article-group discounts. Errors are thrown.
QString CercaTabSconti(const QString& tabella, GestRecordset& recordset, QString& handle, const QString& tipoConto,
                       const QString& articolo, const QString& conto, const QString& categoria,
                       const QString& artGruppo, const QString& artSottoGru, bool usaTipo, const QString& tabSconti,
                       const QVariant& quantita);

// The quantity discount of the row (table ScoQua, Tipo ignored). Out: `prezzo` (PrezzoLire for a Lira document,
// Prezzo for a Euro one, else 0), `modo` ("T" none, else "0".."3": +2 ScoTabSost "S", +1 ScoCliSost "S"), `sconto`
// and `ridProvv` (PercRidProvv, -1 when the table lacks the column). Answers false when the menu parameter
// "Fat.ScontoQta" is "N", when no discount applies and `scontoPrec` is blank, or after an error (the error box is
// added to `messaggi`); true otherwise (a found discount, or a previous one that must go).
bool CercaScontoQta(const QString& articolo, const QVariant& quantita, const QString& moneta, double& prezzo,
                    QString& modo, QString& sconto, const QString& scontoPrec, const QString& tipoConto,
                    const QString& conto, const QString& categoria, const QString& artGruppo,
                    const QString& artSottoGru, const QString& tabSconti, double& ridProvv,
                    util::MessaggiServizio& messaggi);

// The table discount of the row (table Sconti, Tipo compared). Out: `prezzo` as above, `modo` ("T" none, else the
// row's SommaSost), `sconto` and `ridProvv` (PercRidProvv). A blank account searches nothing and answers true.
// Answers false when no discount applies and `scontoPrec` is blank, or after an error (the error box is added to
// `messaggi`).
bool CercaScontiTabella(const QString& articolo, const QString& moneta, double& prezzo, QString& modo, QString& sconto,
                        const QString& scontoPrec, const QString& conto, const QString& tipoConto,
                        const QString& categoria, const QString& artGruppo, const QString& artSottoGru,
                        const QString& tabSconti, double& ridProvv, util::MessaggiServizio& messaggi);

} // namespace documents
