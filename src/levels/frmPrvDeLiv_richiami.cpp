// What the rows controller calls back: the hooks before and after each operation (running totals, changed
// prices, decoded displays), close, refresh, menu, the grid columns and their fields, the grid query and the totals.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "ColonneLivelli.h"
#include "CampoRiga.h"
#include "Confronti.h"
#include "ControlliCampo.h"
#include "Decodifica.h"
#include "GestConnessioni.h"
#include "GestPaginaRighe.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "MenuComandi.h"
#include "ModelloRighe.h"
#include "RigaLivello.h"
#include "RigheLivelloMemorizzate.h"
#include "ScontiTabella.h"
#include "UtilGenerali.h"
#include "ValoriTestata.h"
#include "VerificheRigaLivello.h"
#include "frmMsgCom.h"
#include "frmPrvDeLiv.h"

namespace levels {

// ---- hooks ----------------------------------------------------------------------------------------------------

QVariant frmPrvDeLiv::PersLPaPri(int piOper, QVariant& pvRit, QVariantList&) {
    const UtilGenerali& u = ggUtil();
    GestPaginaRighe* ctrl = Controller();
    switch (piOper) {
    case OperRighe::Comando:
        // While the sibling prices are rewritten nothing else runs.
        if (!m_prezzi->mbOperAbil) {
            pvRit = QString();
            return 1;
        }
        return 0;
    case OperRighe::NuovaRiga:
        for (int i :
             {DatoLivelli::DescLivello1, DatoLivelli::DescLivello2, DatoLivelli::Disponibilita, DatoLivelli::Giacenza})
            m_ui.lab.value(i)->clear();
        m_ui.label1.value(DidascaliaLivelli::GiacenzaNegativa)->hide();
        return 0;
    case OperRighe::Salvataggio: {
        // A level code that does not exist is never written.
        if (const QString campo = VerificheRigaLivello::LivelloNonValido(
                inErrore(CampoLivelli::Livello1), inErrore(CampoLivelli::Livello2), livello2InUso());
            !campo.isEmpty()) {
            shell::frmMsgCom::msgCom(QStringLiteral("Codice Livello non valido"));
            pvRit = campo;
            return 1;
        }
        const ConfrontoRigaLivello confronto = VerificheRigaLivello::Confronta(
            rigaMostrataMemorizzata(*ctrl), u.ValoreDouble(txt(CampoLivelli::PrezzoUnitario)),
            Casella(CampoLivelli::ScontoTot)->text(), m_membri.osDetScontoTot);
        m_prezzi->mbPrezzoVariato = confronto.prezzoVariato;
        m_prezzi->mbScontoVariato = confronto.scontoVariato;
        return 0;
    }
    case OperRighe::CancellazioneRiga: {
        GestRecordset* rs = ctrl->AccessoDatiRighe();
        const QString h = ctrl->HandleRighe();
        mostraTotali(u.ValoreDouble(lab(DatoLivelli::QtaTotale)) -
                         rs->ValoreCampo(h, QStringLiteral("Qta"), TipoValore::Doppio).toDouble(),
                     u.ValoreDouble(lab(DatoLivelli::TotaleArticolo)) -
                         rs->ValoreCampo(h, QStringLiteral("ValTotale"), TipoValore::Doppio).toDouble());
        return 0;
    }
    default:
        return 0;
    }
}

QVariant frmPrvDeLiv::PersLPaDop(int piOper, QVariant& pvRit, QVariantList&) {
    const UtilGenerali& u = ggUtil();
    const auto& g = shell::globali();
    switch (piOper) {
    case OperRighe::NuovaRigaPronta:
        UtilGenerali::ImpostaColoreSfondo(txt(CampoLivelli::Livello1), g.glColoreSfondo);
        UtilGenerali::ImpostaColoreSfondo(txt(CampoLivelli::Livello2), g.glColoreSfondo);
        m_prezzi->MostraScontiDet();
        m_prezzi->memoria.osModScontoQta = QStringLiteral("N");
        break;
    case OperRighe::NuovaRiga:
        // A default quantity prices the new row at once, as if it had been typed.
        if (u.ValoreDouble(QVariant(quote_header::valoriTestata().gsQtaDef)) > 0) {
            const int attivo = m_miTxtAttivo;
            m_miTxtAttivo = -1;
            m_msValPrec[CampoLivelli::Quantita] = QString();
            txt_LostFocus(CampoLivelli::Quantita);
            m_msValPrec[CampoLivelli::Quantita] = Casella(CampoLivelli::Quantita)->text();
            m_miTxtAttivo = attivo;
        }
        break;
    case OperRighe::InserimentoRiga:
        if (pvRit.toString().isEmpty() && (m_prezzi->mbPrezzoVariato || m_prezzi->mbScontoVariato)) {
            m_prezzi->mdPrezzoAgg = u.ValoreDouble(txt(CampoLivelli::PrezzoUnitario));
            m_prezzi->msLivello1Agg = Casella(CampoLivelli::Livello1)->text();
            m_mbAggPrezziPendente = true;
            miStatoTimer = 2;
            avviaTimer();
        }
        m_membri.osDetScontoClie = Casella(CampoLivelli::ScontoCli)->text();
        m_membri.osDetScontoTab = Casella(CampoLivelli::ScontoTab)->text();
        m_membri.osDetScontoArt = Casella(CampoLivelli::ScontoArt)->text();
        m_membri.osDetScontoQta = Casella(CampoLivelli::ScontoQta)->text();
        m_membri.osDetScontoTot = Casella(CampoLivelli::ScontoTot)->text();
        if (GestPaginaRighe* ctrl = Controller())
            ctrl->CampiRighe()(QStringLiteral("ScontoTot")).osAzzCampo = Casella(CampoLivelli::ScontoTot)->text();
        break;
    case OperRighe::Salvataggio:
        // The totals are those of the table, whether the row was written or not.
        CalcTotDocum();
        break;
    case OperRighe::RigaMostrata:
        mostraRigaLivello();
        break;
    case OperRighe::Cancellazione:
        m_miRigaCancellata = 1;
        break;
    default:
        break;
    }
    return 0;
}

// A stored level row shown: its levels decoded, its stock, its state in words; after a deletion the quantity
// discount is sought again and the siblings take the price of the row shown now.
void frmPrvDeLiv::mostraRigaLivello() {
    const UtilGenerali& u = ggUtil();
    decodificaLivello(CampoLivelli::Livello1);
    decodificaLivello(CampoLivelli::Livello2);
    m_prezzi->MostraDispGiac();
    if (m_miRigaCancellata == 1) {
        m_miRigaCancellata = 0;
        if (!util::UgualeA(m_membri.osPromozione, QStringLiteral("S"))) {
            m_prezzi->RiprendiScontoQuantita(false, true);
            // The siblings take the price of the row shown now, never one left from an earlier save; it is
            // taken before the pending events run, which may already show another row.
            const double prezzo = u.ValoreDouble(txt(CampoLivelli::PrezzoUnitario));
            const QString livello1 = Casella(CampoLivelli::Livello1)->text();
            QApplication::processEvents();
            m_prezzi->mdPrezzoAgg = prezzo;
            m_prezzi->msLivello1Agg = livello1;
            m_prezzi->AggPrezziAltri();
        }
    }
    m_miRigaCancellata = 0;
    m_ui.lab.value(DatoLivelli::StatoRiga)
        ->setText(VerificheRigaLivello::DescrizioneStato(Casella(CampoLivelli::StatoRiga)->text()));
}

// The stored values of the level row shown; none while a new one is inserted.
std::optional<RigaLivelloPrima> frmPrvDeLiv::rigaMostrataMemorizzata(GestPaginaRighe& ctrl) const {
    if (ctrl.StatoRighe() != GestPaginaRighe::Consultazione)
        return std::nullopt;
    GestRecordset* rs = ctrl.AccessoDatiRighe();
    const QString h = ctrl.HandleRighe();
    return RigaLivelloPrima{rs->ValoreCampo(h, QStringLiteral("ValUnitario"), TipoValore::Doppio),
                            rs->ValoreCampo(h, QStringLiteral("ScontoTot"), TipoValore::Testo).toString()};
}

void frmPrvDeLiv::DatRefresh() {
    if (!m_ctrl)
        return;
    m_ctrl->ImpostaFormatoRighe(true, QStringLiteral("M"), 0, QStringLiteral("dd/mm/yyyy"));
    PersColonne();
    CalcTotDocum();
}

// The controller closes the window: the closing then skips the leave step of the field being typed.
void frmPrvDeLiv::ChiudiFrm() {
    m_miChiusuraCtrl = 1;
    close();
}

void frmPrvDeLiv::MenuFrm() {
    shell::TornaAlMenuPrg();
}

bool frmPrvDeLiv::VerBookmark(const QVariant& pvBook) {
    if (!m_ctrl || !m_ctrl->Modello() || m_ctrl->StatoRighe() != GestPaginaRighe::Consultazione)
        return false;
    // The bookmark of a row is its key, as the controller writes it for "Punta".
    GestRecordset* rs = m_ctrl->AccessoDatiRighe();
    const QString h = m_ctrl->HandleRighe();
    QStringList chiave;
    for (const char* colonna : {"Anno", "NumRif", "RigLiv", "Livello1", "Livello2"})
        chiave << rs->ValoreCampo(h, QString::fromLatin1(colonna)).toString();
    return pvBook.toString() == chiave.join(QLatin1Char('|'));
}

void frmPrvDeLiv::ovfrmBookmark(const QString& psBookmark) {
    m_msBookmark = psBookmark;
    if (QAction* vai = Pulsante(QStringLiteral("VaiA")))
        vai->setEnabled(!psBookmark.isEmpty());
}

// Never raises: whatever cannot be read answers the attribute's default.
QVariant frmPrvDeLiv::ovField(int piColIndex, const QVariant& psProprieta) {
    QString colonna;
    if (m_ctrl && m_ctrl->Modello() && piColIndex >= 0 && piColIndex < m_ctrl->Modello()->columnCount())
        colonna = m_ctrl->Modello()->NomeColonna(piColIndex);
    return ColonneLivelli::Attributo(colonna, psProprieta);
}

// Each step on its own: a column that is not there leaves its step without effect.
void frmPrvDeLiv::PersColonne() {
    if (!m_ctrl)
        return;
    GestPaginaRighe& c = *m_ctrl;
    for (const PassoColonna& p :
         colonne().Passi(nomeCampo(CampoLivelli::Livello1), nomeCampo(CampoLivelli::Livello2))) {
        try {
            switch (p.tipo) {
            case PassoColonna::Titolo:
                c.ImpostaTitoloColonna(p.colonna, p.testo);
                break;
            case PassoColonna::Larghezza:
                c.LarghezzaColonnaRighe(p.colonna, p.larghezza);
                break;
            case PassoColonna::Nascondi:
                c.MostraColonna(p.colonna, 0, 0);
                break;
            case PassoColonna::Formato:
                c.ImpostaValoreColonna(p.colonna, p.testo);
                break;
            }
        } catch (const std::exception&) {
        }
    }
}

// ---- grid query and totals ------------------------------------------------------------------------------------

RigheLivelloMemorizzate frmPrvDeLiv::righeMemorizzate() const {
    return RigheLivelloMemorizzate(Casella(CampoLivelli::Anno)->text(), Casella(CampoLivelli::NumRif)->text(),
                                   Casella(CampoLivelli::RigLiv)->text());
}

QString frmPrvDeLiv::PrepSql() {
    const QString sql = righeMemorizzate().SqlGriglia();
    CalcTotDocum();
    return sql;
}

std::pair<double, double> frmPrvDeLiv::TotaliMemorizzati() const {
    return righeMemorizzate().Totali();
}

void frmPrvDeLiv::CalcTotDocum() {
    const auto [qta, importo] = TotaliMemorizzati();
    mostraTotali(qta, importo);
}

void frmPrvDeLiv::mostraTotali(double qta, double importo) {
    m_ui.lab.value(DatoLivelli::TotaleArticolo)
        ->setText(VerificheRigaLivello::TestoImporto(importo, valori().oiNumDecMon));
    m_ui.lab.value(DatoLivelli::QtaTotale)->setText(VerificheRigaLivello::TestoQta(qta, false));
}

} // namespace levels
