#include "TraduzioniQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool CaricaTraduzioniQt(const QString& cartella) {
    auto* app = QCoreApplication::instance();
    if (!app)
        return false;
    const QString dove = cartella.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : cartella;
    // Owned by the application: it must outlive every window that reads its texts.
    auto* traduzione = new QTranslator(app);
    if (!traduzione->load(QStringLiteral("qtbase_it"), dove) || !QCoreApplication::installTranslator(traduzione)) {
        delete traduzione;
        return false;
    }
    return true;
}
