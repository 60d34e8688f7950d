// A label too narrow for its text shows it cut with "…" and gives it whole as its tooltip; a label wide enough,
// or one that wraps or holds rich text, is drawn as any label.
#include "EtichettaElisa.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QImage>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

const QString kTesto = QStringLiteral("Imponibile con aliquota ordinaria");

TEST(EtichettaElisa, TagliaSoloIlTestoSempliceCheNonCiSta) {
    struct Caso {
        const char* nome;
        int larghezza;
        bool aCapo;
        QString testo;
        bool elisa;
    } const casi[] = {
        {"stretta", 60, false, kTesto, true},
        {"larga", 600, false, kTesto, false},
        {"vuota", 60, false, QString(), false},
        {"a capo", 60, true, kTesto, false},
        {"testo ricco", 60, false, QStringLiteral("<b>") + kTesto + QStringLiteral("</b>"), false},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        EtichettaElisa etichetta(k.testo);
        etichetta.setWordWrap(k.aCapo);
        etichetta.resize(k.larghezza, 20);
        EXPECT_EQ(etichetta.Elisa(), k.elisa);
        EXPECT_EQ(etichetta.text(), k.testo); // the text itself is never changed
        QImage immagine(etichetta.size(), QImage::Format_ARGB32);
        etichetta.render(&immagine); // drawn either way without fault
    }
}

// A path cut in its middle keeps its start and its file name in sight; other texts are cut at their end.
TEST(EtichettaElisa, UnPercorsoSiTagliaNelMezzo) {
    const QString percorso = QStringLiteral("/home/ufficio/Documenti/Preventivi del 2026/lista dei preventivi.txt");
    EtichettaElisa etichetta(percorso);
    etichetta.resize(160, 20);
    EXPECT_TRUE(etichetta.TestoMostrato().endsWith(QChar(0x2026)));
    etichetta.ImpostaElisione(Qt::ElideMiddle);
    const QString mostrato = etichetta.TestoMostrato();
    EXPECT_TRUE(mostrato.startsWith(QStringLiteral("/home"))) << mostrato.toStdString();
    EXPECT_TRUE(mostrato.endsWith(QStringLiteral("ivi.txt"))) << mostrato.toStdString();
    EXPECT_TRUE(mostrato.contains(QChar(0x2026))) << mostrato.toStdString();
    etichetta.resize(800, 20);
    EXPECT_EQ(etichetta.TestoMostrato(), percorso);
}

// A framed label keeps half an "x" free on the side its text is aligned to: a figure that fills the frame to the
// edge would lose its first digit there, so it counts as not fitting.
TEST(EtichettaElisa, UnaCorniceTogliePostoAlTestoDalLatoDellAllineamento) {
    const QString cifra = QStringLiteral("99.999.999.999.999,99");
    struct Caso {
        const char* nome;
        Qt::Alignment allineamento;
        int oltre; // pixels beyond the text's advance and the frame
        bool elisa;
    } const casi[] = {
        {"a destra, senza posto per il rientro", Qt::AlignRight | Qt::AlignVCenter, 0, true},
        {"a destra, con il rientro", Qt::AlignRight | Qt::AlignVCenter, 20, false},
        {"al centro, senza rientro", Qt::AlignCenter, 0, false},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        EtichettaElisa etichetta(cifra);
        etichetta.setFrameShape(QFrame::Panel);
        etichetta.setAlignment(k.allineamento);
        const int cornice = etichetta.frameWidth();
        etichetta.resize(etichetta.fontMetrics().horizontalAdvance(cifra) + 2 * cornice + k.oltre, 20);
        EXPECT_EQ(etichetta.Elisa(), k.elisa);
    }
}

TEST(EtichettaElisa, IlSuggerimentoDaIlTestoIntero) {
    EtichettaElisa etichetta(kTesto);
    etichetta.resize(60, 20);
    etichetta.show();
    const auto chiedi = [&] {
        QHelpEvent richiesta(QEvent::ToolTip, QPoint(5, 5), etichetta.mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(&etichetta, &richiesta);
        const QString mostrato = QToolTip::text();
        QToolTip::hideText();
        return mostrato;
    };
    EXPECT_EQ(chiedi(), kTesto);
    etichetta.setToolTip(QStringLiteral("Aliquota")); // a tooltip of its own is kept
    EXPECT_EQ(chiedi(), QStringLiteral("Aliquota"));
}

} // namespace
