#pragma once

class QString;
class QWidget;

// The validity of a window's controls. Each top-level window keeps a map of its controls in error; marking a
// control records it there and paints the error colour, clearing records it valid and paints the colour
// given. A control destroyed leaves its window's map.
namespace ValiditaCampi {

// Records the control as in error and paints it with the error colour (UtilGenerali::ColoreErrore).
void SegnaErrore(QWidget* campo);
// Records the control as valid and paints `colore` (a Windows colour number; -1 the control's own background).
void TogliErrore(QWidget* campo, long colore);
// Records the control's validity without painting. UtilGenerali::ImpostaColoreSfondo, the routine every window
// paints a background with, calls it: the error colour (UtilGenerali::ColoreErrore) marks, any other clears.
void Registra(QWidget* campo, bool errore);
// Paints the background only (a Windows colour number; -1 the control's own), leaving the validity as recorded:
// the focus highlight paints so.
void MostraColore(QWidget* campo, long colore);
// True when the control is recorded as in error in its window's map; false for none.
bool InErrore(const QWidget* campo);
// The first of the window's controls (in the order of QObject::findChildren) recorded as in error; none when
// every control is valid.
QWidget* PrimoInErrore(const QWidget* finestra);
// Every control of the window is valid again (colours are left as they are).
void Svuota(const QWidget* finestra);
// As UtilGenerali::CercaCampoErrato, for the first control recorded as in error, whatever colour it shows:
// its array's name and index. False, `nome` empty and `indice` -1, when none is.
bool CercaCampoInErrore(const QWidget* finestra, QString& nome, int& indice);
// The name and index of a control of a control array: its "indice" property, or the number its name ends with
// ("txt_70", "txt(70)", "txt[70]"); a control of no array gives its name and -1.
void NomeEIndice(const QWidget* campo, QString& nome, int& indice);

} // namespace ValiditaCampi
