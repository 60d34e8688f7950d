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
#include "CrvCodBar.h"
#include "Decodifica.h"
#include "ErroreEsecuzione.h"
#include "FrameworkFinestre.h"
#include "GestPaginaRighe.h"
#include "Globali.h"
#include "ImpostazioniRighe.h"
#include "PassiDifferitiRighe.h"
#include "PrezziNeiCampi.h"
#include "UtilGenerali.h"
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
    GestPaginaRighe* ctrl = m_f.ControllerRighe();
    return ctrl ? ctrl->Campo(m_nomiCampi.value(indice)) : nullptr;
}

void ArticoloNellaFinestra::AbilDescArt(bool pbAbil) {
    m_f.ObbligatoriConArticolo(!pbAbil);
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
    const GestPaginaRighe* ctrl = m_f.ControllerRighe();
    return ctrl && ctrl->StatoRighe() == GestPaginaRighe::Consultazione;
}

void ArticoloNellaFinestra::MostraArticolo(bool pbRicArt, bool pbHelp, bool pbMostraLiv) {
    // the rows controller the steps below read, made when the window has none yet
    m_f.Controller();
    // Descriptive and command rows have no article.
    m_miArtMostrato = 1;
    if (!util::UgualeA(m_ui.Testo(Campo::TipoRiga)->text(), "A") &&
        !util::UgualeA(m_ui.Testo(Campo::TipoRiga)->text(), "M"))
        return;
    m_prezzi.AzzMemSconti();

    const ArticoloRiga articolo = ArticoloDellaRiga();
    LivelliDaCodice livelli;
    if (ggUtil().EVuoto(m_ui.Testo(Campo::Articolo)))
        MostraArticoloManuale(articolo, pbRicArt);
    else if (!MostraArticoloCodificato(articolo, pbRicArt, pbHelp, pbMostraLiv, livelli))
        return;
    // A double click on another row waited for this row to be shown before opening its levels.
    if (m_f.StatoTimer() == StatoDifferito::AttendeArticolo)
        m_f.AvviaTimer(StatoDifferito::LivelliDopoArticolo);
    DopoArticoloMostrato(articolo, livelli);
}

void ArticoloNellaFinestra::MostraArticoloManuale(const ArticoloRiga& articolo, bool pbRicArt) {
    ArticoloDecodificato(true);
    m_ui.label1.value(Etichetta::ArticoloManuale)->show();
    m_ui.label1.value(Etichetta::DescrizioneModificata)->hide();
    AbilDescArt(true);
    m_ui.label1.value(Etichetta::Raee)->hide();
    m_ui.Testo(Campo::Descrizione)->setText(m_ui.Testo(Campo::DescrizioneModificata)->text());
    m_ui.lab.value(Dato::PezziConf)->clear();
    CaricaArticolo(articolo, [pbRicArt](RigaPreventivo& riga, const CaricamentoArticolo& caricamento) {
        caricamento.Manuale(riga, pbRicArt);
    });
    m_ui.lab.value(Dato::Disponibilita)->clear();
    m_ui.lab.value(Dato::Giacenza)->clear();
    m_ui.label1.value(Etichetta::GiacenzaNegativa)->hide();
    if (InConsultazione())
        PulsantiLivelli(false);
}

bool ArticoloNellaFinestra::MostraArticoloCodificato(const ArticoloRiga& articolo, bool pbRicArt, bool pbHelp,
                                                     bool pbMostraLiv, LivelliDaCodice& livelli) {
    m_ui.label1.value(Etichetta::ArticoloManuale)->hide();
    AbilDescArt(false);
    QVariant colonne;
    if (!DecodificaArticolo(articolo, pbRicArt, pbHelp, colonne, livelli))
        return false;
    const ArticoloLetto letto = articolo.DaColonne(colonne);
    MostraDescrizioneArticolo(articolo, letto, pbRicArt);
    m_valori.iva = letto.iva;
    m_ui.lab.value(Dato::PezziConf)->setText(ArticoloRiga::PezziConfezione(letto, m_valori.divisorePezziConfezione));
    m_ui.label1.value(Etichetta::Raee)->setVisible(!ggUtil().EVuoto(QVariant(letto.raee)));
    CaricaArticolo(articolo, [&letto, pbRicArt](RigaPreventivo& riga, const CaricamentoArticolo& caricamento) {
        caricamento.Codificato(riga, letto, pbRicArt);
    });
    AbilitaLivelliArticolo(letto.ConGruppiLivelli(), pbMostraLiv);
    // Stock only for an article that exists.
    if (!m_legame.Validita().InErrore(CampoRigaPreventivo::Articolo))
        m_prezzi.MostraDispGiac();
    return true;
}

bool ArticoloNellaFinestra::DecodificaArticolo(const ArticoloRiga& articolo, bool pbRicArt, bool pbHelp,
                                               QVariant& colonne, LivelliDaCodice& livelli) {
    const auto& g = shell::globali();
    const QStringList nomi = articolo.Colonne();
    colonne = nomi;
    // Typed code or barcode; a composite barcode of a level article while inserting.
    bool trovato = false;
    if (pbRicArt && !pbHelp) {
        trovato = util::DecodCodice(QStringLiteral("ArticoloCod"), m_ui.Testo(Campo::Articolo),
                                    m_ui.Testo(Campo::Descrizione), QVariant(g.giRicCodBar), 0, 0, QString(), &colonne)
                      .toInt() == -1;
        ArticoloDecodificato(trovato);
        if (trovato) {
            m_ui.Testo(Campo::Articolo)->setText(ArticoloRiga::CodiceDaColonne(colonne));
        } else {
            const GestPaginaRighe* ctrl = m_f.ControllerRighe();
            const bool inInserimento =
                (ctrl && ctrl->StatoRighe() == GestPaginaRighe::Inserimento) || !m_ui.picLivelli->isHidden();
            if (!util::UgualeA(g.gsGesTaglie, "S") || g.giRicCodBar != 1 || !inInserimento)
                return false;
            QString codice = m_ui.Testo(Campo::Articolo)->text();
            QString descrizione;
            if (!DecodCodBarLiv(m_c.oiCodBarLunArt, codice, descrizione, livelli.livello1, livelli.descrizione1,
                                livelli.livello2, livelli.descrizione2))
                return false;
            m_ui.Testo(Campo::Articolo)->setText(codice);
            ArticoloDecodificato(true);
            m_ui.Testo(Campo::Descrizione)->setText(descrizione);
            colonne = nomi;
            livelli.trovati = true;
        }
    }
    // Plain decoding: fills the columns (empty for a code that does not exist).
    if (!trovato) {
        const QVariant esito = util::DecodCodice(QStringLiteral("Articolo"), m_ui.Testo(Campo::Articolo),
                                                 m_ui.Testo(Campo::Descrizione), QVariant(), 0, 0, QString(), &colonne);
        ArticoloDecodificato(esito.toInt() == -1);
    }
    return true;
}

void ArticoloNellaFinestra::ArticoloDecodificato(bool trovato) {
    m_legame.RegistraValidita(CampoRigaPreventivo::Articolo, trovato);
    RicordaDecodifica(Campo::Articolo, trovato);
}

void ArticoloNellaFinestra::MostraDescrizioneArticolo(const ArticoloRiga& articolo, const ArticoloLetto& letto,
                                                      bool pbRicArt) {
    const UtilGenerali& u = ggUtil();
    m_ui.Testo(Campo::Descrizione)
        ->setText(articolo.DescrizioneConClassi(m_ui.Testo(Campo::Descrizione)->text(), letto));
    // The row's own description, when it has one, is what a shown row displays.
    m_ricordato.descrizione = m_ui.Testo(Campo::Descrizione)->text();
    if (pbRicArt)
        m_ui.Testo(Campo::DescrizioneModificata)->clear();
    else if (!u.EVuoto(m_ui.Testo(Campo::DescrizioneModificata)))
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
        m_f.AbilitaCreaLivelli();
    } else if (InConsultazione()) {
        PulsantiLivelli(false);
    }
    m_f.MostraLivelliDellArticolo(false, pbMostraLiv);
}

void ArticoloNellaFinestra::DopoArticoloMostrato(const ArticoloRiga& articolo, const LivelliDaCodice& livelli) {
    // From here a failure stops nothing: the shown row's number, then the levels of a composite barcode.
    // the active box's text becomes its text at focus, so that leaving it unchanged loads nothing again
    Ignora([&] {
        const int attivo = util::IndiceTxt(QApplication::focusWidget());
        if (attivo >= 0 && attivo <= 920 && m_ui.txt.value(attivo))
            m_valori.valoriPrecedenti[attivo] = UtilGenerali::TestoControllo(m_ui.txt.value(attivo));
    });
    Ignora([&] { m_valori.rigaArticolo = ggUtil().ValoreLong(m_ui.Testo(Campo::RigDet), false, true); });
    if (!livelli.trovati)
        return;
    Ignora([&] {
        const RigaPreventivo prima = m_legame.Leggi();
        RigaPreventivo riga = prima;
        ArticoloRiga::LivelliDelCodice(riga, livelli.livello1, livelli.livello2);
        m_legame.Scrivi(riga, prima);
        m_ui.lab.value(Dato::DescLivello1)->setText(livelli.descrizione1);
        m_ui.lab.value(Dato::DescLivello2)->setText(livelli.descrizione2);
    });
    Ignora([&] { m_prezzi.MostraDispGiac(); });
    Ignora([&] {
        CaricaArticolo(articolo, [](RigaPreventivo& riga, const CaricamentoArticolo& caricamento) {
            caricamento.PrezzaDaiLivelli(riga);
        });
    });
}

} // namespace quote_rows
