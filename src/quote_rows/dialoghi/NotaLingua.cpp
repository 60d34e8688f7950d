/*
 * Offers an article's descriptions in other languages as a note for a quote row, and hands the
 * chosen text back with the print choice and the position held here. ChiediNotaLingua opens the
 * record-set, gives it to a modeless dialog and disables the rows window, so the work ends in a
 * second call, DopoChiediNotaLingua. Between the two, the record-set and its key stay open as
 * members while the dialog is shown. The setting must be read first, because a blank print choice
 * makes Attiva answer false.
 */
#include "NotaLingua.h"

#include <QWidget>
#include <exception>

#include "ErroreEsecuzione.h"
#include "FinestraDialoghiRighe.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "ParametriMenu.h"
#include "RegistroFinestre.h"
#include "UtilGenerali.h"
#include "frmMsgCom.h"

namespace quote_rows {

NotaLinguaRiga::NotaLinguaRiga() = default;
NotaLinguaRiga::~NotaLinguaRiga() {
    // A dialog left open by a window going away closes without calling the window back.
    if (m_dialogo) {
        m_dialogo->ofrmDett = nullptr;
        m_dialogo->close();
    }
}

void NotaLinguaRiga::ImpostaDove(const QString& valore) {
    // "1S" gives print choice "1" with the note above, "12" gives "1" with the note below. A lone
    // "S" is too short to carry a position: it becomes the print choice itself, and the note goes
    // below.
    m_stampa = valore.size() < 2 ? valore : valore.left(1);
    m_sotto = !(valore.size() >= 2 && valore.right(1).compare(QLatin1String("S"), Qt::CaseInsensitive) == 0);
}

void NotaLinguaRiga::LeggiImpostazione() {
    ImpostaDove(shell::LeggiParPers(QStringLiteral("Vendite"), QStringLiteral("NotaLinguaDove"), QString()).toString());
}

bool NotaLinguaRiga::Attiva(const QString& tipoRiga) const {
    return tipoRiga.trimmed().compare(QLatin1String("A"), Qt::CaseInsensitive) == 0 && !m_stampa.trimmed().isEmpty();
}

frmNotaLingua* NotaLinguaRiga::ChiediNotaLingua(QWidget& finestraRighe, FinestraNotaLingua& richiamo,
                                                const QString& articolo, const QString& desArticolo,
                                                const QString& keySec) {
    try {
        if (!mgRecDatNota)
            mgRecDatNota = std::make_unique<GestRecordset>();
        const auto& g = shell::globali();
        // The inner join leaves out descriptions whose language has no row in Lingue, so an
        // article having only those counts as having none.
        const QString sql = QStringLiteral("SELECT Lingue.Descrizione as Tipo, ArtLingue.DesLunga") +
                            QStringLiteral(" FROM ArtLingue INNER JOIN Lingue") +
                            QStringLiteral(" ON ArtLingue.Lingua = Lingue.Lingua") +
                            QStringLiteral(" WHERE ArtLingue.Articolo = ") +
                            ggUtil().LetteraleSql(articolo, TipoLetterale::Testo);
        msRecDatNota = mgRecDatNota->ApriRecordset(g.ggGestConn, g.gsConnPrimaria, QString(), sql, false, 4);
        // This exit comes before the window is disabled, so closing the record-set and clearing
        // its key is all there is to undo.
        if (mgRecDatNota->RecordsetVuoto(msRecDatNota)) {
            mgRecDatNota->ChiudiRecordset(msRecDatNota);
            msRecDatNota.clear();
            shell::frmMsgCom::msgCom(QStringLiteral("Non ci sono note in lingua disponibili per questo articolo"),
                                     QStringLiteral("&Ok"), QVariant(), QVariant(), QVariant(), 80, false, 600,
                                     QVariant(), 1);
            return nullptr;
        }
        m_dialogo = new frmNotaLingua();
        m_dialogo->osArticolo = articolo;
        m_dialogo->osLabArticolo = desArticolo;
        m_dialogo->obOk = false;
        m_dialogo->osKeySec = keySec;
        m_dialogo->ofrmDett = &richiamo;
        m_dialogo->ImpGriglia(*mgRecDatNota, msRecDatNota);
        finestraRighe.setEnabled(false);
        m_dialogo->show();
        return m_dialogo.data();
    } catch (...) {
        // Shown here; then, whatever else fails, nothing is left open.
        shell::frmMsgCom::MsgErrfrm(QVariant(), QVariant(), QString(), QString());
        try {
            if (mgRecDatNota)
                mgRecDatNota->ChiudiRecordset(msRecDatNota);
        } catch (const ErroreEsecuzione&) { // the fault was already shown; closing is best effort
        }
        msRecDatNota.clear();
        if (m_dialogo)
            shell::finestre().Scarica(m_dialogo.data());
        // Needed even when the fault came before any dialog existed, since then no call-back would
        // enable the window.
        finestraRighe.setEnabled(true);
        return nullptr;
    }
}

void NotaLinguaRiga::DopoChiediNotaLingua(QWidget& finestraRighe,
                                          const std::function<void(const NotaLinguaScelta&)>& scrivi) {
    // Holds the first fault until the window is usable again; a later one does not replace it.
    std::exception_ptr errore;
    try {
        if (mgRecDatNota)
            mgRecDatNota->ChiudiRecordset(msRecDatNota);
    } catch (...) {
        errore = std::current_exception();
    }
    msRecDatNota.clear();
    try {
        // The text is read from the dialog itself, so this must come before the pointer is cleared
        // below.
        if (m_dialogo && m_dialogo->obOk && scrivi)
            scrivi({m_dialogo->osNota, m_stampa, m_sotto});
    } catch (...) {
        if (!errore)
            errore = std::current_exception();
    }
    finestraRighe.setEnabled(true);
    finestraRighe.show();
    finestraRighe.raise();
    finestraRighe.activateWindow();
    // Only forgets the dialog, without closing or deleting it; the destructor then finds nothing
    // to close.
    m_dialogo.clear();
    if (errore) {
        try {
            std::rethrow_exception(errore);
        } catch (...) {
            // A failed step is reported, no longer passed over in silence.
            shell::frmMsgCom::MsgErrfrm(QVariant(), QVariant(), QString(), QString());
        }
    }
}

} // namespace quote_rows
