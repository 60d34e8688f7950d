#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QObject;
class QStatusBar;
class QTabBar;
class QTableView;
class QTimer;
class QToolBar;
class QToolButton;
class QWidget;

namespace quote_header {

// The header window's controls, laid out as designed (twips). The window builds them once and keeps the logic;
// its boxes, check boxes and lists report their events to the filter it names. Each control keeps the index of
// ControlliTestata.h both in its map and in its object name (txt_n, lab_n, label1_n, che_n, cob_n, ComHlp_n).
struct AspettoTestata {
    // The text boxes; the header's note is a text area, so it is a box here but not a line edit.
    QMap<int, QWidget*> caselle;
    QMap<int, QLabel*> lab;
    QMap<int, QLabel*> label1;
    QMap<int, QCheckBox*> che;
    QMap<int, QComboBox*> cob;
    // The ".." lookup buttons by the index of the box beside them, and the overdue instalments' button.
    QMap<int, QToolButton*> comHlp;
    QList<QToolButton*> comAnno; // the year's first and last quote
    QList<QWidget*> pagine;
    // The status bar's panels by key ("DescrCampo", "Messaggio", "Time", "Date").
    QMap<QString, QLabel*> pannelli;
    QToolBar* barra = nullptr;
    QLabel* lblTipOpe = nullptr;
    QWidget* picTest = nullptr;
    QWidget* picDett = nullptr;
    QWidget* picMain = nullptr;
    QTabBar* tasPagine = nullptr;
    QFrame* cornicePagine = nullptr;
    QFrame* picEvid = nullptr;
    QWidget* picTotPrz = nullptr;
    QTableView* dbgDett = nullptr;
    QTableView* dbgDestin = nullptr;
    QLabel* labDest = nullptr; // "no destination documents", in dbgDestin's place
    QLabel* labNoteCliente = nullptr;
    QStatusBar* staMessaggi = nullptr;
    QTimer* timCtrlSch = nullptr;
    QTimer* timDupl = nullptr;

    void Costruisci(QWidget& finestra, QObject& filtroEventi);
    // The text box n when it is a line edit.
    QLineEdit* txt(int indice) const;
    // The text of a box ("" when the index has none), and a text written into it (nothing when none).
    QString Testo(int indice) const;
    void ScriviTesto(int indice, const QString& testo) const;
    // A box open to typing, and one in the error colour; a box the layout lacks is neither.
    bool Abilitato(int indice) const;
    bool InErrore(int indice) const;

private:
    void costruisciBarra();
    void costruisciTestata();
    void costruisciDettaglio();
    void costruisciBarraStato();
    void costruisciTimer();
    void costruisciPrincipale(QWidget* area);
    void costruisciPagine(QWidget* area);
    void costruisciCliente(QWidget* p);
    void costruisciDicIntenti(QWidget* p, double sinistra);
    void costruisciAltri(QWidget* p);
    void costruisciEtichetteProvv();
    void costruisciNote(QWidget* p);
    void costruisciAccomp(QWidget* p);
    void costruisciNotaCliente(QWidget* p);
    void costruisciDocOrig(QWidget* p);
    void costruisciTotali(QWidget* area);
    QLineEdit* nuovoTxt(QWidget* padre, int indice, double x, double y, double larghezza, double altezza = 300);
    QLabel* nuovaEtichetta(QWidget* padre, const QString& nome, const QString& testo, double x, double y,
                           double larghezza, double altezza = 300);
    QLineEdit* campo(QWidget* padre, int indice, const QString& testo, double x, double y, double larghezzaEtichetta,
                     double larghezza);
    void nascosto(QWidget* padre, int indice);
    void aiuto(QWidget* padre, int indice, double x, double y);
    QCheckBox* casella(QWidget* padre, int indice, const QString& testo, double x, double y, double larghezza);
    QComboBox* combo(QWidget* padre, int indice, const QStringList& voci, double x, double y, double larghezza);

    QWidget* m_finestra = nullptr;
    QObject* m_filtro = nullptr;
};

} // namespace quote_header
