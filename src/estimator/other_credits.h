// The foreign tax credit, the other credits and the credit for prior
// year minimum tax.
#pragma once

void ForeignTaxCreditSection();
void OtherCreditsSection();
void PriorYearMinimumTaxCreditSection();
