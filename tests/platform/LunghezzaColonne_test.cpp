// A text never longer than its column: the size the schema gives a column, the message that refuses a text too long
// for it, and the boxes that take no more than it from the keyboard or a paste.
#include "LunghezzaColonne.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <gtest/gtest.h>

#include "CampiSchema.h"
#include "DialoghiScriptati.h"
#include "LimiteCaratteri.h"

namespace {

TEST(LunghezzaColonne, IlMassimoEQuelloDelloSchema) {
    CampiSchema::Registra(
        {CampoSchema{QStringLiteral("ProvaLunghezze"), QStringLiteral("Nota"), TipoColonna::Testo, 1000},
         CampoSchema{QStringLiteral("ProvaLunghezze"), QStringLiteral("Codice"), TipoColonna::Codice, 4},
         CampoSchema{QStringLiteral("ProvaLunghezze"), QStringLiteral("Memo"), TipoColonna::Memo, 0},
         CampoSchema{QStringLiteral("ProvaLunghezze"), QStringLiteral("Qta"), TipoColonna::Doppio, 0}});
    EXPECT_EQ(LunghezzaColonne::Massimo(QStringLiteral("provalunghezze"), QStringLiteral("NOTA")), 1000);
    EXPECT_EQ(LunghezzaColonne::Massimo(QStringLiteral("ProvaLunghezze"), QStringLiteral("Codice")), 4);
    for (const char* senzaLimite : {"Memo", "Qta", "Manca"})
        EXPECT_EQ(LunghezzaColonne::Massimo(QStringLiteral("ProvaLunghezze"), QString::fromLatin1(senzaLimite)), 0)
            << senzaLimite;
}

TEST(LunghezzaColonne, UnTestoTroppoLungoENominatoColSuoLimite) {
    const QString nota = QStringLiteral("Nota Sopra");
    struct Caso {
        const char* nome;
        QVariant valore;
        int massimo;
        QString campo;
        QString atteso;
    } const casi[] = {
        {"entro il limite", QString(999, QLatin1Char('a')), 1000, nota, QString()},
        {"proprio il limite", QString(1000, QLatin1Char('a')), 1000, nota, QString()},
        {"un carattere di troppo", QString(1001, QLatin1Char('a')), 1000, nota,
         QStringLiteral("Il campo Nota Sopra accetta al massimo 1000 caratteri: il testo inserito ne contiene 1001")},
        {"lettere accentate contano una", QString(1000, QChar(0x00F9)), 1000, nota, QString()},
        // a character outside the basic plane is one character, not two halves
        {"caratteri fuori dal piano di base", QString::fromUcs4(std::u32string(4, U'\U0001F600').c_str(), 4), 4, nota,
         QString()},
        {"nessun limite", QString(12500, QLatin1Char('a')), 0, nota, QString()},
        {"un numero non è un testo", QVariant(123456.0), 2, nota, QString()},
        {"senza nome", QString(12500, QLatin1Char('a')), 1000, QString(),
         QStringLiteral("Un testo di 12500 caratteri supera i 1000 consentiti: il dato non è stato salvato")},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(LunghezzaColonne::Eccedenza(c.campo, c.valore, c.massimo), c.atteso) << c.nome;
}

// A paste longer than the box: a line box and a text area keep the first characters up to the limit, the text after
// the cursor stays, and the user is told how much of the paste was kept; a text the program writes into an area the
// user is not in stays whole for the check to name it.
TEST(LimiteCaratteri, UnIncollaNonSuperaIlLimite) {
    DialoghiDiProva dialoghi;
    for (int i = 0; i < 3; ++i)
        dialoghi->Rispondi(Msg::Ok);
    QWidget finestra;
    auto* riga = new QLineEdit(&finestra);
    auto* area = new QPlainTextEdit(&finestra);
    LimitaCaratteri(riga, 10);
    LimitaCaratteri(area, 10);
    finestra.show();
    for (QWidget* box : {static_cast<QWidget*>(riga), static_cast<QWidget*>(area)}) {
        box->setFocus();
        QApplication::clipboard()->setText(QString(12500, QLatin1Char('x')));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(CaratteriMassimi(box), 10);
    }
    EXPECT_EQ(riga->text(), QString(10, QLatin1Char('x')));
    EXPECT_EQ(area->toPlainText(), QString(10, QLatin1Char('x')));

    riga->setFocus();
    area->setPlainText(QStringLiteral("ab cd"));
    area->setFocus();
    QTextCursor cursore = area->textCursor();
    cursore.setPosition(3);
    area->setTextCursor(cursore);
    QApplication::clipboard()->setText(QStringLiteral("1234567"));
    QTest::keyClick(area, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(area->toPlainText(), QStringLiteral("ab 12345cd"));
    EXPECT_EQ(dialoghi->testi(),
              (QStringList{MessaggioIncollaTagliato(10, 10, 12500), MessaggioIncollaTagliato(10, 10, 12500),
                           MessaggioIncollaTagliato(10, 5, 7)}));

    riga->setFocus();
    area->setPlainText(QString(20, QLatin1Char('p')));
    EXPECT_EQ(area->toPlainText().size(), 20);
    LimitaCaratteri(area, 0);
    area->setFocus();
    QTest::keyClicks(area, QStringLiteral("ancora"));
    EXPECT_EQ(area->toPlainText().size(), 26);
}

} // namespace
