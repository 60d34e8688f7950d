#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "FinestraListaScheda.h"
#include "InterfacceElenco.h"

// The quote list window as the header window's page controller drives it. The list window comes from the
// window registry's maker "frmPrvTestLis" (a later folder); it is loaded and shown on the first "Lista", and
// the key the user picks there goes to the controller's MostraChiave.
namespace quote_header {

// The quote list window serving the header window's page controller while one is made: program-wide, as the
// other windows and the tests reach it.
struct FinestreTestata {
    QPointer<QWidget> frmPrvTestLis;
};

FinestreTestata& finestreTestata();

class ListaSchedaTestata : public FinestraListaScheda, public PaginaSchedaLista {
public:
    // `testata`: the header window, brought forward when a quote is picked.
    explicit ListaSchedaTestata(QWidget* testata);
    ~ListaSchedaTestata() override;

    // Makes the list window (not loaded yet); nullptr when the program has no maker for it.
    QWidget* Crea(const QString& osListaOrdin, const QString& osKeySec);
    QWidget* Finestra() const { return m_lista; }

    void impOggBase(GestPaginaScheda* pgCtrlSch) override;
    void MostraLista() override;
    void ListaAvanti() override;
    void ListaIndietro() override;

    void ApriChiaveDaLista(const QVariantList& chiave) override;
    void TornaDaLista() override;
    void AvvisoChiusuraLista(int piModo) override;

private:
    bool carica();
    void collega();

    QPointer<QWidget> m_testata;
    QPointer<QWidget> m_lista;
    GestPaginaScheda* m_scheda = nullptr;
    bool m_caricata = false;
    QString m_ordine, m_chiaveSec;
};

} // namespace quote_header
