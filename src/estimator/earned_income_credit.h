// The earned income credit.
#pragma once

void EarnedIncomeCreditSection();
