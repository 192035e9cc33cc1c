// The law of the 1993 tax year: every amount, rate, threshold and year the
// arithmetic uses, in one table of named entries, each with a one-line note
// and the statute (IRC: the Internal Revenue Code as it stood for 1993) or
// the form that holds it.
//
// The arithmetic reads the entries by name through Law(), which is 1993's
// law unless a batch run installs another table (a reform file); the
// interview always runs under 1993's. The first 72 values keep the
// positional order the record's text gives them (kTaxYearConstants), which
// the rate schedule and the earned income credit curve were looked up by.
// The README's tour gives the search for a rate or amount of the law left
// outside the table.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <type_traits>
#include <string>
#include <string_view>

#include "data/record_codes.h"

// The year the program taxes, and the years either side of it that its
// questions name. The year is the table's, not an entry: a reform file
// changes the law of this year.
inline constexpr int kTaxYear = 1993;
// 1992, the year named by the prior-year entries such as PriorYearStandardDeduction.
inline constexpr int kPriorYear = kTaxYear - 1;
// Derived from kTaxYear, so it moves with it, as kPriorYear does.
inline constexpr int kNextYear = kTaxYear + 1;

// X(Name, rows, columns, note, source, values...): an entry of one value,
// of a list (one row) or of a table (rows of columns, row by row).
// Groups by filing status keep their own orders, given in their notes.
#define FISCALIO_TAX_LAW(X)                                                                                          \
    /* The positional entries 0 to 71. */                                                                          \
    X(PersonalExemption, 1, 1, "exemption amount per exemption, before the phase-out", "IRC 151(d)(1)", 2350)        \
    X(DependentIncomeLimit, 1, 1, "gross income limit of a dependent and of a qualifying person", "IRC 151(d)(1), 152", \
      2350)                                                                                                          \
    X(FilingThreshold, 1, 5,                                                                                         \
      "gross income at which a return is due: single, head of household, married jointly, married separately, "   \
      "widow(er)",                                                                                                   \
      "IRC 6012(a)(1)", 6050, 7800, 10900, 2350, 8550)                                                               \
    X(AgedBlindAddUnmarried, 1, 1, "addition for each age-65 or blindness item, single and head of household",       \
      "IRC 63(f)(3)", 900)                                                                                           \
    X(AgedBlindAddMarried, 1, 1, "addition for each age-65 or blindness item, married and widow(er)", "IRC 63(f)(1)", \
      700)                                                                                                           \
    X(DependentEarnedLimitSingle, 1, 1, "a dependent's earned income at which a return is due, unmarried",           \
      "IRC 6012(a)(1)(C)", 3700)                                                                                     \
    X(DependentUnearnedLimit, 1, 1, "a dependent's unearned income at which a return is due", "IRC 6012(a)(1)(C)",   \
      600)                                                                                                           \
    X(DependentEarnedLimitMarried, 1, 1, "a dependent's earned income at which a return is due, married",            \
      "IRC 6012(a)(1)(C)", 3100)                                                                                     \
    X(PhaseoutThreshold, 1, 4,                                                                                       \
      "AGI where exemptions start to phase out: married separately, single, head of household, married jointly "  \
      "and widow(er); the single one is the itemized limitation's too",                                              \
      "IRC 151(d)(3)(C), 68(b)", 81350, 108450, 135600, 162700)                                                      \
    X(ExemptionPhaseoutRange, 1, 1, "AGI over the threshold at which exemptions are gone (half: married separately)", \
      "IRC 151(d)(3)(B)", 122500)                                                                                    \
    X(DependentStdDeductionMin, 1, 1, "least standard deduction of a person someone can claim", "IRC 63(c)(5)", 600) \
    X(StandardDeduction, 1, 4,                                                                                       \
      "standard deduction: single, married jointly and widow(er), married separately, head of household",           \
      "IRC 63(c)(2)", 3700, 6200, 3100, 5450)                                                                        \
    X(PriorYearStandardDeduction, 1, 4, "last year's standard deduction, in StandardDeduction's order (state refunds)", \
      "IRC 63(c)(2), 111", 3600, 6000, 3000, 5250)                                                                   \
    X(SocialSecurityWageBase, 1, 1, "wages and earnings subject to the social security tax", "IRC 3121(x), 1402(b)", \
      57600)                                                                                                         \
    X(MedicareWageBase, 1, 1, "wages and earnings subject to the Medicare tax", "IRC 3121(x), 1402(b)", 135000)      \
    X(AmtExemption, 1, 3, "minimum tax exemption: married jointly and widow(er), married separately, single and head " \
      "of household",                                                                                                \
      "IRC 55(d)(1)", 45000, 22500, 33750)                                                                           \
    X(AmtPhaseoutThreshold, 1, 3, "minimum tax income where the exemption phases out, in AmtExemption's order",      \
      "IRC 55(d)(3)", 150000, 75000, 112500)                                                                         \
    X(AmtRateBreak, 1, 1, "minimum tax: excess over the exemption taxed at AmtRate (half: married separately)",      \
      "IRC 55(b)(1)(A)", 175000)                                                                                     \
    X(EeBondPhaseoutEnd, 1, 2, "savings bond exclusion ends: all but married jointly, married jointly",             \
      "IRC 135(b)(2); Form 8815", 60500, 98250)                                                                      \
    X(EeBondPhaseoutStart, 1, 2, "savings bond exclusion starts to phase out, in EeBondPhaseoutEnd's order",        \
      "IRC 135(b)(2); Form 8815", 45500, 68250)                                                                      \
    X(TaxBracket, 5, 4, "tops of rate brackets 1 to 4, a row a filing status code 1 to 5", "IRC 1(a)-(d)", 22100,     \
      53500, 115000, 250000, 36900, 89150, 140000, 250000, 18450, 44575, 70000, 125000, 29600, 76400, 127500,         \
      250000, 36900, 89150, 140000, 250000)                                                                          \
    X(TaxRate, 1, 5, "rates of brackets 1 to 4, then of the income above bracket 4", "IRC 1(a)-(d)", 0.15, 0.28,     \
      0.31, 0.36, 0.396)                                                                                             \
    X(EicIncomePoint, 1, 4, "earned income credit curve: its start, full credit, phase-out start and end",          \
      "IRC 32(b)", 0, 7750, 12200, 23050)                                                                            \
    X(EicMaxBasic, 1, 2, "largest basic earned income credit: one qualifying child, two or more", "IRC 32(b)", 1434,  \
      1511)                                                                                                          \
    X(EicHealthInsuranceMax, 1, 1, "largest health insurance credit", "IRC 32(b)(2)", 465)                           \
    X(EicExtraCreditMax, 1, 1, "largest extra credit for a child born in the year", "IRC 32(b)(1)(D)", 388)          \
    /* Beyond the positional entries, by form. */                                                                  \
    X(ElderlyAge, 1, 1, "age at the year's end that counts as 65 or older", "IRC 63(f)(1), 22(b)(1)", 65)            \
    X(KiddieTaxUnearnedBase, 1, 1, "a child's investment income not taxed at the parent's rate", \
      "IRC 1(g)(4)(A)(ii); Form 8615, line 2", 1200)                                                                  \
    X(KiddieTaxAge, 1, 1, "a child under this age at the year's end has the child's minimum tax exemption",         \
      "IRC 1(g)(2), 59(j)", 14)                                                                                      \
    X(ParentsElectionIncome, 1, 2, "a child's gross income the parents may report: above the first, below the second", \
      "IRC 1(g)(7)(A)", 500, 5000)                                                                                   \
    X(SpouseItemizesIncomeLimit, 1, 1, "a married dependent's gross income at which a return is due when the spouse " \
      "itemizes separately",                                                                                         \
      "IRC 6012(a)(1)(C)", 5)                                                                                        \
    X(ExemptionPhaseoutStep, 1, 1, "AGI step of the exemption phase-out (half: married separately)",                \
      "IRC 151(d)(3)(B)", 2500)                                                                                      \
    X(ExemptionPhaseoutStepRate, 1, 1, "exemptions lost for each step or part of one", "IRC 151(d)(3)(B)", 0.02)     \
    /* Earned income: payroll and self-employment taxes. */                                                        \
    X(EmployeeSocialSecurityRate, 1, 1, "employee's social security tax", "IRC 3101(a)", 0.062)                      \
    X(EmployeeMedicareRate, 1, 1, "employee's Medicare tax", "IRC 3101(b)", 0.0145)                                  \
    X(SeSocialSecurityRate, 1, 1, "self-employment social security tax", "IRC 1401(a)", 0.124)                       \
    X(SeMedicareRate, 1, 1, "self-employment Medicare tax", "IRC 1401(b)", 0.029)                                    \
    X(NetEarningsFactor, 1, 1, "net earnings from self-employment: this share of the profit", "IRC 1402(a)(12); Schedule SE", \
      0.9235)                                                                                                        \
    X(SeEarningsFloor, 1, 1, "net earnings below this owe no self-employment tax", "IRC 1402(b)(2)", 400)           \
    X(ChurchEarningsFloor, 1, 1, "church employee income below this owes no self-employment tax", "IRC 1402(j)(2)", \
      100)                                                                                                           \
    X(ChurchWagesFilingFloor, 1, 1, "church wages at which a return is due: the floor before the 92.35%",            \
      "IRC 6017; Form 1040 instructions, chart C", 108.28)                                                           \
    /* Dependent care benefits and the care credit. */                                                             \
    X(CareExclusionCap, 1, 2, "employer-provided care benefits excluded at most: all but married separately, married " \
      "separately",                                                                                                  \
      "IRC 129(a)(2)", 5000, 2500)                                                                                   \
    X(CareExpenseLimit, 1, 2, "care expenses that count: one qualifying person, two or more", "IRC 21(c)", 2400, 4800) \
    X(CareDeemedMonthlyIncome, 1, 2, "a student or disabled spouse's earned income a month: one person, two or more", \
      "IRC 21(d)(2)", 200, 400)                                                                                      \
    X(CareCreditPercent, 1, 2, "care credit percentage: the lowest, the highest", "IRC 21(a)(2)", 20, 30)            \
    X(CareCreditIncomeStart, 1, 1, "AGI above which the care credit's percentage falls", "IRC 21(a)(2)", 10000)      \
    X(CareCreditIncomeStep, 1, 1, "AGI for each point the care credit's percentage falls", "IRC 21(a)(2)", 2000)     \
    /* Interest, dividends, benefits. */                                                                           \
    X(SocialSecurityBaseAmount, 1, 2, "social security base amount: all but married jointly, married jointly",      \
      "IRC 86(c)(1)", 25000, 32000)                                                                                  \
    X(SocialSecurityTaxableShare, 1, 1, "share of the benefits, and of the income over the base, that is taxable",  \
      "IRC 86(a)", 0.5)                                                                                              \
    /* Capital gains. */                                                                                           \
    X(CapitalGainMaxRate, 1, 1, "largest rate on net capital gain", "IRC 1(h)", 0.28)                                \
    X(CapitalLossLimit, 1, 2, "net capital loss allowed against other income: all but married separately, married " \
      "separately",                                                                                                  \
      "IRC 1211(b)", 3000, 1500)                                                                                     \
    X(Section1256Shares, 1, 2, "section 1256 contract gain or loss: short-term share, long-term share",             \
      "IRC 1256(a)(3); Form 6781", 0.4, 0.6)                                                                         \
    /* IRA. */                                                                                                     \
    X(IraLimit, 1, 1, "IRA contribution deductible at most, each person", "IRC 219(b)(1)", 2000)                     \
    X(IraSpousalLimit, 1, 1, "IRA contributions of a couple with a spouse's account, at most", "IRC 219(c)(2)", 2250) \
    X(IraSpousalCompensation, 1, 1, "a spouse with no more compensation than this shares the spousal limit",        \
      "IRC 219(c)(1)", 250)                                                                                          \
    X(IraPhaseoutRange, 1, 1, "AGI range over which the IRA deduction of an active participant phases out",         \
      "IRC 219(g)(2)", 10000)                                                                                        \
    X(IraLimitFactor, 1, 2, "the deduction limit, in tens, per dollar of the phase-out left: one person, spousal",   \
      "IRC 219(g)(2); Form 1040 IRA worksheet", 0.02, 0.0225)                                                        \
    X(IraMinimumLimit, 1, 1, "a limit phased out but not gone is at least this", "IRC 219(g)(2)(B)", 200)            \
    X(IraPhaseoutEnd, 1, 3, "AGI where an active participant's IRA deduction ends: single and head of household, "  \
      "married jointly and widow(er), married separately who lived together",                                        \
      "IRC 219(g)(2), (3)", 35000, 50000, 10000)                                                                     \
    X(IraContributionAge, 1, 1, "no contribution in the year a person reaches this age", "IRC 219(d)(1)", 70.5)      \
    /* Passive activities and rentals. */                                                                          \
    X(RentalAllowance, 1, 2, "special allowance for active rental real estate: most, married apart all year",       \
      "IRC 469(i)(2), (5)", 25000, 12500)                                                                            \
    X(RentalAllowanceThreshold, 1, 2, "modified AGI where the allowance phases out: most, married apart all year",  \
      "IRC 469(i)(3), (5)", 150000, 75000)                                                                           \
    X(RentalAllowancePhaseoutRate, 1, 1, "allowance lost per dollar of modified AGI over the threshold",             \
      "IRC 469(i)(3)(A)", 0.5)                                                                                       \
    X(RentalRecoveryYears, 1, 1, "recovery period of residential rental property (the yearly rate; the schedule's years follow 27.5)", \
      "IRC 168(c)", 27.5)                                                                                            \
    X(AmtRentalRecoveryRate, 1, 1, "minimum tax depreciation of such property a year (the schedule's years follow 40)", "IRC 56(a)(1), 168(g)", \
      0.025)                                                                                                         \
    X(FirstMacrsYear, 1, 1, "first year of the accelerated cost recovery system for real property", "IRC 168; TRA 1986", \
      1987)                                                                                                          \
    X(MinimumRentalDays, 1, 1, "a dwelling rented fewer days has no rental to report", "IRC 280A(g)", 15)           \
    X(PersonalUseDays, 1, 1, "personal days that make a dwelling a residence: at least this many", "IRC 280A(d)(1)", 14) \
    X(PersonalUseShare, 1, 1, "or more than this share of the days rented", "IRC 280A(d)(1)(B)", 0.1)                \
    /* Pensions: the simplified general rule's expected payments. */                                               \
    X(PensionStartAge, 1, 4, "starting ages that change the number of payments: above each", "Notice 88-118", 55, 60, \
      65, 70)                                                                                                        \
    X(PensionPayments, 1, 5, "expected monthly payments by starting age: to 55, to 60, to 65, to 70, above",        \
      "Notice 88-118; Form 1040 pension worksheet", 300, 260, 240, 170, 120)                                         \
    /* Itemized deductions. */                                                                                     \
    X(MedicalFloorRate, 1, 1, "share of AGI medical expenses must pass", "IRC 213(a); Schedule A", 0.075)             \
    X(CasualtyFloorRate, 1, 1, "share of AGI casualty losses must pass", "IRC 165(h)(2); Form 4684", 0.1)             \
    X(MiscFloorRate, 1, 1, "share of AGI miscellaneous deductions must pass", "IRC 67(a); Schedule A", 0.02)          \
    X(CharityIncomeShare, 1, 1, "gifts to public charities deductible up to this share of AGI", "IRC 170(b)(1)(A)",  \
      0.5)                                                                                                           \
    X(ItemizedLimitationRate, 1, 1, "itemized deductions lost per dollar of AGI over the threshold", "IRC 68(a)(1)", \
      0.03)                                                                                                          \
    X(ItemizedLimitationCap, 1, 1, "the limitation takes at most this share of the items it reaches",               \
      "IRC 68(a)(2)", 0.8)                                                                                           \
    X(AmtMedicalFloorExtraRate, 1, 1, "minimum tax: medical floor above the regular one (10% less 7.5%)",            \
      "IRC 56(b)(1)(B)", 0.025)                                                                                      \
    /* Minimum tax. */                                                                                             \
    X(AmtExemptionPhaseoutRate, 1, 1, "exemption lost per dollar of minimum tax income over the threshold",          \
      "IRC 55(d)(3)", 0.25)                                                                                          \
    X(ChildAmtExemptionFloor, 1, 1, "a child's minimum tax exemption: earned income plus at least this",            \
      "IRC 59(j)(1)(B)", 1000)                                                                                       \
    X(AmtRate, 1, 1, "minimum tax rate up to the break", "IRC 55(b)(1)(A)(i)", 0.26)                                 \
    X(AmtRateIncrease, 1, 1, "minimum tax rate above the break less AmtRate (28% less 26%)", "IRC 55(b)(1)(A)(ii)", \
      0.02)                                                                                                          \
    X(AmtForeignTaxCreditLimitRate, 1, 1, "minimum tax foreign tax credit at most: share of the tax figured without it", \
      "IRC 59(a)(2); Form 6251, AMT foreign tax credit", 0.9)                                                        \
    X(PriorYearAmtExemptionPhaseoutRate, 1, 1, "last year's exemption lost per dollar over its threshold",          \
      "IRC 55(d)(3); Form 8801", 0.25)                                                                               \
    X(PriorYearAmtRate, 1, 1, "last year's minimum tax rate", "IRC 55(b) (1992); Form 8801", 0.24)                   \
    /* Credits. */                                                                                                 \
    X(ElderlyCreditRate, 1, 1, "credit for the elderly or disabled: share of the amount left", "IRC 22(a)", 0.15)    \
    X(ElderlyInitialAmount, 1, 4, "initial amount: single, head of household and widow(er); married jointly, both " \
      "qualify; married separately; married jointly, one qualifies",                                                 \
      "IRC 22(c)(2); Schedule R", 5000, 7500, 3750, 5000)                                                            \
    X(ElderlyAgiBase, 1, 4, "AGI above which half the excess reduces the amount, in ElderlyInitialAmount's order",  \
      "IRC 22(d); Schedule R", 7500, 10000, 5000, 10000)                                                             \
    X(ElderlyAgiLimit, 1, 4, "AGI at which no credit is left, in ElderlyInitialAmount's order", "Schedule R", 17500, \
      25000, 12500, 20000)                                                                                           \
    X(ElderlyBenefitsLimit, 1, 4, "nontaxable benefits at which no credit is left, in ElderlyInitialAmount's order", \
      "Schedule R", 5000, 7500, 3750, 5000)                                                                          \
    X(ElderlySpouseExtra, 1, 1, "one 65 or older and the other disabled: added to the disability income",           \
      "IRC 22(c)(3)(B)", 5000)                                                                                       \
    X(MortgageCreditCappedRate, 1, 1, "certificate rate above which the credit is capped", "IRC 25(a)(2)", 0.2)      \
    X(MortgageCreditCap, 1, 1, "the cap of the credit at such a rate", "IRC 25(a)(2)", 2000)                              \
    /* Withholding: the annual percentage-method tables, at TaxRate's first three rates. */                      \
    X(WithholdingSingleOver, 1, 3, "annual wages less allowances above which each row starts: single",             \
      "IRC 3402(a); Circular E (1993), percentage method, annual", 2525, 23450, 48975)                                        \
    X(WithholdingSingleBase, 1, 3, "tax withheld at the start of each row: single",                                 \
      "IRC 3402(a); Circular E (1993), percentage method, annual", 0, 3138.75, 10285.75)                                      \
    X(WithholdingMarriedOver, 1, 3, "annual wages less allowances above which each row starts: married",           \
      "IRC 3402(a); Circular E (1993), percentage method, annual", 6200, 40750, 81250)                                        \
    X(WithholdingMarriedBase, 1, 3, "tax withheld at the start of each row: married",                               \
      "IRC 3402(a); Circular E (1993), percentage method, annual", 0, 5182.5, 16522.5)

// Maps an entry's count of values, rows times columns, to its storage: TaxBracket's 5 by 4 becomes
// a std::array<double, 20>, stored row by row.
template <int N>
struct TaxLawValues {
    using Type = std::array<double, N>;
};
// A single value is stored as a plain double, so the arithmetic writes Law().PersonalExemption
// rather than indexing element 0.
template <>
struct TaxLawValues<1> {
    using Type = double;
};

// One table of the law: plain values, read directly.
struct TaxLaw {
// Declares one member for each X entry, in the list's order. PositionalValues and kLaw1993's
// initializers walk the same list, so all three agree on order without any extra bookkeeping.
#define FISCALIO_TAX_LAW_FIELD(name, rows, columns, note, source, ...) TaxLawValues<(rows) * (columns)>::Type name;
    FISCALIO_TAX_LAW(FISCALIO_TAX_LAW_FIELD)
#undef FISCALIO_TAX_LAW_FIELD

    // Top of bracket j (0..3) of the schedule of filing status code 1..5.
    // Callers check the status first: outside 1..5 there is no schedule.
    constexpr double Bracket(int filingStatus, int j) const { return TaxBracket[4 * (filingStatus - 1) + j]; }
};

// Aggregate-initialized in the same order as the members. An entry that lists fewer values than
// rows times columns gets zeros for the rest. An entry that lists more fails to compile, and so
// does a scalar entry with two values.
inline constexpr TaxLaw kLaw1993 = {
// Each value names its type: a scalar's braces alone would be braces
// around a scalar, which some compilers warn about.
#define FISCALIO_TAX_LAW_VALUE(name, rows, columns, note, source, ...) \
    TaxLawValues<(rows) * (columns)>::Type{__VA_ARGS__},
    FISCALIO_TAX_LAW(FISCALIO_TAX_LAW_VALUE)
#undef FISCALIO_TAX_LAW_VALUE
};

// The law the arithmetic reads: 1993's, or the table a batch run
// installed. The one place the table is read through.
namespace tax_law_detail {
// One pointer, shared by every translation unit through the inline variable. Every reader of Law()
// sees whatever it points to at the moment of the call. It starts at kLaw1993 and is only
// reassigned by ScopedTaxLaw.
inline const TaxLaw* active = &kLaw1993;
}
// Never null: the pointer starts at a static table's address and is only set to a reference's
// address or back to a saved pointer. The returned reference is valid only while the installed
// table lives.
inline const TaxLaw& Law() { return *tax_law_detail::active; }

// Runs the arithmetic under another table while it lives.
class ScopedTaxLaw {
public:
    // Only the address is kept, so the table passed in must outlive this object. Scopes nest: each
    // saves whatever table was active when it began.
    explicit ScopedTaxLaw(const TaxLaw& law) : previous_(tax_law_detail::active) { tax_law_detail::active = &law; }
    // Restores the saved table. Automatic objects are destroyed in reverse order, so nested scopes
    // unwind back to each earlier table in turn, ending at 1993's.
    ~ScopedTaxLaw() { tax_law_detail::active = previous_; }
    // A copy would restore the same saved pointer a second time, so copying is disabled.
    ScopedTaxLaw(const ScopedTaxLaw&) = delete;
    // Assignment is disabled for the same reason.
    ScopedTaxLaw& operator=(const ScopedTaxLaw&) = delete;

private:
    // The table that was active at construction, put back by the destructor.
    const TaxLaw* previous_;
};

// An entry as a reform file names it.
struct TaxLawEntry {
    // The member's name as the macro stringized it, e.g. "TaxBracket". FindTaxLawEntry matches
    // against this.
    std::string_view name;
    // rows times columns equals the length of the span that read and write return, e.g. 5 by 4 for
    // TaxBracket gives 20, and 1 by 1 for a scalar gives 1.
    int rows;
    // For a table, values run row by row, so row r, column c is at index r * columns + c.
    int columns;
    // The note as written in the X list, naming the order of any group by filing status.
    std::string_view note;
    // The statute or form that holds the value, as given in the X list.
    std::string_view source;
    // Returns a span over that entry's storage inside the given table. It stays valid only while
    // that table lives and does not move.
    std::span<const double> (*read)(const TaxLaw&);
    // The mutable counterpart of read. Writing through its span changes the table directly, so a
    // changed table should pass TaxLawFault before ScopedTaxLaw installs it.
    std::span<double> (*write)(TaxLaw&);
};

// Every entry, in the table's order.
std::span<const TaxLawEntry> TaxLawEntries();
// The entry of that name, or nullptr.
const TaxLawEntry* FindTaxLawEntry(std::string_view name);

// 1993's first 72 values in their positional order.
inline constexpr std::size_t kPositionalEntries = 72;
namespace tax_law_detail {
using Positional = std::array<double, kPositionalEntries>;
// Stores while n is below 72 but counts on past that. The entries after the positional ones are
// walked but dropped, so out never overflows.
constexpr void Append(Positional& out, std::size_t& n, double value) {
    // Values past index 71 are discarded here.
    if (n < out.size()) out[n] = value;
    // n ends at the total count of all values in the table, not at 72.
    ++n;
}
// Flattens a list or table in storage order, one value at a time, so TaxBracket's 20 values take
// 20 consecutive positions.
template <std::size_t N>
constexpr void Append(Positional& out, std::size_t& n, const std::array<double, N>& values) {
    for (double value : values) Append(out, n, value);
}
// constexpr, so kTaxYearConstants is built at compile time from kLaw1993. Counting through the
// list, the values up to and including EicExtraCreditMax fill exactly positions 0 to 71.
constexpr Positional PositionalValues(const TaxLaw& law) {
    // Zeroed first, so any position that no value reaches would stay 0.
    Positional out{};
    // Running position across all entries, shared by both Append overloads.
    std::size_t n = 0;
// Calls the scalar or the array overload for each entry, in the X list's order, which is also the
// member order.
#define FISCALIO_TAX_LAW_APPEND(name, rows, columns, note, source, ...) Append(out, n, law.name);
    FISCALIO_TAX_LAW(FISCALIO_TAX_LAW_APPEND)
#undef FISCALIO_TAX_LAW_APPEND
    return out;
}
}  // namespace tax_law_detail

// 65 or older at the end of the year: the standard deduction's added
// amount, the filing thresholds, the credit for the elderly.
inline bool AgedAtYearEnd(double age) { return age >= Law().ElderlyAge; }

// The filing status codes that have a row in the tables: 1..5. Anything
// else (the undetermined -1, or a value from a damaged file) must not be
// used to look anything up.
constexpr bool IsFilingStatus(int filingStatus) { return filingStatus >= kSingle && filingStatus <= kQualifyingWidow; }

// 1993's entries by the names and positions of the record's text, for
// reading the year's values; the arithmetic reads Law().
inline constexpr std::array<double, kPositionalEntries> kTaxYearConstants = tax_law_detail::PositionalValues(kLaw1993);
// Compares values, not names. If an entry is added or removed ahead of it, the value at 71 moves
// and the assertion fails, unless the shifted value happens to equal EicExtraCreditMax's.
static_assert(kTaxYearConstants[71] == kLaw1993.EicExtraCreditMax, "the positional entries are the first 72");
namespace TaxYearConstants {
// These names are bound to kLaw1993, not to Law(), so a table installed by ScopedTaxLaw does not
// change anything read through them.
inline constexpr const TaxLaw& k = kLaw1993;
// Each scalar copies 1993's value at compile time.
inline constexpr double PersonalExemption = k.PersonalExemption;
inline constexpr double DependentIncomeLimit = k.DependentIncomeLimit;
// Points into kLaw1993's array, indexed in the note's order: FilingThreshold[2] is the
// married-jointly threshold, 10900.
inline constexpr const double* FilingThreshold = k.FilingThreshold.data();
inline constexpr double AgedBlindAddUnmarried = k.AgedBlindAddUnmarried;
inline constexpr double AgedBlindAddMarried = k.AgedBlindAddMarried;
inline constexpr double DependentEarnedLimitSingle = k.DependentEarnedLimitSingle;
inline constexpr double DependentUnearnedLimit = k.DependentUnearnedLimit;
inline constexpr double DependentEarnedLimitMarried = k.DependentEarnedLimitMarried;
// Index 1 is the single threshold, 108450, which the itemized limitation shares.
inline constexpr const double* PhaseoutThreshold = k.PhaseoutThreshold.data();
inline constexpr double ExemptionPhaseoutRange = k.ExemptionPhaseoutRange;
inline constexpr double DependentStdDeductionMin = k.DependentStdDeductionMin;
// The order here differs from FilingThreshold's: index 1 is married jointly and widow(er), 6200.
inline constexpr const double* StandardDeduction = k.StandardDeduction.data();
// Same order as StandardDeduction, e.g. index 3 is head of household, 5250.
inline constexpr const double* PriorYearStandardDeduction = k.PriorYearStandardDeduction.data();
inline constexpr double SocialSecurityWageBase = k.SocialSecurityWageBase;
inline constexpr double MedicareWageBase = k.MedicareWageBase;
// Three values: married jointly and widow(er), married separately, single and head of household.
inline constexpr const double* AmtExemption = k.AmtExemption.data();
// In AmtExemption's order, e.g. index 1 is married separately, 75000.
inline constexpr const double* AmtPhaseoutThreshold = k.AmtPhaseoutThreshold.data();
inline constexpr double AmtRateBreak = k.AmtRateBreak;
// Index 0 is all but married jointly, index 1 is married jointly.
inline constexpr const double* EeBondPhaseoutEnd = k.EeBondPhaseoutEnd.data();
// Same order as EeBondPhaseoutEnd, with each start below its end: 45500 below 60500.
inline constexpr const double* EeBondPhaseoutStart = k.EeBondPhaseoutStart.data();
// Five rates: brackets 1 to 4, then the income above bracket 4's top, e.g. TaxRate[4] is 0.396.
inline constexpr const double* TaxRate = k.TaxRate.data();
// Four rising points, the order TaxLawFault enforces on any table.
inline constexpr const double* EicIncomePoint = k.EicIncomePoint.data();
// The curve's start, point 0.
inline constexpr double EicIncomeFloor = k.EicIncomePoint[0];
// Point 1, 7750, where the full credit is reached.
inline constexpr double EicEarnedIncomeBase = k.EicIncomePoint[1];
// Point 2, 12200, where the phase-out starts.
inline constexpr double EicPhaseoutStart = k.EicIncomePoint[2];
// Point 3, 23050, where the phase-out ends.
inline constexpr double EicIncomeLimit = k.EicIncomePoint[3];
// Index 0 is one qualifying child, index 1 is two or more.
inline constexpr const double* EicMaxBasic = k.EicMaxBasic.data();
// 1434, the first of the two maximums.
inline constexpr double EicMaxBasicOneChild = k.EicMaxBasic[0];
// 1511, the second of the two maximums.
inline constexpr double EicMaxBasicTwoChildren = k.EicMaxBasic[1];
// A scalar, copied at compile time like the others in this namespace.
inline constexpr double EicHealthInsuranceMax = k.EicHealthInsuranceMax;
// 388, the last positional value, the one the static_assert checks at index 71.
inline constexpr double EicExtraCreditMax = k.EicExtraCreditMax;
using ::IsFilingStatus;
// Reads 1993's schedule only, at index 4 * (filingStatus - 1) + j: TaxBracket(2, 0) reads index 4,
// which is 36900. A status outside 1 to 5 reads outside the array.
constexpr double TaxBracket(int filingStatus, int j) { return k.Bracket(filingStatus, j); }
}  // namespace TaxYearConstants

// What keeps the arithmetic sound under another table: no negative value,
// the divisors and steps above 0, the brackets and the credit curve's
// points rising, the care credit's percentages in order. Empty when the
// table is sound, else what is wrong, naming the entry.
std::string TaxLawFault(const TaxLaw& law);
