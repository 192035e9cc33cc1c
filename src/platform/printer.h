// The printer: a sink of printed pages (line ends, form feeds).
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
    // Whether what is sent is kept anywhere: a printer that drops it
    // needs no text formatted for it.
    virtual bool Keeps() const { return true; }
};

// The printed bytes with every line end CR LF: the program's texts also
// end lines with a bare LF ("\r\n\n" for a blank line), which a printer
// takes as a line feed but a spool file would hold as a different line
// end. afterCarriageReturn carries whether the bytes sent before ended
// with a CR, whose LF may start the next piece; it is updated.
std::string WithPrinterLineEnds(std::string_view bytes, bool& afterCarriageReturn);

// Appends to the spool file FISCALIO.PRN in the working directory, with
// CR LF line ends throughout. Only an ordinary file is written: a link,
// a named pipe or a device under the name is refused at once.
class SpoolPrinter : public Printer {
public:
    bool Send(std::string_view bytes) override;
    std::string Destination() const override;

private:
    bool afterCarriageReturn_ = false;
};

// Keeps the bytes the program sends, unchanged, in memory, for tests;
// `failing` makes it refuse them.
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
