// The mortgage interest credit (Form 8396).
#pragma once

// mode 'N' (from the deductions section, for an itemizer): the credit
// interview only. From the estimator mode is answerItemize: 'Y' computes
// the credit from the interview the deductions section ran; any other
// answer runs the interview and then computes the credit.
void MortgageInterestCreditSection(char mode);

// --- The arithmetic, as plain functions ---

// The current-year credit: the certified interest times the certificate
// rate, at most 2000 when the rate is above 20%.
double ComputeCurrentMortgageCredit(double certifiedInterest, double certificateRate);

// credits: [0] the current-year credit, [1], [2], [3] the carryforwards
// from 1992, 1991 and 1990. room is the regular tax left after the
// earlier credits and the tentative minimum tax (0 when negative). The
// credit allowed is used first against the current-year credit, then
// against the carryforwards from the oldest; what is left of the 1990
// carryforward expires.
struct MortgageCredit {
    double available = 0;  // before the limitation
    double allowed = 0;
    double carry1991 = 0;  // carried to 1994, by the year they arose
    double carry1992 = 0;
    double carry1993 = 0;
};
MortgageCredit ComputeMortgageCredit(const double (&credits)[4], double room);
