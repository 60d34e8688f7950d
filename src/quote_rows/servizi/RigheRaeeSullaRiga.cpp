/*
 * Carries a companion row's entry into the row model m_riga. Typed texts go through the owner's
 * DigitaNellaRiga; the other row changes copy the row, alter the copy and give it back with
 * Aggiorna. The row as it stood first then goes to RigaCambiata, so that the owner can compare old
 * and new.
 */
#include "RigheRaeeSullaRiga.h"

#include "CampiDeiBox.h"
#include "UtilGenerali.h"

namespace quote_rows {

void RaeeSullaRiga::DigitaCampo(int campo, const QString& testo, bool svuotaPrima) {
    (void)svuotaPrima;
    DigitaNellaRiga(CampoDelBox(campo), testo);
}

void RaeeSullaRiga::TogliScontiEProvvigioni() {
    const RigaPreventivo prima = m_riga.Riga();
    RigaPreventivo riga = prima;
    riga.sconti = ScontiRigaPreventivo();
    riga.provvigione1.reset();
    riga.provvigione2.reset();
    // The marks go with the values: a discount already in error would otherwise stay marked once
    // emptied.
    for (CampoRigaPreventivo campo :
         {CampoRigaPreventivo::ScontoCliente, CampoRigaPreventivo::ScontoArticolo, CampoRigaPreventivo::ScontoQuantita,
          CampoRigaPreventivo::ScontoTabella, CampoRigaPreventivo::ScontoTotale, CampoRigaPreventivo::Provvigione1,
          CampoRigaPreventivo::Provvigione2})
        riga.validita.Pulisci(campo);
    m_riga.Aggiorna(riga);
    RigaCambiata(prima, RicalcolatiRiga());
}

RigaPrezzoRaee RaeeSullaRiga::PrezzoDaCercare() const {
    const RigaPreventivo& r = m_riga.Riga();
    // The account and the year come from the header found through the row's ricordato, the rest of
    // the key from the row itself.
    const TestataPrezzoRiga testata = Lavoro().prezzi.Testata(r.ricordato);
    RigaPrezzoRaee riga;
    riga.conto = testata.conto;
    riga.annoMag = testata.annoMag;
    riga.chiavi.articolo = r.articolo;
    riga.chiavi.fattoreConv = ValoreCifra(r.fattoreConv);
    riga.chiavi.unitaMisura = r.unitaMisura;
    riga.chiavi.aliquotaIva = r.aliquotaIva;
    return riga;
}

void RaeeSullaRiga::ScontoListinoTrovato(const QString& sconto, const QString& modo) {
    m_riga.MemoriaSconti().scontoListino = sconto;
    m_riga.MemoriaSconti().modoListino = modo;
}

void RaeeSullaRiga::RicalcolaImporti() {
    const RigaPreventivo prima = m_riga.Riga();
    RigaPreventivo riga = prima;
    RicalcolatiRiga ricalcolati;
    // Importi works on the copy and fills ricalcolati, so both are handed on: the row to the
    // model, the results to the owner.
    Lavoro().prezzi.Prezzi(riga.ricordato).Importi(riga, util::BaseCalcolo::PrezzoUnitario, ricalcolati);
    m_riga.Aggiorna(riga);
    RigaCambiata(prima, ricalcolati);
}

} // namespace quote_rows
