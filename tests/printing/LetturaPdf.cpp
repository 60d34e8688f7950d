/*
 * Reads a PDF by scanning its raw bytes with searches and patterns, without following its
 * cross-reference table. The constructor does the work in one pass: header and title, then page
 * sizes from the page objects, then the streams, inflated where needed and sorted into font maps
 * and drawn content. The content is decoded only after the sorting, so a font map may stand
 * anywhere in the file. Which font drew which text is not tracked: a content stream is decoded
 * once with each map, and Contiene searches the results.
 */
#include "LetturaPdf.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QtEndian>

namespace {

// Data that zlib cannot inflate comes back as an empty array, so such a stream counts as neither
// map nor content.
QByteArray Decomprimi(const QByteArray& dati) {
    // qUncompress wants the expected length in front: a generous one is fine.
    QByteArray conLunghezza(4, '\0');
    // 64 MiB is written as the bytes 04 00 00 00, high byte first, the order qUncompress reads.
    qToBigEndian<quint32>(64u * 1024u * 1024u, conLunghezza.data());
    conLunghezza += dati;
    return qUncompress(conLunghezza);
}

QList<QByteArray> Flussi(const QByteArray& file) {
    QList<QByteArray> flussi;
    qsizetype da = 0;
    while (true) {
        const qsizetype inizio = file.indexOf("stream", da);
        if (inizio < 0)
            break;
        // The search for "stream" also hits the tail of "endstream"; such a hit is stepped over,
        // or it would open a stream that is not there.
        if (inizio >= 3 && file.mid(inizio - 3, 3) == "end") {
            da = inizio + 6;
            continue;
        }
        // The keyword is followed by CR LF or LF alone, which is not part of the data.
        qsizetype dati = inizio + 6;
        if (file.at(dati) == '\r')
            ++dati;
        if (file.at(dati) == '\n')
            ++dati;
        // The dictionary's length is not used: the data runs to the next "endstream", and a line
        // end before that word stays in it.
        const qsizetype fine = file.indexOf("endstream", dati);
        if (fine < 0)
            break;
        const qsizetype dizionario = file.lastIndexOf("<<", inizio);
        const QByteArray testata = file.mid(dizionario, inizio - dizionario);
        QByteArray contenuto = file.mid(dati, fine - dati);
        if (testata.contains("/FlateDecode"))
            contenuto = Decomprimi(contenuto);
        flussi << contenuto;
        // 9 is the length of "endstream", so the next search starts after it.
        da = fine + 9;
    }
    return flussi;
}

uint Esadecimale(const QByteArray& t) {
    return t.toUInt(nullptr, 16);
}

using Mappa = QHash<uint, QString>;

// Four hex digits make one UTF-16 unit: "00410042" gives "AB". A tail of fewer than four digits is
// dropped.
QString DaUtf16Esadecimale(const QByteArray& esa) {
    QString s;
    for (qsizetype i = 0; i + 4 <= esa.size(); i += 4)
        s += QChar(static_cast<char16_t>(esa.mid(i, 4).toUInt(nullptr, 16)));
    return s;
}

// Builds the table from glyph code to text out of the single pairs (bfchar) and the ranges
// (bfrange). A code given twice keeps the last text read.
Mappa LeggiMappa(const QByteArray& cmap) {
    Mappa m;
    static const QRegularExpression blocchiChar(QStringLiteral("beginbfchar(.*?)endbfchar"),
                                                QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression coppia(QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>"));
    const QString testo = QString::fromLatin1(cmap);
    for (auto b = blocchiChar.globalMatch(testo); b.hasNext();) {
        const QString corpo = b.next().captured(1);
        for (auto c = coppia.globalMatch(corpo); c.hasNext();) {
            const auto x = c.next();
            m.insert(Esadecimale(x.captured(1).toLatin1()), DaUtf16Esadecimale(x.captured(2).toLatin1()));
        }
    }
    static const QRegularExpression blocchiRange(QStringLiteral("beginbfrange(.*?)endbfrange"),
                                                 QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression intervallo(
        QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>\\s*(?:<([0-9A-Fa-f]+)>|\\[([^\\]]*)\\])"));
    static const QRegularExpression voce(QStringLiteral("<([0-9A-Fa-f]+)>"));
    for (auto b = blocchiRange.globalMatch(testo); b.hasNext();) {
        const QString corpo = b.next().captured(1);
        for (auto r = intervallo.globalMatch(corpo); r.hasNext();) {
            const auto x = r.next();
            const uint da = Esadecimale(x.captured(1).toLatin1());
            const uint a = Esadecimale(x.captured(2).toLatin1());
            // A range has either one start text, counted up along the codes, or a bracketed list
            // with one text per code.
            if (!x.captured(3).isEmpty()) {
                const QString base = DaUtf16Esadecimale(x.captured(3).toLatin1());
                for (uint g = da; g <= a && !base.isEmpty(); ++g) {
                    QString s = base;
                    // Only the last unit moves: <0010> <0012> <0041> maps 0x10 to A, 0x11 to B and
                    // 0x12 to C.
                    s[s.size() - 1] = QChar(static_cast<char16_t>(base.back().unicode() + (g - da)));
                    m.insert(g, s);
                }
            } else {
                // The list and the range are walked together, and the shorter one ends the loop.
                uint g = da;
                for (auto v = voce.globalMatch(x.captured(4)); v.hasNext() && g <= a; ++g)
                    m.insert(g, DaUtf16Esadecimale(v.next().captured(1).toLatin1()));
            }
        }
    }
    return m;
}

// A PDF literal string starting at `da` (its opening parenthesis): escapes undone, UTF-16 with its mark read.
QString StringaLetterale(const QByteArray& file, qsizetype da) {
    QByteArray byte;
    // Depth of open parentheses: the outer pair is dropped and inner pairs are kept, so (a(b)c)
    // gives a(b)c.
    int livello = 0;
    for (qsizetype i = da; i < file.size(); ++i) {
        const char c = file.at(i);
        if (c == '\\' && i + 1 < file.size()) {
            const char dopo = file.at(++i);
            // An escaped parenthesis is added here and skips the depth count below.
            byte += dopo == 'n' ? '\n' : dopo == 'r' ? '\r' : dopo == 't' ? '\t' : dopo;
            continue;
        }
        if (c == '(' && livello++ == 0)
            continue;
        if (c == ')' && --livello == 0)
            break;
        byte += c;
    }
    if (byte.startsWith("\xFE\xFF")) {
        QString testo;
        for (qsizetype i = 2; i + 1 < byte.size(); i += 2)
            testo += QChar(static_cast<char16_t>((quint8(byte.at(i)) << 8) | quint8(byte.at(i + 1))));
        return testo;
    }
    return QString::fromLatin1(byte);
}

} // namespace

LetturaPdf::LetturaPdf(const QString& percorso) {
    QFile f(percorso);
    // A file that cannot be opened leaves the defaults: not valid, no pages, no texts.
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QByteArray file = f.readAll();
    m_valida = file.startsWith("%PDF");
    if (const qsizetype titolo = file.indexOf("/Title"); titolo >= 0) {
        const qsizetype apre = file.indexOf('(', titolo);
        // The parenthesis must open within 15 bytes of "/Title", so a title stored in another form
        // does not pick up some later string.
        if (apre >= 0 && apre - titolo < 16)
            m_titolo = StringaLetterale(file, apre);
    }
    // Latin-1 turns each byte into one character, so binary data passes through the patterns
    // unharmed.
    const QString latino = QString::fromLatin1(file);
    // The lookahead keeps out /Pages, the node of the page tree.
    static const QRegularExpression pagina(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    static const QRegularExpression formato(
        QStringLiteral("/MediaBox\\s*\\[\\s*([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s*\\]"));
    // Each page object carries its own MediaBox in the engine's files.
    static const QRegularExpression oggetto(QStringLiteral("obj(.*?)endobj"),
                                            QRegularExpression::DotMatchesEverythingOption);
    for (auto o = oggetto.globalMatch(latino); o.hasNext();) {
        const QString corpo = o.next().captured(1);
        if (!pagina.match(corpo).hasMatch())
            continue;
        const auto m = formato.match(corpo);
        // A box of [0 0 595 842] gives 595 by 842. A page without a box still adds an empty size,
        // so the page count holds.
        m_formati << (m.hasMatch() ? QSizeF(m.captured(3).toDouble() - m.captured(1).toDouble(),
                                            m.captured(4).toDouble() - m.captured(2).toDouble())
                                   : QSizeF());
    }

    QList<Mappa> mappe;
    QList<QByteArray> contenuti;
    for (const QByteArray& flusso : Flussi(file)) {
        if (flusso.contains("begincmap"))
            mappe << LeggiMappa(flusso);
        else if (flusso.contains(" Tj") || flusso.contains("TJ"))
            contenuti << flusso;
    }
    static const QRegularExpression esadecimale(QStringLiteral("<([0-9A-Fa-f]+)>"));
    for (const QByteArray& c : contenuti) {
        for (const Mappa& m : mappe) {
            QString testo;
            for (auto h = esadecimale.globalMatch(QString::fromLatin1(c)); h.hasNext();) {
                const QByteArray glifi = h.next().captured(1).toLatin1();
                // Four hex digits are one glyph code; a code the map lacks adds nothing to the
                // text.
                for (qsizetype i = 0; i + 4 <= glifi.size(); i += 4)
                    testo += m.value(Esadecimale(glifi.mid(i, 4)));
            }
            // The space glyph may map to any blank (a tab, for one).
            for (QChar& c : testo)
                if (c.isSpace())
                    c = QLatin1Char(' ');
            // Two content streams and three maps give six strings; without a map there are none.
            m_testi << testo;
        }
    }
}

// The text must lie whole within one string: words split between two content streams are not
// found.
bool LetturaPdf::Contiene(const QString& testo) const {
    for (const QString& t : m_testi)
        if (t.contains(testo))
            return true;
    return false;
}
