// The quote's document type: the stock causal and how it prices, the holder's account kind, the warehouse, the
// fixed notes, the price list and payment rules and the flags handed to the rows window; as decoded with a stored
// quote's whole header too.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "Confronti.h"
#include "DocumentoTestata.h"
#include "ParametriMenu.h"
#include "Decodifica.h"
#include "Globali.h"
#include "MenuClient.h"
#include "ParametriDitta.h"
#include "TestataDecodificata.h"
#include "UtilGenerali.h"
#include "ValiditaCampi.h"
#include "PaginaSchedaTestata.h"
#include "frmPrvTest.h"

namespace quote_header {

namespace {

// Only quote types that are not internal.
const QString kFiltroTipo = QStringLiteral(" Interno = 'N' and Tipo = 'P'");

} // namespace

void frmPrvTest::MostraFattDoc(bool pbModif) {
    const QString tipoPrima = txt(CampoTestata::Tipo)->text();
    QVariant colonne = DocumentoTestata::Colonne();
    QVariant nessuna;
    const bool trovato = decodifica(CampoTestata::FattDocumento, QStringLiteral("FattDocumento"),
                                    lab(EtichettaTestata::DescFattDocumento), nessuna, &colonne, kFiltroTipo);
    if (!trovato || ggUtil().EVuoto(txt(CampoTestata::FattDocumento)))
        return;
    if (Scheda()->StatoPagina() == StatoScheda::Ricerca || !pbModif)
        return;
    const DocumentoTestata documento = DocumentoTestata::DaColonne(colonne.toList());
    ricordaDocumento(documento);
    impostaTesto(CampoTestata::PrezzoOrd, documento.prezzoDDT);

    const bool scontoSuRighe =
        shell::ScontoPagInRighe(txt(CampoTestata::FattDocumento)->text(), QStringLiteral("Preventivi"));
    if (che(CasellaTestata::ScoPagSuDett))
        che(CasellaTestata::ScoPagSuDett)->setCheckState(scontoSuRighe ? Qt::Checked : Qt::Unchecked);
    impostaTesto(CampoTestata::ScoPagSuDett, scontoSuRighe ? QStringLiteral("S") : QStringLiteral("N"));

    impostaTesto(CampoTestata::Tipo, documento.tipoConto);
    switch (DopoCambioDocumento(ClienteVuoto(), util::StessoCodice(txt(CampoTestata::Tipo)->text(), tipoPrima),
                                inErrore(CampoTestata::Intestatario))) {
    case EffettoSulCliente::Pagamento:
        QualePagam();
        break;
    case EffettoSulCliente::Decodifica:
        MostraCliente(true, false);
        break;
    case EffettoSulCliente::Segna:
        // remembered as not decoded, so the quote is not saved before the customer is decoded again
        ValiditaCampi::SegnaErrore(txt(CampoTestata::Intestatario));
        m_codiciInesistenti.Ricorda(CampoTestata::Intestatario, txt(CampoTestata::Intestatario)->text());
        break;
    case EffettoSulCliente::Nessuno:
        break;
    }
    msListinoDoc = documento.listino;
    const QString listino = QualeListino();
    if (!util::StessoCodice(txt(CampoTestata::Listino)->text(), listino)) {
        impostaTesto(CampoTestata::Listino, listino);
        MostraListino(true);
    }
    AbilListino(pbModif, ggUtil().EVuoto(txt(CampoTestata::Stato)));
    for (const auto& [indice, testo] :
         CaselleDelDocumento(documento, shell::LeggiParMenuSeAttivo(QStringLiteral("Mag.MagPrincipale"))))
        impostaTesto(indice, testo);
    m_decodifiche.Decodifica(CampoTestata::MagazzProv, true);
    ImpTilToopIntest();
    AggNonText();
    MostraScad(true);
}

// What the header keeps of its document type for the hooks and the rows window.
void frmPrvTest::ricordaDocumento(const DocumentoTestata& documento) {
    msMagCausale = documento.magCausale;
    msPrezzoDDT = documento.prezzoDDT;
    msTabSconti = documento.tabSconti;
    mlGgScadCli = documento.ggScadCli;
    msSegno = documento.segno;
    QVariant quale;
    util::DecodCodiceValore(QStringLiteral("MagCausale"), msMagCausale, quale, QVariant(), 0, 8,
                            QStringLiteral("QualeImporto"));
    msQualeImporto = quale.toString().trimmed().isEmpty() ? QStringLiteral("L") : quale.toString().trimmed();
    msPagamentoDoc = documento.pagamento;
    msDoveStampoDesLung = documento.doveStampoDesLung;
    msRegimeMargine = documento.regimeMargine;
}

// A stored quote's decoded header: what the window keeps of its document type, price list and payment, and the
// price list's controls enabled for them.
void frmPrvTest::RicordaDecodificata(const TestataDecodificata& d) {
    msMagCausale = d.magCausale;
    msPrezzoDDT = d.prezzoDDT;
    msTabSconti = d.tabSconti;
    msSegno = d.segno;
    msListinoDoc = d.listinoDocumento;
    msDoveStampoDesLung = d.doveStampoDesLung;
    msRegimeMargine = d.regimeMargine;
    msListIvato = d.listinoIvato;
    msMonetaListino = d.monetaListino;
    msListSconto = d.listinoSconto;
    msListModSconto = d.listinoModSconto;
    msQualeImporto = d.qualeImporto;
    AbilListino(false, ggUtil().EVuoto(txt(CampoTestata::Stato)));
    msPagamentoDoc = d.pagamentoDocumento;
}

void frmPrvTest::ImpTilToopIntest() {
    txt(CampoTestata::Intestatario)->setToolTip(SuggerimentoIntestatario(txt(CampoTestata::Tipo)->text()));
}

} // namespace quote_header
