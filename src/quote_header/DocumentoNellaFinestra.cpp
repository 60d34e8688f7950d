/*
 * Carries a chosen document type through the header form. The decoded columns are kept in
 * ValoriDocumento, whose members refer to the window's own variables, and then the customer, price
 * list, warehouse and due dates are brought in line with them. Later steps read what earlier ones
 * kept or wrote in the boxes, so the order inside MostraFattDoc matters. A stored quote goes
 * through RicordaDecodificata instead, which fills the kept values from its decoded header and
 * writes no box itself.
 */
#include "DocumentoNellaFinestra.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "AbilitazioniSuiControlli.h"
#include "AspettoTestata.h"
#include "CaricamentoCliente.h"
#include "ClienteTestata.h"
#include "CodiciInesistenti.h"
#include "Confronti.h"
#include "ControlliTestata.h"
#include "Decodifica.h"
#include "DecodificheTestata.h"
#include "DocumentoTestata.h"
#include "PaginaSchedaTestata.h"
#include "PaginaSuRichiesta.h"
#include "ParametriDitta.h"
#include "ParametriMenu.h"
#include "ScadenzeTestata.h"
#include "TestataDecodificata.h"
#include "TestataPreventivo.h"
#include "UtilGenerali.h"
#include "ValiditaCampi.h"

namespace quote_header {

namespace {

// Only quote types that are not internal.
const QString kFiltroTipo = QStringLiteral(" Interno = 'N' and Tipo = 'P'");

} // namespace

void DocumentoNellaFinestra::MostraFattDoc(bool pbModif) {
    // Taken before anything is written, because the type box is overwritten further down and
    // cambioDiTipo has to compare the old kind of account with the new.
    const QString tipoPrima = m_ui.txt(CampoTestata::Tipo)->text();
    // Goes into the decoder as the columns to read and comes out as their values.
    QVariant colonne = DocumentoTestata::Colonne();
    QVariant nessuna;
    const bool trovato = m_c.decodifiche.DecodificaCampo(CampoTestata::FattDocumento, QStringLiteral("FattDocumento"),
                                                         m_ui.lab.value(EtichettaTestata::DescFattDocumento), nessuna,
                                                         &colonne, kFiltroTipo);
    // A type that is blank or not found stops here, leaving the kept values and the other boxes as
    // they were.
    if (!trovato || ggUtil().EVuoto(m_ui.txt(CampoTestata::FattDocumento)))
        return;
    // In a search, or when the code was not changed, decoding the description is all that is
    // wanted: going on would overwrite the form with the type's defaults.
    if (m_c.pagina.InRicerca() || !pbModif)
        return;
    const DocumentoTestata documento = DocumentoTestata::DaColonne(colonne.toList());
    // Kept first, since the payment and price list rules below read these values and not the
    // decoded columns.
    ricorda(documento);
    m_ui.ScriviTesto(CampoTestata::PrezzoOrd, documento.prezzoDDT);

    const bool scontoSuRighe =
        shell::ScontoPagInRighe(m_ui.txt(CampoTestata::FattDocumento)->text(), QStringLiteral("Preventivi"));
    if (QCheckBox* spunta = m_ui.che.value(CasellaTestata::ScoPagSuDett))
        spunta->setCheckState(scontoSuRighe ? Qt::Checked : Qt::Unchecked);
    // The hidden box carries the same choice as the check box, as "S" or "N", and is written even
    // when there is no check box.
    m_ui.ScriviTesto(CampoTestata::ScoPagSuDett, scontoSuRighe ? QStringLiteral("S") : QStringLiteral("N"));

    m_ui.ScriviTesto(CampoTestata::Tipo, documento.tipoConto);
    cambioDiTipo(tipoPrima);
    // Set after the customer has been dealt with, so QualeListino weighs the new type's list
    // against the list of a customer who may just have been decoded again.
    m_v.listinoDoc = documento.listino;
    const QString listino = QualeListino();
    // A price list that stays the same is neither rewritten nor decoded again.
    if (!util::StessoCodice(m_ui.txt(CampoTestata::Listino)->text(), listino)) {
        m_ui.ScriviTesto(CampoTestata::Listino, listino);
        m_decisioni.mostraListino(true);
    }
    m_c.abilitazioni.Listino(pbModif, ggUtil().EVuoto(m_ui.txt(CampoTestata::Stato)));
    for (const auto& [indice, testo] :
         CaselleDelDocumento(documento, shell::LeggiParMenuSeAttivo(QStringLiteral("Mag.MagPrincipale"))))
        m_ui.ScriviTesto(indice, testo);
    // Decoded as a changed code once the loop has written the type's boxes, so it works on their
    // new contents.
    m_c.decodifiche.Decodifica(CampoTestata::MagazzProv, true);
    ImpTilToopIntest();
    m_decisioni.aggNonText();
    m_c.scadenze.MostraScad(true);
}

// What a type with another kind of account does to the customer already on the quote.
void DocumentoNellaFinestra::cambioDiTipo(const QString& tipoPrima) {
    QLineEdit* intestatario = m_ui.txt(CampoTestata::Intestatario);
    // Three facts decide: whether there is a customer, whether the kind of account stayed the
    // same, and whether the holder's box is already marked as wrong.
    switch (DopoCambioDocumento(m_c.cliente.ClienteVuoto(),
                                util::StessoCodice(m_ui.txt(CampoTestata::Tipo)->text(), tipoPrima),
                                ValiditaCampi::InErrore(intestatario))) {
    case EffettoSulCliente::Pagamento:
        // The customer stays; only the payment has to follow the new type's rule.
        QualePagam();
        break;
    case EffettoSulCliente::Decodifica:
        m_c.cliente.MostraCliente(true, false);
        break;
    case EffettoSulCliente::Segna:
        // remembered as not decoded, so the quote is not saved before the customer is decoded again
        ValiditaCampi::SegnaErrore(intestatario);
        m_c.inesistenti.Ricorda(CampoTestata::Intestatario, intestatario->text());
        break;
    case EffettoSulCliente::Nessuno:
        break;
    }
}

// What the header keeps of its document type for the hooks and the rows window.
void DocumentoNellaFinestra::ricorda(const DocumentoTestata& documento) {
    m_v.magCausale = documento.magCausale;
    m_v.prezzoDDT = documento.prezzoDDT;
    m_v.tabSconti = documento.tabSconti;
    m_v.ggScadCli = documento.ggScadCli;
    m_v.segno = documento.segno;
    // The causal is decoded by value, with no box involved, to learn which amount it prices at. A
    // blank answer counts as "L", the case in which a price list applies.
    QVariant quale;
    util::DecodCodiceValore(QStringLiteral("MagCausale"), m_v.magCausale, quale, QVariant(), 0, 8,
                            QStringLiteral("QualeImporto"));
    m_v.qualeImporto = quale.toString().trimmed().isEmpty() ? QStringLiteral("L") : quale.toString().trimmed();
    m_v.pagamentoDoc = documento.pagamento;
    m_v.doveStampoDesLung = documento.doveStampoDesLung;
    m_v.regimeMargine = documento.regimeMargine;
}

// The price list's own data and the causal's pricing arrive already decoded, so nothing is looked
// up again here.
void DocumentoNellaFinestra::RicordaDecodificata(const TestataDecodificata& d) {
    m_v.magCausale = d.magCausale;
    m_v.prezzoDDT = d.prezzoDDT;
    m_v.tabSconti = d.tabSconti;
    m_v.segno = d.segno;
    m_v.listinoDoc = d.listinoDocumento;
    m_v.doveStampoDesLung = d.doveStampoDesLung;
    m_v.regimeMargine = d.regimeMargine;
    m_v.listIvato = d.listinoIvato;
    m_v.monetaListino = d.monetaListino;
    m_v.listSconto = d.listinoSconto;
    m_v.listModSconto = d.listinoModSconto;
    m_v.qualeImporto = d.qualeImporto;
    // Comes after the price list values are kept, as its controls are enabled for them; false
    // because nothing was changed on the form.
    m_c.abilitazioni.Listino(false, ggUtil().EVuoto(m_ui.txt(CampoTestata::Stato)));
    m_v.pagamentoDoc = d.pagamentoDocumento;
}

// The candidates are passed in order of precedence. With "L", no list on the type and "02" on the
// customer, the result is "02", and the main list is not needed.
QString DocumentoNellaFinestra::QualeListino() const {
    return ListinoTestata(m_v.qualeImporto, m_v.listinoDoc, m_c.cliente.Ricordato().msListinoCli,
                          shell::LeggiParMenuSeAttivo(QStringLiteral("Mag.ListinoPrincipale")));
}

// Without a customer the payment box is left untouched, not cleared.
void DocumentoNellaFinestra::QualePagam() {
    if (m_c.cliente.ClienteVuoto())
        return;
    const ClienteRicordato& cliente = m_c.cliente.Ricordato();
    m_ui.ScriviTesto(CampoTestata::Pagamento,
                     PagamentoPerRegola(m_v.pagamentoDoc, cliente.msPagamentoCli, cliente.msPagamento2Cli));
    // Decoded as a changed code, so the values that come with the payment are taken again too.
    m_c.decodifiche.Decodifica(CampoTestata::Pagamento, true);
}

// Reads the type box, so it has to run after that box is written.
void DocumentoNellaFinestra::ImpTilToopIntest() {
    m_ui.txt(CampoTestata::Intestatario)->setToolTip(SuggerimentoIntestatario(m_ui.txt(CampoTestata::Tipo)->text()));
}

} // namespace quote_header
