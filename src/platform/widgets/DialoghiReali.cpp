/*
 * Shows Qt's own dialogs through the Dialoghi interface. A message box's style number is split
 * into a button group, an icon and a default button, and the button pressed is turned back into an
 * answer number. Input and file dialogs are built by free functions that do not run them, so a
 * caller can drive the same dialog without exec(). A file dialog's outcome is read from the dialog
 * object, which must therefore outlive its run. UsaDialoghiReali registers the class as the
 * default.
 */
#include "DialoghiReali.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {

QString titoloPredefinito(const QString& titolo) {
    return titolo.isEmpty() ? QApplication::applicationName() : titolo;
}

struct Pulsante {
    int risposta;
    const char* testo;
    QMessageBox::ButtonRole ruolo;
};

// The low three bits of the style hold one choice, not separate flags, so they are compared as a
// whole; a value without a case gets a lone OK. The order of each list matters: MsgBox uses
// positions 1 and 2 for the second and third default button, and the last entry of a longer list
// as the answer when no button was clicked.
QList<Pulsante> pulsantiDelloStile(int stile) {
    switch (stile & 7) {
    case Msg::OkAnnulla:
        return {{Msg::Ok, "OK", QMessageBox::AcceptRole}, {Msg::Annulla, "Annulla", QMessageBox::RejectRole}};
    case Msg::InterrompiRiprovaIgnora:
        return {{Msg::Interrompi, "Interrompi", QMessageBox::RejectRole},
                {Msg::Riprova, "Riprova", QMessageBox::AcceptRole},
                {Msg::Ignora, "Ignora", QMessageBox::AcceptRole}};
    case Msg::SiNoAnnulla:
        return {{Msg::Si, "Sì", QMessageBox::YesRole},
                {Msg::No, "No", QMessageBox::NoRole},
                {Msg::Annulla, "Annulla", QMessageBox::RejectRole}};
    case Msg::SiNo:
        return {{Msg::Si, "Sì", QMessageBox::YesRole}, {Msg::No, "No", QMessageBox::NoRole}};
    case Msg::RiprovaAnnulla:
        return {{Msg::Riprova, "Riprova", QMessageBox::AcceptRole}, {Msg::Annulla, "Annulla", QMessageBox::RejectRole}};
    default:
        return {{Msg::Ok, "OK", QMessageBox::AcceptRole}};
    }
}

// The icon too is one value under its mask, compared whole; a style with none of these four shows
// no icon.
QMessageBox::Icon iconaDelloStile(int stile) {
    switch (stile & 0x70) {
    case Msg::Critico:
        return QMessageBox::Critical;
    case Msg::Domanda:
        return QMessageBox::Question;
    case Msg::Esclamativo:
        return QMessageBox::Warning;
    case Msg::Informazione:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

class DialoghiReali final : public Dialoghi {
public:
    int MsgBox(const QString& testo, int stile, const QString& titolo) override {
        QMessageBox box(iconaDelloStile(stile), titoloPredefinito(titolo), testo);
        const auto pulsanti = pulsantiDelloStile(stile);
        QList<QPushButton*> creati;
        // Buttons are added in list order, so creati[i] and pulsanti[i] stay a pair for the lookup
        // after the run. The texts are decoded as UTF-8 because of the accent in "Sì".
        for (const auto& p : pulsanti)
            creati << box.addButton(QString::fromUtf8(p.testo), p.ruolo);
        const int predefinito = (stile & Msg::TerzoPredefinito) ? 2 : (stile & Msg::SecondoPredefinito) ? 1 : 0;
        // A style may ask for a third button where the group has only two: index 2 is then out of
        // range, and the choice is left to Qt.
        if (predefinito < creati.size())
            box.setDefaultButton(creati[predefinito]);
        box.exec();
        for (int i = 0; i < creati.size(); ++i)
            if (box.clickedButton() == creati[i])
                return pulsanti[i].risposta;
        // Closed with Esc or the title bar: the cancelling answer when the style has one.
        return pulsanti.size() > 1 ? pulsanti.last().risposta : pulsanti.first().risposta;
    }

    // Cancel answers an empty string, so a caller testing isEmpty() cannot tell it from OK on an
    // emptied field.
    QString InputBox(const QString& richiesta, const QString& titolo, const QString& predefinito) override {
        const std::unique_ptr<QInputDialog> finestra = CreaInputBox(richiesta, titolo, predefinito);
        return finestra->exec() == QDialog::Accepted ? finestra->textValue() : QString();
    }

    QString ScegliFile(const RichiestaFile& r) override {
        const std::unique_ptr<QFileDialog> finestra = CreaDialogoFile(r);
        return EsitoDialogoFile(*finestra, finestra->exec(), r);
    }

    // QFontDialog hands back the initial font on cancel, so only `ok` tells a cancelled dialog
    // from the same font confirmed.
    std::optional<QFont> ScegliFont(const QFont& iniziale) override {
        bool ok = false;
        const QFont scelto = QFontDialog::getFont(&ok, iniziale);
        if (!ok)
            return std::nullopt;
        return scelto;
    }

    // The window stays the caller's. The second argument has no use in a real run; the scripted
    // dialogs record it.
    int EseguiModale(QDialog& finestra, const QString&) override { return finestra.exec(); }
};

} // namespace

std::unique_ptr<QInputDialog> CreaInputBox(const QString& richiesta, const QString& titolo,
                                           const QString& predefinito) {
    auto finestra = std::make_unique<QInputDialog>();
    finestra->setWindowTitle(titoloPredefinito(titolo));
    finestra->setInputMode(QInputDialog::TextInput);
    finestra->setTextValue(predefinito);
    // A prompt line longer than the screen allows is shortened in its middle: the box never outgrows the screen.
    const QScreen* schermo = QGuiApplication::primaryScreen();
    const int massima = schermo ? schermo->availableGeometry().width() * 2 / 3 : 640;
    const QFontMetrics metrica(finestra->font());
    QStringList righe = richiesta.split(QLatin1Char('\n'));
    for (QString& riga : righe) {
        // The split is on '\n' alone, so a "\r\n" prompt leaves a '\r' at the end of its lines. It
        // is taken off before measuring, since eliding could otherwise count it, and put back so
        // that the join restores the same line ends.
        const bool ritorno = riga.endsWith(QLatin1Char('\r'));
        riga = metrica.elidedText(ritorno ? riga.chopped(1) : riga, Qt::ElideMiddle, massima - 40) +
               (ritorno ? QStringLiteral("\r") : QString());
    }
    finestra->setLabelText(righe.join(QLatin1Char('\n')));
    finestra->setMaximumWidth(massima);
    return finestra;
}

std::unique_ptr<QFileDialog> CreaDialogoFile(const RichiestaFile& r) {
    // Folder "/dati" and name "a.pdf" start the dialog at "/dati/a.pdf"; a name alone is passed as
    // it is, without a leading slash that would point to the root.
    QString iniziale = r.cartella;
    if (!r.nome.isEmpty())
        iniziale = iniziale.isEmpty() ? r.nome : iniziale + QLatin1Char('/') + r.nome;
    auto finestra = std::make_unique<QFileDialog>(nullptr, r.titolo, iniziale, r.filtro);
    finestra->setAcceptMode(r.salva ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    finestra->setFileMode(r.salva ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    return finestra;
}

// Takes the result as an argument instead of running the dialog, so it serves both exec() and a
// scripted action. On cancel it returns before touching filtroScelto, which keeps the caller's
// value.
QString EsitoDialogoFile(const QFileDialog& finestra, int risultato, const RichiestaFile& r) {
    if (risultato != QDialog::Accepted)
        return QString();
    // value(0) gives an empty string when nothing is selected, where indexing an empty list would
    // be invalid.
    const QString scelto = finestra.selectedFiles().value(0);
    // The entry's position is found by its text: with "PDF (*.pdf);;Tutti (*)" and the second
    // chosen, indexOf gives 1 and the caller gets 2. A filter not in the list gives -1, hence 0.
    if (r.filtroScelto && !scelto.isEmpty())
        *r.filtroScelto =
            static_cast<int>(r.filtro.split(QStringLiteral(";;")).indexOf(finestra.selectedNameFilter())) + 1;
    return scelto;
}

void UsaDialoghiReali() {
    // A factory is handed over, not an object: each call of it makes a new DialoghiReali, which
    // holds no state to lose.
    ImpostaDialoghiPredefiniti([] { return std::make_unique<DialoghiReali>(); });
}
