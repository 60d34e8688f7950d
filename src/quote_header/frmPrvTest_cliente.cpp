// The quote's customer: its identity shown from the chart of accounts and, when the code was typed or changed,
// the quote's defaults taken from it (price list, payment, bank, VAT, agents, addresses and the rest).
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "ClienteTestata.h"
#include "Confronti.h"
#include "ParametriMenu.h"
#include "Globali.h"
#include "ListeRicerca.h"
#include "MenuClient.h"
#include "UtilFinestre.h"
#include "UtilGenerali.h"
#include "PaginaSchedaTestata.h"
#include "frmPrvTest.h"

namespace quote_header {

namespace {

void Spunta(QCheckBox* casella, bool spuntata) {
    if (casella)
        casella->setCheckState(spuntata ? Qt::Checked : Qt::Unchecked);
}

void ScriviEtichetta(QLabel* etichetta, const QString& testo) {
    if (etichetta)
        etichetta->setText(testo);
}

} // namespace

void frmPrvTest::MostraCliente(bool pbModif, bool pbCalcScad) {
    const bool continua = ClienteVuoto() ? mostraSenzaCliente(pbModif) : mostraDalCliente(pbModif);
    if (continua)
        mostraDecodificheCliente(pbCalcScad);
}

// A quote without a customer account: the boxes show the name and address typed on it; once the code was typed
// or changed, nothing of the last customer stays. False when nothing more is to be shown (a search).
bool frmPrvTest::mostraSenzaCliente(bool pbModif) {
    m_codiciInesistenti.Dimentica(CampoTestata::Intestatario);
    UtilGenerali::ImpostaColoreSfondo(txt(CampoTestata::Intestatario), shell::globali().glColoreSfondo);
    AbilCliente(true);
    if (Scheda()->StatoPagina() == StatoScheda::Ricerca) {
        impostaTesto(CampoTestata::RagSocCliVista, txt(CampoTestata::RagSocCli)->text());
        impostaTesto(CampoTestata::RagSocCli2Vista, txt(CampoTestata::RagSocCli2)->text());
        return false;
    }
    if (pbModif) {
        copiaClienteRegistrato();
        if (txt(CampoTestata::RagSocCliVista)->isEnabled())
            ggFinestre().MettiFuoco(txt(CampoTestata::RagSocCliVista));
    }
    dimenticaCliente();
    svuotaPredefinitiCliente();
    return true;
}

// The customer's name, address, VAT number and phone as registered on the quote, into the boxes that show them.
void frmPrvTest::copiaClienteRegistrato() {
    for (int i = 0; i < kRigheCliente; ++i)
        impostaTesto(CampoTestata::RagSocCliVista + i, txt(CampoTestata::RagSocCli + i)->text());
}

// Nothing the window kept of a customer account stays: its note, its figures, its flags and its attributes.
void frmPrvTest::dimenticaCliente() {
    impostaTesto(CampoTestata::NotaCliente, QString());
    m_labNoteCliente->hide();
    const ClienteTestata nessuno =
        ClienteTestata::Nessuno(shell::LeggiParMenuSeAttivo(QStringLiteral("Mag.ListinoPrincipale")));
    msGruppoMer.clear();
    msMastroMer.clear();
    msContoMer.clear();
    MostraStato(QString(), true);
    mostraSpunteCliente(nessuno);
    ricordaCliente(nessuno);
    ScriviEtichetta(lab(EtichettaTestata::DicIntentiEsenzione), QString());
    msPagamentoCli.clear();
    msPagamento2Cli.clear();
}

// The header's values that a customer gives go back to their blanks and defaults, the shipping address decoded
// before the zone and the withholding rate, the payment last.
void frmPrvTest::svuotaPredefinitiCliente() {
    const TestataPreventivo prima = TestataDaiCampi();
    TestataPreventivo dopo = prima;
    SvuotaPredefinitiCliente(dopo);
    TestataPreventivo codici = dopo;
    codici.descPers1 = prima.descPers1;
    CampiDaTestata(codici, prima);
    impostaTesto(CampoTestata::IvaSosp, QStringLiteral("N"));
    impostaTesto(CampoTestata::RagOrd, QStringLiteral("N"));
    m_decodifiche.Decodifica(CampoTestata::IndSped, true, false);
    CampiDaTestata(dopo, codici);
    impostaTesto(CampoTestata::PercRitAcc, QString());
    m_decodifiche.Decodifica(CampoTestata::Pagamento, true);
}

// A customer account: its identity shown from the chart of accounts, and its defaults taken when its code was
// typed or changed. False when nothing more is to be shown: a search, a code not found, a quote only shown.
bool frmPrvTest::mostraDalCliente(bool pbModif) {
    for (int i = 0; i < kRigheCliente; ++i)
        impostaTesto(CampoTestata::RagSocCli + i, QString());
    AbilCliente(false);
    QVariant colonne = ColonneCliente(m_imp.msClasseRegConf);
    const bool trovato = decodifica(CampoTestata::Intestatario, QStringLiteral("Conto"),
                                    txt(CampoTestata::RagSocCliVista), QStringLiteral("3"), &colonne);
    if (Scheda()->StatoPagina() == StatoScheda::Ricerca || !trovato)
        return false;
    const ClienteTestata cliente = ClienteDaColonne(colonne.toList());
    if (ggUtil().EVuoto(txt(CampoTestata::Tipo)))
        impostaTesto(CampoTestata::Tipo, cliente.tipo);
    mostraIdentitaCliente(cliente);
    if (!pbModif)
        return false;
    prendiPredefinitiCliente(cliente);
    return true;
}

// The customer's name lines, VAT number, phone, note and flags, with its counter-account and payments.
void frmPrvTest::mostraIdentitaCliente(const ClienteTestata& c) {
    impostaTesto(CampoTestata::NotaCliente, c.nota);
    mostraAvvisoCliente(c.nota);
    msGruppoMer = c.gruppoContr;
    msMastroMer = c.mastroContr;
    msContoMer = c.contoContr;
    impostaTesto(CampoTestata::RagSocCliVista, c.RagioneSocialeVista());
    impostaTesto(CampoTestata::RagSocCli2Vista, c.ragSoc2);
    impostaTesto(CampoTestata::IndirizzoVista, c.indirizzo);
    impostaTesto(CampoTestata::LocalitaVista, c.LocalitaVista());
    impostaTesto(CampoTestata::PartIvaVista, c.PartitaIvaVista());
    MostraStato(c.stato, true);
    impostaTesto(CampoTestata::TelefonoVista, c.telefono);
    mostraSpunteCliente(c);
    msPagamentoCli = c.pagamento;
    msPagamento2Cli = c.pagamento2;
}

void frmPrvTest::mostraSpunteCliente(const ClienteTestata& c) {
    Spunta(che(CasellaTestata::RaggrRicevute), c.RaggruppaRicevute());
    Spunta(che(CasellaTestata::AddebitoBolli), c.AddebitaBolli());
    Spunta(che(CasellaTestata::AddebitoSpese), c.AddebitaSpese());
}

// What the window keeps of the customer's account for the rows, the expenses and the checks, with its risk, credit
// limit and closed account shown.
void frmPrvTest::ricordaCliente(const ClienteTestata& c) {
    msListinoCli = c.listino;
    msSpesa = c.spesa;
    msProvv1Cli = c.provv1;
    msProvv2Cli = c.provv2;
    msRagOrd = c.ragOrd;
    msDicIntentiCli = c.dicIntenti;
    msCategoria = c.categoria;
    msConaseSocio = c.classeAttr;
    mbCassaPrevCli = c.CassaPrevidenza();
    const QString rischio = ImportoDitta(c.rischio), fido = ImportoDitta(c.fido);
    ScriviEtichetta(lab(EtichettaTestata::ClienteARischio), rischio);
    ScriviEtichetta(lab(EtichettaTestata::Rischio), rischio);
    ScriviEtichetta(lab(EtichettaTestata::FidoCliente), fido);
    ScriviEtichetta(lab(EtichettaTestata::Fido), fido);
    if (lab(EtichettaTestata::ContoChiuso))
        lab(EtichettaTestata::ContoChiuso)->setVisible(!ggUtil().EVuoto(c.dataChiu, 7));
}

// The quote's defaults from the customer's account, filled in the order the user sees: the payment first (its
// decoding brings its discount), then the other codes with the shipping address decoded when it changed, then
// the carrier, the delivery terms, the zone and the withholding rate.
void frmPrvTest::prendiPredefinitiCliente(const ClienteTestata& c) {
    ricordaCliente(c);
    const TestataPreventivo prima = TestataDaiCampi();
    TestataPreventivo dopo = prima;
    PrendiPredefinitiCliente(
        dopo, c,
        {msPagamentoDoc, m_imp.msCodIvaDef, util::StessoCodice(shell::globali().gsScoZona, QStringLiteral("S"))});
    TestataPreventivo pagamento = prima;
    pagamento.pagamento = dopo.pagamento;
    CampiDaTestata(pagamento, prima);
    m_decodifiche.Decodifica(CampoTestata::Pagamento, true);
    TestataPreventivo codici = dopo;
    codici.vettore = prima.vettore;
    codici.resa = prima.resa;
    codici.descPers1 = prima.descPers1;
    CampiDaTestata(codici, pagamento);
    impostaTesto(CampoTestata::IvaSosp, c.ivaSosp);
    impostaTesto(CampoTestata::RagOrd, c.ragOrd);
    if (codici.indSped != pagamento.indSped)
        m_decodifiche.Decodifica(CampoTestata::IndSped, true, false);
    CampiDaTestata(dopo, codici);
    impostaTesto(CampoTestata::PercRitAcc, ggUtil().FormattaValore(c.percRitAcc, QStringLiteral("#,###.^^^")));
}

// The red note of the customer shows when its note starts with the company's chosen text ("Tutti": any note);
// without that setting the label keeps its state.
void frmPrvTest::mostraAvvisoCliente(const QString& nota) {
    const QString inizio = m_imp.msInizioAvvisoCliente;
    if (inizio.trimmed().isEmpty())
        return;
    const bool tutti = util::StessoCodice(inizio, QStringLiteral("Tutti")) && !nota.trimmed().isEmpty();
    const bool prefisso = nota.left(inizio.size()).compare(inizio, Qt::CaseInsensitive) == 0;
    m_labNoteCliente->setVisible(tutti || prefisso);
}

// The decoded codes the customer may have changed, its instalments and its declaration of intent.
void frmPrvTest::mostraDecodificheCliente(bool pbCalcScad) {
    const QString listino = QualeListino();
    if (!util::StessoCodice(txt(CampoTestata::Listino)->text(), listino)) {
        impostaTesto(CampoTestata::Listino, listino);
        MostraListino(true);
    }
    m_decodifiche.Decodifica(CampoTestata::Banca, true);
    m_decodifiche.Decodifica(CampoTestata::Iva, true);
    m_decodifiche.Decodifica(CampoTestata::Lingua, true);
    m_decodifiche.Decodifica(CampoTestata::Agente1, true);
    m_decodifiche.Decodifica(CampoTestata::Agente2, true);
    m_decodifiche.Decodifica(CampoTestata::Vettore, true, false);
    m_decodifiche.Decodifica(CampoTestata::Resa, true, false);
    AggNonText();
    if (pbCalcScad)
        MostraScad(true);
    QLineEdit* codice = txt(CampoTestata::Intestatario);
    impostaTesto(CampoTestata::PdcDicIntenti, QString());
    UtilGenerali::ImpostaColoreSfondo(txt(CampoTestata::PdcDicIntenti), shell::globali().glColoreSfondo);
    // The customer's declarations are offered as F2 would; a customer without any has nothing to choose.
    if (m_imp.mbPdcDicIntenti && m_imp.mbDicIntentiValDef && !ClienteVuoto() &&
        HaDichiarazioniIntenti(codice->text())) {
        int scelto = 0;
        util::PreparaHelpRicerca(QStringLiteral("PdcDicIntenti"), txt(CampoTestata::PdcDicIntenti),
                                 lab(EtichettaTestata::DescDicIntenti), 113,
                                 ggUtil().FormattaControllo(codice, QStringLiteral("conto")), scelto);
    }
    MostraPdcDicIntenti(true, true);
}

bool frmPrvTest::ClienteVuoto() const {
    TestataPreventivo testata;
    testata.intestatario = txt(CampoTestata::Intestatario)->text();
    return testata.SenzaCliente();
}

QString frmPrvTest::QualeListino() const {
    return ListinoTestata(msQualeImporto, msListinoDoc, msListinoCli,
                          shell::LeggiParMenuSeAttivo(QStringLiteral("Mag.ListinoPrincipale")));
}

void frmPrvTest::QualePagam() {
    if (ClienteVuoto())
        return;
    impostaTesto(CampoTestata::Pagamento, PagamentoPerRegola(msPagamentoDoc, msPagamentoCli, msPagamento2Cli));
    m_decodifiche.Decodifica(CampoTestata::Pagamento, true);
}

void frmPrvTest::MostraStato(const QVariant& pvStato, bool pbModif) {
    (void)pbModif;
    QLineEdit* box = txt(CampoTestata::PartIvaVista);
    box->setText(PartitaIvaConIso(CodiceIsoStato(pvStato.toString()), box->text()));
}

} // namespace quote_header
