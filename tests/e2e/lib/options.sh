# options_in: the options a text on standard input names, one a line (long ones, and the short
# -h and -V), sorted. Sourced.
options_in() { grep -oE -- '--[a-z][a-z-]*|(^|[^-a-zA-Z])-[hV]\b' | sed 's/^[^-]*//' | LC_ALL=C sort -u; }
