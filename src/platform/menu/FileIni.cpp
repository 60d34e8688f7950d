/*
 * Reads and edits one INI file as a list of text lines. The readers and editors load the lines
 * through carica and find sections and entries by parsing them on demand with NomeSezione and
 * Voce. An edit changes that list and hands it whole to salva, so comments, blank lines and lines
 * that parse as nothing pass through as text.
 */
#include "FileIni.h"

#include <QFile>
#include <QSaveFile>

namespace {

constexpr char kBom[] = "\xEF\xBB\xBF";

bool Uguali(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The section name of a header line "[Name]", nothing for any other line.
std::optional<QString> NomeSezione(const QString& riga) {
    const QString t = riga.trimmed();
    if (!t.startsWith(QLatin1Char('[')))
        return std::nullopt;
    // A header without its closing bracket still counts: "[Dati" and "[Dati] x" both give "Dati".
    const qsizetype fine = t.indexOf(QLatin1Char(']'));
    return (fine < 0 ? t.mid(1) : t.mid(1, fine - 1)).trimmed();
}

bool EComento(const QString& riga) {
    return riga.trimmed().startsWith(QLatin1Char(';'));
}

// Key and value of an entry line "key = value"; nothing for comments, headers and lines without "=".
std::optional<QPair<QString, QString>> Voce(const QString& riga) {
    if (EComento(riga) || NomeSezione(riga))
        return std::nullopt;
    // Only the first "=" separates, so "filtro=a=b" gives key "filtro" and value "a=b".
    const qsizetype uguale = riga.indexOf(QLatin1Char('='));
    if (uguale < 0)
        return std::nullopt;
    QString valore = riga.mid(uguale + 1).trimmed();
    // One pair of enclosing quotes is dropped, as the profile readers do.
    if (valore.size() >= 2 && (valore.front() == QLatin1Char('"') || valore.front() == QLatin1Char('\'')) &&
        valore.back() == valore.front())
        valore = valore.mid(1, valore.size() - 2);
    return QPair<QString, QString>(riga.left(uguale).trimmed(), valore);
}

bool HaARiga(const QString& testo) {
    return testo.contains(QLatin1Char('\n')) || testo.contains(QLatin1Char('\r'));
}

} // namespace

// The file as lines without their breaks, plus what salva needs to write it back in the same form.
// `leggibile` tells a file that could not be opened from an empty one, since both have no lines.
struct FileIni::Contenuto {
    QStringList righe;
    bool crlf = false;
    bool bom = false;
    bool leggibile = false;

    // Line range [inizio, fine) of the first matching section, inizio being its header; nothing when absent.
    std::optional<QPair<qsizetype, qsizetype>> sezione(const QString& nome) const {
        for (qsizetype i = 0; i < righe.size(); ++i) {
            const auto n = NomeSezione(righe[i]);
            if (!n || !Uguali(*n, nome))
                continue;
            // The section runs to the next header or the end of the file: headers at 0 and 4 give
            // [0, 4).
            qsizetype fine = i + 1;
            while (fine < righe.size() && !NomeSezione(righe[fine]))
                ++fine;
            return QPair<qsizetype, qsizetype>(i, fine);
        }
        return std::nullopt;
    }

    // Line of the first matching key inside the first matching section; -1 when absent.
    qsizetype voce(const QString& nomeSezione, const QString& chiave) const {
        const auto s = sezione(nomeSezione);
        if (!s)
            return -1;
        for (qsizetype i = s->first + 1; i < s->second; ++i) {
            const auto v = Voce(righe[i]);
            if (v && Uguali(v->first, chiave))
                return i;
        }
        return -1;
    }
};

FileIni::FileIni(const QString& percorso) : m_percorso(percorso) {}

FileIni::Contenuto FileIni::carica() const {
    Contenuto c;
    QFile f(m_percorso);
    if (m_percorso.isEmpty() || !f.open(QIODevice::ReadOnly))
        return c;
    c.leggibile = true;
    QByteArray dati = f.readAll();
    if (dati.startsWith(kBom)) {
        c.bom = true;
        dati.remove(0, 3);
    }
    // One CRLF anywhere marks the whole file, and salva then ends every line with CRLF.
    c.crlf = dati.contains("\r\n");
    if (dati.isEmpty())
        return c;
    // "a=1\r\nb=2\r\n" splits into "a=1\r", "b=2\r" and an empty piece; the empty piece is dropped
    // and each "\r" chopped, leaving "a=1" and "b=2".
    c.righe = QString::fromUtf8(dati).split(QLatin1Char('\n'));
    if (c.righe.last().isEmpty())
        c.righe.removeLast(); // the final line break ends the last line, it does not start another
    for (QString& r : c.righe)
        if (r.endsWith(QLatin1Char('\r')))
            r.chop(1);
    return c;
}

bool FileIni::salva(const Contenuto& c) const {
    if (m_percorso.isEmpty())
        return false;
    if (m_permessiNuovo && !QFile::exists(m_percorso)) {
        // Created empty first with its own permissions, which the replacing write then keeps.
        QFile nuovo(m_percorso);
        // NewOnly makes the open fail if the file has appeared since the check, instead of
        // emptying it.
        if (!nuovo.open(QIODevice::WriteOnly | QIODevice::NewOnly, *m_permessiNuovo))
            return false;
        nuovo.close();
    }
    const QString fineRiga = c.crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QByteArray dati = c.bom ? QByteArray(kBom) : QByteArray();
    for (const QString& r : c.righe)
        dati += (r + fineRiga).toUtf8();
    // QSaveFile writes to a temporary file and replaces the target only at commit, so a short
    // write leaves the target as it was.
    QSaveFile f(m_percorso);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (f.write(dati) != dati.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

std::optional<QString> FileIni::Leggi(const QString& sezione, const QString& chiave) const {
    const Contenuto c = carica();
    const qsizetype i = c.voce(sezione, chiave);
    if (i < 0)
        return std::nullopt;
    return Voce(c.righe[i])->second;
}

bool FileIni::Scrivi(const QString& sezione, const QString& chiave, const QString& valore) {
    const QString s = sezione.trimmed();
    const QString k = chiave.trimmed();
    // These texts would read back differently: a header name ends at its first "]", a key at its
    // first "=", and a key starting with ";" or "[" would turn the line into a comment or a
    // header. "=" is allowed in the value because only the first one separates.
    if (s.isEmpty() || k.isEmpty() || HaARiga(s) || HaARiga(k) || HaARiga(valore) || s.contains(QLatin1Char(']')) ||
        k.contains(QLatin1Char('=')) || k.startsWith(QLatin1Char(';')) || k.startsWith(QLatin1Char('[')))
        return false;
    Contenuto c = carica();
    if (!c.leggibile && QFile::exists(m_percorso))
        return false; // an unreadable file must not be replaced by one holding only the new key
    const QString riga = k + QLatin1Char('=') + valore;
    const qsizetype esistente = c.voce(s, k);
    if (esistente >= 0) {
        // The key keeps its spelling and place; only its value changes.
        c.righe[esistente] = Voce(c.righe[esistente])->first + QLatin1Char('=') + valore;
    } else if (const auto sez = c.sezione(s)) {
        // Starts at the header, so a section without entries gets the key right below it. With the
        // header at 4, entries at 5 and 7 and a blank line at 8, `dopo` ends at 7 and the key goes
        // in at 8, above the blank line.
        qsizetype dopo = sez->first;
        for (qsizetype i = sez->first + 1; i < sez->second; ++i)
            if (Voce(c.righe[i]))
                dopo = i;
        c.righe.insert(dopo + 1, riga);
    } else {
        // A blank line parts the new section from the text before it, unless the file is empty or
        // already ends with one.
        if (!c.righe.isEmpty() && !c.righe.last().trimmed().isEmpty())
            c.righe.append(QString());
        c.righe.append(QLatin1Char('[') + s + QLatin1Char(']'));
        c.righe.append(riga);
    }
    return salva(c);
}

bool FileIni::CancellaChiave(const QString& sezione, const QString& chiave) {
    Contenuto c = carica();
    const qsizetype i = c.voce(sezione, chiave);
    // Nothing to remove counts as success for a readable or missing file; one that exists but
    // cannot be opened gives false.
    if (i < 0)
        return c.leggibile || !QFile::exists(m_percorso);
    c.righe.removeAt(i);
    return salva(c);
}

bool FileIni::CancellaSezione(const QString& sezione) {
    Contenuto c = carica();
    const auto s = c.sezione(sezione);
    if (!s)
        return c.leggibile || !QFile::exists(m_percorso);
    c.righe.remove(s->first, s->second - s->first);
    return salva(c);
}

QStringList FileIni::Sezioni() const {
    QStringList nomi;
    // The loop binds to a member of the temporary that carica returns, which keeps that whole
    // object alive until the loop ends.
    for (const QString& r : carica().righe)
        if (const auto n = NomeSezione(r); n && !nomi.contains(*n, Qt::CaseInsensitive))
            nomi.append(*n);
    return nomi;
}

QStringList FileIni::Chiavi(const QString& sezione) const {
    QStringList nomi;
    for (const auto& [chiave, valore] : LeggiSezione(sezione))
        nomi.append(chiave);
    return nomi;
}

QList<QPair<QString, QString>> FileIni::LeggiSezione(const QString& sezione) const {
    const Contenuto c = carica();
    QList<QPair<QString, QString>> voci;
    const auto s = c.sezione(sezione);
    if (!s)
        return voci;
    // Later repeats of a key are skipped, so the pairs agree with Leggi, which answers the first
    // match.
    QStringList visti;
    for (qsizetype i = s->first + 1; i < s->second; ++i) {
        const auto v = Voce(c.righe[i]);
        if (v && !visti.contains(v->first, Qt::CaseInsensitive)) {
            visti.append(v->first);
            voci.append(*v);
        }
    }
    return voci;
}

bool FileIni::Leggibile() const {
    QFile f(m_percorso);
    return !m_percorso.isEmpty() && f.open(QIODevice::ReadOnly);
}
