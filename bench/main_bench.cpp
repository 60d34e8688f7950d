// The main of every benchmark: one application (the hourglass needs a GUI one, on the offscreen platform),
// dialogs answered by script so that none waits for a user, then the registered benchmarks.
#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include "ContestoProgramma.h"
#include "DialoghiScriptati.h"
#include "LocaleFisso.h"

void RegistraBenchmark();

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    FissaLocaleQt();
    ContestoProgramma contesto;
    ImpostaDialoghi(std::make_unique<DialoghiScriptati>());
    RegistraBenchmark();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
