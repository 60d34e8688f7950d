/*
 * Reads and writes parameters through the menu client held in the globals. Access goes through
 * Menu(), which throws when no client is set, except in LeggiParMenuSeAttivo, which tests the
 * pointer itself.
 */
#include "ParametriMenu.h"

#include "ErroreEsecuzione.h"
#include "Globali.h"
#include "MenuClient.h"

namespace shell {

namespace {

MenuClient& Menu() {
    MenuClient* menu = globali().ggMenuClient;
    if (!menu)
        throw ErroreEsecuzione(NumeriErroreMenu::MenuNonInEsecuzione,
                               QStringLiteral("Il menu principale non è in esecuzione"),
                               QStringLiteral("ParametriMenu"));
    return *menu;
}

} // namespace

QVariant LeggiParPers(const QString& sezione, const QString& chiave, const QVariant& predefinito) {
    const QVariant v = Menu().LeggiParametro(NomeParPersonale(sezione, chiave), QString());
    // The marker text, in any case, means that the parameter is not set; testing for it rather
    // than for emptiness lets a deliberately empty value through.
    if (v.toString().compare(MarcaParNonImpostato(), Qt::CaseInsensitive) == 0)
        return predefinito;
    return v;
}

QVariant LeggiParMenu(const QString& nome) {
    return Menu().LeggiParametro(nome, QString());
}

QString LeggiParMenuSeAttivo(const QString& nome) {
    MenuClient* menu = globali().ggMenuClient;
    return menu ? menu->LeggiParametro(nome, QString()).toString() : QString();
}

void ScriviParMenu(const QString& nome, const QVariant& valore) {
    Menu().ScriviParametro(nome, QString(), valore);
}

} // namespace shell
