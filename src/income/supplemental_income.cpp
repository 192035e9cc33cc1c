// The supplemental income interview and its summary.
#include "income/supplemental_income.h"

#include <cmath>
#include <string>

#include "data/tax_year_constants.h"
#include "platform/format.h"
#include "shell/program_state.h"
#include "shell/prompts.h"
#include "shell/summary_output.h"

namespace {

// Titles of the rental screens. The at-risk question shows the second title, and the
// taxes-and-interest question brings back the first; each is followed by the same subtitle.
const char* const kRentalTitle = "\r\n SUPPLEMENTAL INCOME AND LOSS - RESIDENTIAL REAL ESTATE - UNEARNED INCOME";
const char* const kRentalTitleAtRisk = "\r\n SUPPLEMENTAL INCOME AND LOSS - RESIDENTIAL REAL ESTATE INCOME";
const char* const kRentalSubtitle = "\r\n\n INCOME FROM RENTAL OF RESIDENTIAL HOMES OR APARTMENTS";

// A whole number stored in a double, as the number prompt shows it.
std::int16_t ShownNumber(double stored) {
    // NaN fails both comparisons and gives 0, as does anything outside the int16_t range, so the
    // cast below is always defined. For example, 1987.0 gives 1987 and 1e9 gives 0.
    if (!(stored > -32768 && stored < 32768)) return 0;
    return static_cast<std::int16_t>(stored);
}

// No supplemental income: no totals, no limitation results, no
// partnership figures. The rental and royalty entries stay for a later
// yes.
void ClearSupplementalFigures(TaxReturn& r) {
    // Only totals, limitation results and partnership figures are zeroed. Each rental's and
    // royalty's own entries stay, so answering yes on a later pass offers them again as defaults.
    r.rentalIncome = r.rentalLosses = r.rentalLossCarryover = 0;
    r.otherPassiveIncome = r.otherPassiveLosses = 0;
    r.operatingLossCarryover = r.casualtyLossCarryover = 0;
    r.nonpassiveIncome = r.partnershipNonpassiveIncome = 0;
    r.partnershipPassiveIncome = r.partnershipPassiveLosses = 0;
    r.priorYearRentalLoss = r.passiveLossCarryover = r.allowablePassiveLoss = 0;
}

// Stores the regular totals and shows what each rental came to. Returns
// false when the user backed up at one of the notices.
bool StoreRentalTotals(TaxReturn& r) {
    // Mode 0 takes the regular depreciation rates. The minimum tax calls ComputeRentalTotals with
    // mode 1 and never reaches these stores.
    const RentalTotals t = ComputeRentalTotals(r, 0);
    StoreRegularRentalTotals(r, t);
    r.nonpassiveIncome = ComputeNonpassiveIncome(r);
    // A vacation home is asked its four apportioned expense groups instead of a single total. The
    // apportioned result is written back as its total expenses, so rentalExpenses holds the
    // allowed figure afterwards.
    for (int i = 0; i < t.rentalCount; ++i)
        if (t.rentals[i].vacationHome) r.rentalExpenses[i] = t.rentals[i].expenses;
    for (int i = 0; i < t.rentalCount; ++i) {
        const RentalResult& rental = t.rentals[i];
        // A rental rented fewer than the minimum days is skipped by the totals as well, so it
        // shows no notices at all.
        if (!rental.counted) continue;
        if (rental.operatingCarryover > 0) {
            Con().HighIntensity();
            // The notices come in a fixed order for each rental: operating carryover, casualty
            // carryover, then depreciation. The two carryovers show only when above zero. Any
            // pause the user backs out of ends the whole display with false.
            Con().Printf("\r\n\n Operating Expenses to be carried over to next year for rental NUMBER %d:\r\n  $%.0lf",
                         i + 1, rental.operatingCarryover);
            Con().NormalIntensity();
            PauseScreen();
            if (BackedUp()) return false;
        }
        if (rental.casualtyCarryover > 0) {
            Con().HighIntensity();
            Con().Printf("\r\n\n Excess Casualty & Theft losses & Depreciation to be carried over\r\n"
                         " to next year for rental NUMBER %d:  $%.0lf",
                         i + 1, rental.casualtyCarryover);
            Con().NormalIntensity();
            PauseScreen();
            if (BackedUp()) return false;
        }
        Con().HighIntensity();
        Con().Printf("\r\n\n Depreciation for rental NUMBER %d:  $%.0lf", i + 1, rental.depreciation);
        Con().NormalIntensity();
        PauseScreen();
        if (BackedUp()) return false;
    }
    return true;
}

// The questions of the section, in order. Each names where 'B' goes.
enum class SupplementalStep {
    // The first step asked for each rental. PriorLoss follows only for the first rental; later
    // rentals go straight to CostBasis.
    RentalIncome,
    PriorLoss,
    CostBasis,
    Year,
    Month,
    OldDepreciation,
    AtRisk,
    DaysRented,
    ShortRental,
    PersonalDays,
    ActiveParticipation,
    TaxesInterest,
    IndirectExpenses,
    OperatingExpenses,
    CasualtyLosses,
    Expenses,
    RoyaltyIncome,
    RoyaltyExpenses,
    RoyaltyDepletion,
    PassiveIncome,
    PassiveLosses,
    Nonpassive,
    Totals,
};

}  // namespace

// Walks a single step variable through the rental, royalty and partnership questions until Totals
// stores the results. Rental index i and royalty index j persist across steps. Escape or 'B' at
// the opening question returns with the stored entries untouched.
void SupplementalIncomeInterview() {
    if (Escaped()) return;
    TaxReturn& r = Rec();
    ShowTitle("\r\n SUPPLEMENTAL INCOME AND LOSS");
    // The stored answer is the default, so a later pass through the interview starts from the
    // earlier choice.
    const int answer = AskYesOrNo(
        "\r\n\n Do you have any Rental Real Estate, Royalty, Partnership,\r\n"
        " S Corporation, Estate, Trust or REMIC income or losses?",
        kKeepScreen, r.answerSupplementalIncome);
    // Leaving the question changes nothing: the entries are kept for the
    // next pass, which has the same answer.
    if (Escaped() || BackedUp()) return;
    // Any answer other than 'Y' counts as no and clears the derived figures. The entries typed
    // under an earlier yes remain.
    if (answer != 'Y') {
        ClearSupplementalFigures(r);
        return;
    }

    int i = 0;  // rental
    int j = 0;  // royalty
    SupplementalStep step = SupplementalStep::RentalIncome;
    // Called right after a question. 'B' on that question selects the back step and any other key
    // selects the forward one.
    auto go = [&step](SupplementalStep back, SupplementalStep forward) { step = BackedUp() ? back : forward; };
    // After a rental is done: the next one, or the royalties after ten.
    auto nextRental = [&] {
        ++i;
        if (i < kMaxRentals) {
            step = SupplementalStep::RentalIncome;
        } else {
            j = 0;
            step = SupplementalStep::RoyaltyIncome;
        }
    };
    // Each pass asks one question. The loop ends only on escape, on 'B' at the first rental's
    // income, or once Totals stores the figures without a back-up.
    for (;;) {
        if (Escaped()) return;
        // The 1-based number shown to the user; i itself indexes the arrays.
        const int n = i + 1;
        switch (step) {
        case SupplementalStep::RentalIncome:
            ShowTitle(kRentalTitle);
            Con().Write(kRentalSubtitle);
            Con().Printf("\r\n\n Enter Income from Rental NUMBER %d:", n);
            // Each question offers the stored entry as its default, so going back and forward
            // keeps earlier answers.
            r.rentalPropertyIncome[i] = AskAmount(r.rentalPropertyIncome[i]);
            if (BackedUp()) {
                // 'B' at the first rental's income leaves the interview with NavKey 'B' still set.
                // From any later rental it returns to the first rental, not the one before.
                if (i == 0) return;
                i = 0;  // back to the first rental
            } else if (r.rentalPropertyIncome[i] <= 0) {
                j = 0;
                step = SupplementalStep::RoyaltyIncome;
            } else {
                // The prior-year unallowed loss is one total for all rentals, so only the first
                // rental asks it.
                step = i == 0 ? SupplementalStep::PriorLoss : SupplementalStep::CostBasis;
            }
            break;
        case SupplementalStep::PriorLoss:
            Con().Write("\r\n\n Enter any prior year unallowed rental loss (total):");
            r.priorYearRentalLoss = AskAmount(r.priorYearRentalLoss);
            go(SupplementalStep::RentalIncome, SupplementalStep::CostBasis);
            break;
        case SupplementalStep::CostBasis:
            Con().Printf("\r\n\n Enter cost basis exclusive of land value for rental NUMBER %d:", n);
            r.rentalCostBasis[i] = AskAmount(r.rentalCostBasis[i]);
            go(SupplementalStep::RentalIncome, SupplementalStep::Year);
            break;
        case SupplementalStep::Year:
            Con().Printf(
                "\r\n\n Property placed in service AFTER 1986 must use the MACRS 27.5 year SLMM\r\n"
                " method for regular depreciation and the 40 year SLMM method for the AMT\r\n"
                " which are calculated by Fiscalio. For earlier in service property continue\r\n"
                " to use the prior established method. Also, real property placed in service\r\n"
                " after 1986 is subject to the At-Risk Limitations Rules (Form 6198).\r\n\n"
                " Enter year (in full) placed in service for rental NUMBER %d:",
                n);
            // The year is limited to 1900 through the tax year, so it is never later than the year
            // being filed.
            r.rentalYearPlaced[i] = AskNumber(ShownNumber(r.rentalYearPlaced[i]), 1900, kTaxYear);
            go(SupplementalStep::CostBasis, SupplementalStep::Month);
            break;
        case SupplementalStep::Month:
            Con().Printf("\r\n\n Enter month (number) placed in service for rental NUMBER %d:", n);
            r.rentalMonthPlaced[i] = AskNumber(ShownNumber(r.rentalMonthPlaced[i]), 1, 12);
            // A year before the first MACRS year goes to the depreciation question, since
            // ComputeRentalTotals uses the entered figure for such property. Later years skip it
            // because their rate is computed.
            go(SupplementalStep::Year, r.rentalYearPlaced[i] < Law().FirstMacrsYear ? SupplementalStep::OldDepreciation : SupplementalStep::AtRisk);
            break;
        case SupplementalStep::OldDepreciation:
            Con().Printf(
                "\r\n\n Continue your rental real estate depreciation for this tax year..\r\n\n"
                " Enter current depreciation expense for rental NUMBER %d:",
                n);
            r.rentalDepreciation[i] = AskAmount(r.rentalDepreciation[i]);
            // 'B' from the old depreciation returns to the year question, not the month.
            go(SupplementalStep::Year, SupplementalStep::AtRisk);
            break;
        case SupplementalStep::AtRisk:
            ShowTitle(kRentalTitleAtRisk);
            Con().Write(kRentalSubtitle);
            // Only property under MACRS is asked the amount at risk. Older property passes through
            // the step to the days rented without a question.
            if (r.rentalYearPlaced[i] >= Law().FirstMacrsYear) {
                Con().Printf(
                    "\r\n\n Real property placed in service after 1986 is subject to the At-Risk\r\n"
                    " Limitations Rules (Form 6198). If you are NOT at risk (liable) for the entire\r\n"
                    " amount, then your loss will be limited to the amount at risk in this property.\r\n\n"
                    " Enter the AMOUNT you have AT RISK in rental NUMBER %d:",
                    n);
                // The default is the cost basis until the question has once been completed, then
                // the stored answer.
                r.rentalAtRisk[i] = AskAmount(AtRiskDefault(r, i));
                // The answered flag is set only on a completed answer, so backing out leaves the
                // cost basis as the default next time.
                if (!Escaped() && !BackedUp()) r.rentalAtRiskAnswered[i] = 'Y';
            }
            go(SupplementalStep::Month, SupplementalStep::DaysRented);
            break;
        case SupplementalStep::DaysRented:
            Con().Write("\r\n\n > Enter the number of days this property was rented at fair rental:..");
            r.rentalDaysRented[i] = AskNumber(r.rentalDaysRented[i], 0, 365);
            // 'B' here returns to the rental's income, skipping the earlier questions about this
            // rental.
            go(SupplementalStep::RentalIncome, r.rentalDaysRented[i] < Law().MinimumRentalDays ? SupplementalStep::ShortRental
                                                                               : SupplementalStep::PersonalDays);
            break;
        case SupplementalStep::ShortRental:
            Con().Write(
                "\r\n\n When rented less than 15 days, do NOT include any of the rental income or\r\n"
                " deduct any of the rental expenses. You may deduct allowable interest,\r\n"
                " taxes, and casualty and theft losses on Schedule A if you itemize.");
            // The notice ends the rental. Personal days, participation and expenses are not asked,
            // because ComputeRentalTotals ignores a rental rented fewer than the minimum days.
            PauseScreen();
            if (BackedUp())
                step = SupplementalStep::DaysRented;
            else
                nextRental();
            break;
        case SupplementalStep::PersonalDays: {
            const int days = r.rentalDaysRented[i];
            // Personal days are asked only when the days left in the year could exceed the
            // personal use limit. For example, 340 days rented gives a limit of max(14, 34) = 34,
            // and only 25 days remain, so the question is skipped and the stored value is kept.
            // PersonalDaysCounted caps the count at 25 anyway.
            if (365 - days > PersonalUseLimit(days)) {
                Con().Write(
                    "\r\n\n > Enter the number of days you or your family used this property for\r\n"
                    " personal purposes:..");
                r.rentalPersonalDays[i] = AskNumber(r.rentalPersonalDays[i], 0, 365);
            }
            go(SupplementalStep::DaysRented, SupplementalStep::ActiveParticipation);
            break;
        }
        case SupplementalStep::ActiveParticipation:
            AskYesOrNo(
                "\r\n\n Do you have at least a 10% ownership interest and actively participate\r\n"
                " in operating this rental? Active participation is involvement in making\r\n"
                " management decisions, arranging for repairs, maintenance and approving\r\n"
                " tenants and rental terms. These are required to qualify for the Special\r\n"
                " Allowance for Rental Real Estate With Active Participation.\r\n\n"
                " Do you qualify?..",
                kClearScreen, r.answerActiveParticipation[i]);
            // A vacation home goes to the four apportioned expense groups, which
            // ComputeVacationHome limits to the income. Any other rental is asked one total of
            // expenses.
            go(SupplementalStep::PersonalDays, IsVacationHome(r.rentalDaysRented[i], r.rentalPersonalDays[i])
                                       ? SupplementalStep::TaxesInterest
                                       : SupplementalStep::Expenses);
            break;
        case SupplementalStep::TaxesInterest:
            ShowTitle(kRentalTitle);
            Con().Write(kRentalSubtitle);
            Con().Printf(
                "\r\n\n Enter sum of taxes, mortgage interest and deductible (>10%% of AGI without\r\n"
                " rental income/expenses) casualty and theft losses for rental NUMBER %d:",
                n);
            r.rentalTaxesInterest[i] = AskAmount(r.rentalTaxesInterest[i]);
            go(SupplementalStep::ActiveParticipation, SupplementalStep::IndirectExpenses);
            break;
        case SupplementalStep::IndirectExpenses:
            Con().Printf(
                "\r\n\n Enter indirect rental expenses: agency fees, advertising, office supplies,\r\n"
                " office equipment depreciation, rental improvement loan interest for NUMBER %d:",
                n);
            r.rentalIndirectExpenses[i] = AskAmount(r.rentalIndirectExpenses[i]);
            go(SupplementalStep::TaxesInterest, SupplementalStep::OperatingExpenses);
            break;
        case SupplementalStep::OperatingExpenses:
            Con().Printf(
                "\r\n\n Enter operating expenses: repairs, insurance, utilities, cleaning and\r\n"
                " maintenance, auto travel and excess mortgage interest (including prior year\r\n"
                " carryover of unallowed operating expenses) for rental NUMBER %d:",
                n);
            r.rentalOperatingExpenses[i] = AskAmount(r.rentalOperatingExpenses[i]);
            go(SupplementalStep::IndirectExpenses, SupplementalStep::CasualtyLosses);
            break;
        case SupplementalStep::CasualtyLosses:
            Con().Printf(
                "\r\n\n Enter Excess Casualty and Theft losses (including prior year carryover of\r\n"
                " excess casualty and theft losses and unallowed depreciation- see Form 4684)\r\n"
                " for rental NUMBER %d:",
                n);
            r.rentalCasualtyLosses[i] = AskAmount(r.rentalCasualtyLosses[i]);
            // The casualty losses are the last vacation home question; going forward moves on to
            // the next rental.
            if (BackedUp())
                step = SupplementalStep::OperatingExpenses;
            else
                nextRental();
            break;
        case SupplementalStep::Expenses:
            Con().Printf(
                "\r\n\n Enter total expenses (other than depreciation):\r\n\n"
                " > Advertising,\r\n > Auto and travel,\r\n > Cleaning and maintenance,\r\n"
                " > Commissions,\r\n > Insurance,\r\n > Legal and other professional fees,\r\n"
                " > Management fees,\r\n > Mortgage and other interest,\r\n > Repairs,\r\n"
                " > Supplies,\r\n > Taxes,\r\n > Utilities,\r\n > Other rental related expenses,\r\n\n"
                " for rental NUMBER %d:",
                n);
            r.rentalExpenses[i] = AskAmount(r.rentalExpenses[i]);
            if (BackedUp()) {
                // 'B' at the total expenses returns to the first rental's income.
                i = 0;
                step = SupplementalStep::RentalIncome;
            } else {
                nextRental();
            }
            break;
        case SupplementalStep::RoyaltyIncome:
            ShowTitle("\r\n SUPPLEMENTAL INCOME AND LOSS - ROYALTY INCOME");
            Con().Write("\r\n\n INCOME FROM ROYALTIES?");
            Con().Printf("\r\n\n Enter Royalty Income NUMBER %d:", j + 1);
            r.royaltyIncome[j] = AskAmount(r.royaltyIncome[j]);
            // 'B' at the first royalty returns to the first rental. At a later royalty, j steps
            // back so the previous royalty's income is asked again.
            if (BackedUp()) {
                if (j == 0) {
                    i = 0;
                    step = SupplementalStep::RentalIncome;
                } else {
                    --j;  // the royalty before, asked again
                }
            } else {
                // An income of 0 or less ends the royalties, matching ComputeNonpassiveIncome,
                // which stops at the same entry.
                step = r.royaltyIncome[j] <= 0 ? SupplementalStep::PassiveIncome : SupplementalStep::RoyaltyExpenses;
            }
            break;
        case SupplementalStep::RoyaltyExpenses:
            Con().Printf("\r\n\n Enter your total expenses for royalty NUMBER %d:", j + 1);
            r.royaltyExpenses[j] = AskAmount(r.royaltyExpenses[j]);
            go(SupplementalStep::RoyaltyIncome, SupplementalStep::RoyaltyDepletion);
            break;
        case SupplementalStep::RoyaltyDepletion:
            Con().Printf("\r\n\n Enter your depletion for royalty NUMBER %d:", j + 1);
            r.royaltyDepletion[j] = AskAmount(r.royaltyDepletion[j]);
            if (BackedUp()) {
                step = SupplementalStep::RoyaltyExpenses;
            } else if (++j < kMaxRoyalties) {
                step = SupplementalStep::RoyaltyIncome;
            } else {
                step = SupplementalStep::PassiveIncome;
            }
            break;
        case SupplementalStep::PassiveIncome:
            ShowTitle("\r\n SUPPLEMENTAL INCOME AND LOSS - OTHER PASSIVE INCOME");
            Con().Write(
                "\r\n\n Enter total of all PASSIVE incomes only (not losses) from all\r\n"
                " Partnerships, S Corporations, Estates and Trusts..");
            r.partnershipPassiveIncome = AskAmount(r.partnershipPassiveIncome);
            // Going back from the passive income restarts the royalties at the first, because j
            // has moved past the last royalty asked.
            if (BackedUp()) j = 0;  // the royalties again from the first
            go(SupplementalStep::RoyaltyIncome, SupplementalStep::PassiveLosses);
            break;
        case SupplementalStep::PassiveLosses:
            Con().Write(
                "\r\n\n Enter total of all PASSIVE losses (not incomes) from all Partnerships,\r\n"
                " S Corporations, Estates and Trusts. Include prior year unallowed losses..");
            r.partnershipPassiveLosses = AskAmount(r.partnershipPassiveLosses);
            go(SupplementalStep::PassiveIncome, SupplementalStep::Nonpassive);
            break;
        case SupplementalStep::Nonpassive:
            ShowTitle("\r\n SUPPLEMENTAL INCOME AND LOSS - NONPASSIVE INCOME");
            Con().Write(
                "\r\n\n Enter NET NONpassive income (or loss) total from all Partnerships,\r\n"
                " S Corporations, Estates, Trusts and Real Estate Mortgage Investment\r\n"
                " Conduits (REMICs)...");
            r.partnershipNonpassiveIncome = AskAmount(r.partnershipNonpassiveIncome);
            go(SupplementalStep::PassiveLosses, SupplementalStep::Totals);
            break;
        case SupplementalStep::Totals:
            // 'B' at a notice goes back to the last question.
            if (StoreRentalTotals(r)) return;
            step = SupplementalStep::Nonpassive;
            break;
        }
    }
}

void StoreRegularRentalTotals(TaxReturn& r, const RentalTotals& t) {
    r.rentalIncome = t.rentalIncome;
    r.rentalLosses = t.rentalLosses;
    r.rentalLossCarryover = t.rentalLossCarryover;
    r.otherPassiveIncome = t.otherPassiveIncome;
    r.otherPassiveLosses = t.otherPassiveLosses;
    r.operatingLossCarryover = t.operatingLossCarryover;
    r.casualtyLossCarryover = t.casualtyLossCarryover;
}

// Prints the fixed summary from the figures passed in, then appends a line for each carryover when
// a summary reader is present.
void SupplementalIncomeSummary(double rentalIncome, double rentalLosses, double priorYearRentalLoss,
                               double otherPassiveIncome, double otherPassiveLosses,
                               double allowablePassiveLoss, double nonpassiveIncome,
                               double supplementalIncome, double rentalLossCarryover,
                               double passiveLossCarryover, double operatingLossCarryover,
                               double casualtyLossCarryover, double atRiskLossCarryover) {
    // A no to the opening question shows no summary, even when figures are passed.
    if (Escaped() || Rec().answerSupplementalIncome != 'Y') return;
    const double carryovers[5] = {rentalLossCarryover, passiveLossCarryover, operatingLossCarryover,
                                  casualtyLossCarryover, atRiskLossCarryover};
    // The five carryovers are summed so that a year whose total is zero can still show the summary
    // when anything is carried forward.
    const double carried = carryovers[0] + carryovers[1] + carryovers[2] + carryovers[3] + carryovers[4];
    // A loss disallowed in full leaves a total of 0, yet its carryover to
    // next year must show somewhere: the summary stays whenever one does.
    if (supplementalIncome == 0 && !(carried > 0.5)) return;
    // The allowable loss shows as a negative figure; 0 - x keeps a zero
    // from printing as "-0".
    FormatSummary(
        "\r\n\n       SUPPLEMENTAL INCOME SUMMARY            INCOME      LOSS    TOTALS\r\n\n"
        "       Rental real estate income           %9.0lf\r\n"
        "       Rental real estate losses                     %9.0lf\r\n"
        "       Unused prior year Rental loss                 %9.0lf\r\n"
        "       Other Passive income                %9.0lf\r\n"
        "       Other Passive losses                          %9.0lf\r\n\n"
        "             TOTAL PASSIVE INCOME                              %9.0lf\r\n"
        "             TOTAL ALLOWABLE PASSIVE LOSS                      %9.0lf\r\n\n"
        "       Royalty & other NONpassive income                       %9.0lf\r\n\n"
        "             TOTAL SUPPLEMENTAL INCOME                         %9.0lf",
        rentalIncome, rentalLosses, priorYearRentalLoss, otherPassiveIncome, otherPassiveLosses,
        rentalIncome + otherPassiveIncome, 0.0 - allowablePassiveLoss, nonpassiveIncome, supplementalIncome);
    std::int16_t lines = 15;
    const char* const carryoverLines[5] = {
        "\r\n       Rental loss Carryover to %d                           %9.0lf",
        "\r\n       Passive loss carryover to %d                          %9.0lf",
        "\r\n       Operating Expense loss carryover to %d                %9.0lf",
        "\r\n       Casualty/Theft/Depreciation loss carryover to %d      %9.0lf",
        // Form 6198: a rental loss over the amount at risk waits for a
        // year with more at risk.
        "\r\n       Loss over amount AT RISK carryover to %d              %9.0lf",
    };
    // Without a summary reader, the fixed summary is shown without any carryover lines.
    if (!SummaryHasReader()) {
        DisplaySummary(lines);
        return;
    }
    std::string text = Summary().text;
    // The carryover block gets a blank line first, and each line added increases the count passed
    // to DisplaySummary.
    if (carried > 0.5) {
        text += "\r\n";
        ++lines;
        for (int k = 0; k < 5; ++k) {
            // Only carryovers above half a dollar are listed, since smaller ones would print as 0
            // under %.0lf. For example, 0.4 is skipped and 0.6 prints as 1.
            if (carryovers[k] <= 0.5) continue;
            char line[100];
            // Each carryover is labeled with the following tax year. The buffer size is passed, so
            // the formatted line is bounded by the 100 characters of line.
            PrintShown(line, sizeof line, carryoverLines[k], kTaxYear + 1, carryovers[k]);
            text += line;
            ++lines;
        }
    }
    SetSummaryText(text);
    DisplaySummary(lines);
}

double AtRiskDefault(const TaxReturn& r, int rental) {
    // A flag of ' ' means the at-risk question for this rental has never been completed. The
    // AtRisk step sets 'Y' after a completed answer.
    return r.rentalAtRiskAnswered[rental] == ' ' ? r.rentalCostBasis[rental] : r.rentalAtRisk[rental];
}
