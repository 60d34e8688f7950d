#pragma once

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

// The native handle a Qt SQL driver or result hands out in a QVariant, when it is of the kind named (or of its
// alias, the name an older Qt gives it); nullptr otherwise.
template <typename T> T* ManigliaDriver(const QVariant& h, const char* tipo, const char* alias) {
    if (!h.isValid() || (qstrcmp(h.typeName(), tipo) != 0 && qstrcmp(h.typeName(), alias) != 0))
        return nullptr;
    return *static_cast<T* const*>(h.constData());
}

// The native handle of an open connection's driver, as ManigliaDriver.
template <typename T> T* ManigliaConnessione(const QSqlDatabase& db, const char* tipo, const char* alias) {
    if (!db.isOpen() || !db.driver())
        return nullptr;
    return ManigliaDriver<T>(db.driver()->handle(), tipo, alias);
}
