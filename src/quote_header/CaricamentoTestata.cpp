/*
 * Builds the header window's working state in one pass, run by Carica. The settings and the
 * personal insert order come first, because the field registration and the quote list are made
 * from them; the registration then yields the stock year and the map from visible boxes to their
 * hidden twins, which later steps read. A std::exception from a step inside the try ends the pass,
 * and the outcome left in m_miLoadOk tells the closing whether there is a loaded page to question.
 * ScaricaLista undoes the list part when the window goes.
 */
#include "CaricamentoTestata.h"

#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QWidget>

#include "AspettoTestata.h"
#include "ApriRigheSpese.h"
#include "ChiusuraTestata.h"
#include "ComandiNeiControlli.h"
#include "ContestoProgramma.h"
#include "ContrattiFinestre.h"
#include "ControlliTestata.h"
#include "DichiarazioneNellaFinestra.h"
#include "ErroreEsecuzione.h"
#include "FrameworkFinestre.h"
#include "Globali.h"
#include "GrigliaRigheTestata.h"
#include "ImpostazioniTestata.h"
#include "Ini.h"
#include "ListaSchedaTestata.h"
#include "MenuComandi.h"
#include "OperazioniPaginaTestata.h"
#include "PaginaSchedaTestata.h"
#include "PaginaSuRichiesta.h"
#include "ParametriMenu.h"
#include "RegistrazioneTestata.h"
#include "RegistroFinestre.h"
#include "SalvataggioTestata.h"
#include "TestataPerRighe.h"
#include "UtilGenerali.h"
#include "ValoriTestata.h"
#include "Varianti.h"

namespace quote_header {

namespace {

QString Personale(const char* sezione, const char* chiave, const QVariant& predefinito = QString()) {
    return shell::LeggiParPers(QString::fromLatin1(sezione), QString::fromLatin1(chiave), predefinito).toString();
}

// "width;left" (or "height;top") of the INI: without ";" the whole value is the size and the place is 0.
void Geometria(const char* chiave, long& dimensione, long& posizione) {
    QString valore;
    shell::LeggiIni(QStringLiteral("Configurazioni"), QString::fromLatin1(chiave), QStringLiteral("0"), valore);
    const int separatore = valore.indexOf(QLatin1Char(';'));
    // The split is at the first ";": "800;120" gives size 800 and place 120, while "800" alone
    // gives size 800 and place 0. A missing key reads as "0", so both come out 0.
    if (separatore >= 0) {
        posizione = ggUtil().ValoreLong(valore.mid(separatore + 1).trimmed());
        dimensione = ggUtil().ValoreLong(valore.left(separatore).trimmed());
    } else {
        posizione = 0;
        dimensione = ggUtil().ValoreLong(valore.trimmed());
    }
}

} // namespace

// Returned by reference: a caller that writes through it changes the object StatoProgramma hands
// out, not a copy.
ValoriTestata& valoriTestata() {
    return StatoProgramma<ValoriTestata>();
}

CaricamentoTestata::CaricamentoTestata(AspettoTestata& ui, QWidget& finestra, FinestraScheda& scheda,
                                       const FinestraLanciabile& lancio, const CollaboratoriCaricamento& collaboratori)
    : m_ui(ui), m_finestra(finestra), m_scheda(scheda), m_lancio(lancio), m_c(collaboratori) {}

// Defined here rather than in the header because m_lista is a unique_ptr to a type the header only
// declares, and deleting it needs the full type.
CaricamentoTestata::~CaricamentoTestata() = default;

void CaricamentoTestata::Carica() {
    m_finestra.setProperty("HelpContextID", 31900);
    try {
        // the rows window's size and place as last kept
        DimensioniFinestra& righe = m_c.perRighe.dimensioni;
        Geometria("PreDettLarg", righe.larghezza, righe.sinistra);
        Geometria("PreDettAlt", righe.altezza, righe.alto);
        m_ui.picEvid->show();
        // Taken before the steps that can fail, since the catch below puts it at the head of the
        // error message.
        m_msCaptionIniziale = m_finestra.windowTitle();
        // Set back to -1 first, so that a load failing halfway can't leave a 1 from an earlier
        // one. ChiusuraTestata::Scarica asks the page about closing only when it finds 1.
        m_miLoadOk = -1;
        leggiImpostazioni();
        util::ImpostaFormCarica(m_finestra, VERO, FALSO, FALSO, 0, FALSO, 0, VERO, FALSO, VERO);
        auto& g = shell::globali();
        nienteInCorso();
        m_mlColoreStato = UtilGenerali::ColoreSfondo(m_ui.lab.value(EtichettaTestata::Stato));
        m_c.dichiarazione.RicordaColore();
        // The comparison ignores case, and every currency code other than gsCodLira gets the Euro
        // caption.
        m_ui.label1.value(DidascaliaTestata::TotMonetaDitta)
            ->setText(g.gsMonetaDitta.compare(g.gsCodLira, Qt::CaseInsensitive) != 0
                          ? QStringLiteral("Totale in Euro:")
                          : QStringLiteral("Totale in Lire:"));
        // Has to come before the loop below: the registration inside it fills m_gemelli, and with
        // an empty map no box would get its length.
        impostaScheda();
        // The visible twins take the length of their stored boxes.
        for (int visibile = 0; visibile < m_gemelli.perCasella.size(); ++visibile)
            if (const int nascosto = m_gemelli.Di(visibile); nascosto != 0)
                m_ui.txt(visibile)->setMaxLength(m_ui.txt(nascosto)->maxLength());
        PaginaSchedaTestata* ctrl = m_c.pagina.Scheda();
        ctrl->ImpostaOpzioneCampi(0);
        ctrl->ImpostaBarraComandi(g.gsDimIcone, m_ui.barra);
        // a user who may not see prices sees no totals
        if (valoriTestata().gbDisabTermVisPrz)
            m_ui.picTotPrz->hide();
        util::CompletaFormCarica(m_finestra, VERO, FALSO, FALSO, 0, FALSO, 0, FALSO, VERO);
        // False leaves the focus where it is; page 0 is shown and the other pages are hidden and
        // disabled.
        m_c.comandi.SistemaPagina(0, false);
        // The images of "Dettaglio", "Spese" and "Stampa" are given with the toolbar.
        m_c.pagina.Scheda()->AvviaPagina();
        m_c.operazioni.MostraStatoPagina();
        m_miLoadOk = 1;
    } catch (const std::exception&) {
        shell::ErroreAlMenu(QVariant(), QVariant(), m_msCaptionIniziale + QLatin1Char('\n'), QString());
        shell::globali().gbChiusuraDaMenu = true;
        m_miLoadOk = -1;
    }
}

void CaricamentoTestata::nienteInCorso() {
    // This also reopens the page holder, which must happen before impostaScheda asks it for the
    // controller.
    m_c.chiusura.Azzera();
    m_c.comandi.Azzera();
    // -1 stands for no row chosen; a double click on the rows grid puts the row number here.
    m_c.perRighe.olPosDett = -1;
    m_c.figlioAperto = FiglioTestata::Nessuno;
}

void CaricamentoTestata::leggiImpostazioni() {
    m_c.imp = LeggiImpostazioniTestata(valoriTestata());
    // Must follow the assignment above, which replaces the whole settings struct, the insert order
    // lists included.
    leggiOrdineInserimento();
    m_c.griglia.LeggiColonne(m_c.imp.msDettOrdColTest, m_c.imp.msColStdNome, m_c.imp.msColStdAs);
}

// The personal order of the boxes in insert state: "GestOrdIns" names the boxes, else "GestOrdInsTab" names
// their tab positions. An item that names no box ends the load.
void CaricamentoTestata::leggiOrdineInserimento() {
    ImpostazioniTestata& s = m_c.imp;
    // Emptied before the early return, so without a personal order the three lists stay empty and
    // mbOrdIns is false.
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
        for (QLineEdit* box : m_finestra.findChildren<QLineEdit*>())
            if (const int i = util::IndiceTxt(box); i >= 0)
                perTab.insert(util::PosizioneTab(m_finestra, box), i);
    for (int i = 0; i < n; ++i) {
        // The items are read from position 1 of voci, not 0.
        const int valore = ggUtil().ValoreInteger(voci.value(i + 1));
        // With "GestOrdInsTab", a number that matches no tab position is taken as a box index
        // itself: 7 means the box at tab position 7, or box 7 if there is none.
        s.miOrdInsTxt << (perIndice ? valore : perTab.value(valore, valore));
    }
    for (int indice : s.miOrdInsTxt) {
        QWidget* box = m_ui.caselle.value(indice);
        if (!box)
            throw ErroreEsecuzione(9, QStringLiteral("Indice non compreso nell'intervallo"),
                                   QStringLiteral("GestOrdIns"));
        s.miOrdInsTabOrig << util::PosizioneTab(m_finestra, box);
    }
    // miOrdInsSeq holds positions within miOrdInsTxt, not box indexes: with boxes 12, 4, 9 a value
    // of 2 stands for box 9. The search starts from -1, and each later step starts from the tab
    // position of the box found before it.
    s.miOrdInsSeq << util::OrdinaTestiTab(-1, m_finestra, s.miOrdInsTxt);
    for (int i = 1; i < s.miOrdInsTxt.size(); ++i) {
        QWidget* precedente = m_ui.caselle.value(s.miOrdInsTxt.value(s.miOrdInsSeq.value(i - 1)));
        s.miOrdInsSeq << util::OrdinaTestiTab(util::PosizioneTab(m_finestra, precedente), m_finestra, s.miOrdInsTxt);
    }
}

// The page controller's set-up, the field registration and the quote list.
void CaricamentoTestata::impostaScheda() {
    auto& g = shell::globali();
    PaginaSchedaTestata& c = *m_c.pagina.Scheda();
    c.ImpostaFinestra(&m_scheda);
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
                   OperScheda::Duplicazione, OperScheda::RicercaChiave, OperScheda::SalvataggioConfermato,
                   OperScheda::SalvataggioAnnullato})
        c.AbilitaAggancio(op, true);

    // Carries values both ways: the two settings go in, and the registration leaves the stock year
    // and the hidden twins in it, so they are copied out only after the call.
    DatiRegistrazione dati;
    dati.mbPdcDicIntenti = m_c.imp.mbPdcDicIntenti;
    dati.msCodIvaDef = m_c.imp.msCodIvaDef;
    RegistraCampiTestata(c, m_finestra, dati);
    m_miAnnoMag = dati.miAnnoMag;
    m_gemelli.perCasella = dati.miTxtNascosto;

    c.ImpostaControlloNumero(m_ui.txt(CampoTestata::NumRif));
    c.ImpostaControlloData(m_ui.txt(CampoTestata::DataRif));
    // Form_KeyDown lets Alt+1 to Alt+6 change page only while the controller's header area is
    // enabled.
    c.ImpostaAreaTestata(m_ui.picTest);
    c.ImpostaAreaDettaglio(m_ui.picDett);
    c.ImpostaColoreTesto(g.glColoreTesto);
    c.ImpostaColoreDisabilitato(g.glColoreGrigio);
    c.ImpostaColoreErrore(g.glColoreErrore);
    c.ImpostaColoreSfondo(g.glColoreSfondo);
    c.ImpostaOpzioneUno(1);

    m_lista = std::make_unique<ListaSchedaTestata>(&m_finestra);
    m_lista->Crea(m_c.imp.msOrdineLista, m_lancio.osKeySec);
    // The controller gets the list object only if a window was really made, otherwise nullptr.
    FinestraListaScheda* lista = m_lista->Finestra() ? m_lista.get() : nullptr;
    c.ImpostaFinestraLista(&m_scheda, g.ggGestConn, g.gsConnPrimaria, lista);
    // A plain pointer to a window that m_lista looks after, so ScaricaLista has to clear it before
    // the list goes.
    finestreTestata().frmPrvTestLis = m_lista->Finestra();
}

QWidget* CaricamentoTestata::FinestraLista() const {
    return m_lista ? m_lista->Finestra() : nullptr;
}

void CaricamentoTestata::ScaricaLista() {
    auto& registro = shell::finestre();
    finestreTestata().frmPrvTestLis = nullptr;
    // The closing calls this after a failed load too, so there may be no list, or one the registry
    // doesn't hold; only a registered window is unloaded.
    if (QWidget* lista = FinestraLista(); lista && registro.Finestre().contains(lista))
        registro.Scarica(lista);
    // Comes last, because FinestraLista reaches the window through m_lista.
    m_lista.reset();
}

} // namespace quote_header
