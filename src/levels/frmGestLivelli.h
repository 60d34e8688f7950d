#pragma once

#include <QMap>
#include <QWidget>
#include <memory>

#include "ContrattiFinestre.h"
#include "ControlliLivelli.h"
#include "FinestraLivelli.h"
#include "MatriceLivelli.h"

class QCheckBox;
class QGridLayout;
class QLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace levels {

// "Gestione livelli": the matrix editor of the level rows of one quote row. One quantity cell per pair of levels
// of the article's two groups, a detail panel with the current cell's price, amount and the row's discounts, the
// totals and the buttons to save, save and leave, or leave. Everything stays in memory until a save.
class frmGestLivelli : public QWidget,
                       public FinestraLivelli,
                       public ControlliLivelli,
                       public FinestraConTasti,
                       public FinestraZoomSemplice {
    Q_OBJECT
public:
    explicit frmGestLivelli(QWidget* parent = nullptr);
    ~frmGestLivelli() override;

    // ---- FinestraLivelli ----
    MembriLivelli& Membri() override { return m_membri; }
    void ofrmMain(FinestraRigheLivelli* righe) override { m_righe = righe; }
    bool AbilRwPrimaDelCaricamento() const override { return true; }
    void Carica() override;
    void AbilRw(int valore) override;
    void Mostra() override;
    // Tells `contesto` once the window is destroyed: its closing has handed back and it is off the screen.
    void AllaChiusura(QObject& contesto, std::function<void()> chiusa) override;

    // ---- ControlliLivelli ----
    QWidget* txt(int indice) override;
    QWidget* lab(int indice) override;
    QWidget* label1(int indice) override;
    QWidget* txtLiv(int indice) override;
    void MostraMessaggio(const QString& testo) override;

    MatriceLivelli& Matrice();
    // The totals of the cells into lab(QtaTotale) (quantity) and lab(TotaleArticolo) (amount).
    void CalcTotDocum();
    // The focus on cell (c, c2); from a detail box it goes back there, showing the new cell.
    void FocusLiv(int c, int c2);
    bool SalvaEsci() const { return m_salvaEsci; }

    // ---- key preview ----
    void Form_KeyDown(int& KeyCode, int& Shift) override;
    void Form_KeyPress(int& KeyAscii) override;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    class Modello;
    friend class Modello;

    void CreaControlli();
    QWidget* CreaTestata();
    QWidget* CreaMatrice();
    QLayout* CreaTotali();
    QWidget* CreaDettaglio();
    void DidascaliaDettaglio(QGridLayout* g, int indice, const QString& testo, int riga, int col);
    QLineEdit* CasellaDettaglio(QGridLayout* g, int indice, const QString& testo, int riga, int col,
                                bool modificabile = true);
    QLabel* ValoreDettaglio(QGridLayout* g, int indice, int riga, int col);
    QLayout* CreaPulsanti();
    // The load between the framework's first and last steps: modes, header, captions, discounts, level vectors.
    void CaricaDati();
    void CaricaTestata();
    // The matrix drawn: the level headers and one quantity cell per pair of levels, the first cell current.
    void PrepMask();
    // The cell's size and gap and the header strips' room, in pixels at the window's zoom.
    struct MisureCelle {
        int larghezza = 0;
        int altezza = 0;
        int passo = 0;
        int larghezzaTesta = 0;
        int barra = 0;
    };
    MisureCelle Misure() const;
    QLabel* IntestazioneLivello(QWidget* striscia, int asse, int p, const QString& nome, int larghezza, int altezza);
    void CreaIntestazioni(const MisureCelle& misure);
    void CreaCelle(const MisureCelle& misure);
    // The cells and their column headers as wide as the widest quantity shown needs, never narrower than designed.
    void AdattaLarghezzaCelle();
    // A matrix key (key code and shift state as the key preview gives them): true when it moved the focus.
    bool Tasto(int tasto, int shift);
    void comSalva_Click();
    void comOk_Click();
    void txtLiv_GotFocus(int indice);
    void txtLiv_LostFocus(int indice);
    void txt_GotFocus(int indice);
    void txt_LostFocus(int indice);
    // F2 on the price box reads the price again and spreads it; F3 picks a price among the article's price lists;
    // F7 adds or takes out the VAT; F2 on the total discount seeks the discounts afresh.
    void txt_KeyUp(int indice, int tasto, Qt::KeyboardModifiers modificatori);
    // The index of a cell or detail box (-1 when the object is neither).
    int IndiceCella(const QObject* oggetto) const;
    int IndiceTxt(const QObject* oggetto) const;
    bool PrezziNascosti() const { return m_membri.obDisabTermPrz && m_membri.obDisabTermVisPrz; }

    MembriLivelli m_membri;
    FinestraRigheLivelli* m_righe = nullptr;
    std::unique_ptr<MatriceLivelli> m_matrice; // a Modello
    int m_abilRw = 1;
    bool m_salvaEsci = false;
    bool m_caricata = false;
    int m_cellaErroreGiac = 0; // the cell whose stock could not be read, already told to the user

    QMap<int, QLineEdit*> m_txt;
    QMap<int, QLabel*> m_lab;
    QMap<int, QLabel*> m_label1;
    QVector<QLineEdit*> m_celle; // by cell number, element 0 unused
    int m_larghezzaCella = 0;    // the designed width of a cell at the window's zoom
    QMap<int, QString> m_txtPrec;
    QVector<QString> m_qtaPrec;
    QLabel* m_labLiv1 = nullptr;
    QLabel* m_labLiv2 = nullptr;
    QScrollArea* m_areaOriz = nullptr; // column headers
    QScrollArea* m_areaVert = nullptr; // row headers
    QScrollArea* m_area = nullptr;     // cells
    QWidget* m_dettaglio = nullptr;
    QCheckBox* m_promozione = nullptr;
    QLabel* m_messaggio = nullptr;
    QPushButton* m_comSalva = nullptr;
    QPushButton* m_comOk = nullptr;
    QPushButton* m_comAnnulla = nullptr;
};

} // namespace levels
