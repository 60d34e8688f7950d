#include "UscitaCampoTestata.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QWidget>

#include "AspettoTestata.h"
#include "ColoriWindows.h"
#include "Confronti.h"
#include "ControlliCampo.h"
#include "ControlliTestata.h"
#include "DecodificheTestata.h"
#include "ErroreEsecuzione.h"
#include "FrameworkFinestre.h"
#include "GestPaginaScheda.h"
#include "Globali.h"
#include "LegameTestata.h"
#include "MessaggioTestata.h"
#include "PaginaSchedaTestata.h"
#include "PaginaSuRichiesta.h"
#include "PiedeTestata.h"
#include "RegistrazioneTestata.h"
#include "TipiCampo.h"
#include "UtilGenerali.h"
#include "ValidazioneTestata.h"
#include "ValiditaCampi.h"
#include "frmMsgCom.h"

namespace quote_header {

namespace {

// What a box remembers on entry when it showed the error colour: it then always counts as changed.
const QString kTestoErrato = QStringLiteral("~ç§@*+");

// The lookup of a code box: field name, and where the choice's description goes (a label, or a box).
struct Ricerca {
    int indice;
    const char* campo;
    bool suEtichetta;
    int indiceDescrizione;
};

const Ricerca kRicerche[] = {
    {CampoTestata::FattDocumento, "FattDocumento", true, EtichettaTestata::DescFattDocumento},
    {CampoTestata::Intestatario, "Conto", false, CampoTestata::RagSocCliVista},
    {CampoTestata::Listino, "Listino", true, EtichettaTestata::DescListino},
    {CampoTestata::Pagamento, "Pagamento", true, EtichettaTestata::DescPagamento},
    {CampoTestata::Banca, "Banca", true, EtichettaTestata::DescBanca},
    {CampoTestata::Iva, "Iva", true, EtichettaTestata::DescIva},
    {CampoTestata::MagazzProv, "Magazzino", true, EtichettaTestata::DescMagazzProv},
    {CampoTestata::PdcDicIntenti, "PdcDicIntenti", true, EtichettaTestata::DescDicIntenti},
    {CampoTestata::Moneta, "Moneta", true, EtichettaTestata::DescMoneta},
    {CampoTestata::Agente1, "Agente", true, EtichettaTestata::DescAgente1},
    {CampoTestata::Agente2, "Agente", true, EtichettaTestata::DescAgente2},
    {CampoTestata::NumNota1, "NotaFissa", true, EtichettaTestata::DescNumNota1},
    {CampoTestata::NumNota2, "NotaFissa", true, EtichettaTestata::DescNumNota2},
    {CampoTestata::NumNota3, "NotaFissa", true, EtichettaTestata::DescNumNota3},
    {CampoTestata::Lingua, "Lingua", true, EtichettaTestata::DescLingua},
    {CampoTestata::IndSped, "IndSped", false, CampoTestata::RagSocSpedVista},
    {CampoTestata::Vettore, "Vettore", false, CampoTestata::RagSocVettVista},
    {CampoTestata::Resa, "Resa", false, CampoTestata::DescResaVista},
    {CampoTestata::Trasporto, "Trasporto", false, CampoTestata::DescTrasportoVista},
    {CampoTestata::Contratto, "Contratti", true, EtichettaTestata::DescContratto},
};

bool ECodice(int indice) {
    for (int i : {CampoTestata::FattDocumento, CampoTestata::Listino, CampoTestata::Pagamento, CampoTestata::Banca,
                  CampoTestata::Iva, CampoTestata::MagazzProv, CampoTestata::PdcDicIntenti, CampoTestata::Moneta,
                  CampoTestata::Agente1, CampoTestata::Agente2, CampoTestata::Lingua, CampoTestata::IndSped,
                  CampoTestata::Vettore, CampoTestata::Resa, CampoTestata::Trasporto, CampoTestata::Contratto})
        if (i == indice)
            return true;
    return false;
}

bool EData(int indice) {
    return indice == CampoTestata::DataRif || indice == CampoTestata::DataDoc || indice == CampoTestata::DataCons;
}

} // namespace

QLineEdit* UscitaCampoTestata::txt(int indice) const {
    return m_ui.txt(indice);
}

QString UscitaCampoTestata::Testo(int indice) const {
    return m_ui.Testo(indice);
}

bool UscitaCampoTestata::InErrore(int indice) const {
    return ValiditaCampi::InErrore(txt(indice));
}

QString UscitaCampoTestata::ContoSenzaTrattini() const {
    return ggUtil().FormattaControllo(txt(CampoTestata::Intestatario), QStringLiteral("Conto"));
}

void UscitaCampoTestata::Entra(int indice, bool inComando) {
    if (inComando && indice != CampoTestata::NumRif && indice != CampoTestata::DataRif)
        return;
    QLineEdit* box = txt(indice);
    if (!box)
        return;
    // the number "0" of a new quote is there to be typed over
    if (indice == CampoTestata::NumRif && Testo(indice).trimmed() == QLatin1String("0"))
        box->setText(QString());
    MostraSuggerimento(indice);
    // the year of a quote still to be numbered is not a change to follow
    if (indice == CampoTestata::Anno && Testo(CampoTestata::NumRif).trimmed() == QLatin1String("0"))
        return;
    m_testoIngresso.insert(indice, InErrore(indice) ? kTestoErrato : Testo(indice));
    FormaDiModifica(indice);
    // selected and, unless the quote is processed, highlighted
    box->selectAll();
    if (!util::StessoCodice(Testo(CampoTestata::Stato), "E"))
        util::EvidenziaCampo(box, true);
}

void UscitaCampoTestata::Lascia(int indice, const QString& comando) {
    QLineEdit* box = txt(indice);
    if (!box)
        return;
    util::TogliEvidenzaCampo(box, false);
    m_con.messaggio.MessaggioSuperato(indice);
    if (EData(indice)) {
        if (!LasciaData(indice))
            return;
    } else if (ECodice(indice)) {
        VerificaCambiati(indice);
    } else if (indice == CampoTestata::Intestatario) {
        LasciaIntestatario();
    } else if (const int gemello = m_con.gemelli.Di(indice); gemello != 0) {
        // a visible copy: a locked one (its code is set) copies nothing
        if (box->isEnabled())
            m_ui.ScriviTesto(gemello, Testo(indice));
    } else if (indice == CampoTestata::ScontoPag || indice == CampoTestata::ScontoCli) {
        LasciaSconto(indice);
    } else {
        FormaDiVisualizzazione(indice);
    }
    // what follows from the value just left
    if (indice == CampoTestata::NumRif) {
        LasciaNumero(comando);
    } else if (indice == CampoTestata::Anno) {
        if (ValidazioneTestata::ChiaveLasciata(comando))
            VerificaChiave();
    } else if (indice == CampoTestata::PercRitAcc) {
        if (Testo(indice) != m_testoIngresso.value(indice))
            m_con.piede.MostraRitAcc();
    } else if (indice == CampoTestata::Cambio) {
        m_con.piede.MostraTotMon();
    }
}

bool UscitaCampoTestata::LasciaData(int indice) {
    QString messaggio;
    shell::ControllaCampo(*txt(indice), TipoValore::Data, shell::ModoControllo::Colore, std::nullopt, &messaggio,
                          false);
    if (!messaggio.trimmed().isEmpty()) {
        m_con.messaggio.MessaggioCampo(messaggio, indice);
        return false;
    }
    if (indice == CampoTestata::DataRif && Testo(indice) != m_testoIngresso.value(indice) &&
        !ggUtil().EVuoto(txt(indice)))
        LasciaDataPreventivo();
    if (!InErrore(CampoTestata::DataRif))
        VerificaCambiati(indice);
    return true;
}

// A refused quote date is told in a box, and on the status bar about the date's box.
void UscitaCampoTestata::LasciaDataPreventivo() {
    const TestataPreventivo prima = LeggiTestata(m_finestra);
    TestataPreventivo testata = prima;
    const bool annoLibero = AnnoLibero();
    const EsitoAnnoMagazzino esito =
        ValidazioneTestata(testata).ControllaDataCambiata(annoLibero, annoLibero ? QDate() : DataMemorizzata());
    if (!esito.Accettata()) {
        shell::frmMsgCom::msgCom(esito.messaggio, QStringLiteral("&Ok"), QVariant(), QVariant(), QVariant(), 80, false,
                                 600, QVariant(), 1);
        m_con.messaggio.MessaggioCampo(esito.messaggio, CampoTestata::DataRif);
    }
    ScriviTestata(m_finestra, testata, prima);
    if (testata.validita.InErrore(CampoTestataPreventivo::DataRif))
        MostraValiditaTestata(m_finestra, testata.validita, CampoTestataPreventivo::DataRif);
}

// The customer's account in its display form; one typed with its dashes is wrong. The receiving warehouse of an
// internal document is the customer's account.
void UscitaCampoTestata::LasciaIntestatario() {
    const int indice = CampoTestata::Intestatario;
    TestataPreventivo testata = LeggiTestata(m_finestra);
    if (!ValidazioneTestata(testata).ControllaIntestatario()) {
        MostraValiditaTestata(m_finestra, testata.validita, CampoTestataPreventivo::Intestatario);
        m_ui.ScriviTesto(CampoTestata::RagSocCliVista, QString());
    } else if (!ggUtil().EVuoto(txt(indice))) {
        m_ui.ScriviTesto(indice, ggUtil().FormattaValore(QVariant(Testo(indice)), QStringLiteral("conto")));
    }
    VerificaCambiati(indice);
    if (!InErrore(indice))
        m_ui.ScriviTesto(CampoTestata::MagazzDest, ContoSenzaTrattini());
}

// A discount chain that does not read is marked and told.
void UscitaCampoTestata::LasciaSconto(int indice) {
    const CampoTestataPreventivo campo =
        indice == CampoTestata::ScontoPag ? CampoTestataPreventivo::ScontoPag : CampoTestataPreventivo::ScontoCli;
    TestataPreventivo testata = LeggiTestata(m_finestra);
    const QString messaggio = ValidazioneTestata(testata).ControllaSconto(campo);
    if (!messaggio.isEmpty())
        m_con.messaggio.MessaggioCampo(messaggio, indice);
    MostraValiditaTestata(m_finestra, testata.validita, campo);
}

// The quote's number left: blank on a new quote is "0" again; "0" on a shown quote starts a new search. The quote
// typed is looked up as when the page's key is left.
void UscitaCampoTestata::LasciaNumero(const QString& comando) {
    const int indice = CampoTestata::NumRif;
    const int stato = m_con.pagina.Stato();
    if (stato < 0) {
        m_ui.ScriviTesto(indice, Testo(indice).trimmed());
        return;
    }
    const EsitoNumero esito =
        ValidazioneTestata::NumeroLasciato(Testo(indice), stato == StatoScheda::Inserimento, comando);
    m_ui.ScriviTesto(indice, esito.testo);
    if (!esito.uscitaCampo)
        return;
    VerificaChiave();
    // a quote kept on the page (the user kept its changes, or its key is being changed) is not searched away
    if (esito.nuovaRicerca && m_con.pagina.Stato() == StatoScheda::Ricerca)
        m_richiami.comando(QStringLiteral("Ricerca"));
}

// A year or number typed over a stored quote asks for another quote: the page goes back to the search with the
// key typed, unless "Varia campi chiave" is under way. The window's own values of a new search are left alone.
void UscitaCampoTestata::VerificaChiave() {
    PaginaSchedaTestata* ctrl = m_con.pagina.Scheda();
    if (!ctrl)
        return;
    ctrl->ovScriviPar(QStringLiteral("InMuovi"), QVariant(QStringLiteral("S")));
    ctrl->VerificaUscitaCampo();
    ctrl->ovScriviPar(QStringLiteral("InMuovi"), QVariant(QStringLiteral("N")));
}

void UscitaCampoTestata::VerificaCambiati(int indice) {
    if (!txt(indice))
        return;
    m_richiami.decodificaCodice(
        indice, ValidazioneTestata::CodiceCambiato(Testo(indice), m_testoIngresso.value(indice), InErrore(indice)));
}

bool UscitaCampoTestata::AnnoLibero() {
    const int stato = m_con.pagina.Stato();
    return stato < 0 || stato == StatoScheda::Ricerca || stato == StatoScheda::Inserimento;
}

QDate UscitaCampoTestata::DataMemorizzata() {
    PaginaSchedaTestata* ctrl = m_con.pagina.Scheda();
    return ggUtil().ValoreData(ctrl->AccessoDati().ValoreCampo(ctrl->HandleDati(), QStringLiteral("DataRif")));
}

// A hint of several lines (the key fields') goes on the panel's one line.
void UscitaCampoTestata::MostraSuggerimento(int indice) {
    QLineEdit* box = txt(indice);
    PaginaSchedaTestata* ctrl = m_con.pagina.Scheda();
    QString suggerimento = box->toolTip();
    if (suggerimento.isEmpty() && ctrl) {
        const QString nome = ctrl->NomeCampoControllo(box);
        if (!nome.isEmpty())
            suggerimento = ctrl->CampiPagina(nome).didascalia();
    }
    m_ui.pannelli.value(QStringLiteral("DescrCampo"))->setText(SuggerimentoSuUnaRiga(suggerimento));
}

void UscitaCampoTestata::FormaDiModifica(int indice) {
    QLineEdit* box = txt(indice);
    if (indice == CampoTestata::Intestatario) {
        box->setText(ContoSenzaTrattini());
        ValiditaCampi::TogliErrore(box, shell::globali().glColoreSfondo);
        return;
    }
    PaginaSchedaTestata* ctrl = m_con.pagina.Scheda();
    if (!ctrl)
        return;
    try {
        const QString nome = ctrl->NomeCampoControllo(box);
        if (!nome.isEmpty())
            ctrl->CampoPresoFuocoScheda(nome);
    } catch (const ErroreEsecuzione&) {
        // a field the controller cannot put into its editing form is shown as it is
        ggUtil().MostraValore(box, TipiCampo::Testo, QString(), QVariant(), ColoriWindows::SfondoFinestra);
    }
}

void UscitaCampoTestata::FormaDiVisualizzazione(int indice) {
    PaginaSchedaTestata* ctrl = m_con.pagina.Scheda();
    if (!ctrl)
        return;
    try {
        const QString nome = ctrl->NomeCampoControllo(txt(indice));
        if (!nome.isEmpty())
            ctrl->CampoPersoFuocoScheda(nome);
    } catch (const ErroreEsecuzione&) {
        // the controller's display form is only a courtesy: the text stays as typed
    }
}

std::optional<RicercaCampoTestata> UscitaCampoTestata::Ricerca(int indice) const {
    for (const auto& r : kRicerche) {
        if (r.indice != indice)
            continue;
        RicercaCampoTestata ricerca{QString::fromLatin1(r.campo), r.suEtichetta, r.indiceDescrizione, {}, {}, {}};
        switch (indice) {
        case CampoTestata::FattDocumento:
            ricerca.filtro = QStringLiteral(" Interno = 'N' and Tipo = 'P'");
            break;
        case CampoTestata::Intestatario:
            ricerca.opzione = QStringLiteral("3");
            break;
        case CampoTestata::PdcDicIntenti:
            ricerca.opzione = ContoSenzaTrattini();
            break;
        case CampoTestata::IndSped: {
            // the customer's addresses, or those of the account of its kind
            ricerca.opzione = ContestoIndirizzo(Testo(CampoTestata::Tipo), Testo(CampoTestata::Intestatario));
            ricerca.prefisso = QStringLiteral("RagSoc");
            break;
        }
        default:
            break;
        }
        return ricerca;
    }
    return std::nullopt;
}

QString SuggerimentoSuUnaRiga(const QString& suggerimento) {
    return suggerimento.split(QRegularExpression(QStringLiteral("\\s*[\r\n]+\\s*")), Qt::SkipEmptyParts)
        .join(QStringLiteral(" - "));
}

} // namespace quote_header
