# Each layer's include root lets through what its row of HACKING.md's table allows and
# nothing else: a probe that includes one header is compiled against one layer's root, as
# that layer's sources are. Run by CTest with ROOTS (the build's include_roots folder), CXX
# and PROBES (a scratch folder).

# layer, header, and whether the layer may include it.
set(CASES
  # The stages include neither the driver nor each other; the display has the surface's tags.
  "maze|driver/workspace.h|refused"
  "maze|display/display.h|refused"
  "surface|maze/maze.h|refused"
  "display|surface/surface.h|builds"
  "display|maze/maze.h|refused"
  "maze|base/sizes.h|builds"
  "driver|maze/stages.h|builds"
  # The program sees the service headers, never the host behind them.
  "base|os/vio.h|builds"
  "base|vga/adapter.h|refused"
  "driver|kernel/session.h|refused"
  # The adapter stands on the service headers' bus, below the services' implementation.
  "vga|os/display_bus.h|builds"
  "vga|kernel/session.h|refused"
  # The parts of the host below the presenters do not reach up to them.
  "text|present/presenter.h|refused"
  "input|present/presenter.h|refused"
  "input|present/present_requests.h|refused"
  "kernel|present/presenter.h|refused"
  "term|text/text_screen.h|refused"
  "text|slots/installed.h|builds"
  "term|slots/installed.h|refused"
  "present|vga/picture.h|builds"
  "web|driver/program.h|builds"
  "web|maze/maze.h|refused"
  # maze-print: the driver's steps and the output file, not the presenters.
  "print|driver/program.h|builds"
  "print|present/output_file.h|builds"
  "print|present/presenter.h|refused")

file(MAKE_DIRECTORY ${PROBES})
set(failures "")
foreach(case ${CASES})
  string(REPLACE "|" ";" fields ${case})
  list(GET fields 0 layer)
  list(GET fields 1 header)
  list(GET fields 2 expected)
  string(MAKE_C_IDENTIFIER "${layer}_${header}" name)
  set(probe ${PROBES}/${name}.cpp)
  file(WRITE ${probe} "#include \"${header}\"\n")
  execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only -I${ROOTS}/${layer} ${probe}
                  RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET)
  if(expected STREQUAL "builds" AND NOT status EQUAL 0)
    string(APPEND failures "${layer} cannot include ${header}:\n${errors}\n")
  elseif(expected STREQUAL "refused")
    if(status EQUAL 0)
      string(APPEND failures "${layer} includes ${header}, which its layer may not\n")
    elseif(NOT errors MATCHES "${header}: No such file or directory")
      string(APPEND failures "${layer} with ${header} failed otherwise:\n${errors}\n")
    endif()
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
