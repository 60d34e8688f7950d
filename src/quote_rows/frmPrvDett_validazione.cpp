// Leaving a row field: the window's side of UscitaCampoRiga, the boxes, the focus and the row's work that a
// changed value sets off.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include "AiutiDecodifiche.h"
#include "AperturaFinestre.h"
#include "Confronti.h"
#include "ControlliCampo.h"
#include "Decodifica.h"
#include "GestPaginaRighe.h"
#include "Globali.h"
#include "MessaggiServizio.h"
#include "UtilGenerali.h"
#include "frmPrvDett.h"

namespace quote_rows {

// While the window is closing, the loss of focus must not start the checks and recalculations of a
// field. Otherwise m_uscitaCampo leads the step.
void frmPrvDett::txt_LostFocus(int Index) {
    if (m_mbInUscita)
        return;
    m_uscitaCampo.Lascia(Index);
}

QString frmPrvDett::TestoCampo(int indice) const {
    return UtilGenerali::TestoControllo(CampoTxt(indice));
}

void frmPrvDett::ScriviCampo(int indice, const QString& testo) {
    UtilGenerali::ImpostaTestoControllo(CampoTxt(indice), testo);
}

// An index without a box counts as disabled.
bool frmPrvDett::CampoAbilitato(int indice) const {
    const QWidget* box = CampoTxt(indice);
    return box && box->isEnabled();
}

QString frmPrvDett::TestoDato(int indice) const {
    const QLabel* dato = lab(indice);
    return dato ? dato->text() : QString();
}

void frmPrvDett::TogliEvidenza(int indice) {
    util::TogliEvidenzaCampo(CampoTxt(indice), false);
}

QString frmPrvDett::MascheraCampo(int indice) const {
    const GestPaginaRighe* ctrl = m_ctrl.get();
    return ctrl ? ctrl->MascheraCampo(masNomeCampo(indice)) : QString();
}

// An empty result means that there is no controller, which the caller can tell from the
// controller's own false.
std::optional<bool> frmPrvDett::FormattaCampo(int indice) {
    GestPaginaRighe* ctrl = m_ctrl.get();
    if (!ctrl)
        return std::nullopt;
    return ctrl->FormattaCampo(masNomeCampo(indice), ctrl->MascheraCampo(masNomeCampo(indice)));
}

// Filled by position: the article's unit, then the purchase unit with its factor, then the sales
// unit with its factor. Swapping two texts would still compile.
UnitaArticolo frmPrvDett::UnitaDellArticolo() const {
    return {m_ricordato.um, m_ricordato.umAcquisti, m_ricordato.fattoreAcquisti, m_ricordato.umVendite,
            m_ricordato.fattoreVendite};
}

void frmPrvDett::MostraSegnoDescrizione(bool visibile) {
    label1(Etichetta::DescrizioneModificata)->setVisible(visibile);
}

// The test for a focused widget comes first, otherwise no focus and a missing box would compare as
// equal null pointers.
bool frmPrvDett::FuocoSuCampo(int indice) const {
    const QWidget* attivo = QApplication::focusWidget();
    return attivo && attivo == CampoTxt(indice);
}

void frmPrvDett::PortaFuoco(int indice) {
    shell::SetFocusSicuro(CampoTxt(indice));
}

// Qt's isVisible also asks that the parents be shown, so this is false while the window itself is
// hidden.
bool frmPrvDett::PannelloLivelliVisibile() const {
    return m_ui.picLivelli->isVisible();
}

// Prices the row again for its level. The order matters: the price list is searched before the
// discounts are worked out, and CalcPrezzo closes the sequence once discounts and default quantity
// are in place. The last flag of ElaboraSconti is false, so no recalculation of the quantity level
// is asked for.
void frmPrvDett::RipreziaPerLivello() {
    MostraDispGiac();
    CercaListino();
    ElaboraSconti(true, true, true, false);
    m_pannelloLivelli.LivQtaDef();
    CalcPrezzo(1);
}

// The callback reports through trovato, which is read only after LavoraRiga has returned.
// ElaboraSconti enters LavoraRiga itself, so it is called here and not from inside the callback.
// Without a quantity discount the others are not worked out again.
void frmPrvDett::ApplicaScontoQuantita() {
    bool trovato = false;
    LavoraRiga([&trovato](RigaPreventivo& riga, const PrezziScontiRiga& prezzi, util::MessaggiServizio& messaggi) {
        trovato = prezzi.ScontoQuantita(riga, messaggi);
    });
    if (trovato)
        ElaboraSconti(true, false, false, false);
}

// Shows the description that belongs to the field's code. A level's code is looked up together
// with the article code and the level number, 1 or 2, so the article field must already hold its
// final value. Fields without a case have nothing to decode.
void frmPrvDett::DecodificaCampo(int indice) {
    switch (indice) {
    case Campo::Livello1:
    case Campo::Livello2: {
        int aperta = 0;
        util::DecodCodiceForm(QStringLiteral("Livello"), txt(indice), lab(indice),
                              QVariantList{txt(Campo::Articolo)->text(), indice == Campo::Livello1 ? 1 : 2}, 0, 0,
                              QString(), nullptr, QString(), QString(), 0, QVariant(), -1, -1, QString(), aperta, 0,
                              nullptr, 0);
        return;
    }
    case Campo::Iva:
        MostraIva();
        return;
    case Campo::Um:
        MostraUM();
        return;
    case Campo::ContoRicavo:
        MostraCRicavi(true);
        return;
    case Campo::CentroDiCosto:
        MostraCentroDiCosto();
        return;
    case Campo::BeneUsato:
        util::DecodCodiceRecord(QStringLiteral("BeniUsati"), QStringLiteral("BeneUsato"), txt(Campo::BeneUsato),
                                lab(Dato::DescBeneUsato), 0, 0, 8, QStringLiteral("Descrizione"), nullptr, QVariant(),
                                QString());
        return;
    default:
        return;
    }
}

bool frmPrvDett::DataValida(int indice, QString& messaggio) {
    // mode 0 paints no error: the check only judges
    const long esito = shell::ControllaCampo(*txt(indice), -2, 0, std::nullopt, &messaggio, false);
    // Two results mean a refused value, the plain and the short one; testing only one of them
    // would let the other pass as valid.
    return esito != shell::CampoNonValido && esito != shell::CampoNonValidoBreve;
}

QString frmPrvDett::DoveStampoPredefinito(int nota) const {
    return nota == Campo::NotaSopra ? m_msDoveStampoSopra : m_msDoveStampoSotto;
}

} // namespace quote_rows
