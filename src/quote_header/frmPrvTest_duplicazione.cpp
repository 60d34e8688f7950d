// Duplication of a quote from the header window.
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

// The duplication question comes with the duplication; until then the controller's own duplication runs.
bool frmPrvTest::ConfermaDupl() {
    if (shell::frmMsgCom::msgCom(QStringLiteral("Confermi duplicazione del Preventivo"), QStringLiteral("&Si"),
                                 QStringLiteral("&Annulla")) > 1)
        return false;
    miDuplAnno = ggUtil().ValoreInteger(txt(20));
    mlDuplNumRif = ggUtil().ValoreLong(txt(10));
    return true;
}

} // namespace quote_header
