#pragma once

#include "MenuClient.h"

#include <QMap>
#include <QStringList>
#include <memory>

class FileIni;
class MenuClientServizio;

// The menu link used by the program: the menu is in the process, and its parameters live in the menu
// parameter file named by switch "M" (INI format, UTF-8, owner-only). Sections of that file:
//   [Menu]              FileIniProgramma (relative to the file's folder when not absolute), DataLavoro
//                       (yyyy-MM-dd or dd/MM/yyyy; blank: today), NomeUtente (blank: the system user)
//   [Parametri]         company parameters named by a plain key ("DescCorv", "NomeDBCorv")
//   [Area]              company parameters named "Area.Key" ("Mag.NumDecQta" is [Mag] NumDecQta)
//   [Personal.Section]  personal parameters: "Personal.Tutti.§DataMinima" is [Personal.Tutti] DataMinima
//   [TastiCtrl]         answer of "TastiCtrl" by key code (e.g. 65=1; -65=Dtesto)
//   [Programmi]         executable of each launch key (e.g. PrnDoc=/usr/bin/stampa-documenti)
//   [Lancio.WindowKey]  launch parameters loaded by PreparaParametriLancio (osParam, osChiLancia, ...)
//   [Valori.Transfer]   the named values of the last transfer, written by ChiudiInvioValori
// Another program is started directly (never through a shell) with the arguments
// /M menuFile /P "key secondaryKey" /LC launcherName [/LP parameter] [/LV transfer].
// Commands from other processes of the same user arrive through a local socket (MenuClientServizio).
class MenuClientFile : public MenuClient {
    Q_OBJECT
public:
    explicit MenuClientFile(const ParametriLancioMenu& lancio = {}, QObject* parent = nullptr);
    ~MenuClientFile() override;

    // The launch parameters given on the command line: "/LP" osParam, "/LC" osChiLancia, "/LS"
    // osKeySecLancia, "/LA" osParamLancia, "/LT" osTipoForm, each followed by its value.
    static ParametriLancioMenu LancioDaArgomenti(const QStringList& argomenti);
    void ImpostaParametriLancio(const ParametriLancioMenu& lancio) { m_lancio = lancio; }

    // The path of the menu parameter file, empty before Connetti.
    QString FileParametri() const;
    // The local socket commands arrive on; empty when it could not be opened.
    QString PercorsoServizioComandi() const;

    // Answers the registration text "name rest". Raises "menu not running" when the menu identifier is
    // blank or the parameter file cannot be read.
    QVariant Connetti(const QString& idMenu, const QString& nome, const QString& resto) override;
    void Disconnetti() override;
    // "PrepProcCorr" answers "name:pid"; "AddSeg" answers "SEG" + the program number (the parameter, or
    // its first element when a list); "MsgBox" shows the parameter in the system message box; "TastiCtrl"
    // answers [TastiCtrl] of the key code, empty when absent; "Partito" answers 1 before any start, 2 when
    // the last start of that key (or the last start at all, for a key never started) failed, 3 once started.
    QVariant InviaComandoMenu(const QString& comando, const QString& destinatario,
                              const QVariant& parametro = QVariant()) override;
    QVariant LeggiParametro(const QString& nome, const QVariant& predefinito = QString()) override;
    // Raises when the file cannot be written.
    void ScriviParametro(const QString& nome, const QString& ambito, const QVariant& valore) override;
    ParametriLancioMenu ParametriLancio() const override { return m_lancio; }
    QVariant PreparaParametriLancio(const QString& chiaveFinestra) override;
    QString FileIniProgramma() override;
    // Raises (error 13) when the file holds a date that cannot be read.
    QDate DataLavoro() override;
    QString NomeUtente() override;
    QString NomeTerminale() override;
    void RestituisciFuoco(const QString& destinatario) override;
    // Starts the program of [Programmi] `chiave` unless the one started before still runs; raises when no
    // program is configured for the key or it cannot be started.
    void RichiediLancio(const QString& chiave, const QString& chiaveSec, const QString& parametro) override;
    void RilasciaChiaveSec(const QString& chiave) override;
    QVariant ValoreMenu(const QString& nome, int tipo) override;
    void ScriviValoreCondiviso(const QString& nome, int tipo, int flag, const QVariant& valore) override;
    // Writes the values under [Valori.nomeInvio] and starts the program of the primary launch key, which
    // the program itself answers to the command "keyprgprim" ("keyprgsec" for the secondary one). A failed
    // start is not raised: it is told by LeggiValoreCondiviso("RisUltPrgLanc") and "Partito".
    void ChiudiInvioValori(const QString& destinatario, const QString& nomeInvio) override;
    QVariant LeggiValoreCondiviso(const QString& nome) override;

    // Section and key of a parameter name in the parameter file.
    static QPair<QString, QString> SezioneChiave(const QString& nome);

private:
    FileIni& file();
    QString menu(const QString& chiave);
    // Starts `tag`'s program; on failure records why and answers false.
    bool avvia(const QString& tag, const QStringList& argomenti);

    ParametriLancioMenu m_lancio;
    QString m_idMenu;
    QString m_nome;
    QString m_resto;
    std::unique_ptr<FileIni> m_file;
    std::unique_ptr<MenuClientServizio> m_servizio;
    QMap<QString, QVariant> m_valoriInvio; // named values of the transfer being prepared
    QString m_risUltPrgLanc;               // why the last start failed, empty when it did not
    QMap<QString, int> m_statoAvvio;       // "Partito" state by lower-case key
    int m_ultimoStato = 1;
    QMap<QString, qint64> m_pid; // started process by lower-case key
};
