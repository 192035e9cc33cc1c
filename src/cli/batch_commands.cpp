#include "cli/batch_commands.h"

#include <optional>

#include "cli/quiet_review.h"
#include "shell/program_state.h"

namespace {

bool Put(std::FILE* out, const std::string& text) {
    return std::fwrite(text.data(), 1, text.size(), out) == text.size();
}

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
        std::fprintf(err, "fiscalio: %s: insufficient data: %s\n", path.c_str(),
                     question.empty() ? "a question is unanswered" : question.c_str());
        return std::nullopt;
    }
    if (page != nullptr) *page = SummaryPageText(Rec(), path);
    return SummarizeReturn(Rec(), path);
}

}  // namespace

int SummaryCommand(const std::vector<std::string>& files, SummaryFormat format, std::FILE* out, std::FILE* err) {
    StartQuietProgram();
    bool allDone = true;
    bool written = true;
    if (format == SummaryFormat::kCsv) written = Put(out, SummaryCsvHeader());
    for (const std::string& file : files) {
        std::string page;
        const auto summary = SummarizeFile(file, err, format == SummaryFormat::kText ? &page : nullptr);
        if (!summary) {
            allDone = false;
            continue;
        }
        switch (format) {
        case SummaryFormat::kText: written = Put(out, page) && written; break;
        case SummaryFormat::kCsv: written = Put(out, SummaryCsvRow(*summary)) && written; break;
        case SummaryFormat::kJson: written = Put(out, SummaryJsonLine(*summary)) && written; break;
        }
    }
    written = std::fflush(out) == 0 && written;
    return allDone && written ? kExitAllDone : kExitSomeFailed;
}

int CompareCommand(const std::string& older, const std::string& newer, SummaryFormat format, std::FILE* out,
                   std::FILE* err) {
    StartQuietProgram();
    const auto before = SummarizeFile(older, err, nullptr);
    const auto after = SummarizeFile(newer, err, nullptr);
    if (!before || !after) return kExitSomeFailed;
    const std::string text = format == SummaryFormat::kCsv    ? CompareCsv(*before, *after)
                             : format == SummaryFormat::kJson ? CompareJson(*before, *after)
                                                              : CompareText(*before, *after);
    const bool written = Put(out, text) && std::fflush(out) == 0;
    return written ? kExitAllDone : kExitSomeFailed;
}
