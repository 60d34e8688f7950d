/*
 * A search dialog that fills its grid from a query supplied by the caller and keeps a copy of the
 * chosen record. Prepara comes first: it stores the query function and runs the first search, and
 * each edit of the search text runs it again through Aggiorna. Scegli copies the current row and
 * accepts the dialog, after which ValoreScelto reads its columns by name.
 */
#include "FinestraRicerca.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQueryModel>
#include <QTableView>
#include <QVBoxLayout>

FinestraRicerca::FinestraRicerca(QWidget* parent)
    : QDialog(parent), m_cerca(new QLineEdit(this)), m_griglia(new QTableView(this)), m_stato(new QLabel(this)),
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

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(m_stato, 1);
    pulsanti->addWidget(m_menu);
    pulsanti->addWidget(m_scegli);
    pulsanti->addWidget(m_annulla);
    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(m_cerca);
    colonna->addWidget(m_griglia, 1);
    colonna->addLayout(pulsanti);
    resize(640, 420);

    // Enter in the search box presses this button, which is why the event filter handles only the
    // arrows.
    m_scegli->setDefault(true);
    m_cerca->installEventFilter(this);
    // textEdited fires for the user's typing but not for setText, so Prepara has to call Aggiorna
    // itself.
    connect(m_cerca, &QLineEdit::textEdited, this, &FinestraRicerca::Aggiorna);
    connect(m_griglia, &QTableView::doubleClicked, this, &FinestraRicerca::Scegli);
    connect(m_scegli, &QPushButton::clicked, this, &FinestraRicerca::Scegli);
    connect(m_annulla, &QPushButton::clicked, this, &FinestraRicerca::reject);
    connect(m_menu, &QPushButton::clicked, this, [this] {
        // The dialog is closed as cancelled before the signal goes out, so a receiver finds it
        // already dismissed.
        reject();
        emit MenuRichiesto();
    });
}

void FinestraRicerca::Prepara(const QString& titolo, QWidget* servita, const QString& testoIniziale,
                              Interrogazione interroga) {
    setWindowTitle(titolo);
    m_servita = servita;
    m_interroga = std::move(interroga);
    // Forgets the previous choice, so that a cancelled search cannot return the record of an
    // earlier one.
    m_scelta = false;
    m_recordScelto.clear();
    m_cerca->setText(testoIniziale);
    Aggiorna();
    m_cerca->setFocus();
}

// A null variant means that nothing was chosen or that the record has no such column.
QVariant FinestraRicerca::ValoreScelto(const QString& colonna) const {
    const int i = m_recordScelto.indexOf(colonna);
    return i >= 0 ? m_recordScelto.value(i) : QVariant();
}

void FinestraRicerca::HideFrm() {
    if (isVisible())
        reject();
    hide();
}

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
            // With no current row riga is -1, so Down goes to row 0; on the last row Down stays
            // there.
            const int nuova = qBound(0, riga + (tasto->key() == Qt::Key_Down ? 1 : -1), m_modello->rowCount() - 1);
            m_griglia->selectRow(nuova);
            // The key is consumed here, so the focus and the text cursor stay in the search box.
            return true;
        }
    }
    return QDialog::eventFilter(oggetto, evento);
}

void FinestraRicerca::Aggiorna() {
    if (!m_interroga)
        return;
    QSqlQuery q = m_interroga(m_cerca->text());
    if (q.lastError().isValid()) {
        // The old rows go away, so none can be chosen under a search that failed.
        m_modello->clear();
        m_stato->setText(QStringLiteral("Errore nella ricerca: ") + q.lastError().text());
        return;
    }
    m_modello->setQuery(std::move(q));
    // The model loads rows in blocks when the driver cannot tell the result's size; fetching them
    // all makes the count shown and the row limits below exact.
    while (m_modello->canFetchMore())
        m_modello->fetchMore();
    m_stato->setText(QStringLiteral("%1 righe").arg(m_modello->rowCount()));
    if (m_modello->rowCount() > 0) {
        // With the lock on, the cursor goes to row oiSpostaCurs, held within the result: 12 with 5
        // rows gives row 4. Otherwise the first row is taken.
        const int riga = obLockSpostaCurs ? qBound(0, oiSpostaCurs, m_modello->rowCount() - 1) : 0;
        m_griglia->selectRow(riga);
    }
}

void FinestraRicerca::Scegli() {
    const int riga = m_griglia->currentIndex().row();
    // With no current row the dialog stays open and nothing is recorded.
    if (riga < 0 || riga >= m_modello->rowCount())
        return;
    m_recordScelto = m_modello->record(riga);
    m_scelta = true;
    accept();
}
