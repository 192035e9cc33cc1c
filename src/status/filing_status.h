// The filing status interview and the head of household test.
#pragma once

#include <cstdint>

// Walks the filing status tree and shows the result; returns the status
// code 1..5 when a result was reached (and stores it in filingStatus), else
// filingStatus unchanged (Esc, or 'B' out of the first question or out of
// the head of household test). Asks nothing while filingStatus is already
// determined (0 or more).
std::int16_t FilingStatusInterview();

// Asks whether the taxpayer may claim head of household status and shows
// the verdict without pausing; returns 1 when qualified, else 0 (also when
// left by Esc or backed out of with 'B', NavKey telling which). The mode
// says what the asker already knows of the marriage:
// menu H: nothing, so the unmarried question comes first;
inline constexpr std::int16_t kHouseholdAskMarriage = 0;
// the filing status tree found the taxpayer unmarried: no marital question;
inline constexpr std::int16_t kHouseholdUnmarried = 1;
// married filing separately: only the separation question, as the marital test.
inline constexpr std::int16_t kHouseholdMarriedSeparate = 3;
std::int16_t HeadOfHouseholdTest(std::int16_t mode);

// The steps of the head of household test after its marital questions,
// and its two verdicts.
enum class HouseholdStep {
    kStart,
    kHomeCost,
    kDependentChild,
    kSingleChild,
    kRelative,
    kParent,
    kQualified,
    kNotQualified,
};

// Where a yes (or a no) at a step leads. An unmarried person qualifies
// through any of the household members and a dependent parent's home; a
// married person who lived apart (livedApart) only by keeping up the home
// of a child they can claim (IRC 2(c), 7703(b)): every other way ends NOT
// qualified. A verdict leads nowhere.
HouseholdStep NextHouseholdStep(HouseholdStep at, bool yes, bool livedApart);

// Whether a married person filing separately lived with the spouse at any
// time in the year: the question, on the remembered answer; asked again
// after '?'. Returns 'Y' or 'N', or 'B' / Esc when the user left it.
int AskLivedWithSpouse(int clearAfter);
