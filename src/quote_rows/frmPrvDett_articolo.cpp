// The row's article brought into the window: typed, it fills the row (type, unit, factor, VAT code, revenue
// account, discounts, price, commissions, long-description note) and prices it; shown, it only refreshes what
// the other row routines read of the article and the displays beside the row.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "ArticoloRiga.h"
#include "CampoRiga.h"
#include "Confronti.h"
#include "CrvCodBar.h"
#include "Decodifica.h"
#include "ErroreEsecuzione.h"
#include "GestPaginaRighe.h"
#include "Globali.h"
#include "UtilGenerali.h"
#include "ValiditaCampi.h"
#include "frmPrvDett.h"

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

void frmPrvDett::AbilDescArt(bool pbAbil) {
    NoObblManuale(!pbAbil);
}

ArticoloRiga frmPrvDett::ArticoloDellaRiga() const {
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

void frmPrvDett::PulsantiLivelli(bool abilitati) {
    for (const char* chiave : {"LivelliCrea", "Livelli"})
        if (QAction* a = Pulsante(QString::fromLatin1(chiave)))
            a->setEnabled(abilitati);
}

bool frmPrvDett::InConsultazione() const {
    const GestPaginaRighe* ctrl = m_ctrl.get();
    return ctrl && ctrl->StatoRighe() == GestPaginaRighe::Consultazione;
}

void frmPrvDett::MostraArticolo(bool pbRicArt, bool pbHelp, bool pbMostraLiv) {
    // the rows controller the steps below read, made when the window has none yet
    Controller();
    // Descriptive and command rows have no article.
    m_miArtMostrato = 1;
    if (!util::UgualeA(txt(Campo::TipoRiga)->text(), "A") && !util::UgualeA(txt(Campo::TipoRiga)->text(), "M"))
        return;
    AzzMemSconti();

    const ArticoloRiga articolo = ArticoloDellaRiga();
    LivelliDaCodice livelli;
    if (ggUtil().EVuoto(txt(Campo::Articolo)))
        MostraArticoloManuale(articolo, pbRicArt);
    else if (!MostraArticoloCodificato(articolo, pbRicArt, pbHelp, pbMostraLiv, livelli))
        return;
    // A double click on another row waited for this row to be shown before opening its levels.
    if (miStatoTimer == 4)
        AvviaTimer(2);
    DopoArticoloMostrato(articolo, livelli);
}

void frmPrvDett::MostraArticoloManuale(const ArticoloRiga& articolo, bool pbRicArt) {
    RegistraValidita(CampoRigaPreventivo::Articolo, true);
    label1(Etichetta::ArticoloManuale)->show();
    label1(Etichetta::DescrizioneModificata)->hide();
    AbilDescArt(true);
    label1(Etichetta::Raee)->hide();
    txt(Campo::Descrizione)->setText(txt(Campo::DescrizioneModificata)->text());
    lab(Dato::PezziConf)->clear();
    CaricaArticolo(articolo, [pbRicArt](RigaPreventivo& riga, const CaricamentoArticolo& caricamento) {
        caricamento.Manuale(riga, pbRicArt);
    });
    lab(Dato::Disponibilita)->clear();
    lab(Dato::Giacenza)->clear();
    label1(Etichetta::GiacenzaNegativa)->hide();
    if (InConsultazione())
        PulsantiLivelli(false);
}

bool frmPrvDett::MostraArticoloCodificato(const ArticoloRiga& articolo, bool pbRicArt, bool pbHelp, bool pbMostraLiv,
                                          LivelliDaCodice& livelli) {
    label1(Etichetta::ArticoloManuale)->hide();
    AbilDescArt(false);
    QVariant colonne;
    if (!DecodificaArticolo(articolo, pbRicArt, pbHelp, colonne, livelli))
        return false;
    const ArticoloLetto letto = articolo.DaColonne(colonne);
    MostraDescrizioneArticolo(articolo, letto, pbRicArt);
    osIva = letto.iva;
    lab(Dato::PezziConf)->setText(ArticoloRiga::PezziConfezione(letto, mdDivPezziConf()));
    label1(Etichetta::Raee)->setVisible(!ggUtil().EVuoto(QVariant(letto.raee)));
    CaricaArticolo(articolo, [&letto, pbRicArt](RigaPreventivo& riga, const CaricamentoArticolo& caricamento) {
        caricamento.Codificato(riga, letto, pbRicArt);
    });
    AbilitaLivelliArticolo(letto.ConGruppiLivelli(), pbMostraLiv);
    // Stock only for an article that exists.
    if (!ValiditaDaiCampi().InErrore(CampoRigaPreventivo::Articolo))
        MostraDispGiac();
    return true;
}

bool frmPrvDett::DecodificaArticolo(const ArticoloRiga& articolo, bool pbRicArt, bool pbHelp, QVariant& colonne,
                                    LivelliDaCodice& livelli) {
    const auto& g = shell::globali();
    const QStringList nomi = articolo.Colonne();
    colonne = nomi;
    // Typed code or barcode; a composite barcode of a level article while inserting.
    bool trovato = false;
    if (pbRicArt && !pbHelp) {
        trovato = util::DecodCodice(QStringLiteral("ArticoloCod"), txt(Campo::Articolo), txt(Campo::Descrizione),
                                    QVariant(g.giRicCodBar), 0, 0, QString(), &colonne)
                      .toInt() == -1;
        RegistraValidita(CampoRigaPreventivo::Articolo, trovato);
        if (trovato) {
            txt(Campo::Articolo)->setText(ArticoloRiga::CodiceDaColonne(colonne));
        } else {
            const GestPaginaRighe* ctrl = m_ctrl.get();
            const bool inInserimento =
                (ctrl && ctrl->StatoRighe() == GestPaginaRighe::Inserimento) || !m_ui.picLivelli->isHidden();
            if (!util::UgualeA(g.gsGesTaglie, "S") || g.giRicCodBar != 1 || !inInserimento)
                return false;
            QString codice = txt(Campo::Articolo)->text();
            QString descrizione;
            if (!DecodCodBarLiv(m_c.oiCodBarLunArt, codice, descrizione, livelli.livello1, livelli.descrizione1,
                                livelli.livello2, livelli.descrizione2))
                return false;
            RegistraValidita(CampoRigaPreventivo::Articolo, true);
            txt(Campo::Articolo)->setText(codice);
            txt(Campo::Descrizione)->setText(descrizione);
            colonne = nomi;
            livelli.trovati = true;
        }
    }
    // Plain decoding: fills the columns (empty for a code that does not exist).
    if (!trovato) {
        const QVariant esito = util::DecodCodice(QStringLiteral("Articolo"), txt(Campo::Articolo),
                                                 txt(Campo::Descrizione), QVariant(), 0, 0, QString(), &colonne);
        RegistraValidita(CampoRigaPreventivo::Articolo, esito.toInt() == -1);
    }
    return true;
}

void frmPrvDett::MostraDescrizioneArticolo(const ArticoloRiga& articolo, const ArticoloLetto& letto, bool pbRicArt) {
    const UtilGenerali& u = ggUtil();
    txt(Campo::Descrizione)->setText(articolo.DescrizioneConClassi(txt(Campo::Descrizione)->text(), letto));
    // The row's own description, when it has one, is what a shown row displays.
    m_ricordato.descrizione = txt(Campo::Descrizione)->text();
    if (pbRicArt)
        txt(Campo::DescrizioneModificata)->clear();
    else if (!u.EVuoto(txt(Campo::DescrizioneModificata)))
        txt(Campo::Descrizione)->setText(txt(Campo::DescrizioneModificata)->text());
    label1(Etichetta::DescrizioneModificata)->setVisible(!u.EVuoto(txt(Campo::DescrizioneModificata)));
}

void frmPrvDett::AbilitaLivelliArticolo(bool conGruppiLivelli, bool pbMostraLiv) {
    // An article with level groups has its quantity on the level rows.
    GestPaginaRighe* ctrl = m_ctrl.get();
    CampoRiga* qta = ctrl ? ctrl->Campo(masNomeCampo(Campo::Quantita)) : nullptr;
    if (qta)
        qta->oiObblig = !conGruppiLivelli;
    if (conGruppiLivelli) {
        if (QAction* a = Pulsante(QStringLiteral("Livelli")))
            a->setEnabled(true);
        AbilLivelliCrea();
    } else if (InConsultazione()) {
        PulsantiLivelli(false);
    }
    DisabSeLivelli(false, pbMostraLiv);
}

void frmPrvDett::DopoArticoloMostrato(const ArticoloRiga& articolo, const LivelliDaCodice& livelli) {
    // From here a failure stops nothing: the shown row's number, then the levels of a composite barcode.
    // the active box's text becomes its text at focus, so that leaving it unchanged loads nothing again
    Ignora([&] {
        const int attivo = util::IndiceTxt(QApplication::focusWidget());
        if (attivo >= 0 && attivo <= 920 && CampoTxt(attivo))
            msValPrec[attivo] = UtilGenerali::TestoControllo(CampoTxt(attivo));
    });
    Ignora([&] { miRigaArticolo = ggUtil().ValoreLong(txt(Campo::RigDet), false, true); });
    if (!livelli.trovati)
        return;
    Ignora([&] {
        const RigaPreventivo prima = RigaDaiCampi();
        RigaPreventivo riga = prima;
        ArticoloRiga::LivelliDelCodice(riga, livelli.livello1, livelli.livello2);
        m_legame.Scrivi(riga, prima);
        lab(Dato::DescLivello1)->setText(livelli.descrizione1);
        lab(Dato::DescLivello2)->setText(livelli.descrizione2);
    });
    Ignora([&] { MostraDispGiac(); });
    Ignora([&] {
        CaricaArticolo(articolo, [](RigaPreventivo& riga, const CaricamentoArticolo& caricamento) {
            caricamento.PrezzaDaiLivelli(riga);
        });
    });
}

} // namespace quote_rows
