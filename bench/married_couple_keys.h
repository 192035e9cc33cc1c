// The keys of one whole session, from program start to the menu after a
// full menu Q interview of a married couple filing jointly: two jobs and
// unreported tips, a spouse's job and business, interest, dividends,
// social security benefits, a state refund, Keogh and other adjustments,
// a dependent, payments; every other section passed with Enter. It
// leaves a total tax of 11392.68.
#pragma once

#include <string_view>

inline constexpr std::string_view kMarriedCoupleKeys[] = {
    "\r", "\r",  // welcome, notes
    "Q",
    "Y", "Y", "\r",                                      // married, filing jointly
    "30000\r", "8000\r", "\r",                           // taxpayer's jobs
    "2000\r", "300\r", "\r",                             // tips
    "\r", "\r", "\r",                                    // church, business, alimony
    "12000\r", "\r", "\r", "\r",                         // spouse's job, tips, church
    "15000\r", "6000\r", "N", "\r", "\r", "\r",          // spouse's business
    "\r",                                              // no care benefits
    "2400\r", "1000\r", "1100\r", "\r",                   // interest, dividends
    "\r", "\r", "\r", "\r",                               // capital gains, 4797, pensions, rentals
    "6000\r", "\r", "\r", "\r",                          // social security
    "700\r", "7200\r", "45\r", "N", "44\r", "N", "\r",   // state refund, ages
    "1000\r", "500\r", "\r", "\r", "\r",                 // adjustments, no IRA
    "N", "\r",                                         // filing requirement
    "\r", "1\r", "N", "\r", "\r",                         // estimator
    "\r\r\r", "\r",                                     // minimum tax
    "\r", "\r", "\r", "\r", "\r",                         // no credits
    "9000\r", "\r", "\r",                                // payments, summaries
};

inline constexpr double kMarriedCoupleTotalTax = 11392.67717;
