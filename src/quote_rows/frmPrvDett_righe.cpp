// The rows grid's query and columns, the totals under it, and the state of the row shown.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>

#include "ErroriDatabase.h"
#include "GestConnessioni.h"
#include "GestPaginaRighe.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "ModelloRighe.h"
#include "UtilGenerali.h"
#include "frmMsgCom.h"
#include "frmPrvDett.h"
#include "frmPrvTest.h"

namespace quote_rows {

namespace {

// Spaces around a and letter case do not count; b is compared as it stands, so it must be given
// without outer spaces.
bool Uguale(const QString& a, const char* b) {
    return a.trimmed().compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// A standard column of the grid: its name, caption and width in twips (0 hidden).
struct ColonnaStd {
    // Serves as the key in both PrepSql and PersColonne, so it must match the name the query gives
    // the column.
    const char* nome;
    // Decoded as UTF-8, because a caption can hold accented letters. For Val_Mon_Corr PersColonne
    // sets another caption, chosen by currency.
    const char* titolo;
    int larghezza;
};

// PrepSql adds the columns in this order after the user's own. Those of width 0 are still
// selected, so the model can read their values while the grid hides them.
const ColonnaStd kColonne[] = {
    {"Anno", "Anno", 0},
    {"NumRif", "NumRif", 0},
    {"RigDet", "RigDet", 0},
    {"TipoRiga", "TipoRiga", 0},
    {"Articolo", "Articolo", 1100},
    {"_Descrizione", "Descr. Articolo", 2600},
    {"UM", "U.M.", 450},
    {"Qta", "Quantità", 900},
    {"ValUnitario", "Val_Unitario", 1200},
    {"ScontoTot", "Sconto", 800},
    {"ValTotale", "Val_Totale", 1200},
    {"Iva", "Iva", 450},
    {"ContoRicavo", "Conto Ricavo", 1300},
    {"Val_Mon_Corr", "Val_Mon_Corr", 1000},
    {"StatoRiga", "St.", 300},
    {"RigLiv", "RigLiv", 0},
};

QSqlDatabase Db() {
    const auto& g = shell::globali();
    return g.ggGestConn->DatabaseConnessione(g.gsConnPrimaria);
}

} // namespace

// The expression of a standard or computed column; the working table's name qualifies the bare ones.
QVariant frmPrvDett::AggCampoNonPers(const QString& psNomeCampo, const QString& psCampoAs) {
    // The dot is part of t, so joining it to a bare name is enough: UM becomes the working table's
    // UM, while a name that already has a dot is left alone.
    const QString t = shell::globali().gsTabDettApp + QLatin1Char('.');
    const QString alias = psCampoAs.isEmpty() ? QString() : QStringLiteral(" as ") + psCampoAs;
    // The row's own description wins; the article's is used when the row's is null or empty. The
    // computed columns carry a fixed alias and ignore psCampoAs.
    if (Uguale(psNomeCampo, "_Descrizione"))
        return QStringLiteral("CASE WHEN COALESCE(%1Descrizione, '') = '' THEN Articoli.Descrizione ELSE "
                              "%1Descrizione END as _Descrizione")
            .arg(t);
    // Group 4, master 10 and account 25 give 4-10-25. An empty group empties the whole text, while
    // a null master or account only leaves its place blank, as in 4--25, since a null joined with
    // || would make everything null.
    if (Uguale(psNomeCampo, "ContoRicavo"))
        return QStringLiteral("CASE WHEN COALESCE(%1GruppoVen, '') = '' THEN '' ELSE %1GruppoVen || '-' || "
                              "COALESCE(%1MastroVen, '') || '-' || COALESCE(%1ContoVen, '') END as ContoRicavo")
            .arg(t);
    // The source column depends on the window's currency, but the alias stays the same, so the
    // grid finds the column under one name in both cases.
    if (Uguale(psNomeCampo, "Val_Mon_Corr"))
        return (m_msMonetaCorr.compare(shell::globali().gsCodLira, Qt::CaseInsensitive) == 0 ? t + "ValLire"
                                                                                             : t + "ValEuro") +
               QStringLiteral(" as Val_Mon_Corr");
    return (psNomeCampo.contains(QLatin1Char('.')) ? psNomeCampo : t + psNomeCampo) + alias;
}

// The user's columns come first, then the standard ones not yet chosen, so that the columns the
// window relies on are in the result whatever the user's settings.
QString frmPrvDett::PrepSql() const {
    const auto& g = shell::globali();
    // AggCampoNonPers is not const, though it changes no member; the cast lets this const method
    // call it.
    auto* self = const_cast<frmPrvDett*>(this);
    QStringList scelte;
    QStringList presenti;
    for (int i = 0; i < m_masColCampo.size(); ++i) {
        const QString& colonna = m_masColCampo.at(i);
        const bool calcolata =
            Uguale(colonna, "_Descrizione") || Uguale(colonna, "ContoRicavo") || Uguale(colonna, "Val_Mon_Corr");
        scelte.append(calcolata ? self->AggCampoNonPers(colonna, QString()).toString()
                                : colonna + m_masColAlias.value(i));
        // Only the name after the dot is kept, in lower case, to compare with kColonne. A computed
        // name has no dot: indexOf gives -1, so mid starts at 0 and takes it whole.
        presenti.append(colonna.mid(colonna.indexOf(QLatin1Char('.')) + 1).toLower());
    }
    for (const ColonnaStd& c : kColonne) {
        const QString nome = QString::fromLatin1(c.nome);
        if (!presenti.contains(nome.toLower()))
            scelte.append(self->AggCampoNonPers(nome, QString()).toString());
    }
    const QString d = g.gsTabDettApp;
    // The left joins keep a row whose article code is not in Articoli; its article columns are
    // then null. RigDet gives the display order, which RicUltNum relies on when it makes room for
    // a new row.
    return QStringLiteral("SELECT ") + scelte.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + d +
           QStringLiteral(" LEFT JOIN Articoli ON Articoli.Articolo = ") + d + QStringLiteral(".Articolo") +
           QStringLiteral(" LEFT JOIN ") + g.gsTabTesta + QStringLiteral(" ON ") + g.gsTabTesta +
           QStringLiteral(".Anno = ") + d + QStringLiteral(".Anno AND ") + g.gsTabTesta + QStringLiteral(".NumRif = ") +
           d + QStringLiteral(".NumRif WHERE ") + d + QStringLiteral(".Anno = ") +
           ggUtil().LetteraleSql(QVariant(Anno()), 3) + QStringLiteral(" AND ") + d + QStringLiteral(".NumRif = ") +
           ggUtil().LetteraleSql(QVariant(NumRif()), 3) + QStringLiteral(" ORDER BY ") + d + QStringLiteral(".RigDet");
}

void frmPrvDett::PersColonne() {
    GestPaginaRighe* ctrl = Controller();
    if (!ctrl || !ctrl->Modello())
        return;
    // Standard widths and captions are set first, so that the user's widths in the loop below can
    // override them.
    for (const ColonnaStd& c : kColonne) {
        const QString nome = QString::fromLatin1(c.nome);
        if (ctrl->Modello()->Colonna(nome) < 0)
            continue;
        if (c.larghezza == 0) {
            ctrl->MostraColonna(nome, 0);
            continue;
        }
        ctrl->LarghezzaColonnaRighe(nome, c.larghezza);
        // The same currency test as in AggCampoNonPers, so the caption agrees with the column
        // selected; change the two together.
        if (Uguale(nome, "Val_Mon_Corr"))
            ctrl->ImpostaTitoloColonna(nome,
                                       m_msMonetaCorr.compare(shell::globali().gsCodLira, Qt::CaseInsensitive) == 0
                                           ? QStringLiteral("Val_Lire")
                                           : QStringLiteral("Val_Euro"));
        else
            ctrl->ImpostaTitoloColonna(nome, QString::fromUtf8(c.titolo));
    }
    // the user's own columns keep their width
    for (int i = 0; i < m_masColCampo.size(); ++i)
        if (m_maiColLargh.value(i) > 0) {
            // The stored alias begins with " as ", four characters that mid(4) removes: " as Peso"
            // gives Peso. Without an alias the column goes by its name after the dot.
            const QString alias = m_masColAlias.value(i).mid(4).trimmed();
            const QString& colonna = m_masColCampo.at(i);
            ctrl->LarghezzaColonnaRighe(alias.isEmpty() ? colonna.mid(colonna.indexOf(QLatin1Char('.')) + 1) : alias,
                                        m_maiColLargh.at(i));
        }
}

// Reads the working table, not the fields, so what is typed but not yet written there is not
// counted.
void frmPrvDett::CalcTotDocum() {
    const auto& g = shell::globali();
    const QString d = g.gsTabDettApp;
    const QString dove = QStringLiteral(" WHERE Anno = ") + ggUtil().LetteraleSql(QVariant(Anno()), 3) +
                         QStringLiteral(" AND NumRif = ") + ggUtil().LetteraleSql(QVariant(NumRif()), 3);
    QSqlQuery q(Db());
    if (!q.exec(QStringLiteral("SELECT MAX(RigLiv) FROM ") + d + dove))
        ErroriDatabase::Solleva(q.lastError(), QStringLiteral("CalcTotDocum"));
    // MAX over no rows still returns one record, holding null, which becomes 0; the first
    // level-link number is then 1.
    m_mlUltRigLiv = q.next() ? q.value(0).toLongLong() : 0;
    const bool lire = m_msMonetaCorr.compare(g.gsCodLira, Qt::CaseInsensitive) == 0;
    // goods only: article rows that are not gifts
    if (!q.exec(QStringLiteral("SELECT SUM(ValTotale), SUM(") + (lire ? "ValLire" : "ValEuro") +
                QStringLiteral("), SUM(Qta) FROM ") + d + dove +
                QStringLiteral(" AND TipoRiga IN ('A', 'M') AND COALESCE(Omaggio, 'N') NOT IN ('S', 'I')")))
        ErroriDatabase::Solleva(q.lastError(), QStringLiteral("CalcTotDocum"));
    double totale = 0, altra = 0, qta = 0;
    if (q.next()) {
        totale = q.value(0).toDouble();
        altra = q.value(1).toDouble();
        qta = q.value(2).toDouble();
    }
    lab(280)->setText(ggUtil().MascheraNumero(totale, m_c.oiNumDecMon));
    lab(270)->setText(ggUtil().MascheraNumero(altra, lire ? g.giNumDecLire : g.giNumDecEuro));
    lab(285)->setText(ggUtil().MascheraNumero(qta, g.giNumDecQta));
}

// True means that the deletion must be refused. With several rows selected, one row with a state
// is enough; otherwise the state box of the row shown decides. A document with an empty state
// never blocks.
bool frmPrvDett::DettNonCanc() {
    if (ggUtil().EVuoto(QVariant(m_c.osStato)))
        return false;
    GestPaginaRighe* ctrl = Controller();
    const QList<int> righe = ctrl->RigheSelezionate();
    if (righe.size() > 1) {
        const int statoCol = ctrl->Modello()->Colonna(QStringLiteral("StatoRiga"));
        for (int r : righe)
            if (!ctrl->Modello()->Valore(r, statoCol).toString().trimmed().isEmpty())
                return true;
        return false;
    }
    return !txt(240)->text().trimmed().isEmpty();
}

// Rows with a state (already taken over by another document) and a read-only window are locked.
void frmPrvDett::AbilDisabVariaz(bool pbStatoEmpty, bool pbSetFocus) {
    // Both conditions are needed: a row without a state stays locked while the window is
    // read-only.
    const bool libera = pbStatoEmpty && oiAbilRW() != 0;
    // Boxes not visible in the window are left as they are. 600 and 610 stay read-only even on a
    // free row.
    for (auto it = m_masNomeCampo.cbegin(); it != m_masNomeCampo.cend(); ++it)
        if (auto* box = txt(it.key()); box && box->isVisibleTo(this))
            box->setReadOnly(!libera || it.key() == 600 || it.key() == 610);
    txt(26)->setReadOnly(!libera);
    // The notes are multi-line editors, so they are reached through CampoTxt and a cast.
    for (int i : {420, 440})
        if (auto* nota = qobject_cast<QPlainTextEdit*>(CampoTxt(i)))
            nota->setReadOnly(!libera);
    for (QComboBox* c : std::as_const(m_cob))
        c->setEnabled(libera);
    for (QCheckBox* c : std::as_const(m_che))
        c->setEnabled(libera);
    if (pbSetFocus && libera && txt(20)->isVisible() && !txt(20)->hasFocus())
        ggUtil().MettiFuoco(txt(20));
}

// Does nothing unless a row is being inserted, so it can be called in other states without undoing
// an edit.
void frmPrvDett::AnnullaIns() {
    if (GestPaginaRighe* ctrl = Controller(); ctrl && ctrl->StatoRighe() == GestPaginaRighe::Inserimento)
        ctrl->EseguiComandoRighe(QStringLiteral("Annulla"));
}

// The hidden boxes behind the combos and check boxes, shown in them; the row state in words.
void frmPrvDett::AggNonText() {
    che(75)->setChecked(Uguale(txt(75)->text(), "S"));
    che(175)->setChecked(Uguale(txt(175)->text(), "S"));
    che(205)->setChecked(Uguale(txt(205)->text(), "S"));
    const QString omaggio = txt(170)->text().trimmed().toUpper();
    cob(170)->setCurrentIndex(omaggio == QLatin1String("S") ? 1 : omaggio == QLatin1String("I") ? 2 : 0);
    bool ok = false;
    const int dove = txt(400)->text().trimmed().toInt(&ok);
    // Only 0, 1 and 2 select an entry. Empty text fails the conversion and 7 is out of range: both
    // give -1, no selection.
    cob(400)->setCurrentIndex(ok && dove >= 0 && dove <= 2 ? dove : -1);
    // A code not in the list gives -1 and clears the combo. The text is put in upper case first,
    // so the list must hold upper-case codes.
    cob(410)->setCurrentIndex(m_masCodStampa.indexOf(txt(410)->text().trimmed().toUpper()));
    cob(430)->setCurrentIndex(m_masCodStampa.indexOf(txt(430)->text().trimmed().toUpper()));
    cob(900)->setCurrentIndex(m_masCodComando.indexOf(txt(900)->text().trimmed().toUpper()));
    const QString stato = txt(240)->text().trimmed().toUpper();
    lab(240)->setText(stato == QLatin1String("E")   ? QStringLiteral("Evaso")
                      : stato == QLatin1String("P") ? QStringLiteral("Parz.Evaso")
                                                    : QString());
    txt(26)->setText(txt(23)->text());
}

// A, M and an empty type share panel 0, D has panel 1 and C panel 2. An unknown type leaves panels
// and focus untouched.
void frmPrvDett::VisualDettDescr(bool pbFocus) {
    const QString tipo = txt(18)->text().trimmed().toUpper();
    int pannello = -1;
    if (tipo == QLatin1String("A") || tipo == QLatin1String("M") || tipo.isEmpty())
        pannello = 0;
    else if (tipo == QLatin1String("D"))
        pannello = 1;
    else if (tipo == QLatin1String("C"))
        pannello = 2;
    if (pannello < 0)
        return;
    for (auto it = m_picDett.cbegin(); it != m_picDett.cend(); ++it)
        it.value()->setVisible(it.key() == pannello);
    if (pbFocus)
        ggUtil().MettiFuoco(pannello == 0 ? txt(20) : pannello == 1 ? CampoTxt(425) : static_cast<QWidget*>(cob(900)));
}

// A row with a state keeps its type. Buttons 0 and 3 give D, 1 and 4 give A, the others C.
void frmPrvDett::ComTipoRiga_Click(int Index) {
    const QString stato = txt(240)->text().trimmed();
    if (!stato.isEmpty()) {
        shell::frmMsgCom::msgCom(QStringLiteral("Riga ") + lab(240)->text() +
                                 QStringLiteral("\r\nImpossibile cambiare il tipo riga"));
        return;
    }
    const QString tipo = (Index == 0 || Index == 3)   ? QStringLiteral("D")
                         : (Index == 1 || Index == 4) ? QStringLiteral("A")
                                                      : QStringLiteral("C");
    // The box and m_msTipoRiga are set before CambioTipoRiga is called, so the controller finds
    // the new type in both.
    txt(18)->setText(tipo);
    m_msTipoRiga = tipo;
    Controller()->CambioTipoRiga();
    VisualDettDescr(true);
}

void frmPrvDett::PosDoppioClick() {
    quote_header::frmPrvTest* t = testata();
    // olPosDett counts from 1, so a lower value means no position to go to. One past the last row
    // is ignored further down.
    if (!t || t->olPosDett < 1)
        return;
    GestPaginaRighe* ctrl = Controller();
    if (t->olPosDett <= ctrl->Modello()->Righe())
        ctrl->Riposiziona(false, t->olPosDett);
}

void frmPrvDett::CompletaInserisci(QString& psKey) {
    GestPaginaRighe* ctrl = Controller();
    if (m_mbInsPrimaCom) {
        const QModelIndex corrente = m_dbgRiga->currentIndex();
        // RigaDati counts from 0, while the return and insertion positions count from 1: current
        // data row 4 gives 5 for both. With no current row they get -1.
        const long posizione = corrente.isValid() ? ctrl->Modello()->RigaDati(corrente.row()) : -1;
        ctrl->ImpostaColonnaRitorno(posizione >= 0 ? int(posizione + 1) : -1);
        ctrl->ImpostaColonnaFuoco(corrente.isValid() ? corrente.column() : -1);
        ctrl->ImpostaRigaRitorno(1);
        // the new row's line shows where it will be numbered: before the current row
        ctrl->ImpostaPosizioneInserimento(posizione >= 0 ? posizione + 1 : -1);
    }
    psKey = QStringLiteral("Nuovo");
}

// A new row takes the position asked for (the rows from there move down by one) or the one after the last,
// and the next level-link number.
QVariant frmPrvDett::RicUltNum() {
    const auto& g = shell::globali();
    const QString d = g.gsTabDettApp;
    const QString dove = QStringLiteral(" WHERE Anno = ") + ggUtil().LetteraleSql(QVariant(Anno()), 3) +
                         QStringLiteral(" AND NumRif = ") + ggUtil().LetteraleSql(QVariant(NumRif()), 3);
    QSqlQuery q(Db());
    if (!q.exec(QStringLiteral("SELECT MAX(RigDet), MAX(RigLiv) FROM ") + d + dove) || !q.next())
        ErroriDatabase::Solleva(q.lastError(), QStringLiteral("RicUltNum"));
    // Null on a quote without rows becomes 0, so the first row gets number 1.
    const qint32 ultima = q.value(0).toInt();
    // The larger value is kept, so the counter never goes back when the table's maximum is lower
    // than a number already known.
    m_mlUltRigLiv = qMax<long>(m_mlUltRigLiv, q.value(1).toLongLong());
    q.finish();
    qint32 riga = ultima + 1;
    // Room is made only when the position falls among the existing rows; 0 or a position past the
    // last leaves the new row at the end.
    if (m_miRigaIns > 0 && m_miRigaIns <= ultima) {
        riga = m_miRigaIns;
        // through a free range, so that no two rows ever share a key while they move
        const qint32 spostamento = ultima + 1000;
        const QString sopra = QStringLiteral(" AND RigDet >= ") + QString::number(riga);
        // With last row 5 and position 3 the shift is 1005: rows 3, 4 and 5 become 1008, 1009 and
        // 1010, above every number in use.
        g.ggGestConn->EseguiSql(g.gsConnPrimaria, QStringLiteral("UPDATE ") + d +
                                                      QStringLiteral(" SET RigDet = RigDet + ") +
                                                      QString::number(spostamento) + dove + sopra);
        // Taking off 1004 brings them back as 4, 5 and 6 and leaves 3 free. The condition from
        // 1005 up touches just the rows moved before, so this must run second.
        g.ggGestConn->EseguiSql(g.gsConnPrimaria, QStringLiteral("UPDATE ") + d +
                                                      QStringLiteral(" SET RigDet = RigDet - ") +
                                                      QString::number(spostamento - 1) + dove +
                                                      QStringLiteral(" AND RigDet >= ") + QString::number(spostamento));
    }
    // The numbers reach the row through box 10 and label 15; the value returned is an empty
    // string.
    txt(10)->setText(QString::number(riga));
    lab(15)->setText(QString::number(m_mlUltRigLiv + 1));
    return QString();
}

} // namespace quote_rows
