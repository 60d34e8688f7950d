/*
 * Implements the menu link in memory, with no menu program behind it: answers come from values set
 * beforehand, and each call of the link's interface is logged with its arguments. Every such call
 * except Disconnetti goes through registra, which logs it and then raises if `menuAssente` is set,
 * before the member reads or stores anything. Values written through ScriviParametro and
 * ScriviValoreCondiviso are kept, so later reads see them.
 */
#include "MenuClientDiProva.h"

#include "ErroreEsecuzione.h"

namespace {
[[noreturn]] void MenuAssente(const QString& membro) {
    throw ErroreEsecuzione(NumeriErroreMenu::MenuNonInEsecuzione, QStringLiteral("Il menu non è in esecuzione"),
                           QStringLiteral("MenuClientDiProva.") + membro);
}
} // namespace

MenuClientDiProva::MenuClientDiProva(QObject* parent) : MenuClient(parent) {}

void MenuClientDiProva::ImpostaParametro(const QString& nome, const QVariant& valore) {
    // Names are lower-cased here and in Parametro, so lookups ignore case; setting a name again
    // replaces its value. Nothing is logged, since this is not a call of the link.
    m_parametri.insert(nome.toLower(), valore);
}

void MenuClientDiProva::ImpostaParPersonale(const QString& sezione, const QString& chiave, const QVariant& valore) {
    ImpostaParametro(NomeParPersonale(sezione, chiave), valore);
}

std::optional<QVariant> MenuClientDiProva::Parametro(const QString& nome) const {
    const auto i = m_parametri.constFind(nome.toLower());
    if (i == m_parametri.constEnd())
        return std::nullopt;
    // The optional keeps a parameter set to an invalid or empty QVariant distinct from one never
    // set, and LeggiParametro falls back only for the latter.
    return *i;
}

void MenuClientDiProva::RispondiComando(const QString& comando, const QVariant& risposta) {
    m_risposte.insert(comando.toLower(), risposta);
}

void MenuClientDiProva::ImpostaValoreMenu(const QString& nome, const QVariant& valore) {
    m_valoriMenu.insert(nome.toLower(), valore);
}

QList<MenuClientDiProva::Chiamata> MenuClientDiProva::chiamateDi(const QString& membro) const {
    QList<Chiamata> trovate;
    // Member names are compared with case, exactly as registra received them.
    for (const Chiamata& c : m_chiamate)
        if (c.membro == membro)
            trovate.append(c);
    return trovate;
}

void MenuClientDiProva::registra(const QString& membro, const QVariantList& argomenti) const {
    // Logged before the check, so a call refused because the menu is absent still appears in the
    // list.
    m_chiamate.append({membro, argomenti});
    if (menuAssente)
        MenuAssente(membro);
}

QVariant MenuClientDiProva::Connetti(const QString& idMenu, const QString& nome, const QString& resto) {
    registra(QStringLiteral("Connetti"), {idMenu, nome, resto});
    // `connettiFallisce` refuses the registration alone, while the other members go on answering.
    if (connettiFallisce)
        MenuAssente(QStringLiteral("Connetti"));
    return QString(nome + QLatin1Char('|') + resto);
}

void MenuClientDiProva::Disconnetti() {
    // Appends directly instead of calling registra, which could raise: the link promises that
    // deregistering never does, even with `menuAssente` set.
    m_chiamate.append({QStringLiteral("Disconnetti"), {}});
}

QVariant MenuClientDiProva::InviaComandoMenu(const QString& comando, const QString& destinatario,
                                             const QVariant& parametro) {
    registra(QStringLiteral("InviaComandoMenu"), {comando, destinatario, parametro});
    // A command with no prepared answer gives an invalid QVariant.
    return m_risposte.value(comando.toLower());
}

QVariant MenuClientDiProva::LeggiParametro(const QString& nome, const QVariant& predefinito) {
    registra(QStringLiteral("LeggiParametro"), {nome, predefinito});
    if (const auto v = Parametro(nome))
        return *v;
    // An unset personal parameter answers the marker and ignores `predefinito`:
    // "Personal.Stampa.§Copie" gives the marker, while an unset "Area.Key" gives the caller's
    // default.
    if (nome.startsWith(QStringLiteral("Personal."), Qt::CaseInsensitive))
        return MarcaParNonImpostato();
    return predefinito;
}

void MenuClientDiProva::ScriviParametro(const QString& nome, const QString& ambito, const QVariant& valore) {
    registra(QStringLiteral("ScriviParametro"), {nome, ambito, valore});
    // Stored under the name alone, so LeggiParametro answers it next; `ambito` is only logged.
    ImpostaParametro(nome, valore);
}

ParametriLancioMenu MenuClientDiProva::ParametriLancio() const {
    registra(QStringLiteral("ParametriLancio"), {});
    return parametriLancio;
}

QVariant MenuClientDiProva::PreparaParametriLancio(const QString& chiaveFinestra) {
    registra(QStringLiteral("PreparaParametriLancio"), {chiaveFinestra});
    // Always 0, meaning that the launch parameters stay as they were.
    return 0;
}

QString MenuClientDiProva::FileIniProgramma() {
    registra(QStringLiteral("FileIniProgramma"), {});
    return fileIniProgramma;
}

QDate MenuClientDiProva::DataLavoro() {
    registra(QStringLiteral("DataLavoro"), {});
    return dataLavoro;
}

QString MenuClientDiProva::NomeUtente() {
    registra(QStringLiteral("NomeUtente"), {});
    return nomeUtente;
}

QString MenuClientDiProva::NomeTerminale() {
    registra(QStringLiteral("NomeTerminale"), {});
    return nomeTerminale;
}

void MenuClientDiProva::RestituisciFuoco(const QString& destinatario) {
    registra(QStringLiteral("RestituisciFuoco"), {destinatario});
}

void MenuClientDiProva::RichiediLancio(const QString& chiave, const QString& chiaveSec, const QString& parametro) {
    registra(QStringLiteral("RichiediLancio"), {chiave, chiaveSec, parametro});
}

void MenuClientDiProva::RilasciaChiaveSec(const QString& chiave) {
    registra(QStringLiteral("RilasciaChiaveSec"), {chiave});
}

QVariant MenuClientDiProva::ValoreMenu(const QString& nome, int tipo) {
    registra(QStringLiteral("ValoreMenu"), {nome, tipo});
    return m_valoriMenu.value(nome.toLower());
}

void MenuClientDiProva::ScriviValoreCondiviso(const QString& nome, int tipo, int flag, const QVariant& valore) {
    registra(QStringLiteral("ScriviValoreCondiviso"), {nome, tipo, flag, valore});
    // Stored under the name as given, without lower-casing, so LeggiValoreCondiviso must use the
    // same spelling.
    valoriCondivisi.insert(nome, valore);
}

void MenuClientDiProva::ChiudiInvioValori(const QString& destinatario, const QString& nomeInvio) {
    // Only logs the call: the shared values stay in place and no program is started.
    registra(QStringLiteral("ChiudiInvioValori"), {destinatario, nomeInvio});
}

QVariant MenuClientDiProva::LeggiValoreCondiviso(const QString& nome) {
    registra(QStringLiteral("LeggiValoreCondiviso"), {nome});
    return valoriCondivisi.value(nome);
}
