// IRA contributions and distributions.
#pragma once

// The last section of the income interview: the IRA deductions and the
// taxable distributions; forms the income totals and the adjustments
// again with them. Leaves NavKey 'B' when the user backs out of its first
// question.
void RunIraSection();
