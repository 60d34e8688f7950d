#pragma once

#include <QString>
#include <QVariant>

#include "MessaggiServizio.h"

class GestRecordset;

namespace totals {

// The exemption text of a customer's documents under a declaration of intent, and the declared amount.
// With a table PdcDicIntenti holding a row of the customer (and of declaration pvNumDich when it is not 0) the
// text is a template filled from the customer's active declarations (or the one chosen), in order of number:
// psDicIntenti "§...§" is the template itself; otherwise the personal parameter "Fatture"/psChiaveModello,
// psModelloRiserva when that is blank, else the built-in text. A psDicIntenti "£...£" replaces the template's
// stretch between two "£". Without such a table or row, the customer's own declaration fields of PianoConti
// decide. pdImportoDich is set to 0, then to the sum of the declared amounts; pdRis1..3 are set to -999.
// Answers "NO" when no declaration applies; on an error adds the error box to `messaggi` and answers an empty
// text (the amount keeps what was summed). pbNonUsato and pdNonUsato are not read.
QString TestoDichIntenti(const QString& psGruppo, const QString& psMastro, const QString& psConto,
                         const QString& psDicIntenti, const QString& psChiaveModello, const QString& psModelloRiserva,
                         double& pdImportoDich, bool pbNonUsato, const QVariant& pvNumDich, double& pdRis1,
                         double& pdRis2, double& pdRis3, util::MessaggiServizio& messaggi, double pdNonUsato = 0);

// One filled copy of psBlocco per row of the open declaration record-set `handle`, from the first row, joined:
// the per-row sections ("M1", "MUL", "M2", "M-UL", "Rif1".."Rif3") decided and the placeholders replaced.
// With pbPrimaChiamata the declared amount starts at pdImportoIniziale and each row's amount is added.
// Errors of the record-set reach the caller.
QString SostituisciCampiDich(const QString& psBlocco, GestRecordset& rs, const QString& handle, bool pbPrimaChiamata,
                             double& pdImportoDich, double pdImportoIniziale = 0);

// Every section "§tag§...§/tag§" of the text (markers found without regard to case), first first: with pbMantieni
// its content stays and the markers go, otherwise markers and content go. An opening marker without a closing
// one, or a closing marker written before its opening one, ends the handling and leaves the rest as it is.
QString TrattaSezioneTesto(const QString& psTesto, const QString& psTag, bool pbMantieni);

} // namespace totals
