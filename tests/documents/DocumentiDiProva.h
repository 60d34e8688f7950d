/*
 * Ground shared by the tests on quote documents: rows are written through Inserisci and read back
 * as a count, a state or lines of text that one assertion can compare. The reading helpers query
 * the connection of dbProva directly and report failed SQL through EXPECT, so the test is marked
 * as failed but keeps running. Table names, column lists and conditions are joined into the SQL as
 * they stand and must therefore come from the tests' own literals.
 */
#pragma once

#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include "DialoghiScriptati.h"
#include "BloccoDocumenti.h"
#include "ProgrammaDiProva.h"
#include "Schema.h"
#include "ErroreEsecuzione.h"

// The program wired to a fresh company database, with helpers for the rows of a quote.
class ProvaDocumenti : public ProvaProgramma {
protected:
    // A quote row and a level row (Livello2 "-"), in the stored tables unless told otherwise.
    void Riga(int anno, int numero, int rigDet, const QString& descrizione, const QString& tabella = "QuotixDett") {
        // RigDet is also written as RigLiv, so detail row 3 points to level row 3, and Qta follows
        // from it as 3 * 1.5 = 4.5.
        Inserisci(tabella, {{"Anno", anno},
                            {"NumRif", numero},
                            {"RigDet", rigDet},
                            {"RigLiv", rigDet},
                            {"Descrizione", descrizione},
                            {"Qta", rigDet * 1.5}});
    }
    void Livello(int anno, int numero, int rigLiv, const QString& livello1, const QString& sconto,
                 const QString& tabella = "QuotixLiv") {
        Inserisci(tabella, {{"Anno", anno},
                            {"NumRif", numero},
                            {"RigLiv", rigLiv},
                            {"Livello1", livello1},
                            {"Livello2", "-"},
                            {"Qta", 2},
                            {"ValUnitario", 10.5},
                            {"ScontoTot", sconto}});
    }

    int Conta(const QString& tabella, const QString& condizione = QString()) const {
        QSqlQuery q(dbProva->db());
        const QString sql = "SELECT COUNT(*) FROM " + tabella + (condizione.isEmpty() ? "" : " WHERE " + condizione);
        // After a failed query the value below is invalid and converts to 0, so the printed
        // statement tells a failure from an empty table.
        EXPECT_TRUE(q.exec(sql) && q.next()) << sql.toStdString();
        return q.value(0).toInt();
    }

    // Every row of the document in a table, one text per row with the listed columns, in key order.
    QStringList Righe(const QString& tabella, int anno, int numero, const QString& colonne,
                      const QString& ordine) const {
        QSqlQuery q(dbProva->db());
        const QString sql = "SELECT " + colonne + " FROM " + tabella + " WHERE Anno = " + QString::number(anno) +
                            " AND NumRif = " + QString::number(numero) + " ORDER BY " + ordine;
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        QStringList righe;
        while (q.next()) {
            QStringList valori;
            // NULL and empty text must stay distinguishable: 40, NULL and '' become "40|<null>|".
            for (int i = 0; i < q.record().count(); ++i)
                valori << (q.isNull(i) ? QString("<null>") : q.value(i).toString());
            righe << valori.join('|');
        }
        return righe;
    }

    // The lock row's Stato, "" when there is none.
    QString StatoBlocco(int anno, int numero, const QString& tipo = "P") const {
        QSqlQuery q(dbProva->db());
        q.prepare("SELECT Stato FROM LockGest WHERE Tipo = ? AND Anno = ? AND NumReg = ?");
        q.addBindValue(tipo);
        q.addBindValue(anno);
        q.addBindValue(numero);
        EXPECT_TRUE(q.exec());
        return q.next() ? q.value(0).toString() : QString();
    }

    // The global qualifier is needed because this method hides the free function of the same name.
    void IniettaGuasto(const QString& tabella, const QString& evento, const QString& condizione = QString()) {
        ::IniettaGuasto(*dbProva, tabella, evento, condizione);
    }

    DialoghiDiProva dialoghi;
};
