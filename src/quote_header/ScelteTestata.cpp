/*
 * Keeps check boxes and lists in step with the hidden text boxes that hold their codes. Two static
 * tables say which controls take part and how each list is coded. MostraCodificati goes from the
 * codes to the controls; SpuntaCliccata and SceltaFatta go from the user's action back to the
 * hidden box. A control and its hidden box share one index, and a pair with either half missing is
 * skipped.
 */
#include "ScelteTestata.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <algorithm>

#include "Confronti.h"
#include "ControlliTestata.h"
#include "UtilFinestre.h"
#include "UtilGenerali.h"

namespace quote_header {

namespace {

bool UgualeA(const QString& valore, const char* codice) {
    return valore.trimmed().compare(QLatin1String(codice), Qt::CaseInsensitive) == 0;
}

} // namespace

const std::vector<int>& ScelteTestata::Spunte() {
    static const std::vector<int> spunte{CasellaTestata::PrezziIvati,  CasellaTestata::PrevAperto,
                                         CasellaTestata::ConsTotale,   CasellaTestata::IvaSosp,
                                         CasellaTestata::ScoPagSuDett, CasellaTestata::StampoNota};
    return spunte;
}

const std::vector<SceltaCodificata>& ScelteTestata::Scelte() {
    static const std::vector<SceltaCodificata> scelte{
        {SceltaTestata::PrezzoOrd, CodificaScelta::Dato, QString(), -1, -1, -1},
        // "Si", "No", "A parità di ordine", "A parità di contratto"
        {SceltaTestata::RagOrd, CodificaScelta::Lettera, QStringLiteral("SNOC"), -1, -1, -1},
        {SceltaTestata::TipoProvv, CodificaScelta::Iniziale, QString(), CampoTestata::Agente1,
         EtichettaTestata::ProvvAgente1, CampoTestata::PercProvv1},
        {SceltaTestata::TipoProvv2, CodificaScelta::Iniziale, QString(), CampoTestata::Agente2,
         EtichettaTestata::ProvvAgente2, CampoTestata::PercProvv2},
        // "Non evade", with and without the note printed on the destination document
        {SceltaTestata::EvasioneNota, CodificaScelta::Lettera, QStringLiteral("NSE"), -1, -1, -1},
    };
    return scelte;
}

// The pointer leads into the static table of Scelte, so it stays valid for the rest of the program
// and must not be deleted.
const SceltaCodificata* ScelteTestata::Scelta(int indice) {
    for (const SceltaCodificata& s : Scelte())
        if (s.indice == indice)
            return &s;
    return nullptr;
}

Qt::CheckState ScelteTestata::StatoSpunta(const QString& valore, bool ricerca) {
    if (util::FlagSi(valore))
        return Qt::Checked;
    // grey is a search's "no condition"; a quote's flag is yes or no, a blank one no
    if (ricerca && !UgualeA(valore, "N"))
        return Qt::PartiallyChecked;
    return Qt::Unchecked;
}

QString ScelteTestata::TestoStato(const QString& stato) {
    if (UgualeA(stato, "E"))
        return QStringLiteral("Evaso");
    if (UgualeA(stato, "P"))
        return QStringLiteral("Parz. Evaso");
    return QString();
}

void ScelteTestata::MostraCodice(const SceltaCodificata& scelta, QComboBox& lista, const QString& codice) {
    const QString lettera = codice.trimmed().toUpper();
    switch (scelta.codifica) {
    case CodificaScelta::Dato:
        ggFinestre().SelezionaComboDaTesto(&lista, codice, true, true);
        return;
    case CodificaScelta::Lettera:
        // The place in lettere is the row: with "SNOC", "O" selects row 2. The length test matters
        // because indexOf would find an empty code at 0 and "NO" at 1, selecting an entry that
        // does not stand for the code.
        lista.setCurrentIndex(lettera.size() == 1 ? scelta.lettere.indexOf(lettera) : -1);
        return;
    case CodificaScelta::Iniziale: {
        // the last entry so named, as the entries were always searched to the end
        int voce = -1;
        // The length test in the loop condition keeps an empty code from matching every entry,
        // since any text starts with an empty string; voce then stays -1 and the list shows no
        // choice.
        for (int v = 0; v < lista.count() && lettera.size() == 1; ++v)
            if (lista.itemText(v).startsWith(lettera, Qt::CaseInsensitive))
                voce = v;
        lista.setCurrentIndex(voce);
        return;
    }
    }
}

std::optional<QString> ScelteTestata::Codice(const SceltaCodificata& scelta, const QComboBox& lista) {
    const int voce = lista.currentIndex();
    switch (scelta.codifica) {
    case CodificaScelta::Dato:
        return voce >= 0 ? lista.itemData(voce).toString() : QString();
    case CodificaScelta::Lettera:
        if (voce < 0)
            return std::nullopt;
        // The letter is found by the entry's data, not its row: data 2 in "SNOC" gives "O". This
        // agrees with MostraCodice only while each entry's data equals its row.
        return scelta.lettere.mid(lista.itemData(voce).toInt(), 1);
    case CodificaScelta::Iniziale:
        // A non-editable list without a choice has an empty current text, so the hidden box is
        // emptied, where a Lettera list would leave it.
        return lista.currentText().left(1);
    }
    return std::nullopt;
}

void ScelteTestata::MostraCodificati(bool ricerca) {
    if (QLineEdit* stato = m_f.CasellaNascosta(CampoTestata::Stato))
        m_f.MostraTestoStato(TestoStato(stato->text()));
    for (int i : Spunte())
        if (QCheckBox* spunta = m_f.CasellaSpunta(i); spunta && m_f.CasellaNascosta(i))
            spunta->setCheckState(StatoSpunta(m_f.CasellaNascosta(i)->text(), ricerca));
    for (const SceltaCodificata& s : Scelte()) {
        QComboBox* lista = m_f.CasellaScelta(s.indice);
        const QLineEdit* gemello = m_f.CasellaNascosta(s.indice);
        if (lista && gemello)
            MostraCodice(s, *lista, gemello->text());
    }
}

void ScelteTestata::SpuntaCliccata(int indice) {
    QCheckBox* spunta = m_f.CasellaSpunta(indice);
    QLineEdit* gemello = m_f.CasellaNascosta(indice);
    const auto& spunte = Spunte();
    if (!spunta || !gemello || std::find(spunte.begin(), spunte.end(), indice) == spunte.end())
        return;
    // the click turns the stored flag over; a grey box becomes ticked
    const bool spuntata = !util::FlagSi(gemello->text());
    // Set outright, whatever state Qt's own handling of the click left: a box that was once grey
    // has become tristate and could otherwise step through grey again.
    spunta->setCheckState(spuntata ? Qt::Checked : Qt::Unchecked);
    gemello->setText(spuntata ? QStringLiteral("S") : QStringLiteral("N"));
}

void ScelteTestata::SceltaFatta(int indice) {
    const SceltaCodificata* scelta = Scelta(indice);
    QComboBox* lista = m_f.CasellaScelta(indice);
    QLineEdit* gemello = m_f.CasellaNascosta(indice);
    if (!scelta || !lista || !gemello)
        return;
    // Written before the commission change is announced, so the new kind is already in the hidden
    // box when the agent is decoded. No value leaves the box alone; an empty string clears it.
    if (const std::optional<QString> codice = Codice(*scelta, *lista))
        gemello->setText(*codice);
    if (scelta->agente >= 0)
        m_f.ProvvigioneCambiata(scelta->agente, scelta->etichetta, scelta->percentuale);
}

} // namespace quote_header
