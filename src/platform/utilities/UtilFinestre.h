#pragma once

#include <QFont>
#include <QMargins>
#include <QRect>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class GestRecordset;
class QComboBox;
class QTableView;
class QWidget;

// Layout codes of MostraFinestra.
namespace Disposizione {
constexpr int ComeProgettata = -1; // shown where it is, at its designed size
constexpr int CentroSchermo = 0;   // centred on the screen it is on
constexpr int CentroAttiva = 1;    // centred over the active window (the screen when there is none)
constexpr int Ingrandita = 2;      // maximised
constexpr int AltoSinistra = 3;    // top-left corner of the screen's available area
} // namespace Disposizione

// The screen MostraFinestra places windows on: its work area and the frame the window manager draws around a
// window. The program's screen (shell::ImpostaSchermo) names them, so that windows are placed on the screen every
// other measure of the program reads; unnamed, the window's screen's available area, and the frame of the window
// once shown or else of the active window.
void ImpostaSchermoPerFinestre(std::function<QRect()> areaDiLavoro, std::function<QMargins()> cornice);

// The suite's window and control helpers: showing and placing windows, closing holds, focus, coded lists and the
// documents grid. One program-wide instance: ggFinestre(). Texts compare without regard to letter case.
class UtilFinestre {
public:
    // Shows and places a loaded window by a Disposizione code; `modale` runs it modally (through the
    // dialog seam for a QDialog) and returns when it closes. Answers 0, or for a null window the run-time
    // number BaseErroriComponenti + 91, which NumeroErroreSuite makes -191.
    long MostraFinestra(QWidget* finestra, int disposizione = Disposizione::ComeProgettata, bool modale = false,
                        bool attiva = true) const;
    // True while one of the windows keeps the program from closing: a TrattieneProgramma window that says so,
    // or a visible window that does not implement TrattieneProgramma. Without a list: the top-level windows.
    bool FinestraOccupata(const QList<QWidget*>& finestre) const;
    bool FinestraOccupata() const;
    // Focus on the control when it is enabled and visible (and, with soloSeAbilitato false, tries anyway).
    // Answers true when it was given.
    bool MettiFuoco(QWidget* controllo, bool soloSeAbilitato = true) const;
    // The code of the selected entry: its text before the first "-", trimmed; empty with no selection.
    QString CodiceComboUno(const QComboBox* combo) const;
    // The item data of the selected entry as text; empty with no selection.
    QString CodiceComboDue(const QComboBox* combo) const;
    // Selects the entry whose code (CodiceComboUno form) equals `codice`; no match clears the selection.
    // Answers the index, -1 when none.
    int SelezionaComboDaCodice(QComboBox* combo, const QString& codice) const;
    // Selects the entry whose item data equals the text box's text (numbers as numbers); no match clears it.
    int SelezionaComboDaTesto(QComboBox* combo, const QWidget* controllo, bool flag1 = true, bool flag2 = true) const;
    int SelezionaComboDaTesto(QComboBox* combo, const QString& testo, bool flag1 = true, bool flag2 = true) const;
    // The first control of the window (in creation order) whose background is `colore` (BGR): found, its
    // object name and its index in a control array (the number after the last "_" of the name, else -1).
    bool CercaCampoErrato(const QWidget* finestra, long colore, QString& nome, int& indice) const;
    // The font chosen in the font dialog, or nothing when cancelled.
    std::optional<QFont> FontDaDialogo(const QFont& iniziale) const;

    // Binds a documents grid to an open record-set: one column per field of the query, in query order, headed
    // by the field's name; dates shown with `formatoData` ("dd/mm/yyyy" style), numbers aligned to the right.
    // `modo` and `mascheraData` are accepted for the callers' sake. The record-set stays the caller's.
    // Throws ErroreEsecuzione 91 without a grid or record-set, 3420 for an unknown handle.
    void PreparaGrigliaDocumenti(QWidget* finestra, QTableView* griglia, GestRecordset* recordset,
                                 const QString& handle, const QString& modo = QString(),
                                 const QString& mascheraData = QString(),
                                 const QString& formatoData = QStringLiteral("dd/mm/yyyy")) const;
};

// The program-wide instance, created on first use.
UtilFinestre& ggFinestre();
