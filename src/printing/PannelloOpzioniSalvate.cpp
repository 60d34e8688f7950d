// The panel that saves the options of a print in the INI files, or deletes saved ones: its controls, the values
// it shows and the keys it writes.
#include "PannelloOpzioniSalvate.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "ControlliCampo.h"
#include "ControlliSceltaStam.h"
#include "CorvaneUtilStampe.h"
#include "Dialoghi.h"
#include "EtichettaElisa.h"
#include "Globali.h"
#include "Ini.h"
#include "OpzioniStampa.h"
#include "Twips.h"
#include "UtilGenerali.h"
#include "Zoom.h"
#include "TestoVuoto.h"

namespace printing {

namespace {

// Count of option rows. The constructor uses each row number with `at()` on both Didascalie and
// Chiavi or on the lists built from them, so a new option needs an entry in both lists, a case in
// ValoreDaSalvare and this count raised.
constexpr int NumOpzioni = 25;

// The position in this list is the option's number: caption `i`, key `i` of Chiavi and box
// `Che[i]` belong together, and the OpzioneSalvata constants index the same order. Insert an entry
// in one list only and every later caption stands beside the wrong key.
const QStringList& Didascalie() {
    static const QStringList d = {
        QStringLiteral("Dove stampare:"),
        QStringLiteral("Forza verticale:"),
        QStringLiteral("File di stampa per stampe su file:"),
        QStringLiteral("Formato di stampa per stampe su file:"),
        QStringLiteral("Path di default:"),
        QStringLiteral("Separatore campi per stampe su file:"),
        QStringLiteral("Qualificatore testo per stampe su file:"),
        QStringLiteral("Tolgo il formato nei campi numerici  per stampe su file:"),
        QStringLiteral("Fattore di visualizzazione:"),
        QStringLiteral("Memorizza pagine per stampa a video:"),
        QStringLiteral("Nome file per stampa fissa:"),
        QStringLiteral("Stampa fissa su:"),
        QStringLiteral("Righe vuote in alto per stampa fissa:"),
        QStringLiteral("Righe vuote in basso per stampa fissa:"),
        QStringLiteral("Numero di colonne per stampa fissa:"),
        QStringLiteral("Righe per pagina per stampa fissa:"),
        QStringLiteral("Sequenza inizio compresso:"),
        QStringLiteral("Sequenza fine compresso:"),
        QStringLiteral("Stampa in compresso per stampa fissa:"),
        QStringLiteral("Nome stampante:"),
        QStringLiteral("Porta stampante:"),
        QStringLiteral("Cassetto:"),
        QStringLiteral("Nome file Pdf autom."),
        QStringLiteral("Invia per Email"),
        QStringLiteral("Tipo carta:"),
    };
    return d;
}

// INI key names, in the same order as the captions: position 8 is "Fatt" here and the zoom caption
// there. Saved files are addressed by these names, so renaming one leaves the value already stored
// under the old name unread.
const QStringList& Chiavi() {
    static const QStringList c = {
        QStringLiteral("StaVid"),      QStringLiteral("ForzaVert"),     QStringLiteral("FileName"),
        QStringLiteral("FileForm"),    QStringLiteral("PathDefault"),   QStringLiteral("SepCampi"),
        QStringLiteral("DelimStr"),    QStringLiteral("NumNoForm"),     QStringLiteral("Fatt"),
        QStringLiteral("MemVid"),      QStringLiteral("FisFileName"),   QStringLiteral("FisStampante"),
        QStringLiteral("FisMrAlt"),    QStringLiteral("FisMrBas"),      QStringLiteral("FisColonne"),
        QStringLiteral("FisRighe"),    QStringLiteral("FisCodIniComp"), QStringLiteral("FisCodFinComp"),
        QStringLiteral("FisUtilComp"), QStringLiteral("NomeStampante"), QStringLiteral("NomePorta"),
        QStringLiteral("Cassetto"),    QStringLiteral("PdfNomeAutom"),  QStringLiteral("InviaEmail"),
        QStringLiteral("TipoCarta"),
    };
    return c;
}

// Text for the eye only. The INI receives -1 and 0, or S and N, from ValoreDaSalvare.
QString SiNo(bool vero) {
    return vero ? QStringLiteral("Sì") : QStringLiteral("No");
}

// The zoom factor as saved: the options' factor relative to the print windows' zoom, two decimals.
double FattoreDaSalvare(const OpzioniStampa& o) {
    // A factor of 1.5 with a print window zoom of 1.25 is saved as 1.2. A zoom of zero or less
    // would make the division meaningless, so the options' factor is then returned as it is,
    // without rounding.
    const double risoluzione = shell::globali().gdRisVidStampa;
    if (risoluzione > 0)
        return ggUtil().Arrotonda(o.FattoreVideo() / risoluzione, QStringLiteral("A"), 1, -2);
    return o.FattoreVideo();
}

// Built with braces: a single value leaves `cancella` false, a second one sets it. The text may be
// filled even when the key is to be deleted, so the flag decides and not an empty text.
struct Valore {
    QString testo;
    bool cancella = false; // the key is deleted instead of written
};

// What option `i` writes, by the options' current values.
Valore ValoreDaSalvare(const OpzioniStampa& o, int i) {
    // Whole numbers go out as plain digits, without the thousands separators a locale could add.
    const auto intero = [](int n) { return QString::number(n); };
    switch (i) {
    case OpzioneSalvata::StaVid:
        return {intero(o.oiStaVid)};
    case OpzioneSalvata::ForzaVert:
        return {intero(o.ForzaVerticale())};
    case OpzioneSalvata::FileName:
        // An empty name deletes the key instead of writing an empty value, so no blank entry is
        // left in the section. The other free texts below follow the same rule.
        return {o.NomeFile(), TestoVuoto(o.NomeFile())};
    case OpzioneSalvata::FileForm:
        return {intero(o.FormatoFile())};
    case OpzioneSalvata::PathDefault:
        return {o.CartellaPredefinita(), TestoVuoto(o.CartellaPredefinita())};
    case OpzioneSalvata::SepCampi:
        // No separator has no character code: the key goes, and the default separator is read back.
        return o.SeparatoreCampi().isEmpty() ? Valore{QString(), true}
                                             : Valore{intero(o.SeparatoreCampi().at(0).unicode())};
    // Unlike the separator, having no delimiter is a choice that must be remembered: it is written
    // as "-1", a number no character code can have. A double quote is written as "34".
    case OpzioneSalvata::DelimStr: {
        const QString d = o.DelimitatoreTesto();
        if (d.isEmpty())
            return {QStringLiteral("-1")};
        return {intero(d.at(0).unicode()), TestoVuoto(d)};
    }
    case OpzioneSalvata::NumNoForm:
        // Flags of this kind are brought to two values: exactly -1 stays "-1", anything else
        // becomes "0".
        return {o.NumeriNonFormattati() == -1 ? QStringLiteral("-1") : QStringLiteral("0")};
    // Always with the decimal point, whatever the system's number format: it is read back in both forms.
    case OpzioneSalvata::Fatt:
        // Format 'g' drops useless zeros: 1.2 gives "1.2" and 1 gives "1", not "1.00".
        return {QString::number(FattoreDaSalvare(o), 'g', 12)};
    case OpzioneSalvata::MemVid:
        return {intero(o.MemorizzaVideo())};
    case OpzioneSalvata::FisFileName:
        return {o.FissoNomeFile(), TestoVuoto(o.FissoNomeFile())};
    case OpzioneSalvata::FisStampante:
        return {o.FissoStampante() == -1 ? QStringLiteral("-1") : QStringLiteral("0")};
    case OpzioneSalvata::FisMrAlt:
        return {intero(o.FissoMargineAlto())};
    case OpzioneSalvata::FisMrBas:
        return {intero(o.FissoMargineBasso())};
    case OpzioneSalvata::FisColonne:
        return {intero(o.FissoColonne())};
    case OpzioneSalvata::FisRighe:
        return {intero(o.FissoRighe())};
    case OpzioneSalvata::FisCodIniComp:
        return {o.FissoCodiceInizioCompr(), TestoVuoto(o.FissoCodiceInizioCompr())};
    case OpzioneSalvata::FisCodFinComp:
        return {o.FissoCodiceFineCompr(), TestoVuoto(o.FissoCodiceFineCompr())};
    case OpzioneSalvata::FisUtilComp:
        return {o.FissoUsaCompresso() == -1 ? QStringLiteral("-1") : QStringLiteral("0")};
    case OpzioneSalvata::NomeStampante:
        // The name passes through NomeStampanteSessione before it is written, while the deletion
        // is decided on the options' own name, which is also the one shown in the panel.
        return {NomeStampanteSessione(o.osNomeStampante), TestoVuoto(o.osNomeStampante)};
    case OpzioneSalvata::NomePorta:
        return {o.NomePortaStampa(), TestoVuoto(o.NomePortaStampa())};
    case OpzioneSalvata::Cassetto: {
        // Tray 0 is the printer's default, shown as "Default" by MettiValOpz: its key is deleted,
        // so no fixed number is stored for it.
        const int n = o.ParIntero(QStringLiteral("NumCassetto"));
        return {intero(n), n == 0};
    }
    case OpzioneSalvata::PdfNomeAutom:
        // This option and the e-mail one are written as the letters S and N, not as the -1 and 0
        // of the flags above.
        return {o.ParVero(QStringLiteral("PdfAutomAbil")) ? QStringLiteral("S") : QStringLiteral("N")};
    case OpzioneSalvata::InviaEmail:
        return {o.ParVero(QStringLiteral("EmailInvia")) ? QStringLiteral("S") : QStringLiteral("N")};
    case OpzioneSalvata::TipoCarta: {
        // Same rule as the tray: paper type 0 deletes the key.
        const int n = o.ParIntero(QStringLiteral("NumTipoCarta"));
        return {intero(n), n == 0};
    }
    // An option number without a case gives an empty text with `cancella` false, so comOk_Click
    // would write an empty value under its key. A new option must get its case here.
    default:
        return {};
    }
}

} // namespace

// Builds all the controls once; Apri only refills and shows them. They are children of the panel,
// or of its group boxes, and are destroyed with it. The window is kept as a reference, so it must
// live longer than the panel.
PannelloOpzioniSalvate::PannelloOpzioniSalvate(FinestraOpzioniSalvate& finestra, QWidget* padre)
    : QFrame(padre), m_finestra(finestra) {
    setObjectName(QStringLiteral("PicSalPar"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    // A child widget does not paint a background of its own by default: without this the controls
    // of the window underneath would show between those of the panel.
    setAutoFillBackground(true);
    // Measures are in twips. The right column ends at 5760 + 3630 + 1860 = 11250 and the buttons
    // at 6600 + 435 = 7035, so both stay inside 11400 by 7200.
    setGeometry(Twips::Rettangolo(0, 0, 11400, 7200));
    // Laid out for the 8-point sans-serif of the suite's windows: two lines of a caption fill a row.
    QFont carattere = font();
    carattere.setPointSize(8);
    setFont(carattere);
    // Over the whole window: its controls grow and shrink with the window's zoom.
    shell::ZoomAncheNelContenuto(*this);

    // Radio buttons exclude each other among children of the same parent. The two group boxes
    // therefore keep the choice of the file independent of the choice of the section.
    FraQualeIni = new QGroupBox(QStringLiteral("Dove salvare"), this);
    FraQualeIni->setObjectName(QStringLiteral("FraQualeIni"));
    FraQualeIni->setGeometry(Twips::Rettangolo(120, 60, 5520, 900));
    OptIniPers = new QRadioButton(QStringLiteral("Parametri di questo terminale"), FraQualeIni);
    OptIniPers->setObjectName(QStringLiteral("OptIniPers"));
    OptIniPers->setGeometry(Twips::Rettangolo(120, 270, 5200, 285));
    OptIniStd = new QRadioButton(QStringLiteral("Parametri comuni a tutti i terminali"), FraQualeIni);
    OptIniStd->setObjectName(QStringLiteral("OptIniStd"));
    OptIniStd->setGeometry(Twips::Rettangolo(120, 570, 5200, 285));
    // One button of the pair starts checked, so there is always a destination: comOk_Click tests
    // only this one and takes the common file whenever it is off.
    OptIniPers->setChecked(true);

    FraDoveSalva = new QGroupBox(QStringLiteral("In quale zona parametri"), this);
    FraDoveSalva->setObjectName(QStringLiteral("FraDoveSalva"));
    FraDoveSalva->setGeometry(Twips::Rettangolo(5760, 60, 5520, 900));
    OptSalInStamp = new QRadioButton(QStringLiteral("Solo per questa stampa"), FraDoveSalva);
    OptSalInStamp->setObjectName(QStringLiteral("OptSalInStamp"));
    OptSalInStamp->setGeometry(Twips::Rettangolo(120, 270, 5200, 285));
    OptSalInDef = new QRadioButton(QStringLiteral("Nei valori di default"), FraDoveSalva);
    OptSalInDef->setObjectName(QStringLiteral("OptSalInDef"));
    OptSalInDef->setGeometry(Twips::Rettangolo(120, 570, 5200, 285));
    // The print's own section is the starting choice. Apri does not set the radio buttons again,
    // so a later opening finds the last choice made.
    OptSalInStamp->setChecked(true);

    // Two columns of options, each row a box, its caption and the value it would save.
    for (int i = 0; i < NumOpzioni; ++i) {
        // Thirteen rows go on the left (0-12) and twelve on the right (13-24). Option 15 falls in
        // column 1, row 2: left 120 + 5640 = 5760, top 1080 + 2 * 420 = 1920.
        const int colonna = i < 13 ? 0 : 1;
        const int riga = i < 13 ? i : i - 13;
        const int sinistra = 120 + colonna * 5640;
        const int alto = 1080 + riga * 420;
        auto* c = new QCheckBox(this);
        c->setObjectName(QStringLiteral("Che_%1").arg(i));
        c->setGeometry(Twips::Rettangolo(sinistra, alto, 300, 375));
        // Appended in the loop's order, so the index in the list equals the option number that
        // comOk_Click uses.
        Che << c;
        auto* l = new QLabel(Didascalie().at(i), this);
        l->setObjectName(QStringLiteral("LabDaSalvare_%1").arg(i));
        l->setWordWrap(true);
        l->setGeometry(Twips::Rettangolo(sinistra + 330, alto, 3240, 420));
        LabDaSalvare << l;
    }
    // Only 23 value boxes for 25 rows: boxes 0-21 stand beside the options of the same number, box
    // 22 beside row 24, the paper type. Rows 22 and 23, automatic PDF name and e-mail, show no
    // value. From 22 on, a LabValParam index is therefore not an option number.
    for (int i = 0; i < 23; ++i) {
        const int casella = i < 22 ? i : 24;
        // The check box already has its place in pixels, so only the offsets from it are converted
        // here. Passing this rectangle through Twips::Rettangolo again would scale it twice.
        const QRect r = Che[casella]->geometry();
        // A long path shows its start and its file name, and whole in its tooltip.
        auto* v = new EtichettaElisa(this);
        v->ImpostaElisione(Qt::ElideMiddle);
        v->setObjectName(QStringLiteral("LabValParam_%1").arg(i));
        v->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        v->setGeometry(r.x() + Twips::InPixel(3630), r.y(), Twips::InPixel(1860), Twips::InPixel(345));
        LabValParam << v;
    }

    // All the buttons share one row at 6600. The last row of options starts at 1080 + 12 * 420 =
    // 6120 and its caption ends at 6540, just above.
    auto bottone = [this](const QString& testo, const QString& nome, int sinistra) {
        auto* b = new QPushButton(testo, this);
        b->setObjectName(nome);
        b->setGeometry(Twips::Rettangolo(sinistra, 6600, 2400, 435));
        return b;
    };
    // A provisional caption: Apri replaces it with the one for saving or deleting at each opening.
    ComOk = bottone(QStringLiteral("Sal&va"), QStringLiteral("ComOk"), 120);
    ComAnnulla = bottone(QStringLiteral("Annu&lla"), QStringLiteral("ComAnnulla"), 2640);
    ComSelTutto = bottone(QStringLiteral("Seleziona &tutto"), QStringLiteral("ComSelTutto"), 6240);
    ComDeSelTutto = bottone(QStringLiteral("Deseleziona t&utto"), QStringLiteral("ComDeSelTutto"), 8760);
    connect(ComOk, &QPushButton::clicked, this, &PannelloOpzioniSalvate::comOk_Click);
    connect(ComAnnulla, &QPushButton::clicked, this, &PannelloOpzioniSalvate::ComAnnulla_Click);
    // `this` as the context object ties the connection to the panel's life, so the lambda cannot
    // run after the panel is gone.
    connect(ComSelTutto, &QPushButton::clicked, this, [this] { SelDeselSalOpz(true); });
    connect(ComDeSelTutto, &QPushButton::clicked, this, [this] { SelDeselSalOpz(false); });
    // Hidden explicitly, otherwise Qt would show this child together with its parent window. It
    // stays so until Apri.
    hide();
}

// Fills the values before showing the panel, so that the user does not see those of an earlier
// print, then ticks every box, dropping any selection left from the last opening.
void PannelloOpzioniSalvate::Apri(bool cancella) {
    MettiValOpz();
    SelDeselSalOpz(true);
    show();
    raise();
    // The panel looks the same in both modes except for two captions: this flag is what makes
    // comOk_Click delete instead of write. It must be set at every opening, because the value of
    // the previous one is still there.
    mbCancOpz = cancella;
    FraQualeIni->setTitle(cancella ? QStringLiteral("Dove cancellare") : QStringLiteral("Dove salvare"));
    ComOk->setText(cancella ? QStringLiteral("&Cancellare") : QStringLiteral("&Salvare"));
}

// One way only, from the options to the labels. Nothing is read back from the labels: comOk_Click
// computes the values again through ValoreDaSalvare. Without a print in hand the labels keep their
// old text.
void PannelloOpzioniSalvate::MettiValOpz() {
    if (!m_finestra.OpzioniInCorso())
        return;
    const OpzioniStampa& o = *m_finestra.OpzioniInCorso();
    // The list is indexed by the destination number itself: 0 is the printer, 1 the screen, 2 a
    // file and 3 the fixed print.
    const QStringList destinazioni = {QStringLiteral("Stampante"), QStringLiteral("Video"), QStringLiteral("File"),
                                      QStringLiteral("Fissa")};
    // A number outside 0-3 would be out of the list's range; the label is then left as it was.
    if (o.oiStaVid >= 0 && o.oiStaVid < destinazioni.size())
        LabValParam[OpzioneSalvata::StaVid]->setText(destinazioni.at(o.oiStaVid));
    LabValParam[OpzioneSalvata::ForzaVert]->setText(SiNo(o.ForzaVerticale() == -1));
    LabValParam[OpzioneSalvata::FileName]->setText(o.NomeFile());
    LabValParam[OpzioneSalvata::FileForm]->setText(o.DescrizioneFormato(o.FormatoFile()));
    const QString cartella = ggUtil().CartellaSenzaBarra(m_finestra.UltimoFileScelto());
    LabValParam[OpzioneSalvata::PathDefault]->setText(TestoVuoto(cartella) ? o.CartellaPredefinita() : cartella);
    const QString sep = o.SeparatoreCampi();
    // Invisible separators are shown by name. The tab must be tested first: trimmed() strips it as
    // well, so the second test would call it "Spazio". An empty separator stays an empty label.
    LabValParam[OpzioneSalvata::SepCampi]->setText(sep == QLatin1String("\t") ? QStringLiteral("Tab")
                                                   : !sep.isEmpty() && sep.trimmed().isEmpty()
                                                       ? QStringLiteral("Spazio")
                                                       : sep);
    LabValParam[OpzioneSalvata::DelimStr]->setText(o.DelimitatoreTesto());
    LabValParam[OpzioneSalvata::NumNoForm]->setText(SiNo(o.NumeriNonFormattati() != 0));
    // For reading on screen, with the Italian comma: 1.2 appears as "1,2" here and is saved as
    // "1.2".
    LabValParam[OpzioneSalvata::Fatt]->setText(QLocale(QLocale::Italian).toString(FattoreDaSalvare(o)));
    LabValParam[OpzioneSalvata::MemVid]->setText(QString::number(o.MemorizzaVideo()));
    LabValParam[OpzioneSalvata::FisFileName]->setText(o.FissoNomeFile());
    LabValParam[OpzioneSalvata::FisStampante]->setText(o.FissoStampante() != 0 ? QStringLiteral("Vero")
                                                                               : QStringLiteral("Falso"));
    LabValParam[OpzioneSalvata::FisMrAlt]->setText(QString::number(o.FissoMargineAlto()));
    LabValParam[OpzioneSalvata::FisMrBas]->setText(QString::number(o.FissoMargineBasso()));
    LabValParam[OpzioneSalvata::FisColonne]->setText(QString::number(o.FissoColonne()));
    LabValParam[OpzioneSalvata::FisRighe]->setText(QString::number(o.FissoRighe()));
    LabValParam[OpzioneSalvata::FisCodIniComp]->setText(o.FissoCodiceInizioCompr());
    LabValParam[OpzioneSalvata::FisCodFinComp]->setText(o.FissoCodiceFineCompr());
    LabValParam[OpzioneSalvata::FisUtilComp]->setText(SiNo(o.FissoUsaCompresso() != 0));
    LabValParam[OpzioneSalvata::NomeStampante]->setText(o.osNomeStampante);
    LabValParam[OpzioneSalvata::NomePorta]->setText(o.NomePortaStampa());
    // Zero and negative numbers both mean that nothing was chosen, and show as "Default".
    const auto numeroODefault = [](int n) { return n > 0 ? QString::number(n) : QStringLiteral("Default"); };
    LabValParam[OpzioneSalvata::Cassetto]->setText(numeroODefault(o.ParIntero(QStringLiteral("NumCassetto"))));
    // ValoreTipoCarta is the position among the value labels, TipoCarta the one among the options.
    // They differ because two options have no label; with the option number this would go past the
    // end of the list.
    LabValParam[OpzioneSalvata::ValoreTipoCarta]->setText(numeroODefault(o.ParIntero(QStringLiteral("NumTipoCarta"))));
}

// Sets the boxes whatever their state. Apri relies on it to start with everything ticked.
void PannelloOpzioniSalvate::SelDeselSalOpz(bool pbSelez) {
    for (QCheckBox* c : Che)
        c->setChecked(pbSelez);
}

// Settles file and section first, then checks them, and only then writes. When a check fails the
// panel stays open after the message, so the user can change the destination and try again.
void PannelloOpzioniSalvate::comOk_Click() {
    OpzioniStampa* opzioni = m_finestra.OpzioniInCorso();
    if (!opzioni)
        return;
    const shell::Globali& g = shell::globali();
    const QString file = OptIniPers->isChecked() ? g.gsIniTerminale : g.gsIniComune;
    // With the default section chosen the print's code is not needed, so a print without a code
    // can still save there.
    const QString sezione = OptSalInDef->isChecked() ? QStringLiteral("Opzioni Stampa") : opzioni->CodiceStampa();
    // Without a common INI, or a print without a code, there is nowhere to write: nothing is written anywhere else.
    if (TestoVuoto(file)) {
        dialoghi().MsgBox(QStringLiteral("Non è configurato un file di parametri comune a tutti i terminali."),
                          Msg::OkSolo | Msg::Esclamativo);
        return;
    }
    if (TestoVuoto(sezione)) {
        dialoghi().MsgBox(QStringLiteral("Questa stampa non ha un codice: scegliere \"Nei valori di default\"."),
                          Msg::OkSolo | Msg::Esclamativo);
        return;
    }
    // True only if no box is unticked; it decides between one call for the section and one call
    // for each key.
    bool tutte = true;
    for (QCheckBox* c : Che)
        tutte = tutte && c->isChecked();
    // Everything ticked on this terminal's own file: one call with an empty key covers the
    // section. The common file is left out of this shortcut on purpose of the test on OptIniPers,
    // and there the keys are deleted one by one, which touches only those of this panel.
    if (mbCancOpz && OptIniPers->isChecked() && tutte) {
        shell::ScriviIni(sezione, QString(), QString(), false, false, 1, true, false, file);
        hide();
        return;
    }
    // Numbers from StaVid to Cassetto must stay consecutive for this loop: it adds 22 options, and
    // the line after it the last 3, making the 25 of the panel. An option added after Cassetto
    // must be added to that line too, or its tick would have no effect.
    QList<int> ordine;
    for (int i = OpzioneSalvata::StaVid; i <= OpzioneSalvata::Cassetto; ++i)
        ordine << i;
    ordine << OpzioneSalvata::TipoCarta << OpzioneSalvata::PdfNomeAutom << OpzioneSalvata::InviaEmail;
    for (const int i : ordine) {
        if (!Che[i]->isChecked())
            continue;
        // Computed when deleting as well, though the text then has no use: the call below asks for
        // deletion if the panel is in delete mode or if the value itself is empty. Saving can
        // therefore delete a key, but deleting never writes one.
        const Valore v = ValoreDaSalvare(*opzioni, i);
        // The outcome of each write is not looked at: a failed key leaves the others written.
        shell::ScriviIni(sezione, Chiavi().at(i), v.testo, false, true, 1, false, mbCancOpz || v.cancella, file);
    }
    hide();
}

// Nothing to undo: ticking boxes changes neither the options nor the INI files, and the next Apri
// ticks and fills everything again.
void PannelloOpzioniSalvate::ComAnnulla_Click() {
    hide();
}

} // namespace printing
