// Whole sessions from program start through the main menu, the way a
// user meets them: a script of stops, each a text the screen shows while
// the program waits and the keys typed there, checked after the run.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "hang_guard.h"
#include "session.h"
#include "shell/menu.h"
#include "shell/summary_output.h"

// Keys from a script that keep the screen as it stood each time the
// program took one, so that a session can be checked at every stop after
// it has run.
class WatchedKeys : public ScriptedKeys {
public:
    int ReadKey() override {
        // The read that finds the script spent takes no key.
        if (Remaining() > 0) screens.push_back(Con().screen().Text());
        return ScriptedKeys::ReadKey();
    }
    std::vector<std::string> screens;
};

// One stop of a session: a text the screen shows while the program waits,
// and the keys the user types there. It keeps its own copies, so that a
// stop can be made up of a name or an amount given to a fragment.
struct Stop {
    Stop(std::string_view shows, std::string_view keys) : shows(shows), keys(keys) {}
    std::string shows;
    std::string keys;
};
using Stops = std::vector<Stop>;

// Stops one after the other.
inline Stops Join(std::initializer_list<Stops> parts) {
    Stops all;
    for (const Stops& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

class FullInterview : public Session {
protected:
    void SetUp() override {
        Session::SetUp();
        ResetProgram(watched_, clock, printer);
    }

    // Queues the stops, of several Stops one after the other. Each stop's
    // first key must be taken on a screen that shows its text: a question
    // asked in between, or one left out, shifts every later stop and shows
    // as a failure.
    template <typename... More>
    void Play(const Stops& stops, const More&... more) {
        for (const Stop& stop : stops) {
            stops_.push_back({stop.shows, keysTyped_});
            watched_.Type(stop.keys);
            keysTyped_ += stop.keys.size();
        }
        (Play(more), ...);
    }

    // Runs the program from its start (the banner; the welcome and the
    // notes on the first run) until it waits at the menu with the script
    // spent, then checks every stop.
    void RunToMenu() {
        HangGuard guard;
        bool waiting = false;
        try {
            MainMenu();
        } catch (const ScriptExhausted&) {
            waiting = true;
        }
        ASSERT_TRUE(waiting) << "the program ended instead of waiting for a key";
        EXPECT_EQ(watched_.Remaining(), 0u);
        EXPECT_TRUE(OnScreen("Enter a letter from the menu >")) << "not back at the menu:\n" << ScreenText();
        for (const Checked& stop : stops_) {
            ASSERT_LT(stop.key, watched_.screens.size()) << "never reached: " << stop.shows;
            const std::string& screen = watched_.screens[stop.key];
            EXPECT_NE(screen.find(stop.shows), std::string::npos)
                << "key " << stop.key << " was taken on this screen instead of one showing \"" << stop.shows
                << "\":\n"
                << screen;
        }
    }

    // A new start of the program, as after leaving it: every program-wide
    // value back at its start-up state, the files kept. The stops played
    // so far are still checked by the next RunToMenu.
    void StartAgain() { ResetProgram(watched_, clock, printer); }

    // From the menu: saves the return under its current name, starts the
    // program again and loads the file, leaving the script at the menu
    // after the loaded return's summary.
    void SaveStartAgainAndLoad();

    // The screen of the latest stop whose text is `shows`.
    std::string ScreenOf(std::string_view shows) const {
        for (auto stop = stops_.rbegin(); stop != stops_.rend(); ++stop)
            if (stop->shows == shows && stop->key < watched_.screens.size()) return watched_.screens[stop->key];
        ADD_FAILURE() << "no stop shows " << shows;
        return {};
    }

    // Every text is found on the screen.
    static void ExpectRows(const std::string& screen, std::initializer_list<std::string_view> rows) {
        for (std::string_view row : rows)
            EXPECT_NE(screen.find(row), std::string::npos) << "missing: \"" << row << "\" on:\n" << screen;
    }

private:
    struct Checked {
        std::string shows;
        size_t key;  // index of the stop's first key
    };
    WatchedKeys watched_;
    std::vector<Checked> stops_;
    size_t keysTyped_ = 0;
};

// Texts that name one screen and no other.
inline constexpr std::string_view kMenu = "Enter a letter from the menu >";
inline constexpr std::string_view kTaxSummary = "\n       TAX SUMMARY\n";
inline constexpr std::string_view kPayments = "\n PAYMENTS\n";
inline constexpr std::string_view kRates = "INTEREST RATE EQUIVALENCY";

// The program's start: Enter at the welcome screen and at the notes.
inline const Stops kStartUp = {
    {"Welcome to Fiscalio the easiest and fastest tax calculator/planner.", "\r"},
    {"NOTES:", "\r"},
};

inline void FullInterview::SaveStartAgainAndLoad() {
    Play({
        {kMenu, "S"},
        {"Save current data to file?", "\r"},
        {"Current name:", "\r"},
    });
    RunToMenu();
    StartAgain();
    Play(kStartUp);
    Play({
        {kMenu, "L"},
        {"Current name:", "\r"},
        {kTaxSummary, "\r"},
        {kRates, "\r"},
    });
}

// The filing status questions of a first interview, answered for each
// status reached the plain way.
inline const Stops kSingleStatus = {
    {"Married?", "N"},
    {"Widow(er)?", "N"},
    {"Did you pay more than half the cost of maintaining your home", "N"},
    {"dependent father or mother", "N"},
    {"SINGLE - check BOX 1", "\r"},
};
inline const Stops kJointStatus = {
    {"Married?", "Y"},
    {"Filing with spouse?", "Y"},
    {"MARRIED FILING JOINT - check BOX 2", "\r"},
};
// Married, not filing with the spouse, not separated: the head of
// household test fails at once.
inline const Stops kSeparateStatus = {
    {"Married?", "Y"},
    {"Filing with spouse?", "N"},
    {"Were you separated on the last day", "N"},
    {"MARRIED FILING SEPARATE - check BOX 3", "\r"},
};
// Unmarried, not widowed; the head of household test passes on the home
// cost and a dependent child at home.
inline const Stops kHeadOfHouseholdStatus = {
    {"Married?", "N"},
    {"Widow(er)?", "N"},
    {"Did you pay more than half the cost of maintaining your home", "Y"},
    {"WHOM YOU CAN CLAIM AS A DEPENDENT", "Y"},
    {"HEAD of HOUSEHOLD - check BOX 4", "\r"},
};

// The long quiet stretches of a menu Q interview, where every question is
// answered with Enter (or no) but for the few amounts a script gives.
// Each fragment is exactly the stops the program makes there; a script
// whose session differs anywhere spells its stops out instead.

// A person's earned income after the wages of one job ("TAXPAYER" or
// "SPOUSE"): no second job, no tips, church pay, business or alimony.
inline Stops QuietEarnedIncome(std::string_view person) {
    const std::string who(person);
    return {
        {"JOB NUMBER 2:", "\r"},
        {who + "'S EARNED INCOME - TIPS:", "\r"},
        {"CHURCH EMPLOYEE INCOME?", "\r"},
        {"BUSINESS NUMBER 1:", "\r"},
        {who + "'S EARNED INCOME - ALIMONY:", "\r"},
    };
}

// No earned income at all for a person: no wages (so no second job is
// asked), tips, church pay, business or alimony.
inline Stops NoEarnedIncome(std::string_view person) {
    const std::string who(person);
    return {
        {who + "'S EARNED INCOME - WAGES", "\r"},
        {who + "'S EARNED INCOME - TIPS:", "\r"},
        {"CHURCH EMPLOYEE INCOME?", "\r"},
        {"BUSINESS NUMBER 1:", "\r"},
        {who + "'S EARNED INCOME - ALIMONY:", "\r"},
    };
}

// Menu D on a child who is found a dependent, up to the verdict's screen.
inline const Stops kMenuDOnADependent = {
    {kMenu, "D"},
    {"Was the person a U.S. citizen", "Y"},
    {"Did claimant furnish more than half", "Y"},
    {"Did the person file a joint return", "N"},
    {"Was the person related to you", "Y"},
    {"Did the person have gross income of $2350", "N"},
    {"DEPENDENT - exemption may be claimed.", "\r"},
};

// No employer-provided care benefits, after the earned income of everyone
// on the return; an earned income low enough for the earned income credit
// is asked its nontaxable part too.
inline Stops NoCareBenefits(bool lowEarnedIncome = false) {
    Stops stops = {{"EMPLOYER-PROVIDED DEPENDENT CARE BENEFITS", "\r"}};
    if (lowEarnedIncome) stops.push_back({"NONTAXABLE EARNED INCOME FOR EIC TEST:", "\r"});
    return stops;
}

// The unearned income from the interest to the pensions: the taxable
// interest and dividends typed as given ("\r" for none), nothing else.
// With either, the EE bond question follows the dividends; `eeBondLimit`
// is its text (the income limit of the filing status). The rentals'
// question comes next.
inline Stops QuietIncomeBeforeRentals(std::string_view interest = "\r", std::string_view dividends = "\r",
                                      std::string_view eeBondLimit = {}) {
    Stops stops = {
        {"Total TAXABLE interest income", interest},
        {"Tax EXEMPT interest income?", "\r"},
        {"TAXABLE dividend income?", dividends},
    };
    if (!eeBondLimit.empty()) stops.push_back({eeBondLimit, "\r"});
    return Join({stops,
                 {
                     {"capital gain distributions", "\r"},
                     {"Form 4797 Sales of Business Property", "\r"},
                     {"Enter total for Pension NUMBER 1:", "\r"},
                 }});
}

// The same, then no rentals.
inline Stops QuietUnearnedIncome(std::string_view interest = "\r", std::string_view dividends = "\r",
                                 std::string_view eeBondLimit = {}) {
    return Join({QuietIncomeBeforeRentals(interest, dividends, eeBondLimit),
                 {{"Do you have any Rental Real Estate", "\r"}}});
}

// Single with wages only, up to the first unearned income question.
inline Stops SingleWithWages(std::string_view wages, bool lowEarnedIncome = false) {
    return Join({
        {{kMenu, "Q"}},
        kSingleStatus,
        {{"TAXPAYER'S EARNED INCOME - WAGES", wages}},
        QuietEarnedIncome("TAXPAYER"),
        NoCareBenefits(lowEarnedIncome),
    });
}

// Single, with wages and interest as given, up to the end of the
// interest questions (the EE bond question included).
inline Stops SingleWithWagesAndInterest(std::string_view wages, std::string_view interest, bool lowEarnedIncome) {
    return Join({
        SingleWithWages(wages, lowEarnedIncome),
        interest == "\r" ? QuietUnearnedIncome()
                         : QuietUnearnedIncome(interest, "\r",
                                               "If your modified adjusted gross income is less than $60500"),
    });
}

// No social security benefits, other income or refund of state tax.
inline const Stops kQuietOtherIncome = {
    {"Social Security & RR Benefits?", "\r"},
    {"GAMBLING WINNINGS?", "\r"},
    {"OTHER INCOME?", "\r"},
    {"NET OPERATING LOSS?", "\r"},
    {"Enter State and Local tax refund:", "\r"},
};

// No other income, no adjustments and no IRA, then the income and
// adjustments summaries.
inline const Stops kQuietOtherIncomeAndAdjustments = Join({
    kQuietOtherIncome,
    {
        {"Keogh retirement plan", "\r"},
        {"Other adjustments to income?", "\r"},
        {"Do you have any IRAs??", "\r"},
        {"TOTAL INCOME SUMMARY", "\r"},
        {"ADJUSTMENTS SUMMARY", "\r"},
    },
});

// Single, with wages and interest as given ("\r" for none), nothing else,
// through the income and adjustments summaries: up to the filing
// requirement's first question.
inline Stops SingleToTheFilingTest(std::string_view wages, std::string_view interest = "\r",
                                   bool lowEarnedIncome = false) {
    return Join({SingleWithWagesAndInterest(wages, interest, lowEarnedIncome), kQuietOtherIncomeAndAdjustments});
}

// The same on a return with supplemental income: its summary comes after
// the IRA question, from the totals the return uses.
inline const Stops kQuietOtherIncomeAdjustmentsAndSupplementalSummary = Join({
    kQuietOtherIncome,
    {
        {"Keogh retirement plan", "\r"},
        {"Other adjustments to income?", "\r"},
        {"Do you have any IRAs??", "\r"},
        {"SUPPLEMENTAL INCOME SUMMARY", "\r"},
        {"TOTAL INCOME SUMMARY", "\r"},
        {"ADJUSTMENTS SUMMARY", "\r"},
    },
});

// One person's IRA after the contribution's election: no withdrawals
// and no basis from earlier years.
inline const Stops kNoIraWithdrawalsOrBasis = {
    {"withdrawals as of the end of the 1993 tax year", "\r"},
    {"total IRA basis for 1992 and prior years", "\r"},
};

// The IRA summary, then the income and adjustments summaries.
inline const Stops kIraAndAdjustmentsSummaries = {
    {"IRA SUMMARY", "\r"},
    {"TOTAL INCOME SUMMARY", "\r"},
    {"ADJUSTMENTS SUMMARY", "\r"},
};

// The filing requirement test of a return that must be filed, up to its
// verdict: the keys typed at the taxpayer's dependency (`dependent`; empty
// where the filing status does not ask it) and at the age (`age`; empty
// where it is not asked, as of spouses), then not blind.
inline Stops FilingRequired(std::string_view age = {}, std::string_view dependent = "N") {
    Stops stops;
    if (!dependent.empty()) stops.push_back({"Can Taxpayer be claimed as a dependent by someone else?", dependent});
    if (!age.empty()) {
        stops.push_back({"Taxpayer age at end of tax year", age});
        stops.push_back({"Taxpayer blind at end of tax year?", "N"});
    }
    stops.push_back({"FILING REQUIRED", "\r"});
    return stops;
}

// No itemized deductions: the standard deduction.
inline const Stops kNoItemizing = {{"Do you want to itemize deductions?", "\r"}};

// The estimator's start on a return through it the first time: the
// filing requirement as FilingRequired asks it (the keys at the age and
// the dependency), no itemizing, no dependents.
inline Stops PlainEstimatorStart(std::string_view age = {}, std::string_view dependent = "N") {
    return Join({FilingRequired(age, dependent), kNoItemizing, {{"How many dependents can you claim?", "\r"}}});
}

// The ages of both spouses typed as given, neither blind, where a question
// first needs them (the standard deduction, or a refund of state tax).
inline Stops SpousesAges(std::string_view taxpayer, std::string_view spouse) {
    return {
        {"TAXPAYER age at end of tax year", taxpayer},
        {"TAXPAYER blind at end of tax year?", "N"},
        {"SPOUSE age at end of tax year", spouse},
        {"SPOUSE blind at end of tax year?", "N"},
    };
}

// The estimator again on a return through it before: the filing
// requirement's verdict, no itemizing, the dependents kept.
inline const Stops kSettledEstimatorStart = {
    {"FILING REQUIRED", "\r"},
    {"Do you want to itemize deductions?", "\r"},
    {"How many dependents can you claim?", "\r"},
};

// The estimator's additional taxes: no Form 4970 or 4972.
inline const Stops kQuietAdditionalTaxes = {
    {"Form 4970", "\r"},
    {"Form 4972", "\r"},
};

// The minimum tax of a return without passive activities: no
// adjustments, preferences or energy preference, then its summary.
inline const Stops kQuietMinimumTax = {
    {"ADJUSTMENTS that apply to NONPASSIVE ACTIVITY:", "\r\r\r"},  // and the preferences, energy
    {"ALTERNATIVE MINIMUM TAX SUMMARY", "\r"},
};

// The minimum tax of a return with rentals: no adjustments or
// preferences of the rentals or the nonpassive activities, no energy
// preference, then its summary.
inline const Stops kQuietRentalMinimumTax = {
    {"ADJUSTMENTS that apply to RENTAL REAL ESTATE:", "\r\r\r\r\r"},  // rental and nonpassive, twice; energy
    {"ALTERNATIVE MINIMUM TAX SUMMARY", "\r"},
};

// The five credit screens, none claimed; a low income is asked the
// disability of the credit for the elderly or disabled.
inline Stops QuietCredits(bool lowIncome = false) {
    Stops stops = {{"CREDIT FOR CHILD AND DEPENDENT CARE EXPENSES", "\r"}};
    if (lowIncome) stops.push_back({"TAXPAYER DISABLED?", "N"});
    return Join({stops,
                 {
                     {"MORTGAGE INTEREST CREDIT", "\r"},
                     {"FOREIGN TAX CREDIT", "\r"},
                     {"OTHER CREDITS", "\r"},
                     {"CREDIT FOR PRIOR YEAR MINIMUM TAX", "\r"},
                 }});
}

// The payments typed as given ("\r" for none), the tax summary and the
// rate equivalency, back to the menu.
inline Stops PaymentsToTheMenu(std::string_view payments = "\r") {
    return {
        {kPayments, payments},
        {kTaxSummary, "\r"},
        {kRates, "\r"},
    };
}

// How a quiet estimator end goes: the payments, and the questions a low
// income brings (the disability for the credit for the elderly or
// disabled; the earned income credit's test, answered no).
struct EstimatorEnd {
    std::string_view payments = "\r";
    bool lowIncome = false;
    bool lowEarnedIncome = false;
};

// The estimator from Form 4970 to the menu: no additional taxes, the
// minimum tax's screens as given, no credits; the payments as given.
inline Stops QuietEstimatorEndThrough(const Stops& minimumTax, const EstimatorEnd& end) {
    Stops stops = Join({kQuietAdditionalTaxes, minimumTax, QuietCredits(end.lowIncome)});
    if (end.lowEarnedIncome) stops.push_back({"EARNED INCOME CREDIT TEST", "N"});
    return Join({stops, PaymentsToTheMenu(end.payments)});
}

// The same with no minimum tax items.
inline Stops QuietEstimatorEnd(const EstimatorEnd& end = {}) {
    return QuietEstimatorEndThrough(kQuietMinimumTax, end);
}

// The same for a return with rentals: their minimum tax screens instead.
inline Stops QuietRentalEstimatorEnd(const EstimatorEnd& end = {}) {
    return QuietEstimatorEndThrough(kQuietRentalMinimumTax, end);
}
inline Stops QuietRentalEstimatorEnd(std::string_view payments) {
    return QuietRentalEstimatorEnd({.payments = payments});
}

// Menu P on a return with supplemental income and no IRA: only the
// summaries stop, the supplemental one first.
inline const Stops kMenuPOfALandlord = {
    {kMenu, "P"},
    {"SUPPLEMENTAL INCOME SUMMARY", "\r"},
    {"TOTAL INCOME SUMMARY", "\r"},
    {"ADJUSTMENTS SUMMARY", "\r"},
    {"ALTERNATIVE MINIMUM TAX SUMMARY", "\r"},
    {kTaxSummary, "\r"},
    {kRates, "\r"},
};
