// The rows window: its controls (AspettoRighe) and their wiring to the window's handlers.
#include "frmPrvDett.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "GestPaginaRighe.h"
#include "PreventivoDelleRighe.h"
#include "UtilGenerali.h"

namespace quote_rows {

frmPrvDett::frmPrvDett(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmPrvDett"));
    setWindowTitle(QStringLiteral("Dettagli Preventivi"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    QFont carattere = font();
    carattere.setPointSize(8);
    setFont(carattere);
    m_ui.Costruisci(*this, *this);
    collegaControlli();
}

frmPrvDett::~frmPrvDett() {
    if (m_ui.dbgRiga)
        m_ui.dbgRiga->setModel(nullptr);
    // The header is never left disabled: a window that goes without its unload still hands control back.
    if (m_caricamento.Esito() == 1)
        m_chiusura.Restituisci(false, false);
}

QLineEdit* frmPrvDett::txt(int indice) const {
    return m_ui.Testo(indice);
}

QAction* frmPrvDett::Pulsante(const QString& chiave) const {
    return m_ui.Pulsante(chiave);
}

qint16 frmPrvDett::Anno() const {
    return AnnoPreventivo(m_c);
}

qint32 frmPrvDett::NumRif() const {
    return NumRifPreventivo(m_c);
}

// The controls' signals to the window's handlers; the boxes' focus and keys come through the event filter.
void frmPrvDett::collegaControlli() {
    connect(m_ui.barra, &QToolBar::actionTriggered, this, &frmPrvDett::tolCtrlRig_ButtonClick);
    connect(m_ui.comTipoRic, &QPushButton::clicked, this, &frmPrvDett::ComTipoRic_Click);
    for (int indice : m_ui.cob.keys())
        connect(m_ui.cob.value(indice), &QComboBox::currentIndexChanged, this, [this, indice] { Cob_Click(indice); });
    // code that sets a check box runs the handler too, as the article loading counts on
    for (int indice : m_ui.che.keys())
        connect(m_ui.che.value(indice), &QCheckBox::toggled, this, [this, indice] { m_legame.Spuntata(indice); });
    connect(m_ui.comCompetenza, &QPushButton::clicked, this, [this] { com_Click(Campo::DataCompDa); });
    for (int indice : m_ui.comTipoRiga.keys())
        connect(m_ui.comTipoRiga.value(indice), &QPushButton::clicked, this,
                [this, indice] { ComTipoRiga_Click(indice); });
    connect(m_ui.tasPagine, &QTabBar::currentChanged, this, &frmPrvDett::TasPagine_Click);
    for (int indice : m_ui.comHlp.keys())
        connect(m_ui.comHlp.value(indice), &QToolButton::clicked, this, [this, indice] { ComHlp_Click(indice); });
    connect(m_ui.timCtrlRig, &QTimer::timeout, this, &frmPrvDett::timCtrlRig_Timer);
}

} // namespace quote_rows
