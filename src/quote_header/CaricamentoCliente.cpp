// The quote's customer: its identity shown from the chart of accounts and, when the code was typed or changed,
// the quote's defaults taken from it (price list, payment, bank, VAT, agents, addresses and the rest).
#include "CaricamentoCliente.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "AbilitazioniSuiControlli.h"
#include "AspettoTestata.h"
#include "CodiciInesistenti.h"
#include "CodiciTasti.h"
#include "Confronti.h"
#include "ControlliTestata.h"
#include "DecodificheTestata.h"
#include "DichiarazioneNellaFinestra.h"
#include "DocumentoNellaFinestra.h"
#include "Globali.h"
#include "ImpostazioniTestata.h"
#include "LegameTestata.h"
#include "ListeRicerca.h"
#include "MenuClient.h"
#include "PaginaSuRichiesta.h"
#include "ParametriMenu.h"
#include "PiedePreventivo.h"
#include "ScadenzeTestata.h"
#include "TestataPreventivo.h"
#include "UtilFinestre.h"
#include "UtilGenerali.h"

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

void CaricamentoCliente::MostraCliente(bool pbModif, bool pbCalcScad) {
    const bool continua = ClienteVuoto() ? mostraSenzaCliente(pbModif) : mostraDalCliente(pbModif);
    if (continua)
        mostraDecodificheCliente(pbCalcScad);
}

bool SenzaConto(const QLineEdit& intestatario) {
    TestataPreventivo testata;
    testata.intestatario = intestatario.text();
    return testata.SenzaCliente();
}

bool CaricamentoCliente::ClienteVuoto() const {
    return SenzaConto(*txt(CampoTestata::Intestatario));
}

// A quote without a customer account: the boxes show the name and address typed on it; once the code was typed
// or changed, nothing of the last customer stays. False when nothing more is to be shown (a search).
bool CaricamentoCliente::mostraSenzaCliente(bool pbModif) {
    m_c.inesistenti.Dimentica(CampoTestata::Intestatario);
    UtilGenerali::ImpostaColoreSfondo(txt(CampoTestata::Intestatario), shell::globali().glColoreSfondo);
    m_c.abilitazioni.Gruppo(GruppoTestata::Cliente, true);
    if (m_c.pagina.InRicerca()) {
        m_ui.ScriviTesto(CampoTestata::RagSocCliVista, txt(CampoTestata::RagSocCli)->text());
        m_ui.ScriviTesto(CampoTestata::RagSocCli2Vista, txt(CampoTestata::RagSocCli2)->text());
        return false;
    }
    if (pbModif) {
        CopiaClienteRegistrato();
        if (txt(CampoTestata::RagSocCliVista)->isEnabled())
            ggFinestre().MettiFuoco(txt(CampoTestata::RagSocCliVista));
    }
    DimenticaCliente();
    svuotaPredefinitiCliente();
    return true;
}

void CaricamentoCliente::CopiaClienteRegistrato() {
    for (int i = 0; i < kRigheCliente; ++i)
        m_ui.ScriviTesto(CampoTestata::RagSocCliVista + i, txt(CampoTestata::RagSocCli + i)->text());
}

void CaricamentoCliente::DimenticaCliente() {
    m_ui.ScriviTesto(CampoTestata::NotaCliente, QString());
    m_ui.labNoteCliente->hide();
    const ClienteTestata nessuno =
        ClienteTestata::Nessuno(shell::LeggiParMenuSeAttivo(QStringLiteral("Mag.ListinoPrincipale")));
    m_ricordato.msGruppoMer.clear();
    m_ricordato.msMastroMer.clear();
    m_ricordato.msContoMer.clear();
    mostraStato(QString());
    mostraSpunteCliente(nessuno);
    RicordaCliente(nessuno);
    ScriviEtichetta(m_ui.lab.value(EtichettaTestata::DicIntentiEsenzione), QString());
    m_ricordato.msPagamentoCli.clear();
    m_ricordato.msPagamento2Cli.clear();
}

// The header's values that a customer gives go back to their blanks and defaults, the shipping address decoded
// before the zone and the withholding rate, the payment last.
void CaricamentoCliente::svuotaPredefinitiCliente() {
    const TestataPreventivo prima = LeggiTestata(m_c.finestra);
    TestataPreventivo dopo = prima;
    SvuotaPredefinitiCliente(dopo);
    TestataPreventivo codici = dopo;
    codici.descPers1 = prima.descPers1;
    ScriviTestata(m_c.finestra, codici, prima);
    m_ui.ScriviTesto(CampoTestata::IvaSosp, QStringLiteral("N"));
    m_ui.ScriviTesto(CampoTestata::RagOrd, QStringLiteral("N"));
    m_c.decodifiche.Decodifica(CampoTestata::IndSped, true, false);
    ScriviTestata(m_c.finestra, dopo, codici);
    m_ui.ScriviTesto(CampoTestata::PercRitAcc, QString());
    m_c.decodifiche.Decodifica(CampoTestata::Pagamento, true);
}

// A customer account: its identity shown from the chart of accounts, and its defaults taken when its code was
// typed or changed. False when nothing more is to be shown: a search, a code not found, a quote only shown.
bool CaricamentoCliente::mostraDalCliente(bool pbModif) {
    for (int i = 0; i < kRigheCliente; ++i)
        m_ui.ScriviTesto(CampoTestata::RagSocCli + i, QString());
    m_c.abilitazioni.Gruppo(GruppoTestata::Cliente, false);
    QVariant colonne = ColonneCliente(m_c.impostazioni.msClasseRegConf);
    const bool trovato =
        m_c.decodifiche.DecodificaCampo(CampoTestata::Intestatario, QStringLiteral("Conto"),
                                        txt(CampoTestata::RagSocCliVista), QStringLiteral("3"), &colonne);
    if (m_c.pagina.InRicerca() || !trovato)
        return false;
    const ClienteTestata cliente = ClienteDaColonne(colonne.toList());
    if (ggUtil().EVuoto(txt(CampoTestata::Tipo)))
        m_ui.ScriviTesto(CampoTestata::Tipo, cliente.tipo);
    MostraIdentitaCliente(cliente);
    if (!pbModif)
        return false;
    prendiPredefinitiCliente(cliente);
    return true;
}

void CaricamentoCliente::MostraIdentitaCliente(const ClienteTestata& c) {
    m_ui.ScriviTesto(CampoTestata::NotaCliente, c.nota);
    mostraAvvisoCliente(c.nota);
    m_ricordato.msGruppoMer = c.gruppoContr;
    m_ricordato.msMastroMer = c.mastroContr;
    m_ricordato.msContoMer = c.contoContr;
    m_ui.ScriviTesto(CampoTestata::RagSocCliVista, c.RagioneSocialeVista());
    m_ui.ScriviTesto(CampoTestata::RagSocCli2Vista, c.ragSoc2);
    m_ui.ScriviTesto(CampoTestata::IndirizzoVista, c.indirizzo);
    m_ui.ScriviTesto(CampoTestata::LocalitaVista, c.LocalitaVista());
    m_ui.ScriviTesto(CampoTestata::PartIvaVista, c.PartitaIvaVista());
    mostraStato(c.stato);
    m_ui.ScriviTesto(CampoTestata::TelefonoVista, c.telefono);
    mostraSpunteCliente(c);
    m_ricordato.msPagamentoCli = c.pagamento;
    m_ricordato.msPagamento2Cli = c.pagamento2;
}

void CaricamentoCliente::mostraSpunteCliente(const ClienteTestata& c) {
    Spunta(m_ui.che.value(CasellaTestata::RaggrRicevute), c.RaggruppaRicevute());
    Spunta(m_ui.che.value(CasellaTestata::AddebitoBolli), c.AddebitaBolli());
    Spunta(m_ui.che.value(CasellaTestata::AddebitoSpese), c.AddebitaSpese());
}

void CaricamentoCliente::RicordaCliente(const ClienteTestata& c) {
    m_ricordato.Ricorda(c);
    const QString rischio = ImportoDitta(c.rischio), fido = ImportoDitta(c.fido);
    ScriviEtichetta(m_ui.lab.value(EtichettaTestata::ClienteARischio), rischio);
    ScriviEtichetta(m_ui.lab.value(EtichettaTestata::Rischio), rischio);
    ScriviEtichetta(m_ui.lab.value(EtichettaTestata::FidoCliente), fido);
    ScriviEtichetta(m_ui.lab.value(EtichettaTestata::Fido), fido);
    if (QLabel* chiuso = m_ui.lab.value(EtichettaTestata::ContoChiuso))
        chiuso->setVisible(c.ContoChiuso());
}

// The quote's defaults from the customer's account, filled in the order the user sees: the payment first (its
// decoding brings its discount), then the other codes with the shipping address decoded when it changed, then
// the carrier, the delivery terms, the zone and the withholding rate.
void CaricamentoCliente::prendiPredefinitiCliente(const ClienteTestata& c) {
    RicordaCliente(c);
    const TestataPreventivo prima = LeggiTestata(m_c.finestra);
    TestataPreventivo dopo = prima;
    PrendiPredefinitiCliente(dopo, c,
                             {m_c.pagamentoDocumento, m_c.impostazioni.msCodIvaDef,
                              util::StessoCodice(shell::globali().gsScoZona, QStringLiteral("S"))});
    TestataPreventivo pagamento = prima;
    pagamento.pagamento = dopo.pagamento;
    ScriviTestata(m_c.finestra, pagamento, prima);
    m_c.decodifiche.Decodifica(CampoTestata::Pagamento, true);
    TestataPreventivo codici = dopo;
    codici.vettore = prima.vettore;
    codici.resa = prima.resa;
    codici.descPers1 = prima.descPers1;
    ScriviTestata(m_c.finestra, codici, pagamento);
    m_ui.ScriviTesto(CampoTestata::IvaSosp, util::FlagSN(c.ivaSosp));
    m_ui.ScriviTesto(CampoTestata::RagOrd, c.ragOrd);
    if (codici.indSped != pagamento.indSped)
        m_c.decodifiche.Decodifica(CampoTestata::IndSped, true, false);
    ScriviTestata(m_c.finestra, dopo, codici);
    m_ui.ScriviTesto(CampoTestata::PercRitAcc, ggUtil().FormattaValore(c.percRitAcc, QStringLiteral("#,###.^^^")));
}

// The red note of the customer, as the company's setting has it.
void CaricamentoCliente::mostraAvvisoCliente(const QString& nota) {
    if (const std::optional<bool> avviso = AvvisoCliente(nota, m_c.impostazioni.msInizioAvvisoCliente))
        m_ui.labNoteCliente->setVisible(*avviso);
}

// The decoded codes the customer may have changed, its instalments and its declaration of intent.
void CaricamentoCliente::mostraDecodificheCliente(bool pbCalcScad) {
    const QString listino = m_c.documento.QualeListino();
    if (!util::StessoCodice(txt(CampoTestata::Listino)->text(), listino)) {
        m_ui.ScriviTesto(CampoTestata::Listino, listino);
        m_decisioni.mostraListino(true);
    }
    DecodificheTestata& decodifiche = m_c.decodifiche;
    decodifiche.Decodifica(CampoTestata::Banca, true);
    decodifiche.Decodifica(CampoTestata::Iva, true);
    decodifiche.Decodifica(CampoTestata::Lingua, true);
    decodifiche.Decodifica(CampoTestata::Agente1, true);
    decodifiche.Decodifica(CampoTestata::Agente2, true);
    decodifiche.Decodifica(CampoTestata::Vettore, true, false);
    decodifiche.Decodifica(CampoTestata::Resa, true, false);
    m_decisioni.aggNonText();
    if (pbCalcScad)
        m_c.scadenze.MostraScad(true);
    QLineEdit* codice = txt(CampoTestata::Intestatario);
    m_ui.ScriviTesto(CampoTestata::PdcDicIntenti, QString());
    UtilGenerali::ImpostaColoreSfondo(txt(CampoTestata::PdcDicIntenti), shell::globali().glColoreSfondo);
    // The customer's declarations are offered as F2 would; a customer without any has nothing to choose.
    if (DichiarazioniDaProporre(m_c.impostazioni, codice->text())) {
        int scelto = 0;
        util::PreparaHelpRicerca(QStringLiteral("PdcDicIntenti"), txt(CampoTestata::PdcDicIntenti),
                                 m_ui.lab.value(EtichettaTestata::DescDicIntenti), CodiciTasti::F2,
                                 ggUtil().FormattaControllo(codice, QStringLiteral("conto")), scelto);
    }
    m_c.dichiarazione.MostraPdcDicIntenti(true, true);
}

// The country's ISO code put in front of the VAT number shown.
void CaricamentoCliente::mostraStato(const QString& stato) {
    QLineEdit* box = txt(CampoTestata::PartIvaVista);
    box->setText(PartitaIvaConIso(CodiceIsoStato(stato), box->text()));
}

QLineEdit* CaricamentoCliente::txt(int indice) const {
    return m_ui.txt(indice);
}

} // namespace quote_header
