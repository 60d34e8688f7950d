// The rows window's load: settings, fixed header strip, the rows controller and its 51 row fields, toolbar.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "Confronti.h"
#include "GeometriaFinestre.h"
#include "GestPaginaRighe.h"
#include "ContestoSuite.h"
#include "Globali.h"
#include "LetturaDaFile.h"
#include "MenuComandi.h"
#include "NotaLingua.h"
#include "ParametriDitta.h"
#include "ParametriMenu.h"
#include "RegistroFinestre.h"
#include "UtilGenerali.h"
#include "ValoriTestata.h"
#include "Varianti.h"
#include "frmMsgCom.h"
#include "frmPrvDett.h"

namespace quote_rows {

namespace {

QString Personale(const char* sezione, const char* chiave, const QString& predefinito = QString()) {
    return shell::LeggiParPers(QString::fromLatin1(sezione), QString::fromLatin1(chiave), predefinito).toString();
}

// "10" and 3 give 10.3; "-14" and 2 give -14.2: digits and decimals of a number field.
double Dimensione(int cifre, int decimali) {
    return QStringLiteral("%1.%2").arg(cifre).arg(qMax(0, decimali)).toDouble();
}

// The account code of three menu parameters, in its display form.
QString Conto(const char* gruppo, const char* mastro, const char* conto) {
    const QString testo = shell::LeggiParMenu(QString::fromLatin1(gruppo)).toString() +
                          shell::LeggiParMenu(QString::fromLatin1(mastro)).toString() +
                          shell::LeggiParMenu(QString::fromLatin1(conto)).toString();
    return testo.trimmed().isEmpty() ? QString() : ggUtil().FormattaValore(QVariant(testo), QStringLiteral("Conto"));
}

} // namespace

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
        auto& g = shell::globali();
        GestPaginaRighe* ctrl = Controller();
        // 1.
        util::ImpostaFormCarica(*this, FALSO, FALSO, VERO, 0, FALSO, 0, VERO, FALSO, VERO);
        // 2.
        setProperty("HelpContextID", 35110);
        const std::pair<int, int> aiuti[] = {{1, 35112}, {2, 35113}, {3, 35114}};
        for (const auto& [pagina, contesto] : aiuti)
            m_picDati.value(pagina)->setProperty("HelpContextID", contesto);
        m_picDett.value(1)->setProperty("HelpContextID", 35115); // the descriptive row's panel
        m_picDett.value(2)->setProperty("HelpContextID", 35116); // the command row's panel
        // 3.
        miStatoTimer = 0;
        m_miTxtComando = -1;
        m_miChiusoDaCtrl = 0;
        m_mbInUscita = false;
        m_mbRiportaRighe = true;
        miRigaArticolo = -1;
        m_miArtMostrato = -1;
        m_miPagina = -1;
        m_miCopiaTaglia = 0;
        m_miRigaIns = 0;
        m_mbInsPrima = false;
        m_mlRigaRit = 0;
        m_miColRit = 0;
        m_mbCampiLivAbil = true;
        m_msTipoRiga = QStringLiteral("A");
        oiLivelliCrea = 0;
        m_mlColoreArticolo = UtilGenerali::BgrDaColore(label1(19)->palette().color(QPalette::WindowText));
        // 4.
        m_mdDivPezziConf = ggUtil().ValoreDouble(Personale("Articoli", "DivPezziConf", QStringLiteral("1")), false);
        // 5.
        m_msContoAcqDef = Conto("CauCon.GruppoAcq", "CauCon.MastroAcq", "CauCon.ContoAcq");
        m_msContoVenDef = Conto("CauCon.GruppoVen", "CauCon.MastroVen", "CauCon.ContoVen");
        // 6.
        label1(700)->setVisible(util::StessoCodice(m_c.osPrzIvato, QStringLiteral("S")));
        // 7.
        m_msDoveStampoSopra = Personale("Preventivi", "DoveStampoSopra");
        m_msDoveStampoSotto = Personale("Preventivi", "DoveStampoSotto");
        m_msDoveStampoRigaDesc = Personale("Preventivi", "DoveStampoRigaDesc", QStringLiteral("A"));
        // 8.
        m_mbRigaRAEE = false;
        m_miPassoRAEE = 0;
        m_mbInsRAEE = false;
        m_mbSalvaCodBar = false;
        m_mbDocDestFatto = false;
        // 9.
        m_msRicavoSoci = Personale("Vendite", "RicavoSoci");
        // 10.
        m_nota->LeggiImpostazione();
        // 11. - 12.
        m_comTipoRic->setText(shell::DescrTipoRicerca());
        ColBackAutoSalva();
        // 13.
        if (!ggUtil().EVuoto(QVariant(m_c.osDettOrdIns)))
            DettOrdIns();
        else if (!ggUtil().EVuoto(QVariant(m_c.osDettOrdInsTab)))
            DettOrdInsTab();
        const QString lista = ggUtil().EVuoto(QVariant(m_c.osDettOrdIns)) ? m_c.osDettOrdInsTab : m_c.osDettOrdIns;
        if (!ggUtil().EVuoto(QVariant(lista)))
            DettOrdInsRip();
        else
            m_mbOrdIns = false;
        // 14.
        if (!ggUtil().EVuoto(QVariant(m_c.osDettOrdCol)))
            DettOrdCol();
        else
            m_mbOrdCol = false;
        // 15.
        txt(600)->setText(m_c.osAnno);
        txt(610)->setText(m_c.osNumRif);
        txt(620)->setText(m_c.osDataRif);
        QString messaggio;
        shell::AnnoMagDaData(ggUtil().ValoreData(QVariant(m_c.osDataRif)), m_miAnnoMag, messaggio);
        txt(630)->setText(m_c.osFattDocum);
        lab(630)->setText(m_c.osLabFattDocum);
        txt(650)->setText(m_c.osNumDoc);
        txt(660)->setText(m_c.osDataDoc);
        txt(670)->setText(m_c.osIntest);
        lab(670)->setText(m_c.osIntRagSoc);
        lab(680)->setText(m_c.osIntRagSoc2);
        // a customer without a second name line lends its place to the first one, which is often long
        if (ggUtil().EVuoto(QVariant(m_c.osIntRagSoc2))) {
            lab(680)->hide();
            QRect nome = lab(670)->geometry();
            nome.setRight(lab(680)->geometry().right());
            lab(670)->setGeometry(nome);
        }
        txt(690)->setText(m_c.osRiferimClie);
        txt(700)->setText(m_c.osListino);
        txt(710)->setText(m_c.osMoneta);
        txt(720)->setText(m_c.osCambio);
        // 16.
        if (!util::StessoCodice(m_c.osMoneta, g.gsCodLira) &&
            (util::StessoCodice(m_c.osMoneta, g.gsCodEuro) || !util::StessoCodice(g.gsMonetaDitta, g.gsCodEuro))) {
            label1(270)->setText(QStringLiteral("Totale in Lire:"));
            m_msMonetaCorr = g.gsCodLira;
        } else {
            label1(270)->setText(QStringLiteral("Totale in Euro:"));
            m_msMonetaCorr = g.gsCodEuro;
        }
        // 17. - 18.
        ctrl->ImpostaFinestraRighe(this);
        ctrl->ImpostaBarraRighe(m_barra);
        ctrl->ImpostaGestConnessioni(g.ggGestConn);
        ctrl->ImpostaConnessione(g.gsConnPrimaria);
        ctrl->ImpostaContatore(m_txtRiga);
        ctrl->ImpostaGriglia(m_dbgRiga);
        connect(m_dbgRiga, &QTableView::doubleClicked, this, &frmPrvDett::dbgRiga_DblClick);
        // the user's own changes of the selection (the controller's are not the grid's events)
        connect(m_dbgRiga, &QTableView::pressed, this, [this] {
            int annulla = 0;
            dbgRiga_SelChange(annulla);
        });
        connect(m_dbgRiga->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this](const QModelIndex&, const QModelIndex& prima) {
                    dbgRiga_RowColChange(prima.row(), prima.column());
                });
        ctrl->ImpostaDatiRighe(nullptr);
        ctrl->ImpostaTabellaRighe(g.gsTabDettApp);
        m_msSqlRighe = PrepSql();
        ctrl->ImpostaFormatoData(g.gsFormatoData);
        // 19.
        registraCampi();
        // 20.
        const std::pair<const QString*, int> pers[] = {
            {&g.gsDescPersDet1, 250}, {&g.gsDescPersDet2, 260}, {&g.gsDescPersDet3, 265}, {&g.gsDescPersDet4, 267}};
        for (const auto& [didascalia, indice] : pers)
            if (!ggUtil().EVuoto(QVariant(*didascalia))) {
                label1(indice)->setText(*didascalia);
                label1(indice)->show();
                txt(indice)->show();
            }
        // 21. The price fields stay registered and computed: they are only out of sight.
        if (quote_header::valoriTestata().gbDisabTermVisPrz) {
            for (int i : {60, 70, 80, 90, 100, 110, 120}) {
                txt(i)->hide();
                label1(i)->hide();
            }
            che(75)->hide();
            // the price and discount look-up buttons and the equivalent discount go with their boxes
            for (int i : {60, 80})
                ComHlp(i)->hide();
            lab(80)->hide();
            m_picTotPrz->hide();
        }
        // 22.
        ctrl->ImpostaContestoRighe(g.ggContesto);
        ctrl->ImpostaPrimoCampo(txt(10));
        ctrl->ImpostaCampoQuantita(txt(20));
        m_msTipoRiga = QStringLiteral("A");
        ctrl->ImpostaColoreTestoRighe(g.glColoreTesto);
        ctrl->ImpostaColoreDisabilitatoRighe(g.glColoreGrigio);
        ctrl->ImpostaColoreErroreRighe(g.glColoreErrore);
        ctrl->ImpostaColoreSfondoRighe(g.glColoreSfondo);
        for (int codice : {16, 4, 10, 13, 7, 17, 8, 6, 19, 3, 20, 0})
            ctrl->AbilitaPulsante(codice, true);
        ctrl->ImpostaOpzioneRighe(0);
        ctrl->ImpostaBarraImmagini(g.gsDimIcone);
        // 23.
        impostaBarra();
        // 24. - 25.
        m_lettura->mbLetFileAbil = util::StessoCodice(Personale("Preventivi", "LettArtDafile"), QStringLiteral("S"));
        m_lettura->ImpLetDaFile(g.gsSezLettFile, true);
        // 26. Marks left by a window closed without pasting mean nothing now.
        AzzeraCopiaTaglia();
        // a quote may hold thousands of rows: the grid reads them once, the row shown is read alone
        ctrl->ImpostaRecordsetRigaCorrente(true);
        ctrl->ApriRighe(m_msSqlRighe, QVariant(), VERO, 3);
        // 27.
        txt(26)->setMaxLength(txt(23)->maxLength());
        label1(23)->move(label1(26)->x(), label1(23)->y());
        // 28.
        m_masCodStampa = {QStringLiteral("N"), QStringLiteral("A"), QStringLiteral("S"), QStringLiteral("E")};
        m_masCodComando = {QStringLiteral("TD"), QStringLiteral("PA"), QStringLiteral("SR"), QStringLiteral("NS"),
                           QStringLiteral("TT"), QStringLiteral("PT"), QStringLiteral("TZ"), QStringLiteral("PZ"),
                           QStringLiteral("SS"), QStringLiteral("AZ")};
        // 29.
        util::CompletaFormCarica(*this, FALSO, FALSO, VERO, 0, FALSO, 0, FALSO, VERO);
        // 30.
        m_mlTopPicLiv = m_picLivelli->y();
        m_mlLeftPicLiv = m_picLivelli->x();
        // 31.
        if (const FinestraTestataRighe* t = testata()) {
            const DimensioniFinestra d = t->DimensioniRighe();
            shell::ImpostaDimForm(this, d.larghezza, d.altezza, d.sinistra, d.alto);
        }
        SistemaPagina(1, false);
        m_miPagina = 1;
        m_miLoadOk = 1;
        // 32.
        AvviaTimer(3);
    } catch (const std::exception&) {
        shell::frmMsgCom::MsgErrfrm(QVariant(), QVariant(), windowTitle() + QLatin1Char('\n'), QString());
        m_miLoadOk = -1;
    }
}

void frmPrvDett::impostaBarra() {
    const auto& g = shell::globali();
    auto imposta = [this](const char* chiave, bool abilitato, bool visibile) {
        if (QAction* a = Pulsante(QString::fromLatin1(chiave))) {
            a->setEnabled(abilitato);
            a->setVisible(visibile);
        }
    };
    const bool esci = !(m_c.oiAggTest > 1 || m_c.oiGestDupl != 0);
    imposta("EsciNoSalva", esci, esci);
    const bool copia = ggUtil().EVuoto(QVariant(m_c.osStato));
    for (const char* chiave : {"Copia", "Taglia", "Incolla"})
        imposta(chiave, true, copia);
    // "Inserisci" is reached by its key (F10) only.
    imposta("Inserisci", true, false);
    const bool livelli = util::StessoCodice(g.gsGesTaglie, QStringLiteral("S"));
    imposta("Livelli", false, livelli);
    imposta("LivelliCrea", false, livelli);
}

// The 51 row fields, in the order of the row record; masNomeCampo gets each name at its control's index.
void frmPrvDett::registraCampi() {
    const auto& g = shell::globali();
    GestPaginaRighe* ctrl = Controller();
    const QVariant no;
    const QVariant si(true);
    auto reg = [&](int indice, bool etichetta, const QString& nome, const QVariant& titolo = QVariant(),
                   const QVariant& colonna = QVariant(), const QVariant& descrizione = QVariant(), int chiave = 0,
                   int tipo = -1, int padre = 0, int stato = -1, const QString& predefinito = QString(),
                   double dimensione = 0, const QVariant& obbligatorio = QVariant(),
                   const QString& maschera = QString(), const QVariant& formato = QVariant(), int ultimo = 0) {
        QWidget* controllo = etichetta ? static_cast<QWidget*>(lab(indice)) : m_txt.value(indice);
        m_masNomeCampo.insert(indice, nome);
        ctrl->RegistraCampoRiga(nome, controllo, titolo, colonna, descrizione, chiave, tipo, padre, stato, 0,
                                predefinito, dimensione, obbligatorio, maschera, formato, 2, ultimo);
    };
    const QString conto = ggUtil().EVuoto(QVariant(m_c.osGruppoMer + m_c.osMastroMer + m_c.osContoMer))
                              ? QString()
                              : ggUtil().FormattaValore(QVariant(m_c.osGruppoMer + m_c.osMastroMer + m_c.osContoMer),
                                                        QStringLiteral("Conto"));
    const QString millesimi = QStringLiteral("#,###.^^^");
    const QString millesimiGriglia = QStringLiteral("#,###.000");
    reg(600, false, QStringLiteral("Anno"), no, no, no, 1, -1, 2, -1, {}, 0, no, {}, no, -1);
    reg(610, false, QStringLiteral("NumRif"), no, no, no, 1, -1, 2, -1, {}, 0, no, {}, no, -1);
    reg(10, false, QStringLiteral("RigDet"), no, no, no, 1, -1, 0, -1, {}, 0, si, {}, no, -1);
    reg(15, true, QStringLiteral("RigLiv"), no, no, no, 0, -1, 0, -1, {}, 0, si, {}, no, -1);
    reg(20, false, QStringLiteral("Articolo"), no, no, no, 0, -1, 0, -1, {}, -1);
    reg(18, false, QStringLiteral("TipoRiga"), no, no, no, 0, -1, 0, -1, QStringLiteral("A"), 0, si, {}, no, -1);
    reg(23, false, QStringLiteral("Descrizione"), no, no, no, 0, -1, 0, -1, {}, 0, no, {}, no, -1);
    reg(900, false, QStringLiteral("Comando"), no, no, no, 0, -1, 0, -1, {}, 0, no, {}, no, -1);
    reg(30, false, QStringLiteral("Qta"), QStringLiteral("Quantità"), no, no, 0, 7, 0, -1,
        quote_header::valoriTestata().gsQtaDef, Dimensione(10, g.giNumDecQta), si, g.gsMascQta, m_c.osNumDecQta);
    reg(40, false, QStringLiteral("Colli"), no, no, no, 0, 3, 0, -1, {}, 6);
    // prices and amounts always show all the decimals of the currency ("415,00", never "415" or "12,5"): the
    // fixed-decimals masks of the currency, not the ones that drop trailing zeros
    reg(60, false, QStringLiteral("ValUnitario"), QStringLiteral("Val_Unitario"), no, no, 0, 7, 0, -1, {},
        Dimensione(-14, m_c.oiNumDecMonGes), no, m_c.osNumDecMonGesPers, m_c.osNumDecMonGesPers);
    reg(70, false, QStringLiteral("ValTotale"), QStringLiteral("Val_Totale"), no, no, 0, 7, 0, -1, {},
        Dimensione(-14, m_c.oiNumDecMon), no, m_c.osNumDecMonPers, m_c.osNumDecMonPers);
    reg(290, true, QStringLiteral("ValLire"), no, no, no, 0, 7, 0, -1, {}, Dimensione(-20, g.giNumDecLire), no,
        g.gsMascLire, g.gsMascLireIns, -1);
    reg(300, true, QStringLiteral("ValEuro"), no, no, no, 0, 7, 0, -1, {}, Dimensione(-20, g.giNumDecEuro), no,
        g.gsMascEuro, g.gsMascEuroIns, -1);
    reg(75, false, QStringLiteral("FlScontoPag"), no, no, no, 0, -1, 0, -1, QStringLiteral("S"));
    reg(80, false, QStringLiteral("ScontoTot"));
    reg(90, false, QStringLiteral("ScontoTab"));
    reg(100, false, QStringLiteral("ScontoCli"), no, no, no, 0, -1, 0, -1, m_c.osScontoClie);
    reg(110, false, QStringLiteral("ScontoArt"));
    reg(120, false, QStringLiteral("ScontoQuant"));
    reg(130, false, QStringLiteral("Iva"), no, no, no, 0, -1, 0, -1, {}, 0, si);
    reg(140, false, QStringLiteral("UM"), no, no, no, 0, -1, 0, -1, {}, 0, si);
    reg(150, false, QStringLiteral("FatCon"), no, no, no, 0, 7, 0, -1, {}, Dimensione(10, 3), si, millesimi,
        millesimiGriglia, -1);
    reg(160, false, QStringLiteral("|-|GruppoVen|MastroVen|ContoVen"), QStringLiteral("ContoRicavo"),
        QStringLiteral("ContoRicavo"), QStringLiteral("Conto Ricavo"), 0, -1, 0, -1, conto);
    reg(165, false, QStringLiteral("CentroDiCosto"));
    reg(170, false, QStringLiteral("Omaggio"), no, no, no, 0, -1, 0, -1, QStringLiteral("N"));
    reg(175, false, QStringLiteral("Promozione"), no, no, no, 0, -1, 0, -1, QStringLiteral("N"));
    reg(180, false, QStringLiteral("PercProvv1"), no, no, QStringLiteral("% prov. agente princ."), 0, -1, 0, -1, {},
        Dimensione(-14, 3), no, millesimi, millesimiGriglia);
    reg(190, false, QStringLiteral("PercProvv2"), no, no, QStringLiteral("% prov. secondo agente"), 0, -1, 0, -1, {},
        Dimensione(-14, 3), no, millesimi, millesimiGriglia);
    const bool margine = util::StessoCodice(m_c.osRegimeMargine, QStringLiteral("S"));
    if (margine)
        reg(195, false, QStringLiteral("BeneUsato"));
    m_picBeneUsato->setVisible(margine);
    reg(400, false, QStringLiteral("DoveStampoDesLung"), no, no, no, 0, -1, 0, -1, m_c.osDoveStampoDesLung);
    reg(410, false, QStringLiteral("NotaSopraStamp"), no, no, no, 0, -1, 0, -1, QStringLiteral("N"));
    reg(420, false, QStringLiteral("NotaSopra"), no, no, no, 0, -1, 0, -1, {}, 1000);
    reg(430, false, QStringLiteral("NotaSottoStamp"), no, no, no, 0, -1, 0, -1, QStringLiteral("N"));
    reg(440, false, QStringLiteral("NotaSotto"));
    reg(540, true, QStringLiteral("FattDocumentoProv"));
    reg(500, true, QStringLiteral("AnnoRifProv"));
    reg(510, true, QStringLiteral("NumRifProv"));
    reg(520, true, QStringLiteral("RigaRifProv"));
    reg(220, true, QStringLiteral("QtaEvasa"), QStringLiteral("Qta_Evasa"), no, no, 0, 7, 0, 2, {},
        Dimensione(10, g.giNumDecQta), no, g.gsMascQta, m_c.osNumDecQta);
    reg(230, false, QStringLiteral("DataCons"), no, no, QStringLiteral("Data Consegna"));
    reg(240, false, QStringLiteral("StatoRiga"));
    reg(119, false, QStringLiteral("CompGiornMens"));
    reg(117, false, QStringLiteral("DataCompDa"));
    reg(118, false, QStringLiteral("DataCompA"));
    reg(205, false, QStringLiteral("SoggRitAcc"), no, no, no, 0, -1, 0, -1, QStringLiteral("S"));
    reg(215, false, QStringLiteral("RigLivRAEE"));
    reg(250, false, QStringLiteral("DescPers1"));
    reg(260, false, QStringLiteral("DescPers2"));
    reg(265, false, QStringLiteral("DescPers3"));
    reg(267, false, QStringLiteral("DescPers4"));
}

} // namespace quote_rows
