// The printer area of the print choice window: the printer of the print, the default printer, the port of a
// fixed-length print, the current-printer line, and the paper bins and sizes the chosen printer's driver offers.
#include "FrmSceltaStam.h"

#include "ParPdfEmail.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>

#include "ControlliCampo.h"
#include "CorvaneUtilStampe.h"
#include "ErroreEsecuzione.h"
#include "OpzioniStampa.h"
#include "ParametriMenu.h"
#include "UtilGenerali.h"
#include "frmMsgCom.h"

namespace printing {

namespace {

// The text itself contains a dash, so NumeroVoce tells this entry apart by its position: it must
// stay the first item of both combos.
const QString NessunaImpostazione = QStringLiteral("Nessuna impostazione - Default");

void MessaggioCarta(const QString& testo) {
    shell::frmMsgCom::msgCom(testo, QStringLiteral("&Ok"), QVariant(), QVariant(), QVariant(), 80, false, 600,
                             QVariant(), 1);
}

// The printer whose paper is listed: the options' printer, or the program's current one when it is blank.
QString StampanteDellaCarta(const OpzioniStampa& opzioni) {
    if (!ggUtil().EVuoto(opzioni.osNomeStampante))
        return opzioni.osNomeStampante;
    return stampantiProgramma().Printer().DeviceName;
}

// The number of a combo item: its text before the first "-", trimmed; 0 for the first item or none.
int NumeroVoce(const QComboBox& combo) {
    if (combo.currentIndex() <= 0)
        return 0;
    const QString testo = combo.currentText();
    // Only the first dash separates number and name, so "     7 - Tray - upper" still gives 7.
    const qsizetype trattino = testo.indexOf(QLatin1Char('-'));
    if (trattino < 0)
        return 0;
    return ggUtil().ValoreLong(testo.left(trattino).trimmed());
}

} // namespace

void FrmSceltaStam::VisStaAttuale() {
    if (ogOpzSta)
        LabStaAttuale->setText(ogOpzSta->DescrizioneStampante(stampantiProgramma().Printer().DeviceName));
}

// Stores either the default printer or the selected row of GriPri in the options, then brings in
// line what depends on the printer: bin and paper size, automatic PDF, the two combos and the
// description. A missing row or a refused printer returns before any of that.
void FrmSceltaStam::SceltaStampante(bool predefinita) {
    if (!ogOpzSta)
        return;
    QString nome, mancante, porta;
    if (predefinita) {
        try {
            StampantePredefinita(nome, mancante, porta);
        } catch (const ErroreEsecuzione&) {
            // A default printer that cannot be read is taken as none: the print goes to the current printer.
        }
        // The default printer is stored as a blank name, which StampanteDellaCarta resolves to the
        // program's current printer; only the port is kept.
        ogOpzSta->osNomeStampante.clear();
        ogOpzSta->ImpostaNomePortaStampa(porta);
    } else {
        const int riga = GriPri->currentRow();
        if (riga < 0 || !GriPri->item(riga, 1))
            return;
        nome = GriPri->item(riga, 1)->text();
        // A printer that cannot be used leaves the options as they were, bin and paper size included.
        if (!VerificaStampante(nome, 1, ogOpzSta->osNomeStampante))
            return;
        ogOpzSta->osNomeStampante = nome;
        ogOpzSta->ImpostaNomePortaStampa(GriPri->item(riga, 2) ? GriPri->item(riga, 2)->text() : QString());
    }
    // These numbers belong to the previous printer's driver. They are cleared before the combos
    // are refilled because the fill methods read them back to decide which item to select.
    ogOpzSta->ovScriviPar(QStringLiteral("NumCassetto"), 0);
    ogOpzSta->ovScriviPar(QStringLiteral("NumTipoCarta"), 0);

    // Automatic PDF and e-mail sending are switched off only when the chosen PDF printer is among
    // the program's printers; otherwise both stay as they are.
    if (ChePdfAutom->isChecked()) {
        const QString pdf = StampantePdfScelta();
        for (const StampanteSistema& s : stampantiProgramma().Printers()) {
            if (s.DeviceName.compare(pdf, Qt::CaseInsensitive) != 0)
                continue;
            // The flag has to cover the check box changes and any events still queued, which is
            // why processEvents runs before it is lowered.
            mbImpostaDaCodice = true;
            ChePdfAutom->setChecked(false);
            ogOpzSta->ovScriviPar(QStringLiteral("PdfAutomAbil"), false);
            CheInviaEmail->setChecked(false);
            CheInviaEmail->setEnabled(false);
            ogOpzSta->ovScriviPar(QStringLiteral("EmailInvia"), false);
            QCoreApplication::processEvents();
            mbImpostaDaCodice = false;
            break;
        }
    }
    ImpostaCboCassetti();
    ImpostaCboTipoCarta();
    VisStaAttuale();
}

// Goes back to the default for the selected destination. With automatic PDF on, the first click
// only ends that, and a second one is needed to restore the default printer. For a fixed-length
// print the default printer supplies the output name instead.
void FrmSceltaStam::ComUsaDef_Click() {
    if (!ogOpzSta)
        return;
    if (OptStampaSu[OpzioniStampa::Stampante]->isChecked()) {
        if (ChePdfAutom->isChecked()) {
            // Only the automatic PDF print is switched off: the printer stays as it is.
            ChePdfAutom->setChecked(false);
            ogOpzSta->ovScriviPar(QStringLiteral("PdfAutomAbil"), false);
            VisStaAttuale();
            return;
        }
        QString nome, mancante, porta;
        bool errore = false;
        try {
            RipristinaStampantePredef(nome, mancante, porta);
        } catch (const ErroreEsecuzione&) {
            errore = true; // taken as a default printer that cannot be found
        }
        // A missing default printer stops here only while giStampanteCambiata() is 1; otherwise
        // SceltaStampante still runs and clears the printer name in the options.
        if (giStampanteCambiata() == 1 && (nome.isEmpty() || errore)) {
            AvvisoPredefAssente(QStringLiteral("NomeStampante"), mancante, ogOpzSta->CodiceStampa());
            return;
        }
        SceltaStampante(true);
    } else if (OptStampaSu[OpzioniStampa::Fissa]->isChecked()) {
        QString nome, mancante, porta;
        const std::optional<StampanteSistema> s = StampantePredefinita(nome, mancante, porta);
        if (nome.isEmpty() || !s) {
            AvvisoPredefAssente(QStringLiteral("FisFileName"), mancante, ogOpzSta->CodiceStampa());
            return;
        }
        // A network printer is addressed by its device name, any other by its port.
        ogOpzSta->ImpostaFissoNomeFile(StampanteDiRete(*s) ? s->DeviceName : s->Port);
        LabFileStampaFis->setText(ogOpzSta->FissoNomeFile());
        ogOpzSta->ImpostaFissoStampante(-1);
        VisStaAttuale();
    }
}

void FrmSceltaStam::GriPorte_Click() {
    if (!ogOpzSta)
        return;
    const int riga = GriPorte->currentRow();
    if (riga < 0 || !GriPorte->item(riga, 0))
        return;
    const QList<StampanteSistema>& printers = stampantiProgramma().Printers();
    // Column 0 holds the printer's position in Printers(), which need not be the grid row, so it
    // is checked against the list's present size before use.
    const int posizione = GriPorte->item(riga, 0)->text().toInt();
    if (posizione < 0 || posizione >= printers.size())
        return;
    const StampanteSistema& s = printers.at(posizione);
    ogOpzSta->ImpostaFissoNomeFile(StampanteDiRete(s) ? s.DeviceName : s.Port);
    LabFileStampaFis->setText(ogOpzSta->FissoNomeFile());
    ogOpzSta->ImpostaFissoStampante(-1);
    VisStaAttuale();
}

void FrmSceltaStam::ImpostaCboCassetti() {
    if (!ogOpzSta)
        return;
    shell::Clessidra(true);
    try {
        const QString nome = StampanteDellaCarta(*ogOpzSta);
        // The exclusion list is either the word "tutte" or names enclosed in commas. Searching
        // with both commas matches whole names only: in ",Lab2,Ufficio," the printer Ufficio is
        // found and Lab is not.
        const bool senzaCassetti =
            msStampantiNoCassetti.compare(QLatin1String("tutte"), Qt::CaseInsensitive) == 0 ||
            (!nome.isEmpty() &&
             msStampantiNoCassetti.contains(QLatin1Char(',') + nome + QLatin1Char(','), Qt::CaseInsensitive));
        const CartaStampante carta =
            senzaCassetti || nome.isEmpty() ? CartaStampante() : sistemaStampanti().Carta(nome);
        const QList<int> numeri = carta.cassetti.value_or(QList<int>());
        const QStringList nomi = carta.nomiCassetti.value_or(QStringList());
        const int voluto = ogOpzSta->ParIntero(QStringLiteral("NumCassetto"));
        cboCassetti->clear();
        cboCassetti->addItem(NessunaImpostazione);
        int scelta = 0;
        // A driver answering fewer names than bins lists the bins it has names for.
        const qsizetype quanti = std::min(numeri.size(), nomi.size());
        for (qsizetype i = 0; i < quanti; ++i) {
            // The number is padded to six places, which NumeroVoce trims again. The name is
            // inserted last, so a percent sign in it is not taken for a placeholder.
            cboCassetti->addItem(QStringLiteral("%1 - %2").arg(numeri.at(i), 6).arg(nomi.at(i)));
            if (numeri.at(i) == voluto)
                scelta = static_cast<int>(i) + 1;
        }
        cboCassetti->setCurrentIndex(scelta);
        // Stores the selection explicitly, so combo and parameter agree. If NumCassetto was 7 and
        // the driver offers 1 and 2, scelta stays 0 and the parameter becomes 0.
        cboCassetti_Click();
    } catch (const ErroreEsecuzione&) {
        shell::Clessidra(false);
        shell::frmMsgCom::MsgErrfrm(QVariant(), QVariant(), QString(), QString());
        return;
    }
    shell::Clessidra(false);
}

void FrmSceltaStam::ImpostaCboTipoCarta() {
    shell::Clessidra(true);
    try {
        GetPaperList(true);
    } catch (const ErroreEsecuzione&) {
        shell::Clessidra(false);
        shell::frmMsgCom::MsgErrfrm(QVariant(), QVariant(), QString(), QString());
        return;
    }
    shell::Clessidra(false);
}

// With pbSettaCbo true the sizes fill the combo and the selection is stored through
// cboTipoCarta_Click; with false the same entries are shown in a message, and combo and options do
// not change.
void FrmSceltaStam::GetPaperList(bool pbSettaCbo) {
    if (!ogOpzSta)
        return;
    const QString nome = StampanteDellaCarta(*ogOpzSta);
    const CartaStampante carta = nome.isEmpty() ? CartaStampante() : sistemaStampanti().Carta(nome);
    // A named printer missing from the printers known since start has no current size to mark.
    int attuale = carta.formatoAttuale;
    if (!ggUtil().EVuoto(ogOpzSta->osNomeStampante)) {
        bool conosciuta = false;
        for (const StampanteSistema& s : stampantiProgramma().Printers())
            conosciuta = conosciuta || s.DeviceName.compare(nome, Qt::CaseInsensitive) == 0;
        if (!conosciuta)
            attuale = -1;
    }
    // A list the driver did not give counts as -1. Two missing lists are equal and go on, while 12
    // numbers against 11 names, or against no list, are an error. Equal counts also keep
    // nomi.at(i) within range in the loop below.
    const qsizetype a = carta.formati ? carta.formati->size() : -1;
    const qsizetype b = carta.nomiFormati ? carta.nomiFormati->size() : -1;
    if (a != b) {
        MessaggioCarta(QStringLiteral("Errore nel driver nella ricerca informazioni Papersize"));
        return;
    }
    // Equal counts of 0 or a driver that answers neither list: nothing but the no-setting item.
    const QList<int> numeri = carta.formati.value_or(QList<int>());
    const QStringList nomi = carta.nomiFormati.value_or(QStringList());
    const int voluto = ogOpzSta->ParIntero(QStringLiteral("NumTipoCarta"));
    QString elenco = QStringLiteral("Formati disponibili ");
    int scelta = 0;
    if (pbSettaCbo) {
        cboTipoCarta->clear();
        cboTipoCarta->addItem(NessunaImpostazione);
    }
    for (qsizetype i = 0; i < numeri.size(); ++i) {
        QString voce = QStringLiteral("%1 - %2").arg(numeri.at(i)).arg(nomi.at(i));
        if (numeri.at(i) == attuale)
            voce += QStringLiteral(" (ATTUALE)");
        if (pbSettaCbo) {
            cboTipoCarta->addItem(voce);
            if (numeri.at(i) == voluto)
                scelta = static_cast<int>(i) + 1;
        } else {
            elenco += QStringLiteral("\r\n") + voce;
        }
    }
    if (pbSettaCbo) {
        cboTipoCarta->setCurrentIndex(scelta);
        cboTipoCarta_Click();
    } else {
        MessaggioCarta(elenco);
    }
}

// Also called directly at the end of the fill, so the stored number comes from the item actually
// shown; the no-setting item stores 0.
void FrmSceltaStam::cboCassetti_Click() {
    if (!ogOpzSta)
        return;
    ogOpzSta->ovScriviPar(QStringLiteral("NumCassetto"), NumeroVoce(*cboCassetti));
    VisStaAttuale();
}

void FrmSceltaStam::cboTipoCarta_Click() {
    if (!ogOpzSta)
        return;
    ogOpzSta->ovScriviPar(QStringLiteral("NumTipoCarta"), NumeroVoce(*cboTipoCarta));
    VisStaAttuale();
}

} // namespace printing
