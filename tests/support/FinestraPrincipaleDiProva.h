#pragma once

#include <QPointer>
#include <QString>
#include <memory>

#include "Globali.h"
#include "PilotaFinestra.h"
#include "ProgrammaDiProva.h"
#include "RegistroFinestre.h"
#include "frmPrincipale.h"
#include "frmPrvTest.h"

// The demo company of 20 May 2024 with the program's main window loaded, as the menu starts it: the header window
// is made on request, the main window answers the close requests of the windows, and the program itself never ends
// here (a test that ended it fails). A derived fixture adds the windows the header opens.
class ProvaFinestraPrincipale : public ProvaDittaDemo {
protected:
    void SetUp() override {
        ProvaDittaDemo::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        ImpostaParametriPreventivi();
        shell::finestre().ImpostaFabbrica(QStringLiteral("frmPrvTest"), [] { return new quote_header::frmPrvTest; });
        principale = shell::CaricaPrincipale();
        shell::ImpostaFineApplicazione([this] { ++fini; });
    }
    void TearDown() override {
        pilota.reset();
        shell::globali().ggFormPrincipale = nullptr;
        delete principale.data();
        shell::ImpostaFineApplicazione(nullptr);
        EXPECT_EQ(fini, 0);
        ProvaDittaDemo::TearDown();
    }
    std::unique_ptr<PilotaFinestra> pilota;
    QPointer<shell::frmPrincipale> principale;
    int fini = 0;
};
