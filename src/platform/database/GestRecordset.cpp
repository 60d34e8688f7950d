/*
 * Turns text handles into open record-sets and passes each call on to the record-set it finds.
 * Opening runs the query first, then files the result in a hash under the lower-case handle; trova
 * looks it up for the calls that read, move and write. The hash owns the record-sets, while
 * m_ultimo is a bare pointer to the last one found, so opening and closing clear it before the
 * hash changes. The two copying calls answer a run-time error as a negative number instead of
 * letting it out.
 */
#include "GestRecordset.h"

#include "ErroriDatabase.h"
#include "GestConnessioni.h"
#include "GestRecordsetDati.h"
#include "GestRecordsetModello.h"

namespace {
const QString kOrigine = QStringLiteral("GestRecordset");

// Kinds 1 and 2 can be written; any other number, 4 included, opens a read-only record-set.
bool aggiornabile(int tipo) {
    return tipo == 1 || tipo == 2;
}
} // namespace

GestRecordset::GestRecordset() = default;
GestRecordset::~GestRecordset() = default;

QString GestRecordset::ApriRecordset(GestConnessioni* gestore, const QString& connessione, const QString& nome,
                                     const QString& sql, bool opzione, int tipo) {
    if (!gestore)
        ErroriDatabase::Solleva(NumeriErrore::OggettoNonImpostato,
                                QStringLiteral("Gestore delle connessioni non impostato"), kOrigine);
    return ApriRecordset(*gestore, connessione, nome, sql, opzione, tipo);
}

QString GestRecordset::ApriRecordset(GestConnessioni& gestore, const QString& connessione, const QString& nome,
                                     const QString& sql, bool opzione, int tipo) {
    // The counter goes up even when the query then fails, so a generated handle (RS1, RS2, ...) is
    // not given out twice.
    const QString handle = nome.trimmed().isEmpty() ? QStringLiteral("RS%1").arg(++m_contatore) : nome.trimmed();
    // The new query runs before the old record-set goes: a failed one leaves the old in place, and a grid
    // bound to the handle's model moves over to the new rows.
    auto recordset =
        std::make_shared<RecordsetAperto>(gestore.DatabaseConnessione(connessione), sql, aggiornabile(tipo));
    // The insert below may destroy the record-set m_ultimo points to; left set, the pointer would
    // let trova answer a dead object.
    m_ultimo = nullptr;
    m_ultimoHandle.clear();
    const auto vecchio = m_aperti.constFind(handle.toLower());
    // The old record-set must still be alive here: SubentraA takes over its model and reads its
    // current row.
    if (vecchio != m_aperti.constEnd())
        recordset->SubentraA(*vecchio.value());
    m_aperti.insert(handle.toLower(), std::move(recordset));
    return handle;
}

void GestRecordset::ChiudiRecordset(const QString& handle) {
    m_ultimo = nullptr;
    m_ultimoHandle.clear();
    m_aperti.remove(handle.trimmed().toLower());
}

// The handle is not trimmed here, so callers pass the text ApriRecordset answered, in any letter
// case. The reference holds until the handle is closed or opened again. Calls that only read also
// write the two mutable members, so two threads cannot share the object without a lock.
RecordsetAperto& GestRecordset::trova(const QString& handle) const {
    if (m_ultimo && StessoTesto(handle, m_ultimoHandle))
        return *m_ultimo;
    const auto it = m_aperti.constFind(handle.toLower());
    if (it == m_aperti.constEnd())
        ErroriDatabase::Solleva(NumeriErroreDb::OggettoNonValido, QStringLiteral("Recordset inesistente: ") + handle,
                                kOrigine);
    m_ultimoHandle = handle;
    m_ultimo = it.value().get();
    return *m_ultimo;
}

bool GestRecordset::RecordsetVuoto(const QString& handle) const {
    return trova(handle).Vuoto();
}
bool GestRecordset::FineRecordset(const QString& handle) const {
    return trova(handle).Fine();
}
int GestRecordset::NumeroRecord(const QString& handle) const {
    return trova(handle).NumeroRecord();
}
int GestRecordset::PosizioneRecord(const QString& handle) const {
    return trova(handle).Posizione();
}
void GestRecordset::PrimoRecord(const QString& handle) {
    trova(handle).Primo();
}
void GestRecordset::RecordSuccessivo(const QString& handle) {
    trova(handle).Successivo();
}

QVariant GestRecordset::ValoreCampo(const QString& handle, const QString& campo, int tipo) const {
    return trova(handle).Valore(campo, tipo, false);
}

QVariant GestRecordset::ValoreCampo(const QString& handle, const QString& campo, int tipo, const QVariant&) const {
    return trova(handle).Valore(campo, tipo, false);
}

// With the raw flag the kind is not looked at, so -1 only fills the place.
QVariant GestRecordset::ValoreCampoGrezzo(const QString& handle, const QString& campo) const {
    return trova(handle).Valore(campo, -1, true);
}

void GestRecordset::ImpostaCampo(const QString& handle, const QString& campo, const QVariant& valore) {
    trova(handle).Imposta(campo, valore);
}

void GestRecordset::NuovoRecord(const QString& handle) {
    trova(handle).Nuovo();
}
void GestRecordset::ModificaRecord(const QString& handle) {
    trova(handle).Modifica();
}
void GestRecordset::AggiornaRecord(const QString& handle) {
    trova(handle).Aggiorna();
}
void GestRecordset::AnnullaModifica(const QString& handle) {
    trova(handle).AnnullaModifica();
}
void GestRecordset::EliminaRecord(const QString& handle) {
    trova(handle).Elimina();
}
void GestRecordset::PosizionaSuAggiunto(const QString& handle) {
    trova(handle).PosizionaSuAggiunto();
}

long GestRecordset::CopiaRecordCorrente(const QString& sorgente, const QString& destinazione, bool soloComuni,
                                        bool salva, bool senzaContatori) {
    // Stays null until the destination is found, so the handler knows whether there is a pending
    // record to drop.
    RecordsetAperto* dest = nullptr;
    try {
        const RecordsetAperto& src = trova(sorgente);
        dest = &trova(destinazione);
        dest->CopiaDa(src, soloComuni, senzaContatori);
        if (salva)
            dest->Aggiorna();
        return 0;
    } catch (const ErroreEsecuzione& e) {
        if (dest)
            dest->AnnullaModifica();
        // A duplicate key, error 3022, gives -(3022 + 100) = -3122; an overflow, error 6, gives
        // -106.
        return -(e.numero() + 100);
    }
}

long GestRecordset::CopiaTuttiRecord(const QString& sorgente, const QString& destinazione, bool soloComuni, bool,
                                     bool senzaContatori) {
    try {
        RecordsetAperto& src = trova(sorgente);
        // Looked up only for its error: an unknown destination is reported even when the source is
        // empty and the loop never runs.
        trova(destinazione);
        // The loop moves the source itself: after a full copy it stands past its last record,
        // after a failure on the record that could not be copied.
        for (src.Primo(); !src.Fine(); src.Successivo()) {
            const long esito = CopiaRecordCorrente(sorgente, destinazione, soloComuni, true, senzaContatori);
            if (esito != 0)
                return esito;
        }
        return 0;
    } catch (const ErroreEsecuzione& e) {
        return -(e.numero() + 100);
    }
}

AttributiCampo GestRecordset::Attributi(const QString& handle, const QString& campo) const {
    return trova(handle).attributi(campo);
}

// The model belongs to the record-set, so the caller must not delete it.
ModelloRecordset* GestRecordset::RecordsetDao(const QString& handle) {
    return trova(handle).modello();
}
