#pragma once

#include <QString>
#include <QUrl>
#include <memory>

class QWidget;

// The program's help: HTML pages opened in the desktop's browser.
//
// The help named by switch "H" (gsFileHelp) is a folder of HTML pages or one HTML file. Beside it lies its
// map file: the same path with its extension replaced by ".map" (a folder "aiuto" has "aiuto.map"). The map is
// UTF-8 text, one entry a line, "key = page"; blank lines and lines beginning ";" are ignored:
//   contenuti = index.html      the contents page (default: index.html of a folder, the file itself)
//   indice = indice.html        the index page (default: the contents page)
//   500 = clienti.html#sconti   the page of help context number 500
// Pages are relative to the help's folder (the folder itself, or the file's folder). A context number without
// an entry opens the contents page.
//
// Context numbers: a control or window carries its number in the Qt property "HelpContextID" (int); none or
// 0 or less means none.
namespace shell {

// Opens a help page; the real one hands it to QDesktopServices::openUrl, tests install one that records.
class ApriPaginaAiuto {
public:
    virtual ~ApriPaginaAiuto() = default;
    virtual void Apri(const QUrl& pagina) = 0;
};
// The opener in use, and the way to replace it (nullptr goes back to the real one).
ApriPaginaAiuto& apriPaginaAiuto();
void ImpostaApriPaginaAiuto(std::unique_ptr<ApriPaginaAiuto> nuovo);

// The usable help path: gsFileHelp trimmed, when a folder or file of that name exists; else, for a name with
// an extension (an old "aiuto.chm"), the folder of the same name without it when that exists; else empty.
QString FileHelp();

// F1 handling for a window's key-down: only key 112 (F1) with a usable help. Shift state 2 (Ctrl) opens the
// contents, 4 (Alt) the index, anything else the page of the context number (`contesto` when 0 or more,
// else the focused control's, see ContestoHelpControllo). Then `codiceTasto` becomes 0 and the answer is
// true. Any other key, or no help, answers false and leaves the key code as it was.
bool GestisciTastoHelp(int& codiceTasto, int stato, QWidget* finestra, long contesto = -1);

// Opens the contents page (or `argomento`, a page of the help's folder, when not blank).
void HelpArgomento(const QString& file, const QString& argomento = QString());
// Opens the page mapped to a context number (the contents when the number has no page).
void HelpContesto(const QString& file, long contesto);
// Opens the index page. `parola`, when given, is added as the page's search ("?parola=...").
void HelpIndice(const QString& file, const QString& parola = QString());

// The context number for F1: the focused control's when above 0, else the nearest container's, else the
// window's (also when there is no focused control).
long ContestoHelpControllo(QWidget* finestra);
// The number of the nearest container above 0, from the control's parent outward; 0 when none.
long ContestoHelpContenitore(QWidget* controllo);

// Installs on the window a key filter that runs GestisciTastoHelp(-1) on every key press and eats the handled F1.
void InstallaTastoHelp(QWidget& finestra);

} // namespace shell
