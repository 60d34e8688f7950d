#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "FinestraDialoghiRighe.h"
#include "FinestraLetturaFile.h"
#include "SceltaLetturaFile.h"

class GestPaginaRighe;
class QWidget;
struct ContestoDettaglio;

namespace quote_rows {

class AperturaLivelliRiga;
class ArticoloNellaFinestra;
class ComandiRighe;
class LegameRigaCampi;
class LetturaDaFile;
class LivelliNellaFinestra;
class PrezziNeiCampi;
class RigheRaee;
struct AspettoRighe;

// What the reader file's window side needs of the rows window beyond its form and collaborators.
class FinestraPerLetturaFile {
public:
    virtual ~FinestraPerLetturaFile() = default;
    virtual qint16 Anno() const = 0;
    virtual qint32 NumRif() const = 0;
    // The rows controller, made on first use; as it stands (nullptr once the closing released it).
    virtual GestPaginaRighe* Controller() = 0;
    virtual GestPaginaRighe* ControllerRighe() const = 0;
    // The quote may be changed (read-write mode); the window is closing.
    virtual bool DocumentoScrivibile() const = 0;
    virtual bool InChiusura() const = 0;
    virtual bool ArticoloConLivelli() const = 0;
    // The deferred step the window's timer is set to run (0 none).
    virtual int StatoTimer() const = 0;
    virtual void ImpostaStatoTimer(int stato) = 0;
    // Rows written into the working table outside the controller's own save.
    virtual void RigheScritteFuoriController() = 0;
};

// The loading itself, and the row's collaborators a row read from a file goes through as a typed row does.
struct CollaboratoriLetturaFile {
    LetturaDaFile& lettura;
    ComandiRighe& comandi;
    RigheRaee& raee;
    LivelliNellaFinestra& livelliFinestra;
    AperturaLivelliRiga& aperturaLivelli;
    LegameRigaCampi& legame;
    ArticoloNellaFinestra& articolo;
    const PrezziNeiCampi& prezzi;
};

// The rows window's side of the loading from a reader file (LetturaDaFile): each line's values entered on the row
// model of a new row, worked by the row's own leave steps and saved as the user would, its RAEE companion row made, and
// the level windows of the rows that wait for them opened one by one once the file is written.
class LetturaFileNellaFinestra final : public FinestraLetturaFile, public FinestraSceIniLetFile {
public:
    LetturaFileNellaFinestra(FinestraPerLetturaFile& finestra, QWidget& widget, AspettoRighe& ui,
                             const ContestoDettaglio& contesto, const CollaboratoriLetturaFile& con);
    LetturaFileNellaFinestra(const LetturaFileNellaFinestra&) = delete;
    LetturaFileNellaFinestra& operator=(const LetturaFileNellaFinestra&) = delete;

    // A loading is in progress; the closing stops it and drops its file.
    bool InCorso() const;
    void Ferma();
    // Opens the level window of the next row read that waits for one.
    void ApriLivelliDaFile();
    // A level window has closed: the next row waiting for its level rows follows once the closing has returned.
    void RiprendiLivelli();

    // FinestraLetturaFile
    bool RigheModificabili() override;
    bool RigaInSospeso() const override;
    qint16 Anno() const override { return m_f.Anno(); }
    qint32 NumRif() const override { return m_f.NumRif(); }
    int CodBarLunArt() const override;
    TestataArticoloRiga TestataArticolo() const override;
    RegolePrezziRiga RegolePrezzi() const override;
    EsitoRigaDaFile CompletaRiga(RigaDaFile& riga) override;
    void LetturaFileAnnullata() override;
    void DopoLetturaFile(const QList<RigaDaFile>& righe) override;
    void MostraComandoLettura(bool visibile) override;
    void MostraMessaggi(const util::MessaggiServizio& messaggi) override { util::MostraMessaggi(messaggi); }
    int Chiedi(const util::DomandaServizio& domanda) override { return m_domande.Chiedi(domanda); }

    // FinestraSceIniLetFile
    void DopoSceIniLetFile() override;
    // A mouse button let go on the toolbar (button, shift state and point as SceltaLetturaFile::tolCtrlRig_MouseUp
    // takes them): the chooser of the window's section `keySec` and the window's size.
    void RilascioSullaBarra(const QString& keySec, int pulsante, int stato, const QPoint& punto);

private:
    // The line's article code entered on the row under edit as a typed code is (the article loaded and priced, a
    // barcode's own rules) and shown beside it.
    void entraArticolo(const QString& codice);
    // A figure of the line typed into field `campo` of the row under edit, worked there and shown by the binding.
    void entraCifra(CampoRigaPreventivo campo, const QString& testo);
    // Stops the timer a row command started and answers the state it was asked to run (0 none).
    int passoRichiesto();
    // Each line's quantity and amount, unless the level windows give them.
    void entraQuantitaEImporto(const RigaDaFile& riga);
    // The row saved with its RAEE companion row; its level window waits for the end of the file.
    EsitoRigaDaFile salvaRiga(RigaDaFile& riga);

    FinestraPerLetturaFile& m_f;
    QWidget& m_widget;
    AspettoRighe& m_ui;
    const ContestoDettaglio& m_c;
    CollaboratoriLetturaFile m_con;
    SceltaLetturaFile m_scelta{m_con.lettura};
    util::DomandeConDialoghi m_domande;
    bool m_rigaLivelliInAttesa = false; // the last row read is shown, waiting for its level rows
    QList<qint32> m_livelliInAttesa;    // RigLiv of the rows read whose level windows are still to open
};

} // namespace quote_rows
