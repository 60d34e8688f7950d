#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

// PROVA-LIV on the demo company: a polo in two level groups (size, colour), sold on revenue account 40-01-0001 and
// priced by level on list 01 (size M, colour red at 50).
inline void InserisciArticoloALivelli(const QSqlDatabase& db) {
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(QStringLiteral(
        "INSERT INTO Articoli (Articolo, Descrizione, ArtUM, ArtUMAcq, FatConAcq, ArtUMVen, FatConVen, LivGruppo1, "
        "LivGruppo2, IvaVendite, IvaAcquisti, FlagLivLis, Provvigione, PezziPerConf, GruppoMerVen, MastroMerVen, "
        "ContoMerVen) VALUES ('PROVA-LIV', 'Polo a livelli', 'PZ', 'PZ', 1, 'PZ', 1, 'PROVA-TG', 'PROVA-CL', '22', "
        "'22', 2, 0, 1, '40', '01', '0001')")))
        << q.lastError().text().toStdString();
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO ArtListini (Articolo, Listino, Livello1, Livello2, DataInizio, "
                                      "Prezzo, ScoSomSost) VALUES ('PROVA-LIV', '01', 'PROVA-M', 'PROVA-ROS', "
                                      "'2024-01-01', 50, 'S')")))
        << q.lastError().text().toStdString();
}
