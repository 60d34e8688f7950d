#pragma once

#include <QString>
#include <QStyle>
#include <functional>
#include <span>

class QToolBar;
class QWidget;

// One entry of a window's toolbar table. The key is the command word the window answers and the action's object
// name; a blank key is a separator. A button shows its image when it has one ({key, tooltip, image}), its caption
// otherwise (Testo; the key when no caption is given).
struct VoceBarra {
    const char* chiave;
    const char* suggerimento;
    QStyle::StandardPixmap immagine = QStyle::SP_CustomBase; // SP_CustomBase: no image
    const char* didascalia = nullptr;

    // A button showing its caption.
    static constexpr VoceBarra Testo(const char* chiave, const char* didascalia, const char* suggerimento) {
        return {chiave, suggerimento, QStyle::SP_CustomBase, didascalia};
    }
    static constexpr VoceBarra Separatore() { return {"", "", QStyle::SP_CustomBase, nullptr}; }

    bool EUnSeparatore() const { return *chiave == '\0'; }
};

// Makes the toolbar `nome` of `finestra` from its table, in order: buttons of images show only their image,
// buttons of captions only their text. When `comando` is given, each button pressed hands it its key.
QToolBar* CostruisciBarraComandi(QWidget* finestra, const QString& nome, std::span<const VoceBarra> voci,
                                 const std::function<void(const QString& chiave)>& comando = {});
