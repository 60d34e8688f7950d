#include "ScontiRiga.h"

#include "AritmeticaImporti.h"
#include "RoutineArticolo.h"
#include "ScontiTabella.h"
#include "UtilGenerali.h"
#include "TestoVuoto.h"

namespace documents {

namespace {

// A discount price as the unit price field shows it, with the price decimals.
QString TestoPrezzo(double prezzo, int decimali) {
    return ggUtil().MascheraNumero(prezzo, decimali, QString(), false, QStringLiteral("#,##0"), 0, QString(),
                                   QStringLiteral("0"));
}

// The table discount of the row: searched while its mode is "N"; when one applies the table discount field shows
// it, its price goes into the unit price when above 0 and `applicaPrezzoTab`, and mode "S" / "A" clears the
// customer discount, "S" / "C" the article discount.
void ElaboraScontiTab(const RichiestaScontiRiga& r, EsitoScontiRiga& e, const QString& scontoTabPrec,
                      bool applicaPrezzoTab) {
    auto& m = e.memoria;
    if (UgualeA(m.modoTab, "N"))
        CercaScontiTabella(r.articolo, r.moneta, m.prezzoTab, m.modoTab, m.scontoTab, scontoTabPrec, r.conto,
                           r.tipoConto, r.categoria, r.artGruppo, r.artSottoGru, r.tabSconti, m.ridProvvTab,
                           e.messaggi);
    if (UgualeA(m.modoTab, "T"))
        return;
    e.campi.tabella = m.scontoTab;
    if (m.prezzoTab > 0 && applicaPrezzoTab)
        e.campi.prezzo = TestoPrezzo(m.prezzoTab, r.decimali);
    if (UgualeA(m.modoTab, "S") || UgualeA(m.modoTab, "A"))
        e.campi.cliente.clear();
    if (UgualeA(m.modoTab, "S") || UgualeA(m.modoTab, "C"))
        e.campi.articolo.clear();
}

} // namespace

QString ScontoArticoloDaListino(const QString& scontoArticolo, const QString& modoListino, const QString& scontoListino,
                                const QString& modoListinoTestata, const QString& scontoListinoTestata) {
    const bool daTestata = UgualeA(modoListino, "L");
    const QString modo = daTestata ? modoListinoTestata : modoListino;
    const QString sconto = daTestata ? scontoListinoTestata : scontoListino;
    if (UgualeA(modo, "0") || UgualeA(modo, "N"))
        return scontoArticolo;
    if (UgualeA(modo, "M"))
        return util::UnisciSconti({scontoArticolo, sconto});
    if (UgualeA(modo, "S"))
        return sconto;
    return QString();
}

EsitoScontiRiga ElaboraScontiRiga(const RichiestaScontiRiga& r) {
    EsitoScontiRiga e{false, r.campi, r.memoria, {}};
    auto& c = e.campi;
    auto& m = e.memoria;
    if (r.scegliScontoArt && (TestoVuoto(c.articolo) || r.forza)) {
        if (UgualeA(m.modoListino, "N") && !r.prezzoCercato) {
            e.servePrezzo = true;
            return e;
        }
        c.articolo = ScontoArticoloDaListino(r.scontoArticolo, m.modoListino, m.scontoListino, r.modoListinoTestata,
                                             r.scontoListinoTestata);
    }

    const QString scontoQtaPrec = c.quantita;
    c.quantita.clear();
    const QString scontoTabPrec = c.tabella;
    if (TestoVuoto(scontoTabPrec) || r.forza)
        c.tabella.clear();

    const bool promoQ = UgualeA(m.modoListino, "Q");
    if (promoQ || UgualeA(m.modoListino, "P")) {
        // A promotion price takes no quantity and no table discount; the customer discount only when the
        // promotion lets it ("Q"): with "P" it goes, whatever the field held.
        if (!promoQ)
            c.cliente.clear();
        else if (TestoVuoto(c.cliente) || r.forza)
            c.cliente = r.scontoCliente;
        if (m.ridProvvTab == -2)
            m.ridProvvTab = 0;
        if (m.ridProvvQta == -2)
            m.ridProvvQta = 0;
        return e;
    }

    if (TestoVuoto(c.cliente) || r.forza)
        c.cliente = r.scontoCliente;
    if (UgualeA(m.modoQta, "N"))
        CercaScontoQta(r.articolo, r.quantita, r.moneta, m.prezzoQta, m.modoQta, m.scontoQta, scontoQtaPrec,
                       r.tipoConto, r.conto, r.categoria, r.artGruppo, r.artSottoGru, r.tabSconti, m.ridProvvQta,
                       e.messaggi);

    bool applicaPrezzoTab = true;
    if (!UgualeA(m.modoQta, "T")) {
        c.quantita = m.scontoQta;
        if (m.prezzoQta > 0)
            c.prezzo = TestoPrezzo(m.prezzoQta, r.decimali);
        c.articolo.clear();
        if (UgualeA(m.modoQta, "1") || UgualeA(m.modoQta, "3"))
            c.cliente.clear();
        if (UgualeA(m.modoQta, "2") || UgualeA(m.modoQta, "3")) {
            c.tabella.clear();
            return e;
        }
        applicaPrezzoTab = false;
    }
    if (TestoVuoto(c.tabella) || r.forza)
        ElaboraScontiTab(r, e, scontoTabPrec, applicaPrezzoTab);
    return e;
}

} // namespace documents
