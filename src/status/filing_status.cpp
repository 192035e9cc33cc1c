#include "status/filing_status.h"

#include <cstdio>
#include <optional>

#include "data/tax_year_constants.h"
#include "shell/program_state.h"
#include "shell/prompts.h"

namespace {

// Asks one yes/no question of a decision tree: the title (when asked for),
// the question, then the prompt with the remembered answer as default.
// Returns what AskYesNo returned; the caller tests NavKey first: Esc
// leaves, 'B' backs up, whatever the answer says. A question passed over by
// HyperSpeed while the user backs up returns its remembered answer with
// NavKey still 'B'; reading that answer as a move forward would walk back
// into the question the user left and spin without reading a key.
//
// When no answer comes back (a blank cell passed over in Review/Print
// mode, a return never interviewed, or '?', which these trees have no use
// for) the question is unanswered: never read it as a no. Report the
// missing data, which turns both review modes off, and ask again; the
// report cleared the screen, so the title goes above the question again.
int AskTreeQuestion(const char* title, bool titleFirst, const char* question, char& cell,
                    int clearAfter) {
    bool showTitle = titleFirst;
    for (;;) {
        if (showTitle) WriteHigh(title);
        Con().Write(question);
        const int answer = AskYesNo(clearAfter, cell);
        if (Escaped() || BackedUp() || answer == 'Y' || answer == 'N') return answer;
        ReportInsufficientData();
        showTitle = true;
    }
}

// ---- Filing status interview ----------------------------------------------

const char* const kStatusTitle = "\r\n FILING STATUS:";

const char* const kMarried = "\r\n\n Married?";
const char* const kFilingWithSpouse = "\r\n\n Filing with spouse?";
const char* const kWidowed = "\r\n\n Widow(er)?";
const char* const kSpouseDiedThisYear = "\r\n\n Spouse died in current tax year?";
const char* const kJointReturnEntitled = "\r\n\n Entitled to file a joint return?";
const char* const kSpouseDiedPriorTwoYears = "\r\n\n Spouse died within prior two tax years?";
const char* const kJointReturnYearOfDeath =
    "\r\n\n Entitled to file a joint return for year of death?";
const char* const kWidowChildHome =
    "\r\n\n Principal residence for entire tax year for Taxpayer's DEPENDENT\r\n"
    " child, stepchild, adopted child or foster child except for temporary\r\n"
    " absences (illness, education, business, vacation and military service)?";
const char* const kPaidHalfHomeCostWidow =
    "\r\n\n Taxpayer paid over half home maintenance cost for the entire year?";

// The result lines, indexed by filing status code.
const char* const kResultLines[6] = {
    "",
    "\r\n\n SINGLE - check BOX 1",
    "\r\n\n MARRIED FILING JOINT - check BOX 2",
    "\r\n\n MARRIED FILING SEPARATE - check BOX 3",
    "\r\n\n HEAD of HOUSEHOLD - check BOX 4",
    "\r\n\n QUALIFYING WIDOW(ER) - check BOX 5",
};

// Shows the result and stores it, unless the user left (Esc) or backed out
// of the head of household test ('B'): then the status stays as it was.
std::int16_t ShowFilingStatus(std::int16_t code) {
    TaxReturn& r = Rec();
    if (Escaped() || BackedUp()) return r.filingStatus;
    WriteHigh(kResultLines[code]);
    PauseScreen();
    r.filingStatus = code;
    return code;
}

// Head of household when the test passes, else the fallback status. None
// when the user backed out of the test's first question: the question that
// led to the test is asked again (the screen before), not the interview's
// first nor the menu.
std::optional<std::int16_t> StatusByHeadOfHousehold(std::int16_t mode, std::int16_t otherwise) {
    const std::int16_t qualifies = HeadOfHouseholdTest(mode);
    if (BackedUp()) return std::nullopt;
    return ShowFilingStatus(qualifies != 0 ? kHeadOfHousehold : otherwise);
}

enum class StatusQuestion {
    kMarried,
    kFilingWithSpouse,
    kWidowed,
    kSpouseDiedThisYear,
    kJointReturnEntitled,
    kSpouseDiedPriorTwoYears,
    kJointReturnYearOfDeath,
    kWidowChildHome,
    kPaidHalfHomeCostWidow,
};

// ---- Head of household test -----------------------------------------------

const char* const kHouseholdTitle = "\r\n FILING STATUS: Head of Household?";

const char* const kUnmarriedYearEnd = "\r\n\n Were you unmarried on the last day of the year?";
const char* const kSeparatedLastSixMonths =
    "\r\n\n Were you separated on the last day of the year AND filing a separate\r\n"
    " return AND spouse did not live in your home during the last six months\r\n"
    " of the year?";
const char* const kPaidHalfHomeCost =
    "\r\n\n Did you pay more than half the cost of maintaining your home for the\r\n"
    " entire tax year? - Cost of maintaining a household includes: Property\r\n"
    " taxes, Mortgage interest expense, Rent, Utilities, Upkeep and repairs,\r\n"
    " Property insurance, Food consumed on the premises and other household\r\n"
    " expenses.";
const char* const kDependentChildHome =
    "\r\n\n Was your home, for more than half the year, the main home except\r\n"
    " for temporary absences (illness, education, business, vacation and\r\n"
    " military service) of your child, stepchild, adopted child or foster\r\n"
    " child WHOM YOU CAN CLAIM AS A DEPENDENT  or can you not claim your child\r\n"
    " as a dependent only because of a written noncustodial parental agreement\r\n"
    " and the noncustodial parent provides at least $600 support under a\r\n"
    " pre-1985 divorce or separation agreement?";
const char* const kSingleChildHome =
    "\r\n\n Was your home, for more than half the year, the main home, except for\r\n"
    " temporary absences, of your child, grandchild, stepchild or adopted child\r\n"
    " who is SINGLE but NOT your dependent?";
const char* const kRelativeHome =
    "\r\n\n Was your home, for more than half the year, the main home of one\r\n"
    " of the following DEPENDENTS: Parent, Grandparent, Brother, Sister,\r\n"
    " Stepbrother,  Stepsister,  Stepmother,  Stepfather,  Mother-in-law,\r\n"
    " Father-in-law,  Brother-in-law,  Sister-in-law,  Son-in-law,\r\n"
    " Daughter-in-law, or if related blood - Uncle, Aunt, Nephew, Niece?";
const char* const kParentHome =
    "\r\n\n Did you pay for more than half the cost of keeping up a home that was\r\n"
    " the main home for your dependent father or mother for the entire year\r\n"
    " or pay for more than half the cost of keeping your parent in a rest\r\n"
    " home or home for the elderly?";

std::int16_t Qualified() {
    if (Escaped()) return 0;
    WriteHigh("\r\n\n QUALIFIED - you may claim head of household.");
    return 1;
}

std::int16_t NotQualified() {
    if (!Escaped()) WriteHigh("\r\n\n NOT qualified - you may NOT claim head of household.");
    return 0;
}

}  // namespace

HouseholdStep NextHouseholdStep(HouseholdStep at, bool yes, bool livedApart) {
    switch (at) {
    case HouseholdStep::kStart: return HouseholdStep::kHomeCost;
    case HouseholdStep::kHomeCost:
        // Without keeping up the own home only a parent's home can still
        // qualify; a married person living apart must keep up the home
        // of the child (IRC 7703(b)(1)).
        if (yes) return HouseholdStep::kDependentChild;
        return livedApart ? HouseholdStep::kNotQualified : HouseholdStep::kParent;
    case HouseholdStep::kDependentChild:
        // A married person is treated as unmarried only through a child
        // who lived there over half the year and whom they can claim, or
        // could but for the noncustodial parent's release (IRC 7703(b)):
        // no other household member qualifies them.
        if (yes) return HouseholdStep::kQualified;
        return livedApart ? HouseholdStep::kNotQualified : HouseholdStep::kSingleChild;
    case HouseholdStep::kSingleChild: return yes ? HouseholdStep::kQualified : HouseholdStep::kRelative;
    case HouseholdStep::kRelative: return yes ? HouseholdStep::kQualified : HouseholdStep::kParent;
    case HouseholdStep::kParent: return yes ? HouseholdStep::kQualified : HouseholdStep::kNotQualified;
    case HouseholdStep::kQualified:
    case HouseholdStep::kNotQualified: break;
    }
    return at;
}

std::int16_t FilingStatusInterview() {
    TaxReturn& r = Rec();
    if (Escaped() || r.filingStatus >= 0) return r.filingStatus;
    // Each step asks its question; Esc leaves with the status unchanged, 'B'
    // goes to the question the user came from, and the answer picks the
    // branch. Every question clears the screen after its answer, so the
    // next one stands on an empty screen.
    auto ask = [](const char* question, char& cell) {
        return AskTreeQuestion(kStatusTitle, true, question, cell, kClearScreen);
    };
    StatusQuestion step = StatusQuestion::kMarried;
    for (;;) {
        switch (step) {
        case StatusQuestion::kMarried: {
            Con().Clear();
            const int answer = ask(kMarried, r.answerMarried);
            if (Escaped() || BackedUp()) return r.filingStatus;
            step = answer == 'Y' ? StatusQuestion::kFilingWithSpouse : StatusQuestion::kWidowed;
            break;
        }
        case StatusQuestion::kFilingWithSpouse: {
            const int answer = ask(kFilingWithSpouse, r.answerFilingWithSpouse);
            if (Escaped()) return r.filingStatus;
            if (BackedUp()) {
                step = StatusQuestion::kMarried;
                break;
            }
            if (answer == 'Y') return ShowFilingStatus(kMarriedJoint);
            if (const auto status = StatusByHeadOfHousehold(kHouseholdMarriedSeparate, kMarriedSeparate))
                return *status;
            break;
        }
        case StatusQuestion::kWidowed: {
            const int answer = ask(kWidowed, r.answerWidowed);
            if (Escaped()) return r.filingStatus;
            if (BackedUp()) {
                step = StatusQuestion::kMarried;
                break;
            }
            if (answer != 'Y') {
                if (const auto status = StatusByHeadOfHousehold(kHouseholdUnmarried, kSingle)) return *status;
                break;
            }
            step = StatusQuestion::kSpouseDiedThisYear;
            break;
        }
        case StatusQuestion::kSpouseDiedThisYear: {
            const int answer = ask(kSpouseDiedThisYear, r.answerSpouseDiedThisYear);
            if (Escaped()) return r.filingStatus;
            if (BackedUp()) {
                step = StatusQuestion::kWidowed;
                break;
            }
            step = answer == 'Y' ? StatusQuestion::kJointReturnEntitled
                                 : StatusQuestion::kSpouseDiedPriorTwoYears;
            break;
        }
        case StatusQuestion::kJointReturnEntitled: {
            // A spouse who died during the year still allows a joint return
            // for that year.
            const int answer = ask(kJointReturnEntitled, r.answerJointReturnEntitled);
            if (Escaped()) return r.filingStatus;
            if (BackedUp()) {
                step = StatusQuestion::kSpouseDiedThisYear;
                break;
            }
            if (answer == 'Y') return ShowFilingStatus(kMarriedJoint);
            if (const auto status = StatusByHeadOfHousehold(kHouseholdMarriedSeparate, kMarriedSeparate))
                return *status;
            break;
        }
        case StatusQuestion::kSpouseDiedPriorTwoYears: {
            const int answer = ask(kSpouseDiedPriorTwoYears, r.answerSpouseDiedPriorTwoYears);
            if (Escaped()) return r.filingStatus;
            if (BackedUp()) {
                step = StatusQuestion::kSpouseDiedThisYear;
                break;
            }
            if (answer != 'Y') {
                if (const auto status = StatusByHeadOfHousehold(kHouseholdUnmarried, kSingle)) return *status;
                break;
            }
            step = StatusQuestion::kJointReturnYearOfDeath;
            break;
        }
        case StatusQuestion::kJointReturnYearOfDeath: {
            const int answer = ask(kJointReturnYearOfDeath, r.answerJointReturnYearOfDeath);
            if (Escaped()) return r.filingStatus;
            if (BackedUp()) {
                step = StatusQuestion::kSpouseDiedPriorTwoYears;
                break;
            }
            if (answer != 'Y') {
                if (const auto status = StatusByHeadOfHousehold(kHouseholdUnmarried, kSingle)) return *status;
                break;
            }
            step = StatusQuestion::kWidowChildHome;
            break;
        }
        case StatusQuestion::kWidowChildHome: {
            const int answer = ask(kWidowChildHome, r.answerWidowChildHome);
            if (Escaped()) return r.filingStatus;
            if (BackedUp()) {
                step = StatusQuestion::kJointReturnYearOfDeath;
                break;
            }
            if (answer != 'Y') {
                if (const auto status = StatusByHeadOfHousehold(kHouseholdUnmarried, kSingle)) return *status;
                break;
            }
            step = StatusQuestion::kPaidHalfHomeCostWidow;
            break;
        }
        case StatusQuestion::kPaidHalfHomeCostWidow: {
            // A widow(er) with the child at home who did not keep up the
            // home is single; the head of household test is not offered.
            const int answer = ask(kPaidHalfHomeCostWidow, r.answerPaidHalfHomeCostWidow);
            if (Escaped()) return r.filingStatus;
            if (BackedUp()) {
                step = StatusQuestion::kWidowChildHome;
                break;
            }
            return ShowFilingStatus(answer == 'Y' ? kQualifyingWidow : kSingle);
        }
        }
    }
}

std::int16_t HeadOfHouseholdTest(std::int16_t mode) {
    TaxReturn& r = Rec();
    if (Escaped()) return 0;
    HouseholdStep step = HouseholdStep::kStart;
    // Titles stand at the start and above the dependent-child, relative and
    // parent questions; the other questions follow on the screen as it is.
    // A question come back to by 'B' stands on the screen the 'B' cleared:
    // its title goes above it.
    auto ask = [&step](bool titleFirst, const char* question, char& cell, int clearAfter) {
        const bool cameBack = BackedUp() && step != HouseholdStep::kStart;
        return AskTreeQuestion(kHouseholdTitle, titleFirst || cameBack, question, cell, clearAfter);
    };
    // Married, and treated as unmarried only by living apart.
    bool livedApart = false;
    for (;;) {
        switch (step) {
        case HouseholdStep::kStart: {
            livedApart = false;
            // Backed out of the first question of a test whose marital
            // question the caller asked: the title stays off the screen the
            // caller's question stands on.
            const bool callerAskedMarriage = mode != kHouseholdAskMarriage && mode != kHouseholdMarriedSeparate;
            if (callerAskedMarriage && BackedUp()) return 0;
            ShowTitle(kHouseholdTitle);
            if (mode == kHouseholdAskMarriage) {
                const int answer =
                    ask(false, kUnmarriedYearEnd, r.answerUnmarriedYearEnd, kKeepScreen);
                if (Escaped() || BackedUp()) return 0;
                if (answer == 'Y') {
                    step = HouseholdStep::kHomeCost;
                    break;
                }
            } else if (callerAskedMarriage) {
                step = HouseholdStep::kHomeCost;
                break;
            }
            // A married taxpayer counts as unmarried when living apart for
            // the last six months of the year and filing separately.
            const int answer =
                ask(false, kSeparatedLastSixMonths, r.answerSeparatedLastSixMonths, kKeepScreen);
            if (Escaped()) return 0;
            if (BackedUp()) {
                // In mode 3 this is the test's first question: 'B' leaves the
                // test for the question of the filing status that led here.
                if (mode == kHouseholdMarriedSeparate) return 0;
                break;  // back to the start
            }
            if (answer != 'Y') return NotQualified();
            livedApart = true;
            step = HouseholdStep::kHomeCost;
            break;
        }
        case HouseholdStep::kHomeCost: {
            if (Escaped()) return 0;
            const int answer =
                ask(false, kPaidHalfHomeCost, r.answerPaidHalfHomeCost, kClearScreen);
            if (Escaped()) return 0;
            if (BackedUp()) {
                step = HouseholdStep::kStart;
                break;
            }
            step = NextHouseholdStep(step, answer == 'Y', livedApart);
            break;
        }
        case HouseholdStep::kDependentChild: {
            const int answer =
                ask(true, kDependentChildHome, r.answerDependentChildHome, kKeepScreen);
            if (Escaped()) return 0;
            if (BackedUp()) {
                step = HouseholdStep::kHomeCost;
                break;
            }
            step = NextHouseholdStep(step, answer == 'Y', livedApart);
            break;
        }
        case HouseholdStep::kSingleChild: {
            const int answer = ask(false, kSingleChildHome, r.answerSingleChildHome, kClearScreen);
            if (Escaped()) return 0;
            if (BackedUp()) {
                step = HouseholdStep::kDependentChild;
                break;
            }
            step = NextHouseholdStep(step, answer == 'Y', livedApart);
            break;
        }
        case HouseholdStep::kRelative: {
            const int answer = ask(true, kRelativeHome, r.answerRelativeHome, kClearScreen);
            if (Escaped()) return 0;
            if (BackedUp()) {
                step = HouseholdStep::kSingleChild;
                break;
            }
            step = NextHouseholdStep(step, answer == 'Y', livedApart);
            break;
        }
        case HouseholdStep::kParent: {
            if (Escaped()) return 0;
            const int answer = ask(true, kParentHome, r.answerParentHome, kClearScreen);
            if (Escaped()) return 0;
            if (BackedUp()) {
                step = HouseholdStep::kHomeCost;
                break;
            }
            step = NextHouseholdStep(step, answer == 'Y', livedApart);
            break;
        }
        case HouseholdStep::kQualified: return Qualified();
        case HouseholdStep::kNotQualified: return NotQualified();
        }
    }
}

int AskLivedWithSpouse(int clearAfter) {
    char question[64];
    std::snprintf(question, sizeof question, "\r\n\n Did you live with your spouse at ANY time in %d?", kTaxYear);
    return AskYesOrNo(question, clearAfter, Rec().answerLivedWithSpouse);
}
