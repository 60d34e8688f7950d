/*
 * Makes, loads, shows and pages the quote list window, and hands the key picked there to the
 * header's page controller. The window is first made by Crea and later registered and loaded by
 * carica, which makes it itself if needed. Until it is registered this object must delete it;
 * afterwards the registry does, and m_caricata records which case holds.
 */
#include "ListaSchedaTestata.h"

#include "ContestoProgramma.h"
#include "FrameworkFinestre.h"
#include "GestPaginaLista.h"
#include "GestPaginaScheda.h"
#include "InterfacceElenco.h"
#include "InterfacceFinestre.h"
#include "RegistroFinestre.h"

namespace quote_header {

FinestreTestata& finestreTestata() {
    return StatoProgramma<FinestreTestata>();
}

ListaSchedaTestata::ListaSchedaTestata(QWidget* testata) : m_testata(testata) {}

ListaSchedaTestata::~ListaSchedaTestata() {
    // A list window never loaded belongs to nobody else; a loaded one is the registry's.
    if (m_lista && !m_caricata)
        m_lista->deleteLater();
}

// Order and key are kept so that carica can make the window again later. A window that still
// exists is reused and just receives the new values.
QWidget* ListaSchedaTestata::Crea(const QString& osListaOrdin, const QString& osKeySec) {
    m_ordine = osListaOrdin;
    m_chiaveSec = osKeySec;
    if (!m_lista)
        m_lista = shell::finestre().Crea(QStringLiteral("frmPrvTestLis"));
    if (!m_lista)
        return nullptr;
    if (auto* ordinabile = dynamic_cast<FinestraOrdineLista*>(m_lista.data()))
        ordinabile->ImpostaOrdineLista(osListaOrdin);
    if (auto* l = dynamic_cast<shell::FinestraLanciabile*>(m_lista.data()))
        l->osKeySec = osKeySec;
    return m_lista;
}

void ListaSchedaTestata::impOggBase(GestPaginaScheda* pgCtrlSch) {
    m_scheda = pgCtrlSch;
    collega();
}

// The list's search engine hands the chosen key to this object.
void ListaSchedaTestata::collega() {
    auto* controllata = dynamic_cast<util::FinestraControllata*>(m_lista.data());
    if (!controllata)
        return;
    if (auto* pagina = dynamic_cast<GestPaginaLista*>(controllata->ogLisPag()))
        pagina->ImpostaPaginaScheda(this);
}

bool ListaSchedaTestata::carica() {
    // The flag alone is not enough: the QPointer turns null when the window is deleted elsewhere,
    // and a new one is then made.
    if (m_caricata && m_lista)
        return true;
    if (!m_lista && !Crea(m_ordine, m_chiaveSec))
        return false;
    auto* l = dynamic_cast<shell::FinestraLanciabile*>(m_lista.data());
    if (!l)
        return false;
    collega();
    shell::finestre().Registra(m_lista);
    // Set before Carica runs, because the registry already owns the window and the destructor must
    // leave it alone.
    m_caricata = true;
    l->Carica();
    // Linked again after loading, since the list's page controller may exist only from then on.
    collega();
    // A load result of -1 drops the window, so the next request starts from a fresh one.
    if (l->oiLoadOk() == -1) {
        shell::finestre().Scarica(m_lista);
        m_lista = nullptr;
        m_caricata = false;
        return false;
    }
    return true;
}

void ListaSchedaTestata::MostraLista() {
    if (!carica())
        return;
    m_lista->show();
    m_lista->raise();
    m_lista->activateWindow();
}

// Paging never loads the list: without a window or its page controller nothing happens.
void ListaSchedaTestata::ListaAvanti() {
    if (auto* c = dynamic_cast<util::FinestraControllata*>(m_lista.data()))
        if (auto* pagina = dynamic_cast<GestPaginaLista*>(c->ogLisPag()))
            pagina->PaginaAvanti();
}

void ListaSchedaTestata::ListaIndietro() {
    if (auto* c = dynamic_cast<util::FinestraControllata*>(m_lista.data()))
        if (auto* pagina = dynamic_cast<GestPaginaLista*>(c->ogLisPag()))
            pagina->PaginaIndietro();
}

// The header shows the picked quote first and then comes to the front, which it does even when no
// controller is set.
void ListaSchedaTestata::ApriChiaveDaLista(const QVariantList& chiave) {
    if (m_scheda)
        m_scheda->MostraChiave(chiave);
    TornaDaLista();
}

void ListaSchedaTestata::TornaDaLista() {
    if (!m_testata)
        return;
    m_testata->raise();
    m_testata->activateWindow();
}

void ListaSchedaTestata::AvvisoChiusuraLista(int piModo) {
    (void)piModo;
    // the registry deletes the window; the next "Lista" makes a new one
    m_caricata = false;
}

} // namespace quote_header
