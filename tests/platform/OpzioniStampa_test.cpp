/*
 * Checks a print-options object through its public calls: named values, forbidden destinations,
 * the line telling where a print goes, text separators and saved settings. State builds up inside
 * the object, so within a test the order of calls matters. Values written by name and values given
 * to setters both feed the description line. Saved options arrive through a callback that looks up
 * a section and a key, so no settings file is needed.
 */
#include "OpzioniStampa.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

TEST(OpzioniStampa, NamedValuesIgnoreCaseAndTheAutomaticPdfHandOverSwitchesItOn) {
    OpzioniStampa o;
    EXPECT_FALSE(o.ovLeggiPar(QStringLiteral("PaginaDa")).isValid());
    o.ovScriviPar(QStringLiteral("PaginaDa"), 5);
    EXPECT_EQ(o.ovLeggiPar(QStringLiteral("paginada")).toInt(), 5);
    EXPECT_EQ(o.ParIntero(QStringLiteral("PAGINADA")), 5);
    EXPECT_FALSE(o.ParVero(QStringLiteral("PdfAutomAbil")));
    // Writing this list also turns PdfAutomAbil on, though no line names it; the explicit false
    // written later wins, so the order of the writes counts.
    o.ovScriviPar(QStringLiteral("PdfAutomImpPar"), QVariantList{QStringLiteral("a.ini"), QString(), "S", "", "N"});
    EXPECT_TRUE(o.ParVero(QStringLiteral("PdfAutomAbil")));
    o.ovScriviPar(QStringLiteral("PdfAutomAbil"), false);
    EXPECT_FALSE(o.ParVero(QStringLiteral("PdfAutomAbil")));
}

TEST(OpzioniStampa, TruthOfANamedValue) {
    // Numbers are true when not zero, so -1 is; the text S is true and a lower-case n false. An
    // empty text and an invalid value are both false.
    const struct {
        QVariant valore;
        bool vero;
    } casi[] = {{true, true},
                {false, false},
                {-1, true},
                {0, false},
                {QStringLiteral("S"), true},
                {QStringLiteral("n"), false},
                {QStringLiteral(""), false},
                {QVariant(), false}};
    for (const auto& c : casi) {
        OpzioniStampa o;
        o.ovScriviPar(QStringLiteral("EmailInvia"), c.valore);
        EXPECT_EQ(o.ParVero(QStringLiteral("EmailInvia")), c.vero) << c.valore.toString().toStdString();
    }
}

TEST(OpzioniStampa, ForbiddenDestinations) {
    OpzioniStampa o;
    // Starts at 7, neither of the two answers, so a call that left the variable alone would fail
    // the check: 0 means allowed, -1 forbidden.
    int risposta = 7;
    o.DestinoVietato(OpzioniStampa::Fissa, risposta);
    EXPECT_EQ(risposta, 0);
    o.ImpostaTipoOpzioni(OpzioniStampa::Fissa, true);
    o.DestinoVietato(OpzioniStampa::Fissa, risposta);
    EXPECT_EQ(risposta, -1);
    o.ImpostaSceltaStampaSu(OpzioniStampa::Fissa); // a forbidden destination is not chosen
    EXPECT_EQ(o.oiStaVid, OpzioniStampa::Stampante);
    // Choosing -1 lifts the ban set above, and Fissa is allowed again.
    o.ImpostaSceltaStampaSu(-1);
    EXPECT_FALSE(o.DestinoVietato(OpzioniStampa::Fissa));
}

TEST(OpzioniStampa, ThePrinterLineSaysWhereThePrintGoes) {
    OpzioniStampa o;
    EXPECT_EQ(o.DescrizioneStampante(QString()), QStringLiteral("Nessuna stampante disponibile"));
    EXPECT_EQ(o.DescrizioneStampante(QStringLiteral("Ufficio")), QStringLiteral("Ufficio (predefinita)"));
    o.osNomeStampante = QStringLiteral("Etichette");
    o.ImpostaNomePortaStampa(QStringLiteral("cups:Etichette"));
    o.ImpostaForzaVerticale(-1);
    EXPECT_EQ(o.DescrizioneStampante(QStringLiteral("Ufficio")),
              QStringLiteral("Etichette su cups:Etichette - verticale"));
    // From here the Pdf file takes the place of the printer in the line, although the printer's
    // name and port are still set.
    o.ovScriviPar(QStringLiteral("PdfNomeFile"), QStringLiteral("/tmp/x.pdf"));
    o.ovScriviPar(QStringLiteral("PdfAutomImpPar"), QVariantList{});
    EXPECT_EQ(o.DescrizioneStampante(QString()), QStringLiteral("File Pdf: /tmp/x.pdf"));
    o.oiStaVid = OpzioniStampa::Video;
    EXPECT_EQ(o.DescrizioneStampante(QString()), QStringLiteral("Stampa a video"));
    o.oiStaVid = OpzioniStampa::File;
    o.ImpostaFormatoFile(OpzioniStampa::Testo);
    o.ImpostaNomeFile(QStringLiteral("lista.txt"));
    EXPECT_EQ(o.DescrizioneStampante(QString()), QStringLiteral("Stampa su file (Testo): lista.txt"));
}

TEST(OpzioniStampa, SeparatorsFollowTheFormat) {
    OpzioniStampa o;
    o.ImpostaFormatoFile(OpzioniStampa::Testo);
    o.ImpostaSeparatoreCampi(QStringLiteral("\t"));
    o.ImpostaDelimitatoreTesto(QString());
    // With Testo the reset keeps the tab chosen above; with CompatibileExcel the same call brings
    // in a semicolon and a double quote.
    o.AzzeraSeparatori();
    EXPECT_EQ(o.SeparatoreCampi(), QStringLiteral("\t"));
    o.ImpostaFormatoFile(OpzioniStampa::CompatibileExcel);
    o.AzzeraSeparatori();
    EXPECT_EQ(o.SeparatoreCampi(), QStringLiteral(";"));
    EXPECT_EQ(o.DelimitatoreTesto(), QStringLiteral("\""));
}

TEST(OpzioniStampa, SavedOptionsReadTheDefaultsThenThePrintsOwnSection) {
    // Keys join section and name with a bar. FileName stands in both sections and the print's own
    // wins; StaVid and SepCampi stand only in the common one and still apply.
    const QMap<QString, QString> ini = {
        {QStringLiteral("Opzioni Stampa|StaVid"), QStringLiteral("2")},
        {QStringLiteral("Opzioni Stampa|FileName"), QStringLiteral("comune.csv")},
        {QStringLiteral("Opzioni Stampa|SepCampi"), QStringLiteral("9")},
        {QStringLiteral("ListaPrev|FileName"), QStringLiteral("propria.txt")},
        {QStringLiteral("ListaPrev|DelimStr"), QStringLiteral("-1")},
        {QStringLiteral("ListaPrev|Fatt"), QStringLiteral("1,25")},
        {QStringLiteral("ListaPrev|MemVid"), QStringLiteral("0")},
        {QStringLiteral("ListaPrev|Cassetto"), QStringLiteral("7")},
        {QStringLiteral("ListaPrev|PdfNomeAutom"), QStringLiteral("S")},
        {QStringLiteral("ListaPrev|InviaEmail"), QStringLiteral("N")},
        {QStringLiteral("ListaPrev|NomeStampante"), QStringLiteral("Ufficio")},
    };
    OpzioniStampa o;
    // Set before loading, since this code names the second section to read.
    o.ImpostaCodiceStampa(QStringLiteral("ListaPrev"));
    o.CaricaOpzioniSalvate([&](const QString& sezione, const QString& chiave, QString& valore) {
        const auto i = ini.find(sezione + QLatin1Char('|') + chiave);
        if (i == ini.end())
            return false;
        valore = *i;
        return true;
    });
    EXPECT_EQ(o.oiStaVid, OpzioniStampa::File);
    EXPECT_EQ(o.NomeFile(), QStringLiteral("propria.txt"));
    // The saved 9 is a character code, the tab; the -1 saved as DelimStr gives an empty delimiter.
    EXPECT_EQ(o.SeparatoreCampi(), QStringLiteral("\t"));
    EXPECT_TRUE(o.DelimitatoreTesto().isEmpty());
    EXPECT_DOUBLE_EQ(o.FattoreVideo(), 1.25);
    EXPECT_EQ(o.MemorizzaVideo(), 0);
    // Some saved names differ from the named values they fill: Cassetto goes to NumCassetto,
    // PdfNomeAutom to PdfAutomAbil, InviaEmail to EmailInvia.
    EXPECT_EQ(o.ParIntero(QStringLiteral("NumCassetto")), 7);
    EXPECT_TRUE(o.ParVero(QStringLiteral("PdfAutomAbil")));
    EXPECT_FALSE(o.ParVero(QStringLiteral("EmailInvia")));
    EXPECT_EQ(o.osNomeStampante, QStringLiteral("Ufficio"));
}

} // namespace
