/*
 * Checks the conversion between twips and pixels at 1440 twips and 96 pixels an inch, including
 * the rounding of fractions.
 */
#include "Twips.h"

#include <gtest/gtest.h>

TEST(Twips, FifteenTwipsAPixelAt96Dpi) {
    ASSERT_DOUBLE_EQ(Twips::PixelPerTwip(), 96.0 / 1440.0);
    EXPECT_EQ(Twips::InPixel(15), 1);
    EXPECT_EQ(Twips::InPixel(1440), 96);
    EXPECT_EQ(Twips::InPixel(22), 1); // 1.47 rounds to 1
    EXPECT_EQ(Twips::InPixel(23), 2); // 1.53 rounds to 2
    EXPECT_DOUBLE_EQ(Twips::DaPixel(2), 30.0);
    EXPECT_EQ(Twips::Rettangolo(150, 300, 4500, 600), QRect(10, 20, 300, 40));
}
