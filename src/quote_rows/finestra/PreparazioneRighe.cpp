/*
 * Fills and trims the rows window's controls before use, from the quote's context and the
 * program's settings. The functions keep no state and do not call one another; they find controls
 * by index in the shared set, which must therefore be filled beforehand. What the window has to
 * remember from the header strip is returned to it instead of being stored here.
 */
#include "PreparazioneRighe.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>

#include "AspettoRighe.h"
#include "Confronti.h"
#include "ControlliRighe.h"
#include "FinestraDettaglioPreventivo.h"
#include "ParametriDitta.h"
#include "Globali.h"
#include "ImpostazioniRighe.h"
#include "UtilGenerali.h"

namespace quote_rows::PreparazioneRighe {

void AiutiContestuali(QWidget& finestra, const AspettoRighe& ui) {
    finestra.setProperty("HelpContextID", 35110);
    const std::pair<int, int> aiuti[] = {{1, 35112}, {2, 35113}, {3, 35114}};
    // Pages and panels get topics of their own besides the window's, so help can be told apart by
    // the part of the window in use.
    for (const auto& [pagina, contesto] : aiuti)
        ui.picDati.value(pagina)->setProperty("HelpContextID", contesto);
    ui.picDett.value(1)->setProperty("HelpContextID", 35115); // the descriptive row's panel
    ui.picDett.value(2)->setProperty("HelpContextID", 35116); // the command row's panel
}

TestataFissa MostraTestataFissa(const AspettoRighe& ui, const ContestoDettaglio& c) {
    const auto& g = shell::globali();
    TestataFissa fissa;
    ui.Testo(Campo::Anno)->setText(c.osAnno);
    ui.Testo(Campo::NumRif)->setText(c.osNumRif);
    ui.Testo(Campo::DataRif)->setText(c.osDataRif);
    QString messaggio;
    // The year comes back through the second argument; the message filled by the call is not shown
    // here.
    shell::AnnoMagDaData(ggUtil().ValoreData(QVariant(c.osDataRif)), fissa.annoMag, messaggio);
    ui.Testo(Campo::FattDocum)->setText(c.osFattDocum);
    ui.lab.value(Dato::DescFattDocum)->setText(c.osLabFattDocum);
    ui.Testo(Campo::NumDoc)->setText(c.osNumDoc);
    ui.Testo(Campo::DataDoc)->setText(c.osDataDoc);
    ui.Testo(Campo::Intest)->setText(c.osIntest);
    QLabel* nome = ui.lab.value(Dato::IntRagSoc);
    QLabel* nome2 = ui.lab.value(Dato::IntRagSoc2);
    nome->setText(c.osIntRagSoc);
    nome2->setText(c.osIntRagSoc2);
    // a customer without a second name line lends its place to the first one, which is often long
    if (ggUtil().EVuoto(QVariant(c.osIntRagSoc2))) {
        nome2->hide();
        // Only the right edge moves, so the first name keeps its left and its height. With a left
        // of 100 and a width of 200, and the second label ending at 499, the width becomes 400.
        // Both geometries must be relative to the same parent.
        QRect riquadro = nome->geometry();
        riquadro.setRight(nome2->geometry().right());
        nome->setGeometry(riquadro);
    }
    ui.Testo(Campo::RiferimClie)->setText(c.osRiferimClie);
    ui.Testo(Campo::Listino)->setText(c.osListino);
    ui.Testo(Campo::Moneta)->setText(c.osMoneta);
    ui.Testo(Campo::Cambio)->setText(c.osCambio);
    // Caption and currency are taken from one result, so the total shown under the caption is in
    // the currency the caption names.
    const AltroTotale altro = AltroTotale::DellaMoneta(c.osMoneta, g.gsCodLira, g.gsCodEuro, g.gsMonetaDitta);
    ui.label1.value(Etichetta::TotaleEuro)->setText(altro.etichetta);
    fissa.monetaAltroTotale = altro.moneta;
    return fissa;
}

void MostraDescrizioniPersonali(const AspettoRighe& ui) {
    const auto& g = shell::globali();
    // Each number is the index of both the caption and its text box. The pointers refer to the
    // global settings and avoid copying the strings.
    const std::pair<const QString*, int> pers[] = {
        {&g.gsDescPersDet1, 250}, {&g.gsDescPersDet2, 260}, {&g.gsDescPersDet3, 265}, {&g.gsDescPersDet4, 267}};
    // A blank description leaves its caption and box as they were; nothing is hidden here.
    for (const auto& [didascalia, indice] : pers)
        if (!ggUtil().EVuoto(QVariant(*didascalia))) {
            ui.label1.value(indice)->setText(*didascalia);
            ui.label1.value(indice)->show();
            ui.Testo(indice)->show();
        }
}

void NascondiPrezzi(const AspettoRighe& ui) {
    for (int i : {Campo::PrezzoUnitario, Campo::TotaleRiga, Campo::ScontoTot, Campo::ScontoTab, Campo::ScontoCli,
                  Campo::ScontoArt, Campo::ScontoQuant}) {
        // A box and its caption share the same index, so one loop hides both.
        ui.Testo(i)->hide();
        ui.label1.value(i)->hide();
    }
    ui.che.value(Campo::SoggScontoPag)->hide();
    // the price and discount look-up buttons and the equivalent discount go with their boxes
    for (int i : {Campo::PrezzoUnitario, Campo::ScontoTot})
        ui.comHlp.value(i)->hide();
    ui.lab.value(Dato::ScontoTotPerc)->hide();
    // Hiding the strip takes all the controls inside it out of sight as well.
    ui.picTotPrz->hide();
}

void ImpostaBarra(const AspettoRighe& ui, const ContestoDettaglio& c) {
    const auto& g = shell::globali();
    auto imposta = [&ui](const char* chiave, bool abilitato, bool visibile) {
        // A word the toolbar does not have is skipped.
        if (QAction* a = ui.Pulsante(QString::fromLatin1(chiave))) {
            a->setEnabled(abilitato);
            a->setVisible(visibile);
        }
    };
    // Leaving without saving needs both conditions: oiAggTest at most 1 and oiGestDupl equal to 0.
    // The values 1 and 0 show the word, while 2 and 0, or 1 and 1, hide and disable it.
    const bool esci = !(c.oiAggTest > 1 || c.oiGestDupl != 0);
    imposta("EsciNoSalva", esci, esci);
    // Here copy follows cut and paste: the three are hidden together as soon as the quote has a
    // state.
    const bool copia = ggUtil().EVuoto(QVariant(c.osStato));
    for (const char* chiave : {"Copia", "Taglia", "Incolla"})
        imposta(chiave, true, copia);
    // "Inserisci" is reached by its key (F10) only.
    imposta("Inserisci", true, false);
    const bool livelli = util::StessoCodice(g.gsGesTaglie, QStringLiteral("S"));
    // Both level words start disabled even where they are visible, so they have to be enabled
    // elsewhere once they apply.
    imposta("Livelli", false, livelli);
    imposta("LivelliCrea", false, livelli);
}

} // namespace quote_rows::PreparazioneRighe
