/*
 * Checks the record's byte image: fields at the edges of each region land at fixed offsets, values
 * are stored little-endian, ToImage of FromImage gives back every byte, and InitializeReturn
 * yields a known image. ExpectedFreshImage writes that image out byte by byte from the
 * initialization rules, independent of InitializeReturn, and the last two tests share it. The 8
 * bytes at 206 to 213 are the reserved region: initialization leaves them as it found them, so a
 * fresh return holds zeros there only because the record started zeroed.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "data/tax_return.h"

namespace tax_return_test {
namespace {


// Each pin sets one field in a zeroed record and compares the image with a blank one. The first
// changed byte must be the pin's offset, and the changed span must fit the field's width. The span
// may be shorter than the width, because a byte of the new value can equal the blank byte and so
// not show as a change.
TEST(TaxReturnImage, FieldsAtTheRegionBoundariesSitAtTheirOffsets) {
    struct Pin {
        const char* field;
        void (*mark)(TaxReturn&);
        int offset;
        int width;
    };
    const Pin pins[] = {
        {"blind[0]", [](TaxReturn& r) { r.blind[0] = 0x1234; }, 0, 2},
        {"rentalPersonalDays[9]", [](TaxReturn& r) { r.rentalPersonalDays[9] = 0x1234; }, 100, 2},
        {"age[0]", [](TaxReturn& r) { r.age[0] = 1.0 / 3; }, 102, 8},
        {"iraContribution[1]", [](TaxReturn& r) { r.iraContribution[1] = 1.0 / 3; }, 1078, 8},
        {"wagesByJob[1][4]", [](TaxReturn& r) { r.wagesByJob[1][4] = 1.0 / 3; }, 846, 8},
        {"rentalCasualtyLosses[9]", [](TaxReturn& r) { r.rentalCasualtyLosses[9] = 1.0 / 3; }, 3158, 8},
        {"answerRunEstimator", [](TaxReturn& r) { r.answerRunEstimator = 'Y'; }, 3167, 1},
        {"answerStatutoryEmployee[1][0]", [](TaxReturn& r) { r.answerStatutoryEmployee[1][0] = 'Y'; }, 3245, 1},
        {"answerActiveParticipation[9]", [](TaxReturn& r) { r.answerActiveParticipation[9] = 'Y'; }, 3261, 1},
    };
    const TaxReturnImage blank = ToImage(TaxReturn{});
    for (const Pin& pin : pins) {
        TaxReturn r{};
        pin.mark(r);
        TaxReturnImage image = ToImage(r);
        int first = -1, last = -1;
        for (int i = 0; i < kTaxReturnSize; ++i)
            if (image[i] != blank[i]) {
                if (first < 0) first = i;
                last = i;
            }
        EXPECT_EQ(first, pin.offset) << pin.field;
        EXPECT_LE(last - pin.offset + 1, pin.width) << pin.field;
    }
    // Values are little-endian.
    TaxReturn r{};
    r.blind[0] = 0x1234;
    r.age[0] = -1.0;
    TaxReturnImage image = ToImage(r);
    EXPECT_EQ(image[0], 0x34);
    EXPECT_EQ(image[1], 0x12);
    // The bytes expected at offset 102 for the -1.0 written to age[0], lowest byte first.
    const std::uint8_t minusOne[8] = {0, 0, 0, 0, 0, 0, 0xF0, 0xBF};
    EXPECT_EQ(std::memcmp(image.data() + 102, minusOne, 8), 0);
}

TEST(TaxReturnImage, EveryByteSurvivesARoundTripReservedBytesIncluded) {
    TaxReturnImage pattern;
    // The pattern is i*7+1 taken as a byte, so neighbouring offsets differ and a byte dropped,
    // shifted or swapped breaks the equality. The reserved bytes are included, so FromImage must
    // keep them too.
    for (int i = 0; i < kTaxReturnSize; ++i) pattern[i] = static_cast<std::uint8_t>(i * 7 + 1);
    EXPECT_EQ(ToImage(FromImage(pattern)), pattern);
}

// The bytes of a fresh return, built from the rules rather than the code.
TaxReturnImage ExpectedFreshImage() {
    TaxReturnImage image{};
    // Two-byte cells that start at -1 are all-ones in two's complement, so both bytes are 0xFF.
    for (int offset : {0, 2, 4, 6, 8, 10, 16, 18, 20, 54, 56}) image[offset] = image[offset + 1] = 0xFF;
    // age[0] at 102 and age[1] at 110 start at -1.0, whose two high bytes alone are non-zero.
    for (int offset : {102, 110}) {
        image[offset + 6] = 0xF0;
        image[offset + 7] = 0xBF;
    }
    for (int i = 2110; i <= 2119; ++i) image[i] = ' ';  // at-risk questions never answered
    for (int i = 3166; i <= 3229; ++i) image[i] = ' ';
    for (int i = 3230; i <= 3239; ++i) image[i] = 'M';
    for (int i = 3240; i <= 3251; ++i) image[i] = 'N';
    for (int i = 3252; i <= 3261; ++i) image[i] = ' ';
    return image;
}

TEST(TaxReturnImage, AFreshReturnHasExactlyItsNewReturnBytes) {
    TaxReturn r{};
    InitializeReturn(r);
    TaxReturnImage image = ToImage(r);
    TaxReturnImage expected = ExpectedFreshImage();
    // ASSERT stops at the first wrong byte and reports its offset, so one mismatch does not flood
    // the log.
    for (int i = 0; i < kTaxReturnSize; ++i) ASSERT_EQ(image[i], expected[i]) << "at offset " << i;
}

TEST(TaxReturnImage, InitializationKeepsTheReservedBytesAndClearsEverythingElse) {
    TaxReturnImage pattern;
    // Filling every byte with 0x5A means InitializeReturn must overwrite each non-reserved byte,
    // zeros included. Only 206 to 213 may keep 0x5A.
    pattern.fill(0x5A);
    TaxReturn r = FromImage(pattern);
    InitializeReturn(r);
    TaxReturnImage image = ToImage(r);
    TaxReturnImage expected = ExpectedFreshImage();
    for (int i = 206; i < 214; ++i) expected[i] = 0x5A;
    EXPECT_EQ(image, expected);
}

}  // namespace
}  // namespace tax_return_test
