/*
 * Asks one total of the payments the screen lists and stores it as the record's otherPayments.
 * ComputePayments adds this total to the IRA withholding and the earned income credit.
 */
#include "estimator/payments.h"

#include "data/tax_year_constants.h"
#include "shell/program_state.h"
#include "shell/prompts.h"

void PaymentsSection() {
    if (Escaped()) return;
    ShowTitle("\r\n PAYMENTS");
    Con().Printf(
        "\r\n\n Enter total of other payments:\r\n\n"
        " > Federal income tax withheld from wages and pensions.. You may run the\r\n"
        "   Allowances Calculator later to determine the withholding balance needed.\r\n"
        " > %d Estimated tax payments.\r\n"
        " > Amount paid with extension request Form 4868.\r\n"
        " > Excess Social Security, Medicare and RRTA tax withheld (IRS Worksheet).\r\n"
        " > Regulated Investment Company Credit, Form 2439.\r\n"
        " > Credit for federal tax paid on fuels, Form 4136.",
        kTaxYear);
    Rec().otherPayments = AskAmount(Rec().otherPayments);
}
