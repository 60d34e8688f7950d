#include "frmPrvTest.h"

#include <QAction>
#include <QCloseEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "MenuComandi.h"
#include "PaginaSchedaTestata.h"
#include "TastiFinestra.h"

namespace quote_header {

frmPrvTest::frmPrvTest(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmPrvTest"));
    setWindowTitle(QStringLiteral("Gestione Preventivi"));
    // The window is designed for the 8-point sans-serif of the suite's windows.
    QFont carattere = font();
    carattere.setPointSize(8);
    setFont(carattere);
    m_ui.Costruisci(*this, *this);
    collegaControlli();
    m_piede.Collega(m_ui);
    m_scadenze.Collega(m_ui);
}

frmPrvTest::~frmPrvTest() {
    if (m_ui.dbgDett)
        m_ui.dbgDett->setModel(nullptr);
}

// Each control's events reach the window's handler of its kind, with the control's index.
void frmPrvTest::collegaControlli() {
    connect(m_ui.barra, &QToolBar::actionTriggered, this,
            [this](QAction* azione) { m_comandi.ButtonComando(azione->objectName()); });
    for (int i = 0; i < m_ui.comAnno.size(); ++i)
        connect(m_ui.comAnno[i], &QToolButton::clicked, this, [this, i] { m_comandi.ComAnno_Click(i); });
    connect(m_ui.tasPagine, &QTabBar::currentChanged, this, [this](int indice) { m_comandi.TasPagine_Click(indice); });
    for (auto c = m_ui.caselle.cbegin(); c != m_ui.caselle.cend(); ++c)
        if (auto* box = qobject_cast<QLineEdit*>(c.value()))
            connect(box, &QLineEdit::textEdited, this, [this, indice = c.key()] { txt_Change(indice); });
    for (auto b = m_ui.comHlp.cbegin(); b != m_ui.comHlp.cend(); ++b)
        connect(b.value(), &QToolButton::clicked, this, [this, indice = b.key()] { m_comandi.ComHlp_Click(indice); });
    for (auto c = m_ui.che.cbegin(); c != m_ui.che.cend(); ++c)
        connect(c.value(), &QCheckBox::clicked, this, [this, indice = c.key()] { m_comandi.che_Click(indice); });
    for (auto c = m_ui.cob.cbegin(); c != m_ui.cob.cend(); ++c)
        connect(c.value(), &QComboBox::activated, this, [this, indice = c.key()] { m_comandi.Cob_Click(indice); });
    connect(m_ui.dbgDett, &QTableView::doubleClicked, this, [this] { m_comandi.dbgDett_DblClick(); });
    m_grigliaRighe.Collega(m_ui.dbgDett);
    connect(m_ui.timCtrlSch, &QTimer::timeout, this, [this] { m_comandi.Timer(); });
    connect(m_ui.timDupl, &QTimer::timeout, this, [this] { m_duplicazione.TimDupl_Timer(); });
}

// ---- accessors -----------------------------------------------------------------------------------------

QLineEdit* frmPrvTest::txt(int indice) const {
    return m_ui.txt(indice);
}

QLabel* frmPrvTest::lab(int indice) const {
    return m_ui.lab.value(indice);
}

QLabel* frmPrvTest::label1(int indice) const {
    return m_ui.label1.value(indice);
}

QLabel* frmPrvTest::Pannello(const QString& chiave) const {
    return m_ui.pannelli.value(chiave);
}

QWidget* frmPrvTest::CampoTxt(int indice, bool appo) {
    return m_operazioniSuiControlli.CampoTxt(indice, appo);
}

// ---- the page controller, the load and the closing --------------------------------------------------------

util::ControllerFinestra* frmPrvTest::ogCtrlSch() {
    return Scheda();
}

PaginaSchedaTestata* frmPrvTest::Scheda() {
    return m_pagina.Scheda();
}

void frmPrvTest::closeEvent(QCloseEvent* evento) {
    bool annulla = false;
    m_chiusura.Scarica(annulla);
    evento->setAccepted(!annulla);
}

void frmPrvTest::MenuFrm() {
    shell::TornaAlMenuPrg();
}

// ---- keys and events ----------------------------------------------------------------------------------------

void frmPrvTest::Form_KeyPress(int& KeyAscii) {
    KeyAscii = util::FiltraTasto(KeyAscii);
}

bool frmPrvTest::eventFilter(QObject* oggetto, QEvent* evento) {
    m_comandi.Filtra(oggetto, evento);
    return QWidget::eventFilter(oggetto, evento);
}

} // namespace quote_header
