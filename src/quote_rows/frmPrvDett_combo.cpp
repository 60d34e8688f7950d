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
        case Campo::Omaggio:
            txt(Campo::Omaggio)->setText(ggUtil().CodiceComboUno(cob(Campo::Omaggio)));
            break;
        case Campo::DoveStampoDesLung:
            txt(Campo::DoveStampoDesLung)->setText(ggUtil().CodiceComboDue(cob(Campo::DoveStampoDesLung)));
            break;
        case Campo::NotaSopraStamp:
        case Campo::StampaRigaDes:
            txt(Campo::NotaSopraStamp)->setText(shell::ValoreDaCombo(*cob(Index), Varianti(m_masCodStampa)).toString());
            break;
        case Campo::NotaSottoStamp:
            txt(Campo::NotaSottoStamp)
                ->setText(shell::ValoreDaCombo(*cob(Campo::NotaSottoStamp), Varianti(m_masCodStampa)).toString());
            break;
        case Campo::Comando:
            txt(Campo::Comando)
                ->setText(shell::ValoreDaCombo(*cob(Campo::Comando), Varianti(m_masCodComando)).toString());
            ImpParamCom(true);
            break;
        case Campo::TipoSottosezione:
            if (util::UgualeA(txt(Campo::Comando)->text(), "SS"))
                UtilGenerali::ImpostaTestoControllo(CampoTxt(Campo::NotaSopra),
                                                    ggUtil().CodiceComboDue(cob(Campo::TipoSottosezione)));
            break;
        default:
            break;
        }
    } catch (const std::exception&) {
        if (QLineEdit* campo = txt(Index); campo && Index != Campo::TipoSottosezione)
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
    const QString stato = txt(Campo::StatoRiga)->text();
    lab(Dato::StatoRiga)
        ->setText(util::UgualeA(stato, "E")   ? QStringLiteral("Evaso")
                  : util::UgualeA(stato, "P") ? QStringLiteral("Parz.Evaso")
                                              : QString());
    const QString notaSopra = UtilGenerali::TestoControllo(CampoTxt(Campo::NotaSopra));
    UtilGenerali::ImpostaTestoControllo(CampoTxt(Campo::DescrizioneRigaDes), notaSopra);
    ggUtil().SelezionaComboDaCodice(cob(Campo::Omaggio), txt(Campo::Omaggio)->text());
    ggUtil().SelezionaComboDaTesto(cob(Campo::DoveStampoDesLung), txt(Campo::DoveStampoDesLung), true, true);
    const QVariantList stampa = Varianti(m_masCodStampa);
    shell::PosizionaCombo(*cob(Campo::NotaSopraStamp), txt(Campo::NotaSopraStamp)->text(), stampa, true, true);
    shell::PosizionaCombo(*cob(Campo::NotaSottoStamp), txt(Campo::NotaSottoStamp)->text(), stampa, true, true);
    shell::PosizionaCombo(*cob(Campo::StampaRigaDes), txt(Campo::NotaSopraStamp)->text(), stampa, true, true);
    // the command's own click would clear the stored parameter: not while a row is being shown
    m_miInAggNonText = 1;
    shell::PosizionaCombo(*cob(Campo::Comando), txt(Campo::Comando)->text(), Varianti(m_masCodComando), true, true);
    if (!util::UgualeA(txt(Campo::Comando)->text(), "SS"))
        txt(Campo::ParametroComando)->setText(notaSopra);
    else
        ggUtil().SelezionaComboDaTesto(cob(Campo::TipoSottosezione), notaSopra, true, true);
    m_miInAggNonText = 0;
    ImpParamCom(false);
    // the boxes follow the row's stored flags: their click handler must not rewrite the row while it is shown
    m_miInAggNonText = 1;
    che(Campo::SoggScontoPag)->setChecked(util::UgualeA(txt(Campo::SoggScontoPag)->text(), "S"));
    che(Campo::Promozione)->setChecked(util::UgualeA(txt(Campo::Promozione)->text(), "S"));
    che(Campo::SoggRitAcc)->setChecked(util::UgualeA(txt(Campo::SoggRitAcc)->text(), "S"));
    m_miInAggNonText = 0;
    // the commission reductions of the new row are looked up again by the next discount step
    m_memoriaSconti.ridProvvTab = -2;
    m_memoriaSconti.ridProvvQta = -2;
}

} // namespace quote_rows
