#include "status/filing_requirement.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/tax_year_constants.h"
#include "shell/program_state.h"
#include "shell/prompts.h"
#include "status/dependency.h"

namespace {


constexpr const char* kFilingRequirementTitle = "\r\n FILING REQUIREMENT:";
constexpr const char* kTaxpayerWord = "Taxpayer";
constexpr const char* kSpouseWord = "Spouse";

// Gross income of a married dependent at which a return is due when the
// spouse itemizes on a separate return.
constexpr double kSpouseItemizesLimit = 5;

// The outcome of the questions by filing status; kLeft when the user left
// one of them unanswered (Esc, or 'B' where no answer was given).
enum class Outcome { kRequired, kElect, kUnder, kLeft };

// The questions of the status's path in the order the test reached them,
// settled ones included: 'B' goes back to the last, which is opened again
// (a settled person's fact is asked again; a yes/no is shown every time).
enum class Asked { kTaxpayerDependency, kTaxpayerBlind, kSpouseBlind, kShownEachTime };
std::vector<Asked> reached;

// The fact a question settles; none for a yes/no shown every time.
std::int16_t* FactOf(Asked question) {
    TaxReturn& r = Rec();
    switch (question) {
    case Asked::kTaxpayerDependency: return &r.notDependent[kTaxpayer];
    case Asked::kTaxpayerBlind: return &r.blind[kTaxpayer];
    case Asked::kSpouseBlind: return &r.blind[kSpouse];
    case Asked::kShownEachTime: break;
    }
    return nullptr;
}

// The question opened again by going back, and its fact before: a 'B'
// there, going back further, leaves the fact as it was.
struct Reopened {
    Asked question = Asked::kShownEachTime;
    std::int16_t fact = -1;
};
Reopened reopened;

void Reopen(Asked question) {
    std::int16_t* fact = FactOf(question);
    reopened = {question, fact ? *fact : std::int16_t{-1}};
    if (fact) *fact = -1;
}

// After 'B' at `question`: its fact back as it was when reopened.
void KeepFactOf(Asked question) {
    std::int16_t* fact = FactOf(question);
    if (fact && *fact < 0 && reopened.question == question) {
        *fact = reopened.fact;
        // Backing up from the blindness went through the age, which the
        // age's flag follows.
        const int k = question == Asked::kSpouseBlind ? kSpouse : kTaxpayer;
        TaxReturn& r = Rec();
        if (question != Asked::kTaxpayerDependency && r.age65[k] < 0 && r.age[k] >= 0)
            r.age65[k] = AgedAtYearEnd(r.age[k]) ? 1 : 0;
    }
    reopened = {};
}

// While the walk goes back to a question further on, the path's questions
// before it are passed over: those reached before the walkTo-th.
size_t walkTo = 0;

// A yes/no of the path, shown every time but passed over with its answer
// on the way back to a later question.
int PathYesNo(void (*show)(), char& cell) {
    reached.push_back(Asked::kShownEachTime);
    if (reached.size() < walkTo && (cell == 'Y' || cell == 'N')) return cell;
    return AskNeededYesNo(show, kKeepScreen, cell);
}

// Compares total income with a limit: filing is required at the limit.
Outcome CompareWithLimit(double limit) {
    TaxReturn& r = Rec();
    r.filingLimitTested = limit;
    return r.totalIncome >= limit ? Outcome::kRequired : Outcome::kUnder;
}

// Whether the taxpayer can be claimed as someone else's dependent; none
// when the question was left unanswered. A 'B' carried over a question
// settled before (backing up from a later question) goes on.
std::optional<bool> TaxpayerIsDependent() {
    TaxReturn& r = Rec();
    reached.push_back(Asked::kTaxpayerDependency);
    const std::int16_t notDependent = CanBeClaimedAsDependent(kTaxpayerWord, r.notDependent[kTaxpayer]);
    if (Escaped() || notDependent < 0) return std::nullopt;
    return notDependent == 0;
}

// A person's age and blindness; none when either question was left
// unanswered. Only an age flag of exactly 1 is 65 or older.
std::optional<bool> AskAged(const char* name, int k) {
    TaxReturn& r = Rec();
    // The blindness follows the age: going back reaches the age from it.
    reached.push_back(k == kTaxpayer ? Asked::kTaxpayerBlind : Asked::kSpouseBlind);
    AskAgeAndBlind(name, r.age[k], r.blind[k], r.age65[k]);
    if (Escaped() || r.age65[k] < 0 || r.blind[k] < 0) return std::nullopt;
    return r.age65[k] == 1;
}

Outcome FromDependentTest(std::int16_t result) {
    if (Escaped()) return Outcome::kLeft;
    return result == 1 ? Outcome::kRequired : result == 2 ? Outcome::kElect : Outcome::kUnder;
}

// A taxpayer whom someone else can claim: the dependent's tests with the
// earned limit and addition of the taxpayer's marital state.
Outcome DependentOutcome(double earnedLimit, double addition) {
    TaxReturn& r = Rec();
    if (!AskAged(kTaxpayerWord, kTaxpayer)) return Outcome::kLeft;
    return FromDependentTest(
        DependentFilingTest(Law().DependentUnearnedLimit, earnedLimit, addition, r.age[kTaxpayer], r.blind[kTaxpayer]));
}

// Single, head of household, qualifying widow(er): the status's limit,
// raised when the taxpayer is 65 or older.
Outcome UnmarriedOutcome(int status) {
    const std::optional<bool> aged = AskAged(kTaxpayerWord, kTaxpayer);
    if (!aged) return Outcome::kLeft;
    return CompareWithLimit(*GrossIncomeFilingLimit(status, *aged ? 1 : 0, false));
}

// Married filing jointly, nobody's dependent.
Outcome JointOutcome() {
    TaxReturn& r = Rec();
    // Over the limit of two spouses aged 65, no question can change it.
    if (CompareWithLimit(*GrossIncomeFilingLimit(2, 2, true)) == Outcome::kRequired) return Outcome::kRequired;
    const int living = PathYesNo(
        [] { Con().Write("\r\n\n Living with spouse at end of tax year (or on date of death)?"); },
        r.answerLivingWithSpouse);
    if (living != 'Y') return CompareWithLimit(*GrossIncomeFilingLimit(2, 0, false));
    if (CompareWithLimit(*GrossIncomeFilingLimit(2, 0, true)) == Outcome::kUnder) return Outcome::kUnder;
    // Each spouse aged 65 raises the limit; a spouse's age is asked only
    // when it can change the verdict.
    const std::optional<bool> taxpayerAged = AskAged(kTaxpayerWord, kTaxpayer);
    if (!taxpayerAged) return Outcome::kLeft;
    const int aged = *taxpayerAged ? 1 : 0;
    const double withoutSpouse = *GrossIncomeFilingLimit(2, aged, true);
    const double withSpouse = *GrossIncomeFilingLimit(2, aged + 1, true);
    if (r.totalIncome >= withSpouse) return CompareWithLimit(withSpouse);
    if (r.totalIncome < withoutSpouse) return CompareWithLimit(withoutSpouse);
    const std::optional<bool> spouseAged = AskAged(kSpouseWord, kSpouse);
    if (!spouseAged) return Outcome::kLeft;
    return CompareWithLimit(*spouseAged ? withSpouse : withoutSpouse);
}

// Married filing separately.
Outcome SeparateOutcome() {
    TaxReturn& r = Rec();
    const std::optional<bool> dependent = TaxpayerIsDependent();
    if (!dependent) return Outcome::kLeft;
    if (!*dependent) return CompareWithLimit(*GrossIncomeFilingLimit(3, 0, false));
    const Outcome outcome = DependentOutcome(Law().DependentEarnedLimitMarried, Law().AgedBlindAddMarried);
    if (outcome != Outcome::kUnder) return outcome;
    // Under the dependent's limits, a spouse who itemizes still makes the
    // smallest income taxable.
    if (CompareWithLimit(kSpouseItemizesLimit) == Outcome::kUnder) return Outcome::kUnder;
    const int itemizes = PathYesNo(
        [] { Con().Write("\r\n\n Did your spouse itemize deductions on a separate Form 1040?"); },
        r.answerSpouseItemizes);
    return itemizes == 'Y' ? Outcome::kRequired : Outcome::kUnder;
}

// The questions and limits of each filing status.
Outcome StatusOutcome(int status) {
    switch (status) {
    case 1: {
        const std::optional<bool> dependent = TaxpayerIsDependent();
        if (!dependent) return Outcome::kLeft;
        if (*dependent) return DependentOutcome(Law().DependentEarnedLimitSingle, Law().AgedBlindAddUnmarried);
        return UnmarriedOutcome(1);
    }
    case 2: {
        const std::optional<bool> dependent = TaxpayerIsDependent();
        if (!dependent) return Outcome::kLeft;
        if (*dependent) return DependentOutcome(Law().DependentEarnedLimitMarried, Law().AgedBlindAddMarried);
        return JointOutcome();
    }
    case 3: return SeparateOutcome();
    case 4:
    case 5: return UnmarriedOutcome(status);
    default: return Outcome::kUnder;
    }
}

// Where the test goes next.
enum class Stage { kStart, kSpecialTaxes, kWithholding, kRequired, kElect, kNotRequired };

// The stage that led to the last verdict shown, and the questions the
// status's path had reached: where 'B' after the verdict goes back to.
struct VerdictWay {
    Stage from = Stage::kStart;
    std::vector<Asked> reached;
};
VerdictWay lastVerdict;

void ShowSpecialTaxes() {
    ShowTitle(kFilingRequirementTitle);
    Con().Write(
        "\r\n\n Does Taxpayer owe any special taxes, such as:\r\n\n"
        " > Social security, medicare or RRTA tax on tips unreported or reported\r\n"
        "   to employers and uncollected or uncollected on group-term life insurance\r\n"
        "   or on self-employment;\r\n"
        " > Alternative minimum tax;\r\n"
        " > Tax on IRA or qualified retirement plan;\r\n"
        " > Recapture tax on investment credit, on low-income housing credit,\r\n"
        "   or on disposition of home with a federally subsidized mortgage?\r\n"
        " > Receive any advanced earned income credits (AEIC) from employers?\r\n"
        " > Have net earnings of $400 or more from self-employment?\r\n"
        " > Have wages of $108.28 or more from a qualified church (controlled)\r\n"
        "   organization that is exempt from employer social security and\r\n"
        "   medicare taxes?");
}

void ShowWithholdingQuestion() {
    ShowTitle(kFilingRequirementTitle);
    Con().Write(
        "\r\n\n Did Taxpayer make estimated tax payments or was federal\r\n"
        " income tax withheld from any income?");
}

// Goes back from the question or verdict at hand to the status path's
// last question: it is opened again and the path walked anew, asking only
// it. False when the path reached no question: the back-up leaves the test.
bool BackIntoStatusPath(std::vector<Asked>& path) {
    if (path.empty()) return false;
    Reopen(path.back());
    walkTo = path.size();
    State().NavKey = ' ';
    return true;
}

// Runs the test from `stage`; `path` holds the questions the status's
// path reached before it.
std::int16_t RunFrom(std::int16_t status, Stage stage, std::vector<Asked> path) {
    TaxReturn& r = Rec();
    Stage from = stage;
    for (;;) {
        switch (stage) {
        case Stage::kStart: {
            ShowTitle(kFilingRequirementTitle);
            reached.clear();
            const Outcome outcome = StatusOutcome(status);
            path = reached;
            if (Escaped()) return r.filingRequirement;
            if (outcome == Outcome::kLeft || BackedUp()) {
                // 'B' at a question of the path: back to the one before it,
                // or out of the test from the first.
                if (!path.empty()) {
                    KeepFactOf(path.back());
                    path.pop_back();
                }
                if (!BackIntoStatusPath(path)) return r.filingRequirement;
                continue;
            }
            // Under the income limits, Schedule SE still makes a return due.
            const std::optional<double> seFloor =
                outcome == Outcome::kUnder ? SelfEmploymentFilingFloor(r) : std::nullopt;
            if (seFloor) r.filingLimitTested = *seFloor;
            stage = outcome == Outcome::kRequired || seFloor ? Stage::kRequired
                    : outcome == Outcome::kElect             ? Stage::kElect
                                                             : Stage::kSpecialTaxes;
            from = Stage::kStart;
            continue;
        }
        case Stage::kSpecialTaxes: {
            const int answer = AskNeededYesNo(ShowSpecialTaxes, kKeepScreen, r.answerSpecialTaxes);
            if (Escaped()) return r.filingRequirement;
            if (BackedUp()) {
                if (!BackIntoStatusPath(path)) return r.filingRequirement;
                stage = Stage::kStart;
                continue;
            }
            from = Stage::kSpecialTaxes;
            stage = answer == 'Y' ? Stage::kRequired : Stage::kWithholding;
            continue;
        }
        case Stage::kWithholding:
            AskNeededYesNo(ShowWithholdingQuestion, kClearScreen, r.answerWithholdingPaid);
            if (Escaped()) return r.filingRequirement;
            if (BackedUp()) {
                State().NavKey = ' ';
                stage = Stage::kSpecialTaxes;
                continue;
            }
            from = Stage::kWithholding;
            stage = Stage::kNotRequired;
            continue;
        case Stage::kRequired:
            Con().Clear();
            WriteHigh("\r\n FILING REQUIRED");
            r.filingRequirement = kFilingRequired;
            break;
        case Stage::kElect:
            Con().Clear();
            Con().Write(
                "\r\n Parents MAY ELECT to report child's income on the PARENT'S RETURN. See\r\n"
                " Forms 8615, 8814 and 6251. If not filing jointly, special rules apply -\r\n"
                " get Form 8814. IF THIS ELECTION IS MADE, the CHILD does not file a return.");
            WriteHigh("\r\n\n PARENTS MAY ELECT TO FILE ON PARENT'S RETURN - OTHERWISE, CHILD MUST FILE");
            r.filingRequirement = kParentsMayElect;
            break;
        case Stage::kNotRequired:
            Con().Clear();
            WriteHigh(r.answerWithholdingPaid == 'Y' ? "\r\n FILE to get a tax refund (filing not required)"
                                                     : "\r\n Filing NOT required");
            r.filingRequirement = kFilingNotRequired;
            break;
        }
        lastVerdict = {from, path};
        Con().Printf("\r\n\n Your filing limit tested at: %10.0lf", r.filingLimitTested);
        PauseScreen();
        if (!BackedUp()) return r.filingRequirement;
        // Backing up takes the verdict back, to the question that decided
        // it: the special taxes or the withholding, or the status path's
        // last question, whose answer may change the limit.
        r.filingRequirement = kUndetermined;
        State().NavKey = ' ';
        if (from == Stage::kStart) {
            if (!BackIntoStatusPath(path)) {
                State().NavKey = 'B';
                return r.filingRequirement;
            }
            stage = Stage::kStart;
        } else {
            stage = from;
        }
    }
}

}  // namespace

std::int16_t FilingRequirementTest(std::int16_t status) {
    TaxReturn& r = Rec();
    if (Escaped() || r.filingRequirement >= 0) return r.filingRequirement;
    r.filingLimitTested = Law().DependentStdDeductionMin;
    walkTo = 0;
    return RunFrom(status, Stage::kStart, {});
}

std::int16_t BackIntoFilingRequirement(std::int16_t status) {
    TaxReturn& r = Rec();
    if (Escaped()) return r.filingRequirement;
    r.filingRequirement = kUndetermined;
    State().NavKey = ' ';
    VerdictWay way = lastVerdict;
    if (way.from == Stage::kStart) {
        if (!BackIntoStatusPath(way.reached)) {
            State().NavKey = 'B';
            return r.filingRequirement;
        }
    }
    return RunFrom(status, way.from, way.reached);
}

std::int16_t DependentFilingTest(double unearnedLimit, double earnedLimit, double addition, double age,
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
    switch (result.outcome) {
    case DependentFiling::kRequired: return 1;
    case DependentFiling::kChildElection: return ChildElectionTest();
    default: return 0;
    }
}

std::int16_t ChildElectionTest() {
    TaxReturn& r = Rec();
    if (ChildMustFile(r.age[kTaxpayer], r.earnedIncome, r.totalIncome) || !OnlyInterestAndDividends(r)) return 1;
    const int answer = PathYesNo(
        [] { Con().Write("\r\n\n Did child have withholding or make estimated tax payments?"); },
        r.answerChildWithholding);
    return answer == 'Y' ? 1 : 2;
}

std::optional<double> GrossIncomeFilingLimit(int filingStatus, int agedCount, bool livingWithSpouse) {
    switch (filingStatus) {
    case 1: return Law().FilingThreshold[0] + agedCount * Law().AgedBlindAddUnmarried;
    case 2:
        // Spouses apart at the end of the year have the separate limit.
        if (!livingWithSpouse) return Law().FilingThreshold[3];
        return Law().FilingThreshold[2] + agedCount * Law().AgedBlindAddMarried;
    case 3: return Law().FilingThreshold[3];
    case 4: return Law().FilingThreshold[1] + agedCount * Law().AgedBlindAddUnmarried;
    case 5: return Law().FilingThreshold[4] + agedCount * Law().AgedBlindAddMarried;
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
    return age >= 14 || earnedIncome != 0 || totalIncome <= 500 || totalIncome >= 5000;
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
