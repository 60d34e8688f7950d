// Hand-over to the rows window and back.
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

// The rows window comes with its own hand-over: the command ends as its return would end it.
void frmPrvTest::GestDettaglio(bool pbDupl, int piModo) {
    (void)pbDupl;
    (void)piModo;
    olPosDett = -1;
    if (!m_mbInChiusura)
        m_timCtrlSch->start();
}

} // namespace quote_header
