#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// Whether the texts of a window show whole in their fonts: what a screen test asks of every caption and value.

// A control's object name, or its class name when it has none.
QString NomeControllo(const QWidget* w);

// The visible children of `contenitore` that are not windows of their own.
QList<QWidget*> FigliVisibili(QWidget* contenitore);

// The room a control gives its text, and the text, for the controls that show one; -1 for the others. A label
// that shortens a long text with "…" on purpose (EtichettaElisa) shows it whole in its tooltip and counts as
// having no room to check, unless `ancheElise`: a figure shortened is a figure the user cannot read.
int SpazioTesto(const QWidget* w, QString& testo, bool ancheElise = false);

// The captions and values shown cut, as "control: text (n px)" texts: every control inside `contenitore` that shows
// a text, every caption's lines in its height, and every caption of its grids, in bold as the selected row's column
// draws it.
void TestiInteri(QWidget* contenitore, QStringList& tagliati);

// "control: text (n px)" when the figure or caption of `w` (a label, shortened ones included, or a box) shows cut;
// empty when it shows whole.
QString TestoTagliato(const QWidget* w);
