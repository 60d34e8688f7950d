#pragma once

#include <QString>
#include <QStringList>

namespace quote_rows {

// While it lives, the notices the program shows (a message with the single button "Ok", through the system message
// box or the program's message dialog) are held back and answered "Ok"; questions and every other dialog still
// reach the user. A step whose refusal is told in a message of its own keeps the refusal's reasons this way.
class AvvisiTrattenuti final {
public:
    AvvisiTrattenuti();
    // Puts the dialogs back; the notices still held are dropped.
    ~AvvisiTrattenuti();
    AvvisiTrattenuti(const AvvisiTrattenuti&) = delete;
    AvvisiTrattenuti& operator=(const AvvisiTrattenuti&) = delete;

    // The texts of the notices held so far, in the order they came.
    QStringList Testi() const;
    // Puts the dialogs back and shows the notices held, as they came.
    void Rilascia();

private:
    class Trattenitore;
    Trattenitore* m_dialoghi = nullptr; // installed while holding; owned by the dialogs' seam
};

} // namespace quote_rows
