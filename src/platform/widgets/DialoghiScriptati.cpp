/*
 * Answers dialogs from a queue filled beforehand, without running them. Each dialog first records
 * what it was asked, then takes the front answer through prossima and reads from it the fields it
 * needs. Answers carry no dialog type, so they must be queued in the order the dialogs will
 * appear. DialoghiDiProva swaps such a set in for its own lifetime.
 */
#include "DialoghiScriptati.h"

#include <QDialog>
#include <QFileDialog>

#include "DialoghiReali.h"

// The braces here and below fill Risposta by position: number, text, font, action, callback.
// Reordering its members means changing all these calls.
void DialoghiScriptati::Rispondi(int numero) {
    m_coda.push_back({numero, {}, {}, {}, {}});
}
void DialoghiScriptati::RispondiDopo(int numero, std::function<void()> mentreAperta) {
    m_coda.push_back({numero, {}, {}, {}, std::move(mentreAperta)});
}
void DialoghiScriptati::RispondiTesto(const QString& testo) {
    m_coda.push_back({0, testo, {}, {}, {}});
}
// The filter entry travels in the number; RispondiTesto leaves that at 0, which ScegliFile takes
// as no filter to report.
void DialoghiScriptati::RispondiFile(const QString& percorso, int filtro) {
    m_coda.push_back({filtro, percorso, {}, {}, {}});
}
void DialoghiScriptati::RispondiFont(std::optional<QFont> font) {
    m_coda.push_back({0, {}, std::move(font), {}, {}});
}
void DialoghiScriptati::RispondiCon(Azione azione) {
    m_coda.push_back({0, {}, {}, std::move(azione), {}});
}

// For a file dialog the recorded text is its filter, for a font dialog it is empty.
QStringList DialoghiScriptati::testi() const {
    QStringList t;
    for (const auto& m : m_mostrati)
        t << m.testo;
    return t;
}

void DialoghiScriptati::Azzera() {
    m_coda.clear();
    m_mostrati.clear();
    m_senzaRisposta = 0;
}

// On an empty queue `r` is left as it was and the miss is counted, so a test can detect a dialog
// it did not expect.
bool DialoghiScriptati::prossima(Risposta& r) {
    if (m_coda.empty()) {
        ++m_senzaRisposta;
        return false;
    }
    r = std::move(m_coda.front());
    m_coda.pop_front();
    return true;
}

int DialoghiScriptati::MsgBox(const QString& testo, int stile, const QString& titolo) {
    m_mostrati.append({QStringLiteral("MsgBox"), testo, titolo, stile});
    Risposta r;
    if (!prossima(r))
        return 0;
    // The answer has already left the queue, so a dialog opened by this callback takes the next
    // one.
    if (r.mentreAperta)
        r.mentreAperta();
    return r.numero;
}

QString DialoghiScriptati::InputBox(const QString& richiesta, const QString& titolo, const QString&) {
    m_mostrati.append({QStringLiteral("InputBox"), richiesta, titolo, 0});
    Risposta r;
    return prossima(r) ? r.testo : QString();
}

QString DialoghiScriptati::ScegliFile(const RichiestaFile& richiesta) {
    m_mostrati.append({QStringLiteral("File"), richiesta.filtro, richiesta.titolo, richiesta.salva ? 1 : 0});
    Risposta r;
    if (!prossima(r))
        return QString();
    // An answer by action drives the file dialog the program itself shows, unrun, through its controls.
    if (r.azione) {
        const std::unique_ptr<QFileDialog> finestra = CreaDialogoFile(richiesta);
        const int risultato = r.azione(*finestra);
        return EsitoDialogoFile(*finestra, risultato, richiesta);
    }
    // Like the real dialog, an empty path leaves the caller's filter alone.
    if (richiesta.filtroScelto && r.numero > 0 && !r.testo.isEmpty())
        *richiesta.filtroScelto = r.numero;
    return r.testo;
}

std::optional<QFont> DialoghiScriptati::ScegliFont(const QFont&) {
    m_mostrati.append({QStringLiteral("Font"), {}, {}, 0});
    Risposta r;
    return prossima(r) ? r.font : std::nullopt;
}

int DialoghiScriptati::EseguiModale(QDialog& finestra, const QString& testo) {
    m_mostrati.append({QStringLiteral("Modale"), testo, finestra.windowTitle(), 0});
    Risposta r;
    if (!prossima(r))
        return 0;
    // The window is not run here: the action works on it directly, and without one the number is
    // the result.
    return r.azione ? r.azione(finestra) : r.numero;
}

DialoghiDiProva::DialoghiDiProva() {
    auto d = std::make_unique<DialoghiScriptati>();
    // The plain pointer is taken before ownership moves to ImpostaDialoghi; it is valid while
    // these dialogs stay installed.
    m_dialoghi = d.get();
    m_precedenti = ImpostaDialoghi(std::move(d));
}

// Nested instances must end in reverse order, or an earlier set would be put back too soon.
DialoghiDiProva::~DialoghiDiProva() {
    ImpostaDialoghi(std::move(m_precedenti));
}
