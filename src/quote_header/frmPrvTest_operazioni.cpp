// The header window's work before and after each operation of its page controller.
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "AreaLavoro.h"
#include "BloccoDocumenti.h"
#include "CancellazioneDocumento.h"
#include "ControlliCampo.h"
#include "ErroreEsecuzione.h"
#include "GestPaginaScheda.h"
#include "Globali.h"
#include "NumerazionePreventivo.h"
#include "PaginaSchedaTestata.h"
#include "UtilGenerali.h"
#include "frmPrvTest.h"
#include "frmMsgCom.h"

namespace quote_header {

// ---- page controller call-backs ------------------------------------------------------------------------

// The checks before each operation come with their own hooks; the window already numbers a new quote and
// checks its printed number.
QVariant frmPrvTest::PersPagPri(int piOper, QVariant& pvRit, QVariantList& pvArray) {
    (void)pvArray;
    const CampiNumerazione campi{txt(10), txt(20), txt(60), txt(65)};
    PaginaSchedaTestata* ctrl = Scheda();
    switch (piOper) {
    case OperScheda::RicercaChiave:
        // number 0 asks for a new quote
        if (ctrl && txt(10)->text().trimmed() == QLatin1String("0"))
            ctrl->PassaAInserimento();
        break;
    case OperScheda::ControlloNumero:
        if (NonValeNumDoc(campi).toBool())
            pvRit = 1;
        break;
    case OperScheda::Scrittura:
        // a new quote without a number takes the next one of its year
        if (ctrl && ctrl->StatoPagina() == StatoScheda::Inserimento && ggUtil().ValoreLong(txt(10)) == 0)
            RicUltNum(campi, true);
        break;
    case OperScheda::Cancellazione:
        if (!PrimaDiCancellare())
            pvRit = 1;
        break;
    default:
        break;
    }
    return 0;
}

// Only a quote without state goes, after the question; its rows, level rows and expense rows are deleted under
// its lock before the controller deletes the header row (the lock is released after it).
bool frmPrvTest::PrimaDiCancellare() {
    if (!txt(110)->text().trimmed().isEmpty()) {
        shell::frmMsgCom::msgCom(QStringLiteral("Impossibile Cancellare Preventivo con stato ") + lab(110)->text());
        return false;
    }
    if (shell::frmMsgCom::msgCom(QStringLiteral("Confermi cancellazione di questo preventivo\r\nE di tutti i relativi "
                                                "dettagli"),
                                 QStringLiteral("&Ok"), QStringLiteral("Annulla")) == 2)
        return false;
    shell::Clessidra(true);
    // The dependent rows and the header row go in one transaction of the window's, ended after the delete.
    PaginaSchedaTestata* ctrl = Scheda();
    ctrl->TransInterna(false);
    AreaLavoro::Avvia(0);
    QString alias = QStringLiteral("Standard");
    if (documents::CancellaDocumento(shell::globali().gsTipoDoc, ggUtil().ValoreInteger(txt(20), false, true),
                                     ggUtil().ValoreLong(txt(10), false), alias, QVariant(), true, false, false) != 0) {
        AreaLavoro::Annulla(0);
        ctrl->TransInterna(true);
        // Only this program's own lock row goes: a lock refused to us stays with its holder.
        shell::SbloccaDocumento(nullptr, true);
        shell::Clessidra(false);
        return false;
    }
    return true;
}

// The header row is gone (or its delete failed): the whole deletion is committed or rolled back, and the lock
// is released either way.
void frmPrvTest::DopoCancellazione(bool cancellato) {
    if (PaginaSchedaTestata* ctrl = Scheda(); ctrl && !ctrl->TransInterna()) {
        ctrl->TransInterna(true);
        try {
            if (cancellato)
                AreaLavoro::Conferma(0);
            else
                AreaLavoro::Annulla(0);
        } catch (const ErroreEsecuzione&) {
            shell::frmMsgCom::MsgErrfrm();
        }
    }
    shell::SbloccaDocumento(nullptr, true);
    shell::Clessidra(false);
}

QVariant frmPrvTest::PersPagDop(int piOper, QVariant& pvRit, QVariantList& pvArray) {
    PaginaSchedaTestata* ctrl = Scheda();
    if (piOper == OperScheda::Duplicazione)
        DopoDuplicazione(pvRit, pvArray);
    switch (piOper) {
    case OperScheda::CambioStato:
        m_mbComandoInCorso = false;
        mostraStato();
        break;
    case OperScheda::Spostamento:
    case OperScheda::Pulizia:
        AggNonText();
        break;
    case OperScheda::Cancellazione:
        DopoCancellazione(pvArray.value(0).toBool());
        break;
    case OperScheda::Scrittura: {
        // a number taken meanwhile by another workstation: write again under the next one
        const long errore = pvArray.value(2).toLongLong();
        if (ctrl && ctrl->StatoPagina() == StatoScheda::Inserimento &&
            (errore == NumeriErrore::ChiaveDuplicata || errore == NumeriErrore::ChiaveDuplicataOdbc)) {
            RicUltNum({txt(10), txt(20), txt(60), txt(65)}, true);
            pvRit = 4;
        }
        break;
    }
    default:
        break;
    }
    return 0;
}

void frmPrvTest::mostraStato() {
    PaginaSchedaTestata* ctrl = Scheda();
    const int stato = ctrl ? ctrl->StatoPagina() : 0;
    static const char* const kStati[] = {"Ricerca", "Variazione", "Inserimento", "Duplicazione"};
    m_lblTipOpe->setText(QString::fromLatin1(kStati[stato >= 0 && stato < 4 ? stato : 0]));
}

} // namespace quote_header
