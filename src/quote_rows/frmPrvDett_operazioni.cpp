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

bool Vuoto(const QWidget* box) {
    return ggUtil().EVuoto(box, 8, 1, false);
}

void Avviso(const QString& testo) {
    shell::frmMsgCom::msgCom(testo, QStringLiteral("&Ok"));
}

const QString kNessunSecondoLivello = QStringLiteral("~ç~");

} // namespace

QVariant frmPrvDett::PersLPaPri(int piOper, QVariant& pvRit, QVariantList& pvArray) {
    switch (piOper) {
    case OperRighe::Comando:
        // level codes typed in the row are a change of the row (ModificheFuoriCampi), saved with it: they do not
        // stop the save or the move to another row
        return 0;
    case OperRighe::ControlloRiga:
        return controllaRigaDaScrivere(pvRit);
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

// A refusal of the row's write: the message, its reason kept in the panel, the field pointed at.
QVariant frmPrvDett::rifiutaRiga(QVariant& pvRit, const QString& testo, const QString& campo, QWidget* fuoco) {
    Avviso(testo);
    Messaggio(testo); // the reason stays in sight once the box is closed
    if (fuoco)
        ggUtil().MettiFuoco(fuoco);
    pvRit = campo;
    return QVariant(1);
}

QVariant frmPrvDett::controllaRigaDaScrivere(QVariant& pvRit) {
    const QString tipo = txt(Campo::TipoRiga)->text();
    if (util::UgualeA(tipo, "A")) {
        const QVariant livelli = controllaLivelliRiga(pvRit);
        if (livelli.toInt() != 0)
            return livelli;
    }
    if ((util::UgualeA(tipo, "M") || util::UgualeA(tipo, "A")) && util::UgualeA(m_c.osRegimeMargine, "S") &&
        Vuoto(txt(Campo::BeneUsato)))
        return rifiutaRiga(pvRit, QStringLiteral("Campo Bene Usato obbligatorio"), QStringLiteral("BeneUsato"),
                           txt(Campo::BeneUsato));
    if (!util::UgualeA(tipo, "C"))
        return 0;
    return controllaComandoRiga(pvRit);
}

QVariant frmPrvDett::controllaLivelliRiga(QVariant& pvRit) {
    const bool pannello = !picLivelli()->isHidden();
    const bool livello1 = !Vuoto(txt(Campo::Livello1));
    const bool livello2 = !Vuoto(txt(Campo::Livello2));
    const QString livelli = QStringLiteral("Livelli");
    if (pannello && (ValiditaCampi::InErrore(txt(Campo::Livello1)) || ValiditaCampi::InErrore(txt(Campo::Livello2))))
        return rifiutaRiga(pvRit, QStringLiteral("Codice livello non valido"), livelli);
    if (pannello && ((!livello1 && !Vuoto(msLivello1Riga)) || (!livello2 && !Vuoto(msLivello2Riga))))
        return rifiutaRiga(pvRit, QStringLiteral("Impossibile sbiancare il livello"), livelli);
    if (pannello &&
        ((livello1 && !livello2) || (!livello1 && livello2 && txt(Campo::Livello2)->text() != kNessunSecondoLivello)))
        return rifiutaRiga(pvRit, QStringLiteral("Campi livello compilati parzialmente"), livelli);
    if (livello1 && livello2 && ggUtil().ValoreDouble(txt(Campo::Quantita), true) == 0)
        return rifiutaRiga(pvRit, QStringLiteral("Quantità obbligatoria se convilati i livelli"), livelli);
    return 0;
}

QVariant frmPrvDett::controllaComandoRiga(QVariant& pvRit) {
    const QString comando = QStringLiteral("Comando");
    if (Vuoto(txt(Campo::Comando)))
        return rifiutaRiga(pvRit, QStringLiteral("Non è stato scelto il tipo di comando"), comando,
                           cob(Campo::Comando));
    if (util::UgualeA(txt(Campo::Comando)->text(), "SR")) {
        if (Vuoto(txt(Campo::ParametroComando)))
            return rifiutaRiga(pvRit, QStringLiteral("Inserire il numero di righe da saltare"), comando,
                               txt(Campo::ParametroComando));
        bool numero = false;
        txt(Campo::ParametroComando)->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&numero);
        if (!numero)
            return rifiutaRiga(pvRit, QStringLiteral("Il parametro per questo comando deve essere un numero"), comando,
                               txt(Campo::ParametroComando));
    }
    return 0;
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
    const QString tipo = txt(Campo::TipoRiga)->text();
    if (ggUtil().ValoreLong(txt(Campo::RigDet), false, true) == 0) {
        const QString esito = RicUltNum().toString();
        if (!esito.isEmpty()) {
            pvRit = esito;
            return 1;
        }
    }
    if (Vuoto(txt(Campo::Articolo)) && Vuoto(txt(Campo::DescrizioneModificata)) && !util::UgualeA(tipo, "D") &&
        !util::UgualeA(tipo, "C")) {
        Avviso(QStringLiteral("Manca l'articolo o descrizione non compilata"));
        ggUtil().MettiFuoco(txt(Campo::Articolo));
        pvRit = QStringLiteral("Articolo");
        return 1;
    }
    return 0;
}

QVariant frmPrvDett::preparaSalvataggio(QVariant& pvRit) {
    GestPaginaRighe* ctrl = Controller();
    const bool modifica = ctrl && ctrl->StatoRighe() == GestPaginaRighe::Consultazione && ctrl->AccessoDatiRighe();
    m_mlRigLivArtCambiato = 0;
    m_mdTotRigaPrima = 0;
    m_mdQtaRigaPrima = 0;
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
    // the level rows of a changed article go once the row is written (after-hook of Salvataggio)
    if (rs->ValoreCampo(h, QStringLiteral("Articolo"), 8).toString() != txt(Campo::Articolo)->text())
        m_mlRigLivArtCambiato = ggUtil().ValoreLong(lab(Dato::RigLiv), true);
    const QString tipoPrima = rs->ValoreCampo(h, QStringLiteral("TipoRiga"), 8).toString();
    const QString omaggio = rs->ValoreCampo(h, QStringLiteral("Omaggio"), 8).toString();
    if ((util::UgualeA(tipoPrima, "A") || util::UgualeA(tipoPrima, "M")) &&
        (util::UgualeA(omaggio, "N") || Vuoto(omaggio))) {
        m_mdTotRigaPrima = rs->ValoreCampo(h, g.gsTabDettApp + QStringLiteral(".ValTotale"), 5).toDouble();
        m_mdQtaRigaPrima = rs->ValoreCampo(h, g.gsTabDettApp + QStringLiteral(".Qta"), 5).toDouble();
    }
}

QVariant frmPrvDett::preparaCancellazione(QVariant& pvRit) {
    GestPaginaRighe* ctrl = Controller();
    m_alRigLivCancellate.clear();
    const int selezionate = ctrl ? int(ctrl->RigheSelezionate().size()) : 0;
    if (selezionate > 1)
        m_miRigDetCanc = 0;
    else
        m_miRigDetCanc = ggUtil().ValoreLong(txt(Campo::RigDet), false, true); // the row shown is the one selected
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
    if ((util::UgualeA(omaggio, "N") || Vuoto(omaggio)) && (util::UgualeA(tipo, "M") || util::UgualeA(tipo, "A"))) {
        const double merce = ggUtil().ValoreDouble(lab(Dato::TotaleMerce), true) -
                             rs->ValoreCampo(h, QStringLiteral("ValTotale"), 5).toDouble();
        const double qta =
            ggUtil().ValoreDouble(lab(Dato::TotaleQta), true) - rs->ValoreCampo(h, QStringLiteral("Qta"), 5).toDouble();
        MostraTotali(merce, qta);
    }
    // the row's level rows go once the delete went through (after-hook of Cancellazione)
    m_alRigLivCancellate.append(rs->ValoreCampo(h, QStringLiteral("RigLiv"), 3).toInt());
    m_raee.Sgancia(rs->ValoreCampo(h, QStringLiteral("RigLiv"), 3).toInt());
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
    if (stato == GestPaginaRighe::Consultazione) {
        abilita("Copia", true);
        abilita("Taglia", true);
        abilita("Inserisci", true);
        abilita("Incolla", m_incolla.Marca() != 0);
    } else {
        abilita("Inserisci", stato == GestPaginaRighe::Inserimento);
        abilita("Copia", false);
        abilita("Taglia", false);
        abilita("Incolla", false);
    }
    GestPaginaRighe* ctrl = Controller();
    const int ora = ctrl ? ctrl->StatoRighe() : 0;
    if (ora == GestPaginaRighe::Inserimento ||
        (ora == GestPaginaRighe::Consultazione && (!Vuoto(m_ricordato.livGruppo1) || !Vuoto(m_ricordato.livGruppo2))))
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
    if (!Vuoto(txt(Campo::Livello1)) && !Vuoto(txt(Campo::Livello2)) && !mbDaLivelli)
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
    const auto& g = shell::globali();
    if (riuscita && m_mlRigLivArtCambiato > 0) {
        util::MessaggiServizio messaggi;
        documents::SvuotaAppoggio(ggUtil().ValoreInteger(txt(Campo::Anno), false, true),
                                  ggUtil().ValoreLong(txt(Campo::NumRif), true), QVariant(), QVariant(g.gsTabLivApp),
                                  m_mlRigLivArtCambiato, true, messaggi);
        util::MostraMessaggi(messaggi);
    }
    m_mlRigLivArtCambiato = 0;
    if (!riuscita) {
        m_mdTotRigaPrima = 0;
        m_mdQtaRigaPrima = 0;
        return;
    }
    Messaggio(QString()); // a row saved has nothing left to mend
    msLivello1Riga = txt(Campo::Livello1)->text();
    msLivello2Riga = txt(Campo::Livello2)->text();
    const QString tipo = txt(Campo::TipoRiga)->text();
    const QString omaggio = txt(Campo::Omaggio)->text();
    if ((util::UgualeA(tipo, "A") || util::UgualeA(tipo, "M")) && (util::UgualeA(omaggio, "N") || Vuoto(omaggio)))
        MostraTotali(ggUtil().ValoreDouble(lab(Dato::TotaleMerce), true) - m_mdTotRigaPrima +
                         ggUtil().ValoreDouble(txt(Campo::TotaleRiga), true),
                     ggUtil().ValoreDouble(lab(Dato::TotaleQta), true) - m_mdQtaRigaPrima +
                         ggUtil().ValoreDouble(txt(Campo::Quantita), true));
    m_mdTotRigaPrima = 0;
    m_mdQtaRigaPrima = 0;
    programmaLivelliDopoSalvataggio();
}

// The level window follows the save of a level article's row whose level codes were left to it.
void frmPrvDett::programmaLivelliDopoSalvataggio() {
    const auto& g = shell::globali();
    GestPaginaRighe* ctrl = Controller();
    const bool inserisce = ctrl && ctrl->StatoRighe() == GestPaginaRighe::Inserimento;
    const bool livello1Vuoto = Vuoto(txt(Campo::Livello1));
    const bool livello2Vuoto = Vuoto(txt(Campo::Livello2)) || txt(Campo::Livello2)->text() == kNessunSecondoLivello;
    if (util::UgualeA(g.gsGesTaglie, "S") && (!Vuoto(m_ricordato.livGruppo1) || !Vuoto(m_ricordato.livGruppo2)) &&
        (inserisce || (!mbDaLivelli && livello1Vuoto && !picLivelli()->isHidden())) &&
        (oiLivelliCrea != 0 || (livello1Vuoto && livello2Vuoto))) {
        if (ctrl && ctrl->RigaRitorno() >= 1) {
            m_mlRigaRit = ctrl->RigaRitorno();
            m_miColRit = ctrl->ColonnaRitorno();
            ctrl->ImpostaColonnaRitorno(-1);
            ctrl->ImpostaRigaRitorno(0);
            ctrl->ImpostaColonnaFuoco(-1);
        }
        if (!inserisce)
            oiLivelliCrea = -2;
        AvviaTimer(1);
    }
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
    const bool cambioPannello = tipo.compare(m_msTipoRiga, Qt::CaseInsensitive) != 0 &&
                                (util::UgualeA(tipo, "D") || util::UgualeA(tipo, "C") ||
                                 util::UgualeA(m_msTipoRiga, "D") || util::UgualeA(m_msTipoRiga, "C"));
    VisualDettDescr(cambioPannello);
    m_msTipoRiga = tipo;
    AbilDisabVariaz(Vuoto(txt(Campo::StatoRiga)), true);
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
    const auto& g = shell::globali();
    if (!riuscita) {
        // the delete was rolled back: the totals shown while deleting are computed again
        m_alRigLivCancellate.clear();
        CalcTotDocum();
        return;
    }
    try {
        for (qint32 rigLiv : std::as_const(m_alRigLivCancellate)) {
            util::MessaggiServizio messaggi;
            documents::SvuotaAppoggio(ggUtil().ValoreInteger(txt(Campo::Anno), false, true),
                                      ggUtil().ValoreLong(txt(Campo::NumRif), true), QVariant(),
                                      QVariant(g.gsTabLivApp), rigLiv, true, messaggi);
            util::MostraMessaggi(messaggi);
        }
        m_alRigLivCancellate.clear();
        if (m_miRigDetCanc < 1) {
            RinumeraPosizioni(QStringLiteral("RigDet"), g.gsTabDettApp);
        } else {
            SpostaRighe(QStringLiteral("RigDet"), g.gsTabDettApp, m_miRigDetCanc, -1, 0);
            m_miRigDetCanc = 0;
        }
    } catch (const std::exception&) {
        // the rows are deleted; the positions stay as they were and are read again as they stand
        m_miRigDetCanc = 0;
        shell::frmMsgCom::MsgErrfrm(QVariant(), QVariant(), QString(), QString());
    }
}

} // namespace quote_rows
