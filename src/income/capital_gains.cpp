#include "income/capital_gains.h"

#include <algorithm>

#include "data/tax_year_constants.h"
#include "shell/program_state.h"
#include "shell/prompts.h"

namespace {

// The steps of the interview, in order; each names where 'B' leads.
enum class GainsStep {
    Opening,           // B: out to the caller
    Section1256,       // B: Opening
    ShortTermNet,      // B: Section1256
    ShortTermHome,     // B: ShortTermNet
    ShortTermOther,    // B: ShortTermHome
    ShortTermCarry,    // B: ShortTermOther
    LongTermNet,       // B: ShortTermCarry
    LongTermHome,      // B: LongTermNet
    LongTermOther,     // B: LongTermHome
    LongTermCarry,     // B: LongTermOther
    Done,
};

// Gains-only entries: a loss typed there is no loss at all.
double GainOnly(double amount) { return std::max(0.0, amount); }

void StoreResults(const CapitalGainResults& results) {
    Rec().capitalGainAllowed = results.capitalGainAllowed;
    State().netShortTermGain = results.netShortTermGain;
    State().netLongTermGain = results.netLongTermGain;
}

// Asks one amount below what is on the screen.
double AskBelow(const char* question, double current) {
    Con().Write(question);
    return AskAmount(current);
}

}  // namespace

double ComputeNetShortTermGain(const TaxReturn& r) {
    return r.shortTermNetGain + GainOnly(r.shortTermHomeSaleGain) + r.shortTermOtherGain - r.shortTermLossCarryover +
           Law().Section1256Shares[0] * r.section1256Gain;
}

double ComputeNetLongTermGain(const TaxReturn& r) {
    return r.longTermNetGain + GainOnly(r.longTermHomeSaleGain) + r.longTermOtherGain - r.longTermLossCarryover +
           Law().Section1256Shares[1] * r.section1256Gain;
}

// Section 1256 contracts are marked to market and split between the
// terms whatever the holding period; a net loss is allowed down to the
// limit, as a negative amount.
double CapitalLossLimit(int filingStatus) {
    return -Law().CapitalLossLimit[filingStatus == kMarriedSeparate ? 1 : 0];
}

double ComputeCapitalGainAllowed(int filingStatus, double netShortTermGain, double netLongTermGain) {
    return std::max(netShortTermGain + netLongTermGain, CapitalLossLimit(filingStatus));
}

CapitalGainResults ComputeCapitalGains(const TaxReturn& r) {
    CapitalGainResults results;
    if (r.answerCapitalGains != 'Y') return results;
    results.netShortTermGain = ComputeNetShortTermGain(r);
    results.netLongTermGain = ComputeNetLongTermGain(r);
    results.capitalGainAllowed =
        ComputeCapitalGainAllowed(r.filingStatus, results.netShortTermGain, results.netLongTermGain);
    return results;
}

void CapitalGainsInterview() {
    if (Escaped()) return;
    TaxReturn& r = Rec();
    ShowTitle("\r\n CAPITAL GAINS - UNEARNED INCOME (Schedule D)");
    GainsStep step = GainsStep::Opening;
    // Where the step just run leads: back when it ended with 'B'.
    auto go = [&step](GainsStep back, GainsStep forward) { step = BackedUp() ? back : forward; };
    // Esc lets the remaining prompts return their stored amounts, so the
    // results are those of the stored entries: form them at once.
    while (step != GainsStep::Done && !Escaped()) {
        switch (step) {
        case GainsStep::Opening:
            Con().Write(
                "\r\n\n Do you have any capital gain distributions or any gain from the sale of\r\n"
                " your home or from installment sales or any profit or loss from the sale\r\n"
                " of: stocks, bonds, options, futures contracts, straddles, investment real\r\n"
                " estate or business assets?");
            // No, B, Esc or no answer: no gains this year, but the entries
            // stay for a later yes.
            if (AskYesNo(kKeepScreen, r.answerCapitalGains) != 'Y') {
                StoreResults({});
                return;
            }
            // A yes passed over in a review while backing up: the B goes
            // on out of the section, and the results stay those of the
            // entries.
            step = BackedUp() ? GainsStep::Done : GainsStep::Section1256;
            break;
        case GainsStep::Section1256:
            ShowTitle("\r\n CAPITAL GAINS");
            r.section1256Gain = AskBelow(
                "\r\n\n Enter net gain or loss from Section 1256 Contracts Marked to Market..\r\n"
                " (A loss may be carried back 3 years against contract gains..see Form 6781)\r\n"
                " These are typically Commodity Futures Contracts and Options and are\r\n"
                " automatically assigned a 40%/60% short-term/long-term ratio on Form 6781:",
                r.section1256Gain);
            go(GainsStep::Opening, GainsStep::ShortTermNet);
            break;
        case GainsStep::ShortTermNet:
            ShowTitle("\r\n SHORT-TERM CAPITAL GAINS AND LOSSES - assets held one year or less");
            r.shortTermNetGain = AskBelow(
                "\r\n\n Enter NET short-term gain or loss from Stocks, Bonds, Other securities,\r\n"
                " Investment real estate and Form 1099-B and 1099-S Transactions:",
                r.shortTermNetGain);
            go(GainsStep::Section1256, GainsStep::ShortTermHome);
            break;
        case GainsStep::ShortTermHome:
            r.shortTermHomeSaleGain = GainOnly(AskBelow(
                "\r\n\n Enter short-term gains (only) from sale or exchange of home (Form 2119)\r\n"
                " and installment sales (Form 6252):",
                r.shortTermHomeSaleGain));
            go(GainsStep::ShortTermNet, GainsStep::ShortTermOther);
            break;
        case GainsStep::ShortTermOther:
            r.shortTermOtherGain = AskBelow(
                "\r\n\n Enter short-term gain or loss from like-kind exchanges (Form 8824)\r\n"
                " and from partnerships, S corporations and fiduciaries:",
                r.shortTermOtherGain);
            go(GainsStep::ShortTermHome, GainsStep::ShortTermCarry);
            break;
        case GainsStep::ShortTermCarry:
            Con().Printf("\r\n\n Enter short-term capital loss CARRYOVER from %d:", kPriorYear);
            r.shortTermLossCarryover = AskAmount(r.shortTermLossCarryover);
            go(GainsStep::ShortTermOther, GainsStep::LongTermNet);
            break;
        case GainsStep::LongTermNet:
            ShowTitle("\r\n LONG-TERM CAPITAL GAINS AND LOSSES - assets held more than one year");
            r.longTermNetGain = AskBelow(
                "\r\n\n Enter NET long-term gain or loss from Stocks, Bonds, Other securities,\r\n"
                " Investment real estate and Form 1099-B and 1099-S Transactions:",
                r.longTermNetGain);
            go(GainsStep::ShortTermCarry, GainsStep::LongTermHome);
            break;
        case GainsStep::LongTermHome:
            r.longTermHomeSaleGain = GainOnly(AskBelow(
                "\r\n\n Enter long-term gains (only) from sale or exchange of home (Form 2119),\r\n"
                " installment sales (Form 6252), gain from Form 4797 Part I line 8 or 10 and\r\n"
                " CAPITAL GAIN DISTRIBUTIONS:",
                r.longTermHomeSaleGain));
            go(GainsStep::LongTermNet, GainsStep::LongTermOther);
            break;
        case GainsStep::LongTermOther:
            r.longTermOtherGain = AskBelow(
                "\r\n\n Enter long-term gain or loss from like-kind exchanges (Form 8824)\r\n"
                " and from partnerships, S corporations and fiduciaries:",
                r.longTermOtherGain);
            go(GainsStep::LongTermHome, GainsStep::LongTermCarry);
            break;
        case GainsStep::LongTermCarry:
            Con().Printf("\r\n\n Enter long-term capital loss CARRYOVER from %d:", kPriorYear);
            r.longTermLossCarryover = AskAmount(r.longTermLossCarryover);
            go(GainsStep::LongTermOther, GainsStep::Done);
            break;
        case GainsStep::Done:
            break;
        }
    }
    r.shortTermHomeSaleGain = GainOnly(r.shortTermHomeSaleGain);
    r.longTermHomeSaleGain = GainOnly(r.longTermHomeSaleGain);
    StoreResults(ComputeCapitalGains(r));
}
