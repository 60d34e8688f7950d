// The print request of the quote shown.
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

// The document print comes with its own routine.
void frmPrvTest::StampaDoc() {}

} // namespace quote_header
