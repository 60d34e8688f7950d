#pragma once

#include <QDialog>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <functional>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSqlQueryModel;
class QTableView;

// The lookup component's shared lookup window: a search box over a grid of the lookup's rows, "Scegli" and
// "Annulla". The rows come from a query the component builds for each text typed in the search box; the
// window never builds SQL itself. Run modally through the dialog seam; after it, Scelta() tells whether a
// row was chosen and ValoreScelto(column) reads it.
class FinestraRicerca : public QDialog {
    Q_OBJECT
public:
    // Runs the query for the typed text (bound values inside); the window shows its rows.
    using Interrogazione = std::function<QSqlQuery(const QString& testo)>;

    // How one lookup looks: the colour of the chosen row, room kept free around the list, and the article
    // image shown in the room on one side.
    struct Aspetto {
        long coloreSelezione = -1; // Windows colour number of the selected row; -1 the system's
        int margineSopra = 0;      // room around the list, in pixels
        int margineSotto = 0;
        int margineSinistra = 0;
        int margineDestra = 0;
        bool immagini = false;       // show the image of the current row
        QString dove;                // "A" above, "B" below, "S" left, anything else right
        QString colonnaImmagine;     // the row's column holding the image's file name
        QString cartellaImmagini;    // the folder of relative file names
        bool dimensioniReali = true; // real size (cut to the room) or fitted to the room
        // Captions of columns by the name the query gives them (letter case ignored); others show that name.
        QList<QPair<QString, QString>> didascalie;
    };

    explicit FinestraRicerca(QWidget* parent = nullptr);

    // The look of the next lookups, until set again.
    void ImpostaAspetto(const Aspetto& aspetto);
    const Aspetto& AspettoCorrente() const { return m_aspetto; }
    // The image label (hidden when the lookup shows no images).
    QLabel* imgArticolo() const { return m_immagine; }

    // Prepares the window for one lookup: caption, the window it serves, the first text of the search box.
    // The grid is filled at once.
    void Prepara(const QString& titolo, QWidget* servita, const QString& testoIniziale, Interrogazione interroga);

    // True after the user chose a row in the last run.
    bool Scelta() const { return m_scelta; }
    // A column (by the name the query gives it, letter case ignored) of the chosen row; Empty when none.
    QVariant ValoreScelto(const QString& colonna) const;
    // Every column of the chosen row; empty when none.
    QSqlRecord RecordScelto() const { return m_recordScelto; }

    // The window the lookup serves; nullptr when none.
    virtual QWidget* ofrmAttiva() const { return m_servita; }
    // Hides the window, as a cancel.
    virtual void HideFrm();
    // Command words: "Aggiorna" runs the query again, "Scegli" chooses the current row, "Annulla" cancels.
    virtual void ButtonComando(const QString& psKey);

    double odRisVid = 1;           // zoom factor of the window
    bool obLockSpostaCurs = false; // the grid's cursor starts at a fixed row
    int oiSpostaCurs = 0;          // that row (from 0) when locked

    QLineEdit* txtCerca() const { return m_cerca; }
    QTableView* dbgRicerca() const { return m_griglia; }

signals:
    // The user asked for the menu program from the lookup window.
    void MenuRichiesto();

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void Aggiorna();
    void Scegli();
    void mostraImmagine();
    void mostraDidascalie();

    QLineEdit* m_cerca;
    QTableView* m_griglia;
    QLabel* m_stato;
    QLabel* m_immagine;
    QBoxLayout* m_area; // the list with the image beside it
    QPushButton* m_scegli;
    QPushButton* m_annulla;
    QPushButton* m_menu;
    QSqlQueryModel* m_modello;
    Interrogazione m_interroga;
    QPointer<QWidget> m_servita;
    bool m_scelta = false;
    QSqlRecord m_recordScelto;
    Aspetto m_aspetto;
};
