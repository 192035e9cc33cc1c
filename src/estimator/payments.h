// The payments section: the other payments toward the tax.
#pragma once

// Asks the total of the other payments (otherPayments).
void PaymentsSection();
