// Row types: the panel of each type, the fields each type requires, the change of type and the parameter
// controls of a print-command row.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "GestPaginaRighe.h"
#include "Confronti.h"
#include "UtilGenerali.h"
#include "ValoriTestata.h"
#include "frmMsgCom.h"
#include "frmPrvDett.h"

namespace quote_rows {

namespace {

bool Vuoto(const QString& testo) {
    return ggUtil().EVuoto(QVariant(testo), 8, 1, false);
}

} // namespace

void frmPrvDett::VisualDettDescr(bool pbFocus) {
    const QString tipo = txt(18)->text();
    int pannello = -1;
    if (util::UgualeA(tipo, "A") || util::UgualeA(tipo, "M"))
        pannello = 0;
    else if (util::UgualeA(tipo, "D"))
        pannello = 1;
    else if (util::UgualeA(tipo, "C"))
        pannello = 2;
    if (pannello >= 0) {
        for (auto it = m_picDett.cbegin(); it != m_picDett.cend(); ++it)
            it.value()->setVisible(it.key() == pannello);
        CampiObblig(pannello == 0);
    }
    if (!pbFocus)
        return;
    // the panels are shown only with the window: "visible" is the panel's own state
    if (!PicDett(0)->isHidden())
        ggUtil().MettiFuoco(txt(20));
    else if (!PicDett(1)->isHidden())
        ggUtil().MettiFuoco(CampoTxt(425));
    else
        ggUtil().MettiFuoco(cob(900));
}

void frmPrvDett::CampiObblig(bool pbObbl) {
    GestPaginaRighe* ctrl = Controller();
    if (!ctrl)
        return;
    for (const char* nome : {"Qta", "Iva"})
        if (CampoRiga* campo = ctrl->Campo(QString::fromLatin1(nome)))
            campo->oiObblig = pbObbl;
    NoObblManuale(pbObbl);
}

// A manual article (blank code) has no unit nor conversion factor to require.
void frmPrvDett::NoObblManuale(bool pbObbl) {
    GestPaginaRighe* ctrl = Controller();
    if (!ctrl)
        return;
    const bool richiesti = Vuoto(txt(20)->text()) ? false : pbObbl;
    for (const char* nome : {"UM", "FatCon"})
        if (CampoRiga* campo = ctrl->Campo(QString::fromLatin1(nome)))
            campo->oiObblig = richiesti;
}

// Index 0 and 3: descriptive row; 1 and 4: article row; 2 and 5: command row. A row that a later document
// took over keeps its type.
void frmPrvDett::ComTipoRiga_Click(int Index) {
    const int tipo = (Index == 1 || Index == 4) ? 1 : (Index == 2 || Index == 5) ? 2 : 0;
    if (!txt(240)->text().isEmpty()) {
        shell::frmMsgCom::msgCom(
            QStringLiteral("Riga ") + lab(15)->text() + QStringLiteral("\r\nImpossibile cambiare il tipo riga"),
            QStringLiteral("&Ok"), QVariant(), QVariant(), QVariant(), 80, false, 600, QVariant(), 1);
        return;
    }
    const QString rigLiv = lab(15)->text();
    // the kind of a new row nothing was typed in is no change of it
    std::optional<GestPaginaRighe::PassoSenzaModifiche> senzaModifiche;
    if (GestPaginaRighe* ctrl = Controller()) {
        ctrl->CambioTipoRiga(0);
        if (ctrl->StatoRighe() == GestPaginaRighe::Inserimento)
            senzaModifiche.emplace(ctrl);
    }
    auto centro = [this] {
        if (GestPaginaRighe* ctrl = Controller())
            if (CampoRiga* campo = ctrl->Campo(QStringLiteral("CentroDiCosto")))
                campo->oiObblig = false;
    };
    switch (tipo) {
    case 1:
        txt(18)->setText(QStringLiteral("A"));
        txt(30)->setText(quote_header::valoriTestata().gsQtaDef);
        MostraCRicavi(false);
        break;
    case 2:
        txt(18)->setText(QStringLiteral("C"));
        txt(100)->clear();
        txt(160)->clear();
        txt(30)->clear();
        centro();
        break;
    default:
        txt(18)->setText(QStringLiteral("D"));
        txt(100)->clear();
        txt(160)->clear();
        txt(410)->setText(m_msDoveStampoRigaDesc);
        txt(30)->clear();
        centro();
        break;
    }
    lab(15)->setText(rigLiv);
    AggNonText();
    VisualDettDescr(true);
}

// Codes without a parameter leave the box disabled; "SS" takes its parameter from the sub-section list.
void frmPrvDett::ImpParamCom(bool pbAgg) {
    if (m_miInAggNonText == 1)
        return;
    if (pbAgg) {
        txt(910)->clear();
        UtilGenerali::ImpostaTestoControllo(CampoTxt(420), QString());
    }
    const QString comando = txt(900)->text();
    const bool sottosezione = util::UgualeA(comando, "SS");
    txt(910)->setVisible(!sottosezione);
    label1(910)->setVisible(!sottosezione);
    cob(920)->setVisible(sottosezione);
    label1(920)->setVisible(sottosezione);
    if (!sottosezione)
        txt(910)->setEnabled(!(util::UgualeA(comando, "TD") || util::UgualeA(comando, "NS") ||
                               util::UgualeA(comando, "PA") || util::UgualeA(comando, "AZ")));
    else if (pbAgg) {
        // "Tutti": its choice writes the parameter, also when the list already stood on it
        if (cob(920)->currentIndex() == 0)
            Cob_Click(920);
        else
            cob(920)->setCurrentIndex(0);
    }
}

} // namespace quote_rows
