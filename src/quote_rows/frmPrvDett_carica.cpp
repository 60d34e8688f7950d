// The rows window's load: settings, fixed header strip, the rows controller and its row fields, toolbar.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "CampiRegistratiRighe.h"
#include "Confronti.h"
#include "GeometriaFinestre.h"
#include "GestPaginaRighe.h"
#include "ImpostazioniRighe.h"
#include "ContestoSuite.h"
#include "Globali.h"
#include "LetturaDaFile.h"
#include "MenuComandi.h"
#include "NotaLingua.h"
#include "ParametriDitta.h"
#include "ParametriMenu.h"
#include "PreparazioneRighe.h"
#include "RegistroFinestre.h"
#include "UtilGenerali.h"
#include "ValoriTestata.h"
#include "Varianti.h"
#include "frmMsgCom.h"
#include "frmPrvDett.h"

namespace quote_rows {

GestPaginaRighe* frmPrvDett::Controller() {
    if (!m_ctrl && !m_mbInUscita) {
        m_ctrl = std::make_unique<GestPaginaRighe>();
        m_ctrlFinestra = std::make_unique<util::ControllerRighe>(*m_ctrl);
    }
    return m_ctrl.get();
}

util::ControllerFinestra* frmPrvDett::ogCtrlRig() {
    Controller();
    return m_ctrlFinestra.get();
}

FinestraTestataRighe* frmPrvDett::testata() const {
    auto& registro = shell::finestre();
    return dynamic_cast<FinestraTestataRighe*>(registro.Finestra(registro.IndiceForm(QStringLiteral("frmPrvTest"))));
}

void frmPrvDett::Carica() {
    m_miLoadOk = -1;
    try {
        GestPaginaRighe* ctrl = Controller();
        util::ImpostaFormCarica(*this, FALSO, FALSO, VERO, 0, FALSO, 0, VERO, FALSO, VERO);
        PreparazioneRighe::AiutiContestuali(*this, m_ui);
        azzeraStatoCarica();
        leggiImpostazioni();
        m_nota->LeggiImpostazione();
        m_ui.comTipoRic->setText(shell::DescrTipoRicerca());
        ColBackAutoSalva();
        impostaOrdiniUtente();
        const PreparazioneRighe::TestataFissa fissa = PreparazioneRighe::MostraTestataFissa(m_ui, m_c);
        m_miAnnoMag = fissa.annoMag;
        m_msMonetaCorr = fissa.monetaAltroTotale;
        collegaController();
        registraCampi();
        PreparazioneRighe::MostraDescrizioniPersonali(m_ui);
        // the price fields stay registered and computed: they are only out of sight
        if (quote_header::valoriTestata().gbDisabTermVisPrz)
            PreparazioneRighe::NascondiPrezzi(m_ui);
        impostaController();
        PreparazioneRighe::ImpostaBarra(m_ui, m_c);
        const auto& g = shell::globali();
        m_lettura->mbLetFileAbil = ImpostazioniRighe::LetturaDaFile();
        m_lettura->ImpLetDaFile(g.gsSezLettFile, true);
        // marks left by a window closed without pasting mean nothing now
        m_incolla.AzzeraMarche();
        // a quote may hold thousands of rows: the grid reads them once, the row shown is read alone
        ctrl->ImpostaRecordsetRigaCorrente(true);
        ctrl->ApriRighe(m_msSqlRighe, QVariant(), VERO, 3);
        // the description box takes the length of the stored description; its caption stands over the manual mark
        txt(Campo::Descrizione)->setMaxLength(txt(Campo::DescrizioneModificata)->maxLength());
        label1(Etichetta::DescrizioneModificata)
            ->move(label1(Etichetta::ArticoloManuale)->x(), label1(Etichetta::DescrizioneModificata)->y());
        m_masCodStampa = {QStringLiteral("N"), QStringLiteral("A"), QStringLiteral("S"), QStringLiteral("E")};
        m_masCodComando = {QStringLiteral("TD"), QStringLiteral("PA"), QStringLiteral("SR"), QStringLiteral("NS"),
                           QStringLiteral("TT"), QStringLiteral("PT"), QStringLiteral("TZ"), QStringLiteral("PZ"),
                           QStringLiteral("SS"), QStringLiteral("AZ")};
        util::CompletaFormCarica(*this, FALSO, FALSO, VERO, 0, FALSO, 0, FALSO, VERO);
        // the level panel's design place, where Ctrl+End and Ctrl+PgDn bring it back
        m_tastiControlli.RicordaPostoLivelli();
        if (const FinestraTestataRighe* t = testata()) {
            const DimensioniFinestra d = t->DimensioniRighe();
            shell::ImpostaDimForm(this, d.larghezza, d.altezza, d.sinistra, d.alto);
        }
        m_pagine.Apri(1);
        m_miLoadOk = 1;
        // the first row or a new one is shown once the window is up
        AvviaTimer(3);
    } catch (const std::exception&) {
        shell::frmMsgCom::MsgErrfrm(QVariant(), QVariant(), windowTitle() + QLatin1Char('\n'), QString());
        m_miLoadOk = -1;
    }
}

// The window's state as a load starts it: no timer step, no row, no paste, no RAEE companion pending.
void frmPrvDett::azzeraStatoCarica() {
    miStatoTimer = 0;
    m_miTxtComando = -1;
    m_chiusura.ImpostaDalController(false);
    m_mbInUscita = false;
    m_mbRiportaRighe = true;
    miRigaArticolo = -1;
    m_articolo.Dimentica();
    m_pagine.Dimentica();
    m_incolla.Dimentica();
    m_comandi.DimenticaPosizione();
    m_livelliFinestra.Azzera();
    m_pannelloLivelli.LiberaCampi();
    m_operazioniPagina.DimenticaTipoMostrato();
    m_tastiControlli.RicordaColoreArticolo();
    m_raee.Azzera();
    m_mbSalvaCodBar = false;
    m_ordini.Dimentica();
}

// The user's and the menu's settings the rows read: pieces per pack, default accounts, where notes print.
void frmPrvDett::leggiImpostazioni() {
    const ImpostazioniRighe impostazioni = ImpostazioniRighe::Leggi();
    m_mdDivPezziConf = impostazioni.divPezziConf;
    m_articolo.Imposta(impostazioni);
    label1(Etichetta::PrezziIvati)->setVisible(util::StessoCodice(m_c.osPrzIvato, QStringLiteral("S")));
    m_msDoveStampoSopra = impostazioni.doveStampoSopra;
    m_msDoveStampoSotto = impostazioni.doveStampoSotto;
    m_msDoveStampoRigaDesc = impostazioni.doveStampoRigaDesc;
}

// The user's entry order of the fields and columns of the grid, from the quote's document type.
void frmPrvDett::impostaOrdiniUtente() {
    m_ordine.Leggi(m_c.osDettOrdIns, m_c.osDettOrdInsTab, m_c.osDettOrdCol);
}

// The rows controller gets the window, its toolbar, connection, counter, grid and working table.
void frmPrvDett::collegaController() {
    const auto& g = shell::globali();
    GestPaginaRighe* ctrl = Controller();
    ctrl->CollegaFinestraRighe(this, m_ui.barra, g.ggGestConn, g.gsConnPrimaria, m_ui.txtRiga, m_ui.dbgRiga);
    connect(m_ui.dbgRiga, &QTableView::doubleClicked, this, &frmPrvDett::dbgRiga_DblClick);
    // the user's own changes of the selection (the controller's are not the grid's events)
    connect(m_ui.dbgRiga, &QTableView::pressed, this, [this] {
        int annulla = 0;
        dbgRiga_SelChange(annulla);
    });
    connect(
        m_ui.dbgRiga->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this](const QModelIndex&, const QModelIndex& prima) { dbgRiga_RowColChange(prima.row(), prima.column()); });
    ctrl->ImpostaDatiRighe(nullptr);
    ctrl->ImpostaTabellaRighe(g.gsTabDettApp);
    m_msSqlRighe = PrepSql();
    ctrl->ImpostaFormatoData(g.gsFormatoData);
}

// The controller's context, first and quantity fields, colours, the operations whose hooks it calls.
void frmPrvDett::impostaController() {
    const auto& g = shell::globali();
    GestPaginaRighe* ctrl = Controller();
    ctrl->ImpostaContestoRighe(g.ggContesto);
    ctrl->ImpostaPrimoCampo(txt(Campo::RigDet));
    ctrl->ImpostaCampoQuantita(txt(Campo::Articolo));
    m_operazioniPagina.DimenticaTipoMostrato();
    ctrl->ImpostaColoreTestoRighe(g.glColoreTesto);
    ctrl->ImpostaColoreDisabilitatoRighe(g.glColoreGrigio);
    ctrl->ImpostaColoreErroreRighe(g.glColoreErrore);
    ctrl->ImpostaColoreSfondoRighe(g.glColoreSfondo);
    for (int codice :
         {OperRighe::RigaMostrata, OperRighe::NuovaRigaPronta, OperRighe::InserimentoRiga, OperRighe::Salvataggio,
          OperRighe::CambioStato, OperRighe::Cancellazione, OperRighe::NuovaRiga, OperRighe::SenzaUso,
          OperRighe::CancellazioneRiga, OperRighe::ControlloRiga, OperRighe::ControlloLivelli, OperRighe::Comando})
        ctrl->AbilitaPulsante(codice, true);
    ctrl->ImpostaOpzioneRighe(0);
    ctrl->ImpostaBarraImmagini(g.gsDimIcone);
}

// The row fields of the quote, in the order of the row record (CampiRegistratiRighe); masNomeCampo gets each name
// at its control's index. The used goods' panel shows only where their field is registered.
void frmPrvDett::registraCampi() {
    const QList<CampoRigaRegistrato> campi = CampiRegistratiRighe::DelPreventivo(m_c);
    for (const CampoRigaRegistrato& campo : campi)
        m_masNomeCampo.insert(campo.indice, campo.nome);
    CampiRegistratiRighe::Registra(*Controller(), campi, [this](const CampoRigaRegistrato& campo) {
        return campo.etichetta ? static_cast<QWidget*>(lab(campo.indice)) : m_ui.txt.value(campo.indice);
    });
    m_ui.picBeneUsato->setVisible(CampiRegistratiRighe::ConBeniUsati(m_c));
}

} // namespace quote_rows
