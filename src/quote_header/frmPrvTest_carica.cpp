// The header window's load and unload.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolBar>

#include "Confronti.h"
#include "ContestoProgramma.h"
#include "AperturaFinestre.h"
#include "ErroreCorrente.h"
#include "ErroreEsecuzione.h"
#include "Decodifica.h"
#include "GestConnessioni.h"
#include "Globali.h"
#include "Ini.h"
#include "ListaSchedaTestata.h"
#include "MenuClient.h"
#include "MenuComandi.h"
#include "PaginaSchedaTestata.h"
#include "ParametriMenu.h"
#include "RegistrazioneTestata.h"
#include "RegistroFinestre.h"
#include "Schermo.h"
#include "Transazioni.h"
#include "UtilGenerali.h"
#include "ValoriTestata.h"
#include "Varianti.h"
#include "frmMsgCom.h"
#include "frmPrvTest.h"

namespace quote_header {

namespace {

// An empty personal parameter comes back as empty text, which leggiOrdineInserimento takes as "not
// set".
QString Personale(const char* sezione, const char* chiave, const QVariant& predefinito = QString()) {
    return shell::LeggiParPers(QString::fromLatin1(sezione), QString::fromLatin1(chiave), predefinito).toString();
}

// "width;left" (or "height;top") of the INI: without ";" the whole value is the size and the place is 0.
void Geometria(const char* chiave, long& dimensione, long& posizione) {
    QString valore;
    shell::LeggiIni(QStringLiteral("Configurazioni"), QString::fromLatin1(chiave), QStringLiteral("0"), valore);
    // The split is at the first ";": "9000;120" gives a size of 9000 and a place of 120, while
    // "9000" alone gives 9000 and 0.
    const int separatore = valore.indexOf(QLatin1Char(';'));
    if (separatore >= 0) {
        posizione = ggUtil().ValoreLong(valore.mid(separatore + 1).trimmed());
        dimensione = ggUtil().ValoreLong(valore.left(separatore).trimmed());
    } else {
        posizione = 0;
        dimensione = ggUtil().ValoreLong(valore.trimmed());
    }
}

} // namespace

ValoriTestata& valoriTestata() {
    return StatoProgramma<ValoriTestata>();
}

util::ControllerFinestra* frmPrvTest::ogCtrlSch() {
    return Scheda();
}

// The controller is made at the first request. Once scarica has set m_mbInChiusura none is made
// again, so a late event gets null instead of a new controller; callers such as txt_Change test
// for it.
PaginaSchedaTestata* frmPrvTest::Scheda() {
    if (!m_ctrl && !m_mbInChiusura)
        m_ctrl = std::make_unique<PaginaSchedaTestata>();
    return m_ctrl.get();
}

// Null before impostaScheda has made the list and again after scarica has dropped it.
QWidget* frmPrvTest::FinestraLista() const {
    return m_lista ? m_lista->Finestra() : nullptr;
}

// The order of the steps matters: the settings come before the page set-up that reads them, and
// the page set-up before the steps that use the registered fields.
void frmPrvTest::Carica() {
    setProperty("HelpContextID", 31900);
    try {
        // the rows window's size and place as last kept
        Geometria("PreDettLarg", m_perRighe.dimensioni.larghezza, m_perRighe.dimensioni.sinistra);
        Geometria("PreDettAlt", m_perRighe.dimensioni.altezza, m_perRighe.dimensioni.alto);
        m_ui.picEvid->show();
        m_msCaptionIniziale = windowTitle();
        // Stays at -1 until the last step. A load that stopped half way is then closed by scarica
        // without leaving the active box, without asking the controller and without
        // UscitaMaschera.
        m_miLoadOk = -1;
        m_msComandoInCorso.clear();
        leggiImpostazioni();
        util::ImpostaFormCarica(*this, VERO, FALSO, FALSO, 0, FALSO, 0, VERO, FALSO, VERO);
        // nothing running, nothing open over the window
        auto& g = shell::globali();
        m_miChiudiDaCtrl = 0;
        m_miTxtAttivo = -1;
        m_perRighe.olPosDett = -1;
        miInDett = -1;
        // Must be cleared before impostaScheda, which dereferences Scheda() without a test: with
        // the flag still set from an earlier close no controller would be made.
        m_mbInChiusura = false;
        m_mbComandoInCorso = false;
        m_mlColoreStato = UtilGenerali::ColoreSfondo(lab(EtichettaTestata::Stato));
        m_dichiarazione.RicordaColore();
        label1(DidascaliaTestata::TotMonetaDitta)
            ->setText(g.gsMonetaDitta.compare(g.gsCodLira, Qt::CaseInsensitive) != 0
                          ? QStringLiteral("Totale in Euro:")
                          : QStringLiteral("Totale in Lire:"));
        // Also fills m_miTxtNascosto, read by the loop below: the position is the visible box, the
        // value its stored box, and 0 means that the box has no twin.
        impostaScheda();
        // The visible twins take the length of their stored boxes.
        for (int visibile = 0; visibile < m_miTxtNascosto.size(); ++visibile)
            if (m_miTxtNascosto[visibile] != 0)
                txt(visibile)->setMaxLength(txt(m_miTxtNascosto[visibile])->maxLength());
        Scheda()->ImpostaOpzioneCampi(0);
        Scheda()->ImpostaBarraComandi(g.gsDimIcone, m_ui.barra);
        // a user who may not see prices sees no totals
        if (valoriTestata().gbDisabTermVisPrz)
            m_ui.picTotPrz->hide();
        util::CompletaFormCarica(*this, VERO, FALSO, FALSO, 0, FALSO, 0, FALSO, VERO);
        SistemaPagina(0, false);
        // The images of "Dettaglio", "Spese" and "Stampa" are given with the toolbar.
        Scheda()->AvviaPagina(0);
        m_operazioni.MostraStatoPagina();
        m_miLoadOk = 1;
    } catch (const std::exception&) {
        // A standard exception from a step above, such as a wrong insert order, ends here: the
        // menu shows the error under the window's first caption and the load counts as failed.
        shell::ErroreAlMenu(QVariant(), QVariant(), m_msCaptionIniziale + QLatin1Char('\n'), QString());
        shell::globali().gbChiusuraDaMenu = true;
        m_miLoadOk = -1;
    }
}

// LeggiImpostazioniTestata replaces m_imp as a whole, so the insert order, which is written into
// m_imp, has to be read after it.
void frmPrvTest::leggiImpostazioni() {
    m_imp = LeggiImpostazioniTestata(valoriTestata());
    leggiOrdineInserimento();
    DettOrdCol();
}

// The personal order of the boxes in insert state: "GestOrdIns" names the boxes, else "GestOrdInsTab" names
// their tab positions. An item that names no box ends the load.
void frmPrvTest::leggiOrdineInserimento() {
    // Three lists are kept together: miOrdInsTxt has the box indexes as listed, miOrdInsTabOrig
    // their tab positions in the same order, and miOrdInsSeq the places in miOrdInsTxt in the
    // sequence given by OrdinaTestiTab.
    Impostazioni& s = m_imp;
    s.miOrdInsTxt.clear();
    s.miOrdInsTabOrig.clear();
    s.miOrdInsSeq.clear();
    QString elenco = Personale("Preventivi", "GestOrdIns");
    const bool perIndice = !elenco.trimmed().isEmpty();
    if (!perIndice)
        elenco = Personale("Preventivi", "GestOrdInsTab");
    s.mbOrdIns = !elenco.trimmed().isEmpty();
    if (!s.mbOrdIns)
        return;
    QStringList voci;
    const int n = ggUtil().DividiTesto(elenco, QStringLiteral(","), voci);
    QMap<int, int> perTab; // designed tab position -> box index
    if (!perIndice)
        for (QLineEdit* box : findChildren<QLineEdit*>())
            if (const int i = indiceTxt(box); i >= 0)
                perTab.insert(util::PosizioneTab(*this, box), i);
    for (int i = 0; i < n; ++i) {
        // The parts are read from position 1 up to n, not from 0.
        const int valore = ggUtil().ValoreInteger(voci.value(i + 1));
        // A tab position held by a box becomes that box's index; one held by none passes unchanged
        // and is then looked up as an index. With box 4 at position 12 and no box at 7, "12,7"
        // gives 4 and 7.
        s.miOrdInsTxt << (perIndice ? valore : perTab.value(valore, valore));
    }
    // Each index is checked before its box is used. The exception leaves leggiImpostazioni too and
    // is handled by Carica, before the controller is set up.
    for (int indice : s.miOrdInsTxt) {
        QWidget* box = CampoTxt(indice, false);
        if (!box)
            throw ErroreEsecuzione(9, QStringLiteral("Indice non compreso nell'intervallo"),
                                   QStringLiteral("GestOrdIns"));
        s.miOrdInsTabOrig << util::PosizioneTab(*this, box);
    }
    // Each result is a place in miOrdInsTxt, not a box index. The loop turns the last one into its
    // box, whose tab position is the starting point of the next search; -1 starts the first.
    s.miOrdInsSeq << util::OrdinaTestiTab(-1, *this, s.miOrdInsTxt);
    for (int i = 1; i < s.miOrdInsTxt.size(); ++i) {
        QWidget* precedente = CampoTxt(s.miOrdInsTxt.value(s.miOrdInsSeq.value(i - 1)), false);
        s.miOrdInsSeq << util::OrdinaTestiTab(util::PosizioneTab(*this, precedente), *this, s.miOrdInsTxt);
    }
}

// The page controller's set-up, the field registration and the quote list.
void frmPrvTest::impostaScheda() {
    auto& g = shell::globali();
    PaginaSchedaTestata& c = *Scheda();
    c.ImpostaFinestra(this);
    c.ImpostaConnessione(g.ggGestConn, g.gsConnPrimaria);
    c.ImpostaTabella(g.gsTabTesta);
    c.ImpostaOpzioneIniziale(0);
    c.ImpostaNumeroOpzione(18);
    c.ImpostaSuggerimentoChiave(QStringLiteral("\nImpostare a 0 il numero riferimento per inserire"));
    for (int op : {OperScheda::Cancellazione, OperScheda::Spostamento, OperScheda::ControlloNumero, kAggancioSenzaUso,
                   OperScheda::Controllo, OperScheda::Scrittura})
        c.AbilitaAggancio(op, true);
    c.ImpostaErroriRipetibili(QStringLiteral("3022,3146,"));
    for (int op : {OperScheda::Salvataggio, OperScheda::Pulizia, OperScheda::CambioStato, OperScheda::PrimaDiAggiornare,
                   OperScheda::Duplicazione, OperScheda::RicercaChiave})
        c.AbilitaAggancio(op, true);

    // This structure carries values both ways: two settings go in, and the registration gives back
    // miAnnoMag and the table of the visible boxes' stored twins.
    DatiRegistrazione dati;
    dati.mbPdcDicIntenti = m_imp.mbPdcDicIntenti;
    dati.msCodIvaDef = m_imp.msCodIvaDef;
    RegistraCampiTestata(c, *this, dati);
    m_miAnnoMag = dati.miAnnoMag;
    m_miTxtNascosto = dati.miTxtNascosto;

    c.ImpostaControlloNumero(txt(CampoTestata::NumRif));
    c.ImpostaControlloData(txt(CampoTestata::DataRif));
    c.ImpostaAreaTestata(m_ui.picTest);
    c.ImpostaAreaDettaglio(m_ui.picDett);
    c.ImpostaColoreTesto(g.glColoreTesto);
    c.ImpostaColoreDisabilitato(g.glColoreGrigio);
    c.ImpostaColoreErrore(g.glColoreErrore);
    c.ImpostaColoreSfondo(g.glColoreSfondo);
    c.ImpostaOpzioneUno(1);

    m_lista = std::make_unique<ListaSchedaTestata>(this);
    m_lista->Crea(m_imp.msOrdineLista, osKeySec);
    // The controller gets the list only if its window was really made, otherwise null.
    FinestraListaScheda* lista = m_lista->Finestra() ? m_lista.get() : nullptr;
    c.ImpostaFinestraLista(this, g.ggGestConn, g.gsConnPrimaria, lista);
    // The shared pointer does not own the window: scarica sets it to null before the list goes.
    valoriTestata().frmPrvTestLis = m_lista->Finestra();
}

void frmPrvTest::closeEvent(QCloseEvent* evento) {
    bool annulla = false;
    scarica(annulla);
    if (annulla)
        evento->ignore();
    else
        evento->accept();
}

// Closing can be refused at two points, by the rows window and then by the controller; annulla
// carries the answer to closeEvent. An error caught here leaves annulla as it stood at that
// moment.
void frmPrvTest::scarica(bool& annulla) {
    try {
        // An open rows window closes first, as by its "Chiudi": the rows written back and the footer stored;
        // when it stays open (the user's answer, a failed write-back) so does this one.
        if (QWidget* righe = FinestraDettaglio()) {
            righe->close();
            // close() may be refused, so the rows window is looked for again: if it is still
            // there, this window stays open and the controller is not asked.
            annulla = FinestraDettaglio() != nullptr;
        }
        if (m_miLoadOk == 1 && !annulla) {
            // ChiudiFrm sets the flag to 1 and skips this step. On other closes the box may still
            // have the focus, so its leaving event is run by hand before the controller is asked.
            if (m_miChiudiDaCtrl == 0) {
                QWidget* attivo = focusWidget();
                const int indice = indiceTxt(attivo);
                m_msCtrlAttivo = indice >= 0 ? QStringLiteral("txt") : (attivo ? attivo->objectName() : QString());
                if (indice >= 0)
                    txt_LostFocus(indice);
                else
                    m_miTxtAttivo = -1;
            }
            // m_ctrl is used directly because Scheda() would make a controller just to close it;
            // with none there is nothing to refuse.
            annulla = m_ctrl && !m_ctrl->PuoChiudere();
        }
        // The window goes with the windows it made; a refused close gives the focus back to its box.
        if (!annulla) {
            auto& registro = shell::finestre();
            if (const int i = registro.IndiceForm(QStringLiteral("frmInElab")); i >= 0)
                registro.Scarica(registro.Finestra(i));
            valoriTestata().frmPrvTestLis = nullptr;
            // The list window is unloaded through the registry only if it is registered there, and
            // while m_lista still exists, since FinestraLista reads it.
            if (QWidget* lista = FinestraLista(); lista && registro.Finestre().contains(lista))
                registro.Scarica(lista);
            m_lista.reset();
            // The controller may be running the command that closes the window: it goes once that returned.
            if (m_ctrl)
                QTimer::singleShot(0, QCoreApplication::instance(),
                                   [ctrl = std::shared_ptr<PaginaSchedaTestata>(std::move(m_ctrl))] {});
            // Set once m_ctrl has been moved away and is empty, so that from here on Scheda()
            // gives null.
            m_mbInChiusura = true;
            if (m_miLoadOk == 1) {
                QWidget* finestra = this;
                shell::UscitaMaschera(finestra, 1);
            }
        } else if (m_msCtrlAttivo == QLatin1String("txt")) {
            // Entering the box again balances the leaving event run above; the focus is read
            // afresh, as it may have moved meanwhile.
            if (const int indice = indiceTxt(focusWidget()); indice >= 0)
                txt_GotFocus(indice);
        }
    } catch (const std::exception&) {
        shell::frmMsgCom::MsgErrfrm();
    }
    // Reset on the error path too, so the next close is treated as the user's unless ChiudiFrm
    // sets the flag again.
    m_miChiudiDaCtrl = 0;
}

// The close asked for by the program: the flag must be set before either call, because scarica
// reads it. A registered window goes through the registry, another one closes directly.
void frmPrvTest::ChiudiFrm() {
    m_miChiudiDaCtrl = 1;
    if (shell::finestre().Finestre().contains(this))
        shell::finestre().Scarica(this);
    else
        close();
    m_miChiudiDaCtrl = 0;
}

void frmPrvTest::MenuFrm() {
    shell::TornaAlMenuPrg();
}

// Without a menu client nothing is sent.
void frmPrvTest::PassaA() {
    // The menu switches to this window: its caption, its name and its key.
    if (auto* menu = shell::globali().ggMenuClient)
        menu->InviaComandoMenu(
            QStringLiteral("AttivaFinestra"), QStringLiteral("Tutti"),
            QStringList{QStringLiteral("Gestione Preventivi"), QStringLiteral("frmPrVTest"), osKeySec});
}

} // namespace quote_header
