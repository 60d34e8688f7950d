// Row types: the panel of each type, the fields each type requires, the change of type and the parameter
// controls of a print-command row.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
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
    const QString tipo = txt(Campo::TipoRiga)->text();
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
        // a descriptive or command row has no article and no pages: its panel takes the pages' place
        const bool articolo = pannello == 0;
        if (m_tasPagine && m_areaPagine) {
            m_tasPagine->setVisible(articolo);
            m_areaPagine->setVisible(articolo);
        }
        for (int i : {Campo::Articolo, Campo::Descrizione})
            txt(i)->setEnabled(articolo);
        if (!articolo) {
            SistemaPannelliTipo();
            PicDett(pannello)->raise();
        }
        CampiObblig(articolo);
    }
    if (!pbFocus)
        return;
    // the panels are shown only with the window: "visible" is the panel's own state
    if (!PicDett(0)->isHidden())
        ggUtil().MettiFuoco(txt(Campo::Articolo));
    else if (!PicDett(1)->isHidden())
        ggUtil().MettiFuoco(CampoTxt(Campo::DescrizioneRigaDes));
    else
        ggUtil().MettiFuoco(cob(Campo::Comando));
}

void frmPrvDett::SistemaPannelliTipo() {
    if (!m_tasPagine || !m_areaPagine)
        return;
    const QRect posto = m_tasPagine->geometry().united(m_areaPagine->geometry());
    for (int i : {1, 2})
        PicDett(i)->setGeometry(posto);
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
    const bool richiesti = Vuoto(txt(Campo::Articolo)->text()) ? false : pbObbl;
    for (const char* nome : {"UM", "FatCon"})
        if (CampoRiga* campo = ctrl->Campo(QString::fromLatin1(nome)))
            campo->oiObblig = richiesti;
}

// Index 0 and 3: descriptive row; 1 and 4: article row; 2 and 5: command row. A row that a later document
// took over keeps its type.
void frmPrvDett::ComTipoRiga_Click(int Index) {
    const int tipo = (Index == 1 || Index == 4) ? 1 : (Index == 2 || Index == 5) ? 2 : 0;
    if (!txt(Campo::StatoRiga)->text().isEmpty()) {
        shell::frmMsgCom::msgCom(QStringLiteral("Riga ") + lab(Dato::RigLiv)->text() +
                                     QStringLiteral("\r\nImpossibile cambiare il tipo riga"),
                                 QStringLiteral("&Ok"), QVariant(), QVariant(), QVariant(), 80, false, 600, QVariant(),
                                 1);
        return;
    }
    const QString rigLiv = lab(Dato::RigLiv)->text();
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
        txt(Campo::TipoRiga)->setText(QStringLiteral("A"));
        txt(Campo::Quantita)->setText(quote_header::valoriTestata().gsQtaDef);
        MostraCRicavi(false);
        break;
    case 2:
        txt(Campo::TipoRiga)->setText(QStringLiteral("C"));
        txt(Campo::ScontoCli)->clear();
        txt(Campo::ContoRicavo)->clear();
        txt(Campo::Quantita)->clear();
        centro();
        break;
    default:
        txt(Campo::TipoRiga)->setText(QStringLiteral("D"));
        txt(Campo::ScontoCli)->clear();
        txt(Campo::ContoRicavo)->clear();
        txt(Campo::NotaSopraStamp)->setText(m_msDoveStampoRigaDesc);
        txt(Campo::Quantita)->clear();
        centro();
        break;
    }
    lab(Dato::RigLiv)->setText(rigLiv);
    AggNonText();
    VisualDettDescr(true);
}

// Codes without a parameter leave the box disabled; "SS" takes its parameter from the sub-section list.
void frmPrvDett::ImpParamCom(bool pbAgg) {
    if (m_miInAggNonText == 1)
        return;
    if (pbAgg) {
        txt(Campo::ParametroComando)->clear();
        UtilGenerali::ImpostaTestoControllo(CampoTxt(Campo::NotaSopra), QString());
    }
    const QString comando = txt(Campo::Comando)->text();
    const bool sottosezione = util::UgualeA(comando, "SS");
    txt(Campo::ParametroComando)->setVisible(!sottosezione);
    label1(Etichetta::ParametroComando)->setVisible(!sottosezione);
    cob(Campo::TipoSottosezione)->setVisible(sottosezione);
    label1(Etichetta::TipoSottosezione)->setVisible(sottosezione);
    if (!sottosezione)
        txt(Campo::ParametroComando)
            ->setEnabled(!(util::UgualeA(comando, "TD") || util::UgualeA(comando, "NS") ||
                           util::UgualeA(comando, "PA") || util::UgualeA(comando, "AZ")));
    else if (pbAgg) {
        // "Tutti": its choice writes the parameter, also when the list already stood on it
        if (cob(Campo::TipoSottosezione)->currentIndex() == 0)
            Cob_Click(920);
        else
            cob(Campo::TipoSottosezione)->setCurrentIndex(0);
    }
}

} // namespace quote_rows
