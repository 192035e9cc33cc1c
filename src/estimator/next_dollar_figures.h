// What the next dollar costs, as figures: the tax summary's rate screen
// shows them, the planner (next_dollar.h) figures them.
#pragma once

// The step the planner's rates are taken over: the rate schedules are
// straight lines between the brackets' edges, so the step gives the
// bracket's rate with any phase-in or phase-out on top; $100 keeps cents
// of rounding out of the rate.
inline constexpr double kNextDollarStep = 100;

// One figure: the change in the balance over the step, or none when the
// changed return leaves a question open.
struct StepCost {
    bool figured = false;
    double dollars = 0;  // change in tax less payments for the step
    double Rate() const { return dollars / kNextDollarStep; }
};

struct NextDollar {
    bool figured = false;  // the return itself runs to its summary
    StepCost wages;         // the taxpayer's first job's wages
    StepCost interest;      // taxable interest
    StepCost longTermGain;  // long-term capital gain
    StepCost itemized;      // $100 more of itemized deductions (a saving: negative)
    StepCost adjustment;    // $100 more of Keogh/SEP deduction (a saving: negative)
};
