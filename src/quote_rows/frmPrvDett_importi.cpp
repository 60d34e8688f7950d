// The row's pricing rules of the quote, and the row's quantity, unit price and total kept in agreement on the row
// model (PrezziScontiRiga).

#include "Confronti.h"
#include "Globali.h"
#include "PrezziScontiRiga.h"
#include "frmPrvDett.h"

namespace quote_rows {

// Builds the pricing object afresh on each call, so a change in the quote's header values or in
// the global settings counts from the next call on.
PrezziScontiRiga frmPrvDett::PrezziRiga() const {
    return QuotaPrezzi().Prezzi(m_ricordato);
}

// The rules come from two places: the quote's header values in m_c and the shell's global
// settings. The zone discount is handed over as a callback that captures this window, so the
// object returned must not outlive the window.
PrezziQuota frmPrvDett::QuotaPrezzi() const {
    const auto& g = shell::globali();
    RegolePrezziRiga r;
    r.decimaliPrezzo = m_c.oiNumDecMonGes;
    r.decimaliImporto = m_c.oiNumDecMon;
    r.decimaliQuantita = g.giNumDecQta;
    r.arrotondaUnitario = g.gbArrUnitIntermedio;
    r.moneta = m_c.osMoneta;
    r.scontoCliente = m_c.osScontoClie;
    r.modoListinoTestata = m_c.osListModSconto;
    r.scontoListinoTestata = m_c.osListSconto;
    r.scontoPagamento = m_c.osScontoPag;
    r.scontoPagamentoInRiga = m_c.obScontoPagInDet;
    r.cauzioniSenzaSconti = util::UgualeA(m_c.osCauzAttNoSconti, QStringLiteral("S"));
    r.conto = m_c.osIntest;
    r.tipoConto = m_c.osIntTipo;
    r.categoria = m_c.osCategoria;
    r.tabSconti = m_c.osTabSconti;
    r.gestioneLivelli = util::UgualeA(g.gsGesTaglie, QStringLiteral("S"));
    r.ridPercAgenti = m_c.oiRidPercAgenti;
    return PrezziQuota(r, TestataPrezzoQuota(), [this] { return ScontoZona(); });
}

// LavoraRiga supplies the row and its prices, and piBaseCalc reaches Importi unchanged;
// ScriviRitornoLivelli, for one, passes 2.
void frmPrvDett::CalcPrezzo(int piBaseCalc) {
    LavoraRiga([piBaseCalc](RigaPreventivo& riga, const PrezziScontiRiga& prezzi, util::MessaggiServizio&) {
        prezzi.Importi(riga, piBaseCalc);
    });
}

} // namespace quote_rows
