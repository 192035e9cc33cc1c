#include "cli/batch_commands.h"

#include <optional>

#include "cli/checked_output.h"
#include "cli/csv_input.h"
#include "cli/quiet_review.h"
#include "shell/program_state.h"

namespace {

// Loads a data file and reviews the whole return; the summary, or none
// after one line on err naming the file and why.
std::optional<ReturnSummary> SummarizeFile(const std::string& path, std::FILE* err, std::string* page) {
    std::string reason;
    TaxReturn loaded;
    if (!ReadReturnFile(path, loaded, reason)) {
        std::fprintf(err, "fiscalio: %s\n", reason.c_str());
        return std::nullopt;
    }
    Rec() = loaded;
    if (!ReviewWholeReturn().complete) {
        const std::string question = QuestionOfStop(loaded);
        std::fprintf(err, "fiscalio: %s: insufficient data: %s\n", EscapeControls(path).c_str(),
                     question.empty() ? "a question is unanswered" : question.c_str());
        return std::nullopt;
    }
    const NextDollar next = FigureMarginalRates();
    if (page != nullptr) *page = SummaryPageText(Rec(), path, next);
    return SummarizeReturn(Rec(), path, next);
}

}  // namespace

int SummaryCommand(const std::vector<std::string>& files, SummaryFormat format, std::FILE* out, std::FILE* err) {
    StartQuietProgram();
    CheckedOutput output(out, err);
    bool allDone = true;
    // A failed write (a full disk, a reader gone) ends the command at once.
    if (format == SummaryFormat::kCsv && !output.Put(SummaryCsvHeader())) return kExitSomeFailed;
    for (const std::string& file : files) {
        std::string page;
        const auto summary = SummarizeFile(file, err, format == SummaryFormat::kText ? &page : nullptr);
        if (!summary) {
            allDone = false;
            continue;
        }
        bool written = true;
        switch (format) {
        case SummaryFormat::kText: written = output.Put(page); break;
        case SummaryFormat::kCsv: written = output.Put(SummaryCsvRow(*summary)); break;
        case SummaryFormat::kJson: written = output.Put(SummaryJsonLine(*summary)); break;
        }
        if (!written) return kExitSomeFailed;
    }
    if (!output.Flush()) return kExitSomeFailed;
    return allDone ? kExitAllDone : kExitSomeFailed;
}

int CompareCommand(const std::string& older, const std::string& newer, SummaryFormat format, std::FILE* out,
                   std::FILE* err, const TaxLaw& olderLaw, const TaxLaw& newerLaw) {
    StartQuietProgram();
    auto summarizeUnder = [err](const TaxLaw& law, const std::string& file) {
        const ScopedTaxLaw under(law);
        return SummarizeFile(file, err, nullptr);
    };
    const auto before = summarizeUnder(olderLaw, older);
    const auto after = summarizeUnder(newerLaw, newer);
    if (!before || !after) return kExitSomeFailed;
    const std::string text = format == SummaryFormat::kCsv    ? CompareCsv(*before, *after)
                             : format == SummaryFormat::kJson ? CompareJson(*before, *after)
                                                              : CompareText(*before, *after);
    CheckedOutput output(out, err);
    return output.Put(text) && output.Flush() ? kExitAllDone : kExitSomeFailed;
}
