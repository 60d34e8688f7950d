// Step "Calcolo totali": the document's totals from the VAT summary, and the preparation of the stamp step.
#include "scCalcPiedeFat.h"

#include "RegoleIva.h"

#include "AritmeticaImporti.h"

namespace totals {

namespace {} // namespace

// Totals the VAT lines of ogIve in two passes: the first finds the deepest discount level, so that
// mdMerceSco can be sized, and the second adds up the amounts. odTotIva, odTotOmaggi and
// odTotOmaggiNoIva are not reset here, so they continue from the values they hold on entry.
void scCalcPiedeFat::CalcoloTotali() {
    msPasso = QStringLiteral("Calcolo totali");
    const bool ivati = prezziIvati();
    const int dec = m_stato.NumDecMoneta;
    odTotMerce = odTotEsente = odTotEsenteAppBol = odTotImponibile = odTotImpOmaggi = Importo();
    oiNumSconti = 0;
    // With no summary yet an empty one is made: both loops then do nothing, and the stamp step
    // below can still query ogIve.
    if (!ogIve)
        ogIve = std::make_shared<scIve>();
    for (const scIva& riga : ogIve->ocCollIva)
        oiNumSconti = std::max(oiNumSconti, riga.oiNumSconti());
    mdMerceSco = QList<double>(oiNumSconti + 1, 0.0);

    for (const scIva& riga : ogIve->ocCollIva) {
        // Runs line by line because each VAT line has its own rate; the result follows the
        // currency's decimals.
        const auto scorporo = [&](double valore) { return util::ScorporaIva(valore, riga.odAliquota.inDouble(), dec); };
        odTotMerce += ivati ? Importo::daDouble(scorporo(riga.odMerce.inDouble())) : riga.odMerce;
        // A line with fewer discount levels counts at its last level in every higher one.
        for (int k = 1; k <= oiNumSconti; ++k) {
            // For example, a line with goods 100 and no levels plus one with levels 90 and 81 give
            // 190 at level 1 and 181 at level 2. Entry 0 of mdMerceSco stays 0.
            const double livello = riga.odMerceSco(std::min(k, riga.oiNumSconti()));
            mdMerceSco[k] += ivati ? scorporo(livello) : livello;
        }

        // Gifts 100 plus 20 less a payment discount of 5 count as 115.
        const Importo omaggi = riga.odSValOmaggio + (riga.odSValOmaggioPerSco - riga.odScoPagamOmaggio);
        const Importo omaggiNetti = ivati ? Importo::daDouble(scorporo(omaggi.inDouble())) : omaggi;
        odTotOmaggi = odTotOmaggi + omaggiNetti + riga.odImpOmaggioT + riga.odIvaOmaggioT;
        odTotOmaggiNoIva = odTotOmaggiNoIva + omaggiNetti + riga.odImpOmaggioT;

        if (riga.obIvaEsente) {
            odTotEsente += riga.odImpon;
            // Only an explicit "N" keeps the line out of the stamp base; an empty flag counts as
            // subject to it.
            if (riga.osApplBolloEse.trimmed().compare(QStringLiteral("N"), Qt::CaseInsensitive) != 0)
                odTotEsenteAppBol += riga.odImpon;
            odTotIva += riga.odImpos;
        } else {
            odTotImpOmaggi += omaggiNetti;
            odTotImponibile += riga.odImpon;
        }
    }
    odTotFattura = odTotImponibile + odTotIva + odTotEsente;

    // The stamp step starts from nothing charged.
    odTotBolli = Importo();
    odTotBolliScad = 0;
    mdSpeseScadenze = QList<double>{0.0, 0.0};
    obBolliEsenti = true;
    // Leaving here keeps obBolliEsenti true and the stamp charges at zero.
    if (m_stato.CalcRitAcc || !m_stato.BolliLetti)
        return;
    // The summary's own line comes first, and the stamp table's type is used when the code is not
    // in it. obEsiste must be asked before ogIva, which fails for an absent code.
    const QString tipoIva = ogIve->obEsiste(m_stato.IvaEseBollo)
                                ? ogIve->ogIva(m_stato.IvaEseBollo).osTipoIva
                                : campoBolli(QStringLiteral("TabIva.TipoIva"), 8).toString();
    obBolliEsenti = TipoIvaEsente(tipoIva);
}

} // namespace totals
