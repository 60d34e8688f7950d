#pragma once

#include <QString>
#include <Qt>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace quote_header {

// What the header's check boxes and lists need of the window: each control by its design index (nullptr when the
// layout lacks it), the state's description, and the agent's commission shown again.
class FinestraScelteTestata {
public:
    virtual ~FinestraScelteTestata() = default;
    // The hidden box a check box or a list stands over (same index).
    virtual QLineEdit* CasellaNascosta(int indice) const = 0;
    virtual QCheckBox* CasellaSpunta(int indice) const = 0;
    virtual QComboBox* CasellaScelta(int indice) const = 0;
    // The label beside the quote's state ("Evaso", "Parz. Evaso" or nothing).
    virtual void MostraTestoStato(const QString& testo) = 0;
    // The commission kind of agent box `agente` changed: its commission label and box show it again.
    virtual void ProvvigioneCambiata(int agente, int etichetta, int percentuale) = 0;
};

// How a list stands for the code of its hidden box.
enum class CodificaScelta {
    Dato,     // the entry whose data is the code (numbers as numbers); a choice writes its data, none clears the box
    Lettera,  // the entry at the code's place among `lettere`; a choice writes its letter, none leaves the box
    Iniziale, // the entry whose text starts with the one-letter code; a choice writes its first letter
};

// One list of the header over its hidden box.
struct SceltaCodificata {
    int indice = -1;
    CodificaScelta codifica = CodificaScelta::Dato;
    QString lettere;      // Lettera: the codes of the entries, one letter each, in entry order
    int agente = -1;      // Iniziale: the agent box whose commission follows the choice
    int etichetta = -1;   // its commission label
    int percentuale = -1; // its commission box
};

// The header's check boxes and lists kept in step with the hidden boxes that hold their codes: shown from the
// codes, and a user's choice written back.
class ScelteTestata {
public:
    explicit ScelteTestata(FinestraScelteTestata& finestra) : m_f(finestra) {}

    // The check boxes over a hidden "S"/"N" box of the same index.
    static const std::vector<int>& Spunte();
    // The lists, each with the way it codes its hidden box.
    static const std::vector<SceltaCodificata>& Scelte();
    // The list of index `indice`; nullptr for a control that is none of them.
    static const SceltaCodificata* Scelta(int indice);
    // "S" ticks a check box (letter case and blanks aside); anything else clears it, except in a search
    // (`ricerca`), where only "N" clears it and any other value, a blank included, leaves it grey: no condition.
    static Qt::CheckState StatoSpunta(const QString& valore, bool ricerca);
    // The description of a quote's state: "E" "Evaso", "P" "Parz. Evaso", nothing for any other.
    static QString TestoStato(const QString& stato);
    // `lista` set on the entry that stands for `codice`; on none when no entry does.
    static void MostraCodice(const SceltaCodificata& scelta, QComboBox& lista, const QString& codice);
    // The code the entry chosen on `lista` writes; nothing when the hidden box is left as it is.
    static std::optional<QString> Codice(const SceltaCodificata& scelta, const QComboBox& lista);

    // The state's description, the check boxes and the lists from their hidden boxes; `ricerca` while the page
    // is a search.
    void MostraCodificati(bool ricerca);
    // A click on check box `indice` turns its hidden box's flag over ("S" to "N", anything else to "S").
    void SpuntaCliccata(int indice);
    // The choice on list `indice` written into its hidden box; an agent's commission kind shows its commission.
    void SceltaFatta(int indice);

private:
    FinestraScelteTestata& m_f;
};

} // namespace quote_header
