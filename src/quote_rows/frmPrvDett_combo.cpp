// The row's coded fields shown as combo boxes and check boxes, kept in step with the hidden text boxes
// registered with the rows controller.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "ControlliCampo.h"
#include "Confronti.h"
#include "UtilGenerali.h"
#include "frmPrvDett.h"

namespace quote_rows {

namespace {

QVariantList Varianti(const QStringList& codici) {
    QVariantList v;
    for (const QString& c : codici)
        v.append(c);
    return v;
}

} // namespace

// A choice (the user's or the code's) writes the code into the hidden field; a copy that fails leaves the
// field empty rather than with the code of another entry.
void frmPrvDett::Cob_Click(int Index) {
    try {
        switch (Index) {
        case 170:
            txt(170)->setText(ggUtil().CodiceComboUno(cob(170)));
            break;
        case 400:
            txt(400)->setText(ggUtil().CodiceComboDue(cob(400)));
            break;
        case 410:
        case 435:
            txt(410)->setText(shell::ValoreDaCombo(*cob(Index), Varianti(m_masCodStampa)).toString());
            break;
        case 430:
            txt(430)->setText(shell::ValoreDaCombo(*cob(430), Varianti(m_masCodStampa)).toString());
            break;
        case 900:
            txt(900)->setText(shell::ValoreDaCombo(*cob(900), Varianti(m_masCodComando)).toString());
            ImpParamCom(true);
            break;
        case 920:
            if (util::UgualeA(txt(900)->text(), "SS"))
                UtilGenerali::ImpostaTestoControllo(CampoTxt(420), ggUtil().CodiceComboDue(cob(920)));
            break;
        default:
            break;
        }
    } catch (const std::exception&) {
        if (QLineEdit* campo = txt(Index); campo && Index != 920)
            campo->clear();
    }
}

// Up, Down, Page Up and Page Down move between rows, not among a combo's entries.
void frmPrvDett::cob_KeyDown(int Index, int& KeyCode, int Shift) {
    (void)Index;
    if (Shift == 0 && (KeyCode == 38 || KeyCode == 40 || KeyCode == 33 || KeyCode == 34))
        KeyCode = 0;
}

void frmPrvDett::AggNonText() {
    const QString stato = txt(240)->text();
    lab(240)->setText(util::UgualeA(stato, "E")   ? QStringLiteral("Evaso")
                      : util::UgualeA(stato, "P") ? QStringLiteral("Parz.Evaso")
                                                  : QString());
    const QString notaSopra = UtilGenerali::TestoControllo(CampoTxt(420));
    UtilGenerali::ImpostaTestoControllo(CampoTxt(425), notaSopra);
    ggUtil().SelezionaComboDaCodice(cob(170), txt(170)->text());
    ggUtil().SelezionaComboDaTesto(cob(400), txt(400), true, true);
    const QVariantList stampa = Varianti(m_masCodStampa);
    shell::PosizionaCombo(*cob(410), txt(410)->text(), stampa, true, true);
    shell::PosizionaCombo(*cob(430), txt(430)->text(), stampa, true, true);
    shell::PosizionaCombo(*cob(435), txt(410)->text(), stampa, true, true);
    // the command's own click would clear the stored parameter: not while a row is being shown
    m_miInAggNonText = 1;
    shell::PosizionaCombo(*cob(900), txt(900)->text(), Varianti(m_masCodComando), true, true);
    if (!util::UgualeA(txt(900)->text(), "SS"))
        txt(910)->setText(notaSopra);
    else
        ggUtil().SelezionaComboDaTesto(cob(920), notaSopra, true, true);
    m_miInAggNonText = 0;
    ImpParamCom(false);
    // the boxes follow the row's stored flags: their click handler must not rewrite the row while it is shown
    m_miInAggNonText = 1;
    che(75)->setChecked(util::UgualeA(txt(75)->text(), "S"));
    che(175)->setChecked(util::UgualeA(txt(175)->text(), "S"));
    che(205)->setChecked(util::UgualeA(txt(205)->text(), "S"));
    m_miInAggNonText = 0;
    // the commission reductions of the new row are looked up again by the next discount step
    m_mdPercRidProvv = -2;
    m_mdPercRidProvvQta = -2;
}

} // namespace quote_rows
