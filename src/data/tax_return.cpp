/*
 * Converts the TaxReturn record to and from its 3262-byte little-endian file image, and gives a
 * record its new-return values, all driven by one compile-time table, kFields. Each run in the
 * table names cells of one member: where the first lies in the image (offset), where its value
 * lies in the record (location), its cell kind and the value a new return gives it. The macros
 * take the kind, location and cell count from the member itself, and two static_asserts reject a
 * table that leaves a gap in the image or names a record byte twice. ToImage and FromImage copy
 * run by run; InitializeReturn copies from a template record built once; VisitAmountsAndCells
 * walks the doubles and chars for the record checks.
 */
#include "data/tax_return.h"

#include <bit>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

namespace {

// Maps a member's type, with array extents stripped, to a cell kind. std::uint8_t members become
// kReserved, so a byte-typed member passes through the image unchanged and is never given a
// new-return value. Any other type stops compilation at the static_assert.
template <class Member>
constexpr CellKind KindOf() {
    using Cell = std::remove_all_extents_t<Member>;
    static_assert(std::is_same_v<Cell, std::int16_t> || std::is_same_v<Cell, double> || std::is_same_v<Cell, char> ||
                      std::is_same_v<Cell, std::uint8_t>,
                  "a record cell is an int16, a double, a char or a byte");
    if constexpr (std::is_same_v<Cell, std::int16_t>)
        return CellKind::kInt16;
    else if constexpr (std::is_same_v<Cell, double>)
        return CellKind::kDouble;
    else if constexpr (std::is_same_v<Cell, char>)
        return CellKind::kChar;
    else
        return CellKind::kReserved;
}

// A run of cells `first` to `first + count - 1` of a member (arrays taken
// flat, row after row). A run past the member's end does not compile.
constexpr TaxReturnField Run(int offset, CellKind kind, std::size_t location, int first, int count, int memberCells,
                             int initial) {
    // kFields is constexpr, so reaching this throw while the table is evaluated is a compile error
    // rather than a runtime exception. Example: PART(806, wagesTotal, 1, 1, 0) has memberCells 2,
    // and 1 + 1 > 2 is false, so it passes; first 2 would fail.
    if (first < 0 || count < 1 || first + count > memberCells) throw "a run past the end of its member";
    // The location is the member's offsetof plus first cells of its kind, with arrays taken flat.
    // For wagesByJob[2][5], first 5 gives offsetof + 40, which is wagesByJob[1][0]. The record may
    // hold alignment padding that the image lacks, so location and offset differ in general: age
    // is at image offset 102, but a double in the record must sit on an 8-byte boundary.
    return TaxReturnField{static_cast<std::uint16_t>(offset), kind, static_cast<std::uint16_t>(count),
                          static_cast<std::uint16_t>(location + static_cast<std::size_t>(first * CellSize(kind))),
                          static_cast<std::int16_t>(initial)};
}

// The number of scalar cells in a member. wagesByJob is 80 bytes of 8-byte doubles, so it counts
// 10; a scalar member counts 1.
#define CELLS_OF(member) \
    static_cast<int>(sizeof(TaxReturn::member) / sizeof(std::remove_all_extents_t<decltype(TaxReturn::member)>))
// PART gives Run everything it needs from the member's name alone: the kind by decltype, the byte
// location by offsetof and the cell count for the bounds test.
#define PART(offset, member, first, count, initial)                                                               \
    Run(offset, KindOf<decltype(TaxReturn::member)>(), offsetof(TaxReturn, member), first, count, CELLS_OF(member), \
        initial)
// WHOLE covers a member from its first cell to its last. RESERVED does the same with initial 0, a
// value that FillNewReturnValues never writes for kReserved runs.
#define WHOLE(offset, member, initial) PART(offset, member, 0, CELLS_OF(member), initial)
#define RESERVED(offset, member) PART(offset, member, 0, CELLS_OF(member), 0)

// Every cell of the record with its offset in the file image and its
// new-return value, in the order of the image: the one place that knows
// the layout. Reserved bytes pass through unchanged and keep their value
// when a return is initialized.
constexpr TaxReturnField kFields[] = {
    WHOLE(0, blind, -1),
    WHOLE(4, notDependent, -1),
    WHOLE(8, filingStatus, -1),
    WHOLE(10, filingRequirement, -1),
    WHOLE(12, dependentCount, 0),
    WHOLE(14, exemptionCount, 0),
    WHOLE(16, incomeSectionState, -1),
    WHOLE(18, age65, -1),
    WHOLE(22, monthsPaid, 0),
    WHOLE(32, qualifyingPersonCount, 0),
    WHOLE(34, w4Allowances, 0),
    WHOLE(54, disabled, -1),
    WHOLE(58, youngestChildBirthYear, 0),
    WHOLE(60, secondChildBirthYear, 0),
    WHOLE(62, rentalDaysRented, 0),
    WHOLE(82, rentalPersonalDays, 0),
    WHOLE(102, age, -1),
    WHOLE(118, totalIncome, 0),
    WHOLE(126, unearnedIncome, 0),
    WHOLE(134, earnedIncome, 0),
    WHOLE(142, unreportedTips, 0),
    WHOLE(158, selfEmploymentIncome, 0),
    WHOLE(174, selfEmploymentTax, 0),
    WHOLE(190, capitalGainAllowed, 0),
    WHOLE(198, form4797Gains, 0),
    RESERVED(206, reserved206),
    WHOLE(214, tipSocialSecurityTax, 0),
    WHOLE(230, tipsSubjectToSocialSecurity, 0),
    WHOLE(246, churchWages, 0),
    WHOLE(262, totalAdjustments, 0),
    WHOLE(270, adjustedGrossIncome, 0),
    WHOLE(278, standardDeduction, 0),
    WHOLE(286, itemizedDeductions, 0),
    WHOLE(294, exemptionAmount, 0),
    WHOLE(302, deduction, 0),
    WHOLE(310, taxableIncome, 0),
    WHOLE(318, tentativeMinimumTax, 0),
    WHOLE(326, alternativeMinimumTax, 0),
    WHOLE(334, scheduleTax, 0),
    WHOLE(342, form4970Tax, 0),
    WHOLE(350, form4972Tax, 0),
    WHOLE(358, regularTax, 0),
    WHOLE(366, totalTax, 0),
    WHOLE(374, stateTaxRefund, 0),
    WHOLE(382, foreignTaxCredit, 0),
    WHOLE(390, annuityStartAge, 0),
    WHOLE(430, priorYearItemizedDeductions, 0),
    WHOLE(438, taxableStateRefund, 0),
    WHOLE(446, amtTotalPreferences, 0),
    WHOLE(454, tipsUnder20, 0),
    WHOLE(470, amtIncome, 0),
    WHOLE(478, medicalExpenses, 0),
    WHOLE(486, casualtyLosses, 0),
    WHOLE(494, miscExpenses, 0),
    WHOLE(502, medicalAllowed, 0),
    WHOLE(510, stateLocalIncomeTaxes, 0),
    WHOLE(518, realEstateTaxes, 0),
    WHOLE(526, personalPropertyTaxes, 0),
    WHOLE(534, mortgageInterestDeduction, 0),
    WHOLE(542, investmentInterest, 0),
    WHOLE(550, charitableGifts, 0),
    WHOLE(558, casualtyAllowed, 0),
    WHOLE(566, movingExpenses, 0),
    WHOLE(574, miscAllowed, 0),
    WHOLE(582, gamblingLosses, 0),
    WHOLE(590, otherMiscDeductions, 0),
    WHOLE(598, energyPreference, 0),
    WHOLE(606, amtTotalAdjustments, 0),
    WHOLE(614, amtItemizedAdjustment, 0),
    WHOLE(622, taxableInterest, 0),
    WHOLE(630, taxExemptInterest, 0),
    WHOLE(638, taxableDividends, 0),
    WHOLE(646, disabilityIncome, 0),
    WHOLE(662, otherNontaxableBenefits, 0),
    WHOLE(670, section1256Gain, 0),
    WHOLE(678, shortTermNetGain, 0),
    WHOLE(686, shortTermHomeSaleGain, 0),
    WHOLE(694, shortTermOtherGain, 0),
    WHOLE(702, shortTermLossCarryover, 0),
    WHOLE(710, longTermNetGain, 0),
    WHOLE(718, longTermHomeSaleGain, 0),
    WHOLE(726, longTermOtherGain, 0),
    WHOLE(734, longTermLossCarryover, 0),
    WHOLE(742, socialSecurityBenefits, 0),
    WHOLE(750, taxableSocialSecurity, 0),
    PART(758, wagesTotal, 0, 1, 0),
    PART(766, wagesByJob, 0, 5, 0),
    PART(806, wagesTotal, 1, 1, 0),
    PART(814, wagesByJob, 5, 5, 0),
    WHOLE(854, taxablePensions, 0),
    WHOLE(862, alimonyReceived, 0),
    WHOLE(878, businessReceipts, 0),
    WHOLE(958, businessExpenses, 0),
    PART(1038, iraContribution, 0, 1, 0),
    PART(1046, iraDeduction, 0, 1, 0),
    PART(1054, nondeductibleContribution, 0, 1, 0),
    PART(1062, electedNondeductible, 0, 1, 0),
    PART(1070, personEarnedIncome, 0, 1, 0),
    PART(1078, iraContribution, 1, 1, 0),
    PART(1086, iraDeduction, 1, 1, 0),
    PART(1094, nondeductibleContribution, 1, 1, 0),
    PART(1102, electedNondeductible, 1, 1, 0),
    PART(1110, personEarnedIncome, 1, 1, 0),
    PART(1118, iraValue, 0, 1, 0),
    PART(1126, iraDistributions, 0, 1, 0),
    PART(1134, lateNondeductible, 0, 1, 0),
    PART(1142, taxableIraDistributions, 0, 1, 0),
    PART(1150, priorIraBasis, 0, 1, 0),
    PART(1158, newIraBasis, 0, 1, 0),
    PART(1166, iraWithholdingEntry, 0, 1, 0),
    PART(1174, iraWithholding, 0, 1, 0),
    PART(1182, iraValue, 1, 1, 0),
    PART(1190, iraDistributions, 1, 1, 0),
    PART(1198, lateNondeductible, 1, 1, 0),
    PART(1206, taxableIraDistributions, 1, 1, 0),
    PART(1214, priorIraBasis, 1, 1, 0),
    PART(1222, newIraBasis, 1, 1, 0),
    PART(1230, iraWithholdingEntry, 1, 1, 0),
    PART(1238, iraWithholding, 1, 1, 0),
    WHOLE(1246, pensionAmount, 0),
    WHOLE(1286, pensionCost, 0),
    WHOLE(1326, pensionTaxableAmount, 0),
    WHOLE(1366, costRecoveredBefore, 0),
    WHOLE(1406, netOperatingLoss, 0),
    WHOLE(1414, otherIncome, 0),
    WHOLE(1422, otherAdjustments, 0),
    WHOLE(1430, itemizedLimitation, 0),
    WHOLE(1438, filingLimitTested, 0),
    WHOLE(1446, gamblingWinnings, 0),
    WHOLE(1454, dependentCareBenefits, 0),
    WHOLE(1462, dependentCareForfeited, 0),
    WHOLE(1470, dependentCareExpenses, 0),
    WHOLE(1478, childCareExpensesPaid, 0),
    WHOLE(1486, childCareCredit, 0),
    WHOLE(1494, taxableDependentCareBenefits, 0),
    WHOLE(1502, nontaxableEarnedIncome, 0),
    WHOLE(1510, studentDisabledIncome, 0),
    WHOLE(1526, elderlyCredit, 0),
    WHOLE(1534, earnedIncomeCredit, 0),
    WHOLE(1542, otherCredits, 0),
    WHOLE(1550, otherCreditsEntered, 0),
    WHOLE(1558, healthInsurancePaid, 0),
    WHOLE(1566, priorForm6251Line4, 0),
    WHOLE(1574, priorExclusionItems, 0),
    WHOLE(1582, priorForm6251Line12, 0),
    WHOLE(1590, priorForm6251Line13, 0),
    WHOLE(1598, priorForm6251Line21, 0),
    WHOLE(1606, priorForm6251Line22, 0),
    WHOLE(1614, mtcCarryforwardIn, 0),
    WHOLE(1622, priorUnallowedFuelCredit, 0),
    WHOLE(1630, priorYearMinTaxCredit, 0),
    WHOLE(1638, mtcCarryforward, 0),
    WHOLE(1646, payments, 0),
    WHOLE(1654, otherPayments, 0),
    WHOLE(1662, topMarginalRate, 0),
    WHOLE(1670, keoghSepDeduction, 0),
    WHOLE(1678, supplementalIncome, 0),
    WHOLE(1686, otherPassiveIncome, 0),
    WHOLE(1694, otherPassiveLosses, 0),
    WHOLE(1702, nonpassiveIncome, 0),
    WHOLE(1710, rentalLosses, 0),
    WHOLE(1718, rentalIncome, 0),
    WHOLE(1726, priorYearRentalLoss, 0),
    WHOLE(1734, rentalPropertyIncome, 0),
    WHOLE(1814, rentalTaxesInterest, 0),
    WHOLE(1894, rentalIndirectExpenses, 0),
    WHOLE(1974, rentalOperatingExpenses, 0),
    // Taken from the reserved amounts: 0 bytes as they were.
    WHOLE(2054, parentsTaxableIncome, 0),
    WHOLE(2062, parentsFilingStatus, 0),
    WHOLE(2064, careSharedStudentMonths, 0),
    WHOLE(2066, reserved2066, 0),
    WHOLE(2070, reserved2070, 0),
    // Taken from the last two reserved amounts: the at-risk question's
    // marks, then six reserved cells, 0 as the amounts were.
    WHOLE(2110, rentalAtRiskAnswered, ' '),
    WHOLE(2120, reserved2120, 0),
    WHOLE(2126, withheldInOtherPayments, 0),
    WHOLE(2134, rentalDepreciation, 0),
    WHOLE(2214, rentalExpenses, 0),
    WHOLE(2294, rentalAtRisk, 0),
    WHOLE(2374, partnershipPassiveIncome, 0),
    WHOLE(2382, partnershipPassiveLosses, 0),
    WHOLE(2390, royaltyIncome, 0),
    WHOLE(2470, royaltyDepletion, 0),
    WHOLE(2550, royaltyExpenses, 0),
    WHOLE(2630, operatingLossCarryover, 0),
    WHOLE(2638, casualtyLossCarryover, 0),
    WHOLE(2646, partnershipNonpassiveIncome, 0),
    WHOLE(2654, amtRentalAdjustments, 0),
    WHOLE(2662, amtPassiveAdjustments, 0),
    WHOLE(2670, amtNonpassiveAdjustments, 0),
    WHOLE(2678, amtRentalPreferences, 0),
    WHOLE(2686, amtPassivePreferences, 0),
    WHOLE(2694, amtNonpassivePreferences, 0),
    WHOLE(2702, eeBondExclusion, 0),
    WHOLE(2710, eeBondFaceValue, 0),
    WHOLE(2718, eeBondProceeds, 0),
    WHOLE(2726, eeBondQualifiedExpenses, 0),
    WHOLE(2734, eeBondEducationBenefits, 0),
    WHOLE(2742, certifiedInterest, 0),
    WHOLE(2750, certificateRate, 0),
    WHOLE(2758, mortgageCredits, 0),
    WHOLE(2790, mortgageCreditAvailable, 0),
    WHOLE(2798, mortgageInterestCredit, 0),
    WHOLE(2806, mortgageInterestPaid, 0),
    WHOLE(2814, parentsExcessAmtExemption, 0),
    WHOLE(2822, rentalLossCarryover, 0),
    WHOLE(2830, allowablePassiveLoss, 0),
    WHOLE(2838, passiveLossCarryover, 0),
    WHOLE(2846, rentalCostBasis, 0),
    WHOLE(2926, rentalYearPlaced, 0),
    WHOLE(3006, rentalMonthPlaced, 0),
    WHOLE(3086, rentalCasualtyLosses, 0),
    WHOLE(3166, reserved3166, ' '),
    WHOLE(3167, answerRunEstimator, ' '),
    WHOLE(3168, answerSupplementalIncome, ' '),
    WHOLE(3169, answerInitialFormfeed, ' '),
    WHOLE(3170, reserved3170, ' '),
    WHOLE(3171, answerMarried, ' '),
    WHOLE(3172, answerFilingWithSpouse, ' '),
    WHOLE(3173, answerWidowed, ' '),
    WHOLE(3174, answerSpouseDiedThisYear, ' '),
    WHOLE(3175, answerJointReturnEntitled, ' '),
    WHOLE(3176, answerSpouseDiedPriorTwoYears, ' '),
    WHOLE(3177, answerJointReturnYearOfDeath, ' '),
    WHOLE(3178, answerWidowChildHome, ' '),
    WHOLE(3179, answerPaidHalfHomeCostWidow, ' '),
    WHOLE(3180, answerLivingWithSpouse, ' '),
    WHOLE(3181, answerSpouseItemizes, ' '),
    WHOLE(3182, answerSpecialTaxes, ' '),
    WHOLE(3183, answerWithholdingPaid, ' '),
    WHOLE(3184, answerCitizenTest, ' '),
    WHOLE(3185, answerSupportTest, ' '),
    WHOLE(3186, answerJointReturnTest, ' '),
    WHOLE(3187, answerRelationshipTest, ' '),
    WHOLE(3188, answerGrossIncomeTest, ' '),
    WHOLE(3189, answerPersonIsChild, ' '),
    WHOLE(3190, answerChildUnder19, ' '),
    WHOLE(3191, answerChildStudent, ' '),
    WHOLE(3192, answerPaidHalfHomeCost, ' '),
    WHOLE(3193, answerDependentChildHome, ' '),
    WHOLE(3194, answerSingleChildHome, ' '),
    WHOLE(3195, answerRelativeHome, ' '),
    WHOLE(3196, answerParentHome, ' '),
    WHOLE(3197, answerItemize, ' '),
    WHOLE(3198, answerTaxpayerCoveredByPlan, ' '),
    WHOLE(3199, answerSpouseHadIncome, ' '),
    WHOLE(3200, answerSpouseFilingReturn, ' '),
    WHOLE(3201, answerHasIra, ' '),
    WHOLE(3202, answerStartAfter1986, ' '),
    WHOLE(3203, answerLivedWithSpouse, ' '),
    WHOLE(3204, reserved3204, ' '),
    WHOLE(3205, answerChildWithholding, ' '),
    WHOLE(3206, reserved3206, ' '),
    WHOLE(3207, answerUnmarriedYearEnd, ' '),
    WHOLE(3208, answerSeparatedLastSixMonths, ' '),
    WHOLE(3209, reserved3209, ' '),
    WHOLE(3210, reserved3210, ' '),
    WHOLE(3211, answerSpouseCoveredByPlan, ' '),
    WHOLE(3212, answerStudentOrDisabled, ' '),
    WHOLE(3214, answerCapitalGains, ' '),
    WHOLE(3215, reserved3215, ' '),
    WHOLE(3216, reserved3216, ' '),
    WHOLE(3217, answerPriorYearMinTax, ' '),
    WHOLE(3218, answerEicQualify, ' '),
    WHOLE(3219, answerCareClaimedForChild, ' '),
    // Taken from the ten reserved cells once at 3220: one per pension, 'R'
    // when its taxable amount was figured by the Simplified General Rule
    // (or is the whole amount, without a cost) rather than typed at
    // "Taxable amount if determined?". Anything else, the blank of a
    // new return or of an older file among it, means the stored figure is
    // the answer as typed.
    WHOLE(3220, pensionTaxableByRule, ' '),
    WHOLE(3225, reserved3225, ' '),
    // The last of them: 'Y' once the withholding calculator has been told
    // how much of the other payments is withholding from wages and pensions.
    WHOLE(3229, answerWithheldInPaymentsTold, ' '),
    WHOLE(3230, w4AllowanceStatus, 'M'),
    WHOLE(3240, answerStatutoryEmployee, 'N'),
    WHOLE(3250, answerSeExemption, 'N'),
    WHOLE(3252, answerActiveParticipation, ' '),
};

#undef RESERVED
#undef WHOLE
#undef PART
#undef CELLS_OF

// The runs tile the image from its first byte to its last, and no two
// runs share a byte of the record.
constexpr bool RunsTileTheImage() {
    // Walks the runs in table order: each must start where the previous one ended in the image.
    // Example: blind, 2 int16 cells at 0, moves next to 4, where notDependent must start. Ending
    // exactly at kTaxReturnSize rules out a missing tail or a run that overflows the image.
    int next = 0;
    for (const TaxReturnField& field : kFields) {
        if (field.offset != next) return false;
        next += field.count * CellSize(field.kind);
    }
    return next == kTaxReturnSize;
}
static_assert(RunsTileTheImage(), "the fields must cover the file image exactly, in order");

constexpr bool RunsShareNoRecordByte() {
    // Marks each record byte a run covers and fails on the second mark. Order in the record is not
    // required: the image puts wagesTotal[0] and then wagesByJob[0][0..4] ahead of wagesTotal[1],
    // unlike the member order. Full coverage is not required either, since padding bytes stay
    // unmarked.
    bool used[sizeof(TaxReturn)] = {};
    for (const TaxReturnField& field : kFields)
        for (int i = 0; i < field.count * CellSize(field.kind); ++i) {
            if (used[field.location + i]) return false;
            used[field.location + i] = true;
        }
    return true;
}
static_assert(RunsShareNoRecordByte(), "two fields name the same cell of the record");

// Copies a run's cells, each little-endian in the image.
void CopyCells(std::uint8_t* to, const std::uint8_t* from, const TaxReturnField& field) {
    // One routine serves both directions, because reversing a cell's bytes undoes itself. Each run
    // is contiguous in the image and in the record, so on a little-endian host a single memcpy of
    // count × size bytes moves the whole run. Elsewhere, each cell's bytes are reversed into
    // place.
    const int size = CellSize(field.kind);
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(to, from, static_cast<size_t>(field.count * size));
    } else {
        for (int cell = 0; cell < field.count; ++cell)
            for (int i = 0; i < size; ++i) to[cell * size + i] = from[cell * size + size - 1 - i];
    }
}

template <class T>
void FillCells(std::uint8_t* to, const TaxReturnField& field) {
    // The table's int16 initial is converted to the cell type: -1 becomes -1.0 in a double, and '
    // ' (stored as its code 32) becomes a blank char again. Each cell is written by memcpy into
    // raw bytes, as CellAddress asks.
    const T value = static_cast<T>(field.initial);
    for (int cell = 0; cell < field.count; ++cell) std::memcpy(to + cell * sizeof(T), &value, sizeof(T));
}


}  // namespace

// A view of the static table, valid for the whole run of the program; ForEachCell and the record
// checks iterate over it.
std::span<const TaxReturnField> TaxReturnFields() { return kFields; }

TaxReturnImage ToImage(const TaxReturn& taxReturn) {
    // Because the runs tile the image, every byte of it is written from the record; the zero start
    // is then overwritten throughout.
    TaxReturnImage image{};
    for (const TaxReturnField& field : kFields)
        CopyCells(image.data() + field.offset, CellAddress(taxReturn, field.location), field);
    return image;
}

TaxReturn FromImage(const TaxReturnImage& image) {
    // The value-initialized record starts at zero, so padding bytes, which no run reaches, stay 0.
    // Reserved bytes are taken from the image as they are.
    TaxReturn taxReturn{};
    for (const TaxReturnField& field : kFields)
        CopyCells(CellAddress(taxReturn, field.location), image.data() + field.offset, field);
    return taxReturn;
}

namespace {

// Builds the template for InitializeReturn. kReserved runs are skipped, so those bytes keep the
// zeros of the record this is called on.
void FillNewReturnValues(TaxReturn& taxReturn) {
    for (const TaxReturnField& field : kFields) {
        std::uint8_t* cells = CellAddress(taxReturn, field.location);
        switch (field.kind) {
        case CellKind::kInt16:
            FillCells<std::int16_t>(cells, field);
            break;
        case CellKind::kDouble:
            FillCells<double>(cells, field);
            break;
        case CellKind::kChar:
            FillCells<char>(cells, field);
            break;
        case CellKind::kReserved:
            break;
        }
    }
}

// Stretches of the record that hold fields and no reserved byte, each
// from the first byte of a run to the end of the last run that follows it
// without a gap.
struct Stretch {
    std::size_t location = 0;
    std::size_t size = 0;
};

// Merges runs that follow one another without a gap in the record, so that InitializeReturn copies
// a few large blocks. A reserved run, or padding between runs, starts a new stretch. Example:
// blind (location 0, 4 bytes) and notDependent (location 4) join into one 8-byte stretch, but
// wagesByJob[0] starts 16 bytes after wagesTotal[0], so wagesTotal[0] ends its stretch.
std::vector<Stretch> FieldStretches() {
    std::vector<Stretch> stretches;
    for (const TaxReturnField& field : kFields) {
        if (field.kind == CellKind::kReserved) continue;
        const std::size_t size = static_cast<std::size_t>(field.count * CellSize(field.kind));
        if (!stretches.empty() && stretches.back().location + stretches.back().size == field.location)
            stretches.back().size += size;
        else
            stretches.push_back({field.location, size});
    }
    return stretches;
}

}  // namespace

// Only field bytes are written: reserved bytes and padding keep whatever the caller's record held.
// This is what leaves the bytes at 206 as they were.
void InitializeReturn(TaxReturn& taxReturn) {
    // Every new return is alike: its values are set out once, and each new
    // return copies them a stretch of fields at a time (the batch starts a
    // return for every row it taxes).
    static const TaxReturn kNewReturn = [] {
        TaxReturn fresh{};
        FillNewReturnValues(fresh);
        return fresh;
    }();
    // Depends only on the constexpr table, so it is computed once, like the template.
    static const std::vector<Stretch> kStretches = FieldStretches();
    // Each stretch has the same location in both records, so the template's bytes land on the same
    // members.
    for (const Stretch& stretch : kStretches)
        std::memcpy(CellAddress(taxReturn, stretch.location), CellAddress(kNewReturn, stretch.location),
                    stretch.size);
}

void VisitAmountsAndCells(TaxReturn& taxReturn, const std::function<void(double&)>& amount,
                          const std::function<void(char&)>& cell) {
    // Runs are visited in image order, and cells within a run in order. int16 and reserved runs
    // call neither function, so the counts and codes, and the bytes at 206, are not passed on.
    for (const TaxReturnField& field : kFields) {
        std::uint8_t* cells = CellAddress(taxReturn, field.location);
        for (int k = 0; k < field.count; ++k) {
            // The cells are the record's own members, so the callers may
            // tell them apart by address.
            if (field.kind == CellKind::kDouble) {
                // The reference passed points into taxReturn itself, so a callback can change the
                // value in place; cells holds location within the record, so the double is aligned
                // as the member is.
                amount(reinterpret_cast<double*>(cells)[k]);
            } else if (field.kind == CellKind::kChar) {
                cell(reinterpret_cast<char*>(cells)[k]);
            }
        }
    }
}
