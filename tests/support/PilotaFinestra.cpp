/*
 * Carries out a test's steps on one window through real Qt focus, key and mouse events, and lets
 * the event loop run after each step so that its effects are visible to the next. Apri or Usa must
 * come first, because the other steps work on the window they store. That window is held by a
 * QPointer, which becomes null if a command destroys it. Most problems are reported with
 * ADD_FAILURE, so the test body continues and must check returned pointers before using them.
 */
#include "PilotaFinestra.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>

#include "InterfacceFinestre.h"
#include "RegistroFinestre.h"

namespace {

QWidget* figlioPerNome(const QWidget* finestra, const QString& nome) {
    // findChildren matches names case-sensitively, so the comparison is done by hand over all
    // descendants. The first match wins.
    for (QWidget* w : finestra->findChildren<QWidget*>())
        if (w->objectName().compare(nome, Qt::CaseInsensitive) == 0)
            return w;
    return nullptr;
}

QAction* azioneBarra(const QWidget* finestra, const QString& parola) {
    for (const QToolBar* barra : finestra->findChildren<QToolBar*>())
        for (QAction* a : barra->actions())
            if (a->objectName().compare(parola, Qt::CaseInsensitive) == 0)
                return a;
    return nullptr;
}

} // namespace

PilotaFinestra::PilotaFinestra() = default;

PilotaFinestra::~PilotaFinestra() {
    // This runs before the members are destroyed, so m_dialoghi still exists during the reset.
    AzzeraStatoProgramma();
}

void PilotaFinestra::Attendi(int millisecondi) {
    QElapsedTimer orologio;
    orologio.start();
    do {
        // processEvents does not carry out deferred deletes by itself, so they are sent
        // explicitly. With 0 milliseconds the loop still makes one round.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    } while (orologio.elapsed() < millisecondi);
}

void PilotaFinestra::AttendiTimer(const QObject* finestra, int intervalloMassimo) {
    QElapsedTimer orologio;
    orologio.start();
    // the window may close under the command: then there is nothing left to wait for
    const QPointer<const QObject> osservata(finestra);
    // With a limit of 10, as Premi uses, a pending single-shot timer of 0 or 10 ms is waited for
    // and one of 300 ms is not. Repeating timers are ignored, since they would stay active until
    // the time limit.
    auto inAttesa = [osservata, intervalloMassimo] {
        if (!osservata)
            return false;
        for (const QTimer* t : osservata->findChildren<QTimer*>())
            if (t->isSingleShot() && t->isActive() && t->interval() <= intervalloMassimo)
                return true;
        return false;
    };
    // One round runs before the first check. Reaching the two-second limit ends the wait without
    // failing the test.
    do
        Attendi();
    while (inAttesa() && orologio.elapsed() < 2000);
}

void PilotaFinestra::mostra() {
    m_finestra->show();
    m_finestra->raise();
    m_finestra->activateWindow();
    // Keyboard focus belongs to the active window, so the later focus and typing steps depend on
    // this.
    if (!QTest::qWaitForWindowActive(m_finestra, 2000))
        ADD_FAILURE() << "La finestra " << m_finestra->objectName().toStdString() << " non diventa attiva";
    Attendi();
}

QWidget* PilotaFinestra::Apri(const QString& nome, const Lancio& lancio) {
    auto& registro = shell::finestre();
    QWidget* f = registro.Crea(nome);
    if (!f) {
        ADD_FAILURE() << "Nessuna fabbrica registrata per la finestra " << nome.toStdString();
        return nullptr;
    }
    auto* lanciabile = dynamic_cast<shell::FinestraLanciabile*>(f);
    if (!lanciabile) {
        // The window is not registered yet, so it is deleted here.
        delete f;
        ADD_FAILURE() << "La finestra " << nome.toStdString() << " non ha i membri di lancio";
        return nullptr;
    }
    lanciabile->osKeySec = lancio.osKeySec;
    lanciabile->osKeyLancia = lancio.osKeyLancia;
    lanciabile->osKeySecLancia = lancio.osKeySecLancia;
    lanciabile->osParamLancia = lancio.osParamLancia;
    lanciabile->osParam = lancio.osParam;
    registro.Registra(f);
    // Stored before the load: after a failed load Apri answers nullptr, but finestra() still gives
    // the window while it exists.
    m_finestra = f;
    lanciabile->Carica();
    if (lanciabile->oiLoadOk() != 1) {
        ADD_FAILURE() << "Caricamento della finestra " << nome.toStdString() << " non riuscito";
        return nullptr;
    }
    mostra();
    return m_finestra;
}

QWidget* PilotaFinestra::Usa(QWidget* finestra) {
    m_finestra = finestra;
    if (finestra)
        mostra();
    return finestra;
}

QWidget* PilotaFinestra::Controllo(const QString& nome) const {
    if (!m_finestra) {
        ADD_FAILURE() << "Nessuna finestra aperta per il controllo " << nome.toStdString();
        return nullptr;
    }
    QWidget* c = figlioPerNome(m_finestra, nome);
    if (!c)
        ADD_FAILURE() << "Controllo " << nome.toStdString() << " assente in " << m_finestra->objectName().toStdString();
    return c;
}

bool PilotaFinestra::Premi(const QString& parola) {
    if (!m_finestra) {
        ADD_FAILURE() << "Nessuna finestra aperta per il pulsante " << parola.toStdString();
        return false;
    }
    if (QAction* a = azioneBarra(m_finestra, parola)) {
        // A disabled action stops here and does not fall through to ButtonComando.
        if (!a->isEnabled()) {
            ADD_FAILURE() << "Il pulsante " << parola.toStdString() << " e' disabilitato";
            return false;
        }
        a->trigger();
        // a user's next click always comes after the window's one-tick timers
        AttendiTimer(m_finestra, 10);
        return true;
    }
    if (auto* comandi = dynamic_cast<shell::FinestraComandi*>(m_finestra.data())) {
        comandi->ButtonComando(parola);
        // If the command destroyed the window, m_finestra is null and the wait ends after one
        // round.
        AttendiTimer(m_finestra, 10);
        return true;
    }
    ADD_FAILURE() << "Nessun pulsante " << parola.toStdString() << " in " << m_finestra->objectName().toStdString();
    return false;
}

void PilotaFinestra::Tasto(int tasto, Qt::KeyboardModifiers modificatori) {
    // The focused widget may belong to another window, such as a dialog opened by the one under
    // test.
    QWidget* bersaglio = QApplication::focusWidget();
    if (!bersaglio)
        bersaglio = m_finestra;
    if (!bersaglio) {
        ADD_FAILURE() << "Nessuna finestra per il tasto";
        return;
    }
    QTest::keyClick(bersaglio, Qt::Key(tasto), modificatori);
    Attendi();
}

void PilotaFinestra::Fuoco(const QString& controllo) {
    QWidget* c = Controllo(controllo);
    if (!c)
        return;
    c->setFocus(Qt::TabFocusReason);
    Attendi();
    // Checked after the events have run, because a disabled control refuses the focus and another
    // control's handler may take it back.
    if (QApplication::focusWidget() != c)
        ADD_FAILURE() << "Il controllo " << controllo.toStdString() << " non prende il fuoco";
}

void PilotaFinestra::Scrivi(const QString& controllo, const QString& testo, bool esci) {
    QWidget* c = Controllo(controllo);
    if (!c)
        return;
    Fuoco(controllo);
    // The old text goes as a user would remove it: selected, then overtyped.
    if (auto* riga = qobject_cast<QLineEdit*>(c))
        riga->selectAll();
    else if (auto* testoRicco = qobject_cast<QTextEdit*>(c))
        testoRicco->selectAll();
    else if (auto* semplice = qobject_cast<QPlainTextEdit*>(c))
        semplice->selectAll();
    // Typing an empty text sends no keys and would leave the selection in place, so Delete clears
    // it. Otherwise the first key replaces the selection: 12 overtyped with 345 becomes 3, 34,
    // 345.
    if (testo.isEmpty())
        QTest::keyClick(c, Qt::Key_Delete);
    else
        QTest::keyClicks(c, testo);
    Attendi();
    // If typing already moved the focus, a Tab would act on the wrong control, so it is left out.
    if (esci && QApplication::focusWidget() == c) {
        QTest::keyClick(c, Qt::Key_Tab);
        Attendi();
    }
}

void PilotaFinestra::Clicca(const QString& controllo) {
    QWidget* c = Controllo(controllo);
    if (!c)
        return;
    // Qt ignores clicks on a disabled widget, so without this check the step would pass unnoticed.
    if (!c->isEnabled()) {
        ADD_FAILURE() << "Il controllo " << controllo.toStdString() << " e' disabilitato";
        return;
    }
    QTest::mouseClick(c, Qt::LeftButton);
    Attendi();
}

void FotografaAlleMisure(QWidget& finestra, const QString& nome, const QString& motore, const QList<QSize>& misure) {
    const QSize prima = finestra.size();
    for (const QSize& m : misure) {
        finestra.resize(m);
        PilotaFinestra::Attendi();
        // The name carries the requested size, for instance nome_800x600_SQLite.png, even when a
        // minimum size keeps the window larger.
        const QString file =
            QDir(CartellaSchermate())
                .filePath(QStringLiteral("%1_%2x%3_%4.png").arg(nome).arg(m.width()).arg(m.height()).arg(motore));
        EXPECT_TRUE(finestra.grab().save(file)) << file.toStdString();
    }
    finestra.resize(prima);
    PilotaFinestra::Attendi();
}

QString PilotaFinestra::Fotografa(const QString& nome) {
    if (!m_finestra) {
        ADD_FAILURE() << "Nessuna finestra da fotografare: " << nome.toStdString();
        return QString();
    }
    // Pending layout and state changes are applied before the picture is taken.
    Attendi();
    const QString percorso = QDir(CartellaSchermate()).filePath(nome + QStringLiteral(".png"));
    if (!m_finestra->grab().save(percorso, "PNG")) {
        ADD_FAILURE() << "Impossibile salvare " << percorso.toStdString();
        return QString();
    }
    return percorso;
}

QString CartellaSchermate() {
    QString cartella = qEnvironmentVariable("QUOTIX_SCHERMATE");
    if (cartella.isEmpty())
        cartella = QStringLiteral(QUOTIX_CARTELLA_SCHERMATE);
    // mkpath also succeeds when the folder already exists, so each caller can ask for the path
    // without preparing it.
    QDir().mkpath(cartella);
    return cartella;
}
