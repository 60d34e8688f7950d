#pragma once

#include <QObject>
#include <QString>

class QApplication;

// Keeps control characters (a NUL pasted from another program, say) out of every text box of the program, so that
// none reaches the database: the edit that brings one in is undone and the user is told why. Tabs and line breaks
// stay allowed in multi-line boxes, where they are text.
class TestiSenzaControlli : public QObject {
public:
    // Watches every text box the application shows from now on. Called once, by each program's main.
    static void Installa(QApplication& applicazione);
    // True when the text holds a character no box may keep: one below a blank, or DEL; in a multi-line text the
    // tab, line feed and carriage return are allowed.
    static bool HaCaratteriDiControllo(const QString& testo, bool righeMultiple);
    // The message the user gets when an edit is refused for it.
    static QString Messaggio();

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
};
