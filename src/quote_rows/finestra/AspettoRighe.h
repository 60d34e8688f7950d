#pragma once

#include <QMap>
#include <QStringList>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
class QTabBar;
class QTableView;
class QTimer;
class QToolBar;
class QToolButton;
class QWidget;

namespace quote_rows {

// The rows window's controls, laid out as designed (twips). The window builds them once and keeps the logic
// and the wiring; its text boxes, lists and focus traps report their events to the filter it names. Indices
// are those of ControlliRighe.h.
struct AspettoRighe {
    // The text boxes; the two notes and the descriptive row's text (420, 440, 425) are text areas.
    QMap<int, QWidget*> txt;
    QMap<int, QLabel*> lab;
    QMap<int, QLabel*> label1;
    QMap<int, QCheckBox*> che;
    QMap<int, QComboBox*> cob;
    // The three article pages (1 to 3), the descriptive (4) and the command (6) panels.
    QMap<int, QWidget*> picDati;
    // The panel of each row type: article (0), descriptive (1), command (2).
    QMap<int, QWidget*> picDett;
    // The two focus traps above the article page.
    QMap<int, QLineEdit*> textSpost;
    // The ".." lookup buttons, by the index of the box beside them.
    QMap<int, QToolButton*> comHlp;
    // The buttons that change the row's type, by their design index.
    QMap<int, QPushButton*> comTipoRiga;
    QToolBar* barra = nullptr;
    QWidget* picFisso = nullptr;
    QTableView* dbgRiga = nullptr;
    QLineEdit* txtRiga = nullptr;
    QPushButton* comTipoRic = nullptr;
    QTabBar* tasPagine = nullptr;
    // The frame of the article pages under the tab strip.
    QWidget* areaPagine = nullptr;
    QWidget* picLivelli = nullptr;
    QWidget* picTotPrz = nullptr;
    QWidget* picBeneUsato = nullptr;
    // "Date competenza", the accrual period's button.
    QPushButton* comCompetenza = nullptr;
    QTableView* dbgDestin = nullptr;
    QTimer* timCtrlRig = nullptr;

    void Costruisci(QWidget& finestra, QObject& filtroEventi);
    // The text box of an index; nullptr for a text area or an index with no box.
    QLineEdit* Testo(int indice) const;
    // The toolbar's button of a command word; nullptr when none.
    QAction* Pulsante(const QString& chiave) const;
    // Each text box's index and its tab position in `finestra` now.
    QMap<int, int> PosizioniTab(const QWidget& finestra) const;

private:
    void costruisciBarra(QWidget& finestra);
    void costruisciFisso(QWidget& finestra);
    void costruisciRiga(QWidget* p);
    void costruisciPagine(QWidget& finestra);
    void costruisciPrincipale(QWidget& finestra, QWidget* p);
    void costruisciColonneArticolo(QWidget* art);
    void costruisciStatoArticolo(QWidget* art);
    void costruisciFondoArticolo(QWidget* art);
    void costruisciPannelloDescrittivo(QWidget& finestra);
    void costruisciPannelloComando(QWidget& finestra);
    void costruisciDescrizione(QWidget* p);
    void costruisciDestinazione(QWidget* p);
    void costruisciTotali(QWidget& finestra);
    void allargaCifre();
    void costruisciSoloVisualizzazione(QWidget& finestra);
    void costruisciPannelloLivelli(QWidget& finestra);
    void costruisciPulsantiAiuto();
    void costruisciBarraStato(QWidget& finestra);
    QLineEdit* nuovoTxt(QWidget* padre, int indice, double x, double y, double larghezza, double altezza = 285);
    QLabel* nuovaEtichetta(QWidget* padre, int indice, const QString& testo, double x, double y, double larghezza);
    QLabel* nuovoLab(QWidget* padre, int indice, double x, double y, double larghezza, bool riquadro = true);
    QLineEdit* campo(QWidget* padre, int indice, const QString& testo, double x, double y, double larghezzaEtichetta,
                     double larghezza);
    void nascosto(QWidget* padre, int indice);
    QComboBox* combo(QWidget* padre, int indice, const QStringList& voci, double x, double y, double larghezza);
    QPushButton* tipoRiga(QWidget* padre, int indice, const QString& testo, double x, double y);
    QCheckBox* casella(QWidget* padre, int indice, const QString& testo, double x, double y, double larghezza);

    QObject* m_filtro = nullptr;
};

} // namespace quote_rows
