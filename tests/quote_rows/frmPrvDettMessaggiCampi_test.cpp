// What the rows window says of a field it refuses, walked as a user walks it from the header (F10 on quote 2024/6):
// a message names a box by the caption the user reads beside it, never by its column, and a text never holds more
// than its column takes (a paste stops at the limit; a longer text from elsewhere is refused by the box's name and
// its limit before the database sees it). After a refusal nothing stored has changed.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabBar>
#include <QTest>

#include "Dialoghi.h"
#include "FinestraRigheDiProva.h"
#include "LimiteCaratteri.h"
#include "UtilGenerali.h"
#include "frmPrvDett.h"

using quote_rows::frmPrvDett;

namespace {

// How a message would name a column of the rows table instead of its box.
const char* const kColonne[] = {"CentroDiCosto", "campo UM ", "campo Iva ", "Val_Unitario", "ValUnitario", "NotaSopra"};

class MessaggiCampiRighe : public ProvaFinestraRighe {
protected:
    // A key pressed on the rows window's focused box.
    void Tasto(Qt::Key tasto, Qt::KeyboardModifiers modificatori = Qt::NoModifier) {
        pilota->Tasto(tasto, modificatori);
        if (righe)
            Scatta(righe);
    }
    // Every column of every row of quote 2024/6 in the working table, in row order.
    QStringList Tutto() { return ProvaFinestraRighe::Tutto(QStringLiteral("QuotixDettApp"), 6); }
    // The stored note above the row at `rigDet`.
    QString NotaSopra(int rigDet) {
        QSqlQuery q(Db());
        q.prepare(
            QStringLiteral("SELECT NotaSopra FROM QuotixDettApp WHERE Anno = 2024 AND NumRif = 6 AND RigDet = ?"));
        q.addBindValue(rigDet);
        return q.exec() && q.next() ? q.value(0).toString() : QStringLiteral("<nessuna riga>");
    }
    void FotografaRighe(const QString& nome) {
        FotografaAlleMisure(*righe, nome, NomeMotore(GetParam()), {righe->size(), QSize(1600, 1000), QSize(1280, 800)});
    }
    // "Salva" pressed on a row the window must refuse: the message it shows, once the row stays unsaved and nothing
    // stored has changed; no message names a column.
    QString Rifiuto(const QStringList& prima) {
        pilota->Dialoghi().Azzera();
        pilota->Dialoghi().Rispondi(Msg::Ok);
        Premi("Salva");
        const QStringList testi = pilota->Dialoghi().testi();
        EXPECT_EQ(Ctrl().StatoRighe(), GestPaginaRighe::Inserimento);
        EXPECT_EQ(Tutto(), prima);
        for (const QString& testo : testi)
            for (const char* colonna : kColonne)
                EXPECT_FALSE(testo.contains(QLatin1String(colonna))) << testo.toStdString();
        return testi.isEmpty() ? QString() : testi.last();
    }
    // The tab of the row panel's page `pagina` ("Principale", "Descrizione"), clicked.
    void Scheda(const QString& pagina) {
        QTabBar* schede = righe->TasPagine();
        for (int i = 0; i < schede->count(); ++i)
            if (schede->tabData(i).toString() == pagina) {
                QTest::mouseClick(schede, Qt::LeftButton, Qt::NoModifier, schede->tabRect(i).center());
                PilotaFinestra::Attendi();
                return;
            }
        ADD_FAILURE() << "scheda " << pagina.toStdString() << " assente";
    }
    // `testo` pasted with Ctrl+V into `box`, clicked first as the user does.
    void Incolla(QWidget* box, const QString& testo) {
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        PilotaFinestra::Attendi();
        ASSERT_EQ(QApplication::focusWidget(), box);
        QApplication::clipboard()->setText(testo);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        PilotaFinestra::Attendi();
    }
};

// ---- the fields named as the user reads them ----------------------------------------------------------------

// An article whose revenue account wants a cost centre, saved without one.
TEST_P(MessaggiCampiRighe, IlCentroDiCostoMancanteSiChiamaComeLaCasella) {
    Esegui("UPDATE PianoConti SET CdcObblig = 'S', CDC = NULL WHERE Gruppo = '40' AND Mastro = '01' AND "
           "Conto = '0001'");
    frmPrvDett* f = ApriConF10(6);
    ASSERT_NE(f, nullptr);
    const QStringList prima = Tutto();
    Premi("Nuovo");
    Digita(Campo::Articolo, QStringLiteral("MON-27"));
    Digita(Campo::Quantita, QStringLiteral("1"));
    EXPECT_EQ(Rifiuto(prima), QStringLiteral("Il campo Centro di Costo è obbligatorio"));
    EXPECT_EQ(QApplication::focusWidget(), f->txt(Campo::CentroDiCosto));
}

// A manual row of a quote whose header gives no VAT code, saved without one; then the VAT code typed, and its unit
// of measure deleted.
TEST_P(MessaggiCampiRighe, IvaEUnitaMancantiSiChiamanoComeLeCaselle) {
    Esegui("UPDATE QuotixTest SET Iva = NULL WHERE Anno = 2024 AND NumRif = 6");
    frmPrvDett* f = ApriConF10(6);
    ASSERT_NE(f, nullptr);
    const QStringList prima = Tutto();
    Premi("Nuovo");
    Digita(Campo::Descrizione, QStringLiteral("Montaggio"));
    Digita(Campo::Quantita, QStringLiteral("2"));
    Digita(Campo::PrezzoUnitario, QStringLiteral("10"));
    EXPECT_EQ(Rifiuto(prima), QStringLiteral("Il campo Codice Iva è obbligatorio"));
    EXPECT_EQ(QApplication::focusWidget(), f->txt(Campo::Iva));
    FotografaRighe(QStringLiteral("frmPrvDett_iva_mancante"));

    Digita(Campo::Articolo, QStringLiteral("MON-27"));
    Digita(Campo::Iva, QStringLiteral("22"));
    Digita(Campo::Um, QString());
    EXPECT_EQ(Rifiuto(prima), QStringLiteral("Il campo U.M. è obbligatorio"));
    EXPECT_EQ(QApplication::focusWidget(), f->txt(Campo::Um));
}

// A price whose amount no number can hold is named as the price box, the one typed.
TEST_P(MessaggiCampiRighe, UnPrezzoTroppoGrandeSiChiamaComeLaCasella) {
    frmPrvDett* f = ApriConF10(6);
    ASSERT_NE(f, nullptr);
    const QStringList prima = Tutto();
    Premi("Nuovo");
    Digita(Campo::Descrizione, QStringLiteral("Montaggio"));
    Digita(Campo::Quantita, QStringLiteral("10"));
    Digita(Campo::PrezzoUnitario, QStringLiteral("99999999999999"));
    EXPECT_EQ(Rifiuto(prima), QStringLiteral("Il valore del campo Prezzo Unitario è troppo grande"));
    EXPECT_EQ(QApplication::focusWidget(), f->txt(Campo::PrezzoUnitario));
}

// ---- texts no longer than their columns ---------------------------------------------------------------------

// A 12,500-character paste into "Nota Sopra" of a stored row stops at the column's 1000 characters, and the user is
// told how much of it was kept; the row saved holds what the box shows. A descriptive row's text, kept in the same
// column, stops there too.
TEST_P(MessaggiCampiRighe, UnaNotaIncollataSiFermaAlLimiteDellaColonna) {
    frmPrvDett* f = ApriConF10(6);
    ASSERT_NE(f, nullptr);
    const QString lunga = QString(12500, QLatin1Char('n'));
    ClickRiga(1);
    Scheda(QStringLiteral("Descrizione"));
    auto* nota = qobject_cast<QPlainTextEdit*>(f->CampoTxt(Campo::NotaSopra));
    ASSERT_NE(nota, nullptr);
    pilota->Dialoghi().Azzera();
    Incolla(nota, lunga);
    EXPECT_EQ(nota->toPlainText(), QString(1000, QLatin1Char('n')));
    EXPECT_EQ(pilota->Dialoghi().testi(), QStringList{MessaggioIncollaTagliato(1000, 1000, 12500)});
    FotografaRighe(QStringLiteral("frmPrvDett_nota_incollata"));
    pilota->Dialoghi().Azzera();
    Premi("Salva");
    EXPECT_EQ(pilota->Dialoghi().testi(), QStringList());
    EXPECT_EQ(NotaSopra(1), nota->toPlainText());

    Scheda(QStringLiteral("Principale"));
    Premi("Nuovo");
    Tasto(Qt::Key_F8);
    ASSERT_EQ(f->txt(Campo::TipoRiga)->text(), QStringLiteral("D"));
    auto* descrittiva = qobject_cast<QPlainTextEdit*>(f->CampoTxt(Campo::DescrizioneRigaDes));
    ASSERT_NE(descrittiva, nullptr);
    pilota->Dialoghi().Azzera();
    Incolla(descrittiva, lunga);
    const QString mostrata = descrittiva->toPlainText();
    EXPECT_EQ(mostrata.size(), 1000);
    EXPECT_EQ(pilota->Dialoghi().testi(), QStringList{MessaggioIncollaTagliato(1000, 1000, 12500)});
    pilota->Dialoghi().Azzera();
    Premi("Salva");
    EXPECT_EQ(pilota->Dialoghi().testi(), QStringList());
    EXPECT_EQ(NotaSopra(3), mostrata);
}

// A note longer than its column that the program wrote into the box (another window, a file) is refused at "Salva"
// by the box's caption and its limit, with the focus on it; nothing is stored. Cut to the limit, the row is saved.
TEST_P(MessaggiCampiRighe, UnaNotaTroppoLungaVieneRifiutataColNomeDellaCasella) {
    frmPrvDett* f = ApriConF10(6);
    ASSERT_NE(f, nullptr);
    ClickRiga(1);
    Scheda(QStringLiteral("Descrizione"));
    QWidget* nota = f->CampoTxt(Campo::NotaSopra);
    const QStringList prima = Tutto();
    UtilGenerali::ImpostaTestoControllo(nota, QString(1500, QLatin1Char('m')));
    pilota->Dialoghi().Azzera();
    pilota->Dialoghi().Rispondi(Msg::Ok);
    Premi("Salva");
    ASSERT_FALSE(pilota->Dialoghi().testi().isEmpty());
    EXPECT_EQ(
        pilota->Dialoghi().testi().last(),
        QStringLiteral("Il campo Nota Sopra accetta al massimo 1000 caratteri: il testo inserito ne contiene 1500"));
    EXPECT_EQ(QApplication::focusWidget(), nota);
    EXPECT_EQ(Tutto(), prima);
    FotografaRighe(QStringLiteral("frmPrvDett_nota_troppo_lunga"));

    UtilGenerali::ImpostaTestoControllo(nota, QString(1000, QLatin1Char('m')));
    pilota->Dialoghi().Azzera();
    Premi("Salva");
    EXPECT_EQ(pilota->Dialoghi().testi(), QStringList());
    EXPECT_EQ(NotaSopra(1), QString(1000, QLatin1Char('m')));
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(MessaggiCampiRighe);

} // namespace
