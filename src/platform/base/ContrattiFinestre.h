#pragma once

#include <QString>
#include <QVariant>

class QWidget;

// The members a window offers to the shell, the window framework, the key routines, the zoom and the
// controllers. A window implements the interfaces of the members it has; the callers find them with
// dynamic_cast. A window of a later folder is made by a factory registered at start-up (the window registry),
// so no folder reaches a later one; every contract is a virtual member here, none a property name.

// Launch contract of a window opened through the registry: the five members are written before the load, the
// load runs, and oiLoadOk tells how it went.
class FinestraLanciabile {
public:
    virtual ~FinestraLanciabile() = default;

    QString osKeySec;       // the window's own key at the menu (also the zoom's default INI key)
    QString osKeyLancia;    // key of the launching program; blank = launched by the menu
    QString osKeySecLancia; // the launcher's secondary key
    QString osParamLancia;  // the launcher's parameter
    QVariant osParam;       // the menu's launch parameter text (switches such as "/RO")

    // Loads the window (its Form_Load), after the five members were written.
    virtual void Carica() = 0;
    // 1 when the load completed, -1 from its start and after a failed load.
    virtual int oiLoadOk() const = 0;
    // Run when the open window is activated again with a launcher key. Answers false when the window lacks it.
    virtual bool AttivatoDaAltri() { return false; }
};

// A window with a read-write mode that the framework sets at load and hands to the controllers.
class FinestraLetturaScrittura {
public:
    virtual ~FinestraLetturaScrittura() = default;
    // 1 read-write, 0 read-only.
    virtual int oiAbilRW() const = 0;
    virtual void oiAbilRW(int valore) = 0;
};

// A window with its own zoom settings: the key of its entry in INI section "Risoluzione Video" and the factor
// the zoom applied (1 on entry, then the factor).
class FinestraZoom {
public:
    virtual ~FinestraZoom() = default;
    // The window's key in "Risoluzione Video"; blank: the default key (program name, "-", osKeySec).
    virtual QString osRisVidKey() const { return QString(); }
    virtual double odRisVidVal() const = 0;
    virtual void odRisVidVal(double fattore) = 0;
};

// FinestraZoom kept as plain values: the windows that need nothing more inherit it.
class FinestraZoomSemplice : public FinestraZoom {
public:
    QString osRisVidKey() const override { return m_risVidKey; }
    double odRisVidVal() const override { return m_risVidVal; }
    void odRisVidVal(double fattore) override { m_risVidVal = fattore; }

protected:
    // The window's own key in "Risoluzione Video" (blank: the default key).
    void ImpostaChiaveZoom(const QString& chiave) { m_risVidKey = chiave; }

private:
    QString m_risVidKey;
    double m_risVidVal = 1;
};

// FinestraLetturaScrittura kept as a plain value, read-write until the framework says otherwise.
class FinestraLetturaScritturaSemplice : public FinestraLetturaScrittura {
public:
    int oiAbilRW() const override { return m_abilRW; }
    void oiAbilRW(int valore) override { m_abilRW = valore; }

private:
    int m_abilRW = 1;
};

// A help window (caption "Aiuto"), closed by the closing sequence after every other window.
class FinestraAiuto {
public:
    virtual ~FinestraAiuto() = default;
    // Closes the help window.
    virtual void ChiudiAiuto() = 0;
};

// A window asked to let the menu switch to it (menu command "preppassaa").
class FinestraPassaA {
public:
    virtual ~FinestraPassaA() = default;
    virtual void PassaA() = 0;
};

// A window with a command entry taking toolbar and page words.
class FinestraComandi {
public:
    virtual ~FinestraComandi() = default;
    virtual void ButtonComando(const QString& psKey) = 0;
};

// The child window open over the header window.
namespace FiglioTestata {
enum : int {
    Nessuno = -1,
    Righe = 1, // the rows window
    Spese = 2, // the expenses window
};
} // namespace FiglioTestata

// The quote header window as the shell sees it.
class FinestraTestata {
public:
    virtual ~FinestraTestata() = default;
    // The child window open over the header (FiglioTestata).
    virtual int oiInDett() const = 0;
};

// The rows window's size and place, kept by the header window between two openings of the rows window.
struct DimensioniFinestra {
    long larghezza = 0;
    long altezza = 0;
    long sinistra = 0;
    long alto = 0;
};

// The quote header window as its rows window sees it: what the rows window reads while it is open and the
// hand-back when it closes. The rows window never changes the header otherwise.
class FinestraTestataRighe {
public:
    virtual ~FinestraTestataRighe() = default;
    // The row double-clicked in the header's grid (0-based), which the rows window selects when it opens; -1 none.
    virtual long RigaScelta() const = 0;
    // The discount of the customer's zone, taken off a row's price: in Lire when `lire`, else in the quote's currency.
    virtual double ScontoZona(bool lire) const = 0;
    // The rows window's size and place for its next opening (zeros: its own).
    virtual DimensioniFinestra DimensioniRighe() const = 0;
    // Keeps the rows window's size and place for its next opening; called by a rows window closed by confirming.
    virtual void ConservaDimensioniRighe(const DimensioniFinestra& dimensioni) = 0;
    // Gives control back to the header window; always the last call of a closing rows window.
    virtual void DopoGestDettaglio(bool pbAgg, bool pbOk) = 0;
};

// The quote rows window as the shell sees it: which level window is open over it.
class FinestraLivelliAperti {
public:
    virtual ~FinestraLivelliAperti() = default;
    // The level window open over the rows: 1 the level-row list, 2 the level matrix, other values none.
    virtual int oiInDeLiv() const = 0;
};

// The lookup component's shared window, as the window opener uses it.
class FinestraRicercaCondivisa {
public:
    virtual ~FinestraRicercaCondivisa() = default;
    // The window the lookup list is serving; nullptr when none.
    virtual QWidget* ofrmAttiva() const = 0;
    // Hides the lookup window.
    virtual void HideFrm() = 0;
};

// The members of the suite's controllers (page, rows, search-list and grid list engines) the framework and
// the window keys call.
class ControllerFinestra {
public:
    virtual ~ControllerFinestra() = default;
    // A named parameter: "RisVid" (the window's zoom factor), "RisVidFatta" (true once scaled).
    virtual void ovScriviPar(const QString& nome, const QVariant& valore) = 0;
    // The window's read-write mode: 1 read-write, 0 read-only.
    virtual void ImpostaAbilRW(int abilRW) { (void)abilRW; }
    // The texts of the record counter.
    virtual void RecCorrSuTot(QString& corrente, QString& totale) {
        corrente.clear();
        totale.clear();
    }
    // The toolbar key bound to an Alt key code; empty when none.
    virtual QString TastoPremuto(int codiceTasto) {
        (void)codiceTasto;
        return QString();
    }
};

// A window with controllers: each member answers nullptr when the window has none of that kind.
class FinestraControllata {
public:
    virtual ~FinestraControllata() = default;
    virtual ControllerFinestra* ogCtrlSch() { return nullptr; }
    virtual ControllerFinestra* ogCtrlRig() { return nullptr; }
    virtual ControllerFinestra* ogLisPag() { return nullptr; }
    virtual ControllerFinestra* ogCtrlEle() { return nullptr; }
};

// A window's own key events, run by the key preview that the window framework installs, before any control
// sees the key. Form_KeyDown gets every key press; setting `KeyCode` to 0 swallows the key. Form_KeyPress then
// gets the typed character, if any: 0 swallows it, another character is typed in its place.
class FinestraConTasti {
public:
    virtual ~FinestraConTasti() = default;
    virtual void Form_KeyDown(int& KeyCode, int& Shift) {
        (void)KeyCode;
        (void)Shift;
    }
    virtual void Form_KeyPress(int& KeyAscii) { (void)KeyAscii; }
};

// A window whose text-box array `txt` (and optionally `txtAppo`) can be driven by RichiamaKeyUp.
class FinestraConCampi {
public:
    virtual ~FinestraConCampi() = default;
    // Element `indice` of `txt`, or of `txtAppo` when `appo`; nullptr when none.
    virtual QWidget* CampoTxt(int indice, bool appo) = 0;
    virtual void txt_KeyUp(int indice, int& codiceTasto, int stato) = 0;
    virtual void txtAppo_KeyUp(int indice, int& codiceTasto, int stato) {
        (void)indice;
        (void)codiceTasto;
        (void)stato;
    }
};

// A window that decides for itself whether it keeps the program from closing (a window with unsaved
// work, a window in the middle of a long task). Windows that do not implement it hold the program
// while they are visible.
class TrattieneProgramma {
public:
    virtual ~TrattieneProgramma() = default;
    // True while the window must stay open, so the program waits before closing.
    virtual bool TrattieneIlProgramma() const = 0;
};
