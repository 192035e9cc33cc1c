// The deductions section: whether to itemize, the itemized deductions,
// and the standard deduction.
#pragma once

// Returns deduction, the deduction used. On return NavKey is 'B' when the
// user backed out of the section.
double DeductionsSection();
