// The console the program talks to: the screen model, the key source,
// one key of push-back and the edited-line entry shared by every end.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/keys.h"
#include "platform/screen.h"

class Console {
public:
    Console() = default;
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    void SetKeySource(KeySource* keys) { keys_ = keys; }
    Screen& screen() { return screen_; }
    const Screen& screen() const { return screen_; }

    void Write(std::string_view text) { screen_.Write(text); }
    // printf-style output; the formats are the program's own texts.
    void Printf(const char* format, ...) __attribute__((format(printf, 2, 3)));

    void Clear() { screen_.Clear(); }
    void SetCursor(int column, int row) { screen_.SetCursor(column, row); }
    int CursorColumn() const { return screen_.CursorColumn(); }
    int CursorRow() const { return screen_.CursorRow(); }
    void HighIntensity() { screen_.HighIntensity(); }
    void NormalIntensity() { screen_.NormalIntensity(); }

    // One key without echo; a pushed-back key comes first. An extended
    // key (0 and its scan code from the key source) is one key,
    // ExtendedKey(scan code).
    int ReadKey();
    // One key, echoed at the cursor when it is a printable character
    // (Enter echoes as a carriage return).
    int ReadKeyEcho();
    // Shows the screen as it stands, before a pause.
    void Refresh() {
        if (keys_ != nullptr) keys_->Refresh();
    }
    // The next ReadKey returns this key.
    void PushBack(int key) { pushed_ = key; }

    // Edited-line entry: printable characters are echoed; Backspace or
    // Left arrow deletes the last one; keys past maxLength are ignored;
    // Enter ends the entry.
    std::string ReadLine(int maxLength);

private:
    Screen screen_;
    KeySource* keys_ = nullptr;
    std::optional<int> pushed_;
};
