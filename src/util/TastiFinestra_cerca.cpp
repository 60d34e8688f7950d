#include "ErroreEsecuzione.h"
#include "TastiFinestra_casella.h"

#include <QVariantList>

#include "CodiciTasti.h"
#include "Dialoghi.h"
#include "ErroreCorrente.h"
#include "TastiFinestra.h"
#include "UtilGenerali.h"

namespace util::tasti {
namespace {

constexpr int TastoCerca = 'F';
constexpr int TastoSostituisci = 'S';
constexpr int ShiftIndietro = CodiciTasti::StatoControllo | CodiciTasti::StatoAlt | CodiciTasti::StatoMaiuscole;

enum class Modo { TuttoIlTesto, Precedente, Successivo };

// Asks a text in an input box proposing `testo`; a blank answer answers false and leaves `testo` as it was.
bool Chiedi(const QString& domanda, QString& testo) {
    const QString risposta = dialoghi().InputBox(domanda, shell::TitoloApplicazione(), testo);
    if (risposta.trimmed().isEmpty())
        return false;
    testo = risposta;
    return true;
}

void Esegui(int KeyCode, int Shift, CasellaTesto& casella) {
    StatoTastiFinestra& s = statoTasti();
    const bool indietro = Shift == ShiftIndietro;
    const bool cerca = KeyCode == TastoCerca;
    const bool sostituisci = KeyCode == TastoSostituisci;
    // A read-only box is searched but never written: its S key is a plain find.
    const bool modificabile = casella.modificabile();

    Modo modo = Modo::TuttoIlTesto;
    if ((cerca || sostituisci) && !Chiedi(QStringLiteral("Stringa da cercare"), s.gsTestoCercato))
        return;
    if (s.gsTestoCercato.trimmed().isEmpty())
        return;
    if (sostituisci && modificabile && !Chiedi(QStringLiteral("Sostituire con"), s.gsTestoSostituto))
        return;
    if (KeyCode == CodiciTasti::PaginaSu)
        modo = Modo::Precedente;
    else if (KeyCode == CodiciTasti::PaginaGiu)
        modo = Modo::Successivo;

    // Ctrl+Alt+Shift PageUp/PageDown replace only once a replacement text was given.
    bool daSostituire = modificabile && !s.gsTestoSostituto.isEmpty() && (sostituisci || (indietro && !cerca));
    bool sostituitoOra = false;
    if (daSostituire && casella.lunghezzaSelezione() > 0 &&
        casella.testoSelezionato().compare(s.gsTestoCercato, Qt::CaseInsensitive) == 0) {
        const int inizio = casella.inizioSelezione();
        casella.sostituisciSelezione(s.gsTestoSostituto);
        casella.seleziona(inizio, int(s.gsTestoSostituto.size()));
        daSostituire = false;
        sostituitoOra = true;
        if (sostituisci)
            modo = indietro ? Modo::Precedente : Modo::Successivo;
    }

    const QString testo = casella.testo();
    const int selInizio = casella.inizioSelezione();
    QString area = testo;
    int scarto = 0;
    if (modo == Modo::Precedente) {
        area = testo.left(selInizio);
    } else if (modo == Modo::Successivo) {
        // From the found occurrence's second character, so overlapping occurrences are found; after a
        // replacement, past it, so the text just put in is never found (and replaced) again.
        scarto = sostituitoOra ? selInizio + casella.lunghezzaSelezione() : selInizio + 1;
        area = testo.mid(scarto);
    }

    const bool ignoraMaiuscole = s.gvModoConfronto.toInt() != 0;
    int posizione = 0;
    if (modo == Modo::Precedente || (modo == Modo::TuttoIlTesto && indietro))
        posizione =
            ggUtil().PosizioneTesto(QVariantList{int(area.size()), area, s.gsTestoCercato, ignoraMaiuscole ? 1 : 0});
    else
        posizione =
            int(area.indexOf(s.gsTestoCercato, 0, ignoraMaiuscole ? Qt::CaseInsensitive : Qt::CaseSensitive)) + 1;

    if (posizione == 0) {
        dialoghi().MsgBox(QStringLiteral("Testo non trovato"), Msg::OkSolo, shell::TitoloApplicazione());
        return;
    }
    const int inizio = posizione - 1 + scarto;
    casella.seleziona(inizio, int(s.gsTestoCercato.size()));
    if (daSostituire) {
        casella.sostituisciSelezione(s.gsTestoSostituto);
        casella.seleziona(inizio, int(s.gsTestoSostituto.size()));
    }
}

} // namespace

bool CercaSostituisci(int KeyCode, int Shift, QWidget* attivo) {
    CasellaTesto casella(attivo);
    if (!casella.valida())
        return false;
    if (KeyCode != TastoCerca && KeyCode != TastoSostituisci && KeyCode != CodiciTasti::PaginaSu &&
        KeyCode != CodiciTasti::PaginaGiu)
        return false;
    try {
        Esegui(KeyCode, Shift, casella);
    } catch (const ErroreEsecuzione&) {
        // A failed find or replace leaves the box as it is; the key stays handled.
    }
    return true;
}

} // namespace util::tasti
