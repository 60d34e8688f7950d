#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

class MenuClient;

// The receiving end of the menu link: the menu's commands (EseguiComando) and the routines by which the program
// talks back to the menu.
namespace shell {

// Holder of the menu link: receives EseguiComando and keeps the last command for inspection.
class scMenuComandiClie : public QObject {
    Q_OBJECT

public:
    // Hooks the holder to `pgMenuClient` (not owned; may be set later through ogMenuClient).
    explicit scMenuComandiClie(MenuClient* pgMenuClient = nullptr, QObject* parent = nullptr);
    ~scMenuComandiClie() override;

    MenuClient* ogMenuClient() const { return m_menuClient; }
    // Receives the commands of `pgMenuClient` from now on (and no longer those of the previous one).
    void ogMenuClient(MenuClient* pgMenuClient);

    QString UltCom() const { return m_ultCom; }
    void UltCom(const QString& psUltCom) { m_ultCom = psUltCom; }
    QString UltParam() const { return m_ultParam; }
    void UltParam(const QString& psUltParam) { m_ultParam = psUltParam; }
    QVariant UltParamVar() const { return m_ultParamVar; }
    void UltParamVar(const QVariant& pvUltParam) { m_ultParamVar = pvUltParam; }

    // The event: stores the command and hands it to EseguiComandoPrg; the answer goes into pvRitComando.
    void mgMenuClient_EseguiComando(const QString& psIdMenu, const QString& psKeySec, const QString& psCom,
                                    const QVariant& pvParam, QVariant& pvRitComando);

private:
    MenuClient* m_menuClient = nullptr;
    QMetaObject::Connection m_connessione;
    QString m_ultCom;
    QString m_ultParam;
    QVariant m_ultParamVar;
};

// The program's hook in front of the dispatcher: "fine" while the header window has a child window open brings
// that window forward and asks "Richiesta di chiusura del programma" (a refusal answers gsMotivoNoChiusura or
// "No Chiudi"); everything else goes to EseguiComandoMenu.
void EseguiComandoPrg(const QString& psIdMenu, const QString& psKeySec, const QString& psCom, QVariant pvParam,
                      QVariant& pvRitComando);
// The dispatcher of the command words (any case): "fine", "esiste", "ritornoa", "attiva", "preppassaa", "passaa",
// "keyprgprim", "keyprgsec", "paramprgclie", "comandoprgclie", "FEInvio", "FEAttesa". An unknown word answers "".
void EseguiComandoMenu(const QString& psIdMenu, const QString& psKeySec, const QString& psCom, QVariant pvParam,
                       QVariant& pvRitComando);

// Has the menu show psPrima + "Errore(" + number + "): " + description + psDopo. A missing description is the
// current error's origin (its message when the origin is blank); a missing number the current one. A menu that
// cannot be reached is ignored.
void ErroreAlMenu(const QVariant& pvDescrizione = QVariant(), const QVariant& pvNumero = QVariant(),
                  const QString& psPrima = QString(), const QString& psDopo = QString());
// Asks the menu to start or bring forward the launching program.
void LanciaProgramma(const QString& psKeyLancia, const QString& psKeySecLancia, const QString& psParamLancia);
// Control back to the menu.
void TornaAlMenuPrg();
// Brings the menu forward; a menu that is gone shows "Il menu non è più disponibile".
void AttivaMenu();
// Toggles the article search mode (giRicCodBar) and answers the new caption.
QString CambiaTipoRicerca();
// "Ricerca per Codice a Barre (F9)" when searching by barcode, else "Ricerca per Codice (F9)".
QString DescrTipoRicerca();

} // namespace shell
