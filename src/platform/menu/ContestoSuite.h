#pragma once

#include <QObject>
#include <QPointer>

class MenuClient;

// The suite context: what the program's components (the lookup component, the controllers) share about the
// session they run in. The program sets it up once at start-up, after the company settings: the working mode
// and the menu link the components talk to.
class ContestoSuite : public QObject {
    Q_OBJECT
public:
    explicit ContestoSuite(QObject* parent = nullptr);
    ~ContestoSuite() override;

    // True once the program runs for the user (set at start-up); false in a context not yet set up.
    void ImpostaModoContesto(bool attivo);
    bool ModoContesto() const { return m_attivo; }

    // The menu link of the session; nullptr before start-up gave one or after it was released.
    void ImpostaMenuClient(MenuClient* menu);
    MenuClient* MenuClientContesto() const;

private:
    bool m_attivo = false;
    QPointer<MenuClient> m_menu;
};
