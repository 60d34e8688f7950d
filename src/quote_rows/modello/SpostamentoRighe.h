#pragma once

#include <QString>
#include <QVariant>

namespace quote_rows {

// Moving and renumbering the positions of one quote's working rows, by statements on the working table: no row
// is read into memory, whatever the number of rows. Each routine runs in one transaction (joining the caller's
// when there is one) and throws ErroreEsecuzione on a database error.
class SpostamentoRighe {
public:
    SpostamentoRighe(qint16 anno, qint32 numRif) : m_anno(anno), m_numRif(numRif) {}

    // Moves the rows of the quote from position `primaDaMuovere` on by `quanto`, through a temporary offset:
    // `offset`, raised to above the quote's highest position when that is higher (only rows whose CopiaTaglia
    // equals `copiaTaglia` are raised, when it is valid). A failure leaves every position as it was. Answers
    // the offset used.
    qint32 Sposta(const QString& campo, const QString& tabella, qint32 primaDaMuovere, qint32 quanto, qint32 offset,
                  const QVariant& copiaTaglia = QVariant()) const;
    // One more than the highest value of `campo` among the quote's rows (1 for a quote without rows): a shift by
    // it lifts any row above every row left in place.
    qint32 PosizioneOltreLUltima(const QString& campo, const QString& tabella) const;
    // Numbers `campo` of the quote's rows 1, 2, 3 ... in their present order.
    void Rinumera(const QString& campo, const QString& tabella) const;

private:
    // "Anno = … AND NumRif = …" of the quote.
    QString filtro() const;

    qint16 m_anno;
    qint32 m_numRif;
};

} // namespace quote_rows
