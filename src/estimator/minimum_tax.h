// The alternative minimum tax.
#pragma once

void AlternativeMinimumTaxSection();
