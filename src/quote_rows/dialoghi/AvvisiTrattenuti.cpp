#include "AvvisiTrattenuti.h"

#include <QList>
#include <memory>

#include "Dialoghi.h"
#include "frmMsgCom.h"

namespace quote_rows {

namespace {

// A notice held back: from the system message box (with its style and title) or from the message dialog.
struct Avviso {
    bool msgBox = false;
    QString testo;
    int stile = Msg::OkSolo;
    QString titolo;
};

constexpr int kPulsanti = 7; // the bits of a message box's style that choose its buttons

} // namespace

class AvvisiTrattenuti::Trattenitore final : public Dialoghi {
public:
    int MsgBox(const QString& testo, int stile, const QString& titolo) override {
        if ((stile & kPulsanti) != Msg::OkSolo)
            return precedenti->MsgBox(testo, stile, titolo);
        trattenuti.append({true, testo, stile, titolo});
        return Msg::Ok;
    }
    QString InputBox(const QString& richiesta, const QString& titolo, const QString& predefinito) override {
        return precedenti->InputBox(richiesta, titolo, predefinito);
    }
    QString ScegliFile(const RichiestaFile& richiesta) override { return precedenti->ScegliFile(richiesta); }
    std::optional<QFont> ScegliFont(const QFont& iniziale) override { return precedenti->ScegliFont(iniziale); }
    int EseguiModale(QDialog& finestra, const QString& testo) override {
        // the message dialog with one button is a notice: its button's number is 1
        const auto* messaggio = qobject_cast<shell::frmMsgCom*>(&finestra);
        if (!messaggio || messaggio->ComEsegui.size() != 1)
            return precedenti->EseguiModale(finestra, testo);
        trattenuti.append({false, testo, Msg::OkSolo, QString()});
        return 1;
    }

    std::unique_ptr<Dialoghi> precedenti;
    QList<Avviso> trattenuti;
};

AvvisiTrattenuti::AvvisiTrattenuti() {
    auto trattenitore = std::make_unique<Trattenitore>();
    m_dialoghi = trattenitore.get();
    m_dialoghi->precedenti = ImpostaDialoghi(std::move(trattenitore));
}

AvvisiTrattenuti::~AvvisiTrattenuti() {
    if (m_dialoghi)
        ImpostaDialoghi(std::move(m_dialoghi->precedenti));
}

QStringList AvvisiTrattenuti::Testi() const {
    QStringList testi;
    if (m_dialoghi)
        for (const Avviso& a : m_dialoghi->trattenuti)
            testi << a.testo;
    return testi;
}

void AvvisiTrattenuti::Rilascia() {
    if (!m_dialoghi)
        return;
    const QList<Avviso> avvisi = m_dialoghi->trattenuti;
    // the seam hands back the holder, which goes with it
    const std::unique_ptr<Dialoghi> trattenitore = ImpostaDialoghi(std::move(m_dialoghi->precedenti));
    m_dialoghi = nullptr;
    for (const Avviso& a : avvisi) {
        if (a.msgBox)
            dialoghi().MsgBox(a.testo, a.stile, a.titolo);
        else
            shell::frmMsgCom::msgCom(a.testo);
    }
}

} // namespace quote_rows
