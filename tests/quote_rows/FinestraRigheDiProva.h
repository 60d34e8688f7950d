#pragma once

#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <memory>

#include "Chiusura.h"
#include "ControlliRighe.h"
#include "ControlliTestata.h"
#include "FinestraPrincipaleDiProva.h"
#include "GestConnessioni.h"
#include "GestPaginaScheda.h"
#include "GestPaginaRighe.h"
#include "Globali.h"
#include "PilotaFinestra.h"
#include "PaginaSchedaTestata.h"
#include "ProgrammaDiProva.h"
#include "RegistroFinestre.h"
#include "frmPrincipale.h"
#include "frmPrvDett.h"
#include "frmPrvTest.h"

// The two windows' controls by name.
namespace Campo = quote_rows::Campo;
namespace Dato = quote_rows::Dato;
namespace Etichetta = quote_rows::Etichetta;
namespace CampoTestata = quote_header::CampoTestata;
namespace EtichettaTestata = quote_header::EtichettaTestata;

// The header window on the demo company of 20 May 2024, and the rows window its "Dettaglio" opens. Quote 1
// has three rows and no state; quote 3 is evaded ("E").
class ProvaFinestraRighe : public ProvaFinestraPrincipale {
protected:
    void SetUp() override {
        ProvaFinestraPrincipale::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        shell::finestre().ImpostaFabbrica(QStringLiteral("frmPrvDett"), [] { return new quote_rows::frmPrvDett; });
    }
    void TearDown() override {
        if (righe)
            delete righe.data();
        ProvaFinestraPrincipale::TearDown();
    }

    // Lets the rows window's one-shot timer tick (however busy the machine).
    static void Scatta(quote_rows::frmPrvDett* f) {
        EXPECT_TRUE(QTest::qWaitFor([f] { return !f->timCtrlRig()->isActive(); }, 5000));
    }
    // The header showing the stored quote `numero` of 2024.
    quote_header::frmPrvTest* Testata(int numero) {
        pilota = std::make_unique<PilotaFinestra>();
        auto* f = static_cast<quote_header::frmPrvTest*>(pilota->Apri(QStringLiteral("frmPrvTest")));
        if (!f)
            return nullptr;
        testata = f;
        Cerca(numero);
        return f;
    }
    // The quote `numero` of 2024 asked for on the header, as the user asks for it: a quote shown is let go with
    // "Annulla", then the number typed and "Ricerca".
    void Cerca(int numero) {
        if (testata->Scheda()->StatoPagina() != StatoScheda::Ricerca)
            pilota->Premi(QStringLiteral("Annulla"));
        testata->txt(CampoTestata::Anno)->setText(QStringLiteral("2024"));
        testata->txt(CampoTestata::NumRif)->setText(QString::number(numero));
        pilota->Premi(QStringLiteral("Ricerca"));
        PilotaFinestra::Attendi();
    }
    // The rows window closed with "Chiudi", back on the header: the changes of the row shown, if any, not saved.
    void ChiudiRighe() {
        if (righe) {
            pilota->Dialoghi().Azzera();
            pilota->Dialoghi().Rispondi(Msg::No);
            Premi("Chiudi");
            EXPECT_TRUE(righe.isNull()) << pilota->Dialoghi().testi().join(QLatin1Char('|')).toStdString();
            pilota->Dialoghi().Azzera();
        }
    }
    // The rows window closed, the header's quote asked for again as it is stored now (the test changed it, or
    // the data it decodes) and "Dettaglio" pressed: the rows window it opened.
    quote_rows::frmPrvDett* Riapri() {
        const int numero = testata->txt(CampoTestata::NumRif)->text().toInt();
        ChiudiRighe();
        if (righe)
            return nullptr;
        Cerca(numero);
        return Dettaglio();
    }
    // The quote shown stored with `valori` ("Colonna = valore, ..."), as it stands on the database when the user
    // asks for it, and the rows window opened on it again.
    quote_rows::frmPrvDett* RiapriCon(const QString& valori) {
        Esegui(QStringLiteral("UPDATE QuotixTest SET %1 WHERE Anno = 2024 AND NumRif = %2")
                   .arg(valori, testata->txt(CampoTestata::NumRif)->text()));
        return Riapri();
    }
    // The header's check box `indice` clicked, as the user does, until it is ticked or not as `spuntata` says.
    void SpuntaTestata(int indice, bool spuntata) {
        QCheckBox* casella = testata->che(indice);
        ASSERT_NE(casella, nullptr);
        if (casella->isChecked() != spuntata)
            pilota->Clicca(casella->objectName());
        ASSERT_EQ(casella->isChecked(), spuntata);
    }
    // "Dettaglio" on the header: the rows window it opened.
    quote_rows::frmPrvDett* Apri(int numero) {
        if (!Testata(numero))
            return nullptr;
        return Dettaglio();
    }
    // "Dettaglio" on the header shown: the rows window it opened, once its first timer tick has run.
    quote_rows::frmPrvDett* Dettaglio() {
        pilota->Premi(QStringLiteral("Dettaglio"));
        PilotaFinestra::Attendi();
        righe = qobject_cast<quote_rows::frmPrvDett*>(testata->FinestraDettaglio());
        if (righe)
            Scatta(righe);
        return righe;
    }
    // F10 on the header showing quote `numero`: the rows window it opened.
    quote_rows::frmPrvDett* ApriConF10(int numero) { return Testata(numero) ? RigheConF10() : nullptr; }
    // F10 on the header shown (again, once the rows window closed): the rows window it opened.
    quote_rows::frmPrvDett* RigheConF10() {
        pilota->Tasto(Qt::Key_F10);
        righe = qobject_cast<quote_rows::frmPrvDett*>(testata->FinestraDettaglio());
        if (righe) {
            Scatta(righe);
            PilotaFinestra::Attendi();
        }
        return righe;
    }
    // The save on leaving a scanned code switched with Ctrl+Alt+S on the rows grid, as the user does, until it is
    // `acceso`.
    void SalvaAllUscita(bool acceso) {
        if (righe->Contesto().obCodBarLostFocusSalva != acceso) {
            righe->dbgRiga()->setFocus();
            PilotaFinestra::Attendi();
            pilota->Tasto(Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
        }
        ASSERT_EQ(righe->Contesto().obCodBarLostFocusSalva, acceso);
    }
    // A toolbar button of the rows window pressed.
    void Premi(const char* parola) {
        QAction* a = righe->Pulsante(QString::fromLatin1(parola));
        ASSERT_NE(a, nullptr) << parola;
        ASSERT_TRUE(a->isEnabled()) << parola;
        a->trigger();
        PilotaFinestra::AttendiTimer(righe, 10);
        if (righe) // "Chiudi" closes it
            Scatta(righe);
    }
    // A click on grid line `linea` (1-based), as the mouse does it.
    void ClickRiga(int linea) {
        QTableView* g = righe->dbgRiga();
        int colonna = 0;
        while (colonna < g->model()->columnCount() && g->isColumnHidden(colonna))
            ++colonna;
        const QRect r = g->visualRect(g->model()->index(linea - 1, colonna));
        ASSERT_TRUE(r.isValid()) << "riga " << linea << " non visibile";
        QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
        PilotaFinestra::Attendi();
        Scatta(righe);
    }
    // The focus on text box `indice`, as Tab gives it.
    void Fuoco(int indice) {
        righe->txt(indice)->setFocus(Qt::TabFocusReason);
        PilotaFinestra::Attendi();
    }
    // Types `testo` over the box's text key by key (nothing typed: the text deleted) and, with `esci`, leaves the
    // box with Tab.
    void Digita(int indice, const QString& testo, bool esci = true) {
        Fuoco(indice);
        QLineEdit* box = righe->txt(indice);
        box->selectAll();
        if (testo.isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
        else
            QTest::keyClicks(box, testo);
        if (esci)
            QTest::keyClick(box, Qt::Key_Tab);
        PilotaFinestra::Attendi();
    }
    // A field typed as the user does: the focus on it, the text over it, then the focus to the grid (its leave step
    // runs once, and no other box is entered).
    void Batti(int indice, const QString& testo) {
        QLineEdit* box = righe->txt(indice);
        box->setFocus();
        PilotaFinestra::Attendi();
        ASSERT_EQ(QApplication::focusWidget(), box);
        box->selectAll();
        QTest::keyClicks(box, testo);
        righe->dbgRiga()->setFocus();
        PilotaFinestra::Attendi();
    }
    GestPaginaRighe& Ctrl() { return *righe->Controller(); }
    void Esegui(const QString& sql) {
        QSqlQuery q(Db());
        ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString() << " " << sql.toStdString();
    }
    void Esegui(const char* sql) { Esegui(QString::fromUtf8(sql)); }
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
    // Every column of every row of quote 2024/`numero` in `tabella`, in row order, as "column=value" texts.
    QStringList Tutto(const QString& tabella, int numero) {
        QSqlQuery q(Db());
        q.exec(QStringLiteral("SELECT * FROM %1 WHERE Anno = 2024 AND NumRif = %2 ORDER BY 3, 4")
                   .arg(tabella)
                   .arg(numero));
        QStringList r;
        while (q.next()) {
            QStringList campi;
            for (int i = 0; i < q.record().count(); ++i)
                campi << q.record().fieldName(i).toLower() + QLatin1Char('=') + q.value(i).toString();
            r << campi.join(QLatin1Char(';'));
        }
        return r;
    }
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
        Scrivi(Campo::Iva, QStringLiteral("22"));
        Scrivi(Campo::Um, QStringLiteral("PZ"));
        Scrivi(Campo::FatCon, QStringLiteral("1"));
    }

    QPointer<quote_header::frmPrvTest> testata;
    QPointer<quote_rows::frmPrvDett> righe;
};
