// The row's unit price and amounts: what the price search reads of the quote, and the row's steps of pricing run on
// the row model (PrezziScontiRiga) and shown in the row's fields.
#include <QCheckBox>
#include <QLineEdit>

#include "CifreNeiCampi.h"
#include "Confronti.h"
#include "ContrattiFinestre.h"
#include "ControlliRighe.h"
#include "frmMsgCom.h"
#include "Globali.h"
#include "MessaggiServizio.h"
#include "PrezziNeiCampi.h"
#include "PrezzoListinoRiga.h"
#include "UtilGenerali.h"

namespace quote_rows {

// Built anew at each call from the context and the global settings, so a change in either counts
// from the next pricing step.
PrezziQuota PrezziNeiCampi::QuotaPrezzi() const {
    const auto& g = shell::globali();
    RegolePrezziRiga r;
    const DecimaliCifre decimali = DecimaliDellaQuota(m_c);
    r.decimaliPrezzo = decimali.prezzo;
    r.decimaliImporto = decimali.importo;
    r.decimaliQuantita = decimali.quantita;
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
    // The zone discount is passed as a function, not as a value, so it can be worked out when
    // needed. It captures this object, which must outlive whatever keeps the function.
    return PrezziQuota(r, TestataPrezzoQuota(), [this] { return ScontoZona(); });
}

PrezziScontiRiga PrezziNeiCampi::PrezziRiga() const {
    return QuotaPrezzi().Prezzi(m_ricordato);
}

TestataPrezzoRiga PrezziNeiCampi::TestataPrezzo() const {
    return QuotaPrezzi().Testata(m_ricordato);
}

TestataPrezzoRiga PrezziNeiCampi::TestataPrezzoQuota() const {
    TestataPrezzoRiga t;
    t.tipoImporto = m_c.osQualeImporto;
    t.tipoConto = m_c.osIntTipo;
    // The account is read from the box on screen, while the rules in QuotaPrezzi take it from the
    // context.
    t.conto = m_ui.Testo(Campo::Intest)->text();
    // m_annoMagazzino is a reference to the window's own variable, so this is its value at the
    // time of the call.
    t.annoMag = static_cast<qint16>(m_annoMagazzino);
    t.listino = m_c.osListino;
    t.listinoIvato = m_c.osListIvato;
    t.listinoBase = m_c.osListBase;
    t.listinoBaseIvato = m_c.osListBaseIvato;
    t.cercaListinoBase = m_c.obCercaListBase;
    t.documentoIvato = m_c.osPrzIvato;
    t.dataRif = m_c.osDataRif;
    t.moneta = m_c.osMoneta;
    t.decimali = m_c.oiNumDecMonGes;
    return t;
}

double PrezziNeiCampi::ScontoZona() const {
    // The header window is looked up at each call, since it may not be there; without it the zone
    // discount is 0.
    const FinestraTestataRighe* t = m_testata();
    return t ? t->ScontoZona(util::UgualeA(m_c.osMoneta, shell::globali().gsCodLira)) : 0;
}

// The one path by which the pricing steps here reach the fields. The step changes a copy of the
// row, and the fields are written once, after it ends. If the step throws, neither the messages
// nor the write take place.
void PrezziNeiCampi::LavoraRiga(const std::function<void(RigaPreventivo&, const PrezziScontiRiga&,
                                                         util::MessaggiServizio&, RicalcolatiRiga&)>& passo) {
    const RigaPreventivo prima = m_legame.RigaDelPasso();
    RigaPreventivo riga = prima;
    util::MessaggiServizio messaggi;
    RicalcolatiRiga ricalcolati;
    passo(riga, PrezziRiga(), messaggi, ricalcolati);
    util::MostraMessaggi(messaggi);
    // The row as it was goes along with the new one, so the write can tell what the step changed.
    m_legame.Scrivi(riga, prima, ricalcolati);
}

// No result means no messages, but the row is still handed to Scrivi. Exceptions are not caught
// here, unlike in CercaListino, and reach the caller.
void PrezziNeiCampi::CercaPrezzo() {
    LavoraRiga([this](RigaPreventivo& riga, const PrezziScontiRiga& prezzi, util::MessaggiServizio& messaggi,
                      RicalcolatiRiga& ricalcolati) {
        if (const auto esito = prezzi.CercaPrezzo(riga, TestataPrezzo(), ricalcolati))
            messaggi << esito->messaggi;
    });
}

// The try encloses the whole step: an error in the search skips the write, so the fields keep
// their values, and messages gathered until then are lost. A row that cannot be priced passes
// through unchanged.
void PrezziNeiCampi::CercaListino() {
    try {
        LavoraRiga([this](RigaPreventivo& riga, const PrezziScontiRiga& prezzi, util::MessaggiServizio& messaggi,
                          RicalcolatiRiga& ricalcolati) {
            if (prezzi.Prezzabile(riga))
                prezzi.CercaListino(riga, TestataPrezzo(), messaggi, ricalcolati);
        });
    } catch (...) {
        shell::frmMsgCom::MsgErrfrm();
    }
}

// The messages parameter is unnamed because computing the amounts reports none.
void PrezziNeiCampi::CalcPrezzo(util::BaseCalcolo piBaseCalc) {
    LavoraRiga([piBaseCalc](RigaPreventivo& riga, const PrezziScontiRiga& prezzi, util::MessaggiServizio&,
                            RicalcolatiRiga& ricalcolati) { prezzi.Importi(riga, piBaseCalc, ricalcolati); });
}

} // namespace quote_rows
