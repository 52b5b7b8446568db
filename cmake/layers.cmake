# The layers and what each may include, as HACKING.md's table gives them: each row is the
# include root its sources compile against (cmake/include_roots.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/include_roots.cmake)

set(MAZE_SERVICES host/services/os)

# The program, from the top down.
maze_include_root(driver src/driver src/maze src/surface src/display src/base ${MAZE_SERVICES})
maze_include_root(maze src/maze src/base ${MAZE_SERVICES})
maze_include_root(surface src/surface src/base ${MAZE_SERVICES})
maze_include_root(display src/display src/surface/surface.h src/base ${MAZE_SERVICES})
maze_include_root(base src/base ${MAZE_SERVICES})

# The host, from the top down. The service headers see only each other.
maze_include_root(host_top host/machine.h host/run_host.h host/options.h host/present host/kernel host/input
                  host/vga host/text host/term host/slots ${MAZE_SERVICES} src/driver/program.h)
maze_include_root(web host/web host/machine.h host/present host/kernel host/input host/vga host/text host/term
                  host/slots host/options.h ${MAZE_SERVICES} src/driver/program.h)
maze_include_root(present host/present host/options.h host/kernel host/input host/vga host/text
                  host/term host/slots ${MAZE_SERVICES})
maze_include_root(kernel host/kernel host/input host/vga host/text host/term host/slots
                  ${MAZE_SERVICES})
maze_include_root(vga host/vga ${MAZE_SERVICES})
maze_include_root(input host/input host/text host/term host/slots)
maze_include_root(text host/text host/term host/slots)
maze_include_root(term host/term)
maze_include_root(slots host/slots)
maze_include_root(services ${MAZE_SERVICES})

# maze-print: the driver's steps and the stages' headers, and the parts of the host it runs on.
maze_include_root(print print src/driver/program.h src/maze/stages.h src/maze/maze.h
                  src/surface/surface.h src/display/display.h src/display/pixel.h
                  src/display/graphics_state.h src/display/port_out.h src/base ${MAZE_SERVICES}
                  host/input/line_input.h host/text/machine_text.h host/text/text_screen.h
                  host/text/ticket_lock.h host/text/cp437.h host/text/utf8.h
                  host/present/output_file.h)
