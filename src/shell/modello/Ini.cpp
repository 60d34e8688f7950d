/*
 * Reads and writes settings over two INI files, the program's own taking precedence over an
 * optional second one. Both paths come from the globals, so they must be set before a call that
 * searches. Writing looks the key up in the same order as reading, unless the caller names a file,
 * so that a value is changed where reading will find it.
 */
#include "Ini.h"

#include "Dialoghi.h"
#include "FileIni.h"
#include "Globali.h"
#include "TestoVuoto.h"

#include <QCoreApplication>

namespace shell {

namespace {

void Avvisa(bool messaggio, const QString& testo) {
    if (messaggio)
        dialoghi().MsgBox(testo, Msg::OkSolo, QCoreApplication::applicationName());
}

} // namespace

QString LeggiIni(const QString& sezione, const QString& chiave, const QString& predefinito, QString& valore) {
    const Globali& g = globali();
    // Found means that Leggi returned a value, even an empty one; the default does not replace an
    // empty text.
    if (const auto v = FileIni(g.gsIniTerminale).Leggi(sezione, chiave)) {
        valore = *v;
        return QStringLiteral("1");
    }
    if (!TestoVuoto(g.gsIniComune))
        if (const auto v = FileIni(g.gsIniComune).Leggi(sezione, chiave)) {
            valore = *v;
            return QStringLiteral("2");
        }
    valore = predefinito;
    return QStringLiteral("0");
}

bool ScriviIni(const QString& sezione, const QString& chiave, const QString& valore, bool messaggio, bool crea,
               int qualeIni, bool cancellaSezione, bool cancellaChiave, const QString& fileIni) {
    const QString crlf = QStringLiteral("\r\n");
    const QString fallito = QStringLiteral("Aggiornamento del valore : ") + valore + crlf +
                            QStringLiteral("nella sezione : ") + sezione + crlf + QStringLiteral("parametro : ") +
                            chiave + crlf + QStringLiteral("NON RIUSCITO.") + crlf;
    const Globali& g = globali();
    QString percorso = fileIni;
    if (TestoVuoto(percorso)) {
        // A second path that differs from the first only in case counts as the same file, which
        // the search has already read.
        const bool comuneDistinto =
            !TestoVuoto(g.gsIniComune) && g.gsIniComune.compare(g.gsIniTerminale, Qt::CaseInsensitive) != 0;
        // The search goes by key even when a whole section is to be deleted: the section goes from
        // the file that holds `chiave`, or from the one the `crea` branch picks.
        if (FileIni(g.gsIniTerminale).Leggi(sezione, chiave))
            percorso = g.gsIniTerminale;
        else if (comuneDistinto && FileIni(g.gsIniComune).Leggi(sezione, chiave))
            percorso = g.gsIniComune;
        else if (!crea) {
            Avvisa(messaggio, fallito + QStringLiteral("durante la ricerca"));
            return false;
        } else
            percorso = (!TestoVuoto(g.gsIniComune) && qualeIni >= 2) ? g.gsIniComune : g.gsIniTerminale;
    }
    FileIni ini(percorso);
    bool scritto = false;
    // Section deletion wins when both delete flags are set.
    if (cancellaSezione)
        scritto = ini.CancellaSezione(sezione);
    else if (cancellaChiave)
        scritto = ini.CancellaChiave(sezione, chiave);
    else
        scritto = ini.Scrivi(sezione, chiave, valore);
    if (!scritto)
        Avvisa(messaggio, fallito + QStringLiteral("durante l' aggiornamento(1)"));
    return scritto;
}

} // namespace shell
