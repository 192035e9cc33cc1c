// The deductions section: whether to itemize, the itemized deductions of
// Schedule A with their floors and limitation and the ITEMIZED
// DEDUCTIONS SUMMARY, and the standard deduction.
#pragma once

// Returns deduction, the deduction used. On return NavKey is 'B' when the
// user backed out of the section (at the itemize question, the first
// amount or the summary); nothing is cleared then.
double DeductionsSection();

// The deduction again, without a question, for a filing status settled
// anew after the section ran: the itemized totals from the amounts on
// record (when the user itemizes) and the standard deduction of the new
// status. Returns deduction.
double RetakeDeduction();
