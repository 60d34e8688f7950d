// The window's side of the hand-over to the rows and expenses windows: what ApriRigheSpese reads of it beyond the
// form (TestataPerRighe).
#include <QTimer>

#include "PaginaSchedaTestata.h"
#include "frmPrvTest.h"

namespace quote_header {

int frmPrvTest::StatoPagina() {
    return m_pagina.Stato();
}

void frmPrvTest::RileggiPagina() {
    if (PaginaSchedaTestata* ctrl = Scheda())
        ctrl->EseguiComandoPagina(QStringLiteral("Aggiorna"));
}

bool frmPrvTest::PaginaScrivibile() {
    PaginaSchedaTestata* ctrl = Scheda();
    return ctrl && ctrl->ModoLetturaScrittura() != 0;
}

// What the decoders keep of the customer, the document type, the price list and the currency.
DecodificheTestataRighe frmPrvTest::DecodifichePerRighe() const {
    DecodificheTestataRighe d;
    const ClienteRicordato& cliente = Cliente();
    d.categoria = cliente.msCategoria;
    d.gruppoMer = cliente.msGruppoMer;
    d.mastroMer = cliente.msMastroMer;
    d.contoMer = cliente.msContoMer;
    d.conaseSocio = cliente.msConaseSocio;
    d.qualeImporto = msQualeImporto;
    d.tabSconti = msTabSconti;
    d.listIvato = msListIvato;
    d.listSconto = msListSconto;
    d.listModSconto = msListModSconto;
    const MonetaTestata& moneta = m_moneta.DelPreventivo();
    d.numDecMon = moneta.numDec;
    d.numDecMonTesto = moneta.numDecTesto;
    d.numDecMonPers = moneta.numDecPers;
    d.numDecMonGes = moneta.numDecGes;
    d.numDecMonGesTesto = moneta.numDecGesTesto;
    d.numDecMonGesPers = moneta.numDecGesPers;
    d.monOper = moneta.operatore;
    d.doveStampoDesLung = msDoveStampoDesLung;
    d.regimeMargine = msRegimeMargine;
    d.spesa = cliente.msSpesa;
    d.segno = msSegno;
    return d;
}

void frmPrvTest::InPrimoPiano(bool attiva) {
    show();
    if (attiva)
        activateWindow();
}

} // namespace quote_header
