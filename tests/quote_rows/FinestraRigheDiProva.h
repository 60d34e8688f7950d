#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <memory>

#include "Chiusura.h"
#include "GestConnessioni.h"
#include "GestPaginaRighe.h"
#include "Globali.h"
#include "PilotaFinestra.h"
#include "ProgrammaDiProva.h"
#include "RegistroFinestre.h"
#include "frmPrincipale.h"
#include "frmPrvDett.h"
#include "frmPrvTest.h"

// The header window on the demo company of 20 May 2024, and the rows window its "Dettaglio" opens. Quote 1
// has three rows and no state; quote 3 is evaded ("E").
class ProvaFinestraRighe : public ProvaDittaDemo {
protected:
    void SetUp() override {
        ProvaDittaDemo::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        ImpostaParametriPreventivi();
        shell::finestre().ImpostaFabbrica(QStringLiteral("frmPrvTest"), [] { return new quote_header::frmPrvTest; });
        shell::finestre().ImpostaFabbrica(QStringLiteral("frmPrvDett"), [] { return new quote_rows::frmPrvDett; });
        // the main window answers the close requests of the windows; the program itself never ends here
        principale = shell::CaricaPrincipale();
        shell::ImpostaFineApplicazione([this] { ++fini; });
    }
    void TearDown() override {
        if (righe)
            delete righe.data();
        pilota.reset();
        shell::globali().ggFormPrincipale = nullptr;
        delete principale.data();
        shell::ImpostaFineApplicazione(nullptr);
        EXPECT_EQ(fini, 0);
        ProvaDittaDemo::TearDown();
    }

    // Lets the rows window's one-shot timer tick (however busy the machine).
    static void Scatta(quote_rows::frmPrvDett* f) {
        for (int i = 0; i < 200 && f->timCtrlRig()->isActive(); ++i)
            PilotaFinestra::Attendi(10);
    }
    // The header showing the stored quote `numero` of 2024.
    quote_header::frmPrvTest* Testata(int numero) {
        pilota = std::make_unique<PilotaFinestra>();
        auto* f = static_cast<quote_header::frmPrvTest*>(pilota->Apri(QStringLiteral("frmPrvTest")));
        if (!f)
            return nullptr;
        f->txt(20)->setText(QStringLiteral("2024"));
        f->txt(10)->setText(QString::number(numero));
        pilota->Premi(QStringLiteral("Ricerca"));
        PilotaFinestra::Attendi();
        testata = f;
        return f;
    }
    // "Dettaglio" on the header: the rows window it opened.
    quote_rows::frmPrvDett* Apri(int numero) {
        if (!Testata(numero))
            return nullptr;
        pilota->Premi(QStringLiteral("Dettaglio"));
        PilotaFinestra::Attendi();
        righe = qobject_cast<quote_rows::frmPrvDett*>(testata->FinestraDettaglio());
        if (righe)
            Scatta(righe);
        return righe;
    }
    GestPaginaRighe& Ctrl() { return *righe->Controller(); }
    void Esegui(const char* sql) {
        QSqlQuery q(Db());
        ASSERT_TRUE(q.exec(QString::fromUtf8(sql))) << q.lastError().text().toStdString() << " " << sql;
    }
    // The level groups of a level article with a composite barcode: its own code, then 2 digits of size
    // ("02": PROVA-M of PROVA-TG) and 2 of colour ("05": PROVA-ROS of PROVA-CL).
    void GruppiDiLivelliConCodiceABarre() {
        Esegui("INSERT INTO LivGruppi (LivGruppo, Descrizione, LunCodBarre) VALUES ('PROVA-TG', 'Taglie', 2)");
        Esegui("INSERT INTO LivGruppi (LivGruppo, Descrizione, LunCodBarre) VALUES ('PROVA-CL', 'Colori', 2)");
        Esegui("INSERT INTO Livelli (Livello, Descrizione, LivBarCode) VALUES ('PROVA-M', 'Media', '02')");
        Esegui("INSERT INTO Livelli (Livello, Descrizione, LivBarCode) VALUES ('PROVA-ROS', 'Rosso', '05')");
        Esegui("INSERT INTO LivComp (LivGruppo, Livello, Ordine) VALUES ('PROVA-TG', 'PROVA-M', 1)");
        Esegui("INSERT INTO LivComp (LivGruppo, Livello, Ordine) VALUES ('PROVA-CL', 'PROVA-ROS', 1)");
    }
    // Runs a word on the rows window as its toolbar does.
    QVariant Comando(const char* parola) {
        const QVariant esito = righe->EseguiButtonComando(QString::fromLatin1(parola));
        PilotaFinestra::Attendi();
        return esito;
    }
    void Scrivi(int indice, const QString& testo) {
        QLineEdit* box = righe->txt(indice);
        box->setFocus();
        box->setText(testo);
        righe->txt_LostFocus(indice);
    }
    // A window key as the key preview hands it.
    void Tasto(int codice, int shift = 0) {
        int k = codice, s = shift;
        righe->Form_KeyDown(k, s);
        PilotaFinestra::Attendi();
    }
    // The program's connection; once its last window has closed the program down, the test's own.
    QSqlDatabase Db() {
        const auto& g = shell::globali();
        return g.ggGestConn ? g.ggGestConn->DatabaseConnessione(g.gsConnPrimaria) : dbProva->db();
    }
    // "RigDet:Articolo:Qta" of each row of the quote in a table, in row order.
    QStringList Righe(const QString& tabella, int numero = 1) {
        QSqlQuery q(Db());
        q.prepare(QStringLiteral("SELECT RigDet, Articolo, Qta FROM ") + tabella +
                  QStringLiteral(" WHERE Anno = 2024 AND NumRif = ? ORDER BY RigDet"));
        q.addBindValue(numero);
        QStringList r;
        if (q.exec())
            while (q.next())
                r << QStringLiteral("%1:%2:%3")
                         .arg(q.value(0).toInt())
                         .arg(q.value(1).toString())
                         .arg(q.value(2).toDouble());
        return r;
    }
    int Blocchi() {
        QSqlQuery q(Db());
        q.exec(QStringLiteral("SELECT COUNT(*) FROM LockGest"));
        return q.next() ? q.value(0).toInt() : -1;
    }
    // The fields a stored demo row lacks to be saved.
    void Completa() {
        Scrivi(130, QStringLiteral("22"));
        Scrivi(140, QStringLiteral("PZ"));
        Scrivi(150, QStringLiteral("1"));
    }

    std::unique_ptr<PilotaFinestra> pilota;
    QPointer<shell::frmPrincipale> principale;
    int fini = 0;
    QPointer<quote_header::frmPrvTest> testata;
    QPointer<quote_rows::frmPrvDett> righe;
};
