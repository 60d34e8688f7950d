#pragma once

#include <QVariant>
#include <QVariantList>

#include "TrasferimentoRighe.h"

namespace documents {

// Copies every row of document (annoOrigine, numeroOrigine) of one table of the document-type definition into
// another (or the same) under the new key: each copy gets Anno = annoNuovo and NumRif = numeroNuovo, then the
// pairs of `campi` (field name, value ...). Rows already under the new key stay. Answers 0 when done (also with
// no source row) and 1 on failure: silently when the record-set component's copy failed (the caller reports
// it), with the error box added to `messaggi` otherwise. The rows copied before a failure stay. Never throws.
int CopiaDocumento(qint16 annoOrigine, qint32 numeroOrigine, qint16 annoNuovo, qint32 numeroNuovo,
                   const QVariant& tabellaOrigine, const QVariant& tabellaDestinazione,
                   util::MessaggiServizio& messaggi, const QVariantList& campi = QVariantList());

// CopiaDocumento without any message: the failure is described in the answer (MessaggiTrasferimento tells it),
// so that a caller inside a transaction can roll back before the user is told. Never throws.
EsitoTrasferimento CopiaDocumentoSenzaMessaggi(qint16 annoOrigine, qint32 numeroOrigine, qint16 annoNuovo,
                                               qint32 numeroNuovo, const QVariant& tabellaOrigine,
                                               const QVariant& tabellaDestinazione,
                                               const QVariantList& campi = QVariantList());

} // namespace documents
