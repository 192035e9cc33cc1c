#include "withholding/w4_proposal.h"

#include <algorithm>
#include <cmath>

#include "data/tax_year_constants.h"
#include "estimator/tax_summary.h"
#include "shell/program_state.h"
#include "shell/prompts.h"
#include "income/income_totals.h"
#include "withholding/withholding_sources.h"

namespace {

constexpr int kMostAllowances = 99;

// The allowances past which nothing more is withheld from the income (an
// allowance is worth the year's personal exemption).
int UsefulAllowances(double income) {
    return std::clamp(static_cast<int>(std::ceil(std::max(income, 0.0) / Law().PersonalExemption)), 0,
                      kMostAllowances);
}

// The entries a source may take: every number of allowances up to the
// useful ones, at the single rate and, where allowed, the married rate.
std::vector<W4Entry> Choices(const W4Source& source, bool mayUseMarriedRate) {
    std::vector<W4Entry> choices;
    for (int married = 0; married <= (mayUseMarriedRate ? 1 : 0); ++married)
        for (int a = 0; a <= UsefulAllowances(source.income); ++a) choices.push_back({a, married == 1, 0});
    return choices;
}

double Total(const std::vector<W4Source>& sources, const std::vector<W4Entry>& entries) {
    double total = 0;
    for (size_t i = 0; i < sources.size(); ++i) total += RestOfYearWithholding(sources[i], entries[i]);
    return total;
}

}  // namespace

double RestOfYearWithholding(const W4Source& source, const W4Entry& entry) {
    if (source.periodsPerYear <= 0 || source.periodsLeft <= 0) return 0;
    return AnnualWithholding(source.income, entry.allowances, entry.marriedRate) * source.periodsLeft /
               source.periodsPerYear +
           entry.additional * source.periodsLeft;
}

W4Proposal ProposeW4(const std::vector<W4Source>& sources, double tax, double otherPayments, double refundWanted,
                     bool mayUseMarriedRate) {
    W4Proposal p;
    p.tax = tax;
    p.otherPayments = otherPayments;
    for (const W4Source& s : sources) p.withheldSoFar += s.withheldSoFar;
    // What the periods left must withhold: the tax, less what is paid
    // already, and the refund wanted on top.
    const double need = tax - otherPayments - p.withheldSoFar + std::max(refundWanted, 0.0);
    // The sources still paid this year, the highest-paying first.
    std::vector<size_t> paid;
    for (size_t i = 0; i < sources.size(); ++i)
        if (sources[i].periodsLeft > 0 && sources[i].periodsPerYear > 0) paid.push_back(i);
    std::stable_sort(paid.begin(), paid.end(),
                     [&](size_t a, size_t b) { return sources[a].income > sources[b].income; });
    // Sources no longer paid keep their entries at no allowances: nothing
    // more is withheld from them either way.
    p.entries.assign(sources.size(), W4Entry{});
    // The others start at the most withholding; the two highest-paying
    // are searched together, every pair of their entries; then each other
    // source gives up what withholding the total can spare, and the pair
    // is searched again around it.
    const auto searchPair = [&] {
        if (paid.empty()) return false;
        const size_t first = paid[0];
        const std::vector<W4Entry> firstChoices = Choices(sources[first], mayUseMarriedRate);
        const std::vector<W4Entry> secondChoices =
            paid.size() > 1 ? Choices(sources[paid[1]], mayUseMarriedRate) : std::vector<W4Entry>{W4Entry{}};
        double others = 0;
        for (size_t k = 2; k < paid.size(); ++k) others += RestOfYearWithholding(sources[paid[k]], p.entries[paid[k]]);
        bool found = false;
        double best = 0;
        for (const W4Entry& a : firstChoices) {
            const double withFirst = others + RestOfYearWithholding(sources[first], a);
            for (const W4Entry& b : secondChoices) {
                const double total = withFirst + (paid.size() > 1 ? RestOfYearWithholding(sources[paid[1]], b) : 0);
                if (total < need - 1e-9) continue;
                if (!found || total < best - 1e-9) {
                    found = true;
                    best = total;
                    p.entries[first] = a;
                    if (paid.size() > 1) p.entries[paid[1]] = b;
                }
            }
        }
        return found;
    };
    bool found = searchPair();
    if (found) {
        for (size_t k = 2; k < paid.size(); ++k) {
            const size_t i = paid[k];
            const double spare = Total(sources, p.entries) - need;
            const double now = RestOfYearWithholding(sources[i], p.entries[i]);
            for (const W4Entry& choice : Choices(sources[i], mayUseMarriedRate)) {
                const double then = RestOfYearWithholding(sources[i], choice);
                if (now - then <= spare + 1e-9 && then < RestOfYearWithholding(sources[i], p.entries[i]))
                    p.entries[i] = choice;
            }
        }
        found = searchPair();
    }
    if (!found && !paid.empty()) {
        // Even no allowances at the single rate fall short: an additional
        // amount per pay period on the highest-paying source's certificate
        // only, rounded up to the cent so that no tax is left due.
        for (size_t i : paid) p.entries[i] = W4Entry{};
        const size_t first = paid[0];
        const double shortBy = need - Total(sources, p.entries);
        p.entries[first].additional = std::ceil(shortBy / sources[first].periodsLeft * 100 - 1e-6) / 100;
    }
    p.restWithheld = Total(sources, p.entries);
    p.balance = tax - otherPayments - p.withheldSoFar - p.restWithheld;
    return p;
}

namespace {

constexpr const char* kProposalTitle = "\r\n FINDING THE ALLOWANCES FOR FORM W-4";

// A source's heading on each of its questions.
void ShowSourceHeading(const std::vector<W4Source>& sources, size_t i) {
    ShowTitle(kProposalTitle);
    Con().Printf("\r\n\n INCOME NUMBER %d: $%.0lf a year (Form %s)", static_cast<int>(i) + 1, sources[i].income,
                 sources[i].pension ? "W-4P" : "W-4");
}

// An amount of 0 or more; asked again until it is.
double AskAmountNotBelowZero(double current) {
    for (;;) {
        const double entered = AskAmount(current);
        if (Escaped() || BackedUp() || entered >= 0) return entered;
        Con().Write("\r\n\n ***Input Error..Enter an amount of 0 or more");
    }
}

// The questions, one after the other; 'B' goes back one. False when the
// user left them (Esc, or 'B' at the first).
bool AskProposalQuestions(std::vector<W4Source>& sources, double& refundWanted) {
    const size_t kPerSource = 3;
    const size_t last = sources.size() * kPerSource;
    ProgramState& s = State();
    for (size_t step = 0; step <= last;) {
        // Planning questions change nothing of the return.
        const KeepDataChanged unchanged;
        if (step == last) {
            ShowTitle(kProposalTitle);
            Con().Printf("\r\n\n Refund you want at the end of %d (0 to break even):", kTaxYear);
            refundWanted = AskAmountNotBelowZero(refundWanted);
        } else {
            const size_t i = step / kPerSource;
            W4Source& source = sources[i];
            ShowSourceHeading(sources, i);
            switch (step % kPerSource) {
            case 0:
                Con().Write(
                    "\r\n\n Pay periods a year (52 weekly, 26 biweekly, 24 semimonthly, 12 monthly,\r\n"
                    " 4 quarterly):");
                source.periodsPerYear = AskNumber(static_cast<std::int16_t>(source.periodsPerYear), 1, 365);
                source.periodsLeft = std::min(source.periodsLeft, source.periodsPerYear);
                break;
            case 1:
                Con().Printf("\r\n\n Pay periods left in %d after the new certificate takes effect:", kTaxYear);
                source.periodsLeft = AskNumber(static_cast<std::int16_t>(source.periodsLeft), 0,
                                               static_cast<std::int16_t>(source.periodsPerYear));
                break;
            case 2:
                Con().Printf(
                    "\r\n\n Federal income tax withheld from it so far in %d (leave out what is\r\n"
                    " already counted in the other payments):",
                    kTaxYear);
                source.withheldSoFar = AskAmountNotBelowZero(source.withheldSoFar);
                break;
            }
        }
        if (Escaped()) return false;
        if (BackedUp()) {
            s.NavKey = ' ';
            if (step == 0) return false;
            --step;
            continue;
        }
        ++step;
    }
    return true;
}

// The year as it would end, and one instruction per certificate.
void ShowProposal(const std::vector<W4Source>& sources, const W4Proposal& p) {
    ShowTitle(kProposalTitle);
    Con().Printf(
        "\r\n\n THE YEAR AS IT WOULD END\r\n\n"
        "                  TOTAL TAX                    %10.2lf\r\n"
        "                  WITHHELD SO FAR              %10.2lf\r\n"
        "                  THE REST, AS PROPOSED        %10.2lf\r\n"
        "                  OTHER PAYMENTS & CREDITS     %10.2lf\r\n"
        "                  %-29s%10.2lf",
        p.tax, p.withheldSoFar, p.restWithheld, p.otherPayments, p.balance > 0 ? "TAX DUE" : "REFUND",
        std::fabs(p.balance) < 0.005 ? 0.0 : std::fabs(p.balance));
    Con().Write("\r\n");
    bool paid = false;
    for (size_t i = 0; i < sources.size(); ++i) {
        const W4Entry& e = p.entries[i];
        paid = paid || sources[i].periodsLeft > 0;
        // The instruction's words are wider than the screen: the
        // additional amount goes on a line of its own, indented.
        Con().Printf("\r\n Form %s for INCOME NUMBER %d: status %c, allowances %d,\r\n     additional per pay period %.2lf",
                     sources[i].pension ? "W-4P" : "W-4", static_cast<int>(i) + 1, e.marriedRate ? 'M' : 'S',
                     e.allowances, e.additional);
    }
    if (!paid) Con().Write("\r\n\n No pay periods are left this year: pay the tax due as estimated tax.");
}

}  // namespace

bool FindAllowances(const std::vector<double>& incomes, int firstPension) {
    if (Escaped() || incomes.empty()) return false;
    TaxReturn& r = Rec();
    std::vector<W4Source> sources;
    for (size_t i = 0; i < incomes.size(); ++i) {
        W4Source source;
        source.income = incomes[i];
        source.pension = static_cast<int>(i) >= firstPension;
        sources.push_back(source);
    }
    double refundWanted = 0;
    if (!AskProposalQuestions(sources, refundWanted)) return false;
    const double other = PaymentsBesidesWithholding(r);
    const bool married = HasSpouseSection(r.filingStatus);
    const W4Proposal p = ProposeW4(sources, r.totalTax, other, refundWanted, married);
    ShowProposal(sources, p);
    Con().Write("\r\n\n Store these allowances and statuses for the income sources?");
    char accept = ' ';
    int answer = ' ';
    {
        const KeepDataChanged unchanged;
        answer = AskYesNo(kKeepScreen, accept);
    }
    if (answer != 'Y') return !Escaped();
    for (size_t i = 0; i < sources.size(); ++i) {
        const char status = p.entries[i].marriedRate ? 'M' : 'S';
        if (r.w4Allowances[i] != p.entries[i].allowances || r.w4AllowanceStatus[i] != status) State().dataChanged = 1;
        r.w4Allowances[i] = static_cast<std::int16_t>(p.entries[i].allowances);
        r.w4AllowanceStatus[i] = status;
    }
    return true;
}
