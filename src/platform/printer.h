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
    // Where the bytes go, for the message when they could not be sent.
    virtual std::string Destination() const = 0;
};

// Appends to the spool file FISCALIO.PRN in the working directory.
class SpoolPrinter : public Printer {
public:
    bool Send(std::string_view bytes) override;
    std::string Destination() const override;
};

// Keeps the bytes in memory, for tests; `failing` makes it refuse them.
class MemoryPrinter : public Printer {
public:
    bool Send(std::string_view bytes) override {
        if (failing) return false;
        output.append(bytes);
        return true;
    }
    std::string Destination() const override { return "memory printer"; }
    std::string output;
    bool failing = false;
};
