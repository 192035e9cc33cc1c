// A session for the yes/no decision trees: a new return, a way to start
// the next case of a table afresh, and a look at the prompt on the screen.
#pragma once

#include <string>

#include "session.h"

class TreeSession : public Session {
protected:
    void SetUp() override {
        Session::SetUp();
        NewReturn();
    }

    // Start-up state and a new return again, for the next case of a table.
    void Fresh() {
        while (keys.Remaining() > 0) keys.ReadKey();
        ResetProgram(keys, clock, printer);
        NewReturn();
    }

    // The default shown by the yes/no prompt on the screen; blank when the
    // prompt ends its row, '!' when no prompt is shown.
    char PromptDefault() const {
        const std::string text = ScreenText();
        const std::string prompt = " (Y/N=Enter)?..>";
        const size_t at = text.find(prompt);
        if (at == std::string::npos) return '!';
        const size_t cell = at + prompt.size() + 1;
        return cell < text.size() && text[cell] != '\n' ? text[cell] : ' ';
    }

    bool ScreenIsBlank() const { return ScreenText().find_first_not_of('\n') == std::string::npos; }
};
