#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QVariant>
#include <memory>

#include "GestPaginaScheda.h"
#include "Globali.h"
#include "PaginaSchedaTestata.h"
#include "PilotaFinestra.h"
#include "ProgrammaDiProva.h"
#include "RegistroFinestre.h"
#include "UtilGenerali.h"
#include "frmPrvTest.h"

// The header window opened on the demo company of 20 May 2024 (stock year 2024), driven by a PilotaFinestra.
class ProvaTestata : public ProvaDittaDemo {
protected:
    void SetUp() override {
        ProvaDittaDemo::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        primo.menu.ImpostaParametro("Mag.DataInizio", "01/01/2024");
        primo.menu.ImpostaParametro("Mag.DataFine", "31/12/2024");
        primo.menu.ImpostaParametro("Fat.DocPrev", "PRE");
        primo.menu.ImpostaParametro("Fat.Trasporto", "MIT");
        shell::finestre().ImpostaFabbrica(QStringLiteral("frmPrvTest"), [] { return new quote_header::frmPrvTest; });
    }
    void TearDown() override {
        pilota.reset();
        ProvaDittaDemo::TearDown();
    }
    quote_header::frmPrvTest* Apri() {
        pilota = std::make_unique<PilotaFinestra>();
        return static_cast<quote_header::frmPrvTest*>(pilota->Apri(QStringLiteral("frmPrvTest")));
    }
    // Shows the stored quote of 2024 with that number.
    void Mostra(quote_header::frmPrvTest& f, int numero) {
        if (Stato(f) != StatoScheda::Ricerca)
            pilota->Premi(QStringLiteral("Annulla"));
        f.txt(20)->setText(QStringLiteral("2024"));
        f.txt(10)->setText(QString::number(numero));
        pilota->Premi(QStringLiteral("Ricerca"));
        PilotaFinestra::Attendi(10); // the command's deferred focus tick
    }
    // A new quote, as the user asks for one: number 0 and "Ricerca".
    void Nuovo(quote_header::frmPrvTest& f) {
        if (Stato(f) != StatoScheda::Ricerca)
            pilota->Premi(QStringLiteral("Annulla"));
        f.txt(20)->setText(QStringLiteral("2024"));
        f.txt(10)->setText(QStringLiteral("0"));
        pilota->Premi(QStringLiteral("Ricerca"));
        PilotaFinestra::Attendi(10); // the command's deferred focus tick
    }
    static int Stato(quote_header::frmPrvTest& f) { return f.Scheda()->StatoPagina(); }
    static bool InErrore(const QWidget* w) { return UtilGenerali::ColoreSfondo(w) == shell::globali().glColoreErrore; }
    // The first column of the first row of a query on the test database; invalid when there is none.
    QVariant Valore(const QString& sql) {
        QSqlQuery q(dbProva->db());
        return q.exec(sql) && q.next() ? q.value(0) : QVariant();
    }
    void Esegui(const QString& sql) {
        QSqlQuery q(dbProva->db());
        ASSERT_TRUE(q.exec(sql)) << sql.toStdString();
    }

    std::unique_ptr<PilotaFinestra> pilota;
};
