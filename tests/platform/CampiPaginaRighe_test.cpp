// The rows page's fields without a page or a database: registration and the boxes' lengths, the texts of a row
// and the change test, the locks of the key, the check before a write and the focus the field entry follows.
#include "CampiPaginaRighe.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include "UtilGenerali.h"
#include "Varianti.h"

inline void PrintTo(const QString& testo, std::ostream* os) {
    *os << testo.toStdString();
}

namespace {

constexpr long kRosso = 255;

// A row of quote 2024/7: the shared key Anno/NumRif, the row's own key RigDet, an article, a quantity typed by the
// user and an amount the window works out from it, a compound account and a processing state.
class CampiPaginaRigheProva : public ::testing::Test {
protected:
    void SetUp() override {
        registra("Anno", 1, 2);
        registra("NumRif", 1, 2);
        registra("RigDet", 1, 0, CampoRiga::TipoIntero);
        registra("Articolo", 0, 0);
        CampoRiga& qta = registra("Qta", 0, 0, CampoRiga::TipoDecimale);
        qta.vDescrizione = "Quantità";
        qta.osMaschera = "#,###.^^^";
        qta.osAzzCampo = "1";
        registra("Importo", 0, 0, CampoRiga::TipoDecimale).osMaschera = "#,###.^^";
        registra("|-|GruppoVen|MastroVen|ContoVen", 0, 0).vDescrizione = "Conto Ricavo";
        registra("Stato", 0, 0).iStato = 2;
        campi.ImpostaColoreErrore(kRosso);
    }

    CampoRiga& registra(const QString& nome, int chiave, int padre, int tipo = -1,
                        const CampiPaginaRighe::Caratteri& caratteri = {}) {
        caselle.push_back(std::make_unique<QLineEdit>());
        auto campo = std::make_unique<CampoRiga>(nome, caselle.back().get());
        campo->iChiave = chiave;
        campo->iPadre = padre;
        campo->iTipo = tipo;
        return campi.Registra(std::move(campo), caratteri);
    }
    QLineEdit* box(const QString& nome) { return qobject_cast<QLineEdit*>(campi.Campo(nome)->Controllo()); }
    void scrivi(std::initializer_list<std::pair<const char*, const char*>> testi) {
        for (const auto& [nome, testo] : testi)
            campi.Campo(nome)->ImpostaTesto(testo);
    }

    std::vector<std::unique_ptr<QLineEdit>> caselle;
    CampiPaginaRighe campi;
};

TEST_F(CampiPaginaRigheProva, UnNomeGiaRegistratoSostituisceIlCampoAlSuoPosto) {
    ASSERT_EQ(campi.Conta(), 8);
    CampoRiga& nuovo = registra("ARTICOLO", 0, 0);
    EXPECT_EQ(campi.Conta(), 8);
    EXPECT_EQ(campi.Tutti().at(3).get(), &nuovo);
    EXPECT_EQ(campi.Campo("articolo"), &nuovo);
    EXPECT_EQ(campi.Campo("NonRegistrato"), nullptr);
}

TEST_F(CampiPaginaRigheProva, LaCasellaDiUnTestoPrendeLaLunghezzaDellaColonna) {
    const int senzaLimite = QLineEdit().maxLength();
    const auto dieci = [](const QString& colonna) { return colonna == "Nota" ? 10 : 0; };
    const struct {
        const char* nome;
        int tipo;
        double dimensione;
        int lunghezza;
    } casi[] = {
        {"Nota", -1, 0, 10},                               // the column's size
        {"Nota", -1, 25, 10},                              // no more than the column holds, whatever the size given
        {"Nota", -1, 5, 5},                                // a smaller size given wins
        {"Descrizione", -1, 0, senzaLimite},               // a column of unknown size
        {"Nota", CampoRiga::TipoDecimale, 0, senzaLimite}, // a number is no text
        {"|-|Nota|Descrizione", -1, 0, senzaLimite},       // nor is a compound field
    };
    for (const auto& caso : casi) {
        caselle.push_back(std::make_unique<QLineEdit>());
        auto campo = std::make_unique<CampoRiga>(caso.nome, caselle.back().get());
        campo->iTipo = caso.tipo;
        campo->dDimensione = caso.dimensione;
        EXPECT_EQ(qobject_cast<QLineEdit*>(campi.Registra(std::move(campo), dieci).Controllo())->maxLength(),
                  caso.lunghezza)
            << caso.nome << " " << caso.dimensione;
    }
}

TEST_F(CampiPaginaRigheProva, MostraLaRigaESvuotaPerUnaRigaNuovaTenendoLaChiaveComune) {
    const QHash<QString, QVariant> riga{
        {"Anno", 2024},          {"NumRif", 7},       {"RigDet", 3},       {"Articolo", "ART3"},   {"Qta", 1234.5},
        {"Importo", QVariant()}, {"GruppoVen", "01"}, {"MastroVen", "02"}, {"ContoVen", "000123"}, {"Stato", "S"}};
    UtilGenerali::ImpostaColoreSfondo(box("Qta"), kRosso);
    campi.Mostra([&](const QString& colonna) { return riga.value(colonna); }, "dd/mm/yyyy");
    EXPECT_EQ(box("Articolo")->text(), "ART3");
    EXPECT_EQ(box("Qta")->text(), "1.234,5") << "the field's mask";
    EXPECT_EQ(box("Importo")->text(), "");
    EXPECT_EQ(box("|-|GruppoVen|MastroVen|ContoVen")->text(), "01-02-000123");
    EXPECT_NE(UtilGenerali::ColoreSfondo(box("Qta")), kRosso) << "a row shown has no error left";

    campi.Fotografa();
    EXPECT_FALSE(campi.Cambiati());
    box("Articolo")->setText("ART4");
    EXPECT_TRUE(campi.Cambiati());
    box("Articolo")->setText("ART3");
    EXPECT_FALSE(campi.Cambiati()) << "a text typed back as it was is no change";

    campi.Svuota(true);
    EXPECT_EQ(box("Anno")->text(), "2024");
    EXPECT_EQ(box("NumRif")->text(), "7");
    EXPECT_EQ(box("RigDet")->text(), "");
    EXPECT_EQ(box("Qta")->text(), "1") << "the new-row value";
    EXPECT_TRUE(campi.Cambiati());
    campi.Svuota(false);
    EXPECT_EQ(box("Qta")->text(), "");
    EXPECT_EQ(box("Anno")->text(), "2024");
}

TEST_F(CampiPaginaRigheProva, LaCopiaDiUnaRigaTieneTuttoFuorcheLaChiaveEloStato) {
    scrivi({{"Anno", "2024"}, {"NumRif", "7"}, {"RigDet", "3"}, {"Articolo", "ART3"}, {"Qta", "2"}, {"Stato", "S"}});
    const QStringList copia = campi.Testi();
    scrivi({{"Anno", "2025"}, {"NumRif", "8"}, {"RigDet", ""}, {"Articolo", ""}, {"Qta", "1"}, {"Stato", ""}});
    campi.RicopiaTranneChiave(copia);
    EXPECT_EQ(box("Anno")->text(), "2025");
    EXPECT_EQ(box("NumRif")->text(), "8");
    EXPECT_EQ(box("RigDet")->text(), "");
    EXPECT_EQ(box("Stato")->text(), "");
    EXPECT_EQ(box("Articolo")->text(), "ART3");
    EXPECT_EQ(box("Qta")->text(), "2");
}

TEST_F(CampiPaginaRigheProva, LeChiaviSiBloccanoELaSolaLetturaBloccaTutto) {
    QLabel etichetta;
    QWidget scelta;
    campi.Registra(std::make_unique<CampoRiga>("Descrizione", &etichetta), {});
    campi.Registra(std::make_unique<CampoRiga>("Tipo", &scelta), {});

    campi.BloccaChiavi(true);
    EXPECT_TRUE(box("RigDet")->isReadOnly());
    EXPECT_FALSE(box("Anno")->isReadOnly()) << "the shared key is never the row's to lock";
    EXPECT_FALSE(box("Articolo")->isReadOnly());
    campi.BloccaChiavi(false);
    EXPECT_FALSE(box("RigDet")->isReadOnly());

    campi.ApplicaModo(false, true);
    EXPECT_TRUE(box("RigDet")->isReadOnly());
    EXPECT_FALSE(box("Articolo")->isReadOnly());
    EXPECT_TRUE(scelta.isEnabled());
    campi.ApplicaModo(true, false);
    for (const char* nome : {"Anno", "RigDet", "Articolo", "Qta"})
        EXPECT_TRUE(box(nome)->isReadOnly()) << nome;
    EXPECT_FALSE(scelta.isEnabled());
    EXPECT_TRUE(etichetta.isEnabled()) << "a label is never disabled";
    campi.ApplicaModo(false, false);
    EXPECT_FALSE(box("RigDet")->isReadOnly());
    EXPECT_TRUE(scelta.isEnabled());
}

TEST_F(CampiPaginaRigheProva, IlControlloNominaIlPrimoCampoDaCorreggere) {
    campi.Campo("Articolo")->oiObblig = true;
    const struct {
        const char* rigDet;
        const char* articolo;
        const char* qta;
        const char* errato;
        const char* messaggio;
    } casi[] = {
        {"3", "ART3", "2,5", nullptr, ""},
        {"3", "ART3", "", nullptr, ""}, // a blank number is no wrong number
        {"", "ART3", "2", "RigDet", "Il campo RigDet è obbligatorio"},
        {"3", " ", "2", "Articolo", "Il campo Articolo è obbligatorio"},
        {"3", "ART3", "due", "Qta", "Il campo Quantità non contiene un numero valido"},
        {"9999999999", "ART3", "due", "RigDet", "Il campo RigDet non contiene un numero valido"},
    };
    scrivi({{"Anno", ""}, {"NumRif", ""}}); // a blank shared key is the window's, not the row's to fill
    for (const auto& caso : casi) {
        scrivi({{"RigDet", caso.rigDet}, {"Articolo", caso.articolo}, {"Qta", caso.qta}});
        CampoRiga* errato = nullptr;
        EXPECT_EQ(campi.Controlla(errato), caso.messaggio) << caso.rigDet << "/" << caso.articolo << "/" << caso.qta;
        EXPECT_EQ(errato, caso.errato ? campi.Campo(caso.errato) : nullptr) << caso.messaggio;
    }
}

// A text longer than its column, written into a text area by the program, is refused before the write by the
// caption the user reads beside the box, with its limit; a required field is named by its caption too.
TEST_F(CampiPaginaRigheProva, UnTestoTroppoLungoENominatoDallaDidascaliaColSuoLimite) {
    QPlainTextEdit area;
    QLabel didascalia("Nota Sopra:");
    auto nota = std::make_unique<CampoRiga>("NotaSopra", &area);
    nota->dDimensione = 10;
    campi.Registra(std::move(nota), {}).ImpostaEtichetta(&didascalia);
    scrivi({{"RigDet", "3"}, {"Articolo", "ART3"}, {"Qta", "2"}});
    area.setPlainText(QString(11, QLatin1Char('n')));
    CampoRiga* errato = nullptr;
    EXPECT_EQ(campi.Controlla(errato),
              "Il campo Nota Sopra accetta al massimo 10 caratteri: il testo inserito ne contiene 11");
    EXPECT_EQ(errato, campi.Campo("NotaSopra"));
    area.setPlainText(QString(10, QLatin1Char('n')));
    EXPECT_EQ(campi.Controlla(errato), "");

    QLabel codice("Codice Articolo:");
    campi.Campo("Articolo")->ImpostaEtichetta(&codice);
    campi.Campo("Articolo")->oiObblig = true;
    scrivi({{"Articolo", ""}});
    EXPECT_EQ(campi.Controlla(errato), "Il campo Codice Articolo è obbligatorio");
    campi.Campo("Articolo")->vDescrizione = "Articolo di magazzino";
    EXPECT_EQ(campi.Controlla(errato), "Il campo Articolo di magazzino è obbligatorio") << "a description given wins";
}

TEST_F(CampiPaginaRigheProva, UnaCifraCalcolataTroppoGrandeRimandaAlNumeroDigitato) {
    scrivi({{"RigDet", "3"}, {"Articolo", "ART3"}, {"Qta", "2"}});
    box("Importo")->setText("#########"); // an amount worked out that no number can hold
    // the quantity only passed through: no box was typed in, the amount is named
    campi.PresoFuoco("Qta");
    ASSERT_EQ(campi.Formatta("Qta", QString()), std::optional<bool>(true));
    CampoRiga* errato = nullptr;
    EXPECT_EQ(campi.Controlla(errato), "Il campo Importo non contiene un numero valido");
    // the user types the quantity the amount came from
    campi.PresoFuoco("Qta");
    box("Qta")->setText("9999999");
    ASSERT_EQ(campi.Formatta("Qta", QString()), std::optional<bool>(true));
    EXPECT_EQ(campi.Controlla(errato), "Il valore del campo Quantità è troppo grande");
    EXPECT_EQ(errato, campi.Campo("Qta"));
    // an amount the user typed wrong, and painted so, is the amount's own fault
    UtilGenerali::ImpostaColoreSfondo(box("Importo"), kRosso);
    EXPECT_EQ(campi.Controlla(errato), "Il campo Importo non contiene un numero valido");
    EXPECT_EQ(errato, campi.Campo("Importo"));
}

// A number past the integer digits its field holds is refused before the write: the quantity typed beyond its own
// ten digits, and an amount worked out beyond its fourteen, named as the quantity typed; up to the last digit it
// passes, either sign.
TEST_F(CampiPaginaRigheProva, UnNumeroOltreLeCifreDelCampoEtroppoGrande) {
    campi.Campo("Qta")->dDimensione = 10.3;
    campi.Campo("Importo")->dDimensione = -14.2;
    const struct {
        const char* qta;
        const char* importo;
        const char* messaggio;
    } casi[] = {
        {"9.999.999.999,999", "99.999.999.999.999,99", ""},
        {"-9.999.999.999", "-99.999.999.999.999,99", ""},
        {"10.000.000.000", "1", "Il valore del campo Quantità è troppo grande"},
        {"-10.000.000.000", "1", "Il valore del campo Quantità è troppo grande"},
        {"1", "100.000.000.000.000", "Il valore del campo Quantità è troppo grande"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.qta + std::string(" ") + caso.importo);
        scrivi({{"RigDet", "3"}, {"Articolo", "ART3"}});
        campi.PresoFuoco("Qta");
        box("Qta")->setText(caso.qta);
        ASSERT_EQ(campi.Formatta("Qta", QString()), std::optional<bool>(true));
        box("Importo")->setText(caso.importo);
        CampoRiga* errato = nullptr;
        EXPECT_EQ(campi.Controlla(errato), QString::fromUtf8(caso.messaggio));
        EXPECT_EQ(errato, *caso.messaggio ? campi.Campo("Qta") : nullptr);
    }
}

TEST_F(CampiPaginaRigheProva, UnNumeroSiModificaSenzaMascheraESiMostraConLaMaschera) {
    box("Qta")->setText("1.234,500");
    campi.PresoFuoco("Qta");
    EXPECT_EQ(box("Qta")->text(), "1234,5") << "the editing form";
    EXPECT_EQ(campi.ControlloFuoco(), box("Qta"));
    box("Qta")->setText("1234,56");
    EXPECT_TRUE(campi.PersoFuoco("Qta", QString()));
    EXPECT_EQ(box("Qta")->text(), "1.234,56");
    box("Qta")->setText("2");
    EXPECT_EQ(campi.Formatta("Qta", "#,##0.00"), std::optional<bool>(true));
    EXPECT_EQ(box("Qta")->text(), "2,00") << "a mask passed wins over the field's";

    // a wrong number stays as typed, in the error colour, also when the box takes the focus again
    box("Qta")->setText("due");
    EXPECT_FALSE(campi.PersoFuoco("Qta", QString()));
    EXPECT_EQ(UtilGenerali::ColoreSfondo(box("Qta")), kRosso);
    campi.PresoFuoco("Qta");
    EXPECT_EQ(box("Qta")->text(), "due");
    EXPECT_EQ(UtilGenerali::ColoreSfondo(box("Qta")), kRosso);
    box("Qta")->setText("3");
    EXPECT_TRUE(campi.PersoFuoco("Qta", QString()));
    EXPECT_NE(UtilGenerali::ColoreSfondo(box("Qta")), kRosso);

    EXPECT_EQ(campi.Formatta("NonRegistrato", QString()), std::nullopt);
    EXPECT_TRUE(campi.PersoFuoco("NonRegistrato", QString()));
}

TEST_F(CampiPaginaRigheProva, IlPrimoCampoEIlPrimoCheSiPuoScrivere) {
    EXPECT_EQ(campi.ControlloFuoco(), nullptr);
    campi.ImpostaPrimoCampo(box("Articolo"));
    EXPECT_EQ(campi.ControlloFuoco(), box("Articolo")) << "before any focus, the first field";
    EXPECT_EQ(campi.PrimoCampo(), box("Articolo"));
    // the first field disabled: the first box that may be typed in, the shared key and locked boxes aside
    box("Articolo")->setEnabled(false);
    box("RigDet")->setReadOnly(true);
    EXPECT_EQ(campi.PrimoCampo(), box("Qta"));
    EXPECT_EQ(campi.ControlloFuoco(), box("Qta"));

    campi.FuocoSu("importo");
    EXPECT_EQ(campi.ControlloFuoco(), box("Importo"));
    campi.FuocoSu("");
    campi.FuocoSu("NonRegistrato");
    EXPECT_EQ(campi.ControlloFuoco(), box("Importo"));
}

} // namespace
