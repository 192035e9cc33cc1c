#include "platform/terminal.h"

#include <curses.h>
#include <signal.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <exception>

namespace {

bool active = false;

enum class ColourMode { kMonochrome, kEightColours, kSixteenColours };
ColourMode colourMode = ColourMode::kMonochrome;

// Console colour number (blue 1, red 4, ...) to curses colour number.
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN, COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

void EndOnSignal(int signal) {
    Terminal::Restore();
    // Keep the signal's own effect: end at once, with nothing saved.
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

attr_t CursesAttribute(std::uint8_t attribute) {
    int text = attribute & 15;
    int background = (attribute >> 4) & 7;
    bool bright = (text & 8) != 0;
    switch (colourMode) {
    case ColourMode::kSixteenColours: {
        short pair = static_cast<short>(1 + background * 16 + text);
        return COLOR_PAIR(pair);
    }
    case ColourMode::kEightColours: {
        short pair = static_cast<short>(1 + background * 8 + (text & 7));
        return COLOR_PAIR(pair) | (bright ? A_BOLD : A_NORMAL);
    }
    case ColourMode::kMonochrome:
        break;
    }
    attr_t result = bright ? A_BOLD : A_NORMAL;
    // The banner stands out in reverse where there is no red.
    if (background != kBlue && background != kBlack) result |= A_REVERSE;
    return result;
}

void SetUpColours() {
    colourMode = ColourMode::kMonochrome;
    const char* noColour = std::getenv("NO_COLOR");
    if ((noColour != nullptr && noColour[0] != '\0') || !has_colors()) return;
    start_color();
    if (COLORS >= 16 && COLOR_PAIRS >= 129) {
        colourMode = ColourMode::kSixteenColours;
        for (int background = 0; background < 8; ++background)
            for (int text = 0; text < 16; ++text) {
                short foreground = static_cast<short>(kCursesColour[text & 7] + ((text & 8) ? 8 : 0));
                init_pair(static_cast<short>(1 + background * 16 + text), foreground,
                          kCursesColour[background]);
            }
    } else if (COLOR_PAIRS >= 65) {
        colourMode = ColourMode::kEightColours;
        for (int background = 0; background < 8; ++background)
            for (int text = 0; text < 8; ++text)
                init_pair(static_cast<short>(1 + background * 8 + text), kCursesColour[text],
                          kCursesColour[background]);
    }
}

}  // namespace

bool Terminal::InstallSignalHandlers() {
    struct sigaction action {};
    action.sa_handler = EndOnSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        if (sigaction(signal, &action, nullptr) != 0) return false;
    return true;
}

void Terminal::Start() {
    // Characters only; numbers are formatted in the "C" locale.
    std::setlocale(LC_CTYPE, "");
    set_escdelay(25);
    initscr();
    active = true;
    std::atexit(Restore);
    std::set_terminate([] {
        Restore();
        std::abort();
    });
    cbreak();  // Ctrl-C still raises SIGINT
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    SetUpColours();
}

void Terminal::Restore() {
    if (!active) return;
    active = false;
    endwin();
}

bool Terminal::LargeEnough() const { return LINES >= kScreenRows && COLS >= kScreenColumns; }

void Terminal::Draw() {
    if (screen_ == nullptr) return;
    if (!LargeEnough()) {
        erase();
        attrset(A_NORMAL);
        mvaddstr(0, 0, "Fiscalio needs a terminal of at least 80 columns by 25 lines.");
        mvaddstr(1, 0, "Please enlarge this window.");
        refresh();
        return;
    }
    for (int row = 1; row <= kScreenRows; ++row)
        for (int column = 1; column <= kScreenColumns; ++column) {
            const Cell& cell = screen_->At(column, row);
            unsigned char ch = static_cast<unsigned char>(cell.ch);
            chtype glyph = (ch >= 32 && ch < 127) ? ch : ' ';
            mvaddch(row - 1, column - 1, glyph | CursesAttribute(cell.attribute));
        }
    move(screen_->CursorRow() - 1, screen_->CursorColumn() - 1);
    refresh();
}

int Terminal::ReadKey() {
    if (!pending_.empty()) {
        int key = pending_.front();
        pending_.pop_front();
        return key;
    }
    for (;;) {
        Draw();
        int key = getch();
        if (key == ERR) {
            // Input has ended or failed: there is no user left to answer.
            Restore();
            std::_Exit(1);
        }
        if (key == KEY_RESIZE) continue;
        if (!LargeEnough()) continue;
        switch (key) {
        case KEY_LEFT:
            pending_.push_back(kScanLeftArrow);
            return kKeyExtended;
        case KEY_BACKSPACE:
        case 127:
            return kKeyBackspace;
        case KEY_ENTER:
        case '\n':
            return kKeyEnter;
        default:
            if (key >= 0 && key < 256) return key;
            break;  // other extended keys have no meaning here
        }
    }
}
