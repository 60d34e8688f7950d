/*
 * Forwards message requests to the installed dialog, so that callers need not depend on the window
 * code. The dialog is owned by a function-local static, while the open flag lives in the program
 * state; MsgCom does not touch that flag, which changes through ImpostaMessaggioAperto.
 */
#include "MessaggiComuni.h"

#include "ContestoProgramma.h"
#include "ErroreCorrente.h"

#include <QDebug>

namespace shell {

namespace {

// The seam outlives the program's state: the tests put that back between cases, the wiring stays.
std::unique_ptr<FinestraMessaggi>& installata() {
    static std::unique_ptr<FinestraMessaggi> finestra;
    return finestra;
}

struct StatoMessaggio {
    bool aperto = false;
};

} // namespace

std::unique_ptr<FinestraMessaggi> ImpostaFinestraMessaggi(std::unique_ptr<FinestraMessaggi> finestra) {
    // Moving out leaves the slot null and passes ownership of the old dialog to the caller;
    // ignoring the result destroys it.
    std::unique_ptr<FinestraMessaggi> prima = std::move(installata());
    installata() = std::move(finestra);
    return prima;
}

int MsgCom(const QString& psLabel, const QString& psCom1, const QVariant& pvCom2, const QVariant& pvCom3,
           const QVariant& pvTitolo, int piLargForm, bool pbSuona, int piLatiForm, const QVariant& pvFontSize,
           int piComDefault, const QVariant& pvWidthCom, bool pbSempreTxt) {
    if (!installata()) {
        qWarning().noquote() << psLabel;
        return 0;
    }
    return installata()->msgCom(psLabel, psCom1, pvCom2, pvCom3, pvTitolo, piLargForm, pbSuona, piLatiForm, pvFontSize,
                                piComDefault, pvWidthCom, pbSempreTxt);
}

int MsgErrfrm(const QVariant& pvError, const QVariant& pverr, const QString& psMsgAggPri, const QString& psMsgAggDop,
              const QVariant& pvTitolo) {
    // The text is built here, before the dialog is involved, from the exception the caller is
    // still handling.
    return MsgCom(TestoErrore(pvError, pverr, psMsgAggPri, psMsgAggDop), QStringLiteral("&Ok"), QVariant(), QVariant(),
                  pvTitolo);
}

bool MessaggioAperto() {
    return StatoProgramma<StatoMessaggio>().aperto;
}

void ImpostaMessaggioAperto(bool aperto) {
    StatoProgramma<StatoMessaggio>().aperto = aperto;
}

} // namespace shell
