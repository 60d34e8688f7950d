// Availability and stock of the row's article in the quote's store and in the whole company.
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QSet>

#include "ArticoliRoutine.h"
#include "Confronti.h"
#include "ErroreEsecuzione.h"
#include "Globali.h"
#include "UtilGenerali.h"
#include "frmMsgCom.h"
#include "frmPrvDett.h"

namespace quote_rows {

namespace {

QString TestoNumero(double valore) {
    return QString::number(valore, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

// The store figure alone, or "store / company" when they differ; a long caption takes the narrower font.
void MostraCoppia(QLabel* etichetta, double magazzino, double ditta) {
    const UtilGenerali& u = ggUtil();
    QFont font = etichetta->font();
    font.setFamily(QStringLiteral("MS Sans Serif"));
    QString testo = TestoNumero(magazzino);
    if (u.Arrotonda(magazzino, QStringLiteral("A"), 1, -8) != u.Arrotonda(ditta, QStringLiteral("A"), 1, -8)) {
        testo += QStringLiteral(" / ") +
                 TestoNumero(u.Arrotonda(ditta, QStringLiteral("A"), 1, -shell::globali().giNumDecQtaBis));
        if (testo.size() > 10)
            font.setFamily(QStringLiteral("MS Serif"));
    }
    etichetta->setFont(font);
    etichetta->setText(testo);
}

} // namespace

void frmPrvDett::MostraDispGiac() {
    const auto& g = shell::globali();
    const UtilGenerali& u = ggUtil();
    QVariant livello1, livello2;
    if (util::UgualeA(g.gsGesTaglie, QStringLiteral("S")) && !u.EVuoto(txt(Campo::Livello1)) &&
        !u.EVuoto(txt(Campo::Livello2))) {
        livello1 = txt(Campo::Livello1)->text();
        livello2 = txt(Campo::Livello2)->text();
    }
    if (m_miAnnoMag < 1) {
        lab(Dato::Disponibilita)->clear();
        lab(Dato::Giacenza)->clear();
        label1(Etichetta::GiacenzaNegativa)->hide();
        return;
    }
    try {
        const QString articolo = txt(Campo::Articolo)->text();
        double disp = 0, giac = 0, dispTot = 0, giacTot = 0;
        util::ProgressiviArticolo(articolo, m_miAnnoMag, QVariant(m_c.osMagazzino), livello1, livello2, &disp, &giac);
        util::ProgressiviArticolo(articolo, m_miAnnoMag, QVariant(), livello1, livello2, &dispTot, &giacTot);
        // A store listed twice is still one store: its figures come off the company total once.
        QSet<QString> tolti;
        for (const QString& voce : m_c.osMagaNoGiac.split(QLatin1Char(','))) {
            const QString codice = voce.trimmed();
            if (codice.isEmpty() || codice == QLatin1String("*") || util::UgualeA(codice, m_c.osMagazzino.trimmed()) ||
                tolti.contains(codice.toUpper()))
                continue;
            tolti.insert(codice.toUpper());
            double d = 0, s = 0;
            util::ProgressiviArticolo(articolo, m_miAnnoMag, QVariant(codice), livello1, livello2, &d, &s);
            dispTot -= d;
            giacTot -= s;
        }
        MostraCoppia(lab(Dato::Disponibilita), disp, dispTot);
        MostraCoppia(lab(Dato::Giacenza), giac, giacTot);
        const bool avvisa = giac < 0 && (util::UgualeA(osSegnalGiac, QStringLiteral("S")) ||
                                         util::UgualeA(osSegnalGiac, QStringLiteral("B")));
        label1(Etichetta::GiacenzaNegativa)->setVisible(avvisa);
    } catch (...) {
        shell::frmMsgCom::MsgErrfrm();
        lab(Dato::Disponibilita)->setText(QStringLiteral("Errore"));
        lab(Dato::Giacenza)->setText(QStringLiteral("Errore"));
    }
}

} // namespace quote_rows
