// The estimator: from adjusted gross income to total tax and payments.
#pragma once

// On return NavKey tells how it ended: 'B' backed out of the first
// section, Esc left for the menu, otherwise the last key of the payments.
void RunEstimator();
