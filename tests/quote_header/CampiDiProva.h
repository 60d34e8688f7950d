#pragma once

#include <QLabel>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "AbilitazioniSuiControlli.h"
#include "AspettoTestata.h"
#include "ClienteTestata.h"
#include "CodiciInesistenti.h"
#include "DecodificheSuiControlli.h"
#include "DecodificheTestata.h"
#include "MessaggioTestata.h"
#include "MonetaNellaFinestra.h"
#include "PaginaSchedaTestata.h"
#include "PaginaSuRichiesta.h"
#include "PiedeTestata.h"
#include "RegistrazioneTestata.h"

// The header's own controls laid out on a bare widget, with the decoders' needs on them: no page controller; the
// footer, the decoders and the currency on those controls.
class CampiDiProva {
public:
    CampiDiProva() {
        ui.Costruisci(finestra, finestra);
        pagina.Rilascia();
        piede.Collega(ui);
    }

    // The text of the status bar's message panel.
    QString Messaggio() const { return ui.pannelli.value(QStringLiteral("Messaggio"))->text(); }

    QWidget finestra;
    quote_header::AspettoTestata ui;
    quote_header::PaginaSuRichiesta pagina;
    // How the document type prices the quote ("L" from the price lists) and the price list's currency.
    QString qualeImporto, monetaListino;

    quote_header::PiedeTestata piede{{pagina, finestra, moneta}};
    quote_header::AbilitazioniSuiControlli abilitazioni{ui, qualeImporto, monetaListino};
    util::CodiciInesistenti inesistenti;
    quote_header::ClienteRicordato cliente;
    quote_header::DecodificheSuiControlli suiControlli{ui, {abilitazioni, inesistenti, cliente}};
    quote_header::DecodificheTestata decodifiche{suiControlli};
    quote_header::MessaggioTestata messaggio{ui, finestra};
    quote_header::MonetaNellaFinestra moneta{
        ui, [] {}, {pagina, finestra, messaggio, decodifiche, piede, monetaListino}};
};
