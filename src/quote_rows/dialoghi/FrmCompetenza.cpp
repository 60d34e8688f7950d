/*
 * Shows a row's accrual kind and dates, splits its amount into the shares before, within and after
 * the accounting period, and hands the edited result to the opener. The opener sets the public
 * fields and then calls mostra, which copies them into the controls. A kind clicked, or a date
 * left with a different text, runs CalcolaImp, which blanks the shares and works them out again.
 * Confirming writes kind and dates back into the same fields and sets obOk. The closing runs
 * through closeEvent, which calls the opener once while the dialog still exists.
 */
#include "FrmCompetenza.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "CalcoloCompetenza.h"
#include "ColoriWindows.h"
#include "ControlliCampo.h"
#include "ControlliDialoghiRighe.h"
#include "ControlliDisegnati.h"
#include "ErroreEsecuzione.h"
#include "FinestraDialoghiRighe.h"
#include "FrameworkFinestre.h"
#include "CifreEsatte.h"
#include "LarghezzaTesti.h"
#include "Globali.h"
#include "RegistroFinestre.h"
#include "Twips.h"
#include "UtilGenerali.h"
#include "frmMsgCom.h"

namespace quote_rows {

using ControlliDisegnati::Casella;
using ControlliDisegnati::Etichetta;
using ControlliDisegnati::Pulsante;

namespace {

// The widest amount of a row, which the dialog shows and shares out.
QString CifraDellaRiga() {
    return LarghezzaTesti::CifraPiuLarga(CifreEsatte::kImporti, 2);
}

} // namespace

FrmCompetenza::FrmCompetenza(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmCompetenza"));
    setWindowTitle(QStringLiteral("Quadro Competenza"));
    // An accepted close deletes the dialog, so whoever keeps it needs a guarded pointer and must
    // read the result during the call-back.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(Twips::InPixel(7800), Twips::InPixel(4800));

    // These two calls fill the control maps that the rest of the constructor looks up: for an
    // index not yet inserted the map gives null, and the filter and tab order below would fail.
    costruisciRiga();
    costruisciPeriodo();

    comOk = Pulsante(this, "comOk", QStringLiteral("&Ok"), Twips::Rettangolo(2280, 4230, 1275, 420));
    ComAnnulla = Pulsante(this, "ComAnnulla", QStringLiteral("&Annulla"), Twips::Rettangolo(4260, 4230, 1275, 420));
    connect(comOk, &QPushButton::clicked, this, &FrmCompetenza::comOk_Click);
    connect(ComAnnulla, &QPushButton::clicked, this, &FrmCompetenza::ComAnnulla_Click);
    // Only the two dates are watched for focus; the other boxes sit in a disabled frame and cannot
    // take it.
    for (int i : {CampoCompetenza::DataDa, CampoCompetenza::DataA})
        txt.value(i)->installEventFilter(this);
    setTabOrder(txt.value(CampoCompetenza::DataDa), txt.value(CampoCompetenza::DataA));
    setTabOrder(txt.value(CampoCompetenza::DataA), comOk);
    setTabOrder(comOk, ComAnnulla);

    obOk = false;
    shell::finestre().Registra(this);
    util::ImpostaFormCarica(*this, 0, 0, 0, 0, 0, 0, 0, -1, -1);
    util::CompletaFormCarica(*this, 0, 0, 0, 0, 0, 0, 0, -1);
}

// The quote and the row, shown only.
void FrmCompetenza::costruisciRiga() {
    picFisso = new QFrame(this);
    picFisso->setObjectName(QStringLiteral("picFisso"));
    picFisso->setGeometry(Twips::Rettangolo(0, 0, 7800, 2040));
    static_cast<QFrame*>(picFisso)->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Etichetta(picFisso, QStringLiteral("label1_120"), QStringLiteral("Numero Riferimento:"),
              Twips::Rettangolo(120, 150, 2040, 285));
    txt.insert(CampoCompetenza::NumRif,
               Casella(picFisso, CampoCompetenza::NumRif, Twips::Rettangolo(2220, 120, 1200, 315)));
    Etichetta(picFisso, QStringLiteral("label1_130"), QStringLiteral("Del:"), Twips::Rettangolo(3600, 150, 500, 285));
    txt.insert(CampoCompetenza::DataRif,
               Casella(picFisso, CampoCompetenza::DataRif, Twips::Rettangolo(4140, 120, 1300, 315)));
    Etichetta(picFisso, QStringLiteral("label1_140"), QStringLiteral("Articolo"),
              Twips::Rettangolo(120, 540, 2040, 285));
    txt.insert(CampoCompetenza::Articolo,
               Casella(picFisso, CampoCompetenza::Articolo, Twips::Rettangolo(2220, 510, 1800, 315)));
    lab.insert(DatoCompetenza::DescArticolo, Etichetta(picFisso, QStringLiteral("lab_140"), QString(),
                                                       Twips::Rettangolo(4080, 510, 3600, 315), true));
    label1.insert(DidascaliaCompetenza::Intestatario,
                  Etichetta(picFisso, QStringLiteral("label1_150"), QStringLiteral("Cliente:"),
                            Twips::Rettangolo(120, 930, 2040, 285)));
    txt.insert(CampoCompetenza::Intestatario,
               Casella(picFisso, CampoCompetenza::Intestatario, Twips::Rettangolo(2220, 900, 1500, 315)));
    lab.insert(DatoCompetenza::RagSoc, Etichetta(picFisso, QStringLiteral("lab_150"), QString(),
                                                 Twips::Rettangolo(3780, 900, 3900, 315), true));
    lab.insert(DatoCompetenza::RagSoc2, Etichetta(picFisso, QStringLiteral("lab_155"), QString(),
                                                  Twips::Rettangolo(3780, 1260, 3900, 315), true));
    Etichetta(picFisso, QStringLiteral("label1_160"), QStringLiteral("Imponibile:"),
              Twips::Rettangolo(120, 1650, 2040, 285));
    txt.insert(CampoCompetenza::Imponibile,
               Casella(picFisso, CampoCompetenza::Imponibile, Twips::Rettangolo(2220, 1620, 1500, 315)));
    txt.value(CampoCompetenza::Imponibile)->setAlignment(Qt::AlignRight);
    // the row's amount shows whole up to the largest one a row accepts
    LarghezzaTesti::Mantieni(txt.value(CampoCompetenza::Imponibile), txt.value(CampoCompetenza::Imponibile)->width(),
                             LarghezzaTesti::Modo::Testo, CifraDellaRiga());
    // Disabling the frame disables the boxes inside it as well, while mostra can still write their
    // texts.
    picFisso->setEnabled(false);
}

// The accrual kind, the period and the amount's shares.
void FrmCompetenza::costruisciPeriodo() {
    auto* tipo = new QGroupBox(QStringLiteral("Tipo competenza"), this);
    tipo->setObjectName(QStringLiteral("fraTipo"));
    tipo->setGeometry(Twips::Rettangolo(120, 2160, 2400, 1500));
    // The position in this list is also the button's index, so the order must follow
    // TipoCompetenza: 0 none, 1 by day, 2 by month.
    const QStringList opzioni = {QStringLiteral("Nessuna"), QStringLiteral("Giornaliera"), QStringLiteral("Mensile")};
    for (int i = 0; i < opzioni.size(); ++i) {
        auto* o = new QRadioButton(opzioni.at(i), tipo);
        o->setObjectName(QStringLiteral("Opt_%1").arg(i));
        o->setGeometry(Twips::Rettangolo(180, 330 + i * 360, 2100, 300));
        Opt.insert(i, o);
        // clicked answers the user only, not setChecked, so code that selects a kind has to call
        // Opt_Click itself.
        connect(o, &QRadioButton::clicked, this, [this, i] { Opt_Click(i); });
    }

    Etichetta(this, QStringLiteral("label1_0"), QStringLiteral("Competenza"), Twips::Rettangolo(2760, 2220, 2000, 285));
    Etichetta(this, QStringLiteral("label1_10"), QStringLiteral("dal:"), Twips::Rettangolo(2760, 2580, 420, 285));
    txt.insert(CampoCompetenza::DataDa,
               Casella(this, CampoCompetenza::DataDa, Twips::Rettangolo(3180, 2550, 1380, 315)));
    Etichetta(this, QStringLiteral("label1_20"), QStringLiteral("al:"), Twips::Rettangolo(4740, 2580, 360, 285));
    txt.insert(CampoCompetenza::DataA, Casella(this, CampoCompetenza::DataA, Twips::Rettangolo(5100, 2550, 1380, 315)));
    Etichetta(this, QStringLiteral("label1_30"), QStringLiteral("Quote:  Anno prec.:"),
              Twips::Rettangolo(2760, 3000, 2000, 285));
    Etichetta(this, QStringLiteral("label1_40"), QStringLiteral("Anno corrente:"),
              Twips::Rettangolo(2760, 3360, 2000, 285));
    Etichetta(this, QStringLiteral("label1_50"), QStringLiteral("Anni successivi:"),
              Twips::Rettangolo(2760, 3720, 2000, 285));
    for (int i : {DatoCompetenza::QuotaPrecedenti, DatoCompetenza::QuotaCorrente, DatoCompetenza::QuotaSuccessivi}) {
        QLabel* quota = Etichetta(
            this, QStringLiteral("lab_%1").arg(i), QString(),
            Twips::Rettangolo(4860, 2970 + (i - DatoCompetenza::QuotaPrecedenti) / 10 * 360, 1620, 315), true);
        quota->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        LarghezzaTesti::Mantieni(quota, quota->width(), LarghezzaTesti::Modo::Almeno, CifraDellaRiga());
        lab.insert(i, quota);
    }
}

void FrmCompetenza::mostra() {
    txt.value(CampoCompetenza::NumRif)->setText(osNumRif);
    txt.value(CampoCompetenza::DataRif)->setText(osDataRif);
    txt.value(CampoCompetenza::Articolo)->setText(osArticolo);
    txt.value(CampoCompetenza::Intestatario)->setText(osIntest);
    txt.value(CampoCompetenza::Imponibile)->setText(osImporto);
    lab.value(DatoCompetenza::DescArticolo)->setText(osLabArticolo);
    lab.value(DatoCompetenza::RagSoc)->setText(osIntRagSoc);
    lab.value(DatoCompetenza::RagSoc2)->setText(osIntRagSoc2);
    label1.value(DidascaliaCompetenza::Intestatario)
        ->setText(obClieForn ? QStringLiteral("Cliente:") : QStringLiteral("Fornitore:"));
    // The dates go in before the kind is applied. With kind none Opt_Click empties them again, so
    // a row that has dates but no kind shows two blank, disabled boxes.
    txt.value(CampoCompetenza::DataDa)->setText(osDataCompDa);
    txt.value(CampoCompetenza::DataA)->setText(osDataCompA);
    // The kind's case counts here: only "M" and "G" select a period.
    const int scelta = osTipoComp == QLatin1String("M")   ? TipoCompetenza::Mensile
                       : osTipoComp == QLatin1String("G") ? TipoCompetenza::Giornaliera
                                                          : TipoCompetenza::Nessuna;
    Opt.value(scelta)->setChecked(true);
    // Selecting the button above raises no click; this call sets the date boxes for the kind and
    // works out the first shares.
    Opt_Click(scelta);
}

// Applies a kind to the date boxes. None empties and locks them; the other two unlock them and
// fill only a blank box, from the dates the dialog was opened with. Changing from by day to by
// month therefore keeps a typed date, while passing through none loses it and brings the opening
// date back.
void FrmCompetenza::Opt_Click(int Index) {
    QLineEdit* da = txt.value(CampoCompetenza::DataDa);
    QLineEdit* a = txt.value(CampoCompetenza::DataA);
    if (Index == 0) {
        da->clear();
        a->clear();
        da->setEnabled(false);
        a->setEnabled(false);
    } else {
        const UtilGenerali& u = ggUtil();
        if (u.EVuoto(da))
            da->setText(osDataCompDa);
        if (u.EVuoto(a))
            a->setText(osDataCompA);
        da->setEnabled(true);
        a->setEnabled(true);
    }
    // Needed even when the dates stay as they were, because the calculation depends on whether the
    // kind is by day.
    CalcolaImp();
}

// A date fails when it is blank, cannot be read as a date, or its box has the error colour as
// background. The colour counts as state: the check made on leaving the box leaves its verdict
// there, so repainting the box changes the answer given here.
bool FrmCompetenza::DataNonValida(int Index) const {
    const QLineEdit* campo = txt.value(Index);
    return ggUtil().EVuoto(campo) || !ggUtil().ValoreData(campo).isValid() ||
           UtilGenerali::ColoreSfondo(campo) ==
               ColoriWindows::NumeroWindows(ColoriWindows::ColoreDaWindows(shell::globali().glColoreErrore));
}

void FrmCompetenza::CalcolaImp() {
    // Blanked before anything can return or fail, so shares of an earlier period never stay beside
    // new dates.
    for (int i : {DatoCompetenza::QuotaPrecedenti, DatoCompetenza::QuotaCorrente, DatoCompetenza::QuotaSuccessivi})
        lab.value(i)->clear();
    if (DataNonValida(CampoCompetenza::DataDa) || DataNonValida(CampoCompetenza::DataA))
        return;
    // Caught here because the callers are Qt slots and an event filter, which an exception must
    // not leave.
    try {
        MostraQuote();
    } catch (const std::exception&) {
        // The menu link failed to give the accounting period: the quotas stay empty and the user is told.
        shell::frmMsgCom::MsgErrfrm();
    }
}

// Expects the three labels already blank and a caller that handles exceptions, as CalcolaImp
// provides. Each early return leaves the shares empty.
void FrmCompetenza::MostraQuote() {
    const auto& g = shell::globali();
    const UtilGenerali& u = ggUtil();
    const QDate da = u.ValoreData(txt.value(CampoCompetenza::DataDa), true);
    const QDate a = u.ValoreData(txt.value(CampoCompetenza::DataA), true);
    if (!da.isValid() || !a.isValid())
        return;
    QDate inizio, fine;
    // Gives the first and last day of the accounting period for oiAnno, the limits against which
    // the row's dates are split.
    PeriodoContabile(oiAnno, inizio, fine);
    const QuoteCompetenza quote =
        CalcolaQuoteCompetenza(da, a, u.ValoreDouble(osImporto, true),
                               Opt.value(TipoCompetenza::Giornaliera)->isChecked(), inizio, fine, g.giNumDecMonDitta);
    if (!quote.calcolate)
        return;
    // The shares before and after are written only when the result holds one; otherwise their
    // labels stay blank instead of showing a zero. The current share is written whenever the
    // calculation succeeded.
    if (quote.precedenti)
        lab.value(DatoCompetenza::QuotaPrecedenti)->setText(u.FormattaValore(*quote.precedenti, g.gsMascMonDittaIns));
    lab.value(DatoCompetenza::QuotaCorrente)->setText(u.FormattaValore(quote.corrente, g.gsMascMonDittaIns));
    if (quote.successivi)
        lab.value(DatoCompetenza::QuotaSuccessivi)->setText(u.FormattaValore(*quote.successivi, g.gsMascMonDittaIns));
}

void FrmCompetenza::txt_GotFocus(int Index) {
    QLineEdit* campo = txt.value(Index);
    if (!campo)
        return;
    campo->selectAll();
    try {
        util::EvidenziaCampo(campo);
    } catch (const ErroreEsecuzione&) {
        // No active window (the dialog is being shown): the focus colour waits for the next focus.
    }
    // Remembers the text on entry; txt_LostFocus compares with it to tell whether the date
    // changed.
    campo->setProperty("Tag", campo->text());
}

void FrmCompetenza::txt_LostFocus(int Index) {
    QLineEdit* campo = txt.value(Index);
    if (!campo)
        return;
    // The focus colour comes off before the check, since the background must afterwards show the
    // check's verdict, which DataNonValida reads.
    util::TogliEvidenzaCampo(campo);
    if (Index != CampoCompetenza::DataDa && Index != CampoCompetenza::DataA)
        return;
    shell::ControllaCampo(*campo, TipoValore::Data, shell::ModoControllo::Colore, std::nullopt, nullptr, true);
    // Compared after the check, so the text is the one the box finally holds. An unchanged date
    // keeps the shares already shown.
    if (campo->text() != campo->property("Tag").toString())
        CalcolaImp();
}

bool FrmCompetenza::eventFilter(QObject* oggetto, QEvent* evento) {
    for (int i : {CampoCompetenza::DataDa, CampoCompetenza::DataA}) {
        if (oggetto != txt.value(i))
            continue;
        if (evento->type() == QEvent::FocusIn)
            txt_GotFocus(i);
        else if (evento->type() == QEvent::FocusOut)
            txt_LostFocus(i);
    }
    // The focus event is not consumed here: it goes on to the base class, so the box still does
    // its own focus handling.
    return QDialog::eventFilter(oggetto, evento);
}

// Checks the input and only then changes the result fields, so a refused confirmation leaves obOk
// false and the opening values intact, with the focus on the box to correct.
void FrmCompetenza::comOk_Click() {
    // With kind none the boxes are empty and locked, so there is nothing to check; confirming then
    // hands back a blank kind and blank dates, which clear the row's period.
    if (!Opt.value(TipoCompetenza::Nessuna)->isChecked()) {
        for (int i : {CampoCompetenza::DataDa, CampoCompetenza::DataA}) {
            if (DataNonValida(i)) {
                shell::frmMsgCom::msgCom(QStringLiteral("data mancante o non valida"));
                txt.value(i)->setFocus();
                return;
            }
        }
        // Both dates are known to be valid by now, so only their order is left to test.
        if (ggUtil().ControllaIntervallo(ggUtil().ValoreData(txt.value(CampoCompetenza::DataDa)),
                                         ggUtil().ValoreData(txt.value(CampoCompetenza::DataA)), 7) != 0) {
            shell::frmMsgCom::msgCom(QStringLiteral("data Da maggiore della data A"));
            txt.value(CampoCompetenza::DataA)->setFocus();
            return;
        }
    }
    // Has to be set before the unload: closeEvent asks about leaving without saving while it is
    // false, and the opener ignores the result.
    obOk = true;
    // The same codes mostra reads: "M", "G" or blank. A blank kind does not last as a choice,
    // because the next opening on that row proposes the revenue account's kind again.
    osTipoComp = Opt.value(TipoCompetenza::Mensile)->isChecked()       ? QStringLiteral("M")
                 : Opt.value(TipoCompetenza::Giornaliera)->isChecked() ? QStringLiteral("G")
                                                                       : QString();
    osDataCompDa = txt.value(CampoCompetenza::DataDa)->text();
    osDataCompA = txt.value(CampoCompetenza::DataA)->text();
    shell::finestre().Scarica(this);
}

void FrmCompetenza::ComAnnulla_Click() {
    obOk = false;
    shell::finestre().Scarica(this);
}

// The Esc key arrives here. The base version would hide the dialog without a close event, so there
// would be no question and no call-back, and the rows window would stay disabled.
void FrmCompetenza::reject() {
    ComAnnulla_Click();
}

// Decides whether the dialog may go and tells the opener. A confirmed dialog closes at once; any
// other asks first, and stays open with its contents unless the answer is 1, the "Sì" button.
void FrmCompetenza::closeEvent(QCloseEvent* evento) {
    // A further close event after the first accepted one passes straight through, without a second
    // question or call-back.
    if (m_scaricato) {
        evento->accept();
        return;
    }
    if (!obOk && shell::frmMsgCom::msgCom(QStringLiteral("Confermi uscita senza salvataggio dei dati"),
                                          QStringLiteral("&Sì"), QStringLiteral("&No")) != 1) {
        evento->ignore();
        return;
    }
    // Marked before the call-back, so a close set off by the opener's own work does not come round
    // again.
    m_scaricato = true;
    // Called before the event is accepted, while the fields can still be read. A dialog without an
    // opener just closes.
    if (ofrmDett)
        ofrmDett->DopoCompetenza();
    evento->accept();
}

void FrmCompetenza::Form_KeyDown(int& KeyCode, int& Shift) {
    // A positive answer means the key has been dealt with, so it must not move the focus as well.
    if (util::GestisciTastiForm(KeyCode, Shift, *this) > 0)
        return;
    QString parola, tasto;
    util::TastiNavigazione(KeyCode, Shift, *this, 0, 0, 0, 0, parola, tasto);
}

void FrmCompetenza::Form_KeyPress(int& KeyAscii) {
    // The filtered code goes back through the reference, so the caller goes on with the replaced
    // key.
    KeyAscii = util::FiltraTasto(KeyAscii);
}

} // namespace quote_rows
