#include "estimator/deductions.h"


#include "data/tax_year_constants.h"
#include "estimator/mortgage_credit.h"
#include "estimator/schedule_a.h"
#include "estimator/standard_deduction.h"
#include "platform/format.h"
#include "shell/program_state.h"
#include "shell/prompts.h"
#include "shell/summary_output.h"

namespace {

constexpr const char* kDeductionsTitle = "\r\n DEDUCTIONS:";

// The questions of Schedule A in their order. Each names where 'B' takes
// it; the personal property taxes and the other miscellaneous deductions
// are asked on the screen of the question before them.
enum DeductionStep {
    kMedical,             // 'B': leaves the section
    kStateLocalTaxes,     // 'B': medical
    kRealEstateTaxes,     // 'B': state and local taxes
    kPersonalProperty,    // 'B': real estate taxes
    kMortgageInterest,    // 'B': personal property, on the current screen
    kMortgageCredit,      // 'B': mortgage interest
    kInvestmentInterest,  // 'B': the mortgage credit (which passes a 'B'
                          //      on when there is no interest)
    kCharity,             // 'B': investment interest
    kCasualty,            // 'B': charity
    kMoving,              // 'B': casualty
    kMisc,                // 'B': moving
    kGambling,            // 'B': miscellaneous
    kOtherMisc,           // 'B': gambling
    kTotals,
};

ItemizedEntries EntriesOf(const TaxReturn& r) {
    ItemizedEntries e;
    e.medicalExpenses = r.medicalExpenses;
    e.stateLocalIncomeTaxes = r.stateLocalIncomeTaxes;
    e.realEstateTaxes = r.realEstateTaxes;
    e.personalPropertyTaxes = r.personalPropertyTaxes;
    e.mortgageInterestDeduction = r.mortgageInterestDeduction;
    e.investmentInterest = r.investmentInterest;
    e.charitableGifts = r.charitableGifts;
    e.casualtyLosses = r.casualtyLosses;
    e.movingExpenses = r.movingExpenses;
    e.miscExpenses = r.miscExpenses;
    e.gamblingLosses = r.gamblingLosses;
    e.gamblingWinnings = r.gamblingWinnings;
    e.otherMiscDeductions = r.otherMiscDeductions;
    return e;
}

// Stores the totals of the worksheet and returns them.
ItemizedTotals StoreItemizedTotals() {
    TaxReturn& r = Rec();
    const ItemizedTotals t = ComputeItemizedDeductions(EntriesOf(r), r.adjustedGrossIncome, r.filingStatus);
    r.medicalAllowed = t.medicalAllowed;
    r.casualtyAllowed = t.casualtyAllowed;
    r.miscAllowed = t.miscAllowed;
    r.itemizedDeductions = t.itemizedDeductions;
    r.amtItemizedAdjustment = t.amtItemizedAdjustment;
    r.itemizedLimitation = t.itemizedLimitation;
    return t;
}

// Not itemizing: the itemized amounts go, all but the mortgage interest
// paid and the other miscellaneous deductions, which come back as the
// offered values when the user itemizes again.
void ClearItemizedAmounts(TaxReturn& r) {
    r.medicalExpenses = r.medicalAllowed = 0;
    r.stateLocalIncomeTaxes = r.realEstateTaxes = r.personalPropertyTaxes = 0;
    r.mortgageInterestDeduction = r.investmentInterest = r.charitableGifts = 0;
    r.casualtyLosses = r.casualtyAllowed = r.movingExpenses = 0;
    r.miscExpenses = r.miscAllowed = r.gamblingLosses = 0;
    r.itemizedLimitation = r.itemizedDeductions = r.amtItemizedAdjustment = 0;
}

// Asks whether to itemize until the answer is yes or no ('B' and Esc end
// it too). A '?' is no answer: it must not clear the amounts, so it gets
// the missing-data note and the question again.
int AskItemize() {
    TaxReturn& r = Rec();
    ShowTitle(kDeductionsTitle);
    for (;;) {
        Con().Write("\r\n\n Do you want to itemize deductions?");
        const int answer = AskYesNo(kKeepScreen, r.answerItemize);
        if (answer != '?') return answer;
        ReportInsufficientData();
        WriteHigh(kDeductionsTitle);
    }
}

// Asks one amount into its field, with the text before the prompt; the
// question starts a screen of its own unless it shares the one before.
void AskInto(double& field, const char* text, bool newScreen = true) {
    if (newScreen) ShowTitle(kDeductionsTitle);
    Con().Write(text);
    field = AskAmount(field);
}

// The same with the floor shown after the text (the texts hold a percent
// sign, so they are written, not used as formats).
void AskAboveFloor(double& field, const char* text, const char* floorFormat, double floor) {
    ShowTitle(kDeductionsTitle);
    Con().Write(text);
    Con().Printf(floorFormat, floor);
    field = AskAmount(field);
}

// The Schedule A questions from `step` on. Returns false when the user
// backed out of the first one.
bool AskItemizedDeductions(DeductionStep step) {
    TaxReturn& r = Rec();
    const DeductionFloors floors = ComputeDeductionFloors(r.adjustedGrossIncome);
    while (step != kTotals) {
        switch (step) {
        case kMedical:
            AskAboveFloor(r.medicalExpenses,
                          "\r\n\n Medical and dental expenses? These are subject to a 7.5% of AGI floor",
                          "\r\n ($%.0lf)", floors.medical);
            if (BackedUp()) return false;
            step = kStateLocalTaxes;
            break;
        case kStateLocalTaxes:
            AskInto(r.stateLocalIncomeTaxes, "\r\n\n State and local income taxes?");
            step = BackedUp() ? kMedical : kRealEstateTaxes;
            break;
        case kRealEstateTaxes:
            AskInto(r.realEstateTaxes, "\r\n\n Real estate taxes?");
            step = BackedUp() ? kStateLocalTaxes : kPersonalProperty;
            break;
        case kPersonalProperty:
            AskInto(r.personalPropertyTaxes, "\r\n\n Personal property taxes (motor vehicle, etc)?", false);
            step = BackedUp() ? kRealEstateTaxes : kMortgageInterest;
            break;
        case kMortgageInterest:
            AskInto(r.mortgageInterestPaid, "\r\n\n Home mortgage interest and points from Form 1098?");
            step = BackedUp() ? kPersonalProperty : kMortgageCredit;
            break;
        case kMortgageCredit:
            // The current-year mortgage interest credit comes off the
            // interest that may be deducted.
            if (r.mortgageInterestPaid > 0) {
                MortgageInterestCreditSection('N');
                r.mortgageInterestDeduction = r.mortgageInterestPaid - r.mortgageCredits[0];
            } else {
                r.mortgageInterestDeduction = r.mortgageInterestPaid;
            }
            step = BackedUp() ? kMortgageInterest : kInvestmentInterest;
            break;
        case kInvestmentInterest:
            AskInto(r.investmentInterest, "\r\n\n Investment interest expense paid (Form 4952)?");
            step = BackedUp() ? kMortgageCredit : kCharity;
            break;
        case kCharity:
            AskInto(r.charitableGifts, "\r\n\n Gifts to charity (for noncash over $500 use Form 8283)?");
            step = BackedUp() ? kInvestmentInterest : kCasualty;
            break;
        case kCasualty:
            AskAboveFloor(r.casualtyLosses,
                          "\r\n\n Casualty & theft losses (Form 4684, Pub 547)? You must reduce the loss\r\n"
                          " by any insurance reimbursement received or expected and by $100 for each\r\n"
                          " loss event. This loss remainder is then subject to a 10% of AGI floor",
                          "\r\n ($%.0lf)", floors.casualty);
            step = BackedUp() ? kCharity : kMoving;
            break;
        case kMoving:
            AskInto(r.movingExpenses, "\r\n\n Moving expenses (See Form 3903)?");
            step = BackedUp() ? kCasualty : kMisc;
            break;
        case kMisc:
            AskAboveFloor(r.miscExpenses,
                          "\r\n\n Most miscellaneous deductions:\r\n\n"
                          " > Job expenses\r\n"
                          " > Hobby & Activity not for profit expenses (limited to extent of this income)\r\n"
                          " > Any other deductions subject to the 2% of AGI floor",
                          " ($%.0lf)?", floors.misc);
            step = BackedUp() ? kMoving : kGambling;
            break;
        case kGambling:
            AskInto(r.gamblingLosses,
                    "\r\n\n > Gambling losses to the extent of gambling winnings from Form 1040 line 22:");
            step = BackedUp() ? kMisc : kOtherMisc;
            break;
        case kOtherMisc:
            AskInto(r.otherMiscDeductions,
                    "\r\n\n Certain other miscellaneous deductions NOT subject to the 2% AGI floor:\r\n\n"
                    " > Federal estate tax on income in respect of a decedent.\r\n"
                    " > Deduction for repayment of a claim of right if > $3000. See Pub 525.\r\n"
                    " > Certain unrecovered investment in a pension. See pub 575.\r\n"
                    " > Impairment-related work expenses of a disabled person. See Pub 529.",
                    false);
            step = BackedUp() ? kGambling : kTotals;
            break;
        case kTotals: break;
        }
    }
    return true;
}

// The ITEMIZED DEDUCTIONS SUMMARY. Returns the key that ended it.
int ItemizedDeductionsSummary(const TaxReturn& r, const ItemizedTotals& t) {
    // Gifts above half the income go forward: a line of their own, only
    // when there are some.
    char carryover[96] = "";
    if (t.charityCarryover > 0)
        PrintShown(carryover, sizeof carryover,
                      "\r\n       Gifts to Charity carried over to %d                    %8.0lf", kNextYear,
                      t.charityCarryover);
    FormatSummary(
        "\r\n\n       ITEMIZED DEDUCTIONS SUMMARY:       ACTUAL       FLOOR     ALLOWED\r\n\n"
        "       Medical and Dental               %8.0lf    %8.0lf    %8.0lf\r\n"
        "       State and Local income tax                               %8.0lf\r\n"
        "       Real Estate taxes                                        %8.0lf\r\n"
        "       Personal property taxes                                  %8.0lf\r\n"
        "       Home mortgage interest                                   %8.0lf\r\n"
        "       Investment interest expense                              %8.0lf\r\n"
        "       Gifts to Charity                                         %8.0lf\r\n"
        "       Casualty and Theft losses        %8.0lf    %8.0lf    %8.0lf\r\n"
        "       Moving Expenses                                          %8.0lf\r\n"
        "       Job & most Misc deductions       %8.0lf    %8.0lf    %8.0lf\r\n"
        "       Certain other Misc deductions                            %8.0lf\r\n"
        "       Itemized deduction limitation                            %8.0lf\r\n\n"
        "       TOTAL ITEMIZED DEDUCTIONS allowable                      %8.0lf%s",
        r.medicalExpenses, t.floors.medical, r.medicalAllowed, r.stateLocalIncomeTaxes, r.realEstateTaxes,
        r.personalPropertyTaxes, r.mortgageInterestDeduction, r.investmentInterest, t.charityAllowed,
        r.casualtyLosses, t.floors.casualty, r.casualtyAllowed, r.movingExpenses, r.miscExpenses, t.floors.misc,
        r.miscAllowed, t.otherMiscAllowed, r.itemizedLimitation > 0 ? -r.itemizedLimitation : r.itemizedLimitation,
        r.itemizedDeductions, carryover);
    return DisplaySummary(carryover[0] != '\0' ? 18 : 17);
}

}  // namespace

double DeductionsSection() {
    TaxReturn& r = Rec();
    if (Escaped()) return r.deduction;
    int answer = ' ';
    // Where the itemized questions start: the first, or the last screen
    // (gambling losses and the other deductions) after 'B' at the summary.
    DeductionStep from = kMedical;
    for (;;) {
        if (from == kMedical) {
            answer = AskItemize();
            // Left, or passed over by HyperSpeed with a 'B' that goes on back.
            if (answer == 'B' || answer == kKeyEsc || BackedUp() || Escaped()) return r.deduction;
            if (answer != 'Y') break;
        }
        // 'B' at the first deduction goes back to whether to itemize.
        if (!AskItemizedDeductions(from)) {
            from = kMedical;
            continue;
        }
        const ItemizedTotals totals = StoreItemizedTotals();
        if (ItemizedDeductionsSummary(r, totals) != 'B') break;
        from = kGambling;
    }
    if (answer != 'Y') ClearItemizedAmounts(r);
    ComputeStandardDeduction();
    return r.deduction;
}

double RetakeDeduction() {
    TaxReturn& r = Rec();
    if (r.answerItemize == 'Y') StoreItemizedTotals();
    ComputeStandardDeduction();
    return r.deduction;
}
