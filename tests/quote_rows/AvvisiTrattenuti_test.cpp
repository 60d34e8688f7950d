// Notices held back while a step runs: the message box and the message dialog with the single "Ok" are kept and
// answered; a question still reaches the user; the notices kept are shown at the release, or dropped.
#include "AvvisiTrattenuti.h"

#include <gtest/gtest.h>

#include "DialoghiScriptati.h"
#include "frmMsgCom.h"

using quote_rows::AvvisiTrattenuti;
using shell::frmMsgCom;

namespace {

TEST(AvvisiTrattenuti, GliAvvisiSiTengonoLeDomandeArrivanoAllUtente) {
    DialoghiDiProva dialoghi;
    dialoghi->Rispondi(2);       // the message dialog's question: its second button
    dialoghi->Rispondi(Msg::No); // the message box's question
    {
        AvvisiTrattenuti avvisi;
        EXPECT_EQ(frmMsgCom::msgCom(QStringLiteral("Quantità obbligatoria")), 1);
        EXPECT_EQ(::dialoghi().MsgBox(QStringLiteral("Operazione non eseguita"), Msg::OkSolo | Msg::Esclamativo),
                  Msg::Ok);
        EXPECT_EQ(frmMsgCom::msgCom(QStringLiteral("Salvare?"), QStringLiteral("&Sì"), QStringLiteral("&No")), 2);
        EXPECT_EQ(::dialoghi().MsgBox(QStringLiteral("Continuare?"), Msg::SiNo), Msg::No);
        EXPECT_EQ(avvisi.Testi(),
                  (QStringList{QString::fromUtf8("Quantità obbligatoria"), QStringLiteral("Operazione non eseguita")}));
        EXPECT_EQ(dialoghi->testi(), (QStringList{QStringLiteral("Salvare?"), QStringLiteral("Continuare?")}));
    }
    // dropped at the end: nothing more shown, and the dialogs are the test's again
    EXPECT_EQ(dialoghi->testi().size(), 2);
    ::dialoghi().MsgBox(QStringLiteral("dopo"));
    EXPECT_EQ(dialoghi->testi().last(), QStringLiteral("dopo"));
}

TEST(AvvisiTrattenuti, AlRilascioGliAvvisiSiMostranoComeSonoVenuti) {
    DialoghiDiProva dialoghi;
    AvvisiTrattenuti avvisi;
    frmMsgCom::msgCom(QStringLiteral("primo"));
    ::dialoghi().MsgBox(QStringLiteral("secondo"), Msg::OkSolo, QStringLiteral("Titolo"));
    EXPECT_TRUE(dialoghi->testi().isEmpty());
    avvisi.Rilascia();
    EXPECT_EQ(dialoghi->testi(), (QStringList{QStringLiteral("primo"), QStringLiteral("secondo")}));
    EXPECT_EQ(dialoghi->mostrati().at(0).tipo, QStringLiteral("Modale"));
    EXPECT_EQ(dialoghi->mostrati().at(1).tipo, QStringLiteral("MsgBox"));
    EXPECT_EQ(dialoghi->mostrati().at(1).titolo, QStringLiteral("Titolo"));
    // released once: what comes after is shown at once
    frmMsgCom::msgCom(QStringLiteral("terzo"));
    EXPECT_EQ(dialoghi->testi().size(), 3);
    EXPECT_TRUE(avvisi.Testi().isEmpty());
}

} // namespace
