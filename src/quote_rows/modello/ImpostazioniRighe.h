#pragma once

#include <QString>

namespace quote_rows {

// The user's and the company's settings the rows window reads once, at its load.
struct ImpostazioniRighe {
    double divPezziConf = 1;                  // the pieces-per-pack divisor of the articles
    QString contoAcqDef, contoVenDef;         // the default purchase and sales accounts, in display form
    QString doveStampoSopra, doveStampoSotto; // where the notes above and below a row print
    QString doveStampoRigaDesc;               // where a descriptive row prints ("A" unless the user chose)
    QString ricavoSoci;                       // "S": the members' revenue account
    // Read through the menu link; its errors reach the caller.
    static ImpostazioniRighe Leggi();
    // Whether the user reads rows from a reader file ("LettArtDafile").
    static bool LetturaDaFile();
};

// The currency of the second total under the grid and its caption: the Lira one beside a quote in euro (or in any
// currency but the Lira, when the company does not keep euro), else the euro one.
struct AltroTotale {
    QString moneta;
    QString etichetta;
    static AltroTotale DellaMoneta(const QString& moneta, const QString& codLira, const QString& codEuro,
                                   const QString& monetaDitta);
};

} // namespace quote_rows
