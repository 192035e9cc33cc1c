// The withholding allowances calculator for Form W-4.
#pragma once

void WithholdingAllowancesCalculator();
