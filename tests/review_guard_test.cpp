// A review never asks the same question again and again without a key: a
// stored answer the interview refuses stops the review at its question,
// and a section that would go round for ever is asked after a bound.
#include <gtest/gtest.h>

#include "cli/quiet_review.h"
#include "cli/taxsim.h"
#include "hang_guard.h"
#include "session.h"
#include "shell/prompts.h"

namespace review_guard_test {

class ReviewGuard : public Session {};

// A year of birth before 1900 on record (a file of an older version, or a
// child aged 94 to 98 in a batch row) was passed over and refused for ever.
TEST_F(ReviewGuard, AYearOfBirthTheQuestionRefusesStopsTheReviewAtItsQuestion) {
    HangGuard guard;
    StartQuietProgram(true);
    TaxsimRow row{};
    row[kYear] = 1993;
    row[kMstat] = 1;
    row[kPage] = 30;
    row[kDepx] = 1;
    row[kAge1] = 5;
    row[kPwages] = 9000;
    TaxsimReturn(row, Rec());
    Rec().youngestChildBirthYear = 1899;
    const ReviewOutcome stop = ReviewQuietly();
    EXPECT_FALSE(stop.complete);
    EXPECT_EQ(stop.question, "Enter year of birth for the youngest child (4 digits):");

    // The same return with a year the question takes goes through.
    TaxsimReturn(row, Rec());
    EXPECT_TRUE(ReviewQuietly().complete);
}

// A refusal loop of a section that does not end the review itself: the
// review's own guard ends both modes after its bound, and the question is
// asked with a key.
TEST_F(ReviewGuard, AQuestionPassedOverWithoutEndIsAskedAfterTheBound) {
    HangGuard guard;
    NewReturn();
    State().hyperSpeed = 1;
    State().reviewPrintMode = 1;
    Type("7\r");
    double amount = -1;
    int asked = 0;
    while (amount < 0 && asked <= 2 * kMostQuestionsWithoutKey) {
        amount = AskAmount(amount);
        ++asked;
    }
    EXPECT_EQ(amount, 7);
    EXPECT_EQ(asked, kMostQuestionsWithoutKey + 1);
    EXPECT_EQ(State().reviewPrintMode, 0);
    EXPECT_EQ(State().hyperSpeed, 0);
    EXPECT_TRUE(OnScreen("Insufficient data - Review/Print mode: OFF"));
}

}  // namespace review_guard_test
