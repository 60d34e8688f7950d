// The members of UtilGenerali that read or write a control's text: each reads the text and hands it to its
// widget-free counterpart.
#include "UtilGenerali.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

QString UtilGenerali::TestoControllo(const QWidget* controllo) {
    return TestoOggetto(controllo);
}

// Does nothing for a null control, a combo that is not editable or a kind not listed: each cast
// simply fails. Text edits take the text as plain, so markup in it shows as typed.
void UtilGenerali::ImpostaTestoControllo(QWidget* controllo, const QString& testo) {
    if (auto* c = qobject_cast<QLineEdit*>(controllo))
        c->setText(testo);
    else if (auto* c = qobject_cast<QLabel*>(controllo))
        c->setText(testo);
    else if (auto* c = qobject_cast<QComboBox*>(controllo); c && c->isEditable())
        c->setEditText(testo);
    else if (auto* c = qobject_cast<QAbstractButton*>(controllo))
        c->setText(testo);
    else if (auto* c = qobject_cast<QTextEdit*>(controllo))
        c->setPlainText(testo);
    else if (auto* c = qobject_cast<QPlainTextEdit*>(controllo))
        c->setPlainText(testo);
}

bool UtilGenerali::EVuoto(const QWidget* controllo, int, int, bool) const {
    return TestoControllo(controllo).trimmed().isEmpty();
}

double UtilGenerali::ValoreDouble(const QWidget* controllo, bool, bool) const {
    // A text that is not a number gives 0.0, the same as a typed zero; VerificaCampo is the one
    // that tells the two apart.
    return LeggiNumero(TestoControllo(controllo)).value_or(0.0);
}

qint32 UtilGenerali::ValoreLong(const QWidget* controllo, bool, bool) const {
    // The detour through double loses nothing, since it holds every 32-bit whole number exactly.
    // The QVariant selects the overload that works without a widget.
    return ValoreLong(QVariant(ValoreDouble(controllo)));
}

qint16 UtilGenerali::ValoreInteger(const QWidget* controllo, bool, bool) const {
    return ValoreInteger(QVariant(ValoreDouble(controllo)));
}

QDate UtilGenerali::ValoreData(const QWidget* controllo, bool) const {
    return ValoreData(QVariant(TestoControllo(controllo)));
}

int UtilGenerali::ControllaIntervallo(const QWidget* da, const QWidget* a, int tipo) const {
    return ControllaIntervallo(QVariant(TestoControllo(da)), QVariant(TestoControllo(a)), tipo);
}

QString UtilGenerali::LetteraleSql(const QWidget* controllo, TipoLetterale tipo) const {
    return LetteraleSql(QVariant(TestoControllo(controllo)), tipo);
}

QString UtilGenerali::FormattaValore(const QWidget* controllo, const QString& maschera) const {
    return FormattaValore(QVariant(TestoControllo(controllo)), maschera);
}

QString UtilGenerali::FormattaControllo(const QWidget* controllo, const QString& maschera) const {
    return TestoInModifica(TestoControllo(controllo), maschera);
}

void UtilGenerali::MostraValore(QWidget* controllo, int tipo, const QString& maschera, const QVariant&,
                                long coloreSfondo) const {
    if (!controllo)
        return;
    // No text returned means the control keeps the one it has.
    if (const auto testo = TestoDaMostrareInModifica(TestoControllo(controllo), tipo, maschera))
        ImpostaTestoControllo(controllo, *testo);
    // A negative colour here leaves background and validity alone, unlike in ImpostaColoreSfondo,
    // where -1 restores the default background. Any other colour goes through the validity record
    // too, so an ordinary one also clears an error mark.
    if (coloreSfondo >= 0)
        ImpostaColoreSfondo(controllo, coloreSfondo);
}

bool UtilGenerali::FormattaTestoControllo(QWidget* controllo, int, const QString& maschera, const QVariant&) const {
    if (!controllo)
        return false;
    // TestoFormattato reports a bad text through `valido`, apart from the text it may return, so
    // both results are looked at separately.
    bool valido = true;
    if (const auto testo = TestoFormattato(TestoControllo(controllo), maschera, valido))
        ImpostaTestoControllo(controllo, *testo);
    // A bad text paints and records the error. A good one restores the default background,
    // clearing the record, only where the error colour is showing; a control in another colour
    // keeps it.
    if (!valido)
        ImpostaColoreSfondo(controllo, m_coloreErrore);
    else if (ColoreSfondo(controllo) == m_coloreErrore)
        ImpostaColoreSfondo(controllo, -1);
    return valido;
}
