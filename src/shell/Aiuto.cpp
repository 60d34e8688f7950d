/*
 * Turns F1 into a help page opened in the browser. FiltroTastoHelp catches the key and passes it
 * to GestisciTastoHelp, which finds the help with FileHelp and picks the contents, index or
 * context page by the modifier keys. Each of these paths reads the map again, builds a URL with
 * urlPagina and hands it to the opener in use. That opener is the state shared by the calls, and
 * ImpostaApriPaginaAiuto replaces it.
 */
#include "Aiuto.h"

#include "CodiciTasti.h"
#include "Globali.h"

#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QKeyEvent>
#include <QObject>
#include <QRegularExpression>
#include <QTextStream>
#include <QUrlQuery>
#include <QWidget>

namespace shell {

namespace {

class ApriNelBrowser : public ApriPaginaAiuto {
public:
    void Apri(const QUrl& pagina) override { QDesktopServices::openUrl(pagina); }
};

// Holds the replacement opener; null means none is installed and apriPaginaAiuto falls back to the
// browser.
std::unique_ptr<ApriPaginaAiuto>& apertoreInstallato() {
    static std::unique_ptr<ApriPaginaAiuto> a;
    return a;
}

// The help's map file and folder, read afresh on each F1 (it is small and may be replaced while running).
struct MappaAiuto {
    QDir cartella;
    QString contenuti;
    QString indice;
    QHash<long, QString> contesti;
};

QString percorsoMappa(const QFileInfo& aiuto) {
    // A folder keeps its whole name, dots included. A file loses only its last extension:
    // "guida.v2.html" has "guida.v2.map".
    if (aiuto.isDir())
        return aiuto.absoluteFilePath() + QStringLiteral(".map");
    return aiuto.absolutePath() + QLatin1Char('/') + aiuto.completeBaseName() + QStringLiteral(".map");
}

MappaAiuto leggiMappa(const QString& file) {
    const QFileInfo aiuto(file);
    MappaAiuto m;
    if (aiuto.isDir()) {
        m.cartella = QDir(aiuto.absoluteFilePath());
        m.contenuti = QStringLiteral("index.html");
    } else {
        m.cartella = aiuto.absoluteDir();
        m.contenuti = aiuto.fileName();
    }
    QFile mappa(percorsoMappa(aiuto));
    // A map that is missing or cannot be opened is no error: the default contents page set above
    // serves every request.
    if (mappa.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream in(&mappa);
        in.setEncoding(QStringConverter::Utf8);
        while (!in.atEnd()) {
            const QString riga = in.readLine().trimmed();
            // Only the first "=" separates, so a page may hold others: "500 = a.html?x=1" gives
            // the page "a.html?x=1". A position of 0 or less means an empty key or no "=" at all,
            // and the line is skipped.
            const int uguale = riga.indexOf(QLatin1Char('='));
            if (riga.isEmpty() || riga.startsWith(QLatin1Char(';')) || uguale <= 0)
                continue;
            const QString chiave = riga.left(uguale).trimmed();
            const QString pagina = riga.mid(uguale + 1).trimmed();
            if (pagina.isEmpty())
                continue;
            bool numero = false;
            const long contesto = chiave.toLong(&numero);
            // A key that reads as a whole number is a context, and a repeated number keeps its
            // last page. Unknown words are ignored.
            if (numero)
                m.contesti.insert(contesto, pagina);
            else if (chiave.compare(QStringLiteral("contenuti"), Qt::CaseInsensitive) == 0)
                m.contenuti = pagina;
            else if (chiave.compare(QStringLiteral("indice"), Qt::CaseInsensitive) == 0)
                m.indice = pagina;
        }
    }
    // Done after the loop so that the index follows a "contenuti" line wherever it stands in the
    // map.
    if (m.indice.isEmpty())
        m.indice = m.contenuti;
    return m;
}

// A page of the help's folder as a file URL; a "#anchor" or "?query" after the page name is kept.
QUrl urlPagina(const QDir& cartella, const QString& pagina) {
    QString nome = pagina;
    QString resto;
    // The path must be cut before fromLocalFile, which would take "#" and "?" as part of the file
    // name. "clienti.html#sconti" is cut at 12 into "clienti.html" and the fragment "sconti".
    const int taglio = nome.indexOf(QRegularExpression(QStringLiteral("[#?]")));
    if (taglio >= 0) {
        resto = nome.mid(taglio);
        nome = nome.left(taglio);
    }
    QUrl url = QUrl::fromLocalFile(cartella.absoluteFilePath(nome));
    if (resto.startsWith(QLatin1Char('#')))
        url.setFragment(resto.mid(1));
    else if (!resto.isEmpty())
        url.setQuery(resto.mid(1));
    return url;
}

long numeroContesto(const QWidget* w) {
    if (!w)
        return 0;
    bool ok = false;
    const long n = w->property("HelpContextID").toLongLong(&ok);
    return ok ? n : 0;
}

// Its parent must be the window it filters: eventFilter takes parent() as the window whose focused
// control gives the context number.
class FiltroTastoHelp : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() != QEvent::KeyPress && evento->type() != QEvent::ShortcutOverride)
            return QObject::eventFilter(oggetto, evento);
        const auto* tasto = static_cast<QKeyEvent*>(evento);
        if (tasto->key() != Qt::Key_F1)
            return QObject::eventFilter(oggetto, evento);
        // F1 is only let through here; the KeyPress that follows does the work, so the page is not
        // opened twice.
        if (evento->type() == QEvent::ShortcutOverride)
            return false;
        // The handler zeroes this local copy, not the event; it is the returned true that stops
        // the key from going further.
        int codice = CodiciTasti::CodiceWindows(*tasto);
        return GestisciTastoHelp(codice, CodiciTasti::StatoTasti(*tasto), qobject_cast<QWidget*>(parent()), -1);
    }
};

} // namespace

// The reference lasts only until ImpostaApriPaginaAiuto installs another opener, which destroys
// the previous one; ask again at each use.
ApriPaginaAiuto& apriPaginaAiuto() {
    if (!apertoreInstallato()) {
        static ApriNelBrowser reale;
        return reale;
    }
    return *apertoreInstallato();
}

void ImpostaApriPaginaAiuto(std::unique_ptr<ApriPaginaAiuto> nuovo) {
    apertoreInstallato() = std::move(nuovo);
}

QString FileHelp() {
    const QString nome = globali().gsFileHelp.trimmed();
    if (nome.isEmpty())
        return QString();
    const QFileInfo info(nome);
    if (info.exists())
        return nome;
    if (!info.suffix().isEmpty()) {
        // For "aiuto.chm" this keeps 9 - 3 - 1 = 5 characters, "aiuto". A name such as ".chm"
        // leaves nothing and is refused below.
        const QString senza = nome.left(nome.size() - info.suffix().size() - 1);
        if (!senza.isEmpty() && QFileInfo(senza).isDir())
            return senza;
    }
    return QString();
}

void HelpArgomento(const QString& file, const QString& argomento) {
    const MappaAiuto m = leggiMappa(file);
    const QString pagina = argomento.trimmed().isEmpty() ? m.contenuti : argomento.trimmed();
    apriPaginaAiuto().Apri(urlPagina(m.cartella, pagina));
}

void HelpContesto(const QString& file, long contesto) {
    const MappaAiuto m = leggiMappa(file);
    apriPaginaAiuto().Apri(urlPagina(m.cartella, m.contesti.value(contesto, m.contenuti)));
}

void HelpIndice(const QString& file, const QString& parola) {
    const MappaAiuto m = leggiMappa(file);
    QUrl url = urlPagina(m.cartella, m.indice);
    if (!parola.isEmpty()) {
        QUrlQuery q;
        q.addQueryItem(QStringLiteral("parola"), parola);
        // Replaces any query the map gave the index page; its fragment stays.
        url.setQuery(q);
    }
    apriPaginaAiuto().Apri(url);
}

long ContestoHelpContenitore(QWidget* controllo) {
    // The walk reads a window's number before stopping at it, so the enclosing window counts as a
    // container but nothing beyond it does.
    for (QWidget* c = controllo ? controllo->parentWidget() : nullptr; c; c = c->parentWidget()) {
        const long n = numeroContesto(c);
        if (n > 0)
            return n;
        if (c->isWindow())
            break;
    }
    return 0;
}

long ContestoHelpControllo(QWidget* finestra) {
    if (!finestra)
        return 0;
    QWidget* attivo = finestra->focusWidget();
    // With no focused child, or with the focus on the window itself, there is no container to
    // search.
    if (!attivo || attivo == finestra)
        return numeroContesto(finestra);
    const long proprio = numeroContesto(attivo);
    if (proprio > 0)
        return proprio;
    const long contenitore = ContestoHelpContenitore(attivo);
    return contenitore != 0 ? contenitore : numeroContesto(finestra);
}

bool GestisciTastoHelp(int& codiceTasto, int stato, QWidget* finestra, long contesto) {
    if (codiceTasto != CodiciTasti::F1)
        return false;
    const QString file = FileHelp();
    if (file.isEmpty())
        return false;
    // The state is compared whole, not bit by bit: any combination other than these two values
    // opens the context page.
    if (stato == CodiciTasti::StatoControllo)
        HelpArgomento(file);
    else if (stato == CodiciTasti::StatoAlt)
        HelpIndice(file);
    else
        HelpContesto(file, contesto >= 0 ? contesto : ContestoHelpControllo(finestra));
    codiceTasto = 0;
    return true;
}

void InstallaTastoHelp(QWidget& finestra) {
    // The window owns the filter, which is destroyed with it.
    auto* filtro = new FiltroTastoHelp(&finestra);
    finestra.installEventFilter(filtro);
}

} // namespace shell
