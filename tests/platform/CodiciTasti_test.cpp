/*
 * Checks the translation between Qt keys and Windows key codes in both directions, and between Qt
 * modifiers and a three-bit state. The table holds pairs that survive a round trip. Keys that
 * share a code, or need the keypad modifier to get theirs, are tested apart, because the way back
 * returns a single key without its modifier. Key events are checked last and must agree with the
 * plain key and modifier calls.
 */
#include "CodiciTasti.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

struct CasoTasto {
    int tastoQt;
    int codiceWindows;
};

class CodiciTastiTest : public ::testing::TestWithParam<CasoTasto> {};

TEST_P(CodiciTastiTest, AndataERitorno) {
    const CasoTasto c = GetParam();
    EXPECT_EQ(CodiciTasti::CodiceWindows(c.tastoQt), c.codiceWindows);
    EXPECT_EQ(CodiciTasti::TastoQt(c.codiceWindows), c.tastoQt);
}

INSTANTIATE_TEST_SUITE_P(
    Tabella, CodiciTastiTest,
    ::testing::Values(CasoTasto{Qt::Key_F1, 112}, CasoTasto{Qt::Key_F2, 113}, CasoTasto{Qt::Key_F12, 123},
                      CasoTasto{Qt::Key_PageUp, 33}, CasoTasto{Qt::Key_PageDown, 34}, CasoTasto{Qt::Key_End, 35},
                      CasoTasto{Qt::Key_Home, 36}, CasoTasto{Qt::Key_Left, 37}, CasoTasto{Qt::Key_Up, 38},
                      CasoTasto{Qt::Key_Right, 39}, CasoTasto{Qt::Key_Down, 40}, CasoTasto{Qt::Key_Return, 13},
                      CasoTasto{Qt::Key_Escape, 27}, CasoTasto{Qt::Key_Delete, 46}, CasoTasto{Qt::Key_A, 65},
                      CasoTasto{Qt::Key_Z, 90}, CasoTasto{Qt::Key_0, 48}, CasoTasto{Qt::Key_Tab, 9},
                      CasoTasto{Qt::Key_F3, 114}, CasoTasto{Qt::Key_F10, 121}, CasoTasto{Qt::Key_F11, 122},
                      CasoTasto{Qt::Key_Equal, 187}, CasoTasto{Qt::Key_Minus, 189}));

// The keypad's digits and operators have codes of their own; a code goes back to the key that types it.
TEST(CodiciTasti, TastiDelTastierino) {
    // Keypad digits count up from 96, so 9 gives 105. The way back drops the keypad: 96 and 48
    // both return Key_0.
    const struct {
        int tastoQt, codiceWindows;
    } casi[] = {{Qt::Key_0, 96},      {Qt::Key_9, 105},      {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107},
                {Qt::Key_Minus, 109}, {Qt::Key_Period, 110}, {Qt::Key_Slash, 111}};
    for (const auto& c : casi) {
        EXPECT_EQ(CodiciTasti::CodiceWindows(c.tastoQt, Qt::KeypadModifier), c.codiceWindows) << c.codiceWindows;
        EXPECT_EQ(CodiciTasti::TastoQt(c.codiceWindows), c.tastoQt) << c.codiceWindows;
    }
    // Comma shares 110 with the period, and 110 goes back to the period, so this pair holds one
    // way only.
    EXPECT_EQ(CodiciTasti::CodiceWindows(Qt::Key_Comma, Qt::KeypadModifier), 110);
}

TEST(CodiciTasti, InvioDelTastierinoETastiSenzaCodice) {
    // Key_Enter, the keypad's, shares 13 with Key_Return, which is the key 13 goes back to.
    EXPECT_EQ(CodiciTasti::CodiceWindows(Qt::Key_Enter), 13);
    EXPECT_EQ(CodiciTasti::CodiceWindows(Qt::Key_5, Qt::KeypadModifier), 101);
    EXPECT_EQ(CodiciTasti::CodiceWindows(Qt::Key_Plus, Qt::KeypadModifier), 107);
    // A key without a code gives 0, and 0 gives Key_unknown.
    EXPECT_EQ(CodiciTasti::CodiceWindows(Qt::Key_Eacute), 0);
    EXPECT_EQ(CodiciTasti::TastoQt(0), Qt::Key_unknown);
}

TEST(CodiciTasti, StatoDeiTastiMaiuscoleControlloAlt) {
    EXPECT_EQ(CodiciTasti::StatoTasti(Qt::NoModifier), 0);
    EXPECT_EQ(CodiciTasti::StatoTasti(Qt::ShiftModifier), 1);
    EXPECT_EQ(CodiciTasti::StatoTasti(Qt::ControlModifier), 2);
    EXPECT_EQ(CodiciTasti::StatoTasti(Qt::AltModifier), 4);
    // Control 2 plus Shift 1 makes 3; the keypad modifier adds nothing.
    EXPECT_EQ(CodiciTasti::StatoTasti(Qt::ControlModifier | Qt::ShiftModifier | Qt::KeypadModifier), 3);
    // 0 to 7 are all the combinations of the three bits.
    for (int stato = 0; stato < 8; ++stato)
        EXPECT_EQ(CodiciTasti::StatoTasti(CodiciTasti::ModificatoriQt(stato)), stato);
    const QKeyEvent evento(QEvent::KeyPress, Qt::Key_F1, Qt::AltModifier);
    EXPECT_EQ(CodiciTasti::CodiceWindows(evento), 112);
    EXPECT_EQ(CodiciTasti::StatoTasti(evento), 4);
}

} // namespace
