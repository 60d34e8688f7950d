/*
 * Wraps the document services that report through a message list, so that a test can call them
 * with the window's behaviour: run, show the messages, return the result. Each wrapper supplies
 * the list through Mostrando and passes its other arguments on unchanged. Tests that need to look
 * at the messages themselves call the documents functions directly.
 */
#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

#include "CancellazioneDocumento.h"
#include "CopiaDocumento.h"
#include "CopiaLavoro.h"
#include "MessaggiServizio.h"
#include "ScontiTabella.h"
#include "TrasferimentoRighe.h"

// The document services as a window calls them: the service runs, then the window shows what it handed back.
// The tests that check the dialogs a failure ends in call these.
namespace mostrati {

// The result is kept first and the messages shown after the service has returned. If the service
// throws, the exception goes straight to the caller and nothing is shown. The service has to
// return a value, because its result is stored.
template <typename F> auto Mostrando(F servizio) {
    util::MessaggiServizio messaggi;
    const auto esito = servizio(messaggi);
    util::MostraMessaggi(messaggi);
    return esito;
}

// The service takes the message list before the optional fields, so the wrapper puts them back in
// that order.
inline int TrasferisciRighe(qint16 anno, qint32 numero, const QVariant& origine, const QVariant& destinazione,
                            bool svuotaSeErrore, bool chiaveNumRif, const QVariantList& campi = QVariantList()) {
    return Mostrando([&](util::MessaggiServizio& m) {
        return documents::TrasferisciRighe(anno, numero, origine, destinazione, svuotaSeErrore, chiaveNumRif, m, campi);
    });
}

inline bool SvuotaAppoggio(qint16 anno, qint32 numero, const QVariant& a, const QVariant& b, const QVariant& rigaId,
                           bool soloAppoggio, const QVariant& c = QVariant()) {
    return Mostrando([&](util::MessaggiServizio& m) {
        return documents::SvuotaAppoggio(anno, numero, a, b, rigaId, soloAppoggio, m, c);
    });
}

inline int CopiaDocumento(qint16 annoOrigine, qint32 numeroOrigine, qint16 annoNuovo, qint32 numeroNuovo,
                          const QVariant& origine, const QVariant& destinazione,
                          const QVariantList& campi = QVariantList()) {
    return Mostrando([&](util::MessaggiServizio& m) {
        return documents::CopiaDocumento(annoOrigine, numeroOrigine, annoNuovo, numeroNuovo, origine, destinazione, m,
                                         campi);
    });
}

// alias is passed by reference through the lambda too, so what the service writes to it reaches
// the caller.
inline long CancellaDocumento(const QString& tipo, qint16 anno, qint32 numero, QString& alias) {
    return Mostrando(
        [&](util::MessaggiServizio& m) { return documents::CancellaDocumento(tipo, anno, numero, alias, m); });
}

inline long CancellaRigheTabella(const QVariant& tabella, qint16 anno, qint32 numero, const QString& colonna) {
    return Mostrando(
        [&](util::MessaggiServizio& m) { return documents::CancellaRigheTabella(tabella, anno, numero, colonna, m); });
}

inline long CancellaFatAccum(qint16 anno, qint32 numero) {
    return Mostrando([&](util::MessaggiServizio& m) { return documents::CancellaFatAccum(anno, numero, m); });
}

// Opening and closing the working copy both take alias by reference, so a test should hand the
// same variable to the two calls.
inline bool ApriCopiaLavoro(const QString& tipo, const QString& descrizione, qint16 anno, qint32 numero,
                            const QString& gestione, int modo, QString& alias, bool giaBloccato) {
    return Mostrando([&](util::MessaggiServizio& m) {
        return documents::ApriCopiaLavoro(tipo, descrizione, anno, numero, gestione, modo, alias, giaBloccato, m);
    });
}

inline bool ChiudiCopiaLavoro(qint16 anno, qint32 numero, bool storno, bool cancella, QString& alias,
                              bool aggiornaMovimenti) {
    return Mostrando([&](util::MessaggiServizio& m) {
        return documents::ChiudiCopiaLavoro(anno, numero, storno, cancella, alias, aggiornaMovimenti, m);
    });
}

} // namespace mostrati
