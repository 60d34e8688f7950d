// RAEE companion rows: an article whose master names a RAEE article is followed by a row of that article,
// same quantity, priced from the base price list, without discounts or commissions. The article row names
// its companion by RigLivRAEE; the companion is always found by its own key, RigLiv and article.
#include <QApplication>
#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>

#include "Confronti.h"
#include "ErroreEsecuzione.h"
#include "ErroriDatabase.h"
#include "GestConnessioni.h"
#include "GestPaginaRighe.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "ModelloRighe.h"
#include "MessaggiServizio.h"
#include "PrezzoRiga.h"
#include "UtilGenerali.h"
#include "Valute.h"
#include "frmMsgCom.h"
#include "frmPrvDett.h"

namespace quote_rows {

namespace {

QSqlDatabase DbPrimario() {
    const auto& g = shell::globali();
    return g.ggGestConn->DatabaseConnessione(g.gsConnPrimaria);
}

// Puts a value back when the scope ends, however it ends.
class Ripristina {
public:
    explicit Ripristina(int& valore) : m_valore(valore), m_prima(valore) {}
    ~Ripristina() { m_valore = m_prima; }
    Ripristina(const Ripristina&) = delete;
    Ripristina& operator=(const Ripristina&) = delete;

private:
    int& m_valore;
    int m_prima;
};

// The companion row's price: the base price list's, in the quote's currency; the list's discount and its mode go
// to the window as for any looked-up price.
double PrezzoBaseRAEE(frmPrvDett& f) {
    const auto& g = shell::globali();
    const auto& c = f.Contesto();
    documents::RichiestaPrezzoRiga richiesta;
    richiesta.tipoImporto = QStringLiteral("L");
    richiesta.tipoConto = c.osIntTipo;
    richiesta.conto = f.txt(Campo::Intest)->text();
    richiesta.annoMag = qint16(f.miAnnoMag());
    richiesta.articolo = f.txt(Campo::Articolo)->text();
    richiesta.listino = c.osListBase;
    richiesta.listinoIvato = c.osListBaseIvato;
    richiesta.documentoIvato = c.osPrzIvato;
    richiesta.dataRif = QVariant(c.osDataRif);
    richiesta.moneta = c.osMoneta;
    richiesta.decimali = qint16(c.oiNumDecMonGes);
    richiesta.fattoreConv = ggUtil().ValoreDouble(f.txt(Campo::FatCon), true);
    richiesta.um = f.txt(Campo::Um)->text();
    richiesta.aliquotaIva = f.odPercIva;
    const documents::EsitoPrezzoRiga trovato = documents::CercaPrezzoRiga(richiesta);
    util::MostraMessaggi(trovato.messaggi);
    double prezzo = trovato.prezzo;
    if (trovato.riuscita) {
        f.osArtLisSconto = trovato.scontoListino;
        f.osArtLisModSconto = trovato.modoSconto;
    }
    if (!util::StessoCodice(g.gsMonetaDitta, c.osMoneta)) {
        util::ValoriValuta valori;
        prezzo = util::ConvertiValuta(QVariant(prezzo), QVariant(c.osCambio), c.osMonOper, QVariant(c.osMoneta), valori,
                                      true, true, true, QVariant(), QVariant(), QVariant(), false, false,
                                      QStringLiteral("M"), QStringLiteral("E"), false);
    }
    return prezzo;
}

} // namespace

void frmPrvDett::CreaRigArtRAEE() {
    auto& g = shell::globali();
    const QString articoloRAEE = m_msArtRAEENuova;
    m_msArtRAEECollega = articoloRAEE;
    const qint32 rigLivArticolo = m_mlRigLivArtRAEE;
    const bool nuovaRiga = m_miPassoRAEE == 0;
    // article codes are searched as such, not as barcodes
    Ripristina ricCodBar(g.giRicCodBar);
    g.giRicCodBar = 0;

    try {
        ggUtil().MettiFuoco(txt(Campo::Articolo));
        QApplication::processEvents();
        txt(Campo::Articolo)->setText(articoloRAEE);
        m_msArtRAEENuova.clear();
        txt_LostFocus(20);
        QApplication::processEvents();
        ggUtil().MettiFuoco(txt(Campo::Quantita));
        QApplication::processEvents();
        txt(Campo::Quantita)
            ->setText(ggUtil().MascheraNumero(m_mdQtaRAEE, g.giNumDecQta, QString(), false, QStringLiteral("#,###"), 0,
                                              QString(), QStringLiteral("^")));
        txt_LostFocus(30);
        // no discounts and no commissions on a companion row
        che(Campo::SoggScontoPag)->setChecked(false);
        for (int i : {75, 80, 100, 110, 120, 90, 180, 190})
            txt(i)->clear();
        lab(Dato::ScontoTotPerc)->clear();
        const double prezzo = PrezzoBaseRAEE(*this);
        txt(Campo::PrezzoUnitario)->clear();
        ggUtil().MettiFuoco(txt(Campo::PrezzoUnitario));
        QApplication::processEvents();
        txt(Campo::PrezzoUnitario)
            ->setText(ggUtil().MascheraNumero(prezzo, m_c.oiNumDecMonGes, QString(), false, QStringLiteral("#,##0"), 0,
                                              QString(), QStringLiteral("0")));
        txt_LostFocus(60);
        // the total and its Lire and Euro values follow the price, whatever the field's own leave step did
        CalcPrezzo(1);
    } catch (const ErroreEsecuzione&) {
        shell::frmMsgCom::MsgErrfrm();
        return;
    }
    if (m_miPassoRAEE == 2)
        m_miPassoRAEE = 3;
    m_mbContatoreSospeso = true;
    m_mbCreaRAEE = true;
    m_mlRigLivRAEE = 0;
    ButtonComando(QStringLiteral("Salva"));
    m_mbCreaRAEE = false;
    m_mbContatoreSospeso = false;
    // a new article row: its link is written now that the companion row was saved under its own RigLiv
    if (nuovaRiga && m_mlRigLivRAEE > 0 && rigLivArticolo > 0) {
        try {
            collegaRigaRAEE(rigLivArticolo, m_mlRigLivRAEE, articoloRAEE);
        } catch (const ErroreEsecuzione&) {
            shell::frmMsgCom::MsgErrfrm();
        }
    }
    QApplication::processEvents();
}

bool frmPrvDett::collegaRigaRAEE(qint32 rigLivArticolo, qint32 rigLivCompagna, const QString& artRAEE) {
    const auto& g = shell::globali();
    const QString d = g.gsTabDettApp;
    const QString anno = ggUtil().LetteraleSql(txt(Campo::Anno), TipoLetterale::Intero);
    const QString numero = ggUtil().LetteraleSql(txt(Campo::NumRif), TipoLetterale::Lungo);
    return g.ggGestConn->EseguiSql(
               g.gsConnPrimaria,
               QStringLiteral("Update ") + d + QStringLiteral(" Set RigLivRAEE = ") +
                   ggUtil().LetteraleSql(QVariant(rigLivCompagna), TipoLetterale::Lungo) +
                   QStringLiteral(" where anno = ") + anno + QStringLiteral(" AND NumRif = ") + numero +
                   QStringLiteral(" AND RigLiv = ") +
                   ggUtil().LetteraleSql(QVariant(rigLivArticolo), TipoLetterale::Lungo) +
                   QStringLiteral(" AND EXISTS (Select C.RigLiv From ") + d + QStringLiteral(" C where C.Anno = ") +
                   anno + QStringLiteral(" AND C.NumRif = ") + numero + QStringLiteral(" AND C.RigLiv = ") +
                   ggUtil().LetteraleSql(QVariant(rigLivCompagna), TipoLetterale::Lungo) +
                   QStringLiteral(" AND C.Articolo = ") +
                   ggUtil().LetteraleSql(QVariant(artRAEE), TipoLetterale::Testo) + QStringLiteral(")")) > 0;
}

bool frmPrvDett::AggRigaRAEE() {
    const auto& g = shell::globali();
    try {
        GestRecordset rs;
        const QString h = rs.ApriRecordset(
            *g.ggGestConn, g.gsConnPrimaria, QString(),
            QStringLiteral("Select * from ") + g.gsTabDettApp + QStringLiteral(" where Anno = ") +
                ggUtil().LetteraleSql(txt(Campo::Anno), TipoLetterale::Intero) + QStringLiteral(" AND NumRif = ") +
                ggUtil().LetteraleSql(txt(Campo::NumRif), TipoLetterale::Lungo) + QStringLiteral(" AND RigLiv = ") +
                ggUtil().LetteraleSql(QVariant(ggUtil().ValoreLong(txt(Campo::RigLivRaee), true)),
                                      TipoLetterale::Lungo) +
                QStringLiteral(" AND Articolo = ") + ggUtil().LetteraleSql(QVariant(msArtRAEE), TipoLetterale::Testo),
            false, 2);
        if (ggUtil().ValoreLong(txt(Campo::RigLivRaee), true) <= 0 || rs.RecordsetVuoto(h)) {
            shell::frmMsgCom::msgCom(
                QStringLiteral("Attenzione: record corrispondente per importo RAEE non aggiornato correttamente"));
        } else {
            rs.ModificaRecord(h);
            const double qta = ggUtil().ValoreDouble(txt(Campo::Quantita), true);
            rs.ImpostaCampo(h, QStringLiteral("Qta"), qta);
            const double unitario = rs.ValoreCampo(h, QStringLiteral("ValUnitario"), 5).toDouble();
            if (unitario != 0) {
                const double totale = ggUtil().Arrotonda(qta * unitario, QStringLiteral("A"), 1, -m_c.oiNumDecMon);
                rs.ImpostaCampo(h, QStringLiteral("ValTotale"), totale);
                util::ValoriValuta valori;
                util::ConvertiValuta(QVariant(totale), QVariant(m_c.osCambio), m_c.osMonOper, QVariant(m_c.osMoneta),
                                     valori, true, true, true, QVariant(), QVariant(), QVariant(), false, false,
                                     QStringLiteral("E"), QStringLiteral("E"), false);
                rs.ImpostaCampo(h, QStringLiteral("ValLire"), valori.lire);
                rs.ImpostaCampo(h, QStringLiteral("ValEuro"), valori.euro);
            }
            rs.AggiornaRecord(h);
        }
        rs.ChiudiRecordset(h);
    } catch (const ErroreEsecuzione&) {
        shell::frmMsgCom::MsgErrfrm(QVariant(), QVariant(), QString(),
                                    QStringLiteral(" Riga articolo RAEE non aggiornata"));
        return false;
    }
    m_mbRAEEVariate = true;
    return true;
}

void frmPrvDett::CancRigaRAEE(const QString& psArtRAEE) {
    const auto& g = shell::globali();
    m_mbRAEEVariate = true;
    g.ggGestConn->EseguiSql(
        g.gsConnPrimaria,
        QStringLiteral("Delete from ") + g.gsTabDettApp + QStringLiteral(" where Anno = ") +
            ggUtil().LetteraleSql(txt(Campo::Anno), TipoLetterale::Intero) + QStringLiteral(" AND NumRif = ") +
            ggUtil().LetteraleSql(txt(Campo::NumRif), TipoLetterale::Lungo) + QStringLiteral(" AND RigLiv = ") +
            ggUtil().LetteraleSql(QVariant(ggUtil().ValoreLong(txt(Campo::RigLivRaee), true)), TipoLetterale::Lungo) +
            QStringLiteral(" AND Articolo = ") + ggUtil().LetteraleSql(QVariant(psArtRAEE), TipoLetterale::Testo));
}

// Each article row being deleted brings its companion row, found by the link and the RAEE article its
// article names; a row with no such companion (deleted earlier, or a link of no article) brings nothing.
void frmPrvDett::AggSelRAEE() {
    GestPaginaRighe* ctrl = Controller();
    if (!ctrl)
        return;
    const ModelloRighe* modello = ctrl->Modello();
    const QList<int> scelte = ctrl->RigheSelezionate();
    const int colTipo = modello->Colonna(QStringLiteral("TipoRiga"));
    const int colLink = modello->Colonna(QStringLiteral("RigLivRAEE"));
    const int colArticolo = modello->Colonna(QStringLiteral("Articolo"));
    bool aggiunte = false;
    QSqlQuery q(DbPrimario());
    q.prepare(QStringLiteral("Select ArtRAEE from Articoli where Articolo = ?"));
    for (int riga : scelte) {
        const qint32 link = modello->Valore(riga, colLink).toInt();
        if (link <= 0 || !util::StessoCodice(modello->Valore(riga, colTipo).toString(), QStringLiteral("A")))
            continue;
        q.bindValue(0, modello->Valore(riga, colArticolo).toString());
        if (!q.exec())
            ErroriDatabase::Solleva(q.lastError(), QStringLiteral("AggSelRAEE"));
        const QString artRAEE = q.next() ? q.value(0).toString() : QString();
        if (!ggUtil().EVuoto(QVariant(artRAEE), 8) && AggSelRigLiv(link, artRAEE))
            aggiunte = true;
    }
    if (!aggiunte)
        return;
    // the rows chosen stay chosen when the grid had no selection of its own (the current row)
    QItemSelectionModel* selezione = m_dbgRiga->selectionModel();
    for (int riga : scelte)
        selezione->select(m_dbgRiga->model()->index(modello->RigaGriglia(riga), 0),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // several rows go: the after-delete hook renumbers instead of closing one gap
    m_miRigDetCanc = 0;
}

bool frmPrvDett::AggSelRigLiv(qint32 plRigLiv, const QString& psArticolo) {
    GestPaginaRighe* ctrl = Controller();
    if (!ctrl)
        return false;
    const ModelloRighe* modello = ctrl->Modello();
    const int colRigLiv = modello->Colonna(QStringLiteral("RigLiv"));
    const int colArticolo = modello->Colonna(QStringLiteral("Articolo"));
    for (int riga = 0; riga < modello->Righe(); ++riga)
        if (modello->Valore(riga, colRigLiv).toInt() == plRigLiv &&
            util::StessoCodice(modello->Valore(riga, colArticolo).toString(), psArticolo)) {
            m_dbgRiga->selectionModel()->select(m_dbgRiga->model()->index(modello->RigaGriglia(riga), 0),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
            return true;
        }
    return false;
}

void frmPrvDett::SganciaRigaRAEE(qint32 plRigLiv) {
    const auto& g = shell::globali();
    if (plRigLiv <= 0)
        return;
    g.ggGestConn->EseguiSql(
        g.gsConnPrimaria,
        QStringLiteral("Update ") + g.gsTabDettApp + QStringLiteral(" Set RigLivRAEE = 0 where Anno = ") +
            ggUtil().LetteraleSql(txt(Campo::Anno), TipoLetterale::Intero) + QStringLiteral(" AND NumRif = ") +
            ggUtil().LetteraleSql(txt(Campo::NumRif), TipoLetterale::Lungo) + QStringLiteral(" AND RigLivRAEE = ") +
            ggUtil().LetteraleSql(QVariant(plRigLiv), TipoLetterale::Lungo));
}

void frmPrvDett::InsVarRigaRAEE() {
    GestPaginaRighe* ctrl = Controller();
    if (!ctrl)
        return;
    try {
        m_miPassoRAEE = 2;
        m_mbRigaRAEE = true;
        m_mlRigDetArtRAEE = ggUtil().ValoreLong(txt(Campo::RigDet), true);
        m_mlRigLivArtRAEE = ggUtil().ValoreLong(lab(Dato::RigLiv), true);
        m_mdQtaRAEE = ggUtil().ValoreDouble(txt(Campo::Quantita), true);
        m_mlRigLivRAEE = -1;
        m_msArtRAEENuova = msArtRAEE;
        QApplication::processEvents();
        const int righe = ctrl->Modello() ? ctrl->Modello()->Righe() : 0;
        if (ctrl->RigaCorrente() < 0 || righe <= ctrl->RigaCorrente() + 1) {
            ButtonComando(QStringLiteral("Nuovo"));
        } else {
            // the new row goes before the next row, right after the article row
            ctrl->Riposiziona(false, ctrl->RigaCorrente() + 2);
            QApplication::processEvents();
            ButtonComando(QStringLiteral("Inserisci"));
        }
    } catch (const ErroreEsecuzione&) {
        shell::frmMsgCom::MsgErrfrm();
    }
}

void frmPrvDett::DopoInsVarRigaRAEE() {
    GestPaginaRighe* ctrl = Controller();
    const QString artRAEE = m_msArtRAEECollega;
    m_miPassoRAEE = 0;
    m_mbRigaRAEE = false;
    QVariant msgAnn;
    try {
        // matched by the article row's permanent number: its position may have moved since
        if (m_mlRigLivRAEE > 0)
            collegaRigaRAEE(m_mlRigLivArtRAEE, m_mlRigLivRAEE, artRAEE);
        if (ctrl) {
            msgAnn = ctrl->ovLeggiPar(QStringLiteral("MsgAnn"));
            ctrl->ovScriviPar(QStringLiteral("MsgAnn"), QStringLiteral("N"));
        }
    } catch (const ErroreEsecuzione&) {
        shell::frmMsgCom::MsgErrfrm();
        return;
    }
    try {
        // after the companion's save the window started its next new row: it is dropped
        ButtonComando(QStringLiteral("Annulla"));
        if (ctrl)
            ctrl->ovScriviPar(QStringLiteral("MsgAnn"), msgAnn);
        QApplication::processEvents();
        m_mbContatoreSospeso = false;
        AggVisRighe(m_mlRigDetArtRAEE);
    } catch (const ErroreEsecuzione&) {
        // the rows are shown as they stand
    }
}

void frmPrvDett::AggVisRighe(qint32 plRipoRiga) {
    GestPaginaRighe* ctrl = Controller();
    if (!ctrl)
        return;
    const qint32 posizione = plRipoRiga == -1 ? ggUtil().ValoreLong(txt(Campo::RigDet), false, true) : plRipoRiga;
    const QModelIndex corrente = m_dbgRiga->currentIndex();
    const int lineaVisibile = corrente.isValid() ? corrente.row() - m_dbgRiga->rowAt(0) : 0;
    ctrl->Riposiziona(false, std::max<qint32>(posizione, 1));
    QApplication::processEvents();
    ctrl->RileggiRighe();
    const QAbstractItemModel* modello = m_dbgRiga->model();
    if (modello && modello->rowCount() > 0)
        m_dbgRiga->scrollTo(
            modello->index(std::min(std::max(posizione - 1 - lineaVisibile, 0), modello->rowCount() - 1), 0),
            QAbstractItemView::PositionAtTop);
}

} // namespace quote_rows
