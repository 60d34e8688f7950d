// The row's article brought into the window: typed, it fills the row (type, unit, factor, VAT code, revenue
// account, discounts, price, commissions, long-description note) and prices it; shown, it only refreshes what
// the other row routines read of the article and the displays beside the row.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "ArticoloNellaFinestra.h"
#include "CampoRiga.h"
#include "Confronti.h"
#include "ControlliRighe.h"
#include "ControllerSuRichiesta.h"
#include "Decodifica.h"
#include "ErroreEsecuzione.h"
#include "FrameworkFinestre.h"
#include "GestPaginaRighe.h"
#include "Globali.h"
#include "ImpostazioniRighe.h"
#include "LivelliRiga.h"
#include "PassiDifferitiRighe.h"
#include "PrezziNeiCampi.h"
#include "TimerPassi.h"
#include "UtilGenerali.h"
#include "TestoInesistente.h"
#include "ValiditaCampi.h"

namespace quote_rows {

namespace {

// Runs a step whose failure must not stop the ones after it.
template <typename Passo> void Ignora(Passo passo) {
    try {
        passo();
    } catch (const ErroreEsecuzione&) {
        // the step's fault leaves its part undone; the next steps still run
    }
}

} // namespace

void ArticoloNellaFinestra::Imposta(const ImpostazioniRighe& impostazioni) {
    m_msContoAcqDef = impostazioni.contoAcqDef;
    m_msContoVenDef = impostazioni.contoVenDef;
    m_msRicavoSoci = impostazioni.ricavoSoci;
}

CampoRiga* ArticoloNellaFinestra::CampoController(int indice) const {
    GestPaginaRighe* ctrl = m_ctrl.Fatto();
    return ctrl ? ctrl->Campo(m_nomiCampi.value(indice)) : nullptr;
}

void ArticoloNellaFinestra::AbilDescArt(bool pbAbil) {
    m_richiami.obbligatoriConArticolo(!pbAbil);
}

ArticoloRiga ArticoloNellaFinestra::ArticoloDellaRiga() const {
    const auto& g = shell::globali();
    const ContestoDettaglio& c = m_c;
    TestataArticoloRiga t;
    t.tipoIntestatario = c.osIntTipo;
    t.socio = util::UgualeA(c.osConaseSocio, "S");
    t.ricavoSoci = util::UgualeA(m_msRicavoSoci, "S");
    t.ivaTestata = c.osIvaTest;
    t.gruppoMer = c.osGruppoMer;
    t.mastroMer = c.osMastroMer;
    t.contoMer = c.osContoMer;
    t.contoAcquistiPredefinito = m_msContoAcqDef;
    t.contoVenditePredefinito = m_msContoVenDef;
    t.lingua = c.osLingua;
    t.estrProv1 = c.osEstrProv;
    t.estrProv2 = c.osEstrProv2;
    t.percProvv1 = c.odPercProvv1;
    t.percProvv2 = c.odPercProvv2;
    t.ridPercAgenti = c.oiRidPercAgenti;
    t.cauzioniSenzaSconti = util::UgualeA(c.osCauzAttNoSconti, "S");
    t.doveStampoDesLunga = c.osDoveStampoDesLung;
    t.classiInDescrizione = util::UgualeA(g.gsPartitaEnse, "S");
    t.conListino = !ggUtil().EVuoto(QVariant(c.osListino));
    t.gestioneLivelli = util::UgualeA(g.gsGesTaglie, "S");
    return ArticoloRiga(t);
}

void ArticoloNellaFinestra::PulsantiLivelli(bool abilitati) {
    for (const char* chiave : {"LivelliCrea", "Livelli"})
        if (QAction* a = m_ui.Pulsante(QString::fromLatin1(chiave)))
            a->setEnabled(abilitati);
}

bool ArticoloNellaFinestra::InConsultazione() const {
    const GestPaginaRighe* ctrl = m_ctrl.Fatto();
    return ctrl && ctrl->StatoRighe() == GestPaginaRighe::Consultazione;
}

bool ArticoloNellaFinestra::RigaConArticolo() const {
    const QString tipo = m_ui.Testo(Campo::TipoRiga)->text();
    return util::UgualeA(tipo, "A") || util::UgualeA(tipo, "M");
}

void ArticoloNellaFinestra::MostraArticolo(bool pbRicArt, bool pbHelp, bool pbMostraLiv) {
    if (pbRicArt) {
        const GestPaginaRighe* ctrl = m_ctrl.Fatto();
        DigitaArticolo(m_ui.Testo(Campo::Articolo)->text(), pbHelp, pbMostraLiv,
                       ctrl && ctrl->StatoRighe() != GestPaginaRighe::Inserimento);
        return;
    }
    // the rows controller the steps below read, made when the window has none yet
    m_ctrl.Controller();
    m_miArtMostrato = 1;
    // Descriptive and command rows have no article.
    if (!RigaConArticolo())
        return;
    m_prezzi.AzzMemSconti();
    const ArticoloRiga articolo = ArticoloDellaRiga();
    if (ggUtil().EVuoto(m_ui.Testo(Campo::Articolo)))
        MostraArticoloManuale(articolo);
    else
        MostraArticoloCodificato(articolo, pbMostraLiv);
    DopoArticoloMostrato(std::nullopt);
}

EsitoPasso ArticoloNellaFinestra::DigitaArticolo(const QString& testo, bool dallAiuto, bool livelliCambiati,
                                                 bool memorizzata) {
    m_ctrl.Controller();
    m_miArtMostrato = 1;
    if (!RigaConArticolo())
        return EsitoPasso();
    m_prezzi.AzzMemSconti();
    const bool manuale = ggUtil().EVuoto(QVariant(testo));
    m_ui.label1.value(Etichetta::ArticoloManuale)->setVisible(manuale);
    AbilDescArt(manuale);
    if (manuale)
        PrimaDellaRigaManuale();
    // the row before the code, as the row under edit holds it (the pieces per pack a manual row clears beside it
    // above, the step clears in the row)
    const RigaPreventivo prima = m_legame.Riga().Riga();
    const EsitoPasso esito = DigitaSullaRiga(CampoRigaPreventivo::Articolo, testo, Lavoro(memorizzata, dallAiuto));
    const RigaPreventivo& riga = m_legame.Riga().Riga();
    const bool trovato = !esito.rifiuti.contains(CampoRigaPreventivo::Articolo);
    // the box shows the code the row took: the one a barcode or the lookup list named, or one entered from outside
    if (m_ui.Testo(Campo::Articolo)->text() != riga.articolo)
        m_legame.MostraCampo(Campo::Articolo, riga);
    if (!trovato) {
        m_ui.Testo(Campo::Descrizione)->setText(TestoInesistente());
    } else if (esito.articolo) {
        m_ui.Testo(Campo::Descrizione)->setText(riga.descrizione);
        m_ui.Testo(Campo::DescrizioneModificata)->clear();
        m_ui.label1.value(Etichetta::DescrizioneModificata)->hide();
        MostraLetto(esito.articolo->letto, esito.pezziConfezione);
    }
    util::MostraMessaggi(esito.messaggi);
    // a composite barcode's levels show once the level display of the article has run (DopoArticoloMostrato)
    RigaPreventivo primaDeiLivelli = prima;
    if (esito.articolo && esito.articolo->livelli) {
        primaDeiLivelli.livello1 = riga.livello1;
        primaDeiLivelli.livello2 = riga.livello2;
    }
    m_legame.MostraPasso(esito, primaDeiLivelli);
    // an article found shows its box as valid afresh, as its decoding does
    if (trovato)
        m_legame.RegistraValidita(CampoRigaPreventivo::Articolo, true);
    RicordaDecodifica(Campo::Articolo, trovato);
    if (!trovato)
        return esito;
    if (esito.articolo) {
        AbilitaLivelliArticolo(esito.articolo->letto.ConGruppiLivelli(), livelliCambiati);
        m_prezzi.MostraDispGiac();
    } else {
        DopoLaRigaManuale();
    }
    DopoArticoloMostrato(esito.articolo ? esito.articolo->livelli : std::nullopt);
    return esito;
}

void ArticoloNellaFinestra::PrimaDellaRigaManuale() {
    m_ui.label1.value(Etichetta::ArticoloManuale)->show();
    m_ui.label1.value(Etichetta::DescrizioneModificata)->hide();
    AbilDescArt(true);
    m_ui.label1.value(Etichetta::Raee)->hide();
    m_ui.Testo(Campo::Descrizione)->setText(m_ui.Testo(Campo::DescrizioneModificata)->text());
    m_legame.ScriviDato(Dato::PezziConf, QString());
}

void ArticoloNellaFinestra::DopoLaRigaManuale() {
    m_ui.lab.value(Dato::Disponibilita)->clear();
    m_ui.lab.value(Dato::Giacenza)->clear();
    m_ui.label1.value(Etichetta::GiacenzaNegativa)->hide();
    if (InConsultazione())
        PulsantiLivelli(false);
}

void ArticoloNellaFinestra::MostraLetto(const ArticoloLetto& letto, const QString& pezzi) {
    m_valori.iva = letto.iva;
    m_legame.ScriviDato(Dato::PezziConf, pezzi);
    m_ui.label1.value(Etichetta::Raee)->setVisible(!ggUtil().EVuoto(QVariant(letto.raee)));
}

void ArticoloNellaFinestra::MostraArticoloManuale(const ArticoloRiga& articolo) {
    ArticoloDecodificato(true);
    PrimaDellaRigaManuale();
    CaricaArticolo(articolo, [](RigaPreventivo& riga, const CaricamentoArticolo& caricamento,
                                RicalcolatiRiga& ricalcolati) { caricamento.Manuale(riga, false, ricalcolati); });
    DopoLaRigaManuale();
}

void ArticoloNellaFinestra::MostraArticoloCodificato(const ArticoloRiga& articolo, bool pbMostraLiv) {
    m_ui.label1.value(Etichetta::ArticoloManuale)->hide();
    AbilDescArt(false);
    // the stored row's code decoded: the columns stay empty for a code that does not exist
    QVariant colonne = articolo.Colonne();
    ArticoloDecodificato(util::DecodCodice(QStringLiteral("Articolo"), m_ui.Testo(Campo::Articolo),
                                           m_ui.Testo(Campo::Descrizione), QVariant(), 0, 0, QString(), &colonne)
                             .toInt() == -1);
    const ArticoloLetto letto = articolo.DaColonne(colonne);
    MostraDescrizioneArticolo(articolo, letto);
    MostraLetto(letto, ArticoloRiga::PezziConfezione(letto, m_valori.divisorePezziConfezione));
    CaricaArticolo(articolo,
                   [&letto](RigaPreventivo& riga, const CaricamentoArticolo& caricamento,
                            RicalcolatiRiga& ricalcolati) { caricamento.Codificato(riga, letto, false, ricalcolati); });
    AbilitaLivelliArticolo(letto.ConGruppiLivelli(), pbMostraLiv);
    // Stock only for an article that exists.
    if (!m_legame.Validita().InErrore(CampoRigaPreventivo::Articolo))
        m_prezzi.MostraDispGiac();
}

void ArticoloNellaFinestra::ArticoloDecodificato(bool trovato) {
    m_legame.RegistraValidita(CampoRigaPreventivo::Articolo, trovato);
    RicordaDecodifica(Campo::Articolo, trovato);
}

void ArticoloNellaFinestra::MostraDescrizioneArticolo(const ArticoloRiga& articolo, const ArticoloLetto& letto) {
    const UtilGenerali& u = ggUtil();
    m_ui.Testo(Campo::Descrizione)
        ->setText(articolo.DescrizioneConClassi(m_ui.Testo(Campo::Descrizione)->text(), letto));
    // The row's own description, when it has one, is what a shown row displays.
    m_ricordato.descrizione = m_ui.Testo(Campo::Descrizione)->text();
    if (!u.EVuoto(m_ui.Testo(Campo::DescrizioneModificata)))
        m_ui.Testo(Campo::Descrizione)->setText(m_ui.Testo(Campo::DescrizioneModificata)->text());
    m_ui.label1.value(Etichetta::DescrizioneModificata)
        ->setVisible(!u.EVuoto(m_ui.Testo(Campo::DescrizioneModificata)));
}

void ArticoloNellaFinestra::AbilitaLivelliArticolo(bool conGruppiLivelli, bool pbMostraLiv) {
    // An article with level groups has its quantity on the level rows.
    if (CampoRiga* qta = CampoController(Campo::Quantita))
        qta->oiObblig = !conGruppiLivelli;
    if (conGruppiLivelli) {
        if (QAction* a = m_ui.Pulsante(QStringLiteral("Livelli")))
            a->setEnabled(true);
        m_richiami.abilitaCreaLivelli();
    } else if (InConsultazione()) {
        PulsantiLivelli(false);
    }
    m_livelli.MostraLivelliRiga(false, pbMostraLiv);
}

void ArticoloNellaFinestra::DopoArticoloMostrato(const std::optional<LivelliCodiceBarre>& livelli) {
    // A double click on another row waited for this row to be shown before opening its levels.
    if (m_timer.Stato() == StatoDifferito::AttendeArticolo)
        m_timer.Avvia(StatoDifferito::LivelliDopoArticolo);
    // From here a failure stops nothing: the shown row's number, then the levels of a composite barcode.
    // the active box's text becomes its text at focus, so that leaving it unchanged loads nothing again
    Ignora([&] {
        const int attivo = util::IndiceTxt(QApplication::focusWidget());
        if (attivo >= 0 && attivo <= 920 && m_ui.txt.value(attivo))
            m_valori.valoriPrecedenti[attivo] = UtilGenerali::TestoControllo(m_ui.txt.value(attivo));
    });
    Ignora([&] { m_valori.rigaArticolo = ggUtil().ValoreLong(m_ui.Testo(Campo::RigDet), false, true); });
    if (!livelli)
        return;
    // the level display of the article cleared the codes in the row: the barcode's codes are written again
    Ignora([&] {
        m_legame.ScriviTesto(Campo::Livello1, livelli->livello1);
        m_legame.ScriviTesto(Campo::Livello2, livelli->livello2);
        m_ui.lab.value(Dato::DescLivello1)->setText(livelli->descrizione1);
        m_ui.lab.value(Dato::DescLivello2)->setText(livelli->descrizione2);
    });
    Ignora([&] { m_prezzi.MostraDispGiac(); });
}

} // namespace quote_rows
