#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <memory>

#include "Chiusura.h"
#include "FinestraPrincipaleDiProva.h"
#include "GestElenco.h"
#include "Globali.h"
#include "GestPaginaScheda.h"
#include "PaginaSchedaTestata.h"
#include "PilotaFinestra.h"
#include "ProgrammaDiProva.h"
#include "RegistroFinestre.h"
#include "frmPrincipale.h"
#include "frmPrvTest.h"
#include "frmSpeseDoc.h"

// The header window on the demo company of 20 May 2024, and the expenses window its "Spese" opens.
class ProvaFinestraSpese : public ProvaFinestraPrincipale {
protected:
    void SetUp() override {
        ProvaFinestraPrincipale::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        shell::finestre().ImpostaFabbrica(QStringLiteral("frmSpeseDoc"), [] { return new lists::frmSpeseDoc; });
    }

    // The header window (opened once per test) on the stored quote of 2024 with that number.
    quote_header::frmPrvTest* Testata(int numero) {
        if (!pilota) {
            pilota = std::make_unique<PilotaFinestra>();
            pilota->Apri(QStringLiteral("frmPrvTest"));
        }
        auto* f = static_cast<quote_header::frmPrvTest*>(pilota->finestra());
        if (!f)
            return nullptr;
        PilotaFinestra::Attendi();
        if (f->Scheda()->StatoPagina() == StatoScheda::Memorizzato)
            pilota->Premi(QStringLiteral("Annulla"));
        f->txt(quote_header::CampoTestata::Anno)->setText(QStringLiteral("2024"));
        f->txt(quote_header::CampoTestata::NumRif)->setText(QString::number(numero));
        pilota->Premi(QStringLiteral("Ricerca"));
        PilotaFinestra::Attendi();
        EXPECT_EQ(f->Scheda()->StatoPagina(), StatoScheda::Memorizzato);
        return f;
    }
    // "Spese" on the header: the expenses window opened (the last one loaded), nullptr when none.
    lists::frmSpeseDoc* Spese(quote_header::frmPrvTest& testata) {
        testata.ButtonComando(QStringLiteral("Spese"));
        PilotaFinestra::Attendi();
        for (int i = shell::finestre().Conta() - 1; i >= 0; --i)
            if (auto* f = qobject_cast<lists::frmSpeseDoc*>(shell::finestre().Finestra(i)); f && f->isVisible())
                return f;
        return nullptr;
    }
    // Types `testo` into the cell of that column of the current row and leaves the cell, as a user does.
    void Scrivi(lists::frmSpeseDoc& f, const char* colonna, const QString& testo) {
        GestElenco* e = f.ogCtrlEle();
        const int c = f.IndiceColonna(QString::fromLatin1(colonna));
        ASSERT_GE(c, 0) << colonna;
        e->ImpostaColonnaCorrente(c);
        f.dbgRiga()->edit(f.dbgRiga()->currentIndex());
        QLineEdit* editor = e->EditorCella();
        ASSERT_NE(editor, nullptr) << "la cella " << colonna << " non si modifica";
        editor->setText(testo);
        e->ChiudiEditorCella();
        PilotaFinestra::Attendi();
    }
};
