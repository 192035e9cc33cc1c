// The tax summary screen.
#pragma once

// Shows the summary of the return; asks nothing and changes no field.
void TaxSummary();
