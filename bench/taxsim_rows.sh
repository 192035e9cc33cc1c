#!/usr/bin/env bash
# Writes N generated TAXSIM rows for 1993 (default 100000) on standard
# output: every filing status TAXSIM has, dependents of all ages, wages,
# business income, interest, dividends, gains and losses, pensions, social
# security, unemployment, itemized deductions and care expenses, from a
# fixed seed.
#
#   bench/taxsim_rows.sh [N] [SEED]
set -eu
awk -v n="${1:-100000}" -v seed="${2:-1993}" 'BEGIN {
    srand(seed)
    print "taxsimid,year,state,mstat,page,sage,depx,age1,age2,age3,pwages,swages,psemp,ssemp,dividends,intrec," \
          "stcg,ltcg,otherprop,nonprop,pensions,gssi,pui,sui,transfers,rentpaid,proptax,otheritem,childcare," \
          "mortgage,idtl"
    split("1 1 2 2 2 6 8", statuses, " ")
    for (i = 1; i <= n; i++) {
        mstat = statuses[int(rand() * 7) + 1]
        joint = mstat == 2
        page = mstat == 8 ? 16 + int(rand() * 8) : 20 + int(rand() * 60)
        sage = joint ? 20 + int(rand() * 60) : 0
        depx = mstat == 8 ? 0 : int(rand() * 4)
        a1 = depx > 0 ? 1 + int(rand() * 18) : 0
        a2 = depx > 1 ? 1 + int(rand() * 18) : 0
        a3 = depx > 2 ? 1 + int(rand() * 18) : 0
        pw = int(rand() * rand() * 150000)
        sw = joint ? int(rand() * rand() * 80000) : 0
        ps = rand() < 0.15 ? int(rand() * 60000) - 5000 : 0
        ss = joint && rand() < 0.1 ? int(rand() * 40000) : 0
        div = rand() < 0.3 ? int(rand() * 8000) : 0
        int_ = rand() < 0.5 ? int(rand() * 6000) : 0
        st = rand() < 0.1 ? int(rand() * 10000) - 5000 : 0
        lt = rand() < 0.15 ? int(rand() * 40000) - 8000 : 0
        op = rand() < 0.1 ? int(rand() * 5000) : 0
        pen = page >= 60 && rand() < 0.5 ? int(rand() * 30000) : 0
        ssi = page >= 62 && rand() < 0.7 ? int(rand() * 20000) : 0
        ui = rand() < 0.05 ? int(rand() * 6000) : 0
        prop = rand() < 0.4 ? int(rand() * 5000) : 0
        oth = prop > 0 ? int(rand() * 6000) : 0
        care = a1 > 0 && a1 < 13 && rand() < 0.3 ? int(rand() * 6000) : 0
        mort = prop > 0 ? int(rand() * 15000) : 0
        printf "%d,1993,0,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,0,%d,%d,%d,0,0,0,%d,%d,%d,%d,%d\n",
            i, mstat, page, sage, depx, a1, a2, a3, pw, sw, ps, ss, div, int_, st, lt, op, pen, ssi, ui, prop,
            oth, care, mort, i % 10 == 0 ? 2 : 0
    }
}'
