# Fish completion of maze's options, and of the values of those that take one.
complete -c maze -f
complete -c maze -l display -x -a 'auto window terminal none' -d 'where the graphics screen is shown'
complete -c maze -l picture -x -a 'auto kitty sixels symbols' -d "the terminal picture's form"
complete -c maze -l seed -x -d 'answer the seed prompt with LINE'
complete -c maze -l keys -x -d 'type KEYS, one per key read'
complete -c maze -l screenshot -r -F -d 'save the graphics screen as a PNG picture'
complete -c maze -l memory -x -d 'give the program only BYTES of memory'
complete -c maze -l fullscreen -d 'start the window on the whole screen'
complete -c maze -l scale -x -a '(seq 1 16)' -d 'make the window N times 640 x 480'
complete -c maze -l font -r -F -d "the window's 8 x 16 PC console font"
complete -c maze -s h -l help -d 'show the help and exit'
complete -c maze -s V -l version -d 'show the version and exit'
