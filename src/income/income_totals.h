// The income totals up to adjusted gross income, and their summaries:
// formed by the income interview and formed again by the IRA section with
// the IRA figures.
#pragma once

#include "data/tax_return.h"

// Married filing jointly and qualifying widow(er)s report the spouse's
// income too.
bool HasSpouseSection(int filingStatus);
// Those, and a married person filing separately: the income interview
// asks about a spouse.
bool AsksAboutASpouse(int filingStatus);

// Earned income of both persons plus the taxable dependent care benefits.
double ComputeEarnedIncome(const TaxReturn& r);

// Whether to ask the nontaxable earned income that the earned income
// credit test needs: not when married filing separately (no credit), and
// only while earned income less alimony and half the SE tax is below the
// credit's income limit.
bool NontaxableEarnedIncomeNeeded(const TaxReturn& r);

// Taxable interest, dividends, capital gain, Form 4797 gains, taxable
// pensions, gambling winnings, other income and the taxable refund, less
// the net operating loss: the unearned income before supplemental income,
// taxable benefits and the bond exclusion.
double ComputeBaseUnearnedIncome(const TaxReturn& r);

// Forms unearnedIncome and totalIncome from the base unearned income:
// the passive loss limitation's supplemental income, the taxable social
// security benefits, less the EE bond exclusion. Stops early with NavKey
// 'B' when the user backs out of a question of the limitation or of the
// benefits.
void FormIncomeTotals(double baseUnearnedIncome);

// The TOTAL INCOME SUMMARY (24 lines) and the ADJUSTMENTS SUMMARY (14
// lines) into the SummaryBuffer. pensionTotal is the sum of the pensions
// entered.
void FormatTotalIncomeSummary(const TaxReturn& r, double pensionTotal);
void FormatAdjustmentsSummary(const TaxReturn& r);
