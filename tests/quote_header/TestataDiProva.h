#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSqlQuery>
#include <QVariant>
#include <memory>

#include "GestPaginaScheda.h"
#include "Globali.h"
#include "OggettiShell.h"
#include "PaginaSchedaTestata.h"
#include "PilotaFinestra.h"
#include "ProgrammaDiProva.h"
#include "RegistroFinestre.h"
#include "UtilGenerali.h"
#include "frmPrvDett.h"
#include "frmPrvTest.h"

namespace CampoTestata = quote_header::CampoTestata;

// The header window opened on the demo company of 20 May 2024 (stock year 2024; six quotes of 2024, one of 2023),
// driven by a PilotaFinestra.
class TestataDiProva : public ProvaDittaDemo {
protected:
    void SetUp() override {
        ProvaDittaDemo::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        ImpostaParametriPreventivi();
        RegistraFinestra();
    }
    void TearDown() override {
        // a rows window the test left open goes first: it hands back to the header as it closes
        if (testata)
            delete testata->FinestraDettaglio();
        pilota.reset();
        ProvaDittaDemo::TearDown();
    }
    // Opens the window; one opened before is unloaded first, the program's connection and settings kept.
    quote_header::frmPrvTest* Apri() {
        if (pilota) {
            // the settings point at the shell's own objects (the suite context): those are kept with them
            const shell::Globali globali = shell::globali();
            shell::OggettiShell oggetti = std::move(shell::oggettiShell());
            pilota.reset();
            shell::globali() = globali;
            shell::oggettiShell() = std::move(oggetti);
            RegistraFinestra();
        }
        pilota = std::make_unique<PilotaFinestra>();
        testata = static_cast<quote_header::frmPrvTest*>(pilota->Apri(QStringLiteral("frmPrvTest")));
        return testata;
    }
    // Shows the stored quote of 2024 with that number.
    void Mostra(quote_header::frmPrvTest& f, int numero) { Chiedi(f, QString::number(numero)); }
    // A new quote, as the user asks for one: number 0 and "Ricerca".
    void Nuovo(quote_header::frmPrvTest& f) { Chiedi(f, QStringLiteral("0")); }
    static int Stato(quote_header::frmPrvTest& f) { return f.Scheda()->StatoPagina(); }
    static bool InErrore(const QWidget* w) { return UtilGenerali::ColoreSfondo(w) == shell::globali().glColoreErrore; }
    // The first column of the first row of a query on the test database; invalid when there is none.
    QVariant Valore(const QString& sql) {
        QSqlQuery q(dbProva->db());
        return q.exec(sql) && q.next() ? q.value(0) : QVariant();
    }
    int Conta(const QString& sql) { return Valore(sql).toInt(); }
    void Esegui(const QString& sql) {
        QSqlQuery q(dbProva->db());
        ASSERT_TRUE(q.exec(sql)) << sql.toStdString();
    }

    std::unique_ptr<PilotaFinestra> pilota;
    QPointer<quote_header::frmPrvTest> testata;

    // The windows the test opens, made again after each reopening: the header and the rows window it hands over to
    // (after "Dettaglio", the first save of a new quote and a duplication).
    void RegistraFinestra() {
        shell::finestre().ImpostaFabbrica(QStringLiteral("frmPrvTest"), [] { return new quote_header::frmPrvTest; });
        shell::finestre().ImpostaFabbrica(QStringLiteral("frmPrvDett"), [] { return new quote_rows::frmPrvDett; });
    }

private:
    void Chiedi(quote_header::frmPrvTest& f, const QString& numero) {
        if (Stato(f) != StatoScheda::Ricerca)
            pilota->Premi(QStringLiteral("Annulla"));
        f.txt(CampoTestata::Anno)->setText(QStringLiteral("2024"));
        f.txt(CampoTestata::NumRif)->setText(numero);
        pilota->Premi(QStringLiteral("Ricerca"));
        PilotaFinestra::AttendiTimer(&f); // the command's deferred end
    }
};
