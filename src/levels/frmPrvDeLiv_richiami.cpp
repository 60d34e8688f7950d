// What the rows controller calls back: the hooks before and after each operation (running totals, changed
// prices, decoded displays), close, refresh, menu, the grid columns and their fields, the grid query and the totals.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "CampiSchema.h"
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
#include "ParametriMenu.h"
#include "RigaLivello.h"
#include "RigheLivelloMemorizzate.h"
#include "ScontiTabella.h"
#include "UtilGenerali.h"
#include "ValoriTestata.h"
#include "frmMsgCom.h"
#include "frmPrvDeLiv.h"

namespace levels {

namespace {

int DecimaliQta() {
    return ggUtil().ValoreInteger(shell::LeggiParMenu(QStringLiteral("Mag.NumDecQta")));
}

// A total quantity: fixed decimals after a write, optional ones after a recount or a removal.
QString TestoQta(double qta, bool fisse) {
    return ggUtil().MascheraNumero(qta, DecimaliQta(), QString(), false,
                                   fisse ? QStringLiteral("#,##0") : QStringLiteral("#,###"), 0, QString(),
                                   fisse ? QStringLiteral("0") : QStringLiteral("^"));
}

QString TestoImporto(double importo, int decimali) {
    return ggUtil().MascheraNumero(importo, decimali, QString(), false, QStringLiteral("#,##^"), 0, QString(),
                                   QStringLiteral("0"));
}

} // namespace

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
            m_lab.value(i)->clear();
        m_label1.value(DidascaliaLivelli::GiacenzaNegativa)->hide();
        return 0;
    case OperRighe::Salvataggio: {
        // A level code that does not exist is never written.
        for (int i : {CampoLivelli::Livello1, CampoLivelli::Livello2}) {
            if ((i == CampoLivelli::Livello2 && !livello2InUso()) || !inErrore(i))
                continue;
            shell::frmMsgCom::msgCom(QStringLiteral("Codice Livello non valido"));
            pvRit = i == CampoLivelli::Livello1 ? QStringLiteral("Livello1") : QStringLiteral("Livello2");
            return 1;
        }
        const bool memorizzata = ctrl->StatoRighe() == GestPaginaRighe::Consultazione;
        if (memorizzata) {
            GestRecordset* rs = ctrl->AccessoDatiRighe();
            const QString h = ctrl->HandleRighe();
            m_prezzi->mbPrezzoVariato =
                shell::ConfrontaValori(rs->ValoreCampo(h, QStringLiteral("ValUnitario"), 5),
                                       u.ValoreDouble(txt(CampoLivelli::PrezzoUnitario)), -8) != 0;
            m_prezzi->mbScontoVariato =
                rs->ValoreCampo(h, QStringLiteral("ScontoTot"), 8)
                    .toString()
                    .compare(Casella(CampoLivelli::ScontoTot)->text(), Qt::CaseInsensitive) != 0;
            m_mdQtaPrec = rs->ValoreCampo(h, QStringLiteral("Qta"), 5).toDouble();
            m_mdValTotPrec = rs->ValoreCampo(h, QStringLiteral("ValTotale"), 5).toDouble();
        } else {
            m_prezzi->mbPrezzoVariato = true;
            m_prezzi->mbScontoVariato =
                Casella(CampoLivelli::ScontoTot)->text().compare(m_membri.osDetScontoTot, Qt::CaseInsensitive) != 0;
            m_mdQtaPrec = 0;
            m_mdValTotPrec = 0;
        }
        return 0;
    }
    case OperRighe::CancellazioneRiga: {
        GestRecordset* rs = ctrl->AccessoDatiRighe();
        const QString h = ctrl->HandleRighe();
        m_lab.value(DatoLivelli::QtaTotale)
            ->setText(TestoQta(u.ValoreDouble(lab(DatoLivelli::QtaTotale)) -
                                   rs->ValoreCampo(h, QStringLiteral("Qta"), 5).toDouble(),
                               false));
        m_lab.value(DatoLivelli::TotaleArticolo)
            ->setText(TestoImporto(u.ValoreDouble(lab(DatoLivelli::TotaleArticolo)) -
                                       rs->ValoreCampo(h, QStringLiteral("ValTotale"), 5).toDouble(),
                                   valori().oiNumDecMon));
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
        if (!pvRit.toString().isEmpty()) {
            // Nothing was written: the totals are those of the table, not those of the boxes.
            CalcTotDocum();
            break;
        }
        m_lab.value(DatoLivelli::TotaleArticolo)
            ->setText(TestoImporto(u.ValoreDouble(lab(DatoLivelli::TotaleArticolo)) - m_mdValTotPrec +
                                       u.ValoreDouble(txt(CampoLivelli::Importo)),
                                   valori().oiNumDecMon));
        m_lab.value(DatoLivelli::QtaTotale)
            ->setText(TestoQta(u.ValoreDouble(lab(DatoLivelli::QtaTotale)) - m_mdQtaPrec +
                                   u.ValoreDouble(txt(CampoLivelli::Quantita)),
                               true));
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
            scontoQuantita(true);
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
    const QString stato = Casella(CampoLivelli::StatoRiga)->text().trimmed();
    m_lab.value(DatoLivelli::StatoRiga)
        ->setText(util::UgualeA(stato, QStringLiteral("E"))   ? QStringLiteral("Evaso")
                  : util::UgualeA(stato, QStringLiteral("P")) ? QStringLiteral("Parz.Evaso")
                                                              : QString());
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
    const QString attributo = psProprieta.toString().trimmed().toLower();
    const QVariant risposta = GestPaginaRighe::AttributoColonnaPredefinito(attributo);
    if (!risposta.isValid())
        return QVariant();
    try {
        if (!m_ctrl || !m_ctrl->Modello() || piColIndex < 0 || piColIndex >= m_ctrl->Modello()->columnCount())
            return risposta;
        QString nome = m_ctrl->Modello()->NomeColonna(piColIndex);
        nome = nome.mid(nome.lastIndexOf(QLatin1Char('.')) + 1);
        // The level descriptions come from Livelli, everything else from the working table.
        const bool descrizione = nome.startsWith(QStringLiteral("Descr_"), Qt::CaseInsensitive);
        const CampoSchema* campo = descrizione
                                       ? CampiSchema::Trova(QStringLiteral("Livelli"), QStringLiteral("Descrizione"))
                                       : CampiSchema::Trova(TabellaLivelliApp, nome);
        if (attributo == QLatin1String("name"))
            return campo && !descrizione ? campo->colonna : nome;
        if (!campo)
            return risposta;
        if (attributo == QLatin1String("type"))
            return campo->TipoDao();
        if (attributo == QLatin1String("sourcefield"))
            return campo->colonna;
        if (attributo == QLatin1String("sourcetable"))
            return campo->tabella;
        if (attributo == QLatin1String("dataupdatable"))
            return !descrizione && campo->Aggiornabile();
        if (attributo == QLatin1String("size"))
            return campo->Dimensione();
        // "fieldsize": the column's characters as the schema declares them, the same on every engine
        return campo->Caratteri();
    } catch (const std::exception&) {
        return risposta;
    }
}

// Each step on its own: a column that is not there leaves its step without effect.
void frmPrvDeLiv::PersColonne() {
    if (!m_ctrl)
        return;
    GestPaginaRighe& c = *m_ctrl;
    const QString livello1 = nomeCampo(CampoLivelli::Livello1);
    const QString livello2 = nomeCampo(CampoLivelli::Livello2);
    const QString descr = QStringLiteral("Descr_");
    const auto passo = [](const auto& azione) {
        try {
            azione();
        } catch (const std::exception&) {
        }
    };
    passo([&] {
        c.ImpostaTitoloColonna(QStringLiteral("Livello1"), livello1);
        c.ImpostaTitoloColonna(descr + QStringLiteral("1"), descr + livello1);
        c.ImpostaTitoloColonna(QStringLiteral("Livello2"), livello2);
        c.ImpostaTitoloColonna(descr + QStringLiteral("2"), descr + livello2);
    });
    passo([&] {
        c.LarghezzaColonnaRighe(livello1, 900);
        c.LarghezzaColonnaRighe(descr + livello1, 1900);
    });
    passo([&] {
        if (livello2InUso()) {
            c.LarghezzaColonnaRighe(livello2, 900);
            c.LarghezzaColonnaRighe(descr + livello2, 1900);
        } else {
            c.MostraColonna(livello2, 0, 0);
            c.MostraColonna(descr + livello2, 0, 0);
        }
    });
    passo([&] {
        const std::pair<const char*, double> larghezze[] = {
            {"Qta", 1100},       {"QtaEvasa", 1100},  {"StatoRiga", 1000}, {"ValUnitario", 1200},
            {"ValTotale", 1100}, {"ScontoTot", 1000}, {"ValAggMag", 1100}};
        for (const auto& [colonna, larghezza] : larghezze)
            c.LarghezzaColonnaRighe(QString::fromLatin1(colonna), larghezza);
        c.ImpostaValoreColonna(QStringLiteral("ValAggMag"), shell::globali().gsMascMonDittaIns);
    });
    passo([&] {
        if (quote_header::valoriTestata().gbDisabTermVisPrz)
            for (const char* colonna : {"ValUnitario", "ValTotale", "ScontoTot", "ValAggMag"})
                c.MostraColonna(QString::fromLatin1(colonna), 0, 0);
    });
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
    m_lab.value(DatoLivelli::TotaleArticolo)->setText(TestoImporto(importo, valori().oiNumDecMon));
    m_lab.value(DatoLivelli::QtaTotale)->setText(TestoQta(qta, false));
}

} // namespace levels
