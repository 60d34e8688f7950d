// The rows controller's hooks: the checks before a row operation and the work after it.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>
#include <QToolBar>

#include "AperturaFinestre.h"
#include "Confronti.h"
#include "ErroreEsecuzione.h"
#include "GestPaginaRighe.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "MessaggiServizio.h"
#include "TrasferimentoRighe.h"
#include "UtilGenerali.h"
#include "ValiditaCampi.h"
#include "frmMsgCom.h"
#include "frmPrvDett.h"

namespace quote_rows {

namespace {

bool Vuoto(const QString& testo) {
    return ggUtil().EVuoto(QVariant(testo), 8, 1, false);
}

void Avviso(const QString& testo) {
    shell::frmMsgCom::msgCom(testo, QStringLiteral("&Ok"));
}

} // namespace

QVariant frmPrvDett::PersLPaPri(int piOper, QVariant& pvRit, QVariantList& pvArray) {
    switch (piOper) {
    case OperRighe::Comando:
        // level codes typed in the row are a change of the row (ModificheFuoriCampi), saved with it: they do not
        // stop the save or the move to another row
        return 0;
    case OperRighe::ControlloRiga:
        if (const auto rifiuto =
                OperazioniRiga::ControlloRiga(rigaInOperazione(), util::UgualeA(m_c.osRegimeMargine, "S")))
            return rifiutaRiga(pvRit, *rifiuto);
        return 0;
    case OperRighe::NuovaRiga:
        svuotaPerNuovaRiga();
        return 0;
    case OperRighe::InserimentoRiga:
        return preparaInserimento(pvRit);
    case OperRighe::Salvataggio:
        return preparaSalvataggio(pvRit);
    case OperRighe::Cancellazione:
        return preparaCancellazione(pvRit);
    case OperRighe::CancellazioneRiga:
        preparaCancellazioneRiga();
        return 0;
    case OperRighe::ControlloLivelli:
        if (!pvArray.isEmpty() && util::UgualeA(pvArray.first().toString(), "S"))
            (void)ArticoloConLivelli();
        return 0;
    default:
        return 0;
    }
}

QVariant frmPrvDett::PersLPaDop(int piOper, QVariant& pvRit, QVariantList& pvArray) {
    const bool riuscita = pvRit.toString().isEmpty();
    switch (piOper) {
    case OperRighe::NuovaRigaPronta:
        UtilGenerali::ImpostaColoreSfondo(txt(Campo::RigDet), shell::globali().glColoreSfondo);
        break;
    case OperRighe::CambioStato:
        dopoCambioStato(pvArray.isEmpty() ? 0 : pvArray.first().toInt());
        break;
    case OperRighe::NuovaRiga:
        valoriNuovaRiga();
        break;
    case OperRighe::InserimentoRiga:
        dopoInserimento(riuscita);
        break;
    case OperRighe::Salvataggio:
        dopoSalvataggio(riuscita);
        break;
    case OperRighe::RigaMostrata:
        dopoRigaMostrata();
        break;
    case OperRighe::Cancellazione:
        dopoCancellazione(riuscita);
        break;
    default:
        break;
    }
    return 0;
}

// ---- before the operation ---------------------------------------------------------------------------------

// The row shown as the checks read it.
RigaInOperazione frmPrvDett::rigaInOperazione() const {
    RigaInOperazione r;
    r.tipoRiga = txt(Campo::TipoRiga)->text();
    r.articolo = txt(Campo::Articolo)->text();
    r.descrizioneModificata = txt(Campo::DescrizioneModificata)->text();
    r.omaggio = txt(Campo::Omaggio)->text();
    r.beneUsato = txt(Campo::BeneUsato)->text();
    r.livello1 = txt(Campo::Livello1)->text();
    r.livello2 = txt(Campo::Livello2)->text();
    r.livello1Mostrato = msLivello1Riga;
    r.livello2Mostrato = msLivello2Riga;
    r.livelliInErrore = ValiditaCampi::InErrore(txt(Campo::Livello1)) || ValiditaCampi::InErrore(txt(Campo::Livello2));
    r.pannelloLivelli = !picLivelli()->isHidden();
    r.quantita = ggUtil().ValoreDouble(txt(Campo::Quantita), true);
    r.totaleRiga = ggUtil().ValoreDouble(txt(Campo::TotaleRiga), true);
    r.comando = txt(Campo::Comando)->text();
    r.parametroComando = txt(Campo::ParametroComando)->text();
    return r;
}

CifreTotali frmPrvDett::totaliMostrati() const {
    return CifreTotali{ggUtil().ValoreDouble(lab(Dato::TotaleMerce), true),
                       ggUtil().ValoreDouble(lab(Dato::TotaleQta), true)};
}

void frmPrvDett::mostraTotali(const std::optional<CifreTotali>& totali) {
    if (totali)
        MostraTotali(totali->merce, totali->qta);
}

// A refusal of the row's write: the message, its reason kept in the panel, the field pointed at.
QVariant frmPrvDett::rifiutaRiga(QVariant& pvRit, const RifiutoRiga& rifiuto) {
    Avviso(rifiuto.testo);
    if (rifiuto.restaNelPannello)
        Messaggio(rifiuto.testo); // the reason stays in sight once the box is closed
    QWidget* fuoco = nullptr;
    switch (rifiuto.fuoco) {
    case FuocoRifiuto::Articolo:
        fuoco = txt(Campo::Articolo);
        break;
    case FuocoRifiuto::BeneUsato:
        fuoco = txt(Campo::BeneUsato);
        break;
    case FuocoRifiuto::TipoComando:
        fuoco = cob(Campo::Comando);
        break;
    case FuocoRifiuto::ParametroComando:
        fuoco = txt(Campo::ParametroComando);
        break;
    case FuocoRifiuto::Nessuno:
        break;
    }
    if (fuoco)
        ggUtil().MettiFuoco(fuoco);
    pvRit = rifiuto.campo;
    return QVariant(1);
}

void frmPrvDett::svuotaPerNuovaRiga() {
    msValPrec.clear(); // a new row: every field counts as changed when left
    txt(Campo::Descrizione)->clear();
    for (int i : {Dato::PezziConf, Dato::ScontoTotPerc, Dato::DescIva, Dato::DescUm, Dato::DescContoRicavo,
                  Dato::DescCentroDiCosto, Dato::Disponibilita, Dato::Giacenza})
        if (QLabel* l = lab(i))
            l->clear();
    for (int i : {Etichetta::GiacenzaNegativa, Etichetta::Raee})
        if (QLabel* l = label1(i))
            l->hide();
    NascondiPicLiv();
    AzzMemSconti();
    m_ricordato.livGruppo1.clear();
    m_ricordato.livGruppo2.clear();
    DisabSeLivelli(false, true);
    m_msTipoCompConto.clear();
    m_ricordato.raee.clear();
}

QVariant frmPrvDett::preparaInserimento(QVariant& pvRit) {
    if (ggUtil().ValoreLong(txt(Campo::RigDet), false, true) == 0) {
        const QString esito = RicUltNum().toString();
        if (!esito.isEmpty()) {
            pvRit = esito;
            return 1;
        }
    }
    if (const auto rifiuto = OperazioniRiga::ArticoloMancante(rigaInOperazione()))
        return rifiutaRiga(pvRit, *rifiuto);
    return 0;
}

QVariant frmPrvDett::preparaSalvataggio(QVariant& pvRit) {
    GestPaginaRighe* ctrl = Controller();
    const bool modifica = ctrl && ctrl->StatoRighe() == GestPaginaRighe::Consultazione && ctrl->AccessoDatiRighe();
    m_operazioni.DimenticaRigaSalvata();
    if (modifica)
        ricordaRigaMemorizzata();
    if (m_raee.PrimaDelSalvataggio(mbDaLivelli, ggUtil().ValoreDouble(txt(Campo::Quantita), true)))
        return 0;
    // a new article row with a RAEE article gets its companion row once it is written; a stored row whose RAEE
    // article changed loses its old companion row, one that kept it carries its quantity there
    if (ctrl && ctrl->StatoRighe() == GestPaginaRighe::Inserimento)
        m_raee.RigaNuova(m_ricordato.raee, txt(Campo::Articolo)->text(),
                         ggUtil().ValoreDouble(txt(Campo::Quantita), true),
                         ggUtil().ValoreLong(lab(Dato::RigLiv), true));
    else if (modifica && !m_raee.RigaMemorizzata(m_ricordato.raee, msArtRAEERiga)) {
        pvRit = QStringLiteral("Qta");
        return 1;
    }
    return 0;
}

// What the stored row held before its update: whether its article changed, its total and quantity.
void frmPrvDett::ricordaRigaMemorizzata() {
    const auto& g = shell::globali();
    GestPaginaRighe* ctrl = Controller();
    GestRecordset* rs = ctrl->AccessoDatiRighe();
    const QString h = ctrl->HandleRighe();
    RigaMemorizzata memorizzata;
    memorizzata.articolo = rs->ValoreCampo(h, QStringLiteral("Articolo"), 8).toString();
    memorizzata.tipoRiga = rs->ValoreCampo(h, QStringLiteral("TipoRiga"), 8).toString();
    memorizzata.omaggio = rs->ValoreCampo(h, QStringLiteral("Omaggio"), 8).toString();
    if (OperazioniRiga::NeiTotali(memorizzata.tipoRiga, memorizzata.omaggio)) {
        memorizzata.valTotale = rs->ValoreCampo(h, g.gsTabDettApp + QStringLiteral(".ValTotale"), 5).toDouble();
        memorizzata.qta = rs->ValoreCampo(h, g.gsTabDettApp + QStringLiteral(".Qta"), 5).toDouble();
    }
    m_operazioni.RigaDaAggiornare(memorizzata, txt(Campo::Articolo)->text(),
                                  ggUtil().ValoreLong(lab(Dato::RigLiv), true));
}

QVariant frmPrvDett::preparaCancellazione(QVariant& pvRit) {
    GestPaginaRighe* ctrl = Controller();
    // the row shown is the one selected when it is the only one
    m_operazioni.PrimaDellaCancellazione(ctrl ? int(ctrl->RigheSelezionate().size()) : 0,
                                         ggUtil().ValoreLong(txt(Campo::RigDet), false, true));
    if (DettNonCanc()) {
        Avviso(QStringLiteral("Impossibile cancellare righe di articoli evasi"));
        pvRit = QStringLiteral("1");
        return QStringLiteral("1");
    }
    try {
        AggSelRAEE();
    } catch (const ErroreEsecuzione&) {
        // without its companion rows known the deletion would leave them behind
        shell::frmMsgCom::MsgErrfrm();
        pvRit = QStringLiteral("1");
        return QStringLiteral("1");
    }
    return 0;
}

void frmPrvDett::preparaCancellazioneRiga() {
    GestPaginaRighe* ctrl = Controller();
    GestRecordset* rs = ctrl ? ctrl->AccessoDatiRighe() : nullptr;
    if (!rs)
        return;
    const QString h = ctrl->HandleRighe();
    const QString tipo = txt(Campo::TipoRiga)->text();
    const QString omaggio = txt(Campo::Omaggio)->text();
    RigaMemorizzata memorizzata;
    if (OperazioniRiga::NeiTotali(tipo, omaggio)) {
        memorizzata.valTotale = rs->ValoreCampo(h, QStringLiteral("ValTotale"), 5).toDouble();
        memorizzata.qta = rs->ValoreCampo(h, QStringLiteral("Qta"), 5).toDouble();
    }
    // the row's level rows go once the delete went through (after-hook of Cancellazione)
    const qint32 rigLiv = rs->ValoreCampo(h, QStringLiteral("RigLiv"), 3).toInt();
    mostraTotali(m_operazioni.RigaInCancellazione(tipo, omaggio, memorizzata, rigLiv, totaliMostrati()));
    m_raee.Sgancia(rigLiv);
}

// ---- after the operation ----------------------------------------------------------------------------------

void frmPrvDett::dopoCambioStato(int stato) {
    GestPaginaRighe* ctrl = Controller();
    if (stato != GestPaginaRighe::Inserimento) {
        m_miRigaIns = 0;
        m_mbInsPrima = false;
        if (ctrl) {
            ctrl->ImpostaRigaRitorno(0);
            ctrl->ImpostaColonnaRitorno(-1);
            ctrl->ImpostaColonnaFuoco(-1);
        }
        if (mbOrdIns() && masOrdIns().size() >= 2)
            ripristinaOrdineProgetto();
    } else if (mbOrdIns() && !masOrdIns().isEmpty()) {
        if (masOrdIns().size() >= 2)
            applicaOrdineInserimento();
        QApplication::processEvents();
        shell::SetFocusSicuro(CampoTxt(masOrdIns().first()));
    } else if (ctrl) {
        shell::SetFocusSicuro(ctrl->PrimoCampo());
    }
    abilitaPulsantiStato(stato);
}

// The boxes of the entry order go back to their design places, lowest first.
void frmPrvDett::ripristinaOrdineProgetto() {
    QWidget* precedente = nullptr;
    // maiPrecOrdIns() lists them from the highest design place down
    for (auto it = maiPrecOrdIns().crbegin(); it != maiPrecOrdIns().crend(); ++it)
        if (QWidget* box = CampoTxt(masOrdIns().value(*it))) {
            const int k = *it;
            box->setProperty("TabIndex", maiTabOrdIns().value(k));
            if (precedente)
                QWidget::setTabOrder(precedente, box);
            precedente = box;
        }
}

// The boxes of the entry order take the tab order the user chose for new rows.
void frmPrvDett::applicaOrdineInserimento() {
    QWidget* precedente = nullptr;
    for (int i = 0; i < masOrdIns().size(); ++i)
        if (QWidget* box = CampoTxt(masOrdIns().at(i))) {
            box->setProperty("TabIndex", i);
            if (precedente)
                QWidget::setTabOrder(precedente, box);
            precedente = box;
        }
}

// The row commands the page state allows: copy, cut and paste only on a stored row, the level commands.
void frmPrvDett::abilitaPulsantiStato(int stato) {
    auto abilita = [this](const char* chiave, bool si) {
        if (QAction* a = Pulsante(QString::fromLatin1(chiave)))
            a->setEnabled(si);
    };
    GestPaginaRighe* ctrl = Controller();
    const PulsantiStato pulsanti =
        OperazioniRiga::Pulsanti(stato, ctrl ? ctrl->StatoRighe() : 0, m_incolla.Marca() != 0,
                                 !Vuoto(m_ricordato.livGruppo1) || !Vuoto(m_ricordato.livGruppo2));
    abilita("Copia", pulsanti.copia);
    abilita("Taglia", pulsanti.taglia);
    abilita("Inserisci", pulsanti.inserisci);
    abilita("Incolla", pulsanti.incolla);
    if (pulsanti.livelliCrea)
        AbilLivelliCrea();
    else
        abilita("LivelliCrea", false);
    abilita("Livelli", true);
}

// The sales orders of the page 3 belong to the row left: none are shown until they are asked for again.
void frmPrvDett::svuotaDocumentiDestinazione() {
    m_miDocDestCaricati = 0;
    m_mbDocDestFatto = false;
    if (QWidget* destin = findChild<QWidget*>(QStringLiteral("dbgDestin")))
        destin->hide();
    if (QWidget* nessuno = findChild<QWidget*>(QStringLiteral("labDest")))
        nessuno->show();
}

void frmPrvDett::valoriNuovaRiga() {
    GestPaginaRighe* ctrl = Controller();
    Messaggio(QString()); // the panel spoke of the row left
    txt(Campo::TipoRiga)->setText(QStringLiteral("A"));
    m_ricordato.desLunga = QString(); // F7 in a note of the new row has no article to take it from
    if (util::UgualeA(m_c.osDoveStampoDesLung, "3") || util::UgualeA(m_c.osDoveStampoDesLung, "4"))
        txt(Campo::DoveStampoDesLung)->setText(QStringLiteral("0"));
    if (QLabel* l = lab(Dato::DescBeneUsato))
        l->clear();
    svuotaDocumentiDestinazione();
    // the last revenue account's cost-centre requirement is not the new row's
    msCdcObblig.clear();
    if (CampoRiga* centro = ctrl ? ctrl->Campo(masNomeCampo(Campo::CentroDiCosto)) : nullptr)
        centro->oiObblig = false;
    AggNonText();
    VisualDettDescr(true);
    AbilDescArt(true);
    m_miArtMostrato = -1;
    for (int i : {Etichetta::Livelli, Etichetta::ArticoloManuale, Etichetta::DescrizioneModificata})
        if (QLabel* l = label1(i))
            l->hide();
    AbilDisabVariaz(true, true);
    // the last article's commissions and deposit mark: a manual row must not inherit them
    m_ricordato.provvBase1.clear();
    m_ricordato.provvBase2.clear();
    m_ricordato.cauzione.clear();
    m_mbSalvaCodBar = false;
}

void frmPrvDett::dopoInserimento(bool riuscita) {
    const auto& g = shell::globali();
    m_numerazione.DopoInserimento(riuscita);
    if (!riuscita)
        return;
    if (!Vuoto(txt(Campo::Livello1)->text()) && !Vuoto(txt(Campo::Livello2)->text()) && !mbDaLivelli)
        SalDatiLiv();
    m_raee.DopoInserimento(ggUtil().ValoreLong(lab(Dato::RigLiv), true));
    if (m_raee.PrendiRigheVariate()) {
        try {
            RinumeraPosizioni(QStringLiteral("RigDet"), g.gsTabDettApp);
            m_mbContatoreSospeso = false;
            AggVisRighe(-1);
        } catch (const std::exception&) {
            // the rows are read again as they stand; the save itself went through
        }
    }
}

void frmPrvDett::dopoSalvataggio(bool riuscita) {
    util::MessaggiServizio messaggi;
    m_operazioni.TogliLivelliArticoloCambiato(riuscita, ggUtil().ValoreInteger(txt(Campo::Anno), false, true),
                                              ggUtil().ValoreLong(txt(Campo::NumRif), true), messaggi);
    util::MostraMessaggi(messaggi);
    if (!riuscita) {
        m_operazioni.DimenticaRigaSalvata();
        return;
    }
    Messaggio(QString()); // a row saved has nothing left to mend
    msLivello1Riga = txt(Campo::Livello1)->text();
    msLivello2Riga = txt(Campo::Livello2)->text();
    mostraTotali(m_operazioni.TotaliDopoSalvataggio(true, rigaInOperazione(), totaliMostrati()));
    programmaLivelliDopoSalvataggio();
}

// The level window follows the save of a level article's row whose level codes were left to it.
void frmPrvDett::programmaLivelliDopoSalvataggio() {
    GestPaginaRighe* ctrl = Controller();
    CasoLivelliDopoSalvataggio caso;
    caso.gestioneLivelli = util::UgualeA(shell::globali().gsGesTaglie, "S");
    caso.gruppiLivelli = !Vuoto(m_ricordato.livGruppo1) || !Vuoto(m_ricordato.livGruppo2);
    caso.inserimento = ctrl && ctrl->StatoRighe() == GestPaginaRighe::Inserimento;
    caso.daLivelli = mbDaLivelli;
    caso.pannelloLivelli = !picLivelli()->isHidden();
    caso.livello1 = txt(Campo::Livello1)->text();
    caso.livello2 = txt(Campo::Livello2)->text();
    caso.livelliCrea = oiLivelliCrea;
    if (!OperazioniRiga::LivelliSeguonoIlSalvataggio(caso))
        return;
    if (ctrl && ctrl->RigaRitorno() >= 1) {
        m_mlRigaRit = ctrl->RigaRitorno();
        m_miColRit = ctrl->ColonnaRitorno();
        ctrl->ImpostaColonnaRitorno(-1);
        ctrl->ImpostaRigaRitorno(0);
        ctrl->ImpostaColonnaFuoco(-1);
    }
    if (!caso.inserimento)
        oiLivelliCrea = -2;
    AvviaTimer(1);
}

void frmPrvDett::dopoRigaMostrata() {
    GestPaginaRighe* ctrl = Controller();
    Messaggio(QString()); // the panel spoke of the row shown before
    m_ricordato.livGruppo1.clear();
    m_ricordato.livGruppo2.clear();
    svuotaDocumentiDestinazione();
    NascondiPicLiv();
    AggNonText();
    msArtRAEERiga.clear();
    msLivello1Riga = txt(Campo::Livello1)->text();
    msLivello2Riga = txt(Campo::Livello2)->text();
    const QString tipo = txt(Campo::TipoRiga)->text();
    if (util::UgualeA(tipo, "A") || util::UgualeA(tipo, "M")) {
        if (!(ctrl && ctrl->StatoRighe() == GestPaginaRighe::Inserimento))
            mostraArticoloRiga();
        if (ctrl)
            ctrl->ImpostaCampoQuantita(txt(Campo::Articolo));
    } else if (ctrl) {
        ctrl->ImpostaCampoQuantita(util::UgualeA(tipo, "D") ? CampoTxt(Campo::DescrizioneRigaDes)
                                                            : static_cast<QWidget*>(cob(Campo::Comando)));
    }
    DisabSeLivelli(false, true);
    VisualDettDescr(OperazioniRiga::CambiaPannelloTipo(m_msTipoRiga, tipo));
    m_msTipoRiga = tipo;
    AbilDisabVariaz(Vuoto(txt(Campo::StatoRiga)->text()), true);
    fuocoRigaMostrata(tipo);
}

// The decodings of a stored article row: VAT, article, unit, revenue account, cost centre, used goods, discount.
void frmPrvDett::mostraArticoloRiga() {
    MostraIva();
    MostraArticolo(false, false, true);
    MostraUM();
    MostraCRicavi(false);
    MostraCentroDiCosto();
    MostraBeneUsato();
    MostraScontoTot(false, false);
    if (m_tasPagine && m_tasPagine->currentIndex() == 3)
        MostraDocDestProv();
    msArtRAEERiga = m_ricordato.raee;
}

// A row reached from the grid puts the focus on its first field the user can type in.
void frmPrvDett::fuocoRigaMostrata(const QString& tipo) {
    QWidget* attivo = QApplication::focusWidget();
    const bool daGriglia = attivo && attivo->objectName().compare(QLatin1String("dbgriga"), Qt::CaseInsensitive) == 0;
    if (util::UgualeA(tipo, "A") || util::UgualeA(tipo, "M")) {
        if (!txt(Campo::Quantita)->isEnabled())
            shell::SetFocusSicuro(txt(Campo::Articolo)->isEnabled() ? static_cast<QWidget*>(txt(Campo::Articolo))
                                                                    : m_dbgRiga);
        else if (daGriglia)
            shell::SetFocusSicuro(txt(Campo::Articolo)->isEnabled() ? txt(Campo::Articolo) : txt(Campo::Quantita));
    } else if (util::UgualeA(tipo, "D") && daGriglia) {
        shell::SetFocusSicuro(CampoTxt(Campo::DescrizioneRigaDes));
    } else if (util::UgualeA(tipo, "C") && daGriglia) {
        shell::SetFocusSicuro(cob(Campo::Comando));
    }
}

void frmPrvDett::dopoCancellazione(bool riuscita) {
    util::MessaggiServizio messaggi;
    const SeguitoCancellazione seguito =
        m_operazioni.DopoCancellazione(riuscita, ggUtil().ValoreInteger(txt(Campo::Anno), false, true),
                                       ggUtil().ValoreLong(txt(Campo::NumRif), true), messaggi);
    util::MostraMessaggi(messaggi);
    if (seguito == SeguitoCancellazione::RicalcolaTotali)
        CalcTotDocum(); // the delete was rolled back: the totals shown while deleting are computed again
    else if (seguito == SeguitoCancellazione::Errore)
        shell::frmMsgCom::MsgErrfrm(QVariant(), QVariant(), QString(), QString());
}

} // namespace quote_rows
