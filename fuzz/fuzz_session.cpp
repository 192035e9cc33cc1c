#include "fuzz_session.h"

#include <cstdio>
#include <cstring>

#include <unistd.h>
#include <fstream>

#include "data/record_checks.h"
#include "data/tax_return.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/printer.h"
#include "menu_actions.h"
#include "shell/menu.h"
#include "shell/program_state.h"

namespace {

struct KeysUsedUp {};
struct Fault {
    std::string detail;
};

// Hands out the stream's keys, checking the state before each: every key
// read is a point where the program waits on the user with its state
// settled.
class CheckedKeys : public KeySource {
public:
    CheckedKeys(const KeyStream& keys, volatile size_t* keysRead, unsigned watchdog)
        : keys_(keys), keysRead_(keysRead), watchdog_(watchdog) {}
    int ReadKey() override {
        if (watchdog_ > 0) ::alarm(watchdog_);
        if (std::string fault = FindStateFault(); !fault.empty()) {
            char where[64];
            std::snprintf(where, sizeof where, " (after key %zu)", next_);
            throw Fault{fault + where};
        }
        if (next_ == keys_.size()) throw KeysUsedUp{};
        if (keysRead_ != nullptr) *keysRead_ = next_ + 1;
        return keys_[next_++];
    }

private:
    const KeyStream& keys_;
    volatile size_t* keysRead_;
    unsigned watchdog_;
    size_t next_ = 0;
};

bool IsFlag(int value) { return value == 0 || value == 1; }

// Whether the screen shows a figure that is no number ("nan", "inf" as a
// word of their own, as printf writes them): a sum gone wrong that never
// reached the record. The cursor's row is the entry being typed, where
// "nan" is only what the user typed. Read cell by cell: this runs at
// every key.
bool ShowsNoNumber(const Screen& screen) {
    char word[8];
    size_t length = 0;
    for (int row = 1; row <= kScreenRows; ++row) {
        if (row == screen.CursorRow()) continue;
        for (int column = 1; column <= kScreenColumns + 1; ++column) {
            const char ch = column <= kScreenColumns ? screen.At(column, row).ch : ' ';
            if (ch != ' ') {
                if (length < sizeof word - 1) word[length] = ch;
                ++length;
                continue;
            }
            if (length >= 3 && length <= 4) {
                word[length] = '\0';
                const char* w = word[0] == '-' ? word + 1 : word;
                if (std::strcmp(w, "nan") == 0 || std::strcmp(w, "inf") == 0) return true;
            }
            length = 0;
        }
    }
    return false;
}

}  // namespace

void PrepareFolder(const std::string& folder) {
    TaxReturn r{};
    InitializeReturn(r);
    r.filingStatus = 9;
    r.filingRequirement = 1;
    r.incomeSectionState = 1;
    r.blind[0] = 3;
    r.age65[1] = -7;
    r.age[0] = 70;
    r.answerMarried = 'x';
    r.answerItemize = 0;
    r.w4AllowanceStatus[0] = 'Q';
    r.dependentCount = 99;
    r.wagesByJob[0][0] = r.wagesByJob[0][1] = 999999999.99;
    r.wagesTotal[0] = 2 * 999999999.99;
    r.totalIncome = r.adjustedGrossIncome = 2 * 999999999.99;
    r.rentalPropertyIncome[0] = 500000;
    r.rentalDaysRented[0] = 365;
    const TaxReturnImage image = ToImage(r);
    std::ofstream(folder + "/FISCALIO.DAT", std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
}

std::string FindStateFault() {
    // Before the first menu pass the record is all zero bytes, which is
    // no return yet: its first initialization is still to come.
    const bool started = !(State().initializePending && Rec().filingStatus == 0);
    if (started)
        for (const std::string& fault : FindNumberFaults(Rec())) return "record: " + fault;
    if (started)
        for (const std::string& fault : FindCodeFaults(Rec())) return "record: " + fault;
    const ProgramState& s = State();
    if (!IsFlag(s.hyperSpeed) || !IsFlag(s.reviewPrintMode) || !IsFlag(s.dataChanged))
        return "a mode or the change flag is neither 0 nor 1";
    const OutputConfig& out = Output();
    if (out.linesPerPage < 10 || out.linesPerPage > 255) return "page length out of range";
    if (out.idLineCount < 0 || out.idLineCount > 5) return "identification line count out of range";
    if (ShowsNoNumber(Con().screen())) return "the screen shows a figure that is no number";
    const int column = Con().CursorColumn(), row = Con().CursorRow();
    if (column < 1 || column > 80 || row < 1 || row > 25) return "cursor off the screen";
    return {};
}

SessionEnd RunSession(const KeyStream& keys, volatile size_t* keysRead, unsigned watchdogSeconds) {
    if (watchdogSeconds > 0) ::alarm(watchdogSeconds);  // start-up, before the first key
    CheckedKeys source(keys, keysRead, watchdogSeconds);
    RecordingClock clock;
    MemoryPrinter printer;
    ResetProgram(source, clock, printer);
    InstallMenuActions();
    SessionEnd end;
    try {
        MainMenu();
        end.kind = SessionEnd::kLeft;
        // The state the program leaves with must hold too.
        end.detail = FindStateFault();
        if (!end.detail.empty()) end.kind = SessionEnd::kFault;
    } catch (const KeysUsedUp&) {
        end.kind = SessionEnd::kKeysUsedUp;
    } catch (const Fault& fault) {
        end.kind = SessionEnd::kFault;
        end.detail = fault.detail;
    }
    return end;
}
