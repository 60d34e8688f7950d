// The header's check boxes and lists over the hidden boxes that hold their codes, on bare controls without the
// header window.
#include "ScelteTestata.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "ControlliTestata.h"

namespace {

namespace CampoTestata = quote_header::CampoTestata;
namespace CasellaTestata = quote_header::CasellaTestata;
namespace EtichettaTestata = quote_header::EtichettaTestata;
namespace SceltaTestata = quote_header::SceltaTestata;
using quote_header::ScelteTestata;

// The controls of the header's check boxes and lists, with their entries as the window lays them out, and what
// the class asked of the window.
class ScelteDiProva : public quote_header::FinestraScelteTestata {
public:
    ScelteDiProva() {
        for (int i : {CampoTestata::Stato, CampoTestata::PrezzoOrd, CampoTestata::RagOrd, CampoTestata::TipoProvv,
                      CampoTestata::TipoProvv2, CampoTestata::EvasioneNota})
            nascosta(i);
        for (int i : {CasellaTestata::PrezziIvati, CasellaTestata::PrevAperto, CasellaTestata::ConsTotale,
                      CasellaTestata::IvaSosp, CasellaTestata::ScoPagSuDett, CasellaTestata::StampoNota,
                      CasellaTestata::RaggrRicevute}) {
            nascosta(i);
            auto spunta = std::make_unique<QCheckBox>();
            spunta->setTristate(true);
            m_spunte.insert(i, spunta.get());
            m_controlli.push_back(std::move(spunta));
        }
        lista(SceltaTestata::PrezzoOrd,
              {"0 No", "1 Prezzi, Sconti e Tot.di riga ", "2 Prezzi", "3 Prezzi Netti e Tot.di riga",
               "4 Prezzi,Sc.,Tot.+Iva", "5 Prezzi Netti+iva,Sc.,Tot.Ivato", "6 Prezzi Ivati,Sconti,Tot.Ivato"});
        lista(SceltaTestata::RagOrd, {"Si", "No", "A parità di ordine", "A parità di contratto"});
        for (int i : {SceltaTestata::TipoProvv, SceltaTestata::TipoProvv2})
            lista(i, {"N No", "A Articolo", "C Cliente", "G Agente"});
        lista(SceltaTestata::EvasioneNota, {"Non evade", "Evasione con Stampa Note nella destinazione",
                                            "Evasione senza Stampa Note nella destinazione"});
    }

    QLineEdit* CasellaNascosta(int indice) const override { return m_nascoste.value(indice); }
    QCheckBox* CasellaSpunta(int indice) const override { return m_spunte.value(indice); }
    QComboBox* CasellaScelta(int indice) const override { return m_liste.value(indice); }
    void MostraTestoStato(const QString& testo) override { testoStato = testo; }
    void ProvvigioneCambiata(int agente, int etichetta, int percentuale) override {
        provvigioni.push_back({agente, etichetta, percentuale});
    }

    QString testoStato = QStringLiteral("(non scritto)");
    std::vector<std::tuple<int, int, int>> provvigioni;

private:
    void nascosta(int indice) {
        auto box = std::make_unique<QLineEdit>();
        m_nascoste.insert(indice, box.get());
        m_controlli.push_back(std::move(box));
    }
    void lista(int indice, std::initializer_list<const char*> voci) {
        auto c = std::make_unique<QComboBox>();
        int i = 0;
        for (const char* voce : voci)
            c->addItem(QString::fromUtf8(voce), i++);
        c->setCurrentIndex(-1);
        m_liste.insert(indice, c.get());
        m_controlli.push_back(std::move(c));
    }

    std::vector<std::unique_ptr<QWidget>> m_controlli;
    QMap<int, QLineEdit*> m_nascoste;
    QMap<int, QCheckBox*> m_spunte;
    QMap<int, QComboBox*> m_liste;
};

// A quote's flag is yes or no, a blank one no; only a search leaves a box grey, for "no condition".
TEST(ScelteTestata, LoStatoDiUnaSpuntaELaDescrizioneDelloStato) {
    const struct {
        const char* valore;
        Qt::CheckState preventivo, ricerca;
    } spunte[] = {
        {"S", Qt::Checked, Qt::Checked},
        {" s ", Qt::Checked, Qt::Checked},
        {"N", Qt::Unchecked, Qt::Unchecked},
        {"n ", Qt::Unchecked, Qt::Unchecked},
        {"", Qt::Unchecked, Qt::PartiallyChecked},
        {"  ", Qt::Unchecked, Qt::PartiallyChecked},
        {"X", Qt::Unchecked, Qt::PartiallyChecked},
        {"SN", Qt::Unchecked, Qt::PartiallyChecked},
    };
    for (const auto& k : spunte) {
        EXPECT_EQ(ScelteTestata::StatoSpunta(QString::fromUtf8(k.valore), false), k.preventivo) << k.valore;
        EXPECT_EQ(ScelteTestata::StatoSpunta(QString::fromUtf8(k.valore), true), k.ricerca) << k.valore;
    }
    const std::pair<const char*, const char*> stati[] = {
        {"E", "Evaso"}, {" p", "Parz. Evaso"}, {"", ""}, {"X", ""}, {"EP", ""}};
    for (const auto& [stato, testo] : stati)
        EXPECT_EQ(ScelteTestata::TestoStato(QString::fromUtf8(stato)), QString::fromUtf8(testo)) << stato;
}

// Every check box and list follows its own hidden box: the grouping and the note's evasion by the code's place
// among their letters, the printed prices by the entry's number, the commission kinds by the entry's initial; a
// code no entry stands for leaves the list without a choice.
TEST(ScelteTestata, LeSpunteELeListeMostranoIlCodiceDelleLoroCaselle) {
    ScelteDiProva f;
    ScelteTestata scelte(f);
    const struct {
        int indice;
        const char* codice;
        int voce;
    } liste[] = {
        {SceltaTestata::RagOrd, "O", 2},        {SceltaTestata::RagOrd, " c ", 3},
        {SceltaTestata::RagOrd, "X", -1},       {SceltaTestata::RagOrd, "", -1},
        {SceltaTestata::RagOrd, "SN", -1},      {SceltaTestata::PrezzoOrd, "3", 3},
        {SceltaTestata::PrezzoOrd, "0", 0},     {SceltaTestata::PrezzoOrd, "9", -1},
        {SceltaTestata::PrezzoOrd, "", -1},     {SceltaTestata::TipoProvv, "G", 3},
        {SceltaTestata::TipoProvv2, "a", 1},    {SceltaTestata::TipoProvv, "", -1},
        {SceltaTestata::TipoProvv, "AG", -1},   {SceltaTestata::EvasioneNota, "E", 2},
        {SceltaTestata::EvasioneNota, "Z", -1},
    };
    for (const auto& k : liste) {
        f.CasellaScelta(k.indice)->setCurrentIndex(0);
        f.CasellaNascosta(k.indice)->setText(QString::fromUtf8(k.codice));
        scelte.MostraCodificati(false);
        EXPECT_EQ(f.CasellaScelta(k.indice)->currentIndex(), k.voce) << k.indice << " '" << k.codice << "'";
    }
    for (int i : ScelteTestata::Spunte()) {
        f.CasellaNascosta(i)->setText(QStringLiteral("S"));
        scelte.MostraCodificati(false);
        EXPECT_EQ(f.CasellaSpunta(i)->checkState(), Qt::Checked) << i;
        // a flag stored blank: cleared on a quote, grey (no condition) in a search
        f.CasellaNascosta(i)->clear();
        scelte.MostraCodificati(false);
        EXPECT_EQ(f.CasellaSpunta(i)->checkState(), Qt::Unchecked) << i;
        scelte.MostraCodificati(true);
        EXPECT_EQ(f.CasellaSpunta(i)->checkState(), Qt::PartiallyChecked) << i;
    }
    // the customer's grouped receipts are shown from the customer, not from a hidden box of the quote
    f.CasellaSpunta(CasellaTestata::RaggrRicevute)->setCheckState(Qt::Unchecked);
    f.CasellaNascosta(CasellaTestata::RaggrRicevute)->setText(QStringLiteral("S"));
    f.CasellaNascosta(CampoTestata::Stato)->setText(QStringLiteral("e"));
    scelte.MostraCodificati(false);
    EXPECT_EQ(f.CasellaSpunta(CasellaTestata::RaggrRicevute)->checkState(), Qt::Unchecked);
    EXPECT_EQ(f.testoStato, QStringLiteral("Evaso"));
    EXPECT_TRUE(f.provvigioni.empty()); // showing a code is no choice of the user
}

// A choice writes its code: a grouping or a note's evasion chosen by its letter, and with no choice the code stays;
// the printed prices by the entry's number, cleared with no choice; a commission kind by its initial, and the
// agent's commission is shown again for it.
TEST(ScelteTestata, UnaSceltaScriveIlSuoCodiceNellaCasellaNascosta) {
    ScelteDiProva f;
    ScelteTestata scelte(f);
    using Provv = std::tuple<int, int, int>;
    const Provv agente1{CampoTestata::Agente1, EtichettaTestata::ProvvAgente1, CampoTestata::PercProvv1};
    const Provv agente2{CampoTestata::Agente2, EtichettaTestata::ProvvAgente2, CampoTestata::PercProvv2};
    const struct {
        int indice;
        int voce;
        const char* codice;
        std::vector<Provv> provvigioni;
    } casi[] = {
        {SceltaTestata::RagOrd, 2, "O", {}},
        {SceltaTestata::RagOrd, 3, "C", {}},
        {SceltaTestata::RagOrd, -1, "prima", {}},
        {SceltaTestata::PrezzoOrd, 5, "5", {}},
        {SceltaTestata::PrezzoOrd, -1, "", {}},
        {SceltaTestata::EvasioneNota, 1, "S", {}},
        {SceltaTestata::EvasioneNota, -1, "prima", {}},
        {SceltaTestata::TipoProvv, 3, "G", {agente1}},
        {SceltaTestata::TipoProvv2, 2, "C", {agente2}},
        {SceltaTestata::TipoProvv, -1, "", {agente1}},
    };
    for (const auto& k : casi) {
        f.provvigioni.clear();
        f.CasellaNascosta(k.indice)->setText(QStringLiteral("prima"));
        f.CasellaScelta(k.indice)->setCurrentIndex(k.voce);
        scelte.SceltaFatta(k.indice);
        EXPECT_EQ(f.CasellaNascosta(k.indice)->text(), QString::fromUtf8(k.codice)) << k.indice << " " << k.voce;
        EXPECT_EQ(f.provvigioni, k.provvigioni) << k.indice;
    }
    // a control that is no list of the header writes nothing
    f.CasellaNascosta(CampoTestata::Stato)->setText(QStringLiteral("E"));
    scelte.SceltaFatta(CampoTestata::Stato);
    EXPECT_EQ(f.CasellaNascosta(CampoTestata::Stato)->text(), QStringLiteral("E"));
}

// A click turns the stored code over: "S" to "N", and "N", a grey box or any other code to "S"; the customer's
// grouped receipts, shown only, keep theirs.
TEST(ScelteTestata, UnClicSullaSpuntaRovesciaIlCodice) {
    ScelteDiProva f;
    ScelteTestata scelte(f);
    const struct {
        const char* prima;
        const char* dopo;
        Qt::CheckState stato;
    } casi[] = {{"S", "N", Qt::Unchecked},
                {"s", "N", Qt::Unchecked},
                {"N", "S", Qt::Checked},
                {"", "S", Qt::Checked},
                {"X", "S", Qt::Checked}};
    for (int i : ScelteTestata::Spunte())
        for (const auto& k : casi) {
            f.CasellaNascosta(i)->setText(QString::fromUtf8(k.prima));
            f.CasellaSpunta(i)->setCheckState(Qt::PartiallyChecked);
            scelte.SpuntaCliccata(i);
            EXPECT_EQ(f.CasellaNascosta(i)->text(), QString::fromUtf8(k.dopo)) << i << " " << k.prima;
            EXPECT_EQ(f.CasellaSpunta(i)->checkState(), k.stato) << i << " " << k.prima;
        }
    f.CasellaNascosta(CasellaTestata::RaggrRicevute)->setText(QStringLiteral("S"));
    f.CasellaSpunta(CasellaTestata::RaggrRicevute)->setCheckState(Qt::Checked);
    scelte.SpuntaCliccata(CasellaTestata::RaggrRicevute);
    EXPECT_EQ(f.CasellaNascosta(CasellaTestata::RaggrRicevute)->text(), QStringLiteral("S"));
    EXPECT_EQ(f.CasellaSpunta(CasellaTestata::RaggrRicevute)->checkState(), Qt::Checked);
}

} // namespace
