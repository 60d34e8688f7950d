#pragma once

#include <QFont>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QDialog;

// Styles and answers of the system message box, with the numbers the routines pass and test.
namespace Msg {
constexpr int OkSolo = 0;
constexpr int OkAnnulla = 1;
constexpr int InterrompiRiprovaIgnora = 2;
constexpr int SiNoAnnulla = 3;
constexpr int SiNo = 4;
constexpr int RiprovaAnnulla = 5;
constexpr int Critico = 16;
constexpr int Domanda = 32;
constexpr int Esclamativo = 48;
constexpr int Informazione = 64;
constexpr int SecondoPredefinito = 256;
constexpr int TerzoPredefinito = 512;

constexpr int Ok = 1;
constexpr int Annulla = 2;
constexpr int Interrompi = 3;
constexpr int Riprova = 4;
constexpr int Ignora = 5;
constexpr int Si = 6;
constexpr int No = 7;
} // namespace Msg

// What a file-choice dialog is asked for.
struct RichiestaFile {
    bool salva = false; // save dialog instead of open
    QString titolo;
    QString filtro;   // Qt filter text, e.g. "File di testo (*.txt);;Tutti i file (*)"
    QString cartella; // initial folder
    QString nome;     // initial file name
    // When given, receives the filter entry the user left chosen (1 for the first of `filtro`).
    int* filtroScelto = nullptr;
};

// Every dialog the program shows goes through this seam, so tests can answer it without blocking.
class Dialoghi {
public:
    virtual ~Dialoghi() = default;

    // System message box: answers the pressed button (Msg::Ok, Msg::Si, ...).
    virtual int MsgBox(const QString& testo, int stile = Msg::OkSolo, const QString& titolo = QString()) = 0;
    // Input box: the typed text, an empty text when cancelled.
    virtual QString InputBox(const QString& richiesta, const QString& titolo = QString(),
                             const QString& predefinito = QString()) = 0;
    // File choice: the chosen path, empty when cancelled.
    virtual QString ScegliFile(const RichiestaFile& richiesta) = 0;
    // Font choice: the chosen font, nothing when cancelled.
    virtual std::optional<QFont> ScegliFont(const QFont& iniziale) = 0;
    // Runs one of the program's own modal windows and answers its result; `testo` is what it shows.
    virtual int EseguiModale(QDialog& finestra, const QString& testo) = 0;
};

// The dialogs in use: the ones installed (a test's), else the program's own that its start-up named with
// ImpostaDialoghiPredefiniti. The seam holds no widget itself: the real dialogs live with the widgets
// (DialoghiReali.h), so a library that shows nothing can still ask through here. With neither, nothing is
// shown: a message box answers 0, the other dialogs as cancelled.
Dialoghi& dialoghi();
// Installs other dialogs (tests); nullptr goes back to the program's own. Answers the dialogs installed before.
std::unique_ptr<Dialoghi> ImpostaDialoghi(std::unique_ptr<Dialoghi> nuovi);
// Names the maker of the program's own dialogs and puts them in use.
void ImpostaDialoghiPredefiniti(std::function<std::unique_ptr<Dialoghi>()> fabbrica);
