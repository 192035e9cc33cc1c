// The passive activity loss limitation.
#pragma once

// Limits the passive losses and writes the allowable passive loss, the
// rental and passive loss carryovers and the total supplemental income.
// May ask whether the spouses lived together; leaves NavKey for the
// caller ('B' when the user backed out of that question).
void PassiveActivityLossLimit(double activeRentalIncome, double activeRentalLosses, double priorRentalLoss,
                              double passiveIncome, double passiveLosses, double& allowableLoss,
                              double& rentalCarryover, double& passiveCarryover, double& supplementalTotal);
