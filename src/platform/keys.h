// Key codes as the program sees them: plain characters, Enter as 13,
// Backspace as 8, Esc as 27. A key source delivers an extended key (an
// arrow, a function key) as 0 followed by its scan code, as the console
// did; the console joins the two into one key, ExtendedKey(scan), so
// that one key press is one key at every prompt.
#pragma once

inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyEsc = 27;
inline constexpr int kKeyExtended = 0;
inline constexpr int kScanLeftArrow = 75;

// One key for an extended key: outside the range of characters, so no
// prompt takes it for a letter (Left arrow is not 'K').
constexpr int ExtendedKey(int scanCode) { return 0x100 | (scanCode & 0xFF); }
inline constexpr int kKeyLeftArrow = ExtendedKey(kScanLeftArrow);
// The scan code of a key press that has none of its own (Alt and a
// letter, a key the terminal description does not name).
inline constexpr int kScanUnknown = 0;

// Keys are upper-cased when read, so lower-case letters act like capitals.
constexpr int UpperCaseKey(int key) { return (key >= 'a' && key <= 'z') ? key - 'a' + 'A' : key; }

// Where keys come from: the terminal, or a test's script.
class KeySource {
public:
    virtual ~KeySource() = default;
    // Blocks until a key is available and returns it.
    virtual int ReadKey() = 0;
    // Brings the display up to date before a pause (the terminal end
    // draws the screen; a script has nothing to show).
    virtual void Refresh() {}
};
