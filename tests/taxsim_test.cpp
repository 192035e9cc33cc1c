// TAXSIM rows through the whole interview: each row's figures as worked
// by hand from the 1993 forms and rate schedules, and the rows that are
// refused with one line each while the others give theirs.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "batch_run.h"
#include "cli/batch_commands.h"
#include "session.h"

namespace taxsim_test {

// Rows writes the CSV text to rows.csv in the session folder and runs TaxsimCommand on that file.
// It returns the status and the text the command wrote to its out and err streams, as RunCommand
// captures them.
class Taxsim : public Session {
protected:
    Ran Rows(const std::string& csv) {
        const std::string path = Folder() + "/rows.csv";
        WriteBytes(path, csv);
        return RunCommand([&](std::FILE* out, std::FILE* err) { return TaxsimCommand(path, out, err); });
    }
};

// Splits at each '\n', and the final newline ends the last line rather than starting an empty one.
// So "a\nb\n" gives two lines, "" gives none, and a header-only output counts as one line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Every kCases row gives a value for each of these 31 columns. Its idtl of 2 adds the v10 to v29
// detail columns after tfica on the output line.
const char* const kHeader =
    "taxsimid,year,state,mstat,page,sage,depx,age1,age2,age3,pwages,swages,psemp,ssemp,dividends,intrec,stcg,ltcg,"
    "otherprop,nonprop,pensions,gssi,pui,sui,transfers,rentpaid,proptax,otheritem,childcare,mortgage,idtl\n";

// Each row and its output line, worked by hand (15% to 22,100 single,
// 36,900 joint, 29,600 head of household; 28% to 53,500 / 89,150; 31%
// above; standard deduction 3,700 / 6,200 / 5,450; exemptions 2,350;
// 15% to 18,450 and 28% to 44,575 separate; social security 6.2% to
// 57,600 and Medicare 1.45%, each paid twice).
struct Case {
    // Shown on a failure, with the hand working that gives the expected line.
    const char* what;
    const char* row;
    // The expected second output line, compared whole, so any change in a figure's rounding or
    // column order fails here.
    const char* line;  // taxsimid..tfica, then v10..v29
};
// Worked example, the single row: 30000 - 3700 - 2350 = 23950 taxable. 15% of 22100 is 3315, and
// 28% of the 1850 above it is 518, so fiitax is 3833.00. The fica is 7.65% of 30000 = 2295 for
// each side, 4590.00 in all.
const Case kCases[] = {
    {"single: 30000 - 3700 - 2350 = 23950; 3315 + 28% of 1850",
     "1,1993,0,1,30,0,0,0,0,0,30000,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2",
     "1,1993,0,3833.00,0.00,4590.00,28.00,0.00,15.30,2295.00,30000.00,0.00,0.00,3700.00,2350.00,0.00,0.00,0.00,"
     "23950.00,3833.00,0.00,0.00,0.00,0.00,0.00,0.00,30000.00,0.00,3833.00,4590.00"},
    {"joint: 70000 - 6200 - 4700 = 59100; 5535 + 28% of 22200",
     "2,1993,0,2,40,38,0,0,0,0,50000,20000,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2",
     "2,1993,0,11751.00,0.00,10710.00,28.00,0.00,15.30,5355.00,70000.00,0.00,0.00,6200.00,4700.00,0.00,0.00,0.00,"
     "59100.00,11751.00,0.00,0.00,0.00,0.00,0.00,0.00,70000.00,0.00,11751.00,10710.00"},
    {"separate (the spouse's age taken, changing nothing): 40000 - 3100 - 2350 = 34550; 15% to 18450 "
     "(2767.50) and 28% of 16100",
     "3,1993,0,6,40,38,0,0,0,0,40000,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2",
     "3,1993,0,7275.50,0.00,6120.00,28.00,0.00,15.30,3060.00,40000.00,0.00,0.00,3100.00,2350.00,0.00,0.00,0.00,"
     "34550.00,7275.50,0.00,0.00,0.00,0.00,0.00,0.00,40000.00,0.00,7275.50,6120.00"},
    {"dependent: no exemption of their own; standard deduction the larger of 600 and the earned income "
     "(5000), at most 3700; 2300 at 15%",
     "4,1993,0,8,17,0,0,0,0,0,5000,0,0,0,0,1000,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2",
     "4,1993,0,345.00,0.00,765.00,15.00,0.00,15.30,382.50,6000.00,0.00,0.00,3700.00,0.00,0.00,0.00,0.00,2300.00,"
     "345.00,0.00,0.00,0.00,0.00,0.00,0.00,6000.00,0.00,345.00,765.00"},
    {"head of household, children 4 and 7, care 2000: tax 375 all taken by the care credit (27% of 2000 = "
     "540); earned income credit 1511 less the phase-out over 12200 (1511 / 10850 a dollar)",
     "5,1993,0,1,30,0,2,4,7,0,15000,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2000,0,2",
     "5,1993,0,-1121.06,0.00,2295.00,13.93,0.00,15.30,1147.50,15000.00,0.00,0.00,5450.00,7050.00,0.00,0.00,0.00,"
     "2500.00,375.00,0.00,0.00,0.00,0.00,375.00,1121.06,15000.00,0.00,375.00,2295.00"},
    {"couple over 65, pensions and social security: half the benefits over 32000 of provisional income "
     "(25000 + 9000) is 1000 taxable; deduction 6200 + 2 x 700; the next dollar of wages makes 50 cents of "
     "benefits taxable: 22.5%",
     "6,1993,0,2,70,68,0,0,0,0,0,0,0,0,0,5000,0,0,0,0,20000,18000,0,0,0,0,0,0,0,0,2",
     "6,1993,0,2055.00,0.00,0.00,22.50,0.00,15.30,0.00,26000.00,0.00,1000.00,7600.00,4700.00,0.00,0.00,0.00,"
     "13700.00,2055.00,0.00,0.00,0.00,0.00,0.00,0.00,26000.00,0.00,2055.00,0.00"},
    {"gains and losses: -2000 short, 10000 long, 8000 net gain taxed at 28% not 31%: 14726.50 - 240",
     "7,1993,0,1,45,0,0,0,0,0,60000,0,0,0,0,0,-2000,10000,0,0,0,0,0,0,0,0,0,0,0,0,2",
     "7,1993,0,14486.50,0.00,8882.40,31.00,0.00,2.90,4441.20,68000.00,0.00,0.00,3700.00,2350.00,0.00,0.00,0.00,"
     "61950.00,14486.50,0.00,0.00,0.00,0.00,0.00,0.00,68000.00,0.00,14486.50,8882.40"},
    {"itemized: 22000 less 3% of AGI over 108450 (346.50), and no standard deduction (v13 0, as TAXSIM "
     "shows it); the minimum tax adds back the taxes, not the mortgage interest; the limitation adds 0.93 to "
     "the 31% rate",
     "8,1993,0,2,45,44,0,0,0,0,90000,30000,0,0,0,0,0,0,0,0,0,0,0,0,0,0,4000,6000,0,12000,2",
     "8,1993,0,21558.92,0.00,14342.40,31.93,0.00,2.90,7171.20,120000.00,0.00,0.00,0.00,4700.00,0.00,346.50,"
     "21653.50,93646.50,21558.92,0.00,0.00,0.00,0.00,0.00,0.00,108000.00,0.00,21558.92,14342.40"},
    {"itemized items under the standard deduction: the standard deduction is taken and shown (v13), the "
     "items beside it (v17)",
     "11,1993,0,1,30,0,0,0,0,0,30000,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1000,0,0,0,2",
     "11,1993,0,3833.00,0.00,4590.00,28.00,0.00,15.30,2295.00,30000.00,0.00,0.00,3700.00,2350.00,0.00,0.00,"
     "1000.00,23950.00,3833.00,0.00,0.00,0.00,0.00,0.00,0.00,30000.00,0.00,3833.00,4590.00"},
    {"care expenses: one child, 4800 paid, limit 2400 at 20%",
     "9,1993,0,2,35,33,1,3,0,0,40000,25000,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,4800,0,2",
     "9,1993,0,9213.00,0.00,9945.00,28.00,0.00,15.30,4972.50,65000.00,0.00,0.00,6200.00,7050.00,0.00,0.00,0.00,"
     "51750.00,9693.00,0.00,0.00,0.00,0.00,480.00,0.00,65000.00,0.00,9693.00,9945.00"},
    {"self-employed: 15.3% of 92.35% of 30000 = 4238.86, half of it off income",
     "10,1993,0,1,35,0,0,0,0,0,0,0,30000,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2",
     "10,1993,0,3274.59,0.00,4238.86,15.00,0.00,15.30,2119.43,27880.57,0.00,0.00,3700.00,2350.00,0.00,0.00,0.00,"
     "21830.57,3274.59,0.00,0.00,0.00,0.00,0.00,0.00,27880.57,0.00,3274.59,4238.86"},
};

// Each case runs alone, with the header prepended. A good row must give status 0 and exactly two
// lines: the output header and the row's line.
TEST_F(Taxsim, RowsGiveTheFiguresWorkedByHand) {
    for (const Case& c : kCases) {
        const Ran ran = Rows(std::string(kHeader) + c.row + "\n");
        EXPECT_EQ(ran.status, 0) << c.what << "\n" << ran.err;
        const auto lines = Lines(ran.out);
        ASSERT_EQ(lines.size(), 2u) << c.what << "\n" << ran.out << ran.err;
        EXPECT_EQ(lines[1], c.line) << c.what;
    }
}

// One file of every row, last first: each line as the row gives alone,
// so nothing of one return stays for the next.
TEST_F(Taxsim, RowsInOneFileGiveTheLinesTheyGiveAlone) {
    std::string csv = kHeader;
    // The output header always has these ten names; the idtl column in kHeader appends v10 to v29.
    std::string expected = "taxsimid,year,state,fiitax,siitax,fica,frate,srate,ficar,tfica";
    for (int v = 10; v <= 29; ++v) expected += ",v" + std::to_string(v);
    expected += "\n";
    // Rows go in last-first, so each return is figured after others than in the single-row test.
    // Equal lines show the order of rows changes nothing.
    for (auto c = std::rbegin(kCases); c != std::rend(kCases); ++c) {
        (csv += c->row) += "\n";
        (expected += c->line) += "\n";
    }
    const Ran ran = Rows(csv);
    EXPECT_EQ(ran.status, 0) << ran.err;
    EXPECT_EQ(ran.out, expected);
}

// Rows 2 to 7 each break one rule: a non-numeric pwages, year 1992, mstat 3, swages or sage on a
// single filer, and state 5. Only rows 1 and 8 are taxed, and stateinc is an unknown column.
TEST_F(Taxsim, BadRowsGiveOneLineEachAndTheOthersTheirLines) {
    const Ran ran = Rows(
        "taxsimid,year,mstat,pwages,swages,sage,state,stateinc\n"
        "1,1993,1,30000,0,0,0,5\n"
        "2,1993,1,30x00,0,0,0,5\n"
        "3,1992,1,30000,0,0,0,5\n"
        "4,1993,3,30000,0,0,0,5\n"
        "5,1993,1,30000,10000,0,0,5\n"
        "6,1993,1,30000,0,40,0,5\n"
        "7,1993,1,30000,0,0,5,5\n"
        "8,1993,2,50000,20000,40,0,5\n");
    // Any refused row makes the status 1, even though the good rows still print.
    EXPECT_EQ(ran.status, 1);
    const auto lines = Lines(ran.out);
    ASSERT_EQ(lines.size(), 3u) << ran.out;
    EXPECT_EQ(lines[0], "taxsimid,year,state,fiitax,siitax,fica,frate,srate,ficar,tfica");
    // Eighteen characters reach the first digit of siitax, enough to tell the single 30000 result
    // from any other.
    EXPECT_EQ(lines[1].substr(0, 18), "1,1993,0,3833.00,0");
    EXPECT_EQ(lines[2].substr(0, 19), "8,1993,0,11751.00,0");
    // The warning about the ignored column comes first, then one error per refused row, in input
    // order.
    const auto errors = Lines(ran.err);
    ASSERT_EQ(errors.size(), 7u) << ran.err;
    EXPECT_EQ(errors[0], "fiscalio: column 'stateinc' is not read; it is ignored");
    const char* const named[] = {"line 3: column pwages", "line 4: column year", "line 5: column mstat",
                                 "line 6: column swages", "line 7: column sage", "line 8: column state"};
    for (int i = 0; i < 6; ++i) EXPECT_NE(errors[i + 1].find(named[i]), std::string::npos) << errors[i + 1];

    // With every row refused the header still names the detail columns
    // that an idtl column asks for, as it does over rows that are taxed.
    const Ran none = Rows("taxsimid,year,idtl\n1,1992,2\n");
    EXPECT_EQ(none.status, 1);
    const auto header = Lines(none.out);
    ASSERT_EQ(header.size(), 1u) << none.out;
    EXPECT_EQ(header[0].substr(header[0].size() - 8), ",v28,v29") << header[0];
}

// With only taxsimid and year, every amount is zero. ficar still shows 15.30, the combined payroll
// rate, even when there are no wages.
TEST_F(Taxsim, AbsentColumnsAreZeroAndRowsStreamAfterTheirHeader) {
    const Ran ran = Rows("taxsimid,year\n7,1993\n8,1993\n");
    EXPECT_EQ(ran.status, 0) << ran.err;
    EXPECT_EQ(ran.out,
              "taxsimid,year,state,fiitax,siitax,fica,frate,srate,ficar,tfica\n"
              "7,1993,0,0.00,0.00,0.00,0.00,0.00,15.30,0.00\n"
              "8,1993,0,0.00,0.00,0.00,0.00,0.00,15.30,0.00\n");
}

// A read that fails part way (here a socket that times out) is reported
// with its reason; the row it cut is not taxed as zeros, and the rows
// before it keep their lines.
TEST_F(Taxsim, AReadFailingPartWayIsAnErrorAndCutsNoRowIntoZeros) {
    // A connected socket pair stands in for the input, so a read can fail rather than end.
    int ends[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    // The second row is cut off with no newline, and ends[1] stays open until after the run. The
    // reader therefore waits for more instead of seeing end of input.
    const std::string sent = "taxsimid,year,pwages\n1,1993,30000\n2,1993,300";
    ASSERT_EQ(::write(ends[1], sent.data(), sent.size()), static_cast<ssize_t>(sent.size()));
    // A 200 ms receive timeout makes the blocked read fail with EAGAIN instead of hanging the
    // test.
    const timeval wait{0, 200000};
    ASSERT_EQ(::setsockopt(ends[0], SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait), 0);
    // TaxsimRows reads the descriptor directly. "the socket" is the name it puts in its error
    // message.
    const Ran ran =
        RunCommand([&](std::FILE* out, std::FILE* err) { return TaxsimRows(ends[0], "the socket", out, err); });
    ::close(ends[0]);
    ::close(ends[1]);
    EXPECT_EQ(ran.status, 1);
    const auto lines = Lines(ran.out);
    // Only the header and row 1's line appear; the cut row gives no line at all, zeros included.
    ASSERT_EQ(lines.size(), 2u) << ran.out;
    EXPECT_EQ(lines[1].substr(0, 17), "1,1993,0,3833.00,");
    // The error text is the system's message for EAGAIN, after the name given to TaxsimRows.
    EXPECT_EQ(ran.err, "fiscalio: cannot read the socket: Resource temporarily unavailable\n");
}

}  // namespace taxsim_test
