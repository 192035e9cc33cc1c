/*
 * Writes text to the screen model only while the console draws, and reads keys with one key of
 * push-back ahead of the key source. ReadKeyEcho and ReadLine both read through ReadKey, so a
 * pushed-back key or a folded extended key reaches them like any other. ReadLine echoes and erases
 * directly on the screen model, whatever the drawing flag says.
 */
#include "platform/console.h"

#include <cstdarg>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "platform/format.h"

void Console::Printf(const char* format, ...) {
    if (!drawing_) return;
    // One pass into a buffer on the stack holds every text the program
    // formats; a longer one is formatted again at its full length.
    char buffer[1024];
    va_list args;
    va_start(args, format);
    va_list again;
    // The first FormatShown uses up args, so the second pass needs its own copy. For example, a
    // 1500-character text returns 1500, which does not fit in 1024, so it is formatted again into
    // 1501 bytes.
    va_copy(again, args);
    const int length = FormatShown(buffer, sizeof buffer, format, args);
    va_end(args);
    // A length of 0 or less writes nothing.
    if (length > 0 && static_cast<size_t>(length) < sizeof buffer) {
        screen_.Write(std::string_view(buffer, static_cast<size_t>(length)));
    } else if (length > 0) {
        std::vector<char> text(static_cast<size_t>(length) + 1);
        FormatShown(text.data(), text.size(), format, again);
        screen_.Write(std::string_view(text.data(), static_cast<size_t>(length)));
    }
    va_end(again);
}

int Console::ReadKey() {
    if (pushed_) {
        int key = *pushed_;
        pushed_.reset();
        return key;
    }
    // Throws only when nothing was pushed back and no source is set.
    if (keys_ == nullptr) throw std::logic_error("console has no key source");
    const int key = keys_->ReadKey();
    // 0 and the scan code that follows it are one key press.
    if (key == kKeyExtended) return ExtendedKey(keys_->ReadKey());
    return key;
}

int Console::ReadKeyEcho() {
    int key = ReadKey();
    if (!drawing_) return key;
    if (key == kKeyEnter)
        screen_.Put('\r');
    else if (key >= 32 && key < 127)
        screen_.Put(static_cast<char>(key));
    return key;
}

std::string Console::ReadLine(int maxLength) {
    std::string entry;
    for (;;) {
        int key = ReadKey();
        if (key == kKeyEnter) return entry;
        if (key == kKeyBackspace || key == kKeyLeftArrow) {
            if (!entry.empty()) {
                entry.pop_back();
                // "\b \b" steps back, blanks the character and steps back again.
                screen_.Write("\b \b");
            }
        } else if (key >= 32 && key < 127 && static_cast<int>(entry.size()) < maxLength) {
            entry += static_cast<char>(key);
            screen_.Put(static_cast<char>(key));
        }
    }
}
