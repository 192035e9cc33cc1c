// What a return may hold. A data file is checked against it when it is
// loaded: a file whose numbers no session can produce is refused, one
// whose codes are out of range is repaired. The random-key tests check the
// record against the same rules after every key, so that whatever a
// session builds also loads.
#pragma once

#include <string>
#include <vector>

#include "data/tax_return.h"

// No figure of a return comes near this, entered or computed: an entry is
// at most 999,999,999.99, the record has 382 amounts in all, and a figure
// counts an entry at most about twice (the minimum tax adds back what the
// regular tax took off), so no sum of entries reaches a thousand of them.
// Beyond it, or not a finite number at all, is damage. The summaries keep
// a blank before every figure and their lines within 80 columns up to it.
inline constexpr double kRecordAmountLimit = 1e12;

// Numbers of the record that no session can produce: an amount that is
// not finite or beyond kRecordAmountLimit, a count or year outside its
// range. One text per fault, empty when there is none.
std::vector<std::string> FindNumberFaults(const TaxReturn& taxReturn);

// Codes of the record outside their ranges: status codes and flags,
// answer cells other than 'Y', 'N' and blank, rate choices other than 'S'
// and 'M'. One text per fault, empty when there is none. Reserved cells
// hold anything and pass through.
std::vector<std::string> FindCodeFaults(const TaxReturn& taxReturn);

// Sets every code outside its range to undetermined (-1), an answer cell
// to blank and a rate choice to 'M', so that the interview asks again. A
// filing status set back also marks the income and the filing requirement
// undetermined, so that no summary is shown for a return without a
// status. Returns the number of codes set back.
int RepairCodes(TaxReturn& taxReturn);
