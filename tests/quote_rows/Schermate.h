#pragma once

#include <QDir>
#include <QWidget>

// Saves the picture of a window under build/schermate/, named after it.
inline bool SalvaSchermata(QWidget& finestra, const QString& nome) {
    const QString cartella = QStringLiteral(QUOTIX_SCHERMATE);
    QDir().mkpath(cartella);
    return finestra.grab().save(cartella + QLatin1Char('/') + nome + QStringLiteral(".png"));
}
