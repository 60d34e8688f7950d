#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace levels {

// What the automatic creation of level rows needs of the level-row list window: its commands, the level boxes
// and the pricing of the row being inserted, and the level rows its grid holds.
class FinestraCreazioneLivelli {
public:
    virtual ~FinestraCreazioneLivelli() = default;
    // A command of the window ("Nuovo", "Salva") as the toolbar runs it: "" when it was carried out, else the
    // controller's refusal, which it has shown already.
    virtual QString EseguiButtonComando(const QString& psKey) = 0;
    // Types the levels of the row being inserted into its boxes; the second only for an article with two groups.
    virtual void DigitaLivelli(const QString& livello1, const QString& livello2, bool dueGruppi) = 0;
    // Prices the row being inserted as if typed: its list price, and its discounts unless the price came from a
    // sibling row.
    virtual void PrezzaRigaNuova() = 0;
    // Walks the level rows of the grid from the first and stops at the first for which `trovata` answers true;
    // false when none did or the grid has no rows. Throws what reading the rows throws.
    virtual bool
    TrovaRigaLivello(const std::function<bool(const QString& livello1, const QString& livello2)>& trovata) = 0;
    // After a failed creation: the grid shows the stored rows again and the row being inserted is dropped.
    virtual void TornaARigheMemorizzate() = 0;
    // The window the progress shows on.
    virtual QWidget* PadreAvanzamento() = 0;
};

// The automatic creation of the level rows of one quote row: a priced level row, without quantity, for every
// combination of the article's levels that the grid does not hold yet, each made through the window's own new
// row, pricing and save, all in one transaction.
class CreazioneRigheLivello {
public:
    explicit CreazioneRigheLivello(FinestraCreazioneLivelli& finestra) : m_finestra(finestra) {}

    // Creates the missing rows of the article's level groups (`livGruppo2` empty for an article with one group).
    // A command refused stops it; any error is shown; either way everything created is rolled back and the window
    // goes back to the stored rows.
    void Crea(const QString& livGruppo1, const QString& livGruppo2);
    // True while Crea runs.
    bool InCorso() const { return m_inCorso; }
    // True when no level row of the grid has these levels (an empty second level matches any). An error reading
    // the rows is shown, except the lack of a current row, and counts as missing.
    bool Manca(const QString& livello1, const QString& livello2);
    // The query of every combination of the groups' levels: Liv1, and Liv2 when there is a second group.
    static QString SqlCombinazioni(const QString& livGruppo1, const QString& livGruppo2);

private:
    void creaRiga(const QString& livello1, const QString& livello2, bool dueGruppi);

    FinestraCreazioneLivelli& m_finestra;
    bool m_inCorso = false;
};

} // namespace levels
