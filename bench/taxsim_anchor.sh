# Sourced by bench/run.sh and bench/taxsim_bench.sh, not run.
#
# TAXSIM 35's own cost for a return like the benches' (the married
# couple's of the interview, the generated rows of the batch), measured
# on these machines beside Fiscalio's (TAXSIM is not run here): the
# anchor of the ratios the benches print, CPU and instructions a return.
taxsim_us=44
taxsim_instructions=584700
# The same count as the goals print it, its thousands grouped: 584,700.
taxsim_instructions_grouped=$(printf '%s' "$taxsim_instructions" |
    sed ':a; s/\([0-9]\)\([0-9]\{3\}\)\($\|,\)/\1,\2\3/; ta')
