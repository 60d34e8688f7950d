#pragma once

#include <QMap>

class QCheckBox;
class QLabel;
class QLineEdit;
class QObject;
class QStatusBar;
class QTableView;
class QToolBar;
class QToolButton;
class QWidget;

namespace levels {

// The level-row list window's controls, laid out as designed (twips). The window builds them once and keeps
// the logic; its boxes report their events to the filter it names. Indices are those of ControlliLivelli.h.
struct AspettoElencoLivelli {
    QMap<int, QLineEdit*> txt;
    QMap<int, QLabel*> lab;
    QMap<int, QLabel*> label1;
    // The ".." lookup buttons, by the index of the box beside them.
    QMap<int, QToolButton*> comHlp;
    QToolBar* barra = nullptr;
    QWidget* picFisso = nullptr;
    QWidget* picTest = nullptr;
    QWidget* picDett = nullptr;
    QWidget* picTotPrz = nullptr;
    QTableView* dbgRiga = nullptr;
    QLineEdit* txtRiga = nullptr;
    QCheckBox* che175 = nullptr;
    QStatusBar* staMessaggi = nullptr;
    QLabel* messaggio = nullptr;

    void Costruisci(QWidget& finestra, QObject& filtroEventi);

private:
    void costruisciBarra(QWidget& finestra);
    void costruisciFisso(QWidget& finestra);
    void costruisciTotali(QWidget& finestra);
    void costruisciGriglia(QWidget& finestra);
    void costruisciLivelli(QWidget& finestra);
    void costruisciDettaglio(QWidget& finestra);
    void costruisciBarraStato(QWidget& finestra);
    QLineEdit* nuovoTxt(QWidget* padre, int indice, double x, double y, double larghezza);
    QLabel* nuovoLab(QWidget* padre, int indice, double x, double y, double larghezza, bool cornice = false);
    QLabel* nuovaEtichetta(QWidget* padre, int indice, const QString& testo, double x, double y, double larghezza);
    QToolButton* nuovoAiuto(QWidget* padre, int indice, double x, double y);

    QObject* m_filtro = nullptr;
};

} // namespace levels
