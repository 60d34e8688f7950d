/*
 * Replaces SQLite's case folding by hooking C callbacks onto the raw handle behind a Qt
 * connection. SQLite keeps such registrations per connection, so each newly opened one needs its
 * own call to Registra. From then on SQLite itself calls confronta and cambiaCaso while statements
 * run; they share no state.
 */
#include "ConfrontoItaliano.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QString>
#include <QVariant>

#include <sqlite3.h>

#include "ManigliaDriver.h"

namespace ConfrontoItaliano {

namespace {

// In UTF-8 the bytes of a letter outside ASCII are all 0x80 or above, so a byte scan is enough.
bool soloAscii(const unsigned char* p, int n) {
    for (int i = 0; i < n; ++i)
        if (p[i] >= 0x80)
            return false;
    return true;
}

unsigned char minuscola(unsigned char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c;
}

// Lower-case folding as NOCASE does, so that indexes built by SQLite's own collation keep their order on
// ASCII texts; other texts are folded by Qt, which knows every letter.
int confronta(void*, int n1, const void* v1, int n2, const void* v2) {
    const auto* a = static_cast<const unsigned char*>(v1);
    const auto* b = static_cast<const unsigned char*>(v2);
    // A single accented letter on either side sends the whole pair to Qt.
    if (soloAscii(a, n1) && soloAscii(b, n2)) {
        const int n = n1 < n2 ? n1 : n2;
        for (int i = 0; i < n; ++i) {
            const int d = minuscola(a[i]) - minuscola(b[i]);
            if (d != 0)
                return d;
        }
        // When one text begins the other, the shorter sorts first: "Roma" against "ROMANO" gives 4
        // - 6 = -2. The lengths are needed because SQLite does not end these texts with a zero.
        return n1 - n2;
    }
    const QString sa = QString::fromUtf8(reinterpret_cast<const char*>(a), n1);
    const QString sb = QString::fromUtf8(reinterpret_cast<const char*>(b), n2);
    return QString::compare(sa, sb, Qt::CaseInsensitive);
}

template <bool maiuscole> void cambiaCaso(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // NULL stays NULL, as with SQLite's own functions, instead of becoming an empty text.
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto* testo = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    // The length is asked after sqlite3_value_text, which may convert the value (a number, for
    // instance) and so change its byte count.
    const int n = sqlite3_value_bytes(argv[0]);
    const QString s = QString::fromUtf8(testo, n);
    const QByteArray esito = (maiuscole ? s.toUpper() : s.toLower()).toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once, since `esito` is destroyed on return.
    sqlite3_result_text(ctx, esito.constData(), static_cast<int>(esito.size()), SQLITE_TRANSIENT);
}

} // namespace

bool Registra(const QSqlDatabase& db) {
    sqlite3* conn = ManigliaConnessione<sqlite3>(db, "sqlite3*", "sqlite3*");
    if (!conn)
        return false;
    // SQLite accepts a function in an index expression only when it is declared deterministic.
    const int flag = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    return sqlite3_create_collation(conn, "NOCASE", SQLITE_UTF8, nullptr, &confronta) == SQLITE_OK &&
           sqlite3_create_function(conn, "UPPER", 1, flag, nullptr, &cambiaCaso<true>, nullptr, nullptr) == SQLITE_OK &&
           sqlite3_create_function(conn, "LOWER", 1, flag, nullptr, &cambiaCaso<false>, nullptr, nullptr) == SQLITE_OK;
}

} // namespace ConfrontoItaliano
