#pragma once

#include <QString>
#include <QVariant>
#include <optional>

namespace levels {

// A stored level row's values that its save compares with what was typed.
struct RigaLivelloPrima {
    QVariant prezzo;   // ValUnitario
    QString scontoTot; // ScontoTot
};

// What the save of a level row found changed.
struct ConfrontoRigaLivello {
    bool prezzoVariato = false;
    bool scontoVariato = false;

    bool operator==(const ConfrontoRigaLivello&) const = default;
};

// The checks and totals the level-row list window's hooks decide from a level row's values, without its controls.
class VerificheRigaLivello {
public:
    // The level field whose code does not exist ("Livello1", else "Livello2"), "" when none; the second level
    // counts only for an article with two groups.
    static QString LivelloNonValido(bool errore1, bool errore2, bool dueGruppi);
    // A stored row (`prima`) changed its price when the typed one differs at 8 decimals and its total discount when
    // the text differs in more than letter case; it counted with its stored quantity and amount. A new row always
    // has a new price, a discount changed when it differs from the quote row's `scontoTotRiga`, and counted nothing.
    static ConfrontoRigaLivello Confronta(const std::optional<RigaLivelloPrima>& prima, double prezzo,
                                          const QString& scontoTot, const QString& scontoTotRiga);
    // The state of a level row in words: "E" processed, "P" partly processed, anything else nothing.
    static QString DescrizioneStato(const QString& stato);
    // A total quantity with the company's quantity decimals: fixed after a write (`fisse`), optional after a
    // recount or a removal.
    static QString TestoQta(double qta, bool fisse);
    // A total amount with `decimali` decimals.
    static QString TestoImporto(double importo, int decimali);
};

} // namespace levels
