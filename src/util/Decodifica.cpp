/*
 * Decodes the code typed in a box into its description and columns through ComponenteRicerca(),
 * and opens a search when the code is not found. DecodCodice and DecodContoLista prepare their
 * arguments and hand over to DecodCodiceForm, which decodes, searches and, after a choice, decodes
 * again. DecodCodiceRecord and DecodDescrizione pass straight to the component and open no search
 * here. The search relies on the component's shared RetZeroRec setting, which is changed for its
 * duration and then put back.
 */
#include "Decodifica.h"

#include <QCoreApplication>
#include <QWidget>

#include "AiutiDecodifiche.h"
#include "CodiciTasti.h"
#include "Confronti.h"
#include "DefinizioniRicerca.h"
#include "Globali.h"
#include "ListeRicerca.h"
#include "ParametriMenu.h"
#include "UtilGenerali.h"
#include "Varianti.h"
#include "MessaggiComuni.h"

namespace util {
namespace {

// The lookup key of a code that does not exist: the user's personal key for the field, else `tasto`, and for
// -1 the option "DecodHelpAbil" ("C" F2, "D" F3, a number n the forced code -(n + 1)).
int TastoRicerca(const QString& campoRicerca, int tasto) {
    const auto& g = shell::globali();
    int codice = tasto;
    // The personal key wins even over a key the caller asked for; a stored 0 means the user has
    // set none.
    if (g.gbDecodHelpPersKey) {
        const int n = ggUtil().ValoreInteger(shell::LeggiParPers("Tutti", "Hlp" + campoRicerca, "0"));
        if (n != 0)
            codice = CodiciTasti::F1 + n - 1; // n is the F key's number
    }
    if (codice != -1)
        return codice;
    const QString abil = g.gsDecodHelpAbil.trimmed();
    if (UgualeA(abil, "C"))
        return CodiciTasti::F2;
    if (UgualeA(abil, "D"))
        return CodiciTasti::F3;
    const std::optional<double> n = UtilGenerali::LeggiNumero(abil);
    // An option of "5" gives -6. Numbers below 1 and unreadable text fall through to -1, which
    // leaves the key undecided.
    if (n && *n >= 1)
        return -(static_cast<int>(*n) + 1);
    return -1;
}

} // namespace

QVariant DecodCodice(const QString& campo, QWidget* casella, QWidget* etichetta, const QVariant& contesto, int diretto,
                     int interoPassante, const QString& testoPassante, QVariant* colonne, const QString& filtro,
                     int diretto2, int eventi) {
    const QString filtroArt = FiltroInattivi(campo, filtro, false);
    QVariant nessuna = QString();
    QVariant& col = colonne ? *colonne : nessuna;
    // An empty box or a direct request is decoded once and never leads to a search.
    if (ggUtil().EVuoto(casella) || diretto2 == VERO || diretto == VERO)
        return ComponenteRicerca().DecodificaControllo(campo, casella, etichetta, contesto, diretto, testoPassante,
                                                       interoPassante, col, filtroArt);
    // For accounts the search starts from the formatted code; an empty string leaves the box's
    // text as it is.
    const QString cercare = UgualeA(campo, "Conto") ? ggUtil().FormattaControllo(casella, "Conto") : QString();
    int aperta = 0;
    return DecodCodiceForm(campo, casella, etichetta, contesto, diretto, interoPassante, testoPassante, &col, filtroArt,
                           QString(), 0, QVariant(), -1, -1, cercare, aperta, 0, nullptr, eventi);
}

QVariant DecodCodiceForm(const QString& campo, QWidget* casella, QWidget* etichetta, const QVariant& contesto,
                         int diretto, int interoPassante, const QString& testoPassante, QVariant* colonne,
                         const QString& filtro, const QString& prefissoCampi, int interoRicerca,
                         const QVariant& filtroLista, int tasto, int ricercaAmmessa, const QString& testoCercare,
                         int& aperta, int eventiPrima, const QObject*, int eventiPreparazione) {
    // Stays 0 on every return before the search, so the caller can tell whether one was started.
    aperta = 0;
    QVariant nessuna = QString();
    QVariant& col = colonne ? *colonne : nessuna;
    if (!col.isValid())
        col = QString();
    const QString filtroArt = FiltroInattivi(campo, filtro, true);
    AiutiDecodifiche& aiuto = ComponenteRicerca();
    const auto& g = shell::globali();
    // The first pass decodes under the name the caller gave, while the search and the second pass
    // use "Articolo" in place of "ArticoloCod".
    const QString campoRicerca = UgualeA(campo, "ArticoloCod") ? QStringLiteral("Articolo") : campo;

    // Each pass decodes into a working copy of the asked columns; the caller gets the copy of the last pass.
    const QVariant richieste = col;
    QVariant copia;
    auto decodifica = [&](const QString& nome) {
        // Restarting from the requested columns keeps the first pass's results out of the second.
        copia = richieste;
        return aiuto.DecodificaControllo(nome, casella, etichetta, contesto, diretto, testoPassante, interoPassante,
                                         copia, filtroArt);
    };
    const int esito = decodifica(campo);
    // No search follows when the code was found, the box is empty, the option is "N", the caller
    // forbids it or a message is already open. The first pass's result is then final.
    if (esito == VERO || ggUtil().EVuoto(casella) || UgualeA(g.gsDecodHelpAbil, "N") || ricercaAmmessa == 0 ||
        shell::MessaggioAperto()) {
        col = copia;
        return esito;
    }

    // Here 0 asks for pending events to be processed, whereas eventiPrima below asks for it with a
    // value other than 0.
    if (eventiPreparazione == 0)
        QCoreApplication::processEvents();
    // A list filter from the caller replaces the plain filter in the search; the decoding passes
    // keep using filtroArt.
    const QString filtroRicerca = filtroLista.isValid() ? filtroLista.toString() : filtro;
    const int codiceTasto = TastoRicerca(campoRicerca, tasto);
    // Read before it is overwritten, so that both the normal path and the catch block can put it
    // back.
    const QVariant retZeroRec = aiuto.OggettoRicerca()->ovLeggiPar("RetZeroRec");
    QString testoTenuto;
    const bool sostituito = !testoCercare.isEmpty();
    if (sostituito) {
        testoTenuto = UtilGenerali::TestoControllo(casella);
        UtilGenerali::ImpostaTestoControllo(casella, testoCercare);
    }
    aperta = VERO;
    if (eventiPrima != 0)
        QCoreApplication::processEvents();
    aiuto.OggettoRicerca()->ovScriviPar("RetZeroRec", 1);

    int scelto = 0;
    try {
        const QVariant risposta = PreparaHelpRicerca(campoRicerca, casella, etichetta, codiceTasto, contesto, scelto,
                                                     prefissoCampi, interoRicerca, filtroRicerca);
        // When the first search ends with 1, nothing is chosen and the label shows the not-found
        // text, a second search is tried with the other key: F3 after F2, and F2 after anything
        // else.
        if (scelto == 0 && risposta.isValid() && risposta.toInt() == 1 &&
            UgualeA(UtilGenerali::TestoControllo(etichetta), TestoInesistente()))
            PreparaHelpRicerca(campoRicerca, casella, etichetta,
                               codiceTasto == CodiciTasti::F2 ? CodiciTasti::F3 : CodiciTasti::F2, contesto, scelto,
                               prefissoCampi, interoRicerca, filtroRicerca);
    } catch (...) {
        aiuto.OggettoRicerca()->ovScriviPar("RetZeroRec", retZeroRec);
        throw;
    }
    aiuto.OggettoRicerca()->ovScriviPar("RetZeroRec", retZeroRec);

    if (scelto == 0) {
        // Without a choice the box gets back the text it had before the search text replaced it.
        if (sostituito)
            UtilGenerali::ImpostaTestoControllo(casella, testoTenuto);
        col = copia;
        return 0;
    }
    // The chosen account is formatted before the second pass, which reads the code from the box.
    if (UgualeA(campo, "Conto") && sostituito)
        UtilGenerali::ImpostaTestoControllo(casella, ggUtil().FormattaValore(casella, "conto"));
    // The box now holds the chosen code, so description and columns must be decoded anew; this
    // pass's result is the one returned.
    const int secondo = decodifica(campoRicerca);
    col = copia;
    return secondo;
}

QVariant DecodContoLista(QWidget* casella, QWidget* etichetta, int diretto, int tipoConto, QVariant* colonne,
                         int ricercaAmmessa, const QString&) {
    // The typed text is kept before the box is reformatted, because the search starts from what
    // the user typed. If nothing is chosen, DecodCodiceForm restores the formatted text, which is
    // what it finds in the box.
    const QString digitato = UtilGenerali::TestoControllo(casella);
    UtilGenerali::ImpostaTestoControllo(casella, ggUtil().FormattaValore(casella, "conto"));
    int aperta = 0;
    return DecodCodiceForm("Conto", casella, etichetta, tipoConto, diretto, 0, QString(), colonne, QString(), QString(),
                           0, QVariant(), -1, ricercaAmmessa, digitato, aperta, 0, nullptr, 0);
}

QVariant DecodCodiceRecord(const QString& tabella, const QString& campo, QWidget* casella, QWidget* etichetta,
                           int intero5, int intero6, int intero7, const QString& colonnaDescrizione, QVariant* colonne,
                           const QVariant& riservato, const QString& filtro) {
    // Stands in for the columns when the caller passes a null pointer, since the component is
    // given a variable in either case.
    QVariant nessuna = QString();
    return ComponenteRicerca().DecodificaInRecord(tabella, campo, casella, etichetta, intero5, intero6, intero7,
                                                  colonnaDescrizione, colonne ? *colonne : nessuna, riservato,
                                                  FiltroInattivi(campo, filtro, false));
}

QVariant DecodDescrizione(const QString& codice, const QVariant& data, QWidget* casella, QVariant& dataCambio,
                          const QString& maschera, int flag, int numero) {
    return ComponenteRicerca().DescrizioneCodice(codice, data, casella, dataCambio, maschera, flag, numero);
}

} // namespace util
