// The test end of the keyboard: keys come from a script. A prompt that
// asks for a key the script does not have is a test failure, reported
// loudly instead of hanging.
#pragma once

#include <deque>
#include <stdexcept>
#include <string_view>

#include "platform/keys.h"

struct ScriptExhausted : std::runtime_error {
    ScriptExhausted() : std::runtime_error("the program asked for a key the script does not have") {}
};

class ScriptedKeys : public KeySource {
public:
    // Each character is one key: "\r" is Enter, "\x1b" Esc, "\b" Backspace.
    void Type(std::string_view keys) {
        for (unsigned char ch : keys) queue_.push_back(ch);
    }
    void Press(int key) { queue_.push_back(key); }
    int ReadKey() override {
        if (queue_.empty()) throw ScriptExhausted();
        int key = queue_.front();
        queue_.pop_front();
        return key;
    }
    size_t Remaining() const { return queue_.size(); }

private:
    std::deque<int> queue_;
};
