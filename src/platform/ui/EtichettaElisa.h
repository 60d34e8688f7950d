#pragma once

#include <QLabel>

// A label whose plain one-line text, when longer than the label is wide, shows cut with "…" instead of cut off
// at the edge; the whole text comes as its tooltip. Any other label (word wrap, rich text, picture) is drawn as
// QLabel draws it.
class EtichettaElisa : public QLabel {
public:
    explicit EtichettaElisa(QWidget* padre = nullptr) : QLabel(padre) {}
    explicit EtichettaElisa(const QString& testo, QWidget* padre = nullptr) : QLabel(testo, padre) {}

    // True when the text does not fit and shows cut.
    bool Elisa() const;
    // The text as the label draws it: cut with "…" where it does not fit, else whole.
    QString TestoMostrato() const;
    // Where the "…" goes: at the end (the default), or in the middle for a path, whose file name stays in sight.
    void ImpostaElisione(Qt::TextElideMode modo) { m_modo = modo; }

protected:
    void paintEvent(QPaintEvent* evento) override;
    bool event(QEvent* evento) override;

private:
    bool testoSemplice() const;
    QRect areaTesto() const;

    Qt::TextElideMode m_modo = Qt::ElideRight;
};
