#pragma once

#include <QList>
#include <QString>

#include "FinestraDettaglioPreventivo.h"
#include "MessaggiServizio.h"

namespace quote_rows {

// What the cut, copy and paste of rows need of the rows window; its questions (Chiedi) are the user's to answer.
class FinestraIncolla : public util::DomandeServizio {
public:
    // The quote the rows belong to, and its header values (a printed quote's rows stay where they are).
    virtual qint16 Anno() const = 0;
    virtual qint32 NumRif() const = 0;
    virtual const ContestoDettaglio& Contesto() const = 0;
    // The window's rows can be worked on: false once the window released its rows controller.
    virtual bool ConRighe() = 0;
    // The shown row has changes still unsaved once the window offered to save them (the user kept them).
    virtual bool ModificheNonSalvate() = 0;
    // The positions (RigDet) of the grid's selected rows, or of the current row when none is selected.
    virtual QList<qint32> PosizioniScelte() const = 0;
    // How many rows the grid shows, and the current one's line (0-based; -1 none).
    virtual int NumeroRighe() const = 0;
    virtual int RigaCorrente() const = 0;
    // The rows read again from the working table and the grid on the row at 1-based line `riga`.
    virtual void Riposiziona(long riga) = 0;
    // The grid refreshed from the rows as read.
    virtual void RileggiRighe() = 0;
    // The position (RigDet) of the row shown.
    virtual qint32 PosizioneMostrata() const = 0;
    // The highest RigLiv given out; the copies take the next ones.
    virtual long UltimoRigLiv() const = 0;
    virtual void ImpostaUltimoRigLiv(long valore) = 0;
    // The working table's column of the permanent number.
    virtual QString CampoRigLiv() const = 0;
    // The toolbar's "Incolla" enabled or not.
    virtual void AbilitaIncolla(bool abilitato) = 0;
    // The grid's own selection dropped.
    virtual void SvuotaSceltaGriglia() = 0;
    // While it is suspended, the record counter is not refreshed.
    virtual void SospendiContatore(bool sospeso) = 0;
    // Rows were written outside the controller's own save: the closing writes the working copy back for them.
    virtual void RigheScritteFuoriController() = 0;
    // The grid line of the current row counted from the grid's first visible line (0 without a current row).
    virtual int LineaVisibile() const = 0;
    // Scrolls the grid so that line `linea` (kept within the grid's lines) is its first visible line.
    virtual void MostraInAlto(int linea) = 0;
    // The hourglass pointer on or off while the rows are worked on.
    virtual void Clessidra(bool acceso) = 0;
    // What the user must be told (a refusal, a fault), shown when it happens.
    virtual void MostraMessaggi(const util::MessaggiServizio& messaggi) = 0;
};

// Cut, copy and paste of the quote's rows. Nothing is held in memory: the rows are marked in the working
// table (CopiaTaglia: 1 copy, 2 cut) and the paste moves or duplicates them with statements on the working
// tables, then numbers the positions 1..n again.
class IncollaRighe {
public:
    explicit IncollaRighe(FinestraIncolla& finestra) : m_finestra(finestra) {}

    // "Copia" (1) and "Taglia" (2): marks the selected rows (the current one when none is) in CopiaTaglia.
    // Refused on a printed quote and with unsaved changes; all or none of the rows are marked. Refusals and faults
    // go to the window's MostraMessaggi.
    void CopiaTaglia(int copiaTaglia);
    // "Incolla": the marked rows go before the current row (after it when the user says "Sotto" on the last
    // row), copies with new RigLiv and their level rows; one transaction, then the marks are cleared. The same
    // refusals as CopiaTaglia; a fault is told and leaves the rows as they were.
    void Incolla();
    // Clears every mark of the quote; false (error told) when the statement failed.
    bool AzzeraMarche();
    // The mark of the rows waiting for a paste: 0 none, 1 copied, 2 cut.
    int Marca() const { return m_marca; }
    // A new load of the window: no rows wait.
    void Dimentica() { m_marca = 0; }

private:
    // The rows carrying the current mark at a position below `prima`.
    qint32 MarcatePrimaDi(qint32 prima, const QString& campo, const QString& tabella) const;
    // Raises every cut row by `sposta` (under the rows raised by the paste's shift).
    void IncollaDaTaglia(const QString& campo, const QString& tabella, qint32 sposta) const;
    // Writes a copy of every row marked for copy at its source's position + `sposta` (the paste's shift) with a
    // new RigLiv, copies their level rows and relinks copied RAEE pairs.
    void IncollaDaCopia(const QString& campo, const QString& tabella, qint32 sposta);
    // Writes the marks of the rows at `posizioni`, all or none; false (error told) when they could not be.
    bool ScriviMarche(const QList<qint32>& posizioni, int copiaTaglia);
    // Moves the marked rows before position `bersaglio`, numbers the rows again and clears the marks, in one
    // transaction. Throws ErroreEsecuzione.
    void SpostaMarcate(qint32 bersaglio);
    // The refusal of a printed quote or of a row with unsaved changes (`salvare` the words for it); "" when the
    // rows may be marked or pasted.
    QString Rifiuto(const QString& salvare) const;
    // The quote's year and number as SQL literals.
    QString anno() const;
    QString numero() const;

    FinestraIncolla& m_finestra;
    int m_marca = 0;
};

} // namespace quote_rows
