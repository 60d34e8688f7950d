/*
 * Holds the fields of a rows page and carries texts between a stored row and its controls. Mostra
 * or Svuota fills the controls, Fotografa then keeps their texts, and Cambiati compares the two by
 * position. Controlla goes through the fields in registration order before a write and stops at
 * the first wrong one. The focus methods share state with it: PresoFuoco keeps the box and its
 * text, Formatta sees on leaving whether that text changed, and Controlla uses this to name the
 * box behind a worked-out figure.
 */
#include "CampiPaginaRighe.h"

#include <QLineEdit>
#include <cmath>
#include <optional>

#include "LimiteCaratteri.h"
#include "LunghezzaColonne.h"
#include "ModelloRighe.h"
#include "UtilGenerali.h"
#include "TipiCampo.h"

CampoRiga& CampiPaginaRighe::Registra(std::unique_ptr<CampoRiga> campo, const Caratteri& caratteri) {
    // a simple text field takes at most what its column holds: the smaller of its registered size and the column's
    if (!campo->Numerico() && !campo->Composto()) {
        // Zero or a negative size counts as no registered limit: 30 gives 30, -14.2 gives 0.
        const int registrata = campo->dDimensione > 0 ? int(campo->dDimensione) : 0;
        // The first column is enough, since compound fields never get here. Without a callback the
        // column's size counts as unknown, 0.
        const int colonna = caratteri ? caratteri(campo->Colonne().value(0)) : 0;
        campo->iCaratteri = LunghezzaColonne::LimitePiuStretto(registrata, colonna);
        if (campo->iCaratteri > 0)
            LimitaCaratteri(campo->Controllo(), campo->iCaratteri);
    }
    // A replacement takes the old slot, so the other fields keep the positions that Testi and the
    // snapshot rely on.
    for (auto& registrato : m_campi)
        if (registrato->Nome().compare(campo->Nome(), Qt::CaseInsensitive) == 0) {
            // The replaced field is destroyed here, so pointers to it obtained from Campo must not
            // be used afterwards.
            registrato = std::move(campo);
            return *registrato;
        }
    // Growing the vector moves the owning pointers, not the fields, so references returned earlier
    // stay valid.
    m_campi.push_back(std::move(campo));
    return *m_campi.back();
}

CampoRiga* CampiPaginaRighe::Campo(const QString& nome) const {
    for (const auto& c : m_campi)
        if (c->Nome().compare(nome, Qt::CaseInsensitive) == 0)
            return c.get();
    return nullptr;
}

// ---- the texts of the row -------------------------------------------------------------------------------

void CampiPaginaRighe::Mostra(const std::function<QVariant(const QString& colonna)>& valore,
                              const QString& formatoData) {
    for (const auto& c : m_campi) {
        QStringList valori;
        for (const QString& colonna : c->Colonne())
            valori.append(
                ModelloRighe::TestoDi(valore(colonna), c->Composto() ? QString() : c->osMaschera, formatoData));
        // The parts of a compound field were converted without the mask; Unisci makes one text of
        // them.
        c->ImpostaTesto(c->Composto() ? c->Unisci(valori) : valori.value(0));
        if (c->Controllo())
            UtilGenerali::ImpostaColoreSfondo(c->Controllo(), -1);
    }
}

void CampiPaginaRighe::Svuota(bool valoriNuovi) {
    for (const auto& c : m_campi) {
        if (c->iPadre == 2)
            continue; // the key the window's rows share stays
        c->ImpostaTesto(valoriNuovi ? c->osAzzCampo : QString());
        if (c->Controllo())
            UtilGenerali::ImpostaColoreSfondo(c->Controllo(), -1);
    }
}

// One text per field, at the field's own index. Lists taken before and after a new registration do
// not match in length.
QStringList CampiPaginaRighe::Testi() const {
    QStringList testi;
    for (const auto& c : m_campi)
        testi.append(c->Testo());
    return testi;
}

// Texts are matched by index, so the list must come from the same set of fields. A list that is
// too short blanks the fields beyond its end.
void CampiPaginaRighe::RicopiaTranneChiave(const QStringList& testi) {
    for (std::size_t i = 0; i < m_campi.size(); ++i)
        if (m_campi[i]->iChiave != 1 && m_campi[i]->iPadre != 2 && m_campi[i]->iStato != 2)
            m_campi[i]->ImpostaTesto(testi.value(int(i)));
}

void CampiPaginaRighe::Fotografa() {
    m_fotografia = Testi();
}

// Compares texts, not values: "1,5" and "1,50" differ. Before the first Fotografa, a field that
// shows some text counts as changed.
bool CampiPaginaRighe::Cambiati() const {
    for (std::size_t i = 0; i < m_campi.size(); ++i)
        if (m_campi[i]->Testo() != m_fotografia.value(int(i)))
            return true;
    return false;
}

// ---- locking --------------------------------------------------------------------------------------------

void CampiPaginaRighe::BloccaChiavi(bool bloccate) {
    for (const auto& c : m_campi)
        if (c->iChiave == 1 && c->iPadre != 2)
            if (auto* box = qobject_cast<QLineEdit*>(c->Controllo()))
                box->setReadOnly(bloccate);
}

void CampiPaginaRighe::ApplicaModo(bool solaLettura, bool chiaviBloccate) {
    for (const auto& c : m_campi) {
        QWidget* w = c->Controllo();
        if (!w)
            continue;
        // Decides the state afresh for each box, so it overrides an earlier BloccaChiavi.
        // Read-only, unlike disabled, still lets the user select and copy the text.
        if (auto* box = qobject_cast<QLineEdit*>(w))
            box->setReadOnly(solaLettura || (c->iChiave == 1 && c->iPadre != 2 && chiaviBloccate));
        else if (!w->inherits("QLabel"))
            w->setEnabled(!solaLettura);
    }
}

// ---- check ----------------------------------------------------------------------------------------------

namespace {

// A number past the integer digits its field holds ("-14.2": fourteen): the table would refuse it, or keep it
// rounded beyond what the box shows. A field without digits given holds any.
bool OltreLeCifre(const CampoRiga& c) {
    const int cifre = static_cast<int>(std::trunc(std::fabs(c.dDimensione)));
    // only a decimal field's size reads as digits and decimals: a whole number's (the packs) is its column's
    if (c.iTipo != CampoRiga::TipoDecimale || cifre <= 0 || cifre > 18)
        return false;
    const std::optional<double> numero = UtilGenerali::LeggiNumero(c.Testo().trimmed());
    // With -14.2 the limit is 10^14: 99999999999999 passes, 100000000000000 does not, nor does its
    // negative. A text that is no number gives false here, as Controlla tests that separately.
    return numero && std::fabs(*numero) >= std::pow(10.0, cifre);
}

} // namespace

QString CampiPaginaRighe::Controlla(CampoRiga*& errato) const {
    // On return errato is null exactly when the message is empty.
    errato = nullptr;
    for (const auto& c : m_campi) {
        const QString t = c->Testo().trimmed();
        if (t.isEmpty()) {
            // The row's own key is required even when not marked so; the shared key only when
            // marked.
            if (c->oiObblig || (c->iChiave == 1 && c->iPadre != 2)) {
                errato = c.get();
                return QStringLiteral("Il campo %1 è obbligatorio").arg(c->Descrizione());
            }
            // A blank optional field has nothing more to check.
            continue;
        }
        if (const QString lungo = LunghezzaColonne::Eccedenza(c->Descrizione(), c->Testo(), c->iCaratteri);
            !lungo.isEmpty()) {
            errato = c.get();
            return lungo;
        }
        const bool nonValido =
            c->Numerico() && ggUtil().VerificaCampo(c->Controllo(), c->iTipo == CampoRiga::TipoIntero ? 3 : 5) != 0;
        const bool troppoGrande = !nonValido && OltreLeCifre(*c);
        if (nonValido || troppoGrande) {
            errato = c.get();
            // a figure the window worked out (no red box of the user's) comes from the number typed last: that
            // box is the one named, and the one the user must mend
            CampoRiga* digitato = nullptr;
            // The last typed box is looked up by its control. It does not count when it is the
            // wrong field itself or not numeric.
            for (const auto& altro : m_campi)
                if (m_digitato && altro->Controllo() == m_digitato && altro.get() != errato && altro->Numerico())
                    digitato = altro.get();
            // A box already in the error colour keeps the blame. Otherwise, if a price typed last
            // pushes a total to 10^14, the message names the price.
            if (digitato && UtilGenerali::ColoreSfondo(errato->Controllo()) != m_coloreErrore) {
                errato = digitato;
                return QStringLiteral("Il valore del campo %1 è troppo grande").arg(digitato->Descrizione());
            }
            if (troppoGrande)
                return QStringLiteral("Il valore del campo %1 è troppo grande").arg(c->Descrizione());
            return QStringLiteral("Il campo %1 non contiene un numero valido").arg(c->Descrizione());
        }
    }
    return QString();
}

// ---- focus ----------------------------------------------------------------------------------------------

QWidget* CampiPaginaRighe::PrimoCampo() {
    QWidget* campo = m_primoCampo;
    // The preset first field is passed over only when missing or disabled; being read-only does
    // not exclude it.
    if (!campo || !campo->isEnabled())
        for (const auto& c : m_campi)
            if (c->Controllo() && c->Controllo()->isEnabled() && c->iPadre != 2 &&
                qobject_cast<QLineEdit*>(c->Controllo()) && !qobject_cast<QLineEdit*>(c->Controllo())->isReadOnly()) {
                campo = c->Controllo();
                break;
            }
    if (campo) {
        // Set before setFocus, which can deliver the focus event at once: code run by that event
        // already finds the new box in ControlloFuoco.
        m_fuoco = campo;
        campo->setFocus();
    }
    return campo;
}

QWidget* CampiPaginaRighe::ControlloFuoco() const {
    // The pointer turns null when its control is destroyed, and the first field answers again.
    return m_fuoco ? m_fuoco.data() : m_primoCampo.data();
}

void CampiPaginaRighe::FuocoSu(const QString& nome) {
    if (CampoRiga* campo = nome.isEmpty() ? nullptr : Campo(nome); campo && campo->Controllo()) {
        m_fuoco = campo->Controllo();
        campo->Controllo()->setFocus();
    }
}

void CampiPaginaRighe::PresoFuoco(const QString& nome) {
    CampoRiga* c = Campo(nome);
    if (!c || !c->Controllo())
        return;
    m_fuoco = c->Controllo();
    const long sfondo = UtilGenerali::ColoreSfondo(c->Controllo());
    // a wrong number stays as typed, in the error colour, until it is mended
    if (c->Numerico() && !c->osMaschera.isEmpty() && sfondo != m_coloreErrore)
        ggUtil().MostraValore(c->Controllo(), TipiCampo::Valuta, c->osMaschera, QVariant(), sfondo);
    // Read after the switch to the editing form, so that Formatta does not take the new format for
    // something the user typed.
    m_testoPreso = c->Testo();
}

bool CampiPaginaRighe::PersoFuoco(const QString& nome, const QString& maschera) {
    const std::optional<bool> valido = Formatta(nome, maschera);
    if (!valido)
        return true;
    // Campo cannot give null here: Formatta answers with a value only for a field that has a
    // control.
    UtilGenerali::ImpostaColoreSfondo(Campo(nome)->Controllo(), *valido ? -1 : m_coloreErrore);
    return *valido;
}

std::optional<bool> CampiPaginaRighe::Formatta(const QString& nome, const QString& maschera) {
    CampoRiga* c = Campo(nome);
    if (!c || !c->Controllo())
        return std::nullopt;
    const QString usata = maschera.isEmpty() ? c->osMaschera : maschera;
    // Must come before the text is reformatted below, which would look like a change. A wrong
    // number counts as typed too.
    if (c->Controllo() == m_fuoco && c->Testo() != m_testoPreso)
        m_digitato = c->Controllo(); // the figures worked out from here on come from this box
    const QString testo = c->Testo().trimmed();
    if (c->Numerico() && !testo.isEmpty() &&
        ggUtil().VerificaCampo(c->Controllo(), c->iTipo == CampoRiga::TipoIntero ? 3 : 5) != 0)
        return false;
    // A blank text stays blank instead of going through the mask.
    if (!usata.isEmpty() && !testo.isEmpty())
        c->ImpostaTesto(ggUtil().FormattaValore(QVariant(testo), usata));
    return true;
}
