#include "UscitaCampoRiga.h"

#include "Confronti.h"
#include "ControlliRighe.h"
#include "GestPaginaRighe.h"
#include "Globali.h"
#include "UtilGenerali.h"
#include "ValiditaRigaSuiCampi.h"
#include "TestoVuoto.h"

namespace quote_rows {

namespace {

// A box's figure as the window reads it: a text that is no number counts as 0.
double Cifra(const QString& testo) {
    return UtilGenerali::LeggiNumero(testo).value_or(0.0);
}

} // namespace

void UscitaCampoRiga::Lascia(int indice) {
    if (indice < 0 || !m_f.HaCampo(indice))
        return;
    // what leaving a box the user did not change fills in by itself (a blank article's defaults) is no change
    // of a row the user has not touched
    std::optional<GestPaginaRighe::PassoSenzaModifiche> senzaModifiche;
    if (m_f.TestoCampo(indice) == m_f.ValorePrecedente(indice))
        senzaModifiche.emplace(m_ctrl.Fatto());
    m_f.TogliEvidenza(indice);
    m_richiami.mostraMessaggio(QString());
    // a stored row's quantity may not fall to what was processed, whatever else changed
    if (indice == Campo::Quantita && QuantitaSubitoRifiutata())
        return;
    const QString testo = m_f.TestoCampo(indice);
    const QString prec = m_f.ValorePrecedente(indice);
    if (testo == prec && !m_f.ArticoloInErrore() && indice != Campo::Articolo && indice != Campo::Colli) {
        RiformattaInvariato(indice);
        return;
    }
    const bool cambiato = !util::StessoNome(testo, prec);
    LasciaCampo(indice, testo, prec, cambiato);
}

void UscitaCampoRiga::LasciaCampo(int indice, const QString& testo, const QString& prec, bool cambiato) {
    switch (indice) {
    case Campo::Articolo:
        LasciaArticolo(testo, prec, cambiato);
        return;
    case Campo::Livello1:
    case Campo::Livello2:
        LasciaLivello(indice, cambiato);
        return;
    case Campo::Descrizione:
        LasciaDescrizione();
        return;
    case Campo::Quantita:
    case Campo::PrezzoUnitario:
    case Campo::TotaleRiga:
        LasciaCifra(indice, testo, prec, cambiato);
        return;
    case Campo::Colli:
        LasciaColli(testo, prec);
        return;
    case Campo::Iva:
        LasciaIva(testo, prec, cambiato);
        return;
    case Campo::Um:
        LasciaUnitaMisura(testo, prec);
        return;
    case Campo::ScontoTot:
    case Campo::ScontoTab:
    case Campo::ScontoCli:
    case Campo::ScontoArt:
    case Campo::ScontoQuant:
    case Campo::ContoRicavo:
    case Campo::CentroDiCosto:
        Digita(indice, testo, prec);
        return;
    case Campo::PercProvv1:
    case Campo::PercProvv2:
        LasciaProvvigione(indice, testo);
        return;
    case Campo::BeneUsato:
        MostraBeneUsato();
        return;
    case Campo::DataCons:
        LasciaDataConsegna();
        return;
    case Campo::NotaSopra:
    case Campo::NotaSotto:
        LasciaNota(indice);
        return;
    case Campo::DescrizioneRigaDes:
    case Campo::ParametroComando:
        m_f.ScriviCampo(Campo::NotaSopra, testo);
        return;
    default:
        return;
    }
}

EsitoPasso UscitaCampoRiga::Digita(int indice, const QString& testo, const QString& prec) {
    const CampoRigaPreventivo campo = ValiditaRigaSuiCampi::CampoDelBox(indice);
    EsitoPasso esito = m_f.DigitaNellaRiga(indice, testo, prec);
    const QString motivo = esito.rifiuti.value(campo);
    if (!motivo.isEmpty() && (campo == CampoRigaPreventivo::UnitaMisura || motivo != MotivoCodiceInesistente(campo)))
        m_richiami.mostraMessaggio(motivo);
    return esito;
}

bool UscitaCampoRiga::QuantitaSubitoRifiutata() {
    const QString tipo = m_f.TestoCampo(Campo::TipoRiga);
    return !util::UgualeA(tipo, "C") && !util::UgualeA(tipo, "D") &&
           QuantitaRifiutata(QStringLiteral("Quantità preventivo inferiore o uguale a quella evasa"));
}

bool UscitaCampoRiga::QuantitaRifiutata(const QString& messaggio) {
    if (m_f.InInserimento())
        return false;
    RigaPreventivo riga = m_f.RigaDaiCampi();
    if (!RifiutaQuantitaEvasa(riga, messaggio))
        return false;
    m_f.MostraValidita(riga.validita, CampoRigaPreventivo::Quantita);
    MostraMotivo(riga.validita, CampoRigaPreventivo::Quantita);
    return true;
}

bool UscitaCampoRiga::RiformattaCampo(int indice) {
    const CampoRigaPreventivo campo = ValiditaRigaSuiCampi::CampoDelBox(indice);
    ValiditaRiga validita = m_f.ValiditaDaiCampi();
    if (const std::optional<bool> valido = m_f.FormattaCampo(indice)) {
        RegistraFormato(validita, campo, *valido);
        m_f.MostraValidita(validita, campo);
    }
    return validita.InErrore(campo);
}

void UscitaCampoRiga::MostraMotivo(const ValiditaRiga& validita, CampoRigaPreventivo campo) {
    if (validita.InErrore(campo) && !validita.Motivo(campo).isEmpty())
        m_richiami.mostraMessaggio(validita.Motivo(campo));
}

void UscitaCampoRiga::MostraDecodifica(CampoRigaPreventivo campo, int descrizione, const QString& motivo) {
    RigaPreventivo riga = m_f.RigaDaiCampi();
    ControllaCodice(riga, campo, m_f.TestoDato(descrizione), motivo);
    m_f.MostraValidita(riga.validita, campo);
    MostraMotivo(riga.validita, campo);
}

void UscitaCampoRiga::DecodificaEMostra(int indice, int descrizione, const QString& motivo) {
    m_f.DecodificaCampo(indice);
    MostraDecodifica(ValiditaRigaSuiCampi::CampoDelBox(indice), descrizione, motivo);
}

void UscitaCampoRiga::MostraBeneUsato() {
    DecodificaEMostra(Campo::BeneUsato, Dato::DescBeneUsato);
}

void UscitaCampoRiga::RiformattaInvariato(int indice) {
    if (indice == Campo::Quantita || indice == Campo::PrezzoUnitario || indice == Campo::TotaleRiga ||
        indice == Campo::PercProvv1 || indice == Campo::PercProvv2)
        RiformattaCampo(indice);
    else if (indice == Campo::ContoRicavo)
        m_f.ScriviCampo(Campo::ContoRicavo,
                        ggUtil().FormattaValore(QVariant(m_f.TestoCampo(Campo::ContoRicavo)), QStringLiteral("Conto")));
}

void UscitaCampoRiga::LasciaArticolo(const QString& testo, const QString& prec, bool cambiato) {
    const auto& g = shell::globali();
    const bool inserisce = m_f.InInserimento();
    if (cambiato || m_f.ArticoloInErrore() || !m_f.ArticoloGiaMostrato() ||
        (TestoVuoto(testo) && !m_f.CampoAbilitato(Campo::Descrizione) && m_f.FinestraAbilitata()))
        m_f.DigitaNellaRiga(Campo::Articolo, testo, prec);
    else
        m_f.MostraLivelliArticolo();
    // leaving a new code for its description goes on past it
    const QString articolo = m_f.TestoCampo(Campo::Articolo);
    if (m_f.FuocoSuCampo(Campo::Descrizione) && !TestoVuoto(articolo) && !util::StessoNome(articolo, prec))
        m_f.PortaFuoco(m_f.PannelloLivelliVisibile() ? Campo::Livello1 : Campo::Quantita);
    if (m_f.ArticoloInErrore() &&
        m_richiami.messaggio().left(8).compare(QLatin1String("Articolo"), Qt::CaseInsensitive) != 0)
        m_richiami.mostraMessaggio(QStringLiteral("Codice Articolo non valido"));
    // a barcode read into a new row with its price found saves the row once; an article without a price
    // shows 0 there, and its row waits for the price to be typed
    const QString prezzo = m_f.TestoCampo(Campo::PrezzoUnitario);
    if (inserisce && g.giRicCodBar == 1 && m_c.obCodBarLostFocusSalva && !m_codiceABarreSalvato &&
        !m_f.ArticoloInErrore() && !TestoVuoto(prezzo) && Cifra(prezzo) != 0) {
        m_codiceABarreSalvato = true;
        m_richiami.comando(QStringLiteral("Salva"));
    }
}

void UscitaCampoRiga::LasciaLivello(int indice, bool cambiato) {
    if (cambiato)
        m_f.RipreziaPerLivello();
    // only the second level's code says why it is refused
    DecodificaEMostra(indice, indice,
                      indice == Campo::Livello2 ? QStringLiteral("Codice Livello non valido") : QString());
}

void UscitaCampoRiga::LasciaDescrizione() {
    const bool conArticolo = !TestoVuoto(m_f.TestoCampo(Campo::Articolo));
    if (conArticolo)
        m_f.BloccaDescrizioneArticolo();
    m_f.MostraSegnoDescrizione(false);
    if (DescrizioneDaSalvare()) {
        m_f.ScriviCampo(Campo::DescrizioneModificata, m_f.TestoCampo(Campo::Descrizione));
        if (conArticolo)
            m_f.MostraSegnoDescrizione(true);
    } else {
        m_f.ScriviCampo(Campo::DescrizioneModificata, QString());
    }
}

void UscitaCampoRiga::LasciaCifra(int indice, const QString& testo, const QString& prec, bool cambiato) {
    const CampoRigaPreventivo campo = ValiditaRigaSuiCampi::CampoDelBox(indice);
    // a text that is no number works nothing out: the row under edit only refuses it
    if (NumeroNonValido(testo)) {
        Digita(indice, testo, prec);
        return;
    }
    if (cambiato) {
        // the figure enters in its box's form (rounded to the box's decimals): the row works from what it keeps
        if (RiformattaCampo(indice)) {
            m_richiami.mostraMessaggio(MessaggioCampoNumerico());
            return;
        }
        Digita(indice, m_f.TestoCampo(indice), prec);
    }
    if (m_f.ValiditaDaiCampi().InErrore(campo))
        return;
    if (RiformattaCampo(indice))
        m_richiami.mostraMessaggio(MessaggioCampoNumerico());
}

void UscitaCampoRiga::LasciaColli(const QString& testo, const QString& prec) {
    if (!NumeroNonValido(testo) && RiformattaCampo(Campo::Colli)) {
        m_richiami.mostraMessaggio(MessaggioCampoNumerico());
        return;
    }
    const EsitoPasso esito = Digita(Campo::Colli, m_f.TestoCampo(Campo::Colli), prec);
    if (!esito.Cambiato(CampoRigaPreventivo::Quantita) || QuantitaSubitoRifiutata() ||
        m_f.ValiditaDaiCampi().InErrore(CampoRigaPreventivo::Quantita))
        return;
    if (RiformattaCampo(Campo::Quantita))
        m_richiami.mostraMessaggio(MessaggioCampoNumerico());
}

void UscitaCampoRiga::LasciaIva(const QString& testo, const QString& prec, bool cambiato) {
    // a code changed only in letter case is decoded again only while it is in error
    if (!cambiato && !m_f.ValiditaDaiCampi().InErrore(CampoRigaPreventivo::CodiceIva))
        return;
    Digita(Campo::Iva, testo, prec);
}

void UscitaCampoRiga::LasciaUnitaMisura(const QString& testo, const QString& prec) {
    const QString fattore = m_f.TestoCampo(Campo::FatCon);
    if (Digita(Campo::Um, testo, prec).Cambiato(CampoRigaPreventivo::FattoreConv))
        m_f.ImpostaValorePrecedente(Campo::FatCon, fattore);
}

void UscitaCampoRiga::LasciaProvvigione(int indice, const QString& testo) {
    const CampoRigaPreventivo campo = ValiditaRigaSuiCampi::CampoDelBox(indice);
    if (ValiditaRiga validita = m_f.ValiditaDaiCampi(); !ControllaNumero(validita, campo, testo)) {
        m_f.MostraValidita(validita, campo);
        MostraMotivo(validita, campo);
        return;
    }
    if (RiformattaCampo(indice))
        m_richiami.mostraMessaggio(MessaggioCampoNumerico());
}

void UscitaCampoRiga::LasciaDataConsegna() {
    QString messaggio;
    // the date's check only judges here: its verdict is recorded in the row
    const bool valida = m_f.DataValida(Campo::DataCons, messaggio);
    m_f.RegistraValidita(CampoRigaPreventivo::DataConsegna, valida, messaggio);
    if (!messaggio.isEmpty())
        m_richiami.mostraMessaggio(messaggio);
}

void UscitaCampoRiga::LasciaNota(int indice) {
    // a note written where none printed prints where the company's default says
    const int stampa = indice == Campo::NotaSopra ? Campo::NotaSopraStamp : Campo::NotaSottoStamp;
    const QString predefinita = m_f.DoveStampoPredefinito(indice);
    if (util::UgualeA(m_f.TestoCampo(stampa), "N") && !TestoVuoto(m_f.TestoCampo(indice)) &&
        !ggUtil().EVuoto(QVariant(predefinita)))
        m_f.ScegliDoveStampo(stampa, predefinita);
}

bool UscitaCampoRiga::DescrizioneDaSalvare() const {
    return TestoVuoto(m_f.TestoCampo(Campo::Articolo)) ||
           !util::StessoNome(m_f.TestoCampo(Campo::Descrizione), m_f.DescrizioneDecodificata());
}

} // namespace quote_rows
