// The descriptions beside the row's VAT code, unit, revenue account and cost centre, and what the row takes
// from them: the VAT rate, the units of a row without article, the account's accrual kind and cost-centre rule.
#include <QLabel>
#include <QLineEdit>

#include "CampoRiga.h"
#include "Confronti.h"
#include "ControlliCampo.h"
#include "Decodifica.h"
#include "GestPaginaRighe.h"
#include "Globali.h"
#include "UtilGenerali.h"
#include "frmMsgCom.h"
#include "frmPrvDett.h"

namespace quote_rows {

namespace {

QVariantList Decodifica(const QString& chiave, QWidget* casella, QWidget* etichetta, const QStringList& colonne,
                        const QVariant& filtro = QVariant()) {
    QVariant valori = colonne;
    util::DecodCodice(chiave, casella, etichetta, filtro, 0, 0, QString(), colonne.isEmpty() ? nullptr : &valori,
                      QString(), 0, 0);
    QVariantList lista = valori.toList();
    while (lista.size() < colonne.size())
        lista << QVariant();
    return lista;
}

} // namespace

void frmPrvDett::MostraIva() {
    const UtilGenerali& u = ggUtil();
    const QVariantList valori = Decodifica(QStringLiteral("Iva"), txt(Campo::Iva), lab(Dato::DescIva),
                                           {QStringLiteral("Aliquota"), QStringLiteral("IvaMargine")});
    odPercIva = u.ValoreDouble(valori.at(0));
    osIva = txt(Campo::Iva)->text();
    if (u.EVuoto(txt(Campo::Iva)))
        return;
    const bool margine = util::UgualeA(m_c.osRegimeMargine, QStringLiteral("S"));
    // a missing margin percentage comes back Null (typed on some engines) or as an empty text
    const QVariant& percMargine = valori.at(1);
    const bool senzaMargine =
        percMargine.isNull() || percMargine.toString().trimmed().isEmpty() || u.EVuoto(percMargine, 5);
    QString messaggio;
    if (margine && senzaMargine)
        messaggio = QStringLiteral("Codice iva senza percentuale Iva margine");
    else if (!margine && !senzaMargine)
        messaggio = QStringLiteral("Codice iva solo per gestione Iva margine");
    if (messaggio.isEmpty())
        return;
    shell::frmMsgCom::msgCom(messaggio, QStringLiteral("&Ok"), QVariant(), QVariant(), QVariant(), 80, false, 600,
                             QVariant(), 1);
    shell::MostraMessaggioStato(*this, messaggio);
    UtilGenerali::ImpostaColoreSfondo(txt(Campo::Iva), shell::globali().glColoreErrore);
}

void frmPrvDett::MostraUM() {
    Decodifica(QStringLiteral("ArtUm"), txt(Campo::Um), lab(Dato::DescUm), {});
    if (ggUtil().EVuoto(txt(Campo::Articolo))) {
        m_ricordato.um = txt(Campo::Um)->text();
        m_ricordato.umAcquisti = m_ricordato.um;
        m_ricordato.umVendite = m_ricordato.um;
    }
}

void frmPrvDett::MostraCRicavi(bool pbModif) {
    const QVariantList valori =
        Decodifica(QStringLiteral("Conto"), txt(Campo::ContoRicavo), lab(Dato::DescContoRicavo),
                   {QStringLiteral("CompGiornMens"), QStringLiteral("CdcObblig"), QStringLiteral("CDC")},
                   1); // revenue accounts
    m_msTipoCompConto = valori.at(0).toString();
    msCdcObblig = valori.at(1).toString();
    CampoRiga* centro = m_ctrl ? m_ctrl->Campo(masNomeCampo(Campo::CentroDiCosto)) : nullptr;
    const bool obbligatorio = util::UgualeA(msCdcObblig, QStringLiteral("S"));
    if (centro)
        centro->oiObblig = obbligatorio;
    if (obbligatorio && pbModif) {
        txt(Campo::CentroDiCosto)->setText(valori.at(2).toString());
        MostraCentroDiCosto();
    }
}

void frmPrvDett::MostraCentroDiCosto() {
    Decodifica(QStringLiteral("CentroDiCosto"), txt(Campo::CentroDiCosto), lab(Dato::DescCentroDiCosto), {});
}

} // namespace quote_rows
