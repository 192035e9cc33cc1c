#include "platform/terminal.h"

#include <curses.h>
#include <signal.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <exception>

namespace {

bool active = false;

void EndOnSignal(int signal) {
    Terminal::Restore();
    // Keep the signal's own effect: end at once, with nothing saved.
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

// ---- Colours ----------------------------------------------------------

// Console colour number (blue 1, red 4, ...) to curses colour number.
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN, COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// The curses attribute of each attribute byte, worked out once at start.
attr_t cursesAttribute[256];

// Bold for high intensity; the banner stands out in reverse where there
// is no red.
attr_t MonochromeAttribute(int attribute) {
    int text = attribute & 15;
    int background = (attribute >> 4) & 7;
    attr_t result = (text & 8) != 0 ? A_BOLD : A_NORMAL;
    if (background != kBlue && background != kBlack) result |= A_REVERSE;
    return result;
}

// The colour pair of a text colour on a background, counted within the
// pairs the terminal offers: a terminal of 8 colours has 64 pairs (0 to
// 63), one of 16 colours at least 128. Pair 0 is the program's normal
// light grey on blue, declared as the terminal's default colours, so that
// the normal text needs no colour codes at all and ncurses' reset to its
// default pair after each update costs nothing; the pair that would have
// been 0 (black on black) takes the normal pair's number. -1 when the
// pair is past what the terminal offers.
int ColourPair(int text, int background, int textColours, bool normalIsPairZero) {
    const int number = background * textColours + text;
    const int normal = kBlue * textColours + kLightGrey;
    if (normalIsPairZero) {
        if (number == normal) return 0;
        if (number == 0) return normal;
        return number < COLOR_PAIRS ? number : -1;
    }
    return number + 1 < COLOR_PAIRS ? number + 1 : -1;
}

// Fills cursesAttribute for the terminal: the console's 16 text colours
// on 8 backgrounds where the terminal has 16 colours, 8 text colours and
// bold for high intensity where it has 8, bold and reverse where it has
// none or NO_COLOR is set.
void SetUpColours() {
    for (int attribute = 0; attribute < 256; ++attribute) cursesAttribute[attribute] = MonochromeAttribute(attribute);
    const char* noColour = std::getenv("NO_COLOR");
    if ((noColour != nullptr && noColour[0] != '\0') || !has_colors()) return;
    start_color();
    const int textColours = COLORS >= 16 && COLOR_PAIRS >= 128 ? 16 : 8;
    if (COLORS < 8) return;
    const bool normalIsPairZero =
        assume_default_colors(kCursesColour[kLightGrey], kCursesColour[kBlue]) == OK;
    for (int background = 0; background < 8; ++background)
        for (int text = 0; text < textColours; ++text) {
            const int pair = ColourPair(text, background, textColours, normalIsPairZero);
            if (pair < 0) continue;
            const short foreground = static_cast<short>(kCursesColour[text & 7] + ((text & 8) ? 8 : 0));
            if (pair > 0) init_pair(static_cast<short>(pair), foreground, kCursesColour[background]);
            // Every attribute with these colours: in 8-colour mode the
            // bright half of the text colours is the bold of the dark half.
            for (int bright = 0; bright < 16; bright += 8) {
                if (textColours == 16 && bright != 0) continue;
                const int attribute = (background << 4) | text | bright;
                const attr_t boldness = (textColours == 8 && bright != 0) ? A_BOLD : A_NORMAL;
                cursesAttribute[attribute] = COLOR_PAIR(pair) | boldness;
            }
        }
}

// ---- Drawing ----------------------------------------------------------

// What each line of the terminal was last given, so that only the cells
// that changed are handed to ncurses again; `valid` false forces a line.
struct ShownLine {
    bool valid = false;
    char text[kScreenColumns];
    std::uint8_t attributes[kScreenColumns];
};
ShownLine shown[kScreenRows];
int shownLines = 0;
int shownColumns = 0;

void ForgetShownLines() {
    for (ShownLine& line : shown) line.valid = false;
}

chtype Glyph(char ch) {
    unsigned char code = static_cast<unsigned char>(ch);
    return (code >= 32 && code < 127) ? code : ' ';
}

// Copies the screen model from row `firstRow` down to the terminal's
// lines from the top, as far as the window reaches, cell by cell where
// it differs from what the line was last given.
void CopyChangedRows(const Screen& screen, int firstRow) {
    if (LINES != shownLines || COLS != shownColumns) {
        ForgetShownLines();
        shownLines = LINES;
        shownColumns = COLS;
    }
    for (int line = 0; line < kScreenRows && line < LINES && firstRow + line <= kScreenRows; ++line) {
        const int row = firstRow + line;
        const char* text = screen.RowText(row);
        const std::uint8_t* attributes = screen.RowAttributes(row);
        ShownLine& was = shown[line];
        if (was.valid && std::memcmp(was.text, text, kScreenColumns) == 0 &&
            std::memcmp(was.attributes, attributes, kScreenColumns) == 0)
            continue;
        for (int column = 0; column < kScreenColumns && column < COLS; ++column) {
            if (was.valid && was.text[column] == text[column] && was.attributes[column] == attributes[column])
                continue;
            mvaddch(line, column, Glyph(text[column]) | cursesAttribute[attributes[column]]);
        }
        std::memcpy(was.text, text, kScreenColumns);
        std::memcpy(was.attributes, attributes, kScreenColumns);
        was.valid = true;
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
        ForgetShownLines();
        attrset(A_NORMAL);
        mvaddstr(0, 0, "Fiscalio needs a terminal of at least 80 columns by 25 lines.");
        mvaddstr(1, 0, "Please enlarge this window.");
        refresh();
        return;
    }
    CopyChangedRows(*screen_, 1);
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
