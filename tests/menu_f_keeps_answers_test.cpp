// Menu F on a complete return asks the filing status and requirement
// again: the determinations it asks again offer their answers as the
// defaults, and those it does not ask keep their values, so that the
// return stays complete when the estimator is declined. The verdict shows
// the limit of the couple's own ages.
#include "batch_run.h"
#include "cli/batch_commands.h"
#include "full_interview.h"

namespace menu_f_keeps_answers_test {
namespace {

// A couple of 38 and 36 with 80000 of wages through menu Q: the filing
// requirement asks only the taxpayer's dependency; the standard deduction
// asks the ages and blindness, the exemptions the spouse's dependency.
Stops JointCoupleThroughMenuQ() {
    return Join({{{kMenu, "Q"}}, kJointStatus, {{"TAXPAYER'S EARNED INCOME - WAGES", "60000\r"}},
                 QuietEarnedIncome("TAXPAYER"), {{"SPOUSE'S EARNED INCOME - WAGES", "20000\r"}},
                 QuietEarnedIncome("SPOUSE"), NoCareBenefits(), QuietUnearnedIncome(), kQuietOtherIncomeAndAdjustments,
                 FilingRequired(), kNoItemizing, SpousesAges("38\r", "36\r"),
                 {
                     {"How many dependents can you claim?", "\r"},
                     {"Can SPOUSE be claimed as a dependent by someone else?", "N"},
                 },
                 QuietEstimatorEnd()});
}

Ran Summary(const std::string& file) {
    return RunCommand([&](std::FILE* out, std::FILE* err) {
        return SummaryCommand({file}, SummaryFormat::kJson, out, err);
    });
}

TEST_F(FullInterview, MenuFWithTheEstimatorDeclinedKeepsTheReturnComplete) {
    Play(kStartUp, JointCoupleThroughMenuQ());
    SaveStartAgainAndLoad();
    RunToMenu();
    // The batch runs on a program state of its own: the file as loaded is
    // summarized at the end, from a copy.
    const std::string file = Folder() + "/FISCALIO.DAT";
    const std::string copy = Folder() + "/LOADED.DAT";
    WriteBytes(copy, ReadBytes(file));
    const TaxReturn loaded = Rec();

    // Menu F, Enter everywhere: the answers on record are the defaults.
    Play({{kMenu, "F"}}, Stops{{"Married?", "\r"}, {"Filing with spouse?", "\r"}, {"MARRIED FILING JOINT", "\r"}},
         Stops{{"TAXPAYER'S EARNED INCOME - WAGES", "\r"}}, QuietEarnedIncome("TAXPAYER"),
         Stops{{"SPOUSE'S EARNED INCOME - WAGES", "\r"}}, QuietEarnedIncome("SPOUSE"), NoCareBenefits(),
         QuietUnearnedIncome(), kQuietOtherIncomeAndAdjustments);
    Play({
        {"Can Taxpayer be claimed as a dependent by someone else?", "\r"},
        {"FILING REQUIRED", "\r"},
        {"Run the Fiscalio Estimator?", "N"},
        {kMenu, "S"},
        {"Save current data to file?", "\r"},
        {"Current name:", "\r"},
    });
    RunToMenu();
    // Their income passes every couple's limit; the limit shown is theirs,
    // of two spouses under 65 living together.
    ExpectRows(ScreenOf("FILING REQUIRED"), {"Your filing limit tested at:      10900"});
    // The dependency asked again offered its answer, no.
    ExpectRows(ScreenOf("Can Taxpayer be claimed as a dependent by someone else?"), {" (Y/N=Enter)?..> N"});
    const TaxReturn& r = Rec();
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(r.blind[k], loaded.blind[k]) << k;
        EXPECT_EQ(r.age65[k], loaded.age65[k]) << k;
        EXPECT_EQ(r.notDependent[k], loaded.notDependent[k]) << k;
        EXPECT_EQ(r.disabled[k], loaded.disabled[k]) << k;
    }
    const Ran before = Summary(copy);
    const Ran after = Summary(file);
    ASSERT_EQ(before.status, 0) << before.err;
    EXPECT_EQ(after.status, 0) << after.err;
    EXPECT_EQ(after.out.substr(after.out.find(',')), before.out.substr(before.out.find(',')));
}

// Ages never given may be 65 or older: the limit tested is the highest,
// that of two spouses aged 65.
TEST_F(FullInterview, TheJointLimitOfUnknownAgesIsTheHighest) {
    Play(kStartUp, JointCoupleThroughMenuQ());
    RunToMenu();
    ExpectRows(ScreenOf("FILING REQUIRED"), {"Your filing limit tested at:      12300"});
}

}  // namespace
}  // namespace menu_f_keeps_answers_test
