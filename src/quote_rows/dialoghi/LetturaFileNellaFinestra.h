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

namespace util {
class ControllerSuRichiesta;
}

namespace quote_rows {

class AperturaLivelliRiga;
class ArticoloNellaFinestra;
class ComandiRighe;
class LegameRigaCampi;
class LetturaDaFile;
class LivelliNellaFinestra;
class PrezziNeiCampi;
class RigheRaee;
class TimerPassi;
struct AspettoRighe;

// The window's own answers the loading asks for.
struct DecisioniLetturaFile {
    std::function<bool()> documentoScrivibile; // the quote may be changed (read-write mode)
    std::function<bool()> articoloConLivelli;  // the row's article has levels under level management
    std::function<void()> righeScritte;        // rows written into the working table outside the controller's save
};

// The loading itself, and the row's collaborators a row read from a file goes through as a typed row does.
struct CollaboratoriLetturaFile {
    LetturaDaFile& lettura;
    util::ControllerSuRichiesta& ctrl; // the rows controller, made on first use
    TimerPassi& timer;                 // the deferred step a row command asks for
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
// the level windows of the rows that wait for them opened one by one once the file is written: each one once the
// level window before it is gone.
class LetturaFileNellaFinestra final : public FinestraLetturaFile, public FinestraSceIniLetFile {
public:
    LetturaFileNellaFinestra(DecisioniLetturaFile decisioni, QWidget& widget, AspettoRighe& ui,
                             const ContestoDettaglio& contesto, const CollaboratoriLetturaFile& con);
    LetturaFileNellaFinestra(const LetturaFileNellaFinestra&) = delete;
    LetturaFileNellaFinestra& operator=(const LetturaFileNellaFinestra&) = delete;

    // A loading is in progress; the closing stops it and drops its file.
    bool InCorso() const;
    void Ferma();
    // Opens the level window of the next row read that waits for one, unless a level window is open; each level
    // window gone calls it again.
    void ApriLivelliDaFile();

    // FinestraLetturaFile
    bool RigheModificabili() override;
    bool RigaInSospeso() const override;
    qint16 Anno() const override;
    qint32 NumRif() const override;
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
    // Each line's quantity and amount, unless the level windows give them.
    void entraQuantitaEImporto(const RigaDaFile& riga);
    // The row saved with its RAEE companion row; its level window waits for the end of the file.
    EsitoRigaDaFile salvaRiga(RigaDaFile& riga);

    DecisioniLetturaFile m_decisioni;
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
