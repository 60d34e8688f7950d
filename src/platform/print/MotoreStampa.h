#pragma once

#include <QFont>
#include <QList>
#include <QObject>
#include <QPageLayout>
#include <QPointer>
#include <QString>
#include <memory>

#include "FinestreStampa.h"
#include "ImpaginazioneGriglia.h"
#include "OpzioniStampa.h"
#include "SistemaStampanti.h"

class QAbstractItemModel;
class QPainter;
class QPrinter;
class QTemporaryDir;
#include <QWidget>
#include <functional>

// The print engine: prints a grid to a printer, a PDF file, the screen preview, a delimited text file or a
// fixed-length text file (or printer), as its options say. Pages are drawn one at a time when they are needed;
// the preview asks for them page by page and the progress window can stop a print at any page.
//
// A print to a printer goes to the options' printer (osNomeStampante), or to ogPrtStam when that is blank (the
// program's current printer when neither is given). With the named value "PdfAutomAbil" true, a print on the
// printer becomes a PDF file named by "PdfNomeFile", so a workstation without printers can still print to PDF.
// With "EmailInvia" true as well, that PDF file is then sent by e-mail with the options' e-mail data.
class MotoreStampa : public QObject {
    Q_OBJECT

public:
    enum class Esito { Completata, Interrotta, Rifiutata };

    explicit MotoreStampa(QObject* parent = nullptr);
    ~MotoreStampa() override;

    // What the list-print dialog sets before a print: the makers of the preview and progress windows (the
    // registered ones when left empty), the program's current printer, the options (defaults when empty).
    FabbricaAnteprima ofrmVStampa;
    FabbricaAvanzamento ofrmStampaInCorso;
    StampanteSistema ogPrtStam;
    std::shared_ptr<OpzioniStampa> ogOpzSta;

    // Prints the rows of `modello` in `colonne` with `font`, `orientamento` 2 landscape or 1 portrait, titled
    // with the named value "StampaCaption". Returns when the print has ended (for the screen: when the user
    // leaves the preview). A refusal (no printer, no file name, a print already running) shows its message in the
    // system message box. Only one print runs at a time.
    Esito StampaGriglia(const QAbstractItemModel& modello, const QList<ColonnaStampa>& colonne, const QFont& font,
                        int orientamento);
    // Pages printed or shown by the last print (rows written for a file).
    int PagineStampate() const { return m_pagineStampate; }
    // The file written by the last print to PDF or to a file.
    QString FileProdotto() const { return m_fileProdotto; }
    bool StampaInCorso() const { return m_inCorso; }
    // The characters each column takes in a fixed-length print of `caratteri` per line: one blank between
    // columns, the rest shared by their widths, at least one each.
    static QList<int> LarghezzeFisse(const QList<ColonnaStampa>& colonne, int caratteri);

    // The page of a print: paper "NumTipoCarta" (a Windows paper number; A4 when 0 or unknown), `orientamento`
    // unless the options force portrait, 10 mm margins.
    QPageLayout LayoutPagina(int orientamento) const;

    // ---- what the preview uses ---------------------------------------------------------------------------
    // The preview's private folder (with a final "/"): made when the preview starts, removed when it closes.
    QString CartellaTemporanea() const;
    QString NomeBaseImmagini() const { return QStringLiteral("Pagina"); }
    int PaginaCorrente() const { return m_paginaCorrente; }
    void ImpostaPaginaCorrente(int pagina) { m_paginaCorrente = pagina; }
    int UltimaPaginaProdotta() const { return m_ultimaProdotta; }
    int ProduciFinoAPagina() const { return m_produciFino; }
    void ProduciFinoAPagina(int pagina) { m_produciFino = pagina; }
    // -1 while produced pages are stored as files for browsing back, 0 otherwise.
    int MemorizzaPagine() const { return m_memorizza; }
    void ImpostaMemorizzaPagine(int valore) { m_memorizza = valore == 0 ? 0 : -1; }
    int UltimaPaginaSalvata() const { return m_ultimaSalvata; }
    void ImpostaUltimaPaginaSalvata(int pagina) { m_ultimaSalvata = pagina; }
    bool RichiestaUscita() const { return m_richiestaUscita; }
    void RichiestaUscita(bool richiesta) { m_richiestaUscita = richiesta; }
    // Interrompi interrupts the print, EsciDallAnteprima leaves the preview too. Accepted at any moment, also with
    // no print running.
    enum class Fermo { Interrompi, EsciDallAnteprima };
    void FermaStampa(Fermo modo);
    // The options of the running (or last) print; before any print, the ones set in ogOpzSta.
    OpzioniStampa* OpzioniDellaStampa() const { return m_opzioni ? m_opzioni.get() : ogOpzSta.get(); }
    QWidget* FinestraDaScaricare() const { return m_daScaricare; }
    void ImpostaFinestraDaScaricare(QWidget* finestra) { m_daScaricare = finestra; }

    // What fills the options' e-mail data ("EmailTo", "EmailLogin", ...) before an e-mailed PDF is sent; it
    // answers false when data needed for sending are missing. Registered once by the print windows; without
    // one the options' data are used as they are.
    using PreparazioneEmail = std::function<bool(MotoreStampa&)>;
    static void ImpostaPreparazioneEmail(PreparazioneEmail preparazione);
    // How the e-mail of the last print ended: empty when none was asked, "Inviata" or the Italian reason.
    QString EsitoEmail() const { return m_esitoEmail; }

signals:
    // A page has been printed or shown (for a file: every 100 rows written).
    void PaginaProdotta(int pagina);

private:
    Esito SuStampante(ImpaginazioneGriglia& pagine, const QString& titolo);
    // The printer made ready for the automatic PDF (written to `provvisorio`, renamed to `destinazione` at the
    // end) or for the chosen printer; false when refused, the refusal told.
    bool PreparaPdf(QPrinter& stampante, QString& destinazione, QString& provvisorio) const;
    bool PreparaStampante(QPrinter& stampante, QString& destinazione) const;
    // Draws the pages asked for, one after the other; false when the user stopped the print.
    bool DisegnaPagine(ImpaginazioneGriglia& pagine, QPainter& pittore, QPrinter& stampante);
    Esito AVideo(ImpaginazioneGriglia& pagine);
    Esito SuFile(const QAbstractItemModel& modello, const QList<ColonnaStampa>& colonne);
    Esito SuFisso(const QAbstractItemModel& modello, const QList<ColonnaStampa>& colonne);
    void ApriAvanzamento();
    void ChiudiAvanzamento();
    // Sends the PDF just written when the options ask for it; a failure is told to the user, the file stays.
    void InviaPdfPerEmail(const QString& file);
    void InviaPdfPerEmailDati(const QString& file);
    void AvanzaPagina(int pagina);
    QString NomeFilePdf() const;
    void ChiudiAnteprimaDopoStampa(FinestraAnteprimaStampa* anteprima);
    int PrimaPagina() const;
    int UltimaPaginaRichiesta() const;

    std::shared_ptr<OpzioniStampa> m_opzioni;
    std::unique_ptr<QTemporaryDir> m_cartella;
    FinestraAvanzamentoStampa* m_avanzamento = nullptr;
    QPointer<QWidget> m_finestraAvanzamento;
    QPointer<QWidget> m_daScaricare;
    bool m_inCorso = false;
    bool m_ferma = false;
    bool m_richiestaUscita = false;
    int m_paginaCorrente = 1;
    int m_ultimaProdotta = 0;
    int m_produciFino = 1;
    int m_memorizza = -1;
    int m_ultimaSalvata = 0;
    int m_pagineStampate = 0;
    QString m_fileProdotto;
    QString m_esitoEmail;
};
