#pragma once

#include <QFileDevice>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

// One INI file read and written with the private-profile rules: sections and keys compared without
// regard to case, lines beginning ";" are comments, the first matching section and key win, values are
// trimmed and lose one pair of enclosing quotes. Every call reads the file afresh (nothing is cached);
// a write changes only the lines it concerns and replaces the file at once (temporary file and rename),
// so the rest of the file (comments, order, other sections) stays as it was and a crash never leaves half
// a file. Text is UTF-8. A missing file reads as empty and is created by the first write.
class FileIni {
public:
    explicit FileIni(const QString& percorso);

    const QString& percorso() const { return m_percorso; }

    // The value of key `chiave` in section `sezione`; nothing when the section, the key or the file is missing
    // or the file cannot be read.
    std::optional<QString> Leggi(const QString& sezione, const QString& chiave) const;

    // Writes key = value, creating the key after the section's last entry, the section at the end of the file
    // and the file itself when missing. False (and the file untouched) when the file cannot be written or the
    // texts cannot stand in an INI line (a line break anywhere, "=" in the key, "]" in the section, a blank
    // section or key).
    bool Scrivi(const QString& sezione, const QString& chiave, const QString& valore);
    // Removes the first matching key line; true also when there is nothing to remove (the file is not created).
    bool CancellaChiave(const QString& sezione, const QString& chiave);
    // Removes the first matching section with all its lines up to the next section; true also when absent.
    bool CancellaSezione(const QString& sezione);

    // Section names in file order, each once (the first spelling).
    QStringList Sezioni() const;
    // Key names of the first matching section in file order, each once (the first spelling).
    QStringList Chiavi(const QString& sezione) const;
    // Key and value pairs of the first matching section, in file order, the first of each key only.
    QList<QPair<QString, QString>> LeggiSezione(const QString& sezione) const;

    // True when the file exists and can be opened for reading.
    bool Leggibile() const;
    // Permissions given to the file when a write has to create it (the default follows the process umask).
    void ImpostaPermessiNuovoFile(QFileDevice::Permissions permessi) { m_permessiNuovo = permessi; }

private:
    struct Contenuto;
    Contenuto carica() const;
    bool salva(const Contenuto& c) const;

    QString m_percorso;
    std::optional<QFileDevice::Permissions> m_permessiNuovo;
};
