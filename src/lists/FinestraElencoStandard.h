#pragma once

#include <QString>
#include <QVariant>

#include "ControllerLista.h"
#include "InterfacceElenco.h"

class QToolBar;
class QWidget;

namespace lists {

// The grid list engine's call-backs that every list window answers alike: field attributes, bookmark, refresh,
// close, menu and the list-print word. The window gives its engine, its toolbar and its column layout.
class FinestraElencoStandard : public FinestraElenco {
public:
    QVariant ovField(int piColIndex, const QString& psProprieta) override;
    QString ovfrmBookmark() const override { return m_segnalibro; }
    void ovfrmBookmark(const QString& psBookmark) override;
    void DatRefresh() override;
    void ChiudiFrm() override;
    void MenuFrm() override;
    int oiStaAtt() const override;
    void oiStaAtt(int piStaAtt) override;

    virtual ElencoLista* ogCtrlEle() = 0;
    virtual QToolBar* tolCtrlEle() const = 0;

protected:
    explicit FinestraElencoStandard(QWidget* finestra) : m_finestraElenco(finestra) {}
    // Names the list's print on its engine: the code `codice` (the section of its saved options), this program
    // and the title `titolo` (the window's own caption, without the company's name).
    void ImpostaIdentitaStampa(const QString& codice, const QString& titolo);

private:
    QWidget* m_finestraElenco;
    QString m_segnalibro;
};

} // namespace lists
