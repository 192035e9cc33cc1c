#include "data/tax_return.h"

#include <cstring>
#include <type_traits>

namespace {

// Calls the visitor once for every cell of the record with its offset in
// the file image and its new-return value, in the order of the image; the
// reserved bytes at 206 come through Reserved().
template <class Record, class Visitor>
void VisitFields(Record& r, Visitor&& v) {
    v(0, r.blind[0], std::int16_t(-1));
    v(2, r.blind[1], std::int16_t(-1));
    v(4, r.notDependent[0], std::int16_t(-1));
    v(6, r.notDependent[1], std::int16_t(-1));
    v(8, r.filingStatus, std::int16_t(-1));
    v(10, r.filingRequirement, std::int16_t(-1));
    v(12, r.dependentCount, std::int16_t(0));
    v(14, r.exemptionCount, std::int16_t(0));
    v(16, r.incomeSectionState, std::int16_t(-1));
    v(18, r.age65[0], std::int16_t(-1));
    v(20, r.age65[1], std::int16_t(-1));
    for (int i = 0; i < 5; ++i) v(22 + 2 * i, r.monthsPaid[i], std::int16_t(0));
    v(32, r.qualifyingPersonCount, std::int16_t(0));
    for (int i = 0; i < 10; ++i) v(34 + 2 * i, r.w4Allowances[i], std::int16_t(0));
    v(54, r.disabled[0], std::int16_t(-1));
    v(56, r.disabled[1], std::int16_t(-1));
    v(58, r.youngestChildBirthYear, std::int16_t(0));
    v(60, r.secondChildBirthYear, std::int16_t(0));
    for (int i = 0; i < 10; ++i) v(62 + 2 * i, r.rentalDaysRented[i], std::int16_t(0));
    for (int i = 0; i < 10; ++i) v(82 + 2 * i, r.rentalPersonalDays[i], std::int16_t(0));
    v(102, r.age[0], -1.0);
    v(110, r.age[1], -1.0);
    v(118, r.totalIncome, 0.0);
    v(126, r.unearnedIncome, 0.0);
    v(134, r.earnedIncome, 0.0);
    v(142, r.unreportedTips[0], 0.0);
    v(150, r.unreportedTips[1], 0.0);
    v(158, r.selfEmploymentIncome[0], 0.0);
    v(166, r.selfEmploymentIncome[1], 0.0);
    v(174, r.selfEmploymentTax[0], 0.0);
    v(182, r.selfEmploymentTax[1], 0.0);
    v(190, r.capitalGainAllowed, 0.0);
    v(198, r.form4797Gains, 0.0);
    v.Reserved(206, r.reserved206);
    v(214, r.tipSocialSecurityTax[0], 0.0);
    v(222, r.tipSocialSecurityTax[1], 0.0);
    v(230, r.tipsSubjectToSocialSecurity[0], 0.0);
    v(238, r.tipsSubjectToSocialSecurity[1], 0.0);
    v(246, r.churchWages[0], 0.0);
    v(254, r.churchWages[1], 0.0);
    v(262, r.totalAdjustments, 0.0);
    v(270, r.adjustedGrossIncome, 0.0);
    v(278, r.standardDeduction, 0.0);
    v(286, r.itemizedDeductions, 0.0);
    v(294, r.exemptionAmount, 0.0);
    v(302, r.deduction, 0.0);
    v(310, r.taxableIncome, 0.0);
    v(318, r.tentativeMinimumTax, 0.0);
    v(326, r.alternativeMinimumTax, 0.0);
    v(334, r.scheduleTax, 0.0);
    v(342, r.form4970Tax, 0.0);
    v(350, r.form4972Tax, 0.0);
    v(358, r.regularTax, 0.0);
    v(366, r.totalTax, 0.0);
    v(374, r.stateTaxRefund, 0.0);
    v(382, r.foreignTaxCredit, 0.0);
    for (int i = 0; i < 5; ++i) v(390 + 8 * i, r.annuityStartAge[i], 0.0);
    v(430, r.priorYearItemizedDeductions, 0.0);
    v(438, r.taxableStateRefund, 0.0);
    v(446, r.amtTotalPreferences, 0.0);
    v(454, r.tipsUnder20[0], 0.0);
    v(462, r.tipsUnder20[1], 0.0);
    v(470, r.amtIncome, 0.0);
    v(478, r.medicalExpenses, 0.0);
    v(486, r.casualtyLosses, 0.0);
    v(494, r.miscExpenses, 0.0);
    v(502, r.medicalAllowed, 0.0);
    v(510, r.stateLocalIncomeTaxes, 0.0);
    v(518, r.realEstateTaxes, 0.0);
    v(526, r.personalPropertyTaxes, 0.0);
    v(534, r.mortgageInterestDeduction, 0.0);
    v(542, r.investmentInterest, 0.0);
    v(550, r.charitableGifts, 0.0);
    v(558, r.casualtyAllowed, 0.0);
    v(566, r.movingExpenses, 0.0);
    v(574, r.miscAllowed, 0.0);
    v(582, r.gamblingLosses, 0.0);
    v(590, r.otherMiscDeductions, 0.0);
    v(598, r.energyPreference, 0.0);
    v(606, r.amtTotalAdjustments, 0.0);
    v(614, r.amtItemizedAdjustment, 0.0);
    v(622, r.taxableInterest, 0.0);
    v(630, r.taxExemptInterest, 0.0);
    v(638, r.taxableDividends, 0.0);
    v(646, r.disabilityIncome[0], 0.0);
    v(654, r.disabilityIncome[1], 0.0);
    v(662, r.otherNontaxableBenefits, 0.0);
    v(670, r.section1256Gain, 0.0);
    v(678, r.shortTermNetGain, 0.0);
    v(686, r.shortTermHomeSaleGain, 0.0);
    v(694, r.shortTermOtherGain, 0.0);
    v(702, r.shortTermLossCarryover, 0.0);
    v(710, r.longTermNetGain, 0.0);
    v(718, r.longTermHomeSaleGain, 0.0);
    v(726, r.longTermOtherGain, 0.0);
    v(734, r.longTermLossCarryover, 0.0);
    v(742, r.socialSecurityBenefits, 0.0);
    v(750, r.taxableSocialSecurity, 0.0);
    v(758, r.wagesTotal[0], 0.0);
    for (int j = 0; j < 5; ++j) v(766 + 8 * j, r.wagesByJob[0][j], 0.0);
    v(806, r.wagesTotal[1], 0.0);
    for (int j = 0; j < 5; ++j) v(814 + 8 * j, r.wagesByJob[1][j], 0.0);
    v(854, r.taxablePensions, 0.0);
    v(862, r.alimonyReceived[0], 0.0);
    v(870, r.alimonyReceived[1], 0.0);
    for (int j = 0; j < 5; ++j) v(878 + 8 * j, r.businessReceipts[0][j], 0.0);
    for (int j = 0; j < 5; ++j) v(918 + 8 * j, r.businessReceipts[1][j], 0.0);
    for (int j = 0; j < 5; ++j) v(958 + 8 * j, r.businessExpenses[0][j], 0.0);
    for (int j = 0; j < 5; ++j) v(998 + 8 * j, r.businessExpenses[1][j], 0.0);
    v(1038, r.iraContribution[0], 0.0);
    v(1046, r.iraDeduction[0], 0.0);
    v(1054, r.nondeductibleContribution[0], 0.0);
    v(1062, r.electedNondeductible[0], 0.0);
    v(1070, r.personEarnedIncome[0], 0.0);
    v(1078, r.iraContribution[1], 0.0);
    v(1086, r.iraDeduction[1], 0.0);
    v(1094, r.nondeductibleContribution[1], 0.0);
    v(1102, r.electedNondeductible[1], 0.0);
    v(1110, r.personEarnedIncome[1], 0.0);
    v(1118, r.iraValue[0], 0.0);
    v(1126, r.iraDistributions[0], 0.0);
    v(1134, r.lateNondeductible[0], 0.0);
    v(1142, r.taxableIraDistributions[0], 0.0);
    v(1150, r.priorIraBasis[0], 0.0);
    v(1158, r.newIraBasis[0], 0.0);
    v(1166, r.iraWithholdingEntry[0], 0.0);
    v(1174, r.iraWithholding[0], 0.0);
    v(1182, r.iraValue[1], 0.0);
    v(1190, r.iraDistributions[1], 0.0);
    v(1198, r.lateNondeductible[1], 0.0);
    v(1206, r.taxableIraDistributions[1], 0.0);
    v(1214, r.priorIraBasis[1], 0.0);
    v(1222, r.newIraBasis[1], 0.0);
    v(1230, r.iraWithholdingEntry[1], 0.0);
    v(1238, r.iraWithholding[1], 0.0);
    for (int i = 0; i < 5; ++i) v(1246 + 8 * i, r.pensionAmount[i], 0.0);
    for (int i = 0; i < 5; ++i) v(1286 + 8 * i, r.pensionCost[i], 0.0);
    for (int i = 0; i < 5; ++i) v(1326 + 8 * i, r.pensionTaxableAmount[i], 0.0);
    for (int i = 0; i < 5; ++i) v(1366 + 8 * i, r.costRecoveredBefore[i], 0.0);
    v(1406, r.netOperatingLoss, 0.0);
    v(1414, r.otherIncome, 0.0);
    v(1422, r.otherAdjustments, 0.0);
    v(1430, r.itemizedLimitation, 0.0);
    v(1438, r.filingLimitTested, 0.0);
    v(1446, r.gamblingWinnings, 0.0);
    v(1454, r.dependentCareBenefits, 0.0);
    v(1462, r.dependentCareForfeited, 0.0);
    v(1470, r.dependentCareExpenses, 0.0);
    v(1478, r.childCareExpensesPaid, 0.0);
    v(1486, r.childCareCredit, 0.0);
    v(1494, r.taxableDependentCareBenefits, 0.0);
    v(1502, r.nontaxableEarnedIncome, 0.0);
    v(1510, r.studentDisabledIncome[0], 0.0);
    v(1518, r.studentDisabledIncome[1], 0.0);
    v(1526, r.elderlyCredit, 0.0);
    v(1534, r.earnedIncomeCredit, 0.0);
    v(1542, r.otherCredits, 0.0);
    v(1550, r.otherCreditsEntered, 0.0);
    v(1558, r.healthInsurancePaid, 0.0);
    v(1566, r.priorForm6251Line4, 0.0);
    v(1574, r.priorExclusionItems, 0.0);
    v(1582, r.priorForm6251Line12, 0.0);
    v(1590, r.priorForm6251Line13, 0.0);
    v(1598, r.priorForm6251Line21, 0.0);
    v(1606, r.priorForm6251Line22, 0.0);
    v(1614, r.mtcCarryforwardIn, 0.0);
    v(1622, r.priorUnallowedFuelCredit, 0.0);
    v(1630, r.priorYearMinTaxCredit, 0.0);
    v(1638, r.mtcCarryforward, 0.0);
    v(1646, r.payments, 0.0);
    v(1654, r.otherPayments, 0.0);
    v(1662, r.topMarginalRate, 0.0);
    v(1670, r.keoghSepDeduction, 0.0);
    v(1678, r.supplementalIncome, 0.0);
    v(1686, r.otherPassiveIncome, 0.0);
    v(1694, r.otherPassiveLosses, 0.0);
    v(1702, r.nonpassiveIncome, 0.0);
    v(1710, r.rentalLosses, 0.0);
    v(1718, r.rentalIncome, 0.0);
    v(1726, r.priorYearRentalLoss, 0.0);
    for (int i = 0; i < 10; ++i) v(1734 + 8 * i, r.rentalPropertyIncome[i], 0.0);
    for (int i = 0; i < 10; ++i) v(1814 + 8 * i, r.rentalTaxesInterest[i], 0.0);
    for (int i = 0; i < 10; ++i) v(1894 + 8 * i, r.rentalIndirectExpenses[i], 0.0);
    for (int i = 0; i < 10; ++i) v(1974 + 8 * i, r.rentalOperatingExpenses[i], 0.0);
    for (int i = 0; i < 10; ++i) v(2054 + 8 * i, r.reserved2054[i], 0.0);
    for (int i = 0; i < 10; ++i) v(2134 + 8 * i, r.rentalDepreciation[i], 0.0);
    for (int i = 0; i < 10; ++i) v(2214 + 8 * i, r.rentalExpenses[i], 0.0);
    for (int i = 0; i < 10; ++i) v(2294 + 8 * i, r.rentalAtRisk[i], 0.0);
    v(2374, r.partnershipPassiveIncome, 0.0);
    v(2382, r.partnershipPassiveLosses, 0.0);
    for (int i = 0; i < 10; ++i) v(2390 + 8 * i, r.royaltyIncome[i], 0.0);
    for (int i = 0; i < 10; ++i) v(2470 + 8 * i, r.royaltyDepletion[i], 0.0);
    for (int i = 0; i < 10; ++i) v(2550 + 8 * i, r.royaltyExpenses[i], 0.0);
    v(2630, r.operatingLossCarryover, 0.0);
    v(2638, r.casualtyLossCarryover, 0.0);
    v(2646, r.partnershipNonpassiveIncome, 0.0);
    v(2654, r.amtRentalAdjustments, 0.0);
    v(2662, r.amtPassiveAdjustments, 0.0);
    v(2670, r.amtNonpassiveAdjustments, 0.0);
    v(2678, r.amtRentalPreferences, 0.0);
    v(2686, r.amtPassivePreferences, 0.0);
    v(2694, r.amtNonpassivePreferences, 0.0);
    v(2702, r.eeBondExclusion, 0.0);
    v(2710, r.eeBondFaceValue, 0.0);
    v(2718, r.eeBondProceeds, 0.0);
    v(2726, r.eeBondQualifiedExpenses, 0.0);
    v(2734, r.eeBondEducationBenefits, 0.0);
    v(2742, r.certifiedInterest, 0.0);
    v(2750, r.certificateRate, 0.0);
    for (int i = 0; i < 4; ++i) v(2758 + 8 * i, r.mortgageCredits[i], 0.0);
    v(2790, r.mortgageCreditAvailable, 0.0);
    v(2798, r.mortgageInterestCredit, 0.0);
    v(2806, r.mortgageInterestPaid, 0.0);
    v(2814, r.parentsExcessAmtExemption, 0.0);
    v(2822, r.rentalLossCarryover, 0.0);
    v(2830, r.allowablePassiveLoss, 0.0);
    v(2838, r.passiveLossCarryover, 0.0);
    for (int i = 0; i < 10; ++i) v(2846 + 8 * i, r.rentalCostBasis[i], 0.0);
    for (int i = 0; i < 10; ++i) v(2926 + 8 * i, r.rentalYearPlaced[i], 0.0);
    for (int i = 0; i < 10; ++i) v(3006 + 8 * i, r.rentalMonthPlaced[i], 0.0);
    for (int i = 0; i < 10; ++i) v(3086 + 8 * i, r.rentalCasualtyLosses[i], 0.0);
    v(3166, r.reserved3166, ' ');
    v(3167, r.answerRunEstimator, ' ');
    v(3168, r.answerSupplementalIncome, ' ');
    v(3169, r.answerInitialFormfeed, ' ');
    v(3170, r.reserved3170, ' ');
    v(3171, r.answerMarried, ' ');
    v(3172, r.answerFilingWithSpouse, ' ');
    v(3173, r.answerWidowed, ' ');
    v(3174, r.answerSpouseDiedThisYear, ' ');
    v(3175, r.answerJointReturnEntitled, ' ');
    v(3176, r.answerSpouseDiedPriorTwoYears, ' ');
    v(3177, r.answerJointReturnYearOfDeath, ' ');
    v(3178, r.answerWidowChildHome, ' ');
    v(3179, r.answerPaidHalfHomeCostWidow, ' ');
    v(3180, r.answerLivingWithSpouse, ' ');
    v(3181, r.answerSpouseItemizes, ' ');
    v(3182, r.answerSpecialTaxes, ' ');
    v(3183, r.answerWithholdingPaid, ' ');
    v(3184, r.answerCitizenTest, ' ');
    v(3185, r.answerSupportTest, ' ');
    v(3186, r.answerJointReturnTest, ' ');
    v(3187, r.answerRelationshipTest, ' ');
    v(3188, r.answerGrossIncomeTest, ' ');
    v(3189, r.answerPersonIsChild, ' ');
    v(3190, r.answerChildUnder19, ' ');
    v(3191, r.answerChildStudent, ' ');
    v(3192, r.answerPaidHalfHomeCost, ' ');
    v(3193, r.answerDependentChildHome, ' ');
    v(3194, r.answerSingleChildHome, ' ');
    v(3195, r.answerRelativeHome, ' ');
    v(3196, r.answerParentHome, ' ');
    v(3197, r.answerItemize, ' ');
    v(3198, r.answerTaxpayerCoveredByPlan, ' ');
    v(3199, r.answerSpouseHadIncome, ' ');
    v(3200, r.answerSpouseFilingReturn, ' ');
    v(3201, r.answerHasIra, ' ');
    v(3202, r.answerStartAfter1986, ' ');
    v(3203, r.answerLivedWithSpouse, ' ');
    v(3204, r.reserved3204, ' ');
    v(3205, r.answerChildWithholding, ' ');
    v(3206, r.reserved3206, ' ');
    v(3207, r.answerUnmarriedYearEnd, ' ');
    v(3208, r.answerSeparatedLastSixMonths, ' ');
    v(3209, r.reserved3209, ' ');
    v(3210, r.reserved3210, ' ');
    v(3211, r.answerSpouseCoveredByPlan, ' ');
    v(3212, r.answerStudentOrDisabled[0], ' ');
    v(3213, r.answerStudentOrDisabled[1], ' ');
    v(3214, r.answerCapitalGains, ' ');
    v(3215, r.reserved3215, ' ');
    v(3216, r.reserved3216, ' ');
    v(3217, r.answerPriorYearMinTax, ' ');
    v(3218, r.answerEicQualify, ' ');
    v(3219, r.answerCareClaimedForChild, ' ');
    for (int i = 0; i < 10; ++i) v(3220 + i, r.reserved3220[i], ' ');
    for (int i = 0; i < 10; ++i) v(3230 + i, r.w4AllowanceStatus[i], 'M');
    for (int j = 0; j < 5; ++j) v(3240 + 1 * j, r.answerStatutoryEmployee[0][j], 'N');
    for (int j = 0; j < 5; ++j) v(3245 + 1 * j, r.answerStatutoryEmployee[1][j], 'N');
    v(3250, r.answerSeExemption[0], 'N');
    v(3251, r.answerSeExemption[1], 'N');
    for (int i = 0; i < 10; ++i) v(3252 + i, r.answerActiveParticipation[i], ' ');
}

struct ImageWriter {
    TaxReturnImage& image;
    template <class T, class I>
    void operator()(int offset, const T& value, I) {
        if constexpr (std::is_same_v<T, double>) {
            std::uint64_t bits;
            std::memcpy(&bits, &value, sizeof bits);
            for (int i = 0; i < 8; ++i) image[offset + i] = static_cast<std::uint8_t>(bits >> (8 * i));
        } else if constexpr (std::is_same_v<T, std::int16_t>) {
            auto bits = static_cast<std::uint16_t>(value);
            image[offset] = static_cast<std::uint8_t>(bits);
            image[offset + 1] = static_cast<std::uint8_t>(bits >> 8);
        } else {
            static_assert(std::is_same_v<T, char>);
            image[offset] = static_cast<std::uint8_t>(value);
        }
    }
    template <size_t N>
    void Reserved(int offset, const std::uint8_t (&bytes)[N]) {
        std::memcpy(image.data() + offset, bytes, N);
    }
};

struct ImageReader {
    const TaxReturnImage& image;
    template <class T, class I>
    void operator()(int offset, T& value, I) {
        if constexpr (std::is_same_v<T, double>) {
            std::uint64_t bits = 0;
            for (int i = 0; i < 8; ++i) bits |= std::uint64_t{image[offset + i]} << (8 * i);
            std::memcpy(&value, &bits, sizeof value);
        } else if constexpr (std::is_same_v<T, std::int16_t>) {
            auto bits = static_cast<std::uint16_t>(image[offset] | (image[offset + 1] << 8));
            value = static_cast<std::int16_t>(bits);
        } else {
            value = static_cast<char>(image[offset]);
        }
    }
    template <size_t N>
    void Reserved(int offset, std::uint8_t (&bytes)[N]) {
        std::memcpy(bytes, image.data() + offset, N);
    }
};

struct Initializer {
    template <class T, class I>
    void operator()(int, T& value, I initial) {
        value = static_cast<T>(initial);
    }
    template <size_t N>
    void Reserved(int, std::uint8_t (&)[N]) {}
};

struct AmountAndCellVisitor {
    const std::function<void(double&)>& amount;
    const std::function<void(char&)>& cell;
    template <class T, class I>
    void operator()(int, T& value, I) {
        if constexpr (std::is_same_v<T, double>) amount(value);
        if constexpr (std::is_same_v<T, char>) cell(value);
    }
    template <size_t N>
    void Reserved(int, std::uint8_t (&)[N]) {}
};

}  // namespace

TaxReturnImage ToImage(const TaxReturn& taxReturn) {
    TaxReturnImage image{};
    VisitFields(taxReturn, ImageWriter{image});
    return image;
}

TaxReturn FromImage(const TaxReturnImage& image) {
    TaxReturn taxReturn{};
    VisitFields(taxReturn, ImageReader{image});
    return taxReturn;
}

void InitializeReturn(TaxReturn& taxReturn) {
    VisitFields(taxReturn, Initializer{});
}

void VisitAmountsAndCells(TaxReturn& taxReturn, const std::function<void(double&)>& amount,
                          const std::function<void(char&)>& cell) {
    VisitFields(taxReturn, AmountAndCellVisitor{amount, cell});
}
