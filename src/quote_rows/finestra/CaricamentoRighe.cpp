// The rows window's load: settings, fixed header strip, the rows controller and its row fields, toolbar, the rows
// read and the window's size.
#include "CaricamentoRighe.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolBar>

#include "ArticoloNellaFinestra.h"
#include "AspettoRighe.h"
#include "CampiRegistratiRighe.h"
#include "ChiusuraRighe.h"
#include "ComandiRighe.h"
#include "Confronti.h"
#include "ContestoSuite.h"
#include "ContrattiFinestre.h"
#include "ControlliRighe.h"
#include "ControllerSuRichiesta.h"
#include "FrameworkFinestre.h"
#include "GeometriaFinestre.h"
#include "GestPaginaRighe.h"
#include "Globali.h"
#include "GrigliaRighe.h"
#include "IncollaRighe.h"
#include "LimiteCaratteri.h"
#include "LivelliNellaFinestra.h"
#include "MenuComandi.h"
#include "OperazioniPaginaRighe.h"
#include "OrdineRighe.h"
#include "PagineRighe.h"
#include "PannelloLivelliRiga.h"
#include "PassiDifferitiRighe.h"
#include "PreventivoDelleRighe.h"
#include "RigheRaee.h"
#include "TastiNeiControlli.h"
#include "TimerPassi.h"
#include "UtilGenerali.h"
#include "ValoriTestata.h"
#include "Varianti.h"
#include "frmMsgCom.h"

namespace quote_rows {

void CaricamentoRighe::Carica() {
    m_esito = -1;
    try {
        passi();
    } catch (const std::exception&) {
        shell::frmMsgCom::MsgErrfrm(QVariant(), QVariant(), m_widget.windowTitle() + QLatin1Char('\n'), QString());
        m_esito = -1;
    }
}

void CaricamentoRighe::passi() {
    GestPaginaRighe* ctrl = m_con.ctrl.Controller();
    util::ImpostaFormCarica(m_widget, FALSO, FALSO, VERO, 0, FALSO, 0, VERO, FALSO, VERO);
    PreparazioneRighe::AiutiContestuali(m_widget, m_ui);
    azzeraStato();
    leggiImpostazioni();
    m_f.leggiImpostazioneNota();
    m_ui.comTipoRic->setText(shell::DescrTipoRicerca());
    m_con.tasti.ColBackAutoSalva();
    m_con.ordine.Leggi(m_c.osDettOrdIns, m_c.osDettOrdInsTab, m_c.osDettOrdCol, m_ui.PosizioniTab(m_widget));
    m_fissa = PreparazioneRighe::MostraTestataFissa(m_ui, m_c);
    collegaController();
    registraCampi();
    PreparazioneRighe::MostraDescrizioniPersonali(m_ui);
    // the price fields stay registered and computed: they are only out of sight
    if (quote_header::valoriTestata().gbDisabTermVisPrz)
        PreparazioneRighe::NascondiPrezzi(m_ui);
    impostaController();
    PreparazioneRighe::ImpostaBarra(m_ui, m_c);
    m_f.preparaLetturaDaFile();
    // marks left by a window closed without pasting mean nothing now
    m_con.incolla.AzzeraMarche();
    // a quote may hold thousands of rows: the grid reads them once, the row shown is read alone
    ctrl->ImpostaRecordsetRigaCorrente(true);
    ctrl->ApriRighe(m_sqlRighe);
    completa();
}

// The window's state as a load starts it: no timer step, no row, no paste, no RAEE companion pending.
void CaricamentoRighe::azzeraStato() {
    m_f.azzeraMarche();
    m_con.chiusura.ImpostaDalController(false);
    m_con.articolo.Dimentica();
    m_con.pagine.Dimentica();
    m_con.incolla.Dimentica();
    m_con.comandi.DimenticaPosizione();
    m_con.livelliFinestra.Azzera();
    m_con.pannelloLivelli.LiberaCampi();
    m_con.operazioniPagina.DimenticaTipoMostrato();
    m_con.tasti.RicordaColoreArticolo();
    m_con.raee.Azzera();
}

// The user's and the menu's settings the rows read: pieces per pack, default accounts, where notes print.
void CaricamentoRighe::leggiImpostazioni() {
    m_impostazioni = ImpostazioniRighe::Leggi();
    m_con.articolo.Imposta(m_impostazioni);
    m_ui.label1.value(Etichetta::PrezziIvati)->setVisible(util::FlagSi(m_c.osPrzIvato));
}

// The rows controller gets the window, its toolbar, connection, counter, grid and working table.
void CaricamentoRighe::collegaController() {
    const auto& g = shell::globali();
    GestPaginaRighe* ctrl = m_con.ctrl.Controller();
    ctrl->CollegaFinestraRighe(&m_perController, m_ui.barra, g.ggGestConn, g.gsConnPrimaria, m_ui.txtRiga,
                               m_ui.dbgRiga);
    m_f.collegaGriglia();
    ctrl->ImpostaDatiRighe(nullptr);
    ctrl->ImpostaTabellaRighe(g.gsTabDettApp);
    m_sqlRighe = m_con.griglia.PrepSql();
    ctrl->ImpostaFormatoData(g.gsFormatoData);
}

// The controller's context, first and quantity fields, colours, the operations whose hooks it calls.
void CaricamentoRighe::impostaController() {
    const auto& g = shell::globali();
    GestPaginaRighe* ctrl = m_con.ctrl.Controller();
    ctrl->ImpostaContestoRighe(g.ggContesto);
    ctrl->ImpostaPrimoCampo(m_ui.Testo(Campo::RigDet));
    ctrl->ImpostaCampoQuantita(m_ui.Testo(Campo::Articolo));
    m_con.operazioniPagina.DimenticaTipoMostrato();
    ctrl->ImpostaColoreTestoRighe(g.glColoreTesto);
    ctrl->ImpostaColoreDisabilitatoRighe(g.glColoreGrigio);
    ctrl->ImpostaColoreErroreRighe(g.glColoreErrore);
    ctrl->ImpostaColoreSfondoRighe(g.glColoreSfondo);
    for (int codice : {OperRighe::RigaMostrata, OperRighe::NuovaRigaPronta, OperRighe::InserimentoRiga,
                       OperRighe::Salvataggio, OperRighe::CambioStato, OperRighe::Cancellazione, OperRighe::NuovaRiga,
                       OperRighe::SenzaUso, OperRighe::CancellazioneRiga, OperRighe::RigheCancellate,
                       OperRighe::ControlloRiga, OperRighe::ControlloLivelli, OperRighe::Comando})
        ctrl->AbilitaPulsante(codice, true);
    ctrl->ImpostaOpzioneRighe(0);
    ctrl->ImpostaBarraImmagini(g.gsDimIcone);
}

// The row fields of the quote, in the order of the row record (CampiRegistratiRighe); each name goes at its
// control's index. The used goods' panel shows only where their field is registered.
void CaricamentoRighe::registraCampi() {
    const QList<CampoRigaRegistrato> campi = CampiRegistratiRighe::DelPreventivo(m_c);
    for (const CampoRigaRegistrato& campo : campi)
        m_nomiCampi.insert(campo.indice, campo.nome);
    CampiRegistratiRighe::Registra(*m_con.ctrl.Controller(), campi, [this](const CampoRigaRegistrato& campo) {
        return campo.etichetta ? static_cast<QWidget*>(m_ui.lab.value(campo.indice)) : m_ui.txt.value(campo.indice);
    });
    m_ui.picBeneUsato->setVisible(CampiRegistratiRighe::ConBeniUsati(m_c));
}

// After the rows are read: the lists' codes, the load's closing step, the window's size from the header, the first
// page, and the first row or a new one shown once the window is up.
void CaricamentoRighe::completa() {
    // the description box takes the length of the stored description; its caption stands over the manual mark
    m_ui.Testo(Campo::Descrizione)->setMaxLength(m_ui.Testo(Campo::DescrizioneModificata)->maxLength());
    // the descriptive row's text and the command's parameter are kept in the note above: they hold no more than it
    if (const CampoRiga* nota = m_con.ctrl.Controller()->Campo(QStringLiteral("NotaSopra")))
        for (int i : {Campo::DescrizioneRigaDes, Campo::ParametroComando})
            LimitaCaratteri(m_ui.txt.value(i), nota->iCaratteri);
    QLabel* segno = m_ui.label1.value(Etichetta::DescrizioneModificata);
    segno->move(m_ui.label1.value(Etichetta::ArticoloManuale)->x(), segno->y());
    m_codiciStampa = {QStringLiteral("N"), QStringLiteral("A"), QStringLiteral("S"), QStringLiteral("E")};
    m_codiciComando = {QStringLiteral("TD"), QStringLiteral("PA"), QStringLiteral("SR"), QStringLiteral("NS"),
                       QStringLiteral("TT"), QStringLiteral("PT"), QStringLiteral("TZ"), QStringLiteral("PZ"),
                       QStringLiteral("SS"), QStringLiteral("AZ")};
    util::CompletaFormCarica(m_widget, FALSO, FALSO, VERO, 0, FALSO, 0, FALSO, VERO);
    // the level panel's design place, where Ctrl+End and Ctrl+PgDn bring it back
    m_con.tasti.RicordaPostoLivelli();
    if (const FinestraTestataRighe* t = TestataDelleRighe()) {
        const DimensioniFinestra d = t->DimensioniRighe();
        shell::ImpostaDimForm(&m_widget, d.larghezza, d.altezza, d.sinistra, d.alto);
    }
    m_con.pagine.Apri(1);
    m_esito = 1;
    m_con.timer.Avvia(StatoDifferito::MostraRigheCaricate);
}

} // namespace quote_rows
