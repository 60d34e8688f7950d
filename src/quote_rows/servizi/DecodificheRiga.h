#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

#include "MessaggiServizio.h"
#include "RicalcolatiRiga.h"
#include "RigaPreventivo.h"

namespace quote_rows {

// A code of the row decoded without a box: its description as the label beside the box shows it, and the asked
// columns (empty values when the code is blank or does not exist).
struct CodiceDecodificato {
    bool trovato = false;
    QString etichetta; // the description; "** INESISTENTE **" for a code that does not exist; "" for a blank code
    QVariantList colonne;
};

// The lookup that decodes the row's code of `campo` (VAT code, unit, revenue account, cost centre), and the
// context it takes.
struct LookupCodiceRiga {
    QString chiave;
    QVariant contesto;
};
LookupCodiceRiga LookupDelCodice(CampoRigaPreventivo campo);

// Decodes `codice` by the lookup `chiave` (`contesto` as the lookup takes it), reading `colonne`.
CodiceDecodificato DecodificaCodiceRiga(const QString& chiave, const QString& codice, const QStringList& colonne,
                                        const QVariant& contesto = QVariant());

// The warning of a VAT code that does not fit the quote's margin scheme ("" when it fits): under the margin
// scheme a code needs a margin percentage, outside it a code must have none. `percMargine` is the code's column.
QString AvvisoIvaMargine(bool regimeMargine, const QVariant& percMargine);

// Who answers the lookup list of a row's code that does not exist: the code chosen there, none when the user chose
// nothing or no list opens. The rows window opens the list on the code's box.
class RicercaCodiciRiga {
public:
    virtual ~RicercaCodiciRiga() = default;
    virtual std::optional<QString> CodiceScelto(CampoRigaPreventivo campo, const QString& codice) = 0;
};

// The decodings of the row's VAT code, unit, revenue account and cost centre on the row model: each writes the
// description the row shows and what the row takes from the record (the VAT rate and its margin rule, the units
// of a row without article, the account's accrual kind and cost-centre rule). A code that does not exist goes to
// the lookup list first, and the code chosen there is decoded.
class DecodificheRiga {
public:
    DecodificheRiga(bool regimeMargine, RicercaCodiciRiga& ricerca)
        : m_regimeMargine(regimeMargine), m_ricerca(ricerca) {}

    // The VAT code: its rate; a code that does not fit the margin scheme is in error, and its warning goes to
    // `messaggi`.
    void Iva(RigaPreventivo& riga, util::MessaggiServizio& messaggi, RicalcolatiRiga& ricalcolati) const;
    // The unit; a row without article takes it as its general, purchase and sales unit.
    void Um(RigaPreventivo& riga) const;
    // The revenue account: its accrual kind and whether the row needs a cost centre; with `proponiCentro`, a row
    // that needs one takes the account's cost centre, decoded.
    void ContoRicavi(RigaPreventivo& riga, bool proponiCentro) const;
    void CentroDiCosto(RigaPreventivo& riga) const;

private:
    // Decodes the row's code of `campo` (the lookup list for one that does not exist); `codice` becomes the code
    // chosen there.
    CodiceDecodificato Decodifica(CampoRigaPreventivo campo, QString& codice, const QStringList& colonne) const;

    bool m_regimeMargine;
    RicercaCodiciRiga& m_ricerca;
};

} // namespace quote_rows
