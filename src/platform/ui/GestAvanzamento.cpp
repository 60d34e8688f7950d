/*
 * Keeps the bounds and the count of a run and mirrors them into whichever progress controls the
 * window holds. AvviaAvanzamento sets the bounds and shows the window, AvanzaAvanzamento moves the
 * count, and ChiudiAvanzamento hides what the start had shown. The controls are looked up by name
 * on each call and none is stored, so the only link to the window is the weak pointer.
 */
#include "GestAvanzamento.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QWidget>
#include <algorithm>

namespace {

// The search goes down through nested children and needs both name and type: a control with the
// right name but another class counts as lacking.
template <typename T> T* Controllo(QWidget* finestra, const char* nome) {
    return finestra ? finestra->findChild<T*>(QString::fromLatin1(nome)) : nullptr;
}

Qt::Alignment Allineamento(int codice) {
    switch (codice) {
    case 0:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case 1:
        return Qt::AlignRight | Qt::AlignVCenter;
    default:
        return Qt::AlignCenter;
    }
}

} // namespace

void GestAvanzamento::FinestraAvanzamento(QWidget* finestra) {
    m_finestra = finestra;
}

void GestAvanzamento::AvviaAvanzamento(long plMassimo, const QString& psTitolo, long plMinimo, bool pbContatori,
                                       bool pbBarra, int piDimCarattere, const QString& psTesto, int piAllineamento,
                                       bool pbProcessaEventi) {
    m_minimo = plMinimo;
    // A maximum below the minimum is raised to it, which keeps the bounds in order for the clamp
    // in AvanzaAvanzamento. The numbers are set before the window is checked, so Fatti and Massimo
    // also work with no window.
    m_massimo = std::max(plMassimo, plMinimo);
    m_fatti = m_minimo;
    m_processaEventi = pbProcessaEventi;
    QWidget* f = m_finestra;
    if (!f)
        return;
    if (auto* messaggio = Controllo<QLabel>(f, "LabMsgElab")) {
        messaggio->setText(psTesto.trimmed().isEmpty() ? psTitolo : psTesto);
        QFont carattere = messaggio->font();
        if (piDimCarattere > 0)
            carattere.setPointSize(piDimCarattere);
        messaggio->setFont(carattere);
        messaggio->setAlignment(Allineamento(piAllineamento));
    }
    if (auto* barra = Controllo<QProgressBar>(f, "proDaFare")) {
        // A range of 0 to 0 makes QProgressBar show a busy indicator instead of a share done.
        barra->setRange(static_cast<int>(m_minimo), static_cast<int>(m_massimo));
        barra->setValue(static_cast<int>(m_minimo));
        barra->setVisible(pbBarra);
    }
    for (const char* nome : {"LabFatti", "LabDi", "labDaFare"})
        if (auto* l = Controllo<QLabel>(f, nome))
            l->setVisible(pbContatori);
    if (auto* l = Controllo<QLabel>(f, "LabFatti"))
        l->setText(QString::number(m_fatti));
    if (auto* l = Controllo<QLabel>(f, "labDaFare"))
        l->setText(QString::number(m_massimo));
    if (auto* pannello = Controllo<QWidget>(f, "PicMsgElab"))
        pannello->show();
    // Only a top-level window of this name takes the title; any other window keeps its own
    // caption.
    if (!psTitolo.isEmpty() && f->isWindow() && f->objectName() == QLatin1String("frmInElab"))
        f->setWindowTitle(psTitolo);
    // Must be read before show, after which the window would count as visible either way;
    // ChiudiAvanzamento decides by it.
    m_mostrataQui = !f->isVisible();
    f->show();
    if (m_processaEventi)
        QCoreApplication::processEvents();
}

void GestAvanzamento::AvviaAvanzamentoLivelli(QWidget* finestra, long plMassimo, const QString& psTesto, long plMinimo,
                                              bool pbContatori, bool pbBarra, int piDimCarattere,
                                              const QString& psTitolo, int piAllineamento, bool pbProcessaEventi) {
    // The window stays set after this call, so the following steps and the close go to it as well.
    FinestraAvanzamento(finestra);
    AvviaAvanzamento(plMassimo, psTitolo, plMinimo, pbContatori, pbBarra, piDimCarattere, psTesto, piAllineamento,
                     pbProcessaEventi);
}

void GestAvanzamento::AvanzaAvanzamento(long plFatti, const QVariant& pvMassimo, bool pbProcessaEventi) {
    // An invalid QVariant keeps the present maximum; a new one can't go below the minimum.
    if (pvMassimo.isValid())
        m_massimo = std::max(static_cast<long>(pvMassimo.toLongLong()), m_minimo);
    m_fatti = std::clamp(plFatti, m_minimo, m_massimo);
    QWidget* f = m_finestra;
    if (f) {
        if (auto* barra = Controllo<QProgressBar>(f, "proDaFare")) {
            // The maximum goes first because QProgressBar ignores a value outside its range: when
            // a run grows from 10 to 20 steps, value 15 would be lost in the opposite order.
            barra->setMaximum(static_cast<int>(m_massimo));
            barra->setValue(static_cast<int>(m_fatti));
        }
        if (auto* l = Controllo<QLabel>(f, "LabFatti"))
            l->setText(QString::number(m_fatti));
        if (auto* l = Controllo<QLabel>(f, "labDaFare"))
            l->setText(QString::number(m_massimo));
    }
    if (pbProcessaEventi)
        QCoreApplication::processEvents();
}

void GestAvanzamento::ChiudiAvanzamento(bool pbNascondi) {
    QWidget* f = m_finestra;
    if (!f)
        return;
    // The panel goes away in either case, even when the window itself stays.
    if (auto* pannello = Controllo<QWidget>(f, "PicMsgElab"))
        pannello->hide();
    // A window that was already on screen (the rows window) stays; one shown for the run goes away.
    if (pbNascondi && m_mostrataQui)
        f->hide();
    m_mostrataQui = false;
}
