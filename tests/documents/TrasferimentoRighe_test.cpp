/*
 * Checks the transfer of a document's rows between the stored and the working tables, and the
 * emptying of the working ones. A transfer replaces the target rows of the document read,
 * optionally overriding some fields, and returns 0 when it succeeds and 1 when it fails. Most
 * tests call the services through the mostrati wrappers and look at the dialogs; one calls them
 * directly to check the messages handed back. Faults injected on a given row show what is left
 * after a failure halfway.
 */
#include "TrasferimentoRighe.h"

#include "DocumentiDiProva.h"
#include "ServiziMostrati.h"
#include "Varianti.h"

namespace {

class TrasferimentoRighe : public ProvaDocumenti {
protected:
    QStringList Descrizioni(const QString& tabella, int anno, int numero) const {
        return Righe(tabella, anno, numero, "Descrizione", "RigDet");
    }
};

TEST_P(TrasferimentoRighe, SenzaRigheDiOrigineLaDestinazioneRestaComEra) {
    Riga(2024, 1, 1, "in lavorazione", "QuotixDettApp");
    // Having nothing to copy counts as success, and the check comes before the deletion, so the
    // working row is not lost.
    EXPECT_EQ(mostrati::TrasferisciRighe(2024, 1, "QuotixDett", "QuotixDettApp", true, true), 0);
    EXPECT_EQ(Descrizioni("QuotixDettApp", 2024, 1), QStringList{"in lavorazione"});
}

TEST_P(TrasferimentoRighe, LeRigheDelDocumentoSonoSostituiteQuelleDiAltriRestano) {
    Riga(2024, 1, 1, "uno");
    Riga(2024, 1, 2, "due");
    // The source has no row 7, so this one disappears only if the document's rows are deleted as a
    // whole before the copy.
    Riga(2024, 1, 7, "vecchia", "QuotixDettApp");
    Riga(2024, 2, 1, "altro documento", "QuotixDettApp");
    dbProva->Esegui("UPDATE QuotixDett SET TipoProv = 'O' WHERE RigDet = 2");
    // The table name is accepted in lower case.
    EXPECT_EQ(mostrati::TrasferisciRighe(2024, 1, "quotixdett", "QuotixDettApp", true, true), 0);
    EXPECT_EQ(Righe("QuotixDettApp", 2024, 1, "Descrizione, TipoProv", "RigDet"),
              (QStringList{"uno|<null>", "due|O"})); // the source kind goes along
    EXPECT_EQ(Descrizioni("QuotixDettApp", 2024, 2), QStringList{"altro documento"});
}

TEST_P(TrasferimentoRighe, LaDuplicazioneScriveLeCopieSottoLaNuovaChiave) {
    Riga(2024, 1, 1, "uno");
    Riga(2024, 1, 2, "due");
    Riga(2024, 1, 5, "copia di lavoro del duplicato", "QuotixDettApp");
    dbProva->Esegui("UPDATE QuotixDett SET StatoRiga = 'E', QtaEvasa = 3, TipoProv = 'O', AnnoRifProv = 2024");
    // Names and values alternate, and each pair overrides that column in the rows written. An
    // empty string and a null are kept distinct: TipoProv ends up empty, AnnoRifProv null.
    const QVariantList campi{"Anno",     2025, "NumRif",   40, "StatoRiga",   "",
                             "QtaEvasa", 0,    "TipoProv", "", "AnnoRifProv", ValoreNull()};
    // The first two numbers are the key to read, while the new key 2025/40 comes from the
    // overrides. Row 5 of the working table belongs to 2024/1 and is deleted, although nothing is
    // written back under that key.
    EXPECT_EQ(mostrati::TrasferisciRighe(2024, 1, "QuotixDett", "QuotixDettApp", true, true, campi), 0);
    EXPECT_EQ(Righe("QuotixDettApp", 2025, 40, "Descrizione, StatoRiga, QtaEvasa, TipoProv, AnnoRifProv", "RigDet"),
              (QStringList{"uno||0||<null>", "due||0||<null>"}));
    // The rows deleted first were those of the key read, and the source quote keeps its own rows.
    EXPECT_EQ(Conta("QuotixDettApp", "NumRif = 1"), 0);
    EXPECT_EQ(Conta("QuotixDett", "NumRif = 1 AND StatoRiga = 'E'"), 2);
}

TEST_P(TrasferimentoRighe, UnGuastoAllaTerzaRigaNonLasciaRigheDelDocumentoDopoUnSoloMessaggio) {
    for (int r = 1; r <= 5; ++r)
        Riga(2024, 1, r, QString("riga %1").arg(r));
    Riga(2024, 1, 9, "vecchia", "QuotixDettApp");
    // Rows 1 and 2 are copied before the third fails, so the table ends up empty only if the
    // service also clears what it had already written.
    IniettaGuasto("QuotixDettApp", "INSERT", "NEW.RigDet = 3");
    // In one block the record-set component's copy fails (transfer message); row by row the store of the
    // overridden row fails (error box).
    struct Caso {
        const char* nome;
        QVariantList campi;
        const char* messaggio;
    };
    const Caso casi[] = {{"in blocco", {}, "nel trasferimento dati dall'archivio di appoggio"},
                         {"riga per riga", {"Qta", 1}, "Errore("}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Cleared for each case, so that the count of one message below covers this transfer
        // alone.
        dialoghi->Azzera();
        EXPECT_EQ(mostrati::TrasferisciRighe(2024, 1, "QuotixDett", "QuotixDettApp", true, true, c.campi), 1);
        // The old row 9 is gone as well: after a failure the target has no rows for the document,
        // neither old nor new.
        EXPECT_EQ(Conta("QuotixDettApp", "NumRif = 1"), 0);
        ASSERT_EQ(dialoghi->mostrati().size(), 1);
        EXPECT_TRUE(dialoghi->mostrati()[0].testo.contains(c.messaggio)) << dialoghi->mostrati()[0].testo.toStdString();
    }
}

TEST_P(TrasferimentoRighe, SenzaPuliziaLeRigheCopiatePrimaDelGuastoRestano) {
    for (int r = 1; r <= 5; ++r)
        Riga(2024, 1, r, QString("riga %1").arg(r));
    IniettaGuasto("QuotixDettApp", "INSERT", "NEW.RigDet = 3");
    // With the clean-up flag off, the same fault leaves the first two rows in place, and the
    // return value is the sign that the copy is incomplete.
    EXPECT_EQ(mostrati::TrasferisciRighe(2024, 1, "QuotixDett", "QuotixDettApp", false, true), 1);
    EXPECT_EQ(Descrizioni("QuotixDettApp", 2024, 1), (QStringList{"riga 1", "riga 2"}));
}

// Table names come only from the document-type definition: anything else is refused before any SQL runs.
TEST_P(TrasferimentoRighe, UnaTabellaFuoriDallaDefinizioneERifiutata) {
    Riga(2024, 1, 1, "uno");
    // The name has to match a known table as a whole, so text after a valid name makes it unknown.
    // The source name is checked in the same way in the next call.
    EXPECT_EQ(mostrati::TrasferisciRighe(2024, 1, "QuotixDett", "QuotixDettApp; DROP TABLE QuotixDett", true, true), 1);
    EXPECT_EQ(mostrati::TrasferisciRighe(2024, 1, "LockGest", "QuotixDettApp", true, true), 1);
    EXPECT_EQ(Conta("QuotixDett"), 1);
    EXPECT_EQ(Conta("QuotixDettApp"), 0);
    ASSERT_EQ(dialoghi->mostrati().size(), 2);
    EXPECT_TRUE(dialoghi->mostrati()[0].testo.contains("Tabella non prevista"));
    // Unlike the transfer, which turns an unknown table into a message and a 1, emptying throws.
    EXPECT_THROW(mostrati::SvuotaAppoggio(2024, 1, "QuotixTest", {}, {}, false), ErroreEsecuzione);
}

TEST_P(TrasferimentoRighe, SvuotaAppoggioConIlSoloFlagSvuotaBERifiutaA) {
    Livello(2024, 1, 1, "40", "", "QuotixLivApp");
    Riga(2024, 1, 1, "stored");
    // The flag restricts the first table to a working one. QuotixDett is a stored table, so it is
    // refused with a message and false is returned, yet the second table is still emptied.
    EXPECT_FALSE(mostrati::SvuotaAppoggio(2024, 1, "QuotixDett", "QuotixLivApp", {}, true));
    EXPECT_EQ(Conta("QuotixLivApp"), 0);
    EXPECT_EQ(Conta("QuotixDett"), 1);
    EXPECT_EQ(dialoghi->testi(), QStringList{"Nome File non valido"});
}

// The services show nothing themselves: what the user must be told comes back for the window to show, in order.
TEST_P(TrasferimentoRighe, IMessaggiTornanoAlChiamanteSenzaFinestre) {
    Riga(2024, 1, 1, "stored");
    util::MessaggiServizio messaggi;
    // A refused first table adds a plain note, while the unknown target in the next call adds an
    // error box. Both use the same list, so the second is appended to the first.
    EXPECT_FALSE(documents::SvuotaAppoggio(2024, 1, "QuotixDett", "QuotixLivApp", {}, true, messaggi));
    EXPECT_EQ(documents::TrasferisciRighe(2024, 1, "QuotixDett", "LockGest", true, true, messaggi), 1);
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
    ASSERT_EQ(messaggi.size(), 2);
    EXPECT_EQ(messaggi[0].tipo, util::MessaggioServizio::Tipo::Nota);
    EXPECT_EQ(messaggi[0].testo, "Nome File non valido");
    EXPECT_EQ(messaggi[1].tipo, util::MessaggioServizio::Tipo::RiquadroErrore);
    EXPECT_TRUE(messaggi[1].testo.startsWith("Tabella non prevista")) << messaggi[1].testo.toStdString();
    // what the user can do comes on the line under the error
    EXPECT_TRUE(messaggi[1].testo.endsWith("\r\n" + documents::kSeguitoRiprova)) << messaggi[1].testo.toStdString();
    EXPECT_EQ(Conta("QuotixDett"), 1);
}

TEST_P(TrasferimentoRighe, SvuotaAppoggioRestringeAllaRigaSoloILivelli) {
    Riga(2024, 1, 1, "uno", "QuotixDettApp");
    Riga(2024, 1, 2, "due", "QuotixDettApp");
    Riga(2024, 2, 1, "altro", "QuotixDettApp");
    Livello(2024, 1, 1, "40", "", "QuotixLivApp");
    Livello(2024, 1, 2, "40", "", "QuotixLivApp");
    // The row id 2 narrows only the level table, where row 1 stays. The one row left in
    // QuotixDettApp belongs to document 2.
    EXPECT_TRUE(mostrati::SvuotaAppoggio(2024, 1, "QuotixDettApp", "QuotixLivApp", 2, true));
    EXPECT_EQ(Conta("QuotixDettApp"), 1); // the whole document, whatever the row id
    EXPECT_EQ(Righe("QuotixLivApp", 2024, 1, "RigLiv", "RigLiv"), QStringList{"1"});

    // A blank optional table ends the work without a message.
    EXPECT_TRUE(mostrati::SvuotaAppoggio(2024, 1, {}, "QuotixLivApp", {}, true, ""));
    // Without a row id the document's remaining level goes too. The first table was left out and
    // the third given blank, and neither counts as an error.
    EXPECT_EQ(Conta("QuotixLivApp"), 0);
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(TrasferimentoRighe);

} // namespace
