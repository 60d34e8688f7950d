#pragma once

#include <QByteArray>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

// A small reader of the PDF files the print engine writes, enough to check them in tests: the pages with their
// paper sizes, and the text each content stream draws (decoded through the fonts' ToUnicode maps).
class LetturaPdf {
public:
    explicit LetturaPdf(const QString& percorso);

    bool Valida() const { return m_valida; }
    int Pagine() const { return m_formati.size(); }
    // Paper of each page in points, in page order of the file.
    const QList<QSizeF>& Formati() const { return m_formati; }
    // True when `testo` is drawn somewhere in the file.
    bool Contiene(const QString& testo) const;
    // The document's title (/Title of its information dictionary), empty when it has none.
    const QString& Titolo() const { return m_titolo; }
    // The text drawn in the whole file, one string per content stream and font map (for failure reports).
    const QStringList& Testi() const { return m_testi; }

private:
    bool m_valida = false;
    QList<QSizeF> m_formati;
    QStringList m_testi;
    QString m_titolo;
};
