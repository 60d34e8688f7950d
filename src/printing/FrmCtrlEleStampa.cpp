/*
 * Drives one list print from a dialog that lets go of its list once the print starts. ogCtrlEle
 * stores the list and has PreparaOpzioni fit the options to its print code; the buttons then
 * change m_opzioni and m_font, and VisStaAttuale redraws the printer line. CmdStampa_Click fills
 * the list's engine, checks the choices, drops m_elenco and runs AvviaStampa. During that call
 * m_inStampa makes closeEvent hide the window instead of letting it be deleted, and
 * m_chiusuraRichiesta remembers to close it afterwards.
 */
#include "FrmCtrlEleStampa.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "Aiuto.h"
#include "Chiusura.h"
#include "CorvaneUtilStampe.h"
#include "Dialoghi.h"
#include "Ini.h"
#include "MotoreStampa.h"
#include "Twips.h"
#include "UtilFinestre.h"
#include "UtilGenerali.h"
#include "frmMsgCom.h"

namespace printing {

namespace {

// One chooser serves every dialog of the program's run. It starts as an empty function, which
// tests false, so comSceStam_Click can tell whether one was registered.
FrmCtrlEleStampa::SceltaStampa& sceltaStampa() {
    static FrmCtrlEleStampa::SceltaStampa s;
    return s;
}

void Messaggio(const QString& testo) {
    shell::frmMsgCom::msgCom(testo, QStringLiteral("&Ok"), QVariant(), QVariant(), QVariant(), 80, false, 600,
                             QVariant(), 1);
}

QFont FontIniziale() {
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(10);
    f.setBold(false);
    f.setItalic(false);
    f.setUnderline(false);
    return f;
}

void AltraSessione(const QString& nome) {
    Messaggio(QStringLiteral("La stampante (") + nome +
              QStringLiteral(") predefinita appartiene ad un'altra sessione") +
              QStringLiteral("\r\nScegliere una stampante o cambiare la stampante predefinita"));
}

} // namespace

FrmCtrlEleStampa::FrmCtrlEleStampa(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmCtrlEleStampa"));
    setWindowTitle(QStringLiteral("Stampa dati della lista"));
    // An accepted close deletes the dialog, so it must be created with new, and closeEvent has to
    // refuse the close while a method of the dialog is still running.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(Twips::InPixel(7320), Twips::InPixel(4260));

    fraOrientamento = new QGroupBox(QStringLiteral("Orientamento"), this);
    fraOrientamento->setObjectName(QStringLiteral("fraOrientamento"));
    fraOrientamento->setGeometry(Twips::Rettangolo(120, 60, 3240, 1275));
    OptOrientamento << new QRadioButton(QStringLiteral("Orizzontale"), fraOrientamento)
                    << new QRadioButton(QStringLiteral("Verticale"), fraOrientamento);
    FraTipSta = new QGroupBox(QStringLiteral("Stampa "), this);
    FraTipSta->setObjectName(QStringLiteral("FraTipSta"));
    FraTipSta->setGeometry(Twips::Rettangolo(3480, 60, 3720, 1275));
    OptTipsta << new QRadioButton(QStringLiteral("Solo le colonne visibili"), FraTipSta)
              << new QRadioButton(QStringLiteral("Tutte le colonne "), FraTipSta);
    // Both groups hold two buttons set 420 twips apart, with tops at 330 and 750.
    for (int i = 0; i < 2; ++i) {
        OptOrientamento[i]->setObjectName(QStringLiteral("OptOrientamento_%1").arg(i));
        OptOrientamento[i]->setGeometry(Twips::Rettangolo(240, 330 + i * 420, 2520, 315));
        OptTipsta[i]->setObjectName(QStringLiteral("OptTipsta_%1").arg(i));
        OptTipsta[i]->setGeometry(Twips::Rettangolo(240, 330 + i * 420, 3000, 315));
    }
    // Left untouched, these defaults give a vertical print (orientation 1) of all the columns
    // (type "T").
    OptOrientamento[1]->setChecked(true);
    OptTipsta[1]->setChecked(true);

    CmdSceFont = new QPushButton(QStringLiteral("Scegli Font"), this);
    CmdSceFont->setObjectName(QStringLiteral("CmdSceFont"));
    CmdSceFont->setGeometry(Twips::Rettangolo(120, 1500, 1800, 495));
    comSceStam = new QPushButton(QStringLiteral("Seleziona Stampante"), this);
    comSceStam->setObjectName(QStringLiteral("comSceStam"));
    comSceStam->setGeometry(Twips::Rettangolo(2040, 1500, 2760, 495));
    labStaAttuale = new QLabel(QStringLiteral("Stampante attuale:"), this);
    labStaAttuale->setObjectName(QStringLiteral("labStaAttuale"));
    labStaAttuale->setFrameStyle(QFrame::Box | QFrame::Plain);
    labStaAttuale->setAlignment(Qt::AlignCenter);
    labStaAttuale->setWordWrap(true);
    labStaAttuale->setGeometry(Twips::Rettangolo(4920, 1500, 2280, 1095));
    ComUsaDef = new QPushButton(QStringLiteral("Stampante predefinita"), this);
    ComUsaDef->setObjectName(QStringLiteral("ComUsaDef"));
    ComUsaDef->setGeometry(Twips::Rettangolo(2040, 2100, 2760, 495));
    CmdStampa = new QPushButton(QStringLiteral("&STAMPA"), this);
    CmdStampa->setObjectName(QStringLiteral("CmdStampa"));
    CmdStampa->setGeometry(Twips::Rettangolo(120, 3300, 1800, 615));
    CmdEsci = new QPushButton(QStringLiteral("&ESCI"), this);
    CmdEsci->setObjectName(QStringLiteral("CmdEsci"));
    CmdEsci->setGeometry(Twips::Rettangolo(5400, 3300, 1800, 615));

    connect(CmdSceFont, &QPushButton::clicked, this, &FrmCtrlEleStampa::CmdSceFont_Click);
    connect(comSceStam, &QPushButton::clicked, this, &FrmCtrlEleStampa::comSceStam_Click);
    connect(ComUsaDef, &QPushButton::clicked, this, &FrmCtrlEleStampa::ComUsaDef_Click);
    connect(CmdStampa, &QPushButton::clicked, this, &FrmCtrlEleStampa::CmdStampa_Click);
    connect(CmdEsci, &QPushButton::clicked, this, &QWidget::close);

    // Load
    shell::InstallaTastoHelp(*this);
    m_font = FontIniziale();
    // This already calls Opzioni(), so a first set of options exists before any list is assigned;
    // PreparaOpzioni replaces it when the print code differs.
    VisStaAttuale();
}

std::shared_ptr<OpzioniStampa> FrmCtrlEleStampa::Opzioni() {
    if (!m_opzioni) {
        m_opzioni = std::make_shared<OpzioniStampa>();
        // A workstation without printers starts on the screen preview, which always works.
        if (stampantiProgramma().Printer().Vuota())
            m_opzioni->oiStaVid = OpzioniStampa::Video;
    }
    return m_opzioni;
}

// A null list is accepted: it clears m_elenco and leaves the options as they are, and "&STAMPA"
// then reports that there is nothing to start.
void FrmCtrlEleStampa::ogCtrlEle(ElencoStampabile* elenco) {
    m_elenco = elenco;
    if (elenco)
        PreparaOpzioni(elenco->IdentitaDellaStampa());
}

void FrmCtrlEleStampa::PreparaOpzioni(const IdentitaStampa& identita) {
    // The options of this print live as long as the dialog; another list's print starts from its own.
    if (!m_opzioni || m_opzioni->CodiceStampa().compare(identita.codice, Qt::CaseInsensitive) != 0) {
        // Dropping the old object first makes Opzioni() build a new one. An engine that still
        // shares the old options keeps them unchanged.
        m_opzioni.reset();
        std::shared_ptr<OpzioniStampa> opzioni = Opzioni();
        opzioni->ImpostaCodiceStampa(identita.codice);
        // The reader tells whether a saved value was found: LeggiIni's answer "0" counts as not
        // found, anything else as found.
        opzioni->CaricaOpzioniSalvate([](const QString& sezione, const QString& chiave, QString& valore) {
            return shell::LeggiIni(sezione, chiave, QString(), valore) != QLatin1String("0");
        });
    }
    // Title and description are written even when the options are kept, because the code alone
    // decides whether they are reused and the same code may come with another title.
    m_opzioni->ovScriviPar(QStringLiteral("StampaCaption"), identita.titolo);
    m_opzioni->ovScriviPar(QStringLiteral("StampaDescPrg"), identita.descrizioneProgramma);
    VisStaAttuale();
}

void FrmCtrlEleStampa::ImpostaSceltaStampa(SceltaStampa scelta) {
    sceltaStampa() = std::move(scelta);
}

void FrmCtrlEleStampa::VisStaAttuale() {
    labStaAttuale->setText(Opzioni()->DescrizioneStampante(stampantiProgramma().Printer().DeviceName));
}

void FrmCtrlEleStampa::CmdSceFont_Click() {
    // The dialog always proposes Arial 10; cancelling keeps the font chosen before.
    if (const auto scelto = ggFinestre().FontDaDialogo(FontIniziale()))
        m_font = *scelto;
}

void FrmCtrlEleStampa::comSceStam_Click() {
    std::shared_ptr<OpzioniStampa> opzioni = Opzioni();
    // The type is set before the chooser opens, so it holds even when no chooser is registered or
    // the window refuses to open. The chooser's answer is not needed: it edits the options in
    // place and the line is redrawn in either case.
    opzioni->ImpostaTipoOpzioni(OpzioniStampa::Fissa, true);
    if (const SceltaStampa& scelta = sceltaStampa())
        scelta(*opzioni);
    VisStaAttuale();
}

// Goes back to the default printer. The lookup fills either nome, the printer found, or mancante,
// the one that is missing. A printer of another session stops the change with a message, and so
// does a missing one when giStampanteCambiata is 1; the options are touched only after these
// checks.
void FrmCtrlEleStampa::ComUsaDef_Click() {
    QString nome, mancante, porta;
    bool errore = false;
    try {
        if (giStampanteCambiata() == 1)
            RipristinaStampantePredef(nome, mancante, porta);
        else
            StampantePredefinita(nome, mancante, porta);
    } catch (const std::exception&) {
        errore = true; // treated as a default printer that cannot be found
    }
    if (!nome.isEmpty() && !errore) {
        if (StampanteAltraSessione(nome, glSessione())) {
            AltraSessione(nome);
            return;
        }
    } else {
        if (StampanteAltraSessione(mancante, glSessione())) {
            AltraSessione(mancante);
            return;
        }
        if (giStampanteCambiata() == 1) {
            AvvisoPredefAssente(QStringLiteral("NomeStampante"), mancante, Opzioni()->CodiceStampa());
            return;
        }
    }
    // With the chosen name cleared, the options no longer name a printer of their own; the port
    // comes from the lookup above.
    Opzioni()->osNomeStampante.clear();
    Opzioni()->ImpostaNomePortaStampa(porta);
    VisStaAttuale();
}

// Every refusal returns before m_elenco is dropped, so the user can correct the choice and press
// again. Once the start is reached, the list must be assigned anew through ogCtrlEle for another
// print.
void FrmCtrlEleStampa::CmdStampa_Click() {
    // giStampaAttiva covers a print running anywhere in the program, m_inStampa a second press
    // while this dialog's own AvviaStampa has not returned.
    if (giStampaAttiva() == 1 || m_inStampa) {
        dialoghi().MsgBox(QStringLiteral("Si può lanciare solo una stampa alla volta"), Msg::OkSolo);
        return;
    }
    // After the start the dialog holds no list engine: a further press has nothing to print, and says so.
    MotoreStampa* motore = m_elenco ? m_elenco->ogSta() : nullptr;
    if (!motore) {
        dialoghi().MsgBox(QStringLiteral("La stampa di questa lista è già stata avviata.\r\nPer stamparla di "
                                         "nuovo chiudere questa finestra e scegliere \"Stampa\" nella lista."),
                          Msg::OkSolo | Msg::Informazione, windowTitle());
        return;
    }
    motore->ofrmVStampa = FabbricaFinestraAnteprima();
    motore->ofrmStampaInCorso = FabbricaFinestraAvanzamento();
    motore->ogPrtStam = stampantiProgramma().Printer();
    motore->ogOpzSta = Opzioni();

    // The engine's orientation numbers differ from the button indexes: button 0, "Orizzontale",
    // gives 2 and button 1, "Verticale", gives 1.
    const int orientamento = OptOrientamento[0]->isChecked() ? 2 : 1;
    QString tipo;
    if (OptTipsta[0]->isChecked())
        tipo = QStringLiteral("V");
    else if (OptTipsta[1]->isChecked())
        tipo = QStringLiteral("T");
    // With the group disabled the columns are not the user's choice, so an empty type is allowed
    // through.
    if (tipo.isEmpty() && FraTipSta->isEnabled()) {
        dialoghi().MsgBox(QStringLiteral("Scegliere un tipo di stampa"), Msg::OkSolo);
        OptTipsta[0]->setFocus();
        return;
    }
    // Only a print to the printer needs the device set; && keeps ImpostaStampante from being
    // called for the screen or a file.
    if (motore->ogOpzSta->oiStaVid == OpzioniStampa::Stampante && !ImpostaStampante(*motore->ogOpzSta, 0)) {
        Messaggio(QStringLiteral("Impossibile impostare la stampante predefinita\r\nper stampare su ") +
                  motore->ogOpzSta->osNomeStampante +
                  QStringLiteral(" uscire dal programma e rientrare\r\nOppure scegliere un'altra stampante"));
        return;
    }
    // The engine is let go before the print starts, so a press during the print cannot reach it again.
    ElencoStampabile* elenco = m_elenco;
    m_elenco = nullptr;
    m_inStampa = true;
    // AvviaStampa works on a local font, and what it holds afterwards becomes the dialog's font.
    QFont font = m_font;
    elenco->AvviaStampa(font, orientamento, tipo);
    m_font = font;
    // This must be lowered before close(): otherwise closeEvent would hide the window again and
    // ignore the request. Deletion on close is deferred by Qt, so this method can still return
    // normally.
    m_inStampa = false;
    if (m_chiusuraRichiesta)
        close();
}

void FrmCtrlEleStampa::closeEvent(QCloseEvent* evento) {
    // The print runs inside this dialog's "&STAMPA": closed meanwhile, it only hides and unloads once the print
    // is over, so the running click never outlives its window.
    if (m_inStampa) {
        m_chiusuraRichiesta = true;
        hide();
        evento->ignore();
        return;
    }
    evento->accept();
    shell::ChiudiProgrammaPrg(shell::ModoChiusura::DalTimer);
}

} // namespace printing
