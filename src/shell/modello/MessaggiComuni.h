#pragma once

#include <QString>
#include <QVariant>
#include <memory>

namespace shell {

// The program's message dialog as the libraries that show nothing reach it. The routines that tell the user
// something themselves (a document in use, an article on promotion, an error while reducing a commission) keep
// doing so from any caller; the dialog is a window, so the program's start-up and the tests' main put it behind
// this seam (frmMsgCom::UsaFinestraMessaggi). Until then nothing is shown: the text goes to the standard error
// and every call answers 0.
class FinestraMessaggi {
public:
    virtual ~FinestraMessaggi() = default;
    // frmMsgCom::msgCom with all its arguments.
    virtual int msgCom(const QString& psLabel, const QString& psCom1, const QVariant& pvCom2, const QVariant& pvCom3,
                       const QVariant& pvTitolo, int piLargForm, bool pbSuona, int piLatiForm,
                       const QVariant& pvFontSize, int piComDefault, const QVariant& pvWidthCom, bool pbSempreTxt) = 0;
};

// Puts `finestra` behind the seam; nullptr takes it away. Answers the one there before.
std::unique_ptr<FinestraMessaggi> ImpostaFinestraMessaggi(std::unique_ptr<FinestraMessaggi> finestra);

// frmMsgCom::msgCom through the seam, with its defaults.
int MsgCom(const QString& psLabel, const QString& psCom1 = QStringLiteral("&Ok"), const QVariant& pvCom2 = QVariant(),
           const QVariant& pvCom3 = QVariant(), const QVariant& pvTitolo = QVariant(), int piLargForm = 80,
           bool pbSuona = false, int piLatiForm = 600, const QVariant& pvFontSize = QVariant(), int piComDefault = 1,
           const QVariant& pvWidthCom = QVariant(), bool pbSempreTxt = false);

// frmMsgCom::MsgErrfrm through the seam: the error text (TestoErrore) with the button "&Ok".
int MsgErrfrm(const QVariant& pvError = QVariant(), const QVariant& pverr = QVariant(),
              const QString& psMsgAggPri = QString(), const QString& psMsgAggDop = QString(),
              const QVariant& pvTitolo = QVariant());

// True while a message dialog is shown (frmMsgCom::Aperta): the dialog records it here, the decoding asks.
bool MessaggioAperto();
void ImpostaMessaggioAperto(bool aperto);

} // namespace shell
