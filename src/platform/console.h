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

    // A console that draws nothing: every write, clear and move is
    // dropped and no text is formatted. The batch commands run the whole
    // interview this way, where nobody reads the screen.
    void SetDrawing(bool drawing) { drawing_ = drawing; }
    bool Drawing() const { return drawing_; }

    void Write(std::string_view text) {
        if (drawing_) screen_.Write(text);
    }
    // printf-style output; the formats are the program's own texts.
    void Printf(const char* format, ...) __attribute__((format(printf, 2, 3)));

    void Clear() {
        if (drawing_) screen_.Clear();
    }
    void SetCursor(int column, int row) {
        if (drawing_) screen_.SetCursor(column, row);
    }
    int CursorColumn() const { return screen_.CursorColumn(); }
    int CursorRow() const { return screen_.CursorRow(); }
    void HighIntensity() {
        if (drawing_) screen_.HighIntensity();
    }
    void NormalIntensity() {
        if (drawing_) screen_.NormalIntensity();
    }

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

    // Everything a borrowed console must give back: the screen as it
    // stood, where keys come from, a key pushed back, whether it draws.
    // A borrower that will not draw, and whose keys type no character
    // into a line entry, may leave the screen out (the costliest part to
    // take): nothing else the console does without drawing changes it.
    struct Kept {
        std::optional<Screen> screen;
        KeySource* keys;
        std::optional<int> pushed;
        bool drawing;
    };
    Kept Keep(bool withScreen = true) const {
        return {withScreen ? std::optional<Screen>(screen_) : std::nullopt, keys_, pushed_, drawing_};
    }
    void GiveBack(const Kept& kept) {
        if (kept.screen) screen_ = *kept.screen;
        keys_ = kept.keys;
        pushed_ = kept.pushed;
        drawing_ = kept.drawing;
    }
    // No key pushed back: a borrower starts with its own keys.
    void DropPushedBack() { pushed_.reset(); }

private:
    Screen screen_;
    KeySource* keys_ = nullptr;
    std::optional<int> pushed_;
    bool drawing_ = true;
};
