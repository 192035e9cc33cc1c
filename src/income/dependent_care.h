// Employer-provided dependent care benefits.
#pragma once

// Asks the benefits and sets taxableDependentCareBenefits, the part that
// becomes earned income. Leaves NavKey 'B' when the user backs out of its
// first question or its summary.
void AskDependentCareBenefits();
