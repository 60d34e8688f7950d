/*
 * Builds and runs the SQL on the working table for the level rows of one quote row. The key texts
 * are fixed at construction and Filtro turns them into the condition that every statement here
 * shares. No rows or totals are cached, so results follow what the table holds at the moment of
 * the call. PulisciSeConValori and TotaliArrotondati combine the simpler methods.
 */
#include "RigheLivelloMemorizzate.h"

#include <QStringList>

#include "Confronti.h"
#include "GestConnessioni.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "RigaLivello.h"
#include "UtilGenerali.h"

namespace levels {

RigheLivelloMemorizzate::RigheLivelloMemorizzate(QString anno, QString numRif, QString rigLiv)
    : m_anno(std::move(anno)), m_numRif(std::move(numRif)), m_rigLiv(std::move(rigLiv)) {}

QString RigheLivelloMemorizzate::Filtro() const {
    return FiltroRigaPreventivo(m_anno, m_numRif, m_rigLiv);
}

QString RigheLivelloMemorizzate::SqlGriglia() const {
    const auto& g = shell::globali();
    const QString t = TabellaLivelliApp;
    QStringList campi;
    for (const char* c : {"Anno", "NumRif", "RigLiv"})
        campi << t + QLatin1Char('.') + QString::fromLatin1(c);
    campi << t + QStringLiteral(".Livello1 as Livello1") << QStringLiteral("Livelli1.Descrizione as Descr_1")
          << t + QStringLiteral(".Livello2 as Livello2") << QStringLiteral("Livelli2.Descrizione as Descr_2");
    for (const char* c : {"Qta", "QtaEvasa", "ValUnitario", "ValTotale", "ScontoTot", "StatoRiga"})
        campi << t + QLatin1Char('.') + QString::fromLatin1(c);
    // The amount in the company's currency: the two codes are the company's own, decided once here.
    campi << t +
                 (util::UgualeA(g.gsMonetaDitta, g.gsCodLira) ? QStringLiteral(".ValLire")
                                                              : QStringLiteral(".ValEuro")) +
                 QStringLiteral(" as ValAggMag");
    for (const char* c : {"ValLire", "ValEuro", "UM", "FatCon"})
        campi << t + QLatin1Char('.') + QString::fromLatin1(c);
    // The left joins keep a level row whose code has no entry in Livelli, with a Null description;
    // an inner join would drop it from the grid. Livelli is joined twice under two aliases, one
    // for each level.
    return QStringLiteral("Select ") + campi.join(QStringLiteral(", ")) + QStringLiteral(" FROM (") + t +
           QStringLiteral(" LEFT JOIN Livelli as Livelli1 ON Livelli1.Livello = ") + t +
           QStringLiteral(".Livello1) LEFT JOIN Livelli as Livelli2 ON Livelli2.Livello = ") + t +
           QStringLiteral(".Livello2") + Filtro() + QStringLiteral(" Order BY ") + t + QStringLiteral(".Livello1, ") +
           t + QStringLiteral(".Livello2");
}

std::pair<double, double> RigheLivelloMemorizzate::Totali() const {
    const auto& g = shell::globali();
    GestRecordset rs;
    const QString handle = rs.ApriRecordset(
        g.ggGestConn, g.gsConnPrimaria, QString(),
        QStringLiteral("SELECT Sum(ValTotale) as TotDocum , Sum(Qta) as TotQta FROM ") + TabellaLivelliApp + Filtro(),
        false, 4);
    const double importo = rs.ValoreCampo(handle, QStringLiteral("TotDocum"), TipoValore::Doppio).toDouble();
    const double qta = rs.ValoreCampo(handle, QStringLiteral("TotQta"), TipoValore::Doppio).toDouble();
    rs.ChiudiRecordset(handle);
    // The quantity comes first in the pair, though the query selects the amount first.
    return {qta, importo};
}

bool RigheLivelloMemorizzate::ConValori() const {
    const auto& g = shell::globali();
    GestRecordset rs;
    // Null and negative values do not count: a row with quantity -2 and amount 0 is not a value
    // here.
    const QString handle = rs.ApriRecordset(g.ggGestConn, g.gsConnPrimaria, QString(),
                                            QStringLiteral("Select count(*) as RecVal from ") + TabellaLivelliApp +
                                                Filtro() + QStringLiteral(" AND (Qta > 0 OR ValTotale > 0)"),
                                            false, 4);
    const int conValori = rs.ValoreCampo(handle, QStringLiteral("RecVal"), TipoValore::Lungo).toInt();
    rs.ChiudiRecordset(handle);
    return conValori != 0;
}

void RigheLivelloMemorizzate::CancellaSenzaQuantita() const {
    const auto& g = shell::globali();
    // Rows go by quantity alone, so a row with quantity 0 and amount 50 is deleted too.
    g.ggGestConn->EseguiSql(g.gsConnPrimaria, QStringLiteral("Delete from ") + TabellaLivelliApp + Filtro() +
                                                  QStringLiteral(" AND (Qta = 0 OR Qta IS NULL)"));
}

bool RigheLivelloMemorizzate::PulisciSeConValori() const {
    // The check must come before the deletion: when no row has a value the rows all stay, and
    // false tells the caller so.
    if (!ConValori())
        return false;
    CancellaSenzaQuantita();
    return true;
}

std::pair<double, double> RigheLivelloMemorizzate::TotaliArrotondati(int decimaliQta, int decimaliImporto) const {
    // The sums are rounded once, not row by row: two amounts of 0.004 at 2 decimals give 0.008 and
    // then 0.01, where rounding each first would give 0. Arrotonda takes the decimals negated, so
    // 2 goes in as -2.
    const auto [qta, importo] = Totali();
    const UtilGenerali& u = ggUtil();
    return {u.Arrotonda(qta, QStringLiteral("A"), 1, -decimaliQta),
            u.Arrotonda(importo, QStringLiteral("A"), 1, -decimaliImporto)};
}

} // namespace levels
