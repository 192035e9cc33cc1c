#include "status/filing_requirement.h"

#include <algorithm>
#include <cmath>

#include "data/tax_year_constants.h"
#include "shell/program_state.h"
#include "shell/prompts.h"
#include "status/dependency.h"

namespace {


constexpr const char* kFilingRequirementTitle = "\r\n FILING REQUIREMENT:";
constexpr const char* kTaxpayerWord = "Taxpayer";
constexpr const char* kSpouseWord = "Spouse";

// The outcome of the status's questions.
enum class Outcome { kRequired, kElect, kUnder };

// The steps of the test, walked as the interview drivers walk theirs:
// each asks its question (a settled fact is passed over) and picks the
// next step; 'B' goes to the step named beside it. The status's path
// leads to an outcome; under the limits the special taxes and the
// withholding follow; a verdict ends the walk. The codes are kept in the
// program's state between calls (the way to the last verdict).
enum class FilingStep : std::int16_t {
    kNone = -1,         // no step: going back to it leaves the test
    kDependency,        // single, joint, separate: 'B' leaves the test
    kDependentAge,      // a dependent's age and blindness: 'B' to the dependency
    kChildWithholding,  // 'B' to the dependent's age
    kSpouseItemizes,    // 'B' to the dependent's age
    kAge,               // 'B' to the dependency (single), else out of the test
    kLivingWithSpouse,  // joint: 'B' to the dependency
    kJointAge,          // 'B' to living with spouse
    kSpouseAge,         // 'B' to the taxpayer's age
    kSpecialTaxes,      // 'B' to the status path's last step
    kWithholding,       // 'B' to the special taxes
    kRequired,          // the verdicts: 'B' to the step that decided
    kElect,
    kNotRequired,
};

struct Walk {
    std::int16_t status = kUndetermined;
    FilingStep step = FilingStep::kNone;
    FilingStep pathEnd = FilingStep::kNone;    // the status path's last step reached
    FilingStep decidedBy = FilingStep::kNone;  // the step that decided the verdict
    // A settled fact opened again by going back to its step, and its value
    // before: 'B' at its question puts it back.
    FilingStep reopened = FilingStep::kNone;
    std::int16_t factBefore = kUndetermined;
    // The screen was cleared by 'B' (or holds a verdict): the step's
    // question goes under the title.
    bool titleFirst = true;
};

// The fact a step settles; none for a yes/no, which is shown every time.
std::int16_t* FactOf(FilingStep step) {
    TaxReturn& r = Rec();
    switch (step) {
    case FilingStep::kDependency: return &r.notDependent[kTaxpayer];
    case FilingStep::kDependentAge:
    case FilingStep::kAge:
    case FilingStep::kJointAge: return &r.blind[kTaxpayer];
    case FilingStep::kSpouseAge: return &r.blind[kSpouse];
    default: return nullptr;
    }
}

// Goes back to `to`; false when that leaves the test (NavKey 'B'). A step
// whose fact was settled opens it again and asks it, the last question
// first (the blindness, whose 'B' goes to the age); a yes/no keeps the
// 'B', so that HyperSpeed passes an answered one over and goes on back.
bool GoBack(Walk& w, FilingStep to) {
    if (to == FilingStep::kNone) {
        State().NavKey = 'B';
        return false;
    }
    if (std::int16_t* fact = FactOf(to)) {
        w.reopened = to;
        w.factBefore = *fact;
        *fact = kUndetermined;
        State().NavKey = ' ';
    }
    w.step = to;
    w.titleFirst = true;
    return true;
}

// 'B' at the current step's question: a fact it opened again is put back
// as it was, and the walk goes back to `to`.
bool LeftFor(Walk& w, FilingStep to) {
    std::int16_t* fact = FactOf(w.step);
    if (fact && *fact < 0 && w.reopened == w.step) {
        *fact = w.factBefore;
        // Backing up from the blindness went through the age, which the
        // age's flag follows.
        const int k = w.step == FilingStep::kSpouseAge ? kSpouse : kTaxpayer;
        TaxReturn& r = Rec();
        if (w.step != FilingStep::kDependency && r.age65[k] < 0 && r.age[k] >= 0)
            r.age65[k] = AgedAtYearEnd(r.age[k]) ? 1 : 0;
    }
    w.reopened = FilingStep::kNone;
    return GoBack(w, to);
}

// The status path's outcome at the current step: on to the verdict, or to
// the special taxes under the limits.
void Decide(Walk& w, Outcome outcome) {
    // Under the income limits, Schedule SE still makes a return due.
    if (outcome == Outcome::kUnder) {
        if (const std::optional<double> seFloor = SelfEmploymentFilingFloor(Rec())) {
            Rec().filingLimitTested = *seFloor;
            outcome = Outcome::kRequired;
        }
    }
    w.pathEnd = w.decidedBy = w.step;
    w.step = outcome == Outcome::kRequired ? FilingStep::kRequired
             : outcome == Outcome::kElect  ? FilingStep::kElect
                                           : FilingStep::kSpecialTaxes;
}

// Compares total income with a limit: filing is required at the limit.
Outcome CompareWithLimit(double limit) {
    TaxReturn& r = Rec();
    r.filingLimitTested = limit;
    return r.totalIncome >= limit ? Outcome::kRequired : Outcome::kUnder;
}

// Whether the taxpayer can be claimed as someone else's dependent; none
// when the question was left unanswered.
std::optional<bool> TaxpayerIsDependent() {
    TaxReturn& r = Rec();
    const std::int16_t notDependent =
        CanBeClaimedAsDependent(kTaxpayerWord, r.notDependent[kTaxpayer], kFilingRequirementTitle);
    if (Escaped() || notDependent < 0) return std::nullopt;
    return notDependent == 0;
}

// A person's age and blindness; none when either question was left
// unanswered. Only an age flag of exactly 1 is 65 or older.
std::optional<bool> AskAged(const char* name, int k) {
    TaxReturn& r = Rec();
    AskAgeAndBlind(name, r.age[k], r.blind[k], r.age65[k], kFilingRequirementTitle);
    if (Escaped() || r.age65[k] < 0 || r.blind[k] < 0) return std::nullopt;
    return r.age65[k] == 1;
}

// Whether a spouse counts as 65 or older for the joint limit shown when
// income passes every couple's limit: as known, or from the age given; an
// age never given may be 65 or older, so the highest limit is the one
// tested.
bool MayBeAged(int k) {
    const TaxReturn& r = Rec();
    if (r.age65[k] >= 0) return r.age65[k] == 1;
    return r.age[k] < 0 || AgedAtYearEnd(r.age[k]);
}

void ShowLivingWithSpouse() { Con().Write("\r\n\n Living with spouse at end of tax year (or on date of death)?"); }
void ShowSpouseItemizes() { Con().Write("\r\n\n Did your spouse itemize deductions on a separate Form 1040?"); }
void ShowChildWithholding() { Con().Write("\r\n\n Did child have withholding or make estimated tax payments?"); }

void ShowSpecialTaxes() {
    ShowTitle(kFilingRequirementTitle);
    Con().Printf(
        "\r\n\n Does Taxpayer owe any special taxes, such as:\r\n\n"
        " > Social security, medicare or RRTA tax on tips unreported or reported\r\n"
        "   to employers and uncollected or uncollected on group-term life insurance\r\n"
        "   or on self-employment;\r\n"
        " > Alternative minimum tax;\r\n"
        " > Tax on IRA or qualified retirement plan;\r\n"
        " > Recapture tax on investment credit, on low-income housing credit,\r\n"
        "   or on disposition of home with a federally subsidized mortgage?\r\n"
        " > Receive any advanced earned income credits (AEIC) from employers?\r\n"
        " > Have net earnings of $%.0lf or more from self-employment?\r\n"
        " > Have wages of $%.2lf or more from a qualified church (controlled)\r\n"
        "   organization that is exempt from employer social security and\r\n"
        "   medicare taxes?",
        Law().SeEarningsFloor, Law().ChurchWagesFilingFloor);
}

void ShowWithholdingQuestion() {
    ShowTitle(kFilingRequirementTitle);
    Con().Write(
        "\r\n\n Did Taxpayer make estimated tax payments or was federal\r\n"
        " income tax withheld from any income?");
}

// The dependent's tests on the return's income; the last limit compared
// is stored as the one tested.
DependentFiling DependentFilingOnTheReturn(double unearnedLimit, double earnedLimit, double addition, double age,
                                           std::int16_t blind) {
    TaxReturn& r = Rec();
    DependentFilingFacts facts;
    facts.unearnedLimit = unearnedLimit;
    facts.earnedLimit = earnedLimit;
    facts.addition = addition;
    facts.age = age;
    facts.blind = blind == 1;
    facts.earnedIncome = r.earnedIncome;
    facts.unearnedIncome = r.unearnedIncome;
    facts.totalIncome = r.totalIncome;
    const DependentFilingResult result = ComputeDependentFiling(facts);
    r.filingLimitTested = result.limitTested;
    return result.outcome;
}

// The dependent's tests, with the earned limit and addition of the
// taxpayer's marital state.
void DependentStep(Walk& w) {
    TaxReturn& r = Rec();
    const bool single = w.status == kSingle;
    const DependentFiling outcome = DependentFilingOnTheReturn(
        Law().DependentUnearnedLimit, single ? Law().DependentEarnedLimitSingle : Law().DependentEarnedLimitMarried,
        single ? Law().AgedBlindAddUnmarried : Law().AgedBlindAddMarried, r.age[kTaxpayer], r.blind[kTaxpayer]);
    switch (outcome) {
    case DependentFiling::kRequired: Decide(w, Outcome::kRequired); return;
    case DependentFiling::kChildElection:
        if (ChildMustFile(r.age[kTaxpayer], r.earnedIncome, r.totalIncome) || !OnlyInterestAndDividends(r))
            Decide(w, Outcome::kRequired);
        else
            w.step = FilingStep::kChildWithholding;
        return;
    case DependentFiling::kNotRequired: break;
    }
    // Under the dependent's limits, a spouse who itemizes on a separate
    // return still makes the smallest income taxable.
    if (w.status == kMarriedSeparate && CompareWithLimit(Law().SpouseItemizesIncomeLimit) == Outcome::kRequired)
        w.step = FilingStep::kSpouseItemizes;
    else
        Decide(w, Outcome::kUnder);
}

// The path's first step by filing status; a status outside 1..5 has none
// and is under the limits.
void StartPath(Walk& w) {
    switch (w.status) {
    case kSingle:
    case kMarriedJoint:
    case kMarriedSeparate: w.step = FilingStep::kDependency; break;
    case kHeadOfHousehold:
    case kQualifyingWidow: w.step = FilingStep::kAge; break;
    default: Decide(w, Outcome::kUnder); break;
    }
}

// The verdict's screen, then the limit tested. True when the user went on;
// false after 'B', the verdict taken back.
bool ShowVerdict(Walk& w) {
    TaxReturn& r = Rec();
    Con().Clear();
    switch (w.step) {
    case FilingStep::kRequired:
        WriteHigh("\r\n FILING REQUIRED");
        r.filingRequirement = kFilingRequired;
        break;
    case FilingStep::kElect:
        Con().Write(
            "\r\n Parents MAY ELECT to report child's income on the PARENT'S RETURN. See\r\n"
            " Forms 8615, 8814 and 6251. If not filing jointly, special rules apply -\r\n"
            " get Form 8814. IF THIS ELECTION IS MADE, the CHILD does not file a return.");
        WriteHigh("\r\n\n PARENTS MAY ELECT TO FILE ON PARENT'S RETURN - OTHERWISE, CHILD MUST FILE");
        r.filingRequirement = kParentsMayElect;
        break;
    default:
        WriteHigh(r.answerWithholdingPaid == 'Y' ? "\r\n FILE to get a tax refund (filing not required)"
                                                 : "\r\n Filing NOT required");
        r.filingRequirement = kFilingNotRequired;
        break;
    }
    State().filingVerdictWay = {static_cast<std::int16_t>(w.decidedBy), static_cast<std::int16_t>(w.pathEnd)};
    Con().Printf("\r\n\n Your filing limit tested at: %10.0lf", r.filingLimitTested);
    PauseScreen();
    if (!BackedUp()) return true;
    r.filingRequirement = kUndetermined;
    return false;
}

// Walks the steps from w.step to a verdict, or until the user leaves.
std::int16_t RunSteps(Walk w) {
    TaxReturn& r = Rec();
    for (;;) {
        if (Escaped()) return r.filingRequirement;
        if (w.titleFirst) ShowTitle(kFilingRequirementTitle);
        w.titleFirst = false;
        // Where 'B' at this step's question goes; false: out of the test.
        bool stay = true;
        const auto leftFor = [&](FilingStep to) { stay = !Escaped() && LeftFor(w, to); };
        switch (w.step) {
        case FilingStep::kDependency: {
            const std::optional<bool> dependent = TaxpayerIsDependent();
            if (Escaped()) return r.filingRequirement;
            if (!dependent) {
                leftFor(FilingStep::kNone);
            } else if (*dependent) {
                w.step = FilingStep::kDependentAge;
            } else if (w.status == kSingle) {
                w.step = FilingStep::kAge;
            } else if (w.status == kMarriedSeparate) {
                Decide(w, CompareWithLimit(*GrossIncomeFilingLimit(kMarriedSeparate, 0, false)));
            } else if (r.totalIncome >= *GrossIncomeFilingLimit(kMarriedJoint, 2, true)) {
                // Over the limit of two spouses aged 65 no question can
                // change the verdict; the limit shown is the couple's own
                // as far as their ages are known.
                CompareWithLimit(
                    *GrossIncomeFilingLimit(kMarriedJoint, MayBeAged(kTaxpayer) + MayBeAged(kSpouse), true));
                Decide(w, Outcome::kRequired);
            } else {
                w.step = FilingStep::kLivingWithSpouse;
            }
            break;
        }
        case FilingStep::kDependentAge:
            if (!AskAged(kTaxpayerWord, kTaxpayer)) leftFor(FilingStep::kDependency);
            else DependentStep(w);
            break;
        case FilingStep::kChildWithholding: {
            const int answer = AskNeededYesNo(ShowChildWithholding, kKeepScreen, r.answerChildWithholding);
            if (BackedUp()) leftFor(FilingStep::kDependentAge);
            else Decide(w, answer == 'Y' ? Outcome::kRequired : Outcome::kElect);
            break;
        }
        case FilingStep::kSpouseItemizes: {
            const int answer = AskNeededYesNo(ShowSpouseItemizes, kKeepScreen, r.answerSpouseItemizes);
            if (BackedUp()) leftFor(FilingStep::kDependentAge);
            else Decide(w, answer == 'Y' ? Outcome::kRequired : Outcome::kUnder);
            break;
        }
        case FilingStep::kAge: {
            const std::optional<bool> aged = AskAged(kTaxpayerWord, kTaxpayer);
            if (!aged) leftFor(w.status == kSingle ? FilingStep::kDependency : FilingStep::kNone);
            else Decide(w, CompareWithLimit(*GrossIncomeFilingLimit(w.status, *aged ? 1 : 0, false)));
            break;
        }
        case FilingStep::kLivingWithSpouse: {
            const int living = AskNeededYesNo(ShowLivingWithSpouse, kKeepScreen, r.answerLivingWithSpouse);
            if (BackedUp()) leftFor(FilingStep::kDependency);
            else if (living != 'Y') Decide(w, CompareWithLimit(*GrossIncomeFilingLimit(kMarriedJoint, 0, false)));
            else if (CompareWithLimit(*GrossIncomeFilingLimit(kMarriedJoint, 0, true)) == Outcome::kUnder)
                Decide(w, Outcome::kUnder);
            else w.step = FilingStep::kJointAge;
            break;
        }
        case FilingStep::kJointAge:
        case FilingStep::kSpouseAge: {
            // Each spouse aged 65 raises the limit; the spouse's age is
            // asked only when it can change the verdict.
            const bool spouse = w.step == FilingStep::kSpouseAge;
            const std::optional<bool> aged =
                spouse ? AskAged(kSpouseWord, kSpouse) : AskAged(kTaxpayerWord, kTaxpayer);
            if (!aged) {
                leftFor(spouse ? FilingStep::kJointAge : FilingStep::kLivingWithSpouse);
                break;
            }
            const int taxpayerAged = r.age65[kTaxpayer] == 1 ? 1 : 0;
            const double withoutSpouse = *GrossIncomeFilingLimit(kMarriedJoint, taxpayerAged, true);
            const double withSpouse = *GrossIncomeFilingLimit(kMarriedJoint, taxpayerAged + 1, true);
            if (spouse) Decide(w, CompareWithLimit(*aged ? withSpouse : withoutSpouse));
            else if (r.totalIncome >= withSpouse) Decide(w, CompareWithLimit(withSpouse));
            else if (r.totalIncome < withoutSpouse) Decide(w, CompareWithLimit(withoutSpouse));
            else w.step = FilingStep::kSpouseAge;
            break;
        }
        case FilingStep::kSpecialTaxes: {
            const int answer = AskNeededYesNo(ShowSpecialTaxes, kKeepScreen, r.answerSpecialTaxes);
            if (BackedUp()) {
                leftFor(w.pathEnd);
            } else if (answer == 'Y') {
                w.decidedBy = FilingStep::kSpecialTaxes;
                w.step = FilingStep::kRequired;
            } else {
                w.step = FilingStep::kWithholding;
            }
            break;
        }
        case FilingStep::kWithholding:
            AskNeededYesNo(ShowWithholdingQuestion, kClearScreen, r.answerWithholdingPaid);
            if (BackedUp()) {
                leftFor(FilingStep::kSpecialTaxes);
            } else {
                w.decidedBy = FilingStep::kWithholding;
                w.step = FilingStep::kNotRequired;
            }
            break;
        case FilingStep::kRequired:
        case FilingStep::kElect:
        case FilingStep::kNotRequired:
            if (ShowVerdict(w)) return r.filingRequirement;
            // Backing up takes the verdict back, to the step that decided
            // it: the special taxes or the withholding, or the status
            // path's last question, whose answer may change the limit.
            stay = GoBack(w, w.decidedBy);
            break;
        case FilingStep::kNone: return r.filingRequirement;
        }
        if (Escaped() || !stay) return r.filingRequirement;
    }
}

}  // namespace

std::int16_t FilingRequirementTest(std::int16_t status) {
    TaxReturn& r = Rec();
    if (Escaped() || r.filingRequirement >= 0) return r.filingRequirement;
    r.filingLimitTested = Law().DependentStdDeductionMin;
    Walk w;
    w.status = status;
    StartPath(w);
    return RunSteps(w);
}

std::int16_t BackIntoFilingRequirement(std::int16_t status) {
    TaxReturn& r = Rec();
    if (Escaped()) return r.filingRequirement;
    r.filingRequirement = kUndetermined;
    const FilingVerdictWay way = State().filingVerdictWay;
    Walk w;
    w.status = status;
    w.pathEnd = static_cast<FilingStep>(way.pathEnd);
    State().NavKey = 'B';
    if (!GoBack(w, static_cast<FilingStep>(way.decidedBy))) return r.filingRequirement;
    return RunSteps(w);
}

std::optional<double> GrossIncomeFilingLimit(int filingStatus, int agedCount, bool livingWithSpouse) {
    switch (filingStatus) {
    case kSingle: return Law().FilingThreshold[0] + agedCount * Law().AgedBlindAddUnmarried;
    case kMarriedJoint:
        // Spouses apart at the end of the year have the separate limit.
        if (!livingWithSpouse) return Law().FilingThreshold[3];
        return Law().FilingThreshold[2] + agedCount * Law().AgedBlindAddMarried;
    case kMarriedSeparate: return Law().FilingThreshold[3];
    case kHeadOfHousehold: return Law().FilingThreshold[1] + agedCount * Law().AgedBlindAddUnmarried;
    case kQualifyingWidow: return Law().FilingThreshold[4] + agedCount * Law().AgedBlindAddMarried;
    default: return std::nullopt;
    }
}

DependentFilingResult ComputeDependentFiling(const DependentFilingFacts& f) {
    DependentFilingResult result;
    auto exceeds = [&](double amount, double limit) {
        result.limitTested = limit;
        return amount > limit;
    };
    // Age 65 and blindness are each an item that raises both limits (the
    // 1993 instructions' chart B for dependents).
    const int items = (AgedAtYearEnd(f.age) ? 1 : 0) + (f.blind ? 1 : 0);
    const double extra = items * f.addition;
    const double earnedLimit = f.earnedLimit + extra;
    const double unearnedLimit = f.unearnedLimit + extra;
    if (items > 0) {
        // Above either limit, or a gross income above the larger of the
        // unearned limit and the earned income (up to the plain earned
        // limit) plus the additions: the dependent's standard deduction
        // with its additions no longer covers it. A younger (blind)
        // dependent then faces the child's election.
        result.outcome = AgedAtYearEnd(f.age) ? DependentFiling::kRequired : DependentFiling::kChildElection;
        if (exceeds(f.earnedIncome, earnedLimit)) return result;
        if (exceeds(f.unearnedIncome, unearnedLimit)) return result;
        const double limit = std::max(unearnedLimit, std::min(f.earnedIncome + extra, earnedLimit));
        if (exceeds(f.totalIncome, limit)) return result;
        result.outcome = DependentFiling::kNotRequired;
        return result;
    }
    result.outcome = DependentFiling::kChildElection;
    if (exceeds(f.earnedIncome, earnedLimit)) return result;
    result.outcome = DependentFiling::kNotRequired;
    if (f.unearnedIncome <= 0) return result;
    if (!exceeds(f.totalIncome, unearnedLimit)) return result;
    result.outcome = DependentFiling::kChildElection;
    return result;
}

bool OnlyInterestAndDividends(const TaxReturn& r) {
    const double interestAndDividends = r.taxableInterest - r.eeBondExclusion + r.taxableDividends;
    return r.earnedIncome == 0 && std::fabs(r.totalIncome - interestAndDividends) < 0.005;
}

bool ChildMustFile(double age, double earnedIncome, double totalIncome) {
    const TaxLaw& law = Law();
    return age >= law.KiddieTaxAge || earnedIncome != 0 || totalIncome <= law.ParentsElectionIncome[0] ||
           totalIncome >= law.ParentsElectionIncome[1];
}

std::optional<double> SelfEmploymentFilingFloor(const TaxReturn& r) {
    bool netEarnings = false;
    for (int k : {kTaxpayer, kSpouse}) {
        // With an approved exemption the church wages owe no SE tax.
        if (r.answerSeExemption[k] != 'Y' && r.churchWages[k] >= Law().ChurchWagesFilingFloor)
            return Law().ChurchWagesFilingFloor;
        // Schedule SE found net earnings of $400 or more (or taxed church
        // earnings, whose wages the test above has met).
        if (r.selfEmploymentTax[k] > 0) netEarnings = true;
    }
    if (netEarnings) return Law().SeEarningsFloor;
    return std::nullopt;
}
