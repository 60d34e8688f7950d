#pragma once

#include <QString>

namespace totals {

class scIve;

// The key of the VAT line that collects the expenses whose VAT follows the goods, until they are apportioned.
const QString& IvaDaRipartire();

// Whether every real line of the summary (the line to apportion aside) is exempt; true when there is none.
bool SoloLineeEsenti(const scIve& ive);

// Shares the line to apportion out over the real lines, then removes it: goods and expenses (VAT excluded, and
// with VAT-inclusive prices also with each receiving line's VAT) go to every taxable line by its incidence on the
// taxable total, the last one taking what rounding left; a wholly exempt document gives it all to its first line.
// Accounts follow their line. Throws ErroreEsecuzione when there is no real line to give it to.
void RipartisciSpese(scIve& ive, bool soloEsenti, int numDec, bool ivati);

} // namespace totals
