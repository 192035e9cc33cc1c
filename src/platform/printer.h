// The printer: a sink of bytes that go out unchanged (CR LF line ends,
// form feeds).
#pragma once

#include <string>
#include <string_view>

class Printer {
public:
    virtual ~Printer() = default;
    // Sends the bytes; false when they could not be delivered.
    virtual bool Send(std::string_view bytes) = 0;
};

// Appends to the spool file FISCALIO.PRN in the working directory.
class SpoolPrinter : public Printer {
public:
    bool Send(std::string_view bytes) override;
};

// Keeps the bytes in memory, for tests.
class MemoryPrinter : public Printer {
public:
    bool Send(std::string_view bytes) override {
        if (failing) return false;
        output.append(bytes);
        return true;
    }
    std::string output;
    bool failing = false;
};
