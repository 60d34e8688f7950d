// The level link of a row: which rows are level rows and which fields their level rows drive, the opening of
// a level window over the rows window and the return from it, and the rows with a single level row, whose
// level codes are typed and written in the row itself.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

#include "AperturaFinestre.h"
#include "Confronti.h"
#include "ArticoliRoutine.h"
#include "ControlliCampo.h"
#include "GestPaginaRighe.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "RegistroFinestre.h"
#include "UtilGenerali.h"
#include "ValiditaCampi.h"
#include "ValoriTestata.h"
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

const QString kNessunSecondoLivello = QStringLiteral("~ç~");

// Shows or hides a control that may not be there (the ".." buttons belong to the field lookups).
void Visibile(QWidget* controllo, bool visibile) {
    if (controllo)
        controllo->setVisible(visibile);
}

void Abilita(QWidget* controllo, bool abilitato) {
    if (controllo)
        controllo->setEnabled(abilitato);
}

// The level rows of one row of the quote, with their codes' descriptions.
QString SqlLivelloRiga(const QWidget* anno, const QWidget* numRif, const QWidget* rigLiv) {
    const auto& g = shell::globali();
    const UtilGenerali& u = ggUtil();
    const QString t = g.gsTabLivApp;
    return QStringLiteral("Select ") + t + QStringLiteral(".Livello1, Livelli1.Descrizione AS DescrLiv1, ") + t +
           QStringLiteral(".Livello2, Livelli2.Descrizione AS DescrLiv2") + QStringLiteral(" FROM (") + t +
           QStringLiteral(" LEFT JOIN Livelli as Livelli1") + QStringLiteral(" ON Livelli1.Livello = ") + t +
           QStringLiteral(".Livello1)") + QStringLiteral(" LEFT JOIN Livelli as Livelli2") +
           QStringLiteral(" ON Livelli2.Livello = ") + t + QStringLiteral(".Livello2") + QStringLiteral(" where ") + t +
           QStringLiteral(".Anno = ") + u.LetteraleSql(anno, TipoLetterale::Intero) + QStringLiteral(" AND ") + t +
           QStringLiteral(".NumRif = ") + u.LetteraleSql(numRif, TipoLetterale::Lungo) + QStringLiteral(" AND ") + t +
           QStringLiteral(".RigLiv = ") + u.LetteraleSql(rigLiv, TipoLetterale::Lungo);
}

} // namespace

// The panel's description labels and the red "Livelli" label; each made only when no other part of the window
// made it already.
void frmPrvDett::costruisciLivelli() {
    m_picLivelli->setAutoFillBackground(true); // it lies over the grid
    if (!m_lab.contains(21))
        nuovoLab(m_picLivelli, Dato::DescLivello1, 2650, 60, 2550);
    if (!m_lab.contains(22))
        nuovoLab(m_picLivelli, Dato::DescLivello2, 2650, 420, 2550);
    if (!m_label1.contains(20)) {
        QWidget* riga = txt(Campo::Articolo)->parentWidget();
        QLabel* livelli = nuovaEtichetta(riga, Etichetta::Livelli, QStringLiteral("Livelli"), 10800, 45, 900);
        QPalette rosso = livelli->palette();
        rosso.setColor(QPalette::WindowText, Qt::red);
        livelli->setPalette(rosso);
        QFont grassetto = livelli->font();
        grassetto.setBold(true);
        livelli->setFont(grassetto);
        livelli->hide();
    }
}

// ---- the level window ---------------------------------------------------------------------------------------

bool frmPrvDett::GestLivelli(bool pbMessaggi) {
    const QString motivo = motivoSenzaLivelli();
    if (!motivo.isEmpty()) {
        if (pbMessaggi)
            shell::frmMsgCom::msgCom(motivo, QStringLiteral("&Ok"), QVariant(), QVariant(), QVariant(), 80, false, 600,
                                     QVariant(), 1);
        return false;
    }
    // The level windows are opened by name: the rows window does not know their classes.
    const bool matrice = m_c.obLivGestTab && oiLivelliCrea == 1;
    const QString nome = matrice ? QStringLiteral("frmGestLivelli") : QStringLiteral("frmPrvDeLiv");
    QWidget* finestra = shell::finestre().Crea(nome);
    auto* livelli = dynamic_cast<FinestraLivelli*>(finestra);
    if (!livelli) {
        if (finestra)
            finestra->deleteLater(); // made, never shown: nobody else holds it
        if (pbMessaggi)
            shell::frmMsgCom::msgCom(QStringLiteral("Gestione dei livelli non disponibile"));
        return false;
    }
    shell::Clessidra(true);
    // The values the level window reads stay as they are now while it is open.
    riempiValoriLivelli();
    const MembriLivelli m = membriLivelli();
    const int abilRw = AbilRwLivelli(m_c.osStato, txt(Campo::StatoRiga)->text(), oiAbilRW());
    m_oiInDeLiv = matrice ? 2 : 1;
    m_finestraLivelli = finestra;
    shell::finestre().Registra(finestra);
    // A load that fails must not leave the rows window disabled behind a window that never opened.
    try {
        ApriFinestraLivelli(*livelli, *this, m, abilRw, [this] {
            for (int i : {0, 1})
                Abilita(PicDett(i), false);
            setEnabled(false);
        });
    } catch (...) {
        shell::Clessidra(false);
        DopoGestLivelli();
        throw;
    }
    shell::Clessidra(false);
    return true;
}

// Why the level window cannot open on the current row ("" when it can).
QString frmPrvDett::motivoSenzaLivelli() const {
    if (!ArticoloConLivelli())
        return QStringLiteral("Articolo senza gestione livelli");
    if (m_ctrl && !m_ctrl->ModifichePendenti(false).isEmpty())
        return QStringLiteral("Salvare i dati prima di andare nella gestione livelli");
    return QString();
}

// The quote's and the row's values the level window reads while it is open.
void frmPrvDett::riempiValoriLivelli() {
    ValoriRigheLivelli& v = m_valoriLivelli;
    v.osAnno = m_c.osAnno;
    v.osNumRif = m_c.osNumRif;
    v.osDataRif = m_c.osDataRif;
    v.osFattDocum = m_c.osFattDocum;
    v.osLabFattDocum = m_c.osLabFattDocum;
    v.osNumDoc = m_c.osNumDoc;
    v.osDataDoc = m_c.osDataDoc;
    v.osIntest = m_c.osIntest;
    v.osIntRagSoc = m_c.osIntRagSoc;
    v.osIntRagSoc2 = m_c.osIntRagSoc2;
    v.osIntTipo = m_c.osIntTipo;
    v.osRiferimClie = m_c.osRiferimClie;
    v.osListino = m_c.osListino;
    v.osMoneta = m_c.osMoneta;
    v.osCambio = m_c.osCambio;
    v.osMonOper = m_c.osMonOper;
    v.osIva = osIva;
    v.osStato = m_c.osStato;
    v.oiAbilRW = oiAbilRW();
    v.osKeySec = osKeySec;
    v.osParam = osParam;
    v.osLivGruppo1 = osLivGruppo1;
    v.osLivGruppo2 = osLivGruppo2;
    v.osFlagLivLis = Vuoto(osFlagLivLis) ? QStringLiteral("0") : osFlagLivLis.trimmed();
    v.oiLivelliCrea = oiLivelliCrea;
    v.obLivGestTab = m_c.obLivGestTab;
    v.osLiv1VertOriz = m_c.osLiv1VertOriz;
    v.osNumDecQta = m_c.osNumDecQta;
    v.oiNumDecMon = m_c.oiNumDecMon;
    v.osNumDecMon = m_c.osNumDecMon;
    v.osNumDecMonPers = m_c.osNumDecMonPers;
    v.oiNumDecMonGes = m_c.oiNumDecMonGes;
    v.osNumDecMonGes = m_c.osNumDecMonGes;
    v.osNumDecMonGesPers = m_c.osNumDecMonGesPers;
    v.osQualeImporto = m_c.osQualeImporto;
    v.osPrzIvato = m_c.osPrzIvato;
    v.osListIvato = m_c.osListIvato;
    v.osListBase = m_c.osListBase;
    v.osListBaseIvato = m_c.osListBaseIvato;
    v.obCercaListBase = m_c.obCercaListBase;
    v.osListSconto = m_c.osListSconto;
    v.osListModSconto = m_c.osListModSconto;
    v.osTabSconti = m_c.osTabSconti;
    v.osCategoria = m_c.osCategoria;
    v.osArtGruppo = osArtGruppo;
    v.osArtSottoGru = osArtSottoGru;
    v.osMagazzino = m_c.osMagazzino;
    v.osSegnalGiac = osSegnalGiac;
}

// The row's values and the quote's rules handed to the level window as it opens.
MembriLivelli frmPrvDett::membriLivelli() const {
    const auto& g = shell::globali();
    const UtilGenerali& u = ggUtil();
    const auto& testata = quote_header::valoriTestata();
    MembriLivelli m;
    m.osKeySec = osKeySec;
    m.osParam = osParam;
    m.oiAnnoMag = static_cast<qint16>(m_miAnnoMag);
    m.osRigLiv = lab(Dato::RigLiv)->text();
    m.osArticolo = txt(Campo::Articolo)->text();
    m.osDescArt = txt(Campo::Descrizione)->text();
    m.osUm = txt(Campo::Um)->text();
    m.osDescUm = lab(Dato::DescUm) ? lab(Dato::DescUm)->text() : QString();
    m.odPercIva = odPercIva;
    m.odFatCon = FattoreConversioneLivelli(u.ValoreDouble(txt(Campo::FatCon), true));
    m.osDetScontoClie = txt(Campo::ScontoCli)->text();
    m.osDetScontoTab = txt(Campo::ScontoTab)->text();
    m.osDetScontoArt = txt(Campo::ScontoArt)->text();
    m.osDetScontoQta = txt(Campo::ScontoQuant)->text();
    m.osDetScontoTot = txt(Campo::ScontoTot)->text();
    m.osPromozione = txt(Campo::Promozione)->text();
    m.odPercRidProvv = m_mdPercRidProvv;
    m.odPercRidProvvQta = m_mdPercRidProvvQta;
    m.osFileDocLiv = g.gsTabLivApp.isEmpty() ? QStringLiteral("QuotixLivApp") : g.gsTabLivApp;
    m.oiTipoGest = 0;
    m.obDisabTermPrz = testata.gbDisabTermPrz;
    m.obDisabTermVisPrz = testata.gbDisabTermVisPrz;
    m.osLiv1VertOriz = m_c.osLiv1VertOriz;
    return m;
}

QVariant frmPrvDett::AggQtaPrzLivelli(double pdQta, double pdPrezzo, FinestraLivelli& pfrm) {
    const UtilGenerali& u = ggUtil();
    // The flag goes back down however the save ends.
    struct Bandiera {
        bool& b;
        explicit Bandiera(bool& valore) : b(valore) { b = true; }
        ~Bandiera() { b = false; }
    } salvaDaLivelli(mbDaLivelli);
    // the level window has written its rows, whatever becomes of the row's save
    m_mbRigheScritte = true;
    // the quantity, the total and the discounts the level rows give
    txt(Campo::Quantita)
        ->setText(u.MascheraNumero(pdQta, shell::globali().giNumDecQta, QString(), false, QStringLiteral("#,###"), 0,
                                   QString(), QStringLiteral("^")));
    txt(Campo::TotaleRiga)
        ->setText(u.MascheraNumero(pdPrezzo, m_c.oiNumDecMon, QString(), false, QStringLiteral("#,##0"), 0, QString(),
                                   QStringLiteral("0")));
    const MembriLivelli& m = pfrm.Membri();
    txt(Campo::ScontoArt)->setText(m.osDetScontoArt);
    txt(Campo::ScontoCli)->setText(m.osDetScontoClie);
    txt(Campo::ScontoQuant)->setText(m.osDetScontoQta);
    txt(Campo::ScontoTab)->setText(m.osDetScontoTab);
    txt(Campo::ScontoTot)->setText(m.osDetScontoTot);
    m_mdPercRidProvv = m.odPercRidProvv;
    m_mdPercRidProvvQta = m.odPercRidProvvQta;
    // The unit price follows from the total just written.
    MostraScontoTot(false, true);
    CalcPrezzo(2);
    // the row is saved; where the next new row goes stays as it was
    const bool inserisciPrima = m_mbInsPrimaCom;
    const QVariant esito = EseguiButtonComando(QStringLiteral("Salva"));
    m_mbInsPrimaCom = inserisciPrima;
    return esito;
}

void frmPrvDett::DopoGestLivelli() {
    GestPaginaRighe* ctrl = m_ctrl.get();
    // the level window goes and the rows window is usable again
    m_oiInDeLiv = 0;
    if (m_finestraLivelli) {
        // the closing level window goes once its own close is over
        m_finestraLivelli->deleteLater();
        m_finestraLivelli = nullptr;
    }
    setEnabled(true);
    show();
    oiLivelliCrea = 0;
    for (int i : {0, 1})
        Abilita(PicDett(i), true);
    if (QAction* livelli = Pulsante(QStringLiteral("Livelli")))
        livelli->setEnabled(true);
    // the level commands and the locks as the row now stands
    AbilLivelliCrea();
    DisabSeLivelli(true, true);
    // back to the row the save left
    if (m_mlRigaRit > 0 && ctrl) {
        ctrl->Riposiziona(false, m_mlRigaRit, m_miColRit);
        m_mlRigaRit = 0;
        m_miColRit = 0;
        ctrl->ImpostaRigaRitorno(1);
    }
    // The command the level window interrupted goes on.
    auto fineComune = [this] {
        if (!m_mbInUscita)
            m_timCtrlRig->start();
        m_mbInsPrima = m_mbInsPrimaCom;
    };
    switch (miDopoLivelli) {
    case 0:
        miStatoTimer = 0;
        break;
    case 1:
    case 4: {
        const QString parola = ParolaRigaSeguente();
        if (miDopoLivelli == 4) {
            EseguiButtonComando(parola);
            miDopoLivelli = 0;
        } else if (ctrl) {
            ctrl->EseguiComandoRighe(parola);
            fineComune();
        }
        break;
    }
    case 2:
    case 3:
        if (ctrl)
            ctrl->EseguiComandoRighe(miDopoLivelli == 2 ? QStringLiteral("LivelliCrea") : QStringLiteral("Livelli"));
        fineComune();
        break;
    default:
        break;
    }
    // a RAEE companion row or a row read from a file takes its next step
    if (m_raee.DaCreare())
        AvviaTimer(9);
    else if (mbLetturaFile())
        AvviaTimer(5);
    // rows read from a file may wait for their level windows too
    if (!m_alRigLivLivelliDaFile.isEmpty())
        QTimer::singleShot(0, this, [this] { ApriLivelliDaFile(); });
}

QString frmPrvDett::ParolaRigaSeguente() {
    const int mostrata = ggUtil().ValoreLong(txt(Campo::RigDet), false, true);
    m_miRigaIns = m_mbInsPrimaCom ? mostrata : mostrata + 1;
    QString parola;
    CompletaInserisci(parola);
    return parola;
}

// ---- level display and locks ----------------------------------------------------------------------------------

void frmPrvDett::DisabSeLivelli(bool pbFocus, bool pbModArt) {
    const bool articoloInErrore = ValiditaCampi::InErrore(txt(Campo::Articolo));
    const bool abilitatiPrima = m_mbCampiLivAbil;
    auto fuocoSuQuantita = [&] {
        if (pbFocus && !abilitatiPrima)
            shell::SetFocusSicuro(txt(Campo::Quantita));
    };
    // a level article, or an article in error
    if (ArticoloConLivelli() || articoloInErrore) {
        // a changed article shows its one level row in the panel; several are the level windows' work
        if (pbModArt) {
            if (LivelloUnico()) {
                m_picLivelli->show();
                m_picLivelli->raise();
                DisCampiLiv(true, true);
                fuocoSuQuantita();
            } else {
                DisCampiLiv(false, true);
                NascondiPicLiv();
            }
        }
        label1(Etichetta::Livelli)->setVisible(!articoloInErrore);
        return;
    }
    // an article without levels: no panel, no level codes, the fields free
    NascondiPicLiv();
    for (int i : {Campo::Livello1, Campo::Livello2}) {
        txt(i)->clear();
        lab(i)->clear();
    }
    label1(Etichetta::Livelli)->hide();
    DisCampiLiv(true, true);
    fuocoSuQuantita();
}

void frmPrvDett::DisCampiLiv(bool pbAbilDisab, bool pbSetFocus) {
    // the row's fields as its state allows
    AbilDisabVariaz(Vuoto(txt(Campo::StatoRiga)), pbSetFocus);
    // the quantity and the packs come from the level rows; the article stays free
    txt(Campo::Quantita)->setEnabled(pbAbilDisab);
    txt(Campo::Colli)->setEnabled(pbAbilDisab);
    txt(Campo::Articolo)->setEnabled(true);
    // The level rows give the quantity, the prices and the discounts: enabling them again is the locks' work.
    if (!pbAbilDisab) {
        for (int i : {Campo::PrezzoUnitario, Campo::TotaleRiga, Campo::ScontoCli, Campo::ScontoTab, Campo::ScontoArt,
                      Campo::ScontoQuant, Campo::ScontoTot, Campo::Um, Campo::FatCon})
            Abilita(CampoTxt(i), false);
        for (int i : {Campo::PrezzoUnitario, Campo::ScontoTot, Campo::Um})
            Abilita(m_comHlp.value(i), false);
    }
    // a terminal that must not change prices keeps them locked
    m_mbCampiLivAbil = pbAbilDisab;
    if (quote_header::valoriTestata().gbDisabTermPrz)
        DisabCampiTerminale();
}

void frmPrvDett::AbilLivelliCrea() {
    QAction* crea = Pulsante(QStringLiteral("LivelliCrea"));
    if (!crea)
        return;
    const bool inserisce = m_ctrl && m_ctrl->StatoRighe() == GestPaginaRighe::Inserimento;
    if (m_c.obLivGestTab || (!util::UgualeA(txt(Campo::StatoRiga)->text(), "E") && (inserisce || Vuoto(m_c.osStato))))
        crea->setEnabled(true);
}

// ---- single-level rows ----------------------------------------------------------------------------------------

bool frmPrvDett::LivelloUnico() {
    const auto& g = shell::globali();
    auto svuota = [this] {
        for (int i : {Campo::Livello1, Campo::Livello2}) {
            txt(i)->clear();
            lab(i)->clear();
        }
    };
    auto ricorda = [this] {
        msLivello1Riga = txt(Campo::Livello1)->text();
        msLivello2Riga = txt(Campo::Livello2)->text();
    };
    try {
        // an article in error, or a window without the level panel, shows no level
        if (ValiditaCampi::InErrore(txt(Campo::Articolo)) || m_c.oiPosPicLiv == 0) {
            svuota();
            ricorda();
            return false;
        }
        // A stored row with its article unchanged shows its level row; a new row or a new article none.
        GestPaginaRighe* ctrl = m_ctrl.get();
        GestRecordset* righe = ctrl ? ctrl->AccessoDatiRighe() : nullptr;
        const bool memorizzata = righe && ctrl->StatoRighe() != GestPaginaRighe::Inserimento &&
                                 righe->ValoreCampo(ctrl->HandleRighe(), QStringLiteral("Articolo"), 8)
                                         .toString()
                                         .compare(txt(Campo::Articolo)->text(), Qt::CaseInsensitive) == 0;
        if (memorizzata) {
            // the row's level row, with its codes' descriptions
            const QString sql = SqlLivelloRiga(txt(Campo::Anno), txt(Campo::NumRif), lab(Dato::RigLiv));
            GestRecordset rs;
            const QString h = rs.ApriRecordset(g.ggGestConn, g.gsConnPrimaria, QString(), sql, false, 4);
            // Several level rows are the level windows' work; none is a row still to be given its level.
            const int quante = rs.NumeroRecord(h);
            if (quante > 1) {
                svuota(); // no level of another row stays on show
                return false;
            }
            if (quante == 1) {
                txt(Campo::Livello1)->setText(rs.ValoreCampo(h, QStringLiteral("Livello1"), 8).toString());
                lab(Dato::DescLivello1)->setText(rs.ValoreCampo(h, QStringLiteral("DescrLiv1"), 8).toString());
                txt(Campo::Livello2)->setText(rs.ValoreCampo(h, QStringLiteral("Livello2"), 8).toString());
                lab(Dato::DescLivello2)->setText(rs.ValoreCampo(h, QStringLiteral("DescrLiv2"), 8).toString());
            } else {
                svuota();
            }
        } else {
            svuota();
        }
        // the captions of the article's level groups
        QString articolo = txt(Campo::Articolo)->text();
        int gruppi = 0;
        util::DescrLivelliArticolo(articolo, label1(Etichetta::Livello1), label1(Etichetta::Livello2), gruppi);
        // An article with one group has no second level: the row stores the marker in its place.
        const bool secondo = !Vuoto(osLivGruppo2);
        for (QWidget* w :
             {static_cast<QWidget*>(label1(Etichetta::Livello2)), static_cast<QWidget*>(txt(Campo::Livello2)),
              static_cast<QWidget*>(lab(Dato::DescLivello2)), static_cast<QWidget*>(m_comHlp.value(Campo::Livello2))})
            Visibile(w, secondo);
        if (!secondo)
            txt(Campo::Livello2)->setText(kNessunSecondoLivello);
        ricorda();
        return true;
    } catch (const std::exception&) {
        // the levels stay unknown: leaving the row compares with nothing
        shell::frmMsgCom::MsgErrfrm();
        msLivello1Riga.clear();
        msLivello2Riga.clear();
        return false;
    }
}

bool frmPrvDett::SalDatiLiv() {
    const auto& g = shell::globali();
    const UtilGenerali& u = ggUtil();
    try {
        // the row's level row, if it has one
        const QString t = g.gsTabLivApp;
        const QString sql = QStringLiteral("Select * from ") + t + QStringLiteral(" where ") + t +
                            QStringLiteral(".Anno = ") + u.LetteraleSql(txt(Campo::Anno), TipoLetterale::Intero) +
                            QStringLiteral(" AND ") + t + QStringLiteral(".NumRif = ") +
                            u.LetteraleSql(txt(Campo::NumRif), TipoLetterale::Lungo) + QStringLiteral(" AND ") + t +
                            QStringLiteral(".RigLiv = ") + u.LetteraleSql(lab(Dato::RigLiv), TipoLetterale::Lungo);
        GestRecordset rs;
        const QString h = rs.ApriRecordset(g.ggGestConn, g.gsConnPrimaria, QString(), sql, false, 2);
        // The row's one level row is changed in place, codes included.
        if (rs.RecordsetVuoto(h)) {
            rs.NuovoRecord(h);
            rs.ImpostaCampo(h, QStringLiteral("Anno"), u.ValoreInteger(txt(Campo::Anno), false, true));
            rs.ImpostaCampo(h, QStringLiteral("NumRif"), u.ValoreLong(txt(Campo::NumRif), false));
            rs.ImpostaCampo(h, QStringLiteral("RigLiv"), u.ValoreLong(lab(Dato::RigLiv), false));
        } else {
            rs.ModificaRecord(h);
        }
        // its codes, unit, quantity, price, total and discount as the row has them
        rs.ImpostaCampo(h, QStringLiteral("Livello1"), txt(Campo::Livello1)->text());
        rs.ImpostaCampo(h, QStringLiteral("Livello2"), txt(Campo::Livello2)->text());
        rs.ImpostaCampo(h, QStringLiteral("UM"), txt(Campo::Um)->text());
        rs.ImpostaCampo(h, QStringLiteral("FatCon"), u.ValoreDouble(txt(Campo::FatCon), true));
        rs.ImpostaCampo(h, QStringLiteral("Qta"), u.ValoreDouble(txt(Campo::Quantita), true));
        rs.ImpostaCampo(h, QStringLiteral("ValUnitario"), u.ValoreDouble(txt(Campo::PrezzoUnitario), true));
        rs.ImpostaCampo(h, QStringLiteral("ValTotale"), u.ValoreDouble(txt(Campo::TotaleRiga), true));
        rs.ImpostaCampo(h, QStringLiteral("ScontoTot"), txt(Campo::ScontoTot)->text());
        rs.ImpostaCampo(h, QStringLiteral("ValLire"), u.ValoreDouble(lab(Dato::ValLire), true));
        rs.ImpostaCampo(h, QStringLiteral("ValEuro"), u.ValoreDouble(lab(Dato::ValEuro), true));
        rs.AggiornaRecord(h);
        rs.ChiudiRecordset(h);
        msLivello1Riga = txt(Campo::Livello1)->text();
        msLivello2Riga = txt(Campo::Livello2)->text();
        return true;
    } catch (const std::exception&) {
        // The row itself stays saved.
        shell::frmMsgCom::MsgErrfrm(QVariant(), QVariant(),
                                    QStringLiteral("Attenzione livello non creato correttamente\n"));
        return false;
    }
}

bool frmPrvDett::ModificheFuoriCampi() const {
    return m_picLivelli && !m_picLivelli->isHidden() &&
           (txt(Campo::Livello1)->text().compare(msLivello1Riga, Qt::CaseInsensitive) != 0 ||
            txt(Campo::Livello2)->text().compare(msLivello2Riga, Qt::CaseInsensitive) != 0);
}

void frmPrvDett::LivQtaDef() {
    if (!Vuoto(txt(Campo::Quantita)) || Vuoto(txt(Campo::Livello1)) || Vuoto(txt(Campo::Livello2)))
        return;
    const QString predefinita = quote_header::valoriTestata().gsQtaDef;
    txt(Campo::Quantita)->setText(Vuoto(predefinita) ? QStringLiteral("1") : predefinita);
}

void frmPrvDett::NascondiPicLiv() {
    m_picLivelli->hide();
    for (int i : {Campo::Livello1, Campo::Livello2}) {
        UtilGenerali::ImpostaColoreSfondo(txt(i), shell::globali().glColoreSfondo);
        txt(i)->clear();
    }
}

} // namespace quote_rows
