#include "UscitaCampoTestata.h"

#include <QRegularExpression>
#include <QWidget>

#include "Confronti.h"
#include "ControlliTestata.h"
#include "DecodificheTestata.h"
#include "GestPaginaScheda.h"
#include "UtilGenerali.h"
#include "ValidazioneTestata.h"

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

void UscitaCampoTestata::Entra(int indice, bool inComando) {
    if (inComando && indice != CampoTestata::NumRif && indice != CampoTestata::DataRif)
        return;
    if (!m_f.HaCampo(indice))
        return;
    // the number "0" of a new quote is there to be typed over
    if (indice == CampoTestata::NumRif && m_f.TestoCampo(indice).trimmed() == QLatin1String("0"))
        m_f.ScriviCampo(indice, QString());
    m_f.MostraSuggerimento(indice);
    // the year of a quote still to be numbered is not a change to follow
    if (indice == CampoTestata::Anno && m_f.TestoCampo(CampoTestata::NumRif).trimmed() == QLatin1String("0"))
        return;
    m_testoIngresso.insert(indice, m_f.CampoInErrore(indice) ? kTestoErrato : m_f.TestoCampo(indice));
    m_f.FormaDiModifica(indice);
    // selected and, unless the quote is processed, highlighted
    m_f.SelezionaCampo(indice, !util::StessoCodice(m_f.TestoCampo(CampoTestata::Stato), "E"));
}

void UscitaCampoTestata::Lascia(int indice, const QString& comando) {
    if (!m_f.HaCampo(indice))
        return;
    m_f.TogliEvidenza(indice);
    m_f.MessaggioSuperato(indice);
    if (EData(indice)) {
        if (!LasciaData(indice))
            return;
    } else if (ECodice(indice)) {
        VerificaCambiati(indice);
    } else if (indice == CampoTestata::Intestatario) {
        LasciaIntestatario();
    } else if (const int gemello = m_f.GemelloNascosto(indice); gemello != 0) {
        // a visible copy: a locked one (its code is set) copies nothing
        if (m_f.CampoAbilitato(indice) && m_f.HaCampo(gemello))
            m_f.ScriviCampo(gemello, m_f.TestoCampo(indice));
    } else if (indice == CampoTestata::ScontoPag || indice == CampoTestata::ScontoCli) {
        LasciaSconto(indice);
    } else {
        m_f.FormaDiVisualizzazione(indice);
    }
    // what follows from the value just left
    if (indice == CampoTestata::NumRif) {
        LasciaNumero(comando);
    } else if (indice == CampoTestata::PercRitAcc) {
        if (m_f.TestoCampo(indice) != m_testoIngresso.value(indice))
            m_f.MostraRitAcc();
    } else if (indice == CampoTestata::Cambio) {
        m_f.MostraTotMon();
    }
}

bool UscitaCampoTestata::LasciaData(int indice) {
    QString messaggio;
    if (!m_f.DataValida(indice, messaggio)) {
        m_f.MessaggioCampo(messaggio, indice);
        return false;
    }
    if (indice == CampoTestata::DataRif && m_f.TestoCampo(indice) != m_testoIngresso.value(indice) &&
        !m_f.CampoVuoto(indice)) {
        const TestataPreventivo prima = m_f.TestataDaiCampi();
        TestataPreventivo testata = prima;
        const bool annoLibero = AnnoLibero();
        const EsitoAnnoMagazzino esito =
            ValidazioneTestata(testata).ControllaDataCambiata(annoLibero, annoLibero ? QDate() : m_f.DataMemorizzata());
        if (!esito.Accettata())
            RifiutaData(esito.messaggio);
        m_f.CampiDaTestata(testata, prima);
        if (testata.validita.InErrore(CampoTestataPreventivo::DataRif))
            m_f.MostraValidita(testata.validita, CampoTestataPreventivo::DataRif);
    }
    if (!m_f.CampoInErrore(CampoTestata::DataRif))
        VerificaCambiati(indice);
    return true;
}

// The customer's account in its display form; one typed with its dashes is wrong. The receiving warehouse of an
// internal document is the customer's account.
void UscitaCampoTestata::LasciaIntestatario() {
    const int indice = CampoTestata::Intestatario;
    TestataPreventivo testata = m_f.TestataDaiCampi();
    if (!ValidazioneTestata(testata).ControllaIntestatario()) {
        m_f.MostraValidita(testata.validita, CampoTestataPreventivo::Intestatario);
        m_f.ScriviCampo(CampoTestata::RagSocCliVista, QString());
    } else if (!m_f.CampoVuoto(indice)) {
        m_f.ScriviCampo(indice, ggUtil().FormattaValore(QVariant(m_f.TestoCampo(indice)), QStringLiteral("conto")));
    }
    VerificaCambiati(indice);
    if (!m_f.CampoInErrore(indice))
        m_f.ScriviCampo(CampoTestata::MagazzDest, m_f.ContoSenzaTrattini(indice));
}

// A discount chain that does not read is marked and told.
void UscitaCampoTestata::LasciaSconto(int indice) {
    const CampoTestataPreventivo campo =
        indice == CampoTestata::ScontoPag ? CampoTestataPreventivo::ScontoPag : CampoTestataPreventivo::ScontoCli;
    TestataPreventivo testata = m_f.TestataDaiCampi();
    const QString messaggio = ValidazioneTestata(testata).ControllaSconto(campo);
    if (!messaggio.isEmpty())
        m_f.MessaggioCampo(messaggio, indice);
    m_f.MostraValidita(testata.validita, campo);
}

// The quote's number left: blank on a new quote is "0" again; "0" on a shown quote starts a new search.
void UscitaCampoTestata::LasciaNumero(const QString& comando) {
    const int indice = CampoTestata::NumRif;
    const int stato = m_f.StatoPagina();
    if (stato < 0) {
        m_f.ScriviCampo(indice, m_f.TestoCampo(indice).trimmed());
        return;
    }
    const EsitoNumero esito =
        ValidazioneTestata::NumeroLasciato(m_f.TestoCampo(indice), stato == StatoScheda::Inserimento, comando);
    m_f.ScriviCampo(indice, esito.testo);
    if (!esito.uscitaCampo)
        return;
    m_f.CercaNumeroDigitato();
    if (esito.nuovaRicerca)
        m_f.Comando(QStringLiteral("Ricerca"));
}

void UscitaCampoTestata::VerificaCambiati(int indice) {
    if (!m_f.HaCampo(indice))
        return;
    m_f.DecodificaCodice(indice, ValidazioneTestata::CodiceCambiato(
                                     m_f.TestoCampo(indice), m_testoIngresso.value(indice), m_f.CampoInErrore(indice)));
}

bool UscitaCampoTestata::AnnoLibero() {
    const int stato = m_f.StatoPagina();
    return stato < 0 || stato == StatoScheda::Ricerca || stato == StatoScheda::Inserimento;
}

// A refused quote date: told in a box, and on the status bar about the date's box.
void UscitaCampoTestata::RifiutaData(const QString& messaggio) {
    m_f.Avviso(messaggio);
    m_f.MessaggioCampo(messaggio, CampoTestata::DataRif);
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
            ricerca.opzione = m_f.ContoSenzaTrattini(CampoTestata::Intestatario);
            break;
        case CampoTestata::IndSped: {
            // the customer's addresses, or those of the account of its kind
            ricerca.opzione =
                ContestoIndirizzo(m_f.TestoCampo(CampoTestata::Tipo), m_f.TestoCampo(CampoTestata::Intestatario));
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
