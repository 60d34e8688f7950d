#pragma once

#include <QLineEdit>
#include <QSqlQuery>
#include <memory>

#include "GestPaginaScheda.h"
#include "Globali.h"
#include "PaginaSchedaTestata.h"
#include "PilotaFinestra.h"
#include "ProgrammaDiProva.h"
#include "RegistroFinestre.h"
#include "frmPrvTest.h"

// The header window opened on the demo company of 20 May 2024 (six quotes of 2024, one of 2023).
class TestataDiProva : public ProvaDittaDemo {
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
    // Opens the window; one opened before is unloaded first, the program's connection and settings kept.
    quote_header::frmPrvTest* Apri() {
        if (pilota) {
            const shell::Globali globali = shell::globali();
            pilota.reset();
            shell::globali() = globali;
            shell::finestre().ImpostaFabbrica(QStringLiteral("frmPrvTest"),
                                              [] { return new quote_header::frmPrvTest; });
        }
        pilota = std::make_unique<PilotaFinestra>();
        return static_cast<quote_header::frmPrvTest*>(pilota->Apri(QStringLiteral("frmPrvTest")));
    }
    // Shows the stored quote of 2024 with that number.
    void Mostra(quote_header::frmPrvTest& f, int numero) {
        if (f.Scheda()->StatoPagina() == StatoScheda::Memorizzato)
            pilota->Premi(QStringLiteral("Annulla"));
        f.txt(20)->setText(QStringLiteral("2024"));
        f.txt(10)->setText(QString::number(numero));
        pilota->Premi(QStringLiteral("Ricerca"));
        PilotaFinestra::Attendi();
    }
    // The first column of the first row of a query; -1 when it gives no row.
    QVariant Valore(const QString& sql) {
        QSqlQuery q(dbProva->db());
        return q.exec(sql) && q.next() ? q.value(0) : QVariant(-1);
    }
    int Conta(const QString& sql) { return Valore(sql).toInt(); }

    std::unique_ptr<PilotaFinestra> pilota;
};
