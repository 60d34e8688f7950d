/*
 * Keeps the one set of dialogs in use and the factory that makes the program's own. The set is
 * made at the first request when none is installed, and nothing is shown on screen while no
 * factory is named.
 */
#include "Dialoghi.h"

#include <QDebug>

namespace {

// What a program that wired no dialogs gets: nothing on screen, the text on the standard error.
class DialoghiAssenti final : public Dialoghi {
public:
    int MsgBox(const QString& testo, int, const QString&) override {
        qWarning().noquote() << testo;
        // No button answers 0: theirs run from 1 to 7.
        return 0;
    }
    QString InputBox(const QString&, const QString&, const QString&) override { return QString(); }
    QString ScegliFile(const RichiestaFile&) override { return QString(); }
    std::optional<QFont> ScegliFont(const QFont&) override { return std::nullopt; }
    int EseguiModale(QDialog&, const QString&) override { return 0; }
};

struct StatoDialoghi {
    std::function<std::unique_ptr<Dialoghi>()> fabbrica;
    std::unique_ptr<Dialoghi> installati;
};

StatoDialoghi& stato() {
    static StatoDialoghi s;
    return s;
}

std::unique_ptr<Dialoghi> predefiniti() {
    const auto& fabbrica = stato().fabbrica;
    return fabbrica ? fabbrica() : std::make_unique<DialoghiAssenti>();
}

} // namespace

Dialoghi& dialoghi() {
    auto& installati = stato().installati;
    if (!installati)
        installati = predefiniti();
    return *installati;
}

std::unique_ptr<Dialoghi> ImpostaDialoghi(std::unique_ptr<Dialoghi> nuovi) {
    // Taken out before the new set goes in, so the caller can restore it later; null when none was
    // made yet.
    std::unique_ptr<Dialoghi> prima = std::move(stato().installati);
    stato().installati = nuovi ? std::move(nuovi) : predefiniti();
    return prima;
}

void ImpostaDialoghiPredefiniti(std::function<std::unique_ptr<Dialoghi>()> fabbrica) {
    stato().fabbrica = std::move(fabbrica);
    // Replaces and destroys whatever was installed, so references taken from dialoghi() before
    // this call no longer hold.
    stato().installati = predefiniti();
}
