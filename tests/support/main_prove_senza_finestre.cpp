// The main of the tests of the libraries that show nothing: one QCoreApplication and no widget library linked,
// which is what proves them widget-free. A dialog or a message that no test scripted fails the test that showed it
// instead of waiting for a user.
#include <QCoreApplication>
#include <cstdio>
#include <gtest/gtest.h>

#include "ContestoProgramma.h"
#include "DecodificaSulDatabase.h"
#include "Dialoghi.h"
#include "LocaleFisso.h"
#include "MessaggiComuni.h"
#include "Sorvegliante.h"

namespace {

void Inatteso(const QString& testo) {
    ADD_FAILURE() << "Finestra di dialogo senza risposta prevista dal test: " << testo.toStdString();
}

class DialoghiNonAttesi final : public Dialoghi {
public:
    int MsgBox(const QString& testo, int, const QString&) override {
        Inatteso(testo);
        return 0;
    }
    QString InputBox(const QString& richiesta, const QString&, const QString&) override {
        Inatteso(richiesta);
        return QString();
    }
    QString ScegliFile(const RichiestaFile& richiesta) override {
        Inatteso(richiesta.titolo);
        return QString();
    }
    std::optional<QFont> ScegliFont(const QFont&) override {
        Inatteso(QStringLiteral("scelta del carattere"));
        return std::nullopt;
    }
    int EseguiModale(QDialog&, const QString& testo) override {
        Inatteso(testo);
        return 0;
    }
};

class MessaggiNonAttesi final : public shell::FinestraMessaggi {
public:
    int msgCom(const QString& psLabel, const QString&, const QVariant&, const QVariant&, const QVariant&, int, bool,
               int, const QVariant&, int, const QVariant&, bool) override {
        Inatteso(psLabel);
        return 0;
    }
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // as the program's start-up does: nothing the tests read changes with the desktop's locale
    FissaLocaleQt();
    QCoreApplication::setApplicationName(QStringLiteral("Quotix"));
    // The program's state for the whole run; the tests put it back with AzzeraStatoProgramma.
    ContestoProgramma contesto;
    ImpostaDialoghi(std::make_unique<DialoghiNonAttesi>());
    shell::ImpostaFinestraMessaggi(std::make_unique<MessaggiNonAttesi>());
    // code values decoded on the program's connection, as the lookup component decodes them in the program
    util::UsaDecodificaSulDatabase();
    ::testing::InitGoogleTest(&argc, argv);
    // each line as it is written: a test stopped from outside still shows how far it went
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    AvviaSorvegliante(::testing::UnitTest::GetInstance()->listeners());
    return RUN_ALL_TESTS();
}
