// The record page's fields without a page or a database: registration, the texts their controls show for the
// stored values and back, the blanking with defaults, the change test and the exact figures behind rounded texts.
#include "CampiScheda.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "ErroreEsecuzione.h"
#include "ErroriProva.h"
#include "Varianti.h"

namespace {

// The arguments run chiave, predefinito, dimensione, maschera, so a test that needs only a size
// passes an empty default before it, as Opzioni(0, {}, -14.3) does.
OpzioniCampo Opzioni(int chiave = 0, const QVariant& predefinito = QVariant(), const QVariant& dimensione = QVariant(),
                     const QString& maschera = QString()) {
    OpzioniCampo o;
    o.chiave = chiave;
    o.predefinito = predefinito;
    o.dimensione = dimensione;
    o.maschera = maschera;
    return o;
}

class CampiSchedaProva : public ::testing::Test {
protected:
    // Registers a field on a text box of its own and then gives it the column types by hand, since
    // no database is there to supply them. Tests keep the returned reference while they register
    // further fields, so CampiScheda has to leave a registered field at its address.
    CampoScheda& Registra(const QString& nome, QMetaType tipo, const OpzioniCampo& opzioni = Opzioni()) {
        caselle.push_back(std::make_unique<QLineEdit>());
        campi.Registra(nome, caselle.back().get(), opzioni);
        CampoScheda& c = *campi.Campo(nome);
        // One type for each column: "|/|Anno|NumRif" yields two columns and so needs int twice.
        for (int i = 0; i < c.colonne.size(); ++i)
            c.tipi << tipo;
        return c;
    }

    // Owns the boxes whose bare pointers campi receives. Being declared first, it is destroyed
    // after campi, and the unique_ptr keeps a box at its address when the vector grows.
    std::vector<std::unique_ptr<QLineEdit>> caselle;
    CampiScheda campi;
};

TEST_F(CampiSchedaProva, RegistrazioneENomiRifiutati) {
    // The text between the first two bars is the separator, and the names after them are the
    // columns. Column lookup ignores letter case and finds the composite through its second column
    // too.
    CampoScheda& composto = Registra("|/|Anno|NumRif", QMetaType::fromType<int>());
    EXPECT_EQ(composto.separatore, "/");
    EXPECT_EQ(composto.colonne, QStringList({"Anno", "NumRif"}));
    EXPECT_TRUE(composto.composto());
    EXPECT_EQ(campi.CampoDiColonna("numrif"), &composto);
    EXPECT_EQ(campi.NomeDiControllo(caselle.back().get()), "|/|Anno|NumRif");

    QLineEdit altra;
    // A missing control gives 91 and a malformed name 5. The last name repeats the registered
    // composite in other letter case and gives 457, so names are unique whatever their case.
    const struct {
        const char* nome;
        QWidget* controllo;
        long numero;
    } casi[] = {
        {"Nome", nullptr, 91},
        {"Nome e cognome", &altra, 5},
        {"Nome;DROP", &altra, 5},
        {"|", &altra, 5},
        {"|/|", &altra, 5},
        {"1Nome", &altra, 5},
        {"|/|Anno|Num Rif", &altra, 5},
        {"|/|ANNO|NUMRIF", &altra, 457},
    };
    for (const auto& caso : casi)
        EXPECT_EQ(numeroDi([&] { campi.Registra(caso.nome, caso.controllo, Opzioni()); }), caso.numero) << caso.nome;
    // A refused registration leaves nothing behind: only the composite is counted.
    EXPECT_EQ(campi.Tutti().size(), 1);
    // An empty search operator becomes "=".
    OpzioniCampo senzaOperatore;
    senzaOperatore.ricerca = " ";
    campi.Registra("Nome", &altra, senzaOperatore);
    EXPECT_EQ(campi.Campo("NOME")->opzioni.ricerca, "=");
}

TEST_F(CampiSchedaProva, TestiDeiValoriEValoriDeiTestiPerTipo) {
    const CampoScheda& data = Registra("Inizio", QMetaType::fromType<QDate>());
    const CampoScheda& intero = Registra("Anno", QMetaType::fromType<int>());
    // This size goes with the rounding case below, where "1,23456" is read as 1.235, three
    // decimals.
    const CampoScheda& decimale = Registra("Provvigione", QMetaType::fromType<double>(), Opzioni(0, {}, -14.3));
    const CampoScheda& testo = Registra("Nome", QMetaType::fromType<QString>());

    EXPECT_EQ(data.TestoDiValore(0, QDate(2024, 3, 1)), "01/03/2024");
    // A date stored as ISO text shows the same as a real QDate.
    EXPECT_EQ(data.TestoDiValore(0, "2024-03-01"), "01/03/2024");
    EXPECT_EQ(intero.TestoDiValore(0, 2024), "2024");
    EXPECT_EQ(decimale.TestoDiValore(0, 12.5), "12,5");
    EXPECT_EQ(testo.TestoDiValore(0, ValoreNull()), "");

    // An empty errore marks a text that must convert. On the other rows only the message is
    // compared, so the 12 beside "12,5" is not checked.
    const struct {
        const CampoScheda* campo;
        const char* testo;
        QVariant valore;
        const char* errore;
    } casi[] = {
        {&data, "01/03/2024", QDate(2024, 3, 1), ""},
        {&data, "31/02/2024", QDate(), "Data non valida nel campo Inizio"},
        {&intero, "2024", qlonglong(2024), ""},
        {&intero, "12,5", qlonglong(12), "Il campo Anno accetta solo numeri interi"},
        {&intero, "dodici", QVariant(), "Valore numerico non valido nel campo Anno"},
        {&decimale, "1,23456", 1.235, ""},
        {&testo, "Rossi", "Rossi", ""},
    };
    for (const auto& caso : casi) {
        QString errore;
        const QVariant valore = caso.campo->ValoreDiTesto(0, caso.testo, &errore);
        EXPECT_EQ(errore, caso.errore) << caso.testo;
        if (!QString(caso.errore).isEmpty())
            continue;
        // A rounded double may differ from the literal in its last bits, so doubles are compared
        // with a tolerance and the other types exactly.
        if (caso.valore.metaType().id() == QMetaType::Double)
            EXPECT_DOUBLE_EQ(valore.toDouble(), caso.valore.toDouble()) << caso.testo;
        else
            EXPECT_EQ(valore, caso.valore) << caso.testo;
    }
    QString errore;
    EXPECT_TRUE(EUnNull(testo.ValoreDiTesto(0, "  ", &errore))) << "a blank text stands for Null";
}

TEST_F(CampiSchedaProva, SvuotaConChiaviEPredefinitiPoiRiempieEFotografa) {
    CampoScheda& codice = Registra("Codice", QMetaType::fromType<QString>(), Opzioni(1));
    CampoScheda& provv = Registra("Provvigione", QMetaType::fromType<double>(), Opzioni(0, 2.5));
    CampoScheda& moneta = Registra("Moneta", QMetaType::fromType<QString>(), Opzioni(0, "Euro"));
    codice.Scrivi("A1");
    provv.Scrivi("9");
    moneta.Scrivi("USD");

    // Both flags change together in this test: with true the key keeps "A1" and the other fields
    // return to their defaults, with false the key and the currency end up blank in spite of the
    // default "Euro".
    campi.Svuota(true, true);
    EXPECT_EQ(codice.Testo(), "A1") << "the key kept";
    EXPECT_EQ(provv.Testo(), "2,5") << "a number default in the field's form";
    EXPECT_EQ(moneta.Testo(), "Euro");
    campi.Svuota(false, false);
    EXPECT_EQ(codice.Testo(), "");
    EXPECT_EQ(moneta.Testo(), "");

    const QHash<QString, QVariant> memorizzati = {{"Codice", "B2"}, {"Provvigione", 3.0}, {"Moneta", ValoreNull()}};
    // The page is filled by asking for each value by column name. The hash distinguishes letter
    // case, so the names must arrive spelled as they were registered.
    campi.Riempi([&](const QString& colonna) { return memorizzati.value(colonna); });
    EXPECT_EQ(codice.Testo(), "B2");
    EXPECT_EQ(provv.Testo(), "3");
    // The snapshot follows the filling because TestoCambiato compares against it: "3" is the
    // starting text, so only the later "4" counts as a change.
    campi.FotografaTesti();
    EXPECT_FALSE(campi.TestoCambiato(provv));
    provv.Scrivi("4");
    EXPECT_TRUE(campi.TestoCambiato(provv));
    EXPECT_FALSE(campi.TestoCambiato(codice));
}

TEST_F(CampiSchedaProva, IlValoreEsattoValeFinCheIlTestoNonCambia) {
    CampoScheda& totale = Registra("Totale", QMetaType::fromType<double>());
    totale.Scrivi("10,33");
    // Ties 10.3333 to the text "10,33". While the box shows that text the exact figure is written;
    // once it shows "11", the value is read from the text.
    campi.ImpostaValoreEsatto(totale.controllo, 10.3333, "10,33");
    QString errore;
    EXPECT_DOUBLE_EQ(campi.ValoreDaScrivere(totale, 0, &errore).toDouble(), 10.3333);
    totale.Scrivi("11");
    EXPECT_DOUBLE_EQ(campi.ValoreDaScrivere(totale, 0, &errore).toDouble(), 11);
    // Filling the page forgets it.
    totale.Scrivi("10,33");
    // The text is the same "10,33" as before, so an exact figure still remembered would come back
    // as 10.3333. Getting 10.33 proves that it was dropped.
    campi.Riempi([](const QString&) { return QVariant(10.33); });
    EXPECT_DOUBLE_EQ(campi.ValoreDaScrivere(totale, 0, &errore).toDouble(), 10.33);
    EXPECT_TRUE(errore.isEmpty());

    CampoScheda& riferimento = Registra("|/|Anno|NumRif", QMetaType::fromType<int>());
    riferimento.Scrivi("2024 / 7");
    // The index picks the part by column: "2024 / 7" split at the slash gives 2024 for 0 and 7 for
    // 1.
    EXPECT_EQ(campi.ValoreDaScrivere(riferimento, 1, &errore), qlonglong(7)) << "parts trimmed";
}

TEST_F(CampiSchedaProva, BloccaSoloITestiModificabili) {
    CampoScheda& nome = Registra("Nome", QMetaType::fromType<QString>());
    QLabel etichetta;
    // A label has no read-only state, so locking must pass over it while still reaching the text
    // box.
    campi.Registra("Descrizione", &etichetta, Opzioni());
    campi.BloccaTesti(true);
    EXPECT_TRUE(static_cast<QLineEdit*>(nome.controllo.data())->isReadOnly());
    campi.BloccaTesti(false);
    EXPECT_FALSE(static_cast<QLineEdit*>(nome.controllo.data())->isReadOnly());
}

} // namespace
