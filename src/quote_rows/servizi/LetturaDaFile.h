#pragma once

#include <QString>
#include <QStringList>

#include "FinestraLetturaFile.h"

class GestRecordset;

namespace quote_rows {

// A line of a reader file taken apart: the code, the quantity and at most one amount.
struct CampiLetti {
    QString codice;
    double qta = 0;
    double importo = 0;
    int qualeImp = 0; // 0 no amount, 1 the row total, 2 the unit price
};

// The article found for a code read from a file: its code and level groups (the row takes the rest from the
// article's loading on the row model).
struct ArticoloTrovato {
    QString articolo;
    QString livGruppo1, livGruppo2;
};

// The rows window's loading of article rows from a reader file: the parameter set (an INI section), the three
// line layouts, the article search for each code and the rows written into the quote's working rows table.
// A whole file is written in one transaction: a file that cannot be read, a code without an article or a
// failed write leave the quote's rows as they were and the file where it was. What the user is told goes to the
// window's MostraMessaggi, what the user is asked to its Chiedi.
class LetturaDaFile {
public:
    explicit LetturaDaFile(FinestraLetturaFile& finestra);
    LetturaDaFile(const LetturaDaFile&) = delete;
    LetturaDaFile& operator=(const LetturaDaFile&) = delete;

    // Module state of the loading, named as the window knows it.
    bool mbLetFileAbil = false; // loading allowed (personal parameter "Preventivi"/"LettArtDafile" = "S")
    QString msLettArtDafile;    // the parameter set in force
    QString msFileOrigine;
    QString msFissoSep = QStringLiteral("F");
    QString msSeparatore;
    QString msExePrima;
    int miCodInizio = 0, miCodLung = 0, miQtaInizio = 0, miQtaLung = 0;
    int miImpUniInizio = 0, miImpUniLung = 0, miImpTotInizio = 0, miImpTotLung = 0;
    QString msCancFile;
    QString msCodArtSeqRic;
    QString msAddArtPrima;
    QString msAddArtDopo;
    QString msCodArtInizIdent;
    bool mbLetFileInCorso() const { return m_inCorso; }

    // Reads the parameter set `psLettArtDafile` of the INI files. With `pbDisTool` (the window's load) every
    // check applies silently and the toolbar button is shown exactly when loading stays allowed. Without it
    // (a set chosen in the chooser) a set whose code, or fixed-layout quantity, starts at column 0, or whose
    // layout is unknown, is refused with a message and the set in force stays. Answers whether the set was
    // taken.
    bool ImpLetDaFile(const QString& psLettArtDafile, bool pbDisTool);

    // The command "LetturaDaFile": checks the window, runs ExePrima, reads the whole file and writes its rows
    // in one transaction, then ends the loading (FineLetCodBar). Refused while a loading runs.
    void LeggiDaFileBarCode();

    // Field `piNumCampo` of a separated (layout "S", or any but "A") or quoted ("A") line.
    QString LeggiCampo(const QString& psRiga, int piNumCampo) const;
    // The code, quantity and amount of one line by the set's layout.
    CampiLetti LeggiRiga(const QString& psRiga) const;

    // The code of a line turned into a row: prefix, added texts and the article searches. Fills `riga`'s
    // article and answers true when an article was found; false with `riga.articolo` the code as it would be
    // typed. Database faults are thrown.
    bool DecodificaCodice(const QString& psArticolo, RigaDaFile& riga, ArticoloTrovato& articolo) const;
    // True when Articoli has a row whose BarCode (pbCercaCodBarre) or Articolo equals psArticolo; the article's
    // fields go to `articolo` when given. The code reaches the database only as a bound value.
    static bool DecArtDaCodBar(const QString& psArticolo, bool pbCercaCodBarre, ArticoloTrovato* articolo = nullptr);

    // Ends the loading: forgets the open file and deletes it ("S"), keeps it ("N") or asks "Cancello file
    // caricato" (any other msCancFile). Only the regular file opened by this loading is ever deleted.
    void FineLetCodBar();

    // The canonical path of the file being loaded; blank when none is open.
    const QString& FileAperto() const { return m_fileAperto; }

private:
    bool ControllaPrima();
    bool EseguiPrima();
    // Every row of the file in one transaction; false (nothing written) after telling why. Faults are thrown.
    bool ScriviRighe(const QStringList& righe, QList<RigaDaFile>& scritte);
    // The row for one line, written into the open record-set; false after the message of a code without an
    // article or of a row the window refused.
    bool AggDettArt(const CampiLetti& campi, RigaDaFile& riga, qint32 rigDet, qint32 rigLiv, GestRecordset& rs,
                    const QString& handle);
    // The article of the line's code, a composite barcode's included: false when there is none.
    bool CercaArticolo(const CampiLetti& campi, RigaDaFile& riga, ArticoloTrovato& articolo) const;
    // The row of the line on the row model: the article's unit, factor, VAT and account, and the amounts
    // brought into agreement as the rows window does (an article with levels takes none). False when the
    // article cannot be loaded.
    bool RigaDelModello(const RigaDaFile& riga, RigaPreventivo& modello) const;
    // The working table's columns of the row.
    void CampiDelModello(const RigaPreventivo& modello, qint32 rigDet, qint32 rigLiv, RigaDaFile& riga) const;
    // The window's own entry of the row, with its decoding searching as the article was found.
    EsitoRigaDaFile CompletaDallaFinestra(RigaDaFile& riga);
    void ChiudiSenzaCancellare();
    // A file that could not be read or deleted: the program's error box with `testo`.
    void ErroreFile(const QString& testo);

    FinestraLetturaFile& m_finestra;
    bool m_inCorso = false;
    QString m_fileAperto;
};

} // namespace quote_rows
