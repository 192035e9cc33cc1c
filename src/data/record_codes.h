// The codes the record stores in its int16 determinations, by name. The
// stored values are the data file's and never change.
#pragma once

#include <cstdint>

// A determination (filing status, filing requirement, age 65, blindness,
// dependency, disability, the income interview's state) not yet made: its
// test runs again when next reached.
inline constexpr std::int16_t kUndetermined = -1;

// filingStatus, the line checked on Form 1040 (lines 1 to 5).
inline constexpr std::int16_t kSingle = 1;
inline constexpr std::int16_t kMarriedJoint = 2;
inline constexpr std::int16_t kMarriedSeparate = 3;
inline constexpr std::int16_t kHeadOfHousehold = 4;
inline constexpr std::int16_t kQualifyingWidow = 5;

// filingRequirement, the verdict of the filing requirement test.
inline constexpr std::int16_t kFilingNotRequired = 0;
inline constexpr std::int16_t kFilingRequired = 1;
inline constexpr std::int16_t kParentsMayElect = 2;

// incomeSectionState once the income interview has run to its end.
inline constexpr std::int16_t kIncomeInterviewDone = 1;
