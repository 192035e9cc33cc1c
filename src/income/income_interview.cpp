#include "income/income_interview.h"

#include "shell/program_state.h"

// Not built yet.
double RunIncomeInterview() { return Rec().totalIncome; }
