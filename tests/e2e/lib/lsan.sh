# The address sanitizer's leak suppressions for runs that start SDL's video. Sourced.

# Under the address sanitizer, leaks of the system libraries behind SDL are not ours; their
# count is not printed either, so that standard error holds the program's words alone.
LSAN_SUPPRESSIONS="$(realpath "$(dirname "${BASH_SOURCE[0]}")")/lsan.supp"
export LSAN_OPTIONS="suppressions=$LSAN_SUPPRESSIONS:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
