/*
 * Writes a grid to a delimited text file: name and format are checked first, then one heading line
 * and one line per model row pass through a text stream into a QSaveFile. The options decide
 * separator, text qualifier, encoding mark and number form. A stop through m_ferma discards the
 * new text, and the results for the caller are set only after the commit succeeds.
 */
#include "MotoreStampa.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringConverter>
#include <QTextStream>

#include "Dialoghi.h"

MotoreStampa::Esito MotoreStampa::SuFile(const QAbstractItemModel& modello, const QList<ColonnaStampa>& colonne) {
    const QString titolo = QStringLiteral("Stampa");
    const QString nome = m_opzioni->NomeFile().trimmed();
    if (nome.isEmpty()) {
        dialoghi().MsgBox(QStringLiteral("In caso di stampa su file è obbligatorio specificare il nome file."),
                          Msg::OkSolo | Msg::Esclamativo, titolo);
        return Esito::Rifiutata;
    }
    if (m_opzioni->FormatoFile() == OpzioniStampa::FormatoExcel) {
        dialoghi().MsgBox(QStringLiteral("Il formato Excel non è disponibile: scegliere \"Compatibile Excel\" o "
                                         "\"Testo\"."),
                          Msg::OkSolo | Msg::Esclamativo, titolo);
        return Esito::Rifiutata;
    }
    // An absolute name is kept as it is; a relative one is placed in the default folder.
    const QString percorso = QDir(m_opzioni->CartellaPredefinita()).filePath(nome);
    // The file is replaced only once every row is written.
    QSaveFile file(percorso);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        dialoghi().MsgBox(QStringLiteral("Impossibile scrivere il file %1").arg(percorso), Msg::OkSolo | Msg::Critico,
                          titolo);
        return Esito::Rifiutata;
    }
    QTextStream out(&file);
    out.setEncoding(QStringConverter::Utf8);
    // Spreadsheets recognise UTF-8 by its mark.
    out.setGenerateByteOrderMark(m_opzioni->FormatoFile() == OpzioniStampa::CompatibileExcel);
    const QString separatore =
        m_opzioni->SeparatoreCampi().isEmpty() ? QStringLiteral(";") : m_opzioni->SeparatoreCampi();
    const QString qualificatore = m_opzioni->DelimitatoreTesto();
    const bool senzaFormato = m_opzioni->NumeriNonFormattati() == -1;
    // Doubling the qualifier inside a text keeps it from ending the field early: with a double
    // quote, 5" tubo becomes "5"" tubo".
    auto testo = [&](const QString& t) {
        if (qualificatore.isEmpty())
            return t;
        return qualificatore + QString(t).replace(qualificatore, qualificatore + qualificatore) + qualificatore;
    };

    QStringList campi;
    for (const ColonnaStampa& c : colonne)
        campi << testo(c.intestazione);
    out << campi.join(separatore) << '\n';
    ApriAvanzamento();
    int riga = 0;
    for (;; ++riga) {
        // A lazy model may hand over its rows in blocks, so rowCount is asked again after each
        // fetch; fetchMore is not const, hence the cast.
        while (riga >= modello.rowCount() && modello.canFetchMore(QModelIndex()))
            const_cast<QAbstractItemModel&>(modello).fetchMore(QModelIndex());
        if (riga >= modello.rowCount())
            break;
        campi.clear();
        for (const ColonnaStampa& c : colonne) {
            const QModelIndex i = modello.index(riga, c.colonna);
            // The column's kind decides: a text that reads as a number ("12.500") stays a quoted text.
            if (GenereCella(modello, i) == GenereColonna::Numero) {
                // Every number is in the Italian form here: without format only its thousands points go.
                QString numero = TestoCellaStampa(modello, i).trimmed();
                // With the flag set, 1.234,50 is written as 1234,50; the decimal comma stays.
                campi << (senzaFormato ? numero.remove(QLatin1Char('.')) : numero);
            } else
                campi << testo(modello.data(i, Qt::DisplayRole).toString());
        }
        out << campi.join(separatore) << '\n';
        // Inside the loop m_ferma is looked at only here, so a stop waits for the next multiple of
        // 100 rows.
        if ((riga + 1) % 100 == 0) {
            AvanzaPagina(riga + 1);
            if (m_ferma)
                break;
        }
    }
    ChiudiAvanzamento();
    if (m_ferma) {
        file.cancelWriting();
        return Esito::Interrotta;
    }
    // The stream keeps text in its own buffer: committing before this flush could leave the end of
    // the print out.
    out.flush();
    if (!file.commit()) {
        dialoghi().MsgBox(QStringLiteral("Impossibile scrivere il file %1").arg(percorso), Msg::OkSolo | Msg::Critico,
                          titolo);
        return Esito::Rifiutata;
    }
    // The loop ended at the first missing row, so riga equals the rows written, headings excluded;
    // for this destination the page count holds rows.
    m_pagineStampate = riga;
    m_fileProdotto = percorso;
    return Esito::Completata;
}
