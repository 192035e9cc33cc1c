#include "platform/terminal.h"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "platform/signals.h"

namespace {

bool active = false;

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
    // A terminal that cannot erase in a colour (screen, tmux's screen
    // type) would otherwise be sent a blue space for every blank cell, at
    // nearly twice the bytes of a session without colour. It is told to
    // erase all the same: the stretches it erases then show in its own
    // colours and the text in the program's (tmux erases in the colour
    // anyway, so that the whole screen is blue there).
    if (normalIsPairZero) back_color_erase = TRUE;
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


// ---- Terminal modes and the restore that a signal can run ----

// The modes the terminal had before the program took it.
termios shellModes{};
bool haveShellModes = false;

// Ctrl-S and Ctrl-Q reach the program as keys instead of freezing and
// thawing the screen. Recorded as the program's mode, so that curses puts
// it back after a suspension.
void TurnOffFlowControl() {
    termios modes{};
    if (::tcgetattr(STDIN_FILENO, &modes) != 0) return;
    modes.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF);
    ::tcsetattr(STDIN_FILENO, TCSANOW, &modes);
    def_prog_mode();
}

// tigetstr() gives null for a capability the terminal lacks and -1 for a
// name that is no string capability.
bool ValidString(const char* capability) {
    return capability != nullptr && capability != reinterpret_cast<const char*>(-1);
}

std::string* collected = nullptr;

int Collect(int ch) {
    collected->push_back(static_cast<char>(ch));
    return ch;
}

// A terminal capability's string, padding expanded, added to *collected.
void AppendCapability(const char* name) {
    const char* value = tigetstr(name);
    if (ValidString(value)) tputs(value, 1, Collect);
}

// Prepares what a signal handler sends to leave the program's screen the
// way endwin() does (attributes off, cursor to the bottom line and shown,
// keypad and alternate screen off) and the modes it puts back. Run again
// when the window changes size, as the bottom line moves.
void ArmSafeRestore() {
    if (!haveShellModes) return;
    std::string escapes;
    collected = &escapes;
    AppendCapability("sgr0");
    AppendCapability("op");
    const char* cup = tigetstr("cup");
    if (ValidString(cup)) tputs(tiparm(cup, LINES - 1, 0), 1, Collect);
    AppendCapability("cnorm");
    AppendCapability("rmkx");
    AppendCapability("rmcup");
    collected = nullptr;
    ArmSignalRestore(escapes, shellModes);
}

// ---- Window size ----

const char* const kTooSmallNotice =
    "Fiscalio needs a window of at least 80 columns and 24 lines: please make this one larger. "
    "Esc still goes back to the menu, and Ctrl-C ends the program.";

// ---- Key decoding ----

// Scan codes of the extended keys, as the console numbers them.
int ScanCode(int cursesKey) {
    switch (cursesKey) {
    case KEY_HOME: return 71;
    case KEY_UP: return 72;
    case KEY_PPAGE: return 73;
    case KEY_LEFT: return kScanLeftArrow;
    case KEY_RIGHT: return 77;
    case KEY_END: return 79;
    case KEY_DOWN: return 80;
    case KEY_NPAGE: return 81;
    case KEY_IC: return 82;
    case KEY_DC: return 83;
    case KEY_F(11): return 133;
    case KEY_F(12): return 134;
    default: break;
    }
    if (cursesKey >= KEY_F(1) && cursesKey <= KEY_F(10)) return 59 + (cursesKey - KEY_F(1));
    return 0;
}

// How long the key read sleeps before it looks for a noted signal again:
// a signal that comes just before the read begins is acted on this late.
constexpr int kReadTimeoutMs = 1000;
// The rest of a character typed as several bytes is there at once.
constexpr int kMultibyteTimeoutMs = 50;

// The bytes that follow a UTF-8 lead byte.
int ContinuationBytes(int leadByte) {
    if (leadByte >= 0xC2 && leadByte <= 0xDF) return 1;
    if (leadByte >= 0xE0 && leadByte <= 0xEF) return 2;
    if (leadByte >= 0xF0 && leadByte <= 0xF4) return 3;
    return 0;
}

// After a key read that gave nothing: whether the terminal is still there
// (the read timed out) rather than hung up or closed. Input that is ready
// although the read gave nothing is end of input, unless a key came just
// after the read timed out: only the same answer a few times running
// counts.
bool TerminalStillThere(int& readyButEmpty) {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (::poll(&input, 1, 0) < 0) return errno == EINTR;
    if ((input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) return false;
    if ((input.revents & POLLIN) == 0) {
        readyButEmpty = 0;
        return true;
    }
    return ++readyButEmpty < 3;
}

}  // namespace

std::vector<int> ProgramKeys(int cursesKey) {
    switch (cursesKey) {
    case KEY_BACKSPACE:
    case 127:
        return {kKeyBackspace};
    case KEY_ENTER:
    case '\n':
        return {kKeyEnter};
    case 0:
        // Ctrl-@ types a NUL, which would read as the start of an
        // extended key and swallow the next key.
        return {};
    default:
        break;
    }
    if (cursesKey > 0 && cursesKey < 256) return {cursesKey};
    if (int scan = ScanCode(cursesKey); scan != 0) return {kKeyExtended, scan};
    // A mouse report is no key press (and none is asked for).
    if (cursesKey == KEY_MOUSE || cursesKey == KEY_RESIZE) return {};
    // Any other key the terminal names (Shift-Tab, Ctrl-Left, keypad
    // centre) is still one key, with no meaning here.
    return {kKeyExtended, kScanUnknown};
}

int FirstRowShown(int windowRows, int cursorRow) {
    if (windowRows >= kScreenRows) return 1;
    const int bottomAligned = kScreenRows - windowRows + 1;
    return std::clamp(std::min(cursorRow, bottomAligned), 1, kScreenRows);
}

std::vector<std::string> WrapText(std::string_view text, int width) {
    width = std::max(width, 1);
    std::vector<std::string> wrapped;
    std::string line;
    size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ') {
            ++at;
            continue;
        }
        size_t end = text.find(' ', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view word = text.substr(at, end - at);
        at = end;
        if (!line.empty() && line.size() + 1 + word.size() > static_cast<size_t>(width)) {
            wrapped.push_back(line);
            line.clear();
        }
        if (!line.empty()) line += ' ';
        // A word longer than a line is cut where the line ends.
        while (line.size() + word.size() > static_cast<size_t>(width)) {
            const size_t room = static_cast<size_t>(width) - line.size();
            line.append(word.substr(0, room));
            wrapped.push_back(line);
            line.clear();
            word.remove_prefix(room);
        }
        line.append(word);
    }
    if (!line.empty()) wrapped.push_back(line);
    return wrapped;
}

bool Terminal::Usable(std::string& reason) {
    const char* term = std::getenv("TERM");
    const std::string name = term != nullptr ? term : "";
    if (name.empty()) {
        reason = "fiscalio: TERM is not set; set it to the type of your terminal";
        return false;
    }
    int error = 0;
    const bool known = setupterm(name.c_str(), STDOUT_FILENO, &error) == OK;
    const bool addressable = known && ValidString(tigetstr("cup"));
    if (known) del_curterm(cur_term);
    if (!known && error != 1) {
        reason = "fiscalio: unknown terminal type TERM=" + name;
        return false;
    }
    if (!addressable) {
        // A terminal that cannot place the cursor would draw every screen
        // on its bottom line.
        reason = "fiscalio: the terminal TERM=" + name + " cannot position the cursor; Fiscalio needs one that can";
        return false;
    }
    return true;
}

bool Terminal::Start() {
    // Characters only; numbers are formatted in the "C" locale.
    std::setlocale(LC_CTYPE, "");
    utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    set_escdelay(25);
    haveShellModes = ::tcgetattr(STDIN_FILENO, &shellModes) == 0;
    if (newterm(nullptr, stdout, stdin) == nullptr) return false;
    active = true;
    std::atexit(Restore);
    std::set_terminate([] {
        Restore();
        std::abort();
    });
    SetTerminalRestore(Restore);
    cbreak();  // Ctrl-C and Ctrl-\ still raise their signals
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    timeout(kReadTimeoutMs);
    TurnOffFlowControl();
    SetUpColours();
    ArmSafeRestore();
    return true;
}

void Terminal::Restore() {
    if (!active) return;
    active = false;
    DisarmSignalRestore();
    endwin();
}

bool Terminal::LargeEnough() const { return LINES >= kMinimumRows && COLS >= kScreenColumns; }

void Terminal::OnResize() {
    // Whatever stood outside the screen (the notice of a small window)
    // goes; the next draw shows the screen again.
    erase();
    ForgetShownLines();
    ArmSafeRestore();
}

void Terminal::RingBell() {
    if (screen_->BellCount() == bellsRung_) return;
    bellsRung_ = screen_->BellCount();
    beep();
}

void Terminal::DrawTooSmallNotice() {
    erase();
    ForgetShownLines();
    attrset(A_NORMAL);
    // One column spare: a character in the bottom right corner would
    // scroll some terminals.
    const auto wrapped = WrapText(kTooSmallNotice, COLS > 1 ? COLS - 1 : 1);
    for (int row = 0; row < LINES && row < static_cast<int>(wrapped.size()); ++row)
        mvaddstr(row, 0, wrapped[static_cast<size_t>(row)].c_str());
    refresh();
}

void Terminal::Draw() {
    if (screen_ == nullptr) return;
    RingBell();
    if (!LargeEnough()) {
        DrawTooSmallNotice();
        return;
    }
    const int top = FirstRowShown(LINES, screen_->CursorRow());
    CopyChangedRows(*screen_, top);
    move(screen_->CursorRow() - top, screen_->CursorColumn() - 1);
    refresh();
}

// Reads the rest of a character typed as several bytes, so that it counts
// as one key; a byte that does not belong to it is kept for later.
int Terminal::ReadMultibyteRest(int leadByte) {
    timeout(kMultibyteTimeoutMs);
    for (int left = ContinuationBytes(leadByte); left > 0; --left) {
        const int next = getch();
        if (next >= 0x80 && next <= 0xBF) continue;
        if (next != ERR)
            for (int key : ProgramKeys(next)) pending_.push_back(key);
        break;
    }
    timeout(kReadTimeoutMs);
    return leadByte;
}

// After Esc: whether more bytes came with it, in which case they are the
// rest of one key press that curses does not know (Alt and a letter, or
// the sequence of a key missing from the terminal's description), read
// here to their end. Esc pressed alone comes with nothing: curses has
// already waited for the rest of a sequence before it gave the Esc.
bool Terminal::ReadEscapeSequenceRest() {
    timeout(0);
    const int next = getch();
    if (next == '[') {
        // A control sequence: parameters up to a final byte.
        int byte;
        do byte = getch();
        while (byte != ERR && !(byte >= 0x40 && byte <= 0x7E));
    } else if (next == 'O') {
        getch();  // one more byte
    } else if (next == kKeyEsc || next >= KEY_MIN) {
        // Esc twice in a hurry is two Escs; a resize (or a key curses
        // named) that came right after the Esc is no part of a sequence.
        ungetch(next);
    }
    timeout(kReadTimeoutMs);
    return next != ERR && next != kKeyEsc && next < KEY_MIN;
}

int Terminal::ReadKey() {
    for (;;) {
        if (!pending_.empty()) {
            int key = pending_.front();
            pending_.pop_front();
            return key;
        }
        ActOnEndSignal();
        Draw();
        int key = ERR;
        int readyButEmpty = 0;
        for (;;) {
            errno = 0;
            key = getch();
            if (key != ERR) break;
            // A read cut short by a signal, or timed out: act on a noted
            // signal, else wait on. Otherwise the terminal has gone.
            ActOnEndSignal();
            if (errno != EINTR && !TerminalStillThere(readyButEmpty)) EndOnLostTerminal();
        }
        if (key == KEY_RESIZE) {
            OnResize();
            continue;
        }
        if (key == kKeyEsc && ReadEscapeSequenceRest()) {
            // One key with no meaning here, not Esc and a string of keys.
            if (LargeEnough()) {
                pending_.push_back(kKeyExtended);
                pending_.push_back(kScanUnknown);
            }
            continue;
        }
        // A window too small to show the screen passes only Esc, which
        // leaves what the user cannot see.
        if (!LargeEnough() && key != kKeyEsc) continue;
        if (utf8_ && ContinuationBytes(key) > 0) {
            // Nothing is pending here: a stray byte read with the rest
            // goes after the character.
            const int character = ReadMultibyteRest(key);
            pending_.push_front(character);
            continue;
        }
        for (int k : ProgramKeys(key)) pending_.push_back(k);
    }
}
