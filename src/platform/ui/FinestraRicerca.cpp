/*
 * Shows the rows of a caller's query in a grid, narrows them as the user types and keeps a copy of
 * the row chosen. A lookup goes through ImpostaAspetto, then Prepara, which resets the last choice
 * and fills the grid; the caller reads the result after the dialog closes. Aggiorna is the one
 * place that runs the query: it refills the model, puts the captions on, selects a row and
 * refreshes the picture. Scegli copies the current record before it accepts, so the answer does
 * not depend on what the model holds later.
 */
#include "FinestraRicerca.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDir>
#include <QHBoxLayout>
#include <QPixmap>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQueryModel>
#include <QTableView>
#include <QVBoxLayout>

#include "ErroriDatabase.h"
#include "UtilGenerali.h"
#include "VistaGriglia.h"

FinestraRicerca::FinestraRicerca(QWidget* parent)
    : QDialog(parent), m_cerca(new QLineEdit(this)), m_griglia(new QTableView(this)), m_stato(new QLabel(this)),
      m_immagine(new QLabel(this)), m_area(new QBoxLayout(QBoxLayout::LeftToRight)),
      m_scegli(new QPushButton(QStringLiteral("&Scegli"), this)),
      m_annulla(new QPushButton(QStringLiteral("&Annulla"), this)),
      m_menu(new QPushButton(QStringLiteral("&Menu"), this)), m_modello(new QSqlQueryModel(this)) {
    setObjectName(QStringLiteral("FinestraRicerca"));
    m_cerca->setObjectName(QStringLiteral("txtCerca"));
    m_griglia->setObjectName(QStringLiteral("dbgRicerca"));
    m_scegli->setObjectName(QStringLiteral("cmdScegli"));
    m_annulla->setObjectName(QStringLiteral("cmdAnnulla"));
    m_menu->setObjectName(QStringLiteral("cmdMenu"));
    m_stato->setObjectName(QStringLiteral("labStato"));
    m_griglia->setModel(m_modello);
    m_griglia->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_griglia->setSelectionMode(QAbstractItemView::SingleSelection);
    m_griglia->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_griglia->horizontalHeader()->setStretchLastSection(true);
    // The grid keeps this one model for its whole life; each search only changes the query inside
    // it.
    vista_griglia::NumeriInteri(*m_griglia);

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(m_stato, 1);
    pulsanti->addWidget(m_menu);
    pulsanti->addWidget(m_scegli);
    pulsanti->addWidget(m_annulla);
    m_immagine->setObjectName(QStringLiteral("imgArticolo"));
    m_immagine->setAlignment(Qt::AlignCenter);
    m_immagine->hide();
    m_area->addWidget(m_griglia, 1);
    m_area->addWidget(m_immagine);
    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(m_cerca);
    // m_area was made without a parent; adding it here hands it over to the window's own layout.
    colonna->addLayout(m_area, 1);
    colonna->addLayout(pulsanti);
    resize(640, 420);

    // Enter in the search box is not caught by eventFilter: it reaches this default button, and so
    // Scegli.
    m_scegli->setDefault(true);
    m_cerca->installEventFilter(this);
    // textEdited fires for the user's typing only, not for setText, so Prepara can set the first
    // text without running the query twice.
    connect(m_cerca, &QLineEdit::textEdited, this, &FinestraRicerca::Aggiorna);
    connect(m_griglia, &QTableView::doubleClicked, this, &FinestraRicerca::Scegli);
    // The selection model exists only once setModel has been called, so this connection must come
    // after it. It lasts because later searches keep the same model.
    connect(m_griglia->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &FinestraRicerca::mostraImmagine);
    connect(m_scegli, &QPushButton::clicked, this, &FinestraRicerca::Scegli);
    connect(m_annulla, &QPushButton::clicked, this, &FinestraRicerca::reject);
    // The lookup counts as cancelled, and the window is already hidden, when the listeners of
    // MenuRichiesto run.
    connect(m_menu, &QPushButton::clicked, this, [this] {
        reject();
        emit MenuRichiesto();
    });
}

// ImpostaAspetto belongs before this call: the captions are applied while the grid fills, so a
// look set afterwards shows its captions only at the next search.
void FinestraRicerca::Prepara(const QString& titolo, QWidget* servita, const QString& testoIniziale,
                              Interrogazione interroga) {
    setWindowTitle(titolo);
    m_servita = servita;
    m_interroga = std::move(interroga);
    // The window is reused, so the last choice is dropped first; otherwise a cancelled lookup
    // would still answer with the row of the one before.
    m_scelta = false;
    m_recordScelto.clear();
    m_cerca->setText(testoIniziale);
    Aggiorna();
    m_cerca->setFocus();
}

// Applies colours, margins and image side at once, and can be called again and again: every
// setting is written anew, so nothing of the previous look stays behind.
void FinestraRicerca::ImpostaAspetto(const Aspetto& aspetto) {
    m_aspetto = aspetto;
    QPalette colori = m_griglia->palette();
    const QPalette sistema = QApplication::palette(m_griglia);
    // Both groups are set so that the chosen row keeps its colour while the window is inactive. A
    // negative number writes the system's colours back, which undoes the colour of an earlier
    // lookup; a given colour goes with black text.
    for (const auto gruppo : {QPalette::Active, QPalette::Inactive}) {
        colori.setColor(gruppo, QPalette::Highlight,
                        aspetto.coloreSelezione < 0 ? sistema.color(gruppo, QPalette::Highlight)
                                                    : UtilGenerali::ColoreDaBgr(aspetto.coloreSelezione));
        colori.setColor(gruppo, QPalette::HighlightedText,
                        aspetto.coloreSelezione < 0 ? sistema.color(gruppo, QPalette::HighlightedText)
                                                    : QColor(Qt::black));
    }
    m_griglia->setPalette(colori);

    // The image takes the room on its side; the other sides keep theirs empty.
    const QString dove = aspetto.dove.trimmed().toUpper();
    // The grid was added first and the image second, so the direction alone decides the image's
    // side: BottomToTop puts the image above, RightToLeft puts it on the left.
    const QBoxLayout::Direction direzione = dove == QLatin1String("A")   ? QBoxLayout::BottomToTop
                                            : dove == QLatin1String("B") ? QBoxLayout::TopToBottom
                                            : dove == QLatin1String("S") ? QBoxLayout::RightToLeft
                                                                         : QBoxLayout::LeftToRight;
    m_area->setDirection(direzione);
    int sinistra = aspetto.margineSinistra, sopra = aspetto.margineSopra, destra = aspetto.margineDestra,
        sotto = aspetto.margineSotto;
    const bool verticale = direzione == QBoxLayout::BottomToTop || direzione == QBoxLayout::TopToBottom;
    // The swap moves the margin of the image's side into stanza and leaves 0 in its place. With
    // images on, "B" and margins of 10 all round except 150 below, stanza becomes 150 and the
    // bottom margin 0, so the image fills the room that would have stayed empty.
    int stanza = 0;
    if (aspetto.immagini)
        std::swap(stanza, dove == QLatin1String("A")   ? sopra
                          : dove == QLatin1String("B") ? sotto
                          : dove == QLatin1String("S") ? sinistra
                                                       : destra);
    const QMargins margini(sinistra, sopra, destra, sotto);
    m_area->setContentsMargins(margini);
    // A side without room hides the image even when images are asked for.
    m_immagine->setVisible(aspetto.immagini && stanza > 0);
    // The limits are opened first because an earlier look may have fixed the other dimension:
    // after a fixed height for "A", a change to "S" must free the height again before it fixes the
    // width.
    m_immagine->setMinimumSize(0, 0);
    m_immagine->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (verticale)
        m_immagine->setFixedHeight(stanza);
    else
        m_immagine->setFixedWidth(stanza);
    mostraImmagine();
}

// Redraws the picture for the current row. It starts from an empty label, so each early return
// below leaves no picture of another row; a column the query does not give reads as an empty name
// and ends the same way.
void FinestraRicerca::mostraImmagine() {
    m_immagine->clear();
    // isVisibleTo asks whether the label would show along with the window, so it also answers true
    // while Prepara runs before the window is on screen.
    if (!m_immagine->isVisibleTo(this) || m_aspetto.colonnaImmagine.trimmed().isEmpty())
        return;
    const int riga = m_griglia->currentIndex().row();
    if (riga < 0 || riga >= m_modello->rowCount())
        return;
    const QString nome = m_modello->record(riga).value(m_aspetto.colonnaImmagine.trimmed()).toString().trimmed();
    if (nome.isEmpty())
        return;
    // An absolute name, or a blank folder, leaves the name as it is; otherwise "a.png" in the
    // folder "C:/img" gives "C:/img/a.png".
    const QString percorso = QDir::isAbsolutePath(nome) || m_aspetto.cartellaImmagini.trimmed().isEmpty()
                                 ? nome
                                 : QDir(m_aspetto.cartellaImmagini.trimmed()).filePath(nome);
    QPixmap immagine(percorso);
    if (immagine.isNull()) {
        m_immagine->setText(QStringLiteral("Immagine non trovata"));
        return;
    }
    // At real size a picture larger than the room shows its centre; otherwise it is fitted, proportions kept.
    if (!m_aspetto.dimensioniReali)
        immagine = immagine.scaled(m_immagine->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_immagine->setPixmap(immagine);
}

// An unknown column and a lookup without a choice both give index -1, and so an invalid QVariant.
QVariant FinestraRicerca::ValoreScelto(const QString& colonna) const {
    const int i = m_recordScelto.indexOf(colonna);
    return i >= 0 ? m_recordScelto.value(i) : QVariant();
}

// On a visible window reject also ends a modal run with the cancelled result, which hiding alone
// would not state.
void FinestraRicerca::HideFrm() {
    if (isVisible())
        reject();
    hide();
}

// The words take the same paths as the buttons, in any letter case; a word not listed here does
// nothing.
void FinestraRicerca::ButtonComando(const QString& psKey) {
    if (psKey.compare(QLatin1String("Aggiorna"), Qt::CaseInsensitive) == 0)
        Aggiorna();
    else if (psKey.compare(QLatin1String("Scegli"), Qt::CaseInsensitive) == 0)
        Scegli();
    else if (psKey.compare(QLatin1String("Annulla"), Qt::CaseInsensitive) == 0)
        reject();
}

bool FinestraRicerca::eventFilter(QObject* oggetto, QEvent* evento) {
    // Up and down in the search box move through the grid; Enter chooses.
    if (oggetto == m_cerca && evento->type() == QEvent::KeyPress) {
        auto* tasto = static_cast<QKeyEvent*>(evento);
        const int riga = m_griglia->currentIndex().row();
        if (tasto->key() == Qt::Key_Down || tasto->key() == Qt::Key_Up) {
            // With no current row riga is -1, so Down goes to row 0. On the last of 5 rows Down
            // gives 5, held at 4.
            const int nuova = qBound(0, riga + (tasto->key() == Qt::Key_Down ? 1 : -1), m_modello->rowCount() - 1);
            m_griglia->selectRow(nuova);
            // The key stops here, so the focus and the text cursor stay in the search box.
            return true;
        }
    }
    return QDialog::eventFilter(oggetto, evento);
}

// Does nothing until Prepara has given a query. On a failed query the grid is emptied and the
// status line tells the error, while the window stays open for another text.
void FinestraRicerca::Aggiorna() {
    if (!m_interroga)
        return;
    QSqlQuery q = m_interroga(m_cerca->text());
    if (q.lastError().isValid()) {
        m_modello->clear();
        m_stato->setText(QStringLiteral("Errore nella ricerca: ") +
                         ErroriDatabase::Errore(q.lastError(), objectName()).descrizione());
        return;
    }
    m_modello->setQuery(std::move(q));
    // The model may load rows in blocks; reading them all makes rowCount the true total, which the
    // status line and the limit on the starting row rely on.
    while (m_modello->canFetchMore())
        m_modello->fetchMore();
    // The captions are matched against the columns of the new result, so they must follow
    // setQuery.
    mostraDidascalie();
    m_stato->setText(QStringLiteral("%1 righe").arg(m_modello->rowCount()));
    if (m_modello->rowCount() > 0) {
        // A locked row beyond the end falls back to the last one: oiSpostaCurs 8 with 5 rows
        // selects row 4.
        const int riga = obLockSpostaCurs ? qBound(0, oiSpostaCurs, m_modello->rowCount() - 1) : 0;
        m_griglia->selectRow(riga);
    }
    // With no rows nothing gets selected and no row change is signalled, so this call is what
    // wipes the previous picture.
    mostraImmagine();
}

// Goes through all columns for each caption, so columns sharing a name all get it; with two
// captions for one name the later wins, and a blank one is passed over.
void FinestraRicerca::mostraDidascalie() {
    const QSqlRecord colonne = m_modello->record();
    for (const auto& [nome, didascalia] : m_aspetto.didascalie) {
        // The engines differ in the letter case of the names they give back.
        for (int c = 0; c < colonne.count(); ++c)
            if (colonne.fieldName(c).compare(nome, Qt::CaseInsensitive) == 0 && !didascalia.trimmed().isEmpty())
                m_modello->setHeaderData(c, Qt::Horizontal, didascalia);
    }
}

// Without a valid current row the window stays open and nothing is recorded, so a double click or
// Enter on an empty grid does not close it.
void FinestraRicerca::Scegli() {
    const int riga = m_griglia->currentIndex().row();
    if (riga < 0 || riga >= m_modello->rowCount())
        return;
    m_recordScelto = m_modello->record(riga);
    m_scelta = true;
    accept();
}
