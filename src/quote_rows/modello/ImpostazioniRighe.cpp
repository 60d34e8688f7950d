/*
 * Reads the rows window's settings through the menu link into one plain struct, and picks the
 * currency of the second total. Personal settings are single texts, some with a default, while
 * each account is joined from three menu parameters before it is formatted.
 */
#include "ImpostazioniRighe.h"

#include <QVariant>

#include "Confronti.h"
#include "ParametriMenu.h"
#include "UtilGenerali.h"

namespace quote_rows {

namespace {

QString Personale(const char* sezione, const char* chiave, const QString& predefinito = QString()) {
    return shell::LeggiParPers(QString::fromLatin1(sezione), QString::fromLatin1(chiave), predefinito).toString();
}

// The account code of three menu parameters, in its display form.
QString Conto(const char* gruppo, const char* mastro, const char* conto) {
    const QString testo = shell::LeggiParMenu(QString::fromLatin1(gruppo)).toString() +
                          shell::LeggiParMenu(QString::fromLatin1(mastro)).toString() +
                          shell::LeggiParMenu(QString::fromLatin1(conto)).toString();
    // Three blank parts give an empty account, so the formatter is not asked to format blanks.
    return testo.trimmed().isEmpty() ? QString() : ggUtil().FormattaValore(QVariant(testo), QStringLiteral("Conto"));
}

} // namespace

ImpostazioniRighe ImpostazioniRighe::Leggi() {
    ImpostazioniRighe i;
    i.divPezziConf = ggUtil().ValoreDouble(Personale("Articoli", "DivPezziConf", QStringLiteral("1")), false);
    i.contoAcqDef = Conto("CauCon.GruppoAcq", "CauCon.MastroAcq", "CauCon.ContoAcq");
    i.contoVenDef = Conto("CauCon.GruppoVen", "CauCon.MastroVen", "CauCon.ContoVen");
    i.doveStampoSopra = Personale("Preventivi", "DoveStampoSopra");
    i.doveStampoSotto = Personale("Preventivi", "DoveStampoSotto");
    i.doveStampoRigaDesc = Personale("Preventivi", "DoveStampoRigaDesc", QStringLiteral("A"));
    i.ricavoSoci = Personale("Vendite", "RicavoSoci");
    return i;
}

bool ImpostazioniRighe::LetturaDaFile() {
    return util::StessoCodice(Personale("Preventivi", "LettArtDafile"), QStringLiteral("S"));
}

AltroTotale AltroTotale::DellaMoneta(const QString& moneta, const QString& codLira, const QString& codEuro,
                                     const QString& monetaDitta) {
    // A quote in euro gets the Lira total and a quote in Lira the euro one. In a third currency
    // the company's own currency decides: euro gives the euro total, anything else the Lira one.
    if (!util::StessoCodice(moneta, codLira) &&
        (util::StessoCodice(moneta, codEuro) || !util::StessoCodice(monetaDitta, codEuro)))
        return {codLira, QStringLiteral("Totale in Lire:")};
    return {codEuro, QStringLiteral("Totale in Euro:")};
}

} // namespace quote_rows
