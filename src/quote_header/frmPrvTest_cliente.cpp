// The quote's customer: its identity shown from the chart of accounts and, when the code was typed or changed,
// the quote's defaults taken from it (price list, payment, bank, VAT, agents, addresses and the rest).
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>

#include "Confronti.h"
#include "ParametriMenu.h"
#include "Decodifica.h"
#include "DecodificheTestata.h"
#include "GestConnessioni.h"
#include "Globali.h"
#include "ListeRicerca.h"
#include "MenuClient.h"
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

// The customer's columns asked for, read back by position.
enum Colonna {
    Ragsoc,
    Ragsoc2,
    Indirizzo,
    CAP,
    Localita,
    Pr,
    Stato,
    Partiva,
    CodFisc,
    Telefono,
    Listino,
    Pagamento,
    Sconto,
    Banca,
    Iva,
    Bolli,
    Spesa,
    SpeseBan,
    Agente1,
    Provv1,
    Agente2,
    Provv2,
    TipoProvv,
    RagOrd,
    DicIntenti,
    Rischio,
    IndSped,
    RagRb,
    Descrizione,
    IvaSosp,
    Resa,
    Vettore,
    Categoria,
    GruppoContr,
    MastroContr,
    ContoContr,
    DataChiu,
    Fido,
    Lingua,
    NoteCF,
    Zona,
    Tipo,
    PercRitAcc,
    ClasseAttr,
    TipoProvv2,
    Pagamento2,
    CassaPrev,
    NumeroColonne
};

QStringList ColonneCliente(const QString& classe) {
    return {QStringLiteral("Ragsoc"), QStringLiteral("Ragsoc2"), QStringLiteral("Indirizzo"), QStringLiteral("CAP"),
            QStringLiteral("Localita"), QStringLiteral("Pr"), QStringLiteral("Stato"), QStringLiteral("Partiva"),
            QStringLiteral("CodFisc"), QStringLiteral("Telefono"), QStringLiteral("Listino"),
            QStringLiteral("Pagamento"), QStringLiteral("Sconto"), QStringLiteral("Banca"), QStringLiteral("Iva"),
            QStringLiteral("Bolli"), QStringLiteral("Spesa"), QStringLiteral("SpeseBan"), QStringLiteral("Agente1"),
            QStringLiteral("Provv1"), QStringLiteral("Agente2"), QStringLiteral("Provv2"), QStringLiteral("TipoProvv"),
            QStringLiteral("RagOrd"), QStringLiteral("DicIntenti"), QStringLiteral("Rischio"),
            QStringLiteral("IndSped"), QStringLiteral("RagRb"), QStringLiteral("Descrizione"),
            QStringLiteral("IvaSosp"), QStringLiteral("Resa"), QStringLiteral("Vettore"), QStringLiteral("Categoria"),
            QStringLiteral("GruppoContr"), QStringLiteral("MastroContr"), QStringLiteral("ContoContr"),
            QStringLiteral("DataChiu"), QStringLiteral("Fido"), QStringLiteral("Lingua"), QStringLiteral("NoteCF"),
            QStringLiteral("Zona"), QStringLiteral("Tipo"), QStringLiteral("PercRitAcc"),
            // the class attribute column is named at run time; a name the table lacks simply reads empty
            QStringLiteral("PdcClasseAttr") + classe.trimmed(), QStringLiteral("TipoProvv2"),
            QStringLiteral("Pagamento2"), QStringLiteral("CassaPrev")};
}

// True when the customer has at least one declaration of intent to choose from.
bool HaDichiarazioni(const QString& codice) {
    const auto& g = shell::globali();
    if (!g.ggGestConn)
        return false;
    QString gruppo, mastro, conto;
    util::DividiConto(codice.trimmed(), gruppo, mastro, conto);
    QSqlQuery q(g.ggGestConn->DatabaseConnessione(g.gsConnPrimaria));
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT PdcDicIntenti FROM PdcDicIntenti WHERE Gruppo = ? AND Mastro = ? AND "
                                  "Conto = ? LIMIT 1")))
        return false;
    q.addBindValue(gruppo);
    q.addBindValue(mastro);
    q.addBindValue(conto);
    return q.exec() && q.next();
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
    m_codiciInesistenti.remove(CampoTestata::Intestatario);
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
            ggUtil().MettiFuoco(txt(CampoTestata::RagSocCliVista));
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
    msGruppoMer.clear();
    msMastroMer.clear();
    msContoMer.clear();
    MostraStato(QString(), true);
    for (int i : {CasellaTestata::RaggrRicevute, CasellaTestata::AddebitoBolli, CasellaTestata::AddebitoSpese})
        Spunta(che(i), false);
    msListinoCli = shell::LeggiParMenuSeAttivo(QStringLiteral("Mag.ListinoPrincipale"));
    msSpesa.clear();
    msProvv1Cli.clear();
    msProvv2Cli.clear();
    msConaseSocio.clear();
    msRagOrd = QStringLiteral("N");
    for (int i : {EtichettaTestata::DicIntentiEsenzione, EtichettaTestata::ClienteARischio, EtichettaTestata::Rischio,
                  EtichettaTestata::FidoCliente, EtichettaTestata::Fido})
        ScriviEtichetta(lab(i), QString());
    if (lab(EtichettaTestata::ContoChiuso))
        lab(EtichettaTestata::ContoChiuso)->hide();
    msCategoria.clear();
    msPagamentoCli.clear();
    msPagamento2Cli.clear();
    mbCassaPrevCli = false;
    msDicIntentiCli.clear();
}

// The header's values that a customer gives go back to their blanks and defaults.
void frmPrvTest::svuotaPredefinitiCliente() {
    for (int i : {CampoTestata::Pagamento, CampoTestata::ScontoCli, CampoTestata::Banca, CampoTestata::Iva})
        impostaTesto(i, QString());
    impostaTesto(CampoTestata::IvaSosp, QStringLiteral("N"));
    impostaTesto(CampoTestata::Lingua, QString());
    impostaTesto(CampoTestata::TipoProvv, QStringLiteral("N"));
    impostaTesto(CampoTestata::TipoProvv2, QStringLiteral("N"));
    impostaTesto(CampoTestata::Agente1, QString());
    impostaTesto(CampoTestata::Agente2, QString());
    impostaTesto(CampoTestata::RagOrd, QStringLiteral("N"));
    for (int i : {CampoTestata::IndSped, CampoTestata::Vettore, CampoTestata::Resa})
        impostaTesto(i, QString());
    MostraDestinazione(true, false);
    impostaTesto(CampoTestata::DescPers1, QString());
    impostaTesto(CampoTestata::PercRitAcc, QString());
    MostraPagamento(true);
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
    const QVariantList v = colonne.toList();
    mostraIdentitaCliente(v);
    if (!pbModif)
        return false;
    prendiPredefinitiCliente(v);
    return true;
}

// The customer's name, address, phone, note and flags, and what the window keeps of its account.
void frmPrvTest::mostraIdentitaCliente(const QVariantList& v) {
    auto c = [&v](Colonna n) { return TestoColonnaTestata(v.value(n)).trimmed(); };
    if (ggUtil().EVuoto(txt(CampoTestata::Tipo)))
        impostaTesto(CampoTestata::Tipo, c(Tipo));
    impostaTesto(CampoTestata::NotaCliente, TestoColonnaTestata(v.value(NoteCF)));
    mostraAvvisoCliente(TestoColonnaTestata(v.value(NoteCF)));
    msGruppoMer = c(GruppoContr);
    msMastroMer = c(MastroContr);
    msContoMer = c(ContoContr);
    impostaTesto(CampoTestata::RagSocCliVista, c(Ragsoc).isEmpty() ? c(Descrizione) : c(Ragsoc));
    impostaTesto(CampoTestata::RagSocCli2Vista, c(Ragsoc2));
    impostaTesto(CampoTestata::IndirizzoVista, c(Indirizzo));
    impostaTesto(CampoTestata::LocalitaVista,
                 c(CAP) + QLatin1Char(' ') + c(Localita) + QLatin1Char(' ') + c(Pr) + QLatin1Char(' ') + c(Stato));
    impostaTesto(CampoTestata::PartIvaVista, c(Partiva).isEmpty() ? c(CodFisc) : c(Partiva));
    MostraStato(c(Stato), true);
    impostaTesto(CampoTestata::TelefonoVista, c(Telefono));
    Spunta(che(CasellaTestata::RaggrRicevute), util::StessoCodice(c(RagRb), QStringLiteral("S")));
    Spunta(che(CasellaTestata::AddebitoBolli), util::StessoCodice(c(Bolli), QStringLiteral("S")));
    Spunta(che(CasellaTestata::AddebitoSpese), util::StessoCodice(c(SpeseBan), QStringLiteral("S")));
    msPagamentoCli = c(Pagamento);
    msPagamento2Cli = c(Pagamento2);
}

// The quote's defaults from the customer's account: price list, payment, discount, bank, VAT, agents, addresses,
// carrier and the rest, with its risk and credit limit.
void frmPrvTest::prendiPredefinitiCliente(const QVariantList& v) {
    auto c = [&v](Colonna n) { return TestoColonnaTestata(v.value(n)).trimmed(); };
    msListinoCli = c(Listino);
    QualePagam();
    impostaTesto(CampoTestata::ScontoCli, c(Sconto));
    impostaTesto(CampoTestata::Banca, c(Banca));
    impostaTesto(CampoTestata::Iva, c(Iva).isEmpty() ? m_imp.msCodIvaDef : c(Iva));
    impostaTesto(CampoTestata::IvaSosp, c(IvaSosp));
    impostaTesto(CampoTestata::Lingua, c(Lingua));
    msSpesa = c(Spesa);
    impostaTesto(CampoTestata::TipoProvv, c(TipoProvv));
    impostaTesto(CampoTestata::Agente1, c(Agente1));
    msProvv1Cli = c(Provv1);
    impostaTesto(CampoTestata::Agente2, c(Agente2));
    msProvv2Cli = c(Provv2);
    impostaTesto(CampoTestata::TipoProvv2,
                 ggUtil().EVuoto(txt(CampoTestata::Agente2)) ? QStringLiteral("N") : c(TipoProvv2));
    msRagOrd = c(RagOrd);
    impostaTesto(CampoTestata::RagOrd, c(RagOrd));
    msDicIntentiCli = c(DicIntenti);
    ScriviEtichetta(lab(EtichettaTestata::ClienteARischio), ImportoDitta(v.value(Rischio)));
    ScriviEtichetta(lab(EtichettaTestata::Rischio), ImportoDitta(v.value(Rischio)));
    if (lab(EtichettaTestata::ContoChiuso))
        lab(EtichettaTestata::ContoChiuso)->setVisible(!ggUtil().EVuoto(v.value(DataChiu), 7));
    ScriviEtichetta(lab(EtichettaTestata::FidoCliente), ImportoDitta(v.value(Fido)));
    ScriviEtichetta(lab(EtichettaTestata::Fido), ImportoDitta(v.value(Fido)));
    if (!util::StessoCodice(c(IndSped), txt(CampoTestata::IndSped)->text())) {
        impostaTesto(CampoTestata::IndSped, c(IndSped));
        MostraDestinazione(true, false);
    }
    impostaTesto(CampoTestata::Vettore, c(Vettore));
    impostaTesto(CampoTestata::Resa, c(Resa));
    msCategoria = c(Categoria);
    impostaTesto(CampoTestata::DescPers1,
                 util::StessoCodice(shell::globali().gsScoZona, QStringLiteral("S")) ? c(Zona) : QString());
    impostaTesto(CampoTestata::PercRitAcc, ggUtil().FormattaValore(v.value(PercRitAcc), QStringLiteral("#,###.^^^")));
    msConaseSocio = c(ClasseAttr);
    mbCassaPrevCli = util::StessoCodice(c(CassaPrev), QStringLiteral("S"));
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
    MostraBanca(true);
    MostraIva(true);
    MostraLingua(true);
    MostraAgente(CampoTestata::Agente1, EtichettaTestata::ProvvAgente1, CampoTestata::PercProvv1, true);
    MostraAgente(CampoTestata::Agente2, EtichettaTestata::ProvvAgente2, CampoTestata::PercProvv2, true);
    MostraVettore(true, false);
    MostraResa(true, false);
    AggNonText();
    if (pbCalcScad)
        MostraScad(true);
    QLineEdit* codice = txt(CampoTestata::Intestatario);
    impostaTesto(CampoTestata::PdcDicIntenti, QString());
    UtilGenerali::ImpostaColoreSfondo(txt(CampoTestata::PdcDicIntenti), shell::globali().glColoreSfondo);
    // The customer's declarations are offered as F2 would; a customer without any has nothing to choose.
    if (m_imp.mbPdcDicIntenti && m_imp.mbDicIntentiValDef && !ClienteVuoto() && HaDichiarazioni(codice->text())) {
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
    if (!util::StessoCodice(msQualeImporto, QStringLiteral("L")))
        return QString();
    for (const QString& listino : {msListinoDoc, msListinoCli})
        if (!listino.trimmed().isEmpty())
            return listino.trimmed();
    return shell::LeggiParMenuSeAttivo(QStringLiteral("Mag.ListinoPrincipale")).trimmed();
}

void frmPrvTest::QualePagam() {
    if (ClienteVuoto())
        return;
    impostaTesto(CampoTestata::Pagamento, PagamentoPerRegola(msPagamentoDoc, msPagamentoCli, msPagamento2Cli));
    MostraPagamento(true);
}

void frmPrvTest::MostraStato(const QVariant& pvStato, bool pbModif) {
    (void)pbModif;
    QLineEdit* box = txt(CampoTestata::PartIvaVista);
    const QString numero = box->text();
    QString iso;
    if (!pvStato.toString().trimmed().isEmpty()) {
        QVariant valore;
        if (util::DecodCodiceValore(QStringLiteral("Stato"), pvStato, valore, QVariant(), 0, 8, QStringLiteral("Iso"))
                .toInt() == -1)
            iso = valore.toString().trimmed();
    }
    box->setText((iso + QLatin1Char(' ') + numero).trimmed());
}

} // namespace quote_header
