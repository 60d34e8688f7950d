#include "OperazioniPaginaRighe.h"

#include <exception>

#include "BloccoDocumenti.h"
#include "Confronti.h"
#include "ControlliRighe.h"
#include "ErroreEsecuzione.h"
#include "FinestraLivelli.h"
#include "FinestraRighe.h"
#include "GestPaginaRighe.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "MessaggiServizio.h"
#include "ModelloRighe.h"
#include "NumerazioneRighe.h"
#include "OrdineRighe.h"
#include "PassiDifferitiRighe.h"
#include "RigheRaee.h"
#include "Varianti.h"
#include "TestoVuoto.h"

namespace quote_rows {

namespace {

struct VocePrima {
    int operazione;
    PassoPrima passo;
};

struct VoceDopo {
    int operazione;
    PassoDopo passo;
};

// A command on the row shown goes on: level codes typed in the row are a change of the row (ModificheFuoriCampi),
// saved with it, so they stop neither the save nor the move to another row. The level groups the controller asks
// about before its level check are read where the row's levels are shown, so nothing runs for it here.
const VocePrima kPrima[] = {
    {OperRighe::Comando, PassoPrima::Nessuno},
    {OperRighe::ControlloRiga, PassoPrima::ControlloRiga},
    {OperRighe::NuovaRiga, PassoPrima::SvuotaRiga},
    {OperRighe::InserimentoRiga, PassoPrima::Inserimento},
    {OperRighe::Salvataggio, PassoPrima::Salvataggio},
    {OperRighe::Cancellazione, PassoPrima::Cancellazione},
    {OperRighe::CancellazioneRiga, PassoPrima::CancellazioneRiga},
    {OperRighe::RigheCancellate, PassoPrima::RigheCancellate},
    {OperRighe::ControlloLivelli, PassoPrima::Nessuno},
};

const VoceDopo kDopo[] = {
    {OperRighe::NuovaRigaPronta, PassoDopo::NumeroSenzaEvidenza},
    {OperRighe::CambioStato, PassoDopo::CambioStato},
    {OperRighe::NuovaRiga, PassoDopo::ValoriNuovaRiga},
    {OperRighe::InserimentoRiga, PassoDopo::Inserimento},
    {OperRighe::Salvataggio, PassoDopo::Salvataggio},
    {OperRighe::RigaMostrata, PassoDopo::RigaMostrata},
    {OperRighe::Cancellazione, PassoDopo::Cancellazione},
};

bool ArticoloOManuale(const QString& tipo) {
    return util::UgualeA(tipo, "A") || util::UgualeA(tipo, "M");
}

} // namespace

PassoPrima OperazioniPaginaRighe::Prima(int operazione) {
    for (const VocePrima& voce : kPrima)
        if (voce.operazione == operazione)
            return voce.passo;
    return PassoPrima::Nessuno;
}

PassoDopo OperazioniPaginaRighe::Dopo(int operazione) {
    for (const VoceDopo& voce : kDopo)
        if (voce.operazione == operazione)
            return voce.passo;
    return PassoDopo::Nessuno;
}

QList<PostoTab> OperazioniPaginaRighe::OrdineInserimento(const OrdineRighe& ordine) {
    QList<PostoTab> posti;
    for (int i = 0; i < ordine.Campi().size(); ++i)
        posti.append(PostoTab{ordine.Campi().at(i), i});
    return posti;
}

QList<PostoTab> OperazioniPaginaRighe::OrdineProgetto(const OrdineRighe& ordine) {
    QList<PostoTab> posti;
    // Precedenti() lists the boxes from the highest design place down: they go back lowest first
    for (auto it = ordine.Precedenti().crbegin(); it != ordine.Precedenti().crend(); ++it)
        posti.append(PostoTab{ordine.Campi().value(*it), ordine.TabProgetto().value(*it)});
    return posti;
}

ValoriNuovaRiga OperazioniPaginaRighe::PerNuovaRiga(const QString& doveStampoDesLung) {
    ValoriNuovaRiga valori{QStringLiteral("A"), std::nullopt};
    // places 3 and 4 belong to the quote; a row starts from "0"
    if (util::UgualeA(doveStampoDesLung, "3") || util::UgualeA(doveStampoDesLung, "4"))
        valori.doveStampoDesLung = QStringLiteral("0");
    return valori;
}

int OperazioniPaginaRighe::CampoQuantita(const QString& tipo) {
    if (ArticoloOManuale(tipo))
        return Campo::Articolo;
    return util::UgualeA(tipo, "D") ? Campo::DescrizioneRigaDes : Campo::Comando;
}

bool OperazioniPaginaRighe::gruppiLivelli() const {
    const ArticoloRicordato& ricordato = m_f.Ricordato();
    return !TestoVuoto(ricordato.livGruppo1) || !TestoVuoto(ricordato.livGruppo2);
}

void OperazioniPaginaRighe::mostraTotali(const std::optional<CifreTotali>& totali) {
    if (totali)
        m_f.MostraCifreTotali(*totali);
}

// ---- before the operation -----------------------------------------------------------------------------------

QVariant OperazioniPaginaRighe::PersLPaPri(int piOper, QVariant& pvRit, QVariantList& pvArray) {
    (void)pvArray;
    const PassoPrima passo = Prima(piOper);
    // A quote taken by another workstation while the connection was down: its working copy is the other's now.
    if ((passo == PassoPrima::Salvataggio || passo == PassoPrima::Inserimento || passo == PassoPrima::Cancellazione) &&
        shell::BloccoPerso())
        return rifiuta(pvRit, RifiutoRiga{QStringLiteral("Il preventivo è stato ripreso da un'altra postazione: le "
                                                         "righe non si possono più modificare. Chiudere la finestra"),
                                          QString(), FuocoRifiuto::Nessuno, true, -1});
    switch (passo) {
    case PassoPrima::ControlloRiga:
        if (const auto rifiuto = controllaRiga())
            return rifiuta(pvRit, *rifiuto);
        return 0;
    case PassoPrima::SvuotaRiga:
        m_f.SvuotaCampiRiga();
        return 0;
    case PassoPrima::Inserimento:
        return primaDellInserimento(pvRit);
    case PassoPrima::Salvataggio:
        return primaDelSalvataggio(pvRit);
    case PassoPrima::Cancellazione:
        return primaDellaCancellazione(pvRit);
    case PassoPrima::CancellazioneRiga:
        primaDellaCancellazioneRiga();
        return 0;
    case PassoPrima::RigheCancellate:
        return righeCancellate(pvRit);
    case PassoPrima::Nessuno:
        break;
    }
    return 0;
}

// The code boxes are checked after the row's own rules; a descriptive or command row has them out of sight.
std::optional<RifiutoRiga> OperazioniPaginaRighe::controllaRiga() {
    const RigaInOperazione riga = m_f.RigaNeiCampi();
    if (auto rifiuto = OperazioniRiga::ControlloRiga(riga, util::UgualeA(m_f.Contesto().osRegimeMargine, "S")))
        return rifiuto;
    if (!ArticoloOManuale(riga.tipoRiga))
        return std::nullopt;
    if (const auto codice = m_f.CodiceDaCorreggere())
        return OperazioniRiga::CodiceDaCorreggere(*codice, m_f.DidascaliaCampo(codice->indice));
    return std::nullopt;
}

// A refusal of the row's write: the message, its reason kept in the panel, the field pointed at.
QVariant OperazioniPaginaRighe::rifiuta(QVariant& pvRit, const RifiutoRiga& rifiuto) {
    m_f.Avvisa(rifiuto.testo);
    if (rifiuto.restaNelPannello)
        m_f.Messaggio(rifiuto.testo); // the reason stays in sight once the box is closed
    if (rifiuto.fuoco != FuocoRifiuto::Nessuno)
        m_f.FuocoSuRifiuto(rifiuto);
    pvRit = rifiuto.campo;
    return QVariant(1);
}

QVariant OperazioniPaginaRighe::primaDellInserimento(QVariant& pvRit) {
    if (m_f.RigaNeiCampi().rigDet == 0) {
        const QString esito = m_f.RicUltNum().toString();
        if (!esito.isEmpty()) {
            pvRit = esito;
            return 1;
        }
    }
    // read again: the row has just been numbered
    if (const auto rifiuto = OperazioniRiga::ArticoloMancante(m_f.RigaNeiCampi()))
        return rifiuta(pvRit, *rifiuto);
    return 0;
}

QVariant OperazioniPaginaRighe::primaDelSalvataggio(QVariant& pvRit) {
    GestPaginaRighe* ctrl = m_f.Controller();
    const bool modifica = ctrl && ctrl->StatoRighe() == GestPaginaRighe::Consultazione && ctrl->AccessoDatiRighe();
    m_regole.DimenticaRigaSalvata();
    if (modifica)
        ricordaRigaMemorizzata(m_f.RigaNeiCampi());
    if (m_raee.PrimaDelSalvataggio(m_f.SalvataggioInCorsoDaiLivelli(), m_f.RigaNeiCampi().quantita))
        return 0;
    // a new article row with a RAEE article gets its companion row once it is written; a stored row whose RAEE
    // article changed loses its old companion row, one that kept it carries its quantity there
    const RigaInOperazione riga = m_f.RigaNeiCampi();
    if (ctrl && ctrl->StatoRighe() == GestPaginaRighe::Inserimento)
        m_raee.RigaNuova(m_f.Ricordato().raee, riga.articolo, riga.quantita, riga.rigLiv);
    else if (modifica && !m_raee.RigaMemorizzata(m_f.Ricordato().raee, m_artRaeeRiga)) {
        pvRit = QStringLiteral("Qta");
        return 1;
    }
    return 0;
}

// What the stored row held before its update: whether its article changed, its total and quantity.
void OperazioniPaginaRighe::ricordaRigaMemorizzata(const RigaInOperazione& riga) {
    const auto& g = shell::globali();
    GestPaginaRighe* ctrl = m_f.Controller();
    GestRecordset* rs = ctrl->AccessoDatiRighe();
    const QString h = ctrl->HandleRighe();
    RigaMemorizzata memorizzata;
    memorizzata.articolo = rs->ValoreCampo(h, QStringLiteral("Articolo"), TipoValore::Testo).toString();
    memorizzata.tipoRiga = rs->ValoreCampo(h, QStringLiteral("TipoRiga"), TipoValore::Testo).toString();
    memorizzata.omaggio = rs->ValoreCampo(h, QStringLiteral("Omaggio"), TipoValore::Testo).toString();
    if (OperazioniRiga::NeiTotali(memorizzata.tipoRiga, memorizzata.omaggio)) {
        memorizzata.valTotale =
            rs->ValoreCampo(h, g.gsTabDettApp + QStringLiteral(".ValTotale"), TipoValore::Doppio).toDouble();
        memorizzata.qta = rs->ValoreCampo(h, g.gsTabDettApp + QStringLiteral(".Qta"), TipoValore::Doppio).toDouble();
    }
    m_regole.RigaDaAggiornare(memorizzata, riga.articolo, riga.rigLiv);
}

QVariant OperazioniPaginaRighe::primaDellaCancellazione(QVariant& pvRit) {
    GestPaginaRighe* ctrl = m_f.Controller();
    const RigaInOperazione riga = m_f.RigaNeiCampi();
    // the row shown is the one selected when it is the only one
    m_regole.PrimaDellaCancellazione(ctrl ? int(ctrl->RigheSelezionate().size()) : 0, riga.rigDet);
    if (nonCancellabile(riga)) {
        m_f.Avvisa(QStringLiteral("Impossibile cancellare righe di articoli evasi"));
        pvRit = QStringLiteral("1");
        return QStringLiteral("1");
    }
    try {
        // several rows go with their companion rows: the after-hook renumbers instead of closing one gap
        if (m_raee.AggiungiCompagneAllaScelta())
            m_regole.DimenticaRigDetCancellata();
    } catch (const ErroreEsecuzione&) {
        // without its companion rows known the deletion would leave them behind
        m_f.MostraErrore();
        pvRit = QStringLiteral("1");
        return QStringLiteral("1");
    }
    return 0;
}

// In a quote nothing has processed every row may go; otherwise no row a later document took over.
bool OperazioniPaginaRighe::nonCancellabile(const RigaInOperazione& riga) {
    QStringList statiSelezionati;
    GestPaginaRighe* ctrl = m_f.Controller();
    if (ctrl && ctrl->Modello()) {
        const int statoCol = ctrl->Modello()->Colonna(QStringLiteral("StatoRiga"));
        for (int r : ctrl->RigheSelezionate())
            statiSelezionati << ctrl->Modello()->Valore(r, statoCol).toString();
    }
    return m_regole.NonCancellabile(m_f.Contesto().osStato, statiSelezionati, riga.statoRiga);
}

void OperazioniPaginaRighe::primaDellaCancellazioneRiga() {
    GestPaginaRighe* ctrl = m_f.Controller();
    GestRecordset* rs = ctrl ? ctrl->AccessoDatiRighe() : nullptr;
    if (!rs)
        return;
    const QString h = ctrl->HandleRighe();
    const RigaInOperazione riga = m_f.RigaNeiCampi();
    RigaMemorizzata memorizzata;
    if (OperazioniRiga::NeiTotali(riga.tipoRiga, riga.omaggio)) {
        memorizzata.valTotale = rs->ValoreCampo(h, QStringLiteral("ValTotale"), TipoValore::Doppio).toDouble();
        memorizzata.qta = rs->ValoreCampo(h, QStringLiteral("Qta"), TipoValore::Doppio).toDouble();
    }
    // the row's level rows go once the delete went through (after-hook of Cancellazione)
    const qint32 rigLiv = rs->ValoreCampo(h, QStringLiteral("RigLiv"), TipoValore::Lungo).toInt();
    mostraTotali(m_regole.RigaInCancellazione(riga.tipoRiga, riga.omaggio, memorizzata, rigLiv, m_f.TotaliMostrati()));
    m_raee.Sgancia(rigLiv);
}

// ---- after the operation ------------------------------------------------------------------------------------

void OperazioniPaginaRighe::PersLPaDop(int piOper, const QVariant& pvRit, const QVariantList& pvArray) {
    const bool riuscita = pvRit.toString().isEmpty();
    switch (Dopo(piOper)) {
    case PassoDopo::NumeroSenzaEvidenza:
        m_f.NumeroRigaSenzaEvidenza();
        break;
    case PassoDopo::CambioStato:
        dopoCambioStato(pvArray.isEmpty() ? 0 : pvArray.first().toInt());
        break;
    case PassoDopo::ValoriNuovaRiga:
        valoriNuovaRiga();
        break;
    case PassoDopo::Inserimento:
        dopoInserimento(riuscita);
        break;
    case PassoDopo::Salvataggio:
        dopoSalvataggio(riuscita);
        break;
    case PassoDopo::RigaMostrata:
        dopoRigaMostrata();
        break;
    case PassoDopo::Cancellazione:
        dopoCancellazione(riuscita);
        break;
    case PassoDopo::Nessuno:
        break;
    }
}

void OperazioniPaginaRighe::dopoCambioStato(int stato) {
    GestPaginaRighe* ctrl = m_f.Controller();
    const bool conOrdine = m_ordine.ConOrdineInserimento();
    const qsizetype campi = m_ordine.Campi().size();
    if (stato != GestPaginaRighe::Inserimento) {
        m_f.DimenticaPosizioneInserimento();
        if (ctrl) {
            ctrl->ImpostaRigaRitorno(0);
            ctrl->ImpostaColonnaRitorno(-1);
            ctrl->ImpostaColonnaFuoco(-1);
        }
        if (conOrdine && campi >= 2)
            m_f.OrdinaTab(OrdineProgetto(m_ordine));
    } else if (conOrdine && campi > 0) {
        if (campi >= 2)
            m_f.OrdinaTab(OrdineInserimento(m_ordine));
        m_f.FuocoDopoGliEventi(m_ordine.Campi().first());
    } else if (ctrl) {
        m_f.FuocoSulPrimoCampo();
    }
    abilitaPulsanti(stato);
}

// The row commands the page state allows: copy, cut and paste only on a stored row, the level commands.
void OperazioniPaginaRighe::abilitaPulsanti(int stato) {
    GestPaginaRighe* ctrl = m_f.Controller();
    m_f.AbilitaPulsanti(
        OperazioniRiga::Pulsanti(stato, ctrl ? ctrl->StatoRighe() : 0, m_f.RigheMarcate(), gruppiLivelli()));
}

void OperazioniPaginaRighe::valoriNuovaRiga() {
    m_f.Messaggio(QString()); // the panel spoke of the row left
    m_f.MostraValoriNuovaRiga(PerNuovaRiga(m_f.Contesto().osDoveStampoDesLung));
}

void OperazioniPaginaRighe::dopoInserimento(bool riuscita) {
    m_numerazione.DopoInserimento(riuscita);
    if (!riuscita)
        return;
    const RigaInOperazione riga = m_f.RigaNeiCampi();
    if (!TestoVuoto(riga.livello1) && !TestoVuoto(riga.livello2) && !m_f.SalvataggioInCorsoDaiLivelli())
        m_f.SalvaLivelloUnico();
    m_raee.DopoInserimento(m_f.RigaNeiCampi().rigLiv);
    if (m_raee.PrendiRigheVariate()) {
        try {
            m_f.RinumeraERimostra();
        } catch (const std::exception&) {
            // the rows are read again as they stand; the save itself went through
        }
    }
}

void OperazioniPaginaRighe::dopoSalvataggio(bool riuscita) {
    const RigaInOperazione salvata = m_f.RigaNeiCampi();
    util::MessaggiServizio messaggi;
    m_regole.TogliLivelliArticoloCambiato(riuscita, salvata.anno, salvata.numRif, messaggi);
    util::MostraMessaggi(messaggi);
    if (!riuscita) {
        m_regole.DimenticaRigaSalvata();
        return;
    }
    m_f.Messaggio(QString()); // a row saved has nothing left to mend
    m_f.RicordaLivelliMostrati();
    const RigaInOperazione riga = m_f.RigaNeiCampi();
    mostraTotali(m_regole.TotaliDopoSalvataggio(true, riga, m_f.TotaliMostrati()));
    programmaLivelli(m_f.RigaNeiCampi());
}

// The level window follows the save of a level article's row whose level codes were left to it.
void OperazioniPaginaRighe::programmaLivelli(const RigaInOperazione& riga) {
    GestPaginaRighe* ctrl = m_f.Controller();
    CasoLivelliDopoSalvataggio caso;
    caso.gestioneLivelli = util::UgualeA(shell::globali().gsGesTaglie, "S");
    caso.gruppiLivelli = gruppiLivelli();
    caso.inserimento = ctrl && ctrl->StatoRighe() == GestPaginaRighe::Inserimento;
    caso.daLivelli = m_f.SalvataggioInCorsoDaiLivelli();
    caso.pannelloLivelli = riga.pannelloLivelli;
    caso.livello1 = riga.livello1;
    caso.livello2 = riga.livello2;
    caso.livelliCrea = m_f.LivelliCrea();
    if (!OperazioniRiga::LivelliSeguonoIlSalvataggio(caso))
        return;
    if (ctrl && ctrl->RigaRitorno() >= 1) {
        m_f.RicordaRitorno(ctrl->RigaRitorno(), ctrl->ColonnaRitorno());
        ctrl->ImpostaColonnaRitorno(-1);
        ctrl->ImpostaRigaRitorno(0);
        ctrl->ImpostaColonnaFuoco(-1);
    }
    if (!caso.inserimento)
        m_f.ImpostaLivelliCrea(LavoroLivelli::RigaSalvataSenzaLivelli);
    m_f.AvviaTimer(StatoDifferito::ApriLivelli);
}

void OperazioniPaginaRighe::dopoRigaMostrata() {
    GestPaginaRighe* ctrl = m_f.Controller();
    m_f.Messaggio(QString()); // the panel spoke of the row shown before
    m_f.SvuotaRigaMostrata();
    m_artRaeeRiga.clear();
    m_f.RicordaLivelliMostrati();
    const QString tipo = m_f.RigaNeiCampi().tipoRiga;
    if (ArticoloOManuale(tipo) && !(ctrl && ctrl->StatoRighe() == GestPaginaRighe::Inserimento)) {
        m_f.MostraArticoloRiga();
        m_artRaeeRiga = m_f.Ricordato().raee;
    }
    if (ctrl)
        m_f.ImpostaCampoQuantita(CampoQuantita(tipo));
    m_f.MostraLivelliEPannello(OperazioniRiga::CambiaPannelloTipo(m_tipoMostrato, tipo));
    m_tipoMostrato = tipo;
    m_f.AbilDisabVariaz(TestoVuoto(m_f.RigaNeiCampi().statoRiga), true);
    m_f.FuocoRigaMostrata(tipo);
}

QVariant OperazioniPaginaRighe::righeCancellate(QVariant& pvRit) {
    const RigaInOperazione riga = m_f.RigaNeiCampi();
    if (const std::optional<QString> motivo = m_regole.DopoLeRigheCancellate(riga.anno, riga.numRif)) {
        pvRit = *motivo;
        return 1;
    }
    // the grid moves its rows as the positions moved in the table, without reading them again
    if (GestPaginaRighe* ctrl = m_f.Controller()) {
        if (m_regole.RigDetCancellata() < 1)
            ctrl->OrdineRinumerato();
        else
            ctrl->OrdineSpostato(m_regole.RigDetCancellata(), -1);
    }
    return 0;
}

void OperazioniPaginaRighe::dopoCancellazione(bool riuscita) {
    if (!m_regole.DopoCancellazione(riuscita))
        m_f.RicalcolaTotali(); // the delete was rolled back: the totals shown while deleting are computed again
}

} // namespace quote_rows
