#include "status/dependency.h"

#include <cmath>
#include <optional>

#include "data/tax_year_constants.h"
#include "shell/program_state.h"
#include "shell/prompts.h"
#include "status/filing_status.h"

namespace {


// The dependency test tree. Questions are numbered 1..8; a branch leads
// to another question or to a verdict.
enum Target : int { kLeave = 0, kDependent = 100, kNotDependent = 101 };

struct TreeQuestion {
    const char* text;
    char TaxReturn::*answer;
    int yes;
    int no;
    // Where 'B' leads. For the questions whose yes goes on, a 'B' left by
    // a yes passed over in review mode backs up; a 'B' typed there is not
    // a yes and takes the no branch. For the others, 'B' on the no side
    // backs up.
    int back;
    bool yesGoesOn;
};

const TreeQuestion kTree[] = {
    {},
    {"\r\n\n Was the person a U.S. citizen, resident or national, or\r\n"
     " a resident of Canada or Mexico for any part of the year?",
     &TaxReturn::answerCitizenTest, 2, kNotDependent, kLeave, true},
    {"\r\n\n Did claimant furnish more than half the person's total support for the\r\n"
     " year - or - did claimant contribute more than 10% under a Form 2120\r\n"
     " Multiple Support Declaration agreement? If divorced or separated\r\n"
     " check the divorced parents' rule: noncustodial pre-1985 agreement\r\n"
     " (check box 6d 1040/1040A), at least $600 support paid, custodial parent\r\n"
     " signs Form 8332 Release of Claim to Exemption for Child of Divorced\r\n"
     " or Separated Parents?",
     &TaxReturn::answerSupportTest, 3, kNotDependent, 1, true},
    {"\r\n\n Did the person file a joint return for the year (other than to get\r\n"
     " withheld taxes back when none are owed and a return is not required)?",
     &TaxReturn::answerJointReturnTest, kNotDependent, 4, 2, false},
    {"\r\n\n Was the person related to you or was the person a member of\r\n"
     " your household for the entire tax year?",
     &TaxReturn::answerRelationshipTest, 5, kNotDependent, 3, true},
    // The income limit is filled in when the question is shown.
    {"\r\n\n Did the person have gross income of $%.0lf or more during\r\n"
     " the tax year (unless totally and permanently disabled\r\n"
     " and income was from a sheltered workshop)?",
     &TaxReturn::answerGrossIncomeTest, 6, kDependent, 4, true},
    {"\r\n\n Was the person your child?", &TaxReturn::answerPersonIsChild, 7, kNotDependent, 5, true},
    {"\r\n\n Was the child less than 19 years of age at the end of the year?",
     &TaxReturn::answerChildUnder19, kDependent, 8, 6, false},
    {"\r\n\n Was your child a full-time student for any part of five months\r\n"
     " during the year and under age 24 at the end of the year?",
     &TaxReturn::answerChildStudent, kDependent, kNotDependent, 7, false},
};
constexpr int kIncomeQuestion = 5;

// Walks the dependency test and shows its verdict. Returns 1 or 0, or
// nothing when it was left by Esc or by backing up out of question 1.
std::optional<std::int16_t> WalkDependencyTest() {
    if (Escaped()) return std::nullopt;
    Con().Clear();
    int at = 1;
    while (at != kLeave && at != kDependent && at != kNotDependent) {
        const TreeQuestion& q = kTree[at];
        const int answer = AskNeededYesNo(
            [&] {
                WriteHigh("\r\n DEPENDENCY TEST");
                if (at == kIncomeQuestion)
                    Con().Printf(q.text, Law().DependentIncomeLimit);
                else
                    Con().Write(q.text);
            },
            kClearScreen, Rec().*q.answer);
        // Esc shows no further question and no verdict.
        if (Escaped()) return std::nullopt;
        if (q.yesGoesOn)
            at = answer == 'Y' ? (BackedUp() ? q.back : q.yes) : q.no;
        else
            at = answer == 'Y' ? q.yes : (BackedUp() ? q.back : q.no);
    }
    if (at == kLeave) return std::nullopt;
    if (at == kDependent) {
        WriteHigh("\r\n DEPENDENT - exemption may be claimed.");
        return 1;
    }
    WriteHigh("\r\n NOT a dependent - exemption may NOT be claimed.");
    return 0;
}

// Zero dependents conflict with qualifying widow(er) status: say so and
// let the user re-run the filing status interview. The previous status
// stands unless the interview reaches a new one.
void ReportWidowerConflict() {
    TaxReturn& r = Rec();
    // A count passed over by a review mode would come back as 0 again and
    // again; the count is missing data, so end the review modes and ask it.
    if (State().reviewPrintMode || State().hyperSpeed) ReportInsufficientData();
    Con().Write(
        "\r\n\n Error...Number of dependents=0 conflicts with Qualifying Widow(er) status.\r\n"
        " Enter B to backup to number of dependents input or to check status..");
    PauseScreen();
    if (BackedUp() || Escaped()) return;
    const std::int16_t previous = r.filingStatus;
    r.filingStatus = kUndetermined;
    FilingStatusInterview();
    if (!IsFilingStatus(r.filingStatus)) r.filingStatus = previous;
    // The income and the filing requirement were found for the old status
    // (a widow(er)'s spouse section, the prior-year standard deduction of
    // the refund): the next full interview finds them again for the new.
    if (r.filingStatus != previous) r.incomeSectionState = r.filingRequirement = kUndetermined;
}

// Asks the number of dependents until it is settled. Returns false when
// the section is left (Esc, or 'B' at the number).
bool AskDependentCount() {
    TaxReturn& r = Rec();
    for (;;) {
        if (Escaped()) return false;
        const std::int16_t before = r.dependentCount;
        Con().Write(
            "\r\n\n How many dependents can you claim? -> If you are uncertain if anyone\r\n"
            " qualifies, Enter a question mark (?) to run a dependency test..");
        const std::int16_t count = AskNumber(r.dependentCount, 0, 99, true);
        if (BackedUp() || Escaped()) return false;
        if (count < 0) {
            // '?': the dependency test of one person, then the count again
            // as it was: the verdict is about that person, not the count
            // of all. The record never holds the -1 meanwhile.
            WalkDependencyTest();
            r.dependentCount = before;
            continue;
        }
        r.dependentCount = count;
        if (r.dependentCount == 0 && r.filingStatus == kQualifyingWidow) {
            ReportWidowerConflict();
            continue;
        }
        return true;
    }
}

enum class SpouseExemption { kCounted, kNotCounted, kBackToCount };

// Married filing separately: the spouse's exemption counts only for a
// spouse with no income who files no return and whom nobody else claims.
SpouseExemption AskSeparateSpouseExemption() {
    TaxReturn& r = Rec();
    for (;;) {
        Con().Clear();
        const int hadIncome = AskNeededYesNo(
            [] {
                WriteHigh("\r\n EXEMPTION for SPOUSE?:");
                Con().Write("\r\n\n Did your spouse have any income?");
            },
            kKeepScreen, r.answerSpouseHadIncome);
        if (BackedUp()) return SpouseExemption::kBackToCount;
        if (hadIncome == 'Y') return SpouseExemption::kNotCounted;
        const int filing =
            AskNeededYesNo([] { Con().Write("\r\n\n Is your spouse filing a return?"); }, kClearScreen,
                           r.answerSpouseFilingReturn);
        if (BackedUp()) continue;
        if (filing == 'Y') return SpouseExemption::kNotCounted;
        return CanBeClaimedAsDependent(kSpouseName, r.notDependent[kSpouse]) == 1 ? SpouseExemption::kCounted
                                                                                : SpouseExemption::kNotCounted;
    }
}

}  // namespace

std::int16_t DependencyTest() {
    const std::optional<std::int16_t> verdict = WalkDependencyTest();
    return verdict ? *verdict : Rec().dependentCount;
}

std::int16_t CanBeClaimedAsDependent(const char* personName, std::int16_t& notDependentFlag, const char* title) {
    if (Escaped()) return notDependentFlag;
    // The answer itself is not remembered, only the determination (and,
    // while menu F asks it again, the one it had).
    char answer = FormerAnswer(notDependentFlag, 0);
    // The insufficient-data message stays above the question it is about.
    bool keepScreen = false;
    while (notDependentFlag < 0) {
        if (Escaped() || BackedUp()) return notDependentFlag;
        if (!keepScreen) {
            Con().Clear();
            if (title != nullptr) WriteHigh(title);
        }
        keepScreen = false;
        Con().HighIntensity();
        Con().Printf(
            "\r\n\n Can %s be claimed as a dependent by someone else?\r\n"
            " If uncertain Enter a question mark (?)..",
            personName);
        Con().NormalIntensity();
        const int key = AskYesNo(kKeepScreen, answer);
        if (key == 'N') {
            notDependentFlag = 1;
        } else if (key == 'Y') {
            notDependentFlag = 0;
        } else if (key == '?' && !Escaped()) {
            // Settle it with the dependency test; its verdict becomes the
            // default of the question, asked again.
            const std::optional<std::int16_t> verdict = WalkDependencyTest();
            answer = verdict && *verdict == 1 ? 'Y' : 'N';
        } else if (key == ' ') {
            // Passed over unanswered in Review/Print mode: missing data.
            // The stored answers of the dependency test may be anyone's
            // (whoever went through it last), so they must not decide
            // this person's dependency unseen; end the review and ask.
            ReportInsufficientData();
            keepScreen = true;
        }
    }
    return notDependentFlag;
}

bool SeparateSpouseExemptionClaimed(const TaxReturn& r) {
    return r.answerSpouseHadIncome == 'N' && r.answerSpouseFilingReturn == 'N' && r.notDependent[kSpouse] == 1;
}

double DependentsAndExemptions() {
    TaxReturn& r = Rec();
    if (Escaped()) return r.exemptionAmount;
    ShowTitle("\r\n NUMBER OF DEPENDENTS:");
    for (;;) {
        if (!AskDependentCount()) return r.exemptionAmount;
        Con().Clear();
        // Only a determination of 1 (nobody else can claim the person)
        // adds the person's own exemption; -1 adds nothing.
        int count = r.dependentCount;
        if (CanBeClaimedAsDependent(kTaxpayerName, r.notDependent[kTaxpayer]) == 1) ++count;
        if (r.filingStatus == kMarriedJoint) {
            if (CanBeClaimedAsDependent(kSpouseName, r.notDependent[kSpouse]) == 1) ++count;
        } else if (r.filingStatus == kMarriedSeparate) {
            const SpouseExemption spouse = AskSeparateSpouseExemption();
            if (spouse == SpouseExemption::kBackToCount) continue;
            if (spouse == SpouseExemption::kCounted) ++count;
        }
        // Left by Esc, the count stays with the amount it belongs to.
        if (Escaped()) return r.exemptionAmount;
        r.exemptionCount = static_cast<std::int16_t>(count);
        break;
    }
    r.exemptionAmount = ComputeExemptionAmount(r.exemptionCount, r.filingStatus, r.adjustedGrossIncome);
    return r.exemptionAmount;
}

double ComputeExemptionAmount(int exemptionCount, int filingStatus, double adjustedGrossIncome) {
    const double amount = exemptionCount * Law().PersonalExemption;
    if (!IsFilingStatus(filingStatus)) return amount;
    double threshold = Law().PhaseoutThreshold[3];  // married jointly and widow(er)
    if (filingStatus == kSingle) threshold = Law().PhaseoutThreshold[1];
    if (filingStatus == kMarriedSeparate) threshold = Law().PhaseoutThreshold[0];
    if (filingStatus == kHeadOfHousehold) threshold = Law().PhaseoutThreshold[2];
    // Whole cents first: an excess that is 2500 on paper must not become
    // 2500.0000001 through the binary fractions of the amounts and cost a
    // second step.
    const double excess = std::round((adjustedGrossIncome - threshold) * 100) / 100;
    if (!(excess > 0)) return amount;
    const bool separate = filingStatus == kMarriedSeparate;
    const double range = separate ? Law().ExemptionPhaseoutRange / 2 : Law().ExemptionPhaseoutRange;
    const double step = separate ? Law().ExemptionPhaseoutStep / 2 : Law().ExemptionPhaseoutStep;
    if (excess > range) return 0;
    // Every started step costs its share.
    const double fraction = std::ceil(excess / step) * Law().ExemptionPhaseoutStepRate;
    return amount - amount * fraction;
}
