#pragma once

#include "MenuClient.h"

#include <QList>
#include <QMap>
#include <QVariantList>
#include <optional>

// A menu link for tests: records every call, answers parameters from a map and commands from a script,
// and raises EseguiComando as the menu would (SollevaComando). Parameter names are compared without regard
// to case, as the menu does.
class MenuClientDiProva : public MenuClient {
    Q_OBJECT
public:
    struct Chiamata {
        QString membro;         // e.g. "LeggiParametro"
        QVariantList argomenti; // the arguments in order
    };

    explicit MenuClientDiProva(QObject* parent = nullptr);

    // --- script ---
    // Sets a parameter (company or personal, named as the program asks for it).
    void ImpostaParametro(const QString& nome, const QVariant& valore);
    // Sets a personal parameter of `sezione` / `chiave`.
    void ImpostaParPersonale(const QString& sezione, const QString& chiave, const QVariant& valore);
    // The current value of a parameter, nothing when not set (also reflects ScriviParametro).
    std::optional<QVariant> Parametro(const QString& nome) const;
    // The answer to a menu command (compared without regard to case); a command without one answers empty.
    void RispondiComando(const QString& comando, const QVariant& risposta);
    // The answer to ValoreMenu for a name.
    void ImpostaValoreMenu(const QString& nome, const QVariant& valore);
    // Members that raise "menu not running": Connetti, RestituisciFuoco and every other one.
    bool connettiFallisce = false;
    bool menuAssente = false;

    ParametriLancioMenu parametriLancio;
    QString fileIniProgramma;
    QDate dataLavoro = QDate::currentDate();
    QString nomeUtente = QStringLiteral("utente");
    QString nomeTerminale = QStringLiteral("terminale");
    // Named values stored by ScriviValoreCondiviso and answered by LeggiValoreCondiviso.
    QMap<QString, QVariant> valoriCondivisi;

    // --- record ---
    const QList<Chiamata>& chiamate() const { return m_chiamate; }
    // The calls of one member, in order.
    QList<Chiamata> chiamateDi(const QString& membro) const;
    void AzzeraChiamate() { m_chiamate.clear(); }

    // --- MenuClient ---
    QVariant Connetti(const QString& idMenu, const QString& nome, const QString& resto) override;
    void Disconnetti() override;
    QVariant InviaComandoMenu(const QString& comando, const QString& destinatario,
                              const QVariant& parametro = QVariant()) override;
    QVariant LeggiParametro(const QString& nome, const QVariant& predefinito = QString()) override;
    void ScriviParametro(const QString& nome, const QString& ambito, const QVariant& valore) override;
    ParametriLancioMenu ParametriLancio() const override;
    QVariant PreparaParametriLancio(const QString& chiaveFinestra) override;
    QString FileIniProgramma() override;
    QDate DataLavoro() override;
    QString NomeUtente() override;
    QString NomeTerminale() override;
    void RestituisciFuoco(const QString& destinatario) override;
    void RichiediLancio(const QString& chiave, const QString& chiaveSec, const QString& parametro) override;
    void RilasciaChiaveSec(const QString& chiave) override;
    QVariant ValoreMenu(const QString& nome, int tipo) override;
    void ScriviValoreCondiviso(const QString& nome, int tipo, int flag, const QVariant& valore) override;
    void ChiudiInvioValori(const QString& destinatario, const QString& nomeInvio) override;
    QVariant LeggiValoreCondiviso(const QString& nome) override;

private:
    void registra(const QString& membro, const QVariantList& argomenti) const;

    mutable QList<Chiamata> m_chiamate;
    QMap<QString, QVariant> m_parametri; // by lower-case name
    QMap<QString, QVariant> m_risposte;  // by lower-case command
    QMap<QString, QVariant> m_valoriMenu;
};
