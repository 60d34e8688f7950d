#pragma once

#include <QString>
#include <QStringList>

#include "CampiDiProva.h"
#include "CaricamentoCliente.h"
#include "ControlliTestata.h"
#include "DecodificheTestata.h"
#include "DialoghiScriptati.h"
#include "DichiarazioneNellaFinestra.h"
#include "DocumentoNellaFinestra.h"
#include "ImpostazioniTestata.h"
#include "ScadenzeTestata.h"

// The customer's loading and the document type's display on the header's own controls laid out on a bare widget
// (CampiDiProva), with the collaborators they reach; the window's own steps they set off are written down in the
// order they are asked for. With no page controller the quote is never new, so the instalments' warning never
// shows.
class ClienteDiProva : public CampiDiProva {
public:
    // The values the window keeps of its document type, one string each; how the type prices the quote and the
    // price list's currency are the ones the price list's controls read (CampiDiProva).
    struct Valori {
        QString magCausale, prezzoDDT, tabSconti, segno, pagamentoDoc, doveStampoDesLung, regimeMargine, listinoDoc,
            listIvato, listSconto, listModSconto;
        long ggScadCli = 0;
    };

    // True while the customer's boxes are open to typing.
    bool ClienteAperto() const { return ui.txt(quote_header::CampoTestata::RagSocCliVista)->isEnabled(); }

    Valori v;
    quote_header::ImpostazioniTestata imp;
    QStringList passi;
    DialoghiDiProva dialoghi;

private:
    quote_header::DecisioniCliente decisioni() {
        return {.mostraListino = [this](bool) { passi << QStringLiteral("MostraListino"); },
                .aggNonText = [this] { passi << QStringLiteral("AggNonText"); }};
    }

public:
    quote_header::ScadenzeTestata scadenze{{pagina, finestra, v.ggScadCli}};
    quote_header::CaricamentoCliente caricamento{ui,
                                                 decisioni(),
                                                 {pagina, finestra, inesistenti, decodifiche, abilitazioni, documento,
                                                  scadenze, dichiarazione, imp, v.pagamentoDoc}};
    quote_header::DichiarazioneNellaFinestra dichiarazione{ui, caricamento.Ricordato(), imp};
    quote_header::DocumentoNellaFinestra documento{
        ui,
        decisioni(),
        {.magCausale = v.magCausale,
         .prezzoDDT = v.prezzoDDT,
         .tabSconti = v.tabSconti,
         .ggScadCli = v.ggScadCli,
         .segno = v.segno,
         .qualeImporto = qualeImporto,
         .pagamentoDoc = v.pagamentoDoc,
         .doveStampoDesLung = v.doveStampoDesLung,
         .regimeMargine = v.regimeMargine,
         .listinoDoc = v.listinoDoc,
         .listIvato = v.listIvato,
         .monetaListino = monetaListino,
         .listSconto = v.listSconto,
         .listModSconto = v.listModSconto},
        {decodifiche, caricamento, inesistenti, abilitazioni, scadenze, pagina}};
};
