#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <memory>

class AiutiDecodifiche;

namespace shell {

// The program's side of the lookup component: holds the one AiutiDecodifiche (made on first use, with a lookup
// window the shell can drive as its FinestraRicerca and FinestraComandi) and receives its events.
class scCrvUtilPrg : public QObject {
    Q_OBJECT
public:
    explicit scCrvUtilPrg(QObject* parent = nullptr);
    ~scCrvUtilPrg() override;

    // The lookup component, made and hooked to this holder on first use.
    AiutiDecodifiche* ogCrvAiuto();

private:
    // The user asked for the menu from the lookup window: back to the menu.
    void mgCrvAiuto_ClsMainMenuFrm();
    // Every decoding may go ahead: the answer of PrepDecod.
    void mgCrvAiuto_ClsPrepDecod(const QString& psId, const QString& psKeyBase, const QString& psCampo,
                                 QVariant& pvValore, QVariant& pvSoloDecod, QVariant& pvSqlNoFiltro,
                                 QVariant& pvRitorno);
    void mgCrvAiuto_LanciaKeyPrim(const QString& psLanciaKeyPrim);
    void mgCrvAiuto_LanciaKeySec(const QString& psLanciaKeySec);

    std::unique_ptr<AiutiDecodifiche> ogCrvAiuti;
};

} // namespace shell
