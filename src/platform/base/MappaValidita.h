#pragma once

#include <set>
#include <vector>

// The fields of a window or a model that are in error. A field's validity is kept here, never in its colour:
// the colour only shows it, so a highlight painted over a field in error does not make it valid.
// `Campo` is anything ordered: a control's address, a field's enum.
template <typename Campo> class MappaValidita {
public:
    // Records the field as in error.
    void SegnaErrore(const Campo& campo) { m_errati.insert(campo); }
    // Records the field as valid.
    void TogliErrore(const Campo& campo) { m_errati.erase(campo); }
    // Records the field as in error or valid as `errore` says.
    void Imposta(const Campo& campo, bool errore) {
        if (errore)
            SegnaErrore(campo);
        else
            TogliErrore(campo);
    }
    // True when the field was last recorded as in error.
    bool InErrore(const Campo& campo) const { return m_errati.count(campo) != 0; }
    // True when no field is in error.
    bool Valida() const { return m_errati.empty(); }
    // Every field is valid again.
    void Svuota() { m_errati.clear(); }
    // The fields in error, in their order.
    std::vector<Campo> Errati() const { return {m_errati.begin(), m_errati.end()}; }

private:
    std::set<Campo> m_errati;
};
