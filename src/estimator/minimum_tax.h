// The alternative minimum tax.
#pragma once

void AlternativeMinimumTaxSection();

// The minimum tax again once the foreign tax credit of this run is known
// (it is asked after the minimum tax): the same answers, the new credit,
// and the summary shown again. Asks nothing.
void RefigureMinimumTaxForForeignCredit();
