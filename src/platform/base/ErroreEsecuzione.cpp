/*
 * Builds the exception, giving what() the description as UTF-8 text too.
 */
#include "ErroreEsecuzione.h"

ErroreEsecuzione::ErroreEsecuzione(long numero, const QString& descrizione, const QString& origine)
    : std::runtime_error(descrizione.toStdString()), m_numero(numero), m_descrizione(descrizione), m_origine(origine) {}
