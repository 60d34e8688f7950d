// The destination of the print and the options of each destination: the screen's zoom and page memory, the
// file's name, format, separator and qualifier, the fixed-length file or port, and the page range.
#include "FrmSceltaStam.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <cmath>

#include "ControlliCampo.h"
#include "Dialoghi.h"
#include "Globali.h"
#include "OpzioniStampa.h"
#include "UtilFinestre.h"
#include "UtilGenerali.h"
#include "frmVStaPar.h"

namespace printing {

namespace {

// A filter in the "name|pattern|name|pattern" form as the file dialog takes it ("name (pattern);;...").
QString FiltroQt(const QString& filtro) {
    // The parts come in pairs, description then patterns, and Qt wants the patterns apart by
    // spaces. "Compatibile Excel|*.csv;*.txt|Testo|*.txt" becomes "Compatibile Excel (*.csv
    // *.txt);;Testo (*.txt)". A last description without its pattern is dropped by the i + 1
    // bound.
    const QStringList parti = filtro.split(QLatin1Char('|'));
    QStringList voci;
    for (qsizetype i = 0; i + 1 < parti.size(); i += 2)
        voci << parti.at(i) + QStringLiteral(" (") +
                    QString(parti.at(i + 1)).replace(QLatin1Char(';'), QLatin1Char(' ')) + QLatin1Char(')');
    return voci.join(QStringLiteral(";;"));
}

} // namespace

// Switches the window to one destination. An index outside FraOpz leaves all the areas disabled
// and their visibility as it was. Without ogOpzSta only the areas change and nothing is recorded.
void FrmSceltaStam::OptStampaSu_Click(int indice) {
    for (QGroupBox* f : FraOpz)
        f->setEnabled(false);
    if (indice >= 0 && indice < FraOpz.size()) {
        FraOpz[indice]->setEnabled(true);
        FraOpz[indice]->raise();
        for (int i = 0; i < FraOpz.size(); ++i)
            FraOpz[i]->setVisible(i == indice);
    }
    if (!ogOpzSta)
        return;
    if (indice == OpzioniStampa::Video)
        ogOpzSta->ImpostaOpzioniCambiate(true);
    // The range check keeps an unknown index out of the options; it comes before VisStaAttuale so
    // that the new destination is already stored there.
    if (indice >= OpzioniStampa::Stampante && indice <= OpzioniStampa::Fissa)
        ogOpzSta->oiStaVid = indice;
    VisStaAttuale();
}

void FrmSceltaStam::MostraOpzVideo() {
    if (!ogOpzSta)
        return;
    // The options hold the zoom as a factor and the label shows it as a percentage: 1 appears as
    // 100.
    labFatt->setText(QString::number(ggUtil().Arrotonda(ogOpzSta->FattoreVideo() * 100, QStringLiteral("A"), 1)));
    LabMemVid->setText(ogOpzSta->MemorizzaVideo() == 1 ? QStringLiteral("Si") : QStringLiteral("No"));
    txt[CampoSceltaStam::PaginaDaVideo]->setText(TestoPagina(ogOpzSta->ParIntero(QStringLiteral("PaginaDa"))));
    txt[CampoSceltaStam::PaginaAVideo]->setText(TestoPagina(ogOpzSta->ParIntero(QStringLiteral("PaginaA"))));
}

void FrmSceltaStam::MostraOpzFile() {
    if (!ogOpzSta)
        return;
    // Everything shown here is read back from the options, so the method can be called again after
    // any change to them, as ComOpz_Click does once a file is chosen.
    LabFileName->setText(ogOpzSta->NomeFile());
    LabFileForm->setText(ogOpzSta->DescrizioneFormato(ogOpzSta->FormatoFile()));
    const int formato = ogOpzSta->FormatoFile();
    if (formato == OpzioniStampa::Testo) {
        Fra1->setEnabled(true);
        Fra2->setEnabled(true);
    } else {
        // The reset has to come before the separator and the qualifier are read below, so that the
        // buttons show the values left after it.
        ogOpzSta->AzzeraSeparatori();
    }
    CheNumNoForm->setEnabled(formato != OpzioniStampa::CompatibileExcel);
    // The position in the list is the index of the button in OptSepCampi, so the two must keep the
    // same order. A separator that is not listed gives -1 and no button is touched.
    const QStringList separatori = {QStringLiteral("\t"), QStringLiteral(";"), QStringLiteral(","),
                                    QStringLiteral(" ")};
    if (const qsizetype i = separatori.indexOf(ogOpzSta->SeparatoreCampi()); i >= 0)
        OptSepCampi[i]->setChecked(true);
    // The same pairing by position holds with OptDelimStr. The last entry stands for no qualifier:
    // a null QString compares equal to an empty one.
    const QStringList qualificatori = {QStringLiteral("\""), QStringLiteral("'"), QString()};
    const QString delimitatore = ogOpzSta->DelimitatoreTesto();
    for (qsizetype i = 0; i < qualificatori.size(); ++i)
        if (qualificatori.at(i) == delimitatore)
            OptDelimStr[i]->setChecked(true);
    // Just -1 counts as ticked here; 1 or another non-zero value would leave the box empty.
    CheNumNoForm->setChecked(ogOpzSta->NumeriNonFormattati() == -1);
}

void FrmSceltaStam::MostraOpzFissa() {
    if (!ogOpzSta)
        return;
    CheFisUtilComp->setChecked(ogOpzSta->FissoUsaCompresso() != 0);
    // Margins, rows and columns are shown as plain numbers, so a 0 stays visible, unlike in the
    // page fields.
    TxtFisMrAlt->setText(QString::number(ogOpzSta->FissoMargineAlto()));
    TxtFisMrBas->setText(QString::number(ogOpzSta->FissoMargineBasso()));
    TxtFisRighe->setText(QString::number(ogOpzSta->FissoRighe()));
    TxtFisColonne->setText(QString::number(ogOpzSta->FissoColonne()));
    TxtFisCodFinComp->setText(ogOpzSta->FissoCodiceFineCompr());
    TxtFisCodIniComp->setText(ogOpzSta->FissoCodiceInizioCompr());
    LabFileStampaFis->setText(ogOpzSta->FissoNomeFile());
}

// The spreadsheet entry goes first and exists just when a version is known: 11 offers *.xls, 12
// and later *.xlsx. FormatoDaFiltro relies on this order, so a new or moved entry must be changed
// in both.
QString FrmSceltaStam::FiltroFile(int versione) {
    const QString comuni = QStringLiteral("Compatibile Excel|*.csv;*.txt|Testo|*.txt");
    if (versione < 0)
        return comuni;
    return QStringLiteral("Formato Excel|*.") + (versione >= 12 ? QStringLiteral("xlsx") : QStringLiteral("xls")) +
           QLatin1Char('|') + comuni;
}

// Undoes the shift that the spreadsheet entry causes. With no spreadsheet program entries 1 and 2
// give formats 0 and 1; with one, entry 1 is FormatoExcel and entries 2 and 3 give the same 0 and
// 1.
int FrmSceltaStam::FormatoDaFiltro(int versione, int indice) {
    if (versione < 0)
        return indice - 1;
    return indice == 1 ? OpzioniStampa::FormatoExcel : indice - 2;
}

// Reads ogOpzSta without testing it, so the caller must have checked it, as ComOpz_Click does. An
// empty result means that no file was chosen; filtroScelto may be null when the filter has a
// single entry.
QString FrmSceltaStam::NomeFileDaDialogo(const QString& filtro, int* filtroScelto) {
    RichiestaFile richiesta;
    richiesta.salva = true;
    richiesta.titolo = QStringLiteral("Nome del file di stampa");
    richiesta.filtro = FiltroQt(filtro);
    richiesta.cartella = ogOpzSta->CartellaPredefinita();
    richiesta.filtroScelto = filtroScelto;
    return dialoghi().ScegliFile(richiesta);
}

void FrmSceltaStam::ComOpz_Click(int indice) {
    if (!ogOpzSta)
        return;
    switch (indice) {
    case 0:
        ogOpzSta->ImpostaOpzioniCambiate(false);
        break;
    case 1: {
        frmVStaPar zoom(this);
        // A factor of 0 would put the bar at 0, so it is first stored as 1, that is full size.
        if (ogOpzSta->FattoreVideo() == 0)
            ogOpzSta->ImpostaFattoreVideo(1);
        const double risoluzione = shell::globali().gdRisVidStampa;
        const double fattore = ogOpzSta->FattoreVideo();
        // The bar shows the zoom relative to gdRisVidStampa when that is positive: with a
        // resolution of 1.5, a factor of 1.5 puts it at 100. Otherwise it shows the factor itself
        // as a percentage.
        zoom.VsbProp->setValue(
            risoluzione > 0 ? static_cast<int>(ggUtil().Arrotonda(fattore / risoluzione * 100, QStringLiteral("A"), 1))
                            : static_cast<int>(std::trunc(fattore * 100)));
        zoom.CheMemVid->setChecked(ogOpzSta->MemorizzaVideo() != 0);
        ggFinestre().MostraFinestra(&zoom, Disposizione::CentroAttiva, true);
        // The reverse of the conversion above: 100 on the bar gives 1, times a resolution of 1.5
        // gives back 1.5. The values are taken from the controls as they stand when the window
        // closes; no separate answer is tested.
        const double scelto = zoom.VsbProp->value() / 100.0;
        ogOpzSta->ImpostaFattoreVideo(
            risoluzione > 0 ? ggUtil().Arrotonda(scelto * risoluzione, QStringLiteral("A"), 1, -4) : scelto);
        ogOpzSta->ImpostaMemorizzaVideo(zoom.CheMemVid->isChecked() ? 1 : 0);
        ogOpzSta->ImpostaOpzioniCambiate(true);
        MostraOpzVideo();
        break;
    }
    case 2: {
        // Read once and used for both the filter and its decoding, since the same entry number
        // means different formats with and without a spreadsheet program.
        const int versione = VersioneExcel();
        int filtro = 0;
        const QString nome = NomeFileDaDialogo(FiltroFile(versione), &filtro);
        // A cancelled dialog leaves the options as they were.
        if (nome.isEmpty())
            break;
        ogOpzSta->ImpostaOpzioniCambiate(false);
        m_ultimoFileScelto = nome;
        ogOpzSta->ImpostaNomeFile(nome);
        // Entry numbers start from 1, so a filtro still at 0 means that the dialog reported none
        // and the current format is kept.
        if (filtro > 0)
            ogOpzSta->ImpostaFormatoFile(FormatoDaFiltro(versione, filtro));
        MostraOpzFile();
        VisStaAttuale();
        break;
    }
    case 3: {
        const QString nome = NomeFileDaDialogo(QStringLiteral("Testo|*.txt"), nullptr);
        if (nome.isEmpty())
            break;
        ogOpzSta->ImpostaOpzioniCambiate(false);
        ogOpzSta->ImpostaFissoNomeFile(nome);
        LabFileStampaFis->setText(ogOpzSta->FissoNomeFile());
        ogOpzSta->ImpostaFissoStampante(0);
        VisStaAttuale();
        break;
    }
    default:
        break;
    }
}

void FrmSceltaStam::txt_GotFocus(int indice) {
    QLineEdit* campo = txt.value(indice);
    if (!campo)
        return;
    campo->selectAll();
    UtilGenerali::ImpostaColoreSfondo(campo, shell::globali().glColoreFocus);
    m_testoAlFuoco.insert(indice, campo->text());
}

// Turns the typed text into a number, rewrites the field from it and stores it, so that field and
// options agree; a 0 leaves the field empty. The order of first and last page is not checked here.
void FrmSceltaStam::txt_LostFocus(int indice) {
    QLineEdit* campo = txt.value(indice);
    if (!campo)
        return;
    UtilGenerali::ImpostaColoreSfondo(campo, -1);
    const int valore = ggUtil().ValoreInteger(campo->text(), true, true);
    campo->setText(TestoPagina(valore));
    // Fields 10 and 30 hold the first page, 20 and 40 the last; both areas share the same two
    // parameters.
    if (ogOpzSta)
        ogOpzSta->ovScriviPar(indice == 10 || indice == 30 ? QStringLiteral("PaginaDa") : QStringLiteral("PaginaA"),
                              valore);
    // The same field of the other area is 20 away: 10 pairs with 30 and 20 with 40. It is updated
    // at once because both show one stored value, and it takes the resting background set above.
    if (QLineEdit* gemello = txt.value(indice < 30 ? indice + 20 : indice - 20)) {
        gemello->setText(campo->text());
        UtilGenerali::ImpostaColoreSfondo(gemello, UtilGenerali::ColoreSfondo(campo));
    }
}

} // namespace printing
