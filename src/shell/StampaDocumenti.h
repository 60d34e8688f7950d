#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace shell {

// Hands a document to one of the suite's print programs, which the menu starts:
//   psTag, psTipoStampa  the print program's tag and the print kind; stored in gsKeyPrgPrim and gsKeyPrgSec
//   psNomePrg, psParamPrg  this program's name and the rest of its switch "P" (gsNomePrg, gsParamPrg)
//   psNomi, pvValori     the named values handed to the print program, element by element
//   piAccoda             true: queue the job row in DocDaElab, after deleting (on the user's "&Si") the unfinished
//                        jobs of this user, program and year
//   piAnno, plNumReg     the document
//   psTipoEsec           the kind after "~" in the menu's running check
//   piAttendi            false: refuse while the print program runs; true: ask to close it and check again
// Answers 0 when the menu was asked to start the print program, -1 when the request was refused, stopped by
// the user or failed (failures are shown in the message dialog).
int LanciaStampaDoc(const QString& psTag, const QString& psTipoStampa, const QString& psNomePrg,
                    const QString& psParamPrg, const QStringList& psNomi, const QVariantList& pvValori, bool piAccoda,
                    int piAnno, qint32 plNumReg, const QString& psTipoEsec, bool piAttendi);

// Waits for the print program of the last LanciaStampaDoc (tag gsKeyPrgPrim) to report its start, polling the
// menu with "Partito" while the event loop keeps the windows painted, for at most LimiteAttesaStampa() seconds
// (or `limiteMs` milliseconds when above 0). Answers 0 once it started; -1, after a message, when the menu could
// not launch it, it reported a failure, the time ran out or an error occurred.
int AttendiStampaDoc(int limiteMs = 0);

// The wait's limit in seconds: INI "Base"/"TempoMaxCarStampa", 10 when missing, at least 1.
double LimiteAttesaStampa();

} // namespace shell
