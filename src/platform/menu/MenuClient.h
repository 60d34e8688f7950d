#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QVariant>

// The menu's launch parameters of this program, as the menu hands them over.
struct ParametriLancioMenu {
    QString osParam;        // launch parameter text, with its own switches ("H", "F", "RO")
    QString osChiLancia;    // key of the program that launched this one
    QString osKeySecLancia; // its secondary key
    QString osParamLancia;  // its parameter
    QString osTipoForm;     // window layout code
};

// Error numbers raised by a menu link.
namespace NumeriErroreMenu {
// The menu program is not running (or the link to it is gone).
constexpr long MenuNonInEsecuzione = 429;
} // namespace NumeriErroreMenu

// The answer of the menu for a personal parameter that the user has not set.
inline QString MarcaParNonImpostato() {
    return QStringLiteral("§ç~$!^");
}
// The name of a personal parameter: "Personal." + section + ".§" + key, section and key as given.
inline QString NomeParPersonale(const QString& sezione, const QString& chiave) {
    return QStringLiteral("Personal.") + sezione + QStringLiteral(".§") + chiave;
}

// The link to the menu program: registration, company and personal parameters, working date, user and
// workstation, launch parameters, commands to the menu, launching other programs, named values, and the
// menu's commands to this program (EseguiComando). Members raise ErroreEsecuzione when the menu is gone.
class MenuClient : public QObject {
    Q_OBJECT
public:
    explicit MenuClient(QObject* parent = nullptr);
    ~MenuClient() override;

    // Registers the program under the menu identifier, its name and the rest of its switch "P"; answers a
    // registration text. Raises ErroreEsecuzione (NumeriErroreMenu::MenuNonInEsecuzione) when there is no menu.
    virtual QVariant Connetti(const QString& idMenu, const QString& nome, const QString& resto) = 0;
    // Deregisters at exit; never raises.
    virtual void Disconnetti() = 0;
    // A command to the menu ("PrepProcCorr", "AddSeg", "MsgBox", "TastiCtrl", "Partito"), addressed to
    // `destinatario` (always "Tutti"); answers the menu's answer, empty for a command it does not answer.
    virtual QVariant InviaComandoMenu(const QString& comando, const QString& destinatario,
                                      const QVariant& parametro = QVariant()) = 0;
    // A company parameter ("Area.Key" or a plain key), or a personal one (NomeParPersonale); a company
    // parameter not set answers `predefinito`, a personal one not set answers MarcaParNonImpostato().
    virtual QVariant LeggiParametro(const QString& nome, const QVariant& predefinito = QString()) = 0;
    // Writes a parameter named as for LeggiParametro; `ambito` is passed empty by the program.
    virtual void ScriviParametro(const QString& nome, const QString& ambito, const QVariant& valore) = 0;
    // The launch parameters of this program.
    virtual ParametriLancioMenu ParametriLancio() const = 0;
    // Loads the launch parameters for the window key `chiaveFinestra` (menu command "attiva"); answers -1
    // when new ones were loaded, 0 when they stay as they were.
    virtual QVariant PreparaParametriLancio(const QString& chiaveFinestra) = 0;
    // Full path of the program INI; blank when the menu has none.
    virtual QString FileIniProgramma() = 0;
    // The working date.
    virtual QDate DataLavoro() = 0;
    // The user's and the workstation's names.
    virtual QString NomeUtente() = 0;
    virtual QString NomeTerminale() = 0;
    // Hands control back to the menu; raises when the menu is gone.
    virtual void RestituisciFuoco(const QString& destinatario) = 0;
    // Starts (or brings forward) the program of launch key `chiave`, with its secondary key and parameter.
    virtual void RichiediLancio(const QString& chiave, const QString& chiaveSec, const QString& parametro) = 0;
    // Releases the key of a window that closes.
    virtual void RilasciaChiaveSec(const QString& chiave) = 0;
    // A value of the menu's own: "menuprginesec|" + tag + "~" + kind answers true while that program runs.
    virtual QVariant ValoreMenu(const QString& nome, int tipo) = 0;
    // Stores one named value of the transfer being prepared for another program.
    virtual void ScriviValoreCondiviso(const QString& nome, int tipo, int flag, const QVariant& valore) = 0;
    // Closes the transfer `nomeInvio`: the program of the primary launch key is started with those values.
    virtual void ChiudiInvioValori(const QString& destinatario, const QString& nomeInvio) = 0;
    // A named value of the menu: "RisUltPrgLanc" is non-empty when the last start failed.
    virtual QVariant LeggiValoreCondiviso(const QString& nome) = 0;

    // Raises EseguiComando as the menu does and answers what the program put into pvRitComando.
    QVariant SollevaComando(const QString& psIdMenu, const QString& psKeySec, const QString& psCom,
                            const QVariant& pvParam = QVariant());

signals:
    // A command of the menu to this program; the handler (connected directly) writes its answer into
    // pvRitComando.
    void EseguiComando(const QString& psIdMenu, const QString& psKeySec, const QString& psCom, const QVariant& pvParam,
                       QVariant& pvRitComando);
};
