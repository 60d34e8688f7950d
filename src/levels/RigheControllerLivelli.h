#pragma once

#include <QString>
#include <functional>

#include "PrezziLivelliElenco.h"

namespace util {
class ControllerSuRichiesta;
} // namespace util

namespace levels {

// The level-row list window's rows controller as the level pricing and the automatic creation read it. The
// controller is the window's: not made yet, or released by the closing, it answers as a controller without rows.
class RigheControllerLivelli : public RigheElencoLivelli {
public:
    explicit RigheControllerLivelli(const util::ControllerSuRichiesta& ctrl) : m_ctrl(ctrl) {}

    int StatoRighe() const override;
    QVariant ValoreCampoCorrente(const QString& campo) const override;
    bool RecordsetVuoto() const override;
    void Riposiziona() override;
    // Walks the level rows from the first and stops at the first whose levels `trovata` accepts; false when
    // none did or there are no rows. Throws what reading the rows throws.
    bool TrovaRiga(const std::function<bool(const QString& livello1, const QString& livello2)>& trovata) const;

private:
    const util::ControllerSuRichiesta& m_ctrl;
};

} // namespace levels
