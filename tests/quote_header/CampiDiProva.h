#pragma once

#include <QLabel>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "AbilitazioniSuiControlli.h"
#include "AspettoTestata.h"
#include "CampiSuiControlli.h"
#include "ClienteTestata.h"
#include "CodiciInesistenti.h"
#include "PaginaSchedaTestata.h"
#include "PaginaSuRichiesta.h"
#include "PiedeTestata.h"
#include "RegistrazioneTestata.h"

// The header's own controls laid out on a bare widget, with the boxes as the header's collaborators reach them:
// no page controller, no registered twins, a footer that reads nothing; the commands the boxes run are written
// down.
class CampiDiProva {
public:
    CampiDiProva() {
        ui.Costruisci(finestra, finestra);
        pagina.Rilascia();
    }

    // The text of the status bar's message panel.
    QString Messaggio() const { return ui.pannelli.value(QStringLiteral("Messaggio"))->text(); }

    QWidget finestra;
    quote_header::AspettoTestata ui;
    quote_header::PaginaSuRichiesta pagina;
    quote_header::GemelliNascosti gemelli;
    QStringList comandi;
    // How the document type prices the quote ("L" from the price lists) and the price list's currency.
    QString qualeImporto, monetaListino;

private:
    class PiedeFinto : public quote_header::FinestraPiede {
    public:
        quote_header::PaginaSchedaTestata* Scheda() override { return nullptr; }
        quote_header::TestataPreventivo TestataDaiCampi() const override { return {}; }
        quote_header::DecodificheTestataRighe DecodifichePerRighe() const override { return {}; }
        long ColoreStato() const override { return 0; }
    } m_piedeFinto;

public:
    quote_header::PiedeTestata piede{m_piedeFinto};
    quote_header::AbilitazioniSuiControlli abilitazioni{ui, qualeImporto, monetaListino};
    util::CodiciInesistenti inesistenti;
    quote_header::ClienteRicordato cliente;
    quote_header::CampiSuiControlli campi{
        ui,
        finestra,
        {.comando = [this](const QString& chiave) { comandi << chiave; }, .decodificaCodice = [](int, bool) {}},
        {pagina, gemelli, piede, abilitazioni, inesistenti, cliente}};
};
