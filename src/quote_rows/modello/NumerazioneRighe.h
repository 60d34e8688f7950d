#pragma once

#include <QString>

namespace quote_rows {

// What numbering a new row needs of the rows window.
class FinestraNumerazione {
public:
    virtual ~FinestraNumerazione() = default;
    // The quote the rows belong to.
    virtual qint16 Anno() const = 0;
    virtual qint32 NumRif() const = 0;
    // The row's position (RigDet) and permanent number (RigLiv) as the window shows them, and shown anew.
    virtual QString RigDetMostrato() const = 0;
    virtual QString RigLivMostrato() const = 0;
    virtual void MostraNumeri(const QString& rigDet, const QString& rigLiv) = 0;
    // The rows controller's check of the row shown: "" when it passes, else the field or the reason it refused
    // (its message shown).
    virtual QString ControllaRiga() = 0;
    // The position the new row goes to; 0 or less after the last row.
    virtual int PosizioneInserimento() const = 0;
    // The rows from position `da` on were moved by `quanto` in the table to make room for the new row.
    virtual void PosizioniSpostate(qint32 da, qint32 quanto) {
        (void)da;
        (void)quanto;
    }
};

// The two numbers of a new row: its position RigDet and its permanent number RigLiv, never given out twice
// while the window is open (a number a deleted row had, a level row or a RAEE link still carries included).
class NumerazioneRighe {
public:
    explicit NumerazioneRighe(FinestraNumerazione& finestra) : m_finestra(finestra) {}

    // Numbers the new row shown: "" when done, else what the controller's check refused (nothing numbered).
    // The row is checked with "1" in both numbers, so that only its other fields decide; a row going before a
    // position makes room for itself. Throws ErroreEsecuzione.
    QString Numera();
    // After the insert: when it failed (rolled back, the shift of the rows with it) the numbers shown before
    // come back, so that the next save numbers the row again.
    void DopoInserimento(bool riuscita);
    // Raises the highest RigLiv given out to those in use in the quote's rows, RAEE links and level rows.
    // Throws ErroreEsecuzione.
    void RicordaNumeriInUso();
    // The highest RigLiv given out; it never goes down while the window is open, except back to where it stood
    // before a write that was rolled back.
    long UltimoRigLiv() const { return m_ultimoRigLiv; }
    void ImpostaUltimoRigLiv(long valore) { m_ultimoRigLiv = valore; }

private:
    // "where anno = … AND NumRif = …" of the quote.
    QString filtro() const;

    FinestraNumerazione& m_finestra;
    long m_ultimoRigLiv = 0;
    // the numbers shown before Numera numbered the row being inserted, given back when the insert fails
    bool m_numerata = false;
    QString m_rigDetPrima, m_rigLivPrima;
};

} // namespace quote_rows
