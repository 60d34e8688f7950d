#pragma once

#include <QItemSelectionModel>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <vector>

#include "FinestraRigheDiProva.h"
#include "ModelloRighe.h"

// A working row of quote 1: position, permanent number, article, quantity, unit price, RAEE link.
struct RigaDiLavoro {
    int rigDet;
    int rigLiv;
    const char* articolo;
    double qta = 1;
    double unitario = 10;
    int rigLivRAEE = 0;
};

// The rows window on quote 1 of the demo company, its working rows written by the test.
class ProvaRigheParticolari : public ProvaFinestraRighe {
protected:
    // The quote's working rows become `righe` (and no level rows), read again by the window.
    void Prepara(const std::vector<RigaDiLavoro>& elenco, int numero = 1) {
        QSqlQuery q(Db());
        ASSERT_TRUE(q.exec(QStringLiteral("DELETE FROM QuotixDettApp WHERE Anno = 2024 AND NumRif = %1").arg(numero)));
        ASSERT_TRUE(q.exec(QStringLiteral("DELETE FROM QuotixLivApp WHERE Anno = 2024 AND NumRif = %1").arg(numero)));
        for (const RigaDiLavoro& r : elenco) {
            ASSERT_TRUE(q.prepare(QStringLiteral(
                "INSERT INTO QuotixDettApp (Anno, NumRif, RigDet, RigLiv, Articolo, Descrizione, TipoRiga, Omaggio, "
                "Qta, ValUnitario, ValTotale, ValEuro, RigLivRAEE, Iva, UM, FatCon) VALUES (2024, ?, ?, ?, ?, ?, 'A', "
                "'N', ?, ?, ?, ?, ?, '22', 'PZ', 1)")));
            for (const QVariant& v :
                 {QVariant(numero), QVariant(r.rigDet), QVariant(r.rigLiv), QVariant(QString::fromLatin1(r.articolo)),
                  QVariant(QStringLiteral("Riga ") + QString::fromLatin1(r.articolo)), QVariant(r.qta),
                  QVariant(r.unitario), QVariant(r.qta * r.unitario), QVariant(r.qta * r.unitario),
                  QVariant(r.rigLivRAEE)})
                q.addBindValue(v);
            ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        }
        Ctrl().Riposiziona(false, 1);
        PilotaFinestra::Attendi();
    }
    // Level rows (sizes) of the working row `rigLiv`.
    void Livelli(int rigLiv, const QStringList& taglie, int numero = 1) {
        QSqlQuery q(Db());
        for (const QString& taglia : taglie) {
            ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO QuotixLivApp (Anno, NumRif, RigLiv, Livello1, Livello2, "
                                                 "Qta, ValUnitario) VALUES (2024, ?, ?, ?, '~ç~', 2, 10)")));
            q.addBindValue(numero);
            q.addBindValue(rigLiv);
            q.addBindValue(taglia);
            ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        }
    }
    // "RigDet:RigLiv:Articolo" of each working row, in position order.
    QStringList Posizioni(int numero = 1) {
        return Leggi(QStringLiteral("SELECT RigDet, RigLiv, Articolo FROM QuotixDettApp WHERE Anno = 2024 AND "
                                    "NumRif = %1 ORDER BY RigDet")
                         .arg(numero));
    }
    // "RigLiv:Livello1" of each working level row, ordered.
    QStringList RigheLivello(int numero = 1) {
        return Leggi(QStringLiteral("SELECT RigLiv, Livello1 FROM QuotixLivApp WHERE Anno = 2024 AND NumRif = %1 "
                                    "ORDER BY RigLiv, Livello1")
                         .arg(numero));
    }
    // Each row of a query as its columns joined by ":".
    QStringList Leggi(const QString& sql) {
        QSqlQuery q(Db());
        QStringList r;
        if (!q.exec(sql))
            ADD_FAILURE() << q.lastError().text().toStdString();
        while (q.next()) {
            QStringList campi;
            for (int i = 0; i < q.record().count(); ++i)
                campi << q.value(i).toString();
            r << campi.join(QLatin1Char(':'));
        }
        return r;
    }
    int Conta(const QString& sql) {
        QSqlQuery q(Db());
        q.exec(sql);
        return q.next() ? q.value(0).toInt() : -1;
    }
    // The row at grid position `riga` (1-based) shown.
    void Vai(int riga) {
        Ctrl().Riposiziona(false, riga);
        PilotaFinestra::Attendi();
    }
    // The grid rows (1-based) selected, the first one shown.
    void Seleziona(const std::vector<int>& scelte) {
        Vai(scelte.front());
        QItemSelectionModel* sel = righe->dbgRiga()->selectionModel();
        sel->clearSelection();
        for (int r : scelte)
            sel->select(righe->dbgRiga()->model()->index(r - 1, 0),
                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // A fault the database raises on `evento` of the working rows that meet `condizione` (NEW or OLD row).
    void Guasto(const char* evento, const char* condizione) {
        QSqlQuery q(Db());
        if (GetParam() == Motore::SQLite) {
            ASSERT_TRUE(q.exec(QStringLiteral("CREATE TRIGGER guasto BEFORE %1 ON QuotixDettApp WHEN %2 BEGIN "
                                              "SELECT RAISE(ABORT, 'guasto di prova'); END")
                                   .arg(QLatin1String(evento), QLatin1String(condizione))))
                << q.lastError().text().toStdString();
        } else {
            ASSERT_TRUE(
                q.exec(QStringLiteral("CREATE OR REPLACE FUNCTION guasto() RETURNS trigger LANGUAGE plpgsql AS $$ "
                                      "BEGIN IF %1 THEN RAISE EXCEPTION 'guasto di prova'; END IF; "
                                      "IF TG_OP = 'DELETE' THEN RETURN OLD; END IF; RETURN NEW; END $$")
                           .arg(QLatin1String(condizione))))
                << q.lastError().text().toStdString();
            ASSERT_TRUE(q.exec(QStringLiteral("CREATE TRIGGER guasto BEFORE %1 ON QuotixDettApp FOR EACH ROW "
                                              "EXECUTE FUNCTION guasto()")
                                   .arg(QLatin1String(evento))))
                << q.lastError().text().toStdString();
        }
    }
    void SenzaGuasto() {
        QSqlQuery q(Db());
        q.exec(QStringLiteral("DROP TRIGGER guasto") + (GetParam() == Motore::SQLite ? "" : " ON QuotixDettApp"));
    }
    QStringList Testi() { return pilota->Dialoghi().testi(); }
    bool Mostrato(const QString& testo) {
        for (const QString& t : Testi())
            if (t.contains(testo))
                return true;
        return false;
    }
};
