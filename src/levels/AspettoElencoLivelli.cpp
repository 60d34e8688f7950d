// The level-row list window's controls, laid out as designed (twips).
#include "AspettoElencoLivelli.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <tuple>

#include "BarraComandi.h"
#include "ControlliLivelli.h"
#include "Twips.h"

namespace levels {

using Twips::Posiziona;
using Twips::Rosso;

namespace {

// The toolbar, in order; an empty key is a separator.
const VoceBarra kParole[] = {
    {"Nuovo", "(N) Nuovo", QStyle::SP_FileIcon},
    {"Salva", "(S) Salva", QStyle::SP_DialogSaveButton},
    {"Cancella", "(C) Cancella", QStyle::SP_TrashIcon},
    {"Annulla", "(A) Annulla", QStyle::SP_DialogCancelButton},
    {"Duplica", "(D) Duplica", QStyle::SP_FileDialogNewFolder},
    {"VarKey", "(R) Varia campi chiave", QStyle::SP_BrowserReload},
    {"", "", QStyle::SP_CustomBase},
    {"Punta", "(P) Puntatore", QStyle::SP_DialogApplyButton},
    {"VaiA", "(V) Vai a", QStyle::SP_ArrowRight},
    {"", "", QStyle::SP_CustomBase},
    {"Inizio", "(I) Inizio Archivio", QStyle::SP_MediaSkipBackward},
    {"Posiz", "Posiziona", QStyle::SP_FileDialogListView},
    {"Fine", "(F) Fine Archivio", QStyle::SP_MediaSkipForward},
    {"", "", QStyle::SP_CustomBase},
    {"Aggiorna", "(G) Aggiorna", QStyle::SP_BrowserReload},
    {"Trova", "(T) Trova", QStyle::SP_FileDialogContentsView},
    {"", "", QStyle::SP_CustomBase},
    {"Chiudi", "(H) Chiudi", QStyle::SP_DialogCloseButton},
    {"Menu", "(M) Menu", QStyle::SP_ComputerIcon},
};

// Row pitch inside the frames, in twips. Y(0) is 45 and Y(4) is 45 + 315 * 4 = 1305; a box 285
// high then ends at 1590, inside the 1650 and 1680 of the five-row frames. A sixth row would need
// taller frames and a shift of everything below them.
constexpr double kRiga = 315;
double Y(int riga) {
    return 45 + kRiga * riga;
}

// The parent owns the frame and deletes it. Controls created inside are placed relative to the
// frame's own corner, which is why each frame can start again from Y(0).
QFrame* Riquadro(QWidget& padre, const QString& nome, double x, double y, double larghezza, double altezza) {
    auto* riquadro = new QFrame(&padre);
    riquadro->setObjectName(nome);
    riquadro->setFrameStyle(QFrame::StyledPanel);
    Posiziona(riquadro, x, y, larghezza, altezza);
    return riquadro;
}

} // namespace

// The filter must be stored first, because the builders install it on every box they create. Call
// this once per window: a second call would create a second set of controls and replace the
// pointers to the first.
void AspettoElencoLivelli::Costruisci(QWidget& finestra, QObject& filtroEventi) {
    m_filtro = &filtroEventi;
    finestra.resize(Twips::InPixel(11640), Twips::InPixel(8400));
    costruisciBarra(finestra);
    costruisciFisso(finestra);
    costruisciTotali(finestra);
    costruisciGriglia(finestra);
    costruisciLivelli(finestra);
    costruisciDettaglio(finestra);
    costruisciBarraStato(finestra);
}

// The index is both the key in `txt` and the suffix of the object name, so each may be used once;
// inserting it again would drop the earlier box from the map while it stayed in the window.
QLineEdit* AspettoElencoLivelli::nuovoTxt(QWidget* padre, int indice, double x, double y, double larghezza) {
    auto* t = new QLineEdit(padre);
    t->setObjectName(QStringLiteral("txt_%1").arg(indice));
    Posiziona(t, x, y, larghezza, 285);
    t->installEventFilter(m_filtro);
    txt.insert(indice, t);
    return t;
}

// `lab` holds the values shown beside or instead of boxes. With `cornice` the label is sunken and
// right-aligned, as used for quantities, totals and the row's state.
QLabel* AspettoElencoLivelli::nuovoLab(QWidget* padre, int indice, double x, double y, double larghezza, bool cornice) {
    auto* l = new QLabel(padre);
    l->setObjectName(QStringLiteral("lab_%1").arg(indice));
    Posiziona(l, x, y, larghezza, 285);
    if (cornice) {
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    lab.insert(indice, l);
    return l;
}

// Captions sit 15 twips lower and are 255 high, so they are centred on a 285 box placed at the
// same y: 15 + 255 + 15. `label1` takes indices from the field, datum and caption sets alike, so
// those used here must not coincide.
QLabel* AspettoElencoLivelli::nuovaEtichetta(QWidget* padre, int indice, const QString& testo, double x, double y,
                                             double larghezza) {
    auto* l = new QLabel(testo, padre);
    l->setObjectName(QStringLiteral("label1_%1").arg(indice));
    Posiziona(l, x, y + 15, larghezza, 255);
    label1.insert(indice, l);
    return l;
}

QToolButton* AspettoElencoLivelli::nuovoAiuto(QWidget* padre, int indice, double x, double y) {
    auto* b = new QToolButton(padre);
    b->setObjectName(QStringLiteral("ComHlp_%1").arg(indice));
    b->setText(QStringLiteral(".."));
    // Without this a click would move the keyboard focus out of the box that the lookup belongs
    // to.
    b->setFocusPolicy(Qt::NoFocus);
    Posiziona(b, x, y, 300, 285);
    comHlp.insert(indice, b);
    return b;
}

void AspettoElencoLivelli::costruisciBarra(QWidget& finestra) {
    barra = CostruisciBarraComandi(&finestra, QStringLiteral("tolCtrlRig"), kParole);
    barra->setIconSize(QSize(Twips::InPixel(300), Twips::InPixel(300)));
    // The bar ends at 420 twips and the first frame starts at 435, so a taller bar would cover it.
    Posiziona(barra, 0, 0, 11640, 420);
}

// The quote and the quote row, read-only.
void AspettoElencoLivelli::costruisciFisso(QWidget& finestra) {
    picFisso = Riquadro(finestra, QStringLiteral("picFisso"), 60, 435, 11520, 1650);
    QWidget* p = picFisso;
    // Caption and box share one index, and the box starts 20 twips after the caption. For the
    // reference number that is 60 + 1750 + 20 = 1830; with a width of 900 it ends at 2730, short
    // of the next caption at 2850.
    const auto campo = [&](int indice, const char* testo, double x, int riga, double larghezzaEtichetta,
                           double larghezza) {
        nuovaEtichetta(p, indice, QString::fromUtf8(testo), x, Y(riga), larghezzaEtichetta);
        nuovoTxt(p, indice, x + larghezzaEtichetta + 20, Y(riga), larghezza)->setReadOnly(true);
    };
    campo(CampoLivelli::NumRif, "Numero Riferimento:", 60, 0, 1750, 900);
    campo(CampoLivelli::DataRif, "Del:", 2850, 0, 400, 1050);
    campo(CampoLivelli::FattDocum, "Tipo Doc.:", 4450, 0, 850, 700);
    nuovoLab(p, DatoLivelli::DescFattDocum, 6100, Y(0), 5300);
    campo(CampoLivelli::NumDoc, "Docum.:", 60, 1, 1750, 900);
    campo(CampoLivelli::DataDoc, "Del:", 2850, 1, 400, 1050);
    campo(CampoLivelli::RiferimClie, "Riferim. Cliente:", 4450, 1, 1300, 2200);
    campo(CampoLivelli::Intest, "Cliente:", 60, 2, 1750, 1400);
    nuovoLab(p, DatoLivelli::RagSoc, 3350, Y(2), 4100);
    nuovoLab(p, DatoLivelli::RagSoc2, 7500, Y(2), 3900);
    campo(CampoLivelli::Listino, "Listino:", 60, 3, 1750, 600);
    campo(CampoLivelli::Moneta, "Moneta:", 2700, 3, 800, 800);
    campo(CampoLivelli::Cambio, "Cambio:", 4400, 3, 800, 1300);
    campo(CampoLivelli::Articolo, "Articolo:", 60, 4, 1750, 2200);
    nuovoLab(p, DatoLivelli::DescArticolo, 4150, Y(4), 3250);
    campo(CampoLivelli::UmArticolo, "UM", 7500, 4, 350, 600);
    nuovoLab(p, DatoLivelli::DescUm, 8600, Y(4), 1300);
    // There is no entry box for this value, so its caption is filed in `label1` under the datum's
    // index.
    nuovaEtichetta(p, DatoLivelli::Iva, QStringLiteral("Cod.Iva"), 10000, Y(4), 650);
    nuovoLab(p, DatoLivelli::Iva, 10700, Y(4), 700);
    // The key of the level rows, never shown.
    for (int indice : {CampoLivelli::Anno, CampoLivelli::RigLiv}) {
        // The boxes remain in `txt`, so the window can still read and set them by index. The
        // explicit hide() keeps them hidden when the window itself is shown.
        nuovoTxt(p, indice, 0, 0, 600)->hide();
    }
    // Disabling the frame disables every control in it, so none can take focus, and enabling a
    // single box has no effect while the frame stays disabled.
    picFisso->setEnabled(false);
}

// The read-only notice and the two totals.
void AspettoElencoLivelli::costruisciTotali(QWidget& finestra) {
    QLabel* nonModificabile = nuovaEtichetta(&finestra, DidascaliaLivelli::NonModificabile,
                                             QStringLiteral("Non Modificabile"), 60, 2130, 2500);
    Rosso(nonModificabile, true);
    // Starts hidden; the window reaches it through `label1` to show it.
    nonModificabile->hide();
    nuovaEtichetta(&finestra, DidascaliaLivelli::QtaTotale, QStringLiteral("Quantità totale:"), 2900, 2130, 1400);
    nuovoLab(&finestra, DatoLivelli::QtaTotale, 4320, 2130, 1600, true);
    // Caption and amount are children of this frame, so hiding it removes both together. The
    // amount's 45 inside the frame gives 2085 + 45 = 2130 in the window, level with the total
    // quantity.
    picTotPrz = Riquadro(finestra, QStringLiteral("picTotPrz"), 6300, 2085, 5280, 390);
    nuovaEtichetta(picTotPrz, DatoLivelli::TotaleArticolo, QStringLiteral("Totale Articolo"), 60, 30, 1400);
    nuovoLab(picTotPrz, DatoLivelli::TotaleArticolo, 1500, 45, 2200, true);
}

// The level rows' grid and the row counter beside it.
void AspettoElencoLivelli::costruisciGriglia(QWidget& finestra) {
    // Only the empty view is created here; no model is set, so the window has to attach one before
    // any row appears.
    dbgRiga = new QTableView(&finestra);
    dbgRiga->setObjectName(QStringLiteral("dbgRiga"));
    dbgRiga->verticalHeader()->setDefaultSectionSize(Twips::InPixel(255));
    Posiziona(dbgRiga, 60, 2520, 7400, 2700);
    txtRiga = new QLineEdit(QStringLiteral("99999 / 99999"), &finestra);
    txtRiga->setObjectName(QStringLiteral("txtRiga"));
    txtRiga->setReadOnly(true);
    txtRiga->setAlignment(Qt::AlignCenter);
    // This box does not go through nuovoTxt, so it needs its own filter installation, and it is
    // not found in `txt`.
    txtRiga->installEventFilter(m_filtro);
    Posiziona(txtRiga, 7560, 2520, 1400, 285);
}

// The two level codes of the current level row.
void AspettoElencoLivelli::costruisciLivelli(QWidget& finestra) {
    picTest = Riquadro(finestra, QStringLiteral("picTest_0"), 60, 5280, 11520, 690);
    // Caption, box, lookup button and description of a level all use the same index, each in its
    // own map. Both list entries must have the same tuple type, or the loop's list cannot be
    // deduced.
    for (const auto& [indice, testo, riga] : {std::tuple{CampoLivelli::Livello1, "Gruppo Liv.1", 0},
                                              std::tuple{CampoLivelli::Livello2, "Gruppo Liv.2", 1}}) {
        nuovaEtichetta(picTest, indice, QString::fromLatin1(testo), 60, Y(riga), 2200);
        nuovoTxt(picTest, indice, 2300, Y(riga), 1500);
        nuovoAiuto(picTest, indice, 3820, Y(riga));
        nuovoLab(picTest, indice, 4200, Y(riga), 4500);
    }
}

// The detail fields of the current level row.
void AspettoElencoLivelli::costruisciDettaglio(QWidget& finestra) {
    picDett = Riquadro(finestra, QStringLiteral("picDett_0"), 60, 6030, 11520, 1680);
    QWidget* p = picDett;
    // The captions contain accented letters, so they are read with fromUtf8; fromLatin1 would
    // garble "Quantità".
    const std::tuple<int, const char*, int> colonnaA[] = {{CampoLivelli::Quantita, "Quantità:", 0},
                                                          {CampoLivelli::PrezzoUnitario, "Prezzo:", 1},
                                                          {CampoLivelli::Importo, "Importo:", 2},
                                                          {CampoLivelli::ScontoTot, "Sconto Totale:", 3}};
    for (const auto& [indice, testo, riga] : colonnaA) {
        nuovaEtichetta(p, indice, QString::fromUtf8(testo), 60, Y(riga), 1200);
        nuovoTxt(p, indice, 1300, Y(riga), 1500);
    }
    // The row numbers 1 and 3 repeat those of price and total discount in the table above, so
    // moving either field means changing its button here as well. The x of 2820 is the box's right
    // edge, 1300 + 1500, plus 20.
    nuovoAiuto(p, CampoLivelli::PrezzoUnitario, 2820, Y(1));
    nuovoAiuto(p, CampoLivelli::ScontoTot, 2820, Y(3));
    // The equivalent discount shares the total discount's row, just after its button, which ends
    // at 3120.
    nuovoLab(p, DatoLivelli::ScontoEquivalente, 3180, Y(3), 900, true);
    const std::tuple<int, const char*, int> colonnaB[] = {{CampoLivelli::ScontoArt, "Sconto Art.:", 0},
                                                          {CampoLivelli::ScontoQta, "Sconto Qta:", 1},
                                                          {CampoLivelli::ScontoTab, "Sconto Tab:", 2},
                                                          {CampoLivelli::ScontoCli, "Sconto Cliente:", 3}};
    for (const auto& [indice, testo, riga] : colonnaB) {
        nuovaEtichetta(p, indice, QString::fromUtf8(testo), 4300, Y(riga), 1300);
        nuovoTxt(p, indice, 5650, Y(riga), 1500);
    }
    che175 = new QCheckBox(QStringLiteral("Promozione:"), p);
    che175->setObjectName(QStringLiteral("che_175"));
    // Right-to-left layout puts the text before the tick box, in line with the captions of this
    // column.
    che175->setLayoutDirection(Qt::RightToLeft);
    // The tick is display only: the user cannot change it, but code still can.
    che175->setEnabled(false);
    Posiziona(che175, 4300, Y(4), 1650, 285);
    // The first index files the caption in `label1`, the second the value in `lab`; they differ
    // for availability and stock. Row 2 is left free for the negative-stock notice built below.
    const std::tuple<int, int, const char*, int> colonnaC[] = {
        {DidascaliaLivelli::Disponibilita, DatoLivelli::Disponibilita, "Disponibilità:", 0},
        {DidascaliaLivelli::Giacenza, DatoLivelli::Giacenza, "Giacenza:", 1},
        {DatoLivelli::QtaEvasa, DatoLivelli::QtaEvasa, "Qta Evasa:", 3},
        {DatoLivelli::StatoRiga, DatoLivelli::StatoRiga, "Stato:", 4}};
    for (const auto& [indiceEtichetta, indice, testo, riga] : colonnaC) {
        nuovaEtichetta(p, indiceEtichetta, QString::fromUtf8(testo), 7500, Y(riga), 1300);
        nuovoLab(p, indice, 8850, Y(riga), 1500, true);
    }
    QLabel* negativa =
        nuovaEtichetta(p, DidascaliaLivelli::GiacenzaNegativa, QStringLiteral("Giacenza negativa"), 8850, Y(2), 1800);
    Rosso(negativa, true);
    // Hidden at first; when shown it appears directly under the stock value, at the same x of
    // 8850.
    negativa->hide();
    // Stored with the level row, never shown: state, unit, conversion factor, Lire and Euro amounts.
    for (int indice : {CampoLivelli::StatoRiga, CampoLivelli::Um, CampoLivelli::FatCon})
        nuovoTxt(p, indice, 0, 0, 600)->hide();
    // The two amounts are kept in labels, not boxes, so they are found in `lab` and raise no
    // events in the filter.
    nuovoLab(p, DatoLivelli::ValLire, 0, 0, 600)->hide();
    nuovoLab(p, DatoLivelli::ValEuro, 0, 0, 600)->hide();
}

void AspettoElencoLivelli::costruisciBarraStato(QWidget& finestra) {
    staMessaggi = new QStatusBar(&finestra);
    staMessaggi->setObjectName(QStringLiteral("staMessaggi"));
    staMessaggi->setSizeGripEnabled(false);
    for (const char* pannello : {"TipOpe", "Messaggio", "Time", "Date"}) {
        auto* l = new QLabel(staMessaggi);
        l->setObjectName(QString::fromLatin1(pannello));
        // Only the message panel has a stretch factor, so it takes the width the other three
        // leave. Panels added with addWidget can be covered by a temporary showMessage text.
        staMessaggi->addWidget(l, qstrcmp(pannello, "Messaggio") == 0 ? 1 : 0);
        // Only this panel gets a pointer of its own; the others must be looked up by object name.
        if (qstrcmp(pannello, "Messaggio") == 0)
            messaggio = l;
    }
    // The bar is placed by hand like the other controls: 7980 + 330 = 8310, within the window's
    // 8400.
    Posiziona(staMessaggi, 0, 7980, 11640, 330);
}

} // namespace levels
