// The header window's field events: entering and leaving a box, its lookup keys, and the decoding of a changed
// code through VerificaCambiati.
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include "Confronti.h"
#include "ColoriWindows.h"
#include "ControlliCampo.h"
#include "ErroreEsecuzione.h"
#include "Globali.h"
#include "ListeRicerca.h"
#include "AritmeticaImporti.h"
#include "PaginaSchedaTestata.h"
#include "ParametriDitta.h"
#include "UtilGenerali.h"
#include "LegameTestata.h"
#include "ValidazioneTestata.h"
#include "ValiditaCampi.h"
#include "frmMsgCom.h"
#include "frmPrvTest.h"

namespace quote_header {

namespace {

// What a box remembers on entry when it showed the error colour: it then always counts as changed.
const QString kTestoErrato = QStringLiteral("~ç§@*+");

// The lookup of a code box: field name, description control ("lab" or "txt" and its index), option, field-list
// prefix and filter.
struct Ricerca {
    int indice;
    const char* campo;
    const char* descrizione;
    int indiceDescrizione;
};

const Ricerca kRicerche[] = {
    {CampoTestata::FattDocumento, "FattDocumento", "lab", EtichettaTestata::DescFattDocumento},
    {CampoTestata::Intestatario, "Conto", "txt", CampoTestata::RagSocCliVista},
    {CampoTestata::Listino, "Listino", "lab", EtichettaTestata::DescListino},
    {CampoTestata::Pagamento, "Pagamento", "lab", EtichettaTestata::DescPagamento},
    {CampoTestata::Banca, "Banca", "lab", EtichettaTestata::DescBanca},
    {CampoTestata::Iva, "Iva", "lab", EtichettaTestata::DescIva},
    {CampoTestata::MagazzProv, "Magazzino", "lab", EtichettaTestata::DescMagazzProv},
    {CampoTestata::PdcDicIntenti, "PdcDicIntenti", "lab", EtichettaTestata::DescDicIntenti},
    {CampoTestata::Moneta, "Moneta", "lab", EtichettaTestata::DescMoneta},
    {CampoTestata::Agente1, "Agente", "lab", EtichettaTestata::DescAgente1},
    {CampoTestata::Agente2, "Agente", "lab", EtichettaTestata::DescAgente2},
    {CampoTestata::NumNota1, "NotaFissa", "lab", EtichettaTestata::DescNumNota1},
    {CampoTestata::NumNota2, "NotaFissa", "lab", EtichettaTestata::DescNumNota2},
    {CampoTestata::NumNota3, "NotaFissa", "lab", EtichettaTestata::DescNumNota3},
    {CampoTestata::Lingua, "Lingua", "lab", EtichettaTestata::DescLingua},
    {CampoTestata::IndSped, "IndSped", "txt", CampoTestata::RagSocSpedVista},
    {CampoTestata::Vettore, "Vettore", "txt", CampoTestata::RagSocVettVista},
    {CampoTestata::Resa, "Resa", "txt", CampoTestata::DescResaVista},
    {CampoTestata::Trasporto, "Trasporto", "txt", CampoTestata::DescTrasportoVista},
    {CampoTestata::Contratto, "Contratti", "lab", EtichettaTestata::DescContratto},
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

TestataPreventivo frmPrvTest::TestataDaiCampi() const {
    return LeggiTestata(*this);
}

void frmPrvTest::CampiDaTestata(const TestataPreventivo& testata, const TestataPreventivo& prima) {
    ScriviTestata(*this, testata, prima);
}

void frmPrvTest::MostraValidita(const ValiditaTestata& validita, CampoTestataPreventivo campo) {
    MostraValiditaTestata(*this, validita, campo);
}

bool frmPrvTest::inErrore(int indice) const {
    return ValiditaCampi::InErrore(txt(indice));
}

void frmPrvTest::MessaggioStato(const QString& testo, QWidget* causa) {
    Pannello(QStringLiteral("Messaggio"))->setText(testo);
    m_causaMessaggio = causa ? causa : this;
}

void frmPrvTest::TogliMessaggioStato() {
    Pannello(QStringLiteral("Messaggio"))->clear();
    m_causaMessaggio = nullptr;
}

void frmPrvTest::MessaggioSuperato(const QWidget* box) {
    const QWidget* causa = m_causaMessaggio.data();
    if (causa && causa != this && causa != box && ValiditaCampi::InErrore(causa))
        return;
    TogliMessaggioStato();
}

// Only the user's typing counts: the page controller finds the changes by comparing the fields with the record.
void frmPrvTest::txt_Change(int indice) {
    if (PaginaSchedaTestata* ctrl = Scheda())
        ctrl->SegnalaModifica(txt(indice));
}

void frmPrvTest::txt_GotFocus(int indice) {
    // While a command moves the focus only the number and the date are served.
    if (m_mbComandoInCorso && indice != CampoTestata::NumRif && indice != CampoTestata::DataRif)
        return;
    QLineEdit* box = txt(indice);
    if (!box)
        return;
    PaginaSchedaTestata* ctrl = Scheda();
    // the number "0" of a new quote is there to be typed over
    if (indice == CampoTestata::NumRif && box->text().trimmed() == QLatin1String("0"))
        box->clear();
    // the box's hint on the status bar
    QString suggerimento = box->toolTip();
    if (suggerimento.isEmpty() && ctrl) {
        const QString nome = ctrl->NomeCampoControllo(box);
        if (!nome.isEmpty())
            suggerimento = ctrl->CampiPagina(nome).didascalia();
    }
    // a hint of several lines (the key fields') goes on the panel's one line
    Pannello(QStringLiteral("DescrCampo"))
        ->setText(suggerimento.split(QRegularExpression(QStringLiteral("\\s*[\r\n]+\\s*")), Qt::SkipEmptyParts)
                      .join(QStringLiteral(" - ")));
    // the year of a quote still to be numbered is not a change to follow
    if (indice == CampoTestata::Anno && txt(CampoTestata::NumRif)->text().trimmed() == QLatin1String("0"))
        return;
    // the text on entry, against which leaving the box finds a change
    m_masTestoPrec.insert(indice, inErrore(indice) ? kTestoErrato : box->text());
    m_miTxtFuoco = indice;
    // the value in its editing form
    if (indice == CampoTestata::Intestatario) {
        box->setText(ggUtil().FormattaControllo(box, QStringLiteral("Conto")));
        ValiditaCampi::TogliErrore(box, shell::globali().glColoreSfondo);
    } else if (ctrl) {
        try {
            const QString nome = ctrl->NomeCampoControllo(box);
            if (!nome.isEmpty())
                ctrl->CampoPresoFuocoScheda(nome);
        } catch (const ErroreEsecuzione&) {
            // a field the controller cannot put into its editing form is shown as it is
            ggUtil().MostraValore(box, 10, QString(), QVariant(), ColoriWindows::SfondoFinestra);
        }
    }
    // selected and, unless the quote is processed, highlighted
    box->selectAll();
    if (!util::StessoCodice(txt(CampoTestata::Stato)->text(), "E"))
        util::EvidenziaCampo(box, true);
}

void frmPrvTest::txt_LostFocus(int indice) {
    // A command already ran the leave-field handling of its box.
    if (m_miTxtAttivo >= 0)
        return;
    QLineEdit* box = txt(indice);
    if (!box)
        return;
    PaginaSchedaTestata* ctrl = Scheda();
    util::TogliEvidenzaCampo(box, false);
    m_miTxtFuoco = -1;
    MessaggioSuperato(box);
    if (EData(indice)) {
        if (!lasciaData(indice, box))
            return;
    } else if (ECodice(indice)) {
        VerificaCambiati(indice);
    } else if (indice == CampoTestata::Intestatario) {
        lasciaIntestatario(box);
    } else if (indice < m_miTxtNascosto.size() && m_miTxtNascosto[indice] != 0) {
        // a visible copy: a locked one (its code is set) copies nothing
        if (box->isEnabled())
            if (QLineEdit* gemello = txt(m_miTxtNascosto[indice]))
                gemello->setText(box->text());
    } else if (indice == CampoTestata::ScontoPag || indice == CampoTestata::ScontoCli) {
        lasciaSconto(indice);
    } else if (ctrl) {
        try {
            const QString nome = ctrl->NomeCampoControllo(box);
            if (!nome.isEmpty())
                ctrl->CampoPersoFuocoScheda(nome);
        } catch (const ErroreEsecuzione&) {
            // the controller's display form is only a courtesy: the text stays as typed
        }
    }
    // what follows from the value just left
    if (indice == CampoTestata::NumRif) {
        lasciaNumero(box);
    } else if (indice == CampoTestata::PercRitAcc) {
        if (box->text() != m_masTestoPrec.value(CampoTestata::PercRitAcc))
            MostraRitAcc();
    } else if (indice == CampoTestata::Cambio) {
        MostraTotMon();
    }
}

// A date checked and formatted; a changed quote date moves a new quote to its stock year and marks one in another
// year. False when the date is not valid (its message shown): nothing else follows.
bool frmPrvTest::lasciaData(int indice, QLineEdit* box) {
    QString messaggio;
    shell::ControllaCampo(*box, -2, shell::ModoControllo::Colore, std::nullopt, &messaggio, false);
    if (!messaggio.trimmed().isEmpty()) {
        MessaggioStato(messaggio, box);
        return false;
    }
    if (indice == CampoTestata::DataRif && box->text() != m_masTestoPrec.value(CampoTestata::DataRif) &&
        !ggUtil().EVuoto(box)) {
        const TestataPreventivo prima = TestataDaiCampi();
        TestataPreventivo testata = prima;
        const bool annoLibero = AnnoLibero();
        const EsitoAnnoMagazzino esito =
            ValidazioneTestata(testata).ControllaDataCambiata(annoLibero, annoLibero ? QDate() : DataMemorizzata());
        if (!esito.Accettata())
            rifiutaData(esito.messaggio, true);
        CampiDaTestata(testata, prima);
        if (testata.validita.InErrore(CampoTestataPreventivo::DataRif))
            MostraValidita(testata.validita, CampoTestataPreventivo::DataRif);
    }
    if (!inErrore(CampoTestata::DataRif))
        VerificaCambiati(indice);
    return true;
}

// The customer's account in its display form; one typed with its dashes is wrong. The receiving warehouse of an
// internal document is the customer's account.
void frmPrvTest::lasciaIntestatario(QLineEdit* box) {
    TestataPreventivo testata = TestataDaiCampi();
    if (!ValidazioneTestata(testata).ControllaIntestatario()) {
        MostraValidita(testata.validita, CampoTestataPreventivo::Intestatario);
        txt(CampoTestata::RagSocCliVista)->clear();
    } else if (!ggUtil().EVuoto(box)) {
        box->setText(ggUtil().FormattaValore(box, QStringLiteral("conto")));
    }
    VerificaCambiati(CampoTestata::Intestatario);
    if (!inErrore(CampoTestata::Intestatario))
        txt(CampoTestata::MagazzDest)
            ->setText(ggUtil().FormattaControllo(txt(CampoTestata::Intestatario), QStringLiteral("Conto")));
}

// A discount chain that does not read is marked and told.
void frmPrvTest::lasciaSconto(int indice) {
    const CampoTestataPreventivo campo =
        indice == CampoTestata::ScontoPag ? CampoTestataPreventivo::ScontoPag : CampoTestataPreventivo::ScontoCli;
    TestataPreventivo testata = TestataDaiCampi();
    const QString messaggio = ValidazioneTestata(testata).ControllaSconto(campo);
    if (!messaggio.isEmpty())
        MessaggioStato(messaggio, txt(indice));
    MostraValidita(testata.validita, campo);
}

// The quote's number left: blank on a new quote is "0" again; "0" on a shown quote starts a new search.
void frmPrvTest::lasciaNumero(QLineEdit* box) {
    PaginaSchedaTestata* ctrl = Scheda();
    if (!ctrl) {
        box->setText(box->text().trimmed());
        return;
    }
    const EsitoNumero esito = ValidazioneTestata::NumeroLasciato(
        box->text(), ctrl->StatoPagina() == StatoScheda::Inserimento, m_msComandoInCorso);
    box->setText(esito.testo);
    if (!esito.uscitaCampo)
        return;
    ctrl->ovScriviPar(QStringLiteral("InMuovi"), QVariant(QStringLiteral("S")));
    ctrl->VerificaUscitaCampo(0, 0);
    ctrl->ovScriviPar(QStringLiteral("InMuovi"), QVariant(QStringLiteral("N")));
    if (esito.nuovaRicerca)
        ButtonComando(QStringLiteral("Ricerca"));
}

// The lookup keys: F2 to F5 without shift, F11 and F12 with any.
void frmPrvTest::txt_KeyUp(int indice, int& codiceTasto, int stato) {
    const bool tasto =
        (codiceTasto >= 113 && codiceTasto <= 116 && stato == 0) || codiceTasto == 122 || codiceTasto == 123;
    if (!tasto)
        return;
    if (indice == CampoTestata::Cambio) {
        MostraCambioMoneta(false); // the rate box opens no list: the rate is read again
        return;
    }
    for (const Ricerca& r : kRicerche) {
        if (r.indice != indice)
            continue;
        QWidget* descrizione = QLatin1String(r.descrizione) == QLatin1String("lab")
                                   ? static_cast<QWidget*>(lab(r.indiceDescrizione))
                                   : static_cast<QWidget*>(txt(r.indiceDescrizione));
        QVariant opzione;
        QString prefisso, filtro;
        switch (indice) {
        case CampoTestata::FattDocumento:
            filtro = QStringLiteral(" Interno = 'N' and Tipo = 'P'");
            break;
        case CampoTestata::Intestatario:
            opzione = QStringLiteral("3");
            break;
        case CampoTestata::PdcDicIntenti:
            opzione = ggUtil().FormattaControllo(txt(CampoTestata::Intestatario), QStringLiteral("conto"));
            break;
        case CampoTestata::IndSped:
            opzione =
                ggUtil().EVuoto(txt(CampoTestata::Tipo))
                    ? QVariant(txt(CampoTestata::Intestatario)->text())
                    : QVariant(QVariantList{txt(CampoTestata::Tipo)->text(), txt(CampoTestata::Intestatario)->text()});
            prefisso = QStringLiteral("RagSoc");
            break;
        default:
            break;
        }
        int scelto = 0;
        util::PreparaHelpRicerca(QString::fromLatin1(r.campo), txt(indice), descrizione, codiceTasto, opzione, scelto,
                                 prefisso, 0, filtro);
        return;
    }
}

void frmPrvTest::VerificaCambiati(int piIndex) {
    QLineEdit* box = txt(piIndex);
    if (!box)
        return;
    const bool pbModif =
        ValidazioneTestata::CodiceCambiato(box->text(), m_masTestoPrec.value(piIndex), inErrore(piIndex));
    switch (piIndex) {
    case CampoTestata::DataRif:
        MostraScad(true);
        break;
    case CampoTestata::FattDocumento:
        MostraFattDoc(pbModif);
        break;
    case CampoTestata::Listino:
        MostraListino(pbModif);
        break;
    case CampoTestata::Intestatario:
        MostraCliente(pbModif, true);
        break;
    case CampoTestata::Pagamento:
        MostraPagamento(pbModif);
        break;
    case CampoTestata::Banca:
        MostraBanca(pbModif);
        break;
    case CampoTestata::Iva:
        MostraIva(pbModif);
        break;
    case CampoTestata::MagazzProv:
        MostraMagazzino(CampoTestata::MagazzProv, pbModif);
        break;
    case CampoTestata::PdcDicIntenti:
        MostraPdcDicIntenti(pbModif, true);
        break;
    case CampoTestata::Moneta:
        MostraMoneta(pbModif, pbModif, false);
        break;
    case CampoTestata::Agente1:
        MostraAgente(CampoTestata::Agente1, EtichettaTestata::ProvvAgente1, CampoTestata::PercProvv1, pbModif);
        break;
    case CampoTestata::Agente2:
        MostraAgente(CampoTestata::Agente2, EtichettaTestata::ProvvAgente2, CampoTestata::PercProvv2, pbModif);
        break;
    case CampoTestata::Lingua:
        MostraLingua(pbModif);
        break;
    case CampoTestata::IndSped:
        MostraDestinazione(pbModif, true);
        break;
    case CampoTestata::Vettore:
        MostraVettore(pbModif, true);
        break;
    case CampoTestata::Resa:
        MostraResa(pbModif, true);
        break;
    case CampoTestata::Trasporto:
        MostraTrasporto(pbModif, true);
        break;
    case CampoTestata::Contratto:
        MostraContratto(pbModif);
        break;
    default:
        break;
    }
}

bool frmPrvTest::VerifAnnoMag(int& piAnno, bool pbMsg) {
    const bool annoLibero = AnnoLibero();
    TestataPreventivo testata = TestataDaiCampi();
    const EsitoAnnoMagazzino esito =
        ValidazioneTestata(testata).AnnoMagazzino(annoLibero, annoLibero ? QDate() : DataMemorizzata());
    piAnno = esito.anno;
    if (esito.Accettata())
        return true;
    rifiutaData(esito.messaggio, pbMsg);
    return false;
}

// A quote still without its stock year (a search or a new quote) takes the year of its date.
bool frmPrvTest::AnnoLibero() {
    PaginaSchedaTestata* ctrl = Scheda();
    const int stato = ctrl ? ctrl->StatoPagina() : StatoScheda::Ricerca;
    return stato == StatoScheda::Ricerca || stato == StatoScheda::Inserimento;
}

// The quote date as the shown quote was stored.
QDate frmPrvTest::DataMemorizzata() {
    PaginaSchedaTestata* ctrl = Scheda();
    return ggUtil().ValoreData(ctrl->AccessoDati().ValoreCampo(ctrl->HandleDati(), QStringLiteral("DataRif")));
}

// A refused quote date: told in a box when `finestra` says so, and on the status bar about the date's box.
void frmPrvTest::rifiutaData(const QString& messaggio, bool finestra) {
    if (finestra)
        shell::frmMsgCom::msgCom(messaggio, QStringLiteral("&Ok"), QVariant(), QVariant(), QVariant(), 80, false, 600,
                                 QVariant(), 1);
    MessaggioStato(messaggio, txt(CampoTestata::DataRif));
}

} // namespace quote_header
