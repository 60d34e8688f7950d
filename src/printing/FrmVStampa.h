#pragma once

#include <QDialog>
#include <QEventLoop>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "ContrattiFinestre.h"
#include "FinestreStampa.h"
#include "MotoreStampa.h"

class QLabel;
class QPushButton;
class QScrollBar;
class QToolButton;

namespace printing {

// True while the print preview is open.
bool& gbAnteprimaAperta();

// "Visualizzazione Stampa": the screen preview of a print. The print engine draws each page into the page
// picture PicSec and waits in Continua until the user asks for another page or leaves; pages already seen are
// stored as files of the engine's private folder while page memorizing is on, so the user can browse back.
class FrmVStampa : public QWidget, public FinestraZoomSemplice, public FinestraAnteprimaStampa {
    Q_OBJECT

public:
    explicit FrmVStampa(QWidget* parent = nullptr);
    ~FrmVStampa() override;

    QString osKeySec;

    QWidget* PicTasti = nullptr;
    QPushButton* ComEsci = nullptr;
    QList<QToolButton*> imaMuovi; // 1-4 (index 0 unused): first, previous, next, last page
    QLabel* labPage = nullptr;
    QLabel* LabMsg = nullptr;
    QWidget* PicPrinc = nullptr;
    QLabel* PicSec = nullptr;
    QScrollBar* hscPosOri = nullptr;
    QScrollBar* vscPosVert = nullptr;

    // Arrow n (1-4) clicked; "&Esci" clicked.
    void imaMuovi_Click(int n);
    void ComEsci_Click();
    // Layout of the page area and the scroll bars.
    void DisponiAnteprima();
    // The page file of page `pagina` (stem + "." + the number in three digits at least).
    QString FilePagina(int pagina) const;
    // The picture shown in PicSec.
    QImage ImmaginePagina() const { return m_immagine; }

    // FinestraAnteprimaStampa
    QWidget* Finestra() override { return this; }
    void ogStampa(MotoreStampa* motore) override;
    MotoreStampa* ogStampa() const { return m_motore; }
    void Continua() override;
    void SistImgFrecce() override;
    bool obAttivo() const override { return m_attivo; }
    void MostraPagina(const QImage& immagine, int pagina) override;
    void ScriviMessaggio(const QString& testo) override;
    QString Messaggio() const override;
    void AbilitaEsci(bool abilita) override;
    void AbilitaFreccia(int freccia, bool abilita) override;

protected:
    void closeEvent(QCloseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    // The button bar (exit, page arrows, page number, message) and the page with its scroll bars.
    void CostruisciTasti();
    void CostruisciPagina();
    void PosizionaPagina();
    void ScriviPagina(int pagina);
    void MostraDaFile(int pagina);
    void MemoriaEsaurita();
    void Rilascia();

    QPointer<MotoreStampa> m_motore;
    QString m_radice;      // page-file stem
    int m_primaPagina = 0; // first page of the print range
    bool m_richiestaPagina = false;
    bool m_richiestaEsci = false;
    bool m_attivo = false;
    bool m_avvisoAltezza = false;
    QEventLoop* m_attesa = nullptr;
    QImage m_immagine;
    QList<QPixmap> ImlFrecce; // 0-3 arrows enabled, 4-7 the same disabled
};

} // namespace printing
